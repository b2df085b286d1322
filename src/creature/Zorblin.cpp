/*
 * Draws a creature number, records its rarity and egg, paints the figure slice by slice and
 * animates it. Every ChooseZorblin form leads to the full overload, which either takes the given
 * number or lets ZorblinCatalog::Choose draw one, then hands it to Show. Show stores numZorblin
 * before it starts the RenderTiledZorblin coroutine, because the coroutine reads that field at
 * each step. FixedUpdate separately rocks the figure and, when startMinigameRoleta is set in
 * "Gameplay", grows it in and ends with its voice. Stage numbers and found creatures come from
 * Prefs, the edition from GameManager.
 */
#include "creature/Zorblin.h"

#include "creature/ZorblinCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;
using ZorblinCatalog::Level;

namespace {
constexpr float kGrowStep = 0.03f;
bool IsGameplay() { return SceneManager::ActiveSceneName() == "Gameplay"; }
}  // namespace

// typeEgg is bound by name through EggsNames. Whatever is bound to ehMuitoRaro and ehEspecial
// lasts only until the next InitializeVariables, which clears both.
void Zorblin::Bind(Fields& f) {
    f.Field("angle", angle);
    f.Field("angleMax", angleMax);
    f.Field("velocity", velocity);
    f.Field("timeEffect", timeEffect);
    f.Field("movingLeft", movingLeft);
    f.Field("copia", copia);
    f.Field("ehMuitoRaro", ehMuitoRaro);
    f.Field("ehEspecial", ehEspecial);
    f.Field("startMinigameRoleta", startMinigameRoleta);
    f.Field("numEgg", numEgg);
    f.Enum("typeEgg", typeEgg, EggsNames());
    f.Field("numZorblin", numZorblin);
    f.Field("numeroFase", numeroFase);
    f.Field("makeZoomMais", makeZoomMais);
    f.Field("testando", testando);
    f.Field("sizeX", sizeX);
    f.Field("shake", shake);
}

void Zorblin::Awake() { InitializeVariables(); }

// Runs at Awake and again for each choice. The rarity flags are cleared ahead of the early return
// so that a repeated call still resets them.
void Zorblin::InitializeVariables() {
    ehMuitoRaro = false;
    ehEspecial = false;
    if (catalogueBuilt) return;
    catalogueBuilt = true;
    spRenderer = GetComponent<SpriteRenderer>();
    using ZorblinCatalog::AsText;
    using ZorblinCatalog::Group;
    using ZorblinCatalog::Numbers;
    // Text copies of the catalogue's lists. Choosing does not read them but asks ZorblinCatalog,
    // so changing a copy changes no draw.
    listaNivelComuns = AsText(Numbers(Level::Comuns));
    listaNivelMedios = AsText(Numbers(Level::Medios));
    listaNivelRaros = AsText(Numbers(Level::Raros));
    listaNivelMuitoRaros = AsText(Numbers(Level::MuitoRaros));
    listaNivelEspeciais = AsText(Numbers(Level::Especiais));
    listaNivelLendarios = AsText(Numbers(Level::Lendarios));
    listaNivelBaby = AsText(Numbers(Level::Baby));
    listaEver = AsText(Numbers(Group::Ever));
    listaWater = AsText(Numbers(Group::Water));
    listaLeaf = AsText(Numbers(Group::Leaf));
    listaDusk = AsText(Numbers(Group::Dusk));
    listaMoon = AsText(Numbers(Group::Moon));
    listaFire = AsText(Numbers(Group::Fire));
    listaShiny = AsText(Numbers(Group::Shiny));
    listaThunder = AsText(Numbers(Group::Thunder));
    listaDawn = AsText(Numbers(Group::Dawn));
    listaSun = AsText(Numbers(Group::Sun));
    // Read once here for GrowIn, which checks it at fixed steps; RefreshNumeroFase and
    // RenderTiledZorblin ask for the scene anew on each call.
    isGameplaySE = IsGameplay();
    RefreshNumeroFase();
    voices.clear();
    if (GameObject* v = GameObject::Find("Voices"))
        for (AudioSource* s : v->GetComponents<AudioSource>()) voices.emplace_back(s);
    // The puzzle is looked for first and the cards only when it is absent, so this sets at most
    // one of isPuzzle and isCards, while isMinigamePuzzleCards turns true for either.
    isPuzzle = isMinigamePuzzleCards = GameObject::Find("BoxPuzzle") != nullptr;
    if (!isPuzzle) isCards = isMinigamePuzzleCards = GameObject::Find("PanelCard") != nullptr;
}

// Without a GameManager the first generation counts, so the answer is 150.
int Zorblin::LastOfEdition() {
    const GameManager* gm = GameManager::instance;
    return ZorblinCatalog::LastScanned(gm && gm->quorviaG2);
}

void Zorblin::RefreshNumeroFase() {
    // A golden stage below 100 is played as stage 100; its creatures follow its real number.
    if (IsGameplay() && Prefs::GetInt(keys::NumeroFaseReal) != 0) {
        numeroFase = stored::Level(keys::NumeroFaseReal);
        return;
    }
    numeroFase = stored::Level(keys::NumeroFase);
}

// Only the presence of the two keys counts, not their values, and either one makes this false. The
// answer decides whether egg stages 20 and 30 still offer this pair.
bool Zorblin::LostFirstSpecials() const {
    return !Prefs::HasKey(keys::Zorblin(143)) && !Prefs::HasKey(keys::Zorblin(149));
}

// Without a GameManager, quorvia and quorviaG2 keep the defaults of Rules.
ZorblinCatalog::Rules Zorblin::CurrentRules() const {
    ZorblinCatalog::Rules r;
    r.numeroFase = numeroFase;
    if (const GameManager* gm = GameManager::instance) {
        r.quorvia = gm->quorvia;
        r.quorviaG2 = gm->quorviaG2;
    }
    r.isMinigamePuzzleCards = isMinigamePuzzleCards;
    r.isPuzzle = isPuzzle;
    r.isCards = isCards;
    r.lostFirstSpecials = LostFirstSpecials();
    return r;
}

void Zorblin::ChooseZorblin() { ChooseZorblin(0, 0, false, "", "", ""); }
void Zorblin::ChooseZorblin(int numVideo) { ChooseZorblin(numVideo, 0, false, "", "", ""); }
void Zorblin::ChooseZorblin(int numVideo, const std::string& nameList) {
    ChooseZorblin(numVideo, 0, false, "", nameList, "");
}
void Zorblin::ChooseZorblin(int numVideo, const std::string& nameList, const std::string& numNotZrb) {
    ChooseZorblin(numVideo, 0, false, numNotZrb, nameList, "");
}
void Zorblin::ChooseZorblin(const std::string& numNotZrb) { ChooseZorblin(0, 0, false, numNotZrb, "", ""); }

void Zorblin::ChooseZorblin(int numVideo, int numberDirect, bool chooseDirect, const std::string& numNotZrb,
                            const std::string& nameList, const std::string& nameNotList) {
    const ZorblinCatalog::Request request{numVideo, numNotZrb, nameList, nameNotList};
    // A direct number passes over the catalogue's rules and all three filters: it is shown as
    // given.
    if (chooseDirect) {
        // The direct number still takes its random value, as every choice does.
        InitializeVariables();
        RefreshNumeroFase();
        Random::Value();
        Show(numberDirect);
        return;
    }
    const ZorblinCatalog::Choice choice = ZorblinCatalog::Choose(
        request,
        [this] {
            // Runs anew before every attempt. The stage needs its own refresh because
            // InitializeVariables reads it only on its first call.
            InitializeVariables();
            RefreshNumeroFase();
            return CurrentRules();
        },
        [] { return Random::Value(); }, [](int a, int b) { return Random::Range(a, b); }, kMaxRetries);
    if (choice.fallback)
        Log::Warning(Str("Zorblin \"", gameObject()->name, "\": no creature admitted after ", kMaxRetries,
                         " retries (numVideo ", numVideo, ", nameList \"", nameList, "\", nameNotList \"",
                         nameNotList, "\", numNotZrb \"", numNotZrb, "\", stage ", numeroFase,
                         "); taking any non-legendary creature of the edition"));
    Show(choice.number);
}

// The fields set here and EhMuitoRaro() answer differently. For the special creature 143 both
// fields are true and the method is false; for the baby 172 both fields are false and the method
// is true.
void Zorblin::Show(int number) {
    numZorblin = number;
    ehMuitoRaro = false;
    ehEspecial = false;
    if (ZorblinCatalog::IsIn(Level::MuitoRaros, number)) {
        ehMuitoRaro = true;
    } else if (ZorblinCatalog::IsIn(Level::Especiais, number)) {
        ehEspecial = true;
        ehMuitoRaro = true;
    }
    // Called for its effect on typeEgg; the returned name is not needed. A legendary number such
    // as 150 leaves the egg of the previous choice in place.
    FindZorblin(numZorblin);
    StartCoroutine(RenderTiledZorblin());
}

std::string Zorblin::FindZorblin(int numero) {
    std::optional<Level> level = ZorblinCatalog::LevelOf(numero);
    if (!level) return "";
    if (std::optional<Eggs> egg = ZorblinCatalog::EggOf(*level)) typeEgg = *egg;
    return ZorblinCatalog::LevelName(*level);
}

std::string Zorblin::GetTypeZorblin(int numero) const {
    std::optional<ZorblinCatalog::Group> group = ZorblinCatalog::GroupOf(numero);
    return group ? ZorblinCatalog::GroupName(*group) : "";
}

bool Zorblin::ChooseAnotherZrb(const std::string& numNotZrb, int numero) const {
    return ZorblinCatalog::ChooseAnotherZrb(numNotZrb, numero);
}

bool Zorblin::EhMuitoRaro() const {
    return ZorblinCatalog::IsIn(Level::MuitoRaros, numZorblin) || ZorblinCatalog::IsIn(Level::Baby, numZorblin);
}

// The target is settled once at the start and held through a Ref. The coroutine ends when that Ref
// is empty or the children run out.
Coroutine Zorblin::RenderTiledZorblin() {
    Ref<GameObject> target = gameObject();
    if (IsGameplay() && !startMinigameRoleta)
        if (GameObject* grupo = GameObject::Find("ZorblinGrupo")) target = grupo;
    // One slice per frame spreads the loads of a figure; the children are read afresh at
    // every step, as is the number, which another choice may change meanwhile.
    for (int i = 0;; ++i) {
        GameObject* t = target.get();
        if (!t || i >= t->transform().childCount()) co_return;
        GameObject* child = t->transform().GetChild(i)->gameObject();
        // An inactive child costs no frame: 20 children with 5 switched off take 15 waits. An
        // active child without a renderer still takes its frame.
        if (!child->activeSelf()) continue;
        if (auto* r = child->GetComponent<SpriteRenderer>())
            r->sprite = LoadSprite(ZorblinCatalog::SlicePath(numZorblin, child->name));
        co_await NextFrame{};
    }
}

void Zorblin::FixedUpdate() {
    Sway();
    GrowIn();
}

void Zorblin::Sway() {
    if (!shake || copia) return;
    if (rouletteFigure < 0)
        rouletteFigure = gameObject()->CompareTag("ZorblinRoleta") || gameObject()->CompareTag("ZorblinGrupoRoleta");
    if (rouletteFigure) return;
    if (movingLeft) {
        // The turn comes only after the limit is passed, so the angle can overshoot by up to one
        // step: with angleMax 3 and velocity 0.2 the swing reaches about 3.2 at most.
        angle += velocity;
        if (angle > angleMax) movingLeft = false;
    } else {
        angle -= velocity;
        if (angle < -angleMax) movingLeft = true;
    }
    Vector3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, e.y, angle});
}

void Zorblin::GrowIn() {
    if (!makeZoomMais || !isGameplaySE || !startMinigameRoleta) return;
    Vector3 s = transform().localScale();
    // A sizeX of 0 marks a grow-in that has not begun: the present scale becomes the goal and
    // growth starts from nothing. The goal stays stored afterwards, so a second grow-in through
    // this branch needs sizeX back at 0 as well as makeZoomMais.
    if (sizeX == 0) {
        sizeX = s.x;
        s.x = s.y = 0;
    }
    s.x += kGrowStep;
    s.y += kGrowStep;
    if (s.x >= sizeX) {
        // Snaps to the goal, which steps of 0.03 can overshoot: a goal of 0.5 is passed at the
        // 17th step with 0.51. The x size serves for y too.
        transform().SetLocalScale({sizeX, sizeX, s.z});
        // Creature 1 speaks with voice 0, so the sources on "Voices" have to stand in catalogue
        // order.
        PlayVoice(numZorblin - 1);
        makeZoomMais = false;
        return;
    }
    transform().SetLocalScale(s);
}

void Zorblin::PlayVoice(int index) {
    if (testando || voices.empty()) return;
    // A voice list shorter than the catalogue, or an empty entry, leaves that creature silent.
    if (index < 0 || index >= static_cast<int>(voices.size())) return;
    AudioSource* source = voices[static_cast<std::size_t>(index)].get();
    if (!source || !source->clip) return;
    source->Play();
    // A clip of 1.2 seconds gives 1.7. A silent creature has returned before this and leaves
    // timeEffect as it was.
    timeEffect = source->ClipLength() + 0.5f;
}

std::string Zorblin::ReverseString(const std::string& text) {
    // By character, not by byte, so that an accented name stays valid text.
    std::string out;
    out.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: the bytes 6E C3 A9
        // yield C3 A9 first and then 6E.
        std::size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        out.append(text, start, end - start);
        end = start;
    }
    return out;
}
