#include "OperationProgressRules.h"

#include <QElapsedTimer>

namespace {

tM72RellotgeMonotonic rellotgeInstallat;

qint64 rellotgeSistema()
{
    static QElapsedTimer rellotge = [] {
        QElapsedTimer r;
        r.start();
        return r;
    }();
    return rellotge.elapsed();
}

}  // namespace

tM72RellotgeMonotonic RellotgeOperacioEnProces()
{
    if (rellotgeInstallat)
        return rellotgeInstallat;
    return rellotgeSistema;
}

void PosaRellotgeOperacioEnProces(tM72RellotgeMonotonic parRellotge)
{
    rellotgeInstallat = std::move(parRellotge);
}

bool HaPassatTempsBeep(qint64 parIniciMs, qint64 parAraMs)
{
    return parAraMs - parIniciMs > cMilisegonsBeepOperacio;
}

bool TocaProcessarMissatges(int& parComptador, int parInterval)
{
    bool toca = false;
    if (parComptador > parInterval) {
        toca = true;
        parComptador = 0;
    }
    ++parComptador;
    return toca;
}
