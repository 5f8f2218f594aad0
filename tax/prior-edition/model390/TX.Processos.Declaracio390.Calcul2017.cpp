/*
 * Computes the boxes of a 390 row with the seven rates of 2017 and holds the tables that say which
 * boxes belong together. Every CalculaCaselles390 gathers its results in a tTXPas390 and leaves it
 * to EscriuPas390 to compare and store them. Grups390 is the common source for the group totals,
 * for finding a box's group and for the proposed quotas, so a change there reaches all three.
 */
#include "TX.Processos.Declaracio390.Calcul2017.h"

#include "M72.Defs.Taula.h"
#include "ReturnImportSteps.h"

namespace ed2017 {

namespace {

// The position of a rate here is its position in Bases and Quotes.
constexpr int cTipus[7] = {4, 7, 8, 10, 16, 18, 21};

void CalculaObjectius(const tTXFila390& parFila, quint32 parGrups, tTXPas390& v)
{
    // The steps build on each other in v: the accrued boxes, then the group totals, then box 64,
    // which adds up those totals, and last the results.
    CalculaMeritats390(parFila, v);
    for (int g = 0; g < 9; ++g) {
        const tGrup390& grup = Grups390()[size_t(g)];
        // The masks split the pair of bits: 0x55555555 keeps the base bits and 0xAAAAAAAA the
        // quota bits. Group 2 has bits 12, of which 4 rebuilds box 512 and 8 rebuilds box 513.
        const quint32 bits = BitsGrup390(g + 1);
        (parGrups & bits & 0x55555555u) ? v.Posa(grup.TotalBase, v.Suma(grup.Bases)) : v.Deixa(grup.TotalBase);
        (parGrups & bits & 0xAAAAAAAAu) ? v.Posa(grup.TotalQuota, v.Suma(grup.Quotes)) : v.Deixa(grup.TotalQuota);
    }
    // No deductions by administrative resolution ([661]) in this edition.
    v.Posa(64, v.Suma({61, 49, 513, 51, 521, 53, 55, 57, 59, 598, 652, 62, 63, 522}));
    CalculaResultats390(parFila, v);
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
    // Groups count from 0 here and from 1 in BitsGrup390. Box 193 gives 3, the bits of group 1,
    // while the total 48 gives 0, as totals are not searched.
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
    tTXPas390 v(parFila);
    CalculaObjectius(parFila, parGrups, v);
    return EscriuPas390(parFila, v);
}

bool CalculaCaselles390(tM72Taula& parTaula, quint32 parGrups)
{
    // False here means the same to the caller as a row without changes: nothing was written.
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
    // Built on the first call and kept, so the pointers that ParellaDeBase390 hands out stay
    // valid.
    static const QList<tParellaQuota390> parelles = [] {
        QList<tParellaQuota390> p;
        // The rate comes as text so that 1.75 or 0.5 is not first rounded to a binary fraction.
        const auto linia = [&p](int parBase, int parQuota, const char* parTipus) {
            p.append(tParellaQuota390{parBase, parQuota, Money::fromString(QString::fromLatin1(parTipus))});
        };
        // The accrued lines.
        for (const auto& [b4, b10, b21] : {std::tuple{1, 3, 5}, std::tuple{500, 502, 504}, std::tuple{643, 645, 647}}) {
            // In the accrued lines the quota's box follows its base: 643 goes with 644.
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
