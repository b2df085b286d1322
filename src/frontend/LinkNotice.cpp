/*
 * Polls for a failed link opening each frame and shows the notice by sorting layer for tempoNotice
 * seconds. horaShown holds the time of the last failure, and 0 means nothing to show.
 */
#include "frontend/LinkNotice.h"

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void LinkNotice::Bind(Fields& f) {
    f.Field("tempoNotice", tempoNotice);
    f.Field("layerShown", layerShown);
}

void LinkNotice::Start() {
    spRenderer = GetComponent<SpriteRenderer>();
    if (spRenderer) spRenderer->sortingLayerName = "Default";
}

bool LinkNotice::Showing() const { return spRenderer && spRenderer->sortingLayerName == layerShown; }

void LinkNotice::Update() {
    if (!spRenderer) return;
    const float now = Time::time();
    // A failure at time 0 is stored as 0.001, since 0 would read as no notice. A new failure while
    // the notice is up restarts its time.
    if (Application::TakeOpenFailure()) horaShown = now > 0 ? now : 0.001f;
    if (horaShown > 0 && now - horaShown > tempoNotice) horaShown = 0;
    spRenderer->sortingLayerName = horaShown > 0 ? layerShown : "Default";
}
