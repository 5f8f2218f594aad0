#pragma once

// The names of an old formula: functions, variables, constants and table fields, each with
// the argument slots the evaluator fills before asking for its value.

#include "ValorAval.h"

#include <array>
#include <functional>

class TAvaluadorBasic;
class TM61Camp;

// The value an empty table field of the kind (its type letter, upper case) gives a formula.
TValorAval ValorCampBuit(QChar parTipus);
// The value a table field that is not empty gives a formula, by its kind (type letter, upper
// case); a number field is a whole number when parEnter (no decimals, at most nine digits).
TValorAval ValorCampPle(const TM61Camp& parCamp, QChar parTipus, bool parEnter);

class TIdentificador {
public:
    enum TTipusIden : quint32 { tiFuncio = 0, tiVariable = 1, tiConstant = 2 };
    static constexpr int kNombreArguments = 50;

    TIdentificador() = default;
    virtual ~TIdentificador() = default;
    TIdentificador(const TIdentificador&) = delete;
    TIdentificador& operator=(const TIdentificador&) = delete;

    qint32 MaxArguments = 0;   // 0: written without parentheses
    qint32 MinArguments = -1;  // -1: none declared
    qint32 NumArgumentsDonats = 0;
    quint32 Tipus = tiFuncio;
    QString Nom;
    std::array<TValorAval, kNombreArguments> Arguments;
    // The evaluator running the call, for functions that read its alias list.
    TAvaluadorBasic* Avaluador = nullptr;

    // Raises TMathException (41014 function, 41015 constant, 41016 field) unless a variable.
    virtual void AssignaValor(const TValorAval& parValor) = 0;
    virtual void DonaValor(TValorAval& parValor) = 0;

protected:
    // Raises TMathException 41007 with the name: an argument of the wrong kind.
    [[noreturn]] void ErrorArgument() const;
};

class TIdenFuncio : public TIdentificador {
public:
    void AssignaValor(const TValorAval& parValor) override;
};

class TIdenVariable : public TIdentificador {
public:
    TIdenVariable() { Tipus = tiVariable; }
    void AssignaValor(const TValorAval& parValor) override { Valor = parValor; }
    void DonaValor(TValorAval& parValor) override { parValor = Valor; }
    TValorAval Valor;
};

class TIdenConstant : public TIdentificador {
public:
    TIdenConstant() { Tipus = tiConstant; }
    void AssignaValor(const TValorAval& parValor) override;
    void DonaValor(TValorAval& parValor) override { parValor = Valor; }
    TValorAval Valor;
};

class TIdenVerdader : public TIdenConstant {
public:
    TIdenVerdader();
};

class TIdenFals : public TIdenConstant {
public:
    TIdenFals();
};

// A variable whose value a provider may give instead of the stored one.
class TIdenVarFormula : public TIdenVariable {
public:
    std::function<TValorAval()> Proveidor;
    void DonaValor(TValorAval& parValor) override { parValor = Proveidor ? Proveidor() : Valor; }
};
