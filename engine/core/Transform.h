#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Placement of a game object relative to its parent, and the parent/children tree.
/// Children are kept in sibling order; the transform owns its child objects.
class Transform : public Component {
public:
    Transform() = default;
    /// Copies the local placement only; the copy has no parent and no children.
    Transform(const Transform& other);
    ~Transform() override;

    Transform* parent() const { return parent_; }
    /// Re-parents, keeping the world placement when `worldPositionStays` (else the local one).
    /// A parent inside this object's own subtree is refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null (and an error line) outside 0..childCount-1.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    /// A descendant by name or by a "a/b/c" path of names; null when there is none.
    Transform* Find(std::string_view path) const;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& r);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return Math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& r);
    Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
    /// World scale, ignoring skew.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);

    Vector3 forward() const { return rotation() * Math::Forward; }
    Vector3 right() const { return rotation() * Math::Right; }
    Vector3 up() const { return rotation() * Math::Up; }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

    /// Moves by `delta` in world space.
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    /// Turns by Euler degrees about the object's own axes.
    void Rotate(const Vector3& degrees) { SetLocalRotation(localRotation_ * Math::Euler(degrees)); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Math::Up);

    /// Rises every time this transform's local placement is written; lets systems notice moves.
    unsigned version() const { return version_; }
    /// The move generation in which this transform, or one of its ancestors, last moved or
    /// changed parent.
    std::uint64_t chainMoved() const { return chainMoved_; }
    /// Ends the current move generation and returns its number. A transform has moved (itself
    /// or through an ancestor) since a call that returned `g` exactly when chainMoved() > g, so
    /// a system can skip the world placement of whatever did not, without walking up the tree.
    static std::uint64_t NextMoveGeneration() { return moveGeneration_++; }

    /// A copy of this transform's own kind (RectTransform copies itself).
    virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

    /// Whether a change here can move or gate interface elements: an interface transform (of a
    /// screen canvas, once laid out), or a plain one directly under one. Only such changes count
    /// in HierarchyRevision.
    bool InInterface() const { return interface_ || (parent_ && parent_->interface_); }

protected:
    /// Called after the parent changed (the interface's layout hooks in here).
    virtual void OnParentChanged() {}
    /// Set by interface transforms (RectTransform).
    bool interface_ = false;

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class Instantiator;
    friend class LookupIndex;

    /// Moves `child` (owned elsewhere) under this transform at `index` (-1: last).
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    /// Takes `child` out of this transform's children and hands over its ownership.
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    /// The local placement or the place in the tree changed.
    void Touched();
    /// Stamps this subtree with the current move generation. A transform already stamped with
    /// it has its whole subtree stamped too, so repeated moves in one generation stop at once.
    void MarkChainMoved();

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    unsigned version_ = 0;
    /// A new transform counts as moved in the generation it was made in.
    std::uint64_t chainMoved_ = moveGeneration_;
    static inline std::uint64_t moveGeneration_ = 1;
};

}  // namespace engine
