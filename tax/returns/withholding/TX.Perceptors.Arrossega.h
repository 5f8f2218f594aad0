#pragma once

// Carrying the payees of the company's last annual return (180, 190 or 193) of the previous
// exercise into the current exercise's first return: identification, personal and address data
// carried, amounts started at zero. A rerun updates what the first run inserted.

#include <QList>
#include <QString>

#include <functional>

class tM72DadesDeThread;

struct tResultatArrossegament {
    bool Correcte = true;
    // The engine's message when the carry-over was rolled back.
    QString Error;
    int Insercions = 0;
    int Actualitzacions = 0;
};

// Observes each batch of rows executed (true for inserts), at most 100 rows each.
using tObservaLotArrossegament = std::function<void(bool parInsercio, int parFiles)>;

// Nothing happens without the previous exercise's connection or without entries there. Writes in
// one transaction on the current company connection; a failure rolls it all back.
tResultatArrossegament ImportaPerceptors(const QString& parModel, int parEmpresa, tM72DadesDeThread& parThread,
                                         const tObservaLotArrossegament& parObserva = {});
inline tResultatArrossegament ImportaPerceptors180(int parEmpresa, tM72DadesDeThread& parThread)
{
    return ImportaPerceptors(QStringLiteral("180"), parEmpresa, parThread);
}
inline tResultatArrossegament ImportaPerceptors190(int parEmpresa, tM72DadesDeThread& parThread)
{
    return ImportaPerceptors(QStringLiteral("190"), parEmpresa, parThread);
}
inline tResultatArrossegament ImportaPerceptors193(int parEmpresa, tM72DadesDeThread& parThread)
{
    return ImportaPerceptors(QStringLiteral("193"), parEmpresa, parThread);
}
