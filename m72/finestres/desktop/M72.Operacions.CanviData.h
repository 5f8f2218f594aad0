#pragma once

// TM72CanviDataF: the working-date window. The framework's month calendar and the date typed as text follow
// each other; accepting stores the calendar's date as the user's working date.

#include "ToolDialog.h"

#include <QDate>

class QLabel;
class QToolButton;
class tM72Calendari;
class tM72Edit;

class TM72CanviDataF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72CanviDataF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Marc* MarcCalendario;
    QLabel* PanelTitulo;
    QToolButton* PeriodoBaja;
    QToolButton* PeriodoSube;
    tM72Calendari* Calendario;
    tM72Label* ShapeHoy;
    tM72Label* LHoy;
    tM72Label* LFechaHoy;
    tM72Marc* MarcFechaTrabajo;
    tM72Label* LFechaTrabajo;
    tM72Edit* FechaTrabajo;

    QDate Data() const { return fData; }
    void SetData(const QDate& parData);
    void PosaAvui();
    void BotoINTClick();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void FechaTrabajoChange();
    void FechaTrabajoExit();
    bool DataTeclejadaValida() const;
    void CalendarioDateClick();
    // The month name as the calendar names it, " de " and the year.
    QString titolMes(const QDate& parData) const;
    // The edit shows a date the window already has.
    void EscriuFechaTrabajo(const QDate& parData);
    QDate fData;
    bool fEscrivintData = false;
};

// Command 1019: the window modally; on OK the header shows the new date.
void ObreCanviData();
