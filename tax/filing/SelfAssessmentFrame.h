#pragma once

// The frame every self-assessment filing line shares (models 111, 115, 123, 130, 131, 202,
// 303, 390): an opening tag with a blank auxiliary block, the model's pages, a closing tag;
// and the identification fields and payment decision that most pages open with.

#include "FilingBase.h"

#include <QString>

// "<T", model, "0", tax year, period, "0000>", then "<AUX>", 300 blanks and "</AUX>".
void ObreAutoliquidacio(tTXRegistreTelematic& parRegistre, const QString& parModel, const QString& parExercici,
                        const QString& parPeriode);
// "</T", model, "0", tax year, period, "0000>", with CR LF when asked.
void TancaAutoliquidacio(tTXRegistreTelematic& parRegistre, const QString& parModel, const QString& parExercici,
                         const QString& parPeriode, bool parAmbSaltDeLinia);

// How a declaration is paid or settled: its kind letter and the account written.
struct tTXTipusDeclaracio {
    QString Tipus;
    QString Compte;
};
// A positive result: "I" with a blank account, or "U" with D_IBAN when paid by direct debit
// (D_PAG "C" and an account other than blank or "0"); a pre-declaration keeps "I" and still
// writes the account.
tTXTipusDeclaracio TipusIngres(const tTXFilaTelematic& parFila, bool parEsPerPredeclaracio);
// Whether the declaration is paid by direct debit to a real account.
bool EsDomiciliada(const tTXFilaTelematic& parFila);

// Positions 12 to 108 of a page: a blank, the kind, the NIF (refused when blank), surnames or
// company name (60), first name (20, blanks when not parAmbNom), tax year and period.
void IdentificacioAutoliquidacio(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                 const QString& parTipus, const QString& parExercici, const QString& parPeriode,
                                 bool parAmbNom = true);

// The declarant's name fields (DonaNomDeclarant), after refusing a name whose characters the
// agency's code page cannot hold, naming the field it came from; a blank name is refused.
void NomDeclarantTelematic(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila, QString& parCognoms,
                           QString& parNom);

// " " for the first declaration of the period, "X" for a later one (D_NUM_DEC above 0).
QString IndicadorComplementaria(const tTXFilaTelematic& parFila);

// Raises std::logic_error when a page came out at another length than its layout's: a
// fault of the writer, never of the data.
void ComprovaLongitud(const tTXRegistreTelematic& parRegistre, qsizetype parInici, qsizetype parLongitud,
                      const char* parPagina);

// The company as the refusals name it: its four-digit number.
QString EmpresaTelematic(const tTXFilaTelematic& parFila);
