// Split unit of Llistats.Preview: moving through pages, loading and rendering them, and the
// text search over cached pages.

#include "Llistats.Preview.h"

#include "Buttons.h"
#include "Llistats.Preview.Widgets.h"
#include "M72.GLOB.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Gives a flag a value for the length of a scope and then puts back what it held before, not
// simply false. VesAPlana and CarregaPlana both raise Imprimiendo, and the inner guard's end must
// leave it raised for the outer one. The flag is held by reference and must outlive the guard.
struct Guarda {
    bool& fValor;
    bool fAnterior;
    Guarda(bool& parValor, bool parNou) : fValor(parValor), fAnterior(parValor) { fValor = parNou; }
    ~Guarda() { fValor = fAnterior; }
};

QString descripcio(tLLDocument* parDocument)
{
    return parDocument->Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
}

}  // namespace

// Moves to a page, loading it through CarregaPlana, and leaves the page box and buttons in step
// with the page really reached. Does nothing while another load is under way.
void TLLPreviewF::VesAPlana(int parPlana)
{
    if (Imprimiendo || !FDocument)
        return;
    int n;
    int p;
    {
        Guarda imprimint(Imprimiendo, true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Events are handled with Imprimiendo already raised, so a navigation click delivered here
        // returns at the first test instead of starting a second load.
        QCoreApplication::processEvents();
        n = PlanaDemanada(parPlana, FDocument->EstaTotImpres(), FDocument->NumPlanaDocument());
        Dibuixa = false;
        p = CarregaPlana(n, true);
        // CarregaPlana gives 0 when the document has no page yet; the current page never goes
        // below 1.
        FPlanaActual = std::max(1, p);
        EditNumPag->setText(QString::number(FPlanaActual));
        Dibuixa = true;
        QApplication::restoreOverrideCursor();
    }
    // INT_MAX asks for the last page. While the document is incomplete n stays INT_MAX and p is
    // the real last page, so the two differ although the request was met.
    if (p == n || parPlana == INT_MAX) {
        DibuixaPlanaActual();
        Contenedor->horizontalScrollBar()->setValue(0);
        Contenedor->verticalScrollBar()->setValue(0);
    }
    ActualitzaBotonsNavegacio();
    EditNumPag->selectAll();
}

// Fills Meta with a page from the cache, and with parExtres also MetaPautat and the field list.
// Only the main cache decides the result: an extra that is not found leaves the previous content
// in place and still returns true.
bool TLLPreviewF::carregaDeCache(int parPlana, bool parExtres)
{
    if (!Cache || !Cache->PosicionaLecturaEnPagina(parPlana) || !Cache->LlegeixPagina(Meta.Registres, Meta.Dpi))
        return false;
    if (!parExtres)
        return true;
    // The main cache can already hold the page while the other two do not, so the wait goes on
    // until both have reached it or the window is closing.
    if (ThreadEnMarxa())
        EsperaMentre(ThreadCache.get(), [this, parPlana] {
            return Tancant || (CachePautat->UltimaPagina() >= parPlana && CacheHintInfo->UltimaPagina() >= parPlana);
        });
    if (CachePautat->PosicionaLecturaEnPagina(parPlana))
        CachePautat->LlegeixPagina(MetaPautat.Registres, MetaPautat.Dpi);
    if (CacheHintInfo->PosicionaLecturaEnPagina(parPlana))
        CacheHintInfo->LlegeixDadesHintInfoPagina(vLlistaCamps);
    return true;
}

// Waits until the thread has cached page fNumPlanaACalcular. That field is also the answer: on
// cancel, or when the document turns out shorter, it is lowered to the pages there are, and
// CarregaPlana reads it back. Asked for 50 of a document that ends at 12, it becomes 12.
void TLLPreviewF::esperaPlanaThread(TM72OENPRF* parProgres)
{
    EsperaMentre(ThreadCache.get(), [this, parProgres] {
        if (Cache->UltimaPagina() >= fNumPlanaACalcular)
            return true;
        if (parProgres) {
            parProgres->Texto->setText(TextPrograma(118) + QString::number(FDocument->NumPlanaDocument()));
            if (parProgres->PolsatCancelar) {
                fNumPlanaACalcular = FDocument->NumPlanaDocument();
                return true;
            }
        }
        // Closing or a cache switched off ends the wait with the target unchanged, so the caller
        // has to test for both itself.
        if (Tancant || !Cache->Activada())
            return true;
        if (FDocument->EstaTotImpres() && FDocument->NumPlanaDocument() < fNumPlanaACalcular) {
            fNumPlanaACalcular = FDocument->NumPlanaDocument();
            return true;
        }
        return false;
    });
}

// Renders on the calling thread until fNumPlanaACalcular is reached, the document ends, the user
// cancels or no page comes.
void TLLPreviewF::calculaPlanesFinsA(TM72OENPRF* parProgres)
{
    tLLCachesPreview caches{Cache.get(), CachePautat.get(), CacheHintInfo.get()};
    while (fNumPlanaACalcular < FDocument->NumPlanaDocument() ||
           (fNumPlanaACalcular > FDocument->NumPlanaDocument() && !FDocument->EstaTotImpres())) {
        const int abans = FDocument->NumPlanaDocument();
        // A page before the last one printed is rendered directly; a later one is reached page by
        // page, as with 3 printed and 6 wanted: 4, 5, 6.
        const int demanada = fNumPlanaACalcular < abans ? fNumPlanaACalcular : abans + 1;
        RenderitzaPlanaACache(demanada, FDocument, Meta, caches, MetaPautat);
        if (demanada == fNumPlanaACalcular && FDocument->NumPlanaDocument() >= fNumPlanaACalcular &&
            demanada <= abans)
            break;  // an earlier page rendered again
        if (parProgres) {
            parProgres->Texto->setText(TextPrograma(118) + QString::number(FDocument->NumPlanaDocument()));
            // Without handling events here the cancel button could not set PolsatCancelar during
            // the loop. The pages rendered before a cancel remain counted in the document.
            QCoreApplication::processEvents();
            if (parProgres->PolsatCancelar)
                break;
        }
        if (FDocument->EstaTotImpres() && FDocument->NumPlanaDocument() != fNumPlanaACalcular)
            break;
        // Without this exit a document that yields no page and never reports itself complete would
        // loop forever.
        if (FDocument->NumPlanaDocument() == abans)
            break;  // no page came
    }
}

// Loads a page into Meta and returns the number of the page obtained; callers take a number other
// than the one asked for as "no such page". With the thread running it waits and reads the cache;
// otherwise it tries the cache and then renders here.
int TLLPreviewF::CarregaPlana(int parPlana, bool parExtres)
{
    Guarda imprimint(Imprimiendo, true);
    int n = parPlana;
    if (ThreadEnMarxa()) {
        fNumPlanaACalcular = n;
        // With 10 pages printed, page 11 is awaited without a window and page 12 opens the
        // progress window, whose cancel button can lower the target.
        if (n > FDocument->NumPlanaDocument() + 1)
            ExecutaAmbOperacioEnProces(descripcio(FDocument), 111, true, [this](TM72OENPRF* f) { esperaPlanaThread(f); });
        else
            esperaPlanaThread(nullptr);
        n = fNumPlanaACalcular;
        if (Tancant || (FDocument->EstaTotImpres() && FDocument->NumPlanaDocument() < n))
            return n;
        if (carregaDeCache(n, parExtres))
            return n;
    }
    // While the thread runs with an active cache no page is rendered on this side; the code below
    // is for a finished thread, or for a cache that is absent or off.
    if (Cache && Cache->Activada() && ThreadEnMarxa())
        return n;
    if (carregaDeCache(n, parExtres))
        return n;
    fNumPlanaACalcular = n;
    // Taken before rendering, because the count changes there and the test at the end needs to
    // know whether n was an earlier page.
    const int impreses = FDocument->NumPlanaDocument();
    if (CalFinestraProgres(n, impreses, true))
        ExecutaAmbOperacioEnProces(descripcio(FDocument), 111, true, [this](TM72OENPRF* f) { calculaPlanesFinsA(f); });
    else
        calculaPlanesFinsA(nullptr);
    // Rendering may have left the cache off, and then the thumbnail strip is closed and its button
    // disabled.
    if (Cache && !Cache->Activada()) {
        BotoThumbs->setEnabled(false);
        if (ThumbsPanel->isVisible()) {
            ThumbsPanel->hide();
            ThreadActivat = false;
        }
    }
    HintUltimCampMostrat = -1;
    // A rendered page takes its field list from the document itself, where a cached one reads it
    // from CacheHintInfo.
    vLlistaCamps = FDocument->cLlistaCamps;
    // An earlier page rendered again (cache off) is the page asked for.
    if (n < impreses && FDocument->NumPlanaDocument() == n)
        return n;
    // Asked for page 50 of a document with 12, this returns 12.
    return FDocument->NumPlanaDocument();
}

// Loads the current page again with its extras and redraws it. BuscaTextPlanes ends with it, since
// the search reads other pages into Meta and without their extras.
void TLLPreviewF::MostraPlanaActual()
{
    if (!FDocument)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HintUltimCampMostrat = -1;
    const int p = CarregaPlana(FPlanaActual, true);
    if (p == FPlanaActual) {
        if (isVisible())
            DibuixaPlanaActual();
        ActualitzaBotonsNavegacio();
    }
    QApplication::restoreOverrideCursor();
    EditNumPag->setText(QString::number(p));
    EditNumPag->selectAll();
}

void TLLPreviewF::ActualitzaBotonsNavegacio()
{
    // Without a document the buttons follow the rule for an incomplete one of 0 pages.
    const tLLBotonsNavegacio b = BotonsNavegacio(FPlanaActual, FDocument && FDocument->EstaTotImpres(),
                                                 FDocument ? FDocument->NumPlanaDocument() : 0);
    Primer->setEnabled(b.Primer);
    AntPlana->setEnabled(b.AntPlana);
    SegPlana->setEnabled(b.SegPlana);
    Ultim->setEnabled(b.Ultim);
}

// --- Search

void TLLPreviewF::posaImatgeBotoF3(bool parObert)
{
    PosaTagTexte(M72BotoF3, parObert ? 5006 : 5005);
    M72BotoF3->PosaTipusImatge(parObert ? tBoto_F3_Desactivat : tBoto_F3);
}

void TLLPreviewF::ObreTancaBusca()
{
    const bool obre = !PanelBuscar->isVisible();
    PanelBuscar->setVisible(obre);
    // TancaPanellBusca shows this same list again when it is called directly, so a button added to
    // only one of the two lists would stay hidden or never hide.
    for (QWidget* w : std::initializer_list<QWidget*>{BotoThumbs, BotoPautat, BotoHint, FerPetit, FerGran, Plana, Amplada, Real})
        w->setVisible(!obre);
    if (obre) {
        posaImatgeBotoF3(true);
        EditBusca->setFocus();
    } else {
        TancaPanellBusca();
    }
}

void TLLPreviewF::TancaPanellBusca()
{
    PanelBuscar->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BotoThumbs, BotoPautat, BotoHint, FerPetit, FerGran, Plana, Amplada, Real})
        w->show();
    posaImatgeBotoF3(false);
    EditBusca->clear();
    LabelBusca->setText(TextPrograma(114));
    // With the text and the number cleared, the redraw below has no occurrence to highlight and
    // the next search starts afresh.
    Meta.CadenaARemarcar.clear();
    Meta.NumCoincidenciaARemarcar = 0;
    EditNumPag->setFocus();
    if (isVisible())
        DibuixaPlanaActual();
}

// Finds an occurrence by replaying cached pages onto a scratch image: 0 searches from page 1, 1
// goes backwards, any other value goes forwards. Meta.NumCoincidenciaARemarcar carries the request
// into each replay and the result out of it, 0 meaning not found. Loading and label updates handle
// events, so the panel may be closed or the window may start closing between pages, which is
// tested after each load.
void TLLPreviewF::BuscaTextPlanes(int parDireccio)
{
    if (!Cache || !Cache->Activada()) {
        MostraMissatge(117);
        return;
    }
    if (SemaforEstaDinsBuscant || !FDocument)
        return;
    Guarda buscant(SemaforEstaDinsBuscant, true);
    PanelBuscar->setEnabled(false);
    // An empty image cannot be painted on, hence the 10 by 10 fallback.
    QImage scratch(ConteImatge->size().isEmpty() ? QSize(10, 10) : ConteImatge->size(), QImage::Format_RGB32);
    auto dibuixa = [this, &scratch] {
        QPainter painter(&scratch);
        // The replay runs on a copy with OnMarcaPregunta emptied, so that searching reports no
        // question markers; only the occurrence number and its coordinates are copied back.
        tM72Metafile copia = Meta;
        copia.OnMarcaPregunta = {};
        copia.Draw(painter, QRect(QPoint(), scratch.size()));
        Meta.NumCoincidenciaARemarcar = copia.NumCoincidenciaARemarcar;
        Meta.CoincidenciaCoordX = copia.CoincidenciaCoordX;
        Meta.CoincidenciaCoordY = copia.CoincidenciaCoordY;
    };
    auto mostraText = [this](int parPlana) {
        LabelBusca->setText(parPlana ? TextPrograma(115).arg(parPlana).arg(FDocument->NumPlanaDocument())
                                     : TextPrograma(114));
        QCoreApplication::processEvents();
    };
    bool trobat = false;
    int missatgeFinal = 0;
    int r = EditNumPag->text().toInt();
    if (r == 0)
        r = FPlanaActual;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (parDireccio == 0) {
        Meta.NumCoincidenciaARemarcar = 0;
        r = 1;
    }
    // A changed text makes the old occurrence number meaningless, so counting restarts.
    if (EditBusca->text() != Meta.CadenaARemarcar) {
        Meta.CadenaARemarcar = EditBusca->text();
        Meta.NumCoincidenciaARemarcar = 0;
    }
    if (!Meta.CadenaARemarcar.trimmed().isEmpty()) {
        if (parDireccio == 1) {
            // The previous occurrence is on the same page: from the third it goes to the second
            // without loading another page.
            if (Meta.NumCoincidenciaARemarcar >= 2) {
                --Meta.NumCoincidenciaARemarcar;
                trobat = true;
            } else {
                for (;;) {
                    --r;
                    if (r == 0)
                        break;
                    if (CarregaPlana(r, false) != r || Tancant)
                        break;
                    if (!PanelBuscar->isVisible()) {
                        missatgeFinal = 116;
                        break;
                    }
                    // Counting all the occurrences of an earlier page also gives the number of its
                    // last one, which is where a backward search must land: 4 found selects the
                    // fourth.
                    Meta.NumCoincidenciaARemarcar = -1;
                    dibuixa();
                    if (Meta.NumCoincidenciaARemarcar > 0) {
                        mostraText(r);
                        trobat = true;
                        break;
                    }
                }
            }
        } else {
            // Kept to restore the occurrence on show when the search reaches the end without
            // finding another.
            const int desat = Meta.NumCoincidenciaARemarcar;
            ++Meta.NumCoincidenciaARemarcar;
            bool segueix = true;
            if (parDireccio == 0) {
                if (CarregaPlana(r, false) != r || Tancant)
                    segueix = false;
                else if (!PanelBuscar->isVisible()) {
                    missatgeFinal = 116;
                    segueix = false;
                }
            } else if (Cache->PosicionaLecturaEnPagina(r)) {
                Cache->LlegeixPagina(Meta.Registres, Meta.Dpi);
            }
            while (segueix) {
                // With the second and last occurrence of page 4 on show, the replay asks for the
                // third, gets 0, and page 5 is then asked for its first.
                dibuixa();
                if (Meta.NumCoincidenciaARemarcar != 0) {
                    trobat = true;
                    break;
                }
                mostraText(r);
                if (FDocument->EstaTotImpres() && r >= FDocument->NumPlanaDocument()) {
                    Meta.NumCoincidenciaARemarcar = desat;
                    break;
                }
                ++r;
                if (CarregaPlana(r, false) != r) {
                    Meta.NumCoincidenciaARemarcar = desat;
                    break;
                }
                if (!PanelBuscar->isVisible()) {
                    missatgeFinal = 116;
                    break;
                }
                if (Tancant)
                    break;
                Meta.NumCoincidenciaARemarcar = 1;
            }
        }
    }
    QApplication::restoreOverrideCursor();
    LabelBusca->setText(TextPrograma(114));
    if (trobat) {
        EditNumPag->setText(QString::number(r));
        const bool canvia = r != FPlanaActual;
        FPlanaActual = r;
        MostraPlanaActual();
        if (canvia) {
            Contenedor->horizontalScrollBar()->setValue(0);
            Contenedor->verticalScrollBar()->setValue(0);
        }
        QScrollBar* v = Contenedor->verticalScrollBar();
        // Runs after the bars were set to 0 for a new page, because the result depends on the
        // present scroll and keeps it when the occurrence already shows.
        v->setValue(ScrollPerCoincidencia(v->value(), Meta.CoincidenciaCoordY, Zoom, Contenedor->viewport()->height()));
        if (parDireccio == 0) {
            // A search from page 1 found the first occurrence of all, so there is nothing before
            // it.
            BotoBuscaAnt->setEnabled(false);
            BotoBuscaSeg->setEnabled(true);
        } else if (parDireccio == 1) {
            BotoBuscaSeg->setEnabled(true);
        } else {
            BotoBuscaAnt->setEnabled(true);
        }
    } else {
        // The search may have left another page in Meta, so the current one is loaded again before
        // any message.
        MostraPlanaActual();
        if (!Tancant) {
            // A cache switched off during the search takes precedence over the "not found"
            // messages, since the pages could not all be searched.
            if (!Cache->Activada())
                missatgeFinal = 117;
            else if (missatgeFinal == 0)
                missatgeFinal = parDireccio == 0 ? 119 : 120;
            // Only the button of the exhausted direction is disabled; a later match in the other
            // direction enables it again.
            if (missatgeFinal == 120)
                (parDireccio == 1 ? BotoBuscaAnt : BotoBuscaSeg)->setEnabled(false);
            PanelBuscar->setEnabled(true);
            MostraMissatge(missatgeFinal);
        }
    }
    PanelBuscar->setEnabled(true);
    Imatge->update();
}
