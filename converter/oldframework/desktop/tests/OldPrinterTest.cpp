// The old print dialog and printer lookups after the converter's start-up, on a stand-in
// printer service: the index of a printer by its cleaned name, the user's definition applied
// to a printer object (a printer that is gone keeps the current one) and the print dialog that
// gives back copies, collation and page range.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "M61PRNDL.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The names and the default are plain public members, so a test can change what counts as
// installed in the middle of a run. The order of Noms matters: the tests expect list positions,
// and the default sits at index 1.
class ServeiImpressoresAntic : public tM72ServeiImpressores {
public:
    // Two entries carry a tail after the bare name, " on Ne01:" and " en la sesión 4". The lookups
    // have to see past these tails.
    QStringList Noms{QStringLiteral("Oficina laser on Ne01:"), QStringLiteral("HP LaserJet 4050 PCL"),
                     QStringLiteral("Recepción en la sesión 4"), QStringLiteral("Color planta 2")};
    QString PerDefecte = QStringLiteral("HP LaserJet 4050 PCL");
    QStringList Impressores() const override { return Noms; }
    QString ImpressoraPerDefecte() const override { return PerDefecte; }
    QList<tM72SafataImpressora> Safates(const QString&) const override { return {{QStringLiteral("Bandeja 1"), 15}}; }
    QList<tM72PaperImpressora> Papers(const QString&) const override
    {
        return {{QStringLiteral("A4"), 9, QSize(2100, 2970)}};
    }
    // Colour goes by the name alone, so of the four entries just "Color planta 2" answers true.
    bool EsColor(const QString& parNom) const override { return parNom.startsWith(QLatin1String("Color")); }
    bool AfegeixFormulari(const QString&, const QString&, const QSize&) override { return false; }
};

class OldPrinter : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
    // The definitions in ImpressoresM61() are reached through a function and not held by the
    // fixture, so they would carry over into the next test. They are emptied before the framework
    // is taken down.
    void TearDown() override
    {
        ImpressoresM61() = {};
        StartedFramework::TearDown();
    }
    // Shared ownership, because tM72Printer is built from this pointer while the test goes on
    // using it. googletest builds a new fixture for each test, so an emptied Noms does not reach
    // the next one.
    std::shared_ptr<ServeiImpressoresAntic> servei_ = std::make_shared<ServeiImpressoresAntic>();
};

TEST_F(OldPrinter, IndexByTheCleanedName)
{
    // The tail is ignored on both sides: "Oficina laser on Ne07:" finds the entry listed with Ne01
    // at 0, and session 9 finds session 4 at 2. A name that is not listed, or an empty one, gives
    // the default printer's index, 1.
    const std::pair<const char*, int> casos[] = {
        {"Oficina laser", 0}, {"Oficina laser on Ne07:", 0}, {"Recepción en la sesión 9", 2},
        {"Color planta 2", 3}, {"No instalada", 1}, {"", 1},
    };
    for (const auto& [nom, index] : casos)
        EXPECT_EQ(DonaIndexImpressora(QString::fromUtf8(nom), *servei_), index) << nom;
    // With no printers left the default name finds nothing either, although PerDefecte is still
    // set, so the answer is -1 and not a usable index.
    servei_->Noms.clear();
    EXPECT_EQ(DonaIndexImpressora(QStringLiteral("Oficina laser"), *servei_), -1);
}

TEST_F(OldPrinter, AGonePrinterKeepsTheCurrentOne)
{
    tM72Printer impressora(servei_);
    // Index 2 differs from the default's 1, so the check further down can tell "kept the current
    // printer" from "fell back to the default".
    impressora.PosaPrinterIndex(2);
    // The user's definition names a printer that was removed: its name was emptied on log-in.
    ImpressoresM61()[0] = DefinicioDeCamps(
        0, [](const QString& parCamp) -> std::optional<QString> {
            // Every field but the name is answered with nullopt, as for a record that lacks those
            // fields.
            return parCamp == QLatin1String("U_NOMIMP") ? std::optional<QString>(QStringLiteral("Antigua")) : std::nullopt;
        },
        servei_->Impressores());
    EXPECT_EQ(ImpressoresM61()[0].NomImpressora, QString());
    // An emptied name leaves the printer as it is, unlike DonaIndexImpressora, which gives the
    // default's index for an empty name.
    LlegeixDeImpressora(0, impressora);
    EXPECT_EQ(impressora.PrinterIndex(), 2);
    ImpressoresM61()[1].NomImpressora = QStringLiteral("Color planta 2");
    ImpressoresM61()[1].Color = true;
    TW14ConfiguracioImpressora config;
    // This overload also fills the configuration. The printer moves from 2 to 3 by the name in
    // definition 1.
    LlegeixDeImpressora(config, 1, impressora);
    EXPECT_EQ(impressora.PrinterIndex(), 3);
    // The configuration follows the printer and takes the definition that names it.
    EXPECT_EQ(config.NomDispositiu, QStringLiteral("Color planta 2"));
    EXPECT_TRUE(config.Definicio.Color);
    EXPECT_EQ(config.Orientacio, 1);
    EXPECT_EQ(config.Paper, impressora.ModeDispositiu()->dmPaperSize);
}

TEST_F(OldPrinter, TheDefinitionsOfAUsersRecord)
{
    // A users table written by python3-dbf, without the guide-line and letterhead fields.
    const QString fitxer = CamiLocal(QStringLiteral("C:\\VELTR\\USUPROVA.DBF"));
    // The file is written by a separate Python process that needs the dbf module; the path arrives
    // there as sys.argv[1]. A failure stops the test here, since there would be no table to open.
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"),
                                 QStringLiteral("import dbf,sys\n"
                                                "t=dbf.Table(sys.argv[1],'U_CODIGO C(1); U_NOMIMP C(60); U_MARIZ C(4); "
                                                "U_IDLIS C(2); U_IM_COL C(1); U_NOMIMP_2 C(60); U_IDLIS_2 C(2)',codepage='cp1252')\n"
                                                "t.open(dbf.READ_WRITE)\n"
                                                "t.append(('A','Recepción',' 5','0','s','Antigua on Ne03:','3'))\n"
                                                "t.close()"),
                                 fitxer}),
              0);
    TM61Taula usuaris;
    usuaris.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    usuaris.SetTableName(QStringLiteral("USUPROVA.DBF"));
    usuaris.Obre();
    usuaris.First();
    // Definition 0 is read from the plain field names and definition 1 from those ending in _2,
    // both out of the same record.
    PosaDefImpressora(0, usuaris, servei_->Impressores());
    PosaDefImpressora(1, usuaris, servei_->Impressores());
    usuaris.Close();
    const TM61DefImpre& primera = ImpressoresM61()[0];
    EXPECT_EQ(primera.NomImpressora, QStringLiteral("Recepción")) << "stored without its session, as listed";
    EXPECT_EQ(primera.DesplEsquerre, 5);
    // The stored '0' comes out as 1, while the '3' of the second definition stays 3.
    EXPECT_EQ(primera.IdiomaLlistats, 1);
    // The record holds a lower-case 's', which counts as yes.
    EXPECT_TRUE(primera.Color);
    // The table has no field for this value or the next one, and a missing field reads as true.
    EXPECT_TRUE(primera.Pauta);
    EXPECT_TRUE(primera.Membret);
    EXPECT_EQ(ImpressoresM61()[1].NomImpressora, QString()) << "a printer that is gone";
    EXPECT_EQ(ImpressoresM61()[1].IdiomaLlistats, 3);
}

TEST_F(OldPrinter, ThePrintDialogGivesBackCopiesAndRange)
{
    QPrinter impressora(QPrinter::ScreenResolution);
    // Output goes to a PDF file under the test's own root, so no installed printer is needed.
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arrel_.file(QStringLiteral("prova.pdf")));
    TM61PrintDialog dialeg;
    dialeg.Impressora = &impressora;
    dialeg.Copies = 2;
    dialeg.Collate = true;
    dialeg.MinPage = 1;
    dialeg.MaxPage = 9;
    dialeg.FromPage = 3;
    dialeg.ToPage = 5;
    dialeg.PrintRange = TM61PrintRange::prPageNums;
    dialeg.Options = poPageNums | poPrintToFile;
    bool vist = false;
    // Execute returns once the dialog is closed, so the answer has to come from inside OnShow. The
    // flag proves that the hook ran.
    dialeg.OnShow = [&](QWidget* parDialeg) {
        vist = true;
        CapturaFinestra(parDialeg, QStringLiteral("dialogo_imprimir_antiguo"));
        qobject_cast<QDialog*>(parDialeg)->accept();
    };
    ASSERT_TRUE(dialeg.Execute());
    EXPECT_TRUE(vist);
    EXPECT_EQ(dialeg.Copies, 2);
    EXPECT_TRUE(dialeg.Collate);
    EXPECT_EQ(dialeg.PrintRange, TM61PrintRange::prPageNums);
    EXPECT_EQ(dialeg.FromPage, 3);
    EXPECT_EQ(dialeg.ToPage, 5);
    // Cancelled: false, and the caller's values stay.
    dialeg.OnShow = [](QWidget* parDialeg) { qobject_cast<QDialog*>(parDialeg)->reject(); };
    // A number other than the 2 of the first run, so a value left over from it would be noticed.
    dialeg.Copies = 4;
    EXPECT_FALSE(dialeg.Execute());
    EXPECT_EQ(dialeg.Copies, 4);
}

}  // namespace
