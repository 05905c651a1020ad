/*
 * Turns the names and paths in scripts into live objects, explains why a control cannot be seen or
 * pressed, and feeds pointer events to the UISystem. Resolve keeps the results of Search until the
 * hierarchy's structure revision changes; Search gathers matches with FindAll and chooses among
 * them. WhyUnreachable starts with WhyHidden and goes on only when that finds nothing. Both give
 * an empty string when the control passes, and otherwise the first reason met.
 */
#include "engine/script/ScriptControls.h"

#include <charconv>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/LookupIndex.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {
namespace {

/// Whether `go` and its ancestors carry the path's parts, last part on `go`.
bool Fits(const GameObject* go, std::string_view path) {
    // Matches from the last part upwards against direct parents, and whatever lies above the first
    // part is free. `Shop/Buy` fits `HUD/Shop/Buy` but not `Shop/Row/Buy`.
    const Transform* t = go->transform();
    while (!path.empty()) {
        if (!t) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject()->name() != part) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        t = t->parent();
    }
    return true;
}

void Collect(const std::vector<Scene*>& scenes, std::string_view path, std::vector<GameObject*>& found, bool firstOnly) {
    // The objects named as the path ends, from the index, unless there are too many of them.
    const std::size_t slash = path.rfind('/');
    std::vector<GameObject*> named;
    // The index knows only the last part of the path, so each hit still has to pass Fits. When it
    // answers, its list is complete and the scenes are not walked, even if nothing fits.
    if (LookupIndex::Named(slash == std::string_view::npos ? path : path.substr(slash + 1), scenes, named)) {
        for (GameObject* go : named)
            if (Fits(go, path)) {
                found.push_back(go);
                if (firstOnly) return;
            }
        return;
    }
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->Visit([&](GameObject* go) {
                if (Fits(go, path)) found.push_back(go);
                return !(firstOnly && !found.empty());
            });
            if (firstOnly && !found.empty()) return;
        }
    }
}

/// A name's `#N` ending split off: the name before it and N (0 when it has none).
int Ordinal(std::string_view& nameOrPath) {
    // `Slot#2` becomes `Slot` and 2. `Slot#0`, `Slot#2x`, `#3` and numbers too large for an int
    // return 0 and leave the argument uncut, so they are searched as plain names.
    const std::size_t hash = nameOrPath.rfind('#');
    if (hash == std::string_view::npos || hash == 0) return 0;
    const std::string_view digits = nameOrPath.substr(hash + 1);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 1) return 0;
    nameOrPath = nameOrPath.substr(0, hash);
    return n;
}

/// A control on screen, or an object of the world that is live.
bool Shown(const GameObject* go) {
    // WhyHidden calls anything without a canvas hidden, so world objects, which have no
    // RectTransform, are judged by their active state alone.
    return dynamic_cast<const RectTransform*>(go->transform()) ? ScriptControls::WhyHidden(go).empty() : go->activeInHierarchy();
}

std::string Quote(const GameObject* go) { return "'" + ScriptControls::PathOf(go) + "'"; }

std::string Point(const Vector2& p) {
    return "(" + NumberText::Format(p.x) + ", " + NumberText::Format(p.y) + ")";
}

/// The nearest panel group above the control (or on it) that keeps fingers off it.
std::string GroupThatDisables(const GameObject* control) {
    // Each group is tested before its ignoreParentGroups() is noted, so a group that ignores its
    // parents can still disable the control itself. The walk stops only after all groups on that
    // object are done.
    for (const Transform* t = control->transform(); t; t = t->parent()) {
        bool ignoresParents = false;
        for (PanelGroup* g : t->gameObject()->GetComponents<PanelGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return "disabled: panel group " + Quote(g->gameObject()) + " is not interactable";
            if (!g->blocksRaycasts())
                return "disabled: panel group " + Quote(g->gameObject()) + " lets pointers through (blocks no raycasts)";
            ignoresParents = ignoresParents || g->ignoreParentGroups();
        }
        if (ignoresParents) break;
    }
    return {};
}

}  // namespace

// Takes the text as written: a `#N` ending is not split off here, so callers must do that first.
std::vector<GameObject*> ScriptControls::FindAll(std::string_view nameOrPath) {
    std::vector<GameObject*> found;
    Collect(SceneManager::LoadedScenes(), nameOrPath, found, false);
    return found;
}

bool ScriptControls::Known(std::string_view nameOrPath) {
    // Called only to cut off the `#N` ending, so `Slot#3` is known as soon as one `Slot` exists.
    Ordinal(nameOrPath);
    std::vector<GameObject*> found;
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    // Objects in the template scene count as known, though Resolve searches only the loaded scenes
    // and can still report them missing.
    scenes.push_back(SceneManager::TemplateScene());
    Collect(scenes, nameOrPath, found, true);
    return !found.empty();
}

ControlLookup ScriptControls::Resolve(std::string_view nameOrPath) {
    struct Cached {
        std::uint64_t structure = 0;
        ControlLookup found;
    };
    static std::map<std::string, Cached, std::less<>> cache;
    auto it = cache.find(nameOrPath);
    // Failed lookups are cached as well. The stored pointer is only as good as this revision: a
    // change that destroys or moves objects must alter Structure(), or an outdated result would be
    // returned.
    if (it != cache.end() && it->second.structure == HierarchyRevision::Structure()) return it->second.found;
    if (it == cache.end()) it = cache.emplace(std::string(nameOrPath), Cached{}).first;
    it->second = {HierarchyRevision::Structure(), Search(nameOrPath)};
    return it->second.found;
}

ControlLookup ScriptControls::Search(std::string_view nameOrPath) {
    // Ordinal shortens `nameOrPath`, so the full text is kept for the message.
    const std::string written(nameOrPath);
    if (const int n = Ordinal(nameOrPath); n > 0) {
        int shown = 0;
        // Only shown matches are counted: with three slots of which the second is hidden, `Slot#2`
        // is the third.
        for (GameObject* go : FindAll(nameOrPath))
            if (Shown(go) && ++shown == n) return {go, {}};
        // Marked as missing, so a `hidden` test on `Slot#3` holds while only two are shown.
        return {nullptr, "no control '" + written + "': " + std::to_string(shown) + " '" + std::string(nameOrPath) + "' shown", true};
    }
    const std::vector<GameObject*> all = FindAll(nameOrPath);
    if (all.empty()) return {nullptr, "no control '" + std::string(nameOrPath) + "' in the scene", true};
    // A single match is returned even when inactive, so that WhyHidden can say what hides it.
    if (all.size() == 1) return {all[0], {}};
    std::vector<GameObject*> active;
    for (GameObject* go : all)
        if (go->activeInHierarchy()) active.push_back(go);
    if (active.size() == 1) return {active[0], {}};
    // Several active matches are listed without the inactive ones; if none is active, all are
    // listed. `missing` is not set here, because the objects do exist.
    const std::vector<GameObject*>& candidates = active.empty() ? all : active;
    std::string list;
    for (GameObject* go : candidates) list += (list.empty() ? "" : ", ") + PathOf(go);
    return {nullptr, "'" + std::string(nameOrPath) + "' is ambiguous; it could be " + list + " (write a path)"};
}

// Runs from the root down to the object, in the form FindAll accepts. A null object gives an empty
// path.
std::string ScriptControls::PathOf(const GameObject* object) {
    std::string path;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string ScriptControls::WhyHidden(const GameObject* control) {
    // Name the outermost inactive object: activating it is what would show the control.
    const GameObject* inactive = nullptr;
    // Each inactive ancestor overwrites the one before, so the last one kept is the outermost. It
    // equals `control` only when nothing above is inactive.
    for (const Transform* t = control->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) inactive = t->gameObject();
    if (inactive == control) return "hidden: it is inactive";
    if (inactive) return "hidden: " + Quote(inactive) + " above it is inactive";
    // Everything up to the root is switched on by now, so the cause lies outside the object's own
    // chain.
    if (!control->activeInHierarchy()) return "hidden: it is not in a live scene";
    auto* rect = dynamic_cast<RectTransform*>(control->transform());
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return "hidden: it is not on a canvas";
    if (!canvas->isActiveAndEnabled()) return "hidden: its canvas " + Quote(canvas->gameObject()) + " is off";
    if (PanelGroup::StateOf(control).alpha <= 0.0f) {
        // Names the nearest enabled group whose own alpha is 0. If no single group is at 0, the
        // general reason below is given.
        for (const Transform* t = control->transform(); t; t = t->parent())
            for (PanelGroup* g : t->gameObject()->GetComponents<PanelGroup>())
                if (g->enabled() && g->alpha() <= 0.0f) return "hidden: panel group " + Quote(g->gameObject()) + " has alpha 0";
        return "hidden: its panel groups fade it out";
    }
    return {};
}

std::string ScriptControls::WhyUnreachable(GameObject* control, Vector2& centre) {
    if (std::string hidden = WhyHidden(control); !hidden.empty()) return hidden;
    // The plain cast relies on WhyHidden having passed, since it rejects any control without a
    // RectTransform on a canvas. Keep that check first.
    auto* rect = static_cast<RectTransform*>(control->transform());
    if (rect->canvas()->renderMode() != Canvas::RenderMode::Screen)
        return "out of reach: it is on a world canvas, which fingers do not press";
    UISystem& ui = UISystem::Get();
    // The hit is thrown away; ScreenRect and RaycastLastLayout below need the fresh layout.
    // `centre` is set only after this, so the earlier returns leave the caller's value alone.
    ui.Raycast({-1.0f, -1.0f});  // lays the canvases out for the current screen
    centre = rect->ScreenRect().center();
    const Vector2 screen = ui.screenSize();
    // The right and bottom limits are exclusive: on a screen 1280 wide, x = 1279 is inside and x =
    // 1280 is off.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= screen.x || centre.y >= screen.y)
        return "off screen: its centre " + Point(centre) + " is outside the " + NumberText::Format(screen.x) + "x" +
               NumberText::Format(screen.y) + " screen";
    // Asked before the raycast so that the message names the group or button at fault, not
    // whatever the ray meets instead.
    if (std::string group = GroupThatDisables(control); !group.empty()) return group;
    if (auto* button = control->GetComponent<Button>()) {
        if (!button->enabled()) return "disabled: its button is switched off";
        if (!button->interactable()) return "disabled: its button is not interactable";
    }
    const UIHit hit = ui.RaycastLastLayout(centre);
    if (!hit) return "out of reach: nothing at its centre " + Point(centre) + " takes input";
    // A hit on something inside the control, such as a button's label, still counts as reaching
    // it.
    if (!hit.object->transform()->IsChildOf(control->transform()))
        return "covered by " + Quote(hit.object) + " at its centre " + Point(centre);
    return {};
}

// A scene may keep a second stick that is live but faded out while another stands in for it:
// the one on screen is meant. A bot pushes the stick every few frames, so the one found stays
// meant while it is on screen rather than searching the whole scene for it each push.
VirtualJoystick* ScriptControls::OnScreenJoystick() {
    static Ref<VirtualJoystick> last;
    // Visibility is judged on the container, not on the joystick's own object, so a stick without
    // a container never qualifies.
    const auto onScreen = [](VirtualJoystick* j) {
        return j->isActiveAndEnabled() && j->containerRect && WhyHidden(j->containerRect->gameObject()).empty();
    };
    if (last && onScreen(last.Get())) return last.Get();
    VirtualJoystick* live = nullptr;
    for (VirtualJoystick* j : FindObjectsOfType<VirtualJoystick>()) {
        if (onScreen(j)) return (last = j).Get();
        // The first live stick is a fallback for when none is on screen. It is not stored in
        // `last`, so the next call searches again and can find one that has appeared.
        if (!live && j->isActiveAndEnabled() && j->containerRect) live = j;
    }
    return live;
}

TouchZone* ScriptControls::OnScreenLookZone() {
    static Ref<TouchZone> last;
    // Being active and enabled is enough here; unlike the joystick, the zone is not put through
    // WhyHidden.
    if (last && last->isActiveAndEnabled()) return last.Get();
    for (TouchZone* z : FindObjectsOfType<TouchZone>())
        if (z->isActiveAndEnabled()) return (last = z).Get();
    return nullptr;
}

// Queues the event and processes it at once, so the press has gone through the interface before
// the next script step looks at it. DragTo and Lift do the same, and one gesture keeps the same
// pointer number through all three.
void ScriptControls::Press(int pointer, const Vector2& at) {
    UISystem::Get().QueuePress(pointer, at);
    UISystem::Get().ProcessQueued();
}

void ScriptControls::DragTo(int pointer, const Vector2& at) {
    UISystem::Get().QueueDrag(pointer, at);
    UISystem::Get().ProcessQueued();
}

void ScriptControls::Lift(int pointer, const Vector2& at) {
    UISystem::Get().QueueRelease(pointer, at);
    UISystem::Get().ProcessQueued();
}

}  // namespace engine
