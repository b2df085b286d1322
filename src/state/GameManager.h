#pragma once
// The one object that lives for the whole run: edition settings and links, the play clocks
// that pace interstitials, and the record of a half-played egg stage. Created with "Splash";
// a copy made by a later visit of the menu removes itself at once, so the first one stays.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "state/StageData.h"

class GameManager : public engine::Component {
    ZT_COMPONENT(GameManager)
public:
    void Awake() override;
    void OnDestroy() override;
    void Bind(engine::Fields& f) override;

    void MakeSingleton();
    void ApplyTuning(const nlohmann::json& settings, const std::string& file);
    void ClearStageData();
    // Play time since the clock's start; a reading above 5 s restarts the clock.
    float TempoJogo();
    float TempoAlmanix();
    // Whether the player has cleared a stage (a board, a puzzle) since the game started.
    bool StageFinishedThisRun() const;

    // The product's settings file in assets/settings/ (set by the product's main).
    static void SetEditionSettings(const std::string& name);
    static const std::string& EditionSettings();
    // A file whose "Tuning" section is played instead of the product's (--tuning).
    static void SetTuningFile(const std::string& path);

    static GameManager* instance;

    float tempoJogo = 0;
    float horaInicioJogo = 0;
    float tempoAlmanix = 0;
    float horaInicioAlmanix = 0;
    float tempoExibirAdmob = 300;
    float sentidoBackground = -1;
    std::string linkFacebook;
    std::string emailContato;
    std::string linkPlayStore;
    std::string subjectEmail = "Zentorra - Contact";
    bool hasTrophy = true;
    StageData stageData;
    // The last tool other than the hand that the player was given, until the egg stage has
    // said that it went back to the hand (kept across scenes: leaving the stage takes it back).
    std::string toolGiven;
    bool quorvia = false;
    bool vexlo = false;
    bool drumlet = false;
    bool quorviaG2 = false;
    std::string linkVexloSplash;
    std::string linkCards;
    std::string linkPrivacyPolicy;
    // The stores' family-app rules: no full-screen ad before the player has played a stage,
    // one ad placement on a screen, and the studio's own game buttons marked as ads.
    bool familiesPolicy = false;
    int numeroFaseAtStart = 0;  // the stored stage when the run began

private:
    void ApplyEditionSettings();
    static float Measure(float& tempo, float& horaInicio);
};
