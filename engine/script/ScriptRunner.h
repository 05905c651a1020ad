#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/script/ScriptConditions.h"
#include "engine/script/ScriptSteering.h"
#include "engine/script/ScriptStep.h"
#include "engine/script/ScriptStepSource.h"

namespace engine {

class GameObject;

/// What the program running a script provides.
struct ScriptHost {
    /// Writes the frame to a PNG after the next frame (the window); null where nothing is
    /// drawn, so `screenshot` steps are skipped and listed in the summary.
    std::function<void(const std::string& path)> screenshot;
    /// The runner moves the desktop controls' virtual fingers once a frame (headless); the
    /// window's input does that itself.
    bool driveDesktopControls = true;
};

/// The first step that failed, and what it saw instead.
struct ScriptFailure {
    int line = 0;
    std::string step;
    std::string seen;
    /// The last lines of the log before the failure, oldest first.
    std::vector<std::string> lastLog;
    /// "script line N: STEP", then what was seen and the last log lines, indented.
    std::string Describe() const;
};

/// Plays a parsed script on the running game, through the controls a player uses: taps and
/// holds go through the interface's pointer routing at the control's centre, the stick and the
/// look zone get dragged by fingers, keys go through the desktop key mapping. Call BeforeFrame
/// before every frame; steps that need no time run back to back, the others span frames.
/// Input durations count real time, `wait` counts game time.
class ScriptRunner {
public:
    explicit ScriptRunner(Script script, ScriptHost host = {});
    /// Plays the steps `source` makes as the game goes on; the source outlives the runner.
    explicit ScriptRunner(ScriptStepSource& source, ScriptHost host = {});
    /// Lifts every finger and key the script still holds.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Checks the names the script uses against the loaded scene before anything runs:
    /// controls (here or in the templates), places, state values and scenes. Controls and
    /// places after a step that waits for another scene are checked when they run.
    bool Check(ScriptError& error) const;
    /// Advances the fingers and runs the steps due before this frame; false once the script
    /// has ended (every step done and every finger lifted, or a step failed).
    bool BeforeFrame();
    /// Runs frames of the headless frame time until the script ends.
    void RunHeadless();

    bool finished() const { return finished_; }
    bool passed() const { return finished_ && !failure_; }
    const std::optional<ScriptFailure>& failure() const { return failure_; }
    /// Steps, time, frames and failures of the run as JSON.
    nlohmann::json Summary() const;

    /// Script finger N is pointer kFirstPointer + N, clear of the mouse, touches and keys.
    static constexpr int kFirstPointer = 800;

private:
    struct Gesture {
        enum class Kind { Hold, Stick, Look, Key } kind = Kind::Hold;
        double start = 0.0;
        float seconds = 0.0f;
        Vector2 at{0.0f};
        Vector2 offset{0.0f};
        DesktopKey key = DesktopKey::Count;
        bool dragged = false;
    };

    void RunSteps();
    /// Takes the source's next steps in place of those already run; false when it gave none.
    bool Refill();
    bool HoldsKeys() const;
    /// Begins the step; false when it failed.
    bool Start(const ScriptStep& step);
    /// Whether the started step has ended (failing it when it cannot).
    bool Ended(const ScriptStep& step);
    bool StartPointer(const ScriptStep& step, int pointer);
    bool StartStick(const ScriptStep& step, int pointer);
    bool StartLook(const ScriptStep& step, int pointer);
    bool StartKey(const ScriptStep& step);
    bool Release(const ScriptStep& step, int pointer);
    bool Dump(const ScriptStep& step);
    bool Warp(const ScriptStep& step);
    /// Whether the closed-loop step (aim, walkto, driveto) has arrived, failing it at its timeout.
    bool Steered(const ScriptStep& step);
    /// Advances a gesture; true when it is over (its finger lifted).
    bool Advance(int id, Gesture& g);
    /// The reachable centre of the control a step names; fails the step otherwise.
    std::optional<Vector2> Reach(const ScriptStep& step, GameObject* control, const std::string& what);
    GameObject* ResolveControl(const ScriptStep& step, const std::string& name);
    void Fail(const ScriptStep& step, std::string seen);
    void End();
    static int PointerOf(const ScriptStep& step) { return kFirstPointer + step.finger.value_or(0); }

    Script script_;
    ScriptStepSource* source_ = nullptr;
    ScriptHost host_;
    LogCapture log_;
    ScriptConditions conditions_{log_};
    /// Running gestures by pointer id (keys by a negative id of their own).
    std::map<int, Gesture> gestures_;
    /// The closed-loop step running now.
    std::optional<ScriptSteering> steering_;
    std::size_t current_ = 0;
    bool started_ = false;
    double stepRealStart_ = 0.0;
    double stepGameStart_ = 0.0;
    int stepFrameStart_ = 0;
    bool finished_ = false;
    std::optional<ScriptFailure> failure_;
    int stepsDone_ = 0;
    /// Steps run before the last refill (a source's steps are dropped once run).
    int stepsBefore_ = 0;
    int firstFrame_ = 0;
    double firstReal_ = 0.0, firstGame_ = 0.0;
    bool warped_ = false;
    std::vector<std::string> skipped_;
};

}  // namespace engine
