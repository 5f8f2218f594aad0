#include "M72.BD.Driver.h"

#include "DbConnection.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.Driver.MySQL.h"
#include "M72.Defs.Funcions.h"

ServerStringFields ReadServerString(const QString& parIPServidor)
{
    const QString separator(QChar(1));
    const QString text = parIPServidor + separator + separator;
    return {DonaCampSeparat(text, 1, separator), DonaCampSeparat(text, 2, separator),
            DonaCampSeparat(text, 3, separator)};
}

std::unique_ptr<tM72BD_Driver> CreaDriverEngine(tM72Engine parEngine)
{
    switch (parEngine) {
    case te_FireBird:
        return std::make_unique<tM72BD_DriverFireBird>();
    case te_MySql:
        return std::make_unique<tM72BD_DriverMySQL>();
    }
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado"));
}
