#pragma once

// TLLPreviewF: the print preview of every report. The run path creates it, hands it a
// document whose printing started for the preview, and shows it with ShowModalInicial; the
// result says what to do next (3 no page, 4 closed, 6 designer, 12 open the record behind a
// field hint and keep the window, 13 send by e-mail or fax, 14 send the e-mail document).
// Pages come from the three page caches, rendered on the main thread as the user moves, or
// by the preview thread while the thumbnail strip is shown. Split units: .Thumbs (strip),
// .Preguntes (print-time question fields), .Navegacio (page changes, search).

#include "Llistats.Preview.Thread.h"
#include "M72.Defs.HintAPreview.h"
#include "M72.Defs.Impressores.h"
#include "PreviewKeys.h"
#include "PreviewRules.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryFile>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QScrollArea;
class QScrollBar;
class QSplitter;
class QToolButton;
class tM72SpeedButton;
class tM72InfoImpre;
class TLLPreviewF;
class tLLThumbsImage;
class tLLImatgePagina;

enum tLMostrarPautat { t_pautatPreviewSi, t_pautatPreviewNo, t_pautatPreviewDesactivat };

// Where the preview sends the document again with the answers typed in it.
enum class tLLDestiDesDePreview { Impressora, Exporta };

// What the window needs of the program; unset services do nothing.
struct tLLServeisPreview {
    // Runs the document's definition again (tM72LISRDef.ExecutaDocument) to a destination.
    std::function<void(tLLDocument* parDocument, tLLDestiDesDePreview parDesti, tM72Printer* parImpressora)>
        ExecutaDocument;
    // Writes attachment parNumero (from 1) named parNom of the document's message to a file.
    std::function<bool(tLLDocument* parDocument, int parNumero, const QString& parNom, const QString& parDesti)>
        ExtreuFitxerAdjunt;
    // Whether the user may send by e-mail or fax (access to operation 1044).
    std::function<bool()> PotEnviarCorreu;
    // Whether "Definir" has a report designer to open; unset: it has none and stays disabled.
    std::function<bool()> PotDefinirLlistat;
};
// The services every new window takes (installed at start-up).
tLLServeisPreview& ServeisPreview();

// A print-time question's input field over its marker on the page.
class tPreguntaFormula : public QLineEdit {
    Q_OBJECT
public:
    tPreguntaFormula(TLLPreviewF* parPreview, QWidget* parPare);

    int Comptador = 0;
    int IDPreg = -1;
    bool EsPreguntaGLOBAL = false;
    tLLInforme* Informe = nullptr;
    // The list whose entry the field edits (a banded part's or a merge text's).
    QList<PreguntesList>* Llista = nullptr;
    TLLPreviewF* Preview = nullptr;
    int RealTop = 0, RealLeft = 0, RealWidth = 0, RealHeight = 0, RealFontSize = 0;
    QString AntTextValor;
    bool EsMemo = false;
    bool EsData = false;
    tM72TipusDada Tipus = tCaracter;

    void PosaAZoom(double parZoom);
    // The caret covers the character under it (else it is 2 pixels wide).
    bool CaretAmple() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void desaValor(const QString& parText);
};

class TLLPreviewF : public QDialog, public tLLFinestraThreadPreview {
    Q_OBJECT
public:
    explicit TLLPreviewF(QWidget* parent = nullptr,
                         std::shared_ptr<tM72ServeiImpressores> parServei = ServeiImpressoresSistema());
    ~TLLPreviewF() override;

    // --- Controls
    QWidget* ThumbsPanel;
    QLabel* ThumbsTitol;
    tLLThumbsImage* ThumbsImage;
    QScrollBar* ThumbsScrollBarV;
    QSplitter* ThumbsSplitter;
    QWidget* PanelDreta;
    QScrollArea* Contenedor;
    QWidget* ConteImatge;
    tLLImatgePagina* Imatge;
    QWidget* BarraEines;
    QToolButton *DefinirLlistat, *Config, *BotoThumbs, *BotoPautat, *BotoHint, *FerPetit, *FerGran, *Plana, *Amplada,
        *Real, *Primer, *AntPlana, *SegPlana, *Ultim;
    tM72SpeedButton *M72BotoF1, *M72BotoF2, *M72BotoF3, *M72BotoF4, *Imprimir, *Cancelar;
    QLineEdit* EditNumPag;
    QLabel* LabelPag;
    tM72InfoImpre* InfoImpre;
    QWidget* PanelBuscar;
    QToolButton *BotoBuscaAnt, *BotoBuscaSeg;
    QLineEdit* EditBusca;
    QLabel* LabelBusca;
    QMenu* PopUpMenuFitxerAdjunt;

    // --- State
    std::unique_ptr<TCacheStream> Cache, CachePautat, CacheHintInfo;
    std::unique_ptr<tM72PreviewThread> ThreadCache;
    bool fThreadCalParar = false;
    bool ThreadActivat = false;
    bool PrimeraActivacio = false;
    bool Dibuixa = true;
    QImage Bitmap;
    tM72Metafile Meta, MetaPautat;
    tLMostrarPautat MostrarPautat = t_pautatPreviewNo;
    int FPlanaActual = 1;
    QSize TamanyPlana;
    double Zoom = 100;
    tAlgorismeZoom AlgorismeZoom = taz_Horitzontal;
    bool Imprimiendo = false;
    int HintUltimCampMostrat = -1;
    QPoint HintUltimCP;
    int LlistaCongeladaTaula = 0;
    QString LlistaCongeladaClau;
    QString TaulaiCampsPerDefecteHintAPreview;
    QColor HintAPreviewColor;
    int HintAPreviewIcona = 0;
    bool HintApreviewLinksActivats = true;
    bool SemaforEstaDinsBuscant = false;
    int ThumbsQueHiQueben = 10;
    bool ThumbsDibuixa = true;
    bool ThumbsPendentDibuixar = false;
    int fNumPlanaACalcular = 0;
    bool Tancant = false;
    // The hinted fields of the page on show.
    tLLCampsHint vLlistaCamps;
    // Files of opened attachments: the viewer cannot be waited for, so they go with the window.
    std::vector<std::unique_ptr<QTemporaryFile>> FitxersAdjuntsOberts;
    // The text of the last information box (tests read it); the box shows unless a test
    // answers it through MostraMissatge.
    std::function<void(int parText)> MostraMissatge;

    tLLDocument* Document() const { return FDocument; }
    void PosaDocument(tLLDocument* parDocument) { FDocument = parDocument; }
    tM72Printer& Impressora();

    int ShowModalInicial();

    // Pages.
    void VesAPlana(int parPlana);
    int CarregaPlana(int parPlana, bool parExtres);
    void MostraPlanaActual();
    void ActualitzaBotonsNavegacio();
    void ReinicialitzaImpressio();
    // Zoom, layout, drawing.
    void CalculaTamanyPlana();
    void AplicaZoom(tAlgorismeZoom parModus, double parZoom);
    void Redistribueix();
    void DibuixaPlanaActual();
    void ActualitzaBotonsZoom();
    // Search.
    void ObreTancaBusca();
    void TancaPanellBusca();
    void BuscaTextPlanes(int parDireccio);
    // Thumbnails.
    void MostrarThumbs(bool parMostra);
    void ArrencaThreadPreview();
    void AturaThread();
    void DibuixaThumbs(bool parForca);
    // Scrolls the strip so that the current page's thumbnail shows; true when it moved.
    bool PosaThumbActualVisible();
    // Brings the current page's thumbnail into view and draws the strip.
    void MostraThumbActual(bool parForca);
    QSize DonaMidaThumb() const;
    // Hints.
    void BuclePreviewBuscaDadesHintFormula(const QPoint& parRelatiu);
    void CommutaHint();
    // Questions.
    QList<tPreguntaFormula*> Preguntes() const;
    void EsborraPreguntesFormula();
    void EnfocaPrimeraPregunta();
    void EnfocaDarreraPregunta();
    void EnfocaNumPagina();
    void PreguntaSeguent(tPreguntaFormula* parDesde);
    void PreguntaAnterior(tPreguntaFormula* parDesde);
    // Attachments.
    void ObreAdjuntSeleccionat();
    void GuardarDatosAdjuntos();
    // Commands.
    void ExecutaDocumentDesDePreview(tLLDestiDesDePreview parDesti);
    bool ProcessaTecla(QKeyEvent* parTecla);

    // The thread's window.
    bool ThreadCalParar() const override { return fThreadCalParar; }
    void ThumbsActualitzats(int parNumPlana) override;
    void CacheDesactivada() override;
    void MostraHintThread() override;
    bool HintActiu() const override;
    QSize MidaPlana() const override { return TamanyPlana; }

    bool ThreadEnMarxa() const;
    bool EsPreviewCorrespondencia() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void changeEvent(QEvent* event) override;
    // The window's wheel: with Shift and the strip shown it scrolls the strip by one thumbnail,
    // else the page by one step; Alt turns it off. True when used.
    bool RodaRatoli(class QWheelEvent* parRoda);
    void done(int parResultat) override;

private:
    // "Definir" only with a report designer behind it.
    static bool PotDefinirLlistat();
    friend class tLLImatgePagina;
    friend class tLLThumbsImage;
    void creaControls();
    // Smallest size: the main window's; largest: the work area of the active window's monitor.
    void PosaMidesSeguiment();
    QToolButton* boto(const QString& parNom, int parText, const char* parIcona);
    tM72SpeedButton* botoFuncio(const QString& parNom, int parText, int parTipus, int parImatge);
    // Shows a picture of the program's resources on a tool-bar button (kept in "Glyph").
    static void PosaGlif(QToolButton* parBoto, const char* parNom);
    void missatge(int parText);
    void colocaPregunta(const tLLMarcaPregunta& parMarca, const QRect& parRect);
    void clicPagina(const QPoint& parPunt, Qt::MouseButton parBoto);
    void mouPagina(const QPoint& parPunt);
    void executaAccio(tLLAccioTecla parAccio, Qt::KeyboardModifiers parModificadors);
    void esperaPlanaThread(class TM72OENPRF* parProgres);
    void calculaPlanesFinsA(class TM72OENPRF* parProgres);
    bool carregaDeCache(int parPlana, bool parExtres);
    void oblidaHint();
    void posaImatgeBotoF3(bool parObert);
    void buidaCaches();

    tLLDocument* FDocument = nullptr;
    int fComptadorPreguntes = 0;
};

// A document's formula question: the formula item whose question identifier it carries.
class tLLFormula;
tLLFormula* BuscaFormulaPerIdentificador(tLLInforme* parInforme, const QString& parIdentificador);
// The value type of a question field by its formula's field type.
tM72TipusDada TipusDadaPregunta(tLLTipoCampoFormula parTipoCampo);
