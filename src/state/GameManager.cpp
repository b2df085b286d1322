/*
 * Keeps the run's single manager, lays an edition's settings and tuning over the defaults, and
 * reads the play clocks. Awake leads through MakeSingleton to ApplyEditionSettings, which fills
 * the fields through Bind and passes the same JSON on to ApplyTuning. The settings name and the
 * tuning file are static and read during Awake, so they must be set before the manager is created.
 * A section of the wrong shape is logged and passed over.
 */
#include "state/GameManager.h"


#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Fields.h"
#include "platform/data/JsonFields.h"
#include "platform/data/Resources.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"
#include "state/Tuning.h"

using namespace engine;

GameManager* GameManager::instance = nullptr;

namespace {
// A local static is built on first use, so the setter works before any manager exists. An empty
// path means that no tuning file was given.
std::string& TuningFileName() {
    static std::string path;
    return path;
}

std::string& SettingsName() {
    static std::string name;
    return name;
}
}  // namespace

void GameManager::SetEditionSettings(const std::string& name) { SettingsName() = name; }
void GameManager::SetTuningFile(const std::string& path) { TuningFileName() = path; }
const std::string& GameManager::EditionSettings() { return SettingsName(); }

void GameManager::Awake() { MakeSingleton(); }

void GameManager::MakeSingleton() {
    // A second copy leaves before it touches the instance, the starting stage or the tuning, so
    // the first one's state stays as it was.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    numeroFaseAtStart = engine::Prefs::GetInt(keys::NumeroFase);
    ApplyEditionSettings();
}

// A first play stores stage 1 before it is played, so only a stage above both counts.
bool GameManager::StageFinishedThisRun() const {
    // With 0 stored at the start, storing 1 is not a finish but 2 is; with 7 at the start, 8 is.
    return engine::Prefs::GetInt(keys::NumeroFase) > std::max(numeroFaseAtStart, 1);
}

void GameManager::OnDestroy() {
    // The test matters for a second copy, whose end must not clear the pointer to the first.
    if (instance == this) instance = nullptr;
}

// These strings are the keys of the "GameManager" section, so renaming one changes the settings
// format.
void GameManager::Bind(Fields& f) {
    f.Field("tempoExibirAdmob", tempoExibirAdmob);
    f.Field("sentidoBackground", sentidoBackground);
    f.Field("linkFacebook", linkFacebook);
    f.Field("emailContato", emailContato);
    f.Field("linkPlayStore", linkPlayStore);
    f.Field("subjectEmail", subjectEmail);
    f.Field("hasTrophy", hasTrophy);
    f.Field("quorvia", quorvia);
    f.Field("vexlo", vexlo);
    f.Field("drumlet", drumlet);
    f.Field("quorviaG2", quorviaG2);
    f.Field("linkVexloSplash", linkVexloSplash);
    f.Field("linkCards", linkCards);
    f.Field("linkPrivacyPolicy", linkPrivacyPolicy);
    f.Field("familiesPolicy", familiesPolicy);
}

// The product's own Tuning section, or the one of the file given with --tuning (a designer's
// trial of other numbers), which then stands alone.
void GameManager::ApplyTuning(const nlohmann::json& settings, const std::string& file) {
    nlohmann::json section;
    std::string from = file;
    if (TuningFileName().empty()) {
        if (settings.is_object() && settings.contains("Tuning")) section = settings["Tuning"];
    } else {
        from = TuningFileName();
        std::ifstream in(from);
        nlohmann::json j;
        try {
            // Thrown inside the try so that an unreadable file and bad JSON share one message and
            // one way out, with the tuning left as Reset made it.
            if (!in) throw std::runtime_error("cannot be read");
            j = ParseDataJson(in);
        } catch (const std::exception& e) {
            Log::Error(Str(from, ": ", e.what(), "; the default tuning stands"));
            return;
        }
        if (!j.is_object()) {
            Log::Error(Str(from, ": expected an object with a \"Tuning\" section; the default tuning stands"));
            return;
        }
        for (const auto& [key, value] : j.items())
            if (key != "Tuning" && key != "comment") Log::Error(Str(from, ": ", key, ": only \"Tuning\" is read from a tuning file; left out"));
        if (j.contains("Tuning")) section = j["Tuning"];
    }
    for (const auto& e : Tuning::Apply(section, from)) Log::Error(e);
}

void GameManager::ApplyEditionSettings() {
    const std::string& name = EditionSettings();
    // Reset comes first, so each early return below leaves the default tuning and not an earlier
    // one.
    Tuning::Reset();
    if (name.empty()) return;  // the scene's own values stand
    Resources& res = gameObject()->engine().Assets();
    nlohmann::json settings = res.LoadSettings(name);
    const std::string file = "settings/" + name + ".json";
    if (!settings.is_object() || !settings.contains("GameManager") || !settings["GameManager"].is_object()) {
        Log::Error(Str(file, ": \"GameManager\" must be an object of settings; the scene's values stand"));
    } else {
        std::vector<std::string> errors;
        JsonFieldReader reader(settings["GameManager"], res, file + ": GameManager", errors);
        Bind(reader);
        reader.Finish();
        for (const auto& e : errors) Log::Error(e);
    }
    // Runs even when the "GameManager" section was refused, as the two sections are judged apart.
    ApplyTuning(settings, file);
    // Without an edition the play button would lead nowhere: the product's name decides.
    if (!quorvia && !vexlo && !drumlet) {
        vexlo = name == "vexlo";
        drumlet = name == "drumlet";
        quorvia = !vexlo && !drumlet;
        quorviaG2 = quorviaG2 || name == "quorvia-g2";
        Log::Error(Str(file, ": no edition is on (quorvia, vexlo or drumlet); playing as the product \"", name, "\""));
    }
}

void GameManager::ClearStageData() {
    stageData.loadData = false;
    for (int egg = 1; egg <= 10; ++egg) {
        stageData.EggOpen(egg) = false;
        stageData.EggZor(egg) = 0;
    }
    stageData.background.clear();
}

float GameManager::Measure(float& tempo, float& horaInicio) {
    float now = Time::time();
    tempo = now - horaInicio;
    float measured = tempo;
    // With a start of 10, a call at 12 returns 2 and keeps the start; one at 16 returns 6 and
    // moves it to 16, so a call at 17 returns 1.
    if (tempo > 5.0f) horaInicio = now;
    return measured;
}

float GameManager::TempoJogo() { return Measure(tempoJogo, horaInicioJogo); }
float GameManager::TempoAlmanix() { return Measure(tempoAlmanix, horaInicioAlmanix); }
