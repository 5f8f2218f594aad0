/*
 * Checks that the row a tM72Taula holds after Append, SetFieldByName and Post equals the row the
 * server stored. The fixture builds two tables with the same columns, TIPOS and REESCRITOS, and
 * gives the second a trigger that alters two fields. The parameterised tests insert through the
 * table object, fetch the row again by its generated key and compare field by field with
 * MateixValor. They also check the helpers that tell which defaults are plain literals and which
 * fields insert triggers may set. The last test needs no database: it feeds ValorDesat a list of
 * column types and values.
 */
#include "M72.Defs.Taula.h"

#include "ContextFixture.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.TaulaInsercio.h"
#include "Money.h"
#include "TaulesProva.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// A column of every kind the program writes, a default left unassigned, a column that takes an
// explicit NULL over its default, and a text column of the other storage than the one the
// program's own DDL gives its texts on the engine (CHAR on MySQL, VARCHAR on Firebird).
void DefineixCamps(tM72DefinicioCamps& parCamps)
{
    parCamps.Add("T_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, d_Total);
    parCamps.Add("T_TEXTO", tCaracter, tcNormal, 10, 0, d_Total);
    parCamps.Add("T_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    parCamps.Add("T_ENTERO", tNumeric, tcNormal, 9, 0, d_Total);
    parCamps.Add("T_FECHA", tData, tcAdmetNull, 8, 0, d_Total);
    parCamps.Add("T_HORA", tHora, tcAdmetNull, 8, 0, d_Total);
    parCamps.Add("T_MOMENTO", tDataHora, tcAdmetNull, 19, 0, d_Total);
    parCamps.Add("T_NOTAS", tMemorandum, tcNormal, 10, 0, d_Total);
    parCamps.Add("T_DEFECTO", tCaracter, tcNormal, 10, 0, d_Total, QVariant(QStringLiteral("DEFECTO")));
    // The default of 7 makes two cases distinguishable: a row that assigns QVariant() must keep
    // NULL, while a row that leaves the field out must get 7.
    parCamps.Add("T_NULO", tMoneda, tcAdmetNull, 15, 2, d_Total, MV("7"));
}

// The ALTER TABLE and the field definition both take the column name from here, so the SELECTs
// built from the definition find the column that was added.
const char* const cCampOtraLongitud = "T_OTRO";

// Each test starts from these two tables. Both the table and its definition can be altered by a
// test, so columns added in one place must be added in the other before a tM72Taula is opened on
// it.
class TaulaInsercioDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        // Set before anything else, because the table creation, the scripts and the test bodies
        // all go through this pointer.
        connexio = &context->GetConnexioEmpresa();
        for (const char* nom : {"TIPOS", "REESCRITOS"}) {
            tM72DefTaula def = DefinicioNova(QString::fromLatin1(nom));
            DefineixCamps(*def.DefCamps);
            context->Taules.append(def);
            // A failed ASSERT leaves PreparaEmpresa at once, so neither the extra column nor the
            // triggers are created after it.
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
            connexio->ExecSQL(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                                  .arg(def.Nom, QLatin1String(cCampOtraLongitud),
                                       QLatin1String(EsFireBird() ? "VARCHAR(10)" : "CHAR(10)")));
            // Added to the definition after CreaTaula has run, since otherwise CreaTaula would
            // create the column itself with the program's own storage. The tests set T_OTRO on
            // tables opened by name, so they depend on this addition being seen there.
            def.DefCamps->Add(cCampOtraLongitud, tCaracter, tcAdmetNull, 10, 0, d_Total);
        }
        // Rewrites two fields, on insert and on update, as the company tables' triggers do.
        if (EsFireBird()) {
            // The trigger body contains semicolons, so the terminator is switched to ^ around it.
            // SET TERM is a script command and not an SQL statement, which is why this goes
            // through ExecuteScript and not ExecSQL. POSITION 1 places it after triggers at
            // position 0.
            connexio->ExecuteScript(
                "SET TERM ^ ;\n"
                "CREATE TRIGGER REESCRITOS_BIU FOR REESCRITOS ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS\n"
                "BEGIN\n  NEW.T_TEXTO = UPPER(NEW.T_TEXTO);\n  NEW.T_IMPORTE = NEW.T_IMPORTE * 2;\nEND^\n"
                "SET TERM ; ^\n");
        } else {
            // The body is a single SET statement, so no BEGIN, END or change of terminator is
            // needed. This trigger fires on inserts alone.
            connexio->ExecSQL("CREATE TRIGGER REESCRITOS_BI BEFORE INSERT ON REESCRITOS FOR EACH ROW "
                              "SET NEW.T_TEXTO = UPPER(NEW.T_TEXTO), NEW.T_IMPORTE = NEW.T_IMPORTE * 2");
        }
    }

    // Borrowed from the context, which hands out a reference to it; null until PreparaEmpresa has
    // run.
    DbConnection* connexio = nullptr;
};

// Equal as a caller sees them: same type, same nullness (of the text too), same value, and
// for a time stamp the same time zone.
::testing::AssertionResult MateixValor(const QVariant& parGuardat, const QVariant& parLlegit)
{
    // The types are compared first because QVariant equality can convert between numeric types, so
    // an int 3 and a qint64 3 would otherwise pass as the same value.
    bool iguals = parGuardat.metaType() == parLlegit.metaType() && parGuardat.isNull() == parLlegit.isNull()
                  && parGuardat == parLlegit;
    // A null QString equals an empty one under ==, so nullness of the text has to be compared
    // separately.
    if (iguals && parGuardat.typeId() == QMetaType::QString)
        iguals = parGuardat.toString().isNull() == parLlegit.toString().isNull();
    // QDateTime equality compares the instant, so a UTC and a local value for the same moment are
    // equal; timeSpec tells them apart.
    if (iguals && parGuardat.typeId() == QMetaType::QDateTime)
        iguals = parGuardat.toDateTime().timeSpec() == parLlegit.toDateTime().timeSpec();
    if (iguals)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "kept " << parGuardat.metaType().name() << " '"
                                         << parGuardat.toString().toStdString() << "', read "
                                         << parLlegit.metaType().name() << " '"
                                         << parLlegit.toString().toStdString() << "'";
}

// One row to insert. A field missing from valors is never assigned and falls to its default,
// whereas a field paired with QVariant() is assigned NULL explicitly.
struct Fila {
    const char* nom;
    std::vector<std::pair<const char*, QVariant>> valors;
};

// The order of the rows matters: after inserting them, the test goes back to the first two by
// position and checks their values.
std::vector<Fila> FilesDeProva()
{
    // The byte array is given its length of 8 so that the zero byte inside it, and the three bytes
    // after it, are kept. The same field gets different C++ types from row to row: T_ENTERO
    // receives an int, a qint64, an unsigned 2000000000 and the amount 3.5, so the conversion to
    // the column's type is exercised as well as the value.
    return {
        {"PaddedTextAndAnAmountTie",
         {{"T_TEXTO", "abc   "},
          {"T_OTRO", "  de  "},
          {"T_IMPORTE", MV("1.005")},
          {"T_ENTERO", 42},
          {"T_FECHA", QDate(2018, 3, 4)},
          {"T_HORA", QTime(10, 11, 12, 345)},
          {"T_MOMENTO", QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12, 345))},
          {"T_NOTAS", QByteArray("nota\0bin", 8)},
          {"T_NULO", QVariant()}}},
        {"NegativeTieEmptyTextsAndATimeStampTextWithTenThousandths",
         {{"T_TEXTO", ""},
          {"T_OTRO", QString()},
          {"T_IMPORTE", MV("-2.345")},
          {"T_ENTERO", qint64(-7)},
          {"T_HORA", QTime(0, 0)},
          {"T_MOMENTO", "2018-03-04 10:11:12.3456"},
          {"T_NOTAS", QStringLiteral("texto ñ")},
          {"T_NULO", MV("0.0049")}}},
        {"WholeAmountLatinTextsAndAUtcTimeStamp",
         {{"T_TEXTO", QStringLiteral("ÀÉÎõü ç")},
          {"T_OTRO", QStringLiteral("½ º")},
          {"T_IMPORTE", 12},
          {"T_ENTERO", 4000000000u / 2},
          {"T_FECHA", QDate(1, 1, 1)},
          {"T_MOMENTO", QDateTime(QDate(2018, 5, 6), QTime(7, 8, 9), Qt::UTC)},
          {"T_NULO", MV("-0.005")}}},
        {"TextsAndAmountsOfOtherTypes",
         {{"T_TEXTO", QStringLiteral("tab\there")},
          {"T_OTRO", 123},
          {"T_IMPORTE", 2.675},
          {"T_ENTERO", MV("3.5")},
          {"T_FECHA", QDateTime(QDate(2019, 1, 2), QTime(3, 4, 5))},
          {"T_NOTAS", ""}}},
    };
}

// Whatever the insert does not read back, the row the table keeps is the row a fresh SELECT
// reads: the stored form of every assigned value, the default of what was left unassigned, the
// generated key and whatever the table's triggers set.
TEST_P(TaulaInsercioDb, TheKeptRowIsTheStoredRowFieldByField)
{
    for (const char* nomTaula : {"TIPOS", "REESCRITOS"}) {
        SCOPED_TRACE(nomTaula);
        tM72Taula taula(context.get());
        taula.Connection = connexio;
        taula.TableName = QString::fromLatin1(nomTaula);
        taula.Open();
        // The list of columns comes from the opened table's definition, so T_OTRO is compared too.
        const tM72DefinicioCamps& camps = *taula.Definicio().DefCamps;
        for (const Fila& fila : FilesDeProva()) {
            SCOPED_TRACE(fila.nom);
            taula.Append();
            for (const auto& [camp, valor] : fila.valors)
                taula.SetFieldByName(QString::fromLatin1(camp), valor);
            taula.Post();
            // The generated key must already be in the kept row after Post, as the SELECT below
            // finds the stored row by it.
            const QVariant clau = taula.FieldByName("T_ID");
            ASSERT_GT(clau.toLongLong(), 0);

            QStringList noms;
            for (int i = 0; i < camps.Count(); ++i)
                noms << camps.Items(i)->NomCamp;
            // Columns are named in the order of noms, so query->Value(i) belongs to noms.at(i).
            auto query = connexio->Open(QStringLiteral("SELECT %1 FROM %2 WHERE T_ID = :ID")
                                            .arg(noms.join(u','), taula.TableName),
                                        DbParams({{"ID", clau}}));
            ASSERT_TRUE(query->Next());
            for (int i = 0; i < noms.size(); ++i)
                EXPECT_TRUE(MateixValor(taula.FieldByName(noms.at(i)), query->Value(i))) << noms.at(i).toStdString();
        }
        // The cases above reach what they are meant to.
        taula.First();
        EXPECT_TRUE(MateixValor(taula.FieldByName("T_DEFECTO"), QStringLiteral("DEFECTO")));
        // The first row assigned NULL explicitly, so the default of 7 must not appear.
        EXPECT_FALSE(taula.FieldByName("T_NULO").isValid());
        const bool reescrits = QLatin1String(nomTaula) == QLatin1String("REESCRITOS");
        // The program's texts are CHAR on Firebird, VARCHAR on MySQL.
        const QString texte = EsFireBird() ? QStringLiteral("abc") : QStringLiteral("abc   ");
        EXPECT_EQ(taula.FieldByName("T_TEXTO").toString(), reescrits ? texte.toUpper() : texte);
        // The amount is rounded to the column's two decimals before the trigger doubles it: 1.005
        // becomes 1.01 and then 2.02. Doubling first would give 2.01.
        EXPECT_EQ(taula.FieldByName("T_IMPORTE"), reescrits ? MV("2.02") : MV("1.01"));
        taula.Next();
        // The same order with a negative tie: -2.345 is stored as -2.35, and doubled it is -4.70,
        // not -4.69.
        EXPECT_EQ(taula.FieldByName("T_IMPORTE"), reescrits ? MV("-4.70") : MV("-2.35"));
        // Firebird keeps ten-thousandths of a second, read to the millisecond; MySQL's column none.
        EXPECT_EQ(taula.FieldByName("T_MOMENTO"),
                  QVariant(QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12, EsFireBird() ? 345 : 0))));
    }
}

// A row that leaves its fields to their defaults keeps them as the server stored them, on
// MariaDB without reading the row back where every default is a plain literal: the insert then
// answers its own generated key. A default that is an expression, or a text that holds a quote,
// is read back with the row.
TEST_P(TaulaInsercioDb, FieldsLeftToTheirDefaultsAreKeptAsStored)
{
    // Fetches the current row of parTaula by its T_ID and compares every defined field. It must be
    // called while the table still stands on the inserted row.
    const auto filaLlegida = [&](tM72Taula& parTaula) {
        const tM72DefinicioCamps& camps = *parTaula.Definicio().DefCamps;
        QStringList noms;
        for (int i = 0; i < camps.Count(); ++i)
            noms << camps.Items(i)->NomCamp;
        auto query = connexio->Open(QStringLiteral("SELECT %1 FROM TIPOS WHERE T_ID = :ID").arg(noms.join(u',')),
                                    DbParams({{"ID", parTaula.FieldByName("T_ID")}}));
        EXPECT_TRUE(query->Next());
        for (int i = 0; i < noms.size(); ++i)
            EXPECT_TRUE(MateixValor(parTaula.FieldByName(noms.at(i)), query->Value(i))) << noms.at(i).toStdString();
    };
    // Assigns two fields and leaves the rest out, so the comparison that follows is mostly about
    // defaults.
    const auto insereix = [&](tM72Taula& parTaula, const QString& parTexte) {
        parTaula.Append();
        parTaula.SetFieldByName("T_TEXTO", parTexte);
        parTaula.SetFieldByName("T_IMPORTE", MV("1.5"));
        parTaula.Post();
        filaLlegida(parTaula);
    };
    // Added directly on the server to cover a negative numeric literal, whose sign must survive
    // when the default is parsed.
    connexio->ExecSQL(EsFireBird() ? QStringLiteral("ALTER TABLE TIPOS ADD T_CUENTA INTEGER DEFAULT -3")
                                   : QStringLiteral("ALTER TABLE TIPOS ADD T_CUENTA INT DEFAULT -3"));
    for (tM72DefTaula& def : context->Taules)
        if (def.Nom == QLatin1String("TIPOS"))
            def.DefCamps->Add("T_CUENTA", tNumeric, tcAdmetNull, 9, 0, d_Total);
    {
        // Opened after the definition has gained T_CUENTA, and gone at the end of this block,
        // before the table is altered again.
        tM72Taula taula(context.get());
        taula.Connection = connexio;
        taula.TableName = QStringLiteral("TIPOS");
        taula.Open();
        // Two inserts through one open table, so a key or value carried over from the first would
        // show in the second.
        for (const QString& texte : {QStringLiteral("a"), QStringLiteral("b")}) {
            SCOPED_TRACE(texte.toStdString());
            insereix(taula, texte);
            EXPECT_TRUE(MateixValor(taula.FieldByName("T_DEFECTO"), QStringLiteral("DEFECTO")));
            EXPECT_TRUE(MateixValor(taula.FieldByName("T_NULO"), MV("7")));
            EXPECT_FALSE(taula.FieldByName("T_FECHA").isValid());
            EXPECT_TRUE(MateixValor(taula.FieldByName("T_CUENTA"), qint64(-3)));
            if (!EsFireBird()) {
                // insereix has already run a SELECT on this connection, so the generated key must
                // still be answered after it. The comparison with an optional also fails if there
                // is no key.
                EXPECT_EQ(connexio->LastGeneratedKey(), std::optional<qint64>(taula.FieldByName("T_ID").toLongLong()));
            }
        }
    }
    const QHash<QString, QVariant> literals = DefectesLiteralsMariaDb(*connexio, GetParam(), "TIPOS");
    if (EsFireBird()) {
        EXPECT_TRUE(literals.isEmpty());
    } else {
        EXPECT_TRUE(MateixValor(literals.value("T_DEFECTO"), QStringLiteral("DEFECTO")));
        EXPECT_TRUE(MateixValor(literals.value("T_NULO"), MV("7")));
        EXPECT_TRUE(MateixValor(literals.value("T_CUENTA"), qint64(-3)));
        // A nullable column without a default is listed with an invalid value, meaning NULL is
        // known. contains is needed because value() also returns an invalid QVariant for an absent
        // name.
        EXPECT_TRUE(literals.contains("T_FECHA"));
        EXPECT_FALSE(literals.value("T_FECHA").isValid());
        EXPECT_FALSE(literals.contains("T_ID"));
    }

    // Firebird gets the plain literal 6 and the other engine the expression (2*3), so the stored
    // value checked at the end is 6 on both.
    connexio->ExecSQL(EsFireBird() ? QStringLiteral("ALTER TABLE TIPOS ADD T_CALCULO INTEGER DEFAULT 6")
                                   : QStringLiteral("ALTER TABLE TIPOS ADD T_CALCULO INT DEFAULT (2*3)"));
    // The doubled quote is SQL escaping: the stored default is the three characters l'u.
    connexio->ExecSQL("ALTER TABLE TIPOS ADD T_COMILLA VARCHAR(10) DEFAULT 'l''u'");
    for (tM72DefTaula& def : context->Taules)
        if (def.Nom == QLatin1String("TIPOS")) {
            def.DefCamps->Add("T_CALCULO", tNumeric, tcAdmetNull, 9, 0, d_Total);
            def.DefCamps->Add("T_COMILLA", tCaracter, tcAdmetNull, 10, 0, d_Total);
        }
    if (!EsFireBird()) {
        const QHash<QString, QVariant> ambExpressio = DefectesLiteralsMariaDb(*connexio, GetParam(), "TIPOS");
        // Absent from the hash means not known as a literal, which differs from present with an
        // invalid value.
        EXPECT_FALSE(ambExpressio.contains("T_CALCULO"));
        EXPECT_FALSE(ambExpressio.contains("T_COMILLA"));
    }
    // A new table object, opened after both columns joined the definition, so its insert works
    // with the altered structure.
    tM72Taula taula(context.get());
    taula.Connection = connexio;
    taula.TableName = QStringLiteral("TIPOS");
    taula.Open();
    insereix(taula, "c");
    EXPECT_EQ(taula.FieldByName("T_CALCULO"), QVariant(qint64(6)));
    EXPECT_EQ(taula.FieldByName("T_COMILLA"), QVariant(QStringLiteral("l'u")));
    EXPECT_TRUE(MateixValor(taula.FieldByName("T_DEFECTO"), QStringLiteral("DEFECTO")));
}

// What the triggers can set is read from the engine; where it cannot be told, there is no
// answer, and the insert reads every field back.
TEST_P(TaulaInsercioDb, TheFieldsThatBeforeInsertTriggersNameAreKnownPerTable)
{
    connexio->ExecSQL("CREATE VIEW VISTA_TIPOS AS SELECT T_ID, T_TEXTO FROM TIPOS");
    const tM72Engine engine = GetParam();
    const std::optional<QStringList> tipos = CampsDelsTriggersDInsercio(*connexio, engine, "TIPOS");
    const std::optional<QStringList> reescrits = CampsDelsTriggersDInsercio(*connexio, engine, "REESCRITOS");
    // Both results are dereferenced below, so the test stops here if either has no answer.
    ASSERT_TRUE(tipos && reescrits);
    // Firebird's key comes from a trigger of its own.
    const QStringList clau = EsFireBird() ? QStringList{"T_ID"} : QStringList();
    EXPECT_EQ(*tipos, clau);
    QStringList camps = *reescrits;
    // Sorted so that the order in which the fields are found does not matter; T_ID, T_IMPORTE,
    // T_TEXTO is already in sorted order.
    camps.sort();
    EXPECT_EQ(camps, clau + QStringList({"T_IMPORTE", "T_TEXTO"}));
    // A view or an unknown table must give no answer. An empty list would claim that no trigger
    // sets a field, as it does for TIPOS on MySQL.
    EXPECT_FALSE(CampsDelsTriggersDInsercio(*connexio, engine, "VISTA_TIPOS"));
    EXPECT_FALSE(CampsDelsTriggersDInsercio(*connexio, engine, "NO_EXISTE"));
}

// The TEST_P bodies run through this instantiation, once for each engine in the list, which
// GetParam then returns.
INSTANTIATE_TEST_SUITE_P(Taula, TaulaInsercioDb, TAXORA_ENGINES);

// The stored forms known without asking the engine; the rest is read back.
TEST(TaulaInsercio, StoredFormsOfTheValuesSentAreKnownOnlyWhereTheEnginesKeepThemAsSent)
{
    const DbColumnType charDeu{DbColumnKind::Text, 10, 0, DbColumnStorage::BlankPadded};
    const DbColumnType varcharDeu{DbColumnKind::Text, 10, 0, DbColumnStorage::AsSent};
    const DbColumnType importe{DbColumnKind::Decimal, 15, 2, DbColumnStorage::AsSent};
    const DbColumnType moment{DbColumnKind::Timestamp, 19, 0, DbColumnStorage::AsSent};
    const DbColumnType propi{DbColumnKind::Text, 10, 0, DbColumnStorage::EngineOwn};
    const QDateTime ambMilisegons(QDate(2018, 1, 2), QTime(3, 4, 5, 6));
    // desat holds two different outcomes: nullopt means the stored form is not known and must be
    // read back, while an optional holding QVariant() means it is known to be NULL.
    struct Cas {
        const char* nom;
        DbColumnType tipus;
        QVariant valor;
        tM72Engine engine;
        std::optional<QVariant> desat;
    };
    // Amounts have two decimals and ties go away from zero: -0.125 gives -0.13, while 0.1249 gives
    // 0.12. Blank padding drops trailing blanks but keeps leading ones, so " a b  " gives " a b".
    // "abcdefghij " has 11 characters for a column of 10 and is read back even though the extra
    // one is a blank.
    const Cas cases[] = {
        {"CharLosesItsTrailingBlanks", charDeu, " a b  ", te_FireBird, QVariant(" a b")},
        {"VarcharKeepsThem", varcharDeu, " a b  ", te_MySql, QVariant(" a b  ")},
        {"TextLongerThanTheColumnIsReadBack", charDeu, "abcdefghij ", te_FireBird, std::nullopt},
        {"TextOfAControlCharacterIsReadBack", varcharDeu, QStringLiteral("a\x01"), te_FireBird, std::nullopt},
        {"NumberIntoTextIsReadBack", varcharDeu, 5, te_FireBird, std::nullopt},
        {"AmountTieGoesAwayFromZero", importe, MV("-0.125"), te_MySql, MV("-0.13")},
        {"AmountBelowTheTieGoesDown", importe, MV("0.1249"), te_FireBird, MV("0.12")},
        {"WholeNumberIntoAnAmount", importe, qint64(3), te_FireBird, MV("3")},
        {"FloatingPointIntoAnAmountIsReadBack", importe, 0.125, te_FireBird, std::nullopt},
        {"MillisecondsOnFirebird", moment, ambMilisegons, te_FireBird, QVariant(ambMilisegons)},
        {"MillisecondsOnMySqlAreReadBack", moment, ambMilisegons, te_MySql, std::nullopt},
        {"TextIntoATimeStampIsReadBack", moment, "2018-01-02 03:04:05", te_FireBird, std::nullopt},
        {"NullStaysNull", importe, QVariant(), te_MySql, QVariant()},
        {"EngineOwnStorageIsReadBack", propi, "a", te_FireBird, std::nullopt},
    };
    for (const Cas& c : cases) {
        const std::optional<QVariant> desat = ValorDesat(c.tipus, c.valor, c.engine);
        // Checked with ASSERT because c.desat is dereferenced once desat is seen to hold a value.
        ASSERT_EQ(desat.has_value(), c.desat.has_value()) << c.nom;
        if (desat) {
            // MateixValor also compares types, so the whole number 3 must come back as an amount
            // and not as the qint64 that was sent.
            EXPECT_TRUE(MateixValor(*desat, *c.desat)) << c.nom;
        }
    }
}

}  // namespace
