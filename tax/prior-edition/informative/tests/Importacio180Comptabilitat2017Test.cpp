// The 2017 model 180 import from the accounting product into the later return, on each engine: a
// 2017 tax company beside the accounting product's company 1 of 2018 (no landlords in its books),
// read through a sibling context as the import opens it.

#include "ComptabilitatFixture.h"
#include "Empresa2017Fixture.h"
#include "AccountingSchema.h"
#include "M72.Defs.Funcions.h"
#include "TX.ImportacioGermans.h"
#include "TX.Informatives.Importacio2017.h"

#include <gtest/gtest.h>

namespace {

class Importacio180Comptabilitat2017Test : public ::testing::TestWithParam<tM72Engine> {};

// The payees and header of declaration 1 are rewritten, whatever number the import is handed;
// declaration 0 keeps its own.
TEST_P(Importacio180Comptabilitat2017Test, AnImportIntoTheLaterReturnRewritesOnlyDeclarationOne)
{
    if (GetParam() == te_MySql)
        TAXORA_REQUIRE_MARIADB();
    // The tax companies of every engine first: the accounting databases are made under the
    // accounting product's identity, which then stays the program's.
    EntornEmpreses2017().Empresa(te_FireBird);
    if (MariaDbMissingReason().isEmpty())
        EntornEmpreses2017().Empresa(te_MySql);
    tM72DadesDeThread* tx = EntornEmpreses2017().Empresa(GetParam());
    ASSERT_NE(tx, nullptr);
    tM72DadesDeThread* lg = EntornComptabilitat::Entorn().Context(GetParam(), 2018);
    ASSERT_NE(lg, nullptr);
    tTXDadesDeThread comptabilitat(&DefineixTaulesEmpresaLG);
    comptabilitat.Engine = lg->Engine;
    comptabilitat.IPServidor = lg->IPServidor;
    comptabilitat.PosaLUsuari(QStringLiteral("PROVES"));
    comptabilitat.PosaExercici(QStringLiteral("2018"));
    // As the import opens a sibling company: by product code, exercise and number.
    comptabilitat.ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2018"), FormataNumEmpresa(QStringLiteral("1")),
                                           comptabilitat.GetConnexioEmpresa());
    ASSERT_TRUE(comptabilitat.GetConnexioEmpresa().Connected());
    comptabilitat.Programa2Forcat = QStringLiteral("LG");
    comptabilitat.RefrescaValorsTaulaINI();

    PosaThreadPrincipal(tx);
    DbConnection& c = tx->GetConnexioEmpresa();
    const int e = 6182;
    c.ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_180) VALUES (:e,'ARRENDADORA SL','S')", DbParams({{"e", e}}));
    for (const int numDec : {0, 1}) {
        c.ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001) VALUES (:e,'AN',:n,1)",
                  DbParams({{"e", e}, {"n", numDec}}));
        c.ExecSQL("INSERT INTO TX180A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_MODALID,R_EJER_DEV,R_REF_CAT,R_NOMBRE,"
                  "R_IMP_BASE,R_TPC_RET,R_IMP_RET) VALUES (:e,'AN',:n,'11111111H',1,0,'REF1','LLOGATER',7,19,1)",
                  DbParams({{"e", e}, {"n", numDec}}));
    }
    tTXErrorsImportacio errors;
    const ed2017::tTX72ProcessosImportacio180 importador;
    ASSERT_TRUE(importador.Importa1EmpresaDeLEDGA7(e, comptabilitat, peAnual, true, 4, errors));
    const auto valor = [&](const char* parSql, int parNumDec) {
        auto q = c.Open(QLatin1String(parSql), DbParams({{"e", e}, {"n", parNumDec}}));
        return q->Next() ? q->Value(0).toInt() : -1;
    };
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:e AND R_NUM_DEC=:n", 1), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:e AND R_NUM_DEC=:n", 0), 1);
    EXPECT_EQ(valor("SELECT D_001 FROM TX180 WHERE D_EMPRESA=:e AND D_NUM_DEC=:n", 1), 0);
    EXPECT_EQ(valor("SELECT D_001 FROM TX180 WHERE D_EMPRESA=:e AND D_NUM_DEC=:n", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, Importacio180Comptabilitat2017Test, ::testing::Values(te_FireBird, te_MySql),
                         NomEngine2017);

}  // namespace
