// The libraries that the program opens at their first use: its start needs none of them,
// before it none is loaded, and each call reaches the real library with its arguments intact
// (curl's options of every argument type, XLSX cells of every kind, SQLite's values of every
// type, MariaDB's options of one and two arguments).

#include <cups/cups.h>
#include <curl/curl.h>
#include <errmsg.h>
#include <freexl.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <mysql.h>
#include <qpdf/qpdf-c.h>
#include <sqlite3.h>
#include <xlsxwriter.h>
#include <zint.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// GLib's headers name a struct member as Qt's keyword macro does.
#ifdef signals
#undef signals
#endif
#include <gmime/gmime.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Asks whether the library is already in this process without bringing it in: with RTLD_NOLOAD,
// dlopen returns a handle for a loaded library and null otherwise. Without that flag the question
// itself would load the library and the answer would mean nothing.
bool Carregada(const char* parBiblioteca)
{
    void* biblioteca = dlopen(parBiblioteca, RTLD_NOW | RTLD_NOLOAD);
    // Even with RTLD_NOLOAD a successful dlopen adds a reference, so it is given back here. After
    // that the pointer is no longer used as a handle, just compared with null.
    if (biblioteca)
        dlclose(biblioteca);
    return biblioteca != nullptr;
}

// Write callback for curl. The data may come in several pieces, so each is appended to the
// QByteArray that CURLOPT_WRITEDATA names. The returned count must equal the bytes offered: curl
// takes a different number as a write error and ends the transfer.
size_t Rep(char* parDades, size_t parMida, size_t parQuants, void* parDesti)
{
    static_cast<QByteArray*>(parDesti)->append(parDades, qsizetype(parMida * parQuants));
    return parMida * parQuants;
}

// The SONAMEs of the libraries opened at their first use.
const char* const cDiferides[] = {
    TAXORA_SONAME_CURL,    TAXORA_SONAME_CUPS,   TAXORA_SONAME_QPDF, TAXORA_SONAME_XLSXWRITER,
    TAXORA_SONAME_MARIADB, TAXORA_SONAME_SQLITE, TAXORA_SONAME_ZIP,  TAXORA_SONAME_FREEXL,
    TAXORA_SONAME_GMIME,   TAXORA_SONAME_ZINT,   TAXORA_SONAME_WMF,  TAXORA_SONAME_WMFLITE,
};

// Runs first: nothing of the program has called any of them yet.
TEST(LlibreriesDiferides, AAreNotLoadedBeforeTheirFirstUse)
{
    // The check depends on its place: the tests below open these libraries in this same process,
    // and the later ones would find them loaded. A new test that calls one of them belongs after
    // this one.
    for (const char* biblioteca : cDiferides)
        EXPECT_FALSE(Carregada(biblioteca)) << biblioteca;
}

// A function of one of them that the program calls and this file does not define links the
// library again, and the loader binds it before main().
TEST(LlibreriesDiferides, TheProgramNeedsNoneOfThemToStart)
{
    // Reads the dynamic section of the executable without running it. If objdump cannot be
    // started, waitForFinished returns false and the test stops at the next line, before an exit
    // code is looked at.
    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), QStringLiteral(TAXORA7_EXE)});
    ASSERT_TRUE(objdump.waitForFinished(60000));
    ASSERT_EQ(objdump.exitCode(), 0) << objdump.readAllStandardError().constData();
    QStringList necessaries;
    // A line such as "  NEEDED               libQt6Core.so.6" is reduced by simplified() to single
    // spaces and splits into exactly two fields, the tag and the SONAME. Other lines fail the size
    // or the tag test and are passed over.
    for (const QByteArray& linia : objdump.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> camps = linia.simplified().split(' ');
        if (camps.size() == 2 && camps[0] == "NEEDED")
            necessaries << QString::fromLatin1(camps[1]);
    }
    // Guards against an empty success: if the output were not understood, the list would hold
    // nothing and the loop below would pass without having checked anything. A library that must
    // be there proves that the parsing works.
    ASSERT_TRUE(necessaries.contains(QStringLiteral("libQt6Core.so.6"))) << necessaries.join(' ').toStdString();
    for (const char* biblioteca : cDiferides)
        EXPECT_FALSE(necessaries.contains(QLatin1String(biblioteca))) << biblioteca;
}

TEST(LlibreriesDiferides, CurlGetsEveryKindOfOptionAndAnswers)
{
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("casilla.txt")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    // 21 bytes: "Casilla 27: " takes 12, and "1.234,56" with its line feed takes 9. The resume
    // offset and the expected download size below rest on these counts.
    fitxer.write("Casilla 27: 1.234,56\n");
    fitxer.close();

    ASSERT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_CURL));
    QByteArray rebut;
    // The path is absolute and starts with a slash, so the prefix with two slashes gives a URL
    // with three and an empty host, which is how a local file is named.
    const QByteArray url = "file://" + QFile::encodeName(fitxer.fileName());
    // A text, a function, a pointer, a number and a large number.
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_URL, url.constData()), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Rep), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &rebut), CURLE_OK);
    // The value travels as a variable argument, so its type has to be the one curl reads for this
    // option: a long here, a curl_off_t for the large option below. A plain int is not converted
    // to either.
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L), CURLE_OK);
    // Starts the read at byte 12, so of the 21 bytes curl delivers the last 9. An offset damaged
    // on its way to the library would show in both the text and the size checked below.
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(12)), CURLE_OK);
    ASSERT_EQ(curl_easy_perform(curl), CURLE_OK);
    EXPECT_EQ(rebut, QByteArray("1.234,56\n"));
    // curl writes through this pointer with the width that the requested item has, so the variable
    // must be a curl_off_t; a narrower one would be overrun.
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
    // The part belongs to the mime structure, and freeing the structure frees the part too. As
    // this one is never set on the handle as its body, the test frees it itself, while the handle
    // it was made for still exists.
    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* part = curl_mime_addpart(mime);
    EXPECT_EQ(curl_mime_data(part, "<a/>", CURL_ZERO_TERMINATED), CURLE_OK);
    EXPECT_EQ(curl_mime_type(part, "text/xml"), CURLE_OK);
    EXPECT_EQ(curl_mime_filename(part, "a.xml"), CURLE_OK);
    EXPECT_EQ(curl_mime_encoder(part, "no such encoding"), CURLE_BAD_FUNCTION_ARGUMENT);
    curl_mime_free(mime);
    // Puts the options back to their defaults. Without it the resume offset of 12 would stay in
    // force and the second read would again lack its first 12 bytes. It also clears the URL and
    // the callback, which is why they are set again below.
    curl_easy_reset(curl);

    // The same file through a multi handle, as the agency-page lookup reads it.
    rebut.clear();
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_URL, url.constData()), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Rep), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &rebut), CURLE_OK);
    CURLM* multi = curl_multi_init();
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(curl_multi_add_handle(multi, curl), CURLM_OK);
    // Starts at 1 so that the loop is entered; from then on curl_multi_perform writes the number
    // of transfers still running.
    int enCurs = 1;
    // Starts as a failure, so that a transfer whose end is never reported cannot pass for a good
    // one.
    CURLcode resultat = CURLE_COULDNT_CONNECT;
    // The count of rounds keeps a stuck transfer from hanging the test: with waits of at most 50
    // ms, 1000 rounds give up after about 50 seconds of waiting.
    for (int volta = 0; enCurs > 0 && volta < 1000; ++volta) {
        ASSERT_EQ(curl_multi_perform(multi, &enCurs), CURLM_OK);
        if (enCurs > 0)
            ASSERT_EQ(curl_multi_poll(multi, nullptr, 0, 50, nullptr), CURLM_OK);
    }
    int queden = 0;
    // The codes of the multi functions speak of the multi handle alone; the outcome of the
    // transfer itself comes in a CURLMSG_DONE message. The result is copied out at once, because
    // the message does not outlive the removal of the handle.
    while (CURLMsg* missatge = curl_multi_info_read(multi, &queden))
        if (missatge->msg == CURLMSG_DONE)
            resultat = missatge->data.result;
    EXPECT_EQ(resultat, CURLE_OK);
    EXPECT_EQ(rebut, QByteArray("Casilla 27: 1.234,56\n"));
    // The order matters: the easy handle leaves the multi handle first, then the multi handle is
    // cleaned up, and the easy handle goes last.
    EXPECT_EQ(curl_multi_remove_handle(multi, curl), CURLM_OK);
    EXPECT_EQ(curl_multi_cleanup(multi), CURLM_OK);
    curl_easy_cleanup(curl);
}

TEST(LlibreriesDiferides, XlsxwriterWritesAWorkbook)
{
    QTemporaryDir carpeta;
    const QByteArray cami = QFile::encodeName(carpeta.filePath(QStringLiteral("llibre.xlsx")));
    // This builds the workbook in memory; the file is written by workbook_close. That call also
    // frees the workbook with its sheets and formats, so none of these pointers may be used after
    // it.
    lxw_workbook* llibre = workbook_new(cami.constData());
    ASSERT_NE(llibre, nullptr);
    lxw_worksheet* full = workbook_add_worksheet(llibre, "Modelo 303");
    lxw_format* format = workbook_add_format(llibre);
    format_set_num_format(format, "#,##0.00");
    // Rows and columns count from zero, so 0 to 2 are the columns A to C, the three that are
    // filled below.
    EXPECT_EQ(worksheet_set_column(full, 0, 2, 18.5, nullptr), LXW_NO_ERROR);
    EXPECT_EQ(worksheet_write_string(full, 0, 0, "Casilla 27", nullptr), LXW_NO_ERROR);
    EXPECT_EQ(worksheet_write_number(full, 0, 1, 1234.56, format), LXW_NO_ERROR);
    // A date is stored as a day number, 43465 for this one, and it is the cell's format that makes
    // it look like a date. The amount format serves here because just the return code is checked.
    lxw_datetime dia = {2018, 12, 31, 0, 0, 0};
    EXPECT_EQ(worksheet_write_datetime(full, 0, 2, &dia, format), LXW_NO_ERROR);
    // A row past the sheet's last is refused.
    EXPECT_EQ(worksheet_write_number(full, LXW_ROW_MAX, 0, 1, nullptr), LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    ASSERT_EQ(workbook_close(llibre), LXW_NO_ERROR);
    EXPECT_STRNE(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED), "");
    QFile fitxer(QFile::decodeName(cami));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // An XLSX file is a ZIP archive, and its first entry starts with the letters PK. Finding them
    // shows that the close really wrote a package to disk.
    EXPECT_TRUE(fitxer.read(2) == "PK");
}

TEST(LlibreriesDiferides, QpdfReadsAndRefusesWhatIsNoPdf)
{
    qpdf_data pdf = qpdf_init();
    ASSERT_NE(pdf, nullptr);
    // The read below fails on purpose and the test does not fetch the error it leaves; this keeps
    // the library from reporting it on stderr.
    qpdf_silence_errors(pdf);
    const char brossa[] = "no es un PDF";
    // The size leaves out the terminating zero of the array, so the library sees exactly the 12
    // characters of the text.
    EXPECT_NE(qpdf_read_memory(pdf, "brossa", brossa, sizeof brossa - 1, nullptr), QPDF_SUCCESS);
    // Takes the address of the handle so that it can set it to null once freed, which the next
    // line checks.
    qpdf_cleanup(&pdf);
    EXPECT_EQ(pdf, nullptr);
}

TEST(LlibreriesDiferides, CupsAnswersForAPrinterThatIsNot)
{
    // Null is the answer for an unknown name and also when no print server can be reached, so the
    // test does not need CUPS running on the machine.
    EXPECT_EQ(cupsGetNamedDest(CUPS_HTTP_DEFAULT, "taxora-no-existe", nullptr), nullptr);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_CUPS));
}

TEST(LlibreriesDiferides, SqliteBindsAndReadsValuesOfEveryType)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_SQLITE));
    EXPECT_EQ(sqlite3_extended_result_codes(db, 1), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE caselles (num INTEGER, import REAL, nom TEXT, dades BLOB, res)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO caselles VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_db_handle(insert), db);
    EXPECT_EQ(sqlite3_bind_parameter_count(insert), 5);
    // The zero in the middle and the byte 0xFF tell a blob from a text: handled as a C string, the
    // value would end after its first byte.
    const char dades[] = {'\x01', '\0', '\xFF'};
    // Parameters count from 1, while the columns read below count from 0. The number does not fit
    // in 32 bits, whose signed limit is 2147483647, so an argument cut to an int on its way would
    // come back changed.
    EXPECT_EQ(sqlite3_bind_int64(insert, 1, 5000000000LL), SQLITE_OK);
    EXPECT_EQ(sqlite3_bind_double(insert, 2, 1234.56), SQLITE_OK);
    // The length is given in bytes, without the terminator. SQLITE_TRANSIENT makes SQLite take its
    // own copy during the call, so the caller's buffer need not last until the step.
    EXPECT_EQ(sqlite3_bind_text64(insert, 3, "Lleida", 6, SQLITE_TRANSIENT, SQLITE_UTF8), SQLITE_OK);
    EXPECT_EQ(sqlite3_bind_blob64(insert, 4, dades, sizeof dades, SQLITE_TRANSIENT), SQLITE_OK);
    EXPECT_EQ(sqlite3_bind_null(insert, 5), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    EXPECT_EQ(sqlite3_finalize(insert), SQLITE_OK);
    // The single row inserted counts; the CREATE TABLE before it does not. Autocommit is 1 because
    // no BEGIN has opened a transaction.
    EXPECT_EQ(sqlite3_total_changes64(db), 1);
    EXPECT_EQ(sqlite3_get_autocommit(db), 1);

    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM caselles WHERE num > ?", -1, &select, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_bind_int(select, 1, 27), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    ASSERT_EQ(sqlite3_column_count(select), 5);
    EXPECT_STREQ(sqlite3_column_name(select, 1), "import");
    EXPECT_STREQ(sqlite3_column_decltype(select, 2), "TEXT");
    // This function exists just in builds of SQLite with column metadata enabled, so the library
    // in use must be one of them.
    EXPECT_STREQ(sqlite3_column_table_name(select, 3), "caselles");
    EXPECT_EQ(sqlite3_column_type(select, 0), SQLITE_INTEGER);
    EXPECT_EQ(sqlite3_column_int64(select, 0), 5000000000LL);
    // Exact equality holds here: a REAL is kept as the same 8-byte floating-point number that was
    // bound, with no passage through text.
    EXPECT_EQ(sqlite3_column_double(select, 1), 1234.56);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)), "Lleida");
    // An ASSERT, because the next line reads 3 bytes from the blob's pointer and must not do so if
    // there are fewer. The pointer lasts until the next step or finalize, so the bytes are copied
    // before either.
    ASSERT_EQ(sqlite3_column_bytes(select, 3), 3);
    EXPECT_EQ(QByteArray(static_cast<const char*>(sqlite3_column_blob(select, 3)), 3), QByteArray(dades, 3));
    EXPECT_EQ(sqlite3_column_type(select, 4), SQLITE_NULL);
    EXPECT_EQ(sqlite3_step(select), SQLITE_DONE);
    EXPECT_EQ(sqlite3_finalize(select), SQLITE_OK);

    sqlite3_stmt* dolenta = nullptr;
    // A statement that does not compile leaves the pointer null, so there is nothing to finalize.
    // The error code and message are read straight away, since a later call on the same connection
    // may replace them.
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELEC 1", -1, &dolenta, nullptr), SQLITE_ERROR);
    EXPECT_EQ(dolenta, nullptr);
    EXPECT_EQ(sqlite3_extended_errcode(db), SQLITE_ERROR);
    EXPECT_STREQ(sqlite3_errmsg(db), "near \"SELEC\": syntax error");
    EXPECT_STREQ(sqlite3_errstr(SQLITE_CONSTRAINT), "constraint failed");
    // Both statements have been finalized by now. With one still open, sqlite3_close_v2 would also
    // answer SQLITE_OK but would keep the connection alive until that statement went.
    EXPECT_EQ(sqlite3_close_v2(db), SQLITE_OK);
}

// A port that nothing listens on: bound here, so that no other program takes it meanwhile.
class PortTancat {
public:
    // The socket is bound but listen() is not called, so a TCP connection to it is refused. The
    // zeroed address asks for port 0, which lets the system choose a free one, and getsockname
    // tells which it chose. If a step fails the port stays 0, and the test must check for that.
    PortTancat()
    {
        fSocol = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adreca{};
        adreca.sin_family = AF_INET;
        adreca.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t mida = sizeof adreca;
        if (fSocol >= 0 && bind(fSocol, reinterpret_cast<sockaddr*>(&adreca), mida) == 0
            && getsockname(fSocol, reinterpret_cast<sockaddr*>(&adreca), &mida) == 0)
            fPort = ntohs(adreca.sin_port);
    }
    // Closing gives the port back to the system, so the object has to live until the connection
    // attempt is over.
    ~PortTancat()
    {
        if (fSocol >= 0)
            close(fSocol);
    }
    // A copy would share the descriptor and both destructors would close it; the second close
    // could hit a descriptor opened meanwhile for something else.
    PortTancat(const PortTancat&) = delete;
    PortTancat& operator=(const PortTancat&) = delete;
    unsigned int Port() const { return fPort; }

private:
    int fSocol = -1;
    unsigned int fPort = 0;
};

// An option read back through the library's own function, which the program never calls.
template <typename... Arguments>
int LlegeixOpcio(MYSQL* parMysql, mysql_option parOpcio, Arguments... parArguments)
{
    // Takes the copy of the library already loaded, the one that made parMysql, so a call of the
    // library must have come before. The dlclose below drops just this extra reference, and the
    // function found stays valid while the library's first opening lasts.
    void* biblioteca = dlopen(TAXORA_SONAME_MARIADB, RTLD_NOW | RTLD_NOLOAD);
    // decltype uses the declaration for its type alone and does not evaluate it, so naming the
    // function here leaves no reference that would link the library.
    const auto llegeix = reinterpret_cast<decltype(&mysql_get_optionv)>(dlsym(biblioteca, "mysql_get_optionv"));
    dlclose(biblioteca);
    // Callers expect 0, so the -2 for a function that was not found makes their comparison fail
    // instead of causing a call through null.
    return llegeix ? llegeix(parMysql, parOpcio, parArguments...) : -2;
}

TEST(LlibreriesDiferides, MariadbTakesItsOptionsAndSaysWhyItCannotConnect)
{
    ASSERT_EQ(mysql_library_init(0, nullptr, nullptr), 0);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_MARIADB));
    MYSQL* mysql = mysql_init(nullptr);
    ASSERT_NE(mysql, nullptr);
    // A number, a text, the one of two arguments; an option the library does not know is refused by it.
    const unsigned int espera = 5;
    const unsigned int protocol = MYSQL_PROTOCOL_TCP;
    // Numeric options are passed by address and texts as the pointer itself. The timeout is read
    // back further down, which shows that the value arrived and not just that the call was
    // accepted.
    EXPECT_EQ(mysql_optionsv(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &espera), 0);
    EXPECT_EQ(mysql_optionsv(mysql, MYSQL_OPT_PROTOCOL, &protocol), 0);
    EXPECT_EQ(mysql_optionsv(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4"), 0);
    EXPECT_EQ(mysql_optionsv(mysql, MYSQL_OPT_COMPRESS, nullptr), 0);
    EXPECT_EQ(mysql_optionsv(mysql, MYSQL_OPT_CONNECT_ATTR_ADD, "programa", "Taxora7"), 0);
    EXPECT_NE(mysql_optionsv(mysql, static_cast<mysql_option>(54321), nullptr), 0);
    unsigned int esperaLlegida = 0;
    EXPECT_EQ(LlegeixOpcio(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &esperaLlegida), 0);
    EXPECT_EQ(esperaLlegida, espera);
    char* claus[8] = {};
    char* valors[8] = {};
    // The library wants the address of a pointer to the first slot. An array's own address has
    // another type, hence these two variables.
    char** pClaus = claus;
    char** pValors = valors;
    unsigned int atributs = 0;
    // With null in place of the arrays the call just counts the attributes. The count must be 1
    // before the second call fills the arrays, which have room for 8.
    ASSERT_EQ(LlegeixOpcio(mysql, MYSQL_OPT_CONNECT_ATTRS, nullptr, nullptr, &atributs), 0);
    ASSERT_EQ(atributs, 1u);
    ASSERT_EQ(LlegeixOpcio(mysql, MYSQL_OPT_CONNECT_ATTRS, &pClaus, &pValors, &atributs), 0);
    EXPECT_STREQ(claus[0], "programa");
    EXPECT_STREQ(valors[0], "Taxora7");
    EXPECT_STREQ(mariadb_get_charset_by_nr(45)->csname, "utf8mb4");
    char escapat[32];
    // The 12 characters become 13, as the quote gains a backslash. In the worst case the output
    // takes twice the input and a terminator, 2 * 12 + 1 = 25 bytes, which fits in the 32 of the
    // buffer.
    EXPECT_EQ(mysql_real_escape_string(mysql, escapat, "L'Hospitalet", 12), 13u);
    EXPECT_STREQ(escapat, "L\\'Hospitalet");

    PortTancat tancat;
    ASSERT_NE(tancat.Port(), 0u);
    // A failed connection returns null but leaves the handle to its owner: the error number and
    // text are read from it, and mysql_close still has to free it.
    EXPECT_EQ(mysql_real_connect(mysql, "127.0.0.1", "taxora", "", nullptr, tancat.Port(), nullptr, 0), nullptr);
    EXPECT_EQ(mysql_errno(mysql), unsigned(CR_CONNECTION_ERROR)) << mysql_error(mysql);
    EXPECT_TRUE(QByteArray(mysql_error(mysql)).startsWith("Can't connect to server on '127.0.0.1'")) << mysql_error(mysql);
    mysql_close(mysql);
}

// The private server of the test command, when it runs one (scripts/mariadb-private.sh).
TEST(LlibreriesDiferides, MariadbQueriesAServer)
{
    if (!qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST") || !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_PORT"))
        GTEST_SKIP() << "no private MariaDB server (TAXORA_TEST_MYSQL_HOST and _PORT)";
    const QByteArray host = qgetenv("TAXORA_TEST_MYSQL_HOST");
    const QByteArray usuari = qgetenv("TAXORA_TEST_MYSQL_USER");
    const QByteArray clau = qgetenv("TAXORA_TEST_MYSQL_PASSWORD");
    MYSQL* mysql = mysql_init(nullptr);
    // CLIENT_MULTI_STATEMENTS is needed by the query further down that sends two SELECTs in one
    // text; without it the server would answer that text with a syntax error.
    ASSERT_NE(mysql_real_connect(mysql, host.constData(), usuari.constData(), clau.constData(), nullptr,
                                 qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT").toUInt(), nullptr,
                                 CLIENT_MULTI_STATEMENTS),
              nullptr)
        << mysql_error(mysql);
    // The version is one number: major * 10000 + minor * 100 + patch, so 10.11.6 would be 101106
    // and the limit here stands for 10.0.0.
    EXPECT_GE(mysql_get_server_version(mysql), 100000u);
    EXPECT_NE(QByteArray(mysql_get_server_info(mysql)).indexOf("MariaDB"), -1);
    EXPECT_GT(mysql_thread_id(mysql), 0u);
    // A temporary table goes with the session.
    ASSERT_EQ(mysql_select_db(mysql, "mysql"), 0) << mysql_error(mysql);
    const char crea[] = "CREATE TEMPORARY TABLE taxora_caselles (id INT AUTO_INCREMENT PRIMARY KEY, num INT)";
    ASSERT_EQ(mysql_real_query(mysql, crea, sizeof crea - 1), 0) << mysql_error(mysql);
    const char insereix[] = "INSERT INTO taxora_caselles (num) VALUES (27), (28)";
    ASSERT_EQ(mysql_real_query(mysql, insereix, sizeof insereix - 1), 0) << mysql_error(mysql);
    EXPECT_EQ(mysql_affected_rows(mysql), 2u);
    // A statement of several rows answers the key of its first.
    EXPECT_EQ(mysql_insert_id(mysql), 1u);

    // The two results come one after the other on the same connection. The first has to be taken
    // and freed, and mysql_next_result called, before the second can be read. The ORDER BY makes
    // the row with 27 the first.
    const char consulta[] = "SELECT num, 'Girona' AS ciutat FROM taxora_caselles ORDER BY num; SELECT 3";
    ASSERT_EQ(mysql_real_query(mysql, consulta, sizeof consulta - 1), 0) << mysql_error(mysql);
    EXPECT_EQ(mysql_field_count(mysql), 2u);
    MYSQL_RES* resultat = mysql_store_result(mysql);
    ASSERT_NE(resultat, nullptr);
    ASSERT_EQ(mysql_num_fields(resultat), 2u);
    EXPECT_STREQ(mysql_fetch_fields(resultat)[1].name, "ciutat");
    MYSQL_ROW fila = mysql_fetch_row(resultat);
    ASSERT_NE(fila, nullptr);
    EXPECT_STREQ(fila[0], "27");
    EXPECT_EQ(mysql_fetch_lengths(resultat)[1], 6u);
    mysql_free_result(resultat);
    ASSERT_TRUE(mysql_more_results(mysql));
    ASSERT_EQ(mysql_next_result(mysql), 0);
    // Unlike mysql_store_result, which brings the whole result to the client, this one reads rows
    // from the server as they are fetched. The connection is busy until the fetch that returns
    // null has been reached.
    resultat = mysql_use_result(mysql);
    ASSERT_NE(resultat, nullptr);
    fila = mysql_fetch_row(resultat);
    ASSERT_NE(fila, nullptr);
    EXPECT_STREQ(fila[0], "3");
    EXPECT_EQ(mysql_fetch_row(resultat), nullptr);
    mysql_free_result(resultat);
    EXPECT_FALSE(mysql_more_results(mysql));
    // The answer has three kinds: 0 for another result ready, -1 for none left, a positive number
    // for an error.
    EXPECT_EQ(mysql_next_result(mysql), -1);

    MYSQL_STMT* sentencia = mysql_stmt_init(mysql);
    ASSERT_NE(sentencia, nullptr);
    long long entrada = 29;
    // The zeros matter: the fields not set below then mean a signed value that is not null.
    MYSQL_BIND parametre{};
    parametre.buffer_type = MYSQL_TYPE_LONGLONG;
    parametre.buffer = &entrada;
    const char canvia[] = "UPDATE taxora_caselles SET num = ? WHERE num = 28";
    ASSERT_EQ(mysql_stmt_prepare(sentencia, canvia, sizeof canvia - 1), 0) << mysql_stmt_error(sentencia);
    ASSERT_EQ(mysql_stmt_param_count(sentencia), 1u);
    // Binding keeps the address of the buffer, not its value; entrada is read at each execute. The
    // row with 28 becomes 29.
    ASSERT_FALSE(mysql_stmt_bind_param(sentencia, &parametre));
    ASSERT_EQ(mysql_stmt_execute(sentencia), 0) << mysql_stmt_error(sentencia);
    EXPECT_EQ(mysql_stmt_affected_rows(sentencia), 1u);
    const char afegeix[] = "INSERT INTO taxora_caselles (num) VALUES (?)";
    // Preparing again on the same handle replaces the statement and its bindings, so the parameter
    // is bound once more. The new row gets key 3, as the first insert used 1 and 2.
    ASSERT_EQ(mysql_stmt_prepare(sentencia, afegeix, sizeof afegeix - 1), 0) << mysql_stmt_error(sentencia);
    ASSERT_FALSE(mysql_stmt_bind_param(sentencia, &parametre));
    ASSERT_EQ(mysql_stmt_execute(sentencia), 0) << mysql_stmt_error(sentencia);
    EXPECT_EQ(mysql_stmt_insert_id(sentencia), 3u);

    const char suma[] = "SELECT MAX(num) + ? FROM taxora_caselles";
    ASSERT_EQ(mysql_stmt_prepare(sentencia, suma, sizeof suma - 1), 0) << mysql_stmt_error(sentencia);
    // The table now holds 27, 29 and 29, so MAX(num) + 13 gives the 42 expected below.
    entrada = 13;
    ASSERT_FALSE(mysql_stmt_bind_param(sentencia, &parametre));
    ASSERT_EQ(mysql_stmt_execute(sentencia), 0) << mysql_stmt_error(sentencia);
    // The metadata is a result of its own, with the description of the columns and no rows, and is
    // freed apart from the statement's result.
    MYSQL_RES* metadades = mysql_stmt_result_metadata(sentencia);
    EXPECT_NE(metadades, nullptr);
    mysql_free_result(metadades);
    ASSERT_EQ(mysql_stmt_field_count(sentencia), 1u);
    long long sortida = 0;
    MYSQL_BIND columna{};
    columna.buffer_type = MYSQL_TYPE_LONGLONG;
    columna.buffer = &sortida;
    ASSERT_FALSE(mysql_stmt_bind_result(sentencia, &columna));
    ASSERT_EQ(mysql_stmt_fetch(sentencia), 0);
    EXPECT_EQ(sortida, 42);
    // Cleared so that the 42 checked next can come just from mysql_stmt_fetch_column, which reads
    // column 0 of the current row again without moving to another.
    sortida = 0;
    EXPECT_EQ(mysql_stmt_fetch_column(sentencia, &columna, 0, 0), 0);
    EXPECT_EQ(sortida, 42);
    EXPECT_EQ(mysql_stmt_fetch(sentencia), MYSQL_NO_DATA);
    EXPECT_FALSE(mysql_stmt_more_results(sentencia));
    EXPECT_EQ(mysql_stmt_next_result(sentencia), -1);
    EXPECT_FALSE(mysql_stmt_free_result(sentencia));
    EXPECT_NE(mysql_stmt_prepare(sentencia, "SELEC 1", 7), 0);
    EXPECT_EQ(mysql_stmt_errno(sentencia), 1064u);
    EXPECT_NE(QByteArray(mysql_stmt_error(sentencia)).indexOf("SELEC"), -1) << mysql_stmt_error(sentencia);
    EXPECT_FALSE(mysql_stmt_close(sentencia));
    mysql_close(mysql);
}

// Reads an entry from its start and closes it, so the caller hands over the open file and must not
// use it again. At most 64 bytes are returned, enough for the two entries here, of 20 and 13
// bytes; a longer one would be cut.
QByteArray Llegeix(zip_file_t* parFitxer)
{
    QByteArray dades(64, '\0');
    const zip_int64_t llegits = zip_fread(parFitxer, dades.data(), zip_uint64_t(dades.size()));
    zip_fclose(parFitxer);
    return dades.left(qsizetype(llegits));
}

TEST(LlibreriesDiferides, ZipWritesAnEncryptedArchiveAndReadsItBack)
{
    QTemporaryDir carpeta;
    const QByteArray nota = QFile::encodeName(carpeta.filePath(QStringLiteral("nota.txt")));
    QFile fitxerNota(QFile::decodeName(nota));
    ASSERT_TRUE(fitxerNota.open(QIODevice::WriteOnly));
    fitxerNota.write("Copia de 2018");
    fitxerNota.close();
    const QByteArray cami = QFile::encodeName(carpeta.filePath(QStringLiteral("copia.zip")));

    int error = 0;
    zip_t* arxiu = zip_open(cami.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(arxiu, nullptr) << error;
    EXPECT_TRUE(Carregada(TAXORA_SONAME_ZIP));
    static const char model[] = "Casilla 27: 1.234,56";
    // With a last argument of 0 libzip neither copies nor frees the buffer. It reads it when the
    // archive is closed, so the array has to last until then; being static, it does.
    zip_source_t* memoria = zip_source_buffer(arxiu, model, sizeof model - 1, 0);
    const zip_int64_t primer = zip_file_add(arxiu, "model.txt", memoria, ZIP_FL_ENC_UTF_8);
    ASSERT_EQ(primer, 0) << zip_strerror(arxiu);
    EXPECT_EQ(zip_set_file_compression(arxiu, zip_uint64_t(primer), ZIP_CM_DEFLATE, 9), 0);
    // The file on disk is also read at zip_close and must still exist at that moment. The start 0
    // and length -1 take all of it.
    const zip_int64_t segon = zip_file_add(arxiu, "nota.txt", zip_source_file(arxiu, nota.constData(), 0, -1), 0);
    ASSERT_EQ(segon, 1) << zip_strerror(arxiu);
    EXPECT_EQ(zip_file_set_encryption(arxiu, zip_uint64_t(segon), ZIP_EM_TRAD_PKWARE, "clau"), 0);
    // A name already in the archive is refused, and its source stays the caller's.
    zip_source_t* repetit = zip_source_buffer(arxiu, model, 4, 0);
    EXPECT_EQ(zip_file_add(arxiu, "nota.txt", repetit, 0), -1);
    EXPECT_STREQ(zip_strerror(arxiu), "File already exists");
    zip_source_free(repetit);
    // Here the sources are read, compressed, encrypted and written; the calls above just recorded
    // what to do. On success the archive pointer is freed, so the variable is filled anew by the
    // next zip_open.
    ASSERT_EQ(zip_close(arxiu), 0);

    arxiu = zip_open(cami.constData(), ZIP_RDONLY, &error);
    ASSERT_NE(arxiu, nullptr) << error;
    EXPECT_EQ(zip_get_num_entries(arxiu, 0), 2);
    EXPECT_STREQ(zip_get_name(arxiu, 1, 0), "nota.txt");
    EXPECT_EQ(zip_name_locate(arxiu, "model.txt", 0), 0);
    zip_stat_t estat;
    zip_stat_init(&estat);
    ASSERT_EQ(zip_stat(arxiu, "model.txt", 0, &estat), 0);
    EXPECT_EQ(estat.size, sizeof model - 1);
    EXPECT_EQ(estat.comp_method, ZIP_CM_DEFLATE);
    ASSERT_EQ(zip_stat_index(arxiu, 1, 0, &estat), 0);
    EXPECT_EQ(estat.encryption_method, ZIP_EM_TRAD_PKWARE);
    // This entry opens while no password is set, which shows that the encryption was applied to
    // the other entry alone.
    EXPECT_EQ(Llegeix(zip_fopen(arxiu, "model.txt", 0)), QByteArray(model));
    EXPECT_EQ(zip_fopen_index(arxiu, 1, 0), nullptr);
    EXPECT_STREQ(zip_strerror(arxiu), "No password provided");
    // The password becomes the archive's default for entries opened from now on, so the same open
    // that failed above succeeds below.
    EXPECT_EQ(zip_set_default_password(arxiu, "clau"), 0);
    zip_file_t* xifrat = zip_fopen_index(arxiu, 1, 0);
    ASSERT_NE(xifrat, nullptr) << zip_strerror(arxiu);
    EXPECT_EQ(Llegeix(xifrat), QByteArray("Copia de 2018"));
    // Closes the archive without writing, as nothing in it was changed.
    zip_discard(arxiu);
}

TEST(LlibreriesDiferides, FreexlReadsAReferenceList)
{
    const void* llibre = nullptr;
    EXPECT_EQ(freexl_open("/no/existeix.xls", &llibre), FREEXL_FILE_NOT_FOUND);
    freexl_close(llibre);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_FREEXL));

    // The provinces, one a row: code, name.
    const QByteArray cami = QFile::encodeName(QStringLiteral(TAXORA_DATA_DIR "/M72PROV.xls"));
    ASSERT_EQ(freexl_open(cami.constData(), &llibre), FREEXL_OK) << cami.constData();
    unsigned int fulles = 0;
    EXPECT_EQ(freexl_get_info(llibre, FREEXL_BIFF_SHEET_COUNT, &fulles), FREEXL_OK);
    EXPECT_EQ(fulles, 1u);
    // The dimensions and the cell values below refer to the active sheet, so it is chosen first.
    ASSERT_EQ(freexl_select_active_worksheet(llibre, 0), FREEXL_OK);
    unsigned int files = 0;
    unsigned short columnes = 0;
    // These are counts, not last indexes: with 52 rows counted from zero, the last one is files -
    // 1 = 51.
    ASSERT_EQ(freexl_worksheet_dimensions(llibre, &files, &columnes), FREEXL_OK);
    EXPECT_EQ(files, 52u);
    EXPECT_EQ(columnes, 2u);
    QStringList ultima;
    for (unsigned short columna = 0; columna < 2; ++columna) {
        FreeXL_CellValue cella;
        ASSERT_EQ(freexl_get_cell_value(llibre, files - 1, columna, &cella), FREEXL_OK);
        // A text may be stored in the cell itself or in the workbook's shared table. In both cases
        // text_value is the member to read; for other types the union holds something else. The
        // code "52" is expected as text too, not as a number.
        ASSERT_TRUE(cella.type == FREEXL_CELL_TEXT || cella.type == FREEXL_CELL_SST_TEXT) << int(cella.type);
        ultima << QString::fromUtf8(cella.value.text_value);
    }
    EXPECT_EQ(ultima, QStringList({QStringLiteral("52"), QStringLiteral("MELILLA")}));
    EXPECT_EQ(freexl_close(llibre), FREEXL_OK);
}

// What is kept of one attachment. Its fields own their bytes, so it stays valid after the message
// has been freed.
struct Adjunt {
    QByteArray Nom;
    QByteArray NomTipus;
    bool EsZip = false;
    QByteArray Contingut;
};

// GMime calls this for the multipart container and for each part in it. The type is tested first
// because a container is no GMimePart; the text body then fails the attachment test. In the
// message below that leaves the ZIP alone. The last argument is the list given to
// g_mime_message_foreach.
void RecullAdjunt(GMimeObject* /*parPare*/, GMimeObject* parPart, gpointer parAdjunts)
{
    if (!GMIME_IS_PART(parPart) || !g_mime_part_is_attachment(GMIME_PART(parPart)))
        return;
    Adjunt adjunt;
    adjunt.Nom = g_mime_part_get_filename(GMIME_PART(parPart));
    adjunt.NomTipus = g_mime_object_get_content_type_parameter(parPart, "name");
    adjunt.EsZip = g_mime_content_type_is_type(g_mime_object_get_content_type(parPart), "application", "zip");
    GMimeStream* desti = g_mime_stream_mem_new();
    // Writing the content through its wrapper undoes the transfer encoding, so the stream receives
    // the bytes of the file and not their base64 text.
    g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(GMIME_PART(parPart)), desti);
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(desti));
    // The byte array belongs to the stream, so it is copied before the stream is released on the
    // next line.
    adjunt.Contingut = QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
    g_object_unref(desti);
    static_cast<QList<Adjunt>*>(parAdjunts)->append(adjunt);
}

TEST(LlibreriesDiferides, GmimeParsesAMessageWithAnAttachment)
{
    // An empty ZIP archive as the attachment: its end record alone.
    static const char missatge[] =
        "From: Puig <puig@example.com>\r\n"
        "To: copies@example.com\r\n"
        "Subject: Copia de seguridad\r\n"
        "Date: Mon, 31 Dec 2018 10:00:00 +0100\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"limit\"\r\n"
        "\r\n"
        "--limit\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n"
        "\r\n"
        "Adjunta la copia.\r\n"
        "--limit\r\n"
        "Content-Type: application/zip; name=\"copia.zip\"\r\n"
        "Content-Disposition: attachment; filename=\"copia.zip\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "\r\n"
        "UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA==\r\n"
        "--limit--\r\n";
    // GMime has to be initialised before its other functions are used.
    g_mime_init();
    EXPECT_TRUE(Carregada(TAXORA_SONAME_GMIME));
    GMimeStream* font = g_mime_stream_mem_new_with_buffer(missatge, sizeof missatge - 1);
    GMimeParser* analitzador = g_mime_parser_new_with_stream(font);
    GMimeMessage* correu = g_mime_parser_construct_message(analitzador, nullptr);
    ASSERT_NE(correu, nullptr);
    EXPECT_STREQ(g_mime_message_get_subject(correu), "Copia de seguridad");
    InternetAddressList* remitents = g_mime_message_get_from(correu);
    ASSERT_EQ(internet_address_list_length(remitents), 1);
    InternetAddress* remitent = internet_address_list_get_address(remitents, 0);
    // An address in the list may also be a group, which has no single address to read, so the kind
    // is checked before the cast.
    ASSERT_TRUE(INTERNET_ADDRESS_IS_MAILBOX(remitent));
    EXPECT_STREQ(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(remitent)), "puig@example.com");
    GDateTime* data = g_mime_message_get_date(correu);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(g_date_time_get_year(data), 2018);
    EXPECT_EQ(g_date_time_get_day_of_month(data), 31);

    QList<Adjunt> adjunts;
    g_mime_message_foreach(correu, RecullAdjunt, &adjunts);
    ASSERT_EQ(adjunts.size(), 1);
    EXPECT_EQ(adjunts[0].Nom, "copia.zip");
    EXPECT_EQ(adjunts[0].NomTipus, "copia.zip");
    EXPECT_TRUE(adjunts[0].EsZip);
    // The decoded attachment is 22 bytes long: the 4 of the signature and 18 zeros. The zeros make
    // a comparison by length necessary, as a C string would end after the signature.
    EXPECT_EQ(adjunts[0].Contingut, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    EXPECT_TRUE(GMIME_IS_OBJECT(correu));
    g_object_unref(correu);
    g_object_unref(analitzador);
    g_object_unref(font);
}

TEST(LlibreriesDiferides, ZintEncodesABarcodeAsAVector)
{
    zint_symbol* simbol = ZBarcode_Create();
    ASSERT_NE(simbol, nullptr);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_ZINT));
    simbol->symbology = BARCODE_CODE128;
    const unsigned char codi[] = "8400000000000";
    ASSERT_EQ(ZBarcode_Encode(simbol, codi, 13), 0) << simbol->errtxt;
    // Works from the pattern that ZBarcode_Encode left in the symbol, so it comes second. The
    // shapes it makes belong to the symbol and go with ZBarcode_Delete.
    ASSERT_EQ(ZBarcode_Buffer_Vector(simbol, 0), 0) << simbol->errtxt;
    ASSERT_NE(simbol->vector, nullptr);
    EXPECT_GT(simbol->vector->width, 0);
    int barres = 0;
    for (const zint_vector_rect* barra = simbol->vector->rectangles; barra; barra = barra->next)
        ++barres;
    // In Code 128 the start and check characters have 3 bars each and the stop has 4, which makes
    // 10; each data character adds 3 more, so a symbol with data has over 10.
    EXPECT_GT(barres, 10);
    ASSERT_NE(simbol->vector->strings, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(simbol->vector->strings->text), "8400000000000");
    ZBarcode_Delete(simbol);

    // An EAN takes digits only.
    simbol = ZBarcode_Create();
    simbol->symbology = BARCODE_EANX;
    const unsigned char lletres[] = "84AB";
    // The refusal comes as a return code and a text in errtxt. The symbol still belongs to the
    // caller and is deleted as after a success.
    EXPECT_EQ(ZBarcode_Encode(simbol, lletres, 4), ZINT_ERROR_INVALID_DATA);
    EXPECT_STRNE(simbol->errtxt, "");
    ZBarcode_Delete(simbol);
}

// A metafile of 200 x 100 logical units (no placeable header) whose only drawing is a red
// rectangle over all of it: its 16-bit words, little-endian.
QByteArray MetafileVermell()
{
    // Each record starts with its own length in words, low word first, and the header holds the
    // total: 9 + 5 + 5 + 7 + 4 + 7 + 3 = 40. A record added or changed must be reflected there,
    // and in the largest record size if it exceeds 7 words.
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
    // Splitting by value writes the low byte first whatever the machine's own order: 0x020B
    // becomes 0B 02. The 40 words give 80 bytes.
    for (const quint16 paraula : paraules)
        bytes.append(char(paraula & 0xFF)).append(char(paraula >> 8));
    return bytes;
}

TEST(LlibreriesDiferides, WmfDrawsAMetafileOnItsGdDevice)
{
    wmfAPI_Options opcions{};
    // Chooses the GD device as the one that draws. WMF_OPT_FUNCTION in the flags below is what
    // makes the library look at this field.
    opcions.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    ASSERT_EQ(wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &opcions), wmf_E_None);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_WMF));
    // Kept in a variable because the library goes on reading from this memory while it scans and
    // plays, so the array must outlast both.
    QByteArray metafile = MetafileVermell();
    ASSERT_EQ(wmf_mem_open(api, reinterpret_cast<unsigned char*>(metafile.data()), long(metafile.size())), wmf_E_None);
    EXPECT_TRUE(Carregada(TAXORA_SONAME_WMFLITE));
    wmfD_Rect requadre;
    ASSERT_EQ(wmf_scan(api, 0, &requadre), wmf_E_None);
    // The rectangle and half its pen's width on every side.
    EXPECT_FLOAT_EQ(requadre.BR.x - requadre.TL.x, 201);
    EXPECT_FLOAT_EQ(requadre.BR.y - requadre.TL.y, 101);
    // The type, box and size are filled in between the scan, which supplies the box, and the play,
    // which draws with them. The image exists after the play.
    wmf_gd_t* dispositiu = WMF_GD_GetData(api);
    dispositiu->type = wmf_gd_image;
    dispositiu->bbox = requadre;
    dispositiu->width = 20;
    dispositiu->height = 10;
    ASSERT_EQ(wmf_play(api, 0, &requadre), wmf_E_None);
    ASSERT_NE(dispositiu->gd_image, nullptr);
    const int* pixels = wmf_gd_image_pixels(dispositiu->gd_image);
    ASSERT_NE(pixels, nullptr);
    // The pixels lie row by row, 20 to a row, so 5 * 20 + 10 = 110 is the one at row 5, column 10,
    // in the middle. The mask drops the bits above the colour. Red is 0x0000FF in the metafile, in
    // the low byte, but 0xFF0000 in the image.
    EXPECT_EQ(pixels[5 * 20 + 10] & 0xFFFFFF, 0xFF0000);
    EXPECT_EQ(wmf_api_destroy(api), wmf_E_None);
}

}  // namespace
