#include "Model202Writer.h"

#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

namespace {

enum FormatCasella { fcDecimal, fcAmbSigne, fcPercentatge };

struct Casella202 {
    const char* Nom;
    FormatCasella Format;
};

// The boxes of the second modality on page 1 (from position 185) and page 2 (from 13), in order.
const Casella202 cPagina1[] = {{"D_004", fcAmbSigne}, {"D_005", fcDecimal}, {"D_006", fcDecimal},
                               {"D_037", fcDecimal},  {"D_007", fcDecimal}, {"D_008", fcDecimal},
                               {"D_038", fcDecimal},  {"D_039", fcDecimal}, {"D_013", fcAmbSigne},
                               {"D_044", fcDecimal},  {"D_014", fcDecimal}, {"D_045", fcDecimal},
                               {"D_046", fcDecimal},  {"D_016", fcDecimal}, {"D_017", fcPercentatge},
                               {"D_047", fcAmbSigne}, {"D_040", fcDecimal}, {"D_048", fcDecimal},
                               {"D_049", fcDecimal},  {"D_018", fcDecimal}};
const Casella202 cPagina2[] = {{"D_019", fcDecimal},   {"D_020", fcAmbSigne}, {"D_021", fcPercentatge},
                               {"D_022", fcAmbSigne},  {"D_023", fcAmbSigne}, {"D_024", fcPercentatge},
                               {"D_025", fcAmbSigne},  {"D_050", fcAmbSigne}, {"D_042", fcDecimal},
                               {"D_051", fcDecimal},   {"D_052", fcDecimal},  {"D_026", fcDecimal},
                               {"D_027", fcDecimal},   {"D_028", fcDecimal},  {"D_029", fcPercentatge},
                               {"D_030", fcDecimal},   {"D_031", fcDecimal},  {"D_032", fcDecimal},
                               {"D_033", fcDecimal}};

// The boxes of each page start after the page's fixed part.
constexpr int cInici202Pagina1 = 185;
constexpr int cInici202Pagina2 = 13;

int AmpladaCasella(FormatCasella parFormat)
{
    return parFormat == fcPercentatge ? 5 : 17;
}

// A box of the modality in use, or zeros of its width in the places of the other.
void EscriuCasella(tTXRegistreTelematic& r, const tTXFilaTelematic& parFila, const Casella202& parCasella,
                   bool parEnUs)
{
    const QString nom = QLatin1String(parCasella.Nom);
    const Money valor = parEnUs ? parFila.Import(nom) : Money();
    switch (parCasella.Format) {
    case fcAmbSigne:
        r.Import(nom, valor);
        break;
    case fcPercentatge:
        r.Decimal(nom, valor, 3, 2);
        break;
    case fcDecimal:
        r.Decimal(nom, valor);
        break;
    }
}

QString MarcaX(bool parMarcat)
{
    return parMarcat ? QStringLiteral("X") : QStringLiteral(" ");
}

}  // namespace

QByteArray tTXT202::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                         bool parEsPerPredeclaracio) const
{
    const QString exercici = ExerciciTelematic();
    const Money d003 = parFila.Import(QStringLiteral("D_003"));
    const Money d004 = parFila.Import(QStringLiteral("D_004"));
    const bool primeraModalitat = !parFila.Import(QStringLiteral("D_001")).isZero()
                                  || !parFila.Import(QStringLiteral("D_002")).isZero() || !d003.isZero();
    Money resultat = d003.isZero() ? parFila.Import(QStringLiteral("D_034")) : d003;
    tTXTipusDeclaracio tipus{QStringLiteral("N"), QString()};
    if (resultat.units() > 0)
        tipus = TipusIngres(parFila, parEsPerPredeclaracio);
    else
        resultat = Money();  // nothing to pay is written as zero

    const QDate inici = parFila.Data(QStringLiteral("D_FINI_PIM"));
    tTXRegistreTelematic r(EmpresaTelematic(parFila));
    QString cognoms;
    QString nom;
    NomDeclarantTelematic(r, parFila, cognoms, nom);
    ObreAutoliquidacio(r, QStringLiteral("202"), exercici, parPeriode);
    qsizetype pagina = r.Longitud();
    r.Fix(QStringLiteral("<T20201000> "))
        .Fix(tipus.Tipus)
        .TextSencer(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(parFila.Text(QStringLiteral("E_NIF"))), 9)
        .Text(QStringLiteral("E_NOMBRE"), cognoms + u' ' + nom, 60)
        .Blancs(20)
        .Text(QStringLiteral("I_EJERCIC"), exercici, 4)
        .Text(QStringLiteral("D_PERIODO"), parPeriode, 2)
        .Fix(inici.isValid() ? inici.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"))
        .TextSencer(QStringLiteral("D_CNAE"), OmpleEsquerra(parFila.Text(QStringLiteral("D_CNAE")), 4), 4);
    for (const char* bandera : {"D_ENT_L02", "D_ENT_L09", "D_ENT_NAV", "D_ENT_L101", "D_OP12M"})
        r.Fix(MarcaX(parFila.EsS(QLatin1String(bandera))));
    r.Text(QStringLiteral("D_FPRO"), QString::number(parFila.Enter(QStringLiteral("D_FPRO"))), 1)
        .TextSencer(QStringLiteral("D_TIPGRA"), parFila.Text(QStringLiteral("D_TIPGRA")), 5)
        .Text(QStringLiteral("D_CIFRAN"), QString::number(parFila.Enter(QStringLiteral("D_CIFRAN"))), 1)
        .Fix(MarcaX(parFila.EsS(QStringLiteral("D_APL_C33"))))
        .Decimal(QStringLiteral("D_001"), primeraModalitat ? parFila.Import(QStringLiteral("D_001")) : Money())
        .Decimal(QStringLiteral("D_002"), primeraModalitat ? parFila.Import(QStringLiteral("D_002")) : Money())
        .Decimal(QStringLiteral("D_003"), primeraModalitat ? resultat : Money());
    ComprovaLongitud(r, pagina, cInici202Pagina1 - 1, "202/1");
    for (const Casella202& casella : cPagina1)
        EscriuCasella(r, parFila, casella, !primeraModalitat);
    const QString modalitat = !d003.isZero() ? QStringLiteral(" ") : !d004.isZero() ? QStringLiteral("B") : QStringLiteral("A");
    r.Fix(modalitat)
        .Blancs(1)
        .Fix(MarcaX(parFila.Text(QStringLiteral("D_ENT_CR")) == QLatin1String("S")))
        .Blancs(173)
        .Fix(QStringLiteral("</T20201000>"));
    ComprovaLongitud(r, pagina, 700, "202/1");

    pagina = r.Longitud();
    r.Fix(QStringLiteral("<T20202000> "));
    ComprovaLongitud(r, pagina, cInici202Pagina2 - 1, "202/2");
    for (const Casella202& casella : cPagina2)
        EscriuCasella(r, parFila, casella, !primeraModalitat);
    r.Decimal(QStringLiteral("D_034"), primeraModalitat ? Money() : resultat).Blancs(1).Blancs(22).Zeros(11 * 17);
    r.Fix(IndicadorComplementaria(parFila))
        .TextSencer(QStringLiteral("D_REF_COMP"), parFila.Text(QStringLiteral("D_REF_COMP")), 13)
        .Iban(QStringLiteral("D_IBAN"), tipus.Compte)
        .Blancs(101)
        .Blancs(13)
        .Fix(QStringLiteral("</T20202000>"));
    ComprovaLongitud(r, pagina, 700, "202/2");
    TancaAutoliquidacio(r, QStringLiteral("202"), exercici, parPeriode, true);
    return r.Bytes();
}

const QList<tTXCasella202>& DissenyCaselles202()
{
    static const QList<tTXCasella202> disseny = [] {
        QList<tTXCasella202> caselles;
        auto afegeix = [&caselles](int parPagina, int& parPosicio, const Casella202& parCasella) {
            const int amplada = AmpladaCasella(parCasella.Format);
            caselles << tTXCasella202{QLatin1String(parCasella.Nom), parPagina, parPosicio, amplada, 2,
                                      parCasella.Format == fcAmbSigne};
            parPosicio += amplada;
        };
        int posicio = cInici202Pagina1;
        for (const Casella202& casella : cPagina1)
            afegeix(1, posicio, casella);
        posicio = cInici202Pagina2;
        for (const Casella202& casella : cPagina2)
            afegeix(2, posicio, casella);
        afegeix(2, posicio, Casella202{"D_034", fcDecimal});
        return caselles;
    }();
    return disseny;
}
