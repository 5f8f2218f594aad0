// The 2017 windows of models 180, 184 and 193 through TAXORA72017's own start-up (the 2017 edition
// registered as the program has it), offscreen at 1024x768, on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: opened from their menu items on the
// start-up's company of 2017, the later return inserted from the first page and deleted with the
// grid returns' confirmation, and a payee of declaration 1 with entries in the perceptions ledger
// kept from deletion. Each test keeps to client companies of its own.

#include "PassosDeclaracio2017.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "M72.TrarF.h"
#include "DeclarationGrid.h"
#include "Money.h"
#include "PassiveControls.h"
#include "TX.Declaracio193.h"
#include "TX.Informatives.Finestres2017.h"

#include <QTabWidget>

using namespace programtest;
using namespace edicio2017test;

namespace {

// Seeds companies, returns and payees straight through SQL, so each test starts from known rows
// and checks the tables as well as the window.
class FinestresInformatives2017Test : public PassosDeclaracio2017 {
protected:
    // Clears the company before creating it, so that rows left by an earlier run neither collide
    // with the inserts nor alter the counts.
    void Empresa(int parNumero)
    {
        // Detail rows go before their headers and the company last, an order that also holds where
        // references are enforced.
        for (const char* sql : {"DELETE FROM TXPER WHERE P_EMPRESA=:E", "DELETE FROM TX180A WHERE R_EMPRESA=:E",
                                "DELETE FROM TX180 WHERE D_EMPRESA=:E", "DELETE FROM TX193A WHERE R_EMPRESA=:E",
                                "DELETE FROM TX193 WHERE D_EMPRESA=:E", "DELETE FROM TX184 WHERE D_EMPRESA=:E",
                                "DELETE FROM TXEMP WHERE E_NUMERO=:E"})
            Connexio().ExecSQL(QLatin1String(sql), DbParams({{"E", parNumero}}));
        // One company is set up alike for the three models, so the same helper serves every test.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_180,E_180_PER,E_184,E_184_PER,"
                                          "E_193,E_193_PER) VALUES (:E,:N,'B20202020','S','A','S','A','S','A')"),
                           DbParams({{"E", parNumero}, {"N", QStringLiteral("INVERSIONES DEL SUR %1 SL").arg(parNumero)}}));
    }
    // The model is joined into the statement because a table name cannot be a bound parameter.
    // Only the key fields are given; 'AN' is the period the tests open as peAnual.
    void Declaracio(const QString& parModel, int parEmpresa, int parNumDec)
    {
        Connexio().ExecSQL("INSERT INTO TX" + parModel + " (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:E,'AN',:N)",
                           DbParams({{"E", parEmpresa}, {"N", parNumDec}}));
    }
    // The payee is the same whatever the declaration number, so rows of declarations 0 and 1
    // differ in that field alone. The amounts agree with a rate of 19: 1000 gives 190.
    void Perceptor193(int parEmpresa, int parNumDec)
    {
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX193A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,"
                                          "R_SUBCLAVE,R_MODALID,R_EJER_DEV,R_IMP_PER,R_IMP_BASE,R_IMP_RET) VALUES "
                                          "(:E,'AN',:N,'11111111H','INVERSOR','A',1,1,0,1000,1000,190)"),
                           DbParams({{"E", parEmpresa}, {"N", parNumDec}}));
    }
    // The numbers come back in ascending order, so a test can compare the whole list: "0" alone,
    // or "0" and "1" once the later return exists.
    QStringList Numeros(const QString& parModel, int parEmpresa)
    {
        QStringList numeros;
        auto q = Connexio().Open("SELECT D_NUM_DEC FROM TX" + parModel + " WHERE D_EMPRESA=:E AND D_PERIODO='AN' ORDER BY D_NUM_DEC",
                                 DbParams({{"E", parEmpresa}}));
        while (q->Next())
            numeros << q->Value(0).toString();
        return numeros;
    }
    int Files(const QString& parSql, int parEmpresa)
    {
        auto q = Connexio().Open(parSql, DbParams({{"E", parEmpresa}}));
        // -1 marks a query without rows, which a count of 0 could otherwise be taken for.
        return q->Next() ? q->Value(0).toInt() : -1;
    }
    // A failed ASSERT here returns from this helper only, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void ClicaPestanya(QTabWidget* parPestanyes, QWidget* parPagina)
    {
        QTabBar* barra = parPestanyes->tabBar();
        const int index = parPestanyes->indexOf(parPagina);
        // indexOf gives -1 for a page that is not among the tabs, and tabRect would then have no
        // place to click.
        ASSERT_GE(index, 0);
        // Clicks the tab itself instead of setting the page, so that the change goes through the
        // same signals as a user's.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(index).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(parPestanyes->currentWidget(), parPagina);
    }
};

// First page: "S" marks the period's later return, inserted with 25725 and deleted with 25727
// after the grid returns' confirmation 46442; the payees of declaration 0 come along.
TEST_F(FinestresInformatives2017Test, Model180LaterReturnIsInsertedAndDeletedFromTheFirstPage)
{
    Empresa(5601);
    Declaracio(QStringLiteral("180"), 5601, 0);
    // One payee on declaration 0, to see whether the insertion copies it. Year 0 and the
    // 20-character reference are plain key values here.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX180A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_MODALID,"
                                      "R_EJER_DEV,R_REF_CAT,R_IMP_BASE,R_TPC_RET,R_IMP_RET) VALUES "
                                      "(5601,'AN',0,'22222222J','LLOGATER',1,0,'9872023VH5797S0001WX',1000,19,190)"));
    // The template argument is the 2017 class: a window of the current edition would not satisfy
    // the test.
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio180MF>(QStringLiteral("180"), 5601, peAnual);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_EQ(Tag(finestra->BotoINS), 25725);
    // Declaration 1 does not exist yet, so there is nothing the first page could delete.
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_TRUE(finestra->Boto2LinA->isEnabled()) << "the imports of model 180 are offered";
    CapturaFinestra(principal, QStringLiteral("180_2017_1_declaracion_0"));

    Clica(finestra->BotoINS);
    EXPECT_EQ(Numeros(QStringLiteral("180"), 5601), QStringList({"0", "1"}));
    // The payee was seeded on declaration 0 only, so a row on declaration 1 must come from the
    // insertion.
    EXPECT_EQ(Files(QStringLiteral("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:E AND R_NUM_DEC=1"), 5601), 1);
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_EQ(finestra->LComple->text(), QStringLiteral("S"));
    EXPECT_TRUE(finestra->LComple->isVisible());
    // A period has a single later return: once it exists, insertion closes and deletion opens.
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    EXPECT_EQ(Tag(finestra->BotoSUP), 25727);
    CapturaFinestra(principal, QStringLiteral("180_2017_2_complementaria"));

    // Answers the confirmation and checks its number; a different question, or none, fails here.
    ASSERT_NO_FATAL_FAILURE(ClicaIConfirma(finestra->BotoSUP, 46442, QStringLiteral("180_2017_confirmar_borrado")));
    EXPECT_EQ(Numeros(QStringLiteral("180"), 5601), QStringList({"0"}));
    // This count spans all declarations: 1 means that the copy went and the original row of
    // declaration 0 stayed.
    EXPECT_EQ(Files(QStringLiteral("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:E"), 5601), 1);
    EXPECT_FALSE(finestra->EsComplementaria());
}

// On declaration 1 a payee whose entries are in the ledger cannot be deleted (26010), nor every
// payee (26009, with Ctrl); declaration 0's rows face the same test.
TEST_F(FinestresInformatives2017Test, Model193PayeeOfDeclarationOneWithLedgerEntriesIsNotDeleted)
{
    Empresa(5602);
    Declaracio(QStringLiteral("193"), 5602, 0);
    Perceptor193(5602, 0);
    // The ledger entry matches the payee in NIF, key, subkey and modality, the fields by which a
    // single row's deletion is checked.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_CLAVE,P_SUBCLAVE,"
                                      "P_MODALID,P_EJER_DEV,P_IMP_PER,P_BASE_RET,P_IMP_RET,P_POR_RET) VALUES "
                                      "(193,5602,'11111111H',1,'A',1,1,0,1000,1000,190,19)"));
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio193MF>(QStringLiteral("193"), 5602, peAnual);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // The insertion brings the payee to declaration 1, where the deletion is then tried.
    Clica(finestra->BotoINS);
    ASSERT_EQ(Numeros(QStringLiteral("193"), 5602), QStringList({"0", "1"}));
    ASSERT_TRUE(finestra->EsComplementaria());
    ASSERT_EQ(Files(QStringLiteral("SELECT COUNT(*) FROM TX193A WHERE R_EMPRESA=:E AND R_NUM_DEC=1"), 5602), 1);

    // Leaving the first page changes what the delete button means: here it removes a payee, there
    // the whole later return.
    ASSERT_NO_FATAL_FAILURE(ClicaPestanya(finestra->PageControl, finestra->TabSheet[0]));
    ASSERT_NE(finestra->ReixaActiva(), nullptr);
    // The import of perceptions names the shown payee of declaration 1 by its 2017 key.
    EXPECT_EQ(finestra->ClauPerceptorActual(), QStringLiteral("5602AN111111111HA1 10   "));
    // Ledger entries do not disable the button; the refusal comes only when it is pressed.
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    {
        // Caixes gathers the texts of the message boxes during its block, so each attempt is
        // counted apart.
        Caixes caixes;
        Clica(finestra->BotoSUP);
        // Exactly one box: the refusal comes alone, with no question about deleting before or
        // after it.
        ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'\n').toStdString();
        EXPECT_EQ(caixes.Textos.first(), TextDe(QStringLiteral("TXLANG01"), 26010));
    }
    {
        Caixes caixes;
        // Ctrl is simulated by setting the flag and calling the handler directly, which asks for
        // the deletion of every payee.
        finestra->PulsatCtrlAOperacio = true;
        finestra->BotoSUPClick();
        QCoreApplication::processEvents();
        ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'\n').toStdString();
        EXPECT_EQ(caixes.Textos.first(), TextDe(QStringLiteral("TXLANG01"), 26009));
    }
    // Read from the table after both attempts, so a row removed in spite of the message would
    // show.
    EXPECT_EQ(Files(QStringLiteral("SELECT COUNT(*) FROM TX193A WHERE R_EMPRESA=:E AND R_NUM_DEC=1"), 5602), 1);
    CapturaFinestra(principal, QStringLiteral("193_2017_perceptores_complementaria"));

    // A second payment to the payee, then the perceptions imported from the payee page: the shown
    // payee of declaration 1 takes the ledger's sum, declaration 0's row keeps its own.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_CLAVE,P_SUBCLAVE,"
                                      "P_MODALID,P_EJER_DEV,P_IMP_PER,P_BASE_RET,P_IMP_RET,P_POR_RET) VALUES "
                                      "(193,5602,'11111111H',2,'A',1,1,0,500,500,95,19)"));
    ASSERT_TRUE(finestra->Boto2LinA->isEnabled());
    // Both variables are filled by the handler below through references, so they must outlive the
    // click that opens the window.
    bool mostrat = false;
    QStringList origens;
    // The answer is prepared before the click, because the modal window holds up the test until it
    // closes.
    ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
        mostrat = true;
        // If the group is not found, the list of sources stays empty and the later expectation
        // fails instead of a null pointer being used.
        if (auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen"))) {
            origens = origen->ItemsFitxer;
            origen->CarregaValorCamp(QStringLiteral("PERCEPCIONES"));
        }
        CapturaFinestra(parFinestra, QStringLiteral("193_2017_importar_percepciones"));
        // Starts the import from inside the modal window, with the perceptions ledger as its
        // source.
        static_cast<TM72TRARF*>(parFinestra)->BotoINT->click();
    });
    {
        // Two Ok answers are ready for boxes shown while the import runs.
        Caixes caixes({mr::Ok, mr::Ok});
        Clica(finestra->Boto2LinA);
    }
    // Without this a window that did not open would leave the handler unused, and the cause would
    // be hidden behind wrong sums.
    ASSERT_TRUE(mostrat);
    EXPECT_TRUE(origens.contains(QStringLiteral("PERCEPCIONES"))) << origens.join(u' ').toStdString();
    // Reads the payee's amount for one declaration; -1 stands for a missing row, so it cannot pass
    // for an amount.
    const auto percepcio = [&](int parNumDec) {
        auto q = Connexio().Open(QStringLiteral("SELECT R_IMP_PER FROM TX193A WHERE R_EMPRESA=5602 AND R_NUM_DEC=:N"),
                                 DbParams({{"N", parNumDec}}));
        return q->Next() ? Money::fromVariant(q->Value(0)) : Money(-1);
    };
    // The two ledger lines add up, 1000 + 500 = 1500, replacing the 1000 of the copied row.
    EXPECT_EQ(percepcio(1), Money(1500));
    // The unchanged 1000 shows that the import wrote to the declaration on show and not to both.
    EXPECT_EQ(percepcio(0), Money(1000));
}

// Model 184 opens on its 2017 window and takes its later return from the first page.
TEST_F(FinestresInformatives2017Test, Model184LaterReturnIsInsertedFromTheFirstPage)
{
    // The return has a header only: the later return must be insertable without rents or members.
    Empresa(5603);
    Declaracio(QStringLiteral("184"), 5603, 0);
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio184MF>(QStringLiteral("184"), 5603, peAnual);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // 25725 is the caption of inserting the later return, as on the window of 180.
    EXPECT_EQ(Tag(finestra->BotoINS), 25725);
    Clica(finestra->BotoINS);
    // Checked in the table as well as on the window, since the "S" marker alone would not prove
    // the insertion.
    EXPECT_EQ(Numeros(QStringLiteral("184"), 5603), QStringList({"0", "1"}));
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_EQ(finestra->LComple->text(), QStringLiteral("S"));
    CapturaFinestra(principal, QStringLiteral("184_2017_complementaria"));
}

// A user whose level only reads model 193 sees the payees of the later return but can delete none.
TEST_F(FinestresInformatives2017Test, AReadLevelUserCannotDeleteAPayeeOfModel193)
{
    // Both declarations are seeded by SQL because the reader could not insert the later one. No
    // ledger entry is made, so only the user's level can stop the deletion.
    Empresa(5604);
    Declaracio(QStringLiteral("193"), 5604, 0);
    Declaracio(QStringLiteral("193"), 5604, 1);
    Perceptor193(5604, 1);
    // The change of user comes before the window opens, so that the window takes its rights from
    // the reader.
    ASSERT_NO_FATAL_FAILURE(EntraComLector2017(QStringLiteral("L193"), QStringLiteral("Lectura 193 2017"), cOperacioFinestra193));

    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio193MF>(QStringLiteral("193"), 5604, peAnual);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    // The later return is reached by loading it directly; reading it is allowed even though
    // changing it is not.
    finestra->BuscaiCarregaDeclaracio(tTXMovDec_BuscarEmpresaComplementaria, peAnual, 1);
    ASSERT_TRUE(finestra->EsComplementaria());
    ASSERT_NO_FATAL_FAILURE(ClicaPestanya(finestra->PageControl, finestra->TabSheet[0]));
    ASSERT_NE(finestra->ReixaActiva(), nullptr);
    // Checked again on the grid tab, where the button's state is worked out by the grid's own
    // rules.
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_FALSE(finestra->Boto2LinA->isEnabled());
    {
        // Calls the handler past the disabled button. Yes is the prepared answer, so a question
        // put by mistake would be accepted and the row lost.
        Caixes caixes({mr::Yes});
        finestra->BotoSUPClick();
        QCoreApplication::processEvents();
        // No box at all is expected, neither a question nor a refusal.
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    }
    EXPECT_EQ(Files(QStringLiteral("SELECT COUNT(*) FROM TX193A WHERE R_EMPRESA=:E AND R_NUM_DEC=1"), 5604), 1);
    CapturaFinestra(principal, QStringLiteral("193_2017_solo_lectura"));
    {
        // The reader's window is closed before the supervisor comes back, and any box on closing
        // is caught here.
        Caixes tancament;
        finestra->close();
        QCoreApplication::processEvents();
    }
    // Restores the user that the other tests count on.
    TornaSupervisor();
}

}  // namespace

// The start-up of the 2017 program and the running of the tests are both left to the shared
// helper.
int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
