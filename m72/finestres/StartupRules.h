#pragma once

// The start-up's decisions that need no window: what an unattended run ends with when the
// server cannot be used, what the user is told instead, and the company a "/CREAREJERCICIO:"
// switch asks for.

#include <QString>

constexpr int cSortidaCredencialsRefusades = 2;
constexpr int cSortidaServidorInaccessible = 3;
// The backup's code for a run that wrote no archive (cancelled).
constexpr int cSortidaCopiaNoCreada = 7;

// 2 when the server refused (or was not given) the SQL user and password, else 3.
int DonaCodiSortidaSenseBDComu(bool parCredencialsRefusades);
// The message shown before the server selection; the server is the first field of the main
// context's server text (fields separated by the character of code 1).
QString DonaMissatgeSenseBDComu(bool parCredencialsRefusades, const QString& parIPServidor);

// "2018:0001" gives year "2018" and company "0001"; missing fields are empty.
struct tM72EmpresaACrear {
    QString Exercici;
    QString Empresa;
};
tM72EmpresaACrear DonaEmpresaACrear(const QString& parValor);
