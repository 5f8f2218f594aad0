#include "TX.Informes.Declaracio390.Telematic.h"

QByteArray tTXT390::ConstrueixDeclaracio(const tTXFilaTelematic&, const QString&, bool) const
{
    return {};
}
