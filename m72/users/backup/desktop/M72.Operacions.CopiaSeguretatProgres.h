#pragma once

// The window a backup or a restore runs in: title, the line of the archive, the line of the
// table, the progress bar in thousandths, the elapsed time, the padlock of a password, and only
// the escape button, which asks before it cancels. The work starts from the window's own event
// loop once it shows and lets window messages run while it goes on.

#include "ButtonBarWindow.h"

#include <QDateTime>
#include <QElapsedTimer>

class QProgressBar;
class QTimer;
class tM72Label;
class tM72Marc;

class TM72FinestraProgresCopia : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    // parTextCancel: the question the escape button asks.
    TM72FinestraProgresCopia(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions, int parTextCancel);

    tM72Label* Titol;
    tM72Marc* Marc;
    tM72Label* LEmpresa;
    tM72Label* LTabla;
    tM72Label* LTiempo;
    tM72Label* ImageCandau;
    QProgressBar* ProgressBar;
    QTimer* Timer;

    bool CancelarProces = false;
    bool BotoESCEnabled = true;
    // Off-screen, without the escape button (the unattended backup).
    bool Directe = false;

    // The bar in thousandths; lets window messages run.
    void PosaProgres(int parMilesimes);
    void ProcessaMissatges();
    void TimerTimer();
    void BotoESCClick();

protected:
    // The work; its modal result.
    virtual int Executa() = 0;
    void showEvent(QShowEvent* event) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void MessageInicia();

    int fTextCancel;
    bool fIniciat = false;
    bool fExecutant = false;
    QDateTime fHoraInicial;
};
