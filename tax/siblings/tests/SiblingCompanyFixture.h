#pragma once

// A sibling product's company databases, made the way the database layer makes any company
// database from that product's definitions, once per engine for the whole test binary. Every case
// works inside a transaction of its own, rolled back when it ends.
//
// The product is a type with the program's name and code, a word for messages and its
// definition routine:
//     struct ProducteX { static constexpr const char* Programa = "...", * Codi = "..", * Nom = "...";
//                        static constexpr auto Definicio = &DefineixTaulesEmpresaXX; };

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

struct tMotorGerma {
    std::unique_ptr<MariaDbCaseDatabases> Mysql;
    std::unique_ptr<tM72DadesDeThread> Context;
    bool Creada = false;
};

template <class Producte>
class tEntornGerma : public ::testing::Environment {
public:
    static tEntornGerma& Entorn()
    {
        static auto* entorn = static_cast<tEntornGerma*>(::testing::AddGlobalTestEnvironment(new tEntornGerma));
        return *entorn;
    }

    // The context whose company connection is the product's database of 2018; null when it
    // could not be created.
    tM72DadesDeThread* Context(tM72Engine parEngine)
    {
        auto& motor = fMotors[parEngine];
        if (!motor) {
            motor = std::make_unique<tMotorGerma>();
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
    void Crea(tM72Engine parEngine, tMotorGerma& parMotor)
    {
        if (!fRoot) {
            fRoot = std::make_unique<TempInstallRoot>();
            EnsureFirebirdRoot();
            // Made as the product makes its own company database.
            const QString codi = QString::fromLatin1(Producte::Codi);
            tM72Idioma::PosaIdentitatPrograma(
                {QString::fromLatin1(Producte::Programa), codi, codi, QStringLiteral("2018"), QString()});
            ConfiguracioContext() = tM72ConfiguracioContext();
            ConfiguracioContext().VerDat = QStringLiteral("16.A006");
            ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = Producte::Definicio;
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
    std::map<tM72Engine, std::unique_ptr<tMotorGerma>> fMotors;
};

// A case on the product's database of one engine, the main thread's context during the case.
template <class Producte>
class tGermaTest : public ::testing::TestWithParam<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql)
            TAXORA_REQUIRE_MARIADB();
        context = tEntornGerma<Producte>::Entorn().Context(GetParam());
        ASSERT_NE(context, nullptr) << "the " << Producte::Nom << " database could not be created";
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
