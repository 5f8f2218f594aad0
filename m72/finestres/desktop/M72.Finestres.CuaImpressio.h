#pragma once

// tM72FinestraCuaImpressio: the documents waiting in the print queue, always on top; the user
// cancels the one printing or removes waiting ones. The main window refreshes it on message
// 1068. While documents are queued a tray icon shows where the desktop has a tray; without
// one the window itself shows, unfocused. An empty queue frees window and icon. While a modal
// box of the program is open the window steps down from always-on-top, so the box stays above.

#include "BaseWindow.h"
#include "M72.Finestres.CuaImpressio.Logica.h"

#include <QPointer>

class QSystemTrayIcon;
class QTableWidget;
class tM72Button;

// The queue the window shows, installed by the program (the report engine's queue).
struct tM72FontCuaImpressio {
    std::function<QList<tM72FeinaCuaImpressio>()> Llista;
    std::function<void(const QStringList& parIDs)> Anula;
};

class tM72FinestraCuaImpressio : public TM72FinestraF {
    Q_OBJECT
public:
    tM72FinestraCuaImpressio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);
    ~tM72FinestraCuaImpressio() override;

    QTableWidget* Reixa;
    tM72Button* BotoSUP;
    tM72Button* BotoESC;
    QSystemTrayIcon* IcoTaskBar = nullptr;

    static void PosaFont(tM72FontCuaImpressio parFont);
    // Message 1068: rebuilds the rows from the queue; an empty queue frees window and icon.
    static void RefrescaInfoImprimint();
    // The window while documents are queued; none otherwise.
    static tM72FinestraCuaImpressio* Actual();
    // Whether the desktop offers a tray; tests replace it.
    static std::function<bool()> HiHaSafata;

    void PosaIconaSafata(bool parMostra);
    void MostraDesDeSafata();
    void BotoSUPClick();
    QList<tM72FilaCuaImpressio> Files() const { return fFiles; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void ColocaControls();
    // Always on top, except while a modal box of the program is open: the box must stay above.
    void PosaSempreDavant(bool parDavant);
    void RevisaSempreDavant();
    QList<tM72FilaCuaImpressio> fFiles;
};
