#pragma once

// The frame the writers of the annual informative returns (180, 184, 193, 340, 347, 349) share:
// records of 500 characters and CR LF, the type-1 record's declarant head (positions 1 to 107)
// and the type-2 record's head (positions 1 to 17).

#include "FilingRecord.h"

// "1" and the model, exercise, declarant's NIF and name, "T", telephone and contact person.
void CapcaleraTipus1Informativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                const QString& parModel);
// "2" and the model, exercise and declarant's NIF.
void CapcaleraTipus2Informativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                const QString& parModel);
// Ends the record begun at parInici: blanks up to 500 characters, then CR LF. A record that
// ran longer is refused.
void TancaRegistreInformativa(tTXRegistreTelematic& parRegistre, qsizetype parInici);
