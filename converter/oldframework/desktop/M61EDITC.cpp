#include "M61EDITC.h"

#include "LanguageTexts.h"
#include "M61BOTO.h"
#include "M61CALE1.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace {

QPointer<tM61EditcF> obert;

constexpr int kTextHoy = 237;

QString Text(int parNumero, bool parHint = false)
{
    QString text, hint;
    if (M61GLOB && M61GLOB->Idioma)
        M61GLOB->Idioma->SeparaTextIHint(parNumero, text, hint);
    return parHint ? hint : text;
}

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
    Calendari->setFocusPolicy(Qt::ClickFocus);
    // The form's 185 x 150 calendar: a smaller size of the font where this one is wider.
    for (int pixels = 15; pixels > 8 && (Calendari->width() > 185 || Calendari->height() > 150); --pixels) {
        QFont font = Calendari->font();
        font.setPixelSize(pixels - 1);
        Calendari->setFont(font);
    }
    Calendari->move(11, 12);
    Calendari->OnDateChange = [this](TM61BmCalendar* parCalendari) {
        if (parCalendari->hasFocus())
            PosaData(parCalendari->Date());
    };
    Calendari->OnEnter = Calendari->OnDateChange;
    Calendari->OnDateClick = [this](TM61BmCalendar*, int) { Accepta(); };
    Calendari->OnKeyEnter = [this](TM61BmCalendar*) { Accepta(); };
    Calendari->OnKeyCancel = [this](TM61BmCalendar*) { close(); };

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
        periode->setPalette(QApplication::palette());
        return periode;
    };
    PeriodeBaixa = boto(QStringLiteral("PeriodeBaixa"), QStringLiteral("<"));
    PeriodePuja = boto(QStringLiteral("PeriodePuja"), QStringLiteral(">"));
    connect(PeriodeBaixa, &QToolButton::clicked, this, [this] { PosaData(m61cale::MateixDiaMes(Data, -1)); });
    connect(PeriodePuja, &QToolButton::clicked, this, [this] { PosaData(m61cale::MateixDiaMes(Data, 1)); });

    LHoy = new QLabel(this);
    LHoy->setObjectName(QStringLiteral("LHoy"));
    LHoy->setFont(tahoma);
    LHoy->setText(Text(kTextHoy) + m61::DataATexteDDMMAAAA(m61::DataADies(QDate::currentDate())));
    LHoy->installEventFilter(this);
    M61BotoAceptar = new TM61BotoAceptar(this);
    M61BotoSalir = new TM61BotoSalir(this);
    M61BotoSalir->setProperty("Tag", 166);
    connect(M61BotoAceptar, &QAbstractButton::clicked, this, &tM61EditcF::Accepta);
    connect(M61BotoSalir, &QAbstractButton::clicked, this, &QWidget::close);
    Calendari->AplicaIdioma();
    ColocaVista();
}

tM61EditcF::~tM61EditcF() = default;

void tM61EditcF::ColocaVista()
{
    resize(203, 230);
    const int bisellAlt = height() - 47;
    PanelTitol->setGeometry(0, 0, width(), 31);
    PeriodeBaixa->move(4, 6);
    PeriodePuja->move(width() - 22, 6);
    // The title panel covers the calendar's own title row and arrows.
    Calendari->move(11, PanelTitol->height() - Calendari->RectTitol().bottom() - 1);
    PanelTitol->raise();
    LHoy->setGeometry(40, bisellAlt - 19, width() - 44, 18);
    PeriodeBaixa->setToolTip(Text(1154, true));
    PeriodePuja->setToolTip(Text(1155, true));
    M61BotoAceptar->setToolTip(Text(100, true));
    M61BotoSalir->setToolTip(Text(166, true));
    const int alcadaBotons = height() - bisellAlt - 12;
    M61BotoSalir->setGeometry(width() - 8 - 30 - 36, bisellAlt + 8, 66, alcadaBotons);
    M61BotoAceptar->setGeometry(M61BotoSalir->x() - 70, bisellAlt + 8, 66, alcadaBotons);
    PosaData(Data.isValid() ? Data : QDate::currentDate());
}

void tM61EditcF::PosaData(const QDate& parData)
{
    if (!parData.isValid())
        return;
    Data = parData;
    Calendari->PosaDate(parData);
    PanelTitol->setText(Calendari->CarregaNomsMesos().value(parData.month() - 1) + QStringLiteral(" de ")
                        + QString::number(parData.year()));
}

bool tM61EditcF::DataExclosa(const QDate& parData) const
{
    return DatesExcloses.contains(parData.toString(QStringLiteral("yyyyMMdd")));
}

void tM61EditcF::Accepta()
{
    if (DataExclosa(Data))
        return;
    if (EditOrigen)
        EditOrigen->PosaValor(m61::DataATexteDDMMAAAA(m61::DataADies(Data)));
    close();
}

void tM61EditcF::Avui()
{
    const QDate avui = QDate::currentDate();
    if (DataMinima.isValid() && DataMaxima.isValid() && (avui < DataMinima || avui > DataMaxima))
        return;
    if (DataExclosa(avui))
        return;
    PosaData(avui);
    Accepta();
}

void tM61EditcF::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Accepta(); return;
    case Qt::Key_A:
    case Qt::Key_H: Avui(); return;
    default: QWidget::keyPressEvent(event);
    }
}

bool tM61EditcF::event(QEvent* event)
{
    // A click outside closes the pop-up.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    return QWidget::event(event);
}

void tM61EditcF::closeEvent(QCloseEvent* event)
{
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
    if (parEdit->OnAbansCalendari)
        parEdit->OnAbansCalendari(finestra);
    QDate inici = finestra->DataInicial;
    if (!inici.isValid()) {
        const m61::TDateTime dies = m61::TexteADataSegur(parEdit->Valor());
        inici = dies != 0 ? m61::DiesAData(dies) : QDate::currentDate();
    }
    TM61BmCalendar* calendari = finestra->Calendari;
    if (calendari->OnlyValidDates && !calendari->DatesValides.isEmpty())
        inici = std::clamp(inici, calendari->DatesValides.first(), calendari->DatesValides.last());
    finestra->PosaData(inici);
    for (const QString& exclosa : std::as_const(finestra->DatesExcloses)) {
        const QDate data = QDate::fromString(exclosa, QStringLiteral("yyyyMMdd"));
        if (!calendari->OnlyValidDates || (data > finestra->DataMinima && data < finestra->DataMaxima))
            calendari->DatesMarcades << data;
    }
    // Under the edit, or above it in the lower half of the main form's monitor.
    const QPoint p = parEdit->mapToGlobal(QPoint(0, 0));
    const QScreen* monitor = DonaMonitorActiu();
    const QRect area = monitor ? monitor->geometry() : QRect(0, 0, 1024, 768);
    const int dalt = p.y() > area.top() + area.height() / 2 ? p.y() - finestra->height() - 2 : p.y() + parEdit->height() - 2;
    const int esquerra = std::max(area.left(), p.x() + parEdit->width() - finestra->width() - 2);
    finestra->move(esquerra, dalt);
    finestra->EditOrigen = parEdit;
    finestra->show();
    finestra->activateWindow();
    calendari->setFocus(Qt::OtherFocusReason);
}

tM61EditcF* CalendariEditObert()
{
    return obert;
}
