// The drafts of models 111 and 123 and the perceptions list, as shipped in the master archive,
// run through the report path to CSV on both engines.

#include "DraftReportBase.h"
#include "EmpresaTXFixture.h"
#include "EsborranyTXFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Informes.PercepcionsIRPF.Llista.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test inserts its rows, runs a report through Executa into a CSV file and looks for its
// lines with Linia. The engine is the test parameter.
class DocumentsRetencionsTest : public EsborranyTXTest {
protected:
    // The options are taken by value, so the export settings added here stay out of the caller's
    // set, which the drafts test reuses for a second report.
    QStringList Executa(const tM72LISRDef& parInforme, const QString& parDocument, tM72Opcions parOpcions)
    {
        const QString fitxer = fCarpeta.filePath(parDocument + QStringLiteral(".csv"));
        // Without this, a report that writes nothing could pass on the lines of an earlier run.
        QFile::remove(fitxer);
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportCSV));
        parOpcions.fPosaValorOpcio("{CaracterSeparadorCSV}", ";");
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        parOpcions.fPosaValorOpcio("NombreDocumento", parDocument);
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parInforme.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        QFile csv(fitxer);
        // A missing file gives an empty list; Linia then finds nothing and the caller's check on
        // the line fails.
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Returns the first line containing the text, or a null string, which callers detect with
    // isEmpty().
    static QString Linia(const QStringList& parLinies, const QString& parText)
    {
        for (const QString& linia : parLinies)
            if (linia.contains(parText))
                return linia;
        return QString();
    }

    QTemporaryDir fCarpeta;
};

TEST_P(DocumentsRetencionsTest, TheDraftsOf111And123PrintTheirReturns)
{
    CreaEmpresa(9201, DbParams({{"E_NOMBRE", "BORRADOR RETENCIONES"}, {"E_111", "S"}, {"E_123", "S"}}));
    // The figures agree with each other: 2 and 3 payees make 5, and 162 less 50 to deduct leaves
    // 112.
    Connexio().ExecSQL("INSERT INTO TX111 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001,D_004,D_028,D_029,D_030) VALUES "
                       "(9201,'3T',0,2,3,:r,:d,:t)",
                       DbParams({{"r", Money(162).toVariant()}, {"d", Money(50).toVariant()}, {"t", Money(112).toVariant()}}));
    // The value :r is bound once and fills both D_006 and D_008, so total and result are 55.
    Connexio().ExecSQL("INSERT INTO TX123 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001,D_002,D_006,D_008) VALUES "
                       "(9201,'3T',0,4,:b,:r,:r)",
                       DbParams({{"b", Money(1000).toVariant()}, {"r", Money(55).toVariant()}}));
    tM72Opcions o;
    o.fPosaValorOpcio("Declaraciones", "N");
    o.fPosaValorOpcio("Periodo", "3T");
    o.fPosaValorOpcio("NumeroEmpresa", 9201);
    o.fPosaValorOpcio("Fecha", QVariant());
    const QString linia111 = Linia(Executa(tTXB111F(), "TXB11101", o), "BORRADOR RETENCIONES");
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    // Stops here when the company's line is missing, as there would be no fields to split and
    // compare.
    ASSERT_FALSE(linia111.isEmpty());
    const QStringList camps111 = linia111.split(u';');
    // The list is searched for a whole field equal to "5", so the 50 of the deduction cannot
    // satisfy it.
    EXPECT_TRUE(camps111.contains("5")) << "payees of every kind summed: " << linia111.toStdString();
    EXPECT_TRUE(linia111.contains("162") && linia111.contains("112")) << linia111.toStdString();
    const QString linia123 = Linia(Executa(*CreaEsborranyModel("123"), "TXB12301", o), "BORRADOR RETENCIONES");
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    // Accepts the amount with or without the thousands separator.
    EXPECT_TRUE(linia123.contains("1000") || linia123.contains("1.000")) << linia123.toStdString();
    EXPECT_TRUE(linia123.contains("55")) << linia123.toStdString();
}

TEST_P(DocumentsRetencionsTest, ThePerceptionsListFiltersModelAndCompany)
{
    CreaEmpresa(9202, DbParams({{"E_NOMBRE", "LISTA PERCEPCIONES"}}));
    // The two lines share company, line number, date and base and differ only in model and NIF, so
    // the model alone must separate them.
    for (const auto& [modelo, nif] : {std::pair{190, "11111111H"}, std::pair{180, "22222222J"}})
        Connexio().ExecSQL("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_FECHA,P_BASE_RET) "
                           "VALUES (:m,9202,:n,1,:f,:b)",
                           DbParams({{"m", modelo}, {"n", QLatin1String(nif)}, {"f", QDate(2018, 4, 2)},
                                     {"b", Money(1234).toVariant()}}));
    tM72Opcions o;
    o.fPosaValorOpcio("Modelo", "190");
    o.fPosaValorOpcio("NumeroEmpresa190", 9202);
    const QStringList linies = Executa(tTXPERIF(), "TXPERI01", o);
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
    // Finding the 190 payee gives the next check its meaning: an empty report would also lack the
    // 180 one.
    EXPECT_FALSE(Linia(linies, "11111111H").isEmpty()) << linies.join(u'\n').toStdString();
    EXPECT_TRUE(Linia(linies, "22222222J").isEmpty()) << "model 180's payee is filtered out";
}

}  // namespace

// Runs every test of the suite once on Firebird and once on MySQL, with NomEngine naming the
// instances.
INSTANTIATE_TEST_SUITE_P(Motors, DocumentsRetencionsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
