// The latest versions' notes from the main window (menu item 9615 and the side bar's F14): no
// notes file leaves the text empty and PRN off; the file delivered with the program is shown,
// one window at a time, and its web links (http and https) go to the desktop's opener as one
// argument while other links go nowhere.

#include "OldProgramSteps.h"

#include "FakePrinterService.h"
#include "M61BOTO.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueuePrinters.h"
#include "M61REV.h"
#include "M72.Defs.Entorn.h"
#include "RichTextControl.h"

#include <QAction>
#include <QPrintDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>

namespace {

class RevisionNotes : public OldProgramLogin {
protected:
    void TearDown() override
    {
        OblidaRespostesModals();
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        if (FinestraRevisions)
            delete FinestraRevisions;
        if (!fPathAnterior.isNull())
            PosaVariableEntorn("PATH", fPathAnterior);
        OldProgramLogin::TearDown();
    }

    // The notes file of the tax program: a paragraph and three links.
    static void EscriuNotes()
    {
        QFile fitxer(TM61FREV::FitxerNotes());
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                     "Versi\\'f3n 09.A100: modelos 111 y 190 del nuevo ejercicio.\\par "
                     "{\\field{\\*\\fldinst HYPERLINK \"https://www.example.com/notas\"}{\\fldrslt Notas completas}}\\par "
                     "{\\field{\\*\\fldinst HYPERLINK \"http://www.example.com/ayuda\"}{\\fldrslt Ayuda}}\\par "
                     "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt Fichero}}\\par }");
    }

    // The desktop's opener replaced by a script that writes down its arguments, one per line.
    QString ObridorFals()
    {
        const QString registre = fCarpeta.filePath(QStringLiteral("obert.txt"));
        QFile script(fCarpeta.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\n").arg(registre).toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        fPathAnterior = qgetenv("PATH");
        PosaVariableEntorn("PATH", QFile::encodeName(fCarpeta.path()) + ':' + fPathAnterior);
        return registre;
    }

    // Clicks the link whose text starts with parText.
    static void ClicaEnllac(TM61FREV* parFinestra, const QString& parText)
    {
        TM61WPRichText* texte = parFinestra->Texte;
        const int posicio = int(texte->document()->toPlainText().indexOf(parText));
        ASSERT_GE(posicio, 0) << parText.toStdString();
        QTextCursor cursor(texte->document());
        cursor.setPosition(posicio + 2);
        const QPoint punt = texte->cursorRect(cursor).center();
        QTest::mouseClick(texte->viewport(), Qt::LeftButton, Qt::NoModifier, punt);
    }

    QTemporaryDir fCarpeta;
    QByteArray fPathAnterior;
};

TEST_F(RevisionNotes, WithoutANotesFileTheTextIsEmptyAndPrnOff)
{
    // The menu offers the notes while the program starts with them; then they go.
    EscriuNotes();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(principal->ItemMenu(9615)->isEnabled());
    ASSERT_TRUE(QFile::remove(TM61FREV::FitxerNotes()));
    principal->ItemMenu(9615)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraRevisions, nullptr);
    EXPECT_TRUE(FinestraRevisions->Texte->document()->isEmpty());
    EXPECT_FALSE(FinestraRevisions->Imprimir->isEnabled());
    EXPECT_FALSE(FinestraRevisions->Inici->isEnabled());
    EXPECT_FALSE(FinestraRevisions->BotoF3->isEnabled());
    EXPECT_GE(FinestraRevisions->width(), 785);
    CapturaFinestra(FinestraRevisions->window(), QStringLiteral("revision_notes_empty"));
    // SAL closes it and frees it.
    FinestraRevisions->Cancelar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraRevisions, nullptr);
}

TEST_F(RevisionNotes, TheSideBarsF14ShowsTheNotesAndOpensOnlyWebLinks)
{
    EscriuNotes();
    const QString obert = ObridorFals();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    principal->BotonsLaterals[1]->click();
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraRevisions, nullptr);
    TM61FREV* finestra = FinestraRevisions;
    EXPECT_TRUE(finestra->Texte->toPlainText().startsWith(QStringLiteral("Versión 09.A100: modelos 111 y 190")));
    EXPECT_TRUE(finestra->Imprimir->isEnabled());
    // A second F14 brings the same window forward.
    principal->BotonsLaterals[1]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraRevisions, finestra);
    // The links are red and underlined.
    const QTextBlock bloc = finestra->Texte->document()->findBlockByNumber(1);
    ASSERT_TRUE(bloc.isValid());
    const QTextCharFormat format = bloc.begin().fragment().charFormat();
    EXPECT_TRUE(format.isAnchor());
    EXPECT_EQ(format.foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(format.fontUnderline());
    CapturaFinestra(finestra->window(), QStringLiteral("revision_notes"));

    ClicaEnllac(finestra, QStringLiteral("Notas completas"));
    ClicaEnllac(finestra, QStringLiteral("Ayuda"));
    ClicaEnllac(finestra, QStringLiteral("Fichero"));
    // The opener runs detached: wait for its two lines.
    QFile registre(obert);
    for (int i = 0; i < 200 && (!registre.exists() || registre.size() < 50); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(registre.open(QIODevice::ReadOnly));
    // Each link is one argument; the two openers may finish in either order.
    QList<QByteArray> linies = registre.readAll().split('\n');
    std::sort(linies.begin(), linies.end());
    EXPECT_EQ(linies, (QList<QByteArray> {QByteArray(), "http://www.example.com/ayuda", "https://www.example.com/notas"}));
    finestra->Aceptar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraRevisions, nullptr);
}

// Links whose text comes in pieces (a word underlined by itself), two in one paragraph: every
// piece of both is painted.
TEST_F(RevisionNotes, EveryPieceOfEveryLinkIsRedAndUnderlined)
{
    QFile fitxer(TM61FREV::FitxerNotes());
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                 "Novedades: {\\field{\\*\\fldinst HYPERLINK \"https://www.example.com/a\"}{\\fldrslt Notas {\\ul completas} del ejercicio}}"
                 " y {\\field{\\*\\fldinst HYPERLINK \"https://www.example.com/b\"}{\\fldrslt Ayuda {\\ul en} linea}}.\\par }");
    fitxer.close();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    principal->ItemMenu(9615)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraRevisions, nullptr);
    QString enllacos;
    for (QTextBlock bloc = FinestraRevisions->Texte->document()->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            enllacos += it.fragment().text();
            EXPECT_EQ(format.foreground().color(), QColor(Qt::red)) << it.fragment().text().toStdString();
            EXPECT_TRUE(format.fontUnderline()) << it.fragment().text().toStdString();
            EXPECT_EQ(format.underlineColor(), QColor(Qt::red)) << it.fragment().text().toStdString();
        }
    EXPECT_EQ(enllacos, QStringLiteral("Notas completas del ejercicioAyuda en linea"));
}

// End prints at once on the configured printer (a PDF printer here): the notes on one page; Ctrl+End
// asks first through the print dialog, whose Cancel prints nothing.
TEST_F(RevisionNotes, EndPrintsTheNotesAndCtrlEndAsksFirst)
{
    EscriuNotes();
    int impresos = 0;
    CreaImpressoraLlistat() = [this, &impresos] {
        auto impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
        impressora->PosaFitxerPDF(fCarpeta.filePath(QStringLiteral("notes%1.pdf").arg(++impresos)));
        return impressora;
    };
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    principal->ItemMenu(9615)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraRevisions, nullptr);
    QTest::keyClick(FinestraRevisions, Qt::Key_End);
    ASSERT_EQ(impresos, 1);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {fCarpeta.filePath(QStringLiteral("notes1.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The notes' lines on the page (each line's first words: the printer's runs are read back in pieces).
    EXPECT_TRUE(text.startsWith(QStringLiteral("Versión"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ayuda")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fichero")));

    bool dialeg = false;
    ResponModal("QPrintDialog", [&dialeg](QWidget* parModal) {
        dialeg = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    QTest::keyClick(FinestraRevisions, Qt::Key_End, Qt::ControlModifier);
    QTest::keyRelease(FinestraRevisions, Qt::Key_Control);
    EXPECT_TRUE(dialeg);
    EXPECT_EQ(impresos, 1);
}

}  // namespace
