#pragma once

namespace bidtown {

class SceneLoadManager;

/// Places the scene loader with its loading screen and fade layer. Every scene places one;
/// only the first lives on (the loader removes later ones itself).
class SceneLoaderBuilder {
public:
    /// The loader in the scene being built, its pictures asked for.
    static SceneLoadManager* Build();

    /// Sprite names of the loading pictures: the town (shown on the way in) and the menu's
    /// square (on the way home).
    static constexpr const char* kTownPicture = "LoadingTown";
    static constexpr const char* kMenuPicture = "LoadingMenu";
    /// Draws above every other canvas.
    static constexpr int kSortingOrder = 1000;
};

}  // namespace bidtown
