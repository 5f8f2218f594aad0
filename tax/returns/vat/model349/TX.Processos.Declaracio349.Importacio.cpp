/*
 * Fills the operators of a model 349 return from accounting entries, and supplies the rules for
 * copying them from another period. The import reads two queries side by side, subaccounts and
 * entry lines, both ordered by NIF and subaccount, so each is passed through once. Subaccounts
 * sharing a grouping key are summed into one group, which becomes at most one row of goods and one
 * of services. Deletion, inserts, header and recount share a transaction, so an error leaves the
 * return as it was.
 */
#include "TX.Processos.Declaracio349.Importacio.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "ReturnImportSteps.h"
#include "RowBatchInsert.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio349_B.h"

#include <QDate>

namespace {

// Both ends are excluded: 43000001 is inside, 43000000 and 43100000 are not. Each %1 is replaced
// by the column name, so the two queries select by the same ranges.
const char* const cRangs =
    "(((%1>17300000) AND (%1<17400000)) OR \r\n((%1>40000000) AND (%1<40100000)) OR \r\n"
    "((%1>41000000) AND (%1<41100000)) OR \r\n((%1>43000000) AND (%1<43100000)) OR \r\n"
    "((%1>44000000) AND (%1<44100000)) OR \r\n((%1>52300000) AND (%1<52400000)))";

// Ignores case, so "b1" and "B1" are the same NIF when the two queries are matched.
int Compara(const QString& a, const QString& b)
{
    return a.toUpper().compare(b.toUpper());
}

// One counterparty being summed: its operations of goods and of services.
struct tGrup349 {
    // An empty Clau means that no group has been opened yet, and closing such a group writes
    // nothing.
    QString Clau, Pais, Nom;
    Money Bens, Serveis;
    // Set by SumaSubcompte; it decides both the side an entry must be on and the keys of the rows.
    bool Client = false;
};

// The entry lines, read forward in step with the subaccounts.
class tLiniesEnPas {
public:
    // Reads the first line at once, so from here on fHiHa tells whether fNIF and fSubcompte
    // describe a current line.
    explicit tLiniesEnPas(std::unique_ptr<DbQuery> parQuery) : fQ(std::move(parQuery)) { Avanca(); }

    // Adds the entries of the lines of that subaccount to the group.
    void SumaSubcompte(const QString& parNIF, qint64 parSubcompte, tGrup349& parGrup)
    {
        // The lines are read forward only. Subaccounts must be asked for in the order of their
        // query, because a line once passed cannot be reached again.
        while (fHiHa && Compara(fNIF, parNIF) < 0)
            Avanca();
        while (fHiHa && Compara(fNIF, parNIF) == 0 && fSubcompte < parSubcompte)
            Avanca();
        // A subaccount without lines in the period leaves the group untouched and the reader where
        // it is, ready for the next one.
        if (!fHiHa || Compara(fNIF, parNIF) != 0 || fSubcompte != parSubcompte)
            return;
        // Integer division leaves the first two of eight digits: 43000001 gives 43, a customer,
        // and 40000001 gives 40, which is not. This must be set before the entries are summed,
        // since they are checked against it.
        const qint64 grup = parSubcompte / 1000000;
        parGrup.Client = grup == 43 || grup == 44;
        while (fHiHa && Compara(fNIF, parNIF) == 0 && fSubcompte == parSubcompte)
            SumaAssentament(parGrup);
    }

private:
    void Avanca()
    {
        // At the end the last NIF and subaccount stay in the fields, which is why the loops test
        // fHiHa first.
        fHiHa = fQ->Next();
        if (!fHiHa)
            return;
        fNIF = fQ->Value(0).toString().trimmed();
        fSubcompte = fQ->Value(1).toLongLong();
    }
    QString ClauAssentament() const
    {
        // Book, the three number parts and the date identify an entry. The separator keeps "1"
        // with "23" apart from "12" with "3".
        QString clau;
        for (int k = 2; k <= 6; ++k)
            clau += fQ->Value(k).toString() + QChar(2);
        return clau;
    }
    // One entry: every line of it, from its first.
    void SumaAssentament(tGrup349& parGrup)
    {
        // Key, book, side and amount are taken from the entry's first line, before the loop moves
        // the query on. The amount is that of the counterparty's own line, which must be on the
        // debit side for a customer and on the credit side otherwise.
        const QString assentament = ClauAssentament();
        const QString llibre = fQ->Value(2).toString().trimmed();
        const bool valid = fQ->Value(9).toString().trimmed() == (parGrup.Client ? QLatin1String("D") : QLatin1String("H"));
        Money import = Money::fromVariant(fQ->Value(11));
        Money diposits;
        bool classeC = false, classeV = false;
        do {
            const QString classe = fQ->Value(10).toString().trimmed();
            classeC = classeC || classe == QLatin1String("C");
            classeV = classeV || classe == QLatin1String("V");
            const QString subcompte = fQ->Value(8).toString();
            // Deposits are collected to be taken off the amount: an issued entry of 1000 with a
            // 561 line of 200 counts as 800. Received entries do the same with 566.
            if ((llibre == QLatin1String("A") && subcompte.startsWith(QLatin1String("561")))
                || (llibre == QLatin1String("C") && subcompte.startsWith(QLatin1String("566"))))
                diposits += Money::fromVariant(fQ->Value(11));
            // The entry is read to its end even when it turns out not to count, so the caller's
            // loop moves on to the next entry every time.
            Avanca();
        } while (fHiHa && ClauAssentament() == assentament);
        if (!valid || (!classeC && !classeV))
            return;
        import -= diposits;
        // One line of class C is enough to put the whole amount under goods, even if another line
        // has class V.
        if (classeC)
            parGrup.Bens += import;
        else
            parGrup.Serveis += import;
    }

    std::unique_ptr<DbQuery> fQ;
    bool fHiHa = false;
    QString fNIF;
    qint64 fSubcompte = 0;
};

}  // namespace

// A null NIF is turned into empty text here as in the lines query, and the order is NIF then
// number in both; reading them in step depends on the two agreeing.
QString ConsultaSubcomptes349()
{
    return QStringLiteral("SELECT COALESCE(S_NIF,'') AS S_NIF,S_NUMERO,\r\nCOALESCE(S_CODPAIS,'') AS S_CODPAIS,\r\n"
                          "COALESCE(S_NOM_FIS,'') AS S_NOM_FIS,\r\nCOALESCE(S_CONCEPTO,'') AS S_CONCEPTO\r\nFROM LGSBC\r\n"
                          "WHERE \r\n(LEFT(COALESCE(S_NIF,''),1)<>'-') AND \r\n")
           + QString::fromLatin1(cRangs).arg(QLatin1String("S_NUMERO"))
           + QStringLiteral("\r\nORDER BY 1,S_NUMERO");
}

QString ConsultaLinies349()
{
    // The months as a date range: the same lines as the year and month of each date, on both engines.
    return QStringLiteral("SELECT LINASS.S_NIF,LINASS.S_NUMERO,LGASS.A_CODIGOBD,LGASS.A_NUM_DOCS,\r\n"
                          "LGASS.A_NUM_DOCE,LGASS.A_NUM_DOCN,LGASS.A_FECHA,\r\n"
                          "A_LINEA,A_SUBCNTA,A_DEB_HAB,A_CL_IVA,A_IMPORTE\r\nFROM LGASS \r\nLEFT JOIN (SELECT \r\n"
                          "COALESCE(S_NIF,'') AS S_NIF,S_NUMERO,A_CODIGOBD,A_NUM_DOCS,A_NUM_DOCE,A_NUM_DOCN,A_FECHA\r\n"
                          "FROM LGASS \r\nLEFT JOIN LGSBC ON A_SUBCNTA=S_NUMERO \r\nWHERE \r\n")
           + QString::fromLatin1(cRangs).arg(QLatin1String("A_SUBCNTA"))
           + QStringLiteral(" AND \r\n((A_CODIGOBD='A') OR (A_CODIGOBD='C')) and \r\n"
                            "(A_FECHA>=:INICI) AND (A_FECHA<=:FI) AND \r\n(A_LINEA=1)\r\n"
                            ") LINASS ON (LINASS.A_CODIGOBD=LGASS.A_CODIGOBD)\r\n"
                            "AND (LINASS.A_NUM_DOCS=LGASS.A_NUM_DOCS)\r\nAND (LINASS.A_NUM_DOCE=LGASS.A_NUM_DOCE)\r\n"
                            "AND (LINASS.A_NUM_DOCN=LGASS.A_NUM_DOCN)\r\nAND (LINASS.A_FECHA=LGASS.A_FECHA)\r\n"
                            "ORDER BY 1,2,3,4,5,6,7,8");
}

// Empties both detail tables and leaves the header row, which the import updates later.
void EsborraDetall349(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec)
{
    EsborraDetallDeclaracio(parConnexio, {QStringLiteral("TX349A"), QStringLiteral("TX349B")}, parEmpresa, parPeriode,
                            parNumDec);
}

void ObreDeclaracio349(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec)
{
    RecomptaDeclaracio(parThread, QStringLiteral("TX349"), parEmpresa, parPeriode, parNumDec, &Recalcula349);
}

bool tTX72ProcessosImportacio349::ImportaComptabilitat(tM72DadesDeThread& parComptabilitat, int parEmpresa,
                                                       tPeriode parPeriode, int parNumDec)
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    QDate primer, darrer;
    // Leaves before the transaction starts, so a period without dates, or no main context, changes
    // nothing.
    if (!principal || !DonaDatesPeriode(principal->Exercici().toInt(), parPeriode, primer, darrer))
        return false;
    DbConnection& connexio = principal->GetConnexioEmpresa();
    DbConnection& lg = parComptabilitat.GetConnexioEmpresa();
    // The year comes from the start of the accounting exercise, while the check above uses the tax
    // context's own.
    const int any = parComptabilitat.ValorINI(QStringLiteral("I_INI_EJER")).toDate().year();
    int mesInici = 1, mesFi = 12;
    MesosPeriode349(connexio, parEmpresa, parPeriode, mesInici, mesFi);
    const QString periode = TexteCodiPeriode(parPeriode);

    // Without the Commit at the end, leaving this scope undoes the deletion and everything after
    // it.
    DbTransactionScope transaccio(connexio);
    MostraProgresImportacio(cTexte349Esborrant);
    EsborraDetall349(connexio, parEmpresa, parPeriode, parNumDec);
    tInsercioPerLots operacions(connexio, *principal, QStringLiteral("TX349A"));
    qint64 nombre = 0;
    Money total;
    // Closes a group: writes its rows and adds them to the header's count and total. A sum of
    // exactly zero gives no row, so a party may end up with none, one or two.
    const auto tanca = [&](const tGrup349& g) {
        if (g.Clau.isEmpty())
            return;
        const auto escriu = [&](const char* parClau, const Money& parImport) {
            operacions.Afegeix({{QStringLiteral("R_EMPRESA"), parEmpresa},
                                {QStringLiteral("R_PERIODO"), periode},
                                {QStringLiteral("R_NUM_DEC"), parNumDec},
                                {QStringLiteral("R_PAIS"), g.Pais},
                                {QStringLiteral("R_NIF_COM"), NIFComunitariDeClau349(g.Clau, g.Pais)},
                                {QStringLiteral("R_NOMBRE"), g.Nom.left(40)},
                                {QStringLiteral("R_CLAVE"), QLatin1String(parClau)},
                                {QStringLiteral("R_IMPORTE"), parImport.toVariant()}});
            ++nombre;
            // Rounded to cents at each addition, so the total does not gather smaller fractions.
            total = ArrodoneixCentims(total + parImport);
        };
        if (!g.Bens.isZero())
            escriu(g.Client ? "E" : "A", g.Bens);
        if (!g.Serveis.isZero())
            escriu(g.Client ? "S" : "I", g.Serveis);
    };
    {
        auto subcomptes = lg.Open(ConsultaSubcomptes349());
        // The last day is found from the first of the end month: for February 2018, 1 February
        // becomes 1 March, and one day less gives 28 February.
        tLiniesEnPas linies(lg.Open(ConsultaLinies349(),
                                    DbParams({{QStringLiteral("INICI"), QDate(any, mesInici, 1)},
                                              {QStringLiteral("FI"), QDate(any, mesFi, 1).addMonths(1).addDays(-1)}})));
        tGrup349 grup;
        bool hiHa = subcomptes->Next();
        while (hiHa) {
            const QString nif = subcomptes->Value(0).toString().trimmed();
            const qint64 numero = subcomptes->Value(1).toLongLong();
            const QString prefix = PrefixComunitari349(subcomptes->Value(2).toString(), nif);
            // An empty prefix or Spain cannot open a group, so the subaccount is skipped and the
            // next one read here, since the loop itself does not advance.
            if (prefix.isEmpty() || prefix == QLatin1String("ES")) {
                hiHa = subcomptes->Next();
                continue;
            }
            const QString clau = ClauAgrupacio349(nif, numero);
            // A new key ends the running group; it is written out before its sums are replaced by
            // fresh ones.
            if (clau != grup.Clau) {
                tanca(grup);
                const QString fiscal = subcomptes->Value(3).toString().trimmed();
                grup = tGrup349();
                grup.Clau = clau;
                grup.Pais = prefix;
                // The fiscal name is preferred and the subaccount's description fills in when it
                // is blank. Subaccounts that join later do not change the name or the country.
                grup.Nom = fiscal.isEmpty() ? subcomptes->Value(4).toString().trimmed() : fiscal;
            }
            linies.SumaSubcompte(nif, numero, grup);
            // The following subaccounts of the same key join it, intra-community or not.
            while ((hiHa = subcomptes->Next())) {
                const QString seguentNIF = subcomptes->Value(0).toString().trimmed();
                const qint64 seguent = subcomptes->Value(1).toLongLong();
                // Stops on the first subaccount of another key without consuming it; the outer
                // loop goes on with that same row.
                if (ClauAgrupacio349(seguentNIF, seguent) != grup.Clau)
                    break;
                linies.SumaSubcompte(seguentNIF, seguent, grup);
            }
        }
        // No later key arrives to close the last group, so it is closed here, and Envia then sends
        // the rows still short of a full batch.
        tanca(grup);
        operacions.Envia();
    }
    MostraProgresImportacio(cTexte349Capcalera);
    // The rectification counts are set to zero because this import empties TX349B and writes only
    // to TX349A.
    const qint64 files = ActualitzaCapcaleraDeclaracio(connexio, QStringLiteral("TX349"),
                                                       DbParams({{QStringLiteral("D_001"), nombre},
                                                                 {QStringLiteral("D_002"), total.toVariant()},
                                                                 {QStringLiteral("D_003"), 0},
                                                                 {QStringLiteral("D_004"), Money().toVariant()},
                                                                 {QStringLiteral("D_USUARIO"), principal->LUsuari()}}),
                                                       parEmpresa, parPeriode, parNumDec);
    MostraProgresImportacio(cTexte349Recompte);
    ObreDeclaracio349(*principal, parEmpresa, parPeriode, parNumDec);
    transaccio.Commit();
    // Zero updated rows means that the return has no header, and the caller gets false.
    return files > 0;
}

// Hands the base class the import function, the statements that clear amounts and the recount, so
// the base can run them without knowing the model's tables.
tTX72ProcessosImportacio349::tTX72ProcessosImportacio349()
    : tTXImportadorComptabilitat(
          QStringLiteral("tTX72ProcessosImportacio349"), &ImportaComptabilitat,
          // The operators are kept; their amounts are this period's to fill.
          {QStringLiteral("TX349"),
           {QStringLiteral("UPDATE TX349A SET R_IMPORTE=0"), QStringLiteral("UPDATE TX349B SET R_IMPORTE=0,R_IMP_ANT=0")},
           &Recalcula349})
{
}

bool tTX72ProcessosImportacio349::CopiaGuardaFiles(tM72DadesDeThread& parThread, DbConnection& parConnexioOrigen,
                                                   tPeriode parPeriodeOrigen, tPeriode parPeriodeDesti) const
{
    // The connections are compared by address: a closing period counts only when read through the
    // context's own previous-year connection.
    const bool darrerAnterior = (parPeriodeOrigen == peAnual || parPeriodeOrigen == peTrimestre4
                                 || parPeriodeOrigen == peMes12)
                                && &parConnexioOrigen == &parThread.ConnexioEmpresaAnterior();
    // Relies on neighbouring periods having consecutive enum values, so the target must come
    // directly after the source within the same company database.
    const bool immediatAnterior = int(parPeriodeDesti) == int(parPeriodeOrigen) + 1
                                  && &parConnexioOrigen == &parThread.GetConnexioEmpresa();
    return darrerAnterior || immediatAnterior;
}

void InstallaImportacio349()
{
    // Registers a function and not an object, so each call of it gives a new importer.
    RegistraImportadorModel(QStringLiteral("349"), [] { return std::make_unique<tTX72ProcessosImportacio349>(); });
}
