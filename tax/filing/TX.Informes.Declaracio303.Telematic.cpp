#include "TX.Informes.Declaracio303.Telematic.h"

QByteArray tTXT303::ConstrueixDeclaracio(const tTXFilaTelematic&, const QString&, bool) const
{
    return {};
}
