/*
 * Paints the small fixed parts of a form and works out which control the keyboard goes to next.
 * Setters store a value and ask for a repaint, and the paint methods draw from the stored fields,
 * several of them through DibuixaRectangle, which takes its colour from the painter's current pen.
 * EstilVisualActiu, asked while painting, chooses between themed and hand-drawn edges.
 * DonaSeguentControl reads the focus chain afresh on each call, walks it in a circle from the
 * start control and returns the first widget that passes the focus tests; giving it the focus is
 * left to the caller.
 */
#include "PassiveControls.h"

#include "GlobalColours.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTextDocument>

void DibuixaRectangle(QPainter& parCanvas, int l, int t, int r, int b)
{
    // An empty or inverted rectangle draws nothing, so callers can pass sizes worked out from a
    // very small widget.
    if (r - l <= 0 || b - t <= 0)
        return;
    // An outline two pixels wide or high or less is all outline.
    if (r - l <= 2 || b - t <= 2) {
        // A one-pixel strip such as (1, 1, 2, 9) would leave drawRect a width of 0, so it is
        // filled with the pen's colour instead.
        parCanvas.fillRect(QRect(l, t, r - l, b - t), parCanvas.pen().color());
        return;
    }
    // With a one-pixel pen drawRect covers one pixel more than the size it is given: l = 0 and r =
    // 10 give a width of 9, which paints columns 0 to 9. The painter must have no brush, or the
    // inside is filled too.
    parCanvas.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

// ---- Label

tM72Label::tM72Label(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

namespace {

// A plain text whose '&' marks a key that no buddy takes.
bool ampersandSenseCompany(const QLabel& parEtiqueta)
{
    const QString text = parEtiqueta.text();
    // A picture or a movie is left to QLabel, as is a label with a buddy, whose '&' has to work as
    // a shortcut.
    if (parEtiqueta.buddy() || !text.contains(u'&') || !parEtiqueta.pixmap().isNull() || parEtiqueta.movie())
        return false;
    // Rich text is excluded because its '&' begins an entity. For AutoText the content decides, so
    // the same label can change path when its text changes.
    return parEtiqueta.textFormat() == Qt::PlainText
           || (parEtiqueta.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
}

// The text for drawing with the mnemonics hidden: a '&' before a letter or digit marks a key and
// is not shown, "&&" shows one '&', and any other '&' ("Pérez & Hijos") is shown as it stands.
QString textAmbMnemonicsAmagats(const QString& parText)
{
    QString text;
    text.reserve(parText.size() + 4);
    for (qsizetype i = 0; i < parText.size(); ++i) {
        const QChar c = parText.at(i);
        // A '&' at the very end is followed by a null character, which is no letter or digit, so
        // it is doubled and shown.
        const QChar seguent = i + 1 < parText.size() ? parText.at(i + 1) : QChar();
        if (c != u'&') {
            text += c;
        } else if (seguent == u'&') {
            text += QStringLiteral("&&");
            // Skips the second '&' of the pair; otherwise it would be read again as the start of a
            // new mark.
            ++i;
        } else {
            // "&Nom" stays as it is and is drawn "Nom", while "A & B" becomes "A && B" and is
            // drawn "A & B".
            text += seguent.isLetterOrNumber() ? QStringLiteral("&") : QStringLiteral("&&");
        }
    }
    return text;
}

}  // namespace

// The text as the label lays it out, with the mnemonics hidden.
void tM72Label::pintaSenseMnemonic()
{
    QPainter p(this);
    drawFrame(&p);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Swaps left and right in a right-to-left layout, so the indent below is taken from the edge
    // where the text really starts.
    const Qt::Alignment alineacio = QStyle::visualAlignment(layoutDirection(), alignment());
    int sagnat = indent();
    // A negative indent means automatic: half the width of an 'x' less the margin when there is a
    // frame, and none otherwise.
    if (sagnat < 0 && frameWidth())
        sagnat = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (sagnat > 0) {
        if (alineacio & Qt::AlignLeft)
            area.setLeft(area.left() + sagnat);
        if (alineacio & Qt::AlignRight)
            area.setRight(area.right() - sagnat);
        if (alineacio & Qt::AlignTop)
            area.setTop(area.top() + sagnat);
        if (alineacio & Qt::AlignBottom)
            area.setBottom(area.bottom() - sagnat);
    }
    // TextHideMnemonic removes a single '&' without underlining and turns "&&" into one, which is
    // why the text is doubled beforehand.
    const int senyals = int(alineacio) | Qt::TextHideMnemonic | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&p, area, senyals, palette(), isEnabled(), textAmbMnemonicsAmagats(text()), foregroundRole());
}

void tM72Label::paintEvent(QPaintEvent* event)
{
    // Only exactly 900 turns the text; any other angle is drawn level.
    if (Orientacio != 900 || hasScaledContents()) {
        // A '&' is the key of the label's buddy; without one it is not shown.
        if (ampersandSenseCompany(*this))
            pintaSenseMnemonic();
        else
            QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QString text = this->text();
    text.remove(u'&');
    // The text reads upwards from the point its own width below the top.
    const int amplada = QFontMetrics(font()).horizontalAdvance(text);
    // For a text 80 pixels wide the origin moves to y = 80 and the turned axis runs up to y = 0.
    // The move must come before the rotation, or it would go sideways. The ascent then becomes the
    // distance of the baseline from the left edge.
    p.translate(0, amplada);
    p.rotate(-90);
    p.drawText(0, QFontMetrics(font()).ascent(), text);
}

// ---- Frame

tM72Marc::tM72Marc(QWidget* parent) : QWidget(parent)
{
    resize(65, 65);
    // Goes through the setter so that the strong colour and its tint are both valid before the
    // first painting.
    PosaColorMarc(QColor(0, 0, 0));
}

void tM72Marc::PosaColorMarc(const QColor& parColor)
{
    fColorMarc = parColor;
    fColorMarcClar = DonaColorClar(parColor);
    update();
}

void tM72Marc::PosaCaption(const QString& parCaption)
{
    if (fCaption == parCaption)
        return;
    fCaption = parCaption;
    update();
}

void tM72Marc::PosaFocusControl(QWidget* parControl)
{
    fFocusControl = parControl;
}

// Compares the key, ignoring case, with the character after the first '&' of the caption. A match
// returns true even when the target is disabled or hidden: the key counts as handled but the focus
// stays where it is.
bool tM72Marc::ProcessaAccelerador(QChar parCaracter)
{
    if (!fFocusControl || !isEnabled() || !ShowAccelChar)
        return false;
    const int amp = int(fCaption.indexOf(u'&'));
    if (amp < 0 || amp + 1 >= fCaption.size() || fCaption.at(amp + 1).toUpper() != parCaracter.toUpper())
        return false;
    if (fFocusControl->isEnabled() && fFocusControl->isVisible())
        fFocusControl->setFocus(Qt::ShortcutFocusReason);
    return true;
}

// The outline starts at half the height of the bold title, so that its top line runs through the
// middle of the text: a title 16 pixels high puts the line at y = 8.
void tM72Marc::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont negreta = font();
    negreta.setBold(true);
    const int h = QFontMetrics(negreta).height();
    const int w = width();
    const int a = height();
    p.setBrush(Qt::NoBrush);
    const bool arrodonit = EstilVisualActiu();
    // Both branches take the right and bottom edges as exclusive, so the coordinates below serve
    // rounded and square corners alike.
    auto contorn = [&](int l, int t, int r, int b, const QColor& color) {
        p.setPen(color);
        if (arrodonit)
            p.drawRoundedRect(QRect(l, t, r - l - 1, b - t - 1), 3, 3);
        else
            DibuixaRectangle(p, l, t, r, b);
    };
    // The order makes the double line. The strong outline comes last and covers the pale ones at
    // the outer left and top and at the inner right and bottom, leaving pale lines just inside the
    // first pair and just outside the second.
    contorn(0, h / 2, w, a, fColorMarcClar);
    contorn(1, h / 2 + 1, w - 1, a - 1, fColorMarcClar);
    contorn(0, h / 2, w - 1, a - 1, fColorMarc);
    if (fCaption.isEmpty())
        return;
    // The added spaces keep a gap between the title and the line on either side.
    QString text = u' ' + fCaption + u' ';
    if (ShowAccelChar)
        text.remove(u'&');
    p.setFont(negreta);
    const QRect caixa(12, 0, QFontMetrics(negreta).horizontalAdvance(text), h);
    // Erases the piece of outline behind the title, so it must follow the outlines and precede the
    // text.
    p.fillRect(caixa, palette().color(QPalette::Window));
    p.setPen(fColorMarc);
    p.drawText(caixa, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// ---- Bevel

tM72Bevel::tM72Bevel(QWidget* parent) : QWidget(parent)
{
    resize(65, 65);
}

void tM72Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    if (EstilVisualActiu()) {
        // The themed page frame, kept to the four edge strips.
        QRegion vores(QRect(w - 5, 0, 5, h));
        vores += QRect(0, 0, 3, h);
        vores += QRect(0, 0, w, 3);
        vores += QRect(0, h - 5, w, 5);
        // Without the clip the style could also paint the inside of the page frame over the
        // bevel's area.
        p.setClipRegion(vores);
        QStyleOptionTabWidgetFrame opcio;
        opcio.initFrom(this);
        opcio.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opcio, &p, this);
        return;
    }
    const QColor botoFons = palette().color(QPalette::Button);
    // The outlines are painted in this order and later ones cover earlier ones. White one pixel
    // short leaves black only on the last column and row; grey then covers the inner right and
    // bottom. The last four entries repaint the two top corners, using the fill that
    // DibuixaRectangle makes of tiny rectangles.
    const struct {
        int l, t, r, b;
        QColor color;
    } contorns[] = {
        {0, 0, w, h, Qt::black},
        {0, 0, w - 1, h - 1, Qt::white},
        {1, 1, w - 1, h - 1, QColor(128, 128, 128)},
        {1, 1, 2, h - 2, ColorDeBGR(14540253)},
        {1, 1, w - 2, 2, ColorDeBGR(14540253)},
        {0, 0, 2, 2, botoFons},
        {1, 1, 2, 2, Qt::white},
        {w - 2, 0, w, 2, botoFons},
        {w - 2, 1, w - 1, 2, Qt::black},
    };
    p.setBrush(Qt::NoBrush);
    for (const auto& contorn : contorns) {
        p.setPen(contorn.color);
        DibuixaRectangle(p, contorn.l, contorn.t, contorn.r, contorn.b);
    }
}

// ---- Description panel

tM72Descripcio::tM72Descripcio(QWidget* parent) : QWidget(parent)
{
    resize(121, 21);
    setFocusPolicy(Qt::NoFocus);
    // This colour is used for painting only once UsarColorsIndicats is set; until then paintEvent
    // asks for the global colour itself.
    Color = colorGlobal(&tM72GLOB::InactiuFonsColor, cColorFonsInactiuDefecte);
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, colorGlobal(&tM72GLOB::InactiuFontColor, cColorNegre));
    setPalette(paleta);
    // Without the global object or a font name in it, the panel keeps the font it inherits.
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty())
        setFont(QFont(GLOB()->EdicioFontName, GLOB()->EdicioFontSize));
    fColorMarc = QColor(128, 128, 128);
}

void tM72Descripcio::PosaCaption(const QString& parCaption)
{
    if (fCaption == parCaption)
        return;
    fCaption = parCaption;
    update();
}

void tM72Descripcio::PosaColorMarc(const QColor& parColor)
{
    fColorMarc = parColor;
    update();
}

// UsarColorsIndicats, Color, MostrarELLIPSIS, SempreHintVisible and Alignment are plain fields
// read here, so a change to them shows only at the next repaint.
void tM72Descripcio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The outline first: what erasing the background leaves.
    QColor vora;
    // The caller's own colour wins, then the theme's. The last two cases keep the outline visible:
    // on a parent of the same mid grey a grey line would vanish, so the button colour replaces it.
    if (UsarColorsIndicats)
        vora = fColorMarc;
    else if (EstilVisualActiu())
        vora = palette().color(QPalette::Inactive, QPalette::Highlight);
    else if (parentWidget() && parentWidget()->palette().color(QPalette::Window) == QColor(128, 128, 128))
        vora = palette().color(QPalette::Button);
    else
        vora = QColor(128, 128, 128);
    p.setPen(vora);
    DibuixaRectangle(p, 0, 0, width(), height());
    const QColor fons = UsarColorsIndicats ? Color : colorGlobal(&tM72GLOB::InactiuFonsColor, cColorFonsInactiuDefecte);
    p.fillRect(rect().adjusted(1, 1, -1, -1), fons);

    const QRect caixa = rect().adjusted(2, 0, -2, 0);
    QString text = fCaption;
    // The text is drawn on a single line, so each tab is turned into eight spaces, and this is
    // done before measuring.
    text.replace(u'\t', QStringLiteral("        "));
    const QFontMetrics metriques(font());
    if (MostrarELLIPSIS)
        text = metriques.elidedText(text, Qt::ElideRight, caixa.width());
    fTextDibuixat = text;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caixa, int(Alignment) | Qt::TextSingleLine, text);
    // Compares what was drawn with the caption itself, so a caption holding a tab also gets the
    // hint, even if it fits.
    if (text != fCaption && MostrarELLIPSIS)
        setToolTip(fCaption);
    else
        setToolTip(SempreHintVisible ? fCaption : QString());
}

// ---- Page control

namespace {

class PestanyesPagecontrol : public QTabBar {
public:
    explicit PestanyesPagecontrol(QWidget* parent) : QTabBar(parent) { setDrawBase(false); }

protected:
    // Measures in bold although only the current tab is drawn bold, so that tabs keep their width
    // when the selection moves. A title of 50 pixels gives a tab of 66.
    QSize tabSizeHint(int index) const override
    {
        QSize mida = QTabBar::tabSizeHint(index);
        mida.setHeight(20);
        QFont negreta = font();
        negreta.setBold(true);
        mida.setWidth(QFontMetrics(negreta).horizontalAdvance(tabText(index)) + 16);
        return mida;
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (EstilVisualActiu()) {
            QTabBar::paintEvent(event);
            return;
        }
        QPainter p(this);
        const QColor boto = palette().color(QPalette::Button);
        // Each channel is clamped at 0, since a button colour darker than 32 would give a
        // negative, invalid value.
        const QColor fosc(std::max(0, boto.red() - 32), std::max(0, boto.green() - 32), std::max(0, boto.blue() - 32));
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            QRect r = tabRect(i);
            p.fillRect(r, palette().color(QPalette::Window));
            QFont font = this->font();
            if (i == currentIndex()) {
                font.setBold(true);
                p.setPen(palette().color(QPalette::Dark));
                // Only the top and the sides are drawn, leaving the tab open towards its page. The
                // lines use the full rectangle, so they come before its top is moved down for the
                // text.
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.drawLine(r.topRight(), r.bottomRight());
                r.setTop(r.top() + 3);
            } else {
                // The other tabs are filled from 3 pixels lower down, which makes the current one
                // stand taller.
                r.setBottom(r.bottom() + 2);
                r.setTop(r.top() + 3);
                p.fillRect(r, fosc);
            }
            p.setFont(font);
            // A disabled title is drawn twice, first one pixel down and right in the highlight
            // colour and then dark on top, for an engraved look.
            if (!isTabEnabled(i)) {
                p.setPen(palette().color(QPalette::Highlight));
                p.drawText(r.translated(1, 1), Qt::AlignCenter, tabText(i));
                p.setPen(palette().color(QPalette::Dark));
            } else {
                p.setPen(palette().color(QPalette::WindowText));
            }
            p.drawText(r, Qt::AlignCenter, tabText(i));
        }
    }
};

}  // namespace

tM72Pagecontrol::tM72Pagecontrol(QWidget* parent) : QTabWidget(parent)
{
    // The bar has to be in place before any page is added.
    setTabBar(new PestanyesPagecontrol(this));
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
}

// With the middle one of three pages hidden, tab 1 gives page 2. A negative number matches nothing
// and gives -1.
int tM72Pagecontrol::PaginaDePestanya(int parPestanya) const
{
    int visibles = -1;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && ++visibles == parPestanya)
            return i;
    return -1;
}

void tM72Pagecontrol::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Ignored so that the key goes on to the parent; QTabWidget would use it with Ctrl to
        // change page.
        event->ignore();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

// ---- Tab order

namespace {

// Recognises a radio group by its class name, or as a plain group box with radio buttons directly
// inside it, not deeper down.
bool esGrupRadio(const QWidget* parControl)
{
    if (!parControl)
        return false;
    if (parControl->inherits("tM72RadioGroup"))
        return true;
    const auto* grup = qobject_cast<const QGroupBox*>(parControl);
    return grup && grup->findChild<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Every widget inside parPare, in tab (focus chain) order.
QList<QWidget*> ordreTabulacio(QWidget* parPare)
{
    QList<QWidget*> llista;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to
    // parPare and keeps only its descendants, at any depth.
    QWidget* actual = parPare->nextInFocusChain();
    while (actual && actual != parPare) {
        if (parPare->isAncestorOf(actual) && !llista.contains(actual))
            llista.append(actual);
        actual = actual->nextInFocusChain();
    }
    return llista;
}

// A widget with a focus proxy is passed over because the focus would land on the proxy, which is
// judged by itself if it is in the list.
bool potRebreFocus(const QWidget* parControl)
{
    return parControl->isVisible() && parControl->isEnabled() && (parControl->focusPolicy() & Qt::TabFocus)
           && !parControl->focusProxy();
}

// True for the inner site of a grid that is itself out of the tab order. The class name must match
// whole, so derived classes do not count.
bool esSiteGridDBSenseTabulacio(const QWidget* parControl)
{
    if (QString::fromLatin1(parControl->metaObject()->className()).compare(u"tQ9DBGridSite", Qt::CaseInsensitive) != 0)
        return false;
    const QWidget* avi = parControl->parentWidget() ? parControl->parentWidget()->parentWidget() : nullptr;
    return avi && avi->inherits("tM72DBGrid") && !(avi->focusPolicy() & Qt::TabFocus);
}

}  // namespace

// Moves the start point where needed, then steps through the list with wrap-around until a widget
// can take the focus.
QWidget* DonaSeguentControl(QWidget* parPare, QWidget* parInici, bool parEndavant)
{
    if (!parPare)
        return nullptr;
    QWidget* inici = parInici;
    if (inici && inici->parentWidget() && inici->parentWidget()->inherits("tM72Preg"))
        inici = inici->parentWidget();
    if (inici && !parEndavant && qobject_cast<QRadioButton*>(inici) && esGrupRadio(inici->parentWidget()))
        inici = inici->parentWidget();

    const QList<QWidget*> llista = ordreTabulacio(parPare);
    const int n = int(llista.size());
    if (n == 0)
        return nullptr;
    int index;
    // One place outside the list, so that the first step lands on the first or the last control.
    if (!inici)
        index = parEndavant ? -1 : n;
    else {
        index = int(llista.indexOf(inici));
        // A start that is not in the list is treated as the last one going forward and the first
        // one going back, so the first step wraps round.
        if (index < 0)
            index = parEndavant ? n - 1 : 0;
    }
    const int indexInici = index;
    const bool desDeGrupRadio = index >= 0 && index < n && esGrupRadio(llista.at(index));
    const bool desDeEditorDB = inici && inici->inherits("tM72InplaceDBEdit");
    // The bound matters when there is no start control: index -1 or n never comes round again, so
    // the test for the start cannot end the loop.
    for (int pas = 0; pas <= n; ++pas) {
        if (parEndavant)
            index = index + 1 >= n ? 0 : index + 1;
        else
            index = index - 1 < 0 ? n - 1 : index - 1;
        if (index == indexInici)
            return nullptr;
        QWidget* candidat = llista.at(index);
        if (parEndavant && pas == 0 && desDeGrupRadio) {
            // Enter on a radio group goes past its own buttons.
            while (candidat->objectName().isEmpty() && llista.at(indexInici)->isAncestorOf(candidat)) {
                index = index + 1 >= n ? 0 : index + 1;
                if (index == indexInici)
                    return nullptr;
                candidat = llista.at(index);
            }
        }
        // The site is passed over unless the move starts from the in-place editor of a database
        // grid.
        if (!desDeEditorDB && esSiteGridDBSenseTabulacio(candidat))
            continue;
        if (potRebreFocus(candidat))
            return candidat;
    }
    return nullptr;
}

// The parent owns the label. The text and the tag must come from the same number, since the tag is
// what finds the text again later.
tM72Label* CreaEtiquetaText(QWidget* parPare, const QString& parNom, int parNumText, const QRect& parLloc)
{
    auto* etiqueta = new tM72Label(parPare);
    etiqueta->setObjectName(parNom);
    etiqueta->setGeometry(parLloc);
    etiqueta->setText(TextPrograma(parNumText));
    PosaTagTexte(etiqueta, parNumText);
    return etiqueta;
}
