#pragma once

// The letters per client company of the summaries group: tTXRSNEF lists the returns the company
// is to file in the current filing window (from its models and their periodicity, whether a
// declaration exists or not), tTXRSIPF the returns it has presented for a period with their
// result and payment. Both feed their part through the memory table "TXTEM", one line at a
// time; their documents are "TXRSNE01" and "TXRSIP01". The correspondence hooks make them the
// merge reports of a series of letters to companies.

#include "M72.FinestresDef.Llista.h"
#include "SummaryCommon.h"

class tM72GLOB;

class tTXRSNEVariables : public tTXResumVariables {
public:
    using tTXResumVariables::tTXResumVariables;
};

class tTXRSIPVariables : public tTXResumVariables {
public:
    using tTXResumVariables::tTXResumVariables;
};

class tTXRSNEF : public tM72LISRDef {
    Q_OBJECT
public:
    Q_INVOKABLE explicit tTXRSNEF(QObject* parOwner = nullptr) : tM72LISRDef(parOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
    // One recipient company of a series: parOpcions holds "{EnvioEnSerieIDValor}", its number.
    void PreparaOpcionsPerEnvioSerie(int parNumeroMissatge, tM72Opcions& parOpcions) const override;
};

class tTXRSIPF : public tM72LISRDef {
    Q_OBJECT
public:
    Q_INVOKABLE explicit tTXRSIPF(QObject* parOwner = nullptr) : tM72LISRDef(parOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
    void PreparaOpcionsPerEnvioSerie(int parNumeroMissatge, tM72Opcions& parOpcions) const override;
};

// The filing window's texts: "(" + period + " " + exercise + ")" in the company's language.
QString TextPeriodeCartaResum(const QString& parModel, tPeriode parPeriode, int parExercici, int parIdioma);

// The query of the filed-returns letter for the options "NumeroEmpresa" and "Periodo" (empty
// for all); EM72Error for a company that is not a whole number or an unknown period code.
QString ConsultaDeclaracionsPresentades(const tM72Opcions& parOpcions);

// The four hooks of the global object that tie the companies and the two letters into the
// correspondence's series sending. The correspondence window tells its recipient kind (0
// companies, 1 due-returns letter, 2 filed-returns letter) by its property "DestinatarisSerie".
void InstallaHooksCorrespondencia(tM72GLOB& parGlob);
