#pragma once

namespace bidtown {

/// The player's progress as script state values: `cash` (the stored total), `xp`, `level` and
/// `xpForNextLevel`; each null while its manager is absent.
class ProgressStateValues {
public:
    static void Register();
};

}  // namespace bidtown
