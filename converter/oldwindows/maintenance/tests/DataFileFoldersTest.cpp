// Data files of the old table list: the folder rule, the clean-up of stale temporary files and
// the re-indexing of a whole company with its operations-log entry.

#include "OldDataFixture.h"

#include "DataServer.h"
#include "M61FIDX.Regles.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationsLog.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One row of the folder rule: the table's name and the running program go in; the folder, the file
// name without extension and Servit are expected back.
struct TCasCarpeta {
    const char* Nom;
    const char* Programa;
    const char* Carpeta;  // "A" root, "E" company, "P" program data
    const char* Fitxer;
    bool Servit;
};

// The tests work on the global list of tables and folders. SetUp fills it for company 07, and a
// test that needs another list changes the slots afterwards.
class DataFileFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The messages are compared with the loaded texts 705 and 706, so the texts must be in
        // place first.
        OldDataFixture::CarregaTextsConvertidor(1);
        TM61GLOB& glob = *M61GLOB;
        glob.CarpetaArrel = QStringLiteral("C:\\VELTR\\");
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\EMP07\\");
        glob.CarpetaPrograma = QStringLiteral("C:\\VELTR\\PROG\\");
        glob.CodiEmpresa = QStringLiteral("07");
        QDir().mkpath(CamiLocal(glob.CarpetaEmpresa));
        // Position matters: the company's tables are a run of used slots that ends at the first
        // free one. TXLAT in 21 has a definition like the others, yet falls outside because 20 is
        // empty.
        Slot(17, "TXINI", "I_EMPRESA", 0);
        Slot(18, "TXLRD", "D_CODIGO", 0);
        // Several keys share one string, parted by a zero character. It is built through a QString
        // because a plain C string would end at the zero and lose C_NOMBRE.
        Slot(19, "TXCLI", QString(QStringLiteral("C_CODIGO") + QChar(0) + QStringLiteral("C_NOMBRE")).toLatin1(), 0);
        // Slot 20 free: what follows is no company table.
        Slot(21, "TXLAT", "L_CODIGO", 0);
    }
    // The handler is global and one test captures its own local variables by reference; left in
    // place, it would point to variables that no longer exist.
    void TearDown() override { OnMostraMissatge = nullptr; }

    // Also used to redefine a slot halfway through a test. The keys come as a QByteArray so that
    // the zero between them is kept.
    static void Slot(int parSlot, const char* parNom, const QByteArray& parClaus, qint16 parText)
    {
        M61DefFitx& slot = M61GLOB->Fitxers[size_t(parSlot)];
        slot.Nom = QString::fromLatin1(parNom);
        slot.Claus = QString::fromLatin1(parClaus);
        slot.TextTaula = parText;
    }

    // Makes one record per value and fills just the first field; the others stay blank. The table
    // is closed at the end so that the code under test can open it on its own.
    static void CreaTaula(const QString& parCarpeta, const QString& parNom, const QList<M61EstrucCamp>& parCamps,
                          const QStringList& parValors = {})
    {
        TM61Taula taula;
        taula.SetSubdir(parCarpeta);
        taula.SetTableName(parNom);
        taula.CreaTaula(parCamps);
        for (const QString& valor : parValors) {
            taula.Insert();
            taula.FieldByName(parCamps.front().Nom).SetAsString(valor);
            taula.Post();
        }
        taula.Close();
    }

    // The company 07 "ASESORÍA LÓPEZ" with its clients table.
    void Empresa()
    {
        const QString carpeta = M61GLOB->CarpetaEmpresa;
        // The log takes the company's name from this field.
        CreaTaula(carpeta, QStringLiteral("TXINI07.DBF"), {{QStringLiteral("I_EMPRESA"), 1, 40, 0}},
                  {QStringLiteral("ASESORÍA LÓPEZ, S.L.")});
        // The codes are stored in reverse, so file order and index order can be told apart.
        CreaTaula(carpeta, QStringLiteral("TXCLI07.DBF"),
                  {{QStringLiteral("C_CODIGO"), 1, 6, 0}, {QStringLiteral("C_NOMBRE"), 1, 30, 0}},
                  {QStringLiteral("000002"), QStringLiteral("000001")});
        // No document list among this company's tables.
        Slot(18, "TXCLI", QString(QStringLiteral("C_CODIGO") + QChar(0) + QStringLiteral("C_NOMBRE")).toLatin1(), 0);
        // An empty name frees the slot. With the clients moved to 18, the company's list is now
        // TXINI and TXCLI and ends there.
        M61GLOB->Fitxers[19].Nom.clear();
    }

    // Gives empty bytes when there is no log yet, so a test can compare before and after without a
    // special case. The log lies in the root folder, not in the company's.
    static QByteArray Registre()
    {
        QFile fitxer(CamiLocal(M61GLOB->CarpetaArrel + DonaNomRegistreOperacions()));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }

    OldDataFixture fixture_;
};

class FolderRule : public DataFileFolders, public ::testing::WithParamInterface<TCasCarpeta> {};

TEST_P(FolderRule, TheFirstRuleThatHoldsDecides)
{
    M61GLOB->NomPrograma = QString::fromLatin1(GetParam().Programa);
    // The definition holds nothing but a name: the rule goes by that name, the running program and
    // the global list.
    M61DefFitx definicio;
    definicio.Nom = QString::fromLatin1(GetParam().Nom);
    const TM61FitxerDades fitxer = LocalitzaFitxerDades(definicio);
    // The letter is turned into the folder here because the globals are filled in SetUp, after the
    // rows of the table have been made.
    const QString carpeta = *GetParam().Carpeta == 'A'   ? M61GLOB->CarpetaArrel
                            : *GetParam().Carpeta == 'E' ? M61GLOB->CarpetaEmpresa
                                                         : M61GLOB->CarpetaPrograma;
    EXPECT_EQ(fitxer.Carpeta, carpeta);
    EXPECT_EQ(fitxer.Nom, QString::fromLatin1(GetParam().Fitxer));
    EXPECT_EQ(fitxer.Servit, GetParam().Servit);
}

// The suffix follows the folder: TXCLI of company 07 becomes TXCLI07 in the company's folder,
// while TXLAT becomes TXLATNN in the program's. The program counts too: VQICP is served from the
// root for BORKA7 and is VQICPNN in the program's folder for TAXORA7.
INSTANTIATE_TEST_SUITE_P(
    Tables, FolderRule,
    ::testing::Values(TCasCarpeta{"M61CP", "TAXORA7", "A", "M61CP", true},
                      TCasCarpeta{"M61US", "TAXORA7", "A", "TAXORA7", true},
                      // PLEXORA7's users are those of the program whose common data it uses.
                      TCasCarpeta{"M61US", "PLEXORA7", "A", "LEDGA7", true},
                      // Listed among the company tables too: the document-list rule comes first.
                      TCasCarpeta{"TXLRD", "TAXORA7", "A", "TXLRD", true},
                      TCasCarpeta{"TXGEF", "TAXORA7", "A", "TXGEF", true},
                      TCasCarpeta{"TXLRM", "TAXORA7", "P", "TXLRM", false},
                      TCasCarpeta{"TXCLI", "TAXORA7", "E", "TXCLI07", true},
                      // After the first free slot: the program's folder, "NN".
                      TCasCarpeta{"TXLAT", "TAXORA7", "P", "TXLATNN", false},
                      TCasCarpeta{"VQICP", "BORKA7", "A", "VQICP", true},
                      TCasCarpeta{"VQICP", "TAXORA7", "P", "VQICPNN", false}));

TEST(StaleTemporaryFile, OnlyTemporaryKindsOlderThanADay)
{
    const QDateTime ara(QDate(2026, 12, 30), QTime(22, 0));
    // The limit itself is still recent: a file of exactly one day stays, and one minute more makes
    // it stale.
    const QDateTime unDia = ara.addDays(-1), unDiaIUnMinut = ara.addDays(-1).addSecs(-60);
    EXPECT_FALSE(EsTemporalAntic(QStringLiteral("Q9A.DBF"), 0, unDia, ara));
    EXPECT_TRUE(EsTemporalAntic(QStringLiteral("Q9A.DBF"), 0, unDiaIUnMinut, ara));
    EXPECT_TRUE(EsTemporalAntic(QStringLiteral("q9a.cdx"), 0, unDiaIUnMinut, ara));
    EXPECT_TRUE(EsTemporalAntic(QStringLiteral("Q9A.FPT"), 0, unDiaIUnMinut, ara));
    EXPECT_TRUE(EsTemporalAntic(QStringLiteral("Q9A.TMP"), 0, unDiaIUnMinut, ara));
    // A directory is never a temporary file, whatever its name and age.
    EXPECT_FALSE(EsTemporalAntic(QStringLiteral("Q9A.TMP"), faDirectory, unDiaIUnMinut, ara));
    EXPECT_FALSE(EsTemporalAntic(QStringLiteral("Q9A.TXT"), 0, unDiaIUnMinut, ara));
}

TEST_F(DataFileFolders, StaleTemporariesGoUnlessASpoolIsThere)
{
    const QDateTime ara = QDateTime::currentDateTime();
    // The bytes are flushed before the date is set, because a write that reached the disk later
    // would stamp the file with the present time again.
    const auto crea = [](const char* parNom, const QDateTime& parData) {
        QFile fitxer(CamiLocal(M61GLOB->CarpetaEmpresa + QLatin1String(parNom)));
        fitxer.open(QIODevice::WriteOnly);
        fitxer.write("x");
        fitxer.flush();
        fitxer.setFileTime(parData, QFileDevice::FileModificationTime);
    };
    const auto existeix = [](const char* parNom) {
        return QFile::exists(CamiLocal(M61GLOB->CarpetaEmpresa + QLatin1String(parNom)));
    };
    // 23 hours 59 minutes old, against 24 hours 1 minute for the next file. The minute on either
    // side leaves room for the time that passes before the clean-up reads the clock.
    crea("Q9RECENT.DBF", ara.addDays(-1).addSecs(60));
    crea("Q9ANTIC.DBF", ara.addDays(-1).addSecs(-60));
    crea("Q9ANTIC.TMP", ara.addDays(-3));
    crea("Q9ANTIC.TXT", ara.addDays(-3));
    // A spool file in the company's folder holds back the whole clean-up, even for files three
    // days old.
    crea("PSSPOOL1.DBF", ara);
    EsborraTemporalsAntics();
    EXPECT_TRUE(existeix("Q9ANTIC.DBF"));
    EXPECT_TRUE(existeix("Q9ANTIC.TMP"));
    QFile::remove(CamiLocal(M61GLOB->CarpetaEmpresa + QStringLiteral("PSSPOOL1.DBF")));
    // The same call on the same files now deletes, so the spool file was the one thing that
    // stopped it.
    EsborraTemporalsAntics();
    EXPECT_TRUE(existeix("Q9RECENT.DBF"));
    EXPECT_FALSE(existeix("Q9ANTIC.DBF"));
    EXPECT_FALSE(existeix("Q9ANTIC.TMP"));
    EXPECT_TRUE(existeix("Q9ANTIC.TXT"));
}

TEST_F(DataFileFolders, ACompanyIsReindexedAndLogged)
{
    Empresa();
    QStringList progres;
    // A successful run shows no message, so a call here is a failure and prints its text. The
    // handler must still return an answer.
    OnMostraMissatge = [](const QString& parText, int, int, int, const QString&) {
        ADD_FAILURE() << parText.toStdString();
        return 1;
    };
    ASSERT_TRUE(ReindexaEmpresa(M61GLOB->Fitxers, 71, [&](const QString& parText) { progres.append(parText); }, false, false));
    EXPECT_EQ(progres.size(), 3);  // the header table, the clients, then the emptied line
    EXPECT_TRUE(progres.front().startsWith(QStringLiteral("Indexando ")));
    EXPECT_TRUE(progres.back().isEmpty());
    // The log is read as Latin-1, one byte per letter, which is why the accents of INDEXACIÓN and
    // LÓPEZ can be compared after decoding.
    const QString registre = QString::fromLatin1(Registre());
    EXPECT_TRUE(registre.contains(QString::fromUtf8("###INDEXACIÓN FICHEROS EMPRESA: "))) << registre.toStdString();
    // The company code is written with three digits: 07 becomes 007.
    EXPECT_TRUE(registre.contains(QString::fromUtf8("Empresa: 007 - ASESORÍA LÓPEZ, S.L."))) << registre.toStdString();
    EXPECT_TRUE(registre.contains(QStringLiteral("Carpeta: C:\\VELTR\\EMP07\\")));

    // The clients' tags were built from the definition: the second sorts by name.
    TM61Taula clients;
    clients.SetSubdir(M61GLOB->CarpetaEmpresa);
    clients.SetTableName(QStringLiteral("TXCLI07.DBF"));
    clients.Obre();
    clients.SetIndexName(QStringLiteral("TAG1"));
    clients.First();
    // 000001 was stored second, so its coming first is the work of the tag and not of the file
    // order.
    EXPECT_EQ(clients.FieldByName(QStringLiteral("C_CODIGO")).AsString(), QStringLiteral("000001"));
    // One tag for each key in the definition: C_CODIGO and C_NOMBRE.
    EXPECT_EQ(clients.IndexDefs().size(), 2);
    clients.Close();
    // Straight after the run the tags built and the keys declared agree, and the answer is false.
    // Taking one key away makes them differ, and the same call answers true.
    EXPECT_FALSE(ReindexaTaules(M61GLOB->Fitxers, 71));
    M61GLOB->Fitxers[18].Claus = QStringLiteral("C_CODIGO");  // one tag fewer declared than built
    EXPECT_TRUE(ReindexaTaules(M61GLOB->Fitxers, 71));
}

TEST_F(DataFileFolders, ATableThatCannotBeRebuiltStopsTheRunUnlogged)
{
    Empresa();
    // Takes the slot that Empresa left free, so the run meets it after two tables that can be
    // rebuilt.
    Slot(19, "TXBAD", "B_CODIGO", 0);  // listed, but its file is missing
    QString missatge;
    // No message type is expected to be -1, so a handler that was not called would be noticed.
    int tipus = -1;
    OnMostraMissatge = [&](const QString& parText, int parTipus, int, int, const QString&) {
        missatge = parText;
        tipus = parTipus;
        return 1;
    };
    // Taken before the run: the tables rebuilt ahead of the failure must leave no trace in the
    // log.
    const QByteArray abans = Registre();
    EXPECT_FALSE(ReindexaEmpresa(M61GLOB->Fitxers, 71, {}, false, false));
    // Text 706 is followed directly by the name of the table that failed.
    EXPECT_EQ(missatge, M61GLOB->Texte(706) + QStringLiteral("TXBAD"));
    EXPECT_EQ(tipus, int(m61Error));
    EXPECT_EQ(Registre(), abans);

    // Without the header table the run stops at once with 705.
    QFile::remove(CamiLocal(M61GLOB->CarpetaEmpresa + QStringLiteral("TXINI07.DBF")));
    EXPECT_FALSE(ReindexaEmpresa(M61GLOB->Fitxers, 71, {}, false, false));
    // The handler keeps the latest text, so 705 here replaces the 706 of the first run.
    EXPECT_EQ(missatge, M61GLOB->Texte(705));
    // A failed run must leave the open company as it was.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("07"));
}

}  // namespace
