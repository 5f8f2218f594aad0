// The RTF editor's page set-up, cell and hyperlink dialogs as the RTF toolbar opens them (by name,
// through the openers registered at start-up): millimetres in, twips out, the paper rule, the
// dotted border's width, the cell sample, the trimmed link, the start and end buttons, and Escape
// leaving the caller's options alone.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "M72.Operacions.EditorRTF.Celdas.h"
#include "M72.Operacions.EditorRTF.DefinirPagina.h"
#include "M72.Operacions.EditorRTF.Dialegs.h"
#include "M72.Operacions.EditorRTF.Dialegs.Logica.h"
#include "M72.Operacions.EditorRTF.HyperLinks.h"
#include "RtfToolbarLogic.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The palette menu that a colour button opens, answered from inside its exec(): the entry
// parIndex triggered (16: closed without a choice); the entry checked on opening into parInicial.
void TriaDePaleta(int parIndex, int* parInicial = nullptr)
{
    // The caller must set this up before it clicks the colour button, because the menu's exec()
    // blocks that click. The zero timer then fires inside the menu's own event loop, when the
    // popup is already the active one. Both parameters are captured by value, as the function has
    // long returned by then; the int behind parInicial has to outlive the click.
    QTimer::singleShot(0, [parIndex, parInicial] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT returns from the lambda alone, so the test goes on after a missing
        // palette and its later colour checks fail too.
        ASSERT_NE(menu, nullptr) << "no palette opened";
        EXPECT_EQ(menu->objectName(), QStringLiteral("PaletaColors"));
        const QList<QAction*> entrades = menu->actions();
        // The checked entry is read before any key is sent, so it is the colour the button held on
        // opening. With no entry checked, *parInicial keeps the caller's value.
        if (parInicial)
            for (QAction* a : entrades)
                if (a->isChecked())
                    *parInicial = a->data().toInt();
        // An index past the last entry means no choice, and the menu is closed with Escape. Either
        // branch has to close it, or exec() would not return to the click that opened it.
        if (parIndex < entrades.size()) {
            // Return triggers the active entry, so the wanted one is made active first.
            menu->setActiveAction(entrades[parIndex]);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
}

// Opens the dialog of that name as the toolbar does; parPassos runs in it.
template <typename T>
int ObreDialeg(const QString& parNom, tM72Opcions& parOpcions, std::function<void(T*)> parPassos)
{
    // Registered on each call, before the lookup by name, so that a test can run alone or in any
    // order.
    InstallaDialegsEditorRTF();
    const tObreDialegRTF obre = DialegRTF(parNom);
    // EXPECT with a return by hand, since ASSERT needs a void function. The -1 differs from the 1
    // that an accepted dialog gives, so the caller's check fails as well.
    EXPECT_TRUE(bool(obre)) << parNom.toStdString();
    if (!obre)
        return -1;
    bool respost = false;
    // The answer is prepared before obre runs, since obre comes back with a result when the dialog
    // has ended. The class name picks the window, which is what the static_cast to T relies on.
    // parPassos must finish by closing the dialog, through accept or escape, or obre stays
    // waiting.
    ResponModal(T::staticMetaObject.className(), [&](QWidget* parModal) {
        respost = true;
        parPassos(static_cast<T*>(parModal));
    });
    const int resultat = obre(parOpcions);
    // Without this, an opener that returned without showing a T would skip the checks in parPassos
    // and still look like a pass.
    EXPECT_TRUE(respost);
    return resultat;
}

// An upright A4 page as the caller hands it over. Margins are in millimetres here, while an
// accepted dialog leaves twips under the same keys: 20 goes in and 1134 comes out. The zero sizes
// let a test see the dialog fill them when the paper is changed to a user one.
tM72Opcions OpcionsPaginaA4()
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("Papel"), 1);
    o.fPosaValorOpcio(QStringLiteral("Alto"), 0);
    o.fPosaValorOpcio(QStringLiteral("Ancho"), 0);
    o.fPosaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina"), false);
    o.fPosaValorOpcio(QStringLiteral("Orientacion"), 0);
    o.fPosaValorOpcio(QStringLiteral("Margen_Izquierdo"), 20);
    o.fPosaValorOpcio(QStringLiteral("Margen_Derecho"), 20);
    o.fPosaValorOpcio(QStringLiteral("Margen_Superior"), 20);
    o.fPosaValorOpcio(QStringLiteral("Margen_Inferior"), 20);
    return o;
}

// The number an edit shows ("210,0" is 210); -1 when it shows none.
double Numero(const tM72Edit* parEdit)
{
    bool ok = false;
    const double valor = parEdit->TextSenseFormat().trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? valor : -1;
}

// toInt gives 0 for text that is not a number, so an expected 0 does not prove that a number was
// stored. Where the presence of a key matters, the tests ask ExisteixOpcio instead.
int Enter(const tM72Opcions& o, const char* parClau)
{
    return o.fBuscaValorOpcio(QLatin1String(parClau)).toInt();
}

}  // namespace

TEST(EditorRTFDialegs, MillimetresBecomeTwips)
{
    // An inch is 25.4 mm or 1440 twips, and the result is rounded to the nearest: 297 * 1440 /
    // 25.4 = 16837.8 gives 16838, and 25 gives 1417.3, so 1417. Comma and point both work as the
    // decimal mark. Empty, blank or unreadable text counts as 0.
    const struct {
        const char* Text;
        int Twips;
    } casos[] = {{"297", 16838}, {"25", 1417}, {"210", 11906}, {"7", 397}, {"0", 0}, {"", 0}, {"  ", 0},
                 {"abc", 0}, {"279,4", 15840}, {"2.5", 142}};
    for (const auto& c : casos)
        EXPECT_EQ(TwipsDeMilimetresRTF(QString::fromUtf8(c.Text)), c.Twips) << c.Text;
}

TEST(EditorRTFDialegs, PageSetUpWithA4EmptiesTheSizesAndAUserPaperFillsThemFromTheOrientation)
{
    tM72Opcions opcions = OpcionsPaginaA4();
    // A margin unlike the other three, so that a mix-up between the margin fields would show: 7 mm
    // must be displayed as 7 and come back as 397.
    opcions.fPosaValorOpcio(QStringLiteral("Margen_Izquierdo"), 7);
    const int resultat = ObreDialeg<TM72EditorRTFDefinirPagina>(cDialegPaginaRTF, opcions, [](TM72EditorRTFDefinirPagina* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral(" Diseño de Textos"));
        EXPECT_EQ(f->ComboPapel->currentIndex(), 1);
        EXPECT_EQ(f->EAlto->TextSenseFormat(), QString());
        EXPECT_EQ(f->EAncho->TextSenseFormat(), QString());
        EXPECT_FALSE(f->EAlto->isEnabled());
        EXPECT_FALSE(f->LAncho->isEnabled());
        EXPECT_EQ(f->EIzquierdo->TextSenseFormat(), QStringLiteral("7"));
        EXPECT_TRUE(f->ComboPapel->hasFocus());
        CapturaFinestra(f, QStringLiteral("DefinirPagina_A4"));
        // "Definido por el Usuario": the A4 size of a vertical page, the height focused.
        f->ComboPapel->setCurrentIndex(0);
        // The stored sizes were 0, so these numbers come from the change of paper, with the longer
        // side as the height because Orientacion is 0.
        EXPECT_EQ(Numero(f->EAlto), 297);
        EXPECT_EQ(Numero(f->EAncho), 210);
        EXPECT_TRUE(f->EAlto->isEnabled());
        EXPECT_TRUE(f->EAlto->hasFocus());
        CapturaFinestra(f, QStringLiteral("DefinirPagina_Usuario"));
        // A margin of 25 mm and one left empty.
        f->ESuperior->PosaTextSenseFormat(QStringLiteral("25"));
        // An empty margin is accepted and comes back as 0 twips; it neither blocks the dialog nor
        // keeps the earlier 20.
        f->EInferior->PosaTextSenseFormat(QString());
        f->CheckNumeroPagina->PosaChecked(true);
        f->BotoINT->click();
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(Enter(opcions, "Papel"), 0);
    EXPECT_EQ(Enter(opcions, "Alto"), 16838);
    EXPECT_EQ(Enter(opcions, "Ancho"), 11906);
    EXPECT_EQ(Enter(opcions, "Margen_Superior"), 1417);
    EXPECT_EQ(Enter(opcions, "Margen_Inferior"), 0);
    EXPECT_EQ(Enter(opcions, "Margen_Izquierdo"), 397);
    // The right margin was never touched in the dialog, yet it is converted too: 20 mm is 1133.9
    // twips, so 1134.
    EXPECT_EQ(Enter(opcions, "Margen_Derecho"), 1134);
    EXPECT_TRUE(opcions.fBuscaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina")).toBool());
    EXPECT_EQ(Enter(opcions, "Orientacion"), 0);
}

TEST(EditorRTFDialegs, PageSetUpHorizontalInitialValuesAndEscape)
{
    // A landscape user page of 0 x 0: filled as 210 x 297; "Valores Iniciales" then A4 vertical
    // with the margins 7, 7, 10, 15.
    tM72Opcions opcions = OpcionsPaginaA4();
    opcions.fPosaValorOpcio(QStringLiteral("Papel"), 0);
    opcions.fPosaValorOpcio(QStringLiteral("Orientacion"), 1);
    const int resultat = ObreDialeg<TM72EditorRTFDefinirPagina>(cDialegPaginaRTF, opcions, [](TM72EditorRTFDefinirPagina* f) {
        // Filled on opening, without touching the paper combo. Orientacion 1 swaps the A4 sides,
        // so the shorter one is the height.
        EXPECT_EQ(Numero(f->EAlto), 210);
        EXPECT_EQ(Numero(f->EAncho), 297);
        EXPECT_EQ(f->RadioOrientacion->ItemIndex(), 1);
        EXPECT_TRUE(f->Boto2LinA->isVisible());
        f->Boto2LinA->click();
        // Valors() gives what the fields hold before any conversion: the margins are still text in
        // millimetres. Twips appear in the options after accepting.
        const tValorsPaginaRTF v = f->Valors();
        EXPECT_EQ(v.Papel, 1);
        EXPECT_EQ(v.Orientacion, 0);
        EXPECT_FALSE(v.MostrarNumeroPagina);
        EXPECT_EQ(QStringList({v.MargenIzquierdo, v.MargenDerecho, v.MargenSuperior, v.MargenInferior}),
                  QStringList({"7", "7", "10", "15"}));
        EXPECT_FALSE(f->EAlto->isEnabled());
        f->BotoINT->click();
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(Enter(opcions, "Papel"), 1);
    // A4 leaves the size edits empty, and empty text converts to 0, so the 210 shown earlier must
    // not reach the options. The bottom margin of 15 mm becomes 850.
    EXPECT_EQ(Enter(opcions, "Alto"), 0);
    EXPECT_EQ(Enter(opcions, "Margen_Inferior"), 850);

    // Escape: not accepted, the caller's options as they were.
    tM72Opcions intactes = OpcionsPaginaA4();
    const int cancel = ObreDialeg<TM72EditorRTFDefinirPagina>(cDialegPaginaRTF, intactes, [](TM72EditorRTFDefinirPagina* f) {
        // The paper is changed first so that there is an edit to discard; Escape on an untouched
        // dialog would prove little about the options.
        f->ComboPapel->setCurrentIndex(0);
        QTest::keyClick(f->ComboPapel, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible()) << "Escape did not close the dialog";
        // If Escape did not work, the button still closes the dialog, so the failure is reported
        // and the test does not hang in the modal loop.
        if (f->isVisible())
            f->BotoESC->click();
    });
    EXPECT_NE(cancel, 1);
    EXPECT_EQ(Enter(intactes, "Papel"), 1);
    // Still 20, not 1134: on Escape the margins are not converted either.
    EXPECT_EQ(Enter(intactes, "Margen_Izquierdo"), 20);
}

TEST(EditorRTFDialegs, TheStartButtonOnlyWhileAcceptHasTheFocusAndEndTheOtherWay)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Link"), QStringLiteral("http://www.aeat.es"));
    ObreDialeg<TM72EditorRTFHyperLinks>(cDialegEnllacRTF, opcions, [](TM72EditorRTFHyperLinks* f) {
        // The link edit is the first stop, so focus there means there is nowhere earlier to go and
        // the start button is off. The end button moves the focus to accept, and the two buttons
        // swap their enabled state.
        EXPECT_TRUE(f->Link->hasFocus());
        EXPECT_FALSE(f->BotoINI->isEnabled());
        EXPECT_TRUE(f->BotoFIN->isEnabled());
        // The casts give the list one element type, as the buttons may be of different classes.
        // The check belongs inside the open dialog: a child of a hidden window reports isVisible()
        // false whatever its own state.
        for (QWidget* oculta : {static_cast<QWidget*>(f->BotoF2), static_cast<QWidget*>(f->BotoF4),
                                static_cast<QWidget*>(f->BotoINS), static_cast<QWidget*>(f->BotoSUP),
                                static_cast<QWidget*>(f->Boto2LinA), static_cast<QWidget*>(f->BotoConfig)})
            EXPECT_FALSE(oculta->isVisible()) << oculta->objectName().toStdString();
        EXPECT_FALSE(f->BotoF3->isEnabled());
        f->BotoFIN->click();
        EXPECT_TRUE(f->BotoINT->hasFocus());
        EXPECT_TRUE(f->BotoINI->isEnabled());
        EXPECT_FALSE(f->BotoFIN->isEnabled());
        f->BotoINI->click();
        EXPECT_TRUE(f->Link->hasFocus());
        EXPECT_FALSE(f->BotoINI->isEnabled());
        f->BotoESC->click();
    });
}

TEST(EditorRTFDialegs, TheLinkComesBackTrimmedAndEmptyWhenCleared)
{
    const struct {
        const char* Escrit;
        const char* Torna;
    } casos[] = {{"  https://sede.agenciatributaria.gob.es  ", "https://sede.agenciatributaria.gob.es"},
                 {"mailto:cliente@empresa.es", "mailto:cliente@empresa.es"},
                 {"   ", ""},
                 {"", ""}};
    for (const auto& c : casos) {
        tM72Opcions opcions;
        // The old link is there to be replaced. In the blank cases an empty result then shows that
        // the cleared text was written over it, and not that the key was left alone.
        opcions.fPosaValorOpcio(QStringLiteral("Link"), QStringLiteral("http://antiguo.es"));
        const int resultat = ObreDialeg<TM72EditorRTFHyperLinks>(cDialegEnllacRTF, opcions, [&](TM72EditorRTFHyperLinks* f) {
            EXPECT_EQ(f->Link->text(), QStringLiteral("http://antiguo.es"));
            // Taken before setText, so the picture shows the old link. Two of the four cases start
            // with a space and reach it.
            if (QString::fromUtf8(c.Escrit).startsWith(u' '))
                CapturaFinestra(f, QStringLiteral("HyperLinks"));
            f->Link->setText(QString::fromUtf8(c.Escrit));
            f->BotoINT->click();
        });
        EXPECT_EQ(resultat, 1);
        EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("Link")).toString(), QString::fromUtf8(c.Torna)) << c.Escrit;
    }
}

TEST(EditorRTFDialegs, ADottedBorderOfThreePointsBecomesOnePointAndItsWidthCannotBeEdited)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Doble"), true);
    // Twenty twips make a point: 60 is shown as 3 and, below, Espacio 100 as 5. Accepting
    // multiplies back, so the untouched spacing returns as 100.
    opcions.fPosaValorOpcio(QStringLiteral("Ancho"), 60);
    opcions.fPosaValorOpcio(QStringLiteral("Espacio"), 100);
    opcions.fPosaValorOpcio(QStringLiteral("ColorSombra"), 3);
    opcions.fPosaValorOpcio(QStringLiteral("PorcentajeSombra"), 50);
    opcions.fPosaValorOpcio(QStringLiteral("btnTop"), true);
    opcions.fPosaValorOpcio(QStringLiteral("btnLeft"), true);
    opcions.fPosaValorOpcio(QStringLiteral("btnTopColor"), 5);
    const int resultat = ObreDialeg<TM72EditorRTFCeldas>(cDialegCeldesRTF, opcions, [](TM72EditorRTFCeldas* f) {
        EXPECT_EQ(Numero(f->EAncho), 3);
        EXPECT_EQ(Numero(f->EEspacio), 5);
        EXPECT_TRUE(f->CheckDoble->Checked());
        EXPECT_FALSE(f->BotoMarco->isChecked());
        // Top and left alone are on, and btnAll shows pressed when all four sides are.
        EXPECT_FALSE(f->btnAll->isChecked());
        EXPECT_EQ(f->btnTopColor->property("Tag").toInt(), 5);
        CapturaFinestra(f, QStringLiteral("Celdas_Doble"));
        // The sample: two sides, each with its second line 5 pixels further out.
        const tMostraCeldaRTF antes = f->Mostra->Dibuix();
        // Two sides with two lines each, because the border is double. The top side comes first,
        // in red for its colour index 5, and its second line follows it at index 1.
        ASSERT_EQ(antes.Linies.size(), 4);
        EXPECT_EQ(antes.Linies.at(0).Color, QColor(255, 0, 0));
        EXPECT_EQ(antes.Linies.at(0).Gruix, 3);
        EXPECT_EQ(antes.Linies.at(1).Linia.y1(), antes.Linies.at(0).Linia.y1() - 5);
        EXPECT_EQ(antes.Linies.at(1).Linia.x1(), antes.Linies.at(0).Linia.x1() - 5);

        // Dotted and double exclude each other. Checking dotted clears double, sets the width to 1
        // and locks it, and the sample falls from four lines to two.
        f->CheckPunteado->PosaChecked(true);
        EXPECT_FALSE(f->CheckDoble->Checked());
        EXPECT_EQ(Numero(f->EAncho), 1);
        EXPECT_FALSE(f->EAncho->isEnabled());
        EXPECT_FALSE(f->LAncho->isEnabled());
        const tMostraCeldaRTF punts = f->Mostra->Dibuix();
        ASSERT_EQ(punts.Linies.size(), 2);
        EXPECT_TRUE(punts.Linies.at(0).Punteada);
        EXPECT_EQ(punts.Linies.at(0).Gruix, 1);
        CapturaFinestra(f, QStringLiteral("Celdas_Punteado"));
        // Dotted off again: the width can be edited.
        f->CheckPunteado->PosaChecked(false);
        EXPECT_TRUE(f->EAncho->isEnabled());
        // Dotted is set again because accepting stores the state at that moment: Punteado true,
        // Doble false and a width of 1 point, which is 20 twips.
        f->CheckPunteado->PosaChecked(true);
        f->BotoINT->click();
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_TRUE(opcions.fBuscaValorOpcio(QStringLiteral("Punteado")).toBool());
    EXPECT_FALSE(opcions.fBuscaValorOpcio(QStringLiteral("Doble")).toBool());
    EXPECT_EQ(Enter(opcions, "Ancho"), 20);
    EXPECT_EQ(Enter(opcions, "Espacio"), 100);
    EXPECT_EQ(Enter(opcions, "ColorSombra"), 3);
    EXPECT_EQ(Enter(opcions, "PorcentajeSombra"), 50);
    EXPECT_TRUE(opcions.fBuscaValorOpcio(QStringLiteral("btnTop")).toBool());
    EXPECT_FALSE(opcions.fBuscaValorOpcio(QStringLiteral("btnBottom")).toBool());
    EXPECT_TRUE(opcions.fBuscaValorOpcio(QStringLiteral("btnLeft")).toBool());
    EXPECT_FALSE(opcions.fBuscaValorOpcio(QStringLiteral("btnAll")).toBool());
    EXPECT_EQ(Enter(opcions, "btnTopColor"), 5);
    // Colours that the caller never passed are written as well. The key itself is checked, since
    // reading a value of 0 would not show whether it had been stored.
    for (const char* clau : {"btnAllColor", "btnBottomColor", "btnLeftColor", "btnRightColor"})
        EXPECT_TRUE(opcions.ExisteixOpcio(QLatin1String(clau))) << clau;
}

TEST(EditorRTFDialegs, AllSidesColoursAndShadingFromTheirButtons)
{
    tM72Opcions opcions;
    // Just the top side starts on, so the first click on btnAll can be told from a plain "turn
    // everything on": it switches the top off and the rest end up off with it.
    opcions.fPosaValorOpcio(QStringLiteral("btnTop"), true);
    opcions.fPosaValorOpcio(QStringLiteral("ColorSombra"), 4);
    opcions.fPosaValorOpcio(QStringLiteral("PorcentajeSombra"), 100);
    const int resultat = ObreDialeg<TM72EditorRTFCeldas>(cDialegCeldesRTF, opcions, [](TM72EditorRTFCeldas* f) {
        // "btnAll" toggles the top side (on: off) and the others follow it; again: all on.
        f->btnAll->click();
        EXPECT_FALSE(f->btnTop->isChecked());
        EXPECT_FALSE(f->btnRight->isChecked());
        EXPECT_TRUE(f->BotoINT->hasFocus());
        f->btnAll->click();
        EXPECT_TRUE(f->btnTop->isChecked() && f->btnBottom->isChecked() && f->btnLeft->isChecked()
                    && f->btnRight->isChecked());
        EXPECT_TRUE(f->btnAll->isChecked());
        // One side off: "btnAll" shows released.
        f->btnBottom->click();
        EXPECT_FALSE(f->btnAll->isChecked());
        // Puts the bottom side back, so that btnAll is pressed again when the dialog is accepted.
        f->btnBottom->click();
        // The palette selector closed without a choice changes nothing; a choice colours all sides.
        int inicial = -1;
        TriaDePaleta(16, &inicial);
        f->btnAllColor->click();
        EXPECT_EQ(inicial, 0);
        EXPECT_EQ(f->btnLeftColor->property("Tag").toInt(), 0);
        TriaDePaleta(12);
        f->btnAllColor->click();
        for (QToolButton* b : {f->btnAllColor, f->btnTopColor, f->btnBottomColor, f->btnLeftColor, f->btnRightColor})
            EXPECT_EQ(b->property("Tag").toInt(), 12) << b->objectName().toStdString();
        TriaDePaleta(1);
        // A single side's button recolours that side alone; the top keeps the 12 given to all of
        // them.
        f->btnRightColor->click();
        EXPECT_EQ(f->btnRightColor->property("Tag").toInt(), 1);
        EXPECT_EQ(f->btnTopColor->property("Tag").toInt(), 12);
        // The frame toggle draws the four sides without being an option.
        const tMostraCeldaRTF d = f->Mostra->Dibuix();
        // Colour index 4 at 100 % is the full palette colour. The text colour is its inverse,
        // channel by channel, which keeps it readable on the shading.
        EXPECT_EQ(d.Fons, QColor(255, 0, 255));
        EXPECT_EQ(d.Text, QColor(0, 255, 0));
        EXPECT_EQ(d.Linies.size(), 4);
        f->BotoMarco->click();
        CapturaFinestra(f, QStringLiteral("Celdas_Marco"));
        // No shading: the percentage goes to 0.
        f->ComboSombra->setCurrentIndex(0);
        EXPECT_EQ(f->EPorcentaje->TextSenseFormat(), QStringLiteral("0"));
        EXPECT_EQ(f->Mostra->Dibuix().Fons, QColor(Qt::white));
        // A colour again over 0 %: the whole colour, as the text gets it.
        f->ComboSombra->setCurrentIndex(6);
        EXPECT_EQ(f->EPorcentaje->TextSenseFormat(), QStringLiteral("100"));
        EXPECT_EQ(f->Mostra->Dibuix().Fons, QColor(255, 255, 0));
        // Back to no shading before accepting, so both the colour and the percentage must return
        // as 0 and not as the 4 and 100 passed in.
        f->ComboSombra->setCurrentIndex(0);
        f->BotoINT->click();
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_TRUE(opcions.fBuscaValorOpcio(QStringLiteral("btnAll")).toBool());
    EXPECT_EQ(Enter(opcions, "btnAllColor"), 12);
    EXPECT_EQ(Enter(opcions, "btnLeftColor"), 12);
    EXPECT_EQ(Enter(opcions, "btnRightColor"), 1);
    EXPECT_EQ(Enter(opcions, "ColorSombra"), 0);
    EXPECT_EQ(Enter(opcions, "PorcentajeSombra"), 0);
    // BotoMarco is still pressed on accepting, yet it leaves no key behind: it affects the sample
    // and not the cell.
    EXPECT_FALSE(opcions.ExisteixOpcio(QStringLiteral("DibujarMarco")));
}

TEST(EditorRTFDialegs, TheSampleLightensTheShadingAndCentresTheBox)
{
    tValorsCeldaRTF v;
    v.ColorSombra = 1;  // blue
    v.PorcentajeSombra = 50;
    v.Espacio = 100;    // 5 pixels each side
    v.Ancho = 40;
    v.Costats[costatLeft] = true;
    // The sizes are the sample area and the text in it; the last argument is the frame toggle.
    const tMostraCeldaRTF m = MostraCeldaRTF(v, QSize(140, 120), QSize(50, 16), false);
    // Half shading moves each channel halfway to white: 0 becomes 127.5, rounded to 128, and the
    // blue already at 255 stays.
    EXPECT_EQ(m.Fons, QColor(128, 128, 255));
    // The width is the text's 50 plus 5 on each side, 60, and the height is 24 for a text of 16.
    // Centred in 140 x 120 that gives x = (140 - 60) / 2 = 40 and y = (120 - 24) / 2 = 48.
    EXPECT_EQ(m.Caixa, QRect(40, 48, 60, 24));
    ASSERT_EQ(m.Linies.size(), 1);
    // The line ends on the last pixel row inside the box, 48 + 24 - 1 = 71. Its thickness of 2
    // comes from 40 twips at 20 to the point.
    EXPECT_EQ(m.Linies.at(0).Linia, QLine(40, 48, 40, 71));
    EXPECT_EQ(m.Linies.at(0).Gruix, 2);
    EXPECT_EQ(m.Linies.at(0).Color, QColor(Qt::black));
    // Undefined percentage: the palette colour itself; the frame toggle draws every side.
    v.PorcentajeSombra = cNoDefinitRTF;
    const tMostraCeldaRTF marc = MostraCeldaRTF(v, QSize(140, 120), QSize(50, 16), true);
    EXPECT_EQ(marc.Fons, QColor(0, 0, 255));
    EXPECT_EQ(marc.Linies.size(), 4);
    // A shaded cell read without a percentage (0): its whole colour, not white.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("ColorSombra"), 4);
    opcions.fPosaValorOpcio(QStringLiteral("PorcentajeSombra"), 0);
    // The 0 is turned into 100 while the options are read, so the drawing below already receives a
    // full percentage.
    const tValorsCeldaRTF llegits = ValorsCeldaDesDeOpcions(opcions);
    EXPECT_EQ(llegits.PorcentajeSombra, 100);
    EXPECT_EQ(MostraCeldaRTF(llegits, QSize(140, 120), QSize(50, 16), false).Fons, QColor(255, 0, 255));
}
