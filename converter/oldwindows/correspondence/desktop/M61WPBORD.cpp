// M61WPBORD: the old RTF editor's cell-border dialog TM61WPParagraphBord and the attribute dialog
// TM61WPParagraphBorderDlg that opens it on an editor.

#include "M61WPBORD.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61RTFED.Regles.h"
#include "M61VGLOB.h"
#include "RtfToolbarLogic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>
#include <QWidgetAction>

namespace m61wpbord {

// QColor takes red, green, blue, while the $ notation beside it runs blue, green, red: $EA7500 is
// red 00, green 75, blue EA.
const QColor kColorMarcWP(0x00, 0x75, 0xEA);    // $EA7500
const QColor kColorRelleuWP(0xD5, 0xE9, 0xFF);  // 16771797 ($FFE9D5)

// The dialog's own wording, given as UTF-8, stands in when the text table answers with an empty
// string, so a control never ends up without a caption.
QString TextVoraWP(int parNumero, const char* parDefecte)
{
    const QString text = TexteSenseHintM61(parNumero);
    return text.isEmpty() ? QString::fromUtf8(parDefecte) : text;
}

// The label belongs to parPare, which deletes it. It is sized to its text here, so a text set
// later needs another adjustSize.
QLabel* EtiquetaVoraWP(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->move(parX, parY);
    etiqueta->adjustSize();
    return etiqueta;
}

// The box takes four characters at most, so a typed value has at most four digits. What the text
// means, an empty box included, is settled in ValorEditWP.
TM61Edit* ValorVoraWP(QWidget* parPare, const char* parNom, int parX, int parY)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QLatin1String(parNom));
    edit->setGeometry(parX, parY, 48, 21);
    edit->PosaEditTipus(TM61TipusEdit::tNumeric);
    edit->setMaxLength(4);
    return edit;
}

// The buttons refuse the focus, so a click leaves it where it was; the click handlers in
// FormCreate move it to BAceptar themselves. A checkable button holds its side's state, which
// Valors reads back.
QToolButton* BotoVoraWP(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc,
                        bool parCommutable)
{
    auto* boto = new QToolButton(parPare);
    boto->setObjectName(QLatin1String(parNom));
    boto->setText(parText);
    boto->setCheckable(parCommutable);
    boto->setGeometry(parLloc);
    boto->setFocusPolicy(Qt::NoFocus);
    return boto;
}

// An empty box, or text that is no whole number, gives kNoDefinitWP rather than 0: "0" is a real
// value, empty means that none is defined. PosaValorEditWP is the inverse, so an undefined value
// survives the trip through the control.
int ValorEditWP(const TM61Edit* parEdit)
{
    bool ok = false;
    const int valor = parEdit->text().trimmed().toInt(&ok);
    return ok ? valor : kNoDefinitWP;
}

void PosaValorEditWP(TM61Edit* parEdit, int parValor)
{
    parEdit->setText(parValor == kNoDefinitWP ? QString() : QString::number(parValor));
}

// The word processor's colour selector: the sixteen colours of the palette.
int SeleccionaColorPaletaWP(QWidget* parBoto, int parActual)
{
    // The menu lives on the stack and exec blocks until it closes, so the handlers below may
    // capture the local result by reference.
    QMenu menu(parBoto);
    menu.setObjectName(QStringLiteral("SelectorColorWP"));
    // The palette runs from 0 to 15. The 16 is what the caller gets when the menu closes without a
    // choice, and TriaColor hands it on to the rules like any other answer.
    int triat = 16;
    for (int i = 0; i < 16; ++i) {
        QPixmap mostra(16, 16);
        mostra.fill(ColorPaletaRTF(i));
        QAction* accio = menu.addAction(QIcon(mostra), QString::number(i));
        accio->setCheckable(true);
        // A parActual outside 0 to 15, such as the -1 of a side without a colour, leaves every
        // entry unticked.
        accio->setChecked(i == parActual);
        QObject::connect(accio, &QAction::triggered, &menu, [&triat, i] { triat = i; });
    }
    menu.exec(parBoto->mapToGlobal(QPoint(0, parBoto->height())));
    return triat;
}

}  // namespace m61wpbord
using namespace m61wpbord;

TM61MostraVoraWP::TM61MostraVoraWP(QWidget* parPare) : QWidget(parPare)
{
    setObjectName(QStringLiteral("PaintBox1"));
}

// The text is measured in the same 14 pixel font that paintEvent draws with; changing one without
// the other would make the box and its text disagree. Without a Valors callback the sample shows
// default values.
TM61DibuixVoraWP TM61MostraVoraWP::Dibuix() const
{
    QFont font = this->font();
    font.setPixelSize(14);
    const QFontMetrics mides(font);
    const TM61ValorsVoraWP valors = Valors ? Valors() : TM61ValorsVoraWP();
    return MostraVoraWP(valors, size(), QSize(mides.horizontalAdvance(QStringLiteral("  Test  ")), 14));
}

// The order matters: white ground, shaded box, text, and the side lines last so that the box's
// fill cannot cover them.
void TM61MostraVoraWP::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const TM61DibuixVoraWP dibuix = Dibuix();
    pintor.fillRect(rect(), Qt::white);
    pintor.fillRect(dibuix.Caixa, dibuix.Fons);
    QFont font = this->font();
    font.setPixelSize(14);
    pintor.setFont(font);
    pintor.setPen(dibuix.Text);
    pintor.drawText(dibuix.Caixa, Qt::AlignCenter, QStringLiteral("  Test  "));
    for (const TM61LiniaMostraWP& linia : dibuix.Linies) {
        QPen ploma(linia.Color, linia.Gruix, linia.Punteada ? Qt::DotLine : Qt::SolidLine);
        pintor.setPen(ploma);
        pintor.drawLine(linia.Linia);
    }
}

TM61WPParagraphBord::TM61WPParagraphBord(QTextEdit* parEditor, QWidget* parPare)
    : TFPareDia(parPare), Editor(parEditor)
{
    setObjectName(QStringLiteral("M61WPParagraphBord"));
    FormCreate();
}

TM61WPParagraphBord::~TM61WPParagraphBord() = default;

// Builds the controls first and connects them last, because the handlers read and write all of
// them through Valors and MostraValors. The controls are children of Panell, so the dialog keeps
// plain pointers to them.
void TM61WPParagraphBord::FormCreate()
{
    setWindowTitle(QStringLiteral(" Diseño del Texto"));
    Titol->setText(QStringLiteral("Celdas"));
    AplicaCanvis->PosaCaption2Lin(TextVoraWP(40032, "Aplicar#Cambios"));
    InfCompl->hide();

    MarcBordes = new TM61Marc(Panell);
    MarcBordes->setObjectName(QStringLiteral("MarcBordes"));
    MarcBordes->PosaCaption(QStringLiteral("Bordes"));
    MarcBordes->setGeometry(16, 56, 236, 176);
    MarcEstil = new TM61Marc(Panell);
    MarcEstil->setObjectName(QStringLiteral("MarcEstil"));
    MarcEstil->PosaCaption(QStringLiteral("Estilo"));
    MarcEstil->setGeometry(264, 56, 236, 104);
    MarcSombra = new TM61Marc(Panell);
    MarcSombra->setObjectName(QStringLiteral("MarcSombra"));
    MarcSombra->PosaCaption(QStringLiteral("Sombra"));
    MarcSombra->setGeometry(264, 168, 236, 64);
    // The frames go to the bottom of the stacking order, since the controls laid over them are
    // their siblings and not their children.
    for (TM61Marc* marc : {MarcBordes, MarcEstil, MarcSombra}) {
        marc->PosaColorMarc(kColorMarcWP);
        marc->PosaColorRelleu(kColorRelleuWP);
        marc->lower();
    }

    // The sample in the middle of the borders' frame, a side button and its colour at each edge.
    PaintBox1 = new TM61MostraVoraWP(Panell);
    PaintBox1->setGeometry(76, 110, 116, 70);
    // The sample keeps no values of its own: it asks the dialog at each paint, so a call to update
    // is enough to bring it up to date.
    PaintBox1->Valors = [this] { return Valors(); };
    btnTop = BotoVoraWP(Panell, "btnTop", QStringLiteral("▔"), QRect(116, 80, 24, 24), true);
    btnTColor = BotoVoraWP(Panell, "btnTColor", QString(), QRect(142, 80, 14, 24), false);
    btnLeft = BotoVoraWP(Panell, "btnLeft", QStringLiteral("▏"), QRect(36, 132, 24, 24), true);
    btnLColor = BotoVoraWP(Panell, "btnLColor", QString(), QRect(36, 158, 24, 12), false);
    btnRight = BotoVoraWP(Panell, "btnRight", QStringLiteral("▕"), QRect(206, 132, 24, 24), true);
    btnRColor = BotoVoraWP(Panell, "btnRColor", QString(), QRect(206, 158, 24, 12), false);
    btnBottom = BotoVoraWP(Panell, "btnBottom", QStringLiteral("▁"), QRect(116, 186, 24, 24), true);
    btnBColor = BotoVoraWP(Panell, "btnBColor", QString(), QRect(142, 186, 14, 24), false);
    cbxAll = BotoVoraWP(Panell, "cbxAll", QStringLiteral("□"), QRect(36, 80, 24, 24), true);
    BtnAllColor = BotoVoraWP(Panell, "BtnAllColor", QString(), QRect(62, 80, 14, 24), false);
    drBox = BotoVoraWP(Panell, "drBox", QStringLiteral("Dibujar Marco"), QRect(150, 212, 96, 18), true);
    // The order top, left, right, bottom is shared by fCostats, fColors, fIndexColors and the
    // Costats and Colors arrays of the values. An index c must mean the same side in all of them,
    // so a change of order has to be made everywhere at once.
    fCostats = {btnTop, btnLeft, btnRight, btnBottom};
    fColors = {btnTColor, btnLColor, btnRColor, btnBColor};

    Dotted = new TM61CheckBox(Panell);
    Dotted->setObjectName(QStringLiteral("Dotted"));
    Dotted->setText(QStringLiteral(" Punteado"));
    Dotted->setGeometry(280, 78, 100, 19);
    Ndouble = new TM61CheckBox(Panell);
    Ndouble->setObjectName(QStringLiteral("Ndouble"));
    Ndouble->setText(QStringLiteral(" Doble"));
    Ndouble->setGeometry(390, 78, 100, 19);
    LPenWidth = EtiquetaVoraWP(Panell, "LPenWidth", QStringLiteral("Ancho"), 280, 107);
    vePenWidth = ValorVoraWP(Panell, "vePenWidth", 360, 104);
    LSpace = EtiquetaVoraWP(Panell, "LSpace", QStringLiteral("Espacio"), 280, 133);
    veSpace = ValorVoraWP(Panell, "veSpace", 360, 130);
    LShading = EtiquetaVoraWP(Panell, "LShading", QStringLiteral("Sombra"), 280, 195);
    cbxShading = new QComboBox(Panell);
    cbxShading->setObjectName(QStringLiteral("cbxShading"));
    cbxShading->setGeometry(340, 192, 70, 22);
    // Entries are added in palette order, so the combo's index is the palette index and Valors can
    // take currentIndex as it is.
    for (int i = 0; i < 16; ++i) {
        QPixmap mostra(14, 14);
        mostra.fill(ColorPaletaRTF(i));
        cbxShading->addItem(QIcon(mostra), QString::number(i));
    }
    cpxShadingValue = ValorVoraWP(Panell, "cpxShadingValue", 420, 192);
    LNomTaula = EtiquetaVoraWP(Panell, "LNomTaula", QStringLiteral("Nombre"), 16, 246);
    NomTaula = new QLineEdit(Panell);
    NomTaula->setObjectName(QStringLiteral("NomTaula"));
    NomTaula->setGeometry(90, 243, 160, 21);
    Panell->resize(516, 272);
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis});

    // Wraps a rule into a handler: read the controls, let the rule change the values, write them
    // all back, refresh. Passing the whole set lets a rule alter other controls than the one
    // clicked.
    const auto canvia = [this](auto parCanvi) {
        return [this, parCanvi] {
            // While MostraValors is writing the controls, their values are half old and half new;
            // a handler run then would read that mixture and write it back.
            if (fMostrant)
                return;
            TM61ValorsVoraWP valors = Valors();
            parCanvi(valors);
            MostraValors(valors);
            Refresca();
        };
    };
    // The boxes run their click before they take their new state: the rules see the new state, and
    // the box clicked is left to change itself.
    Dotted->OnClick = [this, canvia](TM61CheckBox*) {
        // Example: Dotted is off and gets clicked. abans is false, the rule runs with true and
        // MostraValors ticks the box; SetChecked(false) then puts it back, and the box's own
        // change ticks it. Without the last step the box would turn itself off again.
        const bool abans = Dotted->Checked();
        canvia([abans](TM61ValorsVoraWP& v) { MarcaPunteatWP(v, !abans); })();
        Dotted->SetChecked(abans);
    };
    // Same sequence as Dotted: the rule is given the state to come, and the box is put back so
    // that its own change lands on it.
    Ndouble->OnClick = [this, canvia](TM61CheckBox*) {
        const bool abans = Ndouble->Checked();
        canvia([abans](TM61ValorsVoraWP& v) { MarcaDobleWP(v, !abans); })();
        Ndouble->SetChecked(abans);
    };
    // The rule works on the four sides, not on the checked state the click has just given cbxAll.
    // Refresca then sets cbxAll from the sides again.
    connect(cbxAll, &QToolButton::clicked, this, canvia([](TM61ValorsVoraWP& v) { CommutaTotsCostatsWP(v); }));
    for (QToolButton* costat : fCostats)
        connect(costat, &QToolButton::clicked, this, [this] { Refresca(); BAceptar->setFocus(); });
    connect(drBox, &QToolButton::clicked, this, [this] { Refresca(); BAceptar->setFocus(); });
    // The activated signal comes from the user's choice only, so setCurrentIndex in MostraValors
    // does not bring the shading rule into play. The combo already holds the new index when the
    // handler runs.
    connect(cbxShading, qOverload<int>(&QComboBox::activated), this,
            canvia([this](TM61ValorsVoraWP& v) { TriaOmbraWP(v, cbxShading->currentIndex()); }));
    // textEdited is emitted for typing and not for setText. The handler only refreshes: writing
    // the values back here would reset the text under the user's caret.
    for (TM61Edit* edit : {vePenWidth, veSpace, cpxShadingValue})
        connect(edit, &QLineEdit::textEdited, this, [this] { Refresca(); });
    // parCostat is an index into fIndexColors, or -1 for all sides; in that case the menu ticks
    // the colour of the top side, as there is no single current one.
    const auto color = [this](QToolButton* parBoto, int parCostat) {
        connect(parBoto, &QToolButton::clicked, this, [this, parBoto, parCostat] {
            const int actual = parCostat < 0 ? fIndexColors[0] : fIndexColors[size_t(parCostat)];
            const int index = SeleccionaColorPaletaWP(parBoto, actual);
            TriaColor(parCostat, index);
            BAceptar->setFocus();
        });
    };
    color(BtnAllColor, -1);
    for (int c = 0; c < 4; ++c)
        color(fColors[size_t(c)], c);
}

// The controls themselves are the dialog's state. The side colours are the exception: their
// buttons carry just an icon, so the indexes are kept in fIndexColors.
TM61ValorsVoraWP TM61WPParagraphBord::Valors() const
{
    TM61ValorsVoraWP valors;
    for (int c = 0; c < 4; ++c) {
        valors.Costats[c] = fCostats[size_t(c)]->isChecked();
        valors.Colors[c] = fIndexColors[size_t(c)];
    }
    valors.Marc = drBox->isChecked();
    valors.Punteat = Dotted->Checked();
    valors.Doble = Ndouble->Checked();
    valors.Amplada = ValorEditWP(vePenWidth);
    valors.Espai = ValorEditWP(veSpace);
    valors.Percentatge = ValorEditWP(cpxShadingValue);
    valors.IndexOmbra = cbxShading->currentIndex();
    return valors;
}

// The inverse of Valors. fMostrant is raised for the whole of the writing and lowered at the end,
// so an early return added in between would leave the handlers made by canvia switched off.
void TM61WPParagraphBord::MostraValors(const TM61ValorsVoraWP& parValors)
{
    fMostrant = true;
    for (int c = 0; c < 4; ++c) {
        fCostats[size_t(c)]->setChecked(parValors.Costats[c]);
        fIndexColors[size_t(c)] = parValors.Colors[c];
        QPixmap mostra(8, 8);
        // A negative index means that the side has no palette colour; it is shown as light grey
        // and never looked up in the palette.
        mostra.fill(parValors.Colors[c] >= 0 ? ColorPaletaRTF(parValors.Colors[c]) : QColor(Qt::lightGray));
        fColors[size_t(c)]->setIcon(QIcon(mostra));
    }
    cbxAll->setChecked(parValors.Costats[0] && parValors.Costats[1] && parValors.Costats[2] && parValors.Costats[3]);
    drBox->setChecked(parValors.Marc);
    Dotted->SetChecked(parValors.Punteat);
    Ndouble->SetChecked(parValors.Doble);
    PosaValorEditWP(vePenWidth, parValors.Amplada);
    PosaValorEditWP(veSpace, parValors.Espai);
    PosaValorEditWP(cpxShadingValue, parValors.Percentatge);
    cbxShading->setCurrentIndex(parValors.IndexOmbra < 0 ? -1 : parValors.IndexOmbra);
    // Dotted lines have one width.
    vePenWidth->setEnabled(!parValors.Punteat);
    LPenWidth->setEnabled(!parValors.Punteat);
    fMostrant = false;
}

// With the cursor outside a table, or without an editor, the controls show default values. The
// table's name is offered only inside a table and in one particular program; AplicaCanvisClick
// looks at that visibility to decide whether to write the name.
void TM61WPParagraphBord::LlegeixCella()
{
    const QTextCursor cursor = Editor ? Editor->textCursor() : QTextCursor();
    QTextTable* taula = cursor.currentTable();
    TM61ValorsVoraWP valors;
    if (taula)
        valors = ValorsVoraDeCellaWP(taula->cellAt(cursor).format());
    MostraValors(valors);
    const bool plexora = M61GLOB && M61GLOB->NomPrograma == QLatin1String("PLEXORA7");
    NomTaula->setVisible(taula && plexora);
    LNomTaula->setVisible(taula && plexora);
    if (taula && plexora)
        NomTaula->setText(NomTaulaWP(taula->format()));
    drBox->setVisible(!taula);
    Refresca();
}

// An index from the colour menu goes through the rules and back to the controls, so the swatches
// and the sample follow what the rules made of it, not the raw answer.
void TM61WPParagraphBord::TriaColor(int parCostat, int parIndex)
{
    TM61ValorsVoraWP valors = Valors();
    TriaColorWP(valors, parCostat, parIndex);
    MostraValors(valors);
    Refresca();
}

// cbxAll is derived, never a value of its own: it is on exactly when the four sides are. Called
// after each change, as a single side can complete or break the set.
void TM61WPParagraphBord::Refresca()
{
    cbxAll->setChecked(btnTop->isChecked() && btnLeft->isChecked() && btnRight->isChecked() && btnBottom->isChecked());
    PaintBox1->update();
}

// Nothing is written without an editor or with the cursor outside a table. The values are read
// once, before the loop, so all the cells get the same ones.
void TM61WPParagraphBord::AplicaCanvisClick()
{
    if (!Editor)
        return;
    const TM61ValorsVoraWP valors = Valors();
    QTextCursor cursor = Editor->textCursor();
    QTextTable* taula = cursor.currentTable();
    if (!taula)
        return;
    int fila = 0, files = 1, columna = 0, columnes = 1;
    // A block of cells counts as a complex selection: rows 1 to 2 and columns 0 to 2 give fila 1,
    // files 2, columna 0, columnes 3, six cells. Otherwise the cell at the cursor is the only one,
    // with both counts left at 1.
    if (cursor.hasComplexSelection())
        cursor.selectedTableCells(&fila, &files, &columna, &columnes);
    else {
        const QTextTableCell cella = taula->cellAt(cursor);
        fila = cella.row();
        columna = cella.column();
    }
    // The edit block makes all the cells and the table's name one step for undo. It has to be
    // closed on every path out of here.
    cursor.beginEditBlock();
    for (int f = fila; f < fila + files; ++f)
        for (int c = columna; c < columna + columnes; ++c) {
            QTextTableCell cella = taula->cellAt(f, c);
            // Starts from the cell's present format, so the properties that the rules leave alone
            // are kept.
            QTextFormat format = cella.format();
            AplicaValorsVoraWP(valors, format);
            cella.setFormat(format.toTableCellFormat());
        }
    if (NomTaula->isVisible()) {
        QTextTableFormat format = taula->format();
        PosaNomTaulaWP(format, NomTaula->text().trimmed());
        taula->setFormat(format);
    }
    cursor.endEditBlock();
    Editor->viewport()->update();
}

// Writes the cells before the parent class handles the button, while the dialog and its controls
// are still up.
void TM61WPParagraphBord::BAceptarClick()
{
    AplicaCanvisClick();
    TFPareDia::BAceptarClick();
}

TM61WPParagraphBorderDlg::TM61WPParagraphBorderDlg(QObject* parPare) : QObject(parPare) {}

// Runs the dialog modally on the stack. Dialeg points to it only while exec runs and is cleared
// before the object goes, so code holding this component can reach the open dialog but never a
// dead one.
bool TM61WPParagraphBorderDlg::Execute()
{
    if (!EditBox)
        return false;
    TM61WPParagraphBord dialeg(EditBox, EditBox->window());
    Dialeg = &dialeg;
    if (AutoUpdate)
        dialeg.AplicaCanvis->hide();
    // The controls are filled before the dialog shows, from the cell where the cursor stands at
    // this moment.
    dialeg.LlegeixCella();
    const int resultat = dialeg.exec();
    Dialeg = nullptr;
    EditBox->viewport()->update();
    return resultat == 1;
}
