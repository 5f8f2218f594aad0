// The 2017 importers of models 111, 115, 123 and 190 on a company of the 2017 schema of each
// engine: a copy into declaration 1 deducting exactly the result of declaration 0 (nothing into a
// declaration 0), the payroll origin's switches and run through the converter's launcher, the
// 23-character payee key of model 190 and the perceptions it selects. Each case keeps to company
// numbers of its own.

#include "ConvertidorRetencions2017.h"
#include "Empresa2017Fixture.h"
#include "M72.BD.SQL.h"
#include "M72.TrarDef.h"
#include "TX.Importacio111.h"
#include "TX.ImportacioRetencions2017.h"
#include "TX.ProcesImportacio2017.h"

#include <gtest/gtest.h>

namespace {

// Adds to the engine fixture the means to write rows and read boxes back. Table and column names
// are built from the model number, so "111" leads to TX111 and to the flag E_111.
class Retencions2017Test : public Empresa2017Test {
protected:
    // Uses each name both as column and as placeholder: {{"A", 1}, {"B", 2}} becomes "(A,B) VALUES
    // (:A,:B)". The values are bound, so dates, amounts and nulls need no engine-specific text. A
    // column may appear only once in parCamps, since an INSERT that names it twice is rejected.
    void Fila(const QString& parTaula, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        QStringList camps, valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            valors << u':' + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + camps.join(u',') + ") VALUES (" + valors.join(u',') + u')',
                           params);
    }
    void Declaracio(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QList<std::pair<QString, QVariant>>& parCamps = {})
    {
        // The company row is written with its first declaration only, so a second declaration of
        // the same company does not insert it twice. Its E_ flag is therefore that of the model
        // first declared.
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=%1").arg(parEmpresa)).toInt() == 0)
            Fila("TXEMP", {{"E_NUMERO", parEmpresa}, {"E_NOMBRE", QStringLiteral("EMPRESA %1").arg(parEmpresa)},
                           {"E_NIF", "B20202020"}, {"E_" + parModel, "S"}});
        // The three key columns are set here, so parCamps must not contain them again.
        QList<std::pair<QString, QVariant>> camps = {
            {"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", parNumDec}};
        camps << parCamps;
        Fila("TX" + parModel, camps);
    }
    // A missing row and a null box both read as zero, so a comparison with Money() accepts either
    // of them.
    Money Casella(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec, const QString& parCamp)
    {
        // A column or table name cannot be a bound parameter, so these go into the text and only
        // the key values are bound.
        auto query = Connexio().Open("SELECT " + parCamp + " FROM TX" + parModel
                                         + " WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=:n",
                                     DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec}}));
        return query->Next() && !query->Value(0).isNull() ? Money::fromVariant(query->Value(0)) : Money();
    }
    // Amounts are given as text so that they reach Money as exact decimals, without passing
    // through a double.
    static QVariant M(const char* parImport) { return Money::fromString(QString::fromLatin1(parImport)).toVariant(); }
};

// "ORIGINAL" into declaration 1: the box of earlier results is the result box of declaration 0
// (115 never negative), then the model's result follows from it.
TEST_P(Retencions2017Test, ACopyIntoDeclarationOneDeductsTheResultOfDeclarationZero)
{
    const ed2017::tTX72ProcessosImportacio111 i111;
    const ed2017::tTX72ProcessosImportacio115 i115;
    const ed2017::tTX72ProcessosImportacio123 i123;
    // deduir and resultat are the amounts expected in declaration 1, in the boxes named by
    // casellaDeduir and casellaResultat. The last pair of origen has to be the result box, because
    // the final check of the loop compares declaration 0 with origen.last().
    const struct {
        const tTXProcessosImportacio* importador;
        const char* model;
        int empresa;
        QList<std::pair<QString, QVariant>> origen;
        const char* deduir;
        const char* resultat;
        const char* casellaDeduir;
        const char* casellaResultat;
    } casos[] = {
        {&i111, "111", 901, {{"D_003", M("250.00")}, {"D_028", M("250.00")}, {"D_030", M("250.00")}}, "250.00", "0.00",
         "D_029", "D_030"},
        {&i111, "111", 902, {{"D_003", M("250.00")}, {"D_028", M("250.00")}, {"D_029", M("300.00")}, {"D_030", M("-50.00")}},
         "-50.00", "300.00", "D_029", "D_030"},
        {&i115, "115", 903, {{"D_003", M("10.00")}, {"D_004", M("20.00")}, {"D_005", M("-10.00")}}, "0.00", "10.00",
         "D_004", "D_005"},
        {&i115, "115", 904, {{"D_003", M("40.00")}, {"D_005", M("40.00")}}, "40.00", "0.00", "D_004", "D_005"},
        {&i123, "123", 905, {{"D_003", M("60.00")}, {"D_005", M("15.00")}, {"D_006", M("75.00")}, {"D_008", M("75.00")}},
         "75.00", "0.00", "D_007", "D_008"},
    };
    for (const auto& c : casos) {
        const QString model = QLatin1String(c.model);
        Declaracio(model, c.empresa, "2T", 0, c.origen);
        // The 999.00 is a value that no case expects. If the import left the box alone or added to
        // it, the comparison below would show it.
        Declaracio(model, c.empresa, "2T", 1, {{QLatin1String(c.casellaDeduir), M("999.00")}});
        // An assertion, not an expectation: after a failed import the boxes read below would mean
        // nothing.
        ASSERT_TRUE(c.importador->ImportaDePeriode(*context, c.empresa, peTrimestre2, tdi_Normal, Connexio(), peTrimestre2,
                                                   tdi_ComplementariaoSustitutiva, 0, 1))
            << c.empresa;
        // Company 903 shows the floor of model 115: declaration 0 ends at -10.00, yet 0.00 is
        // deducted. Company 902 shows that model 111 has no such floor, as its -50.00 is carried
        // over with its sign.
        EXPECT_EQ(Casella(model, c.empresa, "2T", 1, QLatin1String(c.casellaDeduir)),
                  Money::fromString(QString::fromLatin1(c.deduir)))
            << c.empresa;
        // For company 902 the result is 250.00 - (-50.00) = 300.00, and for 903 it is 10.00 - 0.00
        // = 10.00. In the other three cases the deduction equals the amount copied and leaves
        // 0.00.
        EXPECT_EQ(Casella(model, c.empresa, "2T", 1, QLatin1String(c.casellaResultat)),
                  Money::fromString(QString::fromLatin1(c.resultat)))
            << c.empresa;
        // Declaration 0 is left as it was.
        EXPECT_EQ(Casella(model, c.empresa, "2T", 0, QLatin1String(c.casellaResultat)),
                  Money::fromVariant(c.origen.last().second))
            << c.empresa;
    }
}

// The same copy into a declaration 0 (from the period before) deducts nothing.
TEST_P(Retencions2017Test, ACopyIntoDeclarationZeroDeductsNothing)
{
    const ed2017::tTX72ProcessosImportacio111 importador;
    Declaracio("111", 911, "1T", 0, {{"D_003", M("80.00")}, {"D_028", M("80.00")}, {"D_030", M("80.00")}});
    // The target starts with 5.00 in the deduction box, so the zero expected below has to come
    // from the import and not from an untouched row.
    Declaracio("111", 911, "2T", 0, {{"D_029", M("5.00")}});
    ASSERT_TRUE(importador.ImportaDePeriode(*context, 911, peTrimestre1, tdi_Ultima, Connexio(), peTrimestre2, tdi_Ultima,
                                            0, 0));
    EXPECT_EQ(Casella("111", 911, "2T", 0, "D_029"), Money());
    // With nothing deducted the whole amount stays as the result: 80.00 - 0.00 = 80.00.
    EXPECT_EQ(Casella("111", 911, "2T", 0, "D_030"), Money(80));
    // The rule is also called directly: 12.00 for declaration 0 gives zero, and a null result for
    // declaration 1 gives zero as well.
    EXPECT_EQ(ed2017::ResultatAnteriorCopia(M("12.00"), 0, true), Money());
    EXPECT_EQ(ed2017::ResultatAnteriorCopia(QVariant(), 1, true), Money());
}

// The switches of every case: " -n" and " -c" only for one company; Catalan; the connection
// switches always for 111, for 190 only on MySQL.
TEST(Switches2017Test, TheConverterLineFollowsTheCompanyTheDeclarationTheLanguageAndTheEngine)
{
    // The text is expected back unchanged, including its double blank before -dE and the blank at
    // its end. The lines are compared whole, so the spacing counts too.
    const QString connexio = QStringLiteral("-sdb.local -ugestor -efirebird  -dE ");
    // A company of -1 stands for all of them and yields no -n. The period appears as two
    // characters: 03 for a month, 4T for a quarter, AN for the year. Language 2 adds -icat and
    // language 1 adds nothing.
    const struct {
        const char* model;
        int empresa;
        tPeriode periode;
        bool complementaria;
        int idioma;
        bool mysql;
        const char* linia;
    } casos[] = {
        {"111", -1, peTrimestre1, false, 1, false, " -o111  -j1 -a2017 -m1T -zX -sdb.local -ugestor -efirebird  -dE "},
        {"111", 5, peMes03, true, 1, false, " -o111  -j1 -a2017 -n5 -m03 -zX -c -sdb.local -ugestor -efirebird  -dE "},
        {"111", 5, peTrimestre4, false, 2, true,
         " -o111  -j1 -a2017 -n5 -m4T -zX -icat -sdb.local -ugestor -efirebird  -dE "},
        {"190", -1, peAnual, false, 1, false, " -o190  -j1 -a2017 -mAN -zX"},
        {"190", 5, peAnual, true, 2, false, " -o190  -j1 -a2017 -n5 -mAN -zX -c -icat"},
        {"190", 5, peAnual, false, 1, true, " -o190  -j1 -a2017 -n5 -mAN -zX -sdb.local -ugestor -efirebird  -dE "},
    };
    for (const auto& c : casos) {
        const ed2017::tImportacioConvertidor2017 importacio{QLatin1String(c.model), c.empresa, c.periode, c.complementaria};
        EXPECT_EQ(ed2017::SwitchesImportacioConvertidor(importacio, 1, "2017", "X", c.idioma, c.mysql, connexio),
                  QLatin1String(c.linia))
            << c.model << " " << c.empresa;
    }
}

// From the main context: the open company, exercise, user and connection; never the password.
TEST_P(Retencions2017Test, TheSwitchesFromTheContextCarryNoPassword)
{
    // The server text is a list of fields separated by the character with code 1, and the password
    // is the third. value(2) gives an empty text when there are fewer fields.
    const QString clau = context->IPServidor.split(QChar(1)).value(2);
    const QString linia =
        ed2017::SwitchesImportacioConvertidor({QStringLiteral("111"), 5, peTrimestre2, true}, *context);
    // Only the beginning is compared, because what follows -s depends on the connection of the
    // engine under test.
    EXPECT_TRUE(linia.startsWith(" -o111  -j5 -a2017 -n5 -m2T -zPROVES -c -s")) << linia.toStdString();
    EXPECT_TRUE(linia.contains(GetParam() == te_MySql ? " -emysql " : " -efirebird ")) << linia.toStdString();
    // contains() is true for an empty text, so without this condition a connection that has no
    // password would fail the check.
    if (!clau.isEmpty())
        EXPECT_FALSE(linia.contains(clau)) << linia.toStdString();
    // The blank before -p makes this a search for the switch itself, not for the same letters
    // inside another value.
    EXPECT_FALSE(linia.contains(" -p")) << linia.toStdString();
    const QString linia190 = ed2017::SwitchesImportacioConvertidor({QStringLiteral("190"), -1, peAnual, false}, *context);
    EXPECT_EQ(linia190.contains(" -s"), GetParam() == te_MySql) << linia190.toStdString();
}

// The payroll origin: one item, text 25804, answer "SALARO7", preferred before the perceptions;
// its run is the launcher's once, and a launcher that did not run the converter fails the import.
TEST_P(Retencions2017Test, ThePayrollOriginRunsTheConverterOnceAndReportsItsFailure)
{
    const ed2017::tTX72ProcessosImportacio111 importador;
    Declaracio("111", 921, "3T", 0);
    ed2017::tTXProcesImportacio proces(importador);
    const tM72Opcions constants = DbParams({{"EmpresaFormulari", 921}, {"PeriodeFormulari", int(peTrimestre3)},
                                            {"ComplementariaFormulari", false}, {"NomPestanyaFormulari", "pestanya1"}});
    // If no question is called "Origen" this object keeps its defaults, and the assertion on the
    // count of answers stops the test.
    tM72DialegDefObjecteFormulari origen;
    for (const auto& o : proces.DefineixPreguntes(context, constants))
        if (o.Name == QLatin1String("Origen"))
            origen = o;
    // Answers and labels are parallel lists separated by '$'. The label text carries one extra
    // character in front, which mid(1) drops so that both lists share the same positions.
    const QStringList respostes = origen.ValorsResultatRadiooCombo.split(u'$');
    const QStringList textos = origen.TexteLabelSenseTag.mid(1).split(u'$');
    // The count is made on whole items after the split, so an answer such as SALARO7M61 would not
    // be taken for SALARO7.
    ASSERT_EQ(respostes.count("SALARO7"), 1) << origen.ValorsResultatRadiooCombo.toStdString();
    EXPECT_FALSE(respostes.contains("SALARO7M61"));
    EXPECT_EQ(textos.value(respostes.indexOf("SALARO7")), TextImportacio(25804));
    EXPECT_EQ(respostes.value(origen.ItemIndexPredefinitRadiooCombo), "SALARO7");

    QStringList crides;
    bool resposta = true;
    // The launcher is a hook shared beyond this test, so its former value is kept here and put
    // back at the end.
    tTXExecutaConvertidor anterior = ExecutaConvertidorGeneracioAnterior();
    ExecutaConvertidorGeneracioAnterior() = [&](const QString& parPrograma, const QString& parLinia) {
        crides << parPrograma + u'|' + parLinia;
        return resposta;
    };
    for (bool converteix : {true, false}) {
        resposta = converteix;
        crides.clear();
        tM72ParemetresProces p;
        p.Thread = context;
        p.Opcions = DbParams({{"EmpresaFormulari", 921}, {"PeriodeFormulari", int(peTrimestre3)},
                              {"ComplementariaFormulari", true}, {"Origen", "SALARO7"}});
        proces.ExecutaProces(p);
        ASSERT_EQ(crides.size(), 1);
        // -j5 is the company open in the context and -n921 the one chosen in the form, so the two
        // switches must not be mixed up.
        EXPECT_TRUE(crides.first().startsWith("TX| -o111  -j5 -a2017 -n921 -m3T -zPROVES -c ")) << crides.first().toStdString();
        // The launcher's answer decides the result of the process: true ends in rp_Ok and false in
        // rp_Cancelat.
        EXPECT_EQ(p.Resultat, converteix ? rp_Ok : rp_Cancelat);
    }
    // Every company: once, neither " -n" nor " -c", after the confirmation of the current process.
    {
        crides.clear();
        resposta = true;
        tM72ParemetresProces p;
        p.Thread = context;
        p.Opcions = DbParams({{"EmpresaFormulari", -1}, {"PeriodeFormulari", int(peTrimestre3)},
                              {"ComplementariaFormulari", true}, {"Origen", "SALARO7"}});
        proces.ExecutaProces(p);
        // The first run only asks. The launcher has not been called yet, and the process returns
        // rp_ContinuaPreguntes with the question as its text.
        EXPECT_TRUE(crides.isEmpty());
        EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
        EXPECT_EQ(p.DialegDescripcio.toString(), TextImportacio(25754, {"SALARO7", "3T"}));
        // The answer is added to the options of the same parameters object, and the second run
        // finds it there and goes on to the launcher.
        p.Opcions.fPosaValorOpcio("{ResultadoDialogoConfirmacion}", "S");
        proces.ExecutaProces(p);
        ASSERT_EQ(crides.size(), 1);
        // -m3T directly after -a2017 proves that there is no -n, and -s directly after -zPROVES
        // that there is no -c, although ComplementariaFormulari is true.
        EXPECT_TRUE(crides.first().startsWith("TX| -o111  -j5 -a2017 -m3T -zPROVES -s")) << crides.first().toStdString();
        EXPECT_EQ(p.Resultat, rp_Ok);
    }
    // Without a launcher the user is told (47900) and the import fails.
    ExecutaConvertidorGeneracioAnterior() = nullptr;
    QStringList avisos;
    auto avis = EntornImportacio().Avis;
    EntornImportacio().Avis = [&](const QString& parText) { avisos << parText; };
    EXPECT_FALSE(importador.Importa1EmpresaDeSALARO7(-1, nullptr, peTrimestre3, false, 0));
    // Comparing the whole list also proves that the user is told once and not several times.
    EXPECT_EQ(avisos, QStringList({TextImportacio(47900)}));
    EntornImportacio().Avis = avis;
    ExecutaConvertidorGeneracioAnterior() = anterior;
}

// The function returns a zero-based position in the list it is given, not an origin. In the four
// lists headed by the previous period the answer is 1, so that origin gives way to the one behind
// it.
TEST(Preferencia2017Test, ThePayrollOriginComesAfterModulesAndCommercialAndBeforeNetWorthAndPerceptions)
{
    using L = QList<tTXTipusImportacionsDisponibles>;
    EXPECT_EQ(ed2017::ItemPreseleccionat2017(L{tTXImportacio_Original, tTXImportacio_SALARO7}), 0);
    EXPECT_EQ(ed2017::ItemPreseleccionat2017(
                  L{tTXImportacio_PeriodeAnterior, tTXImportacio_SALARO7, tTXImportacio_AcumulaPercepcions}),
              1);
    // KORVA7 at position 1 wins over SALARO7 at position 2, while the list before has SALARO7
    // winning over the perceptions.
    EXPECT_EQ(ed2017::ItemPreseleccionat2017(L{tTXImportacio_PeriodeAnterior, tTXImportacio_KORVA7, tTXImportacio_SALARO7}),
              1);
    EXPECT_EQ(ed2017::ItemPreseleccionat2017(L{tTXImportacio_PeriodeAnterior, tTXImportacio_LEDGA7, tTXImportacio_Moduls}),
              1);
    EXPECT_EQ(ed2017::ItemPreseleccionat2017(L{tTXImportacio_PeriodeAnterior, tTXImportacio_AcumulaPercepcions}), 1);
}

// Company 5, AN, declaration 0, 12345678Z, key A, subkey 1, year 2017, and back.
TEST(ClauPerceptor190Test, TheKeyIsTwentyThreeCharactersAndReadsBack)
{
    const QString clau = ed2017::ClauPerceptor190(5, "AN", 0, "12345678Z", "A", 1, 2017);
    // The widths are company 4, period 2, declaration 1, NIF 9, key 1, subkey 2 and year 4, which
    // add up to 23. Company and subkey are filled with blanks on the right, hence "5   " and "1 ".
    EXPECT_EQ(clau, "5   AN012345678ZA1 2017");
    EXPECT_EQ(clau.size(), 23);
    const ed2017::tPerceptor190 p = ed2017::LlegeixClauPerceptor190(clau);
    EXPECT_EQ(p.Nif, "12345678Z");
    EXPECT_EQ(p.Clau, "A");
    EXPECT_EQ(p.Subclau, 1);
    EXPECT_EQ(p.Exercici, 2017);
}

// The perceptions of one payee, picked by its 2017 key, fill its row of declaration 1 only.
TEST_P(Retencions2017Test, ThePerceptionsOfOnePayeeFillItsRowOfDeclarationOne)
{
    const ed2017::tTX72ProcessosImportacio190 importador;
    // Both declarations get the same two payees with zero amounts. Of these four rows only one may
    // change.
    for (int numDec : {0, 1}) {
        Declaracio("190", 931, "AN", numDec);
        for (const char* nif : {"12345678Z", "87654321X"})
            Fila("TX190A", {{"R_EMPRESA", 931}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", numDec}, {"R_NIF_DEC", nif},
                            {"R_NOMBRE", "PERCEPTOR"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1}, {"R_EJER_DEV", 2017},
                            {"R_PER_DIN", M("0.00")}, {"R_RET_PRAC", M("0.00")}});
    }
    int linia = 0;
    // Both payees have a perception of the same amounts, so an import that ignored the key would
    // also fill the row of the second one.
    for (const char* nif : {"12345678Z", "87654321X"})
        Fila("TXPER", {{"P_EMPRESA", 931}, {"P_MODELO", 190}, {"P_NIF_PER", nif}, {"P_LINEA", ++linia},
                       {"P_CLAVE", "A"}, {"P_SUBCLAVE", 1}, {"P_EJER_DEV", 2017}, {"P_MODALID", 1},
                       {"P_FECHA", QDate(2017, 3, 31)}, {"P_BASE_RET", M("1000.00")}, {"P_IMP_RET", M("150.00")}});
    const QString clau = ed2017::ClauPerceptor190(931, "AN", 1, "12345678Z", "A", 1, 2017);
    ASSERT_TRUE(importador.ImportaPercepcions(*context, 931, peAnual, true, 7, clau));
    // A missing row gives -1 in both amounts, so it cannot be mistaken for a row that is still at
    // zero.
    const auto percepcio = [&](int parNumDec, const char* parNif) {
        auto q = Connexio().Open("SELECT R_PER_DIN,R_RET_PRAC FROM TX190A WHERE R_EMPRESA=931 AND R_NUM_DEC=:n AND "
                                 "R_NIF_DEC=:nif",
                                 DbParams({{"n", parNumDec}, {"nif", parNif}}));
        return q->Next() ? std::pair{Money::fromVariant(q->Value(0)), Money::fromVariant(q->Value(1))}
                         : std::pair{Money(-1), Money(-1)};
    };
    EXPECT_EQ(percepcio(1, "12345678Z"), std::pair(Money(1000), Money(150)));
    EXPECT_EQ(percepcio(1, "87654321X"), std::pair(Money(), Money()));
    EXPECT_EQ(percepcio(0, "12345678Z"), std::pair(Money(), Money()));
    // The total of the declaration follows from the one row filled. With both payees it would be
    // 2000.
    EXPECT_EQ(Casella("190", 931, "AN", 1, "D_002"), Money(1000));
}

// Each TEST_P above runs once per engine, while the plain TEST cases need no database and run
// once.
INSTANTIATE_TEST_SUITE_P(Engines, Retencions2017Test, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
