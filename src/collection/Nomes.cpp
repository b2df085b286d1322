/*
 * Turns a creature's object name into the path of its plate picture and puts that picture on the
 * sprite.
 */
#include "collection/Nomes.h"

#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

int Nomes::GetNumZorblin(const std::string& nome) {
    // The first seven characters are skipped unchecked: "Zorblin12" gives 12, a bare "Zorblin"
    // gives 0.
    return nome.size() > 7 ? std::atoi(nome.c_str() + 7) : 0;
}

std::string Nomes::PlatePath(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return "Sprites/Names/" + digits;
}

void Nomes::ChooseName(const std::string& nome) {
    if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = LoadSprite(PlatePath(GetNumZorblin(nome)));
}
