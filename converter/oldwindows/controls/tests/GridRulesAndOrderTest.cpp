// The old data grid's rules without its window: the rows around the current record, paging,
// Tab positioning, frozen columns, filters, shortened titles and their pictures, the cell
// editor's dates and first text, number formats; and the table's side of column ordering on a
// real DBF table: a tag read backwards, the search-order code, a temporary index per column that
// goes with the table when it closes.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "M61DBGrid.Regles.h"
#include "M61TAULA.h"

#include <QDate>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Checks the grid's arithmetic and text rules with plain numbers and strings first, then the
// ordering of a real table. The first tests need no fixture: they cover which row the current
// record takes, how far a page or a Tab moves, and how filters, titles, dates and numbers are
// written. The later ones share a fixture that creates a DBF, builds three tags and opens the
// table on the first. They then reverse a tag, order by a column and watch the events the table
// sends.
TEST(GridRows, TheCurrentRecordKeepsItsScreenRowAsFarAsTheRecordsAllow)
{
    // The wanted row counts from 0; then come the records before and after the current one, the
    // rows of the grid and the row expected.
    struct Cas {
        int Desitjada, Abans, Despres, Files, Esperat;
    };
    // The results agree with taking the wanted row, holding it within the grid and the records
    // before, then moving it down if rows would stay empty. With 2 wanted, 30 before, 3 after and
    // 10 rows, the current record and the 3 after it fill 4 rows, so 6 must stand above. In the
    // short table that would ask for 8, but only 1 record comes before.
    const Cas casos[] = {
        {3, 10, 10, 10, 3},  // room on both sides: the row stays
        {9, 20, 0, 10, 9},   // Next from the last row: the last row again
        {0, 0, 30, 10, 0},   // First
        {0, 30, 0, 10, 9},   // Last: the rows fill upwards
        {5, 2, 30, 10, 2},   // near the start: no more rows above than records
        {2, 30, 3, 10, 6},   // near the end: moved down so that the rows are filled
        {4, 1, 1, 10, 1},    // a short table
        {12, 30, 30, 10, 9}, // a row beyond the grid
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(FilesAbansRegistreActual(cas.Desitjada, cas.Abans, cas.Despres, cas.Files), cas.Esperat)
            << cas.Desitjada << " " << cas.Abans << " " << cas.Despres;
}

TEST(GridRows, PagingMovesAsTheOldGridDid)
{
    // The row counts from 1 here. From row 1 of 10 the step of 9 reaches the last visible row;
    // from the last row it is a full page of 10. With true another 10 are added, giving 19.
    EXPECT_EQ(DesplacamentPaginaSeguent(10, 1, false), 9);
    EXPECT_EQ(DesplacamentPaginaSeguent(10, 10, false), 10);
    EXPECT_EQ(DesplacamentPaginaSeguent(10, 1, true), 19);
    // The same upwards: row 4 goes back 3 to the first row, and row 1 goes back a full page.
    EXPECT_EQ(DesplacamentPaginaAnterior(10, 1, false), -10);
    EXPECT_EQ(DesplacamentPaginaAnterior(10, 10, false), -9);
    EXPECT_EQ(DesplacamentPaginaAnterior(10, 4, false), -3);
    EXPECT_EQ(DesplacamentPaginaAnterior(10, 10, true), -19);
}

TEST(GridRows, TabAndBackspacePositioning)
{
    // A step has two results, the column to stand on and the number of records to move, which is
    // 1, 0 or -1.
    struct Cas {
        TAutoPos Regla;
        int Columna;
        bool Endavant;
        int Esperada;
        int Registres;
    };
    const Cas casos[] = {
        {TAutoPos::apContinuaAlFinal, 4, true, 0, 1},   // last column: column 0 of the next record
        {TAutoPos::apContinuaAlFinal, 2, true, 3, 0},
        {TAutoPos::apContinuaAlFinal, 0, false, 4, -1}, // column 0: the last column of the previous
        {TAutoPos::apEsParaAlFinal, 4, true, 4, 0},     // stops at the last
        {TAutoPos::apEsParaAlFinal, 0, false, 0, 0},
        {TAutoPos::apNo, 2, true, 2, 0},
    };
    for (const Cas& cas : casos) {
        // There are five columns, so 4 is the last one. With apNo neither the column nor the
        // record changes.
        const TPasPosicio pas = PasPosicio(cas.Regla, cas.Columna, 5, cas.Endavant);
        EXPECT_EQ(pas.Columna, cas.Esperada) << cas.Columna;
        EXPECT_EQ(pas.Registres, cas.Registres) << cas.Columna;
    }
}

TEST(GridRows, FrozenColumnsFiltersAndTitles)
{
    EXPECT_EQ(ColumnesFixesEfectives(2, 0, 5), 2);
    // At least one column is left to scroll, so 9 asked out of 5 gives 4.
    EXPECT_EQ(ColumnesFixesEfectives(9, 0, 5), 4);
    // With none asked for, the second argument supplies the count.
    EXPECT_EQ(ColumnesFixesEfectives(0, 1, 5), 1);

    // A filter of blanks counts as no filter, so no empty pair of brackets is produced.
    EXPECT_EQ(ComposaFiltreGrid(QString(), QStringLiteral("  ")), QString());
    EXPECT_EQ(ComposaFiltreGrid(QStringLiteral("A>1"), QString()), QStringLiteral("(A>1)"));
    EXPECT_EQ(ComposaFiltreGrid(QString(), QStringLiteral("B='X'")), QStringLiteral("(B='X')"));
    // Each part has its own brackets, so an "or" inside one filter cannot change how the other is
    // applied. The second argument goes first.
    EXPECT_EQ(ComposaFiltreGrid(QStringLiteral("A>1"), QStringLiteral("B='X'")), QStringLiteral("(B='X') and (A>1)"));

    // Ten pixels a character, three for the dot.
    const auto amplada = [](const QString& parText) { return int(parText.size() - parText.count(u'.')) * 10 + int(parText.count(u'.')) * 3; };
    // Six letters measure 60 and fit in 62, so nothing is cut.
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Número"), 62, amplada), QStringLiteral("Número"));
    // "Númer." measures 53 and would fit in 57, but that cut is replaced by the usual
    // abbreviation, as "Núme." is below. The replacement goes by the cut text, not by the width.
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Número"), 57, amplada), QStringLiteral("Núm."));  // "Númer."
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Número"), 47, amplada), QStringLiteral("Núm."));  // "Núme."
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Número"), 38, amplada), QStringLiteral("Núm."));
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Código"), 57, amplada), QStringLiteral("Cod."));  // "Códig."
    // "Códi." measures 43 and is kept as cut; only the longer "Códig." above turns into "Cod.",
    // which also loses the accent.
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Código"), 47, amplada), QStringLiteral("Códi."));
    // "Nombre." measures 63; one more character, the blank, would make 73 and pass the 72 allowed.
    EXPECT_EQ(EscurcaTitol(QStringLiteral("Nombre del cliente"), 72, amplada), QStringLiteral("Nombre."));

    // With the first flag set the number is 1, plus 1 for the second flag and plus 2 for the
    // third, which gives 1 to 4.
    EXPECT_EQ(ImatgeTitolColumna(true, false, false), 1);
    EXPECT_EQ(ImatgeTitolColumna(true, true, false), 2);
    EXPECT_EQ(ImatgeTitolColumna(true, true, true), 4);
    EXPECT_EQ(ImatgeTitolColumna(true, false, true), 3);
    EXPECT_EQ(ImatgeTitolColumna(false, false, true), 0);
    // No value at all is a different answer from picture 0 in the line above.
    EXPECT_FALSE(ImatgeTitolColumna(false, true, false).has_value());
}

TEST(GridCells, DatesAndTheEditorsFirstText)
{
    const QString avui = QStringLiteral("14/05/26");
    // A lone day is completed with the month and year of the given today, so the result does not
    // depend on the clock.
    EXPECT_EQ(ValidaDataCella(QStringLiteral("5"), 0, avui, 80), QStringLiteral("05/05/2026"));
    EXPECT_EQ(ValidaDataCella(QStringLiteral("31/12/30"), 0, avui, 80), QStringLiteral("31/12/2030"));
    EXPECT_EQ(ValidaDataCella(QStringLiteral("31/12/81"), 0, avui, 80), QStringLiteral("31/12/1981"));
    // The last argument decides the century: 30 is above 25 and goes to 1930, while with 80 it
    // went to 2030.
    EXPECT_EQ(ValidaDataCella(QStringLiteral("31/12/30"), 0, avui, 25), QStringLiteral("31/12/1930"));
    EXPECT_FALSE(ValidaDataCella(QStringLiteral("31/02/20"), 0, avui, 80).has_value());
    // A blank date becomes today with code 0 but stays empty with 777. That empty text is a valid
    // answer, unlike the missing value given for a date that does not exist.
    EXPECT_EQ(ValidaDataCella(QStringLiteral("  /  /  "), 0, avui, 80), QStringLiteral("14/05/2026"));
    EXPECT_EQ(ValidaDataCella(QStringLiteral("  /  /  "), 777, avui, 80), QString());
    // Code 888 lets this text through untouched although it is no date; with 777 it is refused.
    EXPECT_EQ(ValidaDataCella(QStringLiteral("99/99/99"), 888, avui, 80), QStringLiteral("99/99/99"));
    EXPECT_FALSE(ValidaDataCella(QStringLiteral("99/99/99"), 777, avui, 80).has_value());

    // In a numeric cell a first key that is a letter opens the editor empty, while a digit or the
    // minus sign is kept as its first character.
    EXPECT_EQ(TextInicialEditor(u'a', true), QString());
    EXPECT_EQ(TextInicialEditor(u'5', true), QStringLiteral("5"));
    EXPECT_EQ(TextInicialEditor(u'-', true), QStringLiteral("-"));
    EXPECT_EQ(TextInicialEditor(u'a', false), QStringLiteral("a"));
}

TEST(GridCells, NumberFormatsOfTheColumnLayouts)
{
    const QString euros = QStringLiteral("###,###,###,###0.00;;#");
    const QString altres = QStringLiteral("###,###,###,###0.##");
    EXPECT_EQ(FormataNumeroM61(euros, 1234.5), QStringLiteral("1.234,50"));
    // The third decimal is rounded away and the thousands are grouped with points.
    EXPECT_EQ(FormataNumeroM61(euros, 1234567.891), QStringLiteral("1.234.567,89"));
    // Zero uses the third section of the format, whose lone # prints nothing.
    EXPECT_EQ(FormataNumeroM61(euros, 0), QString());
    // The second section is empty, so a negative number uses the first one with a minus sign.
    EXPECT_EQ(FormataNumeroM61(euros, -5), QStringLiteral("-5,00"));
    EXPECT_EQ(FormataNumeroM61(euros, 0.5), QStringLiteral("0,50"));
    // Optional decimals are dropped when they are zero, so there is no "1.234,50" here. This
    // format has no section for zero, which is why it shows as "0" below.
    EXPECT_EQ(FormataNumeroM61(altres, 1234.5), QStringLiteral("1.234,5"));
    EXPECT_EQ(FormataNumeroM61(altres, 1234), QStringLiteral("1.234"));
    EXPECT_EQ(FormataNumeroM61(altres, 0), QStringLiteral("0"));
}

// Each test gets a freshly written client table, opened in the order of its first tag and standing
// on the first record.
class GridOrderTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table has to exist before its indexes can be built and before it is opened. A fatal
        // failure in SetUp keeps the test body from running on a half-made table.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../oldwindows/controls/tests/fixtures/make_grid_clients.py"),
                                     dades_.Local(QString()), QStringLiteral("TXCLI01.DBF")}),
                  0);
        M61DefFitx definicio;
        // The expressions are separated by a zero character and numbered in order, so they become
        // TAG1, TAG2 and TAG3. The tests rely on this: C_ALTA must be TAG3.
        definicio.Claus = QStringLiteral("C_CODIGO") + QChar(0) + QStringLiteral("C_ZONA+C_CODIGO") + QChar(0)
                          + QStringLiteral("C_ALTA");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01.DBF"), true, definicio, OldDataFixture::Carpeta(), false));
        taula_.SetSubdir(OldDataFixture::Carpeta());
        taula_.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula_.Obre();
        taula_.SetIndexName(QStringLiteral("TAG1"));
        taula_.First();
    }
    // Walks the whole table in the current order and leaves it at the end, so a test that needs a
    // certain record has to move there again.
    QStringList Codis()
    {
        QStringList codis;
        for (taula_.First(); !taula_.Eof(); taula_.Next())
            codis << taula_.FieldByName(QStringLiteral("C_CODIGO")).AsString();
        return codis;
    }
    QStringList CodisEnrere()
    {
        QStringList codis;
        for (taula_.Last(); !taula_.Bof(); taula_.Prior())
            codis << taula_.FieldByName(QStringLiteral("C_CODIGO")).AsString();
        return codis;
    }
    // Declared before the table so that it is destroyed after it: the table closes while its data
    // still exists.
    OldDataFixture dades_;
    TM61Taula taula_;
};

TEST_F(GridOrderTable, ATagReadBackwardsSwapsTheEndsAndTheMoves)
{
    const QStringList endavant = {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003"),
                                  QStringLiteral("000004"), QStringLiteral("000005"), QStringLiteral("000006"),
                                  QStringLiteral("000007"), QStringLiteral("000008")};
    ASSERT_EQ(Codis(), endavant);
    QStringList enrere = endavant;
    std::reverse(enrere.begin(), enrere.end());
    taula_.PosaDescendent(true);
    EXPECT_EQ(Codis(), enrere);
    // Last and Prior are reversed as well, so walking backwards through the reversed tag gives the
    // ascending list again.
    EXPECT_EQ(CodisEnrere(), endavant);
    // Record numbers stay physical.
    taula_.First();
    // The first record in this order is code 000008, which is the eighth in the file; reversing
    // the order does not renumber it.
    EXPECT_EQ(DonaRecNo(taula_), 8);
    taula_.PosaDescendent(false);
    EXPECT_EQ(Codis(), endavant);
}

TEST_F(GridOrderTable, TheSearchOrderCodeNamesTheTagWhenTheIndexNameDoesNot)
{
    struct Cas {
        quint16 Codi;
        const char* Index;
        const char* Esperat;
    };
    // 50002 leads to TAG2 and 49003 to TAG3. When an index name is set it wins over the code, so
    // 50002 with TAG1 stays on TAG1.
    const Cas casos[] = {{50002, "", "TAG2"}, {49003, "", "TAG3"}, {50002, "TAG1", "TAG1"}, {0, "", ""}};
    for (const Cas& cas : casos) {
        taula_.OrdreCerca = cas.Codi;
        taula_.SetIndexName(QString::fromLatin1(cas.Index));
        EXPECT_EQ(taula_.TagOrdreActual(), QString::fromLatin1(cas.Esperat)) << cas.Codi;
    }
}

TEST_F(GridOrderTable, ATagTogglesDescendingAndAColumnGetsATemporaryIndexThatGoesWithTheTable)
{
    // Choosing another tag starts in ascending order; choosing the current one again only turns
    // its direction, so the third call is back where the first was.
    SeleccionaTagOrdre(taula_, QStringLiteral("TAG2"));
    EXPECT_EQ(taula_.IndexName(), QStringLiteral("TAG2"));
    EXPECT_FALSE(taula_.Descendent());
    SeleccionaTagOrdre(taula_, QStringLiteral("TAG2"));
    EXPECT_TRUE(taula_.Descendent());
    SeleccionaTagOrdre(taula_, QStringLiteral("TAG2"));
    EXPECT_FALSE(taula_.Descendent());

    // A field with an index on its own expression takes that tag.
    EXPECT_EQ(OrdenaTaulaPerCamp(taula_, QStringLiteral("C_ALTA")), QStringLiteral("TAG3"));
    // A permanent tag was enough, so no temporary file was made.
    EXPECT_TRUE(taula_.IndexTemporal.isEmpty());

    // A character field without one: a temporary index on UPPER(field).
    EXPECT_EQ(OrdenaTaulaPerCamp(taula_, QStringLiteral("C_NOMBRE")), QString());
    // Kept so that the later steps can tell that this index was replaced and its file removed.
    const QString temporal = taula_.IndexTemporal;
    ASSERT_FALSE(temporal.isEmpty());
    EXPECT_TRUE(taula_.IndexTemporalActiu);
    EXPECT_EQ(taula_.IndexName(), DonaTagTemporal(taula_));
    // Without this flag the loop would pass silently if the table had no definition for the active
    // index.
    bool trobat = false;
    for (const TIndexDef& definicio : taula_.IndexDefs())
        if (definicio.Name.compare(taula_.IndexName(), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(definicio.Expression, QStringLiteral("UPPER(C_NOMBRE)"));
            trobat = true;
        }
    EXPECT_TRUE(trobat);
    EXPECT_TRUE(EsIndexTemporalDeCamp(taula_, taula_.IndexName(), QStringLiteral("C_NOMBRE")));
    EXPECT_FALSE(EsIndexTemporalDeCamp(taula_, taula_.IndexName(), QStringLiteral("C_ZONA")));
    // TAG1 really is an index on C_CODIGO, but a permanent one, so it does not count as temporary.
    EXPECT_FALSE(EsIndexTemporalDeCamp(taula_, QStringLiteral("TAG1"), QStringLiteral("C_CODIGO")));
    taula_.First();
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QString());  // the blank name first
    taula_.Next();
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QStringLiteral("GARCIA PEREZ, JUAN"));

    // Another such column replaces it; a numeric field orders by itself.
    EXPECT_EQ(OrdenaTaulaPerCamp(taula_, QStringLiteral("C_IMPORTE")), QString());
    EXPECT_NE(taula_.IndexTemporal, temporal);
    // Replacing the index also drops the old one from memory. It is looked up by its full path
    // with the extension changed to CDX.
    EXPECT_FALSE(ExisteixIndexEnMemoria(OldDataFixture::Carpeta() + TreuExtensio(temporal) + QStringLiteral(".CDX")));
    taula_.First();
    // The numeric field is ordered by value, so the negative amount comes before the others.
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_CODIGO")).AsString(), QStringLiteral("000008"));  // -5,00

    // The name has to be taken before Close, which empties IndexTemporal.
    const QString segon = OldDataFixture::Carpeta() + TreuExtensio(taula_.IndexTemporal) + QStringLiteral(".CDX");
    taula_.Close();
    EXPECT_TRUE(taula_.IndexTemporal.isEmpty());
    // Both places are checked, since an index may be gone from memory while its file stays on
    // disk, or the other way round.
    EXPECT_FALSE(ExisteixIndexEnMemoria(segon));
    EXPECT_FALSE(QFile::exists(CamiLocal(segon)));
}

TEST_F(GridOrderTable, WatchersAreToldOfMovesAndStateButNotWhileTheTableIsSilent)
{
    QList<TEventTaula> events;
    // The watcher writes to a local list by reference, so it must not be called after this test
    // ends; the key returned is what removes it below.
    const int clau = taula_.AfegeixObservador([&](TM61Taula&, TEventTaula parEvent) { events << parEvent; });
    taula_.Next();
    taula_.Refresh();
    // Next reports a move and Refresh a change of state, one event each.
    EXPECT_EQ(events, (QList<TEventTaula>{TEventTaula::Moviment, TEventTaula::Estat}));
    events.clear();
    {
        // The silence lasts as long as this object, so the inner block sets its extent. The
        // position is restored before the block ends, and that move goes unreported too.
        const TM61Taula::TSilenci silenci(taula_);
        const TPosicioTaula posicio = taula_.DonaPosicio();
        taula_.Next();
        taula_.Next();
        taula_.RestauraPosicio(posicio);
    }
    EXPECT_TRUE(events.isEmpty());
    // Two silent moves and the restored position bring the table back to the second record.
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_CODIGO")).AsString(), QStringLiteral("000002"));
    taula_.TreuObservador(clau);
    taula_.Next();
    // The list was already empty, so this shows that a removed watcher hears nothing of the last
    // move.
    EXPECT_TRUE(events.isEmpty());
}

}  // namespace
