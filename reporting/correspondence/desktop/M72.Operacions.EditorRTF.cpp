/*
 * Lets the user edit one text in a modal window and hands it back as RTF. ObraDissenyTextesRTF
 * creates the window, CarregaText recognises the format and fills the editor, and the result is
 * read from the editor after exec() answers OK. The constructor builds the toolbar before the
 * editor and then links them; the destructor undoes that link first. Canviat is cleared after
 * loading, so it reflects later changes only.
 */
#include "M72.Operacions.EditorRTF.h"

#include "ButtonImageTable.h"
#include "Buttons.h"
#include "Llistats.Generador.Rtf.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.GLOB.h"
#include "RichTextEditor.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString cOpcioTaulaMerge = QStringLiteral("TaulaMerge");

// A button of the accept panel: its language text's caption, the hint after "|".
tM72SpeedButton* botoPanell(QWidget* parPare, const QString& parNom, int parNumText, const QString& parDefecte,
                            const QString& parImatge, tM72SpeedButtonTipusBoto parTipus = tM72Indefinit)
{
    auto* boto = new tM72SpeedButton(parPare);
    boto->setObjectName(parNom);
    boto->PosaTipusBoto(parTipus);
    const QString text = parNumText > 0 ? TextProgramaODefecte(parNumText, parDefecte) : parDefecte;
    // Only the first bar splits the text: "Importar|Leer|RTF" gives the caption "Importar" and the
    // hint "Leer|RTF". A text without a bar leaves the hint empty.
    boto->setText(text.section(u'|', 0, 0));
    boto->setToolTip(text.section(u'|', 1));
    boto->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QPixmap imatge = parImatge.isEmpty() ? QPixmap() : CarregaBitmapPreferit(parImatge);
    // A missing picture is no error, the button just shows its caption. The accept and cancel
    // buttons pass no picture name and get theirs later through PosaTipusImatge.
    if (!imatge.isNull())
        boto->setIcon(imatge);
    boto->setFixedSize(62, 50);
    // A click must not take the keyboard focus away from the editor.
    boto->setFocusPolicy(Qt::NoFocus);
    return boto;
}

bool esHtml(const QByteArray& parText)
{
    // Only the first 512 bytes are examined, leading blanks included. The doctype and the html tag
    // must open the text, while a body tag counts anywhere in that stretch, so HTML that starts
    // with something else, such as a comment, is still recognised.
    const QByteArray inici = parText.left(512).trimmed().toLower();
    return inici.startsWith("<!doctype html") || inici.startsWith("<html") || inici.contains("<body");
}

}  // namespace

TM72FinestraEditorRTF::TM72FinestraEditorRTF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraEditorRTF"));
    // System menu and maximise only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    NomTaulaMerge = Opcions.fBuscaValorOpcio(cOpcioTaulaMerge).toString();
    // The presence of the option decides the caption, not its value: an empty "TaulaMerge" still
    // selects text 991 and the document's name.
    if (Opcions.ExisteixOpcio(cOpcioTaulaMerge))
        setWindowTitle(TextProgramaODefecte(991, QStringLiteral("Diseño del Texto: "))
                       + Opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString());
    else
        setWindowTitle(TextProgramaODefecte(990, QStringLiteral(" Diseño de Textos")));

    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->setSpacing(0);
    PanelParpadeig = new QWidget(this);
    PanelParpadeig->setObjectName(QStringLiteral("PanelParpadeig"));
    auto* barra = new QHBoxLayout(PanelParpadeig);
    barra->setContentsMargins(0, 0, 4, 0);
    barra->setSpacing(2);
    PanellContenidorBotons = new QWidget(PanelParpadeig);
    PanellContenidorBotons->setObjectName(QStringLiteral("PanellContenidorBotons"));
    auto* eines = new QVBoxLayout(PanellContenidorBotons);
    eines->setContentsMargins(0, 0, 0, 0);
    eines->setSpacing(0);
    BarraBotonsRTF = CreaBarraBotonsRTF(PanellContenidorBotons);
    eines->addWidget(BarraBotonsRTF);
    LiniaHoritzontal = new QFrame(PanellContenidorBotons);
    LiniaHoritzontal->setObjectName(QStringLiteral("LiniaHoritzontal"));
    LiniaHoritzontal->setFrameShape(QFrame::HLine);
    LiniaHoritzontal->setFrameShadow(QFrame::Sunken);
    eines->addWidget(LiniaHoritzontal);
    barra->addWidget(PanellContenidorBotons, 1);

    PanelBotonsINTESC = new QWidget(PanelParpadeig);
    PanelBotonsINTESC->setObjectName(QStringLiteral("PanelBotonsINTESC"));
    auto* botons = new QHBoxLayout(PanelBotonsINTESC);
    botons->setContentsMargins(0, 2, 0, 2);
    botons->setSpacing(2);
    BotoIMPORTAR = botoPanell(PanelBotonsINTESC, QStringLiteral("BotoIMPORTAR"),
                              676, QStringLiteral("Importar"), QStringLiteral("BOTO_IMPRT"));
    BotoEXPORTAR = botoPanell(PanelBotonsINTESC, QStringLiteral("BotoEXPORTAR"),
                              677, QStringLiteral("Exportar"), QStringLiteral("BOTO_EXPRT"));
    BotoPREVIEW = botoPanell(PanelBotonsINTESC, QStringLiteral("BotoPREVIEW"), 0, QString(), QString());
    // A hidden widget takes no room in the layout, so the remaining buttons close up.
    BotoPREVIEW->hide();
    BotoINT = botoPanell(PanelBotonsINTESC, QStringLiteral("BotoINT"), 5022, QStringLiteral("Aceptar"), QString(),
                         tM72TSB_INT);
    BotoINT->PosaTipusImatge(tBoto_INT_Aceptar);
    BotoESC = botoPanell(PanelBotonsINTESC, QStringLiteral("BotoESC"), 5023, QStringLiteral("Salir"), QString(),
                         tM72TSB_ESC);
    BotoESC->PosaTipusImatge(tBoto_ESC_Salir);
    for (tM72SpeedButton* boto : {BotoIMPORTAR, BotoEXPORTAR, BotoPREVIEW, BotoINT, BotoESC})
        botons->addWidget(boto);
    barra->addWidget(PanelBotonsINTESC, 0, Qt::AlignTop);
    disposicio->addWidget(PanelParpadeig);

    EditorRTF = new tM72EditorRTF(this);
    EditorRTF->setObjectName(QStringLiteral("EditorRTF"));
    disposicio->addWidget(EditorRTF, 1);
    // The toolbar was created before the editor existed, so it learns of it only here. This must
    // come before any toolbar action that works on the text.
    BarraBotonsRTF->PosaEditorRTF(EditorRTF);
    PanelBotonsINTESC->raise();

    // Fields come from the expression builder, over the merge table's definitions when given.
    for (const QString& clau : {QStringLiteral("#DefsTaulaTemporal#"), QStringLiteral("#tablas#")})
        if (Opcions.ExisteixOpcio(clau))
            BarraBotonsRTF->OpcionsPerConstructorExpressions.fPosaValorOpcio(clau, Opcions.fBuscaValorOpcio(clau));
    BarraBotonsRTF->OnMostraConstructorExpressions = [](tM72Opcions& parOpcions) {
        return ObreFinestraModal<TM72ConstructorExpressionsF>(0, parOpcions);
    };

    connect(BotoIMPORTAR, &QAbstractButton::clicked, this, [this] { BarraBotonsRTF->ImportaArxiu(); });
    connect(BotoEXPORTAR, &QAbstractButton::clicked, this, [this] { BarraBotonsRTF->ExportaArxiu(); });
    connect(BotoINT, &QAbstractButton::clicked, this, [this] {
        Sortir = true;
        done(mr::Ok);
    });
    connect(BotoESC, &QAbstractButton::clicked, this, [this] {
        Sortir = true;
        done(mr::Cancel);
    });
    // textChanged also fires when code fills the editor, not only when the user types. FormCreate
    // and CarregaText therefore reset Canviat once they are done.
    connect(EditorRTF, &QTextEdit::textChanged, this, [this] { Canviat = true; });
    colocaSegonsPrincipal();
}

TM72FinestraEditorRTF::~TM72FinestraEditorRTF()
{
    // The toolbar lets go of the editor before the editor goes.
    BarraBotonsRTF->PosaEditorRTF(nullptr);
    // Deleting the child here also takes it off the window's child list, so the QWidget destructor
    // does not delete it again.
    delete EditorRTF;
}

// Lays the window over the main one. With no main window the size and position stay as they were.
// Over a maximised one the height is cut by the style's subwindow frame width: 1040 pixels with a
// width of 4 give 1036.
void TM72FinestraEditorRTF::colocaSegonsPrincipal()
{
    QWidget* principal = FinestraPrincipalPantalla();
    if (!principal)
        return;
    QRect lloc = principal->geometry();
    if (principal->isMaximized())
        lloc.setHeight(lloc.height() - style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    setGeometry(lloc);
}

void TM72FinestraEditorRTF::FormCreate()
{
    TM72FinestraF::FormCreate();
    Canviat = false;
    Sortir = false;
}

bool TM72FinestraEditorRTF::event(QEvent* event)
{
    // Each activation, such as the return from a dialog, puts the focus back in the editor and
    // scrolls to the cursor, so typing can go on at once. The event still goes on to the base
    // class.
    if (event->type() == QEvent::WindowActivate) {
        EditorRTF->setFocus(Qt::ActiveWindowFocusReason);
        EditorRTF->ensureCursorVisible();
    }
    return TM72FinestraF::event(event);
}

void TM72FinestraEditorRTF::CarregaText(const QByteArray& parText)
{
    EditorRTF->clear();
    // Trimming serves the test only; the loader receives the bytes unchanged. RTF is tested first,
    // then HTML, and whatever is left, an empty text included, is loaded as plain text. Both of
    // the latter are read as UTF-8.
    if (parText.trimmed().startsWith("{\\rtf"))
        EditorRTF->CarregaRTF(parText);
    else if (esHtml(parText))
        EditorRTF->setHtml(QString::fromUtf8(parText));
    else
        EditorRTF->setPlainText(QString::fromUtf8(parText));
    // The letterhead is looked for in the loaded document, so this has to follow the load. Only
    // headers are removed below; footers keep their place.
    if (tLLRTF::TeMembrete(EditorRTF->TextRic())) {
        // Every header goes, then the toolbar's letterhead action puts the company's current one
        // in: a stored text always shows today's letterhead.
        EditorRTF->CapcaleresPeus.removeIf(
            [](const rtf::HeaderFooter& b) { return b.Kind == rtf::HeaderFooterKind::Header; });
        // The header list was changed directly, so the view is asked to repaint.
        EditorRTF->viewport()->update();
        BarraBotonsRTF->BotoMEMBRETEClick();
    }
    // Loading and swapping the letterhead both alter the document, but neither is an edit by the
    // user. The reset has to stay last.
    Canviat = false;
}

bool ObraDissenyTextesRTF(QByteArray& parRTF, const QString& parNomDocument)
{
    // Wraps the name in options for the other overload. "TaulaMerge" is not set, so the window
    // takes the general caption, text 990.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), parNomDocument);
    return ObraDissenyTextesRTF(parRTF, opcions);
}

bool ObraDissenyTextesRTF(QByteArray& parRTF, const tM72Opcions& parOpcions)
{
    // The pointer owns the window on every way out, and the window outlives exec(), so its editor
    // can still be read after closing.
    std::unique_ptr<TM72FinestraEditorRTF> finestra(CreaFinestra<TM72FinestraEditorRTF>(0, parOpcions));
    finestra->CarregaText(parRTF);
    if (finestra->exec() != mr::Ok)
        return false;
    // The answer is RTF even when HTML or plain text came in.
    parRTF = finestra->EditorRTF->RTF();
    return true;
}
