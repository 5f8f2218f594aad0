#pragma once

// The extra-fields design surface laid over a maintenance window: a copy of the window's tabs
// and buttons without function, the extra tabs with their objects as inert controls that the
// user selects, moves, resizes, aligns, adds and deletes; the sizing handles that mark the
// selection. The companion dialogs (tabs, structure, properties) follow it. The surface edits
// the table's layout in place and never touches the database: on accept or cancel it posts
// 1802 to its owner, which stores or discards.

#include "M72.CampsExtra.Tipus0.h"
#include "MaintenanceWindow.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QRubberBand;
class QScrollArea;
class QToolButton;
class tM72Pagecontrol;
class TM72cExtraFrameDisseny;
class TM72CampsExtraFinestraDlgContenidora;

enum tM72cExtraFrameOperacio { opSeleccio = 0, opAlta = 1 };

// A 5 x 5 black square marking a selected object; the eight of an object resize it, a label's
// only one moves it.
class tNodeMarcatge : public QWidget {
    Q_OBJECT
public:
    tNodeMarcatge(QWidget* parObjecte, int parTipusResize, TM72cExtraFrameDisseny* parMantX);
    // -1: the move handle of a label; 0 to 7 clockwise from the top-left corner.
    const int TipusResize;
    TM72cExtraFrameDisseny* const MantX;
    QWidget* Objecte() const { return fObjecte; }
    // Whether it paints red now (the reference object's top-left handle of a group).
    bool EsVermell() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reenviaRatoli(QMouseEvent* event, void (TM72cExtraFrameDisseny::*parControl)(QWidget*, QMouseEvent*),
                       void (TM72cExtraFrameDisseny::*parNode)(tNodeMarcatge*, QMouseEvent*));

    QPointer<QWidget> fObjecte;
};

class TM72cExtraFrameDisseny : public TM72cExtraFrame {
    Q_OBJECT
public:
    explicit TM72cExtraFrameDisseny(QWidget* aOwner);
    ~TM72cExtraFrameDisseny() override;

    void Prepara(QWidget* parFormContenidora, tM72cExtraControls* parcExtraControls, const QColor& parColorMarc,
                 int parNumPestanyes, bool parGravarAmpladaAlcada, bool parPrimeraVegada);
    // Takes the host's keys, size changes and closing while designing.
    void CanviaEventsFormContenidora();
    // Builds, wires and marks the control of one object on a tab; null when the builder makes
    // none (a field not in the structure).
    QWidget* NouControlAlFrame(tM72cExtraControl& pcExtraControl, tM72cExtraControlScrollbox& pcExtraControlScrollBox);
    void OmpleContingutScrollboxes();
    QScrollArea* ScrollBoxActiu() const;
    void CanviaPaginaSiEsPot(int parIndex, bool pIndexNomesHabilitades);
    // Active extra tab, from 0.
    int DonaIndexPestanyaActiva() const;
    void BotoINTClick();
    void BotoESCClick();

    // ---- Selection and handles
    void CreaNodesMarcatgeSiCal(QWidget* parObjectePare);
    void PosicionaNodesMarcatge(QWidget* parObjectePare);
    void AmagaNodesMarcatge(bool parAmagats);
    void AlliveraNodesMarcatge();
    void AlliveraNodesMarcatgeDeObjecte(QWidget* parObjectePare);
    int ComptaObjectesSeleccionats(bool parExcloureMarcs) const;
    bool EsObjecteSeleccionat(QWidget* parControl) const;
    void AjustaAlcadaMemo(QWidget* parMemo);
    // The selected controls in the order of selection.
    QList<QWidget*> ControlsSeleccionats() const;
    const QList<QPointer<tNodeMarcatge>>& NodesMarcatge() const { return FNodesMarcatge; }

    // ---- Objects
    tM72cExtraControl* ObjecteDeControl(QWidget* parControl) const;
    tM72cExtraControlScrollbox* PestanyaDeScrollBox(const QWidget* parScrollBox) const;
    tM72cExtraControlScrollbox* PestanyaDeObjecte(const tM72cExtraControl* parObjecte) const;
    void ActualitzaObjecteDesDeControl(QWidget* parControl);
    // Places (or moves) the object at parPosicio of the scroll box's content; returns the new
    // object, which replaces parObjecte (freed when it was on a tab).
    tM72cExtraControl* DeixaNodeAlScrollBox(tM72cExtraControl* parObjecte, QScrollArea* parScrollBox, QPoint parPosicio);
    // The scroll box under a screen point (a frame's counts), null when none.
    QScrollArea* ScrollBoxSota(QPoint parGlobal) const;
    // While a node is dragged over the surface: the would-be position, and a tab header under
    // the mouse activates its page.
    void ArrossegamentSobre(QPoint parGlobal);

    // ---- Commands
    void AlineamentHoritzontal();
    void AlineamentVertical();
    void Eliminar();
    void ActualitzaPosicionsPestanyaActiva();
    void BotoFletxaClick(QToolButton* parBoto);
    // The popup menu's captions and which of its commands apply now.
    void PopupMenuPopup();

    // ---- Mouse on the design controls (also the label's move handle)
    void ControlMouseDown(QWidget* parControl, QMouseEvent* event);
    void ControlMouseMove(QWidget* parControl, QMouseEvent* event);
    void ControlMouseUp(QWidget* parControl, QMouseEvent* event);
    // A sizing handle's resize.
    void NodeMouseDown(tNodeMarcatge* parNode, QMouseEvent* event);
    void NodeMouseMove(tNodeMarcatge* parNode, QMouseEvent* event);
    void NodeMouseUp(tNodeMarcatge* parNode, QMouseEvent* event);

    // ---- Fields as the Parts name them
    QPointer<QWidget> fFormContenidora;
    int fNumPestanyes = 0;
    bool fGravarAmpladaAlcada = false;
    QColor fColorMarc;
    tM72Pagecontrol* fPageControl = nullptr;
    QPointer<QTabWidget> fPageControlFormContenidora;
    QList<QToolButton*> fSpdBotons;
    QList<QPointer<QWidget>> fSpdBotonsFormContenidora;
    QToolButton* fBotoConfig = nullptr;
    bool fEventsCanviatsFormContenidora = false;
    bool ReposicionantNodeMarcatge = false;
    bool Reposicionant = false;
    bool SemaforReposicionant = false;
    bool RepintarMarc = false;
    QPoint oldPos;
    int oldVertPos = 0;
    QPoint MultiSelectPos;
    int MultiSelectVertPos = 0;
    int SelX = 0;
    int SelY = 0;
    QRubberBand* Seleccio = nullptr;
    bool SeleccioPerArrastre = false;
    TM72CampsExtraFinestraDlgContenidora* FinestraObjectes = nullptr;
    tM72cExtraControls* cExtraControls = nullptr;
    tM72cExtraEstructura cDissenyExtraEstructuraBDInicial;
    tM72cExtraFrameOperacio OperacioFrame = opSeleccio;
    tM72cExtraControl* NouControl = nullptr;

    QToolButton* BotoFletxa = nullptr;
    QToolButton* BotoEtiqueta = nullptr;
    QToolButton* BotoCamp = nullptr;
    QToolButton* BotoMarc = nullptr;
    QMenu* CExtraPopupMenu = nullptr;
    QAction* Eliminar1 = nullptr;
    QAction* AlineamentHoritzontal1 = nullptr;
    QAction* AlineamentVertical1 = nullptr;

    void MostraFinestraObjectes();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Moves each selected control but the reference of its kind (parMou) and puts its handles back.
    void Alinea(const std::function<void(QWidget* parControl, const QWidget* parReferencia)>& parMou);
    void PreparaPestanyes();
    void ClonaBotons();
    QScrollArea* CreaScrollBoxPestanya(QWidget* parPestanya);
    void PreparaControlDisseny(QWidget* parControl);
    void CanviPagina();
    bool ParentKeyDown(QKeyEvent* event);
    void FrameResize();
    void RestauraEventsFormContenidora();
    void IniciaAltaControl();
    void MouSeleccio(QPoint parDesplacament);
    void ScrollBoxMouseDown(QScrollArea* parScroll, QMouseEvent* event);
    void ScrollBoxMouseMove(QScrollArea* parScroll, QMouseEvent* event);
    void ScrollBoxMouseUp(QScrollArea* parScroll, QMouseEvent* event);
    void MarcaArbre();
    QList<QScrollArea*> ScrollBoxes() const;
    QWidget* ControlDisseny(QObject* parObjecte) const;

    QList<QPointer<tNodeMarcatge>> FNodesMarcatge;
    QList<QWidget*> fPaginesExtra;
    bool fMouGrup = false;
    bool fShiftAlBaixar = false;
    QPoint fPosBaixada;
    int fVertBaixada = 0;
};
