/*
 * Builds the toolbar of a rich text editor and ties it to whichever editor PosaEditorRTF sets.
 * Clicks change the editor through its text cursor, and the editor's signals come back to refresh
 * the pressed buttons and set fModificat. The body lives in the editor's document, while page
 * set-up, headers and footers sit beside it in Pagina and CapcaleresPeus: code that changes them
 * takes a RichText from TextRic() and writes those fields back. The page, cell and link dialogs
 * are looked up by key and the expression builder is a callback; without them their buttons are
 * disabled and their handlers return.
 */
#include "Llistats.Generador.Rtf.h"

#include "ButtonImageTable.h"
#include "CodePages.h"
#include "DbConnection.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.ConstructorExpressions.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "RecordSource.h"
#include "RtfToolbarLogic.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

constexpr int cTitolDisseny = 990, cErrorFitxer = 993, cTextBuscar = 994, cTextSubstituir = 995;
// Toolbar heights in pixels, with both rows and in one-line mode; disposa() picks between them.
constexpr int cAltDuesLinies = 78, cAltUnaLinia = 36;

// Gives an empty string while the program has no global object or language loaded, so a prompt
// shows without its caption instead of failing.
QString text(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(parNumero) : QString();
}

// The one warning that import and export share when a file cannot be read or written.
void avisFitxer()
{
    MissatgeDlgNum(cErrorFitxer, mtWarning, mbOK, 0, cTitolDisseny, mbdOK);
}

// The grid from which a new table's size is chosen: rows and columns under the mouse, taken
// on a click.
class GraellaTaula : public QWidget {
public:
    static constexpr int cFiles = 8, cColumnes = 8, cCasella = 18;
    // Receives the rows first and then the columns; a grid with no handler set ignores the click.
    std::function<void(int, int)> OnTria;

    explicit GraellaTaula(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("GraellaTaula"));
        // Without tracking, Qt reports movement just while a button is held, and the highlighted
        // size would not follow the pointer.
        setMouseTracking(true);
        // 8 cells of 18 pixels make 144; the extra pixel holds the last cell's far border, since
        // drawRect paints one pixel past the rectangle's size. The further 18 pixels below are the
        // strip for the size text, so the widget is 145 x 163.
        setFixedSize(cColumnes * cCasella + 1, cFiles * cCasella + 1 + 18);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // At y = 40, 40 / 18 gives 2 and adding 1 gives 3 rows. Over the text strip, y = 150 would
        // give 9 rows, which the clamp brings back to 8; the size therefore stays between 1 and 8
        // in both directions.
        fFiles = std::clamp(int(e->position().y()) / cCasella + 1, 1, cFiles);
        fColumnes = std::clamp(int(e->position().x()) / cCasella + 1, 1, cColumnes);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Takes the size from the release position itself, so the choice is right even when no
        // movement came before the click.
        mouseMoveEvent(e);
        if (OnTria)
            OnTria(fFiles, fColumnes);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        for (int f = 0; f < cFiles; ++f)
            for (int c = 0; c < cColumnes; ++c) {
                const QRect r(c * cCasella, f * cCasella, cCasella, cCasella);
                if (f < fFiles && c < fColumnes)
                    p.fillRect(r, palette().highlight());
                p.setPen(palette().mid().color());
                p.drawRect(r);
            }
        p.setPen(palette().text().color());
        p.drawText(QRect(0, cFiles * cCasella, width(), 18), Qt::AlignCenter,
                   QStringLiteral("%1 x %2").arg(fFiles).arg(fColumnes));
    }

private:
    int fFiles = 1, fColumnes = 1;
};

// The format that the cells of a new table start with. The side padding of 108 twips is 0.075 inch
// (1440 twips to the inch). UpdateCellLook comes last because it works on the format as the lines
// above have filled it in.
QTextTableCellFormat formatCellaNova()
{
    QTextTableCellFormat format;
    format.setProperty(rtf::CellBordersProperty, 15);
    format.setProperty(rtf::CellBorderWidthProperty, 15);
    format.setLeftPadding(rtf::TwipsToUnits(108));
    format.setRightPadding(rtf::TwipsToUnits(108));
    rtf::UpdateCellLook(format);
    return format;
}

}  // namespace

// The order matters: disposa() and actualitzaEstat() use the buttons that creaComponents() makes.
// The panel stays disabled until PosaEditorRTF brings an editor.
TLLRTFGeneradorBarraBotons::TLLRTFGeneradorBarraBotons(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BarraBotonsRTF"));
    // Starting folder of the picture, import and export dialogs; ImportaArxiu replaces it with the
    // folder of the file chosen there.
    fCarpetaInicial = QStringLiteral("C:\\ZLINE72\\");
    creaComponents();
    disposa();
    actualitzaEstat();
}

// Cuts the connections while the toolbar's members still exist, because the connected lambdas use
// them and the editor may outlive the toolbar. If the editor went first, its destroyed signal has
// already cleared fEditorRTF and the viewport is not touched.
TLLRTFGeneradorBarraBotons::~TLLRTFGeneradorBarraBotons()
{
    for (const QMetaObject::Connection& c : std::as_const(fConnexions))
        disconnect(c);
    if (fEditorRTF)
        fEditorRTF->viewport()->removeEventFilter(this);
}

// The toolbar belongs to parPare by Qt parenthood; with a null parent the caller has to delete it.
TLLRTFGeneradorBarraBotons* CreaBarraBotonsRTF(QWidget* parPare)
{
    return new TLLRTFGeneradorBarraBotons(parPare);
}

// The handlers made here read fEditorRTF at the moment of the click, not when they are created.
// That is why the buttons are built once and still follow a later change of editor.
void TLLRTFGeneradorBarraBotons::creaComponents()
{
    WPToolPanel = new QWidget(this);
    WPToolPanel->setObjectName(QStringLiteral("WPToolPanel"));
    // Creates one button into the member passed by reference and connects its click. parAccio may
    // be a method of this class or a lambda. A button whose bitmap is missing, or that names none,
    // shows parEtiqueta as text instead.
    auto boto = [this](QToolButton*& parBoto, const char* parNom, const char* parImatge, const QString& parEtiqueta,
                       auto parAccio, bool parCommutable = false) {
        parBoto = new QToolButton(WPToolPanel);
        parBoto->setObjectName(QLatin1String(parNom));
        parBoto->setAutoRaise(true);
        parBoto->setCheckable(parCommutable);
        // Keeps the keyboard focus in the editor while its buttons are clicked.
        parBoto->setFocusPolicy(Qt::NoFocus);
        const QPixmap imatge = parImatge ? CarregaBitmapPreferit(QLatin1String(parImatge)) : QPixmap();
        if (!imatge.isNull())
            parBoto->setIcon(imatge);
        else
            parBoto->setText(parEtiqueta);
        parBoto->setMinimumSize(24, 24);
        connect(parBoto, &QToolButton::clicked, this, parAccio);
    };
    using B = TLLRTFGeneradorBarraBotons;
    // Buttons of the editor's own: what the text engine does for them.
    auto format = [this](auto parCanvi) {
        return [this, parCanvi] {
            if (!fEditorRTF)
                return;
            // f starts empty and gets just the property being changed, so the merge leaves the
            // font, size and colour of a mixed selection alone. The toggles read the current
            // format from the second argument: a weight of Bold or more becomes Normal, a lighter
            // one Bold.
            QTextCharFormat f;
            parCanvi(f, fEditorRTF->textCursor().charFormat());
            fEditorRTF->mergeCurrentCharFormat(f);
            fEditorRTF->setFocus();
        };
    };
    auto alinea = [this](Qt::Alignment parAlineacio) {
        return [this, parAlineacio] {
            if (fEditorRTF) {
                fEditorRTF->setAlignment(parAlineacio);
                // A change of alignment moves no caret and alters no character format, so neither
                // connected signal would refresh the buttons. Without this call the button just
                // clicked and the former one could both look pressed.
                actualitzaFormat();
            }
        };
    };
    auto editor = [this](void (QTextEdit::*parAccio)()) {
        // Wraps a QTextEdit slot without arguments, so that cut, copy, paste and undo share one
        // check for a missing editor.
        return [this, parAccio] {
            if (fEditorRTF)
                (fEditorRTF->*parAccio)();
        };
    };
    boto(BotoPAGINA, "BotoPAGINA", "AJUSTAR_PAGINA", QStringLiteral("Pág"), &B::BotoPAGINAClick);
    boto(BotoMEMBRETE, "BotoMEMBRETE", "BOTOMEMBRETE", QStringLiteral("Memb"), &B::BotoMEMBRETEClick);
    boto(BotoCAMPOS, "BotoCAMPOS", "TEXTO", QStringLiteral("Campos"), &B::BotoCAMPOSClick);
    boto(BotoGRAFICO, "BotoGRAFICO", "IMAGEN", QStringLiteral("Img"), &B::BotoGRAFICOClick);
    boto(BotoTABLA, "BotoTABLA", "RTF_TAULA", QStringLiteral("Tabla"), &B::BotoTABLAClick);
    boto(BotoUNIR, "BotoUNIR", "RTF_UNIRCELDA", QStringLiteral("[+]"), [this] {
        if (!fEditorRTF)
            return;
        QTextCursor cursor = fEditorRTF->textCursor();
        if (QTextTable* taula = cursor.currentTable())
            taula->mergeCells(cursor);
    });
    boto(BotoPARTIR, "BotoPARTIR", "RTF_DIV_CELDAS", QStringLiteral("[|]"), [this] {
        if (!fEditorRTF)
            return;
        QTextCursor cursor = fEditorRTF->textCursor();
        if (QTextTable* taula = cursor.currentTable()) {
            const QTextTableCell cella = taula->cellAt(cursor);
            // Splitting into 1 x 1 undoes an earlier merge: Qt can divide just the cells that span
            // several rows or columns, and leaves a plain cell as it is.
            taula->splitCell(cella.row(), cella.column(), 1, 1);
        }
    });
    boto(BotoBUSCAR, "BotoBUSCAR", "IMATGE_BUSCAR", QStringLiteral("Buscar"), [this] {
        if (!fEditorRTF)
            return;
        const QString cerca = QInputDialog::getText(this, text(cTitolDisseny), text(cTextBuscar));
        // The search runs from the caret to the end and, when that finds nothing, once more from
        // the start. A text that occurs nowhere leaves the caret at the start.
        if (!cerca.isEmpty() && !fEditorRTF->find(cerca)) {
            fEditorRTF->moveCursor(QTextCursor::Start);
            fEditorRTF->find(cerca);
        }
    });
    boto(BotoSUBSTITUIR, "BotoSUBSTITUIR", "BOTO_SUBSTITUIR", QStringLiteral("Reempl"), [this] {
        if (!fEditorRTF)
            return;
        bool ok = false;
        const QString cerca = QInputDialog::getText(this, text(cTitolDisseny), text(cTextBuscar), QLineEdit::Normal,
                                                    QString(), &ok);
        if (!ok || cerca.isEmpty())
            return;
        const QString nou = QInputDialog::getText(this, text(cTitolDisseny), text(cTextSubstituir),
                                                  QLineEdit::Normal, QString(), &ok);
        // An empty replacement is accepted and deletes the matches; cancelling is what stops here.
        if (!ok)
            return;
        // A cursor on the document itself starts at position 0, so the replacement covers the
        // whole text wherever the caret is. The edit block makes all the replacements a single
        // undo step.
        QTextCursor cursor(fEditorRTF->document());
        cursor.beginEditBlock();
        // After insertText the cursor stands behind the new text and the next search goes on from
        // there. Replacing "a" by "aa" therefore ends, because inserted text is not searched
        // again.
        for (QTextCursor trobat = fEditorRTF->document()->find(cerca, cursor); !trobat.isNull();
             trobat = fEditorRTF->document()->find(cerca, trobat))
            trobat.insertText(nou);
        cursor.endEditBlock();
    });
    boto(BotoCORTAR, "BotoCORTAR", "BOTO_CORTAR", QStringLiteral("Cortar"), editor(&QTextEdit::cut));
    boto(BotoCOPIAR, "BotoCOPIAR", "BOTO_COPIAR", QStringLiteral("Copiar"), editor(&QTextEdit::copy));
    boto(BotoPEGAR, "BotoPEGAR", "BOTO_PEGAR", QStringLiteral("Pegar"), editor(&QTextEdit::paste));
    boto(BotoUNDO, "BotoUNDO", "BOTO_INI_CANC_CAMP", QStringLiteral("Deshacer"), editor(&QTextEdit::undo));
    boto(BotoANTERIOR, "BotoANTERIOR", "BOTOANTERIOR", QStringLiteral("<"), [this] {
        // Scrolls the view by a page and leaves the caret where it is.
        if (fEditorRTF)
            fEditorRTF->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    });
    boto(BotoSEGUENT, "BotoSEGUENT", "BOTOSIGUIENTE", QStringLiteral(">"), [this] {
        if (fEditorRTF)
            fEditorRTF->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    });
    boto(BotoZOOMIN, "BotoZOOMIN", "BOTO_PREVIEW_FPETIT", QStringLiteral("A+"), &B::BotoZOOMINClick);
    boto(BotoZOOMOUT, "BotoZOOMOUT", "BOTO_PREVIEW_FGRAN", QStringLiteral("A-"), &B::BotoZOOMOUTClick);
    boto(BotoSENCER, "BotoSENCER", "BOTO_PREVIEW_PLANA", QStringLiteral("Pl"), &B::BotoSENCERClick);
    boto(BotoLINIA, "BotoLINIA", "BOTO_PREVIEW_AMPLADA", QStringLiteral("<->"), &B::BotoLINIAClick, true);
    boto(BotoREAL, "BotoREAL", "BOTO_PREVIEW_REAL", QStringLiteral("1:1"), &B::BotoREALClick, true);
    boto(BotoF2, "BotoF2", "BOTO_F2", QStringLiteral("F2"), &B::BotoF2Click);
    boto(BotoAJUDA, "BotoAJUDA", "BOTO_F1", QStringLiteral("?"), [] {});
    boto(BotoNOIDENTAR, "BotoNOIDENTAR", nullptr, QStringLiteral("<|"), [this] {
        if (!fEditorRTF)
            return;
        QTextBlockFormat f = fEditorRTF->textCursor().blockFormat();
        // The indent stops at 0. textCursor() returns a copy, but a block format set through it
        // goes to the document, so the cursor need not be handed back.
        f.setIndent(std::max(0, f.indent() - 1));
        fEditorRTF->textCursor().setBlockFormat(f);
    });
    boto(BotoIDENTAR, "BotoIDENTAR", nullptr, QStringLiteral("|>"), [this] {
        if (!fEditorRTF)
            return;
        QTextBlockFormat f = fEditorRTF->textCursor().blockFormat();
        f.setIndent(f.indent() + 1);
        fEditorRTF->textCursor().setBlockFormat(f);
    });
    auto llista = [this](QTextListFormat::Style parEstil) {
        return [this, parEstil] {
            if (!fEditorRTF)
                return;
            QTextCursor cursor = fEditorRTF->textCursor();
            // A click on the style the paragraph already has takes it out of its list; with
            // another style, or outside a list, a new list is created.
            if (QTextList* actual = cursor.currentList(); actual && actual->format().style() == parEstil) {
                // The format is copied before the removal, so it still holds the paragraph's own
                // indent and also the reference to the list. Setting it back undoes the indent
                // that Qt's remove() adds, and the object index of -1 prevents it from putting the
                // paragraph back into the list.
                QTextBlockFormat f = cursor.blockFormat();
                actual->remove(cursor.block());
                f.setObjectIndex(-1);
                cursor.setBlockFormat(f);
                return;
            }
            cursor.createList(parEstil);
        };
    };
    boto(BotoNUMEROS, "BotoNUMEROS", nullptr, QStringLiteral("1."), llista(QTextListFormat::ListDecimal));
    boto(BotoPUNTS, "BotoPUNTS", nullptr, QStringLiteral("•"), llista(QTextListFormat::ListDisc));
    boto(BotoESQUERRA, "BotoESQUERRA", nullptr, QStringLiteral("≡<"), alinea(Qt::AlignLeft), true);
    boto(BotoCENTRE, "BotoCENTRE", nullptr, QStringLiteral("≡"), alinea(Qt::AlignHCenter), true);
    boto(BotoDRETA, "BotoDRETA", nullptr, QStringLiteral(">≡"), alinea(Qt::AlignRight), true);
    boto(BotoJUSTIFICAR, "BotoJUSTIFICAR", nullptr, QStringLiteral("≣"), alinea(Qt::AlignJustify), true);
    boto(BotoNEGRETA, "BotoNEGRETA", nullptr, QStringLiteral("N"), format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setFontWeight(a.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
         }), true);
    boto(BotoCURSIVA, "BotoCURSIVA", nullptr, QStringLiteral("K"), format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setFontItalic(!a.fontItalic());
         }), true);
    boto(BotoSUBRATLLAT, "BotoSUBRATLLAT", nullptr, QStringLiteral("S"), format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setFontUnderline(!a.fontUnderline());
         }), true);
    boto(BotoTATXAT, "BotoTATXAT", nullptr, QStringLiteral("abc"), format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setFontStrikeOut(!a.fontStrikeOut());
         }), true);
    boto(BotoSUPERINDEX, "BotoSUPERINDEX", nullptr, QStringLiteral("x²"), format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setVerticalAlignment(a.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                        ? QTextCharFormat::AlignNormal
                                        : QTextCharFormat::AlignSuperScript);
         }), true);
    boto(BotoSUBINDEX, "BotoSUBINDEX", nullptr, QStringLiteral("x₂"), format([](QTextCharFormat& f, const QTextCharFormat& a) {
             f.setVerticalAlignment(a.verticalAlignment() == QTextCharFormat::AlignSubScript
                                        ? QTextCharFormat::AlignNormal
                                        : QTextCharFormat::AlignSubScript);
         }), true);
    boto(BotoBORDERS, "BotoBORDERS", "RTF_BORDERS", QStringLiteral("Bordes"), &B::BotoBORDERSClick);
    boto(BotoLINK, "BotoLINK", "RTF_LINK", QStringLiteral("Link"), &B::BotoLINKClick, true);
    // These letters are drawn in the style they apply: bold, italic, underlined or struck out.
    for (QToolButton* b : {BotoNEGRETA, BotoCURSIVA, BotoSUBRATLLAT, BotoTATXAT}) {
        QFont f = b->font();
        f.setBold(b == BotoNEGRETA);
        f.setItalic(b == BotoCURSIVA);
        f.setUnderline(b == BotoSUBRATLLAT);
        f.setStrikeOut(b == BotoTATXAT);
        b->setFont(f);
    }

    ComboFontName = new QFontComboBox(WPToolPanel);
    ComboFontName->setObjectName(QStringLiteral("ComboFontName"));
    // The font list takes the focus on a click, for typing a name, but is left out of the Tab
    // order.
    ComboFontName->setFocusPolicy(Qt::ClickFocus);
    connect(ComboFontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& parFont) {
        // actualitzaFormat() sets this combo as the caret moves, and that emits the same signal as
        // a choice by the user. Without the flag, moving the caret could rewrite the text's font.
        // The other combos listen to activated, which Qt emits for user choices alone, and need no
        // such check.
        if (fActualitzant || !fEditorRTF)
            return;
        QTextCharFormat f;
        f.setFontFamilies({parFont.family()});
        fEditorRTF->mergeCurrentCharFormat(f);
    });
    ComboFontSize = new QComboBox(WPToolPanel);
    ComboFontSize->setObjectName(QStringLiteral("ComboFontSize"));
    // Sizes are padded to two characters, so 8 is stored as " 8". actualitzaFormat() searches with
    // the same padding, and the handler below trims it before converting.
    for (int mida : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        ComboFontSize->addItem(QStringLiteral("%1").arg(mida, 2));
    connect(ComboFontSize, &QComboBox::activated, this, [this](int parIndex) {
        if (!fEditorRTF)
            return;
        QTextCharFormat f;
        f.setFontPointSize(ComboFontSize->itemText(parIndex).trimmed().toInt());
        fEditorRTF->mergeCurrentCharFormat(f);
    });
    auto comboColors = [this](QComboBox*& parCombo, const char* parNom, auto parAplica) {
        parCombo = new QComboBox(WPToolPanel);
        parCombo->setObjectName(QLatin1String(parNom));
        // An entry's position is its palette number: the handler turns the chosen index straight
        // back into a colour, so the entries must stay in palette order.
        for (int i = 0; i < 16; ++i) {
            QPixmap mostra(12, 12);
            mostra.fill(ColorPaletaRTF(i));
            parCombo->addItem(QIcon(mostra), QString::number(i));
        }
        connect(parCombo, &QComboBox::activated, this, [this, parAplica](int parIndex) {
            // The actions passed in below use fEditorRTF without a check and rely on this one.
            if (fEditorRTF)
                parAplica(ColorPaletaRTF(parIndex));
        });
    };
    comboColors(ComboFontColor, "ComboFontColor", [this](const QColor& c) { fEditorRTF->setTextColor(c); });
    comboColors(ComboFonsColor, "ComboFonsColor", [this](const QColor& c) { fEditorRTF->setTextBackgroundColor(c); });
    comboColors(ComboParFonsColor, "ComboParFonsColor", [this](const QColor& c) {
        // Merging a format that holds the background alone keeps the paragraph's alignment, indent
        // and spacing.
        QTextBlockFormat f;
        f.setBackground(c);
        fEditorRTF->textCursor().mergeBlockFormat(f);
    });
    ComboInterlineat = new QComboBox(WPToolPanel);
    ComboInterlineat->setObjectName(QStringLiteral("ComboInterlineat"));
    // The position in this list is what InterlineatDeItem and ItemDeInterlineat translate, so
    // adding or reordering entries means changing both of them too.
    for (const char* item : {"1", "1,25", "1,5", "1,75", "2"})
        ComboInterlineat->addItem(QLatin1String(item));
    connect(ComboInterlineat, &QComboBox::activated, this, &B::ComboInterlineatClick);

    LiniaHoritzontal = new QFrame(WPToolPanel);
    LiniaHoritzontal->setObjectName(QStringLiteral("LiniaHoritzontal"));
    LiniaHoritzontal->setFrameShape(QFrame::HLine);
    LiniaHoritzontal->setFrameShadow(QFrame::Sunken);

    auto* fila1 = new QHBoxLayout;
    fila1->setSpacing(1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             BotoPAGINA, BotoMEMBRETE, BotoCAMPOS, BotoGRAFICO, BotoTABLA, BotoUNIR, BotoPARTIR, BotoBORDERS,
             BotoLINK, BotoBUSCAR, BotoSUBSTITUIR, BotoCORTAR, BotoCOPIAR, BotoPEGAR, BotoUNDO, BotoANTERIOR,
             BotoSEGUENT, BotoZOOMIN, BotoZOOMOUT, BotoSENCER, BotoLINIA, BotoREAL, BotoF2, BotoAJUDA})
        fila1->addWidget(w);
    // The stretch takes up the spare width and keeps the buttons together on the left.
    fila1->addStretch();
    auto* fila2 = new QHBoxLayout;
    fila2->setSpacing(1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ComboFontName, ComboFontSize, ComboFontColor, ComboFonsColor, ComboParFonsColor, ComboInterlineat,
             BotoNEGRETA, BotoCURSIVA, BotoSUBRATLLAT, BotoTATXAT, BotoSUPERINDEX, BotoSUBINDEX, BotoESQUERRA,
             BotoCENTRE, BotoDRETA, BotoJUSTIFICAR, BotoNUMEROS, BotoPUNTS, BotoNOIDENTAR, BotoIDENTAR})
        fila2->addWidget(w);
    fila2->addStretch();
    auto* columna = new QVBoxLayout(WPToolPanel);
    columna->setContentsMargins(2, 2, 2, 2);
    columna->setSpacing(2);
    columna->addLayout(fila1);
    columna->addWidget(LiniaHoritzontal);
    columna->addLayout(fila2);
    auto* client = new QVBoxLayout(this);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(WPToolPanel);
}

// Shows or hides the listed buttons and the dividing line, and fixes the height to match. Hidden
// widgets give up their place in the layout. The combos and the character and paragraph buttons
// are not in the list and stay in both modes.
void TLLRTFGeneradorBarraBotons::disposa()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             BotoPAGINA, BotoMEMBRETE, BotoCAMPOS, BotoGRAFICO, BotoTABLA, BotoUNIR, BotoPARTIR, BotoZOOMIN,
             BotoZOOMOUT, BotoSENCER, BotoLINIA, BotoREAL, BotoAJUDA, BotoF2, BotoBUSCAR, BotoSUBSTITUIR, BotoCORTAR,
             BotoCOPIAR, BotoPEGAR, BotoUNDO, BotoANTERIOR, BotoSEGUENT, LiniaHoritzontal})
        w->setVisible(!fNomesUnaLinea);
    setFixedHeight(fNomesUnaLinea ? cAltUnaLinia : cAltDuesLinies);
}

void TLLRTFGeneradorBarraBotons::PosaNomesUnaLinea(bool parNomesUnaLinea)
{
    fNomesUnaLinea = parNomesUnaLinea;
    disposa();
}

// Moves the toolbar to another editor, or detaches it when parEditor is null; it does not take
// ownership. The old connections and the event filter go first, since the old viewport can no
// longer be reached once the pointer changes. fModificat starts again at false for the new editor.
void TLLRTFGeneradorBarraBotons::PosaEditorRTF(tM72EditorRTF* parEditor)
{
    for (const QMetaObject::Connection& c : std::as_const(fConnexions))
        disconnect(c);
    fConnexions.clear();
    if (fEditorRTF)
        fEditorRTF->viewport()->removeEventFilter(this);
    fEditorRTF = parEditor;
    fModificat = false;
    if (fEditorRTF) {
        // QTextEdit is a scroll area and gets its mouse events on the viewport, so the filter has
        // to be there and not on the editor.
        fEditorRTF->viewport()->installEventFilter(this);
        // Makes movement arrive with no button pressed, which the hand cursor over links depends
        // on.
        fEditorRTF->viewport()->setMouseTracking(true);
        // The connections are kept in a list so that a change of editor, or the destructor, cuts
        // exactly these and leaves the editor's other ones.
        fConnexions << connect(fEditorRTF, &QTextEdit::currentCharFormatChanged, this, [this] { actualitzaFormat(); })
                    << connect(fEditorRTF, &QTextEdit::cursorPositionChanged, this, [this] { actualitzaFormat(); })
                    << connect(fEditorRTF, &QTextEdit::textChanged, this, [this] { fModificat = true; })
                    << connect(fEditorRTF, &QObject::destroyed, this, [this] {
                           // The editor's own parts are gone by now: the toolbar lets it go first.
                           fEditorRTF = nullptr;
                           // With the pointer already null, this disables the panel and does not
                           // touch the editor being destroyed.
                           actualitzaEstat();
                       });
        // The Tab key writes a tab into the text instead of moving to the next control.
        fEditorRTF->setTabChangesFocus(false);
        fEditorRTF->setFrameShape(QFrame::StyledPanel);
        // A new editor starts with its lines fitted to the window, and the two mode buttons are
        // set to match.
        BotoLINIAClick();
    }
    actualitzaEstat();
    actualitzaFormat();
}

// The callback, the read-only flag and PaginaIMembreteActius can change without any signal
// connected here, so the buttons are worked out again each time the toolbar appears.
void TLLRTFGeneradorBarraBotons::showEvent(QShowEvent* parEvent)
{
    actualitzaEstat();
    QWidget::showEvent(parEvent);
}

// Enables the buttons from the editor's presence, whether it can be written to, and whether the
// dialog or callback they need exists. It must be called again after a change in any of these. It
// also sets the letterhead button's picture, which tells whether a click will add a letterhead or
// remove it.
void TLLRTFGeneradorBarraBotons::actualitzaEstat()
{
    const bool editor = fEditorRTF != nullptr;
    const bool escriu = editor && !fEditorRTF->isReadOnly();
    WPToolPanel->setEnabled(editor);
    BotoCAMPOS->setEnabled(escriu && bool(OnMostraConstructorExpressions));
    BotoPAGINA->setEnabled(escriu && PaginaIMembreteActius && bool(DialegRTF(cDialegPaginaRTF)));
    BotoMEMBRETE->setEnabled(editor && PaginaIMembreteActius);
    BotoBORDERS->setEnabled(escriu && bool(DialegRTF(cDialegCeldesRTF)));
    BotoLINK->setEnabled(escriu && bool(DialegRTF(cDialegEnllacRTF)));
    if (editor) {
        const bool membrete = tLLRTF::TeMembrete(fEditorRTF->TextRic());
        const QPixmap imatge = CarregaBitmapPreferit(membrete ? QStringLiteral("BOTOMEMBRETEBLANC") : QStringLiteral("BOTOMEMBRETE"));
        // A missing bitmap keeps the icon the button had; the property below still records the
        // state.
        if (!imatge.isNull())
            BotoMEMBRETE->setIcon(imatge);
        BotoMEMBRETE->setProperty("ImatgeMembrete", membrete ? QStringLiteral("BOTOMEMBRETEBLANC") : QStringLiteral("BOTOMEMBRETE"));
    }
}

// Copies the format at the caret into the toolbar. It runs on caret and format changes and must
// not write to the text itself, which is what fActualitzant guarantees for the font combo.
void TLLRTFGeneradorBarraBotons::actualitzaFormat()
{
    if (!fEditorRTF)
        return;
    fActualitzant = true;
    const QTextCursor cursor = fEditorRTF->textCursor();
    const QTextCharFormat f = cursor.charFormat();
    ComboInterlineat->setCurrentIndex(ItemDeInterlineat(InterlineatDeBloc(cursor.blockFormat())));
    BotoNEGRETA->setChecked(f.fontWeight() >= QFont::Bold);
    BotoCURSIVA->setChecked(f.fontItalic());
    BotoSUBRATLLAT->setChecked(f.fontUnderline());
    BotoTATXAT->setChecked(f.fontStrikeOut());
    BotoSUPERINDEX->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    BotoSUBINDEX->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSubScript);
    const Qt::Alignment a = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    BotoCENTRE->setChecked(a & Qt::AlignHCenter);
    BotoDRETA->setChecked(a & Qt::AlignRight);
    BotoJUSTIFICAR->setChecked(a & Qt::AlignJustify);
    // Left is the remaining case: a paragraph with no horizontal alignment set gives 0 here and
    // still shows as left.
    BotoESQUERRA->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    BotoLINK->setChecked(false);
    const QStringList families = f.fontFamilies().toStringList();
    // Text without a family of its own leaves the combo on the last font shown.
    if (!families.isEmpty())
        ComboFontName->setCurrentFont(QFont(families.first()));
    // Qt gives 0 for a size that was never set, and the document's default font stands in for it.
    const qreal mida = f.fontPointSize() > 0 ? f.fontPointSize() : fEditorRTF->document()->defaultFont().pointSizeF();
    // A size of 10.5 is rounded to 11 and found in the list. 13 is not in the list, so the combo
    // keeps its earlier entry.
    const int index = ComboFontSize->findText(QStringLiteral("%1").arg(int(std::lround(mida)), 2));
    if (index >= 0)
        ComboFontSize->setCurrentIndex(index);
    fActualitzant = false;
}

void TLLRTFGeneradorBarraBotons::ComboInterlineatClick(int parIndex)
{
    if (!fEditorRTF)
        return;
    QTextCursor cursor = fEditorRTF->textCursor();
    QTextBlockFormat f = cursor.blockFormat();
    // Changes a copy of the paragraph format; the text takes it with setBlockFormat below.
    PosaInterlineatABloc(f, InterlineatDeItem(parIndex));
    cursor.setBlockFormat(f);
    fEditorRTF->setTextCursor(cursor);
    // Typing can go on at once, unless the editor is disabled or does not accept focus.
    if (fEditorRTF->focusPolicy() != Qt::NoFocus && fEditorRTF->isEnabled())
        fEditorRTF->setFocus();
}

// Watches the editor's mouse without consuming anything: the events go on to the base class and
// then to the editor, which still does its own selection and caret work.
bool TLLRTFGeneradorBarraBotons::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (fEditorRTF && parObjecte == fEditorRTF->viewport()) {
        if (parEvent->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(parEvent);
            // A right click without a selection puts the caret where the menu will act.
            if (e->button() == Qt::RightButton && !fEditorRTF->textCursor().hasSelection())
                fEditorRTF->setTextCursor(fEditorRTF->cursorForPosition(e->position().toPoint()));
        } else if (parEvent->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(parEvent);
            const QString enllac = fEditorRTF->anchorAt(e->position().toPoint());
            // The link opens on release and just when nothing is selected, so dragging across a
            // link to select its text does not follow it.
            if (e->button() == Qt::LeftButton && !enllac.isEmpty() && !fEditorRTF->textCursor().hasSelection())
                obreEnllac(enllac);
        } else if (parEvent->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(parEvent);
            fEditorRTF->viewport()->setCursor(fEditorRTF->anchorAt(e->position().toPoint()).isEmpty()
                                                  ? Qt::IBeamCursor
                                                  : Qt::PointingHandCursor);
        }
    }
    return QWidget::eventFilter(parObjecte, parEvent);
}

void TLLRTFGeneradorBarraBotons::obreEnllac(const QString& parAdreca)
{
    // Only web links, and never through a shell: a "mailto:" or anything else does nothing.
    const QUrl url = EnllacWebRTF(parAdreca);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

// ---- Zoom

void TLLRTFGeneradorBarraBotons::BotoZOOMINClick()
{
    // A zoom step changes the font size, not the line wrapping, and leaves both mode buttons off.
    BotoLINIA->setChecked(false);
    BotoREAL->setChecked(false);
    if (fEditorRTF)
        fEditorRTF->zoomIn(1);
}

void TLLRTFGeneradorBarraBotons::BotoZOOMOUTClick()
{
    BotoLINIA->setChecked(false);
    BotoREAL->setChecked(false);
    if (fEditorRTF)
        fEditorRTF->zoomOut(1);
}

void TLLRTFGeneradorBarraBotons::BotoSENCERClick()
{
    BotoLINIA->setChecked(false);
    BotoREAL->setChecked(false);
    if (fEditorRTF)
        fEditorRTF->setLineWrapMode(QTextEdit::WidgetWidth);
}

void TLLRTFGeneradorBarraBotons::BotoLINIAClick()
{
    // Set explicitly because the click has already toggled the button, and a second click would
    // otherwise switch it off. PosaEditorRTF also calls this with no click at all.
    BotoLINIA->setChecked(true);
    BotoREAL->setChecked(false);
    if (fEditorRTF)
        fEditorRTF->setLineWrapMode(QTextEdit::WidgetWidth);
}

void TLLRTFGeneradorBarraBotons::BotoREALClick()
{
    // The real size: lines as long as on the paper, at 100 %.
    BotoREAL->setChecked(true);
    BotoLINIA->setChecked(false);
    if (!fEditorRTF)
        return;
    // The line width is the paper less its side margins. A page 11906 twips wide with margins of
    // 1440 leaves 9026 twips, which are then converted to the editor's units. The result is a
    // fixed number, so it has to be set again when the page changes.
    const rtf::PageSetup& p = fEditorRTF->Pagina;
    fEditorRTF->setLineWrapMode(QTextEdit::FixedPixelWidth);
    fEditorRTF->setLineWrapColumnOrWidth(
        int(std::lround(rtf::TwipsToUnits(p.PaperWidth - p.MarginLeft - p.MarginRight))));
}

void TLLRTFGeneradorBarraBotons::BotoF2Click()
{
    // The message is posted, not sent: it is handled after this click returns, and Qt's event
    // queue deletes it. Without a main form nothing happens.
    if (QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr)
        QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_CorrectorActiu, -3));
}

// ---- Page set-up and letterhead

void TLLRTFGeneradorBarraBotons::BotoPAGINAClick()
{
    const tObreDialegRTF dialeg = DialegRTF(cDialegPaginaRTF);
    if (!fEditorRTF || !dialeg)
        return;
    // Everything is changed in this RichText, and the editor sees it when Pagina and
    // CapcaleresPeus are written back. The body is not loaded again, so the caret and the undo
    // history stay. Any dialog result other than 1 leaves the editor as it was.
    rtf::RichText text = fEditorRTF->TextRic();
    tM72Opcions opcions = OpcionsPaginaRTF(text.Page, TeNumeroPaginaRTF(text));
    if (dialeg(opcions) != 1)
        return;
    const QVariant numero = opcions.fBuscaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina"));
    PosaNumeroPaginaRTF(text, numero.toBool());
    text.Page = PaginaDesDeOpcions(opcions, text.Page);
    fEditorRTF->Pagina = text.Page;
    fEditorRTF->CapcaleresPeus = text.HeadersFooters;
    // The fixed line width was computed from the old paper and margins.
    if (BotoREAL->isChecked())
        BotoREALClick();
    // Page, header and footer are plain fields that emit no textChanged, so the flag is set by
    // hand.
    fModificat = true;
    fEditorRTF->viewport()->update();
}

// Looks for the letterhead in three places: the designer's own when it owns this editor and has
// one, then the I_MEMBRTXT setting, then the master report. An empty result at one step leads to
// the next. It may throw EM72Error, which its callers catch.
void TLLRTFGeneradorBarraBotons::aplicaMembreteTextes()
{
    QByteArray membrete;
    if (PropietariGenerador && !MembreteTextesGenerador.isEmpty())
        membrete = MembreteTextesGenerador;
    else if (GLOB()) {
        try {
            if (GLOB()->ThreadPrincipal)
                membrete = GLOB()->ThreadPrincipal->ValorINI(QStringLiteral("I_MEMBRTXT")).toString().toUtf8();
        } catch (const EM72Error&) {
            membrete.clear();  // no company open: the master
        }
        if (membrete.isEmpty())
            if (std::unique_ptr<QIODevice> master = GLOB()->DonaStreamLlistatMaster(QStringLiteral("M72MembreteMasterTxt")))
                membrete = master->readAll();
    }
    rtf::RichText text = fEditorRTF->TextRic();
    // Works on the local text, and the editor's fields are written after it returns; an exception
    // here leaves both untouched.
    AplicaMembreteRTF(text, membrete);
    fEditorRTF->Pagina = text.Page;
    fEditorRTF->CapcaleresPeus = text.HeadersFooters;
}

void TLLRTFGeneradorBarraBotons::BotoMEMBRETEClick()
{
    if (!fEditorRTF)
        return;
    BotoMEMBRETE->setEnabled(false);
    try {
        // The button works as a switch: a text that has a letterhead loses its headers, and one
        // without gets it. Footers are kept, and with them whatever they hold.
        if (tLLRTF::TeMembrete(fEditorRTF->TextRic()))
            fEditorRTF->CapcaleresPeus.removeIf(
                [](const rtf::HeaderFooter& b) { return b.Kind == rtf::HeaderFooterKind::Header; });
        else
            aplicaMembreteTextes();
        // Reached when neither branch has thrown, so a letterhead that fails does not mark the
        // text as changed.
        fModificat = true;
    } catch (const EM72Error&) {
        // A letterhead that cannot be read leaves the text as it was.
    }
    fEditorRTF->viewport()->update();
    actualitzaEstat();
    QCoreApplication::processEvents();
    BotoMEMBRETE->setEnabled(PaginaIMembreteActius);
}

// ---- Fields, pictures, tables, cells, links

std::unique_ptr<tLLCursor> TLLRTFGeneradorBarraBotons::obreQueryFusio(tM72QueryConstructor& parQuery) const
{
    // FusioEditada must not be null here; the caller checks it. A null result means that no query
    // could be opened, which the caller accepts.
    tM72DadesDeThread* context = ThreadPrincipal();
    try {
        // The merge part's own connection comes first, then the company connection of the current
        // thread. With neither, or with one that is not connected, there is no query.
        DbConnection* connexio = FusioEditada->ConnexioSQL ? FusioEditada->ConnexioSQL
                                 : context                 ? &context->GetConnexioEmpresa()
                                                           : nullptr;
        if (!connexio || !connexio->Connected())
            return nullptr;
        const QString sql = tLLInforme::AdaptaSQL(FusioEditada->SQL, FusioEditada->Opcions, context);
        if (sql.isEmpty())
            return nullptr;
        auto cursor = std::make_unique<tLLCursor>(
            LectorDeQuery(connexio->Open(ExpandeixEscapesSQL(sql, SqlDialectOf(*connexio)))));
        parQuery.SQL = sql;
        // parQuery gets a plain pointer while the caller owns the cursor, so the caller must keep
        // the returned object as long as parQuery is in use.
        parQuery.Cursor = cursor.get();
        return cursor;
    } catch (const EM72Error&) {
        // A query that does not open leaves the builder with the program's own tables.
        return nullptr;
    }
}

void TLLRTFGeneradorBarraBotons::BotoCAMPOSClick()
{
    if (!fEditorRTF || fEditorRTF->isReadOnly() || !OnMostraConstructorExpressions)
        return;
    tRTFEntradaCamps entrada;
    entrada.OpcionsPropietari = OpcionsPerConstructorExpressions;
    entrada.EditantMembreteGenerador = PropietariGenerador && EditantMembrete != tLLem_No;
    entrada.EditantMembreteCartes = PropietariGenerador && EditantMembrete == tLLem_MembreteCartes;
    // The builder offers the columns of the merge part's own query, open while it shows.
    tM72QueryConstructor query;
    std::unique_ptr<tLLCursor> cursor;
    if (FusioEditada && !FusioEditada->SQL.trimmed().isEmpty()) {
        // Set before the query is opened, so the builder knows that the part has a query even when
        // opening it fails.
        entrada.FusioAmbQuery = true;
        entrada.OpcionsFusio = FusioEditada->Opcions;
        cursor = obreQueryFusio(query);
        entrada.QueryFusio = qintptr(&query);
    }
    entrada.MostrarTaula = MostrarTaula;
    entrada.MostrarNomesTaulaINI = MostrarNomesTaulaINI;
    entrada.MostrarNomesTaulaINIiUSU = MostrarNomesTaulaINIiUSU;
    entrada.CodiPrograma = GLOB() ? GLOB()->Programa2() : QString();
    tM72Opcions opcions = OpcionsConstructorCampsRTF(entrada);
    if (OnMostraConstructorExpressions(opcions) != 1)
        return;
    const tRTFCampBuilder camp = CampDesDeExpressio(opcions.fBuscaValorOpcio(QStringLiteral("#expresion#")).toString());
    // An expression that gives no field name inserts nothing; the editor just gets the focus back.
    if (!camp.Nom.isEmpty()) {
        // A question field is a merge field whose name ends in "?": the merge asks it.
        QTextCharFormat format = fEditorRTF->textCursor().charFormat();
        // A field is ordinary visible text that carries its name in a format property. The link
        // flag is turned off so that a field inserted inside a link does not become part of it.
        format.setProperty(rtf::MergeFieldProperty, camp.Nom);
        format.setAnchor(false);
        QTextCursor cursor = fEditorRTF->textCursor();
        cursor.insertText(camp.Text, format);
        // Without this, whatever is typed next would inherit the property and count as part of the
        // field.
        format.clearProperty(rtf::MergeFieldProperty);
        cursor.setCharFormat(format);
        fEditorRTF->setTextCursor(cursor);
    }
    fEditorRTF->setFocus();
}

void TLLRTFGeneradorBarraBotons::BotoGRAFICOClick()
{
    if (!fEditorRTF)
        return;
    const QString fitxer = QFileDialog::getOpenFileName(this, QString(), fCarpetaInicial,
                                                        QStringLiteral("JPEG (*.jpg);;Mapa de Bits (*.bmp)"));
    if (fitxer.isEmpty())
        return;
    QFile entrada(fitxer);
    QByteArray bytes;
    if (entrada.open(QIODevice::ReadOnly))
        bytes = entrada.readAll();
    QImage imatge;
    // A file that cannot be read or decoded leaves a null image. It is then inserted as a 32 x 32
    // space without picture bytes.
    imatge.loadFromData(bytes);
    // The RTF keeps PNG and JPEG: a bitmap travels as PNG.
    QString tipus = QStringLiteral("jpeg");
    // The kind is taken from the first two bytes, which open every JPEG file, and not from the
    // extension. JPEG data is kept exactly as read, with no second compression.
    if (!bytes.startsWith("\xFF\xD8") && !imatge.isNull()) {
        QBuffer buffer(&bytes);
        // The buffer writes into this same array, so it is emptied first to leave nothing of the
        // bitmap file behind the PNG. The picture is already decoded in imatge.
        bytes.clear();
        buffer.open(QIODevice::WriteOnly);
        imatge.save(&buffer, "PNG");
        tipus = QStringLiteral("png");
    }
    // Counts through the whole run and over all toolbars, so two pictures inserted this way never
    // share a resource name.
    static int comptador = 0;
    const QString nom = QStringLiteral("rtfimatge://%1").arg(++comptador);
    fEditorRTF->document()->addResource(QTextDocument::ImageResource, QUrl(nom), imatge);
    QTextImageFormat format;
    format.setName(nom);
    format.setWidth(imatge.isNull() ? 32 : imatge.width());
    format.setHeight(imatge.isNull() ? 32 : imatge.height());
    if (!imatge.isNull()) {
        // The encoded bytes and their kind are kept in the picture's own format, apart from the
        // decoded resource that the document displays.
        format.setProperty(rtf::PictureBytesProperty, bytes);
        format.setProperty(rtf::PictureKindProperty, tipus);
    }
    fEditorRTF->setFocus();
    fEditorRTF->textCursor().insertImage(format);
}

void TLLRTFGeneradorBarraBotons::BotoTABLAClick()
{
    if (!fEditorRTF)
        return;
    QMenu menu(this);
    auto* graella = new GraellaTaula(&menu);
    auto* accio = new QWidgetAction(&menu);
    accio->setDefaultWidget(graella);
    menu.addAction(accio);
    // Capturing the local menu by reference works because the handler runs inside menu.exec(),
    // while this function is still waiting.
    graella->OnTria = [this, &menu](int parFiles, int parColumnes) {
        menu.close();
        const rtf::PageSetup& p = fEditorRTF->Pagina;
        // The table takes the full text width in equal columns: 9026 twips between the margins and
        // 4 columns give 2256.5 twips each.
        const qreal ample = rtf::TwipsToUnits(p.PaperWidth - p.MarginLeft - p.MarginRight);
        QTextTableFormat format;
        // The table draws no border or spacing of its own, because the cells bring theirs from
        // formatCellaNova().
        format.setBorder(0);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(0);
        format.setAlignment(Qt::AlignLeft);
        QList<QTextLength> amples;
        for (int c = 0; c < parColumnes; ++c)
            amples << QTextLength(QTextLength::FixedLength, ample / parColumnes);
        format.setColumnWidthConstraints(amples);
        QTextCursor cursor = fEditorRTF->textCursor();
        // Inserting the table and formatting its cells become one undo step.
        cursor.beginEditBlock();
        QTextTable* taula = cursor.insertTable(parFiles, parColumnes, format);
        for (int f = 0; f < parFiles; ++f)
            for (int c = 0; c < parColumnes; ++c)
                taula->cellAt(f, c).setFormat(formatCellaNova());
        cursor.endEditBlock();
        fEditorRTF->setTextCursor(taula->cellAt(0, 0).firstCursorPosition());
    };
    // The grid opens at the caret.
    menu.exec(fEditorRTF->viewport()->mapToGlobal(fEditorRTF->cursorRect().bottomLeft()));
}

void TLLRTFGeneradorBarraBotons::BotoBORDERSClick()
{
    const tObreDialegRTF dialeg = DialegRTF(cDialegCeldesRTF);
    if (!fEditorRTF || !dialeg)
        return;
    QTextTable* taula = fEditorRTF->textCursor().currentTable();
    if (!taula)
        return;
    // The dialog starts from the format of the cell that holds the caret.
    const QTextTableCell cella = taula->cellAt(fEditorRTF->textCursor());
    tM72Opcions opcions = OpcionsCeldaRTF(cella.format());
    if (dialeg(opcions) != 1)
        return;
    // The editor may have lost its table meanwhile.
    QTextTable* ara = fEditorRTF->textCursor().currentTable();
    if (!ara)
        return;
    QTextTableCell actual = ara->cellAt(fEditorRTF->textCursor());
    // Starts from the format the cell has now, not from the one read before the dialog opened.
    QTextFormat format = actual.format();
    AplicaOpcionsCeldaRTF(opcions, format);
    actual.setFormat(format.toTableCellFormat());
    fModificat = true;
}

void TLLRTFGeneradorBarraBotons::BotoLINKClick()
{
    // The click has toggled this checkable button, but it stands for an action and not for a
    // state, so it is released at once.
    BotoLINK->setChecked(false);
    const tObreDialegRTF dialeg = DialegRTF(cDialegEnllacRTF);
    if (!fEditorRTF || !dialeg)
        return;
    QTextCursor cursor = fEditorRTF->textCursor();
    // The link under the caret: the fragment that holds it, or the one just before it.
    QTextCursor enllac;
    const QTextBlock bloc = cursor.block();
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Both ends count: a link at position 10 with 5 characters is found with the caret from 10
        // to 15, where 15 is just behind its last character.
        if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty()
            && cursor.position() >= fragment.position() && cursor.position() <= fragment.position() + fragment.length()) {
            enllac = QTextCursor(fEditorRTF->document());
            enllac.setPosition(fragment.position());
            enllac.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            break;
        }
    }
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Link"),
                            enllac.isNull() ? QString() : enllac.charFormat().anchorHref());
    if (!enllac.isNull()) {
        QTextCursor dins(enllac);
        // Qt's charFormat() describes the character before the position, so start + 1 reads the
        // first character of the link.
        dins.setPosition(enllac.selectionStart() + 1);
        opcions.fPosaValorOpcio(QStringLiteral("Link"), dins.charFormat().anchorHref());
    }
    if (dialeg(opcions) != 1)
        return;
    const QString adreca = opcions.fBuscaValorOpcio(QStringLiteral("Link")).toString().trimmed();
    if (!enllac.isNull()) {
        QTextCharFormat format;
        // Confirming an empty address on an existing link removes the link and keeps its text.
        if (adreca.isEmpty()) {
            format.setAnchor(false);
            format.setAnchorHref(QString());
            format.setFontUnderline(false);
            format.clearForeground();
            enllac.mergeCharFormat(format);
            // A merge can set properties but not take them away, so the link's address, flag and
            // colour are cleared in a full copy of the format that then replaces the old one.
            QTextCharFormat net = enllac.charFormat();
            net.clearProperty(QTextFormat::AnchorHref);
            net.clearProperty(QTextFormat::IsAnchor);
            net.clearForeground();
            enllac.setCharFormat(net);
            cursor.movePosition(QTextCursor::NextCharacter);
            fEditorRTF->setTextCursor(cursor);
        } else {
            // Just the target changes; the visible text stays, even when it shows the old address.
            format.setAnchorHref(adreca);
            enllac.mergeCharFormat(format);
        }
    } else if (!adreca.isEmpty()) {
        // With no link at the caret, the address itself becomes the visible text and replaces any
        // selection.
        QTextCharFormat format = cursor.charFormat();
        format.setAnchor(true);
        format.setAnchorHref(adreca);
        format.setForeground(QColor(Qt::blue));
        format.setFontUnderline(true);
        cursor.insertText(adreca, format);
        // The format for what is typed next. Without it the new text would go on as part of the
        // link.
        QTextCharFormat despres = format;
        despres.setAnchor(false);
        despres.clearProperty(QTextFormat::AnchorHref);
        despres.clearProperty(QTextFormat::IsAnchor);
        despres.clearForeground();
        despres.setFontUnderline(false);
        cursor.setCharFormat(despres);
        fEditorRTF->setTextCursor(cursor);
    }
    fModificat = true;
}

// ---- Import and export

bool TLLRTFGeneradorBarraBotons::ImportaFitxer(const QString& parFitxer)
{
    if (!fEditorRTF)
        return false;
    // Cloned before anything is loaded, because loading overwrites the editor and a failure has to
    // bring back the body, page and headers together.
    const rtf::RichText copia = fEditorRTF->TextRic().Clone();
    QFile fitxer(parFitxer);
    bool llegit = fitxer.open(QIODevice::ReadOnly);
    if (llegit) {
        const QByteArray bytes = fitxer.readAll();
        switch (FormatFitxerRTF(parFitxer)) {
        case tRTFFormatFitxer::Rtf: llegit = fEditorRTF->CarregaRTF(bytes); break;
        case tRTFFormatFitxer::Html:
            fEditorRTF->setHtml(QString::fromUtf8(bytes));
            // These formats bring no headers or footers here, so those of the former text must not
            // stay with the new one.
            fEditorRTF->CapcaleresPeus.clear();
            break;
        case tRTFFormatFitxer::Text: {
            // Text files of Windows are in its code page unless they are valid UTF-8.
            QStringDecoder utf8(QStringDecoder::Utf8);
            QString contingut = utf8.decode(bytes);
            // An E9 byte followed by a plain letter is "é" in Windows-1252 but invalid in UTF-8,
            // so the whole file is decoded again from its bytes.
            if (utf8.hasError())
                contingut = DescodificaCodePage(bytes, CodePage::Windows1252);
            fEditorRTF->setPlainText(contingut);
            fEditorRTF->CapcaleresPeus.clear();
            break;
        }
        }
    }
    if (!llegit) {
        // What a failed load left is not the user's text: the text before it comes back.
        fEditorRTF->PosaTextRic(copia);
        fEditorRTF->viewport()->update();
        avisFitxer();
        return false;
    }
    // A letterhead that comes with the file gives way to the one configured in the program. If
    // that one cannot be read, the imported text stays without a letterhead.
    if (tLLRTF::TeMembrete(fEditorRTF->TextRic())) {
        fEditorRTF->CapcaleresPeus.removeIf(
            [](const rtf::HeaderFooter& b) { return b.Kind == rtf::HeaderFooterKind::Header; });
        try {
            aplicaMembreteTextes();
        } catch (const EM72Error&) {
        }
    }
    // The document's own flag is cleared, while fModificat is set below, as the imported text has
    // replaced what the editor held.
    fEditorRTF->document()->setModified(false);
    fEditorRTF->setProperty("UltimFitxer", parFitxer);
    fModificat = true;
    actualitzaEstat();
    fEditorRTF->viewport()->update();
    return true;
}

void TLLRTFGeneradorBarraBotons::ImportaArxiu()
{
    if (!fEditorRTF)
        return;
    QFileDialog dialeg(this, QString(), fCarpetaInicial, FiltreFitxersRTF());
    dialeg.setObjectName(QStringLiteral("DialegImportaRTF"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    const QString fitxer = dialeg.selectedFiles().constFirst();
    // The folder is remembered even if loading the file then fails.
    fCarpetaInicial = QFileInfo(fitxer).absolutePath();
    QCoreApplication::processEvents();
    ImportaFitxer(fitxer);
    fEditorRTF->ensureCursorVisible();
}

bool TLLRTFGeneradorBarraBotons::ExportaFitxer(const QString& parFitxer)
{
    if (!fEditorRTF)
        return false;
    // A copy laid out anew, so that the editor's caret and view stay as they are.
    const rtf::RichText copia = fEditorRTF->TextRic().Clone();
    QByteArray bytes;
    // The file name decides the format. Plain text is written as UTF-8, which ImportaFitxer tries
    // first when it reads such a file.
    switch (FormatFitxerRTF(parFitxer)) {
    case tRTFFormatFitxer::Rtf: bytes = rtf::WriteRich(copia); break;
    case tRTFFormatFitxer::Html: bytes = copia.Body->toHtml().toUtf8(); break;
    case tRTFFormatFitxer::Text: bytes = copia.Body->toPlainText().toUtf8(); break;
    }
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed export
    // leaves an earlier file of that name intact.
    QSaveFile fitxer(parFitxer);
    const bool escrit = fitxer.open(QIODevice::WriteOnly) && fitxer.write(bytes) == bytes.size() && fitxer.commit();
    if (!escrit)
        avisFitxer();
    return escrit;
}

bool TLLRTFGeneradorBarraBotons::ExportaArxiu()
{
    if (!fEditorRTF)
        return false;
    const QStringList filtres = FiltreFitxersRTF().split(QStringLiteral(";;"));
    // After a failed write, which has already shown its warning, the dialog opens again for
    // another name or place. Cancelling it ends the loop with false.
    for (;;) {
        QFileDialog dialeg(this, QString(), fCarpetaInicial, FiltreFitxersRTF());
        dialeg.setObjectName(QStringLiteral("DialegExportaRTF"));
        dialeg.setOption(QFileDialog::DontUseNativeDialog);
        dialeg.setAcceptMode(QFileDialog::AcceptSave);
        dialeg.setFileMode(QFileDialog::AnyFile);
        if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
            return false;
        const int filtre = int(filtres.indexOf(dialeg.selectedNameFilter()));
        // A filter that is not in the list gives -1, and the first one is used instead.
        const QString fitxer = NomFitxerExportRTF(dialeg.selectedFiles().constFirst(), std::max(0, filtre));
        if (ExportaFitxer(fitxer))
            return true;
    }
}
