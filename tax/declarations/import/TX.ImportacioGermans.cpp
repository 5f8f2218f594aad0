/*
 * Fills tax returns with data read from the company databases of sibling products. The LEDGA7,
 * KORVA7 and PLEXORA7 entry points share one walk, which selects the undated returns, opens the
 * matching sibling database for each and passes it to a method of the importer; the SALARO7 one
 * handles a single company without the walk. The databases are opened through a separate context
 * from CreaContextGerma, whose table definitions come from a map that must be filled beforehand by
 * InstallaEsquemesGermans or RegistraEsquemaGerma. Progress, cancelling and notices go through the
 * optional hooks of the shared EntornImportacio.
 */
#include "TX.ImportacioGermans.h"

#include "AccountingSchema.h"
#include "CommercialSchema.h"
#include "DbConnection.h"
#include "ImportStatementLines.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "PayrollSchema.h"

#include <QMap>
#include <QSet>

namespace {

// A string holding the single character of code 1, which separates the fields both in the company
// list entries and in IPServidor.
const QString cCodi1 = QString(QChar(1));

// The map lives inside the function, so it is made on first use and a registration works however
// early it runs. Callers get a reference to the one shared map.
QMap<QString, tM72InicialitzaDefinicioTaulesEmpresa>& Esquemes()
{
    static QMap<QString, tM72InicialitzaDefinicioTaulesEmpresa> esquemes;
    return esquemes;
}

// The company numbers of the sibling product's list of the exercise.
QSet<int> EmpresesGerma(tM72DadesDeThread& parThread, const QString& parPrograma2)
{
    QSet<int> empreses;
    // Numbers are compared, not texts, so zero padding does not matter: a second field of "00012"
    // gives 12. A field that is not a number gives 0.
    for (const QString& entrada : parThread.DonaCopiaLlistaEmpreses(parPrograma2, parThread.Exercici()))
        empreses.insert(DonaCampSeparat(entrada, 2, cCodi1).toInt());
    return empreses;
}

// Opens a sibling company database; false when it does not open (missing, not a database).
bool ObreBDGerma(tTXDadesDeThread& parContext, const QString& parPrograma2, int parExercici, int parEmpresa,
                 DbConnection& parConnexio)
{
    try {
        parContext.ObraBDEmpresaDeterminada(parPrograma2, QString::number(parExercici),
                                            FormataNumEmpresa(QString::number(parEmpresa)), parConnexio);
    } catch (const EM72Error&) {
        // The engine's refusal: the company is listed as not imported.
        return false;
    }
    // An open that ends without an error still counts as failed when the connection is not up.
    return parConnexio.Connected();
}

// Can be called on a connection that was never opened or failed to open, so the walk closes both
// of its connections without tracking their state.
void Desconnecta(DbConnection& parConnexio)
{
    if (parConnexio.Connected())
        parConnexio.Disconnect();
}

// One row of the returns to fill: the return's company and the company of the sibling product.
struct tFilaImportacio {
    // The company whose return is filled, passed to the importer; Clau picks the database that is
    // opened. They differ just for a co-owner company.
    int Empresa = 0;
    int Clau = 0;
    Money Percentatge = Money(100);
    QString Modalitat;
    QString Tipus;
};

// Returns the undated returns of the period, ordered by company; a parEmpresa of -1 leaves out the
// company filter. For accounting, model 130 and company 5 the text selects D_EMPRESA and the four
// E_130 columns from TX130 joined to TXEMP, with D_EMPRESA, D_NUM_DEC and D_PERIODO bound as
// parameters.
QList<tFilaImportacio> FilesAOmplir(tM72DadesDeThread& parThread, const QString& parModel, bool parComptabilitat,
                                    bool parPLEXORA7, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                                    int parDeclaracioDesti)
{
    // PLEXORA7 also arrives here as accounting, because it uses the same "LG" code, so its model
    // 130 rows carry the co-owner data too.
    const bool comunera = parComptabilitat && parModel == QLatin1String("130");
    QString sql = QStringLiteral("SELECT D_EMPRESA") +
                  (comunera ? QStringLiteral(",E_130_NCON,E_130_POR,E_130_MOD,E_130_TIP") : QString()) +
                  QStringLiteral(" FROM TX") + parModel + cCRLF;
    // The E_130 columns need TXEMP. For PLEXORA7 the inner join also drops returns whose company
    // has no row there.
    if (comunera || parPLEXORA7)
        sql += QStringLiteral("JOIN TXEMP ON (E_NUMERO=D_EMPRESA)") + cCRLF;
    sql += QStringLiteral("WHERE ");
    tM72Opcions params = DbParams({{QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)}});
    if (parEmpresa != -1) {
        sql += QStringLiteral("(D_EMPRESA=:pEMPRESA) AND");
        params.fPosaValorOpcio(QStringLiteral("pEMPRESA"), parEmpresa);
    }
    // The accounting product fills the shown later return; the others the first one.
    const int numero = parComptabilitat && !parPLEXORA7 && parComplementaria ? parDeclaracioDesti : 0;
    params.fPosaValorOpcio(QStringLiteral("pNUM_DEC"), numero);
    sql += QStringLiteral(" (D_NUM_DEC=:pNUM_DEC) AND (D_PERIODO=:pPERIODO)") + cCRLF + QStringLiteral("AND (D_FECHA IS NULL)")
           + cCRLF + QStringLiteral("ORDER BY D_EMPRESA,D_PERIODO");
    // The rows are copied to a list before the walk starts, so the count for the progress bar can
    // be taken first and no query is being read while the importer works.
    QList<tFilaImportacio> files;
    auto query = parThread.GetConnexioEmpresa().Open(sql, params);
    while (query->Next()) {
        tFilaImportacio fila;
        fila.Empresa = query->Value(0).toInt();
        fila.Clau = fila.Empresa;
        if (comunera) {
            // A co-owner company (E_130_NCON) is read in its own accounting database, for the
            // whole-number part of its percentage (100 when none).
            const QString ncon = query->Value(1).toString().trimmed();
            // With company 5 and an E_130_NCON of "12", return 5 is filled from database 12; a
            // blank value keeps 5 for both.
            if (!ncon.isEmpty())
                fila.Clau = ncon.toInt();
            const Money percentatge = Money::fromVariant(query->Value(2));
            // Dividing and multiplying by UnitsPerWhole drops the decimals: 33.50 becomes 33. A
            // null or zero percentage keeps the default of 100.
            if (!query->Value(2).isNull() && !percentatge.isZero())
                fila.Percentatge = Money::fromUnits(percentatge.units() / Money::UnitsPerWhole * Money::UnitsPerWhole);
            fila.Modalitat = query->Value(3).toString().trimmed();
            fila.Tipus = query->Value(4).toString().trimmed();
        }
        files << fila;
    }
    return files;
}

// The walk shared by the accounting, commercial and PLEXORA7 drivers.
bool RecorreEmpreses(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread,
                     const QString& parParaula, const QString& parPrograma2, bool parPLEXORA7, int parEmpresa,
                     tPeriode parPeriode, bool parComplementaria, int parDeclaracioDesti, const tM72Opcions& parOpcions)
{
    const bool comptabilitat = parPrograma2 == QLatin1String("LG");
    const bool totes = parEmpresa == -1;
    // When all companies are walked, the importer is told that the return is not a complementary
    // one, whatever the form says.
    const bool complementaria = totes ? false : parComplementaria;
    const QString pestanya = parOpcions.fBuscaValorOpcio(QStringLiteral("NomPestanyaFormulari")).toString();
    tTXEntornImportacio& entorn = EntornImportacio();
    // Made by the first problem written: a walk without any makes no table.
    tTXErrorsImportacio errors;
    const QList<tFilaImportacio> files = FilesAOmplir(parThread, parImportador.Model(), comptabilitat, parPLEXORA7,
                                                      parEmpresa, parPeriode, parComplementaria, parDeclaracioDesti);
    const int exercici = parThread.Exercici().toInt();
    QStringList noImportades;
    {
        // The block ends the context, and with it the sibling connections it holds, before any
        // notice is shown to the user.
        std::unique_ptr<tTXDadesDeThread> context = CreaContextGerma(parPrograma2, parThread);
        const QSet<int> llista = EmpresesGerma(parThread, parPrograma2);
        // Counts the rows that will advance the progress bar, since unlisted companies are skipped
        // before that step: three returns with one unlisted give a maximum of 2.
        int aImportar = 0;
        for (const tFilaImportacio& fila : files)
            if (llista.contains(fila.Clau))
                ++aImportar;
        const bool progres = entorn.HiHaProgres && entorn.HiHaProgres();
        if (aImportar > 0 && progres && entorn.ProgresMaxim)
            entorn.ProgresMaxim(aImportar);
        for (const tFilaImportacio& fila : files) {
            // Pending messages are handled before asking about cancelling, so that a cancel made
            // during the previous company is seen before the next one opens.
            if (entorn.ProcessaMissatges)
                entorn.ProcessaMissatges();
            if (entorn.Cancelat && entorn.Cancelat()) {
                // Emptying the list makes a cancelled walk return true without a notice. Companies
                // already imported stay so, and problems already written are still shown at the
                // end.
                noImportades.clear();
                break;
            }
            if (!llista.contains(fila.Clau)) {
                noImportades << QString::number(fila.Empresa);
                continue;
            }
            if (progres) {
                if (entorn.ProgresText)
                    entorn.ProgresText(TextImportacio(25759, {QString::number(fila.Empresa), parParaula}));
                if (entorn.ProgresAvanca)
                    entorn.ProgresAvanca();
            }
            // Both connections belong to the context and are used again for each row, so every
            // path that opens them must close them before the next turn.
            DbConnection& actual = context->GetConnexioEmpresa();
            DbConnection& anterior = context->ConnexioEmpresaAnterior();
            if (!ObreBDGerma(*context, parPrograma2, exercici, fila.Clau, actual)) {
                noImportades << QString::number(fila.Clau);
                Desconnecta(actual);
                continue;
            }
            // The previous exercise is not checked: a hook that needs it finds it closed.
            if (!parPLEXORA7)
                ObreBDGerma(*context, parPrograma2, exercici - 1, fila.Clau, anterior);
            // Repeated for each row, once its database is open, because the same context moves
            // from one company to the next.
            context->Programa2Forcat = parPrograma2;
            context->RefrescaValorsTaulaINI();
            bool importada = false;
            // The order of the tests matters. PLEXORA7 goes first because comptabilitat is true
            // for it as well; what is not accounting is then KORVA7. In accounting, a page name
            // other than "pestanya1" in any letter case, an empty one included, takes the page
            // method; on that first page model 130 alone gets the co-owner data.
            if (parPLEXORA7)
                importada = parImportador.Importa1EmpresaDePLEXORA7(fila.Empresa, *context, parPeriode, complementaria,
                                                                    parDeclaracioDesti, errors, pestanya);
            else if (!comptabilitat)
                importada = parImportador.Importa1EmpresaDeKORVA7(fila.Empresa, *context, parPeriode, complementaria,
                                                                  parDeclaracioDesti, errors);
            else if (pestanya.compare(QLatin1String("pestanya1"), Qt::CaseInsensitive) != 0)
                importada = parImportador.Importa1EmpresaDeLEDGA7Pagina(fila.Empresa, *context, parPeriode, complementaria,
                                                                        parDeclaracioDesti, errors, pestanya);
            else if (parImportador.Model() != QLatin1String("130"))
                importada = parImportador.Importa1EmpresaDeLEDGA7(fila.Empresa, *context, parPeriode, complementaria,
                                                                  parDeclaracioDesti, errors);
            else
                importada = parImportador.Importa1EmpresaDeLEDGA7Comunera(
                    fila.Empresa, *context, parPeriode, complementaria, parDeclaracioDesti, fila.Clau, fila.Percentatge,
                    fila.Modalitat, fila.Tipus, errors);
            // A false from the importer is reported when one company was asked for. In a walk of
            // all companies it does not count; just the unlisted and unopened ones are.
            if (!importada && !totes)
                noImportades << QString::number(fila.Empresa);
            Desconnecta(anterior);
            Desconnecta(actual);
        }
    }
    // True also when no return matched. Problems in errors do not change the result, they are just
    // shown.
    const bool resposta = noImportades.isEmpty();
    if (!resposta) {
        if (totes && entorn.AmagaProgres)
            entorn.AmagaProgres();
        // The notice for all companies lists the numbers, such as "3,7"; the one for a single
        // company names just the program.
        if (entorn.Avis)
            entorn.Avis(totes ? TextImportacio(25732, {parParaula, noImportades.join(u',')})
                              : TextImportacio(25760, {parParaula}));
    }
    if (!errors.Buida() && entorn.MostraLlistaErrors)
        entorn.MostraLlistaErrors(parImportador.Model(), errors);
    return resposta;
}

}  // namespace

tTXDadesDeThread::tTXDadesDeThread(tM72InicialitzaDefinicioTaulesEmpresa parDefinicio) : tM72DadesDeThread(parDefinicio)
{
}

// Codes are kept in upper case, so "lg" and "LG" are the same entry. Registering a code again
// replaces its definition.
void RegistraEsquemaGerma(const QString& parPrograma2, tM72InicialitzaDefinicioTaulesEmpresa parDefinicio)
{
    Esquemes().insert(parPrograma2.toUpper(), parDefinicio);
}

// Gives nullptr for an unregistered code, which CreaContextGerma turns into an error.
tM72InicialitzaDefinicioTaulesEmpresa DonaEsquemaGerma(const QString& parPrograma2)
{
    return Esquemes().value(parPrograma2.toUpper(), nullptr);
}

// Must run before the first import, or CreaContextGerma throws for these three codes.
void InstallaEsquemesGermans()
{
    RegistraEsquemaGerma(QStringLiteral("LG"), &DefineixTaulesEmpresaLG);
    RegistraEsquemaGerma(QStringLiteral("KV"), &DefineixTaulesEmpresaKV);
    RegistraEsquemaGerma(QStringLiteral("PY"), &DefineixTaulesEmpresaPY);
}

// Returns a new context owned by the caller, with the engine, server, user, exercise, disc and
// date of the main one but the sibling's table definitions. No database is opened here, and the
// company name is left empty.
std::unique_ptr<tTXDadesDeThread> CreaContextGerma(const QString& parPrograma2, tM72DadesDeThread& parPrincipal)
{
    const tM72InicialitzaDefinicioTaulesEmpresa definicio = DonaEsquemaGerma(parPrograma2);
    if (!definicio)
        throw EM72Error(QStringLiteral("No se conocen las tablas del programa ") + parPrograma2 + u'.');
    auto context = std::make_unique<tTXDadesDeThread>(definicio);
    context->Engine = parPrincipal.Engine;
    context->IPServidor = parPrincipal.IPServidor;
    context->PosaLUsuari(parPrincipal.LUsuari());
    context->PosaNomUsuari(parPrincipal.NomUsuari());
    context->PosaExercici(parPrincipal.Exercici());
    context->PosaDiscEmpresesFireBird(parPrincipal.DiscEmpresesFireBird());
    context->PosaDataUsuari(parPrincipal.DataUsuari());
    context->PosaNomEmpresa(QString());
    return context;
}

bool ImportaDeLEDGA7oKORVA7(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread,
                            const QString& parPrograma, int parEmpresa, tPeriode parPeriode,
                            bool parComplementariaFormulari, int parDeclaracioDesti, const tM72Opcions& parOpcions)
{
    QString programa2;
    if (parPrograma == QLatin1String("LEDGA7"))
        programa2 = QStringLiteral("LG");
    else if (parPrograma == QLatin1String("KORVA7"))
        programa2 = QStringLiteral("KV");
    else
        throw EM72Error(QStringLiteral("Programa no soportado"));
    // Asked for a single LEDGA7 company, whatever the model. A refusal ends the import with true
    // before anything is opened, so the caller does not take it as a failure.
    if (programa2 == QLatin1String("LG") && parEmpresa != -1) {
        int comunera = parEmpresa;
        Money percentatge(100);
        QString modalitat;
        QString tipus;
        if (!parImportador.DemanaDadesComunera(parEmpresa, comunera, percentatge, modalitat, tipus))
            return true;
    }
    return RecorreEmpreses(parImportador, parThread, parPrograma, programa2, false, parEmpresa, parPeriode,
                           parComplementariaFormulari, parDeclaracioDesti, parOpcions);
}

// PLEXORA7 reads the same "LG" databases as LEDGA7; the true flag is what selects its own importer
// method and skips the previous exercise.
bool ImportaDePLEXORA7(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread, int parEmpresa,
                       tPeriode parPeriode, bool parComplementariaFormulari, int parDeclaracioDesti,
                       const tM72Opcions& parOpcions)
{
    return RecorreEmpreses(parImportador, parThread, QStringLiteral("PLEXORA7"), QStringLiteral("LG"), true, parEmpresa,
                           parPeriode, parComplementariaFormulari, parDeclaracioDesti, parOpcions);
}

bool ImportaDeSALARO7(const tTXProcessosImportacio& parImportador, tM72DadesDeThread& parThread, int parEmpresa,
                      tPeriode parPeriode, bool parComplementariaFormulari, int parDeclaracioDesti,
                      bool parEsNominaM61)
{
    std::unique_ptr<tTXDadesDeThread> context = CreaContextGerma(QStringLiteral("PY"), parThread);
    // This case passes a null context and opens no database, so the importer's method must accept
    // nullptr. The "PY" definition is still needed, as the context is made before this test.
    if (parEsNominaM61)
        return parImportador.Importa1EmpresaDeSALARO7(parEmpresa, nullptr, parPeriode, parComplementariaFormulari,
                                                      parDeclaracioDesti);
    DbConnection& connexio = context->GetConnexioEmpresa();
    // The database is that of the thread's current company, while parEmpresa is what the importer
    // receives as the company of the return.
    ObreBDGerma(*context, QStringLiteral("PY"), parThread.Exercici().toInt(), parThread.NumEmpresa().toInt(), connexio);
    context->Programa2Forcat = QStringLiteral("PY");
    context->RefrescaValorsTaulaINI();
    const bool resposta = parImportador.Importa1EmpresaDeSALARO7(parEmpresa, context.get(), parPeriode,
                                                                 parComplementariaFormulari, parDeclaracioDesti);
    Desconnecta(connexio);
    return resposta;
}

// Builds the argument text from the thread's connection data. With server "srv", user "ana",
// Firebird, disc "D:" and no SSL it gives "-ssrv -uana -efirebird  -dD: ".
QString DonaParametresConnexioTransformacio(const tM72DadesDeThread& parThread, const QStringList& parArguments)
{
    const QString servidor = DonaCampSeparat(parThread.IPServidor, 1, cCodi1);
    const QString usuari = DonaCampSeparat(parThread.IPServidor, 2, cCodi1);
    bool ssl = false;
    for (const QString& argument : parArguments)
        if (argument.toUpper() == QLatin1String("/SSL") || argument.toUpper() == QLatin1String("-SSL"))
            ssl = true;
    const bool mysql = parThread.Engine == te_MySql;
    QString resultat = QStringLiteral("-s") + servidor + u' ' + QStringLiteral("-u") + usuari + u' ' + QStringLiteral("-e")
                       + (mysql ? QStringLiteral("mysql") : QStringLiteral("firebird")) + u' ';
    // An absent option still adds its space, so the text can hold double spaces and ends with at
    // least one. The disc is given for Firebird and left out for MySQL.
    resultat += (ssl ? QStringLiteral("/SSL") : QString()) + u' ';
    resultat += (mysql ? QString() : QStringLiteral("-d") + parThread.DiscEmpresesFireBird()) + u' ';
    return resultat;
}
