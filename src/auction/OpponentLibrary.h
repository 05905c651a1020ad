#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "src/auction/OpponentDefinition.h"

namespace engine {
class GameObject;
}

namespace bidtown {

/// The opponent files of the content folder, turned into the templates
/// "OpponentPrefabs/{file name}" that the auction start copies its two bidders from.
class OpponentLibrary {
public:
    static constexpr const char* kTemplateFolder = "OpponentPrefabs/";

    /// The source tree's content/opponents folder.
    static std::filesystem::path DefaultFolder();

    /// Reads every "*.json" of `folder` in name order and registers a template for each good
    /// one; a bad file is logged and left out. Returns the number registered. Calling it again
    /// replaces every opponent.
    static int RegisterAll(const std::filesystem::path& folder = DefaultFolder());

    /// The opponents registered by the last RegisterAll, in name order.
    static const std::vector<OpponentDefinition>& Opponents();
    /// Template path of each registered opponent, in the same order.
    static std::vector<std::string> TemplatePaths();
    /// The templates themselves (built on first use): what the director's list of opponent
    /// templates is filled with.
    static std::vector<engine::GameObject*> Templates();

    /// Called for every opponent template when it is built, after its own parts: the AI bidder
    /// adds itself (with the voice flag of the file) this way. Add decorators before the first
    /// template is built.
    using Decorator = std::function<void(engine::GameObject& opponent, const OpponentDefinition& definition)>;
    static void AddDecorator(Decorator decorator);
    /// Drops every decorator (tests that add their own).
    static void ClearDecorators();
};

}  // namespace bidtown
