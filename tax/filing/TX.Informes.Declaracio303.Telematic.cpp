#include "TX.Informes.Declaracio303.Telematic.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"
#include "TX.Defs.VarTX.h"

#include <array>

namespace {

// A box of activity n, named for activity 1 with "%1" in place of the digit.
QString DeActivitat(const char* parPatro, int parActivitat)
{
    return QString::fromLatin1(parPatro).arg(parActivitat);
}

// Asked twice of every return: its names are made once.
bool ActivitatBuida(const tTXFilaTelematic& parFila, int parActivitat)
{
    static const std::array<QString, 5> codis = {QString(), DeActivitat("D_%1COD", 1), DeActivitat("D_%1COD", 2),
                                                 DeActivitat("D_%1COD", 3), DeActivitat("D_%1COD", 4)};
    static const std::array<QString, 5> epigrafs = {QString(), DeActivitat("D_E%1IAE", 1), DeActivitat("D_E%1IAE", 2),
                                                    DeActivitat("D_E%1IAE", 3), DeActivitat("D_E%1IAE", 4)};
    return parFila.Enter(codis.at(parActivitat)) == 0 && parFila.Text(epigrafs.at(parActivitat)).trimmed().isEmpty();
}

bool TotesActivitatsBuides(const tTXFilaTelematic& parFila)
{
    for (int activitat = 1; activitat <= 4; ++activitat)
        if (!ActivitatBuida(parFila, activitat))
            return false;
    return true;
}

// Three groups of base, rate and quota; a group whose base is exactly zero is all zeros.
void Triples(tTXRegistreTelematic& r, const tTXFilaTelematic& parFila, int parPrimera)
{
    for (int grup = 0; grup < 3; ++grup) {
        const int base = parPrimera + 3 * grup;
        if (parFila.Import(Casella(base)).isZero()) {
            r.Zeros(39);
            continue;
        }
        r.Decimal(Casella(base), parFila.Import(Casella(base)))
            .Decimal(Casella(base + 1), parFila.Import(Casella(base + 1)), 3, 2)
            .Decimal(Casella(base + 2), parFila.Import(Casella(base + 2)));
    }
}

void BlocClau(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int a)
{
    r.Text(DeActivitat("D_%1COD", a), OmpleEsquerra(QString::number(f.Enter(DeActivitat("D_%1COD", a))), 2, QStringLiteral("0")), 2)
        .Decimal(DeActivitat("D_%1VI", a), f.Import(DeActivitat("D_%1VI", a)))
        .Decimal(DeActivitat("D_%1IC", a), f.Real(DeActivitat("D_%1IC", a)), 1, 5)
        .Decimal(DeActivitat("D_%1CD", a), f.Import(DeActivitat("D_%1CD", a)))
        .Decimal(DeActivitat("D_%1PIC", a), f.Import(DeActivitat("D_%1PIC", a)), 3, 2)
        .Decimal(DeActivitat("D_%1IC_A", a), f.Import(DeActivitat("D_%1IC_A", a)))
        .Decimal(DeActivitat("D_%1CSOC", a), f.Import(DeActivitat("D_%1CSOC", a)))
        .Import(DeActivitat("D_%1CARS_B", a), f.Import(DeActivitat("D_%1CARS_B", a)));
}

// Kind of a simplified-regime activity by its epigraph: "2" for a 691.9 or 722 epigraph ending in A.
QString TipusActivitatEpigraf(const QString& parEpigraf)
{
    if (!parEpigraf.startsWith(QLatin1String("691.9")) && !parEpigraf.startsWith(QLatin1String("722")))
        return QStringLiteral(" ");
    return parEpigraf.endsWith(u'A') ? QStringLiteral("2") : QStringLiteral("1");
}

void BlocModuls(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int a)
{
    const QString epigraf = f.Text(DeActivitat("D_E%1IAE", a));
    r.TextSencer(DeActivitat("D_E%1IAE", a), QString(epigraf).remove(u'.').remove(u'A'), 4).Fix(TipusActivitatEpigraf(epigraf));
    for (int m = 1; m <= 7; ++m) {
        const QString unitats = QStringLiteral("D_M%1U%2").arg(a).arg(m, 2, 10, QLatin1Char('0'));
        const QString import = QStringLiteral("D_M%1I%2").arg(a).arg(m, 2, 10, QLatin1Char('0'));
        r.Decimal(unitats, f.Import(unitats), 8, 2).Decimal(import, f.Import(import));
    }
    r.Decimal(DeActivitat("D_%1C", a), f.Import(DeActivitat("D_%1C", a)))
        .Decimal(DeActivitat("D_%1D", a), f.Import(DeActivitat("D_%1D", a)))
        .Decimal(DeActivitat("D_%1Z", a), f.Import(DeActivitat("D_%1Z", a)), 1, 2)
        .Decimal(DeActivitat("D_%1E", a), f.Import(DeActivitat("D_%1E", a)), 3, 2)
        .Decimal(DeActivitat("D_%1F", a), f.Import(DeActivitat("D_%1F", a)));
}

void BlocAnual(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int a)
{
    r.Decimal(DeActivitat("D_%1G", a), f.Import(DeActivitat("D_%1G", a)))
        .Decimal(DeActivitat("D_%1H", a), f.Import(DeActivitat("D_%1H", a)), 1, 2)
        .Import(DeActivitat("D_%1I", a), f.Import(DeActivitat("D_%1I", a)))
        .Decimal(DeActivitat("D_%1J", a), f.Import(DeActivitat("D_%1J", a)), 3, 2)
        .Decimal(DeActivitat("D_%1K", a), f.Import(DeActivitat("D_%1K", a)))
        .Decimal(DeActivitat("D_%1L", a), f.Import(DeActivitat("D_%1L", a)))
        .Decimal(DeActivitat("D_%1M", a), f.Import(DeActivitat("D_%1M", a)));
}

// Page 2 (activities 1 and 2) or its complementary page (3 and 4, zeros for the boxes).
void Pagina2(tTXRegistreTelematic& r, const tTXFilaTelematic& f, bool parComplementaria)
{
    const qsizetype inici = r.Longitud();
    const int a = parComplementaria ? 3 : 1;
    r.Registre(parComplementaria ? QStringLiteral("de la página 2 complementaria") : QStringLiteral("de la página 2"));
    r.Fix(QStringLiteral("<T30302000>")).Fix(parComplementaria ? QStringLiteral("C") : QStringLiteral(" "));
    BlocClau(r, f, a);
    BlocClau(r, f, a + 1);
    BlocModuls(r, f, a);
    BlocAnual(r, f, a);
    BlocModuls(r, f, a + 1);
    BlocAnual(r, f, a + 1);
    if (parComplementaria) {
        r.Zeros(204);
    } else {
        r.Decimal(Casella(47), f.Import(Casella(47)))
            .Import(Casella(48), f.Import(Casella(48)))
            .Decimal(Casella(49), f.Import(Casella(49)));
        Imports(r, f, Rang(50, 58));
    }
    r.Blancs(590).Fix(QStringLiteral("</T30302000>"));
    ComprovaLongitud(r, inici, 1706, "303/2");
}

// Rates and the state's share are percentages, not operations: a return without operations
// may still carry them.
bool EsCasellaPercentatge(int parCasella)
{
    return parCasella == 2 || parCasella == 5 || parCasella == 8 || parCasella == 17 || parCasella == 20
           || parCasella == 23 || parCasella == 65;
}

// "Declaración sin actividad": no operations at all, not merely a zero result.
bool SenseActivitat(const tTXFilaTelematic& f)
{
    for (int n = 1; n <= 99; ++n)
        if (!EsCasellaPercentatge(n) && !f.Import(Casella(n)).isZero())
            return false;
    return true;
}

struct Resultat303 {
    QString Tipus;
    QString MarcaZero = QStringLiteral(" ");
    QString Iban;
    QString Bic;
};

Resultat303 DecideixResultat(const tTXFilaTelematic& f, bool parEsPerPredeclaracio)
{
    Resultat303 resultat;
    const Money d071 = f.Import(QStringLiteral("D_071"));
    if (d071.isZero()) {
        resultat.Tipus = QStringLiteral("N");
        if (SenseActivitat(f))
            resultat.MarcaZero = QStringLiteral("X");
    } else if (d071.units() > 0) {
        const tTXTipusDeclaracio tipus = TipusIngres(f, parEsPerPredeclaracio);
        resultat.Tipus = tipus.Tipus;
        resultat.Iban = tipus.Compte;
    } else if (f.Text(QStringLiteral("D_COBRO")).trimmed() == QLatin1String("D") && EsDomiciliada(f)) {
        // A refund to the account; the BIC of a Spanish account comes from its bank code.
        resultat.Tipus = QStringLiteral("D");
        resultat.Iban = IbanTelematic(f.Text(QStringLiteral("D_IBAN")));
        if (resultat.Iban.size() == 24 && resultat.Iban.left(2).toUpper() == QLatin1String("ES"))
            resultat.Bic = DonaBICDeCodiBanc(resultat.Iban.mid(4, 4));
    } else {
        resultat.Tipus = QStringLiteral("C");  // to be compensated later
    }
    return resultat;
}

}  // namespace

QByteArray tTXT303::ConstrueixDeclaracio(const tTXFilaTelematic& f, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    const QString exercici = ExerciciTelematic();
    const tPeriode periode = PeriodeDeCodi(parPeriode);
    const bool esMensual = periode >= peMes01 && periode <= peMes12;
    const bool senseSimplificat = esMensual || TotesActivitatsBuides(f);
    const bool ambTerceraActivitat = f.Enter(QStringLiteral("D_3COD")) != 0 || !f.Text(QStringLiteral("D_E3IAE")).isEmpty();
    const Resultat303 resultat = DecideixResultat(f, parEsPerPredeclaracio);

    tTXRegistreTelematic r(EmpresaTelematic(f));
    ObreAutoliquidacio(r, QStringLiteral("303"), exercici, parPeriode);

    // Page 1: identification and the general regime.
    qsizetype inici = r.Longitud();
    r.Fix(QStringLiteral("<T30301000>"));
    IdentificacioAutoliquidacio(r, f, resultat.Tipus, exercici, parPeriode);
    const QString simplificat = f.EsS(QStringLiteral("D_REG_SIM")) ? QStringLiteral("1")
                                : TotesActivitatsBuides(f)         ? QStringLiteral("3")
                                                                   : QStringLiteral("2");
    const QDate concurs = f.Data(QStringLiteral("D_FECCACR"));
    const QString autoliquidacioConcurs = f.Text(QStringLiteral("D_CACR_AU"));
    r.Fix(Flag12(f, QStringLiteral("D_REG_DEV")))
        .Fix(simplificat)
        .Fix(Flag12(f, QStringLiteral("D_AUT_CON")))
        .Fix(Flag12(f, QStringLiteral("D_CACR_SN")))
        .Fix(concurs.isValid() ? concurs.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000"))
        .Fix(autoliquidacioConcurs == QLatin1String("E")   ? QStringLiteral("1")
             : autoliquidacioConcurs == QLatin1String("O") ? QStringLiteral("2")
                                                           : QStringLiteral(" "));
    for (const char* camp : {"D_IVA_CAJ", "D_DIVA_CAJ", "D_PRO_ESP", "D_RPROESP"})
        r.Fix(Flag12(f, QLatin1String(camp)));
    Triples(r, f, 1);
    Decimals(r, f, Rang(10, 13));
    Imports(r, f, {14, 15});
    Triples(r, f, 16);
    Imports(r, f, Rang(25, 27));
    Decimals(r, f, Rang(28, 39));
    Imports(r, f, Rang(40, 46));
    r.Fix(IndicadorsPagina1(f, parPeriode));
    r.Blancs(578)
        .Blancs(13)
        .Fix(QStringLiteral("</T30301000>"));
    ComprovaLongitud(r, inici, 1442, "303/1");

    if (!senseSimplificat) {
        Pagina2(r, f, false);
        if (ambTerceraActivitat)
            Pagina2(r, f, true);
    }

    // Page 3: result, account, activities and the volume of operations.
    inici = r.Longitud();
    r.Registre(QStringLiteral("de la página 3"));
    r.Fix(QStringLiteral("<T30303000>"));
    Imports(r, f, {59, 60, 61, 62, 63, 74, 75, 76, 64});
    r.Decimal(Casella(65), f.Import(Casella(65)), 3, 2).Fix(QStringLiteral("0000"));
    Imports(r, f, {66});
    r.Decimal(Casella(77), f.Import(Casella(77))).Decimal(Casella(67), f.Import(Casella(67)));
    Imports(r, f, Rang(68, 71));
    r.Fix(MarcaComplementaria(f))
        .TextSencer(QStringLiteral("D_REF_COMP"), f.Text(QStringLiteral("D_REF_COMP")), 13)
        .Fix(resultat.MarcaZero)
        .Text(QStringLiteral("BIC"), NormalitzaLletresTelematic(resultat.Bic), 11)
        .Iban(QStringLiteral("D_IBAN"), resultat.Iban);
    for (int n = 0; n <= 5; ++n) {
        const QString clau = QStringLiteral("D_CL%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString epigraf = QStringLiteral("D_EP%1").arg(n, 2, 10, QLatin1Char('0'));
        const QVariant valorClau = f.Valor(clau);
        r.TextSencer(clau, valorClau.isNull() ? QString() : QString::number(f.Enter(clau)), 1)
            .TextSencer(epigraf, f.Text(epigraf).remove(u'.'), 4);
    }
    r.Fix(f.EsS(QStringLiteral("D_DA00")) ? QStringLiteral("X") : QStringLiteral(" "));
    Imports(r, f, {80, 81, 93, 83, 84, 85, 86, 79, 88});
    r.Zeros(21);
    Imports(r, f, Rang(94, 99));
    r.Fix(FinalPagina3(f));
    r.Blancs(463).Fix(QStringLiteral("</T30303000>"));
    ComprovaLongitud(r, inici, 1139, "303/3");

    // Page 4: pro-rata and differentiated regimes, in the last period of a company exempt from 390.
    if (AmbPagina4(f, parPeriode)) {
        inici = r.Longitud();
        r.Registre(QStringLiteral("de la página 4"));
        r.Fix(QStringLiteral("<T30304000> "));
        for (int fila = 0; fila < 5; ++fila) {
            const int b = 500 + 5 * fila;
            r.Text(Casella(b), f.Text(Casella(b)), 3)
                .Import(Casella(b + 1), f.Import(Casella(b + 1)))
                .Import(Casella(b + 2), f.Import(Casella(b + 2)))
                .Codi(Casella(b + 3), f.Text(Casella(b + 3)), {QString(), QStringLiteral("G"), QStringLiteral("E")})
                .Decimal(Casella(b + 4), f.Import(Casella(b + 4)), 3, 2);
        }
        Imports(r, f, Rang(700, 735));
        r.Blancs(672).Fix(QStringLiteral("</T30304000>"));
        ComprovaLongitud(r, inici, 1523, "303/4");
    }
    TancaAutoliquidacio(r, QStringLiteral("303"), exercici, parPeriode, false);
    return r.Bytes();
}

namespace {

// The 2017 design ends page 1 at position 836 and page 3 at 659: what follows is reserved.
bool Disseny2017()
{
    return ExerciciTelematic().toInt() < 2018;
}

bool DarrerPeriode(const QString& parPeriode)
{
    const tPeriode periode = PeriodeDeCodi(parPeriode);
    return periode == peTrimestre4 || periode == peMes12;
}

bool Exempt390(const tTXFilaTelematic& f)
{
    return f.EsS(QStringLiteral("D_EXO_390")) && !f.EsS(QStringLiteral("E_390"));
}

}  // namespace

// The last period answers both questions on the annual summary: a company that files the 390
// is not exempt ("0" for the volume of operations, "2" for the exemption); an exempt one
// answers the volume of operations and "1". Other periods answer "0" to both.
QString tTXT303::IndicadorsPagina1(const tTXFilaTelematic& f, const QString& parPeriode) const
{
    const bool darrerPeriode = DarrerPeriode(parPeriode);
    const bool exempt390 = Exempt390(f);
    const bool esGener = parPeriode == QLatin1String("01");
    QString indicadors = darrerPeriode && exempt390 ? Flag12(f, QStringLiteral("D_EX_VO")) : QStringLiteral("0");
    if (Disseny2017())
        return indicadors + QString(3, u' ');
    return indicadors + (esGener ? QStringLiteral("0") : QStringLiteral("2"))
           + (esGener ? QStringLiteral("0") : Flag12(f, QStringLiteral("D_SII_VOL")))
           + (!darrerPeriode ? QStringLiteral("0") : exempt390 ? QStringLiteral("1") : QStringLiteral("2"));
}

QString tTXT303::MarcaComplementaria(const tTXFilaTelematic& f) const
{
    return IndicadorComplementaria(f);
}

QString tTXT303::FinalPagina3(const tTXFilaTelematic&) const
{
    return Disseny2017() ? QString(5, u' ') : QStringLiteral("00000");
}

// Page 4 only in the last period of a company exempt from 390 that filled the pro-rata lines.
bool tTXT303::AmbPagina4(const tTXFilaTelematic& f, const QString& parPeriode) const
{
    return Exempt390(f) && !f.Text(QStringLiteral("D_500")).trimmed().isEmpty()
           && (parPeriode == QLatin1String("12") || parPeriode == QLatin1String("4T"));
}
