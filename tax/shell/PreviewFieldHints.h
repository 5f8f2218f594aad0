#pragma once

// Hints of printed report fields for the tax program: which record a printed field belongs to
// (a form, a company, a payee, a modules activity or a return), what the hint shows of it, and
// the window that opens it. Installed into the report engine's and the preview's hooks.

#include "M72.Defs.HintAPreview.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>

class tLLAvaluador;

// The report row a field is printed from: whether it has a column, and its value.
struct tTXFilaHint {
    std::function<bool(const QString& parCamp)> Te;
    std::function<QVariant(const QString& parCamp)> Valor;
};

// A number padded on the left with "0" to parAmplada; a longer value keeps its first characters.
QString AjustaClauHint(const QString& parValor, int parAmplada);

// From a field's expression (already accepted as a hint expression, upper case) and the row:
// the table index and the record key; false when the field gets no hint. Every prefix checks
// the fields it reads. A return's key is company (4) + period (2) + the whole declaration number.
bool DonaTaulaClauHintTX(const QString& parExpressio, const tTXFilaHint& parFila, int& parTaula, QString& parClau);

// The engine's hook: the expression qualified, then the evaluator's row.
bool HintAPreviewDonaClauTX(const QString& parExpressio, const QVariant& parValor, tLLAvaluador* parAvaluador,
                            int& parTaula, QString& parClau);

// The preview's hook: title, colour, captions and values of the record on the company connection;
// false when the table is not defined or the record is not there.
bool HintAPreviewDonaDadesTX(int parTaula, const QString& parClau, tLLDadesHintAPreview& parDades);

// What opening a record needs of the windows; unset entries open nothing.
struct tTXServeisObreHint {
    std::function<void(int parOperacio)> ObreFinestra;                       // forms
    std::function<void(const QString& parEmpresa)> MostraEmpresa;          // companies
    std::function<void(const QString& parModel, int parEmpresa, const QString& parNif)> MostraPercepcions;
    std::function<void(int parEmpresa, int parOrdre)> MostraActivitat;
    std::function<void(int parOperacio, int parEmpresa, const QString& parPeriode, int parNumero)> MostraDeclaracio;
};
// Filled by the windows that exist when the program starts.
tTXServeisObreHint& ServeisObreHintTX();

// The main window's hook: opens the record's window; nothing for an empty key.
void HintAPreviewObreFinestraTX(int parTaula, const QString& parClau);

// The operation of a return model's window ("111" gives 10131); 0 for any other code.
int OperacioDeclaracioModel(const QString& parModel);

// The pale tint the hint's background takes from its table's colour; the desktop part sets it.
extern std::function<QColor(const QColor& parColor)> OnColorClarHintTX;

// Sets the three hooks.
void InstallaHintsPreviewTX();
