#include "M72.BD.Driver.FireBird.h"

#include "CommonDatabaseTables.h"
#include "DbConnection.h"
#include "FirebirdServerFunctions.h"
#include "FirebirdSession.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "WinPaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <optional>

namespace {

const QString cCodi1(QChar(1));
const QString cCodi2(QChar(2));
const QString cCRLF = QStringLiteral("\r\n");
// The port the program's Firebird servers listen on.
constexpr int cPortServidor = 24165;

// The shipped default of the administrator password; the installation may set another.
QString DefaultAdminPassword()
{
    return qEnvironmentVariableIsSet("TAXORA_FB_PASSWORD_DEFECTO")
               ? qEnvironmentVariable("TAXORA_FB_PASSWORD_DEFECTO")
               : QStringLiteral("pondvilex");
}

QString Format(QString parTemplate, const QStringList& parValues)
{
    for (const QString& value : parValues) {
        const int place = parTemplate.indexOf(QStringLiteral("%s"));
        if (place < 0)
            break;
        parTemplate.replace(place, 2, value);
    }
    return parTemplate;
}

QString NormalizedDrive(const QString& parDisc)
{
    const QChar letter = parDisc.isEmpty() ? QChar('C') : parDisc.at(0).toUpper();
    return (letter >= 'A' && letter <= 'Z') ? QString(letter) : QStringLiteral("C");
}

QString CheckedProgram(const QString& parPrograma)
{
    if (!IsProgramCode(parPrograma))
        RaiseInvalidDatabaseName(parPrograma);
    return parPrograma;
}

// The company's file in the data folder of the drive; none for a program code, tax year
// or number that cannot name one.
std::optional<QString> CompanyFile(const QString& parDisc, const QString& parPrograma2, const QString& parExercici,
                                   const QString& parNumEmpresa)
{
    const CompanyYearAndNumber company = ReadCompanyYearAndNumber(parExercici, parNumEmpresa);
    if (!IsProgramCode(parPrograma2) || !company.IsValid())
        return std::nullopt;
    return Format(DonaPlantillaFitxerEmpresa(parDisc), {parPrograma2, company.year, company.number});
}

QString FileName(const QString& parFitxer)
{
    return parFitxer.mid(parFitxer.lastIndexOf('\\') + 1);
}

QString ServerField(const QString& parIPServidor)
{
    return ReadServerString(parIPServidor).server.trimmed();
}

// The database file as the server names it: a file of this machine for the embedded
// engine and a local server, the installation's own form for a remote one.
QString FileForServer(const QString& parServerField, const QString& parFitxer)
{
    if (!IsLocalFirebirdServer(parServerField))
        return parFitxer;
    return winpaths::toLocal(parFitxer);
}

QString CreateDatabaseStatement(const QString& parServerFile)
{
    QString file = parServerFile;
    file.replace('\'', QStringLiteral("''"));
    // The column collations need a Latin-1 database; the credentials come from the
    // connection, not from the statement text.
    return QStringLiteral("CREATE DATABASE '") + file
           + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1");
}

// Creates the database of the connection's parameters and leaves it attached; false,
// disconnected, when it could not.
bool CreaBD(DbConnection& parConnexio)
{
    try {
        parConnexio.ExecuteScript(CreateDatabaseStatement(parConnexio.Param(QStringLiteral("Database"))));
    } catch (const DbEngineError&) {
        parConnexio.Disconnect();
        return false;
    }
    if (!parConnexio.Connected()) {
        parConnexio.Disconnect();
        return false;
    }
    return true;
}

// Files the engine can never open as a database, unlike a damaged, busy or forbidden one: "file
// ... is not a valid database" (isc_bad_db_format, a file never written as one), and the
// read error of a file shorter than its own header says (isc_io_error, a creation cut short).
constexpr qint64 cCodiNoEsBaseDades = 335544323;
constexpr qint64 cCodiErrorES = 335544344;

bool EsFitxerQueNoEsBaseDades(const DbLastError& parError)
{
    return parError.EngineCode == cCodiNoEsBaseDades
           || (parError.EngineCode == cCodiErrorES
               && parError.Message.contains(QLatin1String("File size is less than expected")));
}

// The installation file parFitxer ("C:\ZLINE72\TX.GDB") with parMarca before its extension.
QString NomAmbMarca(const QString& parFitxer, const QString& parMarca)
{
    const qsizetype punt = parFitxer.lastIndexOf(u'.');
    if (punt <= parFitxer.lastIndexOf(u'\\'))
        return parFitxer + parMarca;
    return parFitxer.left(punt) + parMarca + parFitxer.mid(punt);
}

bool IsUnreachable(const DbEngineError& parError)
{
    if (parError.Kind() == ekServerGone)
        return true;
    const QString message = parError.Missatge().toLower();
    return parError.Kind() == ekOther
           && (message.contains(QLatin1String("unable to complete network request to host"))
               || message.contains(QLatin1String("connection rejected by remote interface")));
}

// ---- The databases the driver creates

// The server-side functions and the two procedures built on them; each statement runs
// as its own script.
QStringList DeclaracionsFuncionsServidor()
{
    return {
        QStringLiteral("DECLARE EXTERNAL FUNCTION SUBSTRLEN CSTRING(255), SMALLINT, SMALLINT RETURNS "
                       "CSTRING(255) FREE_IT ENTRY_POINT 'IB_UDF_substrlen' MODULE_NAME 'ib_udf'"),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72COPIA CSTRING(10000), INTEGER, SMALLINT, CSTRING(255) "
                       "RETURNS PARAMETER 4 ENTRY_POINT 'M72Copia' MODULE_NAME 'M72UDF'"),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72EJERCICIOS CSTRING(1), CSTRING(2), CSTRING(255), "
                       "CSTRING(400) RETURNS PARAMETER 4 ENTRY_POINT 'M72Ejercicios' MODULE_NAME 'M72UDF'"),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72EMPRESAS CSTRING(1), CSTRING(4), CSTRING(2), CSTRING(255), "
                       "CSTRING(10000) RETURNS PARAMETER 5 ENTRY_POINT 'M72Empresas' MODULE_NAME 'M72UDF'"),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F0 RETURNS SMALLINT BY VALUE ENTRY_POINT 'M72F0' "
                       "MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F1") + cCRLF + QStringLiteral("CSTRING(255),CSTRING(5),CSTRING(300)")
            + cCRLF + QStringLiteral("RETURNS PARAMETER 3") + cCRLF
            + QStringLiteral("ENTRY_POINT 'M72F1' MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F2") + cCRLF + QStringLiteral("CSTRING(32),CSTRING(5),CSTRING(300)")
            + cCRLF + QStringLiteral("RETURNS PARAMETER 3") + cCRLF
            + QStringLiteral("ENTRY_POINT 'M72F2' MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F3") + cCRLF + QStringLiteral("CSTRING(32),CSTRING(300)") + cCRLF
            + QStringLiteral("RETURNS PARAMETER 2") + cCRLF + QStringLiteral("ENTRY_POINT 'M72F3' MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F4") + cCRLF + QStringLiteral("CSTRING(300)") + cCRLF
            + QStringLiteral("RETURNS SMALLINT BY VALUE ") + cCRLF
            + QStringLiteral("ENTRY_POINT 'M72F4' MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F5") + cCRLF + QStringLiteral("CSTRING(300)") + cCRLF
            + QStringLiteral("RETURNS SMALLINT BY VALUE ") + cCRLF
            + QStringLiteral("ENTRY_POINT 'M72F5' MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F6 CSTRING(255),CSTRING(255), CSTRING(255) RETURNS SMALLINT "
                       "BY VALUE ENTRY_POINT 'M72F6' MODULE_NAME 'M72UDF' "),
        QStringLiteral("DECLARE EXTERNAL FUNCTION M72F7 CSTRING(300) RETURNS PARAMETER 1 ENTRY_POINT 'M72F7' "
                       "MODULE_NAME 'M72UDF' "),
    };
}

QString ProcedimentM72P1()
{
    return QStringList{
        QStringLiteral("SET TERM ^ ;"),
        QStringLiteral("CREATE PROCEDURE M72P1 (P1 VARCHAR(255), P2 VARCHAR(2))"),
        QStringLiteral("RETURNS (R1 VARCHAR(300))"),
        QStringLiteral("AS"),
        QStringLiteral("DECLARE VARIABLE V1 VARCHAR(300);"),
        QStringLiteral("DECLARE VARIABLE FI VARCHAR(300);"),
        QStringLiteral("DECLARE VARIABLE POSICIO INTEGER;"),
        QStringLiteral("BEGIN"),
        QStringLiteral("  V1 = M72F1(:P1, :P2);"),
        QStringLiteral("  IF (V1 <> '') THEN"),
        QStringLiteral("  BEGIN"),
        QStringLiteral("    POSICIO = POSITION('#' IN V1);"),
        QStringLiteral("    R1 = SUBSTRING(V1 FROM POSICIO + 1);"),
        QStringLiteral("    IF (POSICIO > 0) THEN V1 = SUBSTRING(V1 FROM 1 FOR POSICIO - 1);"),
        QStringLiteral("    WHILE (R1 <> '') DO"),
        QStringLiteral("    BEGIN"),
        QStringLiteral("      SUSPEND;"),
        QStringLiteral("      R1 = M72F2(:V1, :P2);"),
        QStringLiteral("    END"),
        QStringLiteral("    FI = M72F3(:V1);"),
        QStringLiteral("  END"),
        QStringLiteral("END^"),
        QStringLiteral("SET TERM ; ^"),
    }.join(cCRLF);
}

// Its lines are separated by a carriage return alone.
QString ProcedimentM72LLISTANOMBREEMPRESES()
{
    return QStringList{
        QStringLiteral("SET TERM ^ ;"),
        QStringLiteral("CREATE PROCEDURE M72LISTANOMBREEMPRESAS (PROGRAMA2 VARCHAR(2), CARPETA VARCHAR(255), "
                       "EJERCICIOSSTR VARCHAR(255), EMPRESASSTR VARCHAR(255))"),
        QStringLiteral("RETURNS (NUMERO INTEGER, EMPRESA VARCHAR(40), EJERCICIO INTEGER, ESTADO VARCHAR(2))"),
        QStringLiteral("AS"),
        QStringLiteral("DECLARE VARIABLE POSICION INTEGER;"),
        QStringLiteral("DECLARE VARIABLE EJERC VARCHAR(4);"),
        QStringLiteral("DECLARE VARIABLE EMPRE VARCHAR(4);"),
        QStringLiteral("DECLARE VARIABLE RUTABBDD VARCHAR(255);"),
        QStringLiteral("BEGIN"),
        QStringLiteral("  IF (COALESCE(CARPETA, '') = '') THEN EXIT;"),
        QStringLiteral("  POSICION = 1;"),
        QStringLiteral("  EJERC = SUBSTRLEN(EJERCICIOSSTR, POSICION, 4);"),
        QStringLiteral("  EMPRE = SUBSTRLEN(EMPRESASSTR, POSICION, 4);"),
        QStringLiteral("  EJERCICIO = 0;"),
        QStringLiteral("  IF (EJERC <> '') THEN EJERCICIO = CAST(EJERC AS INTEGER);"),
        QStringLiteral("  WHILE (EMPRE <> '') DO"),
        QStringLiteral("  BEGIN"),
        QStringLiteral("    BEGIN"),
        QStringLiteral("      NUMERO = CAST(EMPRE AS INTEGER);"),
        QStringLiteral("      RUTABBDD = CARPETA || '\\' || PROGRAMA2 || '_' || "
                       "LPAD(CAST(EJERCICIO AS VARCHAR(4)), 4, '0') || '_' || EMPRE || '.GDB';"),
        QStringLiteral("      EMPRESA = ' ';"),
        QStringLiteral("      ESTADO = 'OK';"),
        QStringLiteral("      EXECUTE STATEMENT 'SELECT I_EMPRESA FROM ' || PROGRAMA2 || 'INI'"),
        QStringLiteral("        WITH AUTONOMOUS TRANSACTION"),
        QStringLiteral("        ON EXTERNAL DATA SOURCE RUTABBDD"),
        QStringLiteral("        INTO :EMPRESA;"),
        QStringLiteral("      SUSPEND;"),
        QStringLiteral("      WHEN ANY DO"),
        QStringLiteral("      BEGIN"),
        QStringLiteral("        ESTADO = 'ER';"),
        QStringLiteral("        EMPRESA = ' ';"),
        QStringLiteral("        SUSPEND;"),
        QStringLiteral("      END"),
        QStringLiteral("    END"),
        QStringLiteral("    POSICION = POSICION + 4;"),
        QStringLiteral("    EJERC = SUBSTRLEN(EJERCICIOSSTR, POSICION, 4);"),
        QStringLiteral("    IF (EJERC <> '') THEN EJERCICIO = CAST(EJERC AS INTEGER);"),
        QStringLiteral("    EMPRE = SUBSTRLEN(EMPRESASSTR, POSICION, 4);"),
        QStringLiteral("  END"),
        QStringLiteral("END^"),
        QStringLiteral("SET TERM ; ^"),
    }.join(QChar('\r'));
}

void CreaFuncionsServidor(DbConnection& parConnexio)
{
    for (const QString& declaracio : DeclaracionsFuncionsServidor())
        parConnexio.ExecuteScript(declaracio);
    // The engine compiles a procedure only when the function library it calls is
    // installed; without it the database serves everything but the server's lists,
    // which a database on this machine does not need (they are done here).
    for (const QString& procediment : {ProcedimentM72P1(), ProcedimentM72LLISTANOMBREEMPRESES()}) {
        try {
            parConnexio.ExecuteScript(procediment);
        } catch (const DbEngineError&) {
        }
    }
}

QStringList ColumnesUSUARIOS(DbConnection& parConnexio)
{
    return DonaColumnesConsulta(parConnexio, QStringLiteral("SELECT FIRST 1 * FROM USUARIOS"));
}

// Passwords are stored hashed, longer than the first databases' column.
void AmpliaClauUSUARIOSFireBird(DbConnection& parConnexio)
{
    if (DonaAmpladaColumnaConsulta(parConnexio, QStringLiteral("SELECT U_CLAVE FROM USUARIOS WHERE 1=0"))
        < cLongitudClauUsuari)
        ExecutaPerSeparat(parConnexio, {QStringLiteral("ALTER TABLE USUARIOS ALTER COLUMN U_CLAVE TYPE CHAR(%1)")
                                            .arg(cLongitudClauUsuari)});
}

void ActualitzaUSUARIOSFireBird(DbConnection& parConnexio, const QString& parModul)
{
    AmpliaClauUSUARIOSFireBird(parConnexio);
    try {
        const QStringList columnes = ColumnesUSUARIOS(parConnexio);
        if (!columnes.contains(QStringLiteral("U_A_ACTIVO")))
            ExecutaPerSeparat(parConnexio,
                              {QStringLiteral("ALTER TABLE USUARIOS ADD U_A_ACTIVO CHAR(20) DEFAULT '' COLLATE ES_ES_CI_AI"),
                               QStringLiteral("ALTER TABLE USUARIOS ALTER U_A_ACTIVO POSITION ")
                                   + QString::number(columnes.indexOf(QStringLiteral("U_IMAGEN")) + 1 + 2)});
    } catch (const DbEngineError&) {
    }
    if (EsAlgunModul(parModul, {"DU", "SV"})) {
        const QStringList columnes = ColumnesUSUARIOS(parConnexio);
        if (!columnes.contains(QStringLiteral("U_LTF_COD"))) {
            const int posicio = parModul == QLatin1String("DU") ? 121 : 115;
            ExecutaPerSeparat(
                parConnexio,
                {QStringLiteral("ALTER TABLE USUARIOS ADD  U_LTF_COD CHAR(41) DEFAULT '' COLLATE ES_ES_CI_AI"),
                 QStringLiteral("ALTER TABLE USUARIOS ALTER U_LTF_COD POSITION ") + QString::number(posicio),
                 QStringLiteral("ALTER TABLE USUARIOS ADD U_LTF_CFG CHAR(100) DEFAULT '' COLLATE ES_ES_CI_AI"),
                 QStringLiteral("ALTER TABLE USUARIOS ALTER U_LTF_CFG POSITION ") + QString::number(posicio + 1),
                 QStringLiteral("ALTER TABLE USUARIOS ALTER COLUMN U_LTC_CFG TYPE CHAR(60)")});
        }
        if (parModul == QLatin1String("DU") && !columnes.contains(QStringLiteral("U_TPTDMH")))
            ExecutaPerSeparat(parConnexio,
                              {QStringLiteral("ALTER TABLE USUARIOS ADD  U_TPTDMH BLOB SUB_TYPE BINARY SEGMENT SIZE 20"),
                               QStringLiteral("ALTER TABLE USUARIOS ALTER U_TPTDMH POSITION 125"),
                               QStringLiteral("ALTER TABLE USUARIOS ADD  U_TPTDMV BLOB SUB_TYPE BINARY SEGMENT SIZE 20"),
                               QStringLiteral("ALTER TABLE USUARIOS ALTER U_TPTDMV POSITION 126")});
    } else if (parModul == QLatin1String("LG")) {
        if (!ColumnesUSUARIOS(parConnexio).contains(QStringLiteral("U_ICONOS_M")))
            ExecutaPerSeparat(parConnexio,
                              {QStringLiteral("ALTER TABLE USUARIOS ADD U_ICONOS_M CHAR(18) DEFAULT '' COLLATE ES_ES_CI_AI"),
                               QStringLiteral("ALTER TABLE USUARIOS ALTER U_ICONOS_M POSITION 13")});
    }
    parConnexio.Connect();
}

// A program's company files in the data folder of a drive, as the server's functions see them.
struct CompanyFilesOnServer {
    QString programa;
    QString carpeta;
    std::unique_ptr<FirebirdServerFunctions> funcions;

    // Sorted: the server answers four characters a year.
    QStringList TaxYears() const
    {
        const QString anys = funcions->TaxYears(programa, carpeta);
        QStringList exercicis;
        for (int i = 0; i < anys.size(); i += 4)
            exercicis.append(anys.mid(i, 4));
        exercicis.sort();
        return exercicis;
    }
};

CompanyFilesOnServer CompanyFilesOf(const QString& parPrograma2, const QString& parDisc, DbConnection& parConnexio)
{
    return {CheckedProgram(parPrograma2), DonaRutaDades(parDisc), FirebirdServerFunctionsFor(parConnexio)};
}

bool EsFitxerDuplicat(const QString& parRuta)
{
    const int barra = parRuta.lastIndexOf('\\');
    return IsDuplicatesFolder(parRuta.left(barra + 1)) && IsDuplicateFileName(parRuta.mid(barra + 1));
}

}  // namespace

// ---- Unit-level routines

QString DonaRutaDades(const QString& parDisc)
{
    return NormalizedDrive(parDisc) + QStringLiteral(":\\ZLINE72\\DATOS\\");
}

QString DonaRutaDuplicats(const QString& parDisc)
{
    return DonaRutaDades(parDisc) + QStringLiteral("DUP\\");
}

QString DonaPlantillaFitxerEmpresa(const QString& parDisc)
{
    return DonaRutaDades(parDisc) + QStringLiteral("%s_%s_%s.GDB");
}

void DonaUsuariPswFireBird(const QString& parIPServidor, QString& parUsuari, QString& parPsw)
{
    const ServerStringFields fields = ReadServerString(parIPServidor);
    parUsuari = fields.user;
    parPsw = DesxifraClau(fields.storedPassword);
    if (parUsuari.isEmpty() && parPsw.isEmpty()) {
        parUsuari = QStringLiteral("SYSDBA");
        parPsw = DefaultAdminPassword();
    }
}

QString DonaFitxerServidorFireBird(const QString& parIPServidor, const QString& parFitxer)
{
    return FileForServer(ServerField(parIPServidor), parFitxer);
}

void PosaConnectionParamsFireBird(DbConnection& parConnexio, const QString& parIPServidor,
                                  const QString& parFitxer)
{
    const QString server = ServerField(parIPServidor);
    QString usuari;
    QString psw;
    DonaUsuariPswFireBird(parIPServidor, usuari, psw);
    QString serverAndPort;
    if (!server.isEmpty())
        serverAndPort = server.contains('/') ? server : server + '/' + QString::number(cPortServidor);
    const QStringList params{
        QStringLiteral("Server=") + serverAndPort,
        QStringLiteral("Protocol=") + (server.isEmpty() ? QStringLiteral("Local") : QStringLiteral("TCPIP")),
        QStringLiteral("OSAuthent=No"),
        QStringLiteral("CharacterSet=UTF8"),
        QStringLiteral("DriverID=") + QLatin1String(cFirebirdDriverId),
        QStringLiteral("Database=") + FileForServer(server, parFitxer),
        QStringLiteral("User_Name=") + usuari,
        QStringLiteral("Password=") + psw,
    };
    PosaParamsConnexio(parConnexio, params);
}

// The answer of a call of the server functions, parFallada when the call fails.
template <typename tResultat, typename tCrida>
tResultat RespostaOFallada(tResultat parFallada, tCrida parCrida)
{
    try {
        return parCrida();
    } catch (const DbEngineError&) {
        return parFallada;
    }
}

// A call of the server functions reached through the program's common database;
// parFallada when that database cannot be opened or the call fails.
template <typename tResultat, typename tCrida>
tResultat CridaAmbBDComu(tM72BD_Driver& parDriver, const QString& parIPServidor, const QString& parPrograma2,
                         tResultat parFallada, tCrida parCrida)
{
    return RespostaOFallada(parFallada, [&] {
        DbConnection comu;
        bool usuariiPswOk = true;
        parDriver.Driver_ObraBDComu(parIPServidor, parPrograma2.left(2), comu, usuariiPswOk, true);
        if (!comu.Connected())
            return parFallada;
        return tResultat(parCrida(*FirebirdServerFunctionsFor(comu)));
    });
}

QString DescodificaHexa(const QString& parText)
{
    QString text;
    for (int i = 0; i + 1 < parText.size(); i += 2) {
        bool ok = false;
        const int codi = parText.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' no es un valor hexadecimal válido").arg(parText.mid(i, 2)));
        text += (codi < 31 || codi > 255) ? QChar(' ') : QChar(codi);
    }
    return text;
}

// ---- The driver

void tM72BD_DriverFireBird::PosaParamsBD(DbConnection& parConnexio, const QString& parIPServidor,
                                         const QString& parNomBD)
{
    PosaConnectionParamsFireBird(parConnexio, parIPServidor, parNomBD);
}

bool tM72BD_DriverFireBird::CreaBDBuida(DbConnection& parConnexio, const QString& /*parIPServidor*/,
                                        const QString& /*parNomBD*/)
{
    return CreaBD(parConnexio);
}

bool tM72BD_DriverFireBird::EsCredencialsRebutjades(const DbEngineError& parError) const
{
    return parError.Kind() == ekUserPwdInvalid;
}

bool tM72BD_DriverFireBird::EsServidorInabastable(const DbEngineError& parError) const
{
    return IsUnreachable(parError);
}

void tM72BD_DriverFireBird::ActualitzaUSUARIOS(DbConnection& parConnexio, const QString& parModul)
{
    ActualitzaUSUARIOSFireBird(parConnexio, parModul);
}

void tM72BD_DriverFireBird::CompletaBDComu(DbConnection& parConnexio)
{
    CreaFuncionsServidor(parConnexio);
}

std::optional<QString> tM72BD_DriverFireBird::NomBDComunaProvisional(const QString& parIPServidor,
                                                                     const QString& parNomBD)
{
    if (!IsLocalFirebirdServer(ServerField(parIPServidor)))
        return std::nullopt;
    // Its own name for each start: two first starts at once never share one.
    return NomAmbMarca(parNomBD, QStringLiteral("_NUEVA_%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                  QLatin1Char('0')).toUpper());
}

tM72BD_Driver::ResultatLloc tM72BD_DriverFireBird::PosaBDComunaAlSeuLloc(const QString& parIPServidor,
                                                                        const QString& parProvisional,
                                                                        const QString& parNomBD)
{
    DbConnection provisional;
    PosaConnectionParamsFireBird(provisional, parIPServidor, parProvisional);
    const QString server = ServerField(parIPServidor);
    switch (MoveLocalDatabaseFile(provisional.Params(), FileForServer(server, parProvisional),
                                  FileForServer(server, parNomBD))) {
    case 0: return ResultatLloc::Posada;
    case 1: return ResultatLloc::LlocOcupat;
    default: return ResultatLloc::NoEsPot;
    }
}

void tM72BD_DriverFireBird::EsborraBDProvisional(const QString& parIPServidor, const QString& parProvisional)
{
    DbConnection provisional;
    PosaConnectionParamsFireBird(provisional, parIPServidor, parProvisional);
    try {
        provisional.Connect();
        provisional.ExecuteScript(QStringLiteral("DROP DATABASE"));
    } catch (const DbEngineError&) {
    }
    provisional.Disconnect();
}

std::optional<tM72BDComunaApartada> tM72BD_DriverFireBird::ApartaBDComunaNoValida(const QString& parIPServidor,
                                                                                  const QString& parNomBD,
                                                                                  const DbLastError& parError)
{
    const QString server = ServerField(parIPServidor);
    if (!EsFitxerQueNoEsBaseDades(parError) || !IsLocalFirebirdServer(server))
        return std::nullopt;
    const QString fitxer = FileForServer(server, parNomBD);
    if (!QFileInfo(fitxer).isFile())
        return std::nullopt;
    // Kept, in case it holds something of value; the name says when it was found.
    const QString marca = QStringLiteral("_NO_VALIDA_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString apartat = FileForServer(server, NomAmbMarca(parNomBD, marca));
    for (int n = 2; QFileInfo::exists(apartat); ++n)
        apartat = FileForServer(server, NomAmbMarca(parNomBD, marca + u'_' + QString::number(n)));
    if (!QFile::rename(fitxer, apartat))
        return std::nullopt;
    return tM72BDComunaApartada{fitxer, apartat};
}

QString tM72BD_DriverFireBird::NomBDComu(const QString& /*parIPServidor*/, const QString& parModul)
{
    return Format(QStringLiteral("C:\\ZLINE72\\%s.GDB"), {CheckedProgram(parModul)});
}

QString tM72BD_DriverFireBird::NomBDInstalador(const QString& /*parIPServidor*/, const QString& parPrograma2B,
                                               const QString& parAny)
{
    const QString any = CheckedInstallerYear(parAny);
    return Format(QStringLiteral("C:\\ZLINE72\\%sINSTAL%s.GDB"), {CheckedProgram(parPrograma2B), any});
}

QString tM72BD_DriverFireBird::NomBDTextesiAnnexes(const QString& /*parIPServidor*/)
{
    return QStringLiteral("C:\\ZLINE72\\M72.GDB");
}

QString tM72BD_DriverFireBird::NomBDCorrespondencia(const QString& /*parIPServidor*/)
{
    return QStringLiteral("C:\\ZLINE72\\M72CORRESPONDENCIA.GDB");
}

std::optional<QString> tM72BD_DriverFireBird::NomBDEmpresa(const QString& /*parIPServidor*/,
                                                           const QString& parPrograma2, const QString& parExercici,
                                                           const QString& parNumEmpresa,
                                                           const QString& parDiscEmpresesFireBird)
{
    return CompanyFile(parDiscEmpresesFireBird, parPrograma2, parExercici, parNumEmpresa);
}

bool tM72BD_DriverFireBird::CreaBDEmpresaBuida(DbConnection& parConnexio, const QString& parIPServidor,
                                               const QString& parNomBD)
{
    // Thousands of pages are written while its tables are made: each would wait for the
    // disk. The creation switches them on once the database is complete (one that fails
    // is dropped).
    const auto posaParams = [&](const QString& parNom) {
        PosaConnectionParamsFireBird(parConnexio, parIPServidor, parNom);
        parConnexio.Params().append(QStringLiteral("ForcedWrites=False"));
    };
    const QString server = ServerField(parIPServidor);
    if (!IsLocalFirebirdServer(server)) {
        posaParams(parNomBD);
        return CreaBD(parConnexio);
    }
    // The engine writes a new database's first pages one after another: a process stopped
    // meanwhile would leave, under the company's name, a file that opens as no database and
    // that no creation could replace. It is made under a name of its own, which no company
    // list reads, and takes the company's name once it is a database; what a creation stopped
    // before that left under the name of its own is dropped by the next one.
    const QString provisional = NomAmbMarca(parNomBD, QStringLiteral("_CREANDO"));
    const QString fitxerProvisional = FileForServer(server, provisional);
    if (QFileInfo(fitxerProvisional).isFile()) {
        EsborraBDProvisional(parIPServidor, provisional);
        QFile::remove(fitxerProvisional);
    }
    posaParams(provisional);
    if (!CreaBD(parConnexio))
        return false;
    parConnexio.Disconnect();
    const QStringList params = parConnexio.Params();
    if (MoveLocalDatabaseFile(params, fitxerProvisional, FileForServer(server, parNomBD)) != 0) {
        EsborraBDProvisional(parIPServidor, provisional);
        QFile::remove(fitxerProvisional);
        parConnexio.Disconnect();
        return false;
    }
    posaParams(parNomBD);
    try {
        parConnexio.Connect();
    } catch (const DbEngineError&) {
        parConnexio.Disconnect();
        return false;
    }
    return parConnexio.Connected();
}

bool tM72BD_DriverFireBird::EsborraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                             const QString& parNomBD)
{
    return CridaAmbBDComu(*this, parIPServidor, parPrograma2, false, [&](FirebirdServerFunctions& parFuncions) {
        return parFuncions.DeleteFile(parNomBD);
    });
}

int tM72BD_DriverFireBird::ConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parNomBD)
{
    const QString server = parConnexioEmpresa.Param(QStringLiteral("Server"));
    QString fitxer = FileForServer(server, parNomBD);
    if (IsLocalFirebirdServer(server) && QFileInfo::exists(fitxer))
        fitxer = QFileInfo(fitxer).canonicalFilePath();
    try {
        // The engine's own attachments (garbage collector, cache writer) are no users.
        auto query = parConnexioEmpresa.Open(
            QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                           "AND UPPER(MON$ATTACHMENT_NAME)=UPPER(:FITXER)"),
            DbParams({{QStringLiteral("FITXER"), fitxer}}));
        return query->Next() ? query->Value(0).toInt() : 0;
    } catch (const DbEngineError&) {
        return 0;
    }
}

// Both files are in the data folder of the same drive.
int tM72BD_DriverFireBird::RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                             const QString& parNomActual, const QString& parNomNou)
{
    const QString carpeta = parNomActual.left(parNomActual.size() - FileName(parNomActual).size());
    return CridaAmbBDComu(*this, parIPServidor, parPrograma2, 4, [&](FirebirdServerFunctions& parFuncions) {
        return parFuncions.RenameFile(carpeta, FileName(parNomActual), FileName(parNomNou));
    });
}

bool tM72BD_DriverFireBird::Driver_EsborraDUP(DbConnection& parConnexioBDComu, const QString& parRutaDup)
{
    if (!EsFitxerDuplicat(parRutaDup))
        return false;
    return RespostaOFallada(false, [&] { return FirebirdServerFunctionsFor(parConnexioBDComu)->DeleteFile(parRutaDup); });
}

bool tM72BD_DriverFireBird::Driver_CreaCarpeta(DbConnection& parConnexioBDComu, const QString& parRutaCarpeta)
{
    if (!IsServerFolder(parRutaCarpeta))
        return false;
    return RespostaOFallada(false,
                            [&] { return FirebirdServerFunctionsFor(parConnexioBDComu)->CreateFolder(parRutaCarpeta); });
}

QStringList tM72BD_DriverFireBird::Driver_DonaLlistaExercicis(const QString& /*parIPServidor*/,
                                                              const QString& parPrograma2,
                                                              const QString& parDiscEmpresesFireBird,
                                                              DbConnection& parConnexio,
                                                              const QString& parFiltreEmpresa)
{
    const CompanyFilesOnServer fitxers = CompanyFilesOf(parPrograma2, parDiscEmpresesFireBird, parConnexio);
    if (parFiltreEmpresa.isEmpty())
        return fitxers.TaxYears();
    const QString empresa = CheckedFourDigits(parFiltreEmpresa, FormataNumEmpresa);
    QStringList exercicis;
    for (const QString& entrada : fitxers.funcions->FindFiles(fitxers.carpeta + fitxers.programa
                                                              + QStringLiteral("_????_") + empresa
                                                              + QStringLiteral(".gdb"))) {
        const QString exercici = entrada.mid(3, 4);
        if (IsFourDigits(exercici))
            exercicis.append(exercici);
    }
    exercicis.sort();
    return exercicis;
}

QStringList tM72BD_DriverFireBird::Driver_DonaLlistaEmpreses(const QString& /*parIPServidor*/,
                                                             const QString& parPrograma2,
                                                             const QString& parDiscEmpresesFireBird,
                                                             DbConnection& parConnexio,
                                                             const QString& parFiltreExercici)
{
    const CompanyFilesOnServer fitxers = CompanyFilesOf(parPrograma2, parDiscEmpresesFireBird, parConnexio);
    const QStringList exercicis = parFiltreExercici.isEmpty()
                                      ? fitxers.TaxYears()
                                      : QStringList{CheckedFourDigits(parFiltreExercici, FormataExercici)};
    QStringList empreses;
    for (const QString& exercici : exercicis) {
        const QString marques = fitxers.funcions->CompanyFlags(exercici, fitxers.programa, fitxers.carpeta);
        for (int numero = 0; numero < std::min<int>(int(marques.size()), 10000); ++numero)
            if (marques.at(numero) == 'S')
                empreses.append(FormataExercici(exercici) + cCodi1 + EnterANumEmpresa(numero) + cCodi1);
    }
    empreses.sort();
    return empreses;
}

void tM72BD_DriverFireBird::Driver_DonaInfoEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                                    const QString& parDiscEmpresesFireBird,
                                                    DbConnection& parConnexio, QStringList& parLlistaEmpreses)
{
    Q_UNUSED(parIPServidor);
    if (parLlistaEmpreses.isEmpty())
        return;
    const QString programa = CheckedProgram(parPrograma2);
    const QString primera = parLlistaEmpreses.first();
    const CompanyYearAndNumber empresa =
        ReadCompanyYearAndNumber(DonaCampSeparat(primera, 1, cCodi1), DonaCampSeparat(primera, 2, cCodi1));
    if (!empresa.IsValid())
        RaiseInvalidDatabaseName(primera);
    const QList<CompanyNameRow> files = FirebirdServerFunctionsFor(parConnexio)->CompanyNames(
        programa, DonaRutaDades(parDiscEmpresesFireBird), empresa.year, empresa.number);
    parLlistaEmpreses.clear();
    for (const CompanyNameRow& fila : files)
        parLlistaEmpreses.append(EnterAExercici(fila.year) + cCodi1 + EnterANumEmpresa(fila.number) + cCodi1
                                 + TreuEspais(fila.name) + cCodi1 + TreuEspais(fila.state));
}

QStringList tM72BD_DriverFireBird::Driver_DonaLlistaDuplicats(const QString& parIPServidor,
                                                              const QString& parPrograma2,
                                                              const QString& parDiscEmpresesFireBird,
                                                              DbConnection& parConnexio)
{
    Q_UNUSED(parIPServidor);
    const QString programa = CheckedProgram(parPrograma2);
    const QStringList entrades = FirebirdServerFunctionsFor(parConnexio)->FindFiles(
        DonaRutaDuplicats(parDiscEmpresesFireBird) + programa + QStringLiteral("_????_????*.dup"));
    QStringList duplicats;
    for (const QString& entrada : entrades) {
        const int ultimCoixinet = entrada.lastIndexOf('#');
        const int mida = ultimCoixinet < 0 ? 0 : TexteAEnter(entrada.mid(ultimCoixinet + 1));
        QString moment = DonaCampSeparat(entrada, 3, QStringLiteral("#"));
        const int punt = moment.lastIndexOf('.');
        if (punt >= 0)
            moment.truncate(punt);
        duplicats.append(DonaCampSeparat(entrada, 1, QStringLiteral("#")) + cCodi1
                         + DescodificaHexa(DonaCampSeparat(entrada, 2, QStringLiteral("#"))) + cCodi1 + moment
                         + cCodi2 + QString::number(mida));
    }
    return duplicats;
}
