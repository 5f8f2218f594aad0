/*
 * Fetches figures for an activity from outside it: totals of input VAT and depreciation from the
 * accounting books, and a forecast from the previous year's activity. Both accounting totals first
 * pass through LlibresOberts, which also sets the date window for their query. The VAT total is
 * one pass over ordered entry lines with a small state per document, so it depends on the query's
 * ORDER BY. The totals are only returned; ImportaExerciciAnterior alone writes into the record it
 * is given.
 */
#include "TX.Processos.Moduls.ImportacioDades.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"
#include "TX.Processos.Moduls_B.Recalcul.h"
#include "TX.Processos.Moduls_B.h"

namespace {

struct tClauDocument {
    QString Doce, Docs;
    qint64 Docn = 0;
};

// The two text parts are trimmed so that padding in the columns cannot make equal keys look
// different.
tClauDocument Clau(const DbQuery& q)
{
    return {q.Value(QStringLiteral("A_NUM_DOCE")).toString().trimmed(),
            q.Value(QStringLiteral("A_NUM_DOCS")).toString().trimmed(), q.Value(QStringLiteral("A_NUM_DOCN")).toLongLong()};
}

// Matches by prefix: "6" takes 600 and 629 alike, while "4009" takes 40090001 but not 40000001.
bool CompteDeCompres(const QString& parCompte)
{
    for (const char* prefix : {"6", "2", "175", "524", "406", "407", "4009", "4109"})
        if (parCompte.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

}  // namespace

bool DonaFinestraExerciciComptable(DbConnection& parComptabilitat, int parExercici, QDate& parInici, QDate& parFi)
{
    auto q = parComptabilitat.Open(QStringLiteral("SELECT I_INI_EJER, I_FIN_EJER FROM LGINI"));
    if (!q->Next())
        return false;
    const QDate inici = q->Value(0).toDate();
    const QDate fi = q->Value(1).toDate();
    parInici = QDate(parExercici, inici.month(), inici.day());
    parFi = QDate(parExercici, fi.month(), fi.day());
    // A day that does not exist in the target year gives an invalid date, such as 29 February
    // moved to 2023, and so does a null column. The result is then false, but both output dates
    // have already been overwritten.
    return parInici.isValid() && parFi.isValid();
}

namespace {

// Books open and their settings row read: the accounting imports find nothing otherwise.
bool LlibresOberts(DbConnection* parComptabilitat, int parExercici, QDate& parInici, QDate& parFi)
{
    // The order of the tests matters: the pointer must be known to be non-null before Connected is
    // called or the connection is dereferenced.
    return parComptabilitat && parComptabilitat->Connected()
           && DonaFinestraExerciciComptable(*parComptabilitat, parExercici, parInici, parFi);
}

}  // namespace

Money ImportaQuotesSuportades(DbConnection* parComptabilitat, int parExercici)
{
    QDate inici, fi;
    if (!LlibresOberts(parComptabilitat, parExercici, inici, fi))
        return Money();
    // The VAT classification's order, so that a document's lines come together.
    auto q = parComptabilitat->Open(
        QStringLiteral("SELECT A_CODIGO, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_CL_IVA, A_TC_IVA, A_IMPORTE, "
                       "A_SUBCNTA FROM LGASS WHERE (A_CODIGO=:pA_CODIGO) AND (A_FECHA>=:pA_FECHA_I) AND "
                       "(A_FECHA<=:pA_FECHA_F) ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"),
        DbParams({{"pA_CODIGO", QStringLiteral("C")}, {"pA_FECHA_I", inici}, {"pA_FECHA_F", fi}}));
    // quota holds the VAT of the block being read and reaches total only when the block closes, at
    // a later row or after the loop.
    Money total, base, quota;
    bool primera = true, te524 = false, teIVA = false, obert = false;
    tClauDocument actual;
    while (q->Next()) {
        const tClauDocument clau = Clau(*q);
        if (!obert) {
            actual = clau;
            obert = true;
        }
        const bool mateix = clau.Doce == actual.Doce || clau.Docs == actual.Docs || clau.Docn == actual.Docn;
        // A block also closes once a line has given its VAT, so a document with several rates is
        // added piece by piece. Lines of class V with 100 at 21% and 50 at 10% add 21, then 5,
        // making 26.
        if (!mateix || teIVA) {
            total += quota;
            base = quota = Money();
            te524 = teIVA = false;
            primera = true;
            actual = clau;
        }
        const QString compte = q->Value(QStringLiteral("A_SUBCNTA")).toString().trimmed();
        const QString classe = q->Value(QStringLiteral("A_CL_IVA")).toString();
        const Money import = Money::fromVariant(q->Value(QStringLiteral("A_IMPORTE")));
        const Money tipus = Money::fromVariant(q->Value(QStringLiteral("A_TC_IVA")));
        if (CompteDeCompres(compte) && classe != QLatin1String("N")) {
            if (primera && compte.startsWith(QLatin1String("524"))) {
                te524 = true;
                continue;
            }
            // Purchase lines without a class build up the base that a later N line needs. After a
            // line of 200, an N line with a rate and an amount of 42 gives a quota of 42; with no
            // base it gives zero.
            if (classe.trimmed().isEmpty())
                base = ArrodoneixCentims(base + import);
        }
        primera = false;
        const QString c = classe.trimmed();
        // Class A wipes what was gathered but leaves teIVA false, so the block stays open for the
        // lines that follow.
        if (c == QLatin1String("A")) {
            base = quota = Money();
        } else if (c == QLatin1String("O") || c == QLatin1String("R")) {
            // Here the amount is already the VAT, whereas for V and C it is the base and the quota
            // is worked out from the rate.
            quota = import;
            teIVA = true;
        } else if (c == QLatin1String("V") || c == QLatin1String("C")) {
            base = import;
            quota = base.percentInCents(tipus);
            teIVA = true;
        } else if (c == QLatin1String("E") || c == QLatin1String("X")) {
            base = import;
            quota = Money();
            teIVA = true;
        } else if (c == QLatin1String("N")) {
            quota = !base.isZero() && !tipus.isZero() ? import : Money();
            teIVA = true;
        } else if (c == QLatin1String("I")) {
            if (compte.startsWith(QLatin1String("472"))) {
                quota = te524 ? Money() : import;
            } else {
                base = import;
                quota = Money();
            }
            teIVA = true;
        }
    }
    // The last block has no following row to close it, so its VAT is added here.
    if (teIVA)
        total += quota;
    return total;
}

Money ImportaAmortitzacions(DbConnection* parComptabilitat, int parExercici)
{
    QDate inici, fi;
    if (!LlibresOberts(parComptabilitat, parExercici, inici, fi))
        return Money();
    // The braces mark an SQL escape that is expanded for the connection's dialect. Rows with N as
    // second character of M_NUM_DOCS are left out, and so are rows where it is null, since a
    // comparison with null is not true.
    auto q = parComptabilitat->Open(
        ExpandeixEscapesSQL(QStringLiteral("SELECT M_IMPORTE FROM LGAMR WHERE ({SUBSTRING(M_NUM_DOCS, 2, 1)}<>:pM_NUM_DOCS) "
                                           "AND (M_FECHA_AM>=:pM_FECHA_AM_I) AND (M_FECHA_AM<=:pM_FECHA_AM_F)"),
                            SqlDialectOf(*parComptabilitat)),
        DbParams({{"pM_NUM_DOCS", QStringLiteral("N")}, {"pM_FECHA_AM_I", inici}, {"pM_FECHA_AM_F", fi}}));
    Money suma;
    while (q->Next())
        suma += Money::fromVariant(q->Value(0));
    return suma;
}

bool ImportaExerciciAnterior(TTXModulsF_B& parLogica, int parEmpresa, const QString& parEpigraf,
                             tTXActivitatDades& parDades)
{
    // The earlier activity is loaded into a separate record, so parDades stays as it was when
    // nothing is found.
    tTXActivitatDades anterior;
    if (!parLogica.CarregaActivitat(parEmpresa, parEpigraf.trimmed(), anterior, false, tTXBuscarEmpresa, 0))
        return false;
    TXImportaModulsExerciciAnterior(parDades, anterior);
    return true;
}
