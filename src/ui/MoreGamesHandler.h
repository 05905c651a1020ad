#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/ui/GameInfo.h"

namespace bidtown {

/// The more-games panel: one picture button per promoted game, each opening its page through
/// the platform's link service (headless runs record the link instead).
class MoreGamesHandler : public engine::Component {
public:
    /// The games shown, in order.
    std::vector<GameInfo> _gamesForAndroid;
    /// A second list kept for another phone platform; nothing shows it.
    std::vector<GameInfo> _gamesForIOS;
    /// One entry: an object template whose root holds the button, with a "Picture" image and
    /// optional "Name" and "Site" labels (the game's name and the link's host) below it.
    engine::Ref<engine::GameObject> moreGameTemplate;
    /// The panel shown and hidden whole.
    engine::Ref<engine::GameObject> moreGamePanel;
    /// Parent of the entries.
    engine::Ref<engine::Transform> contentHolder;

    /// Logs "opening more games Panel" and shows the panel.
    void OpenPanel();
    void ClosePanel();
    /// Opens `_link` in the browser; links other than http and https are refused with a warning.
    void OpenGameLink(const std::string& _link);

    /// Builds the entries once: a holder that already has children keeps them.
    void Start() override;

private:
    void AddEntry(const GameInfo& game);
};

}  // namespace bidtown
