#include "TRXMLConfiguracio.h"

#include "DbConnection.h"

#include <QDomDocument>

void GravaXMLConfiguracio(const QString& parTaula, const QString& parIdentificador, DbConnection& parConnexio,
                          const QDomDocument& parDocument)
{
    bool existeix = false;
    {
        const auto fila = parConnexio.Open(QStringLiteral("SELECT C_IDENT FROM ") + parTaula + QStringLiteral(" WHERE C_IDENT=:ident"),
                                           DbParams({{QStringLiteral("ident"), parIdentificador}}));
        existeix = fila->Next();
    }
    const tM72Opcions valors = DbParams({{QStringLiteral("ident"), parIdentificador}, {QStringLiteral("datos"), parDocument.toString()}});
    if (existeix)
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET C_DATOS=:datos WHERE C_IDENT=:ident"), valors);
    else
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula
                                + QStringLiteral(" (C_IDENT,C_USUARIO,C_DATOS) VALUES (:ident,' ',:datos)"),
                            valors);
}
