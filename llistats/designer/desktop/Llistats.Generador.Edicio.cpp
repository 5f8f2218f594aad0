// The designer window's work on its surface: the handlers of its zones (adding items, writing
// frames back into centimetres, moving marked frames also from one band into another, a band's
// height by its edge, the rubber band across zones, group marks), the painting of frames and
// band backgrounds, the pop-up menu, the tools and the private clipboard. Split from
// Llistats.Generador.Principal.cpp.

#include "Llistats.Generador.Principal.h"

#include "BarcodeItem.h"
#include "ChartItem.h"
#include "DesignerClipboard.h"
#include "DesignerFiles.h"
#include "DesignerLayout.h"
#include "ImageItem.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.Funcions.h"
#include "PainterCanvas.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>

namespace {

// Null for a zone whose DadesPtr is empty or holds something other than a band. The handlers below
// take that null to mean the free area, so test the result before using it.
tLLBanda* bandaDeZona(const tLLSpriteZonaAmbSprites* parZona)
{
    return dynamic_cast<tLLBanda*>(parZona->DadesPtr);
}

// False as well for a zone without a band, so the free area is treated like a band whose movable
// edge is not the top one.
bool esPeuPagina(const tLLSpriteZonaAmbSprites* parZona)
{
    const tLLBanda* banda = bandaDeZona(parZona);
    return banda && banda->TipoBanda == tLLTB_PiePagina;
}

// True for a single mark and for both group marks; use esMembreGrup where a single mark must not
// count.
bool teMarques(const tLLSprite* parSprite)
{
    return parSprite->EstaSpriteMarcat() != tLLSpriteSPRM_No;
}

bool esMembreGrup(const tLLSprite* parSprite)
{
    const tLLSpriteTipusMarcatge marca = parSprite->EstaSpriteMarcat();
    return marca == tLLSpriteSPRM_PrimerGrup || marca == tLLSpriteSPRM_Grup;
}

// Sets a mark without the zone's normalisation (the window keeps the marks of all zones).
void posaMarca(tLLSprite* parSprite, tLLSpriteTipusMarcatge parMarca)
{
    // Dropping the marks object also drops the press position and active handle stored in it, so
    // an unmarked frame no longer takes part in a drag.
    if (parMarca == tLLSpriteSPRM_No) {
        parSprite->EdicioMarquesSeleccio.reset();
        return;
    }
    // Tested after the unmarking case: a frame in a read-only zone can lose its mark but never
    // gain one. Callers must therefore check EdicioMarquesSeleccio after marking.
    if (parSprite->ZonaAmbSprites && parSprite->ZonaAmbSprites->ReadOnly)
        return;
    // An existing marks object is reused, so turning a single mark into a group mark in mid-drag
    // keeps the press position that mouMarcats starts from.
    if (!parSprite->EdicioMarquesSeleccio)
        parSprite->EdicioMarquesSeleccio = std::make_unique<tLLSpriteMarquesSeleccioSprite>(parSprite);
    parSprite->EdicioMarquesSeleccio->TipusMarcatge = parMarca;
}

// The report whose band list owns the band that owns the item (the background's report for a
// background item).
tLLInforme* informeDeItem(const QObject* parItem)
{
    const QObject* banda = parItem ? parItem->parent() : nullptr;
    if (!banda)
        return nullptr;
    // A background hangs directly from its report, so one step up from it is enough; other bands
    // have their list in between, and the climb then takes one step more.
    if (auto* informe = dynamic_cast<tLLInforme*>(banda->parent()))
        return informe;
    const QObject* llista = banda->parent();
    return llista ? dynamic_cast<tLLInforme*>(llista->parent()) : nullptr;
}

// A dotted line as the report designer draws it: every other pixel.
QPen plomaPuntejada(const QColor& parColor)
{
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scale; the dash pattern
    // counts in pen widths, hence one pixel on and one off.
    QPen ploma(parColor, 0);
    ploma.setDashPattern({1.0, 1.0});
    return ploma;
}

}  // namespace

// ---- The rubber band

tfLLRectangleMarcatge::tfLLRectangleMarcatge(QWidget* parent) : QWidget(parent)
{
    // The rectangle lies over the zones while it is stretched; without this it would take the
    // mouse moves that the zone beneath needs to keep stretching it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Hidden is also a state: OnMouseMove and OnMouseUp read a visible rectangle as a rubber band
    // in progress.
    hide();
}

void tfLLRectangleMarcatge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    // The far corners lie on the last pixel inside the widget, at width - 1 and height - 1. The
    // first point is repeated because a polyline does not close itself.
    const QPoint punts[] = {{0, 0}, {width() - 1, 0}, {width() - 1, height() - 1}, {0, height() - 1}, {0, 0}};
    p.drawPolyline(punts, 5);
}

// The parent given here owns the rectangle. It must be the widget that holds the zones, because
// its geometry is compared directly with theirs in OnMouseUp.
tfLLRectangleMarcatge* tLLGeneradorF::creaRectangleMarcatge(QWidget* parPare)
{
    auto* rectangle = new tfLLRectangleMarcatge(parPare);
    rectangle->setObjectName(QStringLiteral("RectangleMarcatge"));
    return rectangle;
}

QList<tLLSpriteZonaAmbSprites*> tLLGeneradorF::Zones() const
{
    return fZones;
}

// ---- Binding

void tLLGeneradorF::lligaEventsZona(tLLSpriteZonaAmbSprites* parZona, tLLTipusZona parTipus)
{
    // Zones are bound by kind. Menu, marks and presses go to every zone; write-back, moves,
    // releases and drops to all but Membrete; background painting and adding items to all but
    // Lliure.
    parZona->OnPopUp = [this](tLLSpriteZonaAmbSprites* z, int X, int Y, tLLSprite* s) { OnPopUp(z, X, Y, s); };
    parZona->OnAdaptaMarquesGrup = [this](tLLSpriteZonaAmbSprites*) { OnAdaptaMarquesGrup(); };
    parZona->OnObteMinMaxInfoSprite = [](tLLSprite* s, int& minH, int&, int& maxH, int&) {
        // A line's frame may be one pixel high.
        if (dynamic_cast<tLLLinea*>(s->DadesPtr)) {
            // Lowest and highest height are both set to 1, which pins a line's frame to one pixel.
            // For other items the values passed in stay as they are.
            minH = 1;
            maxH = 1;
        }
    };
    parZona->OnMouseDown = [this](tLLSpriteZonaAmbSprites* z, Qt::MouseButton b, Qt::MouseButtons,
                                  Qt::KeyboardModifiers m, int X, int Y) { OnMouseDown(z, b, m, X, Y); };
    parZona->OnMarcaSprite = [this](tLLSprite* s, tLLSpriteTipusMarcatge m) { OnMarcaSprite(s, m); };
    const bool mou = parTipus != tLLTipusZona::Membrete;
    // Without these handlers a Membrete zone still reports presses and marks, but nothing done in
    // it is written back to an item through this window.
    if (mou) {
        parZona->OnCanviadaPosiciooMida = [this](tLLSprite* s, bool x, bool y, bool w, bool h) {
            OnCanviadaPosiciooMida(s, x, y, w, h);
        };
        parZona->OnMouseMove = [this](tLLSpriteZonaAmbSprites* z, Qt::MouseButtons b, Qt::KeyboardModifiers m, int X,
                                      int Y) { OnMouseMove(z, b, m, X, Y); };
        parZona->OnMouseUp = [this](tLLSpriteZonaAmbSprites* z, Qt::MouseButton, Qt::MouseButtons,
                                    Qt::KeyboardModifiers m, int, int) { OnMouseUp(z, m); };
        parZona->OnDragOver = [this](tLLSpriteZonaAmbSprites*, tLLSprite*, int, int, bool& accepta) {
            OnDragOver(accepta);
        };
    }
    if (parTipus != tLLTipusZona::Lliure) {
        // A Lliure zone has no band to paint or to own a new item; OnAltaObjecte throws if it is
        // ever reached from such a zone.
        parZona->OnPintaFondoZona = [this](tLLSpriteZonaAmbSprites* z) { OnPintaFondoZona(z); };
        parZona->OnDefineixPropietats = [](tLLSpriteZonaAmbSprites*, tLLSprite*) {};
        parZona->OnOperacioAlta = [this](tLLSpriteZonaAmbSprites* z, Qt::MouseButton, Qt::KeyboardModifiers, int X,
                                         int Y) { OnAltaObjecte(z, X, Y); };
    }
}

// ---- Tools

tLLfItem* tLLGeneradorF::creaItemEina(QObject* parOwner) const
{
    // The checked tool button decides the class. With an owner the new item belongs to that
    // object; with nullptr the caller must hold it, as EinaClick does. Null comes back when no
    // creating tool is checked, for instance with the arrow.
    if (BotoFormula->isChecked())
        return new tLLFormula(parOwner);
    if (BotoEtiqueta->isChecked())
        return new tLLEtiqueta(parOwner);
    if (BotoLinea->isChecked())
        return new tLLLinea(parOwner);
    if (BotoFigura->isChecked())
        return new tLLFigura(parOwner);
    // Both picture tools create the same class. They differ in EinaClick, where only BotoImatge
    // asks for a file first.
    if (BotoImatge->isChecked() || BotoImatgeVariaBLE->isChecked())
        return new tLLImagen(parOwner);
    if (BotoCodigoBarras->isChecked())
        return new tLLCodigoBarras(parOwner);
    if (BotoGrafico->isChecked())
        return new tLLGrafico(parOwner);
    return nullptr;
}

void tLLGeneradorF::EinaClick(QToolButton* parBoto)
{
    // The zones leave add mode before the cursor items are freed, because the cursor sprites point
    // to those items through plain DadesPtr pointers. Keep this order wherever fItemsCursor is
    // cleared.
    if (parBoto == BotoFletxa) {
        for (tLLSpriteZonaAmbSprites* zona : fZones)
            zona->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
        fItemsCursor.clear();
        return;
    }
    QImage imatge;
    if (parBoto == BotoImatge) {
        QStringList patrons;
        // The filter is built from what the installed Qt image plugins can read, giving patterns
        // such as "*.png *.jpg".
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            patrons << QStringLiteral("*.") + QString::fromLatin1(format);
        const QString fitxer = QFileDialog::getOpenFileName(this, QStringLiteral("Imagen"), QString(),
                                                            QStringLiteral("Imagen (%1)").arg(patrons.join(u' ')),
                                                            nullptr, QFileDialog::DontUseNativeDialog);
        if (!fitxer.isEmpty())
            imatge.load(fitxer);
        // A cancelled dialog and a file that does not load both leave a null image, and the choice
        // falls back to the arrow. The other tools never reach this test.
        if (imatge.isNull()) {
            BotoFletxa->setChecked(true);
            return;
        }
    }
    // Every zone is taken back to selection first, so that the items of the previously chosen tool
    // are no longer in use when they are freed.
    for (tLLSpriteZonaAmbSprites* zona : fZones)
        zona->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
    fItemsCursor.clear();
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        // The free area creates nothing: it shows no cursor item either.
        if (zona->ReadOnly || !bandaDeZona(zona))
            continue;
        // Each editable band zone gets its own cursor sprite and its own item. They cannot share
        // one, since DibuixaSprite writes the cursor's position into the item it draws.
        zona->PosaOperacioCursor(tLLSpriteOPZ_Alta);
        tLLSprite* cursor = zona->PosaSpriteaCursor(nullptr, 0);
        std::unique_ptr<tLLfItem> item(creaItemEina(nullptr));
        if (!item)
            continue;
        if (auto* imatgeItem = dynamic_cast<tLLImagen*>(item.get()); imatgeItem && !imatge.isNull()) {
            imatgeItem->ImagenBinario = imatge;
            // Keeps the picture's proportions at the item's default width: an 800 x 400 picture in
            // an item 4 cm wide becomes 400 * 4 / 800 = 2 cm high. The test keeps a zero width out
            // of the division.
            if (imatge.width() != 0)
                imatgeItem->HeightCm = imatge.height() * imatgeItem->WidthCm / imatge.width();
        }
        // The sprite only borrows the item; fItemsCursor takes ownership below. Moving the
        // unique_ptr does not move the item itself, so this pointer stays valid until the list is
        // cleared.
        cursor->DadesPtr = item.get();
        cursor->PosaWidth(CmAPixels(item->WidthCm));
        cursor->PosaHeight(CmAPixels(item->HeightCm));
        cursor->OnDibuixaSprite = [this](tLLSprite* s, QPainter& p) { return DibuixaSprite(s, p); };
        fItemsCursor.push_back(std::move(item));
    }
}

void tLLGeneradorF::OnAltaObjecte(tLLSpriteZonaAmbSprites* parZona, int X, int Y)
{
    // With the arrow checked a click creates nothing, which also covers a second click after the
    // tool has gone back to the arrow.
    if (BotoFletxa->isChecked())
        return;
    tLLBanda* banda = bandaDeZona(parZona);
    if (!banda)
        throw ELLError(QStringLiteral("OnAltaObjecte en zona no Banda"));
    // The band owns the item from here on, so the item belongs to the report even before it has a
    // frame on the surface.
    tLLfItem* item = creaItemEina(banda);
    if (!item)
        return;
    // The cursor sprite may be missing, so everything taken from it below has a fallback: default
    // size, and the click itself as the top left corner.
    tLLSprite* cursor = parZona->SpriteCursor;
    auto* itemCursor = cursor ? dynamic_cast<tLLfItem*>(cursor->DadesPtr) : nullptr;
    if (auto* imatge = dynamic_cast<tLLImagen*>(item)) {
        if (auto* origen = dynamic_cast<tLLImagen*>(itemCursor)) {
            // The file was loaded only into the cursor's item; the new item starts out blank and
            // needs both the picture and the size worked out from it.
            imatge->HeightCm = origen->HeightCm;
            imatge->WidthCm = origen->WidthCm;
            imatge->EsMetaFile = origen->EsMetaFile;
            imatge->ImagenBinario = origen->ImagenBinario;
            imatge->MetaFile = origen->MetaFile;
        }
    } else if (dynamic_cast<tLLGrafico*>(item) && itemCursor) {
        // A chart takes over only its size; its contents start from the class's own defaults.
        item->WidthCm = itemCursor->WidthCm;
        item->HeightCm = itemCursor->HeightCm;
    }
    const int cursorW = cursor ? cursor->Width() : 0;
    const int cursorH = cursor ? cursor->Height() : 0;
    if (cursor) {
        // The item is centred on the click. With a cursor 40 pixels wide, a click at X = 100 puts
        // the left edge at pixel 80; a click at X = 10 gives -10, which the limit below raises to
        // 0.
        item->LeftCm = PixelsACm(X - cursorW / 2);
        item->TopCm = PixelsACm(Y - cursorH / 2);
    } else {
        item->LeftCm = PixelsACm(X);
        item->TopCm = PixelsACm(Y);
    }
    // Drawn across the band's top or left edge, the item starts at that edge: a negative place
    // would print it in the margin or above the band, where the design surface does not show it.
    item->LeftCm = qMax(0.0, item->LeftCm);
    item->TopCm = qMax(0.0, item->TopCm);
    tLLSprite* nou = PosaItemAZona(parZona, item);
    if (!nou)
        return;
    if (dynamic_cast<tLLLinea*>(item)) {
        // The two flags choose which handles a line offers. mouMarcats must copy both when it
        // rebuilds a frame in another zone, or the line would get the full set there.
        nou->NomesMarquesM21iM23 = true;
        nou->NomesMarquesM12iM32 = false;
    }
    // Clears the marks of all band zones so that the new item ends up as the only one marked in
    // them. Zones without data are passed over, and data that is not a band raises an error.
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        if (!zona->DadesPtr)
            continue;
        if (!bandaDeZona(zona))
            throw ELLError(QStringLiteral("tLLGeneradorF : DadesPtr no es tLLBanda"));
        for (tLLSprite* sprite : zona->LlistaSprites)
            posaMarca(sprite, tLLSpriteSPRM_No);
        zona->update();
    }
    // Must come after the clearing loop, which would otherwise remove this mark again.
    posaMarca(nou, tLLSpriteSPRM_Si);
    // Dragging on from the click stretches the new item.
    if (nou->EdicioMarquesSeleccio) {
        // Sets up the state of a press on handle M33 with the present frame as the starting one. A
        // read-only zone gives no marks object, hence the test around it.
        nou->EdicioMarquesSeleccio->fQuadratActiu = tLLSpriteSPR_msM33;
        nou->EdicioMarquesSeleccio->fSpriteXDown = nou->X();
        nou->EdicioMarquesSeleccio->fSpriteYDown = nou->Y();
        nou->EdicioMarquesSeleccio->fSpriteWidthDown = cursor ? cursorW : nou->Width();
        nou->EdicioMarquesSeleccio->fSpriteHeightDown = cursor ? cursorH : nou->Height();
    }
    // The zone measures the pointer's travel from this point, so it has to match the starting
    // frame stored above.
    parZona->fZXDown = X;
    parZona->fZYDown = Y;
    parZona->update();

    // One item per choice of tool: the arrow is checked again once the item has been placed.
    BotoFletxa->setChecked(true);
    // The tree is rebuilt before the page is loaded, since the page shows the objects selected in
    // the tree and the new item has no node until then.
    if (DialegEstructura)
        DialegEstructura->ConstrueixArbre();
    if (DialegPropietats) {
        DialegPropietats->CarregaPropietats();
        // Formulas and labels get the focus on the editor of their text, ready for typing. The
        // item is complete by now, so an EM72Error about the focus is dropped and must not undo
        // the click.
        try {
            if (dynamic_cast<tLLFormula*>(item))
                DialegPropietats->EnfocaEditor(QStringLiteral("formula"));
            else if (dynamic_cast<tLLEtiqueta*>(item))
                DialegPropietats->EnfocaEditor(QStringLiteral("texto1"));
        } catch (const EM72Error&) {
        }
    }
}

// ---- Frames written back

void tLLGeneradorF::OnCanviadaPosiciooMida(tLLSprite* parSprite, bool parX, bool parY, bool parWidth, bool parHeight)
{
    // A sprite that carries no item has nothing to write back, and the dialog is not told either.
    auto* item = dynamic_cast<tLLfItem*>(parSprite->DadesPtr);
    if (!item)
        return;
    // Values go in through the item's property reader, as a Real, under the property's name, and
    // not by setting the field directly.
    auto escriu = [item](const char* parNom, double parValor) {
        tLLValorStream valor;
        valor.Kind = tLLValorStream::Real;
        valor.Float = parValor;
        item->LlegeixPropietat(QString::fromLatin1(parNom), valor);
    };
    // Only the flagged sides are written. The others keep their exact centimetres, which a trip
    // through whole pixels would round.
    if (parX)
        escriu("LeftCm", PixelsACm(parSprite->X()));
    if (parY)
        escriu("TopCm", PixelsACm(parSprite->Y()));
    if (parWidth)
        escriu("WidthCm", PixelsACm(parSprite->Width()));
    if (parHeight)
        escriu("HeightCm", PixelsACm(parSprite->Height()));
    // Called after the item has been written, so that the page can show the new values.
    if (DialegPropietats)
        DialegPropietats->CanviadaPosicioOMida(parSprite, parX, parY, parWidth, parHeight);
}

// ---- Mouse

void tLLGeneradorF::OnMouseDown(tLLSpriteZonaAmbSprites* parZona, Qt::MouseButton parBoto,
                                Qt::KeyboardModifiers parShift, int X, int Y)
{
    // In add mode the press belongs to the item being created; selection stays as it is.
    if (parZona->OperacioCursor() != tLLSpriteOPZ_Seleccio)
        return;
    tLLSprite* premut = parZona->SpriteaPosicio(X, Y);
    // A press on an empty place, or anywhere in a read-only zone, clears the marks of every zone
    // and selects what the zone stands for. Only zones where a mark was removed are repainted.
    if (!premut || parZona->ReadOnly) {
        for (tLLSpriteZonaAmbSprites* zona : fZones) {
            bool canvi = false;
            for (tLLSprite* sprite : zona->LlistaSprites)
                if (teMarques(sprite)) {
                    posaMarca(sprite, tLLSpriteSPRM_No);
                    canvi = true;
                }
            if (canvi)
                zona->update();
        }
        if (tLLBanda* banda = bandaDeZona(parZona)) {
            // The band's node is selected before the page is loaded, because the page follows the
            // tree's selection.
            if (DialegEstructura)
                DialegEstructura->MarcaTreeNode(banda);
            if (DialegPropietats)
                DialegPropietats->CarregaPropietats();
        } else {
            if (DialegPropietats)
                DialegPropietats->CarregaPropietats();
            // The free area stands for the report, or for its background while that is being
            // edited. The cast gives both branches of the choice one pointer type.
            if (DialegEstructura && InformeMostrat)
                DialegEstructura->MarcaTreeNode(EditantFondo ? static_cast<QObject*>(InformeMostrat->Fondo())
                                                             : InformeMostrat);
        }
        // OnMouseMove sets the split cursor near a band's edge. A press there starts a change of
        // height, so no rubber band may appear.
        const bool vora = bandaDeZona(parZona) && parZona->cursor().shape() == Qt::SplitVCursor;
        if (!vora && parBoto == Qt::LeftButton && !parZona->ReadOnly) {
            // Y is turned from the zone's coordinates into those of the zones' parent: a press at
            // Y = 15 in a zone whose top is at 200 starts the rectangle at 215.
            RectangleMarcatge->setGeometry(X, Y + parZona->y(), 1, 1);
            RectangleMarcatge->show();
            RectangleMarcatge->raise();
        }
        return;
    }
    // From here on a frame was pressed, and only the other zones are dealt with. Without Ctrl,
    // pressing a frame outside any group unmarks theirs, while pressing a group member leaves the
    // group whole so that it can be dragged. With Ctrl, their single marks become group marks.
    const bool grup = esMembreGrup(premut);
    const bool ctrl = parShift & Qt::ControlModifier;
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        if (zona == parZona)
            continue;
        bool canvi = false;
        for (tLLSprite* sprite : zona->LlistaSprites) {
            if (!ctrl && teMarques(sprite) && !grup) {
                posaMarca(sprite, tLLSpriteSPRM_No);
                canvi = true;
            } else if (ctrl && sprite->EstaSpriteMarcat() == tLLSpriteSPRM_Si) {
                posaMarca(sprite, tLLSpriteSPRM_Grup);
                canvi = true;
            }
            // Frames still marked record where they stand now. mouMarcats adds the pointer's
            // travel to these values, so a frame left out here would jump to its place from an
            // earlier press.
            if (sprite->EdicioMarquesSeleccio) {
                sprite->EdicioMarquesSeleccio->fSpriteXDown = sprite->X();
                sprite->EdicioMarquesSeleccio->fSpriteYDown = sprite->Y();
            }
        }
        if (canvi)
            zona->update();
    }
}

void tLLGeneradorF::OnMouseMove(tLLSpriteZonaAmbSprites* parZona, Qt::MouseButtons parBotons,
                                Qt::KeyboardModifiers parShift, int X, int Y)
{
    QWidget* pare = parZona->parentWidget();
    // Done before every return below, so that the ruler follows the pointer in any mode and with
    // no button pressed. The parent's offset is added when there is a parent.
    MouMarquesRegla(X + (pare ? pare->x() : 0), Y + parZona->y() + (pare ? pare->y() : 0));

    if (parZona->OperacioCursor() == tLLSpriteOPZ_Alta) {
        // A move with the left button held means that the item was just placed. The zones go back
        // to selection and this move ends here; the following ones work on the new, marked item.
        if (parBotons & Qt::LeftButton) {
            for (tLLSpriteZonaAmbSprites* zona : fZones)
                zona->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
            fItemsCursor.clear();
        }
        return;
    }
    if (parZona->OperacioCursor() != tLLSpriteOPZ_Seleccio)
        return;

    // A band's height by its edge (the background's zone fills the printable area: it has none).
    if (RectangleMarcatge->isHidden() && bandaDeZona(parZona) && !dynamic_cast<tLLFondo*>(parZona->DadesPtr)) {
        const bool peu = esPeuPagina(parZona);
        // The cursor's shape carries the drag on: once it is the split cursor, a fast move that
        // takes the pointer away from the edge still changes the height.
        if (EsVoraBanda(peu, Y, parZona->height()) || parZona->cursor().shape() == Qt::SplitVCursor) {
            if (parZona->cursor().shape() == Qt::ArrowCursor)
                parZona->setCursor(Qt::SplitVCursor);
            if (parZona->fDownAZonaBuidaEnEdicio && (parBotons & Qt::LeftButton)) {
                // The new height goes to the band in centimetres and to the zone in pixels, and
                // then all the zones are laid out again, as those around it have to shift. The
                // zone keeps at least one pixel even when the height comes out as 0.
                const int alcada = NovaAlcadaBanda(peu, Y, parZona->height());
                tLLBanda* banda = bandaDeZona(parZona);
                banda->HeightCm = PixelsACm(alcada);
                parZona->resize(parZona->width(), std::max(1, alcada));
                disposaZones();
                // No sprite is passed because the height belongs to the band and not to a frame.
                if (DialegPropietats)
                    DialegPropietats->CanviadaPosicioOMida(nullptr, false, false, false, true);
                return;
            }
        }
    }

    // The rubber band, in coordinates of the printable area.
    if (parZona->fDownAZonaBuidaEnEdicio) {
        if (!RectangleMarcatge->isHidden())
            RectangleMarcatge->setGeometry(std::min(parZona->fZXDown, X), std::min(parZona->fZYDown, Y) + parZona->y(),
                                           std::abs(X - parZona->fZXDown) + 1, std::abs(Y - parZona->fZYDown) + 1);
        return;
    }

    // With Ctrl held the mouse changes the selection and does not move frames.
    if (!(parBotons & Qt::LeftButton) || (parShift & Qt::ControlModifier))
        return;
    if (mouMarcats(parZona, X, Y)) {
        // Frames carried into another zone: a selection over several zones is one group.
        int marcats = 0;
        for (tLLSpriteZonaAmbSprites* zona : fZones)
            for (tLLSprite* sprite : zona->LlistaSprites)
                marcats += teMarques(sprite) ? 1 : 0;
        // One marked frame keeps its single mark; with two or more, exactly one must be
        // tLLSpriteSPRM_PrimerGrup.
        if (marcats > 1) {
            tLLSprite* primer = nullptr;
            // An existing first member is kept, the earliest in zone order if there are several.
            for (tLLSpriteZonaAmbSprites* zona : fZones)
                for (tLLSprite* sprite : zona->LlistaSprites)
                    if (sprite->EstaSpriteMarcat() == tLLSpriteSPRM_PrimerGrup && !primer)
                        primer = sprite;
            for (tLLSpriteZonaAmbSprites* zona : fZones) {
                for (tLLSprite* sprite : zona->LlistaSprites) {
                    const tLLSpriteTipusMarcatge marca = sprite->EstaSpriteMarcat();
                    // Single marks and surplus first members join the group. With two single marks
                    // in different zones and no first member yet, the earlier one becomes
                    // PrimerGrup and the later one Grup.
                    if (marca == tLLSpriteSPRM_Si || (marca == tLLSpriteSPRM_PrimerGrup && sprite != primer)) {
                        if (!primer) {
                            primer = sprite;
                            posaMarca(sprite, tLLSpriteSPRM_PrimerGrup);
                        } else {
                            posaMarca(sprite, tLLSpriteSPRM_Grup);
                        }
                    }
                }
                zona->update();
            }
        }
        // Needed only after a change of zone, since only then has an item moved under another band
        // in the tree.
        if (DialegEstructura)
            DialegEstructura->ConstrueixArbre();
    }
}

// Moves every marked frame by the pointer's travel since the press; true when a frame went
// into another zone.
bool tLLGeneradorF::mouMarcats(tLLSpriteZonaAmbSprites* parZona, int X, int Y)
{
    // Travel is counted from the press and not from the last move, so limits met on the way do not
    // add up: a frame stopped at a border returns to its place when the pointer does.
    const int dx = X - parZona->fZXDown;
    const int dy = Y - parZona->fZYDown;
    // A snapshot with one entry per zone, in the order of fZones, so that the zone number
    // DestiVertical returns can be used as an index into both lists.
    QList<tLLZonaGeometria> geometries;
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        const tLLBanda* banda = bandaDeZona(zona);
        geometries << tLLZonaGeometria{zona->y(), zona->height(), banda != nullptr,
                                       banda && banda->TipoBanda == tLLTB_MembretePagina, zona->ReadOnly};
    }
    bool canviZona = false;
    // Frames already put into another zone during this call. If that zone comes later in the loop,
    // they would otherwise be handled a second time.
    QList<tLLSprite*> colocats;
    for (int z = 0; z < fZones.size(); ++z) {
        tLLSpriteZonaAmbSprites* zona = fZones[z];
        // A copy, because the loop deletes sprites from the zone's own list while going through
        // it.
        const QList<tLLSprite*> sprites(zona->LlistaSprites.begin(), zona->LlistaSprites.end());
        for (tLLSprite* sprite : sprites) {
            if (!sprite->EdicioMarquesSeleccio || colocats.contains(sprite) || sprite == zona->SpriteCursor)
                continue;
            // This reference ends with the sprite: whatever is needed from it must be read before
            // DeleteSprite below.
            tLLSpriteMarquesSeleccioSprite& marques = *sprite->EdicioMarquesSeleccio;
            bool canviX = false;
            bool canviY = false;
            const int nouX = marques.fSpriteXDown + dx;
            if (nouX != sprite->X()) {
                // The change is judged after limiting, so a frame already held at the border is
                // not written back again at each move.
                const int x = LimitaXFrame(nouX, sprite->Width(), zona->width());
                canviX = x != sprite->X();
                sprite->PosaX(x);
            }
            const int nouY = marques.fSpriteYDown + dy;
            if (nouY != sprite->Y()) {
                // The answer is a zone and a Y inside it, which may differ from the place asked
                // for; the frame takes desti.Y and not nouY.
                const tLLDestiVertical desti = DestiVertical(geometries, z, sprite->Y(), nouY);
                if (desti.Zona == z) {
                    canviY = desti.Y != sprite->Y();
                    sprite->PosaY(desti.Y);
                } else {
                    tLLSpriteZonaAmbSprites* veina = fZones[desti.Zona];
                    // The item changes owner along with its frame. Both its report, found through
                    // its parents, and the band it belongs to depend on this.
                    auto* item = dynamic_cast<tLLfItem*>(sprite->DadesPtr);
                    if (item)
                        item->setParent(bandaDeZona(veina));
                    // The frame is rebuilt in the neighbouring zone and the old one deleted. Any
                    // further sprite setting that must survive a change of band has to be copied
                    // here too.
                    tLLSprite* nou = veina->AddSprite(nullptr, sprite->Capa, sprite->X(), desti.Y);
                    nou->DadesPtr = sprite->DadesPtr;
                    nou->PosaWidth(sprite->Width());
                    nou->PosaHeight(sprite->Height());
                    nou->Visible = sprite->Visible;
                    nou->OnDibuixaSprite = sprite->OnDibuixaSprite;
                    nou->NomesMarquesM21iM23 = sprite->NomesMarquesM21iM23;
                    nou->NomesMarquesM12iM32 = sprite->NomesMarquesM12iM32;
                    const tLLSpriteTipusMarcatge marca = marques.TipusMarcatge;
                    const int xDown = marques.fSpriteXDown;
                    // The pop-up menu's target would otherwise point to the sprite deleted below.
                    if (SpritePopUp == sprite)
                        SpritePopUp = nullptr;
                    zona->DeleteSprite(sprite);
                    posaMarca(nou, marca);
                    if (nou->EdicioMarquesSeleccio) {
                        nou->EdicioMarquesSeleccio->fSpriteXDown = xDown;
                        // The starting Y is moved into the new zone's coordinates so that start
                        // plus travel gives the present place. With dy = 80 and desti.Y = 5 it
                        // becomes -75, and a next move with dy = 90 gives 15.
                        nou->EdicioMarquesSeleccio->fSpriteYDown = desti.Y - dy;
                    }
                    // Y is always reported, even if its number is unchanged, because it is now
                    // measured from another band's top.
                    OnCanviadaPosiciooMida(nou, canviX, true, false, false);
                    veina->update();
                    // The rest of the loop body is skipped after this, as it would use the deleted
                    // sprite.
                    colocats << nou;
                    canviZona = true;
                    continue;
                }
            }
            if (canviX || canviY)
                OnCanviadaPosiciooMida(sprite, canviX, canviY, false, false);
        }
        bool algunMarcat = false;
        for (tLLSprite* sprite : zona->LlistaSprites)
            algunMarcat = algunMarcat || teMarques(sprite);
        // A zone left without marked frames drops whatever cursor it had for dragging them.
        if (!algunMarcat)
            zona->setCursor(Qt::ArrowCursor);
        // Also a zone whose last marked frame went to another one: its old place is painted over.
        zona->update();
    }
    return canviZona;
}

void tLLGeneradorF::OnMouseUp(tLLSpriteZonaAmbSprites* parZona, Qt::KeyboardModifiers parShift)
{
    parZona->setCursor(Qt::ArrowCursor);
    const bool rectangle = !RectangleMarcatge->isHidden();
    // A plain click, without rubber band or Ctrl, narrows the selection to the pressed zone:
    // frames elsewhere that still stand where they were at the press lose their mark. After a drag
    // their places differ, so a moved group stays marked.
    if (!rectangle && !(parShift & Qt::ControlModifier)) {
        for (tLLSpriteZonaAmbSprites* zona : fZones) {
            if (zona == parZona)
                continue;
            bool canvi = false;
            for (tLLSprite* sprite : zona->LlistaSprites)
                if (sprite->EdicioMarquesSeleccio && sprite->X() == sprite->EdicioMarquesSeleccio->fSpriteXDown
                    && sprite->Y() == sprite->EdicioMarquesSeleccio->fSpriteYDown) {
                    posaMarca(sprite, tLLSpriteSPRM_No);
                    canvi = true;
                }
            if (canvi)
                zona->update();
        }
    }
    // The zone where the rubber band started is skipped here; this loop extends the marking to the
    // other editable zones that the rectangle touches.
    if (rectangle && parZona->fDownAZonaBuidaEnEdicio) {
        const QRect banda = RectangleMarcatge->geometry();
        for (tLLSpriteZonaAmbSprites* zona : fZones) {
            if (zona == parZona || zona->ReadOnly)
                continue;
            const QRect tall = banda.intersected(zona->geometry());
            if (tall.isEmpty())
                continue;
            // The overlap is moved into the zone's own coordinates. A rectangle from Y = 180, 60
            // high, over a zone starting at 200 overlaps it for 40 pixels, passed on as Y = 0 to
            // 39.
            zona->MarcaObjectesDeRectangle(tall.translated(-zona->x(), -zona->y()));
        }
    }
    // As soon as one item that is not a band is selected, reports and bands leave the selection,
    // and the page is loaded again to show items alone.
    if (DialegEstructura) {
        bool item = false;
        for (QObject* objecte : DialegEstructura->ComponentsSeleccionats())
            if (dynamic_cast<tLLfItem*>(objecte) && !dynamic_cast<tLLBanda*>(objecte))
                item = true;
        if (item) {
            DialegEstructura->DesseleccionaInformesiBandes();
            if (DialegPropietats)
                DialegPropietats->CarregaPropietats();
        }
    }
    // Hidden at the end of every release, even when nothing was marked, as a visible rectangle
    // would keep OnMouseMove from handling band edges.
    RectangleMarcatge->hide();
}

void tLLGeneradorF::OnDragOver(bool& parAccepta) const
{
    // The incoming value is overwritten. A drop is accepted unless some zone without data holds a
    // marked frame.
    parAccepta = true;
    for (tLLSpriteZonaAmbSprites* zona : fZones)
        if (!zona->DadesPtr)
            for (tLLSprite* sprite : zona->LlistaSprites)
                if (teMarques(sprite))
                    parAccepta = false;
}

// ---- Marks

void tLLGeneradorF::OnAdaptaMarquesGrup()
{
    // The flag makes a nested call return at once, so marks changed here cannot start the same
    // work again.
    if (fSemaforAdaptantMarquesSeleccio)
        return;
    fSemaforAdaptantMarquesSeleccio = true;
    bool rubberBand = false;
    bool hiHaGrup = false;
    tLLSprite* primer = nullptr;
    // First pass: only the earliest first member, in zone order, keeps that role, and it is noted
    // whether there is any group at all. Without a group the single marks are left alone.
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        rubberBand = rubberBand || zona->fDownAZonaBuidaEnEdicio;
        for (tLLSprite* sprite : zona->LlistaSprites) {
            if (sprite->EstaSpriteMarcat() == tLLSpriteSPRM_PrimerGrup) {
                if (primer)
                    posaMarca(sprite, tLLSpriteSPRM_Grup);
                else
                    primer = sprite;
            }
            hiHaGrup = hiHaGrup || esMembreGrup(sprite);
        }
    }
    if (hiHaGrup) {
        tLLSprite* primerGrup = nullptr;
        for (tLLSpriteZonaAmbSprites* zona : fZones) {
            for (tLLSprite* sprite : zona->LlistaSprites) {
                // Single marks join the group before the next test, so a frame converted just now
                // can also be the candidate for first member.
                if (sprite->EstaSpriteMarcat() == tLLSpriteSPRM_Si)
                    posaMarca(sprite, tLLSpriteSPRM_Grup);
                if (!primerGrup && sprite->EstaSpriteMarcat() == tLLSpriteSPRM_Grup)
                    primerGrup = sprite;
            }
            zona->update();
        }
        // The group has lost its first member. With Ctrl held or a rubber band in progress the
        // earliest member takes over the role; otherwise it goes back to a single mark.
        if (!primer && primerGrup) {
            const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
            posaMarca(primerGrup, ctrl || rubberBand ? tLLSpriteSPRM_PrimerGrup : tLLSpriteSPRM_Si);
        }
    }
    fSemaforAdaptantMarquesSeleccio = false;
}

void tLLGeneradorF::OnMarcaSprite(tLLSprite* parSprite, tLLSpriteTipusMarcatge parMarcatge)
{
    if (!DialegEstructura)
        return;
    // The tree comes first and the page last, since the page is loaded from the tree's selection.
    // In between, a frame that is already a group member keeps its group mark.
    DialegEstructura->MarcaTreeNode(parSprite->DadesPtr);
    if (parSprite->EstaSpriteMarcat() != tLLSpriteSPRM_Grup)
        parSprite->EdicioMostraMarquesSeleccio(parMarcatge);
    if (DialegPropietats)
        DialegPropietats->CarregaPropietats();
}

// ---- Painting

bool tLLGeneradorF::DibuixaSprite(tLLSprite* parSprite, QPainter& parCanvas)
{
    auto* item = dynamic_cast<tLLfItem*>(parSprite->DadesPtr);
    if (!item)
        return true;
    tLLSpriteZonaAmbSprites* zona = parSprite->ZonaAmbSprites;
    const bool esCursor = zona && zona->SpriteCursor == parSprite;
    tLLInforme* informe = nullptr;
    // The cursor's item has no parent to find a report through, so the report on show is used, and
    // its position is taken from the sprite each time it is drawn.
    if (esCursor) {
        informe = InformeMostrat;
        item->LeftCm = PixelsACm(parSprite->X());
        item->TopCm = PixelsACm(parSprite->Y());
    } else {
        informe = informeDeItem(item);
    }
    // Without a report the item cannot be printed, and nothing is drawn, not even a dotted frame.
    if (!informe)
        return true;
    parCanvas.save();
    // The painter is moved to the frame's corner in pixels, and the area below cancels the item's
    // own position: with LeftCm = 3 the area starts at -3, and the sum is 0.
    parCanvas.translate(parSprite->X(), parSprite->Y());
    try {
        // The item paints itself at the frame's corner: the area takes its own position away.
        tLLTamanyPlana area;
        area.LeftCm = -item->LeftCm;
        area.TopCm = -item->TopCm;
        area.WidthCm = item->WidthCm;
        area.HeightCm = item->HeightCm;
        tLLCanvasPainter canvas(parCanvas);
        item->Imprimir(informe, &canvas, area, fZoom, true);
    } catch (const EM72Error&) {
        // A picture or barcode that cannot be drawn leaves its frame empty.
    }
    // Placed after the catch so that the painter gets its state back even when the item raised an
    // EM72Error.
    parCanvas.restore();
    if (dynamic_cast<tLLLinea*>(item) || dynamic_cast<tLLFigura*>(item))
        return true;
    QColor color;
    // The cursor and marked frames get a grey outline. Otherwise only an empty label or formula
    // gets one, a paler one, because nothing else would show where it is.
    if (esCursor || teMarques(parSprite)) {
        color = Qt::gray;
    } else if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(item)) {
        if (etiqueta->Textos.isEmpty() || etiqueta->Textos.first().isEmpty())
            color = QColor(238, 238, 238);
    } else if (auto* formula = dynamic_cast<tLLFormula*>(item)) {
        if (formula->Formula.isEmpty())
            color = QColor(238, 238, 238);
    }
    // A colour never assigned is invalid, which here means no outline.
    if (color.isValid()) {
        parCanvas.save();
        parCanvas.setBrush(Qt::NoBrush);
        parCanvas.setPen(QPen(color, 1, Qt::DotLine));
        // One less in each direction because the outline adds a pixel: a frame 100 pixels wide is
        // drawn with 99 and covers exactly 100.
        parCanvas.drawRect(QRect(parSprite->X(), parSprite->Y(), parSprite->Width() - 1, parSprite->Height() - 1));
        parCanvas.restore();
    }
    return true;
}

void tLLGeneradorF::OnPintaFondoZona(tLLSpriteZonaAmbSprites* parZona)
{
    tLLBanda* banda = bandaDeZona(parZona);
    QPainter* canvas = parZona->CanvasWorkSpace();
    if (!banda || dynamic_cast<tLLFondo*>(banda) || !canvas)
        return;
    const int ample = parZona->width();
    const int alt = parZona->height();
    const QColor silver(0xC0, 0xC0, 0xC0);
    canvas->save();
    canvas->setPen(plomaPuntejada(silver));
    // The dotted line marks the edge opposite the neighbouring content: the top row for a page
    // footer, the bottom row for other bands, so row 39 in a zone 40 pixels high.
    const int fila = banda->TipoBanda == tLLTB_PiePagina ? 0 : alt - 1;
    canvas->drawLine(0, fila, ample - 1, fila);
    if (banda->NumeroEtiquetasLinea > 0) {
        // Labels: what lies right of the label width is not printed.
        const int etiqueta = CmAPixels(banda->WidthCm);
        // In a zone 700 pixels wide with labels of 300, the right-hand 400 are filled. Labels
        // wider than the zone give a width of 0 and nothing is filled.
        canvas->fillRect(QRect(etiqueta, 0, std::max(0, ample - etiqueta), alt), silver);
        canvas->setPen(plomaPuntejada(Qt::gray));
        canvas->drawLine(etiqueta, 0, etiqueta, alt - 1);
    }
    canvas->restore();
}

// ---- Pop-up menu

void tLLGeneradorF::OnPopUp(tLLSpriteZonaAmbSprites* parZona, int X, int Y, tLLSprite* parSprite)
{
    // Two counts are kept: items without bands for aligning and copying, and all selected objects
    // for the drawing order. Aligning needs two items, since the others follow the clicked one.
    int items = 0;
    int objectes = 0;
    if (DialegPropietats) {
        const QList<QObject*> seleccio = DialegPropietats->ObjectesReferenciats();
        objectes = int(seleccio.size());
        for (QObject* objecte : seleccio)
            if (dynamic_cast<tLLfItem*>(objecte) && !dynamic_cast<tLLBanda*>(objecte))
                ++items;
    }
    PopUpItemAlinearVertical->setEnabled(items > 1);
    PopUpItemAlinearHorizontal->setEnabled(items > 1);
    PopUpItemCopiar->setEnabled(items >= 1);
    const QMimeData* dades = QGuiApplication::clipboard()->mimeData();
    PopUpItemPegar->setEnabled(dades && dades->hasFormat(kFormatClipboardDisseny));
    PopUpItemBringToFront->setEnabled(objectes == 1);
    PopUpItemSendToBack->setEnabled(objectes == 1);
    // Kept for PopUpAlinea and PopUpOrdre, which run later: popup() returns before an entry has
    // been chosen.
    SpritePopUp = parSprite;
    PopupMenu->popup(parZona->mapToGlobal(QPoint(X, Y)));
}

void tLLGeneradorF::PopUpAlinea(bool parVertical)
{
    // The target is taken and cleared at once, so that no pointer to a sprite stays behind after
    // the command.
    tLLSprite* sprite = SpritePopUp;
    SpritePopUp = nullptr;
    if (!DialegPropietats)
        return;
    auto* item = sprite ? dynamic_cast<tLLfItem*>(sprite->DadesPtr) : nullptr;
    double valor = 0;
    // The left value includes the report's left margin: an item at 2 cm with a margin of 1.5 cm
    // passes on 3.5. The top value is passed as it is.
    if (item)
        valor = parVertical ? item->TopCm : item->LeftCm + (InformeMostrat ? InformeMostrat->Papel.MargenIzquierdoCm : 0);
    // Fifteen digits hide binary rounding, so that 0.1 + 0.2 is written as 0.3; the point is then
    // replaced by the separator the page expects in typed values.
    const QString text = QString::number(valor, 'g', 15).replace(u'.', SeparadorDecimal());
    // The page applies the value to all the selected objects, as if it had been typed. Without a
    // clicked item an empty text is sent.
    DialegPropietats->AssignaValorPropietat(parVertical ? QStringLiteral("topcm") : QStringLiteral("leftcm"),
                                            item ? text : QString());
}

void tLLGeneradorF::PopUpOrdre(bool parAlFront)
{
    // Only the clicked sprite changes its order. The pointer is cleared first, as in PopUpAlinea.
    tLLSprite* sprite = SpritePopUp;
    SpritePopUp = nullptr;
    if (!sprite)
        return;
    if (parAlFront)
        sprite->BringToFront();
    else
        sprite->SendToBack();
    if (sprite->ZonaAmbSprites)
        sprite->ZonaAmbSprites->update();
}

// ---- Clipboard

void tLLGeneradorF::CopiaObjectesMarcats()
{
    if (!DialegPropietats)
        return;
    const QList<QObject*> seleccio = DialegPropietats->ObjectesReferenciats();
    QList<const tLLfItem*> items;
    for (QObject* objecte : seleccio)
        if (auto* item = dynamic_cast<tLLfItem*>(objecte))
            items << item;
    auto dades = std::make_unique<QMimeData>();
    // A single picture that holds its own image and names no table field is also offered as an
    // ordinary image, which other programs can paste.
    if (seleccio.size() == 1)
        if (auto* imatge = dynamic_cast<tLLImagen*>(seleccio.first());
            imatge && imatge->TablaFichero.trimmed().isEmpty() && !imatge->ImagenBinario.isNull())
            dades->setImageData(imatge->ImagenBinario);
    dades->setData(kFormatClipboardDisseny, TexteClipboardItems(items));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(dades.release());
}

void tLLGeneradorF::EnganxaObjectes()
{
    const QMimeData* dades = QGuiApplication::clipboard()->mimeData();
    if (!dades || !dades->hasFormat(kFormatClipboardDisseny))
        return;
    const QByteArray text = dades->data(kFormatClipboardDisseny);
    if (text.isEmpty() || !DialegEstructura)
        return;
    // The paste goes into the selected band, or into the nearest band above the selected node.
    // With a report selected the climb finds none, and nothing is pasted.
    QObject* node = DialegEstructura->ComponentNodeSeleccionat();
    while (node && !dynamic_cast<tLLBanda*>(node))
        node = node->parent();
    auto* banda = dynamic_cast<tLLBanda*>(node);
    if (!banda)
        return;
    const QList<tLLfItem*> nous = LlegeixClipboardItems(text, *banda);
    if (nous.isEmpty())
        return;
    // The same climb as in informeDeItem, starting from the band: directly to the report for a
    // background, through the band list for the others.
    tLLInforme* informe = dynamic_cast<tLLInforme*>(banda->parent());
    if (!informe && banda->parent())
        informe = dynamic_cast<tLLInforme*>(banda->parent()->parent());
    if (!informe)
        return;
    tLLSpriteZonaAmbSprites* zona = nullptr;
    for (tLLSpriteZonaAmbSprites* z : fZones)
        if (z->DadesPtr == banda)
            zona = z;
    // While the background is on show its items go onto PanelInforme, even if no zone in fZones
    // carries it. A band that is not on show leaves zona null: the items are then pasted without
    // frames.
    if (!zona && InformeMostrat == informe && banda == informe->Fondo())
        zona = PanelInforme;
    if (zona) {
        QList<QObject*> seleccionats;
        for (tLLfItem* item : nous) {
            // An item that already has a frame must not get a second one; it is left out of the
            // new selection too.
            if (BuscaSprite(item))
                continue;
            PosaItemAZona(zona, item);
            if (tLLNodeEstructura* nodeItem = DialegEstructura->AfegeixUnItem(banda, item))
                DialegEstructura->PosaTitolaEstructura(nodeItem);
            seleccionats << item;
        }
        // Selected in one go after the loop, when every pasted item already has its node in the
        // tree.
        DialegEstructura->SeleccionaComponents(seleccionats);
        zona->update();
    }
    // Outside the test for a zone, because the pasted items belong to the report whether or not
    // their band is on show.
    VerificaExpressionsCorrectes(*informe);
}
