/*
 * Checks the rules behind an edit field: how a text is formatted, read back, validated, typed,
 * pasted and completed for each type of data. The functions take a configuration and either a text
 * or a state holding text, caret and selection, so no widget is needed. Typing tests feed
 * characters one at a time through AcceptaCaracter, which changes the state and returns what was
 * done with the key. Leaving the field goes through SortidaEdit, which completes, validates and
 * formats in one call. The regional format and the overwrite mode are shared by the whole process,
 * so the fixture sets them before each test.
 */
#include "EditRules.h"

#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

// Outside the test because the callback that fills it captures nothing; it has to be cleared
// before use.
QStringList cridesCamp;

class EditRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        ModeSobreescriure = false;
    }
    // Some tests turn overwriting on and do not turn it off; this also runs after a failed check,
    // so the mode does not reach the next test.
    void TearDown() override { ModeSobreescriure = false; }

    static tM72ConfigEdit config(tM72TipusDada parTipus, int parMaxLength = 0, int parDecimals = 0)
    {
        tM72ConfigEdit c;
        c.Tipus = parTipus;
        c.MaxLength = parMaxLength;
        c.LongitudDecimals = parDecimals;
        c.CompletaSubcompte = [](const QString& parCodi) { return CompletaSubcompte(parCodi); };
        // A fixed date, so that results do not change with the day of the run: "5/3" takes its
        // year from it and gives 05/03/18.
        c.DataUsuari = QDateTime(QDate(2018, 3, 20), QTime(0, 0));
        return c;
    }

    // Types the characters one by one from the state (caret at the end of parText).
    static tM72EstatText tecleja(const tM72ConfigEdit& parConfig, const QString& parText, const QString& parTecles)
    {
        // The fields are text, caret, selection start and selection length; a length of 0 means
        // nothing is selected.
        tM72EstatText estat{parText, int(parText.size()), int(parText.size()), 0};
        // The outcome of each key is ignored: a refused character simply does not appear in the
        // text.
        for (QChar c : parTecles)
            AcceptaCaracter(parConfig, estat, c);
        return estat;
    }
};

struct CasFormat {
    tM72TipusDada Tipus;
    const char* Text;
    int Longitud;
    int Decimals;
    bool Milers;
    bool Omple;
    const char* Esperat;
};

TEST_F(EditRules, FormataTextSegonsTipusTable)
{
    // Excess decimals are cut, not rounded: 1,239 gives 1,23. The length counts the sign and the
    // comma, so an amount too large for 8 becomes 99999,99, but -9999,99 when negative. Zero loses
    // its minus, a text that is no number comes back as it was, and plain text is not cut to the
    // length. For dates the length picks the form: 5 has no year, 8 has two digits and 10 has
    // four.
    const CasFormat casos[] = {
        {tMoneda, "1234,5", 0, 2, true, true, "1.234,50"},
        {tMoneda, "1.234,50", 0, 2, false, false, "1234,50"},
        {tMoneda, "-0", 0, 2, true, true, "0,00"},
        {tMoneda, "-0,00", 0, 2, false, false, "0,00"},
        {tMoneda, "-5", 0, 2, true, true, "-5,00"},
        {tMoneda, "007,1", 0, 2, true, true, "7,10"},
        {tNumeric, "12,5", 0, 0, true, true, "12"},
        {tNumeric, "1234567", 0, 0, true, true, "1.234.567"},
        {tMoneda, "1234567", 8, 2, false, false, "99999,99"},
        {tMoneda, "-1234567", 8, 2, false, false, "-9999,99"},
        {tMoneda, "12345", 8, 2, true, true, "12345,00"},  // with separators it would not fit
        {tMoneda, "1234,5", 8, 2, true, true, "1.234,50"},
        {tMoneda, "abc", 0, 2, true, true, "abc"},
        {tNumeric, "1,239", 0, 2, true, true, "1,23"},
        {tData, "15/03/2018", 8, 0, true, true, "15/03/18"},
        {tData, "15/03/2018", 5, 0, true, true, "15/03"},
        {tData, "15/03/2018", 10, 0, true, true, "15/03/2018"},
        {tHora, "9:5", 0, 0, true, true, "09:05"},
        {tCaracter, "abc", 2, 0, true, true, "abc"},
        {tMoneda, "", 8, 2, true, true, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataTextSegonsTipus(c.Tipus, QString::fromUtf8(c.Text), c.Longitud, c.Decimals, c.Milers, c.Omple),
                  QString::fromUtf8(c.Esperat))
            << c.Text << " L=" << c.Longitud << " d=" << c.Decimals;
}

TEST_F(EditRules, ValueWithoutFormatAndShownValue)
{
    const auto moneda = config(tMoneda, 0, 2);
    EXPECT_EQ(TextPerValor(moneda, QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
    EXPECT_EQ(TreuFormat(moneda, QStringLiteral("1.234,50")), QStringLiteral("1234,50"));
    EXPECT_EQ(TextPerValor(moneda, QStringLiteral("-0")), QStringLiteral("0,00"));
    EXPECT_EQ(TextPerValor(moneda, QString()), QString());
    EXPECT_EQ(TextPerValor(config(tNumeric), QStringLiteral("12,5")), QStringLiteral("12"));
    // Reading a value back fills with nines when it does not fit, whereas leaving the field
    // refuses the same text.
    EXPECT_EQ(TreuFormat(config(tMoneda, 8, 2), QStringLiteral("1234567")), QStringLiteral("99999,99"));

    const auto compte = config(tSubcompte);
    // A dot is replaced by the zeros needed to reach eight digits: 43.1 gives 43000001. An
    // asterisk prevents the completion and only the dots go, so 4.3* gives 43*. A code of zeros
    // counts as empty.
    const char* comptes[][2] = {{"43.1", "43000001"}, {"4301", "43000001"}, {"43*", "43*"}, {"4.3*", "43*"}, {"000", ""}};
    for (const auto& c : comptes)
        EXPECT_EQ(TreuFormat(compte, QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];

    const auto data = config(tData, 8);
    // Two-digit years get their century, 18 in 2000 and 85 in 1900; an unfinished date is returned
    // untouched.
    const char* dates[][2] = {{"15/03/18", "15/03/2018"}, {"01/01/85", "01/01/1985"}, {"15/03/2018", "15/03/2018"},
                              {"15/03/", "15/03/"}, {"", ""}};
    for (const auto& c : dates)
        EXPECT_EQ(TreuFormat(data, QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    EXPECT_EQ(TextPerValor(data, QStringLiteral("15/03/2018")), QStringLiteral("15/03/18"));
    auto data4 = data;
    // Four-digit years win over the length of 8, which by itself would show two.
    data4.DataAmbAny4Digits = true;
    EXPECT_EQ(TextPerValor(data4, QStringLiteral("15/03/2018")), QStringLiteral("15/03/2018"));
    EXPECT_EQ(TreuFormat(config(tData, 5), QStringLiteral("15/03")), QStringLiteral("15/03"));

    const auto hora = config(tHora);
    // Without a colon the digits are taken in pairs, and a single 7 is the hour. An impossible or
    // blank time becomes 00:00.
    const char* hores[][2] = {{"9:5", "09:05"}, {"0905", "09:05"}, {"1430", "14:30"}, {"7", "07:00"},
                              {"25:70", "00:00"}, {"", "00:00"}, {"  :  ", "00:00"}};
    for (const auto& c : hores)
        EXPECT_EQ(TreuFormat(hora, QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    auto senseReferencia = hora;
    // Without a user date a blank time stays blank instead of becoming 00:00.
    senseReferencia.DataUsuari = QDateTime();
    EXPECT_EQ(TreuFormat(senseReferencia, QString()), QString());

    auto pla = moneda;
    // With formatting off the text is returned as it is, thousands separators included.
    pla.Formatat = false;
    EXPECT_EQ(TreuFormat(pla, QStringLiteral("1.234,50")), QStringLiteral("1.234,50"));
}

TEST_F(EditRules, LeavingCompletesValidatesAndFormats)
{
    // Has no limits or callbacks, so the results below come from the type and its options alone.
    const tM72ValidacioEdit cap;
    struct Cas {
        tM72ConfigEdit Config;
        const char* Text;
        bool Valid;
        const char* Resultat;
    };
    auto horaBlanc = config(tHora);
    horaBlanc.Opcions = toe_AcceptaHoraEnBlanc;
    auto dataBlanc = config(tData, 8);
    dataBlanc.Opcions = toe_AcceptaDataEnBlanc;
    auto dataZero = config(tData, 8);
    dataZero.DataAcceptaDia0Mes0Any0 = true;
    // A date of zeros is kept only with its option; otherwise day and month come from the user
    // date and the year stays, which gives 20/03/00. Blank dates and times are likewise kept by
    // their own options, and without its option a blank time becomes 00:00.
    const Cas casos[] = {
        {config(tMoneda, 0, 2), "1234,5", true, "1.234,50"},
        {config(tData, 8), "15/03/18", true, "15/03/18"},
        {config(tData, 8), "5/3", true, "05/03/18"},
        {config(tData, 8), "31/02/18", false, "31/02/18"},
        {dataZero, "00/00/00", true, "00/00/00"},
        {config(tData, 8), "00/00/00", true, "20/03/00"},
        {dataBlanc, "", true, ""},
        {config(tHora), "", true, "00:00"},
        {horaBlanc, "", true, ""},
        {config(tHora), "9:5", true, "09:05"},
        {config(tSubcompte), "43.1", true, "43000001"},
        // Too large for its field: refused, not turned into nines.
        {config(tMoneda, 8, 2), "1234567", false, "1234567"},
        {config(tMoneda, 8, 2), "12345,6", true, "12345,60"},
    };
    for (const auto& c : casos) {
        const tM72ResultatValida r = SortidaEdit(c.Config, cap, QString::fromUtf8(c.Text));
        EXPECT_EQ(r.Valid, c.Valid) << c.Text;
        // Here the rules themselves refuse the text, so each refusal asks for a warning; one that
        // comes from a callback does not.
        EXPECT_EQ(r.Avis, !c.Valid) << c.Text;
        EXPECT_EQ(r.Text, QString::fromUtf8(c.Resultat)) << c.Text;
    }
}

TEST_F(EditRules, LimitsAndValidationEvents)
{
    const auto numeric = config(tNumeric);
    tM72ValidacioEdit limits;
    limits.Minim = 10;
    limits.Maxim = 20;
    // Leaving the field moves a value outside the limits to the nearest one, and the limits
    // themselves are accepted.
    EXPECT_EQ(SortidaEdit(numeric, limits, QStringLiteral("5")).Text, QStringLiteral("10"));
    EXPECT_EQ(SortidaEdit(numeric, limits, QStringLiteral("25")).Text, QStringLiteral("20"));
    EXPECT_EQ(SortidaEdit(numeric, limits, QStringLiteral("20")).Text, QStringLiteral("20"));
    // With both flags false the value is refused instead of moved, and the text stays as typed.
    const auto sense = ValidaEdit(numeric, limits, QStringLiteral("5"), QStringLiteral("5"), false, false);
    EXPECT_FALSE(sense.Valid);
    EXPECT_EQ(sense.Text, QStringLiteral("5"));
    EXPECT_TRUE(ValidaEdit(numeric, limits, QStringLiteral("10"), QStringLiteral("10"), false, false).Valid);

    const auto data = config(tData, 8);
    tM72ValidacioEdit dates;
    dates.Minim = QDate(2018, 1, 1);
    dates.Maxim = QDate(2018, 12, 31);
    // Date limits work the same way, and the limit is written in the field's own form, with a
    // two-digit year.
    EXPECT_EQ(SortidaEdit(data, dates, QStringLiteral("15/03/17")).Text, QStringLiteral("01/01/18"));
    EXPECT_EQ(SortidaEdit(data, dates, QStringLiteral("15/03/19")).Text, QStringLiteral("31/12/18"));
    EXPECT_FALSE(ValidaEdit(data, dates, QStringLiteral("15/03/19"), QStringLiteral("15/03/19"), false, false).Valid);

    tM72ValidacioEdit esdeveniments;
    QStringList crides;
    esdeveniments.OnValida = [&](QString& parValor, bool parMissatges) {
        crides << QStringLiteral("OnValida %1 %2").arg(parValor).arg(parMissatges);
        // The value arrives by reference, so this 7 replaces the 5 for whatever runs next.
        parValor = QStringLiteral("7");
        return true;
    };
    esdeveniments.CampTaula = QStringLiteral("IMPORT");
    esdeveniments.OnValidaSegonsCamp = [](const QString& parCamp, bool, QString&, QString& parValor, bool) {
        cridesCamp << QStringLiteral("Camp %1 %2").arg(parCamp, parValor);
        return false;
    };
    cridesCamp.clear();
    const auto r = SortidaEdit(numeric, esdeveniments, QStringLiteral("5"));
    crides += cridesCamp;
    EXPECT_FALSE(r.Valid);
    // No warning is asked for when a callback refuses.
    EXPECT_FALSE(r.Avis);
    // The two lists are joined by hand, so their order proves nothing; that the second callback
    // received 7 shows it ran after the first.
    EXPECT_EQ(crides, (QStringList{QStringLiteral("OnValida 5 1"), QStringLiteral("Camp IMPORT 7")}));

    // A field already validated is accepted at once: even x passes as a number, and OnValida is
    // not called.
    esdeveniments.JaValidatOK = true;
    crides.clear();
    EXPECT_TRUE(ValidaEdit(numeric, esdeveniments, QStringLiteral("x"), QStringLiteral("x"), true, false).Valid);
    EXPECT_TRUE(crides.isEmpty());
}

TEST_F(EditRules, EnterAndBackspaceCompleteDatesAndTimes)
{
    auto data = config(tData, 8);
    // An empty result means the field stays blank, while nullopt means the text cannot be
    // completed to a valid value.
    EXPECT_EQ(CompletaPerTeclaSortida(data, QString()), QString());
    data.DataDefecte = QDateTime(QDate(2018, 3, 15), QTime(0, 0));
    EXPECT_EQ(CompletaPerTeclaSortida(data, QString()), QStringLiteral("15/03/18"));
    EXPECT_EQ(CompletaPerTeclaSortida(data, QStringLiteral("2")), QStringLiteral("02/03/18"));
    EXPECT_EQ(CompletaPerTeclaSortida(data, QStringLiteral("31/02/18")), std::nullopt);
    // Accepting a blank wins over the default date set above.
    data.Opcions = toe_AcceptaDataEnBlanc;
    EXPECT_EQ(CompletaPerTeclaSortida(data, QString()), QString());
    const auto hora = config(tHora);
    EXPECT_EQ(CompletaPerTeclaSortida(hora, QStringLiteral("9:5")), QStringLiteral("09:05"));
    EXPECT_EQ(CompletaPerTeclaSortida(hora, QStringLiteral("25:70")), std::nullopt);
    // A blank time is left blank here, unlike on leaving the field, where it becomes 00:00.
    EXPECT_EQ(CompletaPerTeclaSortida(hora, QString()), QString());
}

// The date and time masks refuse '+', leave the clipboard's keys to the platform, and take a
// selection out before the key (Backspace takes out only the selection).
TEST_F(EditRules, DateAndTimeMasksRefusePlusAndTakeASelectionOutFirst)
{
    const struct {
        tM72TipusDada Tipus;
        QString Text;
        QChar Tecla;
        tM72AccioCaracter Accio;
        QString Resultat;
    } casos[] = {
        {tData, QStringLiteral("15/03/18"), u'+', tM72AccioCaracter::Rebutjat, QStringLiteral("15/03/18")},
        {tHora, QStringLiteral("09:05"), u'+', tM72AccioCaracter::Rebutjat, QStringLiteral("09:05")},
        {tData, QStringLiteral("15/03/18"), QChar(3), tM72AccioCaracter::Plataforma, QStringLiteral("15/03/18")},
        {tHora, QStringLiteral("09:05"), QChar(22), tM72AccioCaracter::Plataforma, QStringLiteral("09:05")},
        {tData, QStringLiteral("15/03/18"), QChar(8), tM72AccioCaracter::Aplicat, QStringLiteral("  /03/18")},
        {tHora, QStringLiteral("09:05"), QChar(8), tM72AccioCaracter::Aplicat, QStringLiteral("  :05")},
        {tData, QStringLiteral("15/03/18"), u'2', tM72AccioCaracter::Aplicat, QStringLiteral("2 /03/18")},
        {tHora, QStringLiteral("09:05"), u'1', tM72AccioCaracter::Aplicat, QStringLiteral("1 :05")},
    };
    for (const auto& c : casos) {
        // The first two characters selected, the caret after them.
        tM72EstatText estat{c.Text, 2, 0, 2};
        EXPECT_EQ(AcceptaCaracter(config(c.Tipus, 8), estat, c.Tecla), c.Accio) << c.Text.toStdString();
        // The key is printed as a number because control characters would not be readable in the
        // message.
        EXPECT_EQ(estat.Text, c.Resultat) << c.Text.toStdString() << " " << int(c.Tecla.unicode());
    }
}

TEST_F(EditRules, TypingNumbers)
{
    const auto moneda = config(tMoneda, 0, 2);
    // A third decimal is refused as it is typed, so the 7 is lost and nothing is rounded.
    EXPECT_EQ(tecleja(moneda, QString(), QStringLiteral("12,507")).Text, QStringLiteral("12,50"));
    EXPECT_EQ(tecleja(moneda, QString(), QStringLiteral("12.5")).Text, QStringLiteral("12,5"));  // keypad point
    // The second comma is refused and the digits after it go on as decimals.
    EXPECT_EQ(tecleja(moneda, QString(), QStringLiteral("1,2,3")).Text, QStringLiteral("1,23"));
    EXPECT_EQ(tecleja(moneda, QString(), QStringLiteral("-5a -")).Text, QStringLiteral("-5"));
    // An amount configured with 0 decimals still takes two, whereas a plain number with 0 refuses
    // the comma, so 1,5 below becomes 15.
    EXPECT_EQ(tecleja(config(tMoneda), QString(), QStringLiteral("1,234")).Text, QStringLiteral("1,23"));
    EXPECT_EQ(tecleja(config(tNumericPositiu, 0, 2), QString(), QStringLiteral("-5")).Text, QStringLiteral("5"));
    EXPECT_EQ(tecleja(config(tNumeric), QString(), QStringLiteral("1,5")).Text, QStringLiteral("15"));
    EXPECT_EQ(tecleja(config(tNumeric), QString(), QStringLiteral("12")).Text, QStringLiteral("12"));

    // The caret is before the last 0, so overwriting puts 7 in its place. The next digit is then
    // at the end and would be a third decimal, which is refused even in this mode.
    tM72EstatText estat{QStringLiteral("12,50"), 4, 4, 0};
    ModeSobreescriure = true;
    EXPECT_EQ(AcceptaCaracter(moneda, estat, u'7'), tM72AccioCaracter::Aplicat);
    EXPECT_EQ(estat.Text, QStringLiteral("12,57"));
    EXPECT_EQ(AcceptaCaracter(moneda, estat, u'8'), tM72AccioCaracter::Rebutjat);

    tM72EstatText calcul{QStringLiteral("5"), 1, 1, 0};
    // The plus is not written: the result tells the caller that the calculator is wanted, and the
    // text stays as it was.
    EXPECT_EQ(AcceptaCaracter(moneda, calcul, u'+'), tM72AccioCaracter::Calculadora);
    EXPECT_EQ(calcul.Text, QStringLiteral("5"));
}

TEST_F(EditRules, TypingAccountCodesAndFolds)
{
    auto compte = config(tSubcompte);
    // Only one dot is admitted, and the asterisk needs the option set below.
    EXPECT_EQ(tecleja(compte, QString(), QStringLiteral("43.1.2*")).Text, QStringLiteral("43.12"));
    compte.Opcions = toe_SBCAceptaAsterisc;
    // The asterisk closes the code, so the 1 is refused; after a dot the asterisk itself is
    // refused.
    EXPECT_EQ(tecleja(compte, QString(), QStringLiteral("43*1")).Text, QStringLiteral("43*"));
    EXPECT_EQ(tecleja(compte, QString(), QStringLiteral("4.3*")).Text, QStringLiteral("4.3"));

    auto text = config(tCaracter);
    text.Majuscules = true;
    // Upper case also drops the accent of é, but keeps ñ as a letter of its own.
    EXPECT_EQ(tecleja(text, QString(), QStringLiteral("éñab")).Text, QStringLiteral("EÑAB"));
    text.Majuscules = false;
    text.Minuscules = true;
    EXPECT_EQ(tecleja(text, QString(), QStringLiteral("ÑA")).Text, QStringLiteral("ña"));
    text.Minuscules = false;
    text.CaractersValids = {u'S', u'N'};
    tM72EstatText estat;
    // The last argument decides whether a refusal also asks for a warning; an accepted character
    // is not affected by it.
    EXPECT_EQ(AcceptaCaracter(text, estat, u'X', true), tM72AccioCaracter::RebutjatAmbAvis);
    EXPECT_EQ(AcceptaCaracter(text, estat, u'X', false), tM72AccioCaracter::Rebutjat);
    EXPECT_EQ(AcceptaCaracter(text, estat, u'S', true), tM72AccioCaracter::Aplicat);

    auto limitat = config(tCaracter, 3);
    EXPECT_EQ(tecleja(limitat, QString(), QStringLiteral("abcd")).Text, QStringLiteral("abc"));
    // Overwriting does not lengthen the text, so a full field still accepts a character and the
    // caret moves past it.
    ModeSobreescriure = true;
    tM72EstatText sobre{QStringLiteral("abc"), 1, 1, 0};
    AcceptaCaracter(limitat, sobre, u'X');
    EXPECT_EQ(sobre.Text, QStringLiteral("aXc"));
    EXPECT_EQ(sobre.Cursor, 2);
}

// One row for the date and time masks: the keys are typed in order from the given caret, and \b
// stands for Backspace.
struct CasMascara {
    const char* Text;
    int Cursor;
    const char* Tecles;
    const char* Esperat;
    int CursorEsperat;
};

TEST_F(EditRules, DateMask)
{
    const auto data = config(tData, 8);
    const char16_t bs = 8;
    // Separators appear once a part is full: 1503 gives 15/03/ with the caret at 6. A slash typed
    // early pads the day with a space and the month with a zero. Backspace after a separator steps
    // over it to the digit before, which is blanked if more date follows (15/0 /18) and cut off if
    // not (15/0). A slash where one has just been passed changes nothing.
    const CasMascara casos[] = {
        {"", 0, "1503", "15/03/", 6},
        {"", 0, "150318", "15/03/18", 8},
        {"", 0, "5/", " 5/", 3},
        {"", 0, "5/3/18", " 5/03/18", 8},
        {"15/03/18", 0, "2", "25/03/18", 1},
        {"15/03/18", 8, "\b", "15/03/1", 7},
        {"15/03/18", 6, "\b", "15/0 /18", 4},
        {"15/03/", 6, "\b", "15/0", 4},
        {"15/03/18", 6, "/", "15/03/18", 6},
        {"15/03/18", 3, "x", "15/03/18", 3},
    };
    for (const auto& c : casos) {
        tM72EstatText estat{QString::fromUtf8(c.Text), c.Cursor, c.Cursor, 0};
        for (QChar t : QString::fromUtf8(c.Tecles))
            AcceptaCaracter(data, estat, t == u'\b' ? QChar(bs) : t);
        EXPECT_EQ(estat.Text, QString::fromUtf8(c.Esperat)) << c.Text << " + " << c.Tecles;
        EXPECT_EQ(estat.Cursor, c.CursorEsperat) << c.Text << " + " << c.Tecles;
    }
    auto data4 = data;
    data4.DataAmbAny4Digits = true;
    data4.MaxLength = 10;
    // The mask is full at ten characters, so the final 99 is dropped; with a length of 5 it ends
    // after the month.
    EXPECT_EQ(tecleja(data4, QString(), QStringLiteral("1503201899")).Text, QStringLiteral("15/03/2018"));
    EXPECT_EQ(tecleja(config(tData, 5), QString(), QStringLiteral("15031")).Text, QStringLiteral("15/03"));

    // Typing over a selection blanks it first, separators kept.
    tM72EstatText seleccio{QStringLiteral("15/03/18"), 0, 0, 8};
    AcceptaCaracter(data, seleccio, u'2');
    // With the whole date selected nothing is left around the digit, so the separators go too.
    EXPECT_EQ(seleccio.Text, QStringLiteral("2"));
    tM72EstatText mes{QStringLiteral("15/03/18"), 3, 3, 2};
    AcceptaCaracter(data, mes, u'1');
    EXPECT_EQ(mes.Text, QStringLiteral("15/1 /18"));

    // Delete inside the mask.
    const char* suprimits[][3] = {{"15/03/18", "1", "1 /03/18"}, {"15/03/18", "0", "5 /03/18"},
                                  {"15/03/18", "2", "15/03/18"}, {"15/03/18", "7", "15/03/1"}};
    for (const auto& c : suprimits) {
        const int cursor = QString::fromUtf8(c[1]).toInt();
        tM72EstatText estat{QString::fromUtf8(c[0]), cursor, cursor, 0};
        SuprimeixEnMascara(data, estat);
        EXPECT_EQ(estat.Text, QString::fromUtf8(c[2])) << c[1];
    }
}

TEST_F(EditRules, TimeMaskAndSpin)
{
    const auto hora = config(tHora);
    // As in the date mask, but an hour cut short by the colon is padded with a zero: 9: gives 09:.
    const CasMascara casos[] = {
        {"", 0, "9:", "09:", 3},
        {"", 0, "1430", "14:30", 5},
        {"14:30", 5, "\b", "14:3", 4},
        {"14:3", 3, "\b", "1 :3", 1},
        {"14:", 3, "\b", "1", 1},
        {"", 0, "1:5", "01:5", 4},
        {"14:30", 3, ":", "14:30", 3},
    };
    for (const auto& c : casos) {
        tM72EstatText estat{QString::fromUtf8(c.Text), c.Cursor, c.Cursor, 0};
        for (QChar t : QString::fromUtf8(c.Tecles))
            AcceptaCaracter(hora, estat, t == u'\b' ? QChar(8) : t);
        EXPECT_EQ(estat.Text, QString::fromUtf8(c.Esperat)) << c.Text << " + " << c.Tecles;
        EXPECT_EQ(estat.Cursor, c.CursorEsperat) << c.Text << " + " << c.Tecles;
    }

    struct CasGir {
        const char* Text;
        int Cursor;
        bool Amunt;
        const char* Esperat;
        int SelInici;
    };
    // The caret chooses the part: before the colon the hours turn, after it the minutes. Each part
    // wraps on its own without carrying, so 23:59 goes to 23:00 by the minutes and to 00:59 by the
    // hours. With the caret on the colon the text stays, and -1 skips the check of the selection.
    const CasGir girs[] = {
        {"23:59", 0, true, "00:59", 0},  {"23:59", 4, true, "23:00", 3}, {"00:00", 1, false, "23:00", 0},
        {"00:00", 3, false, "00:59", 3}, {"12:30", 2, true, "12:30", -1}, {"09:05", 0, true, "10:05", 0},
    };
    for (const auto& g : girs) {
        tM72EstatText estat{QString::fromUtf8(g.Text), g.Cursor, g.Cursor, 0};
        EXPECT_TRUE(GiraHora(estat, g.Amunt));
        EXPECT_EQ(estat.Text, QString::fromUtf8(g.Esperat)) << g.Text;
        if (g.SelInici >= 0) {
            EXPECT_EQ(estat.SelInici, g.SelInici) << g.Text;
            // The part that was turned is left selected.
            EXPECT_EQ(estat.SelLongitud, 2) << g.Text;
        }
    }
    // An incomplete time cannot be turned, which the false result tells the caller.
    tM72EstatText incomplet{QStringLiteral("12:3"), 0, 0, 0};
    EXPECT_FALSE(GiraHora(incomplet, true));
}

TEST_F(EditRules, PasteIsCleanedForTheType)
{
    const auto moneda = config(tMoneda, 0, 2);
    const tM72EstatText buit;
    EXPECT_EQ(NetejaEnganxat(moneda, buit, QStringLiteral("1.234,56")), QStringLiteral("1234,56"));
    // The field already has a comma, so the pasted amount is cut at its own and only 12 goes in.
    EXPECT_EQ(NetejaEnganxat(moneda, tM72EstatText{QStringLiteral("5,1"), 3, 3, 0}, QStringLiteral("12,34")),
              QStringLiteral("12"));
    EXPECT_EQ(NetejaEnganxat(moneda, buit, QStringLiteral("abc")), QString());
    // The point is dropped as a thousands separator, and the decimals are cut because the field
    // has none.
    EXPECT_EQ(NetejaEnganxat(config(tNumeric), buit, QStringLiteral("1.234,56")), QStringLiteral("1234"));
    auto text = config(tCaracter);
    text.Majuscules = true;
    // The line break is removed, and the accent goes with the change to upper case, as in typing.
    EXPECT_EQ(NetejaEnganxat(text, buit, QStringLiteral("café\n")), QStringLiteral("CAFE"));
    // DEL and the C1 controls are no characters of a text either.
    EXPECT_EQ(NetejaEnganxat(config(tCaracter), buit, QStringLiteral("Ana\x7f\u0085 Pi")), QStringLiteral("Ana Pi"));
    EXPECT_EQ(NetejaEnganxat(config(tData, 8), buit, QStringLiteral("5/3")), QStringLiteral("05/03/18"));
    // A date that cannot exist leaves nothing to paste; a valid short one is completed as on
    // leaving the field.
    EXPECT_EQ(NetejaEnganxat(config(tData, 8), buit, QStringLiteral("31/02/18")), QString());
    EXPECT_EQ(NetejaEnganxat(config(tHora), buit, QStringLiteral("9:5")), QStringLiteral("09:05"));
}

TEST_F(EditRules, CalculatorResultForTheField)
{
    auto moneda = config(tMoneda, 8, 2);
    // The calculator works in ten-thousandths: 1234,50 is 12345000 units, and 5 units are 0,0005,
    // cut to 0,00.
    EXPECT_EQ(UnitatsPerCalculadora(moneda, QStringLiteral("1.234,50")), 12345000);
    EXPECT_EQ(TextDeCalculadora(moneda, 12345000), QStringLiteral("1234,50"));
    EXPECT_EQ(TextDeCalculadora(moneda, 5), QStringLiteral("0,00"));
    // Longer than the field: the edit keeps what it had.
    EXPECT_EQ(TextDeCalculadora(moneda, 1234567890000LL), std::nullopt);
    // 123456 units are 12,3456, and a field without decimals keeps the 12.
    EXPECT_EQ(TextDeCalculadora(config(tNumeric, 5), 123456), QStringLiteral("12"));
}

TEST_F(EditRules, ItemsAndListPlacement)
{
    EXPECT_EQ(ItemsDeTexte(QStringLiteral("X|Y|Z")), (QStringList{"X", "Y", "Z"}));
    // An empty item between two bars is kept, but the one after a final bar is not.
    EXPECT_EQ(ItemsDeTexte(QStringLiteral("a||b")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(ItemsDeTexte(QStringLiteral("a|")), (QStringList{"a"}));
    const QString llarg(1500, u'x');
    EXPECT_EQ(ItemsDeTexte(QStringLiteral("a|") + llarg), (QStringList{"a", llarg}));

    // The list shows at most 15 rows, and fewer when there are fewer items.
    EXPECT_EQ(FilesLlista(20), 15);
    EXPECT_EQ(FilesLlista(3), 3);
    const QRect edit(100, 200, 150, 21);
    // The height is 3 rows of 16 plus 4, which is 52; the list starts 2 to the left of the edit
    // and just under it, at 200 + 21.
    EXPECT_EQ(GeometriaLlista(edit, 16, 4, 3, 768), QRect(98, 221, 150, 52));
    // The 20 items are limited to 15 rows, which makes 15 * 16 + 4 = 244. Below the edit the list
    // would end at 965, past the 768 available, so it is placed above, starting at 454.
    EXPECT_EQ(GeometriaLlista(QRect(100, 700, 150, 21), 16, 4, 20, 768), QRect(98, 700 - 244 - 2, 150, 244));
}

}  // namespace
