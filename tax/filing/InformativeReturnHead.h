#pragma once

// The frame the writers of the annual informative returns (180, 184, 193, 340, 347, 349) share:
// records of 500 characters and CR LF, the type-1 record's declarant head (positions 1 to 107)
// and the type-2 record's head (positions 1 to 17), the declaration's detail rows and the
// marks of a later declaration.

#include "FilingRecord.h"

#include <QList>

#include <functional>
#include <memory>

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

// What positions 123 to 135 carry: always the previous declaration's identifier zero-filled
// on the left (Sempre), or, for a later "C" or "S" declaration only and thirteen zeros
// otherwise, zero-filled on the left (PosteriorEsquerra) or on the right (PosteriorDreta).
enum class tTXReferenciaAnterior { Sempre, PosteriorEsquerra, PosteriorDreta };

// Positions 121 to 135: "C" or "S" by D_COM_SUS for a later declaration (number 1 or more;
// declaration 0 is never complementary), then the previous declaration's identifier
// D_REF_COMP as parReferencia says. An identifier longer than 13 characters is refused:
// cutting it would name another return.
void MarquesComplementariaInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                      tTXReferenciaAnterior parReferencia = tTXReferenciaAnterior::Sempre);

// A natural person's NIF: a DNI or NIE (EsNIFPersonaFisica) or a K, L or M number.
bool EsPersonaFisicaInformativa(const QString& parNif);

// The declarant's name of the type-1 record: E_NOM_FIS, or E_NOMBRE when that is blank,
// checked against the code page before it is cleaned (NomTelematic); a blank one is refused.
QString NomDeclarantInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila);

// A text column checked against the code page, normalised and padded on the right (cut).
void TextNormalitzatInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                const char* parCamp, int parAmplada);
// A code column (a postal code) trimmed and zero-filled on the left; one longer than the field
// is refused instead of cut.
void CodiZerosInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila, const char* parCamp,
                          int parAmplada);
// The property's address of the 180 and 347 records: the road's kind (5, "CALLE" when the
// address holds none), its name (50), kind of numbering, number, qualifier, block, portal,
// staircase, floor, door, complement (40, alphanumeric), locality and municipality (30) and
// the municipality's code (5).
void AdrecaImmobleInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila);

// The party's NIF (R_NIF_DEC) and its legal representative's (R_NIF_REP), both checked: a
// represented minor is filed with his own NIF and his representative's, and with the
// representative's alone when he has none; without a representative the NIF is required.
void NIFsMenorInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila);

// R_NOMBRE checked against the code page, cleaned as a natural person's or not (NomTelematic);
// a blank one is refused.
QString NomPartInformativa(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila, bool parPersonaFisica);
// Whether the party of a row is a natural person by its NIF, or by its representative's NIF
// when it has none of its own (a minor).
bool PartPersonaFisicaInformativa(const tTXFilaTelematic& parFila);

// The detail rows of the declaration in parFila from parTaula, in the order given. Database
// errors rise.
QList<tTXFilaTelematic> LlegeixLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& parFila,
                                                 const QString& parPeriode, const QString& parOrdre);
// The query of those rows, for a reader that walks them itself (DbRowView). Database errors rise.
std::unique_ptr<DbQuery> ObreLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& parFila,
                                               const QString& parPeriode, const QString& parOrdre);
// The same rows handed one at a time as they are read, none kept.
void RecorreLiniesInformativa(const QString& parTaula, const tTXFilaTelematic& parFila, const QString& parPeriode,
                              const QString& parOrdre, const std::function<void(const tTXFilaTelematic&)>& parPerFila);

// A declaration whose type-1 record counts the payee records written: each detail row with a
// base or a withholding (R_IMP_BASE, R_IMP_RET) gives one record through parPerceptor, and the
// declarant's record, written by parDeclarant with that count, goes before them.
QByteArray DeclaracioPerceptorsComptats(
    const tTXFilaTelematic& parFila, const QList<tTXFilaTelematic>& parLinies,
    const std::function<void(tTXRegistreTelematic&, const tTXFilaTelematic&)>& parPerceptor,
    const std::function<void(tTXRegistreTelematic&, int)>& parDeclarant);
