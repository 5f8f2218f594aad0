// The drafts of models 347 and 349: the documents "TXB34701" and "TXB34901" printed to PDF on both
// engines and read back, with the counts of the return in their heading and its rows below.

#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "EsborranyPDF.h"
#include "EsborranyTXFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Informes.Declaracio347.Esborrany.h"
#include "TX.Informes.Declaracio349.Esborrany.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tests seed return headers and detail rows directly with SQL, print each draft through the
// same report path, and search the text recovered from the PDF. SetUp empties both models' tables
// for this one company, so a run starts from known rows even if an earlier run left some.
// Imprimeix then carries the period and company to the report as options, and its result is one
// string per printed page. The seeded rows therefore have to use the same company and period code
// that the options name.
constexpr int cEmpresa = 3493;

class EsborranysTest : public EsborranyTXTest {
protected:
    void SetUp() override
    {
        EsborranyTXTest::SetUp();
        // An ASSERT or a skip inside the base SetUp leaves only that function, so the state is
        // tested here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char* taula : {"TX347A", "TX347B", "TX349A", "TX349B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE R_EMPRESA=:e"),
                               DbParams({{"e", cEmpresa}}));
        for (const char* taula : {"TX347", "TX349"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE D_EMPRESA=:e"),
                               DbParams({{"e", cEmpresa}}));
        // The company is kept between runs and created only when absent; the detail and header
        // rows above are deleted each time, because the tests insert their own.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}})) == 0)
            CreaEmpresa(cEmpresa, DbParams({{"E_NOMBRE", QStringLiteral("Terceros SL")}, {"E_347", "S"}, {"E_349", "S"}}));
    }

    // The text of each page of the draft printed to PDF.
    QStringList Imprimeix(const TTXABSBF& parEsborrany, const char* parDocument, const char* parPeriode)
    {
        // The period code is passed as it is stored in the tables: "AN" for the year of model 347,
        // "1T" for the first quarter of model 349.
        tM72Opcions o;
        o.fPosaValorOpcio("Declaraciones", "N");
        o.fPosaValorOpcio("Periodo", QLatin1String(parPeriode));
        o.fPosaValorOpcio("NumeroEmpresa", cEmpresa);
        o.fPosaValorOpcio("Fecha", QVariant());
        return ImprimeixEsborranyPDF(parEsborrany, o, QLatin1String(parDocument),
                                     fCarpeta.filePath(QLatin1String(parDocument) + QStringLiteral(".pdf")));
    }

    // The fixture is built anew for each test run, so each engine prints into its own folder,
    // which Qt deletes with the fixture.
    QTemporaryDir fCarpeta;
};

TEST_P(EsborranysTest, TheDraftsShowTheirCountsAndRows)
{
    // Counts as stored: the draft prints the header's boxes, whatever the rows.
    Connexio().ExecSQL("INSERT INTO TX347 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001,D_003) VALUES (:e,'AN',0,7,3)",
                       DbParams({{"e", cEmpresa}}));
    // One declared party and one property are stored against counts of 7 and 3, so a draft that
    // counted its rows would print 1 and 1.
    Connexio().ExecSQL("INSERT INTO TX347A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,R_IMPORTE) "
                       "VALUES (:e,'AN',0,'B12345674','CLIENTE DECLARADO','B',:i)",
                       DbParams({{"e", cEmpresa}, {"i", Money(4321).toVariant()}}));
    Connexio().ExecSQL("INSERT INTO TX347B (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_REF_CAT,R_IMPORTE,R_SITUACIO) "
                       "VALUES (:e,'AN',0,'12345678Z','ARRENDATARIO','9872023VH5797S0001WX',:i,1)",
                       DbParams({{"e", cEmpresa}, {"i", Money(900).toVariant()}}));
    const QStringList planes347 = Imprimeix(tTXB347F(), "TXB34701", "AN");
    // The single page is asserted before it is indexed; the errors gathered by the fixture explain
    // a failure.
    ASSERT_EQ(planes347.size(), 1) << fErrors.join(u'\n').toStdString();
    const QString text347 = planes347[0];
    EXPECT_TRUE(text347.contains(QLatin1String("Borrador del modelo 347"))) << text347.toStdString();
    // The \s* accepts the label and its figure with a space, a line break or nothing between them,
    // since text extracted from a PDF does not keep a fixed separation.
    EXPECT_TRUE(text347.contains(QRegularExpression(QStringLiteral("Declarados\\s*7")))) << text347.toStdString();
    EXPECT_TRUE(text347.contains(QRegularExpression(QStringLiteral("Inmuebles\\s*3")))) << text347.toStdString();
    EXPECT_TRUE(text347.contains(QLatin1String("CLIENTE DECLARADO")));
    EXPECT_TRUE(text347.contains(QLatin1String("9872023VH5797S0001WX")));

    // Here the header says 2 and 1 with one operation stored and no rectification at all, so
    // "Rectificados 1" can come only from D_003.
    Connexio().ExecSQL("INSERT INTO TX349 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001,D_003) VALUES (:e,'1T',0,2,1)",
                       DbParams({{"e", cEmpresa}}));
    Connexio().ExecSQL("INSERT INTO TX349A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_NIF_COM,R_NOMBRE,R_CLAVE,R_IMPORTE) "
                       "VALUES (:e,'1T',0,'FR','40303265045','CLIENT FRANCAIS','E',:i)",
                       DbParams({{"e", cEmpresa}, {"i", Money(1500).toVariant()}}));
    const QStringList planes349 = Imprimeix(tTXB349F(), "TXB34901", "1T");
    ASSERT_EQ(planes349.size(), 1) << fErrors.join(u'\n').toStdString();
    const QString text349 = planes349[0];
    EXPECT_TRUE(text349.contains(QLatin1String("Borrador del modelo 349"))) << text349.toStdString();
    EXPECT_TRUE(text349.contains(QRegularExpression(QStringLiteral("Operadores\\s*2")))) << text349.toStdString();
    EXPECT_TRUE(text349.contains(QRegularExpression(QStringLiteral("Rectificados\\s*1")))) << text349.toStdString();
    // The number is stored without its country, so only the digits are looked for.
    EXPECT_TRUE(text349.contains(QLatin1String("40303265045")));
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motors, EsborranysTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
