#pragma once

// An old report stream (the previous generation's ".IFR" layouts, report-library rows and
// letterheads) turned into a part of a current report document: old pages become bands, group
// pages groups, old items current items in centimetres, paper and margins carry over and the old
// table aliases become the part's SQL. The generic rules are this class's; a module's subclasses
// add what they know of its reports through the three virtual steps, each calling the inherited
// one first. The objects hold no state: the one passed decides every virtual step.

#include "M72.BD.Estruc.h"

#include <QString>

class QIODevice;
class TInforme;
class tLLFormula;
class tLLInforme;

// The old stream's component tree read into the report with the converter's ten reader classes
// (for "MEMBRETE" the root is a page, the report's page 0). True when the whole tree was read;
// what precedes a fault stays in the report.
bool LlegeixArbreIFR(const QByteArray& parStream, TInforme& parInforme, const QString& parNomInforme);

// The old format text ("%12.2n", "%-10.is", "%x"...): the field kind, width, decimals ("i" -2,
// "q" -3, absent -1) and the thousands separator; an empty or invalid format gives 25 and 0 with
// the separator (text for the empty one, a number for an invalid one).
struct tLLFormatIFR {
    enum tTipus { Text, Numero, Moneda, Data, Hora };
    tTipus Tipus = Text;
    int Amplada = 25;
    int Decimals = 0;
    bool Separador = true;
    bool Valid = true;
};
tLLFormatIFR AnalitzaFormatIFR(const QString& parFormat);

class tLLTransformaIFRM61 {
public:
    virtual ~tLLTransformaIFRM61() = default;

    // A whole document from the stream, written to parSortida as a text component stream. With
    // a template name the part's SQL is the template's (from "C:\ZLINE72\" + module + "lrm.zip",
    // which must hold it) and the name is not transformed; without one TransformaNomInforme may
    // refuse the report. False writes nothing. An archive that cannot be opened raises.
    bool TransformaIFR61a72(const QString& parModul, QIODevice& parOrigen, QIODevice& parSortida,
                            const QString& parPlantilla, const QString& parNomAntic, QString& parNomNou,
                            const tM72DefTaules& parTaules, const QString& parFiltreUsuari) const;
    // One report part from the stream; true when the whole stream was read (the part is filled
    // with what was read in any case).
    bool LLlegirIfrM61(tLLInforme& parInforme, const QByteArray& parStream, const tM72DefTaules& parTaules,
                       const QString& parNomInforme) const;

    // The report's new name (and what the part needs for it); false refuses the report.
    virtual bool TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const;
    // An expression of the old report in the current engine's words; parFormula is the item
    // whose expression it is, when it is one (it may then be adjusted).
    virtual void TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                   tLLFormula* parFormula) const;
    // The preview hint of a formula item, after TransformaFormula converted it.
    virtual void TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                         const QString& parExpressioAntiga) const;
};

// Helpers of the rules: every occurrence of parAntic replaced, ignoring case.
QString ReemplacaSenseMajuscules(const QString& parText, const QString& parAntic, const QString& parNou);
