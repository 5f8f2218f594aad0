/*
 * Boxes are read from the current row and handed to a model's calculation through a callback, and
 * the results are compared with the row before any write, so an unchanged row never enters edit.
 */
#include "TX.CasellesDerivades.h"

#include "M72.Defs.Taula.h"

Money CasellaDeclaracio(const tM72Taula& parTaula, const QString& parCamp)
{
    const QVariant valor = parTaula.FieldByName(parCamp);
    return valor.isNull() ? Money() : Money::fromVariant(valor);
}

bool EscriuCasellesDerivades(tM72Taula& parTaula, const QList<std::pair<QString, Money>>& parCaselles)
{
    bool igual = true;
    // NULL is tested apart because CasellaDeclaracio reads it as 0: a NULL box whose result is 0
    // would otherwise pass as equal and stay NULL.
    for (const auto& [camp, valor] : parCaselles)
        if (parTaula.FieldByName(camp).isNull() || CasellaDeclaracio(parTaula, camp) != valor)
            igual = false;
    if (igual)
        return false;
    // Taken before Edit, so that Post below closes only an edit opened here.
    const bool editava = parTaula.State() == dsEdit || parTaula.State() == dsInsert;
    if (!editava)
        parTaula.Edit();
    for (const auto& [camp, valor] : parCaselles)
        parTaula.SetFieldByName(camp, valor.toVariant());
    if (!editava)
        parTaula.Post();
    return true;
}

bool RecalculaFila(tM72Taula& parTaula, tCalculaDerivades parCalcula)
{
    return EscriuCasellesDerivades(parTaula,
                                   parCalcula([&parTaula](const QString& parCamp) { return CasellaDeclaracio(parTaula, parCamp); }));
}
