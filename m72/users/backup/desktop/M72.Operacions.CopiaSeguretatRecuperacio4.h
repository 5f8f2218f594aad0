#pragma once

// TM72FinestraCopiaSeguretatRecuperacio4: the backup mails of the user's incoming mailbox (POP3
// or IMAP, the user's mail settings); the user downloads one, reads it and restores its archive,
// or deletes backup mails. Options "activo_numempresa" and "activo_ejercicio". Modal result: the
// restore window's, or mrCancel.

#include "ButtonBarWindow.h"
#include "CopiaSeguretatBustia.h"

class QPlainTextEdit;
class QProgressBar;
class QTableWidget;
class tM72Label;

class TM72FinestraCopiaSeguretatRecuperacio4 : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    TM72FinestraCopiaSeguretatRecuperacio4(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);
    ~TM72FinestraCopiaSeguretatRecuperacio4() override;

    tM72Label* Titol;
    QTableWidget* Missatges;
    tM72Label* LTexte;
    QPlainTextEdit* MTexte;
    tM72Label* LStatus;
    QProgressBar* BarraProgres;
    std::unique_ptr<TM72FinestraCopiaSeguretatRecuperacio4_B> B;

    void CarregaMissatges();
    void BotoINTClick();
    void BotoSUPClick();
    void BotoESCClick();

protected:
    void showEvent(QShowEvent* event) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    void reject() override;

private:
    void MostraFiles();
    bool fLlegida = false;
};
