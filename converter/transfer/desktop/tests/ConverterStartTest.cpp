// The converter from its main block with a command line: the batch import's old data folder
// (asked in the folder window, stored in the company's TXCNF on both engines), the checks of
// the import's company and year, and the transformation of a report file that cannot be read.
#include "CapturaFinestres.h"
#include "ConverterProgram.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
#include "M61CMDSK.h"
#include "M61EXPDL.h"
#include "M72.BD.Driver.h"
#include "M72.BD.SQL.h"
#include "MariaDbFixture.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "TRTXImporta.h"
#include "TRMAIN.h"
#include "TempInstallRoot.h"
#include "WindowOpening.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// What the windows of one run showed, answered as a user would.
struct RespostesConvertidor {
    QStringList Missatges;
    QString Titol;
    QString Subtitol;
    QString CarpetaTriada;  // empty: Enter on the folder the window opened at
    bool AcceptaCarpeta = true;
    bool CarpetaMostrada = false;
    // The run is over: answers still waiting go.
    ~RespostesConvertidor() { OblidaRespostesModals(); }
};

void ResponFinestresConvertidor(RespostesConvertidor& parRespostes, const QString& parCaptura)
{
    ResponModal("TTXImportaSeleccioCarpetes", [&parRespostes, parCaptura](QWidget* parModal) {
        auto* finestra = static_cast<TTXImportaSeleccioCarpetes*>(parModal);
        parRespostes.CarpetaMostrada = true;
        parRespostes.Titol = finestra->Titol->text();
        parRespostes.Subtitol = finestra->LSubtitol->text();
        if (!parRespostes.CarpetaTriada.isEmpty())
            finestra->TreeDir->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + parRespostes.CarpetaTriada);
        CapturaFinestra(finestra, parCaptura);
        if (parRespostes.AcceptaCarpeta)
            QTest::keyClick(finestra->TreeDir, Qt::Key_Return);
        else
            finestra->Cancelar->click();
    });
}

// Every message of the run, answered with OK.
void RespondreMissatges(RespostesConvertidor& parRespostes)
{
    ResponModal("TM61FDLG", [&parRespostes](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        parRespostes.Missatges << dialeg->Texto->toPlainText();
        dialeg->Ok->click();
        RespondreMissatges(parRespostes);
    });
}

// The old framework finds its libraries where the build puts them; the old root exists.
void PreparaCarpetesConvertidor()
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\VELTR\\DATOS\\")));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\VELTR\\SALARIS\\")));
    // The embedded engine's company databases.
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
}

// A 2018 tax company database 1 with its configuration table, on the engine of the switches.
void CreaEmpresaAmbConfiguracio(tM72Engine parEngine, const QString& parServidor)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parEngine);
    DbConnection connexio;
    ASSERT_TRUE(driver->Driver_CreaBDEmpresa(parServidor, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"),
                                             QStringLiteral("C"), connexio));
    const QString memo = parEngine == te_MySql ? QStringLiteral("LONGTEXT") : QStringLiteral("BLOB SUB_TYPE 1");
    ASSERT_TRUE(ExecutaScriptSQL({QStringLiteral("CREATE TABLE TXCNF (C_IDENT VARCHAR(20) NOT NULL, C_USUARIO VARCHAR(10) NOT NULL, "
                                                 "C_DATOS %1, PRIMARY KEY (C_IDENT, C_USUARIO))").arg(memo)},
                                 &connexio));
}

// The folders TXCNF holds, "key=folder" in key order.
QStringList CarpetesGuardades(tM72Engine parEngine, const QString& parServidor)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parEngine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parServidor, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"), QStringLiteral("C"),
                                 connexio);
    EXPECT_TRUE(connexio.Connected());
    if (!connexio.Connected())
        return {};
    QStringList files;
    const auto consulta = connexio.Open(QStringLiteral("SELECT C_IDENT, C_USUARIO, C_DATOS FROM TXCNF ORDER BY C_IDENT"));
    while (consulta->Next())
        files << consulta->Value(0).toString().trimmed() + u'|' + consulta->Value(1).toString().trimmed() + u'='
                     + consulta->Value(2).toString();
    return files;
}

// The import's folder on one engine: the default folder accepted and stored, another folder
// chosen later replaces it, the model 200 key kept apart with its own subtitle, a cancel stores
// nothing.
void ComprovaCarpetaImportacio(tM72Engine parEngine, const QString& parServidor, const QStringList& parConnexio,
                               const std::function<QString()>& parClauEntrada = {})
{
    CreaEmpresaAmbConfiguracio(parEngine, parServidor);
    const QStringList linia = QStringList{QStringLiteral("/opt/VELTR/TRANSTXM61M72")} + parConnexio
                              + QStringList{QStringLiteral("-o111"), QStringLiteral("-j1"), QStringLiteral("-a2018"), QStringLiteral("-m1T")};
    {
        RespostesConvertidor respostes;
        ResponFinestresConvertidor(respostes, QStringLiteral("carpeta_importacio"));
        RespondreMissatges(respostes);
        ExecutaTransTXM61M72(linia, parClauEntrada);
        EXPECT_TRUE(respostes.CarpetaMostrada);
        EXPECT_EQ(respostes.Titol, QStringLiteral("Selección carpeta de datos ZLINE61"));
        EXPECT_EQ(respostes.Subtitol, QStringLiteral("Seleccione la carpeta en la que se encuentran los datos de SALARO7 - ZLINE61"));
    }
    EXPECT_EQ(CarpetesGuardades(parEngine, parServidor), QStringList{QStringLiteral("M61SALARO7SUBDIR|=C:\\VELTR\\DATOS\\")});
    {
        RespostesConvertidor respostes;
        respostes.CarpetaTriada = QStringLiteral("C:\\VELTR\\SALARIS\\");
        ResponFinestresConvertidor(respostes, QString());
        RespondreMissatges(respostes);
        ExecutaTransTXM61M72(linia, parClauEntrada);
    }
    {
        RespostesConvertidor respostes;
        ResponFinestresConvertidor(respostes, QStringLiteral("carpeta_importacio_200_catala"));
        RespondreMissatges(respostes);
        QStringList linia200 = linia;
        linia200.replace(linia200.indexOf(QStringLiteral("-o111")), QStringLiteral("-o200"));
        ExecutaTransTXM61M72(linia200 << QStringLiteral("-icat"), parClauEntrada);
        EXPECT_EQ(respostes.Titol, QStringLiteral("Selecció carpeta de dades ZLINE61"));
        EXPECT_EQ(respostes.Subtitol,
                  QStringLiteral("Seleccioni la carpeta on es localitzen les dades de TAXORA7 - ZLINE61 de l'exercici anterior"));
    }
    {
        RespostesConvertidor respostes;
        respostes.CarpetaTriada = QStringLiteral("C:\\VELTR\\");
        respostes.AcceptaCarpeta = false;
        ResponFinestresConvertidor(respostes, QString());
        RespondreMissatges(respostes);
        EXPECT_EQ(ExecutaTransTXM61M72(linia, parClauEntrada), trs_ImportacioCancellada) << "the caller learns it was left";
        EXPECT_TRUE(respostes.Missatges.isEmpty()) << "a folder not accepted imports nothing";
    }
    EXPECT_EQ(CarpetesGuardades(parEngine, parServidor),
              (QStringList{QStringLiteral("M61SALARO7SUBDIR|=C:\\VELTR\\SALARIS\\"), QStringLiteral("M61TAXORA72015SUBDIR|=C:\\VELTR\\DATOS\\")}));
}

class ConverterStartFirebird : public FirebirdTest {
protected:
    void SetUp() override { PreparaCarpetesConvertidor(); }
};

class ConverterStartMariaDb : public MariaDbTest {
protected:
    void SetUp() override
    {
        MariaDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        PreparaCarpetesConvertidor();
    }
    TempInstallRoot arrel_;
};

}  // namespace

TEST_F(ConverterStartFirebird, ImportFolderIsAskedAndStoredInTheCompany)
{
    ComprovaCarpetaImportacio(te_FireBird, EmbeddedServer(), {QStringLiteral("-s"), QStringLiteral("-dC")});
}

TEST_F(ConverterStartMariaDb, ImportFolderIsAskedAndStoredInTheCompany)
{
    const MariaDbServer servidor = *TestMariaDbServer();
    // The password comes as the tax program hands it over: the first line of standard input.
    ComprovaCarpetaImportacio(te_MySql, databases.ServerString(),
                              {QStringLiteral("-s") + databases.ServerField(), QStringLiteral("-u") + servidor.user,
                               QStringLiteral("-emysql")},
                              [servidor] { return servidor.password; });
}

TEST_F(ConverterStartFirebird, ImportCompanyAndYearAreCheckedBeforeAnythingOpens)
{
    struct Cas {
        QStringList switches;
        int codi;
        QString missatge;
    };
    const Cas casos[] = {
        {{"-j../1", "-a2018"}, 2, "La empresa \"../1\" o el ejercicio \"2018\" de la importación no son válidos: la empresa tiene de 1 a 4 cifras y el ejercicio 4."},
        {{"-j1", "-a18"}, 2, "La empresa \"1\" o el ejercicio \"18\" de la importación no son válidos: la empresa tiene de 1 a 4 cifras y el ejercicio 4."},
        {{"-j7", "-a2018"}, 3, "No se ha podido abrir la base de datos de la empresa 7 del ejercicio 2018."},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.switches.join(' ').toStdString());
        RespostesConvertidor respostes;
        RespondreMissatges(respostes);
        const QStringList linia = QStringList{"/opt/VELTR/TRANSTXM61M72", "-s", "-o190"} + cas.switches;
        EXPECT_EQ(ExecutaTransTXM61M72(linia), cas.codi);
        EXPECT_EQ(respostes.Missatges, QStringList{cas.missatge});
        EXPECT_FALSE(respostes.CarpetaMostrada);
    }
}

TEST_F(ConverterStartFirebird, ReportFileThatCannotBeReadWritesNoDocument)
{
    const QString desti = CamiLocal(QStringLiteral("C:\\VELTR\\NOU.DOC"));
    RespostesConvertidor respostes;
    RespondreMissatges(respostes);
    EXPECT_EQ(ExecutaTransTXM61M72({"/opt/VELTR/TRANSTXM61M72", "-transifrC:\\VELTR\\FALTA.IFR", "-fC:\\VELTR\\NOU.DOC"}), 4);
    EXPECT_EQ(respostes.Missatges,
              QStringList{"No se ha podido transformar el informe C:\\VELTR\\FALTA.IFR en el documento C:\\VELTR\\NOU.DOC."});
    EXPECT_FALSE(QFile::exists(desti));
}

// The program's start-up puts the upper windows into the seams the lower floors call, before
// its first window shows: the maintenance windows into the framework's window opening, the
// listing windows into the report export's interval window. Its end takes them out.
TEST_F(ConverterStartFirebird, TheStartUpSetsTheUpperWindowsSeamsBeforeItsFirstWindow)
{
    RespostesConvertidor respostes;
    bool finestraMostrada = false;
    bool intervalAcceptat = false;
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        finestraMostrada = bool(OnFinestraMostrada);
        intervalAcceptat = bool(TM61EXPDLF::OnAcceptaPropietari);
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        respostes.Missatges << dialeg->Texto->toPlainText();
        dialeg->Ok->click();
        RespondreMissatges(respostes);
    });
    EXPECT_EQ(ExecutaTransTXM61M72({"/opt/VELTR/TRANSTXM61M72", "-transifrC:\\VELTR\\FALTA.IFR", "-fC:\\VELTR\\NOU.DOC"}), 4);
    ASSERT_EQ(respostes.Missatges.size(), 1);
    EXPECT_TRUE(finestraMostrada);
    EXPECT_TRUE(intervalAcceptat);
    EXPECT_FALSE(OnFinestraMostrada);
    EXPECT_FALSE(TM61EXPDLF::OnAcceptaPropietari);
}
