#pragma once

// A report document: the ordered parts that the program prints, numbered in one page
// sequence. Asked for page N it finds the part that owns it, starts parts in order as their
// turn comes and starts a part over when an earlier page is asked again. It holds the print
// run (connection, options, destination, printer, export outputs). Starting and ending a
// run per destination are in Llistats.Motor.Document.Impressio.cpp.
//
// The print loop of every caller: after a successful InicialitzaImprimir,
// N = DonaSeguentPlanaaImprimir(); while !EstaTotImpres() and N != -1: ImprimirPlana(N),
// N = DonaSeguentPlanaaImprimir(); then FinalitzaImprimir().

#include "ExportOutputs.h"
#include "Llistats.Motor.Informe.h"

#include <QDateTime>
#include <QFile>

#include <memory>

// A hinted field of the page being previewed: its device frame, hint table and key.
struct tLLCampHint {
    QRect Marc;
    int Taula = -1;
    QString Clau;
};

class tLLAvaluador;
// The application's hint hook: given the hint source (a formula text), its value, the
// evaluator and the item's hint table (which it may change), answers whether the field has
// a hint, and its key.
using tLLHookHintPreview = std::function<bool(const QString& parFont, const QVariant& parValor, tLLAvaluador* parAvaluador,
                                              int& parTaula, QString& parClau)>;
extern tLLHookHintPreview OnHintPreviewFormula;

class tLLVariables : public QObject {
public:
    using QObject::QObject;
};

// What the export file dialog answers.
struct tLLRespostaDialegExportacio {
    bool Acceptat = false;
    QString NomFitxer;
    int IndexFiltre = 1;      // 1-based position of the chosen file type
    int PrimeraPlana = 0;     // a page range chosen for PDF (0: all pages)
    int UltimaPlana = 0;
};

// The export file dialog and the overwrite question (Spanish texts 166 and 167), installed
// by the desktop part; without them a run that needs a file name fails.
struct tLLDialegsExportacio {
    // Title, initial name, file types ("text|pattern" each), whether a page range is offered.
    std::function<tLLRespostaDialegExportacio(const QString& parTitol, const QString& parNomInicial,
                                              const QStringList& parFiltres, bool parAmbRang)>
        TriaFitxer;
    // Yes or no to replacing the file.
    std::function<bool(const QString& parFitxer)> ConfirmaSubstituir;
    // The file could not be deleted.
    std::function<void(const QString& parFitxer)> AvisNoEsborrat;
    // Opens an exported file with the application the system associates with it.
    std::function<void(const QString& parFitxer)> ObreFitxer;
};
void PosaDialegsExportacio(const tLLDialegsExportacio& parDialegs);

// The kinds the export dialog can offer, in the order of its file-type list.
QList<tLLTipusDestiImpressio> TipusExportacioDialeg(bool parAmbFacturae);
QString FiltreExportacio(tLLTipusDestiImpressio parTipus);
// The destination that the chosen file type and the typed name give; the name may change
// (".xsig" typed: cut at its first point, ".xml" added; no extension: the type's one).
tLLTipusDestiImpressio DestiSegonsNomFitxer(tLLTipusDestiImpressio parTriat, QString& parNomFitxer,
                                            bool parAmbFacturae);

class tLLDocument : public tLLComponent {
public:
    explicit tLLDocument(QObject* parOwner = nullptr);
    ~tLLDocument() override;
    QString NomClasse() const override { return QStringLiteral("tLLDocument"); }

    // --- Stored
    QString CondicionFiltroUsuario;
    qint32 Copias = 0;

    // --- Run-time
    tLLVariables* Variables = nullptr;  // a child
    tM72DadesDeThread* ThreadM72Ptr = nullptr;
    QDateTime DataUsuari;
    QVariant DecimalsPreuUnitariKORVA7;
    QVariant DecimalsQuantitatKORVA7;
    tM72Opcions Opcions;
    DbConnection* ConnexioSQL = nullptr;
    tLLImpressora* Impressora = nullptr;
    bool OwnsImpressora = false;
    tLLTipusDestiImpressio TipusDestiImpressio = tLLTDIPreview;
    std::unique_ptr<tLLEscriptorPDF> ExportPDFDocument;
    std::unique_ptr<tLLLlibreCalcul> ExportXLSDocument;
    QIODevice* ExportStream = nullptr;
    bool fCalAlliverarExportStream = false;
    qint32 ExportNumLineaExportada = 0;
    QString NomFitxerExportat;
    tLLFuncioPrevi Previ;
    // A bare object of the report definition that runs the document, kept for the preview to run
    // the same definition again (its Previ, its own run); none for a document built by hand.
    std::shared_ptr<QObject> ClasseDefLlista;
    // Hinted fields of the page printed last in a preview (cleared at each page).
    QList<tLLCampHint> cLlistaCamps;
    // Why the last start failed (empty when it did not).
    QString UltimError;

    int NumPlanaDocument() const { return fNumPlanaDocument; }
    // The print runs started so far (one more at each start), so that a part can tell whether
    // what it prepared belongs to the run going on.
    quint32 NumeroExecucio() const { return fNumeroExecucio; }
    bool UsuariHaCancelatImpressio() const { return fUsuariHaCancelatImpressio.load(); }
    void PosaUsuariHaCancelatImpressio(bool parValor);

    // The banded parts, in order.
    QList<tLLInforme*> Parts() const { return Components<tLLInforme>(); }
    // Every part (banded, mail merge, embedded PDF), in order.
    QList<tLLPartDocument*> PartsDocument() const { return Components<tLLPartDocument>(); }

    // Printer and previews; another destination raises ELLError
    // "LL:InicialitzaImprimir con destino incorrecto".
    bool InicialitzaImprimir(DbConnection* parConnexio, const tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                             tLLTipusDestiImpressio parDesti);
    // Exports (PDF to the signed electronic invoice); without a stream the file is named by
    // "{NombreFicheroExportacion}" or chosen in the export dialog.
    bool InicialitzaImprimir(DbConnection* parConnexio, const tM72Opcions& parOpcions, QIODevice* parStream,
                             tLLTipusDestiImpressio parDesti);
    bool PreparaImpressio(DbConnection* parConnexio, const tM72Opcions& parOpcions, tLLTipusDestiImpressio parDesti);
    // The export dialog: false when cancelled. The stream opened is the caller's to own.
    bool TriaFitxerExportacio(std::unique_ptr<QFile>& parStream, QString& parNomFitxer,
                              tLLTipusDestiImpressio& parDesti, bool parAmbFacturae,
                              const QList<tLLTipusDestiImpressio>& parTipus, QString& parRangPlanes);
    // Ends the run; harmless when none is open. The workbook's write error, if any, is
    // raised once everything is closed. UltimError keeps the first error a part swallowed
    // (a field that could not be printed or exported).
    void FinalitzaImprimir();
    // Gives the run up: printer and PDF documents abandoned, no workbook or byte written to
    // the destination, a file the run created deleted. Used when an exception leaves the
    // page loop; FinalitzaImprimir afterwards does nothing.
    void AbandonaImpressio();

    bool ImprimirPlana(int parNumPlana, tLLCanvas* parCanvas = nullptr, tLLCanvas* parCanvasPautat = nullptr);
    int DonaSeguentPlanaaImprimir() const;
    bool EstaTotImpres() const;

    // The parts' answers into the holders (emptied first), which the options then share:
    // what the caller edits in them is what a later run reads.
    void AfegeixPreguntes_a_Opcions(tM72Opcions& parOpcions, tLLRespostesPreguntes& parIndividuals,
                                    tLLRespostesPreguntes& parGlobals);
    void ObtePreguntes_de_Opcions(const tM72Opcions& parOpcions);
    void EmplenaLlistesEditPreguntes(QList<PreguntesList>& parIndividuals, QList<PreguntesList>& parGlobals);

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;

private:
    bool imprimeixPlana(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat);
    // One part asked for the page; false when no part is left to ask.
    bool imprimeixPlanaDUnaPart(const QList<tLLComponent*>& components, int parNumPlana, tLLCanvas* parCanvas,
                                tLLCanvas* parCanvasPautat, bool& parMes);
    void oblidaSortides();
    bool iniciaPart(tLLPartDocument* parPart);
    void reiniciaPart(tLLPartDocument* parPart);
    // Every part from component parIndex on is ended, started again and given offset 0.
    void reiniciaPartsDesDe(const QList<tLLComponent*>& components, int parIndex);
    int donaPrimeraPlanaPartSeguent(int parIndex) const;
    bool iniciaExportacio(tLLTipusDestiImpressio parDesti);

    int fNumPlanaDocument = 0;
    quint32 fNumeroExecucio = 0;
    std::atomic<bool> fUsuariHaCancelatImpressio{false};
    bool fEnMarxa = false;
    std::unique_ptr<QFile> fFitxerExportacio;
    QByteArray fBufferLlibre;
};
