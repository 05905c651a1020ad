#pragma once

// The one place where game coordinates meet Bullet's. The game's axes are left-handed (+X
// right, +Y up, +Z forward); Bullet's are right-handed, so Z is mirrored on the way in and
// out. A mirror turns a rotation about an axis into the opposite rotation about the mirrored
// axis, which is why quaternions and angular velocities flip their X and Y parts.

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine::bt {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, -v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), -v.z()}; }

inline btQuaternion ToBt(const Quaternion& q) { return {-q.x, -q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), -q.x(), -q.y(), q.z()); }

/// Angular velocities and torques are axial vectors: they mirror with the opposite sign.
inline btVector3 AxialToBt(const Vector3& v) { return {-v.x, -v.y, v.z}; }
inline Vector3 AxialFromBt(const btVector3& v) { return {-v.x(), -v.y(), v.z()}; }

inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

/// Sizes (half extents, scales) have no direction.
inline btVector3 SizeToBt(const Vector3& v) { return {v.x, v.y, v.z}; }

}  // namespace engine::bt
