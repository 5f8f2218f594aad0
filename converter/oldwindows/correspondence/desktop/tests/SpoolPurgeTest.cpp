// The spool purge reached as a user reaches it: opening a company whose index check fails starts
// the re-indexing window, which in a program that reconstructs purges the mail and fax spool
// (written by python3-dbf) through the purge the correspondence sets at start-up.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "../../tests/CorrespondenceFixture.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "M61TAULA.h"
#include "MailSpool.h"
#include "TimingWindows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>

namespace {

// Prepares a company that cannot be opened without re-indexing, opens it, and compares what is
// left of the spool with what the purge should keep. Empresa writes the tables and fills M61GLOB,
// from which the opening takes its tables and folders. The opening runs to its end inside
// SeleccionaEmpresa, so a message processor set beforehand watches the window's stages. Afterwards
// the table is read back by python and the message files are looked for on disk.
class SpoolPurge : public StartedFramework {
protected:
    void TearDown() override
    {
        // The processor is cleared before the framework is taken down, so it cannot run against
        // windows and globals that are going away.
        m61::PosaProcessadorMissatges({});
        StartedFramework::TearDown();
    }

    // Company 01 of module TX written by python3-dbf, with a clients table whose index is missing.
    void Empresa()
    {
        Arrenca({});
        const QString carpeta = CamiLocal(QStringLiteral("C:\\VELTR\\"));
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), carpeta}),
                  0);
        TM61GLOB& glob = *M61GLOB;
        glob.CodiComplement.clear();
        glob.NomPrograma = QStringLiteral("TAXORA7");
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXINC", "TXCLI"};
        // The names fill slots 17 to 21 in order: n = 0 puts TXINI in 17 and n = 4 puts TXCLI in
        // 21. The keys below use the same numbers.
        for (int n = 0; n < 5; ++n)
            glob.Fitxers[size_t(17 + n)].Nom = QString::fromLatin1(noms[n]);
        glob.Fitxers[17].Claus = QStringLiteral("I_EMPRESA");
        glob.Fitxers[18].Claus = QStringLiteral("W_DATO");
        glob.Fitxers[19].Claus = QStringLiteral("A_CODIGO");
        glob.Fitxers[21].Claus = QStringLiteral("C_CODIGO");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        glob.CarpetaSpooler = QStringLiteral("C:\\VELTR\\SPOOL\\");
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU01.DBF"), true, glob.Fitxers[19], glob.CarpetaEmpresa, false));
        TM61Taula clients;
        clients.SetSubdir(glob.CarpetaEmpresa);
        clients.SetTableName(QStringLiteral("TXCLI01.DBF"));
        clients.CreaTaula({{QStringLiteral("C_CODIGO"), 1, 6, 0}, {QStringLiteral("C_NOMBRE"), 1, 30, 0}});
        // The table is closed without RegeneraIndexs, unlike the two above. Its missing index is
        // what makes the opening re-index; with an index here no purge would start.
        clients.Close();
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        QDir().mkpath(CamiLocal(glob.CarpetaSpooler));
        // Today's date goes to the script so that the entries' ages count from the day of the run.
        ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("spool"), CamiLocal(glob.CarpetaSpooler),
                                                  {QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))}));
    }
};

TEST_F(SpoolPurge, AReconstructionPurgesTheSpoolOfOldEntriesAndTheirFiles)
{
    Empresa();
    // The processor stays set until TearDown, after this function's locals are gone, so it shares
    // ownership of the list instead of referring to a local.
    auto etapes = std::make_shared<QStringList>();
    m61::PosaProcessadorMissatges([etapes] {
        if (QWidget* finestra = QApplication::activeModalWidget())
            if (QLabel* text = finestra->findChild<QLabel*>(QStringLiteral("Txt2")); text && !etapes->contains(text->text())) {
                etapes->append(text->text());
                // Every text ends with an empty string, so an empty text 712 must be excluded or
                // the first stage would be captured.
                if (text->text().endsWith(M61GLOB->Texte(712)) && !M61GLOB->Texte(712).isEmpty())
                    CapturaFinestra(finestra, QStringLiteral("old-spool-purge-reindexing"));
            }
    });
    SeleccionaEmpresa(QStringLiteral("01"), true);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(etapes->contains(M61GLOB->Texte(703) + M61GLOB->Texte(712))) << etapes->join('/').toStdString();

    QStringList quedats;
    for (const QString& linia : LlegeixTaulaPython(CamiLocal(M61GLOB->CarpetaSpooler + QStringLiteral("PSSPOOL2.DBF"))))
        if (linia.contains('|'))
            quedats << linia.split('|').value(12);
    // The entry sent 36 days ago stays only when the 31 days before today hold five Sundays.
    const QDate avui = QDate::currentDate();
    // Both sides are fixed-width digits from year to minute, so comparing them as text compares
    // the times. An entry exactly at the limit stays.
    const bool queda36 = avui.addDays(-36).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("1200")
                         >= DataTallNetejaSpool(31, avui);
    QStringList esperats{"SENDING", "RECENT SENT", "SENT 33 DAYS"};
    if (queda36)
        esperats << QStringLiteral("SENT 36 DAYS");
    esperats << QStringLiteral("GROUP PENDING");
    // The comparison includes the order, which is why the 36-day entry is added before the group
    // one.
    EXPECT_EQ(quedats, esperats);
    for (const char* fitxer : {"FX_0B02.TMP", "FX_0B04.TMP", "FX_0B08.TMP"})
        EXPECT_FALSE(QFile::exists(CamiLocal(M61GLOB->CarpetaSpooler + QString::fromLatin1(fitxer)))) << fitxer;
    // This file must survive, which shows that the purge does not simply empty the folder.
    EXPECT_TRUE(QFile::exists(CamiLocal(M61GLOB->CarpetaSpooler + QStringLiteral("FX_0B07.TMP"))));
}

}  // namespace
