#pragma once

// A part of the modules logic half (TX.Processos.Moduls_B): what the modules window does to
// an activity between loading and saving it, without the window. The module lines of an
// epigraph from the definition sheets, whether the VAT lines mirror the income-tax ones,
// whether the activity is computed on its real figures, and the whole recomputation of the
// activity's yield, instalments and VAT figures as the window would show and read them back.

#include "TX.Processos.Moduls.Comu.Calculs.h"

struct tLiniaModul {
    bool TeModul = false;  // the sheet has a module of this order
    int Modul = 0;
    QString Descripcio;
    QString Unitats;
    Money ImportUnitat;  // annual yield or quota per unit
};

struct tTXModulsEpigraf {
    tTXEpigrafDades Epigraf;
    std::array<tLiniaModul, cLiniesIRPF> IRPF{};
    std::array<tLiniaModul, cLiniesIVA> IVA{};
    Money TpcComissionsEpigraf;  // quota of VAT module 54
    bool TenenRestaPersonalAssalariat = false;
};

// The lines of the epigraph from TXIRP.xls and TXIVA.xls of the exercise (order 1 to 7 is
// line order - 1; a later row of the same order wins; VAT module 54 is the commission
// coefficient). False, naming the sheet in parMissatge, when a sheet cannot be read.
bool CarregaModulsEpigraf(const QString& parEpigraf, int parIdioma, tTXModulsEpigraf& parModuls, QString& parMissatge);
// An activity with a participation percentage carries no VAT modules.
void BuidaModulsIVASiParticipacio(tEstat parEstat, const tTXActivitatDades& parDades, tTXModulsEpigraf& parModuls);
bool CalculaModulsIRPFIVAIguals(const QString& parEpigraf, const tTXModulsEpigraf& parModuls);
bool DonaCalcularSobreReal(tEstat parEstat, const tTXActivitatDades& parDades, const tTXModulsEpigraf& parModuls);

// Recomputes the activity's results in the record: line yields, incentives, indices, net
// yield, instalments, annual yield, line quotas, seasonal index (kept in M_I_ICTEMP),
// corrected quota, payments on account and annual quota. Real figures keep the stored
// instalments and payments, as the window keeps what it showed.
void RecalculaActivitat(tEstat parEstat, const tTXEmpresaDades& parEmpresa, const tTXModulsEpigraf& parModuls,
                        tTXActivitatDades& parDades, int parExercici = 0);
