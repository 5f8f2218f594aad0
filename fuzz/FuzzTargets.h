#pragma once

// The readers of outside input, each as one entry a fuzzer or the corpus test feeds with bytes.
// An entry answers 0; it never throws (a refusal of the reader is the expected answer to most
// inputs); a crash, a sanitizer report or a leak is a finding.

#include <cstddef>
#include <cstdint>

int FuzzPaquetMissatge(const uint8_t* parDades, size_t parMida);
int FuzzAnnexZlib(const uint8_t* parDades, size_t parMida);
int FuzzRtf(const uint8_t* parDades, size_t parMida);
int FuzzFullaXls(const uint8_t* parDades, size_t parMida);
int FuzzFullaXlsx(const uint8_t* parDades, size_t parMida);
int FuzzTaulaDbf(const uint8_t* parDades, size_t parMida);
int FuzzArgumentsInici(const uint8_t* parDades, size_t parMida);
int FuzzArxiuAjuda(const uint8_t* parDades, size_t parMida);
int FuzzActualitzacions(const uint8_t* parDades, size_t parMida);
int FuzzComplement(const uint8_t* parDades, size_t parMida);
int FuzzInformeAntic(const uint8_t* parDades, size_t parMida);
int FuzzCopiaAntiga(const uint8_t* parDades, size_t parMida);
int FuzzDocumentInforme(const uint8_t* parDades, size_t parMida);
int FuzzRespostaSII(const uint8_t* parDades, size_t parMida);
int FuzzSwitchesInici(const uint8_t* parDades, size_t parMida);
