// The texts page of the correspondence window through Taxora7's own start-up (offscreen), on
// embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the
// "Correspondencia" item, the "Textos" tab, then the tree, the grid, the bar's buttons and keys.
// The folder tree (a folder without its parent's row beside the root) and the user's last folder
// kept across windows ("TXT_CORR"); a new text copies the selected one and opens the designer; a
// folder made, renamed and deleted; F4 writes the .RTF, asking again when the file cannot be
// written; F3 by name and by content with Down and Up; F2 makes the text the message or attaches
// it; another user's read-only text is previewed but neither designed nor deleted.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "Llistats.Preview.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Defs.Configuracions.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.Textos.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.Operacions.EditorRTF.h"
#include "M72.TrarF.h"
#include "RichTextEditor.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"
#include "TextLibrary.h"
#include "TextPage.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QContextMenuEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

using Textos = TM72CorrespondenciaTextos;

// This serves both as stored content and as the expected result: tests compare it byte for byte
// with the stored text and with the file F4 writes. An altered character here changes both sides
// together, but the words "le damos la bienvenida" are also searched for as plain text.
const QByteArray cRTFBienvenida("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Estimado cliente: le damos la bienvenida.\\par}");
// The field's instruction and its visible result differ on purpose: the preview must show E_NOMBRE
// and must not show the word MERGEFIELD. The sentence after it holds "recordamos" and later "303",
// which the content search needs to match its pattern.
const QByteArray cRTFPlazo("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\field{\\*\\fldinst MERGEFIELD \"E_NOMBRE\"}"
                           "{\\fldrslt E_NOMBRE}}: le recordamos el plazo del modelo 303.\\par}");

// The fixture gives each test the same small library of folders and texts, written straight to the
// table, and helpers that work the page through real clicks and keys. Tests may change the rows
// freely, since SetUp empties the table and fills it again.
class CorrespondenceTextsProgramTest : public PassesCorrespondencia {
protected:
    void SetUp() override
    {
        // The base prepares the program and may skip or fail. A fatal failure there only leaves
        // the base's own function, so its outcome has to be tested before the library is touched.
        PassesCorrespondencia::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Closing comes before the deletions because a closing window stores its current folder.
        // In the other order the setting deleted below would be written again and the next window
        // would not open on the root.
        TancaFinestra();
        Biblioteca().ExecSQL(QStringLiteral("DELETE FROM TEXTOS"));
        EsborraDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cIdentDarreraCarpetaTextos, Glob().LUsuari(), nullptr);
        // A row without a name stands for the folder itself, and a row with a name is a text in
        // that folder. So CARTAS, CLIENTES and 2018 each need a row of their own to be joined into
        // one branch.
        Fila({"CARTAS"}, "", "U", "X");
        Fila({"CARTAS", "CLIENTES"}, "", "U", "X");
        Fila({"CARTAS", "CLIENTES", "2018"}, "", "U", "X");
        Fila({"FAX"}, "", "U", "X");
        // Its parent has no row of its own.
        Fila({"SUELTA", "HIJA"}, "", "U", "X");
        Fila({"SUELTA", "HIJA"}, "Suelta", "U", "X", "{\\rtf1 Suelta\\par}");
        Fila({"CARTAS", "CLIENTES"}, "Bienvenida", "U", "X", cRTFBienvenida);
        // The year after the point is part of the name, not a file extension. It lets the tests
        // check that a search by name ignores it while the exported attachment still keeps it.
        Fila({"CARTAS", "CLIENTES"}, "Recordatorio plazo.2018", "U", "X", cRTFPlazo);
        Fila({"CARTAS", "CLIENTES", "2018"}, "Otra bienvenida", "U", "X", "{\\rtf1 Hola\\par}");
        // The closing brace is left out deliberately: this is the damaged text that a search by
        // content has to pass over without stopping.
        Fila({"CARTAS", "CLIENTES", "2018"}, "Dañado", "U", "X", "{\\rtf1 bienvenida");
        // An empty folder path puts the text in the root. The RTF escape \'ed is the letter í, so
        // the row holds an accented letter both in its name and, escaped, in its content.
        Fila({}, "En la raíz", "U", "X", "{\\rtf1 Texto de la ra\\'edz\\par}");
    }
    void TearDown() override
    {
        // The window goes first so that no open page is still showing rows while they are deleted.
        TancaFinestra();
        Biblioteca().ExecSQL(QStringLiteral("DELETE FROM TEXTOS"));
        PassesCorrespondencia::TearDown();
        // One test enters as the user BEA. The tests share one process, so the user has to be put
        // back here or the next test would start with BEA's restricted rights.
        TornaSupervisor();
    }

    static DbConnection& Biblioteca() { return ConnexioTextos(); }
    // Inserts a row directly, without the page or its rules, so a test can create what the current
    // user could not, such as a private text of somebody else. Folder names and the text's name
    // are bound as parameters, so accents and points need no escaping.
    static void Fila(const QStringList& parCarpeta, const char* parNom, const char* parAcces, const char* parUsuari,
                     const QByteArray& parTexte = {})
    {
        tM72Opcions params;
        // QStringList::value gives an empty string past the end of the list, so a shorter path
        // fills the remaining levels with blanks. {"CARTAS", "CLIENTES"} sets C1 and C2 and leaves
        // C3 to C5 empty; a sixth level would be silently dropped.
        for (int i = 0; i < 5; ++i)
            params.fPosaValorOpcio(QStringLiteral("C%1").arg(i + 1), parCarpeta.value(i));
        const QString nom = QString::fromUtf8(parNom);
        params.fPosaValorOpcio(QStringLiteral("N"), nom);
        params.fPosaValorOpcio(QStringLiteral("A"), QString::fromLatin1(parAcces));
        params.fPosaValorOpcio(QStringLiteral("U"), QString::fromLatin1(parUsuari));
        // A folder's row gets a null date, and a text's row gets a fixed one, so that the grid's
        // date column can be compared with a constant: 14 March 2018 is shown as 14/03/18.
        params.fPosaValorOpcio(QStringLiteral("F"), nom.isEmpty() ? QVariant() : QVariant(QDate(2018, 3, 14)));
        // Latin-1 turns each byte into one character and back again, so the RTF can be compared
        // byte for byte after its trip through the database. The name above is decoded as UTF-8
        // instead, because it comes from this source's literals.
        params.fPosaValorOpcio(QStringLiteral("T"), QString::fromLatin1(parTexte));
        Biblioteca().ExecSQL(QStringLiteral("INSERT INTO TEXTOS (X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5,"
                                            "X_NOMBRE,X_ACCESO,X_USUARIO,X_FECHA,X_TEXTO) VALUES (:C1,:C2,:C3,:C4,:C5,"
                                            ":N,:A,:U,:F,:T)"),
                             params);
    }
    // Reads the names through the program's data class and not from the grid, so a test can tell
    // what is stored from what the page happens to show. Use FilesReixa for the latter.
    static QStringList Noms(const tM72CarpetaTextos& parCarpeta)
    {
        QStringList noms;
        for (const tM72Correspondencia_InfoTexte& t : tM72Correspondencia_B().DonaTextosDeCarpeta(QString(), parCarpeta))
            noms << t.X_NOMBRE;
        return noms;
    }

    static TM72Correspondencia* Finestra() { return TM72Correspondencia::Instancia(); }
    // Does nothing when no window is open, so it can be called at any point. After close() it lets
    // events run for up to five seconds until the instance is gone; a window that stays is
    // reported as a non-fatal failure and the caller goes on.
    void TancaFinestra()
    {
        if (!Finestra())
            return;
        Finestra()->close();
        EXPECT_TRUE(QTest::qWaitFor([] { return !Finestra(); }, 5000));
    }

    // "Correspondencia" from the menu, then the "Textos" tab clicked.
    Textos* ObreTextos(const QString& parCaptura = {})
    {
        // A null result stands for a window that did not open. Callers check it with ASSERT_NE
        // before using the page, since this function returns a value and so cannot hold a fatal
        // assertion itself.
        if (!ObreCorrespondencia())
            return nullptr;
        ClicaPestanya(Finestra()->PageControl, Finestra()->PaginaTextos());
        if (!parCaptura.isEmpty())
            CapturaFinestra(Principal(), parCaptura);
        return Finestra()->PaginaTextos();
    }

    // Walks down from the root one level at a time, comparing the visible text, and gives null at
    // the first level not found. An empty path gives the root. A folder shown beside the root,
    // such as HIJA, cannot be reached this way.
    static QTreeWidgetItem* Node(Textos* parPagina, const QStringList& parCami)
    {
        QTreeWidgetItem* node = parPagina->NodeCarpetaArrel;
        for (const QString& nivell : parCami) {
            QTreeWidgetItem* fill = nullptr;
            // The test of node keeps the loop from running once a level has failed. With
            // {"CARTAS", "NO", "2018"} the second level leaves null, and the third then finds no
            // children and stays null.
            for (int i = 0; node && i < node->childCount(); ++i)
                if (node->child(i)->text(0) == nivell)
                    fill = node->child(i);
            node = fill;
        }
        return node;
    }
    // A click on the folder, which gives the tree the focus.
    static void ClicaCarpeta(Textos* parPagina, QTreeWidgetItem* parNode)
    {
        // A fatal assertion only leaves this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE; without that the test would go on with the wrong folder
        // selected.
        ASSERT_NE(parNode, nullptr);
        // The item's rectangle is in viewport coordinates at the current scroll position.
        // Scrolling must come first, or the click on a folder out of sight would land outside the
        // viewport.
        parPagina->TreeCarpetes->scrollToItem(parNode);
        QTest::mouseClick(parPagina->TreeCarpetes->viewport(), Qt::LeftButton, {},
                          parPagina->TreeCarpetes->visualItemRect(parNode).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(parPagina->TreeCarpetes->currentItem(), parNode);
    }
    // Returns the first column in the order shown, so comparisons with a list check the sorting as
    // well as the content. Row 0 is the first text, as the titles are not counted as a row.
    static QStringList FilesReixa(Textos* parPagina)
    {
        QStringList files;
        for (int fila = 0; fila < parPagina->ReixaTextos->RowCount(); ++fila)
            files << parPagina->ReixaTextos->Cells(0, fila);
        return files;
    }
    // A click on the text's row, which gives the grid the focus.
    static void ClicaTexte(Textos* parPagina, const QString& parNom)
    {
        tM72StringGrid* reixa = parPagina->ReixaTextos;
        // indexOf gives -1 for a name that is not listed, which the next check turns into a
        // readable failure instead of a click on an invalid row. The position is taken anew on
        // each call because sorting moves the rows.
        const int fila = int(FilesReixa(parPagina).indexOf(parNom));
        ASSERT_GE(fila, 0) << parNom.toStdString() << " is not in the grid";
        const QRect cella = reixa->RectangleCelda(0, fila);
        // The cell's rectangle is relative to the grid, while the mouse event has to go to the
        // viewport of its inner widget. mapFrom converts the point; without it the click would be
        // off by the distance between the two.
        QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, reixa->Site()->viewport()->mapFrom(reixa, cella.center()));
        QCoreApplication::processEvents();
        ASSERT_EQ(parPagina->NomTexteSeleccionat(), parNom);
    }
    // Messages are fetched by number from the same text resource the program uses, so the
    // expectations do not depend on the wording.
    static QString Text(int parNumero) { return TextDe(QStringLiteral("TXLANG01"), parNumero); }

    // The naming process answered with a name (and an access letter, when given).
    static void RespostaNom(TM72TRARF* parFinestra, const QString& parNom, int parAcces = -1,
                            const QString& parCaptura = {})
    {
        // The window's fields are found by object name, as this process builds its fields at run
        // time. The name and the access letter are thus tied to the names "Nombre" and "Acceso".
        auto* nom = parFinestra->findChild<QLineEdit*>(QStringLiteral("Nombre"));
        if (!nom) {
            ADD_FAILURE() << "the naming process asks no name";
            // The window is modal, so it has to be closed even when the test has already failed;
            // otherwise the call that opened it would not return.
            parFinestra->BotoESC->click();
            return;
        }
        nom->setText(parNom);
        // The default of -1 leaves the proposed access untouched. An index is a position in the
        // radio group and not the stored letter: the folder test passes 2 and then finds "V" in
        // the table.
        if (parAcces >= 0)
            if (auto* acces = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Acceso")))
                acces->PosaItemIndex(parAcces);
        if (!parCaptura.isEmpty())
            CapturaFinestra(parFinestra, parCaptura);
        parFinestra->BotoINT->click();
    }
};

TEST_F(CorrespondenceTextsProgramTest, TheTreeShowsTheFoldersAndTheLastFolderComesBack)
{
    Textos* textos = ObreTextos(QStringLiteral("Taxora7_Correspondencia_Textos"));
    ASSERT_NE(textos, nullptr);
    QTreeWidget* arbre = textos->TreeCarpetes;
    ASSERT_NE(textos->NodeCarpetaArrel, nullptr);
    EXPECT_EQ(textos->NodeCarpetaArrel->text(0), Text(921));
    EXPECT_TRUE(textos->NodeCarpetaArrel->isExpanded());
    // The root and, beside it, the folder whose parent has no row.
    ASSERT_EQ(arbre->topLevelItemCount(), 2);
    // Only the last level is shown as the item's text, although the stored path is SUELTA, HIJA.
    // The click that follows proves that the item still remembers its whole path.
    EXPECT_EQ(arbre->topLevelItem(1)->text(0), QStringLiteral("HIJA"));
    // It shows its own texts, not those of a folder "HIJA" at the top.
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, arbre->topLevelItem(1)));
    EXPECT_EQ(FilesReixa(textos), QStringList{QStringLiteral("Suelta")});
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, textos->NodeCarpetaArrel));
    ASSERT_NE(Node(textos, {"CARTAS", "CLIENTES", "2018"}), nullptr);
    ASSERT_NE(Node(textos, {"FAX"}), nullptr);
    // No folder stored: the root, with its own texts.
    EXPECT_EQ(arbre->currentItem(), textos->NodeCarpetaArrel);
    EXPECT_EQ(FilesReixa(textos), QStringList{QStringLiteral("En la raíz")});
    // The root cannot be collapsed.
    arbre->collapseItem(textos->NodeCarpetaArrel);
    EXPECT_TRUE(textos->NodeCarpetaArrel->isExpanded());

    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    EXPECT_EQ(FilesReixa(textos), (QStringList{QStringLiteral("Bienvenida"), QStringLiteral("Recordatorio plazo.2018")}));
    EXPECT_EQ(textos->ReixaTextos->Cells(2, 0), QStringLiteral("14/03/18"));
    EXPECT_EQ(textos->ReixaTextos->Cells(1, 0), QStringLiteral("U"));
    // A click on the name's title sorts the other way round, and the next folder keeps it.
    {
        QHeaderView* titols = textos->ReixaTextos->Site()->horizontalHeader();
        // The click goes to the middle of the first title: its left edge in the viewport plus half
        // its width. A click near an edge could start resizing the column instead of sorting.
        QTest::mouseClick(titols->viewport(), Qt::LeftButton, {},
                          QPoint(titols->sectionViewportPosition(0) + titols->sectionSize(0) / 2, titols->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(FilesReixa(textos), (QStringList{QStringLiteral("Recordatorio plazo.2018"), QStringLiteral("Bienvenida")}));
        ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES", "2018"})));
        EXPECT_EQ(FilesReixa(textos), (QStringList{QStringLiteral("Otra bienvenida"), QStringLiteral("Dañado")}));
        // A second click restores the ascending order. The order outlives the change of folder, so
        // without it the later checks would find the texts reversed.
        QTest::mouseClick(titols->viewport(), Qt::LeftButton, {},
                          QPoint(titols->sectionViewportPosition(0) + titols->sectionSize(0) / 2, titols->height() / 2));
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    }
    // With the tree focused, INS makes a folder and the grid's row is silver.
    EXPECT_TRUE(Finestra()->BotoINS->isEnabled());
    EXPECT_TRUE(Finestra()->BotoConfig->isEnabled());
    // Enter in the tree goes to the accept button, Left back to the tree; Right on a folder
    // without subfolders goes to the accept button, on one with them it stays.
    Prem(Qt::Key_Return);
    EXPECT_EQ(Finestra()->focusWidget(), Finestra()->BotoINT);
    Prem(Qt::Key_Left);
    EXPECT_EQ(Finestra()->focusWidget(), textos->TreeCarpetes);
    Prem(Qt::Key_Right);
    EXPECT_EQ(Finestra()->focusWidget(), textos->TreeCarpetes);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES", "2018"})));
    Prem(Qt::Key_Right);
    EXPECT_EQ(Finestra()->focusWidget(), Finestra()->BotoINT);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));

    // The detail button shows the selected text.
    ASSERT_TRUE(Finestra()->Boto2LinDetall->isEnabled());
    Clica(Finestra()->Boto2LinDetall);
    EXPECT_TRUE(textos->DetallMostrat());
    EXPECT_TRUE(textos->TextosDetallText->isVisible());
    EXPECT_TRUE(textos->TextosDetallText->toPlainText().contains(QStringLiteral("bienvenida")))
        << textos->TextosDetallText->toPlainText().toStdString();
    CapturaFinestra(Principal(), QStringLiteral("Taxora7_Correspondencia_Textos_Detalle"));
    // A merge field shows on the inactive background, its text without codes.
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Recordatorio plazo.2018")));
    {
        QTextDocument* previ = textos->TextosDetallText->document();
        const QList<rtf::MergeFieldRef> camps = rtf::MergeFields(*previ);
        ASSERT_EQ(camps.size(), 1) << previ->toPlainText().toStdString();
        EXPECT_EQ(camps[0].Name, QStringLiteral("E_NOMBRE"));
        QTextCursor cursor(previ);
        // charFormat() describes the character before the cursor. With the cursor at the field's
        // own position it would give the format of what precedes the field, so it is moved one
        // place on to read the field's first character.
        cursor.setPosition(camps[0].Position + 1);
        EXPECT_EQ(cursor.charFormat().background().color(), QColor::fromRgba(Glob().InactiuFonsColor));
        EXPECT_FALSE(previ->toPlainText().contains(QStringLiteral("MERGEFIELD")));
    }
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Bienvenida")));
    // The same button hides the detail again, so the page is back in its plain state before the
    // window is closed.
    Clica(Finestra()->Boto2LinDetall);
    EXPECT_FALSE(textos->TextosDetallText->isVisible());

    // Closing stores the folder; the next window opens on it.
    TancaFinestra();
    QDomDocument document;
    // The setting is read back from the store and not from the page, which shows that closing
    // alone saved it for this user.
    ASSERT_TRUE(CarregaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("TXT_CORR"), Glob().LUsuari(), nullptr,
                                            document));
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("cfg_TextosCorrespondencia"));
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("carpeta2")).text(), QStringLiteral("CLIENTES"));
    // The folder has two levels, CARTAS and CLIENTES, so the document must have no element for a
    // third one, not even an empty one.
    EXPECT_TRUE(document.documentElement().firstChildElement(QStringLiteral("carpeta3")).isNull());
    textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    EXPECT_EQ(textos->TreeCarpetes->currentItem(), Node(textos, {"CARTAS", "CLIENTES"}));
    EXPECT_EQ(FilesReixa(textos).size(), 2);

    // A last folder whose second level is gone selects the root, not its first level.
    TancaFinestra();
    // The stored path is half valid: CARTAS exists and its second level does not. That
    // distinguishes falling back to the root from stopping at the deepest folder still found.
    GravaDarreraCarpeta(Glob().LUsuari(), {QStringLiteral("CARTAS"), QStringLiteral("YA NO EXISTE")});
    textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    EXPECT_EQ(textos->TreeCarpetes->currentItem(), textos->NodeCarpetaArrel);
}

// A design that finds its text gone when it is stored (another user renamed it meanwhile) is not
// lost: the box says so and that the designer opens again, the designer opens on the edit, and it
// is stored once the text is back; cancelled then, the edit is dropped and the text kept as it was.
TEST_F(CorrespondenceTextsProgramTest, ADesignThatCannotBeStoredOpensAgainOnTheEdit)
{
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Bienvenida")));
    const tM72CarpetaTextos clientes{QStringLiteral("CARTAS"), QStringLiteral("CLIENTES")};
    // Renames directly in the table while the designer is open, playing the part of the other
    // user. The open page is not told, so it goes on using the old name.
    const auto reanomena = [](const char* parDe, const char* parA) {
        Biblioteca().ExecSQL(QStringLiteral("UPDATE TEXTOS SET X_NOMBRE=:A WHERE X_NOMBRE=:DE AND X_CARPETA1='CARTAS'"
                                            " AND X_CARPETA2='CLIENTES'"),
                             DbParams({{QStringLiteral("A"), QString::fromUtf8(parA)},
                                       {QStringLiteral("DE"), QString::fromUtf8(parDe)}}));
    };
    // The order of the rounds matters. The first puts the name back and its original content is
    // restored at the end; the second leaves the text renamed, so nothing could follow it that
    // looks for "Bienvenida".
    for (const bool torna : {true, false}) {
        int obertures = 0;
        QStringList vistos;
        const char* classe = TM72FinestraEditorRTF::staticMetaObject.className();
        // A std::function is used because the handler has to pass itself on for the second
        // opening, which a plain lambda cannot do. It captures locals by reference, which is sound
        // here because the trigger below returns only after both designers have been answered.
        std::function<void(QWidget*)> respon = [&](QWidget* parModal) {
            auto* disseny = static_cast<TM72FinestraEditorRTF*>(parModal);
            // The text is recorded on arrival, before the handler edits it. So vistos[0] is the
            // stored text and vistos[1] is what the second designer was given.
            vistos << disseny->EditorRTF->toPlainText();
            if (++obertures == 1) {
                // The name has to change after the designer has loaded the text and before it is
                // accepted, so that loading works and storing finds no row.
                reanomena("Bienvenida", "Bienvenida vieja");
                QTextCursor fi(disseny->EditorRTF->document());
                fi.movePosition(QTextCursor::End);
                fi.insertText(QStringLiteral(" Atentamente."));
                disseny->BotoINT->click();
                // The designer that opens again is answered too.
                ResponModal(classe, respon);
            } else if (torna) {
                reanomena("Bienvenida vieja", "Bienvenida");
                disseny->BotoINT->click();
            } else {
                disseny->BotoESC->click();
            }
        };
        ResponModal(classe, respon);
        // The answer must be in place before the action starts, because the message box appears
        // while the trigger is still running. One answer is given, and the count below confirms
        // that one box was shown.
        Caixes caixes({mr::Ok});
        textos->AccioEditaTexte->trigger();
        ASSERT_EQ(obertures, 2) << torna;
        ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'\n').toStdString();
        EXPECT_TRUE(caixes.Textos[0].contains(QStringLiteral("Bienvenida"))) << caixes.Textos[0].toStdString();
        EXPECT_TRUE(caixes.Textos[0].contains(TextDe(QStringLiteral("TXLANG01"), 984))) << caixes.Textos[0].toStdString();
        EXPECT_TRUE(caixes.Textos[0].contains(TextDe(QStringLiteral("TXLANG01"), 985))) << caixes.Textos[0].toStdString();
        EXPECT_TRUE(vistos[1].contains(QStringLiteral("bienvenida. Atentamente."))) << "the edit was not reopened";
        if (torna) {
            QTextDocument desat;
            // The stored RTF is parsed and compared as plain text, since the designer writes its
            // own codes and the bytes need not look like those of the constant.
            ASSERT_TRUE(rtf::Read(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("Bienvenida"), clientes), desat));
            EXPECT_TRUE(desat.toPlainText().contains(QStringLiteral("bienvenida. Atentamente.")))
                << desat.toPlainText().toStdString();
            // Back to the text as it was, for the round that gives up.
            tM72Correspondencia_B::GravaContingutTexte(QStringLiteral("Bienvenida"), clientes, cRTFBienvenida);
        } else {
            // Here the edit was dropped, so the row, under its new name, must still hold the
            // original bytes exactly.
            EXPECT_EQ(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("Bienvenida vieja"), clientes), cRTFBienvenida);
        }
    }
}

TEST_F(CorrespondenceTextsProgramTest, ANewTextStartsAsACopyOfTheSelectedOneInTheDesigner)
{
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Bienvenida")));
    // The answers to both windows are prepared before the key is pressed. Prem does not return
    // until the naming process and the designer are closed, so there is no later moment to answer
    // them.
    RespostaModal<TM72TRARF> nom([&](TM72TRARF* parFinestra) {
        RespostaNom(parFinestra, QStringLiteral("Bienvenida 2019"), -1, QStringLiteral("Taxora7_Correspondencia_Textos_Nuevo"));
    });
    QString dissenyat;
    RespostaModal<TM72FinestraEditorRTF> disseny([&](TM72FinestraEditorRTF* parDisseny) {
        dissenyat = parDisseny->EditorRTF->toPlainText();
        CapturaFinestra(parDisseny, QStringLiteral("Taxora7_Correspondencia_Textos_Disenador"));
        // A line typed at the end, then accepted.
        QTextCursor fi(parDisseny->EditorRTF->document());
        fi.movePosition(QTextCursor::End);
        fi.insertText(QStringLiteral(" Atentamente."));
        parDisseny->BotoINT->click();
    });
    Prem(Qt::Key_Insert);
    ASSERT_TRUE(nom.Respost());
    // Checked separately from the naming window, so a failure tells whether the name was not asked
    // for or the designer did not follow it.
    ASSERT_TRUE(disseny.Respost()) << "the new text did not open in the designer";
    EXPECT_TRUE(dissenyat.contains(QStringLiteral("le damos la bienvenida"))) << dissenyat.toStdString();
    EXPECT_EQ(textos->NomTexteSeleccionat(), QStringLiteral("Bienvenida 2019"));
    const tM72CarpetaTextos clientes{QStringLiteral("CARTAS"), QStringLiteral("CLIENTES")};
    EXPECT_TRUE(Noms(clientes).contains(QStringLiteral("Bienvenida 2019")));
    QTextDocument desat;
    ASSERT_TRUE(rtf::Read(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("Bienvenida 2019"), clientes), desat));
    EXPECT_TRUE(desat.toPlainText().contains(QStringLiteral("bienvenida. Atentamente."))) << desat.toPlainText().toStdString();
    // The one copied is left as it was.
    EXPECT_EQ(tM72Correspondencia_B::DonaContingutTexte(QStringLiteral("Bienvenida"), clientes), cRTFBienvenida);

    // In an empty folder a new text starts empty; the designer's cancel keeps it empty.
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"FAX"})));
    // Clicking the folder left the focus in the tree, where inserting would make a subfolder. The
    // grid has no row to click in this folder, so the click goes to the grid itself to make the
    // insertion a text.
    Clica(textos->ReixaTextos->Site());
    RespostaModal<TM72TRARF> nom2([&](TM72TRARF* parFinestra) { RespostaNom(parFinestra, QStringLiteral("Portada")); });
    // Starts with a character that is not blank, so the later check for an empty text passes only
    // if the handler really ran and stored what the designer showed.
    QString vuit = QStringLiteral("-");
    RespostaModal<TM72FinestraEditorRTF> disseny2([&](TM72FinestraEditorRTF* parDisseny) {
        vuit = parDisseny->EditorRTF->toPlainText();
        parDisseny->BotoESC->click();
    });
    Clica(Finestra()->BotoINS);
    ASSERT_TRUE(disseny2.Respost());
    EXPECT_TRUE(vuit.trimmed().isEmpty()) << vuit.toStdString();
    // Cancelling the designer gives up the content only. The text was already created when it was
    // named, so its row remains.
    EXPECT_EQ(Noms({QStringLiteral("FAX")}), QStringList{QStringLiteral("Portada")});

    // Renamed through the texts menu's "Propiedades", then deleted with DEL after its question.
    RespostaModal<TM72TRARF> canvi([&](TM72TRARF* parFinestra) { RespostaNom(parFinestra, QStringLiteral("Portada fax")); });
    textos->AccioPropietatsTexte->trigger();
    ASSERT_TRUE(canvi.Respost());
    EXPECT_EQ(FilesReixa(textos), QStringList{QStringLiteral("Portada fax")});
    EXPECT_EQ(Noms({QStringLiteral("FAX")}), QStringList{QStringLiteral("Portada fax")});
    {
        // Each set of answers lives in its own block, so the No given here is finished with before
        // the Yes for the second attempt is set up.
        Caixes caixes({mr::No});
        Prem(Qt::Key_Delete);
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos[0].contains(QStringLiteral("Portada fax")));
        EXPECT_EQ(Noms({QStringLiteral("FAX")}).size(), 1) << "No keeps the text";
    }
    {
        Caixes caixes({mr::Yes});
        Prem(Qt::Key_Delete);
    }
    EXPECT_TRUE(FilesReixa(textos).isEmpty());
    EXPECT_TRUE(Noms({QStringLiteral("FAX")}).isEmpty());
}

TEST_F(CorrespondenceTextsProgramTest, FoldersAreMadeRenamedAndDeletedWithEverythingBelow)
{
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS"})));
    // A private folder.
    RespostaModal<TM72TRARF> nova([&](TM72TRARF* parFinestra) { RespostaNom(parFinestra, QStringLiteral("AVISOS"), 2); });
    Prem(Qt::Key_Insert);
    ASSERT_TRUE(nova.Respost());
    QTreeWidgetItem* avisos = Node(textos, {"CARTAS", "AVISOS"});
    ASSERT_NE(avisos, nullptr);
    EXPECT_EQ(textos->TreeCarpetes->currentItem(), avisos);
    // Sorted among its brothers.
    EXPECT_EQ(Node(textos, {"CARTAS"})->child(0), avisos);
    // Looks for the folder's own row, the one without a name, to check the access letter and the
    // owner, which the tree does not show. The values are trimmed as a fixed-width column may come
    // back padded with blanks.
    auto fila = Biblioteca().Open(QStringLiteral("SELECT X_ACCESO, X_USUARIO FROM TEXTOS WHERE X_CARPETA1='CARTAS' AND "
                                                 "X_CARPETA2='AVISOS' AND X_NOMBRE=''"));
    ASSERT_TRUE(fila->Next());
    EXPECT_EQ(fila->Value(0).toString().trimmed(), QStringLiteral("V"));
    EXPECT_EQ(fila->Value(1).toString().trimmed(), Glob().LUsuari());

    // Renamed through the folder menu's "Propiedades".
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    RespostaModal<TM72TRARF> canvi([&](TM72TRARF* parFinestra) { RespostaNom(parFinestra, QStringLiteral("CLIENTAS")); });
    textos->AccioPropietatsCarpeta->trigger();
    ASSERT_TRUE(canvi.Respost());
    EXPECT_EQ(textos->TreeCarpetes->currentItem()->text(0), QStringLiteral("CLIENTAS"));
    // The path is repeated in each row, so renaming a folder has to change the rows of its
    // subfolders too. The texts of 2018 being found under CLIENTAS proves that the change reached
    // below the folder itself.
    EXPECT_EQ(Noms({QStringLiteral("CARTAS"), QStringLiteral("CLIENTAS"), QStringLiteral("2018")}),
              (QStringList{QStringLiteral("Dañado"), QStringLiteral("Otra bienvenida")}));
    EXPECT_EQ(FilesReixa(textos).size(), 2);

    // Deleted after both questions: the folder, its subfolder and their texts.
    Caixes caixes({mr::Yes, mr::Ok});
    Prem(Qt::Key_Delete);
    ASSERT_EQ(caixes.Textos.size(), 2);
    EXPECT_TRUE(caixes.Textos[0].contains(QStringLiteral("CLIENTAS"))) << caixes.Textos[0].toStdString();
    EXPECT_EQ(Node(textos, {"CARTAS", "CLIENTAS"}), nullptr);
    EXPECT_TRUE(Noms({QStringLiteral("CARTAS"), QStringLiteral("CLIENTAS")}).isEmpty());
    // The subfolder is checked on its own path: a delete that covered the parent's rows alone
    // would leave these behind with no way to reach them from the tree.
    EXPECT_TRUE(Noms({QStringLiteral("CARTAS"), QStringLiteral("CLIENTAS"), QStringLiteral("2018")}).isEmpty());

    // The root is no folder to delete.
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, textos->NodeCarpetaArrel));
    EXPECT_FALSE(Finestra()->BotoSUP->isEnabled());
}

TEST_F(CorrespondenceTextsProgramTest, F4WritesTheRtfFileAndAsksAgainWhenItCannot)
{
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Bienvenida")));
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // A "folder" that is a file: nothing can be written below it.
    QFile fals(carpeta.filePath(QStringLiteral("no_es_carpeta")));
    ASSERT_TRUE(fals.open(QIODevice::WriteOnly));
    fals.close();
    const QString impossible = carpeta.filePath(QStringLiteral("no_es_carpeta/Bienvenida.RTF"));
    // The name is given without an extension on purpose. The file is later looked for with .RTF
    // added, so the test also covers the extension being supplied.
    const QString bo = carpeta.filePath(QStringLiteral("Bienvenida"));
    QStringList proposats;
    // The second answer is created only inside the first one, when the first dialog is already
    // open, so that it cannot be taken for that one. The pointer lives outside the handler because
    // the dialog it waits for opens after the handler has ended.
    std::unique_ptr<RespostaModal<QFileDialog>> segon;
    RespostaModal<QFileDialog> primer([&](QFileDialog* parDialeg) {
        proposats << parDialeg->selectedFiles().value(0);
        segon = std::make_unique<RespostaModal<QFileDialog>>([&](QFileDialog* parDialeg2) {
            proposats << parDialeg2->selectedFiles().value(0);
            CapturaFinestra(parDialeg2, QStringLiteral("Taxora7_Correspondencia_Textos_Exportar"));
            parDialeg2->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(bo);
            // QFileDialog makes accept() protected, while in QDialog it is public. The cast makes
            // the call possible, and since the function is virtual the file dialog's own version
            // still runs.
            static_cast<QDialog*>(parDialeg2)->accept();
        });
        parDialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(impossible);
        static_cast<QDialog*>(parDialeg)->accept();
    });
    Prem(Qt::Key_F4);
    ASSERT_TRUE(primer.Respost());
    ASSERT_TRUE(segon && segon->Respost()) << "a file that cannot be written did not open the dialog again";
    ASSERT_EQ(proposats.size(), 2);
    EXPECT_TRUE(proposats[0].endsWith(QStringLiteral("Bienvenida.RTF"))) << proposats[0].toStdString();
    QFile escrit(bo + QStringLiteral(".RTF"));
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly)) << "no .RTF written";
    // The export must be the stored bytes unchanged, not the text read and written again by the
    // editor.
    EXPECT_EQ(escrit.readAll(), cRTFBienvenida);
}

TEST_F(CorrespondenceTextsProgramTest, F3FindsByNameAndByContentAndDownAndUpWalkTheMatches)
{
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, textos->NodeCarpetaArrel));
    // By name, from the root with its subfolders: what follows the last point does not count.
    auto cerca = [&](const QString& parValor, bool parContingut, const QString& parCaptura = {}) {
        // The handler copies the value, the place and the capture name, because it runs after this
        // lambda has returned and its parameters no longer exist.
        return std::make_unique<RespostaModal<TM72TRARF>>([=](TM72TRARF* parFinestra) {
            auto* valor = parFinestra->findChild<QLineEdit*>(QStringLiteral("Valor"));
            auto* on = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("BuscarEn"));
            if (!valor || !on) {
                ADD_FAILURE() << "the search asks no value or no place";
                parFinestra->BotoESC->click();
                return;
            }
            EXPECT_TRUE(valor->hasFocus());
            valor->setText(parValor);
            // The first choice searches names and the second searches contents.
            on->PosaItemIndex(parContingut ? 1 : 0);
            if (!parCaptura.isEmpty())
                CapturaFinestra(parFinestra, parCaptura);
            parFinestra->BotoINT->click();
        });
    };
    {
        Caixes caixes;
        // The digits occur only after the point in "Recordatorio plazo.2018" and as a folder's
        // name. Neither counts, so the expected result is the message and no active search.
        auto resposta = cerca(QStringLiteral("2018"), false);
        Prem(Qt::Key_F3);
        ASSERT_TRUE(resposta->Respost());
        EXPECT_EQ(caixes.Textos, QStringList{Text(119)}) << "a year after the point is no match";
        EXPECT_FALSE(textos->CercaTXT_Activa);
    }
    {
        auto resposta = cerca(QStringLiteral("bienvenida"), false, QStringLiteral("Taxora7_Correspondencia_Textos_Buscar"));
        Prem(Qt::Key_F3);
        ASSERT_TRUE(resposta->Respost());
    }
    ASSERT_TRUE(textos->CercaTXT_Activa);
    EXPECT_EQ(textos->TreeCarpetes->currentItem(), Node(textos, {"CARTAS", "CLIENTES"}));
    // The search was typed in lower case and stops at a name with a capital, so case is ignored.
    // Within CLIENTES the other text does not match, which is why Down then goes on into the
    // subfolder 2018.
    EXPECT_EQ(textos->NomTexteSeleccionat(), QStringLiteral("Bienvenida"));
    EXPECT_EQ(Finestra()->focusWidget(), textos->ReixaTextos->Site());
    Prem(Qt::Key_Down);
    EXPECT_EQ(textos->TreeCarpetes->currentItem(), Node(textos, {"CARTAS", "CLIENTES", "2018"}));
    EXPECT_EQ(textos->NomTexteSeleccionat(), QStringLiteral("Otra bienvenida"));
    {
        Caixes caixes;
        Prem(Qt::Key_Down);
        EXPECT_EQ(caixes.Textos, QStringList{Text(120)});
        // At the last match Down reports the end and stays where it is; it does not start again
        // from the first one.
        EXPECT_EQ(textos->NomTexteSeleccionat(), QStringLiteral("Otra bienvenida"));
    }
    Prem(Qt::Key_Up);
    EXPECT_EQ(textos->NomTexteSeleccionat(), QStringLiteral("Bienvenida"));
    // F3 again ends it: Down is the grid's own again.
    Prem(Qt::Key_F3);
    EXPECT_FALSE(textos->CercaTXT_Activa);

    // By content: the damaged text is skipped, the names that hold it come first by folder.
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, textos->NodeCarpetaArrel));
    {
        // The asterisk stands for whatever lies between the two words: the text reads "recordamos
        // el plazo del modelo 303". No text's name contains this, so a match can come only from
        // the content.
        auto resposta = cerca(QStringLiteral("recordamos*303"), true);
        Prem(Qt::Key_F3);
        ASSERT_TRUE(resposta->Respost());
    }
    EXPECT_EQ(textos->NomTexteSeleccionat(), QStringLiteral("Recordatorio plazo.2018"));
    {
        // There is one match, so the first Down must already give the message that there are no
        // more.
        Caixes caixes;
        Prem(Qt::Key_Down);
        EXPECT_EQ(caixes.Textos, QStringList{Text(120)});
    }
    // A change of page ends the search.
    ClicaPestanya(Finestra()->PageControl, Finestra()->PaginaEnvios());
    EXPECT_FALSE(textos->CercaTXT_Activa);
}

TEST_F(CorrespondenceTextsProgramTest, F2MakesTheTextTheMessageOrAttachesIt)
{
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS", "CLIENTES"})));
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Bienvenida")));
    TM72CorrespondenciaEnvios* envios = Finestra()->PaginaEnvios();
    {
        // The form is empty at this point, so the page asks whether the text should become the
        // message. Yes takes it as the body and uses its name as the subject.
        Caixes caixes({mr::Yes});
        Prem(Qt::Key_F2);
        ASSERT_EQ(caixes.Textos, QStringList{Text(978)});
    }
    EXPECT_EQ(Finestra()->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_TRUE(envios->EditorMissatge().toPlainText().contains(QStringLiteral("le damos la bienvenida")));
    EXPECT_EQ(envios->EAsunto()->text(), QStringLiteral("Bienvenida"));
    // A message has no sheet of paper around it, so the editor must not take a page margin from
    // the text.
    EXPECT_EQ(envios->EditorMissatge().Pagina.MarginLeft, 0);
    EXPECT_EQ(envios->Adjunts().Count(), 0);

    // With a message already there, a double click attaches the text without asking.
    ClicaPestanya(Finestra()->PageControl, textos);
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Recordatorio plazo.2018")));
    // No answers are given, because no box is expected. The object is still needed to record one
    // if it appears, and the empty list below is the proof that nothing was asked.
    Caixes ningu;
    tM72StringGrid* reixa = textos->ReixaTextos;
    // The row has been selected by the click above, so Row() gives the place to double-click. The
    // point is converted to the viewport's coordinates as in ClicaTexte.
    QTest::mouseDClick(reixa->Site()->viewport(), Qt::LeftButton, {},
                       reixa->Site()->viewport()->mapFrom(reixa, reixa->RectangleCelda(0, reixa->Row()).center()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ningu.Textos.isEmpty());
    EXPECT_EQ(Finestra()->PaginaActiva(), TM72Correspondencia::pgEnvios);
    // The subject is still that of the first text, which shows that the second one was attached
    // and did not replace the message.
    EXPECT_EQ(envios->EAsunto()->text(), QStringLiteral("Bienvenida"));
    ASSERT_EQ(envios->Adjunts().Count(), 1);
    const tM72Adjunt adjunt = envios->Adjunts().GetAdjunt(0);
    EXPECT_EQ(adjunt.Nom, QStringLiteral("Recordatorio plazo.2018"));
    ASSERT_EQ(adjunt.FitxersAdjunts.size(), 1);
    // The attachment is a copy on disk marked as temporary, while the name shown to the recipient
    // is kept apart in NomOutlook and carries the extension. The two names must not be confused
    // when the file is opened or sent.
    EXPECT_TRUE(adjunt.FitxersAdjunts[0].NomDiscEsTemporal);
    EXPECT_EQ(adjunt.FitxersAdjunts[0].NomOutlook, QStringLiteral("Recordatorio plazo.2018.RTF"));
    QFile temporal(adjunt.FitxersAdjunts[0].NomDisc);
    ASSERT_TRUE(temporal.open(QIODevice::ReadOnly));
    EXPECT_EQ(temporal.readAll(), cRTFPlazo);
    // The form is emptied so that TearDown closes a window with no message or attachment pending.
    envios->BuidaFormulari();
}

TEST_F(CorrespondenceTextsProgramTest, AnotherUsersReadOnlyTextIsPreviewedButNeitherDesignedNorDeleted)
{
    // Three cases of access are set up: a text of another user that all may read (R), one private
    // to BEA, who enters below, and one private to somebody else (V). The rows are inserted before
    // the change of user and the opening of the page.
    Fila({"CARTAS"}, "De Ana", "R", "ANA", "{\\rtf1 Texto de Ana para todos\\par}");
    Fila({"CARTAS"}, "Privado de Bea", "V", "BEA", "{\\rtf1 Solo de Bea\\par}");
    Fila({"CARTAS"}, "Privado de Ana", "V", "ANA", "{\\rtf1 Solo de Ana\\par}");
    DefineixNivell(QStringLiteral("CORREO"), {});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("BEA"), QStringLiteral("clave2"), QStringLiteral("CORREO")));
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS"})));
    // Another user's private text is not listed.
    EXPECT_EQ(FilesReixa(textos), (QStringList{QStringLiteral("De Ana"), QStringLiteral("Privado de Bea")}));
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("De Ana")));
    EXPECT_FALSE(Finestra()->BotoConfig->isEnabled());
    EXPECT_FALSE(Finestra()->BotoSUP->isEnabled());
    // Reading is allowed, so the accept button, which here opens the preview, stays enabled while
    // designing and deleting are not.
    EXPECT_TRUE(Finestra()->BotoINT->isEnabled());
    // Nor from the menu, whose items follow the buttons.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(textos->AccioEditaTexte->isEnabled());
        EXPECT_FALSE(textos->AccioEsborraTexte->isEnabled());
        EXPECT_TRUE(textos->AccioNouTexte->isEnabled());
        textos->MenuTextos->close();
    });
    // The event is sent to the viewport, the widget that would receive it from a real right click.
    // The menu needs both the local and the screen position.
    QWidget* vista = textos->ReixaTextos->Site()->viewport();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, vista->rect().center(), vista->mapToGlobal(vista->rect().center()));
    QCoreApplication::sendEvent(textos->ReixaTextos->Site()->viewport(), &menu);
    QCoreApplication::processEvents();
    // The delete key does nothing to it.
    Prem(Qt::Key_Delete);
    EXPECT_TRUE(Noms({QStringLiteral("CARTAS")}).contains(QStringLiteral("De Ana")));

    QStringList pagina;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        // The preview keeps the page as a list of drawing records, so what would be printed can be
        // read without comparing images. Lines and other shapes are left out by their type.
        for (const tLLDrawRecord& registre : parPreview->Meta.Registres)
            if (registre.Type == tLLDrawRecord::Text)
                pagina << registre.Texte;
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_Correspondencia_Textos_Preview"));
        parPreview->Cancelar->click();
    });
    Clica(Finestra()->BotoINT);
    ASSERT_TRUE(preview.Respost()) << "the text did not reach the preview";
    // One sentence may be drawn in several pieces, so they are joined with blanks before it is
    // looked for.
    EXPECT_TRUE(pagina.join(u' ').contains(QStringLiteral("Texto de Ana para todos"))) << pagina.join(u'|').toStdString();

    // Her own private text she designs, but neither deletes nor changes.
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Privado de Bea")));
    EXPECT_TRUE(Finestra()->BotoConfig->isEnabled());
    EXPECT_FALSE(Finestra()->BotoSUP->isEnabled());
}

TEST_F(CorrespondenceTextsProgramTest, ThePreviewPrintsTheTextsLetterheadOnlyWithTheLetterheadOn)
{
    // The letterhead is in the RTF header group and the letter in the body, so the two can be told
    // apart on the printed page by their words alone.
    Fila({"CARTAS"}, "Con membrete", "U", "X",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\header\\pard\\f0 MEMBRETE ACME\\par}\\pard\\f0 Cuerpo de la carta\\par}");
    Textos* textos = ObreTextos();
    ASSERT_NE(textos, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaCarpeta(textos, Node(textos, {"CARTAS"})));
    ASSERT_NO_FATAL_FAILURE(ClicaTexte(textos, QStringLiteral("Con membrete")));
    // Opens the preview, collects the page's text and closes it, once per call. It returns a
    // string, so the check inside is a non-fatal one: a fatal assertion needs a function returning
    // void.
    auto pagina = [&] {
        QStringList textosPagina;
        RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
            for (const tLLDrawRecord& registre : parPreview->Meta.Registres)
                if (registre.Type == tLLDrawRecord::Text)
                    textosPagina << registre.Texte;
            parPreview->Cancelar->click();
        });
        Clica(Finestra()->BotoINT);
        EXPECT_TRUE(preview.Respost()) << "the text did not reach the preview";
        return textosPagina.join(u' ');
    };
    // The window may open with the letterhead on or off. It is brought to off first, so that the
    // single click further down is known to turn it on.
    if (Finestra()->MembreteActivat)
        Clica(Finestra()->BotoMembrete);
    ASSERT_FALSE(Finestra()->MembreteActivat);
    const QString sense = pagina();
    // The body is checked together with the missing letterhead; otherwise an empty page would pass
    // as a page without one.
    EXPECT_TRUE(sense.contains(QStringLiteral("Cuerpo de la carta"))) << sense.toStdString();
    EXPECT_FALSE(sense.contains(QStringLiteral("MEMBRETE ACME"))) << sense.toStdString();
    Clica(Finestra()->BotoMembrete);
    ASSERT_TRUE(Finestra()->MembreteActivat);
    const QString amb = pagina();
    EXPECT_TRUE(amb.contains(QStringLiteral("MEMBRETE ACME"))) << amb.toStdString();
    EXPECT_TRUE(amb.contains(QStringLiteral("Cuerpo de la carta"))) << amb.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    // The result becomes the exit status of the process, by which whoever runs the program learns
    // whether the tests passed.
    return ExecutaProves(argc, argv);
}
