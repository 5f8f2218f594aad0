/*
 * Loads numbered texts from language libraries, splits each entry into a text and a hint, and
 * applies them to trees of Qt objects. The libraries are found by prefix, kind, language and
 * folder, and a default folder is derived from the program identity, which is static and shared by
 * all translators; the base fixture therefore clears and restores it. The second fixture adds
 * translation rules for a few small QObject classes declared here, which is why the generated moc
 * code is included at the end.
 */
#include "M72.Controls.Idioma.h"

#include "CoreTestTexts.h"
#include "M72.Defs.Missatges.h"
#include "Printers.h"

#include "TempInstallRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

const QString kTextsProva = QStringLiteral(TAXORA_TEST_TEXTS_DIR);

// Every case starts with no program identity and restores the one it found.
class IdiomaTest : public ::testing::Test {
protected:
    // The identity found is saved before it is replaced by an empty one, so names and default
    // folders do not depend on the tests that ran earlier.
    void SetUp() override { fIdentitat = tM72Idioma::IdentitatPrograma(); tM72Idioma::PosaIdentitatPrograma({}); }
    void TearDown() override { tM72Idioma::PosaIdentitatPrograma(fIdentitat); }

    // The test texts of language parNumIdioma, loaded from their build folder.
    static void Obre(tM72Idioma& parIdioma, int parNumIdioma = 1)
    {
        // A failed ASSERT leaves only this helper, not the case that called it, so the reads that
        // follow in the case still run and report failures as well.
        ASSERT_TRUE(parIdioma.ObraLlibreria("ZZ", false, parNumIdioma, kTextsProva));
    }

private:
    tM72IdentitatPrograma fIdentitat;
};

// QFile::copy does not overwrite, so the target folder must not hold the file yet; the folder
// itself may already exist.
void copia(const QString& parCarpetaOrigen, const QString& parNom, const QString& parCarpetaDesti)
{
    ASSERT_TRUE(QDir().mkpath(parCarpetaDesti));
    ASSERT_TRUE(QFile::copy(QDir(parCarpetaOrigen).filePath(parNom),
                            QDir(parCarpetaDesti).filePath(parNom)));
}

TEST_F(IdiomaTest, LibraryNames)
{
    struct Cas {
        const char* prefix;
        bool deLlistat;
        int idioma;
        const char* complement;
        const char* esperat;
    };
    const Cas casos[] = {
        {"TX", false, 1, "", "TXLANG01.so"},
        {"TX", false, 2, "", "TXLANG02.so"},
        {"TX", false, 5, "", "TXLANG01.so"},   // program texts: outside 1-2 is 1
        {"TX", false, 0, "", "TXLANG01.so"},
        {"TX", true, 3, "", "TXLANL03.so"},    // report texts: as passed
        {"TX", true, 12, "", "TXLANL12.so"},
        {"TX", true, 123, "", "TXLANL23.so"},  // last two characters
        {"TX", false, 2, "AB", "TXABNG02.so"},  // add-on of the product itself
        {"TX", true, 1, "AB", "TXABNL01.so"},
        {"KV", false, 1, "AB", "KVLANG01.so"},  // another product's library keeps its name
    };
    // The identity is installed before the name is asked for, because the add-on code applies only
    // when the prefix equals the program's own. There it takes the place of the third and fourth
    // characters: "TXLANG02" with "AB" becomes "TXABNG02".
    for (const Cas& cas : casos) {
        tM72IdentitatPrograma identitat;
        identitat.Programa2B = "TX";
        identitat.ProgramaComple = cas.complement;
        tM72Idioma::PosaIdentitatPrograma(identitat);
        EXPECT_EQ(tM72Idioma::NomLlibreria(cas.prefix, cas.deLlistat, cas.idioma), cas.esperat)
            << cas.prefix << " " << cas.idioma << " " << cas.complement;
    }
}

TEST_F(IdiomaTest, TextsAndHintsSplitAtTheFirstBar)
{
    struct Cas {
        int numero;
        const char* text;
        const char* hint;
        const char* entrada;
    };
    // The sign of a number is ignored, so -1210 reads entry 1210. Only the first bar separates, so
    // later ones stay in the hint, and the whole entry keeps even a bar with nothing after it. An
    // unknown number gives empty texts and no error.
    const Cas casos[] = {
        {57, "Ejercicio", "", "Ejercicio"},
        {1210, "Aceptar", "Confirma los datos", "Aceptar|Confirma los datos"},
        {-1210, "Aceptar", "Confirma los datos", "Aceptar|Confirma los datos"},
        {1211, "Buscar", "Busca por código|Pulse F2", "Buscar|Busca por código|Pulse F2"},
        {1212, "Año «fiscal»", "Año en que empieza el ejercicio — 2018",
         "Año «fiscal»|Año en que empieza el ejercicio — 2018"},
        {1213, "Sin pista", "", "Sin pista|"},
        {9999, "", "", ""},  // no such entry
        {0, "", "", ""},
    };
    tM72Idioma idioma;
    Obre(idioma);
    for (const Cas& cas : casos) {
        EXPECT_EQ(idioma.LlegeixText(cas.numero), text(cas.text)) << cas.numero;
        EXPECT_EQ(idioma.LlegeixSenseHint(cas.numero), text(cas.text)) << cas.numero;
        EXPECT_EQ(idioma.LlegeixHint(cas.numero), text(cas.hint)) << cas.numero;
        EXPECT_EQ(idioma.LlegeixTextiHint(cas.numero, true), text(cas.entrada)) << cas.numero;
    }
}

TEST_F(IdiomaTest, DisplayModes)
{
    tM72Idioma idioma;
    idioma.PosaMostraIDEnllocLang(1);
    // Mode 1 shows numbers without loading anything.
    EXPECT_EQ(idioma.LlegeixText(57), "57");
    EXPECT_EQ(idioma.LlegeixText(-1210), "-1210");
    EXPECT_EQ(idioma.LlegeixHint(1210), "");
    EXPECT_EQ(idioma.LlegeixTextiHint(1210, true), "1210");
    // Confirms that the reads above did not open a library behind the scenes.
    EXPECT_FALSE(idioma.Obert());

    Obre(idioma);
    idioma.PosaMostraIDEnllocLang(2);
    EXPECT_EQ(idioma.LlegeixText(57), "57 Ejercicio");
    EXPECT_EQ(idioma.LlegeixText(1210), "1210 Aceptar");
    // In mode 2 a hint read on its own shows only the number and a blank. The combined read puts
    // the number once, before the text, and keeps the hint.
    EXPECT_EQ(idioma.LlegeixHint(1210), "1210 ");
    EXPECT_EQ(idioma.LlegeixTextiHint(1210, true), "1210 Aceptar|Confirma los datos");
    // Passing false leaves the number out although the mode is still on.
    EXPECT_EQ(idioma.LlegeixTextiHint(1210, false), "Aceptar|Confirma los datos");

    idioma.PosaMostraIDEnllocLang(0);
    EXPECT_EQ(idioma.LlegeixText(57), "Ejercicio");
    EXPECT_EQ(idioma.LlegeixHint(1210), "Confirma los datos");
}

TEST_F(IdiomaTest, LanguagesAndTheirFallback)
{
    tM72Idioma idioma;
    Obre(idioma, 2);
    EXPECT_EQ(idioma.LlegeixText(1210), "Acceptar");

    // Program texts of language 5 come from language 1, but the number asked for is kept...
    Obre(idioma, 5);
    EXPECT_EQ(idioma.NumIdioma, 5);
    EXPECT_EQ(idioma.LlegeixText(1210), "Aceptar");
    // ...so asking again is answered by the library already loaded, whatever the folder.
    EXPECT_TRUE(idioma.ObraLlibreria("ZZ", false, 5, "/no/such/folder"));
    EXPECT_EQ(idioma.LlegeixText(57), "Ejercicio");

    // Report texts use the language number as passed.
    ASSERT_TRUE(idioma.ObraLlibreria("ZZ", true, 3, kTextsProva));
    EXPECT_EQ(idioma.LlegeixText(57), "Fiscal year");
    // A report language without a library fails, since report texts have no fallback to language
    // 1.
    EXPECT_FALSE(idioma.ObraLlibreria("ZZ", true, 5, kTextsProva));
}

TEST_F(IdiomaTest, MissingLibrariesReadAsEmptyTexts)
{
    tM72Idioma idioma;
    EXPECT_EQ(idioma.LlegeixText(57), "");  // nothing asked for yet
    EXPECT_FALSE(idioma.ObraLlibreria("QQ", false, 1, kTextsProva));
    EXPECT_FALSE(idioma.Obert());
    EXPECT_EQ(idioma.LlegeixText(57), "");
    EXPECT_EQ(idioma.LlegeixHint(1210), "");
    // Even in the mode that shows numbers, a read without a library stays empty and does not give
    // "57 ".
    idioma.PosaMostraIDEnllocLang(2);
    EXPECT_EQ(idioma.LlegeixText(57), "");
    EXPECT_EQ(idioma.LlegeixHint(1210), "");

    // An empty prefix changes nothing.
    idioma.PosaMostraIDEnllocLang(0);
    Obre(idioma);
    // The request is refused before any state changes: language 2 is not recorded and the library
    // of language 1 stays open and readable.
    EXPECT_FALSE(idioma.ObraLlibreria("", false, 2, kTextsProva));
    EXPECT_TRUE(idioma.Obert());
    EXPECT_EQ(idioma.NumIdioma, 1);
    EXPECT_EQ(idioma.LlegeixText(57), "Ejercicio");

    idioma.TancaLlibreria();
    EXPECT_FALSE(idioma.Obert());
}

TEST_F(IdiomaTest, FoldersOfTheInstallation)
{
    TempInstallRoot arrel;
    const QString llibreria = tM72Idioma::NomLlibreria("ZZ", false, 1);
    // The same library goes into two folders, so that each lookup below finds its file in the
    // folder it is meant to use.
    copia(kTextsProva, llibreria, arrel.file("NN2018"));
    copia(kTextsProva, llibreria, arrel.file("TEXTOS"));

    // A folder of the program, written the Windows way.
    tM72Idioma idioma;
    // The drive and program folder of the Windows path are mapped to the temporary installation
    // root, so this opens the copy in TEXTOS.
    ASSERT_TRUE(idioma.ObraLlibreria("ZZ", false, 1, "C:\\ZLINE72\\TEXTOS\\"));
    EXPECT_EQ(idioma.LlegeixText(57), "Ejercicio");

    // The tax program itself reads from its edition folder, also when a read loads lazily.
    tM72IdentitatPrograma identitat;
    identitat.Programa = "TAXORA7";
    identitat.Programa2 = "TX";
    identitat.Programa2B = "TX";
    identitat.RevisioProgramaAny = "2018";
    tM72Idioma::PosaIdentitatPrograma(identitat);
    // The folder follows from the year in the identity. The path is cleaned first, so a trailing
    // separator makes no difference to the comparison.
    EXPECT_EQ(QDir::cleanPath(tM72Idioma::DirectoriPerDefecte()), arrel.file("NN2018"));
    // Prefix and language are set directly and nothing is opened; the first read has to find the
    // default folder and load the library itself.
    tM72Idioma mandros;
    mandros.Programa2B = "ZZ";
    mandros.NumIdioma = 1;
    EXPECT_EQ(mandros.LlegeixText(1210), "Aceptar");
    EXPECT_TRUE(mandros.Obert());

    // An add-on looks next to the executable and in the system's places, where there is none.
    identitat.ProgramaComple = "AB";
    tM72Idioma::PosaIdentitatPrograma(identitat);
    EXPECT_EQ(tM72Idioma::DirectoriPerDefecte(), "");
    tM72Idioma complement;
    EXPECT_FALSE(complement.ObraLlibreria("ZZ", false, 1, ""));
}

TEST_F(IdiomaTest, ProgramTextLibrariesAreBuilt)
{
    // Both kinds of library must load in both program languages. Only the loading is checked, not
    // the texts inside.
    for (int numIdioma : {1, 2}) {
        tM72Idioma programa;
        EXPECT_TRUE(programa.ObraLlibreria("TX", false, numIdioma, kTextsPrograma)) << numIdioma;
        tM72Idioma llistats;
        EXPECT_TRUE(llistats.ObraLlibreria("TX", true, numIdioma, kTextsPrograma)) << numIdioma;
    }
}

// --- translating components ------------------------------------------------------------------

class Etiqueta : public QObject {
    Q_OBJECT
public:
    // The tag is a dynamic property, so the translator can read it from a plain QObject without
    // knowing the class.
    Etiqueta(QObject* parOwner, int parTag) : QObject(parOwner) { setProperty("Tag", parTag); }
    // The question mark shows that a field was not touched, which an empty string could not,
    // because a missing text also reads as empty.
    QString Caption = "?";
    QString Hint = "?";
};

// Has no tag at all and only counts how often its rule runs.
class Reixa : public QObject {
    Q_OBJECT
public:
    explicit Reixa(QObject* parOwner) : QObject(parOwner) {}
    int Aplicacions = 0;
};

class Formulari : public QObject {
    Q_OBJECT
public:
    Formulari(QObject* parOwner, int parTag) : QObject(parOwner) { setProperty("Tag", parTag); }
    QString Caption = "?";
    int Recarregues = 0;

    bool event(QEvent* parEvent) override
    {
        // The type is compared first, because the cast to the message class is valid only for that
        // event type. A reload message is counted and consumed; other events go on to QObject.
        if (parEvent->type() == tM72Missatge::Tipus()
            && static_cast<tM72Missatge*>(parEvent)->Numero() == M72MSG_CarregaIdioma) {
            ++Recarregues;
            return true;
        }
        return QObject::event(parEvent);
    }
};

// The forms the application owns in these tests.
QObjectList formularisAplicacio;

class IdiomaTraduccioTest : public IdiomaTest {
protected:
    void SetUp() override
    {
        IdiomaTest::SetUp();
        tM72Idioma::RegistraReglaTraduccio(
            Etiqueta::staticMetaObject, [](tM72Idioma& parIdioma, QObject* parComponent, int parTag) {
                const tM72TextiHint texts = parIdioma.LlegeixTextiHintSeparats(parTag);
                auto* etiqueta = static_cast<Etiqueta*>(parComponent);
                etiqueta->Caption = texts.Text;
                etiqueta->Hint = texts.Hint;
            });
        // The last argument makes this rule run for a component without a tag; a label whose tag
        // is 0 is skipped.
        tM72Idioma::RegistraReglaTraduccio(
            Reixa::staticMetaObject,
            [](tM72Idioma&, QObject* parComponent, int) { ++static_cast<Reixa*>(parComponent)->Aplicacions; },
            true);
        // The three functions tell whether an object is a form, list what an object owns, and give
        // a form its caption.
        tM72Idioma::RegistraFormularis(
            [](const QObject* parComponent) { return parComponent->inherits("Formulari"); },
            [](const QObject* parObjecte) {
                // The application object answers with the test list, so forms on the stack can
                // stand as application forms without being its children.
                return parObjecte == QCoreApplication::instance() ? formularisAplicacio
                                                                  : parObjecte->children();
            },
            [](tM72Idioma& parIdioma, QObject* parComponent, int parTag) {
                static_cast<Formulari*>(parComponent)->Caption = parIdioma.LlegeixText(parTag);
            });
    }
    // The list holds addresses of forms local to a case, which are already destroyed here, so it
    // is emptied along with the form functions before another test can walk it.
    void TearDown() override
    {
        tM72Idioma::RegistraFormularis(nullptr, nullptr, nullptr);
        formularisAplicacio.clear();
        IdiomaTest::TearDown();
    }
};

TEST_F(IdiomaTraduccioTest, ComponentsTakeTheTextOfTheirTagAndOwnedFormsReloadThemselves)
{
    tM72Idioma idioma;
    Obre(idioma);
    Formulari finestra(nullptr, 57);
    auto* acceptar = new Etiqueta(&finestra, 1210);
    // A plain object without a rule or tag: the walk must still go through it to reach the label
    // inside.
    auto* panell = new QObject(&finestra);
    auto* exercici = new Etiqueta(panell, -57);
    auto* senseTag = new Etiqueta(&finestra, 0);
    auto* reixa = new Reixa(&finestra);
    // This form is a child of the window, so its own label must not be translated by the outer
    // walk.
    auto* fill = new Formulari(&finestra, 1210);
    auto* dinsFill = new Etiqueta(fill, 1210);

    idioma.PosaIdioma(&finestra);

    EXPECT_EQ(finestra.Caption, "Ejercicio");
    EXPECT_EQ(acceptar->Caption, "Aceptar");
    EXPECT_EQ(acceptar->Hint, "Confirma los datos");
    EXPECT_EQ(exercici->Caption, "Ejercicio");
    EXPECT_EQ(senseTag->Caption, "?");
    EXPECT_EQ(reixa->Aplicacions, 1);
    // The owned form is told to reload, not entered from outside.
    EXPECT_EQ(fill->Recarregues, 1);
    EXPECT_EQ(fill->Caption, "?");
    EXPECT_EQ(dinsFill->Caption, "?");
    // The form passed to PosaIdioma is translated directly and gets no reload message.
    EXPECT_EQ(finestra.Recarregues, 0);
}

TEST_F(IdiomaTraduccioTest, ChangingTheDisplayModeReloadsEveryForm)
{
    tM72Idioma idioma;
    Formulari primer(nullptr, 57);
    Formulari segon(nullptr, 1210);
    formularisAplicacio = {&primer, &segon};

    idioma.PosaMostraIDEnllocLang(2);
    // Setting the mode already in force must not reload anything, so the counts stay at 1. No
    // event loop runs here, so the counts also show that the message arrives during the call.
    idioma.PosaMostraIDEnllocLang(2);
    EXPECT_EQ(primer.Recarregues, 1);
    EXPECT_EQ(segon.Recarregues, 1);
    idioma.PosaMostraIDEnllocLang(0);
    EXPECT_EQ(primer.Recarregues, 2);
}

}  // namespace

#include "IdiomaTest.moc"
