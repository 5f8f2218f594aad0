#pragma once

// A printer service for tests: four printers (the first the default, "Color planta 2" the only
// colour one), two bins, three papers and the forms added for sizes.

#include "M72.Defs.Impressores.h"

#include <QMap>

#include <memory>

class ServeiFals : public tM72ServeiImpressores {
public:
    QStringList Noms = {"Oficina laser", "HP LaserJet 4050 PCL", "Etiquetas:USB001", "Color planta 2"};
    QList<tM72PaperImpressora> PapersComuns = {{"A4", 9, QSize(2100, 2970)}, {"A5", 11, QSize(1480, 2100)},
                                               {"Letter", 1, QSize(2159, 2794)}};
    QMap<QString, QList<tM72PaperImpressora>> Formularis;
    int FormularisAfegits = 0;

    QStringList Impressores() const override { return Noms; }
    QString ImpressoraPerDefecte() const override { return Noms.first(); }
    QList<tM72SafataImpressora> Safates(const QString&) const override
    {
        return {{"Bandeja 1", 15}, {"Bandeja manual", 4}};
    }
    QList<tM72PaperImpressora> Papers(const QString& parImpressora) const override
    {
        return PapersComuns + Formularis.value(parImpressora);
    }
    bool EsColor(const QString& parImpressora) const override { return parImpressora.startsWith("Color"); }
    bool AfegeixFormulari(const QString& parImpressora, const QString& parNom, const QSize& parMida) override
    {
        ++FormularisAfegits;
        Formularis[parImpressora] << tM72PaperImpressora{parNom, 300 + FormularisAfegits, parMida};
        return true;
    }
};

// The print queue's copy of a job's printer, on the fake service (the queue frees it).
inline tLLImpressora* CopiaImpressoraFalsa(tLLImpressora* parOrigen)
{
    auto* copia = new tM72Printer(std::make_shared<ServeiFals>());
    copia->CopiaCaracteristiques(*dynamic_cast<tM72Printer*>(parOrigen));
    return copia;
}
