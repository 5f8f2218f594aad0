// The interactive backup run and the restore run on both engines: the archives a set of options
// writes, their log entries and the older archives that go; a restore's questions (the password
// asked once per run, the destination, the replacement of an existing company); an e-mailed
// archive restored without writing into it; and the chooser's listing of a folder.

#include "CopiaFixture.h"
#include "DbTransactionScope.h"
#include "CopiaSeguretatExecucio.h"
#include "CopiaSeguretatLlista.h"
#include "CopiaSeguretatRecuperacioExecucio.h"

#include <QFile>

namespace {

// Parameterised by engine, so a TEST_P body below runs against Firebird and against MariaDB. The
// helpers work on program TX and year 2018. The usual path is to put known rows in company 0001,
// run a backup into carpeta, change the rows, restore, and read them back together with the log.
class ExecucioCopiaTest : public CopiaFixture {
protected:
    // Opens its own connection on each call, so it reads what a finished run left in the database.
    // Ordering by M_ID lets the result be compared directly with an expected list.
    QStringList Conceptes(const QString& parEmpresa)
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), parEmpresa, connexio);
        QStringList files;
        auto query = connexio.Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV ORDER BY M_ID"));
        while (query->Next())
            files << query->Value(0).toString();
        return files;
    }

    // Replaces the rows of company 0001 rather than adding to them, so a second call leaves
    // nothing of the first. The ids restart at 1: {"uno", "dos"} is stored as rows 1 and 2, the
    // order in which Conceptes gives them back.
    void PosaConceptes(const QStringList& parConceptes)
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
        int id = 0;
        for (const QString& concepte : parConceptes)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (:I, :C, 1)"),
                             DbParams({{"I", ++id}, {"C", concepte}}));
    }

    // Options for scope 0 with the data and users boxes ticked, which makes a run write two
    // archives, the company's first and the users' second. Deletion of older archives is on, so a
    // test that runs several backups into one folder has to switch it off to keep them all. An
    // empty parClau gives archives that restore without a password question.
    tM72Opcions Opcions(const QString& parCarpeta, const QString& parClau)
    {
        tM72Opcions o;
        o.fPosaValorOpcio(copia::TipusCopia, 0);
        o.fPosaValorOpcio(copia::Dades, QStringLiteral("S"));
        o.fPosaValorOpcio(copia::Terminals, QStringLiteral("S"));
        o.fPosaValorOpcio(copia::Desti, parCarpeta);
        o.fPosaValorOpcio(copia::Clau, parClau);
        o.fPosaValorOpcio(copia::Esborrar, QStringLiteral("S"));
        return o;
    }

    // A log that cannot be opened reads as an empty string, so the checks that look for an entry
    // then fail instead of stopping the test.
    QString Zevu()
    {
        QFile f(root.file(QStringLiteral("TXZEVU.TXT")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_P(ExecucioCopiaTest, BackupWritesTheChosenArchivesLogsThemAndDeletesOnlyTheWrittenCompaniesOlderOnes)
{
    PosaConceptes({QStringLiteral("uno"), QStringLiteral("dos")});
    // Two empty files stand for older archives and differ just in the company number, 0001 against
    // 0002. The run writes company 0001, so the first must go and the second must stay.
    const QString antic = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20170101_000000.ZIP"));
    const QString altra = QDir(carpeta).filePath(QStringLiteral("TX_2018_0002_20170101_000000.ZIP"));
    for (const QString& f : {antic, altra}) {
        QFile fitxer(f);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    }
    tM72ExecucioCopia execucio(*context, Opcions(carpeta, QStringLiteral("secreta")), QStringLiteral("TX"),
                               QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"));
    // The entries are worked out from the options when the object is built, before Executa runs.
    // Their order is also the order of the messages and of ArxiusEscrits further down.
    ASSERT_EQ(execucio.Entrades.size(), 2);
    EXPECT_EQ(execucio.Entrades.at(0).Tipus, tcsCopiaSeguretat);
    EXPECT_EQ(execucio.Entrades.at(1).Tipus, tcsCopiaSeguretat_Terminals);
    tM72EntornExecucioCopia entorn;
    qint64 darrer = 0;
    QStringList arxius, errors;
    // Registres receives a running total and not an increment, so keeping the last value is enough
    // to compare it with TotalRegistres at the end.
    entorn.Progres.Registres = [&](qint64 parFiles) { darrer = parFiles; };
    entorn.Arxiu = [&](const QString& parText) { arxius << parText; };
    entorn.Error = [&](const QString& parText) { errors << parText; };
    // The time is passed in and becomes part of the archive names, so they can be written out in
    // full below: 4 March 2018 at 10:11:12 gives 20180304_101112. Both archives of one run carry
    // the same stamp.
    const QDateTime ara(QDate(2018, 3, 4), QTime(10, 11, 12));
    EXPECT_EQ(execucio.Executa(entorn, ara), rcFeta);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The two TXMOV rows alone would give 2, so the total has to count rows of other tables too.
    EXPECT_GT(execucio.TotalRegistres, 2);
    EXPECT_EQ(darrer, execucio.TotalRegistres);
    EXPECT_EQ(arxius, (QStringList{QStringLiteral("Copiando empresa 0001 de TAXORA7 del 2018"),
                                   QStringLiteral("Copiando usuarios y accesos")}));
    const QString empresa = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20180304_101112.ZIP"));
    const QString usuaris = QDir(carpeta).filePath(QStringLiteral("TX_USU_ACCES_20180304_101112.ZIP"));
    EXPECT_EQ(execucio.ArxiusEscrits, (QStringList{empresa, usuaris}));
    // The password is checked against the summary read from the users archive, which shows that it
    // is stored there as well and not just in the company's archive.
    EXPECT_TRUE(ClauCopiaCorrecta(DonaInfoResumDeZIP(usuaris), QStringLiteral("secreta")));
    EXPECT_FALSE(QFile::exists(antic));
    EXPECT_TRUE(QFile::exists(altra));
    const QString log = Zevu();
    EXPECT_EQ(log.count(QStringLiteral("###COPIA SEGURIDAD DATOS")), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Archivo Destino: TX_2018_0001_20180304_101112.ZIP")));
    EXPECT_TRUE(log.contains(QStringLiteral("Usuarios y Accesos")));
    // The deletion leaves its own trace in the log, with the deleted archive as origin. Its date
    // comes from the name: 20170101_000000 is logged as 01/01/17 00:00:00. The file itself was
    // created a moment ago by the test, so its disk date could not give this.
    EXPECT_TRUE(log.contains(QStringLiteral("Archivo Origen: TX_2018_0001_20170101_000000.ZIP")));
    EXPECT_TRUE(log.contains(QStringLiteral("Fecha/Hora Origen: 01/01/17 00:00:00")));

    // A folder that cannot hold an archive brings the options back, and deletes nothing.
    tM72ExecucioCopia sensecarpeta(*context, Opcions(root.file(QStringLiteral("no/existe")), QString()),
                                   QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"));
    // The callbacks in entorn are shared by the three runs and still append to this list, so it
    // must be empty for the count of one error to belong to this run.
    errors.clear();
    EXPECT_EQ(sensecarpeta.Executa(entorn, ara.addSecs(60)), rcTornaOpcions);
    EXPECT_EQ(errors.size(), 1);
    // Deletion was on in these options too, so the archive from the first run would be missing if
    // old ones were removed before the new one had been written.
    EXPECT_TRUE(QFile::exists(empresa));

    // A cancel stops the run with no archive under its name.
    tM72ExecucioCopia cancelada(*context, Opcions(carpeta, QString()), QStringLiteral("TX"), QStringLiteral("TX"),
                                QStringLiteral("2018"), QStringLiteral("1"));
    // Answers yes from the first time it is asked. It is set after the other two runs because they
    // use the same entorn and would be cancelled as well.
    entorn.Progres.Cancelat = [] { return true; };
    EXPECT_EQ(cancelada.Executa(entorn, ara.addSecs(120)), rcCancelada);
    // The run was given 10:11:12 plus 120 seconds, so its company archive would be named with
    // 101312. The earlier archive must also survive, although deletion was on.
    EXPECT_FALSE(QFile::exists(QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20180304_101312.ZIP"))));
    EXPECT_TRUE(QFile::exists(empresa));
}

TEST_P(ExecucioCopiaTest, RestoreAsksEachPasswordOnceAndTheReplacementOfAnExistingCompany)
{
    PosaConceptes({QStringLiteral("original")});
    tM72ExecucioCopia copia(*context, Opcions(carpeta, QStringLiteral("secreta")), QStringLiteral("TX"),
                            QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"));
    // An environment with no callbacks set is accepted, so a test that needs just the archives can
    // pass {}.
    ASSERT_EQ(copia.Executa({}, QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12))), rcFeta);
    const QStringList arxius = copia.ArxiusEscrits;
    // Changed after the backup, so the two outcomes can be told apart: "canviat" means the company
    // was left alone, "original" means it was restored.
    PosaConceptes({QStringLiteral("canviat")});

    int preguntesClau = 0;
    QList<QStringList> substitucions;
    QStringList errors;
    tM72EntornRecuperacio entorn;
    // Returning true with parClau filled in answers the question; returning false declines it.
    // Both archives have the password, so a count of 1 shows that the first answer was reused for
    // the second archive.
    entorn.PreguntaClau = [&](const QMap<QString, QString>& parResum, QString& parClau) {
        ++preguntesClau;
        EXPECT_TRUE(CopiaTeClau(parResum));
        parClau = QStringLiteral("secreta");
        return true;
    };
    // With more than one archive the destination must not be asked, so being called at all is a
    // failure.
    entorn.PreguntaEmpresa = [&](QString&) {
        ADD_FAILURE() << "several archives go to their own numbers";
        return false;
    };
    entorn.Error = [&](const QString& parText) { errors << parText; };

    // Refused, the company keeps its data; the users archive is restored all the same.
    entorn.ConfirmaSubstitucio = [&](const QStringList& parEmpreses) {
        substitucions << parEmpreses;
        return false;
    };
    tM72ExecucioRecuperacio refusada(*context, arxius, QStringLiteral("TX"), {});
    // The result is not the number of archives restored: it is 1 here with one restored, 1 for the
    // accepted run with two, and 1 for the skipped run with none. Recuperats tells what was really
    // restored.
    EXPECT_EQ(refusada.Executa(entorn), 1);
    EXPECT_EQ(preguntesClau, 1);
    // One call carrying a list with one company, written as number/year. The users archive adds
    // nothing to the list, so it needs no confirmation.
    EXPECT_EQ(substitucions, (QList<QStringList>{{QStringLiteral("0001/2018")}}));
    EXPECT_EQ(refusada.Recuperats, QStringList{arxius.at(1)});
    EXPECT_EQ(Conceptes(QStringLiteral("0001")), QStringList{QStringLiteral("canviat")});

    // Accepted: one question for both archives, the company back to the archive's data.
    preguntesClau = 0;
    // The lambdas hold references to these variables, so they must be reset before the next run.
    // The password is expected to be asked again, because an accepted one is remembered within a
    // run and not from one run to the next.
    substitucions.clear();
    entorn.ConfirmaSubstitucio = [&](const QStringList& parEmpreses) {
        substitucions << parEmpreses;
        return true;
    };
    // The active company and year describe where the user was when starting the restore. The
    // company goes to the log as "Empresa Activa" and is separate from the destination, which is
    // taken from the archive.
    tM72OrigenRecuperacio origen;
    origen.EmpresaActiva = QStringLiteral("0001 PRUEBA");
    origen.ExerciciActiu = QStringLiteral("2018");
    tM72ExecucioRecuperacio acceptada(*context, arxius, QStringLiteral("TX"), origen);
    EXPECT_EQ(acceptada.Executa(entorn), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(preguntesClau, 1);
    EXPECT_EQ(substitucions.size(), 1);
    EXPECT_EQ(acceptada.Recuperats, arxius);
    EXPECT_EQ(acceptada.EmpresaDesti, QStringLiteral("0001"));
    EXPECT_EQ(acceptada.ExerciciDesti, QStringLiteral("2018"));
    EXPECT_GT(acceptada.TotalBytes, 0u);
    EXPECT_EQ(Conceptes(QStringLiteral("0001")), QStringList{QStringLiteral("original")});
    const QString log = Zevu();
    EXPECT_TRUE(log.contains(QStringLiteral("Empresa Activa: 0001 PRUEBA"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Empresa Destino: 0001")));
    EXPECT_TRUE(log.contains(QStringLiteral("Fecha/Hora Origen: 04/03/18 10:11:12")));

    // A password not given skips the archive.
    entorn.PreguntaClau = [](const QMap<QString, QString>&, QString&) { return false; };
    // A single archive would normally lead to the destination question, as the next test shows,
    // but PreguntaEmpresa still fails the test if called. The password therefore has to be settled
    // first.
    tM72ExecucioRecuperacio saltada(*context, {arxius.at(0)}, QStringLiteral("TX"), {});
    EXPECT_EQ(saltada.Executa(entorn), 1);
    EXPECT_TRUE(saltada.Recuperats.isEmpty());
}

TEST_P(ExecucioCopiaTest, MailedArchiveIsRestoredOntoTheAnsweredCompanyWithoutBeingWritten)
{
    PosaConceptes({QStringLiteral("correo")});
    tM72ExecucioCopia copia(*context, Opcions(carpeta, QString()), QStringLiteral("TX"), QStringLiteral("TX"),
                            QStringLiteral("2018"), QStringLiteral("1"));
    ASSERT_EQ(copia.Executa({}, QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12))), rcFeta);
    const QString zip = copia.ArxiusEscrits.at(0);
    const QString zq9 = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20180304_101112.ZQ9"));
    ASSERT_TRUE(QFile::copy(zip, zq9));
    // This changes the file, so it must come before the write permission is removed and before the
    // reference bytes are read. From then on the copy must stay identical.
    EsborraSignaturaZip(zq9);
    QFile(zq9).setPermissions(QFile::ReadOwner);
    QFile abans(zq9);
    ASSERT_TRUE(abans.open(QIODevice::ReadOnly));
    const QByteArray bytes = abans.readAll();
    abans.close();

    tM72EntornRecuperacio entorn;
    QStringList errors;
    entorn.Error = [&](const QString& parText) { errors << parText; };
    // The question arrives with the archive's own number, 0001, already filled in. The answer "5"
    // is completed to four digits, which is why the rows are looked for in company 0005.
    entorn.PreguntaEmpresa = [](QString& parEmpresa) {
        EXPECT_EQ(parEmpresa, QStringLiteral("0001"));
        parEmpresa = QStringLiteral("5");
        return true;
    };
    entorn.ConfirmaSubstitucio = [](const QStringList&) {
        ADD_FAILURE() << "company 0005 does not exist";
        return false;
    };
    tM72OrigenRecuperacio origen;
    // The spaces around the account are deliberate: the log line must show it trimmed.
    origen.CompteCorreu = QStringLiteral(" ana@example.com ");
    tM72ExecucioRecuperacio execucio(*context, {zq9}, QStringLiteral("TX"), origen);
    EXPECT_EQ(execucio.Executa(entorn), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Conceptes(QStringLiteral("0005")), QStringList{QStringLiteral("correo")});
    QFile despres(zq9);
    ASSERT_TRUE(despres.open(QIODevice::ReadOnly));
    EXPECT_EQ(despres.readAll(), bytes);
    EXPECT_TRUE(Zevu().contains(QStringLiteral("E-mail Origen: ana@example.com")));
}

// The bar moves with the rows of a long table, not only from one table to the next.
TEST_P(ExecucioCopiaTest, RestoreProgressMovesWithinATable)
{
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        // One transaction holds the 3000 inserts. Commit comes before the block ends, and the
        // block closes the connection before the backup reads the table.
        DbTransactionScope transaccio(connexio);
        for (int id = 1; id <= 3000; ++id)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (:I, :C, 1)"),
                             DbParams({{"I", id}, {"C", QStringLiteral("concepto de la fila %1").arg(id)}}));
        transaccio.Commit();
    }
    tM72ExecucioCopia copia(*context, Opcions(carpeta, QString()), QStringLiteral("TX"), QStringLiteral("TX"),
                            QStringLiteral("2018"), QStringLiteral("1"));
    ASSERT_EQ(copia.Executa({}, QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12))), rcFeta);

    tM72EntornRecuperacio entorn;
    QStringList errors;
    entorn.Error = [&](const QString& parText) { errors << parText; };
    // Returning true without touching the parameter accepts the proposed company, 0001. It already
    // exists, so the replacement has to be confirmed as well.
    entorn.PreguntaEmpresa = [](QString&) { return true; };
    entorn.ConfirmaSubstitucio = [](const QStringList&) { return true; };
    QList<quint64> bytes;
    QStringList taules;
    entorn.Progres.Taula = [&](const QString& parTaula) { taules << parTaula; };
    entorn.Bytes = [&](quint64 parBytes) { bytes << parBytes; };
    tM72ExecucioRecuperacio execucio(*context, {copia.ArxiusEscrits.at(0)}, QStringLiteral("TX"), {});
    EXPECT_EQ(execucio.Executa(entorn), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Conceptes(QStringLiteral("0001")).size(), 3000);
    ASSERT_FALSE(bytes.isEmpty());
    // Equal neighbours are allowed, but the count must never go back. The last value must match
    // TotalBytes, so the bar ends full.
    EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));
    EXPECT_EQ(bytes.last(), execucio.TotalBytes);
    // The set drops repeated values, so calls that do not move the bar count for nothing. With 10
    // tables, at least 15 different positions are needed, which one step per table could not
    // reach.
    const QSet<quint64> distints(bytes.begin(), bytes.end());
    // About 100 KB of rows: several steps inside the table beside one per table.
    EXPECT_GT(distints.size(), taules.size() + 4) << taules.join(u',').toStdString();
}

TEST(TraspasEdicioTest, AnOlderYearsCompanyArchiveGoesToItsEdition)
{
    const auto fila = [](const QString& parFitxer, const QString& parExercici, bool parComuna = false) {
        tM72FilaCopia f;
        f.Fitxer = parFitxer;
        f.Exercici = parExercici;
        f.Comuna = parComuna;
        return f;
    };
    // The field any is the year of the edition to move to, and 0 means no move. From the normal
    // edition with 2018 current, TX 2017 gives 2017, while 2018 and 2019 give 0. From the historic
    // one, another year such as 2019 moves and 2018 does not. A common archive and a KV one stay
    // at 0.
    const struct {
        QString programa;
        tM72FilaCopia fila;
        bool historic;
        int any;
    } casos[] = {
        {"TX", fila("TX_2017_0001_20180304_101112.ZIP", "2017"), false, 2017},
        {"TX", fila("TX_2018_0001_20180304_101112.ZIP", "2018"), false, 0},
        {"TX", fila("TX_2019_0001_20190304_101112.ZIP", "2019"), false, 0},
        {"TX", fila("TX_2019_0001_20190304_101112.ZIP", "2019"), true, 2019},
        {"TX", fila("TX_2018_0001_20180304_101112.ZIP", "2018"), true, 0},
        {"TX", fila("TX_IMAG_ANEX_20180304_101112.ZIP", "", true), false, 0},
        {"KV", fila("KV_2017_0001_20180304_101112.ZIP", "2017"), false, 0},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(ExerciciEdicioTraspas(cas.programa, cas.fila, QStringLiteral("2018"), cas.historic), cas.any)
            << cas.fila.Fitxer.toStdString() << " " << cas.historic;
}

TEST_P(ExecucioCopiaTest, ChooserListsArchivesOfTheFolderNewestFirst)
{
    tM72Opcions opcions = Opcions(carpeta, QString());
    // With deletion left on, the second run would remove the archives of the first and there would
    // be no order to check.
    opcions.fPosaValorOpcio(copia::Esborrar, QString());
    for (int segon : {12, 42}) {
        tM72ExecucioCopia copia(*context, opcions, QStringLiteral("TX"), QStringLiteral("TX"),
                                QStringLiteral("2018"), QStringLiteral("1"));
        ASSERT_EQ(copia.Executa({}, QDateTime(QDate(2018, 3, 4), QTime(10, 11, segon))), rcFeta);
    }
    // Named like archives, but one character too many, or a zero date: not listed.
    for (const char* nom : {"TX_2018_0001_20180304_1011120.ZIP", "TX_2018_0001_00000000_101112.ZIP"})
        ASSERT_TRUE(QFile::copy(QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20180304_101112.ZIP")),
                                QDir(carpeta).filePath(QString::fromLatin1(nom))));
    const QList<tM72FilaCopia> files = CarregaLlistaCopies(carpeta, QStringLiteral("TX"), QStringLiteral("TX"));
    QStringList noms;
    for (const tM72FilaCopia& f : files)
        noms << f.Fitxer;
    // The folder holds six archives and four are listed. The company's come before the users', and
    // within each group the later time comes first, 101142 before 101112.
    EXPECT_EQ(noms, (QStringList{QStringLiteral("TX_2018_0001_20180304_101142.ZIP"),
                                 QStringLiteral("TX_2018_0001_20180304_101112.ZIP"),
                                 QStringLiteral("TX_USU_ACCES_20180304_101142.ZIP"),
                                 QStringLiteral("TX_USU_ACCES_20180304_101112.ZIP")}));
    EXPECT_EQ(files.at(0).Programa, QStringLiteral("TAXORA7"));
    EXPECT_EQ(files.at(0).Exercici, QStringLiteral("2018"));
    EXPECT_EQ(files.at(0).Data, QStringLiteral("04/03/18"));
    EXPECT_EQ(files.at(0).Hora, QStringLiteral("10:11:42"));
    EXPECT_TRUE(files.at(0).Descripcio.startsWith(QStringLiteral("0001")));
    EXPECT_TRUE(files.at(2).Comuna);
    // Rows 0 and 1 are both company 0001, and just the newer one is picked, so choosing all
    // companies does not restore the same company twice. The common users rows are left out.
    EXPECT_EQ(FilesTotesEmpreses(files, QStringLiteral("TAXORA7"), QStringLiteral("2018")), QList<int>{0});
    // The company is given as "1" and still matches the archive of 0001; of its two rows, the
    // newest becomes the initial one.
    EXPECT_EQ(FilaInicial(files, QStringLiteral("TX"), QStringLiteral("TAXORA7"), QStringLiteral("1"),
                          QStringLiteral("2018")),
              0);
}

// The suffix names the engine in the test results, so a failure shows at once which one it came
// from. TraspasEdicioTest is a plain TEST and runs once, without an engine.
INSTANTIATE_TEST_SUITE_P(Engines, ExecucioCopiaTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return std::string(parInfo.param == te_MySql ? "MariaDB" : "Firebird"); });

}  // namespace
