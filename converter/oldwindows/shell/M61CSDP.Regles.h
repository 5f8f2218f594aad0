#pragma once

// The duplicate reminder's rules, apart from its dialogs: whether a company's duplicate is older
// than the last change of its tables, compared in whole days.

#include <QDate>
#include <QString>

// The newest modification day of the company's tables in the folder (module code + "???" +
// company + ".DBF", the settings table "INI" left out); invalid when there is none.
QDate DataDarrerCanviEmpresa(const QString& parCarpeta, const QString& parCodiModul, const QString& parEmpresa);
// The day of the duplicate's header, duplicate folder + module code + "DUP" + company + ".DIR";
// invalid when it is missing.
QDate DataDuplicatEmpresa(const QString& parCarpetaDuplicats, const QString& parCodiModul, const QString& parEmpresa);
// A duplicate made on the day of the last change counts as current; a missing one is older than
// any table.
bool DuplicatEndarrerit(const QDate& parDarrerCanvi, const QDate& parDuplicat);
