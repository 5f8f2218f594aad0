/*
 * Checks how access levels are created, stored and deleted, and the rules that edit and display
 * them. The database cases run on both engines and look at the ACCESOS table directly; the others
 * need only a registry in memory. DefineixGrup fills that registry with a small group of
 * operations, and a profile is loaded with CarregaConfiguracio before accesses are read or
 * changed. Creating a level then takes its name from NomGrupAcces and its accesses from the
 * registry.
 */
#include "../../tests/LoginFixture.h"

#include "M72.DretsAccesMFf_B.h"
#include "M72.Defs.DretsAcces.h"

namespace {

// Three operations under one parent whose group preselects the second.
void DefineixGrup(tM72DretsAcces& parDrets)
{
    // Only the parent, 10, admits reading; the children are all or nothing. Child 13 is the one
    // that starts without access. Later tests rely on both differences, so changing a default here
    // changes their expected results.
    const tM72ConjuntAccessos nt{AcNingun, AcTotal};
    parDrets.DefineixAcces(10, tM72ConjuntAccessos{AcNingun, AcLectura, AcTotal}, AcTotal, {aoTancada, aoOberta});
    parDrets.DefineixAcces(11, nt, AcTotal, {aoTancada, aoOberta});
    parDrets.DefineixAcces(12, nt, AcTotal, {aoTancada, aoOberta});
    parDrets.DefineixAcces(13, nt, AcNingun, {aoTancada, aoOberta});
    parDrets.DefineixRelacioPareFills(10, {11, 12, 13}, 12);
}

class NivellsDb : public LoginFixture {
protected:
    QVariant Acces(const QString& parNom)
    {
        auto q = context->ConnexioComu().Open(QStringLiteral("SELECT A_ACCESO FROM ACCESOS WHERE A_NOMBRE=:N"),
                                              DbParams({{QStringLiteral("N"), parNom}}));
        // A missing level gives an invalid QVariant, while a level stored without lines gives an
        // empty text.
        return q->Next() ? QVariant(q->Value(0).toString()) : QVariant();
    }
};

TEST_P(NivellsDb, BuiltInNamesInEitherLanguageAndStoredNamesAreRefused)
{
    tM72dretsaccesmff_b logica(context->ConnexioComu());
    tM72DretsAcces drets;
    DefineixGrup(drets);
    drets.CarregaConfiguracio(cPerfilPredeterminat, false);
    // Case, accents and language must not matter: "Solo Lectura" is refused just like "sólo
    // lectura".
    for (const char* nom : {"predeterminado", "PREDETERMINAT", "sólo lectura", "Solo Lectura", "sense accés"}) {
        drets.NomGrupAcces = QString::fromUtf8(nom);
        EXPECT_FALSE(logica.CreaNivell(drets)) << nom;
    }
    {
        // Counting the rows shows that a refused level left nothing behind, which the return value
        // alone would not prove.
        auto q = context->ConnexioComu().Open(QStringLiteral("SELECT COUNT(*) FROM ACCESOS"));
        ASSERT_TRUE(q->Next());
        EXPECT_EQ(q->Value(0).toInt(), 0);
    }
    // A level equal to the defaults stores no line.
    drets.NomGrupAcces = QStringLiteral("Igual");
    ASSERT_TRUE(logica.CreaNivell(drets));
    EXPECT_EQ(Acces(QStringLiteral("Igual")).toString().trimmed(), "");
    drets.NomGrupAcces = QStringLiteral("Igual");
    // The same name a second time is refused because the level is now stored.
    EXPECT_FALSE(logica.CreaNivell(drets));
    // Names reach SQL as parameters.
    drets.NomGrupAcces = QStringLiteral("D'Ana");
    ASSERT_TRUE(logica.CreaNivell(drets));
    QStringList llista;
    logica.CarregaLlistaNivells(llista);
    EXPECT_EQ(llista.mid(0, 4), (QStringList{TextPrograma(1210), TextPrograma(1211), TextPrograma(1212), TextPrograma(1213)}));
    EXPECT_TRUE(llista.contains(QStringLiteral("Igual")));
    EXPECT_TRUE(llista.contains(QStringLiteral("D'Ana")));
    // Four built-in names plus "Igual" and "D'Ana". The order of the stored ones is not checked.
    EXPECT_EQ(llista.size(), 6);
    // The apostrophe must survive deletion as well, and the other level must stay.
    logica.EsborraNivell(QStringLiteral("D'Ana"));
    EXPECT_FALSE(logica.ExisteixNivell(QStringLiteral("D'Ana")));
    EXPECT_TRUE(logica.ExisteixNivell(QStringLiteral("Igual")));
}

TEST_P(NivellsDb, ALevelMadeFromReadOnlyIsStoredAsItsDifferences)
{
    tM72dretsaccesmff_b logica(context->ConnexioComu());
    tM72DretsAcces drets;
    DefineixGrup(drets);
    drets.CarregaConfiguracio(cPerfilNomesLectura, false);
    drets.NomGrupAcces = QStringLiteral("Consulta");
    ASSERT_TRUE(logica.CreaNivell(drets));
    const QString text = Acces(QStringLiteral("Consulta")).toString();
    // With the read-only profile, 10 admits reading and differs from its default, total, so it is
    // stored as L. 11 cannot be read-only and falls to N. 13 already has no access by default, so
    // no entry is written for it.
    EXPECT_TRUE(text.contains(QStringLiteral("10=L"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("11=N"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("13="))) << text.toStdString();
    tM72DretsAcces llegit;
    DefineixGrup(llegit);
    // A fresh registry holds only the defaults, so these accesses can come only from the stored
    // differences applied over them.
    llegit.CarregaConfiguracio(QStringLiteral("Consulta"), true);
    EXPECT_EQ(llegit.QuinAccesHiHa(10, false), AcLectura);
    EXPECT_EQ(llegit.QuinAccesHiHa(11, false), AcNingun);
}

INSTANTIATE_TEST_SUITE_P(Engines, NivellsDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

TEST(Nivells, CyclingAnAccessSkipsTheKindsTheOperationDoesNotAdmit)
{
    const tM72ConjuntAccessos nt{AcNingun, AcTotal};
    const tM72ConjuntAccessos nlt{AcNingun, AcLectura, AcTotal};
    // The cycle runs none, read, total and back to none, passing over what the set lacks. With a
    // single admitted kind it returns that same kind, as the last check shows.
    EXPECT_EQ(SeguentAcces(AcNingun, nt), AcTotal);
    EXPECT_EQ(SeguentAcces(AcTotal, nt), AcNingun);
    EXPECT_EQ(SeguentAcces(AcNingun, nlt), AcLectura);
    EXPECT_EQ(SeguentAcces(AcLectura, nlt), AcTotal);
    EXPECT_EQ(SeguentAcces(AcTotal, nlt), AcNingun);
    EXPECT_EQ(SeguentAcces(AcNomesSupervisor, tM72ConjuntAccessos{AcNomesSupervisor}), AcNomesSupervisor);
}

TEST(Nivells, ThePredefinedMarkMovesWithTheAccesses)
{
    tM72DretsAcces drets;
    DefineixGrup(drets);
    drets.CarregaConfiguracio(cPerfilPredeterminat, false);
    const QList<int> germans{11, 12, 13};
    // The group's preselected child must hold the mark at the start, or the moves below would
    // prove nothing.
    ASSERT_TRUE(drets.EsNodePredefinitActual(12));
    // The predefined child loses its access: the first other child with one takes the mark.
    drets.ModificaAcces(12, AcNingun);
    // The arguments are the changed operation, its old and new access, and the siblings in order.
    // The registry must already hold the change: 12 now has none, 11 and 13 are looked at in turn,
    // and 11 still has total.
    EXPECT_EQ(NouFillPredefinit(drets, 12, AcTotal, AcNingun, germans), 11);
    // A child gains an access while another has one: the mark stays.
    drets.PosaFillPredefinitActual(11);
    drets.ModificaAcces(13, AcTotal);
    // Zero means that the mark does not move.
    EXPECT_EQ(NouFillPredefinit(drets, 13, AcNingun, AcTotal, germans), 0);
    // The only child with an access takes the mark.
    drets.ModificaAcces(11, AcNingun);
    drets.ModificaAcces(13, AcNingun);
    // 11 and 13 lose their access before 12 gains its own; otherwise 12 would not be the only
    // child with one.
    drets.ModificaAcces(12, AcTotal);
    EXPECT_EQ(NouFillPredefinit(drets, 12, AcNingun, AcTotal, germans), 12);
    // The parent is no group's child: nothing moves.
    EXPECT_EQ(NouFillPredefinit(drets, 10, AcNingun, AcTotal, {10}), 0);
}

TEST(Nivells, TheOperationsTreeFollowsTheMenuAndTheRegistrysChildren)
{
    tM72DretsAcces drets;
    DefineixGrup(drets);
    drets.DefineixAcces(20, tM72ConjuntAccessos{AcTotal}, AcTotal, {aoTancada});
    drets.DefineixRelacioPareFills(20, {21}, 0);
    drets.DefineixAcces(21, tM72ConjuntAccessos{AcNingun, AcTotal}, AcTotal, {aoTancada});
    drets.CarregaConfiguracio(cPerfilPredeterminat, false);
    tM72ItemMenu arrel{QStringLiteral("Menu"), QStringLiteral("&Configuración"), 1000};
    // Five entries go in and three nodes must come out: the separator and the entry hidden below
    // are dropped.
    arrel.Fills = {{QStringLiteral("A"), QStringLiteral("&Operación"), 10},
                   {QStringLiteral("L1"), QStringLiteral("-"), 0, 0, true},
                   {QStringLiteral("B"), QStringLiteral("Oculta"), 30},
                   {QStringLiteral("C"), QStringLiteral("Servicios"), 20},
                   {QStringLiteral("D"), QStringLiteral("Membretes"), 1026}};
    arrel.Fills[2].Visible = false;
    // This submenu must not reach the tree: node 1026 is expected as a leaf.
    arrel.Fills[4].Fills = {{QStringLiteral("E"), QStringLiteral("Membrete"), 1027}};
    // For 21 the node shows only what follows the "$", without the "&". The other texts carry
    // their number, so a node can be recognised by its text.
    const auto text = [](int parNumero) {
        return parNumero == 21 ? QStringLiteral("Asistencia#Personal$&Ayuda remota") : QStringLiteral("T%1").arg(parNumero);
    };
    const QList<tM72NodeOperacio> arbre = DonaArbreOperacions({arrel}, drets, text);
    ASSERT_EQ(arbre.size(), 1);
    const QList<tM72NodeOperacio>& fills = arbre[0].Fills;
    ASSERT_EQ(fills.size(), 3);
    EXPECT_EQ(fills[0].Text, "Operación");
    // The menu entry for 10 has no submenu; its three children come from the registry's group.
    ASSERT_EQ(fills[0].Fills.size(), 3);
    EXPECT_EQ(fills[0].Fills[1].Text, "T12");
    EXPECT_EQ(fills[1].Tag, 20);
    ASSERT_EQ(fills[1].Fills.size(), 1);
    EXPECT_EQ(fills[1].Fills[0].Text, "Ayuda remota");
    EXPECT_EQ(fills[2].Tag, 1026);
    EXPECT_TRUE(fills[2].Fills.isEmpty());
    // Pictures: the access, or 4 where there is nothing to choose.
    EXPECT_EQ(DonaImatgeNode(drets, 0), 4);
    // 20 admits only total access, so there is no choice to show. Below, 13 and 10 admit several
    // kinds and show their current one, none as 0 and total as 3.
    EXPECT_EQ(DonaImatgeNode(drets, 20), 4);
    EXPECT_EQ(DonaImatgeNode(drets, 13), 0);
    EXPECT_EQ(DonaImatgeNode(drets, 10), 3);
    // Position 0 yields the fixed profile name whatever language the list shows. Position 4, the
    // first after the built-in names, yields the list's own text.
    EXPECT_EQ(NomGuardatNivell({QStringLiteral("Predeterminat"), {}, {}, {}, QStringLiteral("Propio")}, 0), cPerfilPredeterminat);
    EXPECT_EQ(NomGuardatNivell({QStringLiteral("Predeterminat"), {}, {}, {}, QStringLiteral("Propio")}, 4), "Propio");
}

}  // namespace
