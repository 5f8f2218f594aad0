#pragma once

// The report designer: a modal window in which the user changes a report document. A banded
// report part is laid out as a sheet of paper at a zoom, one frame zone per band and one
// frame per item; the structure and property dialogs sit at the right. Every change of a
// frame is written at once into the item's centimetre properties, so the document always
// reflects the screen; cancelling only tells the caller not to store it.
//
// The zone and frame handlers, the painting of frames and bands, the pop-up menu and the
// clipboard are in Llistats.Generador.Edicio.cpp.

#include "DesignUnits.h"
#include "DesignerDialogs.h"
#include "DesignerModes.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Banda.h"
#include "M72.Defs.Tipus.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DbConnection;
class QAction;
class QButtonGroup;
class QDockWidget;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QSlider;
class QSplitter;
class QToolButton;
class tLLDocument;
class tLLGrupo;
class tLLInforme;
class tLLPDF;
class tLLRTF;
class tLLRegla;
class tM72EditorRTF;
class TLLRTFGeneradorBarraBotons;
class tLLScrollBox;
class tLLfItem;
class tM72Idioma;
struct tLLContextFitxers;

// Opens the expression builder on its options ("#expresion#", "#tablas#"...); its modal result.
using tOnMostraConstructorExpressions = std::function<int(tM72Opcions& parOpcions)>;

// What a caller hands the designer.
struct tLLGeneradorEntrada {
    // The document to change, in place; it stays the caller's. The run path has started it
    // for printing (preview destination) so that every part has its connection and printer.
    tLLDocument* Document = nullptr;
    // The run's options, when the caller keeps them apart from the document's own.
    tM72Opcions* Opcions = nullptr;
    tLLEditantMembrete EditantMembrete = tLLem_No;
    // The master the document comes from: the default-report button loads it; empty hides it.
    QString NomDocumentEditant;
    // The company's letterhead documents (reports, RTF texts) as stored text; empty when none.
    QByteArray MembreteLlistes;
    QByteArray MembreteTextes;
    // The database connection; the document's own when none is given.
    DbConnection* Connexio = nullptr;
    // The preview button is off (it always is while a letterhead is edited).
    bool DesactivaPreview = false;
    tOnMostraConstructorExpressions OnMostraConstructorExpressions;
    // The language library of the texts, and its display mode; the program's when none.
    tM72Idioma* Idioma = nullptr;
    int IdiomaMostraIDEnllocLang = 0;
    QWidget* Pare = nullptr;
};

// The rubber band drawn across the zones of the printable area: only its dotted outline, and
// transparent to the mouse so that the zones under it keep their events.
class tfLLRectangleMarcatge : public QWidget {
    Q_OBJECT
public:
    explicit tfLLRectangleMarcatge(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the designer on the document; true when the user accepted the changes (OK), so that
// the caller stores the document. Cancelling asks text 4003 and keeps the window on No.
bool ObreGeneradorLlistats(const tLLGeneradorEntrada& parEntrada);

class tLLGeneradorF : public QDialog {
    Q_OBJECT
public:
    explicit tLLGeneradorF(QWidget* parent = nullptr);
    ~tLLGeneradorF() override;

    // --- Opening
    // The document edited: the window's own empty one until a caller puts its own (which
    // stays the caller's).
    tLLDocument* Document() const { return fDocument; }
    void PosaDocument(tLLDocument* parDocument);
    QString NomDocumentEditant;
    QByteArray StreamMembretesLlistes;
    QByteArray StreamMembretesTextes;
    tOnMostraConstructorExpressions OnMostraConstructorExpressions;
    tM72Idioma* IdiomaDLLHInstance = nullptr;
    int IdiomaMostraIDEnllocLang = 0;
    // The run's options (the document's own when none was given).
    tM72Opcions* Opcions() const;
    void PosaOpcions(tM72Opcions* parOpcions) { fOpcions = parOpcions; }

    // Shows the first part that can be shown and runs the window; the modal result (1 OK).
    int ShowModal();

    int Zoom() const { return fZoom; }
    void PosaZoom(int parZoom);
    tLLEditantMembrete EditantMembrete() const { return fEditantMembrete; }
    void PosaEditantMembrete(tLLEditantMembrete parMode);
    // Screen pixels per inch of the design (the screen's logical resolution).
    double Dpi() const { return fDpi; }

    // --- Parts
    void CarregaInformeAPanelInforme(tLLInforme* parInforme);
    // A merge part's text in the RTF editor under the RTF toolbar, in place of the page; what
    // is typed there is the text's when another part is shown or the window is accepted.
    void CarregaRTFAPanelRTF(tLLRTF* parTexte);
    // A PDF part's pages in place of the page.
    void CarregaPDFAPanelPDF(tLLPDF* parPDF);
    void RecalculaMidaPaperiMarges(tLLInforme* parInforme);
    void CarregaPropietatsASprite(tLLSprite* parSprite);
    void CarregaPropietatsAZonaSprites(tLLSpriteZonaAmbSprites* parZona);
    // The frame that shows an item, zone by zone; none when the item is not shown.
    tLLSprite* BuscaSprite(const QObject* parItem) const;
    // Band zones in order (the free area below the bands last), without PanelInforme.
    QList<tLLSpriteZonaAmbSprites*> Zones() const;
    tLLInforme* InformeMostrat = nullptr;
    QObject* RTFMostrat = nullptr;
    QObject* PDFMostrat = nullptr;
    bool EditantFondo = false;

    tLLBanda* GAfegeixBanda(tLLInforme* parInforme, tLLTipoBanda parTipus);
    tLLGrupo* GAfegeixGrup(tLLInforme* parInforme);
    QString GCanviaNomGrup(tLLInforme* parInforme, tLLGrupo* parGrup, const QString& parNom);

    QString LlegeixText(int parNumero) const;
    QString LlegeixHint(int parNumero) const;

    // Centimetres and pixels at the window's zoom and resolution.
    int CmAPixels(double parCm) const { return DesignCmAPixels(parCm, fDpi, fZoom); }
    double PixelsACm(int parPixels) const { return DesignPixelsACm(parPixels, fDpi, fZoom); }

    // --- The docked dialogs, the window's own (the structure tree in PanelEstructura, the
    // properties in PanelPropietats); a dialog that goes clears its reference.
    tLLDialegEstructura* DialegEstructura = nullptr;
    tLLDialegPropietats* DialegPropietats = nullptr;
    // Each dialog can be dragged out of the dock panel (it floats above the window) and back in
    // (Llistats.Generador.Dock.cpp). A dock panel a dialog left is narrowed to 10 pixels;
    // a dialog docked back sets it to 300.
    static constexpr int cAmpladaPanelDockBuit = 10;
    static constexpr int cAmpladaPanelDockAcoblat = 300;
    void PosaAmpladaContenidorDock(QWidget* parContenidor, int parAmplada);
    // A dialog was dropped into the dock panel.
    void PanelPerDockDialegsDockDrop();

    // --- The surface (Llistats.Generador.Edicio.cpp)
    // Puts a frame for the item in the zone (labels, formulas, lines, figures, images, barcodes
    // and charts; none for anything else).
    tLLSprite* PosaItemAZona(tLLSpriteZonaAmbSprites* parZona, tLLfItem* parItem);
    void OnMarcaSprite(tLLSprite* parSprite, tLLSpriteTipusMarcatge parMarcatge);
    // Copies the property dialog's selected items to the clipboard; pastes the clipboard's
    // items into the band selected in the structure tree. Both need their dialog.
    void CopiaObjectesMarcats();
    void EnganxaObjectes();
    // The ruler marks for a point of the paper.
    void MouMarquesRegla(int parX, int parY);

    // --- Components (other windows and the tests find them by these names)
    QWidget* ContenidorInformeiRegles = nullptr;
    QWidget* PanelReglaH = nullptr;
    QWidget* PanelReglaV = nullptr;
    QFrame* MarcaReglaH = nullptr;
    QFrame* MarcaReglaV = nullptr;
    tLLScrollBox* ScrollBoxInforme = nullptr;
    QWidget* PanelPeuPagina = nullptr;
    QWidget* FullInforme = nullptr;
    tLLSpriteZonaAmbSprites* PanelInforme = nullptr;
    tLLRegla* ReglaH = nullptr;
    tLLRegla* ReglaV = nullptr;
    tfLLRectangleMarcatge* RectangleMarcatge = nullptr;
    QSplitter* SplitterV = nullptr;
    // The dock site: its two dock windows, one above the other (their separator divides them),
    // hold the panels of the dialogs.
    QMainWindow* PanelPerDockDialegs = nullptr;
    QDockWidget* DockEstructura = nullptr;
    QWidget* PanelEstructura = nullptr;
    QDockWidget* DockPropietats = nullptr;
    QWidget* PanelPropietats = nullptr;
    QFrame* PanelPeuPropietats = nullptr;
    QWidget* PanelPeu = nullptr;
    QWidget* PanellRTF = nullptr;
    tM72EditorRTF* EditorRTF = nullptr;
    TLLRTFGeneradorBarraBotons* BarraBotonsRTF = nullptr;
    QWidget* PanellPDF = nullptr;
    QWidget* PanelBotonsInforme = nullptr;
    QButtonGroup* GrupEines = nullptr;
    QToolButton* BotoFletxa = nullptr;
    QToolButton* BotoEtiqueta = nullptr;
    QToolButton* BotoFormula = nullptr;
    QToolButton* BotoLinea = nullptr;
    QToolButton* BotoFigura = nullptr;
    QToolButton* BotoImatge = nullptr;
    QToolButton* BotoImatgeVariaBLE = nullptr;
    QToolButton* BotoCodigoBarras = nullptr;
    QToolButton* BotoGrafico = nullptr;
    QLabel* LZoom = nullptr;
    QSlider* ZoomTrackBar = nullptr;
    QToolButton* BotoDefectoInforme = nullptr;
    QToolButton* BotoImportar = nullptr;
    QToolButton* BotoExportar = nullptr;
    QToolButton* BotoPreview = nullptr;
    QToolButton* BotoINT = nullptr;
    QToolButton* BotoESC = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* PopUpItemAlinearVertical = nullptr;
    QAction* PopUpItemAlinearHorizontal = nullptr;
    QAction* PopUpItemCopiar = nullptr;
    QAction* PopUpItemPegar = nullptr;
    QAction* PopUpItemBringToFront = nullptr;
    QAction* PopUpItemSendToBack = nullptr;
    tLLSprite* SpritePopUp = nullptr;

public slots:
    // Any result but OK asks text 4003 first and closes only on Yes.
    void done(int parResultat) override;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;

private:
    // The events a zone gets: the printable area and the background's zone get them all; a
    // letterhead band (read-only) neither moves nor drags; the free area below the bands
    // paints no background, defines nothing and creates nothing.
    enum class tLLTipusZona { Fons, Banda, Membrete, Lliure };

    void creaComponents();
    void disposaContenidor();
    void disposaZones();
    void mostraPrimeraPart();
    void reconstrueixDespresDeCarregar();
    tLLContextFitxers contextFitxers();
    QString textSencer(int parNumero, bool parHint) const;
    tLLSpriteZonaAmbSprites* creaZona(tLLBanda* parBanda, tLLTipusZona parTipus);
    tfLLRectangleMarcatge* creaRectangleMarcatge(QWidget* parPare);

    // Llistats.Generador.Edicio.cpp
    void lligaEventsZona(tLLSpriteZonaAmbSprites* parZona, tLLTipusZona parTipus);
    void EinaClick(QToolButton* parBoto);
    tLLfItem* creaItemEina(QObject* parOwner) const;
    void OnAltaObjecte(tLLSpriteZonaAmbSprites* parZona, int X, int Y);
    void OnCanviadaPosiciooMida(tLLSprite* parSprite, bool parX, bool parY, bool parWidth, bool parHeight);
    void OnMouseDown(tLLSpriteZonaAmbSprites* parZona, Qt::MouseButton parBoto, Qt::KeyboardModifiers parShift,
                     int X, int Y);
    void OnMouseMove(tLLSpriteZonaAmbSprites* parZona, Qt::MouseButtons parBotons, Qt::KeyboardModifiers parShift,
                     int X, int Y);
    void OnMouseUp(tLLSpriteZonaAmbSprites* parZona, Qt::KeyboardModifiers parShift);
    void OnDragOver(bool& parAccepta) const;
    void OnAdaptaMarquesGrup();
    void OnPopUp(tLLSpriteZonaAmbSprites* parZona, int X, int Y, tLLSprite* parSprite);
    void OnPintaFondoZona(tLLSpriteZonaAmbSprites* parZona);
    bool DibuixaSprite(tLLSprite* parSprite, QPainter& parCanvas);
    bool mouMarcats(tLLSpriteZonaAmbSprites* parZona, int X, int Y);
    void PopUpAlinea(bool parVertical);
    void PopUpOrdre(bool parAlFront);

    void disposaBotonsPeu();
    void posaCaptions();
    void BotoPreviewClick();
    void BotoDefectoInformeClick();
    void BotoExportarClick();
    void BotoImportarClick();
    void ZoomTrackBarChange(int parPosicio);
    void mouReglesAScroll();
    void disposaZonaAZoom(tLLSpriteZonaAmbSprites* parZona);
    void buidaPanelInforme();
    void preparaInformePerPintar(tLLInforme* parInforme);
    // Llistats.Generador.Dock.cpp
    void creaPanelDock();
    void creaDialegs();
    void posaTitolsDock();
    void DockCanviatFlotant(QDockWidget* parDock, bool parFlotant);
    // The text shown in the RTF editor takes what was typed there.
    void guardaRTFMostrat();
    bool formulesCorrectes();
    void amagaPanellsRTFiPDF();

    QList<tLLSpriteZonaAmbSprites*> fZones;       // band zones in band order, the free area last
    QList<tLLSpriteZonaAmbSprites*> fZonesAbaix;  // the page footer's, at the bottom
    tLLSpriteZonaAmbSprites* fZonaLliure = nullptr;
    // The items shown by the cursor frames while a tool is chosen (the frames cannot own them).
    std::vector<std::unique_ptr<tLLfItem>> fItemsCursor;
    std::unique_ptr<tLLDialegEstructura> fDialegEstructura;
    std::unique_ptr<tLLDialegPropietats> fDialegPropietats;
    std::unique_ptr<tLLDocument> fDocumentPropi;
    tLLDocument* fDocument = nullptr;
    tM72Opcions* fOpcions = nullptr;
    int fZoom = 0;
    tLLEditantMembrete fEditantMembrete = tLLem_No;
    double fDpi = 96;
    bool fSemafor = false;
    bool fSemaforAdaptantMarquesSeleccio = false;
    bool fTancantAmbOK = false;
};
