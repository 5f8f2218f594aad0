/*
 * Builds the next tax year's database of the open company from the current year's.
 * FerProcesPrimerTancament creates an empty database and hands it to omple, which walks the
 * context's table list: it makes each company table, then copies its rows, generates empty returns
 * or carries the modules activities over, depending on the table's name. Rows travel through small
 * batch classes that open a transaction per batch or put many rows in one INSERT. The company
 * table has to be filled before a model's returns are made, because the filing companies are read
 * from the new database. The year in TXINI is changed near the end, and the modules are
 * recalculated last.
 */
#include "NextYearRollover.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Missatges.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.Moduls.h"
#include "TX.Defs.VarTX.h"
#include "TX.Processos.Moduls.EstructuraDades.h"
#include "TX.Processos.Moduls_B.Recalcul.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

constexpr int cTextNoEsPotCrear = 34010;
constexpr int cTextPreparant = 34011;
constexpr int cTextCreantBD = 34012;
constexpr int cTextCreantTaules = 34013;
constexpr int cTextCreantProcessos = 34014;
constexpr int cTextPosantExercici = 34015;
constexpr int cTextExerciciExisteix = 34016;

// Names are in upper case because omple compares them with the upper-cased table name. TXMOD is
// absent on purpose: its rows go through CopiaModuls, which changes them on the way.
const QStringList cTaulesCopiades{QStringLiteral("TXACU"), QStringLiteral("TXCNF"), QStringLiteral("TXINI"),
                                  QStringLiteral("TXFOR"), QStringLiteral("TXEMP")};

// A statement with "?" run for a batch of rows in one transaction.
class tLot {
public:
    // The connection and the callback are kept by reference, so both must outlive the batch.
    tLot(DbConnection& parConnexio, QString parSQL, QString parTaula, const std::function<void(const QString&, int)>& parOnLot)
        : fConnexio(parConnexio), fSQL(std::move(parSQL)), fTaula(std::move(parTaula)), fOnLot(parOnLot)
    {
    }
    // Queues a row and sends the queue once it holds cFilesPerLotTancament rows. With 250 rows,
    // two batches of 100 go out from here and the last 50 wait for the caller's own Executa(),
    // since no destructor sends them.
    void Afegeix(QVariantList parValors)
    {
        fFiles << std::move(parValors);
        if (fFiles.size() >= cFilesPerLotTancament)
            Executa();
    }
    void Executa()
    {
        // Callers finish with Executa() whatever the row count, so an exact multiple of the batch
        // size arrives here with nothing queued and opens no transaction.
        if (fFiles.isEmpty())
            return;
        // Told before the transaction starts, so the count is of rows about to be run, not of rows
        // already committed.
        if (fOnLot)
            fOnLot(fTaula, int(fFiles.size()));
        DbTransactionScope transaccio(fConnexio);
        for (const QVariantList& fila : fFiles)
            fConnexio.ExecSQLPositional(fSQL, fila);
        // An exception in the loop leaves before the commit, and the queued rows are then neither
        // committed nor cleared.
        transaccio.Commit();
        fFiles.clear();
        // Pending events are handled between batches so that the window can repaint during a long
        // copy. It comes after the commit, so handlers do not run inside this batch's transaction;
        // without an application object there is nothing to process.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }

private:
    DbConnection& fConnexio;
    QString fSQL;
    QString fTaula;
    const std::function<void(const QString&, int)>& fOnLot;
    QList<QVariantList> fFiles;
};

// The empty returns of a batch of companies on MySQL: the rows of the statements of one table
// sent as one INSERT of many rows (each row's company as a parameter), not one statement a
// row. A statement of another form runs as it stands.
class tInsercioMultiple {
public:
    explicit tInsercioMultiple(DbConnection& parConnexio) : fConnexio(parConnexio) {}
    // Takes one statement for one company and joins it to the pending INSERT when both have the
    // same text before VALUES. For "INSERT INTO T (A,B) VALUES (:EMPRESA,'X')" with companies 5
    // and 8 the pending text becomes "INSERT INTO T (A,B) VALUES (?,'X'),(?,'X')" with the
    // parameters 5 and 8.
    void Afegeix(const QString& parSentencia, qint64 parEmpresa)
    {
        // The match is on this exact text, spacing included: the company must be the first value
        // and another value must follow it.
        static const QString cFila = QStringLiteral(" VALUES (:EMPRESA,");
        const qsizetype lloc = parSentencia.indexOf(cFila);
        if (lloc < 0) {
            // The pending rows go first, so statements reach the server in the order they were
            // added.
            Envia();
            fConnexio.ExecSQL(parSentencia, DbParams({{QStringLiteral("EMPRESA"), parEmpresa}}));
            return;
        }
        const QStringView inici = QStringView(parSentencia).left(lloc);
        // Another table or column list cannot share the INSERT, so the pending rows are sent and a
        // new beginning is kept.
        if (inici != fInici) {
            Envia();
            fInici = inici.toString();
        }
        fSentencia += fEmpreses.isEmpty() ? QStringLiteral(" VALUES ") : QStringLiteral(",");
        fSentencia += QStringLiteral("(?,");
        // The rest of the row is copied as it stands, closing parenthesis included. It must hold
        // literals without parameters, because one value per row, the company, is bound.
        fSentencia += QStringView(parSentencia).mid(lloc + cFila.size());
        fEmpreses << parEmpresa;
        if (fEmpreses.size() >= cMaximFiles || fSentencia.size() >= cMaximCaracters)
            Envia();
    }
    // Sends what is pending. The owner must call it after the last row, since nothing is sent on
    // destruction. fInici stays, so further rows of the same table carry on with the same
    // beginning.
    void Envia()
    {
        if (fEmpreses.isEmpty())
            return;
        fConnexio.ExecSQLPositional(fInici + fSentencia, fEmpreses);
        fSentencia.clear();
        fEmpreses.clear();
    }

private:
    // Well within the server's packet and its 65,535 parameters.
    static constexpr int cMaximFiles = 1000;
    // 1,048,576 characters. The limit is tested after a row is appended, so a statement may pass
    // it by up to one row.
    static constexpr qsizetype cMaximCaracters = qsizetype(1) << 20;

    DbConnection& fConnexio;
    QString fInici;
    QString fSentencia;
    QVariantList fEmpreses;
};

// Whether a table holds a model's returns, so that omple generates them instead of copying rows.
// "TX303" gives 303 and passes; "TXINI" has the right length but is not numeric; "TX400" is out of
// range.
bool esCapcaleraDeclaracio(const QString& parNom)
{
    const QString nom = parNom.toUpper();
    if (nom == QLatin1String("TXSII"))
        return true;
    if (nom.size() != 5 || !nom.startsWith(QLatin1String("TX")))
        return false;
    bool numeric = false;
    const int model = nom.mid(2, 3).toInt(&numeric);
    return numeric && model >= 111 && model <= 390;
}

// A company's flag of a model in the next year: "S" files it still, "D" (it stopped) becomes
// "N", any other value is cleared.
QVariant MarcaSeguent(const QVariant& parMarca)
{
    // A null stays null and an "S" goes back as it was read, without trimming.
    if (parMarca.isNull())
        return parMarca;
    const QString valor = parMarca.toString().trimmed();
    if (valor == QLatin1String("S"))
        return parMarca;
    if (valor == QLatin1String("D"))
        return QStringLiteral("N");
    // A null that still has the string type, so that it is bound as a text column's null.
    return QVariant(QMetaType(QMetaType::QString));
}

// The periods a periodicity letter stands for.
std::pair<tPeriode, tPeriode> periodes(const QString& parModel, const QString& parPeriodicitat)
{
    // Model 202 has its own three periods, whatever letter the company has.
    if (parModel == QLatin1String("202"))
        return {peP1, peP3};
    if (parPeriodicitat == QLatin1String("A"))
        return {peAnual, peAnual};
    if (parPeriodicitat == QLatin1String("T"))
        return {peTrimestre1, peTrimestre4};
    // A letter other than "A" or "T", a blank one included, ends here as monthly.
    return {peMes01, peMes12};
}

// A statement of a company's empty return run for one company after another on Firebird: made
// positional once, as the connection would make it for every run, so that each run names its
// company alone. A statement with other parameters goes by name as written.
class tSentenciaEmpresa {
public:
    tSentenciaEmpresa(QString parSentencia, bool parMySqlSyntax) : fSentencia(std::move(parSentencia))
    {
        QStringList noms;
        const QString posicional = ToPositionalParameters(fSentencia, noms, parMySqlSyntax);
        // fParametres stays 0 when the statement has no parameters or has one with another name;
        // Executa takes that 0 as the sign to run the original text by name.
        if (!noms.isEmpty()
            && std::all_of(noms.cbegin(), noms.cend(), [](const QString& parNom) {
                   return parNom.compare(QLatin1String("EMPRESA"), Qt::CaseInsensitive) == 0;
               })) {
            fPosicional = posicional;
            fParametres = int(noms.size());
        }
    }
    void Executa(DbConnection& parConnexio, qint64 parEmpresa) const
    {
        // The company number is repeated once for each placeholder: with fParametres 2 and company
        // 7, the values bound are 7 and 7.
        if (fParametres == 0)
            parConnexio.ExecSQL(fSentencia, DbParams({{QStringLiteral("EMPRESA"), parEmpresa}}));
        else
            parConnexio.ExecSQLPositional(fPosicional, QVariantList(fParametres, parEmpresa));
    }

private:
    QString fSentencia;
    QString fPosicional;
    int fParametres = 0;
};

}  // namespace

tTXCICIProces::tTXCICIProces(tM72DadesDeThread& parContext) : fContext(parContext) {}

bool tTXCICIProces::ExisteixExerciciSeguent(tM72DadesDeThread& parContext, bool& parVersionsIguals)
{
    // Set first, so that the early returns below leave a definite answer in the output parameter.
    parVersionsIguals = false;
    const QString seguent = QString::number(parContext.Exercici().toInt() + 1);
    DbConnection connexio;
    try {
        // Opened on a local connection, apart from the one the context has for the current year. A
        // failure to open is answered as "no such year", not as an error.
        parContext.ObraBDEmpresaDeterminada(QStringLiteral("TX"), seguent, parContext.NumEmpresa(), connexio);
    } catch (const EM72Error&) {
        return false;
    }
    if (!connexio.Connected())
        return false;
    tM72ArrayOfVariant valors;
    try {
        // A database that opens but whose TXINI cannot be read still counts as existing; the empty
        // result then makes the versions differ.
        DonaValorsSQLSimple(QStringLiteral("SELECT I_VERDAT FROM TXINI"), &connexio, valors);
    } catch (const DbEngineError&) {
        valors.clear();
    }
    // The first four characters are compared: "3.10.5" and "3.10.7" would both be cut to "3.10"
    // and count as equal.
    parVersionsIguals = !valors.isEmpty() && valors.first().toString().trimmed().left(4) == cVersioDadesTX.left(4);
    return true;
}

void tTXCICIProces::progres(int parText, const QString& parSufix)
{
    // The callbacks are optional, and calling an empty std::function throws, so each is tested
    // before use.
    if (OnProgres)
        OnProgres(TextMissatge(parText) + parSufix);
}

void tTXCICIProces::FerProcesSegonTancamentiSeguents()
{
    // Nothing is written on this path: the user is told that the year exists and the company is
    // opened in it.
    if (OnMissatge)
        OnMissatge(cTextExerciciExisteix, false);
    if (OnObreEmpresa)
        OnObreEmpresa(QString::number(fContext.Exercici().toInt() + 1));
}

bool tTXCICIProces::FerProcesPrimerTancament()
{
    const QString exercici = fContext.Exercici();
    const QString seguent = QString::number(exercici.toInt() + 1);
    const QString empresa = fContext.NumEmpresa();
    progres(cTextPreparant);
    progres(cTextCreantBD, u' ' + seguent);
    DbConnection nova;
    bool creada = false;
    try {
        // Makes the database without tables, because omple creates them one by one to fill each
        // straight after.
        creada = fContext.fCreaBDEmpresaSenseTaules(QStringLiteral("TX"), seguent, empresa, nova);
        if (creada && !nova.Connected())
            nova.Connect();
    } catch (const EM72Error&) {
        creada = false;
    }
    if (!creada || !nova.Connected()) {
        // No year was made, so after the warning the company is opened again in the current one.
        if (OnMissatge)
            OnMissatge(cTextNoEsPotCrear, true);
        if (OnObreEmpresa)
            OnObreEmpresa(exercici);
        return false;
    }
    try {
        // Any exception, not just a database one, has to pass through the removal below before it
        // goes on to the caller.
        omple(nova);
    } catch (...) {
        // Half a year would count as an existing one at the next run.
        nova.Disconnect();
        // The connection is closed just before this, since a database still in use may refuse to
        // be removed.
        fContext.EsborraBDEmpresa(QStringLiteral("TX"), seguent, empresa);
        throw;
    }
    // The filling connection is closed before the company is opened in the new year.
    nova.Disconnect();
    if (OnObreEmpresa)
        OnObreEmpresa(seguent);
    return true;
}

// Fills the new database in three passes over the context's tables: collect the flag columns,
// create and fill each table, then add the te_edProcessos elements. Errors are thrown and
// FerProcesPrimerTancament removes the half-made year.
void tTXCICIProces::omple(DbConnection& parNova)
{
    const QString seguent = QString::number(fContext.Exercici().toInt() + 1);
    DbConnection& actual = fContext.GetConnexioEmpresa();
    progres(cTextCreantTaules, u' ' + seguent);
    bool ambModuls = false;
    // The companies' flags of the models whose returns are made after the companies are copied
    // are carried as the next year has them, instead of updating every company once a model.
    QStringList marques;
    // Collects flags from the point where TXEMP appears in the list. With TXEMP followed by TX303
    // and TXSII, marques becomes E_303 and E_SII.
    bool despresEmpreses = false;
    for (const tM72DefTaula& taula : fContext.Taules) {
        const QString nom = taula.Nom.toUpper();
        if (taula.TipusBaseDades != tM72BD_Empresa)
            continue;
        if (nom == QLatin1String("TXEMP"))
            despresEmpreses = true;
        else if (despresEmpreses && esCapcaleraDeclaracio(nom))
            marques << QStringLiteral("E_") + (nom == QLatin1String("TXSII") ? QStringLiteral("SII") : nom.mid(2, 3));
    }
    for (const tM72DefTaula& taula : fContext.Taules) {
        if (taula.TipusBaseDades != tM72BD_Empresa)
            continue;
        // The connection's message goes into the error; when it has none, the table's name at
        // least says where the creation stopped.
        if (!fContext.CreaTaula(parNova, taula, tM72DriverElementDefs{te_edEstructura}))
            throw DbEngineError(ekOther, 0, parNova.LastError().Message.isEmpty() ? taula.Nom : parNova.LastError().Message);
        const QString nom = taula.Nom.toUpper();
        // A table is filled right after its own creation, so list order decides what is available:
        // CreaDeclaracionsModel needs the TXEMP rows already copied.
        if (cTaulesCopiades.contains(nom))
            CopiaTaula(taula, actual, QString(), parNova, nom == QLatin1String("TXEMP") ? marques : QStringList());
        else if (esCapcaleraDeclaracio(nom)) {
            const QString model = nom == QLatin1String("TXSII") ? QStringLiteral("SII") : nom.mid(2, 3);
            // A model already in marques had its flags converted while TXEMP was copied, so the
            // last argument is false and the flags are not updated again.
            CreaDeclaracionsModel(model, parNova, !marques.contains(QStringLiteral("E_") + model));
        }
        else if (nom == QLatin1String("TXMOD"))
            ambModuls = CopiaModuls(actual, parNova);
    }
    // These elements are added once all rows are in, so the loading above runs without them.
    progres(cTextCreantProcessos, u' ' + seguent);
    for (const tM72DefTaula& taula : fContext.Taules)
        if (taula.TipusBaseDades == tM72BD_Empresa)
            fContext.CreaTaula(parNova, taula, tM72DriverElementDefs{te_edProcessos});
    progres(cTextPosantExercici, u' ' + seguent);
    // TXINI was copied with the current year in it: a 2024 company's new database would still say
    // 2024 without this. RecalculaModuls comes after, so it finds the new year in place.
    parNova.ExecSQL(QStringLiteral("UPDATE TXINI SET I_EJERCIC=:E"), DbParams({{QStringLiteral("E"), seguent.toInt()}}));
    if (ambModuls) {
        // The next year's activities are computed on a context of their own.
        tM72DadesDeThread context;
        // Engine, server and user are taken from the current context, so that the new one opens
        // the year on the same server.
        context.Engine = fContext.Engine;
        context.IPServidor = fContext.IPServidor;
        context.PosaLUsuari(fContext.LUsuari());
        context.ObraBDEmpresa(seguent, fContext.NumEmpresa());
        RecalculaModuls(context);
        // Closed here, before FerProcesPrimerTancament passes the new year to OnObreEmpresa.
        context.TancaBDEmpresa();
    }
}

// Builds a SELECT and an INSERT from the same column list, so value i read is value i written.
// parCondicio is SQL text put after WHERE as given; when empty, the whole table is copied.
void tTXCICIProces::CopiaTaula(const tM72DefTaula& parTaula, DbConnection& parOrigen, const QString& parCondicio,
                               DbConnection& parDesti, const QStringList& parMarques)
{
    QStringList camps;
    QList<int> marques;
    for (int i = 0; i < parTaula.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp* camp = parTaula.DefCamps->Items(i);
        // Columns with this constraint are left out of both statements, so the new database gives
        // them their values.
        if (camp->Constraints == tcPrimaryKeyGenerator)
            continue;
        // The position counts the columns kept, not those defined: with the generated key at 0
        // skipped, a flag defined at 5 is noted as 4, its place in the row read below.
        if (parMarques.contains(camp->NomCamp, Qt::CaseInsensitive))
            marques << int(camps.size());
        camps << camp->NomCamp;
    }
    const QString llista = camps.join(u',');
    const QString valors = QStringList(camps.size(), QStringLiteral("?")).join(u',');
    tLot lot(parDesti,
             QStringLiteral("INSERT INTO ") + parTaula.Nom + QStringLiteral(" (") + llista + QStringLiteral(") VALUES (")
                 + valors + u')',
             parTaula.Nom, OnLot);
    auto query = parOrigen.Open(QStringLiteral("SELECT ") + llista + QStringLiteral(" FROM ") + parTaula.Nom
                                + (parCondicio.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parCondicio));
    while (query->Next()) {
        QVariantList fila;
        for (int i = 0; i < camps.size(); ++i)
            fila << query->Value(i);
        // The flags are converted before the row is queued; as_const keeps the loop from detaching
        // the list.
        for (const int i : std::as_const(marques))
            fila[i] = MarcaSeguent(fila.at(i));
        lot.Afegeix(fila);
    }
    // The reader is released before the last, partly filled batch is written.
    query.reset();
    lot.Executa();
}

// Reads the filing companies from the new database, prepares the statements once per periodicity
// and runs them company by company in batches.
void tTXCICIProces::CreaDeclaracionsModel(const QString& parModel, DbConnection& parDesti, bool parAjustaMarques)
{
    const QString camp = QStringLiteral("E_") + parModel;
    // Gets rows only when parAjustaMarques is true; otherwise its final Executa() finds nothing to
    // send.
    tLot ajustos(parDesti, QStringLiteral("UPDATE TXEMP SET %1=? WHERE (E_NUMERO=?)").arg(camp), QStringLiteral("TXEMP"), OnLot);
    QList<std::pair<qint64, QString>> declarants;
    {
        // Only the columns looked at: the company table is wide. Whether it has the model's
        // periodicity is asked of a statement that reads no row.
        bool ambPeriodicitat = false;
        // The SII is asked for no periodicity column and is treated as yearly.
        if (parModel != QLatin1String("SII")) {
            auto columnes = parDesti.Open(QStringLiteral("SELECT * FROM TXEMP WHERE 1=0"));
            ambPeriodicitat = columnes->FieldIndex(camp + QStringLiteral("_PER")) >= 0;
        }
        auto query = parDesti.Open(QStringLiteral("SELECT E_NUMERO,") + camp
                                   + (ambPeriodicitat ? u',' + camp + QStringLiteral("_PER") : QString())
                                   + QStringLiteral(" FROM TXEMP ORDER BY E_NUMERO"));
        while (query->Next()) {
            const qint64 numero = query->Value(0).toLongLong();
            const QString valor = query->Value(1).toString().trimmed();
            // A company that files the model goes on the list with its letter, or with "A" when
            // the table has no periodicity column for the model.
            if (valor == QLatin1String("S"))
                declarants.append({numero, ambPeriodicitat ? query->Value(2).toString().trimmed() : QStringLiteral("A")});
            else if (!parAjustaMarques)
                continue;
            else if (valor == QLatin1String("D"))
                ajustos.Afegeix({QStringLiteral("N"), numero});
            else
                ajustos.Afegeix({QVariant(QMetaType(QMetaType::QString)), numero});
        }
    }
    // The statements of a periodicity differ from company to company only in the company's
    // number: each is made once, and the companies' returns go in batches, each in one
    // transaction (a refused one ends the rollover, which removes the new year).
    const SqlDialect dialecte = SqlDialectOf(parDesti);
    QHash<QString, QStringList> sentencies;
    QHash<QString, QList<tSentenciaEmpresa>> sentenciesEmpresa;
    // Returns a reference into the hash, which holds until the next insertion. The loops below
    // finish with one letter's statements before asking for another's.
    const auto sentenciesDe = [&](const QString& parPeriodicitat) -> const QStringList& {
        auto it = sentencies.find(parPeriodicitat);
        if (it == sentencies.end()) {
            const auto [primer, ultim] = periodes(parModel, parPeriodicitat);
            tTXArraySQL sql;
            DonaSQLCreaDeclaracionsPeriodes(parModel, primer, ultim, sql, &fContext);
            QStringList llestes;
            // One array entry may hold several statements, so all are joined and split again into
            // single ones. The line break before the semicolon keeps it out of a line comment that
            // ends an entry.
            for (const QString& sentencia : SplitSqlScript(sql.join(QStringLiteral("\n;")), dialecte == SqlDialect::MySql))
                llestes << ExpandeixEscapesSQL(sentencia, dialecte);
            it = sentencies.insert(parPeriodicitat, llestes);
        }
        return *it;
    };
    // The same cache with the statements already made positional, used by the branch that is not
    // MySQL.
    const auto sentenciesEmpresaDe = [&](const QString& parPeriodicitat) -> const QList<tSentenciaEmpresa>& {
        auto it = sentenciesEmpresa.find(parPeriodicitat);
        if (it == sentenciesEmpresa.end()) {
            QList<tSentenciaEmpresa> llestes;
            for (const QString& sentencia : sentenciesDe(parPeriodicitat))
                llestes.append(tSentenciaEmpresa(sentencia, dialecte == SqlDialect::MySql));
            it = sentenciesEmpresa.insert(parPeriodicitat, llestes);
        }
        return *it;
    };
    for (qsizetype inici = 0; inici < declarants.size(); inici += cFilesPerLotTancament) {
        // With 250 companies the ranges are 0 to 99, 100 to 199 and 200 to 249; min cuts the last
        // one short.
        const qsizetype fi = std::min(declarants.size(), inici + qsizetype(cFilesPerLotTancament));
        try {
            DbTransactionScope transaccio(parDesti);
            if (dialecte == SqlDialect::MySql) {
                tInsercioMultiple insercio(parDesti);
                for (qsizetype k = inici; k < fi; ++k) {
                    const auto& [numero, periodicitat] = declarants.at(k);
                    for (const QString& sentencia : sentenciesDe(periodicitat))
                        insercio.Afegeix(sentencia, numero);
                }
                // Must come before the commit: rows still held in memory would otherwise be lost
                // with the object.
                insercio.Envia();
            } else {
                for (qsizetype k = inici; k < fi; ++k) {
                    const auto& [numero, periodicitat] = declarants.at(k);
                    for (const tSentenciaEmpresa& sentencia : sentenciesEmpresaDe(periodicitat))
                        sentencia.Executa(parDesti, numero);
                }
            }
            transaccio.Commit();
        } catch (const DbEngineError&) {
            // Passed on with the connection's message, so that the reason travels up through
            // omple.
            throw DbEngineError(ekOther, 0, parDesti.LastError().Message);
        }
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    // Flushes the flag updates left under a full batch.
    ajustos.Executa();
}

// Rebuilds each activity as a next-year record instead of copying its row. The one list of fields
// drives the INSERT, the reading and the writing, so the values stay in step with the columns.
bool tTXCICIProces::CopiaModuls(DbConnection& parOrigen, DbConnection& parDesti)
{
    const std::vector<tTXCampActivitat>& campsActivitat = CampsActivitat();
    QStringList noms;
    for (const tTXCampActivitat& camp : campsActivitat)
        noms << camp.Nom;
    tLot altes(parDesti,
               QStringLiteral("INSERT INTO TXMOD (") + noms.join(u',') + QStringLiteral(") VALUES (")
                   + QStringList(noms.size(), QStringLiteral("?")).join(u',') + u')',
               QStringLiteral("TXMOD"), OnLot);
    bool copiada = false;
    // Excluded activities are not carried; the company's following ones close the gap.
    int empresaAnterior = -1;
    int exclosesEmpresa = 0;
    // The order is needed: the counter of excluded activities works only if a company's rows come
    // together and in ascending M_ORDEN.
    auto query = parOrigen.Open(QStringLiteral("SELECT * FROM TXMOD ORDER BY M_EMPRESA, M_ORDEN"));
    while (query->Next()) {
        tTXActivitatDades anterior;
        InicialitzaActivitatDades(anterior);
        // A field that the source table lacks keeps the value InicialitzaActivitatDades gave it.
        for (const tTXCampActivitat& camp : campsActivitat)
            if (query->FieldIndex(camp.Nom) >= 0)
                PosaValorCampActivitat(anterior, camp, query->Value(camp.Nom));
        if (anterior.M_EMPRESA != empresaAnterior) {
            empresaAnterior = anterior.M_EMPRESA;
            exclosesEmpresa = 0;
        }
        // Skipped but counted: with orders 1, 2 and 3 and the second excluded, the third is
        // written as 3 - 1 = 2.
        if (EsEpigrafExclosModuls2016(anterior.M_EPI.trimmed())) {
            ++exclosesEmpresa;
            continue;
        }
        // Starts from a blank record, so nothing of this year passes over except the three
        // identifying fields and what TXImportaModulsExerciciAnterior sets.
        tTXActivitatDades nova;
        InicialitzaActivitatDades(nova);
        nova.M_EMPRESA = anterior.M_EMPRESA;
        nova.M_EPI = anterior.M_EPI;
        nova.M_ORDEN = anterior.M_ORDEN - exclosesEmpresa;
        TXImportaModulsExerciciAnterior(nova, anterior);
        QVariantList fila;
        for (const tTXCampActivitat& camp : campsActivitat)
            fila << ValorCampActivitat(nova, camp);
        altes.Afegeix(fila);
        copiada = true;
    }
    query.reset();
    altes.Executa();
    // False for an empty table or one with excluded activities alone; omple then skips the
    // recalculation.
    return copiada;
}
