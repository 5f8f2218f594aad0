#include "M72.BD.Driver.h"

#include "CommonDatabaseTables.h"
#include "DbConnection.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.Driver.MySQL.h"
#include "M72.Defs.Funcions.h"

#include <QRegularExpression>

ServerStringFields ReadServerString(const QString& parIPServidor)
{
    const QString separator(QChar(1));
    const QString text = parIPServidor + separator + separator;
    return {DonaCampSeparat(text, 1, separator), DonaCampSeparat(text, 2, separator),
            DonaCampSeparat(text, 3, separator)};
}

void RaiseInvalidDatabaseName(const QString& parWhat)
{
    throw DbEngineError(ekOther, 0, QStringLiteral("Nombre de base de datos no válido: %1").arg(parWhat));
}

bool IsFourDigits(const QString& parText)
{
    return parText.size() == 4 && NomesDigits(parText);
}

QString CheckedInstallerYear(const QString& parAny)
{
    static const QRegularExpression any(QStringLiteral("^(\\d{4})?$"));
    if (!any.match(parAny).hasMatch())
        RaiseInvalidDatabaseName(parAny);
    return parAny;
}

QString FourDigitsOrEmpty(const QString& parText, QString (*parFormat)(const QString&))
{
    try {
        const QString formatted = parFormat(parText.trimmed());
        return IsFourDigits(formatted) ? formatted : QString();
    } catch (const EConvertError&) {
        return QString();
    }
}

QString CheckedFourDigits(const QString& parText, QString (*parFormat)(const QString&))
{
    const QString digits = FourDigitsOrEmpty(parText, parFormat);
    if (digits.isEmpty())
        RaiseInvalidDatabaseName(parText);
    return digits;
}

CompanyYearAndNumber ReadCompanyYearAndNumber(const QString& parExercici, const QString& parNumEmpresa)
{
    return {FourDigitsOrEmpty(parExercici, FormataExercici), FourDigitsOrEmpty(parNumEmpresa, FormataNumEmpresa)};
}

QStringList DonaColumnesConsulta(DbConnection& parConnexio, const QString& parSQL)
{
    parConnexio.Connect();
    auto query = parConnexio.Open(parSQL);
    QStringList columnes;
    for (int i = 0; i < query->FieldCount(); ++i)
        columnes.append(query->FieldName(i).toUpper());
    return columnes;
}

int DonaAmpladaColumnaConsulta(DbConnection& parConnexio, const QString& parSQL)
{
    parConnexio.Connect();
    auto query = parConnexio.Open(parSQL);
    return query->FieldCount() > 0 ? query->FieldType(0).Size : 0;
}

void ExecutaPerSeparat(DbConnection& parConnexio, const QStringList& parSentencies)
{
    for (const QString& sentencia : parSentencies)
        parConnexio.ExecuteScript(sentencia);
}

void PosaParamsConnexio(DbConnection& parConnexio, const QStringList& parParams)
{
    if (parConnexio.Params() != parParams)
        parConnexio.Disconnect();
    parConnexio.Params() = parParams;
}

// ---- Flows common to every engine

tM72DriverResultatTestConnexio tM72BD_Driver::Driver_TestConnexioServidor(const QString& parIPServidor,
                                                                         const QString& parPrograma2B)
{
    DbConnection connexio;
    bool usuariiPswOk = true;
    try {
        Driver_ObraBDComu(parIPServidor, parPrograma2B, connexio, usuariiPswOk, true);
    } catch (const std::exception&) {
        return te_rtc_No;
    }
    if (connexio.Connected())
        return te_rtc_Si;
    return usuariiPswOk ? te_rtc_No : te_rtc_UsuariPswIncorrecte;
}

void tM72BD_Driver::Driver_ObraBDComu(const QString& parIPServidor, const QString& parPrograma2B,
                                      DbConnection& parConnection, bool& parUsuariiPswOk,
                                      bool parCalCrearSiNoExisteix)
{
    parUsuariiPswOk = true;
    // Both programs share one common database.
    const QString modul = parPrograma2B == QLatin1String("ZP") ? QStringLiteral("LG") : parPrograma2B;
    ObraBDComuna(parIPServidor, NomBDComu(parIPServidor, modul), modul, parConnection, parUsuariiPswOk,
                 parCalCrearSiNoExisteix);
}

void tM72BD_Driver::Driver_ObraBDInstalador(const QString& parIPServidor, const QString& parPrograma2B,
                                            const QString& parAnyTaxora7, DbConnection& parConnection)
{
    ObraBDComunaFamilia(parIPServidor, NomBDInstalador(parIPServidor, parPrograma2B, parAnyTaxora7), parConnection,
                        &tM72BD_Driver::CreaTaulesBDInstalador);
}

void tM72BD_Driver::Driver_ObraBDTextesiAnnexes(const QString& parIPServidor, DbConnection& parConnection)
{
    ObraBDComunaFamilia(parIPServidor, NomBDTextesiAnnexes(parIPServidor), parConnection,
                        &tM72BD_Driver::CreaTaulesBDTextesiAnnexes);
}

void tM72BD_Driver::Driver_ObraBDCorrespondencia(const QString& parIPServidor, DbConnection& parConnection)
{
    ObraBDComunaFamilia(parIPServidor, NomBDCorrespondencia(parIPServidor), parConnection,
                        &tM72BD_Driver::CreaTaulesBDCorrespondencia);
}

void tM72BD_Driver::Driver_ObraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                         const QString& parExercici, const QString& parNumEmpresa,
                                         const QString& parDiscEmpresesFireBird, DbConnection& parConnexioEmpresa)
{
    const std::optional<QString> nom =
        NomBDEmpresa(parIPServidor, parPrograma2, parExercici, parNumEmpresa, parDiscEmpresesFireBird);
    if (!nom) {
        parConnexioEmpresa.Disconnect();
        return;
    }
    ObraBD(parConnexioEmpresa, parIPServidor, *nom);
}

bool tM72BD_Driver::Driver_CreaBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                         const QString& parExercici, const QString& parNumEmpresa,
                                         const QString& parDiscEmpresesFireBird, DbConnection& parConnexioEmpresa)
{
    if (parExercici.isEmpty() || parNumEmpresa.isEmpty())
        return false;
    const std::optional<QString> nom =
        NomBDEmpresa(parIPServidor, parPrograma2, parExercici, parNumEmpresa, parDiscEmpresesFireBird);
    return nom && CreaBDEmpresaBuida(parConnexioEmpresa, parIPServidor, *nom);
}

bool tM72BD_Driver::Driver_EsborraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                            const QString& parExercici, const QString& parNumEmpresa,
                                            const QString& parDiscEmpresesFireBird)
{
    const std::optional<QString> nom =
        NomBDEmpresa(parIPServidor, parPrograma2, parExercici, parNumEmpresa, parDiscEmpresesFireBird);
    return nom && EsborraBDEmpresa(parIPServidor, parPrograma2, *nom);
}

int tM72BD_Driver::Driver_DonaConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parPrograma2,
                                                const QString& parIpServidor, const QString& parExercici,
                                                const QString& parNumEmpresa, const QString& parDiscEmpresesFireBird)
{
    const std::optional<QString> nom =
        NomBDEmpresa(parIpServidor, parPrograma2, parExercici, parNumEmpresa, parDiscEmpresesFireBird);
    return nom ? ConnexionsActives(parConnexioEmpresa, *nom) : 0;
}

int tM72BD_Driver::Driver_RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                            const QString& parExercici, const QString& parNumEmpresa,
                                            const QString& parNouPrograma2, const QString& parNouNumEmpresa,
                                            const QString& parDiscEmpresesFireBird)
{
    const std::optional<QString> actual =
        NomBDEmpresa(parIPServidor, parPrograma2, parExercici, parNumEmpresa, parDiscEmpresesFireBird);
    const std::optional<QString> nou =
        NomBDEmpresa(parIPServidor, parNouPrograma2, parExercici, parNouNumEmpresa, parDiscEmpresesFireBird);
    if (!actual)
        return 3;
    if (!nou)
        return 2;
    return RenombraBDEmpresa(parIPServidor, parPrograma2, *actual, *nou);
}

bool tM72BD_Driver::Driver_EsborraDUP(DbConnection& /*parConnexioBDComu*/, const QString& /*parRutaDup*/)
{
    return false;
}

bool tM72BD_Driver::Driver_CreaCarpeta(DbConnection& /*parConnexioBDComu*/, const QString& /*parRutaCarpeta*/)
{
    return false;
}

QStringList tM72BD_Driver::Driver_DonaLlistaDuplicats(const QString& /*parIPServidor*/,
                                                      const QString& /*parPrograma2*/,
                                                      const QString& /*parDiscEmpresesFireBird*/,
                                                      DbConnection& /*parConnexio*/)
{
    return {};
}

void tM72BD_Driver::CompletaBDComu(DbConnection& /*parConnexio*/)
{
}

void tM72BD_Driver::ObraBD(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD)
{
    PosaParamsBD(parConnexio, parIPServidor, parNomBD);
    try {
        parConnexio.Connect();
    } catch (const std::exception&) {
    }
}

tM72BD_Driver::ProbeResult tM72BD_Driver::Probe(const QString& parIPServidor, const QString& parNomBD,
                                                bool parLookAtCredentials)
{
    DbConnection probe;
    PosaParamsBD(probe, parIPServidor, parNomBD);
    try {
        probe.Connect();
        return ProbeResult::Exists;
    } catch (const DbEngineError& error) {
        if (parLookAtCredentials && EsCredencialsRebutjades(error))
            return ProbeResult::CredentialsRejected;
        if (EsServidorInabastable(error))
            return ProbeResult::Unreachable;
        return ProbeResult::Missing;
    } catch (const std::exception&) {
        return ProbeResult::Missing;
    }
}

void tM72BD_Driver::ObraBDComuna(const QString& parIPServidor, const QString& parNomBD, const QString& parModul,
                                 DbConnection& parConnection, bool& parUsuariiPswOk, bool parCalCrearSiNoExisteix)
{
    parUsuariiPswOk = true;
    const ProbeResult probe = Probe(parIPServidor, parNomBD, true);
    if (probe == ProbeResult::Unreachable)
        return;
    PosaParamsBD(parConnection, parIPServidor, parNomBD);
    if (probe == ProbeResult::CredentialsRejected) {
        parUsuariiPswOk = false;
        parConnection.Disconnect();
        return;
    }
    if (probe == ProbeResult::Missing) {
        if (parCalCrearSiNoExisteix && CreaBDBuida(parConnection, parIPServidor, parNomBD)) {
            CreaTaulesBDComu(parConnection, parModul);
            CompletaBDComu(parConnection);
        }
        return;
    }
    ActualitzaUSUARIOS(parConnection, parModul);
}

void tM72BD_Driver::ObraBDComunaFamilia(const QString& parIPServidor, const QString& parNomBD,
                                        DbConnection& parConnection,
                                        void (tM72BD_Driver::*parCreaTaules)(DbConnection&))
{
    const ProbeResult probe = Probe(parIPServidor, parNomBD, false);
    if (probe == ProbeResult::Unreachable)
        return;
    PosaParamsBD(parConnection, parIPServidor, parNomBD);
    if (probe == ProbeResult::Exists) {
        parConnection.Connect();
        return;
    }
    if (CreaBDBuida(parConnection, parIPServidor, parNomBD))
        (this->*parCreaTaules)(parConnection);
}

void tM72BD_Driver::CreaTaula(DbConnection& parConnexio, const tM72DefTaula& parDefTaula)
{
    parConnexio.ExecuteScript(
        Driver_DonaDDLCrearTaula(parDefTaula, tM72DriverElementDefs{te_edEstructura, te_edProcessos}));
}

void tM72BD_Driver::CreaTaulesBDComu(DbConnection& parConnexio, const QString& parModul)
{
    const tM72DefTaula usuaris = DonaTaulaUSUARIOS(parModul);
    CreaTaula(parConnexio, usuaris);
    InsereixFilaBD(parConnexio, QStringLiteral("USUARIOS"), DonaValorsSupervisor(parModul, usuaris));
    for (const QString& nom : DonaNomsTaulesBDComuPrograma(parModul))
        CreaTaula(parConnexio, DonaTaulaBDComuna(nom));
}

void tM72BD_Driver::CreaTaulesBDInstalador(DbConnection& parConnexio)
{
    CreaTaula(parConnexio, DonaTaulaInstalador(QStringLiteral("CONFIG")));
    InsereixFilaBD(parConnexio, QStringLiteral("CONFIG"), DonaValorsConfigInstalador());
    CreaTaula(parConnexio, DonaTaulaInstalador(QStringLiteral("INSTAL")));
}

void tM72BD_Driver::CreaTaulesBDTextesiAnnexes(DbConnection& parConnexio)
{
    for (const char* nom : {"TEXTOS", "ANEXOS", "CODPOST"})
        CreaTaula(parConnexio, DonaTaulaBDComuna(QString::fromLatin1(nom)));
}

// Each table on its own: one that fails does not keep the other from being created.
void tM72BD_Driver::CreaTaulesBDCorrespondencia(DbConnection& parConnexio)
{
    for (const char* nom : {"SPOOLER", "PSCFG"}) {
        try {
            CreaTaula(parConnexio, DonaTaulaBDComuna(QString::fromLatin1(nom)));
        } catch (const std::exception&) {
        }
    }
}

std::unique_ptr<tM72BD_Driver> CreaDriverEngine(tM72Engine parEngine)
{
    switch (parEngine) {
    case te_FireBird:
        return std::make_unique<tM72BD_DriverFireBird>();
    case te_MySql:
        return std::make_unique<tM72BD_DriverMySQL>();
    }
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado"));
}
