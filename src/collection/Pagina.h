#pragma once
// Holds the book's current page, 0-based; the page buttons turn it.
#include "platform/core/Component.h"

class Pagina : public engine::Component {
    ZT_COMPONENT(Pagina)
public:
    void Bind(engine::Fields& f) override;

    int NumPagina() const { return numPagina; }
    void NumPagina(int page) { numPagina = page; }

    int numPagina = 0;
};
