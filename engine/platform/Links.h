#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens web links in the desktop's browser.
class Links {
public:
    /// Opens an http or https link: starts the opener (xdg-open) with the URL as its one
    /// argument, without a shell and without waiting for it. Anything else (another scheme, no
    /// host, spaces or control characters) is logged as a warning and nothing runs.
    /// True when the link was accepted.
    static bool Open(std::string_view url);
    /// The check Open makes.
    static bool IsOpenable(std::string_view url);

    /// The program started for a link; "xdg-open" unless set.
    static void SetOpener(std::string program);
    /// False records links without starting anything (headless runs and tests).
    static void SetLaunchEnabled(bool enabled);
    /// Every accepted link, in order.
    static const std::vector<std::string>& opened();
    static void ClearOpened();
};

}  // namespace engine
