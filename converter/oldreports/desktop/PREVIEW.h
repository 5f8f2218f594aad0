#pragma once

// TFPreview: the one modal print preview of the old reports. The report runner (and the old
// designer's screen preview) creates it on first use, sets its buttons, calls IniciaPreview and
// shows it modally; its result tells the caller what happened: 2 sent, 4 closed (Escape, the
// close button), 5 accepted (print-accepts), 6 redefine, 8 a field hint clicked (the report is
// left running). Pages are rendered into page records kept in three page caches ("Q9TMP"
// files) and, while the thumbnails show, ahead by the preview thread. Split units: .Thumbs
// (strip), .Preguntes (formula questions), .Hints (field hints), .Sortida (print, export,
// send, redefine), .Cerca (search panel).

#include "PREVIEW.Regles.h"
#include "PreviewHintArea.h"

#include "Llistats.Preview.Thread.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QScrollArea;
class QScrollBar;
class QSplitter;
class QToolButton;
class QWidget;
class QKeyEvent;
class QWheelEvent;
class tLLFontPlanesPreview;
class TExecucioInforme;
class TFitxerDLL;
class TInforme;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoFIN;
class TM61BotoFn;
class TM61Edit;
class tM72Printer;
class TFPreview;
class TFPreviewImatge;
class TFPreviewThumbs;
class TPWEnfocThumb;
class tPreguntaFormulaAntiga;

// ---- Unit-level state of the preview.

// The shared window (created by the first caller, owned by the application).
TFPreview* DonaFPreview();
void PosaFPreview(TFPreview* parFinestra);
// Creates the shared window when there is none and answers it.
TFPreview& FPreviewCreat();

// The field-hint mode of every preview (F7).
extern bool ModeHintPreview;
// Set after a print command of the preview completed; the correspondence windows clear it.
extern bool ImpresDesDePreview;
// The active MDI child's name when the preview was last shown (the print queue reads it).
extern QString NomFinestraActivaPreview;

// The two hint hooks the embedding program installs; unset: no hint areas, no hint. Whether a
// printed field becomes a hint area is DonaAreaHintPreview (PreviewHintArea.h, the report's).
// The hint of an area: field names, descriptions and titles, colour, image, heading, and the
// record's table number and key. True when a hint was made.
using tDonaContingutHintPreview =
    std::function<bool(int parTaula, const QString& parClau, int& parTaulaHint, quint32& parColor,
                       QStringList& parNoms, QStringList& parDescripcions, QStringList& parTitols, int& parImatge,
                       QString& parCapcalera, QString& parClauHint)>;
extern tDonaContingutHintPreview DonaContingutHintPreview;

// What the old correspondence installs (waiting for it; unset: nothing is sent): the
// correspondence window for the exported pages of a send (their base name, the subject). The mail
// listing's attachments are taken out through OnExtreuAdjuntSpool (PreviewAttachments.h).
using tDonaEnviaDocumentPreview = std::function<void(const QString& parBase, const QString& parAssumpte)>;
extern tDonaEnviaDocumentPreview EnviaDocumentCorreuFaxPreview;

// The print queue's print of a listing run's report (the print button): true when the queue took
// it (a new job from the run's, printed in the background), false to print here. Set by the old
// correspondence; unset, the preview prints its own run.
extern std::function<bool(TInforme& Informe, int PlanaActual)> OnImprimeixTreballPreview;

// The report engine's designer mode (Ctrl+Alt+D in the preview where allowed): 0 off, 1 on.
extern quint8 ModeProgramador;

// The old report run as the preview's page source (pages, ruled layer, hint areas, questions).
std::unique_ptr<tLLFontPlanesPreview> CreaFontPlanesPreview(TExecucioInforme& parExecucio, TInforme& parInforme);

// The converter's module file prefix is set (module programs' rules), and the report library's
// code and the program's name as the preview's rules read them.
bool PrefixModulFitxers();
QString CodiLlibreriaPreview();
QString ProgramaPreview();

// ---- The window.

class TFPreview : public QDialog, public tLLFinestraThreadPreview {
    Q_OBJECT
public:
    explicit TFPreview(QWidget* parPare = nullptr);
    ~TFPreview() override;

    // --- Controls (names of the form).
    QWidget* BarraEines;
    QToolButton *DefinirLlistat, *Config;
    QWidget* MarcImpressores;
    QLabel *LImp, *LblNomImpressora, *LPaper, *LblPaper, *LblOrientacio, *LblQualitat;
    QToolButton *BotoThumbs, *BotoPautat, *BotoHint;
    QToolButton *FerPetit, *FerGran, *Plana, *Amplada, *Real;
    QToolButton *Primer, *AntPlana, *SegPlana, *Ultim;
    TM61Edit* Edit1;
    QLabel* LabelPag;
    TM61BotoF1* M61BotoF1;
    TM61BotoF2* M61BotoF2;
    TM61BotoF3* M61BotoF3;
    TM61BotoF4* M61BotoF4;
    TM61BotoFIN* Imprimir;
    TM61BotoFn* Cancelar;
    QWidget* Edit2;
    QWidget* ThumbsPanel;
    QSplitter* ThumbsSplitter;
    TFPreviewThumbs* ThumbsImage;
    QScrollBar* ThumbsScrollBarV;
    QLabel *ThumbsTitol, *ThumbsTitolLinea;
    TPWEnfocThumb* MarcEnfocThumb;
    QWidget* PanelDreta;
    QScrollArea* Contenedor;
    QWidget* ConteImatge;
    TFPreviewImatge* Imatge;
    QWidget* PanelBuscar;
    QToolButton *BotoBuscaAnt, *BotoBuscaSeg;
    TM61Edit* EditBusca;
    QLabel* LabelBusca;
    QMenu* PopUpMenuFitxerAdjunt;

    // --- Set by the callers before ShowModal.
    // The library table's name, " - " and the report name, or the report file name.
    QString TextIdentitat;
    // The print button only closes the window with result 5.
    bool ImprimirEsAcceptar = false;
    // Ctrl+Alt+D may switch the designer mode (the designer's own preview clears it).
    bool PermetModeProgramador = true;
    void PosaFitxerIdioma(const TFitxerDLL* parFitxer);
    // The report's printer (none: one of the window's own over the system's printers).
    tM72Printer* Impressora = nullptr;
    tM72Printer& ImpressoraInforme();

    // Starts or restarts the preview of a report run. The run and the report stay the caller's.
    void IniciaPreview(TInforme& parInforme);
    void IniciaPreview(TExecucioInforme& parExecucio, TInforme& parInforme);
    TInforme* Informe() const { return fInforme; }
    TExecucioInforme* Execucio() const { return fExecucio; }

    // --- State.
    int FPlanaActual = 1;
    QSize TamanyPlana;
    double Zoom = 100;
    tAlgorismeZoom AlgorismeZoom = taz_Horitzontal;
    bool Imprimiendo = false;
    bool Dibuixa = true;
    bool PrimeraActivacio = false;
    QImage Bitmap;
    std::unique_ptr<tM72Metafile> Meta, MetaPautat;
    std::unique_ptr<TCacheStream> Cache, CachePautat, CacheHintInfo;
    bool fThreadCalParar = false;
    bool ThreadActivat = false;
    // The hint areas of the page shown.
    tLLCampsHint AreesPlanaMostrada;

    // Thumbnails.
    int ThumbsQueHiQueben = 10;
    bool ThumbsDibuixa = true;
    bool ThumbsPendentDibuixar = false;

    // Field hints.
    int HintUltimCampMostrat = -1;
    QPoint HintUltimCP;
    int LlistaCongeladaTaula = 0;
    QString LlistaCongeladaClau;
    QString TaulaiCampsPerDefecteHintAPreview;
    quint32 HintAPreviewColor = 0;
    int HintAPreviewIcona = 0;
    // The HTML of the hint shown ("+*" and the page; empty: none).
    QString HintActual;
    QStringList CacheHintAPreviewNOMS, CacheHintAPreviewCAMPS;

    bool SemaforEstaDinsBuscant = false;

    // --- Operations.
    void MostraPlanaActual();
    bool CarregaPlana(int parPlana, bool parExtres);
    void MostraImpressora();
    bool EsInformeCorreu() const;
    void PintaPlana();
    void ExecutaPreviewAmbFinestraProces(const std::function<void()>& parOperacio);
    void ReprenFil();
    void AturaFil();
    // Stops the thread with the run's interrupt request set, which is cleared afterwards.
    void InterrompFil();
    // Navigation.
    void PrimerClick();
    void AntPlanaClick();
    void SegPlanaClick();
    void UltimClick();
    void VesAPlana();
    int UltimaPlanaFull() const;
    // Zoom.
    void FerPetitClick();
    void FerGranClick();
    void RealClick();
    void PlanaClick();
    void AmpladaClick();
    void PosaMidaImatge(int parAmple, int parAlt);
    void BotoPautatClick();
    // Thumbnails.
    void BotoThumbsClick();
    void MostraMiniatures(bool parMostra);
    void DibuixaMiniatures(bool parForca);
    bool SincronitzaMiniatures();
    void PosaMarcMiniatura();
    QSize DonaMidaMiniatura() const;
    int AlcadaStripMiniatures() const;
    // Search.
    void M61BotoF3Click();
    void AmagaCerca();
    void Busca(int parMode);
    void MostraProgresCerca(int parPlana);
    // Questions.
    QList<tPreguntaFormulaAntiga*> Preguntes() const;
    void EsborraPreguntes();
    void EnfocaPrimeraPregunta();
    void EnfocaUltimaPregunta();
    void EnfocaPagina();
    // Field hints.
    void BotoHintClick();
    void BuclePreviewBuscaDadesHintFormula(const QPoint& parGlobal);
    void ObreTriaCampsHint();
    // The hint file of a table slot and image number (the user's data folder and letter).
    QString FitxerHintTaula(int parTaula, int parImatge) const;
    // Output.
    void ImprimirClick();
    void Configurar();
    void TractamentExportacio();
    void TractamentFAX_MAIL();
    void DefinirLlistatClick();
    bool EsInformeRedefinible() const;
    void ReavaluaDefinirLlistat();
    void CancelarClick();

    // The window's key handling (the form's own before the controls').
    bool ProcessaTecla(class QKeyEvent* parTecla);

    // The thread's window.
    bool ThreadCalParar() const override { return fThreadCalParar; }
    void ThumbsActualitzats(int parNumPlana) override;
    void CacheDesactivada() override;
    void MostraHintThread() override;
    bool HintActiu() const override;
    QSize MidaPlana() const override { return TamanyPlana; }
    bool ThreadEnMarxa() const;

    // A text of the language file, else of the framework's texts; its hint part.
    QString Text(int parNumero) const;
    QString HintText(int parNumero) const;
    // A message to the user under a title text (the report engine's 40002 by default, the
    // search's 350).
    void MostraMissatge(const QString& parText, int parTitol = 40002);
    // The report asks for its record count on its last page (option PREVIEWCONNUMREG).
    void PosaAmbNumRegistres(bool parValor);
    // The report switches preview hints off (print option NO_HINTAPREVIEW).
    void PosaSenseHints(bool parValor);
    bool InformeComplet() const;
    void FormResize();
    void ActualitzaBotonsZoom();
    // Attachment links of the mail listing.
    void ObreAdjunt(int parLink);
    void GuardarDatosAdjuntos();
    // The spool's message file of the listing and the plain file name a link gives ("" unsafe).
    QString FitxerMissatgeCorreu() const;
    QString NomAdjuntLink(int parLink) const;
    // Shows a toolbar picture of the program's resources (kept in "Glyph").
    static void PosaGlif(QToolButton* parBoto, const char* parNom);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void done(int parResultat) override;

private:
    friend class TFPreviewImatge;
    friend class TFPreviewThumbs;
    friend class tPreguntaFormulaAntiga;
    struct tPrivat;
    std::unique_ptr<tPrivat> d;

    void creaControls();
    QToolButton* boto(const QString& parNom, const QString& parHint, const char* parGlif);
    void scrollAlPrincipi();
    bool teclaEdit1(QKeyEvent* parTecla);
    bool rodaRatoli(QWheelEvent* parRoda);
    void posaEstatPautat();
    void distribueixBarra();
    void ajustaImatge();
    void clicPagina(const QPoint& parPunt, Qt::MouseButton parBoto);
    void mouPagina(const QPoint& parPunt);
    void avancaFinsUltima();
    void avancaFinsPlana();
    void afegeixRegistresCaption();
    void colocaPregunta(int parNumero, const QRect& parRect);
    void reescalaPreguntes();
    void buidaCaches();
    void mostraErrorFil();

    TInforme* fInforme = nullptr;
    TExecucioInforme* fExecucio = nullptr;
    const TFitxerDLL* fFitxerIdioma = nullptr;
};
