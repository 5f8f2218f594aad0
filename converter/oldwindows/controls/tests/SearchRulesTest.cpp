// The rules of the old search windows and the question control that need no window: the pattern
// test of a typed text, the lists' entries, the seek value of a typed text, the scan's record
// test, column titles, widths and heights, picture files and their place in a cell, the grid
// search window's incremental search, and what each kind of question asks for.

#include "M61BUSCA.Regles.h"
#include "M61BUSGR.Regles.h"
#include "M61PREG.Regles.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TEST(SearchRules, ATypedTextIsAPatternWithALeadingStarAQuestionMarkOrALoneUnderscore)
{
    // A star counts only in front and with text behind it: "*AB" is a pattern, while "*" alone and
    // "AB*" are ordinary text. An underscore counts only as the whole text, so "__" is ordinary
    // too.
    const struct {
        const char* Text;
        bool Patro;
    } casos[] = {{"*AB", true}, {"*", false}, {"M?R", true}, {"?", true}, {"_", true},
                 {"__", false}, {"AB*", false}, {"", false}, {"MAR", false}};
    for (const auto& cas : casos)
        EXPECT_EQ(EsTextPatroCerca(QString::fromLatin1(cas.Text)), cas.Patro) << cas.Text;
}

TEST(SearchRules, ListEntriesCarryKeyPartsAndTemporaryIndexDefinitions)
{
    // The first part is the field to search; what follows is read in pairs of field and value.
    // These five parts therefore give the pairs C_TIPO = A and C_ZONA = 07.
    const QString entrada = QStringLiteral("C_NOMBRE") + kSeparadorClau + QStringLiteral("C_TIPO") + kSeparadorClau +
                            QStringLiteral("A") + kSeparadorClau + QStringLiteral("C_ZONA") + kSeparadorClau +
                            QStringLiteral("07");
    EXPECT_EQ(CampDeEntradaCerca(entrada), QStringLiteral("C_NOMBRE"));
    const auto parts = PartsClauEntradaCerca(entrada);
    // ASSERT stops the test on a wrong count, so that at(1) below never reads past the end of the
    // list.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(1), qMakePair(QStringLiteral("C_ZONA"), QStringLiteral("07")));

    const QString definicio = EntradaIndexTemporal(QStringLiteral("UPPER(C_POBLAC)"), 4);
    // The "4" is a literal of its own because a hexadecimal escape takes every hex digit after it:
    // "\x014" would be one character, not the mark followed by a 4.
    EXPECT_EQ(definicio, QStringLiteral("\x01UPPER(C_POBLAC)\x01") + QStringLiteral("4"));
    TDefinicioIndexTemporal llegida = LlegeixEntradaTag(definicio);
    EXPECT_TRUE(llegida.EsDefinicio);
    EXPECT_EQ(llegida.Expressio, QStringLiteral("UPPER(C_POBLAC)"));
    EXPECT_EQ(llegida.NumeroClau, 4);
    // A definition whose index has no tag yet answers an empty tag. Once the tag is given as third
    // argument it is answered instead, and an entry that is no definition is its own tag.
    EXPECT_TRUE(TagDeEntrada(definicio).isEmpty());
    const QString construida = EntradaIndexTemporal(QStringLiteral("UPPER(C_POBLAC)"), 4, QStringLiteral("Q9T001"));
    EXPECT_EQ(TagDeEntrada(construida), QStringLiteral("Q9T001"));
    EXPECT_EQ(TagDeEntrada(QStringLiteral("TAG2")), QStringLiteral("TAG2"));
}

TEST(SearchRules, ATagExpressionBeginsWithAFieldAloneOrInsideTheUsualFunctions)
{
    // Case and a blank before the comma make no difference, but the whole field name must match:
    // C_NUMERO2 does not begin with C_NUMERO. SUBSTR is refused even when it starts at character
    // 1, and so is a field that only comes second in a sum.
    const struct {
        const char* Expressio;
        const char* Camp;
        bool Comenca;
    } casos[] = {{"C_NUMERO", "C_NUMERO", true},          {"upper(c_empresa)", "C_EMPRESA", true},
                 {"STR(C_NUMERO,6)", "C_NUMERO", true},    {"DTOS(C_ALTA)+C_NUMERO", "C_ALTA", true},
                 {"LEFT(C_NIF ,9)", "C_NIF", true},        {"C_NUMERO2", "C_NUMERO", false},
                 {"SUBSTR(C_NIF,1,3)", "C_NIF", false},    {"C_ZONA+C_NUMERO", "C_NUMERO", false}};
    for (const auto& cas : casos)
        EXPECT_EQ(ExpressioComencaPerCamp(QString::fromLatin1(cas.Expressio), QString::fromLatin1(cas.Camp)), cas.Comenca)
            << cas.Expressio;
}

TEST(SearchRules, TheTypedTextBecomesTheSeekValueByTheFieldsKind)
{
    // A fixed "today" keeps the date cases independent of the day the test runs.
    const QDate avui(2026, 12, 31);
    // Character fields are sought in capitals without accents, so the í arrives as a plain I.
    EXPECT_EQ(ValorCercaTeclejat(u'C', QStringLiteral("garcía"), avui), QStringLiteral("GARCIA"));
    // The typed order is day, month, year, and the seek value is year, month, day: 05/03/2024 is 5
    // March, hence 20240305.
    EXPECT_EQ(ValorCercaTeclejat(u'D', QStringLiteral("05/03/2024"), avui), QStringLiteral("20240305"));
    // An incomplete or empty date seeks today.
    EXPECT_EQ(ValorCercaTeclejat(u'D', QStringLiteral("05/1"), avui), QStringLiteral("20261231"));
    EXPECT_EQ(ValorCercaTeclejat(u'D', QString(), avui), QStringLiteral("20261231"));
    EXPECT_EQ(ValorCercaTeclejat(u'N', QStringLiteral("25"), avui), QStringLiteral("25"));
}

TEST(SearchRules, TheScanComparesNumbersAsValuesAndEndsOnAPatternThatIsNoNumber)
{
    bool noNumeric = false;
    // As text "   25" and "25" differ; they match because a numeric field is compared by value.
    EXPECT_TRUE(RegistreCoincidentPatro(u'N', QStringLiteral("   25"), QStringLiteral("25"), &noNumeric));
    EXPECT_FALSE(noNumeric);
    // "2?" would fit 25 as a text pattern, but it cannot be read as a number. The record does not
    // match and the flag is raised, which tells the scan that no later record can match either.
    EXPECT_FALSE(RegistreCoincidentPatro(u'N', QStringLiteral("   25"), QStringLiteral("2?"), &noNumeric));
    EXPECT_TRUE(noNumeric);
    EXPECT_TRUE(RegistreCoincidentPatro(u'C', QStringLiteral("Mariana"), QStringLiteral("*ANA"), &noNumeric));
    // "María" compares as MARIA, which does not hold ANA, while MARIANA above does.
    EXPECT_FALSE(RegistreCoincidentPatro(u'C', QStringLiteral("María"), QStringLiteral("*ANA"), &noNumeric));
    EXPECT_TRUE(RegistreCoincidentPatro(u'D', QStringLiteral("20240305"), QStringLiteral("20240305"), &noNumeric));
    // The pattern gets the same form as the record's text: outer blanks removed, capitals, no
    // accents. The leading star survives.
    EXPECT_EQ(FormaComparacioPatro(QStringLiteral(" *maría ")), QStringLiteral("*MARIA"));
}

TEST(SearchRules, ColumnTitlesFromFieldNamesAndTheirAlignment)
{
    EXPECT_EQ(TitolDeNomCamp(QStringLiteral("C_EMPRESA")), QStringLiteral("C empresa"));
    // A final underscore with two digits is dropped from the title; two letters in the same place,
    // as in C_TOTAL_XY below, stay as a word.
    EXPECT_EQ(TitolDeNomCamp(QStringLiteral("C_TOTAL_01")), QStringLiteral("C total"));
    EXPECT_EQ(TitolDeNomCamp(QStringLiteral("C_IMPOR_07")), QStringLiteral("C impor"));
    EXPECT_EQ(TitolDeNomCamp(QStringLiteral("C_TOTAL_XY")), QStringLiteral("C total xy"));
    EXPECT_TRUE(TitolAlineatDreta(TM61TipusEdit::tNumeric));
    EXPECT_TRUE(TitolAlineatDreta(TM61TipusEdit::tSubcompte));
    EXPECT_FALSE(TitolAlineatDreta(TM61TipusEdit::tData));
    EXPECT_FALSE(TitolAlineatDreta(TM61TipusEdit::tCaracter));
}

TEST(SearchRules, EditAndListWidths)
{
    EXPECT_EQ(AmpladaEditCodi(6, PixelsCaracterLlista(2)), 56);
    // Three characters get the same 56 pixels as six: short codes share a minimum width.
    EXPECT_EQ(AmpladaEditCodi(3, PixelsCaracterLlista(2)), 56);
    EXPECT_EQ(AmpladaEditCodi(10, PixelsCaracterLlista(1)), 77);
    EXPECT_EQ(AmpladaEditCerca(40), 327);
    // Three times the 40 characters would need about 981 pixels; the answer stops at 720.
    EXPECT_EQ(AmpladaEditCerca(120), 720);
    EXPECT_EQ(TipusEditCodi(TM61TipusEdit::tSubcompte), TM61TipusEdit::tNumericPositiu);

    // Columns 57 and 328 wide with a 17-pixel scroll bar: 17 + 2 + 59 + 330.
    TAmpladaLlistaCerca cap = CalculaAmpladaLlista({57, 328}, 17, 1024, 10, true, {false, false});
    EXPECT_TRUE(cap.HiCap);
    EXPECT_EQ(cap.Amplada, 408);
    // A third column beyond the main window: a small screen takes the main window's width.
    TAmpladaLlistaCerca noCap = CalculaAmpladaLlista({57, 328, 700}, 17, 1024, 10, true, {false, false, false});
    EXPECT_FALSE(noCap.HiCap);
    // The index counts from 0, so 2 is the 700-pixel column: with it the list would need 408 + 702
    // = 1110 pixels, more than the 1024 available.
    EXPECT_EQ(noCap.PrimeraQueNoHiCap, 2);
    EXPECT_EQ(noCap.Amplada, 1024 - 2 * 21);
    // With the fifth argument false the width does not grow to the main window's: it stays near
    // the 408 pixels of the two columns that fit.
    EXPECT_EQ(CalculaAmpladaLlista({57, 328, 900}, 17, 1280, 10, false, {false, false, false}).Amplada, 404);
    // A description in the small font counts as fitting.
    EXPECT_TRUE(CalculaAmpladaLlista({57, 2000}, 17, 1024, 10, true, {false, true}).HiCap);
}

TEST(SearchRules, HeightsOfTheListTheImageViewAndTheWindow)
{
    EXPECT_EQ(AlcadaLlistaCerca(290, 0), 184);
    // A second argument of 39 takes 40 pixels off the list, one more than its own height.
    EXPECT_EQ(AlcadaLlistaCerca(290, 39), 144);
    // Only whole rows are shown: 600 - 100 leaves 500 pixels, where five rows of 95 + 1 fit and a
    // sixth would not.
    EXPECT_EQ(AlcadaVistaImatges(600, 100, 0, 95), 96 * 5 + 3);
    EXPECT_EQ(AmpladaFinestraCerca(400, true, true), 422);
    EXPECT_EQ(AmpladaFinestraCerca(400, false, true), 414);
    EXPECT_EQ(AmpladaFinestraCerca(400, false, false), 416);
    EXPECT_EQ(AlcadaMinimaFinestraCerca(29, false), 431);
    EXPECT_EQ(AlturesFinestraCerca().AlturaImatges, 650);
}

TEST(SearchRules, PicturesAreLookedUpCompanyFirstAndDrawnScaledAndCentred)
{
    EXPECT_EQ(CampImatgeTaula(QStringLiteral("A_CODIGO")), QStringLiteral("A_IMAGEN"));
    EXPECT_TRUE(TaulaTeCampImatge({QStringLiteral("A_CODIGO"), QStringLiteral("A_IMAGEN")}));
    // The field must be the key's prefix followed by _IMAGEN; a name that merely contains IMAGEN
    // is not enough.
    EXPECT_FALSE(TaulaTeCampImatge({QStringLiteral("A_CODIGO"), QStringLiteral("AIMAGEN_X")}));
    EXPECT_FALSE(TaulaTeCampImatge({QStringLiteral("IMAGEN")}));
    const QString carpeta = QStringLiteral("C:\\VELTR\\IMG\\");
    // The order is the order of preference: the company's own picture before the general one, and
    // JPG before BMP in both. The table name is cut to KVART, company 7 is padded to 007, and the
    // blank in "FOTO 1" is written as $N.
    EXPECT_EQ(FitxersImatgeCandidats(carpeta, QStringLiteral("KVARTICULOS"), QStringLiteral("FOTO 1"), QStringLiteral("7")),
              (QStringList{carpeta + QStringLiteral("KVART$Z007$$FOTO$N1.JPG"), carpeta + QStringLiteral("KVART$Z007$$FOTO$N1.BMP"),
                           carpeta + QStringLiteral("KVARTFOTO$N1.JPG"), carpeta + QStringLiteral("KVARTFOTO$N1.BMP")}));
    // A blank picture name gives no candidates, so no file is looked for.
    EXPECT_TRUE(FitxersImatgeCandidats(carpeta, QStringLiteral("KVART"), QStringLiteral("  "), QStringLiteral("7")).isEmpty());
    // 400 x 200 in 95 x 95: 95 x 47, centred vertically.
    EXPECT_EQ(RectangleImatgeCella(95, 95, 400, 200), QRect(0, 24, 94, 46));
    // 100 x 400 in 80 x 80: 20 x 80, centred across.
    EXPECT_EQ(RectangleImatgeCella(80, 80, 100, 400), QRect(30, 0, 19, 79));
}

TEST(GridSearchRules, TheIncrementalSearchFindsTheRowAPatternOrABeginningNames)
{
    // Rows are numbered from 1 in the answers, and 0 means none. The plain-text cases rely on the
    // cells being in ascending order, apart from the empty last one.
    const QStringList celles = {QStringLiteral("ÁLVAREZ"), QStringLiteral("BENITO"), QStringLiteral("García"),
                                QStringLiteral("MARIANA"), QStringLiteral("MARTA"), QStringLiteral("")};
    // Plain text finds the first cell not below it: "C" has no cell of its own and lands on
    // García, row 3, while "Z" gives 0 although ÁLVAREZ contains a Z. Patterns need not reach the
    // end of the cell: "MAR?A" fits the start of MARIANA. The lone "_" finds the empty cell, row
    // 6.
    const struct {
        const char* Text;
        int Fila;
    } casos[] = {{"alv", 1}, {"ALVAREZ", 1}, {"garcia", 3}, {"*ANA", 4}, {"MAR?A", 4}, {"MART?", 5}, {"C", 3}, {"MARZ", 0},
                 {"Z", 0},   {"_", 6},       {"", 0}};
    for (const auto& cas : casos)
        EXPECT_EQ(FilaCercaIncremental(celles, QString::fromUtf8(cas.Text)), cas.Fila) << cas.Text;
    // Up and Down step between matching rows only; at the last match the row stays.
    EXPECT_EQ(FilaPatroVeina(celles, QStringLiteral("*AR"), 1, true), 3);
    // "*AR" fits rows 1, 3, 4 and 5, since ÁLVAREZ holds AR too; BENITO and the empty cell are
    // stepped over.
    EXPECT_EQ(FilaPatroVeina(celles, QStringLiteral("*AR"), 3, true), 4);
    EXPECT_EQ(FilaPatroVeina(celles, QStringLiteral("*AR"), 5, true), 5);
    EXPECT_EQ(FilaPatroVeina(celles, QStringLiteral("*AR"), 4, false), 3);
}

TEST(GridSearchRules, ColumnWidthsWindowSizeAndPages)
{
    EXPECT_EQ(PixelsCaracterBusgr(0), 6);
    EXPECT_EQ(PixelsCaracterBusgr(2), 8);
    EXPECT_EQ(PixelsCaracterBusgr(4), 9);
    EXPECT_EQ(AmpladaColumnaBusgr(0, 1, 8), 67);
    EXPECT_EQ(AmpladaColumnaBusgr(1, 30, 8), 261);
    EXPECT_EQ(AmpladaColumnaBusgr(2, 10, 8), 84);
    // A length of 0 gives no width at all, without the margin that other columns get.
    EXPECT_EQ(AmpladaColumnaBusgr(2, 0, 8), 0);
    // 1030 gives the same 261 pixels as 30: a thousand added to the length does not widen the
    // column.
    EXPECT_EQ(AmpladaColumnaBusgr(1, 1030, 8), 261);
    // One character gets the minimum of 56 pixels; thirty get 30 * 8 + 8 = 248.
    EXPECT_EQ(AmpladaEditBusgr(1, 8), 56);
    EXPECT_EQ(AmpladaEditBusgr(30, 8), 248);
    EXPECT_EQ(AmpladaFinestraBusgr(300, true), 362);
    EXPECT_EQ(LimitsAlcadaBusgr(false, true), qMakePair(396, 696));
    EXPECT_EQ(LimitsAlcadaBusgr(true, false), qMakePair(393, 693));
    EXPECT_EQ(AlcadaGridBusgr(250), 243);
    // The arguments are the current row, the first and last visible rows, the row count and the
    // direction. The first page down only goes to the last visible row; from there the next one
    // moves by 12 - 1 = 11 rows, to 23, and stops at the row count when that is 15.
    EXPECT_EQ(FilaPaginaBusgr(3, 1, 12, 40, true), 12);
    EXPECT_EQ(FilaPaginaBusgr(12, 1, 12, 40, true), 23);
    EXPECT_EQ(FilaPaginaBusgr(12, 1, 12, 15, true), 15);
    EXPECT_EQ(FilaPaginaBusgr(5, 1, 12, 40, false), 1);
    // Page up mirrors this: from the first visible row, 20, it goes back 31 - 20 = 11 rows.
    EXPECT_EQ(FilaPaginaBusgr(20, 20, 31, 40, false), 9);
    // Every part is closed by the mark, the last one included. The literal is split because b is a
    // hex digit and would be taken into the escape.
    EXPECT_EQ(UneixSeleccioBusgr({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\x02" "b\x02"));
}

TEST(QuestionRules, EachKindAsksForItsTableFieldsAndRange)
{
    const TDefinicioPregunta clients = DefinicioPregunta(TTipusDades::tdUsuari, false);
    EXPECT_EQ(clients.Taula, QStringLiteral("KVCLI"));
    EXPECT_EQ(clients.LongitudMaxima, 6);
    EXPECT_TRUE(clients.CercaNumerica);
    EXPECT_EQ(clients.CampDescripcio, QStringLiteral("C_EMPRESA"));
    EXPECT_EQ(DefinicioPregunta(TTipusDades::tdClient, true).LongitudMaxima, 5);
    const TDefinicioPregunta descripcio = DefinicioPregunta(TTipusDades::tdUsuariDesc, false);
    EXPECT_EQ(descripcio.CampCerca, QStringLiteral("C_EMPRESA"));
    EXPECT_EQ(descripcio.TagCerca, QStringLiteral("TAG2"));
    // A question by description already searches the description field, so no second field is left
    // to show beside it.
    EXPECT_TRUE(descripcio.CampDescripcio.isEmpty());
    EXPECT_EQ(DefinicioPregunta(TTipusDades::tdArticle, false).TaulaAuxiliar, QStringLiteral("KVARA"));
    EXPECT_EQ(DefinicioPregunta(TTipusDades::tdDepartament, false).LongitudMaxima, 1);

    // The limit has one digit less than the field's length: six characters allow up to 99999.
    EXPECT_EQ(LimitCodiNumeric(6), 99999);
    EXPECT_EQ(LimitCodiNumeric(5), 9999);
    EXPECT_TRUE(ComprovaRangCodi(TTipusDades::tdProveidor, false));
    // The same kind can need the range check or not, depending on the second argument.
    EXPECT_FALSE(ComprovaRangCodi(TTipusDades::tdProveidor, true));
    EXPECT_FALSE(ComprovaRangCodi(TTipusDades::tdSeccio, false));
    EXPECT_EQ(TextCercaNumerica(QStringLiteral(" 0042")), QStringLiteral("42"));
    // A department's section is its number times one hundred, as text; department 0 gives "0", not
    // "000".
    EXPECT_EQ(SeccioDeDepartament(7), QStringLiteral("700"));
    EXPECT_EQ(SeccioDeDepartament(0), QStringLiteral("0"));
    EXPECT_TRUE(EsDepartamentValid(QStringLiteral("7")));
    EXPECT_FALSE(EsDepartamentValid(QStringLiteral("10")));

    EXPECT_EQ(CampObservacionsPregunta(TTipusDades::tdArticle, true), QStringLiteral("A_OBSERVAC"));
    EXPECT_EQ(CampObservacionsPregunta(TTipusDades::tdVenedorDesc, false), QStringLiteral("V_COMENTAR"));
    EXPECT_EQ(CampObservacionsPregunta(TTipusDades::tdPreClient, true), QStringLiteral("C_COMENTAR"));
    EXPECT_TRUE(CampObservacionsPregunta(TTipusDades::tdSeccio, false).isEmpty());

    const TCercaPregunta articles = CercaPregunta(TTipusDades::tdArticle, true);
    // The list is compared with its order, so swapping two tags breaks the test.
    EXPECT_EQ(articles.Tags, (QStringList{QStringLiteral("TAG5"), QStringLiteral("TAG4"), QStringLiteral("TAG2")}));
    EXPECT_EQ(CercaPregunta(TTipusDades::tdArticleDesc, false).ColumnaInicial, 2);
    EXPECT_EQ(CercaPregunta(TTipusDades::tdSeccioDesc, false).ColumnaInicial, 1);
    EXPECT_EQ(AmpladaEditPregunta(6), 55);
}

}  // namespace
