/*
 * Passes a device's bytes to a system printer through a function table loaded from a module at
 * first use. Obre starts the job and wraps its handle, Escriu adds bytes and the destructor ends
 * it.
 */
#include "RawPrinterJob.h"

#include "CarregaModul.h"
#include "M72.Defs.Errors.h"
#include "tiquets/ModulTiquets.h"

namespace {

const tModulTiquets& ModulTiquets()
{
    // An initialiser that throws leaves the static unset, so the next call tries the load again.
    static const tModulTiquets* const taula = reinterpret_cast<const tModulTiquets* (*)()>(
        CarregaModul("libtaxora7_tiquets.so", QStringLiteral("de impresión directa"), "taxora7_modul_tiquets_1"))();
    return *taula;
}

}  // namespace

std::unique_ptr<tM72TreballImpressoraCrua> tM72TreballImpressoraCrua::Obre(const QString& parImpressora,
                                                                           const QString& parDocument)
{
    try {
        void* treball = ModulTiquets().Obre(parImpressora.toUtf8().constData(), parDocument.toUtf8().constData());
        if (!treball)
            return nullptr;
        return std::unique_ptr<tM72TreballImpressoraCrua>(new tM72TreballImpressoraCrua(treball));
    } catch (const EM72Error&) {
        // Without the module the device stays silent, as with a printer that does not open.
        return nullptr;
    }
}

tM72TreballImpressoraCrua::~tM72TreballImpressoraCrua()
{
    // An object exists only after Obre has loaded the table, so no load can fail here.
    ModulTiquets().Tanca(fTreball);
}

bool tM72TreballImpressoraCrua::Escriu(const QByteArray& parBytes)
{
    return ModulTiquets().Escriu(fTreball, parBytes.constData(), std::size_t(parBytes.size()));
}
