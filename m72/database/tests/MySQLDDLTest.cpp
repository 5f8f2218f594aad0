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

std::string DDL(const tM72DefTaula& parTaula, tM72DriverElementDefs parElements)
{
    return tM72MySQLDDL::DonaDDLCrearTaula(parTaula, parElements).toStdString();
}

std::string Processos(const char* parTaula)
{
    return DDL(Taula(QLatin1String(parTaula), {}), cProcessos);
}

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
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tNumeric, tcNormal, 5, 2, QVariant(0)},
                                      {"C", tMemorandum, tcNormal, 10, 0, QVariant(1)}});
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
    const tM72DefTaula spooler = Taula(QStringLiteral("SPOOLER"),
                                       {{"S_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(0)},
                                        {"S_ESTADO", tCaracter, tcNormal, 1, 0, QVariant()},
                                        {"S_ID_PS7", tNumeric, tcNormal, 6, 0, QVariant(0)}});
    EXPECT_EQ(DDL(spooler, cTot), CRLF("CREATE TABLE `SPOOLER` (\n"
                                       "`S_ID` BIGINT NOT NULL AUTO_INCREMENT \n"
                                       ",`S_ESTADO` VARCHAR(1) DEFAULT ''\n"
                                       ",`S_ID_PS7` INT NOT NULL DEFAULT 0\n"
                                       ",PRIMARY KEY (S_ID)\n"
                                       ")\n"
                                       "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
    const tM72DefTaula sinClau = Taula(QStringLiteral("LOG"),
                                       {{"L_TEXTO", tCaracter, tcAdmetNull, 40, 0, QVariant()},
                                        {"L_DIA", tDataHora, tcNormal, 8, 0, QVariant()}});
    EXPECT_EQ(DDL(sinClau, cEstructura), CRLF("CREATE TABLE `LOG` (\n"
                                              "`L_TEXTO` VARCHAR(40)\n"
                                              ",`L_DIA` DATETIME\n"
                                              ")\n"
                                              "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
    EXPECT_EQ(DDL(Taula(QStringLiteral("BUIDA"), {}), cEstructura),
              CRLF("CREATE TABLE `BUIDA` (\n)\nENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_spanish_ci;\n"));
}

TEST(MySQLDDLTest, ColumnTextByTypeConstraintAndDefault)
{
    struct tCas {
        tM72TipusDada Tipus;
        tM72Constraints Constraints;
        quint16 Longitud;
        quint8 Decimals;
        QVariant Defecte;
        const char* Esperat;
    } casos[] = {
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
    for (const tCas& cas : casos) {
        // The whole definition comes back whatever parts are asked.
        EXPECT_EQ(Columna(cas.Tipus, cas.Constraints, cas.Longitud, cas.Decimals, cas.Defecte), cas.Esperat)
            << "type " << cas.Tipus << ", constraint " << cas.Constraints;
        // A CREATE TABLE column carries the same text after its name.
        const tM72DefTaula taula = Taula(QStringLiteral("T"), {{"CAMPO", cas.Tipus, cas.Constraints,
                                                                cas.Longitud, cas.Decimals, cas.Defecte}});
        EXPECT_NE(DDL(taula, cEstructura).find("\r\n`CAMPO` " + std::string(cas.Esperat) + "\r\n"),
                  std::string::npos)
            << cas.Esperat;
    }
}

TEST(MySQLDDLTest, GuestNamesOfThePlanningAreText)
{
    const auto noms = [](const char* parTaula) {
        return DDL(Taula(QLatin1String(parTaula), {{"P_NOMBRES", tMemorandum, tcNormal, 10, 0, QVariant(1)}}),
                   cEstructura);
    };
    EXPECT_NE(noms("LMPLA").find("\r\n`P_NOMBRES` LONGTEXT\r\n"), std::string::npos);
    EXPECT_NE(noms("LMREL").find("\r\n`P_NOMBRES` LONGBLOB\r\n"), std::string::npos);
    // The column text for ALTER TABLE goes by the field name alone.
    EXPECT_EQ(Columna(tMemorandum, tcNormal, 10, 0, QVariant(), "P_NOMBRES"), "LONGTEXT");
    EXPECT_EQ(Columna(tMemorandum, tcNormal, 10, 0, QVariant(), "P_PLANING"), "LONGBLOB");
}

TEST(MySQLDDLTest, ConstantsAreMySQLLiterals)
{
    struct tCas {
        QVariant Valor;
        const char* Esperat;
    } casos[] = {
        {QVariant(QDate(2018, 3, 5)), "'2018-03-05'"},
        {QVariant(QDateTime(QDate(2024, 12, 31), QTime(17, 45))), "'2024-12-31'"},
        {QVariant(QStringLiteral("O'Brien\\x")), "'O\\'Brien\\\\x'"},
        {QVariant(QStringLiteral("say \"hi\"")), "'say \\\"hi\\\"'"},
        {QVariant(QString()), "''"},
        {QVariant(QByteArray("S")), "'S'"},
        {QVariant::fromValue(Money::fromString(u"1234.5")), "1234.5"},
        {QVariant::fromValue(Money::fromString(u"-0.0025")), "-0.0025"},
        {QVariant(42), "42"},
        {QVariant(qlonglong(12345678901LL)), "12345678901"},
        {QVariant(true), "1"},
        // A fraction is not cut to a whole number.
        {QVariant(0.21), "0.21"},
    };
    for (const tCas& cas : casos)
        EXPECT_EQ(tM72MySQLDDL::DonaValorConstantCamp(cas.Valor).toStdString(), cas.Esperat)
            << cas.Valor.typeName();
}

TEST(MySQLDDLTest, YesNoFieldsStopTheGeneration)
{
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tBoolea, tcNormal, 1, 0, QVariant(false)}});
    EXPECT_EQ(MissatgeDe([&] { DDL(taula, cTot); }), QStringLiteral("Falta caso de tipo"));
    EXPECT_EQ(MissatgeDe([&] { Columna(tBoolea, tcNormal, 1, 0, QVariant()); }),
              QStringLiteral("Falta caso de tipo"));
    // Processes alone never read the fields.
    EXPECT_EQ(DDL(taula, cProcessos), "");
}

TEST(MySQLDDLTest, ForeignKeysWithCascadedAndPlainDeletes)
{
    const tM72DefTaula taula = Taula(QStringLiteral("TAB"), {},
                                     QStringLiteral("*F1;F2|P(K1;K2),F3|Q(K3)"));
    EXPECT_EQ(DDL(taula, cProcessos), CRLF("ALTER TABLE TAB\n"
                                           "ADD CONSTRAINT FOREIGN_KEY_TABF1_F2\n"
                                           "FOREIGN KEY (F1,F2)\n"
                                           "REFERENCES P(K1,K2)\n"
                                           "ON DELETE CASCADE\n"
                                           "ON UPDATE CASCADE;\n"
                                           "ALTER TABLE TAB\n"
                                           "ADD CONSTRAINT FOREIGN_KEY_TABF3\n"
                                           "FOREIGN KEY (F3)\n"
                                           "REFERENCES Q(K3)\n"
                                           "ON DELETE NO ACTION\n"
                                           "ON UPDATE CASCADE;\n"));
    const tM72DefTaula correspges = Taula(QStringLiteral("CORRESPGES"),
                                          {{"G_USUARIO", tCaracter, tcPrimarykey, 10, 0, QVariant()}},
                                          QStringLiteral("*G_USUARIO|USUARIOS(U_CODIGO)"));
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
    // Longer names are cut to their first 31 characters.
    const tM72DefTaula llarga = Taula(QStringLiteral("CORRESPGES"), {},
                                      QStringLiteral("G_USUARIO;G_FECHA|X(A;B)"));
    EXPECT_NE(DDL(llarga, cProcessos).find("\r\nADD CONSTRAINT FOREIGN_KEY_CORRESPGESG_USUARIO\r\n"),
              std::string::npos);
}

TEST(MySQLDDLTest, StructureAloneLeavesOutProceduresAndTriggers)
{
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
    EXPECT_EQ(tot, Processos("KVSMA") + DDL(kvsma, cEstructura));
    EXPECT_EQ(tot.rfind("CREATE PROCEDURE MODIFKVLIN\r\n(IN CANAL CHAR(2), IN SERIE CHAR, ", 0), 0u);
    EXPECT_NE(tot.find("\r\nEND;\r\nCREATE PROCEDURE MODIFPCP (\r\n  IN CANAL CHAR(2),\r\n"), std::string::npos);
    EXPECT_NE(tot.find("\r\nEND;\r\nCREATE TABLE `KVSMA` (\r\n"), std::string::npos);
    const std::string kvfac = Processos("KVFAC");
    EXPECT_EQ(kvfac.rfind(CRLF("\nCREATE PROCEDURE MODIFKVFAC (\n  CANAL CHAR,\n  NUMCLI INT,\n  NUMPRO INT,\n"
                               "  IMPBI DECIMAL(16,2),\n  IMPBEN DECIMAL(16,2))\nBEGIN\n"),
                          0),
              0u);
    EXPECT_EQ(kvfac.substr(kvfac.size() - 8), "\r\nEND;\r\n");
}

TEST(MySQLDDLTest, IndexAndViewAdditions)
{
    struct tCas {
        const char* Taula;
        const char* Esperat;
    } casos[] = {
        {"LGVEV", "CREATE INDEX LGVEV_SBC ON LGVEV (V_SUBCNTA,V_FECHA_VN,V_ID);\n"},
        {"LGVEP", "CREATE INDEX LGVEP_SBC ON LGVEP (V_SUBCNTA,V_FECHA_VN,V_ID);\n"},
        {"LGAMR", "CREATE INDEX LGAMR_SBC ON LGAMR (M_SCTA_INV,M_FECHA_AM,M_ID);\n"},
        {"NXGAR", "CREATE VIEW NXGAR_VIEW\n"
                  "(REGISTRE,C_EMPRESA,C_LOCALID)\n"
                  "AS\n"
                  "SELECT NXGAR.REGISTRE,KVCLI.C_EMPRESA,KVCLI.C_LOCALID\n"
                  "FROM NXGAR\n"
                  "LEFT JOIN KVCLI ON (NXGAR.NUM_CLI = KVCLI.C_NUMERO);\n"},
        // Table names compare exactly.
        {"lgvev", ""},
        {"KVLIN", ""},
        {"SPOOLER", ""},
    };
    for (const tCas& cas : casos)
        EXPECT_EQ(Processos(cas.Taula), CRLF(cas.Esperat)) << cas.Taula;
}

TEST(MySQLDDLTest, TriggersUndoTheOldRowAndApplyTheNewOne)
{
    EXPECT_EQ(Processos("LGN43"),
              CRLF("DELIMITER |\n"
                   "CREATE TRIGGER ACT_S_SAL_N43INSERT\n"
                   "BEFORE INSERT\n"
                   "ON LGN43\n"
                   "FOR EACH ROW\n"
                   "BEGIN\n"
                   "IF ((NEW.N_MARCA='*') AND (NOT (NEW.N_SUBCNTA IS NULL)) AND (NOT (NEW.N_IMPORTE IS NULL))) THEN\n"
                   "UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)+NEW.N_IMPORTE WHERE S_NUMERO=NEW.N_SUBCNTA;\n"
                   "END IF;\n"
                   "END|\n"
                   "DELIMITER ;\n"
                   "DELIMITER |\n"
                   "DELIMITER |\n"
                   "CREATE TRIGGER ACT_S_SAL_N43UPDATE\n"
                   "BEFORE UPDATE\n"
                   "ON LGN43\n"
                   "FOR EACH ROW\n"
                   "BEGIN\n"
                   "IF ((OLD.N_MARCA='*') AND (NOT (OLD.N_SUBCNTA IS NULL)) AND (NOT (OLD.N_IMPORTE IS NULL))) THEN\n"
                   "UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)-(OLD.N_IMPORTE) WHERE S_NUMERO=OLD.N_SUBCNTA;\n"
                   "END IF;\n"
                   "IF ((NEW.N_MARCA='*') AND (NOT (NEW.N_SUBCNTA IS NULL)) AND (NOT (NEW.N_IMPORTE IS NULL))) THEN\n"
                   "UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)+NEW.N_IMPORTE WHERE S_NUMERO=NEW.N_SUBCNTA;\n"
                   "END IF;\n"
                   "END|\n"
                   "DELIMITER ;\n"
                   "DELIMITER |\n"
                   "DELIMITER |\n"
                   "CREATE TRIGGER ACT_S_SAL_N43DELETE\n"
                   "BEFORE DELETE\n"
                   "ON LGN43\n"
                   "FOR EACH ROW\n"
                   "BEGIN\n"
                   "IF ((OLD.N_MARCA='*') AND (NOT (OLD.N_SUBCNTA IS NULL)) AND (NOT (OLD.N_IMPORTE IS NULL))) THEN\n"
                   "UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)-(OLD.N_IMPORTE) WHERE S_NUMERO=OLD.N_SUBCNTA;\n"
                   "END IF;\n"
                   "END|\n"
                   "DELIMITER ;\n"
                   "DELIMITER |\n"));

    // The stock movement's outgoing warehouse is set before each call, from the row it applies.
    const std::string kvmov = Processos("KVMOV");
    const char* cap = "DELIMITER |\nCREATE TRIGGER STK_KVMOV%1\nBEFORE %1\nON KVMOV\nFOR EACH ROW\nBEGIN\n"
                      "DECLARE ALMACEN_S INTEGER;\n";
    const char* magatzem = "IF (%1.O_CANAL='MA') THEN\n  SET ALMACEN_S = NULL;\nELSE\n"
                           "  SET ALMACEN_S = %1.O_ALMACEN_S;\nEND IF;\n";
    const QString magatzemVell = QString::fromLatin1(magatzem).arg(QStringLiteral("OLD"));
    const QString magatzemNou = QString::fromLatin1(magatzem).arg(QStringLiteral("NEW"));
    const char* crida = "CALL MODIFKVLIN (%1.O_CANAL,%1.O_SERIE,%1.O_CODIGO,%1.O_FECH_DOC,%1.O_ALMACEN_E,"
                        "ALMACEN_S,%1.O_PARTIDA,%1.O_ST_STOCK,%2%1.O_CANTIDAD,0,CAST(%2%1.O_CAJAS AS CHAR(13)));\n";
    const auto bloc = [&](const char* parEsdeveniment, const QString& parCos) {
        return CRLF((QString::fromLatin1(cap).arg(QLatin1String(parEsdeveniment)) + parCos
                     + QStringLiteral("END|\nDELIMITER ;\nDELIMITER |\n"))
                        .toLatin1()
                        .constData());
    };
    const QString vell = QString::fromLatin1(crida).arg(QStringLiteral("OLD"), QStringLiteral("-"));
    const QString nou = QString::fromLatin1(crida).arg(QStringLiteral("NEW"), QString());
    const std::string esperat = bloc("INSERT", magatzemNou + nou)
                                + bloc("UPDATE", magatzemVell + vell + magatzemNou + nou)
                                + bloc("DELETE", magatzemVell + vell);
    EXPECT_EQ(kvmov.substr(0, esperat.size()), esperat);

    // The invoice triggers open with an empty line.
    EXPECT_NE(kvmov.find(CRLF("DELIMITER |\n\nDELIMITER |\nCREATE TRIGGER FAC_KVFACDELETE\nBEFORE DELETE\n"
                              "ON KVFAC\nFOR EACH ROW\nBEGIN\n"
                              "CALL MODIFKVFAC (OLD.F_CANAL,OLD.F_NUM_CLI,OLD.F_NUM_PRO,"
                              "-OLD.F_B_IMPO1-OLD.F_B_IMPO2-OLD.F_B_IMPO3,-OLD.F_IMP_BEN);\n"
                              "END|\nDELIMITER ;\nDELIMITER |\n")),
              std::string::npos);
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
    static const QRegularExpression marc(QStringLiteral(
        "^(DELIMITER.*|CREATE (TRIGGER|INDEX|VIEW) .*|CREATE +PROCEDURE.*|END[|;]|;|)$"));
    std::vector<std::string> linies;
    const QStringList totes = QString::fromStdString(parText).split(QStringLiteral("\r\n"));
    for (const QString& linia : totes)
        if (marc.match(linia).hasMatch())
            linies.push_back(linia.section(u'(', 0, 0).toStdString());
    return linies;
}

TEST(MySQLDDLTest, BlocksKeepTheFramesTheScriptRunnerSplitsBy)
{
    using L = std::vector<std::string>;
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
    const auto uneix = [](std::initializer_list<L> parParts) {
        L tot;
        for (const L& part : parParts)
            tot.insert(tot.end(), part.begin(), part.end());
        tot.push_back(""); // after the last CR LF
        return tot;
    };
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
        const QString nom = databases.Prefix() + parNom;
        bd.Params() = databases.Params(nom);
        bd.ExecuteScript(QStringLiteral("CREATE DATABASE ") + QuoteMySqlIdentifier(nom)
                         + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci;"));
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72MySQLDDL::DonaDDLCrearTaula(taula, te_edEstructura));
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72MySQLDDL::DonaDDLCrearTaula(taula, te_edProcessos));
    }

    std::vector<std::string> Fila(const QString& parSQL) { return PrimeraFilaEnTextes(bd, parSQL); }
    std::string Valor(const QString& parSQL) { return Fila(parSQL).at(0); }

    DbConnection bd;
};

TEST_F(MySQLDDLDbTest, StockPricesAndTotalsFollowTheDocuments)
{
    CreaBaseDades(QStringLiteral("M72_KV_2019_0001"), TaulesEstocProva());
    for (const char* sql : {"INSERT INTO KVINI VALUES (1, 2019, 3, 'S', 'S', 4)",
                            "INSERT INTO KVCLI (C_NUMERO) VALUES (1)", "INSERT INTO KVPRO (P_NUMERO) VALUES (1)",
                            "INSERT INTO KVART (A_CODIGO) VALUES ('ART1')",
                            "INSERT INTO KVART (A_CODIGO, A_UBICACIO) VALUES ('SINSTOCK', '00000')"})
        bd.ExecSQL(QLatin1String(sql));
    const QString compra = QStringLiteral(
        "INSERT INTO KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA, L_FECH_DOC, L_CODIGO, L_ADIC1, L_ADIC2, "
        "L_P_UNIT, L_CANTIDAD, L_ALMACEN_E, L_ST_STOCK) VALUES ('P2', 'A', 1, %1, '2019-03-15', '%2', '%3', 'LOTE1', %4, 10, 1, 1)");
    bd.ExecSQL(compra.arg(1).arg(QStringLiteral("ART1"), QStringLiteral("3")).arg(5));
    bd.ExecSQL(compra.arg(2).arg(QStringLiteral("ART1"), QString()).arg(7));
    bd.ExecSQL(compra.arg(3).arg(QStringLiteral("SINSTOCK"), QString()).arg(7));
    const QString articles = QStringLiteral(
        "SELECT A_EXISTEN, A_ENT_ANU, A_ENT_M03, A_CAJ_EXI, A_SAL_ANU, A_SAL_M04, A_CAJ_SAL, A_P_C_PROM FROM KVART ORDER BY A_CODIGO");
    // Average price (10 * 5 + 10 * 7) / 20; an article at 00000 keeps no stock nor price.
    EXPECT_EQ(Fila(articles), V({"20", "20", "20", "3", "0", "0", "0", "6"}));
    EXPECT_EQ(Fila(articles + QStringLiteral(" DESC")), V({"0", "10", "10", "0", "0", "0", "0", "0"}));

    bd.ExecSQL(QStringLiteral("INSERT INTO KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA, L_FECH_DOC, L_CODIGO, L_ADIC1, L_ADIC2, "
                              "L_P_UNIT, L_CANTIDAD, L_ALMACEN_S, L_ST_STOCK) VALUES ('C2', 'A', 5, 1, '2019-04-01', 'ART1', '2', 'LOTE1', 9, 4, 1, 1)"));
    EXPECT_EQ(Fila(articles), V({"16", "20", "20", "1", "4", "4", "2", "6"}));
    bd.ExecSQL(QStringLiteral("UPDATE KVLIN SET L_CANTIDAD = 6 WHERE L_CANAL = 'C2'"));
    EXPECT_EQ(Fila(articles), V({"14", "20", "20", "1", "6", "6", "2", "6"}));
    EXPECT_EQ(Fila(QStringLiteral("SELECT Y_EXISTEN, Y_ENT_ANU, Y_SAL_ANU FROM KVSMA WHERE Y_CODIGO = 'ART1' AND Y_ALMACEN = 1")),
              V({"14", "20", "6"}));
    EXPECT_EQ(Fila(QStringLiteral("SELECT Z_FECHA, Z_EXISTEN FROM KVPAR")), V({"2019-03-15", "14"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM KVLIN WHERE L_CANAL = 'C2'"));
    EXPECT_EQ(Fila(articles), V({"20", "20", "20", "3", "0", "0", "0", "6"}));

    // A regularisation enters warehouse 2 only; a ticket sells; an accumulated one does not.
    const QString magatzems = QStringLiteral(
        "SELECT GROUP_CONCAT(Y_ALMACEN, '=', Y_EXISTEN ORDER BY Y_ALMACEN) FROM KVSMA WHERE Y_CODIGO = 'ART1'");
    bd.ExecSQL(QStringLiteral("INSERT INTO KVMOV (O_CANAL, O_SERIE, O_CODIGO, O_FECH_DOC, O_ALMACEN_E, O_ALMACEN_S, O_PARTIDA, "
                              "O_ST_STOCK, O_CANTIDAD, O_CAJAS) VALUES ('MA', 'A', 'ART1', '2019-05-01', 2, 1, '', 1, 5, 1)"));
    bd.ExecSQL(QStringLiteral("INSERT INTO KVTIK (T_CODIGO, T_FECHA, T_CANTIDAD, T_ACUMULAD) VALUES ('ART1', '2019-06-01', 2, 'N')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO KVTIK (T_CODIGO, T_FECHA, T_CANTIDAD, T_ACUMULAD) VALUES ('ART1', '2019-06-01', 50, 'S')"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT A_EXISTEN, A_SAL_REG, A_CAJ_EXI, A_SAL_ANU FROM KVART WHERE A_CODIGO = 'ART1'")),
              V({"23", "5", "4", "2"}));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=5.000");

    bd.ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_NUM_CLI, F_B_IMPO1, F_B_IMPO2, F_IMP_BEN) "
                              "VALUES ('C', 'A', 1, 1, 100.50, 20, 7.25)"));
    bd.ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_NUM_PRO, F_B_IMPO1) VALUES ('P', 'A', 1, 1, 40)"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT C_FAC_ANUA, C_BENEFI, P_COMP_ANU FROM KVCLI, KVPRO")),
              V({"120.5", "7.25", "40"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM KVFAC"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT C_FAC_ANUA, C_BENEFI, P_COMP_ANU FROM KVCLI, KVPRO")),
              V({"0", "0", "0"}));

    // A stock exit from warehouse 2 takes from it; changed and undone, the warehouse and
    // the article come back to where they were.
    const QString article = QStringLiteral("SELECT A_EXISTEN, A_SAL_ANU FROM KVART WHERE A_CODIGO = 'ART1'");
    bd.ExecSQL(QStringLiteral("INSERT INTO KVMOV (O_CANAL, O_SERIE, O_CODIGO, O_FECH_DOC, O_ALMACEN_S, O_PARTIDA, "
                              "O_ST_STOCK, O_CANTIDAD, O_CAJAS) VALUES ('OS', 'A', 'ART1', '2019-07-01', 2, '', 1, 5, 0)"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=0.000");
    EXPECT_EQ(Fila(article), V({"18", "7"}));
    bd.ExecSQL(QStringLiteral("UPDATE KVMOV SET O_CANTIDAD = 3 WHERE O_CANAL = 'OS'"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=2.000");
    EXPECT_EQ(Fila(article), V({"20", "5"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM KVMOV WHERE O_CANAL = 'OS'"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=5.000");
    EXPECT_EQ(Fila(article), V({"23", "2"}));
}

TEST_F(MySQLDDLDbTest, SubaccountBalancesFollowTheEntries)
{
    CreaBaseDades(QStringLiteral("M72_LG_2019_0001"), TaulesAssentamentsProva());
    bd.ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO) VALUES (57200001)"));
    const QString apunt = QStringLiteral(
        "INSERT INTO LGASS (A_CODIGO, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_IMPORTE, A_SUBCNTA, "
        "A_DEB_HAB, A_BANCO) VALUES (%1, '0', '%2', %3, '%4', 1, %5, 57200001, '%6', '%7')");
    bd.ExecSQL(apunt.arg(QStringLiteral("'V'"), QStringLiteral("A")).arg(1).arg(QStringLiteral("2019-03-10"), QStringLiteral("100.25"),
                                                                                 QStringLiteral("D"), QStringLiteral("*")));
    bd.ExecSQL(apunt.arg(QStringLiteral("NULL"), QStringLiteral("_")).arg(2).arg(QStringLiteral("2019-11-10"), QStringLiteral("30"),
                                                                                  QStringLiteral("H"), QString()));
    EXPECT_EQ(Fila(QStringLiteral("SELECT GROUP_CONCAT(A_CODIGOBD ORDER BY A_NUM_DOCN SEPARATOR '') FROM LGASS")), V({"AZ"}));
    const QString saldos = QStringLiteral("SELECT S_SUMA03_D, S_SUMI11_H, S_SAL_BANC, S_SAL_N43 FROM LGSBC");
    EXPECT_EQ(Fila(saldos), V({"100.25", "30", "100.25", "0"}));
    bd.ExecSQL(QStringLiteral("UPDATE LGASS SET A_IMPORTE = 50 WHERE A_NUM_DOCN = 1"));
    EXPECT_EQ(Fila(saldos), V({"50", "30", "50", "0"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM LGASS"));
    EXPECT_EQ(Fila(saldos), V({"0", "0", "0", "0"}));

    // Only marked bank-statement lines with a subaccount and an amount count.
    bd.ExecSQL(QStringLiteral("INSERT INTO LGN43 (N_MARCA, N_SUBCNTA, N_IMPORTE) VALUES ('*', 57200001, -12.5)"));
    bd.ExecSQL(QStringLiteral("INSERT INTO LGN43 (N_MARCA, N_SUBCNTA, N_IMPORTE) VALUES (' ', 57200001, 99)"));
    bd.ExecSQL(QStringLiteral("INSERT INTO LGN43 (N_MARCA, N_SUBCNTA, N_IMPORTE) VALUES ('*', NULL, 99)"));
    EXPECT_EQ(Fila(saldos), V({"0", "0", "0", "-12.5"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM LGN43"));
    EXPECT_EQ(Fila(saldos), V({"0", "0", "0", "0"}));
}

TEST_F(MySQLDDLDbTest, RoomPlanningFollowsTheReservations)
{
    CreaBaseDades(QStringLiteral("M72_LM_2019_0001"), TaulesPlanningProva());
    for (const char* sql : {"INSERT INTO LMINI VALUES (1, 2019, 0)", "INSERT INTO LMHAB VALUES ('101', 'DB', 'Z1', 1)",
                            "INSERT INTO LMHAB VALUES ('102', 'DB', 'Z1', 2)", "INSERT INTO LMHAB VALUES ('201', 'SG', 'Z2', 3)"})
        bd.ExecSQL(QLatin1String(sql));
    // The first six days of 2019, ten characters a day, and the guests of days 3 and 4.
    const QString planning = QStringLiteral("SELECT CAST(SUBSTRING(P_PLANING, 1, 60) AS CHAR(60)), "
                                            "CAST(SUBSTRING(P_NOMBRES, 61, 60) AS CHAR(60)) "
                                            "FROM LMPLA WHERE P_TIP_HAB = 'DB' AND P_NUM_HAB = '%1'");
    auto lliures = [](std::initializer_list<int> parPerDia) {
        std::string celles;
        for (int lliures : parPerDia)
            celles += std::string(9, ' ') + std::to_string(lliures);
        return celles;
    };
    bd.ExecSQL(QStringLiteral("CALL REC_PLAN(0)"));
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 2, 2, 2}));

    // Room 101 on the nights of 3 and 4 January; one room of the type from 4 to 6 January.
    bd.ExecSQL(QStringLiteral("INSERT INTO LMREL VALUES (12, 1, 'R', '2019-01-03', '2019-01-05', 'DB', '101', 1, 'C', '', 'Ruiz', 'U')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO LMREL VALUES (13, 1, 'R', '2019-01-04', '2019-01-07', 'DB', '', 1, 'C', '', 'Gil', 'U')"));
    const std::string hoste = QStringLiteral("Ruiz").leftJustified(30).toStdString();
    EXPECT_EQ(Fila(planning.arg(QStringLiteral("101"))),
              V({std::string(20, ' ') + "R   12  1CR   12  1C", hoste + hoste}));
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 1, 0, 1, 1}));

    bd.ExecSQL(QStringLiteral("DELETE FROM LMREL WHERE R_NUMERO = 12"));
    EXPECT_EQ(Valor(planning.arg(QStringLiteral("101"))), std::string(40, ' '));
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 1, 1, 1}));
    // Rebuilt from the rooms and the remaining reservation.
    bd.ExecSQL(QStringLiteral("CALL REC_PLAN(1)"));
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT I_REC_PLAN FROM LMINI")), "0");
}

} // namespace
