// The old evaluator's function library over a report's aliases: tables written by python3-dbf,
// fields by kind and at end of data, the text and date functions, the amount in words in
// Spanish and Catalan, and the users' names read through a handle of their own.

#include "support/EvaluatorRendering.h"

#include "AliasDef.h"
#include "AvaluadorFuncions.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "OldDataFixture.h"
#include "ResourceLibrary.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Evaluates library functions against a real table on disk. The fixture has Python write a
// two-record dBase file, opens it, publishes it under the alias "cli" and gives the alias list to
// the evaluator, so formulas read whichever record the table stands on and the tests move it with
// Next(). The amounts in words depend on a context the evaluator points to, and one test calls the
// word functions directly, without fixture or texts. The last test adds a users' table and the
// function that looks names up in it.
class EvaluatorFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        fDades = std::make_unique<OldDataFixture>();
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        // The first record has a value in each field; the second has an empty name and nulls, for
        // the empty-value checks. A failed script ends SetUp here and the test body is not run,
        // though TearDown is, with its pointers still null.
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import dbf,sys,datetime\n"
                                      "t=dbf.Table(sys.argv[1], 'NOMBRE C(20); IMPORTE N(10,2); UNIDADES N(5,0); "
                                      "FECHA D; ACTIVO L', dbf_type='db3', codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n"
                                      "t.append(('Camión Pérez', 12.5, 3, datetime.date(2024, 3, 1), True))\n"
                                      "t.append(('', None, None, None, None))\n"
                                      "t.close()\n"),
                       fDades->Local(QStringLiteral("CLIENTE.DBF"))}),
                  0);
        fTaula = std::make_unique<NouTTableInforme>(nullptr);
        fTaula->Subdir = OldDataFixture::Carpeta();
        fTaula->TableName = QStringLiteral("CLIENTE.DBF");
        fTaula->Obre();
        fTaula->Taula()->First();
        fAliases = std::make_unique<TLlistaAliases>(nullptr);
        // The list receives a plain pointer to the table, which the fixture goes on owning.
        fAliases->AfegeixAlias(QStringLiteral("cli"), fTaula.get(), true);
        fAval.SetLlistaAliases(fAliases.get());
    }
    void TearDown() override
    {
        // Taken down in reverse order of use: the evaluator lets go of the list, the list goes
        // before the table it points to, and the folder with the file goes last.
        fAval.SetLlistaAliases(nullptr);
        fAliases.reset();
        fTaula.reset();
        fDades.reset();
    }
    QString Avalua(const char* parFormula) { return AvaluaAntic(fAval, QString::fromUtf8(parFormula)); }

    std::unique_ptr<OldDataFixture> fDades;
    std::unique_ptr<NouTTableInforme> fTaula;
    std::unique_ptr<TLlistaAliases> fAliases;
    TAvaluadorBasic fAval;
};

TEST_F(EvaluatorFunctions, FieldsGiveTheirKindAndTheEmptyValueOfTheirTypeAtEndOfData)
{
    EXPECT_EQ(Avalua("CLI.NOMBRE"), "'Camión Pérez'");
    EXPECT_EQ(Avalua("cli.IMPORTE * 2"), "25 Double");
    // A field can be named without its alias. UNIDADES has no decimals, so it stays an Integer,
    // whereas IMPORTE above gives a Double.
    EXPECT_EQ(Avalua("UNIDADES + 1"), "4 Integer");
    EXPECT_EQ(Avalua("DTOS(FECHA)"), "'20240301'");
    EXPECT_EQ(Avalua("ACTIVO"), "true");
    EXPECT_EQ(Avalua("RECNO"), "1 Integer");
    EXPECT_EQ(Avalua("EOF('CLI')"), "false");
    EXPECT_EQ(Avalua("ES_NULO('CLI.NOMBRE')"), "false");
    EXPECT_EQ(Avalua("CLI.NADA"), "error 41010");
    EXPECT_EQ(Avalua("CLI.NOMBRE := 'x'"), "error 41005");

    fTaula->Taula()->Next();
    EXPECT_EQ(Avalua("ES_NULO('NOMBRE')"), "true");
    // A null amount becomes a 0 of kind Byte and not Double, and DTOS still refuses it, while the
    // null date gives an empty text.
    EXPECT_EQ(Avalua("IMPORTE"), "0 Byte");
    EXPECT_EQ(Avalua("DTOS(IMPORTE)"), "error 41007");
    EXPECT_EQ(Avalua("DTOS(FECHA)"), "''");
    EXPECT_EQ(Avalua("ACTIVO"), "false");
    // Moves past the second and last record.
    fTaula->Taula()->Next();
    ASSERT_TRUE(fTaula->Taula()->Eof());
    // At end of data a text field gives a single blank, not an empty text, hence length 1 here and
    // nothing after TRIM.
    EXPECT_EQ(Avalua("LEN(NOMBRE)"), "1 Integer");
    EXPECT_EQ(Avalua("TRIM(NOMBRE)"), "''");
    EXPECT_EQ(Avalua("EOF('CLI')"), "true");
    // An alias that does not exist counts as being at its end and raises no error.
    EXPECT_EQ(Avalua("EOF('OTRA')"), "true");
}

TEST_F(EvaluatorFunctions, TextDateAndNumberFunctionsCheckTheKindsOfTheirArguments)
{
    // Some results need working out. PAD adds the whole filler once for each missing position, so
    // 5 - 3 = 2 gives 'abc' + 'ab' + 'ab', longer than asked. Searching for an empty text gives 0
    // with AT but length + 1 with RAT. Mod takes the sign of its first number. Left cuts 2.7 down
    // to 2 but refuses the Word that Month returns. DAYOFWEEK counts Sunday as 1. STRTRAN does not
    // search again in what it has just put in.
    const struct {
        const char* Formula;
        const char* Esperat;
    } casos[] = {
        {"PAD('abc', 5, 'ab')", "'abcabab'"}, {"PAD('abcdef', 4)", "'abcd'"},     {"PADL('7', 3, '0')", "'007'"},
        {"PAD('abc', 5, 1)", "error 41007"},  {"PAD('abc', 2.0)", "error 41007"}, {"RAT('', 'abc')", "4 Integer"},
        {"RAT('b', 'abcb')", "4 Integer"},    {"AT('', 'abc')", "0 Integer"},     {"CHR(256)", "''"},
        {"CHR(65)", "'A'"},                   {"CHR('A')", "error 41007"},        {"Str(12345, 3)", "'123'"},
        {"Str(42, 5)", "'   42'"},            {"Str('a')", "error 41007"},        {"Right('abc', 5)", "'abc'"},
        {"Right('abc', 0)", "error 41007"},   {"Left('abc', 2.7)", "'ab'"},       {"Left('abc', -1)", "''"},
        {"Substr('abc', 4, 1)", "''"},        {"Mod(-7, 3)", "-1 Integer"},       {"Mod(7.5, 2)", "error 41007"},
        {"Mod(7, 0)", "error 41005"},         {"Int(-2.7)", "-2 Double"},         {"ABS(-3)", "3 Double"},
        {"Sqrt(16)", "4 Double"},             {"Sqrt(-1)", "error 41005"},        {"Val('x')", "0 Double"},
        {"Month(CTOD('05/03/2024'))", "3 Word"}, {"Left('abc', Month(CTOD('05/03/2024')))", "error 41007"},
        {"Year(CTOD('05/03/89'))", "1989 Word"}, {"Year(CTOD('5/3/24'))", "2024 Word"},
        {"Day(CTOD('05/03/2024'))", "5 Word"},   {"DTOS(CTOD(''))", "''"},         {"DTOS(0)", "''"},
        {"DTOS(0.0)", "error 41007"},          {"DTOC(CTOD('05/03/2024'))", "'05/03/24'"},
        {"DAYOFWEEK('20240303')", "1 Word"},   {"DAYOFWEEK('20241303')", "error 41005"},
        {"STRTRAN('aaa', 'a', 'aa')", "'aaaaaa'"}, {"STRTRAN('abc', '', 'x')", "'abc'"},
        {"LTRIM('  a ')", "'a '"},             {"ALLTRIM(#9'a'#13)", "'a'"},       {"UPPER(12)", "'12'"},
        {"LOWER('ÀB')", "'àb'"},               {"Round(-2.5)", "-3 Double"},      {"Round(1234.5678, 2)", "1234.57 Double"},
        {"Round(CTOD('05/03/2024'))", "error 41007"}, {"ES_NULO(1)", "error 41007"}, {"Cierto := 1", "error 41005"},
    };
    // The rows share one evaluator, and many of them fail by design, so each row also shows that
    // an earlier error does not spoil the next formula.
    for (const auto& c : casos)
        EXPECT_EQ(Avalua(c.Formula), QString::fromUtf8(c.Esperat)) << c.Formula;
}

TEST_F(EvaluatorFunctions, AmountsInWordsInSpanishAndCatalan)
{
    const QString iguals(55, u'=');
    // The second argument picks the line, and without a third a line is 55 characters wide. Zero
    // has no words, so both lines are filler alone.
    EXPECT_EQ(Avalua("CANT_LETRAS(0, 1)"), u'\'' + iguals + u'\'');
    EXPECT_EQ(Avalua("CANT_LETRAS(0, 2)"), u'\'' + iguals + u'\'');
    // Strips the quotes added by the rendering and then the filler at the end, leaving only the
    // words.
    const auto linia1 = [&](const char* parFormula) {
        QString r = Avalua(parFormula);
        r = r.mid(1, r.size() - 2);
        while (r.endsWith(u'='))
            r.chop(1);
        return r;
    };
    EXPECT_EQ(linia1("CANT_LETRAS(1000000, 1)"), "UN MILLON EUROS");
    EXPECT_EQ(linia1("CANT_LETRAS(2000000, 1)"), "DOS MILLONES EUROS");
    EXPECT_EQ(linia1("CANT_LETRAS(1, 1)"), "UN EURO");
    EXPECT_EQ(linia1("CANT_LETRAS(0.35, 1)"), "TREINTA Y CINCO CENTIMOS");
    EXPECT_EQ(linia1("CANT_LETRAS(1521.07, 1)"), "MIL QUINIENTOS VEINTIUN EUROS CON SIETE CENTIMOS");
    // The sign is dropped: a negative amount reads like a positive one.
    EXPECT_EQ(linia1("CANT_LETRAS(-21, 1)"), "VEINTIUN EUROS");
    // With a width of 30 the words up to EUROS take 29 and the blank after them is the 30th, so
    // the line needs no filler. The second line has 18 characters of words and 12 of filler.
    EXPECT_EQ(Avalua("CANT_LETRAS(1521.07, 1, 30)"), "'MIL QUINIENTOS VEINTIUN EUROS '");
    EXPECT_EQ(Avalua("CANT_LETRAS(1521.07, 2, 30)"), "'CON SIETE CENTIMOS============'");

    TAvaluadorBasic::TContextInforme catala;
    catala.Idioma = 1;
    // The evaluator keeps only the address of this local context, so the pointer is set back to
    // null at the end of the test, before the contexts disappear.
    fAval.ContextInforme = &catala;
    EXPECT_EQ(linia1("CANT_LETRAS(1000000, 1)"), "UN MILIO EUROS");
    EXPECT_EQ(linia1("CANT_LETRAS(2000000, 1)"), "DOS MILIONS EUROS");
    EXPECT_EQ(linia1("CANT_LETRAS(25.5, 1)"), "VINT-I-CINC EUROS AMB CINQUANTA CENTIMS");

    // Stored in euros, shown in pesetas: 1 euro is 166.386 pesetas, written with no decimals.
    TAvaluadorBasic::TContextInforme pessetes;
    pessetes.EurosMostrats = false;
    fAval.ContextInforme = &pessetes;
    EXPECT_EQ(linia1("CANT_LETRAS(1, 1)"), "CIENTO SESENTA Y SEIS PESETAS");
    fAval.ContextInforme = nullptr;
}

TEST(EvaluatorAmountInWords, SlotsTakeTheirWordsByNumberAndGender)
{
    // Gives back each text number in angle brackets, so the expected strings show which texts are
    // picked and where blanks go, whatever the language.
    const std::function<QString(int)> numeros = [](int n) { return QStringLiteral("<%1>").arg(n); };
    // 2,512,001 pesetas: feminine hundreds, one thousand said by its word, the currency 300.
    EXPECT_EQ(QuantitatEnLletres(2512001, false, numeros),
              "<30056><30042><30055><30022> <30005><30011> <300>");
    // 1,000,000,001.25 euros: the leading thousand millions, masculine one, cents.
    EXPECT_EQ(QuantitatEnLletres(1000000001.25, true, numeros),
              "<30006><30008><30057> <301><30059><30047><30015> <30010>");
    EXPECT_EQ(QuantitatEnLletres(0, true, numeros), "");
    // TRES would end at character 12, past the width of 10, so the break falls before it. The
    // first line stays at 8 characters; filler is added only once the words have run out.
    EXPECT_EQ(LiniaQuantitatEnLletres(QStringLiteral("UNO DOS TRES"), 10, 1), "UNO DOS ");
    EXPECT_EQ(LiniaQuantitatEnLletres(QStringLiteral("UNO DOS TRES"), 10, 2), "TRES======");
    EXPECT_EQ(LiniaQuantitatEnLletres(QStringLiteral("UNO"), 10, 1), "UNO=======");
    // All the words fitted on the first line, so the second is filler only.
    EXPECT_EQ(LiniaQuantitatEnLletres(QStringLiteral("UNO"), 10, 2), "==========");
}

TEST_F(EvaluatorFunctions, UsersNamesAreReadWithoutTouchingTheAliasList)
{
    M61GLOB->NomPrograma = QStringLiteral("M61US");
    TM61Taula usuaris;
    usuaris.SetSubdir(OldDataFixture::Carpeta());
    usuaris.SetTableName(QStringLiteral("M61US.DBF"));
    usuaris.CreaTaula({{QStringLiteral("U_CODIGO"), 1, 1, 0}, {QStringLiteral("U_NOMBRE"), 1, 30, 0}, {QStringLiteral("U_CLAVE"), 1, 10, 0}});
    usuaris.Insert();
    usuaris.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(QStringLiteral("B"));
    usuaris.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(QStringLiteral("Bernat Vidal"));
    usuaris.FieldByName(QStringLiteral("U_CLAVE")).SetAsString(QStringLiteral("secreta"));
    usuaris.Post();
    // The table is closed before its index on U_CODIGO is built.
    usuaris.Close();
    M61DefFitx definicio;
    definicio.Nom = QStringLiteral("M61US");
    definicio.Claus = QStringLiteral("U_CODIGO");
    ASSERT_TRUE(RegeneraIndexs(QStringLiteral("M61US"), true, definicio, OldDataFixture::Carpeta(), false));

    // The name is unknown until AfegeixNombreUsuari adds it to this evaluator.
    EXPECT_EQ(Avalua("NOMBRE_USUARIO('B')"), "error 41010");
    AfegeixNombreUsuari(fAval);
    EXPECT_EQ(Avalua("NOMBRE_USUARIO('B')"), "'Bernat Vidal'");
    // A code that is not in the table gives an empty text, not an error.
    EXPECT_EQ(Avalua("NOMBRE_USUARIO('Z')"), "''");
    EXPECT_EQ(Avalua("NOMBRE_USUARIO(1)"), "error 41007");
    // The list still holds only "cli", so the lookup left no alias behind and U_CLAVE remains an
    // unknown name for formulas.
    EXPECT_EQ(fAliases->Lista.size(), 1);
    EXPECT_EQ(Avalua("U_CLAVE"), "error 41010");
    // This global outlives the test, so the name is cleared for the tests that follow.
    M61GLOB->NomPrograma.clear();
}

}  // namespace
