#pragma once

// TFInforme: the old report designer's window. It shows one report (a TInforme) either as the
// user-level designer's sheet of paper with rulers, the sheet frame and the mouse marks, or in
// the classic layout with the pages one under the other; its tool bar carries the palette and
// the commands (clipboard, alignments, default report, .IFR import and export, save, cancel).
// It saves into the report library record it was opened from, zlib-compressed. The report
// library's opener (ObreDissenyadorLlibreria) and the file opener (ObreDissenyador) create it
// hidden; the caller shows it and waits while it is the active window.

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;
class QFrame;
class QScrollArea;
class QTimer;
class TAliasDef;
class TDiaGrup;
class TFPreview;
class tM72Printer;
class TFitxerDLL;
class TInforme;
class TItemInforme;
class TLlistaAliases;
class TM61BotoF1;
class TM61BotoFn;
class TM61BotoQ9;
class TM61SpeedBotoQ9;
class TM61Taula;
class TNouPanel;
class TPaletaComponents;
class TRegla;
class TVistaInforme;
struct TPosicioTaula;

class TFInforme : public QWidget {
public:
    explicit TFInforme(QWidget* parPare = nullptr);
    ~TFInforme() override;

    // ---- Components by role.
    QFrame* Panel1 = nullptr;  // tool bar at the bottom, 42 pixels
    TM61SpeedBotoQ9 *BDefinirPagina = nullptr, *BActivacionBandas = nullptr, *BOrden = nullptr, *BGrupos = nullptr;
    TM61BotoF1* BAyuda = nullptr;
    TM61SpeedBotoQ9 *BCuadricula = nullptr, *BotoWizardColumna = nullptr, *BAlineaciones = nullptr;
    TM61BotoFn *BCortar = nullptr, *BCopiar = nullptr, *BPegar = nullptr;
    TM61BotoFn *BDefectoIFR = nullptr, *BImportar = nullptr, *BExportar = nullptr;
    TM61BotoQ9 *BPantalla = nullptr, *BGuardar = nullptr, *BCancelar = nullptr;
    QScrollArea* ParePlana = nullptr;          // the report area
    QWidget* ContingutParePlana = nullptr;     // ParePlana's scrolled widget
    TNouPanel* MiniGestorPareFulla = nullptr;  // the sheet of paper (user-level designer)
    QFrame* MiniGestorFulla = nullptr;         // its printable area
    QFrame* MarcMiniGestorFulla = nullptr;     // dotted frame around it
    QWidget* PareRegla = nullptr;              // holder of the horizontal ruler
    TRegla* Regla1 = nullptr;                  // horizontal ruler, 2500 x 20
    QWidget* PareRegles1 = nullptr;            // left strip, 18 pixels
    QWidget* PareRegles = nullptr;             // 18 x 20000: vertical ruler, title bars
    QWidget *SeguidorCursorH = nullptr, *SeguidorCursorV = nullptr;
    QWidget *SeguidorCuadreH = nullptr, *SeguidorCuadreH2 = nullptr, *SeguidorCuadreV = nullptr,
            *SeguidorCuadreV2 = nullptr;
    int TagSeguidorCursorH = 1, TagSeguidorCursorV = 1;  // 1: they follow the pointer
    QWidget* TapaReglaHoritzontal = nullptr;
    QTimer* TimerSeguidorCursor = nullptr;

    // ---- Fields.
    TInforme* Informe = nullptr;  // owned by the window once it is open
    TPaletaComponents* PaletaComponents = nullptr;
    TRegla* ReglaVertical = nullptr;
    TM61Taula* Llibreria = nullptr;  // the library table whose current record holds the report
    std::unique_ptr<TPosicioTaula> MarcaLlibreria;
    TFitxerDLL* FitxerIdioma = nullptr;
    bool EsDissenyador = true;
    // The report control inside DonaPareInforme.
    TVistaInforme* VistaInforme = nullptr;
    // The result the window closes with: 1 saved (or default restored), 5 import, 3 cancelled.
    int ModalResult = 0;

    void PosaLlibreria(TM61Taula* parTaula) { Llibreria = parTaula; }
    virtual void AplicaIdioma(TFitxerDLL* parFitxer);
    // Saves into the library record and closes with 10 (1 once closed). Raises the write error
    // (the record edit cancelled) and stays open.
    virtual void BGuardarClick(QObject* parSender = nullptr);
    void BCancelarClick();
    virtual void BDefectoIFRClick();
    virtual void BImportarClick();
    virtual void BExportarClick();
    void mCortarClick();
    void mCopiarClick();
    void mPegarClick();
    void mAlineacionesClick();
    // The tool bar's dialogs: page, sections, data order, groups, grid, column wizard, preview.
    void mDefinirPaginaClick();
    void BActivacionBandasClick();
    void BOrdenClick();
    void BGruposClick();
    void mCuadriculaClick();
    void BotoWizardColumnaClick();
    void BPantallaClick();
    // The main table's alias: the first whose name equals NomTaulaPrincipal (case ignored);
    // raises the list's index error when there is none.
    TAliasDef& DonaAliasPrincipal() const;
    // The group dialog's list from the report and the group of level parNivell shown.
    void OmpleGrups(TDiaGrup& parDialeg, int parNivell);
    // The dialog's records written into the report (modal results 1 and 4 only).
    void AplicaGrups(TDiaGrup& parDialeg);
    // The group dialog's close handler: false keeps it open (3, 4, or an error applying).
    bool TancaGrups(TDiaGrup& parDialeg);
    // The printer the designer previews on (none: the preview's own over the system's printers).
    tM72Printer* Impressora = nullptr;
    // The Delete key's step: the selected items freed (formulas with an identifier asked).
    void EsborraSeleccio();
    // The sheet of the user-level designer from the report's paper and margins.
    void AjustaFullaPaper();
    // Every item's pixel bounds from its twips (a formula's export column kept).
    void RecalculaLimitsPantalla();
    // The report laid out again and every window of it placed.
    void Refresca();
    // The clipboard buttons after a selection change: cut and copy with a selection, paste
    // with an entry on the clipboard.
    void CanviSeleccio();
    // Every item's pixel bounds back from its twips (after a save that failed).
    void RestauraLimitsItems();

    // The file-name part of parNom after text 40562 (the caption).
    void PosaTitolInforme(const QString& parNom);

protected:
    void keyPressEvent(QKeyEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void moveEvent(QMoveEvent* parEvent) override;
    void changeEvent(QEvent* parEvent) override;
    void wheelEvent(QWheelEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    // The close question (a derived window answers its own); true lets the window close.
    virtual bool FormCloseQuery();
    void ColocaSobrePrincipal();
    void ColocaBarraEines();
    std::unique_ptr<TInforme> fInformePropi;

private:
    tM72Printer& ImpressoraDissenyador(TFPreview& parPreview);
    void ExecutaPreviewDissenyador(TFPreview& parPreview);
    void RestauraDespresPreview(TFPreview& parPreview);
    void CreaComponents();
    void CarregaGlifs();
    void MiniGestorPareFullaPosChange();
    void MiniGestorFullaResize();
    void TimerSeguidorCursorTimer();
    void GuardaLlibreria();
    void FormDeactivate();
    void Activat();
    bool TractaTecla(QKeyEvent* parEvent);
    bool fTancant = false;
    bool fColocant = false;
    friend TFInforme* ObreDissenyador(const QByteArray*, TFitxerDLL*, TPaletaComponents*, TLlistaAliases*,
                                      const QString&);
};

// ---- Unit state (one copy for the program).

// The preview opened from a designer; none at start and after every designer close.
extern QPointer<QWidget> PreviewDissenyador;
// The .IFR file BImportar chose, as chosen; read by the caller after the window closed.
extern QString FitxerImportar;
// The modal result the last designer window closed with (its window is gone by then).
extern int ResultatDarrerDissenyador;

// A designer window on the report read from parStream (already inflated) or, without one, from
// the file parNom; created, not shown. Raises the reading error after freeing what it made.
TFInforme* ObreDissenyador(const QByteArray* parStream, TFitxerDLL* parFitxer, TPaletaComponents* parPaleta,
                           TLlistaAliases* parAliases, const QString& parNom);
// A designer window on the current record of the library table (NOMBRE, INFORME inflated),
// bound to that record; none for a record without a name.
TFInforme* ObreDissenyadorLlibreria(TFitxerDLL* parFitxer, TPaletaComponents* parPaleta, TM61Taula& parLlibreria,
                                    TLlistaAliases* parAliases);
// The palette's image tool enabled only when the report's data offers record pictures.
void RevisaImatgesInforme(TFInforme& parFinestra);
// The control that holds the report: the printable area in the user-level designer, else the
// report area.
QWidget* DonaPareInforme(const TFInforme& parFinestra);
// The designer window showing a report, none when no open designer shows it.
TFInforme* DonaDissenyadorInforme(const TInforme* parInforme);
// The designer window that holds a widget (none when none).
TFInforme* DonaDissenyador(const QWidget* parControl);
// The open designer windows.
QList<TFInforme*> DissenyadorsOberts();
// The layout the user-level designer gives a report, page or item it shows (none otherwise):
// the answer of the measure functions' hook.
namespace m61 { struct TDisposicioFull; }
std::optional<m61::TDisposicioFull> DisposicioFullDissenyador(const QObject* parControl);
