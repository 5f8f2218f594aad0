#pragma once

// The print queue's window " Listados en Curso" (TM61FIMTH) and its notification-area icon
// (split of unit M61IMTH). The icon shows exactly while jobs are queued; a click on it opens the
// window, which lists the jobs (the running one first) and deletes the waiting ones. The main
// window asks ConfirmaTancarAmbCua before it closes.

#include <QDialog>

class QSystemTrayIcon;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61SGrid;

class TM61FIMTH : public QDialog {
    Q_OBJECT
public:
    explicit TM61FIMTH(QWidget* parPare = nullptr);
    ~TM61FIMTH() override;

    TM61Bevel* Requadre;
    TM61SGrid* Lista;
    // Created at the first activation.
    TM61BotoAceptar* BotoOK = nullptr;
    TM61BotoDEL* M61BotoDEL = nullptr;

    // Refills the grid from the queue: the title and "running" (5105) or "waiting" (5106).
    void Refresca();
    // The icon's click (message 1068 with the left button): refreshed and shown modally while
    // hidden.
    void WMIconaCua();
    // Deletes the waiting job of the selected row (rows 2 and below).
    void M61BotoDELClick();
    void ListaSelectCell(int parFila);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    bool fActivada = false;
};

// The one queue window (hidden until the icon is clicked); none before the unit's start.
TM61FIMTH* FinestraLlistatsEnCurs();
// The notification-area icon, none while no icon is shown.
QSystemTrayIcon* IconaSafata();

// Shows (when none is shown) or removes the icon: tip text 5100 and the program code.
void MostraIconaCua(bool parMostra);
// True with an empty queue. Otherwise asks (5101, Yes/No): any answer but Yes keeps the program
// open and the jobs running; Yes stops the running job, waits for it and drops the waiting ones.
bool ConfirmaTancarAmbCua();

// Unit start and end of the window (called by the queue's).
void CreaFinestraLlistatsEnCurs();
void AlliberaFinestraLlistatsEnCurs();
