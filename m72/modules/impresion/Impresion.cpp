// The module of printing (libtaxora7_impresion.so): the printers' details read from CUPS.

#include "ModulImpresion.h"

#include <cups/cups.h>

namespace {

// A CUPS destination with its details, freed together.
class DestiCups {
public:
    // An unknown printer leaves both pointers null; the details are asked for only when the
    // destination was found.
    explicit DestiCups(const QString& parNom)
    {
        fDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, parNom.toUtf8().constData(), nullptr);
        if (fDest)
            fInfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, fDest);
    }
    ~DestiCups()
    {
        if (fInfo)
            cupsFreeDestInfo(fInfo);
        if (fDest)
            cupsFreeDests(1, fDest);
    }
    // A copy would free the same destination and details a second time.
    DestiCups(const DestiCups&) = delete;
    DestiCups& operator=(const DestiCups&) = delete;

    // Gives an empty list when the printer, its details or the option is missing. Values that
    // aren't strings, such as integers, come as null from ippGetString and are skipped.
    QStringList valors(const char* parOpcio) const
    {
        QStringList values;
        if (!fDest || !fInfo)
            return values;
        ipp_attribute_t* attribute = cupsFindDestSupported(CUPS_HTTP_DEFAULT, fDest, fInfo, parOpcio);
        for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
            if (const char* value = ippGetString(attribute, i, nullptr))
                values << QString::fromUtf8(value);
        return values;
    }

private:
    cups_dest_t* fDest = nullptr;
    cups_dinfo_t* fInfo = nullptr;
};

// Each call asks CUPS anew; the temporary is freed after the list, which holds its own copies of
// the strings, is made.
QStringList ValorsOpcio(const QString& parImpressora, const char* parOpcio)
{
    return DestiCups(parImpressora).valors(parOpcio);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const tModulImpresion* taxora7_modul_impresion_1()
{
    static const tModulImpresion taula{&ValorsOpcio};
    return &taula;
}
