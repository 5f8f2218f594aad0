#include "TRTRAR.Regles.h"

#include "ConverterHooks.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TRCopiaTaula.h"
#include "TRDadesComunes.h"
#include "TRMAIN.h"
#include "TransferHooks.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <memory>

tTRAfegeixCampsExtra ProcedureAfegeixCampsExtraCallback;
tTRTraspasModul ProcedureTraspasModul;

namespace {

tTRFinestraTraspas* gFinestraTraspasActiva = nullptr;

constexpr int kTextTitolTraspas = 19000;
constexpr int kTextAnysNoTraspassablesTraspas = 19011;
constexpr int kTextServidorLocal = 19030;
constexpr int kTextServidorRemot = 19031;
constexpr int kTextAccedintExercici = 19032;
constexpr int kTextConnectantServidor = 19033;
constexpr int kTextExerciciNoObert = 19034;
constexpr int kTextExerciciSenseAny = 19035;
constexpr int kTextExerciciExisteix = 19036;
constexpr int kTextExerciciNoCreat = 19037;
constexpr int kTextErrorCreantTaules = 19038;
constexpr int kTextCampExtraNoValid = 19042;
constexpr int kTextExerciciExistentNoObert = 19043;
constexpr int kTextDadesAntiguesIllegibles = 19044;
constexpr int kTextTraspassantTRTRAR = 19039;
constexpr int kTextCodisPostals = 477;
constexpr int kTextTextos = 478;

QString TexteTraspas(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

// The table of a "CREATE TABLE <name> (" statement.
QString TaulaDDL(const QString& parDDL)
{
    QString ddl = parDDL.trimmed();
    static const QString inici = QStringLiteral("CREATE TABLE ");
    if (!ddl.startsWith(inici, Qt::CaseInsensitive))
        return {};
    ddl = ddl.mid(inici.size());
    const qsizetype fi = ddl.indexOf(QRegularExpression(QStringLiteral("[\\s(]")));
    QString nom = fi < 0 ? ddl : ddl.left(fi);
    nom.remove(u'`').remove(u'"');
    return nom.trimmed();
}

struct tEmpresaNova {
    std::unique_ptr<tM72BD_Driver> Driver;
    QString Servidor, Modul, Exercici, Empresa, Disc;
};

}  // namespace

tTRFinestraTraspas* FinestraTraspasActiva()
{
    return gFinestraTraspasActiva;
}

tTRFinestraTraspasActiva::tTRFinestraTraspasActiva(tTRFinestraTraspas* parFinestra) : fAnterior(gFinestraTraspasActiva)
{
    gFinestraTraspasActiva = parFinestra;
}

tTRFinestraTraspasActiva::~tTRFinestraTraspasActiva()
{
    gFinestraTraspasActiva = fAnterior;
}

QString OmpleTexteTraspas(const QString& parText, const QStringList& parValors)
{
    QString resultat;
    qsizetype desDe = 0;
    for (const QString& valor : parValors) {
        const qsizetype lloc = parText.indexOf(QLatin1String("%s"), desDe);
        if (lloc < 0)
            break;
        resultat += parText.mid(desDe, lloc - desDe) + valor;
        desDe = lloc + 2;
    }
    return resultat + parText.mid(desDe);
}

void LlegeixDadesExercici(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa, QString& parNom,
                          QString& parExercici)
{
    TM61Taula taula;
    taula.SetSubdir(parCarpeta);
    taula.SetTableName(parModul + QStringLiteral("INI") + m61::NormalitzaCodiEmpresa(parEmpresa));
    taula.SetReadOnly(true);
    taula.Obre();
    taula.First();
    const QStringList camps = taula.FieldNames();
    parNom = camps.contains(QStringLiteral("I_EMPRESA")) ? taula.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed()
                                                         : QString();
    parExercici.clear();
    if (camps.contains(QStringLiteral("I_INI_EJER"))) {
        const QDate inici = taula.FieldByName(QStringLiteral("I_INI_EJER")).AsDate();
        if (inici.isValid())
            parExercici = QString::number(inici.year());
    } else if (camps.contains(QStringLiteral("I_EJERCIC"))) {
        parExercici = taula.FieldByName(QStringLiteral("I_EJERCIC")).AsString().trimmed();
    }
    taula.Close();
    if (!parExercici.isEmpty())
        parExercici = (parExercici + QStringLiteral("0000")).left(4);
}

int DarreraPosicio(const QString& parPart, const QString& parText)
{
    if (parPart.isEmpty())
        return 0;
    return static_cast<int>(parText.lastIndexOf(parPart)) + 1;
}

QString DescripcioDesti(const QString& parServidor)
{
    // No server at all is the embedded engine: local as well.
    if (parServidor.isEmpty() || parServidor.toLower() == QLatin1String("localhost") || parServidor == QLatin1String("127.0.0.1"))
        return TexteTraspas(kTextServidorLocal);
    return OmpleTexteTraspas(TexteTraspas(kTextServidorRemot), {parServidor.section(QChar(1), 0, 0)});
}

QString ErrorPasModul(const QString& parProcesActiu)
{
    QString pas = parProcesActiu;
    const qsizetype percentatge = pas.indexOf(u'%');
    if (percentatge >= 0) {
        pas.truncate(percentatge);
        while (!pas.isEmpty() && pas.back().isDigit())
            pas.chop(1);
    }
    return QStringLiteral("Error ") + pas;
}

QString TexteErrorCreacioTaula(const QString& parMissatge, const QString& parDDL)
{
    // Firebird puts the offending word on the message's last line; MySQL quotes the text from
    // the word on ("... near 'SELECT VARCHAR(10) ...' at line 1").
    QString paraula;
    if (parMissatge.contains(QLatin1String("SQL error code = -104"))) {
        const int lloc = DarreraPosicio(QStringLiteral("\r\n"), parMissatge);
        QString darrera = lloc > 0 ? parMissatge.mid(lloc + 1) : parMissatge.section(u'\n', -1);
        paraula = darrera.trimmed().left(100);
        const qsizetype espai = paraula.lastIndexOf(u' ');
        if (paraula.startsWith(QLatin1String("Token unknown")) && espai >= 0)
            paraula = paraula.mid(espai + 1);
    } else {
        static const QRegularExpression aprop(QStringLiteral("near '[`\"]?([^\\s'`\"(),]+)"));
        const QRegularExpressionMatch trobat = aprop.match(parMissatge);
        if (trobat.hasMatch())
            paraula = trobat.captured(1).left(100);
    }
    if (paraula.isEmpty())
        return TexteTraspas(kTextErrorCreantTaules);
    return OmpleTexteTraspas(TexteTraspas(kTextCampExtraNoValid), {paraula, TaulaDDL(parDDL)});
}

void GravaFitxerResultat(const QString& parFitxer, bool parCorrecte, const QString& parExercici, const QString& parEmpresa)
{
    QSaveFile fitxer(CamiLocal(parFitxer));
    if (!fitxer.open(QIODevice::WriteOnly))
        return;
    const QString text = QStringLiteral("EJERCICIO=") + (parCorrecte ? parExercici : QString()) + QStringLiteral("\r\nEMPRESA=")
                         + (parCorrecte ? m61::NormalitzaCodiEmpresa(parEmpresa) : QString()) + QStringLiteral("\r\n");
    fitxer.write(text.toLatin1());
    fitxer.commit();
}

namespace {

// The first extra field of the definition whose name cannot be a column: one that begins with
// a digit or holds other than letters, digits and "_" and, on MySQL, whose DDL quotes names so
// that its engine never refuses them there, a word the engine reserves (an unquoted alias of that
// name is refused). Empty when every name is good.
QString CampExtraNoValid(const tM72DefTaula& parTaula, DbConnection& parConnexio, bool parMySql)
{
    if (!parTaula.DefCamps || !parTaula.DefCamps->PotTenirCampsExtra)
        return {};
    static const QRegularExpression nomColumna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const tM72DefinicioCamps& camps = *parTaula.DefCamps;
    for (int i = qMax(0, camps.NumCampsNoExtra); i < camps.Count(); ++i) {
        const QString nom = camps[i]->NomCamp;
        if (!nomColumna.match(nom).hasMatch())
            return nom;
        if (!parMySql)
            continue;
        try {
            parConnexio.Open(QStringLiteral("SELECT 0 AS ") + nom);
        } catch (const DbEngineError&) {
            return nom;
        }
    }
    return {};
}

// Creates the company's tables one by one; false at the first that the engine refuses, its
// error recorded.
bool CreaTaulesEmpresa(tTRFinestraTraspas& parFinestra, tM72BD_Driver& parDriver, DbConnection& parConnexio,
                       const tM72DefTaules& parTaules)
{
    for (const tM72DefTaula& taula : parTaules) {
        if (taula.TipusBaseDades != tM72BD_Empresa)
            continue;
        if (const QString camp = CampExtraNoValid(taula, parConnexio, ConfiguracioConvertidor().MySql); !camp.isEmpty()) {
            parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextCampExtraNoValid), {camp, taula.Nom}));
            return false;
        }
        const QString ddl = parDriver.Driver_DonaDDLCrearTaula(taula, te_edEstructura | te_edProcessos);
        try {
            parConnexio.ExecuteScript(ddl);
        } catch (const DbEngineError& error) {
            parFinestra.PosaError(TexteErrorCreacioTaula(error.Missatge(), ddl));
            return false;
        } catch (const std::exception&) {
            parFinestra.PosaError(TexteTraspas(kTextErrorCreantTaules));
            return false;
        }
    }
    return true;
}

// The module's transfer, its error recorded as the caption of the step that raised. With
// "/ERROR" on the command line the error is not caught: it reaches the error display and the
// half-filled database stays for inspection.
bool TraspassaDadesModul(tTRFinestraTraspas& parFinestra, DbConnection& parConnexio, const QString& parModul,
                         const QString& parCarpeta, const QString& parEmpresa)
{
    if (!ProcedureTraspasModul)
        return true;
    if (ValorsModeConvertidor().ErrorsSenseCapturar) {
        ProcedureTraspasModul(parFinestra, parConnexio, parModul, parCarpeta, parEmpresa);
        return true;
    }
    try {
        ProcedureTraspasModul(parFinestra, parConnexio, parModul, parCarpeta, parEmpresa);
    } catch (const std::exception&) {
        parFinestra.PosaError(ErrorPasModul(parFinestra.ProcesActiu()));
        return false;
    }
    return true;
}

// The installation's common data; a step that raised fails the company (its rows rolled back).
bool TraspassaDadesComunsEmpresa(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                                 const QString& parCarpeta, const QString& parEmpresa, const QString& parExercici,
                                 DbConnection& parConnexio)
{
    try {
        TraspassaDadesComunes(parFinestra, parModul, parPrograma, parCarpeta, parEmpresa, parExercici, parConnexio);
        return true;
    } catch (const std::exception&) {
        parFinestra.PosaError(ErrorPasModul(parFinestra.ProcesActiu()));
        return false;
    }
}

}  // namespace

void CreaMarcadorTraspas(const QString& parMarcador)
{
    QFile marcador(CamiLocal(parMarcador));
    if (marcador.open(QIODevice::WriteOnly))
        marcador.close();
}

bool PreparaTaulesTextos(tTRFinestraTraspas& parFinestra)
{
    try {
        const tTRConfiguracioInici& configuracio = ConfiguracioConvertidor();
        const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(configuracio.MySql ? te_MySql : te_FireBird);
        DbConnection textos;
        driver->Driver_ObraBDTextesiAnnexes(configuracio.Servidor(), textos);
        if (!textos.Connected())
            return true;
        for (const auto& [taula, text] : {std::pair{QStringLiteral("CODPOST"), kTextCodisPostals},
                                          std::pair{QStringLiteral("TEXTOS"), kTextTextos}}) {
            const QString marcador = M61GLOB->CarpetaArrel + taula + QStringLiteral(".M72");
            if (ExisteixFitxer(marcador, false))
                continue;
            // The rows stay: the old converter emptied both tables and copied nothing into them.
            CreaMarcadorTraspas(marcador);
            parFinestra.PosaProcesActiu(TexteTraspas(kTextTraspassantTRTRAR) + u' ' + TexteTraspas(text));
            parFinestra.ProcessaMissatges();
            if (parFinestra.ModalResult() != cTRModalEnCurs)
                break;
        }
        textos.Disconnect();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The name the company is built under: the one a restore fills aside too, a database that
// takes the company's place only once it is whole, so that no program ever takes a half-made
// one for the company.
QString ProgramaTemporal(const QString& parModul)
{
    return parModul + QStringLiteral("TMP");
}

// A restore stopped half-way keeps the company's own data under this name.
QString ProgramaApartat(const QString& parModul)
{
    return parModul + QStringLiteral("ANT");
}

// The engine's word that the database is not there at all (MySQL's unknown database,
// Firebird's file that cannot be found), as opposed to one that is there and refused.
bool ErrorBDAbsent(const DbLastError& parError)
{
    constexpr qint64 kMySqlBDDesconeguda = 1049;
    constexpr qint64 kFirebirdErrorES = 335544344;
    if (parError.EngineCode == kMySqlBDDesconeguda)
        return true;
    return parError.EngineCode == kFirebirdErrorES && parError.Message.contains(QLatin1String("No such file"));
}

enum class tEstatDesti { Absent, Acabat, NoAcabat, NoObert };

struct tDesti {
    tEstatDesti Estat = tEstatDesti::Absent;
    QString Motiu;
    bool EnUs = false;  // another connection than the asking one is on it
};

// What is under the company's name: nothing, a company, one whose creation never finished (no
// settings row), or a database that is there and cannot be opened, and why.
tDesti EstatDesti(tM72BD_Driver& parDriver, const QString& parServidor, const QString& parPrograma,
                  const QString& parExercici, const QString& parEmpresa, const QString& parDisc)
{
    DbConnection connexio;
    parDriver.Driver_ObraBDEmpresa(parServidor, parPrograma, parExercici, parEmpresa, parDisc, connexio);
    if (!connexio.Connected()) {
        const DbLastError error = connexio.LastError();
        if (ErrorBDAbsent(error))
            return {};
        return {tEstatDesti::NoObert, error.Message.trimmed()};
    }
    tDesti desti{tEstatDesti::Acabat, {}};
    try {
        desti.EnUs =
            parDriver.Driver_DonaConnexionsActives(connexio, parPrograma, parServidor, parExercici, parEmpresa, parDisc) > 1;
        if (EstatEmpresa(connexio, parPrograma.left(2) + QStringLiteral("INI"), nullptr) == cEstatEmpresaNoAcabada)
            desti.Estat = tEstatDesti::NoAcabat;
    } catch (const DbEngineError& error) {
        desti = {tEstatDesti::NoObert, error.Missatge().trimmed()};
    }
    connexio.Disconnect();
    return desti;
}

// A database that no run will finish: what a run stopped before its end left under the
// temporary name, or an unfinished creation under the company's own.
void EsborraRestaNoAcabada(tM72BD_Driver& parDriver, const QString& parServidor, const QString& parPrograma,
                           const QString& parExercici, const QString& parEmpresa, const QString& parDisc)
{
    const tDesti resta = EstatDesti(parDriver, parServidor, parPrograma, parExercici, parEmpresa, parDisc);
    const bool temporal = parPrograma.size() > 2;
    if (resta.EnUs)
        return;
    if (resta.Estat == tEstatDesti::NoAcabat || (temporal && resta.Estat == tEstatDesti::Acabat))
        parDriver.Driver_EsborraBDEmpresa(parServidor, parPrograma, parExercici, parEmpresa, parDisc);
}

// The company's data, from the old tables into the new database; false at the first step that
// failed, its error recorded. An old table that raises is one such step.
bool OmpleEmpresa(tTRFinestraTraspas& parFinestra, tM72BD_Driver& parDriver, DbConnection& parConnexio,
                  const QString& parModul, const QString& parPrograma, const QString& parCarpeta,
                  const QString& parEmpresa, const QString& parExercici, bool& parFitxerResultat)
{
    tM72DefTaules taules;
    if (ProcedureDefinicioTaules)
        ProcedureDefinicioTaules(taules, QString());
    if (!ProcedureAfegeixCampsExtraCallback) {
        MostraMissatgeM61(QStringLiteral("Falta definir ProcedureAfegeixCampsExtraCallback"), m61Error, m61b::Ok, 0,
                          TexteTraspas(kTextTitolTraspas));
        return false;
    }
    try {
        ProcedureAfegeixCampsExtraCallback(parCarpeta, parEmpresa, taules);
    } catch (const EM72Error& error) {
        parFitxerResultat = true;
        parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextDadesAntiguesIllegibles), {error.Missatge()}));
        return false;
    }
    parFitxerResultat = true;
    return CreaTaulesEmpresa(parFinestra, parDriver, parConnexio, taules)
           && TraspassaDadesComunsEmpresa(parFinestra, parModul, parPrograma, parCarpeta, parEmpresa, parExercici, parConnexio)
           && PreparaTaulesTextos(parFinestra) && TraspassaDadesModul(parFinestra, parConnexio, parModul, parCarpeta, parEmpresa);
}

// The rows the company's new database holds: every table the run wrote, whichever step wrote it.
qint64 FilesBDEmpresa(DbConnection& parConnexio)
{
    qint64 files = 0;
    for (const QString& taula : DbUserTables(parConnexio)) {
        const auto consulta = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM ") + taula);
        if (consulta->Next())
            files += consulta->Value(0).toLongLong();
    }
    return files;
}

}  // namespace

bool TraspassaEmpresa(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                      const QString& parCarpeta, const QString& parEmpresa)
{
    parFinestra.DarrerError.clear();
    const tTRConfiguracioInici& configuracio = ConfiguracioConvertidor();
    const QString servidor = configuracio.Servidor();
    parFinestra.MostraDesti(DescripcioDesti(servidor));
    parFinestra.MostraEmpresa(QString(), QString(), QString(), QString());
    parFinestra.PosaProcesActiu(TexteTraspas(kTextAccedintExercici));
    parFinestra.ProcessaMissatges();
    QString nom, exercici;
    try {
        LlegeixDadesExercici(parModul, parCarpeta, parEmpresa, nom, exercici);
    } catch (const std::exception&) {
        parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextExerciciNoObert), {parEmpresa, parCarpeta}));
        return false;
    }
    parFinestra.MostraEmpresa(parEmpresa, nom, exercici, parCarpeta);
    if (exercici.isEmpty()) {
        parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextExerciciSenseAny), {parEmpresa, parCarpeta}));
        return false;
    }
    parFinestra.PosaProcesActiu(TexteTraspas(kTextConnectantServidor));
    parFinestra.ProcessaMissatges();
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(configuracio.MySql ? te_MySql : te_FireBird);
    const QString disc(configuracio.Disc);
    const QString temporal = ProgramaTemporal(parModul);
    EsborraRestaNoAcabada(*driver, servidor, temporal, exercici, parEmpresa, disc);
    // Nothing of a company that is there is touched: one that opens is refused, one that does
    // not open stops the run with the engine's reason.
    for (const QString& programa : {parModul, ProgramaApartat(parModul)}) {
        const tDesti desti = EstatDesti(*driver, servidor, programa, exercici, parEmpresa, disc);
        if (desti.Estat == tEstatDesti::Acabat || (desti.Estat == tEstatDesti::NoAcabat && desti.EnUs)) {
            parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextExerciciExisteix), {parEmpresa, exercici}));
            return false;
        }
        if (desti.Estat == tEstatDesti::NoObert) {
            parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextExerciciExistentNoObert), {parEmpresa, exercici, desti.Motiu}));
            return false;
        }
    }
    EsborraRestaNoAcabada(*driver, servidor, parModul, exercici, parEmpresa, disc);
    auto connexio = std::make_unique<DbConnection>();
    if (!driver->Driver_CreaBDEmpresa(servidor, temporal, exercici, parEmpresa, disc, *connexio)) {
        parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextExerciciNoCreat), {parEmpresa, exercici}));
        return false;
    }
    // From here on the database is this run's own: whatever stops the run drops it.
    bool fitxerResultat = false;
    bool resultat = false;
    qint64 files = 0;
    try {
        resultat = OmpleEmpresa(parFinestra, *driver, *connexio, parModul, parPrograma, parCarpeta, parEmpresa, exercici,
                                fitxerResultat);
        if (resultat && parFinestra.ModalResult() == cTRModalEnCurs) {
            files = FilesBDEmpresa(*connexio);
            connexio->SetForcedWrites(true);
        }
    } catch (const EM72Error&) {
        // "/ERROR" lets the module's error through to the error display.
        if (ValorsModeConvertidor().ErrorsSenseCapturar) {
            connexio->Disconnect();
            throw;
        }
        parFinestra.PosaError(ErrorPasModul(parFinestra.ProcesActiu()));
        resultat = false;
    } catch (...) {
        // Not an error of the data: it goes on to the main block, and nothing half-made stays.
        connexio->Disconnect();
        driver->Driver_EsborraBDEmpresa(servidor, temporal, exercici, parEmpresa, disc);
        throw;
    }
    connexio->Disconnect();
    bool correcte = resultat && parFinestra.ModalResult() == cTRModalEnCurs;
    if (correcte
        && driver->Driver_RenombraBDEmpresa(servidor, temporal, exercici, parEmpresa, parModul, parEmpresa, disc) != 0) {
        parFinestra.PosaError(OmpleTexteTraspas(TexteTraspas(kTextExerciciNoCreat), {parEmpresa, exercici}));
        correcte = resultat = false;
    }
    if (correcte)
        RecompteCopiaTaules().Registres += files;
    else
        driver->Driver_EsborraBDEmpresa(servidor, temporal, exercici, parEmpresa, disc);
    if (fitxerResultat && !ValorsModeConvertidor().Fitxer.isEmpty())
        GravaFitxerResultat(ValorsModeConvertidor().Fitxer, correcte, exercici, parEmpresa);
    return resultat;
}

bool TraspassaEmpresaExercici(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                              const QString& parCarpeta, const QString& parEmpresa)
{
    if (parModul == QLatin1String("TX")) {
        int any = 0;
        try {
            TM61Taula taula;
            taula.SetSubdir(parCarpeta);
            taula.SetTableName(QStringLiteral("TXINI") + m61::NormalitzaCodiEmpresa(parEmpresa));
            taula.SetReadOnly(true);
            taula.SetFilter(QStringLiteral("RECNO()=1"));
            taula.SetFiltered(true);
            taula.Obre();
            taula.First();
            any = static_cast<int>(taula.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger());
            taula.Close();
        } catch (const std::exception&) {
            // The run reports the settings it cannot read.
        }
        ProcedureDefinicioTaules = any == 2016   ? ProcedureDefinicioTaules2016
                                   : any == 2017 ? ProcedureDefinicioTaules2017
                                                 : ProcedureDefinicioTaulesAltres;
    }
    return TraspassaEmpresa(parFinestra, parModul, parPrograma, parCarpeta, parEmpresa);
}

void ProcessaEmpresesTraspas(tTRFinestraTraspas& parFinestra, const QString& parModul, const QString& parPrograma,
                             const QString& parCarpeta, const QStringList& parEmpreses, const QStringList& parExercicis,
                             QStringList& parTraspassades, QStringList& parErrors)
{
    parFinestra.UnicaEmpresa = parEmpreses.size() == 1;
    for (qsizetype i = 0; i < parEmpreses.size() && parFinestra.ModalResult() == cTRModalEnCurs; ++i) {
        const QString& empresa = parEmpreses.at(i);
        if (parModul == QLatin1String("TX") && m61::TexteAEnter(parExercicis.value(i)) < 2016) {
            if (parFinestra.UnicaEmpresa) {
                // The window goes first: the list comes back after the message.
                parFinestra.PosaModalResult(cTRModalEmpresaRefusada);
                MostraMissatgeIdiomaM61(kTextAnysNoTraspassablesTraspas, m61Error, m61b::Ok, 0, kTextTitolTraspas);
            } else {
                parErrors << empresa + u' ' + TexteTraspas(kTextAnysNoTraspassablesTraspas);
            }
            continue;
        }
        if (TraspassaEmpresaExercici(parFinestra, parModul, parPrograma, parCarpeta, empresa)) {
            if (parFinestra.ModalResult() == cTRModalEnCurs)
                parTraspassades << empresa;
        } else {
            // A cancelled company ends the pass as it is.
            if (parFinestra.UnicaEmpresa && parFinestra.ModalResult() == cTRModalEnCurs)
                parFinestra.PosaModalResult(cTRModalEmpresaRefusada);
            parErrors << empresa + u' ' + parFinestra.DarrerError;
        }
    }
    if (parFinestra.ModalResult() == cTRModalEnCurs)
        parFinestra.PosaModalResult(parErrors.isEmpty() ? cTRModalFet : cTRModalFetAmbErrors);
}
