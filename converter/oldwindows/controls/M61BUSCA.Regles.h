#pragma once

// The rules of the old record search window (TBuscar) that need no window: the pattern test of
// a typed text, the entries of its working field and tag lists, which field a tag's expression
// begins with, the text a typed value becomes for a seek, the column titles and edit widths,
// the widths of the list and the window's remembered heights.

#include "M61Edit.Regles.h"

#include <QChar>
#include <QRect>
#include <QList>
#include <QString>
#include <QStringList>

// Separators inside the entries of the old string lists: 0 a field from its key parts, 1 the
// opening and closing of a temporary index definition, 2 a definition from its built tag.
inline constexpr QChar kSeparadorClau = QChar(0);
inline constexpr QChar kMarcaIndexTemporal = QChar(1);
inline constexpr QChar kSeparadorTagTemporal = QChar(2);

// A typed text asks for a record-by-record scan when it begins with "*" and is more than "*",
// holds a "?", or is exactly "_".
bool EsTextPatroCerca(const QString& parText);

// The field name of a working field entry (before its first key part).
QString CampDeEntradaCerca(const QString& parEntrada);
// The key parts of a working field entry: (key field, fixed value) pairs, at most six.
QList<QPair<QString, QString>> PartsClauEntradaCerca(const QString& parEntrada);

// A temporary index definition: the character 1, the key expression, the character 1 and the key
// number; once built, the character 2 and the temporary tag's name follow.
struct TDefinicioIndexTemporal {
    bool EsDefinicio = false;
    QString Expressio;
    int NumeroClau = 0;
    QString TagConstruit;  // empty until the index exists
};
TDefinicioIndexTemporal LlegeixEntradaTag(const QString& parEntrada);
QString EntradaIndexTemporal(const QString& parExpressio, int parNumeroClau, const QString& parTag = QString());
// The tag a working tag entry selects: the entry itself, or the built tag of a definition.
QString TagDeEntrada(const QString& parEntrada);

// Whether the tag expression begins with the field: both upper-cased, the expression starts with
// the name alone or after "UPPER(", "STR(", "LEFT(" or "DTOS(", and the next character is absent,
// a space, ")", "+" or ",".
bool ExpressioComencaPerCamp(const QString& parExpressio, const QString& parCamp);

// The field's kind for the typed text's conversion: 'C' text, 'D' date, any other letter as is.
// A text field's value is upper-cased without accents; a date's is "yyyymmdd" (today's when the
// text is empty or not a date); other fields keep the text.
QString ValorCercaTeclejat(QChar parTipusCamp, const QString& parText, const QDate& parAvui);

// The pattern scan's test of one record's field against the pattern. Numeric kinds ('N', 'F',
// 'I', 'Y', 'B') compare values; parPatroNoNumeric is set when the pattern is not a number (the
// scan then ends without moving). Dates compare their text; other kinds use CoincideixPatro.
bool RegistreCoincidentPatro(QChar parTipusCamp, const QString& parValorCamp, const QString& parPatro,
                             bool* parPatroNoNumeric);
// A pattern in the form the scan compares with the edit's text: upper case, no accents, trimmed.
QString FormaComparacioPatro(const QString& parText);

// A column's title made from its field's name when no language text titles it: a name whose
// seventh or eighth character is "_" followed by two digits is cut to 7 or 8 characters;
// underscores become spaces; trimmed; all but the first character in lower case.
QString TitolDeNomCamp(const QString& parNom);
// Titles of numeric and money columns (edit types 1 to 13) stand right.
bool TitolAlineatDreta(TM61TipusEdit parTipus);

// Pixels per character of the list's font step: 8 for step 2, 7 for 1, 6 otherwise.
int PixelsCaracterLlista(int parPasFont);
// The code edit's width: c × (length + 1), or 7 × c under 5 characters.
int AmpladaEditCodi(int parLongitud, int parPixelsCaracter);
// Any other search edit: 8 pixels per character plus 7 (6 per character from 100 characters on).
int AmpladaEditCerca(int parLongitud);
// The code edit's type: a sub-account searches as a positive number.
TM61TipusEdit TipusEditCodi(TM61TipusEdit parTipus);

// The list's widths: sum of the columns plus 2 per column, the scroll bar and 2; when a column
// does not fit within the main window (the sum plus 1 reaching its width less twice the list's
// left less 22), adding stops at it.
struct TAmpladaLlistaCerca {
    int Amplada = 0;
    bool HiCap = true;
    int PrimeraQueNoHiCap = -1;
};
// parColumnaPetita(i): column i is a description column drawn in the small font (then it counts
// as fitting).
TAmpladaLlistaCerca CalculaAmpladaLlista(const QList<int>& parAmplades, int parAmpladaBarra, int parAmpladaPrincipal,
                                         int parEsquerraLlista, bool parPantallaPetita,
                                         const QList<bool>& parColumnesPetites);

// The list's height in list mode: (top of OK − observations height − 125) div 20 × 20 + 24.
int AlcadaLlistaCerca(int parTopAceptar, int parAltObservacions);
// The image view's height: r × ((top of OK − view's top − observations − 19) div r) + 3, r = row + 1.
int AlcadaVistaImatges(int parTopAceptar, int parTopVista, int parAltObservacions, int parAlcadaFila);
// The window's width for its frame: frame + 22 (the program's themes), 14 (themes on) or 16.
int AmpladaFinestraCerca(int parAmpladaRequadre, bool parTemesPrograma, bool parTemes);
// The minimum height: 404 + observations, less 2 without the program's themes.
int AlcadaMinimaFinestraCerca(int parAltObservacions, bool parTemesPrograma);

// The heights the window remembers between openings (-1 none; the image height starts at 650).
struct TAlturesCerca {
    int AlturaLlista = -1;
    int AlturaImatges = 650;
};
TAlturesCerca& AlturesFinestraCerca();

// Pictures of the image view.
// The picture field of a table: the first two characters of its first field and "IMAGEN".
QString CampImatgeTaula(const QString& parPrimerCamp);
// Whether a table has a picture field (characters 2 to 8 of a field name are "_IMAGEN").
bool TaulaTeCampImatge(const QStringList& parCamps);
// The files tried for a picture, in order: the company's own (".JPG", ".BMP"), then the shared
// one. parCarpetaImatges is the "IMG\" folder; a name already holding the company part is tried
// as it stands. The names pass through the framework's file-name coding.
QStringList FitxersImatgeCandidats(const QString& parCarpetaImatges, const QString& parTaula, const QString& parNom,
                                   const QString& parCodiEmpresa);
// Where a picture w × h is drawn in a cell W × H: scaled by H / h (by W / w when that is too
// wide), truncated, centred, less a pixel at the right and the bottom.
QRect RectangleImatgeCella(int parW, int parH, int parw, int parh);
