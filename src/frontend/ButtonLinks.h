#pragma once
// The menu's small link buttons, told apart by their object's name: social page, mail,
// privacy policy and the two sibling games' store pages.
#include <string>

#include "platform/core/Component.h"

class ButtonLinks : public engine::Component {
    ZT_COMPONENT(ButtonLinks)
public:
    void OnMouseDown() override;

    // "mailto:" + the escaped address + "?subject=" + the escaped subject + "&body=".
    static std::string ContactMail(const std::string& address, const std::string& subject);
    // Percent-encodes text as a query value, with spaces as "%20" (and alsoPlain left as it is).
    static std::string EscapeUrl(const std::string& text, const char* alsoPlain = "");
};
