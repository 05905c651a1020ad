#pragma once

namespace bidtown {

/// The main menu (build index 0): a view over the town's main street with the title, the
/// play, settings and more-games buttons, the two panels they open, the menu's managers and the
/// scene loader that takes the player into the town.
class MainMenuScene {
public:
    static void Build();
    /// Name of the column that holds the menu's controls.
    static constexpr const char* kControlsName = "MenuControls";
    /// Name of the button that starts the town.
    static constexpr const char* kPlayButtonName = "PlayButton";
    /// Names of the two panels the menu opens over its controls.
    static constexpr const char* kSettingsPanelName = "SettingsPanel";
    static constexpr const char* kMoreGamesPanelName = "MoreGamesPanel";
};

}  // namespace bidtown
