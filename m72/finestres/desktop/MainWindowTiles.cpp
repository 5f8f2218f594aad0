// The main window's tile chooser path, its pictures (large logo, small logo, help-tile glyphs,
// menu images) and its maximised placement.
#include "M72.Finestres.Main.h"

#include "ButtonImageTable.h"
#include "Buttons.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "M72.MantTerminal.EscollirIcones.h"
#include "MainWindowPictures.h"
#include "MessageBox.h"
#include "WindowOpening.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

namespace {

// A right-button press on a tile offers the chooser once the press is over.
class tFiltreBotoDretTile : public QObject {
public:
    // The window is also the QObject parent, so it owns the filter and destroys it.
    tFiltreBotoDretTile(TM72MainF* parFinestra, int parTile) : QObject(parFinestra), fFinestra(parFinestra), fTile(parTile) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress
            || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
            return QObject::eventFilter(watched, event);
        // Queued, so the chooser opens from the event loop after this handler has returned and not
        // in the middle of the press. With the window as the call's context, Qt drops the call if
        // the window is destroyed first.
        QMetaObject::invokeMethod(fFinestra, [finestra = fFinestra, tile = fTile] { finestra->SpeedButtonMouseDown(tile); },
                                  Qt::QueuedConnection);
        // The press ends here and does not reach the tile itself.
        return true;
    }

private:
    TM72MainF* fFinestra;
    int fTile;
};

}  // namespace

void TM72MainF::PreparaTilesiImatges()
{
    EscollirIcones = [](int parTecla, int& parValor) {
        return TM72MantTerminal_EscollirIconesMFF::ParConfiguraTeclaAccesDirecte(parTecla, parValor);
    };
    // The glyph fits under the key cap of a 34-pixel tile.
    for (int n = cPrimerTile; n <= cDarrerTile; ++n) {
        // One filter for each tile, because the filter carries the tile's number to
        // SpeedButtonMouseDown.
        Tile(n)->installEventFilter(new tFiltreBotoDretTile(this, n));
        Tile(n)->setIconSize(QSize(20, 20));
    }
    for (tM72SpeedButton* tile : fTilesAjuda)
        tile->setIconSize(QSize(20, 20));
    // Without this picture ImageLogo keeps whatever it showed before.
    const QPixmap logo = CarregaBitmapPreferit(QStringLiteral("M72LOGO"));
    if (!logo.isNull())
        ImageLogo->setPixmap(logo);
    // F14 and F13 take their glyphs; a missing one leaves the tile without.
    fTilesAjuda[1]->setIcon(QIcon(CarregaBitmapPreferit(QStringLiteral("BOTOF14"))));
    fTilesAjuda[0]->setIcon(QIcon(CarregaBitmapPreferit(QStringLiteral("BOTOF13"))));
    // A child of the viewport, so its position is in workspace coordinates. Mouse events pass
    // through it to the workspace. It has to exist before CarregaLogo, which uses it unchecked.
    ImageLogoHotitzontal = new QLabel(fAreaMDI->viewport());
    ImageLogoHotitzontal->setObjectName(QStringLiteral("ImageLogoHotitzontal"));
    ImageLogoHotitzontal->setAttribute(Qt::WA_TransparentForMouseEvents);
    CarregaLogo();
    fAreaMDI->viewport()->installEventFilter(this);
}

void TM72MainF::CarregaLogo()
{
    // The workspace colour is painted into the logo's pixels, so a change of that colour needs
    // this method again; CentraLogo alone only moves the label.
    const QColor espai = fAreaMDI->background().color();
    ImageLogoHotitzontal->setPixmap(
        QPixmap::fromImage(FonLogoAmbFons(CarregaBitmapPreferit(QStringLiteral("M72LH")).toImage(), espai)));
    ImageLogoHotitzontal->adjustSize();
    ImageLogoHotitzontal->lower();
    CentraLogo();
}

void TM72MainF::CentraLogo()
{
    // Lets a call that comes before the label is made pass without effect.
    if (!ImageLogoHotitzontal)
        return;
    const QPixmap logo = ImageLogoHotitzontal->pixmap();
    ImageLogoHotitzontal->setGeometry(DonaLlocLogo(fAreaMDI->viewport()->size(), logo.size()));
    // Kept at the bottom of the viewport's children, so that the logo does not cover an open
    // window.
    ImageLogoHotitzontal->lower();
}

QIcon TM72MainF::IconaMenu(int parNumeroBitmap) const
{
    return DonaImatgeMenu(parNumeroBitmap, DemanaColor16(QCoreApplication::arguments()),
                          palette().color(QPalette::Button));
}

namespace {

// What an item's image was drawn from: its picture's number, the 16-colour mode and the colour
// of the buttons' face.
constexpr char cPropietatDibuixIcona[] = "m72DibuixIconaMenu";

}  // namespace

// Gives the actions behind each definition's two tags their picture, and redraws only those whose
// picture number, colour mode or button colour has changed since the last call.
void TM72MainF::PosaIconesMenus(const tM72ArrayDeficinioIconos& parDefinicions, bool parTreuTecles)
{
    const bool color16 = DemanaColor16(QCoreApplication::arguments());
    const QColor cara = palette().color(QPalette::Button);
    for (const tM72DeficinioIcono& definicio : parDefinicions)
        for (int tag : {definicio.TagAccess, definicio.TagAccessCTRL}) {
            // Tag 0 means that the definition has no item there, and a tag without an action is
            // passed over as well.
            QAction* accio = tag != 0 ? fAccions.value(tag) : nullptr;
            if (!accio)
                continue;
            // Must stay ahead of the comparison below: an item whose picture is unchanged still
            // has to lose its key.
            if (parTreuTecles)
                accio->setShortcut(QKeySequence());
            // Picture 12 in high colour on a face of 0xFFF0F0F0 gives "12/0/4293980400".
            const QString dibuix =
                QStringLiteral("%1/%2/%3").arg(definicio.NumeroBitmap).arg(int(color16)).arg(cara.rgba());
            // An action not drawn yet has no such property and reads as an empty string, which
            // never equals the three-part text.
            if (accio->property(cPropietatDibuixIcona).toString() == dibuix)
                continue;
            accio->setIcon(IconaMenu(definicio.NumeroBitmap));
            // Recorded even when the icon came out empty, so a number without a picture is not
            // looked up again at each call.
            accio->setProperty(cPropietatDibuixIcona, dibuix);
        }
}

void TM72MainF::PreparaIconesMenus()
{
    // The call needs somewhere to put its text, which is not used here. Passing false leaves the
    // shortcuts alone.
    QString defecte;
    PosaIconesMenus(OnObteDefinicionsIconesBotonsPrograma(defecte), false);
}

QList<tM72ItemEscollirIcones> TM72MainF::ItemsEscollirIcones() const
{
    QList<tM72ItemEscollirIcones> items;
    auto afegeix = [&items](QAction* parAccio) {
        const int tag = parAccio->property(tM72Idioma::PropietatTag).toInt();
        items.append({tag, parAccio->text(), parAccio->isVisible(), !parAccio->icon().isNull()});
    };
    // Lists each top-level menu followed by its own entries, in menu order. It goes one level
    // down: a submenu inside a menu appears as an item, without its contents.
    for (QAction* menu : menuBar()->actions()) {
        afegeix(menu);
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator())
                    afegeix(item);
    }
    return items;
}

void TM72MainF::SpeedButtonMouseDown(int parTile)
{
    // The chooser starts from the tile's present picture and changes the number in place; when it
    // returns false, nothing has been touched.
    int numero = DonaNumeroBitmapTile(fCadenaIconesUsuari, parTile);
    if (!EscollirIcones || !EscollirIcones(parTile, numero))
        return;
    const QString cadena = PosaBitmapTile(fCadenaIconesUsuari, parTile, numero);
    // The new pictures are applied before they are stored, so they show in the window even when
    // the saving below fails or there is no connection.
    CarregaIconesiShortCuts(cadena);
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    if (glob->DretsAcces)
        glob->DretsAcces->AjustaConfiguracioCarregada();
    tM72DadesDeThread* context = glob->ThreadPrincipal.get();
    // Without an open common connection the saving is skipped silently; the message is for a save
    // that was tried and failed.
    if (context && context->ConnexioComu().Connected()
        && !GravaIconesUsuari(glob->Programa(), glob->LUsuari(), cadena, &context->ConnexioComu()))
        MissatgeDlg(TextPrograma(1491) + QStringLiteral("\n") + context->ConnexioComu().LastError().Message,
                    mtError, mbOK, 0, glob->Programa(), mbdOK);
    AnullaPuntersRegistrats();
}
