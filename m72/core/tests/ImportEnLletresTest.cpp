#include "M72.ImportEnLletres.h"

#include "CoreTestTexts.h"
#include "M72.Controls.Idioma.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

// Amounts start as text so that values such as 0.005 or 9999999999.99 never pass through a double.
Money import(const char* text)
{
    return Money::fromString(QString::fromLatin1(text));
}

// Fills on the right with '=' up to amplada. The qMax keeps the count from going negative, so a
// text longer than the width comes back whole; "EUROS" at 15 gets ten signs.
QString ambFarcit(const QString& text, int amplada)
{
    return text + QString(qMax(0, amplada - int(text.size())), u'=');
}

QString senseFarcit(QString linia)
{
    while (linia.endsWith(u'='))
        linia.chop(1);
    return linia;
}

// The report texts of Spanish (1) and Catalan (2), as the built libraries hold them.
class ImportEnLletresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so a library that does not
        // load is reported once instead of as a wrong text for every amount.
        ASSERT_TRUE(fCastella.ObraLlibreria("TX", true, 1, kTextsPrograma));
        ASSERT_TRUE(fCatala.ObraLlibreria("TX", true, 2, kTextsPrograma));
    }

    // Both lines at the report width, joined again without their filling.
    static QString EnLletres(tM72Idioma& idioma, const Money& parImport)
    {
        return senseFarcit(ImportEnLletres(1, 55, idioma, parImport))
               + senseFarcit(ImportEnLletres(2, 55, idioma, parImport));
    }

    tM72Idioma fCastella;
    tM72Idioma fCatala;
};

TEST_F(ImportEnLletresTest, WordsInSpanishAndCatalan)
{
    struct Cas {
        const char* import;
        const char* castella;
        const char* catala;
    };
    // The rows sit where the wording changes. A part worth zero is left out, so 0.50 names only
    // cents and 0 gives no text. A thousand is MIL without UN before it, and 100 is CIEN but 101
    // is CIENTO UN. DE or D' appears only when nothing follows the millions: 1000000 has it,
    // 1000001 does not.
    const Cas casos[] = {
        {"0", "", ""},
        {"0.50", "CINCUENTA CENTIMOS", "CINQUANTA CENTIMS"},
        {"0.01", "UN CENTIMO", "UN CENTIM"},
        {"1", "UN EURO", "UN EURO"},
        {"1.01", "UN EURO CON UN CENTIMO", "UN EURO AMB UN CENTIM"},
        {"10", "DIEZ EUROS", "DEU EUROS"},
        {"16", "DIECISEIS EUROS", "SETZE EUROS"},
        {"20", "VEINTE EUROS", "VINT EUROS"},
        {"21", "VEINTIUN EUROS", "VINT-I-UN EUROS"},
        {"100", "CIEN EUROS", "CENT EUROS"},
        {"101", "CIENTO UN EUROS", "CENT UN EUROS"},
        {"222", "DOSCIENTOS VEINTIDOS EUROS", "DOS-CENTS VINT-I-DOS EUROS"},
        {"515", "QUINIENTOS QUINCE EUROS", "CINC-CENTS QUINZE EUROS"},
        {"1000", "MIL EUROS", "MIL EUROS"},
        {"1001", "MIL UN EUROS", "MIL UN EUROS"},
        {"1234.56", "MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA Y SEIS CENTIMOS",
         "MIL DOS-CENTS TRENTA-QUATRE EUROS AMB CINQUANTA-SIS CENTIMS"},
        {"21000", "VEINTIUN MIL EUROS", "VINT-I-UN MIL EUROS"},
        {"101000", "CIENTO UN MIL EUROS", "CENT UN MIL EUROS"},
        {"1000000", "UN MILLON DE EUROS", "UN MILIO D'EUROS"},
        {"1000001", "UN MILLON UN EUROS", "UN MILIO UN EUROS"},
        {"2000000", "DOS MILLONES DE EUROS", "DOS MILIONS D'EUROS"},
        {"21000000", "VEINTIUN MILLONES DE EUROS", "VINT-I-UN MILIONS D'EUROS"},
        {"1234567.89",
         "UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE EUROS CON OCHENTA Y "
         "NUEVE CENTIMOS",
         "UN MILIO DOS-CENTS TRENTA-QUATRE MIL CINC-CENTS SEIXANTA-SET EUROS AMB VUITANTA-NOU "
         "CENTIMS"},
        {"999999999.99",
         "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y "
         "NUEVE EUROS CON NOVENTA Y NUEVE CENTIMOS",
         "NOU-CENTS NORANTA-NOU MILIONS NOU-CENTS NORANTA-NOU MIL NOU-CENTS NORANTA-NOU EUROS AMB "
         "NORANTA-NOU CENTIMS"},
        {"1000000000", "MIL MILLONES DE EUROS", "MIL MILIONS D'EUROS"},
        {"1001000000", "MIL UN MILLONES DE EUROS", "MIL UN MILIONS D'EUROS"},
        {"2002000000", "DOS MIL DOS MILLONES DE EUROS", "DOS MIL DOS MILIONS D'EUROS"},
        {"0.004", "", ""},                            // rounds to nothing
        {"0.005", "UN CENTIMO", "UN CENTIM"},         // half a cent rounds up
    };
    for (const Cas& cas : casos) {
        EXPECT_EQ(EnLletres(fCastella, import(cas.import)), cas.castella) << cas.import;
        EXPECT_EQ(EnLletres(fCatala, import(cas.import)), cas.catala) << cas.import;
    }
}

TEST_F(ImportEnLletresTest, TwoLinesFilledWithEquals)
{
    struct Cas {
        const char* import;
        int amplada;
        const char* linia1;
        const char* linia2;
    };
    const Cas casos[] = {
        // Short texts take line 1; line 2 is all filling.
        {"0", 55, "", ""},
        {"1", 55, "UN EURO", ""},
        {"1234567.89", 55, "UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS ",
         "SESENTA Y SIETE EUROS CON OCHENTA Y NUEVE CENTIMOS"},
        // Within five characters of the width a text is split all the same.
        {"100", 15, "CIEN EUROS", ""},
        {"101", 15, "CIENTO UN ", "EUROS"},
        {"1200", 20, "MIL DOSCIENTOS ", "EUROS"},
        {"222", 20, "DOSCIENTOS ", "VEINTIDOS EUROS"},
        // No blank within the width: everything goes to line 2.
        {"100", 3, "", "CIEN EUROS"},
    };
    for (const Cas& cas : casos) {
        const QString linia1 = ImportEnLletres(1, cas.amplada, fCastella, import(cas.import));
        const QString linia2 = ImportEnLletres(2, cas.amplada, fCastella, import(cas.import));
        const QString esperat1 = QString::fromLatin1(cas.linia1);
        const bool unaLinia = QString::fromLatin1(cas.linia2).isEmpty();
        EXPECT_EQ(linia1, unaLinia ? ambFarcit(esperat1, cas.amplada) : esperat1) << cas.import;
        EXPECT_EQ(linia2, ambFarcit(QString::fromLatin1(cas.linia2), cas.amplada)) << cas.import;
    }
}

TEST_F(ImportEnLletresTest, AmountsThatCannotBeWritten)
{
    EXPECT_THROW(ImportEnLletres(1, 55, fCastella, import("-1")), EMoneyError);
    EXPECT_THROW(ImportEnLletres(1, 55, fCastella, import("10000000000")), EMoneyError);
    // The top of the range: ten euro digits with cents are still written, while eleven digits,
    // like negative amounts, raise EMoneyError.
    EXPECT_NO_THROW(ImportEnLletres(1, 55, fCastella, import("9999999999.99")));
}

}  // namespace
