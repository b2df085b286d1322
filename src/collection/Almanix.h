#pragma once
// The collection book's controller: pages of sixteen slots, each a creature's figure built
// from its slices, in colour when found and black when not. It fades the book in (the back
// and home buttons stay grey until then), counts the visits and the minutes spent in it, and
// leaves back to where the player came from ("ShowSplash") or home to the menu.
//
// The page and creature counts are the edition's: the scene's values, or those of the
// "Almanix" section of the product's settings.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "shared/SceneExit.h"

namespace engine {
class AudioSource;
struct Sprite;
}  // namespace engine
class Pagina;

class Almanix : public engine::Component, public SceneExit {
    ZT_COMPONENT(Almanix)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    // Redraws the sixteen slots of the current page.
    void SelecionaPagina();
    // Asks for the pictures of the next page the way the player leafs to be decoded ahead.
    void PrefetchNextPage();
    // A page button's tap: false when ignored (the button is not white).
    bool TurnPage(engine::GameObject* button);
    void ExitBack() override;
    void ExitHome() override;
    // Plays voice index (creature number - 1) and returns its length in seconds, or 0.
    float PlayVoice(int index);
    void UpdateTimePlaying();
    bool Found(int number) const;
    int MaxPagina() const { return maxPagina; }
    int QtdCharacters() const { return qtdCharacters; }
    // The slot of a page: "ZorblinGrupo1" ... "ZorblinGrupo16".
    static std::string SlotName(int k) { return "ZorblinGrupo" + std::to_string(k); }
    static constexpr int kSlots = 16;

    std::vector<std::string> listaZorblins;
    int maxPagina = 9;
    int qtdCharacters = 151;
    const engine::Sprite* backgroundDay = nullptr;
    const engine::Sprite* backgroundNight = nullptr;

    engine::GameObject* buttonLeft = nullptr;
    engine::GameObject* buttonRight = nullptr;
    engine::GameObject* buttonBack = nullptr;
    engine::GameObject* buttonHome = nullptr;
    std::vector<engine::GameObject*> paginas;
    engine::AudioSource* som = nullptr;
    std::vector<engine::Ref<engine::AudioSource>> voices;
    engine::GameObject* panelBlack = nullptr;
    bool showPanelBlack = true;
    Pagina* paginaClass = nullptr;
    float hourStartScreen = 0;
    float hourFinishScreen = 0;

private:
    void ApplyEditionCounts();
    void BindCounts(engine::Fields& f);
    void ChooseBackground();
    void FadeIn();
    void SetButton(engine::GameObject* button, bool enabled);
    // The slots of the page, found once.
    std::vector<engine::GameObject*> slots;
    bool leafingBack = false;  // the last turn was to the page before
};
