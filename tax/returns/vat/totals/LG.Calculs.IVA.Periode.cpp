// LG.Calculs.IVA, second file: the period computation (classification of the entry lines,
// cash-basis rules, pro-rata and the writing of the row).

#include "LG.Calculs.IVA.h"

#include "AccountingSettings.h"
#include "DbConnection.h"
#include "LG.Calculs.PagamentFraccionat.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "TX.Defs.Paisos.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// Works out the row of a VAT return for a span of months from accounting entry lines. tCalculIVA
// sets itself up, walks the lines a document at a time into per-rate buckets and named totals,
// then derives the row's columns from them; the three stages must run in that order. It walks
// alone or is handed documents by RecorreJunts, which serves several spans in one pass.
// tLiniesComptabilitatLG keeps the ledger compactly in memory and hands out line sources. The
// document walks rely on sorted lines, so that a document's lines are neighbours.
Q_LOGGING_CATEGORY(lcIVAComptabilitat, "taxora.iva.comptabilitat")

namespace {

// The walks end a document at the first line that differs from its first one, so a document's
// lines must come together. A_LINEA comes last because the VAT rules take the base from lines read
// before the VAT line.
const QString cOrdre = QStringLiteral("ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA");
// The columns of LGASS that the computations read of a line (tLiniaAssentamentLG's A_ fields).
const QString cColumnesLinia = QStringLiteral(
    "LGASS.A_CODIGO,LGASS.A_CODIGOBD,LGASS.A_NUM_DOCE,LGASS.A_NUM_DOCS,LGASS.A_NUM_DOCN,LGASS.A_FECHA,LGASS.A_LINEA,"
    "LGASS.A_DESCRIP,LGASS.A_CL_IVA,LGASS.A_TC_IVA,LGASS.A_IMPORTE,LGASS.A_SUBCNTA,LGASS.A_DEB_HAB");

// Rates written as text become the same fixed-point units as the rates read from the lines, which
// lets them serve as keys of tCubeta.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// A one-letter code or class compared without a general text comparison (the rules ask it of
// every line).
bool Es(const QString& parText, char16_t parLletra)
{
    return parText.size() == 1 && parText.front() == parLletra;
}

// The amount times the percentage / 100: to four decimals half to even, then to cents. The
// rules ask it of every line, most of which have no rate: nothing times it is nothing.
Money PerCent(const Money& parImport, const Money& parPercentatge)
{
    if (parImport.isZero() || parPercentatge.isZero())
        return Money();
    // Two roundings in turn: 33.33 at 21 gives 699.93, then 6.9993 after the division, then 7.00
    // in cents.
    return ArrodoneixCentims(
        parImport.multipliedBy(parPercentatge, MoneyRounding::HalfToEven).dividedBy(Money(100), MoneyRounding::HalfToEven));
}

// A sum rounded to cents as ArrodoneixCentims rounds it; most sums are of whole cents already.
Money Centims(const Money& parImport)
{
    // No remainder means whole cents, for negative sums too, and the amount is returned untouched.
    return parImport.units() % (Money::UnitsPerWhole / 100) == 0 ? parImport : ArrodoneixCentims(parImport);
}

struct tEntrada {
    Money Base;
    Money Quota;
};

// One bucket set: an entry per distinct rate, as many as the entries bring.
class tCubeta {
public:
    // The first amount at a rate creates its entry from zero. The key is the rate in units, so
    // equal rates meet in one entry however they were written. Both sums are rounded after each
    // addition, so an entry holds whole cents at any moment; negative amounts simply reduce it.
    void Afegeix(const Money& parTipus, const Money& parBase, const Money& parQuota)
    {
        tEntrada& e = fEntrades[parTipus.units()];
        e.Base = Centims(e.Base + parBase);
        e.Quota = Centims(e.Quota + parQuota);
    }
    // Asking for a rate that no line brought gives zero and adds no entry, so the row can ask for
    // its fixed list of rates freely.
    Money Base(const Money& parTipus) const
    {
        const auto it = fEntrades.find(parTipus.units());
        return it == fEntrades.end() ? Money() : it->second.Base;
    }
    Money Quota(const Money& parTipus) const
    {
        const auto it = fEntrades.find(parTipus.units());
        return it == fEntrades.end() ? Money() : it->second.Quota;
    }

private:
    std::map<qint64, tEntrada> fEntrades;
};

// A document's lines held elsewhere (by a walk shared with other spans).
using tDocumentLG = std::vector<const tLiniaAssentamentLG*>;

// Rows of a list, of a window on a source or of a shared walk's document, walked by position.
struct tCursor {
    // When more than one source is set, Document wins over Finestra and Finestra over Linies, in
    // Eof and in L alike. Recorre relies on this: it sets the list as well and lets the window
    // take over when there is one.
    const tLiniesAssentamentLG* Linies = nullptr;
    std::size_t Pos = 0;
    tFinestraLiniesLG* Finestra = nullptr;
    const tDocumentLG* Document = nullptr;
    // A cursor with no source at all counts as ended.
    bool Eof() const
    {
        return Document ? Pos >= Document->size() : Finestra ? !Finestra->Te(Pos) : (!Linies || Pos >= Linies->size());
    }
    // Needs Eof to be false first: the position is not checked here.
    const tLiniaAssentamentLG& L() const
    {
        return Document ? *(*Document)[Pos] : Finestra ? (*Finestra)[Pos] : (*Linies)[Pos];
    }
};

// AssentamentSenseClasseIVA on the document at the cursor, whichever rows it walks.
bool AssentamentSenseClasseIVA(const tCursor& parCursor)
{
    // A plain list already is what the other overload takes, so nothing is copied for it.
    if (!parCursor.Finestra && !parCursor.Document)
        return AssentamentSenseClasseIVA(*parCursor.Linies, parCursor.Pos);
    tLiniesAssentamentLG document;
    // The lines are gathered with a copy of the cursor, so the caller's position stays where it
    // was.
    tCursor c = parCursor;
    const tLiniaAssentamentLG primera = c.L();
    // Copying starts at the cursor, not at the document's beginning, and stops at a change of code
    // or number or at the end of the rows.
    for (; !c.Eof() && c.L().Codi == primera.Codi && ComposaNumeroDocumentLG(c.L()) == ComposaNumeroDocumentLG(primera);
         ++c.Pos)
        document.push_back(c.L());
    return AssentamentSenseClasseIVA(document, 0);
}

// The text under which payments and invoices are indexed. It holds no book: Indexa puts the book
// in front of it.
QString Clau(const tLiniaAssentamentLG& parLinia)
{
    return ComposaNumeroDocumentLG(parLinia);
}

// The code counts as well as the number, so a purchase and a sale with the same number are two
// documents.
bool MateixDocument(const tLiniaAssentamentLG& a, const tLiniaAssentamentLG& b)
{
    return a.Codi == b.Codi && MateixNumeroDocumentLG(a, b);
}

// Whether the subaccount begins with one of the ASCII prefixes (told character by character:
// the rules ask it of every line, and a prefix's length is not measured first).
bool Grup(const QString& parSubcompte, std::initializer_list<const char*> parGrups)
{
    // A subaccount shorter than the prefix ends the comparison early and does not match: "47"
    // fails against "472", while "47200001" passes.
    for (const char* grup : parGrups) {
        qsizetype i = 0;
        while (grup[i] && i < parSubcompte.size() && parSubcompte[i] == QLatin1Char(grup[i]))
            ++i;
        // Standing on the prefix's closing zero means that all its characters matched.
        if (!grup[i])
            return true;
    }
    return false;
}

// Compares the first three digits with an inclusive range: "40000012" gives 400, which is within
// 400 to 429. Text that is not a number converts to 0, and the size test rejects anything shorter
// than three characters.
bool Entre3(const QString& parSubcompte, int parDesDe, int parFins)
{
    const int grup = parSubcompte.left(3).toInt();
    return parSubcompte.size() >= 3 && grup >= parDesDe && grup <= parFins;
}

// The same groups that SelectProveidorsCaixa asks the database for as eight-digit numbers; the two
// have to change together.
bool EsSubcompteProveidor(const QString& s)
{
    return Entre3(s, 400, 429) || Entre3(s, 520, 529) || Entre3(s, 170, 179);
}

bool EsSubcompteClient(const QString& s)
{
    return Entre3(s, 430, 449) || Entre3(s, 570, 579);
}

// Kept as text because each rate is used twice: parsed by M as a bucket key, and joined as it
// stands to a column name by NomDeduible, where its length decides the form of the name.
const std::array<const char*, 7> cTipusDeduible = {"4", "7", "8", "10", "16", "18", "21"};

// Whether LGASC has a RECTIFICA column, as the table itself tells.
bool TeColumnaRectifica(DbConnection& parConnexio)
{
    return TeColumna(parConnexio, QStringLiteral("LGASC"), QStringLiteral("RECTIFICA"));
}

// The lines query of the period computation up to its condition: each line (parColumnesLinia,
// by default every column and its subaccount's number) with its subaccount's third party and,
// where the headers have it, its document's rectifying mark; parColumnes are added to the
// select list.
QString SelectLinies(bool parAmbRectifica, const QString& parColumnes = QString(),
                     const QString& parColumnesLinia = QStringLiteral("LGASS.*,LGSBC.S_NUMERO"))
{
    // The callers append their own WHERE and ORDER BY. Text given in parColumnes has to begin with
    // a comma, as it is joined straight after the last column. parAmbRectifica must agree with the
    // database being read, since naming a column that a table lacks makes the query fail. The left
    // joins keep lines whose subaccount or header is not found.
    return QStringLiteral("SELECT ") + parColumnesLinia + QStringLiteral(",LGSBC.S_NIF,LGSBC.S_CODPAIS,LGSBC.S_PROIVACJ")
           + (parAmbRectifica ? QStringLiteral(",LGASC.RECTIFICA") : QString()) + parColumnes
           + QStringLiteral("\nFROM LGASS") + QStringLiteral("\nLEFT JOIN LGSBC ON\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)")
           + (parAmbRectifica ? QStringLiteral("\nLEFT JOIN LGASC ON (A_CODIGOBD=E_CODIGOBD) AND "
                                               "(A_NUM_DOCE=E_NUM_DOCE) AND (A_NUM_DOCS=E_NUM_DOCS) AND "
                                               "(A_NUM_DOCN=E_NUM_DOCN) AND (A_FECHA=E_FECHA)")
                              : QString());
}

// The computation of one span. Buckets, totals and counted documents only grow and are not cleared
// between runs, so an object serves a single computation.
class tCalculIVA {
public:
    // Without a table the row is only kept (Fila), COMP_ANTER being parCompensacio.
    tCalculIVA(tM72DadesDeThread& parContext, tM72TaulaMemoria* parTaula, int parAny, int parPrimerMes,
               int parUltimMes, int parMode, int parIdioma, bool& parCaixa, bool parGravaProrrata,
               const tLiniesComptabilitatLG* parLinies, const Money& parCompensacio = Money())
        : ctx(parContext), taula(parTaula), fAny(parAny), fPrimer(parPrimerMes), fUltim(parUltimMes), fMode(parMode),
          fIdioma(parIdioma), fCaixa(parCaixa), fGravaProrrata(parGravaProrrata), fLiniesLlegides(parLinies),
          fCompensacio(parCompensacio)
    {
    }

    // The order is fixed: Prepara gives the dates and settings that the walk tests, and EscriuFila
    // reads the buckets and totals that the walk filled.
    void Executa()
    {
        Prepara();
        Recorre();
        EscriuFila();
    }

    // The same computation with its lines given by a walk shared with other spans: set up
    // (without a walk of its own), then each document of its span in order, then finished.
    // parPrimer, a span of the same walk set up before, lends the cash-basis suppliers it read:
    // the same connection answers them the same from span to span.
    void PreparaPerDocuments(const tCalculIVA* parPrimer = nullptr)
    {
        // Both members are set before Prepara because it reads them: the flag makes it return
        // before opening any lines, and the pointer lets it copy the supplier list instead of
        // querying it.
        fPerDocuments = true;
        fProveidorsDe = parPrimer;
        Prepara();
    }
    // Both ends are included and an undated line belongs to no span. The limits exist only once
    // Prepara has run.
    bool EsDelPeriode(const tLiniaAssentamentLG& parLinia) const
    {
        return parLinia.Data.isValid() && parLinia.Data >= fDataI && parLinia.Data <= fDataF;
    }
    // The shared walk lets the events in as it goes.
    void RecorreDocument(const tDocumentLG& parDocument)
    {
        // Only the document pointer is set, so the cursor ends with the document. Each Pas moves
        // on at least one line, which is what ends the loop.
        tCursor c{nullptr, 0, nullptr, &parDocument};
        while (!c.Eof())
            Pas(c);
    }
    // With parSensePost the table's row is left being appended or edited, its caller to post it.
    void Acaba(bool parSensePost = false)
    {
        // Comes before the row is written because pending invoices of the previous exercise still
        // add to the buckets.
        AcabaRecorregut();
        EscriuFila(parSensePost);
    }
    const QDate& Inici() const { return fDataI; }
    const QDate& Fi() const { return fDataF; }

    // Empty until EscriuFila has run.
    const QHash<QString, Money>& Fila() const { return fFila; }

private:
    // ---- Setting up
    void Prepara()
    {
        // The year in which the company's exercise ends, which decides whether cash-basis rules
        // apply. It is kept apart from fAny, the year of the span, which decides rates and the
        // layout of the totals.
        fAnyFi = DataINILG(ctx, QStringLiteral("I_FIN_EJER")).year();
        // With "S" the whole company is on the cash basis, and then the suppliers' own marks are
        // not needed.
        fIVACaixa = TexteINILG(ctx, QStringLiteral("I_IVACAJA")) == QLatin1String("S");
        fSerieRectificativa = SerieRectificativaLG(ctx);
        fSenseMarca = SenseFitxerMarcaDigits();
        fAnteriorConnectada = ctx.ConnexioEmpresaAnterior().Connected();
        // What CarregaProveidorsCriteriCaixa does depends on these two flags, so another span's
        // list is taken only when both agree; otherwise it is read again.
        if (fProveidorsDe && fProveidorsDe->fAnteriorConnectada == fAnteriorConnectada
            && fProveidorsDe->fIVACaixa == fIVACaixa) {
            fProveidorsCaixa = fProveidorsDe->fProveidorsCaixa;
            fHiHaProveidorsCaixa = fProveidorsDe->fHiHaProveidorsCaixa;
        } else {
            CarregaProveidorsCriteriCaixa();
        }
        // Pro-rata applies when TeProrrataAnterior says so, or, in a span that ends in December,
        // when I_PROR_SGF holds a percentage other than zero.
        fProrrata = TeProrrataAnterior(ctx)
                    || (fUltim == 12 && !MonedaINILG(ctx, QStringLiteral("I_PROR_SGF")).isZero());
        // Year 2024 with months 1 to 3 gives 1 January to 31 March 2024. DiesDelMes takes the year
        // too because of February.
        fDataI = QDate(fAny, fPrimer, 1);
        fDataF = QDate(fAny, fUltim, DiesDelMes(fUltim, fAny));
        // Lines passed in were read from this same connection: their mark tells the column.
        fAmbRectifica =
            fLiniesLlegides ? fLiniesLlegides->AmbRectifica() : TeColumnaRectifica(ctx.GetConnexioEmpresa());
        // Built even when the lines are given from outside: CarregaCobramentsILlibres still
        // queries the books with it.
        fSelectLlibres = SelectLinies(fAmbRectifica);
        if (fPerDocuments)
            return;
        if (fLiniesLlegides) {
            // Walked as they come: the span's lines are not all held at once.
            fFinestra.emplace(fLiniesLlegides->DelPeriode(fDataI, fDataF));
            return;
        }
        // The lines are limited by date and leave out book 'Z', the same test that
        // tLiniesComptabilitatLG stores as cLiniaDeLiquidacio. Both routes have to select the same
        // lines.
        auto query = ctx.GetConnexioEmpresa().Open(
            fSelectLlibres + QStringLiteral("\nWHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND\n")
                + QStringLiteral("(A_CODIGOBD<>'Z')\n") + cOrdre,
            DbParams({{QStringLiteral("FECHAI"), fDataI}, {QStringLiteral("FECHAF"), fDataF}}));
        LlegeixLiniesAssentamentLG(*query, fLinies);
    }

    bool CriteriCaixaPossible() const { return fAnyFi >= 2014 && (fIVACaixa || !fProveidorsCaixa.isEmpty()); }

    // The payments of the span and the invoice books, read once when a cash-basis rule needs them.
    void CarregaCobramentsILlibres()
    {
        // Called for each cash-basis document, but only the first call reads. The dates of a span
        // do not change after Prepara, so the lists stay valid for the rest of the walk.
        if (fCarregats)
            return;
        fCarregats = true;
        {
            auto pagaments = ctx.GetConnexioEmpresa().Open(
                QStringLiteral("SELECT *\nFROM LGASS\nWHERE ((A_CODIGOBD='B') OR (A_CODIGOBD='P')) AND \n(A_FECHA>= "
                               ":FECHAI) AND (A_FECHA<=:FECHAF) \n")
                    + cOrdre,
                DbParams({{QStringLiteral("FECHAI"), fDataI}, {QStringLiteral("FECHAF"), fDataF}}));
            LlegeixLiniesAssentamentLG(*pagaments, fPagaments);
        }
        // Inserting over an existing key replaces its position, so a number ends up pointing at
        // the last line that carries it. Indexa does the opposite and keeps the first.
        for (std::size_t i = 0; i < fPagaments.size(); ++i)
            fIndexPagaments.insert(Clau(fPagaments[i]), i);
        // No date limit here: a payment of this span may settle an invoice entered at any earlier
        // point of the exercise.
        const QString llibres =
            fSelectLlibres + QStringLiteral("\nWHERE (A_CODIGOBD='A') OR (A_CODIGOBD='C') \n") + cOrdre;
        {
            auto actual = ctx.GetConnexioEmpresa().Open(llibres);
            LlegeixLiniesAssentamentLG(*actual, fLlibres);
        }
        Indexa(fLlibres, fIndexLlibres);
        if (fAnteriorConnectada) {
            // The previous exercise's books are an aid: a database that cannot be read is ignored.
            try {
                // RECTIFICA is not selected here, because fAmbRectifica was found out from the
                // current exercise's database and says nothing of this one.
                auto anterior = ctx.ConnexioEmpresaAnterior().Open(
                    QStringLiteral("SELECT LGASS.*,LGSBC.S_NUMERO,LGSBC.S_NIF,LGSBC.S_CODPAIS,LGSBC.S_PROIVACJ\nFROM "
                                   "LGASS\nLEFT JOIN LGSBC ON\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)\nWHERE "
                                   "(A_CODIGOBD='A') OR (A_CODIGOBD='C') \n")
                    + cOrdre);
                LlegeixLiniesAssentamentLG(*anterior, fLlibresAnteriors);
            } catch (const DbEngineError& e) {
                qCWarning(lcIVAComptabilitat) << "Libros de facturas del ejercicio anterior no leídos:" << e.Missatge();
                // Lines read before the failure are dropped, so the index is built on nothing.
                // Payments that point to last year's invoices then find no match and are passed
                // over by AplicaCobramentFactura.
                fLlibresAnteriors.clear();
            }
            Indexa(fLlibresAnteriors, fIndexLlibresAnteriors);
        }
    }

    static void Indexa(const tLiniesAssentamentLG& parLinies, QHash<QString, std::size_t>& parIndex)
    {
        for (std::size_t i = 0; i < parLinies.size(); ++i) {
            // Book first, then document number. AplicaCobramentFactura builds the same text by
            // hand to look an invoice up, so a change in either form breaks the match without any
            // error.
            const QString clau = OmpleDreta(parLinies[i].CodiBD, 1) + Clau(parLinies[i]);
            // Keeping the first position makes the index point at the start of the document, from
            // where the invoice is walked.
            if (!parIndex.contains(clau))
                parIndex.insert(clau, i);
        }
    }

    // ---- Walking the span
    void Recorre()
    {
        // The list stays empty when a window is given, and the window is then the one that is
        // walked.
        tCursor c{&fLinies, 0, fFinestra ? &*fFinestra : nullptr};
        while (!c.Eof()) {
            // Done between steps only. Pas never goes back before the cursor, but inside a
            // document references to its first line are still in use.
            if (c.Finestra)
                c.Finestra->Allibera(c.Pos);
            ProcessaMissatgesCada(fComptador, 20);
            Pas(c);
        }
        AcabaRecorregut();
    }

    // One step from the cursor. Every step walks on from the line it starts on and never past
    // the end of that line's document: nothing before is asked again, nothing of the next
    // document is read (a walk shared with other spans hands each document alone).
    void Pas(tCursor& c)
    {
        const QString& codi = c.L().Codi;
        // Invoices. From an exercise ending in 2014 on, a company on the cash basis sends its
        // purchases and sales to the cash rules. Otherwise only a purchase can go there, when the
        // subaccount of the line at the cursor is a cash-basis supplier. The rest are computed
        // whole, at 100 per cent.
        if (Es(codi, u'C') || Es(codi, u'V')) {
            if (fAnyFi >= 2014 && (fIVACaixa || (Es(codi, u'C') && EsDocumentCriteriCaixa(c.L()))))
                TractaFacturaCriteriCaixa(c);
            else
                TractaDocumentIVA(c, 0, QString(codi), Money(100));
        } else if (Es(codi, u'P') || Es(codi, u'B')) {
            // Collections and payments matter only under the cash basis. When the test fails the
            // step is a single line, not the document, so the next line is asked in its turn and a
            // cash-basis supplier further down the payment is still found.
            if (fAnyFi >= 2014 && (fIVACaixa || (Es(codi, u'P') && EsDocumentCriteriCaixa(c.L()))))
                TractaCobramentsPagaments(c);
            else
                ++c.Pos;
        } else {
            ++c.Pos;
        }
    }

    // What the walk leaves for after its last line: the previous year's pending cash-basis invoices.
    void AcabaRecorregut()
    {
        // Strictly after 2014, so that the previous exercise is itself one in which the cash rules
        // applied. It happens only in a span that ends in December, and only if the previous
        // exercise's database is connected.
        if (fAnyFi > 2014 && fUltim == 12 && fAnteriorConnectada) {
            // Sales can be pending only if the company itself is on the cash basis; purchases can
            // also be pending because of marked suppliers.
            if (fIVACaixa)
                TractaPendentsCriteriCaixa(QStringLiteral("V"));
            if (fIVACaixa || fHiHaProveidorsCaixa)
                TractaPendentsCriteriCaixa(QStringLiteral("C"));
        }
    }

    // The document's first line is held while the walk is inside it: it is not copied.
    static void SaltaDocument(tCursor& c)
    {
        const tLiniaAssentamentLG& primera = c.L();
        while (!c.Eof() && MateixDocument(c.L(), primera))
            ++c.Pos;
    }

    // ---- Third parties and lines
    // The class of a third party is its NIF's and country's alone: told once for each.
    void ClassificaTercer(const tLiniaAssentamentLG& parLinia)
    {
        // The key is the NIF and country as read, so two spellings of one NIF are classified
        // separately but reach their result by the same normalisation.
        tTercerVist clau{parLinia.NIF, parLinia.CodiPais};
        const auto vist = fTercersVistos.find(clau);
        if (vist != fTercersVistos.end()) {
            fEstranger = vist->second.first;
            fUE = vist->second.second;
            return;
        }
        ClassificaTercerNou(parLinia);
        fTercersVistos.emplace(std::move(clau), std::make_pair(fEstranger, fUE));
    }
    void ClassificaTercerNou(const tLiniaAssentamentLG& parLinia)
    {
        QString nif = parLinia.NIF.toUpper();
        nif.remove(u'-');
        const QString pais = DonaCodiPaisISO(parLinia.CodiPais).trimmed();
        // No country counts as not abroad.
        fEstranger = !pais.isEmpty() && pais != QLatin1String("ES");
        QString prefix = DonaPrefixIVAPais(pais);
        // When the country gives no prefix, the first two letters of the NIF are tried. A third
        // party without a country and with a NIF beginning "FR" is thus an EU one, although
        // fEstranger stays false.
        if (prefix.isEmpty() && pais != QLatin1String("ES") && EsPrefixIVAPaisUE(nif.left(2)))
            prefix = nif.left(2);
        prefix = prefix.trimmed();
        fUE = !prefix.isEmpty() && prefix != QLatin1String("ES");
    }

    bool EsLiniaBaseIVA(const tLiniaAssentamentLG& l) const
    {
        // Tells whether a line adds to the taxable base of its group. Purchases go by subaccount
        // alone, whatever their class. Sales also need an empty VAT class, as a line with a class
        // is handled by its own rule in AplicaRegles.
        const QString& s = l.Subcompte;
        // An empty subaccount gives a null character, which equals none of the digits tested
        // below.
        const QChar primer = s.isEmpty() ? QChar() : s.at(0);
        if (Es(l.Codi, u'C'))
            return primer == u'6' || primer == u'2' || Grup(s, {"175", "406", "407", "300", "524"})
                   || (fSenseMarca && Grup(s, {"4009", "4109"}));
        if (Es(l.Codi, u'V'))
            return l.ClasseIVA.isEmpty()
                   && (primer == u'7' || primer == u'2' || Grup(s, {"438"}) || (fSenseMarca && Grup(s, {"4309", "4409"})));
        return false;
    }

    // A name is created at zero on first use and is not checked against any list. The total
    // reaches the row only if EscriuFila asks for exactly the same spelling, and a misspelt one
    // reads as zero there.
    void Suma(const char* parTotal, const Money& parImport)
    {
        auto trobat = fTotals.find(std::string_view(parTotal));
        if (trobat == fTotals.end())
            trobat = fTotals.emplace(parTotal, Money()).first;
        Money& total = trobat->second;
        total = Centims(total + parImport);
    }

    // ---- One document
    void TractaDocumentIVA(tCursor& c, int parModeCaixa, const QString& parCodi, const Money& parPercentatge)
    {
        // Walks one document and applies the rules to each line. parModeCaixa 0 accumulates
        // without counting the document for the cash-basis columns. Mode 1 only counts it, leaving
        // buckets and totals alone. Mode 2 does both, for a settled invoice dated within the span.
        // parPercentatge is the part of each amount to accumulate. The cursor ends on the first
        // line after the document.
        const tLiniaAssentamentLG& primera = c.L();
        // Only the cash-basis modes count documents.
        const bool modeCaixa = parModeCaixa == 1 || parModeCaixa == 2;
        // An invoice may come back once for each of its payments, while its full base and quota
        // belong in the IVCJ totals once. This key is what fComptats remembers it by.
        const QString document = modeCaixa ? parCodi + Clau(primera) : QString();
        // Rectifying documents are kept apart only in modes 0 and 1 and from 2014 on. Either the
        // header's mark or the document's series is enough.
        fRectificativa = (fMode == 0 || fMode == 1) && fAny >= 2014
                         && (Es(primera.Rectifica, u'S') || EsSerieRectificativa(fSerieRectificativa, primera));
        // The sums belong to a group of lines within a document, so nothing may be left from the
        // document before.
        fSumaBase = fSumaBaseBruta = fQuotaBruta = Money();
        fInversio = fServei = false;
        // The first line's third party stands for the whole document.
        ClassificaTercer(primera);
        bool comptarDocument = false;
        const bool acumula = parModeCaixa != 1;
        while (!c.Eof() && MateixDocument(c.L(), primera)) {
            const tLiniaAssentamentLG& l = c.L();
            // The part of the line that is accumulated: 200.00 at 50 per cent gives 100.00. At 100
            // per cent the amount is taken as it is, with no rounding, and mode 1 skips the
            // product because it accumulates nothing.
            const Money import = (parPercentatge == Money(100) || parModeCaixa == 1)
                                     ? l.Import
                                     : ArrodoneixCentims(l.Import.multipliedBy(parPercentatge, MoneyRounding::HalfToEven)
                                                             .dividedBy(Money(100), MoneyRounding::HalfToEven));
            if (EsLiniaBaseIVA(l)) {
                fSumaBase += import;
                // The gross base ignores the percentage: the IVCJ columns show the invoice whole
                // even when only a part of it has been settled.
                fSumaBaseBruta += l.Import;
                // One line of group 2 is enough to make the whole group an investment, until the
                // group closes. fServei is different: each base line overwrites it, so the last
                // one decides.
                if (l.Subcompte.startsWith(u'2'))
                    fInversio = true;
                fServei = l.Subcompte.startsWith(QLatin1String("62"));
            }
            // Applied before the cursor moves, because the base sums must already include this
            // line and the line itself is still being referred to.
            const bool liniaIVA = AplicaRegles(l, import, acumula, parModeCaixa);
            ++c.Pos;
            if (liniaIVA) {
                // A surcharge line right after the VAT line shares its base, so the group stays
                // open. In a sale with base 100, an O line of 21 and an R line of 5.20, fDEV takes
                // 100 and 21, then fREC takes 100 and 5.20, and only then are the sums cleared.
                const bool continua = !c.Eof() && MateixDocument(c.L(), primera) && Es(c.L().ClasseIVA, u'R');
                if (!continua) {
                    if (modeCaixa && !fComptats.contains(document)) {
                        const bool compra = Es(parCodi, u'C');
                        Suma(compra ? "IVCJ_C_BI" : "IVCJ_V_BI", fSumaBaseBruta);
                        Suma(compra ? "IVCJ_C_QU" : "IVCJ_V_QU", fQuotaBruta);
                        comptarDocument = true;
                    }
                    // The next group of the same document, often at another rate, starts from
                    // zero.
                    fSumaBase = fSumaBaseBruta = fQuotaBruta = Money();
                    fInversio = false;
                }
            }
        }
        // Marked only after the last line: marking at the first group would keep the remaining
        // groups of this same document out of the IVCJ totals.
        if (comptarDocument)
            fComptats.insert(document);
    }

    // The class and code rules of one line; true when it was a VAT line that closes a group.
    bool AplicaRegles(const tLiniaAssentamentLG& l, const Money& a, bool acumula, int parModeCaixa)
    {
        const QString& cl = l.ClasseIVA;
        const bool compra = Es(l.Codi, u'C');
        const bool venda = Es(l.Codi, u'V');
        const Money& t = l.TipusIVA;
        // Lines of class C and V carry the base, and the quota is worked out here from the rate.
        // Lines of class O, R and A carry the quota itself, and their base is what fSumaBase
        // gathered from the lines before.
        const Money q = PerCent(a, t);
        const QString& s = l.Subcompte;
        const bool r = fRectificativa;
        const bool des2014 = fAny >= 2014;
        bool liniaIVA = false;

        // An acquisition is accrued and deducted at once: 1000 at 21 puts 1000 and 210 in fINTRA
        // and the same in fINTRACOR, or in fINTRAINV for a subaccount of group 2. A rectifying
        // document goes to the RC totals on both sides instead.
        if (Es(cl, u'C') && compra) {
            liniaIVA = true;
            // The line is its own base here, so investment and service are told by its subaccount
            // and not by what earlier lines left.
            fInversio = s.startsWith(u'2');
            fServei = s.startsWith(QLatin1String("62"));
            if (acumula) {
                if (r) {
                    Suma("BI_DEV_RC", a);
                    Suma("IVA_DEV_RC", q);
                    if (fUE)
                        Suma("IVA_RC_ISP_COM", -q);
                } else {
                    fINTRA.Afegeix(t, a, q);
                }
                // At rate zero there is nothing to deduct, so the deductible side takes no base
                // while the accrued side above keeps it.
                const Money base = t.isZero() ? Money() : a;
                if (r) {
                    Suma("BI_DED_RC", base);
                    Suma("IVA_DED_RC", q);
                } else if (!fInversio) {
                    fINTRACOR.Afegeix(t, base, q);
                    if (fServei)
                        fINTRABIZ.Afegeix(t, base, q);
                    Suma("INTRACOR_B", base);
                    Suma("INTRACOR_Q", q);
                } else {
                    fINTRAINV.Afegeix(t, base, q);
                    Suma("INTRAINV_B", base);
                    Suma("INTRAINV_Q", q);
                }
            }
            // Set in every mode, as the caller copies both gross values to the IVCJ totals when
            // the group closes.
            fSumaBaseBruta = l.Import;
            fQuotaBruta = PerCent(l.Import, t);
        }
        // DED3 takes every sale of this class and BI_EXINTR only those without a rate. EscriuFila
        // picks one of the two for BI_DED_3 by mode and year.
        if (Es(cl, u'C') && venda && acumula) {
            Suma("DED3", a);
            if (t.isZero())
                Suma("BI_EXINTR", a);
        }
        if (Es(cl, u'I')) {
            liniaIVA = true;
            const bool g472 = Grup(s, {"472"}), g477 = Grup(s, {"477"});
            // The subaccount tells what the amount is: quota in 472, an amount for IVA_PEN_AD in
            // 477, base in the others. The base is assigned, not added, because EsLiniaBaseIVA may
            // have already added this very line: 1000 has to stay 1000 and not become 2000.
            if (!g472 && !g477) {
                fSumaBase = a;
                fSumaBaseBruta = l.Import;
            }
            const Money quotaImportacio = g472 ? a : Money();
            fQuotaBruta = g472 ? l.Import : Money();
            if (acumula) {
                Suma("BI_DED_2", fSumaBase);
                Suma("IVA_DED_2", quotaImportacio);
                if (g477)
                    Suma("IVA_PEN_AD", a);
                const Money base = t.isZero() ? Money() : fSumaBase;
                if (r) {
                    Suma("BI_DED_RC", fSumaBase);
                    Suma("IVA_DED_RC", quotaImportacio);
                } else if (!fInversio) {
                    fIMPORCOR.Afegeix(t, base, quotaImportacio);
                    if (fServei && !fSumaBase.isZero())
                        fIMPORBIZ.Afegeix(t, base, quotaImportacio);
                    Suma("IMPORCOR_B", base);
                    Suma("IMPORCOR_Q", quotaImportacio);
                } else {
                    fIMPORINV.Afegeix(t, base, quotaImportacio);
                    Suma("IMPORINV_B", base);
                    Suma("IMPORINV_Q", quotaImportacio);
                }
            }
        }
        // The amount is the quota and the base comes from the lines before it. EscriuFila later
        // reduces the quota when pro-rata applies.
        if (Es(cl, u'A') && compra) {
            liniaIVA = true;
            if (acumula) {
                Suma("IVA_AGRARB", fSumaBase);
                Suma("IVA_AGRARQ", a);
            }
        }
        // Assigned and not added, since the line is itself the base, whether or not EsLiniaBaseIVA
        // had counted it.
        if (Es(cl, u'V')) {
            fSumaBase = a;
            fSumaBaseBruta = l.Import;
        }
        // Sales to EU customers from 2014 on go to ISPUE, except in mode 1; everything else goes
        // to BI_ISP_VEN. ISPUE has no column of its own and enters BI_DED_3 in mode 0.
        if (Es(cl, u'V') && venda && acumula) {
            if (!fUE || fMode == 1 || !des2014)
                Suma("BI_ISP_VEN", a);
            else
                Suma("ISPUE", a);
        }
        if (Es(cl, u'V') && compra) {
            // The line closes a group only in the cash modes, where the IVCJ totals need it. In
            // mode 0 the gathered sums go on to the next line.
            liniaIVA = parModeCaixa == 1 || parModeCaixa == 2;
            fServei = s.startsWith(QLatin1String("62"));
            if (acumula)
                InversioSubjectePassiuCompra(a, q, t);
            if (parModeCaixa == 1 || parModeCaixa == 2)
                fQuotaBruta = PerCent(l.Import, t);
        }
        if ((Es(cl, u'O') || Es(cl, u'R')) && compra) {
            liniaIVA = true;
            // Added and not assigned: a VAT line and the surcharge line after it belong to one
            // group, and the gross quota is the sum of both.
            fQuotaBruta += l.Import;
            if (acumula)
                CompraInterior(a, t);
        }
        if (Es(cl, u'O') && venda) {
            liniaIVA = true;
            fQuotaBruta += l.Import;
            if (acumula) {
                // A rectifying sale goes to totals without a rate; the others go to the bucket of
                // their rate, with the base gathered so far.
                if (r) {
                    Suma("BI_DEV_RC", fSumaBase);
                    Suma("IVA_DEV_RC", a);
                } else {
                    fDEV.Afegeix(t, fSumaBase, a);
                }
                if (fInversio)
                    Suma("ENTBIENINV", fSumaBase);
            }
        }
        if (Es(cl, u'R') && venda) {
            liniaIVA = true;
            fQuotaBruta += l.Import;
            if (acumula) {
                // The surcharge follows the same split as the VAT, in its own totals and bucket.
                // Its rate is that of the surcharge, such as 5.2, not of the VAT.
                if (r) {
                    Suma("BR_DEV_RC", fSumaBase);
                    Suma("REC_DEV_RC", a);
                } else {
                    fREC.Afegeix(t, fSumaBase, a);
                }
                if (fInversio)
                    Suma("ENTBIENINV", fSumaBase);
            }
        }
        if (acumula) {
            if (Es(cl, u'E') && venda)
                Suma("BI_EXENTA", a);
            if ((Es(cl, u'E') || Es(cl, u'X')) && compra)
                Suma("BI_EXENTAC", a);
            if (Es(cl, u'N') && compra)
                Suma("BI_NDCOMP", fSumaBase - a);
            if (Es(cl, u'X') && venda)
                Suma("BI_EXENND", a);
        }
        return liniaIVA;
    }

    void InversioSubjectePassiuCompra(const Money& a, const Money& q, const Money& t)
    {
        // The buyer both accrues and deducts the quota. Take mode 0 from 2014 with an EU supplier,
        // 1000 at 21: IVA_ISP and IVA_ISP_CM both get 210 and cancel out in IVA_DEVT, and fSINTRA
        // gets 210, which is accrued through IVA_INTRAT and deducted through IVASINTRA3. With any
        // other supplier IVA_ISP_CM stays at zero, so IVA_ISP brings the accrual and the INTER
        // buckets the deduction.
        const bool r = fRectificativa;
        const bool des2014 = fAny >= 2014;
        if (!(fMode == 1 && !fUE && !fEstranger))
            Suma("SERV_ISP", a);
        // In mode 0 from 2014 the deduction is summed from the families and not from IVA_DED_1, so
        // nothing is added there.
        if (!(fMode == 0 && des2014)) {
            Suma("BI_DED_1", a);
            Suma("IVA_DED_1", q);
        }
        if (r) {
            Suma("BI_DEV_RC", a);
            Suma("IVA_DEV_RC", q);
            Suma("ISP_RC", q);
            if (fUE) {
                Suma("IVA_RC_ISP_COM", q);
                Suma("ISP_CM_RC", q);
            }
        } else if (!(fMode == 1 && fUE)) {
            Suma("BI_ISP", a);
            Suma("IVA_ISP", q);
            // The CM totals are a part of the ISP ones, not an addition to them: EscriuFila
            // subtracts them to leave the reverse charge from outside the EU group.
            if (fUE) {
                Suma("BI_ISP_CM", a);
                Suma("IVA_ISP_CM", q);
            }
        }
        // Before 2014 EscriuFila does not add IVA_ISP to the accrued VAT, so in mode 0 the quota
        // is accrued as ordinary output VAT.
        if (fMode == 0 && !des2014 && !r)
            fDEV.Afegeix(t, a, q);
        if (fUE && (fMode == 1 || (fMode == 0 && des2014))) {
            if (r) {
                Suma("BI_DED_RC", a);
                Suma("IVA_DED_RC", q);
            } else {
                fSINTRA.Afegeix(t, a, q);
            }
        } else if (r) {
            Suma("BI_DED_RC", a);
            Suma("IVA_DED_RC", q);
        } else if (!fInversio) {
            fINTERCOR.Afegeix(t, a, q);
            Suma("INTERCOR_B", a);
            Suma("INTERCOR_Q", q);
        } else {
            fINTERINV.Afegeix(t, a, q);
            Suma("INTERINV_B", a);
            Suma("INTERINV_Q", q);
        }
        if (fServei && !r)
            fINTERBIZ.Afegeix(t, a, q);
    }

    void CompraInterior(const Money& a, const Money& t)
    {
        // The amount is the quota and fSumaBase the base. The B and Q totals take rectifying
        // documents too, while RB and RQ take only those. With 210 of ordinary quota and -21
        // rectifying, INTERCOR_Q is 189 and INTERCOR_RQ is -21, and EscriuFamiliaDeduible gets 210
        // back by subtraction. The -21 shows in IVA_DED_RC.
        const bool r = fRectificativa;
        Suma("BI_DED_1", fSumaBase);
        Suma("IVA_DED_1", a);
        const bool inversio = fInversio;
        if (r) {
            Suma("BI_DED_RC", fSumaBase);
            Suma("IVA_DED_RC", a);
            Suma(inversio ? "INTERINV_RB" : "INTERCOR_RB", fSumaBase);
            Suma(inversio ? "INTERINV_RQ" : "INTERCOR_RQ", a);
        } else {
            (inversio ? fINTERINV : fINTERCOR).Afegeix(t, fSumaBase, a);
        }
        if (!inversio && fServei)
            fINTERBIZ.Afegeix(t, fSumaBase, a);
        Suma(inversio ? "INTERINV_B" : "INTERCOR_B", fSumaBase);
        Suma(inversio ? "INTERINV_Q" : "INTERCOR_Q", a);
    }

    // ---- Cash basis
    void CarregaProveidorsCriteriCaixa()
    {
        fProveidorsCaixa.clear();
        fHiHaProveidorsCaixa = HiHaProveidorsCriteriCaixa();
        // A company on the cash basis needs no list, as each of its documents qualifies. Otherwise
        // the list is read when suppliers are known to exist, or when HiHaProveidorsCriteriCaixa
        // did not ask because the previous exercise is not connected.
        if ((!fAnteriorConnectada || fHiHaProveidorsCaixa) && !fIVACaixa) {
            auto query = ctx.GetConnexioEmpresa().Open(SelectProveidorsCaixa() + QStringLiteral("\nORDER BY S_NUMERO"));
            // Turned into a whole number and then text, to be compared with the subaccount of a
            // line.
            while (query->Next())
                fProveidorsCaixa.insert(QString::number(query->Value(0).toLongLong()));
        }
    }

    static QString SelectProveidorsCaixa()
    {
        // Carries no ORDER BY because it serves two callers, and only the one that reads the list
        // adds an order.
        return QStringLiteral("SELECT S_NUMERO FROM LGSBC\nWHERE (((S_NUMERO>=17000000) AND (S_NUMERO<18000000))\nOR "
                              "((S_NUMERO>=40000000) AND (S_NUMERO<43000000))\nOR ((S_NUMERO>=52000000) AND "
                              "(S_NUMERO<53000000)))\nAND (S_PROIVACJ = 'S')");
    }

    bool HiHaProveidorsCriteriCaixa()
    {
        // False here means "not asked". It does no harm to AcabaRecorregut, which looks at the
        // answer only with the previous exercise connected.
        if (!fAnteriorConnectada)
            return false;
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(SelectProveidorsCaixa(), &ctx.GetConnexioEmpresa(), valors);
        return !valors.isEmpty();
    }

    bool EsDocumentCriteriCaixa(const tLiniaAssentamentLG& l) const
    {
        // Under the company's own cash basis the subaccount no longer matters.
        return fIVACaixa || fProveidorsCaixa.contains(l.Subcompte);
    }

    void TractaFacturaCriteriCaixa(tCursor& c)
    {
        // A document that the check does not accept follows the ordinary rules at 100 per cent,
        // like one outside the cash basis.
        if (!AssentamentSenseClasseIVA(c)) {
            TractaDocumentIVA(c, 0, c.L().Codi, Money(100));
            return;
        }
        CarregaCobramentsILlibres();
        const auto pagament = fIndexPagaments.constFind(Clau(c.L()));
        // A payment document of the span with the invoice's number and subaccount means that the
        // invoice is not taken here: TractaCobramentsPagaments brings in the settled part when it
        // reaches the payment. The index is filled by the call just above.
        if (pagament != fIndexPagaments.constEnd() && fPagaments[*pagament].Subcompte == c.L().Subcompte) {
            SaltaDocument(c);
            return;
        }
        // Not settled in this span: mode 1 shows the invoice in the IVCJ totals and accrues
        // nothing.
        TractaDocumentIVA(c, 1, c.L().Codi, Money(100));
    }

    void TractaCobramentsPagaments(tCursor& c)
    {
        CarregaCobramentsILlibres();
        // A copy, since it is compared with the lines as the cursor moves through the whole
        // document.
        const tLiniaAssentamentLG primera = c.L();
        const bool pagament = Es(primera.Codi, u'P');
        const auto dinsDocument = [&]() {
            return !c.Eof() && MateixDocument(c.L(), primera) && c.L().Data >= fDataI && c.L().Data <= fDataF;
        };
        // A line dated outside the span applies to nothing, but the cursor has to move all the
        // same, or Recorre would stay on it for ever.
        if (!dinsDocument()) {
            ++c.Pos;
            return;
        }
        // The lines are read in pairs: the third party's line, then its counterpart, which is the
        // one that identifies the invoice. Each turn moves two positions, or fewer at the end of
        // the document.
        while (dinsDocument()) {
            QString pagador, contrapartida;
            Money pagat;
            const tLiniaAssentamentLG& l = c.L();
            if (pagament && EsSubcompteProveidor(l.Subcompte) && EsDocumentCriteriCaixa(l)) {
                pagador = l.Subcompte;
                // A debit to the supplier is a payment and counts as positive; a credit undoes one
                // and is negative.
                pagat = Es(l.DebitHaver, u'D') ? l.Import : -l.Import;
            } else if (!pagament && EsSubcompteClient(l.Subcompte)) {
                pagador = l.Subcompte;
                // The mirror of the payment: crediting the customer is a collection, debiting it
                // takes the collection back.
                pagat = Es(l.DebitHaver, u'H') ? l.Import : -l.Import;
            }
            ++c.Pos;
            // A third-party line that closes the document has no counterpart and is not applied.
            if (!c.Eof() && MateixDocument(c.L(), primera) && !pagador.isEmpty()) {
                contrapartida = c.L().Subcompte;
                AplicaCobramentFactura(c.L(), pagament, pagador, contrapartida, pagat);
            }
            if (!c.Eof() && MateixDocument(c.L(), primera))
                ++c.Pos;
        }
    }

    void AplicaCobramentFactura(const tLiniaAssentamentLG& l, bool parPagament, const QString& parPagador,
                                const QString& parContrapartida, const Money& parPagat)
    {
        // Nothing to apply without both subaccounts and an amount; a zero payment would only add
        // zero amounts.
        if (parPagador.isEmpty() || parContrapartida.isEmpty() || parPagat.isZero())
            return;
        // "-" in this part of the number marks an invoice of the previous exercise. It is looked
        // for only if the description agrees with that and the other database is connected.
        const bool anterior = l.NumDocE == QLatin1String("-");
        if (anterior && !(EsDescripcioExerciciAnterior(ctx, l.Descripcio) && fAnteriorConnectada))
            return;
        const tLiniesAssentamentLG& llibres = anterior ? fLlibresAnteriors : fLlibres;
        const QHash<QString, std::size_t>& index = anterior ? fIndexLlibresAnteriors : fIndexLlibres;
        const QString llibre = parPagament ? QStringLiteral("C") : QStringLiteral("A");
        const QString codiFactura = parPagament ? QStringLiteral("C") : QStringLiteral("V");
        // Must come out the same as Clau does for the invoice, as Indexa stored it under the
        // book's letter and that text.
        const QString clau = QStringLiteral("0") + OmpleDreta(l.NumDocS, 1) + OmpleEsquerra(QString::number(l.NumDocN), 6);
        const auto posicio = index.constFind(llibre + clau);
        if (posicio == index.constEnd())
            return;
        tCursor factura{&llibres, *posicio};
        const tLiniaAssentamentLG& f = factura.L();
        // Invoices dated up to 2013 are left out whatever the date of their payment.
        if (f.Data.year() <= 2013 || !AssentamentSenseClasseIVA(llibres, factura.Pos))
            return;
        // Tells the caller that some invoice was taken under the cash basis; it is never set back
        // to false here.
        fCaixa = true;
        // The settled share of the invoice, measured on its first line's amount. Paying 60.50 of
        // 121.00 gives 50, so a base of 100 enters as 50.00 and its quota of 21 as 10.50. A first
        // line of zero would divide by zero, and the whole is taken instead.
        const Money part = f.Import.isZero() ? Money(100) : (parPagat * Money(100)) / f.Import;
        // An invoice dated in this span also counts for the IVCJ totals. One from before the span
        // only accrues its settled part.
        const int modeCaixa = f.Data >= fDataI && f.Data <= fDataF ? 2 : 0;
        // TractaDocumentIVA stops at a change of code, so the loop goes on while book and number
        // are still those of the invoice.
        while (!factura.Eof() && factura.L().CodiBD == llibre && Clau(factura.L()) == clau)
            TractaDocumentIVA(factura, modeCaixa, codiFactura, part);
    }

    void TractaPendentsCriteriCaixa(const QString& parCodi)
    {
        DbConnection& anterior = ctx.ConnexioEmpresaAnterior();
        const QString select = QStringLiteral("SELECT LGASS.*,LGSBC.S_NUMERO,LGSBC.S_NIF,LGSBC.S_CODPAIS,LGSBC.S_PROIVACJ\n"
                                              "FROM LGASS\nLEFT JOIN LGSBC ON\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)\n");
        // All the previous exercise's invoices of this code are read, and what was left unpaid of
        // each is accrued or deducted in the December span.
        tLiniesAssentamentLG factures;
        {
            auto query = anterior.Open(select + QStringLiteral("WHERE (A_CODIGO=:CODI)\n") + cOrdre,
                                       DbParams({{QStringLiteral("CODI"), parCodi}}));
            LlegeixLiniesAssentamentLG(*query, factures);
        }
        const QString codiCobrament = Es(parCodi, u'V') ? QStringLiteral("B") : QStringLiteral("P");
        tCursor c{&factures, 0};
        while (!c.Eof()) {
            // Copied because the cursor moves to the next document before the turn ends.
            const tLiniaAssentamentLG l = c.L();
            Money pendent, importFactura;
            // When this fails the pending amount stays at zero and the document is skipped below.
            if ((Es(parCodi, u'V') || EsDocumentCriteriCaixa(l)) && AssentamentSenseClasseIVA(factures, c.Pos)) {
                importFactura = pendent = l.Import;
                const tM72Opcions params = DbParams({{QStringLiteral("CODI"), codiCobrament},
                                                     {QStringLiteral("DOCE"), l.NumDocE},
                                                     {QStringLiteral("DOCS"), l.NumDocS},
                                                     {QStringLiteral("DOCN"), l.NumDocN}});
                tLiniesAssentamentLG cobraments;
                {
                // Settlements entered in the previous exercise carry the invoice's full number.
                // Those of the current one, read below, carry '-' in its first part.
                auto qa = anterior.Open(select + QStringLiteral("WHERE (A_CODIGO=:CODI) AND (A_NUM_DOCE=:DOCE) AND "
                                                                "(A_NUM_DOCS=:DOCS) AND (A_NUM_DOCN=:DOCN)\n")
                                            + cOrdre,
                                        params);
                LlegeixLiniesAssentamentLG(*qa, cobraments);
                }
                Redueix(cobraments, parCodi, pendent);
                tLiniesAssentamentLG actuals;
                {
                auto qc = ctx.GetConnexioEmpresa().Open(
                    select + QStringLiteral("WHERE (A_CODIGO=:CODI) AND (A_NUM_DOCE='-') AND (A_NUM_DOCS=:DOCS) AND "
                                            "(A_NUM_DOCN=:DOCN)\n")
                        + cOrdre,
                    DbParams({{QStringLiteral("CODI"), codiCobrament},
                              {QStringLiteral("DOCS"), l.NumDocS},
                              {QStringLiteral("DOCN"), l.NumDocN}}));
                LlegeixLiniesAssentamentLG(*qc, actuals);
                }
                // Only the first line's description is asked; it speaks for all the settlements
                // read.
                if (!actuals.empty() && EsDescripcioExerciciAnterior(ctx, actuals.front().Descripcio))
                    Redueix(actuals, parCodi, pendent);
            }
            // Fully settled invoices, and those with a negative balance, accrue nothing. Both
            // branches leave the cursor after the document, so the loop advances.
            if (pendent > Money()) {
                // With 121.00 invoiced, 60.50 settled last year and 30.25 this year, 30.25 is
                // pending and 25 per cent of each line is taken.
                const Money part = importFactura.isZero() ? Money(100) : (pendent * Money(100)) / importFactura;
                TractaDocumentIVA(c, 0, parCodi, part);
            } else {
                SaltaDocument(c);
            }
        }
    }

    // Collections or payments taken off the pending amount, two lines per step.
    void Redueix(const tLiniesAssentamentLG& parLinies, const QString& parCodi, Money& parPendent) const
    {
        // Even positions hold the third party and odd ones its counterpart, the same pairs that
        // TractaCobramentsPagaments reads. The signs are also the same, so a returned payment
        // raises the pending amount again.
        for (std::size_t i = 0; i < parLinies.size(); i += 2) {
            const tLiniaAssentamentLG& l = parLinies[i];
            Money signat;
            bool aplica = false;
            if (Es(parCodi, u'C') && EsSubcompteProveidor(l.Subcompte) && EsDocumentCriteriCaixa(l)) {
                signat = Es(l.DebitHaver, u'D') ? l.Import : -l.Import;
                aplica = true;
            } else if (Es(parCodi, u'V') && EsSubcompteClient(l.Subcompte)) {
                signat = Es(l.DebitHaver, u'H') ? l.Import : -l.Import;
                aplica = true;
            }
            // A last line without a partner, or one whose partner has no subaccount, takes nothing
            // off.
            if (aplica && i + 1 < parLinies.size() && !parLinies[i + 1].Subcompte.isEmpty())
                parPendent -= signat;
        }
    }

    // ---- Pro-rata
    Money AplicaProrrata(const Money& parImport) const
    {
        // In a span ending in December the definitive percentage is used, so EscriuFila has to fix
        // it before any column that is reduced. Other spans use the provisional one in the
        // settings.
        const Money percentatge = fUltim == 12 ? fProrrataDefinitiva : MonedaINILG(ctx, QStringLiteral("I_PROR_ANT"));
        return PerCent(parImport, percentatge);
    }

    Money CalculaProrrataDefinitiva()
    {
        // Used as the answer when the sales add up to zero and no percentage can be worked out.
        const Money reserva = MonedaINILG(ctx, QStringLiteral("I_PROR_ANT"));
        tLiniesAssentamentLG linies;
        {
            // Reads book A of the whole exercise, not of the span: the definitive percentage is
            // that of the full year.
            auto query = ctx.GetConnexioEmpresa().Open(QStringLiteral("SELECT * \nFROM LGASS\nWHERE A_CODIGOBD='A' \n")
                                                       + cOrdre);
            LlegeixLiniesAssentamentLG(*query, linies);
        }
        const bool ambLloguers = TexteINILG(ctx, QStringLiteral("I_CLA_ACT")) != QLatin1String("3");
        Money total, numerador;
        int comptador = 0;
        std::size_t i = 0;
        while (i < linies.size()) {
            // A document's sales are gathered by VAT class, since the class decides whether they
            // count in the numerator.
            struct tEntradaProrrata {
                QString Classe;
                Money Import;
            };
            QList<tEntradaProrrata> entrades;
            QString retinguda;  // blank: no class held
            Money vendesInversio, lloguers;
            const tLiniaAssentamentLG primera = linies[i];
            for (; i < linies.size() && MateixDocument(linies[i], primera); ++i) {
                ProcessaMissatgesCada(comptador, 20);
                const tLiniaAssentamentLG& l = linies[i];
                // A sales line often has no class and gets it from the VAT line after it. A line
                // of 700 without class makes an entry with a blank class; when the O line comes,
                // that entry becomes O. A class met before its sales line is held until that line
                // uses it.
                if (retinguda.isEmpty()) {
                    retinguda = l.ClasseIVA;
                    if (!l.ClasseIVA.isEmpty() && !entrades.isEmpty() && entrades.last().Classe.isEmpty())
                        entrades.last().Classe = l.ClasseIVA;
                }
                const QString& s = l.Subcompte;
                const bool base = s.startsWith(u'7') || s.startsWith(u'2') || Grup(s, {"438"})
                                  || (fSenseMarca && Grup(s, {"4309", "4409"}));
                if (!base)
                    continue;
                // Credits are sales; debits, such as returns, reduce them.
                const Money signat = Es(l.DebitHaver, u'H') ? l.Import : -l.Import;
                int trobada = -1;
                for (int e = 0; e < entrades.size(); ++e)
                    if (entrades[e].Classe == retinguda) {
                        trobada = e;
                        break;
                    }
                if (trobada < 0) {
                    entrades.append({QString(), Money()});
                    trobada = int(entrades.size()) - 1;
                }
                entrades[trobada].Import += signat;
                entrades.last().Classe = retinguda;
                retinguda.clear();
                if (s.startsWith(u'2'))
                    vendesInversio += signat;
                if (ambLloguers && Grup(s, {"752"}))
                    lloguers += signat;
            }
            // A document in which no entry ended with a class is left out of both the total and
            // the numerator.
            bool compta = false;
            for (const tEntradaProrrata& e : entrades)
                compta = compta || !e.Classe.isEmpty();
            if (!compta)
                continue;
            for (const tEntradaProrrata& e : entrades) {
                // Class X adds to the total but not to the numerator, and so lowers the
                // percentage.
                total += e.Import;
                if (e.Classe != QLatin1String("X"))
                    numerador += e.Import;
            }
            numerador -= vendesInversio + lloguers;
        }
        const Money percentatge = total.isZero() ? reserva : (numerador * Money(100)) / total;
        // Rounded up to a whole number: 66.2 rounds to 66, which is below it, and becomes 67; 66.7
        // rounds to 67 and stays.
        Money enter = percentatge.roundedTo(0);
        if (enter < percentatge)
            enter += Money(1);
        if (fGravaProrrata)
            GravaProrrata(enter);
        return enter;
    }

    void GravaProrrata(const Money& parPercentatge)
    {
        // Stored as a whole number. The division loses nothing because the percentage was already
        // rounded up.
        const bool gravada = ExecutaSQLAmbOpcions({QStringLiteral("UPDATE LGINI SET I_PROR_SIG=:VALOR")},
                                                  DbParams({{QStringLiteral("VALOR"), parPercentatge.units() / Money::UnitsPerWhole}}),
                                                  &ctx.GetConnexioEmpresa());
        if (gravada) {
            qCInfo(lcIVAComptabilitat).noquote()
                << QStringLiteral("Prorrata definitiva %1 guardada en la contabilidad (LGINI.I_PROR_SIG) de la empresa "
                                  "%2, ejercicio %3")
                       .arg(parPercentatge.toString(), ctx.NumEmpresa(), ctx.Exercici());
            // The settings just written are read again, so that later readings do not give the old
            // value.
            ctx.RefrescaValorsTaulaINI();
        } else {
            // A failure is only logged: the row goes on with the percentage just worked out.
            qCWarning(lcIVAComptabilitat).noquote()
                << QStringLiteral("No se ha podido guardar la prorrata definitiva %1 en la contabilidad de la empresa %2")
                       .arg(parPercentatge.toString(), ctx.NumEmpresa());
        }
    }

    // ---- Writing the row
    void Posa(const QString& parColumna, const Money& parValor) { fFila[parColumna] = parValor; }
    // A column not written yet reads as zero. Derived columns must therefore come after the ones
    // they add up.
    Money V(const QString& parColumna) const { return fFila.value(parColumna); }
    // A name never summed reads as zero, without being created.
    Money T(const char* parTotal) const
    {
        const auto trobat = fTotals.find(std::string_view(parTotal));
        return trobat == fTotals.end() ? Money() : trobat->second;
    }

    // Column names for one rate. QuotaAbansProrrata stays null where there is no column for the
    // quota before pro-rata; setting it is also what makes EscriuTipus add the quota to
    // fIVA_INTRAT.
    struct tColumnesTipus {
        const char* Tipus;
        const char* Base;
        const char* Taxa;
        const char* Quota;
        const char* QuotaAbansProrrata = nullptr;
    };
    // Several rates that share one summary line of the row. Defecte is the rate shown when none of
    // them has a base.
    struct tGrup {
        std::vector<tColumnesTipus> Tipus;
        const char* Base;
        const char* Taxa;
        const char* Quota;
        Money Defecte;
    };

    void EscriuTipus(const tCubeta& parCubeta, const tColumnesTipus& parCols, bool parProrrata)
    {
        const Money tipus = M(parCols.Tipus);
        const Money base = parCubeta.Base(tipus);
        Money quota = parCubeta.Quota(tipus);
        Posa(QLatin1String(parCols.Base), base);
        // The full quota is accrued and only the deduction is reduced. With 210 at 21 and a
        // pro-rata of 50, IVASINTV21 and fIVA_INTRAT take 210 and IVASINTR21 takes 105.
        if (parCols.QuotaAbansProrrata) {
            fIVA_INTRAT = ArrodoneixCentims(fIVA_INTRAT + quota);
            Posa(QLatin1String(parCols.QuotaAbansProrrata), quota);
            if (parProrrata)
                quota = AplicaProrrata(quota);
        }
        Posa(QLatin1String(parCols.Quota), quota);
        // Without a base the rate is not put in the row, so that field of the table is left as it
        // was.
        if (!base.isZero())
            Posa(QLatin1String(parCols.Taxa), tipus);
    }

    void EscriuGrup(const tCubeta& parCubeta, const tGrup& parGrup, bool parTaxaSempre, bool parProrrata)
    {
        Money base, quota;
        int comptats = 0;
        Money recordada = parGrup.Defecte;
        for (const tColumnesTipus& cols : parGrup.Tipus) {
            EscriuTipus(parCubeta, cols, parProrrata);
            // Read back from the row and not from the bucket, so that the quota is the one already
            // reduced by pro-rata.
            const Money b = V(QLatin1String(cols.Base));
            base += b;
            quota += V(QLatin1String(cols.Quota));
            if (!b.isZero()) {
                ++comptats;
                recordada = M(cols.Tipus);
            }
        }
        base = ArrodoneixCentims(base);
        quota = ArrodoneixCentims(quota);
        Posa(QLatin1String(parGrup.Base), base);
        Posa(QLatin1String(parGrup.Quota), quota);
        // With several rates in use the summary shows the effective one: 100 at 18 and 100 at 21
        // give a quota of 39 on 200, so 19.50. With a single rate it shows that rate. With none it
        // shows the default if parTaxaSempre asks for it.
        if (comptats > 1 && !base.isZero())
            Posa(QLatin1String(parGrup.Taxa),
                 ArrodoneixMoneda(2, quota.multipliedBy(Money(100), MoneyRounding::HalfToEven)
                                         .dividedBy(base, MoneyRounding::HalfToEven)));
        else if (parTaxaSempre || !base.isZero() || !quota.isZero())
            Posa(QLatin1String(parGrup.Taxa), recordada);
    }

    void EscriuFamiliaDeduible(const tCubeta& parCubeta, const QString& parPrefix, const char* parTotal, bool parRect,
                               bool parProrrata)
    {
        // The total columns end differently in the two kinds of family: INTERCOR gives INTERCORRB
        // and INTERCORRQ, while INTERINV gives INTERINVEB and INTERINVEQ.
        const bool esCorrent = parPrefix.endsWith(QLatin1String("COR"));
        const QString total = parPrefix + (esCorrent ? u'R' : u'E');
        const QByteArray t(parTotal);
        Money totalBase = T((t + "_B").constData()), totalQuota = T((t + "_Q").constData());
        // Takes the rectifying part back out, as it has its own columns and would be deducted
        // twice. Only the INTER families ever put it in.
        if (parRect) {
            totalBase = ArrodoneixCentims(totalBase - T((t + "_RB").constData()));
            totalQuota = ArrodoneixCentims(totalQuota - T((t + "_RQ").constData()));
        }
        Money sumaQuotes;
        for (const char* tipus : cTipusDeduible) {
            const Money taxa = M(tipus);
            Posa(NomDeduible(parPrefix, u'B', tipus), parCubeta.Base(taxa));
            Money quota = parCubeta.Quota(taxa);
            if (parProrrata)
                quota = AplicaProrrata(quota);
            Posa(NomDeduible(parPrefix, u'Q', tipus), quota);
            sumaQuotes += quota;
        }
        Posa(total + u'B', totalBase);
        // Under pro-rata the total is the sum of the quotas already reduced and rounded rate by
        // rate, so it agrees with the columns shown. The base is not reduced.
        Posa(total + u'Q', parProrrata ? ArrodoneixCentims(sumaQuotes) : totalQuota);
    }

    static QString NomDeduible(const QString& parPrefix, QChar parLletra, const char* parTipus)
    {
        const QString tipus = QLatin1String(parTipus);
        if (tipus.size() == 1)
            return parPrefix + parLletra + tipus;
        const QString prefix = parPrefix.endsWith(QLatin1String("BIZ")) ? parPrefix.left(5) + QStringLiteral("BZ")
                                                                         : parPrefix.left(7);
        return prefix + parLletra + tipus;
    }

    // With parSensePost the table's row is left being appended or edited, its caller to post it.
    void EscriuFila(bool parSensePost = false)
    {
        // Told by the first month of the span: 2012 from month 4 gives 18, from month 7 gives 21.
        // These rates only fill summary lines that have no base; amounts go by the rate on each
        // line.
        const Money general = fAny < 2010 || (fAny == 2010 && fPrimer < 7)   ? Money(16)
                              : fAny < 2012 || (fAny == 2012 && fPrimer < 7) ? Money(18)
                                                                             : Money(21);
        const Money reduit = general == Money(16) ? Money(7) : general == Money(18) ? Money(8) : Money(10);
        const Money recGeneral = general == Money(21) ? M("5.2") : Money(4);
        const Money recReduit = general == Money(21) ? M("1.4") : Money(1);
        // Modes other than 0 and 1 leave the deductible quotas unreduced even if the company has a
        // pro-rata.
        const bool prorrataMode = fProrrata && (fMode == 0 || fMode == 1);

        // Output VAT and surcharge.
        EscriuTipus(fDEV, {"4", "BI_1", "IVA_1", "IVA_DEV_1"}, false);
        EscriuGrup(fDEV, {{{"7", "BI_7", "IVA_7", "IVA_DEV_7"}, {"8", "BI_8", "IVA_8", "IVA_DEV_8"}, {"10", "BI_10", "IVA_10", "IVA_DEV_10"}},
                          "BI_2", "IVA_2", "IVA_DEV_2", reduit},
                   false, false);
        EscriuGrup(fDEV, {{{"16", "BI_16", "IVA_16", "IVA_DEV_16"}, {"18", "BI_18", "IVA_18", "IVA_DEV_18"}, {"21", "BI_21", "IVA_21", "IVA_DEV_21"}},
                          "BI_3", "IVA_3", "IVA_DEV_3", general},
                   false, false);
        EscriuTipus(fREC, {"0.5", "BR_1", "REC_1", "REC_DEV_1"}, false);
        EscriuGrup(fREC, {{{"1", "BR_10", "REC_10", "REC_DEV_10"}, {"1.4", "BR_14", "REC_14", "REC_DEV_14"}},
                          "BR_2", "REC_2", "REC_DEV_2", recReduit},
                   false, false);
        EscriuGrup(fREC, {{{"4", "BR_40", "REC_40", "REC_DEV_40"}, {"5.2", "BR_52", "REC_52", "REC_DEV_52"}},
                          "BR_3", "REC_3", "REC_DEV_3", recGeneral},
                   false, false);
        for (const char* total : {"BI_DEV_RC", "IVA_DEV_RC", "BR_DEV_RC", "REC_DEV_RC"})
            Posa(QLatin1String(total), T(total));
        for (const char* zero : {"MODBABIZ", "MODQUBIZ", "MODBRBIZ", "MODQRBIZ"})
            Posa(QLatin1String(zero), Money());

        // Pro-rata regularisation.
        Money regularitzacio;
        // Has to come before the deductible columns, because AplicaProrrata reads
        // fProrrataDefinitiva in a December span. A fixed percentage in I_PROR_SGF replaces the
        // calculated one, which may nevertheless have been stored by then.
        if (fProrrata && fUltim == 12 && (fMode == 0 || fMode == 1)) {
            if (TeProrrataAnterior(ctx))
                fProrrataDefinitiva = CalculaProrrataDefinitiva();
            const Money fixa = MonedaINILG(ctx, QStringLiteral("I_PROR_SGF"));
            if (!fixa.isZero())
                fProrrataDefinitiva = fixa;
            tResultatCalculaSubcomptes d, h;
            CalculaSubcomptes(ctx, {634}, 1, fPrimer - 1, 0, QString(), 0, false, fIdioma, d);
            CalculaSubcomptes(ctx, {472}, 1, fPrimer - 1, 0, QString(), 0, false, fIdioma, h);
            // The balances come from the months before the span. With 300 in 634, 1000 in 472 and
            // a definitive 80 per cent, the non-deductible part is 200 and the regularisation is
            // 100.
            regularitzacio = d.SaldoDAcu - PerCent(h.SaldoHAcu, Money(100) - fProrrataDefinitiva);
        }
        Posa(QStringLiteral("REG_PRORR"), regularitzacio);

        // Intra-community acquisitions, accrued.
        EscriuTipus(fINTRA, {"4", "BI_INTRA1", "IVIN_1", "IVA_INTRA1"}, false);
        EscriuGrup(fINTRA, {{{"7", "BI_INTRA7", "IVIN_7", "IVA_INTRA7"}, {"8", "BI_INTRA8", "IVIN_8", "IVA_INTRA8"}, {"10", "BI_INTRA10", "IVIN_10", "IVAINTRA10"}},
                            "BI_INTRA2", "IVIN_2", "IVA_INTRA2", reduit},
                   true, false);
        EscriuGrup(fINTRA, {{{"16", "BI_INTRA16", "IVIN_16", "IVAINTRA16"}, {"18", "BI_INTRA18", "IVIN_18", "IVAINTRA18"}, {"21", "BI_INTRA21", "IVIN_21", "IVAINTRA21"}},
                            "BI_INTRA3", "IVIN_3", "IVA_INTRA3", general},
                   true, false);
        // An assignment, so it must stay between the two blocks: after the INTRA columns it reads,
        // and before the SINTRA ones, where EscriuTipus adds their quotas on top. IVA_INTRAT is
        // written later, with both.
        fIVA_INTRAT = ArrodoneixCentims(V(QStringLiteral("IVA_INTRA1")) + V(QStringLiteral("IVA_INTRA7"))
                                        + V(QStringLiteral("IVA_INTRA8")) + V(QStringLiteral("IVAINTRA10"))
                                        + V(QStringLiteral("IVAINTRA16")) + V(QStringLiteral("IVAINTRA18"))
                                        + V(QStringLiteral("IVAINTRA21")));

        // EU reverse charge, deductible (quotas before and after pro-rata).
        EscriuTipus(fSINTRA, {"4", "BISINTRA1", "IVSIN1", "IVASINTRA1", "IVASINTRV1"}, prorrataMode);
        EscriuGrup(fSINTRA, {{{"7", "BISINTRA7", "IVSIN7", "IVASINTRA7", "IVASINTRV7"}, {"8", "BISINTRA8", "IVSIN8", "IVASINTRA8", "IVASINTRV8"}, {"10", "BISINTRA10", "IVSIN10", "IVASINTR10", "IVASINTV10"}},
                             "BISINTRA2", "IVSIN2", "IVASINTRA2", reduit},
                   true, prorrataMode);
        EscriuGrup(fSINTRA, {{{"16", "BISINTRA16", "IVSIN16", "IVASINTR16", "IVASINTV16"}, {"18", "BISINTRA18", "IVSIN18", "IVASINTR18", "IVASINTV18"}, {"21", "BISINTRA21", "IVSIN21", "IVASINTR21", "IVASINTV21"}},
                             "BISINTRA3", "IVSIN3", "IVASINTRA3", general},
                   true, prorrataMode);

        // Deductible families and the service breakdowns.
        EscriuFamiliaDeduible(fINTERCOR, QStringLiteral("INTERCOR"), "INTERCOR", true, prorrataMode);
        EscriuFamiliaDeduible(fINTERINV, QStringLiteral("INTERINV"), "INTERINV", true, prorrataMode);
        // No rectifying part to take out: in the import and intra-community rules such documents
        // go straight to the RC totals and never into these.
        EscriuFamiliaDeduible(fIMPORCOR, QStringLiteral("IMPORCOR"), "IMPORCOR", false, prorrataMode);
        EscriuFamiliaDeduible(fIMPORINV, QStringLiteral("IMPORINV"), "IMPORINV", false, prorrataMode);
        EscriuFamiliaDeduible(fINTRACOR, QStringLiteral("INTRACOR"), "INTRACOR", false, prorrataMode);
        EscriuFamiliaDeduible(fINTRAINV, QStringLiteral("INTRAINV"), "INTRAINV", false, prorrataMode);
        // The breakdowns are given whole, with no pro-rata and no total column.
        for (const auto& [cubeta, prefix] : {std::pair<const tCubeta*, const char*>{&fINTRABIZ, "INTRABIZ"},
                                             {&fIMPORBIZ, "IMPORBIZ"}, {&fINTERBIZ, "INTERBIZ"}})
            for (const char* tipus : cTipusDeduible) {
                Posa(NomDeduible(QLatin1String(prefix), u'B', tipus), cubeta->Base(M(tipus)));
                Posa(NomDeduible(QLatin1String(prefix), u'Q', tipus), cubeta->Quota(M(tipus)));
            }

        // Totals of the classification.
        for (const char* total : {"BI_ISP", "IVA_ISP", "ISP_RC", "BI_ISP_CM", "IVA_ISP_CM", "ISP_CM_RC", "IVA_RC_ISP_COM",
                                  "BI_ISP_VEN", "SERV_ISP", "BI_DED_1", "IVA_DED_1", "BI_DED_2", "IVA_DED_2", "IVA_PEN_AD",
                                  "BI_DED_RC", "IVA_DED_RC", "BI_EXINTR", "BI_EXENTA", "BI_EXENTAC", "BI_NDCOMP",
                                  "BI_EXENND", "IVCJ_V_BI", "IVCJ_V_QU", "IVCJ_C_BI", "IVCJ_C_QU", "IVA_AGRARB",
                                  "IVA_AGRARQ", "ENTBIENINV"})
            Posa(QLatin1String(total), T(total));
        Posa(QStringLiteral("BI_DED_3"),
             fMode == 0 && fAny >= 2014 ? ArrodoneixCentims(T("BI_EXINTR") + T("ISPUE")) : T("DED3"));
        // Takes the quotas from the buckets, before any pro-rata, for every deductible rate.
        Money ivaDed3;
        for (const char* tipus : cTipusDeduible)
            ivaDed3 += fINTRA.Quota(M(tipus)) + fSINTRA.Quota(M(tipus));
        Posa(QStringLiteral("IVA_DED_3"), ArrodoneixCentims(ivaDed3));
        // Kept aside because the column is overwritten with the reduced quota, while IVA_DEDC
        // below needs the full one.
        const Money agrariAbansProrrata = T("IVA_AGRARQ");
        if (prorrataMode)
            Posa(QStringLiteral("IVA_AGRARQ"), AplicaProrrata(agrariAbansProrrata));

        // Adds columns already in the row; one that is not there yet counts as zero, without
        // warning.
        const auto suma = [&](std::initializer_list<const char*> parColumnes) {
            Money s;
            for (const char* c : parColumnes)
                s += V(QLatin1String(c));
            return ArrodoneixCentims(s);
        };
        Posa(QStringLiteral("BI_INTRAT"), suma({"BI_INTRA1", "BI_INTRA2", "BI_INTRA3", "BISINTRA1", "BISINTRA2", "BISINTRA3"}));
        Posa(QStringLiteral("IVA_INTRAT"), fIVA_INTRAT);

        Money devengat = suma({"IVA_DEV_1", "IVA_DEV_2", "IVA_DEV_3", "IVA_DEV_RC", "REC_DEV_1", "REC_DEV_2", "REC_DEV_3",
                               "REC_DEV_RC", "IVA_INTRAT"});
        // Reverse charge from outside the EU group is accrued here. The EU part is subtracted
        // because IVA_INTRAT has already brought it.
        if (fAny >= 2014)
            devengat = ArrodoneixCentims(devengat + V(QStringLiteral("IVA_ISP")) - V(QStringLiteral("IVA_ISP_CM")));
        Posa(QStringLiteral("IVA_DEVT"), devengat);

        const Money dotzeTermes = suma({"INTERCORRQ", "INTERINVEQ", "IMPORCORRQ", "IMPORINVEQ", "INTRACORRQ", "IVASINTRA1",
                                        "IVASINTRA2", "IVASINTRA3", "INTRAINVEQ", "IVA_DED_RC", "IVA_AGRARQ", "REG_PRORR"});
        Money deduible;
        // Three ways to the deductible VAT. Under pro-rata it is the sum of reduced columns and
        // the regularisation, and IVA_DEDC keeps the figure before reduction. In mode 0 from 2014
        // it comes from the families by kind of operation. In the remaining cases it comes from
        // the general IVA_DED totals.
        if (prorrataMode) {
            deduible = dotzeTermes;
            Posa(QStringLiteral("IVA_DEDC"),
                 ArrodoneixCentims(V(QStringLiteral("IVA_DED_1")) + V(QStringLiteral("IVA_DED_2"))
                                   + V(QStringLiteral("IVA_DED_3")) + agrariAbansProrrata + V(QStringLiteral("IVA_ISP"))
                                   - V(QStringLiteral("IVA_ISP_CM"))));
        } else if (fMode == 0 && fAny >= 2014) {
            deduible = ArrodoneixCentims(dotzeTermes - V(QStringLiteral("REG_PRORR")));
        } else {
            deduible = suma({"IVA_DED_1", "IVA_DED_2", "IVA_DED_3", "IVA_AGRARQ"});
        }
        Posa(QStringLiteral("IVA_DEDT"), deduible);

        // The amount carried from before is an input: it is read from the table's row or from the
        // constructor and is not among the columns written below.
        const Money compensacio =
            taula ? Money::fromVariant(taula->FieldValue(QStringLiteral("COMP_ANTER"))) : fCompensacio;
        const Money diferencia = devengat - deduible;
        Posa(QStringLiteral("DIFERENCIA"), diferencia);
        // With 500 accrued, 300 deductible, nothing in IVA_PEN_AD and 50 to compensate, the result
        // is 150.
        Posa(QStringLiteral("RESULTADO"), V(QStringLiteral("IVA_PEN_AD")) + diferencia - compensacio);
        Posa(QStringLiteral("SUMA_BI"), suma({"BI_1", "BI_2", "BI_3", "BI_DEV_RC", "BI_INTRA1", "BI_INTRA2", "BI_INTRA3",
                                              "BISINTRA1", "BISINTRA2", "BISINTRA3", "BI_ISP"}));
        const Money sumaIVA = suma({"IVA_DEV_1", "IVA_DEV_2", "IVA_DEV_3", "IVA_DEV_RC", "IVA_INTRAT", "IVA_ISP"});
        Posa(QStringLiteral("SUMA_IVA"), sumaIVA);
        Posa(QStringLiteral("SUMA_DEDUC"), dotzeTermes);
        // A second result, by the breakdown of operations: it always subtracts the twelve columns,
        // whatever way was chosen for IVA_DEDT.
        const Money resultatRG = ArrodoneixCentims(sumaIVA + V(QStringLiteral("REC_DEV_1")) + V(QStringLiteral("REC_DEV_2"))
                                                   + V(QStringLiteral("REC_DEV_3")) + V(QStringLiteral("REC_DEV_RC"))
                                                   - dotzeTermes);
        Posa(QStringLiteral("RESUL_RG"), resultatRG);
        Posa(QStringLiteral("RESUL_ANO"),
             ArrodoneixCentims(V(QStringLiteral("IVA_PEN_AD")) + resultatRG - compensacio));

        if (!taula)
            return;
        // A row already being appended or edited is used as it is, so a caller can prepare it
        // beforehand.
        if (!taula->Modifying())
            taula->Edit();
        // Only the columns put in fFila are written; the rest of the row keeps its values.
        for (auto it = fFila.cbegin(); it != fFila.cend(); ++it)
            taula->SetFieldValue(it.key(), it.value().toVariant());
        if (!parSensePost)
            taula->Post();
    }

    tM72DadesDeThread& ctx;
    tM72TaulaMemoria* const taula;
    const int fAny, fPrimer, fUltim, fMode, fIdioma;
    // The caller's own variable. It is only ever set to true, so the caller gives it its starting
    // value, and it has to outlive this object.
    bool& fCaixa;
    const bool fGravaProrrata;
    const tLiniesComptabilitatLG* const fLiniesLlegides;
    const Money fCompensacio;

    int fAnyFi = 0;
    QString fSerieRectificativa;
    bool fIVACaixa = false, fSenseMarca = true, fAnteriorConnectada = false, fProrrata = false, fAmbRectifica = false;
    bool fPerDocuments = false;
    // Read only while setting up; the lists are copied from it, not shared.
    const tCalculIVA* fProveidorsDe = nullptr;
    int fComptador = 0;
    using tTercerVist = std::pair<QString, QString>;  // NIF, country
    struct tHashTercer {
        std::size_t operator()(const tTercerVist& parTercer) const { return qHashMulti(0, parTercer.first, parTercer.second); }
    };
    std::unordered_map<tTercerVist, std::pair<bool, bool>, tHashTercer> fTercersVistos;  // abroad, EU
    QDate fDataI, fDataF;
    QString fSelectLlibres;
    tLiniesAssentamentLG fLinies, fPagaments, fLlibres, fLlibresAnteriors;
    std::optional<tFinestraLiniesLG> fFinestra;  // the span's lines, when given
    QHash<QString, std::size_t> fIndexPagaments, fIndexLlibres, fIndexLlibresAnteriors;
    bool fCarregats = false;
    QSet<QString> fProveidorsCaixa;
    bool fHiHaProveidorsCaixa = false;
    // Code and number of the documents already added to the IVCJ totals.
    QSet<QString> fComptats;

    // Base and quota by rate: output VAT, surcharge, acquisitions accrued and EU reverse charge,
    // then the deductible families, current (COR) and investment (INV), and the service breakdowns
    // (BIZ), which repeat amounts held in other buckets.
    tCubeta fDEV, fREC, fINTRA, fSINTRA, fINTERCOR, fINTERINV, fIMPORCOR, fIMPORINV, fINTRACOR, fINTRAINV, fINTERBIZ,
        fIMPORBIZ, fINTRABIZ;
    // By name without building a text for each sum.
    struct tHashNom {
        using is_transparent = void;
        std::size_t operator()(std::string_view parNom) const { return std::hash<std::string_view>()(parNom); }
    };
    std::unordered_map<std::string, Money, tHashNom, std::equal_to<>> fTotals;

    // Running sums of the open group. The first follows the settled percentage; the gross ones are
    // of the whole invoice and feed the IVCJ totals.
    Money fSumaBase, fSumaBaseBruta, fQuotaBruta;
    bool fInversio = false, fServei = false, fUE = false, fEstranger = false, fRectificativa = false;

    // Zero until EscriuFila sets it, which it does only in a December span with pro-rata.
    Money fProrrataDefinitiva;
    Money fIVA_INTRAT;
    QHash<QString, Money> fFila;
};

}  // namespace

// Fills the current row of parTaula and posts it. Without parLinies the span is queried from the
// database. parCaixa is set to true when a settled cash-basis invoice is found and is otherwise
// left alone.
void CalculaIVAPeriode(tM72DadesDeThread& parContext, tM72TaulaMemoria& parTaula, int parAny, int parPrimerMes,
                       int parUltimMes, int parMode, int parIdioma, bool& parCaixa, bool parGravaProrrata,
                       const tLiniesComptabilitatLG* parLinies)
{
    tCalculIVA(parContext, &parTaula, parAny, parPrimerMes, parUltimMes, parMode, parIdioma, parCaixa, parGravaProrrata,
               parLinies)
        .Executa();
}

// The same figures without a table, in mode 0. The definitive pro-rata is not stored and the
// cash-basis flag is not reported.
QHash<QString, Money> CalculaFilaIVAPeriode(tM72DadesDeThread& parContext, int parAny, int parPrimerMes,
                                            int parUltimMes, const Money& parCompensacio, int parIdioma,
                                            const tLiniesComptabilitatLG* parLinies)
{
    bool caixa = false;
    tCalculIVA calcul(parContext, nullptr, parAny, parPrimerMes, parUltimMes, 0, parIdioma, caixa, false, parLinies,
                      parCompensacio);
    calcul.Executa();
    QHash<QString, Money> fila = calcul.Fila();
    // The row does not include its own input, so it is added here for a reader that expects the
    // full set of columns.
    fila.insert(QStringLiteral("COMP_ANTER"), parCompensacio);
    return fila;
}

namespace {

// Several spans' computations on one walk of the lines read once: each line goes to the
// computation of every span it is in, a document at a time, as that span's own walk would
// give it, and each applies its own rules to it. A line is held while a document holds it.
void RecorreJunts(const tLiniesComptabilitatLG& parLinies, const std::vector<tCalculIVA*>& parCalculs)
{
    if (parCalculs.empty())
        return;
    // One source covers from the earliest start to the latest end. Lines in a gap between spans
    // are read too, but belong to none of them and are let go at once.
    QDate inici = parCalculs.front()->Inici(), fi = parCalculs.front()->Fi();
    for (const tCalculIVA* calcul : parCalculs) {
        inici = std::min(inici, calcul->Inici());
        fi = std::max(fi, calcul->Fi());
    }
    struct tObert {
        tDocumentLG Document;
        std::size_t Primera = 0;  // the position of its first line in the walk
    };
    // One open document per span, as each span may be in the middle of a different one.
    std::vector<tObert> oberts(parCalculs.size());
    // The held lines from position primeraGuardada on; those let go are used again, so that a
    // line's texts are assigned over the last ones instead of made anew.
    std::deque<std::unique_ptr<tLiniaAssentamentLG>> linies, lliures;
    std::size_t primeraGuardada = 0;
    int comptador = 0;
    tFontLiniesLG font = parLinies.DelPeriode(inici, fi);
    for (std::size_t posicio = 0;; ++posicio) {
        // A line takes about a microsecond: events every 200 keep the window live.
        ProcessaMissatgesCada(comptador, 200);
        if (lliures.empty()) {
            linies.push_back(std::make_unique<tLiniaAssentamentLG>());
        } else {
            linies.push_back(std::move(lliures.back()));
            lliures.pop_back();
        }
        // The documents keep pointers to this line. It lives on the heap by itself, so the pointer
        // stays good when the deques grow or when its owner moves from one to the other.
        tLiniaAssentamentLG& l = *linies.back();
        if (!font(l))
            break;
        // Starts as if no line were held, this one included; each open document then lowers it to
        // its own first line.
        std::size_t primeraTinguda = posicio + 1;
        for (std::size_t k = 0; k < parCalculs.size(); ++k) {
            tObert& obert = oberts[k];
            if (parCalculs[k]->EsDelPeriode(l)) {
                // A new document closes the one that is open. Only a line within the span can do
                // so: lines of other dates in between are not seen, just as in a walk of that span
                // alone.
                if (!obert.Document.empty() && !MateixDocument(l, *obert.Document.front())) {
                    parCalculs[k]->RecorreDocument(obert.Document);
                    obert.Document.clear();
                }
                if (obert.Document.empty())
                    obert.Primera = posicio;
                obert.Document.push_back(&l);
            }
            if (!obert.Document.empty())
                primeraTinguda = std::min(primeraTinguda, obert.Primera);
        }
        // Everything before the earliest line still held is free. If one span's document began at
        // position 10 and another's at 12, lines up to 9 go back for reuse. It comes after all
        // spans have looked at the line, as any of them may keep it.
        for (; primeraGuardada < primeraTinguda; ++primeraGuardada) {
            lliures.push_back(std::move(linies.front()));
            linies.pop_front();
        }
    }
    // No later line comes to close the last documents, so they are handed over here.
    for (std::size_t k = 0; k < parCalculs.size(); ++k)
        if (!oberts[k].Document.empty())
            parCalculs[k]->RecorreDocument(oberts[k].Document);
}

}  // namespace

void CalculaIVAPeriodesJunts(tM72DadesDeThread& parContext, std::vector<tPeriodeIVAJunt>& parPeriodes, int parIdioma,
                             const tLiniesComptabilitatLG& parLinies)
{
    std::vector<std::unique_ptr<tCalculIVA>> calculs;
    std::vector<tCalculIVA*> punters;
    // Each computation keeps a reference to its period's Caixa, so parPeriodes must not change
    // size until all have finished.
    for (tPeriodeIVAJunt& p : parPeriodes) {
        p.Caixa = false;
        calculs.push_back(std::make_unique<tCalculIVA>(parContext, p.Taula, p.Any, p.PrimerMes, p.UltimMes, p.Mode,
                                                       parIdioma, p.Caixa, p.GravaProrrata, &parLinies,
                                                       p.Compensacio));
        // The first computation has no one to borrow from; the others copy the suppliers it read.
        calculs.back()->PreparaPerDocuments(calculs.size() > 1 ? calculs.front().get() : nullptr);
        punters.push_back(calculs.back().get());
    }
    RecorreJunts(parLinies, punters);
    // The rows are written only after the shared walk has fed every span, in the order in which
    // the periods were given.
    for (std::size_t k = 0; k < parPeriodes.size(); ++k) {
        calculs[k]->Acaba(parPeriodes[k].SensePost);
        if (!parPeriodes[k].Taula) {
            parPeriodes[k].Fila = calculs[k]->Fila();
            parPeriodes[k].Fila.insert(QStringLiteral("COMP_ANTER"), parPeriodes[k].Compensacio);
        }
    }
}

namespace {

// Bits of a single byte, as one line can pass several of these tests.
enum : std::uint8_t { cLiniaDeLiquidacio = 1, cLiniaNoInicial = 2, cLiniaCodiCV = 4 };

}  // namespace

tLiniesComptabilitatLG::tLiniesComptabilitatLG(tM72DadesDeThread& parContext)
{
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    fAmbRectifica = TeColumnaRectifica(connexio);
    // The same tests as the readers' own conditions, made by the engine with its collation.
    auto query = connexio.Open(
        SelectLinies(fAmbRectifica, QStringLiteral(",CASE WHEN (A_CODIGOBD<>'Z') THEN 1 ELSE 0 END AS TX_LINIA_LIQ,"
                                                   "CASE WHEN (A_NUM_DOCS<>'_') THEN 1 ELSE 0 END AS TX_LINIA_NOINI,"
                                                   "CASE WHEN ((A_CODIGO='C') OR (A_CODIGO='V')) THEN 1 ELSE 0 END "
                                                   "AS TX_LINIA_CV"),
                     cColumnesLinia)
        + QStringLiteral("\n") + cOrdre);
    // The three test columns are found by name, after the ones the line reader takes. A NULL code
    // or book fails its comparison and gives 0, just as a WHERE would leave the line out.
    const int liquidacio = query->FieldIndex(QStringLiteral("TX_LINIA_LIQ"));
    const int noInicial = query->FieldIndex(QStringLiteral("TX_LINIA_NOINI"));
    const int codiCV = query->FieldIndex(QStringLiteral("TX_LINIA_CV"));
    tLectorLiniesAssentamentLG lector(*query);
    // The marks are 0/1 whole numbers: read as the engine gives them, with no QVariant made.
    const auto marca = [&lector](int parColumna, std::uint8_t parBit) {
        return lector.Enter(parColumna) != 0 ? parBit : std::uint8_t(0);
    };
    tLiniaAssentamentLG linia;
    // The same line object is read over and over; Desa stores what it needs of it before the next
    // reading.
    while (lector.Seguent(linia))
        Desa(linia, marca(liquidacio, cLiniaDeLiquidacio) | marca(noInicial, cLiniaNoInicial) | marca(codiCV, cLiniaCodiCV));
}

bool tLiniesComptabilitatLG::HiHaCompraOVendaDespresDe(const QDate& parData) const
{
    // Strictly later than the given day. The test against 0 keeps undated lines out whatever date
    // is asked.
    const qint64 data = parData.toJulianDay();
    for (std::size_t i = 0; i < fLinies.size(); ++i)
        if ((fMarques[i] & cLiniaCodiCV) && fLinies[i].Data != 0 && fLinies[i].Data > data)
            return true;
    return false;
}

// Packs a line: amounts as units, the date as a day number, and texts as positions in tables. The
// marks go to a second vector that must stay in step with fLinies, index by index.
void tLiniesComptabilitatLG::Desa(const tLiniaAssentamentLG& l, std::uint8_t parMarques)
{
    tLinia c;
    c.Import = l.Import.units();
    c.TipusIVA = l.TipusIVA.units();
    c.NumDocN = l.NumDocN;
    c.Linia = l.Linia;
    // Zero stands for no date; the readers turn it back into an invalid date or into one before
    // all others.
    c.Data = l.Data.isValid() ? qint32(l.Data.toJulianDay()) : 0;
    // The order of this list, and of the two below, is what the reading side counts on:
    // RecuperaAssentament and Recupera ask for the texts by number, so class is 4 and rectifying
    // mark 6. Adding a text in the middle shifts the rest.
    c.Codis = fCodis.Posicio({&l.Codi, &l.CodiBD, &l.NumDocE, &l.NumDocS, &l.ClasseIVA, &l.DebitHaver, &l.Rectifica});
    c.Tercer = fTercers.Posicio({&l.Subcompte, &l.NIF, &l.CodiPais, &l.ProIVACaixa, &l.Concepte, &l.NomFiscal,
                                 &l.Domicili, &l.Localitat, &l.Comentari});
    c.Textos = fTextos.Posicio({&l.Descripcio, &l.Observacions});
    fLinies.push_back(c);
    fMarques.push_back(parMarques);
}

namespace {

// A line read over another's texts: a text that already holds the same characters in the same
// place (a document's lines share their codes) is left as it is, without touching its count.
void AssignaText(QString& parDesti, const QString& parText)
{
    // Null is compared as well because a null and an empty text both have size zero, yet are
    // different values to a reader.
    if (parDesti.constData() != parText.constData() || parDesti.size() != parText.size()
        || parDesti.isNull() != parText.isNull())
        parDesti = parText;
}

}  // namespace

void tLiniesComptabilitatLG::RecuperaAssentament(const tLinia& c, tLiniaAssentamentLG& l) const
{
    // Restores only what belongs to the entry itself. The third party's fields, the remarks and
    // the rectifying mark are left as they were, so a caller that reuses a line must fill or clear
    // them.
    const auto& codis = fCodis.At(c.Codis);
    AssignaText(l.Codi, codis.at(0));
    AssignaText(l.CodiBD, codis.at(1));
    AssignaText(l.NumDocE, codis.at(2));
    AssignaText(l.NumDocS, codis.at(3));
    l.NumDocN = c.NumDocN;
    l.Data = c.Data == 0 ? QDate() : QDate::fromJulianDay(c.Data);
    l.Linia = c.Linia;
    AssignaText(l.Descripcio, fTextos.At(c.Textos).at(0));
    AssignaText(l.ClasseIVA, codis.at(4));
    l.TipusIVA = Money::fromUnits(c.TipusIVA);
    l.Import = Money::fromUnits(c.Import);
    AssignaText(l.Subcompte, fTercers.At(c.Tercer).at(0));
    AssignaText(l.DebitHaver, codis.at(5));
}

void tLiniesComptabilitatLG::Recupera(const tLinia& c, tLiniaAssentamentLG& l) const
{
    RecuperaAssentament(c, l);
    const auto& codis = fCodis.At(c.Codis);
    const auto& tercer = fTercers.At(c.Tercer);
    const auto& textos = fTextos.At(c.Textos);
    AssignaText(l.NIF, tercer.at(1));
    AssignaText(l.CodiPais, tercer.at(2));
    AssignaText(l.ProIVACaixa, tercer.at(3));
    AssignaText(l.Rectifica, codis.at(6));
    AssignaText(l.Concepte, tercer.at(4));
    AssignaText(l.NomFiscal, tercer.at(5));
    AssignaText(l.Domicili, tercer.at(6));
    AssignaText(l.Localitat, tercer.at(7));
    AssignaText(l.Comentari, tercer.at(8));
    AssignaText(l.Observacions, textos.at(1));
}

// Makes a source that gives one matching line per call and false at the end. Each source carries
// its own position, so several can run over the same lines. It reads this object directly, which
// therefore has to outlive it.
tFontLiniesLG tLiniesComptabilitatLG::Font(std::uint8_t parMarca, const QDate& parInici, const QDate& parFi) const
{
    // An invalid start means no lower limit. Undated lines count as the lowest value, so they come
    // out only in that case.
    const qint64 inici = parInici.isValid() ? parInici.toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 fi = parFi.toJulianDay();
    return [this, parMarca, inici, fi, i = std::size_t(0)](tLiniaAssentamentLG& parLinia) mutable {
        for (; i < fLinies.size(); ++i) {
            const tLinia& c = fLinies[i];
            // A line without a date is before every date, as a NULL date was.
            const qint64 data = c.Data == 0 ? std::numeric_limits<qint64>::min() : c.Data;
            if ((fMarques[i] & parMarca) && data >= inici && data <= fi) {
                // The position moves past the line before returning, so that the next call goes on
                // from there.
                Recupera(fLinies[i++], parLinia);
                return true;
            }
        }
        return false;
    };
}

tFontLiniesLG tLiniesComptabilitatLG::FinsA(const QDate& parFi, tTercerLG parTercer) const
{
    const qint64 fi = parFi.toJulianDay();
    // By the third party's position among the distinct ones: asked of parTercer the first time.
    return [this, fi, parTercer = std::move(parTercer), tercers = std::vector<const tLiniaAssentamentLG*>(),
            demanats = std::vector<bool>(), i = std::size_t(0)](tLiniaAssentamentLG& parLinia) mutable {
        for (; i < fLinies.size(); ++i) {
            const tLinia& c = fLinies[i];
            const qint64 data = c.Data == 0 ? std::numeric_limits<qint64>::min() : c.Data;
            if (!(fMarques[i] & cLiniaNoInicial) || data > fi)
                continue;
            // Moved on before the line is filled, because every path from here returns it.
            ++i;
            RecuperaAssentament(c, parLinia);
            // RecuperaAssentament does not touch this field, and parLinia may still hold another
            // line's.
            parLinia.Rectifica.clear();
            // Both vectors grow as new positions appear, so only the third parties met take room.
            if (c.Tercer >= tercers.size()) {
                tercers.resize(c.Tercer + 1, nullptr);
                demanats.resize(c.Tercer + 1, false);
            }
            // A null answer is a valid one, so a separate flag tells "asked, none found" from "not
            // asked yet". The answers are kept as pointers, which must stay valid for as long as
            // the source is used.
            if (!demanats[c.Tercer]) {
                tercers[c.Tercer] = parTercer(parLinia.Subcompte);
                demanats[c.Tercer] = true;
            }
            if (const tLiniaAssentamentLG* t = tercers[c.Tercer]) {
                AssignaText(parLinia.NIF, t->NIF);
                AssignaText(parLinia.CodiPais, t->CodiPais);
                AssignaText(parLinia.ProIVACaixa, t->ProIVACaixa);
                AssignaText(parLinia.Concepte, t->Concepte);
                AssignaText(parLinia.NomFiscal, t->NomFiscal);
                AssignaText(parLinia.Domicili, t->Domicili);
                AssignaText(parLinia.Localitat, t->Localitat);
                AssignaText(parLinia.Comentari, t->Comentari);
                AssignaText(parLinia.Observacions, t->Observacions);
            } else {
                // Without a third party the fields are emptied, or they would show those of the
                // line read before.
                for (QString* camp : {&parLinia.NIF, &parLinia.CodiPais, &parLinia.ProIVACaixa, &parLinia.Concepte,
                                      &parLinia.NomFiscal, &parLinia.Domicili, &parLinia.Localitat, &parLinia.Comentari,
                                      &parLinia.Observacions})
                    camp->clear();
            }
            return true;
        }
        return false;
    };
}

tFontLiniesLG tLiniesComptabilitatLG::DelPeriode(const QDate& parInici, const QDate& parFi) const
{
    return Font(cLiniaDeLiquidacio, parInici, parFi);
}

tFontLiniesLG tLiniesComptabilitatLG::FinsA(const QDate& parFi) const
{
    // No start date, so undated lines are included.
    return Font(cLiniaNoInicial, QDate(), parFi);
}

bool EsDescripcioExerciciAnterior(tM72DadesDeThread& parContext, const QString& parText)
{
    // A description without the mark is accepted as one of the previous exercise.
    const int posicio = parText.indexOf(QLatin1String("E:"));
    if (posicio < 0)
        return true;
    // The four characters after "E:" are the year. With an exercise ending in 2024, "E:2023" is
    // accepted and "E:2022" is not.
    return TexteAEnter(parText.mid(posicio + 2, 4)) == DataINILG(parContext, QStringLiteral("I_FIN_EJER")).year() - 1;
}
