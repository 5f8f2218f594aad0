// TM61MantBotons: the record's picture in the window's image panel, the attachments mark, the
// removal and the enlarged picture, and the predefined-values document of the table.

#include "M61MANTB.h"

bool TM61MantBotons::TeImatgesActivades(const TM61MantBotons*)
{
    return false;
}
void TM61MantBotons::DibuixaImatge() {}
void TM61MantBotons::MarcaAnnexos() {}
void TM61MantBotons::SuprimeixImatge() {}
void TM61MantBotons::GravaValorsPredefinits() {}
void TM61MantBotons::EsborraValorsPredefinits() {}
void MostraImatgeAmpliada(const QString&) {}

void TM61MantBotons::MostraImatgeAmpliada()
{
    ::MostraImatgeAmpliada(ImatgeActual);
}
