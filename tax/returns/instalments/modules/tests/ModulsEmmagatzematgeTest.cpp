// Activities of the modules regime in TXMOD on each engine: insertion and reading back, the
// logic half's loads, saves and deletes, and the definition sheets of the exercise.

#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls_B.h"


#include <gtest/gtest.h>

namespace {

// Checks on each engine that activities written to TXMOD come back unchanged, and that the logic
// object saves, finds, deletes and qualifies them as expected. The helpers build records in
// memory, the fixture empties a block of company numbers before each test, and the tests then
// create their companies and go through TTXModulsF_B or straight to the table functions. One logic
// object is often used for several calls in a row, so later checks depend on the rows left by
// earlier ones. The last test works on definition sheets that it writes to disk itself.
tTXActivitatDades Activitat(int parEmpresa, int parOrdre, const QString& parEpigraf)
{
    tTXActivitatDades a;
    InicialitzaActivitatDades(a);
    a.M_EMPRESA = parEmpresa;
    a.M_ORDEN = parOrdre;
    a.M_EPI = parEpigraf;
    return a;
}

// Every field of the catalogue set to a value of its own.
tTXActivitatDades ActivitatPlena(int parEmpresa)
{
    tTXActivitatDades a = Activitat(parEmpresa, 1, QStringLiteral("659.4A"));
    int n = 0;
    // The counter advances before the key fields are skipped, so a field's value depends on its
    // position in the catalogue. The keys keep what Activitat gave them, because the later lookups
    // search by them.
    for (const tTXCampActivitat& camp : CampsActivitat()) {
        ++n;
        if (camp.Nom == "M_EMPRESA" || camp.Nom == "M_ORDEN" || camp.Nom == "M_EPI")
            continue;
        switch (camp.Tipus) {
        case tTXCampActivitat::Enter:
            // Stays between 1 and 9, so a field that is not stored cannot pass as zero: position
            // 12 gives 12 % 9 + 1 = 4.
            camp.CampEnter(a) = n % 9 + 1;
            break;
        case tTXCampActivitat::Import:
            // Grows with the position, so two swapped amount columns show up as a difference;
            // position 5 gives 50500 units.
            camp.CampImport(a) = Money::fromUnits(n * 10100LL);
            break;
        case tTXCampActivitat::Texte:
            // The note carries ñ and á so that the round trip also covers the character encoding
            // of the connection. The other texts get a single letter.
            camp.CampTexte(a) = camp.Nom == "OBSERVACIO" ? QStringLiteral("Nota larga: 12 ñ á") : QStringLiteral("S");
            break;
        }
    }
    return a;
}

}  // namespace

class ModulsEmmagatzematgeTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be checked here before the connection is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Each engine has its own block of one hundred numbers, 8100 to 8199 or 8200 to 8299.
        // Companies created by a test must stay inside it, or the deletes below will miss them.
        empresa = MySql() ? 8100 : 8200;
        // Cleaning happens before the test, so rows left by an interrupted run cannot cause
        // duplicate keys.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA>=:a AND M_EMPRESA<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO>=:a AND E_NUMERO<:b"),
                           DbParams({{"a", empresa}, {"b", empresa + 100}}));
    }

    // Returns the stored orders in ascending order, read with plain SQL so that the result does
    // not depend on the logic object being tested.
    QList<int> Ordres(int parEmpresa)
    {
        QList<int> ordres;
        auto q = Connexio().Open(QStringLiteral("SELECT M_ORDEN, M_EPI FROM TXMOD WHERE M_EMPRESA=:e ORDER BY M_ORDEN"),
                                 DbParams({{"e", parEmpresa}}));
        while (q->Next())
            ordres << q->Value(0).toInt();
        return ordres;
    }

    int empresa = 0;
};

TEST_P(ModulsEmmagatzematgeTest, InsertedActivityReadsBackFieldForField)
{
    CreaEmpresa(empresa);
    const tTXActivitatDades plena = ActivitatPlena(empresa);
    AfegeixActivitatATaula(plena, *context, Connexio());
    // Only the key fields are given here, so this row shows how untouched texts are stored and
    // read.
    tTXActivitatDades buida = Activitat(empresa, 2, QStringLiteral("722"));
    AfegeixActivitatATaula(buida, *context, Connexio());
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXMOD WHERE M_EMPRESA=:e AND M_A_RED5 IS NULL"),
                     DbParams({{"e", empresa}})),
              0)
        << "empty texts are stored as empty strings";

    TTXModulsF_B logica(nullptr, context);
    tTXActivitatDades llegida;
    ASSERT_TRUE(logica.CarregaActivitat(empresa, QStringLiteral("659.4A"), llegida, true, tTXBuscarEmpresa, 0));
    // The comparison yields the differing fields, so a failure names them instead of only saying
    // that the records are unequal.
    EXPECT_EQ(CampsDiferents(llegida, plena), QStringList());
    ASSERT_TRUE(logica.CarregaActivitat(empresa, QStringLiteral("   "), llegida, true, tTXBuscarEmpresa, 0));
    EXPECT_EQ(llegida.M_ORDEN, 1) << "a blank epigraph finds the lowest order";
    // The last argument is the order to start from: after 1 comes the row with order 2, and after
    // 2 there is nothing, so the later call returns false.
    ASSERT_TRUE(logica.CarregaActivitat(empresa, QString(), llegida, true, tTXSeguent_Activitat, 1));
    // The same variable held the full record before, so this also proves that loading leaves none
    // of its values behind.
    EXPECT_EQ(CampsDiferents(llegida, buida), QStringList());
    EXPECT_TRUE(llegida.M_A_RED5.isEmpty());
    EXPECT_FALSE(logica.CarregaActivitat(empresa, QString(), llegida, true, tTXSeguent_Activitat, 2));

    EXPECT_THROW(AfegeixActivitatATaula(buida, *context, Connexio()), DbEngineError) << "duplicate key";
}

TEST_P(ModulsEmmagatzematgeTest, SaveInsertsAndUpdatesInOneGoAndFailsWithoutARow)
{
    CreaEmpresa(empresa);
    TTXModulsF_B logica(nullptr, context);
    tTXActivitatDades a = Activitat(empresa, 1, QStringLiteral("653.2"));
    a.M_M_RN = Money::fromString(u"1234.56");
    ASSERT_TRUE(logica.GravaActivitat(true, a)) << logica.Missatge().toStdString();
    // The first argument chooses insert (true) or update (false). A repeated key is reported here
    // through the result and Missatge, whereas AfegeixActivitatATaula throws.
    EXPECT_FALSE(logica.GravaActivitat(true, a)) << "the key exists";
    EXPECT_FALSE(logica.Missatge().isEmpty());
    a.M_M_RN = Money(99);
    ASSERT_TRUE(logica.GravaActivitat(false, a));
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT M_M_RN FROM TXMOD WHERE M_EMPRESA=:e"),
                                       DbParams({{"e", empresa}}))),
              Money(99));

    tTXActivitatDades absent = Activitat(empresa, 5, QStringLiteral("653.2"));
    EXPECT_FALSE(logica.GravaActivitat(false, absent)) << "an update of no row is no save";
    EXPECT_FALSE(logica.Missatge().isEmpty());
    // Order 5 must not appear: a failed update does not turn into an insert.
    EXPECT_EQ(Ordres(empresa), QList<int>{1});
}

TEST_P(ModulsEmmagatzematgeTest, DeletingKeepsOrdersDense)
{
    CreaEmpresa(empresa);
    // Epigraphs E1 to E4 match their original orders, so a row can still be recognised after
    // renumbering.
    for (int o = 1; o <= 4; ++o)
        AfegeixActivitatATaula(Activitat(empresa, o, QStringLiteral("E%1").arg(o)), *context, Connexio());
    TTXModulsF_B logica(nullptr, context);
    // The row is found by company and order; the epigraph passed is empty although the stored one
    // is E2.
    ASSERT_TRUE(logica.EsborraActivitat_i_Renumera(Activitat(empresa, 2, QString())));
    // Orders 1, 3 and 4 remain after the delete, and the last two move down to 2 and 3.
    EXPECT_EQ(Ordres(empresa), (QList<int>{1, 2, 3}));
    tTXActivitatDades a;
    ASSERT_TRUE(logica.CarregaActivitat(empresa, QString(), a, true, tTXBuscarEmpresa, 0));
    ASSERT_TRUE(logica.CarregaActivitat(empresa, QString(), a, true, tTXSeguent_Activitat, 1));
    // The row following order 1 is now the former third one, so the renumbering kept the sequence.
    // Trimming ignores blanks that may pad the stored text.
    EXPECT_EQ(a.M_EPI.trimmed(), "E3");
    EXPECT_FALSE(logica.EsborraActivitat_i_Renumera(Activitat(empresa, 7, QString()))) << "nothing to delete";
    EXPECT_EQ(Ordres(empresa), (QList<int>{1, 2, 3}));
}

TEST_P(ModulsEmmagatzematgeTest, CompanyQualifiesByItsModels)
{
    CreaEmpresa(empresa + 1, DbParams({{"E_NOMBRE", QStringLiteral("Con 131")}, {"E_131", QStringLiteral("S")},
                                       {"E_NIF", QStringLiteral("12345678Z")}}));
    // This company and the next differ only in the 303 period, M against T, so the period alone
    // decides between refusal and acceptance.
    CreaEmpresa(empresa + 2, DbParams({{"E_303", QStringLiteral("S")}, {"E_303_PER", QStringLiteral("M")}}));
    CreaEmpresa(empresa + 3, DbParams({{"E_303", QStringLiteral("S")}, {"E_303_PER", QStringLiteral("T")}}));
    TTXModulsF_B logica(nullptr, context);
    tTXEmpresaDades e;
    ASSERT_TRUE(logica.CarregaEmpresa(empresa + 1, e));
    EXPECT_EQ(e.E_NOMBRE.trimmed(), "Con 131");
    EXPECT_EQ(e.E_NIF.trimmed(), "12345678Z");
    EXPECT_FALSE(logica.CarregaEmpresa(empresa + 2, e)) << "monthly 303 only";
    EXPECT_TRUE(logica.CarregaEmpresa(empresa + 3, e));
    // This number lies in the cleaned block and was never created, so the load must fail for lack
    // of a row.
    EXPECT_FALSE(logica.CarregaEmpresa(empresa + 4, e));
}

TEST_P(ModulsEmmagatzematgeTest, DefinitionSheetsOfTheExercise)
{
    const QString carpeta = CarpetaModuls2018();
    EscriuFulla(carpeta + "TXEPI.xls", {{"659.4A", "Comercio prensa", "Comerç premsa", "20000", "2", "4", "20"},
                                         {"722", "Transporte mercancías", "Transport", "0", "5", "2", "0"}});
    // Removed in case an earlier run left one, since the checks on iva need the sheet to be
    // absent.
    QFile::remove(carpeta + "TXIVA.xls");

    tTXEpigrafesIAEModuls epigrafs;
    ASSERT_TRUE(epigrafs.ObreDefinicio(3));
    EXPECT_EQ(epigrafs.Count(), 2);
    // Opening leaves the first row current, so the fields can be read without calling SetFila.
    EXPECT_EQ(epigrafs.Descripcio(), "Comercio prensa") << "language 3 reads Spanish";
    EXPECT_EQ(epigrafs.ImportMaxEpigraf(), Money(20000));
    // Rows count from 0, so with two rows both 2 and -1 are out of range. Each adds an error, yet
    // the position still moves there and fields read as empty.
    epigrafs.SetFila(2);
    epigrafs.SetFila(-1);
    EXPECT_EQ(epigrafs.Errors(), 2);
    EXPECT_EQ(epigrafs.Fila(), -1);
    EXPECT_EQ(epigrafs.Epigraf(), QString());

    TTXModulsF_B logica(nullptr, context);
    tTXEpigrafDades e;
    ASSERT_TRUE(logica.CarregaEpigraf(QStringLiteral("722"), e));
    // The 5 and the 2 below come from the fifth and sixth columns of the 722 row written above.
    EXPECT_EQ(e.E_MAX_PER, 5);
    EXPECT_EQ(e.E_TPC_CTA, Money(2));
    EXPECT_FALSE(logica.CarregaEpigraf(QStringLiteral("722 "), e)) << "compared exactly";

    tTXModulsIVA iva;
    // Without its sheet the object remains usable: no rows, a zero quota and a message naming the
    // file.
    EXPECT_FALSE(iva.ObreDefinicio(1));
    EXPECT_EQ(iva.Count(), 0);
    EXPECT_EQ(iva.Quota(), Money());
    EXPECT_TRUE(iva.Missatge().contains("NN2018/TXIVA.xls")) << iva.Missatge().toStdString();

    tM72ArrayOfString llista;
    CarregaEpigrafsIAE(llista);
    ASSERT_EQ(llista.size(), 2);
    // Each entry joins epigraph, Spanish text and Catalan text with character 1. An octal escape
    // takes at most three digits, so the text after it is not absorbed.
    EXPECT_EQ(llista[1], QStringLiteral("722\001Transporte mercancías\001Transport"));
    QFile::remove(carpeta + "TXEPI.xls");
}

// Runs every TEST_P above once per engine, with NomEngine supplying the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Motors, ModulsEmmagatzematgeTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
