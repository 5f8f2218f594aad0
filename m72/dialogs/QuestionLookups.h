#pragma once

// Descriptions of a question's code by kind, and whether the code exists: numbered texts,
// built-in tables, the company list and one-row queries with the code as a bound parameter.
// Also the payment terms' text and check. Lookups never raise for a code that does not
// exist; they answer invalid with an empty description.

#include "QuestionKinds.h"

#include <QString>

struct tM72PregDescripcioResultat {
    bool MostrarDescripcio = true;
    bool Valid = true;
    QString Codi;         // the code as the lookup normalised it
    QString Descripcio;
};

// The separator inside a company key: year, this character, company.
QChar SeparadorClauEmpresa();

// parCodi: for the company kinds the key of the year and the company. parTotsPermesos: a
// blank code means "all". parFiltre: the question's filter value.
tM72PregDescripcioResultat DonaDescripcioSegonsTipus(const QString& parCodi, tM72PregTipus parTipus,
                                                     bool parTotsPermesos, const QString& parFiltre);

// Payment terms "PPDDDII": PP payments, DDD days to the first, II the interval (months up to
// 12, else days). Whether the code is well formed; an interval of 1 to 12 with more than one
// payment is refused (it would be read as months, 10 giving 300 days).
bool VerificaFormaPago(const QString& parCondicions);
// Whether the code is refused only for such an interval (text 335 says why).
bool FormaPagoAmbIntervalAmbigu(const QString& parCondicions);
constexpr int cTextIntervalFormaPago = 335;
// The text of the terms ("30/60/90 días"); parPosaPantallainoaImpressora true: the screen
// language, false: report language parIdiomaLlista (1..3; any other gives empty).
QString TextFormaPago(const QString& parFormaPago, bool parEsCompra, bool parPosaPantallainoaImpressora,
                      int parIdiomaLlista);

// The company key of a year and a company: the year, the separator and the company.
QString ClauEmpresa(int parAny, const QString& parEmpresa);
