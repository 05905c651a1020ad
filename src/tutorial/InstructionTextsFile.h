#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bidtown {

/// The guidance's texts and pictures, as content/instructions.json holds them.
struct InstructionTexts {
    /// The tutorial's texts by index (at least 16).
    std::vector<std::string> tutorial;
    /// The general instructions by index (at least 10).
    std::vector<std::string> general;
    /// Sprite names of the instruction bar's destination icon: 0 an auction area, 1 the pawn shop.
    std::vector<std::string> destinationPictures;
};

/// Reads content/instructions.json:
///   {"tutorial": ["...", ...], "general": ["...", ...], "destinationPictures": ["...", "..."]}
/// A list entry that is not text reads as an empty text with a warning, so the indexes stay
/// those of the file; a list shorter than the game shows is reported as an error (its missing
/// steps then show nothing). A file that cannot be read or is not of that shape gives empty
/// lists, with the reason as an error.
class InstructionTextsFile {
public:
    static constexpr std::size_t kTutorialCount = 16;
    static constexpr std::size_t kGeneralCount = 10;
    static constexpr std::size_t kPictureCount = 2;

    static InstructionTexts Read(const std::string& path);
    /// The same from text already read; `fileName` is what messages call it.
    static InstructionTexts Parse(std::string_view text, const std::string& fileName);
    /// The file in the content folder.
    static std::string DefaultPath();
};

}  // namespace bidtown
