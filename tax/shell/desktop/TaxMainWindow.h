#pragma once

// TTXMainF, the tax program's main window: the framework's main window with the tax menus, the
// tiles of the returns, a period selector kept per user, and the switch to another tax year's
// edition, which is started when this window closes. Its rules are TaxMainWindowRules.

#include "M72.Finestres.Main.h"
#include "TaxMainWindowRules.h"

#include <functional>

class QLabel;
class tM72Descripcio;
class QToolButton;

class TTXMainF : public TM72MainF {
    Q_OBJECT
    // The backup chooser leaves its archive here, by name.
    Q_PROPERTY(QString RutaCopiaARecuperar MEMBER RutaCopiaARecuperar)
public:
    // parArguments: this run's command line without the program ("/VENTANA:" is read from it,
    // and it is passed on to another year's edition).
    explicit TTXMainF(const QStringList& parArguments, QWidget* parent = nullptr);

    tPeriode Periode() const { return fPeriode; }
    void SetPeriode(tPeriode parPeriode);
    void PeriodeAnteriorClick();
    void PeriodeSeguentClick();

    void ActualitzaCapcalera() override;
    tM72ArrayDeficinioIconos OnObteDefinicionsIconesBotonsPrograma(QString& parCadenaDefecte) const override;

    // Message 1528: the edition of tax year parAny opens, creates (parEmpresa >= 0) or restores
    // (-2) a company; -1 switches only.
    void CanviaEdicio(int parAny, qintptr parEmpresa);
    // What closing does once the window may close: starts the pending edition, if any.
    void ArrencaEdicioPendent();
    // Once every window of the program has its command: each report item whose group is
    // registered opens it in the reports window, unless the return window the group belongs to
    // is not part of this build (model 202's group stays: it files the returns brought over).
    void ConnectaGrupsLlistes();

    QStringList ArgumentsPrograma;
    QString ExeAArrancar;
    int AnyExerciciACrear = 0;
    QString NumExerciciACrear;
    int TagFinestraAObrirAlCanviarDeEXEperExercici = 0;
    bool Transformar1SenseAvisar = false;
    // The backup a restore in another year's edition takes (left by the restore dialog).
    QString RutaCopiaARecuperar;

    // How the window closes for a switch; tests replace it.
    std::function<void()> TancaPerCanviEdicio;
    // The update services' module check; unset: the module counts as missing.
    std::function<bool(int parModul)> ModulInstal_lat;

    tM72Descripcio* PanelPeriode = nullptr;
    QToolButton* PeriodeAnterior = nullptr;
    QToolButton* PeriodeSeguent = nullptr;
    QLabel* LPeriodeBlau = nullptr;
    QLabel* LPeriodeBlanc = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreaPeriode();
    void CreaMenusTX();
    void ConnectaFinestresDeclaracions();
    void ConnectaFinestresConfiguracio();
    static void DefinirOperacions();
    // "Ejercicio Siguiente": the next-year rollover, then the company in that year.
    void ExerciciSeguent();
    static void MostraEmpresaHint(const QString& parEmpresa);
    static void MostraDeclaracioHint(int parOperacio, int parEmpresa, const QString& parPeriode, int parNumero);
    void FinestraPredefinida(QEvent* event);

    tPeriode fPeriode = peAutomatic;
};
