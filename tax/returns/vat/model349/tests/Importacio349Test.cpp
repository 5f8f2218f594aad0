// Model 349 from an accounting database on both engines: the operations of the period's months
// grouped by counterparty and account group with their keys, deposits subtracted, credit notes
// and non-member counterparties left out, the two-month rule, the header set and recounted in one
// transaction, and the rules of the window's editors and of the member-state check.

#include "ComptabilitatTXFixture.h"
#include "M72.Defs.Taula.h"
#include "TX.Processos.Declaracio349.Importacio.h"
#include "TX.Processos.Declaracio349_B.h"

namespace {

// The tests write subaccounts and ledger lines into an accounting database, run the import, and
// read the result back from the return's tables. Subcompte, Linia and Factura build the source
// side; Importa crosses over; Operacions and Caixa read the operation rows and the header's boxes.
// The header of a period is inserted before its import, and whether a header exists is itself an
// input of the two-month rule. The recount, the copy between periods and the record rules are also
// exercised directly, the last of them without a database.
constexpr int cEmpresa = 3491;

class Importacio349Test : public ComptabilitatTXTest {
protected:
    void SetUp() override
    {
        ComptabilitatTXTest::SetUp();
        PreparaComptabilitat(cEmpresa);
        // Checked after both preparations, because a failed ASSERT in either one returns only from
        // that function and SetUp would otherwise go on.
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const char* taula : {"TX349A", "TX349B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE R_EMPRESA=:e"),
                               DbParams({{"e", cEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX349 WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
        // Only these two periods get a header. April ("04") is left without one on purpose: the
        // two-month test depends on its absence and adds it halfway.
        for (const char* periode : {"1T", "05"})
            Capcalera(periode);
    }
    void Capcalera(const char* parPeriode)
    {
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX349 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:e, :p, 0)"),
                           DbParams({{"e", cEmpresa}, {"p", QLatin1String(parPeriode)}}));
    }
    // An issued ("V") or received ("C") invoice: the party's line 1 and a base line of that class.
    void Factura(const char* parLlibre, int parNumero, const QDate& parData, qint64 parTercer, const char* parImport,
                 const char* parClasse, const char* parCostat = nullptr)
    {
        // An issued invoice puts the party on the debit side and a received one on the credit
        // side, with the base line opposite. Passing parCostat turns both lines round: "V" with
        // "H" gives a customer credited and a base debited, which is a credit note.
        const bool emesa = QLatin1String(parLlibre) == QLatin1String("V");
        const char* costat = parCostat ? parCostat : (emesa ? "D" : "H");
        const char* contrari = QLatin1String(costat) == QLatin1String("D") ? "H" : "D";
        Linia(parLlibre, parNumero, parData, 1, parTercer, costat, parImport);
        // The class goes on the base line only; the party's line is written without one.
        Linia(parLlibre, parNumero, parData, 2, emesa ? 70000001 : 60000001, contrari, parImport, parClasse);
    }
    bool Importa(tPeriode parPeriode)
    {
        return tTX72ProcessosImportacio349::ImportaComptabilitat(*comptabilitat, cEmpresa, parPeriode, 0);
    }
    // "country|number|name|key|amount" of every operation, in key order.
    QStringList Operacions(const char* parPeriode)
    {
        // The order by number and then key makes the list comparable as a whole. The country is
        // not part of the order, so DE 222222222 follows FR 11111111111 because of its digits.
        QStringList files;
        auto q = Connexio().Open(QStringLiteral("SELECT R_PAIS,R_NIF_COM,R_NOMBRE,R_CLAVE,R_IMPORTE FROM TX349A WHERE "
                                                "R_EMPRESA=:e AND R_PERIODO=:p ORDER BY R_NIF_COM,R_CLAVE"),
                                 DbParams({{"e", cEmpresa}, {"p", QLatin1String(parPeriode)}}));
        // The texts are trimmed so that padding of fixed-width columns does not enter the
        // comparison.
        while (q->Next())
            files << QStringList{q->Value(0).toString().trimmed(), q->Value(1).toString().trimmed(),
                                 q->Value(2).toString().trimmed(), q->Value(3).toString().trimmed(),
                                 Money::fromVariant(q->Value(4)).toString()}
                         .join(u'|');
        return files;
    }
    QVariant Caixa(const char* parPeriode, const char* parCamp)
    {
        // The column name is joined into the SQL because a parameter can stand only for a value;
        // the callers pass literals.
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX349 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=0"),
                     DbParams({{"e", cEmpresa}, {"p", QLatin1String(parPeriode)}}));
    }
};

TEST_P(Importacio349Test, KeysGroupsDepositsAndCountries)
{
    const QDate febrer(2018, 2, 10);
    // The grouping key is the number plus a digit for the account group, so 43000001 and 43000002
    // fall together while 40000001, with the same number, stays apart. The second subaccount has
    // no name, and the group is expected to show the name of the first.
    Subcompte({43000001, "FR11111111111", "F", "CLIENT FR", "", "", "", ""});
    Subcompte({43000002, "FR11111111111", "F", "", "", "", "", ""});   // the same NIF: one group
    Subcompte({40000001, "FR11111111111", "F", "FOURNISSEUR", "", "", "", ""});  // group 400: its own row
    Subcompte({43000003, "DE222222222", "", "KUNDE DE", "", "", "", ""});    // the country from the number
    Subcompte({43000004, "", "I", "CLIENTE IT", "", "", "", ""});             // no number: the subaccount
    Subcompte({43000005, "B12345674", "E", "CLIENTE ES", "", "", "", ""});    // Spanish: left out
    Subcompte({43000006, "-NO", "F", "EXCLUIDO", "", "", "", ""});            // "-" excludes it
    Factura("V", 1, febrer, 43000001, "1000", "C");
    Factura("V", 2, febrer, 43000002, "500", "C");
    Factura("V", 3, febrer, 43000001, "300", "V");
    // A deposit on a 561 subaccount of an issued invoice is subtracted.
    Linia("V", 4, febrer, 1, 43000001, "D", "1200");
    // The party's 1200 less the deposit of 100 equals this base of 1100, so the invoice adds 1100
    // to the group; taking the deposit off the base as well would give 1000.
    Linia("V", 4, febrer, 2, 70000001, "H", "1100", "C");
    Linia("V", 4, febrer, 3, 56100001, "D", "100");
    // A credit note entered as a credit on the customer: ignored.
    Factura("V", 5, febrer, 43000001, "999", "C", "H");
    // An entry without class C or V: ignored.
    Factura("V", 6, febrer, 43000001, "50", "O");
    // The book and the class together give the key: issued C is E, issued V is S, received C is A
    // and received V is I.
    Factura("C", 1, febrer, 40000001, "700", "C");
    Factura("C", 2, febrer, 40000001, "70", "V");
    Factura("V", 7, febrer, 43000003, "250", "V");
    Factura("V", 8, febrer, 43000004, "80", "C");
    Factura("V", 9, febrer, 43000005, "5000", "C");
    Factura("V", 10, febrer, 43000006, "5000", "C");
    // Another quarter's invoice stays out.
    Factura("V", 11, QDate(2018, 4, 2), 43000001, "4444", "C");

    ASSERT_TRUE(Importa(peTrimestre1));
    // The E row of CLIENT FR is 1000 + 500 + 1100 = 2600. The credit note of 999, the class O
    // entry of 50 and the April invoice of 4444 would each show in this figure if they were let
    // in.
    EXPECT_EQ(Operacions("1T"), (QStringList{"FR|11111111111|FOURNISSEUR|A|700", "FR|11111111111|CLIENT FR|E|2600",
                                             "FR|11111111111|FOURNISSEUR|I|70", "FR|11111111111|CLIENT FR|S|300",
                                             "DE|222222222|KUNDE DE|S|250", "IT|43000004|CLIENTE IT|E|80"}))
        << Operacions("1T").join(u'\n').toStdString();
    EXPECT_EQ(Caixa("1T", "D_001").toInt(), 6);
    // 700 + 2600 + 70 + 300 + 250 + 80 = 4000, the sum of the six rows above.
    EXPECT_EQ(Money::fromVariant(Caixa("1T", "D_002")), Money(4000));
    EXPECT_EQ(Caixa("1T", "D_003").toInt(), 0);
    EXPECT_EQ(Caixa("1T", "D_USUARIO").toString().trimmed(), QStringLiteral("PROVES"));

    // A rectification typed by hand goes with the next import.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX349B (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS) VALUES (:e,'1T',0,'FR')"),
                       DbParams({{"e", cEmpresa}}));
    ASSERT_TRUE(Importa(peTrimestre1));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX349B WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})), 0);
    // Six again and not twelve: the second import replaces the operations instead of adding to
    // them.
    EXPECT_EQ(Operacions("1T").size(), 6);
}

TEST_P(Importacio349Test, TheSecondMonthOfAQuarterReadsTheMonthBeforeUntilThatOneHasAReturn)
{
    Subcompte({43000001, "FR11111111111", "F", "CLIENT FR", "", "", "", ""});
    Factura("V", 1, QDate(2018, 4, 20), 43000001, "100", "C");
    Factura("V", 2, QDate(2018, 5, 20), 43000001, "10", "C");
    // May is the second month of its quarter and April has no header yet, so the import takes both
    // months: 100 + 10 = 110.
    EXPECT_TRUE(EsMesDoble349(Connexio(), cEmpresa, peMes05));
    ASSERT_TRUE(Importa(peMes05));
    EXPECT_EQ(Operacions("05"), QStringList{"FR|11111111111|CLIENT FR|E|110"});
    // The header alone, without any operation, is enough to make April count as declared, and May
    // then keeps only its own 10.
    Capcalera("04");
    EXPECT_FALSE(EsMesDoble349(Connexio(), cEmpresa, peMes05));
    ASSERT_TRUE(Importa(peMes05));
    EXPECT_EQ(Operacions("05"), QStringList{"FR|11111111111|CLIENT FR|E|10"});
    // An instalment period changes nothing.
    EXPECT_FALSE(Importa(peP1));
    EXPECT_EQ(Operacions("05").size(), 1);
}

TEST_P(Importacio349Test, TheRecountPostsOnlyWhenABoxDiffers)
{
    // Only a rectification is stored, with a new base of 40 and an earlier one of 90, so a sum
    // that took both would give 130.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX349B (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_IMPORTE,R_IMP_ANT) "
                                      "VALUES (:e,'1T',0,'FR',:i,:a)"),
                       DbParams({{"e", cEmpresa}, {"i", Money(40).toVariant()}, {"a", Money(90).toVariant()}}));
    tM72Taula t(context);
    t.Connection = &Connexio();
    t.TableName = QStringLiteral("TX349");
    // The condition picks out the one header that the recount reads and posts; its :E is filled
    // from Params, which is set before Open.
    t.Q9CustomWhere = QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO='1T') AND (D_NUM_DEC=0)");
    t.Params = DbParams({{"E", cEmpresa}});
    t.Open();
    EXPECT_TRUE(Recalcula349(t));
    // The first call has written the boxes, so the second finds them equal and returns false; the
    // result tells whether something was posted.
    EXPECT_FALSE(Recalcula349(t));
    t.Close();
    EXPECT_EQ(Caixa("1T", "D_003").toInt(), 1);
    EXPECT_EQ(Money::fromVariant(Caixa("1T", "D_004")), Money(40)) << "the earlier base is not summed";
    // Three answers have to be told apart: 0 for a table without rows, no value when all rows
    // pass, and an R_ID for the first row that fails. A caller that tested only has_value() would
    // take the empty table for a failing row with R_ID 0.
    EXPECT_EQ(PrimeraFilaForaUE349(Connexio(), "TX349A", cEmpresa, "1T", 0), std::optional<qint64>(0));
    EXPECT_FALSE(PrimeraFilaForaUE349(Connexio(), "TX349B", cEmpresa, "1T", 0).has_value());
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX349B (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS) VALUES (:e,'1T',0,'XX')"),
                       DbParams({{"e", cEmpresa}}));
    // The FR row stored earlier is passed over, and the R_ID returned is that of the XX row.
    const auto id = PrimeraFilaForaUE349(Connexio(), "TX349B", cEmpresa, "1T", 0);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(*id, Valor("SELECT R_ID FROM TX349B WHERE R_EMPRESA=:e AND R_PAIS='XX'", DbParams({{"e", cEmpresa}}))
                       .toLongLong());
}

TEST_P(Importacio349Test, ACopyOfThePeriodJustBeforeKeepsItsOperatorsAtZero)
{
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX349A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_NIF_COM,R_NOMBRE,R_CLAVE,"
                                      "R_IMPORTE) VALUES (:e,'1T',0,'FR','40303265045','CLIENT','E',:i)"),
                       DbParams({{"e", cEmpresa}, {"i", Money(700).toVariant()}}));
    // The target headers are created first, since the copy's recount is read from them afterwards.
    for (const char* periode : {"2T", "3T"})
        Capcalera(periode);
    const tTX72ProcessosImportacio349 importador;
    // From the first quarter to the second the periods are adjacent: the operator is copied with
    // its country, number, name and key, and its 700 becomes 0.
    ASSERT_TRUE(importador.ImportaDePeriode(*context, cEmpresa, peTrimestre1, tdi_Ultima, Connexio(), peTrimestre2,
                                            tdi_Ultima, 0, 0));
    EXPECT_EQ(Operacions("2T"), QStringList{"FR|40303265045|CLIENT|E|0"});
    // An operator at zero still counts in the number of operations.
    EXPECT_EQ(Caixa("2T", "D_001").toInt(), 1);
    // A copy that skips a period keeps the amounts.
    ASSERT_TRUE(importador.ImportaDePeriode(*context, cEmpresa, peTrimestre1, tdi_Ultima, Connexio(), peTrimestre3,
                                            tdi_Ultima, 0, 0));
    EXPECT_EQ(Operacions("3T"), QStringList{"FR|40303265045|CLIENT|E|700"});
}

// A plain TEST, so it runs once and not per engine: these rules are pure functions of their
// arguments.
TEST(Regles349, KeysPrefixesAndRecordRules)
{
    // The key is 15 characters: the number in upper case, filled or cut to 14, and one digit for
    // the account group. Groups 400, 410, 430 and 440 give 1, 2, 3 and 4; the others tried here,
    // 523 and 173, give 0.
    EXPECT_EQ(ClauAgrupacio349("fr123", 43000001), QStringLiteral("FR123         3"));
    // Without a number the subaccount takes its place, filled with asterisks instead of spaces: 8
    // digits, 6 asterisks and the group digit.
    EXPECT_EQ(ClauAgrupacio349("", 40000007), QStringLiteral("40000007******1"));
    EXPECT_EQ(ClauAgrupacio349("X", 41000001).right(1), QStringLiteral("2"));
    EXPECT_EQ(ClauAgrupacio349("X", 44000001).right(1), QStringLiteral("4"));
    EXPECT_EQ(ClauAgrupacio349("X", 52300001).right(1), QStringLiteral("0"));
    EXPECT_EQ(ClauAgrupacio349("ABCDEFGHIJKLMNOP", 17300001), QStringLiteral("ABCDEFGHIJKLMN0"));
    // Reading a key back drops the group digit, the filling and the country in front, so "FR123"
    // for FR gives "123" while a subaccount comes back whole.
    EXPECT_EQ(NIFComunitariDeClau349(ClauAgrupacio349("", 40000007), "FR"), QStringLiteral("40000007"));
    EXPECT_EQ(NIFComunitariDeClau349(ClauAgrupacio349("fr123", 43000001), "FR"), QStringLiteral("123"));
    // A country code on the subaccount is translated from one letter to two; when it is blank, the
    // first two characters of the number serve, but only if they are a country. "B1" is not, so
    // the answer is empty.
    EXPECT_EQ(PrefixComunitari349("", "DE123"), QStringLiteral("DE"));
    EXPECT_EQ(PrefixComunitari349("F", "123"), QStringLiteral("FR"));
    EXPECT_EQ(PrefixComunitari349("E", "B12345674"), QStringLiteral("ES"));
    EXPECT_EQ(PrefixComunitari349("", "B12345674"), QString());
    // The 27 are the Union of 28 with the United Kingdom, less Spain, whose own operators are not
    // intra-community. Greece goes by its VAT prefix EL, not by its ISO code GR.
    EXPECT_EQ(EstatsMembres349().size(), 27);
    EXPECT_TRUE(EsEstatMembre349("EL"));
    EXPECT_TRUE(EsEstatMembre349("GB"));
    EXPECT_FALSE(EsEstatMembre349("ES"));
    EXPECT_FALSE(EsEstatMembre349("GR"));
    // Spaces and letter case do not stop the match, a number without the prefix is left alone, and
    // with no country chosen nothing is removed, even from "FR123".
    EXPECT_EQ(TreuPrefixPais349(" fr12345678901", "FR"), QStringLiteral("12345678901"));
    EXPECT_EQ(TreuPrefixPais349("12345678901", "FR"), QStringLiteral("12345678901"));
    EXPECT_EQ(TreuPrefixPais349("FR123", ""), QStringLiteral("FR123"));

    QString editor;
    // The fields are checked in the order country, number, key and, for rectifications, period,
    // and the first one lacking decides the answer. The refusal without a message has its own
    // code, since 0 means the record is accepted.
    EXPECT_EQ(ValidaRegistre349(1, {}, editor), cRefusa349SenseMissatge);
    EXPECT_EQ(editor, QStringLiteral("PaisOpe"));
    EXPECT_EQ(ValidaRegistre349(1, {{"PaisOpe", "FR"}}, editor), cTexte349FaltaNIF);
    EXPECT_EQ(ValidaRegistre349(1, {{"PaisOpe", "FR"}, {"NifComunitari", "1"}}, editor), cTexte349FaltaClau);
    EXPECT_EQ(ValidaRegistre349(1, {{"PaisOpe", "FR"}, {"NifComunitari", "1"}, {"Clau", "E"}}, editor), 0);
    // Page 2 reads its own control names, such as PaisRec and NifComunitariR; editor receives the
    // name of the control at fault.
    EXPECT_EQ(ValidaRegistre349(2, {{"PaisRec", "FR"}, {"NifComunitariR", "1"}, {"ClauR", "E"}}, editor),
              cTexte349FaltaPeriode);
    EXPECT_EQ(editor, QStringLiteral("Periode"));
    EXPECT_EQ(ValidaRegistre349(2, {{"PaisRec", "FR"}, {"NifComunitariR", "1"}, {"ClauR", "E"}, {"Periode", "1T"}}, editor), 0);
    EXPECT_EQ(TexteConfirmacio349(1, 1), 35746);
    EXPECT_EQ(TexteConfirmacio349(2, 0), 35766);
}

INSTANTIATE_TEST_SUITE_P(Engines, Importacio349Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
