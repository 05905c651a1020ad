/*
 * Finds interface elements by name or path and plays pointer gestures on them through the
 * UISystem's queue. A named gesture resolves the element to its screen centre, records what lies
 * there, queues the event and processes it at once, then reports whether the recorded hit belonged
 * to the element. Drags and releases by pointer id continue from the position the UISystem last
 * holds for that pointer.
 */
#include "engine/ui/PointerDriver.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Searches scene by scene and root by root, returning at the first root that yields a match. With
// activeOnly, an object with the right name that is hidden by an ancestor is passed over.
GameObject* FindByName(std::string_view name, bool activeOnly) {
    GameObject* found = nullptr;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->Visit([&](GameObject* go) {
                if (go->name() == name && (!activeOnly || go->activeInHierarchy())) found = go;
                return found == nullptr;
            }, !activeOnly);
            if (found) return found;
        }
    }
    return found;
}

// Splits at the first slash only: "Menu/List/Play" looks for an object named "Menu" and then asks
// its transform for "List/Play". A path without a slash is a plain name search.
GameObject* FindPath(std::string_view path, bool activeOnly) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (slash == std::string_view::npos) return FindByName(head, activeOnly);
    // The head may name several objects; take the first whose subtree holds the rest.
    GameObject* found = nullptr;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->Visit([&](GameObject* go) {
                if (go->name() != head) return true;
                Transform* t = go->transform()->Find(path.substr(slash + 1));
                // The active check is on the element at the end of the path, and a failed one lets
                // the search go on to other objects named like the head.
                if (t && (!activeOnly || t->gameObject()->activeInHierarchy())) found = t->gameObject();
                return found == nullptr;
            }, !activeOnly);
            if (found) return found;
        }
    }
    return nullptr;
}

// Processing the queue straight away means a gesture has taken effect by the time its call
// returns.
void Route() { UISystem::Get().ProcessQueued(); }

/// The element's centre when a finger can reach it; otherwise an error line saying why.
std::optional<Vector2> Target(std::string_view nameOrPath, GameObject*& element) {
    element = PointerDriver::Find(nameOrPath);
    std::string what = "'" + std::string(nameOrPath) + "'";
    if (!element) {
        Log::Error("PointerDriver: no element " + what);
        return std::nullopt;
    }
    if (!element->activeInHierarchy()) {
        Log::Error("PointerDriver: element " + what + " is hidden");
        return std::nullopt;
    }
    // An element needs a RectTransform and a canvas above it, or it has no screen rectangle to aim
    // at.
    auto* rect = dynamic_cast<RectTransform*>(element->transform());
    if (!rect || !rect->canvas()) {
        Log::Error("PointerDriver: " + what + " is not on a canvas");
        return std::nullopt;
    }
    UISystem::Get().Raycast({0.0f, 0.0f});  // lays every canvas out for the current screen
    return rect->ScreenRect().center();
}

bool Reached(GameObject* element, const UIHit& hit, std::string_view nameOrPath) {
    if (hit && hit.object->transform()->IsChildOf(element->transform())) return true;
    Log::Error("PointerDriver: a press on '" + std::string(nameOrPath) + "' hit " +
               (hit ? "'" + hit.object->name() + "' instead" : std::string("nothing that takes input")));
    return false;
}

}  // namespace

// Two full passes, so an active element in a later scene wins over a hidden one of the same name
// in an earlier scene. The hidden one is still returned when nothing active matches, which lets
// callers report it as hidden rather than missing.
GameObject* PointerDriver::Find(std::string_view nameOrPath) {
    if (GameObject* active = FindPath(nameOrPath, true)) return active;
    return FindPath(nameOrPath, false);
}

std::optional<Vector2> PointerDriver::CentreOf(std::string_view nameOrPath) {
    GameObject* element = nullptr;
    return Target(nameOrPath, element);
}

UIHit PointerDriver::HitAt(const Vector2& screen) { return UISystem::Get().Raycast(screen); }

void PointerDriver::PressAt(const Vector2& screen, int pointerId) {
    UISystem::Get().QueuePress(pointerId, screen);
    Route();
}

bool PointerDriver::Press(std::string_view nameOrPath, int pointerId) {
    GameObject* element = nullptr;
    auto centre = Target(nameOrPath, element);
    if (!centre) return false;
    // The hit is taken before the press is routed, since handlers may hide or move elements and a
    // later test could find something else.
    UIHit hit = HitAt(*centre);
    // The press is sent whatever was hit; a false result means that it landed elsewhere, not that
    // nothing was pressed.
    PressAt(*centre, pointerId);
    return Reached(element, hit, nameOrPath);
}

bool PointerDriver::Tap(std::string_view nameOrPath, int pointerId) {
    GameObject* element = nullptr;
    auto centre = Target(nameOrPath, element);
    if (!centre) return false;
    // Recorded before the press for the same reason as in Press; the click may well close the
    // panel it was on.
    UIHit hit = HitAt(*centre);
    PressAt(*centre, pointerId);
    ReleaseAt(*centre, pointerId);
    return Reached(element, hit, nameOrPath);
}

void PointerDriver::DragTo(const Vector2& screen, int pointerId) {
    UISystem::Get().QueueDrag(pointerId, screen);
    Route();
}

void PointerDriver::DragBy(const Vector2& delta, int pointerId, int steps) {
    // Fewer than one step would divide by zero or send no drag at all.
    if (steps < 1) steps = 1;
    Vector2 from = UISystem::Get().LastPosition(pointerId);
    // Each target is measured from the starting point, so rounding does not build up and the last
    // step gets the full delta. A delta of 100 in 4 steps goes to 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i) DragTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
}

void PointerDriver::Release(int pointerId) { ReleaseAt(UISystem::Get().LastPosition(pointerId), pointerId); }

void PointerDriver::ReleaseAt(const Vector2& screen, int pointerId) {
    UISystem::Get().QueueRelease(pointerId, screen);
    Route();
}

bool PointerDriver::Scroll(std::string_view nameOrPath, const Vector2& notches) {
    GameObject* element = nullptr;
    auto centre = Target(nameOrPath, element);
    if (!centre) return false;
    // Tested before the wheel is routed, because scrolling can move the content under the pointer.
    UIHit hit = HitAt(*centre);
    UISystem::Get().QueueScroll(*centre, notches);
    Route();
    return Reached(element, hit, nameOrPath);
}

bool PointerDriver::Drag(std::string_view nameOrPath, const Vector2& delta, int pointerId, int steps) {
    if (!Press(nameOrPath, pointerId)) {
        // A press that missed the element may still have gone down on whatever covers it, so the
        // pointer is lifted before giving up.
        Release(pointerId);
        return false;
    }
    DragBy(delta, pointerId, steps);
    Release(pointerId);
    return true;
}

}  // namespace engine
