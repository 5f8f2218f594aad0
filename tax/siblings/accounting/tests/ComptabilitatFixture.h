#pragma once

// Accounting company databases of the sibling product, made the way the database layer makes
// any company database from the accounting definitions, once per engine for the whole test
// binary: company 1 of 2018 (with its 2017 database as the previous exercise), company 2 of
// 2012 and company 3 of 2013. Every case works inside transactions of its own on the company
// and previous-year connections, rolled back when it ends, so that cases never see each
// other's entries.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "Money.h"
#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>

#include <map>
#include <memory>
#include <string>

struct ComptabilitatsMotor {
    std::unique_ptr<MariaDbCaseDatabases> Mysql;
    std::map<int, std::unique_ptr<tM72DadesDeThread>> Contextos;
    bool Creades = false;
};

class EntornComptabilitat : public ::testing::Environment {
public:
    static EntornComptabilitat& Entorn()
    {
        static auto* entorn =
            static_cast<EntornComptabilitat*>(::testing::AddGlobalTestEnvironment(new EntornComptabilitat));
        return *entorn;
    }

    // The context whose company connection is the accounting database of that year (2012,
    // 2013 or 2018); null when the databases could not be created.
    tM72DadesDeThread* Context(tM72Engine parEngine, int parAny)
    {
        auto& motor = fMotors[parEngine];
        if (!motor) {
            motor = std::make_unique<ComptabilitatsMotor>();
            Crea(parEngine, *motor);
        }
        if (!motor->Creades)
            return nullptr;
        const auto it = motor->Contextos.find(parAny);
        return it == motor->Contextos.end() ? nullptr : it->second.get();
    }

    void TearDown() override
    {
        PosaThreadPrincipal(nullptr);
        fMotors.clear();
        fRoot.reset();
    }

private:
    void Crea(tM72Engine parEngine, ComptabilitatsMotor& parMotor)
    {
        if (!fRoot) {
            fRoot = std::make_unique<TempInstallRoot>();
            EnsureFirebirdRoot();
            tM72Idioma::PosaIdentitatPrograma(
                {QStringLiteral("LEDGA7"), QStringLiteral("LG"), QStringLiteral("LG"), QStringLiteral("2018"), QString()});
            ConfiguracioContext() = tM72ConfiguracioContext();
            ConfiguracioContext().VerDat = QStringLiteral("16.A006");
            ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaLG;
        }
        if (parEngine == te_MySql)
            parMotor.Mysql = std::make_unique<MariaDbCaseDatabases>();
        const auto nou = [&]() {
            auto context = std::make_unique<tM72DadesDeThread>();
            context->Engine = parEngine;
            if (parMotor.Mysql)
                context->IPServidor = parMotor.Mysql->ServerString();
            context->PosaLUsuari(QStringLiteral("PROVES"));
            PosaThreadPrincipal(context.get());
            return context;
        };
        const tM72DriverElementDefs elements{te_edEstructura, te_edProcessos};
        bool creades = true;
        {
            auto context = nou();
            creades = context->CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("1"), false, elements)
                      && context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, elements);
            parMotor.Contextos[2018] = std::move(context);
        }
        for (const auto& [any, empresa] : {std::pair<int, const char*>{2012, "2"}, {2013, "3"}}) {
            auto context = nou();
            creades = creades && context->CreaBDEmpresa(QString::number(any), QLatin1String(empresa), false, elements);
            parMotor.Contextos[any] = std::move(context);
        }
        parMotor.Creades = creades;
    }

    std::unique_ptr<TempInstallRoot> fRoot;
    std::map<tM72Engine, std::unique_ptr<ComptabilitatsMotor>> fMotors;
};

// One line of a document: subaccount, side, amount and, for VAT lines, class and rate.
struct LiniaProva {
    qint64 Subcompte;
    const char* DebitHaver;
    const char* Import;
    const char* Classe = "";
    const char* Tipus = "0";
    const char* Descripcio = "";
};

// A case on the accounting databases of one engine; the context of the year in use is the main
// thread's context during the case.
class ComptabilitatTest : public ::testing::TestWithParam<tM72Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == te_MySql)
            TAXORA_REQUIRE_MARIADB();
        Obre(2018);
    }

    void TearDown() override { Tanca(); }

    // Works on the accounting company of that year from now on, with settings of a calendar
    // exercise and nothing else set.
    void Obre(int parAny)
    {
        Tanca();
        context = EntornComptabilitat::Entorn().Context(GetParam(), parAny);
        ASSERT_NE(context, nullptr) << "the accounting databases could not be created";
        PosaThreadPrincipal(context);
        Connexio().StartTransaction();
        if (Anterior().Connected())
            Anterior().StartTransaction();
        fSubcomptes.clear();
        fSubcomptesAnteriors.clear();
        Ini({{"I_INI_EJER", QDate(parAny, 1, 1)}, {"I_FIN_EJER", QDate(parAny, 12, 31)}});
        if (Anterior().Connected())
            Anterior().ExecSQL(QStringLiteral("UPDATE LGINI SET I_INI_EJER=:INI, I_FIN_EJER=:FI"),
                               DbParams({{"INI", QDate(parAny - 1, 1, 1)}, {"FI", QDate(parAny - 1, 12, 31)}}));
    }

    void Tanca()
    {
        if (!context)
            return;
        if (Connexio().InTransaction())
            Connexio().Rollback();
        if (Anterior().Connected() && Anterior().InTransaction())
            Anterior().Rollback();
        context->RefrescaValorsTaulaINI();
        context = nullptr;
    }

    bool MySql() const { return GetParam() == te_MySql; }
    DbConnection& Connexio() { return context->GetConnexioEmpresa(); }
    DbConnection& Anterior() { return context->ConnexioEmpresaAnterior(); }

    // Sets settings of LGINI and reloads the context's cached row.
    void Ini(std::initializer_list<std::pair<QString, QVariant>> parValors)
    {
        for (const auto& [camp, valor] : parValors)
            Connexio().ExecSQL(QStringLiteral("UPDATE LGINI SET ") + camp + QStringLiteral("=:VALOR"),
                               DbParams({{"VALOR", valor}}));
        context->RefrescaValorsTaulaINI();
    }

    // A subaccount with its third party's data (on the previous exercise's database when asked).
    void Subcompte(qint64 parNumero, const QString& parNIF = QString(), const QString& parPais = QString(),
                   const QString& parProIVACaixa = QString(), bool parAnterior = false)
    {
        QSet<qint64>& fets = parAnterior ? fSubcomptesAnteriors : fSubcomptes;
        if (fets.contains(parNumero))
            return;
        fets.insert(parNumero);
        (parAnterior ? Anterior() : Connexio())
            .ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NIF, S_CODPAIS, S_PROIVACJ) VALUES "
                                    "(:NUM, :CONCEPTO, :NIF, :PAIS, :PRO)"),
                     DbParams({{"NUM", parNumero},
                               {"CONCEPTO", QStringLiteral("SUBCUENTA %1").arg(parNumero)},
                               {"NIF", parNIF},
                               {"PAIS", parPais},
                               {"PRO", parProIVACaixa}}));
    }

    // A document of lines 1, 2, ... with the entry code; book letter as the product's trigger
    // sets it. parDocE "-" marks a collection or payment of a previous exercise's invoice.
    void Document(const char* parCodi, int parNumero, const QDate& parData, std::initializer_list<LiniaProva> parLinies,
                  const char* parSerie = "A", const char* parDocE = "0", bool parAnterior = false)
    {
        const QString codi = QLatin1String(parCodi);
        const QString codiBD = codi == QLatin1String("V")           ? QStringLiteral("A")
                               : codi.trimmed().isEmpty()           ? QStringLiteral("Z")
                                                                    : codi;
        int linia = 0;
        for (const LiniaProva& l : parLinies) {
            Subcompte(l.Subcompte, QString(), QString(), QString(), parAnterior);
            (parAnterior ? Anterior() : Connexio())
                .ExecSQL(QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, "
                                        "A_FECHA, A_LINEA, A_DESCRIP, A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, "
                                        "A_DEB_HAB, A_BANCO, A_USUARIO) VALUES (:CODI, :CODIBD, :DOCE, :DOCS, :DOCN, "
                                        ":DATA, :LINIA, :DESCRIP, :CLASSE, :TIPUS, :IMPORT, :SBC, :DH, ' ', 'PROVES')"),
                         DbParams({{"CODI", codi},
                                   {"CODIBD", codiBD},
                                   {"DOCE", QLatin1String(parDocE)},
                                   {"DOCS", QLatin1String(parSerie)},
                                   {"DOCN", parNumero},
                                   {"DATA", parData},
                                   {"LINIA", ++linia},
                                   {"DESCRIP", QLatin1String(l.Descripcio)},
                                   {"CLASSE", QLatin1String(l.Classe)},
                                   {"TIPUS", Money::fromString(QString::fromLatin1(l.Tipus)).toVariant()},
                                   {"IMPORT", Money::fromString(QString::fromLatin1(l.Import)).toVariant()},
                                   {"SBC", l.Subcompte},
                                   {"DH", QLatin1String(l.DebitHaver)}}));
        }
    }

    tM72DadesDeThread* context = nullptr;

private:
    QSet<qint64> fSubcomptes;
    QSet<qint64> fSubcomptesAnteriors;
};

inline std::string NomMotor(const ::testing::TestParamInfo<tM72Engine>& parInfo)
{
    return parInfo.param == te_MySql ? "MySql" : "FireBird";
}

inline Money Diners(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}
