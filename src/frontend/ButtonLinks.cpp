/*
 * A tap plays the button's sound, then the object's name picks the link to open; the policy button
 * and the two game buttons also raise a stored counter afterwards. A name that matches nothing
 * opens nothing. The mail link is put together from parts that are escaped one by one, so only the
 * separators written here act as separators.
 */
#include "frontend/ButtonLinks.h"

#include <cstring>

#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {
void Raise(const char* key) { Prefs::AddInt(key); }
}  // namespace

// Works byte by byte, so a character of several bytes becomes several groups: the bytes C3 A9 give
// "%C3%A9".
std::string ButtonLinks::EscapeUrl(const std::string& text, const char* alsoPlain) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // strchr also finds the terminator, so without the test of c a zero byte would pass as
        // plain.
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~' || (c && std::strchr(alsoPlain, c));
        if (plain) out += static_cast<char>(c);
        else if (c == ' ') out += "%20";  // a space as "+" first, and every "+" then as "%20"
        else out += '%', out += hex[c >> 4], out += hex[c & 15];
    }
    return out;
}

std::string ButtonLinks::ContactMail(const std::string& address, const std::string& subject) {
    // The address comes from the settings: escaped too (its "@" and "+" kept), so that it can
    // add no field of its own ("?attach=...", "&cc=...").
    return "mailto:" + EscapeUrl(address, "@+") + "?subject=" + EscapeUrl(subject) + "&body=" + EscapeUrl("");
}

void ButtonLinks::OnMouseDown() {
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    GameManager* gm = GameManager::instance;
    // The links live in the GameManager: without one the tap only makes its sound.
    if (!gm) return;
    const std::string& n = gameObject()->name;
    if (n == "ButtonFacebook") {
        Application::OpenURL(gm->linkFacebook);
    } else if (n == "ButtonMail") {
        Application::OpenURL(ContactMail(gm->emailContato, gm->subjectEmail));
    } else if (n == "ButtonPolicy") {
        Application::OpenURL(gm->linkPrivacyPolicy);
        Raise(keys::PrivacyPolicy);
    } else if (n == "ButtonJigsawPuzzle") {
        Application::OpenURL(gm->linkVexloSplash);
        Raise(keys::ClicksPuzzleLink);
    } else if (n == "ButtonCards") {
        Application::OpenURL(gm->linkCards);
        Raise(keys::ClicksCardsLink);
    }
}
