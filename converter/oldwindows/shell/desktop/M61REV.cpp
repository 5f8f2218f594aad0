// The window of the latest versions' notes.

#include "M61REV.h"

#include "DataServer.h"
#include "DocumentLinks.Regles.h"
#include "DocumentLinks.h"
#include "FormTranslation.h"
#include "InformeImpressio.h"
#include "M61BOTO.h"
#include "M61Main.h"
#include "M61PRNDL.Regles.h"
#include "M61PRNDL.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueuePrinters.h"
#include "M61VGLOB.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "RtfPagePainter.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMdiArea>
#include <QStyle>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

// The notes window while it is open, else null. Both closeEvent and the destructor clear it, each
// only if it still points to that window.
TM61FREV* FinestraRevisions = nullptr;

namespace {

constexpr int kOperacioRevisions = 9615;
constexpr int kAmpladaMinimaRevisions = 785;
constexpr int kAlcadaMinimaRevisions = 352;

// The links' look of the notes: red text underlined in red, no background. The links' pieces are
// gathered first: a format changed while the fragments are walked may join them.
void PintaEnllacosRevisions(TM61WPRichText& parEditor)
{
    // A link's range as document positions, with a copy of its format.
    struct TrosEnllac {
        int Inici, Final;
        QTextCharFormat Format;
    };
    QList<TrosEnllac> trossos;
    for (QTextBlock bloc = parEditor.document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Anchors with no address are only jump targets inside the text, so they keep their
            // look.
            if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
                trossos << TrosEnllac {fragment.position(), fragment.position() + fragment.length(), fragment.charFormat()};
        }
    }
    QTextCursor cursor(parEditor.document());
    for (TrosEnllac& tros : trossos) {
        // The format is the piece's own copy with just these properties changed, so the link's
        // address, font and size survive when it is set back. The positions gathered before stay
        // valid because no text is inserted or removed.
        tros.Format.setForeground(Qt::red);
        tros.Format.setFontUnderline(true);
        tros.Format.setUnderlineColor(Qt::red);
        tros.Format.clearBackground();
        cursor.setPosition(tros.Inici);
        cursor.setPosition(tros.Final, QTextCursor::KeepAnchor);
        cursor.setCharFormat(tros.Format);
    }
}

}  // namespace

TM61FREV::TM61FREV(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("TM61FREV"));
    // Closing destroys the window, so each opening builds a new one and reads the notes again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Últimas Versiones"));
    FillaMDI = true;
    Requadre = new QFrame(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setFrameShape(QFrame::Box);
    Texte = new TM61WPRichText(this);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setReadOnly(true);
    Texte->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The editor's mouse events arrive at its viewport, not at the editor, so the filter goes
    // there. Tracking brings moves with no button pressed, which eventFilter needs to switch the
    // pointer over links.
    Texte->viewport()->installEventFilter(this);
    Texte->viewport()->setMouseTracking(true);
    Imprimir = new TM61BotoImprimir(this);
    Imprimir->setObjectName(QStringLiteral("Imprimir"));
    Imprimir->setText(QStringLiteral("PRN"));
    Imprimir->installEventFilter(this);
    Inici = new TM61BotoINI(this);
    Inici->setObjectName(QStringLiteral("Inici"));
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    BotoF1 = new TM61BotoF1(this);
    BotoF3 = new TM61BotoF3(this);
    connect(Imprimir, &QAbstractButton::clicked, this, &TM61FREV::ImprimirClick);
    connect(Aceptar, &QAbstractButton::clicked, this, &QWidget::close);
    connect(Cancelar, &QAbstractButton::clicked, this, &QWidget::close);

    FormCreate();
    Texte->NotificaFinestraPrincipal(true);
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    BotoF3->setEnabled(false);
    Inici->setEnabled(false);
    setMinimumSize(kAmpladaMinimaRevisions, kAlcadaMinimaRevisions);
    resize(kAmpladaMinimaRevisions + 100, 520);
    AjustaFinestraAreaPrincipal(this);
    // The child and its frame fit the main window's client area, so that its buttons show.
    if (TM61MainF* principal = FinestraPrincipalAntiga(); principal && principal->ClientMDI) {
        // Takes 12 pixels off the client area's width, but the minimum wins. A window 885 wide
        // stays so in an area of 1000, shrinks to 788 in one of 800, and stops at 785 in one of
        // 700. The height follows the same rule, less the title bar.
        const QSize area = principal->ClientMDI->viewport()->size();
        const int titol = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 12;
        resize(std::max(kAmpladaMinimaRevisions, std::min(width(), area.width() - 12)),
               std::max(kAlcadaMinimaRevisions, std::min(height(), area.height() - titol)));
        move(0, 0);
    }
    PosaIconaFinestraMenu(this, kOperacioRevisions);

    Texte->clear();
    // The notes are read from the local disk, never through the data server.
    const QString fitxer = FitxerNotes();
    if (QFileInfo(fitxer).isFile()) {
        Texte->CarregaDeFitxer(fitxer);
        PintaEnllacosRevisions(*Texte);
    } else {
        // With no notes file the window still opens, empty. The disabled button also stops the End
        // key, as click() does nothing on a disabled button.
        Imprimir->setEnabled(false);
    }
    // Leaves the cursor at the top, so that reading starts with the first line.
    Texte->moveCursor(QTextCursor::Start);
}

TM61FREV::~TM61FREV()
{
    if (FinestraRevisions == this)
        FinestraRevisions = nullptr;
}

// The name is the module's code followed by REV.RTF in the data folder, so each module has its own
// notes. CamiLocal turns the joined path into the one that is opened.
QString TM61FREV::FitxerNotes()
{
    return CamiLocal(M61GLOB->DonaCarpetaDades() + M61GLOB->CodiModul + QStringLiteral("REV.RTF"));
}

void TM61FREV::resizeEvent(QResizeEvent* parEvent)
{
    TM61MantGF::resizeEvent(parEvent);
    // The frame ends 6 pixels above the buttons whatever the top margin. With a height of 520 the
    // buttons are at 474 and the frame's bottom is at 468, since MargeSuperior is added to its top
    // and taken off its height.
    const int baseBotons = height() - 46;
    Requadre->setGeometry(8, 8 + MargeSuperior, width() - 16, baseBotons - 14 - MargeSuperior);
    Texte->setGeometry(Requadre->x() + 19, Requadre->y() + 21, Requadre->width() - 40, Requadre->height() - 42);
    // Laid from the right edge inwards: Cancelar ends 8 pixels from the border and the others
    // follow to its left with gaps of 4. The order of the list is therefore the reverse of what is
    // seen.
    int x = width() - 8;
    for (QWidget* boto : {static_cast<QWidget*>(Cancelar), static_cast<QWidget*>(Aceptar), static_cast<QWidget*>(Imprimir),
                          static_cast<QWidget*>(Inici)}) {
        x -= boto->width();
        boto->move(x, baseBotons);
        x -= 4;
    }
    x = 8;
    for (QWidget* boto : {static_cast<QWidget*>(BotoF1), static_cast<QWidget*>(BotoF3)}) {
        boto->move(x, baseBotons);
        x += boto->width() + 4;
    }
}

void TM61FREV::ImprimirClick()
{
    if (!Imprimir->isEnabled())
        return;
    // The flag is true only during a click made by Ctrl+End or Ctrl with the left button. The
    // dialog gets the page count from a fresh layout of the text.
    if (DemanaDialegImpressio) {
        TM61ResultatImpressioRTF resultat;
        DialegImpressioRTF(*Texte, -1, rtf::PageLayout(Texte->TextRic()).PageCount(), resultat, true);
        return;
    }
    // At once on the configured printer, titled with the window's caption; what the printer
    // refuses is not told (the notes are only a reading).
    const TW14ConfiguracioImpressora& configuracio = ConfiguracioImpressoraM61();
    const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
    // The configured device name comes first; when it is empty, the printer named in the
    // definition is used.
    impressora->PosaPrinterIndex(DonaIndexImpressora(configuracio.NomDispositiu.isEmpty() ? configuracio.Definicio.NomImpressora
                                                                                          : configuracio.NomDispositiu));
    // Applied after the printer is chosen, so the settings go to that printer.
    AplicaConfiguracioImpressora(configuracio, *impressora);
    try {
        // Prints a clone, so the text on screen is not the one handed to the printing, from page 1
        // to the last.
        ImprimeixPaginesRTF(Texte->TextRic().Clone(), *impressora, windowTitle().trimmed(), 1, kDarreraPaginaRTF);
    } catch (const EM72Error&) {
    }
}

// Answers whether the link was opened; any link not classed as a web address is refused with
// false.
bool TM61FREV::TexteHyperLinkEvent(const QString& parEnllac)
{
    // Only web addresses go out, as one argument of the desktop's opener.
    if (ClassificaEnllacDocument(parEnllac, QString()).Tipus != TTipusEnllacDocument::Web)
        return false;
    return ObreEnllacDocument(parEnllac, this);
}

void TM61FREV::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_End) {
        // End alone prints at once and Ctrl+End asks first. The comparison is exact, so
        // Ctrl+Shift+End does not ask. click() runs ImprimirClick before it returns, which is why
        // the flag can be cleared right after it.
        DemanaDialegImpressio = parEvent->modifiers() == Qt::ControlModifier;
        Imprimir->click();
        DemanaDialegImpressio = false;
        return;
    }
    if (parEvent->key() == Qt::Key_Escape) {
        Cancelar->click();
        return;
    }
    TM61MantGF::keyPressEvent(parEvent);
}

bool TM61FREV::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == Texte->viewport()) {
        if (parEvent->type() == QEvent::MouseButtonRelease) {
            auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            const QString enllac = Texte->anchorAt(ratoli->position().toPoint());
            if (ratoli->button() == Qt::LeftButton && !enllac.isEmpty()) {
                TexteHyperLinkEvent(enllac);
                // A left release on a link ends here, whether or not the link was opened, so the
                // editor doesn't handle it as well. Other releases go on to the base filter.
                return true;
            }
        } else if (parEvent->type() == QEvent::MouseMove) {
            auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            const bool sobreEnllac = !Texte->anchorAt(ratoli->position().toPoint()).isEmpty();
            Texte->viewport()->setCursor(sobreEnllac ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
    } else if (parObjecte == Imprimir && parEvent->type() == QEvent::MouseButtonPress) {
        auto* ratoli = static_cast<QMouseEvent*>(parEvent);
        // The clicked signal carries no modifier keys, so Ctrl is caught at the press. Returning
        // true keeps the button from seeing that press, which would otherwise end in a second,
        // plain print.
        if (ratoli->button() == Qt::LeftButton && (ratoli->modifiers() & Qt::ControlModifier)) {
            DemanaDialegImpressio = true;
            Imprimir->click();
            DemanaDialegImpressio = false;
            return true;
        }
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

void TM61FREV::closeEvent(QCloseEvent* parEvent)
{
    TM61MantGF::closeEvent(parEvent);
    // Cleared at the accepted close and not left to the destructor, because deletion on close
    // comes later; an opening in between must not find the dying window.
    if (parEvent->isAccepted() && FinestraRevisions == this)
        FinestraRevisions = nullptr;
}

void ObreFinestraRevisions()
{
    // Uses the same operation number as the icon set in the constructor, so both refer to one menu
    // entry.
    MostraFinestraMDI(FinestraRevisions, kOperacioRevisions);
}
