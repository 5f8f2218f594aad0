// The 2017 withholding certificates on a company of the 2017 schema of each engine, exported to
// PDF through the shipped documents: a company whose period has declarations 0 and 1 is certified
// from declaration 1 alone, one with declaration 0 alone from it, no option names a declaration,
// and the model 190 other payees' part is left out without an amount of keys F to K.

#include "Certificats2017.h"
#include "DocumentStorage.h"
#include "DocumentsMaster.h"
#include "Empresa2017Fixture.h"
#include "Llistats.Motor.Document.h"
#include "M72.FinestresDef.Llista.h"
#include "ReportRender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Adds to the 2017 company database the rows a certificate needs and a way to export it and read
// its text. Tests call Empresa first, because it clears the company's earlier rows, then
// Declaracio and the payee helpers, and finally Certificats.
class Certificats2017Test : public Empresa2017Test {
protected:
    void SetUp() override
    {
        Empresa2017Test::SetUp();
        // A skipped or failed base set-up leaves nothing to work with, so the list hooks are not
        // replaced.
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        // The hooks are shared by the whole program, so the previous ones are kept here and put
        // back in TearDown.
        abans = HooksLlista();
        tM72HooksLlista hooks = HooksDocumentsMaster(errors);
        // Information messages are swallowed, so that an export does not wait for somebody to
        // answer.
        hooks.MissatgeInformacio = [](int) {};
        PosaHooksLlista(hooks);
    }
    void TearDown() override { PosaHooksLlista(abans); }

    // Inserts one row, with a named parameter per column. For E_NUMERO and E_NIF the statement
    // ends in "(E_NUMERO,E_NIF) VALUES (:E_NUMERO,:E_NIF)", and the values travel as options under
    // the same names, without the colon. Table and column names go straight into the text, so they
    // must be fixed names from the tests.
    void Fila(const QString& parTaula, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        QStringList camps, valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            valors << u':' + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + camps.join(u',') + ") VALUES (" + valors.join(u',') + u')',
                           params);
    }
    // Deletes what an earlier run may have left for this number and then stores the company
    // afresh. Payee rows go before their declarations, and those before the company. Only the
    // tables of models 180 and 190 are cleared, so a test of another model has to add its own
    // here.
    void Empresa(int parNumero, const QString& parNif)
    {
        for (const char* taula : {"TX180A", "TX190A"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:e").arg(QLatin1String(taula)),
                               DbParams({{"e", parNumero}}));
        for (const char* taula : {"TX180", "TX190"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=:e").arg(QLatin1String(taula)),
                               DbParams({{"e", parNumero}}));
        Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parNumero}}));
        Fila("TXEMP", {{"E_NUMERO", parNumero}, {"E_NOMBRE", QStringLiteral("EMPRESA %1 SL").arg(parNumero)},
                       {"E_NIF", parNif}, {"E_DOMICIL", "Calle Mayor 1"}, {"E_LOCALID", "08001 Barcelona"}});
    }
    void Declaracio(const QString& parModel, int parEmpresa, int parNumDec)
    {
        // The date depends on the number: declaration 0 is dated 20 January 2018 and declaration 1
        // the day after, so the two can be told apart.
        Fila("TX" + parModel, {{"D_EMPRESA", parEmpresa}, {"D_PERIODO", "AN"}, {"D_NUM_DEC", parNumDec},
                               {"D_FECHA", QDate(2018, 1, 20 + parNumDec)}});
    }
    // Company, period and number have to match a row stored by Declaracio, since the certificate
    // joins payees to their declaration.
    void Perceptor180(int parEmpresa, int parNumDec, const char* parNif, double parBase, double parRetencio)
    {
        Fila("TX180A", {{"R_EMPRESA", parEmpresa}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", parNumDec}, {"R_NIF_DEC", parNif},
                        {"R_NOMBRE", "Garcia Lopez Juan"}, {"R_MODALID", 1}, {"R_IMP_BASE", parBase},
                        {"R_IMP_RET", parRetencio}, {"R_EJER_DEV", 2017}, {"R_REF_CAT", "REF1"}});
    }
    // The key decides which part of the document the payee belongs to: the tests use "A" for
    // earned income and "G" for the other payees.
    void Perceptor190(int parEmpresa, int parNumDec, const char* parNif, const char* parClau, double parPercepcio,
                      double parRetencio)
    {
        Fila("TX190A", {{"R_EMPRESA", parEmpresa}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", parNumDec}, {"R_NIF_DEC", parNif},
                        {"R_NOMBRE", "Puig Mas Pere"}, {"R_CLAVE", parClau}, {"R_SUBCLAVE", 1}, {"R_EJER_DEV", 2017},
                        {"R_PER_DIN", parPercepcio}, {"R_RET_PRAC", parRetencio}});
    }

    // The certificate run to PDF; one text per page.
    QStringList Certificats(const tM72LISRDef& parDefinicio, const QString& parDocument, const QString& parEmpresa)
    {
        // The counter gives each export its own file, so a second call in the same test cannot
        // read the PDF of the first.
        const QString fitxer = carpeta.filePath(QStringLiteral("certificat%1.pdf").arg(++numFitxer));
        tM72Opcions o;
        o.fPosaValorOpcio("Seleccion", "E");
        o.fPosaValorOpcio("NumeroEmpresa", parEmpresa);
        o.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        o.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportPDF));
        o.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        // A certificate without data must end quietly; the caller notices it by the missing pages.
        o.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        o.fPosaValorOpcio("NombreDocumento", parDocument);
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parDefinicio.ExecutaDocumentSenseOpEnPro(desti, o, nullptr, nullptr, nullptr, nullptr);
        QStringList planes;
        QPdfDocument pdf;
        // A missing or unreadable PDF gives an empty list, which the page count checks of the
        // callers turn into a failure.
        if (!QFile::exists(fitxer) || pdf.load(fitxer) != QPdfDocument::Error::None)
            return planes;
        // Runs of blanks and line breaks become single blanks, so the searches do not depend on
        // how the page breaks its lines.
        for (int i = 0; i < pdf.pageCount(); ++i)
            planes << pdf.getAllText(i).text().simplified();
        // With this environment variable set, the first page is also saved as a picture at one and
        // a half times its size, for looking at by eye. The checks do not use it.
        if (!qEnvironmentVariableIsEmpty("TAXORA_CAPTURE_DIR")) {
            const QDir captura(qEnvironmentVariable("TAXORA_CAPTURE_DIR"));
            const QString nom = parDocument + QStringLiteral("_2017_") + QFileInfo(fitxer).completeBaseName();
            pdf.render(0, (pdf.pagePointSize(0) * 1.5).toSize()).save(captura.filePath(nom + ".png"));
        }
        return planes;
    }

    tM72HooksLlista abans;
    // Filled through the hooks made in SetUp; the tests print it when a check fails and also
    // expect it to be empty.
    QStringList errors;
    // The folder and the PDFs in it are deleted with the fixture.
    QTemporaryDir carpeta;
    int numFitxer = 0;
};

// 8501 has declarations 0 and 1: only 1 is certified (the amounts are not added twice); 8502 has
// declaration 0 alone and is certified from it.
TEST_P(Certificats2017Test, EachCompanyIsCertifiedFromTheDeclarationItsPeriodTakes)
{
    Empresa(8501, "B11111111");
    Declaracio("180", 8501, 0);
    Declaracio("180", 8501, 1);
    // The two declarations carry different amounts for the same payee, so the printed figures tell
    // which one was read.
    Perceptor180(8501, 0, "12345678Z", 1000.00, 190.00);
    Perceptor180(8501, 1, "12345678Z", 1200.00, 228.00);
    Empresa(8502, "B22222222");
    Declaracio("180", 8502, 0);
    Perceptor180(8502, 0, "87654321X", 500.00, 95.00);

    const ed2017::tTXCR180F certificat;
    QStringList planes = Certificats(certificat, "TXCR18001", "8501");
    // Stops here if the page is missing, because the checks below read planes[0].
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains("1.200,00") && planes[0].contains("228,00")) << planes[0].toStdString();
    // The first figure belongs to declaration 0 alone. The other two are what adding both would
    // print: 1000 + 1200 = 2200 and 190 + 228 = 418.
    for (const char* fora : {"1.000,00", "2.200,00", "418,00"})
        EXPECT_FALSE(planes[0].contains(fora)) << fora << " in " << planes[0].toStdString();
    planes = Certificats(certificat, "TXCR18001", "8502");
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains("500,00") && planes[0].contains("95,00")) << planes[0].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The query as the 2017 tables answer it, and no option naming a declaration.
TEST(Consulta2017Test, TheCurrentQueryLosesItsDeclarationKind)
{
    // A shortened query with the pieces that matter: the placeholder, a subselect for the original
    // date, and the substitute's date with nested brackets, which the pattern has to cross up to
    // its ELSE.
    const QString actual = QStringLiteral(
        "SELECT TX190.D_FECHA, (SELECT O.D_FECHA FROM TX190 O WHERE O.D_NUM_DEC=0) AS D_FECHA_ORIG, CASE WHEN "
        "TX190.D_NUM_DEC=0 THEN (SELECT MAX(S.D_FECHA) FROM TX190 S WHERE S.D_NUM_DEC>0 AND S.D_COM_SUS='S' AND "
        "S.D_FECHA IS NOT NULL) ELSE TX190.D_FECHA END AS D_FECHA_SUST FROM TX190A JOIN TX190 ON (1=1) WHERE "
        "[Expresion_Filtro_Empresas] AND [Expresion_Filtro_ComSus] ORDER BY [Expresion_Orden]");
    const QString sql = ed2017::ConsultaCertificat2017(actual, QStringLiteral("TX190"));
    // D_COM_SUS stands only inside the old CASE, so its absence shows that the whole expression
    // was replaced.
    EXPECT_FALSE(sql.contains("D_COM_SUS")) << sql.toStdString();
    EXPECT_FALSE(sql.contains("[Expresion_Filtro_ComSus]")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("CASE WHEN TX190.D_NUM_DEC=1 THEN TX190.D_FECHA END AS D_FECHA_SUST")) << sql.toStdString();
    EXPECT_TRUE(sql.contains(ed2017::FiltreDeclaracioCertificat2017("TX190")));
    // Without the placeholder the text has to come back exactly as given.
    EXPECT_EQ(ed2017::ConsultaCertificat2017("SELECT 1", "TX190"), "SELECT 1");
}

// Every shipped certificate document's query loses the declaration kind the 2017 tables lack.
TEST(Consulta2017Test, EveryShippedCertificateQueryIsMadeThe2017One)
{
    const struct {
        const char* document;
        const char* taula;
    } casos[] = {{"txcr18001", "TX180"}, {"txcr18401", "TX184"}, {"txcr19001", "TX190"}, {"txcr19301", "TX193"}};
    // Works on the text of the shipped documents and needs no database, so it is a plain test that
    // does not run per engine.
    for (const auto& c : casos) {
        tLLDocument document;
        QString error;
        ASSERT_TRUE(CarregaDocumentDefinicio(document, LlegeixDocumentMaster(QLatin1String(c.document)), nullptr, true,
                                             &error))
            << c.document << ": " << error.toStdString();
        // Without this check a document with no parts would pass, because the loop below would
        // have nothing to look at.
        ASSERT_FALSE(document.Parts().isEmpty()) << c.document;
        for (tLLInforme* part : document.Parts()) {
            const QString sql = ed2017::ConsultaCertificat2017(part->SQL, QLatin1String(c.taula));
            EXPECT_FALSE(sql.contains("D_COM_SUS", Qt::CaseInsensitive)) << c.document << ": " << sql.toStdString();
            // The filter appears where the placeholder stood, so this also fails for a part whose
            // query has lost its placeholder.
            EXPECT_TRUE(sql.contains(ed2017::FiltreDeclaracioCertificat2017(QLatin1String(c.taula)))) << c.document;
        }
    }
}

// The other payees' part of model 190 is left out without an amount of keys F to K in the
// declaration the period takes; with one it prints beside the earned income.
TEST_P(Certificats2017Test, TheOtherPayeesPartNeedsAnAmountOfKeysFToK)
{
    Empresa(8511, "B33333333");
    Declaracio("190", 8511, 0);
    Declaracio("190", 8511, 1);
    // Declaration 0 has an amount under key G and declaration 1 has zeros. Reading the wrong one
    // would let the part through, and the first check below would fail.
    Perceptor190(8511, 0, "11111111H", "G", 300.00, 45.00);
    Perceptor190(8511, 1, "11111111H", "G", 0, 0);
    Perceptor190(8511, 1, "12345678Z", "A", 20000.00, 3000.00);
    const ed2017::tTXCR190F certificat;
    tLLDocument document;
    document.ThreadM72Ptr = context;
    // The part is built by hand with just the company selection, so that Previ can be called
    // without an export.
    auto* part = new tLLInforme(&document);
    part->Opcions.fPosaValorOpcio("Seleccion", "E");
    part->Opcions.fPosaValorOpcio("NumeroEmpresa", "8511");
    EXPECT_FALSE(ed2017::tTXCRP190F().Previ(part));
    // The option is removed before the check for payees, so it is gone even though the part was
    // refused.
    EXPECT_FALSE(part->Opcions.ExisteixOpcio("Expresion_Filtro_ComSus"));

    // Only declaration 1 gets an amount; declaration 0 keeps its 300.
    Connexio().ExecSQL("UPDATE TX190A SET R_PER_DIN=150,R_RET_PRAC=22.5 WHERE R_EMPRESA=8511 AND R_NUM_DEC=1 AND "
                       "R_CLAVE='G'");
    // Uses the same part again: the options that the refused Previ left in it still select the
    // company.
    EXPECT_TRUE(ed2017::HiHaAltresPerceptors2017(*part));
    const QStringList planes = Certificats(certificat, "TXCR19001", "8511");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The 150 comes from the other payees' part and the 20000 from the earned income, so both
    // parts were printed. The 300 of declaration 0 must not appear.
    EXPECT_TRUE(planes.join(u' ').contains("150,00")) << planes.join("\n---\n").toStdString();
    EXPECT_FALSE(planes.join(u' ').contains("300,00")) << planes.join("\n---\n").toStdString();
    EXPECT_TRUE(planes.join(u' ').contains("20.000,00")) << planes.join("\n---\n").toStdString();
}

// Covers the tests that need a company database; those of Consulta2017Test run once, outside this
// list.
INSTANTIATE_TEST_SUITE_P(Engines, Certificats2017Test, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
