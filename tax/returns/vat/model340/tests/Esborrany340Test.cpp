// The model 340 draft: the cash-basis key function, the book counts of a return never
// recalculated, and the document "TXB34001" printed to PDF on both engines and read back.

#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "EsborranyPDF.h"
#include "EsborranyTXFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Informes.Declaracio340.Esborrany.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the draft at three levels: the plain key function, the counts read from the header, and
// the text of the printed PDF. The fixture clears the company's rows, Opcions describes which
// return is wanted, and both ComptadorsLlibres340 and Imprimeix take that same description. The
// database test first reads counts from bare headers and then adds book rows and prints, so the
// page shows rows beside a header that still has no counts.
TEST(Esborrany340, CashBasisKeys)
{
    for (const char* clau : {"Z", "5", "1", "8"})
        EXPECT_TRUE(EsClauCriteriCaixa340(QLatin1String(clau))) << clau;
    for (const char* clau : {"", "9", "E", "R", "0"})
        EXPECT_FALSE(EsClauCriteriCaixa340(QLatin1String(clau))) << clau;
}

class Esborrany340Test : public EsborranyTXTest {
protected:
    void SetUp() override
    {
        EsborranyTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows from an earlier run would clash with the inserts below or alter the counts. The
        // company itself is kept and created when absent.
        Connexio().ExecSQL("DELETE FROM TX340 WHERE D_EMPRESA=3403");
        Connexio().ExecSQL("DELETE FROM TX340A WHERE R_EMPRESA=3403");
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=3403") == 0)
            CreaEmpresa(3403, DbParams({{"E_NOMBRE", QStringLiteral("Libros IVA SL")}, {"E_340", "S"}}));
    }

    // Chooses the return: "N" reads declaration 0 and "C" declaration 1 in the test below. The
    // period goes in as "3" while the tables hold '03', so the lookup has to match the two forms.
    tM72Opcions Opcions(const char* parDeclaracions)
    {
        tM72Opcions o;
        o.fPosaValorOpcio("Declaraciones", QLatin1String(parDeclaracions));
        o.fPosaValorOpcio("Periodo", "3");
        o.fPosaValorOpcio("NumeroEmpresa", 3403);
        o.fPosaValorOpcio("Fecha", QVariant());
        return o;
    }

    // The text of each page of the draft printed to PDF.
    QStringList Imprimeix(tM72Opcions parOpcions)
    {
        return ImprimeixEsborranyPDF(tTXB340F(), std::move(parOpcions), QStringLiteral("TXB34001"),
                                     fCarpeta.filePath(QStringLiteral("esborrany340.pdf")));
    }

    // The folder and the PDF in it are removed when the fixture is destroyed.
    QTemporaryDir fCarpeta;
};

TEST_P(Esborrany340Test, AnUnrecalculatedReturnCountsZeroAndTheCashKeysAreMarked)
{
    // The count columns stay null here, and must be read as zeros, not as a missing return.
    Connexio().ExecSQL("INSERT INTO TX340 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (3403,'03',0)");
    // Declaration 1 of a complementary return, read with "C".
    Connexio().ExecSQL("INSERT INTO TX340 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FE_NUM,D_OI_NUM) VALUES (3403,'03',1,7,2)");
    const auto ceros = ComptadorsLlibres340(Connexio(), Opcions("N"));
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(ceros.has_value());
    EXPECT_EQ(*ceros, (std::array<qint32, 4>{0, 0, 0, 0}));
    // The array follows the books A to D: 7 issued records come first, 2 intra-community ones
    // last, and the two null counts between them give 0.
    EXPECT_EQ(*ComptadorsLlibres340(Connexio(), Opcions("C")), (std::array<qint32, 4>{7, 0, 0, 2}));
    tM72Opcions altre = Opcions("N");
    // No header exists for April, so the result is empty, which is distinct from four zeros.
    altre.fPosaValorOpcio("Periodo", "04");
    EXPECT_FALSE(ComptadorsLlibres340(Connexio(), altre).has_value());

    // Adds an issued record with 1234 as both base and total. The header is left alone, so its
    // counts do not follow.
    const auto fila = [&](const char* parNum, const char* parClau, const char* parNom) {
        Connexio().ExecSQL("INSERT INTO TX340A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NUM_IVA,R_NOMBRE,R_CLV_OP,R_B_IMPO,R_TOTAL) "
                           "VALUES (3403,'03',0,:n,:nom,:c,:b,:b)",
                           DbParams({{"n", QLatin1String(parNum)}, {"nom", QLatin1String(parNom)},
                                     {"c", QLatin1String(parClau)}, {"b", Money(1234).toVariant()}}));
    };
    // "Z" is a cash-basis key and "9" is not, so one of the two rows gets the mark.
    fila("      1", "Z", "COBRO CAJA");
    fila("      2", "9", "OTRA CLAVE");
    const QStringList planes = Imprimeix(Opcions("N"));
    ASSERT_EQ(planes.size(), 1) << fErrors.join(u'\n').toStdString();
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    const QString text = planes[0];
    EXPECT_TRUE(text.contains(QLatin1String("Borrador del modelo 340"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("COBRO CAJA")));
    // Either form of the amount is accepted, with or without Spanish separators.
    EXPECT_TRUE(text.contains(QLatin1String("1.234,00")) || text.contains(QLatin1String("1234"))) << text.toStdString();
    // Only the "Z" row is marked.
    EXPECT_EQ(text.count(QLatin1String("Caja")), 2) << text.toStdString();  // the column title and one row
    // Two rows are listed, yet the count printed is 0: it comes from the header's null D_FE_NUM
    // and not from counting rows. The pattern allows for whatever spacing the text extraction
    // leaves.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("expedidas\\s*0")))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motors, Esborrany340Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
