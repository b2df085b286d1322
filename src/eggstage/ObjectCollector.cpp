/*
 * Destroys objects with either of two tags as they enter the trigger, ignoring all others.
 */
#include "eggstage/ObjectCollector.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

using namespace engine;

void ObjectCollector::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (o->CompareTag("Folha") || o->CompareTag("StarRoleta")) Destroy(o);
}
