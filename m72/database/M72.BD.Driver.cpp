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

QString FourDigitsOrEmpty(const QString& parText, QString (*parFormat)(const QString&))
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    try {
        const QString formatted = parFormat(parText.trimmed());
        return fourDigits.match(formatted).hasMatch() ? formatted : QString();
    } catch (const EConvertError&) {
        return QString();
    }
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

void tM72BD_Driver::CompletaBDComu(DbConnection& /*parConnexio*/)
{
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
