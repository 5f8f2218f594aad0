// M61RTFED: the old RTF editor window TM61RTFEDF: creation, layout, keys, closing and placement
// (a split of unit M61RTFED; the buttons are in M61RTFED.Botons.cpp, the document in
// M61RTFED.Document.cpp).

#include "M61RTFED.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "M61RTFED.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "RichTextControl.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace m61rtfed {

constexpr int kAltBotoRTF = 28;
// The merge fields' background in the editor ($E1FFFF).
const QColor kFonsCampFusioRTF(0xFF, 0xFF, 0xE1);

// The hint of a button: the part of text N after its first "=", or the hint of text N.
QString HintTextRTF(int parText, bool parDespresIgual)
{
    // Without the program's globals there are no texts to look up; the empty hint makes
    // CreaBotoEditorRTF show the button's label instead.
    if (!M61GLOB)
        return QString();
    if (parDespresIgual) {
        const QString text = TexteSenseHintM61(parText);
        const int igual = text.indexOf('=');
        // A text "&Bold=Makes it bold" gives "Makes it bold"; one without "=", such as "&Bold",
        // gives "Bold". The copy is needed because remove changes the string it is called on.
        return igual >= 0 ? text.mid(igual + 1) : QString(text).remove('&');
    }
    const QString hint = HintM61(parText);
    return hint.isEmpty() ? TexteSenseHintM61(parText).remove('&') : hint;
}

// The line-spacing combo: each item drawn with its picture and its text on the framework's
// background, or the highlight colour when selected.
class TDelegatInterlineatRTF : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the whole item itself, background included, and does not call the base class, so
    // whatever an item must show has to be drawn here.
    void paint(QPainter* parPintor, const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        const bool triat = parOpcio.state & QStyle::State_Selected;
        const bool actiu = parOpcio.state & QStyle::State_Enabled;
        parPintor->fillRect(parOpcio.rect, triat ? parOpcio.palette.highlight().color()
                                                 : QColor(actiu ? Qt::white : QColor(0xF0, 0xF0, 0xF0)));
        // The picture starts 3 pixels in and its lines run 18 more, up to 21, which leaves a gap
        // before the text that starts at 28.
        DibuixaLinies(parPintor, parOpcio.rect.adjusted(3, 3, -3, -3), parIndex.row(), triat);
        parPintor->setPen(triat ? parOpcio.palette.highlightedText().color() : QColor(Qt::black));
        parPintor->drawText(parOpcio.rect.adjusted(28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                            TextItemInterlineatRTF(parIndex.data().toString()));
    }
    QSize sizeHint(const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        const QSize mida = QStyledItemDelegate::sizeHint(parOpcio, parIndex);
        // The 28 added to the width is the room paint keeps for the picture; change both together
        // or long texts will be cut.
        return {mida.width() + 28, parOpcio.fontMetrics.height() + 3};
    }
    // The item's picture: lines spaced as the item spaces them.
    static void DibuixaLinies(QPainter* parPintor, const QRect& parRect, int parItem, bool parTriat)
    {
        // The step goes from 2 pixels for item 0 to 6 for item 4. Over a height of 13, item 0
        // draws seven lines and item 4 three. The clamp keeps a row of -1, or one past the last,
        // inside that range.
        const int pas = 2 + qBound(0, parItem, 4);
        parPintor->setPen(parTriat ? QColor(Qt::white) : QColor(0x40, 0x40, 0x40));
        for (int y = parRect.top(); y <= parRect.bottom(); y += pas)
            parPintor->drawLine(parRect.left(), y, parRect.left() + 18, y);
    }
};

}  // namespace m61rtfed
using namespace m61rtfed;

TM61RTFEDF::TM61RTFEDF(QWidget* parPare)
    : QDialog(parPare ? parPare : QApplication::activeWindow()), Avaluador(std::make_unique<TAvaluadorBasic>())
{
    setObjectName(QStringLiteral("M61RTFEDF"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Diseño del Texto"));
    // The openers create this window as a local variable; deleting itself on close would destroy
    // it a second time when the opener returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    OpcionsCamps = 1;
    // Starts in the folder that the last closed editor left behind, which is shared by all the
    // windows.
    fCarpeta = CarpetaImportacio();
    CreaControls();
    // Needs the editor and the combo boxes, so it follows CreaControls. From here on, each change
    // of the text raises Modificat.
    ConnectaEditor();
    eDITORRTF->CarregaDeFitxer(QString());  // an empty document on the framework's page
    // Loading the empty document may already have raised the flag through textChanged, so it is
    // lowered afterwards.
    Modificat = false;
    ActualitzaBotonsZoom();
    ActualitzaBotoMembrete();
}

TM61RTFEDF::~TM61RTFEDF() = default;

namespace m61rtfed {

// A button's picture drawn from a short sign when the program's pictures lack it.
QIcon GlifSignRTF(const QString& parSigne)
{
    QPixmap imatge(22, 22);
    imatge.fill(Qt::transparent);
    QPainter pintor(&imatge);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QFont font = QApplication::font();
    // One or two signs are drawn large and bold; a longer label such as "Link" gets a small plain
    // letter so that it fits the 22-pixel square.
    font.setPixelSize(parSigne.size() > 2 ? 10 : 15);
    font.setBold(parSigne.size() <= 2);
    pintor.setFont(font);
    pintor.setPen(QColor(0x20, 0x40, 0x80));
    pintor.drawText(imatge.rect(), Qt::AlignCenter, parSigne);
    return QIcon(imatge);
}

// Shared by both rows of buttons. The caller connects the click and places the button; here it
// gets its name, size, hint and picture.
QToolButton* CreaBotoEditorRTF(QWidget* parPare, const char* parNom, const char* parGlif, const QString& parEtiqueta,
                               const QString& parHint)
{
    auto* boto = new QToolButton(parPare);
    boto->setObjectName(QLatin1String(parNom));
    boto->setAutoRaise(true);
    // A click must not take the focus from the editor, since the actions work on its cursor and
    // selection.
    boto->setFocusPolicy(Qt::NoFocus);
    boto->setMinimumSize(kAltBotoRTF, kAltBotoRTF);
    boto->setIconSize(QSize(20, 20));
    boto->setToolTip(parHint.isEmpty() ? parEtiqueta : parHint);
    // A null picture name is tested first, so no lookup is tried for it. It and a picture that
    // cannot be loaded both end with the label drawn as the icon.
    if (!parGlif || !CarregaBitmapDeRecurs(boto, QLatin1String(parGlif)))
        boto->setIcon(GlifSignRTF(parEtiqueta));
    return boto;
}

}  // namespace m61rtfed

// The order matters: the button panel and the editor exist before the buttons that use them, and
// every button exists before DisposaBotons places it.
void TM61RTFEDF::CreaControls()
{
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->setSpacing(0);
    PanellBotons = new QWidget(this);
    PanellBotons->setObjectName(QStringLiteral("PanellBotons"));
    PanellBotons->setAutoFillBackground(true);
    disposicio->addWidget(PanellBotons);
    VistaMembrete = new QTextEdit(this);
    VistaMembrete->setObjectName(QStringLiteral("VistaMembrete"));
    VistaMembrete->setReadOnly(true);
    VistaMembrete->setFocusPolicy(Qt::NoFocus);
    // The letterhead view may take at most 96 pixels of height. It starts hidden, so a document
    // without letterhead leaves the space to the editor.
    VistaMembrete->setMaximumHeight(96);
    VistaMembrete->setFrameShape(QFrame::StyledPanel);
    VistaMembrete->setStyleSheet(QStringLiteral("QTextEdit { background: #F4F4F4; }"));
    VistaMembrete->hide();
    disposicio->addWidget(VistaMembrete);
    eDITORRTF = new TM61WPRichText(this);
    eDITORRTF->setObjectName(QStringLiteral("eDITORRTF"));
    eDITORRTF->setFrameShape(QFrame::StyledPanel);
    // The stretch of 1 hands all the spare height to the editor; the panel and the letterhead view
    // keep their own.
    disposicio->addWidget(eDITORRTF, 1);
    CreaBotonsFormat();
    CreaBotonsInferiors();
    DisposaBotons();
}

// Makes the upper row: font, size, colour, line spacing, character styles, alignment, lists,
// indents and the link. Three small factories build the click handlers, so a new button mostly
// needs one more call.
void TM61RTFEDF::CreaBotonsFormat()
{
    PanellEines = new QWidget(PanellBotons);
    PanellEines->setObjectName(QStringLiteral("PanellEines"));
    ComboFont = new QFontComboBox(PanellEines);
    ComboFont->setObjectName(QStringLiteral("ComboFont"));
    ComboFont->setToolTip(HintTextRTF(4384, false));
    // The boxes take the focus by mouse only, so the Tab key does not lead into them.
    ComboFont->setFocusPolicy(Qt::ClickFocus);
    ComboMida = new QComboBox(PanellEines);
    ComboMida->setObjectName(QStringLiteral("ComboMida"));
    ComboMida->setToolTip(HintTextRTF(4385, false));
    ComboMida->setFocusPolicy(Qt::ClickFocus);
    for (int mida : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72})
        ComboMida->addItem(QString::number(mida));
    ComboColor = new QComboBox(PanellEines);
    ComboColor->setObjectName(QStringLiteral("ComboColor"));
    ComboColor->setToolTip(HintTextRTF(4386, false));
    ComboColor->setFocusPolicy(Qt::ClickFocus);
    for (const QColor color : {QColor(Qt::black), QColor(Qt::blue), QColor(Qt::red), QColor(0, 128, 0), QColor(128, 128, 128)}) {
        QPixmap mostra(14, 14);
        mostra.fill(color);
        // The item shows a swatch and no text; the colour itself travels as item data, which the
        // handler below reads back by index.
        ComboColor->addItem(QIcon(mostra), QString(), color);
    }
    // This signal also fires when code sets the font, so ConnectaEditor blocks it while the box
    // follows the cursor. The size and colour boxes use signals that only a user's choice sends.
    connect(ComboFont, &QFontComboBox::currentFontChanged, this, [this](const QFont& parFont) {
        QTextCharFormat format;
        format.setFontFamilies({parFont.family()});
        // Only the family is set in the format, and merging leaves the size, weight and colour of
        // the selected text as they are.
        eDITORRTF->mergeCurrentCharFormat(format);
    });
    connect(ComboMida, &QComboBox::textActivated, this, [this](const QString& parMida) {
        QTextCharFormat format;
        format.setFontPointSize(parMida.toDouble());
        eDITORRTF->mergeCurrentCharFormat(format);
    });
    connect(ComboColor, &QComboBox::activated, this, [this](int parIndex) {
        eDITORRTF->setTextColor(ComboColor->itemData(parIndex).value<QColor>());
    });

    ComboInterlineat = new QComboBox(PanellBotons);
    ComboInterlineat->setObjectName(QStringLiteral("ComboInterlineat"));
    ComboInterlineat->setFixedWidth(76);
    ComboInterlineat->setToolTip(HintTextRTF(4389, false));
    // A combo box does not take ownership of its delegate; making the box its parent is what
    // deletes it.
    ComboInterlineat->setItemDelegate(new TDelegatInterlineatRTF(ComboInterlineat));
    // The position of an item is its meaning: InterlineatItemRTF, ItemInterlineatRTF and the drawn
    // picture all go by the row. Adding or reordering items means changing those too.
    ComboInterlineat->addItems({QStringLiteral("1"), QStringLiteral("1,25"), QStringLiteral("1,5"),
                                QStringLiteral("1,75"), QStringLiteral("2")});
    ComboInterlineat->setFocusPolicy(Qt::ClickFocus);
    connect(ComboInterlineat, &QComboBox::activated, this, &TM61RTFEDF::ComboInterlineatChange);

    auto format = [this](auto parCanvi) {
        // The change is captured by value because the handler runs long after this method has
        // returned.
        return [this, parCanvi] {
            QTextCharFormat canvi;
            // The change gets an empty format to fill and the format at the cursor to compare
            // with. Only the property it sets is merged, so over a mixed selection the text at the
            // cursor decides and the other styles survive.
            parCanvi(canvi, eDITORRTF->textCursor().charFormat());
            eDITORRTF->mergeCurrentCharFormat(canvi);
            eDITORRTF->setFocus();
        };
    };
    auto boto = [this](QToolButton*& parBoto, const char* parNom, const char* parGlif, const QString& parEtiqueta,
                       int parHint, auto parAccio) {
        // The button is stored through the reference into the window's member before it is
        // connected, so the code that follows can use the member at once.
        parBoto = CreaBotoEditorRTF(PanellBotons, parNom, parGlif, parEtiqueta, HintTextRTF(parHint, true));
        connect(parBoto, &QToolButton::clicked, this, parAccio);
    };
    // Any weight above normal counts as bold and goes back to normal, so a demi-bold text is
    // turned off rather than made heavier; a light or normal one becomes bold.
    boto(BotoNEGRETA, "BotoNEGRETA", "RTF_NEGRETA", QStringLiteral("N"), 4317,
         format([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontWeight(a.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold); }));
    boto(BotoCURSIVA, "BotoCURSIVA", nullptr, QStringLiteral("K"), 4318,
         format([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontItalic(!a.fontItalic()); }));
    boto(BotoSUBRATLLAT, "BotoSUBRATLLAT", "RTF_SUBRATLLADA", QStringLiteral("S"), 4319,
         format([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontUnderline(!a.fontUnderline()); }));
    // Superscript and subscript share one property of the format, so pressing this on a subscript
    // text switches it over, and pressing it again returns it to the normal line.
    boto(BotoSUPERINDEX, "BotoSUPERINDEX", nullptr, QStringLiteral("x²"), 4323,
         format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setVerticalAlignment(a.verticalAlignment() == QTextCharFormat::AlignSuperScript ? QTextCharFormat::AlignNormal
                                                                                               : QTextCharFormat::AlignSuperScript);
         }));
    boto(BotoSUBINDEX, "BotoSUBINDEX", nullptr, QStringLiteral("x₂"), 4322,
         format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setVerticalAlignment(a.verticalAlignment() == QTextCharFormat::AlignSubScript ? QTextCharFormat::AlignNormal
                                                                                             : QTextCharFormat::AlignSubScript);
         }));
    boto(BotoTATXAT, "BotoTATXAT", "RTF_F_TATXADA", QStringLiteral("abc"), 4321,
         format([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontStrikeOut(!a.fontStrikeOut()); }));
    BotoTATXAT->setStyleSheet(QStringLiteral("QToolButton { text-decoration: line-through; }"));
    BotoNEGRETA->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; }"));
    BotoCURSIVA->setStyleSheet(QStringLiteral("QToolButton { font-style: italic; }"));
    BotoSUBRATLLAT->setStyleSheet(QStringLiteral("QToolButton { text-decoration: underline; }"));
    auto alinea = [this](Qt::Alignment parAlineacio) {
        return [this, parAlineacio] {
            eDITORRTF->setAlignment(parAlineacio);
            eDITORRTF->setFocus();
        };
    };
    // AlignAbsolute keeps left on the left even in a right-to-left paragraph, where Qt would
    // otherwise mirror it.
    boto(BotoESQUERRA, "BotoESQUERRA", nullptr, QStringLiteral("≡◂"), 4326, alinea(Qt::AlignLeft | Qt::AlignAbsolute));
    boto(BotoCENTRE, "BotoCENTRE", nullptr, QStringLiteral("≡"), 4329, alinea(Qt::AlignHCenter));
    boto(BotoJUSTIFICAR, "BotoJUSTIFICAR", nullptr, QStringLiteral("☰"), 4328, alinea(Qt::AlignJustify));
    boto(BotoDRETA, "BotoDRETA", nullptr, QStringLiteral("▸≡"), 4327, alinea(Qt::AlignRight | Qt::AlignAbsolute));
    auto llista = [this](QTextListFormat::Style parEstil) {
        return [this, parEstil] {
            QTextCursor cursor = eDITORRTF->textCursor();
            if (QTextList* actual = cursor.currentList()) {
                if (actual->format().style() == parEstil) {
                    QTextBlockFormat bloc = cursor.blockFormat();
                    actual->remove(cursor.block());
                    bloc.setIndent(0);
                    cursor.setBlockFormat(bloc);
                    return;
                }
            }
            // Reached outside a list, or inside one of another style: the paragraphs of the cursor
            // then form a new list of the requested style.
            cursor.createList(parEstil);
        };
    };
    boto(BotoPUNTS, "BotoPUNTS", nullptr, QStringLiteral("•"), 4361, llista(QTextListFormat::ListDisc));
    boto(BotoNUMEROS, "BotoNUMEROS", nullptr, QStringLiteral("1."), 4362, llista(QTextListFormat::ListDecimal));
    auto sagnat = [this](int parPas) {
        return [this, parPas] {
            QTextCursor cursor = eDITORRTF->textCursor();
            QTextBlockFormat bloc = cursor.blockFormat();
            // The indent stops at zero: at level 0 a step of -1 would give -1 and qMax keeps 0.
            bloc.setIndent(qMax(0, bloc.indent() + parPas));
            cursor.setBlockFormat(bloc);
        };
    };
    boto(BotoIDENTAR, "BotoIDENTAR", nullptr, QStringLiteral("→"), 4363, sagnat(1));
    boto(BotoNOIDENTAR, "BotoNOIDENTAR", nullptr, QStringLiteral("←"), 4364, sagnat(-1));
    boto(BotoLINK, "BotoLINK", "RTF_LINK", QStringLiteral("Link"), 4320, &TM61RTFEDF::BotoLINKClick);
}

// Makes the lower row. Unlike in CreaBotonsFormat, the helper takes the finished hint, because
// these buttons mix texts whose hint follows an "=" with texts that have their own.
void TM61RTFEDF::CreaBotonsInferiors()
{
    auto boto = [this](QToolButton*& parBoto, const char* parNom, const char* parGlif, const QString& parEtiqueta,
                       const QString& parHint, auto parAccio) {
        parBoto = CreaBotoEditorRTF(PanellBotons, parNom, parGlif, parEtiqueta, parHint);
        connect(parBoto, &QToolButton::clicked, this, parAccio);
    };
    // Turns a parameterless QTextEdit method such as cut or undo into a click handler, called on
    // this window's editor.
    auto editor = [this](void (QTextEdit::*parAccio)()) { return [this, parAccio] { (eDITORRTF->*parAccio)(); }; };
    boto(BotoPAGINA, "BotoPAGINA", "AJUSTAR_PAGINA", QStringLiteral("▭"), HintTextRTF(4414, false),
         &TM61RTFEDF::BotoPAGINAClick);
    boto(BotoMEMBRETE, "BotoMEMBRETE", "BOTOMEMBRETE", QStringLiteral("▤"), HintTextRTF(4305, false),
         &TM61RTFEDF::BotoMEMBRETEClick);
    boto(BotoCAMPOS, "BotoCAMPOS", "BOTO_CAMPS_EXTRA", QStringLiteral("{ }"), HintTextRTF(4415, false),
         &TM61RTFEDF::BotoCAMPOSClick);
    boto(BotoGRAFICO, "BotoGRAFICO", "BOTO_REDEF_GRAFIC", QStringLiteral("▣"), HintTextRTF(4416, false),
         &TM61RTFEDF::BotoGRAFICOClick);
    boto(BotoTABLA, "BotoTABLA", "RTF_TAULA", QStringLiteral("▦"), HintTextRTF(4400, false),
         &TM61RTFEDF::BotoTABLAClick);
    boto(BotoUNIR, "BotoUNIR", "RTF_UNIRCELDA", QStringLiteral("⊞"), HintTextRTF(4372, true), [this] {
        QTextCursor cursor = eDITORRTF->textCursor();
        // Outside a table currentTable is null and the click does nothing. Within one, the cells
        // covered by the selection are merged; a plain cursor without selected cells changes
        // nothing.
        if (QTextTable* taula = cursor.currentTable())
            taula->mergeCells(cursor);
    });
    boto(BotoPARTIR, "BotoPARTIR", "RTF_DIV_CELDAS", QStringLiteral("⊟"), HintTextRTF(4373, true), [this] {
        QTextCursor cursor = eDITORRTF->textCursor();
        if (QTextTable* taula = cursor.currentTable()) {
            const QTextTableCell cella = taula->cellAt(cursor);
            // Splitting to one row and one column undoes a merge: a cell that spans two columns
            // becomes two single cells again.
            taula->splitCell(cella.row(), cella.column(), 1, 1);
        }
    });
    boto(BotoZOOMOUT, "BotoZOOMOUT", "BOTO_PREVIEW_FPETIT", QStringLiteral("−"), HintTextRTF(40551, false),
         &TM61RTFEDF::BotoZOOMOUTClick);
    boto(BotoZOOMIN, "BotoZOOMIN", "BOTO_PREVIEW_FGRAN", QStringLiteral("+"), HintTextRTF(40552, false),
         &TM61RTFEDF::BotoZOOMINClick);
    boto(BotoSENCER, "BotoSENCER", "BOTO_PREVIEW_PLANA", QStringLiteral("Pág."), HintTextRTF(40553, false),
         &TM61RTFEDF::BotoSENCERClick);
    boto(BotoLINIA, "BotoLINIA", "BOTO_PREVIEW_AMPLADA", QStringLiteral("Ancho"), HintTextRTF(40554, false),
         &TM61RTFEDF::BotoLINIAClick);
    boto(BotoREAL, "BotoREAL", "BOTO_PREVIEW_REAL", QStringLiteral("Real"), HintTextRTF(40555, false),
         &TM61RTFEDF::BotoLINIAClick);
    boto(BotoAJUDA, "BotoAJUDA", "BOTO_F1", QStringLiteral("F1"), HintTextRTF(157, false), [] {});
    boto(BotoF2, "BotoF2", "BOTO_F2", QStringLiteral("F2"), HintTextRTF(12520, false), &TM61RTFEDF::BotoF2Click);
    // Search and replace share one routine; its flag is false from this button and true from the
    // replace one.
    boto(BotoBUSCAR, "BotoBUSCAR", "BOTO_F3", QStringLiteral("?"), HintTextRTF(4336, true), [this] {
        BuscaTextRTF(false);
    });
    boto(BotoSUBSTITUIR, "BotoSUBSTITUIR", "BOTO_SUBSTITUIR", QStringLiteral("Reemplazar"), HintTextRTF(4337, true),
         [this] { BuscaTextRTF(true); });
    boto(BotoCORTAR, "BotoCORTAR", "BOTO_CORTAR", QStringLiteral("✂"), HintTextRTF(4331, true), editor(&QTextEdit::cut));
    boto(BotoCOPIAR, "BotoCOPIAR", "BOTO_INS_COPIAR", QStringLiteral("⎘"), HintTextRTF(4330, true), editor(&QTextEdit::copy));
    boto(BotoPEGAR, "BotoPEGAR", "BOTO_INS_PEGAR", QStringLiteral("⎀"), HintTextRTF(4332, true), editor(&QTextEdit::paste));
    boto(BotoUNDO, "BotoUNDO", nullptr, QStringLiteral("↶"), HintTextRTF(4335, true),
         editor(&QTextEdit::undo));
    boto(BotoANTERIOR, "BotoANTERIOR", "BOTO_PREVIEW_ANTERIOR", QStringLiteral("◀"), HintTextRTF(4347, true), [this] {
        // Moves by a screenful of the editor, not by a printed page.
        eDITORRTF->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    });
    boto(BotoSEGUENT, "BotoSEGUENT", "BOTO_PREVIEW_SEGUENT", QStringLiteral("▶"), HintTextRTF(4346, true), [this] {
        eDITORRTF->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    });
    boto(BotoDefectoPIE, "BotoDefectoPIE", "BOTO_REDEF_TXT", QStringLiteral("Pie"), HintTextRTF(347, false),
         &TM61RTFEDF::BotoDefectoPIEClick);
    boto(BotoIMPORTAR, "BotoIMPORTAR", "BOTO_IMPRT", QStringLiteral("⇩"), HintTextRTF(4341, true),
         &TM61RTFEDF::BotoIMPORTARClick);
    boto(BotoEXPORTAR, "BotoEXPORTAR", "BOTO_F4_EXPORTAR", QStringLiteral("⇧"), HintTextRTF(4342, true),
         &TM61RTFEDF::BotoEXPORTARClick);
    boto(BotoPREVIEW, "BotoPREVIEW", "BOTO_INT_PANTALLA", QStringLiteral("Pantalla"), HintTextRTF(105, false),
         &TM61RTFEDF::BotoPREVIEWClick);
    boto(BotoACEPTAR, "BotoACEPTAR", "BOTO_INT_GRAVAR", QStringLiteral("Guardar"), HintTextRTF(98, false),
         &TM61RTFEDF::BotoACEPTARClick);
    boto(BotoCANCELAR, "BotoCANCELAR", "BOTO_ESC_SALIR", QStringLiteral("Salir"), HintTextRTF(166, false),
         &TM61RTFEDF::BotoCANCELARClick);
    // The buttons that end or show the work carry their word under the picture.
    const auto rotula = [](QToolButton* parBoto, int parText, const char* parDefecte) {
        const QString text = TexteSenseHintM61(parText).remove('&');
        // Only the part before the first "#" is shown: "&Guardar#F5" gives "Guardar". Without a
        // text of the program the given Spanish word is used.
        parBoto->setText(text.isEmpty() ? QString::fromUtf8(parDefecte) : text.section('#', 0, 0));
        parBoto->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    };
    rotula(BotoACEPTAR, 98, "Guardar");
    rotula(BotoCANCELAR, 166, "Salir");
}

// Places the finished buttons in two rows. A button made elsewhere but missing from these lists
// would stay outside the layout, so each new one must be added here as well.
void TM61RTFEDF::DisposaBotons()
{
    auto* files = new QVBoxLayout(PanellBotons);
    files->setContentsMargins(4, 3, 4, 3);
    files->setSpacing(2);
    auto* dalt = new QHBoxLayout;
    dalt->setSpacing(1);
    auto* eines = new QHBoxLayout(PanellEines);
    eines->setContentsMargins(0, 0, 0, 0);
    // The font, size and colour boxes share the width 3 to 1 to 1.
    eines->addWidget(ComboFont, 3);
    eines->addWidget(ComboMida, 1);
    eines->addWidget(ComboColor, 1);
    // The font boxes take the spare width of the upper row; the buttons after them keep their
    // size.
    dalt->addWidget(PanellEines, 1);
    dalt->addSpacing(6);
    dalt->addWidget(ComboInterlineat);
    dalt->addSpacing(6);
    for (QToolButton* b : {BotoNEGRETA, BotoCURSIVA, BotoSUBRATLLAT, BotoSUPERINDEX, BotoSUBINDEX, BotoTATXAT})
        dalt->addWidget(b);
    dalt->addSpacing(8);
    for (QToolButton* b : {BotoESQUERRA, BotoCENTRE, BotoJUSTIFICAR, BotoDRETA, BotoPUNTS, BotoNUMEROS, BotoIDENTAR,
                           BotoNOIDENTAR})
        dalt->addWidget(b);
    dalt->addSpacing(8);
    dalt->addWidget(BotoLINK);
    files->addLayout(dalt);
    auto* baix = new QHBoxLayout;
    baix->setSpacing(1);
    for (QToolButton* b : {BotoPAGINA, BotoMEMBRETE})
        baix->addWidget(b);
    baix->addSpacing(16);
    for (QToolButton* b : {BotoCAMPOS, BotoGRAFICO, BotoTABLA, BotoUNIR, BotoPARTIR})
        baix->addWidget(b);
    // The stretch pushes everything that follows to the right edge, while the page and insertion
    // buttons stay on the left.
    baix->addStretch(1);
    for (QToolButton* b : {BotoZOOMOUT, BotoZOOMIN, BotoSENCER, BotoLINIA, BotoREAL})
        baix->addWidget(b);
    baix->addSpacing(16);
    for (QToolButton* b : {BotoAJUDA, BotoF2, BotoBUSCAR, BotoSUBSTITUIR, BotoCORTAR, BotoCOPIAR, BotoPEGAR, BotoUNDO})
        baix->addWidget(b);
    baix->addSpacing(16);
    for (QToolButton* b : {BotoANTERIOR, BotoSEGUENT})
        baix->addWidget(b);
    baix->addSpacing(16);
    for (QToolButton* b : {BotoDefectoPIE, BotoIMPORTAR, BotoEXPORTAR})
        baix->addWidget(b);
    baix->addSpacing(16);
    for (QToolButton* b : {BotoPREVIEW, BotoACEPTAR, BotoCANCELAR})
        baix->addWidget(b);
    files->addLayout(baix);
}

void TM61RTFEDF::ConnectaEditor()
{
    // Headers and footers are not edited in place; the body is.
    eDITORRTF->viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the pointer would not change
    // over a link.
    eDITORRTF->viewport()->setMouseTracking(true);
    // Fires for loaded text as well as typed text, which is why the loaders lower Modificat once
    // they are done. Marking the fields does not change the document, so this handler does not
    // call itself again.
    connect(eDITORRTF, &QTextEdit::textChanged, this, [this] {
        Modificat = true;
        MarcaCampsFusioRTF();
    });
    connect(eDITORRTF, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& parFormat) {
        ActualitzaInterlineat();
        // The font boxes show the text at the cursor.
        const QSignalBlocker font(ComboFont);
        const QSignalBlocker mida(ComboMida);
        const QFont lletra = parFormat.font();
        ComboFont->setCurrentFont(lletra);
        // A font sized in pixels reports -1 points; the size box then keeps what it shows.
        if (lletra.pointSizeF() > 0)
            ComboMida->setCurrentText(QString::number(lletra.pointSizeF()));
    });
    // Two paragraphs can have the same letter and a different line spacing, so the spacing box is
    // also refreshed on each move of the cursor.
    connect(eDITORRTF, &QTextEdit::cursorPositionChanged, this, [this] { ActualitzaInterlineat(); });
}

// Builds the marks anew from the current text, since edits move the fields. It runs after each
// change and after each load.
void TM61RTFEDF::MarcaCampsFusioRTF()
{
    // The merge fields shown on their background (the look of the editor only, never stored).
    QList<QTextEdit::ExtraSelection> marques;
    for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*eDITORRTF->document())) {
        QTextEdit::ExtraSelection marca;
        marca.cursor = QTextCursor(eDITORRTF->document());
        marca.cursor.setPosition(camp.Position);
        // KeepAnchor stretches the selection from the start: a field at position 10 with length 6
        // selects 10 to 16.
        marca.cursor.setPosition(camp.Position + camp.Length, QTextCursor::KeepAnchor);
        marca.format.setBackground(kFonsCampFusioRTF);
        marques << marca;
    }
    // The new list replaces the previous one, so an empty list also removes the old marks.
    eDITORRTF->setExtraSelections(marques);
}

void TM61RTFEDF::ActualitzaInterlineat()
{
    const QTextBlockFormat bloc = eDITORRTF->textCursor().blockFormat();
    int interlineat = 0;
    // Qt gives a percentage and the rules work in units of 240 a line: 150 percent becomes 360 and
    // 125 becomes 300. A spacing of another kind, or of 100 percent or less, stays 0, the same
    // value that stands for single.
    if (bloc.lineHeightType() == QTextBlockFormat::ProportionalHeight && bloc.lineHeight() > 100)
        interlineat = int(std::lround(bloc.lineHeight() * 240 / 100.0));
    // Setting the index from code does not send activated, so showing the spacing never changes
    // the paragraph.
    ComboInterlineat->setCurrentIndex(ItemInterlineatRTF(interlineat));
}

// The way back from ActualitzaInterlineat: a value of 360 gives 360 * 100 / 240 = 150 percent, and
// 0 restores single height.
void TM61RTFEDF::ComboInterlineatChange(int parIndex)
{
    const int interlineat = InterlineatItemRTF(parIndex);
    QTextCursor cursor = eDITORRTF->textCursor();
    QTextBlockFormat bloc;
    // The component's units: 240 a single line.
    if (interlineat == 0)
        bloc.setLineHeight(100, QTextBlockFormat::SingleHeight);
    else
        bloc.setLineHeight(interlineat * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
    // Merging changes just the line height of the selected paragraphs; their alignment and indents
    // stay.
    cursor.mergeBlockFormat(bloc);
    eDITORRTF->setTextCursor(cursor);
    eDITORRTF->setFocus();
}

// Runs the window modally. The flag is lowered first so that leaving asks about changes, and the
// answer comes from Acceptat, not from the value exec returns.
int TM61RTFEDF::Executa()
{
    fPotTancar = false;
    exec();
    return Acceptat ? 4 : 5;
}

bool TM61RTFEDF::PotTancar()
{
    // No question when a way out has already settled it, when saving is disabled or when nothing
    // changed.
    if (fPotTancar || !BotoACEPTAR->isEnabled() || !Modificat)
        return true;
    const quint16 resposta =
        MostraMissatgeIdioma(4301, m61Confirmacio, m61b::Si | m61b::No | m61b::Regresar, 0, 170);
    if (resposta == m61r::Si)
        return GravaDocument();
    return resposta == m61r::No;
}

void TM61RTFEDF::closeEvent(QCloseEvent* parEvent)
{
    if (!PotTancar()) {
        parEvent->ignore();
        return;
    }
    // Raised before the base class runs, because closing a visible QDialog goes through reject()
    // and done(); without it the user would be asked twice.
    fPotTancar = true;
    CarpetaImportacio() = fCarpeta;
    setResult(Acceptat ? 4 : 5);
    QDialog::closeEvent(parEvent);
}

void TM61RTFEDF::done(int parResultat)
{
    // Every way out (OK, Esc, the close box) asks as the close does.
    if (!fPotTancar && !PotTancar())
        return;
    fPotTancar = true;
    CarpetaImportacio() = fCarpeta;
    // Reduces every result to two: 4 when accepted or asked for, 5 for the rest, so the 0 that
    // reject() sends becomes 5.
    QDialog::done(Acceptat ? 4 : (parResultat == 4 ? 4 : 5));
}

void TM61RTFEDF::keyPressEvent(QKeyEvent* parEvent)
{
    // Esc takes the path of the exit button, which clears Acceptat before the changes are asked
    // about.
    if (parEvent->key() == Qt::Key_Escape) {
        BotoCANCELARClick();
        return;
    }
    // Plain F2 is used up here even when its button is disabled; with Shift it goes on to the
    // dialog.
    if (parEvent->key() == Qt::Key_F2 && !(parEvent->modifiers() & Qt::ShiftModifier)) {
        if (BotoF2->isEnabled())
            BotoF2->click();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

void TM61RTFEDF::showEvent(QShowEvent* parEvent)
{
    // The position is set before the base class handles the show, and the focus goes to the text
    // last, so the user can type at once.
    ColocaFinestraRTF(*this);
    QDialog::showEvent(parEvent);
    eDITORRTF->setFocus();
}

void TM61RTFEDF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    // With fZoomAuto at 0 the zoom is fixed and resizing leaves it alone; otherwise it is applied
    // again for the new size.
    if (fZoomAuto != 0)
        AplicaZoom(fZoom, fZoomAuto);
}

// Gives links their hand pointer and opens them on release. The event position is already in
// viewport coordinates, which is what anchorAt expects.
bool TM61RTFEDF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == eDITORRTF->viewport()) {
        if (parEvent->type() == QEvent::MouseMove) {
            const auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            const bool enllac = !eDITORRTF->anchorAt(ratoli->position().toPoint()).isEmpty();
            eDITORRTF->viewport()->setCursor(enllac ? Qt::PointingHandCursor : Qt::IBeamCursor);
        } else if (parEvent->type() == QEvent::MouseButtonRelease) {
            const auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            const QString adreca = eDITORRTF->anchorAt(ratoli->position().toPoint());
            // A selection means the user dragged over the link's text to mark it, so the link
            // opens only on a plain left click.
            if (ratoli->button() == Qt::LeftButton && !adreca.isEmpty() && !eDITORRTF->textCursor().hasSelection()) {
                ObreEnllac(adreca);
                return true;
            }
        }
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

// One folder for all the editor windows of the run. It is returned by reference, so closing a
// window can store its folder and InicialitzaFiltresRTF can clear it.
QString& TM61RTFEDF::CarpetaImportacio()
{
    static QString carpeta;
    return carpeta;
}

void InicialitzaFiltresRTF()
{
    TM61RTFEDF::CarpetaImportacio().clear();
}

QString FiltresFitxersEditorRTF()
{
    // The system language decides, not a setting of the program: Catalan gets one wording and
    // every other language the other.
    return FiltresFitxersRTF(QLocale::system().language() == QLocale::Catalan);
}

// A filter of the open and save dialogs ("text|patterns|...") as Qt's, the patterns in both cases.
QString FiltreQtRTF(const QString& parFiltres)
{
    // Descriptions and patterns alternate: "Textos (*.rtf)|*.rtf;*.txt" becomes "Textos (*.rtf
    // *.RTF *.txt *.TXT)". A last description without patterns is left out by the loop's bound.
    const QStringList parts = parFiltres.split('|');
    QStringList filtres;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString descripcio = parts[i];
        const int parentesi = descripcio.indexOf('(');
        // Qt takes the patterns from the parentheses, so those already in the description are cut
        // before the new ones are added.
        if (parentesi > 0)
            descripcio = descripcio.left(parentesi).trimmed();
        QStringList patrons;
        for (const QString& patro : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patrons << patro.toLower() << patro.toUpper();
        // A pattern without letters, such as *.*, is the same in both cases and would be listed
        // twice.
        patrons.removeDuplicates();
        filtres << descripcio + QStringLiteral(" (") + patrons.join(' ') + QLatin1Char(')');
    }
    // The dialogs of this window split the result at this separator again, so the two must agree.
    return filtres.join(QStringLiteral(";;"));
}

// Takes the place of the main window when it is visible and touches the active monitor, and the
// monitor's working area otherwise.
void ColocaFinestraRTF(QWidget& parFinestra)
{
    QRect zona;
    QWidget* principal = FinestraPrincipalM61();
    QScreen* monitor = DonaMonitorActiu();
    // With no monitor found, an area of 1024 by 768 stands in so that the sizes below are not
    // zero.
    const QRect treball = monitor ? monitor->availableGeometry() : QRect(0, 0, 1024, 768);
    if (principal && principal->isVisible() && treball.intersects(principal->frameGeometry()))
        zona = principal->frameGeometry();
    else
        zona = treball;
    // A sub-program's windows open out of sight.
    const int desplacament = M61GLOB && !M61GLOB->NomSubprograma.isEmpty() ? 10000 : 0;
    // The least size is three quarters of the smaller of both areas: for 1920 by 1040 it is 1440
    // by 780.
    parFinestra.setMinimumSize(qMin(zona.width(), treball.width()) * 3 / 4, qMin(zona.height(), treball.height()) * 3 / 4);
    // The intersection keeps the window within the working area when the main window hangs over
    // its edge. The shift comes after it, or the intersection would cancel it.
    parFinestra.setGeometry(zona.intersected(treball).translated(0, desplacament));
}
