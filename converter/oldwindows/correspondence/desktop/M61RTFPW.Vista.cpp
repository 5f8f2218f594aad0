// TM61VistaPaginesRTF (a split of M61RTFPW): the preview's page display, the document laid out
// in pages of its paper and painted at a zoom, one page or all of them in a column (the
// thumbnails), and the search over the texts its pages draw.

#include "M61RTFPW.h"

#include "RtfPagePainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Room around the page in the one-page display (half the usual top offset) and between
// thumbnails.
constexpr int kMargeVistaRTF = 4;

}  // namespace

// Text is declared before the layout made from it, so the layout is destroyed first.
struct TM61VistaPaginesRTF::Pagines {
    rtf::RichText Text;
    std::unique_ptr<rtf::PageLayout> Disposicio;
    // Per page, the texts as drawn (filled on the first search).
    mutable QList<QList<TPintorPaginaRTF::TTextDibuixat>> Textos;
};

TM61VistaPaginesRTF::TM61VistaPaginesRTF(QWidget* parPare) : QWidget(parPare), fPagines(std::make_unique<Pagines>())
{
    setObjectName(QStringLiteral("TM61VistaPaginesRTF"));
    // The widget paints only its pages, so Qt has to go on filling the background around them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Defined here because unique_ptr needs the complete Pagines type to delete it.
TM61VistaPaginesRTF::~TM61VistaPaginesRTF() = default;

void TM61VistaPaginesRTF::PosaText(const rtf::RichText& parText)
{
    fPagines->Text = parText.Clone();
    // Laid out from the clone, so the caller may change or destroy its own text afterwards.
    fPagines->Disposicio = std::make_unique<rtf::PageLayout>(fPagines->Text);
    // TextPagina refills the cache only when the page count differs, so a new text with as many
    // pages as the old one would otherwise be searched through the old words.
    fPagines->Textos.clear();
    // The page on display is kept where it still exists: index 7 in a new text of three pages
    // becomes 2, and an empty text gives 0.
    fPagina = qBound(0, fPagina, qMax(0, NombrePagines() - 1));
    fTrobada = {};
    ajustaMida();
    update();
}

int TM61VistaPaginesRTF::NombrePagines() const
{
    return fPagines->Disposicio ? fPagines->Disposicio->PageCount() : 0;
}

void TM61VistaPaginesRTF::PosaPaginaActual(int parPagina)
{
    fPagina = qBound(0, parPagina, qMax(0, NombrePagines() - 1));
    update();
}

void TM61VistaPaginesRTF::PosaEscala(qreal parEscala)
{
    // The lower limit keeps a zero or negative zoom from giving the page no size.
    fEscala = qMax<qreal>(0.01, parEscala);
    ajustaMida();
    update();
}

QSizeF TM61VistaPaginesRTF::MidaPaper() const
{
    // Before any text is set the size is about 210 x 297 mm, counting 1440 twips to the inch.
    return fPagines->Disposicio ? fPagines->Disposicio->PaperSize() : QSizeF(rtf::TwipsToUnits(11905), rtf::TwipsToUnits(16837));
}

void TM61VistaPaginesRTF::PosaMiniatures(bool parMiniatures, int parDistancia)
{
    fMiniatures = parMiniatures;
    fDistancia = parDistancia;
    ajustaMida();
    update();
}

// Fixes the widget's size to its content. Three thumbnails 200 high and 10 apart need 3 * 200 + 2
// * 10 + 2 * 4 = 628. At least one page is counted, so an empty view keeps the size of a sheet.
void TM61VistaPaginesRTF::ajustaMida()
{
    const QSizeF paper = MidaPaper() * fEscala;
    const int ample = int(paper.width()) + 2 * kMargeVistaRTF;
    const int pagines = fMiniatures ? qMax(1, NombrePagines()) : 1;
    const int distancia = fMiniatures ? fDistancia : 0;
    const int alt = pagines * int(paper.height()) + (pagines - 1) * distancia + 2 * kMargeVistaRTF;
    setFixedSize(ample, alt);
}

int TM61VistaPaginesRTF::DaltPagina(int parPagina) const
{
    if (!fMiniatures)
        return kMargeVistaRTF;
    // The page height is cut to a whole number as in ajustaMida, so both agree: with pages of 200
    // and gaps of 10, page 2 starts at 4 + 2 * 210 = 424 and ends at 624, leaving the lower margin
    // of 4.
    return kMargeVistaRTF + parPagina * (int(MidaPaper().height() * fEscala) + fDistancia);
}

// Among thumbnails only the height of the point counts; a gap or an outer margin gives -1. In the
// one-page display any point belongs to the current page.
int TM61VistaPaginesRTF::PaginaEnPunt(const QPoint& parPunt) const
{
    if (!fMiniatures)
        return NombrePagines() > 0 ? fPagina : -1;
    const int alt = int(MidaPaper().height() * fEscala);
    for (int pagina = 0; pagina < NombrePagines(); ++pagina) {
        const int dalt = DaltPagina(pagina);
        if (parPunt.y() >= dalt && parPunt.y() < dalt + alt)
            return pagina;
    }
    return -1;
}

QImage TM61VistaPaginesRTF::ImatgePagina(int parPagina, qreal parEscala) const
{
    const QSizeF paper = MidaPaper() * parEscala;
    // Starts as a blank white sheet, which is also the answer for a page number out of range or
    // when no text is set.
    QImage imatge(paper.toSize(), QImage::Format_RGB32);
    imatge.fill(Qt::white);
    if (!fPagines->Disposicio || parPagina < 0 || parPagina >= NombrePagines())
        return imatge;
    QPainter pintor(&imatge);
    PintaPaginaRTF(*fPagines->Disposicio, parPagina, pintor, QRectF(QPointF(0, 0), paper));
    return imatge;
}

void TM61VistaPaginesRTF::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    if (!fPagines->Disposicio || NombrePagines() == 0)
        return;
    const QSizeF paper = MidaPaper() * fEscala;
    const int primera = fMiniatures ? 0 : fPagina;
    const int darrera = fMiniatures ? NombrePagines() - 1 : fPagina;
    for (int pagina = primera; pagina <= darrera; ++pagina) {
        const QRectF desti(QPointF(kMargeVistaRTF, DaltPagina(pagina)), paper);
        // An empty clip region means no clipping, so pages are skipped only when there is one and
        // they lie outside it.
        if (!pintor.clipRegion().isEmpty() && !pintor.clipRegion().boundingRect().intersects(desti.toAlignedRect()))
            continue;
        // The shadow goes first, two pixels down and right, so that the page covers all but its
        // edge.
        pintor.fillRect(desti.translated(2, 2), QColor(0x80, 0x80, 0x80));
        PintaPaginaRTF(*fPagines->Disposicio, pagina, pintor, desti);
        pintor.setPen(QColor(0x40, 0x40, 0x40));
        pintor.drawRect(desti);
        if (fMiniatures && pagina == fPagina) {
            pintor.setPen(QPen(QColor(0x00, 0x75, 0xEA), 2));
            pintor.drawRect(desti.adjusted(-2, -2, 2, 2));
        }
        if (fTrobada.Pagina == pagina) {
            // The hit is kept in page units, so the mark follows a change of zoom without a new
            // search.
            const QRectF marca(desti.topLeft() + fTrobada.Rectangle.topLeft() * fEscala, fTrobada.Rectangle.size() * fEscala);
            pintor.fillRect(marca, QColor(0x33, 0x99, 0xFF, 0x70));
        }
    }
}

void TM61VistaPaginesRTF::mousePressEvent(QMouseEvent* parEvent)
{
    const int pagina = PaginaEnPunt(parEvent->position().toPoint());
    // Clicks pick pages among the thumbnails only; the view just reports the page and leaves it to
    // the receiver to change it.
    if (fMiniatures && pagina >= 0)
        emit PaginaClicada(pagina);
    QWidget::mousePressEvent(parEvent);
}

void TM61VistaPaginesRTF::mouseDoubleClickEvent(QMouseEvent* parEvent)
{
    // A double click on the header or footer opens nothing for editing; on a thumbnail it shows
    // that page, as a click does.
    mousePressEvent(parEvent);
}

QString TM61VistaPaginesRTF::TextPagina(int parPagina) const
{
    if (!fPagines->Disposicio || parPagina < 0 || parPagina >= NombrePagines())
        return QString();
    // The first request collects the texts of all pages at once, and later ones read the cache
    // until PosaText empties it.
    if (fPagines->Textos.size() != NombrePagines()) {
        fPagines->Textos.clear();
        for (int pagina = 0; pagina < NombrePagines(); ++pagina) {
            // With no painter behind it, this pass over the page serves to gather the texts and
            // their rectangles.
            TPintorPaginaRTF recull(nullptr, true);
            fPagines->Disposicio->PaintPage(pagina, recull);
            fPagines->Textos.append(recull.Textos);
        }
    }
    QStringList textos;
    for (const TPintorPaginaRTF::TTextDibuixat& text : fPagines->Textos.at(parPagina))
        textos << text.Text;
    return textos.join(QLatin1Char(' '));
}

// Searches page by page from parDesDe without regard to case, and does not wrap around at either
// end. It changes no mark: the caller has to pass the hit to MarcaTrobada, or the same search
// finds the same hit again.
TM61TrobadaRTF TM61VistaPaginesRTF::Busca(const QString& parText, int parDesDe, bool parEndavant) const
{
    const QString buscat = parText.trimmed();
    if (buscat.isEmpty() || NombrePagines() == 0)
        return {};
    const int pas = parEndavant ? 1 : -1;
    for (int pagina = qBound(0, parDesDe, NombrePagines() - 1); pagina >= 0 && pagina < NombrePagines(); pagina += pas) {
        // Called for its effect, not its result: it makes sure the cache read on the next line is
        // filled.
        TextPagina(pagina);
        const QList<TPintorPaginaRTF::TTextDibuixat>& textos = fPagines->Textos.at(pagina);
        // The page's runs joined as TextPagina joins them; a hit is marked over the runs it spans.
        QString pla;
        QList<int> inicis;
        for (const TPintorPaginaRTF::TTextDibuixat& text : textos) {
            // Runs "Hola" and "mon" give "Hola mon " with starts 0 and 5. Searching "la mo" hits
            // at 2 and ends at 7, so letters 2 to 4 of the first run and 0 to 2 of the second are
            // marked.
            inicis << int(pla.size());
            pla += text.Text + QLatin1Char(' ');
        }
        int posicio = -1;
        // The same page searched again in the same direction gives its next hit.
        const bool mateixaPagina = fTrobada.Pagina == pagina;
        int desDe = 0;
        // Goes on from the end of the last hit, so hits that overlap it are passed over: in "aaa",
        // "aa" is found once.
        if (mateixaPagina && parEndavant)
            desDe = fTrobadaFi;
        if (parEndavant)
            posicio = int(pla.indexOf(buscat, desDe, Qt::CaseInsensitive));
        else if (!mateixaPagina)
            posicio = int(pla.lastIndexOf(buscat, -1, Qt::CaseInsensitive));
        else if (fTrobadaInici > 0)
            // Backwards from just before the hit: a hit at the page's start leaves none before it
            // (a start of -1 would search the whole page again).
            posicio = int(pla.lastIndexOf(buscat, fTrobadaInici - 1, Qt::CaseInsensitive));
        if (posicio < 0)
            continue;
        QRectF rectangle;
        for (int i = 0; i < textos.size(); ++i) {
            const int inici = inicis.at(i);
            const int fi = inici + int(textos.at(i).Text.size());
            if (fi <= posicio || inici >= posicio + buscat.size())
                continue;
            const QRectF& r = textos.at(i).Rectangle;
            // Each letter is given the average width of its run, so with a proportional font the
            // edges of the mark are approximate.
            const qreal perLletra = textos.at(i).Text.isEmpty() ? 0 : r.width() / textos.at(i).Text.size();
            const int a = qMax(posicio, inici) - inici;
            const int b = qMin(int(posicio + buscat.size()), fi) - inici;
            const QRectF part(r.left() + a * perLletra, r.top(), (b - a) * perLletra, r.height());
            // A hit spread over several runs gets the one rectangle that encloses all its parts,
            // also when they lie on different lines.
            rectangle = rectangle.isNull() ? part : rectangle.united(part);
        }
        TM61TrobadaRTF trobada;
        trobada.Pagina = pagina;
        trobada.Rectangle = rectangle;
        trobada.Inici = posicio;
        trobada.Fi = posicio + int(buscat.size());
        return trobada;
    }
    return {};
}

void TM61VistaPaginesRTF::MarcaTrobada(const TM61TrobadaRTF& parTrobada)
{
    fTrobada = parTrobada;
    // The text positions are kept besides the rectangle because Busca steps on from them when it
    // searches the same page again.
    fTrobadaInici = parTrobada.Inici;
    fTrobadaFi = parTrobada.Fi;
    update();
}
