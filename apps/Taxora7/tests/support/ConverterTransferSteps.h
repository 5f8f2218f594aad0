#pragma once

// The converter's part of the road from the previous generation: old company 05 of 2018 (its
// settings, the model 110 and the last model 202 instalment of its company 1 with boxes and its
// companies table with fiscal data and a user's extra field, written by python3-dbf) transferred
// by the converter's main block into company 5, windows answered as a user does. Kept apart from the program's steps: the old framework's headers and
// the program's do not mix.

#include <QString>
#include <QStringList>

// parArgumentsPrograma: Taxora7's own switches (the server it was started on). False, with the
// messages the converter showed, when the company was not transferred.
bool TraspassaEmpresaAntigaDeProva(const QStringList& parArgumentsPrograma, bool parMariaDb, QStringList& parMissatges);
