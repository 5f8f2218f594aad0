// TDiaOps: the print options ("Definir Página") dialog of an old report.

#include "INFOOPS.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61PRNDL.Regles.h"
#include "PREVIEW.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace {

// The hexadecimal values hold blue, green, red in that order: $EA7500 is blue 234, green 117, red
// 0, which QColor takes as (0, 117, 234).
const QColor kColorMarcDiaOps(0, 117, 234);     // $EA7500
const QColor kColorRelleuDiaOps(213, 234, 255);  // $FFEAD5

// The label is sized to its text at creation, so a later change of text needs another
// adjustSize(), as SetFitxerIdioma does.
QLabel* EtiquetaDiaOps(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->move(parX, parY);
    etiqueta->adjustSize();
    return etiqueta;
}

// A numeric edit 21 pixels high. parLongitud counts characters, the decimal mark included: the
// millimetre edits pass 5 with 1 decimal, enough for "297.0".
TM61Edit* EditDiaOps(QWidget* parPare, const char* parNom, int parX, int parY, int parAmplada, int parLongitud,
                     int parDecimals = 0)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QString::fromLatin1(parNom));
    edit->setGeometry(parX, parY, parAmplada, 21);
    edit->PosaEditTipus(TM61TipusEdit::tNumeric);
    edit->PosaDecimals(quint8(parDecimals));
    edit->setMaxLength(parLongitud);
    return edit;
}

TM61CheckBox* CheckDiaOps(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY,
                          int parAmplada = 80)
{
    auto* check = new TM61CheckBox(parPare);
    check->setObjectName(QString::fromLatin1(parNom));
    check->setText(parText);
    check->setGeometry(parX, parY, parAmplada, 19);
    return check;
}

// The caption part of a text of the dialog's language file (the program's own without one).
QString TextDiaOps(const TFitxerDLL* parFitxer, int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); }

// Only the background role changes; the rest of the widget's palette stays as it was.
void PosaColorEdit(QWidget* parEdit, const QColor& parColor)
{
    QPalette paleta = parEdit->palette();
    paleta.setColor(QPalette::Base, parColor);
    parEdit->setPalette(paleta);
}

}  // namespace

// Builds the controls with Spanish texts, which SetFitxerIdioma replaces later. Signals are
// connected after the controls exist, and FormCreate comes last because it hides, colours and
// measures them.
TDiaOps::TDiaOps(QWidget* parPare, TValorsPareDia* parValors) : TFPareDia(parPare, parValors)
{
    setObjectName(QStringLiteral("TDiaOps"));
    Titol->setText(QStringLiteral("Definir Página"));

    LPapel = EtiquetaDiaOps(Panell, "LPapel", QStringLiteral("Tamaño"), 16, 63);
    ForzarPapel = CheckDiaOps(Panell, "ForzarPapel", QStringLiteral(" Forzar"), 110, 61);
    ComboPapel = new TM61ComboBox(Panell);
    ComboPapel->setObjectName(QStringLiteral("ComboPapel"));
    ComboPapel->setGeometry(200, 60, 290, 21);
    // The description takes the same rectangle as the paper list. ForzarPapelClick and
    // ValoresInicialesClick show one and hide the other, so a change of place or size has to be
    // made to both.
    DPapelNoForzado = new TM61Descripcio(Panell);
    DPapelNoForzado->setObjectName(QStringLiteral("DPapelNoForzado"));
    DPapelNoForzado->setGeometry(200, 60, 290, 21);
    LAlto = EtiquetaDiaOps(Panell, "LAlto", QStringLiteral("Altura"), 200, 93);
    EAlto = EditDiaOps(Panell, "EAlto", 260, 90, 48, 5, 1);
    UAlto = EtiquetaDiaOps(Panell, "UAlto", QStringLiteral("mm"), 312, 93);
    LAncho = EtiquetaDiaOps(Panell, "LAncho", QStringLiteral("Anchura"), 350, 93);
    EAncho = EditDiaOps(Panell, "EAncho", 418, 90, 48, 5, 1);
    UAncho = EtiquetaDiaOps(Panell, "UAncho", QStringLiteral("mm"), 470, 93);

    MarcMarges = new TM61Marc(Panell);
    MarcMarges->setObjectName(QStringLiteral("MarcMarges"));
    MarcMarges->PosaCaption(QStringLiteral("Márgenes"));
    MarcMarges->setGeometry(16, 122, 476, 86);
    // The frame spans the area of the margin edits, so it goes to the bottom of the stacking order
    // and does not cover them.
    MarcMarges->lower();
    LMargenIz = EtiquetaDiaOps(Panell, "LMargenIz", QStringLiteral("Izquierdo"), 30, 148);
    EMargenIz = EditDiaOps(Panell, "EMargenIz", 120, 145, 48, 5, 1);
    Label4 = EtiquetaDiaOps(Panell, "Label4", QStringLiteral("mm"), 172, 148);
    LMargenDe = EtiquetaDiaOps(Panell, "LMargenDe", QStringLiteral("Derecho"), 262, 148);
    EMargenDe = EditDiaOps(Panell, "EMargenDe", 360, 145, 48, 5, 1);
    Label5 = EtiquetaDiaOps(Panell, "Label5", QStringLiteral("mm"), 412, 148);
    LMargenSup = EtiquetaDiaOps(Panell, "LMargenSup", QStringLiteral("Superior"), 30, 178);
    EMargenSup = EditDiaOps(Panell, "EMargenSup", 120, 175, 48, 5, 1);
    Label6 = EtiquetaDiaOps(Panell, "Label6", QStringLiteral("mm"), 172, 178);
    LMargenInf = EtiquetaDiaOps(Panell, "LMargenInf", QStringLiteral("Inferior"), 262, 178);
    EMargenInf = EditDiaOps(Panell, "EMargenInf", 360, 175, 48, 5, 1);
    Label7 = EtiquetaDiaOps(Panell, "Label7", QStringLiteral("mm"), 412, 178);
    MarcMarges->PosaFocusControl(EMargenIz);

    LOrientacion = EtiquetaDiaOps(Panell, "LOrientacion", QStringLiteral("Orientación"), 16, 231);
    ForzarOrientacion = CheckDiaOps(Panell, "ForzarOrientacion", QStringLiteral(" Forzar"), 110, 229);
    RadioOrientacion = new TM61RadioGroup(Panell);
    RadioOrientacion->setObjectName(QStringLiteral("RadioOrientacion"));
    RadioOrientacion->Columns = 2;
    RadioOrientacion->PosaItems({QStringLiteral("Vertical"), QStringLiteral("Horizontal")});
    RadioOrientacion->setGeometry(200, 218, 290, 40);

    LImpresora = EtiquetaDiaOps(Panell, "LImpresora", QStringLiteral("Impresora"), 16, 275);
    ForzarImpresora = CheckDiaOps(Panell, "ForzarImpresora", QStringLiteral(" Forzar"), 110, 273);
    LCopias = EtiquetaDiaOps(Panell, "LCopias", QStringLiteral("Número de Copias Predefinidas"), 200, 275);
    ECopias = EditDiaOps(Panell, "ECopias", 418, 272, 48, 3);

    // Report settings the openers fill and read; never shown here.
    CheckFuente = CheckDiaOps(Panell, "CheckFuente", QStringLiteral(" Utilizar Fuentes Alternativas"), 16, 300, 250);
    // Several of these controls share the place 16, 300 and would overlap if shown; FormCreate
    // hides the whole group.
    EtiqIdioma = EtiquetaDiaOps(Panell, "EtiqIdioma", QStringLiteral("Idioma"), 16, 300);
    EIdioma = EditDiaOps(Panell, "EIdioma", 120, 300, 30, 2);
    RegHorz = EtiquetaDiaOps(Panell, "RegHorz", QStringLiteral("Registros Horizontales"), 16, 300);
    EReg = EditDiaOps(Panell, "EReg", 200, 300, 30, 2);
    TitolTipusDesp = new TM61Marc(Panell);
    TitolTipusDesp->setObjectName(QStringLiteral("TitolTipusDesp"));
    TitolTipusDesp->PosaCaption(QStringLiteral(" Tipo Desplazamiento"));
    TipusDesp1 = new QRadioButton(QStringLiteral("H"), Panell);
    TipusDesp1->setObjectName(QStringLiteral("TipusDesp1"));
    TipusDesp2 = new QRadioButton(QStringLiteral("V"), Panell);
    TipusDesp2->setObjectName(QStringLiteral("TipusDesp2"));
    Image1 = new QLabel(Panell);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new QLabel(Panell);
    Image2->setObjectName(QStringLiteral("Image2"));
    LPreview = EtiquetaDiaOps(Panell, "LPreview", QStringLiteral("Preview"), 16, 300);
    MuestraPreview = new TM61ComboBox(Panell);
    MuestraPreview->setObjectName(QStringLiteral("MuestraPreview"));
    MuestraPreview->addItems({QStringLiteral("Horizontal Entero (Pica)"), QStringLiteral("Sin Zoom (Comprimida)"),
                              QStringLiteral("Página Entera")});
    LDecimals = EtiquetaDiaOps(Panell, "LDecimals", QStringLiteral("Número Decimales Defecto en los Campos Numéricos"),
                               16, 300);
    EDecimals = EditDiaOps(Panell, "EDecimals", 400, 300, 30, 3);
    Peus = CheckDiaOps(Panell, "Peus", QStringLiteral(" Imprimir Pie de Página antes que Pie de Informe"), 16, 300, 350);

    // The button belongs to the dialog and not to Panell. The focus rule below depends on that,
    // since it tells the panel's controls from the rest.
    ValoresIniciales = new TM61Boto2Lin(this);
    ValoresIniciales->setObjectName(QStringLiteral("ValoresIniciales"));
    ValoresIniciales->PosaCaption2Lin(QStringLiteral("Valores#Iniciales"));
    ValoresIniciales->PosaCaptionLlGran(QStringLiteral("I"));
    ValoresIniciales->resize(ValoresIniciales->sizeHint());
    // Without a focus policy a click leaves the focus where it was, so pressing the button does
    // not itself set off the focus rule below.
    ValoresIniciales->setFocusPolicy(Qt::NoFocus);

    // The three boxes run their handlers before taking the new state, so each handler reads
    // Checked() negated.
    ForzarPapel->OnClick = [this](TM61CheckBox*) { ForzarPapelClick(); };
    ForzarOrientacion->OnClick = [this](TM61CheckBox*) { ForzarOrientacionClick(); };
    ForzarImpresora->OnClick = [this](TM61CheckBox*) { ForzarImpresoraClick(); };
    // activated comes from a choice by the user, not from setCurrentIndex. Code that sets the
    // index itself has to bring the size edits into line on its own.
    connect(ComboPapel, qOverload<int>(&QComboBox::activated), this, [this] { ComboPapelChange(); });
    connect(ValoresIniciales, &QAbstractButton::clicked, this, [this] { ValoresInicialesClick(); });
    // The initial-values button and its key work only while the focus is on the buttons.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        // When the application loses the focus, or another window takes it, the button keeps its
        // last state.
        if (!parAra || parAra->window() != this)
            return;
        ValoresIniciales->setEnabled(!Panell->isAncestorOf(parAra));
    });
    FormCreate();
}

TDiaOps::~TDiaOps() = default;

void TDiaOps::FormCreate()
{
    // A control added to the settings that are never shown has to join this list too, otherwise it
    // appears on the panel.
    for (QWidget* control :
         std::initializer_list<QWidget*>{CheckFuente, EtiqIdioma, EIdioma, RegHorz, EReg, TitolTipusDesp, TipusDesp1,
                                         Image1, TipusDesp2, Image2, LPreview, MuestraPreview, LDecimals, EDecimals, Peus})
        control->hide();
    for (TM61Marc* marc : {MarcMarges, TitolTipusDesp}) {
        marc->PosaColorMarc(kColorMarcDiaOps);
        marc->PosaColorRelleu(kColorRelleuDiaOps);
    }
    // The search goes through the whole dialog, so it also reaches edits created by the base class
    // and the hidden ones.
    for (TM61Edit* edit : findChildren<TM61Edit*>())
        edit->ManualIntroRetro = true;
    // The panel ends 16 pixels below the copies edit: 272 + 21 + 16 = 309. This comes before
    // AjustaFinestra, so the window is fitted to the final height.
    Panell->resize(Panell->width(), ECopias->y() + ECopias->height() + 16);
    InfCompl->hide();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis,
                    ValoresIniciales});
    OmpleLlistaPapers();
}

// Fills the list from the current language file. Entry 0 is the page size typed by the user, and
// ComboPapelChange relies on that place. Called again by SetFitxerIdioma, it loses the earlier
// selection.
void TDiaOps::OmpleLlistaPapers()
{
    const TFitxerDLL* fitxer = FitxerIdioma();
    ComboPapel->clear();
    ComboPapel->addItem(TextDiaOps(fitxer, 40313));
    // The normal list has 7 papers, 40314 to 40320, and the programmer's list has 68, 40321 to
    // 40388. With entry 0 in front, index i above 0 shows text primer + i - 1, so index 1 is 40314
    // or 40321. A change of ModeProgramador needs a refill to take effect.
    const int primer = ModeProgramador ? 40321 : 40314;
    const int darrer = ModeProgramador ? 40388 : 40320;
    for (int n = primer; n <= darrer; ++n)
        ComboPapel->addItem(TextDiaOps(fitxer, n));
}

// The base class takes the file first, because OmpleLlistaPapers asks for it through
// FitxerIdioma() and would otherwise fill the list from the earlier one.
void TDiaOps::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    const auto text = [parFitxer](int parNumero) { return TextDiaOps(parFitxer, parNumero); };
    Titol->setText(text(40310));
    LPapel->setText(text(40311));
    ForzarPapel->setText(text(40312));
    OmpleLlistaPapers();
    LAlto->setText(text(40037));
    LAncho->setText(text(40038));
    MarcMarges->PosaCaption(text(40400));
    LMargenIz->setText(text(40401));
    LMargenDe->setText(text(40402));
    LMargenSup->setText(text(40403));
    LMargenInf->setText(text(40404));
    LOrientacion->setText(text(40405));
    ForzarOrientacion->setText(text(40406));
    RadioOrientacion->PosaItems({text(40407), text(40408)});
    LImpresora->setText(text(40416));
    ForzarImpresora->setText(text(40417));
    LCopias->setText(text(40409));
    CheckFuente->setText(text(40410));
    EtiqIdioma->setText(text(40411));
    RegHorz->setText(text(40412));
    TitolTipusDesp->PosaCaption(text(40413));
    LDecimals->setText(text(40414));
    Peus->setText(text(40415));
    ValoresIniciales->PosaCaption2Lin(text(40046));
    ValoresIniciales->setToolTip(DonaHintORecurs(parFitxer, 40046));
    // Labels were sized for their former text, and a longer translation would be cut. The title is
    // left out and keeps its size.
    for (QLabel* etiqueta : findChildren<QLabel*>())
        if (etiqueta != Titol)
            etiqueta->adjustSize();
}

// The base class handles the event first; FormShow then runs at each showing, so the focus returns
// to OK every time.
void TDiaOps::showEvent(QShowEvent* parEvent)
{
    TFPareDia::showEvent(parEvent);
    FormShow();
}

void TDiaOps::FormShow()
{
    // The help context goes both into the shared values and into the window property, and only
    // when the dialog was opened for a report.
    if (Valors().Informe) {
        Valors().HelpContext = 24501;
        setProperty("HelpContext", 24501);
    }
    // Starting on OK rather than in the panel leaves the initial values button and its "I" key
    // usable at once.
    if (BAceptar->isVisible() && BAceptar->isEnabled())
        BAceptar->setFocus(Qt::OtherFocusReason);
}

// Entry 0 opens the height and width edits; any other paper closes them. Callers that fill the
// dialog can use it before it is visible.
void TDiaOps::ComboPapelChange()
{
    const bool propi = ComboPapel->currentIndex() == 0;
    for (QWidget* control : std::initializer_list<QWidget*>{LAlto, UAlto, LAncho, UAncho, EAlto, EAncho})
        control->setEnabled(propi);
    // A listed paper has its own size, so the edits are emptied and painted in the panel's colour
    // to look closed.
    if (!propi) {
        EAlto->clear();
        EAncho->clear();
        PosaColorEdit(EAlto, Panell->palette().color(QPalette::Window));
        PosaColorEdit(EAncho, Panell->palette().color(QPalette::Window));
        return;
    }
    PosaColorEdit(EAlto, ComboPapel->palette().color(QPalette::Base));
    PosaColorEdit(EAncho, ComboPapel->palette().color(QPalette::Base));
    // An empty edit or a plain "0" counts as not filled. Choosing entry 0 then gives 297 by 210
    // mm, an upright A4, while a height of 250 already typed stays.
    const auto buit = [](const TM61Edit* parEdit) {
        const QString text = parEdit->text().trimmed();
        return text.isEmpty() || text == QLatin1String("0");
    };
    if (buit(EAlto))
        EAlto->setText(QStringLiteral("297"));
    if (buit(EAncho))
        EAncho->setText(QStringLiteral("210"));
    // Filling the dialog before it shows moves no focus.
    if (isVisible() && EAlto->isEnabled() && EAlto->isVisible())
        EAlto->setFocus(Qt::OtherFocusReason);
}

// Clicking an unmarked box finds Checked() still false, so marcat is true and the paper list
// replaces the description. SetChecked does not come through here, which is why
// ValoresInicialesClick repeats these changes itself.
void TDiaOps::ForzarPapelClick()
{
    // The box runs its click before it takes its new state.
    const bool marcat = !ForzarPapel->Checked();
    ComboPapel->setEnabled(marcat);
    ComboPapel->setVisible(marcat);
    DPapelNoForzado->setVisible(!marcat);
    if (marcat) {
        // The focus is moved by a posted message, handled after the click has finished. Qt's event
        // queue owns the event and deletes it.
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeEnfocaForcat, 0));
        return;
    }
    // Setting the index from code does not run ComboPapelChange, so the size edits are emptied and
    // disabled by hand. Index 1 also remains selected if the box is marked again, and the edits
    // stay closed until entry 0 is chosen.
    ComboPapel->setCurrentIndex(1);
    for (QWidget* control : std::initializer_list<QWidget*>{LAlto, UAlto, LAncho, UAncho})
        control->setEnabled(false);
    EAlto->clear();
    EAncho->clear();
    EAlto->setEnabled(false);
    EAncho->setEnabled(false);
}

// Marked, the user chooses the orientation; unmarked, the group is disabled and shows the one in
// the printer configuration.
void TDiaOps::ForzarOrientacionClick()
{
    const bool marcat = !ForzarOrientacion->Checked();
    RadioOrientacion->PosaEnabled(marcat);
    if (marcat) {
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeEnfocaForcat, 0));
        return;
    }
    // The configuration counts from 1 and the group from 0: 1 selects item 0, vertical, and 2
    // selects item 1, horizontal.
    RadioOrientacion->PosaItemIndex(ConfiguracioImpressoraM61().Orientacio - 1);
}

// The number of copies can be typed only while the box is marked; unmarking replaces it with the
// printer configuration's number.
void TDiaOps::ForzarImpresoraClick()
{
    const bool marcat = !ForzarImpresora->Checked();
    LCopias->setEnabled(marcat);
    ECopias->setEnabled(marcat);
    if (marcat) {
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeEnfocaForcat, 0));
        return;
    }
    ECopias->setText(QString::number(ConfiguracioImpressoraM61().Copies));
}

// Puts back the starting state: nothing forced, fixed margins, and orientation and copies from the
// printer configuration. As the boxes' handlers do not run, what they would enable, hide or fill
// is set here, and a change in them may need its counterpart here.
void TDiaOps::ValoresInicialesClick()
{
    // States are set without running the boxes' clicks or the paper list's change.
    const QSignalBlocker bloqueig(ComboPapel);
    ForzarPapel->SetChecked(false);
    ComboPapel->setCurrentIndex(1);
    ComboPapel->setEnabled(false);
    ComboPapel->hide();
    DPapelNoForzado->show();
    // Margins in millimetres: 7 at left and right, 10 above and 15 below.
    EMargenIz->setText(QStringLiteral("7"));
    EMargenDe->setText(QStringLiteral("7"));
    EMargenSup->setText(QStringLiteral("10"));
    EMargenInf->setText(QStringLiteral("15"));
    ForzarOrientacion->SetChecked(false);
    RadioOrientacion->PosaItemIndex(ConfiguracioImpressoraM61().Orientacio - 1);
    RadioOrientacion->PosaEnabled(false);
    ForzarImpresora->SetChecked(false);
    ECopias->setText(QString::number(ConfiguracioImpressoraM61().Copies));
    ECopias->setEnabled(false);
}

// After the base class has done its part, the focus goes to the first box of the panel, if it can
// take it.
void TDiaOps::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    if (ForzarPapel->isVisible() && ForzarPapel->isEnabled())
        ForzarPapel->setFocus(Qt::OtherFocusReason);
}

// Runs when the posted message arrives and goes by where the focus is at that moment. If the user
// has left the box meanwhile, or its control is hidden or disabled, nothing moves.
void TDiaOps::EnfocaForcat()
{
    QWidget* focus = QApplication::focusWidget();
    const auto pot = [](QWidget* parControl) { return parControl->isVisible() && parControl->isEnabled(); };
    if (focus == ForzarPapel && pot(ComboPapel))
        ComboPapel->setFocus(Qt::OtherFocusReason);
    else if (focus == ForzarOrientacion && pot(RadioOrientacion)) {
        // With no item selected the index is negative and is raised to 0, so the first radio
        // button gets the focus. If the group has no button at that index, the group itself takes
        // it.
        const int item = qMax(0, RadioOrientacion->ItemIndex());
        if (QRadioButton* boto = RadioOrientacion->Boto(item))
            boto->setFocus(Qt::OtherFocusReason);
        else
            RadioOrientacion->setFocus(Qt::OtherFocusReason);
    } else if (focus == ForzarImpresora && pot(ECopias))
        ECopias->setFocus(Qt::OtherFocusReason);
}

bool TDiaOps::event(QEvent* parEvent)
{
    // The type is tested before the cast, because only then is the event known to carry a
    // Missatge. Messages with another number go on to the base class.
    if (parEvent->type() == TM61MissatgeEvent::Tipus() &&
        static_cast<TM61MissatgeEvent*>(parEvent)->Missatge == kMissatgeEnfocaForcat) {
        EnfocaForcat();
        return true;
    }
    return TFPareDia::event(parEvent);
}

bool TDiaOps::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // "I" on OK: the initial values.
    if (parEvent->type() == QEvent::KeyPress && QApplication::focusWidget() == BAceptar && isActiveWindow()) {
        // The typed text is compared, not the key code, so "i" and "I" both work. The button must
        // be enabled and visible, as it would be for a mouse click.
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (tecla->text().compare(QLatin1String("i"), Qt::CaseInsensitive) == 0 && ValoresIniciales->isEnabled() &&
            ValoresIniciales->isVisible()) {
            // click() takes the same path as the mouse, through the connected
            // ValoresInicialesClick. Returning true stops the key from going any further.
            ValoresIniciales->click();
            return true;
        }
    }
    return TFPareDia::eventFilter(parObjecte, parEvent);
}
