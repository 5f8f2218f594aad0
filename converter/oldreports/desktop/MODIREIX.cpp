// TFModiReixa: the design grid dialog.

#include "MODIREIX.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "PROPTEXT.h"
#include "PinturaItemsDisseny.h"
#include "ResourceLibrary.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The new box belongs to parPare through Qt's parent link, so the dialog never deletes it.
// parAjuda goes into the "HelpContext" property as given, including the 0 that CBRatlles passes.
TM61CheckBox* CasellaReixa(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parRect, int parAjuda)
{
    auto* casella = new TM61CheckBox(parPare);
    casella->setObjectName(QString::fromLatin1(parNom));
    casella->setText(parText);
    casella->setGeometry(parRect);
    casella->setProperty("HelpContext", parAjuda);
    return casella;
}

// Only a position is passed in, so adjustSize gives the label the size of its text; a longer text
// set later needs the same call again.
QLabel* EtiquetaReixa(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->move(parX, parY);
    etiqueta->adjustSize();
    return etiqueta;
}

// The width is 4 * 8 + 7 = 39 pixels, room for the four characters that setMaxLength allows.
TM61Edit* PasReixa(QWidget* parPare, const char* parNom, int parX, int parY)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QString::fromLatin1(parNom));
    edit->setGeometry(parX, parY, 4 * 8 + 7, 21);
    edit->PosaEditTipus(TM61TipusEdit::tNumeric);
    edit->setMaxLength(4);
    edit->ManualIntroRetro = true;
    return edit;
}

}  // namespace

TFModiReixa::TFModiReixa(QWidget* parPare) : TFPareDia(parPare)
{
    setObjectName(QStringLiteral("TFModiReixa"));
    Valors().HelpContext = 24311;
    setProperty("HelpContext", 24311);
    Titol->setText(QStringLiteral("Cuadrícula de Ajuste"));
    CBEnabled = CasellaReixa(Panell, "CBEnabled", QStringLiteral("  Activada"), QRect(70, 56, 110, 21), 39041);
    CBVisible = CasellaReixa(Panell, "CBVisible", QStringLiteral("  Visible"), QRect(190, 56, 100, 21), 39042);
    Color = new QPushButton(QStringLiteral("&Color"), Panell);
    Color->setObjectName(QStringLiteral("Color"));
    Color->setGeometry(310, 54, 75, 25);
    // Without focus on click, the keyboard focus stays on the check box that had it, which the "A"
    // key test in eventFilter depends on.
    Color->setFocusPolicy(Qt::NoFocus);
    Color->setProperty("HelpContext", 39043);
    CuadreColor = new QWidget(Panell);
    CuadreColor->setObjectName(QStringLiteral("CuadreColor"));
    CuadreColor->setGeometry(392, 56, 21, 21);
    // The sample is a bare QWidget: the colour set in its palette's Window role is painted only
    // because the background is filled automatically.
    CuadreColor->setAutoFillBackground(true);
    // A plain widget has no clicked signal, so eventFilter catches the mouse press on the sample.
    CuadreColor->installEventFilter(this);
    CBRatlles = CasellaReixa(Panell, "CBRatlles", QStringLiteral("  Líneas"), QRect(150, 108, 120, 21), 0);
    Distancies = new TM61GroupBox(Panell);
    Distancies->setObjectName(QStringLiteral("Distancies"));
    Distancies->setTitle(QStringLiteral(" Distancias "));
    Distancies->setGeometry(16, 136, 477, 60);
    LSizeX = EtiquetaReixa(Distancies, "LSizeX", QStringLiteral("Horizontal"), 14, 28);
    ESizeX = PasReixa(Distancies, "ESizeX", 100, 25);
    USizeX = EtiquetaReixa(Distancies, "USizeX", QStringLiteral("mm"), 146, 28);
    LSizeY = EtiquetaReixa(Distancies, "LSizeY", QStringLiteral("Vertical"), 250, 28);
    ESizeY = PasReixa(Distancies, "ESizeY", 340, 25);
    USizeY = EtiquetaReixa(Distancies, "USizeY", QStringLiteral("mm"), 386, 28);
    Distancies->PosaColorMarc(QColor(0, 117, 234));
    Distancies->PosaColorRelleu(QColor(213, 234, 255));
    setTabOrder(CBEnabled, CBVisible);
    connect(Color, &QAbstractButton::clicked, this, [this] { ColorClick(); });
    // Qt emits textEdited for typing but not for setText, so filling the edit from code leaves the
    // flag alone.
    connect(ESizeX, &QLineEdit::textEdited, this, [this] { PasXEditat = isVisible(); });
    connect(ESizeY, &QLineEdit::textEdited, this, [this] { PasYEditat = isVisible(); });
    InfCompl->hide();
    PosaColorReixa(fColor);
}

TFModiReixa::~TFModiReixa() = default;

// fColor keeps the report colour as received, and only the palette gets the converted screen
// colour. ColorReixa therefore returns the value that was set, with no conversion back.
void TFModiReixa::PosaColorReixa(qint32 parColor)
{
    fColor = parColor;
    QPalette paleta = CuadreColor->palette();
    paleta.setColor(QPalette::Window, ColorPantallaDisseny(parColor));
    CuadreColor->setPalette(paleta);
    CuadreColor->update();
}

// With a null file the Spanish captions from the constructor stay. The same holds for a single
// caption whose text comes back empty, so a partial language file leaves no blank control.
void TFModiReixa::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    if (!parFitxer)
        return;
    const auto posa = [parFitxer](QWidget* parControl, int parNumero) {
        QString text;
        DonaTitol(parFitxer, parNumero, text);
        if (text.isEmpty())
            return;
        // Labels are resized to the new text because their size was fitted to the old one; buttons
        // and the group box keep their fixed geometry.
        if (auto* etiqueta = qobject_cast<QLabel*>(parControl)) {
            etiqueta->setText(text);
            etiqueta->adjustSize();
        } else if (auto* boto = qobject_cast<QAbstractButton*>(parControl)) {
            boto->setText(text);
        } else if (auto* grup = qobject_cast<QGroupBox*>(parControl)) {
            grup->setTitle(text);
        }
    };
    posa(Titol, 40480);
    // Undoes the shrinking that the label branch of posa applies, giving the title its full width
    // again whatever the length of its text.
    Titol->resize(507, 29);
    posa(CBEnabled, 40481);
    posa(CBVisible, 40482);
    posa(Color, 40483);
    posa(CBRatlles, 40484);
    posa(Distancies, 40485);
    posa(LSizeX, 40486);
    posa(LSizeY, 40487);
}

void TFModiReixa::showEvent(QShowEvent* parEvent)
{
    // The panel gets its final size before the base class handles the show event.
    FormShow();
    TFPareDia::showEvent(parEvent);
}

// Runs at every show, so the edit flags start false each time the dialog opens.
void TFModiReixa::FormShow()
{
    PasXEditat = PasYEditat = false;
    for (QWidget* control : std::initializer_list<QWidget*>{CBRatlles, Distancies, LSizeX, ESizeX, USizeX, LSizeY,
                                                           ESizeY, USizeY})
        control->hide();
    // The panel ends 16 pixels below the sample: top 56 and height 21 give bottom() = 76, so the
    // height is 76 + 1 + 16 = 93. The hidden controls start at 108 and would lie outside it.
    Panell->resize(Panell->width(), CuadreColor->geometry().bottom() + 1 + 16);
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis});
}

void TFModiReixa::ColorClick()
{
    // The test asks whether the optional holds a value, not whether the colour is nonzero, so
    // black (0) is accepted as a choice.
    if (const std::optional<qint32> color = TriaColorPersonal(this, fColor, true))
        PosaColorReixa(*color);
}

void TFModiReixa::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    // isVisibleTo(this) is also true while the dialog itself is still hidden, when isVisible would
    // be false. If the box can't take the focus, it stays where the base class left it.
    if (CBEnabled->isEnabled() && CBEnabled->isVisibleTo(this))
        CBEnabled->setFocus(Qt::OtherFocusReason);
}

bool TFModiReixa::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == CuadreColor && parEvent->type() == QEvent::MouseButtonPress) {
        ColorClick();
        return true;
    }
    // "A" on either box applies (the key preview sees it before the box).
    if (parEvent->type() == QEvent::KeyPress && isVisible()) {
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        // The qobject_cast comes first because it rejects a null focusWidget before metaObject is
        // read. Comparing the meta object then limits the key to exactly TM61CheckBox, leaving out
        // derived classes.
        if ((tecla->text() == QLatin1String("a") || tecla->text() == QLatin1String("A")) &&
            qobject_cast<TM61CheckBox*>(focusWidget()) &&
            focusWidget()->metaObject() == &TM61CheckBox::staticMetaObject && AplicaCanvis->isEnabled()) {
            AplicaCanvis->click();
            // Returning true consumes the key, so the focused box doesn't receive it too.
            return true;
        }
    }
    return TFPareDia::eventFilter(parObjecte, parEvent);
}
