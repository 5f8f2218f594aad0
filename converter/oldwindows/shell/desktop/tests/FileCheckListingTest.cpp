// The file check's findings printed: the old main window's "Indexación Ficheros Empresa" verifies
// the company's tables, a damaged record shows the check's window, whose print bar exports the
// listing "M61ERDBF" over the findings with no company open while it runs.

#include "OldProgramSteps.h"

#include "../../../correspondence/desktop/tests/ListingSteps.h"
#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BotonsImprimir.h"
#include "M61BOTO.h"
#include "M61FIDX.h"
#include "M61Main.h"
#include "M61TESTEF.h"
#include "M61TRAR.h"

#include <QAction>
#include <QFile>
#include <QTableWidget>

namespace {

// Damages one record of a company table, logs in, runs the check from the menu and reads the text
// of the PDF it prints. The windows are modal, so the steps sit in nested ResponModal handlers,
// each registered before the click or menu action that opens its window. The handlers store what
// they see in local variables, which are checked after the menu action returns. The printer
// factory is shared state: SetUp replaces it with one built on ServeiFals and TearDown sets a
// plain one again.
class FileCheckListing : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
    }
    void TearDown() override
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        OldProgramLogin::TearDown();
    }

    // A tab in the first character of the first record's first field.
    static void DanyaPrimerRegistre(const QString& parFitxer)
    {
        QFile fitxer(LocalVeltr(parFitxer));
        ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
        const QByteArray capcalera = fitxer.read(12);
        // Bytes 8 and 9 of a DBF header hold its length, low byte first: 0xC1 0x01 gives 193 + 256
        // = 449. The quint8 casts keep bytes above 0x7F from turning negative.
        const int llargada = quint8(capcalera[8]) | (quint8(capcalera[9]) << 8);
        // Records start right after the header, and the first byte of each is the deletion mark,
        // so the first field is one byte further on: 450 for a header of 449.
        ASSERT_TRUE(fitxer.seek(llargada + 1));
        ASSERT_EQ(fitxer.write("\t"), 1);
    }

    TFitxerDLL textos_;
    QTemporaryDir dir_;
    TVigilantModalsLlistat vigilant_;
};

}  // namespace

TEST_F(FileCheckListing, TheCheckWindowsPrintBarListsTheFindingsWithoutACompany)
{
    Empresa();
    DanyaPrimerRegistre(QStringLiteral("TXINW01.DBF"));
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    // NOMEMPRESA is among the printed fields so that the page itself shows whether a company was
    // open.
    EscriuLlibreriaLlistats({{QStringLiteral("M61ERDBF"),
                              InformeDetallLlistat(textos_, {QStringLiteral("FITXERERR")},
                                                   {QStringLiteral("FITXERERR.FICHERO"), QStringLiteral("FITXERERR.REGISTRO"),
                                                    QStringLiteral("FITXERERR.ERROR"), QStringLiteral("NOMEMPRESA")},
                                                   QStringLiteral("Registros erróneos"))}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));

    const QString pdf = dir_.filePath(QStringLiteral("ERRORES.PDF"));
    // The starting values differ from the expected ones, so the checks at the end fail if the
    // handlers never ran.
    QString empresaDurant = QStringLiteral("(no run)");
    bool vista = false, membret = true;
    ResponModal("TM61FIDX", [&](QWidget* parIndexacio) {
        ResponModal("TM61TESTEF", [&](QWidget* parModal) {
            vista = true;
            auto* finestra = static_cast<TM61TESTEF*>(parModal);
            EXPECT_EQ(finestra->Llista->rowCount(), 1);
            membret = finestra->Botons->BotoMembret->isEnabled();
            EXPECT_FALSE(finestra->Botons->BotoSortir->isVisibleTo(finestra));
            // Sortida takes the exact place of the hidden BotoSortir.
            EXPECT_EQ(finestra->Sortida->geometry(), finestra->Botons->BotoSortir->geometry());
            CapturaFinestra(finestra, QStringLiteral("M61TESTEF_print_bar"));
            ResponModal("QFileDialog", [&](QWidget* parDialeg) {
                // Read while the listing waits for its file name, which is when no company must be
                // open.
                empresaDurant = M61GLOB->CodiEmpresa;
                auto* dialeg = static_cast<QFileDialog*>(parDialeg);
                dialeg->selectNameFilter(dialeg->nameFilters().at(4));
                // This object name belongs to Qt's own file dialog, so the lookup needs that one
                // and not a native dialog.
                dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
                // accept is protected in QFileDialog but public in QDialog; being virtual, the
                // call still runs the file dialog's version.
                static_cast<QDialog*>(dialeg)->accept();
            });
            finestra->Botons->M61BotoF4->click();
            finestra->Sortida->click();
        });
        static_cast<TTM61TRAR*>(parIndexacio)->Aceptar->click();
    });
    principal->ItemMenu(10233)->trigger();
    ASSERT_TRUE(vista);
    EXPECT_FALSE(membret);
    EXPECT_EQ(empresaDurant, QString());
    // The company closed for the listing must be open again afterwards.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_EQ(planes.size(), 1);
    // Table, record number and field together point to the damaged byte: record 1 of TXINW01.
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Registros erróneos TXINW01 1 Error en W_DATO"))) << planes[0].toStdString();
    EXPECT_FALSE(planes[0].contains(QString::fromUtf8("ASESORÍA LÓPEZ"))) << "no company while the listing runs";
}
