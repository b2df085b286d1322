#pragma once
// A creature on a figure. It knows every creature's rarity level and element group, chooses
// the creature (one random value per choice, decided by the stage, the scene and the
// edition), builds the figure from its slices one per frame, rocks it, can grow it in from
// nothing, and plays the creature's voice.
//
// A figure is a parent object with one child sprite per slice; each child's name ends in its
// two-digit slice index ("Parte07"). In "Gameplay" every figure but a roulette's paints the
// big figure "ZorblinGrupo".
#include <string>
#include <type_traits>
#include <vector>

#include "creature/Eggs.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace ZorblinCatalog {
struct Rules;
}

class Zorblin : public engine::Component {
    ZT_COMPONENT(Zorblin)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // Choosing. Every form ends in the full one; each ends with a new assembly of the figure.
    void ChooseZorblin();
    void ChooseZorblin(int numVideo);
    void ChooseZorblin(int numVideo, const std::string& nameList);
    void ChooseZorblin(int numVideo, const std::string& nameList, const std::string& numNotZrb);
    void ChooseZorblin(const std::string& numNotZrb);
    // Only a real bool takes these, so that ChooseZorblin(0, "MR") stays a level filter
    // (a string literal would otherwise convert to bool first).
    template <class Bool>
        requires std::is_same_v<Bool, bool>
    void ChooseZorblin(int numberDirect, Bool chooseDirect) {
        ChooseZorblin(0, numberDirect, chooseDirect, "", "", "");
    }
    template <class Bool>
        requires std::is_same_v<Bool, bool>
    void ChooseZorblin(int numberDirect, Bool chooseDirect, const std::string& nameNotList) {
        ChooseZorblin(0, numberDirect, chooseDirect, "", "", nameNotList);
    }
    void ChooseZorblin(int numVideo, int numberDirect, bool chooseDirect, const std::string& numNotZrb,
                       const std::string& nameList, const std::string& nameNotList);
    // Empty draws in a row before a choice gives up on its rules (and logs a warning).
    static constexpr int kMaxRetries = 1000;

    // The highest creature number the running edition draws: 150, or 250 in the second generation.
    static int LastOfEdition();

    // Builds the catalogue once per component; clears the rarity flags every time.
    void InitializeVariables();
    void RefreshNumeroFase();
    // The level name ("" for the legendary ones); sets typeEgg, except for the legendary.
    std::string FindZorblin(int numero);
    // The element group name; "" above 151.
    std::string GetTypeZorblin(int numero) const;
    bool ChooseAnotherZrb(const std::string& numNotZrb, int numero) const;
    // Neither of the first special creatures, 143 and 149, has been found yet.
    bool LostFirstSpecials() const;
    // Gives each active slice child its sprite, one per frame, for the number current then.
    engine::Coroutine RenderTiledZorblin();
    void PlayVoice(int index);
    static std::string ReverseString(const std::string& text);

    // Very rare or baby: the test for stars, sounds and effects everywhere.
    bool EhMuitoRaro() const;
    void SetEhMuitoRaro(bool value) { ehMuitoRaro = value; }
    const std::vector<std::string>& ListaNivelLendarios() const { return listaNivelLendarios; }

    float angle = 0;
    float angleMax = 3.0f;
    float velocity = 0.2f;
    float timeEffect = 1.8f;
    bool movingLeft = true;
    bool copia = false;
    bool ehMuitoRaro = false;
    bool ehEspecial = false;
    bool startMinigameRoleta = false;
    bool isGameplaySE = false;
    engine::SpriteRenderer* spRenderer = nullptr;
    int numEgg = 0;
    Eggs typeEgg = Eggs::common;
    std::vector<engine::Ref<engine::AudioSource>> voices;
    int numZorblin = 0;
    int numeroFase = 1;
    std::vector<std::string> listaNivelComuns;
    std::vector<std::string> listaNivelMedios;
    std::vector<std::string> listaNivelRaros;
    std::vector<std::string> listaNivelMuitoRaros;
    std::vector<std::string> listaNivelEspeciais;
    std::vector<std::string> listaNivelLendarios;
    std::vector<std::string> listaNivelBaby;
    std::vector<std::string> listaEver;
    std::vector<std::string> listaWater;
    std::vector<std::string> listaLeaf;
    std::vector<std::string> listaDusk;
    std::vector<std::string> listaMoon;
    std::vector<std::string> listaFire;
    std::vector<std::string> listaShiny;
    std::vector<std::string> listaThunder;
    std::vector<std::string> listaDawn;
    std::vector<std::string> listaSun;
    bool makeZoomMais = false;
    bool isMinigamePuzzleCards = false;
    bool isPuzzle = false;
    bool isCards = false;
    bool testando = false;
    float sizeX = 0;
    bool shake = true;

private:
    ZorblinCatalog::Rules CurrentRules() const;
    void Show(int number);
    void Sway();
    void GrowIn();
    // A figure without a sprite renderer of its own still builds its catalogue only once.
    bool catalogueBuilt = false;
    // Whether the figure is one of the roulette's, which do not sway: its tag is scene data,
    // so it is read on the first sway rather than compared at every step. -1: not read yet.
    int rouletteFigure = -1;
};
