// The report designer's structure tree without a window: what it shows in each mode, how its
// nodes are titled, what may be selected together, what the pop-up menu offers, and what
// adding and deleting do to the document.

#include "StructureEdits.h"
#include "StructureTree.h"

#include "DesignerClipboard.h"
#include "DesignerFiles.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <gtest/gtest.h>

namespace {

// Texts shown by number, so that a title tells which texts it was built from.
QString textProva(int parNumero)
{
    // Puts the number in angle brackets, so text 4185 comes out as "<4185>". An expected title
    // such as "<4179>: <4175>" therefore names the two texts it is joined from and doesn't depend
    // on any translation.
    return u'<' + QString::number(parNumero) + u'>';
}

// The band given to the constructor takes the formula in among its items, so callers need no
// separate add and never delete what they get. Without an identifier, the title shows just the
// formula text.
tLLFormula* formula(tLLBanda* parBanda, const QString& parFormula, const QString& parIdentificador = {})
{
    auto* f = new tLLFormula(parBanda);
    f->Formula = parFormula;
    f->Identificador = parIdentificador;
    return f;
}

tLLEtiqueta* etiqueta(tLLBanda* parBanda, const QString& parText)
{
    auto* e = new tLLEtiqueta(parBanda);
    // Two lines on purpose: the expected titles hold only the first one, as in "<4180>: Nombre",
    // so a title built from all the lines would fail the comparisons.
    e->Textos = {parText, QStringLiteral("segunda línea")};
    return e;
}

// Gives the first detail band in list order, or null when there is none. The callers use the
// result unchecked, relying on a newly made report already having such a band.
tLLBanda* detall(tLLInforme* parInforme)
{
    for (tLLBanda* banda : parInforme->Bandas()->Llista())
        if (banda->TipoBanda == tLLTB_Detalle)
            return banda;
    return nullptr;
}

// Flattens the tree into one string per node, in the order of Nodes(), with two spaces for each
// level. The root is at level 0 and has no indent; an item of a band is at level 3 and gets six
// spaces. One list comparison thus checks order, nesting and titles together.
QStringList titols(const tLLArbreEstructura& parArbre)
{
    QStringList titols;
    for (tLLNodeEstructura* node : parArbre.Nodes())
        titols << QString(node->Nivell() * 2, u' ') + node->Titol;
    return titols;
}

// Each test starts with a document holding one report, whose detail band has one formula and one
// label. The tree is not built here: a test calls Construeix once its objects are in place, and
// again after changing the document, because new objects have no node until then.
class StructureTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        informe = new tLLInforme(&document);
        // Keeps the letterhead band out of the tree and leaves the letterhead menu item active;
        // tests that need letterheads switch this on themselves.
        informe->ImprimirMembretes = false;
        // The formula is made before the label, and the expected lists rely on that order:
        // "E_NOMBRE" is listed above "Nombre".
        clients = formula(detall(informe), QStringLiteral("E_NOMBRE"));
        nom = etiqueta(detall(informe), QStringLiteral("Nombre"));
    }

    void Construeix(tLLEditantMembrete parMode = tLLem_No) { arbre.Construeix(&document, parMode); }

    // Selects the nodes of the objects, the focus on the last of them, as clicks do.
    void Selecciona(const QList<QObject*>& parObjectes)
    {
        // The list must not be empty, since last() needs an element, and the tree must have been
        // built after the objects were made, so that each has a node to select and focus.
        arbre.SeleccionaObjectes(parObjectes);
        arbre.PosaFocus(arbre.NodeDe(parObjectes.last()));
    }

    // Deletes what is marked and then rebuilds the tree in the mode it had, so the checks that
    // follow see the nodes of the changed document. The result is taken before the rebuild. Node
    // pointers fetched before this call should be looked up again.
    tLLResultatEsborrat Esborra()
    {
        tLLAccionsEsborrat accions;
        // Both callbacks only record. The lists keep growing over several deletions in one test,
        // so a test that checks them after more than one has to clear them in between.
        accions.Missatge = [this](int parText) { missatges << parText; };
        // Appending a list to a list adds its elements, so frames stays one flat sequence of
        // objects however many times the callback runs.
        accions.EsborraFrames = [this](const QList<QObject*>& parObjectes) { frames << parObjectes; };
        tLLResultatEsborrat resultat = EsborraObjectesMarcats(arbre, accions);
        Construeix(arbre.Mode());
        return resultat;
    }

    // Declared before the tree, so it is destroyed after it: members go in reverse order, and the
    // tree never outlives the document it was built from. The pointers below lead into this
    // document and own nothing.
    tLLDocument document;
    tLLInforme* informe = nullptr;
    tLLFormula* clients = nullptr;
    tLLEtiqueta* nom = nullptr;
    tLLArbreEstructura arbre{textProva};
    QList<int> missatges;
    QList<QObject*> frames;
};

TEST_F(StructureTreeTest, OrdinaryModeShowsPartsBackgroundBandsItemsAndMergeTextsWithTheFirstTwoLevelsExpanded)
{
    auto* fusio = new tLLFusionRTF(&document);
    auto* carta = new tLLRTF(fusio);
    carta->Titulo = QStringLiteral("Carta");
    Construeix();
    // Level 1 holds the parts, level 2 the background, the bands and the merge texts, and level 3
    // the items. The background comes before the detail band, and the merge part after the report,
    // in the order they were added to the document.
    EXPECT_EQ(titols(arbre), (QStringList{
                                 QStringLiteral("<4165>"),
                                 QStringLiteral("  <4166>"),
                                 QStringLiteral("    <4167>"),
                                 QStringLiteral("    <4179>: <4175>"),
                                 QStringLiteral("      <4185>: E_NOMBRE"),
                                 QStringLiteral("      <4180>: Nombre"),
                                 QStringLiteral("  <4192>"),
                                 QStringLiteral("    <4193> Carta"),
                             }));
    // Root and parts are open, so bands and texts can be seen at once, while a band at level 2
    // starts closed over its items.
    for (tLLNodeEstructura* node : arbre.Nodes())
        EXPECT_EQ(node->Expandit, node->Nivell() <= 1) << node->Titol.toStdString();
    EXPECT_EQ(arbre.QuantitatInformes(), 1);
    EXPECT_EQ(arbre.QuantitatFusionRTF(), 1);
    EXPECT_EQ(arbre.QuantitatRTF(), 1);
    EXPECT_EQ(arbre.QuantitatBandes(), 2);  // the background counts

    // Groups appear once the report has one; the letterhead band once it prints letterheads,
    // without its items.
    informe->AfegeixGrup()->NombreGrupo = QStringLiteral("Cliente");
    tLLBanda* membrete = informe->AfegeixBanda(tLLTB_MembretePagina);
    etiqueta(membrete, QStringLiteral("ASESORIA"));
    informe->ImprimirMembretes = true;
    Construeix();
    // Leaves out the root and takes the next five lines, ending at the letterhead band. An item
    // below that band would fall outside the range, which is why its Fills() are checked
    // separately.
    EXPECT_EQ(titols(arbre).mid(1, 5), (QStringList{
                                           QStringLiteral("  <4166>"),
                                           QStringLiteral("    <4168>"),
                                           QStringLiteral("      <4169> \"Cliente\""),
                                           QStringLiteral("    <4167>"),
                                           QStringLiteral("    <4179>: <4172>"),
                                       }));
    EXPECT_TRUE(arbre.NodeDe(membrete)->Fills().empty());
}

TEST_F(StructureTreeTest, TitlesJoinTheirPiecesExactly)
{
    tLLBanda* banda = detall(informe);
    // The object is made by a function, so it comes into being only when its own case runs. The
    // new bands and items pile up in the same report, which does no harm, as a title depends on
    // its own object.
    struct Cas {
        const char* nom;
        std::function<QObject*()> crea;
        QString titol;
    };
    // Brackets appear when the whole print condition is the false constant, in either language and
    // letter case; "FALSO AND X" only begins with it and gets none. An identifier is joined with
    // "=", which stays even with nothing after it: "TOTAL=".
    const std::vector<Cas> casos = {
        {"hidden formula", [&] { auto* f = formula(banda, QStringLiteral("E_NIF")); f->FormulaCondicionImpresion = QStringLiteral("FALSO"); return f; },
         QStringLiteral("(<4185>): E_NIF")},
        {"hidden by false", [&] { auto* f = formula(banda, QString()); f->FormulaCondicionImpresion = QStringLiteral("False"); return f; },
         QStringLiteral("(<4185>)")},
        {"identifier", [&] { return formula(banda, QStringLiteral("SUM(x)"), QStringLiteral("TOTAL")); },
         QStringLiteral("<4185>: TOTAL=SUM(x)")},
        {"identifier without formula", [&] { return formula(banda, QString(), QStringLiteral("TOTAL")); },
         QStringLiteral("<4185>: TOTAL=")},
        {"condition not hiding", [&] { auto* f = formula(banda, QStringLiteral("1")); f->FormulaCondicionImpresion = QStringLiteral("FALSO AND X"); return f; },
         QStringLiteral("<4185>: 1")},
        {"empty label", [&] { auto* e = new tLLEtiqueta(banda); e->Textos.clear(); return e; }, QStringLiteral("<4180>")},
        {"line", [&] { return new tLLLinea(banda); }, QStringLiteral("<4186>")},
        {"figure", [&] { return new tLLFigura(banda); }, QStringLiteral("<4187>")},
        {"group header", [&] { auto* b = informe->AfegeixBanda(tLLTB_CabeceraGrupo); b->NombreGrupo = QStringLiteral("Cliente"); return b; },
         QStringLiteral("<4179>: <4174> \"Cliente\"")},
        {"group footer", [&] { auto* b = informe->AfegeixBanda(tLLTB_PieGrupo); b->NombreGrupo = QStringLiteral("Cliente"); return b; },
         QStringLiteral("<4179>: <4176> \"Cliente\"")},
        {"page footer", [&] { return informe->AfegeixBanda(tLLTB_PiePagina); }, QStringLiteral("<4179>: <4177>")},
        {"report end", [&] { return informe->AfegeixBanda(tLLTB_FinalInforme); }, QStringLiteral("<4179>: <4178>")},
        {"report start", [&] { return informe->AfegeixBanda(tLLTB_InicioInforme); }, QStringLiteral("<4179>: <4171>")},
        {"page header", [&] { return informe->AfegeixBanda(tLLTB_CabeceraPagina); }, QStringLiteral("<4179>: <4173>")},
    };
    // No tree has been built yet in this test, so TitolDe has to work from the object alone,
    // without a node.
    for (const Cas& cas : casos)
        EXPECT_EQ(arbre.TitolDe(cas.crea()), cas.titol) << cas.nom;

    // In the listing letterhead mode bands are letterhead variants, with their print condition.
    tLLBanda* variant = detall(informe);
    variant->FormulaCondicionImpresion = QStringLiteral("IDIOMA=2");
    Construeix(tLLem_MembreteLlistats);
    // The same detail band would be "<4179>: <4175>" in the ordinary mode; the title follows the
    // mode of the last build as well as the object.
    EXPECT_EQ(arbre.TitolDe(variant), QStringLiteral("<4170>: IDIOMA=2"));
    EXPECT_EQ(arbre.Arrel()->Titol, QStringLiteral("<4164>"));
    ASSERT_NE(arbre.NodeDe(variant), nullptr);
    EXPECT_EQ(arbre.NodeDe(variant)->Nivell(), 1);
    // The report has no node of its own in this mode and the bands hang directly from the root,
    // yet the report can still be found from a band's node.
    EXPECT_EQ(arbre.NodeDe(informe), nullptr);
    EXPECT_EQ(arbre.InformeDelNode(arbre.NodeDe(variant)), informe);
    Construeix(tLLem_PeuEmail);
    EXPECT_EQ(arbre.Arrel()->Titol, QStringLiteral("<4198>"));
}

TEST_F(StructureTreeTest, SeveralNodesStaySelectedOnlyAsBandsAndItemsOfOneReport)
{
    auto* segon = new tLLInforme(&document);
    tLLFormula* altre = formula(detall(segon), QStringLiteral("2"));
    Construeix();

    // Items of two reports: the focused one's report wins.
    arbre.SeleccionaObjectes({clients, nom, altre});
    // The focus decides which report is kept. Had it been on clients, the two items of the first
    // report would be the ones to compare with.
    arbre.PosaFocus(arbre.NodeDe(altre));
    arbre.AplicaReglaSeleccio();
    EXPECT_EQ(arbre.ObjectesSeleccionats(), (QList<QObject*>{altre}));

    // A band and an item of one report stay together.
    arbre.SeleccionaObjectes({detall(informe), clients, nom});
    arbre.PosaFocus(arbre.NodeDe(nom));
    arbre.AplicaReglaSeleccio();
    EXPECT_EQ(arbre.ObjectesSeleccionats(), (QList<QObject*>{detall(informe), clients, nom}));

    // A report part is selected alone.
    arbre.SeleccionaObjectes({clients, nom});
    tLLNodeEstructura* part = arbre.NodeDe(informe);
    // Marks the part on top of the two items already selected, giving the mixed selection that the
    // rule has to reduce to the focused node.
    part->Seleccionat = true;
    arbre.PosaFocus(part);
    arbre.AplicaReglaSeleccio();
    EXPECT_EQ(arbre.ObjectesSeleccionats(), (QList<QObject*>{informe}));

    // So is an item when a group is among the selection.
    informe->AfegeixGrup();
    // The group was added after the last build, so it has no node to select until the tree is
    // built again.
    Construeix();
    arbre.SeleccionaObjectes({informe->Grupos()->fGetGrupo(0), clients});
    arbre.PosaFocus(arbre.NodeDe(clients));
    arbre.AplicaReglaSeleccio();
    EXPECT_EQ(arbre.ObjectesSeleccionats(), (QList<QObject*>{clients}));
}

TEST_F(StructureTreeTest, TheMenuOffersWhatTheFocusedNodeTakes)
{
    Construeix();
    arbre.PosaFocus(arbre.Arrel());
    tLLEstatMenuEstructura menu = EstatMenuEstructura(arbre);
    EXPECT_TRUE(menu.AfegirParts);
    EXPECT_FALSE(menu.AfegirBandes);
    EXPECT_FALSE(menu.AfegirText);

    arbre.PosaFocus(arbre.NodeDe(clients));
    menu = EstatMenuEstructura(arbre);
    EXPECT_FALSE(menu.AfegirParts);
    EXPECT_FALSE(menu.AfegirBandes) << "an item node offers no bands";
    // On a band the menu offers further bands but no group; the group is offered on the report's
    // node, checked below.
    arbre.PosaFocus(arbre.NodeDe(detall(informe)));
    menu = EstatMenuEstructura(arbre);
    EXPECT_TRUE(menu.AfegirBandes);
    EXPECT_FALSE(menu.AfegirGrup);
    EXPECT_TRUE(menu.PeuPaginaActiu);
    EXPECT_TRUE(menu.MembretesActiu);

    // A page footer once: the item goes off while the report has one.
    AfegeixBandaAInforme(*informe, tLLTB_PiePagina);
    // Active while the fixture had letterheads off, the letterhead item goes off once the report
    // prints them, just as the footer item does once there is a footer.
    informe->ImprimirMembretes = true;
    Construeix();
    arbre.PosaFocus(arbre.NodeDe(informe));
    menu = EstatMenuEstructura(arbre);
    EXPECT_TRUE(menu.AfegirGrup);
    EXPECT_FALSE(menu.PeuPaginaActiu);
    EXPECT_FALSE(menu.MembretesActiu);

    // A text is added from a merge part in the ordinary mode, from the document in the text
    // letterhead modes.
    auto* fusio = new tLLFusionRTF(&document);
    new tLLRTF(fusio);
    Construeix();
    arbre.PosaFocus(arbre.NodeDe(fusio));
    EXPECT_TRUE(EstatMenuEstructura(arbre).AfegirText);
    // The same root that offered parts in the ordinary mode now offers a text and no parts, so the
    // menu depends on the mode as well as on the focused node.
    Construeix(tLLem_MembreteCartes);
    arbre.PosaFocus(arbre.Arrel());
    EXPECT_TRUE(EstatMenuEstructura(arbre).AfegirText);
    EXPECT_FALSE(EstatMenuEstructura(arbre).AfegirParts);
    Construeix(tLLem_MembreteLlistats);
    arbre.PosaFocus(arbre.Arrel());
    EXPECT_TRUE(EstatMenuEstructura(arbre).AfegirMembrete);
}

TEST_F(StructureTreeTest, TheOnlyPartIsNeverDeletedAndAFurtherOneIs)
{
    Construeix();
    Selecciona({informe});
    tLLResultatEsborrat resultat = Esborra();
    EXPECT_FALSE(resultat.Esborrat);
    EXPECT_EQ(document.Parts().size(), 1);

    auto* segon = new tLLInforme(&document);
    Construeix();
    Selecciona({segon});
    resultat = Esborra();
    EXPECT_TRUE(resultat.Esborrat);
    EXPECT_EQ(document.Parts(), (QList<tLLInforme*>{informe}));
    EXPECT_EQ(resultat.Informe, informe) << "the report before it is shown";

    // A merge part alone with a report: deleted; the report alone again: kept.
    auto* fusio = new tLLFusionRTF(&document);
    new tLLRTF(fusio);
    Construeix();
    // Selects the text and not the merge part, to show that a part left with no texts is removed
    // along with its last one.
    Selecciona({fusio->Textos().first()});
    EXPECT_TRUE(Esborra().Esborrat);
    // Asks the document rather than fusio, since that pointer no longer leads to a living object.
    EXPECT_TRUE(document.Components<tLLFusionRTF>().isEmpty()) << "its only text took the merge part with it";
}

TEST_F(StructureTreeTest, AGroupInUseStaysWithItsMessage)
{
    tLLGrupo* client = informe->AfegeixGrup();
    client->NombreGrupo = QStringLiteral("Cliente");
    tLLGrupo* provincia = informe->AfegeixGrup();
    provincia->NombreGrupo = QStringLiteral("Provincia");
    tLLGrupo* lliure = informe->AfegeixGrup();
    lliure->NombreGrupo = QStringLiteral("Libre");
    tLLBanda* capcalera = informe->AfegeixBanda(tLLTB_CabeceraGrupo);
    // Written in capitals while the group is "Cliente": the group must still count as used, so
    // names are matched without regard to case.
    capcalera->NombreGrupo = QStringLiteral("CLIENTE");
    tLLFormula* suma = formula(detall(informe), QStringLiteral("E_IMPORTE"));
    suma->TipoSuma = tLLTipoSumaFormulaGRUPO;
    // A position counted from zero: 0 is Cliente, 1 is Provincia, 2 is Libre. The sum therefore
    // holds Provincia, which has no band and gets the other message.
    suma->GrupoSuma = 1;

    struct Cas {
        tLLGrupo* grup;
        QList<int> missatges;
        bool queda;
    };
    for (const Cas& cas : {Cas{client, {4162}, true}, Cas{provincia, {4163}, true}, Cas{lliure, {}, false}}) {
        // Copied before the deletion, because the free group is gone afterwards and its name is
        // still needed to look it up and to label a failure.
        const QString nomGrup = cas.grup->NombreGrupo;
        missatges.clear();
        Construeix();
        Selecciona({cas.grup});
        Esborra();
        EXPECT_EQ(missatges, cas.missatges) << nomGrup.toStdString();
        EXPECT_EQ(informe->Grupos()->BuscaIdxGrup(nomGrup) >= 0, cas.queda) << nomGrup.toStdString();
    }
}

TEST_F(StructureTreeTest, DeletingTheLetterheadBandStopsLetterheadPrinting)
{
    tLLBanda* membrete = informe->AfegeixBanda(tLLTB_MembretePagina);
    etiqueta(membrete, QStringLiteral("ASESORIA"));
    informe->ImprimirMembretes = true;
    Construeix();
    Selecciona({membrete});
    const tLLResultatEsborrat resultat = Esborra();
    // The band is reported as handled, not as removed: deleting it only turns the printing off,
    // and the band stays in the report's list.
    EXPECT_TRUE(resultat.BandaTractada);
    EXPECT_EQ(resultat.Informe, informe);
    EXPECT_FALSE(informe->ImprimirMembretes);
    EXPECT_TRUE(informe->Bandas()->Llista().contains(membrete)) << "the company's letterhead band stays";
    EXPECT_EQ(arbre.NodeDe(membrete), nullptr) << "the report no longer prints it, so the tree hides it";

    // The background is never deleted.
    Selecciona({informe->Fondo()});
    Esborra();
    EXPECT_NE(arbre.NodeDe(informe->Fondo()), nullptr);
}

TEST_F(StructureTreeTest, ABandWithOneOfItsItemsGoesOnceAndTheSelectionMovesPastBands)
{
    tLLBanda* peu = informe->AfegeixBanda(tLLTB_PiePagina);
    tLLFormula* pagina = formula(peu, QStringLiteral("PAGINA"));
    Construeix();
    // The formula lives inside the footer band and goes with it. Handling it again as a marked
    // object of its own would reach an item already deleted.
    Selecciona({peu, pagina});
    tLLResultatEsborrat resultat = Esborra();
    EXPECT_TRUE(resultat.Esborrat);
    EXPECT_FALSE(informe->Bandas()->Llista().contains(peu));
    EXPECT_EQ(resultat.Informe, informe);

    // An item: its frame goes first; the node before it (the detail band) hands the
    // selection on to the next node that is not a band.
    frames.clear();
    Selecciona({clients});
    resultat = Esborra();
    EXPECT_TRUE(resultat.ItemsEsborrats);
    // Compares addresses only; clients has been deleted by now and must not be read.
    EXPECT_EQ(frames, (QList<QObject*>{clients}));
    EXPECT_EQ(detall(informe)->Items().size(), 1);
    tLLNodeEstructura* seguent = NodeDespresDEsborrar(arbre, resultat.Vei);
    ASSERT_NE(seguent, nullptr);
    EXPECT_EQ(seguent->Objecte(), nom);
}

TEST_F(StructureTreeTest, AGroupBandOnAReportWithoutGroupsMakesTheGroupAndSelectsIt)
{
    QObject* seleccio = AfegeixBandaAInforme(*informe, tLLTB_CabeceraGrupo);
    ASSERT_EQ(informe->Grupos()->Count(), 1);
    // With no group to attach a header to, the call makes one and returns that group instead of a
    // band, so the caller selects what still needs filling in.
    EXPECT_EQ(seleccio, informe->Grupos()->fGetGrupo(0));
    // With a group already there, the new band is what is selected.
    seleccio = AfegeixBandaAInforme(*informe, tLLTB_PieGrupo);
    auto* peu = dynamic_cast<tLLBanda*>(seleccio);
    ASSERT_NE(peu, nullptr);
    EXPECT_EQ(peu->TipoBanda, tLLTB_PieGrupo);
    // The new footer takes the name of the group already there, and the count stays at one: a
    // second group is not made.
    EXPECT_EQ(peu->NombreGrupo, informe->Grupos()->fGetGrupo(0)->NombreGrupo);
    EXPECT_EQ(informe->Grupos()->Count(), 1);

    // Letterheads switched on select the report's letterhead band.
    tLLBanda* membrete = informe->AfegeixBanda(tLLTB_MembretePagina);
    bool canviat = false;
    EXPECT_EQ(AfegeixMembretesAInforme(*informe, &canviat), membrete);
    EXPECT_TRUE(canviat);
    EXPECT_TRUE(informe->ImprimirMembretes);
    // Letterheads are already on, so there is nothing to select. canviat still holds true from the
    // first call, which proves that this call writes false itself.
    EXPECT_EQ(AfegeixMembretesAInforme(*informe, &canviat), nullptr);
    EXPECT_FALSE(canviat);
}

TEST_F(StructureTreeTest, NewReportPartsGetTheirMarginsAndTheLetterheads)
{
    // The company's letterhead of reports: one band with the adviser's name.
    tLLDocument membretes;
    auto* font = new tLLInforme(&membretes);
    etiqueta(font->Bandas()->fGetBanda(0), QStringLiteral("ASESORIA MEMBRETE SL"));
    // The letterheads are handed over as the text of a document, not as objects, so the new
    // reports share nothing with membretes.
    const QByteArray streamMembretes = TexteDocumentDefinicio(membretes);

    tLLDocument buit;
    tLLInforme* primer = AfegeixInformeADocument(buit, streamMembretes, {});
    ASSERT_EQ(buit.Parts(), (QList<tLLInforme*>{primer}));
    // Gives the first line of the label that opens a letterhead band, or an empty string when no
    // such band or label is found, so a failure shows up in the comparison and not as a crash.
    auto teMembrete = [](tLLInforme* parInforme) -> QString {
        for (tLLBanda* banda : parInforme->Bandas()->Llista())
            if (banda->TipoBanda == tLLTB_MembretePagina && !banda->Items().isEmpty())
                if (auto* e = dynamic_cast<tLLEtiqueta*>(banda->Items().first()))
                    return e->Textos.value(0);
        return {};
    };
    EXPECT_EQ(teMembrete(primer), QStringLiteral("ASESORIA MEMBRETE SL"));

    // Names a band of the first report before the second is made, because the second copies from
    // the first; the copied letterhead band must come out with no object name.
    primer->Bandas()->Llista().first()->setObjectName(QStringLiteral("Banda1"));
    tLLInforme* segon = AfegeixInformeADocument(buit, streamMembretes, {});
    EXPECT_EQ(teMembrete(segon), QStringLiteral("ASESORIA MEMBRETE SL")) << "copied from the first report";
    int membretsSegon = 0;
    for (tLLBanda* banda : segon->Bandas()->Llista())
        if (banda->TipoBanda == tLLTB_MembretePagina) {
            ++membretsSegon;
            EXPECT_TRUE(banda->objectName().isEmpty());
        }
    EXPECT_EQ(membretsSegon, 1);
    // The first report got its letterhead from the stream and the second from its neighbour; both
    // ways must end with the same margins.
    for (tLLInforme* nou : {primer, segon}) {
        EXPECT_DOUBLE_EQ(nou->Papel.MargenIzquierdoCm, 0.7);
        EXPECT_DOUBLE_EQ(nou->Papel.MargenSuperiorCm, 1.0);
        EXPECT_DOUBLE_EQ(nou->Papel.MargenDerechoCm, 0.7);
        EXPECT_DOUBLE_EQ(nou->Papel.MargenInferiorCm, 1.5);
    }
}

TEST_F(StructureTreeTest, TextsGoIntoTheMergePartOfTheFocusedNode)
{
    // Starts as null, so the check after the call shows that the function filled it in.
    tLLRTF* primer = nullptr;
    tLLFusionRTF* fusio = AfegeixFusioADocument(document, primer);
    ASSERT_NE(primer, nullptr);
    EXPECT_EQ(fusio->Textos(), (QList<tLLRTF*>{primer}));
    EXPECT_EQ(FusioPerTexteNou(primer, tLLem_No), fusio);
    EXPECT_EQ(FusioPerTexteNou(&document, tLLem_No), nullptr);
    EXPECT_EQ(FusioPerTexteNou(informe, tLLem_No), nullptr);
    // The document's first part is the report: no merge part for a letterhead text either.
    EXPECT_EQ(FusioPerTexteNou(&document, tLLem_MembreteTextes), nullptr);

    tLLDocument carta;
    tLLRTF* texte = nullptr;
    tLLFusionRTF* fusioCarta = AfegeixFusioADocument(carta, texte);
    // Here the document's first part is the merge part itself, so the document alone is enough to
    // find it in a letterhead mode.
    EXPECT_EQ(FusioPerTexteNou(&carta, tLLem_MembreteCartes), fusioCarta);
    tLLRTF* nou = AfegeixTexteAFusio(*fusioCarta, tLLem_MembreteCartes);
    EXPECT_EQ(nou->RTF.Page.MarginLeft, 0);
    EXPECT_EQ(nou->RTF.Page.MarginTop, 0);
    // Outside the letterhead modes a new text keeps the default page margins, where the letterhead
    // text above has them at zero.
    EXPECT_EQ(AfegeixTexteAFusio(*fusio, tLLem_No)->RTF.Page.MarginLeft, rtf::PageSetup().MarginLeft);

    // In the letter mode the last text is kept.
    arbre.Construeix(&carta, tLLem_PeuEmail);
    delete nou;
    // The text was deleted directly and not through the tree, so the nodes are built again before
    // one of them is selected.
    arbre.Construeix(&carta, tLLem_PeuEmail);
    Selecciona({texte});
    tLLAccionsEsborrat accions;
    EXPECT_FALSE(EsborraObjectesMarcats(arbre, accions).Esborrat);
    EXPECT_EQ(fusioCarta->QuantitatRTF(), 1);
}

TEST_F(StructureTreeTest, TwoFormulasPastedIntoAnotherReportAreNewThereInTheSamePlacesSelectedAndCompiled)
{
    clients->Formula = QStringLiteral("2+3");
    clients->LeftCm = 4.25;
    clients->TopCm = 0.5;
    tLLFormula* total = formula(detall(informe), QStringLiteral("'TOTAL'"), QStringLiteral("TITOL"));
    total->LeftCm = 9.0;
    total->TopCm = 1.25;
    // The copy is plain text taken from the items, so what is pasted later can't be the same
    // objects, only new ones with the same values.
    const QByteArray text = TexteClipboardItems({clients, total});

    auto* segon = new tLLInforme(&document);
    formula(detall(segon), QStringLiteral("1"));
    Construeix();
    const QList<tLLfItem*> nous = LlegeixClipboardItems(text, *detall(segon));
    ASSERT_EQ(nous.size(), 2);
    QList<QObject*> seleccio;
    for (tLLfItem* item : nous) {
        EXPECT_NE(item, clients);
        EXPECT_NE(item, total);
        // The tree was built before the paste, so each new item gets its node here, under the band
        // it was read into; selecting it afterwards depends on that node.
        tLLNodeEstructura* node = arbre.AfegeixUnItem(item, arbre.NodeDe(detall(segon)));
        arbre.PosaTitol(*node);
        seleccio << item;
    }
    arbre.SeleccionaObjectes(seleccio);
    VerificaExpressionsCorrectes(*segon);

    EXPECT_EQ(arbre.ObjectesSeleccionats(), seleccio);
    auto* f1 = dynamic_cast<tLLFormula*>(nous[0]);
    auto* f2 = dynamic_cast<tLLFormula*>(nous[1]);
    ASSERT_TRUE(f1 && f2);
    EXPECT_DOUBLE_EQ(f1->LeftCm, 4.25);
    EXPECT_DOUBLE_EQ(f1->TopCm, 0.5);
    EXPECT_DOUBLE_EQ(f2->LeftCm, 9.0);
    EXPECT_DOUBLE_EQ(f2->TopCm, 1.25);
    // An expression number of zero or more is the sign that the formula compiled;
    // VerificaExpressionsCorrectes has to run before it means anything for a pasted item.
    EXPECT_GE(f1->Formula_NumExpressio, 0);
    EXPECT_GE(f2->Formula_NumExpressio, 0);
    EXPECT_EQ(arbre.NodeDe(f2)->Titol, QStringLiteral("<4185>: TITOL='TOTAL'"));
    // Three are the two from the fixture and the total added here; copying and pasting take
    // nothing out of the source band.
    EXPECT_EQ(detall(informe)->Items().size(), 3) << "the copied report keeps its own";
    EXPECT_FALSE(arbre.TeExpressioErronia(*arbre.NodeDe(f1)));

    // A formula that does not compile is drawn red.
    f1->Formula = QStringLiteral("2+");
    // Changing the text alone is not enough: the report is compiled again so that the error is
    // known, and the same node then reports it without a rebuild of the tree.
    VerificaExpressionsCorrectes(*segon);
    EXPECT_TRUE(arbre.TeExpressioErronia(*arbre.NodeDe(f1)));
}

}  // namespace
