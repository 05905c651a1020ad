/*
 * Keeps the list of loaded opponents and registers a template factory for each under its resource
 * path. RegisterAll reads the folder and fills the list; a factory runs later, when its path is
 * loaded, and then builds the figure and passes it to the decorators. The opponent list and the
 * decorators are shared by the whole program, and the factories look in both at the time of
 * building, not of registering.
 */
#include "src/auction/OpponentLibrary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Log.h"
#include "src/auction/OpponentFile.h"
#include "src/auction/OpponentModelBuilder.h"

using namespace engine;

namespace bidtown {
namespace {

// A static inside a function is created on the first call, so the list is ready even for code that
// runs during program start-up.
std::vector<OpponentDefinition>& Loaded() {
    static std::vector<OpponentDefinition> opponents;
    return opponents;
}

std::vector<OpponentLibrary::Decorator>& Decorators() {
    static std::vector<OpponentLibrary::Decorator> decorators;
    return decorators;
}

std::string PathOf(const OpponentDefinition& o) { return OpponentLibrary::kTemplateFolder + o.id; }

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // An error ends the walk, but the files found before it are kept and still load. The extension
    // must be ".json" in lower case.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) Log::Error("Opponents: cannot read the folder " + folder.string() + " (" + ec.message() + ")");
    // A directory is walked in no fixed order; sorting gives the opponents the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::filesystem::path OpponentLibrary::DefaultFolder() {
    return std::filesystem::path(ContentFolder::Path()) / "opponents";
}

int OpponentLibrary::RegisterAll(const std::filesystem::path& folder) {
    // Templates of the last registration go, so no stale opponent outlives its file.
    for (const OpponentDefinition& old : Loaded()) Resources::Register(PathOf(old), [] { return static_cast<GameObject*>(nullptr); });
    // Gathered apart and then swapped in whole, so the shared list is never half filled while
    // files are being read.
    std::vector<OpponentDefinition> accepted;
    for (const std::filesystem::path& file : JsonFiles(folder))
        if (std::optional<OpponentDefinition> o = OpponentFile::Read(file)) accepted.push_back(std::move(*o));
    Loaded() = std::move(accepted);

    for (std::size_t i = 0; i < Loaded().size(); ++i) {
        // The factory holds a copy of the id, not a reference or an index, because a later
        // RegisterAll replaces the list. If the id is gone by then, it returns null.
        const std::string id = Loaded()[i].id;
        Resources::Register(PathOf(Loaded()[i]), [id]() -> GameObject* {
            auto& all = Loaded();
            auto it = std::find_if(all.begin(), all.end(), [&](const OpponentDefinition& o) { return o.id == id; });
            if (it == all.end()) return nullptr;
            GameObject* root = OpponentModelBuilder::BuildTemplate(*it);
            // Decorators run in the order they were added, and one added after RegisterAll still
            // reaches templates that are not built yet.
            for (const Decorator& decorate : Decorators()) decorate(*root, *it);
            return root;
        });
    }
    Log::Info("Opponents: " + std::to_string(Loaded().size()) + " loaded from " + folder.string());
    return static_cast<int>(Loaded().size());
}

// This is the live list: the next RegisterAll changes it, so don't keep references to its elements
// across that call.
const std::vector<OpponentDefinition>& OpponentLibrary::Opponents() { return Loaded(); }

std::vector<std::string> OpponentLibrary::TemplatePaths() {
    std::vector<std::string> paths;
    for (const OpponentDefinition& o : Loaded()) paths.push_back(PathOf(o));
    return paths;
}

std::vector<GameObject*> OpponentLibrary::Templates() {
    // A path that loads as null is skipped, so the result can be shorter than TemplatePaths() and
    // its indexes need not match.
    std::vector<GameObject*> templates;
    for (const std::string& path : TemplatePaths())
        if (GameObject* t = Resources::Load(path)) templates.push_back(t);
    return templates;
}

void OpponentLibrary::AddDecorator(Decorator decorator) { Decorators().push_back(std::move(decorator)); }

// Affects later builds only; a template already built keeps what its decorators added.
void OpponentLibrary::ClearDecorators() { Decorators().clear(); }

}  // namespace bidtown
