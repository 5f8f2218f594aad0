// The model 190 import from old payroll data, run from the converter's main block with the command
// line Taxora7's 190 import builds and the launcher's database switches, on both engines: the old
// payroll tables written by python3-dbf in the old data folder the folder window offers (accepted
// from its zero timer), the company databases made with the edition's own TX190, TX190A and TXCNF,
// every message answered and kept.
#include "DataServer.h"
#include "DbConnection.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
#include "ImportRunSteps.h"
#include "M61CMDSK.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "OldFrameworkStartup.h"
#include "OldPayrollTables.h"
#include "ResourceLibrary.h"
#include "TX.Importacio190.h"
#include "TRMAIN.h"
#include "TempInstallRoot.h"

#include <QDir>

#include <memory>

namespace {

const QString kDadesNomines190 = QStringLiteral("C:\\VELTR\\DATOS\\");

// The converter as Taxora7's 190 import starts it, for every open return of the year.
tExecucioImportacio Importa190(const tMotorImportacio& parMotor, int parNumeroBD, const QString& parExercici,
                               const QString& parCaptura = {}, int parEmpresa = -1, bool parComplementaria = false)
{
    return ExecutaImportacioConvertidor(
        parMotor, LiniaConvertidor190(parNumeroBD, parExercici, parEmpresa, peAnual, QStringLiteral("ADMIN"), parComplementaria),
        parCaptura);
}

void CreaEmpresa190(const tMotorImportacio& parMotor, const QString& parExercici, const QString& parNumero)
{
    CreaEmpresaImportacio(parMotor, parExercici, parNumero, {"TXEMP", "TXCNF", "TX190", "TX190A"}, 5);
    // The database refuses this payee: a return that meets it is rolled back.
    ConnexioImportacio(parMotor, parExercici, parNumero)
        ->ExecSQL(QStringLiteral("ALTER TABLE TX190A ADD CONSTRAINT CHK190 CHECK (R_NIF_DEC <> '00000000T')"));
}

void Declaracio190(DbConnection& parConnexio, int parEmpresa, const QVariant& parFecha = {}, int parD001 = 0, int parNumDec = 0)
{
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TX190 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_FECHA, D_001, D_002, D_003) "
                                       "VALUES (:e, 'AN', :n, :f, :d1, 0, 0)"),
                        DbParams({{"e", parEmpresa}, {"n", parNumDec}, {"f", parFecha}, {"d1", parD001}}));
}

void Perceptor190(DbConnection& parConnexio, int parEmpresa, const QString& parNIF, const char* parImport, int parRelacio)
{
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TX190A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NIF_DEC, R_CLAVE, R_SUBCLAVE, "
                                       "R_EJER_DEV, R_PER_DIN, R_RET_PRAC, R_REL_LAB, R_PROVIN, R_CEU_MEL) VALUES (:e, 'AN', 0, :n, "
                                       "'A', 0, 0, :i, :i, :r, 0, 'N')"),
                        DbParams({{"e", parEmpresa}, {"n", parNIF}, {"i", Money::fromString(QString::fromLatin1(parImport)).toVariant()},
                                  {"r", parRelacio}}));
}

// The return's totals and user: "3 1800 215 ADMIN".
QString Totals190(DbConnection& parConnexio, int parEmpresa, int parNumDec = 0)
{
    const auto consulta = parConnexio.Open(
        QStringLiteral("SELECT D_001, D_002, D_003, D_USUARIO FROM TX190 WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=:n"),
        DbParams({{"e", parEmpresa}, {"n", parNumDec}}));
    if (!consulta->Next())
        return QStringLiteral("(no row)");
    return QStringList{consulta->Value(0).toString(), Money::fromVariant(consulta->Value(1)).toString(),
                       Money::fromVariant(consulta->Value(2)).toString(), consulta->Value(3).toString().trimmed()}
        .join(u' ')
        .trimmed();
}

// The payee rows: "NIF key subkey year money withholding province CeutaMelilla relation".
QStringList Perceptors190(DbConnection& parConnexio, int parEmpresa, int parNumDec = 0)
{
    const auto consulta = parConnexio.Open(
        QStringLiteral("SELECT R_NIF_DEC, R_CLAVE, R_SUBCLAVE, R_EJER_DEV, R_PER_DIN, R_RET_PRAC, R_PROVIN, R_CEU_MEL, R_REL_LAB "
                       "FROM TX190A WHERE R_EMPRESA=:e AND R_NUM_DEC=:n ORDER BY R_NIF_DEC, R_CLAVE, R_SUBCLAVE, R_EJER_DEV"),
        DbParams({{"e", parEmpresa}, {"n", parNumDec}}));
    QStringList files;
    while (consulta->Next())
        files << QStringList{consulta->Value(0).toString().trimmed(), consulta->Value(1).toString().trimmed(),
                             consulta->Value(2).toString(), consulta->Value(3).toString(),
                             Money::fromVariant(consulta->Value(4)).toString(), Money::fromVariant(consulta->Value(5)).toString(),
                             consulta->Value(6).toString(), consulta->Value(7).toString().trimmed(), consulta->Value(8).toString()}
                     .join(u' ');
    return files;
}

tFilaAntiga Treballador190(int parNumero, int parEmpresa, const QString& parNif, tFilaAntiga parMes = {})
{
    parMes.insert("T_NUMERO", QString::number(parNumero));
    parMes.insert("T_NUMVAR", "999");
    parMes.insert("T_NUMEMP", QString::number(parEmpresa));
    parMes.insert("T_NIF", parNif);
    parMes.insert("T_NOMBRE", QStringLiteral("TRABAJADOR %1").arg(parNumero));
    return parMes;
}

tFilaAntiga Mensual190(const char* parPrefix, int parNumero, int parEmpresa, const char* parDiners, const char* parRetencio)
{
    const QString p = QLatin1String(parPrefix);
    return {{p + "NUMERO", QString::number(parNumero)}, {p + "NUMVAR", "999"}, {p + "NUMEMP", QString::number(parEmpresa)},
            {p == "A_" ? "A_MESNORM" : "S_PERIODO", "01"}, {p + "MES_IRPF", "1"}, {p + "BREN_PDI", parDiners},
            {p + "RREN_PDI", parRetencio}};
}

// File code 01 (2018, salaries): company 1 with workers of Ceuta and Melilla, one without NIF, one
// whose return row keeps relation 1, and a perceptor; company 2 with a payee the database refuses;
// company 3 with 100 workers, one of them also a perceptor under the same key. 02 (2017,
// accumulations): one worker. 03: 2017 data for a 2018 company.
void NominesAntigues190()
{
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    M61GLOB->PosaModul(QStringLiteral("TX"));
    {
        tTaulesNominaAntigues taules;
        const auto empresa = [](int parNumero, const char* parNif) {
            return tFilaAntiga{{"E_NUMERO", QString::number(parNumero)}, {"E_NIF", parNif}};
        };
        QList<tFilaAntiga> treballadors{
            Treballador190(11, 1, "11111111H", {{"T_LOCALIDA", "51001 CEUTA"}}),
            Treballador190(12, 1, "22222222J", {{"T_LOCALIDA", "52001 MELILLA"}}),
            Treballador190(13, 1, ""),
            Treballador190(14, 1, "33333333P", {{"T_LOCALIDA", "08012 BARCELONA"}, {"T_CO_COTIZ", "A"}}),
            Treballador190(21, 2, "00000000T"),
            Treballador190(22, 2, "55555555K"),
        };
        QList<tFilaAntiga> salaris{Mensual190("S_", 11, 1, "1000", "150"), Mensual190("S_", 12, 1, "500", "50"),
                                   Mensual190("S_", 13, 1, "300", "30"),   Mensual190("S_", 14, 1, "200", "0"),
                                   Mensual190("S_", 21, 2, "400", "40"),   Mensual190("S_", 22, 2, "600", "60")};
        for (int n = 0; n < 100; ++n) {
            treballadors << Treballador190(300 + n, 3, QStringLiteral("%1A").arg(10000000 + n));
            salaris << Mensual190("S_", 300 + n, 3, "10", "1");
        }
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2018"}, {"I_NUM_ANT", "-1"}}}, "01", kDadesNomines190);
        taules.Taula(kSlotPYEMP, {empresa(1, "B00000001"), empresa(2, "B00000002"), empresa(3, "B00000003")}, "01",
                     kDadesNomines190);
        taules.Taula(kSlotPYTRA, treballadors, "01", kDadesNomines190);
        taules.Taula(kSlotPYSAL, salaris, "01", kDadesNomines190);
        // The second perceptor shares the NIF and key of a worker of company 3: one payee row of both.
        taules.Taula(kSlotPYPER,
                     {{{"P_NUMERO", "1"}, {"P_NUMEMP", "1"}, {"P_NIF", "44444444A"}, {"P_CLV_IRPF", "G"}, {"P_SUBCLAVE", "1"},
                       {"P_BR_PDI5", "100"}, {"P_RR_PDI5", "15"}},
                      {{"P_NUMERO", "2"}, {"P_NUMEMP", "3"}, {"P_NIF", "10000005A"}, {"P_CLV_IRPF", "A"}, {"P_SUBCLAVE", "0"},
                       {"P_BR_PDI2", "100"}, {"P_RR_PDI2", "15"}}},
                     "01", kDadesNomines190);
        for (const int slot : {kSlotPYLCS, kSlotPYIRP, kSlotPYCON, kSlotPYINT})
            taules.Taula(slot, {}, "01", kDadesNomines190);
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}, {"I_NUM_ANT", "-1"}}}, "02", kDadesNomines190);
        taules.Taula(kSlotPYEMP, {empresa(1, "B00000001")}, "02", kDadesNomines190);
        taules.Taula(kSlotPYTRA, {Treballador190(11, 1, "11111111H")}, "02", kDadesNomines190);
        taules.Taula(kSlotPYTRX, {Mensual190("A_", 11, 1, "700", "70")}, "02", kDadesNomines190);
        for (const int slot : {kSlotPYPER, kSlotPYIRP, kSlotPYCON, kSlotPYINT})
            taules.Taula(slot, {}, "02", kDadesNomines190);
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}}}, "03", kDadesNomines190);
        taules.Taula(kSlotPYEMP, {empresa(1, "B00000001")}, "03", kDadesNomines190);
        for (const int slot : {kSlotPYTRA, kSlotPYSAL, kSlotPYLCS, kSlotPYPER, kSlotPYIRP, kSlotPYCON, kSlotPYINT})
            taules.Taula(slot, {}, "03", kDadesNomines190);
        taules.Escriu();
    }
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
}

void PreparaImportacio190(const tMotorImportacio& parMotor)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(kDadesNomines190));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
    ASSERT_NO_FATAL_FAILURE(NominesAntigues190());
    for (const auto& [exercici, numero] : {std::pair{"2018", "1"}, {"2018", "3"}, {"2018", "1000"}, {"2017", "2"}})
        ASSERT_NO_FATAL_FAILURE(CreaEmpresa190(parMotor, QLatin1String(exercici), QLatin1String(numero)));
}

// Messages 19300 and 19301 change nothing: a "-j" of 1000 or more and old data of another year.
void ComprovaDadesNoValides190(const tMotorImportacio& parMotor)
{
    Declaracio190(*ConnexioImportacio(parMotor, "2018", "1000"), 1, {}, 4);
    const tExecucioImportacio mil = Importa190(parMotor, 1000, "2018", "importacion_190_j1000");
    EXPECT_TRUE(mil.CarpetaMostrada);
    EXPECT_EQ(mil.Missatges, QStringList{"No existe el ejercicio Nº1000 de SALARO7-ZLINE61"});
    EXPECT_EQ(mil.Codi, trs_ImportacioSenseDades);
    EXPECT_EQ(Totals190(*ConnexioImportacio(parMotor, "2018", "1000"), 1), "4 0 0");

    Declaracio190(*ConnexioImportacio(parMotor, "2018", "3"), 1, {}, 4);
    const tExecucioImportacio altre = Importa190(parMotor, 3, "2018", "importacion_190_otro_ejercicio");
    EXPECT_EQ(altre.Missatges,
              QStringList{"No se realizará ninguna importación pues los datos de SALARO7-ZLINE61 son del ejercicio 2017"});
    EXPECT_EQ(altre.Codi, trs_ImportacioSenseDades);
    EXPECT_EQ(Totals190(*ConnexioImportacio(parMotor, "2018", "3"), 1), "4 0 0");
}

// Every open return of 2018: the payees' rows and the totals; a payee gone keeps a row of zeros,
// relation 1 stays; the return the database refuses keeps what it had and the next one is still
// written; a presented return and one without old company are left alone; a second run gives the
// same amounts.
void ComprovaDeclaracions190(const tMotorImportacio& parMotor)
{
    const auto connexio = ConnexioImportacio(parMotor, "2018", "1");
    Declaracio190(*connexio, 1);
    Perceptor190(*connexio, 1, "99999999R", "77", 2);
    Perceptor190(*connexio, 1, "33333333P", "5", 1);
    Declaracio190(*connexio, 2, {}, 9);
    Perceptor190(*connexio, 2, "55555555K", "55", 2);
    Declaracio190(*connexio, 3);
    // A stored payee whose NIF differs from an old worker's in capitals alone: it is that
    // worker's row where the database's collation takes them for equal, else another payee.
    Perceptor190(*connexio, 3, "10000000a", "3", 2);
    const auto mateixNIF = connexio->Open(QStringLiteral("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=3 AND R_NIF_DEC='10000000A'"));
    ASSERT_TRUE(mateixNIF->Next());
    const bool capitalsIguals = mateixNIF->Value(0).toInt() == 1;
    Declaracio190(*connexio, 4, QDate(2019, 1, 20), 7);
    Declaracio190(*connexio, 5, {}, 6);
    const QStringList primeres{"11111111H A 0 0 1000 150 51 S 1", "22222222J A 0 0 500 50 52 S 1",
                               "33333333P A 0 0 200 0 8 N 1", "44444444A G 1 0 100 15 0 N 0",
                               "99999999R A 0 0 0 0 0 N 2"};
    for (int passada = 1; passada <= 2; ++passada) {
        SCOPED_TRACE(passada);
        const tExecucioImportacio execucio = Importa190(parMotor, 1, "2018", passada == 1 ? "importacion_190" : QString());
        EXPECT_EQ(execucio.Codi, 0);
        ASSERT_EQ(execucio.Missatges.size(), 2) << execucio.Missatges.join(u'|').toStdString();
        EXPECT_TRUE(execucio.Missatges[0].contains(QLatin1String("CHK190"), Qt::CaseInsensitive))
            << execucio.Missatges[0].toStdString();
        EXPECT_EQ(execucio.Missatges[1], "No se han importado trabajadores sin Nif especificado");
        EXPECT_EQ(Perceptors190(*connexio, 1), primeres);
        EXPECT_EQ(Totals190(*connexio, 1), "4 1800 215 ADMIN");
        EXPECT_EQ(Perceptors190(*connexio, 2), QStringList{"55555555K A 0 0 55 55 0 N 2"});
        EXPECT_EQ(Totals190(*connexio, 2), "9 0 0");
        const QStringList terceres = Perceptors190(*connexio, 3);
        EXPECT_EQ(terceres.size(), capitalsIguals ? 100 : 101);
        EXPECT_EQ(terceres.value(0), capitalsIguals ? "10000000a A 0 0 10 1 0 N 1" : "10000000A A 0 0 10 1 0 N 1");
        EXPECT_EQ(terceres.contains("10000000a A 0 0 0 0 0 N 2"), !capitalsIguals);
        EXPECT_TRUE(terceres.contains("10000005A A 0 0 110 16 0 N 1")) << terceres.join(u'|').toStdString();
        EXPECT_EQ(Totals190(*connexio, 3), "100 1100 115 ADMIN");
        EXPECT_EQ(Totals190(*connexio, 4), "7 0 0");
        EXPECT_EQ(Totals190(*connexio, 5), "6 0 0");
    }

    // "-n" with "-c": the complementary return of that company alone.
    Declaracio190(*connexio, 1, {}, 0, 1);
    Declaracio190(*connexio, 3, {}, 0, 1);
    const tExecucioImportacio complementaria = Importa190(parMotor, 1, "2018", QString(), 1, true);
    EXPECT_EQ(complementaria.Missatges, QStringList{"No se han importado trabajadores sin Nif especificado"});
    EXPECT_EQ(Totals190(*connexio, 1, 1), "4 1800 215 ADMIN");
    EXPECT_EQ(Perceptors190(*connexio, 1, 1).size(), 4);
    EXPECT_EQ(Totals190(*connexio, 3, 1), "0 0 0");
    EXPECT_EQ(Perceptors190(*connexio, 1), primeres) << "the first return stays as it was";
}

// A 2017 company reads the accumulations.
void ComprovaAcumulacions190(const tMotorImportacio& parMotor)
{
    const auto connexio = ConnexioImportacio(parMotor, "2017", "2");
    Declaracio190(*connexio, 1);
    const tExecucioImportacio execucio = Importa190(parMotor, 2, "2017");
    EXPECT_TRUE(execucio.Missatges.isEmpty()) << execucio.Missatges.join(u'|').toStdString();
    EXPECT_EQ(Perceptors190(*connexio, 1), QStringList{"11111111H A 0 0 700 70 0 N 1"});
    EXPECT_EQ(Totals190(*connexio, 1), "1 700 70 ADMIN");
}

void ComprovaImportacio190(const tMotorImportacio& parMotor)
{
    ASSERT_NO_FATAL_FAILURE(PreparaImportacio190(parMotor));
    ComprovaDadesNoValides190(parMotor);
    ComprovaDeclaracions190(parMotor);
    ComprovaAcumulacions190(parMotor);
}

class Import190Firebird : public FirebirdTest {};

class Import190MariaDb : public MariaDbTest {
protected:
    TempInstallRoot arrel_;
};

}  // namespace

TEST_F(Import190Firebird, ReturnsGetTheOldPayrollPayees)
{
    ComprovaImportacio190({te_FireBird, EmbeddedServer(), {QStringLiteral("-s"), QStringLiteral("-dC")}, {}});
}

TEST_F(Import190MariaDb, ReturnsGetTheOldPayrollPayees)
{
    const MariaDbServer servidor = *TestMariaDbServer();
    ComprovaImportacio190({te_MySql, databases.ServerString(),
                           {QStringLiteral("-s") + databases.ServerField(), QStringLiteral("-u") + servidor.user,
                            QStringLiteral("-emysql")},
                           [servidor] { return servidor.password; }});
}
