#pragma once

// TTM61MANTR: the old framework's record-maintenance window of one DBF table, an MDI child. Its
// page control holds the maintenance sheet "Mant" (code, description and the fields a derived
// window adds), up to three sheets of added fields laid out from the table's extra-field
// definition, and the global-edit sheet "EdGlo" with a data grid over the same table; the
// maintenance button bar at its foot drives the table. Tables with an added observations memo
// show it on "Mant" on a large screen. Message 1801 lays the extra-field layout designer over
// the window; its answer 1802 frees it (1 rebuilds the sheets, 2 closes the tables).
//
// A derived window (the shell's maintenance windows) builds on the constructor's components:
// it adds its table (to ControladorTaules->Taules, linked to DataSource), binds CODI and DESCRIP to
// their fields, adds its own controls to "Mant", and then calls FormCreateMANTR, the creation
// handler. It is opened with MostraFinestraMDI and an operation number, which gives its rights.
// TM61PanellArrodonit is the filler panel at the foot of "Mant".

#include "M61MantG.h"

#include <QFrame>
#include <QPointer>

#include <array>
#include <memory>

class M61CtrlTaules;
class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QScrollArea;
class TM61CaixaCampsExtra;
class TM61DBGrid;
class TM61DEdit;
class TM61DMemo;
class TM61DataSource;
class TM61Descripcio;
class TM61MantBotons;
class TM61Marc;
class TM61Taula;
class tM72Pagecontrol;
class tW22CExtra_Definicio;

// The rounded filler panel: with themes only a one-pixel outline with cut corners.
class TM61PanellArrodonit : public QFrame {
    Q_OBJECT
public:
    explicit TM61PanellArrodonit(QWidget* parPare = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Messages of the layout designer.
constexpr int kMissatgeObreDissenyCampsExtra = 1801;
constexpr int kMissatgeTancaDissenyCampsExtra = 1802;

class TTM61MANTR : public TM61MantGF {
    Q_OBJECT
public:
    explicit TTM61MANTR(QWidget* parPare = nullptr);
    ~TTM61MANTR() override;

    // The form's components, by their names.
    tM72Pagecontrol* PageControl;
    QWidget* Mant;
    TM61Marc* MarcGeneral;
    QLabel* LabelCodi;
    QLabel* LabelDescrip;
    QLabel* TitolFitxer;
    QLabel* ImatgeOperacio;
    QLabel* ImatgeCampsAfegits;
    TM61DEdit* CODI;
    TM61DEdit* DESCRIP;
    TM61DEdit* UltimEdit;
    QFrame* PanellImatge;
    QLabel* Imatge;
    TM61PanellArrodonit* PanellRellenoPeu;
    QWidget* HojaCamposAnadidos;
    TM61Marc* MarcCampsAfegits;
    TM61Descripcio* CodiDescripcio;
    QWidget* EdGlo;
    TM61DBGrid* M61DBGrid;
    TM61MantBotons* M61MantBotons;
    QLabel* TitolEdGlo;
    QFrame* DBGRIDFILTRADO;
    QLabel* ImatgeFiltratEdGlo;
    QLabel* ImatgeFiltratEdGloGRIS;
    TM61DataSource* DataSource;
    // The table controller, named "M61CtrlTaules".
    M61CtrlTaules* ControladorTaules;
    QMenu* PopupImatge;
    QAction* SuprimirImagen;

    // The extra-field sheets, their record captions, frames and scroll boxes (first: the form's
    // "HojaCamposAnadidos", "CodiDescripcio", "MarcCampsAfegits"; the others made on demand).
    std::array<QWidget*, 3> FullesCampsExtra{};
    std::array<TM61Descripcio*, 3> DescripcionsCampsExtra{};
    std::array<TM61Marc*, 3> MarcsCampsExtra{};
    std::array<TM61CaixaCampsExtra*, 3> CaixesCampsExtra{};
    // The table's extra-field layout (owned).
    std::unique_ptr<tW22CExtra_Definicio> DefinicioCampsExtra;
    // The layout designer while it is open (owned by the window).
    QWidget* Disseny = nullptr;
    QChar UsuariGraella;
    int OperacioFinestra = 0;
    int AmpladaMinima = 0;
    int AlcadaMinima = 0;
    bool MemoObservacions = false;
    bool SGridRetePagina = true;
    bool Creant = false;

    // The creation handler: a derived window calls it once its table and fields are set.
    void FormCreateMANTR();
    // The window's table (the data source's), null before a derived window gives one.
    TM61Taula* Taula() const;
    // The table's slot in the table list (-1 when it has none).
    int Fitxer() const;

    bool EsFullaCampsExtra() const;
    bool EsFullaMant(bool parAFullaCampsExtra) const;
    bool HiHaFullaCampsExtraVisible() const;
    void PreparaCampsExtra(const QString& parNomTaula);
    void CreaFullesCampsExtra();
    void CreaMemoObservacions();
    void EliminaMemoObservacions();
    void PassaPestanyaOAccepta(QChar& parTecla);
    bool OrdenaColumnaActual();
    QString DonaCampObservacionsAfegit(int parFitxer) const;
    bool TeObservacionsAfegides() const;
    static bool EsCampObservacions(const QString& parCamp);

    void ObreDissenyCampsExtra();
    void TancaDissenyCampsExtra(int parParametre);
    // The search event of code or description edits of derived windows: clicks F3 when enabled.
    bool CODIDESCPulsaBusca();

    // The form's handlers.
    void FormResize();
    bool FormCloseQuery();
    void M61CtrlTaulesObraTaules();
    void M61CtrlTaulesTancaTaules();
    bool PageControlChanging();
    void PageControlChange();
    void DataSourceDataChange();
    void DBGRIDFILTRADOClick();
    void ImatgeClick();
    void SuprimirImagenClick();
    void M61DBGridColEnter();
    void UltimEditKeyPress(QChar& parTecla);
    void UltimEditPulsaTab();
    // The record captions of the extra-field sheets from the record shown.
    void ActualitzaDescripcions();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void CreaComponents();
    void CreaFullaMant();
    void CreaFullaCampsExtra();
    void CreaFullaEdicioGlobal();
    void ConnectaEsdeveniments();
    void ColocaImatgesOperacio();
    void ColoraFinestra();
    void ColocaDescripcionsIMarcs();
    void ColocaGraella();
    void ColocaTitolEdGlo();
    void ColocaPanellRelleno();
    void ColocaPanellImatge();
    void Distribueix();
    void FormActivate();
    // FormActivate when the MDI frame becomes the active child: a change of child leaves the
    // main window's activation, all that changeEvent sees, as it is.
    void VigilaActivacioMarc();
    void CreaFullaCampsExtraNumero(int parNumero);
    void AlliberaFullaCampsExtra(int parNumero);
    void AlliberaCaixes();
    void PosaTeclesPrimeriUltim(int parNumero);
    bool TeclaPrimerControl(QWidget* parControl, QKeyEvent* parTecla);
    bool TeclaUltimControl(QWidget* parControl, QKeyEvent* parTecla);
    void VesAFullaAnterior(int parFulla);
    void VesAFullaSeguent(QWidget* parFulla);
    void CanviaFullaTeclat(bool parEndavant);
    bool TeclaFinestra(QKeyEvent* parTecla);
    bool TeclaRegistre(QKeyEvent* parTecla);
    void AplicaMidaMinima();
    bool EsPantallaGran() const;
    int IndexFullaCampsExtra(const QWidget* parFulla) const;
    // Closes the window (its MDI frame when it has one).
    void TancaFinestra();
    bool fTaulesObertes = false;
    bool fTancantSenseAcces = false;
    bool fTeclesInstallades = false;
    bool fGraellaPreparada = false;
    int fAmpladaGraellaInicial = 0;
    QPointer<QMdiSubWindow> fMarcVigilat;
};
