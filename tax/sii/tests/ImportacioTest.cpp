// The SII books imported from an accounting database on both engines: invoices
// written whole with their generated key, a second run adding nothing, the
// issued numbers of any length found again, the breakdown rules of exempt and
// surcharge lines, the received invoices' period check, the cash book from the
// model 347 computation, and the import dialog's interval.

#include "DbConnection.h"
#include "LG.Calculs.RelacioOperacions.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "SII.Processos.Importacio.h"
#include "SiiTestSupport.h"
#include "TX.ImportacioGermans.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Shared by the tests of the fixture, so SetUp has to remove what the previous one left in the tax
// tables.
constexpr int cEmpresa = 5601;

// Accounting contexts live in a function static, keyed by engine, because creating a database and
// its tables is done once per engine and not once per test. The map owns them until the program
// ends.
std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>>& Comptabilitats()
{
    static std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>> contextos;
    return contextos;
}

// One row of LGTEM: the fields given, the rest empty.
using tFilaLGTEM = std::map<QString, QVariant>;

// Joins two databases: the accounting one, reached through Lg(), where tests write journal
// entries, and the tax one, reached through Connexio(), where the imported books are counted.
// SetUp leaves both without documents, so a test states its whole input. Rules can be tested from
// the journal with Importa, or from ready-made operation rows with LGTEM.
class ImportacioTest : public SiiBDTest
{
protected:
    void SetUp() override
    {
        SiiBDTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaEsquemesGermans();
        // Taken by reference, so the assignment below stores the new context in the map; a copy of
        // the entry would lose it for the next test.
        auto& lg = Comptabilitats()[GetParam()];
        if (!lg) {
            lg = CreaContextGerma(QStringLiteral("LG"), *context);
            ASSERT_TRUE(lg->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"),
                                                      FormataNumEmpresa(QString::number(cEmpresa)),
                                                      lg->GetConnexioEmpresa()));
            // The database was created without tables, so the ones belonging to a company are
            // added here, structure only.
            for (const tM72DefTaula& taula : lg->Taules)
                if (taula.TipusBaseDades == tM72BD_Empresa)
                    ASSERT_TRUE(lg->CreaTaula(lg->GetConnexioEmpresa(), taula, tM72DriverElementDefs{te_edEstructura}));
            lg->Programa2Forcat = QStringLiteral("LG");
            // The two accounts the entries post to are inserted once, since SetUp never empties
            // LGSBC. Their NIFs are the ones the tests expect in the imported books.
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, "
                                        "S_NOM_FIS, S_NIF) VALUES (43000001, "
                                        "'CLIENTE', 'CLIENTE SL', 'B12345674')"));
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, "
                                        "S_NIF) VALUES (40000001, 'PROVEEDOR', "
                                        "'A11111111')"));
            PosaThreadPrincipal(context);
        }
        comptabilitat = lg.get();
        // The fiscal year row is replaced every time, which also undoes the I_IVACAJA='S' written
        // by the cash-basis test. The refresh comes after the insert so that the context works
        // with the new row.
        Lg().ExecSQL(QStringLiteral("DELETE FROM LGINI"));
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGINI (I_INI_EJER, I_FIN_EJER) VALUES (:I, :F)"),
                     DbParams({{"I", QDate(2018, 1, 1)}, {"F", QDate(2018, 12, 31)}}));
        comptabilitat->RefrescaValorsTaulaINI();
        Lg().ExecSQL(QStringLiteral("DELETE FROM LGASS"));
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}})) == 0)
            CreaEmpresaSII(cEmpresa);
        // The first six letters of a line table name its header table: TXSIIAA and TXSIIAC belong
        // to TXSIIA, TXSIIBA to TXSIIB. This loop must come before the next one, or the subselect
        // would find no headers and the lines would stay.
        for (const char* taula : {"TXSIIAA", "TXSIIAC", "TXSIIBA"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_ID IN (SELECT R_ID FROM %2 "
                                              "WHERE R_EMPRESA=:e)")
                                   .arg(QLatin1String(taula), QLatin1String(taula).left(6)),
                               DbParams({{"e", cEmpresa}}));
        for (const char* taula : {"TXSIIA", "TXSIIB", "TXSIIC", "TXSIID", "TXSIIE"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:e").arg(QLatin1String(taula)),
                               DbParams({{"e", cEmpresa}}));
        // TXSII keeps the dates of the last imports; without its row the interval test starts as
        // for a company that never imported.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXSII WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
    }

    // Needs the engine's context to exist already: operator[] on a missing key would add a null
    // pointer, which is then dereferenced. SetUp creates the entry before its first call.
    DbConnection& Lg() { return Comptabilitats()[GetParam()]->GetConnexioEmpresa(); }

    // Writes one journal line in series A. Entry number 1 becomes document A1 in the books, and
    // "FP-1" is filled in as the supplier's number. The default date, 15 March 2018, falls inside
    // the month that Importa asks for.
    void Linia(const char* parCodi, int parNumero, int parLinia, qint64 parSbc, const char* parDH,
               const char* parImport, const char* parClasse = "", const char* parTipus = "0",
               const QDate& parData = QDate(2018, 3, 15))
    {
        const QString codi = QLatin1String(parCodi);
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, "
                                    "A_NUM_DOCS, A_NUM_DOCN, A_FECHA, "
                                    "A_LINEA, A_DESCRIP, A_CL_IVA, A_TC_IVA, A_IMPORTE, "
                                    "A_SUBCNTA, A_DEB_HAB, A_BANCO, "
                                    "A_USUARIO, A_NUM_FCO) VALUES (:C, :CBD, '0', 'A', :N, "
                                    ":D, :L, 'VENTA', :CL, :T, :I, "
                                    ":S, :DH, ' ', 'P', :FCO)"),
                     DbParams({{"C", codi},
                               {"CBD", codi == QLatin1String("V") ? QStringLiteral("A") : codi},
                               {"N", parNumero},
                               {"D", parData},
                               {"L", parLinia},
                               {"CL", QLatin1String(parClasse)},
                               {"T", Money::fromString(QString::fromLatin1(parTipus)).toVariant()},
                               {"I", Money::fromString(QString::fromLatin1(parImport)).toVariant()},
                               {"S", parSbc},
                               {"DH", QLatin1String(parDH)},
                               {"FCO", QStringLiteral("FP-%1").arg(parNumero)}}));
    }
    // A balanced sale: the customer is debited the total, and base and quota are credited. Only
    // the quota line carries a VAT class and rate, fixed at 21, so callers pass amounts that fit
    // it, such as 100, 21 and 121.
    void Venda(int parNumero, const char* parBase, const char* parQuota, const char* parTotal)
    {
        Linia("V", parNumero, 1, 43000001, "D", parTotal);
        Linia("V", parNumero, 2, 70000001, "H", parBase);
        Linia("V", parNumero, 3, 47700001, "H", parQuota, "O", "21");
    }
    // The mirror of a sale at 10%: base 100 and quota 10 on the debit side, 110 owed to the
    // supplier.
    void Compra(int parNumero)
    {
        Linia("C", parNumero, 1, 60000001, "D", "100");
        Linia("C", parNumero, 2, 47200001, "D", "10", "O", "10");
        Linia("C", parNumero, 3, 40000001, "H", "110");
    }

    // parLlibres is a mask of sli flags, so several books can be imported in one call. Reports are
    // added to errors, which tests replace before a second run when they want that run's reports
    // alone.
    bool Importa(int parLlibres)
    {
        tSIIImportadorComptabilitat importador(*comptabilitat, Connexio(), cEmpresa, errors);
        return importador.Importa(parLlibres, QDate(2018, 3, 1), QDate(2018, 3, 31));
    }

    // LGTEM with the rows given, for the rules the journal cannot easily reach.
    DbConnection& LGTEM(const std::vector<tFilaLGTEM>& parFiles)
    {
        tM72TaulaMemoria& taula = CreaTaulaTemporal(lgtem, DefinicioTaulaOperacionsIVA(), false);
        int n = 0;
        for (const tFilaLGTEM& fila : parFiles) {
            taula.Append();
            // Numbers are padded with spaces to seven characters, so that they sort as text in
            // insertion order: row 2 comes before row 10.
            taula.SetFieldValue(QStringLiteral("R_NUM_IVA"), QStringLiteral("%1").arg(++n, 7));
            for (const auto& [camp, valor] : fila)
                taula.SetFieldValue(camp, valor);
            taula.Post();
        }
        return *lgtem;
    }

    qint64 Files(const char* parTaula)
    {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE R_EMPRESA=:e").arg(QLatin1String(parTaula)),
                      DbParams({{"e", cEmpresa}}));
    }
    // The condition is pasted into the SQL as it stands and may use L for the line and R for its
    // header. Joining to the header is what limits the count to this company.
    qint64 Linies(const char* parLinies, const char* parLlibre, const QString& parCondicio = QStringLiteral("1=1"))
    {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM %1 L JOIN %2 R ON "
                                     "R.R_ID=L.R_ID WHERE R.R_EMPRESA=:e AND %3")
                          .arg(QLatin1String(parLinies), QLatin1String(parLlibre), parCondicio),
                      DbParams({{"e", cEmpresa}}));
    }
    // Flattens a report to "type|document|text", so that a whole list, its order included, can be
    // compared at once and printed when it differs.
    QStringList Errors() const
    {
        QStringList r;
        for (const auto& f : errors.Files())
            r << f.Tipus + u'|' + f.Document + u'|' + f.Descripcio;
        return r;
    }

    // Points into the map of contexts and owns nothing; SetUp sets it for the engine under test.
    tTXDadesDeThread* comptabilitat = nullptr;
    tSIIErrorsImportacio errors;
    std::unique_ptr<tM72ConnexioTemporal> lgtem;
};

TEST_P(ImportacioTest, InvoicesFromTheJournalAreWrittenWithTheirLinesAndASecondRunAddsNothing)
{
    for (int n = 1; n <= 3; ++n)
        Venda(n, "100", "21", "121");
    Compra(1);
    ASSERT_TRUE(Importa(sliFacturesEmeses | sliFacturesRebudes));
    EXPECT_EQ(Files("TXSIIA"), 3);
    EXPECT_EQ(Files("TXSIIB"), 1);
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA", QStringLiteral("L.R_LINEA=1 AND L.R_TIPO='F' AND L.R_TIPO_NOEX='S1'")), 3);
    EXPECT_EQ(Linies("TXSIIBA", "TXSIIB"), 1);
    // Three sales of 121 add up to 363.
    EXPECT_EQ(
        Money::fromVariant(Valor("SELECT SUM(R_TOTAL) FROM TXSIIA WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}}))),
        Money(363));
    EXPECT_EQ(Valor("SELECT R_CON_NIF FROM TXSIIA WHERE R_EMPRESA=:e AND R_NUM_FAC='A1'", DbParams({{"e", cEmpresa}}))
                  .toString()
                  .trimmed(),
              QStringLiteral("B12345674"));
    // A received invoice is filed under the supplier's number, FP-1, not under the journal's own
    // A1.
    EXPECT_EQ(
        Valor("SELECT R_NUM_FAC FROM TXSIIB WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toString().trimmed(),
        QStringLiteral("FP-1"));
    EXPECT_EQ(
        Money::fromVariant(Valor("SELECT R_CUOTA_DED FROM TXSIIB WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}}))),
        Money(10));

    // Emptied so that the list compared below belongs to the second run only.
    errors = tSIIErrorsImportacio();
    ASSERT_TRUE(Importa(sliFacturesEmeses | sliFacturesRebudes));
    EXPECT_EQ(Files("TXSIIA"), 3);
    EXPECT_EQ(Files("TXSIIB"), 1);
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA"), 3);
    const QString existeix = TexteSII(62319);
    // One report per document already in the books. Received ones are named by both numbers, the
    // journal's and the supplier's, as A1/FP-1.
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("A|A1|") + existeix, QStringLiteral("A|A2|") + existeix,
                                     QStringLiteral("A|A3|") + existeix, QStringLiteral("B|A1/FP-1|") + existeix}));
}

TEST_P(ImportacioTest, LongIssuedNumbersAreFoundAgainAndEachDocumentIsWrittenWhole)
{
    const tFilaLGTEM base{{"R_TIPO", "E"},
                          {"R_CLV_OP", " "},
                          {"R_TIPO_IVA", "O"},
                          {"R_TIP_NIF", 1},
                          {"R_NIF_DEC", "B12345674"},
                          {"R_DESCRIP", "VENTA"},
                          {"R_FECH_OP", QDate(2018, 3, 15)},
                          {"R_POR_IVA", Imp("21")},
                          {"R_B_IMPO", Imp("100")},
                          {"R_IMP_IVA", Imp("21")}};
    // Copies the base row, sets the document and then lays the changes over it, so a test names
    // only the fields that matter to it.
    auto fila = [&](const char* parDoc, tFilaLGTEM parCanvis = {}) {
        tFilaLGTEM f = base;
        f["R_NUM_DOC"] = QLatin1String(parDoc);
        for (const auto& [k, v] : parCanvis)
            f[k] = v;
        return f;
    };
    // A twelve-character number, and a document whose second line breaks the key
    // of its lines.
    DbConnection& taula =
        LGTEM({fila("0A2018-000001"), fila("0A2"), fila("0A3", {{"R_SIT_INM", "1"}, {"R_REF_CAT", "X"}}),
               fila("0A3", {{"R_SIT_INM", "1"}, {"R_REF_CAT", "Y"}})});
    tSIIImportadorComptabilitat importador(*comptabilitat, Connexio(), cEmpresa, errors);
    // Called directly on the prepared rows, which skips the computation from the journal that
    // Importa goes through.
    importador.ImportaFacturesEmeses(taula, QDate(2018, 3, 1), QDate(2018, 3, 31));
    EXPECT_EQ(Files("TXSIIA"), 3);
    // The differing reference keeps the rows apart: two breakdown lines and two TXSIIAC rows hang
    // from a single header, which is why four rows gave three invoices.
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA", QStringLiteral("R.R_NUM_FAC='A3'")), 2);
    EXPECT_EQ(Linies("TXSIIAC", "TXSIIA", QStringLiteral("R.R_NUM_FAC='A3'")), 2);
    EXPECT_TRUE(errors.Buida()) << Errors().join(u'\n').toStdString();

    importador.ImportaFacturesEmeses(taula, QDate(2018, 3, 1), QDate(2018, 3, 31));
    EXPECT_EQ(Files("TXSIIA"), 3);
    // Reports count documents, not rows, so A3 appears once. The first one shows the long number
    // complete, neither cut nor taken for a new invoice.
    ASSERT_EQ(errors.Files().size(), 3);
    EXPECT_EQ(errors.Files()[0].Document, QStringLiteral("A2018-000001"));

    // A line the book refuses (a VAT rate the table cannot hold) leaves nothing
    // of its document.
    lgtem.reset();
    // Assigned in place: the importer was built with this same object and goes on reporting to it,
    // as the checks below rely on.
    errors = tSIIErrorsImportacio();
    // The first row of A9 is valid by itself, so the refusal comes when part of the document has
    // already been accepted and has to be withdrawn with it.
    DbConnection& errada = LGTEM({fila("0A9"), fila("0A9", {{"R_POR_IVA", Imp("100000000")}})});
    importador.ImportaFacturesEmeses(errada, QDate(2018, 3, 1), QDate(2018, 3, 31));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=:e AND R_NUM_FAC='A9'", DbParams({{"e", cEmpresa}})),
              0);
    ASSERT_EQ(errors.Files().size(), 1);
    // Only the start is compared, as more text may follow the fixed message.
    EXPECT_TRUE(errors.Files()[0].Descripcio.startsWith(TexteSII(62320))) << errors.Files()[0].Descripcio.toStdString();
    // One line each for the first two documents plus two for A3.
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA"), 4) << "the lines of the documents written before stay";
}

TEST_P(ImportacioTest, RefusedDocumentsAmongHundredsLeaveTheOthersWholeAndAreReportedInOrder)
{
    // More documents than one transaction of the import takes, two of them refused
    // (a VAT rate the table cannot hold) after others of the same transaction, and
    // one without a description after the second.
    std::vector<tFilaLGTEM> files;
    // The base equals the document's number and the quota is fixed at 21, so document 7 totals 28.
    // A line attached to another header would then show in the amounts.
    for (int n = 1; n <= 600; ++n) {
        tFilaLGTEM f{{"R_TIPO", "E"},          {"R_NUM_DOC", QStringLiteral("0D%1").arg(n)},
                     {"R_CLV_OP", " "},        {"R_TIPO_IVA", "O"},
                     {"R_TIP_NIF", 1},         {"R_NIF_DEC", "B12345674"},
                     {"R_DESCRIP", "VENTA"},   {"R_FECH_OP", QDate(2018, 3, 15)},
                     {"R_POR_IVA", Imp("21")}, {"R_B_IMPO", Imp(QByteArray::number(n).constData())},
                     {"R_IMP_IVA", Imp("21")}};
        if (n == 100 || n == 400)
            f["R_POR_IVA"] = Imp("100000000");
        // A missing description is reported but does not stop the document: D401 is among the 598
        // written.
        if (n == 401)
            f["R_DESCRIP"] = QString();
        files.push_back(f);
    }
    DbConnection& taula = LGTEM(files);
    tSIIImportadorComptabilitat importador(*comptabilitat, Connexio(), cEmpresa, errors);
    importador.ImportaFacturesEmeses(taula, QDate(2018, 3, 1), QDate(2018, 3, 31));

    // 600 documents less the two refused. Losing a whole transaction, or writing one again after a
    // refusal, would change this figure.
    EXPECT_EQ(Files("TXSIIA"), 598);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=:e AND R_NUM_FAC IN ('D100','D400')",
                     DbParams({{"e", cEmpresa}})),
              0);
    // Each header has its own line, of its own base.
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA", QStringLiteral("L.R_LINEA=1 AND R.R_TOTAL=L.R_BI+21")), 598);
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA"), 598);
    // 1 to 600 add up to 180300; without 100 and 400 that leaves 179800. The sum catches a
    // document swapped for another, which the counts alone would miss.
    EXPECT_EQ(Money::fromVariant(Valor("SELECT SUM(L.R_BI) FROM TXSIIAA L JOIN TXSIIA R ON R.R_ID=L.R_ID WHERE "
                                       "R.R_EMPRESA=:e",
                                       DbParams({{"e", cEmpresa}}))),
              Money(600 * 601 / 2 - 100 - 400));
    // D400 is reported before D401, although one is a refusal and the other a notice: reports
    // follow the order of the documents.
    ASSERT_EQ(errors.Files().size(), 3) << Errors().join(u'\n').toStdString();
    EXPECT_EQ(errors.Files()[0].Document, QStringLiteral("D100"));
    EXPECT_TRUE(errors.Files()[0].Descripcio.startsWith(TexteSII(62320)));
    EXPECT_EQ(errors.Files()[1].Document, QStringLiteral("D400"));
    EXPECT_TRUE(errors.Files()[1].Descripcio.startsWith(TexteSII(62320)));
    EXPECT_EQ(errors.Files()[2].Document, QStringLiteral("D401"));
    EXPECT_EQ(errors.Files()[2].Descripcio, TexteSII(62322));

    // A second run finds every document written and adds none.
    errors = tSIIErrorsImportacio();
    // D100 and D400 are still absent, so they are tried and refused again; the counts stay as they
    // were.
    importador.ImportaFacturesEmeses(taula, QDate(2018, 3, 1), QDate(2018, 3, 31));
    EXPECT_EQ(Files("TXSIIA"), 598);
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA"), 598);
}

TEST_P(ImportacioTest, ExemptLinesOfTwoKindsGiveTwoRowsOfLineFifty)
{
    const tFilaLGTEM e{{"R_TIPO", "E"},         {"R_NUM_DOC", "0A5"},
                       {"R_CLV_OP", " "},       {"R_NIF_DEC", "B12345674"},
                       {"R_DESCRIP", "EXENTA"}, {"R_FECH_OP", QDate(2018, 3, 15)}};
    tFilaLGTEM f = e, t = e;
    // Kind "X" with NIF type 1 must end as type "F", cause E1; kind "E" with NIF type 2 as type
    // "T", cause E2.
    f["R_TIPO_IVA"] = "X";
    f["R_TIP_NIF"] = 1;
    f["R_B_IMPO"] = Imp("100");
    t["R_TIPO_IVA"] = "E";
    t["R_TIP_NIF"] = 2;
    t["R_B_IMPO"] = Imp("50");
    DbConnection& taula = LGTEM({f, t});
    tSIIImportadorComptabilitat importador(*comptabilitat, Connexio(), cEmpresa, errors);
    importador.ImportaFacturesEmeses(taula, QDate(2018, 3, 1), QDate(2018, 3, 31));
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA"), 2);
    // Both rows are number 50 of the same invoice, so it is R_TIPO that tells them apart; a search
    // by R_ID and R_LINEA would find two.
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA", QStringLiteral("L.R_LINEA=50 AND L.R_TIPO='F' AND L.R_CAUSA_EX='E1'")), 1);
    EXPECT_EQ(Linies("TXSIIAA", "TXSIIA", QStringLiteral("L.R_LINEA=50 AND L.R_TIPO='T' AND L.R_CAUSA_EX='E2'")), 1);
    // The base of 50 must stay with its own row and not be added to the other 100.
    EXPECT_EQ(Money::fromVariant(Valor("SELECT L.R_BI FROM TXSIIAA L JOIN TXSIIA R ON R.R_ID=L.R_ID WHERE "
                                       "R.R_EMPRESA=:e AND L.R_TIPO='T'",
                                       DbParams({{"e", cEmpresa}}))),
              Money(50));
}

TEST_P(ImportacioTest, ReceivedSurchargeLineAndThePeriodCheck)
{
    // The operation is dated 20 December 2017, inside the interval imported below, while the
    // accounting dates given to the rows fall in the following January.
    const tFilaLGTEM r{{"R_TIPO", "R"},
                       {"R_CLV_OP", " "},
                       {"R_TIPO_IVA", "O"},
                       {"R_TIP_NIF", 1},
                       {"R_NIF_DEC", "A11111111"},
                       {"R_DESCRIP", "COMPRA"},
                       {"R_FECH_OP", QDate(2017, 12, 20)},
                       {"R_POR_IVA", Imp("21")},
                       {"R_B_IMPO", Imp("100")},
                       {"R_IMP_IVA", Imp("21")}};
    auto fila = [&](const char* parDoc, const QDate& parComptable) {
        tFilaLGTEM f = r;
        f["R_NUM_DOC"] = QLatin1String(parDoc);
        f["R_NUM_FCO"] = QLatin1String(parDoc);
        f["R_FECH_CON"] = parComptable;
        return f;
    };
    // The surcharge arrives as a second row of F1, with kind "R" and its own rate, 5.2.
    tFilaLGTEM recarrec = fila("F1", QDate(2018, 1, 15));
    recarrec["R_TIPO_IVA"] = "R";
    recarrec["R_POR_IVA"] = Imp("5.2");
    recarrec["R_IMP_IVA"] = Imp("5.2");
    DbConnection& taula = LGTEM({fila("F1", QDate(2018, 1, 15)), recarrec, fila("F2", QDate(2018, 1, 16))});
    tSIIImportadorComptabilitat importador(*comptabilitat, Connexio(), cEmpresa, errors);
    importador.ImportaFacturesRebudes(taula, QDate(2017, 12, 1), QDate(2017, 12, 31));
    EXPECT_EQ(Files("TXSIIB"), 2);
    // The surcharge row adds no line; its 5.2 goes into R_CUOTA_REQ of the 21% line.
    EXPECT_EQ(Linies("TXSIIBA", "TXSIIB", QStringLiteral("R.R_NUM_FAC='F1'")), 1);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT L.R_CUOTA_REQ FROM TXSIIBA L JOIN "
                                       "TXSIIB R ON R.R_ID=L.R_ID WHERE "
                                       "R.R_EMPRESA=:e AND R.R_NUM_FAC='F1'",
                                       DbParams({{"e", cEmpresa}}))),
              Money::fromString(u"5.2"));
    // The two invoices differ both in surcharge and in accounting date. F1, with surcharge and
    // dated 15 January, deducts nothing and is not reported; F2, without it and dated the 16th,
    // keeps its 21 and gives the only report.
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_CUOTA_DED FROM TXSIIB WHERE "
                                       "R_EMPRESA=:e AND R_NUM_FAC='F1'",
                                       DbParams({{"e", cEmpresa}}))),
              Money());
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_CUOTA_DED FROM TXSIIB WHERE "
                                       "R_EMPRESA=:e AND R_NUM_FAC='F2'",
                                       DbParams({{"e", cEmpresa}}))),
              Money(21));
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("B|F2/F2|") + TexteSII(62331)}));
}

TEST_P(ImportacioTest, CashCollectionsFromTheModel347ComputationAndAChangedAmount)
{
    Lg().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_NOM_FIS='CLIENTE SL' WHERE S_NUMERO=43000001"));
    // Sale and collection in one entry: the customer is debited and credited the same amount, and
    // the cash account 57000001 receives it. No VAT line is needed for the cash book.
    auto cobrament = [&](int parNumero, const char* parImport) {
        Linia("V", parNumero, 1, 43000001, "D", parImport);
        Linia("V", parNumero, 2, 70000001, "H", parImport);
        Linia("V", parNumero, 3, 57000001, "D", parImport);
        Linia("V", parNumero, 4, 43000001, "H", parImport);
    };
    cobrament(1, "7000");
    ASSERT_TRUE(Importa(sliCobramentsMetallic));
    EXPECT_EQ(Files("TXSIID"), 1);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_MET FROM TXSIID WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}}))),
              Money(7000));
    EXPECT_EQ(Valor("SELECT R_CON_PA_T FROM TXSIID WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toString(),
              QStringLiteral("01"));
    EXPECT_TRUE(errors.Buida()) << Errors().join(u'\n').toStdString();

    // The second collection brings the customer's cash to 7500, but a row already in the book is
    // not changed: it keeps 7000, and the report gives the new amount so that the user can decide.
    cobrament(2, "500");
    ASSERT_TRUE(Importa(sliCobramentsMetallic));
    EXPECT_EQ(Files("TXSIID"), 1);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_MET FROM TXSIID WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}}))),
              Money(7000))
        << "kept";
    ASSERT_EQ(errors.Files().size(), 1);
    EXPECT_EQ(errors.Files()[0].Tipus, QStringLiteral("D"));
    EXPECT_EQ(errors.Files()[0].Document, QStringLiteral("B12345674"));
    EXPECT_EQ(errors.Files()[0].Descripcio, TexteSII(62332).arg(MonedaATexte(Money(7500)) + QStringLiteral(" €")));
}

TEST_P(ImportacioTest, CashBasisCollectionsAndPaymentsFromTheJournalAreNotImportedTwice)
{
    // The cash-basis setting has to be written before the import and followed by the refresh, the
    // same order SetUp uses.
    Lg().ExecSQL(QStringLiteral("UPDATE LGINI SET I_IVACAJA='S'"));
    comptabilitat->RefrescaValorsTaulaINI();
    Venda(1, "100", "21", "121");
    Linia("B", 1, 1, 57000001, "D", "121", "", "0", QDate(2018, 3, 20));
    Linia("B", 1, 2, 43000001, "H", "121", "", "0", QDate(2018, 3, 20));
    // A collection entry without a cash, bank or bill line.
    Linia("B", 2, 1, 43000001, "H", "10", "", "0", QDate(2018, 3, 21));
    Compra(1);
    // Linia leaves the supplier's invoice date empty, so it is filled here from the entry date for
    // the purchase lines alone.
    Lg().ExecSQL(QStringLiteral("UPDATE LGASS SET A_FECH_FCO=A_FECHA WHERE A_CODIGOBD='C'"));
    Linia("P", 1, 1, 40000001, "D", "110", "", "0", QDate(2018, 3, 25));
    Linia("P", 1, 2, 57200001, "H", "110", "", "0", QDate(2018, 3, 25));
    ASSERT_TRUE(Importa(sliCobraments | sliPagaments));
    // The collection without a means of payment is written as well, so there are two rows; the
    // report on A2 is a notice, not a refusal.
    EXPECT_EQ(Files("TXSIIC"), 2);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_COB_IMP FROM TXSIIC WHERE R_EMPRESA=:e AND R_NUM_FAC='A1'",
                                       DbParams({{"e", cEmpresa}}))),
              Money(121));
    // The date comes from the sale of 15 March, not from its collection on the 20th.
    EXPECT_EQ(Valor("SELECT R_FECH_FAC FROM TXSIIC WHERE R_EMPRESA=:e AND R_NUM_FAC='A1'", DbParams({{"e", cEmpresa}}))
                  .toDate(),
              QDate(2018, 3, 15));
    EXPECT_EQ(Valor("SELECT R_COB_MED FROM TXSIIC WHERE R_EMPRESA=:e AND R_NUM_FAC='A1'", DbParams({{"e", cEmpresa}}))
                  .toString(),
              QStringLiteral("04"));
    EXPECT_EQ(Files("TXSIIE"), 1);
    EXPECT_EQ(
        Valor("SELECT R_NUM_FAC FROM TXSIIE WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toString().trimmed(),
        QStringLiteral("FP-1"));
    EXPECT_EQ(Valor("SELECT R_EF_NIF FROM TXSIIE WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toString().trimmed(),
              QStringLiteral("A11111111"));
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_PAG_IMP FROM TXSIIE WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}}))),
              Money(110));
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("C|A2|") + TexteSII(62325)}));

    errors = tSIIErrorsImportacio();
    ASSERT_TRUE(Importa(sliCobraments | sliPagaments));
    EXPECT_EQ(Files("TXSIIC"), 2);
    EXPECT_EQ(Files("TXSIIE"), 1);
    // A2 is reported twice for different reasons, the missing means of payment and the row already
    // there. Payments are named by both numbers, like received invoices.
    EXPECT_EQ(Errors(),
              QStringList({QStringLiteral("C|A1|") + TexteSII(62327), QStringLiteral("C|A2|") + TexteSII(62325),
                           QStringLiteral("C|A2|") + TexteSII(62327), QStringLiteral("E|A1/FP-1|") + TexteSII(62328)}));
}

TEST_P(ImportacioTest, TheIntervalFollowsTheLastImportAndAdvances)
{
    QDate inici, fi;
    // With no dates saved, the interval runs from the first day of the year to the day before the
    // date given: 10 May ends on the 9th.
    DonaIntervalImportacioSII(Connexio(), cEmpresa, 2018, sliFacturesRebudes, QDate(2018, 5, 10), inici, fi);
    EXPECT_EQ(inici, QDate(2018, 1, 1));
    EXPECT_EQ(fi, QDate(2018, 5, 9));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXSII (D_EMPRESA, D_FECHT_A, "
                                      "D_FECHT_B) VALUES (:e, :a, :b)"),
                       DbParams({{"e", cEmpresa}, {"a", QDate(2018, 4, 30)}, {"b", QDate(2018, 3, 31)}}));
    // Only the received book's date counts here, 31 March, so the import starts on 1 April.
    DonaIntervalImportacioSII(Connexio(), cEmpresa, 2018, sliFacturesRebudes, QDate(2018, 5, 10), inici, fi);
    EXPECT_EQ(inici, QDate(2018, 4, 1));
    // With two books the later date rules, 30 April, which gives 1 May. The day before the date
    // given would be 30 April again, so the end is raised to the start.
    DonaIntervalImportacioSII(Connexio(), cEmpresa, 2018, sliFacturesRebudes | sliFacturesEmeses, QDate(2018, 5, 1),
                              inici, fi);
    EXPECT_EQ(inici, QDate(2018, 5, 1));
    EXPECT_EQ(fi, QDate(2018, 5, 1)) << "never before the start";
    // Saving the received book's date moves its next start to 10 May and leaves the issued book's
    // 30 April alone.
    GravaDataImportacioSII(Connexio(), cEmpresa, sliFacturesRebudes, QDate(2018, 5, 9));
    DonaIntervalImportacioSII(Connexio(), cEmpresa, 2018, sliFacturesRebudes, QDate(2018, 6, 1), inici, fi);
    EXPECT_EQ(inici, QDate(2018, 5, 10));
    EXPECT_EQ(Valor("SELECT D_FECHT_A FROM TXSII WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toDate(),
              QDate(2018, 4, 30));
}

TEST(ErrorsImportacioSII, RepeatedReportsOfOneDocumentAreKeptOnce)
{
    tSIIErrorsImportacio e;
    // Type "A" documents are stored without the leading 0 and the inner space, so "0A 1" becomes
    // "A1"; type "D" keeps "0 X" as given.
    e.Grava(QStringLiteral("A"), QStringLiteral("0A 1"), QStringLiteral("uno"));
    e.Grava(QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("uno"));
    e.Grava(QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("dos"));
    e.Grava(QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("uno"));
    e.Grava(QStringLiteral("D"), QStringLiteral("0 X"), QStringLiteral("uno"));
    // Five reports leave four rows. The text counts too, so "dos" is kept for a document that
    // already has "uno".
    ASSERT_EQ(e.Files().size(), 4);
    EXPECT_EQ(e.Files()[0].Document, QStringLiteral("A1"));
    EXPECT_EQ(e.Files()[3].Document, QStringLiteral("0 X"));
    // Numero is the place among the rows kept, starting at 1, so a dropped report uses no number.
    EXPECT_EQ(e.Files()[3].Numero, 4);
}

} // namespace

// Runs the fixture's tests once per engine. GetParam() is also the key into Comptabilitats(), so a
// further engine here would get an accounting database of its own.
INSTANTIATE_TEST_SUITE_P(Engines, ImportacioTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
