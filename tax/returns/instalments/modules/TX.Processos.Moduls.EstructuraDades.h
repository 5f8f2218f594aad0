#pragma once

// The modules regime's records: the company and the IAE epigraph shown, and one activity of a
// company, field for field the columns of TXMOD (forecast "P" and real "R" figures, the
// computed yield, VAT quota and instalments, the activity data and the staff hours). Amounts,
// units, percentages and indices are Money; counts, days, hours and years are int; flags are
// one-character texts where "S" means yes.

#include "Money.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

struct tTXEmpresaDades {
    int E_NUMERO = -1;
    QString E_NOMBRE;
    QString E_NIF;
};

struct tTXEpigrafDades {
    QString E_EPI;
    QString E_NOMBRE;
    Money E_MAX_IMP;
    int E_MAX_PER = 0;
    Money E_TPC_CTA;
    Money E_TPC_CMIN;
};

// Lines of the income-tax and of the VAT modules of an activity.
inline constexpr int cLiniesIRPF = 7;
inline constexpr int cLiniesIVA = 6;

struct tTXActivitatDades {
    int M_EMPRESA = -1;
    int M_ORDEN = 1;
    QString M_EPI;
    // M_M_UPn, M_M_URn, M_M_RNn for n = 1..7 (index n - 1).
    std::array<Money, cLiniesIRPF> M_M_UPn{}, M_M_URn{}, M_M_RNn{};
    Money M_M_RNPREV, M_M_INEMPL, M_M_RNMINO, M_M_RN;
    Money M_M_ICESP, M_M_ICEMPD, M_M_ICTEMP, M_M_ICEXC, M_M_ICINIA, M_M_PORPF;
    std::array<Money, 4> M_M_PFnT{};  // M_M_PF1T .. M_M_PF4T
    Money M_M_RA;
    // M_I_UPn, M_I_URn, M_I_CUn for n = 1..6.
    std::array<Money, cLiniesIVA> M_I_UPn{}, M_I_URn{}, M_I_CUn{};
    Money M_I_ICTEMP, M_I_CUOTAD, M_I_POR, M_I_INGPRE;
    Money M_I_COM1T, M_I_COM2T, M_I_COM3T, M_I_COM3TB, M_I_COM4T;
    std::array<Money, 3> M_I_INGnT{};  // M_I_ING1T .. M_I_ING3T
    Money M_I_CSO, M_I_DCSOP, M_I_ANUAL;
    Money M_A_PROPAR;
    int M_A_HABIT = 0;
    QString M_A_DEDCM, M_A_RED5;
    int M_A_ANOINI = 0;
    QString M_A_DISC33;
    int M_A_PERS = 0;
    Money M_A_UPASAN;
    int M_A_DIASAN = 0;
    std::array<int, 4> M_A_DIAnTP{}, M_A_DIAnTR{};  // M_A_DIAqTP, M_A_DIAqTR for q = 1..4
    QString M_A_UNLOCP, M_A_UNLOCR;
    int M_A_NVEHIP = 0, M_A_NVEHIR = 0;
    QString M_A_CARGAP, M_A_CARGAR;
    int M_A_TRACTP = 0, M_A_TRACTR = 0;
    Money M_A_ININVP, M_A_ININVR;
    int M_P_HORAS = 0;
    // Hours for the income-tax modules and, with the E suffix, for the VAT modules.
    int M_P_AHP = 0, M_P_AHR = 0, M_P_AHP19 = 0, M_P_AHR19 = 0, M_P_AHPD = 0, M_P_AHRD = 0;
    int M_P_HPT = 0, M_P_HRT = 0, M_P_HPC = 0, M_P_HRC = 0, M_P_HP18 = 0, M_P_HR18 = 0;
    int M_P_AHPE = 0, M_P_AHRE = 0, M_P_AHP19E = 0, M_P_AHR19E = 0, M_P_AHPDE = 0, M_P_AHRDE = 0;
    int M_P_HPTE = 0, M_P_HRTE = 0, M_P_HPCE = 0, M_P_HRCE = 0, M_P_HP18E = 0, M_P_HR18E = 0;
    QString M_USUARIO;
    QString OBSERVACIO;
};

// Navigation of the modules window through the stored activities.
enum tTXModulsMoviments {
    tTXBuscarEmpresa,
    tTXPrimer,
    tTXAnterior_Empresa,
    tTXAnterior_Activitat,
    tTXSeguent_Activitat,
    tTXSeguent_Empresa,
    tTXUltim
};

void InicialitzaEmpresaDades(tTXEmpresaDades& parDades);
void InicialitzaEpigrafDades(tTXEpigrafDades& parDades);
void InicialitzaActivitatDades(tTXActivitatDades& parDades);

// One column of TXMOD and where the record keeps it; the catalogue lists the 126 columns in
// the table's order.
struct tTXCampActivitat {
    enum tTipus { Enter, Import, Texte };
    QString Nom;
    tTipus Tipus;
    std::function<int&(tTXActivitatDades&)> CampEnter;
    std::function<Money&(tTXActivitatDades&)> CampImport;
    std::function<QString&(tTXActivitatDades&)> CampTexte;
};
const std::vector<tTXCampActivitat>& CampsActivitat();
// The column's value: int, Money or QString (an empty text stays an empty string).
QVariant ValorCampActivitat(const tTXActivitatDades& parDades, const tTXCampActivitat& parCamp);
// Null reads as 0 or an empty text.
void PosaValorCampActivitat(tTXActivitatDades& parDades, const tTXCampActivitat& parCamp, const QVariant& parValor);
// Names of the fields whose values differ, every field but those listed.
QStringList CampsDiferents(const tTXActivitatDades& parA, const tTXActivitatDades& parB,
                           const QStringList& parExclosos = {});
