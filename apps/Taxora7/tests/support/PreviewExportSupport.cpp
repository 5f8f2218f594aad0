/*
 * Clicks the preview's export button, answers the windows that the click opens, and reads the
 * written PDF back into a tExportacio for the checks. The click does not return while those
 * windows are open, so a timer-driven object answers them from inside their event loops.
 * PreviewIExporta puts that export inside the answer to the preview window, which itself opens
 * from a click in the options window. Results are gathered first and judged later, in
 * EsperaExportacioCorrecta.
 */
#include "PreviewExportSupport.h"

#include "CapturaFinestres.h"
#include "Llistats.Preview.h"
#include "M72.Finestres.Llista.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace programtest {

namespace {

// While alive, answers from a zero timer the modal windows that an export from the preview
// opens inside its exec(): the export dialog gets the file, any message box is noted and closed.
class RespostesExportacio : public QObject {
public:
    // Holds a reference to the message list, so the list must outlive this object. The timer
    // repeats until destruction, which lets it answer the file dialog and then the messages that
    // follow.
    RespostesExportacio(const QString& parFitxer, QStringList& parMissatges)
        : fFitxer(parFitxer), fMissatges(parMissatges)
    {
        connect(&fTemporitzador, &QTimer::timeout, this, [this] { respon(); });
        fTemporitzador.start(0);
    }

private:
    void respon()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // The class name is checked as well, so that another kind of file dialog is left alone.
        if (auto* dialeg = qobject_cast<QFileDialog*>(modal); dialeg && modal->inherits("tLLExportDialog")) {
            dialeg->setDirectory(QFileInfo(fFitxer).absolutePath());
            if (auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nom->setText(QFileInfo(fFitxer).fileName());
            // QFileDialog's own accept is protected, so it is reached through QDialog's public
            // one; being virtual, it still runs the file dialog's version.
            QMetaObject::invokeMethod(dialeg, &QDialog::accept);
        } else if (auto* caixa = qobject_cast<TM72DLGF*>(modal)) {
            fMissatges << caixa->Texto->toPlainText();
            CapturaFinestra(caixa, QStringLiteral("Taxora7_Exportacion_Mensaje"));
            caixa->done(mr::Ok);
        }
    }

    QString fFitxer;
    QStringList& fMissatges;
    QTimer fTemporitzador;
};

}  // namespace

tExportacio ExportaDesDePreview(TLLPreviewF* parPreview, const QString& parFitxer)
{
    tExportacio resultat;
    // A PDF left by an earlier run would otherwise be read back as the result of this one.
    QFile::remove(parFitxer);
    QElapsedTimer rellotge;
    rellotge.start();
    {
        // The scope ends the answering before the state of the windows is looked at.
        RespostesExportacio respostes(parFitxer, resultat.Missatges);
        parPreview->M72BotoF4->click();
        QCoreApplication::processEvents();
    }
    resultat.Milisegons = rellotge.elapsed();
    // Being visible is not enough: the preview must also be the active modal window and the active
    // window, so one left behind another window gives false.
    resultat.PreviewDavant = parPreview->isVisible() && QApplication::activeModalWidget() == parPreview
                             && QApplication::activeWindow() == parPreview;
    resultat.ProgresVisible = EsVisibleOperacioEnProces();
    // Only a PDF is read back: QtPdf's loader keeps what it allocated for a file that is not one.
    QFile exportat(parFitxer);
    // When the file is missing or has another beginning, Planes stays empty, which the checks
    // report as no PDF written.
    if (!exportat.open(QIODevice::ReadOnly) || exportat.read(5) != QByteArrayLiteral("%PDF-"))
        return resultat;
    exportat.close();
    QPdfDocument lector;
    if (lector.load(parFitxer) != QPdfDocument::Error::None)
        return resultat;
    for (int p = 0; p < lector.pageCount(); ++p)
        resultat.Planes << lector.getAllText(p).text();
    if (lector.pageCount() > 0)
        resultat.IniciText = lector.getAllText(0).boundingRectangle().topLeft();
    // Rendered at one and a half pixels per point: a page of 595 by 842 points gives an image of
    // 893 by 1263.
    if (!DirectoriCaptures().isEmpty() && lector.pageCount() > 0)
        lector.render(0, (lector.pagePointSize(0) * 1.5).toSize())
            .save(QDir(DirectoriCaptures()).filePath(QFileInfo(parFitxer).completeBaseName() + QStringLiteral("_PDF.png")));
    return resultat;
}

// parPreviewMostrada is set to true when the preview shows and is not cleared here, so the caller
// passes it in as false. The answer writes to the caller's variables, which must live until the
// preview has been answered.
void PreviewIExporta(TM72LISRF* parOpcions, const QString& parCarpeta, const QString& parCaptura,
                     tExportacio& parExportacio, bool& parPreviewMostrada)
{
    ResponModal("TLLPreviewF", [&, parCarpeta, parCaptura](QWidget* parModal) {
        auto* preview = static_cast<TLLPreviewF*>(parModal);
        parPreviewMostrada = true;
        CapturaFinestra(preview, parCaptura);
        parExportacio = ExportaDesDePreview(preview, QDir(parCarpeta).filePath(parCaptura + QStringLiteral(".pdf")));
        // Closing the preview lets the options window's click return, so that its own closing can
        // follow.
        preview->Cancelar->click();
    });
    ExecutaITancaOpcions(parOpcions);
}

// Moving the focus to the button takes it from any question, and the events are processed so that
// the question has dealt with losing it before the click.
void ExecutaITancaOpcions(TM72LISRF* parOpcions)
{
    parOpcions->BotoINT->setFocus();
    QCoreApplication::processEvents();
    parOpcions->BotoINT->click();
    QCoreApplication::processEvents();
    parOpcions->BotoESC->click();
}

// An empty Planes ends the checks at once, since the text and margin checks need a page. The pages
// are joined with line breaks, so parText is not found if it runs over from one page to the next.
void EsperaExportacioCorrecta(const tExportacio& parExportacio, const QString& parText)
{
    EXPECT_TRUE(parExportacio.Missatges.isEmpty()) << parExportacio.Missatges.join(u'\n').toStdString();
    ASSERT_FALSE(parExportacio.Planes.isEmpty()) << "no PDF written";
    EXPECT_TRUE(parExportacio.Planes.join(u'\n').contains(parText))
        << parText.toStdString() << " not in: " << parExportacio.Planes.join(u'\n').toStdString();
    EXPECT_TRUE(parExportacio.PreviewDavant) << "the preview is no longer in front";
    EXPECT_FALSE(parExportacio.ProgresVisible) << "a progress window stays on screen";
    EXPECT_LT(parExportacio.Milisegons, 10000);
    // The documents' margin of a centimetre (28.35 points) round the page.
    EXPECT_GE(parExportacio.IniciText.x(), 28.0) << "the PDF starts at the paper's edge";
    // 28.0 rather than 28.35 leaves about a third of a point for rounding.
    EXPECT_GE(parExportacio.IniciText.y(), 28.0) << "the PDF starts at the paper's top";
}

}  // namespace programtest
