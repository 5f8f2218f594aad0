#pragma once

// The table of the module of direct printing (libtaxora7_tiquets.so): raw jobs on CUPS printers.

#include <cstddef>

struct tModulTiquets {
    // A raw document started on the printer, or null.
    void* (*Obre)(const char* parImpressora, const char* parDocument);
    // True when every byte was taken.
    bool (*Escriu)(void* parTreball, const char* parBytes, std::size_t parMida);
    // Ends the document and frees the job.
    void (*Tanca)(void* parTreball);
};
