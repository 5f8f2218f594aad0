#pragma once

// The structure tree of a report document as the designer shows it: the document, its report
// parts with their groups, background and bands, the items of each band, the merge parts with
// their texts and the embedded PDF parts; in the letterhead modes only the letterhead bands or
// the texts. The tree is the designer's selection: which nodes are selected and which one has
// the focus is kept here, so that the rules of what may be selected together, what a node is
// titled and what may be deleted work without a window.
//
// Nodes never own the objects they show; an object deleted elsewhere leaves its node pointing
// at nothing (QPointer), and the tree is built again after every change of structure.

#include "DesignerModes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class tLLBanda;
class tLLDocument;
class tLLInforme;

// The numbered texts of the designer's language library.
using tLLTextsEstructura = std::function<QString(int parNumero)>;

enum class tLLTipusNodeEstructura { Document, Informe, Grups, Grup, Fons, Banda, Item, FusioRTF, Text, PDF, Altre };

class tLLNodeEstructura {
public:
    tLLNodeEstructura(tLLNodeEstructura* parPare, QObject* parObjecte);

    tLLNodeEstructura* Pare() const { return fPare; }
    QObject* Objecte() const { return fObjecte.data(); }
    tLLTipusNodeEstructura Tipus() const { return fTipus; }
    int Nivell() const;
    const std::vector<std::unique_ptr<tLLNodeEstructura>>& Fills() const { return fFills; }
    tLLNodeEstructura* AfegeixFill(QObject* parObjecte);

    QString Titol;
    bool Seleccionat = false;
    bool Expandit = false;

private:
    tLLNodeEstructura* fPare;
    QPointer<QObject> fObjecte;
    tLLTipusNodeEstructura fTipus;
    std::vector<std::unique_ptr<tLLNodeEstructura>> fFills;
};

// The kind of node an object of the document gets.
tLLTipusNodeEstructura TipusNodeDe(const QObject* parObjecte);

// The items of a band that the tree shows (labels, formulas, lines, figures, images, barcodes
// and charts), in component order.
QList<QObject*> ItemsDeBanda(const tLLBanda& parBanda);

// Whether a formula is hidden on the page and in print: its print condition, lower-cased, is
// "false" or "falso".
bool FormulaOculta(const QString& parCondicio);

class tLLArbreEstructura {
public:
    explicit tLLArbreEstructura(tLLTextsEstructura parTexts = {});

    // Clears the tree and builds it from the document for the mode; the root and its children
    // are expanded, every node titled, nothing selected.
    void Construeix(tLLDocument* parDocument, tLLEditantMembrete parMode);
    void Buida();

    tLLEditantMembrete Mode() const { return fMode; }
    tLLDocument* Document() const { return fDocument; }
    tLLNodeEstructura* Arrel() const { return fArrel.get(); }
    // Every node in tree order (the root first); empty before the tree is built.
    QList<tLLNodeEstructura*> Nodes() const;
    // The first node that carries the object, none when the tree does not show it.
    tLLNodeEstructura* NodeDe(const QObject* parObjecte) const;

    // Adds an untitled node under the band's node for each item the band shows, in order.
    void AfegeixItemsBanda(const tLLBanda& parBanda, tLLNodeEstructura* parNode);
    // Adds one untitled node for the item under the band's node; returns it.
    tLLNodeEstructura* AfegeixUnItem(QObject* parItem, tLLNodeEstructura* parNodeBanda);

    // Titles of every node, or only of the nodes carrying parObjecte (a group retitles every
    // node: its name appears in the titles of group bands too).
    void PosaTitols(const QObject* parObjecte = nullptr);
    void PosaTitol(tLLNodeEstructura& parNode) const;
    QString TitolDe(const QObject* parObjecte) const;

    // The report part a node belongs to: its first ancestor (itself included) that is one; in
    // the letterhead modes a band node gives the report of its band list. None without one.
    tLLInforme* InformeDelNode(const tLLNodeEstructura* parNode) const;

    // Counts of the nodes carrying objects of each class (the background counts as a band).
    int QuantitatInformes() const;
    int QuantitatBandes() const;
    int QuantitatFusionRTF() const;
    int QuantitatRTF() const;
    int QuantitatPDF() const;
    // Report, merge and PDF part nodes together.
    int QuantitatParts() const { return QuantitatInformes() + QuantitatFusionRTF() + QuantitatPDF(); }

    // --- Selection
    tLLNodeEstructura* Focus() const { return fFocus; }
    void PosaFocus(tLLNodeEstructura* parNode) { fFocus = parNode; }
    QList<tLLNodeEstructura*> Seleccionats() const;
    QList<QObject*> ObjectesSeleccionats() const;
    void DesseleccionaTot();
    // The focused node alone selected.
    void SeleccionaNomesFocus();
    // Several nodes stay selected together only when they are bands and items of the focused
    // node's report part; anything else (the document, a part, the background, groups, texts)
    // is selected alone. The focused node ends selected.
    void AplicaReglaSeleccio();
    // Exactly the nodes of those objects selected; the focus on the first of them.
    void SeleccionaObjectes(const QList<QObject*>& parObjectes);

    // Whether one of the node's expressions did not compile (it is then drawn red): its print
    // condition, a formula's formula and initial sum, a band's reprint count, a group's change
    // formula, a letterhead band's report letterhead condition. Only in the ordinary mode.
    bool TeExpressioErronia(const tLLNodeEstructura& parNode) const;

private:
    QString text(int parNumero) const;
    void afegeixInforme(tLLInforme& parInforme, tLLNodeEstructura* parArrel);

    tLLTextsEstructura fTexts;
    tLLEditantMembrete fMode = tLLem_No;
    tLLDocument* fDocument = nullptr;
    std::unique_ptr<tLLNodeEstructura> fArrel;
    tLLNodeEstructura* fFocus = nullptr;
};
