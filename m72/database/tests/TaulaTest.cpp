/*
 * Runs tM72Taula against the database engines of TAXORA_ENGINES and checks how engine errors turn
 * into tM72TaulaExcepcio. The fixture creates three related tables and one country; the tests open
 * a table with Obre, work through it, and confirm the result with SQL sent straight to the same
 * connection. That direct SQL also plays the part of another user who changes rows behind an open
 * table. The last two tests need no database: they hand written-out Firebird and MySQL messages to
 * TradueixErrorMotor and check the kind and the field it finds.
 */
#include "M72.Defs.Taula.h"

#include "DbConnection.h"
#include "ContextFixture.h"
#include "M72.BD.h"
#include "Money.h"
#include "TaulesProva.h"

#include <QDate>

#include <algorithm>
#include <functional>

namespace {

// parForeignKeys has the form field|TABLE(field), as in "C_CODPAIS|PAISES(P_CODIGO)"; empty, the
// table has no foreign keys.
tM72DefTaula Definicio(const QString& parNom, const QString& parForeignKeys = QString())
{
    tM72DefTaula def = DefinicioNova(parNom);
    def.ForeignKeys = parForeignKeys;
    return def;
}

// Countries; clients (a seven-letter name) pointing at them; and a table whose name makes
// the constraint name longer than the engine keeps.
tM72DefTaules DefinicionsProva()
{
    tM72DefTaula paisos = Definicio(QStringLiteral("PAISES"));
    paisos.DefCamps->Add("P_CODIGO", tCaracter, tcPrimarykey, 2, 0, d_Total);
    paisos.DefCamps->Add("P_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);

    tM72DefTaula clients = Definicio(QStringLiteral("CLIENTES"), QStringLiteral("C_CODPAIS|PAISES(P_CODIGO)"));
    tM72DefinicioCamps& c = *clients.DefCamps;
    // A generated key: inserts may leave it out, and the table must show the number that the
    // engine gave.
    c.Add("C_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, d_Total);
    c.Add("C_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    // The field admits NULL, so a client without a country is valid, while any code that is given
    // has to exist in PAISES.
    c.Add("C_CODPAIS", tCaracter, tcAdmetNull, 2, 0, d_Total);
    c.Add("C_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    c.Add("C_FECHA", tData, tcNormal, 8, 0, d_Total);
    c.Add("C_NOTAS", tMemorandum, tcNormal, 10, 0, d_Total);

    // The constraint is named FOREIGN_KEY_ plus table plus field: 12, 17 and 9 characters make 38.
    // Cut to the 31 that Firebird keeps, it ends in "M_", and the field can no longer be read from
    // it whole.
    tM72DefTaula moviments = Definicio(QStringLiteral("MOVIMIENTOSCUENTA"), QStringLiteral("M_CODPAIS|PAISES(P_CODIGO)"));
    moviments.DefCamps->Add("M_ID", tNumeric, tcPrimarykey, 9, 0, d_Total);
    moviments.DefCamps->Add("M_CODPAIS", tCaracter, tcAdmetNull, 2, 0, d_Total);
    return {paisos, clients, moviments};
}

// Each test starts with empty CLIENTES and MOVIMIENTOSCUENTA and a single country, ES. Tests of
// foreign keys count on XX not being in PAISES.
class TaulaDb : public ContextEmpresaFixtureP {
protected:
    // Works in two passes over the same list: the first creates the structure of all the tables,
    // so the second can count on each of them being there, whichever refers to which.
    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        const tM72DefTaules taules = DefinicionsProva();
        for (const tM72DefTaula& def : taules) {
            // The context keeps the definitions as well, because they are what the name of an
            // offending foreign-key field is looked up in; one test clears their foreign keys to
            // do without them.
            context->Taules.append(def);
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        }
        for (const tM72DefTaula& def : taules)
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
        connexio->ExecSQL("INSERT INTO PAISES (P_CODIGO,P_NOMBRE) VALUES ('ES','España')");
    }

    // Connection and name go in before Open. Order, filter and reading mode, where a test wants
    // them from the start, are set by the caller beforehand. Calling it again on an open table
    // opens it afresh.
    void Obre(tM72Taula& parTaula, const QString& parNom)
    {
        parTaula.Connection = connexio;
        parTaula.TableName = parNom;
        parTaula.Open();
    }

    // Asks the database itself, so a check made with it does not depend on what an open table
    // holds in memory.
    qint64 Compta(const QString& parSQL) { return Valor(*connexio, parSQL).toLongLong(); }

    // Borrowed from the context, which must outlive its use; null until PreparaEmpresa has run.
    DbConnection* connexio = nullptr;
};

// Takes rows through their whole life: inserted by one table object, read in order by a second
// one, then edited, refreshed and deleted there, with the database asked after each change.
TEST_P(TaulaDb, RowsAreWrittenAndReadBackTyped)
{
    tM72Taula taula(context.get());
    // Names may be given in any letter case: the table in small letters here, a field in the
    // reading loop below.
    Obre(taula, "clientes");
    EXPECT_TRUE(taula.IsEmpty());
    EXPECT_TRUE(taula.Eof());

    const char* noms[] = {"Zamora O'Neill", "Alba", "Burgos"};
    for (const char* nom : noms) {
        taula.Append();
        taula.SetFieldByName("C_NOMBRE", QString::fromUtf8(nom));
        taula.SetFieldByName("C_CODPAIS", "ES");
        taula.SetFieldByName("C_IMPORTE", MV("1234.56"));
        taula.SetFieldByName("C_FECHA", QDate(2018, 12, 31));
        // The length is given because of the zero byte in the middle: 4 + 1 + 7 is 12, and without
        // it the text would end at "nota".
        taula.SetFieldByName("C_NOTAS", QByteArray("nota\0binaria", 12));
        taula.Post();
        // The generated key comes back with the row.
        EXPECT_GT(taula.FieldByName("C_ID").toLongLong(), 0);
    }
    // Comparing inside the engine shows that the amount is stored to the cent and the date as a
    // date.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM CLIENTES WHERE C_IMPORTE = 1234.56 AND C_FECHA = '2018-12-31'"), 3);

    tM72Taula lectura(context.get());
    // Set before opening, so the rows are already read in the order of the names, not in that of
    // the keys.
    lectura.IndexFieldNames = "C_NOMBRE";
    Obre(lectura, "CLIENTES");
    QStringList llegits;
    for (lectura.First(); !lectura.Eof(); lectura.Next()) {
        llegits << lectura.FieldByName("c_nombre").toString();
        EXPECT_EQ(lectura.FieldByName("C_IMPORTE"), MV("1234.56"));
        EXPECT_EQ(lectura.FieldByName("C_FECHA"), QVariant(QDate(2018, 12, 31)));
        EXPECT_EQ(lectura.FieldByName("C_NOTAS").toByteArray(), QByteArray("nota\0binaria", 12));
    }
    // Fixed-length texts come without their filling blanks.
    EXPECT_EQ(llegits, (QStringList{"Alba", "Burgos", "Zamora O'Neill"}));

    // An assertion that ends the test, since the edit and the delete below would otherwise fall on
    // another row.
    ASSERT_TRUE(lectura.Locate({"C_NOMBRE"}, {"Burgos"}));
    lectura.Edit();
    lectura.SetFieldByName("C_IMPORTE", MV("-0.01"));
    lectura.Post();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM CLIENTES WHERE C_NOMBRE = 'Burgos' AND C_IMPORTE = -0.01"), 1);
    EXPECT_EQ(lectura.State(), dsBrowse);
    // Reading again keeps the place: Burgos is still current, which the Delete below relies on.
    lectura.Refresh();
    EXPECT_EQ(lectura.FieldByName("C_NOMBRE").toString(), "Burgos");

    lectura.Delete();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM CLIENTES WHERE C_NOMBRE = 'Burgos'"), 0);
    EXPECT_EQ(lectura.RecordCount(), 2);
    // After a delete the next row in the order becomes current; Burgos stood between Alba and
    // Zamora O'Neill.
    EXPECT_EQ(lectura.FieldByName("C_NOMBRE").toString(), "Zamora O'Neill");
}

// Whether the engine gives the row back with the insert or it is read again, the row shown
// is the stored one: its generated key and the defaults of the fields left unassigned.
TEST_P(TaulaDb, AnInsertedRowShowsItsKeyAndTheDefaultsOfWhatWasLeftUnassigned)
{
    tM72Taula taula(context.get());
    Obre(taula, "CLIENTES");
    // Two inserts through the same open table, so the second shows that nothing of the first row
    // lingers in it.
    for (const char* nom : {"Primer", "Segon"}) {
        taula.Append();
        taula.SetFieldByName("C_NOMBRE", nom);
        taula.SetFieldByName("C_FECHA", QDate(2018, 1, 2));
        taula.SetFieldByName("C_NOTAS", "");
        taula.Post();
        const qint64 id = taula.FieldByName("C_ID").toLongLong();
        EXPECT_GT(id, 0);
        // The amount was not assigned and shows the stored default, 0. The country, which admits
        // NULL and was not assigned either, shows no value.
        EXPECT_EQ(taula.FieldByName("C_IMPORTE"), MV("0"));
        EXPECT_FALSE(taula.FieldByName("C_CODPAIS").isValid());
        // Looks the row up by the key the table shows, which proves that the key belongs to this
        // row and not just that it is a number above 0.
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE C_ID = %1 AND C_NOMBRE = '%2'")
                             .arg(id)
                             .arg(QLatin1String(nom))),
                  1);
    }
    EXPECT_EQ(taula.RecordCount(), 2);
}

// Rows that assign different fields, one after another: each row held after Post is the
// stored one, field by field, whichever statement its fields called for.
TEST_P(TaulaDb, EachInsertedRowHeldIsTheStoredOne)
{
    // An invalid value here means that the field is left unassigned, which is not the same as
    // assigning NULL to it.
    struct Cas {
        const char* nom;
        QVariant codPais;
        QVariant import;
    };
    // The set of assigned fields changes from row to row and the first set comes back in the
    // third, so an insert statement kept from an earlier row with other fields would be caught.
    const Cas casos[] = {
        {"Sense import", QVariant(), QVariant()},
        {"Amb import", "ES", MV("12.30")},
        {"Altre sense import", QVariant(), QVariant()},
        {"Pais sol", "ES", QVariant()},
    };
    tM72Taula taula(context.get());
    Obre(taula, "CLIENTES");
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.nom);
        taula.Append();
        taula.SetFieldByName("C_NOMBRE", cas.nom);
        taula.SetFieldByName("C_FECHA", QDate(2019, 6, 30));
        taula.SetFieldByName("C_NOTAS", "nota");
        if (cas.codPais.isValid())
            taula.SetFieldByName("C_CODPAIS", cas.codPais);
        if (cas.import.isValid())
            taula.SetFieldByName("C_IMPORTE", cas.import);
        taula.Post();

        const qint64 id = taula.FieldByName("C_ID").toLongLong();
        EXPECT_GT(id, 0);
        EXPECT_EQ(taula.FieldByName("C_IMPORTE"), cas.import.isValid() ? cas.import : MV("0"));
        // Reads the row by its key with an ordinary query, as the reference for what the table
        // holds after Post.
        auto guardada = connexio->Open("SELECT C_ID,C_NOMBRE,C_CODPAIS,C_IMPORTE,C_FECHA,C_NOTAS FROM CLIENTES "
                                       "WHERE C_ID = :ID",
                                       DbParams({{"ID", id}}));
        ASSERT_TRUE(guardada->Next());
        // Compares by column name, value by value, so unassigned fields are covered along with the
        // assigned ones.
        for (int i = 0; i < guardada->FieldCount(); ++i)
            EXPECT_EQ(taula.FieldByName(guardada->FieldName(i)), guardada->Value(i)) << guardada->FieldName(i).toStdString();
    }
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM CLIENTES"), 4);
}

// Rows come a page at a time as the table is walked; the caller's transactions on the same
// connection, begun and ended meanwhile, never cut the walk short.
TEST_P(TaulaDb, ALongTableIsWalkedToItsEndWhateverTheCallersTransactionsDo)
{
    constexpr int files = 130;
    connexio->StartTransaction();
    // Codes are the number in base 36 with two characters, from "01" for 1 to "3M" for 130 (3 * 36
    // + 22). That fits the key's length and stays clear of ES and of the ZZ added at the end.
    for (int i = 1; i <= files; ++i)
        connexio->ExecSQL("INSERT INTO PAISES (P_CODIGO,P_NOMBRE) VALUES (:C,:N)",
                          DbParams({{"C", QStringLiteral("%1").arg(i, 2, 36, QLatin1Char('0')).toUpper()},
                                    {"N", QStringLiteral("País %1").arg(i)}}));
    connexio->Commit();
    const int total = files + 1;  // and the one of the fixture

    // Walks the table twice, opened outside a transaction and then inside one that is ended half
    // way through.
    for (const bool dinsTransaccio : {false, true}) {
        SCOPED_TRACE(dinsTransaccio ? "opened in the caller's transaction" : "opened outside one");
        if (dinsTransaccio)
            connexio->StartTransaction();
        tM72Taula taula(context.get());
        Obre(taula, "PAISES");
        ASSERT_FALSE(taula.Eof());
        EXPECT_FALSE(taula.FieldByName("P_CODIGO").toString().isEmpty());
        QStringList codis;
        for (; !taula.Eof(); taula.Next()) {
            codis << taula.FieldByName("P_CODIGO").toString();
            // At the tenth row the transaction the table was opened in, if there is one, is
            // committed, and another is begun and ended. The rows not yet read have to survive
            // both.
            if (codis.size() == 10) {
                if (connexio->InTransaction())
                    connexio->Commit();
                connexio->StartTransaction();
                // Leaves the data as it was, yet is a real write, so the transaction has something
                // to commit.
                connexio->ExecSQL("UPDATE PAISES SET P_NOMBRE = P_NOMBRE WHERE P_CODIGO = 'ES'");
                connexio->Commit();
            }
        }
        // A walk cut short gives fewer codes, and one that starts again gives more or breaks the
        // order checked next.
        EXPECT_EQ(codis.size(), total);
        // No order was asked for, so the rows are expected by primary key; digits sort before
        // letters, which puts ES last.
        EXPECT_TRUE(std::is_sorted(codis.begin(), codis.end()));
        EXPECT_EQ(taula.RecordCount(), total);
        taula.Last();
        EXPECT_EQ(taula.FieldByName("P_CODIGO").toString(), codis.last());
    }

    // Counting, finding and writing read what is left first.
    tM72Taula taula(context.get());
    Obre(taula, "PAISES");
    // Counted right after opening, with no walk before it, so the total has to include the rows
    // still to be read.
    EXPECT_EQ(taula.RecordCount(), total);
    Obre(taula, "PAISES");
    // ES is the last row by key, so finding it means going through all the others first.
    EXPECT_TRUE(taula.Locate({"P_CODIGO"}, {"ES"}));
    tM72Taula escriptura(context.get());
    Obre(escriptura, "PAISES");
    escriptura.Append();
    escriptura.SetFieldByName("P_CODIGO", "ZZ");
    escriptura.SetFieldByName("P_NOMBRE", "Último");
    escriptura.Post();
    // The 131 rows of before plus the new one, although nothing was walked before the append.
    EXPECT_EQ(escriptura.RecordCount(), total + 1);
}

TEST_P(TaulaDb, FilterTakesItsValuesAsParameters)
{
    // The quote is doubled because this value is written into the SQL text; the parameter below
    // takes it as it is.
    connexio->ExecSQL("INSERT INTO CLIENTES (C_NOMBRE,C_IMPORTE) VALUES ('O''Brien', 1)");
    connexio->ExecSQL("INSERT INTO CLIENTES (C_NOMBRE,C_IMPORTE) VALUES ('Otro', 2)");
    tM72Taula taula(context.get());
    // Condition and value are set before opening, so just the matching rows are read.
    taula.Q9CustomWhere = "C_NOMBRE = :NOM";
    taula.Params.fPosaValorOpcio("NOM", "O'Brien");
    Obre(taula, "CLIENTES");
    ASSERT_EQ(taula.RecordCount(), 1);
    EXPECT_EQ(taula.FieldByName("C_IMPORTE"), MV("1"));
}

// The filter as the maintenance search builds it: a base condition plus terms on UPPER(field),
// every value a parameter.
TEST_P(TaulaDb, TheFilterIsHonouredByEveryMoveAndIgnoresLetterCaseWhenAsked)
{
    // Keys run from 1 to 5 and amounts from 0 to 4, so the base condition C_IMPORTE<>4 excludes
    // Zeta and the pattern decides on the other four.
    const char* noms[] = {"abc", "ABXC", "xabc", "ab'c", "Zeta"};
    for (int i = 0; i < 5; ++i)
        connexio->ExecSQL(QStringLiteral("INSERT INTO CLIENTES (C_ID,C_NOMBRE,C_IMPORTE) VALUES (%1,:N,%2)").arg(i + 1).arg(i),
                          DbParams({{"N", QString::fromUtf8(noms[i])}}));
    tM72Taula taula(context.get());
    taula.ModeRelecturaRegAReg(true);
    Obre(taula, "CLIENTES");
    ASSERT_EQ(taula.RecordCount(), 5);

    // Walks from the first row to the end and leaves the table there, so later steps have to place
    // it again.
    auto noms_ = [&] {
        QStringList vistos;
        for (taula.First(); !taula.Eof(); taula.Next())
            vistos << taula.FieldByName("C_NOMBRE").toString();
        return vistos;
    };
    tM72Opcions params;
    params.fPosaValorOpcio("F1", "ab%");
    // The field is put in capitals but the pattern is in small letters; with the option below set,
    // both "abc" and "ABXC" match. "xabc" does not, as the pattern is tied to the start.
    taula.SetFilter("(C_IMPORTE<>4) AND (UPPER(C_NOMBRE) LIKE :F1)", params);
    taula.SetFilterCaseInsensitive(true);
    // The condition takes effect with this switch. While it is on, a later SetFilter applies at
    // once, as the steps below rely on.
    taula.SetFiltered(true);
    EXPECT_EQ(noms_(), QStringList({"abc", "ABXC", "ab'c"}));

    // A quote in a value is a value; last, prior and finds stay inside the filter.
    params.fPosaValorOpcio("F1", "ab'%");
    taula.SetFilter("(C_IMPORTE<>4) AND (UPPER(C_NOMBRE) LIKE :F1)", params);
    EXPECT_EQ(noms_(), QStringList({"ab'c"}));
    params.fPosaValorOpcio("F1", "ab%");
    taula.SetFilter("(C_IMPORTE<>4) AND (UPPER(C_NOMBRE) LIKE :F1)", params);
    // From the last match, key 4, Prior has to jump over key 3, which the filter leaves out, and
    // land on 2.
    taula.Last();
    EXPECT_EQ(taula.FieldByName("C_ID").toLongLong(), 4);
    taula.Prior();
    EXPECT_EQ(taula.FieldByName("C_ID").toLongLong(), 2);
    EXPECT_FALSE(taula.FindKey({3})) << "xabc is outside the filter";
    // Besides finding it, this makes row 1 current, the starting point of the Next below.
    EXPECT_TRUE(taula.FindKey({1}));

    // Another user's change that takes a row out of the filter drops it on the next move.
    connexio->ExecSQL("UPDATE CLIENTES SET C_NOMBRE = 'fuera' WHERE C_ID = 2");
    taula.Next();
    EXPECT_EQ(taula.FieldByName("C_ID").toLongLong(), 4);

    // Filtering off shows every row again.
    taula.SetFiltered(false);
    EXPECT_EQ(taula.RecordCount(), 5);
}

// One way to make Post fail. The function opens the table and leaves it in Append or Edit with the
// faulty values, and the loop does the Post. An empty camp means that no field is expected to be
// named.
struct ErrorCase {
    const char* name;
    std::function<void(tM72Taula&, DbConnection&)> posa;
    tM72BDError tipus;
    const char* camp;
};

TEST_P(TaulaDb, EngineErrorsBecomeKindsWithTheOffendingField)
{
    connexio->ExecSQL("INSERT INTO CLIENTES (C_ID,C_NOMBRE,C_IMPORTE) VALUES (1000,'Existente',0)");
    connexio->ExecSQL("INSERT INTO MOVIMIENTOSCUENTA (M_ID) VALUES (1)");
    // Starts a client that is valid but for what the case spoils; an invalid import assigns NULL
    // explicitly, so the column's default does not step in.
    auto insereixClient = [](tM72Taula& t, const char* pais, const QVariant& import) {
        t.TableName = "CLIENTES";
        t.Open();
        t.Append();
        t.SetFieldByName("C_NOMBRE", "Nuevo");
        t.SetFieldByName("C_CODPAIS", pais);
        t.SetFieldByName("C_IMPORTE", import);
    };
    const ErrorCase cases[] = {
        {"DuplicateKey",
         [](tM72Taula& t, DbConnection&) {
             t.TableName = "PAISES";
             t.Open();
             t.Append();
             t.SetFieldByName("P_CODIGO", "ES");
         },
         bdErr_ClaveRepetida, ""},
        {"MissingForeignKeyOfASevenLetterTable",
         [&](tM72Taula& t, DbConnection&) { insereixClient(t, "XX", MV("1")); }, bdErr_ClaveForaneaNoExistente,
         "C_CODPAIS"},
        {"MissingForeignKeyWithATruncatedConstraintName",
         [](tM72Taula& t, DbConnection&) {
             t.TableName = "MOVIMIENTOSCUENTA";
             t.Open();
             // Edits the current row after opening, the only one in the table.
             t.Edit();
             t.SetFieldByName("M_CODPAIS", "XX");
         },
         bdErr_ClaveForaneaNoExistente, "M_CODPAIS"},
        {"NullInANotNullField", [&](tM72Taula& t, DbConnection&) { insereixClient(t, "ES", QVariant()); },
         bdErr_CampoNotNULL, "C_IMPORTE"},
        {"RowDeletedByAnotherUser",
         [](tM72Taula& t, DbConnection& c) {
             t.TableName = "CLIENTES";
             t.Open();
             t.Edit();
             t.SetFieldByName("C_NOMBRE", "Cambiado");
             // Deletes the row while its edit is open, so the update sent by Post matches nothing.
             // It is the row inserted at the top: the failed inserts of the earlier cases left no
             // other client.
             c.ExecSQL("DELETE FROM CLIENTES WHERE C_ID = 1000");
         },
         bdErr_NingunRegistroActualizado, ""},
    };
    for (const ErrorCase& c : cases) {
        // A fresh table for each case, so that no state is carried over from a failed Post.
        tM72Taula taula(context.get());
        taula.Connection = connexio;
        c.posa(taula, *connexio);
        try {
            taula.Post();
            ADD_FAILURE() << c.name << ": saved";
        } catch (const tM72TaulaExcepcio& error) {
            EXPECT_EQ(error.TipusError, c.tipus) << c.name << ": " << error.what();
            EXPECT_EQ(error.CampError, QString::fromLatin1(c.camp)) << c.name << ": " << error.what();
            EXPECT_FALSE(error.Missatge().isEmpty()) << c.name;
        }
        // The edit is cancelled: the caller enters the values again to retry.
        EXPECT_EQ(taula.State(), dsBrowse) << c.name;
    }
    // None of the refused inserts may have left a row behind.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM CLIENTES WHERE C_NOMBRE = 'Nuevo'"), 0);
}

// Opens the same rows in both modes, changes them by SQL, and compares what each table shows on
// its next move.
TEST_P(TaulaDb, RecordByRecordModeShowsOtherUsersChangesOnEveryMove)
{
    for (int i = 1; i <= 3; ++i)
        connexio->ExecSQL(QStringLiteral("INSERT INTO CLIENTES (C_ID,C_NOMBRE,C_IMPORTE) VALUES (%1,'Antes',0)").arg(i));
    tM72Taula reglaAReg(context.get());
    reglaAReg.ModeRelecturaRegAReg(true);
    Obre(reglaAReg, "CLIENTES");
    tM72Taula normal(context.get());
    Obre(normal, "CLIENTES");

    // Another user changes row 2 and deletes row 3.
    connexio->ExecSQL("UPDATE CLIENTES SET C_NOMBRE = 'Despues' WHERE C_ID = 2");
    connexio->ExecSQL("DELETE FROM CLIENTES WHERE C_ID = 3");

    normal.Next();
    // The normal mode keeps showing the row as it was read on opening.
    EXPECT_EQ(normal.FieldByName("C_NOMBRE").toString(), "Antes");
    reglaAReg.Next();
    EXPECT_EQ(reglaAReg.FieldByName("C_NOMBRE").toString(), "Despues");
    // Row 3 is gone, so the move finds nothing ahead: the table is at its end, row 2 stays current
    // and the count drops to 2.
    reglaAReg.Next();
    EXPECT_TRUE(reglaAReg.Eof());
    EXPECT_EQ(reglaAReg.FieldByName("C_ID").toLongLong(), 2);
    EXPECT_EQ(reglaAReg.RecordCount(), 2);

    // The mode can be switched on an open table. From here moves show the rows in memory, so the
    // change to row 1 below goes unseen.
    reglaAReg.ModeRelecturaRegAReg(false);
    connexio->ExecSQL("UPDATE CLIENTES SET C_NOMBRE = 'Otra vez' WHERE C_ID = 1");
    reglaAReg.Prior();
    EXPECT_EQ(reglaAReg.FieldByName("C_NOMBRE").toString(), "Antes");
}

// The rows are read into memory when the table opens: the caller's transaction, and the
// uncommitted row in it, stay as they were in either mode.
TEST_P(TaulaDb, OpeningLeavesTheCallersTransactionAlone)
{
    for (const bool modeRegAReg : {true, false}) {
        SCOPED_TRACE(modeRegAReg ? "RecordByRecord" : "Normal");
        // Clears the row of the previous round, whose key 7 would clash with the insert below.
        connexio->ExecSQL("DELETE FROM CLIENTES");
        connexio->StartTransaction();
        // Not committed yet; the table sees it because it reads on the same connection.
        connexio->ExecSQL("INSERT INTO CLIENTES (C_ID,C_NOMBRE,C_IMPORTE) VALUES (7,'Pendiente',0)");

        tM72Taula taula(context.get());
        taula.ModeRelecturaRegAReg(modeRegAReg);
        Obre(taula, "CLIENTES");
        ASSERT_TRUE(connexio->InTransaction());
        EXPECT_EQ(taula.RecordCount(), 1);
        // Still the caller's transaction to end: opening the table has neither committed it nor
        // undone its row.
        connexio->Commit();
        EXPECT_EQ(Compta("SELECT COUNT(*) FROM CLIENTES WHERE C_NOMBRE = 'Pendiente'"), 1);
    }
}

// Definitions of another program version may lack a constraint that the database has: the
// field comes from the engine's message then.
TEST_P(TaulaDb, ForeignKeysTheDefinitionsDoNotDeclareAreNamedFromTheMessage)
{
    // Only the definitions in the context forget the foreign keys. The database keeps its
    // constraints, so it still refuses XX.
    for (tM72DefTaula& def : context->Taules)
        def.ForeignKeys.clear();
    connexio->ExecSQL("INSERT INTO CLIENTES (C_ID,C_NOMBRE,C_IMPORTE) VALUES (1000,'Existente',0)");
    connexio->ExecSQL("INSERT INTO MOVIMIENTOSCUENTA (M_ID) VALUES (1)");
    struct Case {
        const char* taula;
        const char* campPais;
        const char* campFireBird;
        const char* campMySQL;
    };
    // For CLIENTES the name FOREIGN_KEY_CLIENTESC_CODPAIS has 29 characters and arrives whole, so
    // both engines lead to the same field.
    const Case cases[] = {
        {"CLIENTES", "C_CODPAIS", "C_CODPAIS", "C_CODPAIS"},
        // Firebird keeps 31 characters of the constraint name; MySQL's message names the column.
        {"MOVIMIENTOSCUENTA", "M_CODPAIS", "M_", "M_CODPAIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taula);
        tM72Taula taula(context.get());
        Obre(taula, c.taula);
        taula.Edit();
        taula.SetFieldByName(c.campPais, "XX");
        try {
            taula.Post();
            ADD_FAILURE() << "saved";
        } catch (const tM72TaulaExcepcio& error) {
            EXPECT_EQ(error.TipusError, bdErr_ClaveForaneaNoExistente) << error.what();
            // On Firebird the truncated name yields just "M_": with no declaration to match, what
            // is left of the field is all there is.
            EXPECT_EQ(error.CampError, QString::fromLatin1(EsFireBird() ? c.campFireBird : c.campMySQL))
                << error.what();
        }
    }
}

// Runs every TaulaDb test once for each engine in the list.
INSTANTIATE_TEST_SUITE_P(Taula, TaulaDb, TAXORA_ENGINES);

// Firebird's messages name the constraint only.
TEST(TaulaErrorsFireBird, ForeignKeyFieldComesFromTheDefinitionsOrTheConstraintName)
{
    const tM72DefTaules taules = DefinicionsProva();
    struct Case {
        const char* name;
        const char* constraint;
        const char* nomTaula;
        const char* camp;
    };
    // A declared key gives the field in full even when its constraint name is cut, as with "M_"
    // for M_CODPAIS. Otherwise the prefix and the saved table's name are taken off, in any letter
    // case: FOREIGN_KEY_CLIENTESC_OTRO leaves C_OTRO. If the constraint is of another table or
    // none is given, five letters go instead: EMPREE_CODPAIS leaves E_CODPAIS.
    const Case cases[] = {
        {"DeclaredByTheDefinitions", "FOREIGN_KEY_CLIENTESC_CODPAIS", "", "C_CODPAIS"},
        {"DeclaredAndCutShort", "FOREIGN_KEY_MOVIMIENTOSCUENTAM_", "MOVIMIENTOSCUENTA", "M_CODPAIS"},
        {"UndeclaredOnTheSavedTable", "FOREIGN_KEY_CLIENTESC_OTRO", "CLIENTES", "C_OTRO"},
        {"UndeclaredOnTheSavedTableInAnyCase", "FOREIGN_KEY_CLIENTESC_OTRO", "clientes", "C_OTRO"},
        // A five-letter table name is assumed when the constraint is not the saved table's.
        {"UndeclaredOnAnotherTable", "FOREIGN_KEY_EMPREE_CODPAIS", "CLIENTES", "E_CODPAIS"},
        {"UndeclaredWithoutTable", "FOREIGN_KEY_EMPREE_CODPAIS", "", "E_CODPAIS"},
    };
    for (const Case& c : cases) {
        const QString missatge = QStringLiteral("violation of FOREIGN KEY constraint \"%1\" on table \"T\"\n"
                                                "Foreign key reference target does not exist")
                                     .arg(QString::fromLatin1(c.constraint));
        const tM72TaulaExcepcio error = TradueixErrorMotor(DbEngineError(ekFKViolated, 335544466, missatge),
                                                           te_FireBird, taules, QString::fromLatin1(c.nomTaula));
        EXPECT_EQ(error.TipusError, bdErr_ClaveForaneaNoExistente) << c.name;
        EXPECT_EQ(error.CampError, QString::fromLatin1(c.camp)) << c.name;
        // The engine's text is passed on unchanged, whatever was made out from it.
        EXPECT_EQ(error.Missatge(), missatge) << c.name;
    }

    // Messages with no constraint name, or with one not in quotes. The kind is still a missing
    // foreign key, since that comes from the error's kind, but the field stays empty.
    const struct {
        const char* message;
        const char* camp;
    } sensePartsCases[] = {
        {"violation of FOREIGN KEY constraint on table \"CLIENTES\"", ""},
        {"violation of FOREIGN KEY constraint FOREIGN_KEY_EMPREE_CODPAIS", ""},
    };
    for (const auto& c : sensePartsCases) {
        const tM72TaulaExcepcio error = TradueixErrorMotor(
            DbEngineError(ekFKViolated, 335544466, QString::fromLatin1(c.message)), te_FireBird, taules, "CLIENTES");
        EXPECT_EQ(error.TipusError, bdErr_ClaveForaneaNoExistente) << c.message;
        EXPECT_EQ(error.CampError, QString::fromLatin1(c.camp)) << c.message;
    }
}

// MySQL's messages, as its server words them.
TEST(TaulaErrorsMySQL, KindsAndFieldsComeFromTheMessage)
{
    const tM72DefTaules taules = DefinicionsProva();
    struct Case {
        DbErrorKind kind;
        const char* message;
        tM72BDError tipus;
        const char* camp;
    };
    // The field of a foreign key is what stands in the parentheses after FOREIGN KEY, without its
    // blanks. Errors on NULL arrive as ekOther and are told by their wording, with the column
    // taken from the quotes. A duplicate is known by its kind and names no field.
    const Case cases[] = {
        {ekFKViolated,
         "Cannot add or update a child row: a foreign key constraint fails (`tx`.`clientes`, CONSTRAINT "
         "`FOREIGN_KEY_CLIENTESC_CODPAIS` FOREIGN KEY (`C_CODPAIS`) REFERENCES `PAISES` (`P_CODIGO`))",
         bdErr_ClaveForaneaNoExistente, "C_CODPAIS"},
        {ekFKViolated, "a foreign key constraint fails (CONSTRAINT `OTRA` FOREIGN KEY (` E_CODPAIS `) REFERENCES `P`)",
         bdErr_ClaveForaneaNoExistente, "E_CODPAIS"},
        // Only the engine's code makes a foreign-key error: the same text of kind other is not one.
        {ekOther, "a foreign key constraint fails (CONSTRAINT `OTRA` FOREIGN KEY (` E_CODPAIS `) REFERENCES `P`)",
         bdErr_Otro, ""},
        {ekOther, "Data too long for column 'FOREIGN KEY `C_CODPAIS`' at row 1", bdErr_Otro, ""},
        {ekUKViolated, "Duplicate entry 'ES' for key 'PRIMARY'", bdErr_ClaveRepetida, ""},
        {ekOther, "Column 'C_IMPORTE' cannot be null", bdErr_CampoNotNULL, "C_IMPORTE"},
        {ekOther, "Field 'C_NOMBRE' doesn't have a default value", bdErr_CampoNotNULL, "C_NOMBRE"},
        {ekOther, "Lock wait timeout exceeded", bdErr_Otro, ""},
    };
    for (const Case& c : cases) {
        // No table name is passed here: the messages that concern a field carry its name
        // themselves.
        const tM72TaulaExcepcio error =
            TradueixErrorMotor(DbEngineError(c.kind, 0, QString::fromLatin1(c.message)), te_MySql, taules);
        EXPECT_EQ(error.TipusError, c.tipus) << c.message;
        EXPECT_EQ(error.CampError, QString::fromLatin1(c.camp)) << c.message;
        EXPECT_EQ(error.Missatge(), QString::fromLatin1(c.message));
    }
}

}  // namespace
