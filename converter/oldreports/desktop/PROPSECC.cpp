// TFPropSeccio and TFSecAvanzada: the old designer's section properties and advanced options.

#include "PROPSECC.h"

#include "FLLCAMPS.h"
#include "Informe.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "PROPEAN.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"

#include <QApplication>

#include <algorithm>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Two modal dialogs edit value objects that are normally kept by the caller: CarregaValors copies
// the values into the controls and DesaValors copies them back. Functions such as
// ComprovaFonsSeccio and ComprovaSecAvanzada then judge the saved values and decide whether the
// dialog may close. BotoPosicioClick links the two dialogs: it saves the first, runs the second
// over a local value object and reads the result back. Values and captions must be loaded before
// the first show, because FormShow computes the layout from what is hidden and how wide the
// captions are. InstallaDialegsSeccio makes the dialogs available by name.
const QColor kColorMarcSeccio(0, 117, 234);
const QColor kColorRelleuSeccio(213, 234, 255);

// Gives the box its size but no position; TFPropSeccio::FormShow places it once it knows which
// boxes are shown. The parent widget owns the box, so nobody deletes it by hand.
TM61CheckBox* CasellaSeccio(QWidget* parPare, const char* parNom, const QString& parText, int parAjuda)
{
    auto* casella = new TM61CheckBox(parPare);
    casella->setObjectName(QString::fromLatin1(parNom));
    casella->setText(parText);
    casella->setProperty("HelpContext", parAjuda);
    casella->adjustSize();
    return casella;
}

void CarregaMarcaSeccio(TM61CheckBox* parCasella, const TMarcaDialeg& parMarca)
{
    parCasella->SetChecked(parMarca.Checked);
    parCasella->setEnabled(parMarca.Enabled);
    parCasella->setVisible(parMarca.Visible);
}

// The reverse of CarregaMarcaSeccio. Visibility is read with isHidden, which tells whether the box
// itself was hidden; isVisible would also be false whenever the dialog is not on the screen, and
// the value would then be saved wrongly.
void DesaMarcaSeccio(const TM61CheckBox* parCasella, TMarcaDialeg& parMarca)
{
    parMarca.Checked = parCasella->isChecked();
    parMarca.Enabled = parCasella->isEnabled();
    parMarca.Visible = !parCasella->isHidden();
}

// A file dialog of the old designer (not the platform's own, so every desktop shows the same).
QString TriaFitxerSeccio(QWidget* parPare, const char* parNom, const QString& parTitol, const QString& parFiltre,
                         const QString& parCarpeta)
{
    QFileDialog dialeg(parPare, parTitol, parCarpeta, parFiltre);
    dialeg.setObjectName(QString::fromLatin1(parNom));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    // ReadOnly keeps the dialog from creating, renaming or deleting files and folders; here it
    // serves to pick a file that exists.
    dialeg.setOption(QFileDialog::ReadOnly);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    // An empty string stands for a cancelled dialog, so callers test for it before they touch
    // their edit.
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return {};
    return dialeg.selectedFiles().first();
}

}  // namespace

// ---- TFPropSeccio.

TFPropSeccio::TFPropSeccio(QWidget* parPare, TValorsPropSeccio* parValors)
    : TFPropietatsPosicio(parPare, parValors ? parValors : new TValorsPropSeccio)
{
    // With no values from the caller, the initializer list has created a set, and it is reached
    // again through Valors() so that fValorsSeccioPropis deletes it. Values passed in stay the
    // caller's and must live as long as the dialog.
    if (!parValors)
        fValorsSeccioPropis.reset(&Valors());
    setObjectName(QStringLiteral("TFPropSeccio"));
    Valors().HelpContext = 39012;
    setProperty("HelpContext", 39012);
    Titol->setText(QStringLiteral("Propiedades de la Sección"));

    CheckSalt = CasellaSeccio(Panell, "CheckSalt", QStringLiteral(" Salto de página después de la sección"), 39016);
    CheckIniNumPlana = CasellaSeccio(Panell, "CheckIniNumPlana", QStringLiteral(" Reiniciar el número de página"), 0);
    LFondo = new QLabel(QStringLiteral("Imagen de fondo"), Panell);
    LFondo->setObjectName(QStringLiteral("LFondo"));
    LFondo->adjustSize();
    EditFondo = new TM61Edit(Panell);
    EditFondo->setObjectName(QStringLiteral("EditFondo"));
    EditFondo->setProperty("HelpContext", 39017);
    EditFondo->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
    EditFondo->ManualIntroRetro = true;
    EditFondo->OnPulsaBusca = [this](TM61Edit*) { BExaminarClick(); };
    // The filter lets eventFilter follow the focus of this edit and switch the F3 button with it.
    EditFondo->installEventFilter(this);
    // ECondicionPulsaBusca is not virtual, so the edit has to be bound here to this class's
    // version, which passes the section's own help numbers.
    ECondicion->OnPulsaBusca = [this](TM61Edit*) { ECondicionPulsaBusca(); };
    setTabOrder(EAnchura, CheckSalt);
    setTabOrder(CheckSalt, CheckIniNumPlana);
    setTabOrder(CheckIniNumPlana, EditFondo);
    setTabOrder(EditFondo, ECondicion);

    // FormCreate: the size edits take millimetres with four decimals, eight characters.
    for (TM61Edit* edit : {EAltura, EAnchura}) {
        edit->PosaDecimals(4);
        edit->setMaxLength(8);
        // Eight pixels for each of the eight characters and seven more: 71 pixels wide.
        edit->resize(8 * 8 + 7, edit->height());
    }
    // The parts of the position dialog a section has no use for.
    for (QWidget* control : std::initializer_list<QWidget*>{
             MarcPosicio, LVertical, EVertical, Label1, LHorizontal, EHorizontal, Label2, LAnclatge, ComboAnclatge,
             LFuenteA, ComboPaso, Label5, LCoordExp, CoordExp, LRotacion, ComboRotacion})
        control->hide();
    // Hidden until CarregaValors decides with InfComplVisible whether the advanced options are
    // offered.
    InfCompl->hide();
}

TFPropSeccio::~TFPropSeccio() = default;

// A title carried by the values wins over resource 40060. A text that comes back empty leaves the
// caption set in the constructor, so a language without these numbers still gives a readable
// dialog.
void TFPropSeccio::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropietatsPosicio::SetFitxerIdioma(parFitxer);
    const QString titol = Valors().Titol.trimmed().isEmpty() ? DonaTitolORecurs(parFitxer, 40060) : Valors().Titol;
    if (!titol.isEmpty())
        Titol->setText(titol);
    Titol->resize(507, 29);
    // The lambda is generic because it serves both the check boxes and the label. The adjustSize
    // matters for LFondo: FormShow places the picture edit after the measured width of that label.
    const auto posa = [parFitxer](auto* parControl, int parNumero) {
        const QString text = DonaTitolORecurs(parFitxer, parNumero);
        if (text.isEmpty())
            return;
        parControl->setText(text);
        parControl->adjustSize();
    };
    posa(CheckSalt, 40061);
    posa(CheckIniNumPlana, 40062);
    posa(LFondo, 40063);
}

// The base class loads first, since it handles the shared controls and may show some of them
// again; the hiding below has to come after it.
void TFPropSeccio::CarregaValors()
{
    TFPropietatsPosicio::CarregaValors();
    const TValorsPropSeccio& v = Valors();
    // The position dialog's parts a section has no use for stay hidden.
    for (QWidget* control : std::initializer_list<QWidget*>{
             MarcPosicio, LVertical, EVertical, Label1, LHorizontal, EHorizontal, Label2, LAnclatge, ComboAnclatge,
             LFuenteA, ComboPaso, Label5, LCoordExp, CoordExp, LRotacion, ComboRotacion, LExportTitol, EditExportTitol})
        control->hide();
    CarregaMarcaSeccio(CheckSalt, v.CheckSalt);
    CarregaMarcaSeccio(CheckIniNumPlana, v.CheckIniNumPlana);
    EditFondo->setText(v.EditFondo.Text);
    InfCompl->setVisible(v.InfComplVisible);
    if (!v.Titol.trimmed().isEmpty())
        Titol->setText(v.Titol);
    // A group uses its own help page, so 39367 replaces the 39012 of the constructor, both in the
    // values and in the dialog's property. It is written through Valors() because v is a const
    // reference.
    if (v.Grup) {
        Valors().HelpContext = 39367;
        setProperty("HelpContext", 39367);
    }
    // The size edits keep four decimals whatever the values say.
    for (TM61Edit* edit : {EAltura, EAnchura})
        edit->PosaDecimals(4);
}

// The base class saves first and the zero decimals are set last, so that nothing it stores for the
// two size edits can replace them. The edits themselves go on working with four decimals; just the
// saved values say zero.
void TFPropSeccio::DesaValors()
{
    TFPropietatsPosicio::DesaValors();
    TValorsPropSeccio& v = Valors();
    DesaMarcaSeccio(CheckSalt, v.CheckSalt);
    DesaMarcaSeccio(CheckIniNumPlana, v.CheckIniNumPlana);
    v.EditFondo.Text = EditFondo->text();
    // The page compares with the text its own size gives at no decimals (what the fill shows).
    v.EAltura.Decimals = v.EAnchura.Decimals = 0;
}

void TFPropSeccio::showEvent(QShowEvent* parEvent)
{
    // The two FormShow methods are not virtual, so both are called by name, the base's layout
    // first because this one moves what it placed. The event then goes straight to TFPareDia,
    // passing over the showEvent of TFPropietatsPosicio, whose first-show work is done here. The
    // flag keeps a second show from laying everything out again.
    if (!fMostrat) {
        fMostrat = true;
        TFPropietatsPosicio::FormShow();
        FormShow();
    }
    TFPareDia::showEvent(parEvent);
}

void TFPropSeccio::FormShow()
{
    const TValorsPropSeccio& v = Valors();
    // The size frame in the place of the hidden position frame.
    MarcTamany->setGeometry(MarcPosicio->x(), MarcPosicio->y(), MarcTamany->width(), MarcTamany->height());
    // The row starts 26 pixels below the top of the frame; the labels sit 3 pixels lower than the
    // edits to line up with their text.
    const int dy = MarcTamany->y() + 26;
    for (QWidget* control : std::initializer_list<QWidget*>{LAltura, Label3, LAnchura, Label4})
        control->move(control->x(), dy + 3);
    // The edits are aligned by their right side, 10 pixels before the label that follows them.
    // With Label3 at x 200 and an edit 71 wide, the edit starts at 119.
    EAltura->move(Label3->x() - 10 - EAltura->width(), dy);
    EAnchura->move(Label4->x() - 10 - EAnchura->width(), dy);
    // The controls of a group have help pages of their own; for a plain section the numbers given
    // in the constructor stay.
    if (v.Grup) {
        setProperty("HelpContext", 39367);
        EAltura->setProperty("HelpContext", 39368);
        EAnchura->setProperty("HelpContext", 39369);
        CheckSalt->setProperty("HelpContext", 39370);
        CheckIniNumPlana->setProperty("HelpContext", 39371);
        EditFondo->setProperty("HelpContext", 39372);
        ECondicion->setProperty("HelpContext", 39373);
    }
    // The check boxes in the row of the hidden anchoring, each hidden one giving its 25 pixels.
    int y = MarcTamany->geometry().bottom() + 1 + 15;
    // y moves on just for boxes that are shown. With both shown the picture row starts 50 pixels
    // below the first box, with one hidden 25, and with both hidden it takes the first row itself.
    // This is why CarregaValors must have set the visibility before.
    for (TM61CheckBox* casella : {CheckSalt, CheckIniNumPlana}) {
        casella->move(LAltura->x() - 14, y);
        if (!casella->isHidden())
            y += 25;
    }
    LFondo->move(LAltura->x() - 14, y + 3);
    const int dretaCondicio = MarcTamany->geometry().right();
    // The edit normally lines up with the height edit, but a long translated caption pushes it
    // right, to 8 pixels after the label. The label must already be in place when this is
    // measured. QRect::right() is the last pixel inside the rectangle, hence the 1 added here and
    // in the widths below.
    const int esquerraFons = std::max(EAltura->x(), LFondo->geometry().right() + 1 + 8);
    EditFondo->setGeometry(esquerraFons, y, dretaCondicio - esquerraFons + 1, 21);
    // From here each position hangs on the one before: the condition's label on LFondo, its edit
    // on that label, and the panel's height on the edit, with 16 pixels left below. A row added
    // between them has to keep this chain.
    LimprimirCuando->move(LFondo->x(), LFondo->y() + 33);
    ECondicion->setGeometry(LFondo->x(), LimprimirCuando->y() + 18, dretaCondicio - LFondo->x() + 1, 21);
    Panell->resize(Panell->width(), ECondicion->geometry().bottom() + 1 + 16);
    // The list is built after the visibility is known, so that the advanced options button joins
    // the row just when it is offered.
    QList<QAbstractButton*> botons{BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1};
    if (!InfCompl->isHidden())
        botons << nullptr << InfCompl;
    AjustaFinestra(botons);
}

void TFPropSeccio::BAceptarClick()
{
    // The check works on the values and not on the controls, so they are saved first.
    DesaValors();
    TValorsPropSeccio& v = Valors();
    // On failure the picture name is cleared and the focus goes to its edit. A ModalResult of 0
    // means that the button does not close the dialog, and the base class's handler is not
    // reached.
    if (!ComprovaFonsSeccio(v)) {
        EditFondo->clear();
        EditFondo->setFocus(Qt::OtherFocusReason);
        BAceptar->ModalResult = 0;
        return;
    }
    // Set again on each success, because an earlier failed attempt has left the button at 0.
    BAceptar->ModalResult = mrOk;
    TFPropietatsPosicio::BAceptarClick();
}

void TFPropSeccio::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    // isVisibleTo asks whether the edit would show if the dialog did, so the test also works
    // before the dialog is on the screen.
    if (EAltura->isVisibleTo(this) && EAltura->isEnabled())
        EAltura->setFocus(Qt::OtherFocusReason);
}

// The chooser opens in the report's folder. What goes into the edit is the name returned by
// TriaFonsSeccio, not the path picked; if that name is empty the edit keeps its text. A cancelled
// chooser changes nothing.
void TFPropSeccio::BExaminarClick()
{
    const QString carpeta = CarpetaInforme(Valors().Informe);
    const QString triat = TriaFitxerSeccio(
        this, "OpenPictureDialog", QString(),
        QStringLiteral("Mapa de Bits (*.bmp);;Formato JPEG (*.jpg *.jpeg);;Enhanced Metafile (*.emf)"), carpeta);
    if (triat.isEmpty())
        return;
    const QString nom = TriaFonsSeccio(Valors().Informe, triat);
    if (!nom.isEmpty())
        EditFondo->setText(nom);
    EditFondo->setFocus(Qt::OtherFocusReason);
}

void TFPropSeccio::ECondicionPulsaBusca()
{
    // The help numbers for the field list and its parts, one set for groups and one for sections.
    // The fourth is 0 in both, and the order has to stay as MostraLlistaCamps takes it.
    const bool grup = Valors().Grup;
    const std::array<int, 5> ajudes = grup ? std::array<int, 5>{39373, 39374, 39375, 0, 39387}
                                           : std::array<int, 5>{39018, 39019, 39013, 0, 39114};
    QString resultat;
    MostraLlistaCamps(Valors().Avaluador, FitxerIdioma(), x() + width() - 100, y() + 68, true, ECondicion->text(),
                      ajudes, resultat);
    // The chosen field is inserted at the cursor, so a condition can be put together from several
    // fields; a blank result leaves the text alone.
    if (!resultat.trimmed().isEmpty())
        ECondicion->insert(resultat);
    ECondicion->setFocus(Qt::OtherFocusReason);
}

void TFPropSeccio::BotoPosicioClick()
{
    // Saved first, so that OmpleSecAvanzada starts from what the user has typed and not from what
    // was loaded.
    DesaValors();
    TValorsSecAvanzada avancada;
    OmpleSecAvanzada(Valors(), avancada);
    // The dialog works directly on avancada, which is declared before it and so outlives it.
    TFSecAvanzada dialeg(this, &avancada);
    dialeg.SetFitxerIdioma(FitxerIdioma());
    dialeg.CarregaValors();
    dialeg.exec();
    // The result of exec is not looked at here: TFSecAvanzada::done has stored how the dialog was
    // closed in avancada.ModalResult, and the values go back together with it.
    LlegeixSecAvanzada(avancada, Valors());
}

bool TFPropSeccio::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The F3 button is enabled while the picture edit has the focus, as F3 opens the chooser
    // there. The event is not consumed; the base class still sees it.
    if (parObjecte == EditFondo) {
        if (parEvent->type() == QEvent::FocusIn)
            M61BotoF3->setEnabled(true);
        else if (parEvent->type() == QEvent::FocusOut)
            M61BotoF3->setEnabled(false);
    }
    return TFPropietatsPosicio::eventFilter(parObjecte, parEvent);
}

// ---- TFSecAvanzada.

TFSecAvanzada::TFSecAvanzada(QWidget* parPare, TValorsSecAvanzada* parValors)
    : TFPareDia(parPare, parValors ? parValors : new TValorsSecAvanzada)
{
    // The same ownership rule as in TFPropSeccio: a set created here belongs to fValorsPropis, a
    // set passed in belongs to the caller.
    if (!parValors)
        fValorsPropis.reset(&Valors());
    setObjectName(QStringLiteral("TFSecAvanzada"));
    Valors().HelpContext = 3245;
    setProperty("HelpContext", 3245);
    Titol->setText(QStringLiteral("Opciones Avanzadas de la Sección"));
    Panell->resize(Panell->width(), 150);
    MarcLectura = new TM61Marc(Panell);
    MarcLectura->setObjectName(QStringLiteral("MarcLectura"));
    MarcLectura->PosaCaption(QStringLiteral(" Lectura de la Sección "));
    MarcLectura->setGeometry(16, 52, 477, 84);
    MarcLectura->PosaColorMarc(kColorMarcSeccio);
    MarcLectura->PosaColorRelleu(kColorRelleuSeccio);
    RadioArchivo = new QRadioButton(QStringLiteral(" Leer de un archivo"), Panell);
    RadioArchivo->setObjectName(QStringLiteral("RadioArchivo"));
    // Qt refuses to uncheck the checked button of an auto-exclusive group, and the click handlers
    // need to do just that. With the option off, RadioArchivoClick and RadioAliasClick keep the
    // two buttons exclusive themselves.
    RadioArchivo->setAutoExclusive(false);
    RadioArchivo->setGeometry(30, 72, 150, 21);
    EditArchivo = new TM61Edit(Panell);
    EditArchivo->setObjectName(QStringLiteral("EditArchivo"));
    EditArchivo->setGeometry(185, 72, 210, 21);
    BExaminar = new QPushButton(QStringLiteral("Examinar"), Panell);
    BExaminar->setObjectName(QStringLiteral("BExaminar"));
    BExaminar->setGeometry(402, 71, 80, 23);
    // Without focus of its own, the button leaves the cursor in the edit when it is clicked.
    BExaminar->setFocusPolicy(Qt::NoFocus);
    RadioAlias = new QRadioButton(QStringLiteral(" Leer de un alias"), Panell);
    RadioAlias->setObjectName(QStringLiteral("RadioAlias"));
    RadioAlias->setAutoExclusive(false);
    RadioAlias->setGeometry(30, 104, 150, 21);
    EditAliasExterna = new TM61Edit(Panell);
    EditAliasExterna->setObjectName(QStringLiteral("EditAliasExterna"));
    EditAliasExterna->setGeometry(185, 104, 210, 21);
    for (TM61Edit* edit : {EditArchivo, EditAliasExterna}) {
        edit->ManualIntroRetro = true;
        edit->installEventFilter(this);
    }
    RadioAlias->installEventFilter(this);
    EditArchivo->OnPulsaTab = [this](TM61Edit*) { BExaminarClick(); };
    setTabOrder(RadioArchivo, EditArchivo);
    setTabOrder(EditArchivo, RadioAlias);
    setTabOrder(RadioAlias, EditAliasExterna);
    // A radio button that is not auto-exclusive switches off when clicked a second time. Checking
    // it again makes such a click harmless and leaves one source chosen.
    connect(RadioArchivo, &QAbstractButton::clicked, this, [this] {
        RadioArchivo->setChecked(true);
        RadioArchivoClick();
    });
    connect(RadioAlias, &QAbstractButton::clicked, this, [this] {
        RadioAlias->setChecked(true);
        RadioAliasClick();
    });
    connect(BExaminar, &QAbstractButton::clicked, this, [this] { BExaminarClick(); });
    // At creation: the alias on, the file's edit and button off.
    RadioAlias->setChecked(true);
    // setChecked does not emit clicked, so RadioAliasClick has not run and the controls of the
    // file are switched off by hand.
    EditArchivo->setEnabled(false);
    BExaminar->setEnabled(false);
    InfCompl->hide();
}

TFSecAvanzada::~TFSecAvanzada() = default;

void TFSecAvanzada::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    const auto text = [parFitxer](int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); };
    if (const QString t = text(40064); !t.isEmpty())
        Titol->setText(t);
    Titol->resize(507, 29);
    if (const QString t = text(40065); !t.isEmpty())
        MarcLectura->PosaCaption(t);
    if (const QString t = text(40066); !t.isEmpty())
        RadioArchivo->setText(t);
    if (const QString t = text(40067); !t.isEmpty())
        RadioAlias->setText(t);
    if (const QString t = text(40068); !t.isEmpty())
        BExaminar->setText(t);
}

// Checking the buttons from code does not run their handlers, so the matching one is called to
// enable and colour the edits. If both flags are set the file wins, as RadioArchivoClick unchecks
// the alias. If neither is set, both buttons are off and the edits stay as they were.
void TFSecAvanzada::CarregaValors()
{
    const TValorsSecAvanzada& v = Valors();
    EditArchivo->setText(v.EditArchivo);
    EditAliasExterna->setText(v.EditAliasExterna);
    RadioArchivo->setChecked(v.RadioArchivo);
    RadioAlias->setChecked(v.RadioAlias);
    if (v.RadioArchivo)
        RadioArchivoClick();
    else if (v.RadioAlias)
        RadioAliasClick();
}

// Both texts are saved whichever source is chosen, so the text of the other one is not lost.
void TFSecAvanzada::DesaValors()
{
    TValorsSecAvanzada& v = Valors();
    v.RadioArchivo = RadioArchivo->isChecked();
    v.RadioAlias = RadioAlias->isChecked();
    v.EditArchivo = EditArchivo->text();
    v.EditAliasExterna = EditAliasExterna->text();
}

void TFSecAvanzada::showEvent(QShowEvent* parEvent)
{
    if (!fMostrat) {
        fMostrat = true;
        FormShow();
    }
    TFPareDia::showEvent(parEvent);
}

void TFSecAvanzada::FormShow()
{
    AplicaCanvis->hide();
    Panell->resize(Panell->width(), MarcLectura->geometry().bottom() + 1 + 15);
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1});
    // With one of the two texts blank, the focus goes straight to the edit of the chosen source.
    // This runs before the dialog is shown, which is why BotoINIClick tests with isVisibleTo.
    if (EditAliasExterna->text().trimmed().isEmpty() || EditArchivo->text().trimmed().isEmpty())
        BotoINIClick();
}

void TFSecAvanzada::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    if (EditAliasExterna->isEnabled() && EditAliasExterna->isVisibleTo(this))
        EditAliasExterna->setFocus(Qt::OtherFocusReason);
    else if (EditArchivo->isEnabled() && EditArchivo->isVisibleTo(this))
        EditArchivo->setFocus(Qt::OtherFocusReason);
}

namespace {

// Base is the palette role behind the text of an edit. The two click handlers use it to make the
// unused edit look like part of the panel.
void PosaColorEditSeccio(QWidget* parEdit, const QColor& parColor)
{
    QPalette paleta = parEdit->palette();
    paleta.setColor(QPalette::Base, parColor);
    parEdit->setPalette(paleta);
}

}  // namespace

// The mirror of RadioAliasClick: one source is unchecked, disabled and painted in the panel's
// colour, the other made white and enabled. A control added to one source has to be switched in
// both methods. The button of this source is not checked here; the callers do that first.
void TFSecAvanzada::RadioArchivoClick()
{
    RadioAlias->setChecked(false);
    EditAliasExterna->setEnabled(false);
    PosaColorEditSeccio(EditAliasExterna, Panell->palette().color(QPalette::Window));
    PosaColorEditSeccio(EditArchivo, Qt::white);
    EditArchivo->setEnabled(true);
    BExaminar->setEnabled(true);
}

void TFSecAvanzada::RadioAliasClick()
{
    RadioArchivo->setChecked(false);
    EditArchivo->setEnabled(false);
    PosaColorEditSeccio(EditArchivo, Panell->palette().color(QPalette::Window));
    BExaminar->setEnabled(false);
    PosaColorEditSeccio(EditAliasExterna, Qt::white);
    EditAliasExterna->setEnabled(true);
}

void TFSecAvanzada::BExaminarClick()
{
    // Title and filter come from the language file. The full path picked goes into the edit,
    // unlike the background picture, where a name is kept.
    const QString triat = TriaFitxerSeccio(this, "OpenDialog", DonaTitolORecurs(FitxerIdioma(), 50090),
                                           DonaTitolORecurs(FitxerIdioma(), 50093), QString());
    if (!triat.isEmpty())
        EditArchivo->setText(triat);
}

// Backspace steps back from an edit to the radio button of the source in use; the enabled alias
// edit tells which one that is. Other keys go to the base class.
bool TFSecAvanzada::BotonsKeyDown(int parTecla)
{
    if (parTecla != Qt::Key_Backspace)
        return TFPareDia::BotonsKeyDown(parTecla);
    if (EditAliasExterna->isEnabled())
        RadioAlias->setFocus(Qt::OtherFocusReason);
    else
        RadioArchivo->setFocus(Qt::OtherFocusReason);
    return true;
}

// QDialog's accept, reject and window close all end here, so the values are saved on a cancel too
// and ModalResult tells the reader which it was. It is set before the check so that
// ComprovaSecAvanzada can take it into account. Result 0 becomes mrCancel; other results are kept.
void TFSecAvanzada::done(int parResultat)
{
    DesaValors();
    TValorsSecAvanzada& v = Valors();
    v.ModalResult = parResultat == 0 ? mrCancel : parResultat;
    const QString motiu = ComprovaSecAvanzada(v);
    // Returning without calling the base class's done is what keeps the dialog open.
    if (!motiu.isEmpty()) {
        MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma(), 40002), motiu, FitxerIdioma());
        return;
    }
    TFPareDia::done(parResultat);
}

bool TFSecAvanzada::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Entering an edit chooses its source. This counts when the loaded values had neither source
    // set: the alias edit is still enabled from the constructor, and moving into it checks
    // RadioAlias.
    if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == EditArchivo && !RadioArchivo->isChecked()) {
            RadioArchivo->setChecked(true);
            RadioArchivoClick();
        } else if (parObjecte == EditAliasExterna && !RadioAlias->isChecked()) {
            RadioAlias->setChecked(true);
            RadioAliasClick();
        }
    }
    // Together with BotonsKeyDown this lets Backspace walk back: from the alias edit to its
    // button, and from there to RadioArchivo. Returning true keeps the key from being handled
    // again.
    if (parObjecte == RadioAlias && parEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_Backspace) {
        RadioArchivo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return TFPareDia::eventFilter(parObjecte, parEvent);
}

void InstallaDialegsSeccio()
{
    RegistraDialegPropietats("TFPropSeccio", [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        // The cast is not checked at run time: whoever asks for a dialog by this name must pass
        // values of the matching type. The same holds for the two registrations below.
        auto& valors = static_cast<TValorsPropSeccio&>(parValors);
        auto* dialeg = new TFPropSeccio(parPare, &valors);
        // The question needs the dialog's language file, which is read when the question is asked,
        // so a later SetFitxerIdioma counts. The function holds a plain pointer to the dialog and
        // can be called just while the dialog exists.
        valors.Pregunta = [dialeg](const QString& parTitol, const QString& parPregunta, int parBotons) {
            return MostraPreguntaStd(parTitol, parPregunta, parBotons, dialeg->FitxerIdioma());
        };
        return dialeg;
    });
    RegistraDialegPropietats("TFSecAvanzada", [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        return new TFSecAvanzada(parPare, &static_cast<TValorsSecAvanzada&>(parValors));
    });
    RegistraDialegPropietats("TFPropietatsEAN", [](TValorsPareDia& parValors, QWidget* parPare) -> TFPareDia* {
        return new TFPropietatsEAN(parPare, &static_cast<TValorsPropietatsEAN&>(parValors));
    });
}
