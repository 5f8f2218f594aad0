#pragma once

// Shorthands for declaring the tax company tables. Most fields are plain, full-access
// fields, and the boxes of the official forms come in long runs of money fields, so the
// declarations read closer to the form with these than with bare Add calls.

#include "M72.BD.Estruc.h"

#include <QString>
#include <QStringList>

namespace txcamps {

using Noms = QStringList;

// While one lives on this thread, NovaTaula records positions and names; meant for the
// start-up build on the main thread, before any other thread builds a list.
class RegistraPosicionsTaules {
public:
    RegistraPosicionsTaules();
    ~RegistraPosicionsTaules();
    RegistraPosicionsTaules(const RegistraPosicionsTaules&) = delete;
    RegistraPosicionsTaules& operator=(const RegistraPosicionsTaules&) = delete;

private:
    bool fAnterior;
};

// The position of the table appended last.
inline int DarreraPosicio(const tM72DefTaules& parTaules)
{
    return int(parTaules.size()) - 1;
}

// Appends a company table and returns its fields. Its position and name go to the
// variables that keep them only inside a RegistraPosicionsTaules scope (start-up): other
// builds, on any thread, leave those process-wide variables alone.
tM72DefinicioCamps& NovaTaula(tM72DefTaules& parTaules, int& parIndex, QString& parNom, const QString& parNomTaula,
                              quint16 parTitol, const QString& parForeignKeys = QString());

void Car(tM72DefinicioCamps& c, const QString& parNom, quint16 parLongitud,
         tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal);
void Num(tM72DefinicioCamps& c, const QString& parNom, quint16 parLongitud, quint8 parDecimals = 0,
         tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal);
// Money amount; the returns' boxes are 14.2.
void Mon(tM72DefinicioCamps& c, const QString& parNom, quint16 parLongitud = 14, quint8 parDecimals = 2,
         tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal);
// Date (nominal length 8).
void Dat(tM72DefinicioCamps& c, const QString& parNom, tM72AccesCampEdGlo parAcces = d_Total,
         tM72Constraints parClau = tcNormal);
// Long text or bytes (nominal length 10).
void Memo(tM72DefinicioCamps& c, const QString& parNom, tM72AccesCampEdGlo parAcces);

void Cars(tM72DefinicioCamps& c, const Noms& parNoms, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total);
void Nums(tM72DefinicioCamps& c, const Noms& parNoms, quint16 parLongitud, quint8 parDecimals = 0,
          tM72AccesCampEdGlo parAcces = d_Total);
void Mons(tM72DefinicioCamps& c, const Noms& parNoms, quint16 parLongitud = 14, quint8 parDecimals = 2,
          tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal);
void Dats(tM72DefinicioCamps& c, const Noms& parNoms, tM72AccesCampEdGlo parAcces = d_Total,
          tM72Constraints parClau = tcNormal);

// Field names of a list separated by blanks, where "D_001-D_006" stands for every number
// between the two, zero-padded to the width of the first ("D_COO_C1-D_COO_C11" has no
// padding). A malformed range is a programming error: std::logic_error.
QStringList ExpandeixNoms(const QString& parLlista);

// The fields of such a list, all of one shape; by default boxes (money 14.2, full).
void Caselles(tM72DefinicioCamps& c, const QString& parLlista, tM72TipusDada parTipus = tMoneda,
              quint16 parLongitud = 14, quint8 parDecimals = 2, tM72AccesCampEdGlo parAcces = d_Total,
              tM72Constraints parClau = tcNormal);

}  // namespace txcamps
