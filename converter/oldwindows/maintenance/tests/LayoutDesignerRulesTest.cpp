// The window-free rules of the old extra-field layout designer: memo heights in whole lines,
// where a dropped field and a new label go, the value lists of the field dialog and their
// checks, aligning, the band's selection order, Ctrl+PageUp/PageDown, the frames' colours on the
// auxiliary window, and storing a layout whose configuration row another user keeps locked.

#include "ExtraFieldFixture.h"

#include "M61MANTX.Regles.h"
#include "W22CExtra.h"

namespace {

const QChar u1(1);
const QChar u2(2);

struct tCasMemo {
    int Alcada;
    int Linia;
    int Esperada;
};

TEST(LayoutDesignerRules, MemoHeightsSnapToWholeLines)
{
    const tCasMemo casos[] = {
        {8 + 36 * 14 / 10, 14, 8 + 4 * 14},  // 3.6 lines: four
        {8 + 35 * 14 / 10, 14, 8 + 3 * 14},  // 3.5 lines of an even line height: three
        {8 + 3 * 15, 15, 8 + 3 * 15},        // whole lines stay
        {30, 15, 8 + 1 * 15},                // 1.47 lines: one
        {12, 15, 8 + 15},                    // under a line: one line
        {0, 15, 8 + 15},
    };
    for (const tCasMemo& cas : casos)
        EXPECT_EQ(AjustaAlcadaMemoLinies(cas.Alcada, cas.Linia), cas.Esperada) << cas.Alcada << " with lines of " << cas.Linia;
}

TEST(LayoutDesignerRules, ANewLabelGoesLeftOfItsFieldOrAboveIt)
{
    struct {
        QPoint Camp;
        QPoint Etiqueta;
    } const casos[] = {
        {{40, 100}, {0, 102}},   // too near the left edge: at 0, beside the field
        {{0, 0}, {0, 25}},       // at the corner: below it
        {{200, 50}, {111, 52}},  // 89 pixels to the left
        {{0, 40}, {0, 24}},      // the field at the left edge: above it
        {{89, 30}, {0, 32}},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(PosicioEtiquetaNovaCampExtra(cas.Camp.x(), cas.Camp.y()), cas.Etiqueta) << cas.Camp.x() << "," << cas.Camp.y();
    EXPECT_TRUE(EtiquetaSensePosicioCampExtra(-999, -999));
    EXPECT_TRUE(EtiquetaSensePosicioCampExtra(0, 0));
    EXPECT_FALSE(EtiquetaSensePosicioCampExtra(0, 12));
}

TEST(LayoutDesignerRules, ValueListsAreEncodedAsTheDocumentKeepsThem)
{
    const QString unoDos = u2 + QStringLiteral("1") + u1 + QStringLiteral("Uno") + u2 + QStringLiteral("2") + u1
                           + QStringLiteral("Dos") + u2;
    EXPECT_EQ(EscriuValorsCampExtraDisseny({{QStringLiteral("1"), QStringLiteral("Uno")}, {QStringLiteral("2"), QStringLiteral("Dos")}}, true),
              unoDos);
    // A trailing empty row of the grid adds nothing.
    EXPECT_EQ(EscriuValorsCampExtraDisseny({{QStringLiteral("1"), QStringLiteral("Uno")}, {QStringLiteral("2"), QStringLiteral("Dos")}, {}}, true),
              unoDos);
    const QList<tM61ValorCampExtra> llegit = LlegeixValorsCampExtraDisseny(unoDos, true);
    ASSERT_EQ(llegit.size(), 2);
    EXPECT_EQ(llegit[1], (tM61ValorCampExtra{QStringLiteral("2"), QStringLiteral("Dos")}));

    // A number field stores 0 as one blank and shows 0 again.
    const QString cero = EscriuValorsCampExtraDisseny({{QStringLiteral("0"), QStringLiteral("Cero")}}, true);
    EXPECT_EQ(cero, u2 + QStringLiteral(" ") + u1 + QStringLiteral("Cero") + u2);
    EXPECT_EQ(LlegeixValorsCampExtraDisseny(cero, true).first().Valor, QStringLiteral("0"));
    EXPECT_EQ(LlegeixValorsCampExtraDisseny(cero, false).first().Valor, QStringLiteral(" "));

    // No entry at all is no list; the grid then holds one empty row.
    EXPECT_EQ(EscriuValorsCampExtraDisseny({{}}, false), QString());
    EXPECT_EQ(EscriuValorsCampExtraDisseny({}, false), QString());
    EXPECT_EQ(LlegeixValorsCampExtraDisseny(QString(), false), QList<tM61ValorCampExtra>{tM61ValorCampExtra{}});
}

TEST(LayoutDesignerRules, TheFieldDialogRefusesRepeatsBlanksAndMissingDescriptions)
{
    const QList<tM61ValorCampExtra> numeros{{QStringLiteral("1"), QStringLiteral("Uno")}, {QStringLiteral("2"), QStringLiteral("Dos")}};
    EXPECT_EQ(ValidaValorCampExtraDisseny(numeros, 1, QStringLiteral("1.0"), true), 396);  // numerically equal
    EXPECT_EQ(ValidaValorCampExtraDisseny(numeros, 1, QStringLiteral("1.0"), false), 0);   // other text
    EXPECT_EQ(ValidaValorCampExtraDisseny(numeros, 0, QStringLiteral("1"), false), 0);     // its own row
    EXPECT_EQ(ValidaValorCampExtraDisseny(numeros, 1, QStringLiteral("  "), true), 0);     // blank passes

    int fila = -1;
    QString valor;
    EXPECT_EQ(ComprovaValorsBuitsCampExtra({{QStringLiteral(" "), QStringLiteral("A")}, {QString(), QStringLiteral("B")}}, fila), 396);
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(ComprovaValorsBuitsCampExtra({{QStringLiteral(" "), QStringLiteral("A")}, {QStringLiteral("X"), QStringLiteral("B")}}, fila), 0);
    EXPECT_EQ(ComprovaDescripcionsCampExtra({{QStringLiteral("S"), QStringLiteral("Sí")}, {QStringLiteral("N"), QString()}}, fila, valor), 465);
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(valor, QStringLiteral("N"));
    EXPECT_EQ(ComprovaDescripcionsCampExtra({{QStringLiteral("1"), QStringLiteral("A")}, {QStringLiteral("2"), QStringLiteral("B")},
                                             {QStringLiteral("3"), QStringLiteral("A")}},
                                            fila, valor),
              466);
    EXPECT_EQ(fila, 2);
    EXPECT_EQ(ComprovaDescripcionsCampExtra(numeros, fila, valor), 0);
}

TEST(LayoutDesignerRules, ADroppedFieldLiesBesideItsLabelInsideTheSheet)
{
    // CODIGO C(10) dropped at (20, 50) on an unscrolled sheet.
    const tM61CampDeixat codigo = ColocaEditorDeixat({20, 50}, 0, 10, 400);
    EXPECT_EQ(codigo.FX, 108);
    EXPECT_EQ(codigo.FY, 48);
    EXPECT_EQ(codigo.FEtiX, 20);
    EXPECT_EQ(codigo.FEtiY, 50);
    EXPECT_EQ(codigo.Amplada, 87);
    // Scrolled down by 100, near the right edge: both move left to end at the client width.
    const tM61CampDeixat dreta = ColocaEditorDeixat({300, 30}, 100, 10, 400);
    EXPECT_EQ(dreta.FX + dreta.Amplada, 400);
    EXPECT_EQ(dreta.FEtiX, 300 - (388 + 87 - 400));
    EXPECT_EQ(dreta.FY, 128);
    // A memo runs to 17 pixels from the right and 12 from the bottom; below the sheet it loses
    // the scroll bar's width too.
    const tM61CampDeixat memo = ColocaMemoDeixat({10, 20}, 0, 400, 200, 16);
    EXPECT_EQ(memo.FX, 98);
    EXPECT_EQ(memo.Amplada, 400 - 98 - 17);
    EXPECT_EQ(memo.Alcada, 200 - 20 - 12);
    EXPECT_EQ(ColocaMemoDeixat({10, 20}, 300, 400, 200, 16).Amplada, 400 - 98 - 17 - 16);
    EXPECT_EQ(EtiquetaCampDeixat(QStringLiteral("CODIGO")), QStringLiteral("Codigo"));
    EXPECT_TRUE(EsCampObservacionsCExtra(QStringLiteral("OBSERVAC")));
    EXPECT_FALSE(EsCampObservacionsCExtra(QStringLiteral("OBSERV")));
}

TEST(LayoutDesignerRules, ItemsAlignmentsAndTheBand)
{
    int campA = 0;
    int campB = 0;
    int marc = 0;
    // A field and its label are one item; a frame among them reports none.
    EXPECT_EQ(NombreItemsSeleccio({{&campA, &campA, false}, {&campA, &campA, false}, {&campB, &campA, false}}), 1);
    EXPECT_EQ(NombreItemsSeleccio({{&campA, &campA, false}, {&campB, &campB, false}}), 2);
    EXPECT_EQ(NombreItemsSeleccio({{&campA, &campA, false}, {&marc, &marc, true}}), 0);

    // Three labels aligned on the first; one that would stick out of its sheet keeps its place.
    const QList<QPoint> etiquetes = AlineaControlsDisseny(
        {{QRect(30, 10, 50, 16), true, 300}, {QRect(80, 40, 50, 16), true, 300}, {QRect(200, 70, 290, 16), true, 300}}, true);
    EXPECT_EQ(etiquetes, (QList<QPoint>{{30, 10}, {30, 40}, {200, 70}}));
    // Labels and edits each take their own reference; vertically there is no width condition.
    const QList<QPoint> vertical = AlineaControlsDisseny(
        {{QRect(118, 48, 87, 20), false, 300}, {QRect(30, 50, 40, 16), true, 300}, {QRect(250, 90, 290, 20), false, 300}}, false);
    EXPECT_EQ(vertical, (QList<QPoint>{{118, 48}, {30, 50}, {250, 48}}));

    // The band: the leftmost control is the reference, a label bringing its field first; drawn
    // either way it selects the same.
    const QList<tM61ControlBanda> controls{{QRect(108, 48, 87, 20), -1}, {QRect(20, 50, 50, 16), 0}, {QRect(150, 200, 40, 16), -1}};
    const QList<int> esperat{0, 1};
    EXPECT_EQ(SeleccioBandaDisseny(controls, QRect(QPoint(10, 40), QPoint(200, 80))), esperat);
    EXPECT_EQ(SeleccioBandaDisseny(controls, QRect(QPoint(200, 80), QPoint(10, 40))), esperat);
    EXPECT_TRUE(SeleccioBandaDisseny(controls, QRect(300, 300, 10, 10)).isEmpty());
}

TEST(LayoutDesignerRules, CtrlPageDownPassesOverDisabledPagesAndWraps)
{
    // Mant (disabled), three extra sheets, two disabled copies of the host's later pages.
    const QList<bool> visibles{true, true, true, true, true, true};
    const QList<bool> actives{false, true, true, true, false, false};
    EXPECT_EQ(PaginaSeguentDisseny(visibles, actives, 3, true), 1);
    EXPECT_EQ(PaginaSeguentDisseny(visibles, actives, 1, false), 3);
    EXPECT_EQ(PaginaSeguentDisseny(visibles, actives, 1, true), 2);
    // A hidden sheet is skipped as well.
    EXPECT_EQ(PaginaSeguentDisseny({true, true, false, true}, {false, true, true, true}, 1, true), 3);
}

TEST(LayoutDesignerRules, FramesOnTheAuxiliaryWindowFollowTheTitleColour)
{
    const std::pair<quint32, quint32> casos[] = {{0x004080, 0xCAE4FF}, {0x057A05, 0xD5FFD5}, {0x0000EA, 0xD5D5FF}, {0x800080, 0xFFDFFF},
                                                 {0xEA7500, 0xFFEAD5}, {0x000000, 0xDDDDDD}, {0x123456, 0xD5FFD5}};
    for (const auto& [linia, fons] : casos)
        EXPECT_EQ(ColorFonsMarcTitolCExtra(linia), fons) << std::hex << linia;
    EXPECT_EQ(DescripcioTipusCampDisseny(true, 9, 12, 2).Longitud, QStringLiteral("12.2"));
    EXPECT_EQ(DescripcioTipusCampDisseny(true, 14, 8, 0).Tipus, QStringLiteral("F"));
    EXPECT_EQ(DescripcioTipusCampDisseny(true, 16, 10, 0).Longitud, QString());
    EXPECT_EQ(DescripcioTipusCampDisseny(false, 0, 10, 0).Tipus, QString());
    EXPECT_EQ(DonaMaxDescripcioDisseny(400, 101, 16), (400 - 101 - 16 - 10) / 8);
}

class LayoutDesignerStore : public ExtraFieldFixture {
protected:
    // One sheet with CODIGO_A15 at (101, 12), standing for a control of the designer (only
    // elements the designer shows are written).
    void UnCamp(tW22CExtra_Definicio& parDefinicio)
    {
        parDefinicio.FNomTaula = QStringLiteral("TXCLI");
        auto* fulla = new tCExtra_ScrollBox(&parDefinicio);
        fulla->FNombre = QStringLiteral("Datos");
        auto* editor = new tCExtra_Editor(fulla);
        editor->FCampo = QStringLiteral("CODIGO_A15");
        editor->FX = 101;
        editor->FY = 12;
        editor->FPtrWinControl = &control_;
    }
    QObject control_;
};

TEST_F(LayoutDesignerStore, OkStoresTheLayoutAndALockedRowIsToldApart)
{
    tW22CExtra_Definicio definicio;
    UnCamp(definicio);
    ASSERT_TRUE(GravaDefinicioDissenyCampsExtra(QStringLiteral("C_EXTRA_TXCLI"), definicio));
    const QByteArray primer = BytesGuardats(QStringLiteral("C_EXTRA_TXCLI"));
    ASSERT_TRUE(primer.contains("CODIGO_A15")) << primer.constData();

    // Another user holds the row: the layout is not stored, and the old one stays.
    TM61Taula altre;
    altre.SetSubdir(OldDataFixture::Carpeta());
    altre.SetTableName(QStringLiteral("TXCNF01.DBF"));
    altre.Obre();
    altre.First();
    altre.Edit();
    static_cast<tCExtra_Editor*>(definicio.children().first()->children().first())->FX = 140;
    EXPECT_FALSE(GravaDefinicioDissenyCampsExtra(QStringLiteral("C_EXTRA_TXCLI"), definicio));
    EXPECT_EQ(BytesGuardats(QStringLiteral("C_EXTRA_TXCLI")), primer);
    altre.Cancel();
    altre.Close();
    EXPECT_TRUE(GravaDefinicioDissenyCampsExtra(QStringLiteral("C_EXTRA_TXCLI"), definicio));
    EXPECT_TRUE(BytesGuardats(QStringLiteral("C_EXTRA_TXCLI")).contains("<x>140</x>"));

    // A layout with nothing on it deletes the stored one.
    tW22CExtra_Definicio buida;
    buida.FNomTaula = QStringLiteral("TXCLI");
    new tCExtra_ScrollBox(&buida);
    EXPECT_TRUE(GravaDefinicioDissenyCampsExtra(QStringLiteral("C_EXTRA_TXCLI"), buida));
    EXPECT_TRUE(BytesGuardats(QStringLiteral("C_EXTRA_TXCLI")).isEmpty());
}

}  // namespace
