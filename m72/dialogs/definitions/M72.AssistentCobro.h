#pragma once

// Payment terms are stored as seven digits (instalments, first instalment, interval); the
// assistant lets the user write them as a list, 30,60,90 for days or 1,4,7,10 for months, and
// writes the code back.

#include "M72.TrarDef.h"

// Direction of a conversion.
enum tM72SentitCobro { scCodiALlista = 0, scLlistaACodi = 1 };

// Days mode: "0303030" <-> "30,60,90". Months mode: "0400003" <-> "1,4,7,10". Empty for
// anything not valid; a list is valid only when its code reads back as the same list.
QString ConverteixCobroDies(const QString& parText, tM72SentitCobro parSentit);
QString ConverteixCobroMesos(const QString& parText, tM72SentitCobro parSentit);

// Constant options: "Tipus" (0 and 1 days, 2 months) and "CodigoCobro", the code in the
// focused edit, shown as a list to start from.
inline const QString cOpcioTipusCobro = QStringLiteral("Tipus");
inline const QString cOpcioCodiCobro = QStringLiteral("CodigoCobro");
inline const QString cNomEditorDies = QStringLiteral("Editor_Dias");
inline const QString cNomResultatCobro = QStringLiteral("Resultat");

class TM72AssistentCobro : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    using tM72DialegDEF::DefineixPreguntes;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                            const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                            QString& parMissatge) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

    bool EsModeMesos() const { return fTipus == 2; }

private:
    int fTipus = 0;
};
