#pragma once

// The program's global object as the tests of the company operations and windows use it: the
// tax program of 2018 over the small company schema of the context tests, with the program's
// access-users table.

#include "../../database/tests/ContextFixture.h"
#include "M72.Defs.Configuracions.h"
#include "M72.GLOB.h"

#include <memory>

// The small company schema plus "TXACU", the program's access-users table.
inline void DefineixTaulesAmbUsuarisAcces(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                                          const QString& parPrograma)
{
    DefineixTaulesEmpresaProva(parTaules, parThread, parPrograma);
    tM72DefTaula taula;
    taula.Nom = QStringLiteral("TXACU");
    taula.TipusBaseDades = tM72BD_Empresa;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    taula.DefCamps->Add("A_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    taula.DefCamps->Add("A_GRUPO", tCaracter, tcNormal, 30, 0, d_Total);
    parTaules.append(taula);
}

// A global object of "TAXORA7" (TX, 2018, the test data version) that builds and fills its
// companies with the schema above; the database hooks of earlier cases are cleared.
inline std::unique_ptr<tM72GLOB> CreaGlobProva()
{
    OnTransformaVersioDades = nullptr;
    OnPreguntaBD = nullptr;
    OnProgresBD = nullptr;
    auto glob = std::make_unique<tM72GLOB>(QStringList());
    glob->PosaPrograma(QStringLiteral("TAXORA7"));
    glob->PosaPrograma2(QStringLiteral("TX"));
    glob->PosaPrograma2B(QStringLiteral("TX"));
    glob->PosaRevisioProgramaAny(QStringLiteral("2018"));
    glob->PosaVerDat(cVerDatProva);
    glob->PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesAmbUsuarisAcces);
    glob->PosaOnInicialitzaTaulesEmpresa(&OmpleTaulesEmpresaProva);
    return glob;
}

// A test per engine over the global object above, with its common database open on the test's
// engine and ANA ("Ana", no supervisor) as the user.
class GlobComuTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    // Call first in SetUp and return when the test was skipped or failed. parAnyEdicio: the
    // edition year; parTerminal: ANA's active mark, none when empty.
    void ObraGlobAmbAna(const QString& parAnyEdicio = QStringLiteral("2018"), const QString& parTerminal = QString())
    {
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            mariadb = std::make_unique<MariaDbCaseDatabases>();
        }
        glob = CreaGlobProva();
        glob->PosaRevisioProgramaAny(parAnyEdicio);
        context = glob->ThreadPrincipal.get();
        context->Engine = GetParam();
        context->IPServidor = mariadb ? mariadb->ServerString() : EmbeddedServer();
        ASSERT_TRUE(context->ObraBDComu());
        ASSERT_TRUE(context->ConnexioComu().Connected());
        if (parTerminal.isEmpty())
            context->ConnexioComu().ExecSQL(
                QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER) VALUES ('ANA','Ana','N')"));
        else
            context->ConnexioComu().ExecSQL(
                QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER,U_A_ACTIVO) VALUES ('ANA','Ana','N',:T)"),
                DbParams({{"T", parTerminal}}));
        glob->PosaLUsuari(QStringLiteral("ANA"));
    }

    void TearDown() override
    {
        glob.reset();
        mariadb.reset();
    }

    // ANA's settings document of that key, as text.
    QString Document(const QString& parIdent)
    {
        QByteArray bytes;
        CarregaStreamConfiguracio(tM72tc_Si_Comu_Usuari, parIdent, QStringLiteral("ANA"), context, bytes);
        return QString::fromUtf8(bytes);
    }

    // A column of ANA's row in the users table.
    QVariant ValorUsuari(const QString& parCamp)
    {
        auto query = context->ConnexioComu().Open(QStringLiteral("SELECT ") + parCamp
                                                  + QStringLiteral(" FROM USUARIOS WHERE U_CODIGO='ANA'"));
        return query->Next() ? query->Value(0) : QVariant();
    }

    std::unique_ptr<MariaDbCaseDatabases> mariadb;
    std::unique_ptr<tM72GLOB> glob;
    tM72DadesDeThread* context = nullptr;
};
