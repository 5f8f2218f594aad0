/*
 * Keeps the set of databases one thread works with: the current company, the same company a year
 * earlier, the common, text and correspondence databases, and an accounting company. Opening a
 * company runs a fixed chain: open, recover an interrupted restore, refuse an unfinished creation,
 * convert the data version, open the previous year, then refresh year, number, name and settings
 * row. Each change of company rebuilds Taules, because extra columns are read from the catalogue
 * of whatever is open at that moment. Settings and user rows are cached as parallel lists of names
 * and values, read through ValorINI and ValorUSU. One object may be registered as the main one,
 * and the default values of new users read the logged-in user through it.
 */
#include "M72.BD.h"

#include "CompanyRestoreLeftovers.h"
#include "CommonDatabaseTables.h"
#include "M72.BD.Programa.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Missatges.h"
#include "Money.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>
#include <QtDebug>

namespace {

// Not owned. PosaThreadPrincipal sets it and the destructor of the registered object clears it, so
// it never points to a destroyed one.
tM72DadesDeThread* gThreadPrincipal = nullptr;

// OnValorUsuariPrincipal is a plain function pointer and can carry no object, so the registered
// one is looked up here at each call.
QVariant valorUsuariPrincipal(const QString& parCamp)
{
    return gThreadPrincipal ? gThreadPrincipal->ValorUSU(parCamp) : QVariant();
}

// First character of the text followed by "C"; outside "A".."Z" it is "C".
QString normalitzaDisc(const QString& parDisc)
{
    // The appended letter also guarantees a character at position 0. "D:" gives "D"; an empty
    // text, a digit or a lower-case "d" gives "C", because nothing is converted to capitals first.
    const QChar lletra = (parDisc + QStringLiteral("C")).at(0);
    return (lletra >= u'A' && lletra <= u'Z') ? QString(lletra) : QStringLiteral("C");
}

// The value a NULL of a defined column is cached as.
QVariant valorNeutre(const tM72DefinicioCamp& parCamp, bool parMemoBuit)
{
    switch (parCamp.Tipus) {
    case tCaracter:
        // Empty but not null, so isNull on the cached text is false.
        return QString(QLatin1String(""));
    case tNumeric:
    case tNumericPositiu:
    case tSubcompte:
        // The number of decimals picks the cached type: 0 gives a 64-bit integer, 2 gives a Money
        // of zero. Code that reads a cached NULL therefore gets the same kind of value for every
        // row.
        if (parCamp.Decimals == 0)
            return QVariant::fromValue<qint64>(0);
        return QVariant::fromValue(Money());
    case tMoneda:
        return QVariant::fromValue(Money());
    case tData:
        return QDate();
    case tHora:
        return QTime();
    case tDataHora:
        return QDateTime();
    case tMemorandum:
        return parMemoBuit ? QVariant(QString(QLatin1String(""))) : QVariant();
    case tBoolea:
        break;
    }
    return QVariant();
}

// Caches the first row of a query (or only its column names, with neutral values, when it
// has none). Memo columns are left NULL unless parAmbMemos: they are read when asked for.
void llegeixFila(DbQuery& parQuery, const tM72DefinicioCamps* parCamps, bool parAmbMemos,
                 tM72ArrayOfString& parNoms, tM72ArrayOfVariant& parValors)
{
    // Next is called once and its result kept, because the columns are walked even without a row.
    // Both lists grow together, so a position found in the names is valid in the values.
    const bool hiHaFila = parQuery.Next();
    for (int i = 0; i < parQuery.FieldCount(); ++i) {
        const QString nom = parQuery.FieldName(i).toUpper();
        // A column that is not in the definition, or any column when parCamps is null, has no
        // field here: its NULL stays NULL and only byte arrays are turned into text.
        const int index = parCamps ? parCamps->IndexOf(nom) : -1;
        const tM72DefinicioCamp* camp = index >= 0 ? (*parCamps)[index] : nullptr;
        QVariant valor = hiHaFila ? parQuery.Value(i) : QVariant();
        // This test has to come before the neutral value. A memo that was not read must stay NULL,
        // since ValorINI takes a NULL memo as the sign that it still has to be fetched.
        if (camp && camp->Tipus == tMemorandum && !parAmbMemos)
            valor = QVariant();
        else if (valor.isNull() && camp)
            valor = valorNeutre(*camp, parAmbMemos);
        else if (valor.typeId() == QMetaType::QByteArray)
            valor = QString::fromUtf8(valor.toByteArray());
        parNoms.append(nom);
        parValors.append(valor);
    }
}

}  // namespace

namespace {

// Number under which TextMissatge looks the text up; the built-in Spanish text below stands in
// when the one found has no place for both values.
constexpr int cTextCreacioNoAcabada = 590;

// A lost connection says nothing: the version check that follows fails on its own.
bool esCreacioNoAcabada(DbConnection& parConnexio)
{
    try {
        return tM72DadesDeThread::CreacioNoAcabada(parConnexio);
    } catch (const DbEngineError&) {
        return false;
    }
}

// A message of the database layer for the user. A worker (a print job's, a service's) has no
// windows to show it in: there it goes to standard error, and the open that failed is told by
// the worker's caller.
void DiuMissatgeBD(const QString& parText)
{
    // Both conditions count: without a handler installed, even the windows thread writes to
    // standard error.
    if (OnMissatgeBD && EsThreadDeFinestres())
        OnMissatgeBD(parText);
    else
        QTextStream(stderr) << parText << Qt::endl;
}

void AvisaCreacioNoAcabada(const QString& parExercici, const QString& parNumEmpresa)
{
    DiuMissatgeBD(TextCreacioNoAcabada(parExercici, parNumEmpresa));
}

}  // namespace

// The parameters come as year and number, but the text takes the number as %1 and the year as %2.
// Each value that ReadCompanyYearAndNumber leaves empty is replaced, on its own, by the one the
// caller passed.
QString TextCreacioNoAcabada(const QString& parExercici, const QString& parNumEmpresa)
{
    const CompanyYearAndNumber empresa = ReadCompanyYearAndNumber(parExercici, parNumEmpresa);
    const QString numero = empresa.number.isEmpty() ? parNumEmpresa : empresa.number;
    const QString exercici = empresa.year.isEmpty() ? parExercici : empresa.year;
    const QString text = TextMissatge(cTextCreacioNoAcabada);
    // Looking for %2 tells a usable text from an empty or shortened one. Both values go into a
    // single arg call, so a percent sign inside the first is not taken as a place for the second.
    if (text.contains(QLatin1String("%2")))
        return text.arg(numero, exercici);
    return QStringLiteral("La creación de la empresa %1 del ejercicio %2 no terminó: su base de datos está "
                          "incompleta y no se puede abrir. Créela de nuevo desde Crear/Borrar Empresa.")
        .arg(numero, exercici);
}

namespace {

constexpr int cTextBDComuApartada = 609;

}  // namespace

QString TextBDComuApartada(const tM72BDComunaApartada& parApartada)
{
    const QString text = TextMissatge(cTextBDComuApartada);
    // The file is %1 and the name it was set aside under is %2; a text without %2 gives way to the
    // built-in one, as in TextCreacioNoAcabada.
    if (text.contains(QLatin1String("%2")))
        return text.arg(parApartada.Fitxer, parApartada.Apartat);
    return QStringLiteral("La base de datos común %1 no era válida: se ha guardado aparte como %2 y se ha creado de "
                          "nuevo. Los usuarios, accesos y configuraciones que había en ella empiezan de nuevo.")
        .arg(parApartada.Fitxer, parApartada.Apartat);
}

tM72TransformaVersioDades OnTransformaVersioDades;
tM72PreguntaBD OnPreguntaBD;
tM72ProgresBD OnProgresBD;
tM72MissatgeBD OnMissatgeBD;

bool EsThreadDeFinestres()
{
    // With no application object there is no thread to compare with, and the caller counts as the
    // windows thread.
    const QCoreApplication* aplicacio = QCoreApplication::instance();
    return !aplicacio || QThread::currentThread() == aplicacio->thread();
}

tM72PasCreacioEmpresa OnPasCreacioEmpresa;

tM72ConfiguracioContext& ConfiguracioContext()
{
    // Created on the first call and shared by the whole process. Callers get a reference, so what
    // they change is seen by every thread.
    static tM72ConfiguracioContext configuracio;
    return configuracio;
}

tM72DadesDeThread* ThreadPrincipal()
{
    return gThreadPrincipal;
}

void PosaThreadPrincipal(tM72DadesDeThread* parThread)
{
    // The pointer and the hook change together: with null the hook is removed too, and user
    // columns read as NULL again. The object is not owned and must stay alive while it is
    // registered.
    gThreadPrincipal = parThread;
    OnValorUsuariPrincipal = parThread ? &valorUsuariPrincipal : nullptr;
}

// ---- Construction

tM72DadesDeThread::tM72DadesDeThread() : tM72DadesDeThread(nullptr)
{
}

// The six connection objects are made here and kept for the object's whole life, which is why the
// other methods dereference them without a null check and only ask Connected. The connection for
// report documents is not among them: ObraBDComu chooses it.
tM72DadesDeThread::tM72DadesDeThread(tM72InicialitzaDefinicioTaulesEmpresa parDefinicioTaulesPropia)
    : fDefinicioTaulesPropia(parDefinicioTaulesPropia),
      fConnexioEmpresa(std::make_unique<DbConnection>()),
      fConnexioEmpresaAnterior(std::make_unique<DbConnection>()),
      fConnexioComu(std::make_unique<DbConnection>()),
      fConnexioTextesiAnnexes(std::make_unique<DbConnection>()),
      fConnexioCorrespondencia(std::make_unique<DbConnection>()),
      fConnexioLEDGA7(std::make_unique<DbConnection>())
{
    // Taules is usable from the start, with the declared fields. Extra columns are read only from
    // connected databases and come in when the definitions are rebuilt after an open.
    InicialitzaDefinicioTaules(QString(), true);
}

tM72DadesDeThread::~tM72DadesDeThread()
{
    // Done before the members go, so the user hook cannot reach a half-destroyed object. Another
    // object registered as the main one is left alone.
    if (gThreadPrincipal == this)
        PosaThreadPrincipal(nullptr);
    AlliberaDefinicioTaules();
}

// ---- Identity

void tM72DadesDeThread::PosaLUsuari(const QString& parLUsuari)
{
    fLUsuari = parLUsuari;
}

QString tM72DadesDeThread::DiscEmpresesFireBird() const
{
    return normalitzaDisc(fDiscEmpresesFireBird);
}

void tM72DadesDeThread::PosaDiscEmpresesFireBird(const QString& parDisc)
{
    fDiscEmpresesFireBird = normalitzaDisc(parDisc);
}

QString tM72DadesDeThread::DiscDuplicatsFireBird() const
{
    // With no user row cached, or without that column, ValorUSU gives NULL, its text is empty and
    // the drive becomes "C".
    return normalitzaDisc(ValorUSU(QStringLiteral("U_DISCDUP")).toString());
}

void tM72DadesDeThread::PosaNumEmpresa(const QString& parNumEmpresa)
{
    fNumEmpresa = FormataNumEmpresa(parNumEmpresa);
}

void tM72DadesDeThread::PosaExercici(const QString& parExercici)
{
    fExercici = FormataExercici(parExercici);
}

// ---- Driver

tM72BD_Driver& tM72DadesDeThread::DonaDriver()
{
    // Engine can be changed from outside, so the driver is compared with it at each use and made
    // again when they differ. Call this method each time instead of keeping the reference across a
    // change of Engine.
    if (!fDriverEngine || fDriverEngine->Engine != Engine)
        fDriverEngine = CreaDriverEngine(Engine);
    return *fDriverEngine;
}

// ---- Connections

void tM72DadesDeThread::DesconnectaINetejaParams(DbConnection& parConnexio)
{
    // The parameters are emptied as well, so that nothing set for one database carries over to the
    // next one opened on the same object.
    parConnexio.Disconnect();
    parConnexio.Params().clear();
}

DbConnection& tM72DadesDeThread::GetConnexioEmpresa()
{
    // Only a warning, and only in a development environment: the main object's company connection
    // was asked for from a thread other than the application's. The connection is returned all the
    // same.
    if (gThreadPrincipal == this && EsEntornDesenvolupament() && QCoreApplication::instance()
        && QThread::currentThread() != QCoreApplication::instance()->thread())
        qWarning("GetConnexioEmpresa THREAD incorrecto");
    return *fConnexioEmpresa;
}

tM72DriverResultatTestConnexio tM72DadesDeThread::TestConnexioServidor()
{
    return DonaDriver().Driver_TestConnexioServidor(IPServidor, programa::Programa2B());
}

// False means that a needed connection stayed closed and the driver cleared usuariiPswOk. A
// failure that leaves the flag set still returns true, so a caller that needs the database must
// also ask Connected.
bool tM72DadesDeThread::ObraBDComu(const std::function<void(DbConnection&)>& parEnConnectar)
{
    const QString programa2B = programa::Programa2B();
    const bool llistatsPropis = programa2B == QLatin1String("DU") || programa2B == QLatin1String("SV");
    // Chosen once, on the first call. For DU and SV it points to a connection of their own; for
    // the other programs it is a second pointer to fConnexioComu, opened and closed with it.
    if (!fConnexioComuLlistats) {
        if (llistatsPropis) {
            fConnexioComuLlistatsPropia = std::make_unique<DbConnection>();
            fConnexioComuLlistats = fConnexioComuLlistatsPropia.get();
        } else {
            fConnexioComuLlistats = fConnexioComu.get();
        }
    }
    if (llistatsPropis && !fConnexioComuLlistats->Connected()) {
        // Their report documents live in the KV program's common database.
        bool usuariiPswOk = true;
        DonaDriver().Driver_ObraBDComu(IPServidor, QStringLiteral("KV"), *fConnexioComuLlistats, usuariiPswOk,
                                       true);
        if (!fConnexioComuLlistats->Connected() && !usuariiPswOk)
            return false;
    }
    // Already open, but a notice kept by an earlier open on a thread without windows may be due
    // now.
    if (fConnexioComu->Connected()) {
        AvisaBDComuApartada();
        return true;
    }
    bool usuariiPswOk = true;
    tM72BDComunaApartada apartada;
    DonaDriver().Driver_ObraBDComu(IPServidor, programa2B, *fConnexioComu, usuariiPswOk, true, parEnConnectar,
                                   &apartada);
    // Copied only when the driver reports a file, so an open with nothing to report does not erase
    // a notice still waiting to be shown.
    if (!apartada.Fitxer.isEmpty())
        fBDComuApartada = apartada;
    AvisaBDComuApartada();
    return fConnexioComu->Connected() || usuariiPswOk;
}

void tM72DadesDeThread::AvisaBDComuApartada()
{
    // Kept until the thread that can show it opens the common database.
    if (!fBDComuApartada || !EsThreadDeFinestres())
        return;
    const QString text = TextBDComuApartada(*fBDComuApartada);
    // Cleared before the message is shown: if showing it leads back to this method, the notice is
    // not given twice.
    fBDComuApartada.reset();
    DiuMissatgeBD(text);
}

void tM72DadesDeThread::ObraBDComuDeterminada(const QString& parPrograma2, DbConnection& parConnexioComu)
{
    // The flag is not handed on here, so the caller learns the outcome from Connected on its own
    // connection.
    bool usuariiPswOk = true;
    DonaDriver().Driver_ObraBDComu(IPServidor, programa::ProgramaOActual(parPrograma2), parConnexioComu,
                                   usuariiPswOk, false);
}

std::unique_ptr<DbConnection> tM72DadesDeThread::ObraBDInstalador()
{
    // The caller owns the connection. A database error and an open that merely did not connect
    // both come back as null, so any pointer returned is connected.
    auto connexio = std::make_unique<DbConnection>();
    const QString programa2B = programa::Programa2B();
    const QString any = programa2B == QLatin1String("TX") ? programa::Identitat().RevisioProgramaAny : QString();
    try {
        DonaDriver().Driver_ObraBDInstalador(IPServidor, programa2B, any, *connexio);
    } catch (const DbEngineError&) {
        return nullptr;
    }
    if (!connexio->Connected())
        return nullptr;
    return connexio;
}

void tM72DadesDeThread::TancaBDComu()
{
    DesconnectaINetejaParams(*fConnexioComu);
    // Null until the first ObraBDComu, and for most programs the same connection as the one just
    // closed; only a separate one needs closing here. The pointer is kept, so the next open uses
    // the same object.
    if (fConnexioComuLlistats && fConnexioComuLlistats != fConnexioComu.get())
        DesconnectaINetejaParams(*fConnexioComuLlistats);
}

void tM72DadesDeThread::ObraBDTextesiAnnexes()
{
    DbConnection& connexio = *fConnexioTextesiAnnexes;
    if (connexio.Connected())
        return;
    DonaDriver().Driver_ObraBDTextesiAnnexes(IPServidor, connexio);
    if (!connexio.Connected())
        return;
    tM72ArrayOfVariant valors;
    try {
        // Only whether the query fails matters; the value read is dropped. Success means that INI
        // exists and ends the method, while an error leads to the upgrade below.
        DonaValorsSQLSimple(QStringLiteral("SELECT S_VERDAT FROM INI"), &connexio, valors);
        return;
    } catch (const DbEngineError&) {
    }
    // A database made before its INI table existed.
    ExecutaSQLAmbOpcions({Engine == te_MySql ? QStringLiteral("ALTER TABLE ANEXOS MODIFY X_FECHA datetime")
                                             : QStringLiteral("ALTER TABLE ANEXOS ALTER COLUMN X_FECHA TYPE TIMESTAMP")},
                         tM72Opcions(), &connexio);
    // A list of its own, so the definition of INI is at hand whatever Taules holds at this moment.
    tM72DefTaules taulesComunes;
    AfegeixTaulesBDTextesiAnnexes(taulesComunes);
    for (const tM72DefTaula& taula : taulesComunes)
        if (taula.Nom == QLatin1String("INI"))
            CreaTaula(connexio, taula, tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    // Runs after the table is created and gives it its first row, with data version 0. From the
    // next open on, the query above succeeds and the upgrade is skipped.
    ExecutaSQLAmbOpcions({QStringLiteral("INSERT INTO INI (S_ID,S_VERDAT) VALUES(1,:VERDAT)")},
                         DbParams({{QStringLiteral("VERDAT"), QStringLiteral("0")}}), &connexio);
}

void tM72DadesDeThread::TancaBDTextesiAnnexes()
{
    DesconnectaINetejaParams(*fConnexioTextesiAnnexes);
}

void tM72DadesDeThread::ObraBDCorrespondencia()
{
    if (!fConnexioCorrespondencia->Connected())
        DonaDriver().Driver_ObraBDCorrespondencia(IPServidor, *fConnexioCorrespondencia);
}

void tM72DadesDeThread::TancaBDCorrespondencia()
{
    DesconnectaINetejaParams(*fConnexioCorrespondencia);
}

// Nothing is returned. Afterwards either the company is connected and its year and number are set,
// or the connection is closed and year, number and name are empty. Closing comes first, so an
// exception from the driver leaves no company instead of the previous one.
void tM72DadesDeThread::ObraBDEmpresa(const QString& parExercici, const QString& parNumEmpresa)
{
    TancaBDEmpresa();
    // Local copies, because they are emptied at the end when no company stayed open and then
    // passed on in that state.
    QString exercici = parExercici;
    QString numEmpresa = parNumEmpresa;
    if (!exercici.isEmpty() && !numEmpresa.isEmpty()) {
        const auto obre = [&] {
            DonaDriver().Driver_ObraBDEmpresa(IPServidor, programa::Programa2(), exercici, numEmpresa,
                                              fDiscEmpresesFireBird, *fConnexioEmpresa);
        };
        obre();
        // A restore stopped between its renames leaves no company, or an empty database, in its
        // place: only then are the databases it set aside looked for, and the open tried again.
        const bool oberta = fConnexioEmpresa->Connected();
        // The connection is let go before the recovery, which may put another database in the
        // place of the one just opened.
        if (!oberta || esCreacioNoAcabada(*fConnexioEmpresa)) {
            DesconnectaINetejaParams(*fConnexioEmpresa);
            // The recovery stands first in the condition so that it runs in both cases. If nothing
            // was recovered but the first open had worked, the database is opened again: the check
            // below then finds it unfinished and tells the user. If the first open failed and
            // nothing was recovered, it stays closed.
            if (RecoverInterruptedRestore(*this, programa::Programa2(), exercici, numEmpresa) || oberta)
                obre();
        }
    }
    // Never opened as a whole company: its tables or rows are missing.
    if (fConnexioEmpresa->Connected() && esCreacioNoAcabada(*fConnexioEmpresa)) {
        DesconnectaINetejaParams(*fConnexioEmpresa);
        AvisaCreacioNoAcabada(exercici, numEmpresa);
    }
    if (fConnexioEmpresa->Connected() && programa::Identitat().ProgramaComple.isEmpty()) {
        // The conversion gets the server of the registered main object, and this object's own only
        // when none is registered.
        const tM72DadesDeThread* principal = gThreadPrincipal ? gThreadPrincipal : this;
        const tM72VerDades_ResultatTransformacio resultat = TransformaDadesAVersioActualSiCal(
            *fConnexioEmpresa, principal->IPServidor, exercici, numEmpresa,
            ConfiguracioContext().FormulariPrincipal != nullptr, this);
        MostraMissatgesErrorTransformacio(resultat);
        // Relies on the order of the enumeration: this result and those after it close the
        // company. The messages are shown before that, whatever the result.
        if (resultat >= tM72Transf_NoTransformades)
            DesconnectaINetejaParams(*fConnexioEmpresa);
    }
    if (fConnexioEmpresa->Connected()) {
        ObreEmpresaAnterior(exercici, numEmpresa);
    } else {
        exercici.clear();
        numEmpresa.clear();
    }
    ActualitzaEmpresaActual(exercici, numEmpresa);
}

// The same company of the previous tax year; for programs other than TX only when its data
// version is the program's.
void tM72DadesDeThread::ObreEmpresaAnterior(const QString& parExercici, const QString& parNumEmpresa)
{
    // Year 2024 looks for 2023. A company without a previous year simply leaves this connection
    // closed.
    DonaDriver().Driver_ObraBDEmpresa(IPServidor, programa::Programa2(), QString::number(parExercici.toInt() - 1),
                                      parNumEmpresa, fDiscEmpresesFireBird, *fConnexioEmpresaAnterior);
    TancaEmpresaAnteriorNoAcabada();
    // The unfinished check above runs first, so ComparaVerDat does not read a half-made database.
    // The version is not compared for TX, nor when ProgramaComple is set, and the previous year
    // then stays open as it is.
    if (fConnexioEmpresaAnterior->Connected() && programa::Programa2() != QLatin1String("TX")
        && programa::Identitat().ProgramaComple.isEmpty()
        && ComparaVerDat(*fConnexioEmpresaAnterior) != tM72VerDatIguals)
        DesconnectaINetejaParams(*fConnexioEmpresaAnterior);
}

// A previous year whose creation did not finish has no data to offer.
void tM72DadesDeThread::TancaEmpresaAnteriorNoAcabada()
{
    // No message here, unlike for the current company: the previous year is optional and the work
    // goes on without it.
    if (fConnexioEmpresaAnterior->Connected() && esCreacioNoAcabada(*fConnexioEmpresaAnterior))
        DesconnectaINetejaParams(*fConnexioEmpresaAnterior);
}

void tM72DadesDeThread::TancaBDEmpresa()
{
    if (fConnexioEmpresa->Connected())
        DesconnectaINetejaParams(*fConnexioEmpresa);
    if (fConnexioEmpresaAnterior->Connected())
        DesconnectaINetejaParams(*fConnexioEmpresaAnterior);
    // Also forgets the accounting company last tried, so the next ObraBDLEDGA7SiCal tries again
    // even for the same number.
    TancaBDLEDGA7();
    ActualitzaEmpresaActual(QString(), QString());
}

void tM72DadesDeThread::ObraBDEmpresaDeterminada(const QString& parPrograma2, const QString& parExercici,
                                                 const QString& parNumEmpresa, DbConnection& parConnexio,
                                                 const std::function<void(DbConnection&)>& parAjusta)
{
    // Works only on the caller's connection and leaves the current company as it is. Passing the
    // year through a number drops leading zeros and spaces, and turns a text that is not a number
    // into "0".
    DonaDriver().Driver_ObraBDEmpresa(IPServidor, programa::ProgramaOActual(parPrograma2),
                                      QString::number(parExercici.toInt()), parNumEmpresa, fDiscEmpresesFireBird,
                                      parConnexio, parAjusta);
}

void tM72DadesDeThread::ObraBDLEDGA7SiCal()
{
    // Example: with company 5 open and 7 now wanted, this closes 5 and clears the remembered
    // number, so the next condition holds and 7 is opened. With no accounting company set, both
    // numbers are empty and equal, and nothing is tried.
    if (fConnexioLEDGA7->Connected() && fConnexioLEDGA7Intentada_Empresa != NumEmpresaComptabilitzacioPredefinida)
        TancaBDLEDGA7();
    // A failed attempt is not repeated for the same accounting company.
    if (!fConnexioLEDGA7->Connected() && fConnexioLEDGA7Intentada_Empresa != NumEmpresaComptabilitzacioPredefinida) {
        // Noted before the attempt, so one that ends in an exception also counts as made.
        // TancaBDLEDGA7 clears it.
        fConnexioLEDGA7Intentada_Empresa = NumEmpresaComptabilitzacioPredefinida;
        ObraBDEmpresaDeterminada(QStringLiteral("LG"), fExercici, NumEmpresaComptabilitzacioPredefinida,
                                 *fConnexioLEDGA7);
    }
}

void tM72DadesDeThread::TancaBDLEDGA7()
{
    if (fConnexioLEDGA7->Connected())
        DesconnectaINetejaParams(*fConnexioLEDGA7);
    fConnexioLEDGA7Intentada_Empresa.clear();
}

void tM72DadesDeThread::StartTransactionWait(DbConnection& parConnexio)
{
    // Pending work on this connection is committed, not undone. A caller with changes it may still
    // want to discard must end its own transaction first.
    if (parConnexio.InTransaction())
        parConnexio.Commit();
    parConnexio.StartTransactionNoRecordVersion();
}

// ---- Lists

QStringList tM72DadesDeThread::DonaLlistaExercicis(const QString& parPrograma2, const QString& parFiltreEmpresa)
{
    // Uses the common connection as it stands; DonaLlistaExercicisPrograma is the variant that
    // opens it first.
    return DonaDriver().Driver_DonaLlistaExercicis(IPServidor, programa::ProgramaOActual(parPrograma2),
                                                   fDiscEmpresesFireBird, *fConnexioComu, parFiltreEmpresa);
}

QStringList tM72DadesDeThread::DonaLlistaEmpreses(const QString& parPrograma2, const QString& parFiltreExercici)
{
    // A restore stopped between its renames has left the company's database under another name.
    RecoverInterruptedRestores(*this, programa::ProgramaOActual(parPrograma2), parFiltreExercici);
    return DonaDriver().Driver_DonaLlistaEmpreses(IPServidor, programa::ProgramaOActual(parPrograma2),
                                                  fDiscEmpresesFireBird, *fConnexioComu, parFiltreExercici);
}

void tM72DadesDeThread::DonaInfoEmpreses(QStringList& parLlistaEmpreses, const QString& parPrograma2)
{
    DonaDriver().Driver_DonaInfoEmpreses(IPServidor, programa::ProgramaOActual(parPrograma2), fDiscEmpresesFireBird,
                                         *fConnexioComu, parLlistaEmpreses);
}

QStringList tM72DadesDeThread::DonaLlistaDuplicats(const QString& parDiscDuplicats)
{
    return DonaDriver().Driver_DonaLlistaDuplicats(IPServidor, programa::Programa2(), parDiscDuplicats,
                                                   *fConnexioComu);
}

QStringList tM72DadesDeThread::DonaLlistaExercicisPrograma(const QString& parPrograma2)
{
    ObraBDComu();
    return DonaLlistaExercicis(parPrograma2, QString());
}

QStringList tM72DadesDeThread::DonaCopiaLlistaEmpreses(const QString& parPrograma2, const QString& parFiltreExercici)
{
    ObraBDComu();
    return DonaLlistaEmpreses(parPrograma2, parFiltreExercici);
}

QStringList tM72DadesDeThread::DonaCopiaLlistaDuplicats(const QString& parDisc)
{
    ObraBDComu();
    return DonaLlistaDuplicats(parDisc);
}

QStringList tM72DadesDeThread::DonaInfoEmpresesMarcades(const QStringList& parLlistaEmpreses,
                                                        const QString& parPrograma2)
{
    QStringList marcades;
    // A marked entry ends with the character of code 1. Only those are copied, and
    // DonaInfoEmpreses then works on the copy in place, so the caller's list is not changed.
    for (const QString& entrada : parLlistaEmpreses)
        if (entrada.endsWith(QChar(1)))
            marcades.append(entrada);
    DonaInfoEmpreses(marcades, parPrograma2);
    return marcades;
}

// ---- Company, year

void tM72DadesDeThread::RecordaEmpresaComptabilitzacio()
{
    // Replaces whatever accounting company was set before. With no company open the number becomes
    // empty, which keeps ObraBDLEDGA7SiCal from trying to open one.
    NumEmpresaComptabilitzacioPredefinida = fNumEmpresa;
}

void tM72DadesDeThread::ActualitzaEmpresaActual(const QString& parExercici, const QString& parNumEmpresa)
{
    // The state of the connection decides, not the arguments: when it is closed they are ignored
    // and year, number and name are emptied.
    const bool connectada = fConnexioEmpresa->Connected();
    if (connectada) {
        PosaExercici(parExercici);
        PosaNumEmpresa(parNumEmpresa);
        // Emptied before the query, so that a failed read or a table without rows leaves no name
        // instead of the previous company's.
        fNomEmpresa.clear();
        tM72ArrayOfVariant valors;
        try {
            DonaValorsSQLSimple(QStringLiteral("SELECT I_EMPRESA FROM ") + programa::Programa2() + QStringLiteral("INI"),
                                fConnexioEmpresa.get(), valors);
        } catch (const DbEngineError&) {
        }
        if (!valors.isEmpty())
            fNomEmpresa = valors.first().toString();
    } else {
        fExercici.clear();
        fNumEmpresa.clear();
        fNomEmpresa.clear();
    }
    // The definitions are rebuilt before the settings row is read, because RefrescaValorsTaulaINI
    // finds its table and field types in Taules. With the company connected, its extra columns
    // come in here too.
    InicialitzaDefinicioTaules(QString(), true);
    RecordaEmpresaComptabilitzacio();
    if (connectada)
        RefrescaValorsTaulaINI();
}

// ---- Cached rows

QString tM72DadesDeThread::NomTaulaINI() const
{
    // For program TX the table is TXINI; a forced program code takes the place of the program's
    // own.
    return (Programa2Forcat.isEmpty() ? programa::Programa2() : Programa2Forcat) + QStringLiteral("INI");
}

void tM72DadesDeThread::RefrescaValorsTaulaINI()
{
    // Without an open company or a definition of the table, the method leaves the cached row as it
    // was.
    const int numTaula = QuinaTaulaEs(NomTaulaINI());
    if (!fConnexioEmpresa->Connected() || numTaula < 0)
        return;
    fNomCampsTaulaINI.clear();
    fValorsTaulaINI.clear();
    auto query = fConnexioEmpresa->Open(QStringLiteral("SELECT * FROM ") + NomTaulaINI());
    // Memos are left out here and ValorINI fetches each one when it is first asked for.
    llegeixFila(*query, Taules.at(numTaula).DefCamps.get(), false, fNomCampsTaulaINI, fValorsTaulaINI);
    RecordaEmpresaComptabilitzacio();
}

QVariant tM72DadesDeThread::ValorINI(const QString& parCamp)
{
    const QString taula = NomTaulaINI();
    const int numTaula = QuinaTaulaEs(taula);
    if (numTaula < 0)
        return QVariant();
    const QString camp = parCamp.toUpper();
    const int index = fNomCampsTaulaINI.indexOf(camp);
    if (index < 0 || index >= fValorsTaulaINI.size())
        return QVariant();
    const tM72DefinicioCamps& camps = *Taules.at(numTaula).DefCamps;
    const int numCamp = camps.IndexOf(camp);
    // A NULL memo in the cache means that it has not been read yet. With the company closed it
    // cannot be fetched, and the NULL is returned.
    if (numCamp >= 0 && camps[numCamp]->Tipus == tMemorandum && fValorsTaulaINI.at(index).isNull()
        && fConnexioEmpresa->Connected()) {
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(QStringLiteral("SELECT ") + camp + QStringLiteral(" FROM ") + taula,
                            fConnexioEmpresa.get(), valors);
        const QVariant valor = valors.isEmpty() ? QVariant() : valors.first();
        // A memo that is NULL in the database is cached as empty text; otherwise it would look
        // unread and be queried again at each call.
        fValorsTaulaINI[index] = valor.isNull() ? QVariant(QString(QLatin1String(""))) : valor;
    }
    return fValorsTaulaINI.at(index);
}

bool tM72DadesDeThread::fOmpleValorsTaulaUSU(const QString& parUsuari)
{
    // Emptied before the connection is checked, so after a false result every user column reads as
    // NULL instead of showing the previous user's values.
    fValorsTaulaUSU.clear();
    if (!fConnexioComu->Connected())
        return false;
    fNomCampsTaulaUSU.clear();
    // LlegeixFilaUSU gives no value only when the common database is closed, which has just been
    // ruled out. True does not mean that the user exists: for an unknown code the columns hold
    // neutral values.
    PosaFilaUSU(*LlegeixFilaUSU(parUsuari));
    return true;
}

std::optional<tM72FilaUSU> tM72DadesDeThread::LlegeixFilaUSU(const QString& parUsuari)
{
    // The row is returned and the cache is not touched, so a caller can examine it first and
    // install it with PosaFilaUSU.
    if (!fConnexioComu->Connected())
        return std::nullopt;
    const int numTaula = QuinaTaulaEs(QStringLiteral("USUARIOS"));
    // A code longer than the column names nobody: the row is not looked for (Firebird would
    // refuse the parameter), and the names come back as for any unknown user.
    const tM72DefTaula usuaris = numTaula >= 0 ? Taules.at(numTaula) : DonaTaulaUSUARIOS(programa::Programa2B());
    const int campCodi = usuaris.DefCamps ? usuaris.DefCamps->IndexOf(QStringLiteral("U_CODIGO")) : -1;
    // A code of exactly the column's length is still looked for; one character more is not. If the
    // definition has no U_CODIGO there is no limit to apply and the query is made.
    const bool potExistir = campCodi < 0 || parUsuari.size() <= usuaris.DefCamps->Items(campCodi)->Longitud;
    auto query = potExistir ? fConnexioComu->Open(QStringLiteral("SELECT * FROM USUARIOS WHERE U_CODIGO=:USU"),
                                                  DbParams({{QStringLiteral("USU"), parUsuari}}))
                            : fConnexioComu->Open(QStringLiteral("SELECT * FROM USUARIOS WHERE 1=0"));
    tM72FilaUSU fila;
    // Memos are read at once because ValorUSU is const and has no way to fetch them later. Without
    // a definition of the table, NULL columns stay NULL.
    llegeixFila(*query, numTaula >= 0 ? Taules.at(numTaula).DefCamps.get() : nullptr, true, fila.Noms, fila.Valors);
    return fila;
}

void tM72DadesDeThread::PosaFilaUSU(tM72FilaUSU parFila)
{
    fNomCampsTaulaUSU = std::move(parFila.Noms);
    fValorsTaulaUSU = std::move(parFila.Valors);
}

namespace {

QVariant valorFilaUSU(const tM72ArrayOfString& parNoms, const tM72ArrayOfVariant& parValors, const QString& parCamp)
{
    // The size is checked as well as the name, because fOmpleValorsTaulaUSU can leave the names of
    // an earlier row with an empty list of values.
    const int index = parNoms.indexOf(parCamp.toUpper());
    return index >= 0 && index < parValors.size() ? parValors.at(index) : QVariant();
}

}  // namespace

QVariant tM72FilaUSU::Valor(const QString& parCamp) const
{
    return valorFilaUSU(Noms, Valors, parCamp);
}

QVariant tM72DadesDeThread::ValorUSU(const QString& parCamp) const
{
    return valorFilaUSU(fNomCampsTaulaUSU, fValorsTaulaUSU, parCamp);
}

// ---- Table definitions

void tM72DadesDeThread::InicialitzaDefinicioTaules(const QString& parPrograma, bool parAmbCampsExtra)
{
    const QString programa = parPrograma.trimmed().isEmpty() ? programa::NomPrograma() : parPrograma;
    AlliberaDefinicioTaules();
    // A definition function given to the constructor wins over the configured one. With neither,
    // Taules holds only the common tables.
    const tM72InicialitzaDefinicioTaulesEmpresa definicio =
        fDefinicioTaulesPropia ? fDefinicioTaulesPropia : ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa;
    if (definicio) {
        definicio(Taules, this, QString());
        // Fields beyond the declared count are dropped, so that the extra ones come from the open
        // database alone. With 40 declared fields and 42 in the list, the last two go, and the
        // catalogue is later read from its 41st column.
        if (parAmbCampsExtra)
            for (tM72DefTaula& taula : Taules)
                if (taula.DefCamps && taula.DefCamps->PotTenirCampsExtra)
                    taula.DefCamps->SetCount(taula.DefCamps->NumCampsNoExtra);
    }
    AfegeixTaulesBDTextesiAnnexes(Taules);
    InicialitzaTaulesBDComuPrograma(Taules, programa);
    AfegeixTaulesBDCorrespondencia(Taules);
    for (tM72DefTaula& taula : Taules) {
        if (taula.BusquedaNumColumnesFixes == 0)
            taula.BusquedaNumColumnesFixes = 2;
        tM72DefinicioCamps& camps = *taula.DefCamps;
        // Zero stands for "not set" and becomes the number of fields present. This must happen
        // before the extra columns are added: they would otherwise count as declared, and the
        // catalogue would be read from the wrong position.
        if (camps.NumCampsNoExtra == 0)
            camps.NumCampsNoExtra = camps.Count();
        // Here the unset value is negative, because 0 is a valid position; it becomes the last
        // declared field.
        if (camps.UltimNumCampNoExtraACopiarDePredefinitsUsuari < 0)
            camps.UltimNumCampNoExtraACopiarDePredefinitsUsuari = camps.Count() - 1;
        if (parAmbCampsExtra && camps.PotTenirCampsExtra)
            AfegeixDefinicioCampsExtra(Engine, taula);
    }
}

void tM72DadesDeThread::AlliberaDefinicioTaules()
{
    // Copies of a definition held elsewhere keep their own reference to its field list.
    while (!Taules.isEmpty())
        Taules.removeLast();
}

int tM72DadesDeThread::QuinaTaulaEs(const QString& parNomTaula) const
{
    // The position holds only until the definitions are rebuilt, which happens at each change of
    // company, so look it up again instead of storing it.
    for (int i = 0; i < Taules.size(); ++i)
        if (Taules.at(i).Nom.compare(parNomTaula, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

DbConnection* tM72DadesDeThread::QuinaConnexioEs(int parNumTaula)
{
    // Null for a position out of range and for temporary tables. In the other cases the connection
    // still belongs to this object and may be closed.
    if (parNumTaula < 0 || parNumTaula >= Taules.size())
        return nullptr;
    switch (Taules.at(parNumTaula).TipusBaseDades) {
    case tM72BD_Empresa:
        return &GetConnexioEmpresa();
    case tM72BD_ComuPrograma:
        return fConnexioComu.get();
    case tM72BD_ComuM72:
        return fConnexioTextesiAnnexes.get();
    case tM72BD_Correspondencia:
        return fConnexioCorrespondencia.get();
    case tM72BD_Temporal:
        break;
    }
    return nullptr;
}

QString tM72DadesDeThread::DonaValorConstantCamp(const QVariant& parValor)
{
    // Uses the driver already made and does not create one: until DonaDriver has been called, the
    // result is an empty text.
    return fDriverEngine ? fDriverEngine->Driver_DonaValorConstantCamp(parValor) : QString();
}

void tM72DadesDeThread::InicialitzaTaulesBDComuPrograma(tM72DefTaules& parTaules, const QString& parPrograma)
{
    ::InicialitzaTaulesBDComuPrograma(parTaules, parPrograma);
}

// ---- Extra columns of a table, read from the engine's catalogue

namespace {

[[noreturn]] void tipusNoPermes()
{
    // Nothing here catches it, so one extra column of a type not handled stops the whole rebuild
    // of the definitions, not just that column.
    throw EM72DefinicioBD(QStringLiteral("Tipo campo no permitido como campo extra"));
}

// Columns past the declared count are extra fields, unless the program declares them itself at another place:
// programs sharing a common database declare their tables with different columns (the payroll product's
// second printer, say), and whichever created the table left its own.
void afegeixCampExtra(tM72DefinicioCamps& parCamps, const QString& parNom, tM72TipusDada parTipus, int parLongitud,
                      int parDecimals)
{
    if (parCamps.IndexOf(parNom) >= 0)
        return;
    // Negative values are raised to 0 before they are narrowed to unsigned types; a length of -1
    // would otherwise become 65535.
    parCamps.Add(parNom, parTipus, tcNormal, quint16(qMax(parLongitud, 0)), quint8(qMax(parDecimals, 0)), d_Total);
}

void afegeixCampsExtraFireBird(DbConnection& parConnexio, tM72DefTaula& parDefTaula)
{
    // SKIP leaves out as many columns as the program declares, in order of position: with 40
    // declared, the first row read is the 41st column. This needs the declared fields to be the
    // first ones of the table. The name is compared with the catalogue's, which Firebird keeps in
    // capitals for tables created without quotes.
    tM72DefinicioCamps& camps = *parDefTaula.DefCamps;
    const QString crlf = QStringLiteral("\r\n");
    const QString sql = QStringLiteral("SELECT  ") + crlf + QStringLiteral("SKIP ")
                        + QString::number(camps.NumCampsNoExtra) + QStringLiteral(" r.RDB$FIELD_NAME AS field_name,")
                        + crlf + QStringLiteral(" f.RDB$FIELD_LENGTH AS field_length,") + crlf
                        + QStringLiteral(" f.RDB$FIELD_PRECISION AS field_precision,") + crlf
                        + QStringLiteral(" f.RDB$FIELD_SCALE AS field_scale,") + crlf
                        + QStringLiteral(" f.RDB$FIELD_TYPE AS field_type,") + crlf
                        + QStringLiteral(" f.RDB$FIELD_SUB_TYPE AS field_subtype") + crlf
                        + QStringLiteral("FROM RDB$RELATION_FIELDS r") + crlf
                        + QStringLiteral("LEFT JOIN RDB$FIELDS f ON r.RDB$FIELD_SOURCE = f.RDB$FIELD_NAME") + crlf
                        + QStringLiteral("WHERE r.RDB$RELATION_NAME = :TAULA")
                        + QStringLiteral(" ") + crlf + QStringLiteral("ORDER BY r.RDB$FIELD_POSITION") + crlf;
    auto query = parConnexio.Open(sql, DbParams({{"TAULA", parDefTaula.Nom}}));
    while (query->Next()) {
        const QString nom = query->Value(0).toString();
        const int longitud = query->Value(1).toInt();
        const int precisio = query->Value(2).toInt();
        // Firebird stores the scale as a negative number: two decimals come as -2 and are kept as
        // 2.
        const int escala = qAbs(query->Value(3).toInt());
        const QVariant subtipus = query->Value(5);
        switch (query->Value(4).toInt()) {
        case 7:
        case 8:
        case 9:
        case 16:
            // The scale counts only when there is a subtype other than 0. Precision 12 and scale
            // -2 with subtype 1 give length 12 and 2 decimals; with subtype 0 or NULL they give no
            // decimals.
            afegeixCampExtra(camps, nom, tNumeric, precisio,
                             (!subtipus.isNull() && subtipus.toInt() != 0) ? escala : 0);
            break;
        case 10:
        case 11:
        case 27:
            afegeixCampExtra(camps, nom, tMoneda, precisio, escala);
            break;
        case 12:
            afegeixCampExtra(camps, nom, tData, 1, 0);
            break;
        case 13:
            afegeixCampExtra(camps, nom, tHora, 1, 0);
            break;
        case 35:
            afegeixCampExtra(camps, nom, tDataHora, 1, 0);
            break;
        case 261:
            afegeixCampExtra(camps, nom, tMemorandum, 1, 0);
            break;
        case 14:
        case 37:
        case 40:
            // A length of 0, which is also what a NULL reads as, becomes 1, so a text field always
            // has room for a character.
            afegeixCampExtra(camps, nom, tCaracter, longitud == 0 ? 1 : longitud, 0);
            break;
        default:
            tipusNoPermes();
        }
    }
}

// The column types of the engine's catalogue (the query itself reports names only).
void afegeixCampsExtraMySQL(DbConnection& parConnexio, tM72DefTaula& parDefTaula)
{
    tM72DefinicioCamps& camps = *parDefTaula.DefCamps;
    auto query = parConnexio.Open(
        QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
                       "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = :TAULA "
                       "ORDER BY ORDINAL_POSITION"),
        DbParams({{QStringLiteral("TAULA"), parDefTaula.Nom}}));
    int columna = 0;
    while (query->Next()) {
        // The counter goes up for each row, skipped or not. With 40 declared fields, rows 0 to 39
        // are passed over and the 41st column is the first one added.
        if (columna++ < camps.NumCampsNoExtra)
            continue;
        const QString nom = query->Value(0).toString();
        const QString tipus = query->Value(1).toString().toLower();
        const int mida = query->Value(2).toInt();
        const int precisio = query->Value(3).toInt();
        const int escala = query->Value(4).toInt();
        // The catalogue gives NULL for what does not apply to a type, and that reads as 0; the
        // field then gets length 1.
        auto almenysU = [](int parValor) { return parValor == 0 ? 1 : parValor; };
        static const QStringList textos{"char", "varchar"};
        static const QStringList numeros{"tinyint", "smallint", "mediumint", "int", "bigint", "float", "double",
                                         "decimal", "year"};
        static const QStringList memos{"tinyblob", "blob", "mediumblob", "longblob", "binary", "varbinary",
                                       "tinytext", "text", "mediumtext", "longtext"};
        if (textos.contains(tipus))
            afegeixCampExtra(camps, nom, tCaracter, almenysU(mida), 0);
        else if (numeros.contains(tipus))
            afegeixCampExtra(camps, nom, tNumeric, almenysU(precisio), escala);
        else if (tipus == QLatin1String("date"))
            afegeixCampExtra(camps, nom, tData, 1, 0);
        else if (tipus == QLatin1String("time") || tipus == QLatin1String("timestamp"))
            afegeixCampExtra(camps, nom, tHora, 1, 0);
        else if (tipus == QLatin1String("datetime"))
            afegeixCampExtra(camps, nom, tDataHora, 1, 0);
        else if (memos.contains(tipus))
            afegeixCampExtra(camps, nom, tMemorandum, almenysU(mida), 0);
        else
            tipusNoPermes();
    }
}

}  // namespace

void tM72DadesDeThread::AfegeixDefinicioCampsExtra(tM72Engine parEngine, tM72DefTaula& parDefTaula)
{
    DbConnection* connexio = nullptr;
    // Extra columns are supported only in the company's and the program's common databases. A
    // table of another one that is marked as able to have them raises an exception, even if its
    // database is closed.
    if (parDefTaula.TipusBaseDades == tM72BD_ComuPrograma)
        connexio = fConnexioComu.get();
    else if (parDefTaula.TipusBaseDades == tM72BD_Empresa)
        connexio = fConnexioEmpresa.get();
    else
        throw EM72DefinicioBD(QStringLiteral("BD no implementada"));
    // Not an error: the table keeps its declared fields, and the extra ones are read at the next
    // rebuild made with the database open.
    if (!connexio->Connected())
        return;
    // Any engine other than MySQL is read through Firebird's system tables.
    if (parEngine == te_MySql)
        afegeixCampsExtraMySQL(*connexio, parDefTaula);
    else
        afegeixCampsExtraFireBird(*connexio, parDefTaula);
}
