/*
 * Paints a two-line summary of a printer with two icons, and turns clicks on it into changes to
 * that printer. The panel owns the printer object, and activations by name or by user fields, the
 * set-up dialog and the clicks all act on it. What to show and what a click means are worked out
 * by VistaInfoImpre and ClicInfoImpre from the printer and the panel's size. A change is followed
 * by update, and the next painting reads the printer again.
 */
#include "M72.Controls.InfoImpre.h"

#include "M72.Defs.DialegsWindows.h"

#include "M72.BD.h"
#include "M72.GLOB.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

namespace {

// The four icons, drawn once and shared by every panel.
struct IconesInfoImpre {
    QPixmap Color, BN, FullV, FullH;
};

QPixmap iconaBarra(bool parColor)
{
    QPixmap pixmap(22, 8);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor colors[] = {QColor(220, 30, 30), QColor(240, 200, 0), QColor(30, 160, 60), QColor(30, 80, 220)};
    // Four bars of 5 pixels start at x = 1, 6, 11 and 16 and end at column 20, just inside the
    // frame drawn below. Without colour they are greys of brightness 40, 90, 140 and 190.
    for (int i = 0; i < 4; ++i)
        p.fillRect(1 + i * 5, 1, 5, 6, parColor ? colors[i] : QColor::fromHsv(0, 0, 40 + 50 * i));
    p.setPen(Qt::black);
    p.drawRect(0, 0, 21, 7);
    return pixmap;
}

QPixmap iconaFull(bool parVertical)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QRect full = parVertical ? QRect(4, 1, 12, 17) : QRect(1, 4, 17, 12);
    p.fillRect(full, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(full);
    p.setPen(QColor(120, 120, 120));
    // Text lines every 3 pixels, kept clear of the border. The upright sheet spans rows 1 to 17
    // and gets lines at 4, 7, 10 and 13; the lying one spans 4 to 15 and gets 7, 10 and 13.
    for (int y = full.top() + 3; y < full.bottom() - 1; y += 3)
        p.drawLine(full.left() + 2, y, full.right() - 2, y);
    return pixmap;
}

const IconesInfoImpre& icones()
{
    // Built on first use instead of at program start, because a QPixmap needs the application
    // object to exist.
    static const IconesInfoImpre instancia{iconaBarra(true), iconaBarra(false), iconaFull(true), iconaFull(false)};
    return instancia;
}

}  // namespace

tM72InfoImpre::tM72InfoImpre(QWidget* parent, std::shared_ptr<tM72ServeiImpressores> parServei, bool parDisseny)
    : tM72Descripcio(parent), fImpressora(std::make_unique<tM72Printer>(std::move(parServei)))
{
    setObjectName(QStringLiteral("tM72InfoImpre"));
    resize(335, 34);
    QFont lletra(QStringLiteral("VeltronaPR9"));
    // A size in pixels keeps the lettering in proportion to the fixed pixel positions used by
    // paintEvent.
    lletra.setPixelSize(11);
    setFont(lletra);
    if (!parDisseny)
        ActivaSegonsPropietatsUsuari();
}

tM72InfoImpre::~tM72InfoImpre() = default;

// The panel counts as activated even if the name matches no printer, since tM72Printer then falls
// back to the service's default.
void tM72InfoImpre::ActivaImpressora(const QString& parNomImpressora)
{
    fImpressora->ActivaImpressora(parNomImpressora);
    fImpressoraActivada = true;
    update();
}

// Common path of the three user printers, which differ in the field names and in parNulAtura.
// Without thread data the values are null variants, and the rule function decides what to do with
// them.
void tM72InfoImpre::activaSegonsUsuari(const char* parNom, const char* parSafata, const char* parColor,
                                       bool parNulAtura)
{
    const tM72DadesDeThread* usuari = ThreadPrincipal();
    auto valor = [usuari](const char* parCamp) {
        return usuari ? usuari->ValorUSU(QLatin1String(parCamp)) : QVariant();
    };
    // When the rule function answers false, the activated flag stays as it was and no repaint is
    // asked for.
    if (!AplicaImpressoraUsuari(*fImpressora, valor(parNom), valor(parSafata), valor(parColor), parNulAtura))
        return;
    fImpressoraActivada = true;
    update();
}

void tM72InfoImpre::ActivaSegonsPropietatsUsuari()
{
    activaSegonsUsuari("U_I_NOMBRE", "U_I_BANDEJA", "U_I_COLOR", true);
}

void tM72InfoImpre::ActivaSegonsPropietats2Usuari()
{
    activaSegonsUsuari("U_I_NOMBRE_2", "U_I_BANDEJA_2", "U_I_COLOR_2", false);
}

void tM72InfoImpre::ActivaSegonsPropietats3Usuari()
{
    activaSegonsUsuari("U_I_NOMBRE_3", "U_I_BANDEJA_3", "U_I_COLOR_3", false);
}

bool tM72InfoImpre::DialegConfigImpressora()
{
    auto* dialeg = new TM72PrinterSetupDialog(this);
    // The dialog only borrows the printer. It is deleted on both outcomes, before the result is
    // looked at.
    dialeg->Impressora = fImpressora.get();
    const bool acceptat = dialeg->Execute(this);
    delete dialeg;
    if (!acceptat)
        return false;
    fImpressora->RefrescaCaches();
    update();
    return true;
}

void tM72InfoImpre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const tM72Color fons = GLOB() ? GLOB()->InactiuFonsColor : cColorFonsInactiuDefecte;
    const tM72Color lletra = GLOB() ? GLOB()->InactiuFontColor : cColorNegre;
    // Leaves a border one pixel wide unpainted around the background.
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor::fromRgba(fons));
    p.setFont(font());
    p.setPen(QColor::fromRgba(lletra));
    // Kept in a member so that VistaPintada reports what was really drawn, even if the printer has
    // changed since.
    fVista = VistaInfoImpre(*fImpressora, fImpressoraActivada, size(), TextProgramaODefecte(802));
    const int w = width();
    const int h = fVista.TopSegonaLinia;
    // Takes right and bottom as exclusive limits, while a QRect built from two points includes
    // both, hence the -1. The call with 5, 1, 100, 18 gives a box 95 wide and 17 high. Longer
    // texts end in an ellipsis.
    auto text = [&](int l, int t, int r, int b, const QString& parText) {
        const QRect caixa(QPoint(l, t), QPoint(r - 1, b - 1));
        p.drawText(caixa, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs,
                   p.fontMetrics().elidedText(parText, Qt::ElideRight, caixa.width()));
    };
    text(5, 1, 100, 18, TextProgramaODefecte(800));
    // The middle column follows the panel's width: at 335 pixels it runs from 65 to 245, and the
    // right-hand one starts at 250.
    text(65, 1, w - 90, 18, fVista.NomImpressora);
    text(w - 85, 1, w - 1, 18, fVista.Color);
    text(5, h, 100, h + 24, TextProgramaODefecte(801));
    text(65, h, w - 90, h + 24, fVista.Paper);
    text(w - 85, h, w - 1, h + 24, TextProgramaODefecte(803));
    p.drawPixmap(fVista.PosicioIconaColor, fVista.IconaColor ? icones().Color : icones().BN);
    p.drawPixmap(fVista.PosicioIconaOrientacio, fVista.IconaVertical ? icones().FullV : icones().FullH);
}

void tM72InfoImpre::mousePressEvent(QMouseEvent* event)
{
    tM72InfoImpreConfiguracionsImpressoraCanviades canvis = 0;
    // The set-up dialog is passed as a callback, so it opens only if the rule function decides
    // that the click asks for it. A false answer ends here without notice or repaint.
    if (!ClicInfoImpre(*fImpressora, size(), event->position().toPoint(), [this] { return DialegConfigImpressora(); },
                       canvis))
        return;
    // The owner is told before the repaint. As update only schedules the painting, changes the
    // owner makes to the printer here appear in it too.
    if (OnCanviadaConfiguracio)
        OnCanviadaConfiguracio(this, canvis);
    update();
}
