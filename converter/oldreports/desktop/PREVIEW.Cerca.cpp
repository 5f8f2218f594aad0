// The old preview's search panel (a split of the PREVIEW unit): F3 shows it on the tool bar;
// Enter searches from page 1, the arrows the previous and the next occurrence, page after page
// through the page cache; the occurrence found is highlighted and scrolled into view.

#include "PREVIEW.Widgets.h"

#include "M61BOTO.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Sets a flag for a scope.
struct GuardaIndicadorCerca {
    // The destructor writes false instead of the former value, so this guard must only be taken
    // while the flag is still false; Busca tests that before it makes one.
    GuardaIndicadorCerca(bool& parIndicador) : fIndicador(parIndicador) { fIndicador = true; }
    ~GuardaIndicadorCerca() { fIndicador = false; }
    bool& fIndicador;
};

}  // namespace

// Works as a toggle: with the panel open it closes it through AmagaCerca, which also ends a search
// in progress, as Busca looks at the panel's visibility after loading a page.
void TFPreview::M61BotoF3Click()
{
    if (PanelBuscar->isVisible()) {
        AmagaCerca();
        return;
    }
    PanelBuscar->show();
    PanelBuscar->raise();
    M61BotoF3->PosaTipusImatge(tBoto_F3_Desactivat);
    M61BotoF3->setToolTip(HintText(142));
    EditBusca->setFocus();
}

// The search text and count are emptied before the repaint, so that the page is painted again with
// nothing to highlight.
void TFPreview::AmagaCerca()
{
    PanelBuscar->hide();
    M61BotoF3->PosaTipusImatge(tBoto_F3);
    M61BotoF3->setToolTip(HintText(141));
    EditBusca->clear();
    LabelBusca->setText(Text(357));
    if (Meta) {
        Meta->CadenaARemarcar.clear();
        Meta->NumCoincidenciaARemarcar = 0;
    }
    Edit1->setFocus();
    if (isVisible())
        PintaPlana();
}

// A page of 0 or less shows the idle text. Processing events here lets clicks through in
// mid-search, which is why Busca needs its semaphore and checks the panel and result() again.
void TFPreview::MostraProgresCerca(int parPlana)
{
    LabelBusca->setText(parPlana > 0 ? DonaTitolFormat(fFitxerIdioma, 358,
                                                       {QString::number(parPlana),
                                                        QString::number(d->Font ? d->Font->PlanesProduides() : 0)})
                                     : Text(357));
    QCoreApplication::processEvents();
}

// Mode 0 searches from page 1, 1 goes back, any other goes on. NumCoincidenciaARemarcar carries
// the request into Draw and the outcome back: 0 after drawing means that the page has no such
// occurrence.
void TFPreview::Busca(int parMode)
{
    if (!Cache || !Cache->Activada()) {
        MostraMissatge(Text(360), 350);
        return;
    }
    if (SemaforEstaDinsBuscant || !Meta)
        return;
    GuardaIndicadorCerca buscant(SemaforEstaDinsBuscant);
    PanelBuscar->setEnabled(false);
    // The 10 × 10 size stands in for an empty page size, since a painter cannot work on a null
    // image.
    QImage bitmap(TamanyPlana.isEmpty() ? QSize(10, 10) : TamanyPlana, QImage::Format_RGB32);
    // Draws Meta for counting only: no question edits are touched.
    auto dibuixa = [this, &bitmap] {
        auto marca = std::move(Meta->OnMarcaPregunta);
        // Emptied explicitly, because a moved-from object may still hold something callable.
        Meta->OnMarcaPregunta = {};
        QPainter painter(&bitmap);
        Meta->Draw(painter, QRect(QPoint(), bitmap.size()));
        Meta->OnMarcaPregunta = std::move(marca);
    };
    int plana = NumeroCaixaPlana(Edit1->text());
    if (plana == 0)
        plana = FPlanaActual;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool trobat = false;
    int missatge = 0;
    if (parMode == 0) {
        Meta->NumCoincidenciaARemarcar = 0;
        plana = 1;
    }
    // A changed text starts a new count, so the next arrow asks for occurrence 1 of the page in
    // the box.
    if (EditBusca->text() != Meta->CadenaARemarcar) {
        Meta->CadenaARemarcar = EditBusca->text();
        Meta->NumCoincidenciaARemarcar = 0;
    }
    const bool buida = Meta->CadenaARemarcar.trimmed().isEmpty();
    if (!buida && parMode == 1) {
        // From the third occurrence of a page the step back is just 3 to 2: no page is loaded, and
        // the redraw below highlights it.
        if (Meta->NumCoincidenciaARemarcar > 1) {
            --Meta->NumCoincidenciaARemarcar;
            trobat = true;
        } else {
            for (;;) {
                --plana;
                if (plana <= 0)
                    break;
                if (!CarregaPlana(plana, false) || result() != 0)
                    break;
                if (!PanelBuscar->isVisible()) {
                    missatge = 359;
                    break;
                }
                // Earlier pages are entered from their end, so no count is known yet; any value
                // but 0 after the drawing is a hit.
                Meta->NumCoincidenciaARemarcar = -1;
                dibuixa();
                if (Meta->NumCoincidenciaARemarcar != 0) {
                    MostraProgresCerca(plana);
                    trobat = true;
                    break;
                }
            }
        }
    } else if (!buida) {
        const int desat = Meta->NumCoincidenciaARemarcar;
        // Asks for the one after the current: 2 becomes 3 on the same page, and a fresh search
        // goes from 0 to 1.
        Meta->NumCoincidenciaARemarcar = desat + 1;
        bool segueix = true;
        if (parMode == 0) {
            if (!CarregaPlana(plana, false) || result() != 0)
                segueix = false;
            else if (!PanelBuscar->isVisible()) {
                missatge = 359;
                segueix = false;
            }
        } else if (Cache->PosicionaLecturaEnPagina(plana)) {
            Cache->LlegeixPagina(Meta->Registres, Meta->Dpi);
        }
        while (segueix) {
            dibuixa();
            if (Meta->NumCoincidenciaARemarcar != 0) {
                trobat = true;
                break;
            }
            MostraProgresCerca(plana);
            // The number of pages produced marks the end only once the report is complete; until
            // then a further page is still tried.
            if (InformeComplet() && d->Font->PlanesProduides() <= plana) {
                Meta->NumCoincidenciaARemarcar = desat;
                break;
            }
            ++plana;
            if (!CarregaPlana(plana, false)) {
                Meta->NumCoincidenciaARemarcar = desat;
                break;
            }
            if (!PanelBuscar->isVisible()) {
                missatge = 359;
                break;
            }
            if (result() != 0)
                break;
            // Each later page is counted anew from its first occurrence.
            Meta->NumCoincidenciaARemarcar = 1;
        }
    }
    QApplication::restoreOverrideCursor();
    LabelBusca->setText(Text(357));
    if (trobat) {
        Edit1->setText(QString::number(plana));
        // Compared before FPlanaActual is overwritten; a new page is scrolled to its top first,
        // and the scroll to the occurrence then starts from that position.
        const bool canvi = plana != FPlanaActual;
        FPlanaActual = plana;
        if (result() == 0)
            MostraPlanaActual();
        if (canvi)
            scrollAlPrincipi();
        QScrollBar* v = Contenedor->verticalScrollBar();
        v->setValue(ScrollPerCoincidencia(v->value(), Meta->CoincidenciaCoordY, Zoom, Contenedor->viewport()->height()));
        if (parMode == 0) {
            BotoBuscaAnt->setEnabled(false);
            BotoBuscaSeg->setEnabled(true);
        } else if (parMode == 1) {
            BotoBuscaSeg->setEnabled(true);
        } else {
            BotoBuscaAnt->setEnabled(true);
        }
    } else if (!buida && result() == 0) {
        // Back to the page shown, without a highlight.
        if (CarregaPlana(FPlanaActual, true))
            PintaPlana();
        // Tested first, as the cache may have been switched off during the search; that message
        // replaces any other. A message already set for the closed panel is kept.
        if (!Cache->Activada())
            missatge = 360;
        else if (missatge == 0 && parMode == 0)
            missatge = 351;
        else if (missatge == 0) {
            missatge = 352;
            (parMode == 1 ? BotoBuscaAnt : BotoBuscaSeg)->setEnabled(false);
        }
        MostraMissatge(Text(missatge), 350);
    }
    PanelBuscar->setEnabled(true);
    Imatge->update();
}
