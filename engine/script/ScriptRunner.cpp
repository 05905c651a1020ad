/*
 * Plays script steps against the live engine, one call to BeforeFrame per frame. Each call first
 * advances the gestures already under way, then starts and finishes steps until one needs more
 * time. A step goes through Start once and through Ended in the same frame and every later one
 * until it is done; its three start stamps are what Ended measures against. Gestures live in a map
 * by pointer id, apart from the current step, so a finger can keep going while later steps run.
 * Any failure goes through Fail, which records it and calls End to lift everything.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/File.h"
#include "engine/platform/NumberText.h"
#include "engine/script/EngineStateValues.h"
#include "engine/script/ScriptControls.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptSubject.h"
#include "engine/script/StateReader.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {
namespace {

using K = ScriptStep::Kind;

/// Deadlines compare with a little slack, so 1 s at 60 fps is 60 frames.
constexpr double kSlack = 1e-6;
/// How many log lines a failure quotes.
constexpr std::size_t kLogLinesShown = 5;
/// Log lines a step source's run keeps for its log conditions: it plays as long as the game
/// runs, and its conditions wait for what its last steps caused.
constexpr std::size_t kStepSourceLogLines = 500;
/// A `wait` whose game time stands still (time scale 0) gives up after this much real time.
constexpr double kStalledWait = 60.0;

std::string Seconds(double s) { return NumberText::Format(NumberText::Round(static_cast<float>(s), 2)) + " s"; }

/// Key gestures are kept beside the pointers, under ids no pointer has.
int KeyId(DesktopKey key) { return -1 - static_cast<int>(key); }

// The steps that act with the finger PointerOf gives; RunSteps makes them wait while that finger
// still has a gesture.
bool IsPointerStep(K k) { return k == K::Tap || k == K::Press || k == K::Release || k == K::Hold || k == K::Stick || k == K::Look; }
bool IsSteeringStep(K k) { return k == K::Aim || k == K::WalkTo || k == K::DriveTo; }

// Visits a condition before its operands, left to right, so the problem NameProblem reports is the
// first in that order.
void ForEachCondition(const ScriptCondition& c, const std::function<void(const ScriptCondition&)>& visit) {
    visit(c);
    for (const ScriptCondition& operand : c.operands) ForEachCondition(operand, visit);
}

void Press(int pointer, const Vector2& at) { ScriptControls::Press(pointer, at); }
void DragTo(int pointer, const Vector2& at) { ScriptControls::DragTo(pointer, at); }
void Lift(int pointer, const Vector2& at) { ScriptControls::Lift(pointer, at); }
VirtualJoystick* OnScreenJoystick() { return ScriptControls::OnScreenJoystick(); }
TouchZone* OnScreenLookZone() { return ScriptControls::OnScreenLookZone(); }

/// The first name of the step that the scene lacks, or empty. Controls and places are only
/// checked while the script is still in its first scene; `leavesScene` is set by a scene test
/// for another scene.
std::string NameProblem(const ScriptStep& step, const std::string& start, bool inStartScene, bool& leavesScene) {
    std::string problem;
    // Both helpers leave an earlier problem alone, so the first one found is the one reported.
    auto control = [&](const std::string& name) {
        if (problem.empty() && inStartScene && !ScriptControls::Known(name))
            problem = "no control '" + name + "' in scene " + start;
    };
    auto place = [&](const std::string& name) {
        if (!problem.empty() || !inStartScene || Places::Find(name)) return;
        std::string names;
        for (const std::string& n : Places::Names()) names += (names.empty() ? "" : ", ") + n;
        problem = "no place '" + name + "' in scene " + start + " (places: " + (names.empty() ? "none" : names) + ")";
    };
    // A release without a target lifts a finger wherever it is, so it has no control name to
    // check.
    if (step.kind == K::Tap || step.kind == K::Press || step.kind == K::Hold || (step.kind == K::Release && !step.target.empty()))
        control(step.target);
    if (step.kind == K::Warp) place(step.target);
    // A route stop may be a place or an object, so it is a problem only when both lookups miss.
    for (const std::string& name : step.route)
        if (problem.empty() && inStartScene && !Places::Find(name) && !ScriptControls::Known(name))
            problem = "no place or object '" + name + "' in scene " + start;
    if (step.kind != K::Until && step.kind != K::Expect) return problem;
    ForEachCondition(step.condition, [&](const ScriptCondition& c) {
        using C = ScriptCondition::Kind;
        if (c.kind == C::Visible || c.kind == C::Hidden || c.kind == C::Text) control(c.name);
        if (c.kind == C::Near) place(c.name);
        // State names are checked even past the first scene, unlike controls and places.
        if (c.kind == C::State && problem.empty() && !StateReader::Has(c.name))
            problem = "no state value '" + c.name + "' (the game has no reader of that name)";
        for (const ScriptSumTerm& term : c.sum)
            if (!term.state.empty() && problem.empty() && !StateReader::Has(term.state))
                problem = "no state value '" + term.state + "' (the game has no reader of that name)";
        if (c.kind == C::Scene) {
            // The value of a scene condition must be a JSON string; get_ref throws on any other
            // type.
            const std::string& name = c.value.get_ref<const std::string&>();
            if (problem.empty() && name != start && SceneManager::BuildIndexOf(name) < 0)
                problem = "no scene '" + name + "' in the build list";
            // One test for another scene anywhere in the condition is enough, and later operands
            // cannot clear the flag.
            leavesScene = leavesScene || name != start;
        }
    });
    return problem;
}

}  // namespace

std::string ScriptFailure::Describe() const {
    std::string text = "script line " + std::to_string(line) + ": " + step + "\n  saw: " + seen;
    if (!lastLog.empty()) {
        text += "\n  last log lines:";
        for (const std::string& l : lastLog) text += "\n    " + l;
    }
    return text;
}

ScriptRunner::ScriptRunner(Script script, ScriptHost host) : script_(std::move(script)), host_(std::move(host)) {
    EngineStateValues::Register();
    // Clocks and frame count may already be running when a script starts, so Summary reports
    // differences from these values.
    firstFrame_ = Time::frameCount();
    firstReal_ = Time::unscaledTime();
    firstGame_ = Time::time();
}

// Starts with no steps at all, so the first RunSteps finds the list used up and asks the source
// through Refill.
ScriptRunner::ScriptRunner(ScriptStepSource& source, ScriptHost host) : ScriptRunner(Script{}, std::move(host)) {
    source_ = &source;
    log_.KeepLast(kStepSourceLogLines);
}

ScriptRunner::~ScriptRunner() {
    if (!finished_) End();
}

// Stops at the first problem. Once inStartScene turns false it stays so for the rest of the
// script, even if a later step waits for the first scene again.
bool ScriptRunner::Check(ScriptError& error) const {
    const Scene* scene = SceneManager::GetActiveScene();
    const std::string start = scene ? scene->name() : std::string();
    bool inStartScene = true;
    for (const ScriptStep& step : script_.steps) {
        bool leavesScene = false;
        const std::string problem = NameProblem(step, start, inStartScene, leavesScene);
        if (!problem.empty()) {
            error = {step.line, problem + ": " + step.text};
            return false;
        }
        // What comes after waiting for another scene is in that scene, not yet built.
        if (leavesScene && step.kind == K::Until) inStartScene = false;
    }
    return true;
}

void ScriptRunner::RunHeadless() {
    while (BeforeFrame()) Engine::Frame(HeadlessRunner::frameTime());
}

bool ScriptRunner::BeforeFrame() {
    if (finished_) return false;
    // Taken before the gestures advance, because that may lift the last key and HoldsKeys would
    // then miss it.
    const bool keysBefore = HoldsKeys();
    // Gestures go before steps, so a finger that finishes now is free for a step starting in this
    // same frame.
    for (auto it = gestures_.begin(); it != gestures_.end();) it = Advance(it->first, it->second) ? gestures_.erase(it) : ++it;
    RunSteps();
    // The desktop controls move the joystick for held keys; once more after the last key
    // comes up, so their finger lifts too.
    if (host_.driveDesktopControls && (keysBefore || HoldsKeys())) DesktopControls::Update();
    return !finished_;
}

bool ScriptRunner::HoldsKeys() const {
    // Key gestures have the negative ids, first in the map.
    return !gestures_.empty() && gestures_.begin()->first < 0;
}

// Runs as many steps as fit before this frame. Returning with started_ set resumes at Ended next
// frame; returning with it clear tries to start the same step again.
void ScriptRunner::RunSteps() {
    while (!finished_) {
        // Refill replaces the step list, so it must come before the reference to the current step
        // is taken.
        if (current_ >= script_.steps.size() && !Refill()) {
            // The script ends once the fingers it sent off are done too.
            if (gestures_.empty() && (!source_ || source_->Finished())) End();
            return;
        }
        const ScriptStep& step = script_.steps[current_];
        if (!started_) {
            // A finger finishes one gesture before it starts the next.
            if (IsPointerStep(step.kind) && gestures_.count(PointerOf(step))) return;
            if (IsSteeringStep(step.kind) && (gestures_.count(kFirstPointer + ScriptSteering::kFirstFinger) ||
                                              gestures_.count(kFirstPointer + ScriptSteering::kSecondFinger)))
                return;
            // The stamps are taken only once the fingers are free, so time spent waiting for them
            // does not count towards the step's timeout.
            stepRealStart_ = Time::unscaledTime();
            stepGameStart_ = Time::time();
            stepFrameStart_ = Time::frameCount();
            started_ = true;
            // False here means that Fail has already ended the run, so there is nothing left to
            // advance.
            if (!Start(step)) return;
        }
        if (!Ended(step)) return;
        // Counts completed steps only: when the third step fails, stepsDone is 2.
        ++stepsDone_;
        ++current_;
        started_ = false;
    }
}

bool ScriptRunner::Refill() {
    if (!source_ || source_->Finished()) return false;
    std::vector<ScriptStep> next;
    source_->NextSteps(next);
    // An empty batch does not end the run. The source is asked again next frame until it says it
    // is finished.
    if (next.empty()) return false;
    // A long run keeps only the steps still to come.
    stepsBefore_ += static_cast<int>(script_.steps.size());
    script_.steps = std::move(next);
    current_ = 0;
    return true;
}

// Kinds that only wait or test do nothing here; Ended judges them straight afterwards, in the same
// frame.
bool ScriptRunner::Start(const ScriptStep& step) {
    switch (step.kind) {
        case K::Tap:
        case K::Press:
        case K::Hold:
        case K::Stick:
        case K::Look: return StartPointer(step, PointerOf(step));
        case K::Release: return Release(step, PointerOf(step));
        case K::Key: return StartKey(step);
        case K::Dump: return Dump(step);
        case K::Warp: return Warp(step);
        case K::Screenshot:
            if (host_.screenshot) {
                host_.screenshot(step.target);
            } else {
                // A skipped screenshot still counts as a completed step; Summary lists its path.
                skipped_.push_back(step.target);
                Log::Info("script line " + std::to_string(step.line) + ": screenshot " + step.target +
                          " skipped (headless runs draw nothing)");
            }
            return true;
        case K::Aim:
        case K::WalkTo:
        case K::DriveTo: steering_.emplace(step, kFirstPointer); return true;
        case K::Wait:
        case K::Frames:
        case K::Until:
        case K::Expect: return true;
    }
    return true;
}

// False means either not yet or failed. RunSteps leaves its loop in both cases, and finished_
// tells them apart.
bool ScriptRunner::Ended(const ScriptStep& step) {
    switch (step.kind) {
        case K::Hold:
        case K::Stick:
        case K::Look:
            // Without a finger of its own a gesture holds the script until it is done.
            return step.finger.has_value() || !gestures_.count(PointerOf(step));
        // Keys have no finger to name, so a key step holds the script until the key is up.
        case K::Key: return !gestures_.count(KeyId(step.key));
        case K::Wait: {
            const double game = Time::time() - stepGameStart_;
            if (game >= step.seconds - kSlack) return true;
            const double real = Time::unscaledTime() - stepRealStart_;
            // The limit grows with the wait: 2 s gives up after max(60, 20) = 60 s of real time,
            // 10 s after max(60, 100) = 100 s.
            if (real >= std::max(kStalledWait, 10.0 * step.seconds))
                Fail(step, "game time went on only " + Seconds(game) + " in " + Seconds(real) + " of real time (time scale " +
                               NumberText::Format(Time::timeScale()) + ")");
            return false;
        }
        // Counts from the frame the step started in, so 0 frames ends at once and 1 ends when the
        // frame count has gone up by one.
        case K::Frames: return Time::frameCount() - stepFrameStart_ >= step.frames;
        case K::Until: {
            // The condition is tested before the deadline, so one that comes true on the very last
            // frame still passes. Only `holds` is read here; the timeout evaluates again for its
            // text.
            if (conditions_.Evaluate(step.condition, false).holds) return true;
            const double real = Time::unscaledTime() - stepRealStart_;
            if (real >= step.seconds - kSlack)
                Fail(step, conditions_.Evaluate(step.condition).seen + ", still after " + Seconds(real) +
                               (step.hasSeconds ? "" : " (the default timeout)"));
            return false;
        }
        case K::Expect: {
            // Judged once, on the frame the script reaches it; an `expect` never waits.
            ConditionResult r = conditions_.Evaluate(step.condition);
            if (!r.holds) Fail(step, r.seen);
            return r.holds;
        }
        case K::Screenshot:
            // The window writes it after the frame it asked for.
            return !host_.screenshot || Time::frameCount() > stepFrameStart_;
        case K::Aim:
        case K::WalkTo:
        case K::DriveTo: return Steered(step);
        default: return true;
    }
}

// Arrival is looked at first, then a failure of the steering, then the timeout, so arriving on the
// deadline frame passes.
bool ScriptRunner::Steered(const ScriptStep& step) {
    std::string failure;
    if (steering_->Advance(failure)) {
        steering_.reset();
        return true;
    }
    if (!failure.empty()) {
        // Fail clears steering_ through End, so nothing below may touch it after this and the
        // return is needed. The timeout message reads Seen() while building the argument, before
        // Fail runs.
        Fail(step, failure);
        return false;
    }
    const double real = Time::unscaledTime() - stepRealStart_;
    if (real >= step.seconds - kSlack)
        Fail(step, steering_->Seen() + ", still after " + Seconds(real) + (step.hasSeconds ? "" : " (the default timeout)"));
    return false;
}

// A null result means the step has already failed, so callers only have to return false.
GameObject* ScriptRunner::ResolveControl(const ScriptStep& step, const std::string& name) {
    ControlLookup found = ScriptControls::Resolve(name);
    if (!found.object) Fail(step, found.problem);
    return found.object;
}

// `what` is put before the control's path in the message, such as "the joystick ", and is empty
// when the step named the control itself.
std::optional<Vector2> ScriptRunner::Reach(const ScriptStep& step, GameObject* control, const std::string& what) {
    Vector2 centre{0.0f};
    const std::string why = ScriptControls::WhyUnreachable(control, centre);
    if (why.empty()) return centre;
    Fail(step, what + "'" + ScriptControls::PathOf(control) + "' is " + why);
    return std::nullopt;
}

bool ScriptRunner::StartPointer(const ScriptStep& step, int pointer) {
    if (step.kind == K::Stick) return StartStick(step, pointer);
    if (step.kind == K::Look) return StartLook(step, pointer);
    GameObject* control = ResolveControl(step, step.target);
    if (!control) return false;
    auto centre = Reach(step, control, "");
    if (!centre) return false;
    // A `press` ends here with the finger down and no gesture recorded. It does not keep the
    // script from ending; a later `release` or End lifts it.
    Press(pointer, *centre);
    if (step.kind == K::Tap) Lift(pointer, *centre);
    if (step.kind == K::Hold) {
        Gesture g;
        g.kind = Gesture::Kind::Hold;
        g.start = Time::unscaledTime();
        g.seconds = step.seconds;
        g.at = *centre;
        gestures_[pointer] = g;
    }
    return true;
}

bool ScriptRunner::StartStick(const ScriptStep& step, int pointer) {
    VirtualJoystick* stick = OnScreenJoystick();
    if (!stick) {
        Fail(step, "no joystick on screen");
        return false;
    }
    RectTransform* container = stick->containerRect.Get();
    auto centre = Reach(step, container->gameObject(), "the joystick ");
    if (!centre) return false;
    // A full push is 40% of the container's size from its centre, as for a thumb.
    const float reach = container->rect().size().y * container->lossyScale().y / VirtualJoystick::kPushScale;
    Gesture g;
    g.kind = Gesture::Kind::Stick;
    g.start = Time::unscaledTime();
    g.seconds = step.seconds;
    g.at = *centre;
    // With the 40% above, a container 200 high at scale 1 gives a reach of 80, so a vector of
    // (0.5, 0) drags 40 to the side.
    g.offset = step.vector * reach;
    Press(pointer, g.at);
    // Pressing and dragging in one go means the stick is already pushed in the coming frame;
    // Advance repeats the drag until time is up.
    DragTo(pointer, g.at + g.offset);
    gestures_[pointer] = g;
    return true;
}

bool ScriptRunner::StartLook(const ScriptStep& step, int pointer) {
    TouchZone* zone = OnScreenLookZone();
    if (!zone) {
        Fail(step, "no look zone on screen");
        return false;
    }
    auto centre = Reach(step, zone->gameObject(), "the look zone ");
    if (!centre) return false;
    Gesture g;
    g.kind = Gesture::Kind::Look;
    g.start = Time::unscaledTime();
    g.seconds = step.seconds;
    g.at = *centre;
    // Taken as it stands, not scaled by the zone's size as the stick's vector is by its container.
    g.offset = step.vector;
    Press(pointer, g.at);
    // A look without a duration is one frame's drag.
    if (!step.hasSeconds || step.seconds <= 0.0f) {
        DragTo(pointer, g.at + g.offset);
        // Marks the whole drag as done, so the next Advance lifts the finger whatever the time.
        g.dragged = true;
    }
    gestures_[pointer] = g;
    return true;
}

// Without a target the finger lifts where it last was; with one, the finger pressing that control
// is looked for first. If no finger is named, the first form means finger 0.
bool ScriptRunner::Release(const ScriptStep& step, int pointer) {
    UISystem& ui = UISystem::Get();
    if (step.target.empty()) {
        if (!ui.IsPointerDown(pointer)) {
            Fail(step, "finger " + std::to_string(pointer - kFirstPointer) + " is not down");
            return false;
        }
        Lift(pointer, ui.LastPosition(pointer));
        return true;
    }
    GameObject* control = ResolveControl(step, step.target);
    if (!control) return false;
    // The finger that holds the control: the one named, or any of the script's.
    std::optional<int> holder;
    for (int f = 0; f < ScriptParser::kFingers && !holder; ++f) {
        // A named finger is the only candidate, and the loop stops after testing it; otherwise all
        // the script's fingers are tried, lowest first.
        const int id = step.finger ? pointer : kFirstPointer + f;
        GameObject* pressed = ui.PressedObject(id);
        // The press may have landed on a child of the named control, so the hierarchy is compared,
        // not the objects.
        if (ui.IsPointerDown(id) && pressed && pressed->transform()->IsChildOf(control->transform())) holder = id;
        if (step.finger) break;
    }
    if (!holder) {
        Fail(step, "no finger holds '" + ScriptControls::PathOf(control) + "'");
        return false;
    }
    // Let go over the control when it is still there, so its press completes as a click.
    Vector2 centre{0.0f};
    const bool over = ScriptControls::WhyUnreachable(control, centre).empty();
    Lift(*holder, over ? centre : ui.LastPosition(*holder));
    return true;
}

// Finds out what the key would push and checks that it can be reached before the key goes down, so
// a covered button fails the step and leaves no key held.
bool ScriptRunner::StartKey(const ScriptStep& step) {
    const bool walks = (step.key == DesktopKey::W || step.key == DesktopKey::A || step.key == DesktopKey::S ||
                        step.key == DesktopKey::D) && DesktopControls::WasdWalks();
    if (walks) {
        auto* container = OnScreenJoystick()->containerRect.Get();
        if (!Reach(step, container->gameObject(), "the key pushes the joystick; ")) return false;
    } else {
        const std::string& path = DesktopControls::BindingOf(step.key);
        if (path.empty()) {
            Fail(step, "the key presses no on-screen button");
            return false;
        }
        // Resolved here and not through ResolveControl, so the message can say which path the key
        // is bound to.
        ControlLookup found = ScriptControls::Resolve(path);
        if (!found.object) {
            Fail(step, "the key presses '" + path + "', but " + found.problem);
            return false;
        }
        if (!Reach(step, found.object, "the key presses ")) return false;
    }
    DesktopControls::KeyDown(step.key);
    Gesture g;
    g.kind = Gesture::Kind::Key;
    g.start = Time::unscaledTime();
    g.seconds = step.seconds;
    g.key = step.key;
    gestures_[KeyId(step.key)] = g;
    return true;
}

// Durations run on real time, so gestures end on time even when game time is slowed or stopped.
bool ScriptRunner::Advance(int id, Gesture& g) {
    const double elapsed = Time::unscaledTime() - g.start;
    const bool due = elapsed >= g.seconds - kSlack;
    switch (g.kind) {
        case Gesture::Kind::Hold:
            if (!due) return false;
            Lift(id, g.at);
            return true;
        case Gesture::Kind::Stick:
            if (due) {
                Lift(id, UISystem::Get().LastPosition(id));
                return true;
            }
            // The push is renewed each frame until the time is up.
            DragTo(id, g.at + g.offset);
            return false;
        case Gesture::Kind::Look: {
            // The last part of the drag gets a frame of its own before the finger lifts, or
            // the release would zero the look before the game read it.
            if (g.dragged) {
                Lift(id, UISystem::Get().LastPosition(id));
                return true;
            }
            // Drags in proportion to the time gone: 0.25 s into a 1 s look of (200, 0) the finger
            // is at +50. The lower bound keeps a zero duration from dividing by zero, and the cap
            // stops a late frame from overshooting.
            const float part = static_cast<float>(std::min(1.0, elapsed / std::max(g.seconds, 1e-6f)));
            DragTo(id, g.at + g.offset * part);
            g.dragged = part >= 1.0f;
            return false;
        }
        case Gesture::Kind::Key:
            if (!due) return false;
            DesktopControls::KeyUp(g.key);
            return true;
    }
    return true;
}

bool ScriptRunner::Dump(const ScriptStep& step) {
    const std::string text = StateReader::Dump().dump(2) + "\n";
    if (step.target.empty()) {
        std::cout << text << std::flush;
        return true;
    }
    if (File::WriteAllText(step.target, text)) return true;
    Fail(step, "cannot write " + step.target + ": " + File::lastError());
    return false;
}

bool ScriptRunner::Warp(const ScriptStep& step) {
    // Looked up again at run time, since the scene may have changed since Check and steps from a
    // source come in after it.
    std::optional<Place> place = Places::Find(step.target);
    if (!place) {
        Fail(step, "no place '" + step.target + "' in the scene now");
        return false;
    }
    std::string why;
    Transform* subject = ScriptSubject::Current(why);
    if (!subject) {
        Fail(step, why);
        return false;
    }
    ScriptSubject::MoveTo(subject, *place);
    warped_ = true;
    Log::Info("script line " + std::to_string(step.line) + ": warped " + ScriptSubject::Describe(subject) + " to " + step.target);
    return true;
}

// The run ends here, so callers must return without going on with the step. As End sets finished_,
// no later step runs to replace this failure.
void ScriptRunner::Fail(const ScriptStep& step, std::string seen) {
    ScriptFailure f;
    f.line = step.line;
    f.step = step.text;
    f.seen = std::move(seen);
    const auto& lines = log_.Lines();
    // With 12 lines this starts at index 7 and quotes 7 to 11; with 3 it starts at 0. The
    // comparison keeps the unsigned subtraction from wrapping.
    for (std::size_t i = lines.size() > kLogLinesShown ? lines.size() - kLogLinesShown : 0; i < lines.size(); ++i)
        f.lastLog.push_back(lines[i].message);
    failure_ = std::move(f);
    End();
}

void ScriptRunner::End() {
    // Every finger and key the script holds comes up, so nothing stays pressed after it
    // (unless the engine is already gone).
    if (auto* ui = Engine::FindSystem<UISystem>()) {
        // The gesture map is the only record here of which keys are down, so they come up before
        // it is cleared.
        for (auto& [id, g] : gestures_)
            if (g.kind == Gesture::Kind::Key) DesktopControls::KeyUp(g.key);
        // All script fingers are tried, not just those with gestures, because a `press` leaves a
        // finger down without one.
        for (int f = 0; f < ScriptParser::kFingers; ++f) {
            const int id = kFirstPointer + f;
            if (ui->IsPointerDown(id)) ui->QueueRelease(id, ui->LastPosition(id));
        }
        // Delivers the queued releases now, as no further frame may come to do it.
        ui->ProcessQueued();
    }
    gestures_.clear();
    steering_.reset();
    finished_ = true;
}

nlohmann::json ScriptRunner::Summary() const {
    nlohmann::json s;
    s["result"] = !finished_ ? "unfinished" : failure_ ? "failed" : "passed";
    // With a source this is the number of steps taken so far: after a batch of 3 and a current one
    // of 2 it is 5.
    s["steps"] = stepsBefore_ + static_cast<int>(script_.steps.size());
    s["stepsDone"] = stepsDone_;
    s["frames"] = Time::frameCount() - firstFrame_;
    s["gameSeconds"] = StateReader::Number(Time::time() - firstGame_);
    s["realSeconds"] = StateReader::Number(Time::unscaledTime() - firstReal_);
    s["warped"] = warped_;
    s["screenshotsSkipped"] = skipped_;
    s["notes"] = script_.notes;
    // Stays an empty array when nothing failed; it holds one entry at most, since the first
    // failure ends the run.
    s["failures"] = nlohmann::json::array();
    if (failure_) {
        s["failures"].push_back(
            {{"line", failure_->line}, {"step", failure_->step}, {"seen", failure_->seen}, {"log", failure_->lastLog}});
    }
    return s;
}

}  // namespace engine
