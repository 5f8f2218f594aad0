// TM61RTFPWF (a split of M61RTFPW): what the preview's buttons do with its document: print it,
// define it, send it or export it (merge mode runs the merge again for the new destination;
// chart mode outputs the chart again), and copy the chart.

#include "M61RTFPW.h"

#include "DocumentLocks.h"
#include "M61MERGE.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Impressores.h"
#include "OldMessages.h"
#include "PrintQueuePrinters.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "TableList.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QScopeGuard>
#include <QWidget>

namespace {

constexpr int kFitxerEmpresaRTFPW = 17;

// The merge carries recipient texts of its own (a message to one recipient).
bool TeTextosDestinatari(const tRTFMerge& parFusio)
{
    // One non-empty text is enough, and blanks count as text because nothing is trimmed.
    for (const QString* text : {&parFusio.CodiDestinatari, &parFusio.NomDestinatari, &parFusio.PersonaDestinatari,
                                &parFusio.EMailDestinatari, &parFusio.FaxDestinatari, &parFusio.DomiciliDestinatari,
                                &parFusio.LocalitatDestinatari, &parFusio.PaisDestinatari})
        if (!text->isEmpty())
            return true;
    return false;
}

// While it lives the merges run are marked as started from the preview; the mark is cleared also
// when a run raises.
class TDesDePrevisualitzacio {
public:
    // A plain flag and not a counter: the first guard to end clears it, so guards are not meant to
    // be nested.
    TDesDePrevisualitzacio() { DesDePrevisualitzacio = true; }
    ~TDesDePrevisualitzacio() { DesDePrevisualitzacio = false; }
    // A copy would clear the mark when it died, while the first guard was still in force.
    TDesDePrevisualitzacio(const TDesDePrevisualitzacio&) = delete;
    TDesDePrevisualitzacio& operator=(const TDesDePrevisualitzacio&) = delete;
};

// True without a documents table as well as with one that lacks the field; in both cases the send
// and export buttons run the preview's own merge instead of building a new one.
bool FilaSenseInforme(const tRTFMerge& parFusio)
{
    return !parFusio.TaulaDocuments || !parFusio.TaulaDocuments->DonaCampMotor(QStringLiteral("INFORME"));
}

}  // namespace

// Opens a second table on the same records, so that a run can move through it without moving the
// merge's own. Without a source table the company file is used, provided a company code is set;
// otherwise the result is null. The caller owns the copy and has to keep it alive while a merge
// points to it.
std::unique_ptr<TM61Taula> TM61RTFPWF::copiaTaulaRegistres() const
{
    auto copia = std::make_unique<TM61Taula>();
    const TM61Taula* origen = Fusio ? Fusio->TaulaRegistres : nullptr;
    try {
        if (origen) {
            copia->SetSubdir(origen->Subdir());
            copia->SetTableName(origen->TableName());
            copia->SetFilter(origen->Filter());
            copia->SetFiltered(origen->Filtered());
            copia->Obre();
        } else if (M61GLOB && !M61GLOB->CodiEmpresa.trimmed().isEmpty()) {
            ObreTaula(*copia, kFitxerEmpresaRTFPW);
        } else {
            return nullptr;
        }
        copia->First();
    } catch (const EM72Error&) {
        // A table that cannot be opened gives null like a missing one, and the callers carry on
        // without a copy.
        return nullptr;
    }
    return copia;
}

void TM61RTFPWF::ImprimirClick()
{
    // The first call gives a factory, the second the printer. Without a printer or its device
    // settings nothing is run.
    const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
    if (!impressora || !TeDevModeImpressora(*impressora))
        return;
    ImpressioDialegPrimer = true;
    if (ModeGrafic()) {
        if (Grafic && Grafic->Informe)
            ImprimeixGraficRTF(kDestiRTFImprimir, Grafic->Nom, *Grafic->Informe, kImpressoraRTFActual);
        return;
    }
    // Outside chart mode the merge has to exist; it is used from here on without a test.
    Fusio->ModeFusio = kDestiRTFImprimir;
    const TDesDePrevisualitzacio desDePrevisualitzacio;
    Fusio->Executa(this);
}

// Starts no editor itself: it leaves the wish to define in the chart's or the merge's destination
// and closes with 4, for whoever opened the preview to act on.
void TM61RTFPWF::DefinirLlistatClick()
{
    const QString fitxer = ModeGrafic() ? (Grafic ? Grafic->Nom : QString()) : Fusio->Plantilla;
    const QFileInfo info(fitxer);
    // The lock is asked for by name without the last extension and by folder with a closing slash:
    // "docs/carta.rtf" is looked up as "carta" in "docs/".
    if (!fitxer.isEmpty() && DocumentBloquejat(info.completeBaseName(), info.path() + QLatin1Char('/'), true)) {
        MostraMissatgeIdiomaM61(1440, m61Avis, m61b::Ok, 0, ModeGrafic() ? 336 : 337);
        return;
    }
    BuidaReferenciesFinestres();
    if (ModeGrafic()) {
        if (Grafic)
            Grafic->Desti = kDestiRTFDefinir;
    } else {
        Fusio->ModeFusio = kDestiRTFDefinir;
    }
    done(4);
}

// In merge mode there are three ways: the preview's own merge sends, a letter runs it over the
// copied records, and otherwise a new merge sends. The preview is left only when something was
// sent.
void TM61RTFPWF::M61BotoF2Click()
{
    if (!M61BotoF2->isEnabled())
        return;
    bool enviat = false;
    if (ModeGrafic()) {
        // The chart also goes to the clipboard, before the sending and whatever its outcome.
        CopiarClick();
        enviat = Grafic && Grafic->Informe
            && ImprimeixGraficRTF(kDestiRTFEnviar, Grafic->Nom, *Grafic->Informe, kImpressoraRTFActual) == 1;
    } else {
        // Declared ahead of the runs because the merges hold only a plain pointer to it.
        const std::unique_ptr<TM61Taula> registres = copiaTaulaRegistres();
        const bool plexora = M61GLOB && M61GLOB->NomPrograma == QLatin1String("PLEXORA7");
        const bool carta = Fusio->Canal == 2 || EsFilaLRU(Fusio->TaulaDocuments, QLatin1Char('T'));
        const TDesDePrevisualitzacio desDePrevisualitzacio;
        if (FilaSenseInforme(*Fusio)
            || (plexora && !Fusio->CampDocument.isEmpty() && Fusio->CampDocument != QLatin1String("INFORME"))
            || (TeTextosDestinatari(*Fusio) && !Fusio->PerSeleccio)) {
            Fusio->ModeFusio = kDestiRTFEnviar;
            // The proposed page is one more than PaginaActual: 0 is proposed as 1.
            Fusio->PaginaProposada = PaginaActual() + 1;
            enviat = Fusio->Executa(this);
        } else if (carta) {
            const bool destinataris = TaulaRegistresDestinataris();
            Fusio->EnviaCorrespondencia = destinataris;
            // With recipients among the records the letter runs as a print with correspondence
            // sending switched on; without them it is a plain send.
            Fusio->ModeFusio = destinataris ? kDestiRTFImprimir : kDestiRTFEnviar;
            // The merge gets its own records back also when the run raises (the copy dies here).
            TM61Taula* abans = Fusio->TaulaRegistres;
            const auto restaura = qScopeGuard([this, abans] { Fusio->TaulaRegistres = abans; });
            // Without a copy the merge runs on its own table.
            if (registres)
                Fusio->TaulaRegistres = registres.get();
            enviat = Fusio->Executa(this);
        } else {
            // A separate merge gets only the fields set below, so the preview's own keeps its mode
            // and its records.
            tRTFMerge nova;
            nova.Plantilla = Fusio->Plantilla;
            nova.PlantillaAlServidor = Fusio->PlantillaAlServidor;
            nova.CampDocument = Fusio->CampDocument;
            nova.TaulaDocuments = Fusio->TaulaDocuments;
            nova.TaulaRegistres = registres.get();
            nova.ModeFusio = kDestiRTFEnviar;
            nova.EnviaCorrespondencia = true;
            nova.PaginaProposada = PaginaActual() + 1;
            enviat = nova.Executa(this);
        }
    }
    if (enviat)
        CancelarClick();
}

void TM61RTFPWF::M61BotoF4Click(bool parMajuscula)
{
    if (!M61BotoF4->isEnabled())
        return;
    // Only ever switched on here; an export without the capital leaves the setting as it was.
    if (parMajuscula)
        ObreDespresExportar = true;
    if (ModeGrafic()) {
        if (Grafic && Grafic->Informe)
            ImprimeixGraficRTF(kDestiRTFExportar, Grafic->Nom, *Grafic->Informe, kImpressoraRTFActual);
        return;
    }
    const std::unique_ptr<TM61Taula> registres = copiaTaulaRegistres();
    const bool plexora = M61GLOB && M61GLOB->NomPrograma == QLatin1String("PLEXORA7");
    const TDesDePrevisualitzacio desDePrevisualitzacio;
    // Unlike in sending, an empty CampDocument also counts as different from "INFORME" here, so
    // with PLEXORA7 it exports through the preview's own merge.
    if ((plexora && Fusio->CampDocument != QLatin1String("INFORME")) || FilaSenseInforme(*Fusio)) {
        Fusio->ModeFusio = kDestiRTFExportar;
        Fusio->PaginaProposada = PaginaActual() + 1;
        Fusio->Executa(this);
    } else {
        tRTFMerge nova;
        nova.Plantilla = Fusio->Plantilla;
        nova.PlantillaAlServidor = Fusio->PlantillaAlServidor;
        nova.CampDocument = Fusio->CampDocument;
        nova.TaulaDocuments = Fusio->TaulaDocuments;
        nova.TaulaRegistres = registres.get();
        // The fixed values go along, and below so do the proposed page and the page count, taken
        // from the merge and not from the page on display.
        nova.ValorsFixos = Fusio->ValorsFixos;
        nova.ModeFusio = kDestiRTFExportar;
        nova.PaginaProposada = Fusio->PaginaProposada;
        nova.NombrePagines = Fusio->NombrePagines;
        nova.Executa(this);
    }
}

void TM61RTFPWF::CopiarClick()
{
    if (!ModeGrafic())
        return;
    // The live chart panel is grabbed as it looks on screen; without one, the first page is drawn
    // at twice its size.
    if (Grafic && Grafic->Informe && Grafic->Informe->PanellGrafic)
        QApplication::clipboard()->setPixmap(Grafic->Informe->PanellGrafic->grab());
    else
        QApplication::clipboard()->setImage(WPPreview->ImatgePagina(0, 2.0));
}
