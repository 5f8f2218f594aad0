/*
 * Answers tooltip requests with a single window of its own. The application filter climbs from the
 * receiver to the nearest widget with a tooltip text and passes that text to ActivateHint, which
 * converts it to HTML, measures it, works out a position and shows the window, animated or not.
 * hintPropi owns the window, while hintActual is what the filter and Actual() consult. The
 * settings in Programa() are read again at each hint.
 */
#include "M72.Controls.Hint.h"

#include "Buttons.h"
#include "HintHtml.h"
#include "M72.GLOB.h"
#include "MainWindowPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextBlock>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QTextCursor>
#include <QTimer>

#include <cmath>
#include <climits>
#include <memory>

namespace {

// The application's hint window, made at the first hint; freed before the application object.
std::unique_ptr<TM72Hint> hintPropi;
TM72Hint* hintActual = nullptr;

void AlliberaHint()
{
    // Cleared before the window is destroyed, so whatever asks for the hint during the destruction
    // finds none.
    hintActual = nullptr;
    hintPropi.reset();
}

// Takes the place of the platform's tooltips for the whole application.
class FiltreHints : public QObject {
public:
    bool eventFilter(QObject* parReceptor, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip: return MostraHint(parReceptor, static_cast<QHelpEvent*>(event));
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // Events of the hint window itself do not close it. The result is false in either
            // case, so the click, key or wheel still reaches its target.
            if (hintActual && hintActual->isVisible() && parReceptor != hintActual)
                hintActual->hide();
            return false;
        default: return false;
        }
    }

private:
    static bool MostraHint(QObject* parReceptor, QHelpEvent* parEvent)
    {
        if (!parReceptor->isWidgetType())
            return false;
        QWidget* control = static_cast<QWidget*>(parReceptor);
        // A label without a tooltip inside a panel that has one shows the panel's text.
        while (control && control->toolTip().isEmpty())
            control = control->parentWidget();
        // The request is still consumed when nobody has a text, and a hint left over from another
        // control goes away.
        if (!control) {
            if (hintActual)
                hintActual->hide();
            return true;
        }
        // The window must be gone before the application object, hence the post routine. It is
        // registered once, as hintActual stays set until that routine runs.
        if (!hintActual) {
            hintPropi = std::make_unique<TM72Hint>();
            hintActual = hintPropi.get();
            qAddPostRoutine(AlliberaHint);
        }
        // As the platform proposes it: below the cursor.
        hintActual->ActivateHint(QRect(parEvent->globalPos() + QPoint(0, 20), QSize(1, 1)), control->toolTip());
        return true;
    }
};

// Ready hints name pictures of the program's menu image list as "IMGLST:n.BMP".
QVariant ImatgeLlista(const QUrl& parUrl)
{
    // QUrl writes the scheme in lower case, so "IMGLST:12.BMP" arrives here as "imglst:12.BMP";
    // the match has to ignore case. The number captured, 12, is the picture's index.
    static const QRegularExpression imatge(QStringLiteral("^IMGLST:(\\d+)\\.BMP$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = imatge.match(parUrl.toString());
    if (!m.hasMatch())
        return {};
    const QIcon icona = DonaImatgeMenu(m.captured(1).toInt(), false, QColor(Qt::lightGray));
    return icona.isNull() ? QVariant() : QVariant(icona.pixmap(16, 16).toImage());
}

// Qt draws headings a few sizes larger even when the page's style gives their size in points:
// the page's own sizes hold.
void TreuAjustMidaTitols(QTextDocument& parDocument)
{
    // Level 0 is an ordinary paragraph and is skipped.
    for (QTextBlock bloc = parDocument.begin(); bloc.isValid(); bloc = bloc.next()) {
        if (bloc.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(bloc);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat format;
        format.setProperty(QTextFormat::FontSizeAdjustment, 0);
        // Merging changes the size adjustment alone; the font, weight and colour set by the page
        // remain.
        cursor.mergeCharFormat(format);
    }
}

}  // namespace

TM72Hint::TM72Hint(QWidget* AOwner) : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("M72Hint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    setPalette(paleta);
    setAutoFillBackground(true);

    HtmlViewer = new QTextBrowser(this);
    HtmlViewer->document()->setResourceProvider(ImatgeLlista);
    HtmlViewer->setObjectName(QStringLiteral("HtmlViewer"));
    HtmlViewer->setFrameShape(QFrame::NoFrame);
    HtmlViewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HtmlViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HtmlViewer->setFocusPolicy(Qt::NoFocus);
    // The viewer is for display only: with no focus, mouse or scroll bars, a page that does not
    // fit is cut, so ActivateHint must size the window to the page.
    HtmlViewer->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a margin of its own the measured size is that of the text, and the padding is what
    // ActivateHint adds.
    HtmlViewer->document()->setDocumentMargin(0);

    fAmaga = new QTimer(this);
    fAmaga->setSingleShot(true);
    // ActivateHint starts this timer at its end, and starting a running timer begins the wait
    // again, so the time counts from the latest hint.
    fAmaga->setInterval(HintHidePause);
    connect(fAmaga, &QTimer::timeout, this, &QWidget::hide);
}

TM72Hint::~TM72Hint() = default;

void TM72Hint::Instal_la()
{
    static FiltreHints* filtre = nullptr;
    // Without an application object nothing is remembered, so a later call can still install the
    // filter.
    if (filtre || !QCoreApplication::instance())
        return;
    filtre = new FiltreHints;
    filtre->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtre);
}

TM72Hint* TM72Hint::Actual()
{
    return hintActual;
}

tM72ProgramaHints& TM72Hint::Programa()
{
    static tM72ProgramaHints programa;
    return programa;
}

// Takes the active window's screen, then that of the main form, then the primary one; the fixed
// rectangle serves when there is no screen. This is the full screen, not the area left free by the
// desktop's bars.
QRect TM72Hint::DonaMonitor() const
{
    QWidget* activa = QApplication::activeWindow();
    if (!activa && GLOB())
        activa = qobject_cast<QWidget*>(GLOB()->FormulariPrincipal());
    QScreen* pantalla = activa && activa->screen() ? activa->screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry() : QRect(0, 0, 1024, 768);
}

QSize TM72Hint::MidaPagina(int parAmplada)
{
    // The viewer lays its own page out to its widget's width, whatever text width is asked of it:
    // a copy is measured instead (the viewer as parent, so that it finds the same pictures).
    const std::unique_ptr<QTextDocument> document(HtmlViewer->document()->clone(HtmlViewer));
    document->setTextWidth(parAmplada);
    const QSizeF mida = document->documentLayout()->documentSize();
    // Rounded up so that no fraction of a letter is lost. Asked for 200, a text with an ideal
    // width of 120.3 gives 121, and one of 260 stays at 200.
    return {qMin(parAmplada, int(std::ceil(document->idealWidth()))), int(std::ceil(mida.height()))};
}

QWidget* TM72Hint::DonaControlAmbHintSotaCursor()
{
    QWidget* control = QApplication::widgetAt(QCursor::pos());
    while (control && control->toolTip().isEmpty())
        control = control->parentWidget();
    return control;
}

void TM72Hint::ActivateHint(const QRect& Rect, const QString& AHint)
{
    const QRect monitor = DonaMonitor();
    FActivating_a_M72Hint = true;
    // Read before the guard below restarts the clock. With no earlier hint the interval is the
    // largest possible one.
    const qint64 msDesDeUltim = FLastActive_a_M72Hint.isValid() ? FLastActive_a_M72Hint.elapsed() : LLONG_MAX;
    // The destructor runs on each way out, the early return included, so the flag cannot stay set
    // and the clock starts when the activation ends.
    struct Final {
        TM72Hint* hint;
        ~Final()
        {
            hint->FLastActive_a_M72Hint.start();
            hint->FActivating_a_M72Hint = false;
        }
    } final{this};

    const tM72TipusHint tipus = TipusHint(AHint);
    const tM72ProgramaHints& programa = Programa();
    if (tipus == tM72TipusHint::Pla && HintsPlansDesactivats(programa.FitxerMarca)) {
        hide();
        return;
    }
    QFont font(QStringLiteral("Tahoma"), 9);
    int amplada = 0;
    // Captures the font by reference, so it must not be kept beyond this call. It measures with
    // the font the viewer gets below, on a copy when bold is asked for.
    const tM72MesuraText mesura = [&font](const QString& parText, bool parNegreta) {
        QFont mesurada = font;
        mesurada.setBold(parNegreta);
        return QFontMetrics(mesurada).horizontalAdvance(parText);
    };
    fHtml = ConverteixHintAHTML(AHint, amplada, mesura, programa.TextAjuda ? programa.TextAjuda() : TextPrograma(137));
    // The default font has to be in place before the page is laid out for measuring, and the
    // headings can be corrected only after setHtml has built their blocks.
    HtmlViewer->document()->setDefaultFont(font);
    HtmlViewer->setHtml(fHtml);
    TreuAjustMidaTitols(*HtmlViewer->document());
    QSize mida;
    QPalette paleta = HtmlViewer->palette();
    switch (tipus) {
    case tM72TipusHint::PaginaAjuda:
        // On a monitor 1920 wide the page may take 960, plus 5 across and 10 down as padding.
        mida = MidaPagina(monitor.width() / 2) + QSize(5, 10);
        paleta.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
        break;
    case tM72TipusHint::HtmlPreparat:
        mida = MidaPagina(200);
        mida.setHeight(qMax(mida.height(), 20));
        paleta.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
        break;
    case tM72TipusHint::Pla:
        // The height is measured at the width the window will have: a text width of 80 gives 90
        // for both. MidaPagina's own, possibly smaller, width is not used.
        mida = QSize(amplada + 10, MidaPagina(amplada + 10).height());
        paleta.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
        break;
    }
    HtmlViewer->setPalette(paleta);
    if (tipus == tM72TipusHint::Pla)
        mida.setWidth(amplada + 10);

    QWidget* control = tipus == tM72TipusHint::PaginaAjuda ? nullptr : DonaControlAmbHintSotaCursor();
    // A help page is not tied to the control under the mouse. For it, and when no control there
    // has a hint, the focused widget serves if its class is the program's memo.
    if (!control) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && QString::fromLatin1(focus->metaObject()->className()).compare(programa.ClasseMemo, Qt::CaseInsensitive) == 0)
            control = focus;
    }
    tM72EntradaPosicioHint entrada;
    entrada.Proposat = Rect.topLeft();
    entrada.Mida = mida;
    entrada.Tipus = tipus;
    if (control) {
        entrada.Referencia.Existeix = true;
        entrada.Referencia.RectPantalla = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        entrada.Referencia.TopAlPare = control->y();
        const bool esBoto = qobject_cast<tM72SpeedButton*>(control) || qobject_cast<tM72Button*>(control);
        entrada.Referencia.EsBotoAmbPare = esBoto && control->parentWidget();
        if (control->parentWidget())
            entrada.Referencia.NomPare = control->parentWidget()->objectName();
    }
    entrada.Monitor = monitor;
    // DonaMonitor returns a rectangle, so its screen is found again through the centre; without
    // one the whole monitor counts as the work area.
    QScreen* pantalla = QGuiApplication::screenAt(monitor.center());
    entrada.AreaTreball = pantalla ? pantalla->availableGeometry() : monitor;
    entrada.AlcadaPantalla =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().height() : monitor.height();
    entrada.Cursor = QCursor::pos();
    const QPoint posicio = PosicioHint(entrada);

    setGeometry(QRect(posicio, mida));
    HtmlViewer->setGeometry(rect());
    const tM72AnimacioHint animacio =
        AnimacioHint(msDesDeUltim, int(AHint.size()), true, QApplication::isEffectEnabled(Qt::UI_AnimateTooltip),
                     QApplication::isEffectEnabled(Qt::UI_FadeTooltip), QCursor::pos().y() > posicio.y());
    // An earlier fade may have left the window partly transparent, and the slide or plain display
    // would keep it so.
    setWindowOpacity(1.0);
    show();
    raise();
    if (animacio == tM72AnimacioHint::Fosa) {
        auto* fosa = new QPropertyAnimation(this, "windowOpacity", this);
        fosa->setDuration(100);
        fosa->setStartValue(0.0);
        fosa->setEndValue(1.0);
        fosa->start(QAbstractAnimation::DeleteWhenStopped);
    } else if (animacio != tM72AnimacioHint::Cap) {
        auto* lliscant = new QPropertyAnimation(this, "pos", this);
        lliscant->setDuration(100);
        // For a hint 60 high, BaixaLliscant starts 30 above the final place and moves down; the
        // other slide starts 30 below it and moves up.
        const int desplacament = animacio == tM72AnimacioHint::BaixaLliscant ? -mida.height() / 2 : mida.height() / 2;
        lliscant->setStartValue(posicio + QPoint(0, desplacament));
        lliscant->setEndValue(posicio);
        lliscant->start(QAbstractAnimation::DeleteWhenStopped);
    }
    update();
    fAmaga->start();
}

void TM72Hint::changeEvent(QEvent* event)
{
    // A title set outside ActivateHint sizes the window to that title plus a small border. The
    // flag keeps this from disturbing the size ActivateHint works out.
    if (event->type() == QEvent::WindowTitleChange && !FActivating_a_M72Hint) {
        const QFontMetrics metriques(font());
        resize(metriques.horizontalAdvance(windowTitle()) + 6, metriques.height() + 4);
    }
    QWidget::changeEvent(event);
}
