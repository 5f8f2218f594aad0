// Split unit of Llistats.Preview: the thumbnail strip, the page image and the preview thread's
// start and stop.

#include "Llistats.Preview.Widgets.h"

#include "Llistats.Preview.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>

tLLImatgePagina::tLLImatgePagina(TLLPreviewF* parPreview, QWidget* parPare) : QWidget(parPare), fPreview(parPreview)
{
    setObjectName(QStringLiteral("Imatge"));
    setMouseTracking(true);
    // Qt emits customContextMenuRequested only under Qt::CustomContextMenu, the policy mouPagina
    // sets while the pointer is over an attachment link, so the menu stays away from the rest of
    // the page.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& parPunt) { fPreview->PopUpMenuFitxerAdjunt->popup(mapToGlobal(parPunt)); });
}

void tLLImatgePagina::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Bitmap is painted unscaled: DibuixaPlanaActual has already rendered it at the size of
    // ConteImatge, which Redistribueix also gives this widget.
    painter.drawImage(0, 0, fPreview->Bitmap);
}

void tLLImatgePagina::mouseMoveEvent(QMouseEvent* event)
{
    fPreview->mouPagina(event->position().toPoint());
}

void tLLImatgePagina::mousePressEvent(QMouseEvent* event)
{
    fPreview->clicPagina(event->position().toPoint(), event->button());
}

void tLLImatgePagina::leaveEvent(QEvent*)
{
    setToolTip(QString());
    // Once the pointer is off the page, no field is under it; an empty table and key keep
    // clicPagina from closing the window with result 12 for a field left behind.
    fPreview->LlistaCongeladaTaula = 0;
    fPreview->LlistaCongeladaClau.clear();
}

tLLThumbsImage::tLLThumbsImage(TLLPreviewF* parPreview, QWidget* parPare) : QWidget(parPare), fPreview(parPreview)
{
    setObjectName(QStringLiteral("ThumbsImage"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setMinimumWidth(60);
}

// ShowModalInicial hides the panel before calling this, so the scroll bar's valueChanged reaches
// DibuixaThumbs with the strip hidden and draws nothing.
void tLLThumbsImage::Reinicia()
{
    ThumbPrimeraPagina = -1;
    ThumbNumPagines = 0;
    PaginesDibuixades.clear();
    fPreview->ThumbsScrollBarV->setValue(0);
    fPreview->ThumbsTitol->setText(QString());
}

// Turns a height in the widget into a page number with the same offset as the painting.
// ThumbPrimeraPagina counts from zero and is -1 until the first painting, hence the lower bound of
// 0.
int tLLThumbsImage::planaSota(int parY) const
{
    const QSize thumb = fPreview->DonaMidaThumb();
    const int offset = OffsetPixelsThumbs(thumb.height(), fPreview->ThumbsScrollBarV->value());
    return PlanaSotaThumb(parY, offset, thumb.height(), std::max(0, ThumbPrimeraPagina));
}

// Paints whole thumbnails into a taller buffer and then copies to the screen the part that starts
// at offset. The scroll position counts thousandths of a page: 2500 gives ThumbPrimeraPagina 2, so
// drawing begins with page 3.
void tLLThumbsImage::paintEvent(QPaintEvent*)
{
    PaginesDibuixades.clear();
    TLLPreviewF* p = fPreview;
    if (!p->Cache || !p->Cache->Activada() || !p->Document())
        return;
    const QSize thumb = p->DonaMidaThumb();
    const int w = thumb.width();
    const int h = thumb.height();
    const int posicio = p->ThumbsScrollBarV->value();
    ThumbPrimeraPagina = posicio / 1000;
    const int offset = OffsetPixelsThumbs(h, posicio);
    // A zero width would give a null image, which QPainter cannot paint on.
    QImage buffer(std::max(1, width()), AlcadaBufferThumbs(h, height()), QImage::Format_RGB32);
    buffer.fill(palette().color(QPalette::Button));
    QPainter painter(&buffer);
    tM72Metafile meta;
    meta.EsPerThumbs = true;
    meta.Document = p->Document();
    meta.Mida = p->Meta.Mida;
    tM72Metafile metaPautat;
    metaPautat.EsPerThumbs = true;
    metaPautat.Mida = p->Meta.Mida;
    int y = 20;
    int n = ThumbPrimeraPagina + 1;
    ThumbNumPagines = 0;
    MarcEnfocThumb = QRect();
    // A thumbnail is drawn only if it fits whole with its number. With h = 200 and a buffer of 500
    // the tops are 20 and 250; the next, 480, would need more than 709.
    while (y + h + 29 < buffer.height()) {
        // A page missing from the cache ends the strip: without a trace when the document is
        // completely printed, with a grey placeholder while more pages may still come.
        const bool enCache = p->Cache->PosicionaLecturaEnPagina(n) && p->Cache->LlegeixPagina(meta.Registres, meta.Dpi);
        if (!enCache && p->Document()->EstaTotImpres())
            break;
        if (enCache && p->CachePautat->PosicionaLecturaEnPagina(n))
            p->CachePautat->LlegeixPagina(metaPautat.Registres, metaPautat.Dpi);
        const QRect rect(20, y, w, h);
        painter.fillRect(rect, enCache ? Qt::white : Qt::lightGray);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(Qt::lightGray));
        painter.drawRect(rect.adjusted(1, 1, 4, 4));
        painter.setPen(QColor(Qt::gray));
        painter.drawRect(rect.adjusted(0, 0, 3, 3));
        painter.setPen(QColor(Qt::black));
        painter.drawRect(rect.adjusted(-1, -1, 2, 2));
        painter.setFont(QFont(QStringLiteral("Tahoma"), 9));
        painter.drawText(QRect(20, y + h + 3, w, 20), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
        if (!enCache) {
            painter.drawText(QRect(20, y + (h - 16) / 2, w, 16), Qt::AlignCenter, TextPrograma(4002));
            // The placeholder is recorded as a negative number and is not counted in
            // ThumbNumPagines.
            PaginesDibuixades << -n;
            break;
        }
        if (p->MostrarPautat == t_pautatPreviewSi)
            metaPautat.Draw(painter, rect);
        meta.Draw(painter, rect);
        PaginesDibuixades << n;
        // The frame is drawn on the widget and not in the buffer, so offset is subtracted: y = 250
        // with offset 100 puts its top at 148.
        if (n == p->FPlanaActual)
            MarcEnfocThumb = QRect(18, y - 2 - offset, w + 4, h + 4);
        y += h + 30;
        ++n;
        ++ThumbNumPagines;
    }
    painter.end();
    // Greys are made before the frame is drawn, so the highlight keeps its colour on a black and
    // white printer.
    if (!p->Impressora().EstaColorActivat())
        buffer = ConverteixAGrisos(buffer);
    QPainter pantalla(this);
    pantalla.drawImage(0, 0, buffer, 0, offset, width(), height());
    if (!MarcEnfocThumb.isNull()) {
        pantalla.setPen(QPen(palette().color(QPalette::Highlight), 3));
        pantalla.setBrush(Qt::NoBrush);
        pantalla.drawRect(MarcEnfocThumb);
    }
}

void tLLThumbsImage::mouseMoveEvent(QMouseEvent* event)
{
    const int plana = planaSota(int(event->position().y()));
    setCursor(fPreview->Document() && plana <= fPreview->Document()->NumPlanaDocument() ? Qt::PointingHandCursor
                                                                                      : Qt::ArrowCursor);
}

void tLLThumbsImage::mouseReleaseEvent(QMouseEvent* event)
{
    TLLPreviewF* p = fPreview;
    const int plana = planaSota(int(event->position().y()));
    if (!p->Document() || plana == p->EditNumPag->text().toInt() || plana > p->Document()->NumPlanaDocument() || plana < 1)
        return;
    if (plana > p->FPlanaActual)
        p->BotoBuscaAnt->setEnabled(!p->EditBusca->text().trimmed().isEmpty());
    // While ThumbsDibuixa is false the strip's drawing methods return at once, so changing page
    // does not repaint it halfway; a single forced repaint follows.
    p->ThumbsDibuixa = false;
    p->FPlanaActual = plana;
    p->MostraPlanaActual();
    p->ThumbsDibuixa = true;
    p->MostraThumbActual(true);
}

void tLLThumbsImage::wheelEvent(QWheelEvent* event)
{
    QScrollBar* barra = fPreview->ThumbsScrollBarV;
    barra->setValue(barra->value() + (event->angleDelta().y() < 0 ? barra->pageStep() : -barra->pageStep()));
}

// --- The window's strip and thread

QSize TLLPreviewF::DonaMidaThumb() const
{
    // A hidden panel has no useful width, so 150 stands in, the width MostrarThumbs gives the
    // strip. The leading :: reaches the free function that this member hides.
    return ::DonaMidaThumb(ThumbsPanel->isVisible() ? ThumbsPanel->width() : 150, ConteImatge->size());
}

// Brings the scroll range up to date with the cached pages before painting. With parForca the
// strip is painted before returning; otherwise Qt merges the request into a later paint event.
void TLLPreviewF::DibuixaThumbs(bool parForca)
{
    if (!Dibuixa || !ThumbsDibuixa || !Cache || !Cache->Activada() || !ThumbsPanel->isVisible() || !FDocument)
        return;
    const QSize thumb = DonaMidaThumb();
    ThumbsScrollBarV->setRange(0, MaximScrollThumbs(Cache->UltimaPagina(), FDocument->EstaTotImpres()));
    ThumbsScrollBarV->setPageStep(1000);
    ThumbsScrollBarV->setSingleStep(PetitCanviScrollThumbs(thumb.height()));
    ThumbsQueHiQueben = ::ThumbsQueHiQueben(ThumbsImage->height(), thumb.height());
    if (parForca)
        ThumbsImage->repaint();
    else
        ThumbsImage->update();
}

// Scrolls just enough to show the current page and returns true only if the position changed. It
// does not draw; MostraThumbActual does that next.
bool TLLPreviewF::PosaThumbActualVisible()
{
    if (!Cache || !Cache->Activada() || !ThumbsPanel->isVisible() || !FDocument)
        return false;
    ThumbsScrollBarV->setRange(0, MaximScrollThumbs(Cache->UltimaPagina(), FDocument->EstaTotImpres()));
    ThumbsQueHiQueben = ::ThumbsQueHiQueben(ThumbsImage->height(), DonaMidaThumb().height());
    const int posicio = PosicioThumbActualVisible(ThumbsScrollBarV->value(), FPlanaActual, ThumbsQueHiQueben);
    if (posicio == ThumbsScrollBarV->value())
        return false;
    // Without the blocker, valueChanged would ask for one more drawing through DibuixaThumbs.
    QSignalBlocker bloqueig(ThumbsScrollBarV);
    ThumbsScrollBarV->setValue(posicio);
    return true;
}

void TLLPreviewF::MostraThumbActual(bool parForca)
{
    if (!Dibuixa || !ThumbsDibuixa)
        return;
    PosaThumbActualVisible();
    DibuixaThumbs(parForca);
}

// The panel is made visible and ThreadActivat set first, because the drawing and
// ArrencaThreadPreview test them and would otherwise return.
void TLLPreviewF::MostrarThumbs(bool parMostra)
{
    ThumbsPanel->setVisible(parMostra);
    PosaGlif(BotoThumbs, parMostra ? "BOTOTHUMBS" : "BOTOTHUMBSBLANC");
    ThreadActivat = parMostra;
    if (parMostra) {
        ThumbsSplitter->setSizes({150, std::max(1, width() - 150)});
        ArrencaThreadPreview();
        ThumbsTitol->setText(TextPrograma(4001) + QString::number(FDocument ? FDocument->NumPlanaDocument() : 0));
        // Page n starts at (n - 1) * 1000, so page 8 needs a maximum of at least 7000.
        if (ThumbsScrollBarV->maximum() < (FPlanaActual - 1) * 1000)
            ThumbsScrollBarV->setMaximum((FPlanaActual - 1) * 1000);
        ThumbsDibuixa = true;
        ThumbsPendentDibuixar = false;
        MostraThumbActual(true);
    } else {
        // Hiding only asks the thread to stop and does not wait for it; AturaThread is the one
        // that waits.
        fThreadCalParar = true;
    }
    Redistribueix();
}

bool TLLPreviewF::ThreadEnMarxa() const
{
    return ThreadCache && ThreadCache->isRunning();
}

void TLLPreviewF::ArrencaThreadPreview()
{
    if (!ThreadActivat || !Cache || !Cache->Activada() || !FDocument)
        return;
    if (ThreadEnMarxa())
        return;
    // The flag may still be raised from an earlier stop, so it is lowered before the new thread
    // exists.
    fThreadCalParar = false;
    // The thread gets plain pointers to caches the window owns, so it has to end before they are
    // emptied or destroyed. The assignment also frees the previous thread, already known not to be
    // running.
    ThreadCache = std::make_unique<tM72PreviewThread>(
        this, FDocument, tLLCachesPreview{Cache.get(), CachePautat.get(), CacheHintInfo.get()});
    // Pages already in the document are skipped: with 3 of them the thread begins at page 4.
    ThreadCache->NumPlana = FDocument->NumPlanaDocument() + 1;
    ThreadCache->Arrenca();
}

// Returns once the thread has really finished, which is what callers rely on before they touch the
// document or the caches.
void TLLPreviewF::AturaThread()
{
    if (!ThreadEnMarxa())
        return;
    fThreadCalParar = true;
    EsperaMentre(ThreadCache.get(), [] { return false; });
    ThreadCache->wait();
}

void TLLPreviewF::ThumbsActualitzats(int parNumPlana)
{
    ThumbsTitol->setText(TextPrograma(4001) + QString::number(parNumPlana));
    DibuixaThumbs(true);
}

void TLLPreviewF::CacheDesactivada()
{
    BotoThumbs->setEnabled(false);
    if (ThumbsPanel->isVisible()) {
        ThumbsPanel->hide();
        // Keeps ArrencaThreadPreview from starting a thread for a strip that can no longer be
        // shown.
        ThreadActivat = false;
        Redistribueix();
    }
}
