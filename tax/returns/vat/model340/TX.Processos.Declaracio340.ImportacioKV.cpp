// The import of model 340 from the commercial product: a part of the unit
// TX.Processos.Declaracio340.Importacio kept apart. The month's sales and purchase invoices,
// the cash-basis collections and payments (key "Z") and the customers paid more than 6,000.00
// in cash in the year.

#include "TX.Processos.Declaracio340.Importacio.h"

#include "BookRowInsert.h"
#include "DbConnection.h"
#include "LG.Calculs.RelacioOperacions.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.Defs.Paisos.h"
#include "TX.Defs.VarTX.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio340_B.h"

#include <map>
#include <vector>

namespace {

// Compared with a strict "greater than": 6000.00 is not reported, 6000.01 is.
const Money cLimitMetalic = Money::fromString(QStringLiteral("6000"));

// Trimming lets the callers compare with exact codes such as "C", even when the column is padded.
// A null field gives an empty text.
QString Text(const DbQuery& q, const char* parCamp) { return q.Value(QLatin1String(parCamp)).toString().trimmed(); }
Money Diners(const DbQuery& q, const char* parCamp) { return Money::fromVariant(q.Value(QLatin1String(parCamp))); }
// A null field gives an invalid date, which Escriu leaves out of the row.
QDate Data(const DbQuery& q, const char* parCamp)
{
    const QVariant v = q.Value(QLatin1String(parCamp));
    return v.isNull() ? QDate() : v.toDate();
}

// Pads the number to six places: series "A" and number "12" give "A    12". A longer number is not
// cut here.
QString Document(const QString& parSerie, const QString& parNumero)
{
    return parSerie + parNumero.rightJustified(6, u' ');
}

// What one book row of the commercial import carries besides the fields it names itself.
struct tFilaKV {
    // Canal "C" sends the row to the issued book and any other value to the received one. CodiPais
    // is the code of the commercial data, where "E" is Spain.
    QString Canal, Classe, Nom, Nif, CodiPais;
    QDate DataOperacio, DataExpedicio;
    Money IVA, Base, Tipus;
    // Field name to value. Escriu applies these last, so they win over the values it works out.
    QVariantMap Altres;
};

// One import's books, their record numbers and the target key.
class tLlibresKV {
public:
    // Prepares both inserts at once, so a missing table definition raises before any invoice is
    // read.
    tLlibresKV(DbConnection& c, tM72DadesDeThread& parContext, int parEmpresa, const QString& parPeriode, int parNumDec)
        : fEmeses(c, parContext, QStringLiteral("TX340A")), fRebudes(c, parContext, QStringLiteral("TX340B")),
          fEmpresa(parEmpresa), fPeriode(parPeriode), fNumDec(parNumDec)
    {
    }

    // Numbers the row, settles country and tax number, derives the kind of identification and
    // inserts the result. Both books go through here, which keeps their numbering and country
    // rules alike.
    void Escriu(const tFilaKV& f)
    {
        const bool emesa = f.Canal == QLatin1String("C");
        // Each book counts on its own from 1. The numbers follow the order of the calls, so
        // reordering the import steps renumbers the rows.
        int& numero = emesa ? fNumEmeses : fNumRebudes;
        ++numero;
        QString pais = f.CodiPais, nif = f.Nif;
        // A stated country wins when its ISO code differs from the first two letters of the tax
        // number. With no country, or when they agree, an EU prefix is split off: "FR12345678901"
        // gives country "FR" and number "12345678901".
        const QString iso = DonaCodiPaisISO(f.CodiPais).trimmed();
        if (f.CodiPais == QLatin1String("E"))
            pais = QStringLiteral("ES");
        else if (!f.CodiPais.isEmpty() && iso != f.Nif.left(2))
            pais = iso;
        else if (EsPrefixIVAPaisUE(f.Nif.left(2))) {
            pais = f.Nif.left(2);
            nif = f.Nif.mid(2).trimmed();
        } else
            pais = iso;
        // The kind follows the country as written, so that "E" is Spanish and a number with an
        // EU prefix an intra-community one.
        int tipusNif;
        // 1 is Spanish or no country, 2 an EU country with a number, 3 another country with a
        // number. A foreign party without a number gets 6, inside the EU too.
        if (pais.isEmpty() || pais == QLatin1String("ES"))
            tipusNif = 1;
        else if (EsPrefixIVAPaisUE(pais) && !nif.isEmpty())
            tipusNif = 2;
        else if (!nif.isEmpty())
            tipusNif = 3;
        else
            tipusNif = 6;
        // Purchases of class "A" carry the VAT inside the base: base 100.00 and VAT 10.00 are
        // written as R_B_IMPO 110.00, and R_TOTAL is 110.00 as well.
        const bool baseAmbIVA = f.Canal == QLatin1String("P") && f.Classe == QLatin1String("A");
        // For kind 2 the prefix goes back in front of the number, so "12345678901" from France is
        // declared as "FR12345678901" whether or not it was typed with its prefix. Other kinds
        // keep the number as it came.
        QVariantMap fila{{QStringLiteral("R_EMPRESA"), fEmpresa},
                         {QStringLiteral("R_PERIODO"), fPeriode},
                         {QStringLiteral("R_NUM_DEC"), fNumDec},
                         {QStringLiteral("R_NUM_IVA"), QString::number(numero).rightJustified(7, u' ')},
                         {QStringLiteral("R_PAIS"), pais},
                         {QStringLiteral("R_TIP_NIF"), tipusNif},
                         {QStringLiteral("R_NIF_DEC"), tipusNif == 2 ? pais + nif : f.Nif},
                         {QStringLiteral("R_NOMBRE"), f.Nom},
                         {QStringLiteral("R_POR_IVA"), f.Tipus.toVariant()},
                         {QStringLiteral("R_IMP_IVA"), f.IVA.toVariant()},
                         {QStringLiteral("R_B_IMPO"), (baseAmbIVA ? f.Base + f.IVA : f.Base).toVariant()},
                         {QStringLiteral("R_TOTAL"), (f.Base + f.IVA).toVariant()}};
        // An invalid date is not inserted, so the field keeps the neutral value of the insert.
        if (f.DataExpedicio.isValid())
            fila.insert(QStringLiteral("R_FECH_EXP"), f.DataExpedicio);
        if (f.DataOperacio.isValid())
            fila.insert(QStringLiteral("R_FECH_OP"), f.DataOperacio);
        // Must stay after the computed fields: a purchase without a tax number relies on it to
        // replace the computed R_TIP_NIF with 1.
        for (auto it = f.Altres.cbegin(); it != f.Altres.cend(); ++it)
            fila.insert(it.key(), it.value());
        (emesa ? fEmeses : fRebudes).Insereix(fila);
    }

private:
    // The inserts keep a reference to the connection, so this object must not outlive it.
    tInsercioLlibre fEmeses, fRebudes;
    // The last number given in each book, 0 before the first row.
    int fNumEmeses = 0, fNumRebudes = 0;
    int fEmpresa;
    QString fPeriode;
    int fNumDec;
};

// The first day of the year, the first and last day of the month, and the year. Both ends of the
// month are included in the queries' BETWEEN.
struct tDatesKV {
    QDate IniciAny, IniciMes, FiMes;
    int Any = 0;
};

// Sales and purchase invoices of the month, one row per VAT kind.
void ImportaFactures(DbConnection& kv, tM72DadesDeThread& parComercial, const tDatesKV& d, tLlibresKV& llibres)
{
    // Adds one column per VAT kind that counts the invoice's lines of that kind; for 2 it is
    // HAY_IVA2, the sum of 1 for each line with L_TIPO_IVA=2.
    QString recomptes;
    for (int k = 0; k <= 4; ++k)
        recomptes += QStringLiteral(",SUM(CASE WHEN L_TIPO_IVA=%1 THEN 1 ELSE 0 END) AS HAY_IVA%1").arg(k);
    // The inner join leaves out invoices that have no line with an article code. Lines of channel
    // "C3" belong to invoices of "C" and those of "P3" to "P". The final order decides the record
    // numbers in the books.
    auto q = kv.Open(
        QStringLiteral("SELECT F.*,L.HAY_IVA0,L.HAY_IVA1,L.HAY_IVA2,L.HAY_IVA3,L.HAY_IVA4,"
                       "COALESCE(C.C_NIF,P.P_NIF) AS NIF_TERCER,COALESCE(C.C_CL_IVA,P.P_CL_IVA) AS CLASSE_IVA,"
                       "COALESCE(C.C_CODPAIS,P.P_CODPAIS) AS CODI_PAIS\r\n"
                       "FROM KVFAC F\r\n"
                       "INNER JOIN (SELECT L_CANAL,L_SERIE,L_NUM_DOC")
            + recomptes
            + QStringLiteral(" FROM KVLIN WHERE (L_CODIGO IS NOT NULL) AND (L_CODIGO<>'') AND "
                             "(L_CANAL IN ('C3','P3')) GROUP BY L_CANAL,L_SERIE,L_NUM_DOC) L ON "
                             "(((L.L_CANAL='C3') AND (F.F_CANAL='C')) OR ((L.L_CANAL='P3') AND (F.F_CANAL='P'))) AND "
                             "(L.L_SERIE=F.F_SERIE) AND (L.L_NUM_DOC=F.F_NUM_FAC)\r\n"
                             "LEFT JOIN KVCLI C ON C.C_NUMERO=F.F_NUM_CLI\r\n"
                             "LEFT JOIN KVPRO P ON P.P_NUMERO=F.F_NUM_PRO\r\n"
                             "WHERE F.F_FECH_FAC BETWEEN :INICI AND :FI\r\n"
                             "ORDER BY F.F_CANAL,F.F_SERIE,F.F_NUM_FAC"),
        DbParams({{QStringLiteral("INICI"), d.IniciMes}, {QStringLiteral("FI"), d.FiMes}}));
    // Used below for purchases whose VAT must be worked out but whose kind has no rate. It does
    // not depend on the invoice, so it is read once.
    const Money tipusDefecte = DonaPercentatgeIVAKV(0, &parComercial);
    using I = tImportsFacturaKV;
    while (q->Next()) {
        const QString canal = Text(*q, "F_CANAL");
        const QString classe = Text(*q, "CLASSE_IVA");
        tTipusPresentsKV presents{};
        // A kind is present when at least one line has it; DonaImportsFacturaKV takes these flags
        // along with the invoice.
        for (int k = 0; k <= 4; ++k)
            presents[std::size_t(k)] = q->Value(QStringLiteral("HAY_IVA") + QString::number(k)).toLongLong() >= 1;
        tImportsFacturaKV imports;
        tPercentatgesKV percentatges{};
        DonaImportsFacturaKV(*q, imports, percentatges, presents);
        // A null customer means that the party is the supplier. If both are null the number is 0.
        const qint64 tercer = q->Value(QStringLiteral("F_NUM_CLI")).isNull() ? q->Value(QStringLiteral("F_NUM_PRO")).toLongLong()
                                                                             : q->Value(QStringLiteral("F_NUM_CLI")).toLongLong();
        // For party 0 the tax number comes from the invoice itself, not from the joined customer
        // or supplier.
        const QString nif = tercer != 0 ? Text(*q, "NIF_TERCER") : Text(*q, "F_NIF_CLPR");
        // At most three kinds with a nonzero base are taken, in the order 1, 2, 3, 4, 0. With
        // bases in 0, 1, 2 and 4 the result is 1, 2, 4.
        std::vector<int> triats;
        for (const int k : {1, 2, 3, 4, 0})
            if (triats.size() < 3 && !imports.Tipus[std::size_t(k)][I::cBase].isZero())
                triats.push_back(k);
        // The array holds the VAT rates of kinds 1 to 3 first and their surcharge rates after
        // them: kind 2 reads positions 1 and 4. Kinds 0 and 4 have a zero rate.
        const auto tipusIVA = [&](int k) { return k >= 1 && k <= 3 ? percentatges[std::size_t(k - 1)] : Money(); };
        const auto tipusRE = [&](int k) { return k >= 1 && k <= 3 ? percentatges[std::size_t(k + 2)] : Money(); };

        // What all the rows of the invoice share. Each row works on a copy, so a key or amount set
        // for one kind does not pass to the next.
        tFilaKV base;
        base.Canal = canal;
        base.Classe = classe;
        base.Nom = q->Value(QStringLiteral("F_NOM_CLPR")).toString().trimmed();
        base.Nif = nif;
        base.CodiPais = Text(*q, "CODI_PAIS");
        base.DataOperacio = Data(*q, "F_FECH_FAC");
        base.DataExpedicio = Data(*q, "F_FECH_FCO");
        base.Altres = {{QStringLiteral("R_NUM_DOC"), Document(Text(*q, "F_SERIE"), Text(*q, "F_NUM_FAC"))},
                       {QStringLiteral("R_NFAC_ACU"), 1},
                       {QStringLiteral("R_NRFAC"), 1}};
        const bool senseNif = nif.isEmpty();
        // The key of a purchase row; parPerTipus: a row of one VAT kind (class "A" marks those).
        const auto clauCompra = [&](tFilaKV& f, bool parPerTipus) {
            // The first match wins: class "V" gives "I", a VAT row of class "A" gives "X", and a
            // missing tax number gives "J". A surcharge row of class "A" skips the second case and
            // may still get "J". With no match the key keeps its neutral value.
            if (classe == QLatin1String("V"))
                f.Altres.insert(QStringLiteral("R_CLV_OP"), QStringLiteral("I"));
            else if (parPerTipus && classe == QLatin1String("A"))
                f.Altres.insert(QStringLiteral("R_CLV_OP"), QStringLiteral("X"));
            else if (senseNif) {
                f.Altres.insert(QStringLiteral("R_CLV_OP"), QStringLiteral("J"));
                // Goes in through Altres so that it replaces the kind that Escriu derives from the
                // country.
                f.Altres.insert(QStringLiteral("R_TIP_NIF"), 1);
            }
        };
        if (canal != QLatin1String("C")) {
            // An invoice without any nonzero base still gets one row with zero amounts, so it
            // appears in the book.
            if (triats.empty()) {
                tFilaKV f = base;
                clauCompra(f, false);
                llibres.Escriu(f);
                continue;
            }
            for (const int k : triats) {
                tFilaKV f = base;
                f.Base = imports.Tipus[std::size_t(k)][I::cBase];
                f.Tipus = tipusIVA(k);
                f.IVA = imports.Tipus[std::size_t(k)][I::cIVA];
                // Purchases of classes "C" and "V" that came without VAT get it calculated from
                // the base, with the kind's own rate or, if that is zero, the default one. VAT
                // already on the invoice is left as it is.
                if ((classe == QLatin1String("C") || classe == QLatin1String("V")) && f.IVA.isZero()) {
                    if (f.Tipus.isZero())
                        f.Tipus = tipusDefecte;
                    f.IVA = f.Base.percentInCents(f.Tipus);
                } else if (classe == QLatin1String("N")) {
                    // Class "N" carries neither rate nor VAT, even if the invoice has them.
                    f.Tipus = f.IVA = Money();
                }
                // Only the rate is cleared. The VAT amount must stay, because Escriu adds it to
                // the base for this class.
                if (classe == QLatin1String("A"))
                    f.Tipus = Money();
                clauCompra(f, true);
                llibres.Escriu(f);
            }
            // A second pass, so that the surcharge rows follow all the VAT rows of the invoice.
            // The received book takes each surcharge as a row of its own.
            for (const int k : triats) {
                const Money recarrec = imports.Tipus[std::size_t(k)][I::cRecarrec];
                if (recarrec.isZero())
                    continue;
                tFilaKV f = base;
                f.Tipus = tipusRE(k);
                f.Base = imports.Tipus[std::size_t(k)][I::cBase];
                // The surcharge takes the place of the VAT: base 100.00 with surcharge 5.20 gives
                // a row with R_IMP_IVA 5.20 and R_TOTAL 105.20.
                f.IVA = recarrec;
                clauCompra(f, false);
                llibres.Escriu(f);
            }
        } else if (classe != QLatin1String("A")) {
            // Sales of class "A" do not get here and leave no row. Other sales without a nonzero
            // base get a single row with zero amounts.
            if (triats.empty()) {
                llibres.Escriu(base);
                continue;
            }
            for (const int k : triats) {
                tFilaKV f = base;
                f.Base = imports.Tipus[std::size_t(k)][I::cBase];
                f.Tipus = tipusIVA(k);
                f.IVA = imports.Tipus[std::size_t(k)][I::cIVA];
                // Unlike a purchase, a sale keeps the surcharge in the same row as the VAT of its
                // kind.
                f.Altres.insert(QStringLiteral("R_POR_REQ"), tipusRE(k).toVariant());
                f.Altres.insert(QStringLiteral("R_IMP_REQ"), imports.Tipus[std::size_t(k)][I::cRecarrec].toVariant());
                llibres.Escriu(f);
            }
        }
    }
}

// Collections (parCobraments) or payments under the cash-basis regime, key "Z".
void ImportaCobramentsPagaments(DbConnection& kv, bool parCobraments, bool parCriteriCaixa, const tDatesKV& d,
                                tLlibresKV& llibres)
{
    // Collections and payments share one query; these names choose its tables, the column prefix
    // of the party and the amount column.
    const QString rebuts = parCobraments ? QStringLiteral("KVREV") : QStringLiteral("KVREC");
    const QString tercers = parCobraments ? QStringLiteral("KVCLI") : QStringLiteral("KVPRO");
    const QString p = parCobraments ? QStringLiteral("C_") : QStringLiteral("P_");
    const QString numTercer = parCobraments ? QStringLiteral("R_NUM_CLI") : QStringLiteral("R_NUM_PRO");
    const QString import = parCobraments ? QStringLiteral("R_IMP_COB") : QStringLiteral("R_IMP_PAG");
    QString classeDefecte;
    {
        // The party numbered 0 holds the class that applies to receipts whose own party has none
        // or is not found.
        auto q = kv.Open(QStringLiteral("SELECT %1CL_IVA FROM %2 WHERE %1NUMERO=0").arg(p, tercers));
        if (q->Next())
            classeDefecte = q->Value(0).toString().trimmed();
    }
    // Collections take four classes. Payments take "O" and "R" when the company itself is under
    // the regime, and otherwise only "J".
    const QStringList classes = parCobraments    ? QStringList{"G", "D", "O", "R"}
                                : parCriteriCaixa ? QStringList{"O", "R"}
                                                  : QStringList{"J"};
    // The invoice of the same channel: a sale and a purchase may share series and number.
    auto q = kv.Open(
        QStringLiteral("SELECT R.*,F.F_NUM_FAC AS FACTURA,F.F_NOM_CLPR,F.F_NIF_CLPR,F.F_FECH_FCO,"
                       "T.%1NUMERO AS TERCER,T.%1NOM_FIS AS NOM_FISCAL,T.%1EMPRESA AS NOM_EMPRESA,T.%1NIF AS NIF_TERCER,"
                       "T.%1CL_IVA AS CLASSE_IVA,T.%1CODPAIS AS CODI_PAIS\r\n"
                       "FROM %2 R\r\n"
                       "LEFT JOIN KVFAC F ON (F.F_CANAL=:CANAL) AND (F.F_SERIE=R.R_SERIE) AND (F.F_NUM_FAC=R.R_NUM_FAC)\r\n"
                       "LEFT JOIN %3 T ON T.%1NUMERO=R.%4\r\n"
                       "WHERE (R.R_SERIE<>'*') AND (R.%5>0) AND (R.R_VEN_REC BETWEEN :INICI AND :FI)\r\n"
                       "ORDER BY R.R_SERIE,R.R_VEN_REC")
            .arg(p, rebuts, tercers, numTercer, import),
        DbParams({{QStringLiteral("CANAL"), parCobraments ? QStringLiteral("C") : QStringLiteral("P")},
                  {QStringLiteral("INICI"), d.IniciMes},
                  {QStringLiteral("FI"), d.FiMes}}));
    while (q->Next()) {
        // Blank both when the party's class is empty and when the join found no party.
        QString classe = Text(*q, "CLASSE_IVA");
        if (classe.isEmpty())
            classe = classeDefecte;
        if (!classes.contains(classe))
            continue;
        const bool teTercer = !q->Value(QStringLiteral("TERCER")).isNull();
        // The joins keep receipts without invoice or party. A null FACTURA means that no invoice
        // matched, and a number of 0 or less does not count as one.
        const bool teFactura = q->Value(QStringLiteral("R_NUM_FAC")).toLongLong() > 0
                               && !q->Value(QStringLiteral("FACTURA")).isNull();
        // Without a party on file the name and tax number can come from the invoice, except for
        // payments of a company outside the regime, which are then skipped.
        if (!teTercer && !(teFactura && (parCobraments || parCriteriCaixa)))
            continue;
        tFilaKV f;
        f.Canal = parCobraments ? QStringLiteral("C") : QStringLiteral("P");
        f.Classe = classe;
        f.CodiPais = Text(*q, "CODI_PAIS");
        if (teTercer) {
            f.Nom = Text(*q, "NOM_FISCAL");
            // The fiscal name goes first; the trade name fills in when it is blank.
            if (f.Nom.isEmpty())
                f.Nom = Text(*q, "NOM_EMPRESA");
            f.Nif = Text(*q, "NIF_TERCER");
        } else {
            f.Nom = Text(*q, "F_NOM_CLPR");
            f.Nif = Text(*q, "F_NIF_CLPR");
        }
        // Without an invoice this date is invalid and is left out. The date of the operation is
        // the due date, which is also the one that selects the month.
        f.DataExpedicio = Data(*q, "F_FECH_FCO");
        f.DataOperacio = Data(*q, "R_VEN_REC");
        const QString compte = q->Value(QStringLiteral("R_IBAN_BCO")).toString();
        QString numero;
        if (parCobraments) {
            // The sign is dropped, so invoice -15 is written as 15.
            numero = QString::number(qAbs(q->Value(QStringLiteral("R_NUM_FAC")).toLongLong()));
        } else {
            // Payments use the supplier's document number. A numeric one loses sign and leading
            // zeros, so "-0012" becomes "12"; a text such as "FR-7" stays whole.
            numero = Text(*q, "R_NUM_FCO");
            bool esNumero = false;
            const qint64 n = numero.toLongLong(&esNumero);
            if (esNumero)
                numero = QString::number(qAbs(n));
        }
        // Base, VAT and rate stay at zero: the amount of these rows goes in the collection or
        // payment fields below. The document is cut to 8 characters for a collection and 25 for a
        // payment.
        f.Altres = {{QStringLiteral("R_CLV_OP"), QStringLiteral("Z")},
                    {QStringLiteral("R_NUM_DOC"), Document(Text(*q, "R_SERIE"), numero).left(parCobraments ? 8 : 25)},
                    {QStringLiteral("R_IBAN_CHE"), compte.trimmed()}};
        // Completes the names of the three fields: R_FEC_COB, R_IMP_COB and R_MED_COB for a
        // collection, the same with PAG for a payment.
        const QString s = parCobraments ? QStringLiteral("COB") : QStringLiteral("PAG");
        f.Altres.insert(QStringLiteral("R_FEC_") + s, Data(*q, "R_VEN_REC"));
        // The temporary made by toLatin1 lives until the end of the statement, so the pointer
        // stays valid while Diners uses it.
        f.Altres.insert(QStringLiteral("R_IMP_") + s, Diners(*q, import.toLatin1().constData()).toVariant());
        f.Altres.insert(QStringLiteral("R_MED_") + s, MitjaCobrament340(compte));
        llibres.Escriu(f);
    }
}

// Customers paid more than 6,000.00 in cash in a year, reported in each month one of those
// collections falls due.
void ImportaMetalic(DbConnection& kv, const tDatesKV& d, tLlibresKV& llibres)
{
    // Reads from the start of the year, not of the month, because the limit applies to the
    // accumulated amount. Negative collections are included and lower the sum.
    auto q = kv.Open(QStringLiteral("SELECT R.R_FECH_FAC,R.R_VEN_REC,R.R_IMP_COB,R.R_NUM_CLI,C.C_NIF,C.C_NOM_FIS,"
                                    "C.C_EMPRESA,C.C_CODPAIS\r\n"
                                    "FROM KVREV R INNER JOIN KVCLI C ON C.C_NUMERO=R.R_NUM_CLI\r\n"
                                    "WHERE (R.R_FECH_FAC BETWEEN :DESDE AND :FINSANY) AND "
                                    "(R.R_VEN_REC BETWEEN :INICIANY AND :FIMES) AND (R.R_REM_BCO LIKE '00%') AND "
                                    "(R.R_IMP_COB<>0) AND (R.R_NUM_CLI>=0)\r\n"
                                    "ORDER BY R.R_VEN_REC,R.R_SERIE,R.R_NUM_FAC,R.R_LINEA"),
                     DbParams({{QStringLiteral("DESDE"), QDate(2012, 1, 1)},
                               {QStringLiteral("FINSANY"), QDate(d.Any, 12, 31)},
                               {QStringLiteral("INICIANY"), d.IniciAny},
                               {QStringLiteral("FIMES"), d.FiMes}}));
    struct tGrup {
        QString Nom, Nif, Pais, Any;
        Money Suma;
        // Set when at least one collection of the group falls in the month being imported.
        bool DelMes = false;
    };
    std::vector<tGrup> grups;
    // Maps tax number and invoice year to a position in the vector. A pointer would not do, since
    // the vector may move its elements as it grows.
    std::map<std::pair<QString, QString>, std::size_t> index;
    while (q->Next()) {
        const QString nif = Text(*q, "C_NIF");
        // The year is that of the invoice, not of the collection: 4000.00 on invoices of 2013 and
        // 3000.00 on those of 2014 form two groups, and neither passes the limit. Customers with
        // the same tax number are added together.
        const QString any = QString::number(Data(*q, "R_FECH_FAC").year());
        // The size is the position that a new group will take, which holds because the group is
        // pushed below before anything else is added.
        auto [it, nou] = index.try_emplace({nif, any}, grups.size());
        if (nou) {
            tGrup g;
            g.Nif = nif;
            g.Any = any;
            g.Nom = Text(*q, "C_NOM_FIS");
            if (g.Nom.isEmpty())
                g.Nom = Text(*q, "C_EMPRESA");
            g.Pais = Text(*q, "C_CODPAIS");
            grups.push_back(g);
        }
        // Taken after the push_back, which could leave an earlier reference dangling.
        tGrup& g = grups[it->second];
        g.Suma += Diners(*q, "R_IMP_COB");
        // The query already stops at the end of the month, so the lower bound is enough.
        if (Data(*q, "R_VEN_REC") >= d.IniciMes)
            g.DelMes = true;
    }
    for (const tGrup& g : grups) {
        // With 3500.00 due in February and 3000.00 in May, February does not reach the limit,
        // March has no collection of its own, and May reports 6500.00. The years are compared as
        // text, which works because they have four digits.
        if (!(g.Suma > cLimitMetalic) || !g.DelMes || g.Any < QLatin1String("2012"))
            continue;
        tFilaKV f;
        f.Canal = QStringLiteral("C");
        f.Nom = g.Nom;
        f.Nif = g.Nif;
        f.CodiPais = g.Pais;
        // There is no single invoice behind the row, so it is dated on the last day of the month.
        f.DataExpedicio = d.FiMes;
        // The amount is the accumulated one up to this month, not that of the month alone. Base
        // and VAT remain zero.
        f.Altres = {{QStringLiteral("R_IMP_MET"), g.Suma.toVariant()}, {QStringLiteral("R_EJERC"), g.Any.toInt()}};
        llibres.Escriu(f);
    }
}

}  // namespace

// The length decides which check applies, so an account typed with inner spaces has another length
// and gives "O".
QString MitjaCobrament340(const QString& parCompte)
{
    const QString t = parCompte.trimmed();
    const auto digits = [](QStringView s) {
        for (const QChar ch : s)
            if (!ch.isDigit())
                return false;
        return !s.isEmpty();
    };
    // The first two characters are the country letters, so the digit test starts after them;
    // EsIBANValid then judges the whole.
    if (t.size() == 24)
        return digits(QStringView(t).mid(2)) && EsIBANValid(t) ? QStringLiteral("C") : QStringLiteral("O");
    // The first four digits are the bank code. With 0000 the result is "O", even if the rest of
    // the account would pass.
    if (t.size() == 20)
        return digits(t) && t.left(4).toInt() != 0 && EsCompteBancariValid(t) ? QStringLiteral("C")
                                                                              : QStringLiteral("O");
    return QStringLiteral("O");
}

bool tTX72ProcessosImportacio340::Importa1EmpresaDeKORVA7(int parEmpresa, tTXDadesDeThread& parDadesThreadKORVA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    // ImportaComercial has already rolled back when an EM72Error gets here. The message, cut to 80
    // characters, goes to the error list under the company.
    try {
        return ImportaComercial(parDadesThreadKORVA7, parEmpresa, parPeriodeDesti,
                                parEsComplementariaDesti ? parDeclaracioDesti : 0);
    } catch (const EM72Error& e) {
        parTaulaTemporalErrors.Afegeix(parEmpresa, e.Missatge().left(80));
        return false;
    }
}

// Reads the commercial data through kv and writes the books through c, the main context's
// connection. The transaction is opened on c alone. The main context must exist, as it is not
// tested.
bool tTX72ProcessosImportacio340::ImportaComercial(tM72DadesDeThread& parComercial, int parEmpresa,
                                                   tPeriode parPeriode, int parNumDec)
{
    tM72DadesDeThread& principal = *ThreadPrincipal();
    DbConnection& c = principal.GetConnexioEmpresa();
    DbConnection& kv = parComercial.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    const int mes = periode.toInt();
    if (mes < 1 || mes > 12)
        return false;
    tDatesKV d;
    // A missing or non-numeric setting converts to 0, and the exercise of the main context is used
    // in its place.
    d.Any = principal.ValorINI(QStringLiteral("I_EJERCIC")).toInt();
    if (d.Any <= 0)
        d.Any = principal.Exercici().toInt();
    d.IniciAny = QDate(d.Any, 1, 1);
    d.IniciMes = QDate(d.Any, mes, 1);
    // One month on and one day back gives the last day for any length: February 2024 goes to 1
    // March and then to 29 February.
    d.FiMes = d.IniciMes.addMonths(1).addDays(-1);
    const bool criteriCaixa = parComercial.ValorINI(QStringLiteral("I_IVA_CAJA")).toString().trimmed().toUpper()
                              == QLatin1String("S");

    c.StartTransaction();
    try {
        // The books are emptied first so that importing again does not repeat rows. The calls that
        // follow fix the numbering: invoices, collections, payments, cash.
        BuidaLlibres340(c, parEmpresa, periode, parNumDec);
        tLlibresKV llibres(c, principal, parEmpresa, periode, parNumDec);
        ImportaFactures(kv, parComercial, d, llibres);
        // Collections count only when the company is under the regime. Payments are read in both
        // cases, since the flag changes which supplier classes they accept.
        if (criteriCaixa)
            ImportaCobramentsPagaments(kv, true, criteriCaixa, d, llibres);
        ImportaCobramentsPagaments(kv, false, criteriCaixa, d, llibres);
        ImportaMetalic(kv, d, llibres);

        tM72Taula capcalera(&principal);
        capcalera.Connection = &c;
        capcalera.TableName = QStringLiteral("TX340");
        capcalera.Q9CustomWhere = QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)");
        capcalera.Params = DbParams(
            {{QStringLiteral("E"), parEmpresa}, {QStringLiteral("P"), periode}, {QStringLiteral("N"), parNumDec}});
        capcalera.Open();
        // Without a header there is nothing to recalculate. The imported rows are still committed
        // and the result is true.
        if (!capcalera.IsEmpty()) {
            // The edit is opened before the user is set, and Recalcula340 then works on the same
            // row.
            capcalera.Edit();
            capcalera.SetFieldByName(QStringLiteral("D_USUARIO"), principal.LUsuari());
            Recalcula340(capcalera);
        }
        capcalera.Close();
        c.Commit();
        return true;
    } catch (...) {
        // The transaction may already be closed if the error came from the commit, hence the test.
        // The exception goes on to the caller.
        if (c.InTransaction())
            c.Rollback();
        throw;
    }
}
