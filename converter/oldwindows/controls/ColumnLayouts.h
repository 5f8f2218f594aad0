#pragma once

// The per-user column layouts of the old data grids without a grid: the layout file's name and
// bytes (".CNG" for grids, ".CNB" for the record search window; the same content), the reading
// of a saved layout against a table's fields, the default columns' widths and the numeric
// display formats built from the field definitions.
//
// The file is a stream of tagged values written whole: list begin 01; "VERSION" and 2; per
// column its field name (lower case for a fixed column) and width; list end 00; the condition
// text; the images option (09 true, 08 false). Integers take the shortest of 02 (8 bits), 03
// (16) and 04 (32); strings are 06 (length byte, Windows-1252), 0C (32-bit length, longer
// ones) or 14 (32-bit length, UTF-8, for text beyond 7-bit ASCII); 12 (UTF-16) is also read.

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <functional>

// A layout that cannot be read: bytes that are not the stream, or a list with no field.
class EDisposicioColumnes : public EM72Error {
public:
    using EM72Error::EM72Error;
};

struct TColumnaDisposicio {
    QString Camp;      // upper case
    int Amplada = 0;   // pixels
    bool Fixa = false;
};

// The layout file of a table slot for a user: the data folder, then for slot 0 the program code
// and for any other slot the module file prefix and characters 3 to 5 of the table's name, then
// the user's letter (blanks trimmed) and ".CNG" or, for the record search window, ".CNB".
QString NomFitxerColumnes(const QString& parCarpetaDades, int parSlot, const QString& parNomTaula,
                          const QString& parCodiPrograma, const QString& parPrefixFitxers, QChar parLletraUsuari,
                          bool parFinestraCerca);

// The bytes of a layout: the columns left to right, the condition text and the images option.
QByteArray EscriuDisposicioColumnes(const QList<TColumnaDisposicio>& parColumnes, const QString& parCondicio,
                                    bool parImatges);

// A layout read against a table: its columns (the names of fields the table has, with their
// widths; an older file's widths times 8 div 7), how many stay fixed (the lower-case names
// while the running total of widths is below the client width less 30), the condition text
// and the images option (empty and false when the file lacks them).
struct TDisposicioLlegida {
    QList<TColumnaDisposicio> Columnes;
    int ColumnesFixes = 0;
    bool VersioActual = false;
    QString Condicio;
    bool Imatges = false;
};
// parEsCamp answers whether a name (as stored) is a field of the table. Raises
// EDisposicioColumnes for bytes that are not a layout and, unless parSenseColumnes allows it (a
// layout that only adds to the caller's own columns), "Hay 0 Columnas" when no field is listed.
TDisposicioLlegida LlegeixDisposicioColumnes(const QByteArray& parBytes,
                                             const std::function<bool(const QString&)>& parEsCamp,
                                             int parAmpladaClient, bool parSenseColumnes = false);

// Width of a default column of edit types 1 to 13: with B the width of "B" in the grid's font,
// L the field's length and T its title's width (16 more for a tag field): T + B when L × B < T,
// else L × B + B.
int AmpladaColumnaDefecte(int parLongitud, int parAmpladaB, int parAmpladaTitol, bool parCampTag);

// The display format of a field of edit type parTipus with parDecimals decimals: integers
// "#############", formatted numbers and money "###,###,###,###"; then the decimals part
// ("0." and one "#" per decimal, ";;#") for types 1 to 8, and for money "0.00;;#" in euros or,
// without euros and above 2 decimals, "0." and the decimals beyond 2 as "#". Empty for other
// types (the field keeps its own display).
QString FormatNumericCamp(int parTipus, int parDecimals, bool parEuros);

