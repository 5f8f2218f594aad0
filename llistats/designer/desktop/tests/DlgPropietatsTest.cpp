// The report designer's property dialog on a small report of companies read from embedded
// Firebird and from MariaDB: the pages of a label, a band and the report, values typed and
// chosen as a user does, and the mended cases (a refused value shows what is stored).

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "DesignerFiles.h"
#include "FakePrinterService.h"
#include "FirebirdFixture.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Rtf.h"
#include "ImageItem.h"
#include "Llistats.Generador.DlgPropietats.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.PropEditors.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "MariaDbFixture.h"
#include "Printers.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small picture file of one colour; its name, empty when it could not be written.
QString EscriuDibuix(const QTemporaryDir& parCarpeta, const QString& parNom, QSize parMida, Qt::GlobalColor parColor)
{
    // A new QImage holds undefined pixels, so it is filled before saving. The format is passed as
    // "PNG" because the callers choose names such as "Sello.PNG", and the content must not hang on
    // how the extension is written.
    QImage dibuix(parMida, QImage::Format_RGB32);
    dibuix.fill(parColor);
    const QString fitxer = parCarpeta.filePath(parNom);
    return dibuix.save(fitxer, "PNG") ? fitxer : QString();
}

// A file that begins as an enhanced metafile does.
QString EscriuEmf(const QTemporaryDir& parCarpeta, const QString& parNom)
{
    QFile emf(parCarpeta.filePath(parNom));
    // An unopenable file gives an empty name, as a failed save does in EscriuDibuix; the tests
    // assert on that name before they use it.
    if (!emf.open(QIODevice::WriteOnly))
        return {};
    emf.write(QByteArray("\x01\x00\x00\x00EMF", 7));
    // The QFile goes out of scope on return, which closes and flushes it, so the bytes are on disk
    // before a caller hands the name on.
    return emf.fileName();
}

// A frame dragged with the left button held, as the zones read the mouse; parAbansDeDeixar
// runs with the button still down.
void ArrossegaDins(QWidget* parZona, QPoint parDe, QPoint parA, const std::function<void()>& parAbansDeDeixar)
{
    // sendEvent delivers at once and returns when the zone has handled the event, so the steps run
    // strictly in order with no event loop between them. Each event carries the point in the
    // zone's own coordinates and mapped to the screen.
    auto envia = [parZona](QEvent::Type parTipus, QPoint parPunt, Qt::MouseButton parBoto, Qt::MouseButtons parBotons) {
        QMouseEvent event(parTipus, QPointF(parPunt), parZona->mapToGlobal(QPointF(parPunt)), parBoto, parBotons,
                          Qt::NoModifier);
        QApplication::sendEvent(parZona, &event);
    };
    // A move with no button held comes first, as a pointer arrives over a frame before it presses.
    envia(QEvent::MouseMove, parDe, Qt::NoButton, Qt::NoButton);
    envia(QEvent::MouseButtonPress, parDe, Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing makes the third step land exactly on parA. For a distance of
    // (40, 10) the steps are (13, 3), (27, 7) and (40, 10), the division rounding to whole pixels.
    for (int pas = 1; pas <= 3; ++pas)
        envia(QEvent::MouseMove, parDe + (parA - parDe) * pas / 3, Qt::NoButton, Qt::LeftButton);
    // The callback sees the state in the middle of the drag: all moves are handled but the release
    // has not been sent.
    parAbansDeDeixar();
    // A release names the left button as the one that changed and none as still held, since the
    // button state in a mouse event is the one after the change.
    envia(QEvent::MouseButtonRelease, parA, Qt::LeftButton, Qt::NoButton);
}

// Builds one small database and report per test and opens the designer on it. A test body runs
// inside the modal designer through Obre, picks objects with Selecciona and reads or drives the
// page's editors through Control. The parameter chooses the database engine; everything after the
// connection is the same for both, so no expectation depends on the engine.
class DlgPropietatsTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    // The order matters: the regional format, then the database with its row, then the texts and
    // printer, and last the document, which is initialised with the connection and the printer.
    void SetUp() override
    {
        // The Spanish format makes the decimal sign a comma. The tests type "+0,5" and expect
        // "0,2", so another format would break their texts and their conversions.
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        // Only the CREATE DATABASE statement differs between the engines; this table definition is
        // appended to both scripts.
        const QString taula = QStringLiteral(
            "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40));\r\n");
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            // The database name is the case's prefix plus "P", the same name that the script below
            // creates.
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("P"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix() +
                                   QStringLiteral("P` DEFAULT CHARACTER SET utf8;\r\n") + taula);
        } else {
            // For Firebird the database is a file under the test's own root folder, so the
            // connection and the CREATE DATABASE statement must name the same path.
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("P.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("P.GDB") +
                                   QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taula);
        }
        // One row is enough: the tests look at the columns and the layout, not at how many
        // companies are listed.
        connexio.ExecuteScript(QStringLiteral("INSERT INTO TXEMP VALUES (1, 'Gestoria Lopez SL');\r\n"));
        connexio.Connect();
        glob = std::make_unique<tM72GLOB>(QStringList{});
        InstallaTraduccioEscriptori();
        glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
        // The printer works on a fake service, so the page and its measures do not depend on the
        // printers installed on the machine.
        impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
        impressora->ActivaImpressora(QStringLiteral("Oficina laser"));

        // The report, its bands and their items are created with a parent and kept here as plain
        // pointers; the fixture never deletes them one by one. Their sizes are chosen so that a
        // change shows: different left positions, unequal sides, one turned label.
        document = std::make_unique<tLLDocument>();
        informe = new tLLInforme(document.get());
        // Stored as a single line with four clauses; the page of the report is expected to show it
        // on four lines.
        informe->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP WHERE E_NUMERO > 0 ORDER BY E_NUMERO");
        informe->Papel.Tipo = tLLTP_DINA4;
        // The left margin of 1 cm is what separates stored from shown left positions: an item at
        // LeftCm 1 shows as 2 in its editor. Tops are shown as stored, without the upper margin.
        informe->Papel.MargenIzquierdoCm = 1;
        informe->Papel.MargenSuperiorCm = 1;
        // A new report already has a band at position 0, which serves here as the detail band;
        // only the page header has to be added.
        detall = informe->Bandas()->fGetBanda(0);
        detall->HeightCm = 1.5;
        capcalera = informe->AfegeixBanda(tLLTB_CabeceraPagina);
        capcalera->HeightCm = 2.5;
        titol = new tLLEtiqueta(capcalera);
        titol->Textos = {QStringLiteral("Relación de empresas")};
        titol->LeftCm = 1;
        titol->TopCm = 0.2;
        titol->WidthCm = 10;
        titol->HeightCm = 0.8;
        titol->Fuente = {QStringLiteral("Arial"), 9, true};
        columna = new tLLEtiqueta(capcalera);
        columna->Textos = {QStringLiteral("Nombre")};
        columna->LeftCm = 3;
        columna->TopCm = 1.4;
        columna->WidthCm = 4;
        columna->HeightCm = 0.5;
        // The sides 4 and 0.3 differ clearly, so the test that turns the line upright can tell a
        // swap from an unchanged size.
        linia = new tLLLinea(capcalera);
        linia->TopCm = 2.2;
        linia->WidthCm = 4;
        linia->HeightCm = 0.3;
        // TopCm is left unset and is expected to be 0; the tabbing test relies on it when this
        // formula is the reference object.
        nom = new tLLFormula(detall);
        nom->Formula = QStringLiteral("E_NOMBRE");
        nom->LeftCm = 3;
        nom->WidthCm = 9;
        nom->HeightCm = 0.5;
        // Already turned by 90 degrees with unequal sides, so a page that applied its rotation
        // list while being built would be noticed by swapped sides.
        girada = new tLLEtiqueta(detall);
        girada->Textos = {QStringLiteral("Girada")};
        girada->LeftCm = 13;
        girada->WidthCm = 1;
        girada->HeightCm = 1.2;
        girada->Rotacion = tLLr90;
        imatge = new tLLImagen(detall);
        imatge->LeftCm = 15;
        imatge->WidthCm = 1;
        imatge->HeightCm = 1;
        // A fatal assertion here stops googletest from running the test body, so no test works on
        // a report that did not initialise. TearDown still runs.
        ASSERT_TRUE(document->InicialitzaImprimir(&connexio, document->Opcions, impressora.get(), tLLTDIPreview));
    }

    // Also runs when SetUp ended early, for instance by an exception, hence the check for a
    // document. The print run is ended before the document is destroyed, while the connection and
    // the printer it was given still exist.
    void TearDown() override
    {
        if (document)
            document->FinalitzaImprimir();
        document.reset();
    }

    // Opens the designer modally and runs parCos while it is open; returns what
    // ObreGeneradorLlistats answers, which the tests expect to be true after an acceptance. An
    // assertion that fails inside parCos leaves only that lambda, and the designer is still closed
    // afterwards.
    bool Obre(std::function<void(tLLGeneradorF&)> parCos, tOnMostraConstructorExpressions parConstructor = {},
              tLLEditantMembrete parMode = tLLem_No)
    {
        // The answer must be registered before the designer opens, because the opening call does
        // not return until the modal window closes. parCos is captured by copy so that it stays
        // valid when called later.
        ResponModal("tLLGeneradorF", [parCos](QWidget* parModal) {
            auto* generador = qobject_cast<tLLGeneradorF*>(parModal);
            ASSERT_NE(generador, nullptr);
            // The window takes the whole available screen, and the events are processed before the
            // body runs, so positions and widths are measured on a settled layout.
            generador->setGeometry(generador->screen()->availableGeometry());
            QApplication::processEvents();
            parCos(*generador);
            // A body may already have accepted the designer itself, as the test of the text typed
            // without leaving it does; then there is nothing left to click.
            if (generador->isVisible())
                generador->BotoINT->click();
        });
        // With the default arguments there is no expression builder and the designer edits a plain
        // report; only two tests pass something else.
        tLLGeneradorEntrada entrada;
        entrada.Document = document.get();
        entrada.OnMostraConstructorExpressions = parConstructor;
        entrada.EditantMembrete = parMode;
        return ObreGeneradorLlistats(entrada);
    }

    // Selects the objects in the tree; the property dialog shows them.
    static TLLDlgPropietatsF& Selecciona(tLLGeneradorF& parGenerador, const QList<QObject*>& parObjectes)
    {
        // EXPECT is used and not ASSERT because a fatal assertion returns without a value, which a
        // function returning a reference cannot do.
        EXPECT_NE(parGenerador.DialegEstructura, nullptr);
        EXPECT_NE(parGenerador.DialegPropietats, nullptr);
        parGenerador.DialegEstructura->SeleccionaComponents(parObjectes);
        // The page is loaded explicitly and the events processed, so that the editors exist and
        // are laid out when the caller looks for them.
        parGenerador.DialegPropietats->CarregaPropietats();
        QApplication::processEvents();
        // The same dialog object is returned for every selection made in one designer, so a
        // reference taken once stays good. Its controls belong to the page shown, which is why the
        // tests look them up again after selecting something else.
        return *dynamic_cast<TLLDlgPropietatsF*>(parGenerador.DialegPropietats);
    }

    // Finds an editor by object name, made of a kind and a property: "Edit_LeftCm",
    // "Combo_Fuente", "Check_SaltarPagDespuesImprimir". The result is null when the page has no
    // control of that name and type, and the tests use that null to prove that a property is not
    // offered.
    template <class T>
    static T* Control(TLLDlgPropietatsF& parDialeg, const QString& parNom)
    {
        return parDialeg.ScrollBox->widget()->findChild<T*>(parNom);
    }

    // The captions whose text runs into their editor or list (a check box's moves aside).
    static QStringList CaptionsTapades(TLLDlgPropietatsF& parDialeg)
    {
        // The width the text needs is taken from the size hint, not from the label's actual width,
        // which may be cut. A caption at x 10 that needs 120 ends at 130 and is listed if its
        // editor begins at 100. The comparison of y leaves out editors placed lower than the
        // caption, since those cannot cover it. An empty list means all is clear.
        QStringList tapades;
        for (auto* label : parDialeg.ScrollBox->widget()->findChildren<tLLLabelPropietat*>())
            if (label->FocusControl && !qobject_cast<tLLPropCheck*>(label->FocusControl) &&
                label->x() + label->sizeHint().width() > label->FocusControl->x() &&
                label->FocusControl->y() <= label->y())
                tapades << label->text();
        return tapades;
    }

    static QStringList Textos(TLLDlgPropietatsF& parDialeg)
    {
        // Every label of the page is collected, headings and notices as well as captions, so a
        // test can ask for a text without knowing which label carries it.
        QStringList textos;
        for (QLabel* label : parDialeg.ScrollBox->widget()->findChildren<QLabel*>())
            textos << label->text();
        return textos;
    }

    // Members are destroyed in reverse order: whatever remains of the document goes first, then
    // the printer, the texts and the connection, and the databases of the case last, when nothing
    // is connected to them through this fixture.
    MariaDbCaseDatabases mysql;
    DbConnection connexio;
    std::unique_ptr<tM72GLOB> glob;
    std::unique_ptr<tM72Printer> impressora;
    std::unique_ptr<tLLDocument> document;
    // Plain pointers into the document's tree. They are valid from SetUp until document.reset() in
    // TearDown, so also after the designer has closed.
    tLLInforme* informe = nullptr;
    tLLBanda* detall = nullptr;
    tLLBanda* capcalera = nullptr;
    tLLEtiqueta* titol = nullptr;
    tLLEtiqueta* columna = nullptr;
    tLLEtiqueta* girada = nullptr;
    tLLLinea* linia = nullptr;
    tLLFormula* nom = nullptr;
    tLLImagen* imatge = nullptr;
};

// Walks through one selection after another in a single designer and checks which editors each
// page has, which it has not, and what they show at first. Nothing is typed.
TEST_P(DlgPropietatsTest, PagesOfALabelABandAndTheReport)
{
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol});
        EXPECT_EQ(dialeg.ObjectesReferenciats(), (QList<QObject*>{titol}));
        // A report's label has no title editor; the text of a letterhead, in a later test, does
        // have one.
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Titulo")), nullptr);
        // The label stores one text, yet the page offers an editor for the sixth too. The texts
        // that are not stored come out empty, as the second shows below.
        ASSERT_NE(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto6")), nullptr);
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto1"))->text(), QStringLiteral("Relación de empresas"));
        EXPECT_TRUE(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto2"))->text().isEmpty());
        // Left positions from the paper's edge.
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"))->text(), QStringLiteral("2"));
        // The top is the stored 0.2 with a decimal comma and no margin added, unlike the left
        // position above it, where 1 plus the margin of 1 gives 2.
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"))->text(), QStringLiteral("0,2"));
        EXPECT_TRUE(Textos(dialeg).contains(QStringLiteral("Textos")));
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto3"))->property("HelpContext").toInt(), 24343);
        // Arial 9 bold is no preset: the last entry names the font.
        tLLCombo* fuente = Control<tLLCombo>(dialeg, QStringLiteral("Combo_Fuente"));
        ASSERT_NE(fuente, nullptr);
        // Position 5 is the sixth entry, counted from 0. It stands for a font that none of the
        // presets matches.
        EXPECT_EQ(fuente->currentIndex(), 5);
        EXPECT_EQ(fuente->currentText(), QStringLiteral("Fuente: Arial"));
        EXPECT_EQ(CaptionsTapades(dialeg), QStringList());
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsEtiqueta"));

        Selecciona(g, {capcalera});
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_HeightCm"))->text(), QStringLiteral("2,5"));
        EXPECT_NE(Control<tLLPropCheck>(dialeg, QStringLiteral("Check_SaltarPagDespuesImprimir")), nullptr);
        // A band has a height but no left position, so the page must leave that editor out instead
        // of showing it empty.
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm")), nullptr);
        EXPECT_EQ(CaptionsTapades(dialeg), QStringList());
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsBanda"));
        // The longest captions: a formula's and a single detail band's.
        Selecciona(g, {nom});
        EXPECT_EQ(CaptionsTapades(dialeg), QStringList());
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsFormula"));
        Selecciona(g, {detall});
        EXPECT_NE(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_NumeroEtiquetasLinea")), nullptr);
        EXPECT_EQ(CaptionsTapades(dialeg), QStringList());

        Selecciona(g, {informe});
        auto* sql = Control<tLLPropEditMultilinia>(dialeg, QStringLiteral("Edit_SQL"));
        ASSERT_NE(sql, nullptr);
        // The editor breaks the single stored line into SELECT, FROM, WHERE and ORDER BY. The text
        // is printed on failure, since a bare count would not tell where it was broken.
        EXPECT_EQ(sql->toPlainText().split(u'\n').size(), 4) << sql->toPlainText().toStdString();
        EXPECT_NE(Control<tLLSpeedButton>(dialeg, QStringLiteral("Boto_SQL")), nullptr);
        // The list's position is compared with the enum's value, so the entries of the paper list
        // have to keep the order of the enum.
        EXPECT_EQ(Control<tLLCombo>(dialeg, QStringLiteral("Combo_Papel.Tipo"))->currentIndex(), int(tLLTP_DINA4));
        // The object name of a nested property keeps its dot. The margin is itself measured from
        // the paper's edge, so it is shown as stored.
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Papel.MargenIzquierdoCm"))->text(), QStringLiteral("1"));
        EXPECT_EQ(CaptionsTapades(dialeg), QStringList());
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsInforme"));

        // A label and a picture: the notice, the editors empty, of the appearance only the rotation.
        Selecciona(g, {titol, imatge});
        // With several objects selected the page keeps only what they share: positions, rotation
        // and the print condition stay, while texts, font and picture button go.
        EXPECT_TRUE(Textos(dialeg).contains(QStringLiteral("Varios objetos seleccionados")));
        EXPECT_TRUE(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"))->text().isEmpty());
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto1")), nullptr);
        EXPECT_EQ(Control<tLLCombo>(dialeg, QStringLiteral("Combo_Fuente")), nullptr);
        EXPECT_EQ(Control<tLLSpeedButton>(dialeg, QStringLiteral("BotoImatge")), nullptr);
        EXPECT_NE(Control<tLLCombo>(dialeg, QStringLiteral("Combo_Rotacion")), nullptr);
        EXPECT_NE(Control<tLLSpeedButton>(dialeg, QStringLiteral("Boto_FormulaCondicionImpresion")), nullptr);
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsVarios"));
    });
    // Obre accepts the designer after the body, so a false value here means that the changes made
    // above were refused or the window closed in another way.
    EXPECT_TRUE(acceptat);
}

// Covers the ways from an editor to the stored value: absolute, not convertible, relative to one
// object and relative to several. In each case the editor afterwards shows what is stored, or
// nothing when the selected objects each have their own value.
TEST_P(DlgPropietatsTest, TypedValuesAreAppliedToTheSelectionAndTheStoredValueShown)
{
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol});
        // The title typed and Enter: stored, the frame shows it, the focus stays.
        tLLPropEdit* texto1 = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto1"));
        // Selecting all makes the typed keys replace the old title instead of being added to it.
        texto1->selectAll();
        QTest::keyClicks(texto1, QStringLiteral("LISTADO DE CLIENTES"));
        QTest::keyClick(texto1, Qt::Key_Return);
        // value(0) gives an empty string for an empty list, so a lost text fails the comparison
        // and does not stop the test run.
        EXPECT_EQ(titol->Textos.value(0), QStringLiteral("LISTADO DE CLIENTES"));

        // A position that does not convert is not stored, and the editor shows the stored one.
        tLLPropEdit* top = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"));
        top->setText(QStringLiteral("abc"));
        QTest::keyClick(top, Qt::Key_Return);
        // Both sides are checked: the object keeps 0.2 and the refused "abc" disappears from the
        // editor.
        EXPECT_DOUBLE_EQ(titol->TopCm, 0.2);
        EXPECT_EQ(top->text(), QStringLiteral("0,2"));
        // "+abc" is no number: the text on entry comes back and is applied.
        tLLPropEdit* left = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"));
        left->ValorQuanEntraEditar = left->text();
        // The entry value is set by hand on the line above because this test gives the editor no
        // focus event. Without it there would be no "2" to come back to.
        left->setText(QStringLiteral("+abc"));
        QTest::keyClick(left, Qt::Key_Return);
        EXPECT_EQ(left->text(), QStringLiteral("2"));
        // The returned "2" is applied as an absolute position from the edge: 2 less the margin of
        // 1 is the 1 that was stored before.
        EXPECT_DOUBLE_EQ(titol->LeftCm, 1);
        // One object and "+1": the new position from the edge is shown.
        left->setText(QStringLiteral("+1"));
        QTest::keyClick(left, Qt::Key_Return);
        // A leading sign makes the value relative: 1 plus 1 is stored as 2, and the editor shows 3
        // with the margin.
        EXPECT_DOUBLE_EQ(titol->LeftCm, 2);
        EXPECT_EQ(left->text(), QStringLiteral("3"));
        const tLLSprite* sprite = g.BuscaSprite(titol);
        ASSERT_NE(sprite, nullptr);
        // The frame is placed by the stored position, 2 cm, without the margin, and it has moved
        // without the page or the designer being loaded again.
        EXPECT_EQ(sprite->X(), g.CmAPixels(2));

        // Two labels moved half a centimetre each from their own place; the editor empties.
        Selecciona(g, {titol, columna});
        // The property is named in lower case here although the control is Edit_LeftCm. Each label
        // moves from its own place, 2 to 2.5 and 3 to 3.5, so no single number would be true for
        // both and the editor is left empty.
        EXPECT_TRUE(dialeg.AssignaValorPropietat(QStringLiteral("leftcm"), QStringLiteral("+0,5")));
        EXPECT_DOUBLE_EQ(titol->LeftCm, 2.5);
        EXPECT_DOUBLE_EQ(columna->LeftCm, 3.5);
        EXPECT_TRUE(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"))->text().isEmpty());
        // Neither label has a formula, so the call answers false: a property that the selection
        // does not offer is not applied.
        EXPECT_FALSE(dialeg.AssignaValorPropietat(QStringLiteral("formula"), QStringLiteral("X")));

        // A band's height: its zone follows.
        Selecciona(g, {capcalera});
        EXPECT_TRUE(dialeg.AssignaValorPropietat(QStringLiteral("heightcm"), QStringLiteral("3")));
        EXPECT_DOUBLE_EQ(capcalera->HeightCm, 3);
        // Zones are matched to bands by the pointer they carry, not by their order in the list.
        tLLSpriteZonaAmbSprites* zona = nullptr;
        for (tLLSpriteZonaAmbSprites* candidata : g.Zones())
            if (candidata->DadesPtr == capcalera)
                zona = candidata;
        ASSERT_NE(zona, nullptr);
        EXPECT_EQ(zona->height(), g.CmAPixels(3));

        // A band's check box, toggled by a click on its caption.
        Selecciona(g, {detall});
        tLLPropCheck* saltar = Control<tLLPropCheck>(dialeg, QStringLiteral("Check_SaltarPagDespuesImprimir"));
        ASSERT_NE(saltar, nullptr);
        QLabel* caption = nullptr;
        // The caption is found through the control it is tied to, so the test does not depend on
        // the caption's wording.
        for (auto* label : dialeg.ScrollBox->widget()->findChildren<tLLLabelPropietat*>())
            if (label->FocusControl == saltar)
                caption = label;
        ASSERT_NE(caption, nullptr);
        QTest::mouseClick(caption, Qt::LeftButton);
        // A single click must flip the value once, both in the band and in the box.
        EXPECT_TRUE(detall->SaltarPagDespuesImprimir);
        EXPECT_TRUE(saltar->isChecked());
    });
    EXPECT_TRUE(acceptat);
}

// Lists store their entry as soon as it is chosen, and a page that is being built sets the same
// lists. This test keeps the two apart: setting the entry on building must not act like a choice.
TEST_P(DlgPropietatsTest, ListEntriesApplyWhenChosenAndNotWhileThePageBuilds)
{
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        // The turned label's list shows 90 degrees; building the page swapped nothing.
        TLLDlgPropietatsF& dialeg = Selecciona(g, {girada});
        // Entry 1 is the quarter turn. Had building the page counted as choosing it, the sides 1
        // and 1.2 checked below could have been swapped.
        EXPECT_EQ(Control<tLLCombo>(dialeg, QStringLiteral("Combo_Rotacion"))->currentIndex(), 1);
        EXPECT_DOUBLE_EQ(girada->WidthCm, 1);
        EXPECT_DOUBLE_EQ(girada->HeightCm, 1.2);

        // A line turned vertical: its height takes the width, only top and bottom handles.
        Selecciona(g, {linia});
        tLLCombo* orientacio = Control<tLLCombo>(dialeg, QStringLiteral("Combo_OrientacionLinea"));
        ASSERT_NE(orientacio, nullptr);
        EXPECT_EQ(orientacio->currentIndex(), 0);
        // Setting the index by program raises the list's change signal, as a user's choice would;
        // the page has been built by now, so it has to be applied.
        orientacio->setCurrentIndex(1);
        EXPECT_EQ(linia->OrientacionLinea, tLLolVertical);
        // The sides change places: 4 wide and 0.3 high becomes 0.3 wide and 4 high, so the line
        // keeps its length and its thickness.
        EXPECT_DOUBLE_EQ(linia->HeightCm, 4);
        EXPECT_DOUBLE_EQ(linia->WidthCm, 0.3);
        tLLSprite* sprite = g.BuscaSprite(linia);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->NomesMarquesM12iM32);
        EXPECT_FALSE(sprite->NomesMarquesM21iM23);
        // The frame on the paper and the height editor follow at once, without selecting the line
        // again.
        EXPECT_EQ(sprite->Height(), g.CmAPixels(4));
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_HeightCm"))->text(), QStringLiteral("4"));
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsLinia"));
        // A grey line colour selects the first grey entry.
        linia->ColorLinea = 0x808080;
        // The colour was set directly on the line, behind the page's back, so the line is selected
        // again to load the page with it.
        Selecciona(g, {linia});
        EXPECT_EQ(Control<tLLCombo>(dialeg, QStringLiteral("Combo_ColorLinea"))->currentIndex(), 3);
        // Line widths in centimetres.
        EXPECT_TRUE(dialeg.AssignaValorPropietat(QStringLiteral("grosorlineamm1000"), QStringLiteral("0,05")));
        // The value typed is in centimetres and the stored one in thousandths of a millimetre:
        // 0.05 cm is 0.5 mm, that is 500.
        EXPECT_EQ(linia->GrosorLineaMm1000, 500);

        // The group entries of a formula's sum.
        informe->AfegeixGrup()->NombreGrupo = QStringLiteral("Empresa");
        informe->AfegeixGrup()->NombreGrupo = QStringLiteral("Provincia");
        // The groups were added with the designer open; the formula's page is built after that, so
        // its list can include them.
        Selecciona(g, {nom});
        tLLCombo* suma = Control<tLLCombo>(dialeg, QStringLiteral("Combo_TipoSuma"));
        // Three general entries come first and then one for each group, two here, which makes
        // five.
        ASSERT_EQ(suma->count(), 5);
        EXPECT_EQ(suma->itemText(4), QStringLiteral("Suma por grupo: Provincia"));
        suma->setCurrentIndex(4);
        EXPECT_EQ(nom->TipoSuma, tLLTipoSumaFormulaGRUPO);
        // One choice stores two values: the kind of sum and the group's position. Entry 4 less the
        // three general ones is 1, the second group counted from 0.
        EXPECT_EQ(nom->GrupoSuma, 1);
        // The way back is checked too: a page built anew must turn kind and group into entry 4
        // again.
        Selecciona(g, {nom});
        EXPECT_EQ(Control<tLLCombo>(dialeg, QStringLiteral("Combo_TipoSuma"))->currentIndex(), 4);
        // The tax program has no image tables: a picture's list holds the empty entry only.
        Selecciona(g, {imatge});
        EXPECT_EQ(Control<tLLCombo>(dialeg, QStringLiteral("Combo_TablaFichero"))->count(), 1);
    });
    EXPECT_TRUE(acceptat);
}

// The report's query and its formulas depend on each other: when the query changes, the formulas
// are compiled again, and one that fails is marked red and keeps the designer from being accepted
// until it reads again.
TEST_P(DlgPropietatsTest, AChangedQueryMarksTheFormulasItNoLongerReads)
{
    auto colorCaption = [](TLLDlgPropietatsF& parDialeg, const QString& parEditor) {
        // The editor is checked for null in the loop because a caption without a control has a
        // null one too, and the two would match. When nothing is found the colour returned is an
        // invalid one, which equals neither black nor red.
        QWidget* editor = Control<QWidget>(parDialeg, parEditor);
        for (auto* label : parDialeg.ScrollBox->widget()->findChildren<tLLLabelPropietat*>())
            if (editor && label->FocusControl == editor)
                return label->palette().color(QPalette::WindowText);
        return QColor();
    };
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {nom});
        // A number of 0 or more means that the formula is compiled; a negative one means that it
        // is not.
        EXPECT_GE(nom->Formula_NumExpressio, 0);
        EXPECT_EQ(colorCaption(dialeg, QStringLiteral("Edit_Formula")), QColor(Qt::black));

        Selecciona(g, {informe});
        auto* sql = Control<tLLPropEditMultilinia>(dialeg, QStringLiteral("Edit_SQL"));
        ASSERT_NE(sql, nullptr);
        // Read before anything is typed, because the test must put exactly this query back at the
        // end.
        const QString sqlOriginal = informe->SQL;
        sql->setPlainText(QStringLiteral("SELECT E_NUMERO FROM TXEMP ORDER BY E_NUMERO"));
        // Enter applies the query in this editor of several lines as well; the stored text checked
        // below has no line break added.
        QTest::keyClick(sql, Qt::Key_Return);
        EXPECT_EQ(informe->SQL, QStringLiteral("SELECT E_NUMERO FROM TXEMP ORDER BY E_NUMERO"));
        // The formula reads E_NOMBRE, which the new query no longer returns. It loses its compiled
        // number although only the report was edited.
        EXPECT_LT(nom->Formula_NumExpressio, 0);

        Selecciona(g, {nom});
        EXPECT_EQ(colorCaption(dialeg, QStringLiteral("Edit_Formula")), QColor(Qt::red));
        // With another object selected too no caption is red.
        Selecciona(g, {nom, titol});
        EXPECT_NE(colorCaption(dialeg, QStringLiteral("Edit_FormulaCondicionImpresion")), QColor(Qt::red));

        // Accepted so, the formula that no longer reads is refused and shown; with its query
        // back, the designer is accepted.
        QString refus;
        // The answer to the refusal is registered before the click, because the box is modal and
        // the click does not return while it is open.
        ResponModal("TLlistatsDLGF", [&refus](QWidget* parCaixa) {
            auto* caixa = qobject_cast<TLlistatsDLGF*>(parCaixa);
            ASSERT_NE(caixa, nullptr);
            refus = caixa->Texto->toPlainText();
            caixa->Aceptar->click();
        });
        g.BotoINT->click();
        QApplication::processEvents();
        EXPECT_TRUE(g.isVisible()) << "accepted with a formula that does not compile";
        EXPECT_FALSE(refus.isEmpty()) << "no refusal was shown";
        // The refusal also selects the object at fault, so the user lands on the formula that has
        // to be changed.
        EXPECT_EQ(g.DialegEstructura->ComponentsSeleccionats(), (QList<QObject*>{nom}));
        // The query has to be restored before the body ends. Otherwise the click with which Obre
        // accepts the designer would be refused as well.
        Selecciona(g, {informe});
        sql = Control<tLLPropEditMultilinia>(dialeg, QStringLiteral("Edit_SQL"));
        ASSERT_NE(sql, nullptr);
        sql->setPlainText(sqlOriginal);
        QTest::keyClick(sql, Qt::Key_Return);
        EXPECT_EQ(informe->SQL, sqlOriginal);
    });
    EXPECT_TRUE(acceptat);
}

// Whether a formula compiles is judged by the columns of the report's rows, open or, once a run
// has closed them, as they were: a field of the query compiles, a broken text or a column the
// query has not does not.
TEST_P(DlgPropietatsTest, AFormulaIsJudgedByTheColumnsOfTheRowsAlsoOnceARunHasClosedThem)
{
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        // This holds the starting point of the first round: the rows are open while the designer
        // shows the report.
        ASSERT_NE(informe->Cursor(), nullptr) << "the designer shows the report without its rows";
        // Puts the formula into the item and asks for the first object of the report whose formula
        // fails: null when all compile, otherwise this same item, as no other formula is changed.
        const auto judica = [&](const QString& parFormula) {
            nom->Formula = parFormula;
            return PrimeraFormulaQueNoCompila(*informe);
        };
        // Two formulas that must compile, a broken text, and one that is well formed but names a
        // column that the query does not return.
        const struct {
            QString Formula;
            bool Compila;
        } casos[] = {{QStringLiteral("E_NOMBRE"), true},
                     {QStringLiteral("E_NUMERO + 1"), true},
                     {QStringLiteral("E_NOMBRE +* ("), false},
                     {QStringLiteral("E_DOMICIL"), false}};
        // The open rows are judged first, because closing them is not undone within the loop.
        for (bool tancades : {false, true}) {
            if (tancades) {
                // What a preview leaves: the rows closed, the designer not drawn again yet.
                informe->FinalitzaImprimirInforme();
                ASSERT_EQ(informe->Cursor(), nullptr);
            }
            // The same four cases are expected to give the same answers in both rounds; the
            // message tells which round failed.
            for (const auto& cas : casos)
                EXPECT_EQ(judica(cas.Formula), cas.Compila ? nullptr : nom)
                    << cas.Formula.toStdString() << (tancades ? " (rows closed)" : " (rows open)");
        }
        // The last case leaves a formula that does not compile, and the designer would not be
        // accepted with it, so the valid one is put back.
        nom->Formula = QStringLiteral("E_NOMBRE");
        g.update();
    });
    EXPECT_TRUE(acceptat);
}

// Entering an editor with several objects selected fills in the value of one of them, and leaving
// it applies that value to all. Merely passing through with the Tab key therefore changes the
// others.
TEST_P(DlgPropietatsTest, TabbingThroughAnEditorAppliesTheReferenceValueToEveryObject)
{
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        // Focus events reach the editors only in the active window, so the designer is made active
        // before any focus is set.
        QApplication::setActiveWindow(&g);
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol, columna, nom});
        tLLPropEdit* top = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"));
        tLLPropEdit* left = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"));
        ASSERT_NE(top, nullptr);
        // Three objects with the tops 0.2, 1.4 and 0: the editor stays empty until it is entered.
        EXPECT_TRUE(top->text().isEmpty());
        top->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(top->hasFocus());
        // On entry the reference object's value (the last selected), selected whole.
        EXPECT_EQ(top->text(), QStringLiteral("0"));
        // With the whole text selected, the first key typed replaces the filled-in value.
        EXPECT_TRUE(top->hasSelectedText());
        left->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The 0 of the formula has been given to both labels, whose own tops are lost; the editor
        // then empties again as before the entry.
        EXPECT_DOUBLE_EQ(titol->TopCm, 0);
        EXPECT_DOUBLE_EQ(columna->TopCm, 0);
        EXPECT_DOUBLE_EQ(nom->TopCm, 0);
        EXPECT_TRUE(top->text().isEmpty());
    });
    EXPECT_TRUE(acceptat);
}

// Usually an editor stores its text when Enter is pressed or the focus leaves it. Here neither
// happens before the designer is accepted, so the acceptance itself has to take the text in.
TEST_P(DlgPropietatsTest, ATextTypedIsStoredWhenTheDesignerIsAcceptedWithoutLeavingIt)
{
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        QApplication::setActiveWindow(&g);
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol});
        tLLPropEdit* texto1 = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Texto1"));
        texto1->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(texto1->hasFocus());
        texto1->selectAll();
        QTest::keyClicks(texto1, QStringLiteral("LISTADO"));
        // click() called by program does not move the focus as a real mouse click may, so the
        // editor still has it when the acceptance begins.
        g.BotoINT->click();
    });
    EXPECT_TRUE(acceptat);
    // Checked after the designer has closed; the document belongs to the fixture and is still
    // there.
    EXPECT_EQ(titol->Textos.value(0), QStringLiteral("LISTADO"));
}

// Another window taking the focus (a message, the builder) and giving it back is no entry:
// the reference value is not put back into the editor, so leaving it afterwards does not
// move every object to the reference object's place.
TEST_P(DlgPropietatsTest, AnotherWindowTakingTheFocusNeitherLeavesNorEntersAnEditor)
{
    // A relative value is used because a second application would show: 1 would become 2 instead
    // of 1.5.
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        QApplication::setActiveWindow(&g);
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol, columna});
        tLLPropEdit* left = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"));
        tLLPropEdit* top = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"));
        left->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(left->hasFocus());
        // The second label is the reference, being the last selected: its 3 plus the margin of 1
        // gives 4.
        EXPECT_EQ(left->text(), QStringLiteral("4"));
        left->selectAll();
        QTest::keyClicks(left, QStringLiteral("+0,5"));

        // The typed move is applied once as the focus goes; the editor empties.
        QWidget altra;
        altra.show();
        QApplication::setActiveWindow(&altra);
        QApplication::processEvents();
        // Each label has moved once from its own place, 1 to 1.5 and 3 to 3.5.
        EXPECT_DOUBLE_EQ(titol->LeftCm, 1.5);
        EXPECT_DOUBLE_EQ(columna->LeftCm, 3.5);
        QApplication::setActiveWindow(&g);
        QApplication::processEvents();
        ASSERT_TRUE(left->hasFocus());
        // If coming back counted as an entry, the reference value would be filled in here, and
        // leaving the editor next would move both labels to the same place.
        EXPECT_TRUE(left->text().isEmpty());

        // This time the editor is really left, for another one in the same window. It is empty, so
        // nothing may be applied.
        top->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(titol->LeftCm, 1.5);
        EXPECT_DOUBLE_EQ(columna->LeftCm, 3.5);
        // Going to another window with nothing typed applies nothing either.
        QApplication::setActiveWindow(&altra);
        QApplication::processEvents();
        QApplication::setActiveWindow(&g);
        QApplication::processEvents();
        // The top editor was entered by now and the reference label's top is 1.4. Had the change
        // of window applied it, the title would have lost its own 0.2.
        EXPECT_DOUBLE_EQ(titol->TopCm, 0.2);
        EXPECT_DOUBLE_EQ(columna->TopCm, 1.4);
    });
    EXPECT_TRUE(acceptat);
}

// A group's name has to be unique, as bands refer to their group by name. Renaming must therefore
// both avoid a clash and carry the new name to the bands of that group.
TEST_P(DlgPropietatsTest, AGroupRenamedToAnothersNameGetsACounterAndItsBandsFollow)
{
    tLLGrupo* cliente = informe->AfegeixGrup();
    cliente->NombreGrupo = QStringLiteral("Cliente");
    tLLGrupo* provincia = informe->AfegeixGrup();
    provincia->NombreGrupo = QStringLiteral("Provincia");
    // This band belongs to the second group only through the name it is given here.
    tLLBanda* capGrup = informe->AfegeixBanda(tLLTB_CabeceraGrupo);
    capGrup->NombreGrupo = QStringLiteral("Provincia");
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {provincia});
        tLLPropEdit* nombre = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_NombreGrupo"));
        ASSERT_NE(nombre, nullptr);
        EXPECT_EQ(nombre->text(), QStringLiteral("Provincia"));
        nombre->selectAll();
        QTest::keyClicks(nombre, QStringLiteral("Cliente"));
        QTest::keyClick(nombre, Qt::Key_Return);
        // "Cliente" is taken by the first group, so a counter is added, and the editor shows the
        // name as stored and not as typed.
        EXPECT_EQ(provincia->NombreGrupo, QStringLiteral("Cliente 1"));
        EXPECT_EQ(nombre->text(), QStringLiteral("Cliente 1"));
        EXPECT_EQ(cliente->NombreGrupo, QStringLiteral("Cliente"));
        // Had the band kept "Provincia", it would name a group that no longer exists.
        EXPECT_EQ(capGrup->NombreGrupo, QStringLiteral("Cliente 1"));

        // The group band's list names the groups and selects its own; another entry moves it.
        Selecciona(g, {capGrup});
        tLLCombo* grups = Control<tLLCombo>(dialeg, QStringLiteral("Combo_NombreGrupo"));
        ASSERT_NE(grups, nullptr);
        // One entry for each group and no empty one; the position is the group's, so the band of
        // the second group selects 1.
        ASSERT_EQ(grups->count(), 2);
        EXPECT_EQ(grups->currentIndex(), 1);
        EXPECT_EQ(grups->currentText(), QStringLiteral("Cliente 1"));
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsBandaGrupo"));
        grups->setCurrentIndex(0);
        // Choosing an entry changes the band's group only; the groups keep their names.
        EXPECT_EQ(capGrup->NombreGrupo, QStringLiteral("Cliente"));
    });
    EXPECT_TRUE(acceptat);
}

// A page for several objects can show only one of their values. The test makes the values differ,
// so that writing the shown one to the others, which only leaving a list may do, would be seen.
TEST_P(DlgPropietatsTest, BuildingAPageAppliesNothingAndLeavingAListAppliesItsEntry)
{
    // The two bands start with opposite values; with equal ones an unwanted change on building the
    // page could not be told from none.
    capcalera->SaltarPagDespuesImprimir = false;
    detall->SaltarPagDespuesImprimir = true;
    girada->Alineacion = tLLaCentrado;
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        QApplication::setActiveWindow(&g);
        // The page of two bands ticks the box from one of them; the other band keeps its value.
        TLLDlgPropietatsF& dialeg = Selecciona(g, {capcalera, detall});
        tLLPropCheck* saltar = Control<tLLPropCheck>(dialeg, QStringLiteral("Check_SaltarPagDespuesImprimir"));
        ASSERT_NE(saltar, nullptr);
        // The box shows the value of the last band selected, which is true, while the other band
        // must stay false.
        EXPECT_TRUE(saltar->isChecked());
        EXPECT_FALSE(capcalera->SaltarPagDespuesImprimir);
        EXPECT_TRUE(detall->SaltarPagDespuesImprimir);

        // Two labels, upright and turned: the lists show one of them and turn or align neither.
        Selecciona(g, {titol, girada});
        tLLCombo* rotacio = Control<tLLCombo>(dialeg, QStringLiteral("Combo_Rotacion"));
        tLLCombo* alineacio = Control<tLLCombo>(dialeg, QStringLiteral("Combo_Alineacion"));
        ASSERT_NE(rotacio, nullptr);
        ASSERT_NE(alineacio, nullptr);
        // The title would have its sides of 10 and 0.8 swapped if the turned label's entry were
        // applied to it, and the turned label would be changed by the upright one's.
        EXPECT_EQ(titol->Rotacion, tLLr0);
        EXPECT_DOUBLE_EQ(titol->WidthCm, 10);
        EXPECT_EQ(girada->Rotacion, tLLr90);
        EXPECT_DOUBLE_EQ(girada->WidthCm, 1);
        EXPECT_NE(titol->Alineacion, girada->Alineacion);

        // Tabbing through the alignment list gives both labels the entry it shows.
        alineacio->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(alineacio->hasFocus());
        Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The entry's position is compared with the enum's value, so the alignment list must keep
        // the enum's order. After this both labels have the same alignment.
        EXPECT_EQ(int(titol->Alineacion), alineacio->currentIndex());
        EXPECT_EQ(int(girada->Alineacion), alineacio->currentIndex());
        // The rotation list was never entered, so each label keeps its own turn.
        EXPECT_EQ(titol->Rotacion, tLLr0);
        EXPECT_EQ(girada->Rotacion, tLLr90);
    });
    EXPECT_TRUE(acceptat);
}

// The button opens the system's font dialog. Accepting it writes name, size and weight to all
// selected labels, and cancelling it writes nothing.
TEST_P(DlgPropietatsTest, TheFontButtonGivesTheChosenFontToEveryLabel)
{
    // An installed family is taken, so that the dialog can select it on whatever machine the test
    // runs.
    const QString familia = QFontDatabase::families().value(0);
    ASSERT_FALSE(familia.isEmpty());
    // Filled with the font the dialog reports and not the one asked for, as the dialog may settle
    // on a nearby one. Its family is empty until the dialog has been answered, which the assertion
    // after the click uses.
    QFont triada;
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol, columna});
        tLLSpeedButton* boto = Control<tLLSpeedButton>(dialeg, QStringLiteral("BotoFont"));
        ASSERT_NE(boto, nullptr);
        ResponModal("QFontDialog", [&](QWidget* parModal) {
            auto* dialegFont = qobject_cast<QFontDialog*>(parModal);
            ASSERT_NE(dialegFont, nullptr);
            dialegFont->setCurrentFont(QFont(familia, 12));
            triada = dialegFont->currentFont();
            dialegFont->accept();
        });
        // The click returns only when the dialog has closed, so the labels can be checked right
        // after it.
        QTest::mouseClick(boto, Qt::LeftButton);
        ASSERT_FALSE(triada.family().isEmpty());
        // Every selected label takes the font chosen.
        for (tLLEtiqueta* etiqueta : {titol, columna}) {
            EXPECT_EQ(etiqueta->Fuente.Name, triada.family());
            EXPECT_EQ(etiqueta->Fuente.Size, 12);
            EXPECT_EQ(etiqueta->Fuente.Bold, triada.bold());
        }
        tLLCombo* fuente = Control<tLLCombo>(dialeg, QStringLiteral("Combo_Fuente"));
        // The font matches none of the presets, so the last entry is selected and named after the
        // new family, as it was for Arial.
        EXPECT_EQ(fuente->currentIndex(), 5);
        EXPECT_EQ(fuente->currentText(), QStringLiteral("Fuente: ") + triada.family());

        // Cancelling the dialog changes nothing.
        ResponModal("QFontDialog", [](QWidget* parModal) { qobject_cast<QDialog*>(parModal)->reject(); });
        QTest::mouseClick(boto, Qt::LeftButton);
        // Only a refused dialog stands between this check and the one before, so the size must
        // still be 12.
        EXPECT_EQ(titol->Fuente.Size, 12);
    });
    EXPECT_TRUE(acceptat);
}

// A picture chosen with the button replaces the item's own, while a refused file leaves the item
// as it was.
TEST_P(DlgPropietatsTest, TheImageButtonLoadsTheChosenFileAndRefusesEnhancedMetafiles)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // The picture is 6 by 4, two different sides, so its size identifies it later and would show
    // an exchange of width and height.
    const QString png = EscriuDibuix(carpeta, QStringLiteral("Sello.PNG"), {6, 4}, Qt::blue);
    const QString emf = EscriuEmf(carpeta, QStringLiteral("Firma.emf"));
    ASSERT_FALSE(png.isEmpty() || emf.isEmpty());
    // Prepares the answer to the file dialog that the next click opens. The name is captured by
    // copy, as the answer runs after this lambda has returned.
    auto triaFitxer = [](const QString& parFitxer) {
        ResponModal("QFileDialog", [parFitxer](QWidget* parModal) {
            auto* dialeg = qobject_cast<QFileDialog*>(parModal);
            ASSERT_NE(dialeg, nullptr);
            // The name typed as a user does (the folder's list fills in the background).
            auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setText(parFitxer);
            // accept() is protected in QFileDialog but public in QDialog; the call through the
            // base type still reaches the file dialog's own version.
            static_cast<QDialog*>(dialeg)->accept();
        });
    };
    QString avis;
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {imatge});
        tLLSpeedButton* boto = Control<tLLSpeedButton>(dialeg, QStringLiteral("BotoImatge"));
        ASSERT_NE(boto, nullptr);
        triaFitxer(png);
        QTest::mouseClick(boto, Qt::LeftButton);
        // The button keeps the path exactly as chosen, with its capital extension.
        EXPECT_EQ(boto->CadenaResultat, png);
        EXPECT_EQ(imatge->ImagenBinario.size(), QSize(6, 4));
        EXPECT_FALSE(imatge->EsMetaFile);
        CapturaFinestra(&g, QStringLiteral("DlgPropietatsImagen"));

        triaFitxer(emf);
        // One click opens two modal windows in turn, the file dialog and then the refusal, so both
        // answers have to be prepared before it.
        ResponModal("QMessageBox", [&avis](QWidget* parModal) {
            avis = qobject_cast<QMessageBox*>(parModal)->text();
            qobject_cast<QMessageBox*>(parModal)->accept();
        });
        QTest::mouseClick(boto, Qt::LeftButton);
        EXPECT_TRUE(avis.contains(QStringLiteral("EMF"))) << avis.toStdString();
        // The size is still that of the first picture, so the refused file has not touched the
        // item.
        EXPECT_EQ(imatge->ImagenBinario.size(), QSize(6, 4));
    });
    EXPECT_TRUE(acceptat);
}

// The builder is a function given to the designer. It gets the formula in a set of named options,
// writes its answer back into the same set, and the page then stores, shows and compiles that
// answer.
TEST_P(DlgPropietatsTest, TheBuilderButtonHandsTheFormulaAndStoresItsAnswer)
{
    tM72Opcions vistes;
    qlonglong avaluador = 0;
    auto constructor = [&vistes, &avaluador, this](tM72Opcions& parOpcions) {
        // Copied before the answer is written, so the copy still holds the formula as the builder
        // received it.
        vistes = parOpcions;
        // The report's evaluator as the builder opens (the formula's check builds another).
        avaluador = qlonglong(qintptr(informe->Avaluador.get()));
        // The answer goes under the same name from which the formula was read, replacing it. With
        // the return value 1 the page is expected to take it.
        parOpcions.fPosaValorOpcio(QStringLiteral("#expresion#"), QStringLiteral("E_NUMERO"));
        return 1;
    };
    const bool acceptat = Obre(
        [&](tLLGeneradorF& g) {
            TLLDlgPropietatsF& dialeg = Selecciona(g, {nom});
            tLLSpeedButton* boto = Control<tLLSpeedButton>(dialeg, QStringLiteral("Boto_Formula"));
            ASSERT_NE(boto, nullptr);
            QTest::mouseClick(boto, Qt::LeftButton);
            EXPECT_EQ(vistes.fBuscaValorOpcio(QStringLiteral("#expresion#")).toString(), QStringLiteral("E_NOMBRE"));
            EXPECT_EQ(vistes.fBuscaValorOpcio(QStringLiteral("#tiporesultado#")).toString(), QStringLiteral("?"));
            EXPECT_NE(avaluador, 0);
            // The evaluator travels as the number of its address, so the two are compared as whole
            // numbers, after checking that it is not null.
            EXPECT_EQ(vistes.fBuscaValorOpcio(QStringLiteral("#funciones#")).toLongLong(), avaluador);
            EXPECT_EQ(nom->Formula, QStringLiteral("E_NUMERO"));
            EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Formula"))->text(), QStringLiteral("E_NUMERO"));
            // The new formula is also compiled, not merely stored as text.
            EXPECT_GE(nom->Formula_NumExpressio, 0);
        },
        constructor);
    EXPECT_TRUE(acceptat);
}

// A letterhead of texts: its text shows its title, pages and language; the negative
// languages are the entries after the ninth, both ways.
TEST_P(DlgPropietatsTest, ALetterheadTextsLanguageListShowsAndStoresTheNegativeLanguages)
{
    // The letterhead's text hangs from a container that belongs to the document, so both live as
    // long as the document. They are made before the designer opens and can be found in its tree.
    auto* fusio = new tLLFusionRTF(document.get());
    auto* texte = new tLLRTF(fusio);
    texte->Titulo = QStringLiteral("Membrete");
    texte->IdiomaMembrete = -9;
    texte->RangoPaginasMembrete = tLLRTFRPM_2_N;
    const bool acceptat = Obre(
        [&](tLLGeneradorF& g) {
            TLLDlgPropietatsF& dialeg = Selecciona(g, {texte});
            ASSERT_EQ(dialeg.ObjectesReferenciats(), (QList<QObject*>{texte}));
            EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_Titulo"))->text(), QStringLiteral("Membrete"));
            tLLCombo* idioma = Control<tLLCombo>(dialeg, QStringLiteral("Combo_IdiomaMembrete"));
            tLLCombo* pagines = Control<tLLCombo>(dialeg, QStringLiteral("Combo_RangoPaginasMembrete"));
            ASSERT_NE(idioma, nullptr);
            ASSERT_NE(pagines, nullptr);
            // The entries are the languages 0 to 9 followed by -1 to -9, ten and nine. The
            // language -9 is at 9 + 9, the last position, 18.
            EXPECT_EQ(idioma->count(), 19);
            EXPECT_EQ(idioma->currentIndex(), 18);
            // The page range is stored under the enum's value, so its list has to keep the enum's
            // order.
            EXPECT_EQ(pagines->currentIndex(), 2);
            // No condition for a letterhead's text.
            EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_FormulaCondicionImpresion")), nullptr);
            // The captions clear of their lists, and the lists wide enough for their entries.
            EXPECT_EQ(CaptionsTapades(dialeg), QStringList());
            EXPECT_GE(pagines->width(), pagines->sizeHint().width());
            EXPECT_GE(idioma->width(), idioma->sizeHint().width());
            CapturaFinestra(&g, QStringLiteral("DlgPropietatsMembrete"));
            idioma->setCurrentIndex(12);
            // Position 12 is three past the ninth language, so it is stored as -3; up to 9 the
            // position is the language itself, as 4 shows next.
            EXPECT_EQ(texte->IdiomaMembrete, -3);
            idioma->setCurrentIndex(4);
            EXPECT_EQ(texte->IdiomaMembrete, 4);
            pagines->setCurrentIndex(1);
            EXPECT_EQ(texte->RangoPaginasMembrete, tLLRTFRPM_1);
        },
        {}, tLLem_MembreteTextes);
    EXPECT_TRUE(acceptat);
}

// A frame dragged on the paper: the position editors show where it went (from the paper's
// edge) as it moves; what they keep from the page's build stays.
TEST_P(DlgPropietatsTest, DraggingAFrameRewritesThePositionEditors)
{
    // Mouse events go to the band's zone, which finds the frame under the pointer, so the test
    // needs both: the frame for the starting point and the zone as the receiver.
    const bool acceptat = Obre([&](tLLGeneradorF& g) {
        TLLDlgPropietatsF& dialeg = Selecciona(g, {titol});
        EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"))->text(), QStringLiteral("2"));
        tLLSprite* frame = g.BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        tLLSpriteZonaAmbSprites* zona = nullptr;
        for (tLLSpriteZonaAmbSprites* candidata : g.Zones())
            if (candidata->DadesPtr == capcalera)
                zona = candidata;
        ASSERT_NE(zona, nullptr);
        // The centre is well away from the handles at the frame's corners, so the press moves the
        // frame and does not resize it.
        const QPoint de = frame->Rect().center();
        // The editors are looked up on each call, because the press may have built the page again
        // and an earlier pointer would be to the old one.
        auto comprova = [&] {
            tLLPropEdit* left = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"));
            tLLPropEdit* top = Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_TopCm"));
            ASSERT_TRUE(left && top);
            // Only a lower limit is checked against the starting 1 and 0.2, as how many
            // centimetres 40 and 10 pixels make depends on the screen. The editors are then
            // compared exactly with what is stored, the left one with the margin added.
            EXPECT_GT(titol->LeftCm, 1.5);
            EXPECT_GT(titol->TopCm, 0.2);
            EXPECT_EQ(left->text(), TexteDeValor(titol->LeftCm + 1));
            EXPECT_EQ(top->text(), TexteDeValor(titol->TopCm));
        };
        // While the button is held: the page built on the press follows the frame.
        ArrossegaDins(zona, de, de + QPoint(40, 10), [&] {
            comprova();
            // The drag rewrites the text only; the value kept for a refused entry is still the one
            // from when the page was built.
            EXPECT_EQ(Control<tLLPropEdit>(dialeg, QStringLiteral("Edit_LeftCm"))->ValorQuanEntraEditar.toString(),
                      QStringLiteral("2"));
        });
        QApplication::processEvents();
        // The same must hold once the button is released and the pending events are done, so
        // ending the drag does not put an old position back.
        comprova();
        EXPECT_EQ(dialeg.ObjectesReferenciats(), (QList<QObject*>{titol}));
    });
    EXPECT_TRUE(acceptat);
}

// The path is kept as chosen and only its extension is compared without regard to case.
TEST(CarregaImatgeDeFitxerTest, TheExtensionTellsTheKindWhateverItsCase)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString png = EscriuDibuix(carpeta, QStringLiteral("Logo.PNG"), {4, 3}, Qt::red);
    ASSERT_FALSE(png.isEmpty());
    // Marked as a metafile beforehand, so the check below proves that loading a picture clears the
    // mark.
    tLLImagen imatge;
    imatge.EsMetaFile = true;
    // An empty answer means that there is nothing to refuse; otherwise the answer is the message
    // for the user.
    EXPECT_TRUE(CarregaImatgeDeFitxer(png, &imatge).isEmpty());
    EXPECT_FALSE(imatge.EsMetaFile);
    EXPECT_EQ(imatge.ImagenBinario.size(), QSize(4, 3));
    // The same file under a lower-cased path does not exist: the path was used as chosen.
    tLLImagen minuscules;
    CarregaImatgeDeFitxer(png.toLower(), &minuscules);
    // An item that had no picture still has none, as nothing could be loaded.
    EXPECT_TRUE(minuscules.ImagenBinario.isNull());

    // Enhanced metafiles are refused with a message; the item keeps its picture.
    const QString emf = EscriuEmf(carpeta, QStringLiteral("Firma.EMF"));
    ASSERT_FALSE(emf.isEmpty());
    // The extension is in capitals here and in small letters in the button's test; both are
    // refused.
    EXPECT_TRUE(CarregaImatgeDeFitxer(emf, &imatge).contains(QStringLiteral("EMF")));
    EXPECT_EQ(imatge.ImagenBinario.size(), QSize(4, 3));
    // No file chosen is not an error: there is no message to show.
    EXPECT_TRUE(CarregaImatgeDeFitxer(QString(), &imatge).isEmpty());
}

// Each test of the fixture runs once per engine, and the name ends in "Firebird" or "MariaDB", so
// a failure tells which one. The test of the picture loader uses no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, DlgPropietatsTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MariaDB" : "Firebird"; });

}  // namespace
