#pragma once

// TTXMantenimentDeclaracio130MF: the window of model 130 on the return window base: the
// activities' boxes, the agricultural ones and the settlement, the computed boxes in panels,
// the deduction and negative results validated, box 18 open only on a complementary return.

#include "DeclarationWindow.h"

#include <QMap>
#include <QPointer>

class tM72Descripcio;

class TTXMantenimentDeclaracio130MF : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio130MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio130MF() override;

    // Editors by field (D_001 ...) and result panels by name (Parcial03 ... Resultat).
    QMap<QString, tM72Edit*> Editors;
    QMap<QString, tM72Descripcio*> Panells;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool DControlActiu(QWidget* parControl) override;
    void ExitComuEditors(QWidget* parSender) override;
    bool D_013Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
    bool D_015Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
};

extern QPointer<TTXMantenimentDeclaracio130MF> TXMantenimentDeclaracio130MF;

// Registers the window of model 130, its importer and the importer's question; the program's
// start-up calls it.
void InstallaFinestraDeclaracio130();
