#include "M72.Operacions.CanviData.h"

#include "Buttons.h"
#include "FrameworkWindowCommands.h"
#include "M72.Controls.Calendari.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CanviData.Logica.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

namespace {


void pintaTitol(tM72Label* parEtiqueta)
{
    QPalette paleta = parEtiqueta->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    parEtiqueta->setPalette(paleta);
}

}  // namespace

void TM72CanviDataF::EscriuFechaTrabajo(const QDate& parData)
{
    fEscrivintData = true;
    FechaTrabajo->PosaTextSenseFormat(FormataDataDDMMAAAA(parData));
    fEscrivintData = false;
}

QString TM72CanviDataF::titolMes(const QDate& parData) const
{
    return Calendario->MonthArray()[std::size_t(parData.month() - 1)] + QStringLiteral(" de ")
           + QString::number(parData.year());
}

TM72CanviDataF::TM72CanviDataF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72CanviDataF"));
    setWindowTitle(TextProgramaODefecte(1950, QStringLiteral("Fecha de trabajo")));
    Titol->setText(TextProgramaODefecte(1951, QStringLiteral("Cambio de Fecha")));
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setGeometry(12, 8, 228, 24);
    pintaTitol(Titol);

    MarcCalendario = new tM72Marc(this);
    MarcCalendario->setObjectName(QStringLiteral("MarcCalendario"));
    MarcCalendario->setGeometry(10, 38, 232, 214);
    // A panel of its own, in the active-caption colours: white on dark blue.
    PanelTitulo = new QLabel(MarcCalendario);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setGeometry(6, 6, 220, 22);
    PanelTitulo->setAlignment(Qt::AlignCenter);
    PanelTitulo->setAutoFillBackground(true);
    QPalette colorsTitol = PanelTitulo->palette();
    colorsTitol.setColor(QPalette::Window, QColor(0x0A, 0x24, 0x6A));
    colorsTitol.setColor(QPalette::WindowText, Qt::white);
    PanelTitulo->setPalette(colorsTitol);
    QFont lletraTitol = PanelTitulo->font();
    lletraTitol.setBold(true);
    PanelTitulo->setFont(lletraTitol);
    PeriodoBaja = new QToolButton(PanelTitulo);
    PeriodoBaja->setObjectName(QStringLiteral("PeriodoBaja"));
    PeriodoBaja->setText(QStringLiteral("<"));
    PeriodoBaja->setAutoRaise(true);
    PeriodoBaja->setGeometry(1, 1, 20, 20);
    PeriodoBaja->setStyleSheet(QStringLiteral("color: white;"));
    PeriodoBaja->setFocusPolicy(Qt::NoFocus);
    PeriodoSube = new QToolButton(PanelTitulo);
    PeriodoSube->setObjectName(QStringLiteral("PeriodoSube"));
    PeriodoSube->setText(QStringLiteral(">"));
    PeriodoSube->setAutoRaise(true);
    PeriodoSube->setGeometry(199, 1, 20, 20);
    PeriodoSube->setStyleSheet(QStringLiteral("color: white;"));
    PeriodoSube->setFocusPolicy(Qt::NoFocus);

    // The calendar's own title row lies under the panel, which shows the month and year.
    Calendario = new tM72Calendari(MarcCalendario);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    // Without Tahoma a condensed face keeps the rows high enough for the month buttons.
    QFont lletra;
    lletra.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    for (int pixels = 15; pixels >= 8; --pixels) {
        lletra.setPixelSize(pixels);
        Calendario->setFont(lletra);
        Calendario->SetIdealSize();
        if (Calendario->width() <= 222 && Calendario->height() + 28 - Calendario->FontHeight <= 208)
            break;
    }
    Calendario->move(6 + (220 - Calendario->width()) / 2, 26 - Calendario->FontHeight);
    Calendario->SetShowToday(false);
    // Only Sunday is week-end.
    Calendario->SetStartOfWeekEnd(7);
    Calendario->SetWeekEndDays(1);
    Calendario->setFocusPolicy(Qt::ClickFocus);
    PanelTitulo->raise();
    connect(PeriodoBaja, &QToolButton::clicked, this, [this] { Calendario->AplicaTecla(tM72TeclaCalendari::RePag, false); });
    connect(PeriodoSube, &QToolButton::clicked, this, [this] { Calendario->AplicaTecla(tM72TeclaCalendari::AvPag, false); });
    Calendario->OnDateChange = [this] { SetData(Calendario->Date()); };
    Calendario->OnDateClick = [this](QObject*, int) { CalendarioDateClick(); };
    Calendario->OnKeyEnter = [this] {
        if (BotoINT->isEnabled())
            BotoINT->click();
    };

    ShapeHoy = new tM72Label(this);
    ShapeHoy->setObjectName(QStringLiteral("ShapeHoy"));
    ShapeHoy->setGeometry(16, 260, 14, 14);
    ShapeHoy->setFrameShape(QFrame::Box);
    ShapeHoy->setStyleSheet(QStringLiteral("border: 2px solid #c00000;"));
    LHoy = CreaEtiquetaText(this, QStringLiteral("LHoy"), 1953, {36, 258, 60, 18});
    if (LHoy->text().isEmpty())
        LHoy->setText(QStringLiteral("&Hoy :"));
    LFechaHoy = new tM72Label(this);
    LFechaHoy->setObjectName(QStringLiteral("LFechaHoy"));
    LFechaHoy->setGeometry(100, 258, 100, 18);
    for (QWidget* control : {static_cast<QWidget*>(ShapeHoy), static_cast<QWidget*>(LHoy),
                             static_cast<QWidget*>(LFechaHoy)})
        control->installEventFilter(this);

    MarcFechaTrabajo = new tM72Marc(this);
    MarcFechaTrabajo->setObjectName(QStringLiteral("MarcFechaTrabajo"));
    MarcFechaTrabajo->setGeometry(10, 282, 232, 44);
    LFechaTrabajo = CreaEtiquetaText(MarcFechaTrabajo, QStringLiteral("LFechaTrabajo"), 1952, {8, 12, 120, 20});
    if (LFechaTrabajo->text().isEmpty())
        LFechaTrabajo->setText(QStringLiteral("Fecha de Trabajo"));
    FechaTrabajo = new tM72Edit(MarcFechaTrabajo);
    FechaTrabajo->setObjectName(QStringLiteral("FechaTrabajo"));
    FechaTrabajo->PosaTipus(tData);
    FechaTrabajo->PosaTipusBoto(TbDesplegaCalendari);
    FechaTrabajo->setGeometry(132, 10, 90, 22);
    // The typed edit rewrites its text as it goes: every change counts, the user's typing and a
    // day chosen in the date picker alike, but not the calendar's own date written back.
    connect(FechaTrabajo, &QLineEdit::textChanged, this, [this] {
        if (!fEscrivintData)
            FechaTrabajoChange();
    });
    FechaTrabajo->installEventFilter(this);

    connect(BotoINT, &QAbstractButton::clicked, this, &TM72CanviDataF::BotoINTClick);
}

void TM72CanviDataF::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(252, 378 + BotoESC->height());
    setFixedSize(size());
    MarcCalendario->PosaColorMarc(ColorDeBGR(0xEA7500));
    MarcFechaTrabajo->PosaColorMarc(ColorDeBGR(0xEA7500));
    const QDateTime dataUsuari = GLOB() ? GLOB()->DonaDataUsuari() : QDateTime::currentDateTime();
    SetData(dataUsuari.date());
    LFechaHoy->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    FechaTrabajo->setFocus();
}

void TM72CanviDataF::SetData(const QDate& parData)
{
    if (!parData.isValid())
        return;
    fData = parData;
    if (Calendario->Date() != parData)
        Calendario->SetDate(parData);
    PanelTitulo->setText(titolMes(parData));
    if (!FechaTrabajo->hasFocus())
        EscriuFechaTrabajo(parData);
}

void TM72CanviDataF::PosaAvui()
{
    SetData(QDate::currentDate());
    EscriuFechaTrabajo(fData);
}

void TM72CanviDataF::FechaTrabajoChange()
{
    const QDate data = DataDeTextEscrit(FechaTrabajo->TextSenseFormat());
    fData = data;
    Calendario->SetDate(data);
    PanelTitulo->setText(titolMes(data));
}

void TM72CanviDataF::FechaTrabajoExit()
{
    // A text that is no date stays for the user to mend; the edit says why.
    if (!DataTeclejadaValida())
        return;
    EscriuFechaTrabajo(Calendario->Date());
}

bool TM72CanviDataF::DataTeclejadaValida() const
{
    return CompletaDataEdit(FechaTrabajo->Config(), FechaTrabajo->text()).has_value();
}

void TM72CanviDataF::CalendarioDateClick()
{
    EscriuFechaTrabajo(Calendario->Date());
    FechaTrabajo->selectAll();
}

bool TM72CanviDataF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if ((parObjecte == ShapeHoy || parObjecte == LHoy || parObjecte == LFechaHoy)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        PosaAvui();
        if (parObjecte == ShapeHoy && event->type() == QEvent::MouseButtonDblClick && BotoINT->isEnabled())
            BotoINT->click();
        return true;
    }
    if (parObjecte == FechaTrabajo && event->type() == QEvent::FocusOut)
        FechaTrabajoExit();
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

bool TM72CanviDataF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (TM72TRAREspecialF::FormKeyDown(parTecla, parModificadors))
        return true;
    if ((parTecla == 13) && BotoINT->isEnabled()) {
        BotoINT->setFocus();
        if (BotoINT->hasFocus())
            BotoINT->click();
        return true;
    }
    // A and H: today, wherever the focus is.
    if ((parTecla == 65 || parTecla == 72) && !(parModificadors & (Qt::ControlModifier | Qt::AltModifier))) {
        PosaAvui();
        return true;
    }
    return false;
}

void TM72CanviDataF::BotoINTClick()
{
    // Leaving the edit for the button has already said why; only an edit still focused has not.
    if (!DataTeclejadaValida()) {
        if (FechaTrabajo->hasFocus())
            FechaTrabajo->AvisaSiNoEsData(FechaTrabajo->text());
        FechaTrabajo->setFocus();
        return;
    }
    if (GLOB())
        AcceptaDataTreball(*GLOB(), Calendario->Date());
    done(mr::Ok);
}

void ObreCanviData()
{
    tM72Opcions opcions;
    ObreFinestraModal<TM72CanviDataF>(cComandaCanviData, opcions);
}
