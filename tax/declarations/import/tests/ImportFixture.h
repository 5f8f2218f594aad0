/*
 * Supplies the import tests with their data and their run environment. The fixture resets the
 * shared import hooks before and after each case, writes returns and companies straight into a
 * connection, and reads query results back as comparable texts. A process runs through Executa,
 * whose callbacks answer its questions and note what it would have shown. The 2017 databases live
 * in a global environment, apart from the fixture, because googletest builds a new fixture object
 * for each case.
 */
#pragma once

// The shared tax company database of each engine (2018, company 1) with, beside it, the same
// company of 2017 as the previous exercise, made once per engine. A case opens the previous
// exercise into the main context only when it asks for it. Messages and progress of the
// imports are recorded instead of shown.

#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "M72.TrarDef.h"
#include "TX.ProcessosImportacio.h"

#include <gtest/gtest.h>

#include <map>

class EntornAnyAnterior : public ::testing::Environment {
public:
    static EntornAnyAnterior& Entorn()
    {
        // Registered the first time it is asked for. Googletest takes ownership of the environment
        // and deletes it, so the pointer kept here must never be deleted.
        static auto* entorn = static_cast<EntornAnyAnterior*>(::testing::AddGlobalTestEnvironment(new EntornAnyAnterior));
        return *entorn;
    }
    // Creates the 2017 database of the engine once; false when it could not be made.
    bool Prepara(tM72DadesDeThread& parPrincipal)
    {
        // A failed creation is remembered too: later cases on that engine get false at once
        // instead of trying again.
        auto it = fCreades.find(parPrincipal.Engine);
        if (it != fCreades.end())
            return it->second;
        auto context = std::make_unique<tM72DadesDeThread>();
        context->Engine = parPrincipal.Engine;
        context->IPServidor = parPrincipal.IPServidor;
        context->PosaLUsuari(QStringLiteral("PROVES"));
        // The new context stands in as the main one only while its database is created.
        // parPrincipal must be put back before returning, because the running case goes on working
        // with it.
        PosaThreadPrincipal(context.get());
        const bool creada = context->CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("1"), false,
                                                   tM72DriverElementDefs{te_edEstructura, te_edProcessos});
        context->TancaBDEmpresa();
        PosaThreadPrincipal(&parPrincipal);
        // Moved rather than dropped, so the context outlives this call and is destroyed in
        // TearDown, after the cases have run.
        fContextos.push_back(std::move(context));
        fCreades[parPrincipal.Engine] = creada;
        return creada;
    }
    void TearDown() override { fContextos.clear(); }

private:
    // No entry means not tried yet; false means tried and failed.
    std::map<tM72Engine, bool> fCreades;
    std::vector<std::unique_ptr<tM72DadesDeThread>> fContextos;
};

class ImportacioTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be checked here before context is used.
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        context->PosaExercici(QStringLiteral("2018"));
        Avisos.clear();
        // The import environment is one shared object. Assigning a default one drops whatever
        // hooks an earlier case installed.
        EntornImportacio() = tTXEntornImportacio();
        EntornImportacio().Avis = [this](const QString& parText) { Avisos << parText; };
    }
    void TearDown() override
    {
        // Googletest calls TearDown even when SetUp stopped early, so context may still be null
        // here.
        if (context && context->ConnexioEmpresaAnterior().Connected())
            context->ConnexioEmpresaAnterior().Disconnect();
        // The Avis hook captures this fixture, so it has to go before the fixture is destroyed.
        EntornImportacio() = tTXEntornImportacio();
    }

    // Opens 2017 as the previous exercise of the main context.
    DbConnection& ObreAnyAnterior()
    {
        // EXPECT is used because the ASSERT macros cannot return from a function that has a
        // result. A failure is recorded and the case carries on.
        EXPECT_TRUE(EntornAnyAnterior::Entorn().Prepara(*context));
        DbConnection& anterior = context->ConnexioEmpresaAnterior();
        // A second call in the same case finds the connection open and reuses it.
        if (!anterior.Connected())
            context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2017"), QStringLiteral("1"), anterior);
        EXPECT_TRUE(anterior.Connected());
        return anterior;
    }

    // A return's header row with the given fields.
    static void Declaracio(DbConnection& parConnexio, const QString& parModel, int parEmpresa, const QString& parPeriode,
                           int parNumDec, const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        // Model "347" writes to table TX347. The three key fields come first, so parCamps must not
        // name them again or the INSERT would repeat a column.
        Fila(parConnexio, QStringLiteral("TX") + parModel,
             QList<std::pair<QString, QVariant>>{{"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", parNumDec}}
                 + parCamps);
    }
    static void Fila(DbConnection& parConnexio, const QString& parTaula, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        // Values travel as named parameters and only the names go into the text: the single field
        // E_NUMERO gives "INSERT INTO TXEMP (E_NUMERO) VALUES (:E_NUMERO)".
        QStringList camps;
        QStringList valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            valors << u':' + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula + " (" + camps.join(u',') + ") VALUES ("
                                + valors.join(u',') + u')',
                            params);
    }
    static void Empresa(DbConnection& parConnexio, int parNumero, const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        Fila(parConnexio, QStringLiteral("TXEMP"), QList<std::pair<QString, QVariant>>{{"E_NUMERO", parNumero}} + parCamps);
    }
    // The rows of a query as "a|b|c" texts (trailing blanks dropped).
    QStringList Files(const QString& parSQL, const tM72Opcions& parParams = tM72Opcions(), DbConnection* parConnexio = nullptr)
    {
        QStringList files;
        auto query = (parConnexio ? *parConnexio : Connexio()).Open(parSQL, parParams);
        while (query->Next()) {
            QStringList valors;
            for (int i = 0; i < query->FieldCount(); ++i) {
                const QVariant v = query->Value(i);
                // Each type gets one fixed form, so expected texts do not depend on the engine's
                // own formatting. Dates lose their time part, and a null becomes the word NULL,
                // which keeps it apart from an empty text.
                valors << (v.isNull() ? QStringLiteral("NULL")
                           : v.canConvert<Money>() && v.userType() == qMetaTypeId<Money>() ? v.value<Money>().toString()
                           : v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime
                               ? v.toDate().toString(Qt::ISODate)
                               : v.toString().trimmed());
            }
            files << valors.join(u'|');
        }
        return files;
    }

    // The process run as the window runs it, without a window: the constant options, the answer
    // "Origen", the confirmation answered with parConfirma (mrOk / mrCancel).
    int Executa(tM72TrarDef& parProces, const tM72Opcions& parOpcions, const QString& parOrigen, int parConfirma = mrOk)
    {
        parProces.OpcionsResposta = parOpcions;
        tM72EntornProces entorn;
        entorn.Respostes = [parOrigen] { return DbParams({{QStringLiteral("Origen"), parOrigen}}); };
        // The question is recorded before it is answered, so a case can check the wording even
        // when it answers mrCancel.
        entorn.Confirma = [this, parConfirma](const QVariant& parTitol, const QVariant& parText, tM72BotonsDlg) {
            Confirmacions << parTitol.toString() + u':' + parText.toString();
            return parConfirma;
        };
        // The work runs inline, before the callback returns, so its effects can be checked as soon
        // as Executa is back.
        entorn.ExecutaOEnPro = [this](const tM72ParemetresProces& parParametres, const std::function<void()>& parFeina) {
            Progressos << parParametres.OEnproTitol.toString();
            parFeina();
        };
        // 0: the questions stay (a confirmation answered Cancel).
        return parProces.ExecutaTractament(entorn);
    }

    static tM72Opcions Opcions(int parEmpresa, tPeriode parPeriode, bool parComplementaria = false, int parDesti = 0,
                               const QString& parPestanya = QStringLiteral("pestanya1"))
    {
        // The period is passed as the number of its enum value, not as a code such as "1T".
        return DbParams({{QStringLiteral("EmpresaFormulari"), parEmpresa},
                         {QStringLiteral("PeriodeFormulari"), int(parPeriode)},
                         {QStringLiteral("ComplementariaFormulari"), parComplementaria},
                         {QStringLiteral("DeclaracioDesti"), parDesti},
                         {QStringLiteral("NomPestanyaFormulari"), parPestanya}});
    }

    QStringList Avisos;
    QStringList Confirmacions;
    QStringList Progressos;
};
