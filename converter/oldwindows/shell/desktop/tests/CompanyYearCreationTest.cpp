// A company year made from the module's template tables after the framework's start-up: every
// table copied under the new company's name, the current user's access level carried over from
// the source company (none for the first user), and nothing left behind when a table cannot be
// made. The tables are read back with python3-dbf.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CompanyYearCreation.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString LocalCarpetaAny(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

class CompanyYearCreation : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        // Saved after Arrenca, so TearDown puts back the handler that was in place once start-up
        // had finished.
        fMissatgeAnterior = OnMostraMissatge;
        OnMostraMissatge = [this](const QString& parText, int, int, int, const QString&) {
            fMissatges << parText;
            return 1;
        };
    }
    void TearDown() override
    {
        // Put back before the base tear-down, because the lambda writes to this fixture and must
        // not be called once it is gone.
        OnMostraMissatge = fMissatgeAnterior;
        StartedFramework::TearDown();
    }

    // Company 01 of module TX (user A, the users file's first, with level parNivellA) and the
    // module's tables TXINI, TXINW and TXACU with their templates in the program folder.
    void Empresa(const QString& parNivellA)
    {
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalCarpetaAny(QString()), parNivellA}),
                  0);
        PreparaEmpresaInstallada();
        TM61GLOB& glob = *M61GLOB;
        glob.PrimerFitxerModul = 17;
        glob.Fitxers[20].Nom.clear();
        glob.CarpetaPrograma = QStringLiteral("C:\\VELTR\\");
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        // The templates are copies of company 01's own tables. TXACU is not in this loop.
        for (const char* fitxer : {"TXINI01.DBF", "TXINI01.FPT", "TXINW01.DBF"}) {
            const QString nom = QLatin1String(fitxer);
            QString plantilla = nom;
            // The dot ties the match to the end of the base name: TXINI01.DBF becomes TXINININ.DBF
            // with NN in place of 01, and the extension is kept.
            plantilla.replace(QStringLiteral("01."), QStringLiteral("NN."));
            // QFile::copy does not overwrite, so a template that already exists fails here.
            ASSERT_TRUE(QFile::copy(LocalCarpetaAny(nom), LocalCarpetaAny(plantilla))) << fitxer;
        }
    }

    // A level row of company 01 for a user who is not the users file's first.
    static void NivellEmpresa01(const QString& parUsuari, const QString& parNivell)
    {
        TM61Taula nivells;
        nivells.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        nivells.SetTableName(QStringLiteral("TXACU01.DBF"));
        nivells.Obre();
        nivells.Append();
        nivells.FieldByName(QStringLiteral("A_CODIGO")).SetAsString(parUsuari);
        nivells.FieldByName(QStringLiteral("A_GRUPO")).SetAsString(parNivell);
        nivells.Post();
        // The row is posted and the table closed before RegeneraIndexs works on the same file by
        // name.
        nivells.Close();
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU01.DBF"), true, M61GLOB->Fitxers[19], QStringLiteral("C:\\VELTR\\"), false));
    }

    // Runs read_table.py on the table and takes the "records" array of the JSON it prints. Output
    // that does not parse gives an empty array, the same as a table without rows, so the exit code
    // check is what reports a failed script.
    static QJsonArray Registres(const QString& parTaula)
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"),
                      QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")), LocalCarpetaAny(parTaula)});
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
        return QJsonDocument::fromJson(proces.readAllStandardOutput()).object()[QStringLiteral("records")].toArray();
    }
    // A missing record or field, or a value that is not a JSON string, gives an empty string and
    // no failure. Field names are matched by case, and the tests ask for them in lower case.
    // Trimming drops the blanks that pad DBF character fields.
    static QString Camp(const QJsonArray& parRegistres, int parN, const char* parCamp)
    {
        return parRegistres.at(parN).toObject()[QStringLiteral("fields")].toObject()[QLatin1String(parCamp)].toString().trimmed();
    }

    // The files of company parEmpresa in the data folder, whatever their extension.
    static QStringList FitxersEmpresa(const QString& parEmpresa)
    {
        QStringList fitxers;
        for (const QString& nom : QDir(LocalCarpetaAny(QString())).entryList(QDir::Files))
            if (nom.toUpper().startsWith(QStringLiteral("TX")) && nom.toUpper().mid(5, 3) == parEmpresa + u'.')
                fitxers << nom.toUpper();
        // Sorted after upper-casing, so two listings of the same files are equal as joined text.
        fitxers.sort();
        return fitxers;
    }

    QStringList fMissatges;
    std::function<int(const QString&, int, int, int, const QString&)> fMissatgeAnterior;
};

TEST_F(CompanyYearCreation, EveryTableIsCopiedAndTheUsersLevelCarriedOver)
{
    Empresa(QStringLiteral("Contable"));
    // B gets a level of its own in company 01, and that value must turn up in company 02.
    NivellEmpresa01(QStringLiteral("B"), QStringLiteral("Sin Acceso"));
    M61GLOB->LletraUsuari = QLatin1Char('B');

    ASSERT_TRUE(CreaEmpresaACarpeta(QStringLiteral("C:\\VELTR\\"), QStringLiteral("02"), 2009, QStringLiteral("01")));

    EXPECT_TRUE(fMissatges.isEmpty()) << fMissatges.join(u'\n').toStdString();
    const QStringList fets = FitxersEmpresa(QStringLiteral("02"));
    for (const char* fitxer : {"TXINI02.DBF", "TXINI02.FPT", "TXINW02.DBF", "TXACU02.DBF"})
        EXPECT_TRUE(fets.contains(QLatin1String(fitxer))) << fitxer << " in " << fets.join(u' ').toStdString();
    const QJsonArray ini = Registres(QStringLiteral("TXINI02.DBF"));
    ASSERT_EQ(ini.size(), 1);
    EXPECT_EQ(Camp(ini, 0, "i_empresa"), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
    const QJsonArray nivells = Registres(QStringLiteral("TXACU02.DBF"));
    // Just the current user's row is expected in the new company.
    ASSERT_EQ(nivells.size(), 1);
    EXPECT_EQ(Camp(nivells, 0, "a_codigo"), QStringLiteral("B"));
    EXPECT_EQ(Camp(nivells, 0, "a_grupo"), QStringLiteral("Sin Acceso"));
    // The level row must go into the copy; left in the template, it would be passed on to later
    // companies.
    EXPECT_TRUE(Registres(QStringLiteral("TXACUNN.DBF")).isEmpty());
    // The company being worked on stays the one it was.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(CompanyYearCreation, TheUsersFilesFirstUserGetsNoLevelRow)
{
    Empresa(QStringLiteral("Contable"));
    M61GLOB->LletraUsuari = QLatin1Char('A');

    // Having no level to carry over is a normal outcome, so the call must still succeed.
    ASSERT_TRUE(CreaEmpresaACarpeta(QStringLiteral("C:\\VELTR\\"), QStringLiteral("02"), 2009, QStringLiteral("01")));

    EXPECT_TRUE(Registres(QStringLiteral("TXACU02.DBF")).isEmpty());
}

TEST_F(CompanyYearCreation, ATableThatCannotBeMadeRemovesTheOnesAlreadyCopied)
{
    Empresa(QStringLiteral("Contable"));
    // Only this template goes; those of TXINI stay, so the failure comes while other tables can
    // still be made.
    ASSERT_TRUE(QFile::remove(LocalCarpetaAny(QStringLiteral("TXINWNN.DBF"))));
    // Taken before the run to show that the clean-up removes files of company 02 and leaves the
    // source company whole.
    const QStringList antes = FitxersEmpresa(QStringLiteral("01"));

    EXPECT_FALSE(CreaEmpresaACarpeta(QStringLiteral("C:\\VELTR\\"), QStringLiteral("02"), 2009, QStringLiteral("01")));

    EXPECT_EQ(FitxersEmpresa(QStringLiteral("02")).join(u' ').toStdString(), "");
    EXPECT_EQ(FitxersEmpresa(QStringLiteral("01")).join(u' ').toStdString(), antes.join(u' ').toStdString());
    // Exactly one message is expected, and stopping here keeps the index below within the list.
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges[0], M61GLOB->Texte(432));
}

}  // namespace
