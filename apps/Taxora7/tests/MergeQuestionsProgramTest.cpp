// The questions of a companies' RTF text through Taxora7's own start-up (offscreen, 1024x768, on
// embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server): the text
// is sent from "Listados" > "Empresas" straight to the printer (FIN; the window's printer writes a
// PDF file, the machine having none); the print worker's merge asks each letter's questions in
// the questions window on the main thread, and the PDF is read back with QtPdf.

#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.Correspondencia.Preguntes.h"
#include "M72.Finestres.CuaImpressio.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Defs.Impressores.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "MergeQuestions.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

QByteArray Camp(const char* parNom)
{
    return QByteArray("{\\field{\\*\\fldinst MERGEFIELD \"") + parNom + "\"}{\\fldrslt \\'ab" + QByteArray(parNom).mid(4)
           + "\\'bb}}";
}

// The query is fixed to companies 721 and 722, so each document built here yields two letters in
// that order. The tests count on it when they expect two pages and treat planes[0] as company 721.
QByteArray DocumentCarta(const QByteArray& parCos)
{
    tLLDocument document;
    auto* merge = new tLLFusionRTF(&document);
    merge->SQL = QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO BETWEEN 721 AND 722 ORDER BY E_NUMERO");
    auto* text = new tLLRTF(merge);
    EXPECT_TRUE(text->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1418"
                                   "\\margr1418\\margt1701\\margb1418\r\n\\pard\\f0\\fs20 "
                                   + parCos + "\\par}"));
    return TexteDocumentDefinicio(document);
}

// One answer per questions window, in the order they show; each window is grabbed, its fields
// recorded and its answer given (typing, then a button).
struct tResposta {
    // Locked fields get no entry. A second letter whose global question is already answered needs
    // one text, not two.
    QStringList Teclejar;  // typed into the editable fields in order, Tab between them
    bool Cancela = false;
};
// A copy of what the window showed, taken while it is open. The assertions run after printing,
// when the window has already been answered.
struct tFinestraVista {
    QList<tM72EditorPreguntes::tCamp> Preguntes;
    QStringList Textos;
    int AmpladaPrimera = 0;
};

// Answers a run's question windows in a chain: the handler for one window arms the handler for the
// next before it presses a button. The handlers capture this, so the object has to outlive the
// printing, and it has to exist before Imprimeix is called.
class Respostes {
public:
    explicit Respostes(QList<tResposta> parRespostes, const QString& parCaptura)
        : fRespostes(std::move(parRespostes)), fCaptura(parCaptura)
    {
        // The first handler is armed on construction. The lists are already initialised at this
        // point, because members are set before the constructor's body runs.
        seguent();
    }
    QList<tFinestraVista> Vistes;

private:
    void seguent()
    {
        ResponModal("tM72FinestraEditorRTFPreguntes", [this](QWidget* parModal) {
            // The cast is unchecked and relies on the class name given to ResponModal just above.
            // Both must be changed together.
            auto* finestra = static_cast<tM72FinestraEditorRTFPreguntes*>(parModal);
            tFinestraVista vista;
            vista.Preguntes = finestra->Editor->Preguntes();
            for (const tM72EditorPreguntes::tCamp& camp : vista.Preguntes) {
                QTextCursor c(finestra->Editor->document());
                // The first setPosition moves cursor and anchor together to the start of the
                // question. The second keeps the anchor there, so the selection spans exactly
                // Longitud characters.
                c.setPosition(camp.Posicio);
                c.setPosition(camp.Posicio + camp.Longitud, QTextCursor::KeepAnchor);
                vista.Textos << c.selectedText();
            }
            // Question 0 must exist, so this handler suits windows with at least one question.
            vista.AmpladaPrimera = finestra->Editor->CaixaPregunta(0).width();
            // Read before the window is appended, so n is the zero-based index of this window and
            // also of its answer. The screenshots count from one: _1, _2.
            const int n = int(Vistes.size());
            Vistes << vista;
            CapturaFinestra(finestra, fCaptura + QStringLiteral("_%1").arg(n + 1));
            // Falls back to cancelling when there is no answer for this window, as with an empty
            // list, where the constructor still arms one handler.
            const tResposta resposta = n < fRespostes.size() ? fRespostes[n] : tResposta{{}, true};
            for (int i = 0; i < resposta.Teclejar.size(); ++i) {
                // Tab goes between answers and not after the last. For the first letter the keys
                // are 150,25, then Tab, then 30/06/2018.
                if (i > 0)
                    QTest::keyClick(finestra->Editor, Qt::Key_Tab);
                QTest::keyClicks(finestra->Editor, resposta.Teclejar[i]);
            }
            // This must come before the click, because the click lets the merge go on to the next
            // letter and its window. With two answers, window 0 arms the next handler (1 < 2) and
            // window 1 arms none (2 < 2 is false).
            if (n + 1 < fRespostes.size())
                seguent();
            if (resposta.Cancela) {
                // Escape asks 696, which the test's boxes answer.
                finestra->BotoESC->click();
            } else {
                finestra->BotoINT->click();
            }
        });
    }
    QList<tResposta> fRespostes;
    QString fCaptura;
};

class MergeQuestionsProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        // The tests need the window's printer to write to a file, so a machine with a real printer
        // skips them instead of printing on it.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "this machine has a printer";
        // The hook is static and is not put back, so the replacement holds for the rest of the
        // process. It is set before the main window is opened.
        tM72FinestraCuaImpressio::HiHaSafata = [] { return false; };
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_TEMP'"));
        Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (721, 722)"));
        // Just the number and the name are given, the two columns that the letters and their query
        // use. Numbers 721 and 722 stay clear of the 711 to 713 used by the letters test.
        Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (721, 'ASESORIA UNO SL')"));
        Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (722, 'TALLERES DOS SA')"));
    }
    // Runs after a failed test body too, so neither the stored documents nor the two companies
    // remain for the next test.
    void TearDown() override
    {
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_TEMP'"));
        Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (721, 722)"));
    }
    static tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }
    static DbConnection& Empresa() { return Context().GetConnexioEmpresa(); }
    static DbConnection& Documents() { return *Context().ConnexioComuLlistats(); }

    void Guarda(const QString& parNom, const QByteArray& parDocument)
    {
        // The name stored here is the one Imprimeix searches for in the grid, and the fixed group
        // is what lets the DELETE statements find the row. Latin-1 keeps each byte of the
        // definition as one character.
        Documents().ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                           "VALUES ('TX_PROG_TEMP', :N, 'T', :U, :D)"),
                            DbParams({{QStringLiteral("N"), parNom},
                                      {QStringLiteral("U"), Glob().LUsuari()},
                                      {QStringLiteral("D"), QString::fromLatin1(parDocument)}}));
    }

    // "Listados" > "Empresas", the stored text's row and FIN: the pages' text once the job has printed.
    QStringList Imprimeix(const QString& parNom, const QString& parFitxer, Caixes* parCaixes = nullptr)
    {
        // The early exits below return an empty list with the failure already recorded. The
        // callers' ASSERT on two pages then stops the test before any page is indexed.
        QAction* accio = Principal()->AccioMenu(10106);
        if (!accio || !accio->isEnabled()) {
            ADD_FAILURE() << "no Listados > Empresas";
            return {};
        }
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = FinestraLlistats();
        if (!llistats) {
            ADD_FAILURE() << "the reports window did not open";
            return {};
        }
        llistats->activateWindow();
        QCoreApplication::processEvents();
        tM72StringGrid* reixa = llistats->ReixaLProg;
        // -1 means not found. The loop runs to the end, so the last row with "1" in column 0 and
        // this name is the one used.
        int fila = -1;
        for (int i = 0; i < reixa->RowCount(); ++i)
            if (reixa->Cells(0, i) == QLatin1String("1") && reixa->Cells(1, i) == parNom)
                fila = i;
        if (fila < 0) {
            ADD_FAILURE() << "the stored text is not listed";
            delete llistats;
            return {};
        }
        llistats->ActivaReixa(reixa, fila);
        llistats->RefrescaBotonsSegonsPosicio();
        // The machine has no printer: the window's printer writes the pages to a PDF file.
        llistats->InfoImpre->Impressora().PosaFitxerPDF(parFitxer);
        llistats->BotoINT->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        llistats->BotoFIN->click();
        QCoreApplication::processEvents();
        QStringList planes;
        std::unique_ptr<Caixes> propies;
        // Without boxes from the caller, a message box is unexpected. Three Ok answers let the run
        // continue past such boxes, and the check after the wait reports their texts as a failure.
        // A caller that passes its own Caixes checks them itself.
        if (!parCaixes) {
            propies = std::make_unique<Caixes>(QList<int>{mr::Ok, mr::Ok, mr::Ok});
            parCaixes = propies.get();
        }
        // qWaitFor keeps the event loop running while it waits. The worker's questions appear on
        // this same main thread, so a blocking wait would keep them from being shown and answered,
        // and the job would not finish.
        const bool impres = QTest::qWaitFor(
            [&] {
                // A missing queue window counts as finished, and so does one with no rows. While a
                // job is still listed, the file is not read.
                tM72FinestraCuaImpressio* cua = tM72FinestraCuaImpressio::Actual();
                if (cua && !cua->Files().isEmpty())
                    return false;
                // A new reader is made for each attempt. A file that is absent or half written
                // fails to load or has no pages, and the condition is then tried again until the
                // 30 seconds are over.
                QPdfDocument lector;
                if (lector.load(parFitxer) != QPdfDocument::Error::None || lector.pageCount() == 0)
                    return false;
                planes.clear();
                for (int p = 0; p < lector.pageCount(); ++p)
                    planes << lector.getAllText(p).text();
                return true;
            },
            30000);
        EXPECT_TRUE(impres) << "the printed file never appeared whole";
        if (propies) {
            EXPECT_TRUE(propies->Textos.isEmpty()) << propies->Textos.join(u'\n').toStdString();
        }
        // The window is deleted after the wait, not right after the click, because the job was
        // started with the window's own printer.
        delete llistats;
        QCoreApplication::processEvents();
        return planes;
    }

    // The folder belongs to one test's fixture, so a PDF found in it was printed by that test and
    // can't be left over from another.
    QTemporaryDir fCarpeta;
};

// "?", "??" and a plain field of one name: one individual question, one global and a merge
// field. The first letter asks both (the box of width 0012 at least 1260 twips wide), the second
// only its own, the global field locked with the first answer; each page prints its answers.
TEST_F(MergeQuestionsProgramTest, EachLetterAsksItsOwnQuestionsAndTheGlobalOnesOnce)
{
    Guarda(QStringLiteral("Carta preguntas"),
           DocumentCarta("Empresa " + Camp("0040E_NOMBRE") + "\\par Importe " + Camp("0012IMPORTE?") + "\\par Plazo "
                         + Camp("0012IMPORTE??") + "\\par Campo <" + Camp("0012IMPORTE") + ">"));
    // The first letter gets two texts, for its own question and the global one. The second gets
    // one, because its global field is locked and 200 has to land in the individual field.
    Respostes respostes({{{QStringLiteral("150,25"), QStringLiteral("30/06/2018")}}, {{QStringLiteral("200")}}},
                        QStringLiteral("Taxora7_PreguntasTexto"));
    const QStringList planes =
        Imprimeix(QStringLiteral("Carta preguntas"), fCarpeta.filePath(QStringLiteral("preguntas.pdf")));
    ASSERT_EQ(respostes.Vistes.size(), 2) << "one window per letter";
    const tFinestraVista& primera = respostes.Vistes[0];
    // The document has three fields based on IMPORTE, but just the two with question marks count.
    // It is an ASSERT because the next lines index the list.
    ASSERT_EQ(primera.Preguntes.size(), 2) << "the plain field is no question";
    EXPECT_EQ(primera.Preguntes[0].Nom, QStringLiteral("0012IMPORTE?"));
    EXPECT_EQ(primera.Preguntes[1].Nom, QStringLiteral("0012IMPORTE??"));
    EXPECT_TRUE(primera.Preguntes[0].Editable);
    EXPECT_TRUE(primera.Preguntes[1].Editable);
    EXPECT_GE(primera.AmpladaPrimera, 1260);
    const tFinestraVista& segona = respostes.Vistes[1];
    // The global question is still listed in the second window, no longer editable. Locking it
    // doesn't remove it, so the indexes are the same in both windows.
    ASSERT_EQ(segona.Preguntes.size(), 2);
    EXPECT_TRUE(segona.Preguntes[0].Editable);
    EXPECT_FALSE(segona.Preguntes[1].Editable) << "the global question is asked once";
    // Editable alone would not show that the first answer was carried over, so the text inside the
    // locked field is checked as well.
    EXPECT_TRUE(segona.Textos[1].contains(QStringLiteral("30/06/2018"))) << segona.Textos[1].toStdString();
    ASSERT_EQ(planes.size(), 2) << planes.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains(QStringLiteral("ASESORIA UNO SL"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Importe 150,25"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Plazo 30/06/2018"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[1].contains(QStringLiteral("TALLERES DOS SA"))) << planes[1].toStdString();
    // The two pages differ in the individual answer, 150,25 and 200, and share the global date.
    // This shows that an answer to "?" ends with its letter.
    EXPECT_TRUE(planes[1].contains(QStringLiteral("Importe 200"))) << planes[1].toStdString();
    EXPECT_TRUE(planes[1].contains(QStringLiteral("Plazo 30/06/2018"))) << planes[1].toStdString();
}

// Only global questions: asked at the first letter, the second letter carries the answer.
TEST_F(MergeQuestionsProgramTest, GlobalOnlyQuestionsAreAskedAtTheFirstLetter)
{
    Guarda(QStringLiteral("Carta global"),
           DocumentCarta("Empresa " + Camp("0040E_NOMBRE") + "\\par Reunion " + Camp("0010FECHA??")));
    // One answer arms one handler. If the second letter opened a window as well, nothing would
    // answer it, and the count and the pages below would not come out as expected.
    Respostes respostes({{{QStringLiteral("12/07/2018")}}}, QStringLiteral("Taxora7_PreguntasGlobales"));
    const QStringList planes = Imprimeix(QStringLiteral("Carta global"), fCarpeta.filePath(QStringLiteral("global.pdf")));
    EXPECT_EQ(respostes.Vistes.size(), 1);
    ASSERT_EQ(planes.size(), 2) << planes.join(u'\n').toStdString();
    for (const QString& plana : planes)
        EXPECT_TRUE(plana.contains(QStringLiteral("Reunion 12/07/2018"))) << plana.toStdString();
}

// Escape and yes: no answer is taken, no more questions for the run, the letters print as merged.
TEST_F(MergeQuestionsProgramTest, LeavingTheQuestionsPrintsTheLettersWithoutAnswers)
{
    Guarda(QStringLiteral("Carta cancelada"),
           DocumentCarta("Empresa " + Camp("0040E_NOMBRE") + "\\par Importe <" + Camp("0012IMPORTE?") + ">"));
    // The box that follows Escape gets Yes. Passing this object to Imprimeix also turns off its
    // check that no box appeared, so the test counts the boxes itself at the end.
    Caixes caixes({mr::Yes});
    caixes.Captura = QStringLiteral("Taxora7_PreguntasSalir");
    // 999 is typed before the window is left, so there is an answer to discard. Its absence from
    // both pages then means something, which an empty field would not show.
    Respostes respostes({{{QStringLiteral("999")}, true}}, QStringLiteral("Taxora7_PreguntasCanceladas"));
    const QStringList planes =
        Imprimeix(QStringLiteral("Carta cancelada"), fCarpeta.filePath(QStringLiteral("cancelada.pdf")), &caixes);
    EXPECT_EQ(respostes.Vistes.size(), 1);
    // Leaving the questions doesn't cancel the printing: both letters come out, the second without
    // having opened a window of its own.
    ASSERT_EQ(planes.size(), 2) << planes.join(u'\n').toStdString();
    for (const QString& plana : planes)
        EXPECT_FALSE(plana.contains(QStringLiteral("999"))) << plana.toStdString();
    EXPECT_TRUE(planes[1].contains(QStringLiteral("TALLERES DOS SA")));
    // Exactly one box, whose text is compared with entry 696 of TXLANG01 as the program loads it,
    // not with a copy of the wording written here.
    ASSERT_EQ(caixes.Textos.size(), 1);
    EXPECT_EQ(caixes.Textos[0], TextDe(QStringLiteral("TXLANG01"), 696));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
