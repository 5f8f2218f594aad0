#pragma once

// TTXMantenimentDeclaracio130MF: the window of model 130 on the box pages' window: the
// activities' boxes, the agricultural ones and the settlement, the computed boxes in panels,
// the deduction and negative results validated, box 18 open only on a complementary return.

#include "TX.DeclaracioCaselles.Finestra.h"

#include <QPointer>

class TTXMantenimentDeclaracio130MF : public TTXMantenimentDeclaracioCasellesMF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio130MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio130MF() override;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    bool DControlActiu(QWidget* parControl) override;
    void ExitComuEditors(QWidget* parSender) override;
    bool D_013Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
    bool D_015Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
};

extern QPointer<TTXMantenimentDeclaracio130MF> TXMantenimentDeclaracio130MF;

// Registers the window of model 130, its importer and the importer's question; the program's
// start-up calls it.
void InstallaFinestraDeclaracio130();
