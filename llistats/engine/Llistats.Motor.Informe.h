#pragma once

// The banded report: one part of a report document that prints the rows of an SQL query
// (or of a memory table its program fills) through bands of items on pages of a paper.
// It prepares each print run (options, evaluator with its own functions and variables),
// walks the records with their group changes, lays out each page and produces it for the
// destination: a canvas (printer, preview, PDF) or an export (spreadsheet, CSV, TXT,
// serialised). The walk and the layout are in Llistats.Motor.Informe.Pagina.cpp; the SQL
// rewriting is tLLInformeSQL's, beside the expression evaluator.

#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.SQL.h"
#include "Llistats.Motor.Item.h"
#include "Llistats.Motor.Part.h"
#include "RecordSource.h"

#include <QIODevice>

#include <atomic>

#include <functional>
#include <memory>

class CodificadorCodePage;
class DbConnection;
class DbQuery;
class tLLAvaluador;
class tLLCursor;
class tLLDocument;
class tLLEscriptorPDF;
class tLLFormula;
class tLLLlibreCalcul;
class tM72ConnexioTemporal;
class tM72DadesDeThread;
class tM72TaulaMemoria;

// One print-time question value.
struct PreguntesList {
    qint32 NumInforme_o_FusioRTF = 0;
    qint32 NumRTFDinsFusioRTF = 0;
    QString PREGF_IdFormula;
    QString Valor;
};

// Print-time answers as they travel in a document's options (keys
// "LlistaEditPreguntesINDIVIDUALS" and "LlistaEditPreguntesGLOBALS"): one list shared by
// every copy, so that a queued document or a rerun never reads a list that its maker freed.
class tLLRespostesPreguntes {
public:
    tLLRespostesPreguntes() : fLlista(std::make_shared<QList<PreguntesList>>()) {}
    QList<PreguntesList>& Llista() { return *fLlista; }
    const QList<PreguntesList>& Llista() const { return *fLlista; }

private:
    std::shared_ptr<QList<PreguntesList>> fLlista;
};
Q_DECLARE_METATYPE(tLLRespostesPreguntes)

using tLLFuncioFiltreNoSQL = std::function<void(tLLInforme*, tM72Opcions&, tLLSalta)>;
using tLLFuncioInicialitzaCalculEspecialDocumentKORVA7 = std::function<void(tLLInforme*)>;
using tLLFuncioCalculEspecialDocumentKORVA7 = std::function<void(tLLInforme*, tM72Opcions&, tLLSaltaEF)>;
// Fills the report's memory table (creating it in the report's holder on tLLS_Primer).
using tLLCarregaRegistresaTaulaPIPE = std::function<void(tLLInforme*, tM72TaulaMemoria*&, tLLSalta)>;

// Global hooks installed once at start-up by the program.
using tLLHookAvaluador = void (*)(tLLAvaluador*, tM72DadesDeThread*);
extern tLLHookAvaluador OnInicialitzaAvaluadorInforme;
extern tLLHookAvaluador OnObreDadesInforme;

class tLLInforme : public tLLPartDocument {
public:
    explicit tLLInforme(QObject* parOwner = nullptr);
    ~tLLInforme() override;
    QString NomClasse() const override { return QStringLiteral("tLLInforme"); }

    // --- Stored
    tLLPapel Papel;
    QString SQL;
    QString FormulaCondicionImpresion;
    bool ImprimirMembretes = true;
    QString FormulaCondicionImpresionMembretes;

    tLLFondo* Fondo() const { return fFondo; }
    tLLBandas* Bandas() const { return fBandas; }
    tLLGrupos* Grupos() const { return fGrupos; }
    // Used by the document reader when it keeps the stored ones.
    void PosaFills(tLLFondo* parFondo, tLLBandas* parBandas, tLLGrupos* parGrupos);

    // --- Run-time
    QObject* Variables = nullptr;  // owned by the report (a child)
    bool fArribatEOF = false;
    std::unique_ptr<tLLAvaluador> Avaluador;
    bool fArribatFiBD = false;
    bool ArribatRealmentFiBD = false;
    bool fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup = false;
    bool fHiHaPeuDeGrupPendentImprimirPaginaAnterior = false;
    qint32 NumeroIdioma = 1;
    tM72Opcions Opcions;
    qint32 PREGI_NumFormulesPreg = 0;
    QList<PreguntesList> LlistaEditPreguntesINDIVIDUALS;
    DbConnection* ConnexioSQL = nullptr;
    tLLFuncioPrevi Previ;
    tLLFuncioFiltreNoSQL FuncioFiltreNoSql;
    QObject* fVariablesEspecialsCalculDocumentKORVA7 = nullptr;
    tLLFuncioInicialitzaCalculEspecialDocumentKORVA7 InicialitzaSiCalCalculEspecialKORVA7;
    tLLFuncioCalculEspecialDocumentKORVA7 CalculEspecialDocumentKORVA7;
    tLLCarregaRegistresaTaulaPIPE OnCarregaRegistresaTaulaPIPE;
    tLLTipusDestiImpressio TipusDestiImpressio = tLLTDIPreview;
    qint32 ExportXLSFilaActual = 0;
    qint32 ExportXLSColumnaActual = 0;
    qint32 ExportXLSColumnesCount = 0;
    tLLImpressora* Impressora = nullptr;
    tLLEscriptorPDF* ExportPDF = nullptr;
    tLLLlibreCalcul* ExportXLS = nullptr;
    QIODevice* ExportStream = nullptr;
    bool ExportLineaPlena = false;
    qint32 fNumPlanaLlistat = 0;
    qint32 fNumColumnaEtiquetaImprimint = 0;
    double fPosicioYCmPrimeraImpressioEtiquetaAPlana = -1;
    qint32 fNumEtiquetaASaltarAlPrincipi = 0;
    tLLTamanyPlana fZonaPlanaOnImprimir;
    int fFormulaCondicionImpresion_NumExpressio = -1;
    int fFormulaCondicionImpresionMembretes_NumExpressio = -1;
    int fNumBandaImprimint = -1;
    int fUltimaBandaImpresa = 0;
    bool Pautat = false;
    bool PautatManual = false;
    tLLCanvas* CanvasPautatPreview = nullptr;
    bool SeguentPautatGris = false;
    bool MembreteEnBlanc = false;
    double HeightCmOcupatPerImatgeAnterior = 0;
    bool CalFerTestSaltPlanaSiImatgeMassaGran = false;
    // The last error that made the part print nothing or less (for the log and callers).
    QString UltimError;

    bool UsuariHaCancelatImpressio() const { return fUsuariHaCancelatImpressio.load(); }
    void PosaUsuariHaCancelatImpressio(bool parValor) { fUsuariHaCancelatImpressio = parValor; }

    // The owning document, or null.
    tLLDocument* Document() const;
    // The document's database context, or null.
    tM72DadesDeThread* ContextDades() const;
    // The holder of the memory table that OnCarregaRegistresaTaulaPIPE fills.
    std::unique_ptr<tM72ConnexioTemporal>& ConnexioTemporal() { return fConnexioPIPE; }
    // The query of a report printing a memory table (for its load handler), or null.
    DbQuery* QueryPIPE() const { return fQueryPIPE.get(); }
    tLLCursor* Cursor() const { return fCursor.get(); }
    // The columns of the report's rows as they were when its data were last open (kept after
    // they close, so that a formula compiles the same before and after a run), and whether
    // they came from a memory table; none known before the data were ever open.
    const std::vector<tLLCampFont>& CampsConeguts() const { return fCampsConeguts; }
    bool TeCampsConeguts() const { return fTeCampsConeguts; }
    bool CampsConegutsSonPIPE() const { return fCampsConegutsPIPE; }
    // A field of a CSV or TXT export as the file's bytes: all of it in the OEM code page
    // (CP850), a character the page lacks as its plain replacement. The converter is opened
    // once and kept.
    QByteArray CodificaTexteExportat(const QString& parTexte);
    // An error inside an item's printing, swallowed there: the first of the run is kept in
    // UltimError (and logged) so that the run's caller can tell the user.
    void RegistraErrorItem(const QString& parItem, const QString& parMissatge);

    // --- Print run
    bool InicialitzaImprimirInforme(DbConnection* parConnexio, const tM72Opcions& parOpcions,
                                    tLLTipusDestiImpressio parDesti, tLLImpressora* parImpressora,
                                    tLLEscriptorPDF* parPDF, tLLLlibreCalcul* parXLS, QIODevice* parStream);
    void IniciaExpressionsAvaluador(bool parAlliberaQuery);
    // Produces page N (document numbering); true when the part continues on a further page.
    bool ImprimirPlanaInforme(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat);
    void FinalitzaImprimirInforme();
    bool AvancaFinsPlana(int parNumPlana);

    // --- The document's page walk
    bool IniciaPartDocument(tLLDocument& parDocument) override;
    bool ImprimeixPlanaPartDocument(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat) override
    {
        return ImprimirPlanaInforme(parNumPlana, parCanvas, parCanvasPautat);
    }
    void FinalitzaPartDocument() override { FinalitzaImprimirInforme(); }
    QChar LletraPart() const override { return u'I'; }

    QString AdaptaExpressioSegonsOpcions(const QString& parExpressio);
    // Adapts and compiles once (number kept in parNum), evaluates and converts to a Boolean;
    // any error gives parSiError.
    bool AvaluaBoolea(const QString& parFormula, int& parNum, bool parSiError);
    // Adapts and compiles once, evaluates; raises the engine's errors.
    QVariant AvaluaFormula(const QString& parFormula, int& parNum);
    // A field's formula the same way, but nothing for a number 0 that stands for a NULL column of
    // the query: parColumna is the column the formula names, found on the first evaluation.
    QVariant AvaluaFormulaCamp(const QString& parFormula, int& parNum, int& parColumna);

    // --- Walk and layout
    bool fSalta(tLLSalta parMoviment);
    bool SaltaSeguentRegistre();
    bool ImprimirSeguentBanda(tLLCanvas* parCanvas);
    bool ComposaPlana(tLLCanvas* parCanvas);
    void ReiniciaSumes(int parTipus, const QString& parNomGrup = QString());
    void AcumulaSumes();
    void OblidaUltimsTextesImpresos();
    void AfegeixIdentificadorsFormules(tLLAvaluador* parAvaluador);

    // --- Editing
    tLLBanda* AfegeixBanda(tLLTipoBanda parTipus);
    tLLGrupo* AfegeixGrup();
    void CanviaNomGrup(tLLGrupo* parGrup, QString& parNom);

    // Every formula item of the bands (not the background), in band and item order.
    QList<tLLFormula*> FormulesBandes() const;

    // --- SQL adaptation (no report needed): see tLLInformeSQL.
    static QString AdaptaSQLSegonsOpcions(const QString& parSQL, const tM72Opcions& parOpcions, bool parMySql = false)
    {
        return tLLInformeSQL::AdaptaSQLSegonsOpcions(parSQL, parOpcions, parMySql);
    }
    static QString AdaptaSQLSegonsOpcions(const QString& parSQL, const tM72Opcions& parOpcions,
                                          tM72DadesDeThread* parContext)
    {
        return tLLInformeSQL::AdaptaSQLSegonsOpcions(parSQL, parOpcions, parContext);
    }
    static QString AdaptaSQLaFnQ9(const QString& parSQL, tM72DadesDeThread* parContext)
    {
        return tLLInformeSQL::AdaptaSQLaFnQ9(parSQL, parContext);
    }
    static QString AdaptaSQLaMySQL(const QString& parSQL, tM72DadesDeThread* parContext)
    {
        return tLLInformeSQL::AdaptaSQLaMySQL(parSQL, parContext);
    }
    static QString AdataSQLaNomesLectura(const QString& parSQL, tM72DadesDeThread* parContext = nullptr)
    {
        return tLLInformeSQL::AdataSQLaNomesLectura(parSQL, parContext);
    }
    static QString AdaptaSQL(const QString& parSQL, const tM72Opcions& parOpcions, tM72DadesDeThread* parContext)
    {
        return tLLInformeSQL::AdaptaSQL(parSQL, parOpcions, parContext);
    }

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
    QList<tLLComponent*> FillsStream() const override;

private:
    void registraFuncionsInforme();
    void tancaDades();
    bool obreDades();
    void imprimeixPaginaPDF(tLLCanvas* parCanvas);
    bool imprimeixPaginaSerialitzada(tLLCanvas* parCanvas);
    tLLTamanyPlana zonaPlana() const;
    void imprimeixBandesCapcalera(tLLCanvas* parCanvas, bool& parR);
    tLLBanda* banda(int parIndex) const;
    void registraError(const QString& parContext, const QString& parMissatge);

    tLLFondo* fFondo = nullptr;
    tLLBandas* fBandas = nullptr;
    tLLGrupos* fGrupos = nullptr;
    std::unique_ptr<tLLCursor> fCursor;
    std::unique_ptr<DbQuery> fQueryPIPE;
    std::unique_ptr<tM72ConnexioTemporal> fConnexioPIPE;
    std::unique_ptr<CodificadorCodePage> fCodificadorExportat;
    int fErrorsItems = 0;
    tM72TaulaMemoria* fTaulaPIPE = nullptr;
    bool fTransaccioPropia = false;
    std::vector<tLLCampFont> fCampsConeguts;
    bool fTeCampsConeguts = false;
    bool fCampsConegutsPIPE = false;
    int fBandesCosImpreses = 0;
    int fPaginesSenseCos = 0;
    std::atomic<bool> fUsuariHaCancelatImpressio{false};
};
