/*
 * Carries out the changes the structure tree asks for: adding parts, texts, bands and letterheads,
 * working out which menu entries apply, and deleting the selection. Ownership follows Qt parents:
 * a new object is created under its document or merge part, and deleting it takes its children
 * along. EsborraObjectesMarcats reports the neighbour of what was deleted, and
 * NodeDespresDEsborrar turns that neighbour into the node to focus. The letterhead mode changes
 * what several of the edits accept and do.
 */
#include "StructureEdits.h"

#include "StructureTree.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "TextItems.h"

#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace {

// A band hangs from an intermediate object and that one from the report, hence the two steps up.
// Null when the band is null, has no parent, or its grandparent is not a report.
tLLInforme* informeDeBanda(const QObject* parBanda)
{
    if (!parBanda || !parBanda->parent())
        return nullptr;
    return dynamic_cast<tLLInforme*>(parBanda->parent()->parent());
}

// The modes in which the letterhead is an RTF text. tLLem_MembreteLlistats is not among them, as
// its letterhead is made of bands.
bool esTextMembrete(tLLEditantMembrete parMode)
{
    return parMode == tLLem_MembreteTextes || parMode == tLLem_MembreteCartes || parMode == tLLem_PeuEmail;
}

}  // namespace

// ---- Parts

tLLInforme* AfegeixInformeADocument(tLLDocument& parDocument, const QByteArray& parMembretesLlistes,
                                    const QByteArray& parMembretesTextes)
{
    // Taken before the new report is created under the document, so that it cannot appear in its
    // own list of earlier parts.
    const QList<tLLInforme*> abans = parDocument.Parts();
    auto* informe = new tLLInforme(&parDocument);
    if (!abans.isEmpty()) {
        // Only the first existing part is consulted, so a later report repeats its letterhead as
        // it stands now. The stored letterheads are applied only when the document had no parts.
        for (tLLBanda* banda : abans.first()->Bandas()->Llista())
            if (banda->TipoBanda == tLLTB_MembretePagina)
                CopiaBandaMembrete(*banda, *informe);
    } else {
        AplicaMembretesADocument(parDocument, parMembretesLlistes);
        AplicaMembretesRTFADocument(parDocument, parMembretesTextes);
    }
    // The margins are set after the letterhead steps, so these values hold whatever those steps
    // did to the page.
    informe->Papel.MargenIzquierdoCm = cMargeEsquerreInformeNou;
    informe->Papel.MargenSuperiorCm = cMargeSuperiorInformeNou;
    informe->Papel.MargenDerechoCm = cMargeDretInformeNou;
    informe->Papel.MargenInferiorCm = cMargeInferiorInformeNou;
    return informe;
}

tLLBanda* CopiaBandaMembrete(const tLLBanda& parOrigen, tLLInforme& parDesti)
{
    tLLBanda* banda = parDesti.AfegeixBanda(tLLTB_MembretePagina);
    // The band's stored text read back into the new one: all its properties and items.
    CarregaComponentDefinicio(*banda, TexteDocumentDefinicio(parOrigen));
    // Reading the definition brings in the original's values too, so the type is set again and the
    // name is cleared to avoid two bands sharing one.
    banda->TipoBanda = tLLTB_MembretePagina;
    banda->setObjectName(QString());
    return banda;
}

// A merge part is created with one text already in it, returned through parTexte. The merge owns
// the text and the document owns the merge, so the caller must not delete either separately
// without following the rules of EsborraObjectesMarcats.
tLLFusionRTF* AfegeixFusioADocument(tLLDocument& parDocument, tLLRTF*& parTexte)
{
    auto* fusio = new tLLFusionRTF(&parDocument);
    parTexte = new tLLRTF(fusio);
    return fusio;
}

// Finds where a new text would go. A text gives the merge it belongs to and a merge gives itself;
// the document is accepted only in the text letterhead modes. Null means that no text can be added
// from this object.
tLLFusionRTF* FusioPerTexteNou(QObject* parObjecte, tLLEditantMembrete parMode)
{
    if (auto* texte = dynamic_cast<tLLRTF*>(parObjecte))
        return dynamic_cast<tLLFusionRTF*>(texte->parent());
    if (auto* fusio = dynamic_cast<tLLFusionRTF*>(parObjecte))
        return fusio;
    if (auto* document = dynamic_cast<tLLDocument*>(parObjecte); document && esTextMembrete(parMode)) {
        const QObjectList parts = document->children();
        for (QObject* part : parts) {
            // The first component that is a part of the document.
            if (!dynamic_cast<tLLPartDocument*>(part))
                continue;
            // The search ends at the first part whatever its kind: if that is not a merge the
            // result is null, even when a merge follows.
            return dynamic_cast<tLLFusionRTF*>(part);
        }
    }
    return nullptr;
}

tLLRTF* AfegeixTexteAFusio(tLLFusionRTF& parFusio, tLLEditantMembrete parMode)
{
    auto* texte = new tLLRTF(&parFusio);
    // A letterhead text starts with no page margins of its own; in the ordinary mode the defaults
    // of the new text stay.
    if (esTextMembrete(parMode)) {
        texte->RTF.Page.MarginTop = 0;
        texte->RTF.Page.MarginBottom = 0;
        texte->RTF.Page.MarginLeft = 0;
        texte->RTF.Page.MarginRight = 0;
    }
    return texte;
}

tLLPDF* AfegeixPDFADocument(tLLDocument& parDocument, const QString& parFitxer, QString* parError)
{
    // The pointer owns the part until the import succeeds. On failure, or if another kind of
    // exception passes through, its destruction also removes the part from the document.
    auto pdf = std::make_unique<tLLPDF>(&parDocument);
    bool importat = false;
    try {
        importat = pdf->ImportarPDF(parFitxer, parError);
    } catch (const EM72Error& error) {
        if (parError)
            *parError = error.Missatge();
    }
    // Both a false result and a caught EM72Error arrive here; the reason is in parError if the
    // caller gave one.
    if (!importat)
        return nullptr;
    // Only the last suffix is dropped: "tarifa.2.pdf" gets the title "tarifa.2".
    pdf->Titulo = QFileInfo(parFitxer).completeBaseName();
    // From here the document, as Qt parent, is the sole owner.
    return pdf.release();
}

// ---- Bands and groups

QObject* AfegeixBandaAInforme(tLLInforme& parInforme, tLLTipoBanda parTipus,
                              const std::function<tLLBanda*(tLLInforme&, tLLTipoBanda)>& parAfegeix)
{
    // Must be read before the band is added, because adding a group band can create the group.
    const bool teniaGrups = parInforme.Grupos()->Count() > 0;
    // parAfegeix replaces the plain way of adding when given, and may return null to add nothing.
    tLLBanda* banda = parAfegeix ? parAfegeix(parInforme, parTipus) : parInforme.AfegeixBanda(parTipus);
    if (!banda)
        return nullptr;
    // If this band brought the report its first group, the group is returned in place of the band.
    // In a report that already had groups, or if the name is not found, the result is the band
    // itself.
    if ((parTipus == tLLTB_CabeceraGrupo || parTipus == tLLTB_PieGrupo) && !teniaGrups) {
        const int index = parInforme.Grupos()->BuscaIdxGrup(banda->NombreGrupo);
        if (index >= 0)
            return parInforme.Grupos()->fGetGrupo(index);
    }
    return banda;
}

// Null has two meanings, which parCanviat tells apart: false when the report was already printing
// letterheads, true when printing has been turned on but there is no letterhead band to return.
QObject* AfegeixMembretesAInforme(tLLInforme& parInforme, bool* parCanviat)
{
    if (parCanviat)
        *parCanviat = false;
    if (parInforme.ImprimirMembretes)
        return nullptr;
    parInforme.ImprimirMembretes = true;
    if (parCanviat)
        *parCanviat = true;
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        if (banda->TipoBanda == tLLTB_MembretePagina)
            return banda;
    return nullptr;
}

tLLBanda* AfegeixMembreteLlistes(tLLDocument& parDocument)
{
    auto* informe = new tLLInforme(&parDocument);
    // Relies on the first band a new report comes with, which is turned into a page header. If it
    // comes with none the result is null, although the report has been added.
    tLLBanda* banda = informe->Bandas()->Count() > 0 ? informe->Bandas()->fGetBanda(0) : nullptr;
    if (banda)
        banda->TipoBanda = tLLTB_CabeceraPagina;
    return banda;
}

bool TeBandaPeuPagina(const tLLInforme& parInforme)
{
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        if (banda->TipoBanda == tLLTB_PiePagina)
            return true;
    return false;
}

// ---- The menu

tLLEstatMenuEstructura EstatMenuEstructura(const tLLArbreEstructura& parArbre)
{
    tLLEstatMenuEstructura estat;
    tLLNodeEstructura* focus = parArbre.Focus();
    if (!focus)
        return estat;
    tLLInforme* informe = parArbre.InformeDelNode(focus);
    // Outside any report there is nothing to rule the entry out, so both flags are on. Within one,
    // the footer entry goes off once a page footer exists, and the letterhead entry while
    // letterheads are printed.
    estat.PeuPaginaActiu = !informe || !TeBandaPeuPagina(*informe);
    estat.MembretesActiu = !informe || !informe->ImprimirMembretes;
    const tLLEditantMembrete mode = parArbre.Mode();
    const tLLTipusNodeEstructura tipus = focus->Tipus();
    using T = tLLTipusNodeEstructura;
    // Parts, groups and bands can be added only in the ordinary mode; the letterhead modes leave
    // just the entries for their own kind of content.
    const bool ordinari = mode == tLLem_No;
    estat.AfegirParts = ordinari && tipus == T::Document;
    estat.AfegirGrup = ordinari && (tipus == T::Informe || tipus == T::Grups || tipus == T::Grup);
    estat.AfegirBandes = ordinari && (tipus == T::Informe || tipus == T::Fons || tipus == T::Banda);
    estat.AfegirMembrete = mode == tLLem_MembreteLlistats;
    // A text node accepts another text in every mode. A merge does so in the ordinary mode only,
    // and the document only in the text letterhead modes, the same case that FusioPerTexteNou
    // resolves.
    estat.AfegirText = tipus == T::Text || (ordinari && tipus == T::FusioRTF)
                       || (esTextMembrete(mode) && tipus == T::Document);
    return estat;
}

// ---- Deleting

namespace {

// The report part nearest before the node in the tree that still exists, else the nearest after.
tLLInforme* informeProper(const QList<tLLNodeEstructura*>& parNodes, int parIndex,
                          const std::function<tLLInforme*(tLLNodeEstructura*)>& parInforme)
{
    // Goes upwards first and nearest first: for index 5 the order is 4, 3, 2, 1, 0 and then 6, 7
    // and so on. The node at parIndex itself is skipped. parInforme decides which nodes count and
    // gives null for the others.
    for (int i = parIndex - 1; i >= 0; --i)
        if (tLLInforme* informe = parInforme(parNodes[i]))
            return informe;
    for (int i = parIndex + 1; i < parNodes.size(); ++i)
        if (tLLInforme* informe = parInforme(parNodes[i]))
            return informe;
    return nullptr;
}

// Bands refer to a group by name, not by pointer, and upper and lower case are taken as equal.
// Only group headers and footers count.
bool grupUsatPerBanda(const tLLInforme& parInforme, const tLLGrupo& parGrup)
{
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        if ((banda->TipoBanda == tLLTB_CabeceraGrupo || banda->TipoBanda == tLLTB_PieGrupo)
            && banda->NombreGrupo.compare(parGrup.NombreGrupo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool grupUsatPerSuma(const tLLInforme& parInforme, const tLLGrupo& parGrup)
{
    // A formula stores the position of its group among the report's groups, so the group is
    // compared by index and not by name.
    const int index = int(parInforme.Grupos()->Components<tLLGrupo>().indexOf(&parGrup));
    QList<tLLBanda*> bandes = parInforme.Bandas()->Llista();
    // The background is added by hand so that totals placed on it also keep the group in use.
    bandes.prepend(parInforme.Fondo());
    for (tLLBanda* banda : bandes)
        for (tLLfItem* item : banda->Items())
            if (auto* formula = dynamic_cast<tLLFormula*>(item))
                if (formula->TipoSuma == tLLTipoSumaFormulaGRUPO && formula->GrupoSuma == index)
                    return true;
    return false;
}

}  // namespace

// The last selected node chooses the path. If it is a merge, a text or a PDF, only that object is
// deleted and the rest of the selection is ignored; otherwise the whole selection is handled in
// tree order. An unchanged result means nothing was deleted, as when the document would lose its
// last part.
tLLResultatEsborrat EsborraObjectesMarcats(tLLArbreEstructura& parArbre, const tLLAccionsEsborrat& parAccions)
{
    tLLResultatEsborrat resultat;
    const QList<tLLNodeEstructura*> nodes = parArbre.Nodes();
    if (nodes.isEmpty())
        return resultat;
    const tLLEditantMembrete mode = parArbre.Mode();

    // The last selected node, the root when no other is.
    int indexL = 0;
    // Stops before index 0, which serves as the fallback when nothing else is selected.
    for (int i = int(nodes.size()) - 1; i > 0; --i)
        if (nodes[i]->Seleccionat) {
            indexL = i;
            break;
        }
    tLLNodeEstructura* ultim = nodes[indexL];
    // The neighbour is the node above the last selected one, or the second node if that is the
    // root. It is guarded because it may be selected too and vanish with the rest.
    QPointer<QObject> vei = indexL > 0 ? nodes[indexL - 1]->Objecte() : nodes.size() > 1 ? nodes[1]->Objecte() : nullptr;
    const int parts = parArbre.QuantitatParts();
    QObject* objecteL = ultim->Objecte();

    // Called after the delete, so a neighbour that went with the deleted object is returned as
    // null.
    auto acaba = [&](bool parEsborrat) {
        resultat.Esborrat = parEsborrat;
        resultat.Vei = vei.data();
        return resultat;
    };

    if (auto* fusio = dynamic_cast<tLLFusionRTF*>(objecteL)) {
        if (parts <= 1)
            return resultat;
        delete fusio;
        return acaba(true);
    }
    if (auto* texte = dynamic_cast<tLLRTF*>(objecteL)) {
        // In these two modes the count that matters is the number of texts in the tree, and one
        // must remain. tLLem_MembreteCartes is not tested here and follows the merge rule below.
        if (mode == tLLem_MembreteTextes || mode == tLLem_PeuEmail) {
            if (parArbre.QuantitatRTF() <= 1)
                return resultat;
            delete texte;
            return acaba(true);
        }
        auto* propia = dynamic_cast<tLLFusionRTF*>(texte->parent());
        // A merge is not left without texts: deleting its only one deletes the merge, which in
        // turn is allowed only if the document has another part.
        if (propia && propia->QuantitatRTF() < 2) {
            if (parts <= 1)
                return resultat;
            delete propia;
            return acaba(true);
        }
        delete texte;
        return acaba(true);
    }
    if (auto* pdf = dynamic_cast<tLLPDF*>(objecteL)) {
        if (parts <= 1)
            return resultat;
        delete pdf;
        return acaba(true);
    }

    // The report comes from the focused node, which need not be the last selected one. Without it
    // nothing is deleted.
    tLLInforme* informe = parArbre.InformeDelNode(parArbre.Focus());
    if (!informe)
        return resultat;
    // Guarded because the loop may delete this very report; it is then replaced by a nearby one or
    // read as null.
    QPointer<tLLInforme> R = informe;
    // The nodes to handle and their objects, guarded: deleting a band deletes its items too.
    QList<QPointer<QObject>> seleccionats;
    // Runs parallel to seleccionats and keeps each object's place in nodes, from which the search
    // for a nearby report starts.
    QList<int> indexos;
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes[i]->Seleccionat && nodes[i]->Objecte()) {
            seleccionats << nodes[i]->Objecte();
            indexos << i;
        }
    const QList<QObject*> objectesSeleccionats = parArbre.ObjectesSeleccionats();
    bool framesEsborrats = false;
    // These two run after a deletion, so they depend on a node's Objecte() being null once its
    // object is gone.
    auto informeNode = [&](tLLNodeEstructura* parNode) -> tLLInforme* {
        return dynamic_cast<tLLInforme*>(parNode->Objecte());
    };
    auto informeBandaNode = [&](tLLNodeEstructura* parNode) -> tLLInforme* {
        if (parNode->Tipus() != tLLTipusNodeEstructura::Banda || !parNode->Objecte())
            return nullptr;
        return informeDeBanda(parNode->Objecte());
    };

    for (int k = 0; k < seleccionats.size(); ++k) {
        QObject* objecte = seleccionats[k].data();
        if (!objecte)
            continue;  // it went with an object deleted before it
        if (auto* part = dynamic_cast<tLLInforme*>(objecte)) {
            // Set even when the report is the last part and stays, so it tells that one was met,
            // not that it was deleted.
            resultat.BandaTractada = true;
            if (parts > 1) {
                delete part;
                resultat.Esborrat = true;
                R = informeProper(nodes, indexos[k], informeNode);
            }
            // One report at most is handled per call. That also keeps parts valid, since it was
            // counted before the loop.
            break;
        }
        if (auto* grup = dynamic_cast<tLLGrupo*>(objecte)) {
            // A group still used by a band or by a group total is kept and the matching message is
            // given; the band check comes first, so only one message appears per group. The loop
            // then goes on with the other objects.
            if (R && grupUsatPerBanda(*R, *grup)) {
                if (parAccions.Missatge)
                    parAccions.Missatge(4162);
            } else if (R && grupUsatPerSuma(*R, *grup)) {
                if (parAccions.Missatge)
                    parAccions.Missatge(4163);
            } else {
                delete grup;
                resultat.Esborrat = true;
            }
            continue;
        }
        // The background cannot be deleted. The test stands ahead of the band one so that it never
        // gets that far.
        if (dynamic_cast<tLLFondo*>(objecte))
            continue;
        if (auto* banda = dynamic_cast<tLLBanda*>(objecte)) {
            resultat.BandaTractada = true;
            if (mode == tLLem_No) {
                if (banda->TipoBanda != tLLTB_MembretePagina) {
                    delete banda;
                    resultat.Esborrat = true;
                } else if (tLLInforme* propi = informeDeBanda(banda)) {
                    // The letterhead is the company's: the report only stops printing it.
                    propi->ImprimirMembretes = false;
                    resultat.Esborrat = true;
                }
            } else if (parArbre.QuantitatBandes() > 1) {
                delete informeDeBanda(banda);
                resultat.Esborrat = true;
                R = informeProper(nodes, indexos[k], informeBandaNode);
            }
            continue;
        }
        if (dynamic_cast<tLLfItem*>(objecte)) {
            // The callback receives the whole selection in a single call, ahead of the first
            // item's deletion; the flag prevents a second call.
            if (!framesEsborrats && parAccions.EsborraFrames) {
                parAccions.EsborraFrames(objectesSeleccionats);
                framesEsborrats = true;
            }
            delete objecte;
            resultat.Esborrat = true;
            resultat.ItemsEsborrats = true;
        }
    }
    // Read at the end, when the guards already show what the loop has deleted; either may be null.
    resultat.Informe = R.data();
    resultat.Vei = vei.data();
    return resultat;
}

// Compares addresses only and does not touch parVei, so the neighbour is found in a tree whose
// nodes have been made again. Null when there is no neighbour or it is not in the tree.
tLLNodeEstructura* NodeDespresDEsborrar(const tLLArbreEstructura& parArbre, const QObject* parVei)
{
    const QList<tLLNodeEstructura*> nodes = parArbre.Nodes();
    for (int i = 0; i < nodes.size(); ++i) {
        if (!parVei || nodes[i]->Objecte() != parVei)
            continue;
        int j = i;
        // A band gives way to the next node that is not one: with report, band, band, groups and
        // the first band as neighbour, the result is the groups node. If bands run to the end, it
        // is the last node.
        while (j < nodes.size() - 1 && nodes[j]->Tipus() == tLLTipusNodeEstructura::Banda)
            ++j;
        return nodes[j];
    }
    return nullptr;
}
