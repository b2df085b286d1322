// Taps on the big egg, cracks, the opening and the reveal.
//
// A tap sets the breaking tool moving; its hit (the tool touching "CircleClickEgg") calls
// CheckEggClick, which counts `power` taps and starts a swing or a jump. When the motion has
// readied the egg (horaOpenEgg), OpenEgg swells it for 0.15 s and opens it: the creature
// stands there as a black silhouette, and a tap after `tempoBlack` colours it, plays its
// voice, shows its name and records it in the stored keys.
#include <cmath>

#include "collection/Nomes.h"
#include "creature/ItemBreaker.h"
#include "creature/Leaves.h"
#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "creature/ZoomMore.h"
#include "eggstage/BigEgg.h"
#include "eggstage/ReloadStage.h"
#include "eggstage/SmallEgg.h"
#include "frontend/TapCue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/data/Resources.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "shared/Placement.h"
#include "state/StoredKeys.h"

using namespace engine;
using game::SetLayer;

namespace {
// Rarity letters of stage 1's eggs, "Egg01" ... "Egg10".
const char* const kStage1Letters[10] = {"C", "M", "C", "C", "C", "M", "M", "C", "MR", "C"};
}  // namespace

// An index outside 0 to 9 gives an empty string, the same value ChooseAllZorblins passes where no
// letter is fixed.
const char* BigEgg::Stage1Letters(int index) { return index >= 0 && index < 10 ? kStage1Letters[index] : ""; }

namespace {

// An object that is missing or has no renderer gives an empty name, which matches none of the
// layers compared here.
std::string LayerOf(GameObject* o) {
    auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    return r ? r->sortingLayerName : "";
}
void SetLayerTree(GameObject* o, const std::string& layer) {
    if (!o) return;
    for (auto* r : o->GetComponentsInChildren<SpriteRenderer>(true)) r->sortingLayerName = layer;
}
void SetColorTree(GameObject* o, Color c) {
    if (!o) return;
    for (auto* r : o->GetComponentsInChildren<SpriteRenderer>(true)) r->color = c;
}
// Gives the two-digit slice number at the end of a child's name: "Part07" gives "07", "7" is
// padded to "07", and an empty name becomes "00".
std::string SliceSuffix(const std::string& childName) {
    std::string s = childName.size() >= 2 ? childName.substr(childName.size() - 2) : childName;
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return s;
}
// 42 becomes "000042"; a number with more than six digits is kept whole.
std::string Padded6(int n) {
    std::string d = std::to_string(n);
    if (d.size() < 6) d.insert(0, 6 - d.size(), '0');
    return d;
}
void RaiseFloat(const std::string& key) { Prefs::SetFloat(key, Prefs::GetFloat(key) + 1); }
}  // namespace

std::string BigEgg::ReverseString(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

// Without a creature figure the answer is false, so the egg is treated as an ordinary one.
bool BigEgg::ZorblinEhRaro() const { return zorblinGrupoClass && zorblinGrupoClass->EhMuitoRaro(); }

void BigEgg::OnMouseDown() {
    if (warningOnScreen && !PanelVisible()) PointAtOffer();
    if (PanelVisible() || startMinigame || startRoleta || warningOnScreen || playingCoin) return;
    // The egg is swelling open: a strike now would belong to the next egg.
    if (horaOpenEgg > 0 || abrir) return;
    // Drawn once per egg, since EndOfReveal sets it back to -1: 1 is a swing, 2 a jump. A golden
    // egg and test mode get the swing whatever the draw.
    if (numMovimento == -1) numMovimento = Random::Value() <= 0.5f || faseGolden || testando ? 1 : 2;
    bool toolShown = itemBreaker && itemBreaker->activeSelf();
    // With the tool shown a tap only starts its strike, and is ignored while the egg moves or an
    // arrow is in flight. The press is remembered in clickMouseButton because CheckEggClick does
    // nothing without it when the hit arrives.
    if (!moveEgg && !jumping && toolShown && itemBreakerClass && !itemBreakerClass->shootingArrow) {
        itemBreakerClass->Move(true);
        clickMouseButton = Input::GetMouseButtonDown(0);
    } else if (!toolShown) {
        // OpenEgg hides the tool, so the taps of the reveal, which colour the creature and then
        // dismiss it, come through here directly.
        clickMouseButton = Input::GetMouseButtonDown(0);
        CheckEggClick();
    }
}

// Gives 1 for 3.5 s after horaHandBack and 0 otherwise; a horaHandBack of 0 means there is nothing
// to point at.
int BigEgg::CueLevel(const std::string& what) const {
    return what == "hand-back" && horaHandBack > 0 && Time::time() - horaHandBack < 3.5f ? 1 : 0;
}

// The egg waits for the offer below it: its cues point there at once.
void BigEgg::PointAtOffer() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag("OfferCue"))
        if (auto* cue = o->GetComponent<TapCue>()) cue->Nudge();
}

// One entry for three states. On layer "Egg" the hit is counted and a motion starts; with a black
// silhouette the tap reveals the creature and records it; with a coloured one it ends the reveal.
// A hit during a swing or a jump is dropped, so one motion finishes before the next begins.
void BigEgg::CheckEggClick() {
    if (gameObject()->name != "BigEgg" || moveEgg || !clickMouseButton || jumping) return;
    float now = Time::time();
    if (LayerOf(gameObject()) == "Egg") {
        if (horaStar == 0) ShowStar(false);
        // A jump is only requested here; this branch leaves qtdeClicks as it was.
        if (numMovimento == 2) {
            jump = true;
            movendoEsquerda = true;
            qtdeMovs = 0;
        } else {
            PlaySound(0);
            moveEgg = true;
            movendoEsquerda = true;
            qtdeMovs = 0;
            // The swing starts one step away from 0. Rock counts a pass only when the angle is
            // exactly 0, so this step has to fit the step of the motion, which is doubled in the
            // first golden one. At a speed of 2 the angle climbs to 22, turns and meets 0 again.
            angle += faseGolden ? 2 * velocidade : velocidade;
            qtdeClicksAntes = qtdeClicks;
            qtdeClicks += power;
            // MovimentaEgg tests for the exact total, so the count must not pass it: 9 of 10 with
            // a power of 3 becomes 10. At 12 the egg would never count as complete.
            if (!faseGolden && qtdeClicks > qtdeClicksOpen) qtdeClicks = qtdeClicksOpen;
            // The golden egg opens on its exact total: a strong tool's last hit lands on it
            // instead of passing it, so every tool can finish the egg.
            const int goldenTotal = static_cast<int>(qtdeClicksGoldenTotal);
            if (faseGolden && qtdeClicksAntes < goldenTotal && qtdeClicks > goldenTotal) qtdeClicks = goldenTotal;
        }
        if (ZorblinEhRaro() && qtdeClicks <= qtdeClicksOpen - 1 && !faseGolden) {
            ShowStar(true);
        } else if (faseGolden) {
            ShowStarRandom();
            // The golden counter runs down: after 30 taps on the bonus egg it shows 100 - 30 = 70.
            // In a golden stage it starts from the stage number.
            int n = (stageBonus ? 100 : numeroFase) - qtdeClicks;
            PosicionaContadorClicks(n);
            AtualizaContadorClicks(n);
        }
        RefreshLabelClicks(true);
        return;
    }
    if (isBlack) {
        // Taps that come before the silhouette has stood for tempoBlack are ignored. The same
        // clock is restarted below to time the coloured creature.
        if (horaEfeito <= 0 || now - horaEfeito <= tempoBlack) return;
        TurnZorblinBlack(false);
        isBlack = false;
        horaEfeito = now;
        int n = zorblinGrupoClass ? zorblinGrupoClass->numZorblin : 0;
        // Voices count from 0 and creatures from 1. Without a figure n is 0 and the index -1,
        // which PlayVoice ignores.
        PlayVoice(n - 1);
        ShowZorblinNameEffect(n, ZorblinEhRaro());
        {
            // The record, its counters and the stage save (or its clearing with the stage's
            // last creature) are one commit: a game killed in between keeps all or none.
            Prefs::Batch batch;
            // A golden creature was already recorded by OpenEgg, so only its two group counters
            // are raised here.
            if (!faseGolden) {
                UpdateStoredKeys(std::to_string(n));
                if (eggsOpened >= qtdeEggs) {
                    // This has to follow UpdateStoredKeys, which saves the stage's objects; in the
                    // other order the finished stage would be left saved. The next stage number is
                    // stored already at this tap, before the panel appears, and the panel later
                    // stores it too.
                    if (reloadStageClass) reloadStageClass->ClearObjects();
                    Prefs::SetInt(keys::NumeroFase, Prefs::SaturatingAdd(numeroFase, 1));
                }
            }
            if (zorblinGrupoClass) {
                RaiseFloat(zorblinGrupoClass->FindZorblin(n));
                RaiseFloat(keys::QtdGroup(zorblinGrupoClass->GetTypeZorblin(n)));
            }
        }
        if (versionWithCoins && !testando) CreateCoins();
        return;
    }
    // The coloured creature stays until its effect time is over.
    if (horaEfeito > 0 && zorblinGrupoClass && now - horaEfeito > zorblinGrupoClass->timeEffect) EndOfReveal();
}

void BigEgg::ChooseAllZorblins() {
    if (faseGolden || stageBonus) return;
    for (GameObject* egg : smallEggs) {
        auto* small = egg->GetComponent<SmallEgg>();
        if (!small) continue;
        int index = std::atoi(egg->name.substr(3, 2).c_str()) - 1;
        // Only stage 1 has fixed letters: "Egg03" gives index 2 and so "C". In later stages the
        // letter is empty.
        small->ChooseZorblin(numeroFase == 1 && index >= 0 && index < 10 ? kStage1Letters[index] : "");
    }
}

// An egg that is passed in is taken as it is, even when already marked `opened`. Otherwise one is
// drawn among the unopened eggs, leaving out eggNot and, if a type is given, eggs of other types.
// When no egg qualifies, the earlier choice stays in place.
void BigEgg::ChooseEggOpen(const std::string& type, GameObject* egg, GameObject* eggNot) {
    if (faseGolden || stageBonus) return;
    SmallEgg* chosen = egg ? egg->GetComponent<SmallEgg>() : nullptr;
    if (!egg) {
        std::vector<SmallEgg*> candidates;
        for (GameObject* e : smallEggs) {
            auto* s = e->GetComponent<SmallEgg>();
            if (!s || s->opened || e == eggNot) continue;
            if (!type.empty() && EggsNames()[static_cast<std::size_t>(s->typeEgg)] != type) continue;
            candidates.push_back(s);
        }
        if (candidates.empty()) return;
        // Drawing among the qualifying eggs is the same as drawing among all until one
        // qualifies, without the endless loop when none is left.
        chosen = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size()) - 1))];
        egg = chosen->gameObject();
        // Only a drawn egg changes the tap count, and only after stage 1. An egg passed in
        // explicitly leaves qtdeClicksOpen alone.
        if (numeroFase > 1) qtdeClicksOpen = chosen->qtdeClicksOpen;
    }
    if (!chosen) return;
    // Marked when chosen, not when opened, so a later draw cannot return the same egg.
    chosen->opened = true;
    smallEgg = egg;
    if (zorblinGrupoClass) zorblinGrupoClass->ChooseZorblin(chosen->numZorblin, true);
    chosen->shakeSelected = true;
    ShowChosenEggImage();
    RefreshLabelClicks(true);
    qtdeCoinsEgg = chosen->qtdeCoins;
}

void BigEgg::ShowChosenEggImage() {
    auto* chosen = smallEgg ? smallEgg->GetComponent<SmallEgg>() : nullptr;
    if (!chosen || !spRenderer) return;
    const Sprite* image = nullptr;
    switch (chosen->typeEgg) {
        case Eggs::common: image = commonEgg; break;
        case Eggs::medium: image = mediumEgg; break;
        case Eggs::rare: image = rareEgg; break;
        case Eggs::mrare: image = mrareEgg; break;
        default: break;
    }
    if (image) spRenderer->sprite = image;
}

// Sets taps, coins and picture for an egg whose type is golden or follows its creature's rarity.
// Without a figure the rarity falls back to legendary, which has no case here, so nothing changes.
void BigEgg::SetImageEgg() {
    const Sprite* image = nullptr;
    if (typeEgg == Eggs::golden) {
        qtdeClicksOpen = 100, qtdeCoinsEgg = 10, image = goldenEgg;
    } else {
        Eggs rarity = zorblinGrupoClass ? zorblinGrupoClass->typeEgg : Eggs::legendary;
        switch (rarity) {
            case Eggs::common: qtdeClicksOpen = 10, qtdeCoinsEgg = 1, image = imageCommon; break;
            case Eggs::medium: qtdeClicksOpen = 15, qtdeCoinsEgg = 2, image = imageMedium; break;
            case Eggs::rare: qtdeClicksOpen = 20, qtdeCoinsEgg = 3, image = imageRare; break;
            case Eggs::mrare: qtdeClicksOpen = 30, qtdeCoinsEgg = 5, image = imageMrare; break;
            // The second generation's 30-video egg holds a baby: as many taps and coins as the
            // first generation's 30-video egg, in a picture of its own.
            case Eggs::baby: qtdeClicksOpen = 30, qtdeCoinsEgg = 5, image = imageBaby; break;
            default: return;
        }
    }
    if (spRenderer) spRenderer->sprite = image;
}

// The five cracks lie at sixths of the total. For 30 taps they come at 5, 10, 15, 20 and 25, so a
// count of 12 shows the first two. Overlays already active are skipped.
void BigEgg::ChangeEggImage() {
    for (int k = 5; k >= 1; --k) {
        GameObject* overlay = rachado[k - 1];
        if (!overlay || overlay->activeSelf()) continue;
        // Every crack the count has passed: a jump asks once per landing, and a strong hit
        // may pass two thresholds at once.
        if (static_cast<float>(qtdeClicksOpen) / 6.0f * static_cast<float>(k) <= static_cast<float>(qtdeClicks))
            overlay->SetActive(true);
    }
}

// While horaOpenEgg is set each call swells the egg by 0.01. Once 0.15 s have passed the same call
// sets `abrir` and goes on to the opening below, which clears it again, so the opening part runs
// once per egg.
void BigEgg::OpenEgg() {
    float now = Time::time();
    if (horaOpenEgg > 0) {
        Vector3 s = transform().localScale();
        transform().SetLocalScale({s.x + 0.01f, s.y + 0.01f, s.z});
        if (now - horaOpenEgg > 0.15f) {
            horaOpenEgg = 0;
            abrir = true;
            // The swelling adds up from call to call, so the original size is put back before the
            // next egg uses this object.
            transform().SetLocalScale({sizeXoriginal, sizeYoriginal, s.z});
            angle = 0;
            moveEgg = false;
            OcultaRachados();
            RefreshLabelClicks(false);
            // A golden creature is recorded as soon as the egg opens, not at the tap that colours
            // it.
            if (faseGolden) {
                int n = zorblinGrupoClass ? zorblinGrupoClass->numZorblin : 0;
                Prefs::Batch batch;
                UpdateStoredKeys(std::to_string(n));
                // The 100-video egg is golden too, but it is no stage of the player's progress.
                if (!stageBonus) {
                    // A stage number held aside counts as the player's progress; without one the
                    // current stage does. With 24 held aside, 25 is stored.
                    Prefs::SetInt(keys::NumeroFase, Prefs::SaturatingAdd(numeroFaseReal > 0 ? numeroFaseReal : numeroFase, 1));
                    if (Prefs::HasKey(keys::StartGolden)) Prefs::DeleteKey(keys::StartGolden);
                }
            }
        }
    }
    if (!abrir) return;
    if (itemBreakerClass) {
        itemBreakerClass->ClearArrows();
        // A strike under way is this egg's: it ends here, and no hit of it counts on the next.
        if (itemBreakerClass->Move()) itemBreakerClass->SetWeapon(itemBreakerClass->weaponName);
        itemBreakerClass->Move(false);
    }
    clickMouseButton = false;
    PlaySound(1);
    // Leaving layer "Egg" is what sends the following taps in CheckEggClick to the reveal steps.
    if (spRenderer) spRenderer->sortingLayerName = "Default";
    horaEfeito = now;
    TurnZorblinBlack(true);
    BringZorblinToFront(true);
    if (spRenderer) spRenderer->sprite = imageEgg;
    isBlack = true;
    eggsOpened += 1;
    if (itemBreaker) itemBreaker->SetActive(false);

    // The layer test lets a small egg be replaced once only, because it moves to "Default" on the
    // next line. A bonus egg has no small egg to replace.
    if (!stageBonus && smallEgg && LayerOf(smallEgg) == "Egg") {
        SetLayer(smallEgg, "Default");
        auto* small = smallEgg->GetComponent<SmallEgg>();
        if (small) small->shakeSelected = false;
        if (zorblinGrupo) {
            GameObject* copy = Instantiate(zorblinGrupo, zorblinPai ? &zorblinPai->transform() : nullptr);
            copy->name = "ZorblinSmall" + std::to_string(numEggOpening);
            // Must be set before TurnZorblinBlack, which colours the copy only when this name is
            // not empty.
            lastZrbSmallCreated = copy->name;
            copy->tag = "ZorblinSmallParte";
            if (small) small->zorblinSmall = copy;
            if (auto* z = copy->GetComponent<Zorblin>()) z->copia = true;
            copy->transform().SetPosition(smallEgg->transform().position());
            SetLayerTree(copy, "ZorblinSmall");
            // The copy was taken from a figure already painted black. This call keeps the big
            // figure black and gives the copy its own colours.
            TurnZorblinBlack(true, copy);
            Vector3 cs = copy->transform().localScale();
            copy->transform().SetLocalScale({0.4f, 0.4f, cs.z});
        }
    }
    abrir = false;
    Vector3 p = transform().position();
    transform().SetPosition({ScreenCentreX(), p.y, p.z});
}

// Puts a saved creature back in its egg's place without an opening. A number outside 1 to 10, a
// missing egg or a missing figure returns before any counter is raised.
void BigEgg::CreateSmallZorblin(int numberEgg, int numZor, int numberZor) {
    GameObject* egg = numberEgg >= 1 && numberEgg <= 10 ? eggs[numberEgg - 1] : nullptr;
    if (!egg || !zorblinGrupo) return;
    eggAux = egg;
    SetLayer(egg, "Default");
    GameObject* copy = Instantiate(zorblinGrupo, zorblinPai ? &zorblinPai->transform() : nullptr);
    StartCoroutine(RenderTiledZorblinSmall(copy, numZor));
    copy->name = "ZorblinSmall" + std::to_string(numberZor);
    lastZrbSmallCreated = copy->name;
    copy->tag = "ZorblinSmallParte";
    if (auto* z = copy->GetComponent<Zorblin>()) {
        // The copy carries the big figure's number, so the saved one is written over it. numEgg is
        // set as well because SaveDataStage files each creature under its egg number.
        z->numZorblin = numZor;
        z->copia = true;
        z->numEgg = numberEgg;
    }
    copy->transform().SetPosition(egg->transform().position());
    SetLayerTree(copy, "ZorblinSmall");
    // The copy gets its normal colours, while the big figure is painted black as a side effect.
    TurnZorblinBlack(true, copy);
    if (auto* small = egg->GetComponent<SmallEgg>()) small->zorblinSmall = copy;
    Vector3 cs = copy->transform().localScale();
    copy->transform().SetLocalScale({0.35f, 0.35f, cs.z});
    if (auto* grow = copy->GetComponent<ZoomMore>()) {
        grow->SetSizeDefault();
        grow->SetActive(true);
    }
    // A restored creature counts like an opened egg, so the stage still ends after the right
    // number of eggs.
    numEggOpening += 1;
    eggsOpened += 1;
}

// Loads one slice per frame to spread the work. The figure is held through a Ref and looked up
// again after each wait, so the routine ends if it is destroyed meanwhile. Creature 42 with a
// child ending in "07" loads "000042_07"; inactive children are passed over.
Coroutine BigEgg::RenderTiledZorblinSmall(GameObject* figure, int numZor) {
    Ref<GameObject> target(figure);
    for (std::size_t i = 0;; ++i) {
        GameObject* f = target.get();
        if (!f || i >= f->transform().children().size()) break;
        GameObject* child = f->transform().children()[i]->gameObject();
        if (child->activeSelf())
            if (auto* r = child->GetComponent<SpriteRenderer>())
                r->sprite = LoadSprite("Sprites/Zorblins/Sliced/" + Padded6(numZor) + "_" + SliceSuffix(child->name));
        co_await NextFrame{};
    }
}

// The flag paints the big figure's parts black or back to normal. A figure passed as zorblinObject
// is treated the opposite way: it gets its normal colours, and only when turnBlack is true and a
// small copy has been named.
void BigEgg::TurnZorblinBlack(bool turnBlack, GameObject* zorblinObject) {
    Color c = turnBlack ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
    for (GameObject* part : zorblinPartesPrincipal)
        if (auto* r = part->GetComponent<SpriteRenderer>()) r->color = c;
    if (turnBlack && !lastZrbSmallCreated.empty() && zorblinObject) SetColorTree(zorblinObject, {1, 1, 1, 1});
}

void BigEgg::BringZorblinToFront(bool bringFront) {
    for (GameObject* part : zorblinPartesPrincipal) SetLayer(part, bringFront ? "Zorblin" : "Default");
}

// For creature 12 this sets the key "12" to "true" and adds one to "QTD12" and to both totals. A
// bonus egg then closes its video entry, and a golden stage saves no stage objects.
void BigEgg::UpdateStoredKeys(const std::string& numberZor) {
    // One commit with whatever the caller records alongside (the roulette calls it alone).
    Prefs::Batch batch;
    Prefs::SetString(numberZor, "true");
    Prefs::AddInt("QTD" + numberZor);
    Prefs::AddInt(keys::TotalZrb);
    Prefs::AddInt(keys::TotalEggsOpened);
    if (stageBonus) {
        Prefs::SetInt(keys::LastVideoEgg, numVideo);
        Prefs::DeleteKey(keys::VideoEgg);
        // The hundredth video completes the series, so the count of watched videos starts again
        // from 0.
        if (numVideo == 100) Prefs::SetInt(keys::VideosWatched, 0);
    } else if (!faseGolden && reloadStageClass) {
        reloadStageClass->SaveObjects();
    }
}

// Test mode is silent, and an index without a sound is ignored, so callers need not check.
void BigEgg::PlaySound(int index, float position) {
    if (testando || index < 0 || index >= static_cast<int>(sons.size())) return;
    sons[static_cast<std::size_t>(index)]->PlayFrom(position);
}

void BigEgg::PlayVoice(int index) {
    if (testando || index < 0 || index >= static_cast<int>(vozes.size())) return;
    vozes[static_cast<std::size_t>(index)]->Play();
}

// While the roulette runs, the name, effect and stars use the roulette's layers instead of the egg
// stage's.
void BigEgg::ShowZorblinNameEffect(int numZor, bool isRare) {
    if (isRare) ShowStars(true);
    if (nomesClass) nomesClass->ChooseName("Zorblin" + std::to_string(numZor));
    if (effect) {
        Vector3 p = effect->transform().position();
        effect->transform().SetPosition({ScreenCentreX(), p.y, p.z});
    }
    SetLayer(nomeZorblin, startRoleta ? "ZorblinRoleta" : "Zorblin");
    SetLayer(effect, startRoleta ? "RoletaFull" : "Effect");
}

// Moves one star on at each call: Star1, Star2, Star3 and back to Star1. A creature with
// ehEspecial also gets a partner: Star6 with the first, Star4 with the second, Star5 with the
// third. horaStar at 0 means that no star is showing.
void BigEgg::ShowStar(bool enable) {
    if (!enable) {
        for (GameObject* s : stars)
            if (s) SetLayer(s, "Default"), s->SetActive(false);
        horaStar = 0;
        return;
    }
    ActiveAllStars(true);
    int chosen = 0, partner = 5;  // "Star1" with "Star6"
    if (lastStar == "Star1") chosen = 1, partner = 3;
    else if (lastStar == "Star2") chosen = 2, partner = 4;
    SetLayer(stars[chosen], "Star");
    if (zorblinGrupoClass && zorblinGrupoClass->ehEspecial) SetLayer(stars[partner], "Star");
    lastStar = "Star" + std::to_string(chosen + 1);
    horaStar = Time::time();
    PositionStars();
}

void BigEgg::ShowStarRandom() {
    // Keeps the star now showing until horaStar is back at 0, so quick taps do not pile up several
    // stars.
    if (horaStar != 0) return;
    ActiveAllStars(true);
    PositionStars();
    SetLayer(stars[Random::Range(1, 6) - 1], "Star");
    horaStar = Time::time();
}

// ShowStar(false) switches the stars off, so they are switched on before their layer is set. The
// red ones join in only for a creature with ehEspecial.
void BigEgg::ShowStars(bool enable) {
    ActiveAllStars(true);
    if (enable) PositionStars();
    std::string layer = enable ? (startRoleta ? "ZorblinRoleta" : "Star") : "Default";
    for (GameObject* s : GameObject::FindGameObjectsWithTag("Star")) SetLayer(s, layer);
    if (zorblinGrupoClass && zorblinGrupoClass->ehEspecial)
        for (GameObject* s : GameObject::FindGameObjectsWithTag("StarRed")) SetLayer(s, layer);
}

// Only x follows the egg; each star keeps its own height.
void BigEgg::PositionStars() {
    static const float kOffset[6] = {-1.08f, 1.942f, -1.281f, -2.12f, 1.53f, 1.48f};
    float x = transform().position().x;
    for (int i = 0; i < 6; ++i) {
        if (!stars[i]) continue;
        Vector3 p = stars[i]->transform().position();
        stars[i]->transform().SetPosition({x + kOffset[i], p.y, p.z});
    }
}

// Shows the taps still needed. With 23 left the first digit object shows 3 on the right and the
// second shows 2 on the left; below ten the first stands alone in the middle. A negative rest is
// shown as 0.
void BigEgg::RefreshLabelClicks(bool show) {
    if (!show) {
        if (numberClicksEgg1) numberClicksEgg1->SetActive(false);
        if (numberClicksEgg2) numberClicksEgg2->SetActive(false);
        return;
    }
    int r = qtdeClicksOpen - qtdeClicks;
    if (numberClicksEgg1) numberClicksEgg1->SetActive(true);
    auto placeX = [](GameObject* o, float x) {
        if (!o) return;
        Vector3 p = o->transform().localPosition();
        o->transform().SetLocalPosition({x, p.y, p.z});
    };
    if (r < 10) {
        if (numberClicksEgg2) numberClicksEgg2->SetActive(false);
        placeX(numberClicksEgg1, 0);
    } else {
        if (numberClicksEgg2) numberClicksEgg2->SetActive(true);
        placeX(numberClicksEgg1, 0.15f);
        placeX(numberClicksEgg2, -0.15f);
    }
    std::string t = std::to_string(r < 0 ? 0 : r);
    if (numberClicksEgg1Class) numberClicksEgg1Class->numeroEscolhido = t.back() - '0';
    if (numberClicksEgg2Class && r > 9) numberClicksEgg2Class->numeroEscolhido = t[t.size() - 2] - '0';
}

// Index 0 is the units digit and stands furthest right: 207 puts 7 at +0.5, 0 at the centre and 2
// at -0.5. With `place` false the digits keep their x, but their layers are still set.
void BigEgg::PosicionaContadorClicks(int numero, bool place) {
    float c = ScreenCentreX();
    float xs[4] = {c, c, c, c};
    if (numero < 10) xs[0] = c;
    else if (numero < 100) xs[0] = c + 0.25f, xs[1] = c - 0.25f;
    else if (numero < 1000) xs[0] = c + 0.5f, xs[1] = c, xs[2] = c - 0.5f;
    else xs[0] = c + 0.75f, xs[1] = c + 0.25f, xs[2] = c - 0.25f, xs[3] = c - 0.75f;
    int shown = numero < 10 ? 1 : numero < 100 ? 2 : numero < 1000 ? 3 : 4;
    for (int i = 0; place && i < shown; ++i) {
        if (!stageNumbers[i]) continue;
        GameObject* d = stageNumbers[i]->gameObject();
        Vector3 p = d->transform().position();
        d->transform().SetPosition({xs[i], p.y, p.z});
    }
    // The places of the number shown: on the golden bonus egg the taps left, which are not the
    // stage's digits (100 taps at stage 7 need three places).
    for (int i = 0; i < 4; ++i)
        if (stageNumbers[i]) SetLayer(stageNumbers[i]->gameObject(), i < shown ? "LabelsStage" : "Default");
}

void BigEgg::AtualizaContadorClicks(int n) {
    if (n == 0) {
        // With no taps left the units digit is blanked with -1 instead of showing 0.
        if (stageNumbers[0]) stageNumbers[0]->numeroEscolhido = -1;
        return;
    }
    StageNumbers::ShowNumber(stageNumbers, n);

    float x = static_cast<float>(n);
    int phase = 6;
    // The phase is the first threshold that the number left still exceeds, and 6 when it exceeds
    // none.
    if (x > qtdeClicksGoldenEtapa1 + 1) phase = 1;
    else if (x > qtdeClicksGoldenEtapa2 + 1) phase = 2;
    else if (x > qtdeClicksGoldenEtapa3) phase = 3;
    else if (x > qtdeClicksGoldenEtapa4 + 1) phase = 4;
    else if (x > qtdeClicksGoldenEtapa5 + 1) phase = 5;
    // The leaves change only when a new phase is entered, not at every tap, and the last phase
    // asks for 10 of them. Phase 1 just resets the memory, as does a count still equal to the
    // stage number.
    if (phase == 1) {
        etapaFolhas = 1;
    } else if (static_cast<int>(etapaFolhas) != phase) {
        etapaFolhas = static_cast<float>(phase);
        if (leavesClass) leavesClass->SetQtdLeaves(phase == 6 ? 10 : phase);
    }
    if (n == numeroFase) etapaFolhas = 1;
}

// Disabling remembers the present radius and sets it to 0; enabling puts the remembered one back.
// Calls have to alternate, because a second disabling in a row would remember 0.
void BigEgg::DisableCollider(bool disable) {
    auto* circle = GetComponent<CircleCollider2D>();
    if (!circle) return;
    if (disable) {
        colliderSizeDefault = circle->radius;
        circle->radius = 0;
    } else {
        circle->radius = colliderSizeDefault;
    }
}
