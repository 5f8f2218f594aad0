// Model 340 from a commercial database on both engines: invoices by VAT kind with the country
// and identifier kind as written, a purchase of class "V" taking the company's rate, the
// cash-basis collections and the customers paid more than 6,000.00 in cash.

#include "CommercialSchema.h"
#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio340.Importacio.h"

#include <map>

namespace {

// Fills a small commercial database, imports it into the return of March 2018 and reads the books
// back by record number. Two databases are in play: Kv() is the commercial one, written by Client,
// Factura and Rebut, while Connexio() holds the TX340 tables read by Camp, Text and Import. The
// commercial context is built once per engine and shared by the tests, so SetUp empties its tables
// each time, and a test that alters its structure must restore it. The last test needs no database
// and checks how an account text becomes a collection medium.
constexpr int cEmpresa = 3402;

// Owns the commercial contexts, one per engine, until the program ends. Creating the database and
// its tables is thus done once and not for each test.
std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>>& Comercials()
{
    static std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>> contextos;
    return contextos;
}

// Amounts are built from decimal text, so 6000.01 is exact and the comparison around the cash
// limit does not depend on binary rounding.
Money D(const char* t) { return Money::fromString(QString::fromLatin1(t)); }

class Importacio340KVTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaEsquemesGermans();
        // A reference into the map: the first use on an engine creates an empty entry, and the
        // assignment below fills it for the tests that follow.
        auto& kv = Comercials()[GetParam()];
        if (!kv) {
            kv = CreaContextGerma(QStringLiteral("KV"), *context);
            ASSERT_TRUE(kv->fCreaBDEmpresaSenseTaules(QStringLiteral("KV"), QStringLiteral("2018"),
                                                     FormataNumEmpresa(QString::number(cEmpresa)),
                                                     kv->GetConnexioEmpresa()));
            // The database was created without tables; those defined for the company database are
            // added here, and the rest are passed over.
            for (const tM72DefTaula& taula : kv->Taules)
                if (taula.TipusBaseDades == tM72BD_Empresa)
                    ASSERT_TRUE(kv->CreaTaula(kv->GetConnexioEmpresa(), taula, tM72DriverElementDefs{te_edEstructura}));
            kv->Programa2Forcat = QStringLiteral("KV");
            // Makes the fixture's own context the main one again once the commercial context has
            // been set up.
            PosaThreadPrincipal(context);
        }
        comercial = kv.get();
        // Leftover invoices or receipts would shift the record numbers that the tests look up.
        // KVREC must exist here, which is why the failure test creates it again.
        for (const char* t : {"KVINI", "KVFAC", "KVLIN", "KVCLI", "KVPRO", "KVREV", "KVREC"})
            Kv().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Inserted before the refresh so that the context works with these values: the 21 is the
        // rate that the purchase without VAT receives later.
        Kv().ExecSQL(QStringLiteral("INSERT INTO KVINI (I_IVA1, I_IVA_CAJA) VALUES (21, 's')"));
        comercial->RefrescaValorsTaulaINI();
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}})) == 0)
            CreaEmpresa(cEmpresa);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX340 WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
        // The import needs a header to complete; it starts here without counts or totals.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX340 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:e, '03', 0)"),
                           DbParams({{"e", cEmpresa}}));
    }

    DbConnection& Kv() { return comercial->GetConnexioEmpresa(); }

    void Client(int parNumero, const char* parNif, const char* parClasse, const char* parPais)
    {
        Kv().ExecSQL(QStringLiteral("INSERT INTO KVCLI (C_NUMERO, C_EMPRESA, C_NOM_FIS, C_NIF, C_CL_IVA, C_CODPAIS) "
                                    "VALUES (:N, :E, :F, :NIF, :CL, :P)"),
                     DbParams({{"N", parNumero},
                               {"E", QStringLiteral("EMPRESA %1").arg(parNumero)},
                               {"F", QStringLiteral("CLIENTE %1").arg(parNumero)},
                               {"NIF", QLatin1String(parNif)},
                               {"CL", QLatin1String(parClasse)},
                               {"P", QLatin1String(parPais)}}));
    }

    // An invoice with its first column filled and one line of that VAT kind.
    void Factura(const char* parCanal, const char* parSerie, int parNumero, int parTercer, const char* parBase,
                 const char* parIVA, const char* parTipus, int parTipusIVA)
    {
        // Channel "C" is a sale and puts the third party in the customer column; otherwise the
        // party is a supplier. The unused column is bound as null.
        const bool venda = QLatin1String(parCanal) == QLatin1String("C");
        Kv().ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_FECH_FAC, F_FECH_FCO, F_NUM_CLI, "
                                    "F_NUM_PRO, F_NOM_CLPR, F_B_IMPO1, F_IMP_IVA1, F_T_IVA1) VALUES (:C, :S, :N, :D, :D, "
                                    ":CLI, :PRO, 'NOMBRE', :B, :I, :T)"),
                     DbParams({{"C", QLatin1String(parCanal)},
                               {"S", QLatin1String(parSerie)},
                               {"N", parNumero},
                               {"D", QDate(2018, 3, 10)},
                               {"CLI", venda ? QVariant(parTercer) : QVariant()},
                               {"PRO", venda ? QVariant() : QVariant(parTercer)},
                               {"B", D(parBase).toVariant()},
                               {"I", D(parIVA).toVariant()},
                               {"T", D(parTipus).toVariant()}}));
        // The line's channel is the invoice's plus "3", so "C" becomes "C3" and "P" becomes "P3".
        // The line carries the VAT kind, which the invoice columns do not.
        Kv().ExecSQL(QStringLiteral("INSERT INTO KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA, L_CODIGO, L_TIPO_IVA) "
                                    "VALUES (:C, :S, :N, 1, 'ART', :T)"),
                     DbParams({{"C", QLatin1String(parCanal) + QLatin1Char('3')},
                               {"S", QLatin1String(parSerie)},
                               {"N", parNumero},
                               {"T", parTipusIVA}}));
    }

    // Receipts share series "A" and the invoice date 1 February 2018; the due date is what places
    // one inside or outside the imported month. In these tests the remittance text "0001" stands
    // for cash and "0101" for payment by bank.
    void Rebut(int parNumFac, int parLinia, int parClient, const QDate& parVenciment, const char* parImport,
               const char* parRemesa, const char* parIban = "")
    {
        Kv().ExecSQL(QStringLiteral("INSERT INTO KVREV (R_SERIE, R_NUM_FAC, R_FECH_FAC, R_LINEA, R_NUM_CLI, R_NOM_CLI, "
                                    "R_VEN_REC, R_IMP_COB, R_REM_BCO, R_IBAN_BCO) VALUES ('A', :N, :F, :L, :C, 'RECIBO', "
                                    ":V, :I, :R, :IBAN)"),
                     DbParams({{"N", parNumFac},
                               {"F", QDate(2018, 2, 1)},
                               {"L", parLinia},
                               {"C", parClient},
                               {"V", parVenciment},
                               {"I", D(parImport).toVariant()},
                               {"R", QLatin1String(parRemesa)},
                               {"IBAN", QLatin1String(parIban)}}));
    }

    // Record numbers are stored right-aligned in seven characters, so "1" is looked up as six
    // spaces and a 1; without the padding no row would match. A row that does not exist gives a
    // null value, which is how absence is tested.
    QVariant Camp(const char* parTaula, const char* parNumIva, const char* parCamp)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp) + QStringLiteral(" FROM ")
                         + QLatin1String(parTaula) + QStringLiteral(" WHERE R_EMPRESA=:e AND R_NUM_IVA=:n"),
                     DbParams({{"e", cEmpresa}, {"n", QString::fromLatin1(parNumIva).rightJustified(7, u' ')}}));
    }
    // Trimmed so that padding in the stored text does not affect the comparison.
    QString Text(const char* parTaula, const char* parNumIva, const char* parCamp)
    {
        return Camp(parTaula, parNumIva, parCamp).toString().trimmed();
    }
    Money Import(const char* parTaula, const char* parNumIva, const char* parCamp)
    {
        return Money::fromVariant(Camp(parTaula, parNumIva, parCamp));
    }

    // Not owned: it points into the map of Comercials().
    tTXDadesDeThread* comercial = nullptr;
};

// The expected issued book has four records in this order: invoices A 1 and A 2, the collection of
// A 1, and the cash customer 3. The received book has one, the purchase B 7.
TEST_P(Importacio340KVTest, InvoicesCollectionsAndCashCustomersFillTheBooks)
{
    Client(0, "", "", "");
    Client(1, "B12345674", "G", "E");
    // With no country given, the state has to be taken from the "FR" at the start of the number.
    Client(2, "FR12345678", "", "");
    Client(3, "12345678Z", "", "");
    Client(4, "87654321X", "", "");
    Kv().ExecSQL(QStringLiteral("INSERT INTO KVPRO (P_NUMERO, P_EMPRESA, P_NIF, P_CL_IVA, P_CODPAIS) "
                                "VALUES (7, 'PROVEEDOR', 'A11111111', 'V', '')"));
    // The arguments after the party are base, VAT amount, rate and VAT kind. The purchase below
    // has no VAT amount or rate, but its line is of kind 1 and its supplier of class "V".
    Factura("C", "A", 1, 1, "100", "21", "21", 1);
    Factura("C", "A", 2, 2, "50", "0", "0", 0);
    Factura("P", "B", 7, 7, "200", "0", "0", 1);
    // Collected in March: a cash-basis collection of the customer of class "G".
    Rebut(1, 1, 1, QDate(2018, 3, 20), "121", "0101", "ES9121000418450200051332");
    // 6,000.01 in cash from customer 3, the last part due in March; exactly 6,000.00 from 4.
    Rebut(5, 1, 3, QDate(2018, 2, 10), "3000", "0001");
    // 3000 + 3000.01 = 6000.01, so the part due in February has to be added to the March one for
    // the limit to be passed.
    Rebut(5, 2, 3, QDate(2018, 3, 10), "3000.01", "0001");
    Rebut(6, 1, 4, QDate(2018, 2, 10), "3000", "0001");
    // 3000 + 3000 = 6000.00 equals the limit without passing it, so customer 4 must not be
    // reported.
    Rebut(6, 2, 4, QDate(2018, 3, 10), "3000", "0001");
    // Paid by bank: no cash.
    Rebut(7, 1, 4, QDate(2018, 3, 11), "9000", "0101");

    ASSERT_TRUE(tTX72ProcessosImportacio340::ImportaComercial(*comercial, cEmpresa, peMes03, 0));

    // Country "E" is Spain, kind 1.
    EXPECT_EQ(Text("TX340A", "1", "R_NUM_DOC"), QStringLiteral("A     1"));
    EXPECT_EQ(Text("TX340A", "1", "R_PAIS"), QStringLiteral("ES"));
    EXPECT_EQ(Camp("TX340A", "1", "R_TIP_NIF").toInt(), 1);
    EXPECT_EQ(Text("TX340A", "1", "R_NIF_DEC"), QStringLiteral("B12345674"));
    EXPECT_EQ(Import("TX340A", "1", "R_TOTAL"), D("121"));
    // A blank country and an EU-prefixed number: that state, kind 2, the number with its prefix.
    EXPECT_EQ(Text("TX340A", "2", "R_PAIS"), QStringLiteral("FR"));
    EXPECT_EQ(Camp("TX340A", "2", "R_TIP_NIF").toInt(), 2);
    EXPECT_EQ(Text("TX340A", "2", "R_NIF_DEC"), QStringLiteral("FR12345678"));
    EXPECT_EQ(Import("TX340A", "2", "R_B_IMPO"), D("50"));
    // The collection: key "Z", the invoice's number, a valid IBAN is a bank medium.
    EXPECT_EQ(Text("TX340A", "3", "R_CLV_OP"), QStringLiteral("Z"));
    // The collection is a record of its own that repeats the document number of record 1, with the
    // money in R_IMP_COB.
    EXPECT_EQ(Text("TX340A", "3", "R_NUM_DOC"), QStringLiteral("A     1"));
    EXPECT_EQ(Import("TX340A", "3", "R_IMP_COB"), D("121"));
    EXPECT_EQ(Camp("TX340A", "3", "R_FEC_COB").toDate(), QDate(2018, 3, 20));
    // "C" is the medium that MitjaCobrament340 gives for an account whose check digits are right.
    EXPECT_EQ(Text("TX340A", "3", "R_MED_COB"), QStringLiteral("C"));
    // 6,000.01 reported, 6,000.00 not.
    EXPECT_EQ(Text("TX340A", "4", "R_NIF_DEC"), QStringLiteral("12345678Z"));
    EXPECT_EQ(Import("TX340A", "4", "R_IMP_MET"), D("6000.01"));
    EXPECT_EQ(Camp("TX340A", "4", "R_EJERC").toInt(), 2018);
    // The cash record is dated on the last day of the period, not on the due date of a receipt.
    EXPECT_EQ(Camp("TX340A", "4", "R_FECH_EXP").toDate(), QDate(2018, 3, 31));
    // A fifth record would mean that customer 4 was reported, either because 6,000.00 was taken as
    // over the limit or because the 9,000.00 paid by bank was added as cash.
    EXPECT_TRUE(Camp("TX340A", "5", "R_NUM_IVA").isNull());
    // A purchase of class "V" without VAT takes the company's first rate.
    EXPECT_EQ(Import("TX340B", "1", "R_POR_IVA"), D("21"));
    // 21% of 200 is 42, which makes the total 242, although the invoice was written with zero VAT.
    EXPECT_EQ(Import("TX340B", "1", "R_IMP_IVA"), D("42"));
    EXPECT_EQ(Import("TX340B", "1", "R_TOTAL"), D("242"));
    EXPECT_EQ(Text("TX340B", "1", "R_CLV_OP"), QStringLiteral("I"));
    EXPECT_EQ(Text("TX340B", "1", "R_NUM_DOC"), QStringLiteral("B     7"));

    const auto capcalera = [&](const char* parCamp) {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX340 WHERE D_EMPRESA=:e AND D_PERIODO='03' AND D_NUM_DEC=0"),
                     DbParams({{"e", cEmpresa}}));
    };
    // Counts the four issued records, collection and cash customer included.
    EXPECT_EQ(capcalera("D_FE_NUM").toInt(), 4);
    EXPECT_EQ(capcalera("D_FR_NUM").toInt(), 1);
    // The total is 121 + 50 + 242 = 413, from the three invoices. The 121 collected and the
    // 6,000.01 in cash are not added, as the former would count the same sale twice.
    EXPECT_EQ(Money::fromVariant(capcalera("D_TOTAL")), D("121") + D("50") + D("242"));
    EXPECT_EQ(capcalera("D_USUARIO").toString().trimmed(), QStringLiteral("PROVES"));
}

// One investment-goods record is put in place beforehand. The import then fails on a dropped
// table, and that record must still be there afterwards, so nothing cleared or written before the
// error may remain in effect.
TEST_P(Importacio340KVTest, AFailedImportLeavesTheBooksAsTheyWere)
{
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX340C (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NUM_IVA) VALUES (:e, '03', 0, '1')"),
                       DbParams({{"e", cEmpresa}}));
    // Makes the import fail with a database error when it reaches this table.
    Kv().ExecSQL(QStringLiteral("DROP TABLE KVREC"));
    EXPECT_THROW(tTX72ProcessosImportacio340::ImportaComercial(*comercial, cEmpresa, peMes03, 0), EM72Error);
    // The commercial database is shared by later tests, so the table is created again from its
    // definition before the final check. Otherwise the next SetUp would fail on deleting from it.
    const auto def = comercial->Taules[comercial->QuinaTaulaEs(QStringLiteral("KVREC"))];
    ASSERT_TRUE(comercial->CreaTaula(Kv(), def, tM72DriverElementDefs{te_edEstructura}));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX340C WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})), 1);
}

// "C" is expected for an account that passes its checks and "O" for the others, blank text
// included.
TEST(Mitja340, AccountTextGivesTheMedium)
{
    struct Cas {
        const char* Compte;
        const char* Mitja;
    };
    // The first text is a valid IBAN and the second changes its last digit, which breaks the
    // check. The third is the same account as 20 digits without "ES91", and is accepted. The
    // fourth has bank 0000, for which the first control digit would be 9 and not the 4 written (79
    // mod 11 = 2, 11 - 2 = 9). The rest hold a letter, nothing, or too few digits.
    for (const Cas& c : {Cas{"ES9121000418450200051332", "C"}, Cas{"ES9121000418450200051333", "O"},
                         Cas{"21000418450200051332", "C"}, Cas{"00000418450200051332", "O"},
                         Cas{"2100041845020005133X", "O"}, Cas{"", "O"}, Cas{"123", "O"}}) {
        // Adds the account to a failure message, as the cases share one assertion.
        SCOPED_TRACE(c.Compte);
        EXPECT_EQ(MitjaCobrament340(QLatin1String(c.Compte)), QLatin1String(c.Mitja));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Importacio340KVTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
