/*
 * Answers questions about a worker's contribution code, group, payslip type and regime, and about
 * the company's accounts, from the fields of the rows passed in. The answers build on one another:
 * the group comes from the contract key and the pay mode, the payslip type starts from the group
 * and may turn to the agreement, and the 35-year date uses the payslip type to place a 31st. The
 * regime follows the worker's code when there is a worker row and the company's account letters
 * otherwise, with the company memo next and a fixed code last.
 */
#include "PY.Classificacio.h"

#include "PY.Contractes.h"
#include "PayrollLookups.h"
#include "PayrollRowValues.h"

namespace {

// This is the border of cGrupMensualMaxim seen from the other side, so the two must change
// together.
constexpr int cPrimerGrupDiari = 8;

QString CodiCotitzacio(const tFilaPY& parTreballador)
{
    return TexteCampPY(parTreballador, QStringLiteral("T_CO_COTIZ"));
}

bool EsMensual(const tFilaPY& parTreballador)
{
    return TexteCampPY(parTreballador, QStringLiteral("T_CALC_RBO")) == QLatin1String("M");
}

// The pay mode is passed as a call so that its field is read only when needed. Group 9 with "M"
// becomes 7, group 9 with any other value stays 9, and group 5 stays 5.
int GrupSegonsClau(const tFilaPY& parTreballador, const QString& parClau, int parGrup)
{
    return GrupCotitzacioSegonsClau(parClau, parGrup, [&] { return EsMensual(parTreballador); });
}

// The letters are joined without separators because the callers only ask whether one occurs among
// the four.
QString LletresCCC(const tFilaPY& parEmpresa)
{
    QString lletres;
    for (int n = 1; n <= 4; ++n)
        lletres += TexteCampPY(parEmpresa, CampNumeratPY("E_CO_NISS", n));
    return lletres;
}

QString RegimSegonsComentari(const tFilaPY& parEmpresa)
{
    // The memo's code wins; the fixed code stands in when there is no marker or nothing follows
    // it.
    const QString regim = DonaRegimComentari(parEmpresa);
    return regim.isEmpty() ? QStringLiteral("0111") : regim;
}

}  // namespace

bool EsCodiCotitzacioA(QStringView parCodi) { return parCodi == u"A"; }
bool EsCodiCotitzacioB(QStringView parCodi) { return parCodi == u"B"; }
bool EsCodiCotitzacioR(QStringView parCodi) { return parCodi == u"R"; }
bool EsCodiCotitzacioE(QStringView parCodi) { return parCodi == u"E"; }
bool EsCodiCotitzacioAoB(QStringView parCodi) { return EsCodiCotitzacioA(parCodi) || EsCodiCotitzacioB(parCodi); }

// The view points into the temporary text CodiCotitzacio returns, which lives until the whole
// expression ends; it must not be stored for later use.
bool EsCotitzacioTipusA(const tFilaPY& parTreballador) { return EsCodiCotitzacioA(CodiCotitzacio(parTreballador)); }
bool EsCotitzacioTipusB(const tFilaPY& parTreballador) { return EsCodiCotitzacioB(CodiCotitzacio(parTreballador)); }

bool EsCotitzacioTipusAoB(const tFilaPY& parTreballador)
{
    return EsCodiCotitzacioAoB(CodiCotitzacio(parTreballador));
}

bool EsCotitzacioTipusR(const tFilaPY& parTreballador) { return EsCodiCotitzacioR(CodiCotitzacio(parTreballador)); }
bool EsCotitzacioTipusE(const tFilaPY& parTreballador) { return EsCodiCotitzacioE(CodiCotitzacio(parTreballador)); }

bool EsExclosDesocupacio(const tFilaPY& parTreballador)
{
    return EsCotitzacioTipusAoB(parTreballador)
           && (EnterCampPY(parTreballador, QStringLiteral("T_EXC_DSMP")) != 0
               || EnterCampPY(parTreballador, QStringLiteral("T_VINC_FAM")) != 0);
}

bool EsCotitzacioMensual(const tFilaPY& parTreballador, const tFilaPY& parNomina)
{
    // The group is the payslip's but the pay mode is the worker's. Group 0 also counts as monthly,
    // as it lies below the border.
    return EnterCampPY(parNomina, QStringLiteral("S_GRUPO")) < cPrimerGrupDiari || EsMensual(parTreballador);
}

int DonaGrupCotitzacio(const tFilaPY& parTreballador)
{
    return GrupSegonsClau(parTreballador, TexteCampPY(parTreballador, QStringLiteral("T_CLV_CONT")),
                          EnterCampPY(parTreballador, QStringLiteral("T_GRUPO")));
}

int DonaGrupCotitzacioRebut(const tFilaPY& parTreballador, const tFilaPY& parNomina)
{
    // The pay mode still comes from the worker row, so a monthly-paid worker's payslip in group 9
    // gives 7.
    return GrupSegonsClau(parTreballador, TexteCampPY(parNomina, QStringLiteral("S_CLV_CONT")),
                          EnterCampPY(parNomina, QStringLiteral("S_GRUPO")));
}

QString DonaTipusCalculRebut(const tFilaPY& parTreballador, const tFilaPY* parConveni,
                             const tLlegeixEstatCriteri1PY& parLlegeix)
{
    const QString clau = TexteCampPY(parTreballador, QStringLiteral("T_CLV_CONT"));
    // The field is returned as it stands, so the result here may be something other than "M" or
    // "D". This must precede the group test, since group 0 and key "999" both give group 0, which
    // would pass as monthly.
    if (EnterCampPY(parTreballador, QStringLiteral("T_GRUPO")) == 0 || clau == QLatin1String("999")
        || clau == QLatin1String("995"))
        return TexteCampPY(parTreballador, QStringLiteral("T_CALC_RBO"));
    // A daily group with T_CALC_RBO "M" leaves here too, because it comes back as 7. Only daily
    // groups without "M" go on to the agreement.
    if (DonaGrupCotitzacio(parTreballador) <= cGrupMensualMaxim)
        return QStringLiteral("M");
    const int conveni = EnterCampPY(parTreballador, QStringLiteral("T_NUMCON"));
    QString estat;
    // The row passed in may belong to another agreement, so its number is checked before its
    // status is used. With neither a matching row nor a reader the status stays empty and the
    // result is "D".
    if (parConveni && EnterCampPY(*parConveni, QStringLiteral("C_NUMERO")) == conveni)
        estat = TexteCampPY(*parConveni, QStringLiteral("C_STACR1"));
    else if (parLlegeix)
        estat = parLlegeix(conveni);
    return estat == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("D");
}

QString DonaCotitzacioDesocupacio(const tFilaPY& parTreballador)
{
    return TexteCampPY(parTreballador, QStringLiteral("T_COT_DSMP"));
}

QString DonaRegimComentari(const tFilaPY& parEmpresa)
{
    static const QString marca = QStringLiteral("REGIMEN=");
    const QString comentari = TexteCampPY(parEmpresa, QStringLiteral("COMENTARIO"));
    // In a memo that starts with REGIMEN="0163" the marker is at 0 and 8 long, so the four
    // characters are read from index 9. The search is case-sensitive and takes the first marker.
    const int posicio = comentari.indexOf(marca);
    if (posicio < 0)
        return {};
    // The marker is followed by the code's opening double quote.
    return comentari.mid(posicio + marca.size() + 1, 4);
}

bool TeCCCTipusAoN(const tFilaPY& parEmpresa)
{
    const QString lletres = LletresCCC(parEmpresa);
    return lletres.contains(QLatin1Char('A')) || lletres.contains(QLatin1Char('N'));
}

bool TeCCCTipusR(const tFilaPY& parEmpresa)
{
    return LletresCCC(parEmpresa).contains(QLatin1Char('R'));
}

QString DonaCodiRegim(const tFilaPY* parTreballador, const tFilaPY& parEmpresa)
{
    // With a worker row the company's account letters are not consulted; only the memo can still
    // decide.
    if (parTreballador) {
        if (EsCotitzacioTipusAoB(*parTreballador))
            return QStringLiteral("0163");
        if (EsCotitzacioTipusR(*parTreballador))
            return QStringLiteral("0112");
        return RegimSegonsComentari(parEmpresa);
    }
    // A company with letters of both kinds gets "0163", because this test comes before the one for
    // "R".
    if (TeCCCTipusAoN(parEmpresa))
        return QStringLiteral("0163");
    if (TeCCCTipusR(parEmpresa))
        return QStringLiteral("0112");
    return RegimSegonsComentari(parEmpresa);
}

QString DonaCCCEmpresa(const tFilaPY& parEmpresa, const QString& parLletra)
{
    // The accounts are read straight from the company row, not from the options.
    if (parLletra == QLatin1String("T"))
        return QString(11, QLatin1Char(' '));
    // Only three letters are compared, since the fourth account is the answer when none of them
    // matches. If two accounts carry the same letter, the first one wins.
    static const QString codis[] = {QStringLiteral("E_CO_NISS1"), QStringLiteral("E_CO_NISS2"),
                                    QStringLiteral("E_CO_NISS3")};
    static const QString comptes[] = {QStringLiteral("E_NISS1"), QStringLiteral("E_NISS2"), QStringLiteral("E_NISS3"),
                                      QStringLiteral("E_NISS4")};
    const QString lletra = parLletra == QLatin1String("B") ? QStringLiteral("A") : parLletra;
    for (int n = 0; n < 3; ++n)
        if (TexteCampPY(parEmpresa, codis[n]) == lletra)
            return TexteCampPY(parEmpresa, comptes[n]);
    return TexteCampPY(parEmpresa, comptes[3]);
}

Money AjustaBasesExercici(const QString& parExercici, int parGrup, const Money& parImport)
{
    if (parExercici.trimmed() != QLatin1String("2018") || parGrup < 2 || parGrup > 8)
        return parImport;
    // The 2018 maximum bases were first published higher and corrected during the year.
    static const std::pair<const char*, const char*> correccions[] = {
        {"3803.70", "3751.20"}, {"126.79", "125.04"}, {"165.38", "163.10"}, {"31.09", "30.66"}};
    // The match is exact and ends at the first pair: 126.79 becomes 125.04, while 126.78 is
    // returned as given.
    for (const auto& [vell, nou] : correccions)
        if (parImport == Money::fromString(QString::fromLatin1(vell)))
            return Money::fromString(QString::fromLatin1(nou));
    return parImport;
}

QDate DonaDataCotitzacio35Anys(const tFilaPY& parTreballador, const tFilaPY* parConveni,
                               const tLlegeixEstatCriteri1PY& parLlegeix, int parAny, int parMes)
{
    // An "S" under code "W" lifts only the exclusion by temporary contract key; T_VINC_FAM at 1,
    // code "E" or a missing date still give no date.
    const bool forcaExempcio = DonaCodiTreballador(parTreballador, QStringLiteral("W")).toUpper() == QLatin1String("S");
    if (!forcaExempcio && EsClauTemporalGeneral(TexteCampPY(parTreballador, QStringLiteral("T_CLV_CONT"))))
        return {};
    if (EnterCampPY(parTreballador, QStringLiteral("T_VINC_FAM")) == 1 || EsCotitzacioTipusE(parTreballador))
        return {};
    QDate data = DataCampPY(parTreballador, QStringLiteral("T_F_COT35A"));
    if (!data.isValid())
        return {};
    // A monthly payslip counts the 31st as part of the next month.
    if (data.day() == 31 && DonaTipusCalculRebut(parTreballador, parConveni, parLlegeix) == QLatin1String("M"))
        data = data.addDays(1);
    // For a monthly payslip 31 March has become 1 April by now, so month 3, limited to 31 March,
    // gives no date, and month 4 gives 1 April.
    const QDate limit = parMes == 0 ? QDate(parAny, 12, 31)
                                    : DonaDiaDelMes(DiesMesSou(parMes, parAny), parMes, parAny);
    return data > limit ? QDate() : data;
}
