#pragma once

// The report definition: a dialog definition whose answers run a report document towards one
// destination (print queue, preview, export, stream, correspondence PDF, canvas, RTF merge,
// designer). Every report of the program derives from it and is run through ExecutaDocument.
// The object a caller holds stands for its class: runs never keep state in it.

#include "M72.DialegDef.h"
#include "M72.Defs.TaulaTemporal.h"
#include "ReportRunHooks.h"

#include <QIODevice>

#include <memory>

class tLLCanvas;
class tLLDocument;
class tLLImpressora;
class tM72DadesDeThread;

// The connection a report reads: a borrowed one (the company's), or a temporary in-memory one
// handed over with its scratch tables. A run frees the handed-over one unless the options say
// "{NoBorrarTablaTemporal}" "S", in which case the caller keeps it here for the next report.
struct tM72ConnexioLlistat {
    DbConnection* Connexio = nullptr;
    std::unique_ptr<tM72ConnexioTemporal> Temporal;
    DbConnection* Actual() const { return Temporal ? Temporal.get() : Connexio; }
};

class tM72LISRDef : public tM72DialegDEF {
public:
    using tM72DialegDEF::tM72DialegDEF;

    // A bare object of the same class (what a preview uses to run the same definition again).
    virtual std::unique_ptr<tM72LISRDef> CreaObjecte() const;

    // The entry point of every caller. Destination and options are updated with what the run
    // writes; printer, stream, connection and canvas may be absent.
    void ExecutaDocument(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora = nullptr,
                         QIODevice* parStreamDesti = nullptr, tM72ConnexioLlistat* parConnexio = nullptr,
                         tLLCanvas* parCanvas = nullptr) const;
    // The run itself, without the progress window.
    virtual void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions,
                                             tLLImpressora* parImpressora, QIODevice* parStreamDesti,
                                             tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const;
    // Called once the document is loaded, before it goes to its destination.
    virtual void PosaOrigenFormulari(tM72DestiLlista parDesti, tLLDocument*& parDocument, tM72Opcions& parOpcions) const;
    // Stores the document as the user's variant of group and name (a second store replaces the
    // first, unless it is another user's read-only or private document and the user is no
    // supervisor). False, with the database's or that message shown, when nothing was stored.
    virtual bool GravaDocumentATaula(tM72DadesDeThread* parContext, tLLDocument& parDocument, const QString& parNom,
                                     const QString& parGrup) const;
    // Hands the document to the print queue; the queue copies the printer.
    virtual void EnviaACuaImpressio(std::unique_ptr<tLLDocument> parDocument, tLLImpressora* parImpressora) const;
    // After every run started from the options window.
    virtual void DespresExecutarDocument(QObject* parPanell, tM72Opcions& parOpcions) const;
    // Installed as the document's start handler: descendants gather their data here; false
    // makes the start fail.
    virtual bool Previ(QObject* parPart) const;
    // Lets a definition adapt the options of each message of a serial e-mailing.
    virtual void PreparaOpcionsPerEnvioSerie(int parNumeroMissatge, tM72Opcions& parOpcions) const;
    // Opens the expression builder on the options (operation 0); its modal result, a cancel
    // when the program has no builder.
    virtual int ObreConstructorExpressions(tM72Opcions& parOpcions) const;

    // Shows the preview kept by the last run again; nothing without one.
    static void ContinuaPreviewAnterior();
    // Letterheads of reports and of RTF texts (the latter empty with "{NoSubstituirCabeceraRTF}").
    static void DonaStreamsMembretes(tM72DadesDeThread* parContext, const tM72Opcions& parOpcions,
                                     QByteArray& parMembretesLlistes, QByteArray& parMembretesTextes);
    // Between pages: false when the user cancelled in the progress window.
    static bool ActualitzaProgresImpressio(const tLLDocument& parDocument, const tM72Opcions& parOpcions,
                                           bool parPDF, int parPlana);
    // "#" cancelled, "" all pages, otherwise "from-to".
    static QString PreguntaIntervalPagines();
};

// The option that a window whose user may not redesign the report hands to its runs: the
// preview's "Definir" stays off and no designer opens.
extern const QString cOpcioDefinirSenseDrets;
bool DefinirProhibitPerDrets(const tM72Opcions& parOpcions);

// Attachment parNumero (from 1) named parNom of the correspondence message the document's option
// "S_ID" names (a SPOOLER row's package; a CRM entry's in the commercial programs with "EsCRM")
// written to parDesti; false when there is no such message, entry or file, with no temporary
// file left behind.
bool ExtreuFitxerAdjunt(tLLDocument* parDocument, int parNumero, const QString& parNom, const QString& parDesti);

// A language text of the report run (its number without the program's language library).
QString TextLlista(int parNumero);
// A column of the current user's USUARIOS row; NULL for a column the row lacks.
using tM72LectorUsuari = std::function<QVariant(const QString& parCamp)>;
tM72LectorUsuari LectorUsuari(tM72DadesDeThread* parContext);
// The settings suffix of the user's printer ("" first printer, "_2" second).
QString SufixImpressoraUsuari(const tM72LectorUsuari& parUsuari, const tM72Opcions& parOpcions,
                              tLLImpressora* parImpressora);
// Fills the run settings the caller did not give from the user's row.
void OmpleOpcionsUsuari(const tM72LectorUsuari& parUsuari, tM72Opcions& parOpcions, const QString& parSufix);
// The printer a run makes: name, bin and colour of the user's printer "{NumeroImpresoraDefUsu}".
tM72ImpressoraUsuari ImpressoraUsuari(const tM72LectorUsuari& parUsuari, const tM72Opcions& parOpcions);
// Whether the user may replace a stored document of that access ("U" shared, "R" read-only for
// others, "V" private) and owner: the owner and supervisors always, others only a shared one.
bool PotSobreescriureDocument(const QString& parAcces, const QString& parUsuariFila, const QString& parUsuari,
                              bool parSupervisor);
// The stored variant of group and name; empty when there is none.
QByteArray LlegeixVariantDocument(DbConnection& parConnexio, const QString& parGrup, const QString& parNom);
