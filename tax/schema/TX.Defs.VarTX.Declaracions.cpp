/*
 * Answers questions about a model's declarations and writes the SQL that creates or deletes them
 * for a company and a range of periods. Table definitions come from a database context, the
 * caller's or the main thread's, and an unknown table name ends in an exception. The deletion and
 * creation methods run nothing: they append statements to the caller's list and leave :EMPRESA as
 * a parameter for whoever executes them. The remaining code sums result boxes, converts period
 * codes and builds the period variable of a report.
 */
#include "TX.Defs.VarTX.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"

#include <QHash>

namespace {

// Caselles holds field names joined with "+", the form SumaCampsDataset splits; an empty text sums
// to zero.
struct tCasellaResultat {
    const char* Model;
    const char* Caselles;
    const char* Tipus;
};

constexpr tCasellaResultat cCasellesResultat[] = {
    {"111", "D_030", "C"},       {"115", "D_005", "C"}, {"123", "D_008", "C"}, {"130", "D_019", "C"},
    {"131", "D_015", "C"},       {"202", "D_003+D_034", "C"},               {"303", "D_071", "C"},
    {"180", "", "C/S"},          {"184", "", "C/S"},    {"190", "", "C/S"},    {"193", "", "C/S"},
    {"200", "D_621", "S"},       {"340", "", "S"},      {"347", "", "C/S"},    {"349", "", "C/S"},
    {"390", "", "S"},            {"SII", "", ""},
};

const QString cModelSII = QStringLiteral("SII");

int PosicioTaula(tM72DadesDeThread& parContext, const QString& parTaula)
{
    const int index = parContext.QuinaTaulaEs(parTaula);
    if (index < 0)
        throw ETXDades(QStringLiteral("La tabla ") + parTaula + QStringLiteral(" no está definida"));
    return index;
}

const tM72DefTaula& DefinicioTaula(tM72DadesDeThread& parContext, const QString& parTaula)
{
    return parContext.Taules.at(PosicioTaula(parContext, parTaula));
}

// Integer values come back as integers or, from exact numeric columns, as money.
int EnterDeValor(const QVariant& parValor)
{
    return int(Money::fromVariant(parValor).units() / Money::UnitsPerWhole);
}

QString NomTaulaModel(const QString& parModel)
{
    return parModel == cModelSII ? DonaPrefixTaulesSII() + cModelSII : QStringLiteral("TX") + parModel;
}

// Tables of a model's declarations, details before the header.
QStringList TaulesModel(const QString& parModel)
{
    if (parModel == cModelSII) {
        QStringList taules = {DonaPrefixTaulesSII() + cModelSII};
        for (char lletra = 'A'; lletra <= 'I'; ++lletra)
            taules << DonaPrefixTaulesSII() + cModelSII + QLatin1Char(lletra);
        return taules;
    }
    // Model 340 gives TX340A, TX340B, TX340C, TX340D and TX340 in that order, while 303 gives just
    // TX303. DonaSQLEsborraDeclaracionsPeriode keeps this order, so detail rows go before their
    // header.
    const QString taula = QStringLiteral("TX") + parModel;
    QStringList taules;
    if (QStringList{"180", "184", "190", "193", "200", "340", "347", "349"}.contains(parModel))
        taules << taula + QLatin1Char('A');
    if (QStringList{"184", "340", "347", "349"}.contains(parModel))
        taules << taula + QLatin1Char('B');
    if (parModel == QLatin1String("340"))
        taules << taula + QLatin1Char('C') << taula + QLatin1Char('D');
    taules << taula;
    return taules;
}

// Joins one test per period with OR and no outer brackets, which the caller must add. A first
// period after the last gives an empty text, so the range has to be checked beforehand.
QString CondicioPeriodes(const QString& parPrefix, tPeriode parPrimer, tPeriode parUltim)
{
    QStringList condicions;
    for (int p = parPrimer; p <= parUltim; ++p)
        condicions << QStringLiteral("(") + parPrefix + QStringLiteral("_PERIODO='") + TexteCodiPeriode(tPeriode(p))
                          + QStringLiteral("')");
    return condicions.join(QStringLiteral(" OR "));
}

// Date and time columns are left out of the INSERT for new declarations, so D_FECHA gets no value
// there; a filled D_FECHA is what DonaUltimNumeroDeclaracio takes as presented.
bool EsTipusData(tM72TipusDada parTipus)
{
    return parTipus == tData || parTipus == tDataHora || parTipus == tHora;
}

// These columns belong to the fixed part of the INSERT or are not set by it at all; adding them to
// the common list as well would name a column twice.
bool EsCampClauOUsuari(const QString& parNom)
{
    static const QStringList noms = {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC", "D_USUARIO",
                                     "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_USUARIO"};
    return noms.contains(parNom, Qt::CaseInsensitive);
}

// Rate boxes of a new VAT return and the answers of the annual summary that start as "no".
QString ValorInicialPropi(int parIndexTaula, const QString& parCamp)
{
    // The values are pasted into the SQL as they stand, so decimals use a point and texts bring
    // their own quotes.
    static const QHash<QString, QString> tipus303 = {{"D_002", "4"},     {"D_005", "10"},   {"D_008", "21"},
                                                     {"D_017", "0.50"},  {"D_020", "1.40"}, {"D_023", "5.20"}};
    static const QStringList respostes390 = {"D_DA00",    "D_REG_DEV", "D_RG_GENT", "D_GR_DOMI",
                                             "D_GR_DEPE", "D_TRE_163", "D_AL_UPER"};
    if (parIndexTaula == IndexTaulaTX303)
        return tipus303.value(parCamp.toUpper());
    if (parIndexTaula == IndexTaulaTX390 && respostes390.contains(parCamp, Qt::CaseInsensitive))
        return QStringLiteral("'N'");
    return QString();
}

}  // namespace

tM72DadesDeThread& ContextDeclaracions(tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    if (!context)
        throw ETXDades(QStringLiteral("No hay ningún contexto de base de datos abierto"));
    return *context;
}

// An unknown model empties parCasella but leaves parTipus as the caller had it. Model 202 yields
// "D_003+D_034", ready for SumaCampsDataset.
void DonaCasellaResultatModel(const QString& parModel, QString& parTipus, QString& parCasella)
{
    parCasella.clear();
    for (const tCasellaResultat& fila : cCasellesResultat) {
        if (parModel == QLatin1String(fila.Model)) {
            parCasella = QString::fromLatin1(fila.Caselles);
            parTipus = QString::fromLatin1(fila.Tipus);
            return;
        }
    }
}

Money SumaCampsDataset(const std::function<QVariant(const QString&)>& parValorCamp, const QString& parCaselles)
{
    Money suma;
    if (TreuEspais(parCaselles).isEmpty())
        return suma;
    // "D_003+D_034" has one plus sign, hence two pieces, numbered from 1. Empty pieces, as in
    // "D_003+", are skipped below.
    const int numCamps = ComptaCaracter(parCaselles, u'+') + 1;
    for (int n = 1; n <= numCamps; ++n) {
        const QString camp = TreuEspais(DonaCampSeparat(parCaselles, n, QStringLiteral("+")));
        if (!camp.isEmpty())
            suma += Money::fromVariant(parValorCamp(camp));
    }
    return suma;
}

Money SumaCampsDataset(const tM72Taula& parDataset, const QString& parCaselles)
{
    return SumaCampsDataset([&](const QString& parCamp) { return parDataset.FieldByName(parCamp); }, parCaselles);
}

Money SumaCampsDataset(const DbQuery& parDataset, const QString& parCaselles)
{
    return SumaCampsDataset([&](const QString& parCamp) { return parDataset.Value(parCamp); }, parCaselles);
}

// Quarter 1T becomes 1P, 3T becomes 2P and 4T becomes 3P. The 3 has to be replaced before the 4:
// the other way round 4T would turn into 3P and then into 2P. 2T also ends as 2P, so the result
// does not tell it from 3T.
QString PeriodeTrimestralAPagamentFraccionat(const QString& parPeriode)
{
    QString periode = SubstitueixTexte(parPeriode, QStringLiteral("T"), QStringLiteral("P"), false);
    periode = SubstitueixTexte(periode, QStringLiteral("3"), QStringLiteral("2"), false);
    return SubstitueixTexte(periode, QStringLiteral("4"), QStringLiteral("3"), false);
}

// The inverse for 1P, 2P and 3P, which give 1T, 3T and 4T. Here 3 goes before 2, or 2P would run
// through 3T to 4T.
QString PeriodePagamentFraccionatATrimestral(const QString& parPeriode)
{
    QString periode = SubstitueixTexte(parPeriode, QStringLiteral("P"), QStringLiteral("T"), false);
    periode = SubstitueixTexte(periode, QStringLiteral("3"), QStringLiteral("4"), false);
    return SubstitueixTexte(periode, QStringLiteral("2"), QStringLiteral("3"), false);
}

// Every limit is exclusive, so exactly 12000 still gives 25 and exactly 9000 gives 100, as do zero
// and losses. The tests must run from the highest limit down, since the first one that holds
// decides.
Money DeduccioRendiments130(const Money& parRendimentsAnyAnterior)
{
    if (parRendimentsAnyAnterior > Money(12000))
        return Money(0);
    if (parRendimentsAnyAnterior > Money(11000))
        return Money(25);
    if (parRendimentsAnyAnterior > Money(10000))
        return Money(50);
    if (parRendimentsAnyAnterior > Money(9000))
        return Money(75);
    return Money(100);
}

// Returns -1 when the company connection is closed or the query brings no NUM_MAX, and throws for
// an unknown table. parData counts only together with parNomesPresentades.
int DonaUltimNumeroDeclaracio(tM72DadesDeThread& parContext, const QString& parTaula, const QString& parEmpresa,
                              const QDate& parData, bool parNomesPresentades, tPeriode parPeriode)
{
    const tM72DefTaula& taula = DefinicioTaula(parContext, parTaula);
    tM72Opcions params = DbParams({{QStringLiteral("pEMPRESA"), TexteAEnter(parEmpresa)},
                                   {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)}});
    QString condicioPresentades;
    if (parNomesPresentades) {
        condicioPresentades = QStringLiteral(" AND (NOT (D_FECHA IS NULL)) ");
        if (parData.isValid()) {
            condicioPresentades += QStringLiteral(" AND (D_FECHA=:pFECHA)");
            params.fPosaValorOpcio(QStringLiteral("pFECHA"), parData);
        }
    }
    const QString sql = QStringLiteral("SELECT MAX(D_NUM_DEC) AS NUM_MAX FROM ") + taula.Nom
                        + QStringLiteral(" WHERE D_EMPRESA=:pEMPRESA AND D_PERIODO=:pPERIODO") + condicioPresentades;
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    if (!connexio.Connected())
        return -1;
    tM72Opcions valors;
    DonaValorsSQLAOpcions(sql, params, &connexio, valors, false);
    if (!valors.ExisteixOpcio(QStringLiteral("NUM_MAX")))
        return -1;
    return EnterDeValor(valors.fBuscaValorOpcio(QStringLiteral("NUM_MAX")));
}

void DonaSQLEsborraDeclaracionsPeriode(const QString& parModel, tPeriode parPrimer, tPeriode parUltim,
                                       tTXArraySQL& parSQL, tM72DadesDeThread* parContext)
{
    if (parModel.isEmpty())
        return;
    tM72DadesDeThread& context = ContextDeclaracions(parContext);
    const QString prefixSII = DonaPrefixTaulesSII() + cModelSII;
    for (const QString& nomTaula : TaulesModel(parModel)) {
        const tM72DefTaula& taula = DefinicioTaula(context, nomTaula);
        // The first letter of the first field, D or R as in D_EMPRESA and R_EMPRESA, heads the key
        // columns of the table, so that field must keep its prefix.
        const QString prefix = taula.DefCamps->Items(0)->NomCamp.left(1);
        QString sql = QStringLiteral("DELETE FROM ") + taula.Nom + QStringLiteral(" WHERE (") + prefix
                      + QStringLiteral("_EMPRESA=:EMPRESA)");
        // SII tables are cleared for the whole company: the period range plays no part for them.
        if (!taula.Nom.startsWith(prefixSII, Qt::CaseInsensitive)) {
            // No periods: a statement with an empty condition would only fail the whole batch.
            if (parPrimer > parUltim)
                continue;
            // The brackets round the OR list are essential: AND binds tighter, so without them the
            // second and later periods would be deleted for every company.
            sql += QStringLiteral(" AND (") + CondicioPeriodes(prefix, parPrimer, parUltim) + QStringLiteral(")");
        }
        parSQL << sql;
    }
}

// Writes one INSERT per period into the model's main table; the lettered tables get no rows here.
// An empty model or a reversed range adds nothing.
void DonaSQLCreaDeclaracionsPeriodes(const QString& parModel, tPeriode parPrimer, tPeriode parUltim,
                                     tTXArraySQL& parSQL, tM72DadesDeThread* parContext)
{
    if (parModel.isEmpty() || parPrimer > parUltim)
        return;
    tM72DadesDeThread& context = ContextDeclaracions(parContext);
    const QString nomTaula = NomTaulaModel(parModel);
    const int indexTaula = PosicioTaula(context, nomTaula);
    const tM72DefTaula& taula = context.Taules.at(indexTaula);
    // The engine's literals: the user code is quoted the way the engine reads it.
    tM72BD_Driver& driver = context.DonaDriver();
    const QString usuari = driver.Driver_DonaValorConstantCamp(QVariant(context.LUsuari()));
    const QString zero = driver.Driver_DonaValorConstantCamp(QVariant(0));
    const QString buit = driver.Driver_DonaValorConstantCamp(QVariant(QString(QLatin1String(""))));

    // Both lists grow in step, one column and one value per turn, and each entry starts with a
    // comma because a fixed part comes first. They do not depend on the period, so they are built
    // once.
    QString campsComuns;
    QString valorsComuns;
    const tM72DefinicioCamps& camps = *taula.DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps[i];
        if (EsTipusData(camp.Tipus) || EsCampClauOUsuari(camp.NomCamp))
            continue;
        QString valor = ValorInicialPropi(indexTaula, camp.NomCamp);
        // For TX303, D_005 starts at 10, while a numeric column with no value of its own starts at
        // zero.
        if (valor.isEmpty())
            valor = EsTipusDadaNumeric(camp.Tipus) ? zero : buit;
        campsComuns += QLatin1Char(',') + camp.NomCamp;
        valorsComuns += QLatin1Char(',') + valor;
    }

    for (int p = parPrimer; p <= parUltim; ++p) {
        QString llistaCamps;
        QString valors;
        if (parModel == cModelSII) {
            llistaCamps = QStringLiteral("D_EMPRESA,D_USUARIO");
            valors = QStringLiteral(":EMPRESA,") + usuari;
        } else {
            llistaCamps = QStringLiteral("D_EMPRESA,D_PERIODO,D_NUM_DEC,D_USUARIO");
            valors = QStringLiteral(":EMPRESA,'") + TexteCodiPeriode(tPeriode(p)) + QStringLiteral("',0,") + usuari;
        }
        parSQL << QStringLiteral("INSERT INTO ") + taula.Nom + QStringLiteral(" (") + llistaCamps + campsComuns
                      + QStringLiteral(") VALUES (") + valors + valorsComuns + QStringLiteral(")");
    }
}

// True only when the month is the second of a quarter and the month before has no row in TX349:
// for peMes05 it counts the rows of the month before, and a count of 0 gives true.
bool EsSegonMesSense349(const QString& parEmpresa, tPeriode parPeriode, tM72DadesDeThread* parContext)
{
    if (parPeriode != peMes02 && parPeriode != peMes05 && parPeriode != peMes08 && parPeriode != peMes11)
        return false;
    tM72DadesDeThread& context = ContextDeclaracions(parContext);
    // A company that turns monthly in the second month of a quarter declares the first month
    // with it, unless that month has a return of its own.
    bool exerciciAnterior = false;
    const tPeriode mesAnterior = DonaPeriodeAnterior(parPeriode, exerciciAnterior);
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT COUNT(*) FROM TX349 \r\nWHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO)"),
                  DbParams({{QStringLiteral("D_EMPRESA"), TexteAEnter(parEmpresa)},
                            {QStringLiteral("D_PERIODO"), TexteCodiPeriode(mesAnterior)}}),
                  &context.GetConnexioEmpresa(), valors);
    return !valors.isEmpty() && EnterDeValor(valors.first()) == 0;
}

// The text reader is passed in, so the caller decides language and source. Without "periodo" the
// result is false and parValor stays untouched.
bool DonaVariablePeriodeInforme(const tM72Opcions& parOpcionsInforme,
                                const std::function<QString(int)>& parLlegeixText, QString& parValor)
{
    if (!parOpcionsInforme.ExisteixOpcio(QStringLiteral("periodo")))
        return false;
    const QString codi = parOpcionsInforme.fBuscaValorOpcio(QStringLiteral("periodo")).toString();
    parValor = codi + QLatin1Char('-') + parLlegeixText(cPrimerTextNomPeriode + PeriodeDeCodi(codi));
    return true;
}
