/*
 * Gives the player a stored anonymous id and reports saved progress to the analytics service under
 * it. StartFirebase must come first: it settles the consent flag and the id, then asks the service
 * whether it is ready, and the answer applies the settings. SetFirebaseEvents later walks a table
 * of stored keys and hands each row to InsertFirebase, which filters out empty values and passes
 * the rest to Send. The shared Guard joins the two sides: its mutex orders the answer against
 * changes of the id and against destruction, and its self pointer tells a late answer that the
 * controller is gone.
 */
#include "services/FirebaseController.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/analytics/Analytics.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

FirebaseController* FirebaseController::instance = nullptr;

namespace {

// Which editions send a row.
enum class Edition { All, Egg, EggG2 };

// One stored value to report: the Prefs key it is read from, the type letter that chooses how it
// is read, and the parameter name it is sent under. With duration set, an "F" value counts as
// minutes and goes out as ConvertTime text instead of a number.
struct Row {
    const char* key;
    const char* type;
    const char* parameter;
    bool duration;
    Edition edition;
};

// The events of a stage start, in the order they are sent.
const Row kRows[] = {
    {keys::NumeroFase, "I", "NUMEROFASE", false, Edition::All},
    {keys::VideosWatchedTotal, "I", "VIDEOSWATCHEDTOTAL", false, Edition::All},
    {keys::VideosWatchedTrophies, "I", "VIDEOSTROPHIES", false, Edition::All},
    {keys::QtdCardsPlayed, "I", "QTDCARDSPLAYED", false, Edition::All},
    {keys::QtdCardsWin, "I", "QTDCARDSWIN", false, Edition::All},
    {keys::TotalZrb, "I", "TOTALZRB", false, Edition::All},
    {keys::LevelComuns, "F", "COMUNS", false, Edition::All},
    {keys::LevelMedios, "F", "MEDIOS", false, Edition::All},
    {keys::LevelRaros, "F", "RAROS", false, Edition::All},
    {keys::LevelBabies, "F", "BABIES", false, Edition::All},
    {keys::LevelMuitoRaros, "F", "MUITORAROS", false, Edition::All},
    {keys::LevelEspeciais, "F", "ESPECIAIS", false, Edition::All},
    {keys::NumberClosedLinkGames, "I", "NUMBERCLOSEDLINKGAMES", false, Edition::All},
    {keys::QtdVote, "I", "QTDVOTE", false, Edition::All},
    {keys::QtdOpenCollection, "I", "QTDOPENCOLLECTION", false, Edition::All},
    {keys::QtdOpenItemCollection, "I", "QTDOPENITEMCOLLECTION", false, Edition::All},
    {keys::QtdInterstitialTotal, "I", "QTDINTERSTITIALTOTAL", false, Edition::All},
    {keys::DateFirst, "S", "DATE_FIRST", false, Edition::All},
    {keys::DateLast, "S", "DATE_LAST", false, Edition::All},
    {keys::ClicksInterstitial, "I", "CLICKSINTERSTITIAL", false, Edition::All},
    {keys::ClicksBanner, "I", "CLICKSBANNER", false, Edition::All},
    {keys::ClicksRewarded, "I", "CLICKSREWARDED", false, Edition::All},
    {keys::PrivacyPolicy, "I", "PRIVACYPOLICY", false, Edition::All},
    {keys::QtdBattlePlayed, "I", "QTDBATTLEPLAYED", false, Edition::Egg},
    {keys::QtdBattleWin, "I", "QTDBATTLEWIN", false, Edition::Egg},
    {keys::QtdBattleSkip, "I", "QTDBATTLESKIP", false, Edition::Egg},
    {keys::VideosWatchedBattleTotal, "I", "VIDEOSWATCHEDBATTLETOTAL", false, Edition::Egg},
    {keys::QtdBattleLostAll, "I", "QTDBATTLELOSTALL", false, Edition::Egg},
    {keys::TotalEggsOpened, "I", "TOTALEGGSOPENED", false, Edition::Egg},
    {keys::VideosWatchedKnife, "I", "VIDEOSWATCHEDKNIFE", false, Edition::EggG2},
    {keys::QtdKnifeMiniPlayed, "I", "QTDKNIFEMINIPLAYED", false, Edition::EggG2},
    {keys::QtdKnifeWin, "I", "QTDKNIFEWIN", false, Edition::EggG2},
    {keys::QtdPuzzleWin, "I", "QTDPUZZLEWIN", false, Edition::Egg},
    {keys::QtdPuzzlePlayed, "I", "QTDPUZZLEPLAYED", false, Edition::Egg},
    {keys::QtdRoletaPlayed, "I", "QTDROLETAPLAYED", false, Edition::Egg},
    {keys::VideosWatchedHammer, "I", "VIDEOSWATCHEDHAMMER", false, Edition::Egg},
    {keys::ClicksPuzzleLink, "I", "CLICKSPUZZLELINK", false, Edition::Egg},
    {keys::TotalTimeEggs, "F", "TOTALTIMEEGGS", true, Edition::Egg},
    {keys::TotalTimeAlmanix, "F", "TOTALTIMEALMANIX", true, Edition::Egg},
    {keys::TotalTimeTrophies, "F", "TOTALTIMETROPHIES", true, Edition::Egg},
    {keys::TotalTimePuzzle, "F", "TOTALTIMEPUZZLE", true, Edition::Egg},
    {keys::TotalTimeCards, "F", "TOTALTIMECARDS", true, Edition::Egg},
    {keys::TotalTimeKnife, "F", "TOTALTIMEKNIFE", true, Edition::EggG2},
    {keys::TotalTimeRoleta, "F", "TOTALTIMEROLETA", true, Edition::Egg},
    {keys::TotalTimeBattle, "F", "TOTALTIMEBATTLE", true, Edition::Egg},
};

// The play times summed into the total; the knife's counts in every egg edition.
const char* const kPlayTimes[] = {
    keys::TotalTimeEggs,  keys::TotalTimeAlmanix, keys::TotalTimeTrophies, keys::TotalTimePuzzle,
    keys::TotalTimeCards, keys::TotalTimeKnife,   keys::TotalTimeRoleta,   keys::TotalTimeBattle,
};

std::mt19937::result_type ClockSeed() {
    // A run on a set clock (tests, headless runs) takes that clock as the run has advanced it,
    // so the same run gives the same id.
    if (Application::ClockOverridden()) {
        LocalTime t = Application::Now();
        // Packs the date into a minute number, counting 31 days to each month. The result is no
        // true calendar distance, but different minutes never share a number. Year 2000, month 1,
        // day 1, 01:30 gives ((24000 + 1) * 31 + 1) * 1440 + 90 = 1071406170.
        std::uint64_t minutes = ((static_cast<std::uint64_t>(t.year) * 12 + t.month) * 31 + t.day) * 1440 +
                                static_cast<std::uint64_t>(t.hour) * 60 + t.minute;
        // The game time in milliseconds separates ids made within the same clock minute.
        auto ms = static_cast<std::uint64_t>(std::llround(static_cast<double>(Time::time()) * 1000.0));
        std::uint64_t v = minutes * 60000 + ms;
        // The generator is seeded from 32 bits, while v needs more; folding the upper half in lets
        // the high bits count as well.
        return static_cast<std::mt19937::result_type>(v ^ (v >> 32));
    }
    auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The second clock is shifted by one bit so that the two do not simply cancel out where their
    // bits agree.
    ticks ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) << 1;
    return static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32));
}

}  // namespace

// No lock is needed yet: the guard is not shared with anyone until StartFirebase hands a copy to
// the readiness check.
FirebaseController::FirebaseController() : guard_(std::make_shared<Guard>()) { guard_->self = this; }

FirebaseController::~FirebaseController() {
    // Waits for an answer that is being applied right now; later ones find nobody.
    std::lock_guard<std::mutex> lock(guard_->mutex);
    guard_->self = nullptr;
}

void FirebaseController::Awake() {
    // A duplicate leaves before it registers, so the first controller, with its id and its pending
    // answer, stays in charge.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void FirebaseController::OnDestroy() {
    if (instance == this) instance = nullptr;
    std::lock_guard<std::mutex> lock(guard_->mutex);
    // Cleared here already, and again in the destructor, so an answer that arrives between
    // OnDestroy and the freeing of the object is skipped too.
    guard_->self = nullptr;
}

// May be called again, for example when the consent changes: the stored id is reused, and the new
// readiness check applies the new flag. startFire is set before the check starts because the
// answer reads it.
void FirebaseController::StartFirebase(bool value) {
    startFire = value;
    std::string id = Prefs::GetString(keys::FirebaseUserId);
    // An id is made only when none is stored; replacing an existing one would make the same player
    // appear as a new one.
    if (id.empty()) {
        id = GenerateUserId();
        Prefs::SetString(keys::FirebaseUserId, id);
    }
    {
        // An earlier check may still be answering and reading userId. The lock ends with this
        // block, before the next check starts: the mutex is not recursive, so an answer given at
        // once on this thread would otherwise deadlock.
        std::lock_guard<std::mutex> lock(guard_->mutex);
        userId = id;
    }
    // The answer may come on any thread and after this controller is gone: it reaches the
    // controller only through the guard.
    std::shared_ptr<Guard> guard = guard_;
    Analytics::Sdk().CheckReadiness([guard](AnalyticsStatus status) {
        // Held until the settings are applied, so the controller cannot be destroyed halfway
        // through.
        std::lock_guard<std::mutex> lock(guard->mutex);
        FirebaseController* self = guard->self;
        if (!self) return;
        self->dependencyStatus = status;
        // ApplySettings is called directly because InitializeFirebase would lock the mutex this
        // thread already holds.
        if (status == AnalyticsStatus::Available) self->ApplySettings();
        else Log::Error(std::string("Could not resolve all Firebase dependencies: ") + AnalyticsStatusName(status));
    });
}

// Builds three capital letters followed by four digits, in the form "QKD4071". The letters come
// from the freshly seeded _random, the digits from the engine's own Random, so the clock seed
// alone does not fix the whole id.
std::string FirebaseController::GenerateUserId() {
    _random = std::make_unique<std::mt19937>(ClockSeed());
    std::string id;
    for (int i = 0; i < 3; ++i) id += GetRandomLetter();
    for (int i = 0; i < 4; ++i) id += static_cast<char>('0' + Random::Range(0, 9));
    return id;
}

std::string FirebaseController::GetRandomLetter() {
    // Needed when a letter is asked for before any id was generated, as with a stored id from an
    // earlier run.
    if (!_random) _random = std::make_unique<std::mt19937>(ClockSeed());
    std::uniform_int_distribution<int> offset(0, 25);
    char lower = static_cast<char>('a' + offset(*_random));
    return std::string(1, static_cast<char>(lower - 'a' + 'A'));
}

// The entry for callers outside a readiness answer. They must not hold the guard's mutex, which is
// taken here.
void FirebaseController::InitializeFirebase() {
    std::lock_guard<std::mutex> lock(guard_->mutex);
    ApplySettings();
}

// May run on the service's thread, so it touches just startFire, which is atomic, and userId,
// which the caller's lock protects. The collection setting goes first, so the consent is in force
// before the property and the id are handed over.
void FirebaseController::ApplySettings() {
    AnalyticsSdk& sdk = Analytics::Sdk();
    SetAnalyticsCollectionEnabled(startFire);
    sdk.SetUserProperty(kUserPropertySignUpMethod, "Google");
    sdk.SetUserId(userId);
    sdk.SetMinimumSessionDuration(std::chrono::seconds(10));
    sdk.SetSessionTimeout(std::chrono::minutes(30));
}

void FirebaseController::SetAnalyticsCollectionEnabled(bool value) { Analytics::Sdk().SetCollectionEnabled(value); }

std::string FirebaseController::ConvertTime(float timeGame) {
    // Milliseconds first, rounded, as a duration holds them: float noise such as 1.9999999
    // minutes must not read as 00:01:59. Values out of range are clamped, never undefined.
    double ms = static_cast<double>(timeGame) * 60000.0;
    // NaN compares false with both limits and would slip through the clamp into llround, which has
    // no defined result for it.
    if (std::isnan(ms)) ms = 0;
    // Lies below the largest 64-bit integer, about 9.22e18, so both the rounding and the later
    // change of sign stay in range.
    constexpr double kLimit = 9.0e18;
    ms = ms > kLimit ? kLimit : (ms < -kLimit ? -kLimit : ms);
    long long total = std::llround(ms);
    bool negative = total < 0;
    // The division below works on the positive amount and the sign returns as text: -0.5 minutes
    // becomes "-00:00:30".
    if (negative) total = -total;
    long long seconds = total / 1000;
    long long days = seconds / 86400;
    // Each unit is cut to its remainder within the next larger one. 1501.5 minutes are 90090
    // seconds: 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 30 seconds, printed as
    // "1.01:01:30".
    int h = static_cast<int>(seconds / 3600 % 24), m = static_cast<int>(seconds / 60 % 60),
        s = static_cast<int>(seconds % 60);
    char text[48];
    if (days > 0) std::snprintf(text, sizeof text, "%s%lld.%02d:%02d:%02d", negative ? "-" : "", days, h, m, s);
    else std::snprintf(text, sizeof text, "%s%02d:%02d:%02d", negative ? "-" : "", h, m, s);
    return text;
}

// Sends the value under the name of its stored key.
void FirebaseController::InsertFirebase(const std::string& topic, const std::string& type) {
    InsertFirebase(topic, topic, type, false);
}

void FirebaseController::InsertFirebase(const std::string& topic, const std::string& topicFire,
                                        const std::string& type) {
    InsertFirebase(topic, topicFire, type, false);
}

void FirebaseController::InsertFirebase(const std::string& topic, const std::string& type, bool convert) {
    InsertFirebase(topic, topic, type, convert);
}

// The other overloads end here. A type other than "I", "F" or "S" sends nothing, and convert
// matters for "F" alone.
void FirebaseController::InsertFirebase(const std::string& topic, const std::string& topicFire,
                                        const std::string& type, bool convert) {
    if (!Prefs::HasKey(topic)) return;
    if (type == "I") {
        std::int32_t value = Prefs::GetInt(topic);
        if (value > 0) Send(topicFire, std::int64_t{value});
    } else if (type == "F") {
        float value = Prefs::GetFloat(topic);
        // Written as a negation so that a stored NaN is rejected along with 0 and negative values.
        if (!(value > 0)) return;
        if (convert) Send(topicFire, ConvertTime(value));
        else Send(topicFire, static_cast<double>(value));
    } else if (type == "S") {
        std::string value = Prefs::GetString(topic);
        if (!value.empty()) Send(topicFire, std::move(value));
    }
}

// The event's name is userId, so StartFirebase must have set it. It is read without the lock,
// which holds only on the thread that also calls StartFirebase, its one writer.
void FirebaseController::Send(const std::string& parameter, AnalyticsParameter::Value value) {
    Analytics::Sdk().LogEvent(userId, AnalyticsParameter{parameter, std::move(value)});
}

Coroutine FirebaseController::SetFirebaseEvents() {
    const GameManager* gm = GameManager::instance;
    bool egg = gm && gm->quorvia;
    // G2 counts only on top of the egg edition. With no GameManager both flags are false, and just
    // the rows marked All are sent.
    bool g2 = egg && gm->quorviaG2;
    for (const Row& row : kRows) {
        if ((row.edition == Edition::Egg && !egg) || (row.edition == Edition::EggG2 && !g2)) continue;
        InsertFirebase(row.key, row.parameter, row.type, row.duration);
    }
    if (egg) {
        float total = 0;
        // The total has no stored key of its own, so it is summed here and goes straight to Send.
        // Times of 30.5 and 60 minutes give 90.5, sent as "01:30:30".
        for (const char* key : kPlayTimes) total += Prefs::GetFloat(key);
        if (total > 0) Send("TOTALTIMEGAME", ConvertTime(total));
    }
    // A stored "1" is reported as "No"; with any other value the event is left out.
    if (Prefs::GetString(keys::Gdpr) == "1") Send("GDPR", std::string("No"));
    // The one suspension comes after all the sending, so the events are not spread over several
    // frames.
    co_await NextFrame{};
}
