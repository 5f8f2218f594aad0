// The program's modules: the program needs none of their libraries to start, a module is not
// loaded before its service is first used, each answers through its table with the real
// library, and one that cannot be loaded is told in Spanish (missing, not a library, of
// another version) instead of ending the program.

#include "M72.Defs.Entorn.h"
#include "CarregaModul.h"
#include "CopiaSeguretatCorreu.h"
#include "M72.Defs.Errors.h"
#include "ModulEnvios.h"
#include "ModulImpresion.h"
#include "ModulMetarchivos.h"
#include "ModulPdf.h"
#include "ModulXlsx.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

// A library by its soname, a module by its file beside the test.
bool Carregat(const char* parFitxer)
{
    // dlopen looks up a bare soname by itself. The program's own modules are named by full path
    // instead, in the first of the module folders, so that list must not be empty.
    QByteArray cami = parFitxer;
    if (cami.startsWith("libtaxora7_"))
        cami = QFile::encodeName(CarpetesModuls().constFirst()) + '/' + cami;
    // RTLD_NOLOAD gives a handle only for a library already in the process and loads nothing, so
    // asking does not change the answer. A handle it does give counts as one more use, which the
    // dlclose below gives back.
    void* biblioteca = dlopen(cami.constData(), RTLD_NOW | RTLD_NOLOAD);
    if (biblioteca)
        dlclose(biblioteca);
    return biblioteca != nullptr;
}

// The libraries that only a module links (their sonames' beginnings).
const char* const cLlibreriesDelsModuls[] = {"libcurl", "libcups", "libqpdf", "libxlsxwriter",
                                             "libwmf",  "libgmime", "libtaxora7_"};

// Reads the NEEDED entries in the built executable's dynamic section. These are its direct
// dependencies: a library that comes in through another library is not listed here.
TEST(Moduls, TheProgramNeedsNoneOfTheirLibrariesToStart)
{
    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), QStringLiteral(TAXORA7_EXE)});
    ASSERT_TRUE(objdump.waitForFinished(60000));
    ASSERT_EQ(objdump.exitCode(), 0) << objdump.readAllStandardError().constData();
    QStringList necessaries;
    for (const QByteArray& linia : objdump.readAllStandardOutput().split('\n')) {
        // A line such as "  NEEDED      libQt6Core.so.6" is reduced to two words; section titles
        // and other entries fail the test on the count or on the first word.
        const QList<QByteArray> camps = linia.simplified().split(' ');
        if (camps.size() == 2 && camps[0] == "NEEDED")
            necessaries << QString::fromLatin1(camps[1]);
    }
    // Qt must be in the list: were the output not understood, the list would be empty and the loop
    // below would pass without checking a thing.
    ASSERT_TRUE(necessaries.contains(QStringLiteral("libQt6Core.so.6"))) << necessaries.join(' ').toStdString();
    // Compared by beginnings, so "libcurl.so.4" is caught by "libcurl" whatever its version
    // number.
    for (const QString& necessaria : necessaries)
        for (const char* llibreria : cLlibreriesDelsModuls)
            EXPECT_FALSE(necessaria.startsWith(QLatin1String(llibreria))) << necessaria.toStdString();
}

// A metafile of 200 x 100 logical units (no placeable header) whose only drawing is a red
// rectangle over all of it: its 16-bit words, little-endian.
QByteArray MetafileVermell()
{
    // Each record starts with its own length in words, low word first, then its function and its
    // parameters. A changed record means new header figures too: 9 + 5 + 5 + 7 + 4 + 7 + 3 = 40
    // words, the largest 7.
    static const quint16 paraules[] = {
        1, 9, 0x0300, 40, 0, 1, 7, 0, 0,  // header: 40 words in all, 1 object, largest record 7 words
        5, 0, 0x020B, 0, 0,               // window origin 0, 0
        5, 0, 0x020C, 100, 200,           // window extent: 100 high, 200 wide
        7, 0, 0x02FC, 0, 0x00FF, 0, 0,    // solid brush, red (0x000000FF)
        4, 0, 0x012D, 0,                  // select it
        7, 0, 0x041B, 100, 200, 0, 0,     // rectangle: bottom, right, top, left
        3, 0, 0x0000,                     // end
    };
    QByteArray bytes;
    // Low byte first whatever the machine's own order: 0x0300 goes out as 00 03.
    for (const quint16 paraula : paraules)
        bytes.append(char(paraula & 0xFF)).append(char(paraula >> 8));
    return bytes;
}

// What is loaded belongs to the whole process, so the first two checks hold only while nothing run
// earlier in it has drawn a metafile.
TEST(Moduls, TheMetafilesModuleIsLoadedAtTheFirstPictureAndDrawsIt)
{
    EXPECT_FALSE(Carregat("libtaxora7_metarchivos.so"));
    EXPECT_FALSE(Carregat("libwmf-0.2.so.7"));
    // The 200 x 100 picture is asked for at a tenth of its size, with the same proportions, so the
    // rectangle should cover the image and its middle pixel, 10, 5, must be red.
    const QImage imatge = ModulMetarchivos().DibuixaWmf(MetafileVermell(), QSize(20, 10));
    EXPECT_TRUE(Carregat("libtaxora7_metarchivos.so"));
    ASSERT_FALSE(imatge.isNull());
    EXPECT_EQ(imatge.size(), QSize(20, 10));
    // The mask drops the alpha byte. The metafile keeps red in the lowest byte and QRgb in the
    // third, so a drawing with red and blue exchanged would give 0x0000FF and fail.
    EXPECT_EQ(imatge.pixel(10, 5) & 0xFFFFFF, 0xFF0000u);
    // What is no metafile draws nothing.
    EXPECT_TRUE(ModulMetarchivos().DibuixaWmf(QByteArray(64, 'x'), QSize(20, 10)).isNull());
}

// Write function for libcurl, which may call it several times in one transfer, so it appends. It
// must return the number of bytes it was given: with any other number libcurl ends the transfer
// with a write error.
size_t Rep(char* parDades, size_t parMida, size_t parQuants, void* parDesti)
{
    static_cast<QByteArray*>(parDesti)->append(parDades, qsizetype(parMida * parQuants));
    return parMida * parQuants;
}

TEST(Moduls, TheSendingModuleTransfersWithOptionsOfEveryKind)
{
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("casilla.txt")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    // 21 bytes: "Casilla 27: " is 12 and the amount with its line end is 9. The resume offset and
    // the sizes expected below depend on this split.
    fitxer.write("Casilla 27: 1.234,56\n");
    fitxer.close();

    const tModulEnvios& curl = ModulEnvios();
    ASSERT_EQ(curl.global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
    CURL* h = curl.easy_init();
    ASSERT_NE(h, nullptr);
    QByteArray rebut;
    // A file URL lets the real library carry out a transfer with no network or server.
    const QByteArray url = "file://" + QFile::encodeName(fitxer.fileName());
    // A text, a function, a pointer, a number and a large number.
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_URL, url.constData()), CURLE_OK);
    // libcurl reads each value with the type its option calls for, without converting it. Hence
    // the long in 30L and the curl_off_t around 12 further down: a plain int there could be
    // misread.
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, Rep), CURLE_OK);
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_WRITEDATA, &rebut), CURLE_OK);
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_TIMEOUT, 30L), CURLE_OK);
    // Skips the first 12 bytes, so only the amount arrives and the download size is 21 - 12 = 9.
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_RESUME_FROM_LARGE, curl_off_t(12)), CURLE_OK);
    ASSERT_EQ(curl.easy_perform(h), CURLE_OK);
    EXPECT_EQ(rebut, QByteArray("1.234,56\n"));
    curl_off_t mida = 0;
    EXPECT_EQ(curl.easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &mida), CURLE_OK);
    EXPECT_EQ(mida, 9);
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_TIMEOUT, -1L), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_STREQ(curl.easy_strerror(CURLE_OK), "No error");
    // The form is never attached to a transfer; it only exercises the table's mime entries.
    // Freeing it frees its part as well, and that is done while the handle it was made for still
    // exists.
    curl_mime* mime = curl.mime_init(h);
    curl_mimepart* part = curl.mime_addpart(mime);
    EXPECT_EQ(curl.mime_data(part, "<a/>", CURL_ZERO_TERMINATED), CURLE_OK);
    EXPECT_EQ(curl.mime_type(part, "text/xml"), CURLE_OK);
    EXPECT_EQ(curl.mime_encoder(part, "no such encoding"), CURLE_BAD_FUNCTION_ARGUMENT);
    curl.mime_free(mime);
    // Clears the options but keeps the handle. The resume offset of 12 goes with them, so the
    // second transfer brings the whole file, and the URL, function and destination have to be set
    // again.
    curl.easy_reset(h);

    // The same file through a multi handle, as the agency-page lookup reads it.
    rebut.clear();
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_URL, url.constData()), CURLE_OK);
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, Rep), CURLE_OK);
    EXPECT_EQ(curl.easy_setopt(h, CURLOPT_WRITEDATA, &rebut), CURLE_OK);
    CURLM* multi = curl.multi_init();
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(curl.multi_add_handle(multi, h), CURLM_OK);
    int enCurs = 1;
    // Starts as an error, so a transfer that never reports its end fails the check below.
    CURLcode resultat = CURLE_COULDNT_CONNECT;
    // enCurs starts at 1 to enter the loop. Each round waits 50 ms at most, so 1000 rounds stop a
    // stuck transfer after about 50 seconds.
    for (int volta = 0; enCurs > 0 && volta < 1000; ++volta) {
        ASSERT_EQ(curl.multi_perform(multi, &enCurs), CURLM_OK);
        if (enCurs > 0) {
            ASSERT_EQ(curl.multi_poll(multi, nullptr, 0, 50, nullptr), CURLM_OK);
        }
    }
    int queden = 0;
    // multi_perform's own result speaks only for the multi handle; the transfer's result comes in
    // this message. It must be read before the handle is removed, as the message does not outlive
    // that.
    while (CURLMsg* missatge = curl.multi_info_read(multi, &queden))
        if (missatge->msg == CURLMSG_DONE)
            resultat = missatge->data.result;
    EXPECT_EQ(resultat, CURLE_OK);
    EXPECT_EQ(rebut, QByteArray("Casilla 27: 1.234,56\n"));
    // The order matters: the easy handle leaves the multi handle first, then each is cleaned up.
    EXPECT_EQ(curl.multi_remove_handle(multi, h), CURLM_OK);
    EXPECT_EQ(curl.multi_cleanup(multi), CURLM_OK);
    curl.easy_cleanup(h);
}

TEST(Moduls, TheWorkbooksModuleWritesAWorkbook)
{
    QTemporaryDir carpeta;
    const QByteArray cami = QFile::encodeName(carpeta.filePath(QStringLiteral("llibre.xlsx")));
    const tModulXlsx& xlsx = ModulXlsx();
    // Only sets up the workbook in memory under its file name; the finished file is there after
    // book_close.
    lxw_workbook* llibre = xlsx.book_new(cami.constData());
    ASSERT_NE(llibre, nullptr);
    lxw_worksheet* full = xlsx.book_add_worksheet(llibre, "Modelo 303");
    lxw_format* format = xlsx.book_add_format(llibre);
    xlsx.format_num_format(format, "#,##0.00");
    EXPECT_EQ(xlsx.sheet_set_column(full, 0, 2, 18.5, nullptr), LXW_NO_ERROR);
    EXPECT_EQ(xlsx.sheet_write_string(full, 0, 0, "Casilla 27", nullptr), LXW_NO_ERROR);
    EXPECT_EQ(xlsx.sheet_write_number(full, 0, 1, 1234.56, format), LXW_NO_ERROR);
    lxw_datetime dia = {2018, 12, 31, 0, 0, 0};
    EXPECT_EQ(xlsx.sheet_write_datetime(full, 0, 2, &dia, format), LXW_NO_ERROR);
    // Rows count from 0, so LXW_ROW_MAX is one past the last. The cell is refused with an error
    // code and the workbook can still be closed properly.
    EXPECT_EQ(xlsx.sheet_write_number(full, LXW_ROW_MAX, 0, 1, nullptr), LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    // Closing writes the file and frees the workbook with its sheets and formats, so llibre, full
    // and format must not be used after this.
    ASSERT_EQ(xlsx.book_close(llibre), LXW_NO_ERROR);
    EXPECT_STRNE(xlsx.strerror(LXW_ERROR_MEMORY_MALLOC_FAILED), "");
    QFile fitxer(QFile::decodeName(cami));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // An .xlsx file is a ZIP archive, and those begin with "PK".
    EXPECT_TRUE(fitxer.read(2) == "PK");
}

TEST(Moduls, ThePdfModuleProtectsADocumentAndRefusesWhatIsNoPdf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: at its end the painter is destroyed first and then the writer,
        // which completes the document. Only after that does the buffer hold a whole PDF to
        // protect.
        QPdfWriter escriptor(&buffer);
        QPainter pintor(&escriptor);
        pintor.drawText(100, 100, QStringLiteral("Modelo 303"));
    }
    QByteArray xifrat;
    ASSERT_TRUE(ModulPdf().XifraNoRectificable(buffer.data(), "propietari", xifrat));
    EXPECT_TRUE(xifrat.startsWith("%PDF"));
    // The encryption dictionary is not itself encrypted, so its entries can be looked for as text.
    EXPECT_TRUE(xifrat.contains("/Encrypt"));
    // AES-256 (revision 6); printing and copying allowed, changes not.
    EXPECT_TRUE(xifrat.contains("/R 6"));
    EXPECT_FALSE(ModulPdf().XifraNoRectificable("no es un PDF", "propietari", xifrat));
}

TEST(Moduls, ThePrintingModuleAnswersForAPrinterThatIsNot)
{
    EXPECT_TRUE(ModulImpresion().ValorsOpcio(QStringLiteral("taxora-no-existe"), "media-source").isEmpty());
    // Asked after the call, this shows the empty answer came with the module loaded and not from a
    // failure to load it.
    EXPECT_TRUE(Carregat("libtaxora7_impresion.so"));
}

// The backup mails are read by the mail module through the backup's own reading.
TEST(Moduls, TheMailModuleReadsABackupMailWithItsAttachment)
{
    // Chosen for what the reading has to undo: a subject in quoted-printable UTF-8, a body only in
    // HTML, and a base64 attachment whose name tries to climb out of its folder.
    static const char missatge[] =
        "From: Puig <puig@example.com>\r\n"
        "To: copies@example.com\r\n"
        "Subject: =?utf-8?q?Copia_de_seguridad_a=C3=B1o?=\r\n"
        "Date: Mon, 31 Dec 2018 10:00:00 +0100\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"limit\"\r\n"
        "\r\n"
        "--limit\r\n"
        "Content-Type: text/html; charset=utf-8\r\n"
        "\r\n"
        "<p>Adjunta la copia.</p>\r\n"
        "--limit\r\n"
        "Content-Type: application/zip; name=\"copia.zip\"\r\n"
        "Content-Disposition: attachment; filename=\"../copia.zip\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "\r\n"
        "UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA==\r\n"
        "--limit--\r\n";
    QTemporaryDir carpeta;
    tM72MissatgeCopia llegit;
    QString error;
    ASSERT_TRUE(LlegeixMissatgeCopia(QByteArray(missatge), carpeta.path(), llegit, &error)) << error.toStdString();
    EXPECT_EQ(llegit.Assumpte, QStringLiteral("Copia de seguridad año"));
    EXPECT_EQ(llegit.Text, QStringLiteral("Adjunta la copia."));
    // The "../" of the attachment's name is dropped: the file is written inside the folder given,
    // not in the one above it.
    ASSERT_EQ(llegit.Adjunts, QStringList{carpeta.filePath(QStringLiteral("copia.zip"))});
    QFile adjunt(llegit.Adjunts.first());
    ASSERT_TRUE(adjunt.open(QIODevice::ReadOnly));
    // The signature a ZIP with no entries starts with, which shows the base64 was decoded to
    // bytes.
    EXPECT_EQ(adjunt.readAll().left(4), QByteArray("PK\x05\x06"));

    RegMiss capcalera;
    // Only the header is handed over: the first blank line ends it, and the + 4 keeps that line's
    // \r\n\r\n in the text.
    ASSERT_TRUE(LlegeixCapcaleraCopia(QByteArray(missatge).left(QByteArray(missatge).indexOf("\r\n\r\n") + 4), capcalera));
    EXPECT_EQ(capcalera.From, QStringLiteral("puig@example.com"));
    EXPECT_EQ(capcalera.Subject, QStringLiteral("Copia de seguridad año"));
}

// A module that cannot be loaded raises the text the user is shown, whatever the reason.
TEST(Moduls, AModuleThatCannotBeLoadedIsToldInSpanish)
{
    QTemporaryDir carpeta;
    QFile falsa(carpeta.filePath(QStringLiteral("libtaxora7_pdf.so")));
    ASSERT_TRUE(falsa.open(QIODevice::WriteOnly));
    falsa.write("no es una biblioteca");
    falsa.close();
    // A module of this build under another name stands for one of another version.
    ASSERT_TRUE(QFile::copy(CarpetesModuls().constLast() + QStringLiteral("/libtaxora7_impresion.so"),
                            carpeta.filePath(QStringLiteral("libtaxora7_xlsx.so"))));
    // Set after the copy above, which needs the usual folders. From here the temporary folder is
    // the only one, so the missing module cannot be found elsewhere.
    PosaVariableEntorn("TAXORA_MODULES", QFile::encodeName(carpeta.path()));
    ASSERT_EQ(CarpetesModuls(), QStringList{carpeta.path()});
    struct Cas {
        const char* fitxer;
        const char* servei;
        const char* entrada;
        QString missatge;
    };
    // One case for each reason: the first file was never put in the folder, the second is plain
    // text, and the third is a genuine library that answers for another module.
    const Cas casos[] = {
        {"libtaxora7_envios.so", "de envíos", "taxora7_modul_envios_1",
         QStringLiteral("No se puede cargar el módulo de envíos (libtaxora7_envios.so): no está en ") + carpeta.path()},
        {"libtaxora7_pdf.so", "de PDF protegidos", "taxora7_modul_pdf_1",
         QStringLiteral("No se puede cargar el módulo de PDF protegidos (libtaxora7_pdf.so): ") + carpeta.path()
             + QStringLiteral("/libtaxora7_pdf.so")},
        {"libtaxora7_xlsx.so", "de libros Excel", "taxora7_modul_xlsx_1",
         QStringLiteral("No se puede cargar el módulo de libros Excel (libtaxora7_xlsx.so): no es de esta versión del programa")},
    };
    for (const Cas& cas : casos) {
        try {
            // Returning at all is the failure. A different kind of exception is not caught here
            // and fails the test too.
            CarregaModul(cas.fitxer, QString::fromUtf8(cas.servei), cas.entrada);
            ADD_FAILURE() << cas.fitxer << " was loaded";
        } catch (const EM72Error& error) {
            // Only the beginning is compared, because the text may go on with the system loader's
            // own words, as after the path in the second case.
            EXPECT_TRUE(error.Missatge().startsWith(cas.missatge)) << error.Missatge().toStdString();
        }
    }
    // The variable belongs to the whole process; removing it gives the usual folders back to
    // whatever runs next.
    TreuVariableEntorn("TAXORA_MODULES");
}

}  // namespace
