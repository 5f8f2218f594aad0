#pragma once

// The frame the writers of the annual informative returns (180, 184, 193, 340, 347, 349) share:
// records of 500 characters and CR LF, the type-1 record's declarant head (positions 1 to 107)
// and the type-2 record's head (positions 1 to 17), the declaration's detail rows and the
// marks of a later declaration.

#include "FilingRecord.h"

#include <QList>

#include <functional>

// "1" and the model, exercise, declarant's NIF and name, "T", telephone and contact person.
void CapcaleraTipus1Informativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                const QString& parModel);
// "2" and the model, exercise and declarant's NIF.
void CapcaleraTipus2Informativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                const QString& parModel);
// Ends the record begun at parInici: blanks up to 500 characters, then CR LF. A record that
// ran longer is refused.
void TancaRegistreInformativa(tTXRegistreTelematic& parRegistre, qsizetype parInici);

// Positions 108 to 120 of most models: the model followed by ten zeros.
void IdentificadorTipus1Informativa(tTXRegistreTelematic& parRegistre, const QString& parModel);

// Positions 121 to 135: "C" or "S" by D_COM_SUS for a later declaration (number 1 or more;
// declaration 0 is never complementary), then the previous declaration's identifier D_REF_COMP
// zero-filled to 13 on the left. With parNomesSiComplementaria the identifier is written only
// for a later "C" or "S" declaration, zero-filled on the right, and thirteen zeros otherwise.
// An identifier longer than 13 characters is refused: cutting it would name another return.
void MarquesComplementariaInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                      bool parNomesSiComplementaria = false);

// A text column checked against the code page, normalised and padded on the right (cut).
void TextNormalitzatInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                const char* parCamp, int parAmplada);
// A code column (a postal code) trimmed and zero-filled on the left; one longer than the field
// is refused instead of cut.
void CodiZerosInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila, const char* parCamp,
                          int parAmplada);
// The road's name of a property: R_V_NOM, with its type R_V_TIPO in front unless that is the
// "CALLE" the record already says.
QString NomViaInformativa(const tTXFilaTelematic& parFila);

// The property's address of the 180 and 347 records: "CALLE", the road's name (50), kind of
// numbering, number, qualifier, block, portal, staircase, floor, door, complement (40),
// locality and municipality (30) and the municipality's code (5).
void AdrecaImmobleInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila);

// The detail rows of the declaration in parFila from parTaula, in the order given. Database
// errors rise.
QList<tTXFilaTelematic> LlegeixLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& parFila,
                                                 const QString& parPeriode, const QString& parOrdre);

// A declaration whose type-1 record counts the payee records written: each detail row with a
// base or a withholding (R_IMP_BASE, R_IMP_RET) gives one record through parPerceptor, and the
// declarant's record, written by parDeclarant with that count, goes before them.
QByteArray DeclaracioPerceptorsComptats(
    const tTXFilaTelematic& parFila, const QList<tTXFilaTelematic>& parLinies,
    const std::function<void(tTXRegistreTelematic&, const tTXFilaTelematic&)>& parPerceptor,
    const std::function<void(tTXRegistreTelematic&, int)>& parDeclarant);
