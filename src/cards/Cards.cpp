// The board's set-up, dealing, helpers and ways out. The per-step rules are in CardsFlow.cpp.
#include "cards/Cards.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "cards/Card.h"
#include "platform/core/GameObject.h"
#include "shared/Placement.h"
#include "cards/NumberCards.h"
#include "cards/ObjectData.h"
#include "cards/ZoomIn.h"
#include "cards/ZoomOut.h"
#include "cards/ButtonRestartCards.h"
#include "collection/ButtonBack.h"
#include "collection/Nomes.h"
#include "creature/ProgressBar.h"
#include "creature/Shake.h"
#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "creature/ZorblinCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/GameManager.h"
#include "state/RememberedTargets.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;
using game::SetChildrenLayer;
using game::SetLayer;

namespace {

// Distance between neighbouring level digits, in the local units of LevelDigits.
constexpr float kDigitWidth = 0.35f;

void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void Cards::Bind(Fields& f) {
    f.Field("qtdeCards", qtdeCards);
    f.Field("qtdeCardsPremied", qtdeCardsPremied);
    f.Field("stagesToWin", stagesToWin);
    f.Field("timeToStart", timeToStart);
    f.Field("timeTimer", timeTimer);
    // In the card edition StartVariables replaces this with 5, so the scene's value lasts only
    // outside it.
    f.Field("timeShowingCards", timeShowingCards);
    f.Field("timeToEndStage", timeToEndStage);
    f.Field("timeShaking", timeShaking);
    f.Field("timeErro", timeErro);
    f.Field("timeExit", timeExit);
    f.Field("timeAfterWin", timeAfterWin);
    f.Field("velocityFadeIn", velocityFadeIn);
    f.Field("panelColorBlack", panelColorBlack);
    f.Field("panelColorGold", panelColorGold);
    f.Field("imageFace", imageFace);
    f.Field("imageVerse", imageVerse);
}

Cards* Cards::Find() {
    GameObject* board = GameObject::Find("PanelCard");
    return board ? board->GetComponent<Cards>() : nullptr;
}

// Without a GameManager the answer is no, and Start then hides the progress bar and the back
// button.
bool Cards::CardEdition() const {
    const GameManager* gm = GameManager::instance;
    return gm && gm->drumlet;
}

// Collects the scene's objects and puts the figure and the header on the Default layer. Start
// relies on these pointers, so lookups it needs belong here.
void Cards::Awake() {
    zrbGrupoPrincipal = GameObject::Find("ZorblinCardGrupo");
    if (zrbGrupoPrincipal) {
        zrbPrincipalClass = zrbGrupoPrincipal->GetComponent<Zorblin>();
        if (auto* s = zrbGrupoPrincipal->GetComponent<Shake>()) s->angleMax = 5, s->velocity = 0.2f;
        SetChildrenLayer(zrbGrupoPrincipal, "Default");
    }
    lupa = GameObject::Find("Lupa");
    number = GameObject::Find("Number");
    numberClass = number ? number->GetComponent<NumberCards>() : nullptr;
    nomes = GameObject::Find("Nomes");
    stageGroup = GameObject::Find("StageGroup");
    stages = GameObject::FindGameObjectsWithTag("Stage");
    panelCard = gameObject();
    // Has to follow the search for the stage marks, since HeaderLayer walks that list.
    HeaderLayer("Default");
    hourStart = Time::time();
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();
    if (GameObject* v = GameObject::Find("Voices")) voices = v->GetComponents<AudioSource>();
    cards = GameObject::FindGameObjectsWithTag("Card");
    for (int i = 1; i <= qtdeCards; ++i) {
        GameObject* c = GameObject::Find("Card" + std::to_string(i));
        if (Card* card = c ? c->GetComponent<Card>() : nullptr) cardsInOrder.push_back(card);
    }
    panelBlack = GameObject::Find("PanelBlack");
    levelObjects = GameObject::Find("LevelObjects");
    levelDigits = GameObject::Find("LevelDigits");
    // The scene's own x is kept because ShowLevelNumber runs more than once, and measuring from
    // the current x would push the digits further left each time.
    if (levelDigits) levelDigitsX = levelDigits->transform().localPosition().x;
    buttonRestart = GameObject::Find("ButtonRestartCards");
    if (auto* c = buttonRestart ? buttonRestart->GetComponent<Collider2D>() : nullptr)
        c->offset = {c->offset.x, ButtonRestartCards::kOffsetParked};
}

// Marks that are switched off are skipped and keep the layer they had.
void Cards::HeaderLayer(const char* layer) {
    SetLayer(lupa, layer);
    SetLayer(number, layer);
    SetLayer(nomes, layer);
    for (GameObject* s : stages)
        if (s->activeSelf()) SetLayer(s, layer);
}

void Cards::ShowHeader(bool show) {
    SetActive(lupa, show);
    SetActive(number, show);
    SetActive(nomes, show);
    SetActive(zrbGrupoPrincipal, show);
    // Showing the header also brings back the marks of completed stages, so PresetStages has to
    // come after this.
    for (GameObject* s : stages) s->SetActive(show);
}

// Sets up one game in a fixed order: the stored milestone decides between a level game and a
// reward game, then the target is chosen, then the cards are dealt around it. StartVariables runs
// again after the deal and resets the stage count and the marks, which is why PresetStages comes
// later still.
void Cards::Start() {
    hourStartScreen = Time::time();
    numVideo = stored::Milestone(keys::VideoEgg);
    const bool cardEdition = CardEdition();
    if (numVideo <= 0 && cardEdition) {
        // Filled before StartVariables, which draws the level through these digits under the same
        // two conditions.
        for (int i = 0; i < 5; ++i) {
            GameObject* d = GameObject::Find("LevelNumber" + std::to_string(i + 1));
            levelNumber[i] = d ? d->GetComponent<StageNumbers>() : nullptr;
        }
    } else {
        SetActive(levelObjects, false);
    }
    progressBar = GameObject::Find("ProgressBar");
    if (cardEdition) {
        if (GameObject* g = GameObject::Find("greenBar")) progressBarClass = g->GetComponent<ProgressBar>();
    } else {
        SetActive(progressBar, false);
    }
    buttonBack = GameObject::Find("ButtonBack");
    buttonBackClass = buttonBack ? buttonBack->GetComponent<ButtonBack>() : nullptr;
    if (!cardEdition) SetActive(buttonBack, false);

    StartVariables();
    ChooseTarget();
    if (auto* r = GetComponent<SpriteRenderer>()) {
        const bool gold = zrbPrincipalClass && zrbPrincipalClass->ehEspecial;
        r->sprite = gold ? panelColorGold : panelColorBlack;
        // The scale belongs to the sprite picked above, so the two have to be changed together.
        const float s = gold ? 11.0f : 108.0f;
        transform().SetLocalScale({s, s, 1});
    }
    // Only very rare and special targets get stars, and an existing Star1 prevents a second set.
    // Otherwise stars is not loaded here and ShowStar returns at once while it is null.
    if (zrbPrincipalClass && (zrbPrincipalClass->EhMuitoRaro() || zrbPrincipalClass->ehEspecial) &&
        !GameObject::Find("Star1")) {
        if (const Prefab* p = LoadPrefab("Prefabs/Stars")) {
            stars = Instantiate(p);
            // The stars are found by name, so this has to wait until the prefab is in the scene.
            for (int i = 0; i < 6; ++i) star[i] = GameObject::Find("Star" + std::to_string(i + 1));
        }
    }
    if (zrbGrupoPrincipal) {
        if (auto* s = zrbGrupoPrincipal->GetComponent<Shake>()) s->angleMax = 5, s->velocity = 0.2f;
        SetChildrenLayer(zrbGrupoPrincipal, "Default");
    }
    SortCharacters();
    HeaderLayer("Default");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    // The name is looked up by number, as "Zorblin12" for target 12, so the target must be chosen
    // first.
    if (nomes && zrbPrincipalClass)
        if (auto* n = nomes->GetComponent<Nomes>()) n->ChooseName("Zorblin" + std::to_string(zrbPrincipalClass->numZorblin));
    Prefs::AddInt(keys::QtdCardsPlayed);
    StartVariables();
    if (cardEdition && progressBarClass) progressBarClass->SetSize(numeroFase);
    PresetStages();
    AdsController::RequestInterstitial();
}

// Resets one game's state, but just in the card edition; elsewhere the fields keep their scene or
// default values.
void Cards::StartVariables() {
    if (!CardEdition()) return;
    numeroFase = stored::Level(keys::NumeroFase);
    if (numVideo <= 0) ShowLevelNumber();
    playAudio = false;
    finalize = false;
    showEffect = false;
    winnedMinigame = false;
    alreadyShowed = false;
    stagesCompleted = 0;
    ShowHeader(true);
    HeaderLayer("Default");
    if (numberClass) numberClass->SetNumberValue(3);
    cardsSpecialRemaining = 3;
    endStage = false;
    timeShowingCards = 5;
    hourStart = Time::time();
}

void Cards::ShowLevelNumber() {
    StageNumbers::ShowWhole(levelNumber, numeroFase);
    // The digits stand right after the "Level" label whatever their count: the group moves
    // left by one digit for every place the level does not reach.
    const int kPlaces = static_cast<int>(std::size(levelNumber));
    // Counts the digits of the level. With five places, level 42 gives places = 2 and moves the
    // group 0.35 * 3 = 1.05 to the left; level 7 gives 1 and moves it 1.4.
    int places = 1;
    for (int n = numeroFase; n > 9 && places < kPlaces; n /= 10) ++places;
    if (levelDigits) {
        Vector3 p = levelDigits->transform().localPosition();
        levelDigits->transform().SetLocalPosition(
            {levelDigitsX - kDigitWidth * float(kPlaces - places), p.y, p.z});
    }
}

void Cards::ChooseTarget() {
    if (!zrbPrincipalClass) return;
    // A reward game pays its milestone's prize: the remembered targets are for the levels.
    const bool levelGame = CardEdition() && numVideo <= 0;
    // An empty result, from a reward game or from a draw that yields nothing, falls through to the
    // choice by numVideo.
    const std::optional<int> again = levelGame ? remembered::Draw(Zorblin::LastOfEdition()) : std::nullopt;
    if (again) zrbPrincipalClass->ChooseZorblin(*again, true);
    else zrbPrincipalClass->ChooseZorblin(numVideo);
    // Comes after the choice because it stores the number the figure now has.
    if (levelGame) SaveListLastZrbs();
}

void Cards::SaveListLastZrbs() {
    if (zrbPrincipalClass) remembered::Remember(zrbPrincipalClass->numZorblin);
}

void Cards::DeleteListLastZrbs() { remembered::Forget(); }

// Easier targets start with stages already won: one for the rare level, two for the common and
// medium ones. With stagesToWin at 3, a common target would need one more stage.
void Cards::PresetStages() {
    if (!zrbPrincipalClass) return;
    const std::string level = zrbPrincipalClass->FindZorblin(zrbPrincipalClass->numZorblin);
    using ZorblinCatalog::Level;
    using ZorblinCatalog::LevelName;
    const bool common = level == LevelName(Level::Comuns) || level == LevelName(Level::Medios);
    if (common || level == LevelName(Level::Raros)) {
        stagesCompleted = 1;
        AdjustStageMarks();
    }
    // Goes through 1 first instead of jumping to 2, because AdjustStageMarks hides just the mark
    // whose number equals the current count.
    if (common) {
        stagesCompleted = 2;
        AdjustStageMarks();
    }
}

void Cards::ChooseCardsPremied() {
    // The premium cards of the stage before must lose their flag, or they would add to the new
    // draw.
    for (Card* c : cardsInOrder) c->cardSpecial = false;
    std::vector<int> drawn;
    // Repeated numbers are drawn again, so asking for more cards than exist would loop forever;
    // the smaller count prevents that. Without cards it is 0 and nothing is drawn.
    const int wanted = std::min(qtdeCardsPremied, static_cast<int>(cardsInOrder.size()));
    while (static_cast<int>(drawn.size()) < wanted) {
        int n = Random::Range(1, qtdeCards);
        // Draws of 7, 7, 12, 3 give the cards 7, 12 and 3.
        if (std::find(drawn.begin(), drawn.end(), n) != drawn.end()) continue;
        drawn.push_back(n);
    }
    for (int n : drawn)
        if (GameObject* o = GameObject::Find("Card" + std::to_string(n)))
            if (Card* c = o->GetComponent<Card>()) c->cardSpecial = true;
}

// Deals a stage. The premium flags come first because they decide which figures show the target
// and which show something else.
void Cards::SortCharacters() {
    ChooseCardsPremied();
    if (!zrbPrincipalClass) return;
    const int target = zrbPrincipalClass->numZorblin;
    const std::string targetText = std::to_string(target);
    const bool special = zrbPrincipalClass->ehEspecial;
    const bool veryRare = zrbPrincipalClass->EhMuitoRaro();
    for (Card* c : cardsInOrder) {
        GameObject* figure = c->Zrb();
        if (!figure) continue;
        figure->SetActive(true);
        // Behind the card for now; Card::ShowFace moves the figure to the front layer when the
        // face turns up.
        SetChildrenLayer(figure, "Default");
        auto* z = figure->GetComponent<Zorblin>();
        if (!z) continue;
        if (c->cardSpecial) z->ChooseZorblin(target, true);
        else if (!veryRare && !special) z->ChooseZorblin(targetText);
        // The level exclusions alone would let a baby target show on a plain card, where
        // finding it would lose the game: the target itself is always ruled out.
        else if (special) z->ChooseZorblin(0, target, false, targetText, "", "E");
        else z->ChooseZorblin(0, target, false, targetText, "", "MR-E");
    }
}

void Cards::AdjustStageMarks() {
    if (GameObject* mark = GameObject::Find("Stage" + std::to_string(stagesCompleted))) mark->SetActive(false);
}

// Prepares the next stage once the last open card has turned back. Dealing at that point hides the
// change of figures, as the opened cards are face down again. A won game returns at once, so its
// state stays as it is.
void Cards::ResetVariables() {
    if (winnedMinigame) return;
    hourIniShow = 0;
    hourEndStage = 0;
    cardsSpecialRemaining = 3;
    playing = false;
    qtdeTimer = 0;
    // The start moment lies one second ahead and timeToStart becomes 0, so the pause before the
    // next stage comes from this offset.
    hourStart = Time::time() + 1;
    alreadyShowed = false;
    timeToStart = 0;
    endStage = false;
    // The memorising time shrinks by a second per stage: from 5 to 4, then 3.
    timeShowingCards -= 1;
    ShakeCards(true);
    SortCharacters();
}

void Cards::ShakeCards(bool move) {
    // The time doubles as a flag: above 0 a shuffle is running, and 0 means none.
    hourShake = move ? Time::time() : 0;
    for (GameObject* c : cards) {
        auto* s = c->GetComponent<Shake>();
        if (!s) continue;
        s->active = move;
        // Needed only when stopping, since a card may be caught in the middle of a shake.
        if (!move) s->ResetPosition();
    }
    if (move) PlaySound(7);
    else StopSound(7);
}

void Cards::ShowStar(bool enable) { ShowStar(enable, zrbPrincipalClass && zrbPrincipalClass->ehEspecial); }

void Cards::ShowStar(bool enable, bool special) {
    if (!stars) return;
    stars->SetActive(enable);
    // Stars 1 to 3 come to the front for both kinds of target, while 4 to 6 do so for a special
    // one and otherwise go to the Default layer.
    for (int i = 0; i < 3; ++i) SetLayer(star[i], "ZorblinPuzzle");
    for (int i = 3; i < 6; ++i) SetLayer(star[i], special ? "ZorblinPuzzle" : "Default");
}

void Cards::ZoomInActive(GameObject* object, bool makeZoomOut) {
    auto* z = object ? object->GetComponent<ZoomIn>() : nullptr;
    if (!z) return;
    z->active = true;
    if (makeZoomOut) {
        // These settings stay on the component, so a later call without makeZoomOut does not undo
        // them.
        z->sizeXMax = z->sizeYMax = 1;
        z->startZoomOut = true;
    }
}

void Cards::PlaySound(int index) {
    // Tested before the cast, because -1 would become a huge unsigned index.
    if (index >= 0) PlayAt(sounds, static_cast<std::size_t>(index));
}

void Cards::StopSound(int index) {
    if (index >= 0) StopAt(sounds, static_cast<std::size_t>(index));
}

void Cards::PlayVoice(int index) {
    if (index >= 0) PlayAt(voices, static_cast<std::size_t>(index));
}

void Cards::SetFinalize(bool value) {
    finalize = value;
    // Passing false clears the flag but leaves the black panel as it is.
    if (!value) return;
    showPanelBlack = true;
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}

// Returns 0 while stages are still missing, so a caller can tell an unfinished game from a
// finished level.
int Cards::FinishedGameLevel() const { return stagesCompleted >= stagesToWin ? numeroFase : 0; }

// Going back is refused while a tapped card is turning and once the game is won or lost. It stays
// possible while the cards are being memorised, since playing is false then.
bool Cards::TakesBack() const { return !(playing && !canClick) && hourWin <= 0 && !winnedMinigame && !finishError; }

// Card::OnMouseDown asks this, so a card cannot be tapped once the back button has begun its fade.
bool Cards::Leaving() const { return buttonBackClass && buttonBackClass->showPanelBlack; }

// A reward game returns to the Videos scene, a level game to Splash.
void Cards::Exit() { SceneManager::LoadScene(numVideo != 0 ? "Videos" : "Splash"); }

// Puts the board back to the sizes and places kept in each object's ObjectData. Objects without
// that component are skipped, and z is left alone in both scale and position.
void Cards::ResetCardsPositions() {
    auto restore = [](GameObject* o, bool position) {
        auto* d = o ? o->GetComponent<ObjectData>() : nullptr;
        if (!d) return;
        Vector3 s = o->transform().localScale();
        o->transform().SetLocalScale({d->scale, d->scale, s.z});
        if (position) {
            Vector3 p = o->transform().position();
            o->transform().SetPosition({d->posXIni, d->posYIni, p.z});
        }
    };
    for (GameObject* c : cards) {
        restore(c, true);
        if (auto* body = c->GetComponent<Rigidbody2D>()) {
            // A kinematic body ignores gravity but still moves by its velocity, so the velocity
            // has to be zeroed too or the card would drift from its restored place.
            body->bodyType = RigidbodyType2D::Kinematic;
            body->velocity = {0, 0};
        }
        auto* r = c->GetComponent<SpriteRenderer>();
        if (r && r->sprite == imageFace) r->sprite = imageVerse;
    }
    // The magnifier, the number and the stage marks get back their scale but not their position.
    restore(lupa, false);
    restore(number, false);
    restore(nomes, true);
    restore(zrbGrupoPrincipal, true);
    for (GameObject* s : stages) restore(s, false);
}
