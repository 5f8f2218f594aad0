#pragma once

// The designer's frame zone: a widget that owns, paints and hit-tests light frames in four
// layers, keeps their marks (single or group), resizes a single marked frame by its handles,
// marks by rubber band, and tells its host through events. It knows nothing of reports: a
// frame's data is an opaque object, except that the order operations also move it among its
// parent's children when it has one (a report item among its band's items).
//
// The zone never moves frames: the host does it in its OnMouseMove handler, from the press
// position (fZXDown, fZYDown) and each marked frame's fSpriteXDown / fSpriteYDown recorded at
// every press. The ordinary events (OnMouseDown, OnMouseMove, OnMouseUp, OnDblClick) are raised
// after the zone's own work where that work does not take the event; OnDragOver is a query the
// zone asks to choose its cursor.

#include "SpriteGeometry.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class tLLSprite;
class tLLSpriteZonaAmbSprites;

// Frame painter: true when it painted the frame's body itself (the handles are still drawn).
using tLLSpriteOnDibuixa = std::function<bool(tLLSprite* Sender, QPainter& parCanvas)>;
using tLLSpriteOnMarca = std::function<void(tLLSprite* Sender, tLLSpriteTipusMarcatge parMarcatge)>;
using tLLSpriteCanviadaPosiciooMida = std::function<void(tLLSprite* Sender, bool parCanviatX, bool parCanviatY,
                                                         bool parCanviatWidth, bool parCanviatHeight)>;
using tLLSpriteZonaSpritesOnAlta = std::function<void(tLLSpriteZonaAmbSprites* Zona, Qt::MouseButton Button,
                                                      Qt::KeyboardModifiers Shift, int X, int Y)>;
using tLLSpriteZonaSpritesOnDefineixPropietats =
    std::function<void(tLLSpriteZonaAmbSprites* parZonaSprites, tLLSprite* parSprite)>;
using tLLSpriteZonaSpritesOnObteMinMaxInfoSprite =
    std::function<void(tLLSprite* Sender, int& vMinHeight, int& vMinWidth, int& vMaxHeight, int& vMaxWidth)>;
using tLLSpriteZonaSpritesOnPopUp =
    std::function<void(tLLSpriteZonaAmbSprites* Sender, int X, int Y, tLLSprite* parSprite)>;
using tLLSpriteZonaNotifica = std::function<void(tLLSpriteZonaAmbSprites* Sender)>;

// The ordinary mouse events of the control. Shift carries the keyboard modifiers; Buttons the
// buttons held (for a press, with the pressed one).
using tLLSpriteZonaOnMouse = std::function<void(tLLSpriteZonaAmbSprites* Sender, Qt::MouseButton Button,
                                                Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y)>;
using tLLSpriteZonaOnMouseMove = std::function<void(tLLSpriteZonaAmbSprites* Sender, Qt::MouseButtons Buttons,
                                                    Qt::KeyboardModifiers Shift, int X, int Y)>;
// Drag-over query: the zone asks with a source frame (or none) and the pointer; the answer comes
// preset to accepted. The zone only asks while the pointer moves.
using tLLSpriteZonaOnDragOver =
    std::function<void(tLLSpriteZonaAmbSprites* Sender, tLLSprite* Source, int X, int Y, bool& Accept)>;

// The marks of a frame, present exactly while it is marked.
class tLLSpriteMarquesSeleccioSprite {
public:
    explicit tLLSpriteMarquesSeleccioSprite(tLLSprite* parSprite);

    int fSpriteXDown = 0;   // the frame's X and Y at the last press
    int fSpriteYDown = 0;
    tLLSpriteMarcaSeleccio fQuadratActiu = tLLSpriteSPR_msCap;   // the handle being dragged
    int fSpriteWidthDown = 0;   // size when a handle was pressed
    int fSpriteHeightDown = 0;
    tLLSpriteTipusMarcatge TipusMarcatge = tLLSpriteSPRM_No;
    tLLSprite* Sprite = nullptr;

    // The rectangle of a handle; empty for msCap.
    QRect Posicio(tLLSpriteMarcaSeleccio parTipMarca) const;
    // Whether the point lies on that handle.
    bool Assenyalant(tLLSpriteMarcaSeleccio parTipMarca, int X, int Y) const;
    // One resize step towards the pointer (X, Y) with the active handle; raises nothing.
    void CanviaTamany(int X, int Y);
};

class tLLSprite {
public:
    // Raises EM72Error "Owner ha de ser tLLSpriteZonaAmbSprites" when AOwner is not a zone. The
    // frame is not in the zone's list (AddSprite makes frames that are); until the list takes it
    // (Put) its maker owns it.
    explicit tLLSprite(QObject* AOwner);
    ~tLLSprite();
    tLLSprite(const tLLSprite&) = delete;
    tLLSprite& operator=(const tLLSprite&) = delete;

    // Plain stored values: setting them neither repaints nor raises anything.
    int X() const { return fX; }
    int Y() const { return fY; }
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    void PosaX(int parX) { fX = parX; }
    void PosaY(int parY) { fY = parY; }
    void PosaWidth(int parWidth) { fWidth = parWidth; }
    void PosaHeight(int parHeight) { fHeight = parHeight; }
    QRect Rect() const { return QRect(fX, fY, fWidth, fHeight); }

    tLLSpriteOnDibuixa OnDibuixaSprite;
    int Capa = 0;                    // layer 0 to 3, set by AddSprite
    bool EsImatgePattern = false;    // the picture is a fill pattern, not a stretched image
    QImage Dibuix;                   // the frame's own copy; null for plain frames
    QColor ColorFons;                // body colour when there is no picture
    QObject* DadesPtr = nullptr;     // the object the frame stands for; not owned
    std::unique_ptr<tLLSpriteMarquesSeleccioSprite> EdicioMarquesSeleccio;   // while marked
    tLLSpriteZonaAmbSprites* ZonaAmbSprites = nullptr;
    bool Visible = true;             // invisible frames are not painted but are hit by position
    Qt::CursorShape CursorNoEdicio = Qt::ArrowCursor;
    bool NomesMarquesM21iM23 = false;   // horizontal-only resizing
    bool NomesMarquesM12iM32 = false;   // vertical-only resizing

    // Asks the zone to repaint.
    void Invalidate();
    // Last (first) in the zone's list; the data object goes last (first) among its parent's
    // children. Nothing for a frame not in the list.
    void BringToFront();
    void SendToBack();
    // Paints the body (unless OnDibuixaSprite does) and the handles of its mark.
    void DibuixaSprite(QPainter& parCanvas);
    // Sets the mark kind; nothing on a read-only zone. Repaints and normalises group marks when
    // it changed something; raises no event.
    void EdicioMostraMarquesSeleccio(tLLSpriteTipusMarcatge parTipusMarcatge);
    tLLSpriteTipusMarcatge EstaSpriteMarcat() const;

private:
    int fX = 0;
    int fY = 0;
    int fWidth = 0;
    int fHeight = 0;
};

// The zone's frames, in painting order within a layer (later on top). Owns its frames.
class tLLSpriteLlistaSprites {
public:
    tLLSpriteLlistaSprites() = default;
    ~tLLSpriteLlistaSprites();
    tLLSpriteLlistaSprites(const tLLSpriteLlistaSprites&) = delete;
    tLLSpriteLlistaSprites& operator=(const tLLSpriteLlistaSprites&) = delete;

    int Count() const { return int(fLlista.size()); }
    int IndexOf(const tLLSprite* parSprite) const;
    // Raises EM72Error "tLLSprite : Get,Index=<n>" out of range.
    tLLSprite* Get(int Index) const;
    // Raises EM72Error "tLLSprite: Put,Index=<n>" out of range. The list owns parSprite; the
    // frame it replaces is freed unless it is still in the list.
    void Put(int Index, tLLSprite* parSprite);
    tLLSprite* Sprites(int Index) const { return Get(Index); }
    tLLSprite* operator[](int Index) const { return Get(Index); }

    // The zone's own operations (they take and give up ownership).
    void Insereix(int Index, tLLSprite* parSprite);
    void Afegeix(tLLSprite* parSprite) { Insereix(Count(), parSprite); }
    // Frees the frame and removes it; nothing when absent.
    void Esborra(tLLSprite* parSprite);
    void Mou(int parDe, int parA);

    using const_iterator = std::vector<tLLSprite*>::const_iterator;
    const_iterator begin() const { return fLlista.begin(); }
    const_iterator end() const { return fLlista.end(); }

private:
    std::vector<tLLSprite*> fLlista;
};

class tLLSpriteZonaAmbSprites : public QWidget {
    Q_OBJECT
public:
    // Opaque, mode NoEdicio, white, no events, no cursor frame, no data; fills its parent's area
    // at creation (the host places it afterwards).
    explicit tLLSpriteZonaAmbSprites(QWidget* AOwner = nullptr);
    ~tLLSpriteZonaAmbSprites() override;

    QImage WorkSpace;            // each paint is composed here, then shown in one copy
    bool ReadOnly = false;       // frames of this zone cannot be marked
    int fZXDown = 0;             // pointer at the last press in selection mode
    int fZYDown = 0;
    bool fDownAZonaBuidaEnEdicio = false;   // a rubber band is being drawn
    int fZXAct = 0;              // the rubber band's far corner
    int fZYAct = 0;

    tLLSpriteZonaSpritesOnAlta OnOperacioAlta;
    tLLSpriteZonaSpritesOnObteMinMaxInfoSprite OnObteMinMaxInfoSprite;
    tLLSpriteZonaSpritesOnDefineixPropietats OnDefineixPropietats;
    tLLSpriteZonaSpritesOnDefineixPropietats OnClick;
    tLLSpriteCanviadaPosiciooMida OnCanviadaPosiciooMida;
    tLLSpriteOnMarca OnMarcaSprite;
    tLLSpriteZonaNotifica OnPintaFondoZona;
    tLLSpriteZonaNotifica OnAdaptaMarquesGrup;
    tLLSpriteZonaSpritesOnPopUp OnPopUp;

    // The control's ordinary events.
    tLLSpriteZonaOnMouse OnMouseDown;
    tLLSpriteZonaOnMouseMove OnMouseMove;
    tLLSpriteZonaOnMouse OnMouseUp;
    tLLSpriteZonaNotifica OnDblClick;
    tLLSpriteZonaOnDragOver OnDragOver;

    bool fSemaforAdaptantMarquesSeleccio = false;
    tLLSprite* SpriteCursor = nullptr;   // the cursor frame of adding mode
    QColor ColorFons = Qt::white;
    const QImage* DibuixFons = nullptr;  // background pattern, replaces the colour; not owned
    tLLSpriteLlistaSprites LlistaSprites;
    QObject* DadesPtr = nullptr;         // the object the zone stands for; not owned
    bool DibuixarRectangleMultiMarcatge = true;

    tLLSpriteOperacioDefinicioZona OperacioCursor() const { return fOperacioCursor; }
    // Deletes the cursor frame, then sets the mode.
    void PosaOperacioCursor(tLLSpriteOperacioDefinicioZona parOperacio);

    // Raises EM72Error "Capa supera MAXCAPES" for a layer above 3. Without a picture the frame
    // measures 100 x 100; the cursor frame stays last. Nothing is repainted.
    tLLSprite* AddSprite(const QImage* parDibuix, int parCapa, int X, int Y);
    // A new hidden cursor frame at (0, 0) in place of the old one.
    tLLSprite* PosaSpriteaCursor(const QImage* parDibuix, int parCapa);
    // Frees and removes the frame (nothing when not in the list); no repaint.
    void DeleteSprite(tLLSprite* parSprite);
    // Frees and removes every marked frame, then repaints.
    void DeleteSpritesMarcats();
    // The topmost frame under a point (layers 3 to 0, list end to start), visible or not.
    tLLSprite* SpriteaPosicio(int X, int Y) const;
    void AdaptaMarquesGrup();
    // Marks every frame the rectangle touches as Grup, unmarks the others, repaints.
    void MarcaObjectesDeRectangle(const QRect& parRect);

    // Composes the zone into WorkSpace (also what a nested zone copies from its parent).
    void ComposaWorkSpace();
    // The painter on WorkSpace while the zone composes it (for OnPintaFondoZona), else null.
    QPainter* CanvasWorkSpace() const { return fCanvas; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    tLLSpriteZonaAmbSprites* zonaPare() const;
    void premsa(Qt::MouseButton parBoto, Qt::MouseButtons parBotons, Qt::KeyboardModifiers parShift, int X, int Y);
    bool dragOverAccepta(tLLSprite* parFont, int X, int Y);
    void posaCursor(Qt::CursorShape parCursor);

    tLLSpriteOperacioDefinicioZona fOperacioCursor = tLLSpriteOPZ_NoEdicio;
    QPainter* fCanvas = nullptr;
};
