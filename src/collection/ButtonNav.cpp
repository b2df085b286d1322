#include "collection/ButtonNav.h"

#include "collection/Almanix.h"
#include "collection/Pagina.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using namespace engine;

void ButtonNav::Awake() {
    GameObject* pagina = GameObject::Find("Pagina1");
    paginaClass = pagina ? pagina->GetComponent<Pagina>() : nullptr;
    buttonLeft = GameObject::Find("ButtonLeft");
    buttonRight = GameObject::Find("ButtonRight");
    GameObject* book = GameObject::Find("Almanix");
    almanixClass = book ? book->GetComponent<Almanix>() : nullptr;
    som = GetComponent<AudioSource>();
}

// The turn itself is the book's: it knows the last page and redraws the slots.
void ButtonNav::OnMouseDown() {
    if (almanixClass && almanixClass->TurnPage(gameObject()) && som) som->Play();
}
