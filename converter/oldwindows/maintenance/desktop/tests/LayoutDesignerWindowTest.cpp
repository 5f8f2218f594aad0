// The old extra-field layout designer laid over a file-maintenance window by message 1801, the
// window opened as the old shell's menus open it (MostraFinestraMDI with an operation number)
// over a clients table written by python3-dbf with added fields: the palette opened at once,
// a field dropped from it, a new label and a value list through the field dialog, a label
// deleted alone, a memo resized, Exit asking 386, OK storing the layout, and OK refused while
// another user keeps the layout's row locked.

#include "ClientsCompanyFixture.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Controls.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61MANTA.h"
#include "M61MANTB.h"
#include "M61MANTR.h"
#include "M61MANTX.h"
#include "M61MANTX1.h"
#include "M61MANTX4.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDomDocument>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

// The window is opened under this full number, while its access level is set under the number less
// 10000, here 50, so a change must suit both uses.
constexpr int kOperacioClientsMANTX = 10050;
// Separators inside FValores: character 2 opens the list, stands between rows and closes it, and
// character 1 parts a value from its text. The rows 1/Uno and 2/Dos thus read 2 "1" 1 "Uno" 2 "2"
// 1 "Dos" 2.
const QChar u1MANTX(1);
const QChar u2MANTX(2);

// A message as its dialog shows it: line breaks as the box keeps them.
QString MissatgeMANTX(int parText)
{
    // The tests put the text captured from the dialog through the same replacement, so both sides
    // of a comparison use one kind of line break.
    return TexteSenseHintM61(parText).replace(u'\r', u'\n');
}

// The clients window with its added fields on.
class TClientsDissenyF : public TClientsProvaF {
public:
    // The flag goes on before FormCreateMANTR, so the form is built with added fields already
    // enabled.
    TClientsDissenyF()
    {
        M61MantBotons->CampsExtraActius = true;
        FormCreateMANTR();
    }
};

// Set by ObreDissenyador and cleared by Qt when the window is destroyed, so the tests can look at
// the window's Disseny pointer after the designer has gone and TearDown can delete through it at
// any moment.
QPointer<TClientsDissenyF> FinestraDisseny;

// A test calls Empresa first, which writes the tables and the stored layout, and then usually
// ObreDissenyador, which returns the designer. Deixa drags from its palette, Element finds what
// stands on the first sheet, and Guardat reads back what the configuration table really holds.
// Respon has to be armed before the action that brings up the message.
class LayoutDesignerWindow : public ClientsCompanyFixture {
protected:
    // Company 01 and its clients: C_CODIGO and C_NOMBRE, then the added CODIGO C(10), ACTIVO
    // N(1), OBSERVACIO (memo), written by python3-dbf, and a stored layout of one sheet.
    void Empresa()
    {
        // The order matters: the framework starts, the company files are written, the clients
        // table is written over with its added fields, and only then are the tables opened. The
        // layout is stored before the main window is shown.
        Arrenca({});
        ASSERT_NO_FATAL_FAILURE(EscriuEmpresaClients(false));
        M61DefFitx& clients = PosaTaulesEmpresaClients();
        // The first two fields, C_CODIGO and C_NOMBRE, belong to the window itself; the three
        // after them count as added and are the ones the palette offers.
        clients.CampsTitolats = 2;
        // The colours keep red in the lowest byte and blue in the highest: 0x9C5A00 is red 00,
        // green 5A, blue 9C, and 0xFFEAD5 is red D5, green EA, blue FF. A dropped frame is checked
        // against these.
        clients.ColorVora = 0x9C5A00;
        clients.ColorVoraInterior = 0xFFEAD5;
        // Run with -c, so sys.argv[0] is "-c" and the table's path arrives as sys.argv[1]. The
        // program goes over as a single argument and needs no shell quoting.
        const QString programa = QStringLiteral(
            "import dbf, sys, os\n"
            "t = dbf.Table(sys.argv[1], 'C_CODIGO C(6); C_NOMBRE C(30); CODIGO C(10); ACTIVO N(1,0); OBSERVACIO M',"
            " dbf_type='fp', codepage='cp1252')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('000001', 'Ana Pons', 'A1', 1, 'Nota'))\n"
            "t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), programa, LocalEmpresa(QStringLiteral("TXCLI01.DBF"))}),
                  0);
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaClients());
        // Two fields of the window plus three added ones; any other number means the table was not
        // read with the structure written above.
        ASSERT_EQ(clients.Camps->Nombre(), 5);
        // ACTIVO stands at (40, 100) without a label; OBSERVACIO as a memo below it.
        QDomDocument disposicio;
        // Tests lean on this content: CODIGO is absent, so it can be dropped, ACTIVO has no label,
        // so the dialog can give it one, and the memo has one to delete. The positions matter too,
        // as the selection band must touch "Cliente" and ACTIVO but not the memo at (101, 140).
        ASSERT_TRUE(disposicio.setContent(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><C_EXTRA_TXCLI><VERSION>000001</VERSION>"
            "<hoja><nombre>Datos</nombre>"
            "<etiqueta><x>13</x><y>10</y><texto>Cliente</texto></etiqueta>"
            "<editor><x>40</x><y>100</y><campo>ACTIVO</campo></editor>"
            "<memo><x>101</x><y>140</y><ancho>200</ancho><alto>60</alto><campo>OBSERVACIO</campo>"
            "<EtiX>13</EtiX><EtiY>140</EtiY><EtiTexto>Notas</EtiTexto></memo>"
            "</hoja></C_EXTRA_TXCLI>")));
        GravaDocumentXML(QStringLiteral("C_EXTRA_TXCLI"), disposicio);
        PosaNivellOperacio(kOperacioClientsMANTX - 10000, 3);
        MostraFinestraPrincipalClients();
    }

    void TearDown() override
    {
        // The clients window goes before the main window, and the framework is shut down last,
        // once both are gone. Deleting a null pointer does nothing, so a test that never opened
        // the clients window passes through here as well.
        delete FinestraDisseny.data();
        finestraPrincipal_.reset();
        StartedFramework::TearDown();
    }

    // The window opened through its operation, then the designer laid over it by 1801 and the
    // palette it opens at once (1904).
    TM61MANTXF* ObreDissenyador()
    {
        // Starts as null so that a window that was not opened can be told apart; null is then
        // returned and the caller's ASSERT_NE ends the test.
        TClientsDissenyF* finestra = nullptr;
        MostraFinestraMDI(finestra, kOperacioClientsMANTX);
        FinestraDisseny = finestra;
        QApplication::processEvents();
        if (!finestra)
            return nullptr;
        // The event queue takes ownership of a posted event, so it is created with new and not
        // deleted here. The second processEvents gives a turn to what was posted while the first
        // one ran.
        QCoreApplication::postEvent(finestra, new TM61MissatgeEvent(kMissatgeObreDissenyCampsExtra, 0));
        QApplication::processEvents();
        QApplication::processEvents();
        // Gives null when no designer was laid over the window.
        return qobject_cast<TM61MANTXF*>(finestra->Disseny);
    }

    // Returns the stored layout as raw bytes, or an empty array when no row carries its
    // identifier. Tests compare two calls to prove that nothing was written, or search the bytes
    // for a tag.
    static QByteArray Guardat()
    {
        // A table object of its own reads the stored row, so the result does not depend on what
        // the designer holds in memory.
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(QStringLiteral("TXCNF01.DBF"));
        taula.Obre();
        for (taula.First(); !taula.Eof(); taula.Next())
            if (taula.FieldByName(QStringLiteral("C_IDENT")).AsString() == QLatin1String("C_EXTRA_TXCLI"))
                return taula.FieldByName(QStringLiteral("C_DATOS")).AsBytes();
        return {};
    }

    // The next message dialog answered Yes or No (or OK); its text kept.
    static std::shared_ptr<QString> Respon(bool parSi, const QString& parCaptura = QString())
    {
        // Shared with the handler because the dialog appears after this method has returned. The
        // caller sees an empty string until the dialog has been answered.
        auto text = std::make_shared<QString>();
        ResponModal("TM61FDLG", [text, parSi, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *text = dialeg->Texto->toPlainText();
            // Text and picture are taken before the click, since the click ends the dialog.
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            // A visible Yes button marks a question, which parSi answers. A plain notice shows no
            // Yes, so Ok is clicked and parSi has no effect.
            QAbstractButton* boto = dialeg->Yes->isVisible() ? (parSi ? static_cast<QAbstractButton*>(dialeg->Yes) : static_cast<QAbstractButton*>(dialeg->No))
                                                             : static_cast<QAbstractButton*>(dialeg->Ok);
            boto->click();
        });
        return text;
    }

    // Drags palette row parFila to parPunt of the sheet's viewport.
    static void Deixa(TM61MANTXF* parDisseny, int parFila, QPoint parPunt)
    {
        // Palette rows count from 0: the label, the frame, then the added fields, so 2 is CODIGO.
        // VesACella counts one higher than the model, hence row 2 is cell row 3 there but index 2
        // in visualRect.
        TM61MANTX1F* paleta = parDisseny->Paleta();
        QWidget* vista = paleta->Reixeta->viewport();
        paleta->Reixeta->VesACella(0, parFila + 1);
        const QPoint origen = paleta->Reixeta->visualRect(paleta->Reixeta->model()->index(parFila, 0)).center();
        QTest::mousePress(vista, Qt::LeftButton, Qt::NoModifier, origen);
        // The palette took the press, so it also gets the move and the release, even though the
        // pointer is over the sheet by then. The target therefore goes from sheet to screen and
        // from screen to palette coordinates.
        const QPoint desti = vista->mapFromGlobal(parDisseny->DonaScrollBoxActiu()->viewport()->mapToGlobal(parPunt));
        // A move names no button of its own but reports the left one as held; the release below
        // names the left button and reports none held. The drag needs both states to be told
        // apart.
        QMouseEvent mou(QEvent::MouseMove, QPointF(desti), QPointF(vista->mapToGlobal(desti)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vista, &mou);
        QMouseEvent deixa(QEvent::MouseButtonRelease, QPointF(desti), QPointF(vista->mapToGlobal(desti)), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(vista, &deixa);
    }

    // Children come in the order they were added, so this is the first sheet of the definition, or
    // null when it has none.
    static tCExtra_ScrollBox* PrimeraFulla(const TM61MANTXF* parDisseny)
    {
        for (QObject* fill : parDisseny->Definicio()->children())
            if (auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill))
                return fulla;
        return nullptr;
    }

    // Looks only among the direct children of the first sheet, which must exist, and wants both
    // the element type and the field name to match. A field placed as another type, or not placed
    // at all, gives null.
    template <class T>
    static T* Element(const TM61MANTXF* parDisseny, const QString& parCamp)
    {
        for (QObject* fill : PrimeraFulla(parDisseny)->children())
            if (auto* element = dynamic_cast<T*>(fill); element && element->FCampo == parCamp)
                return element;
        return nullptr;
    }
};

TEST_F(LayoutDesignerWindow, Message1801LaysTheDesignerAndItsPaletteOverTheWindow)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    EXPECT_EQ(disseny->geometry(), FinestraDisseny->rect());
    EXPECT_TRUE(disseny->isVisible());
    // The sheet's caption and its elements as design controls.
    EXPECT_EQ(disseny->PageControlMantX->tabText(disseny->PageControlMantX->currentIndex()), QStringLiteral("Datos"));
    // Tab 0 is a page of the window itself, shown but not open to design; the current tab is the
    // extra sheet.
    EXPECT_FALSE(disseny->PageControlMantX->isTabEnabled(0));
    auto* memo = Element<tCExtra_Memo>(disseny, QStringLiteral("OBSERVACIO"));
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(memo->FPtrWinControl, nullptr);
    // The design control only shows where the memo stands and must not accept typing.
    EXPECT_TRUE(static_cast<TM61Memo*>(memo->FPtrWinControl)->isReadOnly());
    // The palette: the label, the frame and the added fields; Insert off while it shows.
    TM61MANTX1F* paleta = disseny->Paleta();
    ASSERT_NE(paleta, nullptr);
    EXPECT_TRUE(paleta->isVisible());
    // Label and frame make two rows, and CODIGO, ACTIVO and OBSERVACIO three more. C_CODIGO and
    // C_NOMBRE are not offered.
    ASSERT_EQ(paleta->NombreFiles(), 5);
    EXPECT_EQ(paleta->TextFila(2), QStringLiteral("CODIGO"));
    EXPECT_FALSE(paleta->FilaCampColocat(2));
    EXPECT_TRUE(paleta->FilaCampColocat(3));  // ACTIVO stands on the sheet already
    EXPECT_FALSE(disseny->M61BotoINS->isEnabled());
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("disseny_campsextra"));
    CapturaFinestra(paleta, QStringLiteral("disseny_campsextra_paleta"));
    // Closing only hides the palette: the same object is asked again on the next line, and Insert
    // comes back so that it can be shown once more.
    paleta->close();
    EXPECT_FALSE(paleta->isVisible());
    EXPECT_TRUE(disseny->M61BotoINS->isEnabled());
}

TEST_F(LayoutDesignerWindow, AFieldDroppedFromThePaletteAndExitAsks386)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    // The label takes the drop point and the edit stands 88 to its right and 2 higher: 20 + 88 =
    // 108 and 50 - 2 = 48.
    Deixa(disseny, 2, {20, 50});
    auto* codigo = Element<tCExtra_Editor>(disseny, QStringLiteral("CODIGO"));
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->FX, 108);
    EXPECT_EQ(codigo->FY, 48);
    EXPECT_EQ(codigo->FEtiX, 20);
    EXPECT_EQ(codigo->FEtiY, 50);
    // With no other caption available the label is made from the field name, CODIGO becoming
    // "Codigo".
    EXPECT_EQ(codigo->FEtiTexto, QStringLiteral("Codigo"));
    // The cast checks the real class, so a control of another kind, such as a value-list box,
    // would give null and stop the test.
    auto* edit = qobject_cast<TM61Edit*>(static_cast<QObject*>(codigo->FPtrWinControl));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->width(), 87);
    EXPECT_EQ(edit->objectName(), QStringLiteral("CAMP_AFEGIT_CODIGO"));
    auto* etiqueta = qobject_cast<QLabel*>(static_cast<QObject*>(codigo->FPtrWinControlLabel));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->pos(), QPoint(20, 50));
    EXPECT_TRUE(disseny->Modificat());
    EXPECT_TRUE(disseny->EsSeleccionat(edit));
    EXPECT_TRUE(disseny->Paleta()->FilaCampColocat(2));
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("disseny_campsextra_deixat"));

    // Exit after a drop asks 386; No leaves without storing.
    const QByteArray abans = Guardat();
    // Armed before the click because the question is modal: click() does not return until somebody
    // has answered it.
    auto text = Respon(false, QStringLiteral("disseny_campsextra_sortir"));
    disseny->M61BotoSalir->click();
    QApplication::processEvents();
    EXPECT_EQ(text->replace(u'\r', u'\n'), MissatgeMANTX(386));
    // The window's pointer to the designer is null again once the designer has left.
    EXPECT_EQ(FinestraDisseny->Disseny, nullptr);
    EXPECT_EQ(Guardat(), abans);
}

TEST_F(LayoutDesignerWindow, TheFieldDialogGivesALabelAndAValueListThatOkStores)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    disseny->Paleta()->close();
    auto* activo = Element<tCExtra_Editor>(disseny, QStringLiteral("ACTIVO"));
    ASSERT_NE(activo, nullptr);
    // Good only until the dialog is accepted. The value list then puts another control in place of
    // the edit, so the later checks read FPtrWinControl again.
    auto* control = static_cast<QWidget*>(activo->FPtrWinControl);
    // A double click on the field opens its properties (1803).
    ResponModal("TM61MANTXF4", [](QWidget* parModal) {
        auto* dialeg = static_cast<TM61MANTXF4*>(parModal);
        EXPECT_EQ(dialeg->DTipus->Caption(), QStringLiteral("N"));
        // Length and decimals joined by a point: N(1,0) is shown as "1.0".
        EXPECT_EQ(dialeg->DLongitud->Caption(), QStringLiteral("1.0"));
        dialeg->Texto->setText(QStringLiteral("Activo"));
        // Row 0 is the heading, so two values need three rows. Column 0 holds the value and column
        // 1 the text shown for it.
        dialeg->Valors->PosaRowCount(3);
        dialeg->Valors->PosaCells(0, 1, QStringLiteral("1"));
        dialeg->Valors->PosaCells(1, 1, QStringLiteral("Uno"));
        dialeg->Valors->PosaCells(0, 2, QStringLiteral("2"));
        dialeg->Valors->PosaCells(1, 2, QStringLiteral("Dos"));
        CapturaFinestra(dialeg, QStringLiteral("disseny_campsextra_propietats_camp"));
        dialeg->Aceptar->click();
    });
    // As the platform delivers it: the click that selects, then the double click.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseDClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
    QApplication::processEvents();
    // The edit stands at (40, 100). The label goes 2 lower, at 102, as with a dropped field, but
    // 40 leaves no room for the 88 a dropped field has between label and edit, and x is 0.
    EXPECT_EQ(activo->FEtiX, 0);
    EXPECT_EQ(activo->FEtiY, 102);
    EXPECT_EQ(activo->FEtiTexto, QStringLiteral("Activo"));
    EXPECT_EQ(activo->FValores, u2MANTX + QStringLiteral("1") + u1MANTX + QStringLiteral("Uno") + u2MANTX + QStringLiteral("2") + u1MANTX
                                    + QStringLiteral("Dos") + u2MANTX);
    // The edit became a value-list box.
    EXPECT_NE(qobject_cast<tcExtraComboBox*>(static_cast<QObject*>(activo->FPtrWinControl)), nullptr);
    EXPECT_TRUE(disseny->Modificat());
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("disseny_campsextra_llista"));

    disseny->M61BotoAceptar->click();
    QApplication::processEvents();
    const QByteArray document = Guardat();
    // The layout read back from the table must carry both the label and the list, which shows that
    // OK wrote what the dialog had only put in the elements.
    EXPECT_TRUE(document.contains("<EtiTexto>Activo</EtiTexto>")) << document.constData();
    EXPECT_TRUE(document.contains("<valor>2</valor>")) << document.constData();
    EXPECT_EQ(FinestraDisseny->Disseny, nullptr);
}

TEST_F(LayoutDesignerWindow, ALabelDeletedAloneWritesMinus999AndAMemoSnapsToLines)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    disseny->Paleta()->close();
    auto* memo = Element<tCExtra_Memo>(disseny, QStringLiteral("OBSERVACIO"));
    ASSERT_NE(memo, nullptr);
    auto* control = static_cast<QWidget*>(memo->FPtrWinControl);
    auto* etiqueta = static_cast<QWidget*>(memo->FPtrWinControlLabel);
    ASSERT_NE(etiqueta, nullptr);

    // Handle 4 dragged to 30 x 30 is refused; to 8 + 3.6 lines it snaps to 4 lines.
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Selecting a control surrounds it with numbered nodes. Number 4 is the lower right corner,
    // whose drag changes width and height together.
    tNode* nodeBaix = nullptr;
    for (const QPointer<tNode>& node : disseny->Seleccio())
        if (node && node->Control() == control && node->FNumero == 4)
            nodeBaix = node;
    ASSERT_NE(nodeBaix, nullptr);
    const QSize abans = control->size();
    // The end point is worked out on screen because the handle may move along with the corner it
    // drags. Its local position is mapped afresh for the move and again for the release.
    const auto arrossega = [nodeBaix](QPoint parDesplacament) {
        const QPoint inici = nodeBaix->mapToGlobal(QPoint(2, 2));
        QMouseEvent prem(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(inici), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(nodeBaix, &prem);
        const QPoint fi = inici + parDesplacament;
        QMouseEvent mou(QEvent::MouseMove, QPointF(nodeBaix->mapFromGlobal(fi)), QPointF(fi), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(nodeBaix, &mou);
        QMouseEvent deixa(QEvent::MouseButtonRelease, QPointF(nodeBaix->mapFromGlobal(fi)), QPointF(fi), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(nodeBaix, &deixa);
    };
    // Moving the corner by target minus present size asks for exactly 30 by 30; from the stored
    // 200 by 60 that is a shift of (-170, -30).
    arrossega(QPoint(30 - abans.width(), 30 - abans.height()));
    EXPECT_EQ(control->width(), abans.width());  // refused; the release still snaps the height
    EXPECT_GT(control->height(), 40);
    // Taken from the control's own font, so the expected heights hold whatever font the machine
    // has.
    const int linia = QFontMetrics(control->font()).lineSpacing();
    // The 8 is the part of the height that is not text. With a line of 15 the target is 8 + 15 *
    // 36 / 10 = 62, that is 3.6 lines, which rounds to 4 and gives 8 + 60 = 68.
    arrossega(QPoint(0, 8 + linia * 36 / 10 - control->height()));
    EXPECT_EQ(control->height(), 8 + 4 * linia);
    // The element must follow the control, because the stored layout is written from the element.
    EXPECT_EQ(memo->FAlto, 8 + 4 * linia);

    // The memo's label alone selected and deleted: the memo stays, its label is -999.
    QTest::mousePress(etiqueta, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(etiqueta, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // A click without Shift replaces the selection, so the memo's own nodes are gone and Delete
    // can reach nothing but the label.
    ASSERT_EQ(disseny->ControlsSeleccionats(), QList<QWidget*>{etiqueta});
    disseny->M61BotoDEL->click();
    EXPECT_EQ(memo->FEtiX, -999);
    EXPECT_EQ(memo->FEtiY, -999);
    EXPECT_TRUE(memo->FEtiTexto.isEmpty());
    EXPECT_EQ(memo->FPtrWinControlLabel, nullptr);
    // The same control as before, not one created again: deleting the label leaves the memo
    // untouched.
    EXPECT_EQ(memo->FPtrWinControl, control);
    disseny->M61BotoAceptar->click();
    QApplication::processEvents();
    const QByteArray document = Guardat();
    EXPECT_TRUE(document.contains("OBSERVACIO"));
    EXPECT_FALSE(document.contains("Notas")) << document.constData();
}

TEST_F(LayoutDesignerWindow, OkWithTheLayoutsRowLockedSaysSoAndStays)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    // Row 0 of the palette is a free label; dropping it gives OK something to store.
    Deixa(disseny, 0, {200, 10});
    disseny->Paleta()->close();
    const QByteArray abans = Guardat();
    TM61Taula altre;
    // Plays the other user. Edit keeps the current row locked until Cancel, and First stops on the
    // first row of the table, so the layout has to be in that row.
    altre.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    altre.SetTableName(QStringLiteral("TXCNF01.DBF"));
    altre.Obre();
    altre.First();
    altre.Edit();
    // The lock window passes at once on this clock, and each attempt asks the engine once
    // instead of waiting out its own five tries of a second.
    m61::PosaRellotge([this] { return ara_ += 0.001; });
    // The call hands back the earlier number of attempts, which is put back below so that the last
    // OK runs with the usual setting.
    const int intents = altre.Binding().code4lockAttempts(altre.Context(), 1);
    // The record layer tells the row is locked; then the designer says the layout was not stored.
    auto bloqueig = std::make_shared<QString>();
    auto text = std::make_shared<QString>();
    ResponModal("TM61FDLG", [bloqueig, text](QWidget* parModal) {
        *bloqueig = static_cast<TM61FDLG*>(parModal)->Texto->toPlainText();
        // The second message comes only after the first is closed, so its handler is armed from
        // inside the first one, right after the click.
        static_cast<TM61FDLG*>(parModal)->Ok->click();
        ResponModal("TM61FDLG", [text](QWidget* parSegon) {
            *text = static_cast<TM61FDLG*>(parSegon)->Texto->toPlainText();
            CapturaFinestra(parSegon, QStringLiteral("disseny_campsextra_bloquejat"));
            static_cast<TM61FDLG*>(parSegon)->Ok->click();
        });
    });
    disseny->M61BotoAceptar->click();
    QApplication::processEvents();
    EXPECT_FALSE(bloqueig->isEmpty());
    EXPECT_EQ(text->replace(u'\r', u'\n'), MissatgeMANTX(395));
    // The refused OK leaves the very same designer in place with its changes, so the user can try
    // again.
    EXPECT_EQ(FinestraDisseny->Disseny, disseny);
    EXPECT_EQ(Guardat(), abans);
    // The attempts are restored and Cancel gives the row up before the second OK, which could not
    // store anything while the lock lasted.
    altre.Binding().code4lockAttempts(altre.Context(), intents);
    altre.Cancel();
    altre.Close();
    // With the row free OK stores the new label and closes the designer.
    disseny->M61BotoAceptar->click();
    QApplication::processEvents();
    EXPECT_EQ(FinestraDisseny->Disseny, nullptr);
    // Text 373 is the caption a new label starts with. It is turned into Latin-1 because the
    // layout is stored in ISO-8859-1.
    EXPECT_TRUE(Guardat().contains(TexteSenseHintM61(373).toLatin1()));
}

TEST_F(LayoutDesignerWindow, ShiftClickSelectsTwoItemsTheAlignmentsAndCtrlPageDown)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    disseny->Paleta()->close();
    Deixa(disseny, 2, {20, 50});
    auto* codigo = static_cast<QWidget*>(Element<tCExtra_Editor>(disseny, QStringLiteral("CODIGO"))->FPtrWinControl);
    auto* memo = static_cast<QWidget*>(Element<tCExtra_Memo>(disseny, QStringLiteral("OBSERVACIO"))->FPtrWinControl);
    QTest::mouseClick(memo, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    // A field and its label count as one item, so CODIGO and the memo make two although four
    // controls are selected.
    EXPECT_EQ(disseny->NombreItems(), 2);
    // Only the reference item's mark is red: the dropped edit's label, selected before its edit.
    QList<const tNode*> vermells;
    for (const QPointer<tNode>& node : disseny->Seleccio())
        if (node && node->EsVermell())
            vermells.append(node.data());
    ASSERT_EQ(vermells.size(), 1);
    // The label's mark carries -1 and not the number of a resizing handle.
    EXPECT_EQ(vermells.first()->FNumero, -1);
    auto* etiquetaCodigo = qobject_cast<QLabel*>(vermells.first()->Control());
    ASSERT_NE(etiquetaCodigo, nullptr);
    // The buddy tells which field a label belongs to, and so proves that this red mark is on
    // CODIGO's label and not on the memo's.
    EXPECT_EQ(etiquetaCodigo->buddy(), codigo);
    // Called directly, as no menu is opened here: it switches the actions on or off to suit the
    // selection. Aligning needs several items, whereas properties are refused for two.
    disseny->PreparaPopup();
    EXPECT_TRUE(disseny->AlineamentHoritzontal1->isEnabled());
    EXPECT_FALSE(disseny->Propietats1->isEnabled());
    EXPECT_FALSE(disseny->BotoPropietats->isEnabled());
    disseny->AlineamentHoritzontal1->trigger();
    // The edit was selected first: the memo takes its left, the labels the first label's.
    EXPECT_EQ(memo->x(), codigo->x());
    // In numbers, the memo's x goes from 101 to the 108 of the dropped edit, and its label's from
    // 13 to 20.
    EXPECT_EQ(Element<tCExtra_Memo>(disseny, QStringLiteral("OBSERVACIO"))->FX, codigo->x());
    EXPECT_EQ(Element<tCExtra_Memo>(disseny, QStringLiteral("OBSERVACIO"))->FEtiX, 20);

    // Ctrl+PageDown from the last extra sheet passes the disabled copies and Mant back to the first.
    QTabWidget* pagines = disseny->PageControlMantX;
    // Ends on the last visible extra sheet: hidden ones are skipped and each visible one replaces
    // the one before.
    for (QWidget* fulla : {disseny->HojaCamposAnadidos1, disseny->HojaCamposAnadidos2, disseny->HojaCamposAnadidos3})
        if (pagines->isTabVisible(pagines->indexOf(fulla)))
            pagines->setCurrentWidget(fulla);
    ASSERT_GT(pagines->count(), 4);  // the host's later pages follow as disabled copies
    QTest::keyClick(disseny->M61BotoAceptar, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(disseny->PageControlMantX->currentWidget(), disseny->HojaCamposAnadidos1);
}

}  // namespace

namespace {

TEST_F(LayoutDesignerWindow, ABandDrawnBackwardsSelectsAndTheSheetsPropertiesRenameIt)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    disseny->Paleta()->close();
    auto* caixa = static_cast<TM61CaixaCampsExtra*>(disseny->DonaScrollBoxActiu());
    // The points below are in the coordinates of the scrolled content, the same ones the elements'
    // positions use.
    QWidget* contingut = caixa->Contingut();
    const auto ratoli = [contingut](QEvent::Type parTipus, QPoint parPunt, Qt::MouseButton parBoto, Qt::MouseButtons parBotons) {
        QMouseEvent event(parTipus, QPointF(parPunt), QPointF(contingut->mapToGlobal(parPunt)), parBoto, parBotons, Qt::NoModifier);
        QApplication::sendEvent(contingut, &event);
    };
    // From below right to above left, over the stand-alone label and ACTIVO.
    ratoli(QEvent::MouseButtonPress, {70, 125}, Qt::LeftButton, Qt::LeftButton);
    // The corners (70, 125) and (5, 5) have to be put in order to make a rectangle. It reaches
    // "Cliente" at (13, 10) and ACTIVO at (40, 100), while the memo starts at x 101, beyond its
    // right edge.
    ratoli(QEvent::MouseMove, {30, 60}, Qt::NoButton, Qt::LeftButton);
    ratoli(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton);
    ratoli(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    const QList<QWidget*> triats = disseny->ControlsSeleccionats();
    ASSERT_EQ(triats.size(), 2);
    EXPECT_EQ(qobject_cast<QLabel*>(triats[0])->text(), QStringLiteral("Cliente"));
    // ACTIVO has no label in the stored layout, so it adds one control and the count of controls
    // equals the count of items.
    EXPECT_EQ(triats[1], static_cast<QWidget*>(Element<tCExtra_Editor>(disseny, QStringLiteral("ACTIVO"))->FPtrWinControl));
    EXPECT_EQ(disseny->NombreItems(), 2);

    // A click on the free sheet clears it; the properties then edit the sheet's caption.
    ratoli(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
    // No element lies at (400, 300), as the memo ends near (301, 200), so the click falls on the
    // sheet itself.
    ratoli(QEvent::MouseButtonRelease, {400, 300}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(disseny->Seleccio().isEmpty());
    ResponModal("TM61MANTXF2", [](QWidget* parModal) {
        auto* dialeg = static_cast<tM61DialegTextCExtra*>(parModal);
        EXPECT_EQ(dialeg->Texto->text(), QStringLiteral("Datos"));
        dialeg->Texto->setText(QStringLiteral("Generales"));
        CapturaFinestra(dialeg, QStringLiteral("disseny_campsextra_propietats_fulla"));
        dialeg->Aceptar->click();
    });
    // With nothing selected the button works on the sheet. The dialog's handler was armed first,
    // since its answer comes while events are processed.
    disseny->BotoPropietats->click();
    QApplication::processEvents();
    QApplication::processEvents();
    // The new name must reach the element, which is what gets stored, as well as the tab the user
    // sees.
    EXPECT_EQ(PrimeraFulla(disseny)->FNombre, QStringLiteral("Generales"));
    EXPECT_EQ(disseny->PageControlMantX->tabText(disseny->PageControlMantX->currentIndex()), QStringLiteral("Generales"));
    EXPECT_TRUE(disseny->Modificat());
}

}  // namespace

namespace {

TEST_F(LayoutDesignerWindow, TheTablesClosingAsks384AndYesStoresTheLayout)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    // The drop leaves an unsaved change, which is what makes the closing ask.
    Deixa(disseny, 2, {20, 50});
    disseny->Paleta()->close();
    // The company's tables close under the window (as a company change closes them).
    auto text = Respon(true, QStringLiteral("disseny_campsextra_tancar_taules"));
    FinestraDisseny->ControladorTaules->TancaTaulesFormulari();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(text->replace(u'\r', u'\n'), MissatgeMANTX(384));
    EXPECT_EQ(FinestraDisseny->Disseny, nullptr);
    // The layout stored by Empresa does not mention CODIGO, so finding it here proves that the
    // dropped field was written before the designer left.
    EXPECT_TRUE(Guardat().contains("CODIGO"));
}

}  // namespace

namespace {

TEST_F(LayoutDesignerWindow, AFrameDroppedTakesTheTablesColoursAndTheDeleteKeyRemovesIt)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    Deixa(disseny, 1, {300, 40});
    // Searched by type alone, because Element compares field names and a frame is tied to no
    // field.
    tCExtra_Marc* marc = nullptr;
    for (QObject* fill : PrimeraFulla(disseny)->children())
        if (auto* element = dynamic_cast<tCExtra_Marc*>(fill))
            marc = element;
    ASSERT_NE(marc, nullptr);
    // The drop point is the frame's upper left corner, and a new frame measures 65 by 65.
    EXPECT_EQ(QRect(marc->FX, marc->FY, marc->FAncho, marc->FAlto), QRect(300, 40, 65, 65));
    EXPECT_EQ(marc->FTexto, TexteSenseHintM61(374));
    auto* control = qobject_cast<tCExtraMarc*>(static_cast<QObject*>(marc->FPtrWinControl));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ColorLinia, QColor(0x00, 0x5A, 0x9C));  // the slot's $9C5A00
    EXPECT_EQ(control->ColorRelleu, QColor(0xD5, 0xEA, 0xFF));
    // A frame among the selection: no item count, the alignments off.
    EXPECT_EQ(disseny->NombreItems(), 0);
    disseny->PreparaPopup();
    EXPECT_FALSE(disseny->AlineamentVertical1->isEnabled());
    EXPECT_TRUE(disseny->Eliminar1->isEnabled());
    // Delete, from the palette too, goes to the designer.
    QTest::keyClick(disseny->Paleta()->Reixeta, Qt::Key_Delete);
    QApplication::processEvents();
    bool queda = false;
    for (QObject* fill : PrimeraFulla(disseny)->children())
        queda = queda || dynamic_cast<tCExtra_Marc*>(fill);
    EXPECT_FALSE(queda);
    EXPECT_TRUE(disseny->Seleccio().isEmpty());
}

TEST_F(LayoutDesignerWindow, OkByKeyDuringAMoveGivesTheCursorBack)
{
    Empresa();
    TM61MANTXF* disseny = ObreDissenyador();
    ASSERT_NE(disseny, nullptr);
    disseny->Paleta()->close();
    auto* memo = static_cast<QWidget*>(Element<tCExtra_Memo>(disseny, QStringLiteral("OBSERVACIO"))->FPtrWinControl);
    ASSERT_NE(memo, nullptr);
    // The press alone already sets an override cursor, before any movement, and this test never
    // sends the release.
    QTest::mousePress(memo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // Return while the button is still down: OK stores the layout and the designer goes.
    QTest::keyClick(disseny->M61BotoAceptar, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(FinestraDisseny->Disseny, nullptr);
    // The override cursor belongs to the whole application and would outlive the designer, so the
    // designer has to give it back itself when it goes in the middle of a move.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(LayoutDesignerWindow, OnTheAuxiliaryWindowOkStoresItsSizeAndClosesIt)
{
    Empresa();
    auto mida = std::make_shared<QSize>();
    auto titol = std::make_shared<QString>();
    // Everything is checked inside this handler, because MostraCampsExtraAuxiliars runs the window
    // modally and returns only when it closes. Size and title are copied out through shared
    // pointers for the checks that follow.
    ResponModal("TM61MANTAF", [mida, titol](QWidget* parModal) {
        auto* finestra = static_cast<TM61MANTAF*>(parModal);
        // sendEvent handles the event before it returns and does not take ownership, so a
        // temporary is enough and the designer can be looked for on the next line.
        QCoreApplication::sendEvent(finestra, std::make_unique<TM61MissatgeEvent>(kMissatgeObreDissenyCampsExtra, 0).get());
        auto* disseny = finestra->findChild<TM61MANTXF*>();
        if (!disseny) {
            ADD_FAILURE() << "no designer on the auxiliary window";
            // Without a designer the window must still be closed, or the modal call would never
            // return and the test would hang.
            finestra->BotoSortir->click();
            return;
        }
        QApplication::processEvents();
        EXPECT_EQ(disseny->TipusHost(), TM61MANTXF::tTipusHost::Auxiliar);
        EXPECT_FALSE(disseny->M61BotoINI->isVisible());
        EXPECT_FALSE(disseny->PageControlMantX->tabBar()->isVisible());
        *titol = disseny->EtiquetaTitol() ? disseny->EtiquetaTitol()->text() : QString();
        *mida = finestra->size();
        CapturaFinestra(finestra, QStringLiteral("disseny_campsextra_auxiliar"));
        if (disseny->Paleta())
            disseny->Paleta()->close();
        // OK stores the layout and closes the window with it, which ends the modal call with
        // Accepted.
        disseny->M61BotoAceptar->click();
    });
    EXPECT_EQ(MostraCampsExtraAuxiliars(kTaulaClients, QStringLiteral("Clientes")), int(QDialog::Accepted));
    EXPECT_EQ(*titol, QStringLiteral("Datos"));  // the first sheet's caption replaces the title
    const QByteArray document = Guardat();
    // The memo has ancho and alto tags of its own, 200 and 60, so the search is for the window's
    // measured numbers and not for the tags alone.
    EXPECT_TRUE(document.contains(QStringLiteral("<ancho>%1</ancho>").arg(mida->width()).toLatin1())) << document.constData();
    EXPECT_TRUE(document.contains(QStringLiteral("<alto>%1</alto>").arg(mida->height()).toLatin1())) << document.constData();
}

}  // namespace
