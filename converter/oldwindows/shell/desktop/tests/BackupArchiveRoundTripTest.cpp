// An old archive from the program's start to its restore: the supervisor backs company 01 up with
// a password onto drive A, a removable disk too small for it, changing disks when asked; the three
// disks are read by the tests' own reader; then the copy is restored from them disk by disk, with
// the password typed in other capitals, into company 05.

#include "CompanyUtilitySteps.h"
#include "ProcesPython.h"

#include "BackupArchive.h"
#include "M61CMDSK.h"
#include "M61CSDP.h"
#include "M61CSDPP.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "M72.Defs.Entorn.h"
#include "M72.Defs.Regional.h"
#include "WinPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class BackupArchiveRoundTrip : public CompanyUtility {
protected:
    void SetUp() override
    {
        CompanyUtility::SetUp();
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        fUnitat = winpaths::driveFolder(u'A');
        QDir(fUnitat).removeRecursively();
        QDir().mkpath(fUnitat);
    }
    void TearDown() override
    {
        TreuVariableEntorn("TAXORA_MIDA_DISC_A");
        CompanyUtility::TearDown();
    }
    // Company 01's files as a backup of its data takes them (no index files).
    static QStringList FitxersEmpresa01()
    {
        QStringList fitxers;
        for (const QString& nom : Fitxers(kArrelEmpreses, QStringLiteral("TX???01.*")))
            if (!nom.endsWith(QLatin1String(".CDX"), Qt::CaseInsensitive))
                fitxers << nom;
        return fitxers;
    }
    static qint64 Mida(const QString& parCamiWindows) { return QFileInfo(CamiLocalExistent(parCamiWindows)).size(); }
    static bool TriaUnitatA(TRmvDskComboDlg* parCombo)
    {
        for (int i = 0; i < parCombo->count(); ++i)
            if (parCombo->TextItem(i).mid(7, 3) == QLatin1String("A:\\")) {
                parCombo->setCurrentIndex(i);
                return true;
            }
        return false;
    }
    // The disk in drive A taken out to folder parTreu; the disk kept in folder parPosa put in (an empty one without it).
    void CanviaDisc(const QString& parTreu, const QString& parPosa)
    {
        ASSERT_TRUE(QDir().rename(fUnitat, parTreu));
        if (parPosa.isEmpty())
            ASSERT_TRUE(QDir().mkpath(fUnitat));
        else
            ASSERT_TRUE(QDir().rename(parPosa, fUnitat));
    }
    QString Disc(int parN) const { return fDiscs.filePath(QStringLiteral("disc%1").arg(parN)); }

    QString fUnitat;
    QTemporaryDir fDiscs;
};

TEST_F(BackupArchiveRoundTrip, AProtectedBackupOnThreeDisksIsRestoredDiskByDiskIntoCompany05)
{
    const QStringList fitxers01 = FitxersEmpresa01();
    qint64 dades = 0;
    for (const QString& nom : fitxers01)
        dades += Mida(kArrelEmpreses + nom);
    // Uncompressed, the data need two and a half of these disks.
    PosaVariableEntorn("TAXORA_MIDA_DISC_A", QByteArray::number((dades + 600) * 2 / 5));
    TM61MainF* principal = Entra();

    QStringList missatges;
    for (int disc = 1; disc <= 2; ++disc)
        ResponModal("TM61FDLG", [this, disc, &missatges](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatges << dialeg->Texto->toPlainText();
            CanviaDisc(Disc(disc), QString());
            dialeg->done(m61r::Ok);
        });
    ObreMenu<TM61CSDPF>(principal, 10203, "TM61CSDPF", [](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitatA(parFinestra->DiscDesti));
        parFinestra->Compresion->SetChecked(false);
        parFinestra->Contrasenya->setText(QStringLiteral("Clau9"));
        parFinestra->BtIniciaCop->click();
    });
    ASSERT_EQ(missatges.size(), 2);
    EXPECT_EQ(missatges.at(0), QStringLiteral("Introduzca el disco número 2 de la copia y pulse Aceptar."));
    EXPECT_EQ(missatges.at(1), QStringLiteral("Introduzca el disco número 3 de la copia y pulse Aceptar."));
    const QStringList primer = QDir(Disc(1)).entryList({QStringLiteral("*.001")}, QDir::Files);
    ASSERT_EQ(primer.size(), 1);
    const QString base = primer.first().chopped(4);
    EXPECT_EQ(QDir(fUnitat).entryList(QDir::Files, QDir::Name), (QStringList {base + QStringLiteral(".003"), base + QStringLiteral(".FIN")}));

    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(OLDSHELL_DATA_DIR "/../tests/fixtures/old_backup_reader.py"), base,
                                                      Disc(1), Disc(2), fUnitat, QStringLiteral("--password"), QStringLiteral("clau9")});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QJsonObject arxiu = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_TRUE(arxiu.value(QStringLiteral("ok")).toBool()) << QJsonDocument(arxiu).toJson().toStdString();
    EXPECT_EQ(arxiu.value(QStringLiteral("password")).toString(), QStringLiteral("Clau9"));
    EXPECT_EQ(arxiu.value(QStringLiteral("volumes")).toArray().size(), 3);
    EXPECT_EQ(arxiu.value(QStringLiteral("files")).toArray().size(), fitxers01.size());

    // The restore starts from the first disk and asks for the other two.
    CanviaDisc(Disc(3), Disc(1));
    missatges.clear();
    bool clauDemanada = false;
    ResponModal("TM61CSDPPF", [&clauDemanada](QWidget* parModal) {
        clauDemanada = true;
        auto* dialeg = static_cast<TM61CSDPPF*>(parModal);
        dialeg->Password->setText(QStringLiteral("CLAU9"));
        dialeg->BotoAceptar->click();
    });
    for (int disc = 2; disc <= 3; ++disc)
        ResponModal("TM61FDLG", [this, disc, &missatges](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatges << dialeg->Texto->toPlainText();
            CanviaDisc(Disc(disc - 1), Disc(disc));
            dialeg->done(m61r::Ok);
        });
    ObreMenu<TM61CSDPF>(principal, 10306, "TM61CSDPF", [](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitatA(parFinestra->DiscOrg));
        parFinestra->BtInicRecCop->click();
        ASSERT_EQ(parFinestra->PanellActual, 3);
        parFinestra->BotoRecCop1->click();
        ASSERT_EQ(parFinestra->PanellActual, 4);
        parFinestra->activateWindow();
        parFinestra->NumeroEmpresa->setFocus();
        parFinestra->NumeroEmpresa->selectAll();
        QTest::keyClicks(parFinestra->NumeroEmpresa, QStringLiteral("5"));
        parFinestra->BtnRestauCp->setFocus();
        QCoreApplication::processEvents();
        parFinestra->BtnRestauCp->click();
    });
    EXPECT_TRUE(clauDemanada);
    EXPECT_EQ(missatges.size(), 2) << missatges.join(u'|').toStdString();
    for (const QString& nom : fitxers01) {
        const QString nom05 = nom.left(5) + QStringLiteral("05") + nom.mid(7);
        if (nom.startsWith(QLatin1String("TXINI")))
            continue;  // the restore writes the company's own settings into its table
        QFile original(CamiLocalExistent(kArrelEmpreses + nom));
        QFile restaurat(CamiLocalExistent(kArrelEmpreses + nom05));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly) && restaurat.open(QIODevice::ReadOnly)) << nom05.toStdString();
        EXPECT_EQ(restaurat.readAll(), original.readAll()) << nom05.toStdString();
    }
    EXPECT_GT(Mida(kArrelEmpreses + QStringLiteral("TXINI05.DBF")), 0);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("05"));
}

}  // namespace
