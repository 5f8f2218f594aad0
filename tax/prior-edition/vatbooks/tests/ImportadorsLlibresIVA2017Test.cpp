// The 2017 importers of models 340, 347 and 349 on a company of the 2017 schema with, beside it,
// an accounting and a commercial company of the sibling products (exercise 2017), both engines:
// an import into a period's later return rebuilds declaration 1 only and one into the first
// return declaration 0 only, whatever number the caller passes; a copy into the later return
// fills number 1.

#include "AccountingSchema.h"
#include "CommercialSchema.h"
#include "Empresa2017Fixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "Money.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.LlibresIVA.Importacio2017.h"

#include <map>

namespace {

// The TX rows the tests insert, update and delete are keyed by this number, so the cleaning in
// SetUp is limited to it and leaves other companies' rows alone.
constexpr int cEmpresa = 6201;

// The sibling products' company 6201 of 2017 of each engine, made once with the products' tables.
std::map<std::pair<tM72Engine, QString>, std::unique_ptr<tTXDadesDeThread>>& Germans()
{
    // Function static, so the contexts live until the process ends and outlast the fixture
    // objects. The engine is part of the key because both engines run in one process and each
    // needs its own databases. Because tests share them, SetUp has to empty their tables.
    static std::map<std::pair<tM72Engine, QString>, std::unique_ptr<tTXDadesDeThread>> contextos;
    return contextos;
}

class ImportadorsLlibresIVA2017Test : public Empresa2017Test {
protected:
    void SetUp() override
    {
        Empresa2017Test::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so it
        // is tested here before the context is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaEsquemesGermans();
        comptabilitat = Germa(QStringLiteral("LG"));
        comercial = Germa(QStringLiteral("KV"));
        ASSERT_TRUE(comptabilitat && comercial);
        // The accounting context is kept between tests, so entries of an earlier test would still
        // be there. The deletes need no company filter because the database belongs to one
        // company.
        for (const char* taula : {"LGASS", "LGSBC", "LGINI"})
            Lg().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        // One row bounds the exercise from 1 January to 31 December 2017. It has to be in place
        // before RefrescaValorsTaulaINI, since the context outlives the test while its LGINI row
        // is replaced here.
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGINI (I_INI_EJER, I_FIN_EJER, I_IVACAJA) VALUES (:I, :F, 'N')"),
                     DbParams({{"I", QDate(2017, 1, 1)}, {"F", QDate(2017, 12, 31)}}));
        comptabilitat->RefrescaValorsTaulaINI();
        for (const char* t : {"KVINI", "KVFAC", "KVLIN", "KVCLI", "KVPRO", "KVREV", "KVREC"})
            comercial->GetConnexioEmpresa().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        comercial->GetConnexioEmpresa().ExecSQL(QStringLiteral("INSERT INTO KVINI (I_IVA1, I_IVA_CAJA) VALUES (21, 'n')"));
        comercial->RefrescaValorsTaulaINI();
        // Germa sets the main context only when it creates a sibling. Setting it here gives every
        // test the TX context, also when both siblings came from the map.
        PosaThreadPrincipal(context);
        // Header tables name the company D_EMPRESA and detail tables R_EMPRESA, hence two loops
        // with different conditions.
        for (const char* taula : {"TX340", "TX347", "TX349"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=:e").arg(QLatin1String(taula)),
                               DbParams({{"e", cEmpresa}}));
        for (const char* taula : {"TX340A", "TX340B", "TX340C", "TX340D", "TX347A", "TX347B", "TX349A", "TX349B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:e").arg(QLatin1String(taula)),
                               DbParams({{"e", cEmpresa}}));
        // The company row is deleted before it is inserted because the previous test left the same
        // number behind.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:e"), DbParams({{"e", cEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF) VALUES (:e, 'VINOS DEL SUR SA', "
                                          "'B20202020')"),
                           DbParams({{"e", cEmpresa}}));
        CreaTaulaTemporalErrors(errors);
    }

    // Returns the sibling context of the program for the engine under test, creating its database
    // and tables on first use. The map keeps ownership, so callers hold a plain pointer. A null
    // result means that creation failed, which SetUp turns into a fatal failure.
    tTXDadesDeThread* Germa(const QString& parPrograma)
    {
        // A reference to the map's slot: a new key yields an empty pointer, and the assignment
        // below fills the map itself. A copy would not compile with unique_ptr.
        auto& germa = Germans()[{GetParam(), parPrograma}];
        if (!germa) {
            germa = CreaContextGerma(parPrograma, *context);
            if (!germa->fCreaBDEmpresaSenseTaules(parPrograma, QStringLiteral("2017"),
                                                  FormataNumEmpresa(QString::number(cEmpresa)), germa->GetConnexioEmpresa()))
                return nullptr;
            // Only the tables defined for the company database are created, as that is the only
            // connection opened for the sibling here.
            for (const tM72DefTaula& taula : germa->Taules)
                if (taula.TipusBaseDades == tM72BD_Empresa
                    && !germa->CreaTaula(germa->GetConnexioEmpresa(), taula, tM72DriverElementDefs{te_edEstructura}))
                    return nullptr;
            germa->Programa2Forcat = parPrograma;
            PosaThreadPrincipal(context);
        }
        return germa.get();
    }
    DbConnection& Lg() { return comptabilitat->GetConnexioEmpresa(); }

    // A sale of 100 plus 21 per cent VAT to a customer, on the date.
    void Venda(int parNumero, const QDate& parData)
    {
        // The customer's subaccount is shared by every sale, so it is inserted only when no
        // earlier call in the same test has done so.
        if (Lg().Open(QStringLiteral("SELECT S_NUMERO FROM LGSBC WHERE S_NUMERO=43000001"))->Next() == false)
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NIF, S_NOM_FIS, S_LOCALID) VALUES "
                                        "(43000001, 'CLIENTE', 'B12345674', 'CLIENTE SA', '08012 BARCELONA')"));
        // The entry balances: 121 on the debit side against 100 plus 21 on the credit side. Only
        // the 47700001 line carries a VAT class and a rate; the other two have an empty class and
        // rate 0.
        const struct {
            int linia;
            qint64 subcompte;
            const char* dh;
            const char* import;
            const char* classe;
            const char* tipus;
        } linies[] = {{1, 43000001, "D", "121", "", "0"}, {2, 70000001, "H", "100", "", "0"}, {3, 47700001, "H", "21", "O", "21"}};
        for (const auto& l : linies)
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, "
                                        "A_LINEA, A_DESCRIP, A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, "
                                        "A_USUARIO) VALUES ('V', 'A', '0', 'A', :N, :D, :L, '', :CL, :T, :I, :S, :DH, ' ', 'P')"),
                         DbParams({{"N", parNumero},
                                   {"D", parData},
                                   {"L", l.linia},
                                   {"CL", QLatin1String(l.classe)},
                                   {"T", Money::fromString(QString::fromLatin1(l.tipus)).toVariant()},
                                   {"I", Money::fromString(QString::fromLatin1(l.import)).toVariant()},
                                   {"S", l.subcompte},
                                   {"DH", QLatin1String(l.dh)}}));
    }

    // Declarations 0 and 1 of the period, each with one row of its own in the detail table and
    // another user in its header.
    void DuesDeclaracions(const QString& parModel, const QString& parPeriode, const QString& parDetall,
                          const QString& parCampFila)
    {
        // The markers ANTIC0 and ANTIC1 tell which declaration a surviving or copied row came
        // from, and the user OTRO shows later whether a header was rewritten. Table and field
        // names go in through arg because SQL parameters can only stand for values.
        for (int numDec : {0, 1}) {
            Connexio().ExecSQL(QStringLiteral("INSERT INTO TX%1 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_USUARIO) VALUES "
                                              "(:e, :p, :n, 'OTRO')")
                                   .arg(parModel),
                               DbParams({{"e", cEmpresa}, {"p", parPeriode}, {"n", numDec}}));
            Connexio().ExecSQL(QStringLiteral("INSERT INTO %1 (R_EMPRESA, R_PERIODO, R_NUM_DEC, %2) VALUES (:e, :p, :n, :v)")
                                   .arg(parDetall, parCampFila),
                               DbParams({{"e", cEmpresa}, {"p", parPeriode}, {"n", numDec},
                                         {"v", QStringLiteral("ANTIC%1").arg(numDec)}}));
        }
    }
    // The detail rows of a declaration by the field, and its header's user.
    QStringList Files(const QString& parDetall, const QString& parCamp, int parNumDec)
    {
        QStringList files;
        // The period is not in the condition, which is enough while a test uses one period per
        // model. The order makes the result comparable with a fixed list, and a null field comes
        // out as an empty string, so such a row still counts in the list.
        auto q = Connexio().Open(QStringLiteral("SELECT %1 FROM %2 WHERE R_EMPRESA=:e AND R_NUM_DEC=:n ORDER BY 1")
                                     .arg(parCamp, parDetall),
                                 DbParams({{"e", cEmpresa}, {"n", parNumDec}}));
        while (q->Next())
            files << q->Value(0).toString().trimmed();
        return files;
    }
    QString Usuari(const QString& parModel, int parNumDec)
    {
        return Valor(QStringLiteral("SELECT D_USUARIO FROM TX%1 WHERE D_EMPRESA=%2 AND D_NUM_DEC=%3")
                         .arg(parModel)
                         .arg(cEmpresa)
                         .arg(parNumDec))
            .toString()
            .trimmed();
    }

    tTXDadesDeThread* comptabilitat = nullptr;
    tTXDadesDeThread* comercial = nullptr;
    tTXErrorsImportacio errors;
};

// Each import first into the later return (the caller passing a number of the current edition,
// which is not used), then into the first return.
TEST_P(ImportadorsLlibresIVA2017Test, AnImportTouchesOnlyTheDeclarationItIsMeantFor)
{
    // The date falls in all three periods imported below: month 03 for model 340, the year for 347
    // and the first quarter for 349.
    Venda(1, QDate(2017, 3, 15));
    DuesDeclaracions("340", "03", "TX340A", "R_NUM_IVA");
    DuesDeclaracions("347", "AN", "TX347A", "R_NIF_DEC");
    DuesDeclaracions("349", "1T", "TX349A", "R_NIF_COM");
    const ed2017::tTX72ProcessosImportacio340 importador340;
    const ed2017::tTX72ProcessosImportacio347 importador347;
    const ed2017::tTX72ProcessosImportacio349 importador349;

    // The flag true asks for the later return, while the number 3 matches neither declaration, so
    // using it would show up as a third header in the counts below.
    ASSERT_TRUE(importador340.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peMes03, true, 3, errors));
    ASSERT_TRUE(importador347.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peAnual, true, 3, errors));
    ASSERT_TRUE(importador349.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peTrimestre1, true, 3, errors));
    EXPECT_TRUE(errors.Buida());
    // The marker rows were inserted without R_NIF_DEC, so a surviving ANTIC1 would add an empty
    // string to this list. A single element therefore proves both that the sale came in and that
    // the old row went.
    EXPECT_EQ(Files("TX340A", "R_NIF_DEC", 1), QStringList{"B12345674"});
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_FE_NUM FROM TX340 WHERE D_EMPRESA=%1 AND D_NUM_DEC=1").arg(cEmpresa)).toInt(), 1);
    // Empty lists show that ANTIC1 was deleted although nothing replaced it. The sale of 121 is
    // far below the 3,005.06 euros a year from which model 347 declares a customer, and it is not
    // an intra-Community operation for 349.
    EXPECT_EQ(Files("TX347A", "R_NIF_DEC", 1), QStringList());
    EXPECT_EQ(Files("TX349A", "R_NIF_COM", 1), QStringList());
    // PROVES is the user the import leaves in the header it rebuilds; OTRO remains in the one it
    // does not touch.
    for (const char* model : {"340", "347", "349"}) {
        EXPECT_EQ(Usuari(QLatin1String(model), 1), "PROVES") << model;
        EXPECT_EQ(Usuari(QLatin1String(model), 0), "OTRO") << model;
        // No declaration of the number passed was made.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TX%1 WHERE D_EMPRESA=%2").arg(QLatin1String(model)).arg(cEmpresa))
                      .toInt(),
                  2)
            << model;
    }
    EXPECT_EQ(Files("TX340A", "R_NUM_IVA", 0), QStringList{"ANTIC0"});
    EXPECT_EQ(Files("TX347A", "R_NIF_DEC", 0), QStringList{"ANTIC0"});
    EXPECT_EQ(Files("TX349A", "R_NIF_COM", 0), QStringList{"ANTIC0"});

    // Into the first return, with a number of a later one passed: declaration 0 only.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX340 SET D_USUARIO='OTRO' WHERE D_EMPRESA=%1").arg(cEmpresa));
    ASSERT_TRUE(importador340.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peMes03, false, 1, errors));
    ASSERT_TRUE(importador349.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peTrimestre1, false, 1, errors));
    EXPECT_EQ(Files("TX340A", "R_NIF_DEC", 0), QStringList{"B12345674"});
    EXPECT_EQ(Usuari("340", 0), "PROVES");
    EXPECT_EQ(Usuari("340", 1), "OTRO");
    // Both declarations now hold the same customer: number 0 from this import and number 1 still
    // from the earlier one.
    EXPECT_EQ(Files("TX340A", "R_NIF_DEC", 1), QStringList{"B12345674"});
    EXPECT_EQ(Files("TX349A", "R_NIF_COM", 0), QStringList());
}

TEST_P(ImportadorsLlibresIVA2017Test, Model340FromTheCommercialProductIntoTheLaterReturn)
{
    DuesDeclaracions("340", "03", "TX340A", "R_NUM_IVA");
    const ed2017::tTX72ProcessosImportacio340 importador;
    // SetUp emptied the invoice tables and nothing is added, so the import finds no invoices. It
    // must still succeed, remove ANTIC1 and stamp the header. The number 0 passed contradicts the
    // flag true, and the flag decides.
    ASSERT_TRUE(importador.Importa1EmpresaDeKORVA7(cEmpresa, *comercial, peMes03, true, 0, errors));
    EXPECT_EQ(Files("TX340A", "R_NUM_IVA", 1), QStringList());
    EXPECT_EQ(Usuari("340", 1), "PROVES");
    EXPECT_EQ(Files("TX340A", "R_NUM_IVA", 0), QStringList{"ANTIC0"});
    EXPECT_EQ(Usuari("340", 0), "OTRO");
}

// A copy of the first return into the later one of the same period, the caller passing the
// current edition's numbers for it: number 1 is filled.
TEST_P(ImportadorsLlibresIVA2017Test, ACopyIntoTheLaterReturnFillsNumberOne)
{
    DuesDeclaracions("347", "AN", "TX347A", "R_NIF_DEC");
    DuesDeclaracions("349", "1T", "TX349A", "R_NIF_COM");
    // The value 7 is set in declaration 0 only, so finding it in declaration 1 proves that the
    // header was copied as well as the detail.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX347 SET D_001=7 WHERE D_EMPRESA=%1 AND D_NUM_DEC=0").arg(cEmpresa));
    const ed2017::tTX72ProcessosImportacio347 importador347;
    const ed2017::tTX72ProcessosImportacio349 importador349;
    // The destination is given as number 4 with the later type, and the type leads to number 1.
    // The source number 0 agrees with its own type.
    ASSERT_TRUE(importador347.ImportaDePeriode(*context, cEmpresa, peAnual, tdi_Normal, Connexio(), peAnual,
                                               tdi_ComplementariaoSustitutiva, 0, 4));
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_001 FROM TX347 WHERE D_EMPRESA=%1 AND D_NUM_DEC=1").arg(cEmpresa)).toInt(), 7);
    // Tests that the copied row is present, not that it is the only one, so nothing is settled
    // here about the destination's former ANTIC1.
    EXPECT_TRUE(Files("TX347A", "R_NIF_DEC", 1).contains("ANTIC0")) << Files("TX347A", "R_NIF_DEC", 1).join(u',').toStdString();
    EXPECT_EQ(Files("TX347A", "R_NIF_DEC", 0), QStringList{"ANTIC0"});
    // The opposite direction: source number 5 with the later type must read declaration 1, which
    // is seen by ANTIC1 arriving in declaration 0.
    ASSERT_TRUE(importador349.ImportaDePeriode(*context, cEmpresa, peTrimestre1, tdi_ComplementariaoSustitutiva,
                                               Connexio(), peTrimestre1, tdi_Normal, 5, 0));
    EXPECT_TRUE(Files("TX349A", "R_NIF_COM", 0).contains("ANTIC1")) << Files("TX349A", "R_NIF_COM", 0).join(u',').toStdString();
}

// Every test runs once per engine. GetParam is also half of the key in Germans, so the two runs do
// not share sibling databases.
INSTANTIATE_TEST_SUITE_P(Engines, ImportadorsLlibresIVA2017Test, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
