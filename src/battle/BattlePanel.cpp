/*
 * Plays a fixed sequence of moves and waits, then hands over to "Gameplay". Awake notes where the
 * scene placed the figures and beams, moves them off to the sides and starts the first wait.
 * FixedUpdate then passes from stage to stage through flags: canStart, showPlayer, showEnemy,
 * showLight, textUp, finished. The first three stages share one timer, hourStart with waiting, so
 * each must clear it before the next begins. A missing figure or beam is passed over, so the
 * sequence still reaches its end.
 */
#include "battle/BattlePanel.h"

#include "creature/StageNumbers.h"
#include "frontend/PanelBlack.h"
#include "frontend/PanelWhite.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

void BattlePanel::Bind(Fields& f) {
    f.Field("timeToStart", timeToStart);
    f.Field("timeChange1", timeChange1);
    f.Field("timeChange2", timeChange2);
    f.Field("velocity", velocity);
    f.Field("timeToFinish", timeToFinish);
}

void BattlePanel::Hide(GameObject* o) {
    if (o) o->SetActive(false);
}

void BattlePanel::Show(GameObject* o) {
    if (o) o->SetActive(true);
}

void BattlePanel::MoveBy(GameObject* o, float dx, float dy) {
    if (!o) return;
    Vector3 p = o->transform().position();
    o->transform().SetPosition({p.x + dx, p.y + dy, p.z});
}

void BattlePanel::Awake() {
    glacor = GameObject::Find("Glacor");
    tov = GameObject::Find("Player");
    light1 = GameObject::Find("Light1");
    light2 = GameObject::Find("Light2");
    playBattleText = GameObject::Find("PlayBattleText");
    playBattleNext = GameObject::Find("PlayBattleNext");
    gameLevels = GameObject::Find("GameLevels");
    static const char* digitNames[4] = {"LevelNumber1", "LevelNumber2", "LevelNumber3", "LevelNumber4"};
    for (int i = 0; i < 4; ++i) {
        levelNumber[i] = GameObject::Find(digitNames[i]);
        // Index 3 is the digit hidden below 1000 and index 2 the one hidden below 100, so the
        // higher index is the higher place.
        levelNumbersClass[i] = levelNumber[i] ? levelNumber[i]->GetComponent<StageNumbers>() : nullptr;
    }
    if (GameObject* ice = GameObject::Find("ParticlesIce")) particlesIce = ice->GetComponent<ParticleSystem>();
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();

    if (const Prefab* black = LoadPrefab("Prefabs/PanelBlack"))
        if (GameObject* o = Instantiate(black)) panelBlackClass = o->GetComponent<PanelBlack>();
    if (const Prefab* white = LoadPrefab("Prefabs/PanelWhite"))
        if (GameObject* o = Instantiate(white)) panelWhiteClass = o->GetComponent<PanelWhite>();

    // The texts are hidden only after they were looked up; ShowText brings them back through the
    // kept pointers.
    Hide(playBattleText);
    Hide(playBattleNext);
    // The figures wait beside the screen and slide back to where the scene put them.
    if (glacor) {
        Vector3 p = glacor->transform().position();
        // The home x must be read before the move, since FixedUpdate slides the figure back
        // towards it. Only x changes for the two figures; the beams keep both x and y.
        posXGlacor = p.x;
        glacor->transform().SetPosition({6, p.y, p.z});
    }
    if (tov) {
        Vector3 p = tov->transform().position();
        posXTov = p.x;
        tov->transform().SetPosition({-6, p.y, p.z});
    }
    if (light1) {
        Vector3 p = light1->transform().position();
        posXLight1 = p.x, posYLight1 = p.y;
        light1->transform().SetPosition({-5.08f, 9.3f, p.z});
    }
    if (light2) {
        Vector3 p = light2->transform().position();
        posXLight2 = p.x, posYLight2 = p.y;
        light2->transform().SetPosition({5.08f, -9.3f, p.z});
    }

    numeroFase = stored::Level(keys::NumeroFase);
    // The real stage is stored here, before AtualizaContadorLevels overwrites numeroFase with the
    // level of the next boss.
    Prefs::SetInt(keys::LastLevelShowed, numeroFase);
    StartWait();
    Hide(gameLevels);
}

void BattlePanel::Start() {
    if (panelBlackClass) panelBlackClass->SetShowPanelBlack(true);
}

void BattlePanel::PlaySound(int index) {
    if (index >= 0 && index < static_cast<int>(sounds.size()) && sounds[static_cast<std::size_t>(index)])
        sounds[static_cast<std::size_t>(index)]->Play();
}

// A wait is a flag and its start, not a start time of 0, so that a scene opened at engine
// time 0 (a test, a direct load) still waits.
void BattlePanel::StartWait() {
    hourStart = Time::time();
    waiting = true;
}

// False while no wait is running, whatever hourStart holds.
bool BattlePanel::WaitOver(float seconds) const { return waiting && Time::time() - hourStart > seconds; }

void BattlePanel::FixedUpdate() {
    // The stages are separate tests in running order, so one call can end a stage and take the
    // first step of the next.
    if (!canStart) {
        if (!WaitOver(timeToStart)) return;
        waiting = false;
        hourStart = 0;
        canStart = true;
        showPlayer = true;
        PlaySound(0);
    }

    if (showPlayer && tov) {
        Vector3 p = tov->transform().position();
        // A step is taken only while it still falls short of home, so the figure rests up to one
        // step before it. With velocity 0.15, a start at -6 and a home of -2, it makes 26 steps
        // and stops at -2.1. The speed is per call and not scaled by time.
        if (posXTov > p.x + velocity) {
            tov->transform().SetPosition({p.x + velocity, p.y, p.z});
        } else if (!waiting) {
            // The first call after arrival starts the pause; waiting then tells later calls that
            // it is running, so it is not restarted each time.
            StartWait();
        } else if (WaitOver(timeChange1)) {
            waiting = false;
            hourStart = 0;
            showPlayer = false;
            showEnemy = true;
            PlaySound(1);
        }
    } else if (showPlayer) {
        // Without the figure the stage ends at once, with neither its pause nor the next sound.
        showPlayer = false, showEnemy = true;
    }

    if (showEnemy && glacor) {
        Vector3 p = glacor->transform().position();
        // The mirror of the player's slide: this figure comes from x 6 and moves left.
        if (posXGlacor < p.x - velocity) {
            glacor->transform().SetPosition({p.x - velocity, p.y, p.z});
        } else if (!waiting) {
            StartWait();
        } else if (WaitOver(timeChange2)) {
            waiting = false;
            hourStart = 0;
            showEnemy = false;
            showLight = true;
            PlaySound(2);
        }
    } else if (showEnemy) {
        showEnemy = false, showLight = true;
    }

    if (showLight) {
        // Both beams must be home before the text: light 1 alone could arrive first (or at
        // once, were it placed on its starting x) and leave light 2 stopped half way.
        bool home = true;
        auto step = [&](GameObject* light, float x, float y) {
            if (!light) return;
            Vector3 p = light->transform().position();
            Vector3 target{x, y, p.z};
            // MoveTowards does not pass its target and ends exactly on it, so the comparison below
            // can become true. Each beam covers up to twice velocity per call, 0.3 by default.
            Vector3 next = Vector3::MoveTowards(p, target, velocity * 2);
            light->transform().SetPosition(next);
            if (!(next == target)) home = false;
        };
        step(light1, posXLight1, posYLight1);
        step(light2, posXLight2, posYLight2);
        if (home) {
            showLight = false;
            ShowText();
        }
    }

    // Without finished, the request would be repeated on each later call, as hourFinish is reset
    // to 0.
    if (textUp && !finished && Time::time() - hourFinish > timeToFinish) {
        finished = true;
        hourFinish = 0;
        // With a black panel the scene name must be set before the fade is asked for; without one
        // the scene is loaded directly.
        if (panelBlackClass) {
            panelBlackClass->nameNextScene = "Gameplay";
            panelBlackClass->SetFinalize(true);
        } else {
            SceneManager::LoadScene("Gameplay");
        }
    }
}

void BattlePanel::ShowText() {
    if (particlesIce) particlesIce->Play();
    if (numeroFase > 10) AtualizaContadorLevels();
    // This second test sees the number already raised. Stage 14 has become 20 and shows the
    // digits, stage 9990 has become 10000 and shows the plain text, and stage 10 was never raised.
    if (numeroFase > 10 && numeroFase <= kMaxLevelShown) {
        Show(playBattleNext);
        Show(gameLevels);
    } else {
        Show(playBattleText);
    }
    if (panelWhiteClass) panelWhiteClass->SetShowWithFade(true);
    hourFinish = Time::time();
    textUp = true;
}

// Integer division drops the last digit before ten is added: 11 and 19 give 20, while 20 itself
// gives 30. The addition saturates, so a huge stage does not overflow.
int BattlePanel::NextBossLevel(int stage) { return Prefs::SaturatingAdd(stage / 10 * 10, 10); }

void BattlePanel::AtualizaContadorLevels() {
    // This must run once per card: a second call would turn 20 into 30 and shift the group again.
    numeroFase = NextBossLevel(numeroFase);
    const int n = numeroFase;
    // From stage 9991 on the next boss would be level 10000, which four digits cannot show
    // (it would read "0000"); the card then shows its plain text.
    if (n > kMaxLevelShown) return;
    StageNumbers::ShowNumber(levelNumbersClass, n);
    // The digits stand left-aligned after the text: each missing leading digit moves the
    // group one digit to the left.
    if (n < 1000) {
        Hide(levelNumber[3]);
        MoveBy(gameLevels, -0.35f, 0);
    } else {
        // Four digits need no shift to the left; the text and the digits both move down by 0.4
        // instead.
        MoveBy(gameLevels, 0, -0.4f);
        MoveBy(playBattleNext, 0, -0.4f);
    }
    // The shifts add up: 120 moves the group by -0.35, while 20 passes both tests and moves it by
    // -0.7.
    if (n < 100) {
        Hide(levelNumber[2]);
        MoveBy(gameLevels, -0.35f, 0);
    }
}
