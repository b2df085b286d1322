#pragma once
// A creature's name plate: "Sprites/Names/" + its number padded to six digits.
#include <string>

#include "platform/core/Component.h"

class Nomes : public engine::Component {
    ZT_COMPONENT(Nomes)
public:
    // nome is "Zorblin" followed by the creature number.
    void ChooseName(const std::string& nome);
    static int GetNumZorblin(const std::string& nome);
    // "Sprites/Names/000007" for 7.
    static std::string PlatePath(int number);
};
