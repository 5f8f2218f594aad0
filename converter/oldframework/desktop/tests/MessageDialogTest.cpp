// The old framework's message dialog as the converter's start-up installs it: layout around a
// text that never wraps, buttons in their fixed slots, Escape's answer, icons, markup; in
// Spanish and in Catalan ("-icat").

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "OldMessages.h"
#include "TM61FDLG.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Sound codes in the order the dialogs asked for them. ComptaSo is a plain function with no object
// of its own, so the list lives at namespace scope and has to be emptied for each test.
QList<int> gSons;
void ComptaSo(int parTipus) { gSons << parTipus; }

// One start-up language. Argument is empty for the default, Spanish; Nom labels both the test
// instance and its captures; the button texts are UTF-8.
struct CasIdioma {
    const char* Argument;
    const char* Nom;
    const char* Aceptar;
    const char* Cancelar;
    const char* Regresar;
};

class MessageDialog : public StartedFramework, public ::testing::WithParamInterface<CasIdioma> {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        const QString argument = QString::fromLatin1(GetParam().Argument);
        // An empty argument has to become an empty list, not a list holding one empty string.
        Arrenca(argument.isEmpty() ? QStringList() : QStringList {argument});
        gSons.clear();
        // The hook goes in after the start-up, so only sounds from the test's own dialogs are
        // counted. The previous hook is kept for TearDown.
        fSoAnterior = PosaGanxoAvisSonor(ComptaSo);
    }
    void TearDown() override
    {
        PosaGanxoAvisSonor(fSoAnterior);
        StartedFramework::TearDown();
    }

    // Shows the message through the framework's own routine and lets parMira look at it and
    // answer; returns the result.
    int Mostra(const QString& parText, tM61TipusMissatge parTipus, quint16 parBotons,
               const std::function<void(TM61FDLG*)>& parMira)
    {
        // Registered before the message is shown, since MostraMissatgeM61 blocks in its modal
        // loop. parMira has to answer or close the dialog, and that answer becomes the result. A
        // failed ASSERT in here leaves only the lambda, not the test.
        ResponModal("TM61FDLG", [&](QWidget* parModal) {
            auto* dialeg = qobject_cast<TM61FDLG*>(parModal);
            ASSERT_NE(dialeg, nullptr);
            parMira(dialeg);
        });
        // The 0 is the help context, which only the help test fills in.
        return MostraMissatgeM61(parText, parTipus, parBotons, 0, QStringLiteral("Atención"));
    }

    // The language suffix keeps the Spanish captures from overwriting the Catalan ones.
    static QString Nom(const QString& parCas) { return parCas + QLatin1Char('_') + QLatin1String(GetParam().Nom); }

    tM72GanxoAvisSonor fSoAnterior = nullptr;
};

// Sends the key to the widget that has the focus, as real typing would, so Escape and the arrows
// pass through the focused button first. The window itself gets it when nothing has the focus.
void PremTecla(QWidget* parFinestra, int parTecla)
{
    QWidget* focus = parFinestra->focusWidget() ? parFinestra->focusWidget() : parFinestra;
    QTest::keyClick(focus, Qt::Key(parTecla));
}

TEST_P(MessageDialog, ButtonsTakeTheirSlotsFromTheRightEdgeOfThePanel)
{
    // Noms and Lefts run in parallel. Noms are object names, not captions: the button for Regresar
    // is called "Ignore".
    struct Cas {
        quint16 Botons;
        QList<const char*> Noms;
        QList<int> Lefts;
    };
    // The last button of a set is always at 272 and each one before it 118 further left, which is
    // the width of 102 plus a gap of 16. Three buttons therefore start at 36, 154 and 272.
    const QList<Cas> casos {
        {m61b::Ok, {"Ok"}, {272}},
        {m61b::Ok | m61b::Cancel, {"Ok", "Cancel"}, {154, 272}},
        {m61b::Si | m61b::No, {"Yes", "No"}, {154, 272}},
        {m61b::Si | m61b::No | m61b::Regresar, {"Yes", "No", "Ignore"}, {36, 154, 272}},
    };
    for (const Cas& cas : casos) {
        Mostra(QStringLiteral("Se va a convertir la empresa."), m61Confirmacio, cas.Botons, [&](TM61FDLG* parDialeg) {
            for (int i = 0; i < cas.Noms.size(); ++i) {
                auto* boto = parDialeg->findChild<TM61BotoQ9Llarg*>(QLatin1String(cas.Noms[i]));
                ASSERT_NE(boto, nullptr);
                EXPECT_TRUE(boto->isVisible()) << cas.Noms[i];
                EXPECT_EQ(boto->x(), cas.Lefts[i]) << cas.Noms[i] << " of set " << cas.Botons;
                EXPECT_EQ(boto->size(), QSize(102, 34));
            }
            // Only the requested buttons are shown.
            int visibles = 0;
            for (auto* boto : parDialeg->findChildren<TM61BotoQ9Llarg*>())
                visibles += boto->isVisible() ? 1 : 0;
            EXPECT_EQ(visibles, cas.Noms.size());
            CapturaFinestra(parDialeg, Nom(QStringLiteral("botons_%1").arg(cas.Botons)));
            // done() ends the dialog whatever its buttons are; clicking Ok would not do for the
            // sets without it.
            parDialeg->done(m61r::Ok);
        });
    }
}

TEST_P(MessageDialog, AThreeLineWarningIsLaidOutAroundItsLines)
{
    // The doubled backslash puts the characters \xd into the text, which the dialog turns into
    // line breaks, hence three blocks. {b} and {n} must not add to the layout.
    Mostra(QStringLiteral("Primera línea\\xdSegunda {b}línea{n}\\xdTercera línea"), m61Avis, m61b::Ok, [](TM61FDLG* parDialeg) {
        EXPECT_EQ(parDialeg->Texto->height(), 64);
        EXPECT_EQ(parDialeg->Texto->y(), 30);
        EXPECT_EQ(parDialeg->Panel1->height(), 106);
        EXPECT_EQ(parDialeg->height(), 197);
        EXPECT_EQ(parDialeg->width(), 410);
        // The button's top follows the text height: 64 + 52 - 2 = 114.
        EXPECT_EQ(parDialeg->Ok->y(), 64 + 52 - 2);
        EXPECT_EQ(parDialeg->Texto->document()->blockCount(), 3);
        EXPECT_EQ(parDialeg->Icona(), icAvis);
        EXPECT_FALSE(parDialeg->ImageIcona->pixmap().isNull());
        CapturaFinestra(parDialeg, Nom(QStringLiteral("avis_tres_linies")));
        parDialeg->Ok->click();
    });
    // A warning makes one sound, recorded as 48.
    EXPECT_EQ(gSons, QList<int> {48});
}

// A line longer than the window wraps inside it: the window grows by the wrapped lines and no
// word is cut off at the right edge.
TEST_P(MessageDialog, ALongLineWrapsInsideTheWindow)
{
    // The height of a one-line error serves as the yardstick, so the growth is checked without
    // fixing a number that depends on the font.
    int alcadaUnaLinia = 0;
    Mostra(QStringLiteral("Importación terminada."), m61Error, m61b::Ok, [&alcadaUnaLinia](TM61FDLG* parDialeg) {
        alcadaUnaLinia = parDialeg->height();
        parDialeg->Ok->click();
    });
    const QString larga = QStringLiteral("No se realizará ninguna importación pues los datos de SALARO7-ZLINE61 son del ejercicio 2017");
    Mostra(larga, m61Error, m61b::Ok, [alcadaUnaLinia](TM61FDLG* parDialeg) {
        QTextDocument& document = *parDialeg->Texto->document();
        // The widest line has to fit between the text's left edge and the right edge of the
        // window.
        EXPECT_LE(document.idealWidth(), parDialeg->width() - parDialeg->Texto->x());
        // One block but at least two layout lines: the text is wrapped, not split into paragraphs.
        EXPECT_EQ(document.blockCount(), 1);
        EXPECT_GE(document.firstBlock().layout()->lineCount(), 2);
        EXPECT_GT(parDialeg->height(), alcadaUnaLinia);
        // The document's height is fractional and the widget's a whole number, so one pixel of
        // difference is allowed.
        EXPECT_GE(parDialeg->Texto->height(), document.size().height() - 1);
        CapturaFinestra(parDialeg, Nom(QStringLiteral("linia_llarga")));
        parDialeg->Ok->click();
    });
}

TEST_P(MessageDialog, EscapeAnswersTheShownCancelButtonOrOkWhereTheRulesSaySo)
{
    const CasIdioma idioma = GetParam();
    // Yes + No: the focus starts on Yes, Escape answers No.
    EXPECT_EQ(Mostra(QStringLiteral("¿Continuar?"), m61Confirmacio, m61b::Si | m61b::No, [](TM61FDLG* parDialeg) {
                  EXPECT_TRUE(parDialeg->Yes->hasFocus());
                  PremTecla(parDialeg, Qt::Key_Escape);
              }),
              m61r::No);
    // Yes + No + Cancel: Escape answers Cancel, and Cancel shows no glyph beside No.
    EXPECT_EQ(Mostra(QStringLiteral("¿Guardar los cambios?"), m61Confirmacio, m61b::Si | m61b::No | m61b::Cancel,
                     [&](TM61FDLG* parDialeg) {
                         EXPECT_TRUE(parDialeg->Cancel->icon().isNull());
                         EXPECT_EQ(parDialeg->Cancel->text(), QString::fromUtf8(idioma.Cancelar));
                         PremTecla(parDialeg, Qt::Key_Escape);
                     }),
              m61r::Cancel);
    // OK + go back: "Regresar" answers 4, Escape answers OK (1).
    EXPECT_EQ(Mostra(QStringLiteral("Fichero en uso."), m61Error, m61b::Ok | m61b::Regresar, [&](TM61FDLG* parDialeg) {
                  EXPECT_EQ(parDialeg->Ignore->text(), QString::fromUtf8(idioma.Regresar));
                  EXPECT_EQ(parDialeg->Ok->text(), QString::fromUtf8(idioma.Aceptar));
                  CapturaFinestra(parDialeg, Nom(QStringLiteral("error_regresar")));
                  parDialeg->Ignore->click();
              }),
              m61r::Reintentar);
    // With no Cancel or No in the set, Escape falls back to OK.
    EXPECT_EQ(Mostra(QStringLiteral("Fichero en uso."), m61Error, m61b::Ok | m61b::Regresar,
                     [](TM61FDLG* parDialeg) { PremTecla(parDialeg, Qt::Key_Escape); }),
              m61r::Ok);
    // OK + Cancel + Retry has Cancel; Retry alone with Cancel too. Escape does nothing on
    // Yes + go back: Enter then answers the focused Yes.
    EXPECT_EQ(Mostra(QStringLiteral("Reintentar"), m61Error, m61b::Si | m61b::Regresar, [](TM61FDLG* parDialeg) {
                  PremTecla(parDialeg, Qt::Key_Escape);
                  // The dialog must still be open here; the Return that follows is what closes it,
                  // and it shows that the focus stayed on Yes.
                  EXPECT_TRUE(parDialeg->isVisible());
                  PremTecla(parDialeg, Qt::Key_Return);
              }),
              m61r::Si);
    // The close box answers Cancel.
    EXPECT_EQ(Mostra(QStringLiteral("Aviso"), m61Informacio, m61b::Ok, [](TM61FDLG* parDialeg) { parDialeg->close(); }),
              m61r::Cancel);
    // Six dialogs but four sounds: the two confirmations are silent, the three errors give 16 each
    // and the information gives 48.
    EXPECT_EQ(gSons, (QList<int> {16, 16, 16, 48}));
}

TEST_P(MessageDialog, MarkupAndIconsFollowTheTextAndTheKind)
{
    Mostra(QStringLiteral("{s}Empresa{n} convertida: {b}01{n}"), m61Personalitzat, m61b::Ok, [](TM61FDLG* parDialeg) {
        EXPECT_EQ(parDialeg->Texto->toPlainText(), QStringLiteral("Empresa convertida: 01"));
        const QTextBlock linia = parDialeg->Texto->document()->firstBlock();
        // The two flags add up, so underlined bold text would be 3. A fragment is a run of
        // characters with one format, which splits this line into exactly three.
        QList<QPair<QString, int>> trams;  // text and 1 underline, 2 bold
        for (auto it = linia.begin(); !it.atEnd(); ++it) {
            const QTextFragment tros = it.fragment();
            trams << qMakePair(tros.text(), (tros.charFormat().fontUnderline() ? 1 : 0) + (tros.charFormat().fontWeight() >= QFont::Bold ? 2 : 0));
        }
        // {n} ends the underline as well as the bold; otherwise the middle run would not be 0.
        EXPECT_EQ(trams, (QList<QPair<QString, int>> {{QStringLiteral("Empresa"), 1}, {QStringLiteral(" convertida: "), 0},
                                                      {QStringLiteral("01"), 2}}));
        // The custom kind has no single icon: this statement with OK alone gets the information
        // one, the question with OK and Cancel below gets the warning one.
        EXPECT_EQ(parDialeg->Icona(), icInformacio);
        CapturaFinestra(parDialeg, Nom(QStringLiteral("personalitzat_marques")));
        parDialeg->Ok->click();
    });
    Mostra(QStringLiteral("¿Seguro?"), m61Personalitzat, m61b::Ok | m61b::Cancel, [](TM61FDLG* parDialeg) {
        EXPECT_EQ(parDialeg->Icona(), icAvis);
        parDialeg->Cancel->click();
    });
    Mostra(QStringLiteral("¿Seguro?"), m61Confirmacio, m61b::Si | m61b::No, [](TM61FDLG* parDialeg) {
        // A confirmation has neither an icon code nor a picture.
        EXPECT_EQ(parDialeg->Icona(), icCap);
        EXPECT_TRUE(parDialeg->ImageIcona->pixmap().isNull());
        parDialeg->No->click();
    });
    // Confirmations make no sound.
    EXPECT_EQ(gSons, (QList<int> {48, 48}));
}

TEST_P(MessageDialog, HelpAsksForTheDialogsContextWithoutClosingAndArrowsMoveTheFocus)
{
    QList<int> contextos;
    // The callback holds a reference to the local list, so it has to be cleared before the test
    // returns.
    OnMostraAjudaContext = [&](int parContext) { contextos << parContext; };
    // Mostra is not used here because it passes 0 as help context.
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        auto* dialeg = qobject_cast<TM61FDLG*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        ASSERT_NE(dialeg->Help, nullptr);
        // Help takes the ordinary slot left of OK, 118 pixels away.
        EXPECT_EQ(dialeg->Help->x(), 154);
        EXPECT_EQ(dialeg->Ok->x(), 272);
        // Compared with the language table and not with a literal, so the check holds in both
        // languages.
        EXPECT_EQ(dialeg->Help->text(), M61GLOB->Texte(367));
        EXPECT_TRUE(dialeg->Ok->hasFocus());
        PremTecla(dialeg, Qt::Key_Left);
        EXPECT_TRUE(dialeg->Help->hasFocus());
        dialeg->Help->click();
        // Help reports its context and leaves the dialog waiting for a real answer.
        EXPECT_TRUE(dialeg->isVisible());
        CapturaFinestra(dialeg, Nom(QStringLiteral("ajuda")));
        // OK and Help only: Escape answers OK.
        PremTecla(dialeg, Qt::Key_Escape);
    });
    // The Escape that ends the dialog is sent while Help has the focus, and the result is still
    // OK.
    EXPECT_EQ(MostraMissatgeM61(QStringLiteral("Consulte la ayuda."), m61Informacio, m61b::Ok | m61b::Ajuda, 350,
                                QStringLiteral("Ayuda")),
              m61r::Ok);
    // One click gives one call, with the context passed to MostraMissatgeM61.
    EXPECT_EQ(contextos, QList<int> {350});
    OnMostraAjudaContext = nullptr;
}

TEST_P(MessageDialog, TitleAndTextComeFromTheLanguageTexts)
{
    // 4215 and 4216 are the company opening's own question.
    const QString titol = M61GLOB->Texte(4215);
    const QString text = M61GLOB->Texte(4216);
    // Without this, an empty title would match an empty caption and the test would prove nothing.
    ASSERT_FALSE(titol.isEmpty());
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        auto* dialeg = qobject_cast<TM61FDLG*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        EXPECT_EQ(dialeg->windowTitle(), titol);
        // Only the first ten characters are compared: marks such as \xd or {b} in a stored text
        // don't appear in the plain text.
        EXPECT_TRUE(dialeg->Texto->toPlainText().startsWith(text.left(10)));
        CapturaFinestra(dialeg, Nom(QStringLiteral("textos_idioma")));
        dialeg->Ok->click();
    });
    // Text and title are given by number and looked up in the current language, 4216 for the text
    // and 4215 for the title.
    EXPECT_EQ(MostraMissatgeIdiomaM61(4216, m61Informacio, m61b::Ok | m61b::Cancel, 0, 4215), m61r::Ok);
}

// Runs every test above once per language. The names become part of the test names, so they have
// to stay plain letters without accents.
INSTANTIATE_TEST_SUITE_P(Idiomes, MessageDialog,
                         ::testing::Values(CasIdioma {"", "castella", "Aceptar", "Cancelar", "Regresar"},
                                           CasIdioma {"-icat", "catala", "Acceptar", "Cancel·lar", "Tornar"}),
                         [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

}  // namespace
