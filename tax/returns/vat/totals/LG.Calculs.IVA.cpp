/*
 * Computes the VAT figures of an accounting company for one period or a whole year and leaves them
 * in a one-row temporary table. One list of column names defines that table, and the row
 * arithmetic reads and writes by those names. For each period the code settles the calendar year,
 * then the compensation brought forward from account 47000, then the row itself, because each step
 * feeds the next. Yearly work can also derive settlement figures from the rows of all the periods
 * and from balances of the accounts under 47. Those balances are either queried on each request or
 * read once and summed in memory.
 */
#include "LG.Calculs.IVA.h"

#include "AccountingSettings.h"
#include "DbConnection.h"
#include "LG.Calculs.PagamentFraccionat.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"

#include <QRegularExpression>

#include <optional>

namespace {

// SkipEmptyParts lets a list carry stray spaces without producing an empty column name.
QStringList Noms(const char* parLlista)
{
    return QString::fromLatin1(parLlista).split(u' ', Qt::SkipEmptyParts);
}

// Builds the base (B) and quota (Q) names of one family, shortening the family so that each name
// stays ten characters long. INTERCOR gives INTERCORRB and INTERCORRQ, then INTERCORB4 for a
// one-digit suffix and INTERCOB10 for a two-digit one. INTERBIZ gets no total pair and gives
// INTERBIZB4 and INTERBZB10.
QStringList ColumnesDeduibles(const char* parFamilia)
{
    const QString f = QLatin1String(parFamilia);
    const bool biz = f.endsWith(QLatin1String("BIZ"));
    QStringList noms;
    if (!biz) {
        const QChar lletra = f.endsWith(QLatin1String("COR")) ? u'R' : u'E';
        noms << f + lletra + u'B' << f + lletra + u'Q';
    }
    for (const char* tipus : {"4", "7", "8", "10", "16", "18", "21"}) {
        const QString t = QLatin1String(tipus);
        const QString prefix = t.size() == 1 ? f : (biz ? f.left(5) + QStringLiteral("BZ") : f.left(7));
        noms << prefix + u'B' + t << prefix + u'Q' + t;
    }
    return noms;
}

// The order of the names here is the order of the table's fields. SumaSegonTram pairs two tables
// by field index, so both have to come from this single list.
QStringList ConstrueixColumnes()
{
    QStringList c;
    // Adjacent literals are joined with nothing between them, so the space that ends each broken
    // line is what keeps two names apart.
    c << Noms("BI_1 IVA_1 IVA_DEV_1 BI_2 IVA_2 IVA_DEV_2 BI_3 IVA_3 IVA_DEV_3 BI_7 IVA_7 IVA_DEV_7 BI_8 IVA_8 "
              "IVA_DEV_8 BI_10 IVA_10 IVA_DEV_10 BI_16 IVA_16 IVA_DEV_16 BI_18 IVA_18 IVA_DEV_18 BI_21 IVA_21 IVA_DEV_21");
    c << Noms("BI_DEV_RC IVA_DEV_RC");
    c << Noms("BR_1 REC_1 REC_DEV_1 BR_2 REC_2 REC_DEV_2 BR_3 REC_3 REC_DEV_3 BR_10 REC_10 REC_DEV_10 BR_14 REC_14 "
              "REC_DEV_14 BR_40 REC_40 REC_DEV_40 BR_52 REC_52 REC_DEV_52");
    c << Noms("BR_DEV_RC REC_DEV_RC");
    // The names are not regular: two-digit suffixes lose a character, as in IVA_INTRA8 against
    // IVAINTRA10, or IVASINTRV8 against IVASINTV10 in the next group. Code that builds such a name
    // from a number has to follow this.
    c << Noms("BI_INTRA1 IVIN_1 IVA_INTRA1 BI_INTRA2 IVIN_2 IVA_INTRA2 BI_INTRA3 IVIN_3 IVA_INTRA3 BI_INTRA7 IVIN_7 "
              "IVA_INTRA7 BI_INTRA8 IVIN_8 IVA_INTRA8 BI_INTRA10 IVIN_10 IVAINTRA10 BI_INTRA16 IVIN_16 IVAINTRA16 "
              "BI_INTRA18 IVIN_18 IVAINTRA18 BI_INTRA21 IVIN_21 IVAINTRA21");
    c << Noms("BISINTRA1 IVSIN1 IVASINTRV1 IVASINTRA1 BISINTRA2 IVSIN2 IVASINTRV2 IVASINTRA2 BISINTRA3 IVSIN3 "
              "IVASINTRV3 IVASINTRA3 BISINTRA7 IVSIN7 IVASINTRV7 IVASINTRA7 BISINTRA8 IVSIN8 IVASINTRV8 IVASINTRA8 "
              "BISINTRA10 IVSIN10 IVASINTV10 IVASINTR10 BISINTRA16 IVSIN16 IVASINTV16 IVASINTR16 BISINTRA18 IVSIN18 "
              "IVASINTV18 IVASINTR18 BISINTRA21 IVSIN21 IVASINTV21 IVASINTR21");
    c << Noms("BI_INTRAT IVA_INTRAT");
    c << Noms("BI_ISP IVA_ISP ISP_RC BI_ISP_CM IVA_ISP_CM ISP_CM_RC IVA_RC_ISP_COM BI_ISP_VEN");
    c << Noms("BI_DED_1 IVA_DED_1 BI_DED_2 IVA_DED_2 BI_DED_3 IVA_DED_3 BI_DED_RC IVA_DED_RC");
    c << Noms("IVA_DEVT IVA_DEDT IVA_DEDC");
    c << Noms("BI_EXINTR BI_EXENTA BI_EXENTAC BI_EXENND BI_NDCOMP");
    c << Noms("IVA_AGRARB IVA_AGRARQ REG_PRORR IVA_PEN_AD COMP_ANTER ENTBIENINV DIFERENCIA RESULTADO SUMA_BI SUMA_IVA "
              "SUMA_DEDUC RESUL_RG RESUL_ANO");
    c << Noms("RELI_IIVA RELI_DEVM RELI_ACOM RELI_ADEV FALTA_IBAN RESLIQ_95 RESLIQ_96 RESLIQ_97 RESLIQ_98");
    c << Noms("SERV_ISP");
    for (const char* familia : {"INTERCOR", "INTERINV", "IMPORCOR", "IMPORINV", "INTRACOR", "INTRAINV"})
        c << ColumnesDeduibles(familia);
    c << Noms("IVCJ_V_BI IVCJ_V_QU IVCJ_C_BI IVCJ_C_QU");
    c << Noms("MODBABIZ MODQUBIZ MODBRBIZ MODQRBIZ CBCBABIZ CBCQUBIZ GASBABIZ GASQUBIZ BINBABIZ BINQUBIZ");
    for (const char* familia : {"INTRABIZ", "IMPORBIZ", "INTERBIZ"})
        c << ColumnesDeduibles(familia);
    return c;
}

// Tells a rate from an amount by the name alone: IVA_21 and IVSIN21 match, while IVA_DEV_21 and
// IVA_DED_1 do not, since digits must follow the prefix directly. A new amount column named like
// IVA_5 would be taken for a rate and left out when two spans are added.
bool EsColumnaTaxa(const QString& parNom)
{
    static const QRegularExpression taxa(QStringLiteral("^(IVA_|REC_|IVIN_|IVSIN)\\d+$"));
    return taxa.match(parNom).hasMatch();
}

Money Valor(tM72TaulaMemoria& parTaula, const char* parColumna)
{
    return Money::fromVariant(parTaula.FieldValue(QLatin1String(parColumna)));
}

// A column missing from the row yields a default Money, which counts as zero in the sums. A
// misspelt name therefore raises no error; it just drops out of the result.
Money Valor(const QHash<QString, Money>& parFila, const char* parColumna)
{
    return parFila.value(QLatin1String(parColumna));
}

}  // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
const QStringList& ColumnesTaulaIVA()
{
    static const QStringList columnes = ConstrueixColumnes();
    return columnes;
}

tM72DefTaula DefinicioTaulaIVA(const QString& parNom)
{
    // The fields are the same under either name: built once and shared by every table made.
    static const std::shared_ptr<tM72DefinicioCamps> camps = [] {
        auto c = std::make_shared<tM72DefinicioCamps>();
        for (const QString& nom : ColumnesTaulaIVA()) {
            if (nom == QLatin1String("FALTA_IBAN"))
                c->Add(nom, tCaracter, tcNormal, 1, 0, d_Total);
            else
                c->Add(nom, tMoneda, tcNormal, EsColumnaTaxa(nom) ? 5 : 17, 2, d_Total);
        }
        return c;
    }();
    tM72DefTaula def;
    def.Nom = parNom;
    def.TipusBaseDades = tM72BD_Temporal;
    // The field definitions are shared, not copied, so changing them through one table's
    // definition would change them for the others too.
    def.DefCamps = camps;
    return def;
}

namespace {

// The months a span's sum adds, as the balances' query writes its sum (ConstrueixSumaMesos):
// month 0 alone for 0 to 0, a span that ends before it starts going round the year.
std::vector<int> MesosSuma(int parPrimerMes, int parUltimMes)
{
    // Traced: 1 to 3 gives 1, 2, 3; 10 to 2 gives 10, 11, 12, 1, 2; 7 to 0 gives 7 to 12, because
    // the second stretch, 1 to 0, adds nothing. The last form does occur, when CompensacioAnterior
    // subtracts one from January in a year that starts in July.
    std::vector<int> mesos;
    const auto afegeix = [&mesos](int parDe, int parA) {
        for (int mes = parDe; mes <= parA; ++mes)
            mesos.push_back(mes);
    };
    if (parPrimerMes == 0 && parUltimMes == 0)
        return {0};
    if (parPrimerMes == 1 || parUltimMes >= parPrimerMes)
        afegeix(parPrimerMes, parUltimMes);
    if (parUltimMes < parPrimerMes) {
        afegeix(parPrimerMes, 12);
        afegeix(1, parUltimMes);
    }
    return mesos;
}

}  // namespace

// Only the range is noted here; the balances are read on the first Calcula that can use them.
tSaldosComptesLG::tSaldosComptesLG(tM72DadesDeThread& parContext, qint64 parPrimer, qint64 parDarrer)
    : fContext(parContext), fPrimer(parPrimer), fDarrer(parDarrer)
{
}

// Reads the rows of the whole range in a single query. The values are fetched by position: 0 is
// the account number, 1 and 2 the previous balances, 3 to 15 the debits of months 0 to 12 and 16
// to 28 the credits. The column list and these offsets have to change together.
void tSaldosComptesLG::Llegeix()
{
    QString columnes = QStringLiteral("S_NUMERO,S_SALANT_D,S_SALANT_H");
    for (const char* costat : {"D", "H"})
        for (int mes = 0; mes <= 12; ++mes)
            columnes += QStringLiteral(",S_SUMA%1_%2").arg(mes, 2, 10, QLatin1Char('0')).arg(QLatin1String(costat));
    auto query = fContext.GetConnexioEmpresa().Open(
        QStringLiteral("SELECT ") + columnes + QStringLiteral(" FROM LGSBC WHERE (S_NUMERO>=:PRIMER) AND (S_NUMERO<=:DARRER)"),
        DbParams({{QStringLiteral("PRIMER"), fPrimer}, {QStringLiteral("DARRER"), fDarrer}}));
    const auto diners = [&query](int parColumna) { return Money::fromVariant(query->Value(parColumna)); };
    while (query->Next()) {
        tFila fila;
        fila.Numero = query->Value(0).toLongLong();
        fila.AnteriorDeure = diners(1);
        fila.AnteriorHaver = diners(2);
        for (int mes = 0; mes <= 12; ++mes) {
            fila.Deure[std::size_t(mes)] = diners(3 + mes);
            fila.Haver[std::size_t(mes)] = diners(16 + mes);
        }
        fFiles.push_back(std::move(fila));
    }
    // Set even when no row was found, so an empty range is not queried again. Balances changed
    // after this point are not seen by this object.
    fLlegides = true;
}

// Gives the figures CalculaSubcomptes would give, but from the rows in memory. The result is reset
// before it is filled, so one result object can serve several calls.
void tSaldosComptesLG::Calcula(qint64 parCompte, int parPrimerMes, int parUltimMes, int parJoc, int parTipus,
                               int parIdioma, tResultatCalculaSubcomptes& r)
{
    const auto [inferior, superior] = RangSubcomptes(parCompte);
    const std::vector<int> mesos = MesosSuma(parPrimerMes, parUltimMes);
    // The rows in memory answer only for set 0, a positive account whose subaccounts all lie
    // within the loaded range, and a span with at least one month. Anything else goes to the
    // query. Without the range test, an account partly outside the range would come back with too
    // small a balance and no error.
    if (parJoc != 0 || parCompte <= 0 || inferior < fPrimer || superior > fDarrer || (parTipus != 3 && mesos.empty())) {
        CalculaSubcomptes(fContext, {parCompte}, parPrimerMes, parUltimMes, parJoc, QString(), parTipus, false, parIdioma, r);
        return;
    }
    if (!fLlegides)
        Llegeix();
    // Each figure is the sum of the query's rows, one a group of three digits: the same sum of
    // the subaccounts (the balances' columns take no NULL).
    r = tResultatCalculaSubcomptes();
    Money deure00, haver00;
    for (const tFila& f : fFiles) {
        if (f.Numero < inferior || f.Numero > superior)
            continue;
        // Type 3 asks only for opening figures, so the monthly sums stay at zero and an empty span
        // is accepted.
        if (parTipus != 3)
            for (const int mes : mesos) {
                r.SaldoDMes += f.Deure[std::size_t(mes)];
                r.SaldoHMes += f.Haver[std::size_t(mes)];
            }
        deure00 += f.Deure[0];
        haver00 += f.Haver[0];
        r.SaldoAnt += f.AnteriorDeure - f.AnteriorHaver;
    }
    // Accumulated figures are the span's months plus month 0. With 100 of debit in month 0 and 40
    // in months 1 to 3, SaldoDMes is 40 and SaldoDAcu is 140, while SaldoIni takes month 0 alone.
    r.SaldoDAcu = r.SaldoDMes + deure00;
    r.SaldoHAcu = r.SaldoHMes + haver00;
    r.SaldoIni = deure00 - haver00;
}

int DonaAnyExercici(tM72DadesDeThread& parContext)
{
    return DataINILG(parContext, QStringLiteral("I_INI_EJER")).year();
}

// Finds the calendar year in which a period's months fall, starting from the year in which the
// accounting year begins. Period 1 is special: if purchases or sales are dated after the
// accounting year's end, the year of the user's date is taken, provided that date is valid.
int DonaAnyPeriode(tM72DadesDeThread& parContext, const QString& parPeriode, int parPrimerMes, int parUltimMes,
                   const tLiniesComptabilitatLG* parLinies)
{
    const QDate inici = DataINILG(parContext, QStringLiteral("I_INI_EJER"));
    int any = inici.year();
    if (parPeriode.trimmed() == QLatin1String("1")) {
        const QDate fi = DataINILG(parContext, QStringLiteral("I_FIN_EJER"));
        bool posteriors = false;
        // Both branches ask the same question, whether a C or V entry is dated after the year's
        // end. Lines already in memory spare the query.
        if (parLinies) {
            posteriors = parLinies->HiHaCompraOVendaDespresDe(fi);
        } else {
            tM72ArrayOfVariant valors;
            DonaValorsSQL(QStringLiteral("SELECT A_CODIGO FROM LGASS WHERE (A_FECHA>:pA_FECHA) AND "
                                         "((A_CODIGO=:pA_CODIGOC) OR (A_CODIGO=:pA_CODIGOV))"),
                          DbParams({{QStringLiteral("pA_FECHA"), fi},
                                    {QStringLiteral("pA_CODIGOC"), QStringLiteral("C")},
                                    {QStringLiteral("pA_CODIGOV"), QStringLiteral("V")}}),
                          &parContext.GetConnexioEmpresa(), valors);
            posteriors = !valors.isEmpty();
        }
        if (posteriors && parContext.DataUsuari().isValid())
            any = parContext.DataUsuari().date().year();
    }
    // Handles accounting years that do not start in January. With a start on 1 July of year Y,
    // January to March of Y ends before the start and so moves to Y+1, while July to September
    // stays in Y. A period that straddles the start also stays, because its last day is not before
    // it.
    if (QDate(any, parPrimerMes, 1) < inici && QDate(any, parUltimMes, DiesDelMes(parUltimMes, any)) < inici)
        ++any;
    return any;
}

namespace {

// The accounts' figures, from the balances read once when there are some.
void SaldoComptes(tM72DadesDeThread& parContext, tSaldosComptesLG* parSaldos, qint64 parCompte, int parPrimerMes,
                  int parUltimMes, int parIdioma, tResultatCalculaSubcomptes& parResultat, int parJoc = 0,
                  int parTipus = 0)
{
    if (parSaldos)
        parSaldos->Calcula(parCompte, parPrimerMes, parUltimMes, parJoc, parTipus, parIdioma, parResultat);
    else
        CalculaSubcomptes(parContext, {parCompte}, parPrimerMes, parUltimMes, parJoc, QString(), parTipus, false,
                          parIdioma, parResultat);
}

// Returns the debit balance of account 47000 that a period can bring forward. The opening balance,
// the closing balance or a balance partway through the year is chosen according to where the
// period stands.
Money CompensacioAnterior(tM72DadesDeThread& parContext, const QString& parPeriode, int parUltimMes,
                          const QDate& parIniciPeriode, int parJoc, int parIdioma,
                          tSaldosComptesLG* parSaldos = nullptr)
{
    tResultatCalculaSubcomptes r;
    // Each call refills the same r and returns a reference to it, so a second call would overwrite
    // the figures of the first. Every path below makes just one.
    const auto saldo = [&](int parPrimer, int parUltim, int parTipus) -> const tResultatCalculaSubcomptes& {
        SaldoComptes(parContext, parSaldos, 47000, parPrimer, parUltim, parIdioma, r, parJoc, parTipus);
        return r;
    };
    const QDate inici = DataINILG(parContext, QStringLiteral("I_INI_EJER"));
    const QDate fi = DataINILG(parContext, QStringLiteral("I_FIN_EJER"));
    const QString periode = parPeriode.trimmed();
    // The period's number is compared with the month in which the year starts, so "1" is the first
    // period of a year starting in January. Empty text is excluded, and text that is not a number
    // converts to 0, which matches no month.
    const bool primerPeriode = !periode.isEmpty() && periode.toInt() == inici.month();
    // The period starts after the accounting year has ended, as happens when DonaAnyPeriode moves
    // period 1 to the user's year. What is brought forward is then this year's closing balance,
    // opening included.
    if (primerPeriode && parIniciPeriode > fi) {
        const tResultatCalculaSubcomptes& s = saldo(inici.month(), fi.month(), 0);
        return s.SaldoDAcu - s.SaldoHAcu;
    }
    // In the first period nothing precedes it within the year, so only the opening balance counts.
    if (primerPeriode)
        return saldo(0, 0, 3).SaldoIni;
    // Takes the opening balance and the months up to the one before the period's last. For a
    // second quarter in a calendar year, parUltimMes is 6 and months 1 to 5 are added, so entries
    // made in April and May are included.
    const tResultatCalculaSubcomptes& s = saldo(inici.month(), parUltimMes - 1, 0);
    return s.SaldoDAcu - s.SaldoHAcu;
}

// The last period's amounts (not its rates) added to the year's months before it; the second
// table is let go.
void SumaSegonTram(tM72TaulaMemoria& parTaula, tM72TaulaMemoria& parSegona, tM72ConnexioTemporal& parConnexio)
{
    // The first table must stand on its posted row. Both tables share one field list, so index i
    // is the same column in each.
    parTaula.Edit();
    for (int i = 0; i < parSegona.FieldCount(); ++i) {
        const MemoryField& camp = parSegona.Field(i);
        // Rates describe both spans alike and must not be added: 21 and 21 would become 42. They
        // are the currency fields of length 5.
        if (camp.Kind != MemoryFieldKind::Currency || camp.Longitud <= 5)
            continue;
        // A null in the second span leaves the first value as it is, null included, instead of
        // turning it into a zero.
        const QVariant afegit = parSegona.FieldValue(i);
        if (afegit.isNull())
            continue;
        const Money suma = Money::fromVariant(parTaula.FieldValue(i)) + Money::fromVariant(afegit);
        parTaula.SetFieldValue(i, ArrodoneixCentims(suma).toVariant());
    }
    parTaula.Post();
    // From here on the caller's reference to the second table must not be used.
    parConnexio.AlliberaTaula(parSegona);
}

}  // namespace

// Only sets the field: the caller must already have the row open through Append or Edit, and must
// post it later. The unnamed month parameter plays no part in the result.
void CalculaCompensacioAnterior(tM72DadesDeThread& parContext, tM72TaulaMemoria& parTaula, const QString& parPeriode,
                                int, int parUltimMes, const QDate& parIniciPeriode, int parJoc, int parIdioma,
                                tSaldosComptesLG* parSaldos)
{
    parTaula.SetFieldValue(QStringLiteral("COMP_ANTER"), CompensacioAnterior(parContext, parPeriode, parUltimMes,
                                                                             parIniciPeriode, parJoc, parIdioma,
                                                                             parSaldos)
                                                             .toVariant());
}

// The year is settled first because the compensation depends on the period's start date, which is
// built from it. The row comes back as a hash of column names, with no temporary table.
QHash<QString, Money> DonaFilaIVAPeriode(tM72DadesDeThread& parContext, const QString& parPeriode, int parPrimerMes,
                                         int parUltimMes, int parIdioma, const tLiniesComptabilitatLG* parLinies)
{
    const int any = DonaAnyPeriode(parContext, parPeriode, parPrimerMes, parUltimMes, parLinies);
    const Money compensacio = CompensacioAnterior(parContext, parPeriode.trimmed(), parUltimMes,
                                                  QDate(any, parPrimerMes, 1), 0, parIdioma);
    return CalculaFilaIVAPeriode(parContext, any, parPrimerMes, parUltimMes, compensacio, parIdioma, parLinies);
}

namespace {

// The settlements' periods of the year, each with its year and COMP_ANTER, to be computed.
std::vector<tPeriodeIVAJunt> PeriodesLiquidacions(tM72DadesDeThread& parContext, const QString& parTipusPeriode,
                                                  int parIdioma, const tLiniesComptabilitatLG* parLinies,
                                                  tSaldosComptesLG* parSaldos = nullptr)
{
    // Any type other than "M" is treated as quarterly. Quarter p covers months 3p-2 to 3p, so the
    // second runs from 4 to 6.
    const bool mensual = parTipusPeriode == QLatin1String("M");
    std::vector<tPeriodeIVAJunt> periodes;
    for (int p = 1; p <= (mensual ? 12 : 4); ++p) {
        tPeriodeIVAJunt periode;
        periode.PrimerMes = mensual ? p : 3 * p - 2;
        periode.UltimMes = mensual ? p : 3 * p;
        const QString nom = QString::number(p);
        periode.Any = DonaAnyPeriode(parContext, nom, periode.PrimerMes, periode.UltimMes, parLinies);
        periode.Compensacio = CompensacioAnterior(parContext, nom, periode.UltimMes,
                                                  QDate(periode.Any, periode.PrimerMes, 1), 0, parIdioma, parSaldos);
        periodes.push_back(std::move(periode));
    }
    return periodes;
}

// The default for parSaldos belongs to this declaration; C++ does not allow the definition further
// down to repeat it.
void FiguresLiquidacions(tM72DadesDeThread& parContext, const QString& parTipusPeriode, bool parDevolucionsMensuals,
                         int parIdioma, const std::vector<tPeriodeIVAJunt>& parPeriodes, Money& parRESLIQ_95,
                         Money& parRESLIQ_96, Money& parRESLIQ_97, Money& parRESLIQ_98, Money* parUltimResultat,
                         tSaldosComptesLG* parSaldos = nullptr);

}  // namespace

// Mode 0 computes one period and mode 1 the year, with settlement figures if asked for; any other
// mode returns the table without a row. The table is made on parConnexio, which is replaced here,
// so the caller has to keep that connection while reading the table and drop any table taken from
// the previous one.
tM72TaulaMemoria& DonaDadesIVAComptabilitat(tM72DadesDeThread& parContext,
                                            std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                            const QString& parPeriode, int parPrimerMes, int parUltimMes,
                                            const QString& parTipusPeriode, bool parDevolucionsMensuals, int parMode,
                                            int parIdioma, bool& parCaixa, bool parXifresLiquidacions,
                                            bool parGravaProrrata, const tLiniesComptabilitatLG* parLinies)
{
    parCaixa = false;
    const bool mensual = parTipusPeriode == QLatin1String("M");
    // First month of the year's last period: December when monthly, October when quarterly. It is
    // where the year is split in two below.
    const int primerMesUltimPeriode = mensual ? 12 : 10;
    Money ultimResultat, resliq95, resliq96, resliq97, resliq98;
    const bool liquidacions = parMode == 1 && parXifresLiquidacions;
    // On lines read once the settlements' periods and the year are computed on one walk of them.
    const bool junts = liquidacions && parLinies;
    std::vector<tPeriodeIVAJunt> periodes;
    // The accounts 47 of its settlements and compensations, read once for the importers.
    std::optional<tSaldosComptesLG> llegits;
    if (junts)
        llegits.emplace(parContext, 47000000, 47599999);
    // When this is null, each balance asked for further down goes to the query instead.
    tSaldosComptesLG* const saldos = llegits ? &*llegits : nullptr;
    if (junts) {
        periodes = PeriodesLiquidacions(parContext, parTipusPeriode, parIdioma, parLinies, saldos);
    } else if (liquidacions) {
        // The last period is the last of the settlements' periods: computed once for both.
        CalculaResultatsLiquidacions(parContext, parTipusPeriode, parDevolucionsMensuals, parIdioma, resliq95, resliq96,
                                     resliq97, resliq98, parLinies, &ultimResultat);
    }
    parConnexio.reset();
    tM72TaulaMemoria& taula = CreaTaulaTemporal(parConnexio, DefinicioTaulaIVA(), false);
    int any = 0;
    // A single period may fall in another calendar year than the one the accounts start in, so its
    // year is worked out; the whole year takes the starting one.
    if (parMode == 0)
        any = DonaAnyPeriode(parContext, parPeriode, parPrimerMes, parUltimMes, parLinies);
    else if (parMode == 1)
        any = DonaAnyExercici(parContext);
    else
        return taula;

    // The row has to be open before the compensation is written into it, and it stays open for the
    // period's calculation.
    taula.Append();
    CalculaCompensacioAnterior(parContext, taula, parPeriode, parPrimerMes, parUltimMes, QDate(any, parPrimerMes, 1), 0,
                               parIdioma, saldos);
    // Months before the last period take the previous year's pro-rata, the last period the
    // definitive one, and the regularisation is computed once.
    const bool dosTrams = parMode == 1
                          && (TeProrrataAnterior(parContext)
                              || !MonedaINILG(parContext, QStringLiteral("I_PROR_SGF")).isZero());
    if (junts) {
        // The vector holds the settlement periods first and the year's own spans after them; this
        // count marks the border between the two.
        const std::size_t liquidacionsPeriodes = periodes.size();
        // Queues a span of the year that writes into a table. The settlement periods carry no
        // table, and their figures are read from Fila.
        const auto tram = [&](tM72TaulaMemoria& parTaula, int parPrimer, int parUltim) {
            tPeriodeIVAJunt periode;
            periode.Taula = &parTaula;
            periode.Any = any;
            periode.PrimerMes = parPrimer;
            periode.UltimMes = parUltim;
            periode.Mode = parMode;
            periode.GravaProrrata = parGravaProrrata;
            periodes.push_back(std::move(periode));
        };
        tM72TaulaMemoria* segona = nullptr;
        // A quarterly year becomes months 1 to 9 and 10 to 12, a monthly one 1 to 11 and 12. The
        // second span needs a table of its own, under another name on the same connection, until
        // the two are added.
        if (dosTrams) {
            tram(taula, parPrimerMes, primerMesUltimPeriode - 1);
            segona = &CreaTaulaTemporal(parConnexio, DefinicioTaulaIVA(QStringLiteral("LGTEMP")), false);
            segona->Append();
            tram(*segona, primerMesUltimPeriode, parUltimMes);
        } else {
            tram(taula, parPrimerMes, parUltimMes);
            // The settlements' figures below complete the same row: it is posted once with them.
            periodes.back().SensePost = true;
        }
        CalculaIVAPeriodesJunts(parContext, periodes, parIdioma, *parLinies);
        // Only the year's own spans decide the flag; the settlement periods before the border are
        // passed over.
        for (std::size_t k = liquidacionsPeriodes; k < periodes.size(); ++k)
            parCaixa = parCaixa || periodes[k].Caixa;
        // The year's spans have to go before the figures are drawn: FiguresLiquidacions adds up
        // every period it is given and takes the last element as the last settlement period. Left
        // in, the year would count as one more period.
        periodes.resize(liquidacionsPeriodes);
        FiguresLiquidacions(parContext, parTipusPeriode, parDevolucionsMensuals, parIdioma, periodes, resliq95,
                            resliq96, resliq97, resliq98, &ultimResultat, saldos);
        if (segona)
            SumaSegonTram(taula, *segona, *parConnexio);
    } else if (dosTrams) {
        CalculaIVAPeriode(parContext, taula, any, parPrimerMes, primerMesUltimPeriode - 1, parMode, parIdioma, parCaixa,
                          parGravaProrrata, parLinies);
        tM72TaulaMemoria& segona = CreaTaulaTemporal(parConnexio, DefinicioTaulaIVA(QStringLiteral("LGTEMP")), false);
        segona.Append();
        // The second span reports into its own flag so that it cannot overwrite a true left by the
        // first.
        bool caixaSegona = false;
        CalculaIVAPeriode(parContext, segona, any, primerMesUltimPeriode, parUltimMes, parMode, parIdioma, caixaSegona,
                          parGravaProrrata, parLinies);
        parCaixa = parCaixa || caixaSegona;
        SumaSegonTram(taula, segona, *parConnexio);
    } else {
        CalculaIVAPeriode(parContext, taula, any, parPrimerMes, parUltimMes, parMode, parIdioma, parCaixa,
                          parGravaProrrata, parLinies);
    }

    if (liquidacions) {
        // These start at zero because CalculaRelacioLiquidacions assigns some of them only in
        // certain cases.
        Money iiva, devm, acom, adev;
        const bool potRetornar =
            CalculaRelacioLiquidacions(parContext, TexteINILG(parContext, QStringLiteral("I_IBAN")),
                                       parDevolucionsMensuals, parIdioma, ultimResultat, iiva, devm, acom, adev, saldos);
        // The row is still open if its post was held back by SensePost; otherwise it has been
        // posted and must be reopened before fields are set.
        if (!taula.Modifying())
            taula.Edit();
        taula.SetFieldValue(QStringLiteral("RELI_IIVA"), iiva.toVariant());
        taula.SetFieldValue(QStringLiteral("RELI_DEVM"), devm.toVariant());
        taula.SetFieldValue(QStringLiteral("RELI_ACOM"), acom.toVariant());
        taula.SetFieldValue(QStringLiteral("RELI_ADEV"), adev.toVariant());
        taula.SetFieldValue(QStringLiteral("FALTA_IBAN"), potRetornar ? QStringLiteral("N") : QStringLiteral("S"));
        taula.SetFieldValue(QStringLiteral("RESLIQ_95"), resliq95.toVariant());
        taula.SetFieldValue(QStringLiteral("RESLIQ_96"), resliq96.toVariant());
        taula.SetFieldValue(QStringLiteral("RESLIQ_97"), resliq97.toVariant());
        taula.SetFieldValue(QStringLiteral("RESLIQ_98"), resliq98.toVariant());
        taula.Post();
    }
    return taula;
}

// Moves the table to its first row and reads the figures from there. Only the main base is a sum,
// so it alone is rounded; the others are taken as stored.
void DonaBasesIVAComptabilitat(tM72TaulaMemoria& parTaula, tM72DadesDeThread&, Money& parBases, Money& parBasesCaixa,
                               Money& parExemptesIntracomunitaries, Money& parExemptes, Money& parExemptesSenseDeduccio,
                               Money& parInversioSubjecteVendes, Money& parEntregaBensInversio)
{
    parTaula.First();
    parBases = ArrodoneixCentims(Valor(parTaula, "BI_1") + Valor(parTaula, "BI_10") + Valor(parTaula, "BI_21"));
    parBasesCaixa = Valor(parTaula, "IVCJ_V_BI");
    parExemptesIntracomunitaries = Valor(parTaula, "BI_EXINTR");
    parExemptes = Valor(parTaula, "BI_EXENTA");
    parExemptesSenseDeduccio = Valor(parTaula, "BI_EXENND");
    parInversioSubjecteVendes = Valor(parTaula, "BI_ISP_VEN");
    parEntregaBensInversio = Valor(parTaula, "ENTBIENINV");
}

namespace {

// The result of a last period from its row.
Money ResultatUltimPeriode(tM72DadesDeThread& parContext, const QHash<QString, Money>& t)
{
    Money resultat;
    // First the tax due: output tax, surcharges and the self-assessed quotas. Deductions and the
    // compensation come off afterwards.
    for (const char* c : {"IVA_DEV_1", "IVA_DEV_7", "IVA_DEV_8", "IVA_DEV_10", "IVA_DEV_16", "IVA_DEV_18", "IVA_DEV_21",
                          "IVA_DEV_RC", "REC_DEV_1", "REC_DEV_10", "REC_DEV_14", "REC_DEV_40", "REC_DEV_52",
                          "IVA_INTRA1", "IVA_INTRA7", "IVA_INTRA8", "IVAINTRA10", "IVAINTRA16", "IVAINTRA18",
                          "IVAINTRA21", "IVASINTRA1", "IVASINTRA7", "IVASINTRA8", "IVASINTR10", "IVASINTR16",
                          "IVASINTR18", "IVASINTR21"})
        resultat += Valor(t, c);
    // The same pro-rata test that splits the year in two. With pro-rata, the deduction is built
    // from the quotas of each family plus the regularisation in REG_PRORR; without it, the
    // deductible totals are enough.
    if (TeProrrataAnterior(parContext) || !MonedaINILG(parContext, QStringLiteral("I_PROR_SGF")).isZero()) {
        for (const char* c : {"INTERCORRQ", "INTERINVEQ", "IMPORCORRQ", "IMPORINVEQ", "INTRACORRQ", "IVASINTRA1",
                              "IVASINTRA2", "IVASINTRA3", "INTRAINVEQ", "IVA_AGRARQ", "REG_PRORR"})
            resultat -= Valor(t, c);
    } else {
        for (const char* c : {"IVA_DED_1", "IVA_DED_2", "IVA_DED_3", "IVA_AGRARQ"})
            resultat -= Valor(t, c);
    }
    // A negative result is in the company's favour: 1000 due, 700 deducted and 400 brought forward
    // give -100. CalculaRelacioLiquidacions relies on this sign.
    return resultat - Valor(t, "COMP_ANTER");
}

}  // namespace

// The last month is fixed at 12, so parPrimerMes alone decides whether the period is a month or a
// quarter.
Money CalculaResultatUltimPeriode(tM72DadesDeThread& parContext, int parPeriode, int parPrimerMes, int parIdioma,
                                  const tLiniesComptabilitatLG* parLinies)
{
    return ResultatUltimPeriode(
        parContext, DonaFilaIVAPeriode(parContext, QString::number(parPeriode), parPrimerMes, 12, parIdioma, parLinies));
}

// Shares out a negative last result between compensation and refund, and returns whether the data
// suffice. It is false only when account 4709 has a balance, the last result is negative and there
// is no IBAN; the caller then stores "S" in FALTA_IBAN. Amounts that do not apply are left
// untouched, so callers pass them as zero.
bool CalculaRelacioLiquidacions(tM72DadesDeThread& parContext, const QString& parIBAN, bool parDevolucionsMensuals,
                                int parIdioma, const Money& parUltimResultat, Money& parRELI_IIVA,
                                Money& parRELI_DEVM, Money& parRELI_ACOM, Money& parRELI_ADEV, tSaldosComptesLG* parSaldos)
{
    tResultatCalculaSubcomptes r;
    SaldoComptes(parContext, parSaldos, 47500000, 1, 12, parIdioma, r);
    // r is refilled by the next call, so each figure must be taken from it first. SaldoHMes leaves
    // out the opening month.
    parRELI_IIVA = r.SaldoHMes;
    SaldoComptes(parContext, parSaldos, 4709, 1, 12, parIdioma, r);
    const Money pendents = ArrodoneixCentims(r.SaldoDAcu - r.SaldoHAcu);
    // Removing the opening balance leaves the year's own debits: an opening debit of 300 and 200
    // more during the year accumulate to 500, and 500 less 300 is 200.
    if (parDevolucionsMensuals)
        parRELI_DEVM = r.SaldoDAcu - r.SaldoIni;
    const bool resultat = pendents.isZero() || parUltimResultat >= Money() || !parIBAN.isEmpty();
    const Money absolut = parUltimResultat < Money() ? -parUltimResultat : Money();
    // With a last result of -250 and a balance on 4709, an IBAN sends 250 to RELI_ADEV, and
    // without one the 250 goes to RELI_ACOM. With no balance on 4709 it goes to RELI_ACOM either
    // way.
    if (!pendents.isZero() && !parIBAN.isEmpty()) {
        if (parUltimResultat < Money())
            parRELI_ADEV = absolut;
    } else if (parUltimResultat < Money()) {
        parRELI_ACOM = absolut;
    }
    // An amount already shown as monthly refunds excludes the refund of the last result, so this
    // runs after the split above.
    if (!parRELI_DEVM.isZero())
        parRELI_ADEV = Money();
    return resultat;
}

// Computes the periods one by one and then draws the figures from their rows. parRESLIQ_95 is
// added to rather than assigned, and parRESLIQ_96 is written only with monthly refunds, so both
// should come in as zero.
void CalculaResultatsLiquidacions(tM72DadesDeThread& parContext, const QString& parTipusPeriode,
                                  bool parDevolucionsMensuals, int parIdioma, Money& parRESLIQ_95, Money& parRESLIQ_96,
                                  Money& parRESLIQ_97, Money& parRESLIQ_98, const tLiniesComptabilitatLG* parLinies,
                                  Money* parUltimResultat)
{
    std::vector<tPeriodeIVAJunt> periodes = PeriodesLiquidacions(parContext, parTipusPeriode, parIdioma, parLinies);
    for (tPeriodeIVAJunt& p : periodes)
        // Only a few figures of each period are asked: its row is kept without a table.
        p.Fila = CalculaFilaIVAPeriode(parContext, p.Any, p.PrimerMes, p.UltimMes, p.Compensacio, parIdioma, parLinies);
    FiguresLiquidacions(parContext, parTipusPeriode, parDevolucionsMensuals, parIdioma, periodes, parRESLIQ_95,
                        parRESLIQ_96, parRESLIQ_97, parRESLIQ_98, parUltimResultat);
}

namespace {

// The settlements' figures from their periods' rows.
void FiguresLiquidacions(tM72DadesDeThread& parContext, const QString& parTipusPeriode, bool parDevolucionsMensuals,
                         int parIdioma, const std::vector<tPeriodeIVAJunt>& parPeriodes, Money& parRESLIQ_95,
                         Money& parRESLIQ_96, Money& parRESLIQ_97, Money& parRESLIQ_98, Money* parUltimResultat,
                         tSaldosComptesLG* parSaldos)
{
    const bool mensual = parTipusPeriode == QLatin1String("M");
    // Only periods with tax to pay are added; negative ones do not offset them. Results of 100,
    // -40 and 60 give 160.
    for (const tPeriodeIVAJunt& p : parPeriodes) {
        const Money resultat = Valor(p.Fila, "RESULTADO");
        if (resultat > Money())
            parRESLIQ_95 += resultat;
    }
    // back() is the last period only because PeriodesLiquidacions lists them in calendar order.
    if (parUltimResultat && !parPeriodes.empty())
        *parUltimResultat = ResultatUltimPeriode(parContext, parPeriodes.back().Fila);
    tResultatCalculaSubcomptes r;
    const int primerMes = mensual ? 12 : 10;
    SaldoComptes(parContext, parSaldos, 4700, primerMes, 12, parIdioma, r);
    // Debits of the last period's months alone, with neither the opening balance nor the earlier
    // months.
    parRESLIQ_97 = r.SaldoDMes;
    SaldoComptes(parContext, parSaldos, 4709, primerMes, 12, parIdioma, r);
    parRESLIQ_98 = ArrodoneixCentims(r.SaldoDMes - r.SaldoHMes);
    if (parDevolucionsMensuals) {
        SaldoComptes(parContext, parSaldos, 4709, 1, 12, parIdioma, r);
        // The same derivation as RELI_DEVM. When it is not zero, the last period's figure is
        // cleared, so a refund is not shown under both columns.
        parRESLIQ_96 = r.SaldoDAcu - r.SaldoIni;
        if (!parRESLIQ_96.isZero())
            parRESLIQ_98 = Money();
    }
}

}  // namespace
