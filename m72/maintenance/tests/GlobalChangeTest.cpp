/*
 * Changes one field over many rows with an SQL expression and checks the counting, the refusals
 * and the stored results. The fixture creates a small article table and makes the user a
 * supervisor. A change is first prepared, which returns a result code, then counted and executed,
 * and the prices are read back from the table.
 */
#include "../../database/tests/ContextFixture.h"
#include "../../database/tests/TaulesProva.h"
#include "GlobalChange.h"

#include <gtest/gtest.h>

namespace {

class CanviGlobalDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        tM72DefTaula def = DefinicioNova(QStringLiteral("KVART"));
        def.DefCamps->Add("A_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
        def.DefCamps->Add("A_PRECIO", tMoneda, tcNormal, 15, 2, d_Total);
        def.DefCamps->Add("A_RECARGO", tMoneda, tcAdmetNull, 15, 2, d_Total);
        def.DefCamps->Add("A_NOMBRE", tCaracter, tcNormal, 30, 0, d_Lectura);
        // The tests hand over only the table name and the context, so the definition with its
        // field rights goes into the context's list.
        context->Taules.append(def);
        ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        for (const char* fila : {"('0',1,NULL,'Cero')", "('1',10,NULL,'Uno')", "('2',20,5,'Dos')"})
            connexio->ExecSQL(QStringLiteral("INSERT INTO KVART (A_CODIGO,A_PRECIO,A_RECARGO,A_NOMBRE) VALUES ")
                              + QLatin1String(fila));
        context->PosaEsSupervisorReal(true);
    }

    // Going through Money gives the same text on every engine, such as "10", whatever decimals the
    // driver returns.
    QString Preu(const char* parCodi)
    {
        return Money::fromVariant(ContextFixtureP::Valor(
                                      *connexio, QStringLiteral("SELECT A_PRECIO FROM KVART WHERE A_CODIGO='%1'")
                                                     .arg(QLatin1String(parCodi))))
            .toString();
    }

    DbConnection* connexio = nullptr;
};

TEST_P(CanviGlobalDb, CountsConfirmsAndChangesOnlyTheRowsOfTheConditions)
{
    // The third argument is a fixed condition that applies besides the one given to Prepara. All
    // three rows meet it, so it doesn't explain why article 0 is left out.
    TM72CanviGlobal_B canvi("KVART", "A_PRECIO", "A_PRECIO < 100", context.get());
    ASSERT_TRUE(canvi.Permes());
    EXPECT_EQ(canvi.Prepara("", ""), TM72CanviGlobal_B::crRes);
    EXPECT_EQ(canvi.Prepara("A_PRECIO +* 2", ""), TM72CanviGlobal_B::crValorErroni);
    EXPECT_EQ(canvi.Prepara("A_PRECIO + 1", "A_CODIGO = = '1'"), TM72CanviGlobal_B::crCondicioErronia);
    EXPECT_EQ(canvi.Prepara("A_PRECIO + 1", "A_CODIGO = '9'"), TM72CanviGlobal_B::crCapFila);
    EXPECT_EQ(canvi.Compta(), 0);

    // Article 0 is never counted; a NULL surcharge counts as 0.
    ASSERT_EQ(canvi.Prepara("A_PRECIO + A_RECARGO", ""), TM72CanviGlobal_B::crConfirmar);
    // Article 1 becomes 10 + 0 = 10 and article 2 becomes 20 + 5 = 25. Article 0 keeps its price
    // of 1.
    EXPECT_EQ(canvi.Compta(), 2);
    ASSERT_TRUE(canvi.Executa());
    EXPECT_EQ(Preu("0"), "1");
    EXPECT_EQ(Preu("1"), "10");
    EXPECT_EQ(Preu("2"), "25");
}

TEST_P(CanviGlobalDb, OnlySupervisorsChangeAndOnlyFullyEditableFields)
{
    // A_NOMBRE is defined with d_Lectura, so even a supervisor may not change it.
    TM72CanviGlobal_B lectura("KVART", "A_NOMBRE", "", context.get());
    EXPECT_FALSE(lectura.Permes());
    EXPECT_EQ(lectura.Prepara("'X'", ""), TM72CanviGlobal_B::crNoPermes);

    TM72CanviGlobal_B canvi("KVART", "A_PRECIO", "", context.get());
    ASSERT_EQ(canvi.Prepara("0", ""), TM72CanviGlobal_B::crConfirmar);
    // The right is withdrawn between Prepara and Executa, so a successful preparation must not be
    // enough to run the update. The price of 10 shows that nothing was written.
    context->PosaEsSupervisorReal(false);
    EXPECT_FALSE(canvi.Executa()) << "the right is checked again at the update";
    EXPECT_EQ(Preu("1"), "10");
    EXPECT_EQ(canvi.Prepara("0", ""), TM72CanviGlobal_B::crNoPermes);
}

INSTANTIATE_TEST_SUITE_P(Engines, CanviGlobalDb, TAXORA_ENGINES);

}  // namespace
