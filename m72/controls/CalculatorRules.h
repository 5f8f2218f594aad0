#pragma once

// The adding machine behind the pop-up calculator: the number being typed, the accumulator, the
// pending operator and the paper tape, driven one key at a time. Amounts are the program's
// fixed-point Money; the window only shows Display() and Paper() and closes on Tancament().

#include "Money.h"

#include <QString>
#include <QStringList>

enum class tM72TancamentCalculadora { Obert, Acceptat, Cancellat };

class tM72LogicaCalculadora {
public:
    // The display starts with parValorInicial (shortest text, the locale's decimal separator).
    explicit tM72LogicaCalculadora(const Money& parValorInicial = Money());

    // A typed character: digits, the decimal separator, + - * / X x, = or Enter (13), %,
    // Backspace (8), A/a clear all, C/c clear the entry, Escape (27) cancels.
    void GestioCaracter(QChar parCaracter);
    // A key button, by the character code it carries.
    void TBotoClick(int parTag);
    // Ctrl+V: the display becomes the clipboard's digits (thousands separators dropped).
    void Enganxa(const QString& parText);
    // Pesetas to the euro; once given, the keys E and P convert the shown number (euros to
    // pesetas, pesetas to euros) into the accumulator, the pending operation going on from it.
    void PosaCanvi(const Money& parPessetesPerEuro) { fCanvi = parPessetesPerEuro; }
    void CanviarMoneda(bool parEurosAPessetes);

    QString StrDisplay() const { return fStrDisplay; }
    QString Display() const { return fDisplay; }
    const QStringList& Paper() const { return fPaper; }
    Money Resultat() const { return fResultat; }
    int Status() const { return fStatus; }
    QChar Operador() const { return fOperador; }
    tM72TancamentCalculadora Tancament() const { return fTancament; }
    // What the calculator answers once closed: the display's amount when accepted, else the
    // starting amount.
    Money ValorFinal() const;
    // Warning beeps asked for so far.
    int Avisos() const { return fAvisos; }

    // The display text of a number typed as parStrDisplay: thousands separators and as many
    // decimals as were typed; the text unchanged when it is not a number.
    static QString FormataDisplay(const QString& parStrDisplay);

private:
    void AfegirCarDisplay(QChar parCaracter);
    void TreureCarDisplay();
    void ClearDisplay();
    void ClearAll();
    void TractarOperacio(QChar parOperador);
    void Calcular(QChar parOperador);
    void ResultatFinal(QChar parTecla);
    void VerifOverflow();
    void FormatarDisplay();
    void LiniaPaper(const QString& parText, const QString& parMarca);
    void PosaError();
    void ComencaNegatiu();
    void MostraResultat();
    Money ValorDisplay() const;
    void Avis() { ++fAvisos; }

    Money fValorInicial;
    QChar fOperador;
    QString fStrDisplay;
    QString fDisplay;
    Money fResultat;
    // The accumulator holds a value (a real 0 included) until a result or a clear empties it.
    bool fResultatPle = false;
    int fStatus = 0;
    QChar fSeparadorDecimal;
    QStringList fPaper;
    tM72TancamentCalculadora fTancament = tM72TancamentCalculadora::Obert;
    int fAvisos = 0;
    Money fCanvi;
};
