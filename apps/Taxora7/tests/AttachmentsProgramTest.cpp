// A company's attachments as an adviser meets them: from the program's own start-up, the
// companies window's attachments button on company 1 with pictures and attachments active, files
// inserted through the file dialog, marked, saved as copies, opened through the desktop's opener,
// and the company deleted; what reaches the tables is read back, the stored content inflated by
// Python's zlib.

#include "AdviserSteps.h"
#include "ProcesPython.h"
#include "ProgramTestSupport.h"

#include "AttachmentZlib.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "DocumentStorage.h"
#include "ImageItem.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Finestres.Llista.h"
#include "PreviewExportSupport.h"
#include "ReportRunHooks.h"
#include "TextItems.h"
#include "M72.BD.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Finestres.Annexes.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.MantenimentR_B.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QDomDocument>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// The operation whose right the read-only test sets to AcLectura when it defines its level. The
// window opened there passes its own TagDretAccesFinestra on, so the level must name the operation
// the companies window answers to.
constexpr int cOperacioEmpreses = 10102;

// The desktop's file opener: what it was asked to open, read at once (the window deletes its
// temporary files when it goes).
class ObridorFitxers : public QObject {
    Q_OBJECT
public:
    // While this object lives, QDesktopServices::openUrl on a file: URL calls Obre instead of
    // starting a program. Qt finds the slot by the name given as text, so renaming Obre means
    // changing the text too; the compiler will not notice a mismatch.
    ObridorFitxers() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Obre"); }
    // The registration is global to the application, so it has to end with the object: a later
    // file: URL would otherwise be sent to a destroyed receiver.
    ~ObridorFitxers() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Paths pile up here in order of request, so its size is the number of openings. Contingut and
    // Permisos keep only what the latest opening read.
    QStringList Fitxers;
    QByteArray Contingut;
    QFileDevice::Permissions Permisos;
public slots:
    void Obre(const QUrl& parUrl)
    {
        Fitxers << parUrl.toLocalFile();
        QFile fitxer(parUrl.toLocalFile());
        // A file that cannot be opened leaves Contingut as it was, empty on the first request, and
        // the test's comparison with the expected bytes then fails.
        if (fitxer.open(QIODevice::ReadOnly))
            Contingut = fitxer.readAll();
        Permisos = fitxer.permissions();
    }
};

// A one-colour picture as JPEG bytes. The compression is lossy, so tests that look at drawn pixels
// compare against thresholds, while stored content and copies can still be compared byte for byte.
QByteArray Jpeg(Qt::GlobalColor parColor, QSize parMida = QSize(40, 30))
{
    QImage imatge(parMida, QImage::Format_RGB32);
    imatge.fill(parColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name from which QImage could work out the format, so it is named here.
    imatge.save(&buffer, "JPG");
    return bytes;
}

// The file's whole path typed into the file dialog's name field, and the dialog accepted.
void TriaFitxer(QFileDialog* parDialeg, const QString& parCami)
{
    // This is the object name of the edit in Qt's own file dialog widget. A native dialog has no
    // such child, so the lookup gives null and the dialog is not accepted.
    auto* nom = parDialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    nom->setText(parCami);
    // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual, so
    // QFileDialog's own version still runs, with its handling of the typed name.
    static_cast<QDialog*>(parDialeg)->accept();
}

// Each test starts with company 1 and no company attachments in two places: TXANX on Connexio()
// holds those kept for the company only, ANEXOS on ConnexioTextesiAnnexes() the shared ones. The
// helpers take connection and table together, and the pair must match. The windows are modal, so
// their answers are armed before the click that opens them.
class AttachmentsProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it has
        // to be checked here before any table is touched.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        ASSERT_TRUE(carpeta.isValid());
        // This clears the attachments of every company, not just those of company 1, so a test may
        // compare the whole list of names it finds.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXANX WHERE X_TABLA='TXEMP'"));
        // The connection to the shared attachments has to be opened before the next line uses it.
        Context().ObraBDTextesiAnnexes();
        Context().ConnexioTextesiAnnexes().ExecSQL(QStringLiteral("DELETE FROM ANEXOS WHERE X_TABLA='TXEMP'"));
        // Number 2 goes as well, because the test that inserts a company by reference creates it
        // and then expects exactly one row.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (1, 2)"));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (1, 'TALLERES ARGA SL')"));
        // The setting is written straight to the table, so it must come before
        // RefrescaValorsTaulaINI: a refresh made earlier would run without the change.
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_IMAGENES='S'"));
        Context().RefrescaValorsTaulaINI();
    }
    void TearDown() override
    {
        PassesAssessor::TearDown();
        // The supervisor back, as the next test expects him.
        TornaSupervisor();
    }
    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }

    // Writes a file into the test's temporary folder and returns its path. The local QFile closes
    // on return, so the bytes are on disk when the caller uses the path. A name used twice is
    // overwritten. The check is EXPECT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    QString Fitxer(const QString& parNom, const QByteArray& parContingut)
    {
        const QString cami = carpeta.filePath(parNom);
        QFile fitxer(cami);
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
        return cami;
    }
    // The rows of a table for company 1 as "name extension mark".
    QStringList Files(DbConnection& parConnexio, const QString& parTaula, const QString& parCodi = QStringLiteral("1"))
    {
        // The code is bound as text, as attachments of any table share these columns. The order by
        // name makes the result comparable as a list, whatever the order of insertion.
        auto q = parConnexio.Open(QStringLiteral("SELECT X_NOMBRE, X_EXTENSION, X_AFICHA FROM ") + parTaula
                                      + QStringLiteral(" WHERE X_TABLA='TXEMP' AND X_CODIGO=:C ORDER BY X_NOMBRE"),
                                  DbParams({{QStringLiteral("C"), parCodi}}));
        QStringList files;
        // The outer trim drops the blank an empty mark would leave: "mapa", "tiff" and no mark
        // give "mapa tiff". An empty extension in the middle leaves two blanks, so a colour line
        // reads "$00008000|$00FFFFFF  C".
        while (q->Next())
            files << (q->Value(0).toString().trimmed() + u' ' + q->Value(1).toString().trimmed() + u' '
                      + q->Value(2).toString().trimmed())
                         .trimmed();
        return files;
    }
    // The stored bytes of one attachment of company 1, still compressed. A missing row gives an
    // empty array, which Python then refuses to inflate, so the caller's test fails rather than
    // comparing nothing with nothing.
    QByteArray Annex(DbConnection& parConnexio, const QString& parTaula, const QString& parNom)
    {
        auto q = parConnexio.Open(QStringLiteral("SELECT X_ANEXO FROM ") + parTaula
                                      + QStringLiteral(" WHERE X_TABLA='TXEMP' AND X_CODIGO='1' AND X_NOMBRE=:N"),
                                  DbParams({{QStringLiteral("N"), parNom}}));
        return q->Next() ? q->Value(0).toByteArray() : QByteArray();
    }
    // Python's own zlib inflating what the table holds.
    QByteArray InflaAmbPython(const QByteArray& parAnnex)
    {
        // The bytes travel through a file whose name is the same each time, so each call replaces
        // the content of the one before. Python reads it in binary and writes to the binary side
        // of its output, which keeps every byte as it is.
        const QString entrada = Fitxer(QStringLiteral("annex.z"), parAnnex);
        ProcesPython python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1], 'rb').read()))"),
                      entrada});
        // Waiting comes first because the exit code and both outputs are only complete once the
        // process has ended. A zlib error ends Python with a code other than 0, and its message is
        // printed with the failure.
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return python.readAllStandardOutput();
    }

    void Fila(DbConnection& parConnexio, const QString& parTaula, const QString& parCodi, const QString& parNom,
              const QString& parExtensio, const QString& parMarca, const QByteArray& parFitxer)
    {
        // Puts a row in directly, without the window, so that a test can start from attachments
        // already there. The content is compressed as the program does it, except for mark "C": a
        // fixed colour has no file, and its colours are in the name. The date is fixed, so nothing
        // depends on the day of the run.
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula
                                + QStringLiteral(" (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_FECHA, X_ANEXO)"
                                                 " VALUES ('TXEMP', :C, :N, :E, :A, :F, :X)"),
                            DbParams({{QStringLiteral("C"), parCodi},
                                      {QStringLiteral("N"), parNom},
                                      {QStringLiteral("E"), parExtensio},
                                      {QStringLiteral("A"), parMarca},
                                      {QStringLiteral("F"), QDateTime(QDate(2018, 6, 1), QTime(8, 0))},
                                      {QStringLiteral("X"), parMarca == u"C" ? QByteArray() : ComprimeixAnnex(parFitxer)}}));
    }

    // The attachments button of the companies window clicked; parDins runs inside the window's
    // own exec().
    void ObreAnnexos(TTXEMPMF* parFinestra, const std::function<void(tM72FinestraAnnexes*)>& parDins)
    {
        bool obert = false;
        // The answer must be armed before the click, which does not return until the window
        // closes. An ASSERT that fails inside parDins returns only from that function, so the ESC
        // below still runs and the test cannot hang in the open window.
        RespostaModal<tM72FinestraAnnexes> resposta([&](tM72FinestraAnnexes* parAnnexos) {
            obert = true;
            parDins(parAnnexos);
            parAnnexos->BotoESC->click();
        });
        // Qt ignores click() on a disabled button, so these two checks name the cause where
        // otherwise only the missing window would show.
        ASSERT_TRUE(parFinestra->Boto2LinB->isVisible());
        ASSERT_TRUE(parFinestra->Boto2LinB->isEnabled());
        parFinestra->Boto2LinB->click();
        QCoreApplication::processEvents();
        // Without this check a click that opened nothing would pass, since none of the
        // expectations in parDins would have run.
        EXPECT_TRUE(obert);
    }
    // INS with the file chosen in the file dialog and the properties dialog answered: the name,
    // shared or company-only, accepted.
    void Insereix(tM72FinestraAnnexes* parAnnexos, const QString& parCami, const QString& parNom, bool parCompartida,
                  const QString& parCaptura = QString())
    {
        // Both answers are armed before INS is clicked, because the file dialog and then the
        // properties dialog come up inside that one click. Each has its own handler, chosen by the
        // type of the dialog.
        RespostaModal<QFileDialog> dialeg([&](QFileDialog* parDialeg) {
            // "Todos los Archivos", as the user picks it for a file that is no picture.
            parDialeg->selectNameFilter(parDialeg->nameFilters().constLast());
            TriaFitxer(parDialeg, parCami);
        });
        RespostaModal<TM72FinestraAnnexesPropietats> propietats([&](TM72FinestraAnnexesPropietats* parPropietats) {
            EXPECT_TRUE(parPropietats->Localitzacio->isEnabled());
            parPropietats->Nom->setText(parNom);
            // Item 0 is the shared table and item 1 the company's own: "escritura", inserted as
            // shared, is later read from ANEXOS, and "logo", inserted as company-only, from TXANX.
            parPropietats->Localitzacio->PosaItemIndex(parCompartida ? 0 : 1);
            if (!parCaptura.isEmpty())
                CapturaFinestra(parPropietats, parCaptura);
            parPropietats->BotoINT->click();
        });
        parAnnexos->BotoINS->click();
        // These confirm that each dialog really came up; the expectations inside the handlers
        // count for nothing if a handler was not called.
        EXPECT_TRUE(dialeg.Respost());
        EXPECT_TRUE(propietats.Respost());
    }
    // The first line whose name cell equals the given name exactly, or -1 if there is none. Lines
    // are looked up again for each use because inserting changes their positions.
    int Linia(tM72FinestraAnnexes* parAnnexos, const QString& parNom)
    {
        for (int r = 0; r < parAnnexos->Reixa->RowCount(); ++r)
            if (parAnnexos->Reixa->Cells(0, r) == parNom)
                return r;
        return -1;
    }
    void VesALinia(tM72FinestraAnnexes* parAnnexos, const QString& parNom)
    {
        // A name not in the list is a fatal failure here, so the grid is not asked to go to line
        // -1.
        const int fila = Linia(parAnnexos, parNom);
        ASSERT_GE(fila, 0) << parNom.toStdString();
        parAnnexos->Reixa->Dades().CanviaFila(fila);
        // The buttons are checked right after this call, so the events that follow a change of
        // line have to be handled first.
        QCoreApplication::processEvents();
    }

    // Holds the files to insert, the saved copies and the exported PDF. gtest builds a new fixture
    // for each test, so each has its own folder, which is removed with the fixture.
    QTemporaryDir carpeta;
};

// Company 1's scanned deeds and logo: the first picture becomes the company's picture beside its
// observations, a second "logo" is refused and asked again, a copy is the file byte for byte, an
// opened file goes to the desktop's opener without the execute bit, another picture takes the
// mark, and deleting the company deletes its own attachments while the shared ones stay.
TEST_F(AttachmentsProgramTest, ACompanysAttachmentsFromItsButtonToTheTables)
{
    const QByteArray logo = Jpeg(Qt::darkBlue);
    const QByteArray sello = Jpeg(Qt::darkRed, QSize(30, 30));
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n");
    const QByteArray rtf = QByteArrayLiteral("{\\rtf1\\ansi Escritura de constituci\\'f3n\\par}");
    const QString camiLogo = Fitxer(QStringLiteral("logo.jpg"), logo);
    const QString camiPdf = Fitxer(QStringLiteral("escritura.pdf"), pdf);
    const QString camiRtf = Fitxer(QStringLiteral("poderes.rtf"), rtf);
    // The name says PNG while the bytes are a JPEG. The table is expected to hold "png", so the
    // extension comes from the file's name, in lower case.
    const QString camiSello = Fitxer(QStringLiteral("sello.PNG"), sello);
    // The length is given because the content ends in a zero byte: taken as a C string it would
    // stop after three bytes.
    const QString camiTif = Fitxer(QStringLiteral("plano.TIF"), QByteArray("II*\0", 4));
    const QString camiTiff = Fitxer(QStringLiteral("mapa.tiff"), QByteArray("II*\0", 4));
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    ASSERT_EQ(finestra->EmpresaActual(), 1);
    // With no attachments yet the record shows no picture; the same widget is checked again once
    // the logo is in, so this proves the change.
    EXPECT_FALSE(finestra->ImatgeFitxa->isVisible());

    ObreAnnexos(finestra, [&](tM72FinestraAnnexes* annexos) {
        EXPECT_EQ(annexos->windowTitle(), QStringLiteral("Documentos Anexos de Empresas"));
        EXPECT_TRUE(annexos->Boto2LinA->isVisible());
        EXPECT_FALSE(annexos->Boto2LinC->isVisible());
        // The list is still empty, so there is nothing to open.
        EXPECT_FALSE(annexos->BotoINT->isEnabled());
        Insereix(annexos, camiLogo, QStringLiteral("logo"), false, QStringLiteral("AnexosPropiedades"));
        Insereix(annexos, camiPdf, QStringLiteral("escritura"), true);
        Insereix(annexos, camiRtf, QStringLiteral("poderes"), false);
        Insereix(annexos, camiTif, QStringLiteral("plano"), false);
        Insereix(annexos, camiTiff, QStringLiteral("mapa"), false);
        // The grid's columns are 0 for the name, 1 for the date, 2 for the mark and 3 for shared.
        // The logo has its mark already, although no one has clicked the mark button.
        EXPECT_EQ(annexos->Reixa->Cells(2, Linia(annexos, QStringLiteral("logo"))), QStringLiteral("*"));
        EXPECT_EQ(annexos->Reixa->Cells(3, Linia(annexos, QStringLiteral("escritura"))), QStringLiteral("S"));
        // A second "logo" in the company's table: text 5208, and the dialog again, cancelled.
        {
            // The block limits these answers to this one insertion, so they are gone when the
            // helper arms its own dialogs for "sello".
            Caixes caixes({mr::Ok});
            RespostaModal<QFileDialog> dialeg([&](QFileDialog* parDialeg) {
                parDialeg->selectNameFilter(parDialeg->nameFilters().constLast());
                TriaFitxer(parDialeg, camiSello);
            });
            bool segona = false;
            RespostaModal<TM72FinestraAnnexesPropietats> propietats([&](TM72FinestraAnnexesPropietats* parPropietats) {
                // The answer for the second properties dialog is armed from within the first,
                // before its INT is clicked, because the second comes up as a consequence of that
                // click. It still shows the refused name, and ESC ends the insertion without a
                // row.
                ResponModal("TM72FinestraAnnexesPropietats", [&](QWidget* parDialeg) {
                    segona = true;
                    EXPECT_EQ(static_cast<TM72FinestraAnnexesPropietats*>(parDialeg)->Nom->text(), QStringLiteral("logo"));
                    static_cast<TM72FinestraAnnexesPropietats*>(parDialeg)->BotoESC->click();
                });
                parPropietats->Nom->setText(QStringLiteral("logo"));
                parPropietats->Localitzacio->PosaItemIndex(1);
                parPropietats->BotoINT->click();
            });
            annexos->BotoINS->click();
            EXPECT_TRUE(segona);
            // Comparing the whole list also proves that this was the only box shown.
            EXPECT_EQ(caixes.Textos, QStringList{TextDe(QStringLiteral("TXLANG01"), 5208)});
        }
        // The file of the cancelled attempt goes in now under a name of its own. The logo already
        // has the mark, and "sello" gets it only when its cell is clicked further on.
        Insereix(annexos, camiSello, QStringLiteral("sello"), false);
        CapturaFinestra(annexos, QStringLiteral("Anexos"));

        // F4 on the PDF: the copy is the file.
        VesALinia(annexos, QStringLiteral("escritura"));
        // The name is given without an extension; the window adds the attachment's own, so the
        // file to look for is "copia.pdf".
        const QString copia = carpeta.filePath(QStringLiteral("copia"));
        {
            RespostaModal<QFileDialog> dialeg([&](QFileDialog* parDialeg) {
                TriaFitxer(parDialeg, copia);
            });
            // Without this check a disabled F4 would show up only later, as a copy that cannot be
            // opened.
            ASSERT_TRUE(annexos->BotoF4->isEnabled());
            annexos->BotoF4->click();
        }
        QFile copiat(copia + QStringLiteral(".pdf"));
        ASSERT_TRUE(copiat.open(QIODevice::ReadOnly));
        EXPECT_EQ(copiat.readAll(), pdf);
        EXPECT_FALSE(copiat.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));

        // INT on the RTF: handed to the desktop's opener, never run.
        VesALinia(annexos, QStringLiteral("poderes"));
        {
            // The opener is in place only for this click. It reads the file during the request, so
            // the checks on content and permissions do not depend on how long the temporary file
            // lasts.
            ObridorFitxers obridor;
            ASSERT_TRUE(annexos->BotoINT->isEnabled());
            annexos->BotoINT->click();
            // This has to be fatal, as the next line takes the first element of the list.
            ASSERT_EQ(obridor.Fitxers.size(), 1);
            EXPECT_TRUE(obridor.Fitxers.first().endsWith(QStringLiteral(".rtf")));
            EXPECT_EQ(obridor.Contingut, rtf);
            EXPECT_FALSE(obridor.Permisos & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        }
        // "TIF" is no picture: no mark to give; "tiff" is one.
        VesALinia(annexos, QStringLiteral("plano"));
        // Both files hold the same four bytes, so it is the extension that decides: "tif" does not
        // count as a picture and "tiff" does.
        EXPECT_FALSE(annexos->Boto2LinA->isEnabled());
        VesALinia(annexos, QStringLiteral("mapa"));
        EXPECT_TRUE(annexos->Boto2LinA->isEnabled());
        // The other picture takes the mark from a click on its mark cell; the logo's goes.
        {
            // The rectangle is in the grid's coordinates, while the click is sent to the viewport
            // inside it. mapFrom translates the centre of the cell from one to the other; without
            // it any header or frame would shift the click.
            const QRect cella = annexos->Reixa->RectangleCelda(2, Linia(annexos, QStringLiteral("sello")));
            QTest::mouseClick(annexos->Reixa->Site()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              annexos->Reixa->Site()->viewport()->mapFrom(annexos->Reixa, cella.center()));
            QCoreApplication::processEvents();
        }
        // A company has one mark at most: giving it to "sello" takes it from "logo" in the same
        // step.
        EXPECT_EQ(annexos->Reixa->Cells(2, Linia(annexos, QStringLiteral("sello"))), QStringLiteral("*"));
        EXPECT_EQ(annexos->Reixa->Cells(2, Linia(annexos, QStringLiteral("logo"))), QString());
        // And back to the logo.
        VesALinia(annexos, QStringLiteral("logo"));
        // The mark has to end on the logo, because the checks below expect "logo jpg S" in the
        // table and a blue picture on the record.
        annexos->Boto2LinA->click();
        CapturaFinestra(annexos, QStringLiteral("Anexos_Marcado"));
    });

    // The names come back sorted, with the mark last where there is one. "escritura" is not here,
    // as it was inserted as shared, and the cancelled second "logo" has left no row.
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX")),
              (QStringList{"logo jpg S", "mapa tiff", "plano tif", "poderes rtf", "sello png"}));
    EXPECT_EQ(Files(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS")), QStringList{"escritura pdf"});
    // zlib.decompress expects a plain zlib stream from its first byte, so this also fixes the
    // stored format: a length written in front, as qCompress does, would make it fail.
    EXPECT_EQ(InflaAmbPython(Annex(Connexio(), QStringLiteral("TXANX"), QStringLiteral("logo"))), logo);
    EXPECT_EQ(InflaAmbPython(Annex(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS"), QStringLiteral("escritura"))), pdf);
    // The record shows its picture beside the observations, its button marked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra->ImatgeFitxa->isVisible());
    EXPECT_FALSE(finestra->ImatgeFitxa->pixmap().isNull());
    // Dark blue is (0, 0, 128) before the JPEG compression, which may shift it a little, so the
    // pixel is only asked to have more than 100 of blue.
    EXPECT_EQ(finestra->ImatgeFitxa->pixmap().toImage().pixelColor(5, 5).blue() > 100, true);
    EXPECT_TRUE(finestra->Boto2LinB->TresPuntsSotaCaptionLlGran());
    CapturaFinestra(finestra, QStringLiteral("Empresa_ConImagen"));

    // The company deleted: its own attachments go, the shared PDF stays.
    {
        // One box is expected, the question whether to delete, answered yes. On failure the texts
        // shown are printed, joined with a bar.
        Caixes caixes({mr::Yes});
        finestra->BotoSUP->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:E"), 1).toInt(), 0);
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX")), QStringList());
    EXPECT_EQ(Files(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS")), QStringList{"escritura pdf"});
}

// A user whose level reads the companies only: the attachments button is off, and the window
// opened for the company with that operation's rights lists its attachments with INS, SUP and
// the picture button off.
TEST_F(AttachmentsProgramTest, AReadOnlyLevelReadsTheListAndChangesNothing)
{
    // The rows are written by SQL without any content, since this test reads only the list and the
    // properties. The date and time are fixed because they are compared again at the end.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXANX (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_FECHA)"
                                      " VALUES ('TXEMP', '1', 'escritura', 'pdf', '', :F)"),
                       DbParams({{QStringLiteral("F"), QDateTime(QDate(2018, 4, 3), QTime(12, 0))}}));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXANX (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_FECHA)"
                                      " VALUES ('TXEMP', '1', 'logo', 'jpg', '', :F)"),
                       DbParams({{QStringLiteral("F"), QDateTime(QDate(2018, 4, 3), QTime(12, 0))}}));
    DefineixNivell(QStringLiteral("Empresas solo lectura"), {{cOperacioEmpreses, AcLectura}});
    // The user has to enter before the window is opened, as it is the window's buttons under the
    // new rights that are checked.
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("LUCIA"), QStringLiteral("lucia1"),
                                           QStringLiteral("Empresas solo lectura")));
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    EXPECT_TRUE(finestra->Boto2LinB->isVisible());
    EXPECT_FALSE(finestra->Boto2LinB->isEnabled());
    // A plain attachment marks the button.
    EXPECT_TRUE(finestra->Boto2LinB->TresPuntsSotaCaptionLlGran());
    bool obert = false;
    // The button is off, so nothing opens the window yet. The answer waits until the hook is
    // called further down, and "obert" tells whether it came.
    RespostaModal<tM72FinestraAnnexes> resposta([&](tM72FinestraAnnexes* annexos) {
        obert = true;
        EXPECT_EQ(annexos->Reixa->RowCount(), 2);
        EXPECT_EQ(annexos->Reixa->Cells(0, 0), QStringLiteral("escritura"));
        EXPECT_EQ(annexos->Reixa->Cells(1, 0), QStringLiteral("03/04/18"));
        // Goes to the logo on purpose: a picture could take the mark, so the picture button being
        // off below is due to the rights and not to the kind of file.
        annexos->Reixa->Dades().CanviaFila(1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(annexos->BotoINS->isEnabled());
        EXPECT_FALSE(annexos->BotoSUP->isEnabled());
        EXPECT_FALSE(annexos->Boto2LinA->isEnabled());
        // What only reads stays on: the properties, the copy to a file and the opening.
        EXPECT_TRUE(annexos->Boto2LinB->isEnabled());
        EXPECT_TRUE(annexos->BotoF4->isEnabled());
        EXPECT_TRUE(annexos->BotoINT->isEnabled());
        // A click on the mark column marks nothing.
        annexos->Reixa->OnCellClick(2, 1, Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(annexos->Reixa->Cells(2, 1), QString());
        CapturaFinestra(annexos, QStringLiteral("Anexos_SoloLectura"));
        // The properties only shown: every field off, OK stores nothing.
        RespostaModal<TM72FinestraAnnexesPropietats> propietats([](TM72FinestraAnnexesPropietats* parPropietats) {
            EXPECT_FALSE(parPropietats->Nom->isEnabled());
            EXPECT_FALSE(parPropietats->Data->isEnabled());
            EXPECT_FALSE(parPropietats->Localitzacio->isEnabled());
            EXPECT_EQ(parPropietats->Nom->text(), QStringLiteral("logo"));
            parPropietats->BotoINT->click();
        });
        annexos->Boto2LinB->click();
        EXPECT_TRUE(propietats.Respost());
        annexos->BotoESC->click();
    });
    // The record window's own entry, with its operation.
    ASSERT_TRUE(bool(OnMostraAnnexosRegistre));
    // The call returns when the window has been closed, so "obert" can be checked on the next
    // line. The operation passed is the companies window's own, and its read-only right is what
    // turns the buttons off.
    OnMostraAnnexosRegistre(QStringLiteral("TXEMP"), QStringLiteral("1"), true, finestra->TagDretAccesFinestra);
    EXPECT_TRUE(obert);
    // A table without a definition: the window closes at once.
    OnMostraAnnexosRegistre(QStringLiteral("TXNOX"), QStringLiteral("1"), true, finestra->TagDretAccesFinestra);
    // The previous call would leave a modal window active if the unknown table had kept one open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX")), (QStringList{"escritura pdf", "logo jpg"}));
    // With two rows, the smallest and the largest date both equal to the one inserted prove that
    // neither row was touched, although the properties dialog was accepted with INT.
    auto q = Connexio().Open(QStringLiteral("SELECT MIN(X_FECHA), MAX(X_FECHA) FROM TXANX WHERE X_TABLA='TXEMP' AND X_CODIGO='1'"));
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(q->Value(0).toDateTime(), QDateTime(QDate(2018, 4, 3), QTime(12, 0)));
    EXPECT_EQ(q->Value(1).toDateTime(), QDateTime(QDate(2018, 4, 3), QTime(12, 0)));
}

// The user's search layout with pictures: the companies' search from the code field (F3) draws
// company 1's logo in its picture column. A company inserted from company 1 by reference (INS,
// its number typed, FIN) gets both its attachments, the shared one under the new number too.
TEST_F(AttachmentsProgramTest, TheSearchColumnShowsTheLogoAndACompanyByReferenceTakesTheAttachments)
{
    // The logo goes in the company's own table and the deed in the shared one, so that the
    // insertion by reference further down has to copy from both.
    Fila(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("logo"), QStringLiteral("jpg"),
         QStringLiteral("S"), Jpeg(Qt::darkBlue, QSize(100, 100)));
    Fila(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS"), QStringLiteral("1"), QStringLiteral("escritura"),
         QStringLiteral("pdf"), QString(), QByteArrayLiteral("%PDF-1.4\n%%EOF\n"));
    QDomDocument document;
    InicialitzaDocumentXML(document);
    QDomElement arrel = document.createElement(QStringLiteral("cfg_busca"));
    document.appendChild(arrel);
    for (const auto& [nom, text] : {std::pair{"version", "40.A"}, std::pair{"mostrar_imagenes", "S"}}) {
        QDomElement e = document.createElement(QLatin1String(nom));
        e.appendChild(document.createTextNode(QLatin1String(text)));
        arrel.appendChild(e);
    }
    // The layout has to be stored before the search opens. It is saved under the current user, and
    // the same kind, name and user are given again when it is deleted.
    GravaDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), Context().LUsuari(),
                              &Context(), document);
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    // F3 searches for the field that has the focus, so the code field must have it before the
    // button is clicked.
    finestra->Codi->setFocus();
    QCoreApplication::processEvents();
    QColor pixel;
    bool vista = false;
    RespostaModal<TM72FinestraBuscar> busca([&](TM72FinestraBuscar* parBusca) {
        vista = true;
        EXPECT_TRUE(parBusca->MostraImatges());
        // The rows may arrive after the window is shown. qWaitFor keeps handling events meanwhile
        // and gives up after 10 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return parBusca->DBGrid->Model().rowCount() > 0; }, 10000));
        QCoreApplication::processEvents();
        const QImage captura = parBusca->DBGrid->grab().toImage();
        // The pixel is taken while the window is open and judged after it has closed. It must fall
        // inside the picture of the first line, so a change of row height or column order may call
        // for another point.
        pixel = captura.pixelColor(50, 60);
        CapturaFinestra(parBusca, QStringLiteral("Busqueda_Imagenes"));
        parBusca->BotoESC->click();
    });
    ASSERT_TRUE(finestra->BotoF3->isEnabled());
    finestra->BotoF3->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vista);
    // Dark blue is about (0, 0, 128). An empty white cell has 255 of red and fails here, and black
    // text fails the blue check on the next line.
    EXPECT_LT(pixel.red(), 60);
    EXPECT_GT(pixel.blue(), 90);
    // Without this the stored layout would outlive the test and the searches of later ones would
    // start with pictures on.
    EsborraDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), Context().LUsuari(),
                                &Context());

    // Company 2 inserted from company 1 by reference.
    MostraEmpresa(finestra, 1);
    // The new company takes its attachments from the one on show when INS is clicked, which is why
    // company 1 is shown again just before.
    ASSERT_TRUE(finestra->BotoINS->isEnabled());
    finestra->BotoINS->click();
    QCoreApplication::processEvents();
    EscriuA(finestra->Codi, QStringLiteral("2"));
    Prem(Qt::Key_Return);
    {
        Caixes caixes({mr::Yes, mr::Yes});
        caixes.TornaActivacio = true;
        finestra->BotoFIN->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:E"), 2).toInt(), 1);
    // The copy keeps the mark, so company 2 has a picture of its own from the start.
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX"), QStringLiteral("2")), QStringList{"logo jpg S"});
    EXPECT_EQ(Files(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS"), QStringLiteral("2")), QStringList{"escritura pdf"});
    // Company 1 still has its row: the attachments are copied, not moved.
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1")), QStringList{"logo jpg S"});
}

// A fixed colour a sibling product gave the company in the shared table: the list's colour line,
// whose popup item opens the colour dialog with its colours; a new background saved in its place.
TEST_F(AttachmentsProgramTest, TheColourLinesPopupItemOpensTheColourDialog)
{
    // A fixed colour is a row whose name holds background and text colour, parted by a bar, with
    // no extension and the mark "C". The red is in the lowest byte: $000000FF is red, as the
    // preview below shows, and $00FFFFFF is white.
    Fila(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS"), QStringLiteral("1"),
         QStringLiteral("$000000FF|$00FFFFFF"), QString(), QStringLiteral("C"), QByteArray());
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    bool dialeg = false;
    ObreAnnexos(finestra, [&](tM72FinestraAnnexes* annexos) {
        ASSERT_EQ(annexos->Reixa->RowCount(), 1);
        // The list shows a text of the program for such a line, not the pair of colours stored as
        // its name.
        EXPECT_EQ(annexos->Reixa->Cells(0, 0), TextDe(QStringLiteral("TXLANG01"), 5231));
        EXPECT_EQ(annexos->Reixa->Cells(2, 0), QStringLiteral("*"));
        // A colour has no file to open, and the properties button is off for it too, so the dialog
        // is reached through the popup's action.
        EXPECT_FALSE(annexos->BotoINT->isEnabled());
        EXPECT_FALSE(annexos->Boto2LinB->isEnabled());
        RespostaModal<TM72FinestraAnnexesColorFixe> color([&](TM72FinestraAnnexesColorFixe* parColor) {
            dialeg = true;
            EXPECT_EQ(parColor->fColorFons, 0xFF);
            EXPECT_EQ(parColor->fColorTexte, 0xFFFFFF);
            // The colour already exists, so its table can no longer be chosen; for a new one the
            // field is enabled, as the test of the fixed colour button shows.
            EXPECT_FALSE(parColor->Localitzacio->isEnabled());
            const QImage preview = parColor->Preview->pixmap().toImage();
            // The corner belongs to the black frame of the preview; the point (5, 5) lies inside,
            // on the background colour.
            EXPECT_EQ(preview.pixelColor(0, 0), QColor(Qt::black));
            EXPECT_EQ(preview.pixelColor(5, 5), QColor(Qt::red));
            CapturaFinestra(parColor, QStringLiteral("ColorFijo"));
            EXPECT_TRUE(parColor->Boto2LinA->isVisible());
            EXPECT_TRUE(parColor->Boto2LinB->isVisible());
            RespostaModal<QColorDialog> tria([](QColorDialog* parTria) {
                parTria->setCurrentColor(QColor(0, 128, 0));
                static_cast<QDialog*>(parTria)->accept();
            });
            parColor->Boto2LinA->click();
            EXPECT_TRUE(tria.Respost());
            // The preview takes the new colour at once, before INT saves it.
            EXPECT_EQ(parColor->Preview->pixmap().toImage().pixelColor(5, 5), QColor(0, 128, 0));
            parColor->BotoINT->click();
        });
        // The action is triggered directly, without opening the popup. The call returns after the
        // colour dialog has closed, so the result can be read once the window is left.
        annexos->AccioPropietats->trigger();
    });
    EXPECT_TRUE(dialeg);
    // Green (0, 128, 0) has its 0x80 in the middle byte, so it is stored as $00008000, and the
    // white text colour stays. A single row proves that the old pair was replaced and not kept
    // beside the new one.
    EXPECT_EQ(Files(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS")), QStringList{"$00008000|$00FFFFFF  C"});
}

// Button C belongs to the two sibling products with fixed colours: under their identities it
// shows and saves the company's colours (the company's own table chosen), the colour line
// taking the logo's mark; under any other identity it stays hidden.
TEST_F(AttachmentsProgramTest, TheFixedColourButtonIsTheTwoSiblingProductsOwn)
{
    Fila(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("logo"), QStringLiteral("jpg"),
         QStringLiteral("S"), Jpeg(Qt::darkBlue));
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    // Remembers the program's identity when it is created and puts it back when the test ends,
    // also if an ASSERT leaves early. It must be declared before the first PosaPrograma, or it
    // would remember the wrong one.
    struct TornaPrograma {
        QString Programa = Glob().Programa();
        ~TornaPrograma() { Glob().PosaPrograma(Programa); }
    } torna;
    const std::pair<const char*, bool> identitats[] = {
        {"TAXORA7", false}, {"SILVEX7", true}, {"DURMA7", true}, {"KORVA7", false}};
    for (const auto& [programa, boto] : identitats) {
        Glob().PosaPrograma(QString::fromLatin1(programa));
        // Names from a structured binding cannot be captured plainly in C++17, hence the captures
        // with an initialiser. The window is opened anew for each identity, so each check sees
        // buttons set up under it.
        ObreAnnexos(finestra, [&programa = programa, &boto = boto](tM72FinestraAnnexes* annexos) {
            EXPECT_EQ(annexos->Boto2LinC->isVisible(), boto) << programa;
            EXPECT_TRUE(annexos->Boto2LinA->isVisible()) << programa;
        });
    }

    Glob().PosaPrograma(QStringLiteral("SILVEX7"));
    bool dialeg = false;
    ObreAnnexos(finestra, [&](tM72FinestraAnnexes* annexos) {
        // The button is on even without a colour line, because it is also the way to create the
        // first one.
        ASSERT_TRUE(annexos->Boto2LinC->isEnabled()) << "no colour line yet";
        RespostaModal<TM72FinestraAnnexesColorFixe> color([&](TM72FinestraAnnexesColorFixe* parColor) {
            dialeg = true;
            EXPECT_TRUE(parColor->Localitzacio->isEnabled());
            // A company without a colour starts from white for the background and black for the
            // text.
            EXPECT_EQ(parColor->fColorFons, 0xFFFFFF);
            EXPECT_EQ(parColor->fColorTexte, 0);
            RespostaModal<QColorDialog> tria([](QColorDialog* parTria) {
                parTria->setCurrentColor(QColor(0, 0, 255));
                static_cast<QDialog*>(parTria)->accept();
            });
            parColor->Boto2LinA->click();
            EXPECT_TRUE(tria.Respost());
            // Item 1 is the company's own table, so the new row is expected in TXANX and ANEXOS
            // has to stay empty.
            parColor->Localitzacio->PosaItemIndex(1);
            parColor->BotoINT->click();
        });
        annexos->Boto2LinC->click();
        ASSERT_TRUE(dialeg);
        // The new colour comes first in the list and takes the mark; the check on the logo below
        // proves that the mark moved and was not given twice.
        EXPECT_EQ(annexos->Reixa->Cells(0, 0), TextDe(QStringLiteral("TXLANG01"), 5231));
        EXPECT_EQ(annexos->Reixa->Cells(2, 0), QStringLiteral("*"));
        EXPECT_EQ(annexos->Reixa->Cells(2, Linia(annexos, QStringLiteral("logo"))), QString());
        CapturaFinestra(annexos, QStringLiteral("Anexos_ColorFijo"));
    });
    // Blue (0, 0, 255) is stored with its 0xFF in the highest of the three colour bytes, giving
    // $00FF0000, followed by black as $00000000. The two blanks are the empty extension.
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX")), (QStringList{"$00FF0000|$00000000  C", "logo jpg"}));
    EXPECT_EQ(Files(Context().ConnexioTextesiAnnexes(), QStringLiteral("ANEXOS")), QStringList());
}

// The database refuses a marking and a deletion: the user reads the engine's own message, and
// the list and the table stay as they were.
TEST_F(AttachmentsProgramTest, ARefusedMarkingOrDeletionShowsTheEnginesMessage)
{
    Fila(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("logo"), QStringLiteral("jpg"),
         QStringLiteral("S"), Jpeg(Qt::darkBlue));
    Fila(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("sello"), QStringLiteral("png"),
         QString(), Jpeg(Qt::darkRed));
    const QString motiu = QStringLiteral("anexos bloqueados por la prueba");
    // MariaDB takes one event per trigger, so UPDATE and DELETE need one each. The other engine
    // takes both in one trigger, but its message lives in a named exception, which must exist
    // before the trigger that raises it.
    if (EsMariaDb()) {
        for (const char* accio : {"UPDATE", "DELETE"})
            Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TPROVA_ANX_%1 BEFORE %1 ON TXANX FOR EACH ROW "
                                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '%2'")
                                   .arg(QLatin1String(accio), motiu));
    } else {
        Connexio().ExecSQL(QStringLiteral("CREATE EXCEPTION EPROVA_ANX '%1'").arg(motiu));
        Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TPROVA_ANX FOR TXANX BEFORE UPDATE OR DELETE AS BEGIN "
                                          "EXCEPTION EPROVA_ANX; END"));
    }
    // Takes the triggers away on every way out of the test, failed ASSERTs included. If they
    // stayed, the DELETE on TXANX in the next SetUp would be refused as soon as it met a row.
    struct TreuDisparadors {
        DbConnection& C;
        ~TreuDisparadors()
        {
            if (EsMariaDb()) {
                C.ExecSQL(QStringLiteral("DROP TRIGGER TPROVA_ANX_UPDATE"));
                C.ExecSQL(QStringLiteral("DROP TRIGGER TPROVA_ANX_DELETE"));
            } else {
                // The trigger goes first because it depends on the exception.
                C.ExecSQL(QStringLiteral("DROP TRIGGER TPROVA_ANX"));
                C.ExecSQL(QStringLiteral("DROP EXCEPTION EPROVA_ANX"));
            }
        }
    } treu{Connexio()};
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    const QString avis = TextDe(QStringLiteral("TXLANG01"), 5219);
    ObreAnnexos(finestra, [&](tM72FinestraAnnexes* annexos) {
        VesALinia(annexos, QStringLiteral("sello"));
        {
            Caixes caixes({mr::Ok});
            caixes.Captura = QStringLiteral("Anexos_MarcaRechazada");
            ASSERT_TRUE(annexos->Boto2LinA->isEnabled());
            annexos->Boto2LinA->click();
            // The count is checked fatally before the first text is read. The box starts with the
            // program's own sentence and also contains the reason given by the engine.
            ASSERT_EQ(caixes.Textos.size(), 1);
            EXPECT_TRUE(caixes.Textos.first().startsWith(avis)) << caixes.Textos.first().toStdString();
            EXPECT_TRUE(caixes.Textos.first().contains(motiu)) << caixes.Textos.first().toStdString();
        }
        // Moving the mark touches two lines, and after the refusal neither may have changed on
        // screen: the logo keeps its mark and "sello" gets none.
        EXPECT_EQ(annexos->Reixa->Cells(2, Linia(annexos, QStringLiteral("logo"))), QStringLiteral("*"));
        EXPECT_EQ(annexos->Reixa->Cells(2, Linia(annexos, QStringLiteral("sello"))), QString());
        VesALinia(annexos, QStringLiteral("sello"));
        {
            // The first box asks whether to delete and gets yes; the second reports the refusal,
            // so the engine's reason is looked for in the second text.
            Caixes caixes({mr::Yes, mr::Ok});
            annexos->BotoSUP->click();
            ASSERT_EQ(caixes.Textos.size(), 2);
            EXPECT_TRUE(caixes.Textos.at(1).contains(motiu)) << caixes.Textos.at(1).toStdString();
        }
        EXPECT_GE(Linia(annexos, QStringLiteral("sello")), 0) << "a refused deletion keeps its line";
    });
    // Read while the triggers are still in force; they refuse changes but do not hinder a SELECT.
    EXPECT_EQ(Files(Connexio(), QStringLiteral("TXANX")), (QStringList{"logo jpg S", "sello png"}));
}

// The adviser's own version of the company sheet carries a picture bound to the companies table
// (as the report designer stores one): company 1's sheet, printed from its window's F4 and
// exported from the preview, draws the company's logo.
TEST_F(AttachmentsProgramTest, TheCompanySheetDrawsTheLogoOfAPictureBoundToTheTable)
{
    Fila(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("logo"), QStringLiteral("jpg"),
         QStringLiteral("S"), Jpeg(Qt::darkBlue, QSize(120, 120)));
    tLLDocument full;
    ASSERT_TRUE(CarregaDocumentDefinicio(full, DonaLlistatMaster(QStringLiteral("TXEMFT01")), nullptr, true));
    const QList<tLLInforme*> informes = full.Components<tLLInforme>();
    ASSERT_FALSE(informes.isEmpty());
    tLLBanda* cos = nullptr;
    // Looks for the band that prints the company's number, so the picture is placed in the part of
    // the sheet drawn for the company. If several bands had that formula, the last would be kept.
    for (tLLBanda* banda : informes.first()->Bandas()->Llista())
        for (tLLFormula* formula : banda->Components<tLLFormula>())
            if (formula->Formula.trimmed() == QLatin1String("E_NUMERO"))
                cos = banda;
    ASSERT_NE(cos, nullptr) << "the sheet's body band";
    auto* logo = new tLLImagen(cos);
    // The picture names only the table; which company's picture is drawn depends on the record
    // being printed. Position and size are in centimetres.
    logo->TablaFichero = QStringLiteral("TXEMP");
    logo->LeftCm = 14;
    logo->TopCm = 0.1;
    logo->WidthCm = 3;
    logo->HeightCm = 3;
    DbConnection& documents = *Context().ConnexioComuLlistats();
    // Any earlier version in this group is removed first, so the one inserted next for the current
    // user is the only one stored.
    documents.ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TXEMFT'"));
    documents.ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO)"
                                     " VALUES ('TXEMFT', 'TXEMFT01', '', :U, :D)"),
                      DbParams({{QStringLiteral("U"), Context().LUsuari()},
                                {QStringLiteral("D"), QString::fromUtf8(TexteDocumentDefinicio(full))}}));
    // Deletes the altered sheet when the test ends, also after a failed ASSERT, so that later
    // prints do not start from it.
    struct TreuFormat {
        DbConnection& C;
        ~TreuFormat() { C.ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TXEMFT'")); }
    } treu{documents};

    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    bool mostrada = false;
    tExportacio exportacio;
    // The preview and the export run inside the answer to the options dialog and leave their
    // outcome in the two variables, which are therefore declared outside and judged after the
    // click has returned.
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        PreviewIExporta(parOpcions, carpeta.path(), QStringLiteral("FichaEmpresa_Logo"), exportacio, mostrada);
    });
    ASSERT_TRUE(finestra->BotoF4->isEnabled());
    finestra->BotoF4->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("TALLERES ARGA SL"));
    // The logo's dark blue over about 3 x 3 cm of the first page.
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(carpeta.filePath(QStringLiteral("FichaEmpresa_Logo.pdf"))), QPdfDocument::Error::None);
    // An A4 page is 21 by 29.7 cm, so 840 by 1188 pixels make 40 pixels a centimetre in both
    // directions.
    const QImage plana = pdf.render(0, QSize(840, 1188));
    int blaus = 0;
    for (int y = 0; y < plana.height(); ++y)
        for (int x = 0; x < plana.width(); ++x) {
            const QColor c = plana.pixelColor(x, y);
            // Each pixel adds 1 or 0. Dark blue, (0, 0, 128), counts; black text lacks the blue
            // and white paper has too much red and green. The full square would give 14400, so the
            // limit of 8000 leaves room for margins and scaling.
            blaus += c.blue() > 100 && c.red() < 50 && c.green() < 50;
        }
    // 3 cm at 40 pixels a centimetre: 120 x 120, less what the fit leaves.
    EXPECT_GT(blaus, 8000);
}

// A damaged stored content: neither the copy nor the opened file is left on disk looking good;
// the user is told, and nothing goes to the desktop's opener.
TEST_F(AttachmentsProgramTest, ADamagedAttachmentLeavesNoFileAndIsTold)
{
    Fila(Connexio(), QStringLiteral("TXANX"), QStringLiteral("1"), QStringLiteral("acta"), QStringLiteral("pdf"),
         QString(), QByteArrayLiteral("%PDF-1.4 acta de la junta\n%%EOF\n"));
    // Keeps just the first 9 bytes of the compressed content. The stream starts as a proper one
    // but breaks off before its end, so the damage comes out only while inflating.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXANX SET X_ANEXO=:X WHERE X_TABLA='TXEMP' AND X_CODIGO='1'"),
                       DbParams({{QStringLiteral("X"), ComprimeixAnnex("%PDF-1.4 acta de la junta\n%%EOF\n").left(9)}}));
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    const QString copia = carpeta.filePath(QStringLiteral("acta.pdf"));
    // The expected text is built as the user reads it, with the attachment's name in place of the
    // %s.
    const QString avis = TextDe(QStringLiteral("TXLANG01"), 5218).replace(QStringLiteral("%s"), QStringLiteral("acta"));
    ObreAnnexos(finestra, [&](tM72FinestraAnnexes* annexos) {
        VesALinia(annexos, QStringLiteral("acta"));
        {
            Caixes caixes({mr::Ok});
            RespostaModal<QFileDialog> dialeg([&](QFileDialog* parDialeg) { TriaFitxer(parDialeg, copia); });
            annexos->BotoF4->click();
            EXPECT_EQ(caixes.Textos, QStringList{avis});
        }
        // The dialog was accepted with this very path, so a file here could only be a partial
        // copy.
        EXPECT_FALSE(QFile::exists(copia));
        {
            Caixes caixes({mr::Ok});
            ObridorFitxers obridor;
            annexos->BotoINT->click();
            EXPECT_EQ(caixes.Textos, QStringList{avis});
            // The one box is already checked above; the empty list adds that the opener was not
            // even asked.
            EXPECT_TRUE(obridor.Fitxers.isEmpty());
        }
    });
}

}  // namespace

// ObridorFitxers has Q_OBJECT and is declared in a .cpp, so the generated moc code has to be
// included below, where the class is already known. Without that include the program does not
// link.
int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

#include "AttachmentsProgramTest.moc"
