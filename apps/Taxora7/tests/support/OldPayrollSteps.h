#pragma once

// The converter's part of the 111's and 190's imports of the previous generation's payroll: old
// payroll tables of company file 01 (written by python3-dbf, their index tags built by the old
// engine) in the old data folder the converter offers, "C:\VELTR\DATOS\", and the converter's main
// block run in this process with the arguments and standard input its launcher handed the program
// it started, the folder window accepted and every message answered. Kept apart from the program's
// steps: the old framework's headers and the program's do not mix.

#include <QString>
#include <QStringList>

// Old payroll companies parEmpresa and parEmpresa + 1 of one NIF, both quarterly: workers (one of
// them in both) paid in cash and in kind, payees of activities (keys G and H), prizes, image
// rights and key L, from January to March of 2018.
bool EscriuNominesAntigues111(int parEmpresa);

// Old payroll companies parEmpresa and parEmpresa + 1 of the NIF parNif for 2018: in the first, a
// worker of Zaragoza paid in January and February and one paid in January, and a payee of key G,
// subkey 01, paid in May; in the second, a worker of Huesca paid in February. The other tables
// the 190's salaries read are there, empty.
bool EscriuNominesAntigues190(int parEmpresa, const QString& parNif);

// The converter's main block on parArguments (the program's path first) with parEntrada as the
// first line of its standard input; the messages it showed in parMissatges (each grabbed as
// parCaptura_<n>, its folder window as parCaptura_carpeta). Its exit code.
int ExecutaConvertidorNomines(const QStringList& parArguments, const QString& parEntrada, QStringList& parMissatges,
                              const QString& parCaptura);
