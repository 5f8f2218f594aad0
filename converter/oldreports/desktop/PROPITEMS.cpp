// The old designer's item property dialogs: pictures, lines and figures, formulas, labels.

#include "PROPITEMS.h"

#include "FLLCAMPS.h"
#include "Informe.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "OldUtilities.h"
#include "PinturaItemsDisseny.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Runs four item dialogs that share one life cycle on top of an inherited position or text page.
// Each constructor builds its controls over values owned by the caller, SetFitxerIdioma replaces
// the built-in texts, and CarregaValors and DesaValors copy values to and from the controls, with
// the base version going first. The first showEvent runs FormShow, which hides the position
// controls and computes the final layout from the sizes the labels have by then. Later loads hide
// those controls themselves, because FormShow doesn't run again. Picked colours are the exception
// to the copying: they go into the values at once.
const QColor kColorLiniaItems(0, 117, 234);   // $EA7500
// The hex notes give blue first while QColor takes red first: 213, 234, 255 is D5, EA, FF, noted
// as FFEAD5.
const QColor kColorFonsItems(213, 234, 255);  // $FFEAD5

// The parent widget owns the new edit, so the returned pointer must not be deleted by the caller.
// parNom is copied into a QString, which lets callers pass a temporary buffer.
TM61Edit* EditItems(QWidget* parPare, const char* parNom, const QRect& parRect, int parAjuda)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QString::fromLatin1(parNom));
    edit->setGeometry(parRect);
    edit->setProperty("HelpContext", parAjuda);
    edit->ManualIntroRetro = true;
    return edit;
}

TM61CheckBox* MarcaItems(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parRect, int parAjuda)
{
    auto* marca = new TM61CheckBox(parPare);
    marca->setObjectName(QString::fromLatin1(parNom));
    marca->setText(parText);
    marca->setGeometry(parRect);
    marca->setProperty("HelpContext", parAjuda);
    return marca;
}

// An empty title keeps the label's present text. The label is resized to its new text because some
// FormShow methods place fields by the label's width or right edge.
void PosaTextItems(QLabel* parLabel, const TFitxerDLL* parFitxer, int parNumero)
{
    if (const QString t = DonaTitolORecurs(parFitxer, parNumero); !t.isEmpty()) {
        parLabel->setText(t);
        parLabel->adjustSize();
    }
}

// Replaces the entries but keeps the selected position, which clear() would lose. Position 2 stays
// 2 if the new list has at least three entries; position 5 in a list of three becomes -1, no
// selection. Slots connected to currentIndexChanged can run during the exchange.
void OmpleLlistaItems(QComboBox* parCombo, const QStringList& parEntrades)
{
    const int index = parCombo->currentIndex();
    parCombo->clear();
    parCombo->addItems(parEntrades);
    parCombo->setCurrentIndex(index < parEntrades.size() ? index : -1);
}

// The controls of the position dialog that the item dialogs leave to the additional data.
void AmagaPosicioItems(TFPropietatsPosicio& parDialeg)
{
    parDialeg.AmagaMarcsPosicio();
}

// Puts each field at parY and its label 3 pixels lower so that the texts line up: for parY 100 the
// label goes to 103. Either pointer may be null. parY doesn't advance between pairs, so one call
// serves one row, and a row with two columns takes two calls with different x values.
void LliuraCampsItems(std::initializer_list<std::pair<QLabel*, QWidget*>> parFiles, int parY, int parX = 16,
                      int parXCamp = 150)
{
    for (auto [etiqueta, camp] : parFiles) {
        if (etiqueta)
            etiqueta->move(parX, parY + 3);
        if (camp)
            camp->move(parXCamp, parY);
    }
}

void PosaColorWidget(QWidget* parWidget, qint32 parColor)
{
    QPalette paleta = parWidget->palette();
    paleta.setColor(QPalette::Window, ColorPantallaDisseny(parColor));
    parWidget->setPalette(paleta);
    // A plain child widget doesn't paint its own Window colour unless auto-fill is on; without
    // this the swatch would show the panel behind it.
    parWidget->setAutoFillBackground(true);
    parWidget->update();
}

}  // namespace

// ---- TFPropImatge

TFPropImatge::TFPropImatge(QWidget* parPare, TValorsPropImatge& parValors) : TFPropietatsPosicio(parPare, &parValors)
{
    setObjectName(QStringLiteral("TFPropImatge"));
    MarcAjustes = new TM61Marc(Panell);
    MarcAjustes->setObjectName(QStringLiteral("MarcAjustes"));
    MarcAjustes->PosaCaption(QStringLiteral("Ajuste"));
    MarcAjustes->setGeometry(16, 52, 477, 62);
    MarcAjustes->PosaColorMarc(kColorLiniaItems);
    MarcAjustes->PosaColorRelleu(kColorFonsItems);
    Ajustes = new TM61RadioGroup(Panell);
    Ajustes->setObjectName(QStringLiteral("Ajustes"));
    Ajustes->setGeometry(24, 68, 461, 40);
    Ajustes->Columns = 2;
    Ajustes->PosaAmagaMarc(true);
    Ajustes->PosaItems({QStringLiteral("Ajustar al marco"), QStringLiteral("Tamaño de la imagen")});
    Ajustes->PosaItemIndex(0);
    if (Ajustes->layout())
        Ajustes->layout()->setContentsMargins(4, 2, 4, 2);
    LEditFichero = EtiquetaPosicio(Panell, "LEditFichero", QStringLiteral("Fichero"), 16, 123);
    EditFichero = EditItems(Panell, "EditFichero", QRect(150, 120, 343, 21), 0);
    // The file pair and the field pair start at the same place. FormShow hides the file pair and
    // moves the field pair to its own row when the picture is variable.
    LFComboCamps = EtiquetaPosicio(Panell, "LFComboCamps", QStringLiteral("Campo"), 16, 123);
    FComboCamps = ComboPosicio(Panell, "FComboCamps", 150, 120, 343, 39122);
    FComboCamps->setEditable(true);
    // clicked comes from the user and not from PosaItemIndex, so code that changes the choice has
    // to call AjustesClick itself, as CarregaValors and EAlturaChange do.
    connect(Ajustes->Boto(0), &QRadioButton::clicked, this, [this] { AjustesClick(); });
    connect(Ajustes->Boto(1), &QRadioButton::clicked, this, [this] { AjustesClick(); });
    // textChanged also fires for setText, so a size written by code selects the first option too,
    // just like one typed by the user.
    connect(EAltura, &QLineEdit::textChanged, this, [this] { EAlturaChange(); });
    connect(EAnchura, &QLineEdit::textChanged, this, [this] { EAlturaChange(); });
    connect(EditFichero, &QLineEdit::textChanged, this, [this] { EditFicheroChange(); });
    // activated is emitted for a user's choice only. The deselection made by EditFicheroChange
    // therefore doesn't come back through FComboCampsChange and erase the file name just entered.
    connect(FComboCamps, qOverload<int>(&QComboBox::activated), this, [this](int) { FComboCampsChange(); });
}

void TFPropImatge::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropietatsPosicio::SetFitxerIdioma(parFitxer);
    if (const QString t = DonaTitolORecurs(parFitxer, 40231); !t.isEmpty())
        MarcAjustes->PosaCaption(t);
    const QStringList ajustes{DonaTitolORecurs(parFitxer, 40232), DonaTitolORecurs(parFitxer, 40233)};
    // Both titles are needed, or the present options stay. The choice is saved around PosaItems,
    // and the click handlers are connected to the buttons the group holds afterwards.
    if (!ajustes.contains(QString())) {
        const int index = Ajustes->ItemIndex();
        Ajustes->PosaItems(ajustes);
        Ajustes->PosaItemIndex(index);
        for (int i = 0; i < 2; ++i)
            connect(Ajustes->Boto(i), &QRadioButton::clicked, this, [this] { AjustesClick(); });
    }
    PosaTextItems(LEditFichero, parFitxer, 40251);
    PosaTextItems(LFComboCamps, parFitxer, 40252);
}

void TFPropImatge::CarregaValors()
{
    TFPropietatsPosicio::CarregaValors();
    TValorsPropImatge& v = Valors();
    // This has to follow the base load: a height or width written there would run EAlturaChange
    // and select option 0, overwriting a choice set earlier.
    Ajustes->PosaItemIndex(v.Ajustes.ItemIndex);
    {
        // Signals are held back so that loading a file name doesn't run EditFicheroChange, which
        // drops the choice in FComboCamps.
        const QSignalBlocker bloqueig(EditFichero);
        EditFichero->setText(v.EditFichero.Text);
    }
    CarregaLlistaDialeg(FComboCamps, v.FComboCamps);
    // A field name that isn't in the list has no index, so it is shown as typed text. DesaValors
    // stores currentText() separately, which lets such a name survive a save and a new load.
    if (v.FComboCamps.ItemIndex < 0)
        FComboCamps->setEditText(v.FComboCamps.Text);
    FComboCamps->setVisible(v.EsImatgeVariable);
    LFComboCamps->setVisible(v.EsImatgeVariable);
    AjustesClick();
    // Before the first show this is left to FormShow. The rotation controls are set after it, here
    // and in FormShow, so that EsMetaFile has the last word on whether they appear.
    if (fImatgeMostrat)
        AmagaPosicioItems(*this);
    LRotacion->setVisible(!v.EsMetaFile);
    ComboRotacion->setVisible(!v.EsMetaFile);
}

void TFPropImatge::DesaValors()
{
    TFPropietatsPosicio::DesaValors();
    TValorsPropImatge& v = Valors();
    v.Ajustes.ItemIndex = Ajustes->ItemIndex();
    v.EditFichero.Text = EditFichero->text();
    DesaLlistaDialeg(FComboCamps, v.FComboCamps);
    v.FComboCamps.Text = FComboCamps->currentText();
}

// The base handles the event first, and the flag then lets FormShow run for the first show only.
void TFPropImatge::showEvent(QShowEvent* parEvent)
{
    TFPropietatsPosicio::showEvent(parEvent);
    if (!fImatgeMostrat) {
        fImatgeMostrat = true;
        FormShow();
    }
}

// Lays out the rows from fixed positions: rotation at 126, then the field list at 158 for a
// variable picture, then the print condition. The condition is at 158 for a fixed picture and at
// 188 for a variable one.
void TFPropImatge::FormShow()
{
    const bool variable = Valors().EsImatgeVariable;
    AmagaPosicioItems(*this);
    LEditFichero->hide();
    EditFichero->hide();
    const bool metafile = Valors().EsMetaFile;
    LRotacion->setVisible(!metafile);
    ComboRotacion->setVisible(!metafile);
    LRotacion->move(16, 129);
    ComboRotacion->move(150, 126);
    int y = 158;
    if (variable) {
        LFComboCamps->move(16, y + 3);
        // The list starts 17 pixels after the label and ends at the right edge of EditFichero,
        // whose geometry stays valid while hidden. With a label 40 wide it starts at 16 + 40 + 17
        // = 73, and its width is 492 - 73 + 1 = 420.
        FComboCamps->setGeometry(LFComboCamps->x() + LFComboCamps->width() + 17, y,
                                 EditFichero->geometry().right() - (LFComboCamps->x() + LFComboCamps->width() + 17) + 1,
                                 21);
        LFComboCamps->show();
        FComboCamps->show();
        y += 30;
    }
    LimprimirCuando->move(16, y + 3);
    ECondicion->move(250, y);
    const int final = (variable ? FComboCamps->geometry().bottom() + 16 : MarcAjustes->geometry().bottom() + 15);
    // The panel must reach below whichever ends lower. With a fixed picture and a condition 21
    // pixels high, the frame asks for 113 + 15 = 128 and the condition for 178 + 12 = 190, so 190
    // is used.
    Panell->resize(Panell->width(), qMax(final, ECondicion->geometry().bottom() + 12));
    const int ajuda = variable ? 24320 : 24315;
    setProperty("HelpContext", ajuda);
    Ajustes->setProperty("HelpContext", variable ? 39121 : 39111);
    Titol->setText(DonaTitolORecurs(FitxerIdioma(), variable ? 40250 : 40230));
    InfCompl->show();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, M61BotoF3, M61BotoF1, AplicaCanvis, InfCompl});
}

void TFPropImatge::BotoINIClick()
{
    TFPropietatsPosicio::BotoINIClick();
    // With no option chosen the index is -1, and qMax turns it into the first button. A missing or
    // disabled button leaves the focus where the base put it.
    if (QRadioButton* boto = Ajustes->Boto(qMax(0, Ajustes->ItemIndex())); boto && boto->isEnabled()) {
        boto->setFocus(Qt::OtherFocusReason);
        EnfocaSeguent(true);
    }
}

void TFPropImatge::EAlturaChange()
{
    // A size set through the additional data fits the picture into the frame.
    Ajustes->PosaItemIndex(0);
    // PosaItemIndex doesn't emit clicked, so the enabled state of the size controls is refreshed
    // by hand.
    AjustesClick();
}

// The height and width can be edited only with the first option, fit to the frame. Any other
// index, including -1, disables them together with their labels.
void TFPropImatge::AjustesClick()
{
    const bool marc = Ajustes->ItemIndex() == 0;
    for (QWidget* w : {static_cast<QWidget*>(LAltura), static_cast<QWidget*>(EAltura), static_cast<QWidget*>(LAnchura),
                       static_cast<QWidget*>(EAnchura)})
        w->setEnabled(marc);
}

// A picture comes from a file or from a field, so a file name that isn't blank deselects the
// field. Blank text must do nothing here: FComboCampsChange clears this edit, and reacting to that
// would undo the field just picked.
void TFPropImatge::EditFicheroChange()
{
    if (!EditFichero->text().trimmed().isEmpty())
        FComboCamps->setCurrentIndex(-1);
}

// The other half of the exclusion: picking a field empties the file name.
void TFPropImatge::FComboCampsChange()
{
    EditFichero->clear();
}

// ---- TFPropDibuix

TFPropDibuix::TFPropDibuix(QWidget* parPare, TValorsPropDibuix& parValors) : TFPropietatsPosicio(parPare, &parValors)
{
    setObjectName(QStringLiteral("TFPropDibuix"));
    LFormaObjeto = EtiquetaPosicio(Panell, "LFormaObjeto", QStringLiteral("Forma"), 16, 55);
    FormaObjeto = ComboPosicio(Panell, "FormaObjeto", 150, 52, 200, 39101);
    LEstiloPerfil = EtiquetaPosicio(Panell, "LEstiloPerfil", QStringLiteral("Perfil"), 16, 85);
    EstiloPerfil = ComboPosicio(Panell, "EstiloPerfil", 150, 82, 200, 39102);
    BColorPerfil = new QPushButton(QStringLiteral("Color"), Panell);
    BColorPerfil->setObjectName(QStringLiteral("BColorPerfil"));
    BColorPerfil->setGeometry(370, 81, 91, 23);
    // The two colour buttons never take the keyboard focus, so tabbing goes through the lists and
    // the thickness only.
    BColorPerfil->setFocusPolicy(Qt::NoFocus);
    ColorPerfil = new QWidget(Panell);
    ColorPerfil->setObjectName(QStringLiteral("ColorPerfil"));
    ColorPerfil->setGeometry(466, 82, 21, 21);
    LGrosorPerfil = EtiquetaPosicio(Panell, "LGrosorPerfil", QStringLiteral("Grosor"), 16, 115);
    GrosorPerfil = EditItems(Panell, "GrosorPerfil", QRect(150, 112, 48, 21), 39104);
    // The thickness is a positive number with two decimals and at most five characters, which a
    // value such as 12.34 fills completely.
    GrosorPerfil->PosaEditTipus(TM61TipusEdit::tNumericFormatatPositiu);
    GrosorPerfil->PosaDecimals(2);
    GrosorPerfil->setMaxLength(5);
    Lmm = EtiquetaPosicio(Panell, "Lmm", QStringLiteral("mm"), 204, 115);
    LEstiloRelleno = EtiquetaPosicio(Panell, "LEstiloRelleno", QStringLiteral("Relleno"), 16, 145);
    EstiloRelleno = ComboPosicio(Panell, "EstiloRelleno", 150, 142, 200, 39103);
    BColorRelleno = new QPushButton(QStringLiteral("Color"), Panell);
    BColorRelleno->setObjectName(QStringLiteral("BColorRelleno"));
    BColorRelleno->setGeometry(370, 141, 91, 23);
    BColorRelleno->setFocusPolicy(Qt::NoFocus);
    ColorRelleno = new QWidget(Panell);
    ColorRelleno->setObjectName(QStringLiteral("ColorRelleno"));
    ColorRelleno->setGeometry(466, 142, 21, 21);
    setTabOrder(FormaObjeto, EstiloPerfil);
    setTabOrder(EstiloPerfil, GrosorPerfil);
    setTabOrder(GrosorPerfil, EstiloRelleno);
    setTabOrder(EstiloRelleno, ECondicion);
    connect(BColorPerfil, &QPushButton::clicked, this, [this] { BColorPerfilClick(); });
    connect(BColorRelleno, &QPushButton::clicked, this, [this] { BColorRellenoClick(); });
    // currentIndexChanged also fires when code changes the selection, so the colour controls
    // follow the style even while the lists are being refilled.
    connect(EstiloPerfil, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { EstiloPerfilChange(); });
    connect(EstiloRelleno, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { EstiloRellenoChange(); });
}

// Valors().EsLinia selects between the line titles and the figure titles, so it must be set before
// this runs. With no language file nothing beyond the base texts changes; the titles here are read
// straight from the file.
void TFPropDibuix::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropietatsPosicio::SetFitxerIdioma(parFitxer);
    if (!parFitxer)
        return;
    const bool linia = Valors().EsLinia;
    const auto titol = [parFitxer](int parNumero) {
        QString t;
        DonaTitol(parFitxer, parNumero, t);
        return t;
    };
    const auto hint = [parFitxer](int parNumero) {
        QString t;
        DonaHint(parFitxer, parNumero, t);
        return t;
    };
    Titol->setText(titol(linia ? 40170 : 40200));
    LFormaObjeto->setText(titol(linia ? 40171 : 40201));
    QStringList formes;
    // fi is computed from the starting n, which gives four shapes: 40172 to 40175 for a line,
    // 40202 to 40205 for a figure.
    for (int n = linia ? 40172 : 40202, fi = n + 3; n <= fi; ++n)
        formes << titol(n);
    OmpleLlistaItems(FormaObjeto, formes);
    LEstiloPerfil->setText(titol(linia ? 40176 : 40206));
    BColorPerfil->setText(titol(linia ? 40177 : 40207));
    BColorPerfil->setToolTip(hint(linia ? 40177 : 40207));
    QStringList estils;
    for (int n = 40178; n <= 40184; ++n)
        estils << titol(n);
    OmpleLlistaItems(EstiloPerfil, estils);
    LGrosorPerfil->setText(titol(linia ? 40185 : 40208));
    LEstiloRelleno->setText(titol(40209));
    BColorRelleno->setText(titol(40210));
    BColorRelleno->setToolTip(hint(40210));
    // The first two fills reuse titles 40178 and 40183 from the outline styles. Title 40183 thus
    // stands at index 5 in the outline list and at index 1 in this one, the two positions that
    // EstiloPerfilChange and EstiloRellenoChange test.
    QStringList farcits{titol(40178), titol(40183)};
    for (int n = 40213; n <= 40218; ++n)
        farcits << titol(n);
    OmpleLlistaItems(EstiloRelleno, farcits);
    // FormShow measures three of these labels to place a line's fields, so their sizes have to
    // match the new texts.
    for (QLabel* l : {LFormaObjeto, LEstiloPerfil, LGrosorPerfil, LEstiloRelleno})
        l->adjustSize();
}

void TFPropDibuix::PosaColorSwatch(QWidget* parSwatch, qint32 parColor)
{
    PosaColorWidget(parSwatch, parColor);
}

void TFPropDibuix::CarregaValors()
{
    TFPropietatsPosicio::CarregaValors();
    TValorsPropDibuix& v = Valors();
    CarregaLlistaDialeg(FormaObjeto, v.FormaObjeto);
    CarregaLlistaDialeg(EstiloPerfil, v.EstiloPerfil);
    CarregaLlistaDialeg(EstiloRelleno, v.EstiloRelleno);
    GrosorPerfil->setText(v.GrosorPerfil.Text);
    PosaColorSwatch(ColorPerfil, v.ColorPerfil);
    PosaColorSwatch(ColorRelleno, v.ColorRelleno);
    // Called explicitly because currentIndexChanged isn't emitted when the loaded index equals the
    // present one.
    EstiloPerfilChange();
    EstiloRellenoChange();
    if (fDibuixMostrat)
        AmagaPosicioItems(*this);
}

void TFPropDibuix::DesaValors()
{
    TFPropietatsPosicio::DesaValors();
    TValorsPropDibuix& v = Valors();
    DesaLlistaDialeg(FormaObjeto, v.FormaObjeto);
    DesaLlistaDialeg(EstiloPerfil, v.EstiloPerfil);
    DesaLlistaDialeg(EstiloRelleno, v.EstiloRelleno);
    v.GrosorPerfil.Text = GrosorPerfil->text();
    // The colours themselves aren't copied here, since the colour buttons already wrote them into
    // the values. What is saved is whether each colour applies, taken from the enabled state of
    // its button.
    v.ColorPerfilActiu = BColorPerfil->isEnabled();
    v.ColorRellenoActiu = BColorRelleno->isEnabled();
    // isHidden() reports only an explicit hide, so the answer is right even when the dialog itself
    // isn't on screen; isVisible() would then be false.
    v.LiniaEstilVisible = !LEstiloPerfil->isHidden();
}

void TFPropDibuix::showEvent(QShowEvent* parEvent)
{
    TFPropietatsPosicio::showEvent(parEvent);
    if (!fDibuixMostrat) {
        fDibuixMostrat = true;
        FormShow();
    }
}

void TFPropDibuix::FormShow()
{
    const bool linia = Valors().EsLinia;
    AmagaPosicioItems(*this);
    for (QWidget* w : {static_cast<QWidget*>(LEstiloRelleno), static_cast<QWidget*>(EstiloRelleno),
                       static_cast<QWidget*>(BColorRelleno), static_cast<QWidget*>(ColorRelleno)})
        w->setVisible(!linia);
    if (linia) {
        // The longest of the three labels decides where the fields start.
        const int esquerra = std::max({LFormaObjeto->geometry().right(), LEstiloPerfil->geometry().right(),
                                       LGrosorPerfil->geometry().right()})
            + 1 + 17;
        // The lists stretch from the common left edge to 17 pixels before the colour button. If
        // the longest label ends at pixel 75, the edge is 75 + 1 + 17 = 93 and the width 370 - 17
        // - 93 = 260.
        FormaObjeto->setGeometry(esquerra, FormaObjeto->y(), BColorPerfil->x() - 17 - esquerra, FormaObjeto->height());
        EstiloPerfil->setGeometry(esquerra, EstiloPerfil->y(), FormaObjeto->width(), EstiloPerfil->height());
        GrosorPerfil->move(esquerra, GrosorPerfil->y());
        Lmm->move(esquerra + GrosorPerfil->width() + 6, Lmm->y());
    }
    const std::array<int, 4> ajudes = linia ? std::array<int, 4>{39091, 39092, 39093, 39094}
                                            : std::array<int, 4>{39101, 39102, 39103, 39104};
    FormaObjeto->setProperty("HelpContext", ajudes[0]);
    EstiloPerfil->setProperty("HelpContext", ajudes[1]);
    BColorPerfil->setProperty("HelpContext", ajudes[2]);
    GrosorPerfil->setProperty("HelpContext", ajudes[3]);
    setProperty("HelpContext", linia ? 24319 : 24316);
    // The condition goes under the last row in use: the thickness for a line, the fill for a
    // figure. For a line that is 132 + 14 = 146, with the label at 149.
    const int y = (linia ? GrosorPerfil->geometry().bottom() : EstiloRelleno->geometry().bottom()) + 14;
    LimprimirCuando->move(16, y + 3);
    ECondicion->move(250, y);
    Panell->resize(Panell->width(), ECondicion->geometry().bottom() + 16);
    InfCompl->show();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, M61BotoF3, M61BotoF1, AplicaCanvis, InfCompl});
}

void TFPropDibuix::BotoINIClick()
{
    TFPropietatsPosicio::BotoINIClick();
    if (FormaObjeto->isVisible())
        FormaObjeto->setFocus(Qt::OtherFocusReason);
}

// A cancelled choice returns no value and keeps the colour. A picked one goes into Valors()
// immediately, without waiting for DesaValors, and the swatch is repainted from there either way.
void TFPropDibuix::BColorPerfilClick()
{
    if (const auto color = TriaColorPersonal(this, Valors().ColorPerfil, true))
        Valors().ColorPerfil = *color;
    PosaColorSwatch(ColorPerfil, Valors().ColorPerfil);
}

// Works like BColorPerfilClick, but for the fill colour and its swatch.
void TFPropDibuix::BColorRellenoClick()
{
    if (const auto color = TriaColorPersonal(this, Valors().ColorRelleno, true))
        Valors().ColorRelleno = *color;
    PosaColorSwatch(ColorRelleno, Valors().ColorRelleno);
}

// Index 5 is the one outline style without a colour, so its button and swatch are disabled.
// DesaValors later reads that state as ColorPerfilActiu.
void TFPropDibuix::EstiloPerfilChange()
{
    const bool actiu = EstiloPerfil->currentIndex() != 5;
    BColorPerfil->setEnabled(actiu);
    ColorPerfil->setEnabled(actiu);
}

// Index 1 plays the same part for the fill and ends up in ColorRellenoActiu.
void TFPropDibuix::EstiloRellenoChange()
{
    const bool actiu = EstiloRelleno->currentIndex() != 1;
    BColorRelleno->setEnabled(actiu);
    ColorRelleno->setEnabled(actiu);
}

// ---- TFPropFormula

TRespostaCampFormula DivideixRespostaCamp(const QString& parResposta)
{
    TRespostaCampFormula r;
    // The answer is split at spaces into expression, type code, length and decimals, and runs of
    // spaces count as one. "CAMP N 10 2" gives CAMP, N, 10 and 2; "CAMP" alone leaves the other
    // three empty, since value() returns an empty string past the end.
    const QStringList parts = parResposta.trimmed().split(u' ', Qt::SkipEmptyParts);
    r.Expressio = parts.value(0);
    r.CodiTipus = parts.value(1);
    r.Longitud = parts.value(2);
    // Everything from the fourth part on belongs to the decimals, joined again with single spaces.
    r.Decimals = parts.mid(3).join(u' ');
    return r;
}

TFPropFormula::TFPropFormula(QWidget* parPare, TValorsPropFormula& parValors) : TFPropGenTexte(parPare, &parValors)
{
    setObjectName(QStringLiteral("TFPropFormula"));
    LExpressio = EtiquetaPosicio(Panell, "LExpressio", QStringLiteral("Expresión"), 16, 52);
    MemoText = new TM61Memo(Panell);
    MemoText->setObjectName(QStringLiteral("MemoText"));
    MemoText->setGeometry(16, 68, 477, 44);
    MemoText->setProperty("HelpContext", 39071);
    MemoText->installEventFilter(this);
    // The controls from here on are created at y 0 because FormShow assigns their rows.
    LFormato = EtiquetaPosicio(Panell, "LFormato", QStringLiteral("Formato"), 16, 0);
    ComboExpressio = ComboPosicio(Panell, "ComboExpressio", 110, 0, 150, 39072);
    LLongitud = EtiquetaPosicio(Panell, "LLongitud", QStringLiteral("Longitud"), 280, 0);
    BoxLongitud = ComboPosicio(Panell, "BoxLongitud", 380, 0, 113, 39073);
    LDecimals = EtiquetaPosicio(Panell, "LDecimals", QStringLiteral("Decimales"), 16, 0);
    BoxDecimals = ComboPosicio(Panell, "BoxDecimals", 110, 0, 150, 39075);
    for (TM61ComboBox* caixa : {BoxLongitud, BoxDecimals}) {
        // Both boxes accept typed text besides their list entries, so their text and their index
        // have to be considered separately, as BAceptarEnter does.
        caixa->setEditable(true);
        QFont font(QStringLiteral("VeltronaFX8"));
        font.setPointSize(9);
        caixa->setFont(font);
        caixa->resize(caixa->width(), 21);
    }
    LSuma = EtiquetaPosicio(Panell, "LSuma", QStringLiteral("Acumular"), 16, 0);
    ComboTipus = ComboPosicio(Panell, "ComboTipus", 110, 0, 200, 39076);
    LInicial = EtiquetaPosicio(Panell, "LInicial", QStringLiteral("Valor inicial"), 16, 0);
    MemoInicial = EditItems(Panell, "MemoInicial", QRect(110, 0, 200, 21), 39077);
    LIdentificador = EtiquetaPosicio(Panell, "LIdentificador", QStringLiteral("Identificador"), 16, 0);
    EditIden = EditItems(Panell, "EditIden", QRect(110, 0, 200, 21), 39078);
    CheckMilers = MarcaItems(Panell, "CheckMilers", QStringLiteral("Separador de miles"), QRect(330, 0, 163, 21), 39080);
    CheckNuls = MarcaItems(Panell, "CheckNuls", QStringLiteral("Imprimir ceros"), QRect(330, 0, 163, 21), 39081);
    CheckRepetits = MarcaItems(Panell, "CheckRepetits", QStringLiteral("Imprimir repetidos"), QRect(330, 0, 163, 21), 39082);
    CheckPregUsu = MarcaItems(Panell, "CheckPregUsu", QStringLiteral("Preguntar al previsualizar"), QRect(330, 0, 163, 21),
                              39079);
    LHintPreviewExp = EtiquetaPosicio(Panell, "LHintPreviewExp", QStringLiteral("Información"), 16, 0);
    EHintPreviewExp = EditItems(Panell, "EHintPreviewExp", QRect(110, 0, 200, 21), 0);
    LHintPreviewExp->hide();
    EHintPreviewExp->hide();
    setTabOrder(MemoText, ComboExpressio);
    setTabOrder(ComboExpressio, BoxLongitud);
    setTabOrder(BoxLongitud, BoxDecimals);
    setTabOrder(BoxDecimals, ComboAlineacion);
    setTabOrder(ComboAlineacion, ComboTipus);
    setTabOrder(ComboTipus, MemoInicial);
    setTabOrder(MemoInicial, EditIden);
    setTabOrder(EditIden, CheckMilers);
    setTabOrder(CheckMilers, CheckNuls);
    setTabOrder(CheckNuls, CheckRepetits);
    setTabOrder(CheckRepetits, CheckPregUsu);
    setTabOrder(CheckPregUsu, Fuente->Boto(0));
    // activated isn't emitted when code sets the index, which is why CarregaValors and
    // MemoTextPulsaBusca call ComboExpressioChange themselves.
    connect(ComboExpressio, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboExpressioChange(); });
    CheckPregUsu->OnCheckedChanged = [this](TM61CheckBox*) { CheckPregUsuCheckedChanged(); };
}

void TFPropFormula::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropGenTexte::SetFitxerIdioma(parFitxer);
    const auto text = [parFitxer](int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); };
    if (const QString t = text(40130); !t.isEmpty())
        Titol->setText(t);
    PosaTextItems(LExpressio, parFitxer, 40131);
    PosaTextItems(LFormato, parFitxer, 40132);
    // The order of these eight titles fixes the indexes that ComboExpressioChange tests: 40138 is
    // 5, 40186 is 6 and 40139 is 7. One empty title keeps the previous list.
    const QStringList tipus{text(40133), text(40134), text(40135), text(40136),
                            text(40137), text(40138), text(40186), text(40139)};
    if (!tipus.contains(QString()))
        OmpleLlistaItems(ComboExpressio, tipus);
    PosaTextItems(LLongitud, parFitxer, 40153);
    PosaTextItems(LDecimals, parFitxer, 40157);
    // Entry 0 is empty and entry 1 is the "none" choice in both boxes. ComboExpressioChange
    // selects index 1 and BAceptarEnter checks for it, so the order matters.
    OmpleLlistaItems(BoxLongitud, {QString(), text(40140)});
    OmpleLlistaItems(BoxDecimals, {QString(), text(40140), text(40141), text(40142)});
    PosaTextItems(LSuma, parFitxer, 40143);
    OmpleLlistaItems(ComboTipus, {text(40149), text(40150), text(40151)});
    PosaTextItems(LInicial, parFitxer, 40144);
    PosaTextItems(LIdentificador, parFitxer, 40145);
    for (auto [marca, numero] : {std::pair{CheckMilers, 40154}, std::pair{CheckNuls, 40146},
                                 std::pair{CheckRepetits, 40147}, std::pair{CheckPregUsu, 40155}})
        if (const QString t = text(numero); !t.isEmpty())
            marca->setText(t);
    PosaTextItems(LHintPreviewExp, parFitxer, 40156);
}

void TFPropFormula::CarregaValors()
{
    TFPropGenTexte::CarregaValors();
    TValorsPropFormula& v = Valors();
    MemoText->setPlainText(v.MemoText);
    CarregaLlistaDialeg(ComboExpressio, v.ComboExpressio);
    CarregaLlistaDialeg(BoxLongitud, v.BoxLongitud);
    CarregaLlistaDialeg(BoxDecimals, v.BoxDecimals);
    CarregaLlistaDialeg(ComboTipus, v.ComboTipus);
    MemoInicial->setText(v.MemoInicial.Text);
    EditIden->setText(v.EditIden.Text);
    EditIden->setEnabled(v.EditIden.Enabled);
    CheckMilers->SetChecked(v.CheckMilers.Checked);
    CheckNuls->SetChecked(v.CheckNuls.Checked);
    CheckRepetits->SetChecked(v.CheckRepetits.Checked);
    CheckPregUsu->SetChecked(v.CheckPregUsu.Checked);
    EHintPreviewExp->setText(v.EHintPreviewExp.Text);
    // The background and clipping stay hidden in a formula.
    for (QWidget* w : {static_cast<QWidget*>(CheckFondo), static_cast<QWidget*>(BColorFondo),
                       static_cast<QWidget*>(Shape1), static_cast<QWidget*>(CheckRecortar)})
        w->hide();
    // This has to come after the lists and the base values are loaded, since it works from the
    // loaded type and may change the width and export coordinate.
    ComboExpressioChange();
    if (fFormulaMostrat)
        AmagaPosicioItems(*this);
}

void TFPropFormula::DesaValors()
{
    TFPropGenTexte::DesaValors();
    TValorsPropFormula& v = Valors();
    v.MemoText = MemoText->toPlainText();
    DesaLlistaDialeg(ComboExpressio, v.ComboExpressio);
    DesaLlistaDialeg(BoxLongitud, v.BoxLongitud);
    DesaLlistaDialeg(BoxDecimals, v.BoxDecimals);
    DesaLlistaDialeg(ComboTipus, v.ComboTipus);
    v.MemoInicial.Text = MemoInicial->text();
    v.EditIden.Text = EditIden->text();
    // The enabled state is saved along with the text because CheckPregUsuCheckedChanged alters it;
    // CarregaValors restores both.
    v.EditIden.Enabled = EditIden->isEnabled();
    v.CheckMilers.Checked = CheckMilers->Checked();
    v.CheckNuls.Checked = CheckNuls->Checked();
    v.CheckRepetits.Checked = CheckRepetits->Checked();
    v.CheckPregUsu.Checked = CheckPregUsu->Checked();
    v.EHintPreviewExp.Text = EHintPreviewExp->text();
}

void TFPropFormula::showEvent(QShowEvent* parEvent)
{
    TFPropGenTexte::showEvent(parEvent);
    if (!fFormulaMostrat) {
        fFormulaMostrat = true;
        FormShow();
    }
}

// Stacks the rows below the expression memo and shifts the inherited font group beneath them. The
// memo ends at 111, so the rows start at 121 and follow every 28 pixels: 149, 177, 205, 233 and
// 261. The font frame then begins at 291.
void TFPropFormula::FormShow()
{
    AmagaPosicioItems(*this);
    for (QWidget* w : {static_cast<QWidget*>(CheckFondo), static_cast<QWidget*>(BColorFondo),
                       static_cast<QWidget*>(Shape1), static_cast<QWidget*>(CheckRecortar),
                       static_cast<QWidget*>(LHintPreviewExp), static_cast<QWidget*>(EHintPreviewExp)})
        w->hide();
    int y = MemoText->geometry().bottom() + 10;
    LliuraCampsItems({{LFormato, ComboExpressio}}, y, 16, 110);
    LliuraCampsItems({{LLongitud, BoxLongitud}}, y, 280, 380);
    y += 28;
    LliuraCampsItems({{LDecimals, BoxDecimals}}, y, 16, 110);
    LliuraCampsItems({{LAlineacion, ComboAlineacion}}, y, 280, 380);
    ComboAlineacion->resize(113, ComboAlineacion->height());
    y += 28;
    LliuraCampsItems({{LSuma, ComboTipus}}, y, 16, 110);
    CheckMilers->move(330, y);
    y += 28;
    LliuraCampsItems({{LInicial, MemoInicial}}, y, 16, 110);
    CheckNuls->move(330, y);
    y += 28;
    LliuraCampsItems({{LIdentificador, EditIden}}, y, 16, 110);
    CheckRepetits->move(330, y);
    y += 28;
    CheckPregUsu->move(330, y);
    y += 30;
    // The font group and the ticket-printer panel over it.
    const int desplacament = y - MarcFuente->y();
    // The font controls and the panel over them move by one common offset, which keeps their
    // arrangement inside the frame. If the frame were already in place the offset would be 0.
    for (QWidget* w : {static_cast<QWidget*>(MarcFuente), static_cast<QWidget*>(Fuente), static_cast<QWidget*>(DescFontN),
                       static_cast<QWidget*>(DescFontC), static_cast<QWidget*>(DescFontE),
                       static_cast<QWidget*>(DescFontO), static_cast<QWidget*>(BFuente), static_cast<QWidget*>(TPVPanel)})
        w->move(w->x(), w->y() + desplacament);
    y = MarcFuente->geometry().bottom() + 10;
    // A hidden condition takes no row, so the panel then ends 15 pixels below the font frame.
    if (!ECondicion->isHidden()) {
        LimprimirCuando->move(16, y + 3);
        ECondicion->move(250, y);
        Panell->resize(Panell->width(), ECondicion->geometry().bottom() + 12);
    } else {
        Panell->resize(Panell->width(), MarcFuente->geometry().bottom() + 15);
    }
    InfCompl->show();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, M61BotoF3, M61BotoF1, AplicaCanvis, InfCompl});
    // With an expression present the dialog is ready to accept; otherwise the start button is
    // clicked to bring the focus to the first field.
    if (!MemoText->toPlainText().trimmed().isEmpty())
        BAceptar->setFocus(Qt::OtherFocusReason);
    else
        BotoINI->click();
}

void TFPropFormula::BotoINIClick()
{
    TFPropGenTexte::BotoINIClick();
    if (MemoText->isVisible())
        MemoText->setFocus(Qt::OtherFocusReason);
}

// Decides the accept button's result before it is pressed. The lists count as "none" only if both
// are enabled, both are at index 1 and both still show that entry's text: typing a number into an
// editable box can leave its index at 1, and that is a real format. Disabled boxes never block
// acceptance.
void TFPropFormula::BAceptarEnter()
{
    TFPropGenTexte::BAceptarEnter();
    // Both lists on "none" is no format: applied, and the dialog stays for one.
    const bool senseFormat = BoxLongitud->isEnabled() && BoxDecimals->isEnabled()
        && BoxLongitud->currentIndex() == 1 && BoxDecimals->currentIndex() == 1
        && BoxLongitud->currentText() == BoxLongitud->itemText(1) && BoxDecimals->currentText() == BoxDecimals->itemText(1);
    // The two conditions bind before the question mark: a non-blank expression and a format give
    // mrOk, and lacking either gives mrRetry.
    BAceptar->ModalResult = !MemoText->toPlainText().trimmed().isEmpty() && !senseFormat ? mrOk : mrRetry;
}

// F3 opens the formula's field chooser if the memo has the focus; for another control the base
// decides.
void TFPropFormula::M61BotoF3Click()
{
    if (focusWidget() == MemoText)
        MemoTextPulsaBusca();
    else
        TFPropGenTexte::M61BotoF3Click();
}

// Inserts a field chosen from the list and, at the start of the memo, also adopts a format suited
// to that field. A blank answer changes nothing.
void TFPropFormula::MemoTextPulsaBusca()
{
    QString resposta;
    MostraLlistaCampsFormula(Valors().Avaluador, FitxerIdioma(), x() + width() - 100, y() + 68, true,
                             MemoText->toPlainText(), resposta);
    if (resposta.trimmed().isEmpty())
        return;
    const TRespostaCampFormula r = DivideixRespostaCamp(resposta);
    // Position 0 is taken as the beginning of the expression, so the first field sets the format.
    // A field added further on, for instance after a "+", leaves the chosen format alone.
    if (MemoText->textCursor().position() == 0) {
        if (const auto preset = PresetCampFormula(r.CodiTipus, r.Longitud, r.Decimals)) {
            // The type is set before the optional length and decimals, which are written only if
            // the preset has them. DecimalsCap comes after the text and so overrides it with the
            // "none" entry.
            ComboExpressio->setCurrentIndex(preset->Tipus);
            if (preset->Longitud)
                BoxLongitud->setEditText(*preset->Longitud);
            if (preset->Decimals)
                BoxDecimals->setEditText(*preset->Decimals);
            if (preset->DecimalsCap)
                BoxDecimals->setCurrentIndex(1);
            CheckMilers->SetChecked(preset->Milers);
            CoordExp->setText(preset->AmpladaExport);
            PosaAlineacio(preset->Alineacio);
        }
        // Runs after the preset is in place so that the type's restrictions prevail, for example
        // by putting a length the type doesn't use back to "none". It also runs when there was no
        // preset.
        ComboExpressioChange();
    }
    // The insertion replaces any text selected in the memo, and the cursor ends up after the new
    // field.
    MemoText->insertPlainText(r.Expressio);
    MemoText->setFocus(Qt::OtherFocusReason);
}

// Adapts the format controls to the type. Indexes 5, 6 and 7 take neither length nor decimals,
// index 0 takes a length only, and the rest take both. A box that doesn't apply is disabled and
// set to entry 1, "none".
void TFPropFormula::ComboExpressioChange()
{
    const int k = ComboExpressio->currentIndex();
    const bool senseLongitud = k == 5 || k == 6 || k == 7;
    const bool senseDecimals = k == 0 || senseLongitud;
    LLongitud->setEnabled(!senseLongitud);
    BoxLongitud->setEnabled(!senseLongitud);
    if (senseLongitud)
        BoxLongitud->setCurrentIndex(1);
    LDecimals->setEnabled(!senseDecimals);
    BoxDecimals->setEnabled(!senseDecimals);
    if (senseDecimals)
        BoxDecimals->setCurrentIndex(1);
    // Type 5 gets a fixed width of 14 and an export coordinate of 8, but only if the coordinate
    // wasn't zero: "12" becomes "8", while "0" stays and the width is left alone.
    if (k == 5 && m61::TexteAEnter(CoordExp->text()) != 0) {
        EAnchura->setText(QStringLiteral("14"));
        CoordExp->setText(QStringLiteral("8"));
    }
    // Accumulation, thousands separator and zeros are available only for types with decimals.
    // ComboTipus needs its stored Enabled flag as well, so with type 2 it can stay disabled while
    // the other three are on.
    for (QWidget* w : {static_cast<QWidget*>(LSuma), static_cast<QWidget*>(ComboTipus),
                       static_cast<QWidget*>(CheckMilers), static_cast<QWidget*>(CheckNuls)})
        w->setEnabled(!senseDecimals && (w != ComboTipus || Valors().ComboTipus.Enabled));
}

// The identifier is emptied on a change in either direction and can be edited only while the
// question box is unchecked.
void TFPropFormula::CheckPregUsuCheckedChanged()
{
    EditIden->clear();
    EditIden->setEnabled(!CheckPregUsu->Checked());
}

bool TFPropFormula::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Focus changes switch the F3 button and then continue to the base. The F3 key is consumed by
    // returning true, so neither the memo nor the base filter receives it.
    if (parObjecte == MemoText) {
        if (parEvent->type() == QEvent::FocusIn)
            M61BotoF3->setEnabled(true);
        else if (parEvent->type() == QEvent::FocusOut)
            M61BotoF3->setEnabled(false);
        else if (parEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_F3) {
            MemoTextPulsaBusca();
            return true;
        }
    }
    return TFPropGenTexte::eventFilter(parObjecte, parEvent);
}

// ---- TFPropEtiquetas

TFPropEtiquetas::TFPropEtiquetas(QWidget* parPare, TValorsPropEtiquetas& parValors) : TFPropGenTexte(parPare, &parValors)
{
    setObjectName(QStringLiteral("TFPropEtiquetas"));
    LTexto = EtiquetaPosicio(Panell, "LTexto", QStringLiteral("Texto"), 16, 52);
    QPalette paleta = LTexto->palette();
    paleta.setColor(QPalette::WindowText, kColorLiniaItems);
    LTexto->setPalette(paleta);
    QFont font(QStringLiteral("VeltronaPR10"));
    font.setPointSize(10);
    font.setBold(true);
    LTexto->setFont(font);
    LTexto->adjustSize();
    GridIdiomes = new TM61SGrid(Panell);
    GridIdiomes->setObjectName(QStringLiteral("GridIdiomes"));
    // Six rows of 19 pixels plus a grid line each, and 2 for the border, make 122. FormShow
    // recomputes this for the rows in use.
    GridIdiomes->setGeometry(16, 72, 477, 6 * 20 + 2);
    GridIdiomes->horizontalHeader()->hide();
    GridIdiomes->verticalHeader()->hide();
    GridIdiomes->setColumnCount(2);
    GridIdiomes->setColumnWidth(0, 30);
    GridIdiomes->verticalHeader()->setDefaultSectionSize(19);
    // The grid is only a backdrop with the language names. The texts are typed into the TexteID
    // edits laid over its second column, so the grid takes neither focus nor edits.
    GridIdiomes->setFocusPolicy(Qt::NoFocus);
    GridIdiomes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridIdiomes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridIdiomes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridIdiomes->PosaColorVora(0xEA7500);
    GridIdiomes->PosaColorVoraInterior(0xFFEAD5);
    for (int i = 0; i < 6; ++i) {
        // The names run from TexteID1 to TexteID6 while the array starts at 0. The rectangle is
        // empty because FormShow works out each position from the grid.
        TexteID[i] = EditItems(Panell, QStringLiteral("TexteID%1").arg(i + 1).toLatin1().constData(), QRect(), 39061);
        TexteID[i]->setFrame(false);
    }
    setTabOrder(TexteID[5], ComboAlineacion);
    for (int i = 0; i < 5; ++i)
        setTabOrder(TexteID[i], TexteID[i + 1]);
}

void TFPropEtiquetas::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPropGenTexte::SetFitxerIdioma(parFitxer);
    if (const QString t = DonaTitolORecurs(parFitxer, 40120); !t.isEmpty())
        Titol->setText(t);
    PosaTextItems(LTexto, parFitxer, 40121);
}

void TFPropEtiquetas::CarregaValors()
{
    TFPropGenTexte::CarregaValors();
    TValorsPropEtiquetas& v = Valors();
    // There is one row per language; setItem hands each cell over to the table, which deletes the
    // one it replaces. The second column gets no items, being covered by the edits.
    GridIdiomes->setRowCount(int(v.Idiomes.size()));
    for (int i = 0; i < v.Idiomes.size(); ++i) {
        auto* cella = new QTableWidgetItem(v.Idiomes.at(i));
        cella->setBackground(kColorFonsItems);
        cella->setTextAlignment(Qt::AlignCenter);
        GridIdiomes->setItem(i, 0, cella);
    }
    for (int i = 0; i < 6; ++i) {
        TexteID[i]->setText(v.TexteID[i].Text);
        TexteID[i]->setVisible(v.TexteID[i].Visible);
    }
    for (QWidget* w : {static_cast<QWidget*>(CheckFondo), static_cast<QWidget*>(BColorFondo),
                       static_cast<QWidget*>(Shape1), static_cast<QWidget*>(CheckRecortar)})
        w->hide();
    if (fEtiquetaMostrat)
        AmagaPosicioItems(*this);
}

void TFPropEtiquetas::DesaValors()
{
    TFPropGenTexte::DesaValors();
    TValorsPropEtiquetas& v = Valors();
    for (int i = 0; i < 6; ++i) {
        v.TexteID[i].Text = TexteID[i]->text();
        // isHidden() keeps an edit's own visibility apart from the dialog's, so saving while the
        // dialog is closed doesn't mark all six texts as invisible.
        v.TexteID[i].Visible = !TexteID[i]->isHidden();
    }
}

void TFPropEtiquetas::showEvent(QShowEvent* parEvent)
{
    TFPropGenTexte::showEvent(parEvent);
    if (!fEtiquetaMostrat) {
        fEtiquetaMostrat = true;
        FormShow();
    }
}

// Sizes the grid to the texts in use, lays the edits over it, then places alignment, font group
// and condition below. The order matters, as each step starts from the bottom of the one before.
void TFPropEtiquetas::FormShow()
{
    AmagaPosicioItems(*this);
    for (QWidget* w : {static_cast<QWidget*>(CheckFondo), static_cast<QWidget*>(BColorFondo),
                       static_cast<QWidget*>(Shape1), static_cast<QWidget*>(CheckRecortar)})
        w->hide();
    const int alcadaFila = GridIdiomes->verticalHeader()->defaultSectionSize();
    // The first two rows always count; only hidden texts from the third on reduce the number. With
    // the last two hidden, 4 rows remain and the grid is 4 * 20 + 3 = 83 pixels high.
    int files = 6;
    for (int i = 2; i < 6; ++i)
        if (TexteID[i]->isHidden())
            --files;
    GridIdiomes->setRowCount(qMax(GridIdiomes->rowCount(), files));
    GridIdiomes->setGeometry(16, LTexto->geometry().bottom() + 4, 477, files * (alcadaFila + 1) + 3);
    GridIdiomes->setColumnWidth(1, GridIdiomes->width() - GridIdiomes->columnWidth(0) - 4);
    // The edits are siblings of the grid, so its origin is added to each position. A row takes 20
    // pixels: the edits start 2, 22 and 42 pixels below the grid's top. With a first column of 30,
    // x is 16 + 30 + 4 = 50.
    for (int i = 0; i < 6; ++i)
        TexteID[i]->setGeometry(GridIdiomes->x() + GridIdiomes->columnWidth(0) + 1 + 3,
                                GridIdiomes->y() + 5 + i * (alcadaFila + 1) - 3, GridIdiomes->columnWidth(1) - 3,
                                alcadaFila - 3);
    int y = GridIdiomes->geometry().bottom() + 12;
    LliuraCampsItems({{LAlineacion, ComboAlineacion}}, y, 16, 110);
    y += 34;
    const int desplacament = y - MarcFuente->y();
    // The font group and its overlay shift together to start 34 pixels below the alignment row.
    for (QWidget* w : {static_cast<QWidget*>(MarcFuente), static_cast<QWidget*>(Fuente), static_cast<QWidget*>(DescFontN),
                       static_cast<QWidget*>(DescFontC), static_cast<QWidget*>(DescFontE),
                       static_cast<QWidget*>(DescFontO), static_cast<QWidget*>(BFuente), static_cast<QWidget*>(TPVPanel)})
        w->move(w->x(), w->y() + desplacament);
    y = MarcFuente->geometry().bottom() + 10;
    LimprimirCuando->move(16, y + 3);
    ECondicion->move(250, y);
    Panell->resize(Panell->width(), ECondicion->geometry().bottom() + 12);
    InfCompl->show();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, M61BotoF3, M61BotoF1, AplicaCanvis, InfCompl});
    // The edits overlap the grid on the same panel, so they must be above it in the stacking order
    // to be seen and clicked.
    for (TM61Edit* t : TexteID)
        t->raise();
    if (HiHaText())
        BAceptar->setFocus(Qt::OtherFocusReason);
    else
        BotoINI->click();
}

void TFPropEtiquetas::BotoINIClick()
{
    TFPropGenTexte::BotoINIClick();
    if (TexteID[0]->isVisible())
        TexteID[0]->setFocus(Qt::OtherFocusReason);
}

// One text with something other than spaces is enough. Hidden edits count too, since visibility
// isn't tested.
bool TFPropEtiquetas::HiHaText() const
{
    for (const TM61Edit* t : TexteID)
        if (!t->text().trimmed().isEmpty())
            return true;
    return false;
}

// A label without text gets mrRetry, so accepting doesn't finish the dialog until some language
// has one.
void TFPropEtiquetas::BAceptarEnter()
{
    TFPropGenTexte::BAceptarEnter();
    BAceptar->ModalResult = HiHaText() ? mrOk : mrRetry;
}

// The texts are checked again at the click, without relying on the result that BAceptarEnter left.
// With no text the base isn't called, and the start button brings the focus back to the first
// edit.
void TFPropEtiquetas::BAceptarClick()
{
    if (HiHaText()) {
        TFPropGenTexte::BAceptarClick();
        return;
    }
    BAceptar->ModalResult = mrRetry;
    BotoINI->click();
}
