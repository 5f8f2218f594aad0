#include "StartupRules.h"

#include <QStringList>

int DonaCodiSortidaSenseBDComu(bool parCredencialsRefusades)
{
    return parCredencialsRefusades ? cSortidaCredencialsRefusades : cSortidaServidorInaccessible;
}

QString DonaMissatgeSenseBDComu(bool parCredencialsRefusades, const QString& parIPServidor)
{
    const QString servidor = parIPServidor.section(QChar(1), 0, 0);
    return (parCredencialsRefusades
                ? QStringLiteral("Es preciso indicar el usuario y contraseña de acceso al servidor de datos : ")
                : QStringLiteral("No se puede acceder al servidor de datos : "))
           + servidor;
}

tM72EmpresaACrear DonaEmpresaACrear(const QString& parValor)
{
    const QStringList camps = parValor.split(QLatin1Char(':'));
    tM72EmpresaACrear empresa;
    empresa.Exercici = camps.value(0).trimmed();
    empresa.Empresa = camps.value(1).trimmed();
    return empresa;
}
