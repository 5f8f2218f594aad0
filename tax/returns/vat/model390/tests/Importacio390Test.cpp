// The model 390 importer on both engines: the accumulation of and the check against the year's
// 303 returns, the accounting company's year (company 701 of 2018, made once per engine), the
// copies between declarations and the modules activities.

#include "Comptabilitat303Fixture.h"
#include "ImportFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.Importacio.h"

#include <gtest/gtest.h>

// Stores quarterly or monthly 303 returns and annual 390 returns for one company, runs the
// importer's check, accumulation, accounting import and copies on them, and compares the resulting
// boxes, messages and lists. The fixture clears that company before a test and replaces two
// display hooks with lambdas that write what would be shown into string lists. Sums are read from
// the options object a call fills, stored values by querying TX390 again, so a test can tell
// calculated from written. One further test works on accounting figures given by hand, without the
// fixture.
constexpr int cEmpresa = cEmpresa303;
using tCamps = QList<std::pair<QString, QVariant>>;

class Importacio390Test : public ImportacioTest {
protected:
    void SetUp() override
    {
        ImportacioTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The company number is set and the common database opened before the statements below,
        // which act on tables reached through that connection.
        context->PosaNumEmpresa(QStringLiteral("1"));
        context->ObraBDComu();
        // A table name cannot be bound as a parameter, so it is joined into the statement; the
        // values come from the literal list here, while the company is bound.
        for (const char* taula : {"TX303", "TX390"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE D_EMPRESA=:e"),
                               DbParams({{"e", cEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
        // Deleted and created again, so the flags the importer may look at have known values
        // whatever an earlier test left.
        Empresa(Connexio(), cEmpresa, {{"E_390", "S"}, {"E_303", "S"}, {"E_NOMBRE", "GARCIA LOPEZ JUAN"},
                                       {"E_NIF", "12345678Z"}, {"E_SII", "N"}});
        // Replaces the display of the differences. A row becomes text such as 3|message|[27]|6|5,
        // ordered by its number; passing the amounts through Money removes differences in how the
        // engines return numbers. The lambda captures the fixture, so TearDown has to remove it.
        MostraDiferencies390() = [this](tM72ConnexioTemporal& parConnexio) {
            auto q = parConnexio.Open("SELECT NUMERO,ERROR,CASILLA,VALOR390,VALOR303 FROM TXTEM ORDER BY NUMERO");
            while (q->Next())
                Diferencies << q->Value(0).toString() + u'|' + q->Value(1).toString() + u'|' + q->Value(2).toString()
                                   + u'|' + Money::fromVariant(q->Value(3)).toString() + u'|'
                                   + Money::fromVariant(q->Value(4)).toString();
        };
        // The same for the import's error list: a row becomes its number, a blank and its text.
        EntornImportacio().MostraLlistaErrors = [this](const QString&, tTXErrorsImportacio& parErrors) {
            auto q = parErrors.Connexio->Open("SELECT NUMERO,ERRORES FROM TEMPORAL ORDER BY NUMERO");
            while (q->Next())
                Errors << q->Value(0).toString() + u' ' + q->Value(1).toString();
        };
    }
    void TearDown() override
    {
        // The hook is cleared while the fixture it points to still exists, and the accounting
        // company is closed before the base class takes down what lies beneath.
        MostraDiferencies390() = nullptr;
        fComptabilitat.Tanca();
        ImportacioTest::TearDown();
    }
    // parPeriode is a quarter such as 1T or a month such as 01. Number 0 is the normal return;
    // higher numbers are complementary ones of the same period.
    void D303(const char* parPeriode, int parNumDec, const tCamps& parCamps)
    {
        Declaracio(Connexio(), "303", cEmpresa, QLatin1String(parPeriode), parNumDec, parCamps);
    }
    void D390(int parNumDec, const tCamps& parCamps = {})
    {
        Declaracio(Connexio(), "390", cEmpresa, "AN", parNumDec, parCamps);
    }
    static QVariant V(const char* parImport) { return M(parImport).toVariant(); }
    // Reads one column of the annual return from the database, so it shows what was really
    // written. With no such return the result is an invalid QVariant, which Text turns into an
    // empty string.
    QVariant Camp(const QString& parCamp, int parNumDec = 0)
    {
        auto q = Connexio().Open("SELECT " + parCamp + " FROM TX390 WHERE D_EMPRESA=:E AND D_PERIODO='AN' AND D_NUM_DEC=:N",
                                 DbParams({{"E", cEmpresa}, {"N", parNumDec}}));
        return q->Next() ? q->Value(0) : QVariant();
    }
    Money Casella(int parCasella, int parNumDec = 0) { return Money::fromVariant(Camp(CampCasella390(parCasella), parNumDec)); }
    QString Text(const char* parCamp, int parNumDec = 0) { return Camp(QLatin1String(parCamp), parNumDec).toString().trimmed(); }
    // Looks a box up in the options filled by Verifica, under the same column name Casella uses
    // for the stored return.
    static Money Suma(const tM72Opcions& parSumes, int parCasella)
    {
        return Money::fromVariant(parSumes.fBuscaValorOpcio(CampCasella390(parCasella)));
    }
    // With parVerificant false the year's sums are calculated into parSumes as for an import; with
    // true they are also compared with the stored 390 and the differences shown. The tests rely on
    // the two modes treating an unknown rate differently.
    bool Verifica(bool parVerificant, tM72Opcions& parSumes, int parNumDec = 0)
    {
        return tTX72ProcessosImportacio390::Verifica303(*context, cEmpresa, peAnual, parNumDec, parVerificant, parSumes);
    }
    // Runs the accumulation that writes into the return. parDesti is the number of the return to
    // fill and goes with parComplementaria when it is not 0.
    bool Acumula(bool parComplementaria = false, int parDesti = 0)
    {
        return fImportador.ImportaAcumula303(*context, cEmpresa, peAnual, parComplementaria, parDesti);
    }

    tTX72ProcessosImportacio390 fImportador;
    Comptabilitat303 fComptabilitat;
    // Both lists grow with each call that shows something, so a test that expects an exact content
    // after several calls clears them first.
    QStringList Diferencies;
    QStringList Errors;
};

TEST_P(Importacio390Test, TheYearsQuarterlyReturnsAddUpIntoThe390)
{
    D390(0);
    // Of the first quarter only the complementary return counts.
    D303("1T", 0, {{"D_004", V("100")}, {"D_005", V("21")}, {"D_006", V("21")}, {"D_067", V("7")}, {"D_069", V("21")}});
    // Replaces number 0 of the same quarter: the base must come out as 200 and the quota as 42,
    // not as 300 and 63.
    D303("1T", 1, {{"D_004", V("200")}, {"D_005", V("21")}, {"D_006", V("42")}, {"D_067", V("7")}, {"D_069", V("42")},
                   {"D_028", V("10")}, {"D_028_21", V("10")}, {"D_029", V("2.1")}, {"D_029_21", V("2.1")}});
    // Surcharge 1.4 on the second line; a surcharge at 2 % has no box; a 0 % line without quota.
    D303("2T", 0, {{"D_019", V("1000")}, {"D_020", V("1.4")}, {"D_021", V("14")}, {"D_022", V("50")}, {"D_023", V("2")},
                   {"D_024", V("1")}, {"D_001", V("100")}, {"D_002", V("0")}, {"D_067", V("99")}});
    // Intra-community acquisitions without breakdown.
    D303("3T", 0, {{"D_010", V("50")}, {"D_011", V("10.5")}, {"D_069", V("-3")}});
    D303("4T", 0, {{"D_072", V("30")}, {"D_073", V("0")}, {"D_E1IAE", "659.9"}, {"D_1C", V("5")}, {"D_1M", V("4")},
                   {"D_M1U01", V("2")}, {"D_1CARS_B", V("1")}, {"D_1COD", "3"}});
    tM72Opcions sumes;
    ASSERT_TRUE(Verifica(false, sumes));
    // Worked totals: [33] = 200 + 50 = 250, without the surcharge base of 1000; [34] = 42 + 10.5 =
    // 52.5; [47] = 52.5 + 14 = 66.5. [85] is the first quarter's 7, not the 99 given in the
    // second, and [95] is 42: the third quarter's -3 is not subtracted. [97] comes from the fourth
    // quarter's D_072.
    const QList<std::pair<int, const char*>> esperades = {
        {5, "200"}, {6, "42"}, {1, "0"}, {599, "1000"}, {600, "14"}, {35, "0"}, {25, "50"}, {26, "10.5"},
        {605, "10"}, {606, "2.1"}, {48, "10"}, {49, "2.1"}, {85, "7"}, {95, "42"}, {97, "30"}, {98, "0"},
        {74, "4"}, {75, "1"}, {33, "250"}, {34, "52.5"}, {47, "66.5"}, {99, "200"}};
    for (const auto& [casella, valor] : esperades)
        EXPECT_EQ(Suma(sumes, casella), M(valor)) << "[" << casella << "]";
    // These values come from the fourth quarter's return and are stored under other names in the
    // 390: D_E1IAE becomes D_E1_66 and D_M1U01 becomes D_MO1U01.
    EXPECT_EQ(sumes.fBuscaValorOpcio("D_E1_66").toString(), "659.9");
    EXPECT_EQ(Money::fromVariant(sumes.fBuscaValorOpcio("D_1C_00")), M("5"));
    EXPECT_EQ(Money::fromVariant(sumes.fBuscaValorOpcio("D_MO1U01")), M("2"));
    EXPECT_EQ(sumes.fBuscaValorOpcio("D_AAC_01").toInt(), 3);
    EXPECT_EQ(sumes.fBuscaValorOpcio("D_DIVA_CAJ").toString(), " ");

    // Written into the return and computed; [25] asks the user to look at the breakdown.
    ASSERT_TRUE(Acumula());
    EXPECT_EQ(Casella(599), M("1000"));
    EXPECT_EQ(Casella(25), M("50"));
    EXPECT_EQ(Casella(65), M("64.4")) << "66.5 - 2.1";
    EXPECT_EQ(Text("D_USUARIO"), "PROVES");
    EXPECT_TRUE(Avisos.contains(TextImportacio(33458))) << Avisos.join(u'\n').toStdString();

    // A 390 with results refuses a second accumulation.
    Avisos.clear();
    EXPECT_FALSE(Acumula());
    EXPECT_EQ(Avisos, QStringList{TextImportacio(33457)});
}

TEST_P(Importacio390Test, AMonthlyFilersDecemberGivesTheSettlementAndTheRegistersRefunds)
{
    D390(0, {{"D_REG_DEV", "S"}});
    // January and February ask for refunds, 10 + 20 = 30, which is what [96] must hold. March's 4
    // is left out because its D_COBRO is C, and December's 5 goes to [98] instead.
    D303("01", 0, {{"D_067", V("11")}, {"D_069", V("-10")}, {"D_REG_DEV", "S"}, {"D_COBRO", "D"}});
    D303("02", 0, {{"D_067", V("0")}, {"D_069", V("-20")}, {"D_REG_DEV", "S"}, {"D_COBRO", "D"}});
    D303("03", 0, {{"D_069", V("-4")}, {"D_REG_DEV", "S"}, {"D_COBRO", "C"}});  // compensated, no refund
    D303("12", 0, {{"D_069", V("-5")}, {"D_REG_DEV", "S"}, {"D_COBRO", "D"}, {"D_072", V("0")}, {"D_073", V("5")},
                   {"D_E1IAE", "659.9"}});
    tM72Opcions sumes;
    ASSERT_TRUE(Verifica(false, sumes));
    EXPECT_EQ(Suma(sumes, 85), M("11")) << "from \"01\"";
    EXPECT_EQ(Suma(sumes, 96), M("30")) << "the months before the last one";
    EXPECT_EQ(Suma(sumes, 98), M("5")) << "the last month's refund";
    EXPECT_EQ(sumes.fBuscaValorOpcio("D_E1_66").toString(), "") << "no fourth quarter: the modules stay empty";
}

TEST_P(Importacio390Test, AGeneralRegimeLineWithoutItsRateStopsTheImport)
{
    D390(0);
    // A rate of 7 has no box among the general regime's lines, so the base of 100 has nowhere to
    // go.
    D303("1T", 0, {{"D_001", V("100")}, {"D_002", V("7")}, {"D_003", V("7")}});
    // The refusal comes before the return is touched: neither the user nor a box has been stored.
    EXPECT_FALSE(Acumula());
    EXPECT_EQ(Avisos, QStringList{TextImportacio(33453)});
    EXPECT_EQ(Text("D_USUARIO"), "") << "nothing written";
    EXPECT_EQ(Casella(1), Money());
    // The check counts it at 4 %.
    tM72Opcions sumes;
    // The same data in checking mode does not stop: the call succeeds and the base lands in [1].
    EXPECT_TRUE(Verifica(true, sumes));
    EXPECT_EQ(Suma(sumes, 1), M("100"));
}

TEST_P(Importacio390Test, TheCheckListsEveryDifferenceInOrder)
{
    tM72Opcions sumes;
    // Without quarterly returns the check still succeeds, but lists a single row with no box and
    // both amounts 0.
    EXPECT_TRUE(Verifica(true, sumes));
    EXPECT_EQ(Diferencies, QStringList{"1|" + TextImportacio(33451) + "||0|0"}) << "no 303 returns";

    Diferencies.clear();
    // Boxes change number between the two models: the 303's D_004 and D_006 are compared with
    // D_005 and D_006 of the 390, and D_012 with D_027.
    D303("1T", 0, {{"D_004", V("200")}, {"D_005", V("21")}, {"D_006", V("42")}, {"D_012", V("5")}});
    D390(0, {{"D_005", V("200")}, {"D_006", V("42")}, {"D_027", V("5")}});
    EXPECT_TRUE(Verifica(true, sumes));
    EXPECT_TRUE(Diferencies.isEmpty()) << Diferencies.join(u'\n').toStdString();
    // Exactly one message: the earlier check, which listed a difference, added none, and this one
    // reports that the amounts agree.
    EXPECT_EQ(Avisos, QStringList{TextImportacio(33455)});

    // Moves the amounts by a hundredth in both directions, 199.99 against 200 and 42.01 against
    // 42, to show that neither is tolerated. D_597 has no counterpart in the 303 and so is
    // compared with 0.
    Connexio().ExecSQL("UPDATE TX390 SET D_005=199.99, D_006=42.01, D_027=6, D_597=1 WHERE D_EMPRESA=:e",
                       DbParams({{"e", cEmpresa}}));
    EXPECT_TRUE(Verifica(true, sumes));
    const QString t = TextImportacio(33452);
    // Boxes are compared as groups, such as [01]+[03]+[05], so an amount placed under another rate
    // of the group is not a difference. Rows are numbered from 1 in the order of the boxes.
    EXPECT_EQ(Diferencies, (QStringList{"1|" + t + "|[01]+[03]+[05]|199.99|200", "2|" + t + "|[02]+[04]+[06]|42.01|42",
                                        "3|" + t + "|[27]|6|5", "4|" + t + "|[56]+[597]|1|0"}));

    // A complementary 390 is checked as the number given.
    Diferencies.clear();
    // Number 0 still holds the altered amounts, so an empty list shows that number 2 was the one
    // compared.
    D390(2, {{"D_005", V("200")}, {"D_006", V("42")}, {"D_027", V("5")}});
    EXPECT_TRUE(Verifica(true, sumes, 2));
    EXPECT_TRUE(Diferencies.isEmpty()) << Diferencies.join(u'\n').toStdString();
}

TEST_P(Importacio390Test, AComplementaryReturnTakesTheAccumulationUnderItsOwnNumber)
{
    D390(0, {{"D_047", V("1")}});  // the presented return has results
    D390(2);
    D303("1T", 0, {{"D_004", V("200")}, {"D_005", V("21")}, {"D_006", V("42")}});
    // Succeeds although number 0 has results: the refusal looks at the destination return, and
    // number 2 is empty.
    EXPECT_TRUE(Acumula(true, 2));
    EXPECT_EQ(Casella(6, 2), M("42"));
    EXPECT_EQ(Casella(6, 0), Money());

    // Every company: each unpresented normal return of the period.
    Connexio().ExecSQL("UPDATE TX390 SET D_047=0 WHERE D_EMPRESA=:e AND D_NUM_DEC=0", DbParams({{"e", cEmpresa}}));
    // (other cases' companies of the shared database may refuse theirs)
    fImportador.ImportaAcumula303(*context, -1, peAnual, false, 0);
    // Setting D_047 back to 0 left the normal return without results, so the run over all
    // companies could fill it.
    EXPECT_EQ(Casella(6, 0), M("42"));
}

TEST_P(Importacio390Test, TheAccountingYearIntoTheDestinationReturn)
{
    // The schemas are installed before the accounting company is opened on them; if opening fails
    // the test stops, as the entries below need it.
    InstallaEsquemesGermans();
    ASSERT_TRUE(fComptabilitat.Obre(*context));
    // Deliberately awkward data: accents and a single string for surname and name, an activity key
    // that is rejected, and a heading of seven digits for a column that takes six.
    fComptabilitat.Ini({{"I_TITULAR", "García López, Juan"}, {"I_NIF_REP", "00000000T"}, {"I_CLA_ACT", "9"},
                        {"I_EPIGRAFE", "6599123"}});
    fComptabilitat.Venda(1, QDate(2018, 5, 10), "1000", "210");
    fComptabilitat.Compra(1, QDate(2018, 5, 12), "3000", "630");
    // The 5 in number 0 and the untouched number 1 act as markers: an import that chose the wrong
    // destination would change them.
    D390(0, {{"D_RG_GENT", "S"}, {"D_001", V("5")}});
    D390(1);
    D390(2);
    ASSERT_TRUE(ImportaDeLEDGA7oKORVA7(fImportador, *context, "LEDGA7", cEmpresa, peAnual, true, 2,
                                       Opcions(cEmpresa, peAnual, true, 2)));
    EXPECT_EQ(Casella(1, 0), M("5")) << "the normal return is not the destination";
    EXPECT_EQ(Text("D_USUARIO", 1), "") << "nor is number 1";
    EXPECT_EQ(Casella(5, 2), M("1000"));
    EXPECT_EQ(Casella(6, 2), M("210"));
    EXPECT_EQ(Casella(48, 2), M("3000"));
    EXPECT_EQ(Casella(605, 2), M("3000"));
    EXPECT_EQ(Casella(49, 2), M("630"));
    // Quota charged less quota borne, 210 - 630 = -420.
    EXPECT_EQ(Casella(65, 2), M("-420"));
    EXPECT_EQ(Casella(99, 2), M("1000"));
    EXPECT_EQ(Text("D_IVA_CAJ", 2), "");
    EXPECT_EQ(Text("D_NOMR01", 2), "JUAN");
    EXPECT_EQ(Text("D_APER01", 2), "GARCIA LOPEZ");
    EXPECT_EQ(Text("D_NIFR01", 2), "00000000T");
    EXPECT_EQ(Text("D_EP00", 2), "659912") << "cut to the column, the rest written";
    EXPECT_EQ(Text("D_USUARIO", 2), "PROVES");
    EXPECT_EQ(Text("D_RG_GENT", 0), "S") << "page 1's flags are not touched";
    // The key 9 is reported under the company's heading.
    ASSERT_GE(Errors.size(), 2) << Avisos.join(u'\n').toStdString();
    EXPECT_EQ(Errors.at(0), "1 Empresa 0701 - GARCIA LOPEZ JUAN");
    EXPECT_TRUE(Errors.contains("2 Clave Actividad Incorrecta : 9")) << Errors.join(u'\n').toStdString();

    // Under the cash-basis regime the accrued VAT goes to [643]-[648] and [01]-[06] stay 0.
    fComptabilitat.Ini({{"I_IVACAJA", "S"}});
    // Collects the sale of 1000 + 210 in full: 1210 credited to the customer and debited to the
    // bank. Under the cash-basis regime it is this entry that makes the tax due, which gives [647]
    // 1000 and [648] 210.
    fComptabilitat.Document("B", 1, QDate(2018, 6, 1), {{43000001, "H", "1210"}, {57200001, "D", "1210"}});
    ASSERT_TRUE(ImportaDeLEDGA7oKORVA7(fImportador, *context, "LEDGA7", cEmpresa, peAnual, false, 0,
                                       Opcions(cEmpresa, peAnual, false, 0)));
    EXPECT_EQ(Text("D_IVA_CAJ", 0), "S");
    // [01] held 5 before this import, so 0 here also shows that the old content is overwritten.
    for (int casella = 1; casella <= 6; ++casella)
        EXPECT_EQ(Casella(casella, 0), Money()) << "[" << casella << "]";
    EXPECT_EQ(Casella(647, 0), M("1000")) << "collected in the year";
    EXPECT_EQ(Casella(648, 0), M("210"));
    EXPECT_EQ(Casella(653, 0), M("1000"));
}

TEST(Importacio390, AccountingBoxesWarningsAndRepresentative)
{
    tOrigenComptable390 o;
    // The values clash on purpose: 3000 against 2999 shows which key feeds [48] and which [605],
    // while 100 against 90, the negative -1.5 and the bank account flag each have to produce one
    // warning line.
    o.IVA = {{"BI_21", M("1000").toVariant()},       {"IVA_DEV_21", M("210").toVariant()},
             {"INTERCORRB", M("3000").toVariant()},  {"INTERCOB21", M("2999").toVariant()},
             {"RESLIQ_95", M("100").toVariant()},    {"RELI_IIVA", M("90").toVariant()},
             {"COMP_ANTER", M("-1.5").toVariant()},  {"FALTA_IBAN", "S"}};
    // The holder is one string, surname first, divided at the comma. Vowels lose their accent and
    // letters become capitals, but the Ñ has to survive.
    o.Ini = {{"I_TITULAR", "Pérez Núñez, Ana María"}, {"I_CLA_ACT", "1"}, {"I_ACTIV", "Comercio"}};
    o.Bases = M("1000");
    tM72Opcions v;
    // Puts the initial boxes in place before the accounting values are laid over them; the counts
    // further down depend on this call.
    InicialitzaCaselles390(v);
    QStringList linies;
    OmpleCaselles390DeComptabilitat(o, "B12345674", "U", v, linies);
    const auto casella = [&v](int c) { return Money::fromVariant(v.fBuscaValorOpcio(CampCasella390(c))); };
    EXPECT_EQ(casella(5), M("1000"));
    EXPECT_EQ(casella(6), M("210"));
    EXPECT_EQ(casella(647), Money());
    EXPECT_EQ(casella(48), M("3000")) << "as accounting gives it, not 190 + 603 + 605";
    EXPECT_EQ(casella(605), M("2999"));
    EXPECT_EQ(casella(99), M("1000"));
    EXPECT_EQ(v.fBuscaValorOpcio("D_NOMR01").toString(), "ANA MARIA");
    EXPECT_EQ(v.fBuscaValorOpcio("D_APER01").toString(), "PEREZ NUÑEZ");
    EXPECT_EQ(v.fBuscaValorOpcio("D_AC00").toString(), "COMERCIO");
    EXPECT_EQ(v.fBuscaValorOpcio("D_DA00").toString(), "N");
    EXPECT_EQ(linies, (QStringList{"Para un resultado de liquidación a devolver es necesario el CCC de la empresa (se ha "
                                   "cambiado por 'A Compensar')",
                                   "Diferencias entre Liquidaciones y Declaraciones en casilla [95] (100 / 90)",
                                   "Importe negativo en casilla 85 (Pág. 6 - 7 Comp. ej. ant.) : " + MonedaATexte(M("-1.5"))}));
    EXPECT_EQ(v.Count(), 419 + 13) << "the initial boxes, [597], the flags, activity, representative and user";
    tM72Opcions inicials;
    InicialitzaCaselles390(inicials);
    EXPECT_EQ(inicials.Count(), 419);
    EXPECT_EQ(inicials.fBuscaValorOpcio("D_9_117").toString(), "");

    // A natural person without a representative of his own: the first line is cleared.
    tM72Opcions p;
    QStringList l;
    // The representative's tax number is now the declarant's own, so he represents himself and the
    // first line has to be blank, with a null date.
    o.Ini.insert("I_NIF_REP", "12345678Z");
    OmpleCaselles390DeComptabilitat(o, "12345678Z", "U", p, l);
    EXPECT_EQ(p.fBuscaValorOpcio("D_NOMR01").toString(), "");
    EXPECT_TRUE(p.fBuscaValorOpcio("D_FEPR01").isNull());

    tTXErrorsImportacio errors;
    // Two calls for the same company must share one heading, and the numbering goes on: 1 for the
    // heading, 2 for a, 3 for b.
    AfegeixLiniesEmpresa390(errors, 1, "Bodegas SL", {"a"});
    AfegeixLiniesEmpresa390(errors, 1, "Bodegas SL", {"b"});
    auto q = errors.Connexio->Open("SELECT NUMERO,ERRORES FROM TEMPORAL ORDER BY NUMERO");
    QStringList files;
    while (q->Next())
        files << q->Value(0).toString() + u' ' + q->Value(1).toString();
    EXPECT_EQ(files, (QStringList{"1 Empresa 0001 - Bodegas SL", "2 a", "3 b"}));
}

TEST_P(Importacio390Test, CopiesCarryTheIdentificationOrEveryField)
{
    // Mixes identification, an amount, a reference and a date, so the copies below can show which
    // kind of field each of them carries.
    D390(0, {{"D_AC00", "COMERCIO"}, {"D_CL00", 1}, {"D_NOMR01", "JUAN"}, {"D_005", V("100")}, {"D_REF_COMP", "X"},
             {"D_FEPR01", QDate(2010, 1, 2)}});
    D390(1, {{"D_005", V("7")}});
    // Source and destination lie in the same database, and the last two arguments are their
    // numbers: from 0 into 1. The 7 already there has to give way to 100.
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peAnual, tdi_Normal, Connexio(), peAnual,
                                             tdi_ComplementariaoSustitutiva, 0, 1));
    EXPECT_EQ(Text("D_AC00", 1), "COMERCIO");
    EXPECT_EQ(Casella(5, 1), M("100")) << "the normal return into the complementary one: every field";
    EXPECT_EQ(Text("D_REF_COMP", 1), "") << "but the reference";
    EXPECT_EQ(Camp("D_FEPR01", 1).toDate(), QDate(2010, 1, 2));

    // From the previous year's 390 only the identification.
    DbConnection& anterior = ObreAnyAnterior();
    // The previous year's database is a separate connection that SetUp does not clean, so its
    // returns are deleted here. The company is inserted only if missing, and the query sits in its
    // own block so that it is closed before the next statements.
    anterior.ExecSQL("DELETE FROM TX390 WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
    {
        auto q = anterior.Open("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}}));
        if (q->Next() && q->Value(0).toInt() == 0)
            Empresa(anterior, cEmpresa);
    }
    Declaracio(anterior, "390", cEmpresa, "AN", 0, {{"D_AC00", "HOSTELERIA"}, {"D_005", V("555")}});
    // A filing date is what marks a return as presented, and so closed to later copies.
    Connexio().ExecSQL("UPDATE TX390 SET D_FECHA=:f WHERE D_EMPRESA=:e AND D_NUM_DEC=1",
                       DbParams({{"f", QDate(2019, 1, 30)}, {"e", cEmpresa}}));
    // Coming from another year, the 555 must not replace the 100 already stored. The source has no
    // D_FEPR01, and that emptiness is copied as well.
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peAnual, tdi_Ultima, anterior, peAnual, tdi_Normal, 0, 0));
    EXPECT_EQ(Text("D_AC00", 0), "HOSTELERIA");
    EXPECT_EQ(Casella(5, 0), M("100")) << "amounts stay";
    EXPECT_TRUE(Camp("D_FEPR01", 0).isNull()) << "an empty date, not a zero date";
    EXPECT_EQ(Text("D_AC00", 1), "COMERCIO") << "presented: untouched";

    // Into the last return of each company: of three, only the highest unpresented one.
    D390(2);
    // A new text in the source tells this copy from the former one: a return that still shows the
    // old text was not written to.
    anterior.ExecSQL("UPDATE TX390 SET D_AC00='TURISMO' WHERE D_EMPRESA=:e", DbParams({{"e", cEmpresa}}));
    // Number 1 is presented and number 2 is the highest still open, so it alone changes and number
    // 0 keeps its text.
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, cEmpresa, peAnual, tdi_Ultima, anterior, peAnual, tdi_Ultima, 0, 0));
    EXPECT_EQ(Text("D_AC00", 2), "TURISMO");
    EXPECT_EQ(Text("D_AC00", 0), "HOSTELERIA");
}

// Runs the fixture's tests once per engine; the accounting boxes test is a plain TEST and runs a
// single time.
INSTANTIATE_TEST_SUITE_P(Motors, Importacio390Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
