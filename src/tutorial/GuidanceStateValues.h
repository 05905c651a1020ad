#pragma once

namespace bidtown {

/// The tutorial's and the general instructions' state as script state values: `tutorial.step`
/// (the step shown now, -1 before the first), `tutorial.overlay` (the name of the control the
/// pointing overlay was put on, empty while none is shown), `tutorial.startPoint` (x and z of
/// the chosen unit's start point, where the player walks for the auction) and `instructions.step`; each null
/// while its manager is absent.
class GuidanceStateValues {
public:
    static void Register();
};

}  // namespace bidtown
