#pragma once

namespace bidtown {

/// The main menu's values for scripts and dumps (see docs/scripts.md):
/// `settings.soundMuted`, `settings.hapticDisabled`, `settings.lookSensitivity` and
/// `settings.tutorialCompleted` as stored; `menu.soundSwitch` and `menu.hapticSwitch` (the
/// picture each switch shows, 0 or 1), `menu.slider` (the sensitivity slider's value) and
/// `menu.moreGames` (entries on the more-games panel), null outside the menu; `sound.muted`
/// (every source of the scene's sound manager muted); `loader.count` (scene loaders alive) and
/// `loader.picture` (the loading picture's index); `links.opened` (links opened this run).
class MenuStateValues {
public:
    static void Register();
};

}  // namespace bidtown
