#pragma once

// What the search dispatcher's F3 opens on a condition or formula edit (codes 10006 and 10140)
// and on a payment-terms edit (10029, 10030 and 10054), and the builder over one table's
// columns that the global change and the column configuration open.

#include <QString>

class QLineEdit;

#include <optional>

// An edit of another kind that F3 (code 10006) opens the builder on names its tables and the
// result type it asks in these two dynamic properties (the extra-fields designer's default value).
inline constexpr char cPropietatTaulesConstructor[] = "TaulesConstructor";
inline constexpr char cPropietatTipusResultatConstructor[] = "TipusResultatConstructor";

// The expression builder over the edit's tables ("," separated) and, for a formula, its variables
// ("name,type$..."); code 10006 offers the SQL functions and asks a result of type
// parTipusResultat. The new text on OK, none on cancel.
std::optional<QString> ObreConstructorEdit(int parCodiBusca, const QString& parText, const QString& parTaules,
                                           const QString& parVariables,
                                           const QString& parTipusResultat = QStringLiteral("B"));
// The expression builder over one table's columns and the SQL functions: a defined table's
// fields come from a query of its first row on its own connection. parCondicio asks for a
// Boolean result. The new text on OK, none on cancel.
std::optional<QString> ObreConstructorTaula(int parNumFinestra, const QString& parTaula, const QString& parText,
                                            bool parCondicio);
// The same over an edit's text: on OK the edit takes the answer, selected whole; either way its
// window gets the activation and the edit the focus back.
void ObreConstructorTaulaSobreEdit(QLineEdit* parEdit, int parNumFinestra, const QString& parTaula, bool parCondicio);
// The payment-terms assistant of search code 10029, 10030 or 10054 over the code in the edit; the
// new code on OK, none on cancel or for another search code.
std::optional<QString> ObreAssistentCobro(int parCodiBusca, const QString& parCodi, int parHelpContext);
