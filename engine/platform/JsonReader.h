#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class JsonReader;

/// One value of a document read by JsonReader, with where it was found. Every problem it
/// reports goes to its reader as "<file>: <place>, field \"<field>\" <problem>", where the place
/// names the list entries on the way ("auctionDataList entry 2") and the field the members
/// below them ("body.mass"). An absent value reads as false and holds null.
class JsonValue {
public:
    /// True when the value is in the document (null counts as present).
    explicit operator bool() const { return value_ != nullptr; }
    bool IsNull() const { return !value_ || value_->is_null(); }
    /// The parsed value itself (null when absent).
    const nlohmann::json& json() const;

    /// The member `name` of this object; absent when there is none or this is not an object.
    JsonValue Member(std::string_view name) const;
    /// The same, reporting "is missing" when it is absent.
    JsonValue Required(std::string_view name) const;
    /// Entry `index` of this list; `label` names its place in messages (default "<field> entry N").
    JsonValue Element(std::size_t index, std::string label = {}) const;
    /// Entries of a list, members of an object, 0 otherwise.
    std::size_t Size() const;

    /// Each check reports the problem named and gives false or nothing when the value is not
    /// of its kind. Absent values report too: test presence first where a member is optional.
    bool Object() const;
    bool List() const;
    std::optional<std::string> Text() const;
    std::optional<bool> Flag() const;
    /// A whole number from `min` to `max`; whole-valued numbers written with a fraction part
    /// ("3.0") count, as any JSON writer may give them.
    std::optional<std::int64_t> Whole(std::int64_t min, std::int64_t max) const;
    /// A number that fits a float without becoming infinite.
    std::optional<float> Float() const;
    /// An opaque colour written "#RRGGBB", as artists give them.
    std::optional<Color> Colour() const;

    /// Reports `problem` about this value as an error, or as a warning.
    void Error(std::string_view problem) const;
    void Warn(std::string_view problem) const;
    /// Warns about each member of this object whose name is not in `known`.
    void WarnUnknown(std::initializer_list<std::string_view> known) const;

private:
    friend class JsonReader;
    JsonValue(JsonReader* reader, const nlohmann::json* value, std::string place, std::string field)
        : reader_(reader), value_(value), place_(std::move(place)), field_(std::move(field)) {}

    JsonReader* reader_;
    const nlohmann::json* value_;
    std::string place_;
    std::string field_;
};

/// The one reader of JSON text that comes from outside the program: content files, saves and
/// the preference store. It never throws: text that is not one JSON value, holds a number beyond
/// the double range, repeats a key within an object, nests deeper than kMaxDepth or holds more
/// than kMaxValues values is refused
/// with an error naming the file and the field where it went wrong. Errors and warnings are
/// collected in order; the caller decides whether to log them.
class JsonReader {
public:
    /// Lists and objects nested deeper than this are refused (each level costs memory to track).
    static constexpr int kMaxDepth = 256;
    /// Values (lists, objects and scalars) a document may hold: held, each costs about 25 times
    /// its shortest text, so 16 MB of "{}," would take half a gigabyte. The largest file the game
    /// writes (a save file at its entry limit) holds about 140000.
    static constexpr std::size_t kMaxValues = 500000;

    struct Problem {
        bool error;
        std::string text;
    };

    /// `fileName` is what messages call the file.
    explicit JsonReader(std::string fileName);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    /// Reads `path` (through File::ReadAllText, so only a regular file of sane size) and parses
    /// it; false with the reason as an error.
    bool Load(const std::string& path);
    /// Parses `text`; false with the reason as an error.
    bool Parse(std::string_view text);
    /// The document's top value (absent before a successful parse).
    JsonValue Root();

    /// True while no error has been reported.
    bool ok() const { return errors_ == 0; }
    const std::vector<Problem>& problems() const { return problems_; }
    /// The first error's text, or empty.
    std::string FirstError() const;
    /// Writes every problem to the log, errors as errors and warnings as warnings.
    void LogProblems() const;

    /// "<file>: <place>, field \"<field>\" <problem>", leaving out the parts that are empty
    /// ("<file>: <place> <problem>" for a list entry itself).
    std::string Describe(std::string_view place, std::string_view field, std::string_view problem) const;
    void Report(bool error, std::string text);

private:
    std::string fileName_;
    nlohmann::json root_;
    bool parsed_ = false;
    int errors_ = 0;
    std::vector<Problem> problems_;
};

}  // namespace engine
