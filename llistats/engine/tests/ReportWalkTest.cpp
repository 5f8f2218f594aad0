#include "ReportTestSupport.h"

namespace {

class ReportWalkTest : public ReportFixture {
protected:
    // The recorded texts with their frames' left and top, page by page.
    std::vector<QStringList> Frames(tLLDocument& parDocument, const tM72Opcions& parOpcions = {},
                                    tLLTipusDestiImpressio parDesti = tLLTDIPreview1SolaFulla)
    {
        std::vector<QStringList> pages;
        EXPECT_TRUE(parDocument.InicialitzaImprimir(&db, parOpcions, static_cast<tLLImpressora*>(nullptr), parDesti));
        for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
             n = parDocument.DonaSeguentPlanaaImprimir()) {
            tLLCanvasGravador canvas;
            parDocument.ImprimirPlana(n, &canvas);
            QStringList page;
            for (const tLLDrawRecord& record : canvas.Registres())
                page << (record.Type == tLLDrawRecord::Fill
                             ? QStringLiteral("fill@%1,%2").arg(record.Rect.left()).arg(record.Rect.top())
                             : QStringLiteral("%1@%2,%3").arg(record.Texte).arg(record.Rect.left()).arg(record.Rect.top()));
            if (!page.isEmpty())
                pages.push_back(page);
        }
        parDocument.FinalitzaImprimir();
        return pages;
    }
};

TEST_F(ReportWalkTest, LabelsAcrossStartAtTheChosenRowAndColumn)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 2.54;  // 96 pixels
    band->WidthCm = 2.54;
    band->NumeroEtiquetasLinea = 3;
    Formula(band, "C_NOMBRE", 0);
    tM72Opcions options;
    options.fPosaValorOpcio("Etiquetas_Primera_Columna", "2");
    options.fPosaValorOpcio("Etiquetas_Primera_Fila", "2");
    const auto pages = Frames(document, options);
    ASSERT_EQ(pages.size(), 1u);
    // Row 2, columns 2 and 3.
    EXPECT_EQ(pages[0], (QStringList{"Ana@96,96", "Luis@192,96"}));
}

TEST_F(ReportWalkTest, VerticalLabelsFillAColumnDownThePageFirst)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    informe->Papel.Tipo = tLLTP_DefUsuario;
    informe->Papel.AltoDefUsuarioCm = 2 * 2.54;
    informe->Papel.AnchoDefUsuarioCm = 3 * 2.54;
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 2.54;
    band->WidthCm = 2.54;
    band->NumeroEtiquetasLinea = 3;
    band->EtiquetasOrdenImpresionVertical = true;
    Formula(band, "C_NOMBRE", 0);
    const auto pages = Frames(document);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (QStringList{"Ana@0,0", "Luis@0,96", "O'Neil@96,0", "Pep \"el\" Gran@96,96", "Zoe@192,0"}));
}

TEST_F(ReportWalkTest, PageFootersGiveWayToTheReportEndOnTheLastPage)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    informe->Papel.Tipo = tLLTP_DefUsuario;
    informe->Papel.AltoDefUsuarioCm = 3 * 2.54;
    informe->Papel.AnchoDefUsuarioCm = 10;
    informe->Bandas()->fGetBanda(0)->HeightCm = 2.54;
    Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    tLLBanda* footer = informe->AfegeixBanda(tLLTB_PiePagina);
    footer->HeightCm = 2.54 / 2;
    Formula(footer, "'pie ' + Str(Pagina)", 0);
    const auto withoutEnd = Frames(document);
    ASSERT_EQ(withoutEnd.size(), 3u);
    EXPECT_EQ(withoutEnd[0], (QStringList{"Ana@0,0", "Luis@0,96", "pie 1@0,240"}));
    EXPECT_EQ(withoutEnd[2], (QStringList{"Zoe@0,0", "pie 3@0,240"}));

    tLLBanda* end = informe->AfegeixBanda(tLLTB_FinalInforme);
    end->HeightCm = 2.54 / 2;
    Formula(end, "'fin'", 0);
    const auto withEnd = Frames(document);
    ASSERT_EQ(withEnd.size(), 3u);
    EXPECT_EQ(withEnd[1], (QStringList{"O'Neil@0,0", "Pep \"el\" Gran@0,96", "pie 2@0,240"}));
    EXPECT_EQ(withEnd[2], (QStringList{"Zoe@0,0", "fin@0,96"}));
}

TEST_F(ReportWalkTest, RuledPreviewShadesEverySecondLineAndRepeatedValuesPrintOnce)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT C_GRUPO FROM CLI ORDER BY C_NUM");
    tLLFormula* group = Formula(informe->Bandas()->fGetBanda(0), "C_GRUPO", 0);
    group->MostrarValoresRepetidos = false;
    const auto pages = Frames(document, {}, tLLTDIPreview);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (QStringList{"A@0,0", "fill@0,19", "B@0,38", "fill@0,57", "C@0,76"}));
}

TEST_F(ReportWalkTest, FormulaIdentifiersReadOtherItemsRunningSums)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM <= 3 ORDER BY C_NUM");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    tLLFormula* base = Formula(band, "C_IMPORTE", 0, 0, tLLtcpNumerico);
    base->Identificador = "Base";
    base->TipoSuma = tLLTipoSumaFormulaGENERAL;
    tLLFormula* total = Formula(band, "Base * 2", 3, 0, tLLtcpNumerico);
    total->Identificador = "Total";
    const auto pages = Frames(document);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (QStringList{"10,5@0,0", "21@113,0", "30,5@0,19", "61@113,19", "1265@0,38", "2530@113,38"}));
}

TEST_F(ReportWalkTest, AMemoryTableFilledByTheProgramIsPrinted)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT 1 FROM CLI WHERE C_NUM = 1");
    Formula(informe->Bandas()->fGetBanda(0), "T_NOMBRE", 0);
    int calls = 0;
    informe->OnCarregaRegistresaTaulaPIPE = [&](tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment) {
        ++calls;
        if (parMoviment == tLLS_Primer) {
            tM72DefTaula definition;
            definition.Nom = QStringLiteral("TMPINF");
            definition.DefCamps = std::make_shared<tM72DefinicioCamps>();
            definition.DefCamps->Add("T_NOMBRE", tCaracter, tcNormal, 20, 0, d_Total);
            parTaula = &CreaTaulaTemporal(parInforme->ConnexioTemporal(), definition, false);
            for (const char* name : {"uno", "dos"}) {
                parTaula->Append();
                parTaula->SetFieldValue(0, QString::fromLatin1(name));
                parTaula->Post();
            }
        } else if (parMoviment == tLLS_Seguent && parTaula->RecordCount() == 2) {
            parTaula->Append();
            parTaula->SetFieldValue(0, QStringLiteral("tres"));
            parTaula->Post();
        }
    };
    const auto pages = Frames(document);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (QStringList{"uno@0,0", "dos@0,19", "tres@0,38"}));
    EXPECT_GE(calls, 2);
}

}  // namespace

namespace {

// The preview asks for page 1 and stops when none comes: a first part with no rows gives the
// page to the next part.
TEST_F(ReportWalkTest, APartWithNoRowsGivesThePageToTheNextPart)
{
    tLLDocument document;
    Formula(Informe(document, "SELECT * FROM CLI WHERE C_NUM = 99")->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    Formula(Informe(document, "SELECT * FROM CLI WHERE C_NUM = 2")->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
    tLLCanvasGravador canvas;
    document.ImprimirPlana(1, &canvas);
    EXPECT_EQ(document.NumPlanaDocument(), 1);
    EXPECT_EQ(canvas.Textos(), QStringList{"Luis"});
    EXPECT_TRUE(document.EstaTotImpres());
    document.FinalitzaImprimir();
}

TEST_F(ReportWalkTest, PreviewHintsListTheHintedFieldsOfThePage)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 1);
    tLLFormula* broken = Formula(informe->Bandas()->fGetBanda(0), "C_NUM", 5, 0, tLLtcpNumerico);
    broken->HintAPreviewFormula = "1/0";
    QStringList asked;
    OnHintPreviewFormula = [&](const QString& source, const QVariant& value, tLLAvaluador*, int& table, QString& key) {
        asked << source;
        table = 7;
        key = value.toString();
        return true;
    };
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
    tLLCanvasGravador canvas;
    document.ImprimirPlana(1, &canvas);
    document.FinalitzaImprimir();
    OnHintPreviewFormula = nullptr;
    // The failing hint formula is tried once and then left alone.
    EXPECT_EQ(asked, (QStringList{"C_NOMBRE", "C_NOMBRE"}));
    ASSERT_EQ(document.cLlistaCamps.size(), 2);
    EXPECT_EQ(document.cLlistaCamps[1].Marc, QRect(38, 19, 75, 19));
    EXPECT_EQ(document.cLlistaCamps[1].Taula, 7);
    EXPECT_EQ(document.cLlistaCamps[1].Clau, "Luis");
}

}  // namespace

namespace {

TEST_F(ReportWalkTest, AnswersEditedInThePreviewComeBackToTheNextRun)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 0)->PreguntarAlImprimir = true;
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
    tLLCanvasGravador canvas;
    document.ImprimirPlana(1, &canvas);
    document.FinalitzaImprimir();
    // The preview draws markers in the values' place.
    EXPECT_EQ(canvas.Textos(), (QStringList{"XIDENTIFXVELTRSETXPREGX0#0", "XIDENTIFXVELTRSETXPREGX1#0"}));
    ASSERT_EQ(informe->LlistaEditPreguntesINDIVIDUALS.size(), 2);

    tM72Opcions options;
    tM72Opcions copied;
    {
        tLLRespostesPreguntes individual, global;
        document.AfegeixPreguntes_a_Opcions(options, individual, global);
        ASSERT_EQ(individual.Llista().size(), 2);
        EXPECT_EQ(individual.Llista()[1].Valor, "Luis");
        individual.Llista()[1].Valor = "Luis editado";
        copied = options;
    }
    // The holders that filled the options are gone; the options keep the answers.
    options = tM72Opcions();
    informe->LlistaEditPreguntesINDIVIDUALS.clear();
    document.ObtePreguntes_de_Opcions(copied);
    EXPECT_EQ(Export(document, tLLTDIExportCSV, copied), "\"Ana\"\r\n\"Luis editado\"\r\n");
    // A raw number where the answers belong is not followed.
    tM72Opcions forged;
    forged.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesINDIVIDUALS"), QVariant::fromValue(quintptr(0x1234)));
    informe->LlistaEditPreguntesINDIVIDUALS.clear();
    document.ObtePreguntes_de_Opcions(forged);
    EXPECT_TRUE(informe->LlistaEditPreguntesINDIVIDUALS.isEmpty());
}

}  // namespace

namespace {

TEST(TextDrawingTest, ItalicRightTextGetsASpaceAndShrinkingStopsBelowSevenPoints)
{
    tLLCanvasGravador canvas;  // half the size in points per character, at 96 dpi
    tLLFont font;
    font.Italic = true;
    DibuixaTexteItem("abc", canvas, QRect(0, 0, 100, 20), tllTextRight, tLLaDerecha, tLLr0, font, tLLRtSi, false);
    EXPECT_EQ(canvas.Registres().back().Texte, "abc ");
    font.Italic = false;
    // 10 characters of 10 points need 67 pixels; a 30-pixel frame shrinks the font to 6 points.
    DibuixaTexteItem("abcdefghij", canvas, QRect(0, 0, 30, 20), tllTextLeft, tLLaIzquierda, tLLr0, font,
                     tLLRtAjustarFuente, false);
    EXPECT_EQ(canvas.Registres().back().Font.Size, 6);
    DibuixaTexteItem("abcdefghij", canvas, QRect(0, 0, 60, 20), tllTextLeft, tLLaIzquierda, tLLr0, font,
                     tLLRtAjustarFuente, false);
    EXPECT_EQ(canvas.Registres().back().Font.Size, 8);
    // Turned 90 degrees, left-aligned text starts at the bottom left corner.
    DibuixaTexteItem(" abc ", canvas, QRect(10, 10, 20, 100), tllTextLeft, tLLaIzquierda, tLLr90, font, tLLRtSi, false);
    EXPECT_EQ(canvas.Registres().back().Texte, "abc");
    EXPECT_EQ(canvas.Registres().back().Rect.topLeft(), QPoint(10, 109));
    EXPECT_EQ(canvas.Registres().back().Angle, 90);
}

}  // namespace
