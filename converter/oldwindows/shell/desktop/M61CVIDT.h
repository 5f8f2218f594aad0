#pragma once

// TM61CVIDTF: the work date dialog, " Configurar Empresa" / "Cambio de Fecha". The user picks the
// date on a month calendar or types it (a day alone or a day and month take the rest from
// today); A or H choose today; OK stores it as the user's work date and shows it in the main
// window's header. Its rules are in M61CVIDT.Regles.h.

#include "M61TRAR.h"

#include <QDate>

class QFrame;
class QLabel;
class QToolButton;
class TM61BmCalendar;
class TM61Edit;
class TM61Marc;

class TM61CVIDTF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61CVIDTF(QWidget* parPare = nullptr);

    TM61BmCalendar* Calendari;
    QLabel* PanelTitol;
    QToolButton* PeriodeBaixa;
    QToolButton* PeriodePuja;
    TM61Edit* DataTreball;
    QLabel* LDataTreball;
    QLabel* LHoy;
    QFrame* Shape2;
    TM61Marc* Marc1;
    TM61Marc* Marc2;

    QDate Data() const { return fData; }
    void PosaData(const QDate& parData);
    void AceptarClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    void PremTeclaCalendari(int parTecla);
    QDate fData;
    bool fPosantData = false;
};

// Opens the dialog from the main window; true when a date was stored.
bool CanviaDataTreball(QWidget* parPare);
