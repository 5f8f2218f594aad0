#include "M72.BD.Driver.h"

#include "DbConnection.h"
#include "M72.BD.Driver.FireBird.h"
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
        // The MySQL driver is the next engine to be written.
        return nullptr;
    }
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado"));
}
