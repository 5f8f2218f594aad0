// A company's year archived and restored through the database context: onto a new company
// number, over the same company, and an archive that fails leaving the company as it was.

#include "CopiaFixture.h"
#include "CopiaSeguretatDirecta.h"
#include "CopiaSeguretatRecuperacio.h"
#include "FirebirdSession.h"
#include "M72.BD.Locks.h"
#include "UserLogin.h"

#include <QFile>

namespace {

// The helpers other than Obre take the company number and work through a connection local to the
// call, so a test can set up, archive and read back a company without holding a connection of its
// own between steps. The company's year is fixed at 2018 throughout.
class RecuperacioEmpresaTest : public CopiaFixture {
protected:
    // parPrograma chooses which database of the same company and year is opened: TX is the company
    // itself, while TXTMP and TXANT are the names a restore uses beside it. Nothing is checked
    // here, so a caller that needs to know whether it opened looks at Connected, as Existeix does.
    void Obre(const QString& parEmpresa, DbConnection& parConnexio, const QString& parPrograma = QStringLiteral("TX"))
    {
        context->ObraBDEmpresaDeterminada(parPrograma, QStringLiteral("2018"), parEmpresa, parConnexio);
    }

    // Gives each row as "id|concept|amount", ordered by M_ID, so that two lists can be compared
    // with ==. The amount goes through Money, so what is compared is Money's text and not the form
    // in which an engine delivers the number.
    QStringList Moviments(const QString& parEmpresa)
    {
        DbConnection connexio;
        Obre(parEmpresa, connexio);
        QStringList files;
        auto query = connexio.Open(QStringLiteral("SELECT M_ID, M_CONCEPTO, M_IMPORTE FROM TXMOV ORDER BY M_ID"));
        while (query->Next())
            files << QStringLiteral("%1|%2|%3").arg(query->Value(0).toString(), query->Value(1).toString(),
                                                   Money::fromVariant(query->Value(2)).toString());
        return files;
    }

    // Replaces all the rows of TXMOV: the old ones are deleted and the new ones numbered from 1 in
    // list order, so {"actual", "datos"} becomes rows 1 and 2. Every row gets the amount 10.5;
    // only the concept tells one set of rows from another.
    void PosaMoviments(const QString& parEmpresa, const QStringList& parConceptes)
    {
        DbConnection connexio;
        Obre(parEmpresa, connexio);
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
        int id = 0;
        for (const QString& concepte : parConceptes)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (:I, :C, :M)"),
                             DbParams({{"I", ++id}, {"C", concepte},
                                       {"M", Money::fromString(QStringLiteral("10.5")).toVariant()}}));
    }

    // Archives company 0001 without a password and with a fixed moment, which decides the file
    // name: 15 October 2018 at 9:30:12 gives a name ending in 20181015_093012. The connection is
    // opened with "0001" and the archive asked for with "1"; the name still carries four digits.
    QString Copia()
    {
        DbConnection connexio;
        Obre(QStringLiteral("0001"), connexio);
        return CreaCopiaEmpresa(connexio, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"),
                                carpeta, QString(), QDateTime(QDate(2018, 10, 15), QTime(9, 30, 12)));
    }

    // A database counts as absent in two ways: the open throws EM72Error, or it returns with the
    // connection not connected. An exception of another type is not caught and fails the test.
    bool Existeix(const QString& parPrograma, const QString& parEmpresa)
    {
        DbConnection connexio;
        try {
            Obre(parEmpresa, connexio, parPrograma);
        } catch (const EM72Error&) {
            return false;
        }
        return connexio.Connected();
    }
};

TEST_P(RecuperacioEmpresaTest, CompanyRestoredToNewNumberAndOverItself)
{
    // Concepts with double quotes, a comma and the word NUL, which a text format could take for
    // its own marks. They must come back unchanged for the lists below to be equal.
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("a\"\"b"), QStringLiteral("Alquiler, enero"),
                                           QStringLiteral("NUL")});
    const QStringList originals = Moviments(QStringLiteral("0001"));
    // Without this count, two empty lists would compare equal further down and the test would pass
    // with nothing restored.
    ASSERT_EQ(originals.size(), 3);
    const QString fitxer = Copia();
    ASSERT_TRUE(QFile::exists(fitxer));
    EXPECT_TRUE(fitxer.endsWith(QLatin1String("TX_2018_0001_20181015_093012.ZIP")));
    const auto resum = DonaInfoResumDeZIP(fitxer);
    EXPECT_EQ(resum.value(QStringLiteral("NOMBREEMPRESA")), QStringLiteral("ACME, S.L."));
    EXPECT_EQ(resum.value(QStringLiteral("NUMEROEMPRESA")), QStringLiteral("0001"));

    // A number without a database receives the archive as a new company.
    ASSERT_TRUE(RecuperaDadesEmpresa(*context, fitxer, QStringLiteral("2")));
    EXPECT_EQ(Moviments(QStringLiteral("0002")), originals);
    {
        // The restored table keeps its primary key: a row with a number it has is refused.
        DbConnection recuperada;
        Obre(QStringLiteral("0002"), recuperada);
        // The restored rows are numbered 1 to 3, so 2 collides with the second of them.
        EXPECT_THROW(recuperada.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO) VALUES (2, 'repetido')")),
                     DbEngineError);
    }

    // Over the same company: its later rows are replaced by the archive's.
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("posterior")});
    // The row "posterior" has number 1, as the archive's first row has. The lists are only equal
    // if the company's rows were replaced and not merged with the archive's.
    ASSERT_TRUE(RecuperaDadesEmpresa(*context, fitxer, QStringLiteral("0001")));
    EXPECT_EQ(Moviments(QStringLiteral("0001")), originals);
    // Neither the temporary database nor the company set aside during the move may outlive a
    // restore that succeeded.
    EXPECT_FALSE(Existeix(QStringLiteral("TXTMP"), QStringLiteral("0001")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXANT"), QStringLiteral("0001")));
}

TEST_P(RecuperacioEmpresaTest, FailedRestoreLeavesTheCompanyAsItWas)
{
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("uno")});
    const QString fitxer = Copia();
    // The company now has two rows where the archive has one, so an unchanged company cannot be
    // confused with a restored one.
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("actual"), QStringLiteral("datos")});
    const QStringList actuals = Moviments(QStringLiteral("0001"));

    // A data member whose number is no number stops the restore after some tables were made.
    QFile f(fitxer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // The shortened copy gets a name of its own, one day later, and the archive it is made from
    // stays intact.
    const QString danyat = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20181016_000000.ZIP"));
    QFile d(danyat);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // A ZIP is read from its end: the record that locates the member directory is its last 22
    // bytes when there is no archive comment. Cutting 30 bytes removes that record whole and part
    // of what precedes it.
    d.write(bytes.left(bytes.size() - 30));
    d.close();
    EXPECT_THROW(RecuperaDadesEmpresa(*context, danyat, QStringLiteral("0001")), EM72CopiaSeguretat);
    EXPECT_EQ(Moviments(QStringLiteral("0001")), actuals);
    EXPECT_FALSE(Existeix(QStringLiteral("TXTMP"), QStringLiteral("0001")));
}

// An archive of a data version newer than the program's is refused on either engine before
// anything takes the company's place (on MySQL the upgrade itself only runs after the move).
TEST_P(RecuperacioEmpresaTest, NewerDataVersionIsRefusedAndTheCompanyKeepsItsData)
{
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("copiado")});
    {
        DbConnection connexio;
        Obre(QStringLiteral("0001"), connexio);
        // The version is raised before the archive is made, so the archive carries it. The block
        // ends the connection before Copia opens its own.
        connexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT='9999999'"));
    }
    const QString fitxer = Copia();
    {
        DbConnection connexio;
        Obre(QStringLiteral("0001"), connexio);
        // The company goes back to the program's own version after the copy, so that only the
        // archive is newer and the refusal can come from nothing else.
        connexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT=:V"), DbParams({{"V", glob->VerDat()}}));
    }
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("actual")});
    EXPECT_THROW(RecuperaDadesEmpresa(*context, fitxer, QStringLiteral("0001")), EM72CopiaSeguretat);
    // The archive holds one row as well, "copiado", so the count alone proves nothing; the text of
    // the row shows whose data is there.
    EXPECT_EQ(Moviments(QStringLiteral("0001")).size(), 1);
    EXPECT_TRUE(Moviments(QStringLiteral("0001")).at(0).contains(QStringLiteral("actual")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXTMP"), QStringLiteral("0001")));
}

// The temporary database is loaded without waiting for the disk; the company it becomes waits
// for it on every write, as a company the program creates does.
TEST_P(RecuperacioEmpresaTest, RestoredCompanyHasForcedWritesOn)
{
    if (GetParam() != te_FireBird)
        GTEST_SKIP() << "forced writes are Firebird's";
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("uno")});
    const QString fitxer = Copia();
    SetFirebirdForcedWrites(true);
    // The result is kept and asserted only after the setting is switched off again. ASSERT_TRUE
    // returns from the test at once, and a failure here would otherwise leave forced writes on for
    // the tests that follow in the same process.
    const bool recuperada = RecuperaDadesEmpresa(*context, fitxer, QStringLiteral("3"));
    SetFirebirdForcedWrites(false);
    ASSERT_TRUE(recuperada);
    DbConnection connexio;
    Obre(QStringLiteral("0003"), connexio);
    // MON$DATABASE is Firebird's monitoring table with one row for the connected database;
    // MON$FORCED_WRITES is 1 when each write waits for the disk.
    auto query = connexio.Open(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0).toInt(), 1);
    EXPECT_EQ(Moviments(QStringLiteral("0003")).size(), 1);
}

TEST_P(RecuperacioEmpresaTest, DirectBackupExitCodesAndOlderArchivesDeletedAfterAGoodRun)
{
    PosaMoviments(QStringLiteral("0001"), {QStringLiteral("uno")});
    // The moment is passed in and not read from the clock, so that both the year "*" stands for
    // and the name of the new archive are known beforehand.
    const QDateTime ara(QDate(2018, 1, 2), QTime(8, 0, 0));
    const QString antic = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20170101_000000.ZIP"));
    const QString altra = QDir(carpeta).filePath(QStringLiteral("TX_2018_0002_20170101_000000.ZIP"));
    // Empty files are enough, as only their names and their presence matter here. Both are dated 1
    // January 2017, but antic belongs to company 0001, the one being copied, and altra to 0002.
    for (const QString& f : {antic, altra}) {
        QFile fitxer(f);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    }
    const QString fitxerClau = root.file(QStringLiteral("clave.txt"));
    {
        QFile f(fitxerClau);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The password is the first line without its surrounding spaces, "secreta"; the second
        // line must not become part of it.
        f.write(" secreta \nsegunda linea\n");
    }
    // The option names are written in differing case, and one value has a space after its colon,
    // so each run also exercises how the options are read. Every run made through this lambda asks
    // for older archives to be deleted.
    const auto opcions = [&](const QString& parExercici, const QString& parEmpresa, const QString& parCarpeta) {
        return LlegeixOpcionsCopiaDirecta({QStringLiteral("/copia:") + parCarpeta,
                                           QStringLiteral("/EJERCICIO_COPIA:") + parExercici,
                                           QStringLiteral("/Empresa_Copia: ") + parEmpresa,
                                           QStringLiteral("/BORRAR_COPIA:S"),
                                           QStringLiteral("/PASSWORD_COPIA:") + fitxerClau},
                                          QStringLiteral("TX"), QString(), QString());
    };
    EXPECT_EQ(opcions(QStringLiteral("2018"), QStringLiteral("1"), carpeta).Clau, QStringLiteral("secreta"));
    // Only the folder is given, without year or company.
    EXPECT_EQ(ExecutaCopiaSeguretatDirecta(*context, LlegeixOpcionsCopiaDirecta({QStringLiteral("/COPIA:") + carpeta},
                                                                               QStringLiteral("TX"), QString(), QString()),
                                           ara),
              cscdFaltenOpcions);
    EXPECT_EQ(ExecutaCopiaSeguretatDirecta(*context, opcions(QStringLiteral("2018"), QStringLiteral("9"), carpeta), ara),
              cscdEmpresaNoTrobada);
    // A missing folder: nothing can be created, and nothing is deleted.
    EXPECT_EQ(ExecutaCopiaSeguretatDirecta(*context, opcions(QStringLiteral("*"), QStringLiteral("1"),
                                                             root.file(QStringLiteral("no/existe"))), ara),
              cscdNoCreada);
    // Deletion was requested in the failed runs too, so the old archive still being there shows
    // that it depends on a copy having been made.
    EXPECT_TRUE(QFile::exists(antic));

    AfegeixUsuari(QStringLiteral("ANA"), QString());
    // These three fields mark ANA as working at PUESTO1 in company 1 of 2018. The mark alone does
    // not keep the company from being copied; it takes her lock as well, as the two runs below
    // show.
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_A_ACTIVO"), QStringLiteral("PUESTO1"));
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_U_EJERCICIO"), 2018);
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_U_EMPRESA"), 1);
    // Logged in: her session holds her lock, and the company is refused.
    auto sessio = std::make_unique<tM72BDLock>();
    ASSERT_TRUE(sessio->Get_Lock(DonaIdLockUsuari(QStringLiteral("ANA")), tM72BD_ComuPrograma, QString(QChar(1))));
    EXPECT_EQ(ExecutaCopiaSeguretatDirecta(*context, opcions(QStringLiteral("2018"), QStringLiteral("0001"), carpeta), ara),
              cscdEmpresaEnUs);
    EXPECT_TRUE(QFile::exists(antic));
    // Her program gone without logging out: the mark stays, her lock is free, the backup runs.
    sessio.reset();
    EXPECT_EQ(ExecutaCopiaSeguretatDirecta(*context, opcions(QStringLiteral("2018"), QStringLiteral("0001"), carpeta), ara),
              cscdFeta);
    EXPECT_FALSE(QFile::exists(antic));
    // The backup ignores a mark left behind but does not clear it.
    EXPECT_EQ(Camp(QStringLiteral("ANA"), QStringLiteral("U_A_ACTIVO")).toString().trimmed(), QStringLiteral("PUESTO1"));
    {
        // The previous run deleted this archive, so it is made again to give the last run
        // something to delete.
        QFile f(antic);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_A_ACTIVO"), QString());

    // "*" is the current calendar year.
    EXPECT_EQ(ExecutaCopiaSeguretatDirecta(*context, opcions(QStringLiteral("*"), QStringLiteral("1"), carpeta), ara),
              cscdFeta);
    const QString nou = QDir(carpeta).filePath(QStringLiteral("TX_2018_0001_20180102_080000.ZIP"));
    EXPECT_TRUE(QFile::exists(nou));
    EXPECT_FALSE(QFile::exists(antic));
    // Deletion is confined to the company copied: the archive of 0002 is as old and lies in the
    // same folder, but stays.
    EXPECT_TRUE(QFile::exists(altra));
    EXPECT_TRUE(ClauCopiaCorrecta(DonaInfoResumDeZIP(nou), QStringLiteral("secreta")));
}

// Runs each test once per engine and ends its name with the engine's, "Firebird" or "MariaDB",
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Engines, RecuperacioEmpresaTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return std::string(parInfo.param == te_MySql ? "MariaDB" : "Firebird"); });

}  // namespace
