#pragma once

// TInforme: the root of an old report definition (an .IFR file, a library row). It owns its
// design pages, their items, its aliases and their tables; it keeps the page table (up to 88
// pages, each page's Tag its index) with the section roles, the groups, the report-wide
// settings and the readers and the writer of its stream.

#include "AliasDef.h"
#include "Avaluador.h"
#include "InformeExecucio.h"
#include "PlanaDisseny.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <vector>

enum class TOrientacion { toForzarVertical, toForzarApaisada, toNoForzarNinguna };
enum class TComoMostrarPreview { moLinea, moUaU, moPaginaEntera };
enum class TOperacioNext { toNext, toLastAccessed, toFirst };

class TEstatPaleta;
class TLlistaSeleccio;

// Process-wide designer flags of the report unit (one report runs at a time).
extern quint8 NivellDisseny;
extern bool DissenyLlistatObert;
extern quint8 ModeVistaFormules;
// The user-level designer: designer level 0 and the designer open from a listing.
bool EsDissenyUsuari();

// The title bar above a design page (the closing bar has no page). Its bounds are pixels of
// the report in the classic layout, of the vertical ruler strip in the user-level designer.
class TTitol : public TControlInforme {
public:
    explicit TTitol(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseTitol();
    TPlanaDisseny* Plana = nullptr;
    QString Caption;
    // The index of the page whose height a drag of this bar changes (-1: the bar does not
    // drag), and whether the bar is dragged from below that page (the footers of the
    // user-level sheet, stacked from the bottom) rather than from its top.
    int PlanaArrossegada = -1;
    bool DesDeBaix = false;
};

// A mark of the user-level designer's vertical ruler: one page's extent and role colour.
struct TMarcaPlanaRegla {
    int Plana = 0;
    qint32 Top = 0, Alcada = 0;  // pixels of the ruler strip
    qint32 Color = 0;           // TColor (blue-green-red), clBtnShadow for the ruler's own
    bool operator==(const TMarcaPlanaRegla&) const = default;
};

// A definition that cannot be read (50079): the file, the offset and the fault.
class EInformeIllegible : public EM72Error {
public:
    EInformeIllegible(const QString& parMissatge, qint64 parOffset, const QString& parFalta);
    qint64 Offset() const { return fOffset; }
    const QString& Falta() const { return fFalta; }

private:
    qint64 fOffset;
    QString fFalta;
};

class TInforme : public TNouCustomControl {
public:
    static constexpr int MaxPlanes = 88;
    static constexpr int MaxGrups = 40;

    explicit TInforme(TComponentInforme* parOwner = nullptr);
    ~TInforme() override;
    TInforme* ComInforme() override { return this; }
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseInforme();

    // Published properties (stream order).
    qint32 PPISCR = 96;
    TOrientacion Orientacion = TOrientacion::toNoForzarNinguna;
    TComoMostrarPreview ComoMostrarPreview = TComoMostrarPreview::moLinea;
    bool CapiPeuInforme() const { return fCapiPeuInforme; }
    bool CapiPeuPlana() const { return fCapiPeuPlana; }
    void SetCapiPeuInforme(bool parValor);
    void SetCapiPeuPlana(bool parValor);
    QString NomTaulaPrincipal;
    qint32 RegHoritzontals = 1;
    bool PeuPlanaAbansdePeuInf = false;
    bool RegistresDreta = true;
    qint32 idioma() const { return fIdioma; }
    void Setidioma(qint32 parValor);
    qint32 decimals() const { return fDecimals; }
    void Setdecimals(qint32 parValor);  // 0..200, else 45017
    QString OnNext = QStringLiteral("Salt");  // the method named; only "Salt" exists
    qint32 NumeroGrups = 0;
    qint32 CapInforme = 0, CapPlana = 1, CapInformeGeneral = 0, CapPlanaGeneral = 0;
    qint32 Detall = 2, PeuInforme = 4, PeuPlana = 3;
    qint32 MarIz() const { return fMarges[0]; }
    qint32 MarDe() const { return fMarges[1]; }
    qint32 MarSu() const { return fMarges[2]; }
    qint32 MarIn() const { return fMarges[3]; }
    void SetMarIz(qint32 parValor) { PosaMarge(0, parValor); }
    void SetMarDe(qint32 parValor) { PosaMarge(1, parValor); }
    void SetMarSu(qint32 parValor) { PosaMarge(2, parValor); }
    void SetMarIn(qint32 parValor) { PosaMarge(3, parValor); }
    qint32 DonaMarIzOriginal() const { return MargeOriginal(0); }
    qint32 DonaMarDeOriginal() const { return MargeOriginal(1); }
    qint32 DonaMarSuOriginal() const { return MargeOriginal(2); }
    qint32 DonaMarInOriginal() const { return MargeOriginal(3); }
    // The reference margin the preview and the sheet go back to (0 left, 1 right, 2 top, 3 bottom):
    // the page dialog makes the typed margins the report's reference.
    void SetMargeOriginal(int parIndex, qint32 parValor) { fMargesOriginals.at(parIndex) = parValor; }
    bool ForzarCopias = false;
    qint32 NumCopias = 1;
    qint32 SustituirPerCap = 0, SustituirPerPeu = 0;
    QStringList Variables;
    bool FuenteAlternativa = false;
    bool TeCapInformeGeneral() const { return fTeCapInformeGeneral; }
    bool TeCapPlanaGeneral() const { return fTeCapPlanaGeneral; }
    // While reading only stored; otherwise a general header page (external, a letterhead) is
    // inserted or removed and the sections move with it.
    void SetTeCapInformeGeneral(bool parValor);
    void SetTeCapPlanaGeneral(bool parValor);
    void ActivaCapPlanaGeneral();
    bool CapcaleresGeneralsVisibles = false;
    TFontInforme Font2 = TFontInforme::Amb(QStringLiteral("Roman 10 cpi"), 10);
    qint32 Papel = -1;
    qint32 AnchoPapel = 0, AltoPapel = 0;

    // Page table.
    int count() const { return fCount; }
    // The page of that index; raises ERangeCheck at 88 or more.
    TPlanaDisseny* Plana(int parIndex) const;
    TTitol* Titol(int parIndex) const;
    void InicialitzaDisseny();
    TPlanaDisseny* AfegeixPlana();
    void CreaTitolPlana(int parIndex, TPlanaDisseny* parPlana);
    QString PosaTitolPlana(int parIndex);
    // Lays the pages out under their title bars inside the designer (PareTitols set); a report
    // outside the designer keeps the bounds its twips give. Classic layout: bars and pages one
    // under the other; user-level designer: the sheet, headers from the top, footers from the
    // bottom of the design zone, bars in the vertical ruler strip and one ruler mark a page.
    void RecolocaPlanes();
    QObject* PareTitols = nullptr;
    // The title bars stand in the vertical ruler strip (user-level designer).
    bool TitolsAlsRegles = false;
    void PosaPareTitols(QObject* parPare) { PareTitols = parPare; }
    // Height of the designer zone the user-level sheet's footers stack up from (the printable
    // area's height), and the strip's offset of the zone's top (the top margin's pixels).
    qint32 AlcadaZonaDisseny = 0;
    qint32 DesplacamentZonaDisseny = 0;
    // The report control's height in the designer (20000 pixels), and after a drag the bottom
    // of the closing bar + 2000.
    static constexpr qint32 kAlcadaDisseny = 20000;
    void AlcadaDisseny();
    void AjustaAlcada();
    QPoint DonaMidaDisseny() const;
    // The user-level ruler's marks laid out by the last RecolocaPlanes.
    QList<TMarcaPlanaRegla> MarquesReglaVertical;
    static constexpr int kAlcadaTitol = 17;
    // A title bar dragged: where its outline may stand for a wanted top (pixels of the bar's
    // parent), and the release at that top (page heights, sections that disappear, layout).
    bool TitolArrossegable(int parIndex) const;
    qint32 LimitaArrossegamentTitol(int parIndex, qint32 parTop) const;
    void AmollaTitol(int parIndex, qint32 parTop);

    // The designer's selection list (created and owned by the report, handed to every page and
    // item) and the palette's state handed to the pages.
    TLlistaSeleccio& LlistaSeleccioPropia() { return *fLlistaSeleccioPropia; }
    TEstatPaleta* EstatDisseny() const { return fEstatDisseny; }
    void SetEstatDisseny(TEstatPaleta* parEstat);
    // The current page (the one last pressed in the designer), -1 none.
    int PlanaActual() const { return PlanaMarcada; }
    // The report's name and its source file's in the designer (caption, questions).
    QString NomInforme, NomFitxerInforme;
    // A report of a ticket-printer listing (set by the listing run): its page is a roll width.
    bool EsInformeTPV = false;

    // Groups.
    void AfegeixGrup();  // 40442 at the 41st
    void EsborraGrup(int parGrup);
    QStringList LlistaGrups() const;

    // Run-time options.
    bool MonedaDadesEuros = false, MonedaMostradaEuros = false;
    void PosaOpcioImpressioA(bool parValor) { MonedaDadesEuros = parValor; }
    void PosaOpcioImpressioB(bool parValor) { MonedaMostradaEuros = parValor; }
    quint8 ModePautat = 2;
    void SetModePautat(quint8 parMode) { ModePautat = parMode; }
    void SetFuenteAlternativa(bool parValor) { FuenteAlternativa = parValor; }
    int PlanaMarcada = -1;
    void MarcaPlanaActiva(int parIndex) { PlanaMarcada = parIndex; }
    // Windowed items' fonts scaled from PPISCR to the screen's pixels per inch.
    void AjustaFontsPantalla();
    void ReixaPerDefecte();

    qint32 DonaAmplePaperTwips() const { return AnchoPapel * 1440 / 254; }
    qint32 DonaPlanaPostDetall() const;
    // Around a preview from the designer: the page after the detail keeps the height it has in
    // the design (a run may change it).
    void GuardaAlcadaPlanaPostDetall();
    void RestauraAlcadaPlanaPostDetall();
    // The formula whose user-question sequence number (1, 2... in page and control order,
    // given by the runner's reading) is the text; none otherwise.
    TItemInforme* BuscaControlPerNom(const QString& parText) const;
    QList<TItemInforme*> PreguntesUsuari;
    // The questions of a previewed run, by number: the question's formula with its occurrence,
    // the formula's sequence number as the field's name, and the answers typed in the preview.
    QList<QPair<TItemInforme*, qint32>> OcurrenciesPreguntes;
    QStringList NomsPreguntes, RespostesPreguntes;
    // The number of the question of that formula's n-th print (added when new).
    int NumeroPregunta(TItemInforme* parFormula, qint32 parOcurrencia);
    // Decimals of ".q" (quantities) and ".i" (amounts) formats.
    qint32 DecimalsQuantitat = 0, DecimalsImport = 0;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    TLlistaAliases& LlistaAliasesPropia() { return *fAliasesPropis; }
    TLlistaAliases* LlistaAliasesExterna = nullptr;
    // Alias name -> definition, after reading.
    QList<QPair<QString, TAliasDef*>> NomsAlias;
    TDataSetInforme* TaulaPrincipal = nullptr;

    // Designer reading: a fault raises EInformeIllegible (50079, title 800) naming parFitxer,
    // the offset and the fault; a stream without pages raises 45012.
    void LlegeixDeStream(const QByteArray& parDades, const QString& parFitxer = {});
    // Runner reading: no page is not an error, external pages stay unloaded.
    void LlegeixDeStreamTolerant(const QByteArray& parDades, const QString& parFitxer = {});
    // "MEMBRETE": the stream's root is a page, read as page 0 of this report.
    void LlegeixMembrete(const QByteArray& parDades, const QString& parFitxer = {});
    QByteArray GuardaEnStream();

    // Screen pixels per inch (96 offscreen).
    static qint32 PixelsPerPolzada();

    void Loaded() override;

    // ---- The run: evaluator and settings.

    // The report's evaluator (created with the report, its built-in variables registered:
    // NumPagina, Pagina, NUMCOPIA, GrupoActual, EnPreview, TITULOLISTADO, ModoGrafico,
    // DECIMALESMONEDA, V1..V9). Its language file is the report's.
    TAvaluadorBasic& AvaluadorPropi() { return *fAvaluadorPropi; }
    // Assigns a variable of the evaluator by name (NUMCOPIA from the print loop, ...).
    void PosaVariableInforme(const QString& parNom, const TValorAval& parValor);
    // The report title: TITULOLISTADO and the printer's job title.
    QString TitolInforme;
    // The drivers' settings and the cancel marks.
    TEstatImpressio Impressio;
    // The print settling's first step: range 1..all, one copy (copies never pile up from an
    // earlier run of the same report).
    void IniciaImpressio();
    // Esc on the report: the cancelled mark and the abort request take the value of cancel
    // allowed.
    void PremEscape();

    // ---- Tables and record traversal.

    // Opens the run: binds and prepares every alias (nothing when running). Raises the alias
    // errors ("Error Alias X no assignat", "No se aplica indexname para TQuery", ...).
    void ObreTaules();
    // Ends the run: every alias table put back as it was; never fails.
    void Atura();
    bool Executant() const { return fExecutant; }
    // Moves the main table (OnNext): true when there is no further record.
    bool Avanca(TOperacioNext parOperacio);
    bool Salt(TOperacioNext parOperacio);
    // An owner's own traversal in place of Salt; empty: Salt.
    std::function<bool(TInforme&, TOperacioNext)> OnNextPropi;
    void PosaTaulaPrincipal(TDataSetInforme* parTaula);
    void CreaVariables();
    void ActualitzaLlistaAlias();
    void RestauraTaulesAlias();
    // Raises "No se puede cambiar alias cuando se esta ejecutando" while running.
    void SetLlistaAliasesExterna(TLlistaAliases* parLlista);
    void CombinaAliasExterns();
    bool AvaluaFiltreAlias(TAliasDef& parAlias);
    // The two record conditions of a run (empty: no condition).
    QString CondicioRegistre1, CondicioRegistre2;
    bool CompleixCondicio1();
    bool CompleixCondicio2();
    bool PosicionaRelacio(TAliasDef& parAlias, bool parBusca);
    bool PosicionaRelacions();
    bool AvancaRelacions();
    void IntercanviaMarquesAlias();
    // The toNext moves made before the report footer (cleared when printing starts).
    qint32 RegistresAvancats = 0;

    // ---- Page generation.

    // One physical page on the canvas (none: laid out only): true when another page follows.
    // Any failure ends the run and raises EInformeAturat (text 42004).
    bool GeneraPagina(TCanvasInforme* parCanvas);
    // One section at the cursor; the page or group footer at the bottom of the printable
    // area; the check before the first page (45031); the cancel check before every section.
    void ImprimeixSeccio(int parSeccio);
    void ImprimeixPeuPlana();
    void ComprovaSeccions();
    void ComprovaCancelacio();
    // Preview outlines of the label cells left empty before the first label.
    void DibuixaMarcsEtiquetes();
    // Physical pages generated in this run (0 before the first): NumPagina.
    qint32 ComptadorPagines() const { return fComptadorPagines; }
    bool SenseDades() const { return fSenseDades; }
    qint32 FasePagina() const { return fFasePagina; }
    bool PeuInformeFet() const { return fPeuInformeFet; }
    // The printable area of the last generated page (twips, y upward).
    const m61::TRect& AreaImprimible() const { return fAreaImprimible; }
    // The section counter (FiLiniaExportacio) and the exported-something flag.
    qint32 ComptadorSeccions = 0;
    // Label-text mode of the page being generated: several records across, by columns, with
    // the printer's fonts.
    bool ModeEtiquetesText() const { return fModeEtiquetesText; }
    // The canvas of the page being generated (null: none).
    TCanvasInforme* CanvasActual() const { return fCanvas; }
    // The record column (1-based) of records across.
    qint32 ColumnaActual() const { return fColumnaActual; }
    // Ruled paper: the report's mode and its shading toggle (reset at every page).
    bool TogglePautat = false;
    // Called with the page, the canvas and the position before a section's items print.
    std::function<void(TInforme&, TPlanaDisseny&, TCanvasInforme*, qint32, qint32)> OnImprimeixSeccio;

    // ---- Text-mode printing (items printed by lines of text).

    // Whether a page prints its items as lines of text (direct device, or printer fonts on the
    // printer's portrait canvas outside the label mode).
    bool ModeText() const;
    // Writes one line: on a direct device with line breaks and control codes, else drawn in
    // the holding item's line font at the left print edge.
    void EscriuLiniaText(TItemInforme& parItem, TCanvasInforme* parCanvas, qint32 parY, const QString& parText,
                         TPasFont parPas);
    // The item's line font, prepared once per run: a copy of its font that, on the printer's
    // canvas, becomes the printer's nearest font of the pitch.
    void PreparaFontLinia(TItemInforme& parItem, TCanvasInforme* parCanvas, TPasFont parPas) const;
    // The current colour and style of text-mode items (those of the last item's font).
    qint32 ColorText = clBlack;
    bool SubratllatText = false;
    // The y (twips) of the last line written to the direct device.
    qint32 UltimaLiniaText = 0;
    // Multi-record lines still pending at the end of a page.
    void BuidaLiniesText();

    // ---- Page access and label sheets.

    // Page n (labels-across mode: sheet n) on the canvas or none: true when another page
    // follows; false when page n does not exist. Earlier pages are generated without a canvas.
    bool ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina);
    void GeneraFinsPagina(int parPagines);
    void Rebobina();
    bool EsUltimPeu() const;
    // Labels across: 0 off, 1 on (the count of logical pages per sheet computed on the next
    // sheet), 2 on (counted).
    quint8 ModePlanesPerFull = 0;
    qint32 PlanesPerFull = 1;
    // The preview hint areas of the page last printed (device pixels), kept in step.
    struct TAreaHint {
        QRect Rect;
        int Numero = 0;
        QString Text;
    };
    QList<TAreaHint> AreesHint;

private:
    void PosaMarge(int parIndex, qint32 parValor);
    qint32 MargeOriginal(int parIndex) const;
    void LlegeixArbre(const QByteArray& parDades, const QString& parFitxer, bool parMembrete);
    void VinculaComponents(bool parTolerant);
    [[noreturn]] void RefusaStream(qint64 parOffset, const QString& parFalta) const;
    QString fFitxerLectura;
    // The size of the stream last read or written: the room the next writing reserves.
    qsizetype fMidaStream = 0;

    bool fCapiPeuInforme = true, fCapiPeuPlana = true;
    bool fTeCapInformeGeneral = false, fTeCapPlanaGeneral = false;
    TPlanaDisseny* NovaPlanaGeneral(const QString& parAliasExterna);
    void PosaPlanes(const QList<TPlanaDisseny*>& parPlanes);
    int fPlanaPostDetallDesada = -1;
    qint32 fAlcadaPostDetallDesada = 0;
    qint32 fIdioma = 0;
    bool fIdiomaCanviat = false;
    qint32 fDecimals = 2;
    std::array<qint32, 4> fMarges{0, 0, 0, 0};
    std::array<qint32, 4> fMargesOriginals{-1000000, -1000000, -1000000, -1000000};
    int fCount = 0;
    std::array<TPlanaDisseny*, MaxPlanes> fPlanes{};
    std::array<TTitol*, MaxPlanes + 1> fTitols{};
    TLlistaAliases* fAliasesPropis = nullptr;
    std::unique_ptr<TLlistaSeleccio> fLlistaSeleccioPropia;
    TEstatPaleta* fEstatDisseny = nullptr;
    void RecolocaPlanesClassic();
    void RecolocaPlanesFull();
    qint32 AlcadaPixelsPlana(const TPlanaDisseny& parPlana) const;
    std::unique_ptr<TAvaluadorBasic> fAvaluadorPropi;
    TAvaluadorBasic::TContextInforme fContextAvaluador;
    // A variable set for every section, kept while the evaluator's table stays as it was found.
    struct TVariableRecordada {
        quint64 Versio = 0;
        TIdentificador* Iden = nullptr;
    };
    TVariableRecordada fGrupoActual;
    void PosaVariableRecordada(TVariableRecordada& parRecord, const QString& parNom, const TValorAval& parValor);

    // Run state of the traversal.
    struct TMarca {
        long Registre = 0;  // 0: none
        bool Final = false;
    };
    struct TEstatAlias {
        TDataSetInforme* Taula = nullptr;
        int TagDesat = 0;
        int TagIntercanvi = 0;
        QString IndexAnterior;
        // The opening changed its table (Tag, order, index): the end of the run puts it back.
        bool Preparat = false;
        TMarca MarcaObertura;
        bool Vinculat = false;
        TMarca Recordada;
    };
    // The aliases' tables made ready for the run (ObreTaules); raises on the first that fails.
    void PreparaTaulesAlias();
    TEstatAlias& EstatAlias(TAliasDef& parAlias);
    QHash<TAliasDef*, TEstatAlias> fEstatsAlias;
    TAliasDef* AliasPrincipal() const;
    bool AcceptaRegistre();
    void SincronitzaEnllacos();
    TLlistaAliases* fAliasesCombinats = nullptr;
    bool fExecutant = false;
    TMarca fMarcaPrincipal;
    bool fMarcaPrincipalRecordada = false;

    // Run state of the page generator.
    void GeneraPaginaNua(TCanvasInforme* parCanvas, bool& parResultat);
    // Makes every formula's print ready for the page (true) or drops what was made (false).
    void CompilaFormules(bool parCompila);
    // A record's start for the accumulations (ReiniciaAcumulats of kind 0), through the formulas
    // the walk reaches, found in its order at the prepared page's first record.
    void ReiniciaRegistre();
    std::vector<class TFormula*> fFormulesCompilades;
    std::vector<class TFormula*> fFormulesRegistre;
    bool fPaginaPreparada = false;
    bool fFormulesRegistreTrobades = false;
    // The first page's start: the main table at its first record (false: no data), the
    // language, the accumulations and the section check.
    bool ComencaDades();
    void ImprimeixCapInforme();
    void ImprimeixCapcaleresPlana();
    void RepeteixCapcaleresGrup();
    void TancaPagina(bool& parResultat);
    void CalculaAreaImprimible(TCanvasInforme* parCanvas);
    bool Cap(int parSeccio) const;
    qint32 AlcadaSeccio(int parSeccio) const;
    bool CondicioSeccio(int parSeccio) const;
    bool ColocaSiCap(int parSeccio, bool parEstricte);
    void BuclePeus(bool& parPlena);
    void BucleCapcaleres(bool& parPlena);
    void RegistreDetall(bool& parPlena);
    TValorAval AvaluaFormulaGrup(int parSeccio, const QString& parSeparador);
    void AcabaPagina();
    [[noreturn]] void ErrorSeccioMassaAlta(int parSeccio) const;
    QString PosaTitolPlanaConst(int parSeccio) const;
    bool fProgresPagina = false;
    qint32 fTopEtiquetes = 0;
    m61::TRect fAreaImprimible, fAreaPagina, fCursor, fCapColumna;
    qint32 fComptadorPagines = 0;
    qint32 fFasePagina = 0;
    bool fPeuInformeFet = false;
    bool fFiDades = false;
    bool fSenseDades = false;
    qint32 fComptadorGrup = 0;
    std::array<TValorAval, MaxGrups + 1> fValorsGrup;
    std::array<bool, MaxGrups + 1> fValorsGrupAssignats{};
    qint32 fColumnaActual = 1;
    qint32 fPagina = 0;
    bool fModeEtiquetesText = false;
    TCanvasInforme* fCanvas = nullptr;
    QPoint fDesplacamentPaper;
    bool fPlena = false;

    // One line to the direct device: the line breaks down to parY, the pitch, underline and red
    // codes around the text.
    void EnviaLiniaDirecta(TDispositiuDirecte& parDispositiu, qint32 parY, const QString& parText,
                           TPasFont parPas);

    // Labels across.
    bool PaginaLogica(TCanvasInforme* parCanvas, int parPagina);
};

// A label (TETiqueta) takes the report's language through its own property; any other
// component is left as it is.
void PosaIdiomaEtiqueta(TComponentInforme& parComponent, qint32 parIdioma);

// A page index or a paper code out of range.
class ERangeCheck : public EM72Error {
public:
    ERangeCheck();
};

// Width and height in twips of a Windows paper code 1..68 (else ERangeCheck).
QPoint DonaMidaPaperTwips(int parPaper);

// The texts of the old report engine by number, from its language file or the program's own.
QString TextInforme(const TFitxerDLL* parFitxer, int parNumero);
