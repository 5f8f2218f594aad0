// The checker over Debian's Spanish and Catalan dictionaries as the installation names them,
// the stored configuration and the user dictionary's block, and a check walked command by
// command over a text.

#include "SpellingEngine.h"

#include <QDir>
#include <QtEndian>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives each test a new engine on the Spanish dictionary with its default options, so what one
// test sets doesn't reach the next. The tests change the engine's public fields directly and read
// its answers through Paraules.
class Corrector : public ::testing::Test {
protected:
    void SetUp() override
    {
        motor.CarpetaDiccionaris = QStringLiteral(TAXORA_DICCIONARIS);
        motor.DiccionarisPrincipals = {QStringLiteral("M72SPEL1.ADM")};
        // The engine is a member of the fixture, so the captured this stays valid as long as the
        // callback. The language number is taken when the dictionary is created, from the main
        // dictionary set at that moment.
        motor.OnCreaDiccionariUsuari = [this] {
            auto d = std::make_unique<tM72DiccionariUsuari>(NumeroIdiomaDiccionari(motor.DiccionarisPrincipals.value(0)));
            d->Afegides = afegidesGuardades;
            return d;
        };
    }
    // Turns the errors into a list of words that one comparison can check, with "=" before a
    // repeated word: "de de" gives "=de" when repeated words are looked for.
    QStringList Paraules(const QString& parText)
    {
        QStringList p;
        for (const tM72ParaulaErronia& e : motor.Errades(parText))
            p << (e.Repetida ? QStringLiteral("=") : QString()) + e.Paraula;
        return p;
    }
    tM72MotorOrtografic motor;
    QStringList afegidesGuardades;
};

TEST_F(Corrector, TheInstalledDictionariesNameTheirLanguageAndPair)
{
    const QList<tM72DiccionariPrincipal> disponibles = DiccionarisDisponibles(QStringLiteral(TAXORA_DICCIONARIS));
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(disponibles.size(), 2);
    EXPECT_EQ(disponibles[0].Fitxer, QStringLiteral("M72SPEL1.ADM"));
    EXPECT_EQ(disponibles[0].Titol, QStringLiteral("Español"));
    EXPECT_EQ(disponibles[1].Titol, QStringLiteral("Català"));
    EXPECT_TRUE(disponibles[1].Paraules.endsWith(QStringLiteral("ca_ES.dic")));
    EXPECT_EQ(NumeroIdiomaDiccionari(QStringLiteral("M72SPEL2.ADM")), 2);
    // A letter in the place of the digit gives 0, not an error.
    EXPECT_EQ(NumeroIdiomaDiccionari(QStringLiteral("M72SPELX.ADM")), 0);
    // The eighth character decides: in "M72SPEL1.ADM" it is 1, while in the shorter "M72SPE1.ADM"
    // it is the dot, which gives 0.
    EXPECT_EQ(NumeroIdiomaPosicio8(QStringLiteral("M72SPEL1.ADM")), 1);
    EXPECT_EQ(NumeroIdiomaPosicio8(QStringLiteral("M72SPE1.ADM")), 0);
    EXPECT_FALSE(LlegeixDiccionariPrincipal(QStringLiteral(TAXORA_DICCIONARIS), QStringLiteral("M72SPEL9.ADM")));
}

TEST_F(Corrector, SpanishAndCatalanWordsAndWhatTheOptionsSkip)
{
    EXPECT_EQ(Paraules(QStringLiteral("La declaracion de la renta.")), QStringList{QStringLiteral("declaracion")});
    EXPECT_EQ(motor.Suggeriments(QStringLiteral("declaracion")).value(0), QStringLiteral("declaración"));
    // Numbers, internet addresses, mark-up and abbreviations are skipped by default; upper case is not.
    EXPECT_TRUE(Paraules(QStringLiteral("Modelo 303A en www.agnecia.es, <b>Sr. Prz.</b> info@agnecia.es")).isEmpty());
    EXPECT_EQ(Paraules(QStringLiteral("IMPEUSTO")), QStringList{QStringLiteral("IMPEUSTO")});
    // Options add up from here on, so each one is tested before it is set where its default
    // matters: "IMPEUSTO" is reported first and skipped once soUpcase is on.
    motor.Opcions.set(soUpcase);
    EXPECT_TRUE(Paraules(QStringLiteral("IMPEUSTO")).isEmpty());
    motor.Opcions.set(soQuoted);
    EXPECT_TRUE(Paraules(QStringLiteral("> cita erronia\n")).isEmpty());
    // Repeated words go unreported until soRepeated is set on the next line.
    EXPECT_EQ(Paraules(QStringLiteral("de de")), QStringList());
    motor.Opcions.set(soRepeated);
    EXPECT_EQ(Paraules(QStringLiteral("la base de de cotización")), QStringList{QStringLiteral("=de")});

    // The same engine changes language by its list alone and keeps the options set above.
    motor.DiccionarisPrincipals = {QStringLiteral("M72SPEL2.ADM")};
    EXPECT_EQ(Paraules(QStringLiteral("Les retencions de la declaracio")), QStringList{QStringLiteral("declaracio")});
    EXPECT_EQ(motor.Suggeriments(QStringLiteral("declaracio")).value(0), QStringLiteral("declaració"));
    // The apostrophe and the middle dot must not leave pieces that are reported as wrong words.
    EXPECT_TRUE(Paraules(QStringLiteral("l'import del col·legi")).isEmpty());
    EXPECT_EQ(motor.TitolPrimerDiccionari(), QStringLiteral("Català"));
}

TEST_F(Corrector, TheUserDictionaryDecidesBeforeTheMainOne)
{
    tM72DiccionariUsuari* usuari = motor.DiccionariUsuariActiu();
    ASSERT_NE(usuari, nullptr);
    EXPECT_TRUE(usuari->AfegeixParaula(QStringLiteral("Taxora")));
    // Adding ignores case, so "taxora" is already there and the answer is false.
    EXPECT_FALSE(usuari->AfegeixParaula(QStringLiteral("taxora")));
    EXPECT_TRUE(usuari->AfegeixExclosa(QStringLiteral("casa")));
    EXPECT_TRUE(usuari->AfegeixAutoCorreccio(QStringLiteral("iva"), QStringLiteral("IVA")));
    // An excluded word is reported though the Spanish dictionary has it, and so is one with an
    // auto-correction, whose replacement then comes as the first suggestion.
    EXPECT_EQ(Paraules(QStringLiteral("Taxora casa iva")), (QStringList{QStringLiteral("casa"), QStringLiteral("iva")}));
    EXPECT_EQ(motor.Suggeriments(QStringLiteral("iva")).value(0), QStringLiteral("IVA"));
    EXPECT_TRUE(usuari->TreuExclosa(QStringLiteral("CASA")));
    // The line above removed the word despite its capitals, so there is nothing left to remove.
    EXPECT_FALSE(usuari->TreuExclosa(QStringLiteral("casa")));
    EXPECT_TRUE(usuari->Modificat);
}

// Live spelling asks the same words again after each change of the lists: each pass answers as
// the lists stand then, word by word as written (case and accents make other words), in every
// main dictionary on its own.
TEST_F(Corrector, WordsAskedAgainAnswerAsTheListsStandNow)
{
    // The capital matters: "Madrid" is right and "madrid" is not. The internet address is skipped
    // by default.
    const QString text = QStringLiteral("Madrid madrid declaración declaracion casa Taxora www.agnecia.es");
    const QStringList primera{QStringLiteral("madrid"), QStringLiteral("declaracion"), QStringLiteral("Taxora")};
    tM72DiccionariUsuari* usuari = motor.DiccionariUsuariActiu();
    ASSERT_NE(usuari, nullptr);
    struct tPas {
        const char* Nom;
        std::function<void()> Canvi;
        QStringList Errades;
    };
    // The steps run in order on one engine and build on each other: "lists back" undoes what
    // "lists changed" did, and the last step returns to Spanish to get the first answers again.
    const tPas passos[] = {
        {"first pass", [] {}, primera},
        {"asked again", [] {}, primera},
        {"lists changed",
         [&] {
             usuari->AfegeixParaula(QStringLiteral("Taxora"));
             usuari->AfegeixExclosa(QStringLiteral("casa"));
             // With "madrid" ignored, "Taxora" added and "casa" excluded, what remains is
             // "declaracion" and the new "casa".
             motor.IgnoradesSessio.insert(QStringLiteral("madrid"));
         },
         {QStringLiteral("declaracion"), QStringLiteral("casa")}},
        {"lists back",
         [&] {
             usuari->TreuParaula(QStringLiteral("Taxora"));
             usuari->TreuExclosa(QStringLiteral("casa"));
             motor.IgnoradesSessio.clear();
         },
         primera},
        {"Catalan", [&] { motor.DiccionarisPrincipals = {QStringLiteral("M72SPEL2.ADM")}; },
         {QStringLiteral("madrid"), QStringLiteral("declaración"), QStringLiteral("declaracion"), QStringLiteral("Taxora")}},
        {"Spanish again", [&] { motor.DiccionarisPrincipals = {QStringLiteral("M72SPEL1.ADM")}; }, primera},
    };
    for (const tPas& pas : passos) {
        pas.Canvi();
        EXPECT_EQ(Paraules(text), pas.Errades) << pas.Nom;
    }
    // The second error is "declaracion": 7 characters for each "Madrid " and 12 for "declaración "
    // put it at 7 + 7 + 12 = 26.
    EXPECT_EQ(motor.Errades(text).value(1).Posicio, 26);
}

// The same file name in another dictionary folder is another dictionary: once the folder moves,
// its words answer as that folder's pair says, and as the first one's when it comes back.
TEST_F(Corrector, AnotherFolderOpensItsOwnDictionary)
{
    QTemporaryDir altra;
    ASSERT_TRUE(altra.isValid());
    // The Catalan file gets the Spanish one's name, so the folder is all that tells the two apart;
    // DiccionarisPrincipals stays the same throughout.
    QFile catala(QDir(QStringLiteral(TAXORA_DICCIONARIS)).filePath(QStringLiteral("M72SPEL2.ADM")));
    ASSERT_TRUE(catala.copy(QDir(altra.path()).filePath(QStringLiteral("M72SPEL1.ADM"))));
    const QString text = QStringLiteral("declaración declaració");
    EXPECT_EQ(Paraules(text), QStringList{QStringLiteral("declaració")});
    motor.CarpetaDiccionaris = altra.path();
    EXPECT_EQ(Paraules(text), QStringList{QStringLiteral("declaración")});
    motor.CarpetaDiccionaris = QStringLiteral(TAXORA_DICCIONARIS);
    EXPECT_EQ(Paraules(text), QStringList{QStringLiteral("declaració")});
}

TEST(DiccionariUsuari, TheBlockKeepsTheFiveCountsTheTableAndTheWords)
{
    tM72DiccionariUsuari d(2);
    d.AfegeixParaula(QStringLiteral("Taxora"));
    d.AfegeixParaula(QStringLiteral("retencions"));
    d.AfegeixExclosa(QStringLiteral("llibre"));
    d.AfegeixAutoCorreccio(QStringLiteral("irpf"), QStringLiteral("IRPF"));
    const QByteArray bloc = d.Bloc();
    // Reads the 32-bit little-endian number at index i, counted in fours of bytes from the start
    // of the block.
    auto u32 = [&](int i) { return qFromLittleEndian<quint32>(bloc.constData() + 4 * i); };
    EXPECT_EQ(u32(0), 2u);
    EXPECT_EQ(u32(1), 1u);
    EXPECT_EQ(u32(2), 1u);
    // Two added words, one excluded and one auto-correction make 4 entries, the same number as the
    // slots in use counted below.
    EXPECT_EQ(u32(3), 4u);
    const quint32 mida = u32(4);
    // An ASSERT, because this size bounds the loop and places the reads that follow.
    ASSERT_EQ(mida, 16u);
    int ocupades = 0;
    // The table starts right after the five numbers, at index 5, and a slot with 0 is free.
    for (quint32 i = 0; i < mida; ++i)
        ocupades += u32(5 + int(i)) != 0;
    EXPECT_EQ(ocupades, 4);
    // With 16 slots this is the number at index 21, the length of the words' area. The 22 numbers
    // take 88 bytes, so the block is 88 plus that length.
    const quint32 area = u32(5 + int(mida));
    EXPECT_EQ(bloc.size(), qsizetype(4 * (6 + mida) + area));
    // The length 12 is given so that the closing zero byte takes part in the search: 11 characters
    // and the zero.
    EXPECT_TRUE(bloc.contains(QByteArray("Iretencions\0", 12)));

    tM72DiccionariUsuari llegit(2);
    ASSERT_TRUE(llegit.CarregaBloc(bloc));
    EXPECT_EQ(llegit.Afegides, d.Afegides);
    EXPECT_EQ(llegit.Excloses, d.Excloses);
    EXPECT_EQ(llegit.AutoCorreccions, d.AutoCorreccions);
    // Loading fills the lists without counting as a change to save.
    EXPECT_FALSE(llegit.Modificat);
    // A damaged block leaves the dictionary empty.
    EXPECT_FALSE(llegit.CarregaBloc(bloc.left(bloc.size() - 3)));
    EXPECT_TRUE(llegit.Afegides.isEmpty());
    // Two bytes don't even hold the first number.
    EXPECT_FALSE(llegit.CarregaBloc(QByteArray("xx")));
}

TEST_F(Corrector, TheStoredConfigurationIsAppliedOnlyWhenItIsOneToApply)
{
    motor.DiccionarisPrincipals = {QStringLiteral("M72SPEL2.ADM")};
    // The options are cleared and one is set, so that the comparison after loading covers a set of
    // the test's own choosing.
    motor.Opcions.reset();
    motor.Opcions.set(soRepeated);
    motor.DialogX = 40;
    motor.QuoteChars = QStringLiteral(">|");
    const QDomDocument document = DocumentConfiguracio(motor);
    QStringList elements;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements << e.tagName();
    EXPECT_EQ(elements.mid(0, 4), (QStringList{QStringLiteral("version"), QStringLiteral("_FirstRun"),
                                               QStringLiteral("_Main_count"), QStringLiteral("_Main_0")}));
    EXPECT_EQ(elements.at(4), QStringLiteral("_soUpcase"));
    // Four elements come first and fifteen more from "_soUpcase" on fill places 4 to 18, so these
    // three start at 19 and nothing follows them. An element added before them moves this index.
    EXPECT_EQ(elements.mid(19), (QStringList{QStringLiteral("_DialogX"), QStringLiteral("_DialogY"), QStringLiteral("_QuoteChars")}));

    tM72MotorOrtografic llegit;
    ASSERT_TRUE(AplicaDocumentConfiguracio(document, llegit));
    EXPECT_EQ(llegit.DiccionarisPrincipals, QStringList{QStringLiteral("M72SPEL2.ADM")});
    EXPECT_EQ(llegit.Opcions, motor.Opcions);
    EXPECT_EQ(llegit.DialogX, 40);
    EXPECT_EQ(llegit.QuoteChars, QStringLiteral(">|"));

    // A newer version, a blank one, no "_FirstRun" +: ignored whole. No main dictionary: the first.
    const QString xml = QStringLiteral("<cfg_m72spel><version>%1</version><_FirstRun>%2</_FirstRun><_Main_count>0</_Main_count>"
                                       "<_soUpcase>+</_soUpcase></cfg_m72spel>");
    struct Cas { QString Versio, PrimerCop; bool Aplicat; };
    // The cases are, in order, a newer version, a blank one, a "-" in "_FirstRun" and an older
    // version, which is the one applied.
    for (const Cas& c : {Cas{QStringLiteral("40.B"), QStringLiteral("+"), false}, Cas{QString(), QStringLiteral("+"), false},
                         Cas{QStringLiteral("40.A"), QStringLiteral("-"), false}, Cas{QStringLiteral("39.Z"), QStringLiteral("+"), true}}) {
        tM72MotorOrtografic m;
        // Starting from Catalan shows both outcomes: an applied document with no main dictionary
        // changes to "M72SPEL1.ADM", and a refused one leaves "M72SPEL2.ADM" and the options
        // alone.
        m.DiccionarisPrincipals = {QStringLiteral("M72SPEL2.ADM")};
        QDomDocument d;
        d.setContent(xml.arg(c.Versio, c.PrimerCop));
        EXPECT_EQ(AplicaDocumentConfiguracio(d, m), c.Aplicat) << c.Versio.toStdString();
        EXPECT_EQ(m.DiccionarisPrincipals.value(0), c.Aplicat ? QStringLiteral("M72SPEL1.ADM") : QStringLiteral("M72SPEL2.ADM"));
        EXPECT_EQ(m.Opcions.test(soUpcase), c.Aplicat);
    }
}

// A check walked as the dialog drives it: Change writes the suggestion into the text, Add takes
// the word into the user dictionary, a repeated word is deleted, Undo puts the text back.
TEST_F(Corrector, ACheckWalksTheTextCommandByCommand)
{
    motor.Opcions.set(soRepeated);
    QString text = QStringLiteral("La declaracion de de Taxora y la declaracion.");
    // The controller owns no text: it reads and replaces through these two functions, here over a
    // local string that the test can compare after each command.
    tM72ControladorCorreccio c(
        motor, [&] { return text; }, [&](int p, int l, const QString& n) { text.replace(p, l, n); });
    ASSERT_TRUE(c.Seguent());
    EXPECT_EQ(c.Actual().Paraula, QStringLiteral("declaracion"));
    // "La " takes three characters, so the word starts at 3.
    EXPECT_EQ(c.PosicioALinia(), 3);
    // Each command also moves on to the next stop, so Actual is already the repeated "de" after
    // this one.
    c.Change(c.Suggest().value(0));
    EXPECT_EQ(text, QStringLiteral("La declaración de de Taxora y la declaracion."));
    ASSERT_FALSE(c.Acabat());
    EXPECT_TRUE(c.Actual().Repetida);
    EXPECT_EQ(c.TextReportat(), QStringLiteral("de de"));
    c.RepeatDelete();
    EXPECT_EQ(text, QStringLiteral("La declaración de Taxora y la declaracion."));
    EXPECT_EQ(c.Actual().Paraula, QStringLiteral("Taxora"));
    c.Add();
    EXPECT_TRUE(motor.DiccionariUsuariActiu()->EsAfegida(QStringLiteral("Taxora")));
    // Change touched just the first "declaracion", so the second still stops the check.
    EXPECT_EQ(c.Actual().Paraula, QStringLiteral("declaracion"));
    // Undo takes back what Add did to the user dictionary as well as the step forward.
    c.Undo();
    EXPECT_EQ(c.Actual().Paraula, QStringLiteral("Taxora"));
    EXPECT_FALSE(motor.DiccionariUsuariActiu()->EsAfegida(QStringLiteral("Taxora")));
    // A second Undo goes one command further back and restores the deleted "de" in the text.
    c.Undo();
    EXPECT_EQ(text, QStringLiteral("La declaración de de Taxora y la declaracion."));
    EXPECT_TRUE(c.Actual().Repetida);
    // Ignoring the repetition leaves "de de" in the text, moves on to "Taxora" and lets IgnoreAll
    // pass that one, so the final text still holds both words.
    c.RepeatIgnore();
    c.IgnoreAll();
    EXPECT_EQ(c.Actual().Paraula, QStringLiteral("declaracion"));
    c.ChangeAll(QStringLiteral("declaración"));
    EXPECT_TRUE(c.Acabat());
    EXPECT_EQ(text, QStringLiteral("La declaración de de Taxora y la declaración."));
}

}  // namespace
