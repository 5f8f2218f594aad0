// TFPropGenTexte: the general text page of the old designer's text item dialogs, and the
// colour dialog over the framework's custom colours.

#include "PROPTEXT.h"

#include "Informe.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "PinturaItemsDisseny.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

// Lets the user pick a colour, with the custom colours taken from and returned to a shared list,
// and runs the text page on which text item dialogs are based. The page loads its controls from a
// value object in CarregaValors and gathers most of them in DesaValors; the other font, the
// background colour and the alignment are written to the values as soon as they are chosen. The
// font controls and TPVPanel share one place on the panel, and the values decide which is shown.
// SetFitxerIdioma replaces the captions and keeps the current choices.
std::optional<qint32> TriaColorPersonal(QWidget* parPare, qint32 parColor, bool parComplet)
{
    // The shared list holds "ColorA=BBGGRR" .. "ColorP=...", as the old colour dialogs kept it.
    QStringList& personals = M61GLOB->ColorsPersonals;
    // QColorDialog keeps its custom colours in static storage, so they are loaded before the
    // dialog is built. A missing or unreadable entry becomes white: value(i) gives an empty string
    // past the end of the list, and toInt then reports failure.
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const QString entrada = personals.value(i);
        bool ok = false;
        const qint32 color = entrada.section(u'=', 1).toInt(&ok, 16);
        QColorDialog::setCustomColor(i, ok ? ColorPantallaDisseny(color) : QColor(Qt::white));
    }
    QColorDialog dialeg(ColorPantallaDisseny(parColor), parPare);
    dialeg.setObjectName(QStringLiteral("ColorDialog1"));
    dialeg.setOption(QColorDialog::DontUseNativeDialog);
    (void)parComplet;  // the platform's dialog always shows its custom part
    // A cancel returns before the list is rewritten, so custom colours changed in a cancelled
    // dialog do not reach it, and the next call starts again from the list.
    if (dialeg.exec() != QDialog::Accepted)
        return std::nullopt;
    personals.clear();
    // The six hexadecimal digits hold blue, green and red in that order, padded with zeros: pure
    // red is written as 0000FF. The loading loop above reads the part after the equals sign.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        personals << QStringLiteral("Color%1=%2")
                         .arg(QChar(u'A' + i))
                         .arg(BGRDeColor(QColorDialog::customColor(i)), 6, 16, QChar(u'0'))
                         .toUpper();
    return qint32(BGRDeColor(dialeg.selectedColor()));
}

namespace {

// These two values also stand in PROPSECC.cpp, so a change of look has to be made in both places.
const QColor kColorMarcText(0, 117, 234);
const QColor kColorRelleuText(213, 234, 255);

TM61CheckBox* MarcaText(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parRect)
{
    auto* marca = new TM61CheckBox(parPare);
    marca->setObjectName(QString::fromLatin1(parNom));
    marca->setText(parText);
    marca->setGeometry(parRect);
    return marca;
}

// Just the row varies; the column is fixed. The constructor places four of these 25 pixels apart,
// at 366, 391, 416 and 441, beside the four choices of Fuente.
TM61Descripcio* DescripcioText(QWidget* parPare, const char* parNom, const QString& parText, int parY)
{
    auto* descripcio = new TM61Descripcio(parPare);
    descripcio->setObjectName(QString::fromLatin1(parNom));
    descripcio->setGeometry(196, parY, 280, 21);
    descripcio->PosaCaption(parText);
    return descripcio;
}

}  // namespace

TFPropGenTexte::TFPropGenTexte(QWidget* parPare, TValorsPropGenTexte* parValors)
    : TFPropietatsPosicio(parPare, parValors ? parValors : new TValorsPropGenTexte)
{
    // Values created in the initializer list are handed to fTextPropis's owner role here, through
    // Valors(); values passed in stay the caller's and must outlive the dialog.
    if (!parValors)
        fValorsTextPropis.reset(&Valors());
    setObjectName(QStringLiteral("TFPropGenTexte"));
    Valors().HelpContext = 3275;
    setProperty("HelpContext", 3275);
    resize(width(), 579);
    Requadre->resize(Requadre->width(), 538);
    // The search covers direct children alone, so the dialog's bottom buttons move down with the
    // new height while those inside Panell stay where they are.
    for (QWidget* boto : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        boto->move(boto->x(), 543);
    Panell->resize(Panell->width(), 527);
    Titol->setText(QStringLiteral("Propiedades del Texto"));
    LRotacion->hide();
    Label5->hide();

    LAlineacion = new QLabel(QStringLiteral("Alineación"), Panell);
    LAlineacion->setObjectName(QStringLiteral("LAlineacion"));
    LAlineacion->move(16, 306);
    LAlineacion->adjustSize();
    ComboAlineacion = new TM61ComboBox(Panell);
    ComboAlineacion->setObjectName(QStringLiteral("ComboAlineacion"));
    ComboAlineacion->setGeometry(85, 301, 152, 21);
    ComboAlineacion->addItems({QStringLiteral("Izquierda"), QStringLiteral("Derecha"), QStringLiteral("Centrado"),
                               QStringLiteral("Justificado")});
    MarcFuente = new TM61Marc(Panell);
    MarcFuente->setObjectName(QStringLiteral("MarcFuente"));
    MarcFuente->PosaCaption(QStringLiteral("Fuente General"));
    MarcFuente->setGeometry(16, 336, 477, 140);
    Fuente = new TM61RadioGroup(Panell);
    Fuente->setObjectName(QStringLiteral("Fuente"));
    Fuente->setGeometry(24, 352, 146, 122);
    Fuente->PosaAmagaMarc(true);
    Fuente->PosaItems({QStringLiteral("Normal"), QStringLiteral("Comprimida"), QStringLiteral("MicroComprimida"),
                       QStringLiteral("Otra")});
    Fuente->PosaItemIndex(0);
    DescFontN = DescripcioText(Panell, "DescFontN", QStringLiteral("Arial 9"), 366);
    DescFontC = DescripcioText(Panell, "DescFontC", QStringLiteral("AbadiMT 10"), 391);
    DescFontE = DescripcioText(Panell, "DescFontE", QStringLiteral("Arial Narrow 7"), 416);
    DescFontO = DescripcioText(Panell, "DescFontO", QString(), 441);
    BFuente = new QPushButton(QStringLiteral("Seleccionar"), Panell);
    BFuente->setObjectName(QStringLiteral("BFuente"));
    // Beside "Otra", which it chooses.
    BFuente->setGeometry(96, 434, 92, 23);
    BFuente->setFocusPolicy(Qt::NoFocus);
    // The button lies partly over the rectangle of Fuente, which reaches from x 24 to 169, so it
    // has to be on top to be seen and clicked.
    BFuente->raise();
    TPVPanel = new QWidget(Panell);
    TPVPanel->setObjectName(QStringLiteral("TPVPanel"));
    // The panel covers the inside of MarcFuente, the same area as the font choices. It stays
    // hidden until CarregaValors shows it and hides the font controls in exchange.
    TPVPanel->setGeometry(18, 352, 473, 122);
    TPVPanel->setAutoFillBackground(true);
    TPVExpandido = new TM61RadioGroup(TPVPanel);
    TPVExpandido->setObjectName(QStringLiteral("TPVExpandido"));
    TPVExpandido->setGeometry(5, 6, 465, 36);
    TPVExpandido->Columns = 2;
    TPVExpandido->PosaAmagaMarc(true);
    TPVExpandido->PosaItems({QStringLiteral("Normal"), QStringLiteral("Expandida")});
    TPVExpandido->PosaItemIndex(0);
    if (TPVExpandido->layout())
        TPVExpandido->layout()->setContentsMargins(4, 2, 4, 2);
    TPVRojo = MarcaText(TPVPanel, "TPVRojo", QStringLiteral(" Rojo"), QRect(13, 55, 142, 21));
    TPVSubrayado = MarcaText(TPVPanel, "TPVSubrayado", QStringLiteral(" Subrayado"), QRect(13, 88, 142, 21));
    TPVPanel->hide();
    CheckFondo = MarcaText(Panell, "CheckFondo", QStringLiteral(" Fondo"), QRect(15, 493, 94, 21));
    BColorFondo = new QPushButton(QStringLiteral("C&olor"), Panell);
    BColorFondo->setObjectName(QStringLiteral("BColorFondo"));
    BColorFondo->setGeometry(130, 489, 91, 23);
    BColorFondo->setFocusPolicy(Qt::NoFocus);
    Shape1 = new QWidget(Panell);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(224, 490, 21, 21);
    Shape1->setAutoFillBackground(true);
    // A plain QWidget has no click signal, so eventFilter catches the mouse press on the colour
    // sample.
    Shape1->installEventFilter(this);
    CheckRecortar = MarcaText(Panell, "CheckRecortar", QStringLiteral("Recortar Texto"), QRect(385, 493, 107, 21));
    setTabOrder(ECondicion, ComboAlineacion);
    setTabOrder(ComboAlineacion, Fuente->Boto(0));
    setTabOrder(Fuente->Boto(3), CheckFondo);
    setTabOrder(CheckFondo, CheckRecortar);

    // FormCreate.
    for (TM61Marc* marc : {MarcFuente}) {
        marc->PosaColorMarc(kColorMarcText);
        marc->PosaColorRelleu(kColorRelleuText);
    }
    Fuente->PosaColorMarc(kColorMarcText);
    Fuente->PosaColorRelleu(kColorRelleuText);
    PosaColorFons(clWhite);
    // The search goes through the whole dialog and so includes the edits made by the base class,
    // but not those a derived dialog creates later.
    for (TM61Edit* edit : findChildren<TM61Edit*>())
        edit->ManualIntroRetro = true;

    connect(BFuente, &QPushButton::clicked, this, [this] { BFuenteClick(); });
    connect(BColorFondo, &QPushButton::clicked, this, [this] { BColorFondoClick(); });
    // Two notices from the same box: OnClick comes before the state changes and OnCheckedChanged
    // reports the state already set. ActualitzaFons is told which of the two it is serving.
    CheckFondo->OnClick = [this](TM61CheckBox*) { CheckFondoClick(); };
    CheckFondo->OnCheckedChanged = [this](TM61CheckBox*) { ActualitzaFons(false); };
    // activated is sent for a choice made by the user and not for setCurrentIndex, so loading the
    // dialog does not write the alignment back.
    connect(ComboAlineacion, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboAlineacionChange(); });
    for (TM61RadioGroup* grup : {Fuente, TPVExpandido})
        for (int i = 0; i < grup->Items().size(); ++i)
            connect(grup->Boto(i), &QRadioButton::clicked, this, [this] { FuenteClick(); });
}

TFPropGenTexte::~TFPropGenTexte() = default;

void TFPropGenTexte::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropietatsPosicio::SetFitxerIdioma(parFitxer);
    const auto text = [parFitxer](int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); };
    // An empty text leaves the caption of the constructor in place.
    const auto posa = [&](QLabel* parLabel, int parNumero) {
        if (const QString t = text(parNumero); !t.isEmpty()) {
            parLabel->setText(t);
            parLabel->adjustSize();
        }
    };
    posa(Titol, 40090);
    Titol->resize(507, 29);
    for (auto [marca, numero] : {std::pair{CheckFondo, 40091}, std::pair{CheckRecortar, 40093},
                                 std::pair{TPVRojo, 40108}, std::pair{TPVSubrayado, 40109}})
        if (const QString t = text(numero); !t.isEmpty())
            marca->setText(t);
    if (const QString t = text(40092); !t.isEmpty())
        BColorFondo->setText(t);
    posa(LAlineacion, 40094);
    // The order is the order of the alignment indexes. The fourth entry is added just while
    // TPVPanel is hidden, in line with CarregaValors, which removes it for ticket printers.
    QStringList alineacions{text(40040), text(40041), text(40095)};
    if (TPVPanel->isHidden())
        alineacions << text(40089);
    // One missing text is enough to keep the old entries, so the list is not left half translated
    // or with a blank line. An empty string compares equal to QString() here.
    if (!alineacions.contains(QString())) {
        // clear() loses the selection, so the index is kept and set again. An index of 3 with
        // three entries left falls back to 0, while -1, no selection, stays as it is.
        const int index = ComboAlineacion->currentIndex();
        ComboAlineacion->clear();
        ComboAlineacion->addItems(alineacions);
        ComboAlineacion->setCurrentIndex(index < alineacions.size() ? index : 0);
    }
    if (const QString t = text(40101); !t.isEmpty())
        MarcFuente->PosaCaption(t);
    // 40105 names the fourth choice; the button keeps its caption and takes the hint.
    const QStringList fonts{text(40102), text(40103), text(40104), text(40105)};
    if (!fonts.contains(QString())) {
        // The choice is read before PosaItems and set again after it, and the handlers are
        // connected to the buttons that Boto gives once the new captions are in. The ticket
        // printer group below follows the same order.
        const int index = Fuente->ItemIndex();
        Fuente->PosaItems(fonts);
        Fuente->PosaItemIndex(index);
        for (int i = 0; i < fonts.size(); ++i)
            connect(Fuente->Boto(i), &QRadioButton::clicked, this, [this] { FuenteClick(); });
    }
    BFuente->setToolTip(DonaHintORecurs(parFitxer, 40105));
    const QStringList tpv{text(40106), text(40107)};
    if (!tpv.contains(QString())) {
        const int index = TPVExpandido->ItemIndex();
        TPVExpandido->PosaItems(tpv);
        TPVExpandido->PosaItemIndex(index);
        for (int i = 0; i < tpv.size(); ++i)
            connect(TPVExpandido->Boto(i), &QRadioButton::clicked, this, [this] { FuenteClick(); });
    }
}

void TFPropGenTexte::CarregaValors()
{
    TFPropietatsPosicio::CarregaValors();
    TValorsPropGenTexte& v = Valors();
    // Shown or hidden before the rest, as the alignment entries and the font controls depend on
    // the same flag.
    TPVPanel->setVisible(v.TPVPanelVisible);
    // Ticket printers do not justify.
    if (v.TPVPanelVisible && ComboAlineacion->count() > 3)
        ComboAlineacion->removeItem(3);
    // A copy is used so that the index from Alineacio() can replace the one in the list without
    // changing the values.
    TLlistaDialeg alineacio = v.ComboAlineacion;
    alineacio.ItemIndex = v.Alineacio();
    CarregaLlistaDialeg(ComboAlineacion, alineacio);
    // The font controls need both conditions: fonts wanted and no ticket printer panel, since the
    // two would lie on top of each other.
    for (QWidget* font : {static_cast<QWidget*>(MarcFuente), static_cast<QWidget*>(Fuente),
                          static_cast<QWidget*>(BFuente), static_cast<QWidget*>(DescFontN),
                          static_cast<QWidget*>(DescFontC), static_cast<QWidget*>(DescFontE),
                          static_cast<QWidget*>(DescFontO)})
        font->setVisible(v.FontsVisibles && !v.TPVPanelVisible);
    Fuente->PosaItemIndex(v.Fuente.ItemIndex);
    DescFontO->PosaCaption(v.DescripcioFontAltra());
    TPVExpandido->PosaItemIndex(v.TPVExpandido.ItemIndex);
    TPVRojo->SetChecked(v.TPVRojo.Checked);
    TPVSubrayado->SetChecked(v.TPVSubrayado.Checked);
    CheckFondo->SetChecked(v.CheckFondo.Checked);
    CheckFondo->setVisible(v.CheckFondo.Visible);
    CheckRecortar->SetChecked(v.CheckRecortar.Checked);
    CheckRecortar->setVisible(v.CheckRecortar.Visible);
    // The colour and the state of its controls come last: ActualitzaFons reads whether CheckFondo
    // is checked and hidden, which has just been set.
    PosaColorFons(v.ColorFons());
    ActualitzaFons(false);
}

// The other font and the background colour are not gathered here, because PosaFont and
// PosaColorFons have already written them to the values. Visibility is taken from isHidden, which
// does not depend on the dialog being on the screen.
void TFPropGenTexte::DesaValors()
{
    TFPropietatsPosicio::DesaValors();
    TValorsPropGenTexte& v = Valors();
    DesaLlistaDialeg(ComboAlineacion, v.ComboAlineacion);
    // The index is also passed through PosaAlineacio, the counterpart of the Alineacio() that
    // CarregaValors reads, so the two methods agree on the alignment.
    v.PosaAlineacio(ComboAlineacion->currentIndex());
    v.Fuente.ItemIndex = Fuente->ItemIndex();
    v.TPVExpandido.ItemIndex = TPVExpandido->ItemIndex();
    v.TPVRojo.Checked = TPVRojo->Checked();
    v.TPVSubrayado.Checked = TPVSubrayado->Checked();
    v.CheckFondo.Checked = CheckFondo->Checked();
    v.CheckFondo.Visible = !CheckFondo->isHidden();
    v.CheckRecortar.Checked = CheckRecortar->Checked();
    v.CheckRecortar.Visible = !CheckRecortar->isHidden();
}

// The values are written first and the caption is then built from them, so the description shows
// what was really stored.
void TFPropGenTexte::PosaFont(const TFontInforme& parFont)
{
    Valors().PosaFont(parFont);
    DescFontO->PosaCaption(Valors().DescripcioFontAltra());
}

// Keeps the stored colour and the sample in step; setting one of them directly would leave the
// other behind. The value stays in the report's colour form and is converted just for the screen.
void TFPropGenTexte::PosaColorFons(qint32 parColor)
{
    Valors().PosaColorFons(parColor);
    QPalette paleta = Shape1->palette();
    paleta.setColor(QPalette::Window, ColorPantallaDisseny(parColor));
    Shape1->setPalette(paleta);
    Shape1->update();
}

// setCurrentIndex does not send activated, so ComboAlineacionChange does not run and the value has
// to be written here.
void TFPropGenTexte::PosaAlineacio(int parIndex)
{
    Valors().PosaAlineacio(parIndex);
    ComboAlineacion->setCurrentIndex(parIndex);
}

// With parOnClick the box still holds its old state: clicking an unchecked box finds Checked()
// false, so the background counts as on and the colour button is enabled. In the other calls the
// state is already final. The sample is also hidden when the box itself is not offered.
void TFPropGenTexte::ActualitzaFons(bool parOnClick)
{
    // On the box's own click the state it is about to take counts.
    const bool marcat = parOnClick ? !CheckFondo->Checked() : CheckFondo->Checked();
    BColorFondo->setEnabled(marcat);
    Shape1->setVisible(marcat && !CheckFondo->isHidden());
}

void TFPropGenTexte::showEvent(QShowEvent* parEvent)
{
    // The base class does its first-show work before this page adds its own. A separate flag is
    // needed because the base class uses fMostrat for itself.
    TFPropietatsPosicio::showEvent(parEvent);
    if (!fTextMostrat) {
        fTextMostrat = true;
        FormShow();
    }
}

void TFPropGenTexte::FormShow()
{
    ActualitzaFons(false);
}

void TFPropGenTexte::BFuenteClick()
{
    // Changes are made on a copy, so a cancelled dialog leaves the stored font as it was, along
    // with the attributes the font dialog does not offer.
    TFontInforme font = Valors().FontAltra();
    QFontDialog dialeg(FontPantallaDisseny(font), this);
    dialeg.setObjectName(QStringLiteral("FontDialog1"));
    dialeg.setOption(QFontDialog::DontUseNativeDialog);
    if (dialeg.exec() != QDialog::Accepted)
        return;
    const QFont tria = dialeg.selectedFont();
    font.Name = tria.family();
    // A font given in pixels has no point size: its pixels at the 96 per inch of the reports.
    const int punts = tria.pointSize() > 0 ? tria.pointSize() : qRound(tria.pixelSize() * 72.0 / 96.0);
    // A font of 16 pixels gives 16 * 72 / 96 = 12 points. The lower limit of 1 keeps a tiny pixel
    // size from rounding to zero.
    font.SetSize(qMax(1, punts));
    font.Bold = tria.bold();
    font.Italic = tria.italic();
    font.Underline = tria.underline();
    font.StrikeOut = tria.strikeOut();
    PosaFont(font);
    // Choosing a font also selects the fourth choice, "Otra", as the font would otherwise be
    // stored without being the one in use. The pitch is left alone, as FuenteClick has no case for
    // index 3.
    Fuente->PosaItemIndex(3);
}

void TFPropGenTexte::CheckFondoClick()
{
    ActualitzaFons(true);
}

void TFPropGenTexte::BColorFondoClick()
{
    // An empty optional means cancel. A plain number could not say so, because 0 is black, a
    // colour the user may pick.
    if (const auto color = TriaColorPersonal(this, Valors().ColorFons(), false))
        PosaColorFons(*color);
}

// The buttons of TPVExpandido are connected here too, but the pitch is taken from Fuente in both
// cases. The cases are positions in ComboPaso, so the order of its entries must not change without
// them. The fourth choice leaves the pitch as it is.
void TFPropGenTexte::FuenteClick()
{
    // The pitch follows the font choice: Normal 10, Comprimida 17, MicroComprimida 20 cpi.
    switch (Fuente->ItemIndex()) {
    case 0: ComboPaso->setCurrentIndex(4); break;
    case 1: ComboPaso->setCurrentIndex(1); break;
    case 2: ComboPaso->setCurrentIndex(0); break;
    default: break;
    }
}

void TFPropGenTexte::ComboAlineacionChange()
{
    Valors().PosaAlineacio(ComboAlineacion->currentIndex());
}

void TFPropGenTexte::BotoPosicioClick()
{
    // repaint draws at once instead of waiting for the event loop, so the page is up to date
    // before the additional-data dialog opens over it.
    repaint();
    TFPropietatsPosicio::BotoPosicioClick();
}

// Backspace steps back to an earlier control: the condition edit when the ticket printer panel is
// shown, otherwise the chosen font button. With no choice made ItemIndex is negative, and qMax
// turns it into the first button. The key counts as handled even if no control could take the
// focus.
bool TFPropGenTexte::BotonsKeyDown(int parTecla)
{
    if (parTecla != Qt::Key_Backspace)
        return TFPropietatsPosicio::BotonsKeyDown(parTecla);
    if (!TPVPanel->isHidden()) {
        if (ECondicion->isVisibleTo(this) && ECondicion->isEnabled())
            ECondicion->setFocus(Qt::OtherFocusReason);
    } else if (QRadioButton* boto = Fuente->Boto(qMax(0, Fuente->ItemIndex())); boto && boto->isVisibleTo(this)) {
        boto->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool TFPropGenTexte::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // A press on the sample does the same as the colour button, and follows its enabled state so
    // that no colour can be picked while the background is off.
    if (parObjecte == Shape1 && parEvent->type() == QEvent::MouseButtonPress && BColorFondo->isEnabled()) {
        BColorFondoClick();
        return true;
    }
    return TFPropietatsPosicio::eventFilter(parObjecte, parEvent);
}
