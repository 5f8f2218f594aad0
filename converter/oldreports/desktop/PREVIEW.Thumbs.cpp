// The old preview's page image and thumbnail strip (a split of the PREVIEW unit).

#include "PREVIEW.Widgets.h"

#include "Informe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

// ---- The page image

TFPreviewImatge::TFPreviewImatge(TFPreview* parPreview, QWidget* parPare) : QWidget(parPare), fPreview(parPreview)
{
    setObjectName(QStringLiteral("Imatge"));
    // Without tracking, Qt reports moves only while a button is held, and mouPagina would not
    // follow a hovering pointer.
    setMouseTracking(true);
    // Qt emits this signal only while the widget's context menu policy is CustomContextMenu; this
    // constructor does not set it, so the menu depends on the policy set elsewhere.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        fPreview->PopUpMenuFitxerAdjunt->popup(mapToGlobal(parPunt));
    });
}

void TFPreviewImatge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn one to one from the corner, so a change of zoom has to be made in Bitmap itself.
    painter.drawImage(0, 0, fPreview->Bitmap);
}

void TFPreviewImatge::mouseMoveEvent(QMouseEvent* event)
{
    fPreview->mouPagina(event->position().toPoint());
}

void TFPreviewImatge::mousePressEvent(QMouseEvent* event)
{
    fPreview->clicPagina(event->position().toPoint(), event->button());
}

void TFPreviewImatge::leaveEvent(QEvent*)
{
    // Forgetting the hint and the frozen list's key makes a return to the same spot count as a new
    // one.
    fPreview->HintActual.clear();
    fPreview->setToolTip(QString());
    fPreview->LlistaCongeladaTaula = 0;
    fPreview->LlistaCongeladaClau.clear();
}

// ---- The focus frame

TPWEnfocThumb::TPWEnfocThumb(QWidget* parPare) : QWidget(parPare)
{
    setObjectName(QStringLiteral("MarcEnfocThumb"));
    // The frame lies over the strip, so clicks must pass through it to reach the thumbnails.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void TPWEnfocThumb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(QColor(0, 0, 255), 3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the line, so an inset of 1.5 keeps its 3 pixels inside the widget. In
    // a width of 104 the stroke runs from 0 to 104.
    painter.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

// ---- The strip

TFPreviewThumbs::TFPreviewThumbs(TFPreview* parPreview, QWidget* parPare) : QWidget(parPare), fPreview(parPreview)
{
    setObjectName(QStringLiteral("ThumbsImage"));
    setMouseTracking(true);
    setMinimumWidth(60);
}

void TFPreviewThumbs::Reinicia()
{
    // -1 stands for nothing drawn and INT_MAX for no valid offset; with the buffer gone too, the
    // next DibuixaMiniatures cannot take its shortcut and draws from scratch.
    ThumbPrimeraPagina = -1;
    ThumbNumPagines = 0;
    PaginesDibuixades.clear();
    UltimRefrescYThumbsCalculat = INT_MAX;
    ThumbsBuffer = QImage();
    fPreview->ThumbsScrollBarV->setValue(0);
    update();
}

int TFPreviewThumbs::PlanaSota(int parY) const
{
    const QSize thumb = fPreview->DonaMidaMiniatura();
    const int offset = OffsetPixelsThumbs(thumb.height(), fPreview->ThumbsScrollBarV->value());
    // Before the first drawing the first page is -1, which is raised to 0 here.
    return PlanaSotaThumb(parY, offset, thumb.height(), std::max(0, ThumbPrimeraPagina));
}

void TFPreviewThumbs::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (ThumbsBuffer.isNull())
        return;
    const QSize thumb = fPreview->DonaMidaMiniatura();
    const int offset = OffsetPixelsThumbs(thumb.height(), fPreview->ThumbsScrollBarV->value());
    // The buffer is taller than the view, so scrolling within a thumbnail only copies from another
    // height and draws no page again.
    painter.drawImage(QPoint(0, 0), ThumbsBuffer, QRect(0, offset, width(), height()));
}

void TFPreviewThumbs::mouseMoveEvent(QMouseEvent* event)
{
    const int plana = PlanaSota(int(event->position().y()));
    const int produides = fPreview->Cache ? fPreview->Cache->UltimaPagina() : 0;
    setCursor(plana >= 1 && plana <= produides ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFPreviewThumbs::mouseReleaseEvent(QMouseEvent* event)
{
    TFPreview* p = fPreview;
    const int plana = PlanaSota(int(event->position().y()));
    const int produides = p->Cache ? p->Cache->UltimaPagina() : 0;
    // Clicks outside the produced pages, or on the page already in the box, do nothing.
    if (plana < 1 || plana > produides || plana == NumeroCaixaPlana(p->Edit1->text()))
        return;
    if (plana > p->FPlanaActual)
        p->BotoBuscaAnt->setEnabled(true);
    p->FPlanaActual = plana;
    // Showing the page would otherwise redraw the strip at the old scroll position. With the flag
    // off DibuixaMiniatures returns at once, and the strip is brought up to date a single time
    // below.
    p->ThumbsDibuixa = false;
    p->MostraPlanaActual();
    p->ThumbsDibuixa = true;
    // A redraw is needed only when the scroll position had to move; otherwise moving the frame is
    // enough.
    if (p->SincronitzaMiniatures())
        p->DibuixaMiniatures(false);
    else
        p->PosaMarcMiniatura();
}

// ---- The window's strip

QSize TFPreview::DonaMidaMiniatura() const
{
    // A nominal size while no page has been drawn, so that the strip's calculations have a height
    // to work with.
    if (Bitmap.isNull())
        return QSize(100, 100);
    return DonaMidaThumb(ThumbsImage->width(), Bitmap.size());
}

void TFPreview::BotoThumbsClick()
{
    // Acts as a toggle, but without an active cache there is nothing to draw and the panel can
    // only be hidden.
    if (Cache && Cache->Activada() && !ThumbsPanel->isVisible())
        MostraMiniatures(true);
    else
        MostraMiniatures(false);
}

void TFPreview::MostraMiniatures(bool parMostra)
{
    ThumbsPanel->setVisible(parMostra);
    PosaGlif(BotoThumbs, parMostra ? "BOTOTHUMBS" : "BOTOTHUMBSBLANC");
    ThreadActivat = parMostra;
    if (parMostra) {
        // A panel dragged too narrow reopens at 150 pixels, and the page keeps at least 1.
        if (ThumbsPanel->width() < 131)
            ThumbsSplitter->setSizes({150, std::max(1, width() - 150)});
        ThumbsSplitter->handle(1)->show();
        ThumbsTitol->setText(Text(353) + QString::number(Cache ? Cache->UltimaPagina() : 0));
        // The scroll bar counts 1000 units a page, so page 12 needs position 11000, which Qt would
        // clamp to a lower maximum.
        if (ThumbsScrollBarV->maximum() < (FPlanaActual - 1) * 1000)
            ThumbsScrollBarV->setMaximum((FPlanaActual - 1) * 1000);
        ThumbsDibuixa = true;
        // The strip's size is known once the panel is laid out: how many thumbnails fit.
        if (layout())
            layout()->activate();
        if (ThumbsPanel->layout())
            ThumbsPanel->layout()->activate();
        FormResize();
        ReprenFil();
        // The result is ignored because the forced drawing below happens either way; the call
        // matters for the scroll position it sets.
        SincronitzaMiniatures();
        ThumbsPendentDibuixar = true;
        DibuixaMiniatures(true);
    } else {
        fThreadCalParar = true;
        FormResize();
    }
}

int TFPreview::AlcadaStripMiniatures() const
{
    // Just shown, the strip has no height yet: the window's, less the tool bar and the title.
    if (ThumbsImage->height() > 20)
        return ThumbsImage->height();
    return std::max(0, height() - BarraEines->height() - ThumbsTitol->height() - ThumbsTitolLinea->height());
}

bool TFPreview::SincronitzaMiniatures()
{
    if (!ThumbsPanel->isVisible())
        return false;
    // The leading colons pick the global function over the member of the same name, which receives
    // the result.
    ThumbsQueHiQueben = ::ThumbsQueHiQueben(AlcadaStripMiniatures(), DonaMidaMiniatura().height());
    const int posicio = ThumbsScrollBarV->value();
    const int nova = PosicioThumbActualVisible(posicio, FPlanaActual, ThumbsQueHiQueben);
    if (nova == posicio)
        return false;
    // The maximum is raised first, since setValue clamps to the range.
    if (ThumbsScrollBarV->maximum() < nova)
        ThumbsScrollBarV->setMaximum(nova);
    // The signal is held back so that the move triggers no drawing of its own; returning true
    // tells the caller to draw.
    const QSignalBlocker bloqueig(ThumbsScrollBarV);
    ThumbsScrollBarV->setValue(nova);
    return true;
}

void TFPreview::PosaMarcMiniatura()
{
    TFPreviewThumbs& t = *ThumbsImage;
    // With nothing drawn, or the current page above the first slot, there is no place for the
    // frame.
    if (t.ThumbPrimeraPagina < 0 || FPlanaActual - 1 < t.ThumbPrimeraPagina) {
        MarcEnfocThumb->hide();
        return;
    }
    const QSize thumb = DonaMidaMiniatura();
    const int desplacament = OffsetPixelsThumbs(thumb.height(), ThumbsScrollBarV->value());
    // Walks the slots from the top margin, each the thumbnail plus 30 pixels. With height 140,
    // first index 0 and page 3, y is 20 + 2 x 170 = 360. The walk stops after the last drawn slot.
    int y = 20;
    for (int p = t.ThumbPrimeraPagina; p < FPlanaActual - 1 && p < t.ThumbPrimeraPagina + t.ThumbNumPagines; ++p)
        y += thumb.height() + 30;
    // The frame begins 2 pixels before the thumbnail, which is drawn at x 20, and is 4 larger, so
    // it shows evenly on all sides.
    MarcEnfocThumb->setGeometry(18, y - desplacament - 2, thumb.width() + 4, thumb.height() + 4);
    MarcEnfocThumb->show();
    MarcEnfocThumb->raise();
}

namespace {

void DibuixaSlotThumb(QPainter& parPainter, const QRect& parRect, int parPlana, bool parPendent,
                      const QString& parTextPendent)
{
    // Equal adjustments shift the rectangle without resizing it; the white page painted next
    // covers all but a 3 pixel shadow.
    parPainter.fillRect(parRect.adjusted(3, 3, 3, 3), QColor(192, 192, 192));
    parPainter.fillRect(parRect, parPendent ? QColor(192, 192, 192) : QColor(Qt::white));
    parPainter.setPen(Qt::black);
    // The outline lies one pixel outside the page area, so drawing the page does not cover it.
    parPainter.drawRect(parRect.adjusted(-1, -1, 0, 0));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    parPainter.setFont(font);
    // The page number fits in the 30 pixel gap between slots.
    parPainter.drawText(QRect(parRect.left(), parRect.bottom() + 3, parRect.width(), 16), Qt::AlignHCenter | Qt::AlignTop,
                        QString::number(parPlana));
    if (parPendent)
        parPainter.drawText(parRect, Qt::AlignCenter, parTextPendent);
}

}  // namespace

// Chooses the cheapest way to bring the strip up to date: change only the offset, move the slots
// still in view and draw the missing ones, or start on a blank buffer. parForca rules out the
// first two. The first page index, the slot count and PaginesDibuixades describe the buffer and
// must change together with it.
void TFPreview::DibuixaMiniatures(bool parForca)
{
    if (!Dibuixa || !ThumbsDibuixa || !Cache || !Cache->Activada() || !ThumbsPanel->isVisible())
        return;
    TFPreviewThumbs& t = *ThumbsImage;
    const QSize thumb = DonaMidaMiniatura();
    const int h = thumb.height();
    const int slot = h + 30;
    const QSize mida(std::max(1, t.width()), AlcadaBufferThumbs(h, t.height()));
    const int pagines = Cache->UltimaPagina();
    {
        // Setting the range can change the value, and its signal would call back into the strip in
        // the middle of the update.
        const QSignalBlocker bloqueig(ThumbsScrollBarV);
        ThumbsScrollBarV->setRange(0, MaximScrollThumbs(pagines, InformeComplet() && pagines > 0));
        ThumbsScrollBarV->setSingleStep(PetitCanviScrollThumbs(h));
        ThumbsScrollBarV->setPageStep(1000);
    }
    ThumbsQueHiQueben = ::ThumbsQueHiQueben(AlcadaStripMiniatures(), h);
    // Position 3400 gives index 3, so page 4 is in the first slot; the remaining 400 becomes the
    // pixel offset.
    const int f = ThumbsScrollBarV->value() / 1000;
    const bool mateixBuffer = t.ThumbsBuffer.size() == mida;
    // Same first page and same buffer: the image is still valid and only the height it is copied
    // from may differ.
    if (!parForca && f == t.ThumbPrimeraPagina && mateixBuffer) {
        const int offset = OffsetPixelsThumbs(h, ThumbsScrollBarV->value());
        if (offset != t.UltimRefrescYThumbsCalculat) {
            t.UltimRefrescYThumbsCalculat = offset;
            t.update();
        }
        PosaMarcMiniatura();
        return;
    }
    t.UltimRefrescYThumbsCalculat = INT_MAX;
    const QColor fons = palette().color(QPalette::Button);
    int e = t.ThumbPrimeraPagina;
    int n = t.ThumbNumPagines;
    int y = 20;
    int limit = mida.height();
    // Slots already drawn are moved rather than drawn again.
    if (mateixBuffer && !parForca && e >= 0 && e < f && f < e + n - 1) {
        QImage nou(mida, QImage::Format_RGB32);
        nou.fill(fons);
        QPainter p(&nou);
        // Scrolling down: with first index 2, 5 slots and new index 3, the last 4 slots move up by
        // one. The count becomes 4 and drawing goes on below them.
        p.drawImage(QPoint(0, 20), t.ThumbsBuffer, QRect(0, 20 + (f - e) * slot, mida.width(), (n - (f - e)) * slot));
        // Ended before the image is assigned, because copying a QImage with an active painter
        // forces a deep copy.
        p.end();
        t.ThumbsBuffer = nou;
        // The list runs parallel to the slots, so it loses the same number from its front.
        t.PaginesDibuixades = t.PaginesDibuixades.mid(f - e);
        n = n + e - f;
        e = f;
        y = 20 + n * slot;
    } else if (mateixBuffer && !parForca && e >= 0 && f < e && e - f < n) {
        QImage nou(mida, QImage::Format_RGB32);
        nou.fill(fons);
        QPainter p(&nou);
        // Scrolling up: with first index 5 and new index 3, the slots move down by two, and what
        // passes the bottom edge is lost.
        p.drawImage(QPoint(0, 20 + (e - f) * slot), t.ThumbsBuffer, QRect(0, 20, mida.width(), mida.height() - 20 - (e - f) * slot));
        p.end();
        t.ThumbsBuffer = nou;
        const int moguts = e - f;
        // Of 5 slots moved down by two, 3 are kept; with the two freed at the top the count is 5
        // again.
        n = std::max(0, n - moguts);
        limit = 20 + moguts * slot;
        const QList<int> abans = t.PaginesDibuixades;
        t.PaginesDibuixades.clear();
        e = f;
        // Draw the freed top slots; the moved ones keep their pages.
        tM72Metafile meta, metaPautat;
        meta.EsPerThumbs = metaPautat.EsPerThumbs = true;
        meta.Font = d->Font.get();
        meta.Mida = metaPautat.Mida = Meta ? Meta->Mida : TamanyPlana;
        QPainter painter(&t.ThumbsBuffer);
        for (int i = 0; i < moguts; ++i) {
            // Indexes start at 0 and page numbers at 1.
            const int plana = e + i + 1;
            const QRect r(20, y, thumb.width(), h);
            if (Cache->PosicionaLecturaEnPagina(plana) && Cache->LlegeixPagina(meta.Registres, meta.Dpi)) {
                DibuixaSlotThumb(painter, r, plana, false, QString());
                // The ruled layer comes from its own cache and is drawn first, so the page's
                // content lies over it. If it cannot be read, the page is drawn without it.
                if (fInforme && fInforme->ModePautat == 1 && CachePautat->PosicionaLecturaEnPagina(plana) &&
                    CachePautat->LlegeixPagina(metaPautat.Registres, metaPautat.Dpi))
                    metaPautat.Draw(painter, r);
                meta.Draw(painter, r);
                t.PaginesDibuixades << plana;
            }
            y += slot;
        }
        // The kept pages follow the new ones, so the list stays in order from top to bottom.
        t.PaginesDibuixades << abans.mid(0, n);
        t.ThumbNumPagines = moguts + n;
        t.ThumbPrimeraPagina = e;
        t.update();
        PosaMarcMiniatura();
        return;
    } else {
        // Nothing can be reused: the strip was forced, resized or moved too far, so counting
        // restarts at the requested page.
        n = 0;
        e = f;
        t.ThumbsBuffer = QImage(mida, QImage::Format_RGB32);
        t.ThumbsBuffer.fill(fons);
        t.PaginesDibuixades.clear();
    }
    tM72Metafile meta, metaPautat;
    meta.EsPerThumbs = metaPautat.EsPerThumbs = true;
    meta.Font = d->Font.get();
    meta.Mida = metaPautat.Mida = Meta ? Meta->Mida : TamanyPlana;
    QPainter painter(&t.ThumbsBuffer);
    // Remove what a pending slot left below the kept slots.
    painter.fillRect(QRect(0, y, mida.width(), mida.height() - y), fons);
    // Pending slots are in the list but not in the count; they are dropped here so that the next
    // page added matches its slot.
    while (t.PaginesDibuixades.size() > n)
        t.PaginesDibuixades.removeLast();
    // A slot is drawn only if it fits whole, gap included. With height 140 and a buffer of 720,
    // slots start at 20, 190, 360 and 530; one at 700 would end at 869.
    while (y + h + 29 < limit) {
        const int plana = e + n + 1;
        const QRect r(20, y, thumb.width(), h);
        const bool enCache = Cache->PosicionaLecturaEnPagina(plana) && Cache->LlegeixPagina(meta.Registres, meta.Dpi);
        if (!enCache) {
            // Past the end of a finished report there is no page to wait for, so no placeholder is
            // drawn.
            if (InformeComplet() && plana > pagines)
                break;
            DibuixaSlotThumb(painter, r, plana, true, Text(354));
            // The negative number marks a placeholder. n is not raised, so the next drawing pass
            // replaces it, and the loop ends because later pages cannot be expected yet.
            t.PaginesDibuixades << -plana;
            break;
        }
        DibuixaSlotThumb(painter, r, plana, false, QString());
        if (fInforme && fInforme->ModePautat == 1 && CachePautat->PosicionaLecturaEnPagina(plana) &&
            CachePautat->LlegeixPagina(metaPautat.Registres, metaPautat.Dpi))
            metaPautat.Draw(painter, r);
        meta.Draw(painter, r);
        t.PaginesDibuixades << plana;
        y += slot;
        ++n;
    }
    painter.end();
    // Stored only now, because the moves above still needed the old values to tell which slots
    // could be kept.
    t.ThumbPrimeraPagina = e;
    t.ThumbNumPagines = n;
    t.update();
    PosaMarcMiniatura();
}
