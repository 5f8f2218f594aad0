/*
 * Compares the SQL text tM72MySQLDDL builds from table definitions with literal expectations, then
 * runs the generated scripts on a MariaDB server. The text tests pass small tables through DDL,
 * Processos or Columna and match whole strings, prefixes or fragments, with CRLF giving the
 * expected text the line ends the generator emits. LiniesDeMarc then reduces a script to its
 * framing lines, so the delimiters are checked apart from the statement bodies. The database tests
 * create the tables first and their procedures and triggers second, then hand the open connection
 * to a scenario together with the MySQL form of its queries.
 */
#include "DDLEscenarisProva.h"
#include "DDLTestTables.h"
#include "DbConnection.h"
#include "M72.BD.MySQL.DDL.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"
#include "Money.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <functional>

namespace {

// Returns std::string so that a failed comparison prints as readable text. parElements picks the
// part of the script: cEstructura gives the CREATE TABLE, cProcessos the procedures, triggers and
// extra indexes, cTot both.
std::string DDL(const tM72DefTaula& parTaula, tM72DriverElementDefs parElements)
{
    return tM72MySQLDDL::DonaDDLCrearTaula(parTaula, parElements).toStdString();
}

// A table without fields is enough here, because procedures and triggers are chosen by table name.
// The KVSMA test relies on this when it joins this text to the structure of a table that does have
// a field.
std::string Processos(const char* parTaula)
{
    return DDL(Taula(QLatin1String(parTaula), {}), cProcessos);
}

// Gives the column text as ALTER TABLE needs it, without the column name in front. The name is
// still a parameter because it can change the type, as P_NOMBRES does.
std::string Columna(tM72TipusDada parTipus, tM72Constraints parConstraints, quint16 parLongitud,
                    quint8 parDecimals, const QVariant& parDefecte, const char* parNom = "CAMPO")
{
    return tM72MySQLDDL::DonaCadenaDefincioCamp(QLatin1String(parNom), parTipus, parConstraints,
                                                parLongitud, parDecimals, parDefecte,
                                                tM72DriverTipusDefCamp(te_tdc_Default))
        .toStdString();
}

TEST(MySQLDDLTest, TableIsOneLinePerFieldThenKeyAndEngine)
{
    // Two of the fields carry less than one might expect. Key column A gets neither NOT NULL nor a
    // default, and a primary key makes it NOT NULL anyway. C is given a default of 1 that must
    // disappear, since MySQL takes no literal default on a BLOB column.
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tNumeric, tcNormal, 5, 2, QVariant(0)},
                                      {"C", tMemorandum, tcNormal, 10, 0, QVariant(1)}});
    // The comma opens the line of a following field or key instead of closing the line before, so
    // the key line can be missing without leaving a comma behind.
    EXPECT_EQ(DDL(taula, cEstructura), CRLF("CREATE TABLE `T` (\n"
                                            "`A` VARCHAR(10)\n"
                                            ",`B` DECIMAL(5,2) NOT NULL DEFAULT 0\n"
                                            ",`C` LONGBLOB\n"
                                            ",PRIMARY KEY (A)\n"
                                            ")\n"
                                            "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
    // A processes-only run of a plain table, and an empty choice, give nothing.
    EXPECT_EQ(DDL(taula, cProcessos), "");
    EXPECT_EQ(DDL(taula, tM72DriverElementDefs()), "");
}

TEST(MySQLDDLTest, AutoIncrementKeyAndTablesWithoutKeyOrFields)
{
    // S_ID is given a default of 0, which must not reach the script: MySQL refuses a default on an
    // AUTO_INCREMENT column. Its length of 10 makes it BIGINT, while the 6 of S_ID_PS7 stays INT.
    const tM72DefTaula spooler = Taula(QStringLiteral("SPOOLER"),
                                       {{"S_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(0)},
                                        {"S_ESTADO", tCaracter, tcNormal, 1, 0, QVariant()},
                                        {"S_ID_PS7", tNumeric, tcNormal, 6, 0, QVariant(0)}});
    // The space after AUTO_INCREMENT is part of the compared text, so trimming it in the generator
    // would fail here and in the column cases below.
    EXPECT_EQ(DDL(spooler, cTot), CRLF("CREATE TABLE `SPOOLER` (\n"
                                       "`S_ID` BIGINT NOT NULL AUTO_INCREMENT \n"
                                       ",`S_ESTADO` VARCHAR(1) DEFAULT ''\n"
                                       ",`S_ID_PS7` INT NOT NULL DEFAULT 0\n"
                                       ",PRIMARY KEY (S_ID)\n"
                                       ")\n"
                                       "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
    // With no key field the PRIMARY KEY line is absent. L_DIA shows that a tcNormal date column
    // without a default gets no NOT NULL, unlike a numeric one.
    const tM72DefTaula sinClau = Taula(QStringLiteral("LOG"),
                                       {{"L_TEXTO", tCaracter, tcAdmetNull, 40, 0, QVariant()},
                                        {"L_DIA", tDataHora, tcNormal, 8, 0, QVariant()}});
    EXPECT_EQ(DDL(sinClau, cEstructura), CRLF("CREATE TABLE `LOG` (\n"
                                              "`L_TEXTO` VARCHAR(40)\n"
                                              ",`L_DIA` DATETIME\n"
                                              ")\n"
                                              "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
    // An empty field list leaves the parentheses empty and does not stop the generation.
    EXPECT_EQ(DDL(Taula(QStringLiteral("BUIDA"), {}), cEstructura),
              CRLF("CREATE TABLE `BUIDA` (\n)\nENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
}

TEST(MySQLDDLTest, ColumnTextByTypeConstraintAndDefault)
{
    // A row holds type, constraint, length, decimals, default and the expected text. Whole numbers
    // switch type at length 10: INT ends at 2147483647, so nine digits fit and ten may not.
    // Decimals above zero give DECIMAL, and tMoneda gives it even with 0 decimals. A tcNormal
    // number is NOT NULL even without a default, while text and dates are not. Text without a
    // default gets '' when tcNormal and nothing when tcAdmetNull. A tcPrimarykey column drops its
    // default.
    const tCasColumna casos[] = {
        {tCaracter, tcNormal, 20, 0, QVariant(), "VARCHAR(20) DEFAULT ''"},
        {tCaracter, tcNormal, 5, 0, QVariant(QStringLiteral("X")), "VARCHAR(5) DEFAULT 'X'"},
        {tCaracter, tcAdmetNull, 5, 0, QVariant(), "VARCHAR(5)"},
        {tCaracter, tcPrimarykey, 5, 0, QVariant(QStringLiteral("X")), "VARCHAR(5)"},
        {tNumeric, tcNormal, 9, 0, QVariant(), "INT NOT NULL"},
        {tNumeric, tcNormal, 10, 0, QVariant(), "BIGINT NOT NULL"},
        {tNumericPositiu, tcNormal, 7, 3, QVariant(0), "DECIMAL(7,3) NOT NULL DEFAULT 0"},
        {tMoneda, tcNormal, 15, 0, QVariant(0), "DECIMAL(15,0) NOT NULL DEFAULT 0"},
        {tMoneda, tcNormal, 13, 2, QVariant::fromValue(Money::fromString(u"12.5")),
         "DECIMAL(13,2) NOT NULL DEFAULT 12.5"},
        {tSubcompte, tcNormal, 8, 0, QVariant(0), "INT NOT NULL DEFAULT 0"},
        {tNumeric, tcAdmetNull, 4, 0, QVariant(7), "INT DEFAULT 7"},
        {tNumeric, tcAdmetNull, 4, 0, QVariant(), "INT"},
        {tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(0), "BIGINT NOT NULL AUTO_INCREMENT "},
        {tNumeric, tcPrimarykey, 2, 0, QVariant(0), "INT"},
        {tMemorandum, tcNormal, 10, 0, QVariant(1), "LONGBLOB"},
        {tData, tcNormal, 8, 0, QVariant(QDate(2018, 3, 5)), "DATE DEFAULT '2018-03-05'"},
        {tData, tcNormal, 8, 0, QVariant(), "DATE"},
        {tHora, tcNormal, 6, 0, QVariant(), "TIME"},
        {tDataHora, tcAdmetNull, 8, 0, QVariant(), "DATETIME"},
    };
    // Checks each case by both routes, the lone column text and a one-field CREATE TABLE, so the
    // two cannot drift apart.
    for (const tCasColumna& cas : casos) {
        // The whole definition comes back whatever parts are asked.
        EXPECT_EQ(Columna(cas.Tipus, cas.Constraints, cas.Longitud, cas.Decimals, cas.Defecte), cas.Esperat)
            << "type " << cas.Tipus << ", constraint " << cas.Constraints;
        // A CREATE TABLE column carries the same text after its name.
        const tM72DefTaula taula = Taula(QStringLiteral("T"), {{"CAMPO", cas.Tipus, cas.Constraints,
                                                                cas.Longitud, cas.Decimals, cas.Defecte}});
        // The line ends on both sides make this an exact match of the line. Without the last one,
        // an expected DATE would also be found inside DATETIME, and INT inside INT NOT NULL.
        EXPECT_NE(DDL(taula, cEstructura).find("\r\n`CAMPO` " + std::string(cas.Esperat) + "\r\n"),
                  std::string::npos)
            << cas.Esperat;
    }
}

TEST(MySQLDDLTest, GuestNamesOfThePlanningAreText)
{
    // Keeps the field the same and varies the table name alone, so a different type in the result
    // can come from nothing else.
    const auto noms = [](const char* parTaula) {
        return DDL(Taula(QLatin1String(parTaula), {{"P_NOMBRES", tMemorandum, tcNormal, 10, 0, QVariant(1)}}),
                   cEstructura);
    };
    // Within CREATE TABLE the table counts too: P_NOMBRES is LONGTEXT in LMPLA, but in LMREL it
    // keeps the usual LONGBLOB of a tMemorandum field.
    EXPECT_NE(noms("LMPLA").find("\r\n`P_NOMBRES` LONGTEXT\r\n"), std::string::npos);
    EXPECT_NE(noms("LMREL").find("\r\n`P_NOMBRES` LONGBLOB\r\n"), std::string::npos);
    // The column text for ALTER TABLE goes by the field name alone.
    EXPECT_EQ(Columna(tMemorandum, tcNormal, 10, 0, QVariant(), "P_NOMBRES"), "LONGTEXT");
    // The counter-case: another tMemorandum field name stays binary.
    EXPECT_EQ(Columna(tMemorandum, tcNormal, 10, 0, QVariant(), "P_PLANING"), "LONGBLOB");
}

TEST(MySQLDDLTest, ConstantsAreMySQLLiterals)
{
    // A QDateTime loses its time, so 2024-12-31 17:45 becomes '2024-12-31'. By default MySQL reads
    // a backslash inside a string as an escape, so backslashes and both kinds of quote get one in
    // front: O'Brien\x is written 'O\'Brien\\x'. The literals here look longer because C++ needs
    // its own escapes on top.
    ComprovaConstants(tM72MySQLDDL::DonaValorConstantCamp,
                      {
                          {QVariant(QDate(2018, 3, 5)), "'2018-03-05'"},
                          {QVariant(QDateTime(QDate(2024, 12, 31), QTime(17, 45))), "'2024-12-31'"},
                          {QVariant(QStringLiteral("O'Brien\\x")), "'O\\'Brien\\\\x'"},
                          {QVariant(QStringLiteral("say \"hi\"")), "'say \\\"hi\\\"'"},
                      });
    ComprovaConstants(tM72MySQLDDL::DonaValorConstantCamp, cConstantsComunes);
}

TEST(MySQLDDLTest, YesNoFieldsStopTheGeneration)
{
    ComprovaCampSiNoAturaLaTaula(tM72MySQLDDL::DonaDDLCrearTaula);
    // Asking for the text of a tBoolea column must end in this message. The result of Columna is
    // dropped, as the message is what counts.
    EXPECT_EQ(MissatgeDe([&] { Columna(tBoolea, tcNormal, 1, 0, QVariant()); }),
              QStringLiteral("Falta caso de tipo"));
}

TEST(MySQLDDLTest, ForeignKeysWithCascadedAndPlainDeletes)
{
    ComprovaForeignKeys(tM72MySQLDDL::DonaDDLCrearTaula);
    // The foreign key text reads as local column, bar, then the referenced table and column, which
    // are copied as they stand. The leading asterisk does not appear in the script; it goes with
    // ON DELETE CASCADE.
    const tM72DefTaula correspges = Taula(QStringLiteral("CORRESPGES"),
                                          {{"G_USUARIO", tCaracter, tcPrimarykey, 10, 0, QVariant()}},
                                          QStringLiteral("*G_USUARIO|USUARIOS(U_CODIGO)"));
    // The key is added by an ALTER TABLE after the CREATE TABLE. The constraint name joins
    // FOREIGN_KEY_, table and column with nothing between the last two, hence CORRESPGESG_USUARIO.
    EXPECT_EQ(DDL(correspges, cTot),
              CRLF("CREATE TABLE `CORRESPGES` (\n"
                   "`G_USUARIO` VARCHAR(10)\n"
                   ",PRIMARY KEY (G_USUARIO)\n"
                   ")\n"
                   "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"
                   "ALTER TABLE CORRESPGES\n"
                   "ADD CONSTRAINT FOREIGN_KEY_CORRESPGESG_USUARIO\n"
                   "FOREIGN KEY (G_USUARIO)\n"
                   "REFERENCES USUARIOS(U_CODIGO)\n"
                   "ON DELETE CASCADE\n"
                   "ON UPDATE CASCADE;\n"));
}

TEST(MySQLDDLTest, StructureAloneLeavesOutProceduresAndTriggers)
{
    // These four tables do have procedures or triggers, as the tests below show, so an exact match
    // on the structure proves that none leak into it.
    for (const char* nom : {"KVSMA", "KVFAC", "LGASS", "LMREL"}) {
        const tM72DefTaula taula = Taula(QLatin1String(nom), {{"X_ID", tNumeric, tcPrimarykey, 4, 0, QVariant(0)}});
        EXPECT_EQ(DDL(taula, cEstructura),
                  "CREATE TABLE `" + std::string(nom) + CRLF("` (\n`X_ID` INT\n,PRIMARY KEY (X_ID)\n)\n"
                                                             "ENGINE = INNODB CHARACTER SET utf8 COLLATE "
                                                             "utf8_spanish_ci;\n"))
            << nom;
    }
}

TEST(MySQLDDLTest, ProceduresNeededByATableComeBeforeIt)
{
    const tM72DefTaula kvsma = Taula(QStringLiteral("KVSMA"), {{"Y_CODIGO", tCaracter, tcPrimarykey, 13, 0, QVariant()}});
    const std::string tot = DDL(kvsma, cTot);
    // This order is allowed because MySQL does not look up the tables named in a procedure body
    // when it creates the procedure.
    EXPECT_EQ(tot, Processos("KVSMA") + DDL(kvsma, cEstructura));
    // rfind with position 0 can match at the very start and nowhere else, which makes it a prefix
    // test. The same form is used for the other long scripts.
    EXPECT_EQ(tot.rfind("CREATE PROCEDURE MODIFKVLIN\r\n(IN CANAL CHAR(2), IN SERIE CHAR, ", 0), 0u);
    EXPECT_NE(tot.find("\r\nEND;\r\nCREATE PROCEDURE MODIFPCP (\r\n  IN CANAL CHAR(2),\r\n"), std::string::npos);
    // The table must follow directly after the END; of the last procedure.
    EXPECT_NE(tot.find("\r\nEND;\r\nCREATE TABLE `KVSMA` (\r\n"), std::string::npos);
    const std::string kvfac = Processos("KVFAC");
    EXPECT_EQ(kvfac.rfind(CRLF("\nCREATE PROCEDURE MODIFKVFAC (\n  CANAL CHAR,\n  NUMCLI INT,\n  NUMPRO INT,\n"
                               "  IMPBI DECIMAL(16,2),\n  IMPBEN DECIMAL(16,2))\nBEGIN\n"),
                          0),
              0u);
    // Eight characters are two for each line end and four for END;, so the script has to stop
    // right after the block.
    EXPECT_EQ(kvfac.substr(kvfac.size() - 8), "\r\nEND;\r\n");
}

TEST(MySQLDDLTest, IndexAndViewAdditions)
{
    ComprovaAddicions(tM72MySQLDDL::DonaDDLCrearTaula, cAddicionsComunes);
    ComprovaAddicions(tM72MySQLDDL::DonaDDLCrearTaula, {{"KVLIN", ""}, {"SPOOLER", ""}});
}

TEST(MySQLDDLTest, TriggersUndoTheOldRowAndApplyTheNewOne)
{
    // Each trigger takes the old row's amount back and adds the new row's.
    const std::string afegeix = "IF ((NEW.N_MARCA='*') AND (NOT (NEW.N_SUBCNTA IS NULL)) AND (NOT (NEW.N_IMPORTE IS NULL))) "
                                "THEN\n"
                                "UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)+NEW.N_IMPORTE WHERE S_NUMERO=NEW.N_SUBCNTA;\n"
                                "END IF;\n";
    // COALESCE is needed because NULL plus or minus an amount stays NULL, and a balance never set
    // would then never move. Rows without the '*' mark, a subaccount or an amount are skipped.
    // Changing a marked row from 100 to 130 takes off 100 and adds 130, a net 30; if the
    // subaccount changes too, the 100 leaves the old one and the 130 reaches the new one.
    const std::string treu = "IF ((OLD.N_MARCA='*') AND (NOT (OLD.N_SUBCNTA IS NULL)) AND (NOT (OLD.N_IMPORTE IS NULL))) "
                             "THEN\n"
                             "UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)-(OLD.N_IMPORTE) WHERE S_NUMERO=OLD.N_SUBCNTA;\n"
                             "END IF;\n";
    // The switch to DELIMITER | lets the body hold semicolons without ending the statement. The
    // text closes by switching to | once more, so in a run of triggers that line appears twice in
    // a row.
    const auto trigger = [](const std::string& parEsdeveniment, const std::string& parCos) {
        return "DELIMITER |\nCREATE TRIGGER ACT_S_SAL_N43" + parEsdeveniment + "\nBEFORE " + parEsdeveniment
               + "\nON LGN43\nFOR EACH ROW\nBEGIN\n" + parCos + "END|\nDELIMITER ;\nDELIMITER |\n";
    };
    // An update has both an old and a new row, so it joins both bodies, with the undoing first. An
    // insert has just NEW and a delete just OLD.
    EXPECT_EQ(Processos("LGN43"),
              CRLF(trigger("INSERT", afegeix) + trigger("UPDATE", treu + afegeix) + trigger("DELETE", treu)));

    // The stock movement's outgoing warehouse is set before each call, from the row it applies.
    const std::string kvmov = Processos("KVMOV");
    // QString::arg replaces every %1, so one argument fills the trigger name and the BEFORE line.
    const char* cap = "DELIMITER |\nCREATE TRIGGER STK_KVMOV%1\nBEFORE %1\nON KVMOV\nFOR EACH ROW\nBEGIN\n"
                      "DECLARE ALMACEN_S INTEGER;\n";
    // For channel 'MA' the outgoing warehouse is passed as NULL instead of the row's own value.
    const char* magatzem = "IF (%1.O_CANAL='MA') THEN\n  SET ALMACEN_S = NULL;\nELSE\n"
                           "  SET ALMACEN_S = %1.O_ALMACEN_S;\nEND IF;\n";
    const QString magatzemVell = QString::fromLatin1(magatzem).arg(QStringLiteral("OLD"));
    const QString magatzemNou = QString::fromLatin1(magatzem).arg(QStringLiteral("NEW"));
    // %1 is the row and %2 the sign. With OLD and a minus the quantity becomes -OLD.O_CANTIDAD,
    // which cancels the earlier movement; with NEW the sign is empty.
    const char* crida = "CALL MODIFKVLIN (%1.O_CANAL,%1.O_SERIE,%1.O_CODIGO,%1.O_FECH_DOC,%1.O_ALMACEN_E,"
                        "ALMACEN_S,%1.O_PARTIDA,%1.O_ST_STOCK,%2%1.O_CANTIDAD,0,CAST(%2%1.O_CAJAS AS CHAR(13)));\n";
    // The pointer from constData is valid here because the temporary byte array lives until the
    // whole expression ends. Keeping the pointer in a variable first would leave it dangling.
    const auto bloc = [&](const char* parEsdeveniment, const QString& parCos) {
        return CRLF((QString::fromLatin1(cap).arg(QLatin1String(parEsdeveniment)) + parCos
                     + QStringLiteral("END|\nDELIMITER ;\nDELIMITER |\n"))
                        .toLatin1()
                        .constData());
    };
    const QString vell = QString::fromLatin1(crida).arg(QStringLiteral("OLD"), QStringLiteral("-"));
    const QString nou = QString::fromLatin1(crida).arg(QStringLiteral("NEW"), QString());
    // In the update block the warehouse is worked out twice. ALMACEN_S is a single variable, so
    // without the second assignment the new movement would be booked with the old row's warehouse.
    const std::string esperat = bloc("INSERT", magatzemNou + nou)
                                + bloc("UPDATE", magatzemVell + vell + magatzemNou + nou)
                                + bloc("DELETE", magatzemVell + vell);
    // Compares the beginning alone, because the triggers STK_KVLIN and FAC_KVFAC follow in the
    // same script.
    EXPECT_EQ(kvmov.substr(0, esperat.size()), esperat);

    // The invoice triggers open with an empty line.
    EXPECT_NE(kvmov.find(CRLF("DELIMITER |\n\nDELIMITER |\nCREATE TRIGGER FAC_KVFACDELETE\nBEFORE DELETE\n"
                              "ON KVFAC\nFOR EACH ROW\nBEGIN\n"
                              "CALL MODIFKVFAC (OLD.F_CANAL,OLD.F_NUM_CLI,OLD.F_NUM_PRO,"
                              "-OLD.F_B_IMPO1-OLD.F_B_IMPO2-OLD.F_B_IMPO3,-OLD.F_IMP_BEN);\n"
                              "END|\nDELIMITER ;\nDELIMITER |\n")),
              std::string::npos);
    // With BEGIN before and END| after, this matches a body made of exactly these two calls, in
    // this order.
    EXPECT_NE(kvmov.find(CRLF("BEGIN\n"
                              "CALL MODIFPCP (NEW.L_CANAL,NEW.L_CODIGO,NEW.L_FECH_DOC,NEW.L_TIPO_IVA,NEW.L_CANTIDAD,"
                              "NEW.L_P_UNIT,NEW.L_DTO,NEW.L_DTO_GEN,1);\n"
                              "CALL MODIFKVLIN (NEW.L_CANAL,NEW.L_SERIE,NEW.L_CODIGO,NEW.L_FECH_DOC,NEW.L_ALMACEN_E,"
                              "NEW.L_ALMACEN_S,NEW.L_ADIC2,NEW.L_ST_STOCK,NEW.L_CANTIDAD,NEW.L_DTO,NEW.L_ADIC1);\n"
                              "END|\n")),
              std::string::npos);
}

TEST(MySQLDDLTest, EntryLinesKeepTheSubaccountBalances)
{
    // The script has three parts in a fixed order: the procedure suma, an index, then the triggers
    // that call suma. The last check runs from the delete trigger to the end of the text, so
    // nothing may follow it.
    const std::string lgass = Processos("LGASS");
    EXPECT_EQ(lgass.rfind(CRLF("DELIMITER |\nCREATE  PROCEDURE suma\n(IN parmes int, IN parimporte decimal(13,2), "
                               "IN parsubcnta int, IN pardh char, IN parserie varchar(1), IN parbanco char)\n"
                               "MODIFIES SQL DATA\nDETERMINISTIC\nSQL SECURITY INVOKER\nBEGIN\n"),
                          0),
              0u);
    // The monthly column is chosen by series, side and month, without dynamic SQL.
    EXPECT_NE(lgass.find(CRLF("  IF parserie='_' THEN\n    IF pardh='D' THEN\n      IF parmes=1 THEN\n"
                              "        UPDATE LGSBC SET S_SUMI01_D=COALESCE(S_SUMI01_D,0)+parimporte "
                              "WHERE S_NUMERO=parsubcnta;\n      ELSEIF parmes=2 THEN\n")),
              std::string::npos);
    // Month 12 on the H side goes to S_SUMA12_H, whereas series '_' uses the S_SUMI columns. The
    // trigger must be a BEFORE one, since MySQL lets NEW be changed only before the row is
    // written. It stores 'V' as 'A', a blank or NULL as 'Z', and other codes unchanged.
    EXPECT_NE(lgass.find(CRLF("      ELSEIF parmes=12 THEN\n        UPDATE LGSBC SET S_SUMA12_H=COALESCE(S_SUMA12_H,0)"
                              "+parimporte WHERE S_NUMERO=parsubcnta;\n      END IF;\n    END IF;\n  END IF;\n"
                              "END|\nDELIMITER ;  \n;\n"
                              "CREATE INDEX LGASS_SBC ON LGASS (A_SUBCNTA);\n"
                              "DELIMITER |\nCREATE TRIGGER ACT_A_CODIGOBDINSERT\nBEFORE INSERT\nON LGASS\n"
                              "FOR EACH ROW\nBEGIN\n"
                              "  IF NEW.a_codigo='V' THEN\n    SET NEW.a_codigobd='A';\n"
                              "  ELSEIF NEW.a_codigo=' ' THEN\n    SET NEW.a_codigobd='Z';\n"
                              "  ELSEIF (NEW.a_codigo IS NULL) THEN\n    SET NEW.a_codigobd='Z';\n"
                              "  ELSE\n    SET NEW.a_codigobd=NEW.a_codigo;\n  END IF;\n"
                              "call suma(MONTH(NEW.A_FECHA),NEW.A_IMPORTE,NEW.A_SUBCNTA,NEW.A_DEB_HAB,"
                              "NEW.A_NUM_DOCS,NEW.A_BANCO);\n"
                              "END|\nDELIMITER ;\nDELIMITER |\n")),
              std::string::npos);
    // A deleted line only takes its amount back.
    EXPECT_EQ(lgass.substr(lgass.find("DELIMITER |\r\nCREATE TRIGGER ACT_A_CODIGOBDDELETE")),
              CRLF("DELIMITER |\nCREATE TRIGGER ACT_A_CODIGOBDDELETE\nBEFORE DELETE\nON LGASS\nFOR EACH ROW\n"
                   "BEGIN\ncall suma(MONTH(OLD.A_FECHA),-OLD.A_IMPORTE,OLD.A_SUBCNTA,OLD.A_DEB_HAB,"
                   "OLD.A_NUM_DOCS,OLD.A_BANCO);\nEND|\nDELIMITER ;\nDELIMITER |\n"));
}

TEST(MySQLDDLTest, ReservationTriggersEndTheScriptWithTheDefaultDelimiter)
{
    const std::string lmrel = Processos("LMREL");
    EXPECT_EQ(lmrel.rfind("DELIMITER |\r\nCREATE  PROCEDURE PLANNING(IN DEL int, IN FECH_INI date, ", 0), 0u);
    EXPECT_NE(lmrel.find(CRLF("END|\nDELIMITER ;\nDELIMITER |\nCREATE  PROCEDURE REC_PLAN(IN APLICAREL int)\n"
                              "MODIFIES SQL DATA\nSQL SECURITY INVOKER\nSALIDA: BEGIN\n")),
              std::string::npos);
    // Compares everything from the update trigger to the end, which is DELIMITER ; with no new
    // switch to | after it. PLANNING gets 1 with the old row and 0 with the new one, and the
    // quantities keep their sign: the flag alone tells the two calls apart. If the trigger is not
    // found, substr receives npos and throws, which also fails the test.
    EXPECT_EQ(lmrel.substr(lmrel.find("\r\n\r\nDELIMITER |\r\nCREATE TRIGGER REL_LMRELUPDATE")),
              CRLF("\n\nDELIMITER |\nCREATE TRIGGER REL_LMRELUPDATE\nBEFORE UPDATE\nON LMREL\nFOR EACH ROW\nBEGIN\n"
                   "CALL PLANNING(1,OLD.R_F_ENTRADA,OLD.R_F_SALIDA,OLD.R_HAB_TIPO,OLD.R_HAB_NUM,OLD.R_HAB_CANT,"
                   "OLD.R_SIGNO,OLD.R_NUMERO,OLD.R_LINEA,OLD.R_STATUS,OLD.R_STAT_HAB,OLD.R_NOMBRE);\n"
                   "CALL PLANNING(0,NEW.R_F_ENTRADA,NEW.R_F_SALIDA,NEW.R_HAB_TIPO,NEW.R_HAB_NUM,NEW.R_HAB_CANT,"
                   "NEW.R_SIGNO,NEW.R_NUMERO,NEW.R_LINEA,NEW.R_STATUS,NEW.R_STAT_HAB,NEW.R_NOMBRE);\n"
                   "END|\nDELIMITER ;\n"
                   "\nDELIMITER |\nCREATE TRIGGER REL_LMRELDELETE\nBEFORE DELETE\nON LMREL\nFOR EACH ROW\nBEGIN\n"
                   "CALL PLANNING(1,OLD.R_F_ENTRADA,OLD.R_F_SALIDA,OLD.R_HAB_TIPO,OLD.R_HAB_NUM,OLD.R_HAB_CANT,"
                   "OLD.R_SIGNO,OLD.R_NUMERO,OLD.R_LINEA,OLD.R_STATUS,OLD.R_STAT_HAB,OLD.R_NOMBRE);\n"
                   "END|\nDELIMITER ;\n"));
}

// The lines a script runner splits by, in order: DELIMITER lines, the first line of each
// procedure, trigger, index and view, the lines ending a block, and empty lines.
std::vector<std::string> LiniesDeMarc(const std::string& parText)
{
    // END must be followed directly by | or ; so inner lines such as END IF; are left out. The +
    // after CREATE accepts the double space some procedures have, and the last, empty alternative
    // picks up blank lines. Being static, the expression is built once.
    static const QRegularExpression marc(QStringLiteral(
        "^(DELIMITER.*|CREATE (TRIGGER|INDEX|VIEW) .*|CREATE +PROCEDURE.*|END[|;]|;|)$"));
    // The lines come back cut before their first parenthesis: CREATE  PROCEDURE PLANNING(IN DEL
    // int, ... is compared as CREATE  PROCEDURE PLANNING.
    return LiniesQueCasen(parText, marc, true);
}

TEST(MySQLDDLTest, BlocksKeepTheFramesTheScriptRunnerSplitsBy)
{
    using L = std::vector<std::string>;
    // Lists the framing lines of a table's three triggers, in the order the generator writes them.
    // parLiniaBuida puts an empty line before each one, and parReobre adds the closing switch back
    // to |, which the LMREL triggers lack.
    const auto triggers = [](const char* parNom, bool parLiniaBuida, bool parReobre) {
        L linies;
        for (const char* esdeveniment : {"INSERT", "UPDATE", "DELETE"}) {
            if (parLiniaBuida)
                linies.push_back("");
            linies.push_back("DELIMITER |");
            linies.push_back("CREATE TRIGGER " + std::string(parNom) + esdeveniment);
            linies.push_back("END|");
            linies.push_back("DELIMITER ;");
            if (parReobre)
                linies.push_back("DELIMITER |");
        }
        return linies;
    };
    // Joins the parts in order. For KVTIK that is three triggers of five lines plus the final
    // empty one, 16 in all.
    const auto uneix = [](std::initializer_list<L> parParts) {
        L tot;
        for (const L& part : parParts)
            tot.insert(tot.end(), part.begin(), part.end());
        tot.push_back(""); // after the last CR LF
        return tot;
    };
    // The empty strings inside a row stand for blank lines of the script, including those within
    // procedure bodies, so adding or removing one there changes the expected list.
    struct tCas {
        const char* Taula;
        L Marc;
    } casos[] = {
        // Procedures created before their table: no DELIMITER lines, one "END;" each.
        {"KVSMA", uneix({{"CREATE PROCEDURE MODIFKVLIN", "", "", "", "", "END;", "CREATE PROCEDURE MODIFPCP ", "END;"}})},
        {"KVFAC", uneix({{"", "CREATE PROCEDURE MODIFKVFAC ", "END;"}})},
        {"KVMOV", uneix({triggers("STK_KVMOV", false, true), triggers("STK_KVLIN", false, true),
                         triggers("FAC_KVFAC", true, true)})},
        {"KVTIK", uneix({triggers("STK_KVTIK", false, true)})},
        {"LGASS", uneix({{"DELIMITER |", "CREATE  PROCEDURE suma", "END|", "DELIMITER ;  ", ";",
                          "CREATE INDEX LGASS_SBC ON LGASS "},
                         triggers("ACT_A_CODIGOBD", false, true)})},
        {"LGN43", uneix({triggers("ACT_S_SAL_N43", false, true)})},
        {"LMREL", uneix({{"DELIMITER |", "CREATE  PROCEDURE PLANNING", "", "", "END|", "DELIMITER ;",
                          "DELIMITER |", "CREATE  PROCEDURE REC_PLAN", "END|", "DELIMITER ;"},
                         triggers("REL_LMREL", true, false)})},
    };
    // Whole lists are compared, so a missing, extra or misplaced framing line fails, and the
    // message names the table.
    for (const tCas& cas : casos)
        EXPECT_EQ(LiniesDeMarc(Processos(cas.Taula)), cas.Marc) << cas.Taula;
}

// ---------------------------------------------------------------------------------------
// The scripts on a real MariaDB server, run by the program's own script runner.

class MySQLDDLDbTest : public MariaDbTest {
protected:
    // A company-style database with the tables created as the program does: every
    // structure first, then every table's processes in the same order.
    void CreaBaseDades(const QString& parNom, const QList<tM72DefTaula>& parTaules)
    {
        // The fixture's prefix goes in front of the name, and the connection settings are given
        // the same full name that is created next.
        const QString nom = databases.Prefix() + parNom;
        bd.Params() = databases.Params(nom);
        // Character set and collation are the ones the generated CREATE TABLE statements state, so
        // the defaults of the database agree with its tables.
        bd.ExecuteScript(QStringLiteral("CREATE DATABASE ") + QuoteMySqlIdentifier(nom)
                         + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci;"));
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72MySQLDDL::DonaDDLCrearTaula(taula, te_edEstructura));
        // Needs a loop of its own: a table's processes can concern another table. KVMOV's script
        // creates a trigger on KVFAC, and CREATE TRIGGER fails when its table does not exist yet.
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72MySQLDDL::DonaDDLCrearTaula(taula, te_edProcessos));
    }

    // Shared by CreaBaseDades and the scenario. GoogleTest builds a new fixture object for each
    // test, so no settings carry over.
    DbConnection bd;
};

// The MySQL wording of what the scenarios ask, in the member order of tConsultesMotor. The first
// query returns one text such as 1=5,2=3, sorted by warehouse, and NULL if no row matches. The
// second joins the codes without a separator, one after another by A_NUM_DOCN. The third reads
// characters 1 to 60 of P_PLANING and 61 to 120 of P_NOMBRES, casting to CHAR because P_PLANING is
// a binary column; its %1 is left for the room number.
const tConsultesMotor cConsultesMySQL{
    QStringLiteral("SELECT GROUP_CONCAT(Y_ALMACEN, '=', Y_EXISTEN ORDER BY Y_ALMACEN) FROM KVSMA WHERE Y_CODIGO = 'ART1'"),
    QStringLiteral("SELECT GROUP_CONCAT(A_CODIGOBD ORDER BY A_NUM_DOCN SEPARATOR '') FROM LGASS"),
    QStringLiteral("SELECT CAST(SUBSTRING(P_PLANING, 1, 60) AS CHAR(60)), "
                   "CAST(SUBSTRING(P_NOMBRES, 61, 60) AS CHAR(60)) "
                   "FROM LMPLA WHERE P_TIP_HAB = 'DB' AND P_NUM_HAB = '%1'"),
    [](DbConnection& parBd, int parAplicaReserves) {
        // Running the procedure is a function rather than a query text, and the number goes in as
        // REC_PLAN's APLICAREL argument.
        parBd.ExecSQL(QStringLiteral("CALL REC_PLAN(%1)").arg(parAplicaReserves));
    }};

// Adds the scenario parameter to the database fixture, so one test body serves all the scenarios.
class MySQLDDLEscenariTest : public MySQLDDLDbTest, public ::testing::WithParamInterface<tEscenariMotor> {};

TEST_P(MySQLDDLEscenariTest, OnACompanyDatabase)
{
    // The scenario supplies both the program part of the name and the table list. The order of
    // that list is kept in both passes of CreaBaseDades.
    CreaBaseDades(QStringLiteral("M72_") + QLatin1String(GetParam().Programa) + QStringLiteral("_2019_0001"),
                  GetParam().Taules());
    // Must come after CreaBaseDades, since the scenario works on the tables and triggers created
    // there.
    GetParam().Comprova(bd, cConsultesMySQL);
}

// Creates one test for each entry of cEscenarisMotor, with NomEscenariMotor supplying the readable
// suffix of its name.
INSTANTIATE_TEST_SUITE_P(Escenaris, MySQLDDLEscenariTest, ::testing::ValuesIn(cEscenarisMotor), NomEscenariMotor);

} // namespace
