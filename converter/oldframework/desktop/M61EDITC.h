#pragma once

// tM61EditcF: the pop-up month calendar of the old date edits. MostraCalendariEdit opens it
// under (or above) a date edit; the chosen day is written back into the edit as dd/MM/yyyy.

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;
class TM61BmCalendar;
class TM61BotoFn;
class TM61BotoAceptar;
class TM61BotoSalir;
class TM61Edit;

class tM61EditcF : public QWidget {
    Q_OBJECT
public:
    explicit tM61EditcF(QWidget* parPare = nullptr);
    ~tM61EditcF() override;

    TM61BmCalendar* Calendari;
    QLabel* PanelTitol;
    QToolButton* PeriodeBaixa;
    QToolButton* PeriodePuja;
    QFrame* Shape2;
    QLabel* LHoy;
    TM61BotoFn* M61BotoFn1;
    TM61BotoAceptar* M61BotoAceptar;
    TM61BotoSalir* M61BotoSalir;

    QDate Data;
    bool VistaAny = false;
    // The year view's twelve calendars, made on its first use.
    QList<TM61BmCalendar*> CalendarisMes;
    QPointer<TM61Edit> EditOrigen;
    // Options an opener may set before the pop-up shows.
    QDate DataInicial;
    QDate DataMinima, DataMaxima;
    // Sorted "yyyymmdd" texts of dates that may not be chosen.
    QStringList DatesExcloses;

    void PosaData(const QDate& parData);
    void PosaVistaAny(bool parVistaAny);
    // Where the month view stands (the opener places it).
    void PosaLlocVistaMes(const QPoint& parLloc);
    void Accepta();
    // Today, when the range and the excluded dates allow it.
    void Avui();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool DataExclosa(const QDate& parData) const;
    void ColocaVista();
    void CreaCalendarisMes();
    void PreparaCalendari(TM61BmCalendar* parCalendari);
    // The pop-up's own keys; true when one was taken.
    bool TractaTecla(QKeyEvent* parTecla);
    QPoint llocVistaMes_;
};

// The pop-up of a date edit (nothing for other edits); the current one.
void MostraCalendariEdit(TM61Edit* parEdit);
tM61EditcF* CalendariEditObert();
