#pragma once

// The global object of the tax program on a fresh common database (embedded Firebird or the
// private MariaDB server), with the program's text libraries in its edition folder and fast
// password hashes. Users are added by the cases.

#include "../../database/tests/ContextFixture.h"
#include "M72.GLOB.h"
#include "PasswordHash.h"
#include "ServerSettings.h"

#include <QDir>
#include <QFile>

#include <memory>

class LoginFixture : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            mariadb = std::make_unique<MariaDbCaseDatabases>();
        }
        PosaIteracionsHashClau(1000);
        CopiaTextos();
        OnTransformaVersioDades = nullptr;
        OnPreguntaBD = nullptr;
        OnProgresBD = nullptr;
        glob = std::make_unique<tM72GLOB>(arguments);
        glob->PosaPrograma(QStringLiteral("TAXORA7"));
        glob->PosaPrograma2(QStringLiteral("TX"));
        glob->PosaPrograma2B(QStringLiteral("TX"));
        glob->PosaRevisioProgramaAny(QStringLiteral("2018"));
        glob->PosaVerDat(cVerDatProva);
        glob->PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesEmpresaProva);
        glob->PosaOnInicialitzaTaulesEmpresa(&OmpleTaulesEmpresaProva);
        context = glob->ThreadPrincipal.get();
        context->Engine = GetParam();
        context->IPServidor = mariadb ? mariadb->ServerString() : EmbeddedServer();
        ASSERT_TRUE(context->ObraBDComu());
        ASSERT_TRUE(context->ConnexioComu().Connected());
        glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QString());
    }

    void TearDown() override
    {
        glob.reset();
        mariadb.reset();
    }

    // A user with a hashed password (none for an empty one).
    void AfegeixUsuari(const QString& parCodi, const QString& parClau, const QString& parSuper = QStringLiteral("N"))
    {
        context->ConnexioComu().ExecSQL(
            QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER,U_CLAVE) VALUES (:C,:N,:S,:K)"),
            DbParams({{"C", parCodi},
                      {"N", QStringLiteral("Nom ") + parCodi},
                      {"S", parSuper},
                      {"K", parClau.isEmpty() ? QVariant() : QVariant(DonaHashClauUsuari(parClau))}}));
    }

    void PosaCamp(const QString& parCodi, const QString& parCamp, const QVariant& parValor)
    {
        context->ConnexioComu().ExecSQL(
            QStringLiteral("UPDATE USUARIOS SET ") + parCamp + QStringLiteral("=:V WHERE U_CODIGO=:C"),
            DbParams({{"V", parValor}, {"C", parCodi}}));
    }

    QVariant Camp(const QString& parCodi, const QString& parCamp)
    {
        auto query = context->ConnexioComu().Open(
            QStringLiteral("SELECT ") + parCamp + QStringLiteral(" FROM USUARIOS WHERE U_CODIGO=:C"),
            DbParams({{"C", parCodi}}));
        return query->Next() ? query->Value(0) : QVariant();
    }

    // Switching tests on MariaDB: the other server is a second database prefix of the private
    // server, where ANA has the password "b"; the server file names the current one.
    void PreparaSegonServidorMariaDb(MariaDbCaseDatabases& parAltre, tM72ConfiguracioServidor& parActual,
                                     tM72ConfiguracioServidor& parNou)
    {
        const MariaDbServer server = *TestMariaDbServer();
        parActual = {mariadb->ServerField(), te_MySql, server.user, server.password};
        parNou = {parAltre.ServerField(), te_MySql, server.user, server.password};
        EscriuConfiguracioServidor(parActual, {});
        tM72DadesDeThread contextNou;
        contextNou.Engine = te_MySql;
        contextNou.IPServidor = parAltre.ServerString();
        ASSERT_TRUE(contextNou.ObraBDComu());
        contextNou.ConnexioComu().ExecSQL(
            QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_CLAVE) VALUES ('ANA','Ana',:K)"),
            DbParams({{"K", DonaHashClauUsuari(QStringLiteral("b"))}}));
    }

    void EsborraSupervisor() { context->ConnexioComu().ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO='X'")); }

    QStringList arguments;
    std::unique_ptr<MariaDbCaseDatabases> mariadb;
    std::unique_ptr<tM72GLOB> glob;
    tM72DadesDeThread* context = nullptr;

private:
    // The text libraries where the tax program looks for them: its edition folder.
    void CopiaTextos()
    {
        const QString carpeta = root.file(QStringLiteral("NN2018"));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        for (int numIdioma : {1, 2}) {
            const QString nom = tM72Idioma::NomLlibreria(QStringLiteral("TX"), false, numIdioma);
            ASSERT_TRUE(
                QFile::copy(QDir(QStringLiteral(TAXORA_TEXTS_DIR)).filePath(nom), QDir(carpeta).filePath(nom)));
        }
    }
};
