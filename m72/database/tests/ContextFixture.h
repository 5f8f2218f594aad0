#pragma once

// A database context on embedded Firebird databases of a fresh installation root, or on the
// private MariaDB server (databases of the case's own prefix), as the tax program sets it up
// (EmpresaProva.h). Framework messages sent to the main form are recorded.

#include "EmpresaProva.h"
#include "FirebirdFixture.h"
#include "M72.BD.h"
#include "MariaDbFixture.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Missatges.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

#include <memory>
#include <utility>

// Records the framework messages (number and first parameter) that reach the main form.
class ReceptorMissatges : public QObject {
public:
    QList<std::pair<int, qintptr>> Rebuts;

    bool event(QEvent* parEvent) override
    {
        if (parEvent->type() != tM72Missatge::Tipus())
            return QObject::event(parEvent);
        const auto* missatge = static_cast<tM72Missatge*>(parEvent);
        Rebuts.append({missatge->Numero(), missatge->WParam()});
        return true;
    }
};

// Copies the files and folders under parOrigen into parDesti (which exists).
inline bool CopiaArbre(const QString& parOrigen, const QString& parDesti)
{
    QDirIterator fitxers(parOrigen, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (fitxers.hasNext()) {
        const QString origen = fitxers.next();
        const QString desti = parDesti + origen.mid(parOrigen.size());
        if (!QDir().mkpath(QFileInfo(desti).path()) || !QFile::copy(origen, desti))
            return false;
    }
    return true;
}

class ContextFixture : public FirebirdTest {
protected:
    virtual tM72Engine EngineDeProva() const { return te_FireBird; }

    void SetUp() override
    {
        if (EngineDeProva() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            mariadb = std::make_unique<MariaDbCaseDatabases>();
        }
        PosaConfiguracioProva();
        ConfiguracioContext().FormulariPrincipal = &receptor;
        TreuCallbacksBD();
        context = std::make_unique<tM72DadesDeThread>();
        context->Engine = EngineDeProva();
        context->IPServidor = mariadb ? mariadb->ServerString() : EmbeddedServer();
        PosaThreadPrincipal(context.get());
    }

    void TearDown() override
    {
        context.reset();
        mariadb.reset();
        TreuCallbacksBD();
        ConfiguracioContext() = tM72ConfiguracioContext();
        tM72Idioma::PosaIdentitatPrograma(tM72IdentitatPrograma());
    }

    // Creates the company database of tax year 2018 (and makes it current).
    bool CreaEmpresa(const QString& parNumEmpresa = QStringLiteral("1"))
    {
        return context->CreaBDEmpresa(QStringLiteral("2018"), parNumEmpresa, false,
                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    }

    // Company 1 of 2018, created and current (on Firebird with the program's common database
    // open, where its data folder is made). There both databases are created once per test
    // program: each case opens its own copy of them.
    void ObreEmpresaProva()
    {
        if (!EsFireBird()) {
            ASSERT_TRUE(CreaEmpresa());
            return;
        }
        std::unique_ptr<QTemporaryDir>& plantilla = PlantillaFirebird();
        if (!plantilla) {
            ASSERT_TRUE(CreaEmpresa());
            // Closed, so that their files are whole on disk.
            context->TancaBDEmpresa();
            context->TancaBDComu();
            auto nova = std::make_unique<QTemporaryDir>();
            ASSERT_TRUE(nova->isValid() && CopiaArbre(root.path(), nova->path()));
            plantilla = std::move(nova);
        } else {
            ASSERT_TRUE(CopiaArbre(plantilla->path(), root.path()));
        }
        ASSERT_TRUE(context->ObraBDComu());
        context->ObraBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"));
        ASSERT_TRUE(context->ConnexioEmpresa().Connected());
    }

    static std::unique_ptr<QTemporaryDir>& PlantillaFirebird()
    {
        static std::unique_ptr<QTemporaryDir> plantilla;
        return plantilla;
    }

    // The first value of a query on a connection; NULL without rows.
    static QVariant Valor(DbConnection& parConnexio, const QString& parSQL)
    {
        auto query = parConnexio.Open(parSQL);
        return query->Next() ? query->Value(0) : QVariant();
    }

    bool EsFireBird() const { return EngineDeProva() == te_FireBird; }

    // No case inherits the database callbacks of another.
    static void TreuCallbacksBD()
    {
        OnTransformaVersioDades = nullptr;
        OnPreguntaBD = nullptr;
        OnProgresBD = nullptr;
        OnMissatgeBD = nullptr;
        OnPasCreacioEmpresa = nullptr;
    }

    ReceptorMissatges receptor;
    std::unique_ptr<tM72DadesDeThread> context;
    std::unique_ptr<MariaDbCaseDatabases> mariadb;
};

// The same, once per engine.
class ContextFixtureP : public ContextFixture, public ::testing::WithParamInterface<tM72Engine> {
protected:
    tM72Engine EngineDeProva() const override { return GetParam(); }
};

// The same on company 1 of 2018, created and current.
class ContextEmpresaFixtureP : public ContextFixtureP {
protected:
    void SetUp() override
    {
        ContextFixtureP::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ObreEmpresaProva();
        if (HasFatalFailure())
            return;
        PreparaEmpresa();
    }

    // What the cases of a suite find in the new company besides its empty tables.
    virtual void PreparaEmpresa() {}
};

inline std::string NomEngine(const ::testing::TestParamInfo<tM72Engine>& parInfo)
{
    return parInfo.param == te_MySql ? "MySQL" : "FireBird";
}

#define TAXORA_ENGINES ::testing::Values(te_FireBird, te_MySql), NomEngine
