#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "src/auction/ItemGroupDefinition.h"

namespace bidtown {

/// Reads one item group file. Every problem is written to the log as an error line that names
/// the file, the item and the field; a file with any problem gives nothing, so its group counts
/// as missing. Unknown fields only warn (they are most likely typos of optional ones).
class ItemGroupFile {
public:
    /// The group in `file`, numbered `number`.
    static std::optional<ItemGroupDefinition> Read(const std::filesystem::path& file, int number);
    /// The same from text already read; `fileName` is what messages call it.
    static std::optional<ItemGroupDefinition> Parse(std::string_view text, const std::string& fileName, int number);
};

}  // namespace bidtown
