/*
 * Builds the temporary table LGTEM with a period's VAT operations, read from the accounting
 * journal: issued and received invoices, collections and payments under the cash basis, and large
 * cash receipts. CreaTaulaOperacionsIVA makes the table and runs one tConstructor, which reads the
 * journal lines into memory and then walks the invoices by book, series and document. The rules
 * applied to each line fill a shared working state, and the writing methods turn that state into
 * rows, so the order of the lines and of the calls decides the result. Collections are taken
 * series by series with cursors that move forward, in step with the invoices. The remaining
 * functions sum the finished table, give a month's dates and work out the amounts of a commercial
 * invoice.
 */
#include "LG.Calculs.RelacioOperacions.h"

#include "AccountingSettings.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingRecordHelpers.h"
#include "LG.Calculs.IVA.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "TX.Defs.Paisos.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const QString cCRLF = QStringLiteral("\r\n");
// Stands for "no document yet". It differs from a key made of letters and a number, so the first
// document compares as new; it also differs from the empty key that EmetMetalic gives to cash
// rows.
const QString cSenseDocument = QString(QChar(0xFF));

// One journal line with the subaccount and header columns the queries join.
struct tLinia {
    tLiniaAssentamentLG B;
    QString Clau;    // the document's letters and number, as ComposaNumeroDocumentLG writes them
    qint64 Sbc = 0;  // A_SUBCNTA, 0 when NULL
    QString NumFco;
    QDate FechFco;
    QString IccpId, ObsSbc, ObsAsc, Rectifica, FacIni, FacFin;
    QDate FechCon, FechFac;
    // These tell whether the query returned the column at all, which an empty value cannot show.
    // Where a database lacks the column the flag stays false, and the readers fall back on another
    // source or leave the field unset.
    bool TeObsSbc = false, TeObsAsc = false, TeRectifica = false, TeFacIniFi = false, TeFechCon = false,
         TeFechFac = false;
};

struct tLinies {
    // The same lines as the accounting routines take them, kept only for the invoices that a
    // collection looks up (the other reads walk L alone).
    tLiniesAssentamentLG B;
    // When B is filled it runs parallel to L, position by position: BuscaFacturaCobrament finds an
    // index through L and uses the same index on B.
    std::vector<tLinia> L;
    std::size_t size() const { return L.size(); }
};

// The lines' own columns through the accounting lines reader, the joined ones beside them.
void Llegeix(DbQuery& q, tLinies& parLinies, bool parAmbLiniesComptables)
{
    tLectorLiniesAssentamentLG lector(q);
    // Positions are looked up once before the loop. A column absent from the result gives a
    // negative position, which is what the tests for >= 0 below rely on.
    const auto ix = [&](const char* n) { return lector.Columna(n); };
    const int sbc = ix("A_SUBCNTA"), numFco = ix("A_NUM_FCO"), fechFco = ix("A_FECH_FCO"), iccp = ix("E_ICCP_ID"),
              obsSbc = ix("LGSBC_OBSERVACIO"), obsAsc = ix("LGASC_OBSERVACIO"), rectifica = ix("RECTIFICA"),
              facIni = ix("LGASC_FAC_INI"), facFin = ix("LGASC_FAC_FIN"), fechCon = ix("LGASC_FECH_CON"),
              fechFac = ix("LGASC_FECH_FAC");
    for (;;) {
        // The row is built in place at the end of the list and taken off again when the reader has
        // no more. The reference l holds until the next emplace_back, which may move the whole
        // list.
        tLinia& l = parLinies.L.emplace_back();
        if (!lector.Seguent(l.B)) {
            parLinies.L.pop_back();
            return;
        }
        const tLiniaAssentamentLG& b = l.B;
        l.Sbc = lector.Enter(sbc);
        lector.TextColumna(numFco, l.NumFco);
        l.FechFco = lector.DataColumna(fechFco);
        lector.TextColumna(iccp, l.IccpId);
        l.TeObsSbc = obsSbc >= 0;
        lector.TextColumna(obsSbc, l.ObsSbc);
        l.TeObsAsc = obsAsc >= 0;
        lector.TextColumna(obsAsc, l.ObsAsc);
        l.TeRectifica = rectifica >= 0;
        l.Rectifica = b.Rectifica;
        l.TeFacIniFi = facIni >= 0 && facFin >= 0;
        lector.TextColumna(facIni, l.FacIni);
        lector.TextColumna(facFin, l.FacFin);
        l.TeFechCon = fechCon >= 0;
        l.FechCon = lector.DataColumna(fechCon);
        l.TeFechFac = fechFac >= 0;
        l.FechFac = lector.DataColumna(fechFac);
        // Composed once for each line, because the passes compare this key over and over to find
        // where a document ends.
        l.Clau = ComposaNumeroDocumentLG(b);
        if (parAmbLiniesComptables)
            parLinies.B.push_back(b);
    }
}

// These read the leading digits of an eight-digit subaccount: 47330001 gives 473 here, 4733 in
// Grup4 and 47 in Grup2. A missing subaccount is 0 and gives group 0, which falls in none of the
// ranges tested.
int Grup3(qint64 s) { return int(s / 100000); }
int Grup4(qint64 s) { return int(s / 10000); }
int Grup2(qint64 s) { return int(s / 1000000); }
// Both ends are included.
bool Entre(int g, int a, int b) { return g >= a && g <= b; }

// Accounts shared by many parties, and the missing one. They identify nobody, so the callers take
// the name from the line's description and leave the tax number empty.
bool EsGeneric(qint64 s)
{
    return s == 0 || s == 40000000 || s == 41000000 || s == 43000000 || s == 44000000 || s == 17300000
           || s == 52300000;
}

const QString& ClauDocument(const tLinia& l) { return l.Clau; }

// Book, document letters and number, the key the collections point at.
QString ClauAmbLlibre(const tLinia& l)
{
    // The book is filled to one character so that the key has the same shape as the one
    // BuscaFacturaCobrament composes for the invoice it looks for.
    return OmpleDreta(l.B.CodiBD, 1) + l.Clau;
}

// parTipus is a percentage: a base of 200.00 at 21 gives 42.00.
Money Quota(const Money& parBase, const Money& parTipus)
{
    return parBase.percentInCents(parTipus);
}

// An invalid date becomes a null value, so the field is left without a date.
QVariant DataV(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// A row's number as text: one blank and the counter filled on the left to six, seven characters in
// all, the width of R_NUM_IVA. The UPDATE statements find rows by this text, so it must be
// composed the same way everywhere.
QString Comptador(int n) { return QStringLiteral(" ") + OmpleEsquerra(QString::number(n), 6); }

// Situation of a rented property from its cadastral reference and postal code.
int SituacioInmoble(const t340Subcompte& a)
{
    // The reference decides first: without one the result is 3 whatever the postal code. With one,
    // 48001 gives 2 and 08001 gives 1.
    if (a.ReferenciaCadastral.trimmed().isEmpty())
        return 3;
    const QString cp = a.CPostal.trimmed();
    for (const char* p : {"01", "20", "31", "48"})
        if (cp.startsWith(QLatin1String(p)))
            return 2;
    return 1;
}

// The cash one customer gave in one document. Any is the year the cash is attributed to, which can
// be earlier than the year of Data when the document settles an older invoice.
struct tMetalic {
    qint64 Subcompte = 0;
    QString Nif;
    QDate Data;
    Money Import;
    int Any = 0;
};

// The cash of one customer for one year, added up from the first of January. DinsPeriode says that
// at least one of the receipts falls in the period asked for.
struct tEntradaMetalic {
    qint64 Subcompte = 0;
    QString Nif;
    Money Import;
    int Any = 0;
    bool DinsPeriode = false;
};

// The subaccounts whose number is written beginning with 570 or 571 (the cash lines of a
// receipt), as ranges of the INTEGER column for each length up to ten digits.
QString SubcomptesCaixa(const QString& parCamp)
{
    QStringList rangs;
    // Each pass adds a digit: 570 to 571, then 5700 to 5719, up to 570000000 to 571999999. The
    // next start, 5700000000, does not fit an INTEGER and ends the loop; the 64-bit counter can
    // hold it without overflowing. The upper bound is exclusive.
    for (qint64 desde = 570; desde <= std::numeric_limits<qint32>::max(); desde *= 10)
        rangs << QStringLiteral("(%1>=%2 AND %1<%3)").arg(parCamp).arg(desde).arg(desde / 570 * 572);
    return rangs.join(QStringLiteral(" OR "));
}

// Good for one build: the cursors and the working state start at their initial values and are not
// rewound, so Construeix is to be called once on each object. It keeps references to the context
// and the table, which must outlive it.
class tConstructor {
public:
    tConstructor(tM72DadesDeThread& c, tM72TaulaMemoria& t, bool ordre, const QDate& ini, const QDate& fi,
                 bool totals, bool sii)
        : ctx(c), taula(t), fOrdre(ordre), fInici(ini), fFi(fi), fTotals(totals), fSII(sii)
    {
    }

    void Construeix();

private:
    // --- settings and queries
    QString Ini(const char* n) { return TexteINILG(ctx, QLatin1String(n)); }
    // The settings below stay the same for the whole build: each is read once.
    bool IVACaixa()
    {
        if (!fIVACaixa)
            fIVACaixa = Ini("I_IVACAJA") == QLatin1String("S");
        return *fIVACaixa;
    }
    bool SenseMarcaDigits()
    {
        if (!fSenseMarcaDigits)
            fSenseMarcaDigits = SenseFitxerMarcaDigits();
        return *fSenseMarcaDigits;
    }
    bool TeSerieRectificativa()
    {
        if (!fTeSerieRectificativa)
            fTeSerieRectificativa = !Ini("I_SERIE_R").isEmpty();
        return *fTeSerieRectificativa;
    }
    int AnyIniciExercici()
    {
        if (!fAnyIniciExercici)
            fAnyIniciExercici = DataINILG(ctx, QStringLiteral("I_INI_EJER")).year();
        return *fAnyIniciExercici;
    }
    std::optional<bool> fIVACaixa, fSenseMarcaDigits, fTeSerieRectificativa;
    // The rows' fields by position, each name looked up once (keyed by the text of the call).
    void PosaCamp(const char* parCamp, const QVariant& parValor)
    {
        // The map compares the addresses of the names, not their text. That works with string
        // literals, which live as long as the program; a name in a temporary buffer could share
        // its address with another name and get the wrong position.
        auto it = fIndexCamps.find(parCamp);
        if (it == fIndexCamps.end())
            it = fIndexCamps.emplace(parCamp, taula.FieldIndex(QLatin1String(parCamp))).first;
        if (it->second < 0)
            taula.SetFieldValue(QLatin1String(parCamp), parValor);  // says which field is missing
        else
            taula.SetFieldValue(it->second, parValor);
    }
    std::unordered_map<const char*, int> fIndexCamps;
    std::optional<int> fAnyIniciExercici;
    void Prepara();
    void Consulta(DbConnection& c, const QStringList& parSQL, tLinies& parLinies, bool parAmbDates,
                  bool parAmbLiniesComptables = false);

    // --- invoice pass
    void TancaLlibre();
    void ProcessaDocument(bool parGravaContrapartida);
    void Regles(std::size_t i, bool op);
    t340Subcompte DonaDadesSubcompte(const tLinies& q, std::size_t i);
    // The value of a key in an observations text (none where the text lacks it), looked for once
    // for each distinct text: a subaccount's text comes again with each of its lines.
    using tValorsObservacio = QHash<QString, std::optional<QString>>;
    const std::optional<QString>& ValorObservacio(tValorsObservacio& parValors, const QString& parText,
                                                  const QString& parClau);
    // One map for each key looked for. The maps are indexed by the observations text alone, so
    // sharing one would return the SII value where REF_CAT is asked for.
    tValorsObservacio fDescripcionsSII, fReferenciesCadastrals;
    // The country table's answers, asked once for each distinct code: the third parties of a
    // period share a few countries, and each answer is a walk of the table.
    template <typename T, typename F>
    static const T& UnCopPerCodi(QHash<QString, T>& parRespostes, const QString& parCodi, F parPregunta)
    {
        // The result is a reference into the hash and may be lost at the next insertion, so
        // callers copy the value before they ask for another code.
        auto it = parRespostes.constFind(parCodi);
        if (it == parRespostes.constEnd())
            it = parRespostes.insert(parCodi, parPregunta(parCodi));
        return *it;
    }
    const QString& CodiPaisISO(const QString& parCodi) { return UnCopPerCodi(fCodisISO, parCodi, DonaCodiPaisISO); }
    const QString& PrefixIVAPais(const QString& parISO) { return UnCopPerCodi(fPrefixosIVA, parISO, DonaPrefixIVAPais); }
    bool EsPrefixUE(const QString& parPrefix) { return UnCopPerCodi(fPrefixosUE, parPrefix, EsPrefixIVAPaisUE); }
    QHash<QString, QString> fCodisISO, fPrefixosIVA;
    QHash<QString, bool> fPrefixosUE;
    void DonaContrapartidaRebuda(bool op);
    void GravaFacturaEmesa();
    void GravaFacturaRebuda();
    void GravaOperacioDUA(const QString& parTipus, const QString& parDUA);
    void GravaOperacio(const QString& parTipus, QString parClau, const QString& parDocument);
    // Gives up the rental in progress, so that the document goes on as an ordinary invoice.
    void ResetA()
    {
        lloguer = false;
        A = t340Subcompte();
        totalLloguer = Money();
    }
    // Called before a row is written. A method that ends up merging into an earlier row takes the
    // step back, which keeps the numbers without gaps.
    void Avanca() { comptador += 1; }

    // --- cash receipts
    void FaseMetalic();
    void AcumulaMetalicAssentament(const tLinies& q, std::size_t de, std::size_t fins, std::vector<tMetalic>& parMet);
    void EmetMetalic();

    // --- cash basis
    void ProcessaCobramentsCaixa(const QString& parTipus, QChar parSerie);
    // The cash basis applies when the company itself is under it or when the line's subaccount is
    // marked for it.
    bool EsCriteriCaixa(const tLinia& l) { return IVACaixa() || l.B.ProIVACaixa == QLatin1String("S"); }
    void CarregaTotes(bool parAnterior);
    bool BuscaFacturaCobrament(const QString& parLlibre, const tLinia& parCobrament);
    void GravaCobramentCaixa(const QString& parTipus, const t340Subcompte& x, const Money& parImport,
                             const QDate& parDataOp, const QString& parNumDoc, const QString& parBanc,
                             const Money& parTotIVA, const Money& parTotFac);
    void ProcessaPendentsCaixaAnterior(const QString& parLlibre, const QString& parTipus, QChar parSerie);
    void DonaNomNIFCaixa(t340Subcompte& x, const tLinia& l, const QString& parLlibre);
    Money SumaCobramentsFactura(tLinies& q, std::size_t& cursor, const QString& parTipus, const tLinia& f,
                                bool parMenys, t340Subcompte& x);

    tM72DadesDeThread& ctx;
    tM72TaulaMemoria& taula;
    const bool fOrdre;
    const QDate fInici, fFi;
    const bool fTotals, fSII;

    int any = 0;
    // The 31st of December of the year in which the accounting year ends: the operation date of
    // last year's unpaid amounts.
    QDate dataTancament;
    // True when the previous year's unpaid cash-basis invoices have to be declared in this period;
    // see the condition in Prepara.
    bool passaAnterior = false;
    tM72Opcions iniAnterior;
    // The subaccounts marked for the cash basis this year. It is filled only when last year's
    // invoices count and the company itself is not under the cash basis, since otherwise the test
    // that reads it is decided earlier.
    QSet<qint64> proIvaCaixa;
    bool teCapcalera = false;
    int missatges = 0;

    tLinies inv, cob, totes, totesAnt, invAnt, cobAnt, cobMenys;
    QHash<QString, std::size_t> indexTotes, indexTotesAnt;
    QStringList sqlTotes, sqlTotesAnt;  // empty for the previous year when it is not connected
    bool totesLlegides = false, totesAntLlegides = false;
    // The read positions: i in inv, j in cob, jAnt in invAnt, jCobAnt in cobAnt and jCobMenys in
    // cobMenys. They move forward without going back, so the calls must come in the order in which
    // the lists are sorted: by book and then by series.
    std::size_t i = 0, j = 0, jAnt = 0, jCobAnt = 0, jCobMenys = 0;

    // working state
    QString llibre = QStringLiteral("V");
    // The next series whose collections are still to be handled in the current book, from A to U.
    // TancaLlibre sets it back to A for the received book.
    QChar serie = u'A';
    int comptador = 0;
    QString ultimaClau = cSenseDocument;
    // The document being read, while ultimaClau is the last one written. When both are equal in a
    // writing method, the document is giving a further row.
    QString docClau = cSenseDocument;
    QDate docData, docDataFco;
    QString docNumFco;
    // The amounts of the row being made. ProcessaDocument clears them before each row, except the
    // base when the row starts at a surcharge line.
    Money base, tipus, iva, tipusReq, req, total, retencio, totalLloguer, importMetalic;
    QString classe;
    bool ambRetencio = false;
    int anyMetalic = 0;
    // A is the other party of a rental, taken from its customer or supplier line, and B is the
    // counterpart that goes into the row. When the rental is confirmed, A is copied into B.
    t340Subcompte A, B;
    // llest stops the reading of lines because the row is complete. gravaSenseImports lets a row
    // through although its base and quota are both zero.
    bool lloguer = false, nouDocument = false, rectificativa = false, proveidorGeneric = false, compraCoV = false,
         gravaSenseImports = false, llest = false;
    QString textDUA;
    // From VAT class and rate to the number of the row that holds them, for the issued document in
    // progress.
    QHash<QString, int> mapaClaus;
    std::vector<tEntradaMetalic> metalic;
    // Each book closes once, whichever of the calls in Construeix gets there first.
    bool emesTancat = false, rebutTancat = false;
    // last row written, for the SII withholdings
    QString ultimTipus, ultimNum, ultimDoc;
    // the invoice a collection settles
    QDate facData;
    // Amount and VAT of the invoice being settled. Whoever calls GravaCobramentCaixa sets the date
    // and the number beforehand, since that method takes them from the fields.
    Money facImport, facSumaOR;
    QString facNumFco, facClau;
    QString ultimaClauCobrament;
};

void tConstructor::Consulta(DbConnection& c, const QStringList& parSQL, tLinies& parLinies, bool parAmbDates,
                            bool parAmbLiniesComptables)
{
    // parAmbDates has to match the statement: true when its text holds :FECHAI and :FECHAF, false
    // when it has no parameters.
    const tM72Opcions params = parAmbDates ? DbParams({{QStringLiteral("FECHAI"), fInici}, {QStringLiteral("FECHAF"), fFi}})
                                           : tM72Opcions();
    auto q = c.Open(ExpandeixEscapesSQL(parSQL.join(cCRLF), SqlDialectOf(c)), params);
    Llegeix(*q, parLinies, parAmbLiniesComptables);
}

// Reads the settings and the journal lines that the later steps walk. It must run first: the cash
// receipts need the year, and the cash basis needs passaAnterior and the sorted lists.
void tConstructor::Prepara()
{
    DbConnection& actual = ctx.GetConnexioEmpresa();
    DbConnection& anterior = ctx.ConnexioEmpresaAnterior();
    any = DonaAnyExercici(ctx, fInici.month(), fFi.month());
    const QDate fiEjer = DataINILG(ctx, QStringLiteral("I_FIN_EJER"));
    dataTancament = QDate(fiEjer.year(), 12, 31);
    if (anterior.Connected()) {
        DonaValorsSQLAOpcions(QStringLiteral("SELECT I_FIN_EJER,I_IVACAJA FROM LGINI"), tM72Opcions(), &anterior,
                              iniAnterior, false);
        const QDate fiAnt = iniAnterior.fBuscaValorOpcio(QStringLiteral("I_FIN_EJER")).toDate();
        // With an accounting year ending in 2015, the date is 2015-12-31: a fourth quarter
        // contains it and takes in last year's unpaid invoices, while a third quarter does not.
        // The previous year must have ended in 2014 or later.
        passaAnterior = iniAnterior.Count() > 0 && fiAnt.year() >= 2014 && fiEjer.year() >= 2015
                        && dataTancament >= fInici && dataTancament <= fFi;
        if (passaAnterior && !IVACaixa()) {
            auto q = actual.Open(QStringLiteral("SELECT S_NUMERO FROM LGSBC WHERE S_PROIVACJ='S' ORDER BY S_NUMERO"));
            while (q->Next())
                proIvaCaixa.insert(q->Value(0).toLongLong());
        }
    }

    // Optional columns, as the tables have them (a text column is there whatever its rows hold).
    const QStringList asc = ColumnesTaula(actual, QStringLiteral("LGASC"));
    const QStringList sbc = ColumnesTaula(actual, QStringLiteral("LGSBC"));
    const bool rect = asc.contains(QStringLiteral("RECTIFICA")), obsA = asc.contains(QStringLiteral("OBSERVACIO")),
               facs = asc.contains(QStringLiteral("FAC_INI")) && asc.contains(QStringLiteral("FAC_FIN")),
               fcon = asc.contains(QStringLiteral("FECH_CON")), ffac = asc.contains(QStringLiteral("FECH_FAC")),
               obsS = sbc.contains(QStringLiteral("OBSERVACIO"));
    // The header is joined in the invoice query only when it has at least one of the optional
    // columns, since nothing else is read from it there.
    teCapcalera = rect || obsA || facs || fcon || ffac;
    // A left join, because a line without a subaccount, or with one that is not in LGSBC, still
    // carries amounts that the rules need.
    const QStringList joinSbc{QStringLiteral("LEFT JOIN LGSBC ON"), QStringLiteral("(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)")};
    const QStringList joinAsc{QStringLiteral("LEFT JOIN LGASC ON"),
                              QStringLiteral("(LGASS.A_CODIGOBD=LGASC.E_CODIGOBD) AND"),
                              QStringLiteral("(LGASS.A_NUM_DOCE=LGASC.E_NUM_DOCE) AND"),
                              QStringLiteral("(LGASS.A_NUM_DOCS=LGASC.E_NUM_DOCS) AND"),
                              QStringLiteral("(LGASS.A_NUM_DOCN=LGASC.E_NUM_DOCN) AND"),
                              QStringLiteral("(LGASS.A_FECHA=LGASC.E_FECHA)")};

    QStringList s{QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF,S_PROIVACJ, S_CODPAIS, S_DOMICIL, S_LOCALID, "
                                 "S_COMENTAR, S_NOM_FIS, S_CONCEPTO ")};
    s << (obsS ? QStringLiteral(",LGSBC.OBSERVACIO AS LGSBC_OBSERVACIO") : QString())
      << (rect ? QStringLiteral(",LGASC.RECTIFICA") : QString())
      << (obsA ? QStringLiteral(",LGASC.OBSERVACIO AS LGASC_OBSERVACIO") : QString())
      << (facs ? QStringLiteral(",LGASC.FAC_INI AS LGASC_FAC_INI") : QString())
      << (facs ? QStringLiteral(",LGASC.FAC_FIN AS LGASC_FAC_FIN") : QString())
      << (fcon ? QStringLiteral(",LGASC.FECH_CON AS LGASC_FECH_CON") : QString())
      << (ffac ? QStringLiteral(",LGASC.FECH_FAC AS LGASC_FECH_FAC") : QString()) << QStringLiteral("FROM LGASS")
      << joinSbc;
    if (teCapcalera)
        s << joinAsc;
    // The lines of a document must come together and in their own order, since the rules build on
    // what the earlier lines left. The series goes before the number so that Construeix can handle
    // the collections of each series as it passes.
    s << QStringLiteral("WHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND ")
      << QStringLiteral("((A_CODIGOBD='A') OR (A_CODIGOBD='C'))")
      << (fOrdre ? QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_FECHA,A_NUM_DOCN,A_LINEA")
                 : QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"));
    Consulta(actual, s, inv, true);

    QStringList c{QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                                 "S_NOM_FIS, S_CONCEPTO, S_PROIVACJ, E_ICCP_ID"),
                  QStringLiteral("FROM LGASS")};
    // The header is joined here whatever optional columns exist, because E_ICCP_ID comes from it.
    // The series is sorted before the entry letter, unlike in the invoices, as
    // ProcessaCobramentsCaixa takes a whole series at a time with its "0" and "-" entries
    // together.
    c << joinSbc << joinAsc << QStringLiteral("WHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND ")
      << QStringLiteral("((A_CODIGOBD='B') OR (A_CODIGOBD='P')) ")
      << (fOrdre ? QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCS,A_FECHA,A_NUM_DOCE,A_NUM_DOCN,A_LINEA")
                 : QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCS,A_NUM_DOCE,A_NUM_DOCN,A_FECHA,A_LINEA"));
    Consulta(actual, c, cob, true);

    QStringList t{QStringLiteral("SELECT *"), QStringLiteral("FROM LGASS")};
    t << joinSbc;
    if (teCapcalera)
        t << joinAsc;
    // No dates here: a collection of this period may settle an invoice of any other day of the
    // year.
    t << QStringLiteral("WHERE ((A_CODIGOBD='A') OR (A_CODIGOBD='C')) ")
      << QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA");
    // Every invoice of both years is read only when a collection looks for the one it settles.
    sqlTotes = t;
    if (anterior.Connected()) {
        sqlTotesAnt = t;
        if (teCapcalera) {
            // The previous year's database may lack the header columns: join only the subaccounts.
            sqlTotesAnt = {QStringLiteral("SELECT *"), QStringLiteral("FROM LGASS")};
            sqlTotesAnt << joinSbc << QStringLiteral("WHERE ((A_CODIGOBD='A') OR (A_CODIGOBD='C')) ")
                        << QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA");
        }
    }

    if (passaAnterior) {
        const QString cc = QStringLiteral(
            "((A_CL_IVA='O') OR (A_CL_IVA='R'))  AND (A_CL_IVA<>'A') AND (A_CL_IVA<>'C') AND (A_CL_IVA<>'I') AND "
            "(A_CL_IVA<>'N') AND (A_CL_IVA<>'V') AND (A_CL_IVA<>'X')");
        // The inner query picks last year's "0" documents that have a VAT line of class O or R,
        // and the join brings back every line of them. The first line is needed for the total and
        // the party, not just the VAT line.
        const QStringList factures{
            QStringLiteral("SELECT LGASSDETALLE.*,S_NUMERO, S_NIF, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                           "S_NOM_FIS, S_CONCEPTO, S_PROIVACJ FROM"),
            QStringLiteral("("),
            // DISTINCT: an invoice with several VAT lines must give its lines once.
            QStringLiteral("SELECT DISTINCT A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA"),
            QStringLiteral("FROM LGASS"), QStringLiteral("WHERE  (A_NUM_DOCE='0') AND"), cc + QStringLiteral(" AND"),
            QStringLiteral("((A_CODIGOBD='A') OR (A_CODIGOBD='C'))"), QStringLiteral(") AS LGASS"),
            QStringLiteral("LEFT JOIN LGASS AS LGASSDETALLE"), QStringLiteral("ON"),
            QStringLiteral("LGASS.A_CODIGOBD=LGASSDETALLE.A_CODIGOBD AND"),
            QStringLiteral("LGASS.A_NUM_DOCE=LGASSDETALLE.A_NUM_DOCE AND"),
            QStringLiteral("LGASS.A_NUM_DOCS=LGASSDETALLE.A_NUM_DOCS AND"),
            QStringLiteral("LGASS.A_NUM_DOCN=LGASSDETALLE.A_NUM_DOCN AND"),
            QStringLiteral("LGASS.A_FECHA=LGASSDETALLE.A_FECHA"),
            QStringLiteral("LEFT JOIN LGSBC ON LGASSDETALLE.A_SUBCNTA=S_NUMERO "),
            QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_FECHA,A_NUM_DOCN,A_LINEA")};
        // The same invoices, joined to their collections: book A turns into B and book C into P.
        // The date is left out of the join since a collection has a date of its own.
        const QStringList cobraments{
            QStringLiteral("SELECT LGASSDETALLE.*, S_NUMERO, S_NIF, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                           "S_NOM_FIS, S_CONCEPTO, S_PROIVACJ FROM"),
            QStringLiteral("("), QStringLiteral("SELECT DISTINCT A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA"),
            QStringLiteral("FROM LGASS"), QStringLiteral("WHERE  (A_NUM_DOCE='0') AND"), cc + QStringLiteral(" AND"),
            QStringLiteral("((A_CODIGOBD='A') OR (A_CODIGOBD='C'))"), QStringLiteral(") AS LGASS"),
            QStringLiteral("LEFT JOIN LGASS AS LGASSDETALLE"), QStringLiteral("ON"),
            QStringLiteral("(LGASSDETALLE.A_CODIGOBD=CASE WHEN LGASS.A_CODIGOBD='A' THEN 'B' ELSE 'P' END) AND"),
            QStringLiteral("LGASS.A_NUM_DOCE=LGASSDETALLE.A_NUM_DOCE AND"),
            QStringLiteral("LGASS.A_NUM_DOCS=LGASSDETALLE.A_NUM_DOCS AND"),
            QStringLiteral("LGASS.A_NUM_DOCN=LGASSDETALLE.A_NUM_DOCN"),
            QStringLiteral("LEFT JOIN LGSBC ON LGASSDETALLE.A_SUBCNTA=S_NUMERO "),
            QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA")};
        // If either query fails both lists are emptied. Invoices kept without their collections
        // would all look unpaid and give rows for their whole amount.
        try {
            Consulta(anterior, factures, invAnt, false);
            Consulta(anterior, cobraments, cobAnt, false);
        } catch (const std::exception&) {
            invAnt = tLinies();
            cobAnt = tLinies();
        }
        // The collection lines without a joined detail row (LEFT JOIN) carry no book: drop them.
        tLinies nets;
        // The lines that stay are moved in their order, which SumaCobramentsFactura needs for its
        // cursor.
        for (std::size_t k = 0; k < cobAnt.size(); ++k)
            if (!cobAnt.L[k].B.CodiBD.isEmpty())
                nets.L.push_back(std::move(cobAnt.L[k]));
        cobAnt = std::move(nets);
        // This year's collections of last year's invoices; the "E:" test is made on the text.
        tLinies menys;
        Consulta(actual,
                 {QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                                 "S_NOM_FIS, S_CONCEPTO, S_PROIVACJ FROM"),
                  QStringLiteral("LGASS"), QStringLiteral("LEFT JOIN LGSBC ON A_SUBCNTA=S_NUMERO "),
                  QStringLiteral("WHERE  (A_NUM_DOCE='-') AND"), QStringLiteral("((A_CODIGOBD='B') OR (A_CODIGOBD='P'))"),
                  QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA")},
                 menys, false);
        // Descriptions with "E:" name a year after the mark, as the cash receipts read it, and are
        // left out here. SumaCobramentsFactura makes a further test on the text of those that
        // stay.
        for (std::size_t k = 0; k < menys.size(); ++k)
            if (!menys.L[k].B.Descripcio.contains(QLatin1String("E:")))
                cobMenys.L.push_back(std::move(menys.L[k]));
    }
}

// ---------------------------------------------------------------- counterparts

const std::optional<QString>& tConstructor::ValorObservacio(tValorsObservacio& parValors, const QString& parText,
                                                            const QString& parClau)
{
    // A text without the key is stored too, as an empty optional, so it is not searched again. The
    // reference returned points into the hash and holds until the next insertion into the same
    // map.
    auto it = parValors.find(parText);
    if (it == parValors.end()) {
        QString valor;
        std::optional<QString> trobat;
        if (BuscaValorLiniaClau(parText, parClau, valor))
            trobat = std::move(valor);
        it = parValors.insert(parText, std::move(trobat));
    }
    return *it;
}

// Collects the data of the party on line k. The invoice's description and dates are taken from
// that line in any case; name, address and tax number are filled only when the subaccount
// identifies somebody.
t340Subcompte tConstructor::DonaDadesSubcompte(const tLinies& q, std::size_t k)
{
    t340Subcompte r;
    const tLinia* l = &q.L[k];
    if (l->TeObsSbc) {
        if (const std::optional<QString>& v = ValorObservacio(fDescripcionsSII, l->ObsSbc, QStringLiteral("SII")))
            r.DescripcioFactura = *v;
    }
    // The header's text is read after the subaccount's and replaces it, unless it is blank. If
    // both fail, the line's own description is used and ErrorImportaDescripcio records that.
    if (l->TeObsAsc) {
        const std::optional<QString>& v = ValorObservacio(fDescripcionsSII, l->ObsAsc, QStringLiteral("SII"));
        if (v && !v->trimmed().isEmpty())
            r.DescripcioFactura = *v;
    }
    if (r.DescripcioFactura.trimmed().isEmpty()) {
        r.ErrorImportaDescripcio = true;
        r.DescripcioFactura = l->B.Descripcio;
    }
    if (l->TeFacIniFi) {
        r.FAC_INI = l->FacIni;
        r.FAC_FIN = l->FacFin;
    }
    if (l->TeFechCon)
        r.FECH_CON = l->FechCon;
    if (l->TeFechFac)
        r.FECH_FAC = l->FechFac;
    r.Numero = l->Sbc;
    // The mark is set only for suppliers, groups 40 and 41; customers leave it false, and the rows
    // then ask IVACaixa directly.
    if (Grup2(r.Numero) == 40 || Grup2(r.Numero) == 41)
        r.EsPROIvaCaixa = IVACaixa() || l->B.ProIVACaixa == QLatin1String("S");
    // The early return leaves the tax number, the address and the country at their defaults,
    // because the account stands for many parties.
    if (EsGeneric(r.Numero)) {
        r.Concepte = l->B.Descripcio;
        return r;
    }
    // A cash line names the party only when a 524 line follows it: 57000000 followed by 52400012
    // gives the data of 52400012. With another line or none after it, the description serves as
    // the name.
    if (Grup2(r.Numero) == 57) {
        if (k + 1 >= q.size() || Grup3(q.L[k + 1].Sbc) != 524) {
            r.Concepte = l->B.Descripcio;
            return r;
        }
        l = &q.L[k + 1];
        r.Numero = l->Sbc;
    }
    r.Concepte = l->B.NomFiscal.trimmed().isEmpty() ? l->B.Concepte : l->B.NomFiscal;
    r.Domicili = l->B.Domicili;
    SeparaCodiPostalPoblacio(l->B.Localitat, r.Poblacio, r.CPostal);
    // Written in one form for the comparisons with the country prefix: "ab-12" becomes "AB12".
    r.Nif = l->B.NIF.toUpper().remove(u'-');
    r.vPaisISO = CodiPaisISO(l->B.CodiPais);
    const QString iso = r.vPaisISO.trimmed();
    QString prefix = PrefixIVAPais(iso);
    // Spain counts as having no prefix. When the country gives none, the first two letters of the
    // number are tried, so a number beginning with FR is taken as French even if the subaccount
    // has no country.
    if (prefix == QLatin1String("ES"))
        prefix.clear();
    else if (prefix.isEmpty() && EsPrefixUE(r.Nif.left(2)))
        prefix = r.Nif.left(2);
    // The type follows from the prefix and the country: 2 with a prefix of the European Union, 3
    // for another foreign country with a tax number, 6 for one without it, and 1 for the rest. The
    // prefix is put before the number unless it is already there, but not for the SII, which keeps
    // the number as it is.
    if (!prefix.isEmpty()) {
        if (!fSII && !r.Nif.isEmpty() && !r.Nif.startsWith(prefix))
            r.Nif = prefix + r.Nif;
        r.TipusNif = 2;
    } else if (!iso.isEmpty() && iso != QLatin1String("ES")) {
        r.TipusNif = r.Nif.isEmpty() ? 6 : 3;
    } else {
        r.TipusNif = 1;
    }
    const std::optional<QString>* ref =
        l->TeObsSbc ? &ValorObservacio(fReferenciesCadastrals, l->ObsSbc, QStringLiteral("REF_CAT")) : nullptr;
    // Where the observations have no REF_CAT entry, the subaccount's comment is used as the
    // reference.
    if (ref && *ref)
        r.ReferenciaCadastral = **ref;
    else
        r.ReferenciaCadastral = l->B.Comentari.trimmed();
    return r;
}

void tConstructor::DonaContrapartidaRebuda(bool op)
{
    if (!op)
        return;
    // Called from Regles at a VAT line, while i still points at that line. The supplier's line may
    // come later in the document, so the counterpart may have to be searched for ahead.
    const std::size_t marca = i;
    const auto delDocument = [&](std::size_t k) {
        return k < inv.size() && ClauDocument(inv.L[k]) == docClau && inv.L[k].B.Codi == llibre;
    };
    const auto neteja = [&]() {
        B.Nif.clear();
        B.vPaisISO.clear();
        B.Domicili.clear();
        B.Poblacio.clear();
        B.CPostal.clear();
        B.TipusNif = 0;
    };
    // A shared supplier account, a cash account, or no line to search: the number stays as it is,
    // the name is the description of the line before the current one, and the rest of the identity
    // is emptied.
    if (proveidorGeneric || Grup2(B.Numero) == 57 || (B.Numero == 0 && !delDocument(i))) {
        const std::size_t k = i > 0 ? i - 1 : 0;
        B.Concepte = inv.L[std::min(k, inv.size() - 1)].B.Descripcio;
        neteja();
    } else if (B.Numero == 0) {
        // No counterpart has been met so far. The current line serves as a start, and the lines
        // after it are read to the end of the document; when several belong to supplier groups,
        // the last one stays.
        B = DonaDadesSubcompte(inv, i);
        for (std::size_t k = i + 1; delDocument(k); ++k) {
            const int g = Grup3(inv.L[k].Sbc);
            if (Entre(g, 400, 429) || Entre(g, 520, 529) || Entre(g, 170, 179))
                B = DonaDadesSubcompte(inv, k);
        }
    }
    // The search may itself end on a shared or cash account. The name then comes from the
    // description of the current line, whose VAT class stops the loop at once, and the tax number
    // and address are emptied.
    if (EsGeneric(B.Numero) || Grup2(B.Numero) == 57) {
        if (B.Numero == 0)
            B = DonaDadesSubcompte(inv, marca);
        for (std::size_t k = marca; delDocument(k); ++k) {
            B.Concepte = inv.L[k].B.Descripcio;
            if (!inv.L[k].B.ClasseIVA.isEmpty())
                break;
        }
        neteja();
    }
}

// ---------------------------------------------------------------- invoice pass

void tConstructor::Regles(std::size_t k, bool op)
{
    // Applies the rules to one line, in order and not as alternatives: the same line can be a
    // counterpart, add to the base and complete the row. The base rule comes before the VAT rules,
    // which compute totals and quotas from it.
    const tLinia& l = inv.L[k];
    const tLiniaAssentamentLG& b = l.B;
    const int g = Grup3(l.Sbc), g4 = Grup4(l.Sbc);
    const QString& cl = b.ClasseIVA;
    const bool deure = b.DebitHaver == QLatin1String("D"), haver = !deure;
    const bool vendes = llibre == QLatin1String("V");
    const QString sbc = b.Subcompte;

    // 7. Purchase of class C or V.
    if (b.Codi == QLatin1String("C") && (cl == QLatin1String("C") || cl == QLatin1String("V")))
        compraCoV = true;

    // 8. Rentals.
    const bool segueix = k + 1 < inv.size() && ClauDocument(inv.L[k + 1]) == ClauDocument(l)
                         && inv.L[k + 1].B.Codi == llibre;
    // Book "C" mirrors book "V": other accounts, the other side, and rule 5 always makes the row.
    struct tReglesLloguer {
        bool (*Client)(int g);
        bool (*Lloguer)(int g, int g4);
        int GrupIVA, GrupRetencio;
    };
    static const tReglesLloguer emeses{[](int g) { return g == 430 || g == 440; },
                                       [](int g, int) { return g == 752; }, 477, 4733};
    static const tReglesLloguer rebudes{[](int g) { return g == 410; }, [](int, int g4) { return g4 == 6211; }, 472,
                                        4753};
    // A rental goes through the lines in steps. With 430 D 1020, 752 H 1000, 477 H 210 and 4733 D
    // 190, the first line fills A, the second sets lloguer, the third gives the VAT and the fourth
    // the withholding. totalLloguer ends as 1020 + 190 = 1210.
    const tReglesLloguer& r = vendes ? emeses : rebudes;
    // The side of the customer's or supplier's line, and the opposite one.
    const bool costat = vendes ? deure : haver, altre = !costat;
    if (r.Client(g) && costat) {
        A = DonaDadesSubcompte(inv, k);
        totalLloguer = b.Import;
    } else if (!lloguer && A.Numero != 0 && r.Lloguer(g, g4) && altre) {
        lloguer = true;
    } else if (lloguer && g != r.GrupIVA && g4 != r.GrupRetencio) {
        // A line that is neither VAT nor withholding ends the rental, and the row is closed with
        // what has been gathered.
        ResetA();
        llest = true;
    } else if (lloguer && g == r.GrupIVA && costat) {
        ResetA();
    } else if (lloguer && g == r.GrupIVA && altre) {
        // No line follows the VAT, so there is no withholding. The SII still records the operation
        // as a rental; the other build drops it, and the VAT rule below then makes an ordinary
        // row.
        if (!segueix) {
            if (fSII) {
                if (op)
                    B = A;
                llest = true;
            } else {
                ResetA();
            }
        }
        // In the received book the VAT line completes the rental's row even when more lines
        // follow.
        if (!vendes)
            llest = true;
    } else if (lloguer && g4 == r.GrupRetencio && altre) {
        ResetA();
        llest = true;
    } else if (lloguer && g4 == r.GrupRetencio && costat) {
        ambRetencio = true;
        retencio = b.Import;
        // The customer's or supplier's line is net of the withholding, so adding it back gives the
        // full amount.
        totalLloguer += b.Import;
        if (op)
            B = A;
        llest = true;
    }

    // 9. Counterpart lines.
    const bool contrapartida = vendes ? (Entre(g, 430, 449) || Entre(g, 570, 579))
                                      : (Entre(g, 400, 429) || Entre(g, 520, 529) || Entre(g, 170, 179)
                                         || Entre(g, 570, 579));
    if (contrapartida) {
        // The party comes from the document's first counterpart line, but the total is replaced at
        // each one.
        if (nouDocument) {
            B = DonaDadesSubcompte(inv, k);
            nouDocument = false;
        }
        total = b.Import;
        if (!vendes && (l.Sbc == 40000000 || l.Sbc == 41000000 || l.Sbc == 52300000 || l.Sbc == 17300000))
            proveidorGeneric = true;
    }

    // 10. Bases and withholdings.
    const bool marca = SenseMarcaDigits();
    if (vendes) {
        // For the SII, a withholding that comes after its row was written is added to that row.
        // The number and the document of the last row are compared so that it cannot go to another
        // invoice.
        if (fSII && g == 473 && !ultimNum.isEmpty() && ultimDoc == docClau.trimmed())
            taula.Connexio().ExecSQL(
                QStringLiteral("UPDATE LGTEM SET R_RET=COALESCE(R_RET,0)+:IMPORT WHERE R_TIPO=:TIPO AND R_NUM_IVA=:NUM"),
                DbParams({{QStringLiteral("IMPORT"), b.Import.toVariant()}, {QStringLiteral("TIPO"), ultimTipus},
                          {QStringLiteral("NUM"), ultimNum}}));
        // Only lines without a VAT class add to the base; those with a class bring their own
        // amount in the VAT rules, and would otherwise count twice. Several income lines add up:
        // 600 and 400 give a base of 1000.
        if ((sbc.startsWith(u'7') || sbc.startsWith(u'2') || sbc.startsWith(u'3') || g == 438
             || ((g4 == 4309 || g4 == 4409) && marca))
            && cl.isEmpty())
            base = ArrodoneixCentims(base + b.Import);
    } else {
        if (fSII && g4 == 4751 && !ultimNum.isEmpty() && ultimDoc == docClau.trimmed())
            taula.Connexio().ExecSQL(
                QStringLiteral("UPDATE LGTEM SET R_RET=COALESCE(R_RET,0)+:IMPORT WHERE R_TIPO=:TIPO AND R_NUM_IVA=:NUM"),
                DbParams({{QStringLiteral("IMPORT"), b.Import.toVariant()}, {QStringLiteral("TIPO"), ultimTipus},
                          {QStringLiteral("NUM"), ultimNum}}));
        // The same for purchases, with the expense accounts and the other groups that carry a
        // received base.
        if ((sbc.startsWith(u'6') || sbc.startsWith(u'2') || g == 175 || g == 524 || g == 406 || g == 407 || g == 300
             || ((g4 == 4009 || g4 == 4109) && marca))
            && cl.isEmpty())
            base = ArrodoneixCentims(base + b.Import);
    }

    // 11. Rectifying invoices.
    if (any >= 2014) {
        // The column decides when the database has it, and the document's series otherwise. One
        // marked line is enough: the flag stays set for the lines read after it for the same row.
        if (l.TeRectifica)
            rectificativa = rectificativa || EsValorS(l.Rectifica);
        else
            rectificativa = rectificativa || (TeSerieRectificativa() && EsSerieRectificativa(ctx, b));
    }

    // 12. VAT lines.
    const auto es = [&](const char* c) { return cl == QLatin1String(c); };
    if (!vendes && (es("O") || es("R") || es("A"))) {
        classe = cl;
        tipus = b.TipusIVA;
        iva = b.Import;
        // Class A is written with key X, whose row takes the total and not the sum of its parts.
        // The total is therefore set here and the rate is left at zero.
        if (es("A") && !fSII) {
            total = base + iva;
            tipus = Money();
        }
        // A rental waits for its withholding line before the row is closed; other invoices are
        // complete at the VAT line.
        if (!lloguer) {
            DonaContrapartidaRebuda(op);
            llest = true;
            gravaSenseImports = true;
        }
    } else if (vendes && (es("E") || es("X") || es("N") || es("V") || es("I") || es("C"))) {
        if (es("E") || es("X") || es("V") || es("C") || (es("I") && g != 472 && g != 477))
            base = b.Import;
        classe = cl;
        if (es("E") || es("X") || es("N")) {
            tipus = Money();
            iva = Money();
        } else {
            tipus = b.TipusIVA;
            iva = Quota(base, tipus);
            if (es("I"))
                iva = g == 472 ? b.Import : Money();
        }
        if (lloguer && op)
            B = A;
        llest = true;
        if (es("C"))
            gravaSenseImports = true;
    } else if (vendes && (es("O") || es("R") || es("A"))) {
        classe = cl;
        tipus = b.TipusIVA;
        iva = b.Import;
        // The surcharge is kept apart from the quota, so that GravaFacturaEmesa can add it to the
        // row of the VAT line before it.
        if (es("R")) {
            tipusReq = b.TipusIVA;
            req = b.Import;
        }
        if (es("A")) {
            total = base + iva;
            tipus = Money();
        }
        if (!lloguer) {
            llest = true;
            gravaSenseImports = true;
        }
    } else if (!vendes && (es("E") || es("X") || es("N") || es("I") || es("C"))) {
        if (es("I")) {
            // Only the document key loses nothing: the customs number is the text after "DUA ".
            textDUA = b.Descripcio.contains(QLatin1String("DUA ")) ? b.Descripcio.mid(4, 25)
                                                                   : QStringLiteral("FALTA DUA ") + docClau;
        }
        if (es("E") || es("X") || es("C") || (es("I") && g != 472 && g != 477))
            base = b.Import;
        classe = cl;
        if (!es("E") && !es("X") && !es("N")) {
            tipus = b.TipusIVA;
            iva = es("C") ? Quota(base, tipus) : b.Import;
            if (es("I"))
                iva = g == 472 ? b.Import : Money();
        }
        if (es("N")) {
            // The amount comes off the total only when the document has a base and the line is not
            // zero. The SII keeps the rate and the quota; the other build writes them as zero.
            if (!base.isZero() && !b.Import.isZero())
                total -= b.Import;
            if (fSII) {
                tipus = b.TipusIVA;
                iva = b.Import;
            } else {
                tipus = Money();
                iva = Money();
            }
        }
        if (es("E") || es("X")) {
            tipus = Money();
            iva = Money();
        }
        DonaContrapartidaRebuda(op);
        llest = true;
    } else if (!vendes && es("V")) {
        // Class V brings the base alone, and the quota comes from the rate.
        base = b.Import;
        classe = QStringLiteral("V");
        tipus = b.TipusIVA;
        iva = Quota(base, tipus);
        DonaContrapartidaRebuda(op);
        llest = true;
    }
}

void tConstructor::ProcessaDocument(bool op)
{
    // Takes lines from i until a rule completes a row or the document ends. A document with
    // several VAT lines comes here once for each, and i moves at least one line each time, which
    // is what makes the loop in Construeix end.
    const tLinia& primera = inv.L[i];
    const QString clau = ClauDocument(primera);
    if (clau != docClau) {
        if (op) {
            B = t340Subcompte();
            B.Concepte = primera.B.Descripcio;
        }
        // The date, the other number and the default counterpart are set on the first visit to the
        // document and serve its later rows as well.
        docData = primera.B.Data;
        docDataFco = primera.FechFco;
        docNumFco = primera.NumFco;
        docClau = clau;
        gravaSenseImports = false;
        nouDocument = true;
    } else {
        nouDocument = false;
    }
    // A surcharge line follows the VAT line that closed the previous row. Starting at it, the base
    // of that row is kept, since the surcharge refers to the same amount.
    if (primera.B.ClasseIVA != QLatin1String("R"))
        base = Money();
    total = iva = tipus = req = tipusReq = retencio = totalLloguer = importMetalic = Money();
    ambRetencio = false;
    anyMetalic = 0;
    textDUA.clear();
    lloguer = proveidorGeneric = rectificativa = compraCoV = false;
    A = t340Subcompte();
    llest = false;
    while (i < inv.size() && ClauDocument(inv.L[i]) == clau && !llest) {
        Regles(i, op);
        ++i;
    }
    // The document ended without a line that completes a row. Everything is emptied so that the
    // test in Construeix finds no amounts and writes nothing.
    if (!llest) {
        base = iva = tipus = total = req = tipusReq = totalLloguer = importMetalic = Money();
        lloguer = false;
        A = t340Subcompte();
        anyMetalic = 0;
        rectificativa = gravaSenseImports = false;
    }
}

void tConstructor::GravaFacturaEmesa()
{
    Avanca();
    // A surcharge line after its VAT line: same document, no counterpart met since, and a
    // surcharge present. The previous row is updated instead of adding one. With 1000, 210 and a
    // surcharge of 52, R_TOTAL becomes 1262, and the counter goes back.
    if (docClau == ultimaClau && total.isZero() && (!tipusReq.isZero() || !req.isZero()) && !ultimNum.isEmpty()) {
        --comptador;
        taula.Connexio().ExecSQL(
            QStringLiteral("UPDATE LGTEM SET R_POR_REQ=:TIPUS, R_IMP_REQ=:REQ, "
                           "R_TOTAL=COALESCE(R_B_IMPO,0)+COALESCE(R_IMP_IVA,0)+:REQ WHERE R_TIPO='E' AND R_NUM_IVA=:NUM"),
            DbParams({{QStringLiteral("TIPUS"), tipusReq.toVariant()}, {QStringLiteral("REQ"), req.toVariant()},
                      {QStringLiteral("NUM"), ultimNum}}));
        if (fTotals)
            taula.Connexio().ExecSQL(
                QStringLiteral("UPDATE LGTEM SET R_TOT_IVA=COALESCE(R_IMP_IVA,0)+:REQ, R_TOT_FAC=R_TOTAL "
                               "WHERE R_TIPO='E' AND R_NUM_IVA=:NUM"),
                DbParams({{QStringLiteral("REQ"), req.toVariant()}, {QStringLiteral("NUM"), ultimNum}}));
    } else if (lloguer && !totalLloguer.isZero() && A.Numero != 0) {
        GravaOperacio(QStringLiteral("E"), QStringLiteral("R"), docClau);
    } else {
        GravaOperacio(QStringLiteral("E"),
                      classe == QLatin1String("A")   ? QStringLiteral("X")
                      : classe == QLatin1String("V") ? QStringLiteral("I")
                                                     : QString(),
                      docClau);
    }
    ultimaClau = docClau;
}

void tConstructor::GravaFacturaRebuda()
{
    Avanca();
    // Customs lines go first, because all the lines of one declaration have to end in a single
    // row.
    if (classe == QLatin1String("I") && !textDUA.trimmed().isEmpty())
        GravaOperacioDUA(QStringLiteral("R"), textDUA);
    else if (lloguer && !totalLloguer.isZero() && A.Numero != 0)
        GravaOperacio(QStringLiteral("R"), QStringLiteral("R"), docClau);
    else
        GravaOperacio(QStringLiteral("R"),
                      classe == QLatin1String("V")   ? QStringLiteral("I")
                      : classe == QLatin1String("A") ? QStringLiteral("X")
                                                     : QString(),
                      docClau);
    ultimaClau = docClau;
}

void tConstructor::GravaOperacioDUA(const QString& parTipus, const QString& parDUA)
{
    // Merges the lines of one customs declaration. The earlier row is read and deleted, the new
    // one is written, and the old amounts are added to it: 1000 and 210 followed by 500 and 105
    // leave one row with 1500 and 315.
    DbConnection& c = taula.Connexio();
    const QString dua = parDUA.trimmed();
    const tM72Opcions params = DbParams({{QStringLiteral("TIPO"), parTipus}, {QStringLiteral("DUA"), dua}});
    tM72ArrayOfVariant v;
    {
        // The block closes the query before the rows it reads are deleted.
        auto q = c.Open(QStringLiteral("SELECT R_NUM_IVA,R_B_IMPO,R_IMP_IVA,R_TOTAL,COALESCE(R_SUBCTA,0),"
                                       "COALESCE(R_TIP_NIF,1),COALESCE(R_NIF_DEC,''),COALESCE(R_NOMBRE,''),"
                                       "COALESCE(R_PAIS,'') FROM LGTEM WHERE (R_TIPO=:TIPO) AND (R_NUM_DOC=:DUA)"),
                        params);
        if (q->Next())
            v = q->Values();
    }
    c.ExecSQL(QStringLiteral("DELETE FROM LGTEM WHERE (R_TIPO=:TIPO) AND (R_NUM_DOC=:DUA)"), params);
    GravaOperacio(parTipus, QString(), dua);
    // An earlier row of the declaration is merged whatever its subaccount.
    if (v.isEmpty())
        return;
    const auto diners = [&](int k) { return v[k].isNull() ? Money() : Money::fromVariant(v[k]); };
    // The merged row keeps the number of the earlier one, so the number just taken is given back.
    // Edit works on the row that GravaOperacio has just posted.
    --comptador;
    taula.Edit();
    taula.SetFieldValue(QStringLiteral("R_NUM_IVA"), v[0]);
    taula.SetFieldValue(QStringLiteral("R_NUM_FCO"), dua);
    taula.SetFieldValue(QStringLiteral("R_ESDUA"), QStringLiteral("S"));
    // When the new line's party is of type 1, the party of the earlier row is put back; with
    // another type, the new line's party stays.
    if (B.TipusNif == 1) {
        taula.SetFieldValue(QStringLiteral("R_SUBCTA"), v[4]);
        taula.SetFieldValue(QStringLiteral("R_TIP_NIF"), v[5]);
        taula.SetFieldValue(QStringLiteral("R_NIF_DEC"), v[6]);
        taula.SetFieldValue(QStringLiteral("R_NOMBRE"), v[7]);
        taula.SetFieldValue(QStringLiteral("R_PAIS"), v[8]);
    }
    for (const auto& [camp, k] : {std::pair<const char*, int>{"R_B_IMPO", 1}, {"R_IMP_IVA", 2}, {"R_TOTAL", 3}})
        taula.SetFieldValue(QLatin1String(camp),
                            (Money::fromVariant(taula.FieldValue(QLatin1String(camp))) + diners(k)).toVariant());
    taula.Post();
    // The withholding updates look rows up by this number, so it must be the one that was kept.
    ultimNum = v[0].toString();
}

void tConstructor::GravaOperacio(const QString& parTipus, QString parClau, const QString& parDocument)
{
    const QString num = Comptador(comptador);
    // Issued lines of one document with equal class and rate make one row; cash rows never merge.
    if (parTipus == QLatin1String("E") && importMetalic.isZero()) {
        // The key joins class and rate. Two lines of class O at 21 with bases of 100 and 50 make
        // one row of 150; a line at 10 in the same document makes another.
        const QString clauLinia = (classe.isEmpty() ? QStringLiteral(" ") : classe.left(1)) + QStringLiteral(" ")
                                  + MonedaATexte(tipus);
        if (docClau != ultimaClau) {
            // Rows are merged within one document, so the keys of the previous one are forgotten
            // here.
            mapaClaus.clear();
            mapaClaus.insert(clauLinia, comptador);
        } else if (mapaClaus.contains(clauLinia)) {
            taula.Connexio().ExecSQL(
                QStringLiteral("UPDATE LGTEM SET R_B_IMPO=R_B_IMPO+:Base, R_IMP_IVA=R_IMP_IVA+:Cuota, "
                               "R_IMP_REQ=R_IMP_REQ+:CuotaReq, R_TOTAL=R_TOTAL+:Base+:Cuota+:CuotaReq"
                               "%1 WHERE (R_TIPO='E') and (R_NUM_IVA=:NumeroAsiento)")
                    .arg(fTotals ? QStringLiteral(", R_TOT_IVA=R_TOT_IVA+:Cuota+:CuotaReq, "
                                                  "R_TOT_FAC=R_TOT_FAC+:Base+:Cuota+:CuotaReq")
                                 : QString()),
                DbParams({{QStringLiteral("Base"), base.toVariant()}, {QStringLiteral("Cuota"), iva.toVariant()},
                          {QStringLiteral("CuotaReq"), req.toVariant()},
                          {QStringLiteral("NumeroAsiento"), Comptador(mapaClaus.value(clauLinia))}}));
            // The amounts went into an existing row, so the number taken for a new one is given
            // back.
            --comptador;
            return;
        } else {
            mapaClaus.insert(clauLinia, comptador);
        }
    }
    // A rectifying invoice takes key D in place of the key its class would give.
    if (rectificativa && (parTipus == QLatin1String("E") || parTipus == QLatin1String("R")))
        parClau = QStringLiteral("D");

    const auto set = [&](const char* camp, const QVariant& valor) { PosaCamp(camp, valor); };
    taula.Append();
    set("R_TIPO_IVA", classe);
    set("R_TIPO", parTipus);
    set("R_NUM_IVA", num);
    int tipusNif = parClau == QLatin1String("J") ? 1 : B.TipusNif;
    // The rental code goes to R_CLV_REG1 when the operation is under the cash basis, which leaves
    // R_CLV_REG free for another code. The code is 11 for an issued rental with withholding and 12
    // in the other cases.
    if (lloguer) {
        set("R_SUBCTA", A.Numero);
        QString regim = QStringLiteral("12");
        if (ambRetencio) {
            set("R_RET", retencio.toVariant());
            regim = parTipus == QLatin1String("R") ? QStringLiteral("12") : QStringLiteral("11");
        }
        if (parTipus == QLatin1String("R"))
            set(B.EsPROIvaCaixa ? "R_CLV_REG1" : "R_CLV_REG", regim);
        else
            set(IVACaixa() ? "R_CLV_REG1" : "R_CLV_REG", regim);
    } else {
        set("R_SUBCTA", B.Numero);
    }
    // Purchases of class C or V take 09 when the supplier's tax number is of type 2, and 01
    // otherwise.
    if (compraCoV)
        set("R_CLV_REG", tipusNif == 2 ? QStringLiteral("09") : QStringLiteral("01"));
    if (B.EsPROIvaCaixa && taula.FieldValue(QStringLiteral("R_CLV_REG")).toString().trimmed().isEmpty()
        && classe != QLatin1String("C") && classe != QLatin1String("E") && classe != QLatin1String("I")
        && classe != QLatin1String("V"))
        set("R_CLV_REG", QStringLiteral("07"));
    set("R_NIF_DEC", B.Nif.left(14));
    set("R_NOMBRE", B.Concepte.left(40));
    set("R_PAIS", B.vPaisISO.left(2));
    set("R_FECH_EXP", DataV(docData));
    set("R_FECH_OP", DataV(docData));
    set("R_FECH_FCO", docDataFco.isValid() ? QVariant(docDataFco) : QVariant());
    QString clauOp = parClau;
    // An invoice without a tax number or another key gets key J and type 1. Type 6 is excepted,
    // since it already means a foreign party without a number.
    if (!lloguer && parClau.isEmpty() && (parTipus == QLatin1String("E") || parTipus == QLatin1String("R"))
        && B.Nif.trimmed().isEmpty()) {
        if (tipusNif != 6) {
            clauOp = QStringLiteral("J");
            tipusNif = 1;
        }
    }
    set("R_TIP_NIF", tipusNif);
    set("R_CLV_OP", clauOp);
    set("R_POR_IVA", tipus.toVariant());
    set("R_B_IMPO", base.toVariant());
    set("R_IMP_IVA", iva.toVariant());
    // Key X takes the total set by the rules; the others add base, quota and surcharge.
    const Money totalFila = parClau == QLatin1String("X") ? total : base + iva + req;
    set("R_TOTAL", totalFila.toVariant());
    set("R_NUM_DOC", parDocument.trimmed());
    set("R_NUM_FCO", docNumFco);
    set("R_POR_REQ", tipusReq.toVariant());
    set("R_IMP_REQ", req.toVariant());
    const t340Subcompte& adreca = parClau == QLatin1String("R") ? A : B;
    set("R_DOMICIL", adreca.Domicili.left(40));
    set("R_POBLACIO", adreca.Poblacio.left(22));
    set("R_CP", adreca.CPostal.left(10));
    set("R_DESCRIP", B.DescripcioFactura.left(106));
    set("R_FAC_INI", B.FAC_INI.left(60));
    set("R_FAC_FIN", B.FAC_FIN.left(60));
    set("R_FECH_CON", B.FECH_CON.isValid() ? QVariant(B.FECH_CON) : QVariant());
    set("R_FECH_FAC", B.FECH_FAC.isValid() ? QVariant(B.FECH_FAC) : QVariant());
    set("R_ERR_DESC", B.ErrorImportaDescripcio ? QStringLiteral("S") : QStringLiteral("N"));
    if (lloguer) {
        set("R_REF_CAT", A.ReferenciaCadastral.left(25));
        set("R_SIT_INM", SituacioInmoble(A));
    }
    set("R_IMP_MET", importMetalic.toVariant());
    set("R_EJERC", anyMetalic);
    // A cash row stands for many receipts and has no date of its own: it is dated on the last day
    // of the period, and its operation date is a fixed value.
    if (!importMetalic.isZero()) {
        set("R_FECH_EXP", fFi);
        set("R_FECH_OP", QDate(1899, 12, 30));
    }
    if (fTotals) {
        set("R_TOT_IVA", (iva + req).toVariant());
        set("R_TOT_FAC", totalFila.toVariant());
    }
    set("R_IBANCHE", QString());
    taula.Post();
    // Regles uses these three to add a later withholding line to this row.
    ultimTipus = parTipus;
    ultimNum = num;
    ultimDoc = parDocument.trimmed();
}

void tConstructor::TancaLlibre()
{
    const bool vendes = llibre == QLatin1String("V");
    const QString tipus = vendes ? QStringLiteral("B") : QStringLiteral("P");
    // Handles the series not reached by the invoices. The collections of a series can exist
    // without any invoice of it in the period.
    for (; serie <= u'U'; serie = QChar(serie.unicode() + 1))
        ProcessaCobramentsCaixa(tipus, serie);
    if (vendes) {
        // The cash rows are numbered after the issued invoices, so they must be written before the
        // counter is set to zero.
        EmetMetalic();
        emesTancat = true;
        llibre = QStringLiteral("C");
        serie = u'A';
        // The numbers start again in the received book, so a number identifies a row only together
        // with R_TIPO.
        comptador = 0;
        ultimaClau = cSenseDocument;
        // The received book numbers its documents on its own: the first one is new even when it
        // has the key of the last issued one.
        docClau = cSenseDocument;
        mapaClaus.clear();
    } else {
        rebutTancat = true;
    }
}

// ---------------------------------------------------------------- cash receipts

void tConstructor::FaseMetalic()
{
    // The SII import declares no cash receipts.
    if (fSII)
        return;
    // Only the columns the cash receipts look at, of the lines of the documents of the first two
    // books that have a customer line. A document without a cash line (its number in its book,
    // on any day) gives its customers nothing whatever else it holds, so the lines are read
    // from the documents with one: few, found by the subaccount's index, each document's lines
    // then by the key. The book, dates and series asked of the customer line are asked of each
    // line (the document key holds them).
    QStringList s{QStringLiteral("SELECT LGASS.A_CODIGO, LGASS.A_CODIGOBD, LGASS.A_NUM_DOCE, LGASS.A_NUM_DOCS, "
                                 "LGASS.A_NUM_DOCN, LGASS.A_FECHA, LGASS.A_DESCRIP, LGASS.A_CL_IVA, LGASS.A_IMPORTE, "
                                 "LGASS.A_SUBCNTA, LGASS.A_DEB_HAB, S_NIF, S_CODPAIS "),
                  QStringLiteral("FROM (SELECT DISTINCT A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN FROM LGASS "),
                  QStringLiteral("WHERE (A_CODIGOBD<='B') AND (") + SubcomptesCaixa(QStringLiteral("A_SUBCNTA"))
                      + QStringLiteral(")) CAIXA "),
                  QStringLiteral("INNER JOIN LGASS ON (LGASS.A_CODIGOBD = CAIXA.A_CODIGOBD) AND "),
                  QStringLiteral("(LGASS.A_NUM_DOCE = CAIXA.A_NUM_DOCE) AND (LGASS.A_NUM_DOCS = CAIXA.A_NUM_DOCS) AND "),
                  QStringLiteral("(LGASS.A_NUM_DOCN = CAIXA.A_NUM_DOCN) "),
                  QStringLiteral("INNER JOIN LGSBC ON LGASS.A_SUBCNTA=LGSBC.S_NUMERO "), QStringLiteral("WHERE ")};
    s << QStringLiteral("(LGASS.A_FECHA>=:FECHAI) AND (LGASS.A_FECHA<=:FECHAF) AND (LGASS.A_NUM_DOCS <> '_') AND ")
      << QStringLiteral("EXISTS (SELECT 1 FROM LGASS LGASS1 WHERE (LGASS1.A_CODIGOBD = LGASS.A_CODIGOBD) AND ")
      << QStringLiteral("(LGASS1.A_NUM_DOCE = LGASS.A_NUM_DOCE) AND ")
      << QStringLiteral("(LGASS1.A_NUM_DOCS = LGASS.A_NUM_DOCS) AND ")
      << QStringLiteral("(LGASS1.A_NUM_DOCN = LGASS.A_NUM_DOCN) AND ")
      << QStringLiteral("(LGASS1.A_FECHA = LGASS.A_FECHA) AND ")
      << QStringLiteral("(({TRUNCATE(LGASS1.A_SUBCNTA/100000)}=430) OR ")
      << QStringLiteral(" ({TRUNCATE(LGASS1.A_SUBCNTA/100000)}=433) OR ")
      << QStringLiteral(" ({TRUNCATE(LGASS1.A_SUBCNTA/100000)}=434) OR ")
      << QStringLiteral(" ({TRUNCATE(LGASS1.A_SUBCNTA/100000)}=435) OR ")
      << QStringLiteral(" ({TRUNCATE(LGASS1.A_SUBCNTA/100000)}=440))) ")
      << QStringLiteral("ORDER BY LGASS.A_CODIGOBD, LGASS.A_NUM_DOCE,LGASS.A_NUM_DOCS,LGASS.A_NUM_DOCN, LGASS.A_LINEA");
    DbConnection& c = ctx.GetConnexioEmpresa();
    // A journal without cash lines in those books has no receipt to read: the statement above
    // would find none either, but an engine that misjudges the few cash lines may go through
    // every line of the books to learn it.
    {
        auto caixa = c.Open(QStringLiteral("SELECT COUNT(*) FROM LGASS WHERE (A_CODIGOBD<='B') AND (")
                            + SubcomptesCaixa(QStringLiteral("A_SUBCNTA")) + u')');
        if (!caixa->Next() || caixa->Value(0).toLongLong() == 0)
            return;
    }
    // The reading starts on the first of January and not at the period's start, because the limit
    // is compared with what a customer has paid since the year began.
    auto q = c.Open(ExpandeixEscapesSQL(s.join(cCRLF), SqlDialectOf(c)),
                    DbParams({{QStringLiteral("FECHAI"), QDate(any, 1, 1)}, {QStringLiteral("FECHAF"), fFi}}));
    tLinies linies;
    Llegeix(*q, linies, false);
    std::vector<tMetalic> met;
    std::size_t de = 0;
    while (de < linies.size()) {
        // A group is the run of lines with the same book code, key and date; the query's order
        // puts a document's lines together.
        std::size_t fins = de + 1;
        const tLinia& p = linies.L[de];
        while (fins < linies.size() && linies.L[fins].B.Codi == p.B.Codi && ClauDocument(linies.L[fins]) == ClauDocument(p)
               && linies.L[fins].B.Data == p.B.Data)
            ++fins;
        AcumulaMetalicAssentament(linies, de, fins, met);
        ProcessaMissatgesCada(missatges, 20);
        de = fins;
    }
    // Puts together the receipts of one tax number and, where it is missing, those of one
    // subaccount. The grouping below only looks at neighbours and depends on this order.
    std::stable_sort(met.begin(), met.end(), [](const tMetalic& a, const tMetalic& b) {
        return a.Nif != b.Nif ? a.Nif < b.Nif : a.Subcompte < b.Subcompte;
    });
    std::size_t k = 0;
    while (k < met.size()) {
        const tMetalic& primer = met[k];
        const bool perNif = !primer.Nif.trimmed().isEmpty();
        std::vector<tEntradaMetalic> grup;
        // With a tax number, all the subaccounts that share it add up. Without one, each
        // subaccount is a customer of its own.
        for (; k < met.size() && (perNif ? met[k].Nif == primer.Nif : (met[k].Nif.trimmed().isEmpty()
                                                                        && met[k].Subcompte == primer.Subcompte));
             ++k) {
            const tMetalic& m = met[k];
            if (m.Import.isZero())
                continue;
            // Amounts are added separately for each year they belong to, since each year is
            // compared with the limit on its own.
            auto it = std::find_if(grup.begin(), grup.end(), [&](const tEntradaMetalic& e) { return e.Any == m.Any; });
            if (it == grup.end()) {
                grup.push_back({primer.Subcompte, m.Nif, m.Import, m.Any, false});
                it = grup.end() - 1;
            } else {
                it->Import += m.Import;
            }
            if (m.Data >= fInici && m.Data <= fFi)
                it->DinsPeriode = true;
        }
        // 4000 in February and 2500 in November give 6500, which is written for the fourth
        // quarter. Up to the third quarter there are only 4000, so nothing is written, and a sum
        // of exactly 6000 is not enough. The customer must also have paid something within the
        // period.
        for (const tEntradaMetalic& e : grup)
            if (e.Import > Money(6000) && e.DinsPeriode)
                metalic.push_back(e);
    }
}

void tConstructor::AcumulaMetalicAssentament(const tLinies& q, std::size_t de, std::size_t fins,
                                             std::vector<tMetalic>& parMet)
{
    // Works out how much of a document's cash belongs to each of its customers. The first loop
    // gathers customers, cash and reasons to leave the document out; the second shares out the
    // cash.
    int anyM = AnyIniciExercici();
    Money caixa;
    bool candidat = true, estrangerUE = false, ambPais = false, liniaCoV = false, liniaE = false;
    struct tClient {
        qint64 Sbc;
        QString Nif;
        Money Import;
    };
    std::vector<tClient> clients;
    const QString codi = q.L[de].B.Codi;
    for (std::size_t k = de; k < fins; ++k) {
        const tLinia& l = q.L[k];
        const QString s = l.B.Subcompte;
        const QString& cl = l.B.ClasseIVA;
        if (s.startsWith(QLatin1String("430")) || s.startsWith(QLatin1String("433")) || s.startsWith(QLatin1String("434"))
            || s.startsWith(QLatin1String("435")) || s.startsWith(QLatin1String("440"))) {
            clients.push_back({l.Sbc, l.B.NIF, l.B.Import});
            const QString iso = CodiPaisISO(l.B.CodiPais).trimmed();
            QString prefix = PrefixIVAPais(iso);
            // As in DonaDadesSubcompte, the number's first letters are tried when the country
            // gives no prefix. Here ES is kept as a prefix and ruled out in the test below.
            if (prefix.isEmpty()) {
                const QString nif2 = l.B.NIF.toUpper().remove(u'-').left(2);
                if (EsPrefixUE(nif2))
                    prefix = nif2;
            }
            if (!prefix.isEmpty() && prefix != QLatin1String("ES"))
                estrangerUE = true;
            if (!iso.isEmpty())
                ambPais = true;
        }
        if (cl == QLatin1String("C") || cl == QLatin1String("V"))
            liniaCoV = true;
        if (cl == QLatin1String("E"))
            liniaE = true;
        // An account of groups 473 or 475, or a line of class C, takes the whole document out.
        if (s.startsWith(QLatin1String("475")) || s.startsWith(QLatin1String("473")) || cl == QLatin1String("C"))
            candidat = false;
        if (s.startsWith(QLatin1String("570")) || s.startsWith(QLatin1String("571"))) {
            // An entry with "-" belongs to an earlier year. The four characters after "E:" give
            // it, so a text ending in "E:2017" gives 2017; without the mark it is the year before
            // the accounting year.
            if (l.B.NumDocE.startsWith(u'-')) {
                const int pos = l.B.Descripcio.indexOf(QLatin1String("E:"));
                anyM = pos >= 0 ? TexteAEnter(l.B.Descripcio.mid(pos + 2, 4))
                                : AnyIniciExercici() - 1;
            }
            // In the sales book a credit takes cash away; in the other books the amount is added
            // whatever its side.
            if (codi == QLatin1String("V") && l.B.DebitHaver == QLatin1String("H"))
                caixa -= l.B.Import;
            else
                caixa += l.B.Import;
        }
    }
    if (!candidat || clients.empty() || (liniaCoV && estrangerUE) || (liniaE && ambPais) || anyM < 2012)
        return;
    // The first customer decides for the document: a shared account, or a tax number that starts
    // with "-", leaves it out.
    const qint64 s0 = clients.front().Sbc;
    if (s0 == 43000000 || s0 == 43300000 || s0 == 43400000 || s0 == 43500000 || s0 == 44000000
        || clients.front().Nif.startsWith(u'-'))
        return;
    const bool codiValid = codi.isEmpty() || codi == QLatin1String("V") || codi == QLatin1String("B");
    // Each pass serves the first customer and removes its lines, so the loop ends. With 500 in
    // cash and two customers of 300 and 400, the first gets 300; the second is then alone and
    // takes the remaining 200.
    while (!clients.empty()) {
        const tClient primer = clients.front();
        Money assignat;
        if (!caixa.isZero() && codiValid) {
            const bool iguals = std::all_of(clients.begin(), clients.end(),
                                            [&](const tClient& c) { return c.Sbc == primer.Sbc; });
            if (iguals) {
                assignat = caixa;
            } else if (caixa > primer.Import) {
                assignat = primer.Import;
                caixa -= primer.Import;
            } else {
                assignat = caixa;
                caixa = Money();
            }
        }
        // A customer who gets nothing is still listed with zero; the grouping in FaseMetalic
        // passes over such entries.
        parMet.push_back({primer.Sbc, primer.Nif, q.L[de].B.Data, assignat, anyM});
        bool primerTret = true;
        for (std::size_t k = clients.size(); k-- > 0;) {
            if (clients[k].Sbc != primer.Sbc)
                continue;
            if (k != 0)
                caixa -= clients[k].Import;
            clients.erase(clients.begin() + std::ptrdiff_t(k));
        }
        (void)primerTret;
    }
}

void tConstructor::EmetMetalic()
{
    // GravaOperacio writes from the shared fields, so each one the last invoice may have left
    // filled is emptied first. Only the tax number, the amount and the year come from the entry.
    for (const tEntradaMetalic& e : metalic) {
        docClau.clear();
        classe.clear();
        docNumFco.clear();
        base = iva = tipus = req = tipusReq = total = Money();
        B = t340Subcompte();
        B.Nif = e.Nif;
        B.TipusNif = 0;
        A = t340Subcompte();
        lloguer = false;
        rectificativa = false;
        compraCoV = false;
        totalLloguer = Money();
        // An amount other than zero also keeps GravaOperacio from merging this row with another.
        importMetalic = e.Import;
        anyMetalic = e.Any;
        GravaFacturaEmesa();
        ProcessaMissatgesCada(missatges, 20);
    }
    // Emptied so that the received book, which comes next, does not inherit a cash amount.
    metalic.clear();
    importMetalic = Money();
    anyMetalic = 0;
}

// ---------------------------------------------------------------- cash basis

void tConstructor::CarregaTotes(bool parAnterior)
{
    if (!parAnterior) {
        // The flag is set before the reading starts, so the invoices are asked for once even if
        // the reading fails.
        if (std::exchange(totesLlegides, true))
            return;
        Consulta(ctx.GetConnexioEmpresa(), sqlTotes, totes, false, true);
        // Walked backwards because an insertion replaces the earlier value: in the end each key
        // points at the document's first line.
        for (std::size_t k = totes.size(); k-- > 0;)
            indexTotes.insert(ClauAmbLlibre(totes.L[k]), k);
        return;
    }
    if (std::exchange(totesAntLlegides, true) || sqlTotesAnt.isEmpty())
        return;
    // If last year's database cannot be read the index stays empty; the collections that point
    // there find no invoice and give no row.
    try {
        Consulta(ctx.ConnexioEmpresaAnterior(), sqlTotesAnt, totesAnt, false, true);
        for (std::size_t k = totesAnt.size(); k-- > 0;)
            indexTotesAnt.insert(ClauAmbLlibre(totesAnt.L[k]), k);
    } catch (const std::exception&) {
        totesAnt = tLinies();
        indexTotesAnt.clear();
    }
}

bool tConstructor::BuscaFacturaCobrament(const QString& parLlibre, const tLinia& parCobrament)
{
    // Composes the key of the invoice a collection settles: book A or C, entry letter "0", one
    // character of series and the number filled to six. It must match ClauAmbLlibre character by
    // character.
    const QString objectiu = (parLlibre == QLatin1String("V") ? QStringLiteral("A") : QStringLiteral("C"))
                             + QStringLiteral("0") + OmpleDreta(parCobrament.B.NumDocS, 1)
                             + OmpleEsquerra(QString::number(parCobrament.B.NumDocN), 6);
    // The entry letter "-" sends the search to the previous year's invoices.
    const bool anterior = parCobrament.B.NumDocE == QLatin1String("-");
    CarregaTotes(anterior);
    const tLinies& q = anterior ? totesAnt : totes;
    const QHash<QString, std::size_t>& index = anterior ? indexTotesAnt : indexTotes;
    const auto it = index.constFind(objectiu);
    if (it == index.constEnd() || !AssentamentSenseClasseIVA(q.B, *it))
        return false;
    const std::size_t k = *it;
    // The index gives the first line of the invoice, and its amount is taken as the invoice's
    // total.
    facData = q.L[k].B.Data;
    facImport = q.L[k].B.Import;
    facClau = ComposaNumeroDocumentLG(q.L[k].B);
    facNumFco = q.L[k].NumFco;
    facSumaOR = Money();
    // The VAT is the sum of the lines of class O and R. The other number is the first one found
    // that is not empty.
    for (std::size_t n = k; n < q.size() && ClauAmbLlibre(q.L[n]) == objectiu; ++n) {
        if (q.L[n].B.ClasseIVA == QLatin1String("O") || q.L[n].B.ClasseIVA == QLatin1String("R"))
            facSumaOR += q.L[n].B.Import;
        if (facNumFco.isEmpty())
            facNumFco = q.L[n].NumFco;
    }
    return true;
}

void tConstructor::GravaCobramentCaixa(const QString& parTipus, const t340Subcompte& x, const Money& parImport,
                                       const QDate& parDataOp, const QString& parNumDoc, const QString& parBanc,
                                       const Money& parTotIVA, const Money& parTotFac)
{
    // Writes a collection or a payment with key Z. Book B gives a row of type E, and P one of type
    // R. The date and number of the invoice come from facData and facNumFco.
    Avanca();
    const auto set = [&](const char* camp, const QVariant& valor) { PosaCamp(camp, valor); };
    taula.Append();
    set("R_TIPO", parTipus == QLatin1String("B") ? QStringLiteral("E") : QStringLiteral("R"));
    set("R_NUM_IVA", Comptador(comptador));
    set("R_SUBCTA", x.Numero);
    set("R_TIP_NIF", x.TipusNif);
    set("R_NIF_DEC", x.Nif.left(14));
    set("R_NOMBRE", x.Concepte.left(40));
    set("R_PAIS", x.vPaisISO.left(2));
    set("R_DOMICIL", x.Domicili.left(40));
    set("R_POBLACIO", x.Poblacio.left(22));
    set("R_CP", x.CPostal.left(10));
    set("R_FECH_EXP", DataV(facData));
    set("R_FECH_OP", DataV(parDataOp));
    set("R_CLV_OP", QStringLiteral("Z"));
    // Base and quota are zero because the invoice has its own row; the amount collected goes to
    // R_TOTAL alone.
    for (const char* c : {"R_POR_IVA", "R_B_IMPO", "R_IMP_IVA", "R_POR_REQ", "R_IMP_REQ", "R_IMP_MET", "R_RET"})
        set(c, Money().toVariant());
    set("R_TOTAL", parImport.toVariant());
    set("R_NUM_DOC", parNumDoc);
    set("R_NUM_FCO", facNumFco);
    set("R_IBANCHE", parBanc.left(34));
    set("R_ERR_DESC", QStringLiteral("N"));
    if (fTotals) {
        set("R_TOT_IVA", parTotIVA.toVariant());
        set("R_TOT_FAC", parTotFac.toVariant());
    }
    taula.Post();
    ultimTipus = taula.FieldValue(QStringLiteral("R_TIPO")).toString();
    ultimNum = Comptador(comptador);
    ultimDoc = parNumDoc;
}

void tConstructor::ProcessaCobramentsCaixa(const QString& parTipus, QChar parSerie)
{
    const QString lletra(parSerie);
    const bool vendes = parTipus == QLatin1String("B");
    // Collections count only when the company is under the cash basis. Payments are looked at in
    // any case, since a single supplier can be marked for it.
    if (!vendes || IVACaixa()) {
        // Lines of an earlier kind or series that no pass asked for are left behind.
        while (j < cob.size()
               && (cob.L[j].B.Codi < parTipus || (cob.L[j].B.Codi == parTipus && cob.L[j].B.NumDocS < lletra)))
            ++j;
        while (j < cob.size() && cob.L[j].B.Codi == parTipus && cob.L[j].B.NumDocS == lletra) {
            const QString clau = ClauDocument(cob.L[j]);
            const QDate dataCobrament = cob.L[j].B.Data;
            // The lines go in pairs, the party's and its counterpart. With 40000012 D 121 and
            // 57200001 H 121, the first gives the supplier and the amount, and the second confirms
            // the pair. A line left alone at the end of the document writes nothing.
            for (;;) {
                t340Subcompte x;
                Money import;
                qint64 seguent = 0;
                const tLinia& l = cob.L[j];
                const int g = Grup3(l.Sbc);
                if (!vendes && (Entre(g, 400, 429) || Entre(g, 520, 529) || Entre(g, 170, 179)) && EsCriteriCaixa(l)) {
                    x = DonaDadesSubcompte(cob, j);
                    import = l.B.DebitHaver == QLatin1String("D") ? l.B.Import : -l.B.Import;
                } else if (vendes && (Entre(g, 430, 449) || Entre(g, 570, 579))) {
                    x = DonaDadesSubcompte(cob, j);
                    import = l.B.DebitHaver == QLatin1String("H") ? l.B.Import : -l.B.Import;
                }
                // The pair's first line is remembered because j moves on before the row is
                // written.
                const std::size_t origen = j;
                ++j;
                if (j >= cob.size() || cob.L[j].B.Codi != parTipus || ClauDocument(cob.L[j]) != clau)
                    break;
                if (x.Numero != 0)
                    seguent = cob.L[j].Sbc;
                ultimaClauCobrament = clau;
                // In 2014, a pair that settles an invoice of the previous year is passed over.
                if (any == 2014 && cob.L[origen].B.NumDocE == QLatin1String("-")) {
                    ++j;
                    if (j >= cob.size() || ClauDocument(cob.L[j]) != clau)
                        break;
                    continue;
                }
                if (x.Numero != 0 && seguent != 0 && !import.isZero()
                    && BuscaFacturaCobrament(vendes ? QStringLiteral("V") : QStringLiteral("C"), cob.L[origen]))
                    GravaCobramentCaixa(parTipus, x, import, dataCobrament, clau.trimmed(), cob.L[origen].IccpId,
                                        facSumaOR, facImport);
                ++j;
                if (j >= cob.size() || cob.L[j].B.Codi != parTipus || ClauDocument(cob.L[j]) != clau)
                    break;
            }
        }
    }
    // After this year's collections of the series come last year's unpaid invoices of the same
    // one, so both lists advance together.
    if (passaAnterior)
        ProcessaPendentsCaixaAnterior(vendes ? QStringLiteral("A") : QStringLiteral("C"), parTipus, parSerie);
}

void tConstructor::DonaNomNIFCaixa(t340Subcompte& x, const tLinia& l, const QString& parLlibre)
{
    // Replaces the identity given by DonaDadesSubcompte: the tax number goes back to the way the
    // subaccount holds it, and the fiscal name is used only for issued invoices.
    x.Numero = l.Sbc;
    if (EsGeneric(l.Sbc) || Grup2(l.Sbc) == 57) {
        x.Concepte = l.B.Descripcio;
        x.Nif.clear();
    } else {
        x.Nif = l.B.NIF;
        x.Concepte = parLlibre == QLatin1String("A") && !l.B.NomFiscal.trimmed().isEmpty() ? l.B.NomFiscal
                                                                                              : l.B.Concepte;
    }
}

Money tConstructor::SumaCobramentsFactura(tLinies& q, std::size_t& cursor, const QString& parTipus, const tLinia& f,
                                          bool parMenys, t340Subcompte& x)
{
    // This year's collections of last year's invoices carry "-" where the invoice has its own
    // entry letter; the rest of the key is the same.
    const QString doce = parMenys ? QStringLiteral("-") : f.B.NumDocE;
    const auto clauDe = [&](const tLinia& l) {
        return std::make_tuple(l.B.CodiBD, l.B.NumDocE, l.B.NumDocS, l.B.NumDocN);
    };
    const auto objectiu = std::make_tuple(parTipus, doce, f.B.NumDocS, f.B.NumDocN);
    // The fields are compared in the order of the query's ORDER BY. As the invoices also come
    // sorted, the cursor moves forward and each list is walked once.
    while (cursor < q.size() && clauDe(q.L[cursor]) < objectiu)
        ++cursor;
    Money pagat;
    const bool proveidors = parTipus == QLatin1String("P");
    while (cursor < q.size() && clauDe(q.L[cursor]) == objectiu) {
        const tLinia& l = q.L[cursor];
        const bool compta = !parMenys || EsDescripcioExerciciAnterior(ctx, l.B.Descripcio);
        const bool positiu = proveidors ? l.B.DebitHaver == QLatin1String("D") : l.B.DebitHaver == QLatin1String("H");
        const Money import = positiu ? l.B.Import : -l.B.Import;
        const int g = Grup3(l.Sbc);
        if (proveidors ? (Entre(g, 400, 429) || Entre(g, 570, 579)) : (Entre(g, 430, 449) || Entre(g, 570, 579))) {
            // The party of the row is replaced by the one in the collection; with several, the
            // last one read stays.
            t340Subcompte y = DonaDadesSubcompte(q, cursor);
            DonaNomNIFCaixa(y, l, proveidors ? QStringLiteral("C") : QStringLiteral("A"));
            x.Numero = y.Numero;
            x.Concepte = y.Concepte;
            x.Nif = y.Nif;
        }
        ++cursor;
        // Lines go in pairs here too: the amount of the first counts when a second line of the
        // same document follows, and both are passed.
        if (compta && cursor < q.size() && clauDe(q.L[cursor]) == objectiu) {
            pagat += import;
            ++cursor;
        }
    }
    return pagat;
}

void tConstructor::ProcessaPendentsCaixaAnterior(const QString& parLlibre, const QString& parTipus, QChar parSerie)
{
    const QString lletra(parSerie);
    const QString ivaCaixaAnt = WithoutTrailingBlanks(iniAnterior.fBuscaValorOpcio(QStringLiteral("I_IVACAJA")).toString());
    while (jAnt < invAnt.size()) {
        const tLinia& f = invAnt.L[jAnt];
        // Lines of a book or series already left behind are passed over, and the loop stops at the
        // first line beyond the one asked for, which waits for a later call.
        if (f.B.CodiBD < parLlibre || (f.B.CodiBD == parLlibre && f.B.NumDocS < lletra)) {
            ++jAnt;
            continue;
        }
        if (f.B.CodiBD != parLlibre || f.B.NumDocS != lletra)
            break;
        const auto mateixa = [&](std::size_t k) {
            const tLinia& l = invAnt.L[k];
            return l.B.CodiBD == f.B.CodiBD && l.B.NumDocE == f.B.NumDocE && l.B.NumDocS == f.B.NumDocS
                   && l.B.NumDocN == f.B.NumDocN;
        };
        const bool llibreC = parLlibre == QLatin1String("C") || parLlibre == QLatin1String("P");
        // The invoice counts when the cash basis applies both this year and last year, either
        // through the company's setting or, in book C, through the supplier's mark.
        const bool compta = (IVACaixa() || (llibreC && proIvaCaixa.contains(f.Sbc)))
                            && iniAnterior.Count() > 0
                            && (ivaCaixaAnt == QLatin1String("S") || (llibreC && f.B.ProIVACaixa == QLatin1String("S")));
        const std::size_t inici = jAnt;
        if (compta) {
            const Money totalFactura = f.B.Import;
            t340Subcompte x = DonaDadesSubcompte(invAnt, inici);
            DonaNomNIFCaixa(x, f, parLlibre);
            Money pagat = SumaCobramentsFactura(cobAnt, jCobAnt, parTipus, f, false, x);
            pagat += SumaCobramentsFactura(cobMenys, jCobMenys, parTipus, f, true, x);
            // An invoice of 1210 with 605 collected leaves 605 pending, which is 50 %. The row
            // then has 605, and of a VAT of 210 it takes 105. Invoices fully paid, or paid in
            // excess, give a percentage of zero and no row.
            const Money pendent = totalFactura - pagat;
            Money percentatge;
            if (pendent > Money() && !totalFactura.isZero())
                percentatge = pendent.multipliedBy(Money(100)).dividedBy(totalFactura);
            if (!percentatge.isZero()) {
                Money sumaOR;
                QString numFco;
                for (std::size_t k = inici; k < invAnt.size() && mateixa(k); ++k) {
                    if (invAnt.L[k].B.ClasseIVA == QLatin1String("O") || invAnt.L[k].B.ClasseIVA == QLatin1String("R"))
                        sumaOR += invAnt.L[k].B.Import;
                    if (numFco.isEmpty())
                        numFco = invAnt.L[k].NumFco;
                }
                facData = f.B.Data;
                facNumFco = numFco;
                const Money fila = totalFactura.percentInCents(percentatge);
                // The unpaid part points at the invoice it comes from.
                GravaCobramentCaixa(parTipus, x, fila, dataTancament, ComposaNumeroDocumentLG(f.B).trimmed(), QString(),
                                    sumaOR.percentInCents(percentatge), fila);
            }
        }
        // Passes the remaining lines of the invoice, whether it counted or not; without this the
        // loop would take its second line as a new invoice.
        while (jAnt < invAnt.size() && mateixa(jAnt))
            ++jAnt;
    }
}

// ---------------------------------------------------------------- the build

void tConstructor::Construeix()
{
    // Prepara has to come first, as FaseMetalic needs the year it sets. FaseMetalic only gathers
    // the cash entries; their rows are written when the issued book closes.
    Prepara();
    FaseMetalic();
    while (i < inv.size()) {
        const tLinia& l = inv.L[i];
        // Each book closes once: a line of another entry code inside the received book stays in it.
        if (llibre == QLatin1String("V") && l.B.Codi != QLatin1String("V"))
            TancaLlibre();
        // Catches up with the series of the next invoice. If the invoices pass from series A to C,
        // the collections of A and B are handled before the first document of C. Past U the loop
        // stops.
        while (QString(serie) < l.B.NumDocS.left(1) && serie <= u'U') {
            ProcessaCobramentsCaixa(llibre == QLatin1String("V") ? QStringLiteral("B") : QStringLiteral("P"), serie);
            serie = QChar(serie.unicode() + 1);
        }
        ProcessaDocument(true);
        ProcessaMissatgesCada(missatges, 20);
        // A document without amounts is written only if a rule has asked for it; negative amounts
        // count as amounts.
        if (!base.isZero() || !iva.isZero() || gravaSenseImports) {
            if (llibre == QLatin1String("V"))
                GravaFacturaEmesa();
            else
                GravaFacturaRebuda();
        }
    }
    // Both books close, so that the payments of a period without received invoices count too.
    if (!emesTancat)
        TancaLlibre();
    // With no received invoices in the period, the call above has closed the issued book and this
    // one closes the received book.
    if (!rebutTancat)
        TancaLlibre();
}

}  // namespace

tM72DefTaula DefinicioTaulaOperacionsIVA()
{
    // The text widths match the cuts made when the rows are written, such as 40 for the name and
    // 106 for the description. A change to a width has to be made in both places.
    tM72DefTaula def;
    def.Nom = QStringLiteral("LGTEM");
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    const auto txt = [&](const char* n, quint16 l, tM72Constraints k = tcNormal) {
        c.Add(QLatin1String(n), tCaracter, k, l, 0, d_Total);
    };
    const auto mon = [&](const char* n, quint16 l) { c.Add(QLatin1String(n), tMoneda, tcNormal, l, 2, d_Total); };
    const auto num = [&](const char* n, quint16 l) { c.Add(QLatin1String(n), tNumericPositiu, tcNormal, l, 0, d_Total); };
    const auto dat = [&](const char* n, tM72Constraints k = tcNormal) { c.Add(QLatin1String(n), tData, k, 10, 0, d_Total); };
    txt("R_TIPO", 1);
    txt("R_NUM_IVA", 7);
    c.Add(QStringLiteral("R_SUBCTA"), tSubcompte, tcNormal, 8, 0, d_Total);
    num("R_TIP_NIF", 1);
    txt("R_NIF_DEC", 14);
    txt("R_NOMBRE", 40);
    txt("R_PAIS", 2);
    txt("R_CLV_OP", 1);
    dat("R_FECH_EXP");
    dat("R_FECH_OP");
    mon("R_POR_IVA", 5);
    mon("R_B_IMPO", 13);
    mon("R_IMP_IVA", 13);
    mon("R_TOTAL", 13);
    txt("R_NUM_DOC", 25);
    mon("R_POR_REQ", 5);
    mon("R_IMP_REQ", 13);
    txt("R_DOMICIL", 40);
    txt("R_POBLACIO", 22);
    txt("R_CP", 10);
    num("R_SIT_INM", 1);
    txt("R_REF_CAT", 25);
    mon("R_IMP_MET", 13);
    num("R_EJERC", 4);
    mon("R_TOT_IVA", 13);
    mon("R_TOT_FAC", 13);
    txt("R_IBANCHE", 34);
    txt("R_TIPO_IVA", 1);
    txt("R_CLV_REG", 2);
    txt("R_CLV_REG1", 2);
    mon("R_RET", 13);
    txt("R_DESCRIP", 106);
    txt("R_FAC_INI", 60);
    txt("R_FAC_FIN", 60);
    dat("R_FECH_CON");
    dat("R_FECH_FAC");
    txt("R_ERR_DESC", 1);
    // These three accept null because many rows have no value for them.
    txt("R_NUM_FCO", 25, tcAdmetNull);
    dat("R_FECH_FCO", tcAdmetNull);
    txt("R_ESDUA", 1, tcAdmetNull);
    return def;
}

tM72TaulaMemoria& CreaTaulaOperacionsIVA(tM72DadesDeThread& parContext, std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                         bool parOrdenaPerData, const QDate& parInici, const QDate& parFi,
                                         bool parTotalsFactura, bool parSII)
{
    tM72TaulaMemoria& taula = CreaTaulaTemporal(parConnexio, DefinicioTaulaOperacionsIVA(), false);
    {
        // The rows go into the memory database in one transaction instead of one each.
        DbTransactionScope escriptura(taula.Connexio());
        tConstructor(parContext, taula, parOrdenaPerData, parInici, parFi, parTotalsFactura, parSII).Construeix();
        escriptura.Commit();
    }
    // Leaves the table on its last row for the caller.
    taula.Last();
    return taula;
}

void DonaTotalsOperacionsIVA(tM72ConnexioTemporal* parConnexio, tTotalsOperacionsIVA& parTotals)
{
    // Emptied first, so a null connection or a failed query gives zeros and not the previous
    // values.
    parTotals = tTotalsOperacionsIVA();
    if (!parConnexio)
        return;
    try {
        auto q = parConnexio->Open(QStringLiteral("SELECT R_TIPO, COUNT(*) AS NUMERO, SUM(R_B_IMPO) AS BASE, "
                                                  "SUM(R_IMP_IVA) AS IVA, SUM(R_TOTAL) AS TOTAL FROM LGTEM GROUP BY R_TIPO"));
        while (q->Next()) {
            const QString tipus = q->Value(0).toString();
            // The sums come back as whole numbers in the units Money works with, so they are not
            // read as decimal amounts.
            const auto diners = [&](int k) { return Money::fromUnits(q->Value(k).toLongLong()); };
            // A type with no rows is absent from the grouping, and its totals stay at zero.
            if (tipus == QLatin1String("E")) {
                parTotals.NumEmeses = q->Value(1).toInt();
                parTotals.BaseEmeses = diners(2);
                parTotals.IVAEmeses = diners(3);
                parTotals.TotalEmeses = diners(4);
            } else if (tipus == QLatin1String("R")) {
                parTotals.NumRebudes = q->Value(1).toInt();
                parTotals.BaseRebudes = diners(2);
                parTotals.IVARebudes = diners(3);
                parTotals.TotalRebudes = diners(4);
            }
        }
    } catch (const std::exception&) {
        parTotals = tTotalsOperacionsIVA();
    }
}

int DonaAnyExercici(tM72DadesDeThread& parContext, int parPrimerMes, int parUltimMes)
{
    // The same year as the return periods', from January (period "1") on.
    return DonaAnyPeriode(parContext, parPrimerMes == 1 ? QStringLiteral("1") : QString(), parPrimerMes, parUltimMes);
}

void DonaDatesPeriodeMes(tM72DadesDeThread& parContext, int parMes, QDate& parInici, QDate& parFi)
{
    const int any = DonaAnyExercici(parContext, parMes, parMes);
    parInici = QDate(any, parMes, 1);
    // The last day depends on the year: February gives 29 in 2024 and 28 in 2023.
    parFi = QDate(any, parMes, DiesDelMes(parMes, any));
}

// ---------------------------------------------------------------- commercial invoices

void DonaImportsFacturaKV(const DbQuery& parFactura, tImportsFacturaKV& parImports, tPercentatgesKV& parPercentatges,
                          const tTipusPresentsKV& parTipusPresents)
{
    const auto diners = [&](const QString& camp) { return Money::fromVariant(parFactura.Value(camp)); };
    const bool serieSenseRecarrec = WithoutTrailingBlanks(parFactura.Value(QStringLiteral("F_SERIE")).toString())
                                    == QLatin1String("_");
    int columna = 1;
    // The invoice has three columns of amounts, filled without gaps in this order of types. With
    // types 2 and 0 present, type 2 reads column 1 and type 0 reads column 2. Changing the order
    // would give amounts to the wrong type.
    for (const int tipus : {1, 2, 3, 4, 0}) {
        // With the three columns used up, the types left keep the amounts they came with.
        if (columna >= 4)
            continue;
        auto& t = parImports.Tipus[std::size_t(tipus)];
        if (!parTipusPresents[std::size_t(tipus)]) {
            t[tImportsFacturaKV::cBase] = Money();
            t[tImportsFacturaKV::cIVA] = Money();
            continue;
        }
        const QString n = QString::number(columna);
        t[tImportsFacturaKV::cBase] = diners(QStringLiteral("F_B_IMPO") + n);
        t[tImportsFacturaKV::cIVA] = diners(QStringLiteral("F_IMP_IVA") + n);
        const Money tipusRE = diners(QStringLiteral("F_T_RE") + n);
        const Money tipusIVA = diners(QStringLiteral("F_T_IVA") + n);
        // The stored VAT includes the surcharge, which is separated here. With a base of 100, a
        // stored 26.20 and a surcharge rate of 5.2, the surcharge is 5.20 and the VAT 21.00.
        // Series "_" keeps the amount whole.
        if (!tipusRE.isZero() && !serieSenseRecarrec) {
            t[tImportsFacturaKV::cRecarrec] = Quota(t[tImportsFacturaKV::cBase], tipusRE);
            t[tImportsFacturaKV::cIVA] -= t[tImportsFacturaKV::cRecarrec];
        }
        // Positions 0 to 2 hold the VAT rates of types 1 to 3, and positions 3 to 5 their
        // surcharges. A zero rate does not replace the one the caller gave.
        if (tipus >= 1 && tipus <= 3) {
            if (!tipusIVA.isZero())
                parPercentatges[std::size_t(tipus - 1)] = tipusIVA;
            if (!tipusRE.isZero())
                parPercentatges[std::size_t(tipus + 2)] = tipusRE;
        }
        ++columna;
    }
    // The withholding rate is replaced even when it is zero.
    parPercentatges[6] = diners(QStringLiteral("F_T_IRPF"));
}

void CalculaTotalsFacturaKV(tImportsFacturaKV& parImports, tPercentatgesKV parPercentatges, bool parVenda,
                            const tM72Opcions& parOpcionsClient, const tM72Opcions& parOpcionsProveidor,
                            bool parSenseRetencioVenda, bool parSenseRetencions, tM72DadesDeThread* parContext)
{
    using I = tImportsFacturaKV;
    // Adds up the amounts by type and takes off the withholding. The sums and results are emptied
    // first, so repeating the call does not add to them.
    auto& t = parImports.Tipus;
    parImports.Sumes = {};
    parImports.Retencio = parImports.TotalNet = Money();
    for (int k = 0; k < 5; ++k)
        for (int a = 0; a < 6; ++a)
            parImports.Sumes[std::size_t(a)] += t[std::size_t(k)][std::size_t(a)];
    const Money tipusRetencio = parPercentatges[6];
    // On sales a withholding needs a positive rate and neither of the two flags against it. It is
    // worked out on the base and the VAT together for class A, and for the other classes on the
    // bases of types 1 and 2, plus type 0 for class V.
    if (!parSenseRetencioVenda && !parSenseRetencions && parVenda && tipusRetencio > Money()) {
        const QString classe = WithoutTrailingBlanks(parOpcionsClient.fBuscaValorOpcio(QStringLiteral("C_CL_IVA")).toString());
        Money base;
        if (classe == QLatin1String("A")) {
            for (int k = 1; k <= 3; ++k)
                base += t[std::size_t(k)][I::cBase] + t[std::size_t(k)][I::cIVA];
        } else {
            base = t[1][I::cBase] + t[2][I::cBase];
            if (classe == QLatin1String("V"))
                base += t[0][I::cBase];
        }
        parImports.Retencio = Quota(base, tipusRetencio);
    }
    // On purchases the bases of types 0 to 3 count. Type 3 is left out when TeSupIRPF holds for
    // the connected company and that type has no rate.
    int ultimaCompra = 3;
    if (parContext && parContext->GetConnexioEmpresa().Connected() && TeSupIRPF(parContext) && parPercentatges[2].isZero())
        ultimaCompra = 2;
    if (!parSenseRetencions && !parVenda && !tipusRetencio.isZero()) {
        const QString classe =
            WithoutTrailingBlanks(parOpcionsProveidor.fBuscaValorOpcio(QStringLiteral("P_CL_IVA")).toString());
        Money base;
        // For class A, a type counts with base and VAT together, and only if its VAT is not zero.
        if (classe == QLatin1String("A")) {
            for (int k = 1; k <= 3; ++k)
                if (!t[std::size_t(k)][I::cIVA].isZero())
                    base += t[std::size_t(k)][I::cBase] + t[std::size_t(k)][I::cIVA];
        } else {
            for (int k = 0; k <= ultimaCompra; ++k)
                base += t[std::size_t(k)][I::cBase];
        }
        parImports.Retencio = Quota(base, tipusRetencio);
    }
    // A base of 100, VAT of 21, a surcharge of 5.20 and a withholding of 15 leave 111.20.
    parImports.TotalNet = parImports.Sumes[I::cBase] + parImports.Sumes[I::cIVA] + parImports.Sumes[I::cRecarrec]
                          - parImports.Retencio;
}
