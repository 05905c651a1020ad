/*
 * Turns JSON text into a tree whose values remember where they were found, so that problems can
 * name the field. Parse streams the text through a Builder, which keeps a stack of the open lists
 * and objects and stops at the first refusal; the finished tree moves into the reader only on
 * success. Root then hands out a JsonValue, and Member and Element step down from it, extending
 * the path as they go. Failed checks on those values come back to the reader through Describe and
 * Report, which add to one ordered list of problems.
 */
#include "engine/platform/JsonReader.h"

#include <cmath>
#include <limits>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Join(std::string_view place, std::string_view more) {
    if (place.empty()) return std::string(more);
    return std::string(place) + ", " + std::string(more);
}

std::string MemberField(std::string_view field, std::string_view name) {
    if (field.empty()) return std::string(name);
    return std::string(field) + "." + std::string(name);
}

// Messages count entries from 1: index 0 of "items" gives "items entry 1", and of an unnamed list
// "entry 1".
std::string EntryLabel(std::string_view field, std::size_t index) {
    return (field.empty() ? std::string("entry") : std::string(field) + " entry") + " " + std::to_string(index + 1);
}

/// Builds the document from the parser's events, keeping track of where it is so a failure can
/// name the field, and refusing what the library would silently accept (a repeated key) or
/// could only hold at great cost (very deep nesting).
class Builder final : public nlohmann::json_sax<json> {
public:
    json root;
    std::string place, field, problem;  // set when the parse fails

    // Counted runs first in the value handlers, so a value past the limit is refused before it is
    // stored; returning false makes the parser stop.
    bool null() override { return Counted() && Put(nullptr); }
    bool boolean(bool v) override { return Counted() && Put(v); }
    bool number_integer(number_integer_t v) override { return Counted() && Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Counted() && Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Counted() && Put(v); }
    bool string(string_t& v) override { return Counted() && Put(std::move(v)); }
    // JSON text has no binary values, but the base class declares this handler pure, so it must
    // exist.
    bool binary(binary_t&) override { return Fail("holds binary data"); }
    bool start_object(std::size_t) override { return Counted() && Open(json::object()); }
    bool start_array(std::size_t) override { return Counted() && Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        // A key only comes inside an open object, so the stack isn't empty here.
        Frame& top = stack_.back();
        // The key is stored before failing so that the message names the repeated field and not
        // the member read before it.
        if (top.value->contains(k)) {
            top.key = k;
            top.keyed = true;
            return Fail("appears twice in one object");
        }
        top.key = std::move(k);
        top.keyed = true;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // The library's text starts with its own tag, "[json.exception.parse_error.101] ".
        std::string what = e.what();
        if (auto end = what.find("] "); end != std::string::npos) what.erase(0, end + 2);
        // 406 is the library's out-of-range error, raised for a number such as 1e999 that a double
        // can't hold.
        if (e.id == 406) return Fail("holds a number beyond the range of numbers (" + what + ")");
        return Fail("is not valid JSON (" + what + ")");
    }

private:
    struct Frame {
        // Points into the tree under root. It stays valid while the frame is open, because a
        // parent list gets no further entry, and so can't reallocate, until this container closes.
        json* value;
        std::string key;
        bool keyed = false;  // a key was read, so a member is being read
    };

    // Stores a value where the parse now stands: as the root, at the end of the innermost list, or
    // under the last key read. Open needs the returned address for the new frame.
    template <class V>
    json* Put(V&& v) {
        if (stack_.empty()) {
            root = json(std::forward<V>(v));
            return &root;
        }
        Frame& top = stack_.back();
        if (top.value->is_array()) {
            top.value->push_back(json(std::forward<V>(v)));
            return &top.value->back();
        }
        json& slot = (*top.value)[top.key];
        slot = json(std::forward<V>(v));
        return &slot;
    }

    bool Open(json container) {
        // Checked before the container is stored: with 256 levels open, the 257th is refused.
        if (stack_.size() >= static_cast<std::size_t>(JsonReader::kMaxDepth))
            return Fail("nests lists and objects deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels");
        json* value = Put(std::move(container));
        stack_.push_back({value, {}, false});
        return true;
    }

    /// Each value costs about a hundred bytes held, whatever its text costs.
    bool Counted() {
        if (++values_ <= JsonReader::kMaxValues) return true;
        return Fail("holds more than " + std::to_string(JsonReader::kMaxValues) + " values");
    }

    bool Close() {
        // Only the frame goes; the container already sits in its parent.
        stack_.pop_back();
        return true;
    }

    /// Names the place and field being read, as JsonValue would name them.
    bool Fail(std::string what) {
        // Walks from the outermost container inwards. For {"items":[{},{"body":{"mass":1e999}}]}
        // the field starts as "items", the list turns it into the place "items entry 2" and clears
        // it, and the two objects then build "body.mass".
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const Frame& frame = stack_[i];
            if (frame.value->is_array()) {
                // An open entry below this one is already in the list; a value being read is not.
                std::size_t size = frame.value->size();
                // In [1, 1e999] the list holds one value when the second fails, so its size 1 is
                // used as the index and gives "entry 2".
                place = Join(place, EntryLabel(field, i + 1 < stack_.size() ? size - 1 : size));
                field.clear();
            } else if (frame.keyed) {
                field = MemberField(field, frame.key);
            }
        }
        problem = std::move(what);
        return false;
    }

    std::vector<Frame> stack_;
    std::size_t values_ = 0;
};

}  // namespace

const json& JsonValue::json() const {
    // One shared null outlives the call, so a reference can be returned even for an absent value.
    static const nlohmann::json absent;
    return value_ ? *value_ : absent;
}

// The path grows even when nothing is found, so calls can be chained on an absent value and a
// later error still names the full field: Member("body").Member("mass") reports "body.mass".
JsonValue JsonValue::Member(std::string_view name) const {
    const nlohmann::json* found = nullptr;
    if (value_ && value_->is_object()) {
        auto it = value_->find(name);
        if (it != value_->end()) found = &*it;
    }
    return JsonValue(reader_, found, place_, MemberField(field_, name));
}

JsonValue JsonValue::Required(std::string_view name) const {
    JsonValue member = Member(name);
    if (!member) member.Error("is missing");
    return member;
}

JsonValue JsonValue::Element(std::size_t index, std::string label) const {
    const nlohmann::json* found = value_ && value_->is_array() && index < value_->size() ? &(*value_)[index] : nullptr;
    // The field moves into the place and starts empty again, so members of the entry are named
    // from the entry down.
    return JsonValue(reader_, found, Join(place_, label.empty() ? EntryLabel(field_, index) : label), {});
}

// The library's own size() is 1 for a number or text, hence the test for a list or object.
std::size_t JsonValue::Size() const { return value_ && value_->is_structured() ? value_->size() : 0; }

bool JsonValue::Object() const {
    if (value_ && value_->is_object()) return true;
    Error("must be an object");
    return false;
}

bool JsonValue::List() const {
    if (value_ && value_->is_array()) return true;
    Error("must be a list");
    return false;
}

std::optional<std::string> JsonValue::Text() const {
    if (value_ && value_->is_string()) return value_->get<std::string>();
    Error("must be text");
    return std::nullopt;
}

std::optional<bool> JsonValue::Flag() const {
    if (value_ && value_->is_boolean()) return value_->get<bool>();
    Error("must be true or false");
    return std::nullopt;
}

std::optional<std::int64_t> JsonValue::Whole(std::int64_t min, std::int64_t max) const {
    auto range = [&] {
        Error("must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return std::nullopt;
    };
    // Also true for unsigned numbers. Those are checked before the signed conversion, where 2^63
    // would turn negative and could pass as below `max`.
    if (value_ && value_->is_number_integer()) {
        // Non-negative numbers are parsed unsigned; past the signed range they are past `max`.
        if (value_->is_number_unsigned() &&
            value_->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return range();
        auto i = value_->get<std::int64_t>();
        if (i < min || i > max) return range();
        return i;
    }
    if (value_ && value_->is_number_float()) {
        double d = value_->get<double>();
        // Tested before the range, so 2.5 is told to be whole, while 3.0 goes on and comes back as
        // 3.
        if (d != std::floor(d)) {
            Error("must be a whole number");
            return std::nullopt;
        }
        // Compared as doubles: both bounds of a 32-bit range are exact there.
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) return range();
        return static_cast<std::int64_t>(d);
    }
    Error("must be a whole number");
    return std::nullopt;
}

// Whole numbers are accepted too. 1e39 fits a double and so passes the parser, but it is too large
// for a float and is refused here.
std::optional<float> JsonValue::Float() const {
    // Checked as a float: a value past the float range turns infinite on conversion.
    if (value_ && value_->is_number() && std::isfinite(value_->get<float>())) return value_->get<float>();
    Error("must be a number");
    return std::nullopt;
}

std::optional<Color> JsonValue::Colour() const {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Anything but text becomes an empty string and fails the length test, so one message covers
    // both cases.
    const std::string text = value_ && value_->is_string() ? value_->get<std::string>() : std::string();
    bool valid = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; valid && i < 7; ++i) valid = hex(text[i]) >= 0;
    if (!valid) {
        Error("must be a colour written #RRGGBB");
        return std::nullopt;
    }
    // Two hex digits make 0 to 255, scaled to 0 to 1: in "#FF8000" the green pair 80 is 8 * 16 + 0
    // = 128, giving about 0.502.
    auto channel = [&](std::size_t at) { return static_cast<float>(hex(text[at]) * 16 + hex(text[at + 1])) / 255.0f; };
    return Color(channel(1), channel(3), channel(5), 1.0f);
}

void JsonValue::Error(std::string_view problem) const { reader_->Report(true, reader_->Describe(place_, field_, problem)); }
void JsonValue::Warn(std::string_view problem) const { reader_->Report(false, reader_->Describe(place_, field_, problem)); }

void JsonValue::WarnUnknown(std::initializer_list<std::string_view> known) const {
    if (!value_ || !value_->is_object()) return;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        bool found = false;
        for (std::string_view k : known) found = found || k == it.key();
        // Going through Member puts the unknown name into the path of the message.
        if (!found) Member(it.key()).Warn("is not a known field and is ignored");
    }
}

JsonReader::JsonReader(std::string fileName) : fileName_(std::move(fileName)) {}

bool JsonReader::Load(const std::string& path) {
    std::string text;
    if (!File::ReadAllText(path, text)) {
        Report(true, Describe({}, {}, "can't be read: " + File::lastError()));
        return false;
    }
    return Parse(text);
}

bool JsonReader::Parse(std::string_view text) {
    Builder builder;
    bool parsed = false;
    try {
        // In its default strict mode the parser also refuses text left over after the first value.
        parsed = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The parser reports through the builder; this is only for what the library throws
        // on its own, so nothing of the text escapes as an exception.
        builder.problem = std::string("could not be parsed (") + e.what() + ")";
    }
    if (!parsed) {
        Report(true, Describe(builder.place, builder.field, builder.problem));
        return false;
    }
    // Reached only on success, so a failed parse leaves an earlier document in place. A new one
    // replaces the tree that earlier JsonValues point into, so those must not be used afterwards.
    root_ = std::move(builder.root);
    parsed_ = true;
    return true;
}

// The value points at this reader and its tree, so the reader must outlive it and the values
// reached from it.
JsonValue JsonReader::Root() { return JsonValue(this, parsed_ ? &root_ : nullptr, {}, {}); }

std::string JsonReader::FirstError() const {
    for (const Problem& p : problems_)
        if (p.error) return p.text;
    return {};
}

void JsonReader::LogProblems() const {
    for (const Problem& p : problems_) {
        if (p.error) Log::Error(p.text);
        else Log::Warning(p.text);
    }
}

std::string JsonReader::Describe(std::string_view place, std::string_view field, std::string_view problem) const {
    std::string text = fileName_ + ": ";
    if (!place.empty()) text += std::string(place) + (field.empty() ? " " : ", ");
    if (!field.empty()) text += "field \"" + std::string(field) + "\" ";
    return text + std::string(problem);
}

void JsonReader::Report(bool error, std::string text) {
    // Warnings join the list but not the count, so ok() stays true after them.
    if (error) ++errors_;
    problems_.push_back({error, std::move(text)});
}

}  // namespace engine
