/*
 * Turns its object off on waking unless a GameManager with familiesPolicy set exists.
 */
#include "frontend/AdMark.h"

#include "platform/core/GameObject.h"
#include "state/GameManager.h"

void AdMark::Awake() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->familiesPolicy) gameObject()->SetActive(false);
}
