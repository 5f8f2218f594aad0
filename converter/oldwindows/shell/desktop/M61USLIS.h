#pragma once

// TM61USLISF: the list of the installation's users from which the program is handed over to
// another user, each marked while that user is in the program on some workstation (tested on a
// worker thread per user, every 7 seconds). SeleccionaUsuariM61 runs it and the change of user.

#include <QDialog>
#include <QThread>

#include <atomic>

class QLabel;
class QTimer;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61Edit;
class TM61Marc;
class TM61SGrid;
class TM61Taula;

// The in-use test of one user: whether its instance marker is held by a running program.
class TThreadTestObert : public QThread {
    Q_OBJECT
public:
    explicit TThreadTestObert(const QString& parCodi, QObject* parPare = nullptr);
    QString Codi;
    std::atomic<bool> EnUs {false};
    std::atomic<bool> Fet {false};

protected:
    void run() override;
};

class TM61USLISF : public QDialog {
    Q_OBJECT
public:
    explicit TM61USLISF(QWidget* parPare = nullptr);
    ~TM61USLISF() override;

    QLabel* Titol;
    TM61Marc* Marc;
    TM61Edit* LLetraUsuari;
    QLabel* LTerminal;
    TM61SGrid* GridUsu;
    TM61BotoF1* Ajuda;
    TM61BotoF3* Buscar;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    QTimer* Timer;

    // Sort column and direction (0 ascending), the pass running, the pending request (0 none,
    // 1 sort again, 2 close) and its column.
    int ColumnaOrdre = 0;
    int DireccioOrdre = 0;
    bool Ocupat = false;
    int Peticio = 0;
    int ColumnaPendent = 0;
    static int AlcadaRecordada;

    void CarregaUsuaris();
    void ActualitzaEstatUsuaris();
    void TimerTimer();
    void GridUsuTitolClick(int parColumna);
    void AceptarClick();
    void CancelarClick();

protected:
    void resizeEvent(QResizeEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void done(int parResultat) override;

private:
    void FormCreate();
    void FormResize();
    QStringList Marques() const;
};

// The list, then the log-in of the chosen user and the windows that depend on the user closed.
void SeleccionaUsuariM61();
