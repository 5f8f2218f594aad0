/*
 * Checks that a language change reaches the texts of a whole form, in three display modes: text,
 * number, and number with text. FormulariTraduit builds the form and gives its controls their text
 * numbers, Tradueix applies the current language, and Vista flattens what the controls then show
 * into a map of strings. The test translates to Spanish, makes its choices, then translates to
 * Catalan and compares the map with the values expected for the mode. A library has to be open
 * before Tradueix is called, and the mode is set before the second pass.
 */
#include "Buttons.h"
#include "ChoiceFields.h"
#include "ControlTexts.h"
#include "ControlsFixtures.h"
#include "EditCombo.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "StringGrid.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>

namespace {

// What a language change must reach: one control of every kind that carries a text, each
// tagged with its text number, plus an untagged grid and a window inside the main one.
struct FormulariTraduit {
    // Declared first, so it is destroyed last and is still there while the window and its controls
    // are torn down.
    GlobProva Glob;
    // Must stay above the pointers below: members are initialised in declaration order, and the
    // controls take this window as their parent.
    QWidget Finestra;
    tM72Label* Etiqueta = new tM72Label(&Finestra);
    tM72Button* Boto = new tM72Button(&Finestra);
    tM72Boto2Lin* Boto2Lin = new tM72Boto2Lin(&Finestra);
    tM72Boto2Lin* BotoEspai = new tM72Boto2Lin(&Finestra);
    tM72RadioGroup* Grup = new tM72RadioGroup(&Finestra);
    tM72EditCombo* EditCombo = new tM72EditCombo(&Finestra);
    tM72ComboBox* Combo = new tM72ComboBox(&Finestra);
    tM72ComboBox* Mesos = new tM72ComboBox(&Finestra);
    QMenuBar* Barra = new QMenuBar(&Finestra);
    // "?" is a placeholder that the translation has to replace; if it survives, the text was not
    // reached.
    QMenu* Menu = Barra->addMenu(QStringLiteral("?"));
    QAction* Accio = Menu->addAction(QStringLiteral("?"));
    tM72SpeedButton* Rajola = new tM72SpeedButton(&Finestra);
    tM72Marc* Marc = new tM72Marc(&Finestra);
    tM72CheckBox* Casella = new tM72CheckBox(&Finestra);
    tM72Pagecontrol* Pagines = new tM72Pagecontrol(&Finestra);
    tM72StringGrid* Reixa = new tM72StringGrid(&Finestra);
    QMdiArea* Mdi = new QMdiArea(&Finestra);
    // Has no parent until addSubWindow in the constructor hands it to the MDI area.
    QWidget* Filla = new QWidget;
    tM72SpeedButton* RajolaFilla = new tM72SpeedButton(Filla);
    bool AmagaColumna = false;

    FormulariTraduit()
    {
        Glob.Glob.PosaFormulariPrincipal(&Finestra);
        // Three items, so a translation that fills just the first shows up as "15||" in the joined
        // view.
        Grup->PosaItems({"a", "b", "c"});
        // Codes are given beforehand and the visible month names come from the translation; the
        // codes must come through unchanged.
        Mesos->ItemsFitxer = QStringList{"01", "02", "03"};
        Pagines->addTab(new QWidget, QStringLiteral("?"));
        // The grid has no text number. Column 1 hides once AmagaColumna is set, so finding it
        // hidden proves that the language change made the grid ask for its cell properties again.
        Reixa->Dades().OnObtePropietatsCelda = [this](int c, int, tM72GridPropietatsCelda& p) {
            p.Visible = !(AmagaColumna && c == 1);
        };
        Reixa->PosaColCount(2);
        Mdi->addSubWindow(Filla);
        // A menu is tagged through its menuAction(). RajolaFilla shares number 21 with Rajola, yet
        // in mode 0 its hint is expected to stay empty while Rajola's reads "Cercar".
        const std::pair<QObject*, int> tags[] = {
            {&Finestra, 10}, {Etiqueta, 11}, {Boto, 12},   {Boto2Lin, 13},          {BotoEspai, 14},
            {Grup, 15},      {EditCombo, 16}, {Combo, 17}, {Mesos, 18},             {Menu->menuAction(), 19},
            {Accio, 20},     {Rajola, 21},   {Marc, 22},   {Casella, 23},           {Pagines->widget(0), 24},
            {RajolaFilla, 21}};
        for (const auto& [component, tag] : tags)
            component->setProperty("Tag", tag);
    }
    // The sub-window's form reloads its own texts, as a framework window does on 1527.
    void Tradueix()
    {
        Glob.Glob.Idioma->PosaIdioma(&Finestra);
        Glob.Glob.Idioma->PosaIdioma(Filla);
    }
    // Numbers and flags are turned into text as well, so one comparison loop serves all the
    // entries.
    std::map<std::string, QString> Vista() const
    {
        return {
            {"titol", Finestra.windowTitle()},
            {"etiqueta", Etiqueta->text()},
            {"etiqueta.hint", Etiqueta->toolTip()},
            {"boto", Boto->text()},
            {"boto.hint", Boto->toolTip()},
            {"boto2.lletra", Boto2Lin->CaptionLlGran()},
            {"boto2.linia", Boto2Lin->Caption2Lin()},
            {"boto2.hint", Boto2Lin->toolTip()},
            {"espai.glyph", QString::number(BotoEspai->GlyphEspecial())},
            {"espai.linia", BotoEspai->Caption2Lin()},
            {"grup", Grup->title()},
            {"grup.items", Grup->Items().join(u'|')},
            {"editcombo.items", EditCombo->Items().join(u'|')},
            {"editcombo.codis", EditCombo->ItemsFitxer().join(u'|')},
            {"editcombo.text", EditCombo->TextSenseFormat()},
            {"combo.items", Items(Combo)},
            {"combo.codis", Combo->ItemsFitxer.join(u'|')},
            {"combo.index", QString::number(Combo->currentIndex())},
            {"mesos.items", Items(Mesos)},
            {"mesos.codis", Mesos->ItemsFitxer.join(u'|')},
            {"menu", Menu->title()},
            {"accio", Accio->text()},
            {"rajola", Rajola->text()},
            {"rajola.hint", Rajola->toolTip()},
            {"rajolafilla.hint", RajolaFilla->toolTip()},
            {"marc", Marc->Caption()},
            {"casella", Casella->Caption()},
            {"pagina", Pagines->tabText(0)},
            {"reixa.columna1amagada", Reixa->Site()->isColumnHidden(1) ? "si" : "no"},
        };
    }
    static QString Items(const QComboBox* parCombo)
    {
        QStringList items;
        for (int i = 0; i < parCombo->count(); ++i)
            items.append(parCombo->itemText(i));
        // Empty items remain visible as neighbouring bars, so a lost text differs from a lost
        // item.
        return items.join(u'|');
    }
};

// Esperat may be partial: a key left out, such as "casella" in mode 2, is not checked in that
// mode.
struct Cas {
    int Mode;
    std::map<std::string, QString> Esperat;
};

// Every case starts in Spanish with the second item of both lists chosen, then changes to
// Catalan in the given display mode.
TEST(ControlTexts, EveryFrameworkControlTakesItsCatalanTextOrItsNumber)
{
    // Both are installed before the first form is translated, so the controls of this library and
    // of the desktop can take part.
    InstallaTraduccioEscriptori();
    InstallaTraduccioControls();
    const QString espai = QString::number(tb2lg_Espai);
    // The window title, number 10, shows the three modes: "Dades de l'empresa" in mode 0, "10
    // QWidget" in mode 1 and "10 Dades de l'empresa QWidget" in mode 2. In mode 1 the combo
    // shrinks to the single item "17", so its index falls from 1 to 0, while its codes stay "C|S".
    // In mode 2 the number goes in front of the first code instead, giving "17 C|S", and the items
    // remain plain text.
    const Cas casos[] = {
        {0,
         {{"titol", "Dades de l'empresa"}, {"etiqueta", "Nom"}, {"etiqueta.hint", "Nom de l'empresa"},
          {"boto", "Acceptar"}, {"boto.hint", "Confirma les dades"}, {"boto2.lletra", "F"},
          {"boto2.linia", "Filtrar#registres"}, {"boto2.hint", "Filtra la llista"}, {"espai.glyph", espai},
          {"espai.linia", "Espai"}, {"grup", QString::fromUtf8("Règim")},
          {"grup.items", QString::fromUtf8("General|Simplificat|Mòduls")},
          {"editcombo.items", "E$Empresa|P$Professional"}, {"editcombo.codis", "E|P"},
          {"editcombo.text", "P$Professional"}, {"combo.items", "Casat|Solter"}, {"combo.codis", "C|S"},
          {"combo.index", "1"}, {"mesos.items", QString::fromUtf8("Gener|Febrer|Març")},
          {"mesos.codis", "01|02|03"}, {"menu", "&Fitxer"}, {"accio", "&Sortir"}, {"rajola", "&Cercar"},
          {"rajola.hint", "Cercar"}, {"rajolafilla.hint", ""}, {"marc", "Domicili"}, {"casella", "Actiu"},
          {"pagina", "Dades"}, {"reixa.columna1amagada", "si"}}},
        // Numbers only: the lists keep their codes, and a chosen item that is gone stays shown.
        {1,
         {{"titol", "10 QWidget"}, {"etiqueta", "11"}, {"etiqueta.hint", ""}, {"boto", "12"},
          {"boto.hint", ""}, {"boto2.lletra", ""}, {"boto2.linia", "13"}, {"grup", QString::fromUtf8("Régimen")},
          {"grup.items", "15||"}, {"editcombo.items", "16"}, {"editcombo.codis", "E|P"},
          {"editcombo.text", "P$Profesional"}, {"combo.items", "17"}, {"combo.codis", "C|S"},
          {"combo.index", "0"}, {"mesos.codis", "01|02|03"}, {"menu", "19"}, {"accio", "20"},
          {"rajola", "21"}, {"rajola.hint", "21"}, {"marc", "22"}, {"casella", "23"}, {"pagina", "24"},
          {"reixa.columna1amagada", "si"}}},
        // Number and text: the number never becomes a big letter or a code-free caption.
        {2,
         {{"titol", "10 Dades de l'empresa QWidget"}, {"etiqueta", "11 Nom"}, {"etiqueta.hint", ""},
          {"boto", "12 Acceptar"}, {"boto2.lletra", "F"}, {"boto2.linia", "13 Filtrar#registres"},
          {"boto2.hint", ""}, {"espai.glyph", espai}, {"espai.linia", "14 Espai"},
          {"grup", QString::fromUtf8("15 Règim")}, {"grup.items", "General||"},
          {"editcombo.items", "16 E$Empresa|P$Professional"}, {"editcombo.codis", "16 E|P"},
          {"editcombo.text", "P$Professional"}, {"combo.items", "Casat|Solter"}, {"combo.codis", "17 C|S"},
          {"combo.index", "1"}, {"menu", "19 &Fitxer"}, {"rajola", "21 &Cercar"}, {"rajola.hint", "21 Cercar"},
          {"marc", "22 Domicili"}, {"pagina", "24 Dades"}}},
    };
    for (const Cas& cas : casos) {
        // A new form for each case, so choices and texts from one mode cannot leak into the next.
        FormulariTraduit f;
        tM72Idioma& idioma = *f.Glob.Glob.Idioma;
        ASSERT_TRUE(idioma.ObraLlibreria(QStringLiteral("ZC"), false, 1, QStringLiteral(TAXORA_TEST_TEXTS_DIR)));
        f.Tradueix();
        // Stops here if the Spanish list did not load, since choosing index 1 below needs two
        // items.
        ASSERT_EQ(f.Combo->count(), 2);
        // The second item is chosen because the first could also be selected by default and would
        // not show whether the choice survived the change.
        f.EditCombo->PosaItemIndex(1);
        f.Combo->setCurrentIndex(1);
        // Set after the first translation, so the column can be found hidden only if the second
        // one refreshes the grid.
        f.AmagaColumna = true;
        ASSERT_TRUE(idioma.ObraLlibreria(QStringLiteral("ZC"), false, 2, QStringLiteral(TAXORA_TEST_TEXTS_DIR)));
        // Has to come before Tradueix, which writes the texts in the mode in force at that moment.
        idioma.PosaMostraIDEnllocLang(cas.Mode);
        f.Tradueix();
        const auto vista = f.Vista();
        // at() throws on a key that Vista does not supply, so a mistyped name fails the test
        // instead of being skipped.
        for (const auto& [clau, valor] : cas.Esperat)
            EXPECT_EQ(vista.at(clau), valor) << "mode " << cas.Mode << ", " << clau;
        idioma.PosaMostraIDEnllocLang(0);
    }
}

}  // namespace
