// The libraries that the program opens at their first use: before it none is loaded, and
// each call reaches the real library with its arguments intact (curl's options of every
// argument type, XLSX cells of every kind).

#include <cups/cups.h>
#include <curl/curl.h>
#include <qpdf/qpdf-c.h>
#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

bool Carregada(const char* parBiblioteca)
{
    void* biblioteca = dlopen(parBiblioteca, RTLD_NOW | RTLD_NOLOAD);
    if (biblioteca)
        dlclose(biblioteca);
    return biblioteca != nullptr;
}

size_t Rep(char* parDades, size_t parMida, size_t parQuants, void* parDesti)
{
    static_cast<QByteArray*>(parDesti)->append(parDades, qsizetype(parMida * parQuants));
    return parMida * parQuants;
}

// Runs first: nothing of the program has called any of them yet.
TEST(LlibreriesDiferides, AAreNotLoadedBeforeTheirFirstUse)
{
    for (const char* biblioteca : {TAXORA_SONAME_CURL, TAXORA_SONAME_CUPS, TAXORA_SONAME_QPDF, TAXORA_SONAME_XLSXWRITER})
        EXPECT_FALSE(Carregada(biblioteca)) << biblioteca;
}

TEST(LlibreriesDiferides, CurlGetsEveryKindOfOptionAndAnswers)
{
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("casilla.txt")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("Casilla 27: 1.234,56\n");
    fitxer.close();

    ASSERT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_CURL));
    QByteArray rebut;
    const QByteArray url = "file://" + QFile::encodeName(fitxer.fileName());
    // A text, a function, a pointer, a number and a large number.
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_URL, url.constData()), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Rep), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &rebut), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(12)), CURLE_OK);
    ASSERT_EQ(curl_easy_perform(curl), CURLE_OK);
    EXPECT_EQ(rebut, QByteArray("1.234,56\n"));
    curl_off_t mida = 0;
    EXPECT_EQ(curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &mida), CURLE_OK);
    EXPECT_EQ(mida, 9);
    // A number out of its range is refused by curl itself.
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_TIMEOUT, -1L), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_STREQ(curl_easy_strerror(CURLE_OK), "No error");

    curl_slist* capcaleres = curl_slist_append(nullptr, "Accept: text/xml");
    ASSERT_NE(capcaleres, nullptr);
    EXPECT_STREQ(capcaleres->data, "Accept: text/xml");
    curl_slist_free_all(capcaleres);
    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* part = curl_mime_addpart(mime);
    EXPECT_EQ(curl_mime_data(part, "<a/>", CURL_ZERO_TERMINATED), CURLE_OK);
    EXPECT_EQ(curl_mime_type(part, "text/xml"), CURLE_OK);
    EXPECT_EQ(curl_mime_filename(part, "a.xml"), CURLE_OK);
    EXPECT_EQ(curl_mime_encoder(part, "no such encoding"), CURLE_BAD_FUNCTION_ARGUMENT);
    curl_mime_free(mime);
    curl_easy_reset(curl);
    curl_easy_cleanup(curl);
}

TEST(LlibreriesDiferides, XlsxwriterWritesAWorkbook)
{
    QTemporaryDir carpeta;
    const QByteArray cami = QFile::encodeName(carpeta.filePath(QStringLiteral("llibre.xlsx")));
    lxw_workbook* llibre = workbook_new(cami.constData());
    ASSERT_NE(llibre, nullptr);
    lxw_worksheet* full = workbook_add_worksheet(llibre, "Modelo 303");
    lxw_format* format = workbook_add_format(llibre);
    format_set_num_format(format, "#,##0.00");
    EXPECT_EQ(worksheet_set_column(full, 0, 2, 18.5, nullptr), LXW_NO_ERROR);
    EXPECT_EQ(worksheet_write_string(full, 0, 0, "Casilla 27", nullptr), LXW_NO_ERROR);
    EXPECT_EQ(worksheet_write_number(full, 0, 1, 1234.56, format), LXW_NO_ERROR);
    lxw_datetime dia = {2018, 12, 31, 0, 0, 0};
    EXPECT_EQ(worksheet_write_datetime(full, 0, 2, &dia, format), LXW_NO_ERROR);
    // A row past the sheet's last is refused.
    EXPECT_EQ(worksheet_write_number(full, LXW_ROW_MAX, 0, 1, nullptr), LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    ASSERT_EQ(workbook_close(llibre), LXW_NO_ERROR);
    EXPECT_STRNE(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED), "");
    QFile fitxer(QFile::decodeName(cami));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fitxer.read(2) == "PK");
}

TEST(LlibreriesDiferides, QpdfReadsAndRefusesWhatIsNoPdf)
{
    qpdf_data pdf = qpdf_init();
    ASSERT_NE(pdf, nullptr);
    qpdf_silence_errors(pdf);
    const char brossa[] = "no es un PDF";
    EXPECT_NE(qpdf_read_memory(pdf, "brossa", brossa, sizeof brossa - 1, nullptr), QPDF_SUCCESS);
    qpdf_cleanup(&pdf);
    EXPECT_EQ(pdf, nullptr);
}

TEST(LlibreriesDiferides, CupsAnswersForAPrinterThatIsNot)
{
    EXPECT_EQ(cupsGetNamedDest(CUPS_HTTP_DEFAULT, "taxora-no-existe", nullptr), nullptr);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_CUPS));
}

}  // namespace
