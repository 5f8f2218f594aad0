// The old listing windows' rules without windows: the conditions summary, the parameter llista and
// e-mail parameters the print bar gives a run, its currency and language cycles, and the company
// listing's report and records.

#include "ListingParameters.h"
#include "M61BotonsImprimir.Regles.h"
#include "M61EGP.Disseny.h"
#include "M61EMPL2.Regles.h"
#include "M61LISR.Regles.h"

#include "Etiqueta.h"
#include "FieldDictionary.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeExecucio.h"
#include "NouShape.h"
#include "OldDataFixture.h"
#include "PlanaDisseny.h"
#include "M61VGLOB.h"

#include "Llistats.Motor.Canvas.h"

#include <gtest/gtest.h>

namespace {

// Each pair is a tab order and a finished text. TextCondicio drops the & of the caption and joins
// caption and value with a colon, so "&Desde" with "1" reads "Desde: 1".
TEST(ListingConditionsSummary, EntriesGoInTabOrderAndADashContinuesThePreviousOne)
{
    // Desde comes second in the tab order though it was read first.
    EXPECT_EQ(UneixCondicionsLlistat({{2, TextCondicio(QStringLiteral("&Desde"), QStringLiteral("1"))},
                                      {1, TextCondicio(QStringLiteral("Hasta"), QStringLiteral("9"))}}),
              QStringLiteral("Hasta: 9; Desde: 1"));
    // The texts are sorted first, to 2, 3, 7, and joined afterwards. "-hasta" then loses its dash
    // and follows the previous text after a blank, with neither semicolon nor colon. A dash entry
    // must therefore come right after its partner in the tab order, or it would continue some
    // other condition.
    EXPECT_EQ(UneixCondicionsLlistat({{3, TextCondicio(QStringLiteral("-hasta"), QStringLiteral("200"))},
                                      {2, TextCondicio(QStringLiteral("Cuenta"), QStringLiteral("100"))},
                                      {7, TextCondicio(QStringLiteral("Fecha"), QStringLiteral("31/12/26"))}}),
              QStringLiteral("Cuenta: 100 hasta 200; Fecha: 31/12/26"));
    // Tab orders past 99 still sort as numbers.
    EXPECT_EQ(UneixCondicionsLlistat({{100, QStringLiteral("B: 2")}, {99, QStringLiteral("A: 1")}}), QStringLiteral("A: 1; B: 2"));
    // A blank value gives no entry.
    EXPECT_EQ(TextCondicio(QStringLiteral("Cuenta"), QStringLiteral("   ")), QString());
}

// The listing's language and the user's are numbered differently, so equal numbers are not a
// match: 1 with 1 and 2 with 2 are both refused. Listing languages 0 and 2 go with user language
// 1, and listing language 1 with user language 2.
TEST(ListingConditionsSummary, TheWindowsOwnCaptionsServeOnlyInTheUsersLanguage)
{
    struct Cas {
        int Llistat, Usuari;
        bool Propis;
    };
    for (const Cas& c : {Cas{0, 1, true}, Cas{1, 2, true}, Cas{2, 1, true}, Cas{1, 1, false}, Cas{0, 2, false}, Cas{2, 2, false}})
        EXPECT_EQ(ResumEnTextosPropis(c.Llistat, c.Usuari), c.Propis) << c.Llistat << " " << c.Usuari;
}

// Asks about one slot at a time, because TeParametre on the whole list tells whether a name is
// there but not how often. The bool adds 0 or 1 for each slot.
int ComptaParametre(const QStringList& parSlots, const QString& parNom)
{
    int n = 0;
    for (const QString& s : parSlots)
        n += TeParametre(parNom, {s});
    return n;
}

TEST(PrintBarParameters, ADefaultPrinterIsAddedOnlyWhenTheCallerNamedNone)
{
    QString valor;
    // The result has a fixed number of slots: the caller's strings come first, then what the bar
    // adds, and free slots after them. Here "1" is in slot 0, the default printer in slot 1, and
    // slot 2 is free.
    const QStringList sense = SlotsParametresBarra({QStringLiteral("1")}, {}, true);
    // The slots are read by index below, so a list of another size has to stop the test here.
    ASSERT_EQ(sense.size(), kMaxParametresLlistat);
    EXPECT_EQ(sense[0], QStringLiteral("1"));
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("OBLIGAIMPRESORA"), valor, sense));
    EXPECT_EQ(valor, QStringLiteral("0"));
    EXPECT_EQ(ComptaParametre(sense, QStringLiteral("OBLIGAIMPRESORA")), 1);
    EXPECT_TRUE(EsParametreLliure(sense[2]));

    const QStringList amb = SlotsParametresBarra({ParametreControl(QStringLiteral("OBLIGAIMPRESORA"), QStringLiteral("2"))}, {}, true);
    // The count matters as much as the value: ImpressoraObligada takes the last occurrence, so a
    // default "0" added behind the caller's "2" would replace it.
    EXPECT_EQ(ComptaParametre(amb, QStringLiteral("OBLIGAIMPRESORA")), 1);
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("OBLIGAIMPRESORA"), valor, amb));
    EXPECT_EQ(valor, QStringLiteral("2"));
    EXPECT_FALSE(TeParametre(QStringLiteral("NO_PAUTADO"), amb));
}

TEST(PrintBarParameters, TheOwnersFormatForcesPrinterAndBinAndTheHiddenRuledPaperButtonSendsNoPautado)
{
    QString valor;
    // The format is given as a flag, a printer and a bin. The false at the end stands for the
    // hidden ruled paper button and is what brings NO_PAUTADO into the list.
    const QStringList llista = SlotsParametresBarra({QStringLiteral("A"), QStringLiteral("B")}, {true, 2, 3}, false);
    EXPECT_EQ(llista.mid(0, 2), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("OBLIGAIMPRESORA"), valor, llista));
    EXPECT_EQ(valor, QStringLiteral("2"));
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("OBLIGABANDEJA"), valor, llista));
    EXPECT_EQ(valor, QStringLiteral("3"));
    EXPECT_TRUE(TeParametre(QStringLiteral("PREVIEWSINCONFIG"), llista));
    // The "0" does not mean off. The receiving side ignores the value of NO_PAUTADO, so sending
    // the name is enough to drop the ruling.
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("NO_PAUTADO"), valor, llista));
    EXPECT_EQ(valor, QStringLiteral("0"));
    // Asked, with no printer named: no forced printer of the owner, the default "0", and
    // PREVIEWSINCONFIG all the same.
    const QStringList sensePreferencia = SlotsParametresBarra({}, {true, 0, 0}, true);
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("OBLIGAIMPRESORA"), valor, sensePreferencia));
    EXPECT_EQ(valor, QStringLiteral("0"));
    // A bin of 0 in the format sends no parameter at all. Sending OBLIGABANDEJA with "0" would be
    // different, as that counts as a forced bin.
    EXPECT_FALSE(TeParametre(QStringLiteral("OBLIGABANDEJA"), sensePreferencia));
    EXPECT_TRUE(TeParametre(QStringLiteral("PREVIEWSINCONFIG"), sensePreferencia));
}

TEST(PrintBarParameters, AtMost86CallerStringsAndTheEMailDataAfterThem)
{
    // P0 to P85 fill slots 0 to 85 and the last fourteen strings are dropped without notice. Slot
    // 86 is then still free for the printer and the slots from 87 on for the e-mail data.
    QStringList molts;
    for (int i = 0; i < 100; ++i)
        molts << QStringLiteral("P%1").arg(i);
    QStringList llista = SlotsParametresBarra(molts, {}, true);
    EXPECT_EQ(llista[85], QStringLiteral("P85"));
    EXPECT_TRUE(TeParametre(QStringLiteral("OBLIGAIMPRESORA"), {llista[86]}));

    TM61DadesEMailBarra dades;
    // The blanks around the address are removed before it is written to its slot, as the check
    // below shows.
    dades.AdrecaEMail = QStringLiteral("  gestoria@example.es ");
    dades.AssumpteEMail = QStringLiteral("Lista de Empresas");
    AfegeixParametresEMail(llista, dades);
    QString valor;
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("ADRECA_EMAIL"), valor, llista));
    EXPECT_EQ(valor, QStringLiteral("gestoria@example.es"));
    // The search value was never set in dades and still gets a slot, with "0".
    ASSERT_TRUE(DonaValorParametre(QStringLiteral("BUSQUEDA_EMAIL"), valor, llista));
    EXPECT_EQ(valor, QStringLiteral("0"));
    // The e-mail data runs from CODI_EMAIL in slot 87 to BUSQUEDA_EMAIL in slot 96, ten slots
    // although two fields were filled in, and slot 97 is free again.
    EXPECT_TRUE(TeParametre(QStringLiteral("CODI_EMAIL"), {llista[87]}));
    EXPECT_TRUE(TeParametre(QStringLiteral("BUSQUEDA_EMAIL"), {llista[96]}));
    EXPECT_TRUE(EsParametreLliure(llista[97]));
}

TEST(PrintBarCycles, CurrencyAndLanguage)
{
    // Without the flag the currency goes 0, 1, 0. With it, 2 comes after 1 and then the cycle
    // returns to 0.
    EXPECT_EQ(SeguentMoneda(0, false), 1);
    EXPECT_EQ(SeguentMoneda(1, false), 0);
    EXPECT_EQ(SeguentMoneda(1, true), 2);
    EXPECT_EQ(SeguentMoneda(2, true), 0);
    // The second argument is the number of languages, so with three the last index, 2, wraps to 0.
    EXPECT_EQ(SeguentIdiomaLlistat(2, 3), 0);
    EXPECT_EQ(SeguentIdiomaLlistat(0, 3), 1);
    // A language outside the range becomes 0 and is not moved to the nearest valid one: 6 gives 0,
    // while 5 is kept.
    EXPECT_EQ(IdiomaLlistatValid(6), 0);
    EXPECT_EQ(IdiomaLlistatValid(-1), 0);
    EXPECT_EQ(IdiomaLlistatValid(5), 5);
    EXPECT_EQ(GlyphIdiomaLlistat(2, true), QStringLiteral("BOTOANGLES"));
    // Language 2 has its own picture only when the flag is true, otherwise the blank one is used.
    // Language 1 keeps its picture with the flag at false.
    EXPECT_EQ(GlyphIdiomaLlistat(2, false), QStringLiteral("BOTOIDIOMABLANC"));
    EXPECT_EQ(GlyphIdiomaLlistat(1, false), QStringLiteral("BOTOCATALA"));
    EXPECT_TRUE(ProgramaAmbAnglesLlistat(QStringLiteral("LEDGA7"), QStringLiteral("LG")));
    EXPECT_FALSE(ProgramaAmbAnglesLlistat(QStringLiteral("TAXORA7"), QStringLiteral("TX")));
}

TEST(CompanyListingRules, ReportSettingsTableAndRecords)
{
    EXPECT_EQ(NomInformeLlistaEmpreses(QStringLiteral("TAXORA7")), QStringLiteral("M61EJEL"));
    EXPECT_EQ(NomInformeLlistaEmpreses(QStringLiteral("SALARO7")), QStringLiteral("M61EJEL"));
    EXPECT_EQ(NomInformeLlistaEmpreses(QStringLiteral("BORKA7")), QStringLiteral("VQCOML"));
    EXPECT_EQ(NomInformeLlistaEmpreses(QStringLiteral("LEDGA7")), QStringLiteral("M61EMPL"));
    // For the code JH the table passed in is replaced by another, whereas TX gets back the one it
    // gave.
    EXPECT_EQ(TaulaEmpresaLlistat(QStringLiteral("JH"), QStringLiteral("JHINI")), QStringLiteral("KVINI"));
    EXPECT_EQ(TaulaEmpresaLlistat(QStringLiteral("TX"), QStringLiteral("TXINI")), QStringLiteral("TXINI"));

    // The line is cut by position: 3 characters of number, 30 of name, 8 of date and 4 of year.
    // The name has to be padded to 30, or the date and the year would be read from the wrong
    // columns.
    const QString linia = QStringLiteral(" 01") + QStringLiteral("GESTORIA PUIG SL").leftJustified(30) + QStringLiteral("31/12/262026");
    const auto registres = RegistresLlistaEmpreses({linia});
    // One line gives two records. The first carries the language text number, 480, and the
    // companies start at index 1.
    ASSERT_EQ(registres.size(), 2u);
    EXPECT_EQ(registres[0].NumLang, 480);
    // The number keeps its leading blank, being the first three characters of the line as they
    // stand.
    EXPECT_EQ(registres[1].Numero, QStringLiteral(" 01"));
    EXPECT_EQ(registres[1].Nom.trimmed(), QStringLiteral("GESTORIA PUIG SL"));
    EXPECT_EQ(registres[1].Any, QStringLiteral("2026"));
    const QList<M61EstrucCamp> camps = CampsLlistaEmpreses();
    ASSERT_EQ(camps.size(), 4);
    EXPECT_EQ(camps[0].Nom, QStringLiteral("NUM_LANG"));
    // This length has to agree with the 30 characters the name takes up in the line above.
    EXPECT_EQ(camps[2].Longitud, 30);
}

TEST(GridListingFormats, EachEntryTypeGetsItsFormatAndAlignment)
{
    // Tipus picks the letter and the side, while Amplada and Decimals fill in the numbers. In
    // these cases the dash in Format and Esquerra go together, so text and heading line up on the
    // same side.
    struct Cas {
        int Tipus, Amplada, Decimals;
        const char* Format;
        bool Esquerra;
    };
    // Type 14 repeats the width as precision, "%-10.10x", so a longer value would be cut at the
    // column. Type 13 is a number format and is still set to the left.
    for (const Cas& c : {Cas{0, 30, 0, "%-30s", true}, Cas{14, 10, 0, "%-10.10x", true}, Cas{9, 12, 2, "%12.2M", false},
                         Cas{3, 6, 0, "%6.0n", false}, Cas{13, 10, 0, "%-10.0f", true}}) {
        EXPECT_EQ(FormatColumnaGraella(c.Tipus, c.Amplada, c.Decimals), QLatin1String(c.Format)) << c.Tipus;
        EXPECT_EQ(ColumnaGraellaEsquerra(c.Tipus), c.Esquerra) << c.Tipus;
    }
}

// The layout builder on an A4 report (11,905 twips between its margins) drawn on a recorded
// canvas of 1,440 pixels per inch whose letters are half their point size wide: a 30-character
// text column is 2,700 twips in "Arial" 9, 3,000 in "AbadiMT" 10 and 2,100 in "Arial Narrow" 7.
class GridListingLayout : public ::testing::Test {
protected:
    static constexpr int kSlot = 30;

    void SetUp() override
    {
        // This is a reference into the global table of files, so the changes below are made in
        // shared state and not in a copy.
        M61DefFitx& fitxer = M61GLOB->Fitxers[kSlot];
        fitxer.Nom = QStringLiteral("TXCLI");
        fitxer.Camps = std::make_unique<TCampoDefs>();
        // Twelve fields, CAMP0 to CAMP11, cover the widest test. Parametres numbers its columns
        // from 0 in the same way, so column 2 is CAMP2.
        for (int i = 0; i < 12; ++i)
            fitxer.Camps->Afegeix(QStringLiteral("CAMP%1").arg(i), 30, 0, 0, 2);
        informe_.InicialitzaDisseny();
        informe_.SetCapiPeuPlana(true);
        informe_.SetCapiPeuInforme(false);
        for (int i = 0; i < informe_.count(); ++i)
            informe_.Plana(i)->SetTBounds(0, 0, 11000, -480);
        // The A4 width of 210 mm, in tenths of a millimetre.
        informe_.AnchoPapel = 2100;
    }
    // The global entry outlives the fixture, so the field list made in SetUp is released here and
    // does not stay behind for later tests.
    void TearDown() override { M61GLOB->Fitxers[kSlot].Camps.reset(); }

    // Returns the parameters of a grid run by position, with parColumnes visible columns of 30
    // characters. The per-column lists are single strings whose entries are parted by carriage
    // returns, and each must have one entry per column.
    QStringList Parametres(int parColumnes) const
    {
        QStringList amplades, numeros, titols, visibles;
        for (int i = 0; i < parColumnes; ++i) {
            amplades << QStringLiteral("30");
            numeros << QString::number(i);
            titols << QStringLiteral("Columna %1").arg(i);
            visibles << QStringLiteral("T");
        }
        // Tests change two positions: 0, "N" while the layout is still to be built, and 12, the T
        // or F of each column.
        return {QStringLiteral("N"), amplades.join(u'\r'), QString::number(kSlot), titols.join(u'\r'), titols.join(u'\r'),
                QStringLiteral("Clientes\rClients"), QString(), QString(), numeros.join(u'\r'), QString(), QStringLiteral("N"),
                QStringLiteral("TAXORA7"), visibles.join(u'\r'), QStringLiteral("TXCLI"), QString()};
    }

    // Collects the items of one type that carry Tag 999, which leaves out whatever else the band
    // holds. A rebuild removes the earlier items, so the tests call this again after one and don't
    // reuse the old pointers.
    template <class T>
    QList<T*> Items(int parPlana) const
    {
        QList<T*> items;
        // The cast gives null for items of another type, so it is tested before Tag is read.
        for (TComponentInforme* c : informe_.Plana(parPlana)->Controls())
            if (auto* item = dynamic_cast<T*>(c); item && item->Tag == 999)
                items << item;
        return items;
    }

    OldDataFixture fixture_;
    TInforme informe_;
    // At 1,440 pixels per inch one pixel is one twip, so measured widths can be compared with the
    // layout directly. It is declared before canvas_, which is constructed from it.
    tLLCanvasGravador gravador_{1440};
    TCanvasInforme canvas_{gravador_, TTipusCanvasInforme::tciPreview};
};

TEST_F(GridListingLayout, ThreeColumnsFitInArial)
{
    QStringList parametres = Parametres(3);
    ASSERT_TRUE(ConstrueixLlistatGraella(informe_, parametres, &canvas_, false));
    // The builder turns "N" into "S" in the caller's list to record that the layout exists. That
    // is why the list is a variable here and is passed again below.
    EXPECT_EQ(parametres[0], QStringLiteral("S"));
    const QList<TFormula*> formules = Items<TFormula>(informe_.Detall);
    ASSERT_EQ(formules.size(), 3);
    EXPECT_EQ(formules[0]->Font.Name, QStringLiteral("Arial"));
    // The second column starts one column width and 144 twips from the left, at 2,844.
    EXPECT_EQ(formules[1]->TLeft(), 2700 + 144);
    EXPECT_EQ(formules[2]->Text, QStringLiteral("TXCLI.CAMP2"));
    EXPECT_EQ(formules[2]->Formato(), QStringLiteral("%-30s"));
    const QList<TETiqueta*> titols = Items<TETiqueta>(informe_.CapPlana);
    ASSERT_EQ(titols.size(), 3);
    // The heading is written with a blank after it, which the comparison has to include.
    EXPECT_EQ(titols[1]->Cadenes.value(0), QStringLiteral("Columna 1 "));
    EXPECT_TRUE(titols[1]->Font.Bold);
    EXPECT_EQ(Items<TNouShape>(informe_.CapPlana).size(), 3);
    // Built once: a second call with the parameter at "S" adds nothing.
    ASSERT_TRUE(ConstrueixLlistatGraella(informe_, parametres, &canvas_, false));
    EXPECT_EQ(Items<TFormula>(informe_.Detall).size(), 3);
}

TEST_F(GridListingLayout, TwelveColumnsFallBackToArialNarrowAndTheRestAreDroppedFromTheRight)
{
    QStringList parametres = Parametres(12);
    // In Arial twelve columns of 2,700 twips would need 32,400, hence the narrow font. Even there
    // six columns take 6 x 2,172 = 13,032, too much for 11,905, while five take 10,860.
    ASSERT_TRUE(ConstrueixLlistatGraella(informe_, parametres, &canvas_, false));
    const QList<TFormula*> formules = Items<TFormula>(informe_.Detall);
    // 2,100 + 72 a column: five fit in 11,905 twips.
    ASSERT_EQ(formules.size(), 5);
    for (const TFormula* formula : formules)
        EXPECT_EQ(formula->Font.Name, QStringLiteral("Arial Narrow"));
    // The last one kept is CAMP4, so CAMP0 to CAMP4 stay in their order and the seven columns
    // after them go.
    EXPECT_EQ(formules.last()->Text, QStringLiteral("TXCLI.CAMP4"));
    EXPECT_EQ(Items<TETiqueta>(informe_.CapPlana).size(), 5);
    // A rewind builds it again: the earlier items go first.
    parametres[0] = QStringLiteral("N");
    ASSERT_TRUE(ConstrueixLlistatGraella(informe_, parametres, &canvas_, false));
    EXPECT_EQ(Items<TFormula>(informe_.Detall).size(), 5);
}

TEST_F(GridListingLayout, AHiddenColumnIsListedOnlyInADataExport)
{
    QStringList parametres = Parametres(3);
    // The flags follow the order of the columns, so this hides the middle one, CAMP1.
    parametres[12] = QStringLiteral("T\rF\rT");
    ASSERT_TRUE(ConstrueixLlistatGraella(informe_, parametres, &canvas_, false));
    QList<TFormula*> formules = Items<TFormula>(informe_.Detall);
    ASSERT_EQ(formules.size(), 2);
    // The hidden column leaves no empty item behind: the second formula is already that of the
    // third column.
    EXPECT_EQ(formules[1]->Text, QStringLiteral("TXCLI.CAMP2"));
    // A fresh list is needed because the first call left "S" in position 0. With the old one the
    // builder would add nothing and the count would stay at 2.
    parametres = Parametres(3);
    parametres[12] = QStringLiteral("T\rF\rT");
    // The data export passes no canvas, and the visibility flags do not remove a column there.
    ASSERT_TRUE(ConstrueixLlistatGraella(informe_, parametres, nullptr, true));
    EXPECT_EQ(Items<TFormula>(informe_.Detall).size(), 3);
}

}  // namespace

