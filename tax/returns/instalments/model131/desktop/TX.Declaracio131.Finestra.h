#pragma once

// TTXMantenimentDeclaracio131MF: the window of model 131 on the box pages' window: five
// activity lines (epigraph, net yield, percentage, result), the boxes of the activities and of
// the settlement, the computed boxes in panels, a line's result following its typed percentage
// or yield, the deduction and negative results validated, box 14 open only on a complementary
// return.

#include "TX.DeclaracioCaselles.Finestra.h"

#include <QPointer>

class TTXMantenimentDeclaracio131MF : public TTXMantenimentDeclaracioCasellesMF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio131MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio131MF() override;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    bool DControlActiu(QWidget* parControl) override;
    void ExitComuEditors(QWidget* parSender) override;
    bool D_009Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
    bool D_011Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
    // A line's percentage or net yield validated: its result follows; always accepts.
    bool LiniaValida(int parLinia, bool parPercentatge, QString& parText);

protected:
    // F3 searches the modules epigraphs while an activity editor has the focus.
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    bool EsEditorActivitat(const QWidget* parControl) const;
};

constexpr quint16 cCodiBuscaEpigrafsModuls = 10131;

extern QPointer<TTXMantenimentDeclaracio131MF> TXMantenimentDeclaracio131MF;

// Registers the window of model 131 and its importer; the program's start-up calls it.
void InstallaFinestraDeclaracio131();
