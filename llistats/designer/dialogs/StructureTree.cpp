/*
 * Turns a report document into a tree of nodes, titles them, keeps the selection within its rules
 * and finds the nodes whose expressions did not compile. Construeix drops the old nodes, adds
 * those the mode calls for, then expands and titles them; searches, counts and selection
 * afterwards walk the flat list that Nodes() gathers. The mode it stores also steers the titles,
 * the search for a node's report and the expression check. Each build destroys the earlier nodes,
 * so a node pointer kept from before it must not be used again.
 */
#include "StructureTree.h"

#include "BarcodeItem.h"
#include "ChartItem.h"
#include "ImageItem.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "ShapeItems.h"
#include "TextItems.h"

namespace {

bool esItem(const QObject* parObjecte)
{
    return dynamic_cast<const tLLEtiqueta*>(parObjecte) || dynamic_cast<const tLLFormula*>(parObjecte)
           || dynamic_cast<const tLLLinea*>(parObjecte) || dynamic_cast<const tLLFigura*>(parObjecte)
           || dynamic_cast<const tLLImagen*>(parObjecte) || dynamic_cast<const tLLCodigoBarras*>(parObjecte)
           || dynamic_cast<const tLLGrafico*>(parObjecte);
}

// A negative number marks an expression that did not compile, but a blank text is no error: "A+"
// with -1 is wrong, "  " with -1 is not.
bool esErronia(const QString& parExpressio, int parNumero)
{
    return !parExpressio.trimmed().isEmpty() && parNumero < 0;
}

QString entreCometes(const QString& parText)
{
    return u'"' + parText + u'"';
}

// Pre-order walk: a node goes in before its children, which gives Nodes() its tree order and makes
// "first node" mean the topmost one shown.
void recull(tLLNodeEstructura* parNode, QList<tLLNodeEstructura*>& parNodes)
{
    parNodes << parNode;
    for (const auto& fill : parNode->Fills())
        recull(fill.get(), parNodes);
}

}  // namespace

// The node's constructor calls this once and stores the answer, so a node keeps its kind even
// after its object is deleted and Objecte() gives null.
tLLTipusNodeEstructura TipusNodeDe(const QObject* parObjecte)
{
    if (!parObjecte)
        return tLLTipusNodeEstructura::Altre;
    if (dynamic_cast<const tLLDocument*>(parObjecte))
        return tLLTipusNodeEstructura::Document;
    if (dynamic_cast<const tLLInforme*>(parObjecte))
        return tLLTipusNodeEstructura::Informe;
    if (dynamic_cast<const tLLGrupos*>(parObjecte))
        return tLLTipusNodeEstructura::Grups;
    if (dynamic_cast<const tLLGrupo*>(parObjecte))
        return tLLTipusNodeEstructura::Grup;
    // The background is itself a band, so it has to be tested before tLLBanda; the other way round
    // it would get the kind Banda and could be selected together with ordinary bands.
    if (dynamic_cast<const tLLFondo*>(parObjecte))
        return tLLTipusNodeEstructura::Fons;
    if (dynamic_cast<const tLLBanda*>(parObjecte))
        return tLLTipusNodeEstructura::Banda;
    if (esItem(parObjecte))
        return tLLTipusNodeEstructura::Item;
    if (dynamic_cast<const tLLFusionRTF*>(parObjecte))
        return tLLTipusNodeEstructura::FusioRTF;
    if (dynamic_cast<const tLLRTF*>(parObjecte))
        return tLLTipusNodeEstructura::Text;
    if (dynamic_cast<const tLLPDF*>(parObjecte))
        return tLLTipusNodeEstructura::PDF;
    return tLLTipusNodeEstructura::Altre;
}

QList<QObject*> ItemsDeBanda(const tLLBanda& parBanda)
{
    QList<QObject*> items;
    // Goes through the direct children only and skips those that are not one of the seven item
    // classes.
    for (QObject* fill : parBanda.children())
        if (esItem(fill))
            items << fill;
    return items;
}

bool FormulaOculta(const QString& parCondicio)
{
    // Only the case is evened out: "FALSE" and "Falso" match, but " false" with a space or an
    // expression that merely evaluates to false does not.
    const QString condicio = parCondicio.toLower();
    return condicio == QLatin1String("false") || condicio == QLatin1String("falso");
}

// ---- Nodes

tLLNodeEstructura::tLLNodeEstructura(tLLNodeEstructura* parPare, QObject* parObjecte)
    : fPare(parPare), fObjecte(parObjecte), fTipus(TipusNodeDe(parObjecte))
{
}

// Counts the ancestors: the root is 0, a report part 1, its bands 2 and their items 3.
int tLLNodeEstructura::Nivell() const
{
    int nivell = 0;
    for (const tLLNodeEstructura* node = fPare; node; node = node->fPare)
        ++nivell;
    return nivell;
}

tLLNodeEstructura* tLLNodeEstructura::AfegeixFill(QObject* parObjecte)
{
    // Each child is allocated on its own, so growing the vector does not move nodes and the parent
    // pointers and the focus stay valid.
    fFills.push_back(std::make_unique<tLLNodeEstructura>(this, parObjecte));
    return fFills.back().get();
}

// ---- Building

tLLArbreEstructura::tLLArbreEstructura(tLLTextsEstructura parTexts) : fTexts(std::move(parTexts)) {}

QString tLLArbreEstructura::text(int parNumero) const
{
    // Without a text source the fixed words are empty but the rest of a title remains: a label
    // reading "Total" becomes ": Total".
    return fTexts ? fTexts(parNumero) : QString();
}

void tLLArbreEstructura::Buida()
{
    // The focus is a bare pointer into the nodes that fArrel owns, so it has to be cleared along
    // with them.
    fFocus = nullptr;
    fArrel.reset();
    fDocument = nullptr;
}

void tLLArbreEstructura::Construeix(tLLDocument* parDocument, tLLEditantMembrete parMode)
{
    Buida();
    // Set before anything else because the titles put at the end depend on it; it is kept even
    // when there is no document and the tree stays empty.
    fMode = parMode;
    fDocument = parDocument;
    if (!parDocument)
        return;
    fArrel = std::make_unique<tLLNodeEstructura>(nullptr, parDocument);
    tLLNodeEstructura* arrel = fArrel.get();
    if (parMode == tLLem_MembreteLlistats) {
        // Each band of each report part is one letterhead variant.
        for (tLLInforme* informe : parDocument->Parts())
            for (tLLBanda* banda : informe->Bandas()->Llista())
                AfegeixItemsBanda(*banda, arrel->AfegeixFill(banda));
    } else if (parMode != tLLem_No) {
        // The texts hang straight from the root in these modes; the merge parts that hold them get
        // no node.
        for (QObject* part : parDocument->children())
            if (auto* fusio = dynamic_cast<tLLFusionRTF*>(part))
                for (tLLRTF* texte : fusio->Textos())
                    arrel->AfegeixFill(texte);
    } else {
        // Walks the document's children so that report, merge and PDF parts appear in their common
        // order; a child of another class gets no node.
        for (QObject* part : parDocument->children()) {
            if (auto* informe = dynamic_cast<tLLInforme*>(part)) {
                afegeixInforme(*informe, arrel);
            } else if (auto* fusio = dynamic_cast<tLLFusionRTF*>(part)) {
                tLLNodeEstructura* node = arrel->AfegeixFill(fusio);
                for (tLLRTF* texte : fusio->Textos())
                    node->AfegeixFill(texte);
            } else if (dynamic_cast<tLLPDF*>(part)) {
                arrel->AfegeixFill(part);
            }
        }
    }
    // Levels 0 and 1 are opened, so the parts show their groups, background and bands while the
    // items under each band start folded.
    for (tLLNodeEstructura* node : Nodes())
        node->Expandit = node->Nivell() <= 1;
    PosaTitols();
}

void tLLArbreEstructura::afegeixInforme(tLLInforme& parInforme, tLLNodeEstructura* parArrel)
{
    tLLNodeEstructura* node = parArrel->AfegeixFill(&parInforme);
    // The node for the groups exists only when the report has at least one, so a search for
    // Grupos() can find nothing.
    if (parInforme.Grupos()->Count() > 0) {
        tLLNodeEstructura* grups = node->AfegeixFill(parInforme.Grupos());
        for (tLLGrupo* grup : parInforme.Grupos()->Components<tLLGrupo>())
            grups->AfegeixFill(grup);
    }
    AfegeixItemsBanda(*parInforme.Fondo(), node->AfegeixFill(parInforme.Fondo()));
    // With three letterhead bands and printing switched on, only the first gets a node; with
    // printing off none does. NodeDe then returns null for the bands left out.
    bool membreteMostrat = false;
    for (tLLBanda* banda : parInforme.Bandas()->Llista()) {
        if (banda->TipoBanda == tLLTB_MembretePagina) {
            // One letterhead band stands for them all, without its items (it is read-only here).
            if (!membreteMostrat && parInforme.ImprimirMembretes)
                node->AfegeixFill(banda);
            membreteMostrat = true;
            continue;
        }
        AfegeixItemsBanda(*banda, node->AfegeixFill(banda));
    }
}

void tLLArbreEstructura::AfegeixItemsBanda(const tLLBanda& parBanda, tLLNodeEstructura* parNode)
{
    if (!parNode)
        return;
    for (QObject* item : ItemsDeBanda(parBanda))
        parNode->AfegeixFill(item);
}

tLLNodeEstructura* tLLArbreEstructura::AfegeixUnItem(QObject* parItem, tLLNodeEstructura* parNodeBanda)
{
    if (!parNodeBanda || !parItem)
        return nullptr;
    return parNodeBanda->AfegeixFill(parItem);
}

QList<tLLNodeEstructura*> tLLArbreEstructura::Nodes() const
{
    QList<tLLNodeEstructura*> nodes;
    if (fArrel)
        recull(fArrel.get(), nodes);
    return nodes;
}

// Compares addresses. A node whose object was deleted gives null and so never matches, as a null
// argument is turned away first.
tLLNodeEstructura* tLLArbreEstructura::NodeDe(const QObject* parObjecte) const
{
    if (!parObjecte)
        return nullptr;
    for (tLLNodeEstructura* node : Nodes())
        if (node->Objecte() == parObjecte)
            return node;
    return nullptr;
}

// ---- Titles

void tLLArbreEstructura::PosaTitols(const QObject* parObjecte)
{
    // Nodes whose object is gone are passed over and keep the last title they had.
    const bool tots = !parObjecte || dynamic_cast<const tLLGrupo*>(parObjecte);
    for (tLLNodeEstructura* node : Nodes())
        if (node->Objecte() && (tots || node->Objecte() == parObjecte))
            PosaTitol(*node);
}

void tLLArbreEstructura::PosaTitol(tLLNodeEstructura& parNode) const
{
    if (!parNode.Objecte())
        return;
    // TitolDe has no title for this kind and would return an empty one, so the present title is
    // left alone.
    if (parNode.Tipus() == tLLTipusNodeEstructura::Altre)
        return;
    parNode.Titol = TitolDe(parNode.Objecte());
}

QString tLLArbreEstructura::TitolDe(const QObject* parObjecte) const
{
    if (dynamic_cast<const tLLDocument*>(parObjecte))
        return text(fMode == tLLem_No ? 4165 : fMode == tLLem_PeuEmail ? 4198 : 4164);
    if (dynamic_cast<const tLLFusionRTF*>(parObjecte))
        return text(4192);
    if (auto* texte = dynamic_cast<const tLLRTF*>(parObjecte))
        return text(4193) + u' ' + texte->Titulo;
    if (auto* pdf = dynamic_cast<const tLLPDF*>(parObjecte))
        return text(4197) + u' ' + pdf->Titulo;
    if (dynamic_cast<const tLLInforme*>(parObjecte))
        return text(4166);
    // Tested before tLLBanda, which the background also is; otherwise it would be titled as a band
    // by its TipoBanda.
    if (dynamic_cast<const tLLFondo*>(parObjecte))
        return text(4167);
    if (dynamic_cast<const tLLGrupos*>(parObjecte))
        return text(4168);
    if (auto* grup = dynamic_cast<const tLLGrupo*>(parObjecte))
        return text(4169) + u' ' + entreCometes(grup->NombreGrupo);
    if (auto* banda = dynamic_cast<const tLLBanda*>(parObjecte)) {
        // In the letterhead modes the print condition tells one variant from another, so it takes
        // the place of the band's kind in the title.
        if (fMode != tLLem_No) {
            QString titol = text(4170);
            if (!banda->FormulaCondicionImpresion.isEmpty())
                titol += QStringLiteral(": ") + banda->FormulaCondicionImpresion;
            return titol;
        }
        QString titol = text(4179) + QStringLiteral(": ");
        // There is no default case: a kind not listed falls through to the return below and shows
        // just the general band text and the colon.
        switch (banda->TipoBanda) {
        case tLLTB_MembretePagina: return titol + text(4172);
        case tLLTB_InicioInforme: return titol + text(4171);
        case tLLTB_CabeceraPagina: return titol + text(4173);
        case tLLTB_CabeceraGrupo: return titol + text(4174) + u' ' + entreCometes(banda->NombreGrupo);
        case tLLTB_Detalle: return titol + text(4175);
        case tLLTB_PieGrupo: return titol + text(4176) + u' ' + entreCometes(banda->NombreGrupo);
        case tLLTB_FinalInforme: return titol + text(4178);
        case tLLTB_PiePagina: return titol + text(4177);
        }
        return titol;
    }
    if (auto* etiqueta = dynamic_cast<const tLLEtiqueta*>(parObjecte)) {
        QString titol = text(4180);
        // Only the first line of the label goes into the title.
        if (!etiqueta->Textos.isEmpty())
            titol += QStringLiteral(": ") + etiqueta->Textos.first();
        return titol;
    }
    if (auto* formula = dynamic_cast<const tLLFormula*>(parObjecte)) {
        QString titol = text(4185);
        // The brackets go round the word alone, before the rest is added. If text 4185 is
        // "Formula", a hidden one named Total with A+B reads "(Formula): Total=A+B", without a
        // name "(Formula): A+B", and with a name but no formula "(Formula): Total=".
        if (FormulaOculta(formula->FormulaCondicionImpresion))
            titol = u'(' + titol + u')';
        if (!formula->Identificador.isEmpty()) {
            titol += QStringLiteral(": ") + formula->Identificador + u'=';
            if (!formula->Formula.isEmpty())
                titol += formula->Formula;
        } else if (!formula->Formula.isEmpty()) {
            titol += QStringLiteral(": ") + formula->Formula;
        }
        return titol;
    }
    if (dynamic_cast<const tLLLinea*>(parObjecte))
        return text(4186);
    if (dynamic_cast<const tLLFigura*>(parObjecte))
        return text(4187);
    if (dynamic_cast<const tLLImagen*>(parObjecte))
        return text(4188);
    if (dynamic_cast<const tLLCodigoBarras*>(parObjecte))
        return text(4189);
    if (dynamic_cast<const tLLGrafico*>(parObjecte))
        return text(4190);
    return {};
}

// ---- Reports and counts

tLLInforme* tLLArbreEstructura::InformeDelNode(const tLLNodeEstructura* parNode) const
{
    // Climbs from the node itself, so an item reaches its band and then the report. Nodes of merge
    // parts, their texts, PDF parts and the document end with null.
    for (const tLLNodeEstructura* node = parNode; node; node = node->Pare()) {
        QObject* objecte = node->Objecte();
        if (auto* informe = dynamic_cast<tLLInforme*>(objecte))
            return informe;
        // The letterhead tree has no report nodes to climb to, so the way goes through the objects
        // instead: the band's parent is the band list and the list's parent is the report.
        if (fMode != tLLem_No && node->Tipus() == tLLTipusNodeEstructura::Banda && objecte->parent())
            if (auto* informe = dynamic_cast<tLLInforme*>(objecte->parent()->parent()))
                return informe;
    }
    return nullptr;
}

namespace {

// A node whose object has been deleted is not counted, so the totals can drop before the tree is
// built again.
int compta(const QList<tLLNodeEstructura*>& parNodes, std::initializer_list<tLLTipusNodeEstructura> parTipus)
{
    int n = 0;
    for (tLLNodeEstructura* node : parNodes)
        for (tLLTipusNodeEstructura tipus : parTipus)
            if (node->Objecte() && node->Tipus() == tipus)
                ++n;
    return n;
}

}  // namespace

int tLLArbreEstructura::QuantitatInformes() const
{
    return compta(Nodes(), {tLLTipusNodeEstructura::Informe});
}

int tLLArbreEstructura::QuantitatBandes() const
{
    return compta(Nodes(), {tLLTipusNodeEstructura::Banda, tLLTipusNodeEstructura::Fons});
}

int tLLArbreEstructura::QuantitatFusionRTF() const
{
    return compta(Nodes(), {tLLTipusNodeEstructura::FusioRTF});
}

int tLLArbreEstructura::QuantitatRTF() const
{
    return compta(Nodes(), {tLLTipusNodeEstructura::Text});
}

int tLLArbreEstructura::QuantitatPDF() const
{
    return compta(Nodes(), {tLLTipusNodeEstructura::PDF});
}

// ---- Selection

QList<tLLNodeEstructura*> tLLArbreEstructura::Seleccionats() const
{
    QList<tLLNodeEstructura*> seleccionats;
    for (tLLNodeEstructura* node : Nodes())
        if (node->Seleccionat)
            seleccionats << node;
    return seleccionats;
}

QList<QObject*> tLLArbreEstructura::ObjectesSeleccionats() const
{
    QList<QObject*> objectes;
    for (tLLNodeEstructura* node : Seleccionats())
        if (node->Objecte())
            objectes << node->Objecte();
    return objectes;
}

void tLLArbreEstructura::DesseleccionaTot()
{
    for (tLLNodeEstructura* node : Nodes())
        node->Seleccionat = false;
}

void tLLArbreEstructura::SeleccionaNomesFocus()
{
    // Clears first, so without a focused node nothing stays selected.
    DesseleccionaTot();
    if (fFocus)
        fFocus->Seleccionat = true;
}

void tLLArbreEstructura::AplicaReglaSeleccio()
{
    if (!fFocus)
        return;
    // The list is taken before any flag changes, so every decision below rests on the selection as
    // it was on entry.
    const QList<tLLNodeEstructura*> seleccionats = Seleccionats();
    // One node that is neither band nor item, selected or focused, is enough to reduce the
    // selection to the focus. With a band and a group selected and the focus on the band, the
    // group is dropped and the band stays.
    bool sol = false;
    for (tLLNodeEstructura* node : seleccionats)
        if (node->Tipus() != tLLTipusNodeEstructura::Banda && node->Tipus() != tLLTipusNodeEstructura::Item)
            sol = true;
    if (fFocus->Tipus() != tLLTipusNodeEstructura::Banda && fFocus->Tipus() != tLLTipusNodeEstructura::Item)
        sol = true;
    // With only bands and items involved, those of the focused node's report remain: if the focus
    // is in report 1, a selected band of report 2 is deselected.
    tLLInforme* informe = InformeDelNode(fFocus);
    for (tLLNodeEstructura* node : seleccionats)
        if (node != fFocus && (sol || InformeDelNode(node) != informe))
            node->Seleccionat = false;
    fFocus->Seleccionat = true;
}

void tLLArbreEstructura::SeleccionaObjectes(const QList<QObject*>& parObjectes)
{
    DesseleccionaTot();
    // First in tree order, not in the order of the list passed in. If none of the objects has a
    // node, the selection ends empty but the focus stays where it was.
    tLLNodeEstructura* primer = nullptr;
    for (tLLNodeEstructura* node : Nodes())
        if (node->Objecte() && parObjectes.contains(node->Objecte())) {
            node->Seleccionat = true;
            if (!primer)
                primer = node;
        }
    if (primer)
        fFocus = primer;
}

// ---- Colours

bool tLLArbreEstructura::TeExpressioErronia(const tLLNodeEstructura& parNode) const
{
    if (fMode != tLLem_No)
        return false;
    QObject* objecte = parNode.Objecte();
    // A group has only its change formula to check, so the answer is given here without going on
    // to the item checks.
    if (auto* grup = dynamic_cast<tLLGrupo*>(objecte))
        return esErronia(grup->FormulaCambio, grup->Formula_NumExpressio);
    auto* item = dynamic_cast<tLLfItem*>(objecte);
    if (!item)
        return false;
    auto* banda = dynamic_cast<tLLBanda*>(item);
    // A letterhead band is judged by the condition its report holds for all letterheads, and its
    // own is not looked at. The background is kept out of this branch whatever its TipoBanda says,
    // and is judged by its own condition.
    if (banda && banda->TipoBanda == tLLTB_MembretePagina && !dynamic_cast<tLLFondo*>(banda)) {
        tLLInforme* informe = banda->parent() ? dynamic_cast<tLLInforme*>(banda->parent()->parent()) : nullptr;
        if (informe && esErronia(informe->FormulaCondicionImpresionMembretes,
                                 informe->fFormulaCondicionImpresionMembretes_NumExpressio))
            return true;
    } else if (esErronia(item->FormulaCondicionImpresion, item->FormulaCondicionImpresion_NumExpressio)) {
        return true;
    }
    if (auto* formula = dynamic_cast<tLLFormula*>(item)) {
        // Its formula's number alone: a formula left empty does not print either.
        if (formula->Formula_NumExpressio < 0)
            return true;
        // Unlike the formula itself, an initial sum left blank is accepted: blank with -1 is no
        // error here, while an empty formula with -1 already returned true above.
        if (esErronia(formula->ValorInicialSuma, formula->ValorInicialSuma_NumExpressio))
            return true;
    }
    // Reached by bands of every kind, letterheads and background included, once their print
    // condition has passed.
    if (banda && esErronia(banda->FormulaNumeroReimpresiones, banda->FormulaNumeroReimpresiones_NumExpressio))
        return true;
    return false;
}
