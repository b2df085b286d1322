/*
 * Keeps local position, rotation and scale as the source of truth and caches the world matrix
 * built from them. Setters change local values and mark the subtree dirty; localToWorld later
 * rebuilds on demand, walking up through dirty parents. A clean transform therefore has only clean
 * ancestors, which any new setter must preserve by calling MarkDirty. World setters convert into
 * the parent's space and then use the local ones.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

const Matrix& Transform::localToWorld() const {
    if (dirty_) {
        Matrix local = Matrix::TRS(localPosition_, localRotation_, localScale_);
        // The parent goes on the left so that the local matrix applies first; asking the parent
        // also refreshes it if needed.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const { return localToWorld().t; }

void Transform::SetPosition(const Vector3& world) {
    // Under a parent with a zero scale the inverse has no usable 3x3 part, so this merely
    // subtracts the parent's position.
    SetLocalPosition(parent_ ? parent_->worldToLocal().MultiplyPoint(world) : world);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

// Looks at the ancestors only; if none rotates, local and world angles are the same and the stored
// Euler values can be used without a lossy quaternion round trip.
bool Transform::WorldRotationIsLocal() const {
    for (Transform* p = parent_; p; p = p->parent_)
        if (!p->localRotation_.IsIdentity()) return false;
    return true;
}

Vector3 Transform::localEulerAngles() const {
    // The stored angles are not wrapped: 450 is kept as 450 and read back as 90.
    return {Mathf::Repeat360(localEuler_.x), Mathf::Repeat360(localEuler_.y),
            Mathf::Repeat360(localEuler_.z)};
}

Vector3 Transform::eulerAngles() const {
    if (WorldRotationIsLocal()) return localEulerAngles();
    return rotation().ToEuler();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localEuler_ = degrees;
    localRotation_ = Quaternion::Euler(degrees);
    MarkDirty();
}

void Transform::SetEulerAngles(const Vector3& worldDegrees) {
    if (WorldRotationIsLocal()) {
        SetLocalEulerAngles(worldDegrees);
        return;
    }
    SetRotation(Quaternion::Euler(worldDegrees));
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& world) {
    Quaternion parentRot = parent_ ? parent_->rotation() : Quaternion::Identity();
    // Solves world = parent * local for local. Inverse only flips the vector part, which is right
    // for unit quaternions.
    SetLocalRotation(parentRot.Inverse() * world);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    // These angles are derived, so they may differ from the ones last set while describing the
    // same rotation.
    localEuler_ = q.ToEuler();
    MarkDirty();
}

void Transform::Rotate(const Vector3& degrees) {
    // Since z is the first rotation applied, adding to it equals a turn about the local z axis,
    // whatever x and y are.
    if (degrees.x == 0 && degrees.y == 0) {
        // The common 2D case: keep the Euler angles exact.
        SetLocalEulerAngles({localEuler_.x, localEuler_.y, localEuler_.z + degrees.z});
        return;
    }
    SetLocalRotation(localRotation_ * Quaternion::Euler(degrees));
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

// Multiplies per axis and ignores rotation, so under a rotated, unevenly scaled parent it cannot
// express the shear in the world matrix.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read before parent_ changes, since they are computed through the old
    // chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Vector3 worldEuler = eulerAngles();
    bool exactEuler = WorldRotationIsLocal();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    MarkDirty();
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
    if (worldPositionStays) {
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes 0.5; a zero parent scale leaves the
        // world value as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        // The old angles carry over exactly only if neither the old nor the new ancestors rotate.
        if (exactEuler && WorldRotationIsLocal()) SetLocalEulerAngles(worldEuler);
        else SetRotation(worldRot);
        SetPosition(worldPos);
    }
    // Called last, once the links and local values are final.
    if (gameObject_) gameObject_->ParentChanged();
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject_ && c->gameObject_->name == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
