#include "TimingWindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace m61 {
namespace {

struct Rellotge {
    std::function<double()> ara;
    std::function<void(int)> pausa;
    std::function<void()> missatges;
};

Rellotge& rellotge()
{
    static Rellotge instancia;
    return instancia;
}

double DiesMonotonic()
{
    static QElapsedTimer inici = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(inici.nsecsElapsed()) / 86400e9;
}

}  // namespace

double DiesTranscorreguts()
{
    return rellotge().ara ? rellotge().ara() : DiesMonotonic();
}

void Pausa(int parMilisegons)
{
    if (rellotge().pausa)
        rellotge().pausa(parMilisegons);
    else
        QThread::msleep(unsigned(parMilisegons));
}

void ProcessaMissatgesPendents()
{
    if (rellotge().missatges)
        rellotge().missatges();
    else if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
}

void PosaRellotge(std::function<double()> parRellotge, std::function<void(int)> parPausa)
{
    rellotge().ara = std::move(parRellotge);
    rellotge().pausa = std::move(parPausa);
}

void PosaProcessadorMissatges(std::function<void()> parProcessador)
{
    rellotge().missatges = std::move(parProcessador);
}

void RestauraRellotge()
{
    rellotge() = Rellotge();
}

}  // namespace m61
