// The module of direct printing (libtaxora7_tiquets.so): a device's bytes as one raw CUPS job.

#include "ModulTiquets.h"

#include <cups/cups.h>

#include <string>

namespace {

// Keeps its own copy of the printer name, which CUPS needs again to finish the document.
struct Treball {
    std::string impressora;
    int job = 0;
};

void* Obre(const char* parImpressora, const char* parDocument)
{
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, parImpressora, parDocument, 0, nullptr);
    if (job <= 0)
        return nullptr;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, parImpressora, job, parDocument, CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // Without this, a job with no document would stay in the printer's queue.
        cupsCancelJob(parImpressora, job);
        return nullptr;
    }
    return new Treball{parImpressora, job};
}

bool Escriu(void* parTreball, const char* parBytes, std::size_t parMida)
{
    (void)parTreball;
    // The bytes go to the document last started on the default connection, whatever handle is
    // passed, so one job has to be closed before another is opened.
    return cupsWriteRequestData(CUPS_HTTP_DEFAULT, parBytes, parMida) == HTTP_STATUS_CONTINUE;
}

void Tanca(void* parTreball)
{
    // The handle must come from a successful Obre and is invalid after this call.
    auto* treball = static_cast<Treball*>(parTreball);
    cupsFinishDocument(CUPS_HTTP_DEFAULT, treball->impressora.c_str());
    delete treball;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const tModulTiquets* taxora7_modul_tiquets_1()
{
    static const tModulTiquets taula{&Obre, &Escriu, &Tanca};
    return &taula;
}
