#pragma once
// Position, rotation and scale of a GameObject, local to its parent, with the world values
// derived. Rotations are kept as the Euler angles that were set (read back in [0, 360)) so
// that a z rotation reads exactly what the game wrote, and as a quaternion for composing.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);

    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& worldDegrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    void Rotate(const Vector3& degrees);  // about the local axes, like the editor's rotate tool

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const;

    const Matrix& localToWorld() const;
    Matrix worldToLocal() const { return localToWorld().Inverse(); }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<std::size_t>(i)); }
    Transform* Find(const std::string& childName) const;  // a direct child by name
    Transform* root();
    bool IsChildOf(const Transform* other) const;

private:
    void MarkDirty();
    bool WorldRotationIsLocal() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    mutable Matrix world_;
    mutable bool dirty_ = true;
};

}  // namespace engine
