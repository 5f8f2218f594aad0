// The old typed edit's rules as tables: typing into each value type, the date and time masks,
// the paste filter and the conversions between the text shown and the value stored.

#include "M61Edit.Regles.h"

#include "M72.Defs.Regional.h"

#include <gtest/gtest.h>

namespace {

using T = TM61TipusEdit;

// Checks the edit rules as plain functions over a configuration and a small state of text, cursor
// and selection, with no widget involved. Typing tests feed keys one by one and look at the text
// that is left, while the conversion tests go from shown text to stored value and back. The
// expected texts use a decimal comma, points for thousands and day-first dates, so they depend on
// the regional format that the fixture sets before each test. Most cases are table rows whose name
// is printed when they fail.
class EditRules61 : public ::testing::Test {
protected:
    void SetUp() override { PosaFormatRegionalActual(FormatRegionalEspanyol()); }
};

// A MaxLength of 0 stands for no width given, and the options not passed here keep the defaults of
// the type. The width also selects the shape of a date: 8 gives 05/06/18 and 5 gives day and
// month.
TM61ConfigEdit Config(T parTipus, int parMaxLength = 0, quint8 parDecimals = 0)
{
    TM61ConfigEdit config;
    config.Tipus = parTipus;
    config.MaxLength = parMaxLength;
    config.Decimals = parDecimals;
    return config;
}

// The text an empty edit shows after typing the keys in turn.
QString Teclejat(const TM61ConfigEdit& parConfig, const QString& parTecles, TM61EstatEdit estat = {})
{
    // The state is a copy owned by this function, so a caller's state stays as it was. Each key
    // acts on the text and cursor left by the one before, and a refused key simply leaves no
    // trace: 1a2 in a number ends as 12.
    for (QChar tecla : parTecles)
        TeclejaEdit(parConfig, estat, tecla);
    return estat.Text;
}

TEST_F(EditRules61, TypingIntoEachType)
{
    // The texts are UTF-16 literals so that the accented letters do not depend on a narrow string
    // encoding.
    struct Cas {
        const char* nom;
        TM61ConfigEdit config;
        const char16_t* tecles;
        const char16_t* text;
    };
    // Capitals drop the accent of a vowel but keep letters of their own: é becomes E, while ñ and
    // ç become Ñ and Ç.
    TM61ConfigEdit majuscules = Config(T::tCaracter);
    majuscules.Majuscules = true;
    TM61ConfigEdit permesos = Config(T::tCaracter);
    permesos.CaractersPermesos = QStringLiteral("0123456789");
    TM61ConfigEdit dataCurta = Config(T::tData, 5);
    // In a date, 5 and a slash give a blank-padded day, then 3 and a slash a zero-padded month: "
    // 5/03/". A time pads its hour with a zero instead. For a sub-account, 98 in Decimals is no
    // count of decimals but the value that admits a final star. After 43* the keys 5 and point are
    // refused, Backspace removes the star and 7 enters, which leaves 437.
    const Cas casos[] = {
        {"date typed with separators", Config(T::tData, 8), u"5/3/", u" 5/03/"},
        {"date typed in full", Config(T::tData, 8), u"050618", u"05/06/18"},
        {"date keeps its mask when full", Config(T::tData, 8), u"0506189", u"05/06/18"},
        {"day and month only", dataCurta, u"050618", u"05/06"},
        {"day and month only: no separator after the month", dataCurta, u"5/3/", u" 5/3"},
        {"date refuses letters", Config(T::tData, 8), u"a1", u"1"},
        {"time typed", Config(T::tHora, 5), u"0930", u"09:30"},
        {"time with a one-digit hour", Config(T::tHora, 5), u"5:3", u"05:3"},
        {"minus refused in a positive number", Config(T::tNumericPositiu, 10), u"-5", u"5"},
        {"minus first in a signed number", Config(T::tNumeric, 10), u"-5", u"-5"},
        {"minus only first", Config(T::tNumeric, 10), u"5-", u"5"},
        {"second decimal separator refused", Config(T::tNumeric, 10, 2), u"1,2,3", u"1,23"},
        {"decimals full in insert mode", Config(T::tNumeric, 10, 2), u"1,234", u"1,23"},
        {"no separator without decimals", Config(T::tNumeric, 10), u"1,5", u"15"},
        {"money takes two decimals when it has none", Config(T::tMoneda, 10), u"1,999", u"1,99"},
        {"thousands separator only when formatted", Config(T::tNumeric, 10), u"1.000", u"1000"},
        {"thousands separator in a formatted number", Config(T::tNumericFormatat, 10), u"1.000", u"1.000"},
        {"letters refused in numbers", Config(T::tNumeric, 10), u"1a2", u"12"},
        {"MaxLength holds", Config(T::tCaracter, 3), u"abcd", u"abc"},
        {"capitals with the accent fold", majuscules, u"añéç", u"AÑEÇ"},
        {"allowed characters", permesos, u"1a2", u"12"},
        {"sub-account with one point", Config(T::tSubcompte, 10), u"43.1.2", u"43.12"},
        {"sub-account takes one trailing star", Config(T::tSubcompte, 10, 98), u"43**", u"43*"},
        {"then only Backspace", Config(T::tSubcompte, 10, 98), u"43*5.\b7", u"437"},
        {"star refused without 98", Config(T::tSubcompte, 10), u"43*", u"43"},
        {"Tab never enters", Config(T::tCaracter), u"a\tb", u"ab"},
        {"Enter never enters", Config(T::tCaracter), u"a\rb", u"ab"},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(Teclejat(cas.config, QString::fromUtf16(cas.tecles)), QString::fromUtf16(cas.text)) << cas.nom;
}

TEST_F(EditRules61, RefusedKeysAndTheWarningSound)
{
    TM61EstatEdit estat;
    TM61ConfigEdit permesos = Config(T::tCaracter);
    permesos.CaractersPermesos = QStringLiteral("AB");
    // A character outside the allowed list asks for the warning sound, but a letter in a numeric
    // edit is refused silently.
    EXPECT_TRUE(TeclejaEdit(permesos, estat, u'x').Avis);
    EXPECT_FALSE(TeclejaEdit(Config(T::tNumeric), estat, u'x').Avis);
    // The text is still empty, so the minus would be in first place; it is the positive type that
    // refuses it.
    EXPECT_EQ(TeclejaEdit(Config(T::tNumericPositiu), estat, u'-').Resultat, TM61ResultatTecla::Refusada);
    // Plus in a money edit is reported as a request for the calculator and is not inserted.
    EXPECT_EQ(TeclejaEdit(Config(T::tMoneda), estat, u'+').Resultat, TM61ResultatTecla::Calculadora);
    EXPECT_TRUE(estat.Text.isEmpty());
}

TEST_F(EditRules61, OverwriteAndSelection)
{
    TM61ConfigEdit config = Config(T::tCaracter, 5);
    config.ModeSobreescriure = true;
    // The state's fields are text, cursor, selection start and selection length. With the cursor
    // at 1, X replaces b and the cursor moves to 2, although the text already fills its width of
    // 5.
    TM61EstatEdit estat {QStringLiteral("abcde"), 1, 1, 0};
    TeclejaEdit(config, estat, u'X');
    EXPECT_EQ(estat.Text, QStringLiteral("aXcde"));
    EXPECT_EQ(estat.Cursor, 2);

    // Overwriting a decimal stops at the allowed decimals.
    TM61ConfigEdit numero = Config(T::tNumeric, 10, 2);
    numero.ModeSobreescriure = true;
    // The cursor is just after the comma: 4 replaces 2, 5 replaces 3, and 6 would be a third
    // decimal, so it is refused.
    TM61EstatEdit import {QStringLiteral("1,23"), 2, 2, 0};
    EXPECT_EQ(Teclejat(numero, QStringLiteral("456"), import), QStringLiteral("1,45"));

    // The selection is replaced; in a date it is blanked first.
    TM61EstatEdit seleccio {QStringLiteral("1,23"), 0, 0, 4};
    EXPECT_EQ(Teclejat(Config(T::tNumeric, 10, 2), QStringLiteral("-7"), seleccio), QStringLiteral("-7"));
    // The selection covers 06/18. Once it is blanked the 1 takes the first place of the month, and
    // the blank rest of the mask is not kept.
    TM61EstatEdit data {QStringLiteral("05/06/18"), 3, 3, 5};
    EXPECT_EQ(Teclejat(Config(T::tData, 8), QStringLiteral("1"), data), QStringLiteral("05/1"));
}

TEST_F(EditRules61, DateAndTimeBackspaceAndDelete)
{
    struct Cas {
        const char* nom;
        T tipus;
        const char* text;
        int cursor;
        bool suprimeix;
        const char* resultat;
        int cursorFinal;
    };
    // With text after the cursor a digit is blanked in place, so the separators do not move:
    // Backspace at 3 in 09:30 skips the colon and gives "0 :30". At the end of the text the digit
    // is really removed, together with a separator after it: "05/06/" becomes "05/0". Delete on a
    // first digit pulls the second one into its place, so 06 becomes "6 ".
    const Cas casos[] = {
        {"Backspace over the year", T::tData, "05/06/18", 8, false, "05/06/1", 7},
        {"Backspace over the separator", T::tData, "05/06/", 6, false, "05/0", 4},
        {"Backspace blanks the month", T::tData, "05/0", 4, false, "05/", 3},
        {"Backspace at 0 stays", T::tData, "05/06/18", 0, false, "05/06/18", 0},
        {"Backspace after the separator of a time", T::tHora, "09:30", 3, false, "0 :30", 1},
        {"Delete on a second digit", T::tData, "05/06/18", 1, true, "0 /06/18", 1},
        {"Delete on a first digit", T::tData, "05/06/18", 3, true, "05/6 /18", 3},
        {"Delete on a separator", T::tData, "05/06/18", 2, true, "05/06/18", 2},
        {"Delete at the end of a time", T::tHora, "09:30", 4, true, "09:3", 4},
    };
    for (const Cas& cas : casos) {
        const TM61ConfigEdit config = Config(cas.tipus, cas.tipus == T::tData ? 8 : 5);
        TM61EstatEdit estat {QString::fromLatin1(cas.text), cas.cursor, cas.cursor, 0};
        // Delete has its own function, while Backspace arrives as a typed character. The function
        // returns true even on a separator, where the text does not change.
        if (cas.suprimeix)
            EXPECT_TRUE(SuprimeixDataHora(config, estat)) << cas.nom;
        else
            TeclejaEdit(config, estat, QChar(kTeclaRetroces));
        EXPECT_EQ(estat.Text, QString::fromLatin1(cas.resultat)) << cas.nom;
        EXPECT_EQ(estat.Cursor, cas.cursorFinal) << cas.nom;
    }
    // Other types are not handled by the date and time Delete, which answers false.
    TM61EstatEdit text {QStringLiteral("ab"), 1, 1, 0};
    EXPECT_FALSE(SuprimeixDataHora(Config(T::tCaracter), text));
}

TEST_F(EditRules61, StoredValuesAndShownTexts)
{
    struct Cas {
        const char* nom;
        TM61ConfigEdit config;
        const char* text;
        const char* valor;
    };
    // A value too wide for the edit becomes the largest that fits: 12345678 with two decimals
    // needs 11 places, so 8 places give 99999,99. A sub-account is stored with 8 digits, its point
    // replaced by the zeros needed: 43.1 becomes 43, five zeros and 1. Two-digit years up to 80
    // belong to 2000 and from 81 to 1900. An impossible time with no default is stored empty.
    const Cas valors[] = {
        {"leading zeros go", Config(T::tNumeric, 10), "007", "7"},
        {"thousands separators go", Config(T::tNumericFormatat, 10, 2), "1.234,5", "1234,5"},
        {"empty stays empty", Config(T::tNumeric, 10), "", ""},
        {"minus zero loses its sign", Config(T::tMoneda, 10, 2), "-0", "0"},
        {"eight digits in an 8-wide edit of 2 decimals", Config(T::tNumeric, 8, 2), "12345678", "99999,99"},
        {"sub-account padded", Config(T::tSubcompte, 10), "43", "43000000"},
        {"sub-account with a point", Config(T::tSubcompte, 10), "43.1", "43000001"},
        {"sub-account with a star keeps its shape", Config(T::tSubcompte, 10, 98), "43.*", "43*"},
        {"date past the pivot", Config(T::tData, 8), "05/06/81", "05/06/1981"},
        {"date at the pivot", Config(T::tData, 8), "05/06/80", "05/06/2080"},
        {"day and month stay", Config(T::tData, 5), "05/06", "05/06"},
        {"time without default", Config(T::tHora, 5), "25:00", ""},
        {"time", Config(T::tHora, 5), "0930", "09:30"},
    };
    for (const Cas& cas : valors)
        EXPECT_EQ(DonaValorEdit(cas.config, QString::fromLatin1(cas.text)), QString::fromLatin1(cas.valor)) << cas.nom;

    // Here the second column is the stored value and the third the text shown.
    const Cas textos[] = {
        {"minus zero shows 0,00", Config(T::tMoneda, 10, 2), "-0", "0,00"},
        {"minus a half keeps its sign", Config(T::tMoneda, 10, 2), "-0,5", "-0,50"},
        {"grouped", Config(T::tMoneda, 14, 2), "1234567,5", "1.234.567,50"},
        {"grouping dropped when it does not fit", Config(T::tMoneda, 10, 2), "1234567,5", "1234567,50"},
        {"grouping dropped without decimals", Config(T::tNumericFormatat, 8), "1234567", "1234567"},
        {"too long for its width", Config(T::tMoneda, 8, 2), "123456", "99999,99"},
        {"plain numbers not grouped", Config(T::tNumeric, 10, 2), "1234,5", "1234,50"},
        {"empty number shows nothing", Config(T::tNumeric, 10, 2), "", ""},
        {"a full date shortened", Config(T::tData, 8), "05/06/2018", "05/06/18"},
        {"day and month only", Config(T::tData, 5), "05/06/2018", "05/06"},
        {"text unchanged", Config(T::tCaracter, 10), "-0,5", "-0,5"},
    };
    // Width decides the grouping: 1.234.567,50 takes 12 places, so it fits in 14 but not in 10,
    // where the plain 1234567,50 fits exactly. Only when the plain form is also too long, as
    // 123456,00 is in 8 places, do the nines appear. The sign is dropped for a zero value but kept
    // for -0,50.
    for (const Cas& cas : textos)
        EXPECT_EQ(PosaValorEdit(cas.config, QString::fromLatin1(cas.text)), QString::fromLatin1(cas.valor)) << cas.nom;
}

TEST_F(EditRules61, DateAndTimeCompletion)
{
    // An empty date becomes the blank mask, not an empty string.
    QString buida;
    NormalitzaData(buida);
    EXPECT_EQ(buida, QStringLiteral("  /  /  "));
    QString curta = QStringLiteral("5/3/2018");
    NormalitzaData(curta);
    EXPECT_EQ(curta, QStringLiteral("05/03/18"));

    EXPECT_EQ(CompletaData(QString(), QStringLiteral("15/04/2019")), QStringLiteral("15/04/19"));
    // Parts are completed separately: the typed day stays, and the blank month and year come from
    // the default.
    EXPECT_EQ(CompletaData(QStringLiteral(" 5/  /  "), QStringLiteral("15/04/2019")), QStringLiteral("05/04/19"));
    // A day of 00 counts as missing and takes the default's 15, but a year of 00 is a real year
    // and stays.
    EXPECT_EQ(CompletaData(QStringLiteral("00/07/00"), QStringLiteral("15/04/2019")), QStringLiteral("15/07/00"));

    // The fraction of a TDateTime is the time of day, so .5 is noon. A default of 0 below means
    // that there is none.
    const m61::TDateTime diesAlMigdia = 43000.5;  // 12:00
    EXPECT_EQ(NormalitzaHora(QStringLiteral("0930"), 0), QStringLiteral("09:30"));
    // Three digits without a colon are not read as a time, so the result is the default, or empty
    // without one. One digit alone is an hour, as the 7 below shows.
    EXPECT_EQ(NormalitzaHora(QStringLiteral("930"), 0), QString());
    EXPECT_EQ(NormalitzaHora(QStringLiteral("930"), diesAlMigdia), QStringLiteral("12:00"));
    EXPECT_EQ(NormalitzaHora(QStringLiteral("7"), 0), QStringLiteral("07:00"));
    EXPECT_EQ(NormalitzaHora(QStringLiteral("7:5"), 0), QStringLiteral("07:05"));

    // Seven digits are widened to eight by a zero in the middle, so the final 1 keeps its place at
    // the end. A lone 0 is no account.
    EXPECT_EQ(NormalitzaCompte(QStringLiteral("4300001")), QStringLiteral("43000001"));
    EXPECT_EQ(NormalitzaCompte(QStringLiteral("0")), QString());

    // Enter in an empty date completes to the default; a wrong date or time does not pass.
    EXPECT_TRUE(ValorSortidaValid(Config(T::tData, 8), QString()));
    // A mask with separators but no digits counts as empty, so it passes like the empty text.
    EXPECT_TRUE(ValorSortidaValid(Config(T::tData, 8), QStringLiteral("  /  /")));
    EXPECT_FALSE(ValorSortidaValid(Config(T::tData, 8), QStringLiteral("31/02/19")));
    EXPECT_TRUE(ValorSortidaValid(Config(T::tHora, 5), QString()));
    EXPECT_FALSE(ValorSortidaValid(Config(T::tHora, 5), QStringLiteral("25:00")));
}

TEST_F(EditRules61, UpAndDownInATime)
{
    struct Cas {
        const char* text;
        int cursor;
        bool amunt;
        const char* resultat;
        int iniciSeleccio;
    };
    // Each part wraps by itself and carries nothing: 23:59 with the cursor on the minutes goes up
    // to 23:00. The part away from the cursor is also brought into range, so in 10:75 the minutes
    // become 00, and in 30:10 the hour becomes 23. A cursor at 5, past the last digit, still
    // belongs to the minutes.
    const Cas casos[] = {
        {"23:59", 4, true, "23:00", 3},
        {"23:59", 0, true, "00:59", 0},
        {"00:00", 1, false, "23:00", 0},
        {"00:00", 5, false, "00:59", 3},
        {"10:75", 1, true, "11:00", 0},
        {"30:10", 3, false, "23:09", 3},
    };
    for (const Cas& cas : casos) {
        TM61EstatEdit estat {QString::fromLatin1(cas.text), cas.cursor, cas.cursor, 0};
        ASSERT_TRUE(PassaHora(estat, cas.amunt)) << cas.text;
        EXPECT_EQ(estat.Text, QString::fromLatin1(cas.resultat)) << cas.text << " " << cas.cursor;
        EXPECT_EQ(estat.IniciSeleccio, cas.iniciSeleccio);
        // The two digits of the changed part are left selected.
        EXPECT_EQ(estat.LongSeleccio, 2);
    }
    // On the colon there is no part to change, and a time that lacks a digit is not touched.
    TM61EstatEdit separador {QStringLiteral("10:00"), 2, 2, 0};
    EXPECT_FALSE(PassaHora(separador, true));
    TM61EstatEdit incompleta {QStringLiteral("10:0"), 4, 4, 0};
    EXPECT_FALSE(PassaHora(incompleta, true));
}

TEST_F(EditRules61, PasteFilter)
{
    // The comma already in the text stays, so the pasted one cannot enter and the paste is cut
    // there. The thousands point is dropped: 1.234,567 gives 1234.
    TM61EstatEdit ambComa {QStringLiteral("12,5"), 4, 4, 0};
    EXPECT_EQ(FiltraTextEnganxat(Config(T::tMoneda, 10, 2), ambComa, QStringLiteral("1.234,567")), QStringLiteral("1234"));
    // Here the selection covers the old comma, which the paste will replace, so the pasted
    // decimals are kept.
    TM61EstatEdit totSeleccionat {QStringLiteral("12,5"), 4, 0, 4};
    EXPECT_EQ(FiltraTextEnganxat(Config(T::tMoneda, 10, 2), totSeleccionat, QStringLiteral("1.234,5")), QStringLiteral("1234,5"));
    // Without decimals the number is cut at the comma, not rounded: 12,9 gives 12.
    EXPECT_EQ(FiltraTextEnganxat(Config(T::tNumeric, 10), {}, QStringLiteral("12,9")), QStringLiteral("12"));
    EXPECT_EQ(FiltraTextEnganxat(Config(T::tNumeric, 10), {}, QStringLiteral("doce")), QString());
    TM61ConfigEdit majuscules = Config(T::tCaracter);
    majuscules.Majuscules = true;
    EXPECT_EQ(FiltraTextEnganxat(majuscules, {}, QStringLiteral("camión\t1")), QStringLiteral("CAMION1"));
    TM61ConfigEdit data = Config(T::tData, 8);
    data.DataDefecte = 43000;  // 22/09/2017
    // The missing year comes from the default date, and the result has four year digits even
    // though the edit is 8 wide.
    EXPECT_EQ(FiltraTextEnganxat(data, {}, QStringLiteral("5/3")), QStringLiteral("05/03/2017"));
    // A day that does not exist pastes nothing.
    EXPECT_EQ(FiltraTextEnganxat(data, {}, QStringLiteral("31/02")), QString());
    EXPECT_EQ(FiltraTextEnganxat(Config(T::tHora, 5), {}, QStringLiteral("0930")), QStringLiteral("09:30"));
}

TEST_F(EditRules61, MoneyConversionOnSlash)
{
    TM61EstatEdit pessetes {QStringLiteral("166386"), 6, 6, 0};
    // The last argument sets the direction: true divides by the fixed rate of 166.386 pesetas per
    // euro, so 166386 becomes 1000. The slash itself is refused, yet the text is replaced and the
    // cursor goes to its end.
    EXPECT_EQ(TeclejaEdit(Config(T::tMoneda, 10, 2), pessetes, u'/', true).Resultat, TM61ResultatTecla::Refusada);
    EXPECT_EQ(pessetes.Text, QStringLiteral("1000"));
    EXPECT_EQ(pessetes.Cursor, 4);
    TM61EstatEdit euros {QStringLiteral("1"), 1, 1, 0};
    TeclejaEdit(Config(T::tMoneda, 10, 2), euros, u'/', false);
    // One euro is 166.386 pesetas, shown without decimals although the edit allows two.
    EXPECT_EQ(euros.Text, QStringLiteral("166"));
    // The product has 11 digits and the edit has room for 8, so the text is emptied rather than
    // cut.
    TM61EstatEdit massaLlarg {QStringLiteral("99999999"), 8, 8, 0};
    TeclejaEdit(Config(T::tMoneda, 8, 0), massaLlarg, u'/', false);
    EXPECT_TRUE(massaLlarg.Text.isEmpty());
}

}  // namespace
