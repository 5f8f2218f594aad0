// The companies window's logic half on a real tax company database: numbering of new
// companies, copy of a reference company's model settings with its empty returns, and the
// deletion of a company with what hangs from it; Firebird and MariaDB.

#include "EmpresaTXFixture.h"
#include "TX.Finestres.Empreses_B.h"

#include "BoundControls.h"

namespace {

// Drives the companies window's logic with no window: two bound controls take the place of its
// number and name fields. Tests start from empty company and activity tables and read the results
// back through SQL.
class EmpresesTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Cleaned before ObraTaules, so the logic's table opens on an empty set and the first
        // number handed out is 1.
        Neteja();
        logica = std::make_unique<TTXEMPMF_B>(nullptr, context);
        logica->ObraTaules();
        // The control's name, "Codi", is what Alta reports as the offending field, and E_NUMERO is
        // the column it is bound to.
        codi = std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, QStringLiteral("Codi"), QStringLiteral("E_NUMERO"),
                                                      tNumeric);
        nom = std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, QStringLiteral("Descrip"), QStringLiteral("E_NOMBRE"));
        // The list holds plain pointers; the controls stay owned by the two unique pointers, which
        // must live as long as it is used.
        llista = {codi.get(), nom.get()};
    }
    void TearDown() override
    {
        // The logic goes first, so its table is no longer open when the rows beneath it are
        // deleted.
        logica.reset();
        if (context)
            Neteja();
    }

    // Empties the tables for all companies, not just those of one test. Returns and activities are
    // deleted before TXEMP, since returns are tied to their company by a foreign key.
    void Neteja()
    {
        for (const QString& codi : CodisFormularisDefinits(Connexio(), context)) {
            tTXArraySQL sql;
            DonaSQLEsborraTotesDeclaracions(codi, sql, context);
            // The statements are written for one company; changing "=:EMPRESA" to ">0" widens them
            // to all numbers from 1 up and leaves no parameter to bind. The replacement needs that
            // exact text, without blanks, and works on a copy because replace changes its string.
            for (const QString& s : sql)
                Connexio().ExecSQL(QString(s).replace(QStringLiteral("=:EMPRESA"), QStringLiteral(">0")));
        }
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXMOD"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP"));
    }

    // The order is that of the text, so expected lists must be written in it, for example 1T, 2T,
    // 3T, 4T.
    QStringList Periodes(const QString& parTaula, int parEmpresa)
    {
        QStringList periodes;
        auto q = Connexio().Open(QStringLiteral("SELECT D_PERIODO FROM %1 WHERE D_EMPRESA=%2 ORDER BY D_PERIODO")
                                     .arg(parTaula)
                                     .arg(parEmpresa));
        while (q->Next())
            periodes << q->Value(0).toString().trimmed();
        return periodes;
    }

    // Fills both controls and inserts. A blank number asks for the next one, which is written back
    // to the control; by reference, the model settings come from the current row of logica->Taula,
    // so the caller must have placed it.
    bool Alta(const QString& parCodi, bool parPerReferencia, tM72BDError& parError, QString& parCamp)
    {
        codi->Text = parCodi;
        nom->Text = QStringLiteral("NUEVA");
        return logica->Alta(llista, parPerReferencia, parError, parCamp);
    }

    std::unique_ptr<TTXEMPMF_B> logica;
    std::unique_ptr<tM72ControlEnllacat> codi;
    std::unique_ptr<tM72ControlEnllacat> nom;
    tM72LlistaObj llista;
};

TEST_P(EmpresesTest, ABlankNumberTakesTheNextFreeOneAndTheLimitIs9999)
{
    tM72BDError error = bdErr_No;
    QString camp;
    // An empty table: 1.
    ASSERT_TRUE(Alta(QString(), false, error, camp)) << logica->MissatgeError.toStdString();
    EXPECT_EQ(codi->Text, QStringLiteral("1"));
    // With 1 and 40 present the next number is 41: it follows the highest one and does not fill
    // the gap at 2.
    CreaEmpresa(40);
    ASSERT_TRUE(Alta(QString(), false, error, camp));
    EXPECT_EQ(codi->Text, QStringLiteral("41"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=41 AND E_NOMBRE='NUEVA'")), 1);

    // The cases share one table and build on each other: 9999, created for the second, is still
    // there when the third inserts 9998.
    struct Cas {
        const char* Nom;
        int Existent;  // a company to create first (0: none)
        QString Codi;
        bool Inserit;
    };
    const Cas casos[] = {
        {"typed 10000", 0, QStringLiteral("10000"), false},
        {"blank after 9999", 9999, QString(), false},
        {"typed 9999 is the last", 0, QStringLiteral("9998"), true},
    };
    for (const Cas& cas : casos) {
        if (cas.Existent)
            CreaEmpresa(cas.Existent);
        // Reset for each case, so that the error and field of an earlier refusal cannot pass for
        // this one's.
        error = bdErr_No;
        camp.clear();
        EXPECT_EQ(Alta(cas.Codi, false, error, camp), cas.Inserit) << cas.Nom;
        if (!cas.Inserit) {
            // A refusal gives both the reason and the control to return to, whether the number was
            // typed or would have been worked out as 10000.
            EXPECT_EQ(error, bdErr_ClaveMaximaSuperada) << cas.Nom;
            EXPECT_EQ(camp, QStringLiteral("Codi")) << cas.Nom;
        }
    }
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO>9999")), 0);
}

TEST_P(EmpresesTest, InsertingByReferenceCopiesTheModelsAndCreatesTheirEmptyReturns)
{
    tM72Opcions camps;
    // The settings cover the kinds of model that matter here: quarterly 202 and 111, monthly 303,
    // annual 390, 115 kept for its data, and SII, which has no periodicity column set.
    for (auto [c, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"E_NOMBRE", "REFERENCIA"}, {"E_202", "S"},    {"E_202_PER", "T"}, {"E_303", "S"}, {"E_303_PER", "M"},
             {"E_303_PRE", "X"},        {"E_303_PAG", "C"}, {"E_390", "S"},     {"E_390_PER", "A"}, {"E_111", "S"},
             {"E_111_PER", "T"},        {"E_115", "D"},     {"E_115_PER", "T"}, {"E_SII", "S"}})
        camps.fPosaValorOpcio(QLatin1String(c), QLatin1String(v));
    CreaEmpresa(5, camps);
    // The row was added behind the logic's open table, so it is read again; company 5, the sole
    // row, becomes the current one and thus the reference.
    logica->Taula.Refresh();
    ASSERT_FALSE(logica->Taula.IsEmpty());
    ASSERT_EQ(logica->Taula.FieldByName(QStringLiteral("E_NUMERO")).toInt(), 5);
    tM72BDError error = bdErr_No;
    QString camp;
    // The new company takes number 7 and its own name, NUEVA, while the model settings come from
    // company 5.
    ASSERT_TRUE(Alta(QStringLiteral("7"), true, error, camp)) << logica->MissatgeError.toStdString();
    EXPECT_TRUE(logica->MissatgeError.isEmpty()) << logica->MissatgeError.toStdString();
    auto q = Connexio().Open(QStringLiteral("SELECT E_303, E_303_PER, E_303_PRE, E_303_PAG, E_115, E_SII FROM TXEMP WHERE E_NUMERO=7"));
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(q->Value(0).toString().trimmed(), QStringLiteral("S"));
    EXPECT_EQ(q->Value(1).toString().trimmed(), QStringLiteral("M"));
    EXPECT_EQ(q->Value(2).toString().trimmed(), QStringLiteral("X"));
    EXPECT_EQ(q->Value(3).toString().trimmed(), QStringLiteral("C"));
    EXPECT_EQ(q->Value(4).toString().trimmed(), QStringLiteral("D"));
    EXPECT_EQ(q->Value(5).toString().trimmed(), QStringLiteral("S"));
    // Releases the result set before other queries use the connection.
    q.reset();
    // The same periodicity T means three instalments for 202 but four quarters for 111.
    EXPECT_EQ(Periodes(QStringLiteral("TX202"), 7), (QStringList{"1P", "2P", "3P"}));
    EXPECT_EQ(Periodes(QStringLiteral("TX111"), 7), (QStringList{"1T", "2T", "3T", "4T"}));
    EXPECT_EQ(Periodes(QStringLiteral("TX303"), 7).size(), 12);
    EXPECT_EQ(Periodes(QStringLiteral("TX390"), 7), QStringList{"AN"});
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=7")), 1);
    // A model kept only for its data ("D") is not filed: no returns.
    EXPECT_TRUE(Periodes(QStringLiteral("TX115"), 7).isEmpty());
    // Company 5 was created with settings alone, and serving as reference must not give it
    // returns.
    EXPECT_TRUE(Periodes(QStringLiteral("TX303"), 5).isEmpty());
}

TEST_P(EmpresesTest, DeletingACompanyTakesItsReturnsInOneTransaction)
{
    // Company 4 gets the same returns as 3 and serves to show that a deletion does not spill over.
    CreaEmpresa(3);
    CreaEmpresa(4);
    tTXArraySQL sql;
    // Both calls append to the same list, and the company is left as a parameter, so the batch
    // runs unchanged for 3 and for 4.
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("303"), peTrimestre1, peTrimestre4, sql, context);
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("SII"), peAnual, peAnual, sql, context);
    for (int empresa : {3, 4}) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), empresa);
        ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
    }
    // This row is checked after both deletions, and Firebird needs it for the refusal: a row
    // trigger only fires when there is a row to delete.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXMOD (M_EMPRESA, M_ORDEN, M_EPI) VALUES (3, 1, '1')"));
    EXPECT_EQ(ModelsAmbDeclaracionsEmpresa(3, context), (QStringList{"303", "SII"}));
    logica->Taula.Refresh();
    // Esborra works on the table's current row, so the test makes sure it is company 3.
    ASSERT_EQ(logica->Taula.FieldByName(QStringLiteral("E_NUMERO")).toInt(), 3);

    // A failing statement in the middle rolls everything back.
    Connexio().ExecSQL(MySql() ? QStringLiteral("ALTER TABLE TXMOD RENAME TO TXMODX")
                               : QStringLiteral("CREATE TABLE TXMODX (M_EMPRESA INTEGER)"));
    if (!MySql()) {
        // Firebird cannot rename a table: a trigger refuses the deletion instead.
        Connexio().ExecuteScript(QStringLiteral(
            "SET TERM ^ ;\nCREATE EXCEPTION EX_NO_BORRAR 'no se puede borrar'^\n"
            "CREATE TRIGGER TXMOD_NO_BORRAR FOR TXMOD BEFORE DELETE AS BEGIN EXCEPTION EX_NO_BORRAR; END^\nSET TERM ; ^\n"));
    }
    // These are EXPECT and not ASSERT, so that a failure here still lets the schema be restored
    // below.
    EXPECT_FALSE(logica->Esborra());
    EXPECT_FALSE(logica->ErrorEsborrat.isEmpty());
    if (MySql()) {
        Connexio().ExecSQL(QStringLiteral("ALTER TABLE TXMODX RENAME TO TXMOD"));
    } else {
        // The trigger uses the exception, so it has to be dropped before it.
        Connexio().ExecSQL(QStringLiteral("DROP TRIGGER TXMOD_NO_BORRAR"));
        Connexio().ExecSQL(QStringLiteral("DROP EXCEPTION EX_NO_BORRAR"));
        Connexio().ExecSQL(QStringLiteral("DROP TABLE TXMODX"));
    }
    // The returns, the company and its activity are all back, including those whose deletion had
    // come before the refused statement.
    EXPECT_EQ(Periodes(QStringLiteral("TX303"), 3).size(), 4);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=3")), 1);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXMOD WHERE M_EMPRESA=3")), 1);

    // With the obstacle gone the same deletion must now succeed; the table is read again to stand
    // on company 3 once more.
    logica->Taula.Refresh();
    ASSERT_TRUE(logica->Esborra()) << logica->MissatgeError.toStdString();
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=3")), 0);
    EXPECT_TRUE(Periodes(QStringLiteral("TX303"), 3).isEmpty());
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=3")), 0);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXMOD WHERE M_EMPRESA=3")), 0);
    // The other company is untouched.
    EXPECT_EQ(Periodes(QStringLiteral("TX303"), 4).size(), 4);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=4")), 1);
}

TEST_P(EmpresesTest, AForeignKeyRefusalKeepsEverythingAndTheModelsWithReturnsAreNamed)
{
    CreaEmpresa(6);
    tTXArraySQL sql;
    // Two returns of 303 and one of 111, so the later count of 2 concerns 303 alone.
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("303"), peTrimestre1, peTrimestre2, sql, context);
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("111"), peTrimestre1, peTrimestre1, sql, context);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), 6);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
    // A model the forms table no longer lists keeps its returns out of the deletion.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_CODIGO='X11' WHERE F_CODIGO='111'"));
    logica->Taula.Refresh();
    ASSERT_EQ(logica->Taula.FieldByName(QStringLiteral("E_NUMERO")).toInt(), 6);
    // The outcome is kept and checked further down, after the forms table has its code 111 back,
    // so that a failed check cannot leave it renamed for other tests.
    const bool esborrada = logica->Esborra();
    // Asked while 111 is still missing from the forms table, which is why only 303 is named
    // although a return of 111 exists too.
    const QStringList models = ModelsAmbDeclaracionsEmpresa(6, context);
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_CODIGO='111' WHERE F_CODIGO='X11'"));
    EXPECT_FALSE(esborrada);
    // The two engines word the refusal differently, so only the word FOREIGN is looked for, in
    // capitals or not.
    EXPECT_TRUE(logica->ErrorEsborrat.contains(QStringLiteral("FOREIGN"), Qt::CaseInsensitive))
        << logica->ErrorEsborrat.toStdString();
    // Rolled back: the returns of 303 are still there and name the model.
    EXPECT_EQ(models, QStringList{QStringLiteral("303")});
    EXPECT_EQ(Periodes(QStringLiteral("TX303"), 6).size(), 2);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=6")), 1);
}

TEST(EmpresesRules, PeriodRangesOfEachPeriodicity)
{
    struct Cas {
        const char* Codi;
        const char* Per;
        tPeriode Primer;
        tPeriode Ultim;
    };
    // SII is annual whatever its periodicity says, 202 has its three instalments under T, and a
    // blank periodicity counts as monthly.
    const Cas casos[] = {
        {"303", "A", peAnual, peAnual},       {"SII", "M", peAnual, peAnual},   {"202", "T", peP1, peP3},
        {"303", "T", peTrimestre1, peTrimestre4}, {"303", "M", peMes01, peMes12}, {"111", "", peMes01, peMes12},
    };
    for (const Cas& cas : casos) {
        // Both start at a value that no case expects, so an output left unset is noticed.
        tPeriode primer = peAutomatic;
        tPeriode ultim = peAutomatic;
        PeriodesDePeriodicitat(QLatin1String(cas.Codi), QLatin1String(cas.Per), primer, ultim);
        EXPECT_EQ(primer, cas.Primer) << cas.Codi << cas.Per;
        EXPECT_EQ(ultim, cas.Ultim) << cas.Codi << cas.Per;
    }
}

TEST(EmpresesRules, ImportingTheShownCompanyNeedsBothRights)
{
    EXPECT_TRUE(PotImportarEmpresaMostrada(true, AcTotal));
    // Of the access levels tried, total access alone is enough; being allowed to add companies is
    // not, and neither is total access when the first argument is false.
    for (tM72Acces acces : {AcNingun, AcLectura, AcNomesAlta, AcNomesSupervisor})
        EXPECT_FALSE(PotImportarEmpresaMostrada(true, acces)) << acces;
    EXPECT_FALSE(PotImportarEmpresaMostrada(false, AcTotal));
}

// The header follows the open company's own row while the company's initial data names none.
TEST(EmpresesRules, TheHeaderTakesTheNameOfTheOpenCompanysRow)
{
    // An empty Resultat means that the header stays as it is.
    struct Cas {
        const char* Oberta;
        const char* NomIni;
        const char* Capcalera;
        int Numero;
        const char* Nom;
        const char* Resultat;
    };
    // "0003" matches company 3 as a number. The saved name is trimmed, and nothing is returned
    // when it already shows, when it is blank, when the initial data has a name of its own, when
    // another company was saved or when none is open.
    const Cas casos[] = {
        {"0003", "", "", 3, "Gestoría Muñoz ", "Gestoría Muñoz"},
        {"0003", "", "Antiguo", 3, "Nuevo", "Nuevo"},
        {"0003", "", "Igual", 3, "Igual", ""},
        {"0003", "EJERCICIO 2018", "EJERCICIO 2018", 3, "Gestoría Muñoz", ""},
        {"0003", "", "", 4, "Otra", ""},
        {"0003", "", "", 3, "  ", ""},
        {"", "", "", 0, "Nadie", ""},
    };
    // The names hold accented letters, so the literals are read as UTF-8 on both sides of the
    // comparison.
    for (const Cas& cas : casos)
        EXPECT_EQ(NomCapcaleraDespresDeGravar(QString::fromUtf8(cas.Oberta), QString::fromUtf8(cas.NomIni),
                                              QString::fromUtf8(cas.Capcalera), cas.Numero, QString::fromUtf8(cas.Nom)),
                  QString::fromUtf8(cas.Resultat))
            << cas.Numero << " " << cas.Nom;
}

// Repeats the database tests on both engines; the EmpresesRules tests need no connection and run
// once.
INSTANTIATE_TEST_SUITE_P(Engines, EmpresesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
