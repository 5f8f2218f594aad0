// The old file-maintenance window opened as the old shell's menus open it (MostraFinestraMDI
// with an operation number) over a clients table written by python3-dbf with added fields: its
// sheets, the added fields built from the stored layout, the observations memo, the rights of
// the operation, the record captions, the grid's whole rows, the empty table that keeps its
// sheet, and the layout designer laid over it by message 1801.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BUSCA.h"
#include "ColumnSearchWindow.h"
#include "M61ANEX.h"
#include "M61MANTC.h"
#include "M61DBGrid.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61EGP.h"
#include "M61Descr.h"
#include "M61MANTB.h"
#include "M61MANTR.h"
#include "M61PagCt.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "W22CExtra.Controls.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Slot of the clients table in M61GLOB->Fitxers. It has to agree with the lists in Empresa, whose
// sixth name, TXCLI, lands at 17 + 5 = 22.
constexpr int kTaulaClientsMANTR = 22;
// The operation number passed to MostraFinestraMDI. Its rights are stored under the number less
// 10000, so the tests set the level of operation 50.
constexpr int kOperacioClientsMANTR = 10050;

// Gives the local path of a name under C:\VELTR\, for the Python programs and Qt calls that need a
// real path. The framework's own calls keep the old drive notation.
QString LocalMANTR(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

// A maintenance window of the shell's kind: the clients table, its code and name.
class TClientsMantF : public TTM61MANTR {
public:
    // Names the table, binds the two edits and sets the flags first. FormCreateMANTR comes last,
    // so it runs on a window whose table, captions and bar options are already in place.
    TClientsMantF()
    {
        setWindowTitle(QStringLiteral(" Fichero de Clientes"));
        // The same name as slot 22 of Fitxers, and the ending of the layout document C_EXTRA_TXCLI
        // that Disposicio stores.
        Clients.Name = QStringLiteral("TXCLI");
        Clients.Tag = 1;
        ControladorTaules->Taules << &Clients;
        DataSource->PosaDataSet(&Clients);
        CODI->PosaDataField(QStringLiteral("C_CODIGO"));
        CODI->PosaDataSource(DataSource);
        DESCRIP->PosaDataField(QStringLiteral("C_NOMBRE"));
        DESCRIP->PosaDataSource(DataSource);
        LabelCodi->setText(QStringLiteral("&Código"));
        LabelDescrip->setText(QStringLiteral("&Nombre"));
        TitolFitxer->setText(QStringLiteral("Clientes"));
        M61MantBotons->CampsExtraActius = true;
        M61MantBotons->ImatgesActives = true;
        FormCreateMANTR();
    }
    // Clients is a member of this derived class, so it is destroyed before the base class. The
    // data source is detached first, while both objects still exist, so that the base's teardown
    // does not find a pointer to a dead table.
    ~TClientsMantF() override
    {
        DataSource->PosaDataSet(nullptr);
        Clients.Close();
    }
    TM61Taula Clients;
};

// The window opened last by Obre. A QPointer turns null when its object is destroyed, so TearDown
// may delete it even after a test in which the window closed itself.
QPointer<TClientsMantF> FinestraClients;

// A modal window that stays up unanswered for ten seconds fails its test and is closed: the
// answers come from zero timers, and one that never comes would leave the run waiting for ever.
class TVigilantModals {
public:
    // The timer also fires inside the nested event loop of a modal window, which is where the
    // test's own code is blocked and could not react.
    TVigilantModals()
    {
        rellotge_.setInterval(kIntervalMs);
        QObject::connect(&rellotge_, &QTimer::timeout, [this] { Vigila(); });
        rellotge_.start();
    }

private:
    // 40 turns of 250 ms make the ten seconds. The turn that first sees a window only records it,
    // so the limit falls on the fortieth turn after that one.
    static constexpr int kIntervalMs = 250;
    static constexpr int kTornsMaxims = 40;

    // Counts the consecutive turns on which the same modal window is on top, then reports it and
    // closes it so that the blocked call returns and the test can end.
    void Vigila()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A different modal window, or none, restarts the count. A question opened over a dialog
        // therefore gets its own ten seconds, and the dialog below starts again from zero once the
        // question is gone.
        if (modal != vist_) {
            vist_ = modal;
            torns_ = 0;
            return;
        }
        if (!modal || ++torns_ < kTornsMaxims)
            return;
        // A message box is identified best by the text it shows. Other windows are named by their
        // title, and the class name goes into the failure in both cases.
        const QString text = modal->inherits("TM61FDLG") ? static_cast<TM61FDLG*>(modal)->Texto->toPlainText() : modal->windowTitle();
        ADD_FAILURE() << "modal window left unanswered: " << modal->metaObject()->className() << " \"" << text.toStdString() << '"';
        // Starting again from zero means that a window which survives the closing below is
        // reported once per forty turns and not on every tick.
        torns_ = 0;
        // reject() ends the exec() of a dialog with the cancelled result. A modal widget that is
        // no QDialog has no such result and is just closed.
        if (auto* dialeg = qobject_cast<QDialog*>(modal))
            dialeg->reject();
        else
            modal->close();
    }

    QTimer rellotge_;
    // Being a QPointer, it goes null when the watched window is deleted, so a later window created
    // at the same address is not mistaken for it.
    QPointer<QWidget> vist_;
    int torns_ = 0;
};

// Fixture of a company on disk, a main window with an MDI area and the maintenance window in it.
// Each test calls Empresa first and Obre afterwards. Changes to the rights or to the user go
// between the two, because Empresa sets level 3 itself and the window takes its rights as it
// opens.
class MaintenanceWindow : public StartedFramework {
protected:
    // Company 01 and its clients: C_CODIGO and C_NOMBRE, then the added OTRO C(5), ACTIVO C(1)
    // and OBSERVACIO (memo), written by python3-dbf with parRegistres rows, and a stored layout.
    void Empresa(int parRegistres = 3, bool parAmbDisposicio = true)
    {
        // The order below matters: start the framework, write the tables, describe them in
        // Fitxers, build the indexes, open the company, store the layout, set the rights and only
        // then create the main window.
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalMANTR(QString())}),
                  0);
        // Record pictures are on in the company's header table.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"),
                                     QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1]);t.open(dbf.READ_WRITE)\n"
                                                    "t.add_fields('I_IMAGENES C(1)')\n"
                                                    "for r in t:\n    dbf.write(r, i_imagenes='S')\nt.close()\n"),
                                     LocalMANTR(QStringLiteral("TXINI01.DBF"))}),
                  0);
        QDir().mkpath(LocalMANTR(QStringLiteral("IMG")));
        TM61GLOB& glob = *M61GLOB;
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        // The two lists run in parallel and fill slots 17 to 22. The fifth entry, TXINC in slot
        // 21, has an empty key and is the one left out when the indexes are rebuilt.
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF", "TXINC", "TXCLI"};
        const char* claus[] = {"I_EMPRESA", "W_DATO", "A_CODIGO", "C_IDENT", "", "C_CODIGO"};
        for (int n = 0; n < 6; ++n) {
            glob.Fitxers[size_t(17 + n)].Nom = QString::fromLatin1(noms[n]);
            glob.Fitxers[size_t(17 + n)].Claus = QString::fromLatin1(claus[n]);
        }
        // Only the two standard fields are declared here. OTRO, ACTIVO and OBSERVACIO exist in the
        // file alone, so the count can rise from 2 to 5 only if opening the company reads them
        // from the table.
        M61DefFitx& clients = glob.Fitxers[kTaulaClientsMANTR];
        clients.Camps = std::make_unique<TCampoDefs>();
        clients.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
        clients.Camps->Afegeix(QStringLiteral("C_NOMBRE"), 30, 0, 0, 2);
        clients.CampsTitolats = 2;
        clients.ColorVora = 0x9C5A00;
        clients.ColorVoraInterior = 0xFFEAD5;
        EscriuClients(parRegistres);
        // An empty configuration table, created through the framework's own table class. It is
        // closed before its index is rebuilt in the loop below, as slot 20.
        TM61Taula configuracio;
        configuracio.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        configuracio.SetTableName(QStringLiteral("TXCNF01.DBF"));
        configuracio.CreaTaula({{QStringLiteral("C_IDENT"), 1, 20, 0}, {QStringLiteral("C_USUARIO"), 1, 1, 0},
                                {QStringLiteral("C_DATOS"), 16, 10, 0}});
        configuracio.Close();
        // This table is not among the slots filled above, so it gets a definition of its own. It
        // lies in the root folder, not in the company's, and its file name is just the extension.
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
        // Table names are the slot's name plus the company number, from TXINI01 to TXCLI01.
        // EscriuClients has already indexed TXCLI01 with a temporary definition; here it is done
        // with the one in its slot.
        for (int slot = 17; slot <= kTaulaClientsMANTR; ++slot)
            if (slot != 21)
                ASSERT_TRUE(RegeneraIndexs(glob.Fitxers[size_t(slot)].Nom + QStringLiteral("01"), true, glob.Fitxers[size_t(slot)],
                                           glob.CarpetaEmpresa, false));
        // The company is selected before it is opened, and its number 01 is the suffix of the
        // tables indexed above.
        SeleccionaEmpresa(QStringLiteral("01"), true);
        ASSERT_TRUE(ObreTancaEmpresa(0));
        ASSERT_EQ(clients.Camps->Nombre(), 5);  // the opening listed the added fields
        // The layout has to be stored before the window opens, since the sheets of added fields
        // are built from it. A test that passes false gets a company without any layout.
        if (parAmbDisposicio)
            Disposicio();
        // 10050 - 10000 = 50. Level 3 is what the opening test sees as full access; tests about
        // lower rights set their level again after Empresa returns.
        PosaNivellOperacio(kOperacioClientsMANTR - 10000, 3);
        // The converter's main form holds the MDI area the children open in.
        finestraPrincipal_ = std::make_unique<QMainWindow>();
        finestraPrincipal_->setObjectName(QStringLiteral("TransTXM61M72F"));
        mdi_ = new QMdiArea(finestraPrincipal_.get());
        finestraPrincipal_->setCentralWidget(mdi_);
        finestraPrincipal_->setGeometry(AreaTreball());
        finestraPrincipal_->show();
        // Registered last, when the main window is visible and already holds the MDI area in which
        // MostraFinestraMDI places the child.
        PosaFinestraPrincipalM61(finestraPrincipal_.get());
    }

    void TearDown() override
    {
        // QTest's release of a modifier key still carries the modifier, which the application then
        // takes as held: no key stays down for the next test.
        if (finestraPrincipal_)
            QTest::keyRelease(finestraPrincipal_.get(), Qt::Key_Control);
        // The maintenance window goes first, while the main window and the framework it works with
        // still exist. Deleting the main window then deletes the MDI area, and the framework is
        // taken down last.
        delete FinestraClients.data();
        finestraPrincipal_.reset();
        StartedFramework::TearDown();
    }

    // The clients written by python3-dbf, with their added fields.
    static void EscriuClients(int parRegistres)
    {
        // Arguments after the program text start at sys.argv[1]: the table's path and the number
        // of rows. Row n = 0 becomes 000001, Ana Pons, X0, S, Nota 0, and row n = 1 becomes
        // 000002, Bernat Roig, X1, N. Names repeat after four rows, and zero rows leave a valid
        // empty table. Old table and memo files are removed first so that nothing of an earlier
        // run is mixed in.
        const QString programa = QStringLiteral(
            "import dbf, sys, os\n"
            "path = sys.argv[1]\n"
            "for ext in ('.DBF', '.FPT', '.DBT'):\n"
            "    p = os.path.splitext(path)[0] + ext\n"
            "    os.path.exists(p) and os.remove(p)\n"
            "t = dbf.Table(path, 'C_CODIGO C(6); C_NOMBRE C(30); OTRO C(5); ACTIVO C(1); OBSERVACIO M', dbf_type='fp',"
            " codepage='cp1252')\n"
            "t.open(dbf.READ_WRITE)\n"
            "names = ['Ana Pons', 'Bernat Roig', 'Carme Vidal', 'Dolors Puig']\n"
            "for n in range(int(sys.argv[2])):\n"
            "    t.append(('%06d' % (n + 1), names[n % 4], 'X%d' % n, 'S' if n % 2 == 0 else 'N', 'Nota %d' % n))\n"
            "t.close()\n"
            "# The empty template of the table's standard fields, which a rebuild starts from.\n"
            "nn = os.path.join(os.path.dirname(path), 'TXCLINN.DBF')\n"
            "os.path.exists(nn) and os.remove(nn)\n"
            "dbf.Table(nn, 'C_CODIGO C(6); C_NOMBRE C(30)', dbf_type='db3').open(dbf.READ_WRITE).close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), programa, LocalMANTR(QStringLiteral("TXCLI01.DBF")), QString::number(parRegistres)}),
                  0);
        // The program writes the table, its memo and the template, so the index by code is built
        // here. A local definition is enough, as only the key matters for it.
        M61DefFitx definicio;
        definicio.Claus = QStringLiteral("C_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01"), true, definicio, QStringLiteral("C:\\VELTR\\"), false));
    }

    // One sheet "Datos": two labels, OTRO labelled "&Banco" and ACTIVO with the values S and N;
    // a second sheet with a field that the table no longer has.
    static void Disposicio()
    {
        // The texts Código, Cuenta and Activo are stored without an accelerator, while &amp;Banco
        // is read as &Banco. The opening test relies on that difference. The coordinates are also
        // what it compares with the controls' positions.
        QDomDocument disposicio;
        ASSERT_TRUE(disposicio.setContent(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><C_EXTRA_TXCLI><VERSION>000001</VERSION>"
            "<hoja><nombre>Datos</nombre>"
            "<etiqueta><x>13</x><y>10</y><texto>Código</texto></etiqueta>"
            "<etiqueta><x>13</x><y>40</y><texto>Cuenta</texto></etiqueta>"
            "<editor><x>101</x><y>70</y><campo>OTRO</campo><EtiX>13</EtiX><EtiY>72</EtiY><EtiTexto>&amp;Banco</EtiTexto></editor>"
            "<editor><x>101</x><y>100</y><campo>ACTIVO</campo><EtiX>13</EtiX><EtiY>102</EtiY><EtiTexto>Activo</EtiTexto>"
            "<Valores><item><valor>S</valor><texto>Sí</texto></item><item><valor>N</valor><texto>No</texto></item></Valores>"
            "</editor></hoja>"
            "<hoja><nombre>Antiguos</nombre><editor><x>101</x><y>10</y><campo>BORRADO</campo></editor></hoja>"
            "</C_EXTRA_TXCLI>")));
        // The document's name is C_EXTRA_ plus the table's name, which ties this layout to the
        // window whose table is TXCLI.
        GravaDocumentXML(QStringLiteral("C_EXTRA_TXCLI"), disposicio);
    }

    // The window comes back through the reference argument. It is kept in FinestraClients before
    // any events run, so that a window which closes itself during them clears the pointer. Running
    // the events lets the work posted while opening finish before the test looks at the result.
    TClientsMantF* Obre()
    {
        TClientsMantF* finestra = nullptr;
        MostraFinestraMDI(finestra, kOperacioClientsMANTR);
        FinestraClients = finestra;
        QApplication::processEvents();
        return finestra;
    }

    // Clicks the real tab, so the change passes through the window's own handling, which may
    // refuse it as it does for an empty table. Callers that depend on the change check
    // currentWidget afterwards.
    static void CanviaFulla(TTM61MANTR* parFinestra, QWidget* parFulla)
    {
        QTabBar* pestanyes = parFinestra->PageControl->tabBar();
        const QPoint lloc = pestanyes->tabRect(parFinestra->PageControl->indexOf(parFulla)).center();
        QTest::mouseClick(pestanyes, Qt::LeftButton, Qt::NoModifier, lloc);
        QApplication::processEvents();
    }

    // Filters the box's controls by type and keeps their order, which the comparisons of label
    // lists depend on. qobject_cast also accepts classes derived from T.
    template <class T>
    static QList<T*> ControlsCaixa(TM61CaixaCampsExtra* parCaixa)
    {
        QList<T*> controls;
        for (QWidget* control : parCaixa->Controls())
            if (auto* tipus = qobject_cast<T*>(control))
                controls << tipus;
        return controls;
    }

    std::unique_ptr<QMainWindow> finestraPrincipal_;
    // Owned by the main window, so it must not be deleted separately and is valid only from
    // Empresa until TearDown.
    QMdiArea* mdi_ = nullptr;
    TVigilantModals vigilant_;
};

TEST_F(MaintenanceWindow, OpensThroughItsOperationWithTheAddedFieldsOnTheirSheets)
{
    Empresa();
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->Clients.Active());
    EXPECT_EQ(finestra->OperacioFinestra, kOperacioClientsMANTR);
    EXPECT_TRUE(finestra->M61MantBotons->AccesComplet);
    // An MDI area wraps each child in a QMdiSubWindow, so this parent shows that the window opened
    // inside the main window and not as a separate one.
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(finestra->parentWidget()), nullptr);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_abierto"));

    // The stored layout's first sheet holds its controls; the second names a removed field and
    // builds nothing, so it does not exist.
    QTabWidget* pagines = finestra->PageControl;
    // indexOf gives -1 for a page that is not in the tab widget, which the next line rules out
    // before the index is used.
    const int extra = pagines->indexOf(finestra->HojaCamposAnadidos);
    ASSERT_GE(extra, 0);
    EXPECT_TRUE(pagines->isTabVisible(extra));
    EXPECT_EQ(pagines->tabText(extra), QStringLiteral("Datos"));
    EXPECT_EQ(finestra->FullesCampsExtra[1], nullptr);
    TM61CaixaCampsExtra* caixa = finestra->CaixesCampsExtra[0];
    ASSERT_NE(caixa, nullptr);
    QStringList etiquetes;
    for (QLabel* etiqueta : ControlsCaixa<QLabel>(caixa))
        etiquetes << etiqueta->text();
    // Labels stored without an accelerator get one, and letters do not repeat within the sheet.
    // Código takes C, so Cuenta has to move on to its second letter, Banco keeps the B it was
    // stored with, and Activo takes A.
    EXPECT_EQ(etiquetes, QStringList({QStringLiteral("&Código"), QStringLiteral("C&uenta"), QStringLiteral("&Banco"), QStringLiteral("&Activo")}));
    const QList<TM61DEdit*> edits = ControlsCaixa<TM61DEdit>(caixa);
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.at(0)->DataField(), QStringLiteral("OTRO"));
    EXPECT_EQ(edits.at(0)->DataSource(), finestra->DataSource);
    // OTRO holds 5 characters, at 8 pixels each plus 7 for the frame: 47 pixels.
    EXPECT_EQ(edits.at(0)->width(), 5 * 8 + 7);
    EXPECT_EQ(edits.at(0)->pos(), QPoint(101, 70));
    const QList<TM61DCombo*> combos = ControlsCaixa<TM61DCombo>(caixa);
    ASSERT_EQ(combos.size(), 1);
    EXPECT_EQ(combos.at(0)->DataField(), QStringLiteral("ACTIVO"));
    // Two parallel lists: the user sees Sí and No, while the table holds S and N at the same
    // positions.
    EXPECT_EQ(combos.at(0)->Items(), QStringList({QStringLiteral("Sí"), QStringLiteral("No")}));
    EXPECT_EQ(combos.at(0)->ItemsFitxer(), QStringList({QStringLiteral("S"), QStringLiteral("N")}));
    EXPECT_TRUE(edits.at(0)->ManualIntroRetro);

    // The observations memo, shown by no sheet, sits on "Mant" on these screens, bound to its field.
    EXPECT_TRUE(finestra->MemoObservacions);
    // The memo is looked up by the field it is bound to, because its position among the children
    // of the sheet says nothing about which one it is.
    TM61DMemo* memo = nullptr;
    for (TM61DMemo* candidat : finestra->Mant->findChildren<TM61DMemo*>())
        if (candidat->DataField() == QLatin1String("OBSERVACIO"))
            memo = candidat;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->pos(), QPoint(finestra->M61MantBotons->EsquerraMemo, finestra->M61MantBotons->TopMemo));
    EXPECT_FALSE(finestra->PanellRellenoPeu->isVisible());

    // A record shown: the sheets' caption is the title, three blanks, the code, five blanks, the name.
    finestra->M61MantBotons->BotoPrimerClick();
    QApplication::processEvents();
    EXPECT_EQ(finestra->DESCRIP->text(), QStringLiteral("Ana Pons"));
    EXPECT_EQ(finestra->CodiDescripcio->Caption(), QStringLiteral("Clientes   000001     Ana Pons"));
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_registro"));
    CanviaFulla(finestra, finestra->HojaCamposAnadidos);
    EXPECT_EQ(pagines->currentWidget(), finestra->HojaCamposAnadidos);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_campos_extra"));

    // The global-edit sheet: the grid over the table, whole rows of 20 pixels plus 2 or 4.
    CanviaFulla(finestra, finestra->EdGlo);
    ASSERT_EQ(pagines->currentWidget(), finestra->EdGlo);
    EXPECT_EQ(finestra->M61DBGrid->DataSource(), finestra->DataSource);
    // The remainder shows that no row is cut. A grid of 20 rows, for example, measures 402 or 404
    // pixels, which leaves 2 or 4; a height of 410 would leave 10 and fail.
    const int resta = finestra->M61DBGrid->height() % 20;
    EXPECT_TRUE(resta == 2 || resta == 4) << finestra->M61DBGrid->height();
    EXPECT_EQ(finestra->M61DBGrid->width(), finestra->EdGlo->width() - 31);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_edicion_global"));
    // The grid is bound to the table only while its sheet is in front. Going back to the record
    // sheet must leave it without a data source.
    CanviaFulla(finestra, finestra->Mant);
    EXPECT_EQ(finestra->M61DBGrid->DataSource(), nullptr);
}

TEST_F(MaintenanceWindow, TheBarSitsAtTheFootAndThePagesAboveIt)
{
    Empresa();
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    TM61MantBotons* barra = finestra->M61MantBotons;
    EXPECT_EQ(barra->objectName(), QStringLiteral("M61MantBotons"));
    // The bar ends one pixel above the bottom edge and the pages end 4 pixels above the bar's
    // height. In a window 600 high with a bar of 40, the bar starts at 559 and the pages end at
    // 556, so 3 pixels separate them.
    EXPECT_EQ(barra->y() + barra->height(), finestra->height() - 1);
    EXPECT_EQ(barra->width(), finestra->PageControl->width());
    EXPECT_EQ(finestra->PageControl->y() + finestra->PageControl->height(), finestra->height() - barra->height() - 4);
    // The filler panel leaves room to the memo; the title is right-aligned to the sheet.
    EXPECT_EQ(finestra->TitolFitxer->x() + finestra->TitolFitxer->width(), finestra->Mant->width() - finestra->MarcGeneral->x() + 1);
}

TEST_F(MaintenanceWindow, LevelZeroForItsOperationClosesItAsItsTablesOpen)
{
    Empresa();
    // Set after Empresa, which grants level 3, and before the window opens. Level 0 means no
    // access at all.
    PosaNivellOperacio(kOperacioClientsMANTR - 10000, 0);
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    // The window deletes itself in this test, so it is watched through a pointer that turns null
    // and not through the raw one.
    QPointer<TClientsMantF> vigilada = finestra;
    // processEvents does not deliver deferred deletions by itself, so they are sent explicitly.
    // The closing may take several rounds; the loop stops as soon as the window is gone and gives
    // up after 20.
    for (int n = 0; n < 20 && vigilada; ++n) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(vigilada.isNull());
    // The frame around the window has to disappear too, or an empty child would remain in the MDI
    // area.
    EXPECT_TRUE(mdi_->subWindowList().isEmpty());
}

TEST_F(MaintenanceWindow, BelowFullRightsAClickIntoAShownRecordLandsOnOk)
{
    Empresa();
    // Level 1 lies between no access and full access: the window stays open and shows records, but
    // both access flags of its bar are off.
    PosaNivellOperacio(kOperacioClientsMANTR - 10000, 1);
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    TM61MantBotons& barra = *finestra->M61MantBotons;
    EXPECT_FALSE(barra.AccesComplet);
    EXPECT_FALSE(barra.AccesLimitat);
    barra.BotoPrimerClick();
    QApplication::processEvents();
    ASSERT_EQ(finestra->DESCRIP->text(), QStringLiteral("Ana Pons"));
    // A real mouse click is needed, since the rule under test acts when the edit receives the
    // focus: the focus must be passed on to OK so that nothing can be typed.
    QTest::mouseClick(finestra->DESCRIP, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), barra.BtnAceptar);
    EXPECT_FALSE(barra.BotoINS->isEnabled());
    EXPECT_FALSE(barra.BtnBorra->isEnabled());
    EXPECT_FALSE(finestra->SuprimirImagen->isEnabled());
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_solo_lectura"));
}

TEST_F(MaintenanceWindow, AUserWhoIsNoSupervisorGetsNoConfigurationGlobalChangeOrRenumbering)
{
    Empresa();
    // Changed before the window opens, because the state of the bar's buttons and its renumbering
    // handler are examined right after opening.
    M61GLOB->UsuariSupervisor = false;
    M61GLOB->NomUsuari = QStringLiteral("Joan");
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    // An empty handler is how the bar knows that codes cannot be changed, so this stands for the
    // renumbering of the test's name.
    EXPECT_FALSE(finestra->M61MantBotons->OnCanviarCodi);
    EXPECT_FALSE(finestra->M61MantBotons->BotoConfig->isEnabled());
    EXPECT_FALSE(finestra->M61MantBotons->BotoCanviGlobal->isEnabled());
}

TEST_F(MaintenanceWindow, ARecordChangedByAnotherWindowShowsWhenItsChildIsActivatedAgain)
{
    Empresa();
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    finestra->M61MantBotons->BotoPrimerClick();
    QApplication::processEvents();
    ASSERT_EQ(finestra->DESCRIP->text(), QStringLiteral("Ana Pons"));
    auto* marc = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
    ASSERT_NE(marc, nullptr);

    // Another child of the main window becomes the active one; meanwhile the shown record is
    // renamed through a table of its own.
    QMdiSubWindow* altra = mdi_->addSubWindow(new QWidget);
    altra->show();
    mdi_->setActiveSubWindow(altra);
    QApplication::processEvents();
    ASSERT_EQ(mdi_->activeSubWindow(), altra);
    // A second table object on the same file, placed on the same record number. The window's own
    // table keeps its position and the values it has read, just as if another window had made the
    // change.
    TM61Taula altraTaula;
    altraTaula.SetSubdir(finestra->Clients.Subdir());
    altraTaula.SetTableName(finestra->Clients.TableName());
    altraTaula.Obre();
    VesARegistre(altraTaula, DonaRecNo(finestra->Clients));
    altraTaula.Edit();
    altraTaula.FieldByName(QStringLiteral("C_NOMBRE")).SetAsString(QStringLiteral("Anna Serra"));
    altraTaula.Post();
    altraTaula.Close();
    // The old name must still be there at this point. Otherwise the check after the activation
    // would prove nothing about what the activation does.
    EXPECT_EQ(finestra->DESCRIP->text(), QStringLiteral("Ana Pons"));

    mdi_->setActiveSubWindow(marc);
    QApplication::processEvents();
    EXPECT_EQ(finestra->DESCRIP->text(), QStringLiteral("Anna Serra"));
}

TEST_F(MaintenanceWindow, EachRightArrowShowsTheNextRecord)
{
    // Four records, so that each of the three key presses below, starting from the first record,
    // has a next one to show.
    Empresa(4);
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    finestra->M61MantBotons->BotoPrimerClick();
    QApplication::processEvents();
    ASSERT_EQ(finestra->DESCRIP->text(), QStringLiteral("Ana Pons"));
    QStringList noms;
    for (int n = 0; n < 3; ++n) {
        // The focus is looked up again on each turn because showing a record may move it to
        // another control, and the key must go where a user's would.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Right);
        QApplication::processEvents();
        noms << finestra->DESCRIP->text();
    }
    EXPECT_EQ(noms, QStringList({QStringLiteral("Bernat Roig"), QStringLiteral("Carme Vidal"), QStringLiteral("Dolors Puig")}));
}

TEST_F(MaintenanceWindow, AnEmptyTableKeepsItsSheet)
{
    Empresa(0);
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->Clients.Active());
    // With no records the click on the grid's tab must have no effect. Ctrl+PageDown, tried next,
    // is the keyboard's way to the same sheet and is refused as well.
    CanviaFulla(finestra, finestra->EdGlo);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
    QTest::keyClick(finestra, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_vacio"));
}

TEST_F(MaintenanceWindow, Message1801LaysTheDesignerOverTheWindowAnd1802FreesIt)
{
    Empresa();
    M61GLOB->UsuariSupervisor = true;
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    // sendEvent runs the handler at once and does not take ownership, so the temporary event lives
    // exactly long enough. A posted event would have to be left to Qt to delete.
    QCoreApplication::sendEvent(finestra, std::make_unique<TM61MissatgeEvent>(kMissatgeObreDissenyCampsExtra, 0).get());
    QApplication::processEvents();
    ASSERT_NE(finestra->Disseny, nullptr);
    EXPECT_TRUE(finestra->Disseny->inherits("TM61MANTXF"));
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_disenador"));
    // The second argument is 1 here, while the last test passes 0 to leave without saving. In both
    // cases the designer must be gone afterwards.
    QCoreApplication::sendEvent(finestra, std::make_unique<TM61MissatgeEvent>(kMissatgeTancaDissenyCampsExtra, 1).get());
    QApplication::processEvents();
    EXPECT_EQ(finestra->Disseny, nullptr);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
    ASSERT_NE(finestra->CaixesCampsExtra[0], nullptr);
    // Exactly one edit, as when the window opened: closing the designer must neither lose the
    // control for OTRO nor leave a second copy of it.
    EXPECT_EQ(ControlsCaixa<TM61DEdit>(finestra->CaixesCampsExtra[0]).size(), 1);
}

TEST_F(MaintenanceWindow, WithoutAStoredLayoutTheDesignerAsksFirst)
{
    Empresa(3, false);
    M61GLOB->UsuariSupervisor = true;
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    // Shared with the answering callback, which holds its own reference, so the text stays valid
    // however long the callback lives.
    auto pregunta = std::make_shared<QString>();
    // The answer is registered before the message is sent, because sendEvent does not return until
    // the question has been closed.
    ResponModal("TM61FDLG", [pregunta](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        *pregunta = dialeg->Texto->toPlainText();
        CapturaFinestra(dialeg, QStringLiteral("mantenimiento_pregunta_390"));
        dialeg->No->click();
    });
    QCoreApplication::sendEvent(finestra, std::make_unique<TM61MissatgeEvent>(kMissatgeObreDissenyCampsExtra, 0).get());
    QApplication::processEvents();
    EXPECT_EQ(*pregunta, M61GLOB->Texte(390));
    EXPECT_EQ(finestra->Disseny, nullptr);
}

TEST_F(MaintenanceWindow, TheGridListingReadsTheColumnsTheGlobalEditGridShows)
{
    Empresa();
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    CanviaFulla(finestra, finestra->EdGlo);
    TM61DBGrid* graella = finestra->M61DBGrid;
    ASSERT_GE(graella->Columns().Count(), 3);
    ASSERT_EQ(graella->Columns()[1].FieldName, QStringLiteral("C_NOMBRE"));
    // The user narrows the name column: it lists (width - 4) / width("0") characters.
    graella->Columns()[1].Width = 90;
    graella->Columns().Actualitza();
    QApplication::processEvents();
    TM61ColumnesGraella columnes;
    // Filled in on purpose. The table has no filter, so the reading has to clear this text, which
    // the end of the test checks.
    columnes.Condicions = QStringLiteral("C_NOMBRE = 'Ana'");
    ASSERT_TRUE(LlegeixColumnesGraella(graella, columnes));
    // Whole-number division. With a digit 7 pixels wide, for example, (90 - 4) / 7 gives 12
    // characters. The width is measured from the grid's own font, so the test does not depend on
    // the fonts installed.
    const int zero = QFontMetrics(graella->font()).horizontalAdvance(u'0');
    // The lists hold one entry per column, separated by carriage returns, so position 1 is the
    // name column narrowed above.
    const QStringList amplades = columnes.Amplades.split(u'\r');
    ASSERT_GE(amplades.size(), 2);
    EXPECT_EQ(amplades.at(1), QString::number((90 - 4) / zero));
    // Fields are numbered from zero in the table's order: C_CODIGO is 0 and C_NOMBRE is 1.
    EXPECT_EQ(columnes.NumerosCamp.split(u'\r').mid(0, 2), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(columnes.Fitxer, kTaulaClientsMANTR);
    EXPECT_EQ(columnes.Visibles.split(u'\r').size(), graella->Columns().Count());
    // Without a filter on the table the conditions are not listed.
    EXPECT_TRUE(columnes.Condicions.isEmpty());
    EXPECT_TRUE(columnes.Filtre.isEmpty());
}

TEST_F(MaintenanceWindow, OnTheGlobalEditSheetTheConfigurationButtonOpensTheColumnChooser)
{
    Empresa();
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    CanviaFulla(finestra, finestra->EdGlo);
    ASSERT_TRUE(finestra->M61MantBotons->BotoConfig->isEnabled());
    bool obert = false;
    // Registered before the click, which blocks while the chooser is open. The flag can be
    // captured by reference because it is read only after the click has returned.
    ResponModal("TM61EGCF", [&obert](QWidget* parModal) {
        obert = true;
        CapturaFinestra(parModal, QStringLiteral("mantenimiento_columnas_rejilla"));
        static_cast<QDialog*>(parModal)->reject();
    });
    finestra->M61MantBotons->BotoConfig->click();
    EXPECT_TRUE(obert) << "the grid's column chooser did not open";
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo) << "cancelled, the grid sheet stays";
}

TEST_F(MaintenanceWindow, ItsBarOpensTheSearchAttachmentsColumnSearchAndConfigurationThenTheDesigner)
{
    Empresa();
    // The configuration and global change buttons used below are disabled for a user who is no
    // supervisor.
    M61GLOB->UsuariSupervisor = true;
    TClientsMantF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    TM61MantBotons& barra = *finestra->M61MantBotons;
    // Collects the class of each window as it opens. The order is part of the check, as the whole
    // list is compared at the end.
    auto obertes = std::make_shared<QStringList>();

    // F3 on the blank window: the record search window.
    ResponModal("TBuscar", [obertes](QWidget* parModal) {
        *obertes << QStringLiteral("TBuscar");
        CapturaFinestra(parModal, QStringLiteral("mantenimiento_busqueda"));
        static_cast<TBuscar*>(parModal)->Sortir->click();
    });
    barra.BotoF3->click();
    QApplication::processEvents();

    // A record, its attachments through the images button.
    barra.BotoPrimerClick();
    QApplication::processEvents();
    ResponModal("TM61ANEXF", [obertes](QWidget* parModal) {
        *obertes << QStringLiteral("TM61ANEXF");
        CapturaFinestra(parModal, QStringLiteral("mantenimiento_anexos"));
        static_cast<TM61ANEXF*>(parModal)->M61BotoSalir->click();
    });
    ASSERT_TRUE(barra.BotoImatgeAnnexos->isVisible());
    barra.BotoImatgeAnnexos->click();
    QApplication::processEvents();

    // The global-edit sheet: the global change on the name column opens the column search.
    CanviaFulla(finestra, finestra->EdGlo);
    ASSERT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo);
    ASSERT_TRUE(barra.BotoCanviGlobal->isVisible());
    ASSERT_EQ(finestra->M61DBGrid->Columns()[1].FieldName, QStringLiteral("C_NOMBRE"));
    // The global change works on the selected column, so the name column, index 1, is chosen
    // before the button is pressed.
    finestra->M61DBGrid->PosaSelectedIndex(1);
    ResponModal("TM61FinestraBusca", [obertes](QWidget* parModal) {
        *obertes << QStringLiteral("TM61FinestraBusca");
        CapturaFinestra(parModal, QStringLiteral("mantenimiento_cambio_global"));
        static_cast<TM61FinestraBusca*>(parModal)->Cancelar->click();
    });
    barra.BotoCanviGlobal->click();
    QApplication::processEvents();
    // Back on the blank record sheet: the configuration of the added fields; after its rebuild
    // the bar asks the window for the designer (message 1801), which the window lays over itself.
    // The closed modal windows leave no window active here, where a desktop gives the main window
    // back its activation: without it the code edit would get no focus-in to set the bar's mode.
    finestraPrincipal_->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), finestraPrincipal_.get());
    CanviaFulla(finestra, finestra->Mant);
    // Leaves the record shown earlier and returns to a blank sheet. The three checks that follow
    // confirm the state the configuration button needs: focus on the code, the table in insert
    // state and the button enabled.
    barra.AcceptaRegistre();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), finestra->CODI);
    ASSERT_EQ(finestra->Clients.State(), TDataSetState::dsInsert);
    ASSERT_TRUE(barra.BotoConfig->isEnabled());
    auto pregunta = std::make_shared<QString>();
    ResponModal("TTM61MANTC", [obertes, pregunta](QWidget* parModal) {
        *obertes << QStringLiteral("TTM61MANTC");
        // In the cells below the column comes first and the row second. Row 4 receives the name,
        // the type letter, the type's text and the length.
        auto* configuracio = static_cast<TTM61MANTC*>(parModal);
        // A new added field NUEVO C(3): OK asks to rebuild the table (answered OK).
        configuracio->Camps->PosaCells(0, 4, QStringLiteral("NUEVO"));
        configuracio->Camps->PosaCells(1, 4, QStringLiteral("A"));
        configuracio->Camps->PosaCells(2, 4, QStringLiteral("Alfanumérico"));
        configuracio->Camps->PosaCells(3, 4, QStringLiteral("3"));
        CapturaFinestra(parModal, QStringLiteral("mantenimiento_configuracion"));
        // Registered from inside the first callback and before OK is pressed, because the question
        // appears while AceptarClick is still running.
        ResponModal("TM61FDLG", [pregunta](QWidget* parMissatge) {
            *pregunta = static_cast<TM61FDLG*>(parMissatge)->Texto->toPlainText();
            static_cast<TM61FDLG*>(parMissatge)->Ok->click();
        });
        configuracio->AceptarClick();
        // A window still visible after OK means that no rebuild took place. The mark added to the
        // list makes the final comparison fail with a readable reason, and closing the window lets
        // the blocked click below return.
        if (configuracio->isVisible()) {
            *obertes << QStringLiteral("(no rebuild)");
            configuracio->Sortir->click();
        }
    });
    barra.BotoConfig->click();
    // The designer is requested by a message once the configuration has closed, so several rounds
    // of events are given for it to arrive.
    for (int n = 0; n < 5; ++n)
        QApplication::processEvents();
    EXPECT_EQ(*pregunta, M61GLOB->Texte(325));
    ASSERT_NE(finestra->Disseny, nullptr) << obertes->join(u'|').toStdString();
    EXPECT_TRUE(finestra->Disseny->inherits("TM61MANTXF"));
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("mantenimiento_disenador_desde_configuracion"));
    // Left without saving: the designer goes and the sheets stay as they were.
    QCoreApplication::sendEvent(finestra, std::make_unique<TM61MissatgeEvent>(kMissatgeTancaDissenyCampsExtra, 0).get());
    QApplication::processEvents();
    ASSERT_EQ(finestra->Disseny, nullptr);
    // The rebuild has to leave the window's table open again, or the window would remain without
    // data after the designer closes.
    ASSERT_TRUE(finestra->Clients.Active());

    EXPECT_EQ(obertes->join(u',').toStdString(), "TBuscar,TM61ANEXF,TM61FinestraBusca,TTM61MANTC");
}

}  // namespace
