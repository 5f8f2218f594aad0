// The model 200 import from the old tax data of the year before, run from the converter's main
// block with its switches on both engines: the old tax tables written by python3-dbf in the old
// data folder the folder window offers (accepted from its zero timer), the old company chosen in
// the search window, the company databases made with the edition's own TX200, TX200A, TXEMP and
// TXCNF, the box lists read from a small file of the test's own, every message answered and kept.
#include "WriteOldTables.h"
#include "CapturaFinestres.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "EngineBinding.h"
#include "FirebirdFixture.h"
#include "ImportRunSteps.h"
#include "M61BUSCA.h"
#include "M61CMDSK.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "OldFrameworkStartup.h"
#include "ResourceLibrary.h"
#include "TRMAIN.h"
#include "TXVAR.h"
#include "TableList.h"
#include "TempInstallRoot.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kDadesTX200 = QStringLiteral("C:\\VELTR\\DATOS\\");

// The old company the window offers is taken; the one of company 4 is cancelled. The code each
// window opened with is kept.
void RespondreCerques200(QStringList& parTriades)
{
    ResponModal("TBuscar", [&parTriades](QWidget* parModal) {
        auto* finestra = static_cast<TBuscar*>(parModal);
        const QString codi = finestra->CodiBusca->text().trimmed();
        if (parTriades.isEmpty())
            CapturaFinestra(finestra, QStringLiteral("importacion_200_empresa"));
        parTriades << codi;
        if (codi == QLatin1String("4"))
            finestra->reject();
        else
            finestra->AceptarClick();
        RespondreCerques200(parTriades);
    });
}

struct Execucio200 {
    tExecucioImportacio Execucio;
    QStringList EmpresesTriades;
};

Execucio200 Importa200(const tMotorImportacio& parMotor, int parNumeroBD, const QString& parCaptura = {})
{
    Execucio200 resultat;
    RespondreCerques200(resultat.EmpresesTriades);
    resultat.Execucio =
        ExecutaImportacioConvertidor(parMotor, QStringLiteral("-o200 -j%1 -a2018 -zADMIN").arg(parNumeroBD), parCaptura);
    return resultat;
}

void CreaEmpresa200(const tMotorImportacio& parMotor, const QString& parNumero)
{
    ASSERT_NO_FATAL_FAILURE(CreaEmpresaImportacio(parMotor, QStringLiteral("2018"), parNumero,
                                                  {QStringLiteral("TXEMP"), QStringLiteral("TXCNF"), QStringLiteral("TX200"),
                                                   QStringLiteral("TX200A")},
                                                  5));
    // The database refuses this NIF: the declaration that meets it is rolled back.
    ConnexioImportacio(parMotor, QStringLiteral("2018"), parNumero)
        ->ExecSQL(QStringLiteral("ALTER TABLE TX200A ADD CONSTRAINT CHK200 CHECK (R_NIF <> 'RECHAZADO')"));
}

std::unique_ptr<DbConnection> Connexio200(const tMotorImportacio& parMotor, const QString& parNumero)
{
    return ConnexioImportacio(parMotor, QStringLiteral("2018"), parNumero);
}

void Declaracio200(DbConnection& parConnexio, int parEmpresa, const char* parEcBal, const QVariant& parFecha = {})
{
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TX200 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_FECHA, D_TIPO, D_FCH_INI, D_FCH_FIN, "
                                       "D_CL_MAR03, D_CL_MAR04, D_EC_BAL, D_CNAE) VALUES (:e, 'AN', 0, :f, 0, :i, :fi, '00011', "
                                       "'00012', :b, '0000')"),
                        DbParams({{"e", parEmpresa}, {"f", parFecha}, {"i", QDate(2018, 1, 1)}, {"fi", QDate(2018, 12, 31)},
                                  {"b", QLatin1String(parEcBal)}}));
}

void Fila200(DbConnection& parConnexio, int parEmpresa, const char* parContingut)
{
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TX200A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_CONTENT, R_IMPORT01) "
                                       "VALUES (:e, 'AN', 0, :c, 1)"),
                        DbParams({{"e", parEmpresa}, {"c", QLatin1String(parContingut)}}));
}

QString Import200(const QVariant& parValor)
{
    return parValor.isNull() ? QStringLiteral("-") : Money::fromVariant(parValor).toString();
}

// The declaration's rows: "content key1 key2 key3 key6 | amounts 1 to 5" ("-" for NULL).
QStringList Files200(DbConnection& parConnexio, int parEmpresa)
{
    const auto consulta = parConnexio.Open(
        QStringLiteral("SELECT R_CONTENT, R_NIF, R_CLAVE1, R_CLAVE2, R_CLAVE3, R_CLAVE6, R_IMPORT01, R_IMPORT02, R_IMPORT03, "
                       "R_IMPORT04, R_IMPORT05 FROM TX200A WHERE R_EMPRESA=:e AND R_PERIODO='AN' AND R_NUM_DEC=0"),
        DbParams({{"e", parEmpresa}}));
    QStringList files;
    while (consulta->Next()) {
        QStringList valors;
        for (int i = 0; i < 6; ++i)
            valors << consulta->Value(i).toString().trimmed();
        valors << QStringLiteral("|");
        for (int i = 6; i < 11; ++i)
            valors << Import200(consulta->Value(i));
        files << valors.join(u' ').simplified();
    }
    // In code order: the engines' collations order "_" apart.
    files.sort();
    return files;
}

// The header: "start end CL_MAR03 CL_MAR04 EC_BAL CNAE D_089".
QString Capcalera200(DbConnection& parConnexio, int parEmpresa)
{
    const auto consulta = parConnexio.Open(
        QStringLiteral("SELECT D_FCH_INI, D_FCH_FIN, D_CL_MAR03, D_CL_MAR04, D_EC_BAL, D_CNAE, D_089 FROM TX200 "
                       "WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=0"),
        DbParams({{"e", parEmpresa}}));
    if (!consulta->Next())
        return QStringLiteral("(no row)");
    return QStringList{consulta->Value(0).toDate().toString(Qt::ISODate), consulta->Value(1).toDate().toString(Qt::ISODate),
                       consulta->Value(2).toString().trimmed(), consulta->Value(3).toString().trimmed(),
                       consulta->Value(4).toString().trimmed(), consulta->Value(5).toString().trimmed(),
                       Import200(consulta->Value(6))}
        .join(u' ');
}

// One field of an old table: name, python3-dbf type (C, N, D), width, decimals.
struct tCampAntic200 {
    const char* Nom;
    const char* Tipus;
    int Longitud;
    int Decimals = 0;
};

// The data set's header table has no tags; its memo is the companion the import looks for.
const QList<tCampAntic200> kCampsTXINI{{"I_EJERCIC", "N", 4}, {"I_AGENDA", "M", 10}};
const QList<tCampAntic200> kCampsTXEMP{
    {"E_NUMERO", "N", 3}, {"E_NOMBRE", "C", 40}, {"E_PERSONA", "C", 40}, {"E_200", "C", 1}, {"E_COMENTAR", "C", 35}};
QList<tCampAntic200> CampsTX200(const char* parVersio)
{
    return {{"D_EMPRESA", "N", 3},  {"D_PERIODO", "C", 2},  {"D_NUM_DEC", "N", 1}, {"D_TIPO", "N", 1},
            {"D_FCH_INI", "D", 8},  {"D_FCH_FIN", "D", 8},  {"D_CL_MAR03", "C", 5}, {"D_CL_MAR04", "C", 5},
            {"D_EC_BAL", "C", 5},   {"D_CNAE", "C", 4},     {"D_103B", "N", 8, 4},  {"D_048", "N", 14, 2},
            {parVersio, "C", 1}};
}
const QList<tCampAntic200> kCampsTXA00{{"R_EMPRESA", "N", 3},      {"R_PERIODO", "C", 2},      {"R_NUM_DEC", "N", 1},
                                       {"R_CONTENT", "C", 12},     {"R_NIF", "C", 20},         {"R_CLAVE1", "C", 5},
                                       {"R_IMPORT01", "N", 14, 2}, {"R_IMPORT02", "N", 14, 2}, {"R_IMPORT03", "N", 14, 2},
                                       {"R_IMPORT04", "N", 14, 2}, {"R_IMPORT05", "N", 14, 2}};

// Old tables of the test, written at once by write_old_tables.py and indexed on their slot's tags.
class tTaulesTXAntigues {
public:
    void Taula(const char* parNom, const QString& parCodi, const QList<tCampAntic200>& parCamps, const QList<QStringList>& parFiles)
    {
        QJsonArray camps;
        for (const tCampAntic200& camp : parCamps)
            camps.append(QJsonArray{QLatin1String(camp.Nom), QLatin1String(camp.Tipus), camp.Longitud, camp.Decimals});
        QJsonArray files;
        for (const QStringList& fila : parFiles)
            files.append(QJsonArray::fromStringList(fila));
        const QString fitxer = QLatin1String(parNom) + parCodi;
        fPendents.append(QJsonObject{{QStringLiteral("path"), CamiLocal(kDadesTX200 + fitxer + QStringLiteral(".DBF"))},
                                     {QStringLiteral("fields"), camps},
                                     {QStringLiteral("rows"), files}});
        fIndexos.append({DonaIndexFitxer(QLatin1String(parNom)), fitxer});
    }

    void Escriu()
    {
        ASSERT_NO_FATAL_FAILURE(EscriuTaulesAntigues(fPendents));
        for (const auto& [slot, fitxer] : fIndexos) {
            if (!M61GLOB->Fitxers[size_t(slot)].Claus.isEmpty()) {
                ASSERT_TRUE(RegeneraIndexs(fitxer, true, M61GLOB->Fitxers[size_t(slot)], kDadesTX200, false)) << fitxer.toStdString();
            }
        }
    }

private:
    QJsonArray fPendents;
    QList<std::pair<int, QString>> fIndexos;
};

QStringList DeclaracioAntiga(const char* parEmpresa, const char* parTipus, const char* parInici, const char* parFi,
                             const char* parClMar03, const char* parEcBal)
{
    return {parEmpresa, "AN", "0", parTipus, parInici, parFi, parClMar03, "00077", parEcBal, "6920", "0.5", "123.45", "S"};
}

QStringList FilaAntiga(const char* parEmpresa, const char* parContingut, const char* parNif, const char* parClau,
                       const QStringList& parImports)
{
    return QStringList{parEmpresa, "AN", "0", parContingut, parNif, parClau} + parImports;
}

// Code 01 (2017): old companies 1 to 4 with model 200, each with its declaration and rows.
// Code 02: data of 2016. Code 03: a declaration table of the format before 2015B.
void DadesTXAntigues200()
{
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    M61GLOB->PosaModul(QStringLiteral("TX"));
    {
        TTXFVAR modul;
        tTaulesTXAntigues taules;
        const QString codi = QStringLiteral("01");
        taules.Taula("TXINI", codi, kCampsTXINI, {{"2017"}});
        QList<QStringList> empreses;
        for (const char* numero : {"1", "2", "3", "4"})
            empreses << QStringList{numero, QStringLiteral("ANTIGA %1").arg(QLatin1String(numero)), "", "S", "COMENTARIO"};
        empreses << QStringList{"9", "SIN MODELO 200", "", "N", ""};
        taules.Taula("TXEMP", codi, kCampsTXEMP, empreses);
        taules.Taula("TX200", codi, CampsTX200("D_VER2015B"),
                     {DeclaracioAntiga("1", "3", "2017-03-01", "2018-02-28", "00068", "00001"),
                      DeclaracioAntiga("2", "1", "2017-07-01", "2018-06-30", "00013", "00002"),
                      DeclaracioAntiga("3", "0", "2017-01-01", "2017-12-31", "00013", "00001"),
                      DeclaracioAntiga("4", "0", "2017-01-01", "2017-12-31", "00013", "00001")});
        const QStringList cap{"0", "0", "0", "0", "0"};
        taules.Taula("TXA00", codi, kCampsTXA00,
                     {FilaAntiga("1", "P02_A005", "B11111111", "", {"10.5", "0", "0", "0", "0"}),
                      FilaAntiga("1", "P15_A01048", "", "01048", {"0", "0", "200", "0", "0"}),
                      FilaAntiga("1", "P16_01", "", "00868", {"0", "0", "300", "0", "0"}),
                      FilaAntiga("1", "P16_02", "", "00813", {"0", "0", "40", "0", "0"}),
                      FilaAntiga("1", "P16_03", "", "00795", {"0", "0", "2", "0", "0"}),
                      FilaAntiga("1", "P15_B00200", "", "00200", {"0", "50", "0", "0", "100"}),
                      FilaAntiga("1", "P_DDII01", "", "1054", {"0", "0", "0", "0", "7"}),
                      FilaAntiga("1", "P_DDII02", "", "163", {"0", "0", "0", "0", "3"}),
                      FilaAntiga("1", "P_DFPD01207", "", "00001", {"0", "0", "5", "0", "0"}),
                      FilaAntiga("1", "P_CAID01", "", "00100", {"0", "0", "0", "1", "0"}),
                      FilaAntiga("1", "P_CAID02", "", "00100", {"0", "0", "0", "2", "0"}),
                      FilaAntiga("1", "P_CAID03", "", "00100", {"0", "0", "0", "3", "0"}),
                      FilaAntiga("2", "P16_05", "", "00813", cap),
                      FilaAntiga("3", "P02_A005", "B33333333", "", {"7", "0", "0", "0", "0"}),
                      FilaAntiga("3", "P_RTFI01", "RECHAZADO", "", {"1", "0", "0", "0", "0"}),
                      FilaAntiga("4", "P02_A005", "B44444444", "", {"8", "0", "0", "0", "0"})});
        taules.Taula("TXINI", QStringLiteral("02"), kCampsTXINI, {{"2016"}});
        taules.Taula("TXINI", QStringLiteral("03"), kCampsTXINI, {{"2017"}});
        for (const char* antic : {"02", "03"}) {
            taules.Taula("TXEMP", QLatin1String(antic), kCampsTXEMP, {{"1", "ANTIGA 1", "", "S", ""}});
            taules.Taula("TX200", QLatin1String(antic), CampsTX200(QByteArray(antic) == "03" ? "D_VER2014A" : "D_VER2015B"),
                         {DeclaracioAntiga("1", "0", "2017-01-01", "2017-12-31", "00013", "00001")});
            taules.Taula("TXA00", QLatin1String(antic), kCampsTXA00, {FilaAntiga("1", "P02_A005", "B1", "", cap)});
        }
        taules.Escriu();
    }
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
}

// The box lists of the cases, through the setting the program honours.
class tLlistesCasellesProva {
public:
    tLlistesCasellesProva()
    {
        QFile fitxer(fCarpeta.filePath(QStringLiteral("listas_casillas.txt")));
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("# lists of the import's cases\n"
                     "1\t01045 A1111 A2222\n"
                     "2\t00200 B0001 B0002 B0003 B0004\n"
                     "5\t01054 D0001 D0002 D0003 D0004\n"
                     "6\t00194 K0001 K0002\n"
                     "6\t00813 T0001 T0002\n"
                     "12\t01200 01203 F0001 F0002 F0003\n"
                     "15\t01477 C0001 C0002 C0003 C0004 C0005\n");
        fitxer.close();
        qputenv("TAXORA_LISTAS_CASILLAS_200", fitxer.fileName().toLocal8Bit());
    }
    ~tLlistesCasellesProva() { qunsetenv("TAXORA_LISTAS_CASILLAS_200"); }

private:
    QTemporaryDir fCarpeta;
};

void PreparaImportacio200(const tMotorImportacio& parMotor)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(kDadesTX200));
    QDir().mkpath(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
    ASSERT_NO_FATAL_FAILURE(DadesTXAntigues200());
    for (const char* numero : {"1", "2", "3", "1000"})
        ASSERT_NO_FATAL_FAILURE(CreaEmpresa200(parMotor, QLatin1String(numero)));
}

// Messages 19400, 19401 and 19402 change nothing: a "-j" of 1000 or more, old data not of the
// year before, an old declaration table of a format before 2015B.
void ComprovaDadesNoValides200(const tMotorImportacio& parMotor)
{
    struct Cas {
        int NumeroBD;
        const char* Captura;
        const char* Missatge;
    };
    const Cas casos[] = {
        {1000, "importacion_200_j1000", "No existe el ejercicio Nº1000 de TAXORA7-ZLINE61"},
        {2, "importacion_200_otro_ejercicio",
         "No se realizará ninguna importación pues los datos de TAXORA7-ZLINE61 son del ejercicio 2016"},
        {3, "importacion_200_formato_antiguo", "El formato de los datos del ejercicio anterior no es compatible con el del actual"},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.NumeroBD);
        const auto connexio = Connexio200(parMotor, QString::number(cas.NumeroBD));
        Declaracio200(*connexio, 1, "00001");
        Fila200(*connexio, 1, "P02_A777");
        const Execucio200 execucio = Importa200(parMotor, cas.NumeroBD, QLatin1String(cas.Captura));
        EXPECT_EQ(execucio.Execucio.Codi, trs_ImportacioSenseDades);
        EXPECT_EQ(execucio.Execucio.Missatges, QStringList{QString::fromUtf8(cas.Missatge)});
        EXPECT_TRUE(execucio.EmpresesTriades.isEmpty());
        EXPECT_EQ(Files200(*connexio, 1), QStringList{"P02_A777 | 1 0 0 0 0"});
        EXPECT_EQ(Capcalera200(*connexio, 1), "2018-01-01 2018-12-31 00011 00012 00001 0000 0");
    }
}

// Every open declaration of 2018 from the old company chosen for it, twice with the same outcome.
void ComprovaDeclaracions200(const tMotorImportacio& parMotor)
{
    const auto connexio = Connexio200(parMotor, "1");
    Declaracio200(*connexio, 1, "00001");
    for (const char* fila : {"P02_A999", "P09_X1", "P10_X1", "P99_ALTRE"})
        Fila200(*connexio, 1, fila);
    Declaracio200(*connexio, 2, "00009");
    for (const char* fila : {"P09_X1", "P10_X1"})
        Fila200(*connexio, 2, fila);
    Declaracio200(*connexio, 3, "00001");
    Fila200(*connexio, 3, "P02_A777");
    Declaracio200(*connexio, 4, "00001");
    Fila200(*connexio, 4, "P02_A777");
    Declaracio200(*connexio, 5, "00001", QDate(2019, 7, 25));
    Fila200(*connexio, 5, "P02_A777");
    for (int passada = 1; passada <= 2; ++passada) {
        SCOPED_TRACE(passada);
        const Execucio200 execucio = Importa200(parMotor, 1, passada == 1 ? "importacion_200" : QString());
        EXPECT_EQ(execucio.Execucio.Codi, 0);
        EXPECT_EQ(execucio.EmpresesTriades, (QStringList{"1", "2", "3", "4"}));
        // Company 3's declaration meets the NIF the database refuses.
        ASSERT_EQ(execucio.Execucio.Missatges.size(), 1) << execucio.Execucio.Missatges.join(u'|').toStdString();
        EXPECT_TRUE(execucio.Execucio.Missatges[0].contains(QLatin1String("CHK200"), Qt::CaseInsensitive)) << execucio.Execucio.Missatges[0].toStdString();
        // P02_A005 is P02_A004 with every column the old row has; P15_A01048 is P15_A01045 with
        // the keys of list 1; box 00868 is 00194; the three P_CAID rows are one with their sum;
        // 00813 and 00795 are the total row of 00813; equal balance models keep P09_ and P10_.
        // P15_B prorates by the old D_103B (100 × 0.5 ÷ 50); boxes 1054 and 163 of P_DDII are the
        // total row P_DDII01054; P_DFPD takes the entry of the next box where no entry starts with its own.
        EXPECT_EQ(Files200(*connexio, 1),
                  (QStringList{"P02_A004 B11111111 | 10.5 0 0 0 0", "P09_X1 | 1 0 0 0 0", "P10_X1 | 1 0 0 0 0",
                               "P15_A01045 01045 A1111 A2222 | 200 0 200 0 0", "P15_B00200 00200 B0001 B0002 | 100 50 1 0 1",
                               "P16_01 00194 K0001 K0002 | 300 0 300 0 0", "P16_AP16_02 00813 T0001 T0002 | 42 0 0 0 0",
                               "P99_ALTRE | 1 0 0 0 0", "P_CAID01477 01477 C0001 C0002 C0005 | 6 0 0 6 0",
                               "P_DDII01054 01054 D0001 D0002 | 10 0.5 0 0 0", "P_DFPD01202 01202 01203 F0001 | 0 5 0 0 5"}));
        // Type 3 keeps the current dates, "00068" the current D_CL_MAR03.
        EXPECT_EQ(Capcalera200(*connexio, 1), "2018-01-01 2018-12-31 00011 00077 00001 6920 123.45");
        // Other balance model: P09_ and P10_ go; a total of 0 writes no total row; type 1 moves a year on.
        EXPECT_EQ(Files200(*connexio, 2), QStringList{});
        EXPECT_EQ(Capcalera200(*connexio, 2), "2018-07-01 2019-06-30 00013 00077 00002 6920 123.45");
        // Rolled back, company 3 keeps its old lists and header; the cancelled choice of company 4
        // and the presented declaration of company 5 are left alone.
        for (int empresa = 3; empresa <= 5; ++empresa) {
            SCOPED_TRACE(empresa);
            EXPECT_EQ(Files200(*connexio, empresa), QStringList{"P02_A777 | 1 0 0 0 0"});
            EXPECT_EQ(Capcalera200(*connexio, empresa), "2018-01-01 2018-12-31 00011 00012 00001 0000 0");
        }
    }
}

void ComprovaImportacio200(const tMotorImportacio& parMotor)
{
    const tLlistesCasellesProva llistes;
    ASSERT_NO_FATAL_FAILURE(PreparaImportacio200(parMotor));
    ComprovaDadesNoValides200(parMotor);
    ComprovaDeclaracions200(parMotor);
}

}  // namespace

class Import200Firebird : public FirebirdTest {};

class Import200MariaDb : public MariaDbTest {
protected:
    TempInstallRoot arrel_;
};

TEST_F(Import200Firebird, DeclarationsGetTheOldTaxData)
{
    ComprovaImportacio200({te_FireBird, EmbeddedServer(), {QStringLiteral("-s"), QStringLiteral("-dC")}, {}});
}

TEST_F(Import200MariaDb, DeclarationsGetTheOldTaxData)
{
    const MariaDbServer servidor = *TestMariaDbServer();
    ComprovaImportacio200({te_MySql, databases.ServerString(),
                           {QStringLiteral("-s") + databases.ServerField(), QStringLiteral("-u") + servidor.user,
                            QStringLiteral("-emysql")},
                           [servidor] { return servidor.password; }});
}
