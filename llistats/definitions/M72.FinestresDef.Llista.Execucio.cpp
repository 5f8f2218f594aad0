// M72.FinestresDef.Llista, part 2: the run itself, one branch per destination, and its
// clean-up.

#include "M72.FinestresDef.Llista.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "ReportDocumentName.h"
#include "ReportRunOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// Left in the caller's options when a run ends without output, for example when
// InicialitzaImprimir refuses to start or the preview finds no pages. The branches report this way
// instead of returning a value.
const QString kNoHaImpres = QStringLiteral("{Listado_No_Ha_Impreso}");
const QString kNoMissatgeSenseDades = QStringLiteral("{NoMostrarMensajeNoHayDatos}");

// Why a document gave no page: its own error or the first error of its parts (a query the
// engine refused); empty when it simply found no rows.
QString errorDocument(const tLLDocument* parDocument)
{
    if (!parDocument)
        return {};
    if (!parDocument->UltimError.isEmpty())
        return parDocument->UltimError;
    for (const tLLInforme* part : parDocument->Parts())
        if (!part->UltimError.isEmpty())
            return part->UltimError;
    return {};
}

// A run without pages: the engine's error when the document failed (never silenced), else the
// "no data" text parText unless the caller asked for silence.
void avisaSenseDades(const tLLDocument* parDocument, int parText, bool parSilenci)
{
    const QString error = errorDocument(parDocument);
    // A silenced run returns before the progress window is hidden; that window is put away only
    // when a message is going to be shown.
    if (error.isEmpty() && parSilenci)
        return;
    if (HooksLlista().AmagaOperacioEnProces)
        HooksLlista().AmagaOperacioEnProces();
    if (!error.isEmpty()) {
        if (HooksLlista().MissatgeError)
            HooksLlista().MissatgeError(TextLlista(125) + QStringLiteral("\n\n") + error);
        return;
    }
    if (HooksLlista().MissatgeInformacio)
        HooksLlista().MissatgeInformacio(parText);
}

// The code passed to AnalitzaNomDocument. Without a GLOB object it comes from the program's
// identity, and an empty identity becomes TX.
QString programa2()
{
    if (GLOB())
        return GLOB()->Programa2();
    const QString programa = tM72Idioma::IdentitatPrograma().Programa2;
    return programa.isEmpty() ? QStringLiteral("TX") : programa;
}

// Prints page after page until the document says it is finished or gives -1 as the next page.
// False means that the user cancelled. After a false the caller must still call FinalitzaImprimir,
// whereas an exception has already been answered here with AbandonaImpressio.
bool buclePlanes(tLLDocument& parDocument, const tM72Opcions& parOpcions, bool parPDF)
{
    try {
        // The next page is asked for before EstaTotImpres is checked, in the first turn as in the
        // later ones, so a document without rows can end the loop before any page is printed.
        for (int plana = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && plana != -1;
             plana = parDocument.DonaSeguentPlanaaImprimir()) {
            parDocument.ImprimirPlana(plana);
            if (!tM72LISRDef::ActualitzaProgresImpressio(parDocument, parOpcions, parPDF, plana))
                return false;
        }
    } catch (...) {
        parDocument.AbandonaImpressio();
        throw;
    }
    return true;
}

// What one run holds and frees at its end.
struct Execucio {
    // A reference to the caller's own variable: when a preview changes the destination,
    // ExecutaDocument sees the new value after the run and acts on it.
    tM72DestiLlista& Desti;
    tM72Opcions& Opcions;
    // The pointers from here to ConnexioDocument are borrowed and are not freed with this object.
    // Impressora may point to ImpressoraPropia, which does own its printer.
    tLLImpressora* Impressora = nullptr;
    QIODevice* Stream = nullptr;
    tM72ConnexioLlistat* Connexio = nullptr;
    tLLCanvas* Canvas = nullptr;
    tM72DadesDeThread* Context = nullptr;
    DbConnection* ConnexioDocument = nullptr;
    // A closed preview lives until the document's printing on its printer has ended.
    std::unique_ptr<tM72PreviewLlista> PreviewTancada;
    // Declared after PreviewTancada, so it is destroyed before it. Changing the order of these
    // members would let the window, and the printer the document was started on, go first.
    std::unique_ptr<tLLDocument> Document;
    std::unique_ptr<tLLImpressora> ImpressoraPropia;
    tM72NomDocumentLlista Nom;
    int ResultatPreview = 0;
};

// Frees what the run held. It reads the destination as it stands at the end, after a preview may
// have changed it. The document goes before the temporary table, so nothing that could still query
// the table is left when it is dropped.
void netejaFinal(Execucio& parExecucio)
{
    const bool capAImpressora = parExecucio.Desti != tM72DestiLlistaImpressora;
    // For the printer destination the document has been handed to the queue and may be printed
    // later, so neither it nor the temporary table is released here.
    if (capAImpressora)
        parExecucio.Document.reset();
    if (capAImpressora && parExecucio.Connexio && parExecucio.Connexio->Temporal
        && !esS(parExecucio.Opcions, QStringLiteral("{NoBorrarTablaTemporal}")))
        parExecucio.Connexio->Temporal.reset();
    parExecucio.ImpressoraPropia.reset();
}

}  // namespace

namespace {

// Preview (1: a new window, 2: the kept one). True when the run goes on to the designer.
bool executaPreview(const tM72LISRDef& parDefinicio, Execucio& parE)
{
    const auto& hooks = HooksLlista();
    tM72PreviewLlista* preview = nullptr;
    bool iniciat = false;
    // Continuing shows the kept window again. That window owns the document, already started, and
    // parE.Document is empty until TreuDocument gives it back further down.
    if (parE.Desti == tM72DestiLlistaPantallaConinuaUltimLlistat) {
        preview = PreviewGuardada();
        iniciat = true;
        parE.ResultatPreview = preview->ShowModal();
    } else if (hooks.CreaPreview) {
        std::unique_ptr<tM72PreviewLlista> nova = hooks.CreaPreview(parDefinicio);
        preview = nova.get();
        // The new window replaces the one kept before.
        PosaPreviewGuardada(nova.release());
        tLLImpressora* impressoraPreview = preview->Impressora();
        if (impressoraPreview && parE.Impressora && hooks.CopiaCaracteristiques)
            hooks.CopiaCaracteristiques(impressoraPreview, parE.Impressora);
        // The document is started on the preview's own printer, not on the run's. If it refuses,
        // parE.Document keeps it, iniciat stays false and the window is not shown.
        if (!parE.Document->InicialitzaImprimir(parE.ConnexioDocument, parE.Opcions, impressoraPreview, tLLTDIPreview)) {
            posaS(parE.Opcions, kNoHaImpres);
        } else {
            iniciat = true;
            // The name and the ruling are read now because PosaDocument, a few lines below, moves
            // the document into the window and leaves parE.Document empty.
            const QString nomDocument = parE.Document->Opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString();
            const QString pautat = parE.Opcions.fBuscaValorOpcio(QStringLiteral("{Pautado}")).toString();
            tM72PautatPreview estat = tM72PautatPreview::No;
            // The correspondence preview has the ruling disabled whatever the option says.
            // Otherwise D disables it, S turns it on and any other value, an empty one included,
            // leaves it off.
            if (nomDocument == QLatin1String("M72CorrespondenciaPreview") || pautat == QLatin1String("D"))
                estat = tM72PautatPreview::Desactivat;
            else if (pautat == QLatin1String("S"))
                estat = tM72PautatPreview::Si;
            preview->PosaMostrarPautat(estat);
            preview->PosaDocument(std::move(parE.Document));
            parE.ResultatPreview = preview->ShowModalInicial();
            // From here the document is reached through the window that owns it; the pointer may
            // be null and is tested before use.
            tLLDocument* document = preview->Document();
            switch (parE.ResultatPreview) {
            case cResultatPreviewSensePlanes:
                posaS(parE.Opcions, kNoHaImpres);
                avisaSenseDades(document, 123, document && document->Opcions.ExisteixOpcio(kNoMissatgeSenseDades));
                break;
            case cResultatPreviewEnviaCorrespondencia:
                // The answers given in the preview are stored in the run's options, where
                // executaCorrespondencia finds them through ObtePreguntes_de_Opcions when
                // ExecutaDocument runs the report again for the message.
                if (document) {
                    tLLRespostesPreguntes individuals, globals;
                    document->AfegeixPreguntes_a_Opcions(parE.Opcions, individuals, globals);
                }
                parE.Desti = tM72DestiLlistaCorrespondencia;
                break;
            case cResultatPreviewEnviaDocumentEmail:
                posaS(parE.Opcions, QStringLiteral("{PreviewEnviarCorrespondencia}"));
                break;
            default:
                break;
            }
        }
    } else {
        // No preview window in this program: as if it closed at once.
        parE.ResultatPreview = cResultatPreviewTancat;
    }
    // The user leaves the preview to open a record. The window stays kept with its document, still
    // started, so that ContinuaPreviewAnterior can show it again; for the same reason the callers
    // skip netejaFinal with this result.
    if (parE.ResultatPreview == cResultatPreviewObreRegistre && preview && iniciat) {
        if (hooks.PostaAFormulariPrincipal)
            hooks.PostaAFormulariPrincipal(cMissatgeObreRegistreHint);
        return false;
    }
    // The window gives the document back and leaves the kept slot, but it is not destroyed yet:
    // PreviewTancada holds it while the document may still use its printer.
    if (preview) {
        if (auto document = preview->TreuDocument())
            parE.Document = std::move(document);
        parE.PreviewTancada = TreuPreviewGuardada();
    }
    // The document goes on to the designer without FinalitzaImprimir. executaGenerador recognises
    // this result, does not start the document a second time, and finishes it itself.
    if (iniciat && parE.Document && parE.ResultatPreview == cResultatPreviewGenerador) {
        parE.Desti = tM72DestiLlistaGenerador;
        return true;
    }
    if (iniciat && parE.Document)
        parE.Document->FinalitzaImprimir();
    return false;
}

// Opens the designer on the document, which comes either freshly loaded or already started from
// the preview. Once started, the document must reach FinalitzaImprimir on every normal way out.
void executaGenerador(const tM72LISRDef& parDefinicio, Execucio& parE)
{
    // The prohibition counts whether it comes with the run's options or with the document's own. A
    // document from the preview is already started, so it is finished before leaving.
    if (DefinirProhibitPerDrets(parE.Opcions) || (parE.Document && DefinirProhibitPerDrets(parE.Document->Opcions))) {
        if (parE.Document && parE.ResultatPreview == cResultatPreviewGenerador)
            parE.Document->FinalitzaImprimir();
        return;
    }
    posaS(parE.Opcions, QStringLiteral("{ListadoModificado}"));
    posaS(parE.Opcions, QStringLiteral("{MostrarGenerador}"));
    if (!parE.Document)
        return;
    // A document coming from the preview is already started.
    if (parE.ResultatPreview != cResultatPreviewGenerador
        && !parE.Document->InicialitzaImprimir(parE.ConnexioDocument, parE.Opcions, parE.Impressora, tLLTDIPreview)) {
        posaS(parE.Opcions, kNoHaImpres);
        return;
    }
    if (HooksLlista().ObreGenerador) {
        // The designer's input borrows the document and the options, and the callback below keeps
        // a reference to the definition. All of them must outlive the call to ObreGenerador.
        tM72EntradaGenerador entrada;
        entrada.Document = parE.Document.get();
        entrada.Opcions = &parE.Opcions;
        tM72LISRDef::DonaStreamsMembretes(parE.Context, parE.Opcions, entrada.MembretesLlistes, entrada.MembretesTextes);
        const tM72Opcions& opcionsDocument = parE.Document->Opcions;
        const QString nomDocument = opcionsDocument.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString();
        // The five characters after a two-letter prefix are compared: in PY_FMT_A, mid(2, 5) is
        // _FMT_, so that name is not passed on to the designer.
        if (esS(opcionsDocument, QStringLiteral("{PreviewBotonMembreteDesactivado}"))
            && nomDocument.mid(2, 5) != QLatin1String("_FMT_"))
            entrada.NomDocumentEditant = nomDocument;
        entrada.DesactivaPreview = esS(parE.Opcions, QStringLiteral("{GeneradorSinPreview}"));
        entrada.ObreConstructorExpressions = [&parDefinicio](tM72Opcions& parOpcions) {
            return parDefinicio.ObreConstructorExpressions(parOpcions);
        };
        if (HooksLlista().AmagaOperacioEnProces)
            HooksLlista().AmagaOperacioEnProces();
        // A design that could not be stored is not lost: the user was told why and the designer
        // opens again on it (a cancel ends).
        while (HooksLlista().ObreGenerador(entrada)
               && !parDefinicio.GravaDocumentATaula(ThreadPrincipal(), *parE.Document, parE.Nom.Nom, parE.Nom.Grup)) {
        }
    }
    parE.Document->FinalitzaImprimir();
}

// Exports to the caller's stream in the format the option {TipoExportacion} gives, PDF when it is
// absent. The format also decides how progress is told: pages for PDF, exported lines for the
// others.
void executaExportacio(Execucio& parE)
{
    const int format = parE.Opcions.ExisteixOpcio(QStringLiteral("{TipoExportacion}"))
                           ? parE.Opcions.fBuscaValorOpcio(QStringLiteral("{TipoExportacion}")).toInt()
                           : tLLTDIExportPDF;
    if (format == tLLTDIExportFacturae32sig) {
        // The signing module is not part of this installation: the user is told, not left waiting
        // for a file that never comes.
        parE.Opcions.fPosaValorOpcio(QStringLiteral("continuar_impresion"), QStringLiteral("N"));
        posaS(parE.Opcions, kNoHaImpres);
        if (HooksLlista().MissatgeError)
            HooksLlista().MissatgeError(QStringLiteral("La exportación a Facturae firmada necesita el módulo de firma "
                                                       "electrónica, que no forma parte de esta instalación. Exporte "
                                                       "a Facturae sin firmar y firme el fichero con su programa de firma."));
        return;
    }
    tLLDocument& document = *parE.Document;
    if (!document.InicialitzaImprimir(parE.ConnexioDocument, parE.Opcions, parE.Stream,
                                      static_cast<tLLTipusDestiImpressio>(format))) {
        posaS(parE.Opcions, kNoHaImpres);
        if (!document.UltimError.isEmpty() && HooksLlista().MissatgeError)
            HooksLlista().MissatgeError(document.UltimError);
        return;
    }
    document.ObtePreguntes_de_Opcions(parE.Opcions);
    // The result is not needed here: cancelled or not, the document is finished the same way, and
    // the pages already written stay in the stream.
    buclePlanes(document, parE.Opcions, format == tLLTDIExportPDF);
    document.FinalitzaImprimir();
    // Only a run with no page at all gives a warning, and errorDocument decides whether it is an
    // error or simply a lack of data.
    if (document.NumPlanaDocument() == 0)
        avisaSenseDades(&document, 124, esS(parE.Opcions, kNoMissatgeSenseDades));
}

// Produces the PDF of a message. With a caller's stream it just writes there. Without one it
// creates a file and leaves its name in the option kFitxerCorrespondencia, from which
// ExecutaDocument sends it; an empty option afterwards means there is nothing to send.
void executaCorrespondencia(Execucio& parE)
{
    tLLDocument& document = *parE.Document;
    std::unique_ptr<QFile> propi;
    QIODevice* stream = parE.Stream;
    if (!stream) {
        // QTemporaryFile serves only to reserve a unique name. Auto-removal is switched off
        // because the file must survive this object and the whole run, until it is sent.
        QTemporaryFile temporal(QDir::temp().filePath(QStringLiteral("M72XXXXXX.tmp")));
        temporal.setAutoRemove(false);
        if (!temporal.open())
            throw EM72Error(QStringLiteral("No se puede crear el archivo temporal %1").arg(temporal.fileName()));
        const QString nom = temporal.fileName();
        temporal.close();
        parE.Opcions.fPosaValorOpcio(kFitxerCorrespondencia, nom);
        propi = std::make_unique<QFile>(nom);
        if (!propi->open(QIODevice::ReadWrite))
            throw EM72Error(QStringLiteral("No se puede abrir el archivo temporal %1").arg(nom));
        stream = propi.get();
    }
    bool cancelat = false;
    if (!document.InicialitzaImprimir(parE.ConnexioDocument, parE.Opcions, stream, tLLTDIExportPDF)) {
        posaS(parE.Opcions, kNoHaImpres);
    } else {
        document.ObtePreguntes_de_Opcions(parE.Opcions);
        cancelat = !buclePlanes(document, parE.Opcions, true);
        // One more check after the last page, so that a cancel pressed while that page was being
        // printed still counts.
        if (!cancelat)
            cancelat = !tM72LISRDef::ActualitzaProgresImpressio(document, parE.Opcions, true, document.NumPlanaDocument());
        document.FinalitzaImprimir();
    }
    // The caller's stream is left as it is: no size check, no deletion and no warning.
    if (!propi)
        return;
    const QString nom = propi->fileName();
    const qint64 mida = propi->size();
    // The file is closed before it may be removed, since Windows refuses to delete an open one;
    // its name and size were taken beforehand.
    propi.reset();
    // A document that did not start leaves a file of zero bytes, so it takes this way too. A
    // cancel removes the file without a warning, since the user already knows.
    if (cancelat || mida == 0) {
        QFile::remove(nom);
        parE.Opcions.fPosaValorOpcio(kFitxerCorrespondencia, QString());
        if (!cancelat)
            avisaSenseDades(&document, 129, esS(parE.Opcions, kNoMissatgeSenseDades));
    }
}

// Prepares the document for the print queue and gives it away. What the printing needs must travel
// in the document's own options, because it may happen after this run and its option list are
// gone.
void executaImpressora(const tM72LISRDef& parDefinicio, Execucio& parE)
{
    tLLDocument& document = *parE.Document;
    for (const tM72Opcio& opcio : parE.Opcions.fOpcions)
        document.Opcions.fPosaValorOpcio(opcio.Clau, opcio.Valor);
    if (HooksLlista().CtrlPremut && HooksLlista().CtrlPremut())
        posaS(document.Opcions, QStringLiteral("{ImprimirConPrintDialog}"));
    // Only a document without parts takes this way. Empty answer lists are filled from its
    // questions and stored in its options, so they travel with it to the queue.
    if (document.Parts().isEmpty()) {
        tLLRespostesPreguntes individuals, globals;
        document.EmplenaLlistesEditPreguntes(individuals.Llista(), globals.Llista());
        document.Opcions.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesINDIVIDUALS"), QVariant::fromValue(individuals));
        document.Opcions.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesGLOBALS"), QVariant::fromValue(globals));
        // No preview asked the questions of its texts: the merge asks them letter by letter.
        for (const QObject* fill : document.findChildren<QObject*>())
            if (const auto* texte = dynamic_cast<const tLLRTF*>(fill))
                for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*texte->RTF.Body))
                    if (camp.Name.trimmed().endsWith(u'?'))
                        posaS(document.Opcions, QStringLiteral("{ForzarMostrarVentanaPreguntasRTF}"));
    }
    // The caller makes the copies: the document's number goes back in the caller's option and the
    // document keeps 0. With Copias at 3, the option returns 3. The check is on the document
    // because it has just received the run's options as well.
    if (document.Opcions.ExisteixOpcio(QStringLiteral("{copiasmanual}"))) {
        parE.Opcions.fPosaValorOpcio(QStringLiteral("{copiasmanual}"), document.Copias);
        document.Copias = 0;
    }
    // The document changes owner here, so the reference above must not be used after this line.
    parDefinicio.EnviaACuaImpressio(std::move(parE.Document), parE.Impressora);
}

// Draws page 1 on the caller's canvas. A missing canvas is an error, while a document that does
// not start leaves the canvas as it was, without a message.
void executaCanvas(Execucio& parE)
{
    if (!parE.Canvas)
        throw EM72Error(QStringLiteral("Parámetro parCanvas sin especificar"));
    if (!parE.Document->InicialitzaImprimir(parE.ConnexioDocument, parE.Opcions, parE.Impressora,
                                            tLLTDIPreview1SolaFulla))
        return;
    parE.Document->ImprimirPlana(1, parE.Canvas);
    parE.Document->FinalitzaImprimir();
}

// The first merge part's first text merged with the first row of its query, on the connection
// the option "Fichero" names (else the run's), written to the destination stream.
void executaFusioRTF(Execucio& parE)
{
    const QList<tLLFusionRTF*> merges = parE.Document->Components<tLLFusionRTF>();
    if (merges.isEmpty() || merges.first()->Textos().isEmpty())
        return;
    tLLFusionRTF& merge = *merges.first();
    DbConnection* connexio = parE.ConnexioDocument;
    // The option carries the address of a connection as an integer, so the caller must keep that
    // connection alive during the run. A zero address leaves the run's own connection in use.
    if (parE.Opcions.ExisteixOpcio(QStringLiteral("Fichero")))
        if (auto* fitxer = reinterpret_cast<DbConnection*>(parE.Opcions.fBuscaValorOpcio(QStringLiteral("Fichero")).value<quintptr>()))
            connexio = fitxer;
    merge.fNoFerMaiMerge = parE.Opcions.ExisteixOpcio(QStringLiteral("NoFerMaiMerge"))
                           && parE.Opcions.fBuscaValorOpcio(QStringLiteral("NoFerMaiMerge")).toBool();
    const QStringList campsBuits = parE.Opcions.fBuscaValorOpcio(QStringLiteral("CampsNoCalFerMerge")).toStringList();
    // The part receives a pointer to the local list, not a copy, hence the reset to null after the
    // merge. A null pointer stands for no list given, which differs from an empty list.
    merge.fCampsNoCalFerMerge = parE.Opcions.ExisteixOpcio(QStringLiteral("CampsNoCalFerMerge")) ? &campsBuits : nullptr;
    const QByteArray fusionat =
        merge.FusionaPrimerRegistre(parE.Opcions.fBuscaValorOpcio(QStringLiteral("Contenido")).toByteArray(), connexio,
                                    parE.Opcions);
    merge.fCampsNoCalFerMerge = nullptr;
    if (parE.Stream)
        parE.Stream->write(fusionat);
}

// Writes page 1 only, in serialized form, to the caller's stream.
void executaSerialitzat(Execucio& parE)
{
    if (!parE.Document->InicialitzaImprimir(parE.ConnexioDocument, parE.Opcions, parE.Stream, tLLTDIExporSerialitzat)) {
        posaS(parE.Opcions, kNoHaImpres);
        return;
    }
    parE.Document->ImprimirPlana(1);
    parE.Document->FinalitzaImprimir();
}

// Loads the user's variant or the master, with the letterheads, and the answers.
void carregaDocument(Execucio& parE, const QString& parNomDocument)
{
    QByteArray text;
    // A variant is looked for only if the name allows it and there is a common connection. An
    // empty text, whether from no row or from an empty column, leads to the master below.
    DbConnection* comu = parE.Context ? parE.Context->ConnexioComuLlistats() : nullptr;
    if (parE.Nom.BuscaVariant && comu)
        text = LlegeixVariantDocument(*comu, parE.Nom.Grup, parE.Nom.Nom);
    // A name made of a single blank leaves the document empty: no layout, no letterheads and no
    // answers are loaded.
    if (parNomDocument == QLatin1String(" "))
        return;
    if (text.isEmpty()) {
        // A layout the installation does not ship is an error that names it, never a report
        // without data.
        try {
            text = DonaLlistatMaster(parE.Nom.NomMaster);
        } catch (const EM72ArxiuMaster& error) {
            throw EM72ArxiuMaster(QStringLiteral("El diseño del listado %1 no está en la instalación: %2")
                                      .arg(parE.Nom.NomMaster, error.Missatge()));
        }
        if (text.trimmed().isEmpty())
            throw EM72ArxiuMaster(QStringLiteral("El diseño del listado %1 no está en la instalación (está vacío).")
                                      .arg(parE.Nom.NomMaster));
    }
    QByteArray llistes, textes;
    tM72LISRDef::DonaStreamsMembretes(parE.Context, parE.Opcions, llistes, textes);
    QString error;
    // Empty letterheads are passed as null rather than as empty data, so the loader can tell that
    // there are none.
    if (!CarregaDocumentDefinicio(*parE.Document, text, llistes.isEmpty() ? nullptr : &llistes, true, &error,
                                  textes.isEmpty() ? nullptr : &textes))
        throw EM72Error(QStringLiteral("El documento %1 no se puede leer: %2").arg(parNomDocument, error));
    parE.Document->ObtePreguntes_de_Opcions(parE.Opcions);
    parE.Document->DataUsuari = GLOB() ? GLOB()->DonaDataUsuari()
                                       : (parE.Context ? parE.Context->DataUsuari() : QDateTime());
}

}  // namespace

// Carries out one run without a progress window of its own: it builds the document, finds printer
// and connection, loads the layout and enters the branch of the destination. parDesti and
// parOpcions are also results, through which the caller learns what the preview decided and
// whether anything was printed.
void tM72LISRDef::ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions,
                                              tLLImpressora* parImpressora, QIODevice* parStreamDesti,
                                              tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const
{
    Execucio e{parDesti, parOpcions, parImpressora, parStreamDesti, parConnexio, parCanvas};
    e.Context = ThreadPrincipal();
    // Nothing is loaded when continuing, since document and printer belong to the kept window.
    // Without a kept window the call does nothing.
    if (parDesti == tM72DestiLlistaPantallaConinuaUltimLlistat) {
        if (!PreviewGuardada())
            return;
        if (executaPreview(*this, e))
            executaGenerador(*this, e);
        if (e.ResultatPreview != cResultatPreviewObreRegistre)
            netejaFinal(e);
        return;
    }
    const QString nomDocument = parOpcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString();
    if (nomDocument.isEmpty())
        return;
    e.Document = std::make_unique<tLLDocument>();
    e.Document->ThreadM72Ptr = e.Context;
    // The lambda and the document share this object, so it lives as long as the document does,
    // even when the document goes to the queue or stays in a kept preview after this method
    // returns.
    std::shared_ptr<tM72LISRDef> classe(CreaObjecte());
    e.Document->Previ = [classe](QObject* parPart) { return classe->Previ(parPart); };
    e.Document->ClasseDefLlista = classe;
    // Without a printer from the caller, one is created from the user's settings and freed at the
    // end of the run.
    if (!parImpressora && HooksLlista().CreaImpressora) {
        e.ImpressoraPropia = HooksLlista().CreaImpressora(ImpressoraUsuari(LectorUsuari(e.Context), parOpcions));
        e.Impressora = e.ImpressoraPropia.get();
    }
    e.Nom = AnalitzaNomDocument(nomDocument, programa2(), parOpcions);
    if (e.Nom.Forma == tM72FormaNomDocument::LlistaUsuari) {
        if (e.Nom.LlistaSenseNom)
            posaS(parOpcions, QStringLiteral("{PreviewBotonDefinirListaDesactivado}"));
        parOpcions.fPosaValorOpcio(QStringLiteral("NSERIE"), QStringLiteral("_"));
    }
    e.ConnexioDocument = parConnexio ? parConnexio->Actual() : nullptr;
    // The connection given by the caller comes first; the company's is used only when a company is
    // open. Otherwise it stays null and the branches receive it so.
    if (!e.ConnexioDocument && e.Context && e.Context->NumEmpresa().size() > 0)
        e.ConnexioDocument = &e.Context->GetConnexioEmpresa();
    try {
        carregaDocument(e, nomDocument);
        // PosaOrigenFormulari takes the pointer by reference and may replace the document, so
        // ownership is let go before the call and taken back from whatever the pointer holds
        // afterwards.
        tLLDocument* document = e.Document.release();
        PosaOrigenFormulari(parDesti, document, parOpcions);
        e.Document.reset(document);
        // The destination is the one the caller asked for; a change made by the preview inside its
        // branch does not enter another case here, except for the designer, which is called
        // directly.
        switch (parDesti) {
        case tM72DestiLlistaPantalla:
            if (executaPreview(*this, e))
                executaGenerador(*this, e);
            break;
        case tM72DestiLlistaGenerador:
            executaGenerador(*this, e);
            break;
        case tM72DestiLlistaExportaSerialitzat:
            executaSerialitzat(e);
            break;
        case tM72DestiLlistaPrimeraPlanaACanvas:
            executaCanvas(e);
            break;
        case tM72DestiLlistaMergeRTFPlexora7:
            executaFusioRTF(e);
            break;
        case tM72DestiLlistaExporta:
            executaExportacio(e);
            break;
        case tM72DestiLlistaCorrespondencia:
            executaCorrespondencia(e);
            break;
        case tM72DestiLlistaImpressora:
            executaImpressora(*this, e);
            break;
        default:
            break;
        }
    } catch (...) {
        // The clean-up also runs on an error, and then the exception goes on to the caller, who
        // has to tell the user.
        netejaFinal(e);
        throw;
    }
    // The kept preview will go on with its document, so the temporary table must stay. Only the
    // run's own printer is released, because the window has its own.
    if (e.ResultatPreview == cResultatPreviewObreRegistre) {
        e.ImpressoraPropia.reset();
        return;
    }
    netejaFinal(e);
}
