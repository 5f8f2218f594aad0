// Duplicates made and restored by the Firebird server's services: names and list entries, one
// duplicate kept per company and year, the restore over the company through the temporary
// database, the rebuild; on MariaDB none of them runs.

#include "CopiaFixture.h"
#include "DuplicatDades.h"
#include "M72.BD.Driver.FireBird.h"

#include <QFile>

namespace {

// Plain functions on text and numbers, so no fixture and no database engine are needed.
TEST(DuplicatNomsTest, FileNamesSizesAndListEntries)
{
    // Two hex digits for each Latin-1 byte: Ñ is D1, and the line feed keeps its leading zero as
    // 0A. The result holds only digits and A to F, so a company name can't bring a # or a path
    // character into the file name.
    EXPECT_EQ(CodificaHexaDuplicat(QStringLiteral("ACME")), QStringLiteral("41434D45"));
    EXPECT_EQ(CodificaHexaDuplicat(QStringLiteral("Ñ\n")), QStringLiteral("D10A"));
    EXPECT_EQ(NomFitxerDuplicat(QStringLiteral("TX_2018_0001"), QStringLiteral("ACME"),
                                QDateTime(QDate(2018, 3, 5), QTime(10, 11, 12))),
              QStringLiteral("TX_2018_0001#41434D45#20180305101112.dup"));

    // The first character ranks the unit, from 1 for bytes to 4 for GB, and the number is
    // right-aligned in four places, so comparing the texts puts sizes in order. A unit is left
    // only above 1024: 1024 stays in bytes and 1025 becomes 1 KB, with the fraction dropped. GB is
    // the last unit, hence 5000 GB.
    const struct {
        qint64 mida;
        QString text;
    } mides[] = {
        {0, QChar(1) + QStringLiteral("   0   ")},
        {1024, QChar(1) + QStringLiteral("1024   ")},
        {1025, QChar(2) + QStringLiteral("   1 KB")},
        {5LL * 1024 * 1024 + 7, QChar(3) + QStringLiteral("   5 MB")},
        {3LL * 1024 * 1024 * 1024, QChar(4) + QStringLiteral("   3 GB")},
        {5000LL * 1024 * 1024 * 1024, QChar(4) + QStringLiteral("5000 GB")},
    };
    for (const auto& cas : mides)
        EXPECT_EQ(TextMidaDuplicat(cas.mida), cas.text) << cas.mida;

    // A list entry holds database name, company name and timestamp separated by character 1, then
    // the size after character 2. Company and year come from the database name: TX_2019_0042 gives
    // 0042 and 2019.
    const tM72EntradaDuplicat entrada = LlegeixEntradaDuplicat(
        QStringLiteral("TX_2019_0042") + QChar(1) + QStringLiteral("PEÑA") + QChar(1) + QStringLiteral("20190831235958")
        + QChar(2) + QStringLiteral("4096"));
    EXPECT_EQ(entrada.Empresa(), QStringLiteral("0042"));
    EXPECT_EQ(entrada.Exercici(), QStringLiteral("2019"));
    EXPECT_EQ(entrada.Data(), QStringLiteral("31/08/19"));
    EXPECT_EQ(entrada.Hora(), QStringLiteral("23:59:58"));
    EXPECT_EQ(entrada.Mida, 4096);
    // The file name is rebuilt from the entry alone: PEÑA is encoded again as 50 45 D1 41. This
    // has to match what NomFitxerDuplicat wrote, or a listed duplicate couldn't be found on disk.
    EXPECT_EQ(entrada.NomFitxer(), QStringLiteral("TX_2019_0042#5045D141#20190831235958.dup"));

    // The number is the phrase's length plus one space: "writing table" has 13 characters, so the
    // name starts 14 after the phrase does; for "restoring data for table" it is 24 and 25.
    // Trailing blanks are cut, and a line without the phrase gives an empty name.
    EXPECT_EQ(TaulaLiniaServei(QStringLiteral("gbak:writing table TXMOV   "), QStringLiteral("writing table"), 14),
              QStringLiteral("TXMOV"));
    EXPECT_EQ(TaulaLiniaServei(QStringLiteral("gbak:restoring data for table TXINI"),
                               QStringLiteral("restoring data for table"), 25),
              QStringLiteral("TXINI"));
    EXPECT_TRUE(TaulaLiniaServei(QStringLiteral("gbak:writing domains"), QStringLiteral("writing table"), 14).isEmpty());
}

// Starts each test with user ANA and company 0001 of 2018 open, named PEÑA and holding one row,
// "original".
class DuplicatTest : public CopiaFixture {
protected:
    void SetUp() override
    {
        CopiaFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before context is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        AfegeixUsuari(QStringLiteral("ANA"), QString());
        context->PosaLUsuari(QStringLiteral("ANA"));
        ASSERT_TRUE(context->fOmpleValorsTaulaUSU(QStringLiteral("ANA")));
        context->ObraBDEmpresa(QStringLiteral("2018"), QStringLiteral("0001"));
        ASSERT_TRUE(context->ConnexioEmpresa().Connected());
        // The name is changed before ActualitzaEmpresaActual is called for the company. The tests
        // expect it in the duplicates' file names, as 5045D141.
        context->ConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA='PEÑA'"));
        context->ActualitzaEmpresaActual(QStringLiteral("2018"), QStringLiteral("0001"));
        PosaConceptes({QStringLiteral("original")});
    }

    // Replaces all rows, numbering them from 1 in list order, which is the order Conceptes reads
    // them back in. It writes through the context's own company connection, so the company has to
    // be open.
    void PosaConceptes(const QStringList& parConceptes)
    {
        DbConnection& connexio = context->ConnexioEmpresa();
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
        int id = 0;
        for (const QString& concepte : parConceptes)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO) VALUES (:I, :C)"),
                             DbParams({{"I", ++id}, {"C", concepte}}));
    }

    // Reads through a connection of its own, so it also works after the context has closed the
    // company, as it has when the restore is checked.
    QStringList Conceptes(const QString& parPrograma = QStringLiteral("TX"))
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(parPrograma, QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        QStringList conceptes;
        auto query = connexio.Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV ORDER BY M_ID"));
        while (query->Next())
            conceptes << query->Value(0).toString().trimmed();
        return conceptes;
    }

    QString Zevu()
    {
        // A missing log reads as empty text, so a search in it fails as an ordinary expectation.
        QFile f(root.file(QStringLiteral("TXZEVU.TXT")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QStringList FitxersDUP(const QString& parDisc)
    {
        QStringList fitxers;
        for (const QString& entrada : context->DonaCopiaLlistaDuplicats(parDisc))
            fitxers << LlegeixEntradaDuplicat(entrada).NomFitxer();
        return fitxers;
    }

    // Fixed times make the file names predictable. The second is a day later, and its 8:00:01 must
    // be written with zeros, as 080001.
    const QDateTime primer{QDate(2018, 3, 5), QTime(10, 11, 12)};
    const QDateTime segon{QDate(2018, 3, 6), QTime(8, 0, 1)};
};

// Follows one duplicate through its life: made, replaced by a newer one, restored, refused while
// the company is in use, and deleted. Each stage relies on the files and rows left by the one
// before.
TEST_P(DuplicatTest, ASecondDuplicateReplacesTheFirstAndTheRestoreBringsItsDataBack)
{
    tM72Duplicats duplicats(*context, QStringLiteral("TX"));
    QStringList linies;
    const auto linia = [&](const QString& parLinia) { linies << parLinia; };
    if (GetParam() == te_MySql) {
        // Only the Firebird server has the services: nothing is written anywhere.
        EXPECT_NE(duplicats.FesDuplicat(QStringLiteral("C"), primer, linia), rdFet);
        EXPECT_TRUE(duplicats.FitxerFet.isEmpty());
        // A refusal has to come back as a non-zero result even with no close and reopen functions
        // given.
        EXPECT_NE(ReconstrueixEmpresa(*context, nullptr, nullptr), 0);
        EXPECT_EQ(Conceptes(), QStringList{QStringLiteral("original")});
        return;
    }
    // The disk is recorded by a separate step, ConsolidaDuplicat, which is called only once the
    // duplicate is known to be made.
    ASSERT_EQ(duplicats.FesDuplicat(QStringLiteral("D"), primer, linia), rdFet) << duplicats.Error.toStdString();
    EXPECT_EQ(duplicats.FitxerFet, QStringLiteral("TX_2018_0001#5045D141#20180305101112.dup"));
    EXPECT_TRUE(linies.filter(QStringLiteral("writing table TXMOV")).size() == 1) << linies.join('\n').toStdString();
    // Drive D is a folder under the test's root, so the path in the log and the path on disk
    // differ.
    EXPECT_TRUE(QFileInfo(root.file(QStringLiteral("drives/D/ZLINE72/DATOS/DUP/") + duplicats.FitxerFet)).size() > 0);
    duplicats.ConsolidaDuplicat(QStringLiteral("D"));
    // The disk is remembered twice: in the context and in the user's own record.
    EXPECT_EQ(context->DiscDuplicatsFireBird(), QStringLiteral("D"));
    EXPECT_EQ(Camp(QStringLiteral("ANA"), QStringLiteral("U_DISCDUP")).toString(), QStringLiteral("D"));

    // Another year's duplicate of the same company stays; the company's older one goes.
    QFile altre(root.file(QStringLiteral("drives/D/ZLINE72/DATOS/DUP/TX_2017_0001#41#20170101000000.dup")));
    ASSERT_TRUE(altre.open(QIODevice::WriteOnly));
    // One byte is enough, since the file only has to be listed and kept; it is never restored.
    altre.write("x");
    altre.close();
    PosaConceptes({QStringLiteral("segon")});
    // The rows now say "segon", so the restore further down can tell this duplicate's data from
    // the first one's.
    ASSERT_EQ(duplicats.FesDuplicat(QStringLiteral("D"), segon, linia), rdFet);
    duplicats.ConsolidaDuplicat(QStringLiteral("D"));
    // The 2017 file comes first, and the restore relies on that order when it takes the second
    // entry of the list.
    EXPECT_EQ(FitxersDUP(QStringLiteral("D")),
              (QStringList{QStringLiteral("TX_2017_0001#41#20170101000000.dup"),
                           QStringLiteral("TX_2018_0001#5045D141#20180306080001.dup")}));
    const QString log = Zevu();
    // The log keeps both entries although the first duplicate's file is gone.
    EXPECT_EQ(log.count(QStringLiteral("###DUPLICADO DATOS: ")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Archivo Destino: TX_2018_0001#5045D141#20180306080001.dup")));
    EXPECT_TRUE(log.contains(QStringLiteral("Ruta Destino: D:\\ZLINE72\\DATOS\\DUP\\")));

    // The restore: the company closed, its data replaced by the duplicate's.
    PosaConceptes({QStringLiteral("despres")});
    // The restore replaces the company's database, so the context must let go of it first; an open
    // connection gives rdEnUs, as shown below.
    context->TancaBDEmpresa();
    QList<tM72EntradaDuplicat> llista = duplicats.LlistaDuplicats(QStringLiteral("D"));
    // Stops the test here if an entry is missing, because at(1) needs two.
    ASSERT_EQ(llista.size(), 2);
    const tM72EntradaDuplicat entrada = llista.at(1);
    EXPECT_EQ(entrada.NomEmpresa, QStringLiteral("PEÑA"));
    linies.clear();
    ASSERT_EQ(duplicats.RecuperaDuplicat(QStringLiteral("D"), entrada, linia), rdFet) << duplicats.Error.toStdString();
    EXPECT_FALSE(linies.filter(QStringLiteral("restoring data for table TXMOV")).isEmpty());
    // The duplicate's "segon" is back and the later "despres" is gone.
    EXPECT_EQ(Conceptes(), QStringList{QStringLiteral("segon")});
    // Neither the temporary database nor the TXANT one may stay in the data folder after a
    // successful restore.
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("DATOS/TXTMP_2018_0001.GDB"))));
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("DATOS/TXANT_2018_0001.GDB"))));
    // The log entry is a call of its own, made after the restore has succeeded. The origin time in
    // it is the duplicate's, 20180306080001 shown as 06/03/18 08:00:01, not the time of the
    // restore.
    duplicats.EscriuLogRecuperacio(QStringLiteral("D"), entrada, QStringLiteral("0001 PEÑA"), QStringLiteral("2018"));
    EXPECT_TRUE(Zevu().contains(QStringLiteral("Fecha/Hora Origen: 06/03/18 08:00:01")));

    // A company in use is not replaced: its data stay, the restore can be retried.
    DbConnection enUs;
    // This second connection alone keeps the database in use; the context has not reopened the
    // company.
    context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0001"), enUs);
    enUs.ExecSQL(QStringLiteral("UPDATE TXMOV SET M_CONCEPTO='en us'"));
    EXPECT_EQ(duplicats.RecuperaDuplicat(QStringLiteral("D"), entrada, linia), rdEnUs);
    enUs.Disconnect();
    // The row written just before the refused restore is still there, so the company was not
    // touched.
    EXPECT_EQ(Conceptes(), QStringList{QStringLiteral("en us")});
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("DATOS/TXTMP_2018_0001.GDB"))));

    EXPECT_TRUE(duplicats.EsborraDuplicat(QStringLiteral("D"), entrada));
    EXPECT_EQ(FitxersDUP(QStringLiteral("D")), QStringList{QStringLiteral("TX_2017_0001#41#20170101000000.dup")});
    EXPECT_TRUE(Zevu().contains(QStringLiteral("###BORRADO DUPLICADO DATOS: ")));
    // Deleting the same entry again finds no file and reports false.
    EXPECT_FALSE(duplicats.EsborraDuplicat(QStringLiteral("D"), entrada));
}

// The caller supplies the closing and reopening, and the counters show whether and how often each
// was called.
TEST_P(DuplicatTest, TheRebuildClosesAndReopensTheCompanyAndReportsAnUnopenableDatabase)
{
    int tancades = 0;
    int obertes = 0;
    const auto tanca = [&] {
        ++tancades;
        context->TancaBDEmpresa();
    };
    const auto obre = [&] {
        ++obertes;
        context->ObraBDEmpresa(QStringLiteral("2018"), QStringLiteral("0001"));
    };
    if (GetParam() == te_MySql) {
        EXPECT_NE(ReconstrueixEmpresa(*context, tanca, obre), 0);
        // With no services the rebuild must give up before closing anything, so the user's company
        // stays open.
        EXPECT_EQ(tancades, 0);
        return;
    }
    QString error;
    EXPECT_EQ(ReconstrueixEmpresa(*context, tanca, obre, &error), 0) << error.toStdString();
    // One close matched by one reopen, leaving the context on the same company with its rows
    // intact.
    EXPECT_EQ(tancades, 1);
    EXPECT_EQ(obertes, 1);
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0001"));
    EXPECT_EQ(Conceptes(), QStringList{QStringLiteral("original")});

    // The database file gone: the server cannot open it.
    context->TancaBDEmpresa();
    context->ObraBDEmpresa(QStringLiteral("2018"), QStringLiteral("0001"));
    // A copy taken while the company is open, so that it can be put back after closing. The
    // rebuild then still has the connection's settings although nothing is connected.
    const QStringList params = context->ConnexioEmpresa().Params();
    context->TancaBDEmpresa();
    // Only done once the company is closed, and it must succeed: with the file still in place the
    // rebuild would find a database to open.
    ASSERT_TRUE(QFile::rename(root.file(QStringLiteral("DATOS/TX_2018_0001.GDB")),
                              root.file(QStringLiteral("DATOS/TX_2018_0001.GDX"))));
    context->ConnexioEmpresa().Params() = params;
    context->ActualitzaEmpresaActual(QStringLiteral("2018"), QStringLiteral("0001"));
    // The failure is expected as this exact code, not just as any non-zero result.
    EXPECT_EQ(ReconstrueixEmpresa(*context, nullptr, nullptr, &error), 3204) << error.toStdString();
    EXPECT_TRUE(QFile::rename(root.file(QStringLiteral("DATOS/TX_2018_0001.GDX")),
                              root.file(QStringLiteral("DATOS/TX_2018_0001.GDB"))));
}

// Each test runs once per engine, and the name function makes the engine readable in the results
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Engines, DuplicatTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return std::string(parInfo.param == te_MySql ? "MariaDB" : "Firebird"); });

}  // namespace
