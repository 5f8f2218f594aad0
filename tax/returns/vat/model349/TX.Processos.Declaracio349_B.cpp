/*
 * Holds the rules of the return that need no window. The recount turns the operation and
 * rectification rows into the header's figures. The month functions decide how far back an import
 * reads, asking the database whether a monthly return already exists. The key functions turn an
 * accounting subaccount into a grouping key and back into a community number. The validation and
 * member-state functions answer with text numbers, editor names or row ids, leaving messages and
 * focus to the caller.
 */
#include "TX.Processos.Declaracio349_B.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "TX.Defs.Paisos.h"
#include "TX.Processos.Declaracio347_B.h"

// An aggregate without GROUP BY gives one row even for an empty table, so both halves answer: a
// count of 0 and a null sum. ORDEN keeps the halves apart; without it UNION would merge two equal
// rows, as when both tables are empty.
bool Recalcula349(tM72Taula& parCapcalera)
{
    return RecalculaRecomptesDeclaracio(
        parCapcalera,
        QStringLiteral("SELECT 1 AS ORDEN,COUNT(*) AS NUMERO,SUM(R_IMPORTE) AS BASEIMPO\r\n"
                       "FROM TX349A WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec)\r\n"
                       "UNION\r\n"
                       "SELECT 2 AS ORDEN,COUNT(*) AS NUMERO,SUM(R_IMPORTE) AS BASEIMPO\r\n"
                       "FROM TX349B WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec)"),
        QStringLiteral("BASEIMPO"));
}

// With "05", a company without a row for "04" gives true and the import reads April and May. The
// return number is not part of the search, so a return of the earlier month under any number gives
// false.
bool EsMesDoble349(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode)
{
    if (parPeriode != peMes02 && parPeriode != peMes05 && parPeriode != peMes08 && parPeriode != peMes11)
        return false;
    bool anterior = false;
    const tPeriode mesAnterior = DonaPeriodeAnterior(parPeriode, anterior);
    if (anterior)
        return false;
    auto q = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX349 \r\nWHERE (D_EMPRESA=:D_EMPRESA) AND "
                                             "(D_PERIODO=:D_PERIODO)"),
                              DbParams({{QStringLiteral("D_EMPRESA"), parEmpresa},
                                        {QStringLiteral("D_PERIODO"), TexteCodiPeriode(mesAnterior)}}));
    return q->Next() && q->Value(0).toLongLong() == 0;
}

// Relies on the quarter and month values of tPeriode being consecutive. The second quarter gives 1
// + 3 * 1 = 4 to 6; peMes05 gives 5 to 5, or 4 to 5 when it is a double month. Other periods read
// the whole year. The database is queried for monthly periods alone.
void MesosPeriode349(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int& parMesInici, int& parMesFi)
{
    if (parPeriode >= peTrimestre1 && parPeriode <= peTrimestre4) {
        parMesInici = 1 + 3 * (parPeriode - peTrimestre1);
        parMesFi = parMesInici + 2;
    } else if (parPeriode >= peMes01 && parPeriode <= peMes12) {
        parMesFi = 1 + (parPeriode - peMes01);
        parMesInici = EsMesDoble349(parConnexio, parEmpresa, parPeriode) ? parMesFi - 1 : parMesFi;
    } else {
        parMesInici = 1;
        parMesFi = 12;
    }
}

QString ClauAgrupacio349(const QString& parNIF, qint64 parSubcompte)
{
    // Both paddings also cut at 14, so the key has 15 characters and its digit sits at index 14.
    // Capitals make "fr1" and "FR1" one counterparty. Subaccount 43000001 without a number gives
    // "43000001******3".
    QString clau = parNIF.isEmpty() ? QString::number(parSubcompte).leftJustified(14, u'*', true)
                                    : parNIF.leftJustified(14, u' ', true).toUpper();
    // Integer division leaves the first three digits of an eight-digit subaccount: 43000001 /
    // 100000 = 430.
    switch (parSubcompte / 100000) {
    case 400:
        return clau + u'1';
    case 410:
        return clau + u'2';
    case 430:
        return clau + u'3';
    case 440:
        return clau + u'4';
    default:
        return clau + u'0';
    }
}

// Undoes ClauAgrupacio349: "FR00000000001 3" with country "FR" gives "00000000001". A key built
// from a subaccount gives back the subaccount's digits, and an empty country leaves any prefix in
// place.
QString NIFComunitariDeClau349(const QString& parClau, const QString& parPais)
{
    QString nif = parClau.left(14).remove(u'*').trimmed();
    const QString prefix = parPais.trimmed().toUpper();
    if (!prefix.isEmpty() && nif.toUpper().startsWith(prefix))
        nif = nif.mid(prefix.size()).trimmed();
    return nif;
}

// The subaccount's country decides; the first two characters of the number are consulted when that
// country yields no prefix.
QString PrefixComunitari349(const QString& parCodiPais, const QString& parNIF)
{
    QString prefix = DonaPrefixIVAPais(DonaCodiPaisISO(parCodiPais));
    if (prefix.isEmpty() && EsPrefixIVAPaisUE(parNIF.left(2)))
        prefix = parNIF.left(2).toUpper();
    return prefix;
}

const QStringList& EstatsMembres349()
{
    // These are VAT prefixes rather than ISO codes, hence "EL" for Greece. The list is built once,
    // so the returned reference stays valid.
    static const QStringList estats = {
        QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"),
        QStringLiteral("HR"), QStringLiteral("DK"), QStringLiteral("SI"), QStringLiteral("EE"), QStringLiteral("FI"),
        QStringLiteral("FR"), QStringLiteral("EL"), QStringLiteral("GB"), QStringLiteral("NL"), QStringLiteral("HU"),
        QStringLiteral("IT"), QStringLiteral("IE"), QStringLiteral("LV"), QStringLiteral("LT"), QStringLiteral("LU"),
        QStringLiteral("MT"), QStringLiteral("PL"), QStringLiteral("PT"), QStringLiteral("CZ"), QStringLiteral("SK"),
        QStringLiteral("RO"), QStringLiteral("SE")};
    return estats;
}

bool EsEstatMembre349(const QString& parCodi)
{
    // The comparison is case-sensitive: " FR " passes, while "fr" and an empty country do not.
    return EstatsMembres349().contains(parCodi.trimmed());
}

// " fr123 " with country "FR" gives "123". When the country does not match, the text comes back
// exactly as typed, spaces included.
QString TreuPrefixPais349(const QString& parNumero, const QString& parPais)
{
    const QString pais = parPais.trimmed().toUpper();
    const QString numero = parNumero.trimmed();
    if (!pais.isEmpty() && numero.toUpper().left(2) == pais)
        return numero.mid(2).trimmed();
    return parNumero;
}

// The checks run in a fixed order and stop at the first blank field, so the user is led through
// them one at a time. A page other than 1 or 2 passes.
int ValidaRegistre349(int parPagina, const QVariantMap& v, QString& parEditor)
{
    // A key absent from the map reads as an empty string, so a missing editor counts as blank.
    const auto buit = [&](const char* parNom) { return v.value(QLatin1String(parNom)).toString().trimmed().isEmpty(); };
    const auto falta = [&](const char* parNom, int parTexte) {
        parEditor = QLatin1String(parNom);
        return parTexte;
    };
    if (parPagina == 1) {
        if (buit("PaisOpe"))
            return falta("PaisOpe", cRefusa349SenseMissatge);
        if (buit("NifComunitari"))
            return falta("NifComunitari", cTexte349FaltaNIF);
        if (buit("Clau"))
            return falta("Clau", cTexte349FaltaClau);
    } else if (parPagina == 2) {
        if (buit("PaisRec"))
            return falta("PaisRec", cRefusa349SenseMissatge);
        if (buit("NifComunitariR"))
            return falta("NifComunitariR", cTexte349FaltaNIF);
        if (buit("ClauR"))
            return falta("ClauR", cTexte349FaltaClau);
        if (buit("Periode"))
            return falta("Periode", cTexte349FaltaPeriode);
    }
    parEditor.clear();
    return 0;
}

// Rows are pages and columns are types, any type other than 0 or 1 taking the third: page 2 with
// type 1 gives 35751. Outside the two pages the answer is 0.
int TexteConfirmacio349(int parPagina, int parTipus)
{
    static const int textos[2][3] = {{35747, 35746, 35803}, {35766, 35751, 35805}};
    if (parPagina < 1 || parPagina > 2)
        return 0;
    return textos[parPagina - 1][parTipus == 0 ? 0 : parTipus == 1 ? 1 : 2];
}

std::optional<qint64> PrimeraFilaForaUE349(DbConnection& parConnexio, const QString& parTaula, int parEmpresa,
                                           const QString& parPeriode, int parNumDec)
{
    // A table name cannot be a bound parameter, so it is joined into the text; callers must pass a
    // fixed name, never typed input.
    auto q = parConnexio.Open(QStringLiteral("SELECT R_ID, R_PAIS FROM ") + parTaula
                                  + QStringLiteral("\r\nWHERE (R_EMPRESA=:EMPRESA) AND (R_PERIODO=:PERIODO) AND "
                                                   "(R_NUM_DEC=:NUMDEC)\r\nORDER BY R_ID"),
                              DbParams({{QStringLiteral("EMPRESA"), parEmpresa},
                                        {QStringLiteral("PERIODO"), parPeriode},
                                        {QStringLiteral("NUMDEC"), parNumDec}}));
    bool algunaFila = false;
    while (q->Next()) {
        algunaFila = true;
        if (!EsEstatMembre349(q->Value(1).toString()))
            return q->Value(0).toLongLong();
    }
    // This 0 is an engaged optional, so a caller testing the result with "if" treats an empty
    // table as a finding.
    if (!algunaFila)
        return qint64(0);
    return std::nullopt;
}
