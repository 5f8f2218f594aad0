#pragma once

// TSIIExportacioDialeg: the questions of the invoice books' export (period, file name, folder)
// and its run, which writes the file through TSIIExportacio. Opened with the constant options
// "NumeroEmpresa" and "FacturesEmeses" ("S" issued, "N" received).

#include "M72.TrarDef.h"

class tSIIInteraccio;

class TSIIExportacioDialeg : public tM72TrarDef
{
    Q_OBJECT
public:
    explicit TSIIExportacioDialeg(QObject* AOwner = nullptr) : tM72TrarDef(AOwner) {}
    QString NomClasse() const override { return QStringLiteral("TSIIExportacio"); }

    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                            const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                            QString& parMissatge) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

    // Where the run shows its messages (the program sets message boxes); none: silent.
    static tSIIInteraccio*& Interaccio();
    // The file the last run wrote; empty when none.
    QString FitxerEscrit;
};
