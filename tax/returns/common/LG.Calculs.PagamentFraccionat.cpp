/*
 * Builds and runs one SQL query that adds up the balances of a set of accounts. CalculaSubcomptes
 * and CalculaSubcomptesAnyAnterior differ only in the flag that picks the connection; the work is
 * in CalculaSaldosComptes. It turns account numbers into ranges of eight-digit subaccounts,
 * narrows them by department if asked, sums the columns per three-digit group in an inner query,
 * joins the titles outside it and adds the rows into the result. The SQL carries escapes in braces
 * that are expanded for the connection's dialect just before it is opened.
 */
#include "LG.Calculs.PagamentFraccionat.h"

#include "AccountingSettings.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"

namespace {

const QString cCol = QStringLiteral("LGSBCCALC.");

// "((LGSBCCALC.S_NUMERO>=lower)AND (LGSBCCALC.S_NUMERO<=upper))" per element, joined by OR.
QString CondicioRangs(const tLlistaComptes& parComptes)
{
    // Ranges joined by OR count a subaccount once even if two of them overlap. An empty list, or
    // one that starts with 0, gives an empty text and so no limit on the accounts.
    QStringList condicions;
    for (const qint64 compte : parComptes) {
        if (compte == 0)
            break;
        const auto [inferior, superior] = RangSubcomptes(compte);
        condicions << QStringLiteral("((LGSBCCALC.S_NUMERO>=") + QString::number(inferior)
                          + QStringLiteral(")AND (LGSBCCALC.S_NUMERO<=") + QString::number(superior)
                          + QStringLiteral("))");
    }
    return condicions.join(QStringLiteral(" OR "));
}

// The width is the number of digits of I_NUM_DEP, not its value: 99 gives 2 and 999 gives 3. A
// missing value reads as 0 and gives 1.
int AmpladaDepartament(tM72DadesDeThread& parContext, bool parAnyAnterior)
{
    QVariant valor;
    if (parAnyAnterior) {
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(QStringLiteral("SELECT I_NUM_DEP FROM LGINI"), &parContext.ConnexioEmpresaAnterior(),
                            valors);
        valor = valors.isEmpty() ? QVariant() : valors.first();
    } else {
        valor = parContext.ValorINI(QStringLiteral("I_NUM_DEP"));
    }
    return int(QString::number(valor.toLongLong()).size());
}

// The table prefix is put only before the start of each pattern, so a pattern that names two
// columns must spell out the prefix of the second one itself.
QString Suma(const char* parA, const char* parI, const char* parAlias, int parPrimer, int parUltim, int parJoc)
{
    QString text;
    ConstrueixSumaMesos(cCol + QLatin1String(parA), cCol + QLatin1String(parI), QLatin1String(parAlias), parPrimer,
                        parUltim, parJoc < 0 || parJoc > 1 ? 2 : parJoc, text);
    return text;
}

}  // namespace

// Pads the number to eight digits with zeros and with nines: 621 gives 62100000 to 62199999, and a
// full subaccount number gives itself twice. Digits beyond the eighth are dropped.
std::pair<qint64, qint64> RangSubcomptes(qint64 parCompte)
{
    const QString digits = QString::number(parCompte).left(8);
    return {digits.leftJustified(8, u'0').toLongLong(), digits.leftJustified(8, u'9').toLongLong()};
}

QString TriaTexte(bool parCondicio, const QString& parSiCert, const QString& parSiFals)
{
    return parCondicio ? parSiCert : parSiFals;
}

void CalculaSubcomptes(tM72DadesDeThread& parContext, const tLlistaComptes& parComptes, int parPrimerMes,
                       int parUltimMes, int parJoc, const QString& parDepartament, int parTipus, bool parMensual,
                       int parIdioma, tResultatCalculaSubcomptes& parResultat)
{
    CalculaSaldosComptes(parContext, parComptes, parPrimerMes, parUltimMes, parJoc, parDepartament, parTipus,
                         parMensual, parIdioma, false, parResultat);
}

void CalculaSubcomptesAnyAnterior(tM72DadesDeThread& parContext, const tLlistaComptes& parComptes, int parPrimerMes,
                                  int parUltimMes, int parJoc, const QString& parDepartament, int parTipus,
                                  bool parMensual, int parIdioma, tResultatCalculaSubcomptes& parResultat)
{
    CalculaSaldosComptes(parContext, parComptes, parPrimerMes, parUltimMes, parJoc, parDepartament, parTipus,
                         parMensual, parIdioma, true, parResultat);
}

// Clears the totals before anything else, so a query without rows leaves zeros and the marker
// title. SaldoMes is cleared only when monthly balances are asked for; otherwise a reused result
// keeps its earlier months.
void CalculaSaldosComptes(tM72DadesDeThread& parContext, const tLlistaComptes& parComptes, int parPrimerMes,
                          int parUltimMes, int parJoc, const QString& parDepartament, int parTipus, bool parMensual,
                          int parIdioma, bool parAnyAnterior, tResultatCalculaSubcomptes& parResultat)
{
    parResultat.SaldoDMes = parResultat.SaldoHMes = parResultat.SaldoDAcu = parResultat.SaldoHAcu = Money();
    parResultat.SaldoPre = parResultat.SaldoAnt = parResultat.SaldoIni = Money();
    parResultat.Titol = cTitolSenseFiles;

    QString condicio = CondicioRangs(parComptes);
    tM72Opcions params;
    if (!parDepartament.isEmpty()) {
        const int amplada = AmpladaDepartament(parContext, parAnyAnterior);
        // The parentheses are needed because AND binds tighter than OR: without them the
        // department would restrict only the last range.
        if (!condicio.isEmpty())
            condicio = u'(' + condicio + QStringLiteral(") AND ");
        DbConnection& connexio =
            parAnyAnterior ? parContext.ConnexioEmpresaAnterior() : parContext.GetConnexioEmpresa();
        const QString tipusText = SqlDialectOf(connexio) == SqlDialect::MySql ? QStringLiteral("CHAR")
                                                                               : QStringLiteral("VARCHAR(8)");
        // Compares the last digits of the subaccount as text: with a width of 2, 62100015 yields
        // 15. The text type of the cast depends on the dialect.
        const QString dreta = QStringLiteral("RIGHT(CAST(LGSBCCALC.S_NUMERO AS ") + tipusText + QStringLiteral("),")
                              + QString::number(amplada) + u')';
        // A typed code longer than the suffix must simply match nothing.
        const QString parametre = SqlDialectOf(connexio) == SqlDialect::MySql ? QStringLiteral(":DEPARTAMENT")
                                                                               : QStringLiteral("CAST(:DEPARTAMENT AS VARCHAR(40))");
        if (parDepartament.contains(u'*')) {
            QString patro = parDepartament;
            // In LIKE the underscore stands for exactly one character, so with a width of 2 the
            // code 1* matches the endings 10 to 19.
            patro.replace(u'*', u'_');
            condicio += u'(' + dreta + QStringLiteral(" LIKE ") + parametre + u')';
            params.fPosaValorOpcio(QStringLiteral("DEPARTAMENT"), patro);
        } else {
            condicio += u'(' + dreta + u'=' + parametre + u')';
            params.fPosaValorOpcio(QStringLiteral("DEPARTAMENT"), parDepartament);
        }
    }
    // With neither accounts nor department the WHERE is left out and the whole table is added up.
    const QString where = condicio.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicio;

    const int joc = parJoc < 0 || parJoc > 1 ? 2 : parJoc;
    QString columnes = QStringLiteral(" (SELECT MIN(LGSBCCALC.S_NUMERO) AS PRIMERA_SBC,");
    // Kind 3 puts constants in place of the two sums so that the outer query still finds its
    // columns; the accumulated figures then hold just the opening entry.
    if (parTipus == 3)
        columnes += QStringLiteral("0 AS DEBE_PER,0 AS HABER_PER,");
    else
        columnes += Suma("S_SUMA%s_D", "S_SUMI%s_D", "DEBE_PER", parPrimerMes, parUltimMes, joc) + u','
                    + Suma("S_SUMA%s_H", "S_SUMI%s_H", "HABER_PER", parPrimerMes, parUltimMes, joc) + u',';
    // These column names have no month placeholder, hence the 0, 0 in place of a span of months.
    columnes += Suma("S_SUMA00_D", "S_SUMA0I_D", "DEBE00", 0, 0, joc) + u','
                + Suma("S_SUMA00_H", "S_SUMA0I_H", "HABER00", 0, 0, joc) + u',';
    // One debit minus credit column per month, named SALDO1 to SALDO12, which the outer select
    // picks up by those names.
    if (parMensual)
        for (int mes = 1; mes <= 12; ++mes)
            columnes += Suma("S_SUMA%s_D-LGSBCCALC.S_SUMA%s_H", "S_SUMI%s_D-LGSBCCALC.S_SUMI%s_H",
                             QStringLiteral("SALDO%1").arg(mes).toLatin1().constData(), mes, mes, joc)
                        + u',';
    columnes += Suma("S_SALANT_D", "S_SALANI_D", "DEBE_ANT", 0, 0, joc) + u','
                + Suma("S_SALANT_H", "S_SALANI_H", "HABER_ANT", 0, 0, joc);
    // Dividing by 100000 leaves the first three digits (62100015 gives 621), so there is one row
    // per three-digit group, with PRIMERA_SBC its lowest subaccount.
    const QString interna = columnes + QStringLiteral(" FROM LGSBC AS LGSBCCALC") + where
                            + QStringLiteral(" GROUP BY {TRUNCATE(LGSBCCALC.S_NUMERO/100000)}")
                            + QStringLiteral(" ) AS LGSBCRES");

    const QString idioma = parIdioma == 2 ? QStringLiteral("2") : QStringLiteral("1");
    // The reading loop takes columns by position: 0 to 5 are the balances, 6 the title and 7 to 18
    // the months. A column added or moved here must be matched there.
    QString sql = QStringLiteral(
                      " SELECT  LGSBCRES.DEBE_PER, LGSBCRES.HABER_PER, LGSBCRES.DEBE_PER+LGSBCRES.DEBE00 AS DEBE_ACU, "
                      "LGSBCRES.HABER_PER+LGSBCRES.HABER00 AS HABER_ACU, LGSBCRES.DEBE_ANT-LGSBCRES.HABER_ANT AS "
                      "SALDO_ANT, DEBE00-HABER00 AS SALDO_INI, LGGSC3.G_NOMBRE_")
                  + idioma + QStringLiteral(" AS CO3");
    if (parMensual)
        for (int mes = 1; mes <= 12; ++mes)
            sql += QStringLiteral(" , SALDO%1 AS T_MES_%1").arg(mes);
    sql += QStringLiteral(" FROM") + interna;
    // The length of the first number decides the title: eight digits take the subaccount's own
    // name, two the two-digit group and other lengths the three-digit one, so 4731 gets the title
    // of 473. The joins are LEFT so that a group without a title still counts, and a title table
    // with repeated numbers would double the sums.
    const qint64 primer = parComptes.empty() ? 0 : parComptes.front();
    const int digits = int(QString::number(primer).size());
    if (digits == 8)
        sql += QStringLiteral(" LEFT JOIN (SELECT S_NUMERO AS G_NUMERO,S_CONCEPTO AS G_NOMBRE_") + idioma
               + QStringLiteral(" FROM LGSBC) AS LGGSC3 ON (PRIMERA_SBC=LGGSC3.G_NUMERO)");
    else if (digits == 2)
        sql += QStringLiteral(" LEFT JOIN LGGSC AS LGGSC3 ON ({TRUNCATE(PRIMERA_SBC/1000000)}=LGGSC3.G_NUMERO)");
    else
        sql += QStringLiteral(" LEFT JOIN LGGSC AS LGGSC3 ON ({TRUNCATE(PRIMERA_SBC/100000)}=LGGSC3.G_NUMERO)");

    DbConnection& connexio = parAnyAnterior ? parContext.ConnexioEmpresaAnterior() : parContext.GetConnexioEmpresa();
    auto query = connexio.Open(ExpandeixEscapesSQL(sql, SqlDialectOf(connexio)), params);
    if (parMensual)
        parResultat.SaldoMes.fill(Money());
    const auto diners = [&](int parColumna) { return Money::fromVariant(query->Value(parColumna)); };
    // A list such as 70 can return several rows, one for each of 700, 701 and so on, so the
    // balances are added, not assigned.
    while (query->Next()) {
        parResultat.SaldoDMes += diners(0);
        parResultat.SaldoHMes += diners(1);
        parResultat.SaldoDAcu += diners(2);
        parResultat.SaldoHAcu += diners(3);
        parResultat.SaldoAnt += diners(4);
        parResultat.SaldoIni += diners(5);
        parResultat.SaldoPre = Money();
        // The first row read sets the title. A null title becomes an empty text, which differs
        // from the marker, so later rows do not replace it.
        if (parResultat.Titol == cTitolSenseFiles) {
            const QVariant titol = query->Value(6);
            parResultat.Titol = titol.isNull() ? QString() : WithoutTrailingBlanks(titol.toString());
        }
        // Month 1 is read from column 7 and stored at index 0.
        if (parMensual)
            for (int mes = 1; mes <= 12; ++mes)
                parResultat.SaldoMes[mes - 1] += diners(6 + mes);
    }
}
