/*
 * Checks scratch tables held in SQLite: how a field definition picks its storage kind, how rows
 * are written, moved through and edited, and how their values come back through SQL. The table
 * tests pass an empty holder to CreaTaulaTemporal, which puts a connection in it and returns a
 * reference to the new table; later calls with the same holder add tables to that connection. Rows
 * go in between Append or Edit and Post, and come out through queries on the holder, so the checks
 * see what is stored and not just what the table object remembers. Further tests derive field
 * definitions from query columns, and the last ones use a plain SQLite session without a holder.
 */
#include "M72.Defs.TaulaTemporal.h"

#include "M72.Defs.Errors.h"
#include "Money.h"
#include "TaulesProva.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <map>

namespace {

// Expected amounts are built from text, so they do not pass through a double on the way.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// With the tag at 0 AssignaValorsACamps fills from the first field; a tag of 1 leaves field 0
// alone and starts at the second.
tM72DefTaula Definition(const QString& parNom, quint16 parTag = 0)
{
    return DefinicioNova(parNom, tM72BD_Temporal, parTag);
}

// One field of every kind.
tM72DefTaula EveryKind()
{
    tM72DefTaula def = Definition(QStringLiteral("TMPTODO"));
    // DefCamps is a pointer, so fields added through c belong to the definition that is returned.
    tM72DefinicioCamps& c = *def.DefCamps;
    // The order of these ten fields matters: tests give row values by position and compare fields
    // by index, so a field added or moved here shifts their expectations.
    c.Add("T_NOMBRE", tCaracter, tcNormal, 40, 0, d_Total);
    c.Add("T_NUM", tNumeric, tcNormal, 5, 0, d_Total);
    c.Add("T_GRANDE", tNumeric, tcNormal, 12, 0, d_Total);
    c.Add("T_IMPORTE", tNumeric, tcNormal, 15, 2, d_Total);
    c.Add("T_MONEDA", tMoneda, tcNormal, 15, 4, d_Total);
    c.Add("T_NOTAS", tMemorandum, tcNormal, 10, 0, d_Total);
    c.Add("T_FECHA", tData, tcNormal, 8, 0, d_Total);
    c.Add("T_HORA", tHora, tcNormal, 8, 0, d_Total);
    c.Add("T_MOMENTO", tDataHora, tcNormal, 16, 0, d_Total);
    c.Add("T_ACTIVO", tBoolea, tcNormal, 1, 0, d_Total);
    return def;
}

// A text key and an amount with two decimals. Having decimals makes the numeric field a Currency
// one, whose sums SQL returns in whole ten-thousandths: 10.25 plus 0.75 gives 110000.
tM72DefTaula Amounts(const QString& parNom)
{
    tM72DefTaula def = Definition(parNom);
    def.DefCamps->Add("A_CLAVE", tCaracter, tcNormal, 10, 0, d_Total);
    def.DefCamps->Add("A_IMPORTE", tNumeric, tcNormal, 15, 2, d_Total);
    return def;
}

// Adds one complete row. Fields beyond the end of parValors stay NULL, so a short list is enough:
// {"AB", 3} fills two of the ten fields of EveryKind, and an empty list stores a row of NULLs.
void AddRow(tM72TaulaMemoria& parTaula, const tM72ArrayOfVariant& parValors)
{
    // Append has to come first, because AssignaValorsACamps throws EConvertError on a table with
    // no row open for writing.
    parTaula.Append();
    AssignaValorsACamps(parTaula, parValors);
    parTaula.Post();
}

// Flattens the whole result into one array, row after row: column c of row r is at r * columns +
// c. Two rows of ten columns give 20 values, with the second row starting at index 10, and a query
// without rows gives an empty array.
tM72ArrayOfVariant Rows(DbConnection& parConnexio, const QString& parSQL,
                        const tM72Opcions& parParams = tM72Opcions())
{
    tM72ArrayOfVariant values;
    // The query is local, so it is released on return and leaves no reading statement open when
    // the caller next changes or frees a table.
    auto query = parConnexio.Open(parSQL, parParams);
    while (query->Next())
        values.append(query->Values());
    return values;
}

// A field's type, length and decimals with the kind they must lead to. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct KindCase {
    const char* name;
    tM72TipusDada tipus;
    quint16 longitud;
    quint8 decimals;
    MemoryFieldKind kind;
};

// Found by googletest through argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const KindCase& parCase, std::ostream* parStream)
{
    *parStream << parCase.name;
}

class TaulaTemporalKindTest : public ::testing::TestWithParam<KindCase> {};

// The field is built on its own, with no table or connection, since the kind depends on the
// definition alone.
TEST_P(TaulaTemporalKindTest, FieldKindFollowsTypeLengthAndDecimals)
{
    tM72DefinicioCamp camp;
    camp.Tipus = GetParam().tipus;
    camp.Longitud = GetParam().longitud;
    camp.Decimals = GetParam().decimals;
    EXPECT_EQ(MemoryFieldKindOf(camp), GetParam().kind);
}

// Decimals outweigh length: twelve digits are LargeInt, but with two decimals they become
// Currency. Nine digits still fit a 32-bit integer (999999999 is below 2147483647), while ten may
// not, so the ten-digit case expects LargeInt. The type can also settle the kind by itself:
// tMoneda is Currency even with no decimals, and tSubcompte is Integer even with a length of 12.
INSTANTIATE_TEST_SUITE_P(
    TaulaTemporal, TaulaTemporalKindTest,
    ::testing::Values(KindCase{"Text", tCaracter, 30, 0, MemoryFieldKind::String},
                      KindCase{"NineDigits", tNumeric, 9, 0, MemoryFieldKind::Integer},
                      KindCase{"TwelveDigits", tNumeric, 12, 0, MemoryFieldKind::LargeInt},
                      KindCase{"TwoDecimals", tNumeric, 12, 2, MemoryFieldKind::Currency},
                      KindCase{"PositiveTenDigits", tNumericPositiu, 10, 0, MemoryFieldKind::LargeInt},
                      KindCase{"PositiveWithDecimals", tNumericPositiu, 5, 1, MemoryFieldKind::Currency},
                      KindCase{"Amount", tMoneda, 15, 0, MemoryFieldKind::Currency},
                      KindCase{"Account", tSubcompte, 12, 0, MemoryFieldKind::Integer},
                      KindCase{"Memo", tMemorandum, 10, 0, MemoryFieldKind::Memo},
                      KindCase{"Date", tData, 8, 0, MemoryFieldKind::Date},
                      KindCase{"Time", tHora, 8, 0, MemoryFieldKind::Time},
                      KindCase{"DateTime", tDataHora, 16, 0, MemoryFieldKind::DateTime},
                      KindCase{"YesNo", tBoolea, 1, 0, MemoryFieldKind::Boolean}),
    [](const auto& info) { return std::string(info.param.name); });

// Stores one row with a value for each kind and one with none, then reads both in a single query
// and checks the type and the value of every column.
TEST(TaulaTemporalTest, EveryKindComesBackTypedThroughSql)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, EveryKind(), false);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Param(QStringLiteral("DriverID")), QStringLiteral("SQLite"));

    // The moment carries 125 milliseconds and the time below 250, so a storage format cut to whole
    // seconds would fail here.
    const QDateTime moment(QDate(2024, 3, 31), QTime(23, 59, 58, 125));
    // Values chosen to break careless storage: quotes of both sorts, an accent, a line break, an
    // integer beyond 32 bits, the smallest negative amount of four decimals and a leap day.
    const tM72ArrayOfVariant row{QStringLiteral("O'Brien \"y\" Cía"), 42, qint64(123456789012LL),
                                 MV("1234567.89"), MV("-0.0001"), QStringLiteral("línea 1\nlínea 2"),
                                 QDate(2024, 2, 29), QTime(7, 5, 9, 250), moment, true};
    AddRow(taula, row);
    taula.Append();
    taula.Post();  // a row of NULLs

    // SQLite sorts NULL below any value, so descending order puts the filled row first, at indexes
    // 0 to 9, and the row of NULLs at 10 to 19.
    const tM72ArrayOfVariant read = Rows(*holder, QStringLiteral("SELECT * FROM TMPTODO ORDER BY T_NUM DESC"));
    ASSERT_EQ(read.size(), 20);
    // The same values that went in, except that 42 was given as an int and is expected back as a
    // qint64.
    const tM72ArrayOfVariant expected{QStringLiteral("O'Brien \"y\" Cía"), qint64(42), qint64(123456789012LL),
                                      MV("1234567.89"), MV("-0.0001"), QStringLiteral("línea 1\nlínea 2"),
                                      QDate(2024, 2, 29), QTime(7, 5, 9, 250), moment, true};
    for (int i = 0; i < expected.size(); ++i) {
        // The type is checked apart from the value because QVariant compares numbers across types:
        // an int 42 equals a qint64 42.
        EXPECT_EQ(read.at(i).metaType(), expected.at(i).metaType()) << taula.Field(i).Nom.toStdString();
        EXPECT_EQ(read.at(i), expected.at(i)) << taula.Field(i).Nom.toStdString();
        EXPECT_FALSE(read.at(10 + i).isValid()) << "NULL " << taula.Field(i).Nom.toStdString();
    }
    EXPECT_EQ(taula.RecordCount(), 2);
}

// Group A enters its amounts as doubles, B as text and as an amount, C as an amount only. The sums
// must be exact however the value arrived: 1234.56 less 9.99 is 1224.57.
TEST(TaulaTemporalTest, AmountsStayExactInSumsOrderAndParameters)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, Amounts(QStringLiteral("TMPIMP")), false);
    // Ten times 0.1 is not 1 in binary floating point; 1234.56 as text must keep its cents.
    for (int i = 0; i < 10; ++i)
        AddRow(taula, {QStringLiteral("A"), 0.1});
    AddRow(taula, {QStringLiteral("B"), QStringLiteral("1234.56")});
    AddRow(taula, {QStringLiteral("B"), MV("-9.99")});
    // In ten-thousandths this is 9223372036854775, an odd number above 2 to the 53rd, which a
    // double cannot hold exactly. A sum that went through floating point would miss it.
    AddRow(taula, {QStringLiteral("C"), MV("922337203685.4775")});

    // Each group gives two values, its key and its sum, so the sums are at the odd indexes 1, 3
    // and 5.
    const tM72ArrayOfVariant sums =
        Rows(*holder, QStringLiteral("SELECT A_CLAVE, SUM(A_IMPORTE) FROM TMPIMP GROUP BY A_CLAVE ORDER BY 1"));
    ASSERT_EQ(sums.size(), 6);
    // A sum is an expression without a declared type, so it arrives as a plain integer of
    // ten-thousandths; fromUnits turns 10000 into 1.
    EXPECT_EQ(Money::fromUnits(sums.at(1).toLongLong()), M("1"));
    EXPECT_EQ(Money::fromUnits(sums.at(3).toLongLong()), M("1224.57"));
    EXPECT_EQ(Money::fromUnits(sums.at(5).toLongLong()), M("922337203685.4775"));

    // The parameter has to be scaled like the stored amounts. In ten-thousandths -9.99 is -99900,
    // which is above -100000 but not above -10, so a bare -10 would lose that row. DISTINCT folds
    // the ten rows of 0.1 into one, and a column selected directly comes back as an amount again.
    const tM72ArrayOfVariant ordered = Rows(
        *holder, QStringLiteral("SELECT DISTINCT A_IMPORTE FROM TMPIMP WHERE A_IMPORTE > :MINIMO ORDER BY A_IMPORTE"),
        DbParams({{"MINIMO", MV("-10")}}));
    EXPECT_EQ(ordered, (tM72ArrayOfVariant{MV("-9.99"), MV("0.1"), MV("1234.56"), MV("922337203685.4775")}));
}

// Two tables made with the same holder share its connection, which is what lets one SQL statement
// join them and lets the holder find each by name.
TEST(TaulaTemporalTest, TablesOfOneHolderMeetInSqlAndAreFoundAgainByName)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& importes = CreaTaulaTemporal(holder, Amounts(QStringLiteral("TMPIMP")), false);
    tM72DefTaula nombres = Definition(QStringLiteral("TMPNOM"));
    nombres.DefCamps->Add("N_CLAVE", tCaracter, tcNormal, 10, 0, d_Total);
    nombres.DefCamps->Add("N_NOMBRE", tCaracter, tcNormal, 40, 0, d_Total);
    // The holder already has a connection by now, so this table is added beside TMPIMP and does
    // not start a database of its own.
    tM72TaulaMemoria& tablaNombres = CreaTaulaTemporal(holder, nombres, false);
    AddRow(importes, {QStringLiteral("E1"), MV("10.25")});
    AddRow(importes, {QStringLiteral("E1"), MV("0.75")});
    AddRow(tablaNombres, {QStringLiteral("E1"), QStringLiteral("Empresa uno")});

    // Both amounts of E1 meet the single name row: 10.25 plus 0.75 is 11, or 110000
    // ten-thousandths.
    EXPECT_EQ(Rows(*holder, QStringLiteral("SELECT N_NOMBRE, SUM(A_IMPORTE) FROM TMPNOM "
                                           "JOIN TMPIMP ON A_CLAVE = N_CLAVE GROUP BY N_NOMBRE")),
              (tM72ArrayOfVariant{QStringLiteral("Empresa uno"), qint64(110000)}));

    // A column read straight from a table reports the table's real name, not the alias n; a
    // constant has no origin and reports an empty one.
    auto origins = holder->Open(QStringLiteral("SELECT n.N_NOMBRE, 2 AS DOS FROM TMPNOM AS n"));
    EXPECT_EQ(origins->FieldOrigin(0), QStringLiteral("TMPNOM"));
    EXPECT_EQ(origins->FieldOrigin(1), QString());
    // Released before TMPNOM is freed below, since SQLite refuses to drop a table that a statement
    // is still reading.
    origins.reset();

    // Asking again by the same name gives the same table with its rows, whatever the definition.
    tM72TaulaMemoria& again = CreaTaulaTemporal(holder, Definition(QStringLiteral("TMPIMP")), true);
    EXPECT_EQ(&again, &importes);
    EXPECT_EQ(again.RecordCount(), 2);
    // The second call asked for a container, but a table found by name is handed back as it was
    // first made, without one.
    EXPECT_EQ(again.Contenidor(), nullptr);

    // Freeing has two effects, each checked below: the holder no longer finds the name, and the
    // table is gone from the database.
    holder->AlliberaTaula(tablaNombres);
    EXPECT_EQ(holder->BuscaTaula(QStringLiteral("TMPNOM")), nullptr);
    try {
        // The statement has to fail on opening; the error's kind tells a missing object from any
        // other engine error.
        holder->Open(QStringLiteral("SELECT * FROM TMPNOM"));
        FAIL() << "table still there";
    } catch (const DbEngineError& e) {
        EXPECT_EQ(e.Kind(), ekObjNotExists);
    }
}

// The wrong type is in the second field, after one that is valid, so a creation that stopped half
// way would leave something behind for the checks to find.
TEST(TaulaTemporalTest, BadFieldTypeLeavesNoTable)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72DefTaula def = Definition(QStringLiteral("TMPMAL"));
    def.DefCamps->Add("M_UNO", tCaracter, tcNormal, 10, 0, d_Total);
    def.DefCamps->Add("M_DOS", tCaracter, tcNormal, 10, 0, d_Total);
    // No type has this value, yet it is inside the enumeration's range (its values fit in
    // four bits), so the conversion is defined.
    def.DefCamps->Items(1)->Tipus = static_cast<tM72TipusDada>(15);
    try {
        CreaTaulaTemporal(holder, def, false);
        FAIL() << "no exception";
    } catch (const EM72DefinicioBD& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Tipo incorrecto"));
    }
    // The holder is usable even though the creation threw: its connection is made before the
    // definition is refused.
    EXPECT_EQ(holder->BuscaTaula(QStringLiteral("TMPMAL")), nullptr);
    // sqlite_master lists the objects of the database, so an empty result means that not even a
    // partial table remains.
    EXPECT_TRUE(Rows(*holder, QStringLiteral("SELECT name FROM sqlite_master")).isEmpty());
}

// Passing true as the last argument gives the table a container that carries its definition. The
// field list in it is shared with the caller, not copied.
TEST(TaulaTemporalTest, ContainerKeepsTheDefinitionSharedWithTheCaller)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72DefTaula def = Amounts(QStringLiteral("TMPIMP"));
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, def, true);
    ASSERT_NE(taula.Contenidor(), nullptr);
    EXPECT_EQ(taula.Contenidor()->DefTaula.Nom, QStringLiteral("TMPIMP"));
    // Compares pointers, not contents: a change made to the list through either definition is seen
    // through the other.
    EXPECT_EQ(taula.Contenidor()->DefTaula.DefCamps, def.DefCamps);
    holder.reset();
    // The caller's field list outlives the holder.
    EXPECT_EQ(def.DefCamps->Count(), 2);
}

// With the tag at 1 the five values line up with the fields from G_IMPORTE on: "12.3456" goes to
// the amount, "31/02/2024" to the date, the NULL to the text and "S" to the yes/no field, while
// "sobra" is left without a field. G_ID, ahead of the tag, is not touched.
TEST(TaulaTemporalTest, AssignaValorsFillsFromTheTagAndSkipsNullsAndWrongKinds)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72DefTaula def = Definition(QStringLiteral("TMPTAG"), 1);
    def.DefCamps->Add("G_ID", tNumeric, tcNormal, 5, 0, d_Total);
    def.DefCamps->Add("G_IMPORTE", tMoneda, tcNormal, 15, 4, d_Total);
    def.DefCamps->Add("G_FECHA", tData, tcNormal, 8, 0, d_Total);
    def.DefCamps->Add("G_TEXTO", tCaracter, tcNormal, 10, 0, d_Total);
    def.DefCamps->Add("G_SI", tBoolea, tcNormal, 1, 0, d_Total);
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, def, false);
    ASSERT_EQ(taula.Tag(), 1);

    taula.Append();
    // These three fields get a value beforehand so that the row read at the end shows whether the
    // filling left them alone.
    taula.SetFieldValue(QStringLiteral("G_ID"), 7);
    taula.SetFieldValue(QStringLiteral("G_FECHA"), QDate(2023, 1, 1));
    taula.SetFieldValue(QStringLiteral("G_TEXTO"), QStringLiteral("antes"));
    // The date is not a date and the text is NULL: both keep their values; the extra value is ignored.
    AssignaValorsACamps(taula, {QStringLiteral("12.3456"), QStringLiteral("31/02/2024"), QVariant(),
                                QStringLiteral("S"), QStringLiteral("sobra")});
    taula.Post();

    EXPECT_EQ(Rows(*holder, QStringLiteral("SELECT * FROM TMPTAG")),
              (tM72ArrayOfVariant{qint64(7), MV("12.3456"), QDate(2023, 1, 1), QStringLiteral("antes"), true}));

    // The row is already posted, so there is nothing to undo and Cancel is accepted all the same.
    taula.Cancel();
    // With no row in Append or Edit the values have nowhere to go, and the call throws where a
    // silent return would hide the loss.
    EXPECT_THROW(AssignaValorsACamps(taula, {1}), EConvertError);
}

// With parTag at 1, AssignaValorsACamps starts at N_IMPORTE and leaves N_NOMBRE as it is.
tM72DefTaula Names(const QString& parNom, quint16 parTag = 0)
{
    tM72DefTaula def = Definition(parNom, parTag);
    def.DefCamps->Add("N_NOMBRE", tCaracter, tcNormal, 10, 0, d_Total);
    def.DefCamps->Add("N_IMPORTE", tMoneda, tcNormal, 15, 4, d_Total);
    return def;
}

// Rows in the order they were added, as one text each ("A" or "A:12.5").
QStringList StoredNames(DbConnection& parConnexio, const QString& parTaula)
{
    QStringList names;
    // rowid follows the order of insertion here and an update does not change it, so an edited row
    // keeps its place in the list. Without ORDER BY the engine would be free to return any order.
    auto query = parConnexio.Open(QStringLiteral("SELECT N_NOMBRE, N_IMPORTE FROM %1 ORDER BY rowid").arg(parTaula));
    while (query->Next())
        names << query->Value(0).toString()
                     + (query->Value(1).isValid() ? ':' + query->Value(1).value<Money>().toString() : QString());
    return names;
}

enum class Move { First, Last, Next, Prior, Delete };

// One move and the state it must leave. The cases of a list run on the same table, each starting
// where the one before ended, so they cannot be reordered or removed singly.
struct MoveCase {
    Move move;
    const char* current;  // empty: no current row
    bool eof;
    bool bof;
};

TEST(TaulaTemporalTest, NavigationAndDeletionFollowTheOrderOfTheRows)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, Names(QStringLiteral("TMPNAV")), false);
    // An empty table has no current row and is at its end and at its beginning at once.
    EXPECT_FALSE(taula.HasCurrent());
    EXPECT_TRUE(taula.Eof() && taula.Bof());
    for (const char* name : {"A", "B", "C", "D"}) {
        AddRow(taula, {QString::fromLatin1(name)});
        // A saved record is the current row.
        EXPECT_EQ(taula.FieldValue(QStringLiteral("N_NOMBRE")), QVariant(QString::fromLatin1(name)));
    }

    // Reaching the last row does not set Eof; the Next after it does, and D stays current, so the
    // Prior that follows goes to C. Deleting moves to the row after (C gives way to D) or, at the
    // end, to the one before with Eof set (D gives way to B). Last sets Eof at once. When the last
    // row goes, both flags are set and further moves do nothing.
    const MoveCase moves[] = {
        {Move::First, "A", false, true},   {Move::Prior, "A", false, true},  {Move::Next, "B", false, false},
        {Move::Next, "C", false, false},   {Move::Next, "D", false, false},  {Move::Next, "D", true, false},
        {Move::Prior, "C", false, false},  {Move::Delete, "D", false, false}, {Move::Delete, "B", true, false},
        {Move::First, "A", false, true},   {Move::Delete, "B", false, false}, {Move::Last, "B", true, false},
        {Move::Delete, "", true, true},    {Move::Next, "", true, true},      {Move::Last, "", true, true},
    };
    int step = 0;
    for (const MoveCase& m : moves) {
        // The step number is added to any failure below, which would otherwise not tell which of
        // the moves went wrong.
        SCOPED_TRACE(step++);
        switch (m.move) {
        case Move::First:
            taula.First();
            break;
        case Move::Last:
            taula.Last();
            break;
        case Move::Next:
            taula.Next();
            break;
        case Move::Prior:
            taula.Prior();
            break;
        case Move::Delete:
            taula.Delete();
            break;
        }
        const QString current = QString::fromLatin1(m.current);
        EXPECT_EQ(taula.HasCurrent(), !current.isEmpty());
        // With no current row a field reads as an invalid value and does not throw.
        EXPECT_EQ(taula.FieldValue(0), current.isEmpty() ? QVariant() : QVariant(current));
        EXPECT_EQ(taula.Eof(), m.eof);
        EXPECT_EQ(taula.Bof(), m.bof);
    }
    EXPECT_EQ(taula.RecordCount(), 0);
    // Moves on an empty table are harmless, but Delete and Edit need a row to work on and throw
    // without one.
    EXPECT_THROW(taula.Delete(), EConvertError);
    EXPECT_THROW(taula.Edit(), EConvertError);
}

// Follows one row, B, through a saved edit, a cancelled one, an append that is dropped and a
// change made by SQL. After the saving steps StoredNames shows what really reached the database.
TEST(TaulaTemporalTest, EditingTheCurrentRowSavesOrDropsItsChanges)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, Names(QStringLiteral("TMPEDI"), 1), false);
    // AddRow would not do here: with the tag at 1 it would offer the name to N_IMPORTE, so the
    // names are set by field index.
    for (const char* name : {"A", "B", "C"}) {
        taula.Append();
        taula.SetFieldValue(0, QString::fromLatin1(name));
        taula.Post();
    }

    // The values go into the current row from the Tag's field on; the others stay.
    taula.First();
    taula.Next();
    taula.Edit();
    EXPECT_TRUE(taula.Editing());
    // Edit starts from the values the row already has, which is why fields that are not assigned
    // survive the Post.
    EXPECT_EQ(taula.FieldValue(0), QVariant(QStringLiteral("B")));
    // Field 1 takes "12.5"; "sobra" has no field left and is ignored.
    AssignaValorsACamps(taula, {QStringLiteral("12.5"), QStringLiteral("sobra")});
    // Moving with an edit open is refused, and the refusal leaves the edit as it was: the Post
    // below still saves 12.5.
    EXPECT_THROW(taula.Next(), EConvertError);
    taula.Post();
    EXPECT_FALSE(taula.Modifying());
    EXPECT_EQ(taula.FieldValue(1), QVariant::fromValue(M("12.5")));
    EXPECT_EQ(StoredNames(*holder, QStringLiteral("TMPEDI")), (QStringList{"A", "B:12.5", "C"}));

    // Cancelled: the row keeps what it had.
    taula.Edit();
    taula.SetFieldValue(QStringLiteral("N_NOMBRE"), QStringLiteral("X"));
    // While the edit is open a field reads as its pending value, not as the stored one.
    EXPECT_EQ(taula.FieldValue(QStringLiteral("N_NOMBRE")), QVariant(QStringLiteral("X")));
    taula.Cancel();
    EXPECT_EQ(taula.FieldValue(QStringLiteral("N_NOMBRE")), QVariant(QStringLiteral("B")));

    // An append dropped by Delete leaves the current row as it was.
    taula.Append();
    // In an append Delete discards just the unsaved row. B, current before it, is neither deleted
    // nor left.
    taula.Delete();
    EXPECT_EQ(taula.FieldValue(0), QVariant(QStringLiteral("B")));
    EXPECT_EQ(StoredNames(*holder, QStringLiteral("TMPEDI")), (QStringList{"A", "B:12.5", "C"}));

    // A row changed by SQL is read again when edited.
    holder->ExecSQL(QStringLiteral("UPDATE TMPEDI SET N_NOMBRE = 'b' WHERE N_NOMBRE = 'B'"));
    taula.Edit();
    EXPECT_EQ(taula.FieldValue(0), QVariant(QStringLiteral("b")));
    // An invalid value clears the field. The list below then shows "b" with no amount, and the new
    // name is kept because Edit had read the row again.
    taula.SetFieldValue(1, QVariant());
    taula.Post();
    EXPECT_EQ(StoredNames(*holder, QStringLiteral("TMPEDI")), (QStringList{"A", "b", "C"}));
}

// A value offered to a field of the given kind and what must be stored; an invalid stored value
// means that the assignment has to throw.
struct ConversionCase {
    const char* name;
    MemoryFieldKind kind;
    QVariant value;
    QVariant stored;  // invalid: refused
};

void PrintTo(const ConversionCase& parCase, std::ostream* parStream)
{
    *parStream << parCase.name;
}

class TaulaTemporalConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Makes a table with a single field of the wanted kind, assigns the value and reads the result by
// SQL, so that the stored form is compared.
TEST_P(TaulaTemporalConversionTest, ValueTakesTheFieldKindOrIsRefused)
{
    // A field definition that leads to each kind. With the length fixed at 9, tNumeric gives
    // Integer without decimals and Currency with two. A case of a kind not listed here makes at()
    // throw, so it needs an entry first.
    static const std::map<MemoryFieldKind, std::pair<tM72TipusDada, quint8>> types{
        {MemoryFieldKind::Integer, {tNumeric, 0}}, {MemoryFieldKind::Currency, {tNumeric, 2}},
        {MemoryFieldKind::String, {tCaracter, 0}}, {MemoryFieldKind::DateTime, {tDataHora, 0}},
        {MemoryFieldKind::Boolean, {tBoolea, 0}}};
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72DefTaula def = Definition(QStringLiteral("TMPCONV"));
    const auto [tipus, decimals] = types.at(GetParam().kind);
    def.DefCamps->Add("V", tipus, tcNormal, 9, decimals, d_Total);
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, def, false);
    taula.Append();
    // A refused value throws on assignment, before any Post, so these cases end here with the
    // append still open.
    if (!GetParam().stored.isValid()) {
        EXPECT_THROW(taula.SetFieldValue(0, GetParam().value), EConvertError);
        return;
    }
    taula.SetFieldValue(0, GetParam().value);
    taula.Post();
    EXPECT_EQ(Rows(*holder, QStringLiteral("SELECT V FROM TMPCONV")), tM72ArrayOfVariant{GetParam().stored});
}

// Halves round away from zero (-2.5 becomes -3), blanks around a number are dropped, and a date
// becomes the moment of its midnight. Words that mean nothing to the field are refused, not turned
// into a default: "quizá" is an error, not false.
INSTANTIATE_TEST_SUITE_P(
    TaulaTemporal, TaulaTemporalConversionTest,
    ::testing::Values(
        ConversionCase{"IntegerFromAmountRoundsHalfAway", MemoryFieldKind::Integer, MV("-2.5"), qint64(-3)},
        ConversionCase{"IntegerFromText", MemoryFieldKind::Integer, QStringLiteral(" 12 "), qint64(12)},
        ConversionCase{"IntegerFromWord", MemoryFieldKind::Integer, QStringLiteral("doce"), QVariant()},
        ConversionCase{"AmountFromDouble", MemoryFieldKind::Currency, 0.3, MV("0.3")},
        ConversionCase{"AmountFromInteger", MemoryFieldKind::Currency, 1500, MV("1500")},
        ConversionCase{"AmountFromWord", MemoryFieldKind::Currency, QStringLiteral("mil"), QVariant()},
        ConversionCase{"TextFromAmount", MemoryFieldKind::String, MV("1234.5"), QStringLiteral("1234.5")},
        ConversionCase{"DateTimeFromDate", MemoryFieldKind::DateTime, QDate(2024, 5, 1),
                       QDateTime(QDate(2024, 5, 1), QTime(0, 0))},
        ConversionCase{"DateTimeFromIsoText", MemoryFieldKind::DateTime, QStringLiteral("2024-05-01T10:20:30"),
                       QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30))},
        ConversionCase{"YesFromN", MemoryFieldKind::Boolean, QStringLiteral("N"), false},
        ConversionCase{"YesFromOther", MemoryFieldKind::Boolean, QStringLiteral("quizá"), QVariant()}),
    [](const auto& info) { return std::string(info.param.name); });

// The last argument of AfegeixDefinicioCampsDeQuery decides about names already in the list: true
// adds the column under a numbered name, false leaves it out. Both are tried on the same query,
// which returns NOMBRE twice.
TEST(TaulaTemporalTest, DefinitionFromQueryColumnsNamesDuplicatesAndTypes)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& origen = CreaTaulaTemporal(holder, EveryKind(), false);
    AddRow(origen, {QStringLiteral("Ana"), 3, 4, MV("1.25"), QVariant(), QStringLiteral("m"), QDate(2024, 1, 2)});
    auto query = holder->Open(QStringLiteral(
        "SELECT T_NOMBRE AS NOMBRE, T_NUM, T_IMPORTE, T_MONEDA, T_FECHA, T_NOMBRE AS NOMBRE FROM TMPTODO"));
    ASSERT_TRUE(query->Next());

    tM72DefinicioCamps camps;
    // NOMBRE is in the list before the query is read, so the query's two columns of that name
    // become NOMBRE_1 and NOMBRE_2.
    camps.Add("NOMBRE", tCaracter, tcNormal, 10, 0, d_Total);
    AfegeixDefinicioCampsDeQuery(camps, *query, true);
    QStringList names;
    for (int i = 0; i < camps.Count(); ++i)
        names << camps[i]->NomCamp;
    EXPECT_EQ(names, (QStringList{"NOMBRE", "NOMBRE_1", "T_NUM", "T_IMPORTE", "T_MONEDA", "T_FECHA", "NOMBRE_2"}));
    // Columns taken from a query are added as read-only and without constraints, unlike the field
    // put in by hand.
    EXPECT_EQ(camps[1]->Acces, d_Lectura);
    EXPECT_EQ(camps[1]->Constraints, tcNormal);
    // The declared length, not that of "Ana".
    EXPECT_EQ(camps[1]->Longitud, 40);
    EXPECT_EQ(camps[6]->Longitud, 40);

    tM72DefinicioCamps sinDuplicados;
    sinDuplicados.Add("T_NUM", tCaracter, tcNormal, 10, 0, d_Total);
    AfegeixDefinicioCampsDeQuery(sinDuplicados, *query, false);
    // The list's own T_NUM, then NOMBRE, T_IMPORTE, T_MONEDA and T_FECHA. The query's T_NUM and
    // its second NOMBRE are left out as already present.
    EXPECT_EQ(sinDuplicados.Count(), 5);
    EXPECT_EQ(sinDuplicados.IndexOf(QStringLiteral("T_NUM_1")), -1);
}

// The definition expected for one query column, in the order of the SELECT.
struct QueryFieldCase {
    const char* column;
    tM72TipusDada tipus;
    quint16 longitud;
    quint8 decimals;
};

// A row of NULLs says nothing of the columns; their declarations do. Expressions have
// none and are judged by their value.
TEST(TaulaTemporalTest, DefinitionFromQueryColumnsFollowsTheirDeclaredTypes)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& origen = CreaTaulaTemporal(holder, EveryKind(), false);
    AddRow(origen, {});
    AddRow(origen, {QStringLiteral("AB"), 3});
    // The row of NULLs comes first because T_NUM is NULL in it. DOBLE is an expression, so it has
    // no declaration to fall back on.
    auto query = holder->Open(QStringLiteral("SELECT *, T_NUM * 2 AS DOBLE FROM TMPTODO ORDER BY T_NUM"));
    ASSERT_TRUE(query->Next());
    ASSERT_FALSE(query->Value(0).isValid());

    // Apart from the text, which keeps its 40, lengths are standard ones for the kind: T_NUM was
    // defined with 5 digits and comes back with 9, T_GRANDE with 12 and comes back with 18.
    // T_IMPORTE turns from a numeric with two decimals into tMoneda with four. DOBLE, holding
    // NULL, passes for a text of length 0.
    const QueryFieldCase cases[] = {
        {"T_NOMBRE", tCaracter, 40, 0}, {"T_NUM", tNumeric, 9, 0},     {"T_GRANDE", tNumeric, 18, 0},
        {"T_IMPORTE", tMoneda, 18, 4},  {"T_MONEDA", tMoneda, 18, 4},  {"T_NOTAS", tMemorandum, 0, 0},
        {"T_FECHA", tData, 10, 0},      {"T_HORA", tHora, 8, 0},       {"T_MOMENTO", tDataHora, 19, 0},
        {"T_ACTIVO", tBoolea, 1, 0},    {"DOBLE", tCaracter, 0, 0},
    };
    tM72DefinicioCamps camps;
    AfegeixDefinicioCampsDeQuery(camps, *query, false);
    // Stops the test on a different count, since the loop below indexes cases by the position of
    // the field.
    ASSERT_EQ(camps.Count(), int(std::size(cases)));
    for (int i = 0; i < camps.Count(); ++i) {
        const QueryFieldCase& c = cases[i];
        SCOPED_TRACE(c.column);
        EXPECT_EQ(camps[i]->NomCamp, QString::fromLatin1(c.column));
        EXPECT_EQ(camps[i]->Tipus, c.tipus);
        EXPECT_EQ(camps[i]->Longitud, c.longitud);
        EXPECT_EQ(camps[i]->Decimals, c.decimals);
    }

    // On the next row the expression holds a whole number; the text keeps its length.
    ASSERT_TRUE(query->Next());
    tM72DefinicioCamps segona;
    AfegeixDefinicioCampsDeQuery(segona, *query, false);
    EXPECT_EQ(segona[0]->Longitud, 40);
    // Index 10 is DOBLE. On this row it is 3 * 2, a whole number, so the same column is now
    // numeric: the result for an expression depends on the row the query stands on.
    EXPECT_EQ(segona[10]->Tipus, tNumeric);
    EXPECT_EQ(segona[10]->Decimals, 0);

    // The copied definition builds a scratch table of the same kinds.
    tM72DefTaula copia = Definition(QStringLiteral("TMPCOPIA"));
    // Stops before DOBLE, which has no field in the original table to be compared with.
    for (int i = 0; i < 10; ++i) {
        const tM72DefinicioCamp& camp = *camps[i];
        copia.DefCamps->Add(camp.NomCamp, camp.Tipus, camp.Constraints, camp.Longitud, camp.Decimals, camp.Acces);
    }
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, copia, false);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(taula.Field(i).Kind, origen.Field(i).Kind) << taula.Field(i).Nom.toStdString();
}

// LlegeixValorsCamps writes the current row over the start of the array, enlarging it when it is
// too short and leaving what lies beyond the last column.
TEST(TaulaTemporalTest, LlegeixValorsKeepsAmountsAndGrowsTheArray)
{
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& taula = CreaTaulaTemporal(holder, Amounts(QStringLiteral("TMPIMP")), false);
    AddRow(taula, {QStringLiteral("K"), MV("99.95")});
    auto query = holder->Open(QStringLiteral("SELECT A_IMPORTE, A_CLAVE, NULL FROM TMPIMP"));
    ASSERT_TRUE(query->Next());

    // Two elements for three columns: the array has to grow by one.
    tM72ArrayOfVariant values{1, 2};
    LlegeixValorsCamps(*query, values);
    EXPECT_EQ(values, (tM72ArrayOfVariant{MV("99.95"), QStringLiteral("K"), QVariant()}));
    // One element more than there are columns. The third is overwritten by the NULL column, and
    // the fourth, past the last column, keeps its 4.
    tM72ArrayOfVariant longer{1, 2, 3, 4};
    LlegeixValorsCamps(*query, longer);
    EXPECT_EQ(longer, (tM72ArrayOfVariant{MV("99.95"), QStringLiteral("K"), QVariant(), 4}));
}

// Local SQL reads a CHAR column as the database engines do: without trailing blanks.
TEST(TaulaTemporalTest, SessionReadsFixedLengthTextsWithoutTrailingBlanks)
{
    DbConnection connexio;
    // The driver is named in the parameters before Connect, which needs it to know the engine.
    connexio.Params() << QStringLiteral("DriverID=SQLite");
    connexio.Connect();
    // Two spellings of the fixed-length type, which lose their trailing blanks, beside two types
    // that must keep them.
    connexio.ExecSQL(QStringLiteral("CREATE TABLE F (C CHAR(6), K CHARACTER(6), V VARCHAR(6), T TEXT)"));
    // The same parameter fills the four columns. Just trailing blanks go: " A" keeps its leading
    // one, and three blanks become an empty text in C and K, not NULL.
    for (const char* text : {"AB  ", " A", "   "})
        connexio.ExecSQL(QStringLiteral("INSERT INTO F VALUES (:X, :X, :X, :X)"), DbParams({{"X", text}}));
    EXPECT_EQ(Rows(connexio, QStringLiteral("SELECT C, K, V, T FROM F ORDER BY rowid")),
              (tM72ArrayOfVariant{"AB", "AB", "AB  ", "AB  ", " A", " A", " A", " A", "", "", "   ", "   "}));
}

// As on the database engines, a date, time or moment that holds no value is stored as NULL.
TEST(TaulaTemporalTest, SessionStoresInvalidDatesAndTimesAsNull)
{
    DbConnection connexio;
    connexio.Params() << QStringLiteral("DriverID=SQLite");
    connexio.Connect();
    connexio.ExecSQL(QStringLiteral("CREATE TABLE D (D DATE, H TIME, TS TIMESTAMP)"));
    // Default-constructed values, which Qt counts as both null and invalid.
    connexio.ExecSQL(QStringLiteral("INSERT INTO D VALUES (:D, :H, :TS)"),
                     DbParams({{"D", QDate()}, {"H", QTime()}, {"TS", QDateTime()}}));
    // Values built from impossible parts: 30 February, 25 hours and month 13. Qt makes invalid
    // objects of them, and they must be stored like the empty ones above.
    connexio.ExecSQL(QStringLiteral("INSERT INTO D VALUES (:D, :H, :TS)"),
                     DbParams({{"D", QDate(2018, 2, 30)}, {"H", QTime(25, 0)},
                               {"TS", QDateTime(QDate(2018, 13, 1), QTime(10, 0))}}));
    EXPECT_EQ(Rows(connexio, QStringLiteral("SELECT COUNT(*) FROM D WHERE D IS NULL AND H IS NULL AND TS IS NULL")),
              tM72ArrayOfVariant{qint64(2)});
}

TEST(TaulaTemporalTest, SessionReportsEngineErrorsAndRollsBack)
{
    DbConnection connexio;
    connexio.Params() << QStringLiteral("DriverID=SQLite");
    connexio.Connect();
    connexio.ExecSQL(QStringLiteral("CREATE TABLE U (K INTEGER PRIMARY KEY, V VARCHAR(5))"));
    // ExecSQL returns the number of rows affected.
    EXPECT_EQ(connexio.ExecSQL(QStringLiteral("INSERT INTO U VALUES (1, 'a')")), 1);

    try {
        // Repeats primary key 1, which the error must report as a broken unique key.
        connexio.ExecSQL(QStringLiteral("INSERT INTO U VALUES (1, 'b')"));
        FAIL() << "duplicate accepted";
    } catch (const DbEngineError& e) {
        EXPECT_EQ(e.Kind(), ekUKViolated);
    }
    // Two statements in one call are refused as a whole. The first is not run either: the row is
    // still there for the update below.
    EXPECT_THROW(connexio.ExecSQL(QStringLiteral("DELETE FROM U; DELETE FROM U")), DbEngineError);

    connexio.StartTransaction();
    // The change reaches one row inside the transaction; reading "a" again after the rollback
    // shows that it was undone and that the connection is still usable.
    EXPECT_EQ(connexio.ExecSQL(QStringLiteral("UPDATE U SET V = :V"), DbParams({{"V", QStringLiteral("z")}})), 1);
    connexio.Rollback();
    EXPECT_FALSE(connexio.InTransaction());
    EXPECT_EQ(Rows(connexio, QStringLiteral("SELECT V FROM U")), tM72ArrayOfVariant{QStringLiteral("a")});
}

}  // namespace
