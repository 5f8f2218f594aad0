#pragma once

// The modules computations of one activity (a part of TX.Processos.Moduls.Comu): the
// income-tax yield from the module lines through incentives, corrective indices, the 5 %
// reduction and the participation to the net yield and the quarterly instalments, and the
// VAT chain from the line quotas to the payments on account and the annual quota. Both work
// on plain records, so the window, the recalculation and the importers share them.

#include "TX.Processos.Moduls.Comu.h"

struct tRegistreCalculIRPF {
    tEstat Estat = etBuit;
    tTXActivitatDades TXActivitatDades;
    bool CalculSobreReal = false;
    QString Epigraf;
    Money ImportMaxEpigraf;
    tUnitatsLinies UniP{};
    tUnitatsLinies UniR{};
    tUnitatsLinies RendimentsUnitaris{};
    tModulsLinies NumModulos{};
    Money RendimentPrevi;
    Money IncentiuOcupacio;
    Money IncentiuInversio;
    Money RendimentMinorat;
    Money RendimentNet;
    QString IdxCorrEspecial, IdxCorrEmpPetDim, IdxCorrTemporada, IdxCorrExces, IdxCorrNovaActiv;
    Money TpcPagFraccionat;
    std::array<Money, 4> PagFrac{};  // PagFrac1T .. PagFrac4T
    Money RendimentAnual;
    QString Nif;
    // 0: the main context's exercise.
    int Exercici = 0;
};

void CalculaRegistreIRPF(tRegistreCalculIRPF& parRegistre);
Money CalculaIncentiuOcupacio(tEstat parEstat, const tTXActivitatDades& parDades, bool parSobreReal,
                              const tModulsLinies& parModuls, const tUnitatsLinies& parRendiments,
                              const tUnitatsLinies& parUniR, const tUnitatsLinies& parUniP);
Money CalculaExcesIdxCorr(tRegistreCalculIRPF& parRegistre);

// Payments on account of quarters 1 to 3 from their bases, spread over the activity's days,
// plus each quarter's commissions times the commission coefficient. parExercici 0: the main
// context's exercise.
void CalculaIngressosACompteIVA(tEstat parEstat, const tTXActivitatDades& parDades, const std::array<Money, 3>& parBases,
                                const std::array<Money, 3>& parComissions, const Money& parCoefComissions,
                                std::array<Money, 3>& parPagaments, int parExercici = 0);

// One VAT line of the activity as the VAT grid holds it.
struct tLiniaIVA {
    bool TeDescripcio = false;
    Money UnitatsP, UnitatsR, QuotaUnitat;
    int Modul = 0;
};

// The VAT chain of an activity without its window: inputs as the window holds them, results
// as it shows them.
struct tRegistreCalculIVA {
    tEstat Estat = etBuit;
    tTXActivitatDades TXActivitatDades;
    bool CalculSobreReal = false;
    bool ModulsIRPFIVAIguals = false;
    std::array<tLiniaIVA, cLiniesIRPF> Linies{};
    std::array<Money, 4> Comissions{};  // commission grid, quarters 1 to 4
    Money TpcComissionsEpigraf;
    Money TpcACompte;     // E_TPC_CTA
    Money TpcQuotaMinima; // E_TPC_CMIN
    Money IVASuportatTeclejat;
    Money DevolucioIVAEstranger;
    int Exercici = 0;
    // Results.
    std::array<Money, cLiniesIRPF> QuotesLinies{};
    Money SumaQuotes;
    QString IdxTemporada;
    Money QuotaCorregida;
    Money BaseACompte;
    Money PagamentPrevi;
    Money Comissio;
    Money IVAOperacionsCorrents;
    std::array<Money, 3> Pagaments{};
    Money QuotaMinima;
    Money QuotaAnual;
    bool SenseModuls = false;  // own VAT lines and none on the second row: nothing computed
};

// Quota of a line: quota per unit times the real or forecast units, to cents.
Money QuotaLiniaIVA(const tLiniaIVA& parLinia, bool parSobreReal);
void CalculaRegistreIVA(tRegistreCalculIVA& parRegistre);
