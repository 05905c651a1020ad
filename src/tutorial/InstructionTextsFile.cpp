/*
 * Reads the guidance lists from JSON; Read and Parse differ only in where the text comes from, and
 * both hand a loaded reader to Texts. Problems gather in the reader and are logged once at the
 * end, on success and failure alike.
 */
#include "src/tutorial/InstructionTextsFile.h"

#include <filesystem>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/JsonReader.h"

using engine::JsonReader;
using engine::JsonValue;

namespace bidtown {
namespace {

std::vector<std::string> List(const JsonValue& root, std::string_view field, std::size_t needed) {
    std::vector<std::string> texts;
    JsonValue list = root.Required(field);
    if (!list || !list.List()) return texts;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        JsonValue entry = list.Element(i);
        if (!entry.json().is_string()) {
            entry.Warn("must be text: it reads as empty");
            // The empty text holds the slot: ["a", 5, "c"] becomes "a", "", "c", so "c" keeps
            // index 2.
            texts.emplace_back();
            continue;
        }
        texts.push_back(entry.json().get<std::string>());
    }
    // A short list is still returned as far as it goes: 14 tutorial texts against 16 are reported
    // and all 14 kept. Extra entries pass without a message.
    if (texts.size() < needed)
        list.Error("needs " + std::to_string(needed) + " entries, has " + std::to_string(texts.size()));
    return texts;
}

InstructionTexts Texts(JsonReader& reader) {
    InstructionTexts texts;
    JsonValue root = reader.Root();
    if (!root.Object()) return texts;
    root.WarnUnknown({"tutorial", "general", "destinationPictures"});
    texts.tutorial = List(root, "tutorial", InstructionTextsFile::kTutorialCount);
    texts.general = List(root, "general", InstructionTextsFile::kGeneralCount);
    texts.destinationPictures = List(root, "destinationPictures", InstructionTextsFile::kPictureCount);
    return texts;
}

}  // namespace

InstructionTexts InstructionTextsFile::Read(const std::string& path) {
    // Messages carry only the file's name, without its folders.
    JsonReader reader(std::filesystem::path(path).filename().string());
    InstructionTexts texts;
    if (reader.Load(path)) texts = Texts(reader);
    reader.LogProblems();
    return texts;
}

InstructionTexts InstructionTextsFile::Parse(std::string_view text, const std::string& fileName) {
    JsonReader reader(fileName);
    InstructionTexts texts;
    if (reader.Parse(text)) texts = Texts(reader);
    reader.LogProblems();
    return texts;
}

std::string InstructionTextsFile::DefaultPath() {
    return (std::filesystem::path(engine::ContentFolder::Path()) / "instructions.json").string();
}

}  // namespace bidtown
