// The RTF editor's page set-up, cell and hyperlink dialogs as the adviser reaches them from the
// program's own start-up: "Listados" > "Empresas" > a new user text made from the shipped one,
// opened in the designer, whose RTF toolbar opens each dialog by its button. The page of 297 mm
// comes back as 16838 twips and a margin of 25 mm as 1417; A4 shows no sizes; a dotted border of
// 3 points becomes 1 point on the cell; an emptied link removes the hyperlink; Escape changes
// nothing. The text designer of the correspondence library opens a stored text with the office's
// current letterhead, and its close box answers as cancel.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"
#include "RtfToolbarSteps.h"

#include "ChoiceFields.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Rtf.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "M72.Operacions.EditorRTF.Celdas.h"
#include "M72.Operacions.EditorRTF.DefinirPagina.h"
#include "M72.Operacions.EditorRTF.HyperLinks.h"
#include "M72.Operacions.EditorRTF.h"
#include "M72.TrarF.h"
#include "RichTextEditor.h"
#include "RtfToolbarLogic.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

using namespace programtest;

namespace {


double Numero(const tM72Edit* parEdit)
{
    bool ok = false;
    const double valor = parEdit->TextSenseFormat().trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? valor : -1;
}

// The hyperlinks of a text: their addresses in order.
QStringList Enllacos(const QTextDocument& parDocument)
{
    QStringList adreces;
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() && !it.fragment().charFormat().anchorHref().isEmpty())
                adreces << it.fragment().charFormat().anchorHref();
    return adreces;
}

class RtfDialogsProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        esborraTextos();
    }

    void TearDown() override
    {
        esborraTextos();
        PassesAssessor::TearDown();
    }

    void esborraTextos()
    {
        Glob().ThreadPrincipal->ConnexioComuLlistats()->ExecSQL(
            QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_TEMP'"));
    }

    // "Listados" > "Empresas": a new text from the shipped one (INS), which opens it in the
    // designer; parPassos runs in the designer, which is then accepted.
    void AlTextNou(const std::function<void(tLLGeneradorF&)>& parPassos)
    {
        TM72LLISTF* finestra = ObreLlistatEmpreses();
        ASSERT_NE(finestra, nullptr);
        tM72StringGrid* reixa = finestra->ReixaLProg;
        int master = -1;
        for (int i = 0; i < reixa->RowCount(); ++i)
            if (reixa->Cells(0, i) == QLatin1String("1") && reixa->Cells(3, i) == QLatin1String("1"))
                master = i;
        ASSERT_GE(master, 0) << "the companies have no shipped text";
        finestra->ActivaReixa(reixa, master);
        finestra->RefrescaBotonsSegonsPosicio();
        ASSERT_TRUE(finestra->BotoINS->isEnabled());
        RespostaModal<TM72TRARF> propietats([&](TM72TRARF* parFinestra) {
            auto* nom = parFinestra->findChild<QLineEdit*>(QStringLiteral("Nombre"));
            if (!nom) {
                ADD_FAILURE() << "the properties dialog has no name";
                parFinestra->BotoESC->click();
                return;
            }
            nom->setText(QStringLiteral("Carta de página propia"));
            parFinestra->BotoINT->click();
        });
        bool fet = false;
        RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
            auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
            parPassos(*g);
            fet = true;
        });
        Clica(finestra->BotoINS);
        QCoreApplication::processEvents();
        ASSERT_TRUE(propietats.Respost());
        ASSERT_TRUE(generador.Respost()) << "INS opened no designer on the new text";
        ASSERT_TRUE(fet);
    }

};

TEST_F(RtfDialogsProgramTest, PageSetUpFromTheToolbarSetsTheTextsPageInTwips)
{
    AlTextNou([&](tLLGeneradorF& g) {
        ASSERT_NE(g.BarraBotonsRTF, nullptr) << "the designer shows no text";
        TLLRTFGeneradorBarraBotons& barra = *g.BarraBotonsRTF;
        tM72EditorRTF* editor = g.EditorRTF;
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(barra.BotoPAGINA->isEnabled()) << "the page set-up is not registered at start-up";
        const rtf::PageSetup abans = editor->Pagina;

        // Escape: the text's page as it was.
        RespostaModal<TM72EditorRTFDefinirPagina> cancela([](TM72EditorRTFDefinirPagina* f) {
            f->ComboPapel->setCurrentIndex(0);
            f->BotoESC->click();
        });
        barra.BotoPAGINA->click();
        ASSERT_TRUE(cancela.Respost());
        EXPECT_EQ(editor->Pagina, abans);

        // The shipped letter is A4: no sizes shown; a user paper then fills 297 x 210.
        RespostaModal<TM72EditorRTFDefinirPagina> pagina([](TM72EditorRTFDefinirPagina* f) {
            EXPECT_EQ(f->windowTitle().trimmed(), TextDe(QStringLiteral("TXLANG01"), 990).trimmed());
            EXPECT_EQ(f->Titol->text(), QStringLiteral("Definir Página"));
            EXPECT_EQ(f->ComboPapel->currentIndex(), 1);
            EXPECT_EQ(f->EAlto->TextSenseFormat(), QString());
            EXPECT_FALSE(f->EAlto->isEnabled());
            EXPECT_FALSE(f->EAncho->isEnabled());
            EXPECT_TRUE(f->Boto2LinA->isVisible());
            CapturaFinestra(f, QStringLiteral("Taxora7_RtfDefinirPagina_A4"));
            f->ComboPapel->setCurrentIndex(0);
            EXPECT_EQ(Numero(f->EAlto), 297);
            EXPECT_EQ(Numero(f->EAncho), 210);
            f->ESuperior->PosaTextSenseFormat(QStringLiteral("25"));
            f->EIzquierdo->PosaTextSenseFormat(QStringLiteral("25"));
            CapturaFinestra(f, QStringLiteral("Taxora7_RtfDefinirPagina_Usuario"));
            f->BotoFIN->click();
            EXPECT_TRUE(f->BotoINT->hasFocus());
            f->BotoINT->click();
        });
        barra.BotoPAGINA->click();
        ASSERT_TRUE(pagina.Respost());
        EXPECT_EQ(editor->Pagina.PaperHeight, 16838);
        EXPECT_EQ(editor->Pagina.PaperWidth, 11906);
        EXPECT_EQ(editor->Pagina.MarginTop, 1417);
        EXPECT_EQ(editor->Pagina.MarginLeft, 1417);
        EXPECT_TRUE(editor->RTF().contains("\\margt1417")) << editor->RTF().left(600).toStdString();

        // Reopened: the text's page offered again in millimetres.
        RespostaModal<TM72EditorRTFDefinirPagina> torna([](TM72EditorRTFDefinirPagina* f) {
            EXPECT_EQ(f->ComboPapel->currentIndex(), 1);
            EXPECT_EQ(Numero(f->ESuperior), 25);
            f->BotoESC->click();
        });
        barra.BotoPAGINA->click();
        ASSERT_TRUE(torna.Respost());
    });
}

TEST_F(RtfDialogsProgramTest, ADottedCellBorderOfThreePointsIsStoredAsOnePoint)
{
    AlTextNou([&](tLLGeneradorF& g) {
        ASSERT_NE(g.BarraBotonsRTF, nullptr);
        TLLRTFGeneradorBarraBotons& barra = *g.BarraBotonsRTF;
        tM72EditorRTF* editor = g.EditorRTF;
        ASSERT_TRUE(barra.BotoBORDERS->isEnabled()) << "the cell dialog is not registered at start-up";
        QTextCursor fi = editor->textCursor();
        fi.movePosition(QTextCursor::End);
        fi.insertBlock();
        editor->setTextCursor(fi);
        TriaTaula(barra, 2, 2);
        QTextTable* taula = Taula(*editor->document());
        ASSERT_NE(taula, nullptr) << "the grid made no table";
        editor->setTextCursor(taula->cellAt(0, 1).firstCursorPosition());
        QTest::keyClicks(editor, QStringLiteral("Importe"));

        RespostaModal<TM72EditorRTFCeldas> celda([](TM72EditorRTFCeldas* f) {
            EXPECT_EQ(f->Titol->text(), QStringLiteral("Celdas"));
            EXPECT_TRUE(f->btnAll->isChecked()) << "the grid's cell has its four borders";
            f->EAncho->PosaTextSenseFormat(QStringLiteral("3"));
            f->CheckDoble->PosaChecked(true);
            CapturaFinestra(f, QStringLiteral("Taxora7_RtfCeldas_Doble"));
            f->CheckPunteado->PosaChecked(true);
            EXPECT_FALSE(f->CheckDoble->Checked());
            EXPECT_EQ(Numero(f->EAncho), 1);
            EXPECT_FALSE(f->EAncho->isEnabled());
            CapturaFinestra(f, QStringLiteral("Taxora7_RtfCeldas_Punteado"));
            f->BotoINT->click();
        });
        barra.BotoBORDERS->click();
        ASSERT_TRUE(celda.Respost());
        const tM72Opcions guardat = OpcionsCeldaRTF(taula->cellAt(0, 1).format());
        EXPECT_TRUE(guardat.fBuscaValorOpcio(QStringLiteral("Punteado")).toBool());
        EXPECT_FALSE(guardat.fBuscaValorOpcio(QStringLiteral("Doble")).toBool());
        EXPECT_EQ(guardat.fBuscaValorOpcio(QStringLiteral("Ancho")).toInt(), 20);
        EXPECT_TRUE(guardat.fBuscaValorOpcio(QStringLiteral("btnAll")).toBool());
        // The other cells keep their solid borders.
        EXPECT_FALSE(OpcionsCeldaRTF(taula->cellAt(0, 0).format()).fBuscaValorOpcio(QStringLiteral("Punteado")).toBool());
    });
}

TEST_F(RtfDialogsProgramTest, AHyperlinkIsInsertedThenRemovedByAnEmptyTarget)
{
    AlTextNou([&](tLLGeneradorF& g) {
        ASSERT_NE(g.BarraBotonsRTF, nullptr);
        TLLRTFGeneradorBarraBotons& barra = *g.BarraBotonsRTF;
        tM72EditorRTF* editor = g.EditorRTF;
        ASSERT_TRUE(barra.BotoLINK->isEnabled()) << "the hyperlink dialog is not registered at start-up";
        const QStringList antics = Enllacos(*editor->document());
        QTextCursor fi = editor->textCursor();
        fi.movePosition(QTextCursor::End);
        fi.insertBlock();
        fi.insertText(QStringLiteral("Sede electrónica: "));
        editor->setTextCursor(fi);

        RespostaModal<TM72EditorRTFHyperLinks> nou([](TM72EditorRTFHyperLinks* f) {
            EXPECT_EQ(f->Link->text(), QString());
            f->Link->setText(QStringLiteral("  https://sede.agenciatributaria.gob.es  "));
            CapturaFinestra(f, QStringLiteral("Taxora7_RtfHyperLinks"));
            f->BotoINT->click();
        });
        barra.BotoLINK->click();
        ASSERT_TRUE(nou.Respost());
        EXPECT_EQ(Enllacos(*editor->document()), antics + QStringList{QStringLiteral("https://sede.agenciatributaria.gob.es")});

        // The caret inside the link: the dialog shows its target; emptied, the link goes.
        QTextCursor dins(editor->document());
        dins.movePosition(QTextCursor::End);
        dins.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 5);
        editor->setTextCursor(dins);
        RespostaModal<TM72EditorRTFHyperLinks> buida([](TM72EditorRTFHyperLinks* f) {
            EXPECT_EQ(f->Link->text(), QStringLiteral("https://sede.agenciatributaria.gob.es"));
            f->Link->setText(QStringLiteral("   "));
            f->BotoINT->click();
        });
        barra.BotoLINK->click();
        ASSERT_TRUE(buida.Respost());
        EXPECT_EQ(Enllacos(*editor->document()), antics);
        EXPECT_TRUE(editor->document()->toPlainText().contains(QStringLiteral("https://sede.agenciatributaria.gob.es")))
            << "the text stays, only the link goes";
    });
}

// The office's text letterhead, then a text stored under an older one: the designer shows the
// current letterhead; accepting stores it with the typed text; the close box and Escape answer
// false and leave the stored text alone.
TEST_F(RtfDialogsProgramTest, TheTextDesignerShowsTheCurrentLetterheadAndItsCloseBoxAnswersFalse)
{
    const QByteArray actual = "DESPACHO ACTUAL ASESORES SL";
    {
        tLLDocument membrete;
        auto* textos = new tLLFusionRTF(&membrete);
        auto* text = new tLLRTF(textos);
        ASSERT_TRUE(text->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 " + actual + "\\par}"));
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=:M"),
                           DbParams({{QStringLiteral("M"), QString::fromLatin1(TexteDocumentDefinicio(membrete))}}));
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    }
    auto neteja = qScopeGuard([&] {
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=NULL"));
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    });
    const QByteArray guardat = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838"
                               "{\\header\\pard\\f0\\fs20 DESPACHO ANTIGUO SA\\par}"
                               "\\pard\\f0\\fs20 Estimado cliente:\\par}";

    QByteArray text = guardat;
    RespostaModal<TM72FinestraEditorRTF> accepta([&](TM72FinestraEditorRTF* f) {
        EXPECT_EQ(f->windowTitle().trimmed(), TextDe(QStringLiteral("TXLANG01"), 990).trimmed());
        EXPECT_EQ(f->BarraBotonsRTF->EditorRTF(), f->EditorRTF);
        EXPECT_TRUE(f->BarraBotonsRTF->BotoPAGINA->isEnabled());
        const QByteArray rtf = f->EditorRTF->RTF();
        EXPECT_TRUE(tLLRTF::TeMembrete(f->EditorRTF->TextRic()));
        EXPECT_TRUE(rtf.contains(actual)) << rtf.left(1500).toStdString();
        EXPECT_FALSE(rtf.contains("ANTIGUO")) << rtf.left(1500).toStdString();
        EXPECT_TRUE(f->EditorRTF->toPlainText().contains(QStringLiteral("Estimado cliente:")));
        EXPECT_TRUE(f->EditorRTF->hasFocus());
        QTextCursor fi(f->EditorRTF->document());
        fi.movePosition(QTextCursor::End);
        f->EditorRTF->setTextCursor(fi);
        QTest::keyClick(f->EditorRTF, Qt::Key_Return);
        QTest::keyClicks(f->EditorRTF, QStringLiteral("Le comunicamos"));
        CapturaFinestra(f, QStringLiteral("Taxora7_RtfDisenoTexto"));
        f->BotoINT->click();
    });
    EXPECT_TRUE(ObraDissenyTextesRTF(text, QStringLiteral("Carta de bienvenida")));
    ASSERT_TRUE(accepta.Respost());
    EXPECT_TRUE(text.startsWith("{\\rtf")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(actual));
    EXPECT_TRUE(text.contains("Le comunicamos"));
    EXPECT_FALSE(text.contains("ANTIGUO"));

    // The close box, and Escape through the cancel button: false, the text as it was.
    for (bool caixa : {true, false}) {
        QByteArray intacte = guardat;
        RespostaModal<TM72FinestraEditorRTF> tanca([caixa](TM72FinestraEditorRTF* f) {
            QTest::keyClicks(f->EditorRTF, QStringLiteral("borrador"));
            if (caixa)
                f->close();
            else
                f->BotoESC->click();
        });
        EXPECT_FALSE(ObraDissenyTextesRTF(intacte, QStringLiteral("Carta de bienvenida"))) << caixa;
        ASSERT_TRUE(tanca.Respost());
        EXPECT_EQ(intacte, guardat);
    }

    // A merge table: the caption names the text; the tables go to the builder of fields.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("Carta de bienvenida"));
    opcions.fPosaValorOpcio(QStringLiteral("TaulaMerge"), QStringLiteral("TXEMP"));
    opcions.fPosaValorOpcio(QStringLiteral("#tablas#"), QStringLiteral("TXEMP"));
    QByteArray fusio = guardat;
    RespostaModal<TM72FinestraEditorRTF> ambTaula([](TM72FinestraEditorRTF* f) {
        EXPECT_EQ(f->windowTitle(), TextDe(QStringLiteral("TXLANG01"), 991) + QStringLiteral("Carta de bienvenida"));
        EXPECT_EQ(f->NomTaulaMerge, QStringLiteral("TXEMP"));
        EXPECT_EQ(f->BarraBotonsRTF->OpcionsPerConstructorExpressions.fBuscaValorOpcio(QStringLiteral("#tablas#")).toString(),
                  QStringLiteral("TXEMP"));
        EXPECT_TRUE(f->BarraBotonsRTF->BotoCAMPOS->isEnabled());
        f->BotoESC->click();
    });
    EXPECT_FALSE(ObraDissenyTextesRTF(fusio, opcions));
    ASSERT_TRUE(ambTaula.Respost());
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
