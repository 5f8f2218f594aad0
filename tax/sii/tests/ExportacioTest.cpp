/*
 * Exports small issued and received books to CSV on both database engines and compares the result
 * field by field. The fixture supplies the answers and a temporary folder, the tests insert
 * headers and then their lines under the same R_ID, and TSIIExportacio::ExecutaProces returns the
 * path written or an empty string. LiniesDe reads that file back as text lines for comparison.
 * Refused answers and empty periods are checked through the messages gathered in interaccio, and
 * the default period and names are checked without a database.
 */
#include "CodePages.h"
#include "Printers.h"
#include "SII.Tractaments.Manteniment.ExportacioFactures.h"
#include "SiiTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected lines are mostly runs of empty columns, so they are built from a group of separators
// and the number of times it occurs.
QString Repeteix(const char* parText, int parVegades)
{
    return QString::fromUtf8(parText).repeated(parVegades);
}

// Splitting on CRLF keeps empty pieces, so a closing line break shows up as one more empty string
// and counts in the sizes checked below. A file that can't be opened gives an empty list, which
// fails those size checks.
QStringList LiniesDe(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return {};
    return DescodificaCodePage(fitxer.readAll(), CodePage::Windows1252).split(QStringLiteral("\r\n"));
}

class ExportacioTest : public SiiBDTest {
protected:
    void SetUp() override
    {
        SiiBDTest::SetUp();
        // A fatal failure or skip in the base SetUp only leaves that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(carpeta.isValid());
    }
    tSIIRespostesExportacio Respostes(int parEmpresa, bool parEmeses, const char* parPeriode = "03")
    {
        tSIIRespostesExportacio r;
        r.FacturesEmeses = parEmeses;
        r.NumeroEmpresa = parEmpresa;
        r.Periode = parPeriode;
        r.CarpetaDesti = carpeta.path();
        // The name is derived from the same flag and period as the query, for example FEMITIDAS03;
        // tests that need a bad value overwrite one field afterwards.
        r.NomArxiuDesti = TSIIExportacio::NomArxiuPerDefecte(parEmeses, r.Periode);
        return r;
    }
    void Linia(const char* parTaula, qint64 parID, const char* parTipus, int parLinia, const char* parTipusIVA,
               const char* parBase, const char* parQuota, const char* parQuotaReq = "0", const char* parCausa = "")
    {
        tM72Opcions camps = DbParams({{"R_ID", parID}, {"R_TIPO", parTipus}, {"R_LINEA", parLinia},
                                      {"R_TIPO_IVA", Imp(parTipusIVA)}, {"R_BI", Imp(parBase)},
                                      {"R_CUOTA_IVA", Imp(parQuota)}, {"R_CUOTA_REQ", Imp(parQuotaReq)}});
        // Only the issued book's lines get an exemption cause and a non-exempt type. "S1" is
        // stored on exempt lines too, yet the F-2 line expected below leaves that column empty.
        if (QLatin1String(parTaula) == QLatin1String("TXSIIAA")) {
            camps.fPosaValorOpcio("R_CAUSA_EX", parCausa);
            camps.fPosaValorOpcio("R_TIPO_NOEX", "S1");
        }
        Insereix(parTaula, camps);
    }

    QTemporaryDir carpeta;
};

TEST_P(ExportacioTest, IssuedBookLinesColumnsAndTotals)
{
    CreaEmpresaSII(401);
    Insereix("TXSIIA", DbParams({{"R_ID", 40101}, {"R_EMPRESA", 401}, {"R_NUM_FAC", "F-1"}, {"R_FECH_FAC", QDate(2018, 3, 5)},
                                 {"R_TIP_FAC", "F1"}, {"R_CON_NIF", "A11111111"}, {"R_CON_NOM", "CLIENTE MUY LARGO SA"},
                                 {"R_PER_IVA", "03"}}));
    Linia("TXSIIAA", 40101, "F", 1, "21", "1000", "210");
    Linia("TXSIIAA", 40101, "F", 2, "10", "100.5", "10.05");
    Insereix("TXSIIA", DbParams({{"R_ID", 40102}, {"R_EMPRESA", 401}, {"R_NUM_FAC", "F-2"}, {"R_FECH_FAC", QDate(2018, 3, 6)},
                                 {"R_FECH_OPE", QDate(2018, 3, 1)}, {"R_TIP_FAC", "F2"}, {"R_CON_NIF", "B2"},
                                 {"R_CON_NOM", MySql() ? QStringLiteral("Łódź Muñoz SA") : QStringLiteral("Lódz Muñoz SA")}, {"R_PER_IVA", "03"}, {"R_ESTADO", "E"},
                                 {"R_CONTRASTE", "4"}}));
    Linia("TXSIIAA", 40102, "F", 50, "0", "20", "7", "3", "E2");
    Linia("TXSIIAA", 40102, "P", 50, "0", "0", "0", "0", "E1");
    // Another period and a record without lines stay out.
    Insereix("TXSIIA", DbParams({{"R_ID", 40103}, {"R_EMPRESA", 401}, {"R_NUM_FAC", "F-3"}, {"R_PER_IVA", "04"}}));
    Linia("TXSIIAA", 40103, "F", 1, "21", "1", "0.21");
    Insereix("TXSIIA", DbParams({{"R_ID", 40104}, {"R_EMPRESA", 401}, {"R_NUM_FAC", "F-4"}, {"R_PER_IVA", "03"}}));

    const QString fitxer = TSIIExportacio::ExecutaProces(Respostes(401, true), "2018", Connexio(), &interaccio);
    ASSERT_EQ(fitxer, carpeta.path() + "/FEMITIDAS03.csv");
    const QStringList linies = LiniesDe(fitxer);
    // Header, two records and totals make four lines; the other two are the empty pieces left by
    // the two line breaks that end the file.
    ASSERT_EQ(linies.size(), 6);
    // The 139 separators are 8 general columns, a block of 47 (type, six groups of five, seven
    // pairs, two quotas), one of 35 with groups of three, another of 47, and 2 closing states.
    EXPECT_EQ(linies[0].count(u';'), 139);
    EXPECT_TRUE(linies[0].startsWith("Nº Serie  + Nº Factura;Ejercicio;Periodo;Fecha Expedición;"));
    EXPECT_TRUE(linies[0].contains(";(Factura) Tipo Impositivo 1;") && linies[0].contains(";(Servicio) Tipo Impositivo(%) 1;"));
    // Newest first; the name cut to ten characters; on MariaDB, which can hold them, letters
    // outside the code page written as "?".
    EXPECT_EQ(linies[1].toStdString(), QString(QString("F-2;2018;03;06-03-2018;01-03-2018;B2;") + (MySql() ? "?ód? Muñoz" : "Lódz Muñoz") + ";F2;;" + Repeteix(";;;;;", 6) + "20;E2;"
                             + Repeteix(";;", 6) + "7;3;" + ";" + Repeteix(";;;", 6) + "0;E1;" + Repeteix(";;", 6) + ";;"
                             + ";" + Repeteix(";;;;;", 6) + Repeteix(";;", 7) + ";;" + "Aceptado con errores;Parcialmente contrastada;").toStdString());
    // R_ESTADO and R_CONTRASTE were not given for F-1, and the export words that as "Pendiente"
    // and "No contrastado". Its zero surcharge leaves an empty column.
    EXPECT_EQ(linies[2].toStdString(), QString("F-1;2018;03;05-03-2018;;A11111111;CLIENTE MU;F1;S1;21;1000;210;;;10;100.5;10.05;;;"
                             + Repeteix(";;;;;", 4) + Repeteix(";;", 7) + ";;" + ";" + Repeteix(";;;", 6)
                             + Repeteix(";;", 7) + ";;" + ";" + Repeteix(";;;;;", 6) + Repeteix(";;", 7) + ";;"
                             + "Pendiente;No contrastado;").toStdString());
    EXPECT_EQ(linies[1].count(u';'), 139);
    // Totals with the records' point; zero written "0".
    EXPECT_EQ(linies[3].toStdString(), QString(Repeteix(";", 8) + ";" + ";1000;210;;0;;100.5;10.05;;0;" + Repeteix(";0;0;;0;", 4) + "20;;"
                             + Repeteix("0;;", 6) + "7;3;" + ";" + Repeteix(";0;0;", 6) + Repeteix("0;;", 7) + "0;0;"
                             + ";" + Repeteix(";0;0;;0;", 6) + Repeteix("0;;", 7) + "0;0;" + ";;").toStdString());
    EXPECT_EQ(linies[4].toStdString(), QString("").toStdString());
    EXPECT_EQ(linies[5].toStdString(), QString("").toStdString());
}

TEST_P(ExportacioTest, ReceivedBookLineAndNothingToExport)
{
    CreaEmpresaSII(402);
    Insereix("TXSIIB", DbParams({{"R_ID", 40201}, {"R_EMPRESA", 402}, {"R_NUM_FAC", "R-1"}, {"R_FECH_CON", QDate(2018, 3, 9)},
                                 {"R_CON_NIF", "A2"}, {"R_CON_NOM", "PROV"}, {"R_PER_IVA", "03"}, {"R_CUOTA_DED", Imp("0")}}));
    // Both lines are number 1 and differ only in R_TIPO, "F" or "I", which sends them to different
    // blocks of the same record.
    Linia("TXSIIBA", 40201, "F", 1, "21", "0", "0");
    Linia("TXSIIBA", 40201, "I", 1, "21", "100", "21");
    const QString fitxer = TSIIExportacio::ExecutaProces(Respostes(402, false), "2018", Connexio(), &interaccio);
    const QStringList linies = LiniesDe(fitxer);
    ASSERT_EQ(linies.size(), 5);
    // Here the 81 separators are 7 general columns, six groups of seven, six groups of five and 2
    // states.
    EXPECT_EQ(linies[0].count(u';'), 81);
    // A zero is not treated alike everywhere: the header's deductible quota prints "0", while the
    // zero base and quota of the "F" line leave their columns empty beside the rate 21.
    EXPECT_EQ(linies[1].toStdString(), QString("R-1;2018;03;09-03-2018;A2;PROV;0;21;;;;;;;" + Repeteix(";;;;;;;", 5) + "21;100;21;;;"
                             + Repeteix(";;;;;", 5) + "Pendiente;No contrastado;").toStdString());
    EXPECT_EQ(linies[2].toStdString(), QString(Repeteix(";", 6) + "0;" + Repeteix(";0;0;;0;;0;", 6) + ";100;21;;0;" + Repeteix(";0;0;;0;", 5) + ";;").toStdString());

    EXPECT_TRUE(TSIIExportacio::ExecutaProces(Respostes(402, false, "05"), "2018", Connexio(), &interaccio).isEmpty());
    // The list holds this text alone, so the successful export before it added no information
    // message.
    EXPECT_EQ(interaccio.Informacions, QStringList({"No hay registros que exportar en el periodo indicado."}));
    EXPECT_FALSE(QFile::exists(carpeta.path() + "/FRECIBIDAS05.csv"));
}

TEST_P(ExportacioTest, BadPeriodNameOrFolderWriteNothing)
{
    CreaEmpresaSII(403);
    // The book is still empty for the first two runs, yet both must end in an error; the count of
    // three below leaves no room for a mere "nothing to export" notice.
    tSIIRespostesExportacio respostes = Respostes(403, true, "00");
    EXPECT_TRUE(TSIIExportacio::ExecutaProces(respostes, "2018", Connexio(), &interaccio).isEmpty());
    respostes = Respostes(403, true);
    respostes.NomArxiuDesti = "../fora";
    EXPECT_TRUE(TSIIExportacio::ExecutaProces(respostes, "2018", Connexio(), &interaccio).isEmpty());
    // With a record to export, an empty book can't be the reason why the third run writes nothing.
    Insereix("TXSIIA", DbParams({{"R_ID", 40301}, {"R_EMPRESA", 403}, {"R_NUM_FAC", "F-1"}, {"R_PER_IVA", "03"}}));
    Linia("TXSIIAA", 40301, "F", 1, "21", "1", "0.21");
    respostes = Respostes(403, true);
    respostes.CarpetaDesti = carpeta.path() + "/no/existeix";
    EXPECT_TRUE(TSIIExportacio::ExecutaProces(respostes, "2018", Connexio(), &interaccio).isEmpty());
    ASSERT_EQ(interaccio.Errors.size(), 3);
    EXPECT_TRUE(interaccio.Errors[2].contains(carpeta.path() + "/no/existeix")) << interaccio.Errors[2].toStdString();
}

TEST(ExportacioDefectes, PeriodAndFileName)
{
    // The default is the month before the date given, in two digits: January 2018 goes back to
    // "12" and October to "09".
    EXPECT_EQ(TSIIExportacio::PeriodePerDefecte(QDate(2018, 1, 15)), "12");
    EXPECT_EQ(TSIIExportacio::PeriodePerDefecte(QDate(2018, 10, 1)), "09");
    // The space in " 07" is dropped before the period is joined to the name.
    EXPECT_EQ(TSIIExportacio::NomArxiuPerDefecte(false, " 07"), "FRECIBIDAS07");
    tSIIRespostesExportacio r;
    r.CarpetaDesti = "/tmp/sii";
    r.NomArxiuDesti = "FEMITIDAS03";
    EXPECT_EQ(TSIIExportacio::DonaFitxerDesti(r), "/tmp/sii/FEMITIDAS03.csv");
}

INSTANTIATE_TEST_SUITE_P(Engines, ExportacioTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
