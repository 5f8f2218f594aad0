#pragma once

// TM61MANTXF: the layout designer of a table's extra fields. A frame laid over the whole client
// area of a maintenance window (its host) that mirrors the host's tabs and offers the three
// extra-field sheets as design surfaces: elements dropped from the field palette (M61MANTX1),
// selected, moved, resized by their handles, aligned, deleted and edited through the property
// dialogs (M61MANTX2, M61MANTX4). Every change goes at once into the definition it was given;
// OK stores it as the table's layout document, Exit drops it. While it lives it takes the host's
// keys and closing and the closing of the host's tables, and gives them back when freed. The
// controls on its sheets are read-only copies of the real editors: it never edits data.
//
// The owner (the maintenance window) creates it on message 1801 and frees it on the 1802 it
// posts: word parameter 0 left without saving, 1 saved, 2 the host's tables are closing. On the
// auxiliary extra-field window OK closes the window instead. The owner calls AjustaDisseny after
// laying itself out; other hosts are followed by the designer itself.
//
// The mouse work (selecting, moving, sizing, the band) is in M61MANTX.Ratoli.cpp, dropping from
// the palette in M61MANTX.Deixa.cpp, the property commands in M61MANTX.Propietats.cpp, the
// commands, keys and closing in M61MANTX.Ordres.cpp.

#include "M61PagCt.h"
#include "W22CExtra.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QRubberBand;
class QScrollArea;
class M61CtrlTaules;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoAnteriorReg;
class TM61BotoConfig;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61BotoSeguentReg;
class TM61CaixaCampsExtra;
class TM61Descripcio;
class TM61MANTX1F;
class TM61Marc;
class TW22CextraGridDragObject;
class tCExtra_AmbEtiqueta;
class tCExtra_ScrollBox;

// The designer's own messages (its owner's 1801 and 1802 are in M61MANTR.h).
inline constexpr int kMissatgePropietatsCExtra = 1803;
inline constexpr int kMissatgeInsereixCExtra = 1904;

class TM61MANTXF;

// A selection handle: a 5 x 5 black square owned by the control it marks and parented to that
// control's parent. 0 to 7 clockwise from the top-left corner size the control; -1 is the only
// handle of a label, which passes its mouse to the designer as the label's own.
class tNode : public QWidget {
    Q_OBJECT
public:
    tNode(QWidget* parControl, qint32 parNumero, TM61MANTXF* parDissenyador);
    const qint32 FNumero;
    TM61MANTXF* const FDissenyador;
    QWidget* Control() const { return fControl; }
    // Whether it paints red now: the first item's mark while several items, no frame, are chosen.
    bool EsVermell() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PassaRatoli(QMouseEvent* event, void (TM61MANTXF::*parEtiqueta)(QWidget*, QMouseEvent*),
                     void (TM61MANTXF::*parNode)(tNode*, QMouseEvent*));
    QPointer<QWidget> fControl;
};

class TM61MANTXF : public QFrame {
    Q_OBJECT
public:
    // parHost defaults to the owner. The definition is not owned; it must hold three sheets on a
    // record-maintenance host.
    TM61MANTXF(QWidget* parPropietari, tW22CExtra_Definicio* parDefinicio, QWidget* parHost = nullptr);
    ~TM61MANTXF() override;

    enum class tTipusHost { Manteniment, Auxiliar, Altre };

    // ---- The designed parts
    TM61Pagecontrol* PageControlMantX;
    QWidget* Mant;
    QWidget* HojaCamposAnadidos1;
    QWidget* HojaCamposAnadidos2;
    QWidget* HojaCamposAnadidos3;
    TM61Marc* MarcCampsAfegits1;
    TM61Marc* MarcCampsAfegits2;
    TM61Marc* MarcCampsAfegits3;
    TM61Descripcio* CodiDescripcio1;
    TM61Descripcio* CodiDescripcio2;
    TM61Descripcio* CodiDescripcio3;
    TM61CaixaCampsExtra* ScrollBox1;
    TM61CaixaCampsExtra* ScrollBox2;
    TM61CaixaCampsExtra* ScrollBox3;
    QMenu* CExtraPopupMenu;
    QAction* Propietats1;
    QAction* Eliminar1;
    QAction* AlineamentHoritzontal1;
    QAction* AlineamentVertical1;
    TM61BotoSalir* M61BotoSalir;
    TM61BotoAceptar* M61BotoAceptar;
    TM61BotoINS* M61BotoINS;
    TM61BotoDEL* M61BotoDEL;
    TM61BotoFIN* M61BotoFIN;
    TM61BotoINI* M61BotoINI;
    TM61BotoAnteriorReg* M61BotoAnteriorReg;
    TM61BotoSeguentReg* M61BotoSeguentReg;
    TM61BotoF1* M61BotoF1;
    TM61BotoF2* M61BotoF2;
    TM61BotoF3* M61BotoF3;
    TM61BotoF4* M61BotoF4;
    TM61Boto2Lin* BotoPropietats;
    TM61BotoConfig* Configurar;

    // ---- State
    QWidget* Host() const { return fHost; }
    tTipusHost TipusHost() const { return fTipusHost; }
    tW22CExtra_Definicio* Definicio() const { return fDefinicio; }
    // The table's slot in the table list.
    int Fitxer() const { return fFitxer; }
    bool Modificat() const { return fModificat; }
    void MarcaModificat() { fModificat = true; }
    // The palette, once the first Insert made it.
    TM61MANTX1F* Paleta() const { return fPaleta; }
    // The label copied from the auxiliary window's title (none on other hosts).
    QLabel* EtiquetaTitol() const { return fEtiquetaTitol; }

    // Lays the designer out over the host (the host's resize, then this).
    void AjustaDisseny();
    // The scroll box of the active page when it is an extra sheet, else none.
    QScrollArea* DonaScrollBoxActiu() const;
    // The three sheets' scroll boxes, in order.
    QList<QScrollArea*> ScrollBoxes() const;
    // The definition's sheets, in order.
    QList<tCExtra_ScrollBox*> FullesDefinicio() const;
    // The definition sheet shown in a scroll box; none for another widget.
    tCExtra_ScrollBox* FullaDeScrollBox(const QWidget* parScrollBox) const;
    // Line and background colours of the frames.
    void DonaColorsMarc(QColor& parLinia, QColor& parFons) const;

    // ---- Selection
    void TreuSeleccio();
    void AfegeixSeleccio(QWidget* parControl);
    void ColocaNodes(QWidget* parControl);
    void MostraNodes(bool parMostra);
    bool EsSeleccionat(const QWidget* parControl) const;
    // The selected controls in selection order, each once.
    QList<QWidget*> ControlsSeleccionats() const;
    const QList<QPointer<tNode>>& Seleccio() const { return fSeleccio; }
    // Items selected (a field's label counts with its field); 0 when a frame is among them.
    int NombreItems() const;
    // Controls selected, a label with its field counting once; frames counted.
    int NombreItemsAmbMarcs() const;
    void ActualitzaBotons(bool parHiHaSeleccio);

    // ---- Writing geometry into the definition
    void GravaPosicioControl(QWidget* parControl);
    void GravaPosicionsFulla(QScrollArea* parScrollBox);

    // ---- Commands
    void Accepta();
    void Surt();
    void Insereix();
    void Elimina();
    void AlineaHoritzontal();
    void AlineaVertical();
    // The popup's items enabled for the current selection.
    void PreparaPopup();

    // ---- Properties (message 1803)
    void MostraPropietats();
    QWidget* DonaControlActual() const;
    QObject* DonaElementControl(QWidget* parControl) const;
    void EditaPropietatsCamp();
    int DonaMaxDescripcio(QWidget* parControl) const;

    // ---- The palette's drag (from M61MANTX1)
    // Whether a sheet, a frame or the page control under the pointer takes the drag; over a tab
    // of an enabled extra sheet the page changes and the drag aims at its scroll box.
    bool ArrossegamentSobre(QWidget* parDesti, TW22CextraGridDragObject* parObjecte, QPoint parGlobal);
    // Places the palette rows from parFilaDalt to parFilaBaix at the pointer on the sheet (or the
    // frame) parDesti; false when nothing took the drop.
    bool DeixaFilesPaleta(QWidget* parDesti, QPoint parGlobal, int parFilaDalt, int parFilaBaix);
    // The scroll box or frame of an extra sheet under a screen point; none elsewhere.
    QWidget* DestiSota(QPoint parGlobal) const;

    // ---- Mouse work on the sheets
    void ControlMouseDown(QWidget* parControl, QMouseEvent* event);
    void ControlMouseMove(QWidget* parControl, QMouseEvent* event);
    void ControlMouseUp(QWidget* parControl, QMouseEvent* event);
    void NodeMouseDown(tNode* parNode, QMouseEvent* event);
    void NodeMouseMove(tNode* parNode, QMouseEvent* event);
    void NodeMouseUp(tNode* parNode, QMouseEvent* event);
    void FullaMouseDown(QScrollArea* parFulla, QMouseEvent* event);
    void FullaMouseMove(QScrollArea* parFulla, QMouseEvent* event);
    void FullaMouseUp(QScrollArea* parFulla, QMouseEvent* event);
    // A key of the host or the palette while designing (all of them are taken).
    bool TeclaDissenyador(QKeyEvent* parTecla) { return TeclaHost(parTecla); }
    // Snaps a memo's height to whole lines of its font.
    void AjustaAlcadaMemo(QWidget* parMemo);
    // Gives a design control the designer's mouse, popup and read-only look.
    void PreparaControlDisseny(QWidget* parControl);
    // A label made on a sheet: the labels' font, sized to its text, under the other controls,
    // then prepared as any design control.
    void PreparaEtiquetaDisseny(QLabel* parEtiqueta);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CreaParts();
    void MirallPestanyesHost();
    void EnllacaFulles();
    void PosaColorsICaptions();
    void ConstrueixFulles();
    void PrenEventsHost();
    void TornaEventsHost();
    void CanviPagina();
    bool TeclaHost(QKeyEvent* parTecla);
    void PassaPagina(bool parEndavant);
    void TancantHost();
    void TancantTaules();
    void ColocaBotonsDisseny();
    void ColocaParts();
    void AlineaSeleccio(bool parHoritzontal);
    void EliminaControlsElement(QObject* parElement);
    QWidget* ControlDeWidget(QObject* parObjecte) const;
    QScrollArea* ScrollBoxDeControl(const QWidget* parControl) const;
    int ScrollVertical(const QScrollArea* parScrollBox) const;
    void DeixaFila(QScrollArea* parFulla, tCExtra_ScrollBox* parDefinicioFulla, int parFila, QPoint parPunt,
                   QWidget*& parDarrer);
    void TreuCampDeFulles(const QString& parCamp);
    void CanviaEditorCamp(tCExtra_AmbEtiqueta* parElement, bool parEtiquetaNova);

    QPointer<QWidget> fHost;
    QPointer<QObject> fPropietari;
    tTipusHost fTipusHost = tTipusHost::Altre;
    QPointer<QLabel> fEtiquetaTitol;
    bool fMovent = false;
    QPoint fPuntPremut;
    QPoint fDarrerPunt;
    int fScrollPremut = 0;
    int fDarrerScroll = 0;
    QPoint fOrigenBanda;
    QRubberBand* fBanda = nullptr;
    bool fBandant = false;
    QList<QPointer<tNode>> fSeleccio;
    bool fRedimensionant = false;
    // The host owns it; it may go before the designer when the host is freed.
    QPointer<tW22CExtra_Definicio> fDefinicio;
    TM61MANTX1F* fPaleta = nullptr;
    bool fSuperposicioMarc = false;
    bool fModificat = false;
    bool fEventsPresos = false;
    QPointer<M61CtrlTaules> fCtrlTaules;
    std::function<void(QObject*)> fTancaTaulesAnterior;
    bool fTancant = false;
    bool fHiHaSeleccio = false;
    int fFitxer = 0;
    int fPosicioBase = 0;
    QPointer<QWidget> fControlPremut;
};
