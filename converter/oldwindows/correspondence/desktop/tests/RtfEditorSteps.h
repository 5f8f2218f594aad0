#pragma once

// Steps of the old RTF editor's window tests: the old program started and logged in, a letter
// of the documents folder written, the correspondence window's "Archivos" page on it and its edit
// button (the editor on the document), the main window's "Pié de E-Mail" (the editor on the INC
// table's footer), and the editor's dialogs answered inside their own exec().

#include "CorrespondenceWindowSteps.h"

#include "M61DOCS.h"
#include "M61RTFED.h"
#include "M61SGRID.h"
#include "RichTextControl.h"

#include <QFile>
#include <QFileInfo>
#include <QToolButton>

class RtfEditorSteps : public CorrespondenceWindowSteps {
protected:
    static constexpr const char* kCarpetaCartes = "C:\\VELTR\\CARTAS\\";

    static QString LocalCarta(const QString& parNom) { return CamiLocal(QString::fromLatin1(kCarpetaCartes) + parNom); }

    // A letter of the documents folder: an RTF body (and its header when given).
    static void Carta(const QString& parNom, const QByteArray& parCos, const QByteArray& parCapcalera = {},
                      const QByteArray& parPagina = "\\paperw11906\\paperh16838\\margl397\\margr397\\margt567\\margb850")
    {
        QDir().mkpath(QFileInfo(LocalCarta(parNom)).path());
        QFile fitxer(LocalCarta(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + parPagina + "\n";
        if (!parCapcalera.isEmpty())
            rtf += "{\\header\\pard " + parCapcalera + "\\par}\n";
        rtf += "\\pard\\f0\\fs20 " + parCos + "\\par}";
        fitxer.write(rtf);
    }

    static QByteArray LlegeixCarta(const QString& parNom)
    {
        QFile fitxer(LocalCarta(parNom));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }

    // User parUsuari in the correspondence window's "Archivos" page on the letters folder, once
    // parCartes has written its letters.
    TM61MAILEF* ObreCartes(const QString& parUsuari, const std::function<void()>& parCartes)
    {
        TM61MainF* principal = EntraUsuari(parUsuari);
        parCartes();
        QFile memoria(CamiLocal(M61GLOB->CarpetaArrel + QStringLiteral("M61COR") + M61GLOB->LletraUsuari + QStringLiteral(".TXT")));
        EXPECT_TRUE(memoria.open(QIODevice::WriteOnly));
        memoria.write(QByteArray(kCarpetaCartes).chopped(1) + "\r\n");
        memoria.close();
        TM61MAILEF* finestra = ObreCorrespondencia(principal);
        if (!finestra)
            return nullptr;
        // Ctrl+PageUp from "Envío" goes to "Archivos".
        finestra->MostraPagina(TM61MAILEF::kPaginaEnvio);
        Tecla(finestra, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaArchivos);
        QCoreApplication::processEvents();
        return finestra;
    }

    static TM61PaginaDocuments* PaginaCartes(TM61MAILEF* parFinestra)
    {
        return static_cast<TM61PaginaDocuments*>(parFinestra->PanellArchivos);
    }

    // The editor on the letter (its name without ".RTF"), through the page's edit button; parResposta
    // works in it while it runs.
    void EditaCarta(TM61MAILEF* parFinestra, const QString& parNom, std::function<void(TM61RTFEDF*)> parResposta)
    {
        TM61PaginaDocuments* pagina = PaginaCartes(parFinestra);
        pagina->VesAFila(pagina->BuscaFilaDocument(parNom));
        pagina->LListaArxius->setFocus();
        QCoreApplication::processEvents();
        bool obert = false;
        ResponModal("TM61RTFEDF", [&obert, parResposta](QWidget* parModal) {
            obert = true;
            parResposta(static_cast<TM61RTFEDF*>(parModal));
        });
        ASSERT_TRUE(parFinestra->BotoPRG->isEnabled());
        parFinestra->BotoPRG->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(obert) << "the editor did not open on " << parNom.toStdString();
    }

    // The next message dialog answered with the button parBoto ("Si", "No", "Regresar", "Ok"); its
    // text noted.
    void RespostaMissatgeAmb(const QString& parBoto, const QString& parCaptura = QString())
    {
        ResponModal("TM61FDLG", [this, parBoto, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            fMissatges << dialeg->Texto->toPlainText();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            QAbstractButton* boto = parBoto == u"Si"         ? static_cast<QAbstractButton*>(dialeg->Yes)
                                    : parBoto == u"No"       ? static_cast<QAbstractButton*>(dialeg->No)
                                    : parBoto == u"Regresar" ? static_cast<QAbstractButton*>(dialeg->Ignore)
                                                             : static_cast<QAbstractButton*>(dialeg->Ok);
            boto->click();
        });
    }

    // Types at the end of the editor's text.
    static void EscriuAlFinal(TM61RTFEDF* parEditor, const QString& parText)
    {
        parEditor->eDITORRTF->moveCursor(QTextCursor::End);
        parEditor->eDITORRTF->setFocus();
        // As typed, letters with accents too.
        for (const QChar caracter : parText)
            QTest::sendKeyEvent(QTest::Click, parEditor->eDITORRTF, Qt::Key_unknown, QString(caracter), Qt::NoModifier);
    }
};
