#pragma once

// A serial line for the tests: a pseudo-terminal pair whose slave the program opens by name (as a
// mapped COM port) while the test reads and writes the master. It can stand in for a serial scale:
// every weight request (ENQ) it receives is answered with the reading, from a thread of its own.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

class ParellPty {
public:
    explicit ParellPty(QByteArray parLecturaBascula = QByteArray()) : fLectura(std::move(parLecturaBascula))
    {
        char nom[256] = {};
        if (openpty(&fMestre, &fEsclau, nom, nullptr, nullptr) != 0)
            return;
        fNom = QString::fromLocal8Bit(nom);
        termios modes{};
        tcgetattr(fEsclau, &modes);
        cfmakeraw(&modes);
        tcsetattr(fEsclau, TCSANOW, &modes);
        if (!fLectura.isEmpty())
            fBascula = std::thread([this] { respon(); });
    }
    ~ParellPty()
    {
        fAtura = true;
        if (fBascula.joinable())
            fBascula.join();
        if (fMestre >= 0)
            close(fMestre);
        if (fEsclau >= 0)
            close(fEsclau);
    }
    ParellPty(const ParellPty&) = delete;
    ParellPty& operator=(const ParellPty&) = delete;

    const QString& Nom() const { return fNom; }
    void Escriu(const QByteArray& parBytes) const { (void)!write(fMestre, parBytes.constData(), size_t(parBytes.size())); }
    // What the program wrote, read until nothing more comes within parEsperaMs (not while the
    // pair stands in for a scale).
    QByteArray Llegeix(int parEsperaMs = 200) const
    {
        QByteArray rebut;
        pollfd pfd{fMestre, POLLIN, 0};
        while (poll(&pfd, 1, parEsperaMs) > 0 && (pfd.revents & POLLIN)) {
            char buffer[256];
            const ssize_t n = read(fMestre, buffer, sizeof buffer);
            if (n <= 0)
                break;
            rebut.append(buffer, n);
        }
        return rebut;
    }
    // The weight requests answered so far.
    int Peticions() const { return fPeticions; }

private:
    void respon()
    {
        while (!fAtura) {
            pollfd pfd{fMestre, POLLIN, 0};
            if (poll(&pfd, 1, 50) <= 0)
                continue;
            char byte = 0;
            if (read(fMestre, &byte, 1) == 1 && byte == 5) {
                ++fPeticions;
                Escriu(fLectura);
            }
        }
    }

    int fMestre = -1;
    int fEsclau = -1;
    QString fNom;
    QByteArray fLectura;
    std::atomic<bool> fAtura{false};
    std::atomic<int> fPeticions{0};
    std::thread fBascula;
};
