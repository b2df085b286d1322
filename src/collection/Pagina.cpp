/*
 * Binds the page number to the field name "numPagina".
 */
#include "collection/Pagina.h"

#include "platform/data/Fields.h"

void Pagina::Bind(engine::Fields& f) { f.Field("numPagina", numPagina); }
