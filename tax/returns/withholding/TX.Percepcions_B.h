#pragma once

// The payees ledger TXPER's lookups for the perceptions window's logic half: the payee to move
// to (by model, company and NIF, every value a parameter) and a payee's key in the model's return.

#include <QString>

class tM72DadesDeThread;

// The movements of the window: first, previous, next, last, search.
enum tTXMovimentPerceptor { mpPrimer, mpAnterior, mpSeguent, mpUltim, mpBuscar };

// The NIF of the payee to show: first and last of the model and company, the typed NIF (a blank
// one: the first payee), or the one before or after the header's NIF. Empty when there is none.
QString CercaPerceptor(tTXMovimentPerceptor parMoviment, int parModel, int parEmpresa, const QString& parNif,
                       tM72DadesDeThread* parContext = nullptr);

// The key and subkey of the payee's entry in the model's return (the lowest declaration's first;
// a subkey 0 comes back blank); false when the return has no entry for the payee.
bool ObtindreClauiSubclauPerceptors(int parModel, int parEmpresa, const QString& parNif, QString& parClau,
                                    QString& parSubclau, tM72DadesDeThread* parContext = nullptr);
