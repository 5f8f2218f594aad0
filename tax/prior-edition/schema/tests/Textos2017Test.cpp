// The 2017 edition's text libraries as the program loads them: the withholding code lists at their
// 2017 numbers, the lookups that read them, and every 2017 field's caption at its 2017 number.

#include "Empresa2017Fixture.h"

#include "LookupLists2017.h"
#include "M72.Controls.Idioma.h"
#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarIni2017.h"

namespace {

// Finds the table by its exact name, then the field's position in it. With no such table it gives
// -1, which turns the usual sum of title, position and 1 into the title number itself.
int IndexOfCamp(const tM72DefTaules& parTaules, const QString& parTaula, const QString& parCamp)
{
    for (const tM72DefTaula& taula : parTaules)
        if (taula.Nom == parTaula)
            return taula.DefCamps->IndexOf(parCamp);
    return -1;
}

// Runs each test once per language. Both libraries are opened in the same language, so a
// difference between them comes from the edition and not from a translation.
class Textos2017Test : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A library that fails to open ends SetUp, and the test body is then not run on empty
        // texts.
        Programa2017();
        ASSERT_TRUE(textos2017.ObraLlibreria(QStringLiteral("TX"), false, GetParam(), QStringLiteral(TAXORA_TEXTS_2017_DIR)));
        ASSERT_TRUE(textos2018.ObraLlibreria(QStringLiteral("TX"), false, GetParam(), QStringLiteral(TAXORA_TEXTS_DIR)));
    }
    tM72Idioma textos2017;
    tM72Idioma textos2018;
};

// Only what the lookups set on a window.
class FinestraMinima : public tM72FinestraBuscarB {
public:
    // These answers are fixed: what a setter receives is dropped, and MostraFinestra returns at
    // once without showing anything, so a lookup can be configured with no user present.
    bool MostrarF2() const override { return false; }
    void PosaMostrarF2(bool) override {}
    bool MostrarEsborrarRegistre() const override { return false; }
    void PosaMostrarEsborrarRegistre(bool) override {}
    int MostraFinestra(const QString&, const QString&, const QString&) override { return 2; }
    QString ValorResultat() const override { return {}; }
    QString ValorResultatColumna2() const override { return {}; }
    QString ValorResultatColumnaPYCTR_C_LINEA() const override { return {}; }
    QString ValorResultatTaula() const override { return {}; }
    void TancaFinestra() override {}
};

TEST_P(Textos2017Test, WithholdingListsStandAtTheir2017Numbers)
{
    // Subkey 1 is read at 10482 and must be "01"; subkey 25 is read at 10506. The codes are padded
    // to two digits.
    for (int subclau = 1; subclau <= 25; ++subclau)
        EXPECT_EQ(textos2017.LlegeixText(10481 + subclau), QStringLiteral("%1").arg(subclau, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(textos2017.LlegeixText(10479), textos2018.LlegeixText(10479));
    // The lists after key L's, three numbers lower; what 2018 keeps at their old places is gone.
    for (int numero : {10510, 10511, 10512, 10521, 10531, 10546, 10547, 10548, 10549, 10550})
        EXPECT_EQ(textos2017.LlegeixText(numero - 3), textos2018.LlegeixText(numero)) << numero;
    // 10546 and 10547 are not in this list, because the loop above expects the 2018 texts of 10549
    // and 10550 there.
    for (int numero : {10510, 10521, 10531, 10548, 10549, 10550})
        EXPECT_TRUE(textos2017.LlegeixText(numero).isEmpty()) << numero;
}

TEST_P(Textos2017Test, KeyLLookupListsTheTwentyFiveSubkeys)
{
    tM72DefTaules defs;
    tM72ServeisBusca serveis;
    serveis.Text = [this](int n) { return textos2017.LlegeixText(n); };
    serveis.DefTaules = &defs;
    // Configures one lookup and returns the first column of the temporary table it fills. A
    // refused lookup gives an empty list, which fails the comparisons below. The lookup also adds
    // its definition to defs, so each check of defs.last() must directly follow its own call.
    auto files = [&](int parCodi) {
        FinestraMinima finestra;
        finestra.Taules = QStringList{QString()};
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        // The context refers to connexio, a unique_ptr that cannot be copied, and the lookup
        // creates the connection through it. The table has to be read before the lambda returns
        // and the connection goes away.
        tM72ContextBusca c{serveis, finestra, nullptr, true, connexio};
        QStringList codis;
        if (!ed2017::OnConfiguraBuscar(parCodi, c) || !c.Taula)
            return codis;
        auto q = connexio->Open(QStringLiteral("SELECT * FROM ") + c.Taula->Nom());
        while (q->Next())
            codis << q->Value(0).toString().trimmed();
        return codis;
    };
    QStringList esperats;
    for (int subclau = 1; subclau <= 25; ++subclau)
        esperats << QStringLiteral("%1").arg(subclau, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(files(10116), esperats);
    EXPECT_EQ(defs.last().TitolFitxeriCamps, 10479);
    // Model 180's modalities read from 10546 and 10547; the title three numbers lower.
    EXPECT_EQ(files(10120), QStringList({"1", "2"}));
    EXPECT_EQ(defs.last().TitolFitxeriCamps, 10543);
    EXPECT_EQ(textos2017.LlegeixText(10543 + 1), textos2018.LlegeixText(10546 + 1));
    // A list that does not move reads 2018's numbers; key L's stop at its 25th subkey.
    EXPECT_EQ(ed2017::NumeroText2017(10121, 10584), 10584);
    EXPECT_EQ(ed2017::NumeroText2017(10116, 10506), 10506);
    // 10506 is 10481 + 25, so 10507 would be a 26th subkey. The 2017 library has the text of
    // 2018's 10510 there, which belongs to a later list; the 0 keeps it out of this one.
    EXPECT_EQ(ed2017::NumeroText2017(10116, 10507), 0);
    EXPECT_EQ(ed2017::NumeroText2017(10117, 10513), 10510);
}

// Whether the field's number is its own: no table whose title lies between the field's table's
// and the number reaches it (where two ranges meet, the nearer table's field has the number).
bool NumeroPropi(const tM72DefTaules& parTaules, const tM72DefTaula& parTaula, int parPosicio)
{
    // Captions start right after the title: position 0 has the title's number plus 1.
    const int numero = parTaula.TitolFitxeriCamps + parPosicio + 1;
    // With a table of 60 fields titled 100 and one of 20 titled 150, position 55 of the first
    // gives 156, inside the second's 151 to 170, so it is not its own. Position 49 gives 150, the
    // second's title, and still counts as its own.
    for (const tM72DefTaula& altra : parTaules)
        if (altra.TitolFitxeriCamps > parTaula.TitolFitxeriCamps && altra.TitolFitxeriCamps < numero
            && altra.TitolFitxeriCamps + altra.DefCamps->Count() >= numero)
            return false;
    return true;
}

TEST_P(Textos2017Test, FieldCaptionsFollowTheirFieldsByName)
{
    tM72DefTaules taules2017;
    tM72DefTaules taules2018;
    ed2017::DefineixTaulesEmpresaTX(taules2017, nullptr, QString());
    ::DefineixTaulesEmpresaTX(taules2018, nullptr, QString());
    int comprovats = 0;
    for (const tM72DefTaula& taula : taules2017) {
        // A title of 0 means the table has no captions to compare.
        if (taula.TitolFitxeriCamps == 0)
            continue;
        for (const tM72DefTaula& actual : taules2018) {
            if (actual.Nom != taula.Nom)
                continue;
            for (int i = 0; i < taula.DefCamps->Count(); ++i) {
                const QString nom = (*taula.DefCamps)[i]->NomCamp;
                const int j = actual.DefCamps->IndexOf(nom);
                // The missing field is tested first, so that NumeroPropi never gets a negative
                // position. A number must be the field's own in both editions, or the caption read
                // would be that of another table's field.
                if (j < 0 || !NumeroPropi(taules2017, taula, i) || !NumeroPropi(taules2018, actual, j))
                    continue;
                EXPECT_EQ(textos2017.LlegeixText(taula.TitolFitxeriCamps + i + 1),
                          textos2018.LlegeixText(actual.TitolFitxeriCamps + j + 1))
                    << taula.Nom.toStdString() << "." << nom.toStdString();
                ++comprovats;
            }
        }
    }
    // The loops check nothing when names do not match or every field is skipped. This floor makes
    // such a run fail.
    EXPECT_GT(comprovats, 2000);
    // Fields 2018 lacks take their kind's caption.
    const int d192 = IndexOfCamp(taules2017, QStringLiteral("TX390"), QStringLiteral("D_192"));
    EXPECT_EQ(textos2017.LlegeixText(14200 + d192 + 1).right(3), QStringLiteral("192"));
    // The expected text is 2018's D_191 caption with 191 changed to 192, so the wording around the
    // box number is checked too.
    EXPECT_EQ(textos2017.LlegeixText(14200 + d192 + 1), textos2018.LlegeixText(14200 + 1 + IndexOfCamp(taules2018,
                                                                              QStringLiteral("TX390"), QStringLiteral("D_191"))).replace(QStringLiteral("191"), QStringLiteral("192")));
}

INSTANTIATE_TEST_SUITE_P(Idiomes, Textos2017Test, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& parInfo) {
                             // The suite's names must be distinct and made of letters, digits or
                             // underscores, hence "Catala" without its accent.
                             return parInfo.param == 1 ? std::string("Castellano") : std::string("Catala");
                         });

}  // namespace
