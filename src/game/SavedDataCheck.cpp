/*
 * Builds a json report on a saved data folder. Check lays down default fields, then three passes
 * fill the same report: the preference store, the auction save and the folder listing. A pass that
 * cannot read its file notes a problem and returns, so the other passes still run. The ok field is
 * worked out last, from the problems alone; leftovers do not affect it.
 */
#include "src/game/SavedDataCheck.h"

#include <cmath>
#include <filesystem>
#include <variant>

#include "engine/platform/File.h"
#include "engine/platform/PrefsFile.h"
#include "src/game/AuctionDataFormat.h"
#include "src/game/PrefManager.h"

using namespace engine;
using nlohmann::json;

namespace bidtown {

namespace {

constexpr const char* kPrefsName = "prefs.json";

/// The text of `path`; false (with a problem noted) when it exists but cannot be read.
bool ReadIfThere(const std::filesystem::path& path, std::string& text, json& report) {
    // A missing file gives false with no problem noted, so the caller returns and the report keeps
    // its defaults.
    if (!std::filesystem::exists(path)) return false;
    if (File::ReadAllText(path.string(), text)) return true;
    report["problems"].push_back(path.filename().string() + ": " + File::lastError());
    return false;
}

int IntOf(const PrefsFile::Values& values, const std::string& key) {
    auto it = values.find(key);
    // get_if gives null when the entry holds another type, so a float under this key reads as 0,
    // just as a missing key does.
    const int* v = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : 0;
}

void CheckPrefs(const std::filesystem::path& dir, json& report) {
    std::string text;
    if (!ReadIfThere(dir / kPrefsName, text, report)) return;
    std::string error;
    auto contents = PrefsFile::Read(text, &error);
    if (!contents) {
        report["problems"].push_back(std::string(kPrefsName) + ": " + error);
        return;
    }
    // Dropped entries are reported, but the rest of the store is still used below.
    for (const std::string& key : contents->dropped) report["problems"].push_back(std::string(kPrefsName) + ": unreadable entry " + key);
    for (const auto& [key, value] : contents->values)
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f))
            report["problems"].push_back(std::string(kPrefsName) + ": " + key + " is not a finite number");
    const PrefsFile::Values& v = contents->values;
    // Cash and xp are null until this point, so null in the report means the store was missing or
    // unreadable, while 0 means it was read.
    report["cash"] = IntOf(v, PrefManager::totalCashStr);
    // SetTotalCash clamps at 0, so a negative total was not written through it.
    if (IntOf(v, PrefManager::totalCashStr) < 0) report["problems"].push_back("the cash total is negative");
    report["xp"] = IntOf(v, PrefManager::playerCurrentXPStr);
    report["tutorialCompleted"] = IntOf(v, PrefManager::isTutorialCompletedStr);
    report["auctionSelected"] = IntOf(v, PrefManager::isAuctionSelectedStr);
    report["selectedArea"] = IntOf(v, PrefManager::selectedAuctionAreaNumberStr);
    report["wonCounts"] = {IntOf(v, PrefManager::auctionArea1WonUnitNumbersStr), IntOf(v, PrefManager::auctionArea2WonUnitNumbersStr),
                           IntOf(v, PrefManager::auctionArea3WonUnitNumbersStr)};
}

void CheckAuctionData(const std::filesystem::path& dir, json& report) {
    std::string text;
    if (!ReadIfThere(dir / AuctionDataFormat::kFileName, text, report)) return;
    std::string error;
    auto wrapper = AuctionDataFormat::Read(text, &error);
    if (!wrapper) {
        report["problems"].push_back(error);
        return;
    }
    // The lists in a record are optional, and an absent one adds nothing. As area is a number and
    // not a string, the two-value braces append a nested array: area 1, unit 4 becomes [1, 4].
    for (const AuctionData& record : wrapper->auctionDataList) {
        const int area = record.auctionAreaNumber;
        if (record.auctionUnitsWon)
            for (const auto& u : *record.auctionUnitsWon) report["won"].push_back({area, u.auctionUnitNumberWon});
        if (record.auctionUnitsLost)
            for (const auto& u : *record.auctionUnitsLost) report["lost"].push_back({area, u.auctionUnitNumberLost});
        if (record.auctionUnitsNotCompleted)
            for (const auto& u : *record.auctionUnitsNotCompleted) report["notCompleted"].push_back({area, u.auctionUnitNumberNotCompleted});
    }
    // Stays null when the save holds no finished auction.
    if (const auto& end = wrapper->lastAuctionEnd)
        report["lastEnd"] = {{"area", end->auctionAreaNumber}, {"unit", end->auctionUnitNumber}, {"won", end->isAuctionWon},
                             {"price", end->pricePaid},        {"xp", end->xpGained},           {"itemGroup", end->itemGroupNumber}};
}

/// Files the game moved aside as unreadable, and temporary copies of a save cut short.
void CheckLeftovers(const std::filesystem::path& dir, json& report) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        for (const std::string& base : {std::string(kPrefsName), std::string(AuctionDataFormat::kFileName)}) {
            // rfind from position 0 is a prefix test: "prefs.json.bad1" matches,
            // "old-prefs.json.bad" does not.
            if (name.rfind(base + ".bad", 0) == 0) report["problems"].push_back(name + ": the game found " + base + " unreadable");
            if (name.rfind(base + ".tmp-", 0) == 0) report["leftovers"].push_back(name);
        }
    }
}

}  // namespace

json SavedDataCheck::Check(const std::string& dir) {
    // The explicit json::array() makes a list that gets no entries show as [] and not as null.
    json report = {{"problems", json::array()}, {"cash", nullptr},         {"xp", nullptr},
                   {"tutorialCompleted", 0},    {"auctionSelected", 0},   {"selectedArea", 0},
                   {"wonCounts", {0, 0, 0}},    {"won", json::array()},   {"lost", json::array()},
                   {"notCompleted", json::array()}, {"lastEnd", nullptr},    {"leftovers", json::array()}};
    CheckPrefs(dir, report);
    CheckAuctionData(dir, report);
    CheckLeftovers(dir, report);
    report["ok"] = report["problems"].empty();
    return report;
}

}  // namespace bidtown
