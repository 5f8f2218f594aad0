// The return window's logic half on the shared tax company database of each engine: the
// movements over a period with hidden returns, box saving, later returns, deletion and blanking.
// Each case keeps to company numbers and periods of its own.

#include "DeclarationLogic.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Errors.h"

#include <gtest/gtest.h>

namespace {

// Rows go in through plain SQL and come back out through plain SQL, so the logic object is checked
// against the tables and not against its own memory. A test lays out companies and returns first,
// then takes a logic object from Logica and moves it to a row before saving, numbering or asking
// about the current return.
class DeclaracioLogicaTest : public EmpresaTXTest {
protected:
    // Inserts one return by hand. Each column name is used twice, as the column and as the name of
    // its bound parameter: ("115", 730, "2T", 0, {D_002}) becomes INSERT INTO TX115
    // (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_002) VALUES (:D_EMPRESA,:D_PERIODO,:D_NUM_DEC,:D_002). The
    // three key columns are already in the list, so parCamps must not name them again.
    void Declaracio(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        QStringList camps{"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"};
        tM72Opcions params = DbParams({{"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", parNumDec}});
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            params.fPosaValorOpcio(camp, valor);
        }
        QStringList valors;
        for (const QString& camp : camps)
            valors << u':' + camp;
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX") + parModel + " (" + camps.join(u',') + ") VALUES ("
                               + valors.join(u',') + u')',
                           params);
    }
    // The caller owns the result. Tables are opened here, so a test can call Moure or
    // PeriodesValids at once; the object is tied to one model, and a test on two models needs two
    // of them.
    std::unique_ptr<tTXMantenimentDeclaracioAbsMF_B> Logica(const QString& parModel)
    {
        auto logica = std::make_unique<tTXMantenimentDeclaracioAbsMF_B>(nullptr, parModel, context);
        logica->ObraTaules();
        return logica;
    }
    // "company/number" of the row the logic half stands on.
    static QString Fila(const tTXMantenimentDeclaracioAbsMF_B& parLogica)
    {
        return QString::number(parLogica.EmpresaActual()) + u'/' + QString::number(parLogica.NumeroActual());
    }
    // Counts the returns of a company in a period whatever their number. The prefix is a parameter
    // because the detail table TX190A names its keys R_EMPRESA and R_PERIODO where TX190 has
    // D_EMPRESA and D_PERIODO.
    qint64 Files(const QString& parTaula, int parEmpresa, const QString& parPeriode, const QString& parPrefix = "D")
    {
        return Compta("SELECT COUNT(*) FROM " + parTaula + " WHERE " + parPrefix + "_EMPRESA=:e AND " + parPrefix
                          + "_PERIODO=:p",
                      DbParams({{"e", parEmpresa}, {"p", parPeriode}}));
    }
    // Passed as the last argument of the Moure calls; no test puts anything in it.
    tM72LlistaObj cap;
};

// Model 123 is used because no other test of this fixture inserts into TX123. The database is
// shared, so a return added there by another case would leave this one without its empty table.
TEST_P(DeclaracioLogicaTest, MovementsFailOnAnEmptyTable)
{
    auto logica = Logica("123");
    for (auto moviment : {tTXMovDec_Primer, tTXMovDec_Ultim, tTXMovDec_Seguent, tTXMovDec_Anterior,
                          tTXMovDec_BuscarEmpresa, tTXMovDec_SeguentPeriode, tTXMovDec_Recarrega})
        EXPECT_FALSE(logica->Moure(moviment, "1", peTrimestre1, cap)) << moviment;
    // With no row to stand on, the question is answered with false and does not throw.
    EXPECT_FALSE(logica->CalculaSiTeComplementaria());
}

TEST_P(DeclaracioLogicaTest, MovementsPassOverHiddenReturnsAndReachPresentedOnes)
{
    // 3T of model 115: 701 with three returns, 702 marked "D" unpresented (hidden), 703 normal,
    // 704 marked "D" but presented, 705 the last company with a later return.
    CreaEmpresa(701, DbParams({{"E_115", "S"}, {"E_115_PER", "T"}}));
    CreaEmpresa(702, DbParams({{"E_115", "D"}, {"E_115_PER", "T"}}));
    CreaEmpresa(703, DbParams({{"E_115", "S"}, {"E_115_PER", "T"}}));
    CreaEmpresa(704, DbParams({{"E_115", "D"}, {"E_115_PER", "T"}}));
    CreaEmpresa(705, DbParams({{"E_115", "S"}, {"E_115_PER", "T"}}));
    for (int n : {0, 1, 2})
        Declaracio("115", 701, "3T", n);
    // The only 4T row, there for the period movements at the end; it must stay out of the 3T walk.
    Declaracio("115", 701, "4T", 0);
    Declaracio("115", 702, "3T", 0);
    Declaracio("115", 703, "3T", 0);
    // The date is the only difference from 702: both companies carry the mark "D", and a filled
    // D_FECHA is what keeps 704 in the walk.
    Declaracio("115", 704, "3T", 0, {{"D_FECHA", QDate(2018, 10, 20)}});
    Declaracio("115", 705, "3T", 0);
    Declaracio("115", 705, "3T", 1);
    auto logica = Logica("115");

    // The last movement goes to the last company but to its return 0, not to the last row, which
    // would be 705/1.
    ASSERT_TRUE(logica->Moure(tTXMovDec_Ultim, "", peTrimestre3, cap));
    EXPECT_EQ(Fila(*logica), "705/0");
    // A company search also lands on return 0, which is why the walk below starts with 701/1.
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, "701", peTrimestre3, cap));
    EXPECT_TRUE(logica->CalculaSiTeComplementaria());
    QStringList visitades;
    // The loop ends only when a movement returns false, so a movement that wrapped round to the
    // first row would never let it finish. The order is by company and then by number; 702/0 is
    // missing from the list although its row exists.
    while (logica->Moure(tTXMovDec_Seguent, "", peTrimestre3, cap))
        visitades << Fila(*logica);
    EXPECT_EQ(visitades, (QStringList{"701/1", "701/2", "703/0", "704/0", "705/0", "705/1"}));
    EXPECT_EQ(Fila(*logica), "705/1") << "a failed movement stays where it was";

    EXPECT_FALSE(logica->Moure(tTXMovDec_BuscarEmpresa, "702", peTrimestre3, cap)) << "hidden";
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, "703", peTrimestre3, cap));
    EXPECT_FALSE(logica->CalculaSiTeComplementaria());
    // Going back from 703/0 enters the previous visible company at its highest number, 701/2, the
    // exact reverse of the forward walk.
    ASSERT_TRUE(logica->Moure(tTXMovDec_Anterior, "", peTrimestre3, cap));
    EXPECT_EQ(Fila(*logica), "701/2") << "the hidden 702 is passed over backwards too";

    // The latest return of a company, as a link with number 1 asks for it.
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresaComplementaria, "701", peTrimestre3, cap));
    EXPECT_EQ(Fila(*logica), "701/2");
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, "701", peTrimestre3, cap));
    // The period argument is the one being left. From 3T the movement reaches 4T, where 701 has
    // its extra row, and PeriodeActual changes with it; the next call must therefore pass 4T.
    ASSERT_TRUE(logica->Moure(tTXMovDec_SeguentPeriode, "", peTrimestre3, cap));
    EXPECT_EQ(logica->PeriodeActual(), peTrimestre4);
    EXPECT_FALSE(logica->Moure(tTXMovDec_SeguentPeriode, "", peTrimestre4, cap));
    EXPECT_EQ(logica->PeriodeActual(), peTrimestre4) << "the last period stays";
    // In 4T the first row is that of 701, which shows that the period argument limits the
    // movement.
    ASSERT_TRUE(logica->Moure(tTXMovDec_Primer, "", peTrimestre4, cap));
    EXPECT_EQ(Fila(*logica), "701/0");
}

TEST_P(DeclaracioLogicaTest, ValidPeriodsByCompanyOrForm)
{
    // Model 349 is set as monthly and 202 as "T", to show that the two are answered from different
    // sources.
    CreaEmpresa(720, DbParams({{"E_349", "S"}, {"E_349_PER", "M"}, {"E_202", "S"}, {"E_202_PER", "T"}}));
    Declaracio("349", 720, "03", 0);
    Declaracio("349", 720, "07", 0);
    Declaracio("349", 720, "07", 1);
    auto l349 = Logica("349");
    // Only months holding a return count for 349, not the twelve its periodicity would give. July
    // has returns 0 and 1 but appears once, the result being a set.
    EXPECT_EQ(l349->PeriodesValids("720", true), (tConjuntPeriodesValids{peMes03, peMes07}));
    auto l202 = Logica("202");
    // Company 720 has no return of 202, so these three periods come from its periodicity alone.
    EXPECT_EQ(l202->PeriodesValids("720", true), (tConjuntPeriodesValids{peP1, peP2, peP3}));
    // Without a return the forms table decides.
    EXPECT_FALSE(Logica("115")->PeriodesValids("720", false).empty());
}

TEST_P(DeclaracioLogicaTest, SavingABoxWritesOnlyAChangeAndStampsTheUser)
{
    // E_115_PAG is the company's payment kind; it is what the presentation date brings into D_PAG
    // further down.
    CreaEmpresa(730, DbParams({{"E_115", "S"}, {"E_115_PER", "T"}, {"E_115_PAG", "C"}}));
    Declaracio("115", 730, "2T", 0, {{"D_002", Money(100).toVariant()}});
    auto logica = Logica("115");
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, "730", peTrimestre2, cap));
    const QString usuari = "SELECT D_USUARIO FROM TX115 WHERE D_EMPRESA=730";

    tM72ControlEnllacat base(tM72TipusControl::Edit, "D_002", "D_002", tMoneda);
    base.Text = "100.00";
    // The text "100.00" equals the stored 100, so nothing is written, and the user column stays
    // blank because it is stamped only together with a real change.
    EXPECT_FALSE(logica->GravaControl(base, "730").Escrit);
    EXPECT_TRUE(Valor(usuari).toString().trimmed().isEmpty());
    base.Text = "1234.56";
    EXPECT_TRUE(logica->GravaControl(base, "730").Escrit);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT D_002 FROM TX115 WHERE D_EMPRESA=730")), Money::fromString(u"1234.56"));
    // Trimmed so that padding of the column does not affect the comparison; "PROVES" is the user
    // the tests run under.
    EXPECT_EQ(Valor(usuari).toString().trimmed(), "PROVES");

    // The control's name and its column differ here, so the save has to go by the column, D_FECHA.
    // The text is day first: 20/07/2018.
    tM72ControlEnllacat data(tM72TipusControl::Edit, "FechaPresentacion", "D_FECHA", tData);
    data.Text = "20/07/2018";
    EXPECT_TRUE(logica->GravaControl(data, "730").Escrit);
    // Saving the date also fixes the payment kind: the company's "C" is copied into the return.
    // Clearing the date below empties D_PAG again, so the column is filled only while the return
    // is presented.
    EXPECT_EQ(Valor("SELECT D_PAG FROM TX115 WHERE D_EMPRESA=730").toString().trimmed(), "C");
    data.Text = "";
    EXPECT_TRUE(logica->GravaControl(data, "730").Escrit);
    EXPECT_TRUE(Valor("SELECT D_PAG FROM TX115 WHERE D_EMPRESA=730").toString().trimmed().isEmpty());

    tM72ControlEnllacat hora(tM72TipusControl::Edit, "D_001", "D_001", tHora);
    // The failure line is reached only if the save returns normally. Another kind of exception is
    // not caught here and would fail the test by itself.
    try {
        logica->GravaControl(hora, "730");
        ADD_FAILURE() << "an unsupported type was saved";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), "Tipo no soportado");
    }
}

// A number typed into a field with decimals (model 131's percentages, numeric 6.2) keeps them; a
// number of a whole field (the activity's epigraph count of model 303, numeric 2) stays whole.
TEST_P(DeclaracioLogicaTest, ANumberKeepsTheDecimalsOfItsField)
{
    CreaEmpresa(735, DbParams({{"E_131", "S"}, {"E_131_PER", "T"}}));
    Declaracio("131", 735, "1T", 0);
    auto logica = Logica("131");
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, "735", peTrimestre1, cap));
    // The scale read from the field decides how the typed text is kept: with 2 decimals "1.50"
    // stays 1.50, with 0 it could not.
    EXPECT_EQ(logica->DecimalsCamp(QStringLiteral("D_P01")), 2);
    tM72ControlEnllacat percentatge(tM72TipusControl::Edit, "D_P01", "D_P01", tNumericPositiu);
    percentatge.Text = "1.50";
    EXPECT_TRUE(logica->GravaControl(percentatge, "735").Escrit);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT D_P01 FROM TX131 WHERE D_EMPRESA=735")), Money::fromString(u"1.50"));

    CreaEmpresa(736, DbParams({{"E_303", "S"}, {"E_303_PER", "T"}}));
    Declaracio("303", 736, "1T", 0);
    auto l303 = Logica("303");
    ASSERT_TRUE(l303->Moure(tTXMovDec_BuscarEmpresa, "736", peTrimestre1, cap));
    // An assertion that stops the test, because the whole number checked below means something
    // only if the field has no decimals.
    ASSERT_EQ(l303->DecimalsCamp(QStringLiteral("D_1COD")), 0);
    tM72ControlEnllacat codi(tM72TipusControl::Edit, "D_1COD", "D_1COD", tNumeric);
    codi.Text = "7";
    EXPECT_TRUE(l303->GravaControl(codi, "736").Escrit);
    EXPECT_EQ(Valor("SELECT D_1COD FROM TX303 WHERE D_EMPRESA=736").toInt(), 7);
}

TEST_P(DeclaracioLogicaTest, LaterReturnsAreNumberedAndTheLatestIsDeletedWithItsDetails)
{
    CreaEmpresa(740, DbParams({{"E_190", "S"}, {"E_190_PER", "A"}}));
    Declaracio("190", 740, "AN", 0);
    auto logica = Logica("190");
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresa, "740", peAnual, cap));
    // The new return takes its company and period from the row found just before, so the movement
    // has to come first. The argument is stored in D_COM_SUS, and numbers go on from the highest:
    // after 0 come 1 and 2.
    const auto primera = logica->CreaDeclaracioPosterior("C");
    const auto segona = logica->CreaDeclaracioPosterior("S");
    EXPECT_EQ(primera.Numero, 1);
    EXPECT_EQ(segona.Numero, 2);
    EXPECT_EQ(Valor("SELECT D_COM_SUS FROM TX190 WHERE D_EMPRESA=740 AND D_NUM_DEC=2").toString(), "S");

    // A failed insert creates nothing and tells the engine's message.
    const auto fallida = logica->CreaDeclaracioPosterior("XX");
    EXPECT_EQ(fallida.Numero, -1);
    EXPECT_FALSE(fallida.Error.isEmpty());
    // Still returns 0, 1 and 2: the refused insert left no row behind.
    EXPECT_EQ(Files("TX190", 740, "AN"), 3);

    // One detail row for each return, with the same company, period and number, so that the
    // deletion can be seen to take the details of number 2 and no others.
    for (int n : {0, 1, 2})
        Connexio().ExecSQL("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV) "
                           "VALUES (740,'AN',:n,'12345678Z','A',0,0)",
                           DbParams({{"n", n}}));
    QString error;
    ASSERT_TRUE(logica->EsborraDeclaracio(740, peAnual, 2, error)) << error.toStdString();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX190 WHERE D_EMPRESA=740 AND D_NUM_DEC=2"), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=740 AND R_NUM_DEC=2"), 0);
    // Three detail rows less one: those of returns 0 and 1 remain.
    EXPECT_EQ(Files("TX190A", 740, "AN", "R"), 2);
    ASSERT_TRUE(logica->Moure(tTXMovDec_BuscarEmpresaComplementaria, "740", peAnual, cap));
    EXPECT_EQ(logica->NumeroActual(), 1);

    // Number 99 is refused.
    Declaracio("190", 740, "AN", 98);
    // Return 98 was inserted behind the logic object's back, so it reloads before numbering. The
    // next number is taken from the highest, 98 + 1 = 99, and not from the first gap, which would
    // be 2.
    ASSERT_TRUE(logica->Moure(tTXMovDec_Recarrega, "", peAnual, cap));
    const auto massa = logica->CreaDeclaracioPosterior("C");
    // This refusal has its own flag, so a caller can tell it from a failed insert; both give -1 as
    // the number.
    EXPECT_TRUE(massa.MassaDeclaracions);
    EXPECT_EQ(massa.Numero, -1);
}

TEST_P(DeclaracioLogicaTest, BlankingKeepsKindUserAndKeysAndLeavesKeptReturns)
{
    CreaEmpresa(750, DbParams({{"E_190", "S"}}));
    CreaEmpresa(751, DbParams({{"E_190", "D"}}));
    // Three rows for three outcomes: 750/1 is open and can be blanked, 750/0 is presented, and
    // 751/0 is open but its company carries the mark "D".
    Declaracio("190", 750, "AN", 1, {{"D_COM_SUS", "S"}, {"D_USUARIO", "ANA"}, {"D_001", 3}});
    Declaracio("190", 750, "AN", 0, {{"D_001", 4}, {"D_FECHA", QDate(2019, 1, 20)}});
    Declaracio("190", 751, "AN", 0, {{"D_001", 5}});
    auto logica = Logica("190");
    QString error;
    ASSERT_TRUE(logica->PosaEnBlancDeclaracio(750, peAnual, 1, QString(), error)) << error.toStdString();
    EXPECT_EQ(Valor("SELECT D_COM_SUS FROM TX190 WHERE D_EMPRESA=750 AND D_NUM_DEC=1").toString(), "S");
    EXPECT_EQ(Valor("SELECT D_USUARIO FROM TX190 WHERE D_EMPRESA=750 AND D_NUM_DEC=1").toString().trimmed(), "ANA");
    EXPECT_EQ(Compta("SELECT D_001 FROM TX190 WHERE D_EMPRESA=750 AND D_NUM_DEC=1"), 0);

    // Puts the box back to 3; otherwise the zero checked next would still be the one left by the
    // previous call and would prove nothing about the blanking by period.
    Connexio().ExecSQL("UPDATE TX190 SET D_001=3 WHERE D_EMPRESA=750 AND D_NUM_DEC=1");
    // No company is given, so the call covers the annual returns of model 190 that other tests
    // left in the shared table too. A test that needs box values in TX190 has to write them
    // itself.
    ASSERT_TRUE(logica->PosaEnBlancPeriode(peAnual, QString(), error)) << error.toStdString();
    EXPECT_EQ(Compta("SELECT D_001 FROM TX190 WHERE D_EMPRESA=750 AND D_NUM_DEC=1"), 0);
    EXPECT_EQ(Compta("SELECT D_001 FROM TX190 WHERE D_EMPRESA=750 AND D_NUM_DEC=0"), 4) << "presented";
    EXPECT_EQ(Compta("SELECT D_001 FROM TX190 WHERE D_EMPRESA=751"), 5) << "kept return of a company marked D";
}

TEST_P(DeclaracioLogicaTest, BlankingAssignmentsByTable)
{
    // Looks a column up in the list of assignments for blanking a table. "(kept)" means the column
    // has no assignment at all, and a misspelt column name would give the same answer.
    const auto assignacio = [&](const QString& taula, const QString& camp) {
        const auto llista = AssignacionsPosaEnBlanc(context->Taules.at(context->QuinaTaulaEs(taula)), "D_001");
        for (const auto& [nom, valor] : llista)
            if (nom == camp)
                return valor;
        return QStringLiteral("(kept)");
    };
    // A box listed here keeps its value in model 303 although its neighbours, such as D_003 below,
    // go to zero.
    for (const char* casella : {"D_002", "D_005", "D_008", "D_017", "D_020", "D_023", "D_EMPRESA", "D_USUARIO"})
        EXPECT_EQ(assignacio("TX303", casella), "(kept)") << casella;
    // D_001 is kept only because the lambda passes it as the second argument.
    EXPECT_EQ(assignacio("TX303", "D_001"), "(kept)") << "named as kept";
    EXPECT_EQ(assignacio("TX303", "D_003"), "0");
    // The values are pieces of SQL, not data: a date becomes NULL, a number 0, and texts carry
    // their own quotes, as in 'N' and ''.
    EXPECT_EQ(assignacio("TX303", "D_FECHA"), "NULL");
    EXPECT_EQ(assignacio("TX390", "D_REG_DEV"), "'N'");
    EXPECT_EQ(assignacio("TX190", "D_COM_SUS"), "(kept)");
    EXPECT_EQ(assignacio("TX190", "D_REF_COMP"), "''");
}

// The whole set runs once on each engine, so the company numbers need to be distinct between
// tests, not between engines.
INSTANTIATE_TEST_SUITE_P(Motors, DeclaracioLogicaTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
