/*
 * Builds and keeps the ordered field list of a table. Both Add overloads end in the one that
 * checks the name, creates the field object and records its position in FIndexNoms, while FItems
 * owns the objects. Lookups by name go through that index, so the two must stay in step: Add
 * extends it, Clear empties it, Delete and SetCount rebuild it. AfegeixDefTaula and AfegeixCamps
 * are the helpers with which tables are declared.
 */
#include "M72.BD.Estruc.h"

QVariant DonaValorPerDefecteNeutre(tM72TipusDada parTipus)
{
    if (EsTipusDadaNumeric(parTipus))
        return QVariant(0);
    switch (parTipus) {
    case tMemorandum:
        return QVariant(1);
    case tBoolea:
        return QVariant(false);
    default:
        return QVariant();
    }
}

void tM72DefinicioCamps::Add(const QString& parNomCamp, tM72TipusDada parTipus,
                             tM72Constraints parConstraints, quint16 parLongitud, quint8 parDecimals,
                             tM72AccesCampEdGlo parAcces, tM72ValidaEvent parFnValida,
                             tM72ActivaEvent parFnActiva)
{
    Add(parNomCamp, parTipus, parConstraints, parLongitud, parDecimals, parAcces,
        DonaValorPerDefecteNeutre(parTipus), parFnValida, parFnActiva);
}

void tM72DefinicioCamps::Add(const QString& parNomCamp, tM72TipusDada parTipus,
                             tM72Constraints parConstraints, quint16 parLongitud, quint8 parDecimals,
                             tM72AccesCampEdGlo parAcces, const QVariant& parValorPerDefecte,
                             tM72ValidaEvent parFnValida, tM72ActivaEvent parFnActiva)
{
    // Both checks come before anything is created, so a rejected field leaves the list and its
    // index as they were.
    if (parNomCamp.isEmpty())
        throw EM72DefinicioBD(QStringLiteral("No se ha indicado el nombre del campo"));
    if (IndexOf(parNomCamp) >= 0)
        throw EM72DefinicioBD(QStringLiteral("Nombre de campo ") + parNomCamp
                              + QStringLiteral(" duplicado"));

    auto camp = std::make_unique<tM72DefinicioCamp>();
    camp->NomCamp = parNomCamp;
    camp->Tipus = parTipus;
    camp->Constraints = parConstraints;
    camp->Longitud = parLongitud;
    camp->Decimals = parDecimals;
    camp->Acces = parAcces;
    camp->ValorPerDefecte = parValorPerDefecte;
    camp->FnValida = parFnValida;
    camp->FnActiva = parFnActiva;
    // The index is filled before the push, while Count() is still the position the field will
    // take: with 3 fields held, the new one is recorded at 3.
    FIndexNoms.insert(parNomCamp.toCaseFolded(), Count());
    FItems.push_back(std::move(camp));
}

void tM72DefinicioCamps::ReconstrueixIndex()
{
    FIndexNoms.clear();
    // QHash::insert replaces an existing value, so walking backwards leaves the lowest position
    // for a name that occurs twice, which can happen when NomCamp is changed after Add.
    for (int i = Count() - 1; i >= 0; --i)
        FIndexNoms.insert(FItems[i]->NomCamp.toCaseFolded(), i);
}

void tM72DefinicioCamps::Clear()
{
    FItems.clear();
    FIndexNoms.clear();
}

void tM72DefinicioCamps::Delete(int parItem)
{
    if (parItem < 0 || parItem >= Count())
        return;
    // The fields behind the erased one move down a place, so the recorded positions must be
    // rebuilt. Pointers obtained earlier to the erased field dangle from here on.
    FItems.erase(FItems.begin() + parItem);
    ReconstrueixIndex();
}

tM72DefinicioCamp* tM72DefinicioCamps::Find(const QString& NomCamp) const
{
    const int index = IndexOf(NomCamp);
    if (index < 0)
        throw EM72DefinicioBD(QStringLiteral("Campo ") + NomCamp + QStringLiteral(" no encontrado"));
    return FItems[index].get();
}

int tM72DefinicioCamps::IndexOf(const QString& NomCamp) const
{
    return FIndexNoms.value(NomCamp.toCaseFolded(), -1);
}

tM72DefinicioCamp* tM72DefinicioCamps::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("field index out of range");
    return FItems[Index].get();
}

int tM72DefinicioCamps::Count() const
{
    return int(FItems.size());
}

void tM72DefinicioCamps::SetCount(int parCount)
{
    if (parCount >= 0 && parCount < Count()) {
        FItems.resize(parCount);
        ReconstrueixIndex();
    }
}

tM72DefTaula& AfegeixDefTaula(tM72DefTaules& parTaules, const QString& parNom,
                              tM72TipusBaseDades parTipusBaseDades, quint16 parTitol)
{
    tM72DefTaula taula;
    taula.Nom = parNom;
    taula.TipusBaseDades = parTipusBaseDades;
    taula.TitolFitxeriCamps = parTitol;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    parTaules.append(taula);
    return parTaules.last();
}

void AfegeixCamps(tM72DefinicioCamps& parCamps, const QStringList& parNoms, tM72TipusDada parTipus,
                  quint16 parLongitud, quint8 parDecimals, tM72AccesCampEdGlo parAcces,
                  tM72Constraints parConstraints)
{
    // Add raises on an empty or repeated name; the fields added before that name stay in the list.
    for (const QString& nom : parNoms)
        parCamps.Add(nom, parTipus, parConstraints, parLongitud, parDecimals, parAcces);
}
