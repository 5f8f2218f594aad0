// The RTF mail merge reached as an adviser reaches it from the old program's start: the
// correspondence window's "Archivos" page, a letter of its folder and its F4 button, which
// exports the letter merged with the company's settings through the export dialog (a PDF read
// back with QtPdf).

#include "CorrespondenceWindowSteps.h"

#include "M61BOTO.h"
#include "M61DOCS.h"
#include "M61MAILE.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Takes one letter through the mail merge inside the started program and reads the result back
// from the exported PDF. The test logs in, puts two RTF documents and the user's M61COR text file
// on disk, and only then opens the correspondence window, so that all three exist when it starts.
// A handler registered before the F4 click fills in the export dialog while the click is still
// running. The PDF's text then shows whether the field was replaced.
class MergeReach : public CorrespondenceWindowSteps {
protected:
    static QString Local(const QString& parNom) { return CamiLocal(QStringLiteral("C:\\VELTR\\CARTAS\\") + parNom); }
};

TEST_F(MergeReach, F4OnALetterOfTheDocumentsPageExportsItMerged)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // The name X only serves to obtain the folder's local path; no such file is created.
    QDir().mkpath(QFileInfo(Local(QStringLiteral("X"))).path());
    // With a second document in the folder, the search by name has to pick the right row.
    QFile altra(Local(QStringLiteral("ACTA.RTF")));
    ASSERT_TRUE(altra.open(QIODevice::WriteOnly));
    altra.write("{\\rtf1\\ansi Acta.\\par}");
    altra.close();
    QFile carta(Local(QStringLiteral("AVISO 303.RTF")));
    ASSERT_TRUE(carta.open(QIODevice::WriteOnly));
    // The field's stored result is the word EMPRESA, so an export that skipped the merge would
    // print that word and fail the last check.
    carta.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Plazo del modelo 303 de "
                "{\\field{\\*\\fldinst{MERGEFIELD 0040I_EMPRESA}}{\\fldrslt EMPRESA}}.\\par}");
    carta.close();
    QFile memoria(CamiLocal(M61GLOB->CarpetaArrel + QStringLiteral("M61COR") + M61GLOB->LletraUsuari + QStringLiteral(".TXT")));
    ASSERT_TRUE(memoria.open(QIODevice::WriteOnly));
    memoria.write("C:\\VELTR\\CARTAS\r\n");
    memoria.close();
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->MostraPagina(TM61MAILEF::kPaginaEnvio);
    Tecla(finestra, Qt::Key_PageUp, Qt::ControlModifier);
    ASSERT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaArchivos);
    auto* pagina = static_cast<TM61PaginaDocuments*>(finestra->PanellArchivos);
    pagina->VesAFila(pagina->BuscaFilaDocument(QStringLiteral("AVISO 303")));
    pagina->LListaArxius->setFocus();
    QCoreApplication::processEvents();

    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("AVISO"));
    bool mostrat = false;
    // Registered before the click, because a modal dialog keeps the click from returning until it
    // is answered.
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        mostrat = true;
        // The fourth filter has to be the PDF one: the name typed below has no extension, and the
        // file is later loaded with .PDF added.
        dialeg->selectNameFilter(dialeg->nameFilters().at(3));
        CapturaFinestra(dialeg, QStringLiteral("merge_export_dialog"));
        dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
        // QFileDialog's own accept is protected, so the call goes through QDialog; being virtual,
        // it still runs the file dialog's version.
        static_cast<QDialog*>(dialeg)->accept();
    });
    ASSERT_TRUE(pagina->FilaAmbDocument);
    ASSERT_TRUE(finestra->BotoF4->isEnabled() && finestra->BotoF4->isVisible());
    RespostaMissatge();
    finestra->BotoF4->click();
    QCoreApplication::processEvents();
    OblidaRespostesModals();
    EXPECT_TRUE(mostrat) << fMissatges.join(u' ').toStdString();
    QPdfDocument llegit;
    ASSERT_EQ(llegit.load(pdf + QStringLiteral(".PDF")), QPdfDocument::Error::None)
        << QDir(carpeta.path()).entryList().join(u' ').toStdString();
    ASSERT_EQ(llegit.pageCount(), 1);
    // The words as the PDF's text layer gives them, without the breaks between them.
    const QString text = llegit.getAllText(0).text().remove(QRegularExpression(QStringLiteral("\\s")));
    // The company name loses its spaces as well, so the expected text is written without any.
    EXPECT_TRUE(text.contains(QStringLiteral("Plazodelmodelo303deASESORÍALÓPEZ,S.L."))) << text.toStdString();
}

}  // namespace
