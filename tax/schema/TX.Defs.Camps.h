#pragma once

// The tax company tables as data: rows of fields, numbered families and lists of box names,
// grouped in blocks that several tables share. Most fields are plain, full-access fields, and the
// boxes of the official forms come in long runs of money fields, so the rows read close to the form.

#include "FieldDeclarations.h"
#include "M72.BD.Estruc.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace txcamps {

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

// Field names of a list separated by blanks, where "D_001-D_006" stands for every number
// between the two, zero-padded to the width of the first ("D_COO_C1-D_COO_C11" has no
// padding). A malformed range is a programming error: std::logic_error.
QStringList ExpandeixNoms(const QString& parLlista);

// How a row of a tax table names its fields.
enum tFormaFila : quint8 {
    ffCamp,    // one field
    ffLlista,  // the fields of a list as ExpandeixNoms reads it, all of the row's shape
    ffSerie,   // "%1" numbered Des..Fins; the next Membres - 1 rows take each number in turn
    ffTira     // this row and the next Membres - 1 take consecutive numbers, Des..Fins in all
};

// One row of a tax table. In a family, a member row's Digits (0: the first row's) pads its number.
struct tFilaTX {
    tM72DeclaracioCamp Camp;
    tFormaFila Forma = ffCamp;
    quint16 Des = 0;
    quint16 Fins = 0;
    quint8 Digits = 0;
    quint8 Membres = 1;
};

// Rows declared once and used by several tables. With Numeros the block stands once per number,
// its "%1" taking it (a numbered row inside then numbers "%2").
struct tBlocTX {
    std::span<const tFilaTX> Files;
    std::span<const quint16> Numeros = {};
};

// A company table: position and name variables, properties, and its blocks in order.
struct tTaulaTX {
    int* Index;
    QString* Nom;
    tM72DeclaracioTaula Taula;
    std::array<tBlocTX, 10> Blocs;
};

constexpr tFilaTX Camp(const char* parNom, tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals = 0,
                       tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return {{parNom, parTipus, parLongitud, parDecimals, parClau, parAcces}};
}

constexpr tFilaTX Car(const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total,
                      tM72Constraints parClau = tcNormal)
{
    return Camp(parNom, tCaracter, parLongitud, 0, parAcces, parClau);
}

constexpr tFilaTX Num(const char* parNom, quint16 parLongitud, quint8 parDecimals = 0,
                      tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return Camp(parNom, tNumeric, parLongitud, parDecimals, parAcces, parClau);
}

// Money amount; the returns' boxes are 14.2.
constexpr tFilaTX Mon(const char* parNom, quint16 parLongitud = 14, quint8 parDecimals = 2,
                      tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return Camp(parNom, tMoneda, parLongitud, parDecimals, parAcces, parClau);
}

// Date (nominal length 8).
constexpr tFilaTX Dat(const char* parNom, tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return Camp(parNom, tData, 8, 0, parAcces, parClau);
}

// Long text or bytes (nominal length 10).
constexpr tFilaTX Memo(const char* parNom, tM72AccesCampEdGlo parAcces)
{
    return Camp(parNom, tMemorandum, 10, 0, parAcces);
}

constexpr tFilaTX Llista(tFilaTX parFila)
{
    parFila.Forma = ffLlista;
    return parFila;
}

// Boxes of the form (money 14.2, full access) named by a list.
constexpr tFilaTX Caselles(const char* parLlista)
{
    return Llista(Mon(parLlista));
}

// A numbered family; with parMembres > 1, this row and the next parMembres - 1 by number.
constexpr tFilaTX Serie(tFilaTX parFila, int parDes, int parFins, int parDigits = 1, int parMembres = 1)
{
    parFila.Forma = ffSerie;
    parFila.Des = quint16(parDes);
    parFila.Fins = quint16(parFins);
    parFila.Digits = quint8(parDigits);
    parFila.Membres = quint8(parMembres);
    return parFila;
}

constexpr tFilaTX Tira(tFilaTX parFila, int parDes, int parFins, int parMembres, int parDigits = 1)
{
    parFila = Serie(parFila, parDes, parFins, parDigits, parMembres);
    parFila.Forma = ffTira;
    return parFila;
}

// A family member padded otherwise than its family's first row.
constexpr tFilaTX Digits(tFilaTX parFila, int parDigits)
{
    parFila.Digits = quint8(parDigits);
    return parFila;
}

constexpr tFilaTX Defecte(tFilaTX parFila, tM72DefecteCamp parDefecte)
{
    parFila.Camp.Defecte = parDefecte;
    return parFila;
}

// Appends the declared rows. Raises EM72DefinicioBD as Add does; std::logic_error for a
// malformed list (ExpandeixNoms).
void AfegeixFiles(tM72DefinicioCamps& c, const tBlocTX& parBloc);

// Appends the table with its blocks and records its position and name as NovaTaula does.
tM72DefTaula& AfegeixTaulaTX(tM72DefTaules& parTaules, const tTaulaTX& parTaula);

}  // namespace txcamps
