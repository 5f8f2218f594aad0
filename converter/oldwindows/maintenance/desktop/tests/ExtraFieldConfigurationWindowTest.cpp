// The extra-field configuration window opened as the maintenance bar opens it, over a company
// opened after the framework's start-up: its grid of added fields, a refused name, the type
// letters offered by F3, and DEL removing every added field from the DBF and its layout.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61BOTO.h"
#include "M61LSCF.h"
#include "M61MANTC.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

namespace {

// Drives a modal window from inside the call that opens it. Empresa builds and opens company 01 on
// disk, with the clients in slot 22, and has to run first. Each test then registers a handler with
// ResponModal and calls ObreConfiguracioCampsExtra, which returns once the window has ended. The
// handler works the grid and keys, registering further handlers for the dialogs it provokes. What
// it reads goes into shared strings that are compared after the call, and the deletion test also
// reads the DBF back with Python.
constexpr int kTaulaClientsMANTC = 22;

QString LocalMANTC(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

class ExtraFieldConfigurationWindow : public StartedFramework {
protected:
    // Company 01 written by python3-dbf, its configuration table and a clients table whose
    // standard field C_CODIGO is followed by OTRO C(5) and NOTAS (memo), with a stored layout.
    void Empresa()
    {
        // The framework is started before anything else because the lines below fill the tables of
        // M61GLOB.
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalMANTC(QString())}),
                  0);
        TM61GLOB& glob = *M61GLOB;
        glob.CodiComplement.clear();
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF", "TXINC", "TXCLI"};
        const char* claus[] = {"I_EMPRESA", "W_DATO", "A_CODIGO", "C_IDENT", "", "C_CODIGO"};
        // Names and keys run in parallel from slot 17: n = 0 gives TXINI in 17, n = 5 gives TXCLI
        // in 22, which is kTaulaClientsMANTC. TXINC has no key.
        for (int n = 0; n < 6; ++n) {
            glob.Fitxers[size_t(17 + n)].Nom = QString::fromLatin1(noms[n]);
            glob.Fitxers[size_t(17 + n)].Claus = QString::fromLatin1(claus[n]);
        }
        M61DefFitx& clients = glob.Fitxers[kTaulaClientsMANTC];
        clients.Camps = std::make_unique<TCampoDefs>();
        // Only the standard field is listed here, so the count of 3 checked after the opening
        // shows that OTRO and NOTAS were found in the file.
        clients.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
        clients.CampsTitolats = 1;
        clients.ColorVora = 0x9C5A00;
        clients.ColorVoraInterior = 0xFFEAD5;
        // The first number of each field is its type: 1 for character fields such as OTRO, 16 for
        // memos such as NOTAS.
        Taula(QStringLiteral("TXCNF01.DBF"), {{QStringLiteral("C_IDENT"), 1, 20, 0}, {QStringLiteral("C_USUARIO"), 1, 1, 0},
                                              {QStringLiteral("C_DATOS"), 16, 10, 0}});
        Taula(QStringLiteral("TXCLINN.DBF"), {{QStringLiteral("C_CODIGO"), 1, 6, 0}});
        // The closing 3 asks for three records, the number the deletion test expects to find
        // afterwards.
        Taula(QStringLiteral("TXCLI01.DBF"), {{QStringLiteral("C_CODIGO"), 1, 6, 0}, {QStringLiteral("OTRO"), 1, 5, 0},
                                              {QStringLiteral("NOTAS"), 16, 10, 0}},
              3);
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
        // Runs after the tables are written, since each index is built from its file: slot 17 is
        // TXINI01, slot 22 TXCLI01.
        for (int slot = 17; slot <= kTaulaClientsMANTC; ++slot)
            ASSERT_TRUE(RegeneraIndexs(glob.Fitxers[size_t(slot)].Nom + QStringLiteral("01"), true, glob.Fitxers[size_t(slot)],
                                       glob.CarpetaEmpresa, false));
        // The indexes must be good by now: a table failing its check would start the re-indexing
        // window, for which no answer is registered here.
        SeleccionaEmpresa(QStringLiteral("01"), true);
        ASSERT_EQ(glob.CodiEmpresa, QStringLiteral("01"));
        ASSERT_TRUE(ObreTancaEmpresa(0));
        ASSERT_EQ(clients.Camps->Nombre(), 3);  // the opening listed the added fields
        QDomDocument disposicio;
        disposicio.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><C_EXTRA_TXCLI><VERSION>000001</VERSION>"
                                             "<hoja><nombre>H</nombre><editor><campo>OTRO</campo></editor></hoja></C_EXTRA_TXCLI>"));
        // Stored under the same name that the deletion test later tries to load.
        GravaDocumentXML(QStringLiteral("C_EXTRA_TXCLI"), disposicio);
    }

    // Creates the table and fills only its first field, so that field must be a text of at least
    // six characters when records are asked for. With the default of 0 the table stays empty.
    static void Taula(const QString& parNom, const QList<M61EstrucCamp>& parCamps, int parRegistres = 0)
    {
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(parNom);
        taula.CreaTaula(parCamps);
        for (int n = 1; n <= parRegistres; ++n) {
            taula.Insert();
            // Pads the number with zeros to six digits: record 2 gets 000002.
            taula.FieldByName(parCamps[0].Nom).SetAsString(QStringLiteral("%1").arg(n, 6, 10, QChar('0')));
            taula.Post();
        }
        taula.Close();
    }

    // The next message dialog answered with the button; its text kept, grabbed as parCaptura.
    static std::shared_ptr<QString> RespostaMissatge(const QString& parCaptura, bool parSi = false)
    {
        // Shared because the handler runs after this function has returned; the caller reads the
        // text once the dialog has been answered.
        auto text = std::make_shared<QString>();
        ResponModal("TM61FDLG", [text, parCaptura, parSi](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *text = dialeg->Texto->toPlainText();
            // Text and picture are taken before the click, which ends the dialog.
            CapturaFinestra(dialeg, parCaptura);
            (parSi ? static_cast<QAbstractButton*>(dialeg->Yes) : static_cast<QAbstractButton*>(dialeg->Ok))->click();
        });
        return text;
    }
};

TEST_F(ExtraFieldConfigurationWindow, TheGridListsTheAddedFieldsRefusesABadNameAndOffersTheTypes)
{
    Empresa();
    auto files = std::make_shared<QStringList>();
    auto missatge = std::make_shared<QString>();
    auto llista = std::make_shared<QStringList>();
    auto longitud = std::make_shared<QString>();
    ResponModal("TTM61MANTC", [=](QWidget* parModal) {
        auto* finestra = static_cast<TTM61MANTC*>(parModal);
        CapturaFinestra(finestra, QStringLiteral("configuracio_camps_extra"));
        // Row 0 holds the headings. Cells takes the column first, then the row: name, type letter,
        // type name and length.
        for (int fila = 1; fila < finestra->Camps->RowCount(); ++fila)
            files->append(finestra->Camps->Cells(0, fila) + u'|' + finestra->Camps->Cells(1, fila) + u'|'
                          + finestra->Camps->Cells(2, fila) + u'|' + finestra->Camps->Cells(3, fila));
        finestra->BotoINI->click();
        // A name with a character a field name cannot hold.
        finestra->Camps->VesACella(0, 3);
        // Registered before Return is pressed, because the refusal dialog is modal and would
        // otherwise wait for an answer.
        const auto text = RespostaMissatge(QStringLiteral("configuracio_camps_extra_321"));
        QTest::keyClick(finestra->Camps, Qt::Key_A);
        finestra->Camps->Editor()->setText(QStringLiteral("A-B"));
        QTest::keyClick(finestra->Camps->Editor(), Qt::Key_Return);
        *missatge = *text;
        // F3 on the type column: the type letters; F fills the length with 8.
        finestra->Camps->Editor()->setText(QStringLiteral("FECHA"));
        QTest::keyClick(finestra->Camps->Editor(), Qt::Key_Return);
        finestra->Camps->VesACella(1, 3);
        // The handler for the list has to be in place before F3 opens it.
        ResponModal("TM61LSCF", [llista](QWidget* parLlista) {
            auto* triar = static_cast<TM61LSCF*>(parLlista);
            CapturaFinestra(triar, QStringLiteral("configuracio_camps_extra_tipus"));
            for (int fila = 1; fila < triar->Llista->RowCount(); ++fila)
                llista->append(triar->Llista->Cells(0, fila) + u'|' + triar->Llista->Cells(1, fila));
            // Row 3 is F, after A in row 1 and N in row 2.
            triar->Llista->VesACella(0, 3);
            triar->Aceptar->click();
        });
        QTest::keyClick(finestra, Qt::Key_F3);
        // Return is sent only if the cell is still being edited, so that its value is in the grid
        // before the cells are read.
        if (finestra->Camps->EditorVisible())
            QTest::keyClick(finestra->Camps->Editor(), Qt::Key_Return);
        *longitud = finestra->Camps->Cells(3, 3) + u'|' + finestra->Camps->Cells(5, 3);
        CapturaFinestra(finestra, QStringLiteral("configuracio_camps_extra_edicio"));
        finestra->BotoINI->click();  // back to the table's fields
        finestra->Sortir->click();
    });
    EXPECT_EQ(ObreConfiguracioCampsExtra(kTaulaClientsMANTC), 2);
    // NOTAS was created with size 10, yet a memo shows no length. The last entry is the empty row
    // 3, four blank cells joined by bars, where the test types its new field.
    EXPECT_EQ(*files, (QStringList{QStringLiteral("OTRO|A|Alfanumérico|5"), QStringLiteral("NOTAS|M|Memo|"), QStringLiteral("|||")}));
    EXPECT_EQ(*missatge, M61GLOB->Texte(321));
    EXPECT_EQ(*llista, (QStringList{QString::fromUtf8("A|Alfanumérico"), QString::fromUtf8("N|Numérico"),
                                    QStringLiteral("F|Fecha"), QStringLiteral("M|Memo")}));
    // Choosing F gave length 8 in column 3 and D in column 5, the width and type letter of a DBF
    // date field.
    EXPECT_EQ(*longitud, QStringLiteral("8|D"));
}

TEST_F(ExtraFieldConfigurationWindow, DeleteRemovesEveryAddedFieldAndTheLayout)
{
    Empresa();
    auto pregunta = std::make_shared<QString>();
    ResponModal("TTM61MANTC", [=](QWidget* parModal) {
        auto* finestra = static_cast<TTM61MANTC*>(parModal);
        // True answers the question with Yes; the deletion depends on it.
        const auto text = RespostaMissatge(QStringLiteral("configuracio_camps_extra_332"), true);
        // Focus is moved out of the grid, and DEL is sent to the window itself rather than to a
        // cell.
        finestra->Aceptar->setFocus();
        QTest::keyClick(finestra, Qt::Key_Delete);
        *pregunta = *text;
    });
    // The handler presses no closing button, and the result is 6 here against 2 when the other
    // test leaves through Sortir.
    EXPECT_EQ(ObreConfiguracioCampsExtra(kTaulaClientsMANTC), 6);
    EXPECT_EQ(*pregunta, M61GLOB->Texte(332));
    // Reads the file from a separate process, so the check does not rely on the framework's own
    // table code.
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(OLDFRAMEWORK_FIXTURES "/read_table.py"), LocalMANTC(QStringLiteral("TXCLI01.DBF"))});
    python.waitForFinished();
    const QJsonObject taula = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(taula[QStringLiteral("fields")].toArray(), QJsonArray{QStringLiteral("c_codigo")});
    // Removing the two fields must keep the three records.
    EXPECT_EQ(taula[QStringLiteral("records")].toArray().size(), 3);
    QDomDocument document;
    // Empresa stored this document, so a failed load means the deletion took it away.
    EXPECT_FALSE(CarregaDocumentXML(QStringLiteral("C_EXTRA_TXCLI"), document));
}

}  // namespace
