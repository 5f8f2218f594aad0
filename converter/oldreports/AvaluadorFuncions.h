#pragma once

// The old evaluator's function library: the built-in functions and date constants every
// evaluator registers, the amount in words, the users' names, and where this library and the
// current report engine's knowingly answer differently.

#include "Identificadors.h"

#include <array>
#include <memory>
#include <vector>

class TAvaluadorBasic;

// The built-ins in their registration order, each named by its Nom.
std::vector<std::unique_ptr<TIdentificador>> CreaFuncionsAvaluador();

// CANT_LETRAS's text: the amount in words for a language (1 Spanish, 2 Catalan, 3 the third),
// showing euros (masculine words, cents) or pesetas (feminine words, no cents), in one text
// before its split into lines. parText gives the words by number.
QString QuantitatEnLletres(double parImport, bool parEuros, const std::function<QString(int)>& parText);
// Line 1 or 2 of that text: the split of the current engine's amount in words
// (LiniaImportEnLletres), at the last blank within parAmplada, "=" filling to the width.
QString LiniaQuantitatEnLletres(const QString& parText, int parAmplada, int parLinia);

// NOMBRE_USUARIO(code): the user's name from the framework's users table, read through a
// handle of its own (never entered in the evaluator's alias list); empty on any failure.
class TW18IdenNOMBRE_USUARIO : public TIdenFuncio {
public:
    TW18IdenNOMBRE_USUARIO();
    void DonaValor(TValorAval& parValor) override;
};

// Enters NOMBRE_USUARIO in the evaluator (the report set-up does it for each report).
void AfegeixNombreUsuari(TAvaluadorBasic& parAvaluador);

// Where a formula gives one value in the old evaluator and another in the current report
// engine, kept so that a transformed report can be compared with the one it replaced. The
// values are written as the tests render them: a text in quotes, a number with its kind, a
// Boolean, or "error" with the old evaluator's number.
struct TDiferenciaMotors {
    const char* Diferencia;
    const char* FormulaAntiga;
    const char* ValorAntic;
    const char* FormulaActual;  // the same computation written for the current engine
    const char* ValorActual;
};

extern const std::array<TDiferenciaMotors, 17> kDiferenciesMotorActual;
