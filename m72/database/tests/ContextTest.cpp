#include "ContextFixture.h"

#include "M72.BD.TaulesComunes.h"
#include "Money.h"
#include "TaulesProva.h"

namespace {

TEST(ContextIdentity, SettersNormaliseWhatTheyStore)
{
    tM72DadesDeThread context;
    const std::pair<QString, QString> discs[] = {{"d", "C"}, {"", "C"}, {"E:", "E"}, {"Z", "Z"}, {"1", "C"}};
    for (const auto& [disc, llegit] : discs) {
        context.PosaDiscEmpresesFireBird(disc);
        EXPECT_EQ(context.DiscEmpresesFireBird(), llegit) << disc.toStdString();
    }
    context.PosaExercici("18");
    EXPECT_EQ(context.Exercici(), QStringLiteral("0018"));
    context.PosaNumEmpresa("");
    EXPECT_EQ(context.NumEmpresa(), QString());
    context.PosaNumEmpresa("7");
    EXPECT_EQ(context.NumEmpresa(), QStringLiteral("0007"));
    // Embedded by default: no server named.
    EXPECT_TRUE(context.IPServidor.isEmpty());
    EXPECT_EQ(context.Engine, te_FireBird);
}

class ContextDb : public ContextFixtureP {};

TEST_P(ContextDb, DefinitionsFollowCompanyFamilyProgramCorrespondence)
{
    const tM72DefTaules& taules = context->Taules;
    QStringList noms;
    for (const tM72DefTaula& taula : taules)
        noms.append(taula.Nom);
    ASSERT_GE(noms.size(), 10);
    EXPECT_EQ(noms.mid(0, 8), (QStringList{"TXINI", "TXBLQ", "TXCNF", "TXMOV", "INI", "ANEXOS", "CODPOST", "TEXTOS"}));
    EXPECT_EQ(noms.mid(noms.size() - 2), (QStringList{"PSCFG", "SPOOLER"}));
    const int usuaris = context->QuinaTaulaEs("usuarios");
    ASSERT_GT(usuaris, 7);
    EXPECT_EQ(taules.at(usuaris).TipusBaseDades, tM72BD_ComuPrograma);

    // Each kind of table answers its own connection.
    EXPECT_EQ(context->QuinaConnexioEs(0), &context->ConnexioEmpresa());
    EXPECT_EQ(context->QuinaConnexioEs(usuaris), &context->ConnexioComu());
    EXPECT_EQ(context->QuinaConnexioEs(context->QuinaTaulaEs("TEXTOS")), &context->ConnexioTextesiAnnexes());
    EXPECT_EQ(context->QuinaConnexioEs(context->QuinaTaulaEs("SPOOLER")), &context->ConnexioCorrespondencia());
    EXPECT_EQ(context->QuinaConnexioEs(-1), nullptr);
    EXPECT_EQ(context->QuinaConnexioEs(int(taules.size())), nullptr);
    EXPECT_EQ(context->QuinaTaulaEs("NOEXISTE"), -1);

    // Completed: fixed search columns and the count of declared fields.
    const tM72DefTaula& ini = taules.at(0);
    EXPECT_EQ(ini.BusquedaNumColumnesFixes, 2);
    EXPECT_EQ(ini.DefCamps->NumCampsNoExtra, 5);
    EXPECT_EQ(ini.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari, 4);
}

TEST_P(ContextDb, OpeningACompanyMakesItCurrentAndCachesItsInitialRow)
{
    ASSERT_TRUE(context->ObraBDComu());
    ASSERT_TRUE(CreaEmpresa("1"));
    context->TancaBDEmpresa();
    EXPECT_FALSE(context->ConnexioEmpresa().Connected());
    EXPECT_TRUE(context->NumEmpresa().isEmpty());

    context->ObraBDEmpresa("2018", "1");
    ASSERT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(context->Exercici(), QStringLiteral("2018"));
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0001"));
    EXPECT_EQ(context->NomEmpresa(), QStringLiteral("ACME, S.L."));
    EXPECT_EQ(context->NumEmpresaComptabilitzacioPredefinida, QStringLiteral("0001"));
    EXPECT_EQ(context->ValorINI("i_verdat"), QVariant(cVerDatProva));
    EXPECT_FALSE(context->ValorINI("I_ID").isNull());
    EXPECT_TRUE(context->ValorINI("I_NOEXISTE").isNull());
    EXPECT_TRUE(receptor.Rebuts.isEmpty());

    // A memo is read from the server when first asked for, then from the cache.
    context->ConnexioEmpresa().ExecSQL("UPDATE TXINI SET I_NOTAS='primera'");
    EXPECT_EQ(context->ValorINI("I_NOTAS"), QVariant(QStringLiteral("primera")));
    context->ConnexioEmpresa().ExecSQL("UPDATE TXINI SET I_NOTAS='segunda'");
    EXPECT_EQ(context->ValorINI("I_NOTAS"), QVariant(QStringLiteral("primera")));
    context->RefrescaValorsTaulaINI();
    EXPECT_EQ(context->ValorINI("I_NOTAS"), QVariant(QStringLiteral("segunda")));

    // Without a tax year nothing is opened and no company is current.
    context->ObraBDEmpresa("", "1");
    EXPECT_FALSE(context->ConnexioEmpresa().Connected());
    EXPECT_TRUE(context->Exercici().isEmpty() && context->NumEmpresa().isEmpty() && context->NomEmpresa().isEmpty());
    EXPECT_TRUE(context->ValorINI("I_VERDAT").isNull() || context->ValorINI("I_VERDAT") == QVariant(cVerDatProva));
}

TEST_P(ContextDb, NullsOfTheInitialRowReadAsTheNeutralValueOfTheirType)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    context->ConnexioEmpresa().ExecSQL("ALTER TABLE TXINI ADD I_IMPORTE NUMERIC(15,2)");
    tM72DefTaula& ini = context->Taules[0];
    ini.DefCamps->Add("I_IMPORTE", tNumeric, tcAdmetNull, 15, 2, d_Total);
    context->ConnexioEmpresa().ExecSQL("UPDATE TXINI SET I_EMPRESA=NULL");
    context->RefrescaValorsTaulaINI();
    EXPECT_EQ(context->ValorINI("I_EMPRESA"), QVariant(QString("")));
    const QVariant importe = context->ValorINI("I_IMPORTE");
    ASSERT_TRUE(importe.canConvert<Money>());
    EXPECT_EQ(importe.value<Money>(), Money());
}

TEST_P(ContextDb, UserRowIsCachedAndServesTheCommonTables)
{
    EXPECT_FALSE(context->fOmpleValorsTaulaUSU("X"));
    EXPECT_FALSE(context->LlegeixFilaUSU("X"));
    ASSERT_TRUE(context->ObraBDComu());
    context->ConnexioComu().ExecSQL("UPDATE USUARIOS SET U_DISCDUP='e' WHERE U_CODIGO='X'");
    ASSERT_TRUE(context->fOmpleValorsTaulaUSU("X"));
    EXPECT_EQ(context->ValorUSU("u_codigo").toString().trimmed(), QStringLiteral("X"));
    EXPECT_TRUE(context->ValorUSU("U_NOEXISTE").isNull());
    // A lower-case drive is no drive letter.
    EXPECT_EQ(context->DiscDuplicatsFireBird(), QStringLiteral("C"));
    context->ConnexioComu().ExecSQL("UPDATE USUARIOS SET U_DISCDUP='E' WHERE U_CODIGO='X'");
    context->fOmpleValorsTaulaUSU("X");
    EXPECT_EQ(context->DiscDuplicatsFireBird(), QStringLiteral("E"));
    ASSERT_NE(OnValorUsuariPrincipal, nullptr);
    EXPECT_EQ(OnValorUsuariPrincipal("U_DISCDUP").toString(), QStringLiteral("E"));

    // An unknown user leaves the names with neutral values.
    ASSERT_TRUE(context->fOmpleValorsTaulaUSU("NADIE"));
    EXPECT_EQ(context->ValorUSU("U_CODIGO"), QVariant(QString("")));

    // A row read ahead is not the kept one until it is put there.
    const std::optional<tM72FilaUSU> fila = context->LlegeixFilaUSU("X");
    ASSERT_TRUE(fila);
    EXPECT_EQ(context->ValorUSU("U_CODIGO"), QVariant(QString("")));
    context->PosaFilaUSU(*fila);
    EXPECT_EQ(context->ValorUSU("U_CODIGO").toString().trimmed(), QStringLiteral("X"));
    EXPECT_EQ(context->ValorUSU("U_DISCDUP").toString(), QStringLiteral("E"));

    context.reset();
    EXPECT_EQ(ThreadPrincipal(), nullptr);
    EXPECT_EQ(OnValorUsuariPrincipal, nullptr);
}

// A log-in code longer than the column (ten characters) can name nobody: no row on either
// engine, where Firebird would refuse the parameter.
TEST_P(ContextDb, AUserCodeLongerThanTheColumnFindsNobody)
{
    ASSERT_TRUE(context->ObraBDComu());
    ASSERT_TRUE(context->fOmpleValorsTaulaUSU("SUPERVISOR12"));
    EXPECT_EQ(context->ValorUSU("U_CODIGO"), QVariant(QString("")));
    ASSERT_TRUE(context->fOmpleValorsTaulaUSU("X"));
    EXPECT_EQ(context->ValorUSU("U_NOMBRE").toString().trimmed(), QStringLiteral("Supervisor"));
}

TEST_P(ContextDb, FamilyDatabaseGetsItsVersionTable)
{
    context->ObraBDTextesiAnnexes();
    DbConnection& familia = context->ConnexioTextesiAnnexes();
    ASSERT_TRUE(familia.Connected());
    EXPECT_EQ(Valor(familia, "SELECT S_VERDAT FROM INI").toString().trimmed(), QStringLiteral("0"));
    if (EsFireBird()) {
        EXPECT_EQ(Valor(familia,
                    "SELECT f.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS r JOIN RDB$FIELDS f ON "
                    "r.RDB$FIELD_SOURCE=f.RDB$FIELD_NAME WHERE r.RDB$RELATION_NAME='ANEXOS' AND "
                    "r.RDB$FIELD_NAME='X_FECHA'")
                  .toInt(),
              35);
    }
    // Opening again upgrades nothing twice.
    context->TancaBDTextesiAnnexes();
    context->ObraBDTextesiAnnexes();
    EXPECT_EQ(Valor(context->ConnexioTextesiAnnexes(), "SELECT COUNT(*) FROM INI").toInt(), 1);

    context->ObraBDCorrespondencia();
    EXPECT_TRUE(context->ConnexioCorrespondencia().Connected());
}

TEST_P(ContextDb, ExtraColumnsOfTheCompanyTableJoinItsDefinition)
{
    ASSERT_TRUE(CreaEmpresa("1"));
    DbConnection& empresa = context->ConnexioEmpresa();
    empresa.ExecSQL("ALTER TABLE TXMOV ADD X_CODIGO VARCHAR(12)");
    empresa.ExecSQL("ALTER TABLE TXMOV ADD X_PRECIO NUMERIC(12,3)");
    empresa.ExecSQL("ALTER TABLE TXMOV ADD X_DIA DATE");
    context->InicialitzaDefinicioTaules("", true);
    const tM72DefinicioCamps& camps = *context->Taules.at(context->QuinaTaulaEs("TXMOV")).DefCamps;
    ASSERT_EQ(camps.Count(), 9);
    struct Esperat {
        const char* nom;
        tM72TipusDada tipus;
        int longitud;
        int decimals;
    };
    const Esperat esperats[] = {{"X_CODIGO", tCaracter, 12, 0}, {"X_PRECIO", tNumeric, 12, 3}, {"X_DIA", tData, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        const tM72DefinicioCamp& camp = *camps[6 + i];
        EXPECT_EQ(camp.NomCamp, QString::fromLatin1(esperats[i].nom));
        EXPECT_EQ(camp.Tipus, esperats[i].tipus) << esperats[i].nom;
        EXPECT_EQ(camp.Longitud, esperats[i].longitud) << esperats[i].nom;
        EXPECT_EQ(camp.Decimals, esperats[i].decimals) << esperats[i].nom;
        EXPECT_EQ(camp.Acces, d_Total);
    }
    // Without extra fields the declared ones only.
    context->InicialitzaDefinicioTaules("", false);
    EXPECT_EQ(context->Taules.at(context->QuinaTaulaEs("TXMOV")).DefCamps->Count(), 6);

    empresa.ExecSQL("ALTER TABLE TXMOV ADD X_RAW BLOB");
    tM72DefTaula movs = context->Taules.at(context->QuinaTaulaEs("TXMOV"));
    context->AfegeixDefinicioCampsExtra(GetParam(), movs);
    EXPECT_EQ(movs.DefCamps->Items(movs.DefCamps->Count() - 1)->Tipus, tMemorandum);
    // A program that declares the table without one of its columns (another product created it) finds the
    // declared columns after that one by name, not again as extra fields.
    tM72DefTaula curta = context->Taules.at(context->QuinaTaulaEs("TXMOV"));
    curta.DefCamps = std::make_shared<tM72DefinicioCamps>();
    curta.DefCamps->PotTenirCampsExtra = true;
    for (int i = 0; i < 6; ++i) {
        const tM72DefinicioCamp& camp = *movs.DefCamps->Items(i);
        if (i != 3)
            curta.DefCamps->Add(camp.NomCamp, camp.Tipus, camp.Constraints, camp.Longitud, camp.Decimals, camp.Acces);
    }
    curta.DefCamps->NumCampsNoExtra = 5;
    ASSERT_NO_THROW(context->AfegeixDefinicioCampsExtra(GetParam(), curta));
    QStringList noms;
    for (int i = 5; i < curta.DefCamps->Count(); ++i)
        noms << curta.DefCamps->Items(i)->NomCamp;
    EXPECT_EQ(noms, QStringList({"X_CODIGO", "X_PRECIO", "X_DIA", "X_RAW"}));

    tM72DefTaula textos = context->Taules.at(context->QuinaTaulaEs("TEXTOS"));
    EXPECT_THROW(context->AfegeixDefinicioCampsExtra(GetParam(), textos), EM72DefinicioBD);
}

INSTANTIATE_TEST_SUITE_P(Context, ContextDb, TAXORA_ENGINES);

}  // namespace
