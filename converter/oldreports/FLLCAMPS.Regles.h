#pragma once

// The widget-free half of the field and variable list window (FLLCAMPS): the entries an
// evaluator offers (one per visible file, the question entry, the variables entry), the rows of
// a file entry, the variables the report offers, the qualification of a chosen field with its
// alias and the text handed back to the caller (a length prefix, "#NAME#", ...).

#include <QList>
#include <QString>
#include <QStringList>

class TAvaluadorBasic;
class TDataSetInforme;
class TLlistaAliases;

// One row of a file entry: the grid's five visible columns and its four hidden ones.
struct TLiniaCampsFitxer {
    QString Nom, Descripcio, TipusText, Longitud, Decimals, TipusCodi, Descripcio2, Hint, Hint2;
    // The nine strings in column order.
    QStringList Columnes() const;
    bool operator==(const TLiniaCampsFitxer&) const = default;
};

// The file entries of an evaluator: alias name and entry text, in alias-list order, of every
// visible alias not named "INW". Every visible file gets its entry and its rows (the old cache
// of ten had no slot for an eleventh).
struct TEntradaFitxerLlistaCamps {
    QString Alias;
    QString Text;
};
QList<TEntradaFitxerLlistaCamps> EntradesFitxersLlistaCamps(const TLlistaAliases& parAliases);

// The rows of the file entry of parAlias (its dataset through the alias list); parAmbEtiquetes
// lists dataset fields by display label. Empty without a dataset.
QList<TLiniaCampsFitxer> CampsFitxerLlistaCamps(const TLlistaAliases& parAliases, const QString& parAlias,
                                                bool parAmbEtiquetes);

// The question entry's lines: "?#|#" + text 292 and "??#|#" + text 293.
QStringList PreguntesLlistaCamps();

// The variables the report offers from its evaluator's identifier table, in table order: not
// the report's own system variables, not the identifiers every evaluator defines (parBase's),
// in the headers editor only "M." names outside "M.V1".."M.V9"; a leading "M." dropped.
QStringList VariablesLlistaCamps(TAvaluadorBasic& parAvaluador, TAvaluadorBasic& parBase, bool parEditorCapcaleres);

// The field name as the caller's expression needs it: "ALIAS.CAMP" when another visible file
// (not "INW", not the entry's own) has a field of that name or an alias "VIDOV" exists; else
// the name unchanged.
QString QualificaCampLlistaCamps(const TLlistaAliases& parAliases, const QString& parAliasEntrada,
                                 const QString& parCamp);

enum class TEntradaLlistaCamps { Fitxer, Preguntes, Variables };

// What the window hands back for the chosen name parNom (OK): the question length before "?"
// and "??"; 30 (8 for FECHPROG) before a variable of the caller's list; "#NAME#" for another
// variable; the field length (parLongitud) with "?" when asked for the value, when the caller
// wants lengths; else the name. Numbers right-aligned in four characters.
struct TPeticioResultatLlistaCamps {
    TEntradaLlistaCamps Entrada = TEntradaLlistaCamps::Fitxer;
    const QStringList* LlistaVariables = nullptr;
    bool AmbLongitud = false;  // AmbLongitud or AmbPreguntes
    bool PreguntarValor = false;  // BotoPreguntarValor visible and down
    int Longitud = 2;
    int LongitudPregunta = 2;
};
QString ComposaResultatLlistaCamps(const QString& parNom, const TPeticioResultatLlistaCamps& parPeticio);

// The length the table layer reports for the field after the first point of parNom in the
// dataset of parAlias; 2 when there is no such dataset or field.
int LongitudCampLlistaCamps(const TLlistaAliases& parAliases, const QString& parAlias, const QString& parNom);

// A question length typed: below 2 (or not a number) it is 2.
int LongitudPreguntaLlistaCamps(const QString& parText);
