// The model 390 draft's data rows on both engines, and the list of the check's differences
// (document "TXV39001") printed to PDF and read back.

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "DocumentsMaster.h"
#include "EmpresaTXFixture.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Informes.Declaracio390.Esborrany.h"
#include "TX.Processos.Declaracio390.Importacio.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Seeds annual returns for a handful of test companies, has the draft's rows prepared from them,
// and compares the prepared table or the text of an exported PDF with worked amounts. One fixture
// empties its company range before a test and runs on both engines; its tests go from the bare
// table, through a report with its own context, to a small merge text and the stored document. The
// other fixture swaps the list hooks in, prints the difference list twice to one path and puts the
// former hooks back. PDFs are read with QtPdf once printing has finished.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

class Esborrany390Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A skip or fatal failure in the base set-up ends that function alone, so without this
        // check the body would go on to the deletes below.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Tests reuse the same numbers with other data (3902 is a company in the first test and a
        // natural person in the third), so rows left behind would collide or upset the counts of
        // rows and pages. The ranges cover the numbers used in this fixture.
        Connexio().ExecSQL("DELETE FROM TX390 WHERE D_EMPRESA>=3901 AND D_EMPRESA<=3904");
        Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO>=3901 AND E_NUMERO<=3904");
    }
    // Only the two tax numbers and the fiscal address vary; the rest is fixed so that tests can
    // expect it literally. The first letter of parNif decides how the draft treats the
    // representative, and an empty parDomFis makes it fall back on E_DOMICIL. E_390 is set because
    // the draft's base selects the companies that file this return.
    void Empresa(int parNumero, const char* parNif, const char* parNifRep, const char* parDomFis = "")
    {
        CreaEmpresa(parNumero, DbParams({{"E_NIF", QLatin1String(parNif)},
                                         {"E_NOMBRE", QStringLiteral("EMPRESA %1").arg(parNumero)},
                                         {"E_NIF_REP", QLatin1String(parNifRep)},
                                         {"E_REPNOMBR", QStringLiteral("REPRESENTANTE")},
                                         {"E_DOM_FIS", QLatin1String(parDomFis)},
                                         {"E_DOMICIL", QStringLiteral("MAYOR 12 BAJO")},
                                         {"E_LOCALID", QStringLiteral("08001 BARCELONA")},
                                         {"E_TELEFONO", QStringLiteral("930000000")},
                                         {"E_390", QStringLiteral("S")}}));
    }
    // Writes an annual return with number 0 whose boxes 658, 084 and 659 hold 10, 20 and 30: three
    // distinct values, so a swapped field shows up at once. par087 is what moves them between the
    // two columns of page 6. The first representative line is filled in so that a test can tell
    // whether the draft empties or keeps it.
    void Declaracio(int parEmpresa, const char* par087)
    {
        Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_087,D_658,D_084,D_659,D_NOMR01,D_NIFR01) "
                           "VALUES (:e,'AN',0,:p,10,20,30,'JUAN','00000000T')",
                           DbParams({{"e", parEmpresa}, {"p", M(par087).toVariant()}}));
    }
};

TEST_P(Esborrany390Test, TheDraftsRowsPlacePage6AndTheRepresentative)
{
    Empresa(3901, "12345678Z", "00000000T");          // natural person with a representative
    Empresa(3902, "B12345674", "00000000T");          // a company keeps its declaration's lines
    Empresa(3903, "E12345674", "00000000T", "SOL 5"); // an entity without legal personality
    Declaracio(3901, "100");
    Declaracio(3902, "0");
    Declaracio(3903, "0");
    // Declared before the table and kept to the end of the test, because t is a reference into
    // data prepared together with this connection.
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    tM72TaulaMemoria& t = PreparaTaulaEsborrany390(*context, "D_EMPRESA>=3901 AND D_EMPRESA<=3903", connexio);
    // Fatal on purpose: the checks below walk the table by position with First and Next, so a
    // missing row would compare one company's values with another's.
    ASSERT_EQ(t.RecordCount(), 3);
    // Trimmed, so that blanks padding a column on one of the engines do not make a comparison
    // fail.
    const auto text = [&t](const char* parCamp) { return t.FieldValue(QLatin1String(parCamp)).toString().trimmed(); };
    const auto import = [&t](const char* parCamp) { return Money::fromVariant(t.FieldValue(QLatin1String(parCamp))); };

    // Company 3901 has D_087 at 100, so 10, 20 and 30 are expected in the fields ending in _8
    // while D_084_7 stays 0. The original D_084 must still hold 20: the columns are added beside
    // the return's own fields and do not replace them.
    t.First();
    EXPECT_EQ(import("D_084"), Money(20)) << "the return's own fields";
    EXPECT_EQ(import("D_658_8"), Money(10)) << "[87] 100: the administrations' column";
    EXPECT_EQ(import("D_084_8"), Money(20));
    EXPECT_EQ(import("D_659_8"), Money(30));
    EXPECT_EQ(import("D_084_7"), Money());
    EXPECT_EQ(text("E_NIF"), "12345678Z");
    EXPECT_EQ(text("NIF_REP"), "00000000T");
    EXPECT_EQ(text("NOM_REP"), "REPRESENTANTE");
    // The one-line address is expected in pieces: the word before the number is the street, the
    // number goes to its own field, and the trailing floor text appears in neither. The town line
    // splits the same way into postcode and name.
    EXPECT_EQ(text("DOM_REP"), "MAYOR") << "no fiscal address: the address";
    EXPECT_EQ(text("NUM_REP"), "12");
    EXPECT_EQ(text("CP_REP"), "08001");
    EXPECT_EQ(text("LOC_REP"), "BARCELONA");
    EXPECT_EQ(text("TEL_REP"), "930000000");
    EXPECT_EQ(text("D_NOMR01"), "") << "the representative lines are emptied";
    EXPECT_EQ(text("D_NIFR01"), "");

    // Company 3902 mirrors the first: D_087 is 0, so the amounts move to the _7 fields and D_084_8
    // is 0. It does have a representative's tax number stored, yet NIF_REP must stay empty because
    // its own tax number is that of a company.
    t.Next();
    EXPECT_EQ(import("D_084_7"), Money(20)) << "no shares: the settlement column";
    EXPECT_EQ(import("D_658_7"), Money(10));
    EXPECT_EQ(import("D_084_8"), Money());
    EXPECT_EQ(text("NIF_REP"), "");
    EXPECT_EQ(text("DOM_REP"), "");
    EXPECT_EQ(text("D_NOMR01"), "JUAN") << "a company keeps its lines";

    // Company 3903 has both addresses filled, so finding the fiscal one here shows that it takes
    // precedence over E_DOMICIL.
    t.Next();
    EXPECT_EQ(text("NIF_REP"), "00000000T") << "an E entity counts as a natural person";
    EXPECT_EQ(text("DOM_REP"), "SOL");
    EXPECT_EQ(text("NUM_REP"), "5");

    // A filter that matches no return has to give a usable table with no rows, not an error.
    std::unique_ptr<tM72ConnexioTemporal> buida;
    EXPECT_EQ(PreparaTaulaEsborrany390(*context, "D_EMPRESA=-1", buida).RecordCount(), 0);
}

// A report prepared on a context of its own (a queued print's thread) reads through that context's
// company connection, never through the main thread's: here the main thread has no company open.
TEST_P(Esborrany390Test, TheDraftReadsThroughTheReportsOwnContext)
{
    CreaEmpresa(3904, DbParams({{"E_NIF", QStringLiteral("12345678Z")}, {"E_NOMBRE", QStringLiteral("EMPRESA 3904")},
                                {"E_390", QStringLiteral("S")}}));
    Declaracio(3904, "0");
    // A context with no company set becomes the main one, so a read that went through the main
    // context instead of the document's would find no company connection.
    tM72DadesDeThread senseEmpresa;
    PosaThreadPrincipal(&senseEmpresa);
    // Puts the fixture's context back when the scope ends, also when an ASSERT leaves the test
    // early. It is declared after senseEmpresa and so destroyed before it; the main pointer does
    // not outlive the object it points to.
    struct Restaura {
        tM72DadesDeThread* Context;
        ~Restaura() { PosaThreadPrincipal(Context); }
    } restaura{context};

    // Turns the rows of TXTEM on the given connection into lines of company, tax number and
    // settlement amount. Both report parts are read this way, so the same expected list serves for
    // the two.
    const auto llegeix = [](DbConnection* parConnexio) {
        QStringList files;
        auto q = parConnexio->Open(QStringLiteral("SELECT D_EMPRESA,E_NIF,D_084_7 FROM TXTEM"));
        while (q->Next())
            files << QStringLiteral("%1 %2 %3").arg(q->Value(0).toInt()).arg(q->Value(1).toString().trimmed(),
                                                                           Money::fromVariant(q->Value(2)).toString());
        return files;
    };
    // D_087 is 0, so D_084's 20 is expected in the _7 field. The amount is formatted by Money on
    // both sides, which keeps the comparison free of the engine's own number format.
    const QStringList esperades = {QStringLiteral("3904 12345678Z ") + Money(20).toString()};
    tTXB390F esborrany;

    tLLDocument document;
    document.ThreadM72Ptr = context;
    auto* fusio = new tLLFusionRTF(&document);
    fusio->Opcions.fPosaValorOpcio(QStringLiteral("Periodo"), QStringLiteral("AN"));
    fusio->Opcions.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"), QStringLiteral("3904"));
    esborrany.Previ(fusio);
    // The merge part hands over its connection as an integer in a dynamic property. An unset
    // property converts to 0, so the check has to come before the cast back to a pointer.
    const quintptr adreca = fusio->property("ConexionTablaTemporal").value<quintptr>();
    ASSERT_NE(adreca, quintptr(0)) << "the merge part got no data";
    EXPECT_EQ(llegeix(reinterpret_cast<DbConnection*>(adreca)), esperades);

    tLLDocument documentBandes;
    documentBandes.ThreadM72Ptr = context;
    auto* informe = new tLLInforme(&documentBandes);
    informe->Opcions.fPosaValorOpcio(QStringLiteral("Periodo"), QStringLiteral("AN"));
    informe->Opcions.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"), QStringLiteral("3904"));
    // The same draft object now prepares a banded part, which receives its connection in a member
    // instead of a property. Previ is called by hand in both cases, with no printing involved.
    esborrany.Previ(informe);
    ASSERT_NE(informe->ConnexioSQL, nullptr) << "the banded part got no data";
    EXPECT_EQ(llegeix(informe->ConnexioSQL), esperades);
}

// The draft's RTF text merged with its rows and exported to PDF: [658], [84] and [659] in the
// administrations' column for a return with [87] 100, in the settlement's with every share 0.
TEST_P(Esborrany390Test, TheDraftsRowsMergeIntoItsRtfTextOnePagePerReturn)
{
    Empresa(3902, "12345678Z", "");
    Empresa(3903, "B12345674", "");
    Declaracio(3902, "100");
    Declaracio(3903, "0");
    RegistraExportacionsRender();
    tTXB390F esborrany;
    tLLDocument document;
    document.ThreadM72Ptr = context;
    // The lambda holds the draft by reference, so the draft has to live until printing is
    // finished.
    document.Previ = [&](QObject* parPart) { return esborrany.Previ(parPart); };
    auto* fusio = new tLLFusionRTF(&document);
    // Reads the table that Previ prepares. The order by company fixes the page order that is
    // checked below: 3902 on the first page, 3903 on the second.
    fusio->SQL = QStringLiteral("SELECT * FROM TXTEM ORDER BY D_EMPRESA, D_PERIODO, D_NUM_DEC");
    auto* text = new tLLRTF(fusio);
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 ";
    // One paragraph per field, in the form NAME=<value>. The angle brackets make an empty or
    // padded value visible, and the x is the field's old result: it would remain in the PDF if the
    // merge did not replace it.
    for (const char* field : {"E_NOMBRE", "D_087", "D_658_7", "D_084_7", "D_659_7", "D_658_8", "D_084_8", "D_659_8"})
        rtf += QByteArray(field) + "=<{\\field{\\*\\fldinst MERGEFIELD 0014" + field + "}{\\fldrslt x}}>\\par ";
    ASSERT_TRUE(text->CarregaTexte(rtf + "}"));
    tM72Opcions options;
    // The draft base selects the annual returns of the companies filing the 390.
    options.fPosaValorOpcio(QStringLiteral("Periodo"), QStringLiteral("AN"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(document.InicialitzaImprimir(&Connexio(), options, &buffer, tLLTDIExportPDF)) << document.UltimError.toStdString();
    // The first page is requested before the conditions are tested, because both describe the
    // outcome of that request. Either everything printed or a page number of -1 ends the loop.
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    // A PDF is completed by data at its end, so the buffer is read only after printing has been
    // closed.
    document.FinalitzaImprimir();
    QBuffer pdfBuffer;
    // setData has no effect on an open QBuffer, hence the order of these two calls. A second
    // buffer is used because the first was opened for writing only.
    pdfBuffer.setData(buffer.data());
    pdfBuffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    // Loading from a device returns no status; a failed load is noticed through the page count
    // checked next.
    pdf.load(&pdfBuffer);
    ASSERT_EQ(pdf.pageCount(), 2);
    // Line breaks become bars, so a page can be compared as one string against its joined list of
    // fields.
    const auto page = [&](int parPage) { return pdf.getAllText(parPage).text().remove(u'\r').replace(u'\n', u'|'); };
    // The expected amounts are written with the configured decimal separator, as the report prints
    // them, and not with a fixed comma.
    const QString d10 = Money(10).toString(SeparadorDecimal().at(0)), d20 = Money(20).toString(SeparadorDecimal().at(0)),
                  d30 = Money(30).toString(SeparadorDecimal().at(0));
    EXPECT_EQ(page(0), QStringList({"E_NOMBRE=<EMPRESA 3902>", "D_087=<100>", "D_658_7=<0>", "D_084_7=<0>", "D_659_7=<0>",
                                    "D_658_8=<" + d10 + ">", "D_084_8=<" + d20 + ">", "D_659_8=<" + d30 + ">"})
                           .join(u'|'));
    EXPECT_EQ(page(1), QStringList({"E_NOMBRE=<EMPRESA 3903>", "D_087=<0>", "D_658_7=<" + d10 + ">", "D_084_7=<" + d20 + ">",
                                    "D_659_7=<" + d30 + ">", "D_658_8=<0>", "D_084_8=<0>", "D_659_8=<0>"})
                           .join(u'|'));
}

// The draft the installation ships ("TXB39001"), merged with the rows of two returns in two runs
// of one document, each exported to PDF: the declarant, the representative, page 6 in the
// administrations' column for [87] 100 and in the settlement's with every share 0, the result
// boxes, amounts with thousands and two decimals. The rows of a run are prepared once.
TEST_P(Esborrany390Test, TheShippedDraftMergesEachReturnWithItsPage6ColumnAndItsResult)
{
    Empresa(3902, "12345678Z", "00000000T");
    Empresa(3903, "B12345674", "");
    // The figures agree with each other: 2100 - 35.07 = 2064.93. They also exercise the format:
    // 1234567.5 needs two thousands separators and a padded second decimal, and -35.07 a sign.
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_087,D_658,D_084,D_659,D_092,D_094) "
                       "VALUES (3902,'AN',0,100,1234567.5,2100,-35.07,2100,2064.93)");
    // Again consistent, 999 + 1000 + 1234.56 = 3233.56, with an amount below one and a negative
    // box 85.
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_087,D_658,D_084,D_659,D_085,D_086) "
                       "VALUES (3903,'AN',0,0,0.29,999,1000,-1234.56,3233.56)");
    RegistraExportacionsRender();
    tLLDocument document;
    QString error;
    ASSERT_TRUE(CarregaDocumentDefinicio(document, LlegeixDocumentMaster(QStringLiteral("TXB39001")), nullptr, true, &error))
        << error.toStdString();
    ASSERT_EQ(document.PartsDocument().size(), 1);
    ASSERT_NE(dynamic_cast<tLLFusionRTF*>(document.PartsDocument().first()), nullptr) << "a merge text";
    document.ThreadM72Ptr = context;
    tTXB390F esborrany;
    // Counts the calls that Previ receives for the merge part, so the test can tell one
    // preparation per run from one per page or per row.
    int preparacions = 0;
    document.Previ = [&](QObject* parPart) {
        if (dynamic_cast<tLLFusionRTF*>(parPart))
            ++preparacions;
        return esborrany.Previ(parPart);
    };
    // Prints the shared document for one company and returns the page's text without blanks. It
    // uses EXPECT because ASSERT needs a function returning void, and gives an empty string when
    // there is no page, so the caller's content checks fail without reading a page that is not
    // there.
    const auto executa = [&](int parEmpresa) {
        tM72Opcions options;
        options.fPosaValorOpcio(QStringLiteral("Periodo"), QStringLiteral("AN"));
        options.fPosaValorOpcio(QStringLiteral("Declaraciones"), QStringLiteral("N"));
        options.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"), parEmpresa);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(document.InicialitzaImprimir(&Connexio(), options, &buffer, tLLTDIExportPDF)) << document.UltimError.toStdString();
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir())
            document.ImprimirPlana(n);
        document.FinalitzaImprimir();
        QBuffer pdfBuffer;
        pdfBuffer.setData(buffer.data());
        pdfBuffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&pdfBuffer);
        EXPECT_EQ(pdf.pageCount(), 1) << parEmpresa;
        // The text runs as QtPdf reads them back, without the blanks it may or may not keep between them.
        return pdf.pageCount() > 0 ? pdf.getAllText(0).text().remove(u'\r').remove(u' ') : QString();
    };
    // Cuts the text from the first marker, included, to the next occurrence of the second,
    // excluded; it gives an empty string if either is absent. Searching from des + 1 keeps the end
    // marker from matching at the start position itself.
    const auto tros = [](const QString& parText, const char* parDes, const char* parFins) {
        const qsizetype des = parText.indexOf(QLatin1String(parDes));
        const qsizetype fins = parText.indexOf(QLatin1String(parFins), des + 1);
        return des < 0 || fins < 0 ? QString() : parText.mid(des, fins - des);
    };

    const QString quotes = executa(3902);
    EXPECT_EQ(preparacions, 1) << "the draft rows are prepared once per run";
    EXPECT_TRUE(tros(quotes, "Declarante", "Representante").contains(QStringLiteral("12345678Z"))) << quotes.toStdString();
    // Expected texts are written without blanks, since executa has removed them: the company's
    // name appears as EMPRESA3902.
    EXPECT_TRUE(tros(quotes, "Declarante", "Representante").contains(QStringLiteral("EMPRESA3902")));
    const QString representant = tros(quotes, "Representante", "6.Resultado");
    for (const char* text : {"00000000T", "REPRESENTANTE", "MAYOR12", "08001", "BARCELONA", "930000000"})
        EXPECT_TRUE(representant.contains(QLatin1String(text))) << text << " in " << representant.toStdString();
    // The three settlement boxes have to print as zero when the share is 100. The colon belongs to
    // the pattern: without it, 0,00 would also match the tail of an amount such as 2.100,00.
    const QString liquidacio7 = tros(quotes, "(7)", "(8)");
    EXPECT_EQ(liquidacio7.count(QStringLiteral(":0,00")), 3) << liquidacio7.toStdString();
    const QString administracions8 = tros(quotes, "(8)", "Porcentajes");
    for (const char* amount : {":1.234.567,50", ":2.100,00", ":-35,07"})
        EXPECT_TRUE(administracions8.contains(QLatin1String(amount))) << amount << " in " << administracions8.toStdString();
    EXPECT_TRUE(tros(quotes, "[87]", "[88]").contains(QStringLiteral(":100,00"))) << quotes.toStdString();
    EXPECT_TRUE(quotes.mid(quotes.indexOf(QStringLiteral("[94]"))).contains(QStringLiteral(":2.064,93"))) << quotes.toStdString();

    // The same document object runs again for the other company. Both the counter and the missing
    // first company show that nothing of the earlier run is reused.
    const QString senseQuotes = executa(3903);
    EXPECT_EQ(preparacions, 2) << "a new run prepares its own rows";
    EXPECT_TRUE(senseQuotes.contains(QStringLiteral("EMPRESA3903"))) << senseQuotes.toStdString();
    EXPECT_FALSE(senseQuotes.contains(QStringLiteral("EMPRESA3902"))) << senseQuotes.toStdString();
    const QString representantBuit = tros(senseQuotes, "Representante", "6.Resultado");
    EXPECT_FALSE(representantBuit.contains(QStringLiteral("BARCELONA"))) << "a company without a representative";
    const QString liquidacio = tros(senseQuotes, "(7)", "(8)");
    for (const char* amount : {":0,29", ":999,00", ":1.000,00"})
        EXPECT_TRUE(liquidacio.contains(QLatin1String(amount))) << amount << " in " << liquidacio.toStdString();
    EXPECT_EQ(tros(senseQuotes, "(8)", "Porcentajes").count(QStringLiteral(":0,00")), 3);
    // Five percentages are printed, and none is set for this return: D_087 is 0 and the others
    // were not written.
    EXPECT_EQ(tros(senseQuotes, "Porcentajes", "Resultado").count(QStringLiteral(":0,00")), 5);
    const QString resultat = tros(senseQuotes, "[85]", "[92]");
    EXPECT_TRUE(resultat.contains(QStringLiteral(":-1.234,56"))) << resultat.toStdString();
    EXPECT_TRUE(resultat.contains(QStringLiteral(":3.233,56"))) << resultat.toStdString();
}

// The parameterised tests above exist only through this line, once per engine, with the engine in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Motors, Esborrany390Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

class LlistaDiferencies390 : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistraExportacionsRender();
        // The current hooks are saved before they are replaced, as TearDown has nothing else to
        // restore them from. The new ones are built on fErrors, which therefore has to exist for
        // as long as they are installed.
        fAbans = HooksLlista();
        tM72HooksLlista hooks = HooksDocumentsMaster(fErrors);
        PosaHooksLlista(hooks);
    }
    void TearDown() override { PosaHooksLlista(fAbans); }
    tM72HooksLlista fAbans;
    QStringList fErrors;
};

TEST_F(LlistaDiferencies390, TheListPrintsEveryRowInOrder)
{
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("diferencies390.pdf"));
    // Both passes export to the same path, so the second also shows that the file is replaced and
    // not added to.
    for (int passada = 0; passada < 2; ++passada) {
        // Created anew in each pass and released at its end, together with the rows of that pass.
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        tM72TaulaMemoria& t = tTXLlistatErrorVerificar390_303::CreaTaulaTemporalErrors(connexio);
        // Append starts a record and Post stores it, so the fields have to be set between the two.
        // The error text is the same for all rows.
        const auto fila = [&t](int parNumero, const char* parCasella, const char* par390, const char* par303) {
            t.Append();
            t.SetFieldValue("NUMERO", parNumero);
            t.SetFieldValue("ERROR", QStringLiteral("Casillas distintas"));
            t.SetFieldValue("CASILLA", QLatin1String(parCasella));
            t.SetFieldValue("VALOR390", M(par390).toVariant());
            t.SetFieldValue("VALOR303", M(par303).toVariant());
            t.Post();
        };
        if (passada == 0) {
            fila(1, "[01]+[03]+[05]", "199.99", "200");
            fila(2, "[27]", "6", "5");
        } else {
            fila(1, "[95]", "1234.5", "0");  // a fresh table: the first run's rows are gone
        }
        tM72Opcions opcions;
        opcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        opcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportPDF));
        opcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        // The list is given the connection, not t: it reads the posted rows from there.
        tTXLlistatErrorVerificar390_303::MostraLlistaErrors(*connexio, tM72DestiLlistaExporta, opcions);
        QPdfDocument pdf;
        // Fatal, because the text below is taken from page 0; the hooks' collected errors are
        // shown as the likely reason.
        ASSERT_EQ(pdf.load(fitxer), QPdfDocument::Error::None) << fErrors.join(u'\n').toStdString();
        ASSERT_EQ(pdf.pageCount(), 1);
        const QString text = pdf.getAllText(0).text();
        EXPECT_TRUE(text.contains("Diferencias entre el modelo 390 y los modelos 303")) << text.toStdString();
        if (passada == 0) {
            EXPECT_TRUE(text.contains("[01]+[03]+[05]")) << text.toStdString();
            EXPECT_TRUE(text.contains("199,99")) << text.toStdString();
            // Compares positions in the page's text. If the second box were missing its index
            // would be -1 and the comparison would fail too.
            EXPECT_LT(text.indexOf("[01]+[03]+[05]"), text.indexOf("[27]"));
        } else {
            EXPECT_TRUE(text.contains("1.234,50")) << text.toStdString();
            EXPECT_FALSE(text.contains("[27]")) << text.toStdString();
        }
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

}  // namespace

