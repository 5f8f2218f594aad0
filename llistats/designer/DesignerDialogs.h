#pragma once

// The two dialogs docked at the right of the report designer, as the window sees them: the
// structure dialog (the document's tree, which is the designer's selection) and the property
// dialog (the properties of the objects selected in the tree). The window holds one of each
// when they exist and asks nothing of them otherwise; copy, paste, align and Delete need them.

#include <QList>
#include <QString>

class QObject;
class QWidget;
class tLLBanda;
class tLLComponent;
class tLLInforme;
class tLLSprite;

// One node of the structure tree, opaque to the window.
class tLLNodeEstructura;

class tLLDialegEstructura {
public:
    virtual ~tLLDialegEstructura() = default;
    // The widget docked in the structure panel.
    virtual QWidget* Widget() = 0;
    // Builds the tree of the designer's document again.
    virtual void ConstrueixArbre() = 0;
    // Marks the node of a component (a part, a band, an item) in the tree.
    virtual void MarcaTreeNode(QObject* parComponent) = 0;
    // Selects the node at that position of the tree (0 the document) and reacts to it.
    virtual void SeleccionaNode(int parIndex) = 0;
    // Reacts to the active node as a click on it does (shows its part, loads its properties).
    virtual void CanviatTreeNodeActiu() = 0;
    // The component of the selected node, none without one.
    virtual QObject* ComponentNodeSeleccionat() = 0;
    // The components of every selected node, in tree order.
    virtual QList<QObject*> ComponentsSeleccionats() = 0;
    // Selects exactly these components' nodes.
    virtual void SeleccionaComponents(const QList<QObject*>& parComponents) = 0;
    // Deselects the nodes of report parts and bands (keeps those of items).
    virtual void DesseleccionaInformesiBandes() = 0;
    // Adds the node of a new item under its band's node, and sets its title.
    virtual tLLNodeEstructura* AfegeixUnItem(tLLBanda* parBanda, tLLComponent* parItem) = 0;
    virtual void PosaTitolaEstructura(tLLNodeEstructura* parNode) = 0;
    // Titles again the nodes that show the object (every node for a group, whose name the
    // group bands show too); every node for none. For the property dialog after a change.
    virtual void PosaTitolsObjecte(QObject* parObjecte) = 0;
    // Deletes the objects of the selected nodes (their frames with them).
    virtual void EsborraObjectesMarcats() = 0;
    virtual bool NodeSeleccionatEsRTF() = 0;
    virtual bool NodeSeleccionatEsPDF() = 0;
    // Whether the tree itself has the keyboard focus.
    virtual bool TeFocus() = 0;
    // A drag of the dialog ended: docked in parDesti, or floating (none).
    virtual void FormEndDock(QWidget* parDesti) = 0;
};

class tLLDialegPropietats {
public:
    virtual ~tLLDialegPropietats() = default;
    virtual QWidget* Widget() = 0;
    // Shows the properties of the structure dialog's selection again.
    virtual void CarregaPropietats() = 0;
    // A frame was moved or sized on the surface: the editors of those values are refreshed.
    virtual void CanviadaPosicioOMida(tLLSprite* parSprite, bool parX, bool parY, bool parWidth, bool parHeight) = 0;
    // The component edited under that name, none when not shown.
    virtual QObject* BuscaComponent(const QString& parNom) = 0;
    // The objects whose properties are shown, in order.
    virtual QList<QObject*> ObjectesReferenciats() = 0;
    // Writes a text into the value editor of a property (name without regard to case) and
    // hands it to every object shown, as typing it and leaving the editor does; false when
    // no editor of that property is shown.
    virtual bool AssignaValorPropietat(const QString& parPropietat, const QString& parValor) = 0;
    // Puts the focus on the value editor of a property ("formula", "texto1").
    virtual void EnfocaEditor(const QString& parPropietat) = 0;
};
