#include "TX.Informes.Declaracio390.Telematic.h"

#include "FilingRecordHelpers.h"
#include "FilingRowFields.h"
#include "M72.Defs.Funcions.h"
#include "SelfAssessmentFrame.h"

namespace {

QString Flag10(const tTXFilaTelematic& f, const QString& parCamp)
{
    return f.EsS(parCamp) ? QStringLiteral("1") : QStringLiteral("0");
}

// A text cleaned for an alphanumeric field, after refusing what the code page cannot hold.
QString Alfanumeric(tTXRegistreTelematic& r, const QString& parCamp, const QString& parValor)
{
    r.ComprovaCodePage(parCamp, parValor);
    return NetejaTexteTelematic(parValor, 1);
}

// Pages made of amounts only: tag and a blank, the boxes, 150 blanks and the closing tag.
void PaginaImports(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int parPagina, const QList<int>& parCaselles,
                   int parLongitud)
{
    const qsizetype inici = r.Longitud();
    const QString etiqueta = QStringLiteral("T3900") + QString::number(parPagina) + QStringLiteral("000>");
    r.Fix(u'<' + etiqueta + u' ');
    Imports(r, f, parCaselles);
    r.Blancs(150).Fix(QStringLiteral("</") + etiqueta);
    ComprovaLongitud(r, inici, parLongitud, "390");
}

void BlocRepresentants(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    const QString nif = f.Text(QStringLiteral("E_NIF")).trimmed().toUpper();
    const bool representantEmpresa = !f.Text(QStringLiteral("E_NIF_REP")).trimmed().isEmpty()
                                     && (EsNIFPersonaFisica(nif) || nif.startsWith(u'E'));
    if (!representantEmpresa) {
        r.Blancs(168);
        for (int n = 1; n <= 3; ++n) {
            const auto camp = [n](const char* parPatro) { return QString::fromLatin1(parPatro).arg(n, 2, 10, QLatin1Char('0')); };
            const QDate data = f.Data(camp("D_FEPR%1"));
            r.Text(camp("D_NOMR%1"),
                   Alfanumeric(r, camp("D_NOMR%1"), f.Text(camp("D_NOMR%1")) + u' ' + f.Text(camp("D_APER%1"))), 80)
                .TextSencer(camp("D_NIFR%1"), NormalitzaLletresTelematic(f.Text(camp("D_NIFR%1"))), 9)
                .Fix(data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"))
                .Text(camp("D_NOTR%1"), Alfanumeric(r, camp("D_NOTR%1"), f.Text(camp("D_NOTR%1"))), 12);
        }
        return;
    }
    const bool ambDomiciliFiscal = !f.Text(QStringLiteral("E_DOM_FIS")).trimmed().isEmpty();
    const QString campDomicili = ambDomiciliFiscal ? QStringLiteral("E_DOM_FIS") : QStringLiteral("E_DOMICIL");
    const QString campLocalitat = f.Text(QStringLiteral("E_LOC_FIS")).trimmed().isEmpty() ? QStringLiteral("E_LOCALID")
                                                                                        : QStringLiteral("E_LOC_FIS");
    QString carrer;
    QString numero;
    r.ComprovaCodePage(campDomicili, f.Text(campDomicili));
    SeparaCarrerNumero(f.Text(campDomicili), carrer, numero);
    QString poblacio;
    QString codiPostal;
    r.ComprovaCodePage(campLocalitat, f.Text(campLocalitat));
    SeparaCodiPostalPoblacio(f.Text(campLocalitat), poblacio, codiPostal);
    r.TextSencer(QStringLiteral("E_NIF_REP"), NormalitzaLletresTelematic(f.Text(QStringLiteral("E_NIF_REP"))), 9)
        .Text(QStringLiteral("E_REPNOMBR"),
              Alfanumeric(r, QStringLiteral("E_REPNOMBR"), f.Text(QStringLiteral("E_REPNOMBR")).remove(u',')), 80)
        .Blancs(2)
        .Text(campDomicili, NetejaTexteTelematic(carrer.left(17), 1), 17)
        .Text(campDomicili, NetejaTexteTelematic(numero, 1), 5)
        .Blancs(6)
        .Text(QStringLiteral("E_TELEFONO"), FormataTelefonTelematic(f.Text(QStringLiteral("E_TELEFONO"))), 9)
        .Text(campLocalitat, NetejaTexteTelematic(poblacio, 0).left(20), 20)
        .Text(campLocalitat, NomProvincia(TexteAEnter(codiPostal.left(2))).left(15), 15)
        .Text(campLocalitat, OmpleEsquerra(codiPostal.trimmed(), 5, QStringLiteral("0")), 5);
    for (int n = 0; n < 3; ++n)
        r.Blancs(80).Blancs(9).Zeros(8).Blancs(12);
}

void Pagina1(tTXRegistreTelematic& r, const tTXFilaTelematic& f, const QString& parExercici)
{
    const qsizetype inici = r.Longitud();
    QString cognoms;
    QString nom;
    NomDeclarantTelematic(r, f, cognoms, nom);
    const bool numerada = f.Enter(QStringLiteral("D_NUM_DEC")) > 0;
    const bool concurs = f.EsS(QStringLiteral("D_CACR_SN"));
    const QString tipus163 = !f.EsS(QStringLiteral("D_RG_GENT")) ? QStringLiteral("0")
                             : f.EsS(QStringLiteral("D_TRE_163")) ? QStringLiteral("1")
                                                                   : QStringLiteral("2");
    r.Fix(QStringLiteral("<T39001000>"))
        .Blancs(2)
        .TextSencer(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(f.Text(QStringLiteral("E_NIF"))), 9)
        .Text(QStringLiteral("E_NOMBRE"), cognoms, 60)
        .Text(QStringLiteral("E_NOMBRE"), nom, 20)
        .Text(QStringLiteral("I_EJERCIC"), parExercici, 4)
        .Blancs(2)
        .Fix(Flag10(f, QStringLiteral("D_REG_DEV")))
        .Fix(Flag10(f, QStringLiteral("D_RG_GENT")))
        .Text(QStringLiteral("D_N_GRUPO"), f.Text(QStringLiteral("D_N_GRUPO")), 7)
        .Fix(Flag10(f, QStringLiteral("D_GR_DOMI")))
        .Fix(Flag10(f, QStringLiteral("D_GR_DEPE")))
        .Fix(tipus163)
        .TextSencer(QStringLiteral("D_NIF_EDOM"), f.Text(QStringLiteral("D_NIF_EDOM")), 9)
        .Fix(concurs && f.EsS(QStringLiteral("D_ALUP_DC")) ? QStringLiteral("1") : QStringLiteral("2"))
        .Fix(Flag12(f, QStringLiteral("D_IVA_CAJ")))
        .Fix(Flag12(f, QStringLiteral("D_DIVA_CAJ")))
        .Fix(numerada && !concurs ? QStringLiteral("1") : QStringLiteral("0"))
        .Fix(numerada && concurs ? QStringLiteral("1") : QStringLiteral("0"))
        .TextSencer(QStringLiteral("D_REF_COMP"), f.Text(QStringLiteral("D_REF_COMP")), 13);
    for (int n = 0; n <= 5; ++n) {
        const QString activitat = QStringLiteral("D_AC%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString clau = QStringLiteral("D_CL%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString epigraf = QStringLiteral("D_EP%1").arg(n, 2, 10, QLatin1Char('0'));
        r.Text(activitat, Alfanumeric(r, activitat, f.Text(activitat)), 40)
            .TextSencer(clau, f.Text(clau), 1)
            .TextSencer(epigraf, f.Text(epigraf).remove(u'.'), 4);
    }
    r.Fix(Flag10(f, QStringLiteral("D_DA00"))).Blancs(9).Blancs(37);
    BlocRepresentants(r, f);
    r.Blancs(21 + 13 + 20 + 150).Fix(QStringLiteral("</T39001000>"));
    ComprovaLongitud(r, inici, 1175, "390/1");
}

void BlocSimplificat(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int a)
{
    const auto camp = [a](const char* parPatro) { return QString::fromLatin1(parPatro).arg(a); };
    r.Text(camp("D_E%1_66"), f.Text(camp("D_E%1_66")).remove(u'A').remove(u'.'), 4);
    for (int m = 1; m <= 7; ++m) {
        const QString unitats = QStringLiteral("D_MO%1U%2").arg(a).arg(m, 2, 10, QLatin1Char('0'));
        const QString import = QStringLiteral("D_MO%1I%2").arg(a).arg(m, 2, 10, QLatin1Char('0'));
        r.Decimal(unitats, f.Import(unitats), 8, 2).Decimal(import, f.Import(import));
    }
    r.Decimal(camp("D_%1C_00"), f.Import(camp("D_%1C_00")))
        .Decimal(camp("D_%1LORC"), f.Import(camp("D_%1LORC")))
        .Decimal(camp("D_%1D_00"), f.Import(camp("D_%1D_00")))
        .Decimal(camp("D_%1E_00"), f.Import(camp("D_%1E_00")), 1, 2)
        .Import(camp("D_%1F_00"), f.Import(camp("D_%1F_00")))
        // "% Cuota mínima": three integers and two decimals, so 20 % is 02000.
        .Decimal(camp("D_%1G_00"), f.Import(camp("D_%1G_00")), 3, 2)
        .Decimal(camp("D_%1H_00"), f.Import(camp("D_%1H_00")))
        .Decimal(camp("D_%1I_00"), f.Import(camp("D_%1I_00")))
        .Decimal(camp("D_%1J_00"), f.Import(camp("D_%1J_00")));
}

void BlocAgrari(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int a)
{
    const auto camp = [a](const char* parPatro) { return QString::fromLatin1(parPatro).arg(a, 2, 10, QLatin1Char('0')); };
    r.Text(camp("D_AAC_%1"), OmpleEsquerra(QString::number(f.Enter(camp("D_AAC_%1"))), 2, QStringLiteral("0")), 2)
        .Decimal(camp("D_AAV_%1"), f.Import(camp("D_AAV_%1")))
        .Decimal(camp("D_AAI_%1"), f.Import(camp("D_AAI_%1")), 1, 5)
        .Decimal(camp("D_AAD_%1"), f.Import(camp("D_AAD_%1")))
        .Decimal(camp("D_AAS_%1"), f.Import(camp("D_AAS_%1")))
        .Import(camp("D_AAK_%1"), f.Import(camp("D_AAK_%1")));
}

void Pagina5(tTXRegistreTelematic& r, const tTXFilaTelematic& f, bool parComplementaria)
{
    const qsizetype inici = r.Longitud();
    r.Fix(parComplementaria ? QStringLiteral("<T39005000>C") : QStringLiteral("<T39005000> "));
    BlocSimplificat(r, f, parComplementaria ? 3 : 1);
    BlocSimplificat(r, f, parComplementaria ? 4 : 2);
    if (parComplementaria) {
        r.Zeros(5 * 76 + 170);
    } else {
        for (int a = 1; a <= 5; ++a)
            BlocAgrari(r, f, a);
        Imports(r, f, Rang(74, 83));
    }
    r.Blancs(150).Fix(QStringLiteral("</T39005000>"));
    ComprovaLongitud(r, inici, 1364, "390/5");
}

void Pagina6(tTXRegistreTelematic& r, const tTXFilaTelematic& f)
{
    const qsizetype inici = r.Longitud();
    r.Fix(QStringLiteral("<T39006000> "));
    // The annual settlement, or its attribution to the administrations when D_087 is given.
    if (f.Import(QStringLiteral("D_087")).isZero()) {
        Imports(r, f, {658, 84});
        Decimals(r, f, {659, 85});
        Imports(r, f, {86});
        r.Zeros(5 * 5 + 3 * 17 + 2 * 17 + 17);
    } else {
        r.Zeros(2 * 17 + 2 * 17 + 17);
        for (int n = 87; n <= 91; ++n)
            r.Decimal(Casella(n), f.Import(Casella(n)), 3, 2);
        Imports(r, f, {658, 84, 92});
        Decimals(r, f, {659, 93});
        Imports(r, f, {94});
    }
    Decimals(r, f, {95, 96, 524, 97, 98, 662, 525, 526});
    Imports(r, f, {99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228, 106, 107, 108});
    r.Blancs(150).Fix(QStringLiteral("</T39006000>"));
    ComprovaLongitud(r, inici, 777, "390/6");
}

void BlocDiferenciat(tTXRegistreTelematic& r, const tTXFilaTelematic& f, int a)
{
    const auto camp = [a](const char* parPatro) { return QString::fromLatin1(parPatro).arg(a); };
    r.Text(camp("D_AD%1_00"), Alfanumeric(r, camp("D_AD%1_00"), f.Text(camp("D_AD%1_00"))), 40)
        .Text(camp("D_%1_114"), f.Text(camp("D_%1_114")), 3)
        .Import(camp("D_%1_115"), f.Import(camp("D_%1_115")))
        .Import(camp("D_%1_116"), f.Import(camp("D_%1_116")))
        // The pro-rata kind: general or special.
        .Codi(camp("D_%1_117"), f.Text(camp("D_%1_117")), {QStringLiteral("G"), QStringLiteral("E"), QString()})
        .Decimal(camp("D_%1_118"), f.Import(camp("D_%1_118")), 3, 2);
}

void Pagina7(tTXRegistreTelematic& r, const tTXFilaTelematic& f, bool parComplementaria)
{
    const qsizetype inici = r.Longitud();
    if (parComplementaria) {
        r.Fix(QStringLiteral("<T39007000>C")).Zeros(187);
        for (int a = 6; a <= 9; ++a)
            BlocDiferenciat(r, f, a);
        r.Blancs(43).Zeros(34).Blancs(1).Zeros(5);
    } else {
        r.Fix(QStringLiteral("<T39007000> "));
        Imports(r, f, {230, 109, 231, 232, 111, 113, 523});
        Decimals(r, f, Rang(654, 657));
        for (int a = 1; a <= 5; ++a)
            BlocDiferenciat(r, f, a);
    }
    r.Blancs(150).Fix(QStringLiteral("</T39007000>"));
    ComprovaLongitud(r, inici, 776, "390/7");
}

}  // namespace

QByteArray tTXT390::ConstrueixDeclaracio(const tTXFilaTelematic& f, const QString&, bool) const
{
    const QString exercici = ExerciciTelematic();
    const QString periode = QStringLiteral("0A");
    tTXRegistreTelematic r(EmpresaTelematic(f));
    ObreAutoliquidacio(r, QStringLiteral("390"), exercici, periode);
    Pagina1(r, f, exercici);
    PaginaImports(r, f, 2,
                  Rang(1, 6) + Rang(500, 505) + Rang(643, 648) + Rang(7, 14) + Rang(21, 26) + Rang(545, 548)
                      + QList<int>{551, 552} + Rang(27, 30) + QList<int>{649, 650} + Rang(31, 36) + Rang(599, 602)
                      + Rang(41, 47),
                  1211);
    PaginaImports(r, f, 3,
                  QList<int>{190, 191} + Rang(603, 606) + QList<int>{48, 49, 506, 507} + Rang(607, 610)
                      + QList<int>{512, 513, 196, 197} + Rang(611, 614) + QList<int>{50, 51, 514, 515} + Rang(615, 618)
                      + QList<int>{520, 521, 202, 203} + Rang(619, 622) + QList<int>{52, 53, 208, 209} + Rang(623, 626)
                      + QList<int>{54, 55, 214, 215} + Rang(627, 630) + QList<int>{56, 57, 220, 221} + Rang(631, 634)
                      + QList<int>{58, 59, 587, 588} + Rang(635, 638) + QList<int>{597, 598},
                  1398);
    PaginaImports(r, f, 4, {60, 61, 660, 661, 639, 62, 651, 652, 63, 522, 64, 65}, 378);
    Pagina5(r, f, false);
    if (!f.Text(QStringLiteral("D_E3_66")).trimmed().isEmpty())
        Pagina5(r, f, true);
    Pagina6(r, f);
    Pagina7(r, f, false);
    if (!f.Text(QStringLiteral("D_AD6_00")).trimmed().isEmpty())
        Pagina7(r, f, true);
    PaginaImports(r, f, 8,
                  Rang(139, 152) + QList<int>{640} + Rang(153, 169) + QList<int>{641} + Rang(170, 186) + QList<int>{642}
                      + Rang(187, 189),
                  1092);
    // From 2019 the design ends the record with its closing tag: a line end is refused.
    TancaAutoliquidacio(r, QStringLiteral("390"), exercici, periode, exercici.toInt() < 2019);
    return r.Bytes();
}
