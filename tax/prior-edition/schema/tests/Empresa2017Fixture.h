#pragma once

// The 2017 edition as its start-up sets it up: the global object, the tax program's set-up and
// version values, then the 2017 schema in place of the 2018 one. One company database per engine
// for the whole binary, company 5 of tax year 2017, made by the database context through the
// installed hooks; cases keep to rows of their own.

#include "Esquema2017Install.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MariaDbFixture.h"
#include "ProgramSetup.h"
#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

inline tM72GLOB& Programa2017()
{
    static tM72GLOB* glob = [] {
        static tM72GLOB g{QStringList{}};
        ConfiguraGLOBTX(g);
        PosaVersioProgramaTX(g, QStringLiteral("2017"));
        ed2017::InstallaEsquema2017(g);
        return &g;
    }();
    return *glob;
}

class EntornEmpreses2017 : public ::testing::Environment {
private:
    struct EmpresaDeProva {
        std::unique_ptr<MariaDbCaseDatabases> Mysql;
        std::unique_ptr<tM72DadesDeThread> Context;
        bool Creada = false;
    };

public:
    static EntornEmpreses2017& Entorn()
    {
        static auto* entorn =
            static_cast<EntornEmpreses2017*>(::testing::AddGlobalTestEnvironment(new EntornEmpreses2017));
        return *entorn;
    }

    // Company 5 of 2017 on the engine, created on first use; null when its creation failed.
    tM72DadesDeThread* Empresa(tM72Engine parEngine)
    {
        auto& empresa = fEmpreses[parEngine];
        if (!empresa) {
            empresa = std::make_unique<EmpresaDeProva>();
            Crea(parEngine, *empresa);
        }
        return empresa->Creada ? empresa->Context.get() : nullptr;
    }

    void TearDown() override
    {
        PosaThreadPrincipal(Programa2017().ThreadPrincipal.get());
        fEmpreses.clear();
        fRoot.reset();
    }

    void Crea(tM72Engine parEngine, EmpresaDeProva& parEmpresa)
    {
        if (!fRoot) {
            fRoot = std::make_unique<TempInstallRoot>();
            EnsureFirebirdRoot();
            Programa2017();
        }
        parEmpresa.Context = std::make_unique<tM72DadesDeThread>();
        parEmpresa.Context->Engine = parEngine;
        if (parEngine == te_MySql) {
            parEmpresa.Mysql = std::make_unique<MariaDbCaseDatabases>();
            parEmpresa.Context->IPServidor = parEmpresa.Mysql->ServerString();
        }
        parEmpresa.Context->PosaLUsuari(QStringLiteral("PROVES"));
        PosaThreadPrincipal(parEmpresa.Context.get());
        parEmpresa.Creada = parEmpresa.Context->CreaBDEmpresa(
            QStringLiteral("2017"), QStringLiteral("5"), false, tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    }

    std::unique_ptr<TempInstallRoot> fRoot;
    std::map<tM72Engine, std::unique_ptr<EmpresaDeProva>> fEmpreses;
};

class Empresa2017Test : public ::testing::TestWithParam<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql)
            TAXORA_REQUIRE_MARIADB();
        context = EntornEmpreses2017::Entorn().Empresa(GetParam());
        ASSERT_NE(context, nullptr) << "the 2017 company database could not be created";
        PosaThreadPrincipal(context);
        context->PosaLUsuari(QStringLiteral("PROVES"));
    }

    DbConnection& Connexio() { return context->GetConnexioEmpresa(); }

    QVariant Valor(const QString& parSQL)
    {
        auto query = Connexio().Open(parSQL);
        return query->Next() ? query->Value(0) : QVariant();
    }

    tM72DadesDeThread* context = nullptr;
};

inline std::string NomEngine2017(const ::testing::TestParamInfo<tM72Engine>& parInfo)
{
    return parInfo.param == te_MySql ? "MySql" : "FireBird";
}
