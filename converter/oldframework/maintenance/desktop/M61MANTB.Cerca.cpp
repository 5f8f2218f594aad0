// TM61MantBotons: the auxiliary table, the moves among the matches of a search by typed values,
// the F3 search and the creation of a record by reference.

#include "M61MANTB.h"

#include "M61TAULA.h"

TM61Taula* TM61MantBotons::DonaTaulaAuxiliar()
{
    return fTaulaAuxiliar.get();
}

void TM61MantBotons::TancaTaulaAuxiliar() {}
void TM61MantBotons::PosaFiltreTaulaAuxiliar(bool) {}
bool TM61MantBotons::MouRegistre(int)
{
    return false;
}
void TM61MantBotons::BuscaRegistre() {}
void TM61MantBotons::SeleccionaTagCerca() {}
bool TM61MantBotons::EsUltimCodi(const QString&)
{
    return false;
}
bool TM61MantBotons::EsNumeroTreballadorNou(const QString&)
{
    return true;
}
bool TM61MantBotons::CreaPerReferencia(const QString&)
{
    return false;
}
