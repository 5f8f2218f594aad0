#pragma once

// TM72FinestraCalendari, the date picker that every date edit opens (its button, "+" and Down
// post the main window's message 1904, which calls ObreCalendariPerEdit): one month or the
// twelve months of a year, a today line, accept and exit. Accepting writes the shown date into
// the edit as "dd/MM/yy". One window serves the whole program; closed, it stays hidden.

#include "BaseWindow.h"
#include "M72.Controls.Calendari.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

#include <array>

class QFrame;
class QLabel;
class QToolButton;
class tM72Boto2Lin;
class tM72Button;
class tM72SpeedButton;

class TM72FinestraCalendari : public TM72FinestraF {
    Q_OBJECT
public:
    TM72FinestraCalendari(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72FinestraCalendari() override;

    QFrame* Fons;
    QLabel* PanellTitol;
    QToolButton* PeriodeBaixa;
    QToolButton* PeriodePuja;
    QFrame* BevelCalendari;
    tM72Calendari* Calendari;
    QLabel* Avui;
    QLabel* LAvui;
    QLabel* LDataAvui;
    tM72Boto2Lin* BotoCALENDARI;
    tM72Button* BotoINT;
    tM72SpeedButton* BotoESC;
    QPointer<QWidget> EditorOrigen;
    // The month calendars of the twelve-month view (1-12 at 0-11); none before first use.
    std::array<tM72Calendari*, 12> Calendaris{};
    // Blocked dates as sorted "yyyymmdd" texts; not owned, none: no blocked dates.
    const QStringList* DatesBloquejades = nullptr;
    // Shown instead of the edit's value; null: none.
    QDate DataForzada;

    bool Mostrar12Mesos() const { return FMostrar12Mesos; }
    void SetMostrar12Mesos(bool parValor);
    QDate Data() const { return FData; }
    void SetData(const QDate& parValor);
    QDate DataMin() const { return FDataMin; }
    void SetDataMin(const QDate& parValor);
    QDate DataMax() const { return FDataMax; }
    void SetDataMax(const QDate& parValor);
    // Both limits are set.
    bool HiHaLimits() const { return FDataMin.isValid() && FDataMax.isValid(); }

    // The date again from the forced date or the edit, limited and with its blocked dates.
    void LlegeixDataEditor();
    void Disposa();
    void LAvuiClick();
    void BotoINTClick();
    void BotoESCClick();
    void BotoCALENDARIClick();
    void PeriodeBaixaClick();
    void PeriodePujaClick();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void FormCreate() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void AplicaLimits();
    void AplicaBloquejades(tM72Calendari* parCalendari);
    void LimitaAValides();
    void connectaCalendari(tM72Calendari* parCalendari);
    bool esBloquejada(const QDate& parData) const;
    bool foraDeLimits(const QDate& parData) const;
    QRect monitor() const;

    bool FMostrar12Mesos = false;
    QDate FData;
    QDate FDataMin;
    QDate FDataMax;
};

// Opens the picker for a date edit (a tM72Edit of the date type; anything else is ignored).
void ObreCalendariPerEdit(QObject* parEdit);
// The program's one picker; none before the first request.
TM72FinestraCalendari* FinestraCalendari();
