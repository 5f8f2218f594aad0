/*
 * Keeps one keyboard window whose key widgets are built once in the constructor and rearranged
 * whenever the layout changes. MostraTeclatPantalla creates or reuses that window, PosaTipusTeclat
 * gives it a layout, and the window is then parented into the active one and shown. A click on a
 * button or flat panel enters ClicTecla, which turns the key's name and caption into an action: a
 * change of captions, or a character for EnviaTecla. The keys refuse the focus, so the edit being
 * typed into stays the focused widget of its window. The capitals state and the captions on the
 * buttons are shared by the layouts.
 */
#include "M61TECVF.h"

#include "M61BOTO.Marc.h"
#include "M61Edit.h"
#include "M61TECVF.Regles.h"
#include "M61VGLOB.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

// The pointer clears itself when the keyboard is destroyed, which also happens when the window it
// is parented to is deleted. The next MostraTeclatPantalla then finds null and builds a new
// keyboard.
QPointer<TM61TECVF>& ReferenciaTeclat()
{
    static QPointer<TM61TECVF> teclat;
    return teclat;
}

bool& DibuixPropiTecles()
{
    static bool actiu = true;
    return actiu;
}

constexpr int kAmpladaTECVF = 704;
constexpr int kAlcadaPanellBusca = 65;
constexpr int kAlcadaPanellTeclat = 241;
constexpr int kAlcadaTeclatAmbVora = 270;

// Without a primary screen the size is taken as 1024 x 768, so callers can divide and compare
// without checking for null.
QSize MidaPantallaTECVF()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry().size() : QSize(1024, 768);
}

// The keys' pictures, drawn as the button family reads its glyphs: the enabled image on the left
// half, the disabled one on the right, on a background of the top-left pixel's colour.
void DibuixaSimbolTeclaTECVF(QPainter& parCanvas, const QString& parNom, const QRectF& parCaixa, const QColor& parColor)
{
    // No antialiasing: a blended edge would not be the transparent colour and would show.
    parCanvas.setRenderHint(QPainter::Antialiasing, false);
    // The pen grows with the box but is at least 2 pixels wide: a 24 pixel box gives 2.4, a 10
    // pixel box gives 2.
    QPen ploma(parColor, std::max(2.0, parCaixa.width() / 10));
    ploma.setCapStyle(Qt::RoundCap);
    ploma.setJoinStyle(Qt::RoundJoin);
    parCanvas.setPen(ploma);
    parCanvas.setBrush(Qt::NoBrush);
    // A sixth is left free on each side. In a 24 pixel box the symbol keeps to the inner 16
    // pixels, so the stroke neither reaches the other half of the picture nor touches the top-left
    // pixel that gives the transparent colour.
    const QRectF c = parCaixa.adjusted(parCaixa.width() / 6, parCaixa.height() / 6, -parCaixa.width() / 6,
                                       -parCaixa.height() / 6);
    QPainterPath cami;
    // Each symbol is named in two ways where both a design picture and a module picture use it. A
    // name with no branch here leaves the path empty and draws nothing.
    if (parNom == u"RETRO" || parNom == u"BOTO_TECV_RETROCEDIR") {
        cami.moveTo(c.right(), c.center().y());
        cami.lineTo(c.left(), c.center().y());
        cami.moveTo(c.left() + c.width() / 3, c.top() + c.height() / 5);
        cami.lineTo(c.left(), c.center().y());
        cami.lineTo(c.left() + c.width() / 3, c.bottom() - c.height() / 5);
    } else if (parNom == u"INTRO" || parNom == u"BOTO_TECV_ACEPTAR") {
        cami.moveTo(c.right(), c.top());
        cami.lineTo(c.right(), c.center().y() + c.height() / 6);
        cami.lineTo(c.left(), c.center().y() + c.height() / 6);
        cami.moveTo(c.left() + c.width() / 3, c.top() + c.height() / 3);
        cami.lineTo(c.left(), c.center().y() + c.height() / 6);
        cami.lineTo(c.left() + c.width() / 3, c.bottom());
    } else if (parNom == u"MAYUS") {
        // The arrow is outlined clockwise from its tip: the head takes the upper half at full
        // width, the shaft the lower half at half that width.
        const qreal x = c.center().x(), w = c.width() / 2, h = c.height();
        cami.moveTo(x, c.top());
        cami.lineTo(x + w, c.top() + h / 2);
        cami.lineTo(x + w / 2, c.top() + h / 2);
        cami.lineTo(x + w / 2, c.bottom());
        cami.lineTo(x - w / 2, c.bottom());
        cami.lineTo(x - w / 2, c.top() + h / 2);
        cami.lineTo(x - w, c.top() + h / 2);
        cami.closeSubpath();
    } else if (parNom == u"BOTO_TECV_CANCELAR") {
        cami.moveTo(c.topLeft());
        cami.lineTo(c.bottomRight());
        cami.moveTo(c.topRight());
        cami.lineTo(c.bottomLeft());
    }
    parCanvas.drawPath(cami);
}

// The picture is twice as wide as high: for a size of 24 it is 48 x 24, with the black symbol from
// x = 0 and the grey one from x = 24.
QPixmap ImatgeTeclaTECVF(const QString& parNom, int parMida)
{
    QPixmap imatge(2 * parMida, parMida);
    imatge.fill(QColor(0xFF, 0x00, 0xFF));
    QPainter canvas(&imatge);
    DibuixaSimbolTeclaTECVF(canvas, parNom, QRectF(0, 0, parMida, parMida), Qt::black);
    DibuixaSimbolTeclaTECVF(canvas, parNom, QRectF(parMida, 0, parMida, parMida), QColor(0x80, 0x80, 0x80));
    return imatge;
}

// An empty name takes the picture off the key, which is how the pocket number and symbol pages
// free SB30 for a caption. The icon size is that of one half of the picture, not of the whole
// pixmap. The button must not be null, so names looked up with Tecla for this call have to be in
// the key lists.
void PosaImatgeTeclaTECVF(tW20BotoTPV* parBoto, const QString& parNom)
{
    if (parNom.isEmpty()) {
        parBoto->setIcon(QIcon());
        return;
    }
    const int mida = 24;
    parBoto->setIcon(QIcon(ImatgeTeclaTECVF(parNom, mida)));
    parBoto->setIconSize(QSize(mida, mida));
}

// Gives the picture a key has from its creation, for the full keyboard's names and the pocket ones
// alike. An empty result means a key that shows only its caption.
QString ImatgeDissenyTeclaTECVF(const QString& parNom)
{
    if (parNom == u"SpeedButtonRETRO" || parNom == u"SB19")
        return QStringLiteral("RETRO");
    if (parNom == u"SpeedButtonINTRO" || parNom == u"SB38")
        return QStringLiteral("INTRO");
    if (parNom == u"SpeedButtonMAYUS1" || parNom == u"SpeedButtonMAYUS2" || parNom == u"SB30")
        return QStringLiteral("MAYUS");
    // Esc of the pocket keyboard: its pages clear every caption of the key.
    if (parNom == u"SB29")
        return QStringLiteral("BOTO_TECV_CANCELAR");
    return QString();
}

// The size is in points, so its height in pixels follows the screen's resolution, unlike the
// search field's font, which is set in pixels.
QFont FontTeclaTECVF(const QString& parFamilia, int parMida, bool parNegreta = false)
{
    QFont font(parFamilia, parMida);
    font.setBold(parNegreta);
    return font;
}

// The caption a flat panel shows for its key: arrows instead of the symbol fonts' private
// characters, which fonts here do not map.
QString CaptionPanellPlaTECVF(const QString& parNom, const QString& parCaptionBoto)
{
    if (parNom == u"SpeedButtonMAYUS1" || parNom == u"SpeedButtonMAYUS2")
        return QStringLiteral("MAY");
    if (parNom == u"SpeedButtonINTRO")
        return QStringLiteral("↵");
    if (parNom == u"SpeedButtonRETRO")
        return QStringLiteral("←");
    if (parNom == u"SpeedButtonESC")
        return QStringLiteral("ESC");
    return parCaptionBoto;
}

// The event is allocated with new because EnviaTecla posts it, and the event queue then owns and
// deletes it. Codes 8, 13 and 27 carry a real key as well as their character, so that an edit
// treats them as Backspace, Enter and Esc.
QKeyEvent* EventCaracterTECVF(ushort parCodi)
{
    switch (parCodi) {
    case 8:
        return new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    case 13:
        return new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case 27:
        return new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    default:
        // A character, not a key: the edit's key bindings (the date's "+") are not pressed.
        return new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(parCodi)));
    }
}

}  // namespace

// ---- Flat key

TM61PanellTecla::TM61PanellTecla(QWidget* parPare) : QFrame(parPare)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    // Without the automatic fill the Window colour that PosaPremut sets would not be painted
    // behind the caption.
    setAutoFillBackground(true);
    PosaPremut(false);
}

void TM61PanellTecla::PosaCaption(const QString& parCaption)
{
    fCaption = parCaption;
    update();
}

void TM61PanellTecla::PosaPremut(bool parPremut)
{
    // Background and text colours are swapped together, as paintEvent takes the caption's colour
    // from the palette and would otherwise draw black on black.
    fPremut = parPremut;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, parPremut ? Qt::black : Qt::white);
    paleta.setColor(QPalette::WindowText, parPremut ? Qt::white : Qt::black);
    setPalette(paleta);
    update();
}

void TM61PanellTecla::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter canvas(this);
    canvas.setFont(font());
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.drawText(contentsRect(), Qt::AlignCenter, fCaption);
}

void TM61PanellTecla::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(this);
}

void TM61PanellTecla::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The OnMouseUp handler may destroy the panel, so the guard is tested before the panel is
    // touched again. The order matters too: the key goes back to white before its click is
    // handled. A release outside the panel still calls OnMouseUp, but is no click.
    const QPointer<TM61PanellTecla> viu(this);
    if (OnMouseUp)
        OnMouseUp(this);
    if (viu && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

// ---- The keyboard window

TM61TECVF::TM61TECVF(QWidget* parPare, bool parAmbVora) : QFrame(parPare)
{
    setObjectName(QStringLiteral("M61TECVF"));
    setFrameShape(parAmbVora ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
    setAutoFillBackground(true);
    const int vora = parAmbVora ? 1 : 0;
    // With a border the window starts at 706 x 311 (704 + 2 by 65 + 241 + 3 + 2), without one at
    // 704 x 309. MostraTeclatPantalla sets another size before showing it.
    resize(kAmpladaTECVF + 2 * vora, kAlcadaPanellBusca + kAlcadaPanellTeclat + 3 + 2 * vora);

    PanellBusca = new QFrame(this);
    PanellBusca->setObjectName(QStringLiteral("PanellBusca"));
    EditBusca = new QLineEdit(PanellBusca);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->setGeometry(14, 16, 574, 32);
    QFont fontBusca = EditBusca->font();
    fontBusca.setPixelSize(21);
    EditBusca->setFont(fontBusca);
    PanellTeclat = new QFrame(this);
    PanellTeclat->setObjectName(QStringLiteral("PanellTeclat"));
    PanellTeclat->setFrameShape(QFrame::NoFrame);
    CreaTecles();
    // The pocket panel is a child of the keyboard panel and is created after the full keys, so it
    // lies over them.
    PanellTeclatPOD = new QFrame(PanellTeclat);
    PanellTeclatPOD->setObjectName(QStringLiteral("PanellTeclatPOD"));
    PanellTeclatPOD->setGeometry(127, 6, 498, 241);
    PanellTeclatPOD->setAutoFillBackground(true);
    for (const QString& nom : TeclesTeclatPOD()) {
        auto* boto = new tW20BotoTPV(PanellTeclatPOD);
        boto->setObjectName(nom);
        boto->setFocusPolicy(Qt::NoFocus);
        boto->hide();
        PosaImatgeTeclaTECVF(boto, ImatgeDissenyTeclaTECVF(nom));
        connect(boto, &QToolButton::clicked, this, [this, boto] { ClicTecla(boto); });
        fTeclesPOD << boto;
    }
    PanellTeclatPOD->hide();
    OmplePanellTeclat();

    // Creation: the capitals set, and the pictures of the touch programs' pocket keys.
    TipusTeclat = 0;
    // PosaMajuscules returns at once when the state does not change. The field must be false here
    // for the call with true to write the first captions on the keys.
    EstatMajuscules = false;
    PosaMajuscules(true);
    const QString modul = M61GLOB ? M61GLOB->CodiModulFitxers : QString();
    if (modul == u"DU" || modul == u"SV") {
        PosaImatgeTeclaTECVF(Tecla(QStringLiteral("SB19")), QStringLiteral("BOTO_TECV_RETROCEDIR"));
        PosaImatgeTeclaTECVF(Tecla(QStringLiteral("SB29")), QStringLiteral("BOTO_TECV_CANCELAR"));
        PosaImatgeTeclaTECVF(Tecla(QStringLiteral("SB38")), QStringLiteral("BOTO_TECV_ACEPTAR"));
    }
}

TM61TECVF::~TM61TECVF()
{
    // The reference is cleared only if it points to this object, so destroying a keyboard built on
    // its own leaves the shared one registered.
    if (ReferenciaTeclat() == this)
        ReferenciaTeclat() = nullptr;
}

// The buttons are appended in the order of TeclesTeclatComplet. PosaDisseny, PosaPanellsPlans and
// PosaEscalat pair button i with design entry i, so this order must not change and the list must
// not be filtered. The buttons stay hidden until a layout shows them.
void TM61TECVF::CreaTecles()
{
    for (const TTeclaTECVF& tecla : TeclesTeclatComplet()) {
        auto* boto = new tW20BotoTPV(PanellTeclat);
        boto->setObjectName(tecla.Nom);
        boto->setGeometry(tecla.Disseny);
        boto->setFocusPolicy(Qt::NoFocus);
        boto->hide();
        PosaImatgeTeclaTECVF(boto, ImatgeDissenyTeclaTECVF(tecla.Nom));
        connect(boto, &QToolButton::clicked, this, [this, boto] { ClicTecla(boto); });
        fTeclesComplet << boto;
    }
}

// The full keys are searched before the pocket ones, so a name present in both lists would give
// the full key. An unknown name gives null.
tW20BotoTPV* TM61TECVF::Tecla(const QString& parNom) const
{
    for (tW20BotoTPV* boto : fTeclesComplet + fTeclesPOD)
        if (boto->objectName() == parNom)
            return boto;
    return nullptr;
}

TM61PanellTecla* TM61TECVF::PanellPla(const QString& parNom) const
{
    for (TM61PanellTecla* panell : fPanellsPlans)
        if (panell->objectName() == parNom)
            return panell;
    return nullptr;
}

// The search panel on top when shown, the keyboard panel below it: as designed in the bordered
// layouts, filling the window in the borderless ones.
void TM61TECVF::OmplePanellTeclat()
{
    const QRect interior = contentsRect();
    int dalt = interior.top();
    // isHidden is asked and not isVisible, because a panel meant to show is not yet visible while
    // the keyboard itself is hidden, and its height would then not be counted.
    if (!PanellBusca->isHidden()) {
        PanellBusca->setGeometry(interior.left(), dalt, interior.width(), kAlcadaPanellBusca);
        dalt += kAlcadaPanellBusca;
    }
    // QRect's bottom is the last row inside the rectangle, hence the + 1. A borderless window 300
    // high has bottom 299, and 299 + 1 - 0 gives the panel the full 300.
    const int alcada = TipusTeclat >= 3 ? interior.bottom() + 1 - dalt : kAlcadaPanellTeclat;
    PanellTeclat->setGeometry(interior.left(), dalt, interior.width(), alcada);
}

void TM61TECVF::PosaTipusTeclat(int parTipus)
{
    if (parTipus == TipusTeclat)
        return;
    // The type is stored first because OmplePanellTeclat reads it to choose the panel's height.
    // The steps that follow also depend on their order: the search panel is shown or hidden, the
    // window resized, the panels laid out, and only then are the keys placed inside them.
    TipusTeclat = parTipus;
    // Only the pocket panel and the flat panels are hidden here. The full buttons need no hiding:
    // layouts 1, 2 and 4 show them again, layout 3 hides them itself, and in layout 5 the pocket
    // panel covers them.
    PanellTeclatPOD->hide();
    for (TM61PanellTecla* panell : fPanellsPlans)
        panell->hide();
    // Starting from the application's palette removes the black background when layout 5 is left.
    QPalette paleta = QApplication::palette(this);
    if (parTipus == 5)
        paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    PanellBusca->setVisible(parTipus == 2);
    if (parTipus == 2) {
        EditBusca->clear();
        // The search panel adds to the height: 65 + 241 + 2 = 308 in a bordered window. A caller
        // that aligns the keyboard by its bottom edge must do so after this.
        resize(width(), kAlcadaPanellBusca + kAlcadaPanellTeclat + 2 * frameWidth());
    }
    OmplePanellTeclat();
    switch (parTipus) {
    case 1:
    case 2:
        PosaDisseny(16);
        break;
    case 3:
        PosaPanellsPlans();
        break;
    case 4:
        PosaEscalat();
        break;
    case 5:
        PosaPOD();
        break;
    default:
        break;
    }
}

// Geometry and font are set again each time, as PosaEscalat may have changed both on the same
// buttons.
void TM61TECVF::PosaDisseny(int parFont)
{
    const QList<TTeclaTECVF>& disseny = TeclesTeclatComplet();
    for (int i = 0; i < fTeclesComplet.size(); ++i) {
        fTeclesComplet[i]->setFont(FontTeclaTECVF(QStringLiteral("Tahoma"), parFont));
        fTeclesComplet[i]->setGeometry(disseny[i].Disseny);
        fTeclesComplet[i]->show();
    }
}

// A second switch to the flat layout places the panels of the first one again.
void TM61TECVF::PosaPanellsPlans()
{
    const QList<TTeclaTECVF>& disseny = TeclesTeclatComplet();
    for (tW20BotoTPV* boto : fTeclesComplet)
        boto->hide();
    // Going backwards makes the first key's panel the last one created, and later siblings lie
    // above earlier ones. Where two panels overlap, the key that comes first in the design is on
    // top.
    for (int i = int(fTeclesComplet.size()) - 1; i >= 0; --i) {
        tW20BotoTPV* boto = fTeclesComplet[i];
        // The panel is named after its button with a P in front. PanellPla finds it by that name
        // on a later switch, and ClicTecla and PosaMajuscules get back to the key from it.
        const QString nom = QStringLiteral("P") + boto->objectName();
        TM61PanellTecla* panell = PanellPla(nom);
        if (!panell) {
            panell = new TM61PanellTecla(boto->parentWidget());
            panell->setObjectName(nom);
            panell->OnClick = [this](TM61PanellTecla* parPanell) { ClicTecla(parPanell); };
            // The Enter panel gets no press handlers, so it is clicked without turning black.
            if (boto->objectName() != u"SpeedButtonINTRO") {
                panell->OnMouseDown = [this](TM61PanellTecla* parPanell) { PremTecla(parPanell); };
                panell->OnMouseUp = [this](TM61PanellTecla* parPanell) { DeixaTecla(parPanell); };
            }
            fPanellsPlans << panell;
        }
        // The place is worked out from the size of the whole window, which must therefore have its
        // final size before the layout is applied.
        QRect lloc = RectanglePanellPla(boto->objectName(), disseny[i].Disseny, width(), height());
        if (boto->objectName() == u"SpeedButtonESPAI")
            lloc.setWidth(lloc.width() - 4);
        panell->setGeometry(lloc);
        panell->setFont(FontTeclaTECVF(QStringLiteral("Arial"), 8));
        // Panels have their own caption, copied from the button as it stands now, in capitals or
        // small letters.
        panell->PosaCaption(CaptionPanellPlaTECVF(boto->objectName(), boto->text()));
        panell->show();
    }
}

void TM61TECVF::PosaEscalat()
{
    const QList<TTeclaTECVF>& disseny = TeclesTeclatComplet();
    const QRect primera = disseny.first().Disseny;
    // The height the design was drawn for: five rows of keys and the top margin counted twice,
    // above and below. A first key at top 3 and 47 high would give 6 + 235 = 241.
    const int d = 2 * primera.top() + 5 * primera.height();
    const int w = width(), h = height();
    for (int i = 0; i < fTeclesComplet.size(); ++i) {
        fTeclesComplet[i]->setGeometry(RectangleTeclaEscalada(disseny[i].Disseny, w, h, d));
        fTeclesComplet[i]->setFont(FontTeclaTECVF(QStringLiteral("Arial"), 12));
        fTeclesComplet[i]->show();
    }
    tW20BotoTPV* retro = Tecla(QStringLiteral("SpeedButtonRETRO"));
    // Moves the right-hand column so that its margin mirrors the left one, less a pixel. With a
    // window 800 wide, a key 100 wide and a left margin of 5 the column starts at 696 and its key
    // ends at 795. It runs after the loop because it needs the scaled width and position.
    const int esquerra = w - retro->width() - Tecla(QStringLiteral("SpeedButtonAOPETITES"))->x() + 1;
    for (const char* nom : {"SpeedButtonRETRO", "SpeedButtonINTRO", "SpeedButtonESC"}) {
        tW20BotoTPV* boto = Tecla(QString::fromLatin1(nom));
        boto->move(esquerra, boto->y());
    }
}

void TM61TECVF::PosaPOD()
{
    const QSize pantalla = MidaPantallaTECVF();
    const int alcada = EscalaAlcadaModeSB(DonaAlcadaPOD(), pantalla.width(), pantalla.height());
    // The panel is only ever made lower here, not higher. The reduction does not add up over
    // several switches, since OmplePanellTeclat has just given the panel its full height back.
    if (alcada < PanellTeclat->height())
        PanellTeclat->resize(PanellTeclat->width(), alcada);
    PanellTeclatPOD->setGeometry(0, 0, PanellTeclat->width(), PanellTeclat->height());
    PanellTeclatPOD->setPalette(palette());
    PanellTeclatPOD->show();
    PanellTeclatPOD->raise();
    for (tW20BotoTPV* boto : fTeclesPOD) {
        const QString nom = boto->objectName();
        boto->setGeometry(RectangleTeclaPOD(nom, PanellTeclatPOD->width(), PanellTeclatPOD->height()));
        // SB19 and SB30 use a smaller, plain font; the other pocket keys are bold.
        const bool petita = nom == u"SB19" || nom == u"SB30";
        boto->setFont(FontTeclaTECVF(QStringLiteral("Arial"), petita ? 10 : 12, !petita));
        boto->show();
    }
}

int TM61TECVF::DonaAlcadaPOD() const
{
    return AlcadaPOD(M61GLOB ? M61GLOB->ModeTerminal : QString(), PanellTeclat->height());
}

void TM61TECVF::PosaMajuscules(bool parEstat)
{
    if (parEstat == EstatMajuscules)
        return;
    EstatMajuscules = parEstat;
    for (tW20BotoTPV* boto : fTeclesComplet)
        boto->setText(CaptionTeclaComplet(boto->objectName(), parEstat));
    // A change of capitals also takes the pocket keyboard back to its letters page, whichever page
    // it was showing.
    PosaLletresPOD(parEstat);
    for (TM61PanellTecla* panell : fPanellsPlans) {
        const QString nom = NomTeclaDePanell(panell->objectName());
        // Keys with a fixed caption are passed over, so the arrows and words the flat layout gave
        // them are not replaced by the button's text.
        if (panell->objectName().startsWith(QStringLiteral("PSpeedButton")) && !TeclaAmbCaptionFixa(nom))
            if (tW20BotoTPV* boto = Tecla(nom))
                panell->PosaCaption(boto->text());
    }
}

// The page in view is not kept in a field: it exists only as the captions on the keys. ClicTecla
// passes the caption of SB00 along with the clicked key for that reason, so a page change must
// rewrite all the pocket captions.
void TM61TECVF::PosaLletresPOD(bool parEstat)
{
    for (tW20BotoTPV* boto : fTeclesPOD)
        boto->setText(CaptionTeclaPOD(boto->objectName(), TPaginaPOD::Lletres, parEstat));
    PosaImatgeTeclaTECVF(Tecla(QStringLiteral("SB30")), QStringLiteral("MAYUS"));
}

void TM61TECVF::PosaNumerosPOD()
{
    for (tW20BotoTPV* boto : fTeclesPOD)
        boto->setText(CaptionTeclaPOD(boto->objectName(), TPaginaPOD::Numeros, EstatMajuscules));
    PosaImatgeTeclaTECVF(Tecla(QStringLiteral("SB30")), QString());
}

void TM61TECVF::PosaSimbolsPOD()
{
    for (tW20BotoTPV* boto : fTeclesPOD)
        boto->setText(CaptionTeclaPOD(boto->objectName(), TPaginaPOD::Simbols, EstatMajuscules));
    PosaImatgeTeclaTECVF(Tecla(QStringLiteral("SB30")), QString());
}

// Asks the window for its focus widget, not the application, so the answer also holds while that
// window is not the active one. A keyboard with no parent has nowhere to type and gives false.
bool TM61TECVF::EditActiuAlPare() const
{
    const QWidget* pare = parentWidget();
    if (!pare)
        return false;
    return qobject_cast<const TM61Edit*>(pare->window()->focusWidget()) != nullptr;
}

void TM61TECVF::ClicTecla(QWidget* parControl)
{
    // Layout 2 types into its own field and needs no edit in the window. In the other layouts a
    // click without a focused TM61Edit is dropped whole, changes of page and capitals included.
    if (!parControl || (TipusTeclat != 2 && !EditActiuAlPare()))
        return;
    const QString nom = NomTeclaDePanell(parControl->objectName());
    QString caption;
    if (auto* panell = qobject_cast<TM61PanellTecla*>(parControl))
        caption = panell->Caption();
    else if (auto* boto = qobject_cast<tW20BotoTPV*>(parControl))
        caption = boto->text();
    const tW20BotoTPV* primera = Tecla(QStringLiteral("SB00"));
    const TClicTecla clic = DonaClicTecla(nom, caption, primera ? primera->text() : QString());
    switch (clic.Accio) {
    case TAccioTecla::Caracter:
        EnviaTecla(clic.Codi);
        break;
    case TAccioTecla::CanviaMajuscules:
        PosaMajuscules(!EstatMajuscules);
        break;
    case TAccioTecla::PaginaLletres:
        PosaLletresPOD(EstatMajuscules);
        break;
    case TAccioTecla::PaginaNumeros:
        PosaNumerosPOD();
        break;
    case TAccioTecla::PaginaSimbols:
        PosaSimbolsPOD();
        break;
    }
}

void TM61TECVF::EnviaTecla(ushort parCodi)
{
    // The handlers come before the layout is looked at, so they also take Enter and Esc in layout
    // 2. A key taken by its handler goes no further.
    if (parCodi == 13 && OnPulsaIntro) {
        OnPulsaIntro(this);
        return;
    }
    if (parCodi == 27 && OnPulsaEscape) {
        OnPulsaEscape(this);
        return;
    }
    if (TipusTeclat == 2) {
        // Backspace removes the last character: "abc" becomes "ab". The limit of min(1, size)
        // leaves an empty text empty. Other characters go at the end, wherever the cursor is.
        if (parCodi == 8)
            EditBusca->setText(EditBusca->text().chopped(std::min<qsizetype>(1, EditBusca->text().size())));
        else
            EditBusca->setText(EditBusca->text() + QChar(parCodi));
        return;
    }
    QWidget* pare = parentWidget();
    QWidget* actiu = pare ? pare->window()->focusWidget() : nullptr;
    // The event is posted, not sent: the edit handles it from the event loop, after the click on
    // the key has finished.
    if (actiu)
        QCoreApplication::postEvent(actiu, EventCaracterTECVF(parCodi));
}

// The panel turns black only when the click would be accepted, so a key that will type nothing
// does not look pressed.
void TM61TECVF::PremTecla(TM61PanellTecla* parPanell)
{
    if (EditActiuAlPare())
        parPanell->PosaPremut(true);
}

void TM61TECVF::DeixaTecla(TM61PanellTecla* parPanell)
{
    if (EditActiuAlPare())
        parPanell->PosaPremut(false);
}

// ---- The unit's routines

TM61TECVF* TeclatPantalla()
{
    return ReferenciaTeclat();
}

// Read only when the keyboard is created for a borderless layout, so it must be filled before that
// call. The position is kept when the keyboard is parented, which makes it relative to the window.
QRect& RectangleTeclatPantalla()
{
    static QRect rectangle;
    return rectangle;
}

bool DibuixPropiTeclesTerminal()
{
    return DibuixPropiTecles();
}

namespace {

// The window the keyboard goes into: the active window, else the one holding the focus; none
// while the program has neither.
QWidget* FinestraActivaTECVF()
{
    if (QWidget* activa = QApplication::activeWindow())
        return activa;
    if (QWidget* focus = QApplication::focusWidget())
        return focus->window();
    return nullptr;
}

}  // namespace

void MostraTeclatPantalla(int parTipus)
{
    const QSize pantalla = MidaPantallaTECVF();
    if (parTipus == 3 && !EsModePDA(pantalla.width()) && !EsModeSB(pantalla.width()))
        parTipus = 4;
    TM61TECVF* teclat = ReferenciaTeclat();
    if (parTipus == 0) {
        if (teclat) {
            // The handlers belong to whoever asked for the keyboard, so they are dropped for the
            // next user. Taking the parent away lets the keyboard outlive the window it was in,
            // ready to be shown again.
            teclat->OnPulsaIntro = nullptr;
            teclat->OnPulsaEscape = nullptr;
            teclat->hide();
            teclat->setParent(nullptr);
        }
        return;
    }
    // Layouts 3 and 4, and any layout on a screen 800 wide, turn the keys' own drawing off. The
    // other layouts turn it on only in SB mode, and elsewhere leave the last value standing.
    if (parTipus == 3 || parTipus == 4 || pantalla.width() == 800)
        DibuixPropiTecles() = false;
    else if (EsModeSB(pantalla.width()))
        DibuixPropiTecles() = true;
    QWidget* activa = FinestraActivaTECVF();
    if (!teclat) {
        // The border is decided once, by the first layout asked for, and stays with the window
        // through later changes.
        const bool senseVora = parTipus >= 3;
        teclat = new TM61TECVF(nullptr, !senseVora);
        ReferenciaTeclat() = teclat;
        // The application frees the keyboard when it ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, teclat, &QObject::deleteLater);
        if (senseVora) {
            teclat->setGeometry(RectangleTeclatPantalla());
        } else {
            teclat->resize(teclat->width(), kAlcadaTeclatAmbVora);
            // Applied before the move because layout 2 makes the window higher. In a window of
            // 1024 x 768, layout 1 lands at x = (1024 - 706) / 2 = 159 and y = 768 - 270 = 498;
            // layout 2, 308 high, at y = 460.
            teclat->PosaTipusTeclat(parTipus);
            if (activa)
                teclat->move((activa->width() - teclat->width()) / 2, activa->height() - teclat->height());
        }
    }
    // Does nothing for a bordered keyboard just created, which already has its layout. A
    // borderless one gets it here, after its geometry, as its keys are sized from the window.
    teclat->PosaTipusTeclat(parTipus);
    if (activa && teclat->parentWidget() != activa) {
        // setParent moves a widget to the corner of its new parent and hides it, so the position
        // is saved and restored, and show comes afterwards.
        const QPoint lloc = teclat->pos();
        teclat->setParent(activa);
        teclat->move(lloc);
    }
    teclat->EditBusca->clear();
    teclat->show();
    teclat->raise();
}

// Deleting a null pointer does nothing, so this can be called when no keyboard was created or
// after it has gone.
void AlliberaTeclatPantalla()
{
    delete ReferenciaTeclat().data();
    ReferenciaTeclat() = nullptr;
}
