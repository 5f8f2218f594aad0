/*
 * Carries out the steps that every database engine shares: finding a common or company database,
 * opening it, creating it when missing and giving it the tables it lacks. The public Driver_
 * methods turn program codes, years and numbers into a database name through the engine's virtual
 * methods and then hand that name to a shared flow. For a common database the flow is a probe,
 * followed either by creation with all its tables or by completion of an existing one. The
 * caller's DbConnection passes through each step and carries the result: parameters, open or
 * closed state and last error. A failed connection mostly shows as a closed connection, while
 * failed table work rises as an exception.
 */
#include "M72.BD.Driver.h"

#include "CommonDatabaseTables.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbTransactionScope.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.Driver.MySQL.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.Defs.Funcions.h"

#include <QRegularExpression>

ServerStringFields ReadServerString(const QString& parIPServidor)
{
    const QString separator(QChar(1));
    // The two separators added at the end guarantee three fields: a bare "host" becomes "host",
    // code 1, code 1, and reads as the server with an empty user and password.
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
    // The length test also refuses the empty text, whatever NomesDigits answers for it.
    return parText.size() == 4 && NomesDigits(parText);
}

QString CheckedInstallerYear(const QString& parAny)
{
    // \z matches only at the very end, where $ would also accept a line break after the digits.
    // The optional group lets the empty year through; "2024" passes, "24" and "20245" do not.
    static const QRegularExpression any(QStringLiteral("^(\\d{4})?\\z"));
    if (!any.match(parAny).hasMatch())
        RaiseInvalidDatabaseName(parAny);
    return parAny;
}

QString FourDigitsOrEmpty(const QString& parText, QString (*parFormat)(const QString&))
{
    // Two refusals end alike, as an empty text: the formatter raising EConvertError, and a result
    // that is not four digits, such as a number too long for its field.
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
    // The error carries the text as it was received, before trimming and formatting, so the
    // message shows what the caller really passed.
    if (digits.isEmpty())
        RaiseInvalidDatabaseName(parText);
    return digits;
}

CompanyYearAndNumber ReadCompanyYearAndNumber(const QString& parExercici, const QString& parNumEmpresa)
{
    // Each half is judged on its own, so a bad number still leaves a readable year; callers that
    // need both ask IsValid.
    return {FourDigitsOrEmpty(parExercici, FormataExercici), FourDigitsOrEmpty(parNumEmpresa, FormataNumEmpresa)};
}

tM72TaulaNomsEmpreses& TaulaNomsEmpreses()
{
    // One instance for the whole process, built at the first call. It is handed out by reference,
    // so what the program assigns to it is what the later lookups read.
    static tM72TaulaNomsEmpreses taula;
    return taula;
}

QString NomEmpresaDeLaSevaFila(DbConnection& parConnexio, const QString& parQualificador, int parNumEmpresa)
{
    const tM72TaulaNomsEmpreses& taula = TaulaNomsEmpreses();
    // Company numbers start at 1 here: the default 0 of EstatEmpresa's parNumEmpresa means "no
    // number known" and skips the query.
    if (taula.Taula.isEmpty() || parNumEmpresa <= 0)
        return QString();
    try {
        // Only the number can be bound as a parameter; table and column names have to be part of
        // the SQL text. With the qualifier "`base`." the query reads from `base`.Taula.
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("N"), parNumEmpresa);
        auto fila = parConnexio.Open(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4=:N")
                                         .arg(taula.CampNom, parQualificador, taula.Taula, taula.CampNumero),
                                     params);
        return fila->Next() ? fila->Value(0).toString().trimmed() : QString();
    } catch (const DbEngineError& error) {
        // A lost connection must reach the caller, or every company after it would seem to have no
        // name. Any other error, such as a missing table, only means that there is no name to
        // give.
        if (error.Kind() == ekServerGone)
            throw;
        return QString();
    }
}

QString EstatEmpresa(DbConnection& parConnexio, const QString& parTaulaINI, QString* parNom, int parNumEmpresa)
{
    try {
        // The creation commits the INI row last; a missing table is a creation stopped earlier.
        auto files = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM ") + parTaulaINI);
        if (!files->Next() || files->Value(0).toLongLong() == 0)
            return cEstatEmpresaNoAcabada;
    } catch (const DbEngineError& error) {
        // Tested before the state is chosen: with the server gone, a sound company would otherwise
        // be listed as damaged.
        if (error.Kind() == ekServerGone)
            throw;
        return error.Kind() == ekObjNotExists ? cEstatEmpresaNoAcabada : cEstatEmpresaError;
    }
    // Without parNom the count alone decides, so a caller that wants only the state saves the
    // second query.
    if (!parNom)
        return cEstatEmpresaOK;
    try {
        auto nom = parConnexio.Open(QStringLiteral("SELECT I_EMPRESA FROM ") + parTaulaINI);
        *parNom = nom->Next() ? nom->Value(0).toString() : QString();
    } catch (const DbEngineError& error) {
        if (error.Kind() == ekServerGone)
            throw;
        // A failed read leaves an empty name with the state "ER", never the text the caller's
        // string held before.
        parNom->clear();
        return cEstatEmpresaError;
    }
    if (parNom->trimmed().isEmpty()) {
        // The companies table is sought beside the INI table, so the qualifier is cut from its
        // name: in "`base`.INI" the last dot is at position 6 and left(7) gives "`base`."; a plain
        // "INI" has no dot and gives an empty qualifier. Finding no name there does not change the
        // state, which stays "OK".
        const int punt = parTaulaINI.lastIndexOf(u'.');
        *parNom = NomEmpresaDeLaSevaFila(parConnexio, punt < 0 ? QString() : parTaulaINI.left(punt + 1), parNumEmpresa);
    }
    return cEstatEmpresaOK;
}

QStringList DonaColumnesConsulta(DbConnection& parConnexio, const QString& parSQL)
{
    parConnexio.Connect();
    // Only the description of the result is used and no row is fetched, so callers can pass a
    // condition that is never true, such as WHERE 1=0.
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
    // A result without columns answers 0.
    return query->FieldCount() > 0 ? query->FieldType(0).Size : 0;
}

void ExecutaPerSeparat(DbConnection& parConnexio, const QStringList& parSentencies)
{
    // The order of the list is kept, and the first statement that raises stops those behind it.
    for (const QString& sentencia : parSentencies)
        parConnexio.ExecuteScript(sentencia);
}

void PosaParamsConnexio(DbConnection& parConnexio, const QStringList& parParams)
{
    // The comparison keeps an open connection alive when nothing changes. The disconnection has to
    // come before the assignment, so that the session still open is closed under its own
    // parameters.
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
        // The test runs the real opening with creation allowed, so a first test on a new server
        // also creates the common database, and a later one adds missing tables.
        Driver_ObraBDComu(parIPServidor, parPrograma2B, connexio, usuariiPswOk, true);
    } catch (const DbEngineError&) {
        return te_rtc_No;
    }
    // Rejected credentials do not raise: they come back as a closed connection with the flag
    // false. An unreachable server also comes back closed but with the flag true, and so answers
    // te_rtc_No.
    if (connexio.Connected())
        return te_rtc_Si;
    return usuariiPswOk ? te_rtc_No : te_rtc_UsuariPswIncorrecte;
}

void tM72BD_Driver::Driver_ObraBDComu(const QString& parIPServidor, const QString& parPrograma2B,
                                      DbConnection& parConnection, bool& parUsuariiPswOk,
                                      bool parCalCrearSiNoExisteix,
                                      const std::function<void(DbConnection&)>& parEnConnectar,
                                      tM72BDComunaApartada* parApartada)
{
    parUsuariiPswOk = true;
    // Both programs share one common database.
    const QString modul = parPrograma2B == QLatin1String("ZP") ? QStringLiteral("LG") : parPrograma2B;
    // The mapped code goes in twice, for the name and for the set of tables; passing "ZP" in
    // either place would split the two programs apart.
    ObraBDComuna(parIPServidor, NomBDComu(parIPServidor, modul), modul, parConnection, parUsuariiPswOk,
                 parCalCrearSiNoExisteix, parEnConnectar, parApartada);
}

void tM72BD_Driver::Driver_ObraBDInstalador(const QString& parIPServidor, const QString& parPrograma2B,
                                            const QString& parAnyTaxora7, DbConnection& parConnection)
{
    ObraBDComunaFamilia(parIPServidor, NomBDInstalador(parIPServidor, parPrograma2B, parAnyTaxora7), parConnection,
                        DonaTaulesBDInstalador(), ModeTaules::TotesOCap);
}

void tM72BD_Driver::Driver_ObraBDTextesiAnnexes(const QString& parIPServidor, DbConnection& parConnection)
{
    ObraBDComunaFamilia(parIPServidor, NomBDTextesiAnnexes(parIPServidor), parConnection,
                        DonaTaulesBDTextesiAnnexes(), ModeTaules::TotesOCap);
}

void tM72BD_Driver::Driver_ObraBDCorrespondencia(const QString& parIPServidor, DbConnection& parConnection)
{
    // Each table on its own: one that fails does not keep the other from being created.
    ObraBDComunaFamilia(parIPServidor, NomBDCorrespondencia(parIPServidor), parConnection,
                        DonaTaulesBDCorrespondencia(), ModeTaules::CadaUna);
    // An unreachable server or a creation that could not be done returns without raising, so the
    // connection has to be tested before SPOOLER is touched.
    if (parConnection.Connected())
        ActualitzaSPOOLER(parConnection);
}

void tM72BD_Driver::ActualitzaSPOOLER(DbConnection& parConnexio)
{
    // Other programs of the family share the table: a column they do not know is added
    // behind theirs, and a table that cannot be altered now is used as it stands.
    const QString motiu = QString::fromLatin1(cCampMotiuSpooler);
    try {
        // DonaColumnesConsulta answers the names in capitals and contains compares exactly, so the
        // constant has to be in capitals to be found; otherwise the ALTER would be tried at each
        // opening.
        if (DonaColumnesConsulta(parConnexio, QStringLiteral("SELECT * FROM SPOOLER WHERE 1=0")).contains(motiu))
            return;
        parConnexio.ExecuteScript(QStringLiteral("ALTER TABLE SPOOLER ADD ") + motiu + u' '
                                  + Driver_DonaCadenaDefincioCamp(motiu, tCaracter, tcNormal, cLongitudMotiuSpooler, 0,
                                                                  QVariant(),
                                                                  {te_tdc_TipusExcepteDefault, te_tdc_Collate}));
        // Commits only when the script left a transaction open.
        if (parConnexio.InTransaction())
            parConnexio.Commit();
    } catch (const DbEngineError&) {
    }
}

void tM72BD_Driver::Driver_ObraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                         const QString& parExercici, const QString& parNumEmpresa,
                                         const QString& parDiscEmpresesFireBird, DbConnection& parConnexioEmpresa,
                                         const std::function<void(DbConnection&)>& parAjusta)
{
    const std::optional<QString> nom =
        NomBDEmpresa(parIPServidor, parPrograma2, parExercici, parNumEmpresa, parDiscEmpresesFireBird);
    if (!nom) {
        // The connection may still be open on another company. Closing it makes the caller's test
        // for a connection fail, instead of letting it work on the wrong database.
        parConnexioEmpresa.Disconnect();
        return;
    }
    ObraBD(parConnexioEmpresa, parIPServidor, *nom, parAjusta);
}

bool tM72BD_Driver::Driver_CreaBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                         const QString& parExercici, const QString& parNumEmpresa,
                                         const QString& parDiscEmpresesFireBird, DbConnection& parConnexioEmpresa)
{
    // An empty year or number is refused here, before the engine is asked for a name.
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
    // A company that cannot name a database has no connections, so it answers 0, the same as a
    // database nobody uses.
    return nom ? ConnexionsActives(parConnexioEmpresa, *nom) : 0;
}

int tM72BD_Driver::Driver_RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                            const QString& parExercici, const QString& parNumEmpresa,
                                            const QString& parNouPrograma2, const QString& parNouNumEmpresa,
                                            const QString& parDiscEmpresesFireBird)
{
    // Both names are resolved before anything is changed. The year and the disc are the same for
    // both, since a rename changes only the program and the number. When neither name is valid,
    // the current one is reported first, with 3.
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

std::optional<QString> tM72BD_Driver::NomBDComunaProvisional(const QString& /*parIPServidor*/,
                                                             const QString& /*parNomBD*/)
{
    // With no name to work under, CreaBDComuna creates the database directly in its place and
    // calls neither of the next two methods. An engine that answers a name here has to override
    // them as well: with the base versions the database made aside would be neither moved nor
    // dropped.
    return std::nullopt;
}

tM72BD_Driver::ResultatLloc tM72BD_Driver::PosaBDComunaAlSeuLloc(const QString& /*parIPServidor*/,
                                                                 const QString& /*parProvisional*/,
                                                                 const QString& /*parNomBD*/)
{
    return ResultatLloc::NoEsPot;
}

void tM72BD_Driver::EsborraBDProvisional(const QString& /*parIPServidor*/, const QString& /*parProvisional*/)
{
}

std::optional<tM72BDComunaApartada> tM72BD_Driver::ApartaBDComunaNoValida(const QString& /*parIPServidor*/,
                                                                          const QString& /*parNomBD*/,
                                                                          const DbLastError& /*parError*/)
{
    return std::nullopt;
}

void tM72BD_Driver::ObraBD(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD,
                           const std::function<void(DbConnection&)>& parAjusta)
{
    PosaParamsBD(parConnexio, parIPServidor, parNomBD);
    // Runs between setting the parameters and connecting, the only moment when a change to them
    // still counts for this connection.
    if (parAjusta)
        parAjusta(parConnexio);
    try {
        parConnexio.Connect();
    } catch (const DbEngineError&) {
    }
}

tM72BD_Driver::ProbeResult tM72BD_Driver::Probe(const QString& parIPServidor, const QString& parNomBD,
                                                bool parLookAtCredentials, DbConnection& parInforma,
                                                bool parQuedaConnectada)
{
    DbConnection propia;
    // Either the caller's connection or a local one is tried; the steps below are the same for
    // both.
    DbConnection& probe = parQuedaConnectada ? parInforma : propia;
    // Copied before PosaParamsBD overwrites them, so that an unreachable server can give them
    // back.
    const QStringList parametres = parInforma.Params();
    PosaParamsBD(probe, parIPServidor, parNomBD);
    try {
        probe.Connect();
        return ProbeResult::Exists;
    } catch (const DbEngineError& error) {
        parInforma.KeepLastError(probe.LastError());
        // Comes before the other tests so that a wrong password is not taken for a missing
        // database, which would send the caller on to create one.
        if (parLookAtCredentials && EsCredencialsRebutjades(error))
            return ProbeResult::CredentialsRejected;
        if (EsServidorInabastable(error)) {
            // Only needed when the caller's own connection was the probe; otherwise its parameters
            // were never changed.
            if (parQuedaConnectada)
                parInforma.Params() = parametres;
            return ProbeResult::Unreachable;
        }
        // Whatever is left counts as missing, including a file that would not open and, when
        // parLookAtCredentials is false, a rejected password. The parameters stay set, because the
        // creation that follows uses them.
        return ProbeResult::Missing;
    }
}

void tM72BD_Driver::ObraBDComuna(const QString& parIPServidor, const QString& parNomBD, const QString& parModul,
                                 DbConnection& parConnection, bool& parUsuariiPswOk, bool parCalCrearSiNoExisteix,
                                 const std::function<void(DbConnection&)>& parEnConnectar,
                                 tM72BDComunaApartada* parApartada)
{
    parUsuariiPswOk = true;
    // The connection probes itself: a probe of its own, closed before the connection attaches,
    // would have the embedded engine open the database twice.
    const ProbeResult probe = Probe(parIPServidor, parNomBD, true, parConnection, true);
    if (probe == ProbeResult::Unreachable)
        return;
    if (probe == ProbeResult::CredentialsRejected) {
        parUsuariiPswOk = false;
        parConnection.Disconnect();
        return;
    }
    if (probe == ProbeResult::Missing) {
        if (!parCalCrearSiNoExisteix)
            return;
        // A file left by a first start that stopped half-way would block every start after it.
        const std::optional<tM72BDComunaApartada> apartada =
            ApartaBDComunaNoValida(parIPServidor, parNomBD, parConnection.LastError());
        if (apartada && parApartada)
            *parApartada = *apartada;
        // A new database gets its tables from the current definitions, so neither parEnConnectar
        // nor ActualitzaUSUARIOS runs on this path.
        CreaBDComuna(parConnection, parIPServidor, parNomBD, DonaTaulesBDComu(parModul));
        return;
    }
    if (parEnConnectar)
        parEnConnectar(parConnection);
    // Missing tables come first: ActualitzaUSUARIOS adds columns to USUARIOS, which therefore has
    // to exist by then.
    CompletaTaulesBD(parConnection, parNomBD, DonaTaulesBDComu(parModul), ModeTaules::TotesOCap, true);
    ActualitzaUSUARIOS(parConnection, parModul);
}

void tM72BD_Driver::CreaBDComuna(DbConnection& parConnection, const QString& parIPServidor, const QString& parNomBD,
                                 const QList<tTaulaBDComuna>& parTaules)
{
    // Made aside, a database stopped half-way never stands where the program looks for it.
    if (const std::optional<QString> provisional = NomBDComunaProvisional(parIPServidor, parNomBD)) {
        DbConnection apart;
        PosaParamsBD(apart, parIPServidor, *provisional);
        if (CreaBDBuida(apart, parIPServidor, *provisional)) {
            // If a table fails, this call drops the provisional database itself and raises, so
            // nothing is left to clear up here and the final name is never taken.
            CreaTaulesBDNova(apart, parTaules, ModeTaules::TotesOCap, true);
            // The move needs the database closed.
            apart.Disconnect();
            const ResultatLloc lloc = PosaBDComunaAlSeuLloc(parIPServidor, *provisional, parNomBD);
            if (lloc != ResultatLloc::Posada)
                EsborraBDProvisional(parIPServidor, *provisional);
            // Taken meanwhile: the other start's database, whole, is the one to use.
            if (lloc != ResultatLloc::NoEsPot) {
                // The probe already set the parameters of parConnection to the final name, so
                // connecting is enough to reach the database now standing there.
                parConnection.Connect();
                return;
            }
        }
    }
    // Reached when the engine makes nothing aside, when the database aside could not be created,
    // or when it could not be moved. A false answer leaves the connection closed or unusable to
    // the caller without raising.
    if (CreaBDBuida(parConnection, parIPServidor, parNomBD))
        CreaTaulesBDNova(parConnection, parTaules, ModeTaules::TotesOCap, true);
}

void tM72BD_Driver::ObraBDComunaFamilia(const QString& parIPServidor, const QString& parNomBD,
                                        DbConnection& parConnection, const QList<tTaulaBDComuna>& parTaules,
                                        ModeTaules parMode)
{
    // The connection probes itself, as the common database's does: one attach instead of two.
    const ProbeResult probe = Probe(parIPServidor, parNomBD, false, parConnection, true);
    if (probe == ProbeResult::Unreachable)
        return;
    if (probe == ProbeResult::Exists) {
        CompletaTaulesBD(parConnection, parNomBD, parTaules, parMode, false);
        return;
    }
    // Only a missing database gets this far, since this probe was not asked to tell rejected
    // credentials apart.
    if (CreaBDBuida(parConnection, parIPServidor, parNomBD))
        CreaTaulesBDNova(parConnection, parTaules, parMode, false);
}

void tM72BD_Driver::CreaTaula(DbConnection& parConnexio, const tM72DefTaula& parDefTaula)
{
    parConnexio.ExecuteScript(
        Driver_DonaDDLCrearTaula(parDefTaula, tM72DriverElementDefs{te_edEstructura, te_edProcessos}));
}

namespace {

bool TeTaula(DbConnection& parConnexio, const QString& parNom)
{
    try {
        // The condition is never true, so the table is only looked up and no row is read. Errors
        // other than a missing object rise, or a table that exists but cannot be read would be
        // created again.
        parConnexio.Open(QStringLiteral("SELECT * FROM ") + parNom + QStringLiteral(" WHERE 1=0"));
        return true;
    } catch (const DbEngineError& error) {
        if (error.Kind() == ekObjNotExists)
            return false;
        throw;
    }
}

// Drops the database that the connection has just created; the creation's error is the
// one reported, so a failed drop only leaves the connection closed.
void EsborraBDCreada(DbConnection& parConnexio)
{
    try {
        // The failed creation may have left a transaction open, and its pending work has to go
        // before the database can be dropped.
        if (parConnexio.InTransaction())
            parConnexio.Rollback();
        parConnexio.Connect();
        parConnexio.ExecuteScript(QStringLiteral("DROP DATABASE"));
    } catch (const DbEngineError&) {
    }
    parConnexio.Disconnect();
}

}  // namespace

int tM72BD_Driver::CreaTaules(DbConnection& parConnexio, const QList<tTaulaBDComuna>& parTaules, ModeTaules parMode,
                              bool parNomesLesQueFalten)
{
    int creades = 0;
    // Firebird folds the plain names to capitals: one look at its catalogue answers for every
    // table, where a statement per table is prepared otherwise.
    const bool catalegFirebird = parNomesLesQueFalten && !DbIsMySql(parConnexio);
    const QStringList existents = catalegFirebird ? DbUserTables(parConnexio) : QStringList();
    for (const tTaulaBDComuna& taula : parTaules) {
        // Tables already there are skipped and not counted, and their first row is not inserted
        // again. The definition's name is put in capitals to match the catalogue.
        if (parNomesLesQueFalten
            && (catalegFirebird ? existents.contains(taula.Definicio.Nom.toUpper()) : TeTaula(parConnexio, taula.Definicio.Nom)))
            continue;
        try {
            CreaTaula(parConnexio, taula.Definicio);
            if (!taula.PrimeraFila.isEmpty())
                InsereixFilaBD(parConnexio, taula.Definicio.Nom, taula.PrimeraFila);
            // Counted only after the first row is in, so a table whose row failed does not count
            // as created.
            ++creades;
        } catch (const EM72Error&) {
            // In CadaUna mode the failure is dropped and the loop goes on; the lower count is its
            // only trace.
            if (parMode == ModeTaules::TotesOCap)
                throw;
        }
    }
    return creades;
}

void tM72BD_Driver::CreaTaulesEnUnaTransaccio(DbConnection& parConnexio, const QList<tTaulaBDComuna>& parTaules)
{
    // Firebird does a transaction's metadata work at its commit, and each commit of it costs
    // as much again (and waits for the disk): the tables go in one. A table's rows wait for
    // that commit, since the engine writes none into a table it has not committed.
    {
        DbTransactionScope transaccio(parConnexio);
        for (const tTaulaBDComuna& taula : parTaules)
            CreaTaula(parConnexio, taula.Definicio);
        transaccio.Commit();
    }
    // These rows are written after the tables are committed, so a failure here cannot be undone by
    // a rollback; CreaTaulesBDNova drops the whole database instead.
    for (const tTaulaBDComuna& taula : parTaules)
        if (!taula.PrimeraFila.isEmpty())
            InsereixFilaBD(parConnexio, taula.Definicio.Nom, taula.PrimeraFila);
}

void tM72BD_Driver::CreaTaulesBDNova(DbConnection& parConnexio, const QList<tTaulaBDComuna>& parTaules,
                                     ModeTaules parMode, bool parEsBDComu)
{
    try {
        // One transaction ties all the tables together, which suits only TotesOCap; in CadaUna
        // mode each table has to be able to fail alone. The last argument false skips the search
        // for existing tables, since a new database has none.
        if (parMode == ModeTaules::TotesOCap && !DbIsMySql(parConnexio))
            CreaTaulesEnUnaTransaccio(parConnexio, parTaules);
        else
            CreaTaules(parConnexio, parTaules, parMode, false);
        if (parEsBDComu)
            CompletaBDComu(parConnexio);
    } catch (const EM72Error&) {
        // A half-made common database would later open as if complete.
        EsborraBDCreada(parConnexio);
        throw;
    }
}

void tM72BD_Driver::CompletaTaulesBD(DbConnection& parConnexio, const QString& parNomBD,
                                     const QList<tTaulaBDComuna>& parTaules, ModeTaules parMode, bool parEsBDComu)
{
    // The count tells the two cases apart: with 5 tables defined, 5 created means the database was
    // empty and CompletaBDComu still has to run; 4 created means one was there and only the gaps
    // were filled.
    try {
        // A database that has none of its tables is one whose creation never ended.
        if (CreaTaules(parConnexio, parTaules, parMode, true) == parTaules.size() && parEsBDComu)
            CompletaBDComu(parConnexio);
    } catch (const EM72Error& error) {
        parConnexio.Disconnect();
        // The error caught may not come from the engine. When it does, its kind and codes are
        // kept, so a caller can still recognise a lost connection behind the new message;
        // otherwise it becomes ekOther with codes 0.
        const auto* motor = dynamic_cast<const DbEngineError*>(&error);
        throw DbEngineError(motor ? motor->Kind() : ekOther, motor ? motor->EngineCode() : 0,
                            QStringLiteral("Faltan tablas en la base de datos %1 y no se han podido crear: %2")
                                .arg(parNomBD, error.Missatge()),
                            motor ? motor->SqlCode() : 0);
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
    // The switch has no default, so this line is reached only by a value outside the enumeration,
    // such as a number converted to tM72Engine.
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado"));
}
