#pragma once

// The report designer's structure dialog: the document being designed as a tree, which is the
// designer's selection. Selecting item nodes marks their frames on the page, marking frames
// selects their nodes, and the property dialog edits the objects of the selected nodes. Its
// pop-up menu adds parts, bands, groups, letterheads and texts; Delete removes the selection.

#include "DesignerDialogs.h"
#include "StructureTree.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class tLLGeneradorF;
class tLLSprite;

class TLLDlgEstructuraF : public QWidget, public tLLDialegEstructura {
    Q_OBJECT
public:
    // The designer owns the dialog; parPare is the panel it is docked in.
    TLLDlgEstructuraF(tLLGeneradorF& parGenerador, QWidget* parPare);
    ~TLLDlgEstructuraF() override;

    QTreeWidget* TreeView = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* AfegirInforme = nullptr;
    QAction* AfegirFusioTextes = nullptr;
    QAction* AfegirPDF = nullptr;
    QAction* AfegirBandaMembretes = nullptr;
    QAction* AfegirBandaInicioInforme = nullptr;
    QAction* AfegirBandaCabeceraPagina = nullptr;
    QAction* AfegirBandaCabeceraGrupo = nullptr;
    QAction* AfegirBandaDetall = nullptr;
    QAction* AfegirBandaPeuGrup = nullptr;
    QAction* AfegirBandaPeuInforme = nullptr;
    QAction* AfegirBandaPeuPagina = nullptr;
    QAction* AfegirGrupMenuItem = nullptr;
    QAction* AfegirMembreteMenuItem = nullptr;
    QAction* AfegirText = nullptr;

    tLLGeneradorF& Generador() const { return fGenerador; }
    const tLLArbreEstructura& Arbre() const { return fArbre; }
    // The tree's row of an object, none when the tree does not show it.
    QTreeWidgetItem* ItemDe(const QObject* parObjecte) const;

    // --- tLLDialegEstructura
    QWidget* Widget() override { return this; }
    void ConstrueixArbre() override;
    void MarcaTreeNode(QObject* parComponent) override;
    void SeleccionaNode(int parIndex) override;
    void CanviatTreeNodeActiu() override;
    QObject* ComponentNodeSeleccionat() override;
    QList<QObject*> ComponentsSeleccionats() override;
    void SeleccionaComponents(const QList<QObject*>& parComponents) override;
    void DesseleccionaInformesiBandes() override;
    tLLNodeEstructura* AfegeixUnItem(tLLBanda* parBanda, tLLComponent* parItem) override;
    void PosaTitolaEstructura(tLLNodeEstructura* parNode) override;
    void PosaTitolsObjecte(QObject* parObjecte) override;
    void EsborraObjectesMarcats() override;
    bool NodeSeleccionatEsRTF() override;
    bool NodeSeleccionatEsPDF() override;
    bool TeFocus() override;
    // Floating after being docked: the control that held it is narrowed to a strip. The control
    // it is docked in now (none while it floats) is remembered.
    void FormEndDock(QWidget* parDesti) override;
    // The control that last held the dialog docked; none while it floats.
    QWidget* ObjecteContenidorDock = nullptr;

    bool NodeSeleccionatEsIFR();
    bool NodeSeleccionatEsDOC();
    int QuantitatInformes() const { return fArbre.QuantitatInformes(); }
    int QuantitatBandes() const { return fArbre.QuantitatBandes(); }
    int QuantitatFusionRTF() const { return fArbre.QuantitatFusionRTF(); }
    int QuantitatRTF() const { return fArbre.QuantitatRTF(); }
    int QuantitatPDF() const { return fArbre.QuantitatPDF(); }
    // The frame of an item node on the designer's page, none for other nodes.
    tLLSprite* BuscaSprite(const tLLNodeEstructura* parNode) const;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void creaMenu();
    void PopupMenuPopup(const QPoint& parPosicio);
    void afegeixItems(tLLNodeEstructura* parNode, QTreeWidgetItem* parItem);
    QTreeWidgetItem* creaItem(tLLNodeEstructura* parNode, QTreeWidgetItem* parPare);
    void refrescaTitols();
    // The widget's selection and current row into the tree's nodes, and back.
    void llegeixSeleccio();
    void mostraSeleccio();
    // Rebuilds the tree, selects the object's node (alone unless it was in the selection) and
    // activates it.
    void reconstrueixISelecciona(QObject* parObjecte);
    void marcaFramesSeleccio();
    void desmarcaFrames();
    QList<class tLLSpriteZonaAmbSprites*> zonesPagina() const;
    void carregaPropietats();

    void AfegirInformeClick();
    void AfegirFusioTextesClick();
    void AfegirPDFClick();
    void AfegirTextClick();
    void AfegirGrupClick();
    void AfegirBandaClick(int parTipus);
    void AfegirBandaMembretesClick();
    void AfegirMembreteClick();

    tLLGeneradorF& fGenerador;
    tLLArbreEstructura fArbre;
    QHash<const tLLNodeEstructura*, QTreeWidgetItem*> fItems;
    bool fSemafor = false;
};

// The structure dialog of a designer, docked in parPare.
std::unique_ptr<tLLDialegEstructura> CreaDialegEstructura(tLLGeneradorF& parGenerador, QWidget* parPare);
