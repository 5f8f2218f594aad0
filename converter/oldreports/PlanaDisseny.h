#pragma once

// TPlanaDisseny: one design page of an old report, a section of it (header, detail, footer,
// group page). Its Tag is its index in the report's page table. An external page (a letterhead)
// keeps its items in a file or a table blob and loads them on demand.

#include "LlistaSeleccio.h"
#include "NouControls.h"

#include <functional>
#include <utility>

class TInforme;
class TFormula;
class TTitol;
class TValorsPropSeccio;

// The component palette's state the pages read: the current tool (-1 pointer, 0 label,
// 1 formula, 2 line, 3 figure, 4 image, 5 barcode, 6 circle, 7 variable image).
class TEstatPaleta {
public:
    virtual ~TEstatPaleta() = default;
    int EinaActual() const { return fEina; }
    virtual void SetEinaActual(int parEina) { fEina = parEina; }
    // Back to the pointer (its button down).
    virtual void PremPunter() { fEina = -1; }
    bool EsPunter() const { return fEina < 0; }
    // The class stored for a tool ("TEtiqueta", "TFormula", "TNouShape", "TNouImage",
    // "TCodiBarresEAN"); empty for the pointer and unknown tools.
    static QByteArray ClasseEina(int parEina);

private:
    int fEina = -1;
};

enum class TBotoRatoli { Esquerre, Dret, Mig };

// The cursor the page shows at a point.
enum class TCursorPlana { Defecte, DivisioVertical, Fletxa, Creu };

class TPlanaDisseny : public TNouCustomControl {
    Q_OBJECT  // told apart by qobject_cast

public:
    explicit TPlanaDisseny(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    TPlanaDisseny* ComPlana() override { return this; }
    static const TClasseInforme& ClassePlanaDisseny();

    bool Alineament = true;
    qint32 Align = 0;  // alNone
    QStringList Formula;
    bool SaltPlana = false;
    bool SaltPlanaAbans = false;
    bool IniNumPlana = false;
    bool Repetir = true;
    QString Caption;
    qint32 GSizeX = 283, GSizeY = 283;
    long double GCSizeX = 0.5L, GCSizeY = 0.5L;
    bool GEnabled = true;
    bool GVisible = false;
    qint32 GColor = clBlue;
    bool GRatlles = false;
    QStringList AbansImprimir, DespresImprimir;
    bool CambioBooleano = false;
    bool Externa() const { return fExterna; }
    void SetExterna(bool parValor) { fExterna = parValor; }
    QString Fitxer, BaseDades, Taula, Camp, AliasExterna;
    QStringList Busqueda;
    QString Fondo;

    // Designer state kept with the page.
    bool ExternaCarregada = false;
    qint32 AlcadaPixelsRecordada = 0, THeightRecordada = 0;
    qint32 FilaGrisDesDe = -1, PosicioGrisDesDe = -1;
    // The detail line's height (pixels and twips; 0: the report has no detail line).
    qint32 AlcadaLiniaDetallPixels = 16, AlcadaLiniaDetallTwips = -227;
    // The page of the headers editor: its section dialog shows no extra-information button.
    bool MarcaEditorCapcaleres = false;

    // The section properties dialog of this page (an existing section).
    void EditaPropietats(QObject* parSender) override;
    // The same dialog with the values of a new section, opened from another dialog (the
    // sections and group dialogs); true unless it was cancelled.
    bool EditaPropietatsSeccio(QObject* parDialegCridador);
    // The section dialog's values: title, size (a new section 50 pixels high and as wide as the
    // detail), flags and what of them shows, condition, picture and external source.
    void OmplePropietatsSeccio(TValorsPropSeccio& parDialeg, bool parNova);
    void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    // Reads the section dialog back: a changed height or width (refused with 40533, the edit
    // focused; a question answered 2 applies nothing), then the flags, the source, the
    // condition and the picture. A cancelled dialog changes nothing.
    void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;

    TInforme* Informe() const;  // the parent report, when there is one

    // Grid defaults through the write accessors.
    void ReixaPerDefecte();
    // Children by Top, then Left, topmost first (the order later code walks them in).
    void OrdenaItemsPerPosicio();
    // Reloads an external page from its source; the message (empty when none) is returned.
    QString RecarregaExterna();
    // Saves an external page to its source (raises EM72Error with 45021 on failure).
    void GuardaExterna();

    // ---- The page as a design surface (pixels of the page, y downward).

    // Steps of 10 or less are ignored; below 25 the grid is hidden. Each repaints.
    void SetGSizeX(qint32 parValor);
    void SetGSizeY(qint32 parValor);
    // Stays hidden while a step is below 25.
    void SetGVisible(bool parValor);
    void SetGEnabled(bool parValor);
    void SetGColor(qint32 parValor);
    void SetGRatlles(bool parValor);
    // The background picture (relative to the report folder) is read again on the next paint.
    void SetFondo(const QString& parFondo);
    bool FondoPerCarregar() const { return fFondoPerCarregar; }
    void MarcaFondoCarregat() { fFondoPerCarregar = false; }

    TEstatPaleta* Paleta() const { return fPaleta; }
    void SetPaleta(TEstatPaleta* parPaleta) { fPaleta = parPaleta; }

    // Snapping of a pixel point: (twips, pixels). Horizontal twips on the grid step (half of it
    // in the user-level designer), vertical pixels on whole millimetres (4 pixels), horizontal
    // pixels on whole millimetres of the ruler. A page outside a report (Tag -1) does not snap.
    std::pair<QPoint, QPoint> AjustaPunt(const QPoint& parPixels) const;
    QPoint AjustaAReixa(const QPoint& parTwips) const;

    TCursorPlana CursorPlana(const QPoint& parPunt) const;

    // The rubber band (edges in pixels of the page; right and bottom the edges, not the last pixel).
    struct TBanda {
        bool Activa = false;
        QPoint Inici;
        QPoint Final;  // the last point the band was drawn to
        m61::TRect Rect;
        bool PassadaAlTitol = false;  // the press went to the title bar of the page above
    };
    const TBanda& Banda() const { return fBanda; }
    void PlanaMouseDown(TBotoRatoli parBoto, bool parShift, const QPoint& parPunt);
    void PlanaMouseMove(bool parShift, const QPoint& parPunt);
    // Pointer: the items the band touches are selected (Shift adds); a creation tool creates.
    // Raises "VANTIX:Componente no registrado" for a tool without a registered class.
    void PlanaMouseUp(TBotoRatoli parBoto, bool parShift, const QPoint& parPunt);

    // The press on an item (its own coordinates): a creation tool draws over it; the pointer
    // selects it as the old designer did (Shift adds or removes) and arms a move.
    void SeleccionaControl(TItemInforme& parItem, TBotoRatoli parBoto, bool parShift, const QPoint& parPunt);
    // More than 3 pixels from the press hand the drag to the frame's move handle.
    void ItemMouseMove(TItemInforme& parItem, bool parShift, const QPoint& parPunt);
    void ItemMouseUp(TItemInforme& parItem, TBotoRatoli parBoto, bool parShift, const QPoint& parPunt);
    bool MovimentPendent() const { return fMovimentPendent; }
    // Selects an item (none clears the selection); parAfegeix keeps the others.
    void SeleccionaItem(TItemInforme* parItem, bool parAfegeix);
    // Raises the selection-changed event.
    void CanviSeleccio();
    // The item of the current tool in the band's rectangle; the tool returns to the pointer.
    TItemInforme* CreaItemPaleta();

    // Dropping: an item moves onto this page at the pixel point, unselected.
    void DeixaItem(TItemInforme& parItem, const QPoint& parPunt);
    // A field list entry becomes a formula at the point ("[A B]" for an entry with a blank).
    TFormula* DeixaCamp(const QString& parEntrada, const QPoint& parPunt);
    // Every formula of the page loses its export column.
    void EsborraCoordenadesExport();
    // The items that need a repaint (all but barcodes and opaque shapes) and the page.
    void RepintaItemsPlana();
    // The title bar that a press at the top of this page resizes (user-level designer).
    TTitol* DonaTitolSuperior() const;

    // The selection-changed event (the designer window's buttons, its status).
    std::function<void(TPlanaDisseny&)> OnCanviSeleccio;
    // The page's window: repaint the page (and place its items again).
    std::function<void()> OnRepinta;
    // The page's window: repaint one item.
    std::function<void(TItemInforme&)> OnRepintaItem;

    // As a section of a run: the ruled-paper shading, the background picture (never on the
    // printer), the report's section hook, then the items.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;
    // Whether a section of this height and index alternates the ruled-paper shading.
    static bool EsSeccioPautable(const TInforme& parInforme, int parIndex, qint32 parTHeight);

private:
    void CreixPerItem(const TItemInforme& parItem);
    void EsdevenimentTitol(int parTipus, const QPoint& parPunt);

    bool fExterna = false;
    bool fFondoPerCarregar = true;
    TEstatPaleta* fPaleta = nullptr;
    TBanda fBanda;
    bool fMovimentPendent = false;
    QPoint fPuntPremut;
};

// The horizontal origin (pixels) the page's millimetre rounding counts from: the report's
// parent's Left plus the vertical ruler strip's width. Set by the designer window; unset: 0.
extern std::function<int(const TPlanaDisseny&)> OnOrigenReglaPlana;
// A press (0), move (1) or release (2) handed to a page's title bar, at a point of the page
// below it. Set by the designer window that shows the title bars.
extern std::function<void(TTitol&, int parTipus, const QPoint& parPunt)> OnRatoliTitolPlana;
// A fixed picture drawn on a page asks for its file (the picture-file chooser). Set by the
// designer's windows.
class TNouImage;
extern std::function<void(TNouImage&)> OnTriaImatgePlana;

// The table slot (out) and field position of "ALIAS.FIELD" in the old framework's dictionary;
// -1 when malformed or unknown (never raises).
int PosicioCampDiccionari(const QString& parText, int& parTaula);

// A label, a shape or a formula on a page, at a pixel rectangle; any other class raises
// "Clase no prevista".
TItemInforme* CreaItemPlana(TPlanaDisseny& parPlana, const QByteArray& parClasse, const QRect& parRectangle);
