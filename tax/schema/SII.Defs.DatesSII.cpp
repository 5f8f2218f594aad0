#include "SII.Defs.DatesSII.h"

#include "M72.Defs.Funcions.h"

QDate DataAbansVigiliaIniciSII()
{
    return TexteAAAAMMDDAData(QStringLiteral("20170629"));
}

QDate DataVigiliaIniciSII()
{
    return TexteAAAAMMDDAData(QStringLiteral("20170630"));
}

QDate DataIniciSII()
{
    return TexteAAAAMMDDAData(QStringLiteral("20170701"));
}

QDate DataFiProvesSIIForal()
{
    return TexteAAAAMMDDAData(QStringLiteral("20180101"));
}

bool EsDataAnteriorIniciSII(const QDate& parData)
{
    return parData < DataIniciSII();
}

bool EsDataAnteriorIniciSII(const QDateTime& parData)
{
    return EsDataAnteriorIniciSII(parData.date());
}

bool EsAvuiAbansVigiliaIniciSII(const QDate& parAvui)
{
    return parAvui <= DataAbansVigiliaIniciSII();
}

bool EsAvuiVigiliaIniciSII(const QDate& parAvui)
{
    return parAvui == DataVigiliaIniciSII();
}

bool EsDataIniciSIIAssolida(const QDate& parAvui)
{
    return parAvui >= DataIniciSII();
}

bool EsPeriodeProvesSIIForal(const QDate& parAvui)
{
    return parAvui <= DataFiProvesSIIForal();
}
