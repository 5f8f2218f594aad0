// The old rich-text control under the started framework: what it tells the old main window,
// the keys it keeps from the text, and the letters it loads from memo fields (python3-dbf
// tables) and files with their merge-field placeholders adjusted.

#include "StartedFramework.h"

#include "../../tests/CorrespondenceFixture.h"

#include "CapturaFinestres.h"
#include "M72.Defs.Missatges.h"
#include "RichTextControl.h"

#include <QApplication>
#include <QFile>

namespace {

// Records the framework messages the main window receives.
class RegistreMissatgesRTF : public QObject {
public:
    // A copy of the number and both parameters, since the event itself is gone once it has been
    // delivered.
    struct TMissatge {
        int Numero;
        qintptr W;
        qintptr L;
    };
    QList<TMissatge> Rebuts;

protected:
    // Type is checked first, which makes the cast valid. Returning true stops the message here, so
    // the main window never acts on it; other events pass on untouched.
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == tM72Missatge::Tipus()) {
            const auto* missatge = static_cast<tM72Missatge*>(parEvent);
            Rebuts.append({missatge->Numero(), missatge->WParam(), missatge->LParam()});
            return true;
        }
        return QObject::eventFilter(parObjecte, parEvent);
    }
};

class RichTextControl : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        // Installed after the start-up, so messages sent while the program starts are not in
        // Rebuts and the tests count from zero.
        principal_->installEventFilter(&registre_);
        // A fatal failure here keeps the test body from running without its tables.
        ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("rtf"), CamiLocal(QStringLiteral("C:\\VELTR\\"))));
    }
    void TearDown() override
    {
        taula_.Close();
        principal_->removeEventFilter(&registre_);
        StartedFramework::TearDown();
    }
    // Opens the table afresh and walks to row parFila, counted from 1: Fila(4) is First and three
    // Next. The reference is to the fixture's one table, so a later call moves whatever an earlier
    // one returned.
    TM61Taula& Fila(int parFila)
    {
        taula_.Close();
        taula_.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula_.SetTableName(QStringLiteral("TXDOC01.DBF"));
        taula_.Obre();
        taula_.First();
        for (int i = 1; i < parFila; ++i)
            taula_.Next();
        return taula_;
    }

    RegistreMissatgesRTF registre_;
    TM61Taula taula_;
};

TEST_F(RichTextControl, ItTellsTheMainWindowAndKeepsPrintAndSpellingKeysFromTheText)
{
    TM61WPRichText editor;
    // Constructing the editor is enough to send the first message. The sizes checked below are
    // cumulative: 1, then 2, then 4.
    ASSERT_EQ(registre_.Rebuts.size(), 1);
    EXPECT_EQ(registre_.Rebuts[0].Numero, 1896);
    EXPECT_EQ(registre_.Rebuts[0].W, qintptr(&editor));
    editor.NotificaFinestraPrincipal(true);
    ASSERT_EQ(registre_.Rebuts.size(), 2);
    EXPECT_EQ(registre_.Rebuts[1].Numero, 1895);
    EXPECT_EQ(registre_.Rebuts[1].W, qintptr(&editor));

    editor.show();
    QTest::keyClick(&editor, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_A);
    // Lets any message still queued arrive before the count.
    QApplication::processEvents();
    // Two more messages for three keys: Ctrl+P gives -1 and Ctrl+O gives -3, while the plain A
    // sends none and is the only one to reach the text.
    ASSERT_EQ(registre_.Rebuts.size(), 4);
    EXPECT_EQ(registre_.Rebuts[2].Numero, 1894);
    EXPECT_EQ(registre_.Rebuts[2].W, -1);
    EXPECT_EQ(registre_.Rebuts[3].Numero, 1894);
    EXPECT_EQ(registre_.Rebuts[3].W, -3);
    EXPECT_EQ(registre_.Rebuts[3].L, 0);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("a"));
}

TEST_F(RichTextControl, ALetterFromAMemoFieldShowsItsMergeFieldsAsWideAsTheirNames)
{
    TM61WPRichText editor;
    editor.resize(700, 300);
    ASSERT_TRUE(CarregaEditorRTFDeCamp(editor, Fila(4), QStringLiteral("D_TEXTO")));
    // The first field takes 12 characters, as its 0012 says: NOMBRE (6), a space, four X and the
    // closing question mark.
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Estimado NOMBRE XXXX?, su NIF NOMB y CIF XXXX."));
    EXPECT_EQ(editor.DarrerFormatLectura(), QStringLiteral("-ignoreunkownfonts"));
    EXPECT_EQ(editor.Pagina, PaginaRTFM61());
    // The fields stay fields under their names.
    QTextCursor cursor(editor.document());
    // "Estimado " fills positions 0 to 8, so the field runs from 9 to 20 and this cursor stands
    // inside it.
    cursor.setPosition(12);
    EXPECT_EQ(cursor.charFormat().property(rtf::MergeFieldProperty).toString(), QStringLiteral("0012NOMBRE?"));
    editor.show();
    CapturaFinestra(&editor, QStringLiteral("old-richtext-merge-fields"));

    // A letter cut in the middle leaves an empty text on the framework's page, and says so.
    editor.setPlainText(QStringLiteral("anterior"));
    // The text put in beforehand proves that the load clears the editor even when it fails. The
    // result is what tells a cut letter (false) from an empty field (true), as both leave no text.
    EXPECT_FALSE(CarregaEditorRTFDeCamp(editor, Fila(2), QStringLiteral("D_TEXTO")));
    EXPECT_TRUE(editor.toPlainText().isEmpty());
    EXPECT_EQ(editor.Pagina, PaginaRTFM61());
    // An empty field is an empty letter.
    editor.setPlainText(QStringLiteral("anterior"));
    EXPECT_TRUE(CarregaEditorRTFDeCamp(editor, Fila(3), QStringLiteral("D_TEXTO")));
    EXPECT_TRUE(editor.toPlainText().isEmpty());
}

TEST_F(RichTextControl, FilesLoadWithTheirFormatAndAMissingOrEmptyOneIsAnEmptyText)
{
    TM61WPRichText editor;
    const QString carpeta = CamiLocal(QStringLiteral("C:\\VELTR\\")) + QLatin1Char('/');
    {
        // Opening for writing is enough to create the file with no bytes. Both files close at the
        // end of this block, so their content is on disk before the editor reads it.
        QFile buit(carpeta + QStringLiteral("BUIT.RTF"));
        ASSERT_TRUE(buit.open(QIODevice::WriteOnly));
        QFile carta(carpeta + QStringLiteral("CARTA.RTF"));
        ASSERT_TRUE(carta.open(QIODevice::WriteOnly));
        carta.write("{\\rtf1\\ansi Hola {\\field{\\*\\fldinst MERGEFIELD 0010NOMBRE??}{\\fldrslt N}}\\par}");
    }
    editor.setPlainText(QStringLiteral("anterior"));
    // A file that does not exist also gives true, so the result alone does not reveal that it was
    // missing.
    EXPECT_TRUE(editor.CarregaDeFitxer(QStringLiteral("C:\\VELTR\\NOHAY.RTF")));
    EXPECT_TRUE(editor.toPlainText().isEmpty());
    editor.setPlainText(QStringLiteral("anterior"));
    EXPECT_TRUE(editor.CarregaDeFitxer(QStringLiteral("C:\\VELTR\\BUIT.RTF")));
    EXPECT_TRUE(editor.toPlainText().isEmpty());

    EXPECT_TRUE(editor.CarregaDeFitxer(QStringLiteral("C:\\VELTR\\CARTA.RTF"), true, QStringLiteral("RTF")));
    // The option is joined straight after "RTF", but with a comma after "-nostyles" below.
    EXPECT_EQ(editor.DarrerFormatLectura(), QStringLiteral("RTF-ignoreunkownfonts"));
    // Width 10 from 0010: NOMBRE (6), a space, one X and the two question marks. The stored result
    // "N" is not shown.
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Hola NOMBRE X??"));
    // The same letter by its local path, which is accepted as well as the C: one.
    EXPECT_TRUE(editor.CarregaDeFitxer(carpeta + QStringLiteral("CARTA.RTF"), true, QStringLiteral("-nostyles")));
    EXPECT_EQ(editor.DarrerFormatLectura(), QStringLiteral("-nostyles,-ignoreunkownfonts"));
}

}  // namespace
