#pragma once

// The pages of the converter's own help archive "TRHELP01.CHM", shipped beside the program: F1
// in each window opens that window's page.

inline constexpr int kAjudaConvertidor = 1;         // the program: its modes, switches, exit codes
inline constexpr int kAjudaSeleccioEmpreses = 2;    // the companies to transfer
inline constexpr int kAjudaTraspas = 3;             // the transfer running
inline constexpr int kAjudaConfiguracio = 4;        // the transfer's settings
inline constexpr int kAjudaCarpetesImportacio = 5;  // the import's folders
inline constexpr int kAjudaResultat = 6;            // the transfer's result per company

inline constexpr const char* kFitxerAjudaConvertidor = "TRHELP01.CHM";
