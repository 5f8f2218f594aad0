#pragma once

// A printer of the system taking a device's bytes as they are: one CUPS job of a raw document,
// through the program's module libtaxora7_tiquets.so (loaded at its first use).

#include <QByteArray>
#include <QString>

#include <memory>

class tM72TreballImpressoraCrua {
public:
    // The job started on the printer; none when the printer is unknown, refuses the job, or
    // the module cannot be loaded.
    static std::unique_ptr<tM72TreballImpressoraCrua> Obre(const QString& parImpressora, const QString& parDocument);
    // Ends the document and the job.
    ~tM72TreballImpressoraCrua();
    bool Escriu(const QByteArray& parBytes);

private:
    explicit tM72TreballImpressoraCrua(void* parTreball) : fTreball(parTreball) {}
    void* fTreball;
};
