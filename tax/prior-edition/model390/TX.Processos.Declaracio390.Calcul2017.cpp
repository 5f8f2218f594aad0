#include "TX.Processos.Declaracio390.Calcul2017.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "ReturnImportSteps.h"
#include "TX.Processos.Declaracio303.Calcul.h"

#include <QHash>

namespace ed2017 {

namespace {

constexpr int cTipus[7] = {4, 7, 8, 10, 16, 18, 21};

// The computed boxes in the order they are compared and written.
const QList<int> cObjectius = {643, 644, 645, 646, 647, 648, 653, 654, 655, 656, 657, 33, 34, 47, 48, 49, 512, 513,
                               50, 51, 520, 521, 52, 53, 54, 55, 56, 57, 58, 59, 597, 598, 64, 65, 74, 75, 79, 82,
                               83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 108, 155, 172, 189};

// The values of one pass: a box computed earlier in the pass, else the stored one.
class tPas {
public:
    explicit tPas(const tTXFila390& parFila) : fFila(parFila) {}
    Money operator()(const QString& parCamp) const
    {
        const auto it = fCalculats.constFind(parCamp);
        return it != fCalculats.constEnd() ? *it : Money::fromVariant(fFila.Valor(parCamp));
    }
    Money operator()(int parCasella) const { return (*this)(CampCasella390(parCasella)); }
    template <class tCaselles>
    Money Suma(const tCaselles& parCaselles) const
    {
        Money suma;
        for (int c : parCaselles)
            suma += (*this)(c);
        return suma;
    }
    Money Suma(std::initializer_list<int> parCaselles) const { return Suma<std::initializer_list<int>>(parCaselles); }
    void Posa(int parCasella, const Money& parValor) { fCalculats.insert(CampCasella390(parCasella), parValor); }
    void Deixa(int parCasella) { Posa(parCasella, (*this)(parCasella)); }
    Money Calculat(int parCasella) const { return fCalculats.value(CampCasella390(parCasella)); }

private:
    const tTXFila390& fFila;
    QHash<QString, Money> fCalculats;
};

bool EsS(const tTXFila390& parFila, const char* parCamp)
{
    return EsValorS(parFila.Valor(QLatin1String(parCamp)).toString().trimmed());
}

void CalculaObjectius(const tTXFila390& parFila, quint32 parGrups, tPas& v)
{
    const bool caixa = EsS(parFila, "D_IVA_CAJ");
    for (int c : {643, 644, 645, 646, 647, 648, 653, 654, 655})
        caixa ? v.Deixa(c) : v.Posa(c, Money());
    // The accrued totals take the cash-basis boxes as this pass left them.
    v.Posa(33, v.Suma({1, 3, 5, 500, 502, 504, 643, 645, 647, 7, 9, 11, 13, 21, 23, 25, 545, 547, 551, 27, 29, 649, 31}));
    v.Posa(34, v.Suma({2, 4, 6, 501, 503, 505, 644, 646, 648, 8, 10, 12, 14, 22, 24, 26, 546, 548, 552, 28, 30, 650, 32}));
    v.Posa(47, v.Suma({34, 36, 600, 602, 42, 44, 46}));

    for (int g = 0; g < 9; ++g) {
        const tGrup390& grup = Grups390()[size_t(g)];
        const quint32 bits = BitsGrup390(g + 1);
        (parGrups & bits & 0x55555555u) ? v.Posa(grup.TotalBase, v.Suma(grup.Bases)) : v.Deixa(grup.TotalBase);
        (parGrups & bits & 0xAAAAAAAAu) ? v.Posa(grup.TotalQuota, v.Suma(grup.Quotes)) : v.Deixa(grup.TotalQuota);
    }
    v.Posa(64, v.Suma({61, 49, 513, 51, 521, 53, 55, 57, 59, 598, 652, 62, 63, 522}));
    v.Posa(65, v(47) - v(64));

    Money moduls;
    for (int a = 1; a <= 4; ++a)
        moduls += v(QStringLiteral("D_%1J_00").arg(a));
    v.Posa(74, moduls);
    Money agricoles;
    for (int k = 1; k <= 5; ++k)
        agricoles += v(QStringLiteral("D_AAK_%1").arg(k, 2, 10, QLatin1Char('0')));
    v.Posa(75, agricoles);
    v.Posa(79, v.Suma({76, 74, 75, 77, 78}));
    v.Posa(82, v.Suma({80, 81}));
    v.Posa(83, v(79) - v(82));
    v.Posa(84, v(658) + v(65) + v(83));
    if (!v(87).isZero()) {
        v.Posa(85, Money());
        v.Posa(86, Money());
        for (int c : {87, 88, 89, 90, 91, 93})
            v.Deixa(c);
        v.Posa(92, PartAtribuible303(v(84), v(87)));
        v.Posa(94, v(659) + v(92) - v(93));
    } else {
        v.Deixa(85);
        v.Posa(86, v(659) + v(84) - v(85));
        for (int c = 87; c <= 94; ++c)
            v.Posa(c, Money());
    }
    v.Posa(108, v.Suma({99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228}) - v(106) - v(107));
    const bool destinatari = EsS(parFila, "D_DIVA_CAJ");
    for (int c : {656, 657})
        caixa || destinatari ? v.Deixa(c) : v.Posa(c, Money());
    v.Posa(155, v.Suma({140, 142, 144, 146, 148, 150, 152, 153, 154}));
    v.Posa(172, v.Suma({157, 159, 161, 163, 165, 167, 169, 170, 171}));
    v.Posa(189, v.Suma({174, 176, 178, 180, 182, 184, 186, 187, 188}));
}

}  // namespace

const std::array<tGrup390, 9>& Grups390()
{
    static const std::array<tGrup390, 9> grups = {{
        {48, 49, {190, 192, 555, 603, 194, 557, 605}, {191, 193, 556, 604, 195, 558, 606}},
        {512, 513, {506, 508, 559, 607, 510, 561, 609}, {507, 509, 560, 608, 511, 562, 610}},
        {50, 51, {196, 198, 563, 611, 200, 565, 613}, {197, 199, 564, 612, 201, 566, 614}},
        {520, 521, {514, 516, 567, 615, 518, 569, 617}, {515, 517, 568, 616, 519, 570, 618}},
        {52, 53, {202, 204, 571, 619, 206, 573, 621}, {203, 205, 572, 620, 207, 574, 622}},
        {54, 55, {208, 210, 575, 623, 212, 577, 625}, {209, 211, 576, 624, 213, 578, 626}},
        {56, 57, {214, 216, 579, 627, 218, 581, 629}, {215, 217, 580, 628, 219, 582, 630}},
        {58, 59, {220, 222, 583, 631, 224, 585, 633}, {221, 223, 584, 632, 225, 586, 634}},
        {597, 598, {587, 589, 591, 635, 593, 595, 637}, {588, 590, 592, 636, 594, 596, 638}},
    }};
    return grups;
}

quint32 BitsDeCasella390(int parCasella)
{
    for (int g = 0; g < 9; ++g) {
        const tGrup390& grup = Grups390()[size_t(g)];
        for (int k = 0; k < 7; ++k)
            if (grup.Bases[size_t(k)] == parCasella || grup.Quotes[size_t(k)] == parCasella)
                return BitsGrup390(g + 1);
    }
    return 0;
}

bool CalculaCaselles390(tTXFila390& parFila, quint32 parGrups)
{
    tPas v(parFila);
    CalculaObjectius(parFila, parGrups, v);
    bool canvia = false;
    for (int c : cObjectius) {
        const QVariant desat = parFila.Valor(CampCasella390(c));
        if (desat.isNull() || Money::fromVariant(desat) != v.Calculat(c)) {
            canvia = true;
            break;
        }
    }
    if (!canvia)
        return false;
    const bool editant = parFila.Editant();
    if (!editant)
        parFila.Edita();
    for (int c : cObjectius)
        parFila.Posa(CampCasella390(c), v.Calculat(c).toVariant());
    if (!editant)
        parFila.Grava();
    return true;
}

bool CalculaCaselles390(tM72Taula& parTaula, quint32 parGrups)
{
    if (!parTaula.Active() || parTaula.IsEmpty())
        return false;
    tTXFila390Taula fila(parTaula);
    return CalculaCaselles390(fila, parGrups);
}

bool Recalcula390(tM72Taula& parTaulaDeclaracio)
{
    return CalculaCaselles390(parTaulaDeclaracio, 0);
}

void RecalculaDeclaracioImportada390(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                     const QString& parPeriode, int parNumDec)
{
    RecomptaDeclaracioImportada(parThread, parConnexio, QStringLiteral("TX390"), parEmpresa, parPeriode, parNumDec,
                                &Recalcula390);
}

const QList<tParellaQuota390>& ParellesQuota390()
{
    static const QList<tParellaQuota390> parelles = [] {
        QList<tParellaQuota390> p;
        const auto linia = [&p](int parBase, int parQuota, const char* parTipus) {
            p.append(tParellaQuota390{parBase, parQuota, Money::fromString(QString::fromLatin1(parTipus))});
        };
        // The accrued lines.
        for (const auto& [b4, b10, b21] : {std::tuple{1, 3, 5}, std::tuple{500, 502, 504}, std::tuple{643, 645, 647}}) {
            linia(b4, b4 + 1, "4");
            linia(b10, b10 + 1, "10");
            linia(b21, b21 + 1, "21");
        }
        linia(7, 8, "4");
        linia(9, 10, "10");
        linia(11, 12, "21");
        linia(13, 14, "21");
        for (const auto& [b4, b10, b21] : {std::tuple{21, 23, 25}, std::tuple{545, 547, 551}}) {
            linia(b4, b4 + 1, "4");
            linia(b10, b10 + 1, "10");
            linia(b21, b21 + 1, "21");
        }
        linia(35, 36, "0.5");
        linia(599, 600, "1.4");
        linia(601, 602, "5.2");
        linia(41, 42, "1.75");
        // The deductible groups.
        for (const tGrup390& grup : Grups390())
            for (int k = 0; k < 7; ++k)
                p.append(tParellaQuota390{grup.Bases[size_t(k)], grup.Quotes[size_t(k)], Money(cTipus[k])});
        return p;
    }();
    return parelles;
}

const tParellaQuota390* ParellaDeBase390(int parCasella)
{
    for (const tParellaQuota390& p : ParellesQuota390())
        if (p.Base == parCasella)
            return &p;
    return nullptr;
}

}  // namespace ed2017
