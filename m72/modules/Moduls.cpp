// The accessors of the program's modules: each loads its module once, at its first call.

#include "CarregaModul.h"
#include "ModulCorreu.h"
#include "ModulEnvios.h"
#include "ModulImpresion.h"
#include "ModulMetarchivos.h"
#include "ModulPdf.h"
#include "ModulXlsx.h"

namespace {

// The entry's name carries the table's version: a module of another version of the program is
// refused when it is loaded, not misread at a call.
template <class T>
const T& Modul(const char* parFitxer, const QString& parServei, const char* parEntrada)
{
    // A failed load is tried again at the next call (a static's initialisation that raises).
    static const T* const taula =
        reinterpret_cast<const T* (*)()>(CarregaModul(parFitxer, parServei, parEntrada))();
    return *taula;
}

}  // namespace

const tModulEnvios& ModulEnvios()
{
    return Modul<tModulEnvios>("libtaxora7_envios.so", QStringLiteral("de envíos"), "taxora7_modul_envios_1");
}

const tModulImpresion& ModulImpresion()
{
    return Modul<tModulImpresion>("libtaxora7_impresion.so", QStringLiteral("de impresión"),
                                  "taxora7_modul_impresion_1");
}

const tModulPdf& ModulPdf()
{
    return Modul<tModulPdf>("libtaxora7_pdf.so", QStringLiteral("de PDF protegidos"), "taxora7_modul_pdf_1");
}

const tModulMetarchivos& ModulMetarchivos()
{
    return Modul<tModulMetarchivos>("libtaxora7_metarchivos.so", QStringLiteral("de metarchivos"),
                                    "taxora7_modul_metarchivos_1");
}

const tModulXlsx& ModulXlsx()
{
    return Modul<tModulXlsx>("libtaxora7_xlsx.so", QStringLiteral("de libros Excel"), "taxora7_modul_xlsx_1");
}

const tModulCorreu& ModulCorreu()
{
    return Modul<tModulCorreu>("libtaxora7_correo.so", QStringLiteral("de correo"), "taxora7_modul_correo_1");
}
