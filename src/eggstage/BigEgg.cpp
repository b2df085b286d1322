// The egg stage's creation, start, per-step cycle and layout.
//
// Creation finds every object of the stage, reads the stage number and kind (normal, golden,
// bonus), lays out the eggs and chooses their creatures. Every fixed step then runs, in
// order: the black fade (and nothing else while it runs), the stage-end panel (and nothing
// else while it is up), the egg's motion, the opening step, the egg's tilt and sway, the
// light effect's turn and the stars' time-out.
#include "eggstage/BigEgg.h"

#include <cmath>

#include "collection/Nomes.h"
#include "creature/ItemBreaker.h"
#include "creature/Leaves.h"
#include "creature/WarningItemBreaker.h"
#include "creature/ProgressBar.h"
#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "creature/ZorblinCatalog.h"
#include "eggstage/Background.h"
#include "eggstage/CameraScript.h"
#include "eggstage/ReloadStage.h"
#include "eggstage/SmallEgg.h"
#include "frontend/FadeSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/core/Log.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "shared/Placement.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"
#include "state/Tuning.h"

using namespace engine;
using game::SetLocalY;
using game::SetWorldX;

namespace {
GameObject* Named(const std::string& name) { return GameObject::Find(name); }
template <class T>
T* ComponentOf(GameObject* o) {
    // Null passes through, so a lookup by name or tag can be chained without a check; the result
    // is null when either the object or its component is absent.
    return o ? o->GetComponent<T>() : nullptr;
}
void Hide(GameObject* o) {
    if (o) o->SetActive(false);
}
}  // namespace

// Gives null in a scene that has no object tagged "BigEgg", so callers must check the result.
BigEgg* BigEgg::Find() { return ComponentOf<BigEgg>(GameObject::FindWithTag("BigEgg")); }

void BigEgg::Bind(Fields& f) {
    f.Field("commonEgg", commonEgg);
    f.Field("mediumEgg", mediumEgg);
    f.Field("rareEgg", rareEgg);
    f.Field("mrareEgg", mrareEgg);
    f.Field("goldenEgg", goldenEgg);
    f.Field("imageCommon", imageCommon);
    f.Field("imageMedium", imageMedium);
    f.Field("imageRare", imageRare);
    f.Field("imageMrare", imageMrare);
    f.Field("imageBaby", imageBaby);
    f.Field("testando", testando);
    f.Field("versionWithCoins", versionWithCoins);
    f.Field("tempoBlack", tempoBlack);
    f.Field("qtdeClicksStage1", qtdeClicksStage1);
}

float BigEgg::ScreenCentreX() const { return cameraClass ? cameraClass->PosXCenterTela() : 0.0f; }

// Sets the tap count one short of the opening count: with the default qtdeClicksOpen of 15 it
// starts at 14. It writes to zorblinGrupoClass, which Awake therefore looks up before calling
// this.
void BigEgg::ApplyQuickTest() {
    velocidade = velocidadePadrao = 30;
    tempoBlack = 0.1f;
    qtdeClicks = qtdeClicksOpen - 1;
    if (zorblinGrupoClass) {
        zorblinGrupoClass->timeEffect = 0.1f;
        zorblinGrupoClass->testando = true;
    }
}

void BigEgg::FindObjects() {
    spRenderer = GetComponent<SpriteRenderer>();
    // The picture the scene gave the egg is kept here, because DefineLayoutFaseGolden puts it back
    // when it lays out a normal stage after another picture was shown.
    imageEgg = spRenderer ? spRenderer->sprite : nullptr;
    Vector3 s = transform().localScale();
    // Also kept for DefineLayoutFaseGolden, which restores x and y from these two values on every
    // layout that is not golden.
    sizeXoriginal = s.x;
    sizeYoriginal = s.y;
    sons = gameObject()->GetComponents<AudioSource>();
    if (GameObject* v = Named("Voices")) vozes = v->GetComponents<AudioSource>();
    if (GameObject* m = Named("Musics")) musics = m->GetComponents<AudioSource>();
    effect = GameObject::FindWithTag("Effect");
    panel = Named("Panel");
    zorblinPai = Named("Zorblins");
    miniGame = Named("MiniGame");
    panelRoleta = Named("PanelRoleta");
    progressBar = Named("ProgressBar");
    circleClickEgg = Named("CircleClickEgg");
    // Index and name differ by one: eggs[0] is the object EggName(1) names. An egg that is not in
    // the scene leaves null pointers and a home x of 0, so users of these arrays must check for
    // null.
    for (int i = 0; i < 10; ++i) {
        eggs[i] = Named(keys::EggName(i + 1));
        eggClasses[i] = ComponentOf<SmallEgg>(eggs[i]);
        posEggIni[i] = eggs[i] ? eggs[i]->transform().position().x : 0.0f;
    }
    // "Egg02" and "Egg09" stand in the middle column.
    posEggIni[1] = posEggIni[8] = 0;
    cameraClass = CameraScript::Main();
    background = GameObject::FindWithTag("Background");
    backgroundClass = ComponentOf<Background>(background);
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        stageNumbers[i] = ComponentOf<StageNumbers>(Named("StageNumber" + n));
        levelNumbers[i] = ComponentOf<StageNumbers>(Named("LevelNumber" + n));
        // Without coins these entries stay null.
        if (versionWithCoins) coinNumbers[i] = ComponentOf<StageNumbers>(Named("CoinNumber" + n));
    }
    buttonPlay = Named("ButtonPlay");
    buttonAlmanix = Named("ButtonAlmanix");
    buttonTrophies = Named("ButtonTrophies");
    buttonVote = Named("ButtonVote");
    buttonHome = Named("ButtonHome");
    ShowHomeButton(true);
    gameLevels = Named("GameLevels");
    gameCoins = Named("GameCoins");
    panelBlack = Named("PanelBlack");
    nomeZorblin = Named("Nomes");
    nomesClass = ComponentOf<Nomes>(nomeZorblin);
    zorblinPartesPrincipal = GameObject::FindGameObjectsWithTag("ZorblinParte");
    smallEggs = GameObject::FindGameObjectsWithTag("Egg");
    for (int i = 0; i < 5; ++i) {
        rachado[i] = Named("Rachado" + std::to_string(i + 1));
        rachadoG[i] = Named("RachadoGolden" + std::to_string(i + 1));
    }
    for (int i = 0; i < 6; ++i) {
        stars[i] = Named("Star" + std::to_string(i + 1));
        posStarIni[i] = stars[i] ? stars[i]->transform().position().x : 0.0f;
    }
    warningMinigame = Named("WarningMinigame");
    itemBreaker = Named("ItemBreaker");
    itemBreakerClass = ComponentOf<ItemBreaker>(itemBreaker);
    warningItemBreaker = Named("WarningItemBreaker");
    warningItemBreakerClass = ComponentOf<WarningItemBreaker>(warningItemBreaker);
    leavesClass = ComponentOf<Leaves>(Named("SpawnLeaves"));
    menuVrb = Named("MenuVrb");
    menuVrbSmall = Named("MenuVrbSmall");
    reloadStageClass = GetComponent<ReloadStage>();
}

// The order matters: objects are found first, then the stage kind and number are read, then the
// layout is made, and only then are the offer, the interstitial egg and the creatures chosen,
// since those steps depend on numeroFase and the stage flags.
void BigEgg::Awake() {
    zorblinGrupo = Named("ZorblinGrupo");
    zorblinGrupoClass = ComponentOf<Zorblin>(zorblinGrupo);
    if (testando) ApplyQuickTest();
    FindObjects();
    OcultaRachados();
    ActiveAllStars(false);

    // Any milestone other than 0 makes this a bonus stage. That hides the level counter and the
    // progress bar, and progressBarClass stays null, which is why Start checks it before use.
    numVideo = stored::Milestone(keys::VideoEgg);
    stageBonus = numVideo != 0;
    if (stageBonus) {
        Hide(gameLevels);
        Hide(progressBar);
        if (versionWithCoins) Hide(menuVrb), Hide(menuVrbSmall);
    } else {
        progressBarClass = ComponentOf<ProgressBar>(Named("greenBar"));
    }

    numberClicksEgg = Named("NumberClicksEgg");
    numberClicksEgg1 = Named("NumberClicksEgg1");
    numberClicksEgg2 = Named("NumberClicksEgg2");
    numberClicksEgg1Class = ComponentOf<StageNumbers>(numberClicksEgg1);
    numberClicksEgg2Class = ComponentOf<StageNumbers>(numberClicksEgg2);
    // Zero removes the stored key left by an earlier stage. DefineLayoutFaseGolden, further down,
    // writes it again when this stage is one of 10, 20 ... 90.
    SetNumeroFaseReal(0);

    numeroFase = stored::Level(keys::NumeroFase);
    // Writes the number back when the stored integer differs from the one stored::Level returned,
    // so later direct reads of the key agree with numeroFase.
    if (Prefs::GetInt(keys::NumeroFase) != numeroFase) Prefs::SetInt(keys::NumeroFase, numeroFase);
    // A tuned value of 0 or less keeps the scene's own count. This must come before the next line,
    // which copies the count into qtdeClicksOpen for stage 1.
    if (Tuning::Current().stage1Taps > 0) qtdeClicksStage1 = Tuning::Current().stage1Taps;
    if (numeroFase == 1) qtdeClicksOpen = qtdeClicksStage1;

    collectorTop = Named("Object Collector Top");
    collectorLeft = Named("Object Collector Left");
    collectorRight = Named("Object Collector Right");
    hasGameplaySaves = Prefs::HasKey(keys::GameplaySaves);
    if (hasGameplaySaves) {
        std::string why;
        // The check has to happen before anything acts on hasGameplaySaves. Once the flag is
        // cleared, the end of Awake chooses new creatures and Start skips LoadObjects.
        if (!ReloadStage::SaveUsable(Zorblin::LastOfEdition(), why)) {
            // A save that cannot be played on would give phantom eggs or creature 0: start the
            // stage afresh instead.
            Log::Warning(Str("the saved stage is discarded (", why, "); a fresh stage is laid out"));
            if (reloadStageClass) reloadStageClass->ClearObjects();
            hasGameplaySaves = false;
        }
    }

    // Drawn before DefineLayoutFaseGolden, which may replace numeroFase by 100. In stage 20 the
    // counter therefore gets 20 here, although numeroFase is 100 a few lines later.
    RefreshLevelCounter();
    if (versionWithCoins) RefreshCoinsCounter();

    if (stageBonus) {
        InactiveSmallEggs();
        if (zorblinGrupoClass) {
            // The rarity flags are set before ChooseZorblin is called. Milestones 30 and 50 set
            // ehMuitoRaro, 100 sets ehEspecial, and any other milestone sets neither.
            if (numVideo == 30 || numVideo == 50) zorblinGrupoClass->ehMuitoRaro = true;
            if (numVideo == 100) zorblinGrupoClass->ehEspecial = true;
            zorblinGrupoClass->ChooseZorblin(numVideo);
        }
    }
    DefineLayoutFaseGolden();
    if (faseGolden) Hide(numberClicksEgg);
    if (GameManager::instance && GameManager::instance->stageData.loadData) LoadSavedStage();

    // FixedUpdate measures the two-second wait of a restored stage from this time.
    horaAwake = Time::time();
    ChooseMinigame();
    Hide(miniGame);
    Hide(panelRoleta);
    CalcNumEggIntersticial();

    // With a usable save nothing is chosen here; in a normal stage Start brings the saved objects
    // back through LoadObjects. Stage 1 asks for a "common" egg first, other stages leave the type
    // open.
    if (!hasGameplaySaves) {
        ChooseAllZorblins();
        ChooseEggOpen(numeroFase == 1 ? "common" : "");
    }
    DimensionaTela();
}

void BigEgg::Start() {
    hourStartScreen = Time::time();
    // Only a normal stage is reloaded. Bonus and golden stages have their small eggs switched off,
    // so there is nothing to put saved eggs on.
    if (hasGameplaySaves && !stageBonus && !faseGolden && reloadStageClass) reloadStageClass->LoadObjects();
    if (progressBarClass) progressBarClass->SetSize(numeroFase);
    // The key is a one-time request and is deleted once served. Awake's layout reads it too, to
    // hold back a golden stage, so it must survive until this point.
    if (Prefs::GetString(keys::ShowPanel) == "true") {
        ShowPanelStage(true, true);
        Prefs::DeleteKey(keys::ShowPanel);
    } else if (!loadedStageData && !hasGameplaySaves && backgroundClass) {
        backgroundClass->ChooseBackground();
    }
    // Comes after the background is chosen, because the track is picked from the background's
    // number.
    PlayMusic();
    // The stage's analytics events; advertising and analytics never stop the game.
    if (FirebaseController* fire = FirebaseController::instance) {
        try {
            fire->StartCoroutine(fire->SetFirebaseEvents());
        } catch (const std::exception& e) {
            Log::Warning(Str("the stage's analytics events were not sent: ", e.what()));
        }
    }
    if (panelBlack) {
        // A panel left fully transparent is made opaque again, so that the opening fade starts
        // from black.
        if (auto* r = panelBlack->GetComponent<SpriteRenderer>(); r && r->color.a == 0) r->color.a = 1;
        panelBlack->transform().SetPosition({ScreenCentreX(), 0, 0});
    }
}

void BigEgg::FixedUpdate() {
    float now = Time::time();
    if (showPanelBlack) {
        // The same panel serves both directions: a pending puzzle, card or knife scene closes the
        // stage, anything else opens it. A restored stage stays black for its first two seconds:
        // created at 10 s, it takes its first opening step after 12 s.
        if (openPuzzle || openCard || openKnife) MakeFadeOut();
        else if (!(loadedStageData && now - horaAwake <= 2)) MakeFadeIn();
        return;
    }
    // While the panel is up the egg neither moves nor opens; only the button's zoom and a
    // requested restart are served.
    if (PanelVisible()) {
        MakeZoomButtonAlmanix();
        if (restart) PlayClick();
        return;
    }

    if (faseGolden) {
        // A hit of power 2 or 3 may step over a threshold: crossing it counts as reaching it.
        bool atThreshold = false;
        // Example with a total of 100, where one threshold is 16: a hit of power 3 takes the count
        // from 15 to 18, and 15 < 16 <= 18 counts as a crossing. The result depends only on the
        // counts before and after the last hit, so the second motion keeps running on each step
        // until those counts change.
        for (float t : {qtdeClicksGoldenEtapa1, qtdeClicksGoldenEtapa2, qtdeClicksGoldenEtapa3, qtdeClicksGoldenEtapa4,
                        qtdeClicksGoldenEtapa5, qtdeClicksGoldenTotal})
            atThreshold = atThreshold || CrossedGolden(t);
        if (atThreshold) MovimentaGoldenEgg2();
        else MovimentaGoldenEgg1();
    } else {
        MovimentaEgg();
    }
    OpenEgg();

    transform().SetEulerAngles({0, 0, angle});
    // The sway follows the tilt: an angle of 10 degrees moves the egg 0.2 units to the left of the
    // screen centre. Without moveEgg it stands exactly at the centre.
    float x = ScreenCentreX() + (moveEgg ? angle / -50.0f : 0.0f);
    SetWorldX(gameObject(), x);

    if (effect) {
        auto* r = effect->GetComponent<SpriteRenderer>();
        // The light turns only while it is drawn on one of these two layers; on any other layer
        // its angle is kept for the next time.
        if (r && (r->sortingLayerName == "Effect" || r->sortingLayerName == "RoletaFull")) {
            angleEffect -= velEffect;
            effect->transform().SetEulerAngles({0, 0, angleEffect});
        }
    }
    // A horaStar of 0 means that no star is being timed.
    if (horaStar > 0 && now - horaStar > (faseGolden ? tempoStarGolden : tempoStar)) ShowStar(false);
}

// Takes one step of the opening fade per call. showPanelBlack stays true until the last step, and
// that flag is what holds back the rest of FixedUpdate.
void BigEgg::MakeFadeIn() {
    if (!panelBlack) {
        showPanelBlack = false;
        return;
    }
    auto* r = panelBlack->GetComponent<SpriteRenderer>();
    panelBlack->transform().SetPosition({ScreenCentreX(), 0, 0});
    // OpeningStep returns true when the fade is complete. A panel without a sprite renderer counts
    // as complete at once, otherwise the stage would stay blocked.
    if (!r || Fade::OpeningStep(*r, Fade::kStep, false)) {
        showPanelBlack = false;
        panelBlack->transform().SetPosition({-30, 0, 0});
        if (GameManager::instance) GameManager::instance->horaInicioJogo = Time::time();
        // The stage may open straight onto the stage-end panel, as when Start served the ShowPanel
        // key. The banner is hidden then, and no interstitial is requested.
        if (PanelVisible()) {
            AdsController::HideBanner();
        } else {
            AdsController::ShowBanner();
            AdsController::RequestInterstitial();
        }
    }
}

// The panel's position is its state: x of exactly 0 means shown, any other value means hidden.
// Code that shows it must place it at 0 precisely, and nothing may rest there while hidden.
bool BigEgg::PanelVisible() const { return panel && panel->transform().position().x == 0; }

// Keeps field and store in step. Zero is stored as a missing key, so a key written here always
// holds a real stage number.
void BigEgg::SetNumeroFaseReal(int value) {
    numeroFaseReal = value;
    if (value != 0) Prefs::SetInt(keys::NumeroFaseReal, value);
    else if (Prefs::HasKey(keys::NumeroFaseReal)) Prefs::DeleteKey(keys::NumeroFaseReal);
}

// Depends on the egg's present height, so it must be called again after the egg is moved up or
// down, as DimensionaTela does last.
void BigEgg::UpdateFactorY() { factorY = transform().localPosition().y == 0 ? 0.5f : 0.64f; }

void BigEgg::DimensionaTela() {
    // The height of the fourth egg doubles as a marker: once it is 1.281 the layout has been
    // applied, and a later call only lifts the big egg from 0 to 0.34 if the panel is not showing.
    GameObject* egg04 = eggs[3];
    if (egg04 && egg04->transform().localPosition().y != 1.281f) {
        SetLocalY(eggs[3], 1.281f), SetLocalY(eggs[4], 1.281f);
        SetLocalY(eggs[5], -0.828f), SetLocalY(eggs[6], -0.828f);
        SetLocalY(eggs[7], -2.937f), SetLocalY(eggs[8], -2.937f), SetLocalY(eggs[9], -2.937f);
        SetLocalY(gameObject(), PanelVisible() ? 0.0f : 0.34f);
        posYZorblin = transform().position().y;
        SetLocalY(zorblinGrupo, posYZorblin);
        posYNomeZorblin = -2.1f;
        SetLocalY(nomeZorblin, posYNomeZorblin);
        // Each small figure is matched to its row by the exact height the scene gave it, then
        // takes the new height of that row's egg. The eggs must have been moved first. Figures at
        // any other height stay where they are.
        for (GameObject* figure : GameObject::FindGameObjectsWithTag("ZorblinSmallParte")) {
            float y = figure->transform().localPosition().y;
            if (y == 1.06f && eggs[3]) SetLocalY(figure, eggs[3]->transform().localPosition().y);
            else if (y == -1.27f && eggs[5]) SetLocalY(figure, eggs[5]->transform().localPosition().y);
            else if (y == -3.6f && eggs[7]) SetLocalY(figure, eggs[7]->transform().localPosition().y);
        }
        SetLocalY(progressBar, -7.938f);
        if (numberClicksEgg) numberClicksEgg->transform().SetLocalPosition({0, 3.2f, 0});
    } else if (transform().localPosition().y == 0 && !PanelVisible()) {
        SetLocalY(gameObject(), 0.34f);
    }
    UpdateFactorY();
}

void BigEgg::DefineLayoutFaseGolden() {
    bool showPanel = Prefs::GetString(keys::ShowPanel) == "true";
    // Stages 10 to 90 are played as stage 100, with the true number kept in numeroFaseReal. Stage
    // 110 and later multiples of ten keep their own number. While the stage-end panel is still to
    // be shown, nothing is converted.
    if (numeroFase < 100 && numeroFase % 10 == 0 && !showPanel) {
        SetNumeroFaseReal(numeroFase);
        numeroFase = 100;
    }
    faseGolden = !showPanel && (stageBonus ? numVideo == 100 : numeroFase % 10 == 0);
    if (faseGolden) {
        qtdeClicksGoldenTotal = stageBonus ? 100.0f : static_cast<float>(numeroFase);
        // The thresholds are sixths of the total, rounded down, with Etapa1 the highest. A total
        // of 100 gives 83, 66, 50, 33 and 16.
        float t = qtdeClicksGoldenTotal / 6.0f;
        qtdeClicksGoldenEtapa1 = std::floor(5 * t);
        qtdeClicksGoldenEtapa2 = std::floor(4 * t);
        qtdeClicksGoldenEtapa3 = std::floor(3 * t);
        qtdeClicksGoldenEtapa4 = std::floor(2 * t);
        qtdeClicksGoldenEtapa5 = std::floor(t);
        typeEgg = Eggs::golden;
        SetImageEgg();
        if (zorblinGrupoClass) {
            zorblinGrupoClass->ehEspecial = true;
            zorblinGrupoClass->ChooseZorblin(numVideo);
        }
    } else {
        if (stageBonus) {
            SetImageEgg();
            RefreshLabelClicks(true);
        } else if (spRenderer) {
            spRenderer->sprite = imageEgg;
            // A stage played in place has its first egg chosen already: its picture stays.
            if (!faseGolden) ShowChosenEggImage();
        }
        // Only x and y go back to their size at creation; z keeps its current value.
        Vector3 s = transform().localScale();
        transform().SetLocalScale({sizeXoriginal, sizeYoriginal, s.z});
    }
    if (faseGolden) {
        int total = stageBonus ? 100 : numeroFase;
        AtualizaContadorClicks(total);
        PosicionaContadorClicks(total);
        InactiveSmallEggs();
        RemoveSmallEggs();
        EnableObjectCollectors(false);
        if (GameObject* spawn = Named("SpawnLeaves")) spawn->SetActive(true);
    } else {
        EnableObjectCollectors(true);
    }
    // The rubber hammer a player earned with a video stays until the scene is left or a golden
    // stage is laid out; any other tool goes back to the hand.
    if (itemBreakerClass && (faseGolden || itemBreakerClass->Weapon() != Weapons::rubberHammer))
        itemBreakerClass->SetWeapon("hand");
    // A player who had a tool is told once that the new stage has the hand again.
    GameManager* gm = GameManager::instance;
    // Tested after the tool was reset above, so a kept rubber hammer does not trigger the notice.
    // Clearing toolGiven makes it appear once; horaHandBack records when it began.
    if (itemBreakerClass && itemBreakerClass->Weapon() == Weapons::hand && gm && !gm->toolGiven.empty()) {
        gm->toolGiven.clear();
        horaHandBack = Time::time();
    }
}

// eggs[] keeps its pointers, but eggClasses and smallEggs are emptied, so code that runs
// afterwards must expect null classes and an empty list.
void BigEgg::InactiveSmallEggs() {
    for (int i = 0; i < 10; ++i) {
        Hide(eggs[i]);
        eggClasses[i] = nullptr;
    }
    smallEggs.clear();
}

void BigEgg::RemoveSmallEggs() {
    for (GameObject* egg : smallEggs)
        if (auto* r = egg->GetComponent<SpriteRenderer>()) r->sortingLayerName = "Default";
}

void BigEgg::EnableObjectCollectors(bool enable) {
    for (GameObject* c : {collectorTop, collectorLeft, collectorRight})
        if (c) c->SetActive(enable);
}

void BigEgg::OcultaRachados() {
    for (int i = 0; i < 5; ++i) Hide(rachado[i]), Hide(rachadoG[i]);
}

void BigEgg::ActiveAllStars(bool enable) {
    for (GameObject* s : stars)
        if (s) s->SetActive(enable);
}

void BigEgg::RefreshLevelCounter() {
    if (stageBonus) return;
    StageNumbers::ShowNumber(levelNumbers, numeroFase);
}

void BigEgg::PlayMusic() {
    for (AudioSource* m : musics)
        if (m->isPlaying()) m->Stop();
    static const int kTrackOf[18] = {0, 0, 1, 0, 8, 8, 0, 1, 0, 2, 3, 4, 5, 4, 6, 0, 7, 4};
    int b = backgroundClass ? backgroundClass->NumBackground() : 0;
    // Backgrounds outside 2 to 17, and a missing background, play track 0. Background 14, for
    // example, plays musics[6].
    int track = b >= 2 && b <= 17 ? kTrackOf[b] : 0;
    // With fewer sources than the track needs, the stage stays silent, since the previous track
    // was already stopped.
    if (track < static_cast<int>(musics.size())) musics[static_cast<std::size_t>(track)]->Play();
}

void BigEgg::ChooseMinigame() {
    faseOpenMinigame = false;
    numEggOpening = 1;
    numEggOpenMinigame = 0;
    // Only odd stages offer a mini-game: 1 to 7 always, later ones by chance. A chance of 0.3
    // needs a random value of at least 0.7. Golden stages have even numbers and so get no offer.
    bool offers = numeroFase % 2 == 1 && (Random::Value() >= static_cast<float>(1.0 - Tuning::Current().minigameOfferChance) || numeroFase <= 7);
    faseOpenMinigame = offers;
    // A resumed stage whose number is stored as the last one warned about does not make its offer
    // a second time.
    if (hasGameplaySaves && numeroFase > 1 && Prefs::GetInt(keys::LastWarningStage) == numeroFase) {
        faseOpenMinigame = false;
        return;
    }
    if (loadedStageData || stageBonus) return;
    if (faseOpenMinigame) {
        numEggOpenMinigame = Random::Range(2, 10);
        // The first stage is fixed instead of random: mini-game 1, at egg 10.
        if (numeroFase == 1) {
            numEggOpenMinigame = 10;
            numMinigame = 1;
        } else {
            int last = Prefs::GetInt(keys::LastMinigame);
            // Rotates through the mini-games: after 1 comes 2, after 2 comes 3, after 3 comes 1
            // again. A stored 0 also leads to 2.
            numMinigame = last == 0 || last == 1 ? 2 : last == 2 ? 3 : 1;
        }
        if (warningMinigame) warningMinigame->SetActive(true);
    }
    faseOpenItemBreaker = true;
    AdsController::RequestRewarded(false);
}

void BigEgg::CalcNumEggIntersticial() {
    const Tuning& t = Tuning::Current();
    if (numeroFase == 1) {
        numEggShowIntersticial = t.interstitialEggStage1;
        return;
    }
    // The second chance applies to a fresh draw, made only when the first one fails. With both
    // chances at 0.5, the three egg numbers come up in 50, 25 and 25 percent of stages.
    if (Random::Value() <= t.interstitialEggChances[0]) numEggShowIntersticial = t.interstitialEggs[0];
    else numEggShowIntersticial = Random::Value() <= t.interstitialEggChances[1] ? t.interstitialEggs[1] : t.interstitialEggs[2];
}
