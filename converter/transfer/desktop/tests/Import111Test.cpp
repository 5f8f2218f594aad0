// The model 111 import from old payroll data, run from the converter's main block with the command
// line Taxora7's 111 import builds and the launcher's database switches, on both engines: the old
// payroll tables written by python3-dbf in the old data folder the folder window offers (accepted
// from its zero timer), the company databases made with the edition's own TX111 and TXCNF, every
// message answered and kept. Each case works on rows of its own period or company.
#include "DataServer.h"
#include "DbConnection.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
#include "ImportRunSteps.h"
#include "M61CMDSK.h"
#include "M61VGLOB.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "OldFrameworkStartup.h"
#include "OldPayrollTables.h"
#include "Printers.h"
#include "ResourceLibrary.h"
#include "TRMAIN.h"
#include "TX.Importacio111.h"
#include "TempInstallRoot.h"

#include <QDir>

#include <memory>

namespace {

const QString kDadesNomines111 = QStringLiteral("C:\\VELTR\\DATOS\\");
const QString kErrorInesperat111 = QStringLiteral("Error inesperado: ");

// The converter as Taxora7's 111 import starts it: the launcher's switches, then the import's.
tExecucioImportacio Importa111(const tMotorImportacio& parMotor, int parNumeroBD, const QString& parExercici, int parEmpresa,
                               tPeriode parPeriode, bool parComplementaria, bool parCatala = false, const QString& parCaptura = {})
{
    // In Catalan the launcher adds "-icat" to the database's switches.
    tMotorImportacio motor = parMotor;
    if (parCatala)
        motor.Connexio << QStringLiteral("-icat");
    return ExecutaImportacioConvertidor(
        motor, LiniaConvertidor111(parNumeroBD, parExercici, parEmpresa, parPeriode, QStringLiteral("ADMIN"), parComplementaria),
        parCaptura);
}

// A return row of the tax program: its company, period, declaration number and the boxes given.
void Fila111(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, int parNumDec,
             const QList<std::pair<QString, QVariant>>& parValors = {})
{
    QString camps = QStringLiteral("D_EMPRESA, D_PERIODO, D_NUM_DEC");
    QString valors = QStringLiteral(":D_EMPRESA, :D_PERIODO, :D_NUM_DEC");
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    parametres.fPosaValorOpcio(QStringLiteral("D_PERIODO"), parPeriode);
    parametres.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), parNumDec);
    for (const auto& [camp, valor] : parValors) {
        camps += QStringLiteral(", ") + camp;
        valors += QStringLiteral(", :") + camp;
        parametres.fPosaValorOpcio(camp, valor);
    }
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TX111 (%1) VALUES (%2)").arg(camps, valors), parametres);
}

QVariant Import111(const char* parImport)
{
    return Money::fromString(QString::fromLatin1(parImport)).toVariant();
}

// The row's boxes that are not zero, in order, and its user when it has one: "D_001=2 D_002=3700 ... ADMIN".
QString Caselles111(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    const auto consulta = parConnexio.Open(QStringLiteral("SELECT * FROM TX111 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=:n"),
                                           DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec}}));
    if (!consulta->Next())
        return QStringLiteral("(no row)");
    QStringList caselles;
    for (int n = 1; n <= 30; ++n) {
        const QString camp = QStringLiteral("D_%1").arg(n, 3, 10, QLatin1Char('0'));
        if (consulta->FieldIndex(camp) < 0)
            continue;
        const QVariant valor = consulta->Value(camp);
        if (!valor.isNull() && !Money::fromVariant(valor).isZero())
            caselles << camp + u'=' + Money::fromVariant(valor).toString();
    }
    const QString usuari = consulta->Value(QStringLiteral("D_USUARIO")).toString().trimmed();
    if (!usuari.isEmpty())
        caselles << usuari;
    return caselles.join(u' ');
}

// The old payroll data, written by python3-dbf with the old framework started for the index tags.
// File code 01 (2018): companies 1 and 3 share a NIF and file quarterly, 2 monthly; 4 quarterly for
// the complementary returns; 6's worker has an amount the old engine cannot read (September).
// 02 (2017): one quarterly company on the accumulations. 03: data of 2017 under a 2018 company.
void NominesAntigues111()
{
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    M61GLOB->PosaModul(QStringLiteral("TX"));
    {
        tTaulesNominaAntigues taules;
        const auto mesos = [](const char* parPrefix, int parNumero, int parEmpresa, int parDes, int parFins, const char* parDiners,
                              const char* parRetencio) {
            QList<tFilaAntiga> files;
            const QString p = QLatin1String(parPrefix);
            for (int mes = parDes; mes <= parFins; ++mes)
                files << tFilaAntiga{{p + "NUMERO", QString::number(parNumero)}, {p + "NUMVAR", "1"},
                                     {p + "NUMEMP", QString::number(parEmpresa)}, {p + "MES_IRPF", QString::number(mes)},
                                     {p == "A_" ? "A_MESNORM" : "S_PERIODO", QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))},
                                     {p + "BREN_PDI", parDiners}, {p + "RREN_PDI", parRetencio}};
            return files;
        };
        const auto treballador = [](int parNumero, int parEmpresa, const char* parNif) {
            return tFilaAntiga{{"T_NUMERO", QString::number(parNumero)}, {"T_NUMVAR", "1"},
                               {"T_NUMEMP", QString::number(parEmpresa)}, {"T_NIF", parNif}};
        };
        const auto empresa = [](int parNumero, const char* parNif, const char* parClau) {
            return tFilaAntiga{{"E_NUMERO", QString::number(parNumero)}, {"E_NIF", parNif}, {"E_CLAVE110", parClau}};
        };
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2018"}}}, "01", kDadesNomines111);
        taules.Taula(kSlotPYEMP,
                     {empresa(1, "B00000001", "T"), empresa(2, "B00000002", "M"), empresa(3, "B00000001", "T"),
                      empresa(4, "B00000004", "T"), empresa(5, "B00000005", "M"), empresa(6, "B00000006", "M")},
                     "01", kDadesNomines111);
        taules.Taula(kSlotPYTRA,
                     {treballador(11, 1, "11111111H"), treballador(31, 3, "11111111H"), treballador(32, 3, "33333333P"),
                      treballador(21, 2, "22222222J"), treballador(41, 4, "44444444A"), treballador(51, 5, "55555555K"),
                      treballador(61, 6, "66666666Q")},
                     "01", kDadesNomines111);
        taules.Taula(kSlotPYSAL,
                     mesos("S_", 11, 1, 1, 6, "1000.00", "150.00") + mesos("S_", 31, 3, 6, 6, "500.00", "75.00")
                         + mesos("S_", 32, 3, 6, 6, "200.00", "20.00") + mesos("S_", 21, 2, 5, 6, "800.00", "120.00")
                         + mesos("S_", 41, 4, 4, 6, "400.00", "60.00") + mesos("S_", 51, 5, 6, 6, "700.00", "70.00")
                         + mesos("S_", 61, 6, 9, 9, "100.00", "10.00"),
                     "01", kDadesNomines111);
        taules.Taula(kSlotPYPER,
                     {{{"P_NUMERO", "1"}, {"P_NUMEMP", "1"}, {"P_NIF", "77777777B"}, {"P_CLV_IRPF", "G"}, {"P_BR_PDI5", "300.00"},
                       {"P_RR_PDI5", "45.00"}},
                      {{"P_NUMERO", "2"}, {"P_NUMEMP", "2"}, {"P_NIF", "88888888Y"}, {"P_CLV_IRPF", "K"}, {"P_BR_PDI6", "100.00"},
                       {"P_RR_PDI6", "19.00"}}},
                     "01", kDadesNomines111);
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}}}, "02", kDadesNomines111);
        taules.Taula(kSlotPYEMP, {empresa(1, "B00000001", "T")}, "02", kDadesNomines111);
        taules.Taula(kSlotPYTRA, {treballador(11, 1, "11111111H")}, "02", kDadesNomines111);
        taules.Taula(kSlotPYTRX, mesos("A_", 11, 1, 4, 6, "100.00", "10.00"), "02", kDadesNomines111);
        taules.Taula(kSlotPYPER, {}, "02", kDadesNomines111);
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}}}, "03", kDadesNomines111);
        taules.Taula(kSlotPYEMP, {empresa(1, "B00000001", "T")}, "03", kDadesNomines111);
        for (const int slot : {kSlotPYTRA, kSlotPYSAL, kSlotPYPER})
            taules.Taula(slot, {}, "03", kDadesNomines111);
        taules.Escriu();
        // An overflowed amount, as the old program could leave one.
        TM61Taula salaris;
        salaris.SetSubdir(kDadesNomines111);
        salaris.SetTableName(QStringLiteral("PYSAL01.DBF"));
        salaris.Obre();
        for (salaris.First(); !salaris.Eof() && salaris.FieldByName("S_NUMERO").AsInteger() != 61;)
            salaris.Next();
        ASSERT_FALSE(salaris.Eof());
        salaris.Edit();
        salaris.FieldByName("S_BREN_PDI").SetAsBytes(QByteArray(11, '*'));
        salaris.Post();
        salaris.Close();
    }
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
}

void PreparaImportacio111(const tMotorImportacio& parMotor)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(kDadesNomines111));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
    ASSERT_NO_FATAL_FAILURE(NominesAntigues111());
    for (const auto& [exercici, numero] : {std::pair{"2018", "1"}, {"2018", "3"}, {"2018", "1000"}, {"2017", "2"}})
        ASSERT_NO_FATAL_FAILURE(CreaEmpresaImportacio(parMotor, QLatin1String(exercici), QLatin1String(numero),
                                                      {QStringLiteral("TXEMP"), QStringLiteral("TXCNF"), QStringLiteral("TX111")}, 7));
}

// Messages 19300 and 19301 change nothing: a "-j" of 1000 or more (in Catalan) and old data of
// another year than "-a".
void ComprovaDadesNoValides111(const tMotorImportacio& parMotor)
{
    {
        const auto connexio = ConnexioImportacio(parMotor, "2018", "1000");
        Fila111(*connexio, 1, "2T", 0, {{"D_001", 4}});
    }
    const tExecucioImportacio mil = Importa111(parMotor, 1000, "2018", -1, peTrimestre2, false, true, "importacion_111_j1000");
    EXPECT_TRUE(mil.CarpetaMostrada);
    EXPECT_EQ(mil.Missatges, QStringList{"No existeix l'exercici Nº1000 de SALARO7-ZLINE61"});
    EXPECT_EQ(mil.Codi, trs_ImportacioSenseDades);
    EXPECT_EQ(Caselles111(*ConnexioImportacio(parMotor, "2018", "1000"), 1, "2T", 0), "D_001=4");

    {
        const auto connexio = ConnexioImportacio(parMotor, "2018", "3");
        Fila111(*connexio, 1, "2T", 0, {{"D_001", 4}});
    }
    const tExecucioImportacio altre = Importa111(parMotor, 3, "2018", -1, peTrimestre2, false, false, "importacion_111_otro_ejercicio");
    EXPECT_EQ(altre.Missatges,
              QStringList{"No se realizará ninguna importación pues los datos de SALARO7-ZLINE61 son del ejercicio 2017"});
    EXPECT_EQ(altre.Codi, trs_ImportacioSenseDades);

    EXPECT_EQ(Caselles111(*ConnexioImportacio(parMotor, "2018", "3"), 1, "2T", 0), "D_001=4");
}

// A complementary return (declaration 1) deducts the first return's positive result only.
void ComprovaComplementaria111(const tMotorImportacio& parMotor)
{
    const auto connexio = ConnexioImportacio(parMotor, "2018", "1");
    Fila111(*connexio, 4, "2T", 0, {{"D_030", Import111("-50.00")}});
    Fila111(*connexio, 4, "2T", 1);
    EXPECT_TRUE(Importa111(parMotor, 1, "2018", 4, peTrimestre2, true).Missatges.isEmpty());
    EXPECT_EQ(Caselles111(*connexio, 4, "2T", 1), "D_001=1 D_002=1200 D_003=180 D_028=180 D_030=180 ADMIN");
    connexio->ExecSQL("UPDATE TX111 SET D_030=:v WHERE D_EMPRESA=4 AND D_PERIODO='2T' AND D_NUM_DEC=0",
                      DbParams({{"v", Import111("120.00")}}));
    EXPECT_TRUE(Importa111(parMotor, 1, "2018", 4, peTrimestre2, true).Missatges.isEmpty());
    EXPECT_EQ(Caselles111(*connexio, 4, "2T", 1), "D_001=1 D_002=1200 D_003=180 D_028=180 D_029=120 D_030=60 ADMIN");
    EXPECT_EQ(Caselles111(*connexio, 4, "2T", 0), "D_030=120") << "the first return stays as it was";

    // Without "-n" the rows are the first returns themselves: "-c" deducts nothing from them.
    Fila111(*connexio, 1, "1T", 0, {{"D_030", Import111("80.00")}});
    EXPECT_TRUE(Importa111(parMotor, 1, "2018", -1, peTrimestre1, true).Missatges.isEmpty());
    EXPECT_EQ(Caselles111(*connexio, 1, "1T", 0), "D_001=1 D_002=3000 D_003=450 D_028=450 D_030=450 ADMIN");
}

// Every return of the period: one NIF's two companies in one return, a monthly company's last month,
// a presented return and a company without old payroll data left alone; a quarterly company only
// at a quarter's end.
void ComprovaPeriodes111(const tMotorImportacio& parMotor)
{
    const auto connexio = ConnexioImportacio(parMotor, "2018", "1");
    for (const int empresa : {1, 2, 7})
        Fila111(*connexio, empresa, "2T", 0);
    Fila111(*connexio, 5, "2T", 0, {{"D_001", 9}, {"D_FECHA", QDate(2018, 7, 20)}, {"D_USUARIO", "PRESENTA"}});
    for (const char* periode : {"05", "06"})
        for (const int empresa : {1, 2})
            Fila111(*connexio, empresa, QLatin1String(periode), 0);
    const tExecucioImportacio trimestre = Importa111(parMotor, 1, "2018", -1, peTrimestre2, false, false, "importacion_111_2T");
    EXPECT_TRUE(trimestre.CarpetaMostrada);
    EXPECT_TRUE(trimestre.Missatges.isEmpty()) << trimestre.Missatges.join(u'|').toStdString();
    EXPECT_EQ(trimestre.Codi, 0);
    const QString primera = QStringLiteral("D_001=2 D_002=3700 D_003=545 D_007=1 D_008=300 D_009=45 D_028=590 D_030=590 ADMIN");
    EXPECT_EQ(Caselles111(*connexio, 1, "2T", 0), primera);
    EXPECT_EQ(Caselles111(*connexio, 2, "2T", 0), "D_001=1 D_002=800 D_003=120 D_013=1 D_014=100 D_015=19 D_028=139 D_030=139 ADMIN");
    EXPECT_EQ(Caselles111(*connexio, 5, "2T", 0), "D_001=9 PRESENTA");
    EXPECT_EQ(Caselles111(*connexio, 7, "2T", 0), "");

    EXPECT_TRUE(Importa111(parMotor, 1, "2018", -1, peMes05, false).Missatges.isEmpty());
    EXPECT_EQ(Caselles111(*connexio, 1, "05", 0), "") << "a quarterly company in a month that ends no quarter";
    EXPECT_EQ(Caselles111(*connexio, 2, "05", 0), "D_001=1 D_002=800 D_003=120 D_028=120 D_030=120 ADMIN");
    EXPECT_TRUE(Importa111(parMotor, 1, "2018", -1, peMes06, false).Missatges.isEmpty());
    EXPECT_EQ(Caselles111(*connexio, 1, "06", 0), primera);
    EXPECT_EQ(QDir(CamiLocal(kDadesNomines111)).entryList({QStringLiteral("Q9TMP*")}, QDir::Files), QStringList());

    // The folder the user accepted, in the company's settings.
    const auto carpeta = connexio->Open(QStringLiteral("SELECT C_USUARIO, C_DATOS FROM TXCNF WHERE C_IDENT=:i"),
                                        DbParams({{"i", "M61SALARO7SUBDIR"}}));
    ASSERT_TRUE(carpeta->Next());
    EXPECT_EQ(carpeta->Value(0).toString().trimmed(), QString());
    EXPECT_EQ(carpeta->Value(1).toString(), kDadesNomines111);
}

// An error while a return is computed reaches the main block's message; the return keeps its
// boxes and the import leaves no temporary file behind.
void ComprovaErrorACalcular111(const tMotorImportacio& parMotor)
{
    const auto connexio = ConnexioImportacio(parMotor, "2018", "1");
    Fila111(*connexio, 6, "3T", 0, {{"D_001", 3}});
    const tExecucioImportacio execucio = Importa111(parMotor, 1, "2018", -1, peTrimestre3, false, false, "importacion_111_error");
    ASSERT_EQ(execucio.Missatges.size(), 1);
    EXPECT_TRUE(execucio.Missatges.first().startsWith(kErrorInesperat111)) << execucio.Missatges.first().toStdString();
    EXPECT_TRUE(execucio.Missatges.first().contains("S_BREN_PDI")) << execucio.Missatges.first().toStdString();
    EXPECT_EQ(execucio.Codi, 5);
    EXPECT_EQ(Caselles111(*connexio, 6, "3T", 0), "D_001=3");
    // The totals table and the workers' temporary index went with the error.
    EXPECT_EQ(QDir(CamiLocal(kDadesNomines111)).entryList({QStringLiteral("Q9TMP*")}, QDir::Files), QStringList());
}

// A 2017 company reads the accumulations (its file code has no salaries table).
void ComprovaAcumulats111(const tMotorImportacio& parMotor)
{
    const auto connexio = ConnexioImportacio(parMotor, "2017", "2");
    Fila111(*connexio, 1, "2T", 0);
    const tExecucioImportacio execucio = Importa111(parMotor, 2, "2017", -1, peTrimestre2, false);
    EXPECT_TRUE(execucio.Missatges.isEmpty()) << execucio.Missatges.join(u'|').toStdString();
    EXPECT_EQ(Caselles111(*connexio, 1, "2T", 0), "D_001=1 D_002=300 D_003=30 D_028=30 D_030=30 ADMIN");
}

void ComprovaImportacio111(const tMotorImportacio& parMotor)
{
    ASSERT_NO_FATAL_FAILURE(PreparaImportacio111(parMotor));
    ComprovaDadesNoValides111(parMotor);
    ComprovaComplementaria111(parMotor);
    ComprovaPeriodes111(parMotor);
    ComprovaErrorACalcular111(parMotor);
    ComprovaAcumulats111(parMotor);
}

class Import111Firebird : public FirebirdTest {};

class Import111MariaDb : public MariaDbTest {
protected:
    TempInstallRoot arrel_;
};

}  // namespace

TEST_F(Import111Firebird, ReturnsGetTheOldPayrollFigures)
{
    ComprovaImportacio111({te_FireBird, EmbeddedServer(), {QStringLiteral("-s"), QStringLiteral("-dC")}, {}});
}

TEST_F(Import111MariaDb, ReturnsGetTheOldPayrollFigures)
{
    const MariaDbServer servidor = *TestMariaDbServer();
    // The password as Taxora7's launcher hands it over: the first line of standard input.
    ComprovaImportacio111({te_MySql, databases.ServerString(),
                           {QStringLiteral("-s") + databases.ServerField(), QStringLiteral("-u") + servidor.user,
                            QStringLiteral("-emysql")},
                           [servidor] { return servidor.password; }});
}
