// The auxiliary extra-field window over a company's clients table (written by python3-dbf):
// the added fields as plain controls named after their fields under the title, Enter and
// Backspace moving between them and OK, and Esc leaving with Cancel.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MANTA.h"
#include "M61TAULA.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDomDocument>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

// Index into glob.Fitxers, not a record count: Empresa() names six slots from 17 on, and the
// sixth, TXCLI, lands at 17 + 5 = 22.
constexpr int kTaulaClientsMANTA = 22;

// External programs need a real path, so the Windows-style name goes through CamiLocal; an empty
// name gives the company folder itself.
QString LocalMANTA(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

// Nothing is prepared in SetUp: each test calls Empresa() first, which starts the program, writes
// the tables, rebuilds the indexes and opens company 01, in that order.
class AuxiliaryExtraFields : public StartedFramework {
protected:
    void Empresa()
    {
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalMANTA(QString())}),
                  0);
        TM61GLOB& glob = *M61GLOB;
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        // The position in this array fixes the slot: TXINI is 17, TXACU 19, TXCNF 20, TXINC 21 and
        // TXCLI 22. The slot numbers used below rely on it.
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF", "TXINC", "TXCLI"};
        for (int n = 0; n < 6; ++n)
            glob.Fitxers[size_t(17 + n)].Nom = QString::fromLatin1(noms[n]);
        glob.Fitxers[19].Claus = QStringLiteral("A_CODIGO");
        glob.Fitxers[20].Claus = QStringLiteral("C_IDENT");
        M61DefFitx& clients = glob.Fitxers[kTaulaClientsMANTA];
        clients.Claus = QStringLiteral("C_CODIGO");
        clients.Camps = std::make_unique<TCampoDefs>();
        // Only C_CODIGO is declared, although the file written below has four columns. The other
        // three, BANCO, CUENTA and TIPO, therefore count as added fields.
        clients.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
        clients.CampsTitolats = 1;
        // With -c, Python puts the first extra argument in sys.argv[1], so the clients table comes
        // first and the configuration table second. The latter is created without rows.
        const QString programa = QStringLiteral(
            "import dbf, sys, os\n"
            "t = dbf.Table(sys.argv[1], 'C_CODIGO C(6); BANCO C(10); CUENTA C(20); TIPO C(1)', dbf_type='db3')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('000001', 'Caixa', 'ES00', 'A'))\n"
            "t.close()\n"
            "c = dbf.Table(sys.argv[2], 'C_IDENT C(20); C_USUARIO C(1); C_DATOS M', dbf_type='db3')\n"
            "c.open(dbf.READ_WRITE)\n"
            "c.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), programa, LocalMANTA(QStringLiteral("TXCLI01.DBF")),
                                     LocalMANTA(QStringLiteral("TXCNF01.DBF"))}),
                  0);
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
        // The file name is the slot's name plus the company code, such as TXCLI01. The indexes are
        // rebuilt after Python has written the rows and before the company opens; slot 21, TXINC,
        // is passed over.
        for (int slot = 17; slot <= kTaulaClientsMANTA; ++slot)
            if (slot != 21)
                ASSERT_TRUE(RegeneraIndexs(glob.Fitxers[size_t(slot)].Nom + QStringLiteral("01"), true, glob.Fitxers[size_t(slot)],
                                           glob.CarpetaEmpresa, false));
        SeleccionaEmpresa(QStringLiteral("01"), true);
        ASSERT_TRUE(ObreTancaEmpresa(0));
        // One declared field plus the three found in the file: opening the company has extended
        // this same list.
        ASSERT_EQ(clients.Camps->Nombre(), 4);
    }
};

TEST_F(AuxiliaryExtraFields, EnterAndBackspaceMoveBetweenThePlainFieldsAndOk)
{
    Empresa();
    // The results are shared pointers because the walk runs inside a callback that captures by
    // copy, and the checks read them after the window has closed.
    auto noms = std::make_shared<QStringList>();
    auto recorregut = std::make_shared<QStringList>();
    auto titol = std::make_shared<QString>();
    auto recorre = [=](TM61MANTAF* finestra) {
        *titol = finestra->Titol->text();
        ASSERT_NE(finestra->Caixa, nullptr);
        QList<TM61Edit*> edits;
        // Controls of other kinds are passed over; the order of this list is the one that the
        // names are checked against.
        for (QWidget* control : finestra->Caixa->Controls())
            if (auto* edit = qobject_cast<TM61Edit*>(control)) {
                edits << edit;
                *noms << edit->objectName();
            }
        CapturaFinestra(finestra, QStringLiteral("campos_extra_auxiliar"));
        // A wrong count ends the walk here, before any key is sent and before edits.at(0) is used.
        ASSERT_EQ(edits.size(), 3);
        auto focus = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        // The window opens in its first field; INI starts the moving through the fields, and
        // Enter goes field by field, and from the last to OK.
        *recorregut << focus();
        finestra->BotoINI->click();
        *recorregut << focus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Pending events are handled before the focus is read, so that a move queued by the key is
        // already done.
        QApplication::processEvents();
        *recorregut << focus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        *recorregut << focus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        *recorregut << focus();
        // Backspace on OK goes back to the last field of the sheet.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QApplication::processEvents();
        *recorregut << focus();
        // Typing in a field and pressing Backspace deletes a character and stays.
        edits.at(0)->setFocus();
        auto* ultim = qobject_cast<TM61Edit*>(QApplication::focusWidget());
        // ADD_FAILURE does not leave the function, so the window is closed and the walk ended by
        // hand; the message carries the focus trail so far.
        if (!ultim) {
            ADD_FAILURE() << recorregut->join(u',').toStdString();
            finestra->BotoSortir->click();
            return;
        }
        // With no selection and the cursor at the start, B is inserted and Backspace removes just
        // that character, leaving the text as it was.
        ultim->deselect();
        ultim->setCursorPosition(0);
        QTest::keyClicks(ultim, QStringLiteral("B"));
        QTest::keyClick(ultim, Qt::Key_Backspace);
        QApplication::processEvents();
        *recorregut << focus() + u'=' + ultim->text();
        QTest::keyClick(ultim, Qt::Key_Escape);
    };
    // The answer is registered before the window opens, since the call that shows it returns only
    // once it is closed.
    ResponModal("TM61MANTAF", [recorre](QWidget* parModal) {
        recorre(static_cast<TM61MANTAF*>(parModal));
        // A failed check leaves the walk early: the window still goes, so the test never waits on it.
        if (parModal->isVisible())
            static_cast<QDialog*>(parModal)->reject();
    });
    EXPECT_EQ(MostraCampsExtraAuxiliars(kTaulaClientsMANTA, QStringLiteral("Clientes")), int(QDialog::Rejected));
    EXPECT_EQ(*titol, QStringLiteral("Clientes"));
    EXPECT_EQ(*noms, QStringList({QStringLiteral("CAMP_AFEGIT_BANCO"), QStringLiteral("CAMP_AFEGIT_CUENTA"), QStringLiteral("CAMP_AFEGIT_TIPO")}));
    // In order: on opening, after INI, after three Enters, after Backspace on OK, and after
    // typing. The last entry ends in "=" because the field is empty again once B is deleted.
    EXPECT_EQ(recorregut->join(u',').toStdString(),
              "CAMP_AFEGIT_BANCO,CAMP_AFEGIT_BANCO,CAMP_AFEGIT_CUENTA,CAMP_AFEGIT_TIPO,BotoAceptar,CAMP_AFEGIT_TIPO,CAMP_AFEGIT_BANCO=");
}

TEST_F(AuxiliaryExtraFields, AFieldThatIsNoAddedFieldBuildsNothingAndAValueListGivesAPlainBox)
{
    Empresa();
    TM61MANTAF finestra;
    auto* caixa = new TM61CaixaCampsExtra(&finestra, &finestra);
    caixa->setGeometry(10, 50, 400, 70);
    caixa->show();
    finestra.Definicio->FNomTaula = QStringLiteral("TXCLI");
    auto* fulla = new tCExtra_ScrollBox(finestra.Definicio.get());
    // ESBORRAT is not a column of the clients table, so neither an edit nor its label "Borrado"
    // may appear.
    auto* esborrat = new tCExtra_Editor(fulla);
    esborrat->FCampo = QStringLiteral("ESBORRAT");
    esborrat->FEtiX = 5;
    esborrat->FEtiY = 5;
    esborrat->FEtiTexto = QStringLiteral("Borrado");
    auto* llista = new tCExtra_Editor(fulla);
    llista->FCampo = QStringLiteral("TIPO");
    llista->FX = 101;
    llista->FY = 5;
    // Character 2 encloses the entry and character 1 parts the stored value from the shown text:
    // here A is stored and Alta is shown.
    llista->FValores = QString(QChar(2)) + u'A' + QChar(1) + QStringLiteral("Alta") + QChar(2);
    ConstrueixControlsFullaCampsExtra(caixa, fulla);
    // Two editors go in and one control comes out; the check also guards the at(0) that follows.
    ASSERT_EQ(caixa->Controls().size(), 1);
    auto* combo = qobject_cast<TM61ComboBox*>(caixa->Controls().at(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->objectName(), QStringLiteral("CAMP_AFEGIT_TIPO"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Alta"));
    // The stored values run parallel to the box's items: item 0 shows Alta and entry 0 holds A.
    EXPECT_EQ(combo->property("ValorsFitxer").toStringList(), QStringList({QStringLiteral("A")}));
}

}  // namespace
