// A backup to the CD burner's drive from the program's own start-up: the recorder is an image
// file ("stdio:"), the options window's destination its drive; the archive written into the
// staging folder is burnt, and xorriso lists it on the image.

#include "M72.Defs.Entorn.h"
#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "M72.Controls.TreeCarpetes.h"
#include "M72.Defs.CDRW.h"
#include "M72.TrarF.h"
#include "TaxMainWindow.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

QString imatge;

QStringList FitxersImatge(const QString& parImatge)
{
    QProcess xorriso;
    xorriso.start(QStringLiteral("xorriso"), {QStringLiteral("-indev"), parImatge, QStringLiteral("-find"),
                                              QStringLiteral("/"), QStringLiteral("-type"), QStringLiteral("f")});
    EXPECT_TRUE(xorriso.waitForFinished(60000));
    const QByteArray avisos = xorriso.readAllStandardError();
    EXPECT_EQ(xorriso.exitCode(), 0) << avisos.toStdString();
    QStringList fitxers;
    for (const QByteArray& linia : xorriso.readAllStandardOutput().split('\n'))
        if (!linia.trimmed().isEmpty())
            fitxers << QString::fromUtf8(linia.trimmed()).remove(u'\'');
    return fitxers;
}

class CdBurnProgramTest : public PassesAssessor {
protected:
    // The recorder the installation names for this test (none: unset), found again now and put
    // back when the test ends.
    void UsaGravadora(const QByteArray& parAdreca)
    {
        fAnterior = qgetenv("TAXORA_GRABADORA_CD");
        fCanviada = true;
        if (parAdreca.isEmpty())
            TreuVariableEntorn("TAXORA_GRABADORA_CD");
        else
            PosaVariableEntorn("TAXORA_GRABADORA_CD", parAdreca);
        cdrw::OblidaDeteccio();
    }
    void TearDown() override
    {
        if (fCanviada) {
            PosaVariableEntorn("TAXORA_GRABADORA_CD", fAnterior);
            cdrw::OblidaDeteccio();
        }
        PassesAssessor::TearDown();
    }
    // "Copia de Seguridad" from the menu to the drive R: chosen in the destination tree, grabbed
    // as parCaptura when given.
    bool CopiaAUnitatR(const QString& parCaptura = QString())
    {
        bool triat = false;
        ResponModal("TM72TRARF", [&triat, parCaptura](QWidget* parModal) {
            auto* f = static_cast<TM72TRARF*>(parModal);
            auto* arbre = f->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"));
            ASSERT_NE(arbre, nullptr);
            arbre->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\R:\\"));
            triat = true;
            if (!parCaptura.isEmpty())
                CapturaFinestra(f, parCaptura);
            f->BotoINT->click();
        });
        const bool fet = principal->ExecutaComandaMenu(1041, nullptr);
        EXPECT_TRUE(triat);
        return fet;
    }
    static void BuidaCarpeta(const QString& parCarpeta)
    {
        for (const QString& f : QDir(parCarpeta).entryList(QDir::Files))
            QFile::remove(QDir(parCarpeta).filePath(f));
    }

private:
    QByteArray fAnterior;
    bool fCanviada = false;
};

TEST_F(CdBurnProgramTest, ABackupToTheBurnersDriveIsBurntToTheDisc)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    EXPECT_EQ(cdrw::DonaUnitatGravadorCD(), QChar(u'R'));
    const QString staging = cdrw::DonaCarpetaGravacioCD();
    BuidaCarpeta(staging);
    EXPECT_TRUE(CopiaAUnitatR(QStringLiteral("Taxora7_CopiaSeguridad_GrabadoraCD")));
    const QStringList arxius = QDir(staging).entryList({QStringLiteral("*.ZIP")}, QDir::Files);
    ASSERT_FALSE(arxius.isEmpty()) << staging.toStdString();
    QStringList esperats;
    for (const QString& a : arxius)
        esperats << u'/' + a;
    ASSERT_TRUE(QFileInfo::exists(imatge));
    EXPECT_EQ(FitxersImatge(imatge), esperats);
}

// No recorder on the machine: a burner made for the program's window says "No CD Burner was
// found" and reports -1 to a start, the drive letter is blank, and a backup to the drive R: is a
// plain folder backup: its archive is written there, nothing is burnt and nothing is asked.
TEST_F(CdBurnProgramTest, WithoutARecorderTheDriveIsAPlainFolder)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    UsaGravadora(QByteArray());
    EXPECT_EQ(cdrw::DonaUnitatGravadorCD(), QChar(u' '));
    EXPECT_EQ(cdrw::DonaCarpetaGravacioCD(), QString());
    {
        TCDBurner burner(principal);
        EXPECT_FALSE(burner.Equipped());
        EXPECT_EQ(burner.LastError(), QStringLiteral("No CD Burner was found"));
        EXPECT_EQ(burner.BurnerDrive(), QString());
        QList<int> resultats;
        burner.OnBurnDone = [&](int r) { resultats << r; };
        burner.StartBurn();
        EXPECT_EQ(resultats, QList<int>{-1});
    }
    const QString carpeta = winpaths::driveFolder(u'R');
    BuidaCarpeta(carpeta);
    QFile::remove(imatge);
    Caixes caixes;
    EXPECT_TRUE(CopiaAUnitatR());
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    EXPECT_FALSE(QDir(carpeta).entryList({QStringLiteral("*.ZIP")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(imatge));
}

// A recorder whose disc takes nothing (every write refused: /dev/full): the burn fails, the
// adviser is told why and the backup does not count as done.
TEST_F(CdBurnProgramTest, ABurnThatFailsCancelsTheBackup)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    UsaGravadora("stdio:/dev/full");
    ASSERT_EQ(cdrw::DonaUnitatGravadorCD(), QChar(u'R'));
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok});
    caixes.Captura = QStringLiteral("Taxora7_CopiaSeguridad_GrabacionFallida");
    CopiaAUnitatR();
    ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
    EXPECT_TRUE(caixes.Textos.first().startsWith(QStringLiteral("La grabación del disco no ha terminado bien.\nMotivo")))
        << caixes.Textos.first().toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    // The installation's settings: the recorder is an image file, its letter R mapped to a folder.
    arrencada.PreparaArrel = [](const QString& parArrel) {
        imatge = QDir(parArrel).filePath(QStringLiteral("GRABADORA.ISO"));
        PosaVariableEntorn("TAXORA_GRABADORA_CD", QFile::encodeName(QStringLiteral("stdio:") + imatge));
        QDir(parArrel).mkpath(QStringLiteral("drives/R"));
    };
    return ExecutaProves(argc, argv, arrencada);
}
