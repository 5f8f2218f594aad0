#pragma once

// The filing kinds and the printed official form of a model as report definitions: the returns'
// report groups list them, the reports window shows their questions, and running one writes the
// filing files (or the form's file) instead of printing. The kind and the model come from the
// class name ("tTXT111", "tTXTE111", "tTXL111", "tTXLE111"; "tTXI111" for the form).

#include "FilingBase.h"
#include "M72.FinestresDef.Llista.h"

// Whether the user's level may change the model's returns (the access of the model's return window
// is total), which marking them presented does; true with no registry or no such window.
bool PotMarcarPresentades(const QString& parModel);

class tTXLlistatTelematic : public tM72LISRDef {
public:
    explicit tTXLlistatTelematic(const QString& parNomClasse, QObject* AOwner = nullptr);

    QString NomClasse() const override { return fNomClasse; }
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    // Keeps "NombreArchivoDestino" in step with the company and the recording format; always
    // accepts.
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread, const tM72Opcions& parOpcions,
                            tM72Opcions& parOpcionsResposta, QString& parMissatge) override;
    // The filing run of the writer with the answers; "{Listado_No_Ha_Impreso}" "S" when nothing
    // was written.
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                     QIODevice* parStreamDesti, tM72ConnexioLlistat* parConnexio,
                                     tLLCanvas* parCanvas) const override;

private:
    QString fNomClasse;
};

// The official form printed through the agency's page (tTXI<model>).
class TTXABSIF : public tM72LISRDef {
public:
    explicit TTXABSIF(const QString& parModel, QObject* AOwner = nullptr);

    QString NomClasse() const override { return QStringLiteral("tTXI") + fModel; }
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                     QIODevice* parStreamDesti, tM72ConnexioLlistat* parConnexio,
                                     tLLCanvas* parCanvas) const override;

private:
    QString fModel;
};

// The definition of a filing or printed-form class name of a report group's row; none for a
// name of no writer here.
std::unique_ptr<tM72LISRDef> CreaLlistatTelematic(const QString& parNomClasse);
// Whether CreaLlistatTelematic makes a definition for that name, without making it.
bool TeLlistatTelematic(const QString& parNomClasse);
