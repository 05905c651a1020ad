#pragma once

#include <string>

namespace testing_support {

/// One X server for a whole test program: an Xvfb of its own on a free display, started on
/// first use and stopped at exit, with Mesa's software renderer. `Available()` false comes
/// with the reason, for the skip message.
class XvfbDisplay {
public:
    static bool Available();
    static const std::string& Reason();
};

}  // namespace testing_support
