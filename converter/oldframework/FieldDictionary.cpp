/*
 * Keeps the field definitions in the order they were added and finds them by a linear scan that
 * ignores case. Each definition is allocated on its own, so a reference from DonaCamp or
 * DonaCampIndex survives later additions, but not Buida or a shortening by PosaNombre.
 */
#include "FieldDictionary.h"

#include "M72.Defs.Errors.h"

TCampoDef::TCampoDef(const QString& parNom, quint16 parLongitud, quint8 parDecimals, quint8 parEditTipus,
                     quint8 parClasse, TM61ValidaEvent parOnValida, TM61ActivaEvent parOnActiva)
    : Nom(parNom), Longitud(parLongitud), Decimals(parDecimals), EditTipus(parEditTipus), Classe(parClasse),
      OnValida(std::move(parOnValida)), OnActiva(std::move(parOnActiva))
{
}

void TCampoDefs::Afegeix(const QString& parNom, quint16 parLongitud, quint8 parDecimals, quint8 parEditTipus,
                         quint8 parClasse, TM61ValidaEvent parOnValida, TM61ActivaEvent parOnActiva)
{
    if (parNom.isEmpty())
        throw EM72Error(QStringLiteral("Falta nombre de campo"));
    // Tested before anything is stored: with "CODI" present, "codi" is refused.
    if (IndexDe(parNom) >= 0)
        throw EM72Error(QStringLiteral("Nombre de campo ") + parNom + QStringLiteral(" duplicado"));
    fCamps.push_back(std::make_unique<TCampoDef>(parNom, parLongitud, parDecimals, parEditTipus, parClasse,
                                                 std::move(parOnValida), std::move(parOnActiva)));
}

void TCampoDefs::Buida()
{
    // Popping one by one fixes the order of destruction, which clear() does not promise.
    while (!fCamps.empty())
        fCamps.pop_back();
}

TCampoDef& TCampoDefs::DonaCamp(const QString& parNom) const
{
    const int index = IndexDe(parNom);
    if (index < 0)
        throw EM72Error(QStringLiteral("Campo ") + parNom + QStringLiteral(" no encontrado"));
    return *fCamps[size_t(index)];
}

void TCampoDefs::PosaNombre(int parN)
{
    // It never grows the list: with 5 fields, 3 keeps positions 0 to 2, while 7 or -1 changes
    // nothing.
    if (parN >= 0 && size_t(parN) < fCamps.size())
        fCamps.resize(size_t(parN));
}

TCampoDef& TCampoDefs::DonaCampIndex(int parIndex) const
{
    if (parIndex < 0 || size_t(parIndex) >= fCamps.size())
        throw EM72Error(QStringLiteral("Índice de lista fuera de límites (%1)").arg(parIndex));
    return *fCamps[size_t(parIndex)];
}

int TCampoDefs::IndexDe(const QString& parNom) const
{
    for (size_t i = 0; i < fCamps.size(); ++i)
        if (QString::compare(fCamps[i]->Nom, parNom, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
