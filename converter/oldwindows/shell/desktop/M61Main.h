#pragma once

// TM61MainF: the old framework's main MDI window. A header bar with the open company, its year,
// the work date and the user; eight function-key buttons F5 to F12 that the module program
// assigns; a painted side bar repeating them with large labels and four fixed buttons (user
// guide, latest versions, services, program information); the large logo centred in the empty
// client area; the menus with their commands (M61Main.Menus.cpp); the framework messages it
// answers, the application's hooks and the closing that stores the user's state and may start
// another year's program (M61Main.Missatges.cpp). Its rules are in M61Main.Regles.h.

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QMdiArea;
class QMenu;
class QPushButton;
class QToolButton;
class TM61BotoFn;
class tM72Missatge;

// A side-bar image or label: a click presses its function-key button. The header's fields are
// clicked the same way.
class TM61ImatgeBarraF : public QLabel {
    Q_OBJECT
public:
    explicit TM61ImatgeBarraF(QWidget* parPare = nullptr);
signals:
    void Clicat();

protected:
    void mousePressEvent(QMouseEvent* parEvent) override;
};

// A clickable field of the header bar (its text is the "text" property the company routines set).
class TM61CampCapcaleraF : public TM61ImatgeBarraF {
    Q_OBJECT
public:
    explicit TM61CampCapcaleraF(QWidget* parPare = nullptr);
};

class TM61MainF : public QMainWindow {
    Q_OBJECT
public:
    explicit TM61MainF(QWidget* parPare = nullptr);
    ~TM61MainF() override;

    // Header bar.
    QWidget* BarraBotons = nullptr;
    QWidget* PaintBoxBarraH = nullptr;
    std::array<TM61BotoFn*, 8> BotonsFn {};  // SpeedButton5 to SpeedButton12
    TM61CampCapcaleraF* NumEmp = nullptr;
    TM61CampCapcaleraF* NomEmp = nullptr;
    TM61CampCapcaleraF* AnyEmpresa = nullptr;
    TM61CampCapcaleraF* Data = nullptr;
    TM61CampCapcaleraF* LlUsu = nullptr;
    TM61CampCapcaleraF* NomUsu = nullptr;
    QLabel* ImageLogo = nullptr;
    // Navy caption labels and their white copies, in the header fields' order (Nº, Empresa, Año,
    // Fecha, Tr., Usuario).
    std::array<QLabel*, 6> EtiquetesBlau {};
    std::array<QLabel*, 6> EtiquetesBlanc {};

    // Side bar.
    QWidget* PanelV1024 = nullptr;
    QWidget* PaintBoxMarcHelpDocked = nullptr;
    QWidget* PanelV1024Interior = nullptr;
    QWidget* PaintBoxV1024 = nullptr;
    std::array<TM61ImatgeBarraF*, 12> BarraBoto {};        // F5 to F16
    std::array<TM61ImatgeBarraF*, 12> BarraBotoLabel {};
    std::array<TM61ImatgeBarraF*, 12> BarraBotoLabelB {};  // shadows
    std::array<QToolButton*, 4> BotonsLaterals {};         // SpeedButton13 to SpeedButton16

    QMdiArea* ClientMDI = nullptr;
    QLabel* ImageLogoHotitzontal = nullptr;
    QPushButton* BotoNil = nullptr;

    // Menu items by operation (their Tag); null for none.
    QAction* ItemMenu(int parOperacio) const;
    QMenu* MenuFinestres = nullptr;
    QMenu* MenuComplements = nullptr;

    // Window fields.
    bool TancamentForcat = false;
    QString ProgramaAIniciar;
    bool Transformar = false;
    int AnyACrear = 0;

    // Recomputes the whole layout (every resize, message 1257, after a language change).
    virtual void ActualitzaPantalla();
    void CentraLogo();
    bool CabenBotonsInferiors() const;
    static bool EsDisposicioCompacta();
    static bool EsMode1024();

    // Menu commands (M61Main.Menus.cpp).
    void CrearBorrarUsuario1Click();
    void NivelesdeAcceso1Click();
    void ConfiguracionUsuarioGClick();
    void LlUsuClick();
    void NuevaEmpresaGClick();
    void AbrirEmpresaGClick();
    void CerrarEmpresaGClick();
    void CanviExerciciClick();
    void DefineixCapcalera(int parOperacio);
    void PideeMail1Click();
    void AccesoOperacionesGClick();
    void CambioFechaGClick();
    void AgendaGClick();
    void SalirGClick();
    void RecuperacionDatosUClick();
    void RecuperacionCopiaUClick();
    // "Duplicación de Datos" and "Copia de Seguridad": the data utilities window in its
    // duplicate and backup modes (M61Main.Copies.cpp).
    void DuplicacionDatosUClick();
    void CopiaSeguridadAClick();
    void ListadeEmpresasUClick();
    void CambiarNumeroUClick();
    void TransformarFicherosEmpresasUClick();
    void IndexacionUClick();
    void MacrosGClick();
    void CalculadoraAClick();
    void CorrespondenciaUClick();
    void MenuVolveraltimoListadoClick();
    void CerrarTodasVClick();
    void TemasAClick();
    void UltimasRevisionesAClick();
    void ServiciosenLnea1Click();
    void InformacionProgramaAClick();
    void ActivacinClienteServidor1Click();
    void BarraBotoClick(int parIndex);  // 0 for F5 ... 11 for F16
    // Whether the company is in the folder (module's first table + two-digit number + any extension).
    static bool ExisteixEmpresaACarpeta(const QString& parCarpeta, const QString& parEmpresa);
    void CanviaCarpetaEmpresa(const QString& parCarpeta, const QString& parEmpresa);

    // Message protocol (M61Main.Missatges.cpp).
    void RefaMenuFinestres();
    void MarcaFinestraActiva();
    void IniciaProgramaExercici(int parAny);
    void MostraUltimaLlista();
    // The open company's year (I_EJERCIC of its settings) in the header.
    void MostraAnyEmpresa();

protected:
    bool event(QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void changeEvent(QEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void CreaCapcalera();
    void CreaBarraLateral();
    void CreaMenus();
    void ConnectaDrecera();
    void TradueixTextos();
    void DisposaCapcaleraCamps();
    void DisposaBotons();
    void MissatgeFramework(tM72Missatge& parMissatge);
    bool PotTancar();
    void Tanca();
    void Activa();
    void DesActiva();
    void PintaBarraLateral(QWidget* parPaintBox);
    void PintaCapcalera(QWidget* parPaintBox);
    // The data utilities window in backup (0) or duplicate (1) mode, and in restore mode 2
    // (backup) or 3 (duplicate), with the company closed and opened again around it.
    void ObreCopiaDades(quint8 parMode);
    void RecuperaDades(quint8 parMode);

    bool fPrimeraActivacio = true;
    int fNivellTancament = 0;
    bool fRodaUsada = false;
    bool fCabenInferiors = true;
    QPointer<QWidget> fFinestraPrincipalAnterior;
};

// The open old main window; null before the old program's start and after it closes.
TM61MainF* FinestraPrincipalAntiga();
// The old program is closing: its main window has begun its closing (it stores the user's state
// and opens nothing more); cleared when a main window is made.
bool ProgramaAnticTancant();
// Set by the main window's closing.
void PosaProgramaAnticTancant(bool parTancant);

// Frees the letterheads' editors, report runner, alias list and table that the window's
// letterhead items keep for the run (the window calls it when it goes).
void AlliberaMembretsPrincipal();
