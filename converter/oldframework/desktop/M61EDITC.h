#pragma once

// tM61EditcF: the pop-up month calendar of the old date edits. MostraCalendariEdit opens it
// under (or above) a date edit; the chosen day is written back into the edit as dd/MM/yyyy.

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;
class TM61BmCalendar;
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
    QLabel* LHoy;
    TM61BotoAceptar* M61BotoAceptar;
    TM61BotoSalir* M61BotoSalir;

    QDate Data;
    QPointer<TM61Edit> EditOrigen;
    // Options an opener may set before the pop-up shows.
    QDate DataInicial;
    QDate DataMinima, DataMaxima;
    // Sorted "yyyymmdd" texts of dates that may not be chosen.
    QStringList DatesExcloses;

    void PosaData(const QDate& parData);
    void Accepta();
    // Today, when the range and the excluded dates allow it.
    void Avui();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool DataExclosa(const QDate& parData) const;
    void ColocaVista();
};

// The pop-up of a date edit (nothing for other edits); the current one.
void MostraCalendariEdit(TM61Edit* parEdit);
tM61EditcF* CalendariEditObert();
