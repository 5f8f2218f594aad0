/*
 * Turns mouse events into mark changes, resizes and cursor choices for a zone's frames, and
 * composes those frames in memory before showing them. A press goes through premsa, which records
 * where it happened and then arms a handle, changes marks or starts a rubber band; moves act on
 * that state, and the release settles it and disarms the handles. Every mark change made here goes
 * through EdicioMostraMarquesSeleccio, which creates or destroys the marks object and then calls
 * AdaptaMarquesGrup. The list holds owning raw pointers, so code that may call the host while
 * walking several frames works on a copy of the list.
 */
#include "Llistats.Generador.Sprite.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Handle colours for grouped frames; a frame marked alone gets black, chosen in DibuixaSprite.
const QColor ColorPrimerGrup(0xFF, 0x00, 0x00);
const QColor ColorGrup(0x80, 0x80, 0x80);
const QColor ColorVoraZona(0xC0, 0xC0, 0xC0);

// Clears the re-entry guard however the normalisation ends.
struct SemaforActiu {
    bool& Semafor;
    explicit SemaforActiu(bool& parSemafor) : Semafor(parSemafor) { Semafor = true; }
    ~SemaforActiu() { Semafor = false; }
};

}  // namespace

// ---- marks

tLLSpriteMarquesSeleccioSprite::tLLSpriteMarquesSeleccioSprite(tLLSprite* parSprite) : Sprite(parSprite) {}

// Worked out from the frame's current rectangle on each call, so a moved or resized frame has no
// stored handle positions to refresh.
QRect tLLSpriteMarquesSeleccioSprite::Posicio(tLLSpriteMarcaSeleccio parTipMarca) const
{
    return RectangleMarca(Sprite->Rect(), parTipMarca);
}

bool tLLSpriteMarquesSeleccioSprite::Assenyalant(tLLSpriteMarcaSeleccio parTipMarca, int X, int Y) const
{
    return PuntSobreMarca(Sprite->Rect(), parTipMarca, X, Y);
}

// Gathers the frame's present rectangle, its size and the pointer position at the press, and the
// pointer now, and lets the geometry function work out the new rectangle. premsa must have armed
// fQuadratActiu and stored the press sizes first.
void tLLSpriteMarquesSeleccioSprite::CanviaTamany(int X, int Y)
{
    tLLSpriteZonaAmbSprites* zona = Sprite->ZonaAmbSprites;
    tLLPasCanviaTamany pas;
    pas.Marca = fQuadratActiu;
    pas.Sprite = Sprite->Rect();
    pas.NomesM21iM23 = Sprite->NomesMarquesM21iM23;
    pas.NomesM12iM32 = Sprite->NomesMarquesM12iM32;
    pas.ZXDown = zona->fZXDown;
    pas.ZYDown = zona->fZYDown;
    pas.WidthDown = fSpriteWidthDown;
    pas.HeightDown = fSpriteHeightDown;
    pas.X = X;
    pas.Y = Y;
    pas.ZonaWidth = zona->width();
    pas.ZonaHeight = zona->height();
    int maxHeight = -1;
    int maxWidth = -1;
    // Height comes before width in this handler's parameters. All four are int references, so
    // swapping them would still compile.
    if (zona->OnObteMinMaxInfoSprite)
        zona->OnObteMinMaxInfoSprite(Sprite, pas.MinHeight, pas.MinWidth, maxHeight, maxWidth);
    // The leading :: is needed because this method's own name hides the free function.
    const QRect nou = ::CanviaTamany(pas);
    Sprite->PosaX(nou.x());
    Sprite->PosaY(nou.y());
    Sprite->PosaWidth(nou.width());
    Sprite->PosaHeight(nou.height());
    zona->update();
}

// ---- frame

tLLSprite::tLLSprite(QObject* AOwner)
{
    // A null owner also ends as null here and is rejected by the check below. The owner is only
    // remembered: tLLSprite is not a QObject, so Qt's parent-child deletion does not free it.
    auto* zona = dynamic_cast<tLLSpriteZonaAmbSprites*>(AOwner);
    ComprovaPropietariSprite(zona != nullptr);
    ZonaAmbSprites = zona;
    ColorFons = Qt::black;
}

tLLSprite::~tLLSprite() = default;

void tLLSprite::Invalidate()
{
    if (ZonaAmbSprites)
        ZonaAmbSprites->update();
}

// List order counts only within a layer: a frame of layer 1 brought to the front is still painted
// under, and hit after, the frames of layer 2. No repaint is requested here.
void tLLSprite::BringToFront()
{
    tLLSpriteLlistaSprites& llista = ZonaAmbSprites->LlistaSprites;
    const int index = llista.IndexOf(this);
    if (index < 0)
        return;
    MouComponent(DadesPtr, 100000);
    llista.Mou(index, llista.Count() - 1);
}

void tLLSprite::SendToBack()
{
    tLLSpriteLlistaSprites& llista = ZonaAmbSprites->LlistaSprites;
    const int index = llista.IndexOf(this);
    if (index < 0)
        return;
    MouComponent(DadesPtr, 0);
    llista.Mou(index, 0);
}

void tLLSprite::DibuixaSprite(QPainter& parCanvas)
{
    if (!Visible)
        return;
    // A handler that returns false leaves the body to the code below, which paints over whatever
    // the handler drew.
    if (!(OnDibuixaSprite && OnDibuixaSprite(this, parCanvas))) {
        // The body leaves out the last column and row, as the handles expect.
        const QRect cos(fX, fY, fWidth - 1, fHeight - 1);
        // A frame without a picture gets the plain colour whichever way EsImatgePattern is set.
        if (EsImatgePattern || Dibuix.isNull()) {
            if (!Dibuix.isNull())
                parCanvas.fillRect(cos, QBrush(Dibuix));
            else
                parCanvas.fillRect(cos, ColorFons);
        } else {
            parCanvas.drawImage(cos, Dibuix);
        }
    }
    const tLLSpriteTipusMarcatge marca = EstaSpriteMarcat();
    if (marca == tLLSpriteSPRM_No)
        return;
    const QColor color = marca == tLLSpriteSPRM_PrimerGrup ? ColorPrimerGrup
                         : marca == tLLSpriteSPRM_Grup     ? ColorGrup
                                                           : QColor(Qt::black);
    for (tLLSpriteMarcaSeleccio handle : MarquesVisibles(marca, NomesMarquesM21iM23, NomesMarquesM12iM32))
        parCanvas.fillRect(RectangleMarca(Rect(), handle), color);
}

void tLLSprite::EdicioMostraMarquesSeleccio(tLLSpriteTipusMarcatge parTipusMarcatge)
{
    // Blocks unmarking as well as marking, so callers must test EdicioMarquesSeleccio afterwards
    // instead of assuming that the mark was set.
    if (ZonaAmbSprites->ReadOnly)
        return;
    if (parTipusMarcatge != tLLSpriteSPRM_No) {
        // An existing marks object is reused when only the kind changes, which keeps the press
        // position and the armed handle it holds.
        if (!EdicioMarquesSeleccio)
            EdicioMarquesSeleccio = std::make_unique<tLLSpriteMarquesSeleccioSprite>(this);
        EdicioMarquesSeleccio->TipusMarcatge = parTipusMarcatge;
    } else {
        if (!EdicioMarquesSeleccio)
            return;
        EdicioMarquesSeleccio.reset();
    }
    ZonaAmbSprites->update();
    // Normalising can change the marks of other frames, and of this one, before the call returns.
    ZonaAmbSprites->AdaptaMarquesGrup();
}

tLLSpriteTipusMarcatge tLLSprite::EstaSpriteMarcat() const
{
    return EdicioMarquesSeleccio ? EdicioMarquesSeleccio->TipusMarcatge : tLLSpriteSPRM_No;
}

// ---- frame list

tLLSpriteLlistaSprites::~tLLSpriteLlistaSprites()
{
    for (tLLSprite* sprite : fLlista)
        delete sprite;
}

int tLLSpriteLlistaSprites::IndexOf(const tLLSprite* parSprite) const
{
    // Compares addresses without dereferencing parSprite, which lets callers ask whether a frame
    // they noted earlier is still listed.
    const auto it = std::find(fLlista.begin(), fLlista.end(), parSprite);
    return it == fLlista.end() ? -1 : int(it - fLlista.begin());
}

tLLSprite* tLLSpriteLlistaSprites::Get(int Index) const
{
    ComprovaIndexLlistaSprites(Index, Count(), false);
    return fLlista[size_t(Index)];
}

void tLLSpriteLlistaSprites::Put(int Index, tLLSprite* parSprite)
{
    ComprovaIndexLlistaSprites(Index, Count(), true);
    tLLSprite* anterior = fLlista[size_t(Index)];
    // The new frame is stored before the search, so the old one is freed only if no other entry
    // holds it. With [A, B], Put(0, B) frees A and leaves [B, B]; Put(1, C) then keeps B, still
    // held at 0. Two Puts therefore cannot swap frames; Mou reorders without freeing.
    fLlista[size_t(Index)] = parSprite;
    if (anterior != parSprite && IndexOf(anterior) < 0)
        delete anterior;
}

void tLLSpriteLlistaSprites::Insereix(int Index, tLLSprite* parSprite)
{
    // An index below 0 inserts at the front and one past the end appends. Count() itself is a
    // valid position, which Afegeix uses.
    fLlista.insert(fLlista.begin() + std::clamp(Index, 0, Count()), parSprite);
}

void tLLSpriteLlistaSprites::Esborra(tLLSprite* parSprite)
{
    const int index = IndexOf(parSprite);
    if (index < 0)
        return;
    // The entry goes before the frame is freed, so the list does not hold a dangling pointer.
    fLlista.erase(fLlista.begin() + index);
    delete parSprite;
}

// Moves one frame and shifts those in between, keeping their order. With [A, B, C, D], Mou(0, 2)
// gives [B, C, A, D] and Mou(3, 1) gives [A, D, B, C]. A bad source index is ignored, while the
// target is clamped.
void tLLSpriteLlistaSprites::Mou(int parDe, int parA)
{
    if (parDe < 0 || parDe >= Count())
        return;
    // The test above also rules out an empty list, for which the upper bound would be -1, below
    // the lower one, and std::clamp would be undefined.
    parA = std::clamp(parA, 0, Count() - 1);
    if (parDe < parA)
        std::rotate(fLlista.begin() + parDe, fLlista.begin() + parDe + 1, fLlista.begin() + parA + 1);
    else if (parA < parDe)
        std::rotate(fLlista.begin() + parA, fLlista.begin() + parDe, fLlista.begin() + parDe + 1);
}

// ---- zone

tLLSpriteZonaAmbSprites::tLLSpriteZonaAmbSprites(QWidget* AOwner) : QWidget(AOwner)
{
    // Every paint covers the whole zone from WorkSpace: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Without tracking, Qt sends moves only while a button is held, and neither the hover cursors
    // nor the cursor frame of adding mode would follow the pointer.
    setMouseTracking(true);
    if (AOwner)
        setGeometry(AOwner->rect());
}

tLLSpriteZonaAmbSprites::~tLLSpriteZonaAmbSprites() = default;

// Null means that this is the page zone. Presses and background painting both depend on that
// distinction.
tLLSpriteZonaAmbSprites* tLLSpriteZonaAmbSprites::zonaPare() const
{
    return dynamic_cast<tLLSpriteZonaAmbSprites*>(parentWidget());
}

// The cursor frame is deleted even when the mode stays the same, so a host must set the mode first
// and call PosaSpriteaCursor afterwards.
void tLLSpriteZonaAmbSprites::PosaOperacioCursor(tLLSpriteOperacioDefinicioZona parOperacio)
{
    if (SpriteCursor)
        DeleteSprite(SpriteCursor);
    fOperacioCursor = parOperacio;
}

tLLSprite* tLLSpriteZonaAmbSprites::AddSprite(const QImage* parDibuix, int parCapa, int X, int Y)
{
    // Checked before anything is created, so a rejected layer leaves the list as it was.
    ComprovaCapaSprite(parCapa);
    auto sprite = std::make_unique<tLLSprite>(this);
    if (parDibuix && !parDibuix->isNull()) {
        sprite->Dibuix = parDibuix->copy();
        sprite->PosaWidth(parDibuix->width());
        sprite->PosaHeight(parDibuix->height());
    } else {
        sprite->PosaWidth(100);
        sprite->PosaHeight(100);
    }
    sprite->Capa = parCapa;
    sprite->PosaX(X);
    sprite->PosaY(Y);
    tLLSprite* nou = sprite.release();
    // Keeps the cursor frame last: with [A, cursor], a new B goes in at index 1 and gives [A, B,
    // cursor].
    if (SpriteCursor && LlistaSprites.Count() > 0)
        LlistaSprites.Insereix(LlistaSprites.Count() - 1, nou);
    else
        LlistaSprites.Afegeix(nou);
    return nou;
}

tLLSprite* tLLSpriteZonaAmbSprites::PosaSpriteaCursor(const QImage* parDibuix, int parCapa)
{
    // Removing the old cursor frame also clears SpriteCursor, so AddSprite takes its appending
    // branch and the new frame ends up last.
    if (SpriteCursor)
        DeleteSprite(SpriteCursor);
    tLLSprite* sprite = AddSprite(parDibuix, parCapa, 0, 0);
    SpriteCursor = sprite;
    // Hidden until the first move in adding mode centres it on the pointer; otherwise it could be
    // painted at (0, 0).
    sprite->Visible = false;
    return sprite;
}

void tLLSpriteZonaAmbSprites::DeleteSprite(tLLSprite* parSprite)
{
    if (LlistaSprites.IndexOf(parSprite) < 0)
        return;
    // Cleared here for every caller, so no path that deletes the cursor frame leaves this pointer
    // behind.
    if (parSprite == SpriteCursor)
        SpriteCursor = nullptr;
    LlistaSprites.Esborra(parSprite);
}

void tLLSpriteZonaAmbSprites::DeleteSpritesMarcats()
{
    // Collected first because DeleteSprite erases from the list, which would invalidate the
    // iterators of a loop running over it.
    std::vector<tLLSprite*> marcats;
    for (tLLSprite* sprite : LlistaSprites)
        if (sprite->EstaSpriteMarcat() != tLLSpriteSPRM_No)
            marcats.push_back(sprite);
    for (tLLSprite* sprite : marcats)
        DeleteSprite(sprite);
    update();
}

tLLSprite* tLLSpriteZonaAmbSprites::SpriteaPosicio(int X, int Y) const
{
    for (int capa = LLSpriteMaxCapes; capa >= 0; --capa)
        for (int i = LlistaSprites.Count() - 1; i >= 0; --i) {
            tLLSprite* sprite = LlistaSprites.Get(i);
            // The left and top edges belong to the frame, the right and bottom limits do not: X 10
            // with Width 100 covers 10 to 109.
            if (sprite->Capa == capa && sprite->X() <= X && X < sprite->X() + sprite->Width() && sprite->Y() <= Y &&
                Y < sprite->Y() + sprite->Height())
                return sprite;
        }
    return nullptr;
}

void tLLSpriteZonaAmbSprites::AdaptaMarquesGrup()
{
    // A host handler replaces the built-in normalisation entirely. The guard below does not cover
    // it, so marks changed inside the handler call it again.
    if (OnAdaptaMarquesGrup) {
        OnAdaptaMarquesGrup(this);
        return;
    }
    // Each mark changed in the loop below comes back here through EdicioMostraMarquesSeleccio; the
    // guard ends that nested call at once.
    if (fSemaforAdaptantMarquesSeleccio)
        return;
    SemaforActiu semafor(fSemaforAdaptantMarquesSeleccio);
    std::vector<tLLSpriteTipusMarcatge> marques;
    for (tLLSprite* sprite : LlistaSprites)
        marques.push_back(sprite->EstaSpriteMarcat());
    std::vector<tLLSpriteTipusMarcatge> normals = marques;
    NormalitzaMarquesGrup(normals);
    std::vector<tLLSprite*> sprites(LlistaSprites.begin(), LlistaSprites.end());
    // Only frames whose mark differs are touched. The three vectors share the list's order, so one
    // index serves them all.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (normals[i] != marques[i])
            sprites[i]->EdicioMostraMarquesSeleccio(normals[i]);
}

void tLLSpriteZonaAmbSprites::MarcaObjectesDeRectangle(const QRect& parRect)
{
    // A QRect built from two points keeps them as its corners even when reversed. A band pressed
    // at (10, 10) and dragged to (50, 40) arrives with left 50 and right 10, so the corners are
    // put in order first.
    const QRect rectangle = NormalitzaRectangle(parRect.left(), parRect.top(), parRect.right(), parRect.bottom());
    const std::vector<tLLSprite*> sprites(LlistaSprites.begin(), LlistaSprites.end());
    for (tLLSprite* sprite : sprites) {
        if (sprite == SpriteCursor || !sprite->ZonaAmbSprites->isEnabled())
            continue;
        if (LlistaSprites.IndexOf(sprite) < 0)   // a handler took it away meanwhile
            continue;
        if (RectanglesEsSolapen(rectangle,
                                RectangleInclusiu(sprite->X(), sprite->Y(), sprite->Width(), sprite->Height()))) {
            sprite->EdicioMostraMarquesSeleccio(tLLSpriteSPRM_Grup);
            // Absent when the zone is read-only; the event is raised only for a frame that really
            // carries a mark.
            if (sprite->EdicioMarquesSeleccio) {
                // Taking the present position as the press position makes the rest of the release
                // see this frame as not moved.
                sprite->EdicioMarquesSeleccio->fSpriteXDown = sprite->X();
                sprite->EdicioMarquesSeleccio->fSpriteYDown = sprite->Y();
                if (OnMarcaSprite)
                    OnMarcaSprite(sprite, tLLSpriteSPRM_Grup);
            }
        } else {
            sprite->EdicioMostraMarquesSeleccio(tLLSpriteSPRM_No);
        }
    }
    update();
}

void tLLSpriteZonaAmbSprites::ComposaWorkSpace()
{
    const qreal dpr = devicePixelRatioF();
    // The buffer is sized in device pixels: a 200 x 100 zone at ratio 1.5 gets 300 x 150. With the
    // ratio set on the image, painting code keeps using widget coordinates.
    const QSize mida = size() * dpr;
    if (WorkSpace.size() != mida || WorkSpace.devicePixelRatio() != dpr) {
        // An empty zone still gets one pixel, because QPainter cannot start on a null image.
        WorkSpace = QImage(mida.isEmpty() ? QSize(1, 1) : mida, QImage::Format_RGB32);
        WorkSpace.setDevicePixelRatio(dpr);
    }
    QPainter canvas(&WorkSpace);
    // Published only during composition. The helper below is destroyed before the painter, so
    // CanvasWorkSpace() returns null by the time the painter ends, even if a handler throws.
    fCanvas = &canvas;
    struct Allibera {
        QPainter*& Canvas;
        ~Allibera() { Canvas = nullptr; }
    } allibera{fCanvas};
    const QRect tot(0, 0, width(), height());
    if (DibuixFons && !DibuixFons->isNull())
        canvas.fillRect(tot, QBrush(*DibuixFons));
    else
        canvas.fillRect(tot, ColorFons);

    if (tLLSpriteZonaAmbSprites* pare = zonaPare()) {
        // A band shows the page's last composed image behind its frames.
        const QImage& fons = pare->WorkSpace;
        const qreal fonsDpr = fons.devicePixelRatio();
        // The source rectangle counts the parent image's own pixels, not widget units: a band at x
        // 20 with ratio 2 reads from pixel 40.
        const QRectF origen(x() * fonsDpr, y() * fonsDpr, width() * fonsDpr, height() * fonsDpr);
        if (!fons.isNull())
            canvas.drawImage(QRectF(tot), fons, origen);
        // Raised after the page's image is copied and before the frames, so what the handler draws
        // lies beneath them.
        if (OnPintaFondoZona)
            OnPintaFondoZona(this);
    } else {
        QPen vora(ColorVoraZona, 0, Qt::DotLine);
        canvas.setPen(vora);
        const QPoint punts[] = {{0, 0}, {width() - 1, 0}, {width() - 1, height() - 1}, {0, height() - 1}, {0, 0}};
        canvas.drawPolyline(punts, 5);
        // Frame painters that run next should not inherit the dotted border pen.
        canvas.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    }

    // One pass per layer, lowest first. A single painter serves all frames without save or
    // restore, so state that an OnDibuixaSprite handler leaves set carries over to the next frame.
    for (int capa = 0; capa <= LLSpriteMaxCapes; ++capa)
        for (tLLSprite* sprite : LlistaSprites)
            if (sprite->Capa == capa)
                sprite->DibuixaSprite(canvas);

    if (DibuixarRectangleMultiMarcatge && fDownAZonaBuidaEnEdicio) {
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(Qt::black, 0, Qt::DotLine));
        const QRect banda = NormalitzaRectangle(fZXDown, fZYDown, fZXAct, fZYAct);
        // The outline runs through the band's first corner and stops one pixel short of the far one.
        canvas.drawRect(QRect(banda.topLeft(), banda.bottomRight() - QPoint(1, 1)));
    }
}

void tLLSpriteZonaAmbSprites::paintEvent(QPaintEvent*)
{
    ComposaWorkSpace();
    QPainter pantalla(this);
    pantalla.drawImage(QPointF(0, 0), WorkSpace);
}

void tLLSpriteZonaAmbSprites::posaCursor(Qt::CursorShape parCursor)
{
    // A zone that never set one shows its parent's: the default cursor is set as well.
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != parCursor)
        setCursor(parCursor);
}

bool tLLSpriteZonaAmbSprites::dragOverAccepta(tLLSprite* parFont, int X, int Y)
{
    // Without a handler the answer is yes, which gives the pointing hand.
    bool accepta = true;
    if (OnDragOver)
        OnDragOver(this, parFont, X, Y, accepta);
    return accepta;
}

void tLLSpriteZonaAmbSprites::premsa(Qt::MouseButton parBoto, Qt::MouseButtons parBotons,
                                      Qt::KeyboardModifiers parShift, int X, int Y)
{
    // The page zone itself takes no presses: only band zones inside it edit.
    if (!zonaPare())
        return;
    switch (fOperacioCursor) {
    case tLLSpriteOPZ_NoEdicio:
        return;
    case tLLSpriteOPZ_Alta:
        if (OnOperacioAlta)
            OnOperacioAlta(this, parBoto, parShift, X, Y);
        return;
    case tLLSpriteOPZ_Seleccio:
        break;
    }

    // Stored before any branch below can return, since resizing and the rubber band both measure
    // from this point.
    fZXDown = X;
    fZYDown = Y;
    tLLSprite* premut = SpriteaPosicio(X, Y);

    // A right press ends here: it changes no marks and does not raise OnMouseDown. Sending the
    // frame to the back is only the fallback for a host without a popup handler.
    if (parBoto == Qt::RightButton) {
        if (OnPopUp)
            OnPopUp(this, X, Y, premut);
        else if (premut)
            premut->SendToBack();
        update();
        return;
    }

    // The handles of the frame marked alone are what the user aims at: they are taken first,
    // also where another frame lies over them.
    for (tLLSprite* marcat : LlistaSprites) {
        if (marcat->EstaSpriteMarcat() != tLLSpriteSPRM_Si)
            continue;
        const tLLSpriteMarcaSeleccio marca = MarcaSotaPunt(marcat->Rect(), X, Y);
        if (marca != tLLSpriteSPR_msCap) {
            // Arms the resize that the following moves carry out. The press stops here, with marks
            // unchanged and OnMouseDown not raised.
            marcat->EdicioMarquesSeleccio->fQuadratActiu = marca;
            marcat->EdicioMarquesSeleccio->fSpriteWidthDown = marcat->Width();
            marcat->EdicioMarquesSeleccio->fSpriteHeightDown = marcat->Height();
            return;
        }
    }
    if (premut && premut->EdicioMarquesSeleccio)
        premut->EdicioMarquesSeleccio->fQuadratActiu = tLLSpriteSPR_msCap;

    const bool ctrl = parShift.testFlag(Qt::ControlModifier);
    // Indexes in canvis refer to this copy. It must be taken before BringToFront below, which
    // reorders the list and would make the same indexes point to other frames.
    const std::vector<tLLSprite*> sprites(LlistaSprites.begin(), LlistaSprites.end());
    std::vector<tLLSpriteTipusMarcatge> marques;
    for (tLLSprite* sprite : sprites)
        marques.push_back(sprite->EstaSpriteMarcat());
    const int indexPremut = premut ? LlistaSprites.IndexOf(premut) : -1;
    const std::vector<tLLCanviMarca> canvis = CanvisMarquesPremsa(marques, indexPremut, ctrl);

    for (const tLLCanviMarca& canvi : canvis)
        if (canvi.Index != indexPremut)
            sprites[size_t(canvi.Index)]->EdicioMostraMarquesSeleccio(canvi.Marca);
    // Refreshes the starting point of every marked frame, not just the pressed one, because a
    // group is moved as a whole.
    for (tLLSprite* sprite : sprites)
        if (sprite->EdicioMarquesSeleccio) {
            sprite->EdicioMarquesSeleccio->fSpriteXDown = sprite->X();
            sprite->EdicioMarquesSeleccio->fSpriteYDown = sprite->Y();
        }

    if (premut) {
        if (!OnPopUp)
            premut->BringToFront();
        for (const tLLCanviMarca& canvi : canvis) {
            if (canvi.Index != indexPremut)
                continue;
            premut->EdicioMostraMarquesSeleccio(canvi.Marca);
            const bool teMarques = premut->EdicioMarquesSeleccio != nullptr;
            // An unmarking is always reported, a marking only if it took effect, which it does not
            // on a read-only zone.
            if (OnMarcaSprite && (canvi.Marca == tLLSpriteSPRM_No || teMarques))
                OnMarcaSprite(premut, canvi.Marca);
        }
        // The marks object may have been created just above, with its press position still at 0,
        // so it is recorded again.
        if (premut->EdicioMarquesSeleccio) {
            premut->EdicioMarquesSeleccio->fSpriteXDown = premut->X();
            premut->EdicioMarquesSeleccio->fSpriteYDown = premut->Y();
        }
    } else {
        // The band starts with both corners on the press point; otherwise the far corner of the
        // previous band would remain.
        fZXAct = X;
        fZYAct = Y;
        fDownAZonaBuidaEnEdicio = true;
    }

    // Raised last, so the handler finds marks and press positions already settled.
    if (OnMouseDown)
        OnMouseDown(this, parBoto, parBotons, parShift, X, Y);
}

void tLLSpriteZonaAmbSprites::mousePressEvent(QMouseEvent* event)
{
    // Accepting keeps the event from passing on to the parent widget, which for a band is the page
    // zone.
    event->accept();
    const QPoint punt = event->position().toPoint();
    premsa(event->button(), event->buttons(), event->modifiers(), punt.x(), punt.y());
}

void tLLSpriteZonaAmbSprites::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint punt = event->position().toPoint();
    const int X = punt.x();
    const int Y = punt.y();
    const Qt::MouseButtons botons = event->buttons();
    const Qt::KeyboardModifiers shift = event->modifiers();

    switch (fOperacioCursor) {
    case tLLSpriteOPZ_NoEdicio: {
        const tLLSprite* sprite = SpriteaPosicio(X, Y);
        posaCursor(sprite ? sprite->CursorNoEdicio : Qt::ArrowCursor);
        return;
    }
    case tLLSpriteOPZ_Alta:
        if (SpriteCursor) {
            posaCursor(Qt::BlankCursor);
            // Centres the frame on the pointer: at X 50 a frame 30 wide is placed at 35.
            SpriteCursor->PosaX(X - SpriteCursor->Width() / 2);
            SpriteCursor->PosaY(Y - SpriteCursor->Height() / 2);
            SpriteCursor->Visible = true;
            update();
        } else {
            posaCursor(Qt::CrossCursor);
        }
        break;
    case tLLSpriteOPZ_Seleccio: {
        if (fDownAZonaBuidaEnEdicio) {
            fZXAct = X;
            fZYAct = Y;
            // While the band is visible the move ends here and the host gets no OnMouseMove; with
            // drawing switched off the host still receives it.
            if (DibuixarRectangleMultiMarcatge) {
                update();
                return;
            }
            break;
        }
        // An armed handle takes the move whatever lies under the pointer, and OnMouseMove is not
        // raised. Returning from inside the loop means the list is not walked further after the
        // handler has run.
        for (tLLSprite* sprite : LlistaSprites) {
            if (!sprite->EdicioMarquesSeleccio || sprite->EdicioMarquesSeleccio->fQuadratActiu == tLLSpriteSPR_msCap)
                continue;
            // Kept to tell the host which values changed. The event is raised even when the step
            // changed none of them.
            const QRect abans = sprite->Rect();
            sprite->EdicioMarquesSeleccio->CanviaTamany(X, Y);
            const QRect despres = sprite->Rect();
            if (OnCanviadaPosiciooMida)
                OnCanviadaPosiciooMida(sprite, abans.x() != despres.x(), abans.y() != despres.y(),
                                       abans.width() != despres.width(), abans.height() != despres.height());
            return;
        }
        const bool esquerre = botons.testFlag(Qt::LeftButton);
        tLLSprite* sprite = SpriteaPosicio(X, Y);
        if (sprite && sprite->EstaSpriteMarcat() != tLLSpriteSPRM_No) {
            const tLLSpriteMarcaSeleccio marca = MarcaSotaPunt(sprite->Rect(), X, Y);
            const bool m11 = marca == tLLSpriteSPR_msM11;
            // The horizontal-only flag wins if both restrictions are set. On a restricted frame,
            // handles other than the two tested fall through to the plain pointing or drag
            // cursors.
            if (sprite->NomesMarquesM21iM23 && (m11 || marca == tLLSpriteSPR_msM13))
                posaCursor(Qt::SizeHorCursor);
            else if (!sprite->NomesMarquesM21iM23 && sprite->NomesMarquesM12iM32 &&
                     (m11 || marca == tLLSpriteSPR_msM31))
                posaCursor(Qt::SizeVerCursor);
            else if (!sprite->NomesMarquesM21iM23 && !sprite->NomesMarquesM12iM32 && marca != tLLSpriteSPR_msCap)
                posaCursor(m11 || marca == tLLSpriteSPR_msM33   ? Qt::SizeFDiagCursor
                           : marca == tLLSpriteSPR_msM13 || marca == tLLSpriteSPR_msM31 ? Qt::SizeBDiagCursor
                           : marca == tLLSpriteSPR_msM12 || marca == tLLSpriteSPR_msM32 ? Qt::SizeVerCursor
                                                                                        : Qt::SizeHorCursor);
            else if (esquerre && !shift.testFlag(Qt::ControlModifier))
                posaCursor(dragOverAccepta(sprite, X, Y) ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
            else
                posaCursor(Qt::PointingHandCursor);
        } else if (sprite) {
            // On a read-only zone the cursor stays as it was over an unmarked frame.
            if (!ReadOnly)
                posaCursor(Qt::PointingHandCursor);
        } else if (Y < 0 || Y > height() || esquerre) {
            // Qt keeps sending moves to the zone where the button went down, so Y can lie above or
            // below it. The host is asked with no source frame.
            posaCursor(dragOverAccepta(nullptr, X, Y) ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        } else {
            posaCursor(Qt::ArrowCursor);
        }
        break;
    }
    }
    if (OnMouseMove)
        OnMouseMove(this, botons, shift, X, Y);
}

void tLLSpriteZonaAmbSprites::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint punt = event->position().toPoint();
    const int X = punt.x();
    const int Y = punt.y();
    // Remembered now because the mark decision below also needs it, while the flag itself is
    // cleared only near the end.
    const bool rectangle = fDownAZonaBuidaEnEdicio;
    // Uses the corner stored by the last move, not the release point.
    if (rectangle)
        MarcaObjectesDeRectangle(QRect(QPoint(fZXAct, fZYAct), QPoint(fZXDown, fZYDown)));

    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->buttons(), event->modifiers(), X, Y);

    // Copied after OnMouseUp, where the host may have moved, added or deleted frames.
    const std::vector<tLLSprite*> sprites(LlistaSprites.begin(), LlistaSprites.end());
    std::vector<tLLSpriteTipusMarcatge> marques;
    std::vector<bool> noMogut;
    for (tLLSprite* sprite : sprites) {
        marques.push_back(sprite->EstaSpriteMarcat());
        const tLLSpriteMarquesSeleccioSprite* m = sprite->EdicioMarquesSeleccio.get();
        // True only for a marked frame still at its press position: pressed at X 40 and Y 20, it
        // must be at 40 and 20 now. Unmarked frames give false.
        noMogut.push_back(m && m->fSpriteXDown == sprite->X() && m->fSpriteYDown == sprite->Y());
    }
    tLLSprite* sota = SpriteaPosicio(X, Y);
    const int indexSota = sota ? LlistaSprites.IndexOf(sota) : -1;
    for (const tLLCanviMarca& canvi : CanvisMarquesDeixa(marques, noMogut, indexSota,
                                                         event->modifiers().testFlag(Qt::ControlModifier), rectangle))
        if (LlistaSprites.IndexOf(sprites[size_t(canvi.Index)]) >= 0)
            sprites[size_t(canvi.Index)]->EdicioMostraMarquesSeleccio(canvi.Marca);
    // Disarms the handles; otherwise the next move, even with no button held, would go on
    // resizing.
    for (tLLSprite* sprite : LlistaSprites)
        if (sprite->EdicioMarquesSeleccio)
            sprite->EdicioMarquesSeleccio->fQuadratActiu = tLLSpriteSPR_msCap;

    if (rectangle) {
        AdaptaMarquesGrup();
        fDownAZonaBuidaEnEdicio = false;
        update();
    }
    // OnClick belongs to the non-editing mode and comes on release, with null when no frame is
    // under the pointer.
    if (fOperacioCursor == tLLSpriteOPZ_NoEdicio && OnClick)
        OnClick(this, SpriteaPosicio(X, Y));
}

void tLLSpriteZonaAmbSprites::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint punt = event->position().toPoint();
    // A double click is first a press, as the toolkit delivers it.
    premsa(event->button(), event->buttons(), event->modifiers(), punt.x(), punt.y());
    if (event->button() != Qt::LeftButton)
        return;
    if (OnDblClick)
        OnDblClick(this);
    if (OnDefineixPropietats &&
        (fOperacioCursor == tLLSpriteOPZ_NoEdicio || fOperacioCursor == tLLSpriteOPZ_Seleccio)) {
        // The press above may have started a rubber band on empty ground. It is dropped before the
        // host is called, so later moves do not stretch it and the release does not mark by it.
        fDownAZonaBuidaEnEdicio = false;
        update();
        OnDefineixPropietats(this, SpriteaPosicio(punt.x(), punt.y()));
    }
}

void tLLSpriteZonaAmbSprites::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (SpriteCursor) {
        SpriteCursor->Visible = false;
        // Repaints at once instead of queuing an update, so the cursor frame disappears as the
        // pointer leaves; the next move in adding mode shows it again.
        repaint();
    }
}
