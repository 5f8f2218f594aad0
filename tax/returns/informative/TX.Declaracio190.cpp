/*
 * Computes the totals of a model 190 return, compares them with the company's model 111 returns
 * and decides which payee editors a key enables. Recalcula190 only builds the query;
 * RecalculaTotalsInformativa runs it and stores the three results in the header row.
 * ComprovaAmb111 reads the database and writes nothing, taking the two totals from its caller. The
 * editor rules keep no state: EditorActiu190 answers from its arguments, the Clau190 helpers and
 * the list that EditorsDadesPerceptor190 returns.
 */
#include "TX.Declaracio190.h"

#include "DbConnection.h"
#include "M72.Defs.Taula.h"
#include "Money.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.Perceptors.Claus.h"

namespace {

// Null amounts have to read as 0, since in SQL one null operand makes a whole sum or comparison
// null and the row would drop out of the totals.
QString C(const char* parCamp)
{
    return QStringLiteral("COALESCE(%1,0)").arg(QLatin1String(parCamp));
}

}  // namespace

// In [03] the cash withholding counts only with cash above 0, and the two payments on account only
// when their in-kind amount is not negative. A row with cash -100 and withholding -15 therefore
// lowers [02] by 100 and leaves [03] as it was.
bool Recalcula190(tM72Taula& parTaulaDeclaracio)
{
    // One "<>0" test per amount, joined with OR: a row is counted as soon as one amount is not
    // zero. A row holding only R_ING_CTA2 adds 1 to [01] and nothing to [02] or [03].
    QStringList algun;
    for (const char* camp : cImports190)
        algun << C(camp) + QStringLiteral("<>0");
    // The parenthesis opened at the end of the text and closed after the join keeps the OR tests
    // together; AND binds tighter, so without it rows of other returns would be summed too.
    const QString sql =
        QStringLiteral("SELECT COUNT(*) AS PARCIAL01,SUM(%1+%2+%3+%4) AS PARCIAL02,SUM(%5+CASE WHEN %1>0 THEN %6 ELSE 0 END"
                       "+CASE WHEN %2>=0 THEN %7 ELSE 0 END+CASE WHEN %4>=0 THEN %8 ELSE 0 END) AS PARCIAL03 FROM TX190A "
                       "WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec) AND (")
            .arg(C("R_PER_DIN"), C("R_PER_ESP"), C("R_PREST_IL"), C("R_PESP_IL"), C("R_RPICE_IL"), C("R_RET_PRAC"),
                 C("R_ING_CTA1"), C("R_I_CTE_IL"))
        + algun.join(QStringLiteral(" OR ")) + u')';
    return RecalculaTotalsInformativa(parTaulaDeclaracio, sql);
}

// Of each period only the return with the highest number counts: with numbers 0, 1 and 2 stored,
// the boxes of 2 are added and the others ignored. The query filters by company alone, so it
// covers every period the connection's TX111 holds.
int ComprovaAmb111(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, int parNumDec,
                   const QVariant& parBase, const QVariant& parRetencio)
{
    const auto import = [](const QVariant& v) { return v.isNull() ? Money() : Money::fromVariant(v); };
    Money base, retencio;
    {
        auto q = parConnexio.Open(
            QStringLiteral(
                "SELECT COUNT(*) AS CANTIDAD,SUM(BASE) AS BASE, SUM(RETENCION) AS RETENCION FROM (SELECT PERIODO,NUMDEC,"
                "COALESCE(TX111B.D_002,0)+COALESCE(TX111B.D_005,0)+COALESCE(TX111B.D_008,0)+COALESCE(TX111B.D_011,0)+COALESCE(TX111B.D_014,0)+COALESCE(TX111B.D_017,0)+COALESCE(TX111B.D_026,0) AS BASE,"
                "COALESCE(TX111B.D_003,0)+COALESCE(TX111B.D_006,0)+COALESCE(TX111B.D_009,0)+COALESCE(TX111B.D_012,0)+COALESCE(TX111B.D_015,0)+COALESCE(TX111B.D_018,0)+COALESCE(TX111B.D_027,0) AS RETENCION "
                "FROM (SELECT D_PERIODO AS PERIODO,MAX(D_NUM_DEC) AS NUMDEC FROM TX111 WHERE D_EMPRESA=:e1 "
                "GROUP BY D_PERIODO) TX111A LEFT JOIN TX111 TX111B ON (TX111B.D_EMPRESA=:e2) AND "
                "(TX111A.PERIODO=TX111B.D_PERIODO) AND (TX111B.D_NUM_DEC=NUMDEC)) ACUMULADOS"),
            DbParams({{"e1", parEmpresa}, {"e2", parEmpresa}}));
        // With no model 111 return there is nothing to compare: its message alone.
        if (!q->Next() || q->Value(0).toInt() == 0)
            return 35364;
        base = import(q->Value(1));
        retencio = import(q->Value(2));
    }
    // Key L rows without withholding are part of [02] but are not expected in model 111. With [02]
    // at 10000 and 1000 of such rows, the 111 returns must add up to 9000.
    Money exempt;
    {
        auto q = parConnexio.Open(
            QStringLiteral("SELECT COALESCE(SUM(R_PER_DIN+R_PER_ESP),0) FROM TX190A WHERE (R_EMPRESA=:e) AND "
                           "(R_PERIODO=:p) AND (R_NUM_DEC=:n) AND (R_CLAVE='L') AND (R_RET_PRAC+R_ING_CTA1=0)"),
            DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec}}));
        if (q->Next())
            exempt = import(q->Value(0));
    }
    // Compared without tolerance: a difference of one cent in either amount gives 35365.
    if (base != import(parBase) - exempt || retencio != import(parRetencio))
        return 35365;
    return 35363;
}

const QStringList& EditorsDadesPerceptor190()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. A name
    // added here is also enabled or disabled with the personal data by EditorActiu190.
    static const QStringList editors = {
        "AnyNaix", "SitFam",      "NifCony",     "Discapacitat", "PagPrestec",  "Reduccions",  "PensComp",
        "AnualAlim", "Fm3A",      "Fm3AEnter",   "FResta",       "FRestaEnter", "Comput1Fill", "Comput2Fill",
        "Comput3Fill", "FD3365",  "FD3365Enter", "FMovRedu",     "FMovReduEnter", "FD65",      "FD65Enter",
        "Am75A",     "Am75AEnter", "A75Am",      "A75AmEnter",   "A3365",       "A3365Enter",  "AMovRedu",
        "AMovReduEnter", "AD65",  "AD65Enter"};
    return editors;
}

// The tests run from the particular to the general and the first match decides, so their order
// matters. A name that no test knows is enabled.
bool EditorActiu190(const QString& parEditor, const QString& parClau, const QString& parSubclau,
                    const QString& parSituacioFamiliar)
{
    const QString clau = parClau.trimmed().toUpper();
    // Passing through a number makes subkeys comparable: "01" becomes "1", and an empty or
    // non-numeric one becomes "0".
    const QString subclau = QString::number(parSubclau.trimmed().toInt());
    const bool dades = Clau190AmbDadesPerceptor(clau, subclau);
    if (parEditor == QLatin1String("Subclau"))
        return clau.isEmpty() || Clau190AmbSubclau(clau);
    // Key B qualifies with subkey 1 only: B with "01" enables these two editors, B with "02" does
    // not.
    if (parEditor == QLatin1String("PercepcionsIncapLab") || parEditor == QLatin1String("RetPraciICteEIncapLab"))
        return clau == QLatin1String("A") || (clau == QLatin1String("B") && subclau == QLatin1String("1"));
    if (parEditor == QLatin1String("IngresACompteReperIncapLab") || parEditor == QLatin1String("PercepcionsEspIncapLab")
        || parEditor == QLatin1String("IngresACompteEfecIncapLab") || parEditor == QLatin1String("ContracteRel")
        || parEditor == QLatin1String("MobilitatGeografica"))
        return clau == QLatin1String("A");
    // Must stay ahead of the general list, which also contains NifCony and would enable it
    // whatever the family situation.
    if (parEditor == QLatin1String("NifCony"))
        return dades && parSituacioFamiliar.trimmed() == QLatin1String(cSituacioFamiliarAmbConjuge);
    if (parEditor == QLatin1String("DespDedu"))
        return dades || Clau190AmbDadesPerceptorAmpliades(clau, subclau);
    if (EditorsDadesPerceptor190().contains(parEditor))
        return dades;
    return true;
}
