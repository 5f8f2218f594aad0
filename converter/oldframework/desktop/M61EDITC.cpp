/*
 * Runs the calendar pop-up of a date edit: it opens by the edit, moves through dates in a month
 * view or a year view, and writes the accepted date back. Data holds the current date, and
 * PosaData sets it and brings the title, the calendars and the focus into line; changes from the
 * calendars, the arrows and the keys lead there. Accepta passes Data to the edit, and closing goes
 * through closeEvent, which tells the edit that the pop-up is gone. The year view's twelve
 * calendars are made on its first use and afterwards only shown or hidden.
 */
#include "M61EDITC.h"

#include "M61BOTO.h"
#include "M61BOTO.Imatges.h"
#include "M61CALE1.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace {

// Turns null by itself when the window, which is deleted on closing, is destroyed.
QPointer<tM61EditcF> obert;

constexpr int kTextHoy = 237;

}  // namespace

tM61EditcF::tM61EditcF(QWidget* parPare) : QWidget(parPare, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("M61EDITC"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
    setPalette(paleta);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(15);

    Calendari = new TM61BmCalendar(this);
    Calendari->setObjectName(QStringLiteral("Calendari"));
    Calendari->setFont(tahoma);
    Calendari->ShowToday = false;
    Calendari->StartOfWeekEnd = 7;
    Calendari->WeekEndDays = 1;
    Calendari->Correccio = 2;
    Calendari->BevelOuter = TBevelCut::bvNone;
    Calendari->setFocusPolicy(Qt::ClickFocus);
    // The form's 185 x 150 calendar: a smaller size of the font where this one is wider.
    for (int pixels = 15; pixels > 8 && (Calendari->width() > 185 || Calendari->height() > 150); --pixels) {
        // Each pass tries one pixel less and the loop then reads the calendar's new size. It stops
        // at 8 pixels even if the calendar is still too large.
        QFont font = Calendari->font();
        font.setPixelSize(pixels - 1);
        Calendari->setFont(font);
    }
    Calendari->move(11, 12);
    PreparaCalendari(Calendari);

    PanelTitol = new QLabel(this);
    PanelTitol->setObjectName(QStringLiteral("PanelTitol"));
    PanelTitol->setAlignment(Qt::AlignCenter);
    PanelTitol->setAutoFillBackground(true);
    QPalette titol = PanelTitol->palette();
    titol.setColor(QPalette::Window, titol.color(QPalette::Highlight));
    titol.setColor(QPalette::WindowText, Qt::white);
    PanelTitol->setPalette(titol);
    QFont negreta = tahoma;
    negreta.setBold(true);
    PanelTitol->setFont(negreta);
    const auto boto = [this](const QString& parNom, const QString& parFletxa) {
        auto* periode = new QToolButton(PanelTitol);
        periode->setObjectName(parNom);
        periode->setText(parFletxa);
        periode->setFocusPolicy(Qt::NoFocus);
        periode->resize(18, 18);
        // Without a palette of its own the button would inherit the title's highlight background
        // and white text.
        periode->setPalette(QApplication::palette());
        return periode;
    };
    PeriodeBaixa = boto(QStringLiteral("PeriodeBaixa"), QStringLiteral("<"));
    PeriodePuja = boto(QStringLiteral("PeriodePuja"), QStringLiteral(">"));
    // A year at a time in the year view, a month in the month view.
    connect(PeriodeBaixa, &QToolButton::clicked, this, [this] { PosaData(m61cale::MateixDiaMes(Data, VistaAny ? -12 : -1)); });
    connect(PeriodePuja, &QToolButton::clicked, this, [this] { PosaData(m61cale::MateixDiaMes(Data, VistaAny ? 12 : 1)); });

    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Shape2->resize(24, 18);
    Shape2->installEventFilter(this);
    LHoy = new QLabel(this);
    LHoy->setObjectName(QStringLiteral("LHoy"));
    LHoy->setFont(tahoma);
    LHoy->setText(TexteSenseHintM61(kTextHoy) + m61::DataATexteDDMMAAAA(m61::DataADies(QDate::currentDate())));
    LHoy->installEventFilter(this);
    M61BotoFn1 = new TM61BotoFn(this);
    M61BotoFn1->setObjectName(QStringLiteral("M61BotoFn1"));
    connect(M61BotoFn1, &QAbstractButton::clicked, this, [this] { PosaVistaAny(!VistaAny); });
    M61BotoAceptar = new TM61BotoAceptar(this);
    M61BotoSalir = new TM61BotoSalir(this);
    M61BotoSalir->setProperty("Tag", 166);
    connect(M61BotoAceptar, &QAbstractButton::clicked, this, &tM61EditcF::Accepta);
    connect(M61BotoSalir, &QAbstractButton::clicked, this, &QWidget::close);
    Calendari->AplicaIdioma();
    // Last, because the layout places the children made above and sets the first date.
    ColocaVista();
}

tM61EditcF::~tM61EditcF() = default;

void tM61EditcF::PreparaCalendari(TM61BmCalendar* parCalendari)
{
    // Only the calendar with the focus may change Data. PosaData also sets dates in calendars
    // without it, and those must not come back as the user's choice.
    parCalendari->OnDateChange = [this](TM61BmCalendar* parOrigen) {
        if (parOrigen->hasFocus())
            PosaData(parOrigen->Date());
    };
    parCalendari->OnEnter = parCalendari->OnDateChange;
    // Accepta writes Data and not the clicked calendar's date, so the change must have reached
    // Data through the handler above by then.
    parCalendari->OnDateClick = [this](TM61BmCalendar*, int) { Accepta(); };
    parCalendari->OnKeyEnter = [this](TM61BmCalendar*) { Accepta(); };
    parCalendari->OnKeyCancel = [this](TM61BmCalendar*) { close(); };
    parCalendari->installEventFilter(this);
}

void tM61EditcF::CreaCalendarisMes()
{
    const QPoint primer(Calendari->x(), Calendari->y() + 19);
    for (int mes = 1; mes <= 12; ++mes) {
        auto* calendari = new TM61BmCalendar(this);
        calendari->setObjectName(QStringLiteral("CalendariMes%1").arg(mes));
        calendari->hide();
        // The month calendar's font, which the constructor may have made smaller to fit.
        calendari->setFont(Calendari->font());
        calendari->ShowToday = false;
        calendari->StartOfWeekEnd = Calendari->StartOfWeekEnd;
        calendari->WeekEndDays = Calendari->WeekEndDays;
        calendari->Correccio = Calendari->Correccio;
        calendari->MostraFletxes = false;
        calendari->MarcaSenseFocus = false;
        calendari->CanviMesLliure = false;
        calendari->BevelOuter = TBevelCut::bvNone;
        calendari->setFocusPolicy(Qt::ClickFocus);
        calendari->AplicaIdioma();
        calendari->PosaDate(QDate(Data.year(), mes, 1));
        calendari->CalculaMides();
        // Four columns by three rows: June, month 6, gets column 5 % 4 = 1 and row 5 / 4 = 1.
        // Neighbours in a row overlap by 5 pixels.
        calendari->move(primer.x() + ((mes - 1) % 4) * (calendari->width() - 5) + 0,
                        primer.y() + ((mes - 1) / 4) * calendari->height());
        // These are copied once, when the year view is first opened; a later change to the month
        // calendar's dates or colour handler does not reach the small ones.
        calendari->DatesValides = Calendari->DatesValides;
        calendari->OnlyValidDates = DataMinima.isValid() && DataMaxima.isValid();
        calendari->DatesMarcades = Calendari->DatesMarcades;
        calendari->OnObteColorFons = Calendari->OnObteColorFons;
        // The handlers go on last, so that setting the first date above does not go through them
        // to PosaData.
        PreparaCalendari(calendari);
        CalendarisMes << calendari;
    }
}

void tM61EditcF::PosaLlocVistaMes(const QPoint& parLloc)
{
    // Kept even in the year view, which has a position of its own; ColocaVista moves back here on
    // the return to the month view.
    llocVistaMes_ = parLloc;
    if (!VistaAny)
        move(parLloc);
}

void tM61EditcF::PosaVistaAny(bool parVistaAny)
{
    if (parVistaAny == VistaAny)
        return;
    VistaAny = parVistaAny;
    ColocaVista();
}

void tM61EditcF::ColocaVista()
{
    if (VistaAny) {
        if (CalendarisMes.isEmpty())
            CreaCalendarisMes();
        for (TM61BmCalendar* calendari : std::as_const(CalendarisMes))
            calendari->show();
        resize(748, 597);
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        const QRect area = pantalla ? pantalla->geometry() : QRect(0, 0, 1024, 768);
        const QScreen* monitor = DonaMonitorActiu();
        const QRect areaMonitor = monitor ? monitor->geometry() : area;
        move(area.left() + (area.width() - width()) / 2, areaMonitor.top() + (areaMonitor.height() - height()) / 2);
        Calendari->hide();
        M61BotoFn1->PosaImatge(tBotoSigneMenys);
    } else {
        for (TM61BmCalendar* calendari : std::as_const(CalendarisMes))
            calendari->hide();
        Calendari->AplicaIdioma();
        resize(203, 230);
        move(llocVistaMes_);
        M61BotoFn1->PosaImatge(tBotoSigneMes);
        Calendari->show();
    }
    PeriodeBaixa->setToolTip(HintM61(1154));
    PeriodePuja->setToolTip(HintM61(1155));
    Shape2->setToolTip(HintM61(1153));
    M61BotoFn1->setToolTip(HintM61(VistaAny ? 1157 : 1156));
    M61BotoAceptar->setToolTip(HintM61(100));
    M61BotoSalir->setToolTip(HintM61(166));
    // The button row hangs from the bottom right corner. In the month view, 203 x 230, bisellAlt
    // is 183 and bisellAmple 195: the buttons are 230 - 183 - 12 = 35 high, M61BotoSalir starts at
    // 195 - 66 = 129 and M61BotoAceptar at 59.
    const int bisellAlt = height() - 47;
    const int bisellAmple = width() - 8;
    PanelTitol->setGeometry(0, 0, width(), 31);
    PanelTitol->raise();
    PeriodeBaixa->move(4, 6);
    PeriodePuja->move(width() - 22, 6);
    // The title panel covers the month calendar's own title row and arrows.
    Calendari->move(11, PanelTitol->height() - Calendari->RectTitol().bottom() - 1);
    Shape2->move(10, bisellAlt - 20);
    LHoy->setGeometry(40, bisellAlt - 19, 160, 18);
    const int alcadaBotons = height() - bisellAlt - 12;
    M61BotoSalir->setGeometry(bisellAmple - 30 - 36, bisellAlt + 8, 66, alcadaBotons);
    M61BotoAceptar->setGeometry(M61BotoSalir->x() - 70, bisellAlt + 8, 66, alcadaBotons);
    M61BotoFn1->setGeometry(8, bisellAlt + 8, alcadaBotons, alcadaBotons);
    // Sets the date again so that the calendars now on show, the title and the focus match the
    // view; with no date yet it starts on today.
    PosaData(Data.isValid() ? Data : QDate::currentDate());
}

void tM61EditcF::PosaData(const QDate& parData)
{
    if (!parData.isValid())
        return;
    // Data changes before the calendars do, because giving one the focus can call back here
    // through OnEnter with that calendar's date. For the same reason the calendars get their dates
    // before the focus moves.
    Data = parData;
    if (!VistaAny) {
        Calendari->PosaDate(parData);
        PanelTitol->setText(Calendari->CarregaNomsMesos().value(parData.month() - 1) + QStringLiteral(" de ")
                            + QString::number(parData.year()));
        // Before the window is shown the focus is left alone; MostraCalendariEdit sets it after
        // show().
        if (isVisible())
            Calendari->setFocus(Qt::OtherFocusReason);
        return;
    }
    // 15 March 2024 goes whole to the third calendar; the others get the first of their month in
    // 2024.
    for (int mes = 1; mes <= CalendarisMes.size(); ++mes)
        CalendarisMes.at(mes - 1)->PosaDate(mes == parData.month() ? parData : QDate(parData.year(), mes, 1));
    PanelTitol->setText(QString::number(parData.year()));
    if (isVisible())
        CalendarisMes.at(parData.month() - 1)->setFocus(Qt::OtherFocusReason);
}

bool tM61EditcF::DataExclosa(const QDate& parData) const
{
    // The list holds dates as text: 7 March 2024 is excluded by 20240307, and an entry in another
    // format would never match.
    return DatesExcloses.contains(parData.toString(QStringLiteral("yyyyMMdd")));
}

void tM61EditcF::Accepta()
{
    // An excluded date is refused without a message, and the pop-up stays open for another choice.
    if (DataExclosa(Data))
        return;
    if (EditOrigen)
        EditOrigen->PosaValor(m61::DataATexteDDMMAAAA(m61::DataADies(Data)));
    close();
}

void tM61EditcF::Avui()
{
    const QDate avui = QDate::currentDate();
    // The range counts only when both limits are valid, and the limits themselves are allowed.
    // Outside it, or on an excluded day, nothing changes and the pop-up stays open.
    if (DataMinima.isValid() && DataMaxima.isValid() && (avui < DataMinima || avui > DataMaxima))
        return;
    if (DataExclosa(avui))
        return;
    PosaData(avui);
    Accepta();
}

bool tM61EditcF::TractaTecla(QKeyEvent* parTecla)
{
    // Plus and minus switch the view only from the numeric keypad. True means that the key is used
    // up; false leaves it to the calendar with the focus or to the default handling.
    const bool teclatNumeric = parTecla->modifiers() & Qt::KeypadModifier;
    switch (parTecla->key()) {
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: Accepta(); return true;
    case Qt::Key_A:
    case Qt::Key_H: Avui(); return true;
    case Qt::Key_Plus:
        if (!teclatNumeric)
            return false;
        PosaVistaAny(true);
        return true;
    case Qt::Key_Minus:
        if (!teclatNumeric)
            return false;
        PosaVistaAny(false);
        return true;
    default: break;
    }
    // In the month view the remaining keys are the calendar's own business.
    if (!VistaAny)
        return false;
    // The small calendars keep to their month: the pop-up crosses into the next one.
    const int dia = Data.day();
    const int dies = Data.daysInMonth();
    switch (parTecla->key()) {
    case Qt::Key_Left:
        // From 1 March 2024 Left goes to 29 February, and PosaData moves the focus to the February
        // calendar. On any other day the small calendar makes the step itself.
        if (dia != 1)
            return false;
        PosaData(Data.addDays(-1));
        return true;
    case Qt::Key_Right:
        if (dia != dies)
            return false;
        PosaData(Data.addDays(1));
        return true;
    case Qt::Key_Up:
        // Only the first seven days have no day a week earlier in the month: 5 March 2024 goes to
        // 27 February.
        if (dia > 7)
            return false;
        PosaData(Data.addDays(-7));
        return true;
    case Qt::Key_Down:
        // With 31 days, the 23rd is left to the calendar and the 25th goes to the 1st of the next
        // month.
        if (dia < dies - 7)
            return false;
        PosaData(Data.addDays(7));
        return true;
    case Qt::Key_PageUp: PosaData(m61cale::MateixDiaMes(Data, -1)); return true;
    case Qt::Key_PageDown: PosaData(m61cale::MateixDiaMes(Data, 1)); return true;
    default: return false;
    }
}

void tM61EditcF::keyPressEvent(QKeyEvent* event)
{
    if (!TractaTecla(event))
        QWidget::keyPressEvent(event);
}

bool tM61EditcF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // Keys reach the pop-up before the calendar with the focus, which sees only those that
    // TractaTecla turns down.
    if (event->type() == QEvent::KeyPress && qobject_cast<TM61BmCalendar*>(parObjecte))
        return TractaTecla(static_cast<QKeyEvent*>(event));
    // A plain label and frame have no click signal, so the press is caught here; both stand for
    // today's date.
    if (event->type() == QEvent::MouseButtonPress && (parObjecte == LHoy || parObjecte == Shape2)) {
        Avui();
        return true;
    }
    return QWidget::eventFilter(parObjecte, event);
}

bool tM61EditcF::event(QEvent* event)
{
    // A click outside closes the pop-up.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    // Closing only schedules the deletion, so the object is still there for this call. The
    // visibility test above keeps the hiding of the window from closing it a second time.
    return QWidget::event(event);
}

void tM61EditcF::closeEvent(QCloseEvent* event)
{
    // Accepting, cancelling and clicking outside all pass here, so this is where the edit's open
    // mark is cleared and its drawing refreshed.
    if (EditOrigen) {
        EditOrigen->CalendariObert = false;
        EditOrigen->update();
    }
    QWidget::closeEvent(event);
}

void MostraCalendariEdit(TM61Edit* parEdit)
{
    if (!parEdit || parEdit->EditTipus() != TM61TipusEdit::tData)
        return;
    auto* finestra = new tM61EditcF;
    obert = finestra;
    // The handler must run before anything below: it may set the initial date, the valid range and
    // the excluded dates, which are read from here on.
    if (parEdit->OnAbansCalendari)
        parEdit->OnAbansCalendari(finestra);
    QDate inici = finestra->DataInicial;
    if (!inici.isValid()) {
        const m61::TDateTime dies = m61::TexteADataSegur(parEdit->Valor());
        // A day number of 0 stands for no usable date in the edit, and the calendar then opens on
        // today.
        inici = dies != 0 ? m61::DiesAData(dies) : QDate::currentDate();
    }
    TM61BmCalendar* calendari = finestra->Calendari;
    // With valid dates from 10 to 20 January, a typed 25 January opens on the 20th. The list must
    // be in ascending order, since its first and last entries are taken as the bounds.
    if (calendari->OnlyValidDates && !calendari->DatesValides.isEmpty())
        inici = std::clamp(inici, calendari->DatesValides.first(), calendari->DatesValides.last());
    finestra->PosaData(inici);
    for (const QString& exclosa : std::as_const(finestra->DatesExcloses)) {
        const QDate data = QDate::fromString(exclosa, QStringLiteral("yyyyMMdd"));
        if (!calendari->OnlyValidDates || (data > finestra->DataMinima && data < finestra->DataMaxima))
            calendari->DatesMarcades << data;
    }
    // An empty band handler, so that the excluded dates are shaded.
    if (!finestra->DatesExcloses.isEmpty())
        calendari->OnObteColorFons = [](TM61BmCalendar*, int, m61cale::TM61TipusTramat&, m61cale::TM61TipusTramat&, QColor&,
                                        QColor&) {};
    // Under the edit, or above it in the lower half of the main form's monitor.
    const QPoint p = parEdit->mapToGlobal(QPoint(0, 0));
    const QScreen* monitor = DonaMonitorActiu();
    const QRect area = monitor ? monitor->geometry() : QRect(0, 0, 1024, 768);
    // On a monitor 1080 high starting at 0, an edit at y = 700 is past the middle, so a window 230
    // high goes to 700 - 230 - 2 = 468. An edit 21 high at y = 200 gets it at 219, two pixels over
    // its lower edge.
    const int dalt = p.y() > area.top() + area.height() / 2 ? p.y() - finestra->height() - 2 : p.y() + parEdit->height() - 2;
    // The right edges line up, less two pixels, but the window does not start left of the monitor:
    // an edit at x = 100, 74 wide, would put a window of 203 at -31, so it goes to 0.
    const int esquerra = std::max(area.left(), p.x() + parEdit->width() - finestra->width() - 2);
    finestra->PosaLlocVistaMes(QPoint(esquerra, dalt));
    // Set only once the date and the place are ready; without it Accepta would close the window
    // and write nothing.
    finestra->EditOrigen = parEdit;
    finestra->show();
    finestra->activateWindow();
    calendari->setFocus(Qt::OtherFocusReason);
}

tM61EditcF* CalendariEditObert()
{
    // Null when no pop-up exists. Just after a close it can still give the hidden window, until
    // the event loop deletes it.
    return obert;
}
