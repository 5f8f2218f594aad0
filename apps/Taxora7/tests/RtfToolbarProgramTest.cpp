// The RTF toolbar over the text of a mail-merge part, as the adviser reaches it from the program's
// own start-up: "Membretes y Piés" > the letterhead of texts opens the designer on its first text.
// A table from the toolbar's grid, a field from the expression builder, the zoom buttons, no
// letterhead on a letterhead, and the designer's import and export of the text through the toolbar
// (a file that cannot be read or written: warning 993 under caption 990, the text kept).

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"
#include "RtfToolbarSteps.h"

#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Rtf.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "RichTextEditor.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cMembreteTextos = 1029;

// The window title of each message box shown while the object lives.
class TitolsCaixes : public QObject {
public:
    TitolsCaixes() { qApp->installEventFilter(this); }
    ~TitolsCaixes() override { qApp->removeEventFilter(this); }
    QStringList Titols;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::Show)
            if (auto* caixa = qobject_cast<TM72DLGF*>(parObjecte))
                Titols << caixa->windowTitle();
        return false;
    }
};

class RtfToolbarProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=NULL, I_NOM_PRES='ASESORIA TEXTOS SL'"));
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    }

    void TearDown() override
    {
        PassesAssessor::TearDown();
        TornaSupervisor();
    }

    // The designer on the letterhead of texts; parPassos runs in it, then it is accepted.
    void AlGenerador(const std::function<void(tLLGeneradorF&)>& parPassos)
    {
        QAction* accio = principal->AccioMenu(cMembreteTextos);
        ASSERT_NE(accio, nullptr);
        ASSERT_TRUE(accio->isEnabled());
        RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* parGenerador) {
            parPassos(*parGenerador);
            parGenerador->BotoINT->click();
        });
        accio->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(generador.Respost()) << "the letterhead of texts opened no designer";
    }

    // The file dialog answered with a name (and the filter), or cancelled.
    static void RespostaFitxer(const QString& parFitxer, const QString& parFiltre = QString())
    {
        ResponModal("QFileDialog", [parFitxer, parFiltre](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            if (parFitxer.isEmpty()) {
                dialeg->reject();
                return;
            }
            if (!parFiltre.isEmpty())
                dialeg->selectNameFilter(parFiltre);
            auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setText(parFitxer);
            QTest::keyClick(nom, Qt::Key_Return);
            if (dialeg->isVisible())
                dialeg->reject();
        });
    }

    QTemporaryDir carpeta;
};

TEST_F(RtfToolbarProgramTest, ATableAFieldFromTheBuilderAndTheZoomButtons)
{
    AlGenerador([&](tLLGeneradorF& g) {
        ASSERT_NE(g.BarraBotonsRTF, nullptr) << "no text shown";
        TLLRTFGeneradorBarraBotons& barra = *g.BarraBotonsRTF;
        tM72EditorRTF* editor = g.EditorRTF;
        ASSERT_EQ(barra.EditorRTF(), editor);
        EXPECT_TRUE(barra.isVisible());
        EXPECT_EQ(barra.height(), 78);
        EXPECT_TRUE(barra.BotoCAMPOS->isEnabled()) << "the designer gives the toolbar its builder";

        // A 2 x 3 table at the end of the text, its cells typed.
        QTextCursor fi = editor->textCursor();
        fi.movePosition(QTextCursor::End);
        fi.insertBlock();
        fi.insertText(QStringLiteral("Relación de honorarios:"));
        editor->setTextCursor(fi);
        TriaTaula(barra, 2, 3);
        QTextTable* taula = Taula(*editor->document());
        ASSERT_NE(taula, nullptr) << "the grid made no table";
        EXPECT_EQ(taula->rows(), 2);
        EXPECT_EQ(taula->columns(), 3);
        const QStringList textos = {QStringLiteral("Concepto"), QStringLiteral("Importe"), QStringLiteral("IVA"),
                                    QStringLiteral("Asesoria fiscal"), QStringLiteral("1.200,00"), QStringLiteral("252,00")};
        for (int i = 0; i < textos.size(); ++i) {
            editor->setTextCursor(taula->cellAt(i / 3, i % 3).firstCursorPosition());
            QTest::keyClicks(editor, textos.at(i));
        }
        // Every cell has its four borders, so the table prints ruled.
        EXPECT_EQ(taula->cellAt(1, 2).format().intProperty(rtf::CellBordersProperty), 15);
        const QByteArray rtf = editor->RTF();
        EXPECT_TRUE(rtf.contains("\\trowd")) << rtf.left(2000).toStdString();
        EXPECT_EQ(rtf.count("\\row"), 2);
        EXPECT_TRUE(rtf.contains("\\clbrdrt\\brdrs\\brdrw15 \\clbrdrl\\brdrs\\brdrw15 "));

        // The field chosen in the builder: the presenter of the initial data.
        editor->setTextCursor(taula->cellAt(0, 0).lastCursorPosition());
        QString resposta;
        RespostaModal<TM72ConstructorExpressionsF> constructor([&](TM72ConstructorExpressionsF* f) {
            for (int fila = 0; fila < f->ReixaTaulesiCamps->RowCount(); ++fila)
                if (f->ReixaTaulesiCamps->Cells(0, fila) == QLatin1String("I_NOM_PRES"))
                    f->ReixaTaulesiCamps->Dades().Posiciona(0, fila);
            f->BotoINT->click();
        });
        barra.BotoCAMPOS->click();
        ASSERT_TRUE(constructor.Respost());
        QList<rtf::MergeFieldRef> camps;
        for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*editor->document()))
            if (camp.Name.endsWith(QLatin1String("I_NOM_PRES")) && !camp.Name.contains(u'"'))
                camps << camp;
        ASSERT_EQ(camps.size(), 2) << "the master's own and the new one";
        const rtf::MergeFieldRef nou = camps.at(0).Position > camps.at(1).Position ? camps.at(0) : camps.at(1);
        const QRegularExpressionMatch nom = QRegularExpression(QStringLiteral("^(\\d{4})I_NOM_PRES$")).match(nou.Name);
        ASSERT_TRUE(nom.hasMatch()) << nou.Name.toStdString();
        const int longitud = nom.captured(1).toInt();
        ASSERT_GT(longitud, 11);
        QTextCursor text(editor->document());
        text.setPosition(nou.Position);
        text.setPosition(nou.Position + nou.Length, QTextCursor::KeepAnchor);
        EXPECT_EQ(text.selectedText(), QStringLiteral("I_NOM_PRES ") + QString(longitud - 11, u'X'));
        EXPECT_TRUE(taula->cellAt(0, 0).lastCursorPosition().block().text().startsWith(QStringLiteral("Concepto")));

        editor->setTextCursor(taula->cellAt(1, 1).firstCursorPosition());
        CapturaFinestra(&g, QStringLiteral("Taxora7_RtfToolbar_Tabla"));
        CapturaFinestra(barra.parentWidget(), QStringLiteral("Taxora7_RtfToolbar_Barra"));

        // Zoom: the real size wraps the lines at the paper's text width; fit width at the window's.
        barra.BotoREAL->click();
        EXPECT_TRUE(barra.BotoREAL->isChecked());
        EXPECT_FALSE(barra.BotoLINIA->isChecked());
        EXPECT_EQ(editor->lineWrapMode(), QTextEdit::FixedPixelWidth);
        const rtf::PageSetup& p = editor->Pagina;
        EXPECT_NEAR(editor->lineWrapColumnOrWidth(), rtf::TwipsToUnits(p.PaperWidth - p.MarginLeft - p.MarginRight), 1);
        barra.BotoZOOMIN->click();
        EXPECT_FALSE(barra.BotoREAL->isChecked());
        barra.BotoLINIA->click();
        EXPECT_TRUE(barra.BotoLINIA->isChecked());
        EXPECT_FALSE(barra.BotoREAL->isChecked());
        EXPECT_EQ(editor->lineWrapMode(), QTextEdit::WidgetWidth);

        // The letterhead of texts is a letterhead itself: it takes no letterhead and no page set-up.
        EXPECT_FALSE(barra.BotoMEMBRETE->isEnabled());
        EXPECT_FALSE(barra.BotoPAGINA->isEnabled());
    });
}

TEST_F(RtfToolbarProgramTest, TheDesignersImportAndExportGoThroughTheToolbar)
{
    // A letter with a table, a file that is not RTF, a folder that does not exist.
    const QString bona = carpeta.filePath(QStringLiteral("carta.rtf"));
    QFile fitxer(bona);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                 "\\margt1134\\margb1134\r\n\\pard\\f0\\fs20 Estimado cliente:\\par\r\n"
                 "\\trowd\\trgaph108\\clbrdrb\\brdrdb\\brdrw30 \\cellx3000\\clcbpat0\\cellx6000\r\n"
                 "\\pard\\intbl Modelo 303\\cell\\pard\\intbl Presentado\\cell\\row\r\n\\pard Atentamente\\par}");
    fitxer.close();
    const QString dolenta = carpeta.filePath(QStringLiteral("rota.rtf"));
    QFile rota(dolenta);
    ASSERT_TRUE(rota.open(QIODevice::WriteOnly));
    rota.write("{\\rtf1\\ansi {\\b Texto a medias sin cerrar\\par ");
    rota.close();

    Caixes caixes;
    TitolsCaixes titols;
    AlGenerador([&](tLLGeneradorF& g) {
        ASSERT_NE(g.BarraBotonsRTF, nullptr);
        tM72EditorRTF* editor = g.EditorRTF;
        ASSERT_NE(g.DialegEstructura, nullptr);
        // The text's node clicked in the structure tree, as the adviser picks what to import into.
        tLLRTF* texte = dynamic_cast<tLLRTF*>(g.RTFMostrat);
        ASSERT_NE(texte, nullptr);
        auto* dialeg = g.findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr);
        QTreeWidget* arbre = dialeg->TreeView;
        QTreeWidgetItem* node = dialeg->ItemDe(texte);
        ASSERT_NE(node, nullptr);
        for (QTreeWidgetItem* pare = node->parent(); pare; pare = pare->parent())
            pare->setExpanded(true);
        arbre->scrollToItem(node);
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(node).center());
        QCoreApplication::processEvents();
        ASSERT_TRUE(g.DialegEstructura->NodeSeleccionatEsRTF()) << "the text's node is not the tree's selection";
        const QString abans = editor->toPlainText();
        ASSERT_FALSE(abans.isEmpty());

        // A file that is not a whole RTF: the warning, and the text as it was.
        RespostaFitxer(dolenta);
        g.BotoImportar->click();
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_EQ(caixes.Textos.at(0), TextDe(QStringLiteral("TXLANG01"), 993));
        EXPECT_EQ(titols.Titols.value(0).trimmed(), TextDe(QStringLiteral("TXLANG01"), 990).trimmed());
        EXPECT_EQ(editor->toPlainText(), abans);
        EXPECT_FALSE(editor->toPlainText().contains(QStringLiteral("a medias")));

        // The letter: its table in the editor.
        RespostaFitxer(bona);
        g.BotoImportar->click();
        EXPECT_EQ(caixes.Textos.size(), 1);
        QTextTable* taula = Taula(*editor->document());
        ASSERT_NE(taula, nullptr);
        EXPECT_EQ(taula->columns(), 2);
        EXPECT_EQ(taula->cellAt(0, 0).format().intProperty(rtf::CellBorderTypeProperty), rtf::CellBorderDouble);
        EXPECT_TRUE(editor->toPlainText().contains(QStringLiteral("Atentamente")));
        EXPECT_FALSE(editor->document()->isModified());
        CapturaFinestra(&g, QStringLiteral("Taxora7_RtfToolbar_Importada"));

        // Written where no folder is: the warning, the dialog again, cancelled.
        RespostaFitxer(carpeta.filePath(QStringLiteral("no/existe/carta.rtf")));
        RespostaFitxer(QString());
        g.BotoExportar->click();
        EXPECT_EQ(caixes.Textos.size(), 2);
        EXPECT_EQ(caixes.Textos.value(1), TextDe(QStringLiteral("TXLANG01"), 993));
        EXPECT_EQ(titols.Titols.value(1).trimmed(), TextDe(QStringLiteral("TXLANG01"), 990).trimmed());

        // A name without extension under the HTML filter is written as ".htm".
        RespostaFitxer(carpeta.filePath(QStringLiteral("copia")), QStringLiteral("Documento HTML (*.htm *.html *.HTM *.HTML)"));
        g.BotoExportar->click();
        QFile html(carpeta.filePath(QStringLiteral("copia.htm")));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly)) << "no .htm written";
        const QString contingut = QString::fromUtf8(html.readAll());
        EXPECT_TRUE(contingut.contains(QStringLiteral("<table"))) << contingut.left(400).toStdString();
        EXPECT_TRUE(contingut.contains(QStringLiteral("Modelo 303")));

        // And as RTF, read back to the same table.
        RespostaFitxer(carpeta.filePath(QStringLiteral("copia.rtf")));
        g.BotoExportar->click();
        QFile escrit(carpeta.filePath(QStringLiteral("copia.rtf")));
        ASSERT_TRUE(escrit.open(QIODevice::ReadOnly));
        rtf::RichText llegit;
        ASSERT_TRUE(rtf::ReadRich(escrit.readAll(), llegit));
        QTextTable* copia = Taula(*llegit.Body);
        ASSERT_NE(copia, nullptr);
        EXPECT_EQ(copia->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Presentado"));
        EXPECT_EQ(caixes.Textos.size(), 2) << caixes.Textos.join(u'\n').toStdString();
    });
}

// A user whose level denies the letterhead of texts finds its item off, and its command number
// opens nothing either.
TEST_F(RtfToolbarProgramTest, ALevelDenyingTheLetterheadOfTextsDisablesItsItem)
{
    DefineixNivell(QStringLiteral("Sin membrete de textos"), {{cMembreteTextos, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(
        EntraComUsuari(QStringLiteral("LUIS"), QStringLiteral("luis1"), QStringLiteral("Sin membrete de textos")));
    QAction* accio = principal->AccioMenu(cMembreteTextos);
    ASSERT_NE(accio, nullptr);
    QMenu* membretes = principal->MenuDeTag(1026);
    ASSERT_NE(membretes, nullptr);
    membretes->popup(principal->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(accio->isEnabled());
    EXPECT_TRUE(principal->AccioMenu(1027)->isEnabled()) << "the letterhead of reports is not denied";
    membretes->hide();
    RespostaModal<tLLGeneradorF> generador([](tLLGeneradorF* parGenerador) { parGenerador->accept(); });
    principal->ExecutaComandaMenu(cMembreteTextos, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(generador.Respost());
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
