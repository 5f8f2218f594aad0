#include "M72.Operacions.UltimesMillores.h"

#include "Buttons.h"
#include "M72.GLOB.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "M72.Operacions.ServeisiEines.Logica.h"
#include "RichTextEditor.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

std::function<QPagedPaintDevice*()> TM72UltimesMilloresF::OnDonaImpressora;

namespace {

constexpr int cTagFinestraMillores = 1370, cHelpContext = 19020, cTextImprimir = 5020, cTextSortir = 5033;

QPointer<TM72UltimesMilloresF>& variableUltimesMillores()
{
    static QPointer<TM72UltimesMilloresF> finestra;
    return finestra;
}

// The shown copy: sizes at the window's zoom, links red and underlined in red on no background.
void PreparaPerMostrar(QTextDocument& parDocument)
{
    // The fragments are gathered first: a format changed while they are walked may join them.
    struct Tros {
        int Inici, Final;
        QTextCharFormat Format;
    };
    QList<Tros> trossos;
    for (QTextBlock block = parDocument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            trossos << Tros{it.fragment().position(), it.fragment().position() + it.fragment().length(),
                            it.fragment().charFormat()};
    const qreal factor = TM72UltimesMilloresF::cZoom / 100.0;
    QTextCursor cursor(&parDocument);
    for (Tros& tros : trossos) {
        QTextCharFormat& format = tros.Format;
        format.setFontPointSize((format.fontPointSize() > 0 ? format.fontPointSize() : 10.0) * factor);
        if (format.isAnchor()) {
            format.setForeground(QColor(Qt::red));
            format.setFontUnderline(true);
            format.setUnderlineColor(QColor(Qt::red));
            format.clearBackground();
        }
        cursor.setPosition(tros.Inici);
        cursor.setPosition(tros.Final, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

}  // namespace

TM72UltimesMilloresF::TM72UltimesMilloresF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72UltimesMilloresF"));
    setProperty(tM72Idioma::PropietatTag, cTagFinestraMillores);
    setProperty("HelpContext", cHelpContext);
    setWindowTitle(TextProgramaODefecte(cTagFinestraMillores, QStringLiteral("Últimas Mejoras")));
    resize(820, 560);
    Requadre = new QFrame(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setFrameShape(QFrame::Panel);
    Requadre->setFrameShadow(QFrame::Sunken);
    Texte = new tM72EditorRTF(Requadre);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setReadOnly(true);
    Texte->setTextInteractionFlags(Qt::TextBrowserInteraction);
    Texte->viewport()->setCursor(Qt::IBeamCursor);
    Texte->viewport()->installEventFilter(this);
    Texte->setLineWrapMode(QTextEdit::FixedPixelWidth);

    const QString fitxer = FitxerDocument();
    QFile document(fitxer);
    if (document.open(QIODevice::ReadOnly))
        fRTF = document.readAll();
    const bool llegit = !fRTF.isEmpty() && Texte->CarregaRTF(fRTF);
    if (llegit)
        PreparaPerMostrar(*Texte->document());
    else
        Texte->clear();
    Texte->moveCursor(QTextCursor::Start);
    CentraPagina();

    for (QWidget* boto :
         std::initializer_list<QWidget*>{BotoConfig, Boto2LinA, Boto2LinB, Boto2LinC, Boto2LinD, BotoF1, BotoF2, BotoF3,
                                         BotoF4, BotoANTERIOR, BotoSEGUENT, BotoINS, BotoSUP, BotoINI})
        if (boto)
            boto->hide();
    BotoFIN->PosaTipusImatge(tBoto_FIN_Impres);
    PosaTagTexte(BotoFIN, cTextImprimir);
    PosaTagTexte(BotoINT, cTextSortir);
    BotoFIN->setEnabled(llegit);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TM72UltimesMilloresF::BotoFINClick);
    connect(BotoINT, &QAbstractButton::clicked, this, &QWidget::close);
    ObreTaulesAmbDret();
}

TM72UltimesMilloresF::~TM72UltimesMilloresF() = default;

QString TM72UltimesMilloresF::FitxerDocument()
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return QString();
    const QString windows = glob->Programa2() == QLatin1String("TX")
        ? QStringLiteral("C:\\ZLINE72\\NN") + glob->RevisioProgramaAny() + QStringLiteral("\\TXREV.RTF")
        : QStringLiteral("C:\\ZLINE72\\") + glob->Programa2B() + QStringLiteral("REV.RTF");
    return winpaths::toLocal(windows);
}

void TM72UltimesMilloresF::CentraPagina()
{
    // The page at the window's zoom, centred in the frame: its width, and its left margin as the
    // text's margin.
    const rtf::PageSetup& pagina = Texte->Pagina;
    const auto pixels = [](int parTwips) { return int(rtf::TwipsToUnits(parTwips) * cZoom / 100.0); };
    const int marge = pixels(pagina.MarginLeft);
    const int text = pixels(pagina.PaperWidth - pagina.MarginLeft - pagina.MarginRight);
    Texte->document()->setDocumentMargin(marge);
    Texte->setLineWrapColumnOrWidth(text);
    Texte->setMaximumWidth(pixels(pagina.PaperWidth) + Texte->verticalScrollBar()->sizeHint().width()
                           + 2 * Texte->frameWidth());
}

void TM72UltimesMilloresF::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    // The document fills the window above the button bar.
    const QRect area = contentsRect().adjusted(4, 4, -4, -4);
    const int barra = BotoINT ? BotoINT->geometry().top() - 4 : area.bottom();
    Requadre->setGeometry(area.left(), area.top(), area.width(),
                          std::max(40, std::min(area.bottom(), barra) - area.top()));
    const int amplada = std::min(Texte->maximumWidth(), Requadre->width() - 4);
    Texte->setGeometry((Requadre->width() - amplada) / 2, 2, amplada, Requadre->height() - 4);
    CentraPagina();
}

void TM72UltimesMilloresF::BotoFINClick()
{
    if (!BotoFIN->isEnabled() || fRTF.isEmpty())
        return;
    // Printed at the document's own size, not the window's zoom; a failure is left unsaid.
    tM72EditorRTF impres;
    if (!impres.CarregaRTF(fRTF))
        return;
    std::unique_ptr<QPrinter> impressora;
    QPagedPaintDevice* dispositiu = OnDonaImpressora ? OnDonaImpressora() : nullptr;
    if (!dispositiu) {
        impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora->setDocName(windowTitle());
        dispositiu = impressora.get();
    }
    impres.Imprimeix(*dispositiu);
}

bool TM72UltimesMilloresF::ObreEnllac(const QString& parAdreca)
{
    if (!EnllacObrible(parAdreca))
        return false;
    ObreAdrecaWeb(parAdreca);
    return true;
}

bool TM72UltimesMilloresF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (tM72FillaMDIF::FormKeyDown(parTecla, parModificadors))
        return true;
    if (parTecla == VK::Fi) {
        BotoFINClick();
        return true;
    }
    if (parTecla == VK::Escapada && BotoESC) {
        BotoESC->click();
        return true;
    }
    return false;
}

bool TM72UltimesMilloresF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Texte->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* ratoli = static_cast<QMouseEvent*>(event);
        const QString adreca = Texte->anchorAt(ratoli->position().toPoint());
        if (ratoli->button() == Qt::LeftButton && !adreca.isEmpty()) {
            ObreEnllac(adreca);
            return true;
        }
    }
    return tM72FillaMDIF::eventFilter(parObjecte, event);
}

void ObreUltimesMillores()
{
    ObreFinestraMDISimple(variableUltimesMillores(), 0);
}
