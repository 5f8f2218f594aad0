#pragma once

// Commercial company databases of the sibling product, made the way the database layer makes any
// company database from the commercial definitions, once per engine for the whole test binary.
// Every case works inside a transaction of its own, rolled back when it ends.

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "CommercialSchema.h"
#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

struct ComercialMotor {
    std::unique_ptr<MariaDbCaseDatabases> Mysql;
    std::unique_ptr<tM72DadesDeThread> Context;
    bool Creada = false;
};

class EntornComercial : public ::testing::Environment {
public:
    static EntornComercial& Entorn()
    {
        static auto* entorn = static_cast<EntornComercial*>(::testing::AddGlobalTestEnvironment(new EntornComercial));
        return *entorn;
    }

    // The context whose company connection is the commercial database of 2018; null when it
    // could not be created.
    tM72DadesDeThread* Context(tM72Engine parEngine)
    {
        auto& motor = fMotors[parEngine];
        if (!motor) {
            motor = std::make_unique<ComercialMotor>();
            Crea(parEngine, *motor);
        }
        return motor->Creada ? motor->Context.get() : nullptr;
    }

    QString ArrelInstallacio() const { return fRoot ? fRoot->path() : QString(); }

    void TearDown() override
    {
        PosaThreadPrincipal(nullptr);
        fMotors.clear();
        fRoot.reset();
    }

private:
    void Crea(tM72Engine parEngine, ComercialMotor& parMotor)
    {
        if (!fRoot) {
            fRoot = std::make_unique<TempInstallRoot>();
            EnsureFirebirdRoot();
            // Made as the commercial product makes its own company database.
            tM72Idioma::PosaIdentitatPrograma({QStringLiteral("KORVA7"), QStringLiteral("KV"), QStringLiteral("KV"),
                                               QStringLiteral("2018"), QString()});
            ConfiguracioContext() = tM72ConfiguracioContext();
            ConfiguracioContext().VerDat = QStringLiteral("16.A006");
            ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaKV;
        }
        if (parEngine == te_MySql)
            parMotor.Mysql = std::make_unique<MariaDbCaseDatabases>();
        parMotor.Context = std::make_unique<tM72DadesDeThread>();
        parMotor.Context->Engine = parEngine;
        if (parMotor.Mysql)
            parMotor.Context->IPServidor = parMotor.Mysql->ServerString();
        parMotor.Context->PosaLUsuari(QStringLiteral("PROVES"));
        PosaThreadPrincipal(parMotor.Context.get());
        parMotor.Creada = parMotor.Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                                          tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    }

    std::unique_ptr<TempInstallRoot> fRoot;
    std::map<tM72Engine, std::unique_ptr<ComercialMotor>> fMotors;
};

// A case on the commercial database of one engine, the main thread's context during the case.
class ComercialTest : public ::testing::TestWithParam<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql)
            TAXORA_REQUIRE_MARIADB();
        context = EntornComercial::Entorn().Context(GetParam());
        ASSERT_NE(context, nullptr) << "the commercial database could not be created";
        PosaThreadPrincipal(context);
        Connexio().StartTransaction();
    }

    void TearDown() override
    {
        if (context && Connexio().InTransaction())
            Connexio().Rollback();
        if (context)
            context->RefrescaValorsTaulaINI();
    }

    DbConnection& Connexio() { return context->GetConnexioEmpresa(); }

    void Executa(const QString& parSQL, std::initializer_list<std::pair<const char*, QVariant>> parParams = {})
    {
        tM72Opcions params;
        for (const auto& [nom, valor] : parParams)
            params.fPosaValorOpcio(QLatin1String(nom), valor);
        Connexio().ExecSQL(parSQL, params);
    }

    qint64 Compta(const QString& parSQL)
    {
        auto query = Connexio().Open(parSQL);
        return query->Next() ? query->Value(0).toLongLong() : -1;
    }

    tM72DadesDeThread* context = nullptr;
};

inline std::string NomMotor(const ::testing::TestParamInfo<tM72Engine>& parInfo)
{
    return parInfo.param == te_MySql ? "MySql" : "FireBird";
}
