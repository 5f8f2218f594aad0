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
    // A code refused because nothing here can check it (a list the installation lacks, a
    // lookup of another program): the text that says so, also the description. 0 otherwise.
    int TextMotiu = 0;
    // The list the code would be checked against is missing from the installation: a code of
    // the list's form is accepted with no description, and the field's hint gives this text.
    int TextLlistaQueFalta = 0;
};

// Why a code could not be checked.
constexpr int cTextFaltaLlistaProvincies = 336;
constexpr int cTextFaltaLlistaMunicipis = 337;
constexpr int cTextFaltaLlistaADH = 338;
constexpr int cTextConsultaAltrePrograma = 339;
constexpr int cTextFaltaLlistaIAE = 340;

// The text that names the missing list of the installation that a kind's codes are checked
// against; 0 when the kind reads no list or its list is there.
int TextLlistaQueFaltaSegonsTipus(tM72PregTipus parTipus);

// The separator inside a company key: year, this character, company.
QChar SeparadorClauEmpresa();

// parCodi: for the company kinds the key of the year and the company. parTotsPermesos: a
// blank code means "all". parFiltre: the question's filter value.
tM72PregDescripcioResultat DonaDescripcioSegonsTipus(const QString& parCodi, tM72PregTipus parTipus,
                                                     bool parTotsPermesos, const QString& parFiltre);

// Payment terms "PPDDDII": PP payments, DDD days to the first, II the interval (months up to
// 12, else days). Whether the code is well formed.
bool VerificaFormaPago(const QString& parCondicions);
// The text of the terms ("30/60/90 días"); parPosaPantallainoaImpressora true: the screen
// language, false: report language parIdiomaLlista (1..3; any other gives empty).
QString TextFormaPago(const QString& parFormaPago, bool parEsCompra, bool parPosaPantallainoaImpressora,
                      int parIdiomaLlista);

// The company key of a year and a company: the year, the separator and the company.
QString ClauEmpresa(int parAny, const QString& parEmpresa);
