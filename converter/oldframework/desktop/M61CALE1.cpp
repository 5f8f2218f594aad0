/*
 * Draws a month calendar as a Qt widget and turns keys, arrow buttons, menu picks and mouse
 * presses into date changes. These changes end in CanviaData, which stores fData, runs the month
 * hooks through RefaMes when the month differs and then notifies; PosaDate stores a date without
 * OnDateChange. CalculaMides derives the shared measures fU, fR, fA, fM, fW and fH, which the Rect
 * methods, hit tests and painting read, so it has to run before them. Painting goes from
 * paintEvent to PintaDies, which takes its bands from TramatsDies and hands them to PintaTramat.
 * Cells are numbered 1 to 42, row by row, and 0 means no cell.
 */
#include "M61CALE1.h"

#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "TransparentBitmap.h"

#include <QBitmap>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using m61cale::TFarcitTramat;
using m61cale::TFormaTramat;
using m61cale::TM61TipusTramat;
using m61cale::TTeclaCalendari;

namespace {

// AplicaIdioma reads 19 consecutive texts: twelve months from 42513 to 42524, Sunday at 42525,
// then Monday to Saturday from 42526 to 42531. The last constant shifts the whole block, so the
// first month moves to 42551.
constexpr int kTextGener = 42513;
constexpr int kTextDiumenge = 42525;
constexpr int kTextDilluns = 42526;
constexpr int kDesplacamentCatala = 38;

// In the default rounding mode, halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
int ArrodoneixParell(double parValor)
{
    return int(std::nearbyint(parValor));
}

// The "today" glyph: a small page with the day's mark.
QPixmap GlifAvui()
{
    QPixmap glif(22, 12);
    // Magenta is the key colour: the page starts at (1, 1), so pixel (0, 0) keeps it, and
    // paintEvent reads that pixel to know what to leave out. Nothing may be drawn over that
    // corner.
    glif.fill(Qt::magenta);
    QPainter p(&glif);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 19, 9);
    p.fillRect(3, 3, 6, 5, QColor(200, 0, 0));
    p.drawLine(11, 4, 18, 4);
    p.drawLine(11, 6, 18, 6);
    return glif;
}

// The hatch: one set pixel per row on a diagonal ("CALENDARI_TRAMA7X1").
QBitmap TramaRatllat()
{
    // Row 0 sets column 7 and row 7 sets column 0, so the tiles join into unbroken slanted lines.
    // Used as a brush texture, the set bits take the brush colour and the others leave what lies
    // below visible.
    QImage trama(8, 8, QImage::Format_MonoLSB);
    trama.setColor(0, qRgb(255, 255, 255));
    trama.setColor(1, qRgb(0, 0, 0));
    trama.fill(0);
    for (int y = 0; y < 8; ++y)
        trama.setPixel(7 - y, y, 1);
    return QBitmap::fromImage(trama);
}

// The geometry of a day cell's bands.
struct GeometriaTramat {
    explicit GeometriaTramat(const QRect& parCella)
        : Cella(parCella)
    {
        // Cells under 19 pixels high move both bands up one row. The shift has to apply to SupDalt
        // and InfDalt alike, or the bands would no longer touch.
        const int d = parCella.height() < 19 ? 1 : 0;
        SupDalt = parCella.top() + 2 - d;
        SupAlt = parCella.height() / 2 + 4;
        InfDalt = parCella.top() + parCella.height() / 2 + 6 - d;
        InfBaix = parCella.bottom() - 1;
        Mig = parCella.center().x();
        Ellipse = QRectF(parCella.left() + 1, SupDalt, parCella.width() - 2, (parCella.bottom() - 2) - SupDalt + 1);
        const qreal ry = Ellipse.height() / 2;
        // The angle at which the line y = InfDalt cuts the ellipse. At height 20 the ellipse
        // covers rows 2 to 17, its centre is at 10 and ry is 8, so the sine is (10 - 16) / 8 =
        // -0.75 and the angle about -48.6 degrees. The clamp keeps asin defined when InfDalt falls
        // outside the ellipse, and the ry test avoids dividing by zero.
        const qreal sinus = ry > 0 ? std::clamp((Ellipse.center().y() - InfDalt) / ry, -1.0, 1.0) : 0;
        AngleCorda = std::asin(sinus) * 180 / M_PI;
    }
    // Angles are in degrees, counterclockwise from three o'clock, as Qt counts them. With parFalca
    // the path is a closed wedge from the centre, for filling; without it, just the curve, for
    // tracing.
    QPainterPath Arc(qreal parInici, qreal parRecorregut, bool parFalca) const
    {
        QPainterPath cami;
        if (parFalca) {
            cami.moveTo(Ellipse.center());
            cami.arcTo(Ellipse, parInici, parRecorregut);
            cami.closeSubpath();
        } else {
            // arcTo joins the current point to the arc's start with a line, so the open curve must
            // first move there or it would gain a stroke from the origin.
            cami.arcMoveTo(Ellipse, parInici);
            cami.arcTo(Ellipse, parInici, parRecorregut);
        }
        return cami;
    }
    // The upper and lower arcs share their end points and together close the ellipse. With
    // AngleCorda at -48.6 the upper one sweeps 277.2 degrees and the lower one 82.8. Each quarter
    // method covers the part of its arc on one side of the vertical axis.
    QPainterPath ArcSuperior(bool f) const { return Arc(AngleCorda, 180 - 2 * AngleCorda, f); }
    QPainterPath QuartSupEsquerre(bool f) const { return Arc(90, 90 - AngleCorda, f); }
    QPainterPath QuartSupDret(bool f) const { return Arc(AngleCorda, 90 - AngleCorda, f); }
    QPainterPath ArcInferior(bool f) const { return Arc(180 - AngleCorda, 180 + 2 * AngleCorda, f); }
    QPainterPath QuartInfEsquerre(bool f) const { return Arc(180 - AngleCorda, 90 + AngleCorda, f); }
    QPainterPath QuartInfDret(bool f) const { return Arc(270, 90 + AngleCorda, f); }
    // Bars over a band's rows: the whole cell, or its left or right half (one pixel past the middle).
    QRect Barra(int parDalt, int parBaix, int parMeitat) const
    {
        // parMeitat is negative for the left half, positive for the right half and 0 for the full
        // width; Extensio reads it the same way. The extra pixel makes a half bar overlap the
        // wedge beside it.
        const int esquerra = parMeitat > 0 ? Mig - 1 : Cella.left();
        const int dreta = parMeitat < 0 ? Mig + 1 : Cella.right();
        return QRect(QPoint(esquerra, parDalt), QPoint(dreta, parBaix));
    }
    // Edge lines' horizontal extent: whole, left half (5 past the middle), right half (6 before it).
    QPair<int, int> Extensio(int parMeitat) const
    {
        if (parMeitat < 0)
            return {Cella.left(), Mig + 5};
        if (parMeitat > 0)
            return {Mig - 6, Cella.right()};
        return {Cella.left(), Cella.right()};
    }
    // The six rows just above the lower strip, inset 5 pixels on each side. At height 20 they are
    // rows 10 to 15, from the ellipse centre down to the strip, where the upper wedges leave a
    // notch between their straight sides.
    QRect Unio() const { return QRect(QPoint(Cella.left() + 5, InfDalt - 6), QPoint(Cella.right() - 5, InfDalt - 1)); }

    QRect Cella;
    int SupDalt, SupAlt, InfDalt, InfBaix, Mig;
    QRectF Ellipse;
    qreal AngleCorda;
};

}  // namespace

TM61BmCalendar::TM61BmCalendar(QWidget* parPare) : QFrame(parPare)
{
    // The system's short day names and long month names until the window gives its own.
    const QLocale sistema = QLocale::system();
    // Qt numbers days from Monday = 1, so DayNames[0] is Monday and DayNames[6] is Sunday.
    // AplicaIdioma and the column headings depend on this order.
    for (int dia = 1; dia <= 7; ++dia)
        DayNames << sistema.standaloneDayName(dia, QLocale::ShortFormat);
    for (int mes = 1; mes <= 12; ++mes)
        MonthNames << sistema.standaloneMonthName(mes, QLocale::LongFormat);
    setFocusPolicy(Qt::StrongFocus);
    fRepeticio.setInterval(KeyRepeat);
    // Runs while an arrow is held down; the index test makes a tick that finds no arrow pressed do
    // nothing.
    connect(&fRepeticio, &QTimer::timeout, this, [this] {
        if (fFletxaPremuda >= 0)
            PasFletxa(fFletxaPremuda);
    });
    fMenuMesos = new QMenu(this);
    for (int mes = 1; mes <= 12; ++mes)
        fMenuMesos->addAction(MonthNames.at(mes - 1))->setData(mes);
    connect(fMenuMesos, &QMenu::triggered, this, [this](QAction* parAccio) {
        // The menu gives an absolute month while MateixDiaMes takes an offset: from March, October
        // gives 10 - 3 = 7 and January gives -2.
        CanviaData(m61cale::MateixDiaMes(fData, parAccio->data().toInt() - fData.month()), true);
    });
    fData = QDate::currentDate();
    CalculaMides();
}

// Sets the date without calling OnDateChange, though the month hooks still run when year or month
// differs. Unlike CanviaData it accepts an invalid date, which leaves the title and the day grid
// blank, and it does not move the date to the start of the month under OnlyMonth.
void TM61BmCalendar::PosaDate(const QDate& parData)
{
    if (parData == fData)
        return;
    const QDate anterior = fData;
    fData = parData;
    if (fData.isValid() && (!anterior.isValid() || anterior.year() != fData.year() || anterior.month() != fData.month()))
        RefaMes(anterior);
    update();
}

// Replaces the names one by one: an empty text keeps the name already there, so a partly filled
// language still gives a full list. Without M61GLOB or its Idioma nothing changes. The month menu
// is not touched here; mousePressEvent relabels it before opening it.
void TM61BmCalendar::AplicaIdioma()
{
    if (!M61GLOB || !M61GLOB->Idioma)
        return;
    const int desplacament = M61GLOB->CodiIdioma == 2 ? kDesplacamentCatala : 0;
    const auto text = [desplacament](int parNumero) { return M61GLOB->Idioma->LlegeixSenseHint(parNumero + desplacament); };
    for (int mes = 0; mes < 12; ++mes)
        if (const QString nom = text(kTextGener + mes); !nom.isEmpty())
            MonthNames[mes] = nom;
    for (int dia = 0; dia < 6; ++dia)
        if (const QString nom = text(kTextDilluns + dia); !nom.isEmpty())
            DayNames[dia] = nom;
    // Sunday comes before Monday in the text numbers but last in DayNames, hence its own step.
    if (const QString diumenge = text(kTextDiumenge); !diumenge.isEmpty())
        DayNames[6] = diumenge;
    update();
}

// Derives all measures from the font and the options. With fU 10 and fR 20, fA is max(16, 15) =
// 16, fM is 16 / 8 + 1 = 3, fW is 210 + 12 = 222, or 252 with week numbers, and fH is 160 + 6 =
// 166.
void TM61BmCalendar::CalculaMides()
{
    // OnlyMonth overwrites the two options themselves, so clearing it later does not bring them
    // back. This must come before fW, which depends on ShowNumWeek.
    if (OnlyMonth) {
        ShowNumWeek = false;
        ShowToday = false;
    }
    const QFontMetricsF metriques(font());
    fU = ArrodoneixParell(metriques.averageCharWidth() * 1.6);
    fR = ArrodoneixParell(metriques.height() * 4 / 3) - Correccio;
    fA = std::max(16, fU * 3 / 2);
    fM = fA / 8 + 1;
    // Seven day columns of 3 * fU each, two margins per side and, if shown, a week column as wide
    // as a day. The eight rows of fH are the title, the day names and six weeks.
    fW = 21 * fU + 4 * fM + (ShowNumWeek ? 3 * fU : 0);
    fH = 8 * fR + 2 * fM;
    setFixedSize(fW + 5, fH);
}

// Arrows 0 and 1 sit at the left edge and 2 and 3 at the right, with 0 and 3 outermost. The same
// index picks the step in PasFletxa and the shape in PintaFletxa, so the three have to agree.
QRect TM61BmCalendar::RectFletxa(int parFletxa) const
{
    switch (parFletxa) {
    case 0: return QRect(2 * fM, fM, fA, fA);
    case 1: return QRect(2 * fM + fA, fM, fA, fA);
    case 2: return QRect(fW - 2 * fM - 2 * fA, fM, fA, fA);
    default: return QRect(fW - 2 * fM - fA, fM, fA, fA);
    }
}

QRect TM61BmCalendar::RectTitol() const
{
    const int esquerra = MostraFletxes ? 2 * fM + 2 * fA + 1 : 2 * fM + 1;
    const int dreta = MostraFletxes ? fW - 2 * fM - 2 * fA - 1 : fW - 2 * fM - 1;
    return QRect(QPoint(esquerra, fM), QPoint(dreta, fM + fR - 1));
}

// The width is the 22 pixel glyph plus 2 on each side. The box lies inside the last week row: with
// fU 10, fR 20 and no week column it spans x 174 to 199 and y 149 to 161, over cells 41 and 42.
// That is why mousePressEvent tests it before the grid.
QRect TM61BmCalendar::RectAvui() const
{
    const int amplada = 22 + 4;
    const int dreta = fW - 2 * fM - fA;
    return QRect(dreta - amplada, fH - fA - fM + 2, amplada, fA - 3);
}

// Turns a cell number from 1 to 42 into its rectangle; the 2 skips the title and the day names.
// Cell 10 gives column 9 % 7 = 2 and week row 9 / 7 = 1, counted from 0, so with fU 10, fM 3, fR
// 20 and no week column its corner is (66, 63).
QRect TM61BmCalendar::RectCasella(int parCasella) const
{
    const int esquerra = 2 * fM + (ShowNumWeek ? 3 * fU : 0);
    return QRect(esquerra + ((parCasella - 1) % 7) * 3 * fU, fM + fR * ((parCasella - 1) / 7 + 2), 3 * fU, fR);
}

// The inverse of RectCasella, so both must use the same origin and steps. The point (70, 65) gives
// 22 / 20 * 7 + 64 / 30 + 1 = 10. Points outside the grid, or on its first pixel row or column,
// give 0.
int TM61BmCalendar::CasellaEn(const QPoint& parPunt) const
{
    const int esquerra = 2 * fM + (ShowNumWeek ? 3 * fU : 0);
    const int dalt = fM + 2 * fR;
    if (parPunt.x() <= esquerra || parPunt.x() >= fW - 2 * fM || parPunt.y() <= dalt || parPunt.y() >= fH - fM)
        return 0;
    const int casella = (parPunt.y() - dalt) / fR * 7 + (parPunt.x() - esquerra) / (3 * fU) + 1;
    return casella >= 1 && casella <= 42 ? casella : 0;
}

// An invalid date gives 0, which matches no cell in PintaDies, so no day is marked as current.
int TM61BmCalendar::CasellaActual() const
{
    return fData.isValid() ? m61cale::CasellaDelDia(fData, StartOfWeek) : 0;
}

m61cale::TOpcionsMoviment TM61BmCalendar::Opcions() const
{
    m61cale::TOpcionsMoviment opcions;
    opcions.CanviMesLliure = CanviMesLliure;
    opcions.MostraFletxes = MostraFletxes;
    opcions.OnlyValidDates = OnlyValidDates;
    opcions.DatesValides = DatesValides;
    return opcions;
}

QColor TM61BmCalendar::ColorFons() const
{
    return OnlyMonth ? QColor(255, 255, 225) : QColor(Qt::white);
}

// Without OnlyValidDates each date is allowed; with it and an empty DatesValides, none is.
bool TM61BmCalendar::DiaPermes(const QDate& parData) const
{
    return !OnlyValidDates || DatesValides.contains(parData);
}

// Expects fData to hold the new date already; the hooks get the first and last day of that month.
// BeforeNewMonth runs if the month really changed and AfterNewMonth on each call. update() just
// queues a paint, so data the hooks change is in place when the month is drawn.
void TM61BmCalendar::RefaMes(const QDate& parAnterior)
{
    const QDate primer = m61cale::IniciDeMes(fData);
    const QDate darrer(fData.year(), fData.month(), fData.daysInMonth());
    const bool canviMes = !parAnterior.isValid() || parAnterior.year() != fData.year() || parAnterior.month() != fData.month();
    if (canviMes && BeforeNewMonth)
        BeforeNewMonth(this, primer, darrer);
    update();
    if (AfterNewMonth)
        AfterNewMonth(this, primer, darrer);
}

// Invalid and unchanged dates are dropped without notice. fData is stored before any callback, so
// handlers see the new date, and the month hooks run before OnDateChange.
void TM61BmCalendar::CanviaData(const QDate& parData, bool parAvisa)
{
    if (!parData.isValid() || parData == fData)
        return;
    const QDate anterior = fData;
    fData = OnlyMonth ? m61cale::IniciDeMes(parData) : parData;
    if (!anterior.isValid() || anterior.year() != fData.year() || anterior.month() != fData.month())
        RefaMes(anterior);
    update();
    if (parAvisa && OnDateChange)
        OnDateChange(this);
}

void TM61BmCalendar::DesplacaData(int parDies)
{
    if (parDies == 0 || !fData.isValid())
        return;
    CanviaData(fData.addDays(parDies), true);
}

// parFletxa indexes the table, so it must be 0 to 3. The target goes on as a distance in days;
// daysTo gives 0 if either date is invalid, and DesplacaData then does nothing.
void TM61BmCalendar::PasFletxa(int parFletxa)
{
    static const TTeclaCalendari tecles[] {TTeclaCalendari::Inici, TTeclaCalendari::RePag, TTeclaCalendari::AvPag,
                                           TTeclaCalendari::Fi};
    const QDate desti = m61cale::MouPerTecla(fData, tecles[parFletxa], Opcions(), QDate::currentDate());
    DesplacaData(int(fData.daysTo(desti)));
}

void TM61BmCalendar::keyPressEvent(QKeyEvent* event)
{
    TTeclaCalendari tecla;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OnKeyEnter)
            OnKeyEnter(this);
        return;
    case Qt::Key_Escape:
        if (OnKeyCancel)
            OnKeyCancel(this);
        return;
    case Qt::Key_Space: tecla = TTeclaCalendari::Espai; break;
    case Qt::Key_PageUp: tecla = TTeclaCalendari::RePag; break;
    case Qt::Key_PageDown: tecla = TTeclaCalendari::AvPag; break;
    case Qt::Key_Home: tecla = TTeclaCalendari::Inici; break;
    case Qt::Key_End: tecla = TTeclaCalendari::Fi; break;
    case Qt::Key_Left: tecla = TTeclaCalendari::Esquerra; break;
    case Qt::Key_Right: tecla = TTeclaCalendari::Dreta; break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Up and Alt+Down are left to the base class, which ignores them so that the parent
        // widget can handle them.
        if (event->modifiers() & Qt::AltModifier) {
            QFrame::keyPressEvent(event);
            return;
        }
        tecla = event->key() == Qt::Key_Up ? TTeclaCalendari::Amunt : TTeclaCalendari::Avall;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    const QDate desti = m61cale::MouPerTecla(fData, tecla, Opcions(), QDate::currentDate());
    if (desti.isValid() && fData.isValid())
        DesplacaData(int(fData.daysTo(desti)));
    else if (desti.isValid())
        CanviaData(desti, true);
}

// Tests the areas in a fixed order and stops at the first hit: arrows, title, today box, day grid.
// Arrows and title respond just when MostraFletxes and CanviMesLliure are both set.
void TM61BmCalendar::mousePressEvent(QMouseEvent* event)
{
    const QPoint punt = event->position().toPoint();
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (MostraFletxes && CanviMesLliure) {
        for (int fletxa = 0; fletxa < 4; ++fletxa)
            if (RectFletxa(fletxa).contains(punt)) {
                // The first step happens at once and the timer adds the later ones. Setting the
                // interval again picks up a changed KeyRepeat.
                PasFletxa(fletxa);
                fFletxaPremuda = fletxa;
                fRepeticio.setInterval(KeyRepeat);
                fRepeticio.start();
                return;
            }
        if (RectTitol().contains(punt)) {
            // The labels are refreshed at each opening because AplicaIdioma may have changed
            // MonthNames since the menu was built.
            for (QAction* accio : fMenuMesos->actions())
                accio->setText(MonthNames.value(accio->data().toInt() - 1));
            fMenuMesos->popup(mapToGlobal(punt));
            return;
        }
    }
    if (ShowToday && RectAvui().contains(punt)) {
        CanviaData(QDate::currentDate(), true);
        return;
    }
    const int casella = CasellaEn(punt);
    const int dia = fData.isValid() ? m61cale::DiaDeCasella(fData, StartOfWeek, casella) : 0;
    if (OnlyMonth || dia == 0)
        return;
    const QDate data(fData.year(), fData.month(), dia);
    if (!DiaPermes(data))
        return;
    CanviaData(data, true);
    // With a custom context menu policy, a right press still selects the day but does not report a
    // mouse down. The handler gets the cell number, not the day.
    if (OnDateMouseDown && !(event->button() == Qt::RightButton && contextMenuPolicy() == Qt::CustomContextMenu))
        OnDateMouseDown(this, casella);
    // The anchor is set after CanviaData; the chosen day lies in the month on show, so the cell
    // number still stands for the same day. A nonzero fAncora is what marks a drag in progress.
    fAncora = fFiArrossegament = casella;
}

void TM61BmCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    fRepeticio.stop();
    const bool eraFletxa = fFletxaPremuda >= 0;
    fFletxaPremuda = -1;
    // Releasing after an arrow press ends here, so it cannot count as a click on the day below the
    // pointer.
    if (eraFletxa)
        return;
    const QPoint punt = event->position().toPoint();
    // A drag over the days ends on the day it reached.
    const int ancora = fAncora;
    // Must run before fAncora is cleared, since FiArrossegamentEn walks back towards it.
    const int fiArrossegament = ancora ? FiArrossegamentEn(punt) : 0;
    fAncora = fFiArrossegament = 0;
    if (ancora && fiArrossegament && fiArrossegament != ancora && OnDateMouseUp) {
        // The two cells go out in drag order, so the first can be larger than the second. The
        // handler runs before the date moves to the end day.
        OnDateMouseUp(this, ancora, fiArrossegament);
        CanviaData(QDate(fData.year(), fData.month(), m61cale::DiaDeCasella(fData, StartOfWeek, fiArrossegament)), true);
    }
    update();
    const int casella = CasellaEn(punt);
    const int dia = fData.isValid() ? m61cale::DiaDeCasella(fData, StartOfWeek, casella) : 0;
    const bool avui = ShowToday && RectAvui().contains(punt);
    // A click on the today box counts even though no day is tested there, and it reports the cell
    // under the pointer, which can be one of the last row. A drag that ends on an allowed day also
    // reaches this call.
    if (OnDateClick && (avui || (!OnlyMonth && dia && DiaPermes(QDate(fData.year(), fData.month(), dia)))))
        OnDateClick(this, casella);
}

void TM61BmCalendar::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The mark of the current day depends on focus, so gaining or losing it needs a repaint.
    update();
    if (OnEnter)
        OnEnter(this);
}

void TM61BmCalendar::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
    if (OnKillFocus)
        OnKillFocus(this);
}

void TM61BmCalendar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        CalculaMides();
}

// Arrows 1 and 2 show one triangle, up and down; 0 and 3 show two side by side, pointing left and
// right. In a 16 pixel button the inner area is 8 by 8, and each of the paired triangles gets a 4
// pixel wide half.
void TM61BmCalendar::PintaFletxa(QPainter& parCanvas, int parFletxa)
{
    const QRect boto = RectFletxa(parFletxa);
    const QColor fons = ColorFons();
    parCanvas.fillRect(boto, fons);
    parCanvas.setPen(palette().color(QPalette::Light));
    parCanvas.drawLine(boto.topLeft(), boto.topRight());
    parCanvas.drawLine(boto.topLeft(), boto.bottomLeft());
    parCanvas.setPen(palette().color(QPalette::Dark));
    parCanvas.drawLine(boto.bottomLeft(), boto.bottomRight());
    parCanvas.drawLine(boto.topRight(), boto.bottomRight());
    const QRectF dins = QRectF(boto).adjusted(boto.width() / 4.0, boto.height() / 4.0, -boto.width() / 4.0, -boto.height() / 4.0);
    parCanvas.setPen(Qt::NoPen);
    parCanvas.setBrush(Colors.ColorArrow);
    const auto triangle = [&parCanvas](const QRectF& parR, int parDireccio) {
        // 0 up, 1 down, 2 left, 3 right
        QPolygonF punts;
        switch (parDireccio) {
        case 0: punts << QPointF(parR.center().x(), parR.top()) << parR.bottomLeft() << parR.bottomRight(); break;
        case 1: punts << parR.topLeft() << parR.topRight() << QPointF(parR.center().x(), parR.bottom()); break;
        case 2: punts << QPointF(parR.left(), parR.center().y()) << parR.topRight() << parR.bottomRight(); break;
        default: punts << parR.topLeft() << QPointF(parR.right(), parR.center().y()) << parR.bottomLeft(); break;
        }
        parCanvas.drawPolygon(punts);
    };
    if (parFletxa == 1 || parFletxa == 2) {
        triangle(dins, parFletxa == 1 ? 0 : 1);
    } else {
        const QRectF meitat(dins.left(), dins.top(), dins.width() / 2, dins.height());
        const int direccio = parFletxa == 0 ? 2 : 3;
        triangle(meitat, direccio);
        triangle(meitat.translated(dins.width() / 2, 0), direccio);
    }
}

void TM61BmCalendar::paintEvent(QPaintEvent*)
{
    // Measured again on each paint so that options changed since the last one take effect before
    // anything is placed.
    CalculaMides();
    QPainter canvas(this);
    const QColor fons = ColorFons();
    const QColor cara = palette().color(QPalette::Button);
    canvas.fillRect(rect(), fons);
    // Title, on the button face.
    canvas.fillRect(QRect(fM, fM, fW - 2 * fM, fR), cara);
    QFont negreta = font();
    negreta.setBold(true);
    canvas.setFont(negreta);
    canvas.setPen(Colors.ColorTitle);
    if (fData.isValid())
        canvas.drawText(RectTitol(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, MonthNames.value(fData.month() - 1));
    if (MostraFletxes)
        for (int fletxa = 0; fletxa < 4; ++fletxa)
            PintaFletxa(canvas, fletxa);
    // Day names.
    canvas.setFont(font());
    const int esquerraGraella = 2 * fM + (ShowNumWeek ? 3 * fU : 0);
    const QRect filaNoms(fM, fM + fR, fW - 2 * fM, fR);
    canvas.fillRect(filaNoms, cara);
    canvas.setPen(Colors.ColorTitle);
    if (ShowNumWeek)
        canvas.drawText(QRect(2 * fM, fM + fR, 3 * fU, fR), Qt::AlignCenter, QString::fromUtf8("N°"));
    for (int columna = 0; columna < 7; ++columna) {
        // StartOfWeek counts from Monday = 1. With 7, column 0 gives 6, Sunday, and column 1 gives
        // 7 % 7 = 0, Monday.
        const int dia = (columna + StartOfWeek - 1) % 7;  // 0 = Monday
        canvas.drawText(QRect(esquerraGraella + columna * 3 * fU, fM + fR, 3 * fU, fR), Qt::AlignCenter, DayNames.value(dia));
    }
    canvas.setPen(Colors.ColorTitle);
    canvas.drawLine(fM, fM + fR + fR - 3, fW - fM, fM + fR + fR - 3);
    canvas.setPen(Qt::white);
    canvas.drawLine(fM, fM + fR + fR - 2, fW - fM, fM + fR + fR - 2);
    if (ShowNumWeek) {
        canvas.setPen(Colors.ColorTitle);
        canvas.drawLine(esquerraGraella, fM + 2 * fR, esquerraGraella, fH - fM);
        canvas.setPen(Qt::white);
        canvas.drawLine(esquerraGraella + 1, fM + 2 * fR, esquerraGraella + 1, fH - fM);
    }
    PintaDies(canvas);
    if (ShowToday) {
        const QRect boto = RectAvui();
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(boto.adjusted(0, 0, -1, -1));
        const QPixmap glif = GlifAvui();
        DibuixaBitmapTransparent(canvas, glif, boto.adjusted(2, 2, -2, -2), false, glif.toImage().pixelColor(0, 0));
    }
    // Border: the outer and the inner bevel, pulled in on the right and bottom by a single border.
    QRect vora = rect().adjusted(0, 0, -1, -1);
    if (BorderStyle == TBorderStyle::bsSingle)
        vora.adjust(0, 0, -2, -2);
    // The outer bevel is drawn first and the frame then shrinks by one pixel for the inner one.
    // bvNone still draws its lines, in the button face colour, and lowered swaps the light and
    // dark sides.
    for (const TBevelCut tall : {BevelOuter, BevelInner}) {
        const QColor clar = tall == TBevelCut::bvNone ? cara : tall == TBevelCut::bvLowered ? palette().color(QPalette::Dark)
                                                                                                : palette().color(QPalette::Light);
        const QColor fosc = tall == TBevelCut::bvNone ? cara : tall == TBevelCut::bvLowered ? palette().color(QPalette::Light)
                                                                                                : palette().color(QPalette::Dark);
        canvas.setPen(clar);
        canvas.drawLine(vora.topLeft(), vora.topRight());
        canvas.drawLine(vora.topLeft(), vora.bottomLeft());
        canvas.setPen(fosc);
        canvas.drawLine(vora.bottomLeft(), vora.bottomRight());
        canvas.drawLine(vora.topRight(), vora.bottomRight());
        vora.adjust(1, 1, -1, -1);
    }
}

// Paints each cell from back to front: background or band, current day mark, number, then frames.
// A later layer covers an earlier one, so the order matters.
void TM61BmCalendar::PintaDies(QPainter& parCanvas)
{
    if (!fData.isValid())
        return;
    const QStringList texts = m61cale::TextsCaselles(fData, StartOfWeek);
    const int actual = CasellaActual();
    const QList<m61cale::TTramatDia> tramats = TramatsDies();
    const QColor fons = ColorFons();
    for (int fila = 0; fila < 6; ++fila) {
        if (ShowNumWeek) {
            int setmana = 0;
            // A row takes its week number from its first cell that holds a day, because the first
            // and last rows can start or end with empty cells. A row without days keeps 0 and
            // shows no number.
            for (int columna = 1; columna <= 7 && !setmana; ++columna)
                if (const int dia = m61cale::DiaDeCasella(fData, StartOfWeek, fila * 7 + columna))
                    setmana = m61cale::NumeroSetmana(QDate(fData.year(), fData.month(), dia));
            if (setmana) {
                parCanvas.setPen(Colors.ColorTitle);
                parCanvas.setFont(font());
                parCanvas.drawText(QRect(2 * fM, fM + fR * (fila + 2), 3 * fU, fR), Qt::AlignCenter, QString::number(setmana));
            }
        }
        for (int columna = 1; columna <= 7; ++columna) {
            const int casella = fila * 7 + columna;
            const int dia = m61cale::DiaDeCasella(fData, StartOfWeek, casella);
            if (!dia)
                continue;
            const QDate data(fData.year(), fData.month(), dia);
            const QRect cella = RectCasella(casella);
            // With OnlyMonth, marked dates get a plain grey block; otherwise the background comes
            // from the bands, which are indexed from day 1 at position 0.
            if (OnlyMonth && DatesMarcades.contains(data))
                parCanvas.fillRect(QRect(cella.left(), cella.top() + 1, cella.width(), cella.height() - 3), QColor(192, 192, 192));
            else if (!OnlyMonth && OnObteColorFons)
                PintaTramat(parCanvas, cella, tramats.at(dia - 1), fons);
            QFont lletra = font();
            bool festiu = m61cale::EsCapDeSetmana(data.dayOfWeek(), StartOfWeekEnd, WeekEndDays);
            // Holidays match on day and month alone: an entry for 1 January of one year colours 1
            // January in each year.
            for (const QDate& f : Festius)
                festiu = festiu || (f.day() == data.day() && f.month() == data.month());
            QColor color = festiu ? Colors.ColorWeekEnd : Colors.ColorDates;
            if (OnObteFontDia)
                OnObteFontDia(this, dia, lletra);
            const bool marcaActual = casella == actual && !OnlyMonth && isEnabled() && (hasFocus() || MarcaSenseFocus);
            // pointSizeF gives -1 for fonts sized in pixels, so those are not made bold either.
            if (marcaActual && lletra.pointSizeF() >= 8)
                lletra.setBold(true);
            // Comes after OnObteFontDia and the bold mark, so a day that cannot be chosen is grey
            // and not bold whatever they set.
            if (!DiaPermes(data) || !isEnabled()) {
                color = QColor(192, 192, 192);
                lletra.setBold(false);
            }
            if (marcaActual) {
                // tsEllipse fills a rectangle one pixel inside the cell. This and tsOwnerDraw go
                // below the number, while the tsButton frame is drawn after it.
                if (TrackStyle == m61cale::TTrackStyle::tsEllipse)
                    parCanvas.fillRect(cella.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
                else if (TrackStyle == m61cale::TTrackStyle::tsOwnerDraw && OnDrawTrack)
                    OnDrawTrack(this, parCanvas, cella, false);
            }
            parCanvas.setFont(lletra);
            parCanvas.setPen(color);
            parCanvas.drawText(cella, Qt::AlignCenter | Qt::TextSingleLine, texts.at(casella - 1).trimmed());
            if (marcaActual && TrackStyle == m61cale::TTrackStyle::tsButton) {
                parCanvas.setPen(palette().color(QPalette::Dark));
                parCanvas.setBrush(Qt::NoBrush);
                parCanvas.drawRect(cella.adjusted(0, 0, -1, -1));
            }
            if (marcaActual && hasFocus()) {
                QPen punts(palette().color(QPalette::Text), 1, Qt::DotLine);
                parCanvas.setPen(punts);
                parCanvas.drawRect(cella.adjusted(2, 2, -3, -3));
            }
        }
    }
}

// Gives one entry per day of the month, day 1 at index 0, and an empty list for an invalid date. A
// day nobody colours keeps shape Cap in the background colour, so PintaTramat simply repaints its
// background.
QList<m61cale::TTramatDia> TM61BmCalendar::TramatsDies() const
{
    QList<m61cale::TTramatDia> dies;
    if (!fData.isValid())
        return dies;
    const QColor fons = ColorFons();
    for (int dia = 1; dia <= fData.daysInMonth(); ++dia) {
        m61cale::TTramatDia tramat;
        TM61TipusTramat sup = TM61TipusTramat::tW18ttCale_Cap, inf = TM61TipusTramat::tW18ttCale_Cap;
        QColor colorSup = fons, colorInf = fons;
        // A marked date takes precedence: OnObteColorFons is not asked about it.
        if (!OnlyMonth && DatesMarcades.contains(QDate(fData.year(), fData.month(), dia))) {
            sup = inf = TM61TipusTramat::tW18ttCale_Segueix;
            colorSup = colorInf = QColor(192, 192, 192);
        } else if (OnObteColorFons) {
            OnObteColorFons(const_cast<TM61BmCalendar*>(this), dia, sup, inf, colorSup, colorInf);
        }
        tramat.Sup = sup;
        tramat.Inf = inf;
        tramat.ColorSup = colorSup.rgba();
        tramat.ColorInf = colorInf.rgba();
        dies << tramat;
    }
    // While a drag is under way its preview replaces the list. The drag ends are kept as cells and
    // must become days first: if the month starts in cell 3, cell 10 is day 8.
    if (fAncora && fFiArrossegament && OnObteColorFons) {
        const int ancora = m61cale::DiaDeCasella(fData, StartOfWeek, fAncora);
        const int fi = m61cale::DiaDeCasella(fData, StartOfWeek, fFiArrossegament);
        if (ancora && fi)
            dies = m61cale::TramatsArrossegament(dies, ancora, fi);
    }
    return dies;
}

// Paints the lower strip first and the upper band over it. The order is needed because lower
// wedges reach up to the ellipse centre and liniaBaix clears rows of the upper band. Shape Inici
// is rounded on the left and straight on the right, Fi the reverse, UnSol rounded on both sides,
// and Cap and Segueix run straight through. Voltant draws an outline instead of a fill.
void TM61BmCalendar::PintaTramat(QPainter& parCanvas, const QRect& parCella, const m61cale::TTramatDia& parTramat,
                                 const QColor& parFons)
{
    const GeometriaTramat g(parCella);
    const QColor colorSup = QColor::fromRgba(parTramat.ColorSup);
    const QColor colorInf = QColor::fromRgba(parTramat.ColorInf);
    const bool colorsDiferents = colorSup != colorInf;
    parCanvas.save();
    // The arcs, strokes and line clearings must not spill into neighbouring days, which may be
    // painted already.
    parCanvas.setClipRect(parCella);
    parCanvas.setRenderHint(QPainter::Antialiasing, false);
    const auto pinzell = [](const QColor& parColor, TFarcitTramat parFarcit) {
        return parFarcit == TFarcitTramat::Ratllat ? QBrush(parColor, TramaRatllat()) : QBrush(parColor);
    };
    const auto omple = [&](const QPainterPath& parCami, const QBrush& parPinzell) { parCanvas.fillPath(parCami, parPinzell); };
    const auto barra = [&](const QRect& parRect, const QBrush& parPinzell) { parCanvas.fillRect(parRect, parPinzell); };
    const auto traca = [&](const QPainterPath& parCami, const QColor& parColor, int parGruix) {
        parCanvas.setPen(QPen(parColor, parGruix));
        parCanvas.setBrush(Qt::NoBrush);
        parCanvas.drawPath(parCami);
    };
    // Edge lines: 2 pixels first clear the cell area under their extent.
    const auto liniaDalt = [&](int parMeitat, const QColor& parColor, int parGruix) {
        const auto [x0, x1] = g.Extensio(parMeitat);
        // The thick line clears down to 4 rows above the cell's bottom edge, just short of the
        // line liniaBaix has drawn there. The thin one clears a single row above itself and leaves
        // the fill below alone.
        if (parGruix == 2)
            parCanvas.fillRect(QRect(QPoint(x0, g.SupDalt - 1), QPoint(x1, parCella.bottom() - 4)), parFons);
        else
            parCanvas.fillRect(QRect(QPoint(x0, g.SupDalt - 1), QPoint(x1, g.SupDalt - 1)), parFons);
        parCanvas.fillRect(QRect(QPoint(x0, g.SupDalt), QPoint(x1, g.SupDalt + parGruix - 1)), parColor);
    };
    const auto liniaBaix = [&](int parMeitat, const QColor& parColor) {
        const auto [x0, x1] = g.Extensio(parMeitat);
        // Clearing starts right below the two rows a thick upper line takes and also wipes the end
        // of the arc that runs into this half.
        parCanvas.fillRect(QRect(QPoint(x0, g.SupDalt + 2), QPoint(x1, parCella.bottom())), parFons);
        parCanvas.fillRect(QRect(QPoint(x0, parCella.bottom() - 3), QPoint(x1, parCella.bottom() - 2)), parColor);
    };

    // The lower strip.
    const TFormaTramat formaInf = m61cale::FormaDe(parTramat.Inf);
    const TFarcitTramat farcitInf = m61cale::FarcitDe(parTramat.Inf);
    const QBrush pinzellInf = pinzell(colorInf, farcitInf);
    if (farcitInf != TFarcitTramat::Voltant) {
        switch (formaInf) {
        case TFormaTramat::Cap:
        case TFormaTramat::Segueix: barra(g.Barra(g.InfDalt, g.InfBaix, 0), pinzellInf); break;
        case TFormaTramat::Inici:
            omple(g.QuartInfEsquerre(true), pinzellInf);
            barra(g.Barra(g.InfDalt, g.InfBaix, 1), pinzellInf);
            break;
        case TFormaTramat::Fi:
            omple(g.QuartInfDret(true), pinzellInf);
            barra(g.Barra(g.InfDalt, g.InfBaix, -1), pinzellInf);
            break;
        case TFormaTramat::UnSol: omple(g.ArcInferior(true), pinzellInf); break;
        }
    } else {
        switch (formaInf) {
        case TFormaTramat::Cap:
        case TFormaTramat::Segueix: liniaBaix(0, colorInf); break;
        case TFormaTramat::Inici:
            traca(g.QuartInfEsquerre(false), colorInf, 2);
            liniaBaix(1, colorInf);
            break;
        case TFormaTramat::Fi:
            traca(g.QuartInfDret(false), colorInf, 2);
            liniaBaix(-1, colorInf);
            break;
        case TFormaTramat::UnSol: traca(g.ArcInferior(false), colorInf, 2); break;
        }
    }
    // When the two colours differ, the lower colour also gets a thin contour around the upper
    // part, so its range stays visible there. It is drawn before the upper band, which may cover
    // some of it.
    if (colorsDiferents) {
        switch (formaInf) {
        case TFormaTramat::Inici:
            traca(g.QuartSupEsquerre(false), colorInf, 1);
            liniaDalt(1, colorInf, 1);
            break;
        case TFormaTramat::Segueix: liniaDalt(0, colorInf, 1); break;
        case TFormaTramat::Fi:
            traca(g.QuartSupDret(false), colorInf, 1);
            liniaDalt(-1, colorInf, 1);
            break;
        case TFormaTramat::UnSol: traca(g.ArcSuperior(false), colorInf, 1); break;
        case TFormaTramat::Cap: break;
        }
    }

    // The upper band.
    const TFormaTramat formaSup = m61cale::FormaDe(parTramat.Sup);
    const TFarcitTramat farcitSup = m61cale::FarcitDe(parTramat.Sup);
    const QBrush pinzellSup = pinzell(colorSup, farcitSup);
    const int supBaix = g.SupDalt + g.SupAlt - 1;
    if (farcitSup != TFarcitTramat::Voltant) {
        switch (formaSup) {
        case TFormaTramat::Cap:
        case TFormaTramat::Segueix:
            // An upper colour equal to the background, over a different lower one, fills just the
            // six Unio rows. A full bar would wipe out the thin contour drawn above.
            if (!colorsDiferents || colorSup != parFons)
                barra(g.Barra(g.SupDalt, supBaix, 0), pinzellSup);
            else
                barra(g.Unio(), pinzellSup);
            break;
        case TFormaTramat::Inici:
            omple(g.QuartSupEsquerre(true), pinzellSup);
            barra(g.Barra(g.SupDalt, supBaix, 1), pinzellSup);
            // Fills the notch that the wedge leaves below the ellipse centre, so the upper band
            // meets the lower strip across the cell.
            barra(g.Unio(), pinzellSup);
            break;
        case TFormaTramat::Fi:
            omple(g.QuartSupDret(true), pinzellSup);
            barra(g.Barra(g.SupDalt, supBaix, -1), pinzellSup);
            barra(g.Unio(), pinzellSup);
            break;
        case TFormaTramat::UnSol:
            omple(g.ArcSuperior(true), pinzellSup);
            barra(g.Unio(), pinzellSup);
            break;
        }
    } else {
        switch (formaSup) {
        case TFormaTramat::Inici:
            traca(g.QuartSupEsquerre(false), colorSup, 2);
            liniaDalt(1, colorSup, 2);
            break;
        case TFormaTramat::Cap:
        case TFormaTramat::Segueix: liniaDalt(0, colorSup, 2); break;
        case TFormaTramat::Fi:
            traca(g.QuartSupDret(false), colorSup, 2);
            liniaDalt(-1, colorSup, 2);
            break;
        case TFormaTramat::UnSol: traca(g.ArcSuperior(false), colorSup, 2); break;
        }
        // An outlined upper part has to look hollow, so the tip of the lower wedge that shows
        // inside it is cleared to the background.
        if (colorsDiferents && formaSup != TFormaTramat::Segueix && formaSup != TFormaTramat::Cap)
            barra(g.Unio(), QBrush(parFons));
    }
    parCanvas.restore();
}

// Gives the cell where a drag would end, or 0 outside the grid or without a valid date. Needs
// fAncora to be set, as both callers check.
int TM61BmCalendar::FiArrossegamentEn(const QPoint& parPunt) const
{
    const int casella = CasellaEn(parPunt);
    if (!casella || !fData.isValid())
        return 0;
    const int primera = m61cale::PrimeraCasella(fData, StartOfWeek);
    const int darrera = primera + fData.daysInMonth() - 1;
    // Empty cells count as the nearest day of the month: if it starts in cell 3 and has 30 days,
    // cell 35 becomes 32 and cell 1 becomes 3.
    int fi = std::clamp(casella, primera, darrera);
    if (OnlyValidDates) {
        // Steps back towards the anchor until it meets an allowed day. From anchor 10 to cell 15,
        // with 14 and 15 not allowed, the result is 13. Reaching the anchor ends the loop, so it
        // cannot leave the month.
        const int pas = fi < fAncora ? 1 : -1;
        while (fi != fAncora && !DiaPermes(QDate(fData.year(), fData.month(), fi - primera + 1)))
            fi += pas;
    }
    return fi;
}

void TM61BmCalendar::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    if (!fAncora || !(event->buttons() & Qt::LeftButton))
        return;
    const int fi = FiArrossegamentEn(event->position().toPoint());
    // Repaints just when the pointer enters another cell. Leaving the grid stores 0, which makes
    // TramatsDies drop the preview, while fAncora stays so that the drag resumes on return.
    if (fi != fFiArrossegament) {
        fFiArrossegament = fi;
        update();
    }
}
