#pragma once

// tM72FillaMDIF: the working window inside the main window (maintenances, returns, reports...).
// It opens and closes its tables, and its logic half's, at every change of company (messages
// 1524, 1525, and 1526 to ask whether the company may close), keeps its state and focus
// position (a position change refreshes the button bar), hands F5 to F12 to the main window,
// and refuses to close while a window is opening or the global object forbids it. Closing the
// window closes its MDI sub-window too.

#include "ButtonBarWindow.h"
#include "MdiChildLogic.h"

#include <QPointer>

class tM72FillaMDIF : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    tM72FillaMDIF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~tM72FillaMDIF() override;

    // Height of the strip that stands for the title bar; 0 none.
    int AlturaTitolNonClient = 0;

    tM72FillaMDIF_B* BackEnd() const { return fBackEnd; }
    // The window owns the logic half it is given.
    void PosaBackEnd(tM72FillaMDIF_B* parBackEnd);

    tM72Posicio Posicio() const { return fPosicio; }
    tM72Posicio PosicioAnterior() const { return fPosicioAnterior; }
    // Keeps the old position as the previous one and refreshes the button bar.
    virtual void PosaPosicio(tM72Posicio parPosicio);
    tEstat Estat() const { return fEstat; }
    // Stores the state only.
    virtual void PosaEstat(tEstat parEstat);
    virtual void PosaTotEnBlanc();
    // Just opened as an MDI child from a control (a typed edit, a question or a string grid's
    // site; none from a menu), with the code a link forces (may be empty). Record windows show
    // that code; others ignore it.
    virtual void ObertaDesDe(QObject* parCridador, const QString& parCodiForcat);

    // Opens the tables unless the profile has no access to the window's operation: then it
    // opens nothing and asks the window to close (1111). Descendants call it at the end of
    // their creation; message 1524 calls it.
    void ObreTaulesAmbDret();
    // Opens the window's tables (descendants add theirs and call this): the logic half's.
    virtual void ObraTaules();
    // Whether the window lets the current company close: its close query.
    virtual bool PotTancarTaules();
    virtual void TancaTaules();
    // The close query: refused while a window is opening or MDI children may not be destroyed.
    virtual bool FormCloseQuery();

    void CarregaIdioma() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void FormCreate() override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void MostraControlEnllac(const QString& parEnllac);
    void ApartaDelPanell(QWidget* parMarc);
    void AplicaTitolNonClient();
    QPointer<QWidget> fMarcVigilat;

    tM72FillaMDIF_B* fBackEnd = nullptr;
    tM72Posicio fPosicio = poMRBotons;
    tM72Posicio fPosicioAnterior = poMRBotons;
    tEstat fEstat = etBuit;
};
