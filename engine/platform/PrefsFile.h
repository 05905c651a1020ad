#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The text of the preference store: a JSON object with one member per key, each an object
/// naming the value's type ({"int": 3}, {"float": 0.5}, {"string": "x"}). Floats that JSON
/// cannot hold are written "NaN", "Infinity" and "-Infinity". Kept apart from PlayerPrefs so the
/// reader can be fed text without a data folder.
class PrefsFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Contents {
        Values values;
        /// Keys whose entries could not be read, in the file's order.
        std::vector<std::string> dropped;
    };

    /// The entries of `text`; nothing, with the reason in `error`, when the text is not a JSON
    /// object that JsonReader accepts.
    static std::optional<Contents> Read(std::string_view text, std::string* error = nullptr);
    /// The tab-indented text of `values`, ending with a newline. Keys and strings may hold any
    /// bytes; bad UTF-8 is replaced rather than failing the save.
    static std::string Write(const Values& values);
};

}  // namespace engine
