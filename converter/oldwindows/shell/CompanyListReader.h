#pragma once

// The companies of an old data folder, read from the names of their settings tables: one
// 45-character line per company (number right-aligned in 3, name in 30, the settings file's
// date as dd/mm/yy, year in 4), in number order. Companies the current user has "SIN ACCESO"
// to are left out in a stand-alone old program.

#include <QString>
#include <QStringList>

// parCarpeta ends in a backslash; parTaulaEmpresa is the settings table's five-character name
// ("TXINI"). With parNomesNumeros the tables are not opened and names and years stay blank.
QStringList LlegeixLlistaEmpreses(const QString& parCarpeta, const QString& parTaulaEmpresa, bool parNomesNumeros);

// False when the current user's group in that company is "SIN ACCESO" (the company the list
// leaves out), in a stand-alone old program; any failure to read the access table gives true.
bool EmpresaVisibleUsuari(const QString& parCarpeta, const QString& parNumero);

// The parts a reader takes back from a company line.
QString NumeroLiniaEmpresa(const QString& parLinia);
QString NomLiniaEmpresa(const QString& parLinia);
QString AnyLiniaEmpresa(const QString& parLinia);
