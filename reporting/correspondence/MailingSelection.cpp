/*
 * Builds the SQL that selects the recipients of a mailing, reads them without leaving changes
 * behind, and prepares the subjects and log lines of backups sent by e-mail. The selection grows
 * in steps: a condition for the medium, then the user's own conditions, then the full statement,
 * which tM72ConsultaDestinataris runs. That class opens its reading connection or transaction at
 * the first read and releases it in its destructor. The SQL helpers take a flag for SQLite,
 * because the way to take a field's first character differs between engines.
 */
#include "MailingSelection.h"

#include "CopiaSeguretatFormat.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Zevu.h"
#include "Spooler.h"

namespace {

// Each condition built here comes wrapped, so pieces can be joined with AND and OR without
// operator precedence changing their meaning.
QString EntreParentesis(const QString& parText)
{
    return u'(' + parText + u')';
}

QString CondicioEsNul(const QString& parCamp)
{
    return EntreParentesis(parCamp + QStringLiteral(" IS NULL"));
}

QString CondicioNoEsNul(const QString& parCamp)
{
    return EntreParentesis(parCamp + QStringLiteral(" IS NOT NULL"));
}

// A field that does not begin with "-": the mark with which an adviser keeps a record's address
// or e-mail from being used.
QString CondicioSenseGuio(const QString& parCamp, bool parSqlite)
{
    // For a null field the comparison is neither true nor false, so the row is left out, just as
    // if it carried the mark.
    return EntreParentesis(PrimerCaracterSQL(parCamp, parSqlite) + QStringLiteral("<>'-'"));
}

QString CondicioTeAdreca(const QString& parCampDomicili, bool parSqlite)
{
    return EntreParentesis(CondicioNoEsNul(parCampDomicili) + QStringLiteral(" AND ") + CondicioSenseGuio(parCampDomicili, parSqlite));
}

// The company number as the subjects write it: "0001" is 1.
QString NumeroEmpresaEnAssumpte(const QString& parNumero)
{
    // Text that is not a whole number is kept as written, only trimmed: "0012" gives "12", but
    // "A01" stays "A01".
    const QString numero = parNumero.trimmed();
    bool esNumero = false;
    const int valor = numero.toInt(&esNumero);
    return esNumero ? QString::number(valor) : numero;
}

QString EmpresaEnAssumpte(const tM72EmpresaEnviament& parEmpresa)
{
    // The outer trim removes the joining space when the number or the name is empty.
    return (NumeroEmpresaEnAssumpte(parEmpresa.Numero) + u' ' + parEmpresa.Nom).trimmed();
}

bool EsCopiaDUnaEmpresa(tM72TipusEnviamentAdjunts parTipus)
{
    return parTipus == teaCopiaSeguretat || parTipus == teaComunicacions || parTipus == teaComptabilitzacio;
}

}  // namespace

bool EsConnexioSqlite(const DbConnection& parConnexio)
{
    return parConnexio.Param(QStringLiteral("DriverID")).trimmed().toUpper() == QLatin1String("SQLITE");
}

QString PrimerCaracterSQL(const QString& parCamp, bool parSqlite)
{
    // SQLite does not know the SUBSTRING ... FROM ... FOR form, so it gets SUBSTR with the same
    // position and length.
    if (parSqlite)
        return QStringLiteral("SUBSTR(") + parCamp + QStringLiteral(",1,1)");
    return QStringLiteral("SUBSTRING(") + parCamp + QStringLiteral(" FROM 1 FOR 1)");
}

QString SeleccioDestinatarisPerMedi(tM72CorrespondenciaTipusEnviament parMedi, tM72SeleccioCartes parCartes,
                                    const QString& parCampEMail, const QString& parCampDomicili, bool parSqlite)
{
    // No IS NOT NULL is needed here: a null e-mail makes both comparisons unknown and the row
    // drops out.
    if (parMedi == teEMail)
        return EntreParentesis(EntreParentesis(parCampEMail + QStringLiteral("<>''")) + QStringLiteral(" AND ")
                          + CondicioSenseGuio(parCampEMail, parSqlite));
    if (parCartes == tM72SeleccioCartes::Todos)
        return CondicioTeAdreca(parCampDomicili, parSqlite);
    // Having no e-mail covers three cases: null, empty, and marked with a leading "-". The null
    // test must be explicit, because comparing null with '' never gives true. An adviser's mark on
    // the e-mail thus moves the recipient to the letters.
    const QString senseEMail = EntreParentesis(CondicioEsNul(parCampEMail) + QStringLiteral(" OR ")
                                          + EntreParentesis(parCampEMail + QStringLiteral("=''")) + QStringLiteral(" OR ")
                                          + EntreParentesis(PrimerCaracterSQL(parCampEMail, parSqlite) + QStringLiteral("='-'")));
    return EntreParentesis(senseEMail + QStringLiteral(" AND ") + CondicioTeAdreca(parCampDomicili, parSqlite));
}

QString AfegeixCondicionsEnviament(const QString& parSeleccio, const QString& parCondicions)
{
    if (parCondicions.trimmed().isEmpty())
        return parSeleccio;
    // The parentheses keep an OR typed by the user inside its own group: "A=1 OR B=2" narrows the
    // selection instead of adding rows to it. Dates are converted only in the user's part, not in
    // the selection.
    return EntreParentesis(parSeleccio) + QStringLiteral(" AND ") + EntreParentesis(ConverteixDatesSQL(parCondicions));
}

QString ConsultaEnviamentSerie(const QString& parTaulaOSelect, const QString& parSeleccio)
{
    // The test is case sensitive, so a statement must have SELECT in capitals; anything else is
    // taken as a table name. A statement must also contain "[condicionswhere]", since the
    // selection enters only there, at each place where the mark appears.
    if (!parTaulaOSelect.contains(QLatin1String("SELECT")))
        return QStringLiteral("SELECT * FROM ") + parTaulaOSelect + QStringLiteral(" WHERE ") + parSeleccio;
    QString consulta = parTaulaOSelect;
    return consulta.replace(QLatin1String("[condicionswhere]"), parSeleccio);
}

QString ConsultaDestinatariUnic(const QString& parTaula, const QString& parCampNumero)
{
    // The number is left as parameter P1, which the caller must bind when opening the query; the
    // table and field names go straight into the text.
    return QStringLiteral("SELECT * FROM ") + parTaula + QStringLiteral(" WHERE ") + parCampNumero
           + QStringLiteral("=:P1");
}

QString DiaHoraEnviament(bool parEnSerie, const QString& parMinuts, const QDateTime& parAra)
{
    // Only a series with a delay gets a time; an empty result means that none was set. For "90"
    // the time is parAra plus 5400 seconds, and the product is computed in 64 bits so that a large
    // number of minutes does not overflow.
    const int minuts = TexteAEnter(parMinuts);
    if (!parEnSerie || minuts == 0)
        return QString();
    return tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(parAra.addSecs(qint64(minuts) * 60));
}

// ---- The recipient query

tM72ConsultaDestinataris::tM72ConsultaDestinataris(DbConnection& parConnexio, const QString& parSQL,
                                                   const tM72Opcions& parParametres)
    : fConnexio(parConnexio), fSQL(parSQL), fParametres(parParametres)
{
}

// The order matters: the open result goes first because it still uses the connection, then the
// transaction is rolled back, then the connection is closed. When the caller already had a
// transaction open on a SQLite connection, fTransaccioPropia is false and that transaction is left
// alone.
tM72ConsultaDestinataris::~tM72ConsultaDestinataris()
{
    fResultat.reset();
    DbConnection& lectura = fConnexioPropia ? *fConnexioPropia : fConnexio;
    try {
        if (fTransaccioPropia && lectura.InTransaction())
            lectura.Rollback();
    } catch (const DbEngineError&) {
        // The engine keeps nothing of a read-only transaction; its connection goes below.
    }
    if (fConnexioPropia)
        fConnexioPropia->Disconnect();
}

// Chooses where to read at the first call and keeps to it. SQLite reads through the caller's
// connection, inside a transaction already open or one started here; other engines get a second
// connection with the same parameters and a read-only transaction.
DbConnection& tM72ConsultaDestinataris::Lectura()
{
    if (fConnexioPropia)
        return *fConnexioPropia;
    if (EsConnexioSqlite(fConnexio)) {
        if (!fTransaccioPropia && !fConnexio.InTransaction()) {
            fConnexio.StartTransaction();
            fTransaccioPropia = true;
        }
        return fConnexio;
    }
    auto lectura = std::make_unique<DbConnection>();
    lectura->Params() = fConnexio.Params();
    lectura->Connect();
    lectura->StartTransactionReadOnly();
    fTransaccioPropia = true;
    // Stored only once connecting and starting have both worked; if either raises, the half-made
    // connection is discarded and the next call tries again.
    fConnexioPropia = std::move(lectura);
    return *fConnexioPropia;
}

tM72ArrayOfVariant tM72ConsultaDestinataris::PrimeraFila(const QString& parSQL, const tM72Opcions& parParametres)
{
    // Uses a query of its own, so the rows opened by Obre are not disturbed; it is released on
    // return. No row gives an empty list, which callers must check before taking a value.
    auto consulta = Lectura().Open(parSQL, parParametres);
    if (!consulta->Next())
        return {};
    return consulta->Values();
}

DbQuery& tM72ConsultaDestinataris::Obre()
{
    // The earlier result is released before the query is opened again, so a reference from a
    // previous call is no longer valid. The new one lasts until the next call or the end of this
    // object.
    fResultat.reset();
    fResultat = Lectura().Open(fSQL, fParametres);
    return *fResultat;
}

// ---- Backups sent by e-mail

QString AssumpteEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus, const QString& parPrograma,
                                 const tM72EmpresaEnviament& parEmpresa, const QString& parAssumpte,
                                 const QString& parPrefixComunicacions)
{
    // teaNormal has to leave here: it lies before teaCopiaSeguretat, and the subtraction below
    // would give a negative index for the mark. The first backup kind gives 0 and
    // teaComptabilitzacio gives 6.
    if (parTipus == teaNormal)
        return parAssumpte;
    const QString marca = DonaMarcaTipusCopia(int(parTipus) - int(teaCopiaSeguretat));
    const QString exercici = QStringLiteral(" (") + parEmpresa.Exercici + u')';
    switch (parTipus) {
    case teaCopiaSeguretat_Textos:
        return marca;
    case teaCopiaSeguretat:
    case teaComptabilitzacio:
        return marca + parPrograma + u' ' + EmpresaEnAssumpte(parEmpresa) + exercici;
    case teaComunicacions: {
        QString assumpte = marca + parPrograma + u' ' + EmpresaEnAssumpte(parEmpresa);
        // The prefix is removed by its length alone, without comparing it, so parAssumpte must
        // really begin with it. What remains goes between the company and the year.
        const QString resta = parAssumpte.mid(parPrefixComunicacions.size()).trimmed();
        if (!resta.isEmpty())
            assumpte += u' ' + resta;
        return assumpte + exercici;
    }
    default:
        return marca + parPrograma;
    }
}

int TipusZevuEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus)
{
    // teaCopiaSeguretat (1) is kind 4, teaComptabilitzacio (7) kind 10.
    return parTipus == teaNormal ? 0 : int(parTipus) + 3;
}

QStringList LiniesZevuEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus, const tM72EmpresaEnviament& parEmpresa,
                                       const QString& parEMail)
{
    // The company and year lines appear only for the kinds that copy one company. The number is
    // padded here, "1" to "0001", the opposite of what the subjects do.
    QStringList linies;
    if (EsCopiaDUnaEmpresa(parTipus)) {
        linies << QStringLiteral("Empresa: ") + OmpleEsquerra(parEmpresa.Numero.trimmed(), 4, QStringLiteral("0"))
                      + u' ' + parEmpresa.Nom.trimmed()
               << QStringLiteral("Ejercicio: ") + OmpleEsquerra(parEmpresa.Exercici.trimmed(), 4, QStringLiteral("0"));
    }
    linies << QStringLiteral("Ruta Destino: E-MAIL") << QStringLiteral("E-mail Destino: ") + parEMail.trimmed();
    return linies;
}

void EscriuZevuEnviamentAdjunts(tM72TipusEnviamentAdjunts parTipus, const tM72EmpresaEnviament& parEmpresa,
                                const QString& parEMail)
{
    // Kind 0 stands for an ordinary mailing, which leaves no entry.
    const int tipus = TipusZevuEnviamentAdjunts(parTipus);
    if (tipus == 0)
        return;
    const QStringList linies = LiniesZevuEnviamentAdjunts(parTipus, parEmpresa, parEMail);
    EscriuEntradaZevu(quint8(tipus), &linies, QString());
}
