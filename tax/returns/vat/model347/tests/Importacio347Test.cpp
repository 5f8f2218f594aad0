// Model 347 from an accounting database on both engines: the computation's lists turned into
// declared-party and property rows (keys, marks, cash, provinces, situations), the header set
// and recounted, the return left untouched by an instalment period, a failed computation or a
// database error, the rows sent in batches of 100, and the rules of the window's editors.

#include "ComptabilitatTXFixture.h"
#include "ImportFixture.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "M72.Defs.Taula.h"
#include "DbTransactionScope.h"
#include "RowBatchInsert.h"
#include "TX.Informes.Declaracio347.Esborrany.h"
#include "TX.Processos.Declaracio347.Importacio.h"
#include "TX.Processos.Declaracio347_B.h"

namespace {

// Deletes and queries in these cases filter by this number, so rows of other companies in the
// shared database do not disturb the counts.
constexpr int cEmpresa = 3471;

// Starts each case from one empty annual return, number 0, and offers two ways in: Entrada with
// Escriu feeds hand-made computation lists to the writing step, while the later cases run the
// import on real entry lines.
class Importacio347Test : public ComptabilitatTXTest {
protected:
    void SetUp() override
    {
        ComptabilitatTXTest::SetUp();
        PreparaComptabilitat(cEmpresa);
        // The assertions inside PreparaComptabilitat return only from that method, so its outcome
        // is checked before the tax rows are reset.
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const char* taula : {"TX347A", "TX347B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE R_EMPRESA=:e"),
                               DbParams({{"e", cEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX347 WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
        // The header has to exist beforehand, because the import updates it and does not create
        // it.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX347 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:e, 'AN', 0)"),
                           DbParams({{"e", cEmpresa}}));
    }

    // A computation's result of one subaccount, every list aligned and "0" where not given.
    static void Entrada(tLGCalcul347& c, const QString& parSubcompte, const std::map<QStringList*, QString>& parValors)
    {
        // The lists are parallel: position n of each one describes the same subaccount. Each call
        // therefore appends exactly one value to every list here; a list left out would shift the
        // values of later subaccounts.
        QStringList* llistes[] = {&c.LlistaSBC, &c.LlistaVarisSBCperNIF, &c.Llista3000, &c.Llista3000_1T,
                                  &c.Llista3000_2T, &c.Llista3000_3T, &c.Llista3000_4T, &c.LlistaIvaDeCaixa,
                                  &c.LlistaMeritatIvaDeCaixa, &c.LlistaMeritatIvaDeCaixaAnt, &c.LlistaMetalic,
                                  &c.LlistaExerciciMetalic, &c.LlistaSBCiImportLloguers, &c.LlistaSBCiImportLloguers1T,
                                  &c.LlistaSBCiImportLloguers2T, &c.LlistaSBCiImportLloguers3T,
                                  &c.LlistaSBCiImportLloguers4T, &c.LlistaSBCiMeritatLloguersIvaDeCaixa,
                                  &c.LlistaSBCiMeritatLloguersIvaDeCaixaAnt, &c.LlistaLlogats, &c.LlistaLlogats1T,
                                  &c.LlistaLlogats2T, &c.LlistaLlogats3T, &c.LlistaLlogats4T, &c.LlistaLLogatsIvaDeCaixa,
                                  &c.LlistaLlogatsMeritatsIvaDeCaixa, &c.LlistaLlogatsMeritatsIvaDeCaixaAnt,
                                  &c.LlistaOpISP, &c.LlistaOpISP_1T, &c.LlistaOpISP_2T, &c.LlistaOpISP_3T,
                                  &c.LlistaOpISP_4T, &c.LlistaDadesSbcte};
        for (QStringList* l : llistes) {
            // The subaccount list takes parSubcompte whatever the map holds; the others take the
            // given value or "0".
            const auto it = parValors.find(l);
            *l << (l == &c.LlistaSBC ? parSubcompte : it != parValors.end() ? it->second : QStringLiteral("0"));
        }
    }
    // Joins subaccount and amount with character 2. The same character chains several pairs into
    // one value, so two rents read as subaccount, amount, subaccount, amount.
    static QString Parell(const char* parSubcompte, const char* parImport)
    {
        return QLatin1String(parSubcompte) + QChar(2) + MonedaATexte(Money::fromString(QString::fromLatin1(parImport)));
    }
    // Amounts in the lists are text, so they are written with the same formatter the pairs use.
    static QString D(const char* parImport) { return MonedaATexte(Money::fromString(QString::fromLatin1(parImport))); }

    // Skips the computation and writes the given lists directly, which lets a case state exact
    // inputs without building entries for them.
    bool Escriu(const tLGCalcul347& c)
    {
        return tTX72ProcessosImportacio347::EscriuCalcul347(c, *comptabilitat, cEmpresa, peAnual, 0);
    }
    QVariant Capcalera(const char* parCamp)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX347 WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=0"),
                     DbParams({{"e", cEmpresa}}));
    }
    // The declared-party rows, one text each: NIF|key|amount|quarter 1|cash|exercise|cash VAT|ISP|rent|cash-basis|province|country.
    QStringList Declarats()
    {
        QStringList files;
        // Ordering by R_ID fixes the sequence the expected lists are compared in.
        auto q = Connexio().Open(QStringLiteral("SELECT R_NIF_DEC,R_CLAVE,R_IMPORTE,R_IMP1T,R_IMP_MET,R_EJERC,R_IVA_CAJ,"
                                                "R_OPE_ISP,R_ARR_LOC,R_IMP_CAJ,R_PROVIN,R_PAIS FROM TX347A WHERE R_EMPRESA=:e "
                                                "ORDER BY R_ID"),
                                 DbParams({{"e", cEmpresa}}));
        while (q->Next()) {
            QStringList v;
            for (int k = 0; k < q->FieldCount(); ++k) {
                const QVariant x = q->Value(k);
                // Null is kept apart from empty text, since the marks before 2014 depend on that
                // difference. Columns 2, 3, 4 and 9 go through Money so that both engines give the
                // same text, such as 3100.5 for 3100.50, and trimming removes any padding.
                v << (x.isNull()                           ? QStringLiteral("null")
                      : k == 2 || k == 3 || k == 4 || k == 9 ? Money::fromVariant(x).toString()
                                                             : x.toString().trimmed());
            }
            files << v.join(u'|');
        }
        return files;
    }
};

// Follows one set of lists through to the rows, the names, the property and the header totals,
// with parties chosen so that each one exercises a different conversion.
TEST_P(Importacio347Test, AnnualAmountReverseChargeAndRentsOfOneSubaccountAreThreeRows)
{
    // The name is stored in capitals with the accent dropped from the vowel but the Ñ kept, and
    // the locality's leading 08 gives province 8.
    Subcompte({43000001, "B12345674", "", "Cliente Ñandú, S.A.", "08012 BARCELONA", "CALLE MAYOR 12", "", ""});
    // The NIF is expected without its hyphen and in capitals. With no fiscal name the description
    // is used, and a locality without a postal code gives province 0.
    Subcompte({40000001, "a-11111111", "", "", "A CORUÑA", "", "", ""});
    // A party with a foreign country gets province 99 and keeps its country code beside the
    // number.
    Subcompte({43000002, "FR12345678901", "F", "Client Français", "PARIS", "", "", ""});
    // The tenant's memo holds one KEY:value per line; REF_CAT and COD_MUN reach the property row,
    // and the unrelated OTRA line must not get in the way.
    Subcompte({43000003, "12345678Z", "", "", "48001 BILBAO", "GRAN VIA 7", "COMENTARIO LOCAL",
               "OTRA:X\nREF_CAT:9872023VH5797S0001WX\nCOD_MUN:48020"});
    // Exists only to be the second rent of the pair list, with amount 0, which must leave no
    // property row.
    Subcompte({43000004, "B87654321", "", "", "28001 MADRID", "", "", ""});
    // A country without a VAT prefix: a member state's prefix in front of the number goes.
    Subcompte({43000005, "DE123456789", "ZZ", "", "", "", "", ""});
    tLGCalcul347 c(*comptabilitat);
    // The three amounts 5000, 3100 and 4000 are separate operations of one party and must not be
    // added together. The cash of 7000 belongs to the ordinary row alone.
    Entrada(c, "43000001",
            {{&c.Llista3000, D("5000")}, {&c.Llista3000_1T, D("5000")}, {&c.LlistaMetalic, D("7000")},
             {&c.LlistaExerciciMetalic, "2018"}, {&c.LlistaOpISP, D("3100")}, {&c.LlistaOpISP_2T, D("3100")},
             {&c.LlistaSBCiImportLloguers, Parell("43000003", "4000") + QChar(2) + Parell("43000004", "0")},
             {&c.LlistaSBCiImportLloguers3T, Parell("43000003", "4000")}});
    // Cash of an earlier exercise: a row of its own.
    Entrada(c, "40000001", {{&c.LlistaMetalic, D("6500")}, {&c.LlistaExerciciMetalic, "2017"}});
    // The whole amount falls in the fourth quarter, so the first-quarter column is expected to be
    // 0.
    Entrada(c, "43000002", {{&c.Llista3000, D("3100.50")}, {&c.Llista3000_4T, D("3100.50")}});
    Entrada(c, "43000005", {{&c.Llista3000, D("3200")}, {&c.Llista3000_1T, D("3200")}});
    // A subaccount the accounting no longer has: counted by the import, written by nobody.
    Entrada(c, "43009999", {{&c.Llista3000, D("4000")}});
    ASSERT_TRUE(Escriu(c));

    // The reverse charge was given in quarter 2 and the rent in quarter 3, so both rows show 0 for
    // quarter 1. Subaccount 43009999 has no row at all.
    EXPECT_EQ(Declarats(), (QStringList{"B12345674|B|5000|5000|7000|2018||||0|8|",
                                        "B12345674|B|3100|0|0|0||X||0|8|",
                                        "B12345674|B|4000|0|0|0|||X|0|8|",
                                        "A11111111|A|0|0|6500|2017||||0|0|",
                                        "FR12345678901|B|3100.5|0|0|0||||0|99|FR",
                                        "123456789|B|3200|3200|0|0||||0|99|ZZ"}))
        << Declarats().join(u'\n').toStdString();
    // Only the ordinary row of the first party carries cash under key B, so the condition on
    // R_IMP_MET picks exactly one row out of several with that key.
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX347A WHERE R_EMPRESA=:e AND R_CLAVE='B' AND R_IMP_MET<>0",
                    DbParams({{"e", cEmpresa}}))
                  .toString()
                  .trimmed(),
              QStringLiteral("CLIENTE ÑANDU, S.A."));
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX347A WHERE R_EMPRESA=:e AND R_CLAVE='A'", DbParams({{"e", cEmpresa}}))
                  .toString()
                  .trimmed(),
              QStringLiteral("SUBCUENTA 40000001"));

    // One property: the pair of amount 0 is not written; the situation from the Basque postal code.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX347B WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})), 1);
    auto q = Connexio().Open(QStringLiteral("SELECT R_NIF_DEC,R_SITUACIO,R_REF_CAT,R_V_TIPO,R_V_NOM,R_V_NUMERO,R_MUNICIP,"
                                            "R_COD_MU,R_PROVIN,R_CP,R_IMPORTE FROM TX347B WHERE R_EMPRESA=:e"),
                             DbParams({{"e", cEmpresa}}));
    ASSERT_TRUE(q->Next());
    // The property is filed under the tenant's NIF, that of subaccount 43000003, and not under the
    // NIF of the party whose entry carried the rent.
    EXPECT_EQ(q->Value(0).toString().trimmed(), QStringLiteral("12345678Z"));
    EXPECT_EQ(q->Value(1).toInt(), 2);
    EXPECT_EQ(q->Value(2).toString().trimmed(), QStringLiteral("9872023VH5797S0001WX"));
    // "GRAN VIA 7" names no street type, so CALLE is expected as the default, with the trailing 7
    // split off as the house number.
    EXPECT_EQ(q->Value(3).toString().trimmed(), QStringLiteral("CALLE"));
    EXPECT_EQ(q->Value(4).toString().trimmed(), QStringLiteral("GRAN VIA"));
    EXPECT_EQ(q->Value(5).toInt(), 7);
    // "48001 BILBAO" is taken apart: the digits become the postal code, their first two the
    // province 48, and the rest the municipality.
    EXPECT_EQ(q->Value(6).toString().trimmed(), QStringLiteral("BILBAO"));
    EXPECT_EQ(q->Value(7).toString().trimmed(), QStringLiteral("48020"));
    EXPECT_EQ(q->Value(8).toInt(), 48);
    EXPECT_EQ(q->Value(9).toString().trimmed(), QStringLiteral("48001"));
    EXPECT_EQ(Money::fromVariant(q->Value(10)), Money(4000));
    // Closes the open query before the header is read through the same connection.
    q.reset();

    // The recount corrects the counts by the rows written: the unwritten party and property go.
    EXPECT_EQ(Capcalera("D_001").toInt(), 6);
    // 5000 + 3100 + 4000 + 0 + 3100.50 + 3200 = 18400.50. Neither the cash amounts nor the 4000 of
    // the subaccount that was not found are part of it.
    EXPECT_EQ(Money::fromVariant(Capcalera("D_002")), Money::fromString(QStringLiteral("18400.50")));
    EXPECT_EQ(Capcalera("D_003").toInt(), 1);
    EXPECT_EQ(Money::fromVariant(Capcalera("D_004")), Money(4000));
    EXPECT_EQ(Capcalera("D_USUARIO").toString().trimmed(), QStringLiteral("PROVES"));
}

// The same party is written twice under different exercises, which shows that the marks depend on
// the accounting year and on its cash-basis setting.
TEST_P(Importacio347Test, CashBasisAndTheMarksBefore2014)
{
    Subcompte({43000001, "B12345674", "", "", "08012 BARCELONA", "", "", ""});
    Subcompte({43000002, "FR12345678901", "F", "", "", "", "", ""});
    // Replaces the 2018 row made by the set-up with one that has cash-basis VAT switched on.
    Exercici(2018, true);
    {
        // A computation object of its own for each exercise: Entrada appends, so reusing one would
        // carry the first party's values into the second run.
        tLGCalcul347 c(*comptabilitat);
        Entrada(c, "43000001",
                {{&c.Llista3000, D("4840")}, {&c.Llista3000_1T, D("4840")}, {&c.LlistaMeritatIvaDeCaixa, D("300")}});
        ASSERT_TRUE(Escriu(c));
        // Under cash-basis VAT the quarter is written as 0 although the lists give 4840 for it;
        // the mark is X and the accrued 300 goes to the cash-basis column.
        EXPECT_EQ(Declarats(), (QStringList{"B12345674|B|4840|0|0|0|X|||300|8|"})) << Declarats().join(u'\n').toStdString();
    }
    // Before 2014 the cash-basis, reverse-charge and customs marks are null (the amounts' columns
    // take no null: the cash-basis amount is 0), and a foreign party has no country.
    Exercici(2013);
    tLGCalcul347 c(*comptabilitat);
    Entrada(c, "43000001", {{&c.Llista3000, D("4840")}, {&c.Llista3000_1T, D("4840")}});
    Entrada(c, "43000002", {{&c.Llista3000, D("3500")}});
    ASSERT_TRUE(Escriu(c));
    // Without cash-basis VAT the quarter is back at 4840. The row of the first run is gone, so
    // writing again replaces the detail and does not add to it.
    EXPECT_EQ(Declarats(), (QStringList{"B12345674|B|4840|4840|0|0|null|null||0|8|",
                                        "FR12345678901|B|3500|0|0|0|null|null||0|99|"}))
        << Declarats().join(u'\n').toStdString();
    // Both rows are counted, which checks the customs mark that Declarats does not list.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX347A WHERE R_EMPRESA=:e AND R_REG_ADU IS NULL", DbParams({{"e", cEmpresa}})),
              2);
}

// Uses one row marked OLD as a witness: as long as it is there, neither its deletion nor the new
// rows have been kept.
TEST_P(Importacio347Test, TheRealComputationAndWhatLeavesTheReturnUntouched)
{
    Subcompte({43000001, "B12345674", "", "CLIENTE SA", "08012 BARCELONA", "", "", ""});
    // One issued entry: 4840 on the customer's debit side against 4000 of sales and 840 of VAT,
    // which is 21% of 4000.
    Linia("V", 1, QDate(2018, 2, 10), 1, 43000001, "D", "4840");
    Linia("V", 1, QDate(2018, 2, 10), 2, 70000001, "H", "4000");
    Linia("V", 1, QDate(2018, 2, 10), 3, 47700001, "H", "840", "O", "21");
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX347A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC) VALUES (:e,'AN',0,'OLD')"),
                       DbParams({{"e", cEmpresa}}));
    // An instalment period has no dates: nothing is deleted.
    EXPECT_FALSE(tTX72ProcessosImportacio347::ImportaComptabilitat(*comptabilitat, cEmpresa, peP1, 0));
    EXPECT_EQ(Declarats().size(), 1);

    // A database error in the last step (a user code too long for the header) rolls the whole
    // company back: the rows deleted and inserted before it are as they were.
    context->PosaLUsuari(QStringLiteral("USUARIO-DEMASIADO-LARGO"));
    // Called directly, the import lets the database error out to its caller; the next case shows
    // the importer object turning the same error into a listed one.
    EXPECT_THROW(tTX72ProcessosImportacio347::ImportaComptabilitat(*comptabilitat, cEmpresa, peAnual, 0), EM72Error);
    // The short user code has to be back before the last import, which writes it to the header and
    // is expected to succeed.
    context->PosaLUsuari(QStringLiteral("PROVES"));
    EXPECT_EQ(Valor("SELECT R_NIF_DEC FROM TX347A WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toString().trimmed(),
              QStringLiteral("OLD"));
    EXPECT_EQ(Declarats().size(), 1);

    // The successful run removes the OLD row and inserts the computed one, so the count stays at 1
    // while the content changes.
    ASSERT_TRUE(tTX72ProcessosImportacio347::ImportaComptabilitat(*comptabilitat, cEmpresa, peAnual, 0));
    const QStringList files = Declarats();
    ASSERT_EQ(files.size(), 1);
    // The entry is dated 10 February, so annual amount and first quarter are the same; only the
    // start of the row is compared.
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("B12345674|B|4840|4840|"))) << files[0].toStdString();
    EXPECT_EQ(Capcalera("D_001").toInt(), 1);
    EXPECT_EQ(Money::fromVariant(Capcalera("D_002")), Money(4840));
}

// Looks at the importer one level up, where a failure becomes an answer of false and possibly a
// row in the error table.
TEST_P(Importacio347Test, TheImporterListsACompanyRolledBackAndCreatesNoHeader)
{
    tTX72ProcessosImportacio347 importador;
    tTXErrorsImportacio errors;
    // The error table must be created before the import, which adds its rows to it.
    CreaTaulaTemporalErrors(errors);
    EXPECT_TRUE(importador.DonaTipusImportacionsDisponibles(*context, cEmpresa, peAnual, false, QString())
                    .count(tTXImportacio_LEDGA7));
    Subcompte({43000001, "B12345674", "", "", "", "", "", ""});
    Linia("V", 1, QDate(2018, 2, 10), 1, 43000001, "D", "4840");
    Linia("V", 1, QDate(2018, 2, 10), 2, 70000001, "H", "4840");
    context->PosaLUsuari(QStringLiteral("USUARIO-DEMASIADO-LARGO"));
    // The user code that is too long makes the database fail, and here the error is caught and
    // recorded under the company's number.
    EXPECT_FALSE(importador.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peAnual, false, 0, errors));
    context->PosaLUsuari(QStringLiteral("PROVES"));
    ASSERT_FALSE(errors.Buida());
    errors.Taula->First();
    EXPECT_EQ(errors.Taula->FieldValue(QStringLiteral("NUMERO")).toInt(), cEmpresa);
    EXPECT_FALSE(errors.Taula->FieldValue(QStringLiteral("ERRORES")).toString().isEmpty());
    // The party had been prepared from valid lines, so an empty detail shows that the rollback
    // reached the inserts.
    EXPECT_EQ(Declarats().size(), 0);
    // The header update of a return that is not there creates none and answers false.
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TX347 WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
    // Here false comes without an error row: the table still holds just the one from the first
    // call.
    EXPECT_FALSE(importador.Importa1EmpresaDeLEDGA7(cEmpresa, *comptabilitat, peAnual, false, 0, errors));
    EXPECT_EQ(errors.Taula->RecordCount(), 1);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX347 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}})), 0);
}

// Covers three helpers that share the header's counts: the batched insert, the recount, and the
// reading of the counts for the draft.
TEST_P(Importacio347Test, RowsGoInBatchesOfOneHundredAndTheRecountPostsOnlyADifference)
{
    {
        DbTransactionScope transaccio(Connexio());
        tInsercioPerLots insercio(Connexio(), *context, QStringLiteral("TX347B"));
        // Rows leave by themselves each time 100 are waiting: 250 additions send two batches and
        // keep 50 back.
        for (int n = 0; n < 250; ++n)
            insercio.Afegeix({{"R_EMPRESA", cEmpresa}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0},
                              {"R_IMPORTE", Money(n).toVariant()}});
        EXPECT_EQ(insercio.Lots(), 2);
        EXPECT_EQ(insercio.Pendents(), 50);
        // The last 50 go only with this call; without it they would not reach the table.
        insercio.Envia();
        EXPECT_EQ(insercio.Lots(), 3);
        EXPECT_EQ(insercio.Enviades(), 250);
        transaccio.Commit();
    }
    tM72Taula t(context);
    t.Connection = &Connexio();
    t.TableName = QStringLiteral("TX347");
    t.Q9CustomWhere = QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO='AN') AND (D_NUM_DEC=0)");
    t.Params = DbParams({{"E", cEmpresa}});
    t.Open();
    // The first recount finds the header out of step with 250 properties and posts it. The second
    // finds equal values, answers false and leaves the table in browse state.
    EXPECT_TRUE(Recalcula347(t));
    EXPECT_FALSE(Recalcula347(t));
    EXPECT_EQ(t.State(), dsBrowse);
    t.Close();
    EXPECT_EQ(Capcalera("D_001").toInt(), 0);
    EXPECT_EQ(Capcalera("D_003").toInt(), 250);
    // The rows carry 0, 1, 2 and so on up to 249, whose sum is 249 * 250 / 2 = 31125.
    EXPECT_EQ(Money::fromVariant(Capcalera("D_004")), Money(249 * 250 / 2));
    // A complementary draft reads declaration 1.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX347 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_001, D_003) VALUES (:e, 'AN', 1, 7, 2)"),
                       DbParams({{"e", cEmpresa}}));
    // "C" leads to declaration 1 with its counts 7 and 2; "N" leads back to number 0 with the
    // recounted 0 and 250.
    tM72Opcions o;
    o.fPosaValorOpcio("NumeroEmpresa", cEmpresa);
    o.fPosaValorOpcio("Periodo", "AN");
    o.fPosaValorOpcio("Declaraciones", "C");
    EXPECT_EQ(ComptadorsEsborrany(Connexio(), QStringLiteral("TX347"), o), (std::pair<qint32, qint32>{7, 2}));
    o.fPosaValorOpcio("Declaraciones", "N");
    EXPECT_EQ(ComptadorsEsborrany(Connexio(), QStringLiteral("TX347"), o), (std::pair<qint32, qint32>{0, 250}));
}

// Builds a filled 2017 return in the previous year's database and copies it into the empty 2018
// one.
TEST_P(Importacio347Test, LastYearsCopyKeepsItsPartiesWithEveryAmountAtZero)
{
    ASSERT_TRUE(EntornAnyAnterior::Entorn().Prepara(*context));
    DbConnection& anterior = context->ConnexioEmpresaAnterior();
    context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2017"), QStringLiteral("1"), anterior);
    ASSERT_TRUE(anterior.Connected());
    // The previous year's database also lasts between cases, so its rows for this company are
    // cleared before new ones are inserted.
    for (const char* taula : {"TX347A", "TX347B"})
        anterior.ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE R_EMPRESA=:e"),
                         DbParams({{"e", cEmpresa}}));
    anterior.ExecSQL(QStringLiteral("DELETE FROM TX347 WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
    auto existeix = anterior.Open(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e"), DbParams({{"e", cEmpresa}}));
    const bool ambEmpresa = existeix->Next() && existeix->Value(0).toLongLong() > 0;
    // Ends the query before the insert that may follow on the same connection.
    existeix.reset();
    if (!ambEmpresa)
        anterior.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (:e)"), DbParams({{"e", cEmpresa}}));
    anterior.ExecSQL(QStringLiteral("INSERT INTO TX347 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_001,D_002) VALUES (:e,'AN',0,1,:i)"),
                     DbParams({{"e", cEmpresa}, {"i", Money(9000).toVariant()}}));
    anterior.ExecSQL(QStringLiteral("INSERT INTO TX347A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE,R_PROVIN,"
                                    "R_IMPORTE,R_IMP1T,R_IMP_MET,R_EJERC) VALUES (:e,'AN',0,'B12345674','CLIENTE','B',8,:i,:i,"
                                    ":m,2017)"),
                     DbParams({{"e", cEmpresa}, {"i", Money(9000).toVariant()}, {"m", Money(7000).toVariant()}}));
    anterior.ExecSQL(QStringLiteral("INSERT INTO TX347B (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_IMPORTE,R_SITUACIO) "
                                    "VALUES (:e,'AN',0,'12345678Z','ARRENDATARIO',:i,1)"),
                     DbParams({{"e", cEmpresa}, {"i", Money(1200).toVariant()}}));
    const tTX72ProcessosImportacio347 importador;
    const bool copiat =
        importador.ImportaDePeriode(*context, cEmpresa, peAnual, tdi_Ultima, anterior, peAnual, tdi_Ultima, 0, 0);
    // Disconnects before the result is asserted, so a failed copy does not leave the previous
    // year's database open for later cases.
    anterior.Disconnect();
    ASSERT_TRUE(copiat);
    // NIF, key, province and even the cash exercise 2017 are copied; the 9000 of operations and
    // the 7000 of cash become 0.
    EXPECT_EQ(Declarats(), QStringList{"B12345674|B|0|0|0|2017||||0|8|"}) << Declarats().join(u'\n').toStdString();
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMPORTE FROM TX347B WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}}))),
              Money());
    // The party and the property still count as 1 each while the total is zero: the counts follow
    // the rows and not their amounts.
    EXPECT_EQ(Capcalera("D_001").toInt(), 1);
    EXPECT_TRUE(Money::fromVariant(Capcalera("D_002")).isZero());
    EXPECT_EQ(Capcalera("D_003").toInt(), 1);
}

// Calls plain functions on values held in memory, so it needs neither fixture nor database and
// runs once, not once per engine.
TEST(Regles347, EditorsValidatorsAndRecordRules)
{
    // Quarters only for the current exercise, without cash-basis VAT, outside an "H" company.
    const QVariantMap buit;
    EXPECT_TRUE(EditorActiu347("Operacions2T", buit, "B11111111", 2018));
    EXPECT_TRUE(EditorActiu347("Operacions2T", {{"Exercici", "2018"}}, "B11111111", 2018));
    // An exercise other than the current one marks a cash row, so it closes the quarters and, a
    // few lines below, the annual amount too.
    EXPECT_FALSE(EditorActiu347("Operacions2T", {{"Exercici", "2017"}}, "B11111111", 2018));
    EXPECT_FALSE(EditorActiu347("Transmissions1T", {{"OpIvaCaixa", "X"}}, "B11111111", 2018));
    EXPECT_FALSE(EditorActiu347("Operacions1T", buit, "H12345678", 2018));
    // An "H" company loses only the quarters; the annual amount stays open.
    EXPECT_TRUE(EditorActiu347("Operacions", buit, "H12345678", 2018));
    EXPECT_FALSE(EditorActiu347("Operacions", {{"Exercici", "2017"}}, "B11111111", 2018));
    EXPECT_TRUE(EditorActiu347("IvaCaixa", {{"OpIvaCaixa", "X"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("IvaCaixa", {{"OpIvaCaixa", " "}}, "", 2018));
    // The representative's editor is closed for a NIF such as B12345674, and open for a personal
    // NIF or while the tenant's NIF is still empty.
    EXPECT_FALSE(EditorActiu347("NifRepresDec", {{"NifDeclarat", "B12345674"}}, "", 2018));
    EXPECT_TRUE(EditorActiu347("NifRepresDec", {{"NifDeclarat", "12345678Z"}}, "", 2018));
    EXPECT_TRUE(EditorActiu347("NifRepresImmo", {{"NifArrendatari", ""}}, "", 2018));
    EXPECT_TRUE(EditorActiu347("PaisDec", {{"ProvinDec", "99"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("PaisDec", {{"ProvinDec", "08"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("Metalic", {{"Clau", "A"}}, "", 2018));
    EXPECT_TRUE(EditorActiu347("Metalic", {{"Clau", "B"}}, "", 2018));
    // The cash exercise opens here with key F and an amount of "0,00", and stays closed with key B
    // and "1,00". Amounts arrive as text with a decimal comma.
    EXPECT_TRUE(EditorActiu347("Exercici", {{"Clau", "F"}, {"Operacions", "0,00"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("Exercici", {{"Clau", "B"}, {"Operacions", "1,00"}}, "", 2018));
    // The marks exclude one another: once one is set, the editors of those that cannot go with it
    // are closed.
    EXPECT_FALSE(EditorActiu347("OperacioAsseg", {{"ArrendLocal", "X"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("OpIvaCaixa", {{"OpISP", "X"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("OpISP", {{"OpIvaCaixa", "X"}}, "", 2018));
    EXPECT_FALSE(EditorActiu347("OpNoAduaner", {{"OpIvaCaixa", "X"}}, "", 2018));
    EXPECT_TRUE(EditorActiu347("NomDeclarat", {{"OpIvaCaixa", "X"}}, "H1", 2018));

    // The limit itself is refused: 6000 fails and 6000.01 passes. Zero means no cash and is
    // accepted.
    EXPECT_EQ(ValidaMetalic347(Money(6000)), cTexte347MetalicMinim);
    EXPECT_EQ(ValidaMetalic347(Money::fromString(QStringLiteral("6000.01"))), 0);
    EXPECT_EQ(ValidaMetalic347(Money()), 0);
    EXPECT_EQ(ValidaMetalic347(Money(100)), cTexte347MetalicMinim);
    // Accepted years run from 2008 to the current exercise, both included, and a blank passes as
    // not filled in.
    EXPECT_EQ(ValidaExercici347("2007", 2018), cTexte347ExerciciMetalic);
    EXPECT_EQ(ValidaExercici347("2019", 2018), cTexte347ExerciciMetalic);
    EXPECT_EQ(ValidaExercici347("2008", 2018), 0);
    EXPECT_EQ(ValidaExercici347(" ", 2018), 0);
    // Three different answers: a year to put in, an empty text to clear the field when there is no
    // cash, and no value at all when the first amount is zero.
    EXPECT_EQ(ExerciciAutomatic347(Money(1), Money(7000), 2018), std::optional<QString>(QStringLiteral("2018")));
    EXPECT_EQ(ExerciciAutomatic347(Money(1), Money(), 2018), std::optional<QString>(QString()));
    EXPECT_FALSE(ExerciciAutomatic347(Money(), Money(7000), 2018).has_value());
    // A code is brought to five digits, padded on the left or cut on the right, while a blank one
    // stays empty and does not become zeros.
    EXPECT_EQ(CodiPostal347("8001"), QStringLiteral("08001"));
    EXPECT_EQ(CodiPostal347("080011"), QStringLiteral("08001"));
    EXPECT_EQ(CodiPostal347("  "), QString());
    // The province comes from the first two characters of the locality, so a leading space is
    // enough to give 0. A foreign country gives 99 whatever the locality says.
    EXPECT_EQ(Provincia347("", "08012 BARCELONA"), 8);
    EXPECT_EQ(Provincia347("E", " 08012"), 0);
    EXPECT_EQ(Provincia347("", "B"), 0);
    EXPECT_EQ(Provincia347("F", "08012"), 99);

    // Receives the name of the editor to go to when a rule fails.
    QString editor;
    EXPECT_EQ(ValidaRegistre347(1, {{"Clau", "B"}}, false, editor), cTexte347FaltaNIF);
    EXPECT_EQ(editor, QStringLiteral("NifDeclarat"));
    EXPECT_EQ(ValidaRegistre347(1, {{"ProvinDec", "99"}}, true, editor), cTexte347FaltaClau);
    // The same record passes with true and lacks its province with false, so the third argument
    // decides which fields are required.
    EXPECT_EQ(ValidaRegistre347(1, {{"NifDeclarat", "B1"}, {"Clau", "B"}}, true, editor), 0);
    EXPECT_EQ(ValidaRegistre347(1, {{"NifDeclarat", "B1"}, {"Clau", "B"}}, false, editor), cTexte347FaltaProvincia);
    // Rules are tested in order and the first one broken is returned. For a property that is the
    // tenant's NIF, then the municipality with true, or the situation and the province with false.
    EXPECT_EQ(ValidaRegistre347(2, {}, true, editor), cTexte347FaltaNIFArrendatari);
    EXPECT_EQ(ValidaRegistre347(2, {{"NifArrendatari", "1"}}, true, editor), cTexte347FaltaMunicipi);
    EXPECT_EQ(ValidaRegistre347(2, {{"NifArrendatari", "1"}}, false, editor), cTexte347FaltaSituacio);
    EXPECT_EQ(ValidaRegistre347(2, {{"NifArrendatari", "1"}, {"Situacio", "1"}}, false, editor), cTexte347FaltaProvincia);
    EXPECT_EQ(TexteConfirmacio347(1, 0), 31842);
    EXPECT_EQ(TexteConfirmacio347(2, 2), 31884);
    EXPECT_EQ(TexteConfirmacio347(0, 0), 0);
    // The quarters 4 and 6 add up to the annual 10, so there is no warning.
    EXPECT_EQ(AvisosGravacio347({{"Operacions", "10,00"}, {"Operacions1T", "4,00"}, {"Operacions3T", "6,00"}}),
              QList<int>{});
    // Operations of 11 against quarters of 4, and a quarter of 1 with no annual transmissions:
    // both sums differ, and the warnings come in that order.
    EXPECT_EQ(AvisosGravacio347({{"Operacions", "11,00"}, {"Operacions1T", "4,00"}, {"Transmissions2T", "1,00"}}),
              (QList<int>{cTexte347OperacionsNoQuadren, cTexte347TransmissionsNoQuadren}));
}

// Runs each TEST_P of the fixture once on Firebird and once on MySQL, with NomEngine supplying the
// suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Engines, Importacio347Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
