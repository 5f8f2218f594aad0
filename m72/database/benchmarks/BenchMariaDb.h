#pragma once

// A benchmark's own database on the MariaDB server the environment names
// (TAXORA_TEST_MYSQL_*), made when the object is and dropped with it.

#include "DbConnection.h"
#include "MariaDbSession.h"

#include <QCoreApplication>
#include <QStringList>

class BenchMariaDb {
public:
    static bool HiHaServidor()
    {
        return qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST") && qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_PORT");
    }

    // The database "<prefix><pid>".
    explicit BenchMariaDb(const QString& parPrefix)
        : fNom(parPrefix + QString::number(QCoreApplication::applicationPid()))
    {
        DbConnection servidor;
        servidor.Params() = Params(QString());
        servidor.Connect();
        servidor.ExecSQL(QStringLiteral("CREATE DATABASE ") + QuoteMySqlIdentifier(fNom)
                         + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci"));
    }

    ~BenchMariaDb()
    {
        try {
            DbConnection servidor;
            servidor.Params() = Params(QString());
            servidor.Connect();
            servidor.ExecSQL(QStringLiteral("DROP DATABASE ") + QuoteMySqlIdentifier(fNom));
        } catch (const DbEngineError&) {
            // A server that went away took the database with it.
        }
    }

    BenchMariaDb(const BenchMariaDb&) = delete;
    BenchMariaDb& operator=(const BenchMariaDb&) = delete;

    const QString& Nom() const { return fNom; }
    // Connection parameters of the server, with the database when one is named.
    static QStringList Params(const QString& parBaseDades)
    {
        QStringList params{QStringLiteral("DriverID=") + QLatin1String(cMySqlDriverId),
                           QStringLiteral("Server=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_HOST"),
                           QStringLiteral("Port=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT"),
                           QStringLiteral("Protocol=TCPIP"),
                           QStringLiteral("User_Name=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_USER"),
                           QStringLiteral("Password=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_PASSWORD")};
        if (!parBaseDades.isEmpty())
            params.append(QStringLiteral("Database=") + parBaseDades);
        return params;
    }

private:
    QString fNom;
};
