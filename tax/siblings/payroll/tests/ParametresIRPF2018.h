#pragma once

// The withholding parameters of 2018 as the payroll product installs them in PYIRP: each field
// with its figure as text, for the tests to turn into the kind of row they need.

struct CampPYIRP {
    const char* Camp;
    const char* Valor;
};

inline constexpr CampPYIRP ParametresPYIRP2018[] = {
    {"R_RT_RH1", "11250"}, {"R_RT_R1", "3700"},   {"R_RT_RH2", "13115"}, {"R_RT_R2", "0"},
    {"R_RT_RH3", "14450"}, {"R_RT_R3", "2000"},   {"R_RT_RH4", "16825"}, {"R_RT_R4", "0"},
    {"R_RT_RH5", "0"},     {"R_RT_R5", "2000"},   {"R_RMP_R1", "5550"},  {"R_RMP_R2", "1150"},
    {"R_RMP_R3", "1400"},  {"R_RMP_R4", "3500"},  {"R_RMP_R6", "7750"},  {"R_RMF_R1", "1150"},
    {"R_RMF_R2", "1400"},  {"R_RMF_R3", "2400"},  {"R_RMF_R4", "2700"},  {"R_RMF_R5", "4000"},
    {"R_RMF_R6", "4500"},  {"R_RMF_R7", "2800"},  {"R_RMF_R8", "600"},   {"R_RMF_R9", "3000"},
    {"R_RMF_R10", "6000"}, {"R_RMF_R11", "9000"}, {"R_ER_SH1", "0"},     {"R_ER_1H1", "14266"},
    {"R_ER_2H1", "15803"}, {"R_ER_SH2", "13335"}, {"R_ER_1H2", "14050"}, {"R_ER_2H2", "14805"},
    {"R_ER_SH3", "12000"}, {"R_ER_1H3", "12607"}, {"R_ER_2H3", "13275"}, {"R_CR_BH1", "0"},
    {"R_CR_C1", "0"},      {"R_CR_TPC1", "19"},   {"R_CR_BH2", "12450"}, {"R_CR_C2", "2365.50"},
    {"R_CR_TPC2", "24"},   {"R_CR_BH3", "20200"}, {"R_CR_C3", "4225.50"}, {"R_CR_TPC3", "30"},
    {"R_CR_BH4", "35200"}, {"R_CR_C4", "8725.50"}, {"R_CR_TPC4", "37"},  {"R_CR_BH5", "60000"},
    {"R_CR_C5", "17901.50"}, {"R_CR_TPC5", "45"}};
