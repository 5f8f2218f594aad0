#pragma once

// The import's process window: one question, the origin of the data, then the run (a
// confirmation for every company, the move under the progress window, the import of the
// chosen origin). The importer is the model's stateless object, owned by the return window.

#include "M72.TrarDef.h"
#include "TX.ProcessosImportacio.h"

class tTXProcesImportacio : public tM72TrarDef {
    Q_OBJECT
public:
    tTXProcesImportacio(const tTXProcessosImportacio& parImportador, QObject* AOwner = nullptr);

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
    QString NomClasse() const override { return fImportador.NomClasse(); }

private:
    const tTXProcessosImportacio& fImportador;
};

// The offered origins as the radio group's items: one per answer, in the order of the origins.
QList<tTXTipusImportacionsDisponibles> ItemsOrigen(const tTXConjuntTipusImportacionsDisponibles& parOferts);
// The pre-selected item's index among ItemsOrigen.
int ItemPreseleccionat(const QList<tTXTipusImportacionsDisponibles>& parItems);
// The confirmation text of an import of every company; empty for origins that ask none.
QString TextConfirmacioImportacio(const QString& parOrigen, tPeriode parPeriode);
