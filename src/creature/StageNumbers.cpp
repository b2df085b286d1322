/*
 * Splits a number into decimal digits, one per StageNumbers, and lets each component swap its own
 * sprite on the next fixed step.
 */
#include "creature/StageNumbers.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void StageNumbers::Awake() { spRenderer = GetComponent<SpriteRenderer>(); }

void StageNumbers::Bind(Fields& f) {
    f.Field("numeroEscolhido", numeroEscolhido);
    static const char* names[10] = {"numero0", "numero1", "numero2", "numero3", "numero4",
                                    "numero5", "numero6", "numero7", "numero8", "numero9"};
    for (int i = 0; i < 10; ++i) f.Field(names[i], numero[i]);
}

void StageNumbers::FixedUpdate() {
    if (numeroEscolhido == numeroOld) return;
    if (spRenderer) {
        if (numeroEscolhido >= 0 && numeroEscolhido <= 9) spRenderer->sprite = numero[numeroEscolhido];
        else if (numeroEscolhido == -1) spRenderer->sprite = nullptr;
    }
    // Recorded even for an out-of-range value, so that value is not examined again on every step.
    numeroOld = numeroEscolhido;
}

void StageNumbers::ShowNumber(StageNumbers* const* places, std::size_t count, int n, bool whole) {
    std::string t = std::to_string(n < 0 ? 0 : n);
    // With two places, 123 becomes 99; without whole the leading digit is dropped and 23 shows.
    if (whole && t.size() > count) t.assign(count, '9');
    // Place 0 takes the last character: 47 in three places gives 7, 4 and -1.
    for (std::size_t i = 0; i < count; ++i)
        if (places[i]) places[i]->numeroEscolhido = i < t.size() ? t[t.size() - 1 - i] - '0' : -1;
}
