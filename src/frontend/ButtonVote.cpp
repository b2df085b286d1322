/*
 * Opens GameManager's store link on a tap; the tap is counted even when there is no GameManager.
 */
#include "frontend/ButtonVote.h"

#include "platform/app/Application.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

void ButtonVote::OnMouseDown() {
    if (GameManager::instance) Application::OpenURL(GameManager::instance->linkPlayStore);
    Prefs::AddInt(keys::QtdVote);
}
