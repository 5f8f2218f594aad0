#pragma once

// One tax company database per engine for the whole test binary, made the way the program
// makes it: the tax program's start-up installs its hooks and the database context creates
// the company (tax year 2018, company 1; an earlier edition names its own year, company and
// set-up). Cases share it and keep to rows of their own (their own company numbers, users and
// periods).

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct EmpresaTXDeProva {
    std::unique_ptr<MariaDbCaseDatabases> Mysql;
    std::unique_ptr<tM72DadesDeThread> Context;
    bool Creada = false;
};

// Which company a test binary shares and how its program is set up: the tax year and company
// number, the set-up run once before the first company, and the main thread's context left in
// place when the binary ends.
struct EdicioEmpresesTX {
    QString Exercici;
    QString Numero;
    std::function<void()> IniciaPrograma;
    std::function<tM72DadesDeThread*()> ThreadPrincipalEnAcabar;
};

class EntornEmpresesTX : public ::testing::Environment {
public:
    // The tax program of 2018 and its company 1.
    static EntornEmpresesTX& Entorn()
    {
        static EntornEmpresesTX* entorn = Registra(EdicioEmpresesTX{
            QStringLiteral("2018"), QStringLiteral("1"), [] { IniciaProgramaTXProva(); }, [] { return nullptr; }});
        return *entorn;
    }

    // The company of the engine, created on first use; null when its creation failed.
    tM72DadesDeThread* Empresa(tM72Engine parEngine)
    {
        auto& empresa = fEmpreses[parEngine];
        if (!empresa) {
            empresa = std::make_unique<EmpresaTXDeProva>();
            Crea(parEngine, *empresa);
        }
        return empresa->Creada ? empresa->Context.get() : nullptr;
    }

    void TearDown() override
    {
        PosaThreadPrincipal(fEdicio.ThreadPrincipalEnAcabar());
        fEmpreses.clear();
        fRoot.reset();
    }

    // An environment of the binary for the edition, torn down by the test framework.
    static EntornEmpresesTX* Registra(EdicioEmpresesTX parEdicio)
    {
        return static_cast<EntornEmpresesTX*>(
            ::testing::AddGlobalTestEnvironment(new EntornEmpresesTX(std::move(parEdicio))));
    }

private:
    explicit EntornEmpresesTX(EdicioEmpresesTX parEdicio) : fEdicio(std::move(parEdicio)) {}

    void Crea(tM72Engine parEngine, EmpresaTXDeProva& parEmpresa)
    {
        if (!fRoot) {
            fRoot = std::make_unique<TempInstallRoot>();
            EnsureFirebirdRoot();
            fEdicio.IniciaPrograma();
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
            fEdicio.Exercici, fEdicio.Numero, false, tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    }

    EdicioEmpresesTX fEdicio;
    std::unique_ptr<TempInstallRoot> fRoot;
    std::map<tM72Engine, std::unique_ptr<EmpresaTXDeProva>> fEmpreses;
};

// A case on the shared company database of one engine, which is the main thread's context
// during the case.
class EmpresaTXTest : public ::testing::TestWithParam<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql)
            TAXORA_REQUIRE_MARIADB();
        context = EntornEmpresesTX::Entorn().Empresa(GetParam());
        ASSERT_NE(context, nullptr) << "the company database could not be created";
        PosaThreadPrincipal(context);
        context->PosaLUsuari(QStringLiteral("PROVES"));
    }

    bool MySql() const { return GetParam() == te_MySql; }
    DbConnection& Connexio() { return context->GetConnexioEmpresa(); }

    // The first value of a query; NULL without rows.
    QVariant Valor(const QString& parSQL, const tM72Opcions& parParams = tM72Opcions())
    {
        auto query = Connexio().Open(parSQL, parParams);
        return query->Next() ? query->Value(0) : QVariant();
    }
    qint64 Compta(const QString& parSQL, const tM72Opcions& parParams = tM72Opcions())
    {
        return Valor(parSQL, parParams).toLongLong();
    }

    // A company row of TXEMP with the given texts (the rest takes the column defaults).
    void CreaEmpresa(int parNumero, const tM72Opcions& parCamps = tM72Opcions())
    {
        QString camps = QStringLiteral("E_NUMERO");
        QString valors = QStringLiteral(":E_NUMERO");
        tM72Opcions params = parCamps;
        for (const tM72Opcio& camp : parCamps.fOpcions) {
            camps += u',' + camp.Clau;
            valors += QStringLiteral(",:") + camp.Clau;
        }
        params.fPosaValorOpcio(QStringLiteral("E_NUMERO"), parNumero);
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (") + camps + QStringLiteral(") VALUES (") + valors
                               + u')',
                           params);
    }

    tM72DadesDeThread* context = nullptr;
};

inline std::string NomEngine(const ::testing::TestParamInfo<tM72Engine>& parInfo)
{
    return parInfo.param == te_MySql ? "MySql" : "FireBird";
}
