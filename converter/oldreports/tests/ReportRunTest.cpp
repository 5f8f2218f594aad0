// The run of an old report over tables written by python3-dbf: pages from the main table's
// records, group headers and footers in their order, room on the page, page numbering,
// records across, the report's variables, related records and the record traversal.

#include "support/ReportRunFixture.h"

#include "Avaluador.h"
#include "Noutable.h"

namespace {

// Shared tables and layouts for the run tests. A test first writes its DBF, then creates the
// report and its alias, then adds items to sections, and a call to Pagines() runs whatever report
// the fixture holds at that moment, so a test can change a setting and run again.
class ReportRunTest : public ReportRunFixture {
protected:
    // Groups by GRUPO (outer) and SUB (inner).
    void TaulaClients()
    {
        // The order of the rows matters, since each step between records is one grouping case: UNO
        // to DOS changes nothing, DOS to TRES changes SUB alone, and TRES to CUATRO changes GRUPO
        // while SUB stays '2'. Sorting or editing these rows changes what the group tests prove.
        EscriuTaula(QStringLiteral("CLIENTES.DBF"), QStringLiteral("GRUPO C(2); SUB C(2); NOMBRE C(10); IMPORTE N(10,2)"),
                    {QStringLiteral("('A', '1', 'UNO', 10)"), QStringLiteral("('A', '1', 'DOS', 20)"),
                     QStringLiteral("('A', '2', 'TRES', 30)"), QStringLiteral("('B', '2', 'CUATRO', 40)")});
    }
    // Two groups: each header and footer labelled, the detail the client's name.
    TInforme& InformeAmbGrups()
    {
        TaulaClients();
        TInforme& informe = NouInforme();
        // Both groups go in before any section is sized or addressed, because the loop below has
        // to reach the added sections and Detall - g and Detall + g must already name a header and
        // a footer.
        informe.AfegeixGrup();
        informe.AfegeixGrup();
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
        Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
        // Group 1 is the innermost, next to the detail.
        for (int g = 1; g <= 2; ++g) {
            const QString camp = g == 2 ? QStringLiteral("CLI.GRUPO") : QStringLiteral("CLI.SUB");
            informe.Plana(informe.Detall - g)->Formula = QStringList{camp};
            informe.Plana(informe.Detall + g)->Formula = QStringList{camp};
            // With g = 2 the formula becomes 'H2 '+CLI.GRUPO and prints "H2 A" for the first
            // record, so each text tells which section printed it and with which value.
            Formula(informe.Detall - g, QStringLiteral("'H%1 '+%2").arg(g).arg(camp));
            Formula(informe.Detall + g, QStringLiteral("'F%1 '+%2").arg(g).arg(camp));
        }
        Formula(informe.Detall, QStringLiteral("CLI.NOMBRE"));
        return informe;
    }
};

TEST_F(ReportRunTest, AnEmptyMainTableGivesNoPage)
{
    // No rows are given, so the table exists with its structure and has no record at all.
    EscriuTaula(QStringLiteral("VACIA.DBF"), QStringLiteral("NOMBRE C(10)"), {});
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("VAC"), QStringLiteral("VACIA.DBF"));
    // A label in the page header would leave a record on the canvas if a page were laid out, which
    // gives the empty-canvas check below its meaning.
    Etiqueta(informe.CapPlana, QStringLiteral("Cabecera"));
    tLLCanvasGravador gravador(1440);
    TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
    EXPECT_FALSE(informe.ImprimeixPagina(&canvas, 1));
    // ImprimeixPagina also returns false after a last page that did print, so SenseDades is what
    // tells a run without data from a finished one.
    EXPECT_TRUE(informe.SenseDades());
    EXPECT_TRUE(gravador.Registres().empty());
    EXPECT_EQ(informe.ComptadorPagines(), 0);
}

TEST_F(ReportRunTest, AReportWithoutItsMainTableStopsWithTheRunsMessage)
{
    TaulaClients();
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    // The alias CLI exists and its table can be read; only the name of the main table matches
    // nothing.
    informe.NomTaulaPrincipal = QStringLiteral("OTRA");
    try {
        informe.ImprimeixPagina(nullptr, 1);
        FAIL() << "no error";
    } catch (const EInformeAturat& e) {
        EXPECT_EQ(e.Causa(), QStringLiteral("No hay tabla principal"));
        // A run ended by Esc carries text 42004 too, so the message alone does not tell the two
        // apart. Causa gives the reason and Cancellat stays false for a failure.
        EXPECT_TRUE(e.Missatge().startsWith(TextInforme(&fTexts, 42004)));
        EXPECT_FALSE(e.Cancellat());
    }
    EXPECT_FALSE(informe.Executant());
}

TEST_F(ReportRunTest, AnOuterChangeClosesBothGroupsInnerFirstAndOpensThemOuterFirst)
{
    InformeAmbGrups();
    const QStringList textos = TotsElsTextos(Pagines());
    // CUATRO has the same SUB as TRES, yet "F1 2" and "H1 2" print between them: a change of the
    // outer group closes and reopens the inner one even when the inner value is equal. The end of
    // the table closes both groups in the same inner-first order.
    EXPECT_EQ(textos, (QStringList{"H2 A", "H1 1", "UNO", "DOS", "F1 1",  // inner change: 1 to 2
                                   "H1 2", "TRES", "F1 2", "F2 A",         // outer change: A to B
                                   "H2 B", "H1 2", "CUATRO", "F1 2", "F2 B"}));
}

TEST_F(ReportRunTest, AReportFooterAsTallAsTheRoomMovesOnWhileADetailFits)
{
    // The trailing comma makes the row a Python tuple of one element; without it the parentheses
    // would enclose a plain string.
    EscriuTaula(QStringLiteral("UNO.DBF"), QStringLiteral("NOMBRE C(10)"), {QStringLiteral("('X',)")});
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("U"), QStringLiteral("UNO.DBF"));
    // Page 16838: page header 240 + footer reserve 240 leave 16358; the detail takes all of it.
    informe.Plana(informe.CapInforme)->SetTHeight(0);
    // The detail leaves 16358 - 16358 = 0 twips, so it fits exactly while the report footer has to
    // go to a second page.
    informe.Plana(informe.Detall)->SetTHeight(-16358);
    informe.Plana(informe.PeuInforme)->SetTHeight(-2000);
    Formula(informe.Detall, QStringLiteral("U.NOMBRE"));
    Etiqueta(informe.PeuInforme, QStringLiteral("Fin"));
    // The page number in the header shows that page 2 gets its page header although it holds the
    // report footer and no detail.
    Formula(informe.CapPlana, QStringLiteral("'P'+STR(NumPagina,1)"));
    const QList<tLLPaginaGravada> pagines = Pagines();
    ASSERT_EQ(pagines.size(), 2);
    EXPECT_EQ(Textos(pagines[0]), (QStringList{"P1", "X"}));
    EXPECT_EQ(Textos(pagines[1]), (QStringList{"P2", "Fin"}));

    // A footer exactly as tall as what the detail leaves does not fit either (strict test).
    informe.Plana(informe.Detall)->SetTHeight(-14358);
    // The detail leaves 16358 - 14358 = 2000 twips, the very height of the footer, and the footer
    // still moves on.
    EXPECT_EQ(Pagines().size(), 2);
    // One twip less leaves 2001 for a footer of 2000, the smallest room in which it stays on the
    // page.
    informe.Plana(informe.Detall)->SetTHeight(-14357);
    const QList<tLLPaginaGravada> una = Pagines();
    ASSERT_EQ(una.size(), 1);
    EXPECT_EQ(Textos(una[0]), (QStringList{"P1", "X", "Fin"}));
}

TEST_F(ReportRunTest, AGroupHeaderWithIniNumPlanaNumbersItsPageOne)
{
    InformeAmbGrups();
    TInforme& informe = *fInforme;
    // Every record on its own page, the outer header restarting the numbering.
    informe.Plana(informe.Detall)->SaltPlana = true;
    // Detall - 2 is the header of the outer group, which opens twice: before UNO on page 1 and
    // before CUATRO on page 4.
    informe.Plana(informe.Detall - 2)->IniNumPlana = true;
    // Two counters are printed side by side: Pagina starts again at the outer header while
    // NumPagina goes on counting the run's pages. Page 4 therefore reads "Pagina 1 de 4".
    Formula(informe.PeuPlana, QStringLiteral("'Pagina '+STR(Pagina,1)+' de '+STR(NumPagina,1)"));
    QStringList peus;
    for (const tLLPaginaGravada& pagina : Pagines())
        for (const QString& t : Textos(pagina))
            if (t.startsWith(QStringLiteral("Pagina")))
                peus.append(t);
    EXPECT_EQ(peus, (QStringList{"Pagina 1 de 1", "Pagina 2 de 2", "Pagina 3 de 3", "Pagina 1 de 4"}));
}

TEST_F(ReportRunTest, ThreeRecordsAcrossFillARowOrAColumn)
{
    EscriuTaula(QStringLiteral("ETIQ.DBF"), QStringLiteral("NOMBRE C(10)"),
                {QStringLiteral("('E1',)"), QStringLiteral("('E2',)"), QStringLiteral("('E3',)"),
                 QStringLiteral("('E4',)")});
    TInforme& informe = NouInforme(3000);
    // Without headers and footers the first record lands at 0, 0 and the whole page height is left
    // for records, which the expected places rely on.
    informe.SetCapiPeuPlana(false);
    informe.SetCapiPeuInforme(false);
    Alias(QStringLiteral("E"), QStringLiteral("ETIQ.DBF"));
    informe.Plana(informe.Detall)->SetTBounds(0, 0, 3000, -1000);
    informe.RegHoritzontals = 3;
    Formula(informe.Detall, QStringLiteral("E.NOMBRE"));
    // Each call runs the report again, so the places follow the settings changed between two
    // calls. The texts are looked up on the first page alone.
    const auto llocs = [&] {
        QList<QPoint> r;
        const QList<tLLPaginaGravada> pagines = Pagines();
        for (const char* e : {"E1", "E2", "E3", "E4"})
            r.append(LlocText(pagines.value(0), QString::fromLatin1(e)).topLeft());
        return r;
    };
    // By rows: E1 E2 E3 across, E4 below E1.
    EXPECT_EQ(llocs(), (QList<QPoint>{{0, 0}, {3000, 0}, {6000, 0}, {0, 1000}}));
    // By columns: a page 16838 high holds two records 6000 high; the third starts column two.
    informe.RegistresDreta = false;
    // Two records take 12000 of the 16838 twips and a third would end at 18000, so E3 goes to the
    // top of the next column at 3000 and E4 below it.
    informe.Plana(informe.Detall)->SetTHeight(-6000);
    EXPECT_EQ(llocs(), (QList<QPoint>{{0, 0}, {0, 6000}, {3000, 0}, {3000, 6000}}));
}

TEST_F(ReportRunTest, TheVariablesStopAtTheFirstEmptyLine)
{
    TaulaClients();
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    // The list alternates a name and its expression. The empty entry after A = 1 ends the reading,
    // so B is never entered even though a complete pair follows.
    informe.Variables = QStringList{"A", "1", "", "B", "2"};
    Formula(informe.CapPlana, QStringLiteral("STR(A,1)"));
    const QStringList textos = Textos(Pagines().value(0));
    EXPECT_EQ(textos.value(0), QStringLiteral("1"));
    EXPECT_NE(informe.AvaluadorPropi().BuscaIdentificador(QStringLiteral("A")), nullptr);
    EXPECT_EQ(informe.AvaluadorPropi().BuscaIdentificador(QStringLiteral("B")), nullptr);
}

TEST_F(ReportRunTest, AMainRecordWithThreeRelatedRecordsPrintsThreeDetails)
{
    TaulaClients();
    EscriuTaula(QStringLiteral("FACTURAS.DBF"), QStringLiteral("CLIENTE C(10); NUMERO N(4,0)"),
                {QStringLiteral("('UNO', 1)"), QStringLiteral("('UNO', 2)"), QStringLiteral("('UNO', 3)"),
                 QStringLiteral("('TRES', 7)")});
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    TAliasDef& fac = Alias(QStringLiteral("FAC"), QStringLiteral("FACTURAS.DBF"));
    // The relation pairs a field of the invoices with an expression on the main record, and the
    // temporary order is on that same field.
    fac.OrdreTemporal = QStringLiteral("CLIENTE");
    fac.Relacio = QStringList{QStringLiteral("CLIENTE"), QStringLiteral("CLI.NOMBRE")};
    Formula(informe.Detall, QStringLiteral("TRIM(CLI.NOMBRE)+'-'+STR(FAC.NUMERO,1)"));
    // The three invoices of UNO give three details, while DOS and CUATRO have no invoice and drop
    // out of the report altogether.
    EXPECT_EQ(TotsElsTextos(Pagines()), (QStringList{"UNO-1", "UNO-2", "UNO-3", "TRES-7"}));

    // Ignoring the relation, a client without invoices still prints, the alias table marked.
    fac.IgnoraRelacio = true;
    // The name also gets an item of its own, because the joined formula adds a dash and a number
    // and would never equal plain "DOS" in the list of texts.
    Formula(informe.Detall, QStringLiteral("CLI.NOMBRE"), 3000);
    const QStringList textos = TotsElsTextos(Pagines());
    EXPECT_TRUE(textos.contains(QStringLiteral("DOS"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("CUATRO")));
}

TEST_F(ReportRunTest, ALinkedAliasShowsTheRecordsOfItsMastersKey)
{
    TaulaClients();
    // The rows are out of order on purpose. UNO has invoice 2 ahead of invoice 1, so the result
    // shows which of two equal keys comes first.
    EscriuTaula(QStringLiteral("FACTURAS.DBF"), QStringLiteral("CLIENTE C(10); NUMERO N(4,0)"),
                {QStringLiteral("('TRES', 7)"), QStringLiteral("('UNO', 2)"), QStringLiteral("('UNO', 1)")});
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    TAliasDef& fac = Alias(QStringLiteral("FAC"), QStringLiteral("FACTURAS.DBF"));
    fac.OrdreTemporal = QStringLiteral("CLIENTE");
    // A link, unlike the relation of the test above, does not multiply the details: each client
    // prints once, with one invoice or with none.
    fac.DirectAlias = QStringLiteral("CLI");
    fac.DirectCamp = QStringLiteral("NOMBRE");
    Formula(informe.Detall, QStringLiteral("TRIM(CLI.NOMBRE)+'-'+STR(FAC.NUMERO,1)"));
    // The first invoice of each client in the link's order; none for a client without any.
    EXPECT_EQ(TotsElsTextos(Pagines()), (QStringList{"UNO-2", "DOS-0", "TRES-7", "CUATRO-0"}));
    informe.Atura();
    auto* taula = dynamic_cast<NouTTableInforme*>(fac.Taula());
    ASSERT_TRUE(taula && taula->Oberta());
    // The run's end leaves the table open but takes the range off it, so a later reader does not
    // see a table still narrowed to one client.
    EXPECT_FALSE(taula->Taula()->RangActiu);

    // A link to an alias that does not exist stops the run with an error instead of printing the
    // invoices unlinked.
    fac.DirectAlias = QStringLiteral("NINGUNO");
    EXPECT_THROW(informe.ImprimeixPagina(nullptr, 1), EInformeAturat);
}

TEST_F(ReportRunTest, AnIndexNameOnADatasetThatIsNoOldTableFailsTheOpening)
{
    TaulaClients();
    TInforme& informe = NouInforme();
    TAliasDef& clients = Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    // This alias comes before the failing one and gets a temporary order, so there is something to
    // undo when the opening breaks off halfway.
    clients.OrdreTemporal = QStringLiteral("NOMBRE");
    auto* definicio = new NouTDataSet(&informe);
    definicio->Name = QStringLiteral("Consulta");
    auto* alias = new TAliasDef(&informe);
    alias->Alias = QStringLiteral("Q");
    alias->SetTaula(definicio);
    alias->IndexName = QStringLiteral("TAG1");
    // The second alias was built by hand and not through the fixture's Alias, so the report's list
    // is refreshed before the tables are opened.
    informe.ActualitzaLlistaAlias();
    try {
        informe.ObreTaules();
        FAIL();
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("No se aplica indexname para TQuery"));
    }
    EXPECT_FALSE(informe.Executant());
    // The alias made ready before the failure has its temporary order taken away again.
    auto* taulaClients = dynamic_cast<NouTTableInforme*>(clients.Taula());
    ASSERT_TRUE(taulaClients && taulaClients->Taula());
    EXPECT_EQ(taulaClients->Taula()->ExpresioOrdre(), QString());
    clients.OrdreTemporal.clear();
    // Bound to an external list that lacks the alias's dataset, the opening names the alias.
    TLlistaAliases externa(nullptr);
    // The entry has the right name but a null dataset, so the opening must check the dataset and
    // not just find the name.
    externa.AfegeixAlias(QStringLiteral("CLI"), nullptr, true);
    // The index name would fail the opening by itself, as above, so it is cleared to let the
    // missing dataset be the error.
    alias->IndexName.clear();
    informe.SetLlistaAliasesExterna(&externa);
    try {
        informe.ObreTaules();
        FAIL();
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Error Alias CLI no assignat"));
    }
    informe.SetLlistaAliasesExterna(nullptr);
    informe.ObreTaules();
    // With the tables open the list can no longer be exchanged, though the same call was accepted
    // while they were closed.
    EXPECT_THROW(informe.SetLlistaAliasesExterna(&externa), EM72Error);
    informe.Atura();
}

TEST_F(ReportRunTest, StepsBackToTheLastAccessedRecordAndForwardAgain)
{
    TaulaClients();
    TInforme& informe = NouInforme();
    TAliasDef& cli = Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    informe.ObreTaules();
    // Stepping by hand needs the tables open and a main table set before the first Avanca; a
    // printed run is not involved here.
    informe.PosaTaulaPrincipal(cli.Taula());
    auto nom = [&] { return informe.AvaluadorPropi().AvaluaFormula(QStringLiteral("TRIM(CLI.NOMBRE)")).Texte(); };
    // Nothing has been read yet, so there is no last accessed record to go back to and the call
    // throws.
    EXPECT_THROW(informe.Avanca(TOperacioNext::toLastAccessed), EM72Error);
    EXPECT_FALSE(informe.Avanca(TOperacioNext::toFirst));
    EXPECT_EQ(nom(), QStringLiteral("UNO"));
    EXPECT_FALSE(informe.Avanca(TOperacioNext::toNext));
    EXPECT_EQ(nom(), QStringLiteral("DOS"));
    EXPECT_FALSE(informe.Avanca(TOperacioNext::toLastAccessed));
    EXPECT_EQ(nom(), QStringLiteral("UNO"));
    // Going back makes the record just left the last accessed one, so a second call returns to
    // DOS. The operation swaps two records and does not walk further back through the table.
    EXPECT_FALSE(informe.Avanca(TOperacioNext::toLastAccessed));
    EXPECT_EQ(nom(), QStringLiteral("DOS"));
    informe.Atura();
    EXPECT_FALSE(informe.Executant());
}

TEST_F(ReportRunTest, AskingForPageThreeFirstLaysOutPagesOneAndTwoBare)
{
    TaulaClients();
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    informe.Plana(informe.Detall)->SaltPlana = true;
    Formula(informe.Detall, QStringLiteral("CLI.NOMBRE"));
    tLLCanvasGravador gravador(1440);
    TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
    // Page 3 is asked for first. Pages 1 and 2 are counted but leave nothing on the canvas, and
    // true means that another page follows.
    EXPECT_TRUE(informe.ImprimeixPagina(&canvas, 3));
    EXPECT_EQ(informe.ComptadorPagines(), 3);
    EXPECT_EQ(gravador.Textos(), QStringList{QStringLiteral("TRES")});
    // The page that follows costs one generation; an earlier one starts the run again.
    tLLCanvasGravador quarta(1440);
    TCanvasInforme canvasQuarta(quarta, TTipusCanvasInforme::tciPreview);
    // False here marks the last page, which has been printed all the same.
    EXPECT_FALSE(informe.ImprimeixPagina(&canvasQuarta, 4));
    EXPECT_EQ(quarta.Textos(), QStringList{QStringLiteral("CUATRO")});
    EXPECT_TRUE(informe.EsUltimPeu());
    tLLCanvasGravador primera(1440);
    TCanvasInforme canvasPrimera(primera, TTipusCanvasInforme::tciPreview);
    EXPECT_TRUE(informe.ImprimeixPagina(&canvasPrimera, 1));
    EXPECT_EQ(primera.Textos(), QStringList{QStringLiteral("UNO")});
    // Page numbers outside the run, 0 and 9 of four pages, also give false and raise no error, so
    // false alone does not prove that a page was printed.
    EXPECT_FALSE(informe.ImprimeixPagina(nullptr, 0));
    EXPECT_FALSE(informe.ImprimeixPagina(nullptr, 9));
}

TEST_F(ReportRunTest, LabelsAcrossPrintThreeLogicalPagesASheetFromTheirLeftMargins)
{
    // Seven records at one a page fill two sheets of three and leave one page over, which is the
    // case of the short last sheet.
    EscriuTaula(QStringLiteral("SEIS.DBF"), QStringLiteral("NOMBRE C(10)"),
                {QStringLiteral("('P1',)"), QStringLiteral("('P2',)"), QStringLiteral("('P3',)"),
                 QStringLiteral("('P4',)"), QStringLiteral("('P5',)"), QStringLiteral("('P6',)"),
                 QStringLiteral("('P7',)")});
    TInforme& informe = NouInforme(2000);
    Alias(QStringLiteral("S"), QStringLiteral("SEIS.DBF"));
    informe.Plana(informe.Detall)->SaltPlana = true;
    Formula(informe.Detall, QStringLiteral("S.NOMBRE"));
    informe.AnchoPapel = 500;
    informe.SetMarIz(1000);
    informe.ModePlanesPerFull = 1;
    tLLCanvasGravador full1(1440);
    TCanvasInforme canvas1(full1, TTipusCanvasInforme::tciPreview);
    EXPECT_TRUE(informe.ImprimeixPagina(&canvas1, 1));
    EXPECT_EQ(informe.PlanesPerFull, 3);
    EXPECT_EQ(informe.MarIz(), 1000);
    tLLCanvasGravador full2(1440);
    TCanvasInforme canvas2(full2, TTipusCanvasInforme::tciPreview);
    EXPECT_TRUE(informe.ImprimeixPagina(&canvas2, 2));
    // With three logical pages a sheet, sheet 2 begins at page (2 - 1) * 3 + 1 = 4 and ends at
    // page 6.
    EXPECT_EQ(full2.Textos(), (QStringList{"P4", "P5", "P6"}));
    // The three pages start at equal steps: 3230 - 396 = 2834 and 6064 - 3230 = 2834.
    EXPECT_EQ(LlocText(full2.Registres(), QStringLiteral("P4")).left(), 396);
    EXPECT_EQ(LlocText(full2.Registres(), QStringLiteral("P5")).left(), 3230);
    EXPECT_EQ(LlocText(full2.Registres(), QStringLiteral("P6")).left(), 6064);
    // Each logical page prints from a different left edge, yet the report's own margin reads 1000
    // again afterwards. A margin left shifted would move the next sheet.
    EXPECT_EQ(informe.MarIz(), 1000);
    // Sheet 3 holds page 7 alone and says no more follow.
    tLLCanvasGravador full3(1440);
    TCanvasInforme canvas3(full3, TTipusCanvasInforme::tciPreview);
    EXPECT_FALSE(informe.ImprimeixPagina(&canvas3, 3));
    EXPECT_EQ(full3.Textos(), QStringList{QStringLiteral("P7")});
}

TEST_F(ReportRunTest, LabelsAcrossWithoutAPaperWidthPrintOnePageASheetAndKeepTheMarginsOnFailure)
{
    TaulaClients();
    TInforme& informe = NouInforme(2000);
    Alias(QStringLiteral("CLI"), QStringLiteral("CLIENTES.DBF"));
    informe.Plana(informe.Detall)->SaltPlana = true;
    Formula(informe.Detall, QStringLiteral("CLI.NOMBRE"));
    informe.SetMarIz(700);
    // AnchoPapel is not set in this test, so the mode is on without a width to place pages by, and
    // PlanesPerFull comes out as 1.
    informe.ModePlanesPerFull = 1;
    tLLCanvasGravador full(1440);
    TCanvasInforme canvas(full, TTipusCanvasInforme::tciPreview);
    EXPECT_TRUE(informe.ImprimeixPagina(&canvas, 2));
    EXPECT_EQ(full.Textos(), QStringList{QStringLiteral("DOS")});
    EXPECT_EQ(informe.PlanesPerFull, 1);
    // A failing sheet puts the report's margins back.
    informe.NomTaulaPrincipal = QStringLiteral("NINGUNA");
    // Page 1 comes before the sheet just printed, so the run starts again and meets the unknown
    // main table.
    EXPECT_THROW(informe.ImprimeixPagina(nullptr, 1), EInformeAturat);
    EXPECT_EQ(informe.MarIz(), 700);
    EXPECT_EQ(informe.MarSu(), 0);
}

}  // namespace

namespace {

// GrupoActual, set before every section, as each section's formulas read it: minus the group
// in its header, the group in its footer, 0 in the detail; and again once the variable was
// taken out of the evaluator's table between two runs (the run enters it anew).
TEST_F(ReportRunTest, EverySectionReadsItsOwnGroupInGrupoActual)
{
    TInforme& informe = InformeAmbGrups();
    for (int g = 1; g <= 2; ++g) {
        // The value is placed at 3000, to the right of the section's label, so every label in the
        // expected list is followed by the number its section read.
        Formula(informe.Detall - g, QStringLiteral("GrupoActual"), 3000);
        Formula(informe.Detall + g, QStringLiteral("GrupoActual"), 3000);
    }
    Formula(informe.Detall, QStringLiteral("GrupoActual"), 3000);
    const QStringList esperats = QStringLiteral("H2 A|-2|H1 1|-1|UNO|0|DOS|0|F1 1|1|H1 2|-1|TRES|0|F1 2|1|F2 A|2|"
                                                "H2 B|-2|H1 2|-1|CUATRO|0|F1 2|1|F2 B|2")
                                     .split(u'|');
    EXPECT_EQ(TotsElsTextos(Pagines()), esperats);

    // The table's key is in capitals with the prefix "M.", although the formulas write
    // GrupoActual. The second run must give the same texts, so no section may depend on the entry
    // that the first run left behind.
    informe.AvaluadorPropi().Identificadors().Esborra(QStringLiteral("M.GRUPOACTUAL"));
    EXPECT_EQ(TotsElsTextos(Pagines()), esperats);
}

}  // namespace
