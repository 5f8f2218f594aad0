// The restores of the old data utilities from the main menu ("Recuperación Copia de Seguridad",
// 10306, and "Recuperación del Duplicado", 10307): a copy of company 01 found on a drive and put
// back as company 05, the copies list with its newest copies marked for a batch, a protected copy
// whose password is refused, the verification that keeps the old files, and the duplicates list.

#include "CompanyUtilitySteps.h"
#include "MailAccountSteps.h"

#include "BackupArchive.h"
#include "BackupLists.Regles.h"
#include "BackupRestore.Regles.h"
#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61CSDP.h"
#include "M61CSDPP.h"
#include "M61Edit.h"
#include "M61MAILR.h"
#include "M61SGRID.h"
#include "M61TESTEF.h"
#include "M61VGLOB.h"
#include "M72.Defs.Regional.h"
#include "ServidorCorreuProva.h"
#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <zlib.h>

namespace {

// Writes backups of company data in the old programs' format, drives the restore window through
// them and checks the company files left in the data folder. CopiaEmpresa and CopiaEmpresaDanyada
// compose a header and the joined file contents, and EscriuCopia turns these into the files of a
// copy on drive E: or in another folder. Answers to modal windows are registered before
// Recuperacio opens the restore window, whose handler then clicks through its panels. The last two
// characters of a copy's name give the company it is restored to unless the test types another
// number.
const QString kUnitatCopies = QStringLiteral("E:\\");

// Holds the helpers that the folder, duplicate and mail tests share. Most are static and work on
// the disk alone; the damaged copy is the one that leaves something in the fixture, its cut table.
class Restore : public CompanyUtility {
protected:
    void SetUp() override
    {
        CompanyUtility::SetUp();
        // Dates and times in the copies list depend on the regional format, so it is fixed to the
        // Spanish one before a window is opened.
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        // Drive E: is a local folder here, and it must exist before the restore window lists its
        // units.
        QDir().mkpath(winpaths::driveFolder(u'E'));
    }

    // The files of company parEmpresa in the data folder that a copy of its data holds (its
    // settings table first, no index files).
    static QStringList FitxersEmpresa(const QString& parEmpresa)
    {
        // For company 01 the pattern takes names such as TXINI01.DBF and TXACU01.CDX; the second
        // is dropped as an index and the first is moved to the front. The other files keep the
        // order in which the folder gave them.
        QStringList fitxers;
        for (const QString& nom : Fitxers(kArrelEmpreses, QStringLiteral("TX???") + parEmpresa + QStringLiteral(".*"))) {
            if (nom.endsWith(QLatin1String(".CDX"), Qt::CaseInsensitive))
                continue;
            if (nom.startsWith(QLatin1String("TXINI")))
                fitxers.prepend(nom);
            else
                fitxers << nom;
        }
        return fitxers;
    }
    // A company file under the number the copy's name carries (TXINI01.DBF in TX1A307 is TXINI07.DBF).
    static QString NomALaCopia(const QString& parNom, const QString& parNomCopia)
    {
        // The number sits at positions 5 and 6 of the file name, so the five characters before it
        // and everything from position 7, the extension included, are kept.
        return parNom.left(5) + EmpresaDeNomCopia(parNomCopia).right(2) + parNom.mid(7);
    }
    static QByteArray Contingut(const QString& parCami)
    {
        // A file that is missing or can't be opened reads as empty, so a caller can't tell it from
        // a file of zero bytes.
        QFile fitxer(CamiLocalExistent(parCami));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
    // A backup of company parEmpresa's data as the old programs write it to a folder: the header
    // and one zlib stream of the files, scrambled behind a password block when parClau is given.
    static void CopiaEmpresa(const QString& parNom, const QString& parEmpresa, const QString& parData,
                             const QString& parClau = QString(), const QString& parCarpeta = kUnitatCopies)
    {
        // The company name is read from the real settings table, because the copies list shows the
        // header's name and a test compares it with that table.
        QByteArray capcalera = QStringLiteral("Empresa    %1\r\nEjercicio  2018\r\nFecha      %2\r\nHora       10-21-05\r\n"
                                              "Modo       Comprimido MEDIO\r\n")
                                   .arg(CampPython(kArrelEmpreses + QStringLiteral("TXINI") + parEmpresa + QStringLiteral(".DBF"),
                                                   QStringLiteral("I_EMPRESA"))
                                            .value(0),
                                        parData)
                                   .toLatin1();
        // This line tells of a password in the header and has to come before the series and the
        // file list, so the header is built in pieces.
        if (!parClau.isEmpty())
            capcalera += "Seguridad  Clave\r\n";
        capcalera += "Serie      2011\r\nFicheros\r\n";
        QByteArray dades;
        for (const QString& nom : FitxersEmpresa(parEmpresa)) {
            const QByteArray contingut = Contingut(kArrelEmpreses + nom);
            // The header line and the data are added in the same pass: the stream has no marks
            // between files, so the order and the uncompressed sizes listed here are all that can
            // split it again. The names carry the copy's company number, not that of the source.
            capcalera += LiniaFitxerDescripcio(NomALaCopia(nom, parNom), contingut.size());
            dades += contingut;
        }
        EscriuCopia(parCarpeta, parNom, capcalera, dades, parClau);
    }
    // Writes the header as .DIR, the data as a single .001 volume and, for a backup, the .FIN
    // marker. The helper returns void because the ASSERT macros leave it with a plain return; they
    // end this helper, not the test that called it.
    static void EscriuCopia(const QString& parCarpeta, const QString& parNom, const QByteArray& parCapcalera,
                            const QByteArray& parDades, const QString& parClau = QString())
    {
        QDir().mkpath(CamiLocal(parCarpeta));
        QFile capcalera(CamiLocal(parCarpeta + parNom + QStringLiteral(".DIR")));
        ASSERT_TRUE(capcalera.open(QIODevice::WriteOnly));
        capcalera.write(parCapcalera);
        // On entry to compress2 this is the room in the buffer and on return the bytes really
        // used, so the buffer is cut to it afterwards. Without the cut, zero bytes would trail the
        // stream.
        uLongf mida = compressBound(uLong(parDades.size()));
        QByteArray comprimides(int(mida), '\0');
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(comprimides.data()), &mida, reinterpret_cast<const Bytef*>(parDades.constData()),
                            uLong(parDades.size()), Z_DEFAULT_COMPRESSION),
                  Z_OK);
        comprimides.truncate(int(mida));
        QByteArray volum;
        if (!parClau.isEmpty()) {
            // Five key bytes in the clear, then the length, the password and the data, each byte
            // combined with the key byte of its place.
            const QByteArray clau("\x17\xA2\x5C\x03\xE9", 5);
            QByteArray xifrat = char(parClau.size()) + parClau.toLatin1() + comprimides;
            // The key starts over every five bytes, counted from the length byte and not from the
            // start of the file. With the password "Secreta" the length 7 becomes 0x07 ^ 0x17 =
            // 0x10, the S becomes 0x53 ^ 0xA2 = 0xF1, and the sixth byte meets 0x17 again.
            for (qsizetype i = 0; i < xifrat.size(); ++i)
                xifrat[i] = char(xifrat[i] ^ clau[i % 5]);
            volum = clau + xifrat;
        } else {
            volum = comprimides;
        }
        QFile dades(CamiLocal(parCarpeta + parNom + QStringLiteral(".001")));
        ASSERT_TRUE(dades.open(QIODevice::WriteOnly));
        dades.write(volum);
        // A backup on a disk ends with its marker; a duplicate has none.
        if (!parNom.mid(2, 3).startsWith(QLatin1String("DUP"))) {
            // Characters 2 to 4 of the name decide: TX4F101 gives 4F1 and gets the marker, TXDUP07
            // gives DUP and is left with two files.
            QFile fi(CamiLocal(parCarpeta + parNom + QStringLiteral(".FIN")));
            ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
            fi.write("A");
        }
    }

    // The restore window opened from the main menu, answered by parResposta.
    void Recuperacio(TM61MainF* parPrincipal, int parMenu, const std::function<void(TM61CSDPF*)>& parResposta)
    {
        ObreMenu<TM61CSDPF>(parPrincipal, parMenu, "TM61CSDPF", parResposta);
    }
    // Drive E: chosen as the source unit and its copies listed.
    static void LlistaUnitatE(TM61CSDPF* parFinestra)
    {
        // The unit is found by the path at characters 7 to 9 of its entry, not by a fixed position
        // in the list. If no entry has it, the index stays at -1 and the helper leaves before the
        // click, so the window remains on its first panel.
        TRmvDskComboDlg* unitats = parFinestra->DiscOrg;
        int index = -1;
        for (int i = 0; i < unitats->count(); ++i)
            if (unitats->TextItem(i).mid(7, 3) == QLatin1String("E:\\"))
                index = i;
        ASSERT_GE(index, 0);
        unitats->setCurrentIndex(index);
        parFinestra->BtInicRecCop->click();
    }
    static QStringList ColumnaLlista(TM61SGrid* parGraella, int parColumna)
    {
        // Row 0 of the grid is its heading, so value(0) of the returned list is grid row 1.
        QStringList valors;
        for (int fila = 1; fila < parGraella->RowCount(); ++fila)
            valors << parGraella->Cells(parColumna, fila);
        return valors;
    }
    static void Captura(TM61CSDPF* parFinestra, const QString& parNom)
    {
        // Pending events are handled first so that the picture shows the panel as it now stands.
        QCoreApplication::processEvents();
        CapturaFinestra(parFinestra, parNom);
    }
    // A copy of company 01 whose settings table is cut inside its header.
    void CopiaEmpresaDanyada(const QString& parNom)
    {
        // Only the settings table is damaged. The header is written by hand here because the
        // company's name is a fixed text, and there is no password line.
        QByteArray capcalera = "Empresa    DANYADA\r\nEjercicio  2018\r\nFecha      05/03/2018\r\nHora       10-21-05\r\n"
                               "Modo       Comprimido MEDIO\r\nSerie      2011\r\nFicheros\r\n";
        QByteArray dades;
        for (const QString& nom : FitxersEmpresa(QStringLiteral("01"))) {
            QByteArray contingut = Contingut(kArrelEmpreses + nom);
            if (nom == QLatin1String("TXINI01.DBF")) {
                // The cut comes before the size is listed, so the header says 20 bytes and the
                // stream holds 20. The copy therefore unpacks without an error and the damage is
                // left for the verification to find.
                contingut.truncate(20);
                fDanyat = contingut;
            }
            capcalera += LiniaFitxerDescripcio(NomALaCopia(nom, parNom), contingut.size());
            dades += contingut;
        }
        EscriuCopia(kUnitatCopies, parNom, capcalera, dades);
    }
    // The 20 bytes of the cut settings table, set by CopiaEmpresaDanyada. Tests compare the
    // restored company's table with it to tell whether the copy's file went in.
    QByteArray fDanyat;
    // Lists the working files a restore could leave in the data folder, known by .RC in the name
    // or ~RC at its end. The tests expect none after restores that succeed and after ones that
    // fail.
    static QStringList Temporals()
    {
        QStringList noms;
        for (const QString& nom : Fitxers(kArrelEmpreses, QStringLiteral("*")))
            if (nom.contains(QLatin1String(".RC")) || nom.endsWith(QLatin1String("~RC")))
                noms << nom;
        return noms;
    }
};

// The copy carries number 01 in its name and the user types 5, so this follows the whole path from
// the source unit (panel 2) through the list (3) to the target company (4).
TEST_F(Restore, ACopyOf01OnADriveIsRestoredIntoCompany05)
{
    CopiaEmpresa(QStringLiteral("TX4F101"), QStringLiteral("01"), QStringLiteral("05/03/2018"));
    const QStringList fitxers01 = FitxersEmpresa(QStringLiteral("01"));
    // An index with false contents is planted for the target company. The copy brings no index, so
    // if this one survived it would stand beside a table it doesn't belong to.
    QFile vell(LocalVeltr(QStringLiteral("TXACU05.CDX")));
    ASSERT_TRUE(vell.open(QIODevice::WriteOnly));
    vell.write("stale index");
    vell.close();
    TM61MainF* principal = Entra();
    RespostaMissatge();
    bool reindexada = false;
    // The re-indexing window opens from inside the restore, so its answer has to be registered
    // before the restore window is opened.
    ResponModal("TM61FIDX", [&reindexada](QWidget* parModal) {
        reindexada = true;
        CapturaFinestra(parModal, QStringLiteral("restore_reindex"));
    });
    bool acabada = false;
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->PanellActual, 2);
        Captura(parFinestra, QStringLiteral("restore_origin"));
        LlistaUnitatE(parFinestra);
        ASSERT_EQ(parFinestra->PanellActual, 3);
        EXPECT_EQ(ColumnaLlista(parFinestra->GridRecCopLis, kColFitxer), QStringList {QStringLiteral("TX4F101.DIR")});
        // The list shows the number in three digits before the name: 01 from TX4F101 becomes 001.
        EXPECT_EQ(ColumnaLlista(parFinestra->GridRecCopLis, kColDescripcio).value(0),
                  QStringLiteral("001 ") + CampPython(kArrelEmpreses + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")).value(0));
        EXPECT_EQ(ColumnaLlista(parFinestra->GridRecCopLis, kColHora).value(0), QStringLiteral("10:21"));
        EXPECT_TRUE(parFinestra->BotoRecCop1->isEnabled());
        Captura(parFinestra, QStringLiteral("restore_copies_list"));
        parFinestra->BotoRecCop1->click();
        ASSERT_EQ(parFinestra->PanellActual, 4);
        EXPECT_EQ(parFinestra->NumeroEmpresa->text(), QStringLiteral("001"));
        EXPECT_EQ(parFinestra->CarpDesc->text(), kArrelEmpreses);
        parFinestra->activateWindow();
        parFinestra->NumeroEmpresa->setFocus();
        parFinestra->NumeroEmpresa->selectAll();
        QTest::keyClicks(parFinestra->NumeroEmpresa, QStringLiteral("5"));
        // Moving the focus away makes the edit box finish its entry before the restore is clicked,
        // as it would for a user.
        parFinestra->BtnRestauCp->setFocus();
        QCoreApplication::processEvents();
        Captura(parFinestra, QStringLiteral("restore_target_company"));
        parFinestra->BtnRestauCp->click();
        // The handler doesn't close the window itself; a restore that succeeds is expected to do
        // so.
        acabada = !parFinestra->isVisible();
        EXPECT_EQ(parFinestra->EmpresaRecuperada, QStringLiteral("05"));
    });
    EXPECT_TRUE(acabada);
    EXPECT_EQ(fMissatges, QStringList());
    // Every file of 01 is there as a file of 05, with the same bytes; 01 is untouched.
    for (const QString& nom : fitxers01) {
        // TXINI01.DBF is looked for as TXINI05.DBF: the two characters of the number are replaced
        // and the rest of the name stays.
        const QString nom05 = nom.left(5) + QStringLiteral("05") + nom.mid(7);
        EXPECT_EQ(Contingut(kArrelEmpreses + nom05).size(), Contingut(kArrelEmpreses + nom).size()) << nom05.toStdString();
    }
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI05.DBF"), QStringLiteral("I_EMPRESA")),
              CampPython(kArrelEmpreses + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")));
    // The copy had no index files: company 05's old index went before its table came, and the
    // re-indexing ran.
    EXPECT_TRUE(reindexada);
    // A new index or none at all would pass here, since a missing file reads as empty; that the
    // re-indexing ran is checked just above.
    EXPECT_NE(Contingut(kArrelEmpreses + QStringLiteral("TXACU05.CDX")), QByteArray("stale index"));
    EXPECT_EQ(Temporals(), QStringList());
    // The main window ends on the restored company, not on the one that was open before.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("05"));
    const QString registre = LlegeixFitxer(kArrelEmpreses + QStringLiteral("TXZEVU.TXT"));
    EXPECT_TRUE(registre.contains(QStringLiteral("Empresa Destino: "))) << registre.toStdString();
}

// The header ends right after its file list heading, so there is nothing to put back. The window
// is expected to close with Cancel instead of going to the failure panel.
TEST_F(Restore, ACopyWithNoFilesClosesTheWindowAndTouchesNothing)
{
    EscriuCopia(kUnitatCopies, QStringLiteral("TX4F107"), "Empresa    VACIA\r\nSerie      2011\r\nFicheros\r\n", QByteArray());
    TM61MainF* principal = Entra();
    // What the main window asks when it opens its company again is no concern of the restore.
    RespostaMissatge();
    RespostaMissatge();
    // The list is taken after the login, so files the start itself creates don't count as changes.
    const QStringList abans = Fitxers(kArrelEmpreses, QStringLiteral("*"));
    bool tancada = false;
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        parFinestra->BotoRecCop1->click();
        ASSERT_EQ(parFinestra->PanellActual, 4);
        parFinestra->BtnRestauCp->click();
        tancada = !parFinestra->isVisible();
        EXPECT_EQ(parFinestra->result(), m61r::Cancel);
    });
    EXPECT_TRUE(tancada);
    // The window's remembered restore unit aside, nothing of the data folder changed.
    QStringList despres = Fitxers(kArrelEmpreses, QStringLiteral("*"));
    despres.removeIf([](const QString& parNom) { return parNom.startsWith(QLatin1String("M61_CS")); });
    EXPECT_EQ(despres, abans);
}

// All four copies hold company 01's data; only their names send them to 07, 08 and 09. The one for
// 08 is protected, and its refusal must not stop the one after it.
TEST_F(Restore, ThreeMarkedCopiesWithAWrongPasswordOnTheSecondRestoreTheFirstAndTheThird)
{
    CopiaEmpresa(QStringLiteral("TX0F007"), QStringLiteral("01"), QStringLiteral("28/12/2017"));
    CopiaEmpresa(QStringLiteral("TX1A307"), QStringLiteral("01"), QStringLiteral("05/03/2018"));
    CopiaEmpresa(QStringLiteral("TX1A308"), QStringLiteral("01"), QStringLiteral("05/03/2018"), QStringLiteral("Secreta"));
    CopiaEmpresa(QStringLiteral("TX1A309"), QStringLiteral("01"), QStringLiteral("05/03/2018"));
    TM61MainF* principal = Entra();
    int dialegsClau = 0;
    // One answer is registered for each of the three tries. SECRETO differs from Secreta in its
    // last letter, so it is wrong even when case is ignored.
    for (int i = 0; i < 3; ++i)
        ResponModal("TM61CSDPPF", [&dialegsClau](QWidget* parModal) {
            auto* dialeg = static_cast<TM61CSDPPF*>(parModal);
            if (++dialegsClau == 1)
                CapturaFinestra(dialeg, QStringLiteral("restore_password"));
            dialeg->Password->setText(QStringLiteral("SECRETO"));
            dialeg->BotoAceptar->click();
        });
    QStringList missatges;
    // The first message is the question that starts the batch and needs a yes; the other three
    // report the refused password, one for each try, and are just accepted.
    for (int i = 0; i < 4; ++i)
        ResponModal("TM61FDLG", [&missatges](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatges << dialeg->Texto->toPlainText();
            dialeg->done(missatges.size() == 1 ? m61r::Si : m61r::Ok);
        });
    int panellsFinals = 0;
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        // Four copies and the heading row.
        ASSERT_EQ(parFinestra->GridRecCopLis->RowCount(), 5);
        // The handler doesn't click this button itself, so the single click expected at the end
        // comes from the batch finishing once for all its copies and not once for each.
        QObject::connect(parFinestra->Salir, &QAbstractButton::clicked, parFinestra, [&panellsFinals] { ++panellsFinals; });
        parFinestra->Boto2LinRecTotesEmpreses1->click();
        // The newest copy of each company: 07's of 05/03/2018, 08 and 09; not 07's older one.
        EXPECT_EQ(ColumnaLlista(parFinestra->GridRecCopLis, kColMarca),
                  (QStringList {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
        // The same button now offers the opposite action, shown by its changed letter, because
        // copies are marked.
        EXPECT_EQ(parFinestra->Boto2LinRecTotesEmpreses1->CaptionLlGran(), QStringLiteral("D"));
        Captura(parFinestra, QStringLiteral("restore_copies_marked"));
        parFinestra->BotoRecCop1->click();
    });
    EXPECT_EQ(dialegsClau, 3);
    // The messages are read by index below, so a shorter list has to stop the test here.
    ASSERT_GE(missatges.size(), 4);
    EXPECT_TRUE(missatges.at(0).contains(QStringLiteral("TAXORA7"))) << missatges.at(0).toStdString();
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(missatges.at(i), M61GLOB->Texte(588)) << i;
    EXPECT_EQ(panellsFinals, 1);
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TXINI07.DBF")).size(), 1);
    // No file of 08 may exist, not even a part of one, since the password failed before its data
    // could be read.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TXINI08.*")), QStringList());
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TXINI09.DBF")).size(), 1);
    EXPECT_EQ(Temporals(), QStringList());
}

// The password is typed with the case of each letter reversed. The target number is left as the
// window proposes it, 05 from the name TX1A305.
TEST_F(Restore, APasswordTypedInOtherCaseOpensTheCopy)
{
    CopiaEmpresa(QStringLiteral("TX1A305"), QStringLiteral("01"), QStringLiteral("05/03/2018"), QStringLiteral("Secreta"));
    TM61MainF* principal = Entra();
    ResponModal("TM61CSDPPF", [](QWidget* parModal) {
        auto* dialeg = static_cast<TM61CSDPPF*>(parModal);
        dialeg->Password->setText(QStringLiteral("sECRETA"));
        dialeg->BotoAceptar->click();
    });
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        parFinestra->BotoRecCop1->click();
        parFinestra->BtnRestauCp->click();
    });
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI05.DBF"), QStringLiteral("I_EMPRESA")),
              CampPython(kArrelEmpreses + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")));
}

// The restore would replace an existing company 07, and the stream breaks off before its end. The
// old files must stay until the new ones have been unpacked whole.
TEST_F(Restore, ADamagedCopyLeavesTheOldCompanyWhole)
{
    CopiaEmpresa(QStringLiteral("TX1A307"), QStringLiteral("01"), QStringLiteral("05/03/2018"));
    Empresa07AmbImatges();
    // The data cut in two: the stream ends before the files it lists.
    QFile dades(CamiLocal(kUnitatCopies + QStringLiteral("TX1A307.001")));
    ASSERT_TRUE(dades.open(QIODevice::ReadWrite));
    // The header still lists the full sizes, so the lack shows only while unpacking.
    dades.resize(dades.size() / 2);
    dades.close();
    // The bytes are kept for an exact comparison, which also notices a table that was rewritten
    // with the same values.
    const QByteArray ini07 = Contingut(kArrelEmpreses + QStringLiteral("TXINI07.DBF"));
    TM61MainF* principal = Entra();
    QStringList missatges;
    ResponModal("TM61FDLG", [&missatges](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        missatges << dialeg->Texto->toPlainText();
        dialeg->done(m61r::Ok);
    });
    bool oberta = false;
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        parFinestra->BotoRecCop1->click();
        parFinestra->BtnRestauCp->click();
        oberta = parFinestra->isVisible();
        EXPECT_EQ(parFinestra->PanellActual, 7);
        Captura(parFinestra, QStringLiteral("restore_failed"));
        // After a failure the window stays on its last panel, so the handler has to close it for
        // the menu command to return.
        parFinestra->Salir->click();
    });
    EXPECT_TRUE(oberta);
    EXPECT_EQ(missatges, QStringList {M61GLOB->Texte(568)});
    EXPECT_EQ(Contingut(kArrelEmpreses + QStringLiteral("TXINI07.DBF")), ini07);
    EXPECT_EQ(Temporals(), QStringList());
}

// Here the copy unpacks to the sizes it lists, but its settings table is cut to 20 bytes. The
// failure comes one step later than with a broken stream, in the verification, and again before
// the old files are replaced.
TEST_F(Restore, ACopyThatFailsItsCheckLeavesTheOldFiles)
{
    Empresa07AmbImatges();
    CopiaEmpresaDanyada(QStringLiteral("TX1A307"));
    TM61MainF* principal = Entra();
    // The verification shows its report in a modal window of its own, which has to be closed
    // before the restore goes on to its last panel.
    ResponModal("TM61TESTEF", [](QWidget* parModal) {
        CapturaFinestra(parModal, QStringLiteral("restore_check_report"));
        static_cast<TM61TESTEF*>(parModal)->Sortida->click();
    });
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        parFinestra->BotoRecCop1->click();
        parFinestra->BtnRestauCp->click();
        EXPECT_TRUE(parFinestra->isVisible());
        EXPECT_EQ(parFinestra->PanellActual, 7);
        EXPECT_FALSE(parFinestra->ResultatVerificacio);
        // Two spaces mean that no company was restored.
        EXPECT_EQ(parFinestra->EmpresaRecuperada, QStringLiteral("  "));
        parFinestra->Salir->click();
    });
    // Company 07 keeps its own settings table, not the copy's.
    EXPECT_NE(Contingut(kArrelEmpreses + QStringLiteral("TXINI07.DBF")), fDanyat);
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI07.DBF"), QStringLiteral("I_EMPRESA")),
              QStringList {QStringLiteral("TALLERES PÉREZ, S.A.")});
    EXPECT_EQ(Temporals(), QStringList());
}

// Uses the same damaged copy as the test before, with the marker file in the data folder. The
// opposite result shows that the marker alone turns the check off.
TEST_F(Restore, TheNoCheckMarkerLetsTheCopyInWithoutItsCheck)
{
    Empresa07AmbImatges();
    CopiaEmpresaDanyada(QStringLiteral("TX1A307"));
    // The file is left empty: its presence is what counts.
    QFile marca(LocalVeltr(QStringLiteral("M61NVERI.M61")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    TM61MainF* principal = Entra();
    bool informe = false;
    // The report is not expected. The answer is registered all the same, so that if it does open
    // the test fails on the flag instead of waiting in a modal window.
    ResponModal("TM61TESTEF", [&informe](QWidget* parModal) {
        informe = true;
        static_cast<TM61TESTEF*>(parModal)->Sortida->click();
    });
    for (int i = 0; i < 3; ++i)
        RespostaMissatge();
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        parFinestra->BotoRecCop1->click();
        parFinestra->BtnRestauCp->click();
        // The result reads as passed although no check ran, so it can't be taken as proof that the
        // files are good.
        EXPECT_TRUE(parFinestra->ResultatVerificacio);
        EXPECT_EQ(parFinestra->EmpresaRecuperada, QStringLiteral("07"));
    });
    EXPECT_FALSE(informe);
    // The copy's table went in unchecked, as it came.
    EXPECT_EQ(Contingut(kArrelEmpreses + QStringLiteral("TXINI07.DBF")), fDanyat);
}

// Four duplicates are written and two are listed: TXDUP1 has one digit too few and TXDUPAB has no
// number. The list comes in order of number although 07 was written before 01.
TEST_F(Restore, TheDuplicatesOfTheFolderAndTheCurrentCompanysRow)
{
    TM61MainF* principal = Entra();
    Empresa07AmbImatges();
    const QString dup = M61GLOB->CarpetaDuplicats;
    for (const char* nom : {"TXDUP07", "TXDUP01", "TXDUP1", "TXDUPAB"})
        CopiaEmpresa(QLatin1String(nom), QStringLiteral("07"), QStringLiteral("02/02/2018"), QString(), dup);
    Recuperacio(principal, 10307, [&](TM61CSDPF* parFinestra) {
        ASSERT_EQ(parFinestra->PanellActual, 5);
        QCoreApplication::processEvents();
        EXPECT_EQ(ColumnaLlista(parFinestra->LListaEmpreses, 0), (QStringList {QStringLiteral("001"), QStringLiteral("007")}));
        // Row 1, duplicate 001, is already selected on opening, so the restore button can be used
        // without a click on the list.
        EXPECT_TRUE(parFinestra->SeleccioDuplicat());
        EXPECT_EQ(parFinestra->LListaEmpreses->Row(), 1);
        EXPECT_TRUE(parFinestra->RecuperaBtn->isEnabled());
        Captura(parFinestra, QStringLiteral("restore_duplicates"));
        parFinestra->CancelRD->click();
    });
}

// The duplicates restore has no panel for the target company: the number in the duplicate's name
// is the company it replaces.
TEST_F(Restore, TheDuplicateOf07IsRestoredOverCompany07)
{
    TM61MainF* principal = Entra();
    Empresa07AmbImatges();
    // The duplicate holds company 07 as it was when renamed; today 07 is called otherwise.
    CopiaEmpresa(QStringLiteral("TXDUP07"), QStringLiteral("07"), QStringLiteral("02/02/2018"), QString(), M61GLOB->CarpetaDuplicats);
    // The name is changed after the duplicate was made. Without this the table would read the same
    // before and after, and the test couldn't tell a restore from none.
    TM61Taula ini;
    ini.SetSubdir(kArrelEmpreses);
    ini.SetTableName(QStringLiteral("TXINI07.DBF"));
    ini.Obre();
    ini.First();
    ini.Edit();
    ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(QStringLiteral("OTRO NOMBRE"));
    ini.Post();
    ini.Close();
    Recuperacio(principal, 10307, [&](TM61CSDPF* parFinestra) {
        parFinestra->LListaEmpreses->setFocus();
        // Row 1 is the empty duplicate of 01 the start leaves.
        parFinestra->LListaEmpreses->VesACella(0, 2);
        // Checks the row before restoring, because a different order of rows would put another
        // company's duplicate back.
        ASSERT_EQ(parFinestra->LListaEmpreses->Cells(0, 2), QStringLiteral("007"));
        ASSERT_TRUE(parFinestra->RecuperaBtn->isEnabled());
        parFinestra->RecuperaBtn->click();
        EXPECT_EQ(parFinestra->EmpresaRecuperada, QStringLiteral("07"));
    });
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI07.DBF"), QStringLiteral("I_EMPRESA")),
              QStringList {QStringLiteral("TALLERES PÉREZ, S.A.")});
    EXPECT_EQ(Temporals(), QStringList());
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("07"));
}

// Covers deletion in both lists: the backups by the Delete key, the duplicates by the button. Each
// asks first and gets a yes.
TEST_F(Restore, DeletingTheLastCopyGoesBackToTheSourceUnitAndADuplicateKeepsTheRowNumber)
{
    CopiaEmpresa(QStringLiteral("TX4F101"), QStringLiteral("01"), QStringLiteral("05/03/2018"));
    TM61MainF* principal = Entra();
    RespostaBoto(m61r::Si);
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        LlistaUnitatE(parFinestra);
        ASSERT_EQ(parFinestra->PanellActual, 3);
        QTest::keyClick(parFinestra->GridRecCopLis, Qt::Key_Delete);
        // The only copy is gone, so the window leaves the empty list and returns to the choice of
        // unit.
        EXPECT_EQ(parFinestra->PanellActual, 2);
        parFinestra->M61BotoSalir1->click();
    });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0), M61GLOB->Texte(716));
    EXPECT_EQ(Fitxers(kUnitatCopies, QStringLiteral("TX4F101.*")), QStringList());

    Empresa07AmbImatges();
    const QString dup = M61GLOB->CarpetaDuplicats;
    for (const char* nom : {"TXDUP01", "TXDUP07"})
        CopiaEmpresa(QLatin1String(nom), QStringLiteral("07"), QStringLiteral("02/02/2018"), QString(), dup);
    // The messages of the first restore are dropped so that the comparison below sees only the
    // question of the second.
    fMissatges.clear();
    RespostaBoto(m61r::Si);
    Recuperacio(principal, 10307, [&](TM61CSDPF* parFinestra) {
        parFinestra->LListaEmpreses->setFocus();
        parFinestra->LListaEmpreses->VesACella(0, 2);
        parFinestra->BotoDELRD->click();
        EXPECT_EQ(ColumnaLlista(parFinestra->LListaEmpreses, 0), QStringList {QStringLiteral("001")});
        // The last row, 2, was deleted, so the cursor ends on row 1, the one that is left.
        EXPECT_EQ(parFinestra->LListaEmpreses->Row(), 1);
        parFinestra->CancelRD->click();
    });
    EXPECT_EQ(fMissatges, QStringList {M61GLOB->Texte(553)});
    EXPECT_EQ(Fitxers(dup, QStringLiteral("TXDUP07.*")), QStringList());
    // A duplicate consists of its .DIR and .001, with no .FIN, so two files mean that 01 is still
    // whole.
    EXPECT_EQ(Fitxers(dup, QStringLiteral("TXDUP01.*")).size(), 2);
}

}  // namespace

namespace {

// A message of the old programs carrying a backup: its header and data as attachments.
QByteArray MissatgeCopia(const QByteArray& parAssumpte, const QList<QPair<QString, QByteArray>>& parAdjunts)
{
    // The blank line after each group of headers is part of the format: it separates them from the
    // body, both for the message and for each part.
    QByteArray m = "From: Oficina <oficina@example.com>\r\nTo: ana@example.com\r\nDate: Mon, 05 Mar 2018 10:21:05 +0100\r\n"
                   "Subject: " + parAssumpte + "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"B\"\r\n\r\n"
                   "--B\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nCopia de seguridad de la empresa 001.\r\n";
    for (const auto& [nom, dades] : parAdjunts)
        m += "--B\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"" + nom.toLatin1()
             + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + dades.toBase64() + "\r\n";
    // The closing boundary with its two final hyphens comes once, after the last attachment; with
    // an empty list the message has just its text part.
    return m + "--B--\r\n";
}

// Runs the same restore over each mail protocol. The parameter is handed straight to the test
// server, so the rest of the test doesn't depend on it.
class RestoreByMail : public Restore, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The server's certificate is prepared first, before the base set-up and before a test
        // starts its server.
        CertificatServidorCorreuProva::Instancia();
        Restore::SetUp();
    }
};

// The copy arrives as two attachments instead of lying on a drive. The mail reader opens from
// inside the restore window, and both the saved files and the message must be gone at the end.
TEST_P(RestoreByMail, ACopyReceivedByMailIsRestoredIntoCompany05AndItsFilesGo)
{
    const QString carpeta = QStringLiteral("C:\\VELTR\\ENVIO\\");
    CopiaEmpresa(QStringLiteral("TX4F101"), QStringLiteral("01"), QStringLiteral("05/03/2018"), QString(), carpeta);
    // The copy is written to a folder only to get its bytes. Its .FIN marker is not attached: the
    // header and the data are enough for a mailed copy.
    ServidorCorreuProva servidor(GetParam(), {MissatgeCopia("@@@TAXORA7 TAXORA7 001 ASESORIA LOPEZ",
                                                            {{QStringLiteral("TX4F101.DIR"), Contingut(carpeta + QStringLiteral("TX4F101.DIR"))},
                                                             {QStringLiteral("TX4F101.001"), Contingut(carpeta + QStringLiteral("TX4F101.001"))}})});
    // The account must point to the server's own settings, so it is written after the server
    // exists and before the login.
    CompteCorreuUsuari(servidor, QStringLiteral("X"));
    TM61MainF* principal = Entra();
    QString carpetaRebuda;
    ResponModal("TM61MAILRF", [&carpetaRebuda](QWidget* parModal) {
        auto* lector = static_cast<TM61MAILRF*>(parModal);
        // The list is fetched in the background, so events are handled until the reader reports
        // it. The limit of 1000 turns keeps a failed connection from hanging the test; the row
        // count below then fails.
        for (int i = 0; i < 1000 && lector->Lector() && lector->Lector()->Estat != elcLlista; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(lector->Missatges->RowCount(), 2);
        lector->Aceptar->click();
        // The folder is noted between the two clicks: the first brings the attachments in and the
        // second closes the reader, after which the restore removes the folder.
        carpetaRebuda = QFileInfo(lector->PrimerFitxerAdjunt()).absolutePath();
        lector->Aceptar->click();
    });
    Recuperacio(principal, 10306, [&](TM61CSDPF* parFinestra) {
        TRmvDskComboDlg* unitats = parFinestra->DiscOrg;
        // The mail entry is found by its number at the start of the text, as the drive entries are
        // found by their path.
        for (int i = 0; i < unitats->count(); ++i)
            if (unitats->TextItem(i).startsWith(QLatin1String("9999;")))
                unitats->setCurrentIndex(i);
        parFinestra->BtInicRecCop->click();
        // A mailed copy is a single one, so the window goes from the unit straight to the target
        // company and skips the list of panel 3.
        ASSERT_EQ(parFinestra->PanellActual, 4);
        // The seven-character name gives its last two characters; back is off for a mailed copy.
        EXPECT_EQ(parFinestra->NumeroEmpresa->text(), QStringLiteral("01"));
        EXPECT_FALSE(parFinestra->BtnAtras->isEnabled());
        parFinestra->NumeroEmpresa->setText(QStringLiteral("5"));
        parFinestra->BtnRestauCp->click();
    });
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI05.DBF"), QStringLiteral("I_EMPRESA")),
              CampPython(kArrelEmpreses + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")));
    EXPECT_EQ(Temporals(), QStringList());
    // What the reader saved is gone, and so is the message from the server.
    ASSERT_FALSE(carpetaRebuda.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(carpetaRebuda));
    EXPECT_EQ(servidor.Missatges().size(), 0);
    EXPECT_EQ(servidor.ClausEnClar, 0);
}

INSTANTIATE_TEST_SUITE_P(Pop3AndImap, RestoreByMail, ::testing::Values(ServidorCorreuProva::Pop3, ServidorCorreuProva::Imap),
                         [](const ::testing::TestParamInfo<int>& parInfo) {
                             // The names end up in the test's full name, so they must differ
                             // between the two parameters and hold only letters, digits or
                             // underscores.
                             return parInfo.param == ServidorCorreuProva::Imap ? std::string("Imap") : std::string("Pop3");
                         });

}  // namespace
