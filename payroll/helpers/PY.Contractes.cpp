/*
 * Classifies a worker's contract and finds the bonus amounts tied to it, from the contract key,
 * contribution code, collective number, contract name and dates. Special marks sit in numbered
 * pairs of type and value, which are searched in the same way in the options and in the worker
 * row, and several contract checks rest on that search. Keys are matched against exact lists or by
 * their first characters. The short-contract check also walks back through the earlier variations,
 * which must stand in date order before the given position. The bonus amounts depend on the
 * anniversaries of a start date.
 */
#include "PY.Contractes.h"

#include "M72.Defs.Funcions.h"
#include "PayrollRowValues.h"

#include <QStringList>

namespace {

// The field names are built from this count and both pair searches run up to it, so they stay in
// step when it changes.
constexpr int cParellesCD = 5;

QString ClauTreballador(const tFilaPY& parTreballador)
{
    return TexteCampPY(parTreballador, QStringLiteral("T_CLV_CONT"));
}

bool CodiCotitzacio(const tFilaPY& parTreballador, const char* parCodi)
{
    return TexteCampPY(parTreballador, QStringLiteral("T_CO_COTIZ")) == QLatin1String(parCodi);
}

bool AltaDespresDeReformaFormacio(const tFilaPY& parTreballador)
{
    // Training contracts of the 1997 reform: those started after 16 May 1997.
    const QDate alta = DataCampPY(parTreballador, QStringLiteral("T_F_ALTA"));
    // 16 May 1997 itself does not qualify, nor does a worker without a valid start date.
    return alta.isValid() && alta > QDate(1997, 5, 16);
}

bool EnLlista(const QString& parClau, std::initializer_list<const char*> parLlista)
{
    for (const char* element : parLlista)
        if (parClau == QLatin1String(element))
            return true;
    return false;
}

int Colectiu(const tFilaPY& parTreballador)
{
    return EnterCampPY(parTreballador, QStringLiteral("T_BRD_COLE"));
}

bool NomContracteConte(const tFilaPY& parTreballador, const char* parText)
{
    // The text may stand anywhere in the name, but upper and lower case must agree.
    return TexteCampPY(parTreballador, QStringLiteral("T_NOM_CONT")).contains(QLatin1String(parText));
}

// The day limited to the month, as the yearly bonuses count their years (29 February gives 28).
QDate Aniversari(const QDate& parInici, int parAnys)
{
    // Without a valid start date the anniversaries fall just after 1899, so DonaBonificacioTram
    // finds them all past for present-day dates and gives the fourth amount.
    const QDate inici = parInici.isValid() ? parInici : QDate(1899, 12, 30);
    return DonaDiaDelMes(inici.day(), inici.month(), inici.year() + parAnys);
}

int DiesVariacio(const tVariacioTreballadorPY& parFila)
{
    // Both the first and the last day count: from the 1st to the 7th is 7 days.
    return int(parFila.FAlta.daysTo(parFila.FBaixa)) + 1;
}

// The pairs' field names, T_CD_n_T and T_CD_n_V in turn, made once.
const QStringList& CampsParellesCD()
{
    // Types and values alternate, so pair n, counted from 0, has its type at 2n and its value at
    // 2n + 1: the third pair is at 4 and 5, T_CD_3_T and T_CD_3_V.
    static const QStringList camps = [] {
        QStringList noms;
        for (int n = 1; n <= cParellesCD; ++n)
            noms << QStringLiteral("T_CD_%1_T").arg(n) << QStringLiteral("T_CD_%1_V").arg(n);
        return noms;
    }();
    return camps;
}

}  // namespace

QString DonaValorCDDeLlista(const tM72Opcions& parOpcions, const QString& parTipus)
{
    const QStringList& camps = CampsParellesCD();
    // The first pair of the type decides, even when its value is empty; later pairs of the same
    // type are not looked at.
    for (int n = 0; n < cParellesCD; ++n)
        if (parOpcions.fBuscaValorOpcio(camps.at(2 * n)).toString().trimmed() == parTipus)
            return parOpcions.fBuscaValorOpcio(camps.at(2 * n + 1)).toString().trimmed();
    return {};
}

QString DonaValorCDTreballador(const tFilaPY& parTreballador, const QString& parTipus)
{
    // The pairs read straight from the row, as DonaValorCDDeLlista searches them.
    const QStringList& camps = CampsParellesCD();
    for (int n = 0; n < cParellesCD; ++n)
        if (TexteCampPY(parTreballador, camps.at(2 * n)).trimmed() == parTipus)
            return TexteCampPY(parTreballador, camps.at(2 * n + 1)).trimmed();
    return {};
}

bool TeCDTipusO(const tFilaPY& parTreballador)
{
    // A pair of type "O" with an empty value counts as absent, because the search gives an empty
    // text in both cases.
    return !DonaValorCDTreballador(parTreballador, QStringLiteral("O")).isEmpty();
}

QString DonaCodiTreballador(const tFilaPY& parTreballador, const QString& parTipus)
{
    return DonaValorCDTreballador(parTreballador, parTipus);
}

bool TeCodiO(const tFilaPY& parTreballador)
{
    return TeCDTipusO(parTreballador);
}

bool EsContracteFormacio(const tFilaPY& parTreballador, const tFilaPY& parNomina)
{
    const QString clau = TexteCampPY(parNomina, QStringLiteral("S_CLV_CONT"));
    // The key is the payslip's, while the contribution code and the start date are the worker's.
    return EsContracteFormacio(clau, TexteCampPY(parTreballador, QStringLiteral("T_CO_COTIZ")), parTreballador);
}

bool EsContracteFormacio(const QString& parClauNomina, const QString& parCodiCotitzacio,
                         const tFilaPY& parTreballador)
{
    if (parCodiCotitzacio != QLatin1String("F"))
        return false;
    const QString clau = parClauNomina.trimmed();
    // "421A" qualifies whatever the start date; "421" needs a start after the reform.
    return clau == QLatin1String("421A") || (clau == QLatin1String("421") && AltaDespresDeReformaFormacio(parTreballador));
}

bool EsContracteFormacioTreballador(const tFilaPY& parTreballador)
{
    // On the worker's own key only "421" is accepted, and the start date is tested every time.
    return ClauTreballador(parTreballador).trimmed() == QLatin1String("421") && CodiCotitzacio(parTreballador, "F")
           && AltaDespresDeReformaFormacio(parTreballador);
}

bool EsClauContracteTemporal(const QString& parClau)
{
    // The list needs the exact key, while the two prefixes take in whole families: "452" is
    // temporary through "45", and "410" is not.
    return EnLlista(parClau, {"401", "402", "403", "408", "420", "430", "441", "501", "502", "503", "508", "520", "530",
                              "540", "541"})
           || parClau.startsWith(QLatin1String("45")) || parClau.startsWith(QLatin1String("55"));
}

bool EsClauTemporalGeneral(const QString& parClau)
{
    // The exceptions must be tested first, since their first digit would let them through below.
    // "520" and "540" are temporary for EsClauContracteTemporal but not here.
    if (parClau.isEmpty() || EnLlista(parClau, {"421", "520", "540"}))
        return false;
    return parClau.startsWith(QLatin1Char('4')) || parClau.startsWith(QLatin1Char('5'))
           || parClau.startsWith(QLatin1Char('9'));
}

bool EsJornadaCompletaOCodiL(const QString& parClau, const tFilaPY& parTreballador)
{
    const QString clau = parClau.trimmed();
    const QChar primer = clau.isEmpty() ? QLatin1Char(' ') : clau.front();
    // Only keys beginning with 2, 3 or 5 need a value under code "L": "289" passes with one, while
    // "189" or an empty key passes without.
    if (primer != QLatin1Char('2') && primer != QLatin1Char('5') && primer != QLatin1Char('3'))
        return true;
    return !DonaValorCDTreballador(parTreballador, QStringLiteral("L")).isEmpty();
}

bool EsCodiRegimEspecial(const QString& parLletra, int parNumero)
{
    if (parLletra == QLatin1String("C"))
        return parNumero == 563 || parNumero == 663 || parNumero == 737;
    if (parLletra == QLatin1String("H"))
        return parNumero == 3 || parNumero == 4 || parNumero == 6;
    return false;
}

bool EsCodi563o663(int parNumero)
{
    return parNumero == 563 || parNumero == 663;
}

bool EsCodiC300(const QString& parLletra, int parNumero)
{
    return parLletra == QLatin1String("C") && parNumero == 300;
}

bool EsContracteCurtaDurada(const tFilaPY& parTreballador, const tVariacionsTreballadorPY& parVariacions,
                            int parPosicio)
{
    const tVariacioTreballadorPY fila = VariacioTreballadorDeFila(parTreballador);
    // A variation still open, or ended with cause 1, is not judged: with cause 1 the contract goes
    // on under changed conditions, so its length is not yet known.
    if (!EsClauContracteTemporal(ClauTreballador(parTreballador)) || !CodiCotitzacio(parTreballador, "G")
        || !fila.FBaixa.isValid() || fila.CausaBaixa == 1)
        return false;
    int dies = DiesVariacio(fila);
    if (dies >= 7)
        return false;
    // Earlier variations continued without gap (ended by a change of conditions) count too.
    QDate altaVisitada = fila.FAlta;
    // parPosicio is the current variation's own index in the list, so the walk starts one before
    // it.
    for (int i = parPosicio - 1; i >= 0; --i) {
        const tVariacioTreballadorPY& anterior = parVariacions[i];
        // The chain ends at another Numero, a missing end date, a gap of even one day or another
        // cause. The days joined up to there stand.
        if (anterior.Numero != fila.Numero || !anterior.FBaixa.isValid()
            || anterior.FBaixa.addDays(1) != altaVisitada || anterior.CausaBaixa != 1)
            break;
        // A current stretch of 3 days after one of 5 makes 8 and is not short; after one of 3 it
        // makes 6, and the walk goes on to the variation before.
        if (DiesVariacio(anterior) + dies >= 7)
            return false;
        dies += DiesVariacio(anterior);
        // The next variation back must end the day before this one began, so the joint moves with
        // each step.
        altaVisitada = anterior.FAlta;
    }
    return true;
}

bool EsColectiu4204o4208(const tFilaPY& parTreballador)
{
    const int colectiu = Colectiu(parTreballador);
    return colectiu == 4204 || colectiu == 4208;
}

bool EsContracte150Majors45(const tFilaPY& parTreballador)
{
    if (ClauTreballador(parTreballador) != QLatin1String("150"))
        return false;
    const int colectiu = Colectiu(parTreballador);
    // Collectives 2061 to 2066 are enough by themselves with key "150"; 2069 and 2070 also need
    // the text in the contract name.
    return (colectiu >= 2061 && colectiu <= 2066)
           || ((colectiu == 2069 || colectiu == 2070) && NomContracteConte(parTreballador, "INDF.TC.EMP.>45"));
}

bool EsBonificacioEmprenedors(const tFilaPY& parTreballador)
{
    const int colectiu = Colectiu(parTreballador);
    const QString clau = ClauTreballador(parTreballador);
    // For 2069 and 2070 the key decides: any key but "150" qualifies at once, while "150" must
    // pass EsContracte150Majors45 through its contract name.
    return (colectiu >= 2061 && colectiu <= 2066) || EsContracte150Majors45(parTreballador)
           || ((colectiu == 2069 || colectiu == 2070) && clau != QLatin1String("150"))
           || (EnLlista(clau, {"100", "200", "300"}) && NomContracteConte(parTreballador, "EMPRENDEDORES"));
}

bool EsFixDiscontinuBonificable(const tFilaPY& parTreballador, const tFilaPY& parEmpresa,
                                const QList<int>& parDivisionsExcloses)
{
    // The number in E_E_CNAE is compared whole, so the excluded list must hold its values in the
    // same form as that field.
    return DonaValorCDTreballador(parTreballador, QStringLiteral("1")).toUpper() == QLatin1String("S")
           && EnLlista(ClauTreballador(parTreballador), {"300", "309", "330", "339", "350", "389"})
           && !parDivisionsExcloses.contains(TexteAEnter(TexteCampPY(parEmpresa, QStringLiteral("E_E_CNAE"))));
}

Money DonaBonificacioImport(const tFilaPY& parTreballador, const QDate& parData)
{
    const QDate inici = DataCampPY(parTreballador, QStringLiteral("T_BRD_FECH"));
    if (!inici.isValid())
        return {};
    const int anys = EnterCampPY(parTreballador, QStringLiteral("T_BRD_ANYS"));
    // Zero years means the bonus has no end. Otherwise the anniversary itself is already outside:
    // from 15 March 2020 with 2 years, 14 March 2022 is the last day with the amount.
    if (anys != 0 && parData >= Aniversari(inici, anys))
        return {};
    return MonedaCampPY(parTreballador, QStringLiteral("T_BRD_IMP"));
}

Money DonaBonificacioTram(const tFilaPY& parTreballador, const QDate& parData)
{
    const QDate inici = DataCampPY(parTreballador, QStringLiteral("T_F_BONIF"));
    // With a start on 1 June 2020, 31 May 2021 takes T_BONIF_1, 1 June 2021 takes T_BONIF_2, and
    // from 1 June 2023 on no anniversary is left, so the fourth amount applies.
    for (int any = 1; any <= 3; ++any)
        if (parData < Aniversari(inici, any))
            return MonedaCampPY(parTreballador, CampNumeratPY("T_BONIF_", any));
    return MonedaCampPY(parTreballador, QStringLiteral("T_BONIF_4"));
}
