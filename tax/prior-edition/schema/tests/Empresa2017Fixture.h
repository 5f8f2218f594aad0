#pragma once

// The 2017 edition as its start-up sets it up: the global object, the tax program's set-up and
// version values, then the 2017 schema in place of the 2018 one. One company database per engine
// for the whole binary, company 5 of tax year 2017, made by the database context through the
// installed hooks; cases keep to rows of their own.

#include "EmpresaTXFixture.h"
#include "Esquema2017Install.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MariaDbFixture.h"
#include "ProgramSetup.h"

#include <gtest/gtest.h>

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

// Company 5 of 2017 on each engine, over the 2017 edition's set-up.
inline EntornEmpresesTX& EntornEmpreses2017()
{
    static EntornEmpresesTX* entorn = EntornEmpresesTX::Registra(EdicioEmpresesTX{
        QStringLiteral("2017"), QStringLiteral("5"), [] { Programa2017(); },
        [] { return Programa2017().ThreadPrincipal.get(); }});
    return *entorn;
}

class Empresa2017Test : public ::testing::TestWithParam<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql)
            TAXORA_REQUIRE_MARIADB();
        context = EntornEmpreses2017().Empresa(GetParam());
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
