/*
 * Shows a popup date picker for a date edit, as one month or as the twelve months of a year, and
 * writes the accepted date back to the edit. One window is kept in a file-level pointer and
 * reused; ObreCalendariPerEdit resets it, lets the edit's callback set limits, blocked dates or a
 * forced date, and then has LlegeixDataEditor read the starting date. FData holds the current
 * choice. Clicks, keys and buttons reach it through SetData, which also aligns the calendars and
 * the title, and BotoINTClick checks it before writing. Disposa lays out either view and must run
 * whenever the view changes.
 */
#include "M72.Finestres.Calendari.h"

#include "Buttons.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {

// Window sizes in pixels, for the one-month view and for the twelve-month view. Disposa places the
// bottom row and the right-hand buttons relative to them.
constexpr int cAmplada1 = 203, cAlcada1 = 230;
constexpr int cAmplada12 = 748, cAlcada12 = 597;
// Key codes that FormKeyDown uses to switch to twelve months and back to one.
constexpr int cTeclaMes = 0x6B, cTeclaMenys = 0x6D;

// A QPointer turns null by itself when the window is destroyed, so a later request builds a new
// one instead of using a dangling pointer.
QPointer<TM72FinestraCalendari> finestraCalendari;

// The program's text by number, or the given Spanish default when the lookup comes back empty.
QString text(int parNumero, const QString& parDefecte)
{
    const QString t = TextPrograma(parNumero);
    return t.isEmpty() ? parDefecte : t;
}

// The hint part of a text; its caption where it has none.
QString hint(int parNumero)
{
    // Everything after the first bar is the hint: "Today|Go to today" gives "Go to today", while a
    // plain "Today" gives "Today" itself.
    const QString t = TextProgramaODefecte(parNumero);
    const QString h = t.section(QLatin1Char('|'), 1);
    return h.isEmpty() ? t.section(QLatin1Char('|'), 0, 0) : h;
}

// Moves a date by whole years, cutting the day to the length of the target month: 29 February 2024
// less one year gives 28 February 2023 instead of an invalid date.
QDate mateixDiaAny(const QDate& parData, int parAnys)
{
    const int any = parData.year() + parAnys;
    return QDate(any, parData.month(), std::min(parData.day(), QDate(any, parData.month(), 1).daysInMonth()));
}

// The edit's value as a day/month/two-digit-year date; today when empty or not a date.
QDate dataDeEdit(QWidget* parEditor)
{
    auto* edit = qobject_cast<tM72Edit*>(parEditor);
    // A null editor also ends here, since qobject_cast of null gives null.
    if (!edit)
        return QDate::currentDate();
    const QString valor = edit->TextSenseFormat().trimmed();
    if (valor.isEmpty())
        return QDate::currentDate();
    try {
        const QDate data = TexteAData(valor);
        return data.isValid() ? data : QDate::currentDate();
    } catch (const std::exception&) {
        // Text that cannot be converted must not stop the window from opening, so it counts as no
        // date.
        return QDate::currentDate();
    }
}

// The calendar of the picker's design: Tahoma of 15 pixels, or the largest size that keeps
// the month inside its 185 x 150 place where the platform's Tahoma is wider. Without Tahoma a
// condensed face keeps the rows high enough for the month buttons.
void posaLletraCalendari(tM72Calendari* parCalendari)
{
    QFont lletra;
    lletra.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    // The font is set and the calendar measured again at each size, from large to small, stopping
    // at the first that fits. If none does, the 8-pixel font of the last round stays.
    for (int pixels = 15; pixels >= 8; --pixels) {
        lletra.setPixelSize(pixels);
        parCalendari->setFont(lletra);
        parCalendari->SetIdealSize();
        if (parCalendari->width() <= 190 && parCalendari->height() <= 152)
            return;
    }
}

}  // namespace

// Null until a calendar has first been opened, and again once the window has been destroyed.
TM72FinestraCalendari* FinestraCalendari()
{
    return finestraCalendari;
}

// Builds the fixed parts and their connections once. Positions that depend on the view are left to
// Disposa, and the state of a request to FormCreate and ObreCalendariPerEdit.
TM72FinestraCalendari::TM72FinestraCalendari(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraCalendari"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFixedSize(cAmplada1, cAlcada1);

    // Created first so that it lies at the bottom: sibling widgets stack in order of creation, and
    // a later creation would cover the controls.
    Fons = new QFrame(this);
    Fons->setObjectName(QStringLiteral("Fons"));
    Fons->setGeometry(0, 0, cAmplada1, cAlcada1);
    Fons->setAutoFillBackground(true);
    Fons->setFrameShape(QFrame::Box);
    QPalette fons = Fons->palette();
    fons.setColor(QPalette::Window, QColor(240, 240, 240));
    fons.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Fons->setPalette(fons);

    BevelCalendari = new QFrame(this);
    BevelCalendari->setObjectName(QStringLiteral("BevelCalendari"));
    BevelCalendari->setFrameShape(QFrame::Panel);
    BevelCalendari->setFrameShadow(QFrame::Sunken);

    Calendari = new tM72Calendari(this);
    Calendari->setObjectName(QStringLiteral("Calendari"));
    // Measured here with the default options and again at the end of this group, because the
    // options set in between can change the calendar's size.
    posaLletraCalendari(Calendari);
    Calendari->SetShowToday(false);
    Calendari->SetStartOfWeekEnd(7);
    Calendari->SetWeekEndDays(1);
    Calendari->SetCorreccio(2);
    Calendari->SetKeyRepeat(200);
    posaLletraCalendari(Calendari);
    // Starting names, Monday first. Disposa calls RefrescaIdioma, which replaces them with those
    // of the active language when they differ.
    const QStringList dies = {QStringLiteral("lu"), QStringLiteral("ma"), QStringLiteral("mi"), QStringLiteral("ju"),
                              QStringLiteral("vi"), QStringLiteral("sá"), QStringLiteral("do")};
    const QStringList mesos = {QStringLiteral("enero"), QStringLiteral("febrero"), QStringLiteral("marzo"),
                               QStringLiteral("abril"), QStringLiteral("mayo"), QStringLiteral("junio"),
                               QStringLiteral("julio"), QStringLiteral("agosto"), QStringLiteral("septiembre"),
                               QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    // PosaNom counts days and months from 1, the lists from 0.
    for (int d = 1; d <= 7; ++d)
        Calendari->DayNames().PosaNom(d, dies[d - 1]);
    for (int m = 1; m <= 12; ++m)
        Calendari->MonthNames().PosaNom(m, mesos[m - 1]);
    // Its own title row lies under the title panel; the weekday row starts just below it.
    Calendari->move(11, 33 - Calendari->FontHeight - Calendari->Border);

    // Created after Calendari so that it is stacked above it and hides that calendar's own title
    // row.
    PanellTitol = new QLabel(this);
    PanellTitol->setObjectName(QStringLiteral("PanellTitol"));
    PanellTitol->setAlignment(Qt::AlignCenter);
    PanellTitol->setAutoFillBackground(true);
    QPalette titol = PanellTitol->palette();
    titol.setColor(QPalette::Window, QColor(0x0A, 0x24, 0x6A));
    titol.setColor(QPalette::WindowText, Qt::white);
    PanellTitol->setPalette(titol);
    QFont lletraTitol(QStringLiteral("Tahoma"));
    lletraTitol.setPixelSize(13);
    lletraTitol.setBold(true);
    PanellTitol->setFont(lletraTitol);
    PeriodeBaixa = new QToolButton(PanellTitol);
    PeriodeBaixa->setObjectName(QStringLiteral("PeriodeBaixa"));
    PeriodeBaixa->setArrowType(Qt::LeftArrow);
    PeriodeBaixa->setAutoRaise(true);
    // The buttons of this window take no focus, so the keyboard stays with the calendar; its
    // OnDateChange handler ignores changes made while it has no focus.
    PeriodeBaixa->setFocusPolicy(Qt::NoFocus);
    PeriodePuja = new QToolButton(PanellTitol);
    PeriodePuja->setObjectName(QStringLiteral("PeriodePuja"));
    PeriodePuja->setArrowType(Qt::RightArrow);
    PeriodePuja->setAutoRaise(true);
    PeriodePuja->setFocusPolicy(Qt::NoFocus);
    // The arrows are drawn on the dark title panel and need a light colour in both palette roles.
    for (QToolButton* b : {PeriodeBaixa, PeriodePuja}) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::WindowText, Qt::white);
        b->setPalette(p);
    }
    connect(PeriodeBaixa, &QToolButton::clicked, this, [this] { PeriodeBaixaClick(); });
    connect(PeriodePuja, &QToolButton::clicked, this, [this] { PeriodePujaClick(); });

    Avui = new QLabel(this);
    Avui->setObjectName(QStringLiteral("Avui"));
    Avui->setStyleSheet(QStringLiteral("border: 2px solid #c00000; background: white;"));
    LAvui = new QLabel(this);
    LAvui->setObjectName(QStringLiteral("LAvui"));
    LDataAvui = new QLabel(this);
    LDataAvui->setObjectName(QStringLiteral("LDataAvui"));
    QFont negreta = LDataAvui->font();
    negreta.setBold(true);
    LDataAvui->setFont(negreta);
    // A QLabel has no clicked signal, so eventFilter turns a press on any of the three into
    // LAvuiClick.
    for (QWidget* w : {static_cast<QWidget*>(Avui), static_cast<QWidget*>(LAvui), static_cast<QWidget*>(LDataAvui)})
        w->installEventFilter(this);

    BotoCALENDARI = new tM72Boto2Lin(this);
    BotoCALENDARI->setObjectName(QStringLiteral("BotoCALENDARI"));
    BotoCALENDARI->PosaMostrarLletraGran(false);
    BotoCALENDARI->setFocusPolicy(Qt::NoFocus);
    connect(BotoCALENDARI, &QAbstractButton::clicked, this, [this] { BotoCALENDARIClick(); });
    BotoINT = new tM72Button(this);
    BotoINT->setObjectName(QStringLiteral("BotoINT"));
    BotoINT->PosaTipusBoto(tM72TB_INT);
    BotoINT->setFocusPolicy(Qt::NoFocus);
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    BotoESC = new tM72SpeedButton(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    BotoESC->PosaTipusBoto(tM72TSB_ESC);
    BotoESC->setFocusPolicy(Qt::NoFocus);
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { BotoESCClick(); });

    // The twelve small calendars get the same handlers when Disposa creates them.
    connectaCalendari(Calendari);
}

// The controls have this window or its title panel as parent, so Qt deletes them with it.
TM72FinestraCalendari::~TM72FinestraCalendari() = default;

// Ties one calendar to the window's current date. It serves the single month and each of the
// twelve alike, so the handlers capture the calendar they belong to.
void TM72FinestraCalendari::connectaCalendari(tM72Calendari* parCalendari)
{
    parCalendari->OnEnter = [this, parCalendari] {
        if (parCalendari->isVisible() && parCalendari->Date().isValid())
            SetData(parCalendari->Date());
    };
    // The focus test matters in the twelve-month view: SetData puts the other months on their day
    // 1, and those changes must not become the chosen date. The round trip ends because SetData
    // leaves alone a calendar that already shows the wanted date.
    parCalendari->OnDateChange = [this, parCalendari] {
        if (parCalendari->hasFocus())
            SetData(parCalendari->Date());
    };
    // The clicked index is not used: what gets written is FData, so the date handlers must have
    // brought it up to date before this runs.
    parCalendari->OnDateClick = [this](QObject*, int) { BotoINTClick(); };
}

// Puts the window in its starting state: one month, no limits, no blocked dates and no forced
// date. The fields must be reset before LlegeixDataEditor, which reads them.
void TM72FinestraCalendari::FormCreate()
{
    TM72FinestraF::FormCreate();
    // The edit travels as a QObject pointer in the "Editor" option, filled in by
    // ObreCalendariPerEdit. Without it EditorOrigen is null and the starting date is today.
    EditorOrigen = qobject_cast<QWidget*>(Opcions.fBuscaValorOpcio(QStringLiteral("Editor")).value<QObject*>());
    FMostrar12Mesos = false;
    FDataMin = FDataMax = QDate();
    DatesBloquejades = nullptr;
    DataForzada = QDate();
    Calendari->setFocusPolicy(Qt::ClickFocus);
    // An empty handler leaves the band kinds and colours it is given as they are.
    Calendari->OnObteColorFons = [](QObject*, int, TM61TipusTramat&, TM61TipusTramat&, QColor&, QColor&) {};
    LlegeixDataEditor();
    LDataAvui->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
}

// Takes the starting date and redraws the window around it. Limits, blocked dates and a forced
// date count only if set before this call, which is why ObreCalendariPerEdit runs the edit's
// callback first.
void TM72FinestraCalendari::LlegeixDataEditor()
{
    // A valid forced date wins over whatever the edit contains.
    const QDate data = DataForzada.isValid() ? DataForzada : dataDeEdit(EditorOrigen);
    FData = data;
    // The date is brought inside the limits, but it is not moved off a blocked day; BotoINTClick
    // refuses such a day instead.
    LimitaAValides();
    if (DatesBloquejades)
        AplicaBloquejades(Calendari);
    Disposa();
}

// Pulls FData to the nearest end of the valid dates. With 10 to 20 March valid, 25 March becomes
// 20 March and 2 March becomes 10 March. It relies on the first entry being the earliest and the
// last the latest; AplicaLimits adds them in ascending order.
void TM72FinestraCalendari::LimitaAValides()
{
    const auto& valides = Calendari->ValidDates();
    if (!Calendari->OnlyValidDates() || valides.isEmpty())
        return;
    if (FData < valides.first().second.Date)
        FData = valides.first().second.Date;
    else if (FData > valides.last().second.Date)
        FData = valides.last().second.Date;
}

// Rebuilds one calendar's blocked dates from the window's list. The old ones are cleared first, so
// repeated calls do not pile up.
void TM72FinestraCalendari::AplicaBloquejades(tM72Calendari* parCalendari)
{
    parCalendari->DatesBloquejades.clear();
    parCalendari->OnObteColorFons = [](QObject*, int, TM61TipusTramat&, TM61TipusTramat&, QColor&, QColor&) {};
    if (!DatesBloquejades)
        return;
    for (const QString& text : *DatesBloquejades) {
        // Entries are texts such as "20240315"; one that is not a date in that form is skipped.
        const QDate data = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        if (!data.isValid())
            continue;
        if (HiHaLimits() && !(data > FDataMin && data < FDataMax))
            continue;
        parCalendari->DatesBloquejades << data;
    }
    // Level 2 redraws the dates without the headers, which blocked days do not affect.
    parCalendari->CalRefresh(2);
}

// Picks the screen to place the window on: the main form's, else the edit's, else the primary one.
// The fixed rectangle at the end keeps the arithmetic in Disposa working when there is no screen
// at all.
QRect TM72FinestraCalendari::monitor() const
{
    QWidget* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
    QScreen* pantalla = principal ? principal->screen() : nullptr;
    if (!pantalla && EditorOrigen)
        pantalla = EditorOrigen->screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry() : QRect(0, 0, 1024, 768);
}

// Lays out the whole window for the current view and finishes by showing FData in it. It can be
// called repeatedly; the twelve calendars are created the first time they are needed and
// afterwards just hidden and shown.
void TM72FinestraCalendari::Disposa()
{
    const QRect pantalla = monitor();
    int amplada = cAmplada1, alcada = cAlcada1;
    if (FMostrar12Mesos) {
        // The grid starts from the single calendar's position, lowered by 19 pixels, so that
        // calendar must keep its place even while hidden.
        const QPoint origen(Calendari->x(), Calendari->y() + 19);
        for (int m = 1; m <= 12; ++m) {
            // A reference to the array slot, so that the new calendar is stored in it.
            tM72Calendari*& c = Calendaris[std::size_t(m - 1)];
            if (!c) {
                c = new tM72Calendari(this);
                c->setObjectName(QStringLiteral("Calendari%1").arg(m));
                c->hide();
                c->SetShowToday(false);
                c->MostraBotonsSuperiors = false;
                c->MostraDiaQuanNoEnfocat = false;
                // Each small calendar stays in its own month; FormKeyDown carries the date from
                // one to the next.
                c->DeixaCanviarDeMes = false;
                c->SetStartOfWeekEnd(Calendari->StartOfWeekEnd());
                c->SetWeekEndDays(Calendari->WeekEndDays());
                c->setFont(Calendari->font());
                c->SetCorreccio(Calendari->Correccio());
                c->setFocusPolicy(Qt::ClickFocus);
                connectaCalendari(c);
                // Day 1 exists in each month, and the real day is set by SetData at the end.
                c->SetDate(QDate(Calendari->CurrentYear, m, 1));
                c->RefrescaIdioma();
                // AplicaLimits updates only calendars that already exist, so one created later has
                // to copy the limits here.
                for (const auto& v : Calendari->ValidDates())
                    c->AddValidDate(v.second.Date);
                c->SetOnlyValidDates(HiHaLimits());
                if (DatesBloquejades)
                    AplicaBloquejades(c);
            }
        }
        const int w = Calendaris[0]->width(), h = Calendaris[0]->height();
        for (int m = 1; m <= 12; ++m) {
            tM72Calendari* c = Calendaris[std::size_t(m - 1)];
            // Four columns by three rows: July, m = 7, gives column 6 % 4 = 2 and row 6 / 4 = 1,
            // counted from 0. Neighbouring columns overlap by 5 pixels.
            c->move(origen.x() + (w - 5) * ((m - 1) % 4), origen.y() + h * ((m - 1) / 4));
            c->show();
        }
        Calendari->hide();
        amplada = cAmplada12;
        alcada = cAlcada12;
        BotoCALENDARI->PosaCaption2Lin(text(42624, QStringLiteral("1 mes")));
        BotoCALENDARI->PosaGlyphEspecial(tb2lg_Menys);
        setFixedSize(amplada, alcada);
        move(pantalla.left() + (pantalla.width() - amplada) / 2, pantalla.top() + (pantalla.height() - alcada) / 2);
    } else {
        for (tM72Calendari* c : Calendaris)
            if (c)
                c->hide();
        Calendari->RefrescaIdioma();
        Calendari->show();
        BotoCALENDARI->PosaCaption2Lin(text(42623, QStringLiteral("12 meses")));
        BotoCALENDARI->PosaGlyphEspecial(tb2lg_Mes);
        setFixedSize(amplada, alcada);
        if (EditorOrigen) {
            const QPoint esquerraDalt = EditorOrigen->mapToGlobal(QPoint(0, 0));
            // Lines up the right edges, less 2 pixels, without passing the screen's left edge. An
            // edit at x 500 and 100 wide, with a window of 203, gives 500 + 100 - 203 - 2 = 395.
            const int x = std::max(pantalla.left(), esquerraDalt.x() + EditorOrigen->width() - amplada - 2);
            int y = esquerraDalt.y() + EditorOrigen->height() - 2;
            // An edit in the lower half of the screen gets the window above it. On a screen 1080
            // high with its top at 0, an edit at y 700 gives 700 - 230 - 2 = 468; one at y 200 has
            // the window just below it.
            if (esquerraDalt.y() - pantalla.top() > pantalla.height() / 2)
                y = esquerraDalt.y() - alcada - 2;
            move(x, y);
        }
    }
    Fons->setGeometry(0, 0, amplada, alcada);
    PanellTitol->setGeometry(0, 0, amplada, 31);
    PeriodeBaixa->setGeometry(6, 6, 18, 18);
    PeriodePuja->setGeometry(amplada - 24, 6, 18, 18);
    // The area covered by the calendars, from the first one's corner to the last one's in the
    // twelve-month view. The grid must already be placed.
    const QRect zona = FMostrar12Mesos
                           ? QRect(Calendaris[0]->pos(), Calendaris[11]->geometry().bottomRight())
                           : Calendari->geometry();
    // With one month the frame starts 21 pixels lower, leaving out the title row that lies under
    // the title panel.
    BevelCalendari->setGeometry(zona.adjusted(-3, -3 + (FMostrar12Mesos ? 0 : 21), 3, 3));
    // Top of the button row, 34 pixels above the bottom: 196 for one month, 563 for twelve.
    const int baix = alcada - 34;
    Avui->setGeometry(12, baix - 24, 12, 12);
    LAvui->setGeometry(30, baix - 27, 52, 18);
    LDataAvui->setGeometry(84, baix - 27, 80, 18);
    BotoCALENDARI->setGeometry(8, baix, 84, 30);
    BotoINT->setGeometry(amplada - 86, baix + 2, 40, 28);
    BotoESC->setGeometry(amplada - 44, baix + 2, 36, 28);
    const QString hintAvui = hint(6622);
    // A label needs neither the hint after the bar nor the accelerator mark, so "&Hoy :" is shown
    // as "Hoy :".
    LAvui->setText(text(6622, QStringLiteral("&Hoy :")).section(QLatin1Char('|'), 0, 0).remove(QLatin1Char('&')));
    Avui->setToolTip(hintAvui);
    LAvui->setToolTip(hintAvui);
    LDataAvui->setToolTip(hintAvui);
    PeriodeBaixa->setToolTip(hint(42620));
    PeriodePuja->setToolTip(hint(42621));
    // Last, because the title, the calendars' dates and the focus depend on the view just laid
    // out.
    SetData(FData);
}

// The one place that changes the chosen date after it has been read, bringing calendars, title and
// focus into line. It does not check limits or blocked days, so browsing may pass through them;
// accepting does the check.
void TM72FinestraCalendari::SetData(const QDate& parValor)
{
    // An invalid date leaves everything as it was.
    if (!parValor.isValid())
        return;
    // Stored before the calendars are touched, since setting their date or focus can call back
    // into this method through the handlers.
    FData = parValor;
    if (FMostrar12Mesos) {
        for (int m = 1; m <= 12; ++m) {
            tM72Calendari* c = Calendaris[std::size_t(m - 1)];
            if (!c)
                continue;
            // For 15 March 2024 the March calendar gets the 15th and the other eleven day 1 of
            // their month in 2024, so a change of year moves them all.
            const QDate data = m == parValor.month() ? parValor : QDate(parValor.year(), m, 1);
            if (c->Date() != data)
                c->SetDate(data);
        }
        PanellTitol->setText(QString::number(parValor.year()));
        if (tM72Calendari* c = Calendaris[std::size_t(parValor.month() - 1)])
            c->setFocus();
    } else {
        if (Calendari->Date() != parValor)
            Calendari->SetDate(parValor);
        // Month names are indexed from 0, so March is element 2 and the title reads "marzo de
        // 2024" with the Spanish names.
        PanellTitol->setText(Calendari->MonthArray()[std::size_t(parValor.month() - 1)] + QStringLiteral(" de ")
                             + QString::number(parValor.year()));
        Calendari->setFocus();
    }
}

void TM72FinestraCalendari::SetMostrar12Mesos(bool parValor)
{
    // Asking for the view already shown does no layout, so a caller that needs one regardless must
    // call Disposa itself.
    if (FMostrar12Mesos == parValor)
        return;
    FMostrar12Mesos = parValor;
    Disposa();
}

void TM72FinestraCalendari::SetDataMin(const QDate& parValor)
{
    FDataMin = parValor;
    AplicaLimits();
}

void TM72FinestraCalendari::SetDataMax(const QDate& parValor)
{
    FDataMax = parValor;
    AplicaLimits();
}

// Rebuilds the valid dates of the existing calendars from the two limits. FData is not moved here;
// that happens in LimitaAValides when LlegeixDataEditor runs.
void TM72FinestraCalendari::AplicaLimits()
{
    // Cleared before HiHaLimits is asked, so that removing the limits also frees the calendars.
    Calendari->ClearValidDates();
    Calendari->SetOnlyValidDates(false);
    for (tM72Calendari* c : Calendaris)
        if (c) {
            c->ClearValidDates();
            c->SetOnlyValidDates(false);
        }
    if (!HiHaLimits())
        return;
    // One entry per day, both ends included: 1 to 31 March adds 31. A long period costs that many
    // entries in each calendar.
    for (QDate d = FDataMin; d <= FDataMax; d = d.addDays(1))
        Calendari->AddValidDate(d);
    Calendari->SetOnlyValidDates(true);
    for (tM72Calendari* c : Calendaris)
        if (c) {
            for (const auto& v : Calendari->ValidDates())
                c->AddValidDate(v.second.Date);
            c->SetOnlyValidDates(true);
        }
}

bool TM72FinestraCalendari::esBloquejada(const QDate& parData) const
{
    // The binary search needs the list in ascending order. Text order equals date order in this
    // form, as "20240131" comes before "20240201". Without a list no day is blocked.
    return DatesBloquejades
           && std::binary_search(DatesBloquejades->begin(), DatesBloquejades->end(),
                                 parData.toString(QStringLiteral("yyyyMMdd")));
}

// A date that PageUp, PageDown or a period button took outside the limits is no choice.
bool TM72FinestraCalendari::foraDeLimits(const QDate& parData) const
{
    return HiHaLimits() && (parData < FDataMin || parData > FDataMax);
}

void TM72FinestraCalendari::LAvuiClick()
{
    const QDate avui = QDate::currentDate();
    // Checked before SetData so that a refused today leaves the current choice as it was.
    if (foraDeLimits(avui) || esBloquejada(avui))
        return;
    SetData(avui);
    BotoINTClick();
}

// Accepts the current date. A blocked day or one outside the limits is refused and the window
// stays open for another choice.
void TM72FinestraCalendari::BotoINTClick()
{
    if (esBloquejada(FData) || foraDeLimits(FData))
        return;
    // If the edit has been destroyed or is of another type, the window closes without writing.
    if (auto* edit = qobject_cast<tM72Edit*>(EditorOrigen.data()))
        edit->PosaTextSenseFormat(FData.toString(QStringLiteral("dd/MM/yy")));
    // Closing keeps the window for reuse as long as it is not destroyed on close; the QPointer
    // covers both cases.
    close();
}

void TM72FinestraCalendari::BotoESCClick()
{
    close();
}

void TM72FinestraCalendari::BotoCALENDARIClick()
{
    SetMostrar12Mesos(!FMostrar12Mesos);
}

// Goes back one year with twelve months on show, one month otherwise.
void TM72FinestraCalendari::PeriodeBaixaClick()
{
    if (FMostrar12Mesos) {
        SetData(mateixDiaAny(FData, -1));
        return;
    }
    // The step is left to the calendar's own PageUp handling, and the new date returns through
    // OnDateChange. sendEvent finishes before it returns, so an event on the stack is enough.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(Calendari, &tecla);
}

void TM72FinestraCalendari::PeriodePujaClick()
{
    if (FMostrar12Mesos) {
        SetData(mateixDiaAny(FData, 1));
        return;
    }
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(Calendari, &tecla);
}

// Handles the window's keys after the base class has had its turn. True means the key is used up;
// false leaves it to the focused calendar.
bool TM72FinestraCalendari::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (TM72FinestraF::FormKeyDown(parTecla, parModificadors))
        return true;
    // Shift does not count as a modifier here, but with Ctrl or Alt the letters are left alone.
    const bool senseModificadors = !(parModificadors & (Qt::ControlModifier | Qt::AltModifier));
    switch (parTecla) {
    case VK::Escapada:
        BotoESCClick();
        return true;
    case cTeclaMes:
        SetMostrar12Mesos(true);
        return true;
    case cTeclaMenys:
        SetMostrar12Mesos(false);
        return true;
    case VK::Retorn:
        BotoINTClick();
        return true;
    case 'A':
    case 'H':
        if (senseModificadors) {
            LAvuiClick();
            return true;
        }
        return false;
    default:
        break;
    }
    // A single month moves through its own keys; the rest of this method is for crossing between
    // the twelve.
    if (!FMostrar12Mesos)
        return false;
    const int d = FData.day();
    const int l = FData.daysInMonth();
    QDate nova;
    switch (parTecla) {
    // Arrow keys act here at the edge of a month; inside it nova stays invalid and the focused
    // calendar handles the key. Right on 31 March gives 1 April, and on 31 December it gives 1
    // January of the next year.
    case VK::Esquerra:
        if (d == 1)
            nova = FData.addDays(-1);
        break;
    case VK::Dreta:
        if (d == l)
            nova = FData.addDays(1);
        break;
    case VK::Amunt:
        // In the first seven days a week back falls in the previous month: 5 March 2024 gives 27
        // February.
        if (d <= 7)
            nova = FData.addDays(-7);
        break;
    case VK::Avall:
        if (d >= l - 7)
            nova = FData.addDays(7);
        break;
    case VK::RePag:
        // addMonths cuts the day to the length of the target month: 31 March 2024 gives 29
        // February.
        nova = FData.addMonths(-1);
        break;
    case VK::AvPag:
        nova = FData.addMonths(1);
        break;
    default:
        break;
    }
    if (!nova.isValid())
        return false;
    SetData(nova);
    return true;
}

bool TM72FinestraCalendari::event(QEvent* event)
{
    // Losing the activation (a click elsewhere) closes without writing.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    // The base class still receives the event after the window has closed itself.
    return TM72FinestraF::event(event);
}

bool TM72FinestraCalendari::eventFilter(QObject* parObjecte, QEvent* event)
{
    if ((parObjecte == Avui || parObjecte == LAvui || parObjecte == LDataAvui)
        && event->type() == QEvent::MouseButtonPress) {
        LAvuiClick();
        // The press is used up here and does not reach the label.
        return true;
    }
    return TM72FinestraF::eventFilter(parObjecte, event);
}

// Entry point for an edit: prepares the shared window, lets the edit adjust it, reads the date and
// brings it to the front. An object that is not a date edit is ignored.
void ObreCalendariPerEdit(QObject* parEdit)
{
    auto* edit = qobject_cast<tM72Edit*>(parEdit);
    if (!edit || edit->Tipus() != tData)
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Editor"), QVariant::fromValue(static_cast<QObject*>(edit)));
    if (finestraCalendari) {
        TM72FinestraCalendari* f = finestraCalendari;
        // A new request starts from nothing of the last one's: its edit sets its own.
        f->EditorOrigen = edit;
        f->DataForzada = QDate();
        f->DatesBloquejades = nullptr;
        f->SetDataMin(QDate());
        f->SetDataMax(QDate());
        f->SetMostrar12Mesos(false);
        // Called explicitly because SetMostrar12Mesos does nothing when one month was already
        // showing, and the window must still move to the new edit.
        f->Disposa();
        f->show();
    } else {
        finestraCalendari = CreaFinestra<TM72FinestraCalendari>(0, opcions);
        // Owned by the main window, so that it goes with the program.
        if (QWidget* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr)
            finestraCalendari->setParent(principal, finestraCalendari->windowFlags());
        finestraCalendari->show();
    }
    // Runs before the date is read, so the limits and forced date it sets take effect in
    // LlegeixDataEditor.
    if (edit->OnMostraCalendari)
        edit->OnMostraCalendari(finestraCalendari);
    // The callback may have destroyed the window, which leaves the pointer null.
    if (!finestraCalendari)
        return;
    try {
        finestraCalendari->LlegeixDataEditor();
    } catch (const std::exception&) {
        // The previous date stays.
    }
    finestraCalendari->raise();
    finestraCalendari->activateWindow();
}
