/*
 * Stores local position, rotation and scale, and works out world values on each call by walking up
 * the parents; no world value is cached. An object is owned by its parent's children_ or, without
 * a parent, by its scene's roots_, while parent_ is a plain back pointer. The local setters end in
 * Touched, which raises the version, marks the subtree as moved and reports interface changes.
 * SetParent and SetSiblingIndex also report the new tree shape.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/HierarchyRevision.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

// Takes only the placement; parent and children are not copied, so whoever makes the copy has to
// attach it.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

std::vector<std::unique_ptr<GameObject>>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

void Transform::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    Transform* t = child->transform();
    t->parent_ = this;
    // MarkChainMoved stops at a marked transform, relying on everything below it being marked too;
    // marking a newcomer on arrival keeps that true.
    t->MarkChainMoved();
    if (index < 0 || index > childCount()) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
}

// Hands ownership to the caller: the object is deleted with the returned pointer unless it is
// placed elsewhere. Gives null when it is not a direct child.
std::unique_ptr<GameObject> Transform::ReleaseChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->transform()->parent_ = nullptr;
    owned->transform()->MarkChainMoved();
    return owned;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || IsDestroyed()) return;
    if (gameObject()->Dying()) {
        // Its handle is already on its way out: moved out of the dying tree, it would live on
        // as an object every Ref reads as gone.
        Log::Error("Cannot move '" + name() + "': it is being destroyed");
        return;
    }
    // A parent inside its own subtree would make a ring, and walks up the parents such as root()
    // would never end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make '" + parent->name() + "' the parent of '" + name() + "': it is inside its subtree");
        return;
    }
    if (parent && parent->gameObject()->Dying()) {
        Log::Error("Cannot parent '" + name() + "' under '" + parent->name() + "': it is destroyed");
        return;
    }
    if (parent && parent->gameObject()->scene() != gameObject()->scene()) {
        Log::Error("Cannot parent '" + name() + "' under an object of another scene");
        return;
    }
    // Read before the move, since world values depend on the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    // Leaving an interface tree changes it as much as entering one.
    if (InInterface()) HierarchyRevision::Bump();

    // Looked up while parent_ still names the old parent, because SiblingList chooses the list by
    // it.
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == gameObject(); });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    if (parent) parent->AdoptChild(std::move(self));
    else gameObject()->scene()->roots_.push_back(std::move(self));

    // Local values are solved so that the world ones stay: a world scale of 2 under a parent scale
    // of 4 becomes 0.5, and a zero parent scale gives 0 instead of dividing by zero. Without the
    // flag the local values are kept, so the object jumps into its new parent's space.
    if (worldPositionStays) {
        localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRot) : worldRot;
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
    }
    Touched();
    HierarchyRevision::BumpFor(gameObject());  // a new parent changes the tree's shape, not only placement
    OnParentChanged();
    Lifecycle::ApplyActiveChange(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Child index " + std::to_string(index) + " is out of range for '" + name() + "' (" +
                   std::to_string(childCount()) + " children)");
        return nullptr;
    }
    return children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
    auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted after removal: in [A, B, C, D], moving A to 2 gives [B,
// C, A, D]. Values out of range are clamped.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
    HierarchyRevision::BumpFor(gameObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at the transform itself, so it counts as its own child; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Takes one path part per level: "a/b" picks the first child named a, then its first child named
// b. It doesn't go back, so a second a is not tried when the first has no b. An empty path gives
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::Touched() {
    ++version_;
    MarkChainMoved();
    // Bodies moved by physics and other scene objects leave the interface's layout alone.
    if (InInterface()) HierarchyRevision::BumpPlacement();
}

void Transform::MarkChainMoved() {
    // Repeated moves within one generation cost a single walk of the subtree.
    if (chainMoved_ == moveGeneration_) return;
    chainMoved_ = moveGeneration_;
    for (const auto& child : children_) child->transform()->MarkChainMoved();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touched();
}
void Transform::SetLocalRotation(const Quaternion& r) {
    // rotation() multiplies these down the chain, where errors in length would build up.
    localRotation_ = glm::normalize(r);
    Touched();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touched();
}

Matrix4 Transform::localToWorldMatrix() const {
    // Scale acts first, then rotation, then translation, and the parent's matrix last: a local x
    // of 1 under an unrotated parent at x 5 with scale 2 ends at 7.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::lossyScale() const {
    // A plain product per axis, which is only approximate when a rotated child sits under an
    // unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 direction = worldPoint - position();
    // Keeps the present rotation when the point is too close; LookRotation would return the
    // identity and turn the object away.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Math::LookRotation(direction, up));
}

}  // namespace engine
