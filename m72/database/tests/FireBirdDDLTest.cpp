/*
 * Pins down the SQL script text that tM72FireBirdDDL produces and then runs such scripts on
 * embedded databases. The text tests build a table definition with Taula, choose structure,
 * processes or both, and compare the answer of DDL() with a full literal or search it for
 * fragments. Expected texts with line breaks mostly pass through CRLF(), because the generated
 * lines end in CR and LF. The database tests call CreaBaseDades first, which fills the connection
 * bd, and then read rows back through that same connection. The last suite runs the scenarios of
 * cEscenarisMotor with queries written for this engine.
 */
#include "DDLEscenarisProva.h"
#include "DDLTestTables.h"
#include "DbConnection.h"
#include "FirebirdFixture.h"
#include "M72.BD.FireBird.DDL.h"
#include "Money.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <functional>

namespace {

// The result is turned into std::string so that it compares directly with the literals below and a
// mismatch prints as readable text. parElements decides which parts come back, and a choice that
// has nothing to say for the table gives an empty string.
std::string DDL(const tM72DefTaula& parTaula, tM72DriverElementDefs parElements)
{
    return tM72FireBirdDDL::DonaDDLCrearTaula(parTaula, parElements).toStdString();
}

// One key, one number with decimals and one memo column show how defaults are treated: the key has
// none, B writes its 0, and the 1 given for C does not reach the SQL.
TEST(FireBirdDDLTest, TableWithKeyIsOneLineOfColumnsThenTheKeyLines)
{
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tNumeric, tcNormal, 5, 2, QVariant(0)},
                                      {"C", tMemorandum, tcNormal, 10, 0, QVariant(1)}});
    // The blank after the collation name belongs to the expected text, so the comma follows a
    // space there. Comparison is exact, and removing that blank in the generator would fail this
    // and several later tests.
    EXPECT_EQ(DDL(taula, cEstructura),
              CRLF("CREATE TABLE T (A CHAR(10) NOT NULL COLLATE ES_ES_CI_AI ,B NUMERIC(5,2) DEFAULT 0 "
                   "NOT NULL,C BLOB SUB_TYPE BINARY SEGMENT SIZE 20,\n"
                   "CONSTRAINT PK_T\n"
                   "PRIMARY KEY (A)\n"
                   ");"));
    // A processes-only run of a plain table, and an empty choice, give nothing.
    EXPECT_EQ(DDL(taula, cProcessos), "");
    EXPECT_EQ(DDL(taula, tM72DriverElementDefs()), "");
}

// With no key field there is no CONSTRAINT block, so the statement closes on the line it began.
// That is why the literal needs no CRLF(). Asking for everything adds nothing here, because LOG
// has no processes.
TEST(FireBirdDDLTest, TableWithoutKeyEndsOnItsFirstLine)
{
    const tM72DefTaula taula = Taula(QStringLiteral("LOG"),
                                     {{"L_TEXTO", tCaracter, tcAdmetNull, 40, 0, QVariant()},
                                      {"L_DIA", tDataHora, tcNormal, 8, 0, QVariant()}});
    EXPECT_EQ(DDL(taula, cTot),
              "CREATE TABLE LOG (L_TEXTO CHAR(40) COLLATE ES_ES_CI_AI ,L_DIA TIMESTAMP);");
}

// A field that is not part of the key stands between the two that are, so the key list has to skip
// it and still keep the order: Y_CODIGO, then Y_ALMACEN. Y_ALMACEN also loses its default of 0 by
// being in the key.
TEST(FireBirdDDLTest, CompositeKeyListsFieldsInDeclarationOrder)
{
    const tM72DefTaula taula = Taula(QStringLiteral("KVSMA"),
                                     {{"Y_CODIGO", tCaracter, tcPrimarykey, 13, 0, QVariant()},
                                      {"Y_EXISTEN", tNumeric, tcNormal, 11, 3, QVariant(0)},
                                      {"Y_ALMACEN", tNumeric, tcPrimarykey, 2, 0, QVariant(0)}});
    EXPECT_EQ(DDL(taula, cEstructura),
              CRLF("CREATE TABLE KVSMA (Y_CODIGO CHAR(13) NOT NULL COLLATE ES_ES_CI_AI ,"
                   "Y_EXISTEN NUMERIC(11,3) DEFAULT 0 NOT NULL,Y_ALMACEN INTEGER NOT NULL,\n"
                   "CONSTRAINT PK_KVSMA\n"
                   "PRIMARY KEY (Y_CODIGO,Y_ALMACEN)\n"
                   ");"));
}

// Walks through the rules for one column. A normal text column always gets a default, '' when none
// is given, but no NOT NULL; a normal number gets its default and NOT NULL; a nullable column
// drops NOT NULL; a key column drops the default.
TEST(FireBirdDDLTest, ColumnTextByTypeConstraintAndDefault)
{
    // A tNumeric without decimals becomes INTEGER at 9 digits and BIGINT at 10, since a 32-bit
    // integer ends at 2147483647 and cannot hold every ten-digit number. With decimals it becomes
    // NUMERIC, as in 7 and 3. A tMoneda stays NUMERIC even with zero decimals, as the row with
    // length 15 shows. Memo columns ignore constraint, length and default alike.
    const tCasColumna casos[] = {
        {tCaracter, tcNormal, 5, 0, QVariant(), "CHAR(5) DEFAULT '' COLLATE ES_ES_CI_AI "},
        {tCaracter, tcNormal, 5, 0, QVariant(QStringLiteral("X")), "CHAR(5) DEFAULT 'X' COLLATE ES_ES_CI_AI "},
        {tCaracter, tcAdmetNull, 5, 0, QVariant(), "CHAR(5) COLLATE ES_ES_CI_AI "},
        {tCaracter, tcPrimarykey, 5, 0, QVariant(QStringLiteral("X")), "CHAR(5) NOT NULL COLLATE ES_ES_CI_AI "},
        {tNumeric, tcNormal, 9, 0, QVariant(0), "INTEGER DEFAULT 0 NOT NULL"},
        {tNumeric, tcNormal, 10, 0, QVariant(0), "BIGINT DEFAULT 0 NOT NULL"},
        {tNumericPositiu, tcNormal, 7, 3, QVariant(0), "NUMERIC(7,3) DEFAULT 0 NOT NULL"},
        {tMoneda, tcNormal, 15, 0, QVariant(0), "NUMERIC(15,0) DEFAULT 0 NOT NULL"},
        {tMoneda, tcNormal, 13, 2, QVariant::fromValue(Money::fromString(u"12.5")),
         "NUMERIC(13,2) DEFAULT 12.5 NOT NULL"},
        {tSubcompte, tcNormal, 8, 0, QVariant(0), "INTEGER DEFAULT 0 NOT NULL"},
        {tNumeric, tcAdmetNull, 4, 0, QVariant(7), "INTEGER DEFAULT 7"},
        {tNumeric, tcAdmetNull, 4, 0, QVariant(), "INTEGER"},
        {tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(0), "BIGINT NOT NULL"},
        {tMemorandum, tcNormal, 10, 0, QVariant(1), "BLOB SUB_TYPE BINARY SEGMENT SIZE 20"},
        {tMemorandum, tcPrimarykey, 10, 0, QVariant(), "BLOB SUB_TYPE BINARY SEGMENT SIZE 20"},
        {tData, tcNormal, 8, 0, QVariant(QDate(2018, 3, 5)), "DATE DEFAULT '03/05/2018'"},
        {tData, tcNormal, 8, 0, QVariant(), "DATE"},
        {tHora, tcNormal, 6, 0, QVariant(), "TIME"},
        {tDataHora, tcAdmetNull, 8, 0, QVariant(), "TIMESTAMP"},
    };
    // The three parts together give the complete column text. The next test asks for them
    // separately.
    const auto tots = tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault) | te_tdc_Default | te_tdc_Collate;
    // The name CAMPO occurs in no expected text: the function returns what follows the column
    // name, and the caller has to write the name itself.
    for (const tCasColumna& cas : casos) {
        EXPECT_EQ(tM72FireBirdDDL::DonaCadenaDefincioCamp(QStringLiteral("CAMPO"), cas.Tipus,
                                                          cas.Constraints, cas.Longitud,
                                                          cas.Decimals, cas.Defecte, tots)
                      .toStdString(),
                  cas.Esperat)
            << "type " << cas.Tipus << ", constraint " << cas.Constraints;
    }
}

// Covers requests for a part of the column text. The default asked alone comes without the type
// and with a leading blank, so it can be appended to other text; for a key column it is an empty
// string, since keys have no default.
TEST(FireBirdDDLTest, ColumnTextKeepsOnlyTheAskedParts)
{
    const auto tipus = tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault);
    const auto nomesDefault = tM72DriverTipusDefCamp(te_tdc_Default);
    const auto tipusICollate = tipus | te_tdc_Collate;
    const auto defaultICollate = nomesDefault | te_tdc_Collate;
    // Length and decimals are the same for all rows, 6 and 0, which is why the types read CHAR(6)
    // and INTEGER. NOT NULL counts as part of the type: the numeric row keeps it although its
    // default of 3 was not asked for. An empty set of parts still gives the bare type.
    struct tCas {
        tM72TipusDada Tipus;
        tM72Constraints Constraints;
        QVariant Defecte;
        tM72DriverTipusDefCamp Info;
        const char* Esperat;
    } casos[] = {
        {tCaracter, tcNormal, QVariant(), nomesDefault, " DEFAULT ''"},
        {tCaracter, tcPrimarykey, QVariant(), nomesDefault, ""},
        {tNumeric, tcNormal, QVariant(3), nomesDefault, " DEFAULT 3"},
        {tCaracter, tcNormal, QVariant(), tipus, "CHAR(6)"},
        {tNumeric, tcNormal, QVariant(3), tipus, "INTEGER NOT NULL"},
        {tCaracter, tcNormal, QVariant(), tipusICollate, "CHAR(6) COLLATE ES_ES_CI_AI "},
        // The type stays whenever the parts asked are not the default alone.
        {tCaracter, tcNormal, QVariant(), defaultICollate, "CHAR(6) DEFAULT '' COLLATE ES_ES_CI_AI "},
        {tCaracter, tcNormal, QVariant(), tM72DriverTipusDefCamp(), "CHAR(6)"},
    };
    // The parts are printed as a number in the failure message, since several rows share the same
    // type and could not be told apart otherwise.
    for (const tCas& cas : casos) {
        EXPECT_EQ(tM72FireBirdDDL::DonaCadenaDefincioCamp(QString(), cas.Tipus, cas.Constraints, 6, 0,
                                                          cas.Defecte, cas.Info)
                      .toStdString(),
                  cas.Esperat)
            << "parts " << cas.Info.toInt() << ", type " << cas.Tipus;
    }
}

// Dates are written month first, so 5 March 2018 becomes 03/05/2018. The second date settles the
// order, because 31 cannot be a month. A date with a time loses the time: 17:45 does not appear.
// An apostrophe inside a text is doubled, or it would end the literal early.
TEST(FireBirdDDLTest, ConstantsAreFirebirdLiterals)
{
    ComprovaConstants(tM72FireBirdDDL::DonaValorConstantCamp,
                      {
                          {QVariant(QDate(2018, 3, 5)), "'03/05/2018'"},
                          {QVariant(QDate(2024, 12, 31)), "'12/31/2024'"},
                          {QVariant(QDateTime(QDate(2018, 3, 5), QTime(17, 45))), "'03/05/2018'"},
                          {QVariant(QStringLiteral("O'Neil")), "'O''Neil'"},
                      });
    ComprovaConstants(tM72FireBirdDDL::DonaValorConstantCamp, cConstantsComunes);
}

// A tBoolea column has no Firebird form here, and generation must stop with an error instead of
// writing a table that lacks the column or has a wrong type.
TEST(FireBirdDDLTest, YesNoFieldsStopTheGeneration)
{
    ComprovaCampSiNoAturaLaTaula(tM72FireBirdDDL::DonaDDLCrearTaula);
    for (const auto info : {tM72DriverTipusDefCamp(te_tdc_Default),
                            tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault)}) {
        // Default alone and type alone are tried one after the other, so neither request can let
        // the type through. The message text is compared too, and an exception raised for another
        // reason would not pass.
        EXPECT_EQ(MissatgeDe([&] {
                      tM72FireBirdDDL::DonaCadenaDefincioCamp(QString(), tBoolea, tcNormal, 1, 0,
                                                              QVariant(), info);
                  }),
                  QStringLiteral("Falta caso de tipo"));
    }
}

// The trigger numbers a row when it arrives without a key, then stores that key in the
// USER_SESSION context under q9lastinsertid. Context values of this kind belong to one connection,
// so the inserting connection can read its own last key without seeing those of others.
TEST(FireBirdDDLTest, GeneratorKeyOfTheSiiRecordTablesLeavesTheNewKeyInTheSession)
{
    const tM72DefTaula taula = Taula(QStringLiteral("TXSIIA"),
                                     {{"R_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(0)},
                                      {"R_NIF", tCaracter, tcNormal, 9, 0, QVariant()}});
    // The generator statement follows the closing ");" with no line break. The terminator is
    // switched to ^ before the trigger because its body contains semicolons, which would otherwise
    // cut the statement in pieces, and it is switched back at the end. Names are joined from table
    // and field: TXSIIA and R_ID give TXSIIA_R_ID_GEN and BI_TXSIIA_R_ID.
    EXPECT_EQ(DDL(taula, cEstructura),
              CRLF("CREATE TABLE TXSIIA (R_ID BIGINT NOT NULL,R_NIF CHAR(9) DEFAULT '' COLLATE ES_ES_CI_AI ,\n"
                   "CONSTRAINT PK_TXSIIA\n"
                   "PRIMARY KEY (R_ID)\n"
                   ");CREATE GENERATOR TXSIIA_R_ID_GEN;\n"
                   "SET TERM ^ ;\n"
                   "CREATE TRIGGER BI_TXSIIA_R_ID FOR TXSIIA\n"
                   "ACTIVE BEFORE INSERT\n"
                   "POSITION 0\n"
                   "AS\n"
                   "BEGIN\n"
                   "  IF (NEW.R_ID IS NULL) THEN\n"
                   "      BEGIN\n"
                   "      NEW.R_ID = GEN_ID(TXSIIA_R_ID_GEN, 1);\n"
                   "      rdb$set_context('USER_SESSION', 'q9lastinsertid', NEW.R_ID);\n"
                   "      END\n"
                   "END^\n"
                   "\n"
                   "SET TERM ; ^\n"));
    // The generator belongs to the structure.
    EXPECT_EQ(DDL(taula, cProcessos), "");
}

// For a table outside the group that records its key, the session line is missing and the IF holds
// a single assignment, so the inner BEGIN and END disappear as well.
TEST(FireBirdDDLTest, GeneratorKeyOfOtherTablesOnlyNumbersTheRow)
{
    // Only the first auto-numbered field gets a generator.
    const tM72DefTaula taula = Taula(QStringLiteral("TXOTHER"),
                                     {{"R_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, QVariant(0)},
                                      {"R_ID2", tNumeric, tcPrimaryKeyGenerator, 9, 0, QVariant(0)}});
    // Both fields form the primary key and are NOT NULL, but the trigger fills in R_ID alone. An
    // insert into such a table has to supply R_ID2 itself.
    EXPECT_EQ(DDL(taula, cEstructura),
              CRLF("CREATE TABLE TXOTHER (R_ID INTEGER NOT NULL,R_ID2 INTEGER NOT NULL,\n"
                   "CONSTRAINT PK_TXOTHER\n"
                   "PRIMARY KEY (R_ID,R_ID2)\n"
                   ");CREATE GENERATOR TXOTHER_R_ID_GEN;\n"
                   "SET TERM ^ ;\n"
                   "CREATE TRIGGER BI_TXOTHER_R_ID FOR TXOTHER\n"
                   "ACTIVE BEFORE INSERT\n"
                   "POSITION 0\n"
                   "AS\n"
                   "BEGIN\n"
                   "  IF (NEW.R_ID IS NULL) THEN\n"
                   "      NEW.R_ID = GEN_ID(TXOTHER_R_ID_GEN, 1);\n"
                   "END^\n"
                   "\n"
                   "SET TERM ; ^\n"));
}

// Foreign keys are written as ALTER TABLE statements after the table, not inside CREATE TABLE, so
// the tables they refer to may be created later than this one.
TEST(FireBirdDDLTest, ForeignKeysWithCascadedAndPlainDeletes)
{
    ComprovaForeignKeys(tM72FireBirdDDL::DonaDDLCrearTaula);
    // With the structure, the first ALTER follows the table's ");" directly.
    const tM72DefTaula taula = Taula(QStringLiteral("TAB"),
                                     {{"F1", tNumeric, tcPrimarykey, 4, 0, QVariant()}}, cForeignKeysTAB);
    // Line breaks are converted in the two parts separately and the results joined, which shows
    // that nothing, not even a line break, stands between them.
    EXPECT_EQ(DDL(taula, cTot),
              CRLF("CREATE TABLE TAB (F1 INTEGER NOT NULL,\nCONSTRAINT PK_TAB\nPRIMARY KEY (F1)\n);")
                  + CRLF(cDDLForeignKeysTAB));
}

// The constraint name joins FOREIGN_KEY_, the table and the field without separators. For
// CORRESPGES and G_USUARIO that is 12 + 10 + 9 = 31 characters, exactly the longest identifier
// Firebird accepted before version 4. In the definition the bar parts the local field from the
// referenced table; the leading star is not copied to the SQL, and this key gets both cascades.
TEST(FireBirdDDLTest, ForeignKeyConstraintNamesAreCutTo31Characters)
{
    const tM72DefTaula correspges = Taula(QStringLiteral("CORRESPGES"), {},
                                          QStringLiteral("*G_USUARIO|USUARIOS(U_CODIGO)"));
    EXPECT_EQ(DDL(correspges, cProcessos), CRLF("ALTER TABLE CORRESPGES\n"
                                                "ADD CONSTRAINT FOREIGN_KEY_CORRESPGESG_USUARIO\n"
                                                "FOREIGN KEY (G_USUARIO)\n"
                                                "REFERENCES USUARIOS(U_CODIGO)\n"
                                                "ON DELETE CASCADE\n"
                                                "ON UPDATE CASCADE;\n"));
    // This name has 12 + 5 + 9 = 26 characters and must appear whole. The search includes the line
    // breaks on both sides, so a longer or shortened name would not match. The field list is empty
    // because a processes-only run reads the keys from the definition text.
    const tM72DefTaula llarga = Taula(QStringLiteral("KVLIN"), {},
                                      QStringLiteral("L_NUM_PRO|KVPRO(P_NUMERO)"));
    EXPECT_NE(DDL(llarga, cProcessos).find("\r\nADD CONSTRAINT FOREIGN_KEY_KVLINL_NUM_PRO\r\n"),
              std::string::npos);
}

// The index has to come after the terminator is back to a semicolon, because its statement ends in
// one. Placed before that line, it would run together with whatever follows up to the next ^.
TEST(FireBirdDDLTest, SpoolerGetsItsIndexAfterTheGenerator)
{
    const tM72DefTaula spooler = Taula(QStringLiteral("SPOOLER"),
                                       {{"S_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, QVariant(0)},
                                        {"S_ESTADO", tCaracter, tcNormal, 1, 0, QVariant()},
                                        {"S_DIAHORAO", tDataHora, tcAdmetNull, 8, 0, QVariant()}});
    EXPECT_EQ(DDL(spooler, cTot),
              CRLF("CREATE TABLE SPOOLER (S_ID INTEGER NOT NULL,S_ESTADO CHAR(1) DEFAULT '' COLLATE "
                   "ES_ES_CI_AI ,S_DIAHORAO TIMESTAMP,\n"
                   "CONSTRAINT PK_SPOOLER\n"
                   "PRIMARY KEY (S_ID)\n"
                   ");CREATE GENERATOR SPOOLER_S_ID_GEN;\n"
                   "SET TERM ^ ;\n"
                   "CREATE TRIGGER BI_SPOOLER_S_ID FOR SPOOLER\n"
                   "ACTIVE BEFORE INSERT\n"
                   "POSITION 0\n"
                   "AS\n"
                   "BEGIN\n"
                   "  IF (NEW.S_ID IS NULL) THEN\n"
                   "      NEW.S_ID = GEN_ID(SPOOLER_S_ID_GEN, 1);\n"
                   "END^\n"
                   "\n"
                   "SET TERM ; ^\n"
                   "CREATE INDEX SPOOLER_IDX2 ON SPOOLER (S_ESTADO,S_DIAHORAO,S_ID);\n"));
}

// Pairs table names with the extra statements they get. The SPOOLER2 row expects nothing, which
// shows that the name has to match as a whole and a common beginning is not enough.
TEST(FireBirdDDLTest, IndexAndViewAdditions)
{
    ComprovaAddicions(tM72FireBirdDDL::DonaDDLCrearTaula, cAddicionsComunes);
    ComprovaAddicions(tM72FireBirdDDL::DonaDDLCrearTaula, {{"SPOOLER2", ""}});
}

// The frame lines of the procedure and trigger blocks, in order: the script runner splits
// the text by them, so their variants and places are part of the contract.
std::vector<std::string> LiniesDeMarc(const std::string& parText)
{
    // Built once and kept for later calls. The last alternative is empty, so blank lines match
    // too; they are the "" entries in the expected lists, including blank lines found inside a
    // procedure body. Patterns are anchored at both ends, so an indented statement in a body is
    // not taken for a frame line.
    static const QRegularExpression marc(QStringLiteral(
        "^(SET TERM.*|END\\^|CREATE TRIGGER .*|ACTIVE .*|POSITION .*|(RE)?CREATE PROCEDURE.*|"
        "CREATE (DESC )?INDEX .*|)$"));
    return LiniesQueCasen(parText, marc, false);
}

// Compares the frame lines exactly, spacing included: both "SET TERM ^;" and "SET TERM ^ ;" occur,
// and one line ends in a blank. Tidying these texts in the generator changes the result here.
TEST(FireBirdDDLTest, ProcedureAndTriggerBlocksKeepTheirFrames)
{
    using L = std::vector<std::string>;
    // The rows also show which table carries which object. KVMOV brings triggers for KVLIN besides
    // its own, so KVLIN must exist before the processes of KVMOV run. KVSMA creates MODIFKVLIN,
    // which a KVMOV trigger calls, so KVSMA has to come earlier in the list of tables. Within
    // LMREL the procedure PLANNING comes before the triggers.
    struct tCas {
        const char* Taula;
        L Marc;
    } casos[] = {
        {"KVLIN",
         {"CREATE DESC INDEX KVLIN_IDX2 ON KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA);", "",
          "SET TERM ^;", "RECREATE PROCEDURE KVLINANT", "END^", "", "SET TERM ; ^", ""}},
        {"KVFAC",
         {"", "SET TERM ^;", "RECREATE PROCEDURE KVFACANT", "END^", "", "SET TERM ; ^",
          "", "SET TERM ^ ;", "RECREATE PROCEDURE MODIFKVFAC (", "END^", "SET TERM ; ^",
          "", "SET TERM ^ ;", "CREATE TRIGGER KVFAC_DELETE_UPDATE FOR KVFAC",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "END^", "", "SET TERM ; ^",
          "", "SET TERM ^ ;", "CREATE TRIGGER KVFAC_UPDATE_INSERT FOR KVFAC",
          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "END^", "", "SET TERM ; ^", ""}},
        {"KVSMA",
         {"", "SET TERM ^ ;", "RECREATE PROCEDURE MODIFKVLIN (", "", "", "", "", "END^",
          "SET TERM ; ^", "SET TERM ^ ;", "RECREATE PROCEDURE MODIFPCP (", "END^",
          "SET TERM ; ^", ""}},
        {"KVMOV",
         {"", "SET TERM ^ ;", "CREATE TRIGGER KVLIN_DELETE_UPDATE FOR KVLIN",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "END^", "", "SET TERM ; ^",
          "", "SET TERM ^ ;", "CREATE TRIGGER KVLIN_UPDATE_INSERT FOR KVLIN",
          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "END^", "", "SET TERM ;",
          "", "SET TERM ^ ;", "CREATE TRIGGER DELETE_UPDATE FOR KVMOV",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "END^", "", "SET TERM ; ^",
          "", "SET TERM ^ ;", "CREATE TRIGGER SUM_INSERT_UPDATE FOR KVMOV",
          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "END^", "", "SET TERM ; ^ ", ""}},
        {"KVTIK",
         {"", "SET TERM ^ ;", "CREATE TRIGGER KVTIK_DELETE_UPDATE FOR KVTIK",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "END^", "", "SET TERM ; ^",
          "", "SET TERM ^ ;", "CREATE TRIGGER KVTIK_INSERT_UPDATE FOR KVTIK",
          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "END^", "", "SET TERM ; ^", ""}},
        {"LGASS",
         {"CREATE INDEX LGASS_SBC ON LGASS (A_SUBCNTA);", "SET TERM ^ ;",
          "CREATE TRIGGER ACT_A_CODIGOBD FOR LGASS", "ACTIVE BEFORE INSERT OR UPDATE POSITION 0",
          "END^", "SET TERM ^ ;", "CREATE TRIGGER SUM_DELETE_UPDATE FOR LGASS",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 1", "END^", "SET TERM ; ^", "SET TERM ^ ;",
          "CREATE TRIGGER SUM_INSERT_UPDATE FOR LGASS", "ACTIVE BEFORE INSERT OR UPDATE POSITION 2",
          "END^", "SET TERM ;", ""}},
        {"LGN43",
         {"SET TERM ^ ;", "CREATE TRIGGER SLD_DELETE_UPDATE FOR LGN43",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 1", "END^", "SET TERM ; ^", "SET TERM ^ ;",
          "CREATE TRIGGER SLD_INSERT_UPDATE FOR LGN43", "ACTIVE BEFORE INSERT OR UPDATE POSITION 2",
          "END^", "SET TERM ; ^", ""}},
        {"LMREL",
         {"SET TERM ^", "CREATE PROCEDURE PLANNING (", "", "", "END^", "SET TERM ; ^",
          "SET TERM ^ ;", "CREATE TRIGGER LMPLA_ADD FOR LMREL", "ACTIVE AFTER INSERT OR UPDATE POSITION 1",
          "END^", "SET TERM ; ^", "SET TERM ^ ;", "CREATE TRIGGER LMPLA_DEL FOR LMREL",
          "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "END^", "SET TERM ; ^", "SET TERM ^ ;",
          "RECREATE PROCEDURE REC_PLAN (", "END^", "SET TERM ; ^", ""}},
    };
    // Definitions without fields are enough, because the process blocks are chosen by the table
    // name.
    for (const tCas& cas : casos)
        EXPECT_EQ(LiniesDeMarc(DDL(Taula(QLatin1String(cas.Taula), {}), cProcessos)), cas.Marc) << cas.Taula;
}

// An update is booked as a withdrawal of the old row followed by an entry of the new one. The
// trigger at position 0 passes the OLD amounts negated and the one at position 1 passes the NEW
// amounts: changing 100 to 130 sends -100 and then 130, a net 30. A delete fires just the first
// and an insert just the second.
TEST(FireBirdDDLTest, TriggerBodiesCallTheProceduresWithTheRowValues)
{
    // The fragment runs from AS to END^, so it proves that the body consists of this one call.
    // Each amount carries its own minus sign; losing one would add that amount instead of taking
    // it off.
    const std::string kvfac = DDL(Taula(QStringLiteral("KVFAC"), {}), cProcessos);
    EXPECT_NE(kvfac.find(CRLF("AS\nBEGIN\n EXECUTE PROCEDURE MODIFKVFAC OLD.F_CANAL,OLD.F_NUM_CLI,"
                              "OLD.F_NUM_PRO,-OLD.F_B_IMPO1-OLD.F_B_IMPO2-OLD.F_B_IMPO3,-OLD.F_IMP_BEN;\n"
                              "END^\n")),
              std::string::npos);
    EXPECT_NE(kvfac.find(CRLF("AS\nBEGIN\n  EXECUTE PROCEDURE MODIFKVFAC NEW.F_CANAL,NEW.F_NUM_CLI,"
                              "NEW.F_NUM_PRO,NEW.F_B_IMPO1+NEW.F_B_IMPO2+NEW.F_B_IMPO3,NEW.F_IMP_BEN;\n"
                              "END^\n")),
              std::string::npos);
    // Arguments go to PLANNING by position. Two neighbours of the same type, such as the two
    // dates, could be swapped without any error from the engine, so the full order is fixed here.
    const std::string lmrel = DDL(Taula(QStringLiteral("LMREL"), {}), cProcessos);
    EXPECT_NE(lmrel.find(CRLF("AS\nBEGIN\nEXECUTE PROCEDURE PLANNING 1,OLD.R_F_ENTRADA,OLD.R_F_SALIDA,"
                              "OLD.R_HAB_TIPO,OLD.R_HAB_NUM,OLD.R_HAB_CANT,OLD.R_SIGNO,OLD.R_NUMERO,"
                              "OLD.R_LINEA,OLD.R_STATUS,OLD.R_STAT_HAB,'';\nEND^\n")),
              std::string::npos);
    // The local variable has to be declared between AS and BEGIN, as the procedural language
    // demands. It is then passed to MODIFKVLIN as the sixth argument, right after NEW.O_ALMACEN_E.
    const std::string kvmov = DDL(Taula(QStringLiteral("KVMOV"), {}), cProcessos);
    EXPECT_NE(kvmov.find(CRLF("AS\nDECLARE VARIABLE ALMACEN_S INTEGER;\nBEGIN\n")), std::string::npos);
    EXPECT_NE(kvmov.find("  EXECUTE PROCEDURE MODIFKVLIN NEW.O_CANAL,NEW.O_SERIE,NEW.O_CODIGO,NEW.O_FECH_DOC,"
                         "NEW.O_ALMACEN_E,ALMACEN_S,NEW.O_PARTIDA,NEW.O_ST_STOCK,NEW.O_CANTIDAD,0,"
                         "CAST(NEW.O_CAJAS AS CHAR(13));\r\n"),
              std::string::npos);
}

// These procedures query the previous year's database through EXECUTE STATEMENT text and an
// external data source, whose file name they work out from the name of the current database.
TEST(FireBirdDDLTest, PreviousYearProceduresReadTheSameTableOfTheYearBefore)
{
    const std::string kvfac = DDL(Taula(QStringLiteral("KVFAC"), {}), cProcessos);
    // The returned columns of KVFACANT stand on one line.
    EXPECT_NE(kvfac.find("\r\nRETURNS (F_CANAL CHAR, F_SERIE CHAR, F_NUM_FAC INTEGER, F_FECH_FAC DATE, "),
              std::string::npos);
    EXPECT_NE(kvfac.find(", F_IMP_BEN NUMERIC(11,2), F_STATUS INTEGER)\r\nAS\r\n"), std::string::npos);
    // The apostrophe after KVFAC closes the quoted SQL text, so the query reads the table of the
    // same name in the database held by NOMBASE and not the local one.
    EXPECT_NE(kvfac.find(" FROM KVFAC'\r\n    ON EXTERNAL DATA SOURCE NOMBASE\r\n"), std::string::npos);
    const std::string kvlin = DDL(Taula(QStringLiteral("KVLIN"), {}), cProcessos);
    EXPECT_NE(kvlin.find(CRLF("RECREATE PROCEDURE KVLINANT\nRETURNS (\n  L_CANAL CHAR(2),\n  L_SERIE CHAR,\n")),
              std::string::npos);
    EXPECT_NE(kvlin.find(CRLF("  L_USUARIO CHAR(10))\nAS\nDECLARE VARIABLE NOMBASE VARCHAR(255);\n")),
              std::string::npos);
    // The year is found by counting from the end of the file name. For TX_2019_0001.GDB the last
    // 13 characters are 2019_0001.GDB: LEFT keeps everything before them, SUBSTRING takes 2019,
    // which becomes 2018, and RIGHT adds the last 9, _0001.GDB. The result is TX_2018_0001.GDB.
    // This holds as long as the name ends in a four-digit year, an underscore, four digits and a
    // three-letter extension.
    EXPECT_NE(kvlin.find("LEFT(MON$DATABASE_NAME,CHAR_LENGTH(MON$DATABASE_NAME)-13) || "
                         "CAST(CAST(SUBSTRING(MON$DATABASE_NAME FROM CHAR_LENGTH(MON$DATABASE_NAME)-12 FOR 4) "
                         "AS INTEGER)-1 AS VARCHAR(4)) || RIGHT(MON$DATABASE_NAME,9)"),
              std::string::npos);
}

// ---------------------------------------------------------------------------------------
// The scripts on real embedded databases, run by the program's own script runner.

class FireBirdDDLDbTest : public FirebirdTest {
protected:
    // A company-style database with the tables created as the program does: every
    // structure first, then every table's processes in the same order.
    void CreaBaseDades(const QString& parFitxer, const QList<tM72DefTaula>& parTaules)
    {
        // No database is named in the parameters. The CREATE DATABASE statement below names the
        // file, and the scripts after it run on the same connection.
        bd.Params() << QStringLiteral("DriverID=FB") << QStringLiteral("User_Name=SYSDBA");
        bd.ExecuteScript(QStringLiteral("CREATE DATABASE '%1' DEFAULT CHARACTER SET ISO8859_1;")
                             .arg(root.file(parFitxer)));
        // Two passes are needed because processes reach across tables: a foreign key may point to
        // a table further down the list, and KVMOV puts triggers on KVLIN. The caller's order
        // still counts in the second pass, where a procedure must exist before a trigger that
        // calls it.
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72FireBirdDDL::DonaDDLCrearTaula(taula, te_edEstructura));
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72FireBirdDDL::DonaDDLCrearTaula(taula, te_edProcessos));
    }

    // Gives the first row as texts, so expected values are written as strings whatever the column
    // type.
    std::vector<std::string> Fila(const QString& parSQL) { return PrimeraFilaEnTextes(bd, parSQL); }

    // The tests use this one connection from creation to the last query. The key left in the
    // session could not be read through another one.
    DbConnection bd;
};

// Supplies the engine's own SQL to checks that do not depend on the engine. Values are matched by
// position, so the order must follow the members of tConsultesMotor. The inner ORDER BY settles
// the order in which LIST joins the codes, and %1 is a place for the caller to fill in.
const tConsultesMotor cConsultesFireBird{
    QStringLiteral("SELECT LIST(Y_ALMACEN || '=' || Y_EXISTEN) FROM KVSMA WHERE Y_CODIGO = 'ART1'"),
    QStringLiteral("SELECT LIST(A_CODIGOBD, '') FROM (SELECT A_CODIGOBD FROM LGASS ORDER BY A_NUM_DOCN)"),
    QStringLiteral("SELECT CAST(SUBSTRING(P_PLANING FROM 1 FOR 60) AS VARCHAR(60)), "
                   "CAST(SUBSTRING(P_NOMBRES FROM 61 FOR 60) AS VARCHAR(60)) "
                   "FROM LMPLA WHERE P_TIP_HAB = 'DB' AND P_NUM_HAB = '%1'"),
    // The procedure answers one row when it applied the reservations.
    [](DbConnection& parBd, int parAplicaReserves) {
        // Selecting from REC_PLAN is what executes it, and COUNT(*) reads its rows to the end so
        // that it runs completely. Changes it makes last only after the commit.
        parBd.StartTransaction();
        EXPECT_EQ(PrimeraFilaEnTextes(parBd, QStringLiteral("SELECT COUNT(*) FROM REC_PLAN(%1)").arg(parAplicaReserves)),
                  V({parAplicaReserves ? "1" : "0"}));
        parBd.Commit();
    }};

// Runs the generated triggers for real: numbering with and without a key given, and the key left
// in the session.
TEST_F(FireBirdDDLDbTest, GeneratorKeysNumberTheRowsAndSiiTablesLeaveTheKeyInTheSession)
{
    CreaBaseDades(QStringLiteral("M72CORRESPONDENCIA.GDB"),
                  {TaulaCompacta(QStringLiteral("SPOOLER"), QStringLiteral("S_ID:N9G S_ESTADO:C1 S_DIAHORAO:D8U")),
                   TaulaCompacta(QStringLiteral("TXSIIA"), QStringLiteral("R_ID:N10G R_NIF:C9"))});
    bd.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ESTADO) VALUES ('P')"));
    // A row that brings its own key is left alone and draws nothing from the generator. The
    // inserts before and after it therefore get 1 and 2, and the ordered list reads 1P,2P,40E.
    bd.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO) VALUES (40, 'E')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ESTADO) VALUES ('P')"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT LIST(S_ID || S_ESTADO, ',') FROM (SELECT S_ID, S_ESTADO FROM SPOOLER ORDER BY S_ID)")),
              V({"1P,2P,40E"}));
    EXPECT_EQ(Fila(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'SPOOLER_IDX2'")),
              V({"1"}));

    bd.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_NIF) VALUES ('B12345678')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_NIF) VALUES ('A00000000')"));
    // After two inserts the session holds the later key, 2, which is also the highest in the
    // table. An old value left from the first insert would show as 1.
    EXPECT_EQ(Fila(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'q9lastinsertid'), MAX(R_ID) FROM TXSIIA")),
              V({"2", "2"}));
}

// Adds a scenario as parameter to the database fixture. The scenario brings its tables and its
// check, and the fixture brings the connection.
class FireBirdDDLEscenariTest : public FireBirdDDLDbTest, public ::testing::WithParamInterface<tEscenariMotor> {};

TEST_P(FireBirdDDLEscenariTest, OnACompanyDatabase)
{
    // The ending _2019_0001.GDB is needed: the previous-year procedures cut the year out of the
    // last 13 characters of the database name.
    CreaBaseDades(QLatin1String(GetParam().Programa) + QStringLiteral("_2019_0001.GDB"), GetParam().Taules());
    GetParam().Comprova(bd, cConsultesFireBird);
}

INSTANTIATE_TEST_SUITE_P(Escenaris, FireBirdDDLEscenariTest, ::testing::ValuesIn(cEscenarisMotor), NomEscenariMotor);

} // namespace
