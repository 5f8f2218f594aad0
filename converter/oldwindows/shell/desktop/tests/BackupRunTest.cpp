// The old main window's "Copia de Seguridad" (10203) and "Duplicación de Datos" (10202): the
// archives of a backup named by the minutes and seconds of its start and read back whole, the
// operations log of every archive, a backup spread over three folder "disks" (a disk of the same
// series asked for again), volume 00A after 009, a destination that already holds the series
// left alone, and the duplicate of the open company.

#include "BackupRunSteps.h"
#include "ProcesPython.h"

#include "M61ADJ.h"
#include "M61MAILT.h"
#include "M61SMTP.h"
#include "RichTextControl.h"
#include "ServidorCorreuProva.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>

#include <chrono>

namespace {

// Drives the old data utilities window through real backups and duplicates, then judges them by
// what lands in the folders that stand for drives. A test sets up its drives, logs in, and opens
// the window through Utilitats with a lambda that picks options and presses start. Prompts raised
// meanwhile are answered by handlers that must be armed before the click that brings them up. Once
// the window has gone, the archive is read back with LlegeixArxiu and the operations log with
// Registre. Helpers for company 01 and for swapping disks are shared by the tests that need them.
class BackupRun : public BackupWindow {
protected:
    // Company 01's files in the root folder (what a backup of it lists).
    static QStringList FitxersEmpresa01()
    {
        // The three question marks stand for the table's part of the name and 01 for the company,
        // so TXINI01.DBF matches. The extension is open: tables, memos and .CDX indexes all come
        // back, and a caller that wants no indexes has to filter them.
        return Fitxers(kArrelEmpreses, QStringLiteral("TX???01.*"));
    }
    static qint64 MidaEmpresa01()
    {
        qint64 total = 0;
        // The listing gives names, so each is joined to the local path of the root folder before
        // its size is taken. Whatever FitxersEmpresa01 returns is counted, whatever its extension.
        for (const QString& fitxer : FitxersEmpresa01())
            total += QFileInfo(QDir(CamiLocal(kArrelEmpreses)).filePath(fitxer)).size();
        return total;
    }
    // Each disk prompt answered by taking the disk out (its files moved to a folder of their own)
    // and OK; parRepetit answers the first prompt without changing the disk.
    void CanviaDiscs(const QString& parUnitat, QStringList& parDiscs, int parMaxim, bool parRepetit, QWidget** parCaptura = nullptr)
    {
        // The flag lives on the heap because the handler outlives this call: CanviaDiscs returns
        // before the first prompt appears. parDiscs is held by reference for the same reason, so
        // the caller's list must last until the run has ended.
        auto primer = std::make_shared<bool>(parRepetit);
        auto resposta = std::make_shared<std::function<void(QWidget*)>>();
        *resposta = [this, parUnitat, &parDiscs, parMaxim, primer, resposta, parCaptura](QWidget* parModal) {
            // With parMaxim 2 and parRepetit true, the first prompt changes nothing, the second
            // moves the files to DISC1 and the third to DISC2. That makes three messages and two
            // folders, and after the third the handler is not armed again.
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            fMissatges << dialeg->Texto->toPlainText();
            // The picture is taken at the first prompt alone: storing the dialog makes the pointer
            // non-null for later ones. The window behind is looked up among the visible top-level
            // widgets, as the handler receives just the dialog.
            if (parCaptura && !*parCaptura) {
                *parCaptura = dialeg;
                for (QWidget* finestra : QApplication::topLevelWidgets())
                    if (finestra->inherits("TM61CSDPF") && finestra->isVisible())
                        CapturaFinestra(finestra, QStringLiteral("backup_panel6_running"));
            }
            // Pressing OK with the files still in the drive makes the program find the disk it has
            // just written. The flag drops after one use, so the next prompt does get an empty
            // disk.
            if (*primer) {
                *primer = false;
            } else {
                // Numbering starts from the folders already filled: with an empty list the first
                // is DISC1, then DISC2. The position in parDiscs therefore follows the order in
                // which the disks were taken out.
                const QString disc = CamiLocal(kArrelEmpreses) + QStringLiteral("/DISC") + QString::number(parDiscs.size() + 1);
                QDir().mkpath(disc);
                // entryList returns a finished list of names, so moving the files while looping
                // does not disturb the loop. Moving instead of copying leaves the drive empty, as
                // a fresh disk would be.
                for (const QString& nom : QDir(parUnitat).entryList(QDir::Files))
                    QFile::rename(QDir(parUnitat).filePath(nom), QDir(disc).filePath(nom));
                parDiscs << disc;
            }
            // The next answer is armed before this dialog closes, because closing it lets the run
            // go on and the next prompt may follow at once. At parMaxim folders the arming stops.
            if (parDiscs.size() < parMaxim)
                ResponModal("TM61FDLG", *resposta);
            dialeg->done(m61r::Ok);
        };
        ResponModal("TM61FDLG", *resposta);
    }
};

// The archive's name depends on the second at which the run starts, which the test cannot read
// directly. It brackets the run between two clock readings and looks for a header file under each
// series in between.
TEST_F(BackupRun, ABackupToAFolderNamesItsArchiveByTheSeriesAndLogsIt)
{
    const QString e = Unitat(u'E');
    TM61MainF* principal = Entra();
    SenseMissatges();
    QTime inici;
    bool tancada = false;
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->PanellActual, 0);
        // A failed ASSERT inside the lambda leaves the lambda alone; the test body carries on
        // after Utilitats. The checks that follow must therefore stand on their own.
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        CapturaFinestra(parFinestra, QStringLiteral("backup_panel0_options"));
        // Read right before the click, so that the start of the run cannot fall before it. The
        // picture is taken earlier to keep its time out of the bracket.
        inici = QTime::currentTime();
        parFinestra->BtIniciaCop->click();
    });
    const QTime fi = QTime::currentTime();
    tancada = FinestraPrincipalAntiga() && !QApplication::activeModalWidget();
    EXPECT_TRUE(tancada);
    QString base;
    for (const QString& serie : Series(inici, fi))
        if (QFile::exists(QDir(e).filePath(QStringLiteral("TX") + serie + QStringLiteral("01.DIR"))))
            base = QStringLiteral("TX") + serie + QStringLiteral("01");
    // All later names are built from base, so an empty one stops the test here and prints what the
    // drive does hold.
    ASSERT_FALSE(base.isEmpty()) << QDir(e).entryList(QDir::Files).join(u' ').toStdString();
    // A drive gets the end marker beside the last volume, fixed or not.
    EXPECT_EQ(QDir(e).entryList(QDir::Files).join(u' '), base + QStringLiteral(".001 ") + base + QStringLiteral(".DIR ") + base + QStringLiteral(".FIN"));
    // The second argument lists the folders in which the volumes are to be found. One is enough
    // here, since the whole archive is on a single drive.
    const QJsonObject arxiu = LlegeixArxiu(base, {e});
    EXPECT_TRUE(arxiu.value(QStringLiteral("ok")).toBool()) << QJsonDocument(arxiu).toJson().toStdString();
    // The description names the company and its year.
    const QString valors = QString::fromUtf8(QJsonDocument(arxiu.value(QStringLiteral("values")).toArray()).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(valors.contains(QStringLiteral("[\"EMPRESA\",\"ASESORÍA LÓPEZ, S.L.\"]"))) << valors.toStdString();
    EXPECT_TRUE(valors.contains(QStringLiteral("[\"EJERCICIO\",\"2009\"]"))) << valors.toStdString();
    QStringList llistats;
    // Each entry of "files" is itself an array, with the file's name as its first element.
    for (const QJsonValue& fitxer : arxiu.value(QStringLiteral("files")).toArray())
        llistats << fitxer.toArray().at(0).toString();
    // Every table of the company with its memo; no index asked for.
    QStringList esperats;
    for (const QString& fitxer : FitxersEmpresa01())
        if (!fitxer.endsWith(QStringLiteral(".CDX"), Qt::CaseInsensitive))
            esperats << fitxer.toUpper();
    // Both lists are sorted because the order of the files inside the archive is not what is being
    // checked; a missing, extra or repeated name still makes them differ.
    llistats.sort();
    esperats.sort();
    EXPECT_EQ(llistats, esperats);
    const QString registre = Registre();
    for (const QString& linia : {QStringLiteral("Empresa: 001 - ASESORÍA LÓPEZ, S.L."), QStringLiteral("Carpeta: C:\\VELTR\\"),
                                 QStringLiteral("Programa: TAXORA7"), QStringLiteral("Unidad Destino: E:\\"),
                                 QStringLiteral("Ficheros Copia Seguridad: ") + base + QStringLiteral(".*")})
        EXPECT_TRUE(registre.contains(linia)) << linia.toStdString() << "\n" << registre.toStdString();
    // The company is open again.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    // The code alone could be right while the table stayed closed, so the table's state is checked
    // as well.
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

// The password has a letter outside ASCII, so the round trip also shows that its encoding
// survives. It must come back from the archive and leave the remembered options at their usual
// length.
TEST_F(BackupRun, AProtectedBackupKeepsItsPasswordOnlyInTheArchive)
{
    const QString e = Unitat(u'E');
    TM61MainF* principal = Entra();
    SenseMissatges();
    QTime inici;
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        parFinestra->Contrasenya->setText(QStringLiteral("Ñu2018"));
        inici = QTime::currentTime();
        parFinestra->BtIniciaCop->click();
    });
    // The drive starts with no other backup, so the single header found gives the name and no time
    // bracket is needed.
    const QStringList dir = QDir(e).entryList({QStringLiteral("*.DIR")}, QDir::Files);
    ASSERT_EQ(dir.size(), 1);
    // Dropping four characters removes the dot and the extension, leaving the name shared by the
    // header and the volumes.
    const QString base = dir.first().chopped(4);
    const QJsonObject arxiu = LlegeixArxiu(base, {e});
    EXPECT_TRUE(arxiu.value(QStringLiteral("ok")).toBool()) << QJsonDocument(arxiu).toJson().toStdString();
    EXPECT_EQ(arxiu.value(QStringLiteral("password")).toString(), QStringLiteral("Ñu2018"));
    EXPECT_TRUE(LlegeixFitxer(e.isEmpty() ? QString() : QStringLiteral("E:\\") + base + QStringLiteral(".DIR")).contains(QStringLiteral("Seguridad  Clave")));
    // The remembered options hold no trace of it.
    const QString opcions = LlegeixFitxer(kArrelEmpreses + QStringLiteral("M61_CSCX.TXT"));
    ASSERT_TRUE(opcions.startsWith(QStringLiteral("Ver 1.0\r\n"))) << opcions.toStdString();
    EXPECT_FALSE(opcions.contains(u'$'));
    // The length is that of the options with no password: 9 characters for the version line with
    // its line end, 8 for the choices, 2 for their line end and 2 more, 21 in all. Text added
    // anywhere would change it.
    EXPECT_EQ(opcions.size(), 21);
}

// The disk size is worked out from the real files, so the test keeps asking for three disks if the
// sample company grows. The swap handler collects the first two disks; the third stays in the
// drive, because no prompt follows it.
TEST_F(BackupRun, ThreeFolderDisksHoldTheVolumesAndTheLastOneTheEndMarker)
{
    const QString a = Unitat(u'A');
    // Uncompressed, the company's data need two and a half of these disks.
    const qint64 disc = (MidaEmpresa01() + 600) * 2 / 5;
    Disc(u'A', disc);
    TM61MainF* principal = Entra();
    QStringList discs;
    QWidget* capturat = nullptr;
    // Two disks are to be taken out, and the first prompt is answered with the old one still in
    // place.
    CanviaDiscs(a, discs, 2, true, &capturat);
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'A'));
        EXPECT_TRUE(parFinestra->CheckBoxBorrarDiskette->isEnabled());
        // Compressed data would take less room than the sum above allows for, and the number of
        // disks would no longer be known.
        parFinestra->Compresion->SetChecked(false);
        parFinestra->BtIniciaCop->click();
    });
    ASSERT_EQ(discs.size(), 2) << fMissatges.join(u'|').toStdString();
    // The first prompt found the same disk (its series) and asked again.
    ASSERT_EQ(fMissatges.size(), 3);
    EXPECT_EQ(fMissatges.at(0), fMissatges.at(1));
    EXPECT_TRUE(fMissatges.at(0).contains(u'2')) << fMissatges.at(0).toStdString();
    EXPECT_TRUE(fMissatges.at(2).contains(u'3')) << fMissatges.at(2).toStdString();
    const QStringList primer = QDir(discs.at(0)).entryList(QDir::Files);
    ASSERT_EQ(primer.size(), 2) << primer.join(u' ').toStdString();
    // The first name in the listing ends in .001, and cutting four characters gives the base that
    // the other names are compared with.
    const QString base = primer.at(0).chopped(4);
    // The header stays on the first disk beside volume 001; the second disk holds nothing but its
    // volume.
    EXPECT_EQ(primer, (QStringList {base + QStringLiteral(".001"), base + QStringLiteral(".DIR")}));
    EXPECT_EQ(QDir(discs.at(1)).entryList(QDir::Files), QStringList {base + QStringLiteral(".002")});
    // The end marker is written on the last disk alone, so its absence from the first two is part
    // of what the exact lists check.
    EXPECT_EQ(QDir(a).entryList(QDir::Files), (QStringList {base + QStringLiteral(".003"), base + QStringLiteral(".FIN")}));
    QFile fin(QDir(a).filePath(base + QStringLiteral(".FIN")));
    ASSERT_TRUE(fin.open(QIODevice::ReadOnly));
    EXPECT_EQ(fin.readAll(), QByteArray("A"));
    // The folders are passed in the order the disks were filled, the drive last, since volume 003
    // never left it.
    const QJsonObject arxiu = LlegeixArxiu(base, {discs.at(0), discs.at(1), a});
    EXPECT_TRUE(arxiu.value(QStringLiteral("ok")).toBool()) << QJsonDocument(arxiu).toJson().toStdString();
    EXPECT_EQ(arxiu.value(QStringLiteral("volumes")).toArray().size(), 3);
    EXPECT_TRUE(Registre().contains(QStringLiteral("Unidad Destino: A:\\")));
}

// Volume extensions count in hexadecimal digits or letters past nine, which needs at least ten
// volumes to see. The notes are inflated and the disk shrunk to get there from a small company.
TEST_F(BackupRun, TheVolumeAfter009Is00A)
{
    const QString a = Unitat(u'A');
    // Long notes in the company's settings, and a disk so small that its data take a dozen.
    {
        // The table is edited and closed before login, so the long notes are already on disk when
        // the backup reads the company's files.
        TM61Taula ini;
        ini.SetSubdir(kArrelEmpreses);
        ini.SetTableName(QStringLiteral("TXINI01.DBF"));
        ini.Obre();
        ini.First();
        ini.Edit();
        QString notes;
        // Each sentence has 38 characters plus the digits of its number, so the 300 of them make
        // 390 + 3,600 + 8,200 = 12,190 characters. At 900 bytes a disk the notes alone pass
        // thirteen disks when uncompressed.
        for (int i = 0; i < 300; ++i)
            notes += QStringLiteral("Modelo 303 del trimestre %1 presentado. ").arg(i);
        ini.FieldByName(QStringLiteral("I_NOTAS")).SetAsString(notes);
        ini.Post();
        ini.Close();
    }
    Disc(u'A', 900);
    TM61MainF* principal = Entra();
    QStringList discs;
    // Forty is a ceiling well above the disks expected: it keeps the handler answering to the end
    // of the run without fixing an exact number.
    CanviaDiscs(a, discs, 40, false);
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'A'));
        parFinestra->Compresion->SetChecked(false);
        parFinestra->BtIniciaCop->click();
    });
    ASSERT_GE(discs.size(), 10);
    QStringList volums;
    // Walking the disks in the order they came out puts volume n at position n - 1. The pattern
    // takes .001 and .00A alike and leaves out .DIR and .FIN.
    for (const QString& disc : std::as_const(discs))
        volums << QDir(disc).entryList({QStringLiteral("*.0??")}, QDir::Files);
    volums << QDir(a).entryList({QStringLiteral("*.0??")}, QDir::Files);
    ASSERT_GE(volums.size(), 10);
    // Position 8 is the ninth volume and position 9 the tenth, where the name goes from .009 to
    // .00A and not to .010.
    EXPECT_TRUE(volums.at(8).endsWith(QStringLiteral(".009"))) << volums.join(u' ').toStdString();
    EXPECT_TRUE(volums.at(9).endsWith(QStringLiteral(".00A"))) << volums.join(u' ').toStdString();
    const QString base = volums.first().chopped(4);
    // The disk still in the drive holds the end of the archive, so its folder has to follow those
    // already taken out.
    QStringList carpetes = discs;
    carpetes << a;
    EXPECT_TRUE(LlegeixArxiu(base, carpetes).value(QStringLiteral("ok")).toBool());
}

// Header files are planted for the series of the next two minutes, so whichever second the run
// starts in, its name is taken. The run must stop with one message and change neither the names
// nor the contents.
TEST_F(BackupRun, ADestinationThatHoldsTheSeriesIsLeftAsItWas)
{
    const QString e = Unitat(u'E');
    // An earlier backup, an hour ago at the same minutes and seconds, for each second of the next
    // two minutes.
    const QTime ara = QTime::currentTime();
    for (const QString& serie : Series(ara, ara.addSecs(120))) {
        QFile antic(QDir(e).filePath(QStringLiteral("TX") + serie + QStringLiteral("01.DIR")));
        ASSERT_TRUE(antic.open(QIODevice::WriteOnly));
        antic.write("Empresa    ANTIGUA\r\n");
    }
    // Taken after planting and before login, this list is what the drive must still show at the
    // end.
    const QStringList abans = QDir(e).entryList(QDir::Files);
    TM61MainF* principal = Entra();
    bool oberta = false;
    // The answer is armed before the run, and it also schedules the look at the window behind.
    // That look cannot happen in the handler itself, because the message is still open there.
    ResponModal("TM61FDLG", [this, &oberta](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        fMissatges << dialeg->Texto->toPlainText();
        CapturaFinestra(dialeg, QStringLiteral("backup_series_exists"));
        // Once the message has gone the run ends on its red end panel, the window still open.
        QTimer::singleShot(0, [&oberta] {
            for (QWidget* finestra : QApplication::topLevelWidgets()) {
                // The cast gives null for a widget of another class, so the loop passes over the
                // main window and the rest.
                auto* utilitats = qobject_cast<TM61CSDPF*>(finestra);
                if (!utilitats || !utilitats->isVisible())
                    continue;
                oberta = utilitats->PanellActual == 7 && utilitats->Salir->isEnabled();
                EXPECT_EQ(utilitats->Mensaje->text(), QStringLiteral("El proceso no se ha completado."));
                CapturaFinestra(utilitats, QStringLiteral("backup_panel7_failed"));
                // A failed run leaves its window open, so the test has to press the exit itself
                // for Utilitats to return.
                utilitats->Salir->click();
            }
        });
        dialeg->done(m61r::Ok);
    });
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        parFinestra->BtIniciaCop->click();
    });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges.at(0).contains(QStringLiteral("E:\\"))) << fMissatges.at(0).toStdString();
    EXPECT_TRUE(oberta);
    EXPECT_EQ(QDir(e).entryList(QDir::Files), abans);
    // Equal names would not reveal a header overwritten in place, so each one is read again and
    // compared with the planted text.
    for (const QString& nom : abans)
        EXPECT_EQ(LlegeixFitxer(QStringLiteral("E:\\") + nom), QStringLiteral("Empresa    ANTIGUA\r\n"));
}

// The subject and the attachments' names of a message as Python's e-mail module reads them.
QString LlegeixCorreuBackup(const QByteArray& parMissatge)
{
    // The temporary folder and the message in it are removed when this function returns, after
    // Python has read them.
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("m.eml")));
    fitxer.open(QIODevice::WriteOnly);
    fitxer.write(parMissatge);
    // Closing writes out what is still buffered; Python opens the file by name and would otherwise
    // risk reading it short.
    fitxer.close();
    ProcesPython python;
    // The default policy returns the subject already decoded, so accents can be compared as plain
    // text. walk also visits the containers, and a part without a file name prints PART:None,
    // which the callers' searches ignore.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import email,sys\n"
                                 "from email import policy\n"
                                 "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=policy.default)\n"
                                 "print('SUBJECT:'+str(m['subject']))\n"
                                 "for p in m.walk():\n"
                                 "  print('PART:'+str(p.get_filename()))\n"),
                  fitxer.fileName()});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput());
}

// Data and images are two archives, so the run opens the mail window twice and the local server
// must receive two messages. The handlers form a chain: each mail window arms the answer for its
// own sending window, and the first also arms the second mail window.
TEST_F(BackupRun, AnEmailBackupGoesFromTheTemporaryFolderToTheServerWithItsMarker)
{
    CertificatServidorCorreuProva::Instancia();
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("X")}));
        usuaris.Edit();
        usuaris.FieldByName(QStringLiteral("U_E_MAIL")).SetAsString(QStringLiteral("asesoria@taxora.es"));
        // The address is that of the test server just started, so it has to be asked for and
        // cannot be a fixed text.
        usuaris.FieldByName(QStringLiteral("U_S_SMTP")).SetAsString(servidor.Servidor());
        usuaris.FieldByName(QStringLiteral("U_U_SMTP")).SetAsString(QStringLiteral("ana"));
        // The field is not given the plain text but the result of passing it through
        // DesxifraClauServidor, the form in which the user's table keeps it.
        usuaris.FieldByName(QStringLiteral("U_CL_SMTP")).SetAsString(m61::DesxifraClauServidor(QStringLiteral("secreta")));
        usuaris.Post();
        usuaris.Close();
    }
    // A picture of the company: its images are a second archive, a second message.
    QDir().mkpath(CamiLocal(kArrelEmpreses + QStringLiteral("IMG")));
    QFile imatge(CamiLocal(kArrelEmpreses + QStringLiteral("IMG\\TXEMP$Z001$$K1.JPG")));
    ASSERT_TRUE(imatge.open(QIODevice::WriteOnly));
    // The content is 300 bytes of filler and no real picture; here the file just has to exist
    // under the company's image name for the second archive to be made.
    imatge.write(QByteArray(300, 'j'));
    imatge.close();
    TM61MainF* principal = Entra();
    QStringList assumptes;
    QStringList adrecesProposades;
    QStringList adjuntsPrimer;
    QString resultat;
    auto resposta = std::make_shared<std::function<void(QWidget*)>>();
    // QPointer goes back to null when the window is destroyed. A second window that happened to be
    // created at the same address is then not mistaken for the first.
    auto primer = std::make_shared<QPointer<QWidget>>();
    *resposta = [&, resposta, primer](QWidget* parModal) {
        auto* correu = static_cast<TM61MAILTF*>(parModal);
        // The first window while it is still sending: the answer waits for the next one.
        if (*primer == parModal) {
            ResponModal("TM61MAILTF", *resposta);
            return;
        }
        *primer = parModal;
        assumptes << correu->Asunto->text();
        adrecesProposades << correu->AddrEMail->text();
        // The first window alone gets a typed address. The second is left as it opens, so the
        // address recorded from it is the one the program proposes.
        if (assumptes.size() == 1) {
            adjuntsPrimer = correu->EditAdjunts->Elements();
            CapturaFinestra(correu, QStringLiteral("backup_email_window"));
            correu->AddrEMail->setText(QStringLiteral("copias@asesoria.es"));
            ResponModal("TM61MAILTF", *resposta);
        }
        ResponModal("TM61SMTPF", [&resultat](QWidget* parEnviament) {
            auto* smtp = static_cast<TM61SMTPF*>(parEnviament);
            // The timer belongs to the sending window and goes with it. It looks every 20 ms
            // whether the end button is enabled, and after 60 seconds presses on anyway, so a
            // stuck sending cannot hold the test for ever.
            auto* rellotge = new QTimer(smtp);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            QObject::connect(rellotge, &QTimer::timeout, smtp, [rellotge, limit, smtp, &resultat] {
                if (!smtp->BtnFi->isEnabled() && std::chrono::steady_clock::now() < limit)
                    return;
                // Stopped before the click, so no further tick can act on a window that is
                // closing.
                rellotge->stop();
                resultat = smtp->LblInfo->text();
                smtp->BtnFi->click();
            });
            rellotge->start(20);
        });
        correu->RTFEdit->setFocus();
        QCoreApplication::processEvents();
        correu->BotoFIN->click();
        QCoreApplication::processEvents();
        correu->Aceptar->click();
    };
    ResponModal("TM61MAILTF", *resposta);
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        // The e-mail unit is picked by its place, the last in the list, and not by a drive letter.
        parFinestra->DiscDesti->setCurrentIndex(parFinestra->DiscDesti->count() - 1);
        EXPECT_FALSE(parFinestra->CheckBoxBorrarDiskette->isEnabled());
        parFinestra->CheckImagenesEMPRESASELECCIONADA->SetChecked(true);
        parFinestra->BtIniciaCop->click();
    });
    // One window per archive; the second proposes the address typed in the first.
    ASSERT_EQ(assumptes.size(), 2);
    EXPECT_EQ(assumptes.at(0), QStringLiteral("TAXORA7 001 ASESORÍA LÓPEZ, S.L."));
    EXPECT_TRUE(assumptes.at(1).startsWith(QStringLiteral("TAXORA7 001 ASESORÍA LÓPEZ, S.L."))) << assumptes.at(1).toStdString();
    EXPECT_EQ(adrecesProposades.at(1), QStringLiteral("copias@asesoria.es"));
    ASSERT_EQ(adjuntsPrimer.size(), 1);
    // Both files of the archive, in the temporary folder: no volumes.
    const QStringList rutes = adjuntsPrimer.first().split(QChar(4)).mid(1);
    ASSERT_EQ(rutes.size(), 2) << adjuntsPrimer.first().toStdString();
    EXPECT_TRUE(rutes.at(0).startsWith(QDir::tempPath())) << rutes.at(0).toStdString();
    EXPECT_TRUE(rutes.at(0).endsWith(QStringLiteral(".DIR"))) << rutes.at(0).toStdString();
    // What follows character 2 is not part of the path, so the ending is checked on the text
    // before it.
    EXPECT_TRUE(rutes.at(1).section(QChar(2), 0, 0).endsWith(QStringLiteral("01.001"))) << rutes.at(1).toStdString();
    ASSERT_EQ(servidor.Missatges().size(), 2) << resultat.toStdString();
    const QString llegit = LlegeixCorreuBackup(servidor.Missatges().first());
    // The window shows the subject without the marker; the message that reached the server has
    // @@@TAXORA7 and a space put before that same text.
    EXPECT_TRUE(llegit.contains(QStringLiteral("SUBJECT:@@@TAXORA7 TAXORA7 001 ASESORÍA LÓPEZ, S.L."))) << llegit.toStdString();
    EXPECT_TRUE(llegit.contains(QStringLiteral(".DIR"))) << llegit.toStdString();
    EXPECT_TRUE(llegit.contains(QStringLiteral("01.001"))) << llegit.toStdString();
    EXPECT_FALSE(llegit.contains(QStringLiteral(".002")));
    EXPECT_TRUE(Registre().contains(QStringLiteral("Unidad Destino: E-MAIL"))) << Registre().toStdString();
}

// The program finds the folder through settings read from the application data folder, so the test
// writes its own and points the environment variable at them before logging in.
TEST_F(BackupRun, ABackupToTheDropboxFolderGoesIntoItsOwnSubFolder)
{
    // The Dropbox client's settings name its folder (second line, Base64).
    const QString dropbox = kArrelEmpreses + QStringLiteral("Dropbox");
    QDir().mkpath(CamiLocal(dropbox));
    QDir().mkpath(CamiLocal(kArrelEmpreses + QStringLiteral("APPDATA\\DropBox")));
    QFile host(CamiLocal(kArrelEmpreses + QStringLiteral("APPDATA\\DropBox\\host.db")));
    ASSERT_TRUE(host.open(QIODevice::WriteOnly));
    // The first line is there to put the path on the second, where it is looked for.
    host.write("f4a1c2\n" + dropbox.toLatin1().toBase64() + "\n");
    host.close();
    PosaVariableEntorn("TAXORA_APPDATA", (kArrelEmpreses + QStringLiteral("APPDATA")).toLatin1());
    fVariables << "TAXORA_APPDATA";
    TM61MainF* principal = Entra();
    SenseMissatges();
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        // The entry is found by its text, as its place depends on which units exist. If it is
        // missing, item stays at -1 and the ASSERT stops the lambda before anything is selected.
        int item = -1;
        for (int i = 0; i < parFinestra->DiscDesti->count(); ++i)
            if (parFinestra->DiscDesti->TextItem(i) == QStringLiteral("9994;DropBox"))
                item = i;
        ASSERT_GE(item, 0);
        // The e-mail unit stays last.
        EXPECT_TRUE(parFinestra->DiscDesti->TextItem(parFinestra->DiscDesti->count() - 1).startsWith(QStringLiteral("9999;")));
        parFinestra->DiscDesti->setCurrentIndex(item);
        parFinestra->BtIniciaCop->click();
    });
    // The backup is looked for in the subfolder alone; an archive left directly in the Dropbox
    // folder would give an empty list here.
    const QString subcarpeta = CamiLocal(dropbox + QStringLiteral("\\Copia Seguridad Datos VELTR"));
    const QStringList dir = QDir(subcarpeta).entryList({QStringLiteral("*.DIR")}, QDir::Files);
    ASSERT_EQ(dir.size(), 1) << subcarpeta.toStdString();
    EXPECT_TRUE(LlegeixArxiu(dir.first().chopped(4), {subcarpeta}).value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(Registre().contains(QStringLiteral("Unidad Destino: C:\\VELTR\\Dropbox\\Copia Seguridad Datos VELTR\\")))
        << Registre().toStdString();
}

// A duplicate has a fixed name made from the company code, TXDUP01, and no series. The test also
// checks that it has one volume and, unlike a backup to a drive, no end marker.
TEST_F(BackupRun, TheDuplicateGoesToTheDuplicateFolderAndIsLogged)
{
    TM61MainF* principal = Entra();
    SenseMissatges();
    // With a fixed name, the header of an earlier duplicate would sit exactly where this run
    // writes its own, so it is removed first.
    QFile::remove(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.DIR")));
    const QString dup = CamiLocal(M61GLOB->CarpetaDuplicats);
    Utilitats(principal, 10202, [&](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->PanellActual, 1);
        EXPECT_TRUE(parFinestra->Numero->text().endsWith(QStringLiteral("01")));
        CapturaFinestra(parFinestra, QStringLiteral("backup_panel1_duplicate"));
        EXPECT_EQ(parFinestra->TreeViewDuplicat->SelectedSubdir(), M61GLOB->CarpetaDuplicats);
        EXPECT_FALSE(parFinestra->TreeViewDuplicat->EsSeleccioVirtual());
        parFinestra->BtIniciaDup->click();
        // A complete duplicate closes the window by itself.
        EXPECT_FALSE(parFinestra->isVisible()) << "still open on panel " << int(parFinestra->PanellActual);
        // If the duplicate failed, the window is closed by hand so that Utilitats can return and
        // the remaining checks can report what went wrong.
        if (parFinestra->isVisible())
            parFinestra->reject();
    });
    // The comparison is exact, so a .FIN file or a second volume would fail it.
    EXPECT_EQ(QDir(dup).entryList(QDir::Files), (QStringList {QStringLiteral("TXDUP01.001"), QStringLiteral("TXDUP01.DIR")}));
    const QJsonObject arxiu = LlegeixArxiu(QStringLiteral("TXDUP01"), {dup});
    EXPECT_TRUE(arxiu.value(QStringLiteral("ok")).toBool()) << QJsonDocument(arxiu).toJson().toStdString();
    const QString registre = Registre();
    for (const QString& linia : {QStringLiteral("Empresa: 001 - ASESORÍA LÓPEZ, S.L."), QStringLiteral("Carpeta: C:\\VELTR\\"),
                                 QStringLiteral("Carpeta Destino: C:\\VELTR\\DUP\\")})
        EXPECT_TRUE(registre.contains(linia)) << linia.toStdString() << "\n" << registre.toStdString();
}

// Makes a duplicate first and restores it over the same company, so the origin and the destination
// in the log are both known beforehand.
TEST_F(BackupRun, ADuplicateRestoredBackIsLoggedWithItsDateAndFolders)
{
    TM61MainF* principal = Entra();
    QFile::remove(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.DIR")));
    Utilitats(principal, 10202, [](TM61CSDPF* parFinestra) { parFinestra->BtIniciaDup->click(); });
    // Without the volume there is nothing to restore, so the test stops here and not in the middle
    // of the second window.
    ASSERT_TRUE(QFile::exists(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.001"))));
    bool restaurat = false;
    ResponModal("TM61FDLG", [](QWidget* parModal) { static_cast<TM61FDLG*>(parModal)->done(m61r::Ok); });
    Utilitats(principal, 10307, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(parFinestra->RecuperaBtn->isEnabled());
        // The duplicate's header names the company and its year.
        EXPECT_EQ(parFinestra->LListaEmpreses->Cells(1, 1).trimmed(), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
        EXPECT_EQ(parFinestra->LListaEmpreses->Cells(2, 1).trimmed(), QStringLiteral("2009"));
        parFinestra->RecuperaBtn->click();
        // Whether the window closed by itself is noted before the fallback below can close it,
        // which would hide a failed restore.
        restaurat = !parFinestra->isVisible();
        if (parFinestra->isVisible())
            parFinestra->reject();
    });
    OblidaRespostesModals();
    EXPECT_TRUE(restaurat);
    const QString registre = Registre();
    // The date is written with two digits for each part, so 5 March 2018 would read 05/03/18.
    for (const QString& linia : {QStringLiteral("Fecha Duplicado: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yy")),
                                 QStringLiteral("Carpeta Origen Duplicado: C:\\VELTR\\DUP\\"),
                                 QStringLiteral("Empresa Destino: 001 - ASESORÍA LÓPEZ, S.L.")})
        EXPECT_TRUE(registre.contains(linia)) << linia.toStdString() << "\n" << registre.toStdString();
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(BackupRun, ADuplicateWithoutAFolderOnlyBeeps)
{
    TM61MainF* principal = Entra();
    SenseMissatges();
    const QStringList abans = Fitxers(M61GLOB->CarpetaDuplicats, QStringLiteral("*"));
    // The value -1 is no panel, so a lambda that never reached the reading cannot pass for one
    // that stayed on panel 1.
    int panell = -1;
    Utilitats(principal, 10202, [&](TM61CSDPF* parFinestra) {
        // The desktop node is no folder to write into.
        parFinestra->TreeViewDuplicat->FixaSubdirInicial(QStringLiteral("DESKTOP\\"));
        ASSERT_TRUE(parFinestra->TreeViewDuplicat->EsSeleccioVirtual());
        parFinestra->BtIniciaDup->click();
        // Read after the start button and before the exit: the window must still be on the
        // duplicate panel, ready for another folder.
        panell = parFinestra->PanellActual;
        parFinestra->Button5->click();
    });
    EXPECT_EQ(panell, 1);
    // The duplicate folder may already hold files, so the listing is compared with the earlier one
    // and not with an empty list.
    EXPECT_EQ(Fitxers(M61GLOB->CarpetaDuplicats, QStringLiteral("*")), abans);
}

}  // namespace
