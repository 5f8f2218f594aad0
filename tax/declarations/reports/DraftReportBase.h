#pragma once

// TTXABSBF: the base of every model's draft report tTXB<model>F, which prints the returns of
// a period on the model's draft layout (document "TXB<model>01"). It asks the questions (or,
// opened from a return window, shows the return it prints) and turns the answers into the
// document's record condition "Expresion_Condiciones".

#include "M72.FinestresDef.Llista.h"
#include <functional>
#include <memory>

class TTXABSBF : public tM72LISRDef {
public:
    // parNomClasse: "tTXB<model>F".
    explicit TTXABSBF(const QString& parNomClasse, QObject* AOwner = nullptr);

    QString NomClasse() const override { return fNomClasse; }
    // Characters 5 to 7 of the class name.
    QString Model() const { return fNomClasse.mid(4, 3); }

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    // Models 184, 340, 347 and 349 print nothing without a company (text 40007).
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                     QIODevice* parStreamDesti, tM72ConnexioLlistat* parConnexio,
                                     tLLCanvas* parCanvas) const override;
    bool Previ(QObject* parPart) const override;

private:
    QString fNomClasse;
};

class tTXB111F : public TTXABSBF {
public:
    explicit tTXB111F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB111F"), AOwner) {}
};

class tTXB115F : public TTXABSBF {
public:
    explicit tTXB115F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB115F"), AOwner) {}
};

// The draft report of a model: the one the model registered, else the base under "tTXB" + model + "F".
std::unique_ptr<TTXABSBF> CreaEsborranyModel(const QString& parModel);
// A model whose draft adds its own report functions registers how to make it.
using tTXFabricaEsborrany = std::function<std::unique_ptr<TTXABSBF>()>;
void RegistraEsborranyModel(const QString& parModel, tTXFabricaEsborrany parFabrica);

// Models that print only company by company.
bool EsborranyNomesPerEmpresa(const QString& parModel);

// The record condition of the answers of parOpcions for the model; "Periodo" is written back
// padded to two characters. EM72Error (Spanish) for a period, company or date that cannot be
// part of a report condition.
QString CondicionsEsborrany(const QString& parModel, tM72Opcions& parOpcions);
