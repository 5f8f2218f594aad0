// The old RTF editor window after the old program's start: the e-mail footer of "Pié de E-Mail"
// stored in the INC table's "I_PPEMAIL", a letter of the "Archivos" page saved with its letterhead
// as the "MEMBRETE" marker, fields and "#name#" tables from the field list's answers, the question
// of closing ("Regresar", a failing "Si"), and another user's private file refused by the import.

#include "RtfEditorSteps.h"
#include "ProcesPython.h"

#include "M61RTFED.Regles.h"
#include "MessageReportSteps.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "StoredRtf.h"
#include "TableList.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTextTable>

namespace {

// Runs the whole editor window, from the menu, the correspondence window or a direct call, and
// checks the INC table, the saved letters and the messages shown. The tests act inside the editor
// through functions registered before the click that opens it, and the texts of answered messages
// gather in fMissatges in the order they appeared. The fixture's helpers prepare and read the
// tables of the e-mail footer, and the PDF printers serve the preview. TearDown also removes what
// a test may have left under a letter's name.
class RtfEditorWindow : public RtfEditorSteps, protected ImpressoresPdfProva {
protected:
    // The tax module's INC table is slot 18 of the table list (the start-up fixture names another).
    static void TaulaIncAlSlot18()
    {
        // The slot is renamed in place. Its keys belong to the table named before, and a table
        // already open would still be on the old file, so the keys are cleared and the table is
        // closed.
        M61DefFitx& slot = M61GLOB->Fitxers[18];
        slot.Nom = QStringLiteral("TXINC");
        slot.Claus.clear();
        if (slot.Taula && slot.Taula->Active())
            slot.Taula->Close();
    }
    void TearDown() override
    {
        // This runs after every test of the fixture, including those that installed no printers.
        // Two tests put a folder in the place of BLOQUEADA.RTF; if it stayed, the next Carta of
        // that name could not open its file. When no such folder exists, nothing is removed.
        TreuImpressoresPdf();
        QDir(LocalCarta(QStringLiteral("BLOQUEADA.RTF"))).removeRecursively();
        RtfEditorSteps::TearDown();
    }
    // The installation's report library with its master e-mail footer "M61PIE", keyed by TAG1.
    static void LlibreriaInformes()
    {
        // The generated files live in a folder that is deleted when this function returns, so they
        // are copied out before the index is built.
        QTemporaryDir carpeta;
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(CORRESPONDENCE_FIXTURES "/make_correspondence.py"), QStringLiteral("rtf"),
                                     carpeta.path()}),
                  0);
        for (const char* extensio : {".DBF", ".FPT"}) {
            // QFile::copy does not overwrite, so a library left by an earlier run has to go first.
            QFile::remove(LocalVeltr(QStringLiteral("TXLRM") + QLatin1String(extensio)));
            ASSERT_TRUE(QFile::copy(QDir(carpeta.path()).filePath(QStringLiteral("TXLRM") + QLatin1String(extensio)),
                                    LocalVeltr(QStringLiteral("TXLRM") + QLatin1String(extensio))));
        }
        // The copied table comes without its index, so TAG1 on NOMBRE is built here; the table is
        // opened exclusively for that and closed again so that the editor can open it.
        TM61Taula llibreria;
        llibreria.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        llibreria.SetTableName(QStringLiteral("TXLRM.DBF"));
        llibreria.Exclusive = true;
        llibreria.Obre();
        llibreria.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("NOMBRE"), QString(), false, false);
        llibreria.CreaIndex(DonaNomIndex(llibreria.DonaNomComplet()));
        llibreria.Close();
    }
    // The document of the INC table's field, as the old framework reads it.
    static QByteArray DocumentInc(const QString& parCamp)
    {
        // The table is opened afresh on each call, so what is read is what was stored and not a
        // record still held by the editor. The first record is the one read.
        TM61Taula inc;
        inc.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        inc.SetTableName(QStringLiteral("TXINC01.DBF"));
        inc.Obre();
        inc.First();
        QByteArray dades;
        QBuffer stream(&dades);
        stream.open(QIODevice::ReadWrite);
        // The footer goes through the framework's own RTF loader, which writes into dades by way
        // of the buffer; other fields are taken as their plain bytes.
        if (parCamp == u"I_PPEMAIL")
            CarregaRTFDeCamp(stream, inc, parCamp);
        else
            dades = inc.FieldByName(parCamp).AsBytes();
        inc.Close();
        return dades;
    }
};

TEST_F(RtfEditorWindow, TheEMailFooterIsStoredInTheIncTablesFooterField)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // Both tables are prepared before the menu item is triggered, because the editor looks for the
    // company's footer and then the master one while it opens.
    TaulaIncAlSlot18();
    LlibreriaInformes();
    // Another document of the same record, compared at the end to show that storing the footer
    // leaves it as it was.
    const QByteArray capcaleraAbans = DocumentInc(QStringLiteral("I_CINFORME"));
    QAction* item = principal->ItemMenu(3104);
    ASSERT_NE(item, nullptr);
    bool obert = false;
    QString titol;
    // The flags start at the opposite of what is expected, so an answer that did not run cannot
    // pass for a correct window.
    bool membreteActiu = true;
    bool paginaActiva = true;
    bool peuVisible = false;
    QString mestre;
    QString perDefecte;
    ResponModal("TM61RTFEDF", [&](QWidget* parModal) {
        auto* editor = static_cast<TM61RTFEDF*>(parModal);
        obert = true;
        titol = editor->windowTitle();
        membreteActiu = editor->BotoMEMBRETE->isEnabled();
        paginaActiva = editor->BotoPAGINA->isEnabled();
        peuVisible = editor->BotoDefectoPIE->isVisible();
        // The company has no footer of its own: the master footer shows; "Por defecto" loads it again.
        mestre = editor->eDITORRTF->toPlainText();
        // The text is emptied first, so what is read after the click can only have come from the
        // button.
        editor->eDITORRTF->clear();
        editor->BotoDefectoPIE->click();
        perDefecte = editor->eDITORRTF->toPlainText();
        EscriuAlFinal(editor, QStringLiteral("Asesoría Fiscal Gómez - www.asesoriagomez.es"));
        CapturaFinestra(editor, QStringLiteral("TM61RTFEDF_PieEMail"));
        editor->BotoACEPTAR->click();
    });
    item->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(obert) << "Pié de E-Mail opened no editor";
    EXPECT_EQ(titol, QStringLiteral("Pié de E-Mail"));
    EXPECT_FALSE(membreteActiu);
    EXPECT_FALSE(paginaActiva);
    EXPECT_TRUE(peuVisible);
    EXPECT_EQ(mestre.trimmed(), QStringLiteral("Pie general M61PIE"));
    EXPECT_EQ(perDefecte.trimmed(), QStringLiteral("Pie general M61PIE"));
    const QByteArray peu = DocumentInc(QStringLiteral("I_PPEMAIL"));
    EXPECT_TRUE(peu.startsWith("{\\rtf")) << peu.left(80).toStdString();
    // The search uses the unaccented part of the typed line, since RTF may write accented letters
    // as escapes.
    EXPECT_TRUE(peu.contains("www.asesoriagomez.es")) << peu.toStdString();
    EXPECT_EQ(DocumentInc(QStringLiteral("I_CINFORME")), capcaleraAbans);
}

// A caller that asks the editor to keep the file's date gets the letter saved with the date it
// had; without it the save dates the file now.
TEST_F(RtfEditorWindow, KeepingTheFilesDateSavesTheLetterWithTheDateItHad)
{
    ASSERT_NE(EntraUsuari(QStringLiteral("A")), nullptr);
    const QDateTime abans(QDate(2025, 3, 14), QTime(9, 30));
    for (const bool mantenir : {true, false}) {
        SCOPED_TRACE(mantenir);
        // The letter is written again for each case, so the second does not start from the text
        // and date the first one left.
        Carta(QStringLiteral("FECHADA.RTF"), "Carta de la liquidaci\\'f3n del primer trimestre.");
        QFile fitxer(LocalCarta(QStringLiteral("FECHADA.RTF")));
        ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
        // The date is set after Carta has finished writing, as a later write would replace it;
        // QFile needs the file open to change its time.
        ASSERT_TRUE(fitxer.setFileTime(abans, QFileDevice::FileModificationTime));
        fitxer.close();
        ResponModal("TM61RTFEDF", [](QWidget* parModal) {
            auto* editor = static_cast<TM61RTFEDF*>(parModal);
            EscriuAlFinal(editor, QStringLiteral(" Revisada."));
            editor->BotoACEPTAR->click();
        });
        TM61OpcionsEditorRTF opcions;
        opcions.MantenirDataFitxer = mantenir;
        // The editor is opened by a direct call here, which returns after its window closes. The
        // result is the same 4 in both cases, so the option changes the date and not the outcome.
        EXPECT_EQ(EditaFitxerRTF(LocalCarta(QStringLiteral("FECHADA.RTF")), opcions), 4);
        EXPECT_TRUE(LlegeixCarta(QStringLiteral("FECHADA.RTF")).contains("Revisada")) << "the letter was not saved";
        const QDateTime despres = QFileInfo(LocalCarta(QStringLiteral("FECHADA.RTF"))).lastModified();
        // The old date lies far in the past, so a margin of one day tells a fresh date from the
        // kept one without depending on the clock's precision.
        if (mantenir)
            EXPECT_EQ(despres, abans);
        else
            EXPECT_GT(despres, abans.addDays(1));
    }
}

TEST_F(RtfEditorWindow, ALetterheadIsSavedAsItsMarkerOnTheFirstAndAllPages)
{
    // The letter starts with a single header block holding the letterhead text; the test expects
    // two blocks after saving, each with the marker in place of that text.
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("CARTA CLIENTE.RTF"), "Muy se\\'f1ores nuestros:", "ASESORES GOMEZ SL  Calle Mayor 1  Madrid");
    });
    ASSERT_NE(finestra, nullptr);
    bool teMembrete = false;
    EditaCarta(finestra, QStringLiteral("CARTA CLIENTE"), [&](TM61RTFEDF* parEditor) {
        teMembrete = parEditor->TeMembrete();
        EscriuAlFinal(parEditor, QStringLiteral(" Les recordamos el plazo del modelo 303."));
        CapturaFinestra(parEditor, QStringLiteral("TM61RTFEDF_Carta"));
        parEditor->BotoACEPTAR->click();
    });
    EXPECT_TRUE(teMembrete);
    rtf::RichText guardat;
    ASSERT_TRUE(rtf::ReadRich(LlegeixCarta(QStringLiteral("CARTA CLIENTE.RTF")), guardat));
    EXPECT_TRUE(guardat.Body->toPlainText().contains(QStringLiteral("plazo del modelo 303")));
    int capcaleres = 0;
    for (const rtf::HeaderFooter& bloc : guardat.HeadersFooters)
        if (bloc.Kind == rtf::HeaderFooterKind::Header) {
            ++capcaleres;
            EXPECT_EQ(bloc.Text->toPlainText().trimmed(), QStringLiteral("MEMBRETE"));
        }
    // The one header read becomes two on saving, so that the first page and the other pages both
    // carry the marker.
    EXPECT_EQ(capcaleres, 2) << "the first page's and the other pages' headers";
}

TEST_F(RtfEditorWindow, FieldListAnswersInsertFieldsAndDetailTables)
{
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("FACTURA.RTF"), "Importe: ");
    });
    ASSERT_NE(finestra, nullptr);
    EditaCarta(finestra, QStringLiteral("FACTURA"), [&](TM61RTFEDF* parEditor) {
        // The three answers are inserted one after another from the end of the text, which is why
        // the fields are expected below in the same order.
        parEditor->eDITORRTF->moveCursor(QTextCursor::End);
        parEditor->InsereixRespostaLlistaCamps(QStringLiteral("#IMPORTE,12#"));
        parEditor->InsereixRespostaLlistaCamps(QStringLiteral("0030?CLIENTES.C_NOMBRE"));
        parEditor->InsereixRespostaLlistaCamps(QStringLiteral("#DETALLE#"));
        CapturaFinestra(parEditor, QStringLiteral("TM61RTFEDF_Campos"));
        const QList<rtf::MergeFieldRef> camps = rtf::MergeFields(*parEditor->eDITORRTF->document());
        // The count is asserted before the list is indexed, as QList does not accept an index past
        // its end.
        ASSERT_EQ(camps.size(), 3);
        // The 12 after the comma becomes a four-digit prefix, 0012, and leaves the visible name:
        // #IMPORTE# is 7 letters and 2 signs, so the field is 9 characters long.
        EXPECT_EQ(camps[0].Name, QStringLiteral("0012#IMPORTE#"));
        EXPECT_EQ(camps[0].Length, 9);  // shows #IMPORTE#
        // Here the answer already starts with its four digits, and the question mark moves from
        // behind them to the end of the name. The field takes up the 30 characters of its prefix.
        EXPECT_EQ(camps[1].Name, QStringLiteral("0030CLIENTES.C_NOMBRE?"));
        EXPECT_EQ(camps[1].Length, 30);
        // An answer without a length gets that of its own text: #DETALLE# has 9 characters, hence
        // 0009.
        EXPECT_EQ(camps[2].Name, QStringLiteral("0009#DETALLE#"));
        QTextCursor cursor(parEditor->eDITORRTF->document());
        // The field's position is used to find the table around it; currentTable gives null when
        // the position is outside a table.
        cursor.setPosition(camps[2].Position);
        QTextTable* taula = cursor.currentTable();
        ASSERT_NE(taula, nullptr) << "#DETALLE# is not in a table";
        EXPECT_EQ(taula->rows(), 1);
        EXPECT_EQ(taula->columns(), 1);
        EXPECT_EQ(NomTaulaWP(taula->format()), QStringLiteral("#DETALLE#"));
        EXPECT_EQ(AtributWP(taula->cellAt(0, 0).format(), kAtributMarcaCampTaulaWP), 1);
        parEditor->BotoACEPTAR->click();
    });
    const QByteArray rtf = LlegeixCarta(QStringLiteral("FACTURA.RTF"));
    EXPECT_TRUE(rtf.contains("0012#IMPORTE#")) << rtf.toStdString();
    // The table has to reach the file as a real RTF table cell and not as loose text.
    EXPECT_TRUE(rtf.contains("\\cell")) << rtf.toStdString();
}

TEST_F(RtfEditorWindow, RegresarAndAFailingSaveKeepTheWindowOpen)
{
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("BLOQUEADA.RTF"), "Texto original.");
    });
    ASSERT_NE(finestra, nullptr);
    bool obertDespresRegresar = false;
    bool obertDespresFallada = false;
    EditaCarta(finestra, QStringLiteral("BLOQUEADA"), [&](TM61RTFEDF* parEditor) {
        EscriuAlFinal(parEditor, QStringLiteral(" Cambio."));
        RespostaMissatgeAmb(QStringLiteral("Regresar"), QStringLiteral("TM61FDLG_4301"));
        parEditor->BotoCANCELAR->click();
        obertDespresRegresar = parEditor->isVisible();
        // The file cannot be written (a folder took its name): "Si" fails, shows why, and the window stays.
        QFile::remove(LocalCarta(QStringLiteral("BLOQUEADA.RTF")));
        // A folder under the letter's name makes opening it for writing fail whatever the user's
        // permissions are.
        QDir().mkpath(LocalCarta(QStringLiteral("BLOQUEADA.RTF")));
        // Two messages follow from the one click, the question and then the failure, so the two
        // answers are registered in that order.
        RespostaMissatgeAmb(QStringLiteral("Si"));
        RespostaMissatgeAmb(QStringLiteral("Ok"));
        parEditor->BotoCANCELAR->click();
        obertDespresFallada = parEditor->isVisible();
        // "No" leaves without saving.
        EscriuAlFinal(parEditor, QStringLiteral(" Otro."));
        RespostaMissatgeAmb(QStringLiteral("No"));
        parEditor->BotoCANCELAR->click();
    });
    EXPECT_TRUE(obertDespresRegresar);
    EXPECT_TRUE(obertDespresFallada);
    // Four messages are expected: the question answered "Regresar", the question answered "Si",
    // the failure at index 2, and the last question answered "No". The size is checked first
    // because the lines below index up to 2.
    ASSERT_GE(fMissatges.size(), 3);
    EXPECT_EQ(fMissatges[0], TexteSenseHintM61(4301));
    EXPECT_EQ(fMissatges[2], TexteSenseHintM61(1444));
    EXPECT_EQ(fMissatges.last(), TexteSenseHintM61(4301));
    EXPECT_TRUE(QFileInfo(LocalCarta(QStringLiteral("BLOQUEADA.RTF"))).isDir()) << "nothing was written in its place";
}

TEST_F(RtfEditorWindow, ChangesAFailedSaveDidNotKeepAreAskedAboutAgain)
{
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("BLOQUEADA.RTF"), "Texto original.");
    });
    ASSERT_NE(finestra, nullptr);
    EditaCarta(finestra, QStringLiteral("BLOQUEADA"), [&](TM61RTFEDF* parEditor) {
        // The single change of this test: nothing more is typed after the failed save, so the
        // second question shows that the editor still counts the text as unsaved.
        EscriuAlFinal(parEditor, QStringLiteral(" Cambio."));
        QFile::remove(LocalCarta(QStringLiteral("BLOQUEADA.RTF")));
        QDir().mkpath(LocalCarta(QStringLiteral("BLOQUEADA.RTF")));
        RespostaMissatgeAmb(QStringLiteral("Si"));
        RespostaMissatgeAmb(QStringLiteral("Ok"));
        parEditor->BotoCANCELAR->click();
        // The folder goes away; leaving again asks again, and "Si" now keeps the change.
        QDir(LocalCarta(QStringLiteral("BLOQUEADA.RTF"))).removeRecursively();
        // With the folder gone the name is free again, so this save creates the file anew and one
        // answer is enough.
        RespostaMissatgeAmb(QStringLiteral("Si"));
        parEditor->BotoCANCELAR->click();
    });
    // The whole list is compared: question, failure, question. A fourth message, such as a second
    // failure, would break it.
    EXPECT_EQ(fMissatges, (QStringList{TexteSenseHintM61(4301), TexteSenseHintM61(1444), TexteSenseHintM61(4301)}));
    EXPECT_TRUE(LlegeixCarta(QStringLiteral("BLOQUEADA.RTF")).contains("Cambio.")) << "the change was lost";
}

TEST_F(RtfEditorWindow, AnotherUsersPrivateFileIsRefusedByTheImport)
{
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("DESTINO.RTF"), "Carta de destino.");
        Carta(QStringLiteral("B_PRIVADA.RTF"), "Privada de Beatriz.");
        Carta(QStringLiteral("A_PROPIA.RTF"), "Plantilla propia de Ana.");
    });
    ASSERT_NE(finestra, nullptr);
    QString textRefusat;
    QString textPropi;
    EditaCarta(finestra, QStringLiteral("DESTINO"), [&](TM61RTFEDF* parEditor) {
        // The user is A. The file starting with B_ is tried first, so the text read after its
        // refusal is still the letter as it was opened.
        for (const QString& nom : {QStringLiteral("B_PRIVADA.RTF"), QStringLiteral("A_PROPIA.RTF")}) {
            // An answer is registered just for the refused file. One registered for the user's own
            // file would stay waiting and be taken by the question on closing.
            if (nom.startsWith(u'B'))
                RespostaMissatgeAmb(QStringLiteral("Ok"), QStringLiteral("TM61FDLG_1342"));
            // The file the import dialog hands over.
            parEditor->ImportaFitxer(LocalCarta(nom));
            (nom.startsWith(u'B') ? textRefusat : textPropi) = parEditor->eDITORRTF->toPlainText();
        }
        RespostaMissatgeAmb(QStringLiteral("No"));
        parEditor->BotoCANCELAR->click();
    });
    ASSERT_FALSE(fMissatges.isEmpty());
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(1342));
    EXPECT_TRUE(textRefusat.contains(QStringLiteral("Carta de destino."))) << textRefusat.toStdString();
    EXPECT_TRUE(textPropi.contains(QStringLiteral("Plantilla propia de Ana."))) << textPropi.toStdString();
}

TEST_F(RtfEditorWindow, ThePreviewMergesItsOwnTemporaryFileAndLeavesAnotherRunsAlone)
{
    // The printers are put in place before the window opens, so that the preview finds one to lay
    // out its pages with.
    InstallaImpressoresPdf();
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("AVISO.RTF"), "Aviso de vencimiento del modelo 303.");
    });
    ASSERT_NE(finestra, nullptr);
    // Another run's temporary file under the name the preview would take first.
    const QString aliena = QDir(QDir::tempPath()).filePath(QStringLiteral("DOCUMENTO.RTF"));
    // Its content is unlike what the preview would write, so a file overwritten or merged by
    // mistake shows in the comparison below.
    QFile fitxer(aliena);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fitxer.write("{\\rtf1 de otra ejecucion}");
    fitxer.close();
    QString plantillaVista;
    EditaCarta(finestra, QStringLiteral("AVISO"), [&](TM61RTFEDF* parEditor) {
        ResponModal("TM61RTFPWF", [&](QWidget* parModal) {
            // This holds the preview's window title; it stays empty when the preview does not
            // open.
            plantillaVista = parModal->windowTitle();
            parModal->close();
        });
        parEditor->BotoPREVIEW->click();
        RespostaMissatgeAmb(QStringLiteral("No"));
        parEditor->BotoCANCELAR->click();
    });
    // Nothing was typed, so the editor may close without asking; an answer still waiting is
    // dropped here, before it can reach a later dialog.
    OblidaRespostesModals();
    EXPECT_FALSE(plantillaVista.isEmpty()) << "the preview did not open";
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_EQ(fitxer.readAll(), QByteArray("{\\rtf1 de otra ejecucion}"));
    fitxer.close();
    QFile::remove(aliena);
    // The pattern needs the underscore, so it finds names the preview makes for itself and not the
    // other run's DOCUMENTO.RTF.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("DOCUMENTO_*.RTF")}).isEmpty())
        << "the preview's own file is deleted";
}

TEST_F(RtfEditorWindow, APreviewWhoseTemporaryFileCannotBeWrittenSaysSoAndMergesNothing)
{
    TM61MAILEF* finestra = ObreCartes(QStringLiteral("A"), [] {
        Carta(QStringLiteral("AVISO.RTF"), "Aviso de vencimiento del modelo 303.");
    });
    ASSERT_NE(finestra, nullptr);
    bool vistaOberta = false;
    EditaCarta(finestra, QStringLiteral("AVISO"), [&](TM61RTFEDF* parEditor) {
        // This answer is expected to stay unused. Should the preview open after all, it records
        // that and closes it, so the test fails without hanging.
        ResponModal("TM61RTFPWF", [&](QWidget* parModal) {
            vistaOberta = true;
            parModal->close();
        });
        // The temporary folder is a file: nothing can be made in it.
        const bool ambTemporal = qEnvironmentVariableIsSet("TMPDIR");
        // qgetenv gives an empty value both for an unset variable and for an empty one, so whether
        // it was set is noted apart and decides how it is restored.
        const QByteArray temporal = qgetenv("TMPDIR");
        // The path is worked out before TMPDIR changes, because QDir::tempPath reads that variable
        // on Unix.
        const QString noCarpeta = QDir(QDir::tempPath()).filePath(QStringLiteral("NO_CARPETA"));
        QFile fitxer(noCarpeta);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.close();
        qputenv("TMPDIR", QFile::encodeName(noCarpeta));
        RespostaMissatgeAmb(QStringLiteral("Ok"));
        parEditor->BotoPREVIEW->click();
        // The variable belongs to the whole process, so it is put back as soon as the click
        // returns, before the editor closes and other tests run.
        if (ambTemporal)
            qputenv("TMPDIR", temporal);
        else
            qunsetenv("TMPDIR");
        QFile::remove(noCarpeta);
        // No answer is registered for this click: the text is unchanged, so closing asks nothing,
        // which the single message expected below confirms.
        parEditor->BotoCANCELAR->click();
    });
    OblidaRespostesModals();
    EXPECT_FALSE(vistaOberta) << "a preview ran without its text";
    // The failed preview shows the same message, 1444, as a letter that cannot be saved.
    EXPECT_EQ(fMissatges, QStringList{TexteSenseHintM61(1444)});
}

}  // namespace
