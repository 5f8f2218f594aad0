#pragma once

// The annual summaries of the summaries group: TTXRAEMF, every declaration of every model of
// each company of a range (documents "TXRAEM01", "TXRAEM02"), and TTXRAPEF, the declarations
// of one model or of all for one period (documents "TXRAPE01", "TXRAPE02"). Both merge the
// document's company query with a query over the declarations of the 16 models, both sorted
// by company number or by name, into one line at a time of the memory table "TXTEM".

#include "M72.FinestresDef.Llista.h"
#include "SummaryCommon.h"

#include <functional>
#include <memory>

class TTXRAEMVariables : public tTXResumVariables {
public:
    using tTXResumVariables::tTXResumVariables;
    ~TTXRAEMVariables() override;

    std::unique_ptr<DbQuery> Query;
    tTXCursorResum Declaracions;
    QString fFormulari;
    QString fPeriodesValids;
    QString fPeriode;
    QString fExpressioOrdre;
    bool PerNom = false;

    // The declarations query of the options. The period, the model and the company numbers
    // are checked (EM72Error for anything else); the names of a range by name go as the
    // parameters PPRIMER_NOMBRE_EMPRESA and PULTIMO_NOMBRE_EMPRESA of parParametres.
    QString OmpleParametresiDonaTxtConsultaSQL(const tM72Opcions& parOpcions, tM72Opcions& parParametres);
    // Opens it on the part's connection and stands on its first row.
    void ObreQueryOmplePuntersACamps(DbConnection& parConnexio, const tM72Opcions& parOpcions);
};

// The row source's first move: the part's companies from its own query and, once, the declarations
// query on its connection. Raises ELLError when the part has no query or no connection.
void ObreOrigenResum(tLLInforme& parInforme, TTXRAEMVariables& parVariables);
// Moves the part's companies and declarations to the next pair that meet; false when either ran out.
bool SituaDeclaracioResum(TTXRAEMVariables& parVariables);
// The company's presentation and payment modes of the model for the one-model summaries (both left
// null for the summaries of every model); a presented return that names its own payment keeps it.
void PresentacioIPagamentResum(const TTXRAEMVariables& parVariables, const QString& parModel,
                               QVariant& parPresentacio, QVariant& parPagament);
// The next line of the part: the declaration that its companies and declarations meet on, appended
// to parTaula, the declarations moved on. Its ID, or 0 when either ran out. parFormulari gives the
// form column of a model's declaration (the declarations stand on it).
using tTXFormulariResum =
    std::function<QString(const tTXCursorResum& parDeclaracions, const QString& parModel, qint64 parNumDec)>;
qint64 AfegeixLiniaDeclaracioResum(TTXRAEMVariables& parVariables, tM72TaulaMemoria& parTaula,
                                   const tTXFormulariResum& parFormulari);

class TTXRAEMF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

class TTXRAPEF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    // "Declaracion": the chosen model's valid periods decide the period question shown and its
    // start value.
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                            const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                            QString& parMissatge) override;
    bool Previ(QObject* parPart) const override;
};

// The default period of TTXRAPEF: the user's preferred one, or the quarter of the working date.
tPeriode PeriodePredeterminatResums(tM72DadesDeThread* parContext);

// The answers of TTXRAPEF's period questions after choosing a model whose flags F_PER_A,
// F_PER_T and F_PER_M are given, from the current period and the company's proposal.
struct tTXPeriodesModelResum {
    tConjuntPeriodesValids Valids;
    QString LletresValids;  // "A", "T", "P", "M" as found
    QString QuestioVisible; // "periodo_trimestral_mensual_anual", ... ; empty: unchanged
};
tTXPeriodesModelResum PeriodesModelResum(const QString& parModel, bool parAnual, bool parTrimestral, bool parMensual);
