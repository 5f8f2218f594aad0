/*
 * Walks the accounting entries of an exercise and adds up, for each third party, its purchases,
 * sales, rents, cash and cash-basis VAT amounts. Calcula opens the queries, hands each entry to
 * AnalitzaAssentament, adds last year's invoices still unpaid and lets Agrupa group the rows,
 * apply the threshold and fill string lists that share one index. The rows pass through the
 * temporary table ACSBC or, in the test mode, through a sorted map that has to group and order
 * them as the SQL does. CalculaiCreaTaulaTemporalAmbResultats turns those lists into the table
 * OPERA347.
 */
#include "LG.Calculs.RelacioOperacionsAnual.h"

#include "FilingRecordHelpers.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "LG.Calculs.IVA.h"
#include "LG.Calculs.PagamentFraccionat.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "TX.Defs.Paisos.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>

namespace {

// The algorithms rest on this order: an entry ends where the next line's key differs, the index
// keeps the first line of a document, and receipts are matched to invoices in a single forward
// pass. Sales (A) come before purchases (C) just as collections (B) come before payments (P).
const QString cOrdre = QStringLiteral(" ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA");
// Separates the values packed into one text of the result lists. SumaImportsLlista cuts by it, so
// a packed value must not contain it.
const QChar cSep = QChar(2);

// Whether s begins with the ASCII prefix; asked several times of every line of the walk.
bool ComencaPer(const QString& s, const char* parPrefix)
{
    qsizetype i = 0;
    // Ends at the prefix's closing null, so an empty prefix matches any text, and a text shorter
    // than the prefix does not match.
    for (; parPrefix[i]; ++i)
        if (i >= s.size() || s[i] != QLatin1Char(parPrefix[i]))
            return false;
    return true;
}

bool Comenca(const QString& s, std::initializer_list<const char*> parPrefixos)
{
    for (const char* p : parPrefixos)
        if (ComencaPer(s, p))
            return true;
    return false;
}

// A subaccount's leading digits (up to four): the walk tests a line's subaccount against many
// digit prefixes, each told here by a comparison of whole numbers.
class tPrefixSubcompte {
public:
    explicit tPrefixSubcompte(const QString& s)
    {
        // fValors[k] is the value of the first k digits: for 43000001 the array becomes 0, 4, 43,
        // 430, 4300 and fDigits 4. The loop stops at the first character that is not a digit.
        for (; fDigits < 4 && fDigits < s.size() && s[fDigits] >= u'0' && s[fDigits] <= u'9'; ++fDigits)
            fValors[fDigits + 1] = fValors[fDigits] * 10 + (s[fDigits].unicode() - u'0');
    }
    // Whether it begins with one of the prefixes (one to four digits each).
    template <std::size_t... N>
    Q_ALWAYS_INLINE bool Comenca(const char (&... parPrefixos)[N]) const
    {
        // The fold stops at the first prefix that matches.
        return (Es(parPrefixos) || ...);
    }

private:
    // The prefix's length and value are known where it is written.
    template <std::size_t N>
    Q_ALWAYS_INLINE bool Es(const char (&parPrefix)[N]) const
    {
        // N counts the literal's closing null, so 2 to 5 means one to four digits, as many as
        // fValors can answer for.
        static_assert(N >= 2 && N <= 5);
        int valor = 0;
        for (std::size_t k = 0; k + 1 < N; ++k)
            valor = valor * 10 + (parPrefix[k] - '0');
        // The digit count is compared first because the places never filled hold 0: without it a
        // short subaccount would match a prefix made of zeros.
        return int(N - 1) <= fDigits && fValors[N - 1] == valor;
    }
    int fDigits = 0;
    std::array<int, 5> fValors{};
};

bool EsClient347(const tPrefixSubcompte& p)
{
    // This set and the one of EsProveidor347 have no prefix in common, so a line is never both
    // client and supplier, and the order in which the walk asks does not matter.
    return p.Comenca("430", "433", "434", "435", "440");
}

bool EsProveidor347(const tPrefixSubcompte& p)
{
    return p.Comenca("173", "400", "403", "404", "405", "410", "523");
}

// A one-letter code or mark compared without a general text comparison (asked of every line).
bool Es(const QString& parText, char16_t parLletra)
{
    // The length has to be exactly one: an empty text or a letter followed by a blank is not
    // equal.
    return parText.size() == 1 && parText.front() == parLletra;
}

// The VAT classes of those the walk asks about ("O", "R", "I", "C", "V", "E") seen on an entry.
class tClassesVistes {
public:
    void Afegeix(const QString& parClasse)
    {
        // Longer or empty classes leave no trace, and Bit gives 0 for letters outside the six, so
        // they do not disturb the set.
        if (parClasse.size() == 1)
            fBits |= Bit(parClasse.at(0));
    }
    bool operator()(const char* parClasse) const { return fBits & Bit(QLatin1Char(*parClasse)); }

private:
    static unsigned Bit(QChar parClasse)
    {
        switch (parClasse.unicode()) {
        case u'O': return 1u;
        case u'R': return 2u;
        case u'I': return 4u;
        case u'C': return 8u;
        case u'V': return 16u;
        case u'E': return 32u;
        default: return 0u;
        }
    }
    // The bits only accumulate. The walk makes a new object for each entry, and a question asked
    // in the middle of an entry covers the lines read so far, not the later ones.
    unsigned fBits = 0;
};

int Grup(const QString& s)
{
    // Gives the first three digits of an eight-digit subaccount: 43000001 / 100000 = 430. A text
    // that is not a number gives 0, which is in none of the ranges used.
    return int(s.toLongLong() / 100000);
}

bool GrupEntre(const QString& s, std::initializer_list<std::pair<int, int>> parRangs)
{
    const int g = Grup(s);
    // Both ends of a range are included: {400, 429} takes 40000001 and 42999999.
    for (const auto& [desDe, fins] : parRangs)
        if (g >= desDe && g <= fins)
            return true;
    return false;
}

QString Nom(const tLiniaAssentamentLG& l)
{
    return l.NomFiscal.trimmed().isEmpty() ? l.Concepte : l.NomFiscal;
}

// Kind (V written as A), first characters of the document numbers, number right-aligned in 6.
QString ClauDocument(const QString& parCodi, const QString& parDocE, const QString& parDocS, qint64 parDocN)
{
    // V and A give the same key, so a sale can be looked up by either code. A sale with '0', 'A'
    // and 1 becomes "A0A     1".
    const QString codi = parCodi.left(1) == QLatin1String("V") ? QStringLiteral("A") : OmpleDreta(parCodi, 1);
    return codi + OmpleDreta(parDocE, 1) + OmpleDreta(parDocS, 1) + OmpleEsquerra(QString::number(parDocN), 6);
}

QString ClauRebut(const QString& parDocE, const QString& parDocS, qint64 parDocN)
{
    // Unlike ClauDocument it leaves the kind out and turns every first part other than "-" into
    // "0", with A for an empty series. An invoice of last year and its receipts then give equal
    // texts: "0", empty and 12 make "0A    12". The fixed width lets the keys be compared with <
    // as well.
    return (parDocE == QLatin1String("-") ? QStringLiteral("-") : QStringLiteral("0"))
           + (parDocS.isEmpty() ? QStringLiteral("A") : parDocS.left(1)) + OmpleEsquerra(QString::number(parDocN), 6);
}

bool MateixaEntrada(const tLiniaAssentamentLG& a, const tLiniaAssentamentLG& b)
{
    // The date is part of the identity: the same number on another day is another entry. The test
    // is only useful between neighbours, since the lines come sorted.
    return a.Codi == b.Codi && a.NumDocE == b.NumDocE && a.NumDocS == b.NumDocS && a.NumDocN == b.NumDocN
           && a.Data == b.Data;
}

bool MateixDocument(const tLiniaAssentamentLG& a, const tLiniaAssentamentLG& b)
{
    // Without the date, for looking one line ahead in the same document.
    return a.Codi == b.Codi && a.NumDocE == b.NumDocE && a.NumDocS == b.NumDocS && a.NumDocN == b.NumDocN;
}

using Slots = std::array<Money, 5>;

void SumaImportTrimestre(Slots& parSlots, const Money& parImport, int parTrimestre)
{
    // Place 0 holds the year and places 1 to 4 the quarters. The quarter must be from 1 to 4: a 0
    // would count the amount twice in the year.
    parSlots[0] += parImport;
    parSlots[parTrimestre] += parImport;
}

QString TextAdreca(const QString& parDomicili, const QString& parLocalitat, const QString& parComentari,
                   const QString& parCodiMunicipi)
{
    QString carrer, numero, codiPostal, poblacio;
    SeparaCarrerNumero(parDomicili, carrer, numero);
    SeparaCodiPostalPoblacio(parLocalitat, poblacio, codiPostal);
    // Every field, the last one too, ends in a separator, so that Agrupa can join the addresses of
    // several rented premises one after another and still keep six fields for each.
    return carrer + cSep + numero + cSep + codiPostal + cSep + poblacio + cSep + parComentari.left(25) + cSep
           + parCodiMunicipi + cSep;
}

void AfegeixParell(QString& parText, const QString& parSubcompte, const Money& parImport)
{
    // Two pairs end up as subaccount, amount, subaccount, amount with separators between them and
    // none at the end; SumaImportsLlista reads this form back.
    if (!parText.isEmpty())
        parText += cSep;
    parText += parSubcompte + cSep + MonedaATexte(parImport);
}

Money SumaImportsLlista(const QString& parText)
{
    Money suma;
    QString resta = parText;
    // Each turn drops a subaccount and takes the amount after it. With 43000001, 100, 43000002, 50
    // it adds 100 and then, finding no further separator, the final 50: 150 in all. An empty text
    // gives zero.
    while (!resta.isEmpty()) {
        const int primer = resta.indexOf(cSep);
        // A subaccount left without an amount adds nothing.
        if (primer < 0)
            break;
        resta = resta.mid(primer + 1);
        const int segon = resta.indexOf(cSep);
        if (segon < 0) {
            suma += TexteAMoneda(resta);
            break;
        }
        suma += TexteAMoneda(resta.left(segon));
        resta = resta.mid(segon + 1);
    }
    return suma;
}

// One row of the work table ACSBC, by column.
struct tFilaACSBC {
    QString Subcompte, NIF, ISPCaixa = QStringLiteral(" "), Venda, Empresa, CodiPais, ProIVACaixa, Domicili, Localitat,
                       Comentari, IVAIISP, CodiMunicipi;
    // The year in place 0 and the quarters in 1 to 4, for operations and for rents.
    Slots Imp3000{}, Lloguer{};
    // ImpCaixa and LloguerCaixa are for documents of this exercise; those ending in Ant are for
    // documents of the year before.
    Money Metalic, ImpCaixa, LloguerCaixa, ImpCaixaAnt, LloguerCaixaAnt;
    // Invalid when the row belongs to no exercise, as with last year's unpaid invoices; Agrupa
    // then leaves its cash out.
    QVariant ExerciciMetalic;
};

tM72DefTaula DefinicioACSBC()
{
    // The order of the columns is a contract with Grava, which writes them by position. A column
    // added or moved here must be added or moved there too, and in the key or the sums of the
    // memory mode.
    tM72DefTaula def;
    def.Nom = QStringLiteral("ACSBC");
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    const auto mon = [&](const char* n) { c.Add(QLatin1String(n), tMoneda, tcNormal, 14, 2, d_Total); };
    const auto car = [&](const char* n, quint16 l) { c.Add(QLatin1String(n), tCaracter, tcNormal, l, 0, d_Total); };
    c.Add(QStringLiteral("AC_SUBCNTA"), tSubcompte, tcNormal, 8, 0, d_Total);
    car("AC_NIF", 14);
    for (const char* n : {"AC_IMP3000", "AC_IMP1T", "AC_IMP2T", "AC_IMP3T", "AC_IMP4T", "AC_IMPMET"})
        mon(n);
    c.Add(QStringLiteral("AC_EJERMET"), tNumericPositiu, tcNormal, 4, 0, d_Total);
    for (const char* n : {"AC_IMPALQ", "AC_ALQ1T", "AC_ALQ2T", "AC_ALQ3T", "AC_ALQ4T"})
        mon(n);
    car("AC_ISPCAJ", 1);
    for (const char* n : {"AC_IMPCAJ", "AC_ALQCAJ", "AC_IMCJEA", "AC_AQCJEA"})
        mon(n);
    car("AC_VENTA", 1);
    car("AC_EMPRESA", 40);
    car("AC_CODPAIS", 3);
    car("AC_PROIVACJ", 1);
    car("AC_DOMICIL", 40);
    car("AC_LOCALID", 40);
    car("AC_COMENTAR", 35);
    car("AC_IVAIISP", 1);
    car("AC_COD_MU", 5);
    return def;
}

// A value of the work table as SQLite holds it: NULL, an integer or a text (UTF-8).
struct tValorGuardat {
    // An integer leaves Text empty and a text leaves Enter at 0, so Compara can look at both one
    // after the other without knowing which kind the column holds.
    bool Nul = true;
    qint64 Enter = 0;
    QByteArray Text;
};

// SQL's order of the values of one column: NULL first, integers by value, texts byte by byte.
int Compara(const tValorGuardat& a, const tValorGuardat& b)
{
    // With a null on the left only, the result is 0 - 1 = -1 and the null goes first; two nulls
    // are equal and give 0, so they fall in the same group as in SQL.
    if (a.Nul || b.Nul)
        return int(b.Nul) - int(a.Nul);
    if (a.Enter != b.Enter)
        return a.Enter < b.Enter ? -1 : 1;
    return a.Text.compare(b.Text);
}

// The columns of cColumnesGrup then AC_IVAIISP; AC_EJERMET and AC_SUBCNTA hold integers.
constexpr int cColumnesClau = 13;
// AC_IVAIISP is the last position on purpose: grouping without it is then just comparing the first
// twelve columns.
constexpr int cEjerMet = 3, cSubcnta = 4, cIvaIisp = 12;
// The sums in the order of LlegeixAgrupat's: IMPMET, IMPORT, IMPCAJ, IMP1T..IMP4T, IMCJEA,
// IMPALQ, ALQCAJ, ALQ1T..ALQ4T, AQCJEA.
constexpr int cSumes = 15;
using tClauGuardada = std::array<tValorGuardat, cColumnesClau>;
using tSumesGuardades = std::array<qint64, cSumes>;

struct tOrdreClau {
    // fGrups uses all thirteen columns. Agrupa makes a second comparator with one fewer to
    // recognise neighbours that differ only in AC_IVAIISP.
    int Columnes = cColumnesClau;
    bool operator()(const tClauGuardada& a, const tClauGuardada& b) const
    {
        for (int i = 0; i < Columnes; ++i)
            if (const int c = Compara(a[i], b[i]); c != 0)
                return c < 0;
        return false;
    }
};

tValorGuardat Text(const QString& parText)
{
    // Never NULL, even for a null text. Where the table would hold NULL the caller has to ask
    // first, as Grup does for AC_IVAIISP.
    return {false, 0, parText.toUtf8()};
}

tValorGuardat Enter(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return {};
    return {false, parValor.toLongLong(), {}};
}

}  // namespace

bool EsSubcompteClient347(const QString& s)
{
    return EsClient347(tPrefixSubcompte(s));
}

bool EsSubcompteProveidor347(const QString& s)
{
    return EsProveidor347(tPrefixSubcompte(s));
}

bool EsSubcompteVenda347(const QString& s)
{
    // Wider than EsSubcompteClient347: 43100001 is a sale here but not a client there. It is used
    // to divide finished results into sales and purchases, not to analyse entries.
    return Comenca(s, {"43", "44"});
}

int DonaTrimestre(int parMes)
{
    // January to March give 1 and October to December 4; what passes the three tests, July to
    // September, is 3. The results from 1 to 4 are used directly as places of Slots.
    if (parMes <= 3)
        return 1;
    if (parMes <= 6)
        return 2;
    if (parMes > 9)
        return 4;
    return 3;
}

struct tLGCalcul347::Impl {
    // The public object, whose lists and parameters the computation reads and fills. It owns this
    // Impl, so the reference is valid for as long as the Impl lives.
    tLGCalcul347& q;
    tM72DadesDeThread& ctx;
    // The mode as it was asked for. fTipusEfectiu is what the SQL conditions use: the single third
    // party becomes sales or purchases by its subaccount, and the test becomes both.
    tLG347TipusCalcul fTipus = tCalcul347_CompresiVendes;
    int fTipusEfectiu = tCalcul347_CompresiVendes;
    std::unique_ptr<tM72ConnexioTemporal> fConnexioLocal;
    tM72TaulaMemoria* fACSBC = nullptr;
    // The test mode keeps the work table's rows here, grouped as they come, and groups them
    // as the SQL of Agrupa would.
    bool fFilesEnMemoria = false;
    // Sorted by the same columns as the ORDER BY of LlegeixAgrupat, so Agrupa can go through it
    // from beginning to end and meet the groups in the order that the query would give.
    std::map<tClauGuardada, tSumesGuardades, tOrdreClau> fGrups;

    // LGASS holds the entries of the walk, LGFAC this year's invoices, LGFACAnt and LGREBAnt last
    // year's invoices and receipts, and LGREBAct this year's receipts of documents marked "-".
    tLiniesAssentamentLG LGASS, LGFAC, LGFACAnt, LGREBAnt, LGREBAct;
    // From the ClauDocument key to the position of the document's first line. The positions are
    // only good for the list they were made from, so reading a list again means indexing it again.
    QHash<QString, std::size_t> fIndexLGFAC, fIndexLGFACAnt;
    // The test mode reads the lines of the invoices, of the receipts and of the year before
    // only when the walk comes to need them (most companies never do); until then those
    // queries are opened on no rows, so that one that cannot be opened fails as before.
    struct tConsultaDiferida {
        // Not owned; the connection has to stay open until Linies carries out the query.
        DbConnection* Connexio = nullptr;
        bool AmbTercers = false, Observacions = false;
        QString Condicio;
        QDate Fi;
    };
    // The address of the member list is the key. An entry is here only while its reading is
    // pending.
    std::map<const tLiniesAssentamentLG*, tConsultaDiferida> fDiferides;
    // Set when a postponed query fails in the middle of the walk; Calcula looks at it on each
    // entry and ends with trc347ErrorObertura.
    bool fErrorLectura = false;
    bool fAnteriorConnectada = false;
    // Whether last year's LGINI had a row. Calcula asks it before the general preselection, and
    // ComprovaUnSol for a supplier under the cash basis.
    bool fHiHaValorIniAnt = false;
    bool fAnteriorCaixa = false;
    QString fNIFUnSol;
    // Third parties whose purchases reach the threshold before they are divided by AC_IVAIISP; by
    // NIF, or by "#" and the subaccount when there is no NIF.
    QSet<QString> fCompresSuperiors;
    int fAnyInici = 0;
    bool fEmpresaCaixa = false;  // from 2014, with I_IVACAJA

    // The last invoice looked for and its answer. The key does not say which list was searched, so
    // one cache must serve one list only.
    struct tCache {
        QString Clau;
        bool Trobada = false;
        bool Lloguer = false;
    } fCacheEntrades;

    // The columns of a third party's line that its rows take.
    struct tDadesTercer {
        tDadesTercer() = default;
        explicit tDadesTercer(const tLiniaAssentamentLG& l)
            : Subcompte(l.Subcompte), NIF(l.NIF), CodiPais(l.CodiPais), Domicili(l.Domicili), ProIVACaixa(l.ProIVACaixa),
              Localitat(l.Localitat)
        {
        }
        QString Subcompte, NIF, CodiPais, Domicili, ProIVACaixa, Localitat;
    };

    // Carried third party of a mixed ordinary and reverse-charge purchase.
    bool fISPPortat = false;
    // Filled when a purchase has shown both class O and class V, and used by the next line that is
    // not a client's, whatever its subaccount is.
    tDadesTercer fISPTercer;
    QString fISPNom;

    Impl(tLGCalcul347& parQ, tM72DadesDeThread& parCtx) : q(parQ), ctx(parCtx) {}

    // ---- Queries
    // The columns that the lines keep (LlegeixLiniesAssentamentLG): narrower rows to sort and fetch.
    static QString CampsLinia()
    {
        return QStringLiteral("LGASS.A_CODIGO,LGASS.A_CODIGOBD,LGASS.A_NUM_DOCE,LGASS.A_NUM_DOCS,LGASS.A_NUM_DOCN,"
                              "LGASS.A_FECHA,LGASS.A_LINEA,LGASS.A_DESCRIP,LGASS.A_CL_IVA,LGASS.A_TC_IVA,"
                              "LGASS.A_IMPORTE,LGASS.A_SUBCNTA,LGASS.A_DEB_HAB");
    }

    // The third parties' data of the subaccounts of a database, read once: the lines take it
    // from here instead of a join that would repeat it on every line.
    const QHash<QString, tLiniaAssentamentLG>& Tercers(DbConnection& parConnexio, bool parObservacions)
    {
        // One table for each connection, kept until ObreConsultes empties them. Whether OBSERVACIO
        // is read is settled by the first call for a connection, so later calls must pass the same
        // value.
        auto& tercers = fTercers[&parConnexio];
        if (tercers)
            return *tercers;
        // S_NUMERO is renamed to A_SUBCNTA so that the reader of entry lines puts it in Subcompte,
        // which becomes the key of the table.
        QString sql = QStringLiteral("SELECT S_NUMERO AS A_SUBCNTA,S_CONCEPTO,S_DOMICIL,S_LOCALID,S_CODPAIS,S_NOM_FIS,"
                                     "S_NIF,S_COMENTAR,S_PROIVACJ");
        if (parObservacions)
            sql += QStringLiteral(",OBSERVACIO");
        tLiniesAssentamentLG subcomptes;
        auto query = parConnexio.Open(sql + QStringLiteral(" FROM LGSBC"));
        LlegeixLiniesAssentamentLG(*query, subcomptes);
        // Made only after the reading has gone well: if the query throws, the place stays empty
        // and a later call tries again instead of finding a table without rows.
        tercers = std::make_unique<QHash<QString, tLiniaAssentamentLG>>();
        tercers->reserve(qsizetype(subcomptes.size()));
        for (tLiniaAssentamentLG& s : subcomptes)
            tercers->insert(s.Subcompte, std::move(s));
        return *tercers;
    }
    std::map<const DbConnection*, std::unique_ptr<QHash<QString, tLiniaAssentamentLG>>> fTercers;

    static bool TeObservacions(DbConnection& parConnexio)
    {
        // Asks for no rows, only for the names of the columns. OBSERVACIO may be absent from a
        // database, and naming it in a query would then fail.
        auto query = parConnexio.Open(QStringLiteral("SELECT * FROM LGSBC WHERE 1=2"));
        return query->FieldIndex(QStringLiteral("OBSERVACIO")) >= 0;
    }

    // The kind condition of the receipts queries, by the cash basis of their exercise.
    QString CondicioRebuts(bool parCaixa) const
    {
        // Mode 2 is purchases only, 3 sales only, and 0 and 4 take both. Without the cash basis
        // only payments (P) can matter, since the regime may be the supplier's; for sales only the
        // condition (1=2) then leaves the query without rows.
        const int m = fTipusEfectiu;
        if (!parCaixa)
            return m == 0 || m == 2 || m == 4 ? QStringLiteral("(LGASS.A_CODIGOBD='P')") : QStringLiteral("(1=2)");
        if (m == 2)
            return QStringLiteral("(LGASS.A_CODIGOBD='P')");
        if (m == 3)
            return QStringLiteral("(LGASS.A_CODIGOBD='B')");
        return QStringLiteral("((LGASS.A_CODIGOBD='B') OR (LGASS.A_CODIGOBD='P'))");
    }

    QString CondicioFactures() const
    {
        // Sales are asked for as A, their value in A_CODIGOBD, although the lines carry V in
        // A_CODIGO.
        if (fTipusEfectiu == 2)
            return QStringLiteral("(LGASS.A_CODIGOBD='C')");
        if (fTipusEfectiu == 3)
            return QStringLiteral("(LGASS.A_CODIGOBD='A')");
        return QStringLiteral("((LGASS.A_CODIGOBD='A') OR (LGASS.A_CODIGOBD='C'))");
    }

    // The lines up to parFi that meet the condition, in the order of the entries; with
    // parAmbTercers each with its subaccount's third party (nothing for a subaccount that
    // does not exist).
    void Obre(DbConnection& parConnexio, bool parAmbTercers, bool parObservacions, const QString& parCondicio,
              const QDate& parFi, tLiniesAssentamentLG& parLinies, bool& parError, bool parNomesComprova = false)
    {
        parLinies.clear();
        // Two filters hold for every list read here: documents of series '_' are left out, and so
        // is anything dated after parFi.
        QString sql = QStringLiteral("SELECT ") + CampsLinia() + QStringLiteral(" FROM LGASS")
                      + QStringLiteral(" WHERE (LGASS.A_NUM_DOCS<>'_') AND (LGASS.A_FECHA<=:FECHAF)");
        tM72Opcions params = DbParams({{QStringLiteral("FECHAF"), parFi}});
        if (!parCondicio.isEmpty())
            sql += QStringLiteral(" AND ") + parCondicio;
        if (fTipus == tCalcul347_UnSolCalcul) {
            // Only the entries with a line of that third party (each line once).
            sql += QStringLiteral(
                " AND EXISTS (SELECT ASS1.A_LINEA FROM LGASS AS ASS1 JOIN LGSBC AS SBC1 ON "
                "(SBC1.S_NUMERO=ASS1.A_SUBCNTA) WHERE (LGASS.A_CODIGOBD=ASS1.A_CODIGOBD) AND "
                "(LGASS.A_NUM_DOCE=ASS1.A_NUM_DOCE) AND (LGASS.A_NUM_DOCS=ASS1.A_NUM_DOCS) AND "
                "(LGASS.A_NUM_DOCN=ASS1.A_NUM_DOCN) AND (LGASS.A_FECHA=ASS1.A_FECHA) AND (SBC1.S_NIF=:NIF))");
            // The parameter is added together with the text that names it, so the other modes do
            // not pass one that their statement lacks.
            params.fPosaValorOpcio(QStringLiteral("NIF"), fNIFUnSol);
        }
        try {
            if (parNomesComprova) {
                // Compiled and opened on no rows: it fails where the whole query would.
                parConnexio.Open(sql + QStringLiteral(" AND (1=2)") + cOrdre, params);
                return;
            }
            auto query = parConnexio.Open(sql + cOrdre, params);
            LlegeixLiniesAssentamentLG(*query, parLinies);
            // Closes the reading of the lines before PosaTercers may open another query on the
            // same connection.
            query.reset();
            if (parAmbTercers)
                PosaTercers(parConnexio, parObservacions, parLinies);
        } catch (const DbEngineError&) {
            // Only ever set, not cleared, so that ObreConsultes can pass the same flag through
            // several openings and look at it once at the end.
            parError = true;
        }
    }

    // Each line takes its subaccount's third party (nothing for a subaccount that does not exist).
    void PosaTercers(DbConnection& parConnexio, bool parObservacions, tLiniesAssentamentLG& parLinies)
    {
        const QHash<QString, tLiniaAssentamentLG>& tercers = Tercers(parConnexio, parObservacions);
        for (tLiniaAssentamentLG& l : parLinies) {
            // Looks the third party up by the line's own subaccount. A line without a match keeps
            // its name, NIF and address fields as they were read, that is, without third-party
            // data.
            const auto t = tercers.constFind(l.Subcompte);
            if (t == tercers.constEnd())
                continue;
            l.NIF = t->NIF;
            l.CodiPais = t->CodiPais;
            l.ProIVACaixa = t->ProIVACaixa;
            l.Concepte = t->Concepte;
            l.NomFiscal = t->NomFiscal;
            l.Domicili = t->Domicili;
            l.Localitat = t->Localitat;
            l.Comentari = t->Comentari;
            l.Observacions = t->Observacions;
        }
    }

    // The entries' lines from those the caller read: the columns that the query of Obre selects,
    // each with its subaccount's third party, taken as the walk reaches them.
    void PrenLinies(const tLiniesComptabilitatLG& parLlegides, DbConnection& parConnexio, bool parObservacions,
                    const QDate& parFi, bool& parError)
    {
        // The window takes the place of this list, and TeLiniaLGASS and LiniaLGASS read from it
        // from now on.
        LGASS.clear();
        const QHash<QString, tLiniaAssentamentLG>* tercers = nullptr;
        try {
            tercers = &Tercers(parConnexio, parObservacions);
        } catch (const DbEngineError&) {
            // The window is still made below, with a null table that gives no third party for any
            // line, but the flag makes ObreConsultes answer false before the walk starts.
            parError = true;
        }
        // The line as read, its third party then from the subaccounts (nothing when none).
        fFinestraLGASS.emplace(parLlegides.FinsA(parFi, [tercers](const QString& parSubcompte) -> const tLiniaAssentamentLG* {
            // The function goes with the window and holds a pointer into fTercers, so those tables
            // must not be emptied while lines are still being taken from it.
            if (!tercers)
                return nullptr;
            const auto t = tercers->constFind(parSubcompte);
            return t == tercers->constEnd() ? nullptr : &*t;
        }));
    }

    // The walk's lines: those of the caller's, as the walk reaches them, or those read here.
    bool TeLiniaLGASS(std::size_t i) { return fFinestraLGASS ? fFinestraLGASS->Te(i) : i < LGASS.size(); }
    // Only for a position that TeLiniaLGASS has confirmed, and not for one before the entry under
    // analysis, which Calcula has released from the window.
    const tLiniaAssentamentLG& LiniaLGASS(std::size_t i) const { return fFinestraLGASS ? (*fFinestraLGASS)[i] : LGASS[i]; }
    // Empty when this object read the lines by itself; then LGASS is the source.
    std::optional<tFinestraLiniesLG> fFinestraLGASS;

    // Opens the query, or in the test mode checks it and leaves its reading to Linies. With
    // parComprovada the database has already answered a query of the same table, columns and
    // order (the lines read once, from that connection): the check is not asked again.
    void ObreODifereix(DbConnection& parConnexio, bool parAmbTercers, bool parObservacions, const QString& parCondicio,
                       const QDate& parFi, tLiniesAssentamentLG& parLinies, bool& parError, bool parComprovada = false)
    {
        // The other modes read at once and leave nothing pending, so for them Linies simply gives
        // the list back.
        if (fTipus != tCalcul347_TestHiHaDeclaratsCompresiVendes) {
            Obre(parConnexio, parAmbTercers, parObservacions, parCondicio, parFi, parLinies, parError);
            return;
        }
        if (!parComprovada)
            Obre(parConnexio, parAmbTercers, parObservacions, parCondicio, parFi, parLinies, parError, true);
        // Keeps the parameters of the query but none of its rows. A second query for the same list
        // would replace the first.
        fDiferides[&parLinies] = {&parConnexio, parAmbTercers, parObservacions, parCondicio, parFi};
    }

    // The lines of a query, read now when their reading was left for later.
    const tLiniesAssentamentLG& Linies(tLiniesAssentamentLG& parLinies)
    {
        // The first call reads, and the later ones find nothing pending and return at once. The
        // code that needs one of these lists goes through here, so that it does not mistake a list
        // not yet read for an empty one.
        const auto diferida = fDiferides.find(&parLinies);
        if (diferida == fDiferides.end())
            return parLinies;
        // Copied because the next line destroys the stored entry; it is erased before reading so
        // that a query that fails is not tried again.
        const tConsultaDiferida c = diferida->second;
        fDiferides.erase(diferida);
        Obre(*c.Connexio, c.AmbTercers, c.Observacions, c.Condicio, c.Fi, parLinies, fErrorLectura);
        // ObreConsultes indexed the list when it was still empty, so the index has to be made
        // again from the lines just read.
        if (&parLinies == &LGFAC)
            Indexa(LGFAC, fIndexLGFAC);
        else if (&parLinies == &LGFACAnt)
            Indexa(LGFACAnt, fIndexLGFACAnt);
        return parLinies;
    }

    bool ObreConsultes()
    {
        DbConnection& actual = ctx.GetConnexioEmpresa();
        const bool observacions = TeObservacions(actual);
        // The previous exercise is optional: without its connection the two lists of last year
        // stay empty and no invoice is looked for there.
        fAnteriorConnectada = ctx.ConnexioEmpresaAnterior().Connected();
        const bool observacionsAnt = fAnteriorConnectada && TeObservacions(ctx.ConnexioEmpresaAnterior());
        if (fTipus == tCalcul347_UnSolCalcul) {
            tM72ArrayOfVariant valors;
            DonaValorsSQL(QStringLiteral("SELECT S_NIF FROM LGSBC WHERE S_NUMERO=:NUMSBC"),
                          DbParams({{QStringLiteral("NUMSBC"), q.NumSBC.trimmed().toLongLong()}}), &actual, valors);
            // The trailing blanks are cut because the NIF is then bound to the EXISTS condition
            // and compared in Agrupa; a subaccount that does not exist gives an empty text.
            fNIFUnSol = valors.isEmpty() ? QString() : WithoutTrailingBlanks(valors.first().toString());
        }
        const QDate fi = DataINILG(ctx, QStringLiteral("I_FIN_EJER"));
        const bool caixa = EsValorS(TexteINILG(ctx, QStringLiteral("I_IVACAJA")));
        bool error = false;
        QString condicioLGASS;
        // Purchases only need what sorts after B, which leaves out sales (A) and collections (B).
        // Sales only keep what sorts before C, together with the Z entries.
        if (fTipusEfectiu == 2)
            condicioLGASS = QStringLiteral("(LGASS.A_CODIGOBD > 'B')");
        else if (fTipusEfectiu == 3)
            condicioLGASS = QStringLiteral("((LGASS.A_CODIGOBD < 'C') OR (LGASS.A_CODIGOBD = 'Z'))");
        fDiferides.clear();
        // The third parties kept from an earlier computation are dropped here, so that a change
        // made in LGSBC since then is seen.
        fTercers.clear();
        fFinestraLGASS.reset();
        // The lines that the caller read are used only when no condition on the kind and no single
        // third party is asked for, because those filters exist only in the SQL of Obre.
        const bool llegides = q.LiniesLlegides && condicioLGASS.isEmpty() && fTipus != tCalcul347_UnSolCalcul;
        if (llegides)
            PrenLinies(*q.LiniesLlegides, actual, observacions, fi, error);
        else
            Obre(actual, true, observacions, condicioLGASS, fi, LGASS, error);
        ObreODifereix(actual, false, false, CondicioFactures(), fi, LGFAC, error, llegides);
        // A document whose first part is "-" belongs to the year before, so these are the
        // collections and payments made this year of last year's invoices.
        ObreODifereix(actual, false, false,
                      QStringLiteral("(LGASS.A_NUM_DOCE = '-') AND ") + CondicioRebuts(caixa), fi, LGREBAct, error,
                      llegides);
        fHiHaValorIniAnt = false;
        LGFACAnt.clear();
        LGREBAnt.clear();
        if (fAnteriorConnectada) {
            DbConnection& anterior = ctx.ConnexioEmpresaAnterior();
            tM72ArrayOfVariant valors;
            DonaValorsSQLSimple(QStringLiteral("SELECT I_FIN_EJER,I_IVACAJA FROM LGINI"), &anterior, valors);
            fHiHaValorIniAnt = !valors.isEmpty();
            // Without a row in last year's LGINI the year is taken as under the cash basis, which
            // reads more invoices and receipts rather than fewer.
            fAnteriorCaixa = !fHiHaValorIniAnt || EsValorS(valors.value(1).toString().trimmed());
            // Without that row last year's end is this year's moved back: 31-12-2018 gives
            // 31-12-2017.
            const QDate fiAnt = fHiHaValorIniAnt ? valors.value(0).toDate() : fi.addYears(-1);
            // If last year was not under the cash basis, only the suppliers' regime can leave
            // something pending, so purchases are enough; for sales only there is nothing to read.
            const QString facturesAnt = fAnteriorCaixa ? CondicioFactures()
                                        : (fTipusEfectiu == 0 || fTipusEfectiu == 2 || fTipusEfectiu == 4)
                                            ? QStringLiteral("(LGASS.A_CODIGOBD='C')")
                                            : QStringLiteral("(1=2)");
            ObreODifereix(anterior, true, observacionsAnt,
                          QStringLiteral("(LGASS.A_NUM_DOCE <> '-') AND ") + facturesAnt, fiAnt, LGFACAnt, error);
            ObreODifereix(anterior, false, false,
                          QStringLiteral("(LGASS.A_NUM_DOCE <> '-') AND ") + CondicioRebuts(fAnteriorCaixa), fiAnt,
                          LGREBAnt, error);
        }
        Indexa(LGFAC, fIndexLGFAC);
        Indexa(LGFACAnt, fIndexLGFACAnt);
        return !error;
    }

    static void Indexa(const tLiniesAssentamentLG& parLinies, QHash<QString, std::size_t>& parIndex)
    {
        parIndex.clear();
        for (std::size_t i = 0; i < parLinies.size(); ++i) {
            const tLiniaAssentamentLG& l = parLinies[i];
            const QString clau = ClauDocument(l.Codi, l.NumDocE, l.NumDocS, l.NumDocN);
            // Only the first line of each document is kept, because the searches go on from there
            // through the rest of the entry.
            if (!parIndex.contains(clau))
                parIndex.insert(clau, i);
        }
    }

    // ---- Pre-selection of the subaccounts whose previous-year invoices are looked up
    void ProvaCandidats(const QStringList& parCandidats, bool parClient)
    {
        tLlistaComptes comptes;
        for (const QString& c : parCandidats)
            comptes.push_back(c.toLongLong());
        // The candidates are weighed together, over months 1 to 12: if their joint balance passes
        // the threshold all of them are added, including one that would not pass alone. Clients
        // look at the debit balance and suppliers at the credit balance.
        tResultatCalculaSubcomptes r;
        CalculaSubcomptesAnyAnterior(ctx, comptes, 1, 12, 0, QString(), 0, false, 1, r);
        if ((parClient ? r.SaldoDMes : r.SaldoHMes) > cLlindar347)
            q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt << parCandidats;
    }

    void PreseleccionaSubcomptesNIF(const QString& parSubcompte, const QString& parNIF, bool parClient, bool parTots)
    {
        q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.clear();
        QStringList candidats;
        // With parTots every subaccount of the NIF on the same side goes in, so that a third party
        // split over several accounts is weighed as one; otherwise only the one asked for.
        if (parTots) {
            auto query = ctx.GetConnexioEmpresa().Open(
                QStringLiteral("SELECT S_NUMERO FROM LGSBC WHERE S_NIF=:parNIF ORDER BY S_NUMERO"),
                DbParams({{QStringLiteral("parNIF"), parNIF}}));
            while (query->Next()) {
                const QString s = QString::number(query->Value(0).toLongLong());
                if (parClient ? EsSubcompteClient347(s) : EsSubcompteProveidor347(s))
                    candidats << s;
            }
        } else {
            candidats << parSubcompte;
        }
        if (!candidats.isEmpty())
            ProvaCandidats(candidats, parClient);
    }

    void PreseleccionaSubcomptes()
    {
        q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.clear();
        const bool caixa = EsValorS(TexteINILG(ctx, QStringLiteral("I_IVACAJA")));
        DbConnection& c = ctx.GetConnexioEmpresa();
        // When the company itself is under the cash basis all the third parties count; otherwise
        // only those with some subaccount marked S_PROIVACJ='S'. The join gives a subaccount once
        // for each marked one of the same NIF, which is why the candidates are checked for
        // repeats. The {LEFT(...)} escape is expanded for each engine.
        const QString sql =
            caixa ? QStringLiteral("SELECT S_NIF,S_NUMERO FROM LGSBC\nWHERE ({LEFT(S_NIF,1)}<>'-') ORDER BY S_NIF,S_NUMERO")
                  : QStringLiteral("SELECT LGSBC.S_NIF,LGSBC.S_NUMERO FROM LGSBC\nJOIN LGSBC AS A ON (A.S_NIF=LGSBC.S_NIF) "
                                   "AND (A.S_PROIVACJ='S')\nWHERE ({LEFT(LGSBC.S_NIF,1)}<>'-') ORDER BY "
                                   "LGSBC.S_NIF,LGSBC.S_NUMERO");
        // The rows are copied and the query closed at the end of the block, before ProvaCandidats
        // starts its own reading of balances.
        QList<std::pair<QString, QString>> files;
        {
            auto query = c.Open(ExpandeixEscapesSQL(sql, SqlDialectOf(c)));
            while (query->Next())
                files.append({WithoutTrailingBlanks(query->Value(0).toString()),
                              QString::number(query->Value(1).toLongLong())});
        }
        int i = 0;
        while (i < files.size()) {
            const QString nif = files[i].first;
            const bool client = EsSubcompteClient347(files[i].second);
            const bool proveidor = EsSubcompteProveidor347(files[i].second);
            QStringList candidats;
            for (; i < files.size() && files[i].first == nif; ++i) {
                const QString& s = files[i].second;
                if (client && (fTipusEfectiu == 3 || fTipusEfectiu == 4) && EsSubcompteClient347(s) && !candidats.contains(s))
                    candidats << s;
                if (proveidor && (fTipusEfectiu == 2 || fTipusEfectiu == 4) && EsSubcompteProveidor347(s)
                    && !candidats.contains(s))
                    candidats << s;
            }
            if (candidats.isEmpty())
                break;
            const QStringList abans = q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt;
            ProvaCandidats(candidats, client);
        }
    }

    // Mode-1 check; sets parResultat and returns false when the computation ends there.
    bool ComprovaUnSol(trc347& parResultat)
    {
        if (q.NumSBC.trimmed().isEmpty()) {
            parResultat = trc347ErrorObertura;
            return false;
        }
        DbConnection& c = ctx.GetConnexioEmpresa();
        // The same subquery serves both counts: how many subaccounts share the NIF, and how many
        // of them are marked as under the cash basis.
        const QString mateix = QStringLiteral("(S_NIF=(SELECT S_NIF FROM LGSBC WHERE S_NUMERO=:NumSBC))");
        const QString sql = QStringLiteral("SELECT S_NIF,(SELECT COUNT(*) FROM LGSBC WHERE ") + mateix
                            + QStringLiteral(" AND ({LEFT(S_NIF,1)}<>'-')) AS CANT_SBC,(SELECT COUNT(*) FROM LGSBC WHERE ")
                            + mateix
                            + QStringLiteral(" AND ({LEFT(S_NIF,1)}<>'-') AND (S_PROIVACJ='S')) AS CANT_PROIVACJ FROM "
                                             "LGSBC WHERE S_NUMERO=:NumSBC");
        tM72ArrayOfVariant valors;
        DonaValorsSQL(ExpandeixEscapesSQL(sql, SqlDialectOf(c)),
                      DbParams({{QStringLiteral("NumSBC"), q.NumSBC.trimmed().toLongLong()}}), &c, valors);
        const QString nif = valors.isEmpty() ? QString() : WithoutTrailingBlanks(valors.value(0).toString());
        // A number beginning with "-" is not declared, so this ends well and with empty lists; it
        // is not an error.
        if (nif.startsWith(u'-')) {
            parResultat = trc347Ok;
            return false;
        }
        const qint64 quants = valors.value(1).toLongLong();
        // The subaccount counts itself, so an existing one with a NIF gives at least 1. Zero means
        // that it does not exist or that its S_NIF is NULL, for which the equality does not hold.
        if (quants == 0) {
            parResultat = trc347ErrorObertura;
            return false;
        }
        const bool caixa = EsValorS(TexteINILG(ctx, QStringLiteral("I_IVACAJA")));
        const QString s = q.NumSBC.trimmed();
        const bool client = EsSubcompteClient347(s);
        // A supplier is under the cash basis when the company is, or when any subaccount with its
        // NIF is marked so, even if the one asked for is not.
        const bool proveidorCaixa = !client && EsSubcompteProveidor347(s) && (caixa || valors.value(2).toLongLong() > 0);
        if (caixa || (proveidorCaixa && fHiHaValorIniAnt))
            PreseleccionaSubcomptesNIF(s, nif, client, quants > 1);
        return true;
    }

    // ---- Invoices
    bool BuscaFacturaIvaCaixa(const QString& parCodi, const QString& parDocE, const QString& parDocS, qint64 parDocN,
                              const tLiniesAssentamentLG& parFactures, const QHash<QString, std::size_t>& parIndex,
                              tCache& parCache, bool& parLloguer)
    {
        const QString clau = ClauDocument(parCodi, parDocE, parDocS, parDocN);
        // Consecutive searches for the same invoice are answered from the cache, and so is a
        // failed one, since what was not found is kept as well.
        if (clau == parCache.Clau) {
            parLloguer = parCache.Lloguer;
            return parCache.Trobada;
        }
        parLloguer = false;
        bool trobada = false;
        // A number beginning with "-" points to another year's books and is not looked for in this
        // list.
        if (!parDocE.startsWith(u'-')) {
            const auto it = parIndex.constFind(clau);
            // Being in the index is not enough: AssentamentSenseClasseIVA also has to accept the
            // entry. Only then is it asked whether it is a rent.
            if (it != parIndex.constEnd() && AssentamentSenseClasseIVA(parFactures, *it)) {
                trobada = true;
                parLloguer = EsFacturaLloguer(parFactures, *it);
            }
        }
        parCache = {clau, trobada, parLloguer};
        return trobada;
    }

    static bool EsFacturaLloguer(const tLiniesAssentamentLG& f, std::size_t parPos)
    {
        const tLiniaAssentamentLG& primera = f[parPos];
        const bool venda = primera.Codi == QLatin1String("V");
        const bool deure = primera.DebitHaver == QLatin1String("D");
        // The entry must begin with the third party: a client of 430 or 440 in debit for a sale,
        // or a creditor of 410 in credit for a purchase. With the lines in another order it is not
        // taken for a rent.
        if (!((venda && deure && Comenca(primera.Subcompte, {"430", "440"}))
              || (!venda && !deure && Comenca(primera.Subcompte, {"410"}))))
            return false;
        QSet<QString> classes;
        bool lloguer = false;
        for (std::size_t i = parPos; i < f.size() && MateixaEntrada(f[i], primera); ++i) {
            const tLiniaAssentamentLG& l = f[i];
            if (!l.ClasseIVA.isEmpty())
                classes.insert(l.ClasseIVA);
            const bool d = l.DebitHaver == QLatin1String("D");
            // The income account 752 of a sale, or the expense account 6211 of a purchase, is what
            // marks the rent.
            if ((venda && !d && Comenca(l.Subcompte, {"752"})) || (!venda && d && Comenca(l.Subcompte, {"6211"})))
                lloguer = true;
            const bool liniaIVA = venda ? (!d && Comenca(l.Subcompte, {"477"}))
                                        : (d && Comenca(l.Subcompte, {"472", "6211"}));
            // A VAT line followed by anything other than a withholding of zero cancels the rent.
            // With 430, 752, 477 and then 4733 for 0 it stays a rent; if the 4733 line carries 19
            // it does not. When the VAT line is the last of the entry there is nothing to look at
            // and the rent stands.
            if (lloguer && !l.ClasseIVA.isEmpty() && liniaIVA && i + 1 < f.size() && MateixaEntrada(f[i + 1], primera)) {
                const tLiniaAssentamentLG& n = f[i + 1];
                const bool retencioZero =
                    venda ? (n.DebitHaver == QLatin1String("D") && Comenca(n.Subcompte, {"4733"}) && n.Import.isZero())
                          : (n.DebitHaver == QLatin1String("H") && Comenca(n.Subcompte, {"4753"}) && n.Import.isZero());
                if (!retencioZero) {
                    lloguer = false;
                    break;
                }
            }
        }
        // Any of these classes in the lines gone through rules the rent out, and the return below
        // also needs a line of class O.
        for (const char* c : {"I", "C", "V", "E"})
            if (classes.contains(QLatin1String(c)))
                return false;
        return lloguer && classes.contains(QStringLiteral("O"));
    }

    // ---- Rows of the work table
    void Grava(const tFilaACSBC& f)
    {
        // AnalitzaAssentament and the part for last year both write through here, so neither has
        // to know whether the rows go to the table or to memory.
        if (fFilesEnMemoria) {
            GuardaEnMemoria(f);
            return;
        }
        tM72TaulaMemoria& t = *fACSBC;
        t.Append();
        // Field by field in the order of DefinicioACSBC, which is the table's.
        int camp = 0;
        const auto s = [&](const char* c, const QVariant& v) {
            Q_ASSERT(t.Field(camp).Nom == QLatin1String(c));
            Q_UNUSED(c);
            // The position moves on with each call, so the calls below must follow the
            // definition's order; the name is only compared in builds with asserts.
            t.SetFieldValue(camp++, v);
        };
        // The column holds integers, so an empty subaccount goes in as NULL and not as 0.
        s("AC_SUBCNTA", f.Subcompte.isEmpty() ? QVariant() : QVariant(f.Subcompte.toLongLong()));
        s("AC_NIF", f.NIF.trimmed());
        s("AC_IMP3000", f.Imp3000[0].toVariant());
        s("AC_IMP1T", f.Imp3000[1].toVariant());
        s("AC_IMP2T", f.Imp3000[2].toVariant());
        s("AC_IMP3T", f.Imp3000[3].toVariant());
        s("AC_IMP4T", f.Imp3000[4].toVariant());
        s("AC_IMPMET", f.Metalic.toVariant());
        s("AC_EJERMET", f.ExerciciMetalic);
        s("AC_IMPALQ", f.Lloguer[0].toVariant());
        s("AC_ALQ1T", f.Lloguer[1].toVariant());
        s("AC_ALQ2T", f.Lloguer[2].toVariant());
        s("AC_ALQ3T", f.Lloguer[3].toVariant());
        s("AC_ALQ4T", f.Lloguer[4].toVariant());
        s("AC_ISPCAJ", f.ISPCaixa);
        s("AC_IMPCAJ", f.ImpCaixa.toVariant());
        s("AC_ALQCAJ", f.LloguerCaixa.toVariant());
        s("AC_IMCJEA", f.ImpCaixaAnt.toVariant());
        s("AC_AQCJEA", f.LloguerCaixaAnt.toVariant());
        // Worked out from the subaccount and not taken from the entry: S for clients, N for
        // everything else. It is the first grouping column, so purchases sort before sales.
        s("AC_VENTA", EsSubcompteClient347(f.Subcompte) ? QStringLiteral("S") : QStringLiteral("N"));
        // The cuts to the column's width here and below are repeated in Grup; if one changes
        // without the other, the two modes no longer make the same groups.
        s("AC_EMPRESA", f.Empresa.left(40));
        s("AC_CODPAIS", f.CodiPais.left(3));
        s("AC_PROIVACJ", f.ProIVACaixa.left(1));
        s("AC_DOMICIL", f.Domicili.left(40));
        s("AC_LOCALID", f.Localitat.left(40));
        s("AC_COMENTAR", f.Comentari.left(35));
        s("AC_IVAIISP", f.IVAIISP.isNull() ? QVariant() : QVariant(f.IVAIISP));
        s("AC_COD_MU", f.CodiMunicipi.left(5));
        t.Post();
    }

    // The fields of a row that make its key, as given: a third party's rows come again and
    // again, and their key's conversions are made once.
    struct tEntradaGuardada {
        // The texts as given, neither trimmed nor cut. Two different entries may therefore lead to
        // the same group, such as a NIF with and without a final blank; Grup brings them together.
        std::array<QString, 11> Textos;
        // Kept apart because a null QString equals an empty one, while in the table one is NULL
        // and the other a text.
        bool IVAIISPNul = true;
        tValorGuardat Exercici;
        bool operator==(const tEntradaGuardada& o) const
        {
            return Textos == o.Textos && IVAIISPNul == o.IVAIISPNul && Exercici.Nul == o.Exercici.Nul
                   && Exercici.Enter == o.Exercici.Enter;
        }
    };
    struct tHashEntrada {
        std::size_t operator()(const tEntradaGuardada& e) const
        {
            // Takes in the same fields that operator== compares, as the hash table requires of
            // equal keys.
            return qHashMulti(qHashRange(e.Textos.begin(), e.Textos.end()), e.IVAIISPNul, e.Exercici.Nul, e.Exercici.Enter);
        }
    };
    // Into fGrups, whose nodes stay where they are; emptied with it.
    std::unordered_map<tEntradaGuardada, tSumesGuardades*, tHashEntrada> fGrupsPerEntrada;
    // A third party's rows mostly follow one another: a row of the same key as the one before
    // finds its group without its key being copied or hashed. Emptied with fGrupsPerEntrada.
    const std::pair<const tEntradaGuardada, tSumesGuardades*>* fDarreraEntrada = nullptr;
    // The row's texts of a group's key, in the order tEntradaGuardada keeps them.
    static std::array<const QString*, 11> TextosEntrada(const tFilaACSBC& f)
    {
        // Pointers to the row's own texts, to compare without copying; they are good only while
        // the row exists.
        return {&f.Subcompte, &f.NIF,       &f.ISPCaixa,     &f.ProIVACaixa, &f.Empresa, &f.Localitat,
                &f.Domicili,  &f.CodiPais,  &f.CodiMunicipi, &f.Comentari,   &f.IVAIISP};
    }
    static bool EsEntradaDe(const tEntradaGuardada& e, const tFilaACSBC& f, const tValorGuardat& parExercici)
    {
        const auto textos = TextosEntrada(f);
        for (std::size_t i = 0; i < e.Textos.size(); ++i)
            if (e.Textos[i] != *textos[i])
                return false;
        return e.IVAIISPNul == f.IVAIISP.isNull() && e.Exercici.Nul == parExercici.Nul && e.Exercici.Enter == parExercici.Enter;
    }

    // The row as the table would hold it (the conversions of its fields), added to its group.
    void GuardaEnMemoria(const tFilaACSBC& f)
    {
        const tValorGuardat exercici = Enter(f.ExerciciMetalic);
        // Three steps, from cheap to dear: the same third party as the row before, an entry
        // already seen, and only then the whole key with its cuts and conversions to UTF-8.
        if (!fDarreraEntrada || !EsEntradaDe(fDarreraEntrada->first, f, exercici)) {
            tEntradaGuardada entrada{{}, f.IVAIISP.isNull(), exercici};
            const auto textos = TextosEntrada(f);
            static_assert(std::tuple_size_v<decltype(textos)> == std::tuple_size_v<decltype(entrada.Textos)>);
            for (std::size_t i = 0; i < textos.size(); ++i)
                entrada.Textos[i] = *textos[i];
            auto trobada = fGrupsPerEntrada.find(entrada);
            if (trobada == fGrupsPerEntrada.end())
                trobada = fGrupsPerEntrada.emplace(std::move(entrada), &Grup(f)).first;
            // The elements of an unordered_map do not move when it grows, so the pointer stays
            // good until the map is emptied.
            fDarreraEntrada = &*trobada;
        }
        tSumesGuardades& grup = *fDarreraEntrada->second;
        // The order is that of the list beside cSumes, and FilaAgrupada reads by the same numbers:
        // cash 0, year 1, quarters 3 to 6, rent 8 and its quarters 10 to 13. A swap here would go
        // unseen by the compiler.
        const Money sumes[cSumes] = {f.Metalic,    f.Imp3000[0], f.ImpCaixa,     f.Imp3000[1],   f.Imp3000[2],
                                     f.Imp3000[3], f.Imp3000[4], f.ImpCaixaAnt,  f.Lloguer[0],   f.LloguerCaixa,
                                     f.Lloguer[1], f.Lloguer[2], f.Lloguer[3],   f.Lloguer[4],   f.LloguerCaixaAnt};
        // Whole units are added, so no rounding builds up from one row to the next.
        for (int i = 0; i < cSumes; ++i)
            grup[i] += sumes[i].units();
    }

    // The group of the row's key, made empty when it is the first.
    tSumesGuardades& Grup(const tFilaACSBC& f)
    {
        tClauGuardada clau;
        // Builds the key with the same conversions that Grava applies to the table, in the order
        // of cColumnesGrup.
        clau[0] = Text(EsSubcompteClient347(f.Subcompte) ? QStringLiteral("S") : QStringLiteral("N"));
        clau[1] = Text(f.NIF.trimmed());
        clau[2] = Text(f.ISPCaixa);
        clau[cEjerMet] = Enter(f.ExerciciMetalic);
        clau[cSubcnta] = f.Subcompte.isEmpty() ? tValorGuardat() : Enter(QVariant(f.Subcompte.toLongLong()));
        clau[5] = Text(f.ProIVACaixa.left(1));
        clau[6] = Text(f.Empresa.left(40));
        clau[7] = Text(f.Localitat.left(40));
        clau[8] = Text(f.Domicili.left(40));
        clau[9] = Text(f.CodiPais.left(3));
        clau[10] = Text(f.CodiMunicipi.left(5));
        clau[11] = Text(f.Comentari.left(35));
        clau[cIvaIisp] = f.IVAIISP.isNull() ? tValorGuardat() : Text(f.IVAIISP);
        // Leaves the sums of an existing group alone and starts those of a new one at zero.
        return fGrups.try_emplace(std::move(clau), tSumesGuardades{}).first->second;
    }

    // ---- One entry
    struct tTercer {
        // The NIF and the name are kept beside the line's data because they may come from the
        // party carried over. Imports has a sign and is divided by quarter; Brut is the amount of
        // the line as it stands and only serves to share out cash.
        tDadesTercer Linia;  // third party's data
        QString NIF, Nom;
        Slots Imports{};
        Money Brut;
    };

    // Abroad and intra-community are a third party's NIF's and country's alone: told once for each.
    struct tClasseTercer {
        bool Estranger = false, Intracomunitari = false;
    };
    using tTercerVist = std::pair<QString, QString>;  // NIF, country
    struct tHashTercerVist {
        std::size_t operator()(const tTercerVist& parTercer) const { return qHashMulti(0, parTercer.first, parTercer.second); }
    };
    std::unordered_map<tTercerVist, tClasseTercer, tHashTercerVist> fClassesTercers;
    tClasseTercer ClasseTercer(const tLiniaAssentamentLG& l)
    {
        // The result depends on these two texts alone, so it can be kept for as long as the object
        // lives, even between computations.
        tTercerVist clau{l.NIF, l.CodiPais};
        const auto vista = fClassesTercers.find(clau);
        if (vista != fClassesTercers.end())
            return vista->second;
        return fClassesTercers.emplace(std::move(clau), ClasseTercerNou(l)).first->second;
    }
    static tClasseTercer ClasseTercerNou(const tLiniaAssentamentLG& l)
    {
        tClasseTercer classe;
        const QString pais = DonaCodiPaisISO(l.CodiPais).trimmed();
        // A country that gives no code is not taken as abroad, so a missing country does not by
        // itself take a third party out of the rents.
        classe.Estranger = !pais.isEmpty() && pais != QLatin1String("ES");
        QString prefix = DonaPrefixIVAPais(pais);
        if (pais == QLatin1String("ES"))
            prefix.clear();
        QString nif = l.NIF.toUpper();
        nif.remove(u'-');
        // When the country gives no prefix and is not ES, the start of the NIF is tried, in
        // capitals and without hyphens: "fr-12" gives FR. Such a party is intra-community without
        // being marked as abroad if its country is empty.
        if (prefix.isEmpty() && pais != QLatin1String("ES") && EsPrefixIVAPaisUE(nif.left(2)))
            prefix = nif.left(2);
        classe.Intracomunitari = !prefix.isEmpty();
        return classe;
    }

    // i comes in on the first line of an entry and goes out on the line after its last.
    void AnalitzaAssentament(std::size_t& i);
    // False when cancelled.
    bool CalculaMeritatIvaCaixaExerciciAnterior();
    void DescomptaRebutsDocument(const QString& parTipus, const tLiniesAssentamentLG& parRebuts, std::size_t& parPos,
                                 bool parComprovaDescripcio, Money& parPendent, const QString& parClau);
    void Agrupa();
};

void tLGCalcul347::Impl::AnalitzaAssentament(std::size_t& i)
{
    // The walk never changes LGASS.
    const tLiniaAssentamentLG& primera = LiniaLGASS(i);
    // Works in two parts: the loop reads the entry's lines once and gathers third parties, cash,
    // rent, collections and VAT classes; what follows writes the rows. A collection row may come
    // first, then either a rent row, which ends the entry, or one row for each subaccount.
    const QString codi = primera.Codi.trimmed();
    const int trimestre = DonaTrimestre(primera.Data.month());
    const bool empresaCaixa = fEmpresaCaixa;
    // Collections and payments are followed only from the exercise 2014 on, and only for the codes
    // P and B or a blank one.
    bool candidat = (codi == QLatin1String("P") || codi == QLatin1String("B") || codi.isEmpty()) && fAnyInici > 2013;
    bool facturaCaixa = (codi == QLatin1String("C") || codi == QLatin1String("V")) && empresaCaixa;
    const bool esC = codi == QLatin1String("C"), esV = codi == QLatin1String("V");

    std::vector<tTercer> tercers;
    QString marcaISP = QStringLiteral("N");
    // Amounts to take off the operations (diposits and classeI), the group 6 purchases seen with
    // class O, and the rent, each by year and quarter.
    Slots diposits{}, classeI{}, compresO{}, lloguer{};
    Money metalic;
    bool teMetalic = false;
    int exerciciMetalic = fAnyInici;
    bool ambLloguer = false;
    // Lines of the entry, which stay where they are while it is analysed.
    static const tLiniaAssentamentLG cap;
    // These pointers start at an empty line, so their fields can be read even when no third party
    // was found.
    const tLiniaAssentamentLG* tercerLloguer = &cap;
    bool hiHaTercerLloguer = false;
    QString nomLloguer;
    qint64 tercerCobrament = 0;
    const tLiniaAssentamentLG* dadesCobrament = &cap;
    QString nomCobrament;
    Money sumaCobrada;
    bool estranger = false, intracom = false, proveidorCaixa = false, senseRetencio = true, entradaISP = false;
    tClassesVistes vist;

    for (; TeLiniaLGASS(i) && MateixaEntrada(LiniaLGASS(i), primera); ++i) {
        const tLiniaAssentamentLG& l = LiniaLGASS(i);
        const bool deure = Es(l.DebitHaver, u'D');
        const tPrefixSubcompte sbc(l.Subcompte);
        const bool client = EsClient347(sbc);
        const bool proveidor = EsProveidor347(sbc);
        if (client) {
            tTercer t{tDadesTercer(l), fISPPortat ? fISPTercer.NIF : l.NIF, Nom(l), {}, l.Import};
            // In a sale a debit adds and a credit takes away: 121 in debit counts 121 and in
            // credit -121, while a negative credit counts 0. In other kinds of entry the amount is
            // zero, but the party is still noted, since the cash row needs it.
            const Money import = !esV ? Money() : deure ? l.Import : (l.Import >= Money() ? -l.Import : Money());
            SumaImportTrimestre(t.Imports, import, trimestre);
            tercers.push_back(std::move(t));
            marcaISP = QStringLiteral("N");
        } else if (proveidor || fISPPortat) {
            // With a party carried over, the identity is that party's and the amount is this
            // line's.
            tTercer t{fISPPortat ? fISPTercer : tDadesTercer(l), fISPPortat ? fISPTercer.NIF : l.NIF, fISPPortat ? fISPNom : Nom(l), {}, l.Import};
            // The mirror of the sale: in a purchase the credit adds and the debit takes away.
            Money import = !esC ? Money() : !deure ? l.Import : (l.Import >= Money() ? -l.Import : Money());
            if (fISPPortat) {
                import = -import;
                // The carried line is marked S and its sign turned round, so a debit of 500 counts
                // 500. Agrupa keeps these rows with the supplier although they are not of a
                // supplier's subaccount. The mark stays until another client or supplier line
                // changes it.
                marcaISP = QStringLiteral("S");
                fISPPortat = false;
                fISPTercer.NIF.clear();
            } else {
                marcaISP = QStringLiteral("N");
            }
            SumaImportTrimestre(t.Imports, import, trimestre);
            tercers.push_back(std::move(t));
            if (empresaCaixa || Es(l.ProIVACaixa, u'S'))
                proveidorCaixa = true;
            // A purchase counts as under the cash basis through the supplier's mark even when the
            // company is not.
            if (esC && proveidorCaixa)
                facturaCaixa = true;
        }
        if (client || proveidor) {
            const tClasseTercer classe = ClasseTercer(l);
            // Both marks stay for the rest of the entry once one of its third parties sets them.
            estranger = estranger || classe.Estranger;
            intracom = intracom || classe.Intracomunitari;
        }
        // Collections and payments of cash-basis invoices.
        if (candidat) {
            // Asked again on each line until one fails. A company outside the cash basis only goes
            // on with payments, and only if a supplier under that basis has already been seen on
            // this line or an earlier one; collections drop out.
            candidat = empresaCaixa ? true
                       : (codi == QLatin1String("P") || codi.isEmpty()) ? proveidorCaixa
                                                                        : false;
            const bool qualifica = candidat && ((codi == QLatin1String("B") && client) || (codi == QLatin1String("P") && proveidor)
                                                || (codi.isEmpty() && (client || proveidor)));
            if (qualifica) {
                Money import;
                if (codi == QLatin1String("P") && GrupEntre(l.Subcompte, {{400, 429}, {520, 529}, {170, 179}})) {
                    // A payment counts as positive when it is in debit to the supplier; the
                    // collection below is the opposite, positive in credit to the client.
                    tercerCobrament = l.Subcompte.toLongLong();
                    dadesCobrament = &l;
                    nomCobrament = Nom(l);
                    import = deure ? l.Import : -l.Import;
                } else if (codi == QLatin1String("B") && GrupEntre(l.Subcompte, {{430, 449}, {570, 579}})) {
                    tercerCobrament = l.Subcompte.toLongLong();
                    dadesCobrament = &l;
                    nomCobrament = Nom(l);
                    import = !deure ? l.Import : -l.Import;
                } else if (codi.isEmpty()
                           && GrupEntre(l.Subcompte, {{400, 429}, {520, 529}, {170, 179}, {430, 449}, {570, 579}})) {
                    import = l.Import;
                }
                if (!import.isZero()) {
                    candidat = false;
                    // The line that follows in the entry is taken as the counterpart. Without one
                    // the amount becomes zero, which also keeps the next statement from reading
                    // beyond the entry.
                    if (!TeLiniaLGASS(i + 1) || !MateixaEntrada(LiniaLGASS(i + 1), primera))
                        import = Money();
                    const qint64 contrapartida = import.isZero() ? 0 : LiniaLGASS(i + 1).Subcompte.toLongLong();
                    // The invoice the collection or payment belongs to.
                    bool trobada = false;
                    if (tercerCobrament > 0 && !import.isZero() && contrapartida > 0
                        && (codi == QLatin1String("B") || codi == QLatin1String("P")
                            || (codi.isEmpty() && QString::number(contrapartida).startsWith(QLatin1String("57"))))) {
                        bool esLloguer = false;
                        if (!l.NumDocE.startsWith(u'-')) {
                            // The index goes by reference and is read inside the search, after
                            // Linies has filled it, whatever the order in which the arguments are
                            // worked out.
                            trobada = BuscaFacturaIvaCaixa(codi == QLatin1String("B") ? QStringLiteral("V") : QStringLiteral("C"),
                                                           l.NumDocE, l.NumDocS, l.NumDocN, Linies(LGFAC), fIndexLGFAC,
                                                           fCacheEntrades, esLloguer);
                            ambLloguer = esLloguer;
                        } else if (EsDescripcioExerciciAnterior(ctx, l.Descripcio)
                                   && q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.contains(QString::number(tercerCobrament))) {
                            // A document with "-" is looked for in last year's invoices under "0",
                            // and only if the description says so and the account was preselected.
                            // The cache is a separate one because the key would be the same for an
                            // invoice of this year.
                            tCache cache;
                            trobada = BuscaFacturaIvaCaixa(codi == QLatin1String("B") ? QStringLiteral("V") : QStringLiteral("C"),
                                                           QStringLiteral("0"), l.NumDocS, l.NumDocN, Linies(LGFACAnt),
                                                           fIndexLGFACAnt,
                                                           cache, esLloguer);
                            ambLloguer = esLloguer;
                        }
                    }
                    if (trobada) {
                        candidat = true;
                        // Several lines of one entry may each find their invoice and add up. A
                        // single one that does not find it ends the candidacy, and then no
                        // collection row is written.
                        sumaCobrada += import;
                    } else {
                        candidat = false;
                    }
                }
            }
        }
        vist.Afegeix(l.ClasseIVA);
        // An entry with withholding accounts or class C writes no ordinary rows; a rent row can
        // still be written, as that is decided before.
        if (sbc.Comenca("475", "473") || Es(l.ClasseIVA, u'C'))
            senseRetencio = false;
        // Worked out again on each line, so the value that remains is the one for the classes
        // gathered up to the last line.
        entradaISP = esC && vist("V") && !intracom && !vist("O") && !vist("I") && !vist("C") && !vist("E");
        if (esC && vist("O") && vist("V")) {
            if (!tercers.empty()) {
                // From the line that completes O and V, each line takes its amount off the first
                // third party and carries that party over to the next line, which counts it as
                // reverse charge. The classes do not go away, so the lines left in the entry pass
                // through here too and skip the rest of the loop.
                tTercer& t = tercers.front();
                t.Imports[0] -= l.Import;
                t.Imports[trimestre] -= l.Import;
                fISPPortat = true;
                fISPTercer = t.Linia;
                fISPTercer.NIF = t.NIF;
                fISPNom = t.Nom;
            }
            continue;
        }
        if (esC && vist("O") && l.Subcompte.startsWith(u'6'))
            SumaImportTrimestre(compresO, l.Import, trimestre);
        // Counts only if O was seen on this line or before, so the order of the lines within the
        // entry matters.
        if (esC && Es(l.ClasseIVA, u'I') && vist("O"))
            SumaImportTrimestre(classeI, deure ? l.Import : -l.Import, trimestre);
        // The accounts 561 in a sale and 566 in a purchase are taken off what is declared: 1000
        // owed to a supplier with 200 in 566 leaves 800.
        if ((esV && sbc.Comenca("561")) || (esC && sbc.Comenca("566")))
            SumaImportTrimestre(diposits, l.Import, trimestre);
        if (sbc.Comenca("570", "571")) {
            if (l.NumDocE.startsWith(u'-')) {
                // For a document of another year the exercise is the four characters after "E:",
                // so "E:2016" gives 2016; without that mark it is the year before the current one.
                const int e = l.Descripcio.indexOf(QLatin1String("E:"));
                exerciciMetalic = e >= 0 ? TexteAEnter(l.Descripcio.mid(e + 2, 4)) : fAnyInici - 1;
            }
            teMetalic = true;
            // Cash in credit in a sale, or in debit in a purchase, is money going back, so it
            // lowers the sum.
            if ((!deure && esV) || (deure && esC))
                metalic -= l.Import;
            else
                metalic += l.Import;
        }
        const auto seguentNoEsRetencioZero = [&](const char* parCostat, const char* parCompte) {
            // The line ahead has to belong to the same document. If there is none the answer is
            // false and the rent is kept.
            if (!TeLiniaLGASS(i + 1) || !MateixDocument(LiniaLGASS(i + 1), primera))
                return false;
            const tLiniaAssentamentLG& n = LiniaLGASS(i + 1);
            return !(n.DebitHaver == QLatin1String(parCostat) && Comenca(n.Subcompte, {parCompte}) && n.Import.isZero());
        };
        if (esV) {
            if (sbc.Comenca("430", "440") && deure) {
                // The rent is the whole amount owed by the client, not the income line. A second
                // such line starts again from zero instead of adding to the first.
                tercerLloguer = &l;
                nomLloguer = Nom(l);
                hiHaTercerLloguer = true;
                lloguer = Slots{};
                SumaImportTrimestre(lloguer, l.Import, trimestre);
            }
            if (sbc.Comenca("752") && !deure)
                ambLloguer = true;
            if (ambLloguer && sbc.Comenca("477") && !deure && seguentNoEsRetencioZero("D", "4733")) {
                // VAT not followed by a withholding of zero undoes the rent noted so far, and the
                // entry is then declared as an ordinary operation. This is the same rule that
                // EsFacturaLloguer applies to an invoice looked up later.
                ambLloguer = false;
                hiHaTercerLloguer = false;
                lloguer = Slots{};
            }
        }
        if (esC) {
            if (sbc.Comenca("410") && !deure) {
                // The purchase side of the same rule, with 410 in credit, 6211 as the rent's
                // expense and 4753 as the withholding; here the VAT line must also carry a class.
                tercerLloguer = &l;
                nomLloguer = Nom(l);
                hiHaTercerLloguer = true;
                lloguer = Slots{};
                SumaImportTrimestre(lloguer, l.Import, trimestre);
            }
            if (sbc.Comenca("6211") && deure)
                ambLloguer = true;
            if (ambLloguer && !l.ClasseIVA.isEmpty() && deure && sbc.Comenca("472", "6211")
                && seguentNoEsRetencioZero("H", "4753")) {
                ambLloguer = false;
                hiHaTercerLloguer = false;
                lloguer = Slots{};
            }
        }
    }

    if (esC && vist("I") && vist("O"))
        for (int s = 0; s < 5; ++s)
            classeI[s] += compresO[s];
    if ((esC && vist("I") && !vist("O")) || ((vist("C") || vist("V")) && intracom) || (vist("E") && estranger))
        senseRetencio = false;
    // Classes that rule out the cash basis for this invoice; E does so only when neither O nor R
    // comes with it.
    if (vist("I") || vist("C") || vist("V") || (vist("E") && !vist("O") && !vist("R")))
        facturaCaixa = false;

    // The row carries no operations, only what was collected or paid, with the mark C.
    if (candidat && !sumaCobrada.isZero()) {
        tFilaACSBC f;
        f.Subcompte = QString::number(tercerCobrament);
        f.NIF = dadesCobrament->NIF;
        f.ExerciciMetalic = exerciciMetalic;
        f.ISPCaixa = QStringLiteral("C");
        // The document's number decides the year: without "-" the amount goes to this year's
        // columns and with it to those of the year before, in rent or in operations according to
        // the invoice found.
        if (!primera.NumDocE.startsWith(u'-'))
            (ambLloguer ? f.LloguerCaixa : f.ImpCaixa) = sumaCobrada;
        else
            (ambLloguer ? f.LloguerCaixaAnt : f.ImpCaixaAnt) = sumaCobrada;
        f.Empresa = nomCobrament;
        f.CodiPais = dadesCobrament->CodiPais;
        f.Domicili = dadesCobrament->Domicili;
        f.ProIVACaixa = dadesCobrament->ProIVACaixa;
        f.Localitat = dadesCobrament->Localitat;
        f.IVAIISP = QStringLiteral("N");
        Grava(f);
    }
    // A rent is declared only for a third party that is neither abroad nor intra-community; such
    // an entry goes on to the ordinary rows instead.
    if (ambLloguer && !lloguer[0].isZero() && hiHaTercerLloguer && !tercerLloguer->Subcompte.isEmpty() && !intracom
        && !estranger) {
        tFilaACSBC f;
        f.Subcompte = tercerLloguer->Subcompte;
        f.NIF = tercerLloguer->NIF;
        f.ExerciciMetalic = exerciciMetalic;
        f.Lloguer = lloguer;
        f.ISPCaixa = facturaCaixa ? QStringLiteral("C") : QStringLiteral(" ");
        f.Empresa = nomLloguer;
        f.CodiPais = tercerLloguer->CodiPais;
        f.Domicili = tercerLloguer->Domicili;
        f.ProIVACaixa = tercerLloguer->ProIVACaixa;
        f.Localitat = tercerLloguer->Localitat;
        QString valor;
        if (BuscaValorLiniaClau(tercerLloguer->Observacions, QStringLiteral("COD_MUN"), valor))
            f.CodiMunicipi = valor.trimmed();
        valor.clear();
        // The reference in the observations goes before the comment, which is used when that key
        // is missing or blank.
        f.Comentari = BuscaValorLiniaClau(tercerLloguer->Observacions, QStringLiteral("REF_CAT"), valor)
                              && !valor.trimmed().isEmpty()
                          ? valor.trimmed()
                          : tercerLloguer->Comentari;
        f.IVAIISP = QStringLiteral("N");
        Grava(f);
        // The rent row replaces the ordinary ones, so the same invoice is not counted both as a
        // rent and as an operation.
        return;
    }
    if (!senseRetencio)
        return;
    // Each turn writes the row of the first party left and removes the parties with its
    // subaccount, itself included, so the list always gets shorter and the loop ends.
    while (!tercers.empty()) {
        // Read before its rows are erased.
        const tTercer& primer = tercers.front();
        tFilaACSBC f;
        f.Subcompte = primer.Linia.Subcompte;
        f.NIF = primer.NIF;
        for (int s = 0; s < 5; ++s)
            f.Imp3000[s] = primer.Imports[s] - diposits[s] - classeI[s];
        f.ExerciciMetalic = exerciciMetalic;
        // Reverse charge goes before the cash basis when both hold.
        f.ISPCaixa = entradaISP ? QStringLiteral("I") : facturaCaixa ? QStringLiteral("C") : QStringLiteral(" ");
        f.Empresa = primer.Nom;
        f.CodiPais = primer.Linia.CodiPais;
        f.Domicili = primer.Linia.Domicili;
        f.ProIVACaixa = primer.Linia.ProIVACaixa;
        f.Localitat = primer.Linia.Localitat;
        f.IVAIISP = marcaISP;
        if (exerciciMetalic >= 2008 && !metalic.isZero()) {
            const bool client = EsSubcompteClient347(f.Subcompte);
            // The cash must match the side: clients take it from sales and collections, suppliers
            // from purchases and payments, and entries without a code give it to either.
            const bool pren = codi.isEmpty() || (client && (esV || codi == QLatin1String("B")))
                              || (EsSubcompteProveidor347(f.Subcompte) && (esC || codi == QLatin1String("P")));
            if (pren) {
                // With one subaccount left it takes all the cash. With several, each takes up to
                // its own amount and the last the rest: 150 in cash over parties of 100 and 80
                // gives 100 and 50.
                bool unSol = true;
                for (const tTercer& t : tercers)
                    unSol = unSol && t.Linia.Subcompte == f.Subcompte;
                if (unSol) {
                    f.Metalic = metalic;
                    metalic = Money();
                } else if (primer.Brut < metalic) {
                    f.Metalic = primer.Brut;
                    metalic -= primer.Brut;
                } else {
                    f.Metalic = metalic;
                    metalic = Money();
                }
            }
        }
        Grava(f);
        for (int t = int(tercers.size()) - 1; t >= 0; --t) {
            if (tercers[t].Linia.Subcompte != f.Subcompte)
                continue;
            if (t > 0 && exerciciMetalic >= 2008 && teMetalic)
                metalic -= tercers[t].Brut;
            tercers.erase(tercers.begin() + t);
        }
    }
}

bool tLGCalcul347::Impl::CalculaMeritatIvaCaixaExerciciAnterior()
{
    // Looks for last year's invoices under the cash basis that are still unpaid, and writes what
    // remains of each as a row of its own. Without preselected accounts or last year's database
    // there is nothing to do, and true just means that it was not cancelled.
    if (q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.isEmpty() || !fAnteriorConnectada)
        return true;
    // In the test mode these lists may still be waiting; the loop below uses the members directly,
    // so they are read before it.
    for (tLiniesAssentamentLG* linies : {&LGFACAnt, &LGREBAnt, &LGREBAct})
        Linies(*linies);
    // Not a cancellation: Calcula looks at fErrorLectura right after and returns the error.
    if (fErrorLectura)
        return true;
    // A set, since the question is asked again for each of last year's entries.
    const QSet<QString> preseleccionats(q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.cbegin(),
                                        q.LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.cend());
    tCache cache;
    // The two positions only move forward through all the invoices, like a merge of sorted lists.
    // It works because invoices and receipts come in matching order; starting again for each
    // invoice would read the receipts many times over.
    std::size_t rebutAnt = 0, rebutAct = 0;
    std::size_t i = 0;
    int comptador = 0;
    while (i < LGFACAnt.size()) {
        ProcessaMissatgesCada(comptador, 20);
        if (comptador == 1 && q.OnCancelat && q.OnCancelat())
            return false;
        const tLiniaAssentamentLG l = LGFACAnt[i];
        const auto saltaEntrada = [&]() {
            while (i < LGFACAnt.size() && MateixaEntrada(LGFACAnt[i], l))
                ++i;
        };
        // When the line's subaccount is not among the preselected ones the rest of the entry is
        // skipped with it.
        if (!preseleccionats.contains(l.Subcompte)) {
            saltaEntrada();
            continue;
        }
        const Money importFactura = l.Import;
        Money pendent = l.Import;
        bool esLloguer = false;
        // The invoice is looked up in its own list, not to find it but to apply the same test of
        // classes and to learn whether it is a rent.
        if (!BuscaFacturaIvaCaixa(l.Codi, l.NumDocE, l.NumDocS, l.NumDocN, LGFACAnt, fIndexLGFACAnt, cache, esLloguer)) {
            saltaEntrada();
            continue;
        }
        const QString tipusRebut = l.Codi == QLatin1String("V") ? QStringLiteral("B") : QStringLiteral("P");
        // First the receipts of last year, then those of this year, which carry "-" in place of
        // the first part and must say in their description that they belong to the exercise
        // before.
        DescomptaRebutsDocument(tipusRebut, LGREBAnt, rebutAnt, false, pendent, ClauRebut(l.NumDocE, l.NumDocS, l.NumDocN));
        DescomptaRebutsDocument(tipusRebut, LGREBAct, rebutAct, true, pendent, ClauRebut(QStringLiteral("-"), l.NumDocS, l.NumDocN));
        if (pendent > Money()) {
            // The unpaid part as a percentage, applied again to the invoice: with 50 left of 200
            // it is 25 %, which gives 50. An invoice of zero is taken as 100 % to avoid dividing
            // by it.
            const Money percentatge = importFactura.isZero() ? Money(100) : (pendent * Money(100)) / importFactura;
            const Money meritat = (importFactura * percentatge) / Money(100);
            tFilaACSBC f;
            f.Subcompte = l.Subcompte;
            f.NIF = l.NIF;
            f.ISPCaixa = QStringLiteral("C");
            (esLloguer ? f.LloguerCaixaAnt : f.ImpCaixaAnt) = meritat;
            f.Empresa = Nom(l);
            f.CodiPais = l.CodiPais;
            f.Domicili = l.Domicili;
            f.ProIVACaixa = l.ProIVACaixa;
            f.Localitat = l.Localitat;
            // Left null and not N, so that AC_IVAIISP is NULL and the row stays apart from the
            // party's N rows when that column takes part in the grouping.
            f.IVAIISP = QString();
            Grava(f);
        }
        ++i;
    }
    return true;
}

void tLGCalcul347::Impl::DescomptaRebutsDocument(const QString& parTipus, const tLiniesAssentamentLG& parRebuts,
                                                  std::size_t& parPos, bool parComprovaDescripcio, Money& parPendent,
                                                  const QString& parClau)
{
    const auto clau = [&](std::size_t p) {
        return ClauRebut(parRebuts[p].NumDocE, parRebuts[p].NumDocS, parRebuts[p].NumDocN);
    };
    // Passes over the receipts that sort before the one wanted, first by kind and then by key.
    // They are not needed again, because the next invoices sort later.
    while (parPos < parRebuts.size()) {
        const QString codi = parRebuts[parPos].Codi;
        if (codi < parTipus || (codi == parTipus && clau(parPos) < parClau))
            ++parPos;
        else
            break;
    }
    // Takes the receipts of this document and leaves parPos on the first one of the next.
    while (parPos < parRebuts.size() && parRebuts[parPos].Codi == parTipus && clau(parPos) == parClau) {
        const tLiniaAssentamentLG& l = parRebuts[parPos];
        Money import;
        bool comptada = false;
        if (!parComprovaDescripcio || EsDescripcioExerciciAnterior(ctx, l.Descripcio)) {
            comptada = true;
            const bool deure = l.DebitHaver == QLatin1String("D");
            // Paying a supplier in debit, or collecting from a client in credit, lowers what is
            // pending; the opposite side raises it. A line of other accounts counts zero.
            if (parTipus == QLatin1String("P") && GrupEntre(l.Subcompte, {{400, 429}, {570, 579}, {170, 179}}))
                import = deure ? l.Import : -l.Import;
            else if (parTipus == QLatin1String("B") && GrupEntre(l.Subcompte, {{430, 449}, {570, 579}}))
                import = deure ? -l.Import : l.Import;
        }
        ++parPos;
        const bool seguent = comptada && parPos < parRebuts.size() && parRebuts[parPos].Codi == parTipus
                             && clau(parPos) == parClau;
        // The lines are taken in pairs: the party's and its counterpart. With 40000001 in debit
        // for 100 and 57200001 in credit for 100, the first takes off 100 and the second is
        // skipped, as it would undo it. A line left without a partner takes nothing off.
        if (seguent) {
            parPendent -= import;
            ++parPos;
        }
    }
}

namespace {

struct tFilaAgrupada {
    QString Venda, NIF, ISPCaixa, Subcompte, ProIVACaixa, Empresa, Localitat, Domicili, CodiPais, CodiMunicipi, Comentari,
        IVAIISP;
    QVariant Exercici;
    Money Metalic, Import, ImpCaixa, ImpCaixaAnt, Lloguer, LloguerCaixa, LloguerCaixaAnt;
    // Here the quarters go from 0 to 3, without the year in front as in Slots.
    std::array<Money, 4> T{}, LloguerT{};
};

// The order sets both the sort of the query and the positions of the key that Grup builds, so the
// two are changed together.
const char* const cColumnesGrup =
    "AC_VENTA,AC_NIF,AC_ISPCAJ,AC_EJERMET,AC_SUBCNTA,AC_PROIVACJ,AC_EMPRESA,AC_LOCALID,AC_DOMICIL,AC_CODPAIS,AC_COD_MU,"
    "AC_COMENTAR";

// The work table grouped per third party; the sums come back exact (ten-thousandths in SQL).
std::vector<tFilaAgrupada> LlegeixAgrupat(DbConnection& parConnexio, bool parAmbIVAIISP)
{
    // The same text goes into the SELECT, the GROUP BY and the ORDER BY, so the rows come sorted
    // by NIF within each side, which is what Agrupa needs to join neighbours.
    const QString grup = QLatin1String(cColumnesGrup) + (parAmbIVAIISP ? QStringLiteral(",AC_IVAIISP") : QString());
    QStringList sumes;
    for (const auto& [columna, alias] : std::initializer_list<std::pair<const char*, const char*>>{
             {"AC_IMPMET", "IMPMET"}, {"AC_IMP3000", "IMPORT"}, {"AC_IMPCAJ", "IMPCAJ"}, {"AC_IMP1T", "IMP1T"},
             {"AC_IMP2T", "IMP2T"}, {"AC_IMP3T", "IMP3T"}, {"AC_IMP4T", "IMP4T"}, {"AC_IMCJEA", "IMCJEA"},
             {"AC_IMPALQ", "IMPALQ"}, {"AC_ALQCAJ", "ALQCAJ"}, {"AC_ALQ1T", "ALQ1T"}, {"AC_ALQ2T", "ALQ2T"},
             {"AC_ALQ3T", "ALQ3T"}, {"AC_ALQ4T", "ALQ4T"}, {"AC_AQCJEA", "AQCJEA"}})
        sumes << QStringLiteral("SUM(COALESCE(%1,0)) AS %2").arg(QLatin1String(columna), QLatin1String(alias));
    const QString sql = QStringLiteral("SELECT ") + grup + u',' + sumes.join(u',') + QStringLiteral(" FROM ACSBC GROUP BY ")
                        + grup + QStringLiteral(" ORDER BY ") + grup;
    auto query = parConnexio.Open(sql);
    std::vector<tFilaAgrupada> files;
    const auto text = [&](const char* c) { return WithoutTrailingBlanks(query->Value(QLatin1String(c)).toString()); };
    const auto diners = [&](const char* c) { return Money::fromUnits(query->Value(QLatin1String(c)).toLongLong()); };
    while (query->Next()) {
        tFilaAgrupada f;
        f.Venda = text("AC_VENTA");
        f.NIF = text("AC_NIF");
        // Read without cutting blanks, since an ordinary row holds a single blank here; it is only
        // compared with C and I.
        f.ISPCaixa = query->Value(QStringLiteral("AC_ISPCAJ")).toString();
        const QVariant sbc = query->Value(QStringLiteral("AC_SUBCNTA"));
        f.Subcompte = sbc.isNull() ? QString() : QString::number(sbc.toLongLong());
        f.ProIVACaixa = text("AC_PROIVACJ");
        f.Empresa = text("AC_EMPRESA");
        f.Localitat = text("AC_LOCALID");
        f.Domicili = text("AC_DOMICIL");
        f.CodiPais = text("AC_CODPAIS");
        f.CodiMunicipi = text("AC_COD_MU");
        f.Comentari = text("AC_COMENTAR");
        f.IVAIISP = parAmbIVAIISP ? text("AC_IVAIISP") : QString();
        f.Exercici = query->Value(QStringLiteral("AC_EJERMET"));
        f.Metalic = diners("IMPMET");
        f.Import = diners("IMPORT");
        f.ImpCaixa = diners("IMPCAJ");
        f.ImpCaixaAnt = diners("IMCJEA");
        f.Lloguer = diners("IMPALQ");
        f.LloguerCaixa = diners("ALQCAJ");
        f.LloguerCaixaAnt = diners("AQCJEA");
        for (int t = 0; t < 4; ++t) {
            f.T[t] = diners(QStringLiteral("IMP%1T").arg(t + 1).toLatin1().constData());
            f.LloguerT[t] = diners(QStringLiteral("ALQ%1T").arg(t + 1).toLatin1().constData());
        }
        files.push_back(f);
    }
    return files;
}

Money Absolut(const Money& parImport)
{
    return parImport < Money() ? -parImport : parImport;
}

// A grouped row from the values of its group, as LlegeixAgrupat reads it from SQL.
tFilaAgrupada FilaAgrupada(const tClauGuardada& parClau, const tSumesGuardades& parSumes, bool parAmbIVAIISP)
{
    // A NULL gives an invalid value, which turns into an empty text, and for the two numeric
    // columns into an empty subaccount or an exercise without value.
    const auto valor = [&](int c) -> QVariant {
        const tValorGuardat& v = parClau[c];
        if (v.Nul)
            return QVariant();
        return c == cEjerMet || c == cSubcnta ? QVariant(v.Enter) : QVariant(QString::fromUtf8(v.Text));
    };
    const auto text = [&](int c) { return WithoutTrailingBlanks(valor(c).toString()); };
    const auto diners = [&](int i) { return Money::fromUnits(parSumes[i]); };
    tFilaAgrupada f;
    f.Venda = text(0);
    f.NIF = text(1);
    f.ISPCaixa = valor(2).toString();
    const QVariant sbc = valor(cSubcnta);
    f.Subcompte = sbc.isNull() ? QString() : QString::number(sbc.toLongLong());
    f.ProIVACaixa = text(5);
    f.Empresa = text(6);
    f.Localitat = text(7);
    f.Domicili = text(8);
    f.CodiPais = text(9);
    f.CodiMunicipi = text(10);
    f.Comentari = text(11);
    f.IVAIISP = parAmbIVAIISP ? text(cIvaIisp) : QString();
    f.Exercici = valor(cEjerMet);
    f.Metalic = diners(0);
    f.Import = diners(1);
    f.ImpCaixa = diners(2);
    // The places are those of GuardaEnMemoria's list and not the order of these fields: last
    // year's cash amounts are at 7 and 14.
    f.ImpCaixaAnt = diners(7);
    f.Lloguer = diners(8);
    f.LloguerCaixa = diners(9);
    f.LloguerCaixaAnt = diners(14);
    for (int t = 0; t < 4; ++t) {
        f.T[t] = diners(3 + t);
        f.LloguerT[t] = diners(10 + t);
    }
    return f;
}

}  // namespace

void tLGCalcul347::Impl::Agrupa()
{
    // The generic subaccounts and the identification numbers beginning with "-" are not declared.
    const qint64 generics[] = {17300000, 40000000, 40300000, 40400000, 40500000, 41000000,
                               43000000, 43300000, 43400000, 43500000, 44000000, 52300000};
    // files keeps S and N apart and is what gets declared; perTercer joins them and only serves to
    // find the purchases that reach the threshold as a whole.
    std::vector<tFilaAgrupada> files, perTercer;
    if (fFilesEnMemoria) {
        // As the SQL below: the groups with the purchase side's AC_IVAIISP, and without it the
        // neighbours that differ only there, in the same order.
        const tClauGuardada* anterior = nullptr;
        tSumesGuardades acumulades{};
        // Compares twelve columns, all but AC_IVAIISP.
        const tOrdreClau sensIVAIISP{cColumnesClau - 1};
        for (const auto& [clau, sumes] : fGrups) {
            // A row without a subaccount is not a generic one, just as NULL does not match the IN
            // of the SQL branch.
            const bool generic = !clau[cSubcnta].Nul
                                 && std::find(std::begin(generics), std::end(generics), clau[cSubcnta].Enter)
                                        != std::end(generics);
            if (generic || clau[1].Text.startsWith('-'))
                continue;
            files.push_back(FilaAgrupada(clau, sumes, true));
            // The map is sorted, so the earlier key cannot be greater; if it is not smaller
            // either, the twelve columns are equal and the sums go into the same group.
            if (anterior && !sensIVAIISP(*anterior, clau)) {
                for (int i = 0; i < cSumes; ++i)
                    acumulades[i] += sumes[i];
                continue;
            }
            if (anterior)
                perTercer.push_back(FilaAgrupada(*anterior, acumulades, false));
            anterior = &clau;
            acumulades = sumes;
        }
        // The last group has no later key to close it, so it is added after the loop.
        if (anterior)
            perTercer.push_back(FilaAgrupada(*anterior, acumulades, false));
    } else {
        DbConnection& local = *fConnexioLocal;
        QStringList llista;
        for (qint64 g : generics)
            llista << QString::number(g);
        // Deletes the rows themselves before either reading, so both groupings leave out the same
        // ones.
        local.ExecSQL(QStringLiteral("DELETE FROM ACSBC WHERE AC_SUBCNTA IN (") + llista.join(QStringLiteral(", "))
                      + QStringLiteral(") OR (AC_NIF LIKE '-%')"));
        perTercer = LlegeixAgrupat(local, false);
        files = LlegeixAgrupat(local, true);
    }
    fCompresSuperiors.clear();
    for (const tFilaAgrupada& f : perTercer)
        if (f.Venda == QLatin1String("N") && f.Import >= cLlindar347)
            fCompresSuperiors.insert(f.NIF.trimmed().isEmpty() ? QStringLiteral("#") + f.Subcompte : f.NIF);

    if (fTipus == tCalcul347_UnSolCalcul && !q.NumSBC.trimmed().isEmpty()) {
        std::vector<tFilaAgrupada> filtrades;
        // The query brought whole entries, with the other third parties in them; here only the
        // rows of the NIF asked for stay, or those of the subaccount when there is no NIF.
        for (const tFilaAgrupada& f : files)
            if (fNIFUnSol.trimmed().isEmpty() ? f.Subcompte == q.NumSBC.trimmed() : f.NIF.trimmed() == fNIFUnSol.trimmed())
                filtrades.push_back(f);
        files.swap(filtrades);
    }
    const auto diners = [](const Money& m) { return MonedaATexte(m); };
    int comptador = 0;
    std::size_t r = 0;
    while (r < files.size()) {
        ProcessaMissatgesCada(comptador, 20);
        const tFilaAgrupada primera = files[r];
        const QString primerSbc = primera.Subcompte;
        const bool grupClient = EsSubcompteClient347(primerSbc);
        const bool grupProveidor = EsSubcompteProveidor347(primerSbc);
        const QString identificacio = primera.NIF + cSep + primera.Empresa + cSep + primera.ProIVACaixa + cSep + primera.CodiPais;
        const QString adreca = TextAdreca(primera.Domicili, primera.Localitat, primera.Comentari, primera.CodiMunicipi);
        Money total, caixa, meritat, meritatAnt, llogats, llogatsCaixa, llogatsMeritat, llogatsMeritatAnt;
        std::array<Money, 5> operacions{}, isp{}, llogatsT{};
        // By age of the exercise: place 1 is the current one, 2 the one before, up to 10; place 0
        // is not used.
        std::array<Money, 11> metalic{};
        QString lloguers, lloguersCaixa, lloguersCaixaAnt, locals;
        std::array<QString, 4> lloguersT;
        bool lloguerCaixaVist = false;
        int subcomptes = 1;
        const std::size_t inici = r;
        while (r < files.size()) {
            const tFilaAgrupada& f = files[r];
            // The first row is taken without conditions, so r moves on at least once and the outer
            // loop cannot stall.
            if (r != inici) {
                if (f.NIF != primera.NIF || f.IVAIISP != primera.IVAIISP)
                    break;
                if (grupClient && !EsSubcompteClient347(f.Subcompte))
                    break;
                // A supplier's group also admits rows of other accounts when they are marked S,
                // the reverse-charge part that was carried over with the supplier's NIF.
                if (grupProveidor && !EsSubcompteProveidor347(f.Subcompte) && f.IVAIISP != QLatin1String("S"))
                    break;
            }
            // Purchases wholly under reverse charge are added apart and do not enter the ordinary
            // operations, though both count in the total.
            if (grupProveidor && EsSubcompteProveidor347(f.Subcompte) && f.ISPCaixa == QLatin1String("I")) {
                isp[0] += f.Import;
                for (int t = 0; t < 4; ++t)
                    isp[t + 1] += f.T[t];
            } else {
                operacions[0] += f.Import;
                // The cash-basis rows have no quarters: they give their annual amount and what was
                // collected or paid.
                if (f.ISPCaixa != QLatin1String("C")) {
                    for (int t = 0; t < 4; ++t)
                        operacions[t + 1] += f.T[t];
                } else {
                    caixa += f.Import;
                    meritat += f.ImpCaixa;
                    meritatAnt += f.ImpCaixaAnt;
                }
            }
            total += f.Import;
            if (!f.Exercici.isNull()) {
                // For the exercise 2018 a row of 2018 gives 1 and one of 2016 gives 3. What falls
                // outside the ten places is left out.
                const int j = fAnyInici + 1 - f.Exercici.toInt();
                if (j >= 1 && j <= 10)
                    metalic[j] += f.Metalic;
            }
            if (f.Subcompte != primerSbc)
                ++subcomptes;
            const bool ambLloguers = !f.Lloguer.isZero() || !f.LloguerCaixa.isZero() || !f.LloguerCaixaAnt.isZero();
            if (grupClient && EsSubcompteClient347(f.Subcompte) && ambLloguers) {
                if (f.ISPCaixa == QLatin1String("C"))
                    lloguerCaixaVist = true;
                if (lloguerCaixaVist && !f.LloguerCaixa.isZero())
                    AfegeixParell(lloguersCaixa, f.Subcompte, f.LloguerCaixa);
                if (lloguerCaixaVist && !f.LloguerCaixaAnt.isZero())
                    AfegeixParell(lloguersCaixaAnt, f.Subcompte, f.LloguerCaixaAnt);
                AfegeixParell(lloguers, f.Subcompte, f.Lloguer);
                // When the row has a rent collected under the cash basis, the quarters are left
                // out for that subaccount.
                if (!(lloguerCaixaVist && (!f.LloguerCaixa.isZero() || !f.LloguerCaixaAnt.isZero())))
                    for (int t = 0; t < 4; ++t)
                        AfegeixParell(lloguersT[t], f.Subcompte, f.LloguerT[t]);
                // The address of each rented row is added whole; the separator at its end keeps it
                // apart from the next.
                locals += TextAdreca(f.Domicili, f.Localitat, f.Comentari, f.CodiMunicipi);
                total += f.Lloguer;
            }
            if (grupProveidor && EsSubcompteProveidor347(f.Subcompte) && ambLloguers) {
                llogats += f.Lloguer;
                if (f.ISPCaixa != QLatin1String("C")) {
                    for (int t = 0; t < 4; ++t)
                        llogatsT[t + 1] += f.LloguerT[t];
                } else {
                    llogatsCaixa += f.Lloguer;
                    llogatsMeritat += f.LloguerCaixa;
                    llogatsMeritatAnt += f.LloguerCaixaAnt;
                }
                total += f.Lloguer;
            }
            ++r;
            // Third parties without a NIF are all equal by that field, so the change of subaccount
            // is what keeps them from being joined into one.
            if (r < files.size() && files[r].Subcompte != primerSbc && primera.NIF.trimmed().isEmpty())
                break;
        }
        const QString clauCompres = primera.NIF.trimmed().isEmpty() ? QStringLiteral("#") + primerSbc : primera.NIF;
        // The total counts by its size, so a large negative one is declared too. A supplier under
        // the threshold is still kept when its purchases, with S and N together, reached it.
        if (Absolut(total) <= cLlindar347 && !(grupProveidor && fCompresSuperiors.contains(clauCompres))) {
            operacions = {};
            caixa = meritat = Money();
            lloguers.clear();
            lloguersCaixa.clear();
            for (QString& t : lloguersT)
                t.clear();
            // The current year's amounts are cleared, but last year's accruals and the cash stay,
            // as either can be declared without reaching the threshold.
            llogats = llogatsCaixa = llogatsMeritat = Money();
            llogatsT = {};
            isp = {};
            total = Money();
        }
        bool metalicSuperior = false;
        for (int j = 1; j <= 10; ++j)
            metalicSuperior = metalicSuperior || metalic[j] > cLlindarMetalic347;
        // Nothing left to declare: no row is added to any of the lists.
        if (total.isZero() && !metalicSuperior && meritatAnt.isZero() && lloguersCaixaAnt.isEmpty()
            && llogatsMeritatAnt.isZero())
            continue;
        q.ResultatTestHiHaDeclaratsCompresiVendes = true;
        // The test stops at the first third party declared.
        if (fTipus == tCalcul347_TestHiHaDeclaratsCompresiVendes)
            return;
        const QString varis = subcomptes >= 2 ? QStringLiteral("*") : QString();
        const QString dades = identificacio + cSep + (locals.isEmpty() ? adreca : locals);
        // Adds one place to each parallel list except LlistaMetalic and LlistaExerciciMetalic,
        // which the caller must fill right after, or the indexes would no longer match. When it is
        // not the main row the amounts are "0" and the rents empty, so that nothing is counted
        // twice.
        const auto afegeix = [&](bool parPrincipal) {
            const auto m = [&](const Money& parImport) { return parPrincipal ? diners(parImport) : QStringLiteral("0"); };
            const auto t = [&](const QString& parText) { return parPrincipal ? parText : QString(); };
            q.LlistaSBC << primerSbc;
            q.LlistaVarisSBCperNIF << varis;
            q.Llista3000 << m(operacions[0]);
            q.Llista3000_1T << m(operacions[1]);
            q.Llista3000_2T << m(operacions[2]);
            q.Llista3000_3T << m(operacions[3]);
            q.Llista3000_4T << m(operacions[4]);
            q.LlistaIvaDeCaixa << m(caixa);
            q.LlistaMeritatIvaDeCaixa << m(meritat);
            q.LlistaMeritatIvaDeCaixaAnt << m(meritatAnt);
            q.LlistaSBCiImportLloguers << t(lloguers);
            q.LlistaSBCiImportLloguers1T << t(lloguersT[0]);
            q.LlistaSBCiImportLloguers2T << t(lloguersT[1]);
            q.LlistaSBCiImportLloguers3T << t(lloguersT[2]);
            q.LlistaSBCiImportLloguers4T << t(lloguersT[3]);
            q.LlistaSBCiMeritatLloguersIvaDeCaixa << t(lloguersCaixa);
            q.LlistaSBCiMeritatLloguersIvaDeCaixaAnt << t(lloguersCaixaAnt);
            q.LlistaLlogats << m(llogats);
            q.LlistaLlogats1T << m(llogatsT[1]);
            q.LlistaLlogats2T << m(llogatsT[2]);
            q.LlistaLlogats3T << m(llogatsT[3]);
            q.LlistaLlogats4T << m(llogatsT[4]);
            q.LlistaLLogatsIvaDeCaixa << m(llogatsCaixa);
            q.LlistaLlogatsMeritatsIvaDeCaixa << m(llogatsMeritat);
            q.LlistaLlogatsMeritatsIvaDeCaixaAnt << m(llogatsMeritatAnt);
            q.LlistaOpISP << m(isp[0]);
            q.LlistaOpISP_1T << m(isp[1]);
            q.LlistaOpISP_2T << m(isp[2]);
            q.LlistaOpISP_3T << m(isp[3]);
            q.LlistaOpISP_4T << m(isp[4]);
            q.LlistaDadesSbcte << dades;
        };
        afegeix(true);
        // Cash is declared only above its limit, and not for suppliers.
        for (int j = 1; j <= 10; ++j)
            if (metalic[j] <= cLlindarMetalic347 || grupProveidor)
                metalic[j] = Money();
        q.LlistaMetalic << diners(metalic[1]);
        q.LlistaExerciciMetalic << (metalic[1].isZero() ? QString() : QString::number(fAnyInici));
        // Each earlier exercise with cash gets a row of its own that repeats the subaccount and
        // its data. The year undoes the earlier sum: place 3 in 2018 gives 2016.
        for (int j = 2; j <= 10; ++j) {
            if (metalic[j].isZero())
                continue;
            afegeix(false);
            q.LlistaMetalic << diners(metalic[j]);
            q.LlistaExerciciMetalic << QString::number(fAnyInici - j + 1);
        }
    }
}

// ---- The object

tLGCalcul347::tLGCalcul347(tM72DadesDeThread& parThread) : d(std::make_unique<Impl>(*this, parThread)) {}

// Written here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
tLGCalcul347::~tLGCalcul347() = default;

QList<QStringList*> tLGCalcul347::LlistesParalleles()
{
    // The lists that share one index. They are emptied and cut through this enumeration, so a new
    // parallel list has to be added here as well as in Agrupa, or its places would drift from the
    // others.
    return {&LlistaSBC, &LlistaVarisSBCperNIF, &Llista3000, &Llista3000_1T, &Llista3000_2T, &Llista3000_3T,
            &Llista3000_4T, &LlistaIvaDeCaixa, &LlistaMeritatIvaDeCaixa, &LlistaMeritatIvaDeCaixaAnt, &LlistaMetalic,
            &LlistaExerciciMetalic, &LlistaSBCiImportLloguers, &LlistaSBCiImportLloguers1T, &LlistaSBCiImportLloguers2T,
            &LlistaSBCiImportLloguers3T, &LlistaSBCiImportLloguers4T, &LlistaSBCiMeritatLloguersIvaDeCaixa,
            &LlistaSBCiMeritatLloguersIvaDeCaixaAnt, &LlistaLlogats, &LlistaLlogats1T, &LlistaLlogats2T,
            &LlistaLlogats3T, &LlistaLlogats4T, &LlistaLLogatsIvaDeCaixa, &LlistaLlogatsMeritatsIvaDeCaixa,
            &LlistaLlogatsMeritatsIvaDeCaixaAnt, &LlistaOpISP, &LlistaOpISP_1T, &LlistaOpISP_2T, &LlistaOpISP_3T,
            &LlistaOpISP_4T, &LlistaDadesSbcte};
}

trc347 tLGCalcul347::Calcula(tLG347TipusCalcul parTipusCalcul)
{
    // The order matters: the queries are opened first, since the preselection needs to know
    // whether there is a year before; the preselection goes before the walk, which asks for it;
    // and the grouping comes last, when all the rows are in.
    ResultatTestHiHaDeclaratsCompresiVendes = false;
    d->fTipus = parTipusCalcul;
    // The test asks what the computation of both kinds would declare.
    d->fTipusEfectiu = parTipusCalcul == tCalcul347_UnSolCalcul
                           ? (EsSubcompteClient347(NumSBC.trimmed()) ? tCalcul347_NomesVendes : tCalcul347_NomesCompres)
                       : parTipusCalcul == tCalcul347_TestHiHaDeclaratsCompresiVendes ? tCalcul347_CompresiVendes
                                                                                        : parTipusCalcul;
    d->fAnyInici = DataINILG(d->ctx, QStringLiteral("I_INI_EJER")).year();
    // The cash basis counts only from 2014 on, whatever the mark in LGINI says.
    d->fEmpresaCaixa = d->fAnyInici >= 2014 && EsValorS(TexteINILG(d->ctx, QStringLiteral("I_IVACAJA")));
    d->fFilesEnMemoria = parTipusCalcul == tCalcul347_TestHiHaDeclaratsCompresiVendes;
    // The index by entry and the pointer to the last one lead into fGrups, so they are emptied
    // before it.
    d->fGrupsPerEntrada.clear();
    d->fDarreraEntrada = nullptr;
    d->fGrups.clear();
    // A failure here returns before the lists are emptied, so they still hold what they held.
    if (!d->ObreConsultes())
        return trc347ErrorObertura;
    for (QStringList* llista : LlistesParalleles())
        llista->clear();
    LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt.clear();
    if (parTipusCalcul == tCalcul347_UnSolCalcul) {
        trc347 resultat = trc347Ok;
        // False does not always mean an error: a third party that is not declared ends here with
        // trc347Ok and empty lists.
        if (!d->ComprovaUnSol(resultat))
            return resultat;
    } else if (d->fHiHaValorIniAnt) {
        d->PreseleccionaSubcomptes();
    }
    d->fCacheEntrades = {};
    // The work table's rows go in as one transaction of the private connection; the test mode
    // keeps them in memory and needs no table.
    std::optional<DbTransactionScope> files;
    if (!d->fFilesEnMemoria) {
        if (!d->fACSBC)
            d->fACSBC = &CreaTaulaTemporal(d->fConnexioLocal, DefinicioACSBC(), false);
        files.emplace(*d->fConnexioLocal);
    }
    int comptador = 0;
    std::size_t i = 0;
    while (d->TeLiniaLGASS(i) && !d->fErrorLectura) {
        // An entry takes a microsecond or two: events every 200 keep the window live.
        ProcessaMissatgesCada(comptador, 200);
        // Leaving here skips the Commit of the transaction opened above.
        if (comptador == 1 && OnCancelat && OnCancelat())
            return trc347Cancelat;
        // Each entry is analysed from its first line on: what comes before is not asked again.
        if (d->fFinestraLGASS)
            d->fFinestraLGASS->Allibera(i);
        const std::size_t abans = i;
        d->AnalitzaAssentament(i);
        // The walk always moves on.
        while (d->TeLiniaLGASS(i) && i > abans && MateixaEntrada(d->LiniaLGASS(i), d->LiniaLGASS(abans)))
            ++i;
    }
    if (!d->fErrorLectura && !d->CalculaMeritatIvaCaixaExerciciAnterior())
        return trc347Cancelat;
    if (d->fErrorLectura) {
        // Lines that the test mode read late could not be: as when a query does not open.
        return trc347ErrorObertura;
    }
    // The rows are confirmed before Agrupa, which deletes from the same table and reads it.
    if (files)
        files->Commit();
    d->Agrupa();
    if (parTipusCalcul == tCalcul347_TestHiHaDeclaratsCompresiVendes)
        for (QStringList* llista : LlistesParalleles())
            llista->clear();
    return trc347Ok;
}

Money tLGCalcul347::SumaImportLloguers(int parIdx) const
{
    // An index outside the list gives an empty text, and so a sum of zero.
    return SumaImportsLlista(LlistaSBCiImportLloguers.value(parIdx));
}

Money tLGCalcul347::SumaImportLloguersT(int parTrimestre, int parIdx) const
{
    const QStringList* llistes[] = {&LlistaSBCiImportLloguers1T, &LlistaSBCiImportLloguers2T, &LlistaSBCiImportLloguers3T,
                                    &LlistaSBCiImportLloguers4T};
    // The quarter goes from 1 to 4 and is moved to a place from 0 to 3; any other gives zero
    // instead of reading outside the array.
    return parTrimestre < 1 || parTrimestre > 4 ? Money() : SumaImportsLlista(llistes[parTrimestre - 1]->value(parIdx));
}

Money tLGCalcul347::SumaImportMeritatLloguersIvaDeCaixa(int parIdx) const
{
    return SumaImportsLlista(LlistaSBCiMeritatLloguersIvaDeCaixa.value(parIdx));
}

Money tLGCalcul347::SumaImportMeritatLloguersIvaDeCaixaAnt(int parIdx) const
{
    return SumaImportsLlista(LlistaSBCiMeritatLloguersIvaDeCaixaAnt.value(parIdx));
}

bool HiHaDeclarats347(tM72DadesDeThread& parThread, const tLiniesComptabilitatLG* parLinies)
{
    tLGCalcul347 calcul(parThread);
    // The lines are not copied: they belong to the caller and must last until Calcula ends. With a
    // null pointer the computation reads them itself.
    calcul.LiniesLlegides = parLinies;
    calcul.Calcula(tCalcul347_TestHiHaDeclaratsCompresiVendes);
    // Calcula sets the flag to false at its start, so a computation that could not be completed
    // also answers false.
    return calcul.ResultatTestHiHaDeclaratsCompresiVendes;
}

// ---- The result table OPERA347

namespace {

constexpr int cTexteMetalic = 25777;
constexpr int cTexteMetalicExercici = 25778;
// The numbers are texts of the language library. The one for an exercise carries a %s, which is
// replaced by the year.
constexpr int cTexteMoneda = 25779;

// A cash amount of one exercise kept for a subaccount.
struct tMetalicExercici {
    QString Exercici;
    Money Import;
};

void CreaTaulaOpera347(tM72DadesDeThread& parContext, tM72TaulaMemoria*& parTaula,
                       std::unique_ptr<tM72ConnexioTemporal>& parConnexio)
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("OPERA347");
    def.TipusBaseDades = tM72BD_Temporal;
    def.TitolFitxeriCamps = 53570;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    c.Add(QStringLiteral("NUMERO"), tSubcompte, tcNormal, 8, 0, d_Total);
    // Amounts are stored as text because they go in already formatted.
    for (const char* n : {"IMPORTE347", "IMP1T", "IMP2T", "IMP3T", "IMP4T"})
        c.Add(QLatin1String(n), tCaracter, tcNormal, 13, 0, d_Total);
    c.Add(QStringLiteral("FECHA"), tData, tcNormal, 8, 0, d_Total);
    c.Add(QStringLiteral("EMPRESA"), tCaracter, tcNormal, 40, 0, d_Total);
    // Room for five exercises with cash, each with its amount, year, label and currency text.
    for (int j = 1; j <= 5; ++j) {
        c.Add(QStringLiteral("I_MET_%1").arg(j), tCaracter, tcNormal, 13, 0, j == 1 ? d_Total : d_No);
        c.Add(QStringLiteral("EJER_MET_%1").arg(j), tCaracter, tcNormal, 4, 0, d_No);
        c.Add(QStringLiteral("TXT_MET_%1").arg(j), tCaracter, tcNormal, 100, 0, d_No);
        c.Add(QStringLiteral("EU_MET_%1").arg(j), tCaracter, tcNormal, 1, 0, d_No);
    }
    // The columns of the subaccounts table are added from the context's own definition, so that a
    // row can also carry the third party's data; without that table only the columns above exist.
    const int sbc = parContext.QuinaTaulaEs(QStringLiteral("LGSBC"));
    if (sbc >= 0) {
        const tM72DefinicioCamps& camps = *parContext.Taules.at(sbc).DefCamps;
        for (int i = 0; i < camps.Count(); ++i)
            c.Add(camps[i]->NomCamp, camps[i]->Tipus, tcNormal, camps[i]->Longitud, camps[i]->Decimals, d_No);
    }
    // Releases the caller's earlier table before making the new one. The pointer returned leads
    // into parConnexio, so it is good only while the caller keeps that connection.
    parConnexio.reset();
    parTaula = &CreaTaulaTemporal(parConnexio, def, false);
}

// Language texts of the cash labels, in the row's language.
QString TexteIdioma(int parNumTexte, int parIdioma)
{
    // Each language is opened once and kept until the program ends.
    static std::map<int, std::unique_ptr<tM72Idioma>> idiomes;
    auto& idioma = idiomes[parIdioma];
    if (!idioma) {
        idioma = std::make_unique<tM72Idioma>();
        idioma->ObraLlibreria(tM72Idioma::IdentitatPrograma().Programa2B, false, parIdioma, QString());
    }
    return idioma->LlegeixSenseHint(parNumTexte);
}

}  // namespace

trc347 tLGCalcul347::CalculaiCreaTaulaTemporalAmbResultats(tLG347TipusCalcul parTipusCalcul, qint64 parSubcompte,
                                                          tM72TaulaMemoria*& parTaulaResultat,
                                                          std::unique_ptr<tM72ConnexioTemporal>& parConnexioLocal)
{
    // Null until the table has been made, so a caller that gets an error or a cancellation is not
    // left with an old pointer.
    parTaulaResultat = nullptr;
    if (parTipusCalcul == tCalcul347_NomesCreaEstructuraTaulaResultat) {
        CreaTaulaOpera347(d->ctx, parTaulaResultat, parConnexioLocal);
        return trc347Ok;
    }
    // Calcula and the single third-party mode take the subaccount from this member, so it is set
    // before either of them looks at it.
    NumSBC = QString::number(parSubcompte);
    // Modes 0 and 4 keep both sides (neither filter applies).
    bool nomesVendes = false, nomesCompres = false;
    if (parTipusCalcul == tCalcul347_UnSolCalcul) {
        nomesVendes = EsSubcompteVenda347(NumSBC);
        nomesCompres = !nomesVendes;
    } else if (parTipusCalcul == tCalcul347_NomesCompres) {
        nomesCompres = true;
    } else if (parTipusCalcul == tCalcul347_NomesVendes) {
        nomesVendes = true;
    }
    const trc347 resultat = Calcula(parTipusCalcul);
    if (resultat != trc347Ok)
        return resultat;
    const QList<QStringList*> llistes = LlistesParalleles();
    // From the end to the beginning, so that removing a place does not move those still to be
    // looked at; it is removed from all the lists to keep them level.
    for (int i = int(LlistaSBC.size()) - 1; i >= 0; --i) {
        const bool venda = EsSubcompteVenda347(LlistaSBC[i]);
        if ((nomesVendes && !venda) || (nomesCompres && venda))
            for (QStringList* llista : llistes)
                llista->removeAt(i);
    }
    CreaTaulaOpera347(d->ctx, parTaulaResultat, parConnexioLocal);
    tM72TaulaMemoria& taula = *parTaulaResultat;

    const auto grava = [&](const QString& parSubcompte, const std::array<Money, 5>& parSumes,
                           const QList<tMetalicExercici>& parMetalic) {
        tM72Opcions dades;
        // The subaccount's row is read when its result is written. If it is not found, the amounts
        // are still written but NUMERO and the third party's data stay unset.
        DonaValorsSQLAOpcions(QStringLiteral("SELECT * FROM LGSBC WHERE (S_NUMERO=:pS_NUMERO)"),
                              DbParams({{QStringLiteral("pS_NUMERO"), parSubcompte.toLongLong()}}),
                              &d->ctx.GetConnexioEmpresa(), dades, true);
        taula.Append();
        int idioma = 1;
        if (dades.Count() > 0) {
            tM72DadesDeThread* principal = ThreadPrincipal() ? ThreadPrincipal() : &d->ctx;
            // The third party's own language is used only when the program is set to work with
            // several; otherwise it is the user's. A value outside 1 to 3 becomes 1.
            idioma = EsValorS(principal->ValorINI(QStringLiteral("I_IDIOMAS")).toString().trimmed())
                         ? dades.fBuscaValorOpcio(QStringLiteral("S_IDIOMA")).toInt()
                         : principal->ValorUSU(QStringLiteral("U_I_IDIOMA")).toInt();
            if (idioma < 1 || idioma > 3)
                idioma = 1;
            taula.SetFieldValue(QStringLiteral("NUMERO"), dades.fBuscaValorOpcio(QStringLiteral("S_NUMERO")));
            for (const tM72Opcio& camp : dades.fOpcions)
                if (taula.FieldIndex(camp.Clau) >= 0 && camp.Clau.compare(QLatin1String("S_IDIOMA"), Qt::CaseInsensitive) != 0)
                    taula.SetFieldValue(camp.Clau, camp.Valor);
            taula.SetFieldValue(QStringLiteral("S_IDIOMA"), idioma);
        }
        const char* imports[] = {"IMPORTE347", "IMP1T", "IMP2T", "IMP3T", "IMP4T"};
        for (int s = 0; s < 5; ++s)
            taula.SetFieldValue(QLatin1String(imports[s]), FormataImportMoneda(true, parSumes[s]));
        // The first place starts with a zero amount and its label, so a row without cash over the
        // limit still shows it; a real amount then writes over it.
        taula.SetFieldValue(QStringLiteral("I_MET_1"), FormataImportMoneda(true, Money()));
        taula.SetFieldValue(QStringLiteral("TXT_MET_1"), TexteIdioma(cTexteMetalic, idioma));
        taula.SetFieldValue(QStringLiteral("EU_MET_1"), TexteIdioma(cTexteMoneda, idioma));
        int slot = 0;
        for (const tMetalicExercici& m : parMetalic) {
            // The place is counted only for amounts over the limit, since the second part is not
            // evaluated for the others; from the sixth on they are left out.
            if (m.Import <= cLlindarMetalic347 || ++slot > 5)
                continue;
            const QString n = QString::number(slot);
            taula.SetFieldValue(QStringLiteral("I_MET_") + n, FormataImportMoneda(true, m.Import));
            const bool ambExercici = !m.Exercici.trimmed().isEmpty();
            taula.SetFieldValue(QStringLiteral("EJER_MET_") + n, ambExercici ? m.Exercici : QString());
            taula.SetFieldValue(QStringLiteral("TXT_MET_") + n,
                                ambExercici ? TexteIdioma(cTexteMetalicExercici, idioma).replace(QLatin1String("%s"), m.Exercici)
                                            : QString());
            taula.SetFieldValue(QStringLiteral("EU_MET_") + n, ambExercici ? TexteIdioma(cTexteMoneda, idioma) : QString());
        }
        const QDateTime data = GLOB() ? GLOB()->DonaDataUsuari() : d->ctx.DataUsuari();
        taula.SetFieldValue(QStringLiteral("FECHA"), data.isValid() ? QVariant(data.date()) : QVariant());
        taula.SetFieldValue(QStringLiteral("EMPRESA"), TexteINILG(d->ctx, QStringLiteral("I_EMPRESA")));
        taula.Post();
    };

    // A text that no subaccount can equal, so the first row always starts a new group and real()
    // can tell that there is none to write yet.
    QString actual = QString(QChar(255));
    std::array<Money, 5> sumes{};
    QList<tMetalicExercici> metalic;
    bool declara = false;
    const auto real = [&]() { return actual != QString(QChar(255)); };
    const QStringList* trimestres3000[] = {&Llista3000_1T, &Llista3000_2T, &Llista3000_3T, &Llista3000_4T};
    const QStringList* trimestresISP[] = {&LlistaOpISP_1T, &LlistaOpISP_2T, &LlistaOpISP_3T, &LlistaOpISP_4T};
    const QStringList* trimestresLlogats[] = {&LlistaLlogats1T, &LlistaLlogats2T, &LlistaLlogats3T, &LlistaLlogats4T};
    for (int i = 0; i < LlistaSBC.size(); ++i) {
        // When the subaccount changes the group before is written and the sums start again, so the
        // rows of one subaccount have to come together in the lists.
        if (LlistaSBC[i] != actual) {
            if (real() && declara)
                grava(actual, sumes, metalic);
            sumes = {};
            metalic.clear();
            actual = LlistaSBC[i];
        }
        // The amount declared joins ordinary operations, reverse charge, rents charged and rents
        // paid; the quarters below are made of the same four parts.
        sumes[0] += TexteAMoneda(Llista3000[i]) + TexteAMoneda(LlistaOpISP[i]) + SumaImportLloguers(i)
                    + TexteAMoneda(LlistaLlogats[i]);
        for (int t = 0; t < 4; ++t)
            sumes[t + 1] += TexteAMoneda(trimestres3000[t]->at(i)) + TexteAMoneda(trimestresISP[t]->at(i))
                            + SumaImportLloguersT(t + 1, i) + TexteAMoneda(trimestresLlogats[t]->at(i));
        // Decided again on each row from the sum so far; the value that counts is the one left by
        // the last row of the subaccount.
        declara = sumes[0] > cLlindar347;
        QStringList exercicis;
        for (int k = 0; k < LlistaSBC.size(); ++k)
            if (LlistaSBC[k] == actual && TexteAMoneda(LlistaMetalic[k]) > cLlindarMetalic347
                && !exercicis.contains(LlistaExerciciMetalic[k]))
                exercicis << LlistaExerciciMetalic[k];
        exercicis.sort();
        metalic.clear();
        // Sorted upwards and read from the end, so the latest exercise takes the first place.
        for (int e = int(exercicis.size()) - 1; e >= 0 && metalic.size() < 10; --e) {
            for (int k = 0; k < LlistaSBC.size(); ++k)
                if ((parSubcompte != 0 || LlistaSBC[k] == actual) && LlistaExerciciMetalic[k] == exercicis[e]) {
                    metalic.append({exercicis[e], TexteAMoneda(LlistaMetalic[k])});
                    break;
                }
        }
        // Cash over its limit is enough to write the row even when the operations do not pass the
        // threshold.
        declara = declara || !metalic.isEmpty();
    }
    // The last subaccount has no change after it to write it. With empty lists the starting mark
    // is still there and nothing is written.
    if (real() && declara)
        grava(actual, sumes, metalic);
    return trc347Ok;
}
