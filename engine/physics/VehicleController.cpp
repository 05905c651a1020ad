#include "engine/physics/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Wheel rays that ignore the vehicle itself and every trigger, and that treat static
/// colliders as ground (Bullet's own caster only stands on bodies). While replaying, a ray
/// asked again exactly as last time gives last time's answer instead of being cast.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btDynamicsWorld* world, const btRigidBody* chassis) : world_(world), chassis_(chassis) {}

    /// Before a vehicle step: replay the rays kept from the last one cast, or cast afresh.
    void BeginStep(bool replay) {
        replay_ = replay;
        if (!replay) kept_.clear();
    }

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        if (replay_)
            for (const Kept& k : kept_)
                if (k.from == from && k.to == to) {
                    result = k.result;
                    return k.hit;
                }
        Kept k{from, to, {}, Cast(from, to, k.result)};
        kept_.push_back(k);
        result = k.result;
        return k.hit;
    }

private:
    struct Kept {
        btVector3 from, to;
        btVehicleRaycasterResult result;
        void* hit;
    };

    void* Cast(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) const {
        struct Cb : btCollisionWorld::ClosestRayResultCallback {
            const btRigidBody* chassis;
            Cb(const btVector3& f, const btVector3& t, const btRigidBody* c) : ClosestRayResultCallback(f, t), chassis(c) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return obj != chassis && obj->hasContactResponse();
            }
        } cb(from, to, chassis_);
        world_->rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        const btRigidBody* body = btRigidBody::upcast(cb.m_collisionObject);
        // Friction needs a body on the other side; the fixed body stands in for static ground.
        if (!body || !body->hasContactResponse() || body->isStaticOrKinematicObject())
            return &btTypedConstraint::getFixedBody();
        return const_cast<btRigidBody*>(body);
    }

    btDynamicsWorld* world_;
    const btRigidBody* chassis_;
    bool replay_ = false;
    std::vector<Kept> kept_;
};

/// Bullet's raycast vehicle, except that a parked chassis asleep does not cast its wheel rays
/// again while nothing they could meet has changed: they would find what they found last
/// time, so the step replays those answers and runs the rest of Bullet's vehicle as ever. That
/// saves four ray casts a step for a truck standing in the street.
class RestingVehicle : public btRaycastVehicle {
public:
    RestingVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, WheelRaycaster* raycaster)
        : btRaycastVehicle(tuning, chassis, raycaster), raycaster_(raycaster) {}

    void updateAction(btCollisionWorld* world, btScalar step) override {
        const bool asleep = getRigidBody()->getActivationState() == ISLAND_SLEEPING;
        const bool replay = asleep && castAsleep_ && Neighbours(*world) == neighbours_;
        raycaster_->BeginStep(replay);
        btRaycastVehicle::updateAction(world, step);
        if (replay) return;
        // Cast while asleep: the chassis stays where it is, so the next steps may replay.
        castAsleep_ = asleep;
        if (asleep) neighbours_ = Neighbours(*world);
    }

private:
    /// What the wheel rays may meet: the objects in the rays' bounds, where they are, and
    /// whether every one of them rests (a moving one may roll into a ray).
    struct Neighbour {
        const btCollisionObject* object;
        const btCollisionShape* shape;
        btTransform pose;
        bool resting;
        bool operator==(const Neighbour& o) const {
            return object == o.object && shape == o.shape && pose == o.pose && resting && o.resting;
        }
    };

    std::vector<Neighbour> Neighbours(btCollisionWorld& world) const {
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (int i = 0; i < getNumWheels(); ++i) {
            const btWheelInfo& w = getWheelInfo(i);
            const btVector3& from = w.m_raycastInfo.m_hardPointWS;
            const btVector3 to = from + w.m_raycastInfo.m_wheelDirectionWS * (w.getSuspensionRestLength() + w.m_wheelsRadius);
            lo.setMin(from);
            lo.setMin(to);
            hi.setMax(from);
            hi.setMax(to);
        }
        const btVector3 pad(0.05f, 0.05f, 0.05f);
        struct Collect : btBroadphaseAabbCallback {
            const btCollisionObject* chassis;
            std::vector<Neighbour> found;
            bool process(const btBroadphaseProxy* proxy) override {
                auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (o != chassis && o->hasContactResponse())
                    found.push_back({o, o->getCollisionShape(), o->getWorldTransform(), o->getActivationState() == ISLAND_SLEEPING});
                return true;
            }
        } collect;
        collect.chassis = getRigidBody();
        world.getBroadphase()->aabbTest(lo - pad, hi + pad, collect);
        std::sort(collect.found.begin(), collect.found.end(),
                  [](const Neighbour& a, const Neighbour& b) { return a.object < b.object; });
        return std::move(collect.found);
    }

    WheelRaycaster* raycaster_;
    bool castAsleep_ = false;
    std::vector<Neighbour> neighbours_;
};

float Approach(float value, float target, float step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}

bool Held(const Ref<VehicleButton>& b) { return b && b->IsHeld(); }

}  // namespace

VehicleController::VehicleController() = default;
VehicleController::VehicleController(const VehicleController& other)
    : Component(other),
      gasButton(other.gasButton), brakeButton(other.brakeButton), leftButton(other.leftButton), rightButton(other.rightButton),
      driver(other.driver), driverSeat(other.driverSeat), driverExit(other.driverExit), vehicleCamera(other.vehicleCamera),
      maxEngineForce(other.maxEngineForce), maxBrakeForce(other.maxBrakeForce), rollingBrakeForce(other.rollingBrakeForce),
      maxSteerAngle(other.maxSteerAngle), steerSpeed(other.steerSpeed), topSpeed(other.topSpeed),
      reverseTopSpeed(other.reverseTopSpeed), wheelRadius(other.wheelRadius), wheelHalfTrack(other.wheelHalfTrack),
      wheelFrontZ(other.wheelFrontZ), wheelRearZ(other.wheelRearZ), wheelConnectionHeight(other.wheelConnectionHeight),
      suspensionRestLength(other.suspensionRestLength), suspensionStiffness(other.suspensionStiffness),
      suspensionCompression(other.suspensionCompression), suspensionRelaxation(other.suspensionRelaxation),
      wheelFriction(other.wheelFriction), rollInfluence(other.rollInfluence), engineSoundMode(other.engineSoundMode) {}
VehicleController::~VehicleController() = default;

Rigidbody* VehicleController::body() const { return GetComponent<Rigidbody>(); }

void VehicleController::StopAutomatically() { autoStopped = true; }
void VehicleController::ResumeControl() { autoStopped = false; }

float VehicleController::ForwardSpeed() const {
    Rigidbody* rb = body();
    if (!rb) return 0.0f;
    return glm::dot(rb->velocity, transform()->forward()) * 3.6f;
}

void VehicleController::OnEnable() {
    world_ = PhysicsWorld::For(gameObject());
    if (world_) world_->Add(this);
}

void VehicleController::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

void VehicleController::Attach(PhysicsWorld& world) {
    Rigidbody* rb = body();
    if (!rb) {
        if (!reported_) Log::Error("VehicleController on '" + name() + "' needs a Rigidbody on its object");
        reported_ = true;
        return;
    }
    if (!rb->runtime_ || !rb->runtime_->body || !rb->runtime_->inWorld) return;
    btRigidBody* chassis = rb->runtime_->body.get();
    if (runtime_ && runtime_->chassis == chassis) return;
    if (runtime_ && runtime_->vehicle) world.bt()->removeAction(runtime_->vehicle.get());

    auto* rt = new detail::VehicleRuntime;
    runtime_.Reset(rt, &detail::DeleteRuntime<detail::VehicleRuntime>);
    rt->chassis = chassis;
    auto* raycaster = new WheelRaycaster(world.bt(), chassis);
    rt->raycaster.reset(raycaster);
    rt->tuning.m_suspensionStiffness = suspensionStiffness;
    rt->tuning.m_suspensionCompression = suspensionCompression;
    rt->tuning.m_suspensionDamping = suspensionRelaxation;
    rt->tuning.m_frictionSlip = wheelFriction;
    rt->tuning.m_maxSuspensionTravelCm = suspensionRestLength * 100.0f;
    // Bullet caps each spring in newtons; leave room for a heavy vehicle landing off a kerb.
    rt->tuning.m_maxSuspensionForce = std::max(6000.0f, rb->mass * 9.81f * 4.0f);
    rt->vehicle = std::make_unique<RestingVehicle>(rt->tuning, chassis, raycaster);
    rt->vehicle->setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0);
    // In Bullet's mirrored axes the game's forward is -Z; this axle makes the wheels roll that way.
    const btVector3 axle(1, 0, 0);
    const float zs[4] = {wheelFrontZ, wheelFrontZ, wheelRearZ, wheelRearZ};
    const float xs[4] = {-wheelHalfTrack, wheelHalfTrack, -wheelHalfTrack, wheelHalfTrack};
    for (int i = 0; i < 4; ++i) {
        btVector3 at = bt::ToBt(Vector3(xs[i], wheelConnectionHeight, zs[i]));
        btWheelInfo& w = rt->vehicle->addWheel(at, down, axle, suspensionRestLength, wheelRadius, rt->tuning, i < 2);
        w.m_rollInfluence = rollInfluence;
    }
    rb->runtime_->neverSleep = true;
    chassis->forceActivationState(DISABLE_DEACTIVATION);
    world.bt()->addAction(rt->vehicle.get());
}

void VehicleController::KeepAwake(bool awake) {
    // Parked, the vehicle may fall asleep like any body standing still, rather than rocking on
    // its springs for ever; with a driver it never sleeps, so a press of the gas is felt.
    btRigidBody* chassis = runtime_->chassis;
    const bool keptAwake = chassis->getActivationState() == DISABLE_DEACTIVATION;
    if (awake == keptAwake) return;
    chassis->forceActivationState(awake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    chassis->setDeactivationTime(0.0f);
}

void VehicleController::PhysicsStep(float dt) {
    Rigidbody* rb = body();
    if (!runtime_ || !runtime_->vehicle || !rb) return;
    btRaycastVehicle* v = runtime_->vehicle.get();

    const float forwardKmh = ForwardSpeed();
    speed = std::abs(forwardKmh);
    isGrounded = false;
    for (int i = 0; i < v->getNumWheels(); ++i) isGrounded = isGrounded || v->getWheelInfo(i).m_raycastInfo.m_isInContact;

    KeepAwake(driver);
    const bool driving = driver && !autoStopped;
    const bool gas = driving && Held(gasButton);
    const bool brake = driving && Held(brakeButton);
    // Below walking pace the brake button reverses and the gas button pulls away; above it,
    // the pedal against the motion brakes.
    constexpr float kCreep = 2.0f;
    throttleInput = brakeInput = 0.0f;
    if (gas) {
        if (forwardKmh < -kCreep) brakeInput = -1.0f;
        else throttleInput = 1.0f;
    }
    if (brake) {
        if (forwardKmh > kCreep) brakeInput = 1.0f;
        else if (!gas) throttleInput = -1.0f;
    }
    float steerTarget = 0.0f;
    if (driving && Held(rightButton)) steerTarget += 1.0f;
    if (driving && Held(leftButton)) steerTarget -= 1.0f;
    steerInput = steerTarget;

    float engine = 0.0f;
    if (throttleInput > 0.0f && forwardKmh < topSpeed) engine = maxEngineForce * throttleInput;
    if (throttleInput < 0.0f && forwardKmh > -reverseTopSpeed) engine = maxEngineForce * 0.5f * throttleInput;
    float brakeForce = rollingBrakeForce;
    if (brakeInput != 0.0f) brakeForce = maxBrakeForce * std::abs(brakeInput);
    if (!driver || autoStopped) brakeForce = maxBrakeForce;
    runtime_->steering = Approach(runtime_->steering, steerTarget * maxSteerAngle, steerSpeed * dt);
    for (int i = 0; i < v->getNumWheels(); ++i) {
        const bool front = i < 2;
        v->applyEngineForce(front ? 0.0f : engine * 0.5f, i);
        // Bullet takes the brake as the most impulse a wheel may give in one step.
        v->setBrake(engine != 0.0f ? 0.0f : brakeForce * dt, i);
        // Bullet turns a positive angle to the left in its mirrored axes.
        v->setSteeringValue(front ? -glm::radians(runtime_->steering) : 0.0f, i);
    }
    engineSoundBlend = engineSoundMode == EngineSoundMode::Off ? 0.0f : std::clamp(speed / std::max(1.0f, topSpeed), 0.0f, 1.0f);

    onPhysicsStep.Raise(rb);
}

}  // namespace engine
