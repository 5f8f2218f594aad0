// The old reports run inside the converter, after its main block's start-up: the data models'
// routines installed there define the letterhead variable TITULO_MEMBRETE from the company's
// settings table, and a page header showing it prints the company's name.
#include "CompanySelectionSteps.h"
#include "ConverterProgram.h"
#include "DataServer.h"
#include "INFORME3.h"
#include "LanguageTexts.h"
#include "PREVIEW.h"
#include "ResourceLibrary.h"
#include "TREMPL.h"
#include "TempInstallRoot.h"

#include "AliasDef.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "Llistats.Preview.Metafile.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "TransferRunSteps.h"

namespace {

// The same folder is used three times: the fixture writes TXINI01.DBF into it, the report reads it
// through Subdir, and the test opens the company table from it. The three have to agree.
const QString kDadesEmpresa = QStringLiteral("C:\\VELTR\\DATOS\\");

// A list over the company's settings table: the letterhead variable in the page header, the
// year in the detail.
QByteArray LlistaAmbMembret()
{
    // Builds the report in memory and returns its serialized bytes, which SetUp writes to the file
    // the runner later loads.
    TInforme informe;
    informe.InicialitzaDisseny();
    informe.SetCapiPeuPlana(true);
    informe.SetCapiPeuInforme(false);
    for (int i = 0; i < informe.count(); ++i)
        informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
    auto* taula = new NouTTableInforme(&informe);
    taula->Name = QStringLiteral("INITaula");
    taula->Subdir = kDadesEmpresa;
    taula->TableName = QStringLiteral("TXINI01.DBF");
    auto* alias = new TAliasDef(&informe);
    alias->Name = QStringLiteral("AliasINI");
    alias->Alias = QStringLiteral("INIL");
    alias->SetTaula(taula);
    // INIL ties the pieces together: the alias, the main table's name and the INIL.I_EJERCIC
    // formula must all spell it the same way.
    informe.NomTaulaPrincipal = QStringLiteral("INIL");
    auto* membrete = new TFormula(&informe);
    membrete->Name = QStringLiteral("Membrete");
    // Unqualified, unlike INIL.I_EJERCIC: the table has no field of this name, so the value has to
    // come from a variable defined outside the report.
    membrete->Text = QStringLiteral("TITULO_MEMBRETE");
    membrete->SetPare(informe.Plana(informe.CapPlana));
    membrete->SetTBounds(0, 0, 4320, -200);
    auto* any = new TFormula(&informe);
    any->Name = QStringLiteral("Ejercicio");
    any->Text = QStringLiteral("INIL.I_EJERCIC");
    any->SetPare(informe.Plana(informe.Detall));
    any->SetTBounds(1440, 0, 2880, -200);
    return informe.GuardaEnStream();
}

class ConverterReportVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        QDir().mkpath(CamiLocal(kDadesEmpresa));
        TaulaAntigaA(kDadesEmpresa, QStringLiteral("TXINI01.DBF"),
                     {{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}},
                     {{QStringLiteral("TALLERES DEL SUR SL"), QStringLiteral("2018")}});
        EscriuTaulesAntigues();
        // The QFile is closed when it goes out of scope at the end of SetUp, so the whole report
        // is on disk before the test body runs.
        QFile fitxer(CamiLocal(QStringLiteral("C:\\VELTR\\MEMBRETE.IFR")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(LlistaAmbMembret());
    }
    void TearDown() override { OblidaRespostesModals(); }

    TempInstallRoot arrel_;
};

}  // namespace

TEST_F(ConverterReportVariables, AnOldReportsLetterheadVariableIsTheOpenCompanysName)
{
    // Filled by reference from inside the modal answers, which run before ExecutaTransTXM61M72
    // returns, and checked only after that.
    QStringList textos;
    QString error;
    // Registered before the program starts. The report runs inside this answer because start-up is
    // then done and the program is still running.
    ResponModal("TTRFEMPLF", [&](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        // The company's settings table open, as the framework's company opening leaves it.
        TM61Taula& empresa = M61GLOB->TaulaEmpresa();
        empresa.SetSubdir(kDadesEmpresa);
        empresa.SetTableName(QStringLiteral("TXINI01.DBF"));
        // A report error is kept as text so that the clean-up and the Cancelar click below still
        // happen; otherwise the exception would leave through the window's event handling.
        try {
            empresa.Obre();
            TInforme3 runner;
            if (M61GLOB->Idioma)
                runner.SetFitxerIdioma(&M61GLOB->Idioma->Fitxer);
            runner.SetFitxerInforme(QStringLiteral("C:\\VELTR\\MEMBRETE.IFR"));
            // Must be registered before Executa, which shows the preview. Escape then closes it.
            ResponModal("TFPreview", [&textos](QWidget* parPreview) {
                auto* preview = static_cast<TFPreview*>(parPreview);
                if (preview->Meta)
                    for (const tLLDrawRecord& registre : preview->Meta->Registres)
                        if (registre.Type == tLLDrawRecord::Text)
                            textos << registre.Texte.trimmed();
                QTest::keyClick(preview, Qt::Key_Escape);
            });
            runner.Executa();
        } catch (const EM72Error& parError) {
            error = parError.Missatge();
        }
        empresa.Close();
        // The shared preview pointer is cleared right after the delete, so nothing later reaches
        // the destroyed window.
        delete DonaFPreview();
        PosaFPreview(nullptr);
        llista->Cancelar->click();
    });
    EXPECT_EQ(ExecutaTransTXM61M72({"/opt/VELTR/TRANSTXM61M72", "-s"}), 0);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("TALLERES DEL SUR SL"))) << textos.join(u'|').toStdString();
    // The year is printed in the detail, so it shows that the table's row was read as well as the
    // header printed.
    EXPECT_TRUE(textos.contains(QStringLiteral("2018"))) << textos.join(u'|').toStdString();
}
