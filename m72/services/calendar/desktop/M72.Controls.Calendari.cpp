/*
 * Draws a month calendar into an off-screen image and turns keys, clicks, drags and a repeat timer
 * into date changes. Sizes come first: SetIdealSizeIntern derives cell, button and border sizes
 * from the font, and the Rect methods, drawing and hit testing all read them. CalRefresh repaints
 * the image by level and asks for an update, and paintEvent copies the image to the widget.
 * Buttons and keys end in AplicaTecla, while day clicks and drags go through MouDataDies. Printing
 * reuses the same Draw...To methods with an origin, and Print_or_Preview switches off the screen
 * path meanwhile.
 */
#include "M72.Controls.Calendari.h"

#include "M72.GLOB.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {

const QColor cFaceBoto(240, 240, 240);
const QColor cOmbra(160, 160, 160);
const QColor cLlum(255, 255, 255);
const QColor cPlata(192, 192, 192);

// The lowest byte is red and the third is blue, so 0x0000FF gives QColor(255, 0, 0).
QColor colorDeBGR(tM72ColorBGR parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

int idiomaActiu()
{
    // Anything other than language 2, including a missing global or language object, counts as
    // language 1.
    return GLOB() && GLOB()->Idioma && GLOB()->Idioma->NumIdioma == 2 ? 2 : 1;
}

// The hatch: one set pixel per row, shifted a column per row.
QImage trama()
{
    // One bit per pixel with a two-entry colour table, so DibuixaTramat can recolour the hatch by
    // changing entries 0 and 1 without touching pixels.
    QImage imatge(8, 8, QImage::Format_Mono);
    imatge.setColor(0, qRgb(255, 255, 255));
    imatge.setColor(1, qRgb(0, 0, 0));
    imatge.fill(0);
    for (int y = 0; y < 8; ++y)
        imatge.setPixel(7 - y, y, 1);
    return imatge;
}

// The today glyph: a small page with a red day mark, 22 x 12.
QImage glifAvui()
{
    QImage imatge(22, 12, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 19, 9);
    p.fillRect(3, 3, 6, 5, QColor(192, 0, 0));
    p.drawLine(11, 4, 18, 4);
    p.drawLine(11, 7, 18, 7);
    return imatge;
}

bool familiaRatllat(TM61TipusTramat t)
{
    // The range test relies on the enum keeping each family's values contiguous and in order.
    return t >= tW18ttCale_Inici_Ratllat && t <= tW18ttCale_1EleSol_Ratllat;
}
bool familiaVoltant(TM61TipusTramat t)
{
    return t >= tW18ttCale_Inici_Voltant;
}
// The kind inside its family: 0 none, 1 start, 2 continue, 3 end, 4 single.
int forma(TM61TipusTramat t)
{
    if (t == tW18ttCale_Cap)
        return 0;
    // Works because each family holds four consecutive values starting at 1, 5 and 9: value 7
    // gives (7 - 1) % 4 + 1 = 3, an end.
    return (int(t) - 1) % 4 + 1;
}
// Inverse of forma: keeps the family of the given kind and swaps its shape. A hatched kind with
// shape 4 becomes 5 + 4 - 1 = 8, while shape 0 drops the family altogether.
TM61TipusTramat ambForma(TM61TipusTramat parFamilia, int parForma)
{
    if (parForma == 0)
        return tW18ttCale_Cap;
    const int base = familiaVoltant(parFamilia) ? 9 : familiaRatllat(parFamilia) ? 5 : 1;
    return TM61TipusTramat(base + parForma - 1);
}

}  // namespace

// Builds the glyphs, the timer and the month menu, then sizes the widget last. The colour callback
// and both connections capture this, so they count on the calendar outliving FColors, the timer
// and the menu, which it owns.
tM72Calendari::tM72Calendari(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Calendari"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    // paintEvent covers the widget from the stored image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FBitmapTrama = trama();
    FBmpToday = glifAvui();
    FColors.OnChange = [this] { CalRefresh(0); };
    FTimer = new QTimer(this);
    FTimer->setInterval(FKeyRepeat);
    connect(FTimer, &QTimer::timeout, this, [this] { passaBoto(); });
    FMonthPopup = new QMenu(this);
    FMonthPopup->setObjectName(QStringLiteral("FMonthPopup"));
    const TMonthArray mesos = GetMonthArray();
    for (int m = 1; m <= 12; ++m) {
        QAction* accio = FMonthPopup->addAction(mesos[std::size_t(m - 1)]);
        // m is captured by value, so each menu entry keeps its own month number from 1 to 12.
        connect(accio, &QAction::triggered, this, [this, m] { TriaMes(m); });
    }
    SetIdealSize();
}

// The timer and the menu are children of the widget, so QObject deletes them.
tM72Calendari::~tM72Calendari() = default;

// ---- Language

TDayArray tM72Calendari::GetDayArray() const
{
    // Starts from the stored names and replaces only those for which a program text exists, so an
    // empty text never blanks a heading.
    TDayArray dies = FDayName.Noms();
    const int salt = idiomaActiu() == 2 ? 38 : 0;
    for (int d = 1; d <= 7; ++d) {
        // Day 7 uses the first id of the block and days 1 to 6 the ones after it; language 2 sits
        // 38 higher. Day 1 reads 6526 in language 1 and 6564 in language 2.
        const QString text = TextPrograma((d == 7 ? 6525 : 6525 + d) + salt);
        if (!text.isEmpty())
            dies[std::size_t(d - 1)] = text;
    }
    return dies;
}

TMonthArray tM72Calendari::GetMonthArray() const
{
    TMonthArray mesos = FMonthName.Noms();
    for (int m = 1; m <= 12; ++m) {
        // Only the part before the first bar is the name. The first letter keeps its case and the
        // rest is lowered, so "MARCH|x" would become "March".
        const QString text = TextPrograma(300 + m).section(QLatin1Char('|'), 0, 0);
        if (!text.isEmpty())
            mesos[std::size_t(m - 1)] = text.left(1) + text.mid(1).toLower();
    }
    return mesos;
}

// Loads the names of the active language into FMonthName and FDayName. All texts are read and
// compared first, so nothing is stored or redrawn when the names already match, and empty texts
// count as no change.
void tM72Calendari::RefrescaIdioma()
{
    const int salt = idiomaActiu() == 2 ? 38 : 0;
    bool diferent = false;
    TMonthArray mesos;
    TDayArray dies;
    for (int m = 1; m <= 12; ++m) {
        mesos[std::size_t(m - 1)] = TextPrograma(6512 + m + salt);
        diferent = diferent || (!mesos[std::size_t(m - 1)].isEmpty() && mesos[std::size_t(m - 1)] != FMonthName.Nom(m));
    }
    for (int d = 1; d <= 7; ++d) {
        dies[std::size_t(d - 1)] = TextPrograma((d == 7 ? 6525 : 6525 + d) + salt);
        diferent = diferent || (!dies[std::size_t(d - 1)].isEmpty() && dies[std::size_t(d - 1)] != FDayName.Nom(d));
    }
    if (!diferent)
        return;
    for (int m = 1; m <= 12; ++m)
        if (!mesos[std::size_t(m - 1)].isEmpty())
            FMonthName.PosaNom(m, mesos[std::size_t(m - 1)]);
    for (int d = 1; d <= 7; ++d)
        if (!dies[std::size_t(d - 1)].isEmpty())
            FDayName.PosaNom(d, dies[std::size_t(d - 1)]);
    CalRefresh(0);
}

// ---- Properties

void tM72Calendari::SetKeyRepeat(int parMs)
{
    FKeyRepeat = parMs;
    // On a running timer this also restarts the current wait with the new interval.
    FTimer->setInterval(parMs);
}

void tM72Calendari::SetOnlyMonth(bool parValor)
{
    PosaOnlyMonth(parValor);
    // Sizing comes after the mode change because SetIdealSizeIntern switches off week numbers and
    // the today button in month-only mode, which alters the width.
    SetIdealSize();
    CalRefresh(0);
}

void tM72Calendari::SetShowNumWeek(bool parValor)
{
    fShowNumWeek = parValor;
    // The week column adds NumWeekWidth to the ideal width, so the widget must be resized before
    // it is redrawn.
    SetIdealSize();
    CalRefresh(0);
}

void tM72Calendari::SetShowToday(bool parValor)
{
    fShowToday = parValor;
    // Level 2 is enough: the lower buttons lie inside the date grid, so repainting the dates wipes
    // a hidden button and a visible one is drawn on top.
    CalRefresh(2);
}

void tM72Calendari::SetShowCancel(bool parValor)
{
    fShowCancel = parValor;
    CalRefresh(2);
}

void tM72Calendari::SetCorreccio(int parValor)
{
    // Subtracted from the row height in pixels, so a positive value makes all eight rows lower.
    FCorreccio = parValor;
    SetIdealSize();
    CalRefresh(0);
}

void tM72Calendari::SetColorMarc(const QColor& parColor)
{
    FColorMarc = parColor;
    CalRefresh(0);
}

void tM72Calendari::SetColorMarcClar(const QColor& parColor)
{
    FColorMarcClar = parColor;
    CalRefresh(0);
}

// ---- Geometry

void tM72Calendari::SetIdealSize()
{
    // While printing, the sizes come from DimensionarSegonsEspaiDisponible; recomputing them from
    // screen metrics would undo that fit.
    if (Print_or_Preview)
        return;
    SetIdealSizeIntern(nullptr);
}

// Derives every size from the font metrics, of the given device or of the screen when it is null.
// With an average character width of 7, a font height of 16, no correction and no week column:
// FontWidth 11, FontHeight 21, buttons 16, Border 3, IdealHeight 8 * 21 + 6 = 174 and IdealWidth
// 231 + 6 + 6 = 243.
void tM72Calendari::SetIdealSizeIntern(QPaintDevice* parDispositiu)
{
    if (OnlyMonth()) {
        fShowNumWeek = false;
        fShowToday = false;
    }
    const QFontMetrics metriques = parDispositiu ? QFontMetrics(font(), parDispositiu) : QFontMetrics(font());
    // Halves go to the even neighbour.
    FontWidth = int(std::nearbyint(metriques.averageCharWidth() * 1.6));
    FontHeight = int(std::nearbyint(metriques.height() * 4.0 / 3.0)) - FCorreccio;
    // Printing has no buttons, and the zero here also reduces Border and TextIndent to 1.
    ButtonWidth = Print_or_Preview ? 0 : std::max(16, FontWidth * 3 / 2);
    ButtonHeight = ButtonWidth;
    Border = TextIndent = ButtonWidth / 8 + 1;
    NumWeekWidth = std::uint16_t(3 * FontWidth);
    // Eight rows: the title, the day names and six weeks.
    IdealHeight = std::uint16_t(8 * FontHeight + 2 * Border);
    // Seven day columns of three FontWidth each, plus the margins and the optional week column.
    IdealWidth = std::uint16_t(21 * FontWidth + 2 * Border + 2 * TextIndent + (fShowNumWeek ? NumWeekWidth : 0));
    // The widget is five pixels wider than the calendar itself. The size test matters because
    // paintEvent comes through here on each paint.
    if (size() != QSize(IdealWidth + 5, IdealHeight))
        resize(IdealWidth + 5, IdealHeight);
}

QRect tM72Calendari::RectTitol() const
{
    // The title gives up one or two button widths on both sides, depending on whether the year
    // buttons are shown.
    const int s = MostraBotonsSuperiors ? (MostraBotonsCanviAny ? 2 : 1) * ButtonWidth : 0;
    return QRect(QPoint(Border + TextIndent + s + 1, Border),
                 QPoint(IdealWidth - Border - TextIndent - s - 1, FontHeight));
}

QRect tM72Calendari::RectAnyAnterior() const
{
    // A null rectangle stands for a hidden button, and PointInRect rejects it.
    if (!MostraBotonsCanviAny)
        return {};
    return QRect(Border + TextIndent, Border, ButtonWidth, ButtonHeight);
}

QRect tM72Calendari::RectMesAnterior() const
{
    // Moves one button inwards when the year button takes the outer place; RectMesSeguent mirrors
    // this on the right.
    return QRect(Border + TextIndent + (MostraBotonsCanviAny ? ButtonWidth : 0), Border, ButtonWidth, ButtonHeight);
}

QRect tM72Calendari::RectAnySeguent() const
{
    if (!MostraBotonsCanviAny)
        return {};
    const int dreta = IdealWidth - Border - TextIndent;
    return QRect(dreta - ButtonWidth, Border, ButtonWidth, ButtonHeight);
}

QRect tM72Calendari::RectMesSeguent() const
{
    const int dreta = IdealWidth - Border - TextIndent - (MostraBotonsCanviAny ? ButtonWidth : 0);
    return QRect(dreta - ButtonWidth, Border, ButtonWidth, ButtonHeight);
}

QRect tM72Calendari::RectCancel() const
{
    const int dreta = IdealWidth - Border - TextIndent;
    // Measured up from the bottom border, which puts the button over the last rows of the date
    // grid. Press handling must therefore test it before the day cells.
    const int top = IdealHeight - ButtonWidth - Border + 2;
    return QRect(QPoint(dreta - ButtonWidth, top), QPoint(dreta, top + ButtonHeight - 3));
}

QRect tM72Calendari::RectAvui() const
{
    // Sits directly left of the cancel button's place, which stays reserved even when that button
    // is hidden.
    const int dreta = IdealWidth - Border - TextIndent - ButtonWidth;
    const QRect cancel = RectCancel();
    return QRect(QPoint(dreta - FBmpToday.width() - 4, cancel.top()), QPoint(dreta, cancel.bottom()));
}

QRect tM72Calendari::GetCalendarRect() const
{
    // Starts below the title and day-name rows and right of the week column, if there is one.
    return QRect(QPoint(Border + TextIndent + (fShowNumWeek ? NumWeekWidth : 0), 2 * FontHeight + Border),
                 QPoint(IdealWidth - Border - TextIndent, IdealHeight - Border));
}

QRect tM72Calendari::GetRectFromIndex(int parIndex) const
{
    // Cells run from 1 to 42, row by row. Index 10 gives r = 2, column 10 - 14 + 6 = 2 counted
    // from zero, and a top of 3 * FontHeight + Border.
    const int r = parIndex >= 1 && parIndex <= 42 ? (parIndex - 1) / 7 + 1 : 1;
    const int left = GetCalendarRect().left() + 3 * FontWidth * (parIndex - 7 * r + 6);
    return QRect(left, (r + 1) * FontHeight + Border, 3 * FontWidth, FontHeight);
}

int tM72Calendari::GetIndexFromPoint(int parLeft, int parTop) const
{
    const QRect graella = GetCalendarRect();
    // Points on the edges count as outside, which also keeps the divisions below within six rows
    // and seven columns.
    if (parLeft <= graella.left() || parTop <= graella.top() || parLeft >= graella.right()
        || parTop >= graella.bottom())
        return -1;
    // With FontWidth 11, FontHeight 21 and a grid starting at (6, 45), the point (80, 70) gives
    // row 1 and column 2, so cell 7 + 2 + 1 = 10, the inverse of GetRectFromIndex.
    const int fila = (parTop - graella.top()) / FontHeight;
    const int columna = (parLeft - graella.left()) / (3 * FontWidth);
    return 7 * fila + columna + 1;
}

bool tM72Calendari::PointInRect(const QRect& parRect, int parX, int parY)
{
    // QRect::right() and bottom() are the last pixels inside, so the + 1 accepts one extra pixel
    // on those two sides.
    return !parRect.isNull() && parX >= parRect.left() && parX <= parRect.right() + 1 && parY >= parRect.top()
           && parY <= parRect.bottom() + 1;
}

// ---- Colours and bands

QColor tM72Calendari::ObteColorFonsDates() const
{
    return OnlyMonth() ? QColor(236, 236, 236) : QColor(Qt::white);
}

QColor tM72Calendari::colorDia(const QDate& parData) const
{
    // Weekends and holidays share one colour; dibuixaCela relies on this when it picks the print
    // style.
    return colorDeBGR(EsCapDeSetmana(parData) || EsFestiu(parData) ? FColors.ColorWeekEnd() : FColors.ColorDates());
}

// Gives a cell's bands without any drag highlight. Both halves start in the background colour; a
// blocked day turns silver and skips the callback, unless only the month is shown.
tM72Calendari::tBandes tM72Calendari::bandesPropies(int parCela, const QColor& parFons)
{
    tBandes b;
    b.ColorSup = b.ColorInf = parFons;
    const QDate data = DataDeCela(parCela);
    if (!OnlyMonth() && EsBloquejada(data)) {
        b.Sup = b.Inf = tW18ttCale_Segueix;
        b.ColorSup = b.ColorInf = cPlata;
    } else if (OnObteColorFons) {
        OnObteColorFons(this, data.day(), b.Sup, b.Inf, b.ColorSup, b.ColorInf);
    }
    return b;
}

// While a drag is on, the cells between the pressed day and the pointer borrow the pressed day's
// band, as a preview of the range. Cells outside the range, and all cells when no drag is active,
// keep their own bands.
tM72Calendari::tBandes tM72Calendari::bandesCela(int parCela, const QColor& parFons)
{
    if (!MouseIsDown || Print_or_Preview || IndexMouseMove <= 0)
        return bandesPropies(parCela, parFons);
    const int c = CurrentDateIndex, m = IndexMouseMove;
    const int esquerra = std::min(c, m), dreta = std::max(c, m);
    if (parCela >= esquerra && parCela <= dreta) {
        tBandes b = bandesPropies(c, parFons);
        // Shape 2 joins a cell to both neighbours. The ends are rounded only where the next cell
        // outside has another upper colour: dragging from 10 to 13 gives 10 a start, 11 and 12 a
        // continuation and 13 an end, but 10 stays a continuation if cell 9 has the same colour.
        int f = 2;
        if (esquerra != dreta) {
            if (parCela == esquerra)
                f = CelaTeDia(parCela - 1) && bandesPropies(parCela - 1, parFons).ColorSup == b.ColorSup ? 2 : 1;
            else if (parCela == dreta)
                f = CelaTeDia(parCela + 1) && bandesPropies(parCela + 1, parFons).ColorSup == b.ColorSup ? 2 : 3;
        } else {
            f = 4;
        }
        // A pressed day with no band at all leaves nothing to stretch, so the range then stays
        // plain.
        if (b.Sup != tW18ttCale_Cap || b.ColorSup != parFons) {
            // A coloured day without a kind takes the plain family, because ambForma needs a
            // family to build the shape from.
            b.Sup = ambForma(b.Sup == tW18ttCale_Cap ? tW18ttCale_Segueix : b.Sup, f);
            // The lower half follows only when both halves share a colour; otherwise it keeps the
            // pressed day's own lower kind.
            if (b.ColorSup == b.ColorInf)
                b.Inf = b.Sup;
        }
        return b;
    }
    return bandesPropies(parCela, parFons);
}

// Paints the lower and upper bands of one cell. Each band is a path built from its half of the
// cell and an ellipse spanning the whole cell, so the two halves of a start or end form one
// rounded edge.
void tM72Calendari::DibuixaTramat(QPainter& p, const QRect& parCela, const QColor& parInf, const QColor& parSup,
                                  TM61TipusTramat parTipusInf, TM61TipusTramat parTipusSup)
{
    const int left = parCela.left(), top = parCela.top(), right = parCela.left() + parCela.width(),
              bottom = parCela.top() + parCela.height();
    const int h = bottom - top;
    // Cells lower than 19 pixels lose one pixel of top margin and gain one at the bottom.
    const int k = h < 19 ? 1 : 0;
    const int y1 = top + 2 - k;
    // The split lies below the middle: in a 21-pixel cell y1 is top + 2 and ym is top + 2 + 10 + 4
    // = top + 16, leaving the larger part to the upper band.
    const int ym = y1 + h / 2 + 5 - 1;
    const QRect el(QPoint(left + 1, y1), QPoint(right - 1, bottom - 2));
    const auto banda = [&](bool parSup, TM61TipusTramat parTipus, const QColor& parColor) {
        const QRect rect = parSup ? QRect(QPoint(left, y1), QPoint(right, ym)) : QRect(QPoint(left, ym), QPoint(right, bottom - 1 - k));
        QBrush pinzell(parColor);
        if (familiaRatllat(parTipus)) {
            // Recolours a copy, so the shared hatch stays as it was; the gaps take the date
            // background.
            QImage t = FBitmapTrama;
            t.setColor(1, parColor.rgb());
            t.setColor(0, ObteColorFonsDates().rgb());
            pinzell = QBrush(t);
        }
        const int f = forma(parTipus);
        const int mig = left + (right - left) / 2;
        QPainterPath forat;
        // No shape and a continuation both fill the full width, so neighbouring cells meet without
        // a gap.
        if (f == 0 || f == 2) {
            forat.addRect(rect);
        } else if (f == 4) {
            QPainterPath e;
            e.addEllipse(el);
            QPainterPath r;
            r.addRect(rect);
            forat = e.intersected(r);
        } else {
            QPainterPath e;
            e.addEllipse(el);
            QPainterPath meitat, mitjaEllipse;
            // A start takes the straight right half and an end the left half; joining it with the
            // clipped ellipse rounds only the outer side.
            meitat.addRect(f == 1 ? QRect(QPoint(mig, rect.top()), rect.bottomRight()) : QRect(rect.topLeft(), QPoint(mig, rect.bottom())));
            QPainterPath r;
            r.addRect(rect);
            forat = meitat.united(e.intersected(r));
        }
        // This family is outlined with a two-pixel pen and left unfilled, so what lies beneath
        // stays visible.
        if (familiaVoltant(parTipus)) {
            p.setPen(QPen(parColor, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(forat);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(pinzell);
            p.drawPath(forat);
        }
    };
    // A band with no kind is still painted if its colour differs from the background. Both bands
    // include row ym, so the upper one, drawn second, owns that row.
    if (parTipusInf != tW18ttCale_Cap || parInf != ObteColorFonsDates())
        banda(false, parTipusInf, parInf);
    if (parTipusSup != tW18ttCale_Cap || parSup != ObteColorFonsDates())
        banda(true, parTipusSup, parSup);
    p.setBrush(Qt::NoBrush);
}

// ---- Drawing

bool tM72Calendari::pantallaPreparada()
{
    if (Print_or_Preview)
        return false;
    // The image is sized in device pixels, and setting its ratio lets the drawing code keep using
    // logical coordinates.
    const QSize mida = size() * devicePixelRatioF();
    if (fSuperficie.size() != mida) {
        fSuperficie = QImage(mida, QImage::Format_RGB32);
        fSuperficie.setDevicePixelRatio(devicePixelRatioF());
        fSuperficie.fill(cFaceBoto);
        return false;
    }
    return true;
}

void tM72Calendari::repintaTot()
{
    // The result can be ignored because level 0 redraws the whole image anyway.
    pantallaPreparada();
    CalRefresh(0);
}

// Repaints the stored image by level: 0 everything, 1 the current cell, 2 the dates, 3 title and
// dates, 4 day names and dates, 5 title, day names and dates. Levels outside 0 to 5, printing, and
// calls made before the sizes are known do nothing.
void tM72Calendari::CalRefresh(int parNivell)
{
    if (Print_or_Preview || parNivell < 0 || parNivell > 5 || FontHeight <= 0)
        return;
    // A new image is blank, so a partial level would leave the rest of it empty.
    if (!pantallaPreparada())
        parNivell = 0;
    QPainter p(&fSuperficie);
    // EraseDateFrame and DrawFocusFrame paint through this pointer. It is set only while this
    // painter is open, and outside that time both return at once.
    fPintor = &p;
    switch (parNivell) {
    case 0:
        p.fillRect(rect(), cFaceBoto);
        DibuixaMarc(p);
        DrawCalendarBorderTo(p, 0, 0);
        DrawMonthHeaderTo(p, 0, 0);
        DrawDaysHeaderTo(p, 0, 0);
        DrawDatesTo(p, 0, 0);
        if (MostraBotonsSuperiors)
            DibuixaBotonsSuperiors(p);
        // The lower buttons come after the dates at every level that draws dates, since the date
        // background covers their place.
        DibuixaBotonsInferiors(p);
        break;
    case 1:
        EraseDateFrame(CurrentDateIndex);
        break;
    case 2:
        DrawDatesTo(p, 0, 0);
        DibuixaBotonsInferiors(p);
        break;
    case 3:
        DrawMonthHeaderTo(p, 0, 0);
        DrawDatesTo(p, 0, 0);
        DibuixaBotonsInferiors(p);
        break;
    case 4:
        DrawDaysHeaderTo(p, 0, 0);
        DrawDatesTo(p, 0, 0);
        DibuixaBotonsInferiors(p);
        break;
    case 5:
        DrawMonthHeaderTo(p, 0, 0);
        DrawDaysHeaderTo(p, 0, 0);
        DrawDatesTo(p, 0, 0);
        DibuixaBotonsInferiors(p);
        break;
    }
    // Drawn last, because the frame repaints the current cell over whatever the level has drawn.
    DrawFocusFrame(CurrentDateIndex, false);
    fPintor = nullptr;
    update();
}

void tM72Calendari::DrawBackGroundCalendarTo(QPainter& fCanvas, int OrigenX, int OrigenY)
{
    // On screen CalRefresh has already filled the background; on paper only the title and day-name
    // rows need the grey.
    if (Print_or_Preview)
        fCanvas.fillRect(QRect(OrigenX, OrigenY, IdealWidth, 2 * FontHeight), cFaceBoto);
}

void tM72Calendari::DrawMonthHeaderTo(QPainter& fCanvas, int OrigenX, int OrigenY)
{
    QFont lletra = font();
    lletra.setBold(true);
    fCanvas.setFont(lletra);
    const QRect titol = RectTitol().translated(OrigenX, OrigenY);
    // Clears the old name first, since level 3 redraws the title without refilling the image.
    fCanvas.fillRect(titol, cFaceBoto);
    fCanvas.setPen(colorDeBGR(FColors.ColorTitle()));
    fCanvas.drawText(titol, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     GetMonthArray()[std::size_t(CurrentMonth - 1)]);
}

void tM72Calendari::DrawDaysHeaderTo(QPainter& fCanvas, int OrigenX, int OrigenY)
{
    const int amplada = width();
    const QRect capcalera(QPoint(OrigenX + Border, FontHeight + OrigenY + Border),
                          QPoint(OrigenX + std::min<int>(amplada, IdealWidth) - Border - 1,
                                 FontHeight + OrigenY + Border + FontHeight - 1));
    fCanvas.fillRect(capcalera, cFaceBoto);
    QFont lletra = font();
    lletra.setBold(true);
    fCanvas.setFont(lletra);
    const QColor titol = colorDeBGR(FColors.ColorTitle());
    fCanvas.setPen(titol);
    int x = capcalera.left();
    if (fShowNumWeek) {
        fCanvas.drawText(QRect(x, capcalera.top(), 3 * FontWidth, FontHeight), Qt::AlignCenter, QStringLiteral("N°"));
        x += 3 * FontWidth;
    }
    x += TextIndent;
    const TDayArray dies = GetDayArray();
    for (int i = 1; i <= 7; ++i) {
        // Turns a column into a day number from 1 to 7 beginning at StartOfWeek: with a start of
        // 7, column 1 gives 6 % 7 + 1 = 7 and column 2 gives 7 % 7 + 1 = 1.
        const int dia = (StartOfWeek() + i - 2) % 7 + 1;
        fCanvas.drawText(QRect(x + 3 * FontWidth * (i - 1), capcalera.top(), 3 * FontWidth, FontHeight),
                         Qt::AlignCenter, dies[std::size_t(dia - 1)]);
    }
    // A title-coloured line with a white one beside it gives an engraved look; the week separator
    // below does the same.
    const int y = capcalera.top() + FontHeight - 3;
    const int x1 = OrigenX + Border + 3, x2 = OrigenX + IdealWidth - Border - TextIndent;
    fCanvas.setPen(titol);
    fCanvas.drawLine(x1, y, x2, y);
    fCanvas.setPen(Qt::white);
    fCanvas.drawLine(x1, y + 1, x2, y + 1);
    if (fShowNumWeek) {
        const int xs = OrigenX + Border + 3 + NumWeekWidth;
        fCanvas.setPen(titol);
        fCanvas.drawLine(xs, capcalera.top() + 2, xs, OrigenY + IdealHeight - 4);
        fCanvas.setPen(Qt::white);
        fCanvas.drawLine(xs + 1, capcalera.top() + 2, xs + 1, OrigenY + IdealHeight - 4);
    }
    fCanvas.setFont(font());
}

// Paints one cell in layers: background, bands, blocked mark, number. With parPla the bands ignore
// a drag in progress. A cell without a day keeps just the background.
void tM72Calendari::dibuixaCela(QPainter& p, int parCela, int OrigenX, int OrigenY, bool parPla)
{
    const QRect cela = GetRectFromIndex(parCela).translated(OrigenX, OrigenY);
    const QColor fons = ObteColorFonsDates();
    p.fillRect(cela, fons);
    if (!CelaTeDia(parCela))
        return;
    const QDate data = DataDeCela(parCela);
    if (OnObteColorFons || (!OnlyMonth() && EsBloquejada(data) && OnObteColorFons)) {
        const tBandes b = parPla ? bandesPropies(parCela, fons) : bandesCela(parCela, fons);
        DibuixaTramat(p, cela, b.ColorInf, b.ColorSup, b.Inf, b.Sup);
    }
    QFont lletra = font();
    lletra.setBold(false);
    lletra.setUnderline(false);
    const QColor color = colorDia(data);
    if (Print_or_Preview) {
        // Compares colours and not dates, so holidays are bold and underlined too, and so is every
        // day if both colours are equal.
        const bool capSetmana = color == colorDeBGR(FColors.ColorWeekEnd());
        lletra.setBold(capSetmana);
        lletra.setUnderline(capSetmana);
    }
    // The callback gets the font after the print style is set, so it can override that style.
    if (OnObteFontDia)
        OnObteFontDia(this, data.day(), lletra);
    if (OnlyMonth() && EsBloquejada(data))
        p.fillRect(QRect(QPoint(cela.left(), cela.top() + 1), QPoint(cela.right(), cela.bottom() - 2)), cPlata);
    const bool actiu = DataValida(data) && isEnabled();
    // Invalid days and a disabled calendar lose bold, underline and italic even if the callback
    // asked for them.
    if (!actiu) {
        lletra.setBold(false);
        lletra.setUnderline(false);
        lletra.setItalic(false);
    }
    p.setFont(lletra);
    p.setPen(actiu ? color : cPlata);
    // Cells count from 1 and DateArray from 0.
    p.drawText(cela, Qt::AlignCenter | Qt::TextSingleLine, DateArray[parCela - 1].trimmed());
}

void tM72Calendari::DrawDatesTo(QPainter& fCanvas, int OrigenX, int OrigenY)
{
    fCanvas.fillRect(GetCalendarRect().translated(OrigenX, OrigenY), ObteColorFonsDates());
    fCanvas.setFont(font());
    for (int fila = 1; fila <= 6; ++fila) {
        bool setmanaFeta = false;
        for (int columna = 1; columna <= 7; ++columna) {
            const int cela = 7 * (fila - 1) + columna;
            // The week number belongs to the first cell of the row that holds a day, so a first
            // row with leading blanks still gets one. A row without days only has its strip
            // cleared.
            if (fShowNumWeek && !setmanaFeta) {
                const QRect setmana(OrigenX + Border, GetRectFromIndex(cela).top() + OrigenY, 3 * FontWidth, FontHeight);
                fCanvas.fillRect(setmana, ObteColorFonsDates());
                if (CelaTeDia(cela)) {
                    fCanvas.setPen(colorDeBGR(FColors.ColorTitle()));
                    fCanvas.setFont(font());
                    fCanvas.drawText(setmana, Qt::AlignCenter, QString::number(SetmanaISO(DataDeCela(cela))));
                    setmanaFeta = true;
                }
            }
            dibuixaCela(fCanvas, cela, OrigenX, OrigenY, false);
        }
    }
}

void tM72Calendari::EraseDateFrame(int parIndex)
{
    if (parIndex <= 0 || Print_or_Preview || !fPintor)
        return;
    // Redraws the cell flat, with its own bands, which removes a frame drawn earlier.
    dibuixaCela(*fPintor, parIndex, 0, 0, true);
}

// Marks the current day in the style set by TrackStyle. It needs fPintor, so it works only inside
// CalRefresh, and it draws nothing without focus unless MostraDiaQuanNoEnfocat is set.
void tM72Calendari::DrawFocusFrame(int parIndex, bool parIsUp)
{
    if (!fPintor || Print_or_Preview)
        return;
    if ((!MostraDiaQuanNoEnfocat && !hasFocus()) || OnlyMonth() || parIndex <= 0 || parIndex >= 42 || !isEnabled()
        || !CelaTeDia(parIndex))
        return;
    QPainter& p = *fPintor;
    // A level 1 refresh repaints only the current cell, so the frame left on the previous one has
    // to be erased here.
    if (PreviousDateIndex > 0 && PreviousDateIndex != parIndex)
        EraseDateFrame(PreviousDateIndex);
    const QRect cela = GetRectFromIndex(parIndex);
    const QDate data = DataDeCela(parIndex);
    QFont lletra = font();
    lletra.setBold(true);
    if (OnObteFontDia)
        OnObteFontDia(this, data.day(), lletra);
    const bool valida = DataValida(data);
    // The styles below wipe the cell first, so the number has to be drawn again; an invalid day
    // stays without one.
    const auto numero = [&] {
        if (!valida)
            return;
        QFont f = lletra;
        // Bold is dropped below 8 points. A font set in pixels reports a negative point size, and
        // the first test leaves it unchanged.
        if (f.pointSizeF() > 0 && f.pointSizeF() < 8)
            f.setBold(false);
        p.setFont(f);
        p.setPen(colorDia(data));
        p.drawText(cela, Qt::AlignCenter | Qt::TextSingleLine, DateArray[parIndex - 1].trimmed());
    };
    switch (TrackStyle) {
    case tsOwnerDraw:
        if (OnDrawTrack)
            OnDrawTrack(this, p, cela, parIsUp);
        // Owner drawing returns at once, so it gets no dotted focus line either.
        return;
    case tsButton: {
        const QColor llapis = parIsUp ? Qt::white : (FDate.isValid() ? cOmbra : cFaceBoto);
        p.fillRect(cela, ObteColorFonsDates());
        if (OnObteColorFons) {
            const tBandes b = bandesCela(parIndex, ObteColorFonsDates());
            DibuixaTramat(p, cela, b.ColorInf, b.ColorSup, b.Inf, b.Sup);
        }
        numero();
        p.setPen(llapis);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel larger than its size, so it is shrunk to
        // stay inside the cell.
        p.drawRect(cela.adjusted(0, 0, -1, -1));
        break;
    }
    case tsEllipse: {
        const QColor color = parIsUp ? ObteColorFonsDates() : palette().color(QPalette::Highlight);
        p.fillRect(cela, ObteColorFonsDates());
        DibuixaTramat(p, cela, color, color, tW18ttCale_Cap, tW18ttCale_Cap);
        numero();
        break;
    }
    }
    // & binds tighter than &&, so this checks the TabFocus bit of the policy along with the focus
    // itself.
    if (hasFocus() && focusPolicy() & Qt::TabFocus && !parIsUp) {
        QPen punts(Qt::black, 1, Qt::DotLine);
        p.setPen(punts);
        p.drawRect(cela.adjusted(2, 2, -3, -3));
    }
}

void tM72Calendari::DibuixaBotonsSuperiors(QPainter& p)
{
    const QColor fletxa = colorDeBGR(FColors.ColorArrow());
    // Light on the top and left and shadow on the bottom and right make the box look raised.
    const auto caixa = [&](const QRect& r) {
        p.fillRect(r, cFaceBoto);
        p.setPen(cLlum);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(cOmbra);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    const auto triangle = [&](QPoint a, QPoint b, QPoint c) {
        p.setPen(fletxa);
        p.setBrush(fletxa);
        p.drawPolygon(QPolygon({a, b, c}));
    };
    const int q = ButtonWidth / 4, r = ButtonHeight / 4, mw = ButtonWidth / 2, mh = ButtonHeight / 2;
    for (const QRect& b : {RectMesAnterior(), RectMesSeguent()})
        caixa(b);
    QRect b = RectMesAnterior();
    // The month arrows point up for the previous month and down for the next; the year buttons
    // carry double arrows pointing left and right.
    triangle({b.left() + q, b.bottom() - r}, {b.right() - q, b.bottom() - r}, {b.left() + mw - 1, b.top() + r});
    b = RectMesSeguent();
    triangle({b.left() + q, b.top() + r}, {b.right() - q, b.top() + r}, {b.left() + mw - 1, b.bottom() - r});
    if (MostraBotonsCanviAny) {
        b = RectAnyAnterior();
        caixa(b);
        triangle({b.right() - q, b.top() + r}, {b.right() - q, b.bottom() - r}, {b.left() + mw, b.top() + mh});
        triangle({b.left() + mw - 1, b.top() + r}, {b.left() + mw - 1, b.bottom() - r}, {b.left() + q - 1, b.top() + mh});
        b = RectAnySeguent();
        caixa(b);
        triangle({b.left() + q, b.top() + r}, {b.left() + q, b.bottom() - r}, {b.left() + mw, b.top() + mh});
        triangle({b.left() + mw, b.top() + r}, {b.left() + mw, b.bottom() - r}, {b.right() - q + 1, b.top() + mh});
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
}

void tM72Calendari::DibuixaBotonsInferiors(QPainter& p)
{
    const auto caixa = [&](const QRect& r) {
        p.fillRect(r, cFaceBoto);
        p.setPen(cLlum);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(cOmbra);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    if (fShowCancel) {
        const QRect r = RectCancel();
        caixa(r);
        p.setPen(QPen(QColor(128, 0, 0), 2));
        p.drawLine(r.left() + 5, r.bottom() - 4, r.right() - 5, r.top() + 4);
        p.drawLine(r.left() + 5, r.top() + 4, r.right() - 5, r.bottom() - 4);
    }
    if (fShowToday) {
        const QRect r = RectAvui();
        caixa(r);
        p.drawImage(QPoint(r.left() + 2, r.top() + 2), FBmpToday);
    }
}

void tM72Calendari::DrawCalendarBorderTo(QPainter& fCanvas, int OrigenX, int OrigenY)
{
    const QRect r(OrigenX, OrigenY, IdealWidth, IdealHeight);
    // With a single border on screen, the right and bottom edges move in two pixels.
    const int m = !Print_or_Preview && BorderSingle ? 2 : 0;
    const int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
    const QColor clar = Print_or_Preview ? Qt::black : cLlum;
    const QColor fosc = Print_or_Preview ? Qt::black : cOmbra;
    fCanvas.setBrush(Qt::NoBrush);
    fCanvas.setPen(clar);
    // Two nested outlines, the inner one starting one pixel in; light and shadow on screen, both
    // plain black on paper.
    fCanvas.drawLine(left + 1, bottom - m - 2, left + 1, top + 1);
    fCanvas.drawLine(left + 1, top + 1, right - m - 2, top + 1);
    fCanvas.setPen(fosc);
    fCanvas.drawLine(right - m - 2, top + 1, right - m - 2, bottom - m - 2);
    fCanvas.drawLine(right - m - 2, bottom - m - 2, left + 1, bottom - m - 2);
    fCanvas.setPen(clar);
    fCanvas.drawLine(left, bottom - m - 1, left, top);
    fCanvas.drawLine(left, top, right - m - 1, top);
    fCanvas.setPen(fosc);
    fCanvas.drawLine(right - m - 1, top, right - m - 1, bottom - m - 1);
    fCanvas.drawLine(right - m - 1, bottom - m - 1, left, bottom - m - 1);
}

void tM72Calendari::DibuixaMarc(QPainter& p)
{
    // A black frame colour means that no frame is drawn.
    if (!BorderSingle || FColorMarc == Qt::black)
        return;
    const int w = width(), h = height();
    p.setBrush(Qt::NoBrush);
    p.setPen(FColorMarcClar);
    // Two light rectangles go first, and the dark one then covers part of them, leaving light
    // lines beside it. It uses the full widget size, five pixels wider than the calendar.
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawRect(1, 1, w - 3, h - 3);
    p.setPen(FColorMarc);
    p.drawRect(0, 0, w - 2, h - 2);
}

// ---- Print path

void tM72Calendari::PrintTo(QPainter& fCanvas, int OrigenX, int OrigenY)
{
    // A name wider than its column stays inside the calendar's place on the page.
    fCanvas.save();
    fCanvas.setClipRect(QRect(OrigenX, OrigenY, IdealWidth + 1, IdealHeight + 1), Qt::IntersectClip);
    DrawBackGroundCalendarTo(fCanvas, OrigenX, OrigenY);
    DrawMonthHeaderTo(fCanvas, OrigenX, OrigenY);
    DrawDaysHeaderTo(fCanvas, OrigenX, OrigenY);
    DrawDatesTo(fCanvas, OrigenX, OrigenY);
    DrawCalendarBorderTo(fCanvas, OrigenX, OrigenY);
    fCanvas.restore();
}

// Fits a grid of Files by Columnes calendars into the given area: first the font shrinks until
// both directions fit or it reaches 1 point, then the cells grow pixel by pixel to fill what is
// left. Files and Columnes must be at least 1, since the growth loops end only when the totals
// grow.
void tM72Calendari::DimensionarSegonsEspaiDisponible(QPainter& fCanvas, int Files, int Columnes, int Amplada,
                                                      int Alcada, int EspaiInterFiles)
{
    // Set before setFont, whose change event would otherwise resize and repaint for the screen. It
    // is still true on return, and while it is set CalRefresh does nothing.
    Print_or_Preview = true;
    QFont lletra = font();
    lletra.setFamily(fCanvas.font().family());
    lletra.setPointSize(std::max(1, fCanvas.font().pointSize()));
    setFont(lletra);
    QPaintDevice* dispositiu = fCanvas.device();
    SetIdealSizeIntern(dispositiu);
    // Gaps count only between rows: 4 rows of 174 with a gap of 10 take 4 * 184 - 10 = 726.
    const auto alcadaTotal = [&] { return Files * (height() + EspaiInterFiles) - EspaiInterFiles; };
    while (Columnes * width() > Amplada && font().pointSize() > 1) {
        lletra.setPointSize(font().pointSize() - 1);
        setFont(lletra);
        SetIdealSizeIntern(dispositiu);
    }
    while (alcadaTotal() > Alcada && font().pointSize() > 1) {
        lletra.setPointSize(font().pointSize() - 1);
        setFont(lletra);
        SetIdealSizeIntern(dispositiu);
    }
    // The loops measure through width() and height(), so each new cell size must also resize the
    // widget.
    const auto ampladaIdeal = [&] {
        IdealWidth = std::uint16_t(21 * FontWidth + 2 * Border + 2 * TextIndent);
        resize(IdealWidth + 5, height());
    };
    const auto alcadaIdeal = [&] {
        IdealHeight = std::uint16_t(8 * FontHeight + 2 * Border);
        resize(width(), IdealHeight);
    };
    // Stops at the first width that reaches or passes the space, and the step after it takes back
    // an overshoot. For 3 columns in 800 with Border and TextIndent at 1, FontWidth 12 gives 783
    // and 13 gives 846, so it settles on 12.
    while (Columnes * width() < Amplada) {
        ++FontWidth;
        ampladaIdeal();
    }
    if (Columnes * width() > Amplada) {
        --FontWidth;
        ampladaIdeal();
    }
    while (alcadaTotal() < Alcada) {
        ++FontHeight;
        alcadaIdeal();
    }
    if (alcadaTotal() > Alcada) {
        --FontHeight;
        alcadaIdeal();
    }
}

// ---- Events

void tM72Calendari::paintEvent(QPaintEvent*)
{
    // Corrects the size before the image is checked, so a widget resized from outside returns to
    // its ideal size.
    SetIdealSize();
    // The check itself may have just replaced the image with a blank one, so a full redraw must
    // come before the copy.
    if (!pantallaPreparada() || fSuperficie.isNull())
        repintaTot();
    QPainter p(this);
    p.drawImage(0, 0, fSuperficie);
}

void tM72Calendari::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!Print_or_Preview)
        repintaTot();
}

void tM72Calendari::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (Print_or_Preview)
        return;
    // A calendar shown without a date starts on today.
    if (!FDate.isValid())
        SetDate(QDate::currentDate());
    SetIdealSize();
    repintaTot();
}

void tM72Calendari::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Cell sizes depend on the font, so they are recomputed before the repaint; enabling or
        // disabling only changes colours.
        SetIdealSize();
        repintaTot();
    } else if (event->type() == QEvent::EnabledChange) {
        repintaTot();
    }
}

void tM72Calendari::keyPressEvent(QKeyEvent* event)
{
    int tecla = event->key();
    if (OnKeyDown)
        OnKeyDown(tecla, event->modifiers());
    // The key is looked up after OnKeyDown has run, and Alt is handed on to AplicaTecla with it.
    const bool alt = event->modifiers() & Qt::AltModifier;
    tM72TeclaCalendari t = tM72TeclaCalendari::Altra;
    switch (tecla) {
    case Qt::Key_Left: t = tM72TeclaCalendari::Esquerra; break;
    case Qt::Key_Right: t = tM72TeclaCalendari::Dreta; break;
    case Qt::Key_Up: t = tM72TeclaCalendari::Amunt; break;
    case Qt::Key_Down: t = tM72TeclaCalendari::Avall; break;
    case Qt::Key_PageUp: t = tM72TeclaCalendari::RePag; break;
    case Qt::Key_PageDown: t = tM72TeclaCalendari::AvPag; break;
    case Qt::Key_Home: t = tM72TeclaCalendari::Inici; break;
    case Qt::Key_End: t = tM72TeclaCalendari::Fi; break;
    case Qt::Key_Space: t = tM72TeclaCalendari::Espai; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: t = tM72TeclaCalendari::Intro; break;
    case Qt::Key_Escape: t = tM72TeclaCalendari::Esc; break;
    // A key of 0 ends here, and neither the calendar nor the base class acts on it.
    case 0: return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    AplicaTecla(t, alt);
}

// One step of a held button, expressed as the matching key: Home and End for the year, Page Up and
// Page Down for the month. With no button held it stops the timer.
void tM72Calendari::passaBoto()
{
    tM72TeclaCalendari t = tM72TeclaCalendari::Altra;
    switch (FRepeatBtn) {
    case cbtPrevYear: t = tM72TeclaCalendari::Inici; break;
    case cbtNextYear: t = tM72TeclaCalendari::Fi; break;
    case cbtPrevMonth: t = tM72TeclaCalendari::RePag; break;
    case cbtNextMonth: t = tM72TeclaCalendari::AvPag; break;
    case cbtNone: FTimer->stop(); return;
    }
    ++PassosRepeticio;
    AplicaTecla(t, false);
}

// Tests the areas in a fixed order: top buttons, cancel, today, title, then day cells. The lower
// buttons overlap the grid, so testing days first would select the day beneath them.
void tM72Calendari::mousePressEvent(QMouseEvent* event)
{
    const int x = int(event->position().x()), y = int(event->position().y());
    if (DeixaCanviarDeMes && MostraBotonsSuperiors) {
        FRepeatBtn = cbtNone;
        if (MostraBotonsCanviAny && PointInRect(RectAnyAnterior(), x, y))
            FRepeatBtn = cbtPrevYear;
        else if (MostraBotonsCanviAny && PointInRect(RectAnySeguent(), x, y))
            FRepeatBtn = cbtNextYear;
        else if (PointInRect(RectMesAnterior(), x, y))
            FRepeatBtn = cbtPrevMonth;
        else if (PointInRect(RectMesSeguent(), x, y))
            FRepeatBtn = cbtNextMonth;
        if (FRepeatBtn != cbtNone) {
            PassosRepeticio = 0;
            FTimer->start(FKeyRepeat);
            // The first step happens at once, and the timer repeats it until the release.
            passaBoto();
            return;
        }
    }
    if (fShowCancel && PointInRect(RectCancel(), x, y)) {
        AplicaTecla(tM72TeclaCalendari::Esc, false);
        return;
    }
    if (fShowToday && PointInRect(RectAvui(), x, y)) {
        AplicaTecla(tM72TeclaCalendari::Espai, false);
        return;
    }
    if (DeixaCanviarDeMes && MostraBotonsSuperiors && PointInRect(RectTitol(), x, y)) {
        const TMonthArray mesos = GetMonthArray();
        const QList<QAction*> accions = FMonthPopup->actions();
        // The entries were named in the constructor, so their texts are renewed here in case the
        // language has changed.
        for (int m = 0; m < 12 && m < accions.size(); ++m)
            accions[m]->setText(mesos[std::size_t(m)]);
        FMonthPopup->popup(mapToGlobal(QPoint(x, y)));
        return;
    }
    if (OnlyMonth())
        return;
    const int cela = GetIndexFromPoint(x, y);
    // Blank cells and invalid days neither move the date nor start a drag.
    if (cela < 1 || !CelaTeDia(cela) || !DataValida(DataDeCela(cela)))
        return;
    MouseIsDown = true;
    // Moves by the distance in cells: pressing cell 10 while 15 is current moves -5 days.
    MouDataDies(cela - CurrentDateIndex);
    // A right press is not reported when the widget has its own context menu policy.
    if (OnDateMouseDown && !(event->button() == Qt::RightButton && contextMenuPolicy() != Qt::DefaultContextMenu))
        OnDateMouseDown(this, cela);
    // Read after the move, so the drag range starts as one single cell.
    IndexMouseMove = CurrentDateIndex;
    CalRefresh(1);
}

void tM72Calendari::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->position().x()), y = int(event->position().y());
    const int cela = GetIndexFromPoint(x, y);
    if (cela < 1) {
        // Outside the grid the range is dropped; with 0 bandesCela falls back to each cell's own
        // bands at the next redraw.
        IndexMouseMove = 0;
        return;
    }
    if (!MouseIsDown)
        return;
    const int primer = GetMonthBegin();
    const int darrer = primer + DiesMes(CurrentYear, CurrentMonth) - 1;
    // Keeps the range inside the current month: if it starts at cell 4 and has 30 days, the limits
    // are 4 and 33, and cell 2 becomes 4.
    int nou = std::clamp(cela, primer, darrer);
    if (OnlyValidDates()) {
        // Over an invalid day the search walks back towards the last highlighted cell and stops
        // there at the latest.
        const int pas = nou > IndexMouseMove ? -1 : 1;
        while (nou >= primer && nou <= darrer && !DataValida(DataDeCela(nou)) && nou != IndexMouseMove)
            nou += pas;
        if (nou < primer || nou > darrer)
            return;
    }
    // Redraws only when the pointer reaches another cell, not on each mouse event.
    if (nou != IndexMouseMove) {
        IndexMouseMove = nou;
        CalRefresh(2);
    }
}

// Ends a press: a drop on another cell reports the range and moves the date there, then a click on
// a valid day or on the today button is reported.
void tM72Calendari::mouseReleaseEvent(QMouseEvent* event)
{
    const int x = int(event->position().x()), y = int(event->position().y());
    // Kept before the flag is cleared, since the rest of the method must know whether a day was
    // pressed.
    const bool premut = MouseIsDown;
    if (premut) {
        MouseIsDown = false;
        // Cleared before any redraw below, so the drag preview is gone from the new image.
        IndexMouseMove = 0;
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
    }
    const int p = GetIndexFromPoint(x, y);
    const int c = CurrentDateIndex;
    if (p >= 1 && premut && p != c && OnDateMouseUp) {
        const int primer = GetMonthBegin();
        const int darrer = primer + DiesMes(CurrentYear, CurrentMonth) - 1;
        int s = std::clamp(p, primer, darrer);
        if (OnlyValidDates()) {
            const int pas = s > c ? -1 : 1;
            // Walks from the drop cell towards the pressed day until a valid one is found; running
            // out of the month gives 0, which cancels the drop.
            while (s >= primer && s <= darrer && !DataValida(DataDeCela(s)))
                s += pas;
            if (s < primer || s > darrer)
                s = 0;
        }
        if (s > 0) {
            // Called before the date moves, so the callback still finds c as the current cell.
            OnDateMouseUp(this, c, s);
            MouDataDies(s - c);
            PreviousDateHighlight = s;
            CalRefresh(2);
        }
    }
    // This applies after a drag as well. The today button reports -1 instead of a cell; its date
    // change was already made on the press.
    if (p >= 1 && premut && CelaTeDia(p) && DataValida(DataDeCela(p)) && OnDateClick)
        OnDateClick(this, p);
    else if (fShowToday && PointInRect(RectAvui(), x, y) && DataValida(QDate::currentDate()) && OnDateClick)
        OnDateClick(this, -1);
    // Releasing anywhere stops the repeat, even when the pointer has left the button.
    FTimer->stop();
    FRepeatBtn = cbtNone;
    QWidget::mouseReleaseEvent(event);
}

void tM72Calendari::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Level 1 is enough, because focus only changes how the current cell is marked. The image is
    // refreshed before the callback runs.
    CalRefresh(1);
    if (OnEnter)
        OnEnter();
}

void tM72Calendari::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // hasFocus() is already false here, so the cell loses its frame unless MostraDiaQuanNoEnfocat
    // keeps it.
    CalRefresh(1);
    if (OnKillFocus)
        OnKillFocus();
}
