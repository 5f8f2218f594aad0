/*
 * Runs the dialog that edits a cell's line style, widths, shading and per-side borders next to a
 * live sample of the result. The controls themselves hold the state: Valors() gathers them into a
 * tValorsCeldaRTF and MostraValors() puts such a struct back on screen. A click handler reads the
 * values, lets a rule from the logic unit change them and shows the outcome, while fMostrant stops
 * the change signals raised by that showing from starting a handler again. The sample asks for its
 * values through callbacks whenever it paints. The options are written on accept.
 */
#include "M72.Operacions.EditorRTF.Celdas.h"

#include "ChoiceFields.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "RtfToolbarLogic.h"
#include "TypedEdit.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace {

// A swatch of a palette colour, for the combo and the colour buttons.
QIcon mostraColor(int parIndex)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(ColorPaletaRTF(parIndex));
    QPainter p(&pixmap);
    p.setPen(Qt::darkGray);
    // drawRect outlines one pixel more than the width and height given, so 15 by 11 frames the
    // full 16 by 12 pixmap.
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// The picture of a side button: a square with the side (or all four) drawn thick.
QIcon iconaCostat(int parCostat)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawRect(2, 2, 13, 13);
    p.setPen(QPen(Qt::black, 2));
    // The order top, bottom, left, right is the side index used throughout the dialog: fCostats,
    // fColors, Costats and Colors follow it too. Changing it here alone would put the wrong
    // picture on a button.
    const std::array<QLine, 4> linies = {QLine(2, 2, 15, 2), QLine(2, 15, 15, 15), QLine(2, 2, 2, 15),
                                         QLine(15, 2, 15, 15)};
    for (int c = 0; c < 4; ++c)
        if (parCostat < 0 || parCostat == c)
            p.drawLine(linies.at(std::size_t(c)));
    return QIcon(pixmap);
}

// Points as the value edit shows them; empty for an undefined value.
QString textPunts(int parTwips)
{
    if (parTwips == cNoDefinitRTF)
        return QString();
    // There are 20 twips to a point: 40 gives "2" here, while 30 falls through to the decimal form
    // and gives "1,5".
    if (parTwips % 20 == 0)
        return QString::number(parTwips / 20);
    return QString::number(parTwips / 20.0, 'f', 1).replace(u'.', u',');
}

// The way back from textPunts: comma or dot is accepted and the result is rounded to whole twips,
// so "1,5" gives 30. Empty or unreadable text gives cNoDefinitRTF rather than 0, which keeps "no
// value" apart from a typed zero.
int twipsDePunts(const QString& parText)
{
    bool ok = false;
    const double punts = parText.trimmed().replace(u',', u'.').toDouble(&ok);
    return ok && !parText.trimmed().isEmpty() ? int(std::lround(punts * 20)) : cNoDefinitRTF;
}

// Whole numbers only: "50" gives 50, but an empty text or one with a decimal part fails toInt and
// counts as undefined.
int enterONoDefinit(const QString& parText)
{
    bool ok = false;
    const int valor = parText.trimmed().toInt(&ok);
    return ok ? valor : cNoDefinitRTF;
}

}  // namespace

tM72MostraCeldaRTF::tM72MostraCeldaRTF(QWidget* parent) : QWidget(parent) {}

// Works out the geometry without painting, from the current widget size and the measured text. An
// unset Valors callback gives default values and an unset Marc counts as off, so the widget can be
// drawn before the dialog has wired it.
tMostraCeldaRTF tM72MostraCeldaRTF::Dibuix() const
{
    QFont lletra = font();
    // Must stay the same size as the font set in paintEvent, and as the text height of 14 that
    // MostraCeldaRTF assumes; otherwise the box no longer fits the text.
    lletra.setPixelSize(14);
    const QSize text = QFontMetrics(lletra).size(Qt::TextSingleLine, QStringLiteral("  Test  "));
    return MostraCeldaRTF(Valors ? Valors() : tValorsCeldaRTF{}, size(), text, Marc && Marc());
}

void tM72MostraCeldaRTF::paintEvent(QPaintEvent*)
{
    const tMostraCeldaRTF d = Dibuix();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(d.Caixa, d.Fons);
    // Outlining the box in its own fill colour carries the background one pixel further right and
    // down, before the side lines are laid on top.
    p.setPen(d.Fons);
    p.drawRect(d.Caixa);
    QFont lletra = font();
    lletra.setPixelSize(14);
    p.setFont(lletra);
    p.setPen(d.Text);
    p.drawText(d.Caixa, Qt::AlignCenter, QStringLiteral("  Test  "));
    for (const tLiniaMostraRTF& linia : d.Linies) {
        // Flat caps end a line at its given points. The default square caps would lengthen thick
        // lines by half their width at both ends.
        p.setPen(QPen(linia.Color, linia.Gruix, linia.Punteada ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap));
        p.drawLine(linia.Linia);
    }
}

TM72EditorRTFCeldas::TM72EditorRTFCeldas(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72EditorRTFDialeg(aOwner, parNumFinestra, parOpcions, 700, QStringLiteral("Celdas"))
{
    setObjectName(QStringLiteral("M72EditorRTFCeldas"));
    resize(520, 300);

    MarcEstilo = new tM72Marc(this);
    MarcEstilo->setObjectName(QStringLiteral("MarcEstilo"));
    MarcEstilo->PosaCaption(TextProgramaODefecte(701, QStringLiteral("Estilo")));
    MarcEstilo->setGeometry(12, 40, 236, 126);
    MarcEstilo->PosaColorMarc(ColorEina());
    CheckPunteado = new tM72CheckBox(MarcEstilo);
    CheckPunteado->setObjectName(QStringLiteral("CheckPunteado"));
    CheckPunteado->PosaCaption(TextProgramaODefecte(702, QStringLiteral("Punteado")));
    CheckPunteado->move(12, 24);
    CheckDoble = new tM72CheckBox(MarcEstilo);
    CheckDoble->setObjectName(QStringLiteral("CheckDoble"));
    CheckDoble->PosaCaption(TextProgramaODefecte(703, QStringLiteral("Doble")));
    CheckDoble->move(124, 24);
    LAncho = Etiqueta(MarcEstilo, QStringLiteral("LAncho"), 704, QStringLiteral("Ancho"), {12, 58, 80, 20});
    EAncho = new tM72Edit(MarcEstilo);
    EAncho->setObjectName(QStringLiteral("EAncho"));
    EAncho->PosaTipus(tNumericPositiu);
    EAncho->Longitud = 4;
    EAncho->PosaLongitudDecimals(1);
    EAncho->setGeometry(100, 56, 60, 22);
    LAnchoPt = Etiqueta(MarcEstilo, QStringLiteral("LAnchoPt"), 0, QStringLiteral("pt"), {166, 58, 30, 20});
    Etiqueta(MarcEstilo, QStringLiteral("LEspacio"), 705, QStringLiteral("Espacio"), {12, 90, 80, 20});
    EEspacio = new tM72Edit(MarcEstilo);
    EEspacio->setObjectName(QStringLiteral("EEspacio"));
    EEspacio->PosaTipus(tNumericPositiu);
    EEspacio->Longitud = 4;
    EEspacio->PosaLongitudDecimals(1);
    EEspacio->setGeometry(100, 88, 60, 22);
    Etiqueta(MarcEstilo, QStringLiteral("LEspacioPt"), 0, QStringLiteral("pt"), {166, 90, 30, 20});

    MarcSombra = new tM72Marc(this);
    MarcSombra->setObjectName(QStringLiteral("MarcSombra"));
    MarcSombra->PosaCaption(TextProgramaODefecte(706, QStringLiteral("Sombra")));
    MarcSombra->setGeometry(12, 174, 236, 60);
    MarcSombra->PosaColorMarc(ColorEina());
    ComboSombra = new QComboBox(MarcSombra);
    ComboSombra->setObjectName(QStringLiteral("ComboSombra"));
    // The item position is the palette index itself, so currentIndex() is used as ColorSombra with
    // no lookup. Items go in before the signal is connected, so filling the list starts no
    // handler.
    for (int i = 0; i < 16; ++i)
        ComboSombra->addItem(mostraColor(i), QString::number(i));
    ComboSombra->setGeometry(12, 24, 90, 24);
    EPorcentaje = new tM72Edit(MarcSombra);
    EPorcentaje->setObjectName(QStringLiteral("EPorcentaje"));
    EPorcentaje->PosaTipus(tNumericPositiu);
    EPorcentaje->Longitud = 3;
    EPorcentaje->setGeometry(120, 25, 50, 22);
    Etiqueta(MarcSombra, QStringLiteral("LPorcentaje"), 0, QStringLiteral("%"), {176, 27, 20, 20});

    MarcBordes = new tM72Marc(this);
    MarcBordes->setObjectName(QStringLiteral("MarcBordes"));
    MarcBordes->PosaCaption(TextProgramaODefecte(707, QStringLiteral("Bordes")));
    MarcBordes->setGeometry(256, 40, 252, 194);
    MarcBordes->PosaColorMarc(ColorEina());
    Mostra = new tM72MostraCeldaRTF(MarcBordes);
    Mostra->setObjectName(QStringLiteral("Mostra"));
    Mostra->setGeometry(96, 24, 144, 124);
    // The callbacks run when the sample paints, not now, which is why the next one may name
    // BotoMarco although that button is created further down.
    Mostra->Valors = [this] { return Valors(); };
    Mostra->Marc = [this] { return BotoMarco->isChecked(); };
    btnAll = BotoCostat(QStringLiteral("btnAll"), {12, 24, 26, 26});
    btnAllColor = BotoColor(QStringLiteral("btnAllColor"), {42, 24, 40, 26});
    btnTop = BotoCostat(QStringLiteral("btnTop"), {12, 54, 26, 22});
    btnTopColor = BotoColor(QStringLiteral("btnTopColor"), {42, 54, 40, 22});
    btnBottom = BotoCostat(QStringLiteral("btnBottom"), {12, 78, 26, 22});
    btnBottomColor = BotoColor(QStringLiteral("btnBottomColor"), {42, 78, 40, 22});
    btnLeft = BotoCostat(QStringLiteral("btnLeft"), {12, 102, 26, 22});
    btnLeftColor = BotoColor(QStringLiteral("btnLeftColor"), {42, 102, 40, 22});
    btnRight = BotoCostat(QStringLiteral("btnRight"), {12, 126, 26, 22});
    btnRightColor = BotoColor(QStringLiteral("btnRightColor"), {42, 126, 40, 22});
    btnAll->setIcon(iconaCostat(-1));
    // Both arrays are in side index order and must be filled before MostraValors runs, since it
    // and Valors() reach the side buttons through them.
    fCostats = {btnTop, btnBottom, btnLeft, btnRight};
    fColors = {btnTopColor, btnBottomColor, btnLeftColor, btnRightColor};
    for (int c = 0; c < 4; ++c)
        fCostats[std::size_t(c)]->setIcon(iconaCostat(c));
    BotoMarco = new QToolButton(MarcBordes);
    BotoMarco->setObjectName(QStringLiteral("BotoMarco"));
    BotoMarco->setText(TextProgramaODefecte(708, QStringLiteral("Dibujar Marco")));
    BotoMarco->setCheckable(true);
    BotoMarco->setGeometry(96, 156, 144, 26);

    // The guard matters because MostraValors changes this box as well: without it, showing values
    // would call the handler, which shows values again.
    connect(CheckPunteado, &tM72CheckBox::OnCheckedChanged, this, [this] {
        if (!fMostrant)
            PunteadoClick();
    });
    connect(CheckDoble, &tM72CheckBox::OnCheckedChanged, this, [this] {
        if (!fMostrant)
            DobleClick();
    });
    connect(ComboSombra, &QComboBox::currentIndexChanged, this, [this] {
        if (!fMostrant)
            SombraChange();
    });
    // Typing just repaints the sample, which reads the edits afresh. It doesn't go through
    // MostraValors, so a half-typed number is not reformatted under the user's cursor.
    for (tM72Edit* edit : {EAncho, EEspacio, EPorcentaje})
        connect(edit, &QLineEdit::textChanged, Mostra, [this] { Mostra->update(); });
    connect(BotoMarco, &QToolButton::toggled, Mostra, [this] { Mostra->update(); });

    // Comes last because it needs every control and both side arrays in place.
    MostraValors(ValorsCeldaDesDeOpcions(Opcions));
    BotoMarco->setChecked(false);
}

QToolButton* TM72EditorRTFCeldas::BotoCostat(const QString& parNom, const QRect& parLloc)
{
    auto* boto = new QToolButton(MarcBordes);
    boto->setObjectName(parNom);
    boto->setCheckable(true);
    boto->setGeometry(parLloc);
    // The clicked signal comes from the user's click and not from setChecked, so MostraValors can
    // set these buttons without a guard.
    connect(boto, &QToolButton::clicked, this, [this, boto] { CostatClick(boto); });
    return boto;
}

QToolButton* TM72EditorRTFCeldas::BotoColor(const QString& parNom, const QRect& parLloc)
{
    auto* boto = new QToolButton(MarcBordes);
    boto->setObjectName(parNom);
    boto->setGeometry(parLloc);
    boto->setToolButtonStyle(Qt::ToolButtonIconOnly);
    boto->setIconSize(QSize(22, 12));
    connect(boto, &QToolButton::clicked, this, [this, boto] { ColorClick(boto); });
    return boto;
}

// The property "Tag" is where a colour button keeps its index, and Valors() reads it back from
// there. The index is stored as given; the clamp to 0..15 applies to the swatch alone.
void TM72EditorRTFCeldas::PosaColorBoto(QToolButton* parBoto, int parIndex)
{
    parBoto->setProperty("Tag", parIndex);
    parBoto->setIcon(mostraColor(std::clamp(parIndex, 0, 15)));
}

// Builds the struct from the controls on each call, with widths turned from points into twips. The
// state of btnAll is left out, because it follows from the four sides.
tValorsCeldaRTF TM72EditorRTFCeldas::Valors() const
{
    tValorsCeldaRTF v;
    v.Punteado = CheckPunteado->Checked();
    v.Doble = CheckDoble->Checked();
    v.Ancho = twipsDePunts(EAncho->TextSenseFormat());
    v.Espacio = twipsDePunts(EEspacio->TextSenseFormat());
    // A combo with nothing selected reports -1, which is taken as colour 0.
    v.ColorSombra = std::max(0, ComboSombra->currentIndex());
    v.PorcentajeSombra = enterONoDefinit(EPorcentaje->TextSenseFormat());
    for (std::size_t c = 0; c < 4; ++c) {
        v.Costats[c] = fCostats[c]->isChecked();
        v.Colors[c] = fColors[c]->property("Tag").toInt();
    }
    v.ColorTots = btnAllColor->property("Tag").toInt();
    return v;
}

// Shows a complete set of values and brings the dependent controls into line with it: the greyed
// box, btnAll and the width edit. The values should already have passed the logic rules, as they
// are not corrected here.
void TM72EditorRTFCeldas::MostraValors(const tValorsCeldaRTF& v)
{
    fMostrant = true;
    CheckPunteado->PosaChecked(v.Punteado);
    CheckDoble->PosaChecked(v.Doble);
    // Dotted and double exclude each other, so the box of the one not in force is greyed. This
    // follows both PosaChecked calls so that the grey state is the last one set.
    if (v.Punteado)
        CheckDoble->PosaState(cbGrayed);
    else if (v.Doble)
        CheckPunteado->PosaState(cbGrayed);
    EAncho->PosaTextSenseFormat(textPunts(v.Ancho));
    EEspacio->PosaTextSenseFormat(textPunts(v.Espacio));
    ComboSombra->setCurrentIndex(v.ColorSombra);
    EPorcentaje->PosaTextSenseFormat(v.PorcentajeSombra == cNoDefinitRTF ? QString()
                                                                          : QString::number(v.PorcentajeSombra));
    for (std::size_t c = 0; c < 4; ++c) {
        fCostats[c]->setChecked(v.Costats[c]);
        PosaColorBoto(fColors[c], v.Colors[c]);
    }
    // Derived from the sides: switching on the fourth side by hand also presses btnAll, and
    // switching one off releases it.
    btnAll->setChecked(TotsCostatsRTF(v));
    PosaColorBoto(btnAllColor, v.ColorTots);
    // The width can't be edited while the line is dotted, because MarcaPunteadoRTF limits it.
    LAncho->setEnabled(!v.Punteado);
    EAncho->setEnabled(!v.Punteado);
    LAnchoPt->setEnabled(!v.Punteado);
    fMostrant = false;
    Mostra->update();
}

// Ticking dotted with double on and a width of 3 points clears double, brings 60 twips down to 20,
// and shows "1" in a disabled edit.
void TM72EditorRTFCeldas::PunteadoClick()
{
    tValorsCeldaRTF v = Valors();
    MarcaPunteadoRTF(v, CheckPunteado->Checked());
    MostraValors(v);
    if (v.Punteado)
        EAncho->clearFocus();
}

void TM72EditorRTFCeldas::DobleClick()
{
    tValorsCeldaRTF v = Valors();
    MarcaDobleRTF(v, CheckDoble->Checked());
    MostraValors(v);
}

// Picking colour 0 puts the percentage at 0; picking another over an empty or zero percentage
// field is settled by TriaSombraRTF, and the edit then shows the result.
void TM72EditorRTFCeldas::SombraChange()
{
    tValorsCeldaRTF v = Valors();
    TriaSombraRTF(v, ComboSombra->currentIndex());
    MostraValors(v);
}

// A side button has already toggled itself when clicked arrives, so reading the values is enough
// for it. Only btnAll needs a rule, and MostraValors then sets its pressed state again from the
// sides.
void TM72EditorRTFCeldas::CostatClick(QToolButton* parBoto)
{
    tValorsCeldaRTF v = Valors();
    if (parBoto == btnAll) {
        // The button's own toggle is undone: the top side decides.
        v.Costats[costatTop] = fCostats[costatTop]->isChecked();
        CommutaTotsCostatsRTF(v);
    }
    MostraValors(v);
    Refresca(true);
}

// Opens the palette under the button and waits for a choice. Returns 0 to 15, or 16 when the menu
// is dismissed, an index that TriaColorCostatRTF ignores, so cancelling leaves the colours alone.
int TM72EditorRTFCeldas::TriaColor(QToolButton* parBoto) const
{
    const int inicial = parBoto->property("Tag").toInt();
    QMenu menu;
    menu.setObjectName(QStringLiteral("PaletaColors"));
    for (int i = 0; i < 16; ++i) {
        QAction* accio = menu.addAction(mostraColor(i), QString::number(i));
        accio->setData(i);
        accio->setCheckable(true);
        accio->setChecked(i == inicial);
    }
    QAction* triada = menu.exec(parBoto->mapToGlobal(QPoint(0, parBoto->height())));
    return triada ? triada->data().toInt() : 16;
}

void TM72EditorRTFCeldas::ColorClick(QToolButton* parBoto)
{
    const int index = TriaColor(parBoto);
    // Read after the menu has closed, so the values are those of the moment the choice is applied.
    tValorsCeldaRTF v = Valors();
    if (parBoto == btnAllColor) {
        // Side -1 stands for all four: it sets the common colour and overwrites each side's own. A
        // single side's colour leaves the common one as it was.
        TriaColorCostatRTF(v, -1, index);
    } else {
        for (int c = 0; c < 4; ++c)
            if (fColors[std::size_t(c)] == parBoto)
                TriaColorCostatRTF(v, c, index);
    }
    MostraValors(v);
    Refresca(true);
}

void TM72EditorRTFCeldas::Refresca(bool parAlAcceptar)
{
    Mostra->update();
    if (parAlAcceptar)
        BotoINT->setFocus(Qt::OtherFocusReason);
}

QWidget* TM72EditorRTFCeldas::PrimerCamp() const
{
    return CheckPunteado;
}

void TM72EditorRTFCeldas::Accepta()
{
    // Written before done() ends the dialog, so the options are filled in by the time mr::Ok is
    // reported. Undefined widths and percentages go out as cNoDefinitRTF.
    EscriuOpcionsCeldaRTF(Valors(), Opcions);
    done(mr::Ok);
}
