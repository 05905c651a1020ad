#pragma once

namespace bidtown {

/// The pause panel's three actions: pause (time scale 0), resume (time scale 1) and home
/// (the main menu, through the scene loader). Fly-ups and other real-time tweens go on while
/// paused; routines, delayed calls and the instruction bar hold.
class PauseController {
public:
    void PauseGame();
    void ResumeGame();
    void Home();
};

}  // namespace bidtown
