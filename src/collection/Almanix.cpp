/*
 * Runs a picture book of creatures. Awake gathers the creatures already won and the page's slots,
 * then draws the first page; each turn changes the page number held by Pagina and redraws the same
 * slots for it, then prefetches the page likely to come next. A button's colour is also its state:
 * white lets TurnPage act, grey stops it. The fade-in has to finish before the ways out turn
 * white, and both exits store the time spent before they load the next scene.
 */
#include "collection/Almanix.h"

#include <algorithm>

#include "collection/BookTints.h"
#include "collection/Detail.h"
#include "collection/Pagina.h"
#include "creature/ZorblinCatalog.h"
#include "frontend/FadeSteps.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Fields.h"
#include "platform/data/JsonFields.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

void Almanix::Bind(Fields& f) {
    BindCounts(f);
    f.Field("backgroundDay", backgroundDay);
    f.Field("backgroundNight", backgroundNight);
    f.Field("showPanelBlack", showPanelBlack);
}

// Kept apart from Bind so that an edition's settings can reach these two counts and none of the
// other fields.
void Almanix::BindCounts(Fields& f) {
    f.Field("maxPagina", maxPagina);
    f.Field("qtdCharacters", qtdCharacters);
}

void Almanix::Awake() {
    panelBlack = GameObject::Find("PanelBlack");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    GameObject* pagina = GameObject::Find("Pagina1");
    paginaClass = pagina ? pagina->GetComponent<Pagina>() : nullptr;
    paginas = GameObject::FindGameObjectsWithTag("Pagina");
    som = GetComponent<AudioSource>();
    if (GameObject* v = GameObject::Find("Voices"))
        for (AudioSource* s : v->GetComponents<AudioSource>()) voices.emplace_back(s);
    ChooseBackground();
    // Must come before the loop below, which asks the store about creatures 1 to qtdCharacters.
    ApplyEditionCounts();

    for (int n = 1; n <= qtdCharacters; ++n)
        if (Prefs::GetString(keys::Zorblin(n)) == "true") listaZorblins.push_back(std::to_string(n));
    for (int k = 1; k <= kSlots; ++k) {
        GameObject* slot = GameObject::Find(SlotName(k));
        if (!slot) Log::Error(Str("Almanix: no slot \"", SlotName(k), "\" in the scene"));
        // A missing slot is stored as null all the same, so that slot k stays at index k - 1; the
        // loops over slots skip it.
        slots.push_back(slot);
    }
    // Needs the won creatures and the slots, so it can't move above the two loops.
    SelecionaPagina();

    buttonLeft = GameObject::Find("ButtonLeft");
    buttonRight = GameObject::Find("ButtonRight");
    buttonBack = GameObject::Find("ButtonBack");
    buttonHome = GameObject::Find("ButtonHome");
    // The puzzle edition's book has no way home but back.
    if (buttonHome && GameManager::instance && GameManager::instance->vexlo) {
        buttonHome->SetActive(false);
        buttonHome = nullptr;
    }
    // The book opens on its first page; nothing leaves it before it has faded in.
    SetButton(buttonLeft, false);
    SetButton(buttonBack, false);
    SetButton(buttonHome, false);
}

// Lays the edition's counts over the scene's. No settings name, no readable object or no "Almanix"
// entry leaves the scene's values without a word; an entry of the wrong kind is logged.
void Almanix::ApplyEditionCounts() {
    const std::string& name = GameManager::EditionSettings();
    if (name.empty()) return;  // the scene's values stand
    Resources& res = gameObject()->engine().Assets();
    nlohmann::json settings = res.LoadSettings(name);
    if (!settings.is_object() || !settings.contains("Almanix")) return;
    const std::string where = "settings/" + name + ".json: Almanix";
    if (!settings["Almanix"].is_object()) {
        Log::Error(where + " must be an object of settings; the scene's values stand");
        return;
    }
    std::vector<std::string> errors;
    // The reader writes straight into the fields, so the old values are kept here to go back to.
    const int pages = maxPagina, creatures = qtdCharacters;
    JsonFieldReader reader(settings["Almanix"], res, where, errors);
    BindCounts(reader);
    reader.Finish();
    for (const auto& e : errors) Log::Error(e);
    // The counts are judged as a pair: if either is out of range, both return to the scene's
    // values, so a new page count never stands beside a rejected creature count.
    if (maxPagina < 0 || qtdCharacters < 1 || qtdCharacters > ZorblinCatalog::kLastNumber) {
        Log::Error(Str(where, ": maxPagina ", maxPagina, " and qtdCharacters ", qtdCharacters,
                       " make no book; keeping ", pages, " and ", creatures));
        maxPagina = pages;
        qtdCharacters = creatures;
    }
}

// Night runs from 20:00 to 5:59 and day from 6:00 to 19:59. If the chosen picture isn't set, the
// scene's own stays.
void Almanix::ChooseBackground() {
    GameObject* background = GameObject::Find("Background");
    auto* r = background ? background->GetComponent<SpriteRenderer>() : nullptr;
    if (!r) return;
    int hour = Application::Now().hour;
    const Sprite* chosen = hour < 6 || hour >= 20 ? backgroundNight : backgroundDay;
    if (chosen) r->sprite = chosen;
}

void Almanix::Start() {
    hourStartScreen = Time::time();
    Prefs::AddInt(keys::QtdOpenCollection);
}

// The list holds numbers as text, so the number is converted before the search.
bool Almanix::Found(int number) const {
    const std::string text = std::to_string(number);
    return std::find(listaZorblins.begin(), listaZorblins.end(), text) != listaZorblins.end();
}

// Pages count from 0 and creatures from 1: page 0 starts at creature 1, page 1 at kSlots + 1. The
// slots are reused for every page, so each child's sprite and colour are set again on each call.
void Almanix::SelecionaPagina() {
    const int first = (paginaClass ? paginaClass->numPagina : 0) * kSlots + 1;
    for (int k = 1; k <= kSlots; ++k) {
        GameObject* slot = slots[static_cast<std::size_t>(k - 1)];
        if (!slot) continue;
        const int number = first + k - 1;
        const bool found = Found(number);
        // Past the last creature of all there is no figure to draw: the slot stays empty.
        const bool drawn = number <= ZorblinCatalog::kLastNumber;
        Transform& t = slot->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            GameObject* child = t.GetChild(i)->gameObject();
            auto* r = child->GetComponent<SpriteRenderer>();
            if (!r) continue;
            // The child's name selects which slice of the creature it shows, so renaming a child
            // in the scene changes the picture path.
            r->sprite = drawn ? LoadSprite(ZorblinCatalog::SlicePath(number, child->name)) : nullptr;
            // A creature not yet won is tinted black and shows as a silhouette.
            r->color = found ? BookTints::kWhite : BookTints::kBlack;
        }
        if (auto* d = slot->GetComponent<Detail>()) d->NumZorblin(number);
    }
    PrefetchNextPage();
}

void Almanix::PrefetchNextPage() {
    // The page a player leafing on meets next, so that the turn finds its pictures decoded.
    const int page = paginaClass ? paginaClass->numPagina : 0;
    // The guess follows the last turn: after going from page 2 to 3 it is page 4, after going from
    // 3 to 2 it is page 1. maxPagina is itself a valid page, so only a number beyond it is
    // refused.
    const int other = leafingBack ? page - 1 : page + 1;
    if (other < 0 || other > maxPagina) return;
    std::vector<std::string> paths;
    for (int k = 1; k <= kSlots; ++k) {
        GameObject* slot = slots[static_cast<std::size_t>(k - 1)];
        const int number = other * kSlots + k;
        if (!slot || number > ZorblinCatalog::kLastNumber) continue;
        Transform& t = slot->transform();
        for (int i = 0; i < t.childCount(); ++i)
            paths.push_back(ZorblinCatalog::SlicePath(number, t.GetChild(i)->gameObject()->name));
    }
    PrefetchSprites(paths);
}

void Almanix::FixedUpdate() {
    if (showPanelBlack) FadeIn();
}

// The shared buttons make the panel transparent when they start, and a frame may come before
// the first fixed step: the book starts black, as the menu or the stage left the screen.
void Almanix::Update() {
    if (!showPanelBlack || !panelBlack) return;
    auto* r = panelBlack->GetComponent<SpriteRenderer>();
    // Only a fully transparent panel is made black again, so a fade already under way keeps its
    // progress.
    if (r && r->color.a == 0) r->color.a = 1;
}

// Called each fixed step until the fade is done. Without a renderer it finishes at once, so the
// buttons still come alive.
void Almanix::FadeIn() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    if (r && !Fade::OpeningStep(*r)) return;
    showPanelBlack = false;
    if (panelBlack) panelBlack->transform().SetPosition({-30, 0, 0});
    AdsController::ShowBanner();
    AdsController::RequestInterstitial();
    if (GameManager::instance) GameManager::instance->horaInicioAlmanix = Time::time();
    // A creature opened during the fade keeps the way out grey: its closing gives it back.
    for (GameObject* slot : slots)
        if (auto* d = slot ? slot->GetComponent<Detail>() : nullptr; d && d->maximized) return;
    SetButton(buttonBack, true);
    SetButton(buttonHome, true);
}

// The colour set here is what TurnPage tests, so a button tinted by other means would change
// whether it works.
void Almanix::SetButton(GameObject* button, bool enabled) {
    auto* r = button ? button->GetComponent<SpriteRenderer>() : nullptr;
    if (r) r->color = enabled ? BookTints::kWhite : BookTints::kGrey;
}

// The page sound plays only when a page was really turned; a tap on a grey button stays silent.
void Almanix::OnMouseDown() {
    if (TurnPage(gameObject()) && som) som->Play();
}

// The page number has no range check of its own: greying the button at either end is what stops
// it. With maxPagina 3, the right button on page 2 leads to page 3 and turns grey, while the left
// one becomes white. Any button not named "ButtonRight" leafs back.
bool Almanix::TurnPage(GameObject* button) {
    auto* r = button ? button->GetComponent<SpriteRenderer>() : nullptr;
    if (!r || !BookTints::IsWhite(r->color) || !paginaClass) return false;
    int& page = paginaClass->numPagina;
    leafingBack = button->name != "ButtonRight";
    if (!leafingBack) {
        ++page;
        if (page == maxPagina) SetButton(button, false);
        SetButton(buttonLeft, true);
    } else {
        --page;
        if (page == 0) SetButton(button, false);
        SetButton(buttonRight, true);
    }
    // Runs after both page and leafingBack are set, since drawing uses the first and the prefetch
    // uses both.
    SelecionaPagina();
    return true;
}

// The index counts from 0. The result is the clip's length, or 0 when nothing was played because
// the index is out of range or the voice has no clip.
float Almanix::PlayVoice(int index) {
    if (index < 0 || index >= static_cast<int>(voices.size())) return 0;
    AudioSource* voice = voices[static_cast<std::size_t>(index)].get();
    if (!voice || !voice->clip) return 0;
    voice->Play();
    return voice->ClipLength();
}

// Adds this visit to the stored total in minutes, so 45 seconds count as 0.75. Each call adds the
// whole time since Start, so an exit must call it just once.
void Almanix::UpdateTimePlaying() {
    hourFinishScreen = Time::time();
    Prefs::SetFloat(keys::TotalTimeAlmanix,
                    Prefs::GetFloat(keys::TotalTimeAlmanix) + (hourFinishScreen - hourStartScreen) / 60.0f);
}

// ShowSplash is read before the batch because the way back to the menu deletes it, and the choice
// is needed again for the scene name. The inner block closes the batch before the scene change is
// asked for.
void Almanix::ExitBack() {
    // Opened from the menu, the book goes back there; opened from the egg stage, back onto
    // its stage panel.
    const bool fromStage = Prefs::GetString(keys::ShowSplash) != "true";
    {
        Prefs::Batch batch;  // the minutes and the way back are one hand-over
        UpdateTimePlaying();
        if (fromStage) Prefs::SetString(keys::ShowPanel, "true");
        else Prefs::DeleteKey(keys::ShowSplash);
    }
    SceneManager::LoadScene(fromStage ? "Gameplay" : "Splash");
}

// Goes to the menu wherever the book was opened from. ShowSplash is removed here too, so it can't
// be taken for the origin of a later visit.
void Almanix::ExitHome() {
    {
        Prefs::Batch batch;
        UpdateTimePlaying();
        Prefs::DeleteKey(keys::ShowSplash);
    }
    SceneManager::LoadScene("Splash");
}
