// The work date dialog.

#include "M61CVIDT.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CALE1.h"
#include "M61CVIDT.Regles.h"
#include "M61Edit.Regles.h"
#include "M61Edit.h"
#include "M61Main.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "OldUtilities.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// Lets the user pick the work date from a calendar, by typing it or by jumping to today, and
// stores it on acceptance. PosaData brings calendar, edit and month title to one date; calendar
// moves and the today shortcuts go through it. Typing takes a path of its own, which moves the
// calendar and title but leaves the edit alone, and fPosantData tells the two apart. Accepting
// saves the calendar's date for the user, then refreshes the main window if there is one.
constexpr int kOperacioCVIDT = 9610;
constexpr int kTextAvuiCVIDT = 1152;
constexpr int kHintAvuiCVIDT = 1153;
constexpr int kHintMesAnteriorCVIDT = 1154;
constexpr int kHintMesSeguentCVIDT = 1155;

QString TexteAvuiCVIDT()
{
    return m61::DataATexteDDMMAAAA(m61::DataADies(QDate::currentDate()));
}

}  // namespace

TM61CVIDTF::TM61CVIDTF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61CVIDTF"));
    setWindowTitle(QStringLiteral(" Configurar Empresa"));
    Titol->setText(QStringLiteral("Cambio de Fecha"));
    Marc1 = new TM61Marc(Panell);
    Marc1->setObjectName(QStringLiteral("Marc1"));
    Marc1->setGeometry(16, 44, 268, 224);
    Marc2 = new TM61Marc(Panell);
    Marc2->setObjectName(QStringLiteral("Marc2"));
    Marc2->setGeometry(296, 44, 200, 224);
    PanelTitol = new QLabel(Panell);
    PanelTitol->setObjectName(QStringLiteral("PanelTitol"));
    PanelTitol->setAlignment(Qt::AlignCenter);
    PanelTitol->setGeometry(52, 54, 196, 22);
    QFont negreta = PanelTitol->font();
    negreta.setBold(true);
    PanelTitol->setFont(negreta);
    PeriodeBaixa = new QToolButton(Panell);
    PeriodeBaixa->setObjectName(QStringLiteral("PeriodeBaixa"));
    PeriodeBaixa->setArrowType(Qt::LeftArrow);
    PeriodeBaixa->setAutoRaise(true);
    PeriodeBaixa->setGeometry(26, 54, 22, 22);
    // The arrows refuse focus, so a click on one does not take the keyboard away from the
    // calendar.
    PeriodeBaixa->setFocusPolicy(Qt::NoFocus);
    PeriodePuja = new QToolButton(Panell);
    PeriodePuja->setObjectName(QStringLiteral("PeriodePuja"));
    PeriodePuja->setArrowType(Qt::RightArrow);
    PeriodePuja->setAutoRaise(true);
    PeriodePuja->setGeometry(252, 54, 22, 22);
    PeriodePuja->setFocusPolicy(Qt::NoFocus);
    Calendari = new TM61BmCalendar(Panell);
    Calendari->setObjectName(QStringLiteral("Calendari"));
    Calendari->MostraFletxes = false;
    Calendari->ShowToday = false;
    Calendari->setGeometry(26, 80, 248, 178);
    LDataTreball = new QLabel(QStringLiteral("Fecha de Trabajo"), Panell);
    LDataTreball->setObjectName(QStringLiteral("LDataTreball"));
    LDataTreball->setGeometry(312, 70, 170, 17);
    DataTreball = new TM61Edit(Panell);
    DataTreball->setObjectName(QStringLiteral("DataTreball"));
    DataTreball->PosaEditTipus(TM61TipusEdit::tCaracter);
    DataTreball->setMaxLength(8);
    DataTreball->setGeometry(312, 92, 80, 21);
    LDataTreball->setBuddy(DataTreball);
    Shape2 = new QFrame(Panell);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setGeometry(312, 200, 168, 48);
    Shape2->setCursor(Qt::PointingHandCursor);
    LHoy = new QLabel(Panell);
    LHoy->setObjectName(QStringLiteral("LHoy"));
    LHoy->setAlignment(Qt::AlignCenter);
    LHoy->setGeometry(316, 214, 160, 20);
    LHoy->setCursor(Qt::PointingHandCursor);

    // The calendar already holds the date it passes here, so PosaData finds both equal and does
    // not set it again; only the title and the edit are refreshed.
    Calendari->OnDateChange = [this](TM61BmCalendar*) { PosaData(Calendari->Date()); };
    Calendari->OnEnter = [this](TM61BmCalendar*) { PosaData(Calendari->Date()); };
    connect(PeriodeBaixa, &QToolButton::clicked, this, [this] { PremTeclaCalendari(Qt::Key_PageUp); });
    connect(PeriodePuja, &QToolButton::clicked, this, [this] { PremTeclaCalendari(Qt::Key_PageDown); });
    connect(DataTreball, &QLineEdit::textChanged, this, [this](const QString& parText) {
        // The calendar follows the typing; the edit is rewritten only when it is left.
        if (fPosantData)
            return;
        const QDate data = DataTeclejadaCVIDT(parText, QDate::currentDate());
        fData = data;
        Calendari->PosaDate(data);
        PanelTitol->setText(TitolMesCVIDT(data, Calendari->CarregaNomsMesos()));
    });
    // Drops every connection from Aceptar to this window, including one made by the base form, so
    // that a click runs only the handler below. It has to come before the connect, which it would
    // otherwise undo too.
    disconnect(Aceptar, nullptr, this, nullptr);
    connect(Aceptar, &QAbstractButton::clicked, this, &TM61CVIDTF::AceptarClick);
    // The base form's filter of the application brings every key and click here first.
    FormCreate();
}

// Runs at the end of the constructor because it styles and fills the widgets created there.
void TM61CVIDTF::FormCreate()
{
    TTM61TRAR::FormCreate();
    Panell->resize(512, 284);
    AjustaFinestra();
    PosaIconaFinestraMenu(this, kOperacioCVIDT);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    PanelTitol->setPalette(paleta);
    for (TM61Marc* marc : {Marc1, Marc2}) {
        marc->PosaColorMarc(ColorDeBGR(0xEA7500));
        marc->PosaColorRelleu(ColorDeBGR(0xFFE9D5));
    }
    PosaHintIdioma(PeriodeBaixa, kHintMesAnteriorCVIDT);
    PosaHintIdioma(PeriodePuja, kHintMesSeguentCVIDT);
    PosaHintIdioma(Shape2, kHintAvuiCVIDT);
    Calendari->AplicaIdioma();
    LHoy->setText(TexteSenseHintM61(kTextAvuiCVIDT).trimmed() + u' ' + TexteAvuiCVIDT());
    try {
        // Starts from the stored work date, or from today when none is set. An EM72Error raised
        // here is absorbed, so the window is still built.
        PosaData(M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate());
    } catch (const EM72Error&) {
    }
}

void TM61CVIDTF::PosaData(const QDate& parData)
{
    // An invalid date changes nothing: the previous one stays on screen and in fData.
    if (!parData.isValid())
        return;
    fData = parData;
    if (Calendari->Date() != parData)
        Calendari->PosaDate(parData);
    PanelTitol->setText(TitolMesCVIDT(parData, Calendari->CarregaNomsMesos()));
    // setText emits textChanged at once, before it returns. The flag makes that handler leave
    // early; otherwise the text just written would be parsed back as if typed and the calendar set
    // again.
    fPosantData = true;
    DataTreball->setText(TexteEditCVIDT(parData));
    fPosantData = false;
    Calendari->setFocus(Qt::OtherFocusReason);
}

// Leaves the month step to the calendar's own key handling. sendEvent delivers before returning,
// so the events can live on the stack.
void TM61CVIDTF::PremTeclaCalendari(int parTecla)
{
    QKeyEvent premuda(QEvent::KeyPress, parTecla, Qt::NoModifier);
    QApplication::sendEvent(Calendari, &premuda);
    QKeyEvent deixada(QEvent::KeyRelease, parTecla, Qt::NoModifier);
    QApplication::sendEvent(Calendari, &deixada);
}

bool TM61CVIDTF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The filter sees events of the whole application, so keys aimed at other windows must be left
    // alone. The widget test comes first because it makes the cast valid.
    if (parEvent->type() == QEvent::KeyPress && parObjecte->isWidgetType()
        && static_cast<QWidget*>(parObjecte)->window() == this) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        // Shift is admitted so that a capital A or H works too; combinations with Ctrl or Alt go
        // on to the base filter.
        if (tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::ShiftModifier) {
            switch (tecla->key()) {
            // Taken even while the edit has the focus, so these letters select today and are never
            // typed.
            case Qt::Key_A:
            case Qt::Key_H:
                PosaData(QDate::currentDate());
                return true;
            case Qt::Key_Escape:
                Cancelar->click();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter in the edit only moves on to Aceptar, so the date can be seen before a
                // second Enter confirms it.
                if (parObjecte == DataTreball) {
                    Aceptar->setFocus(Qt::OtherFocusReason);
                    return true;
                }
                Aceptar->click();
                return true;
            case Qt::Key_Backspace:
                // Backspace goes back to the edit only from Aceptar; inside the edit it must pass
                // through to delete characters.
                if (parObjecte == Aceptar) {
                    DataTreball->setFocus(Qt::OtherFocusReason);
                    return true;
                }
                break;
            default:
                break;
            }
        }
    } else if (parEvent->type() == QEvent::FocusOut && parObjecte == DataTreball) {
        // Leaving the edit replaces whatever was typed with the calendar's date in its normal
        // form. The event is not consumed, so the edit still handles its loss of focus.
        fPosantData = true;
        DataTreball->setText(TexteEditCVIDT(Calendari->Date()));
        fPosantData = false;
    } else if (parEvent->type() == QEvent::MouseButtonPress && (parObjecte == LHoy || parObjecte == Shape2)) {
        // The label covers only the middle of the frame (y 214 to 234 within 200 to 248), so a
        // press may land on either one.
        PosaData(QDate::currentDate());
        return true;
    }
    return TTM61TRAR::eventFilter(parObjecte, parEvent);
}

void TM61CVIDTF::AceptarClick()
{
    // The work date is a whole day, whatever the time it was chosen at.
    const QDate data = Calendari->Date().isValid() ? Calendari->Date() : fData;
    M61GLOB->GravaDataUsuari(QDateTime(data, QTime(0, 0)));
    if (TM61MainF* principal = FinestraPrincipalAntiga()) {
        const QString avui = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
        principal->Data->setText(CompletaData(TexteEditCVIDT(data), avui));
    }
    accept();
}

// Runs the dialog modally. On true the new date has already been stored by AceptarClick, so the
// caller has nothing to save.
bool CanviaDataTreball(QWidget* parPare)
{
    TM61CVIDTF dialeg(parPare);
    return dialeg.exec() == QDialog::Accepted;
}
