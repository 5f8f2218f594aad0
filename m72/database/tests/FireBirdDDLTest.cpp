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

std::string DDL(const tM72DefTaula& parTaula, tM72DriverElementDefs parElements)
{
    return tM72FireBirdDDL::DonaDDLCrearTaula(parTaula, parElements).toStdString();
}

TEST(FireBirdDDLTest, TableWithKeyIsOneLineOfColumnsThenTheKeyLines)
{
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tNumeric, tcNormal, 5, 2, QVariant(0)},
                                      {"C", tMemorandum, tcNormal, 10, 0, QVariant(1)}});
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

TEST(FireBirdDDLTest, TableWithoutKeyEndsOnItsFirstLine)
{
    const tM72DefTaula taula = Taula(QStringLiteral("LOG"),
                                     {{"L_TEXTO", tCaracter, tcAdmetNull, 40, 0, QVariant()},
                                      {"L_DIA", tDataHora, tcNormal, 8, 0, QVariant()}});
    EXPECT_EQ(DDL(taula, cTot),
              "CREATE TABLE LOG (L_TEXTO CHAR(40) COLLATE ES_ES_CI_AI ,L_DIA TIMESTAMP);");
}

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

TEST(FireBirdDDLTest, ColumnTextByTypeConstraintAndDefault)
{
    struct tCas {
        tM72TipusDada Tipus;
        tM72Constraints Constraints;
        quint16 Longitud;
        quint8 Decimals;
        QVariant Defecte;
        const char* Esperat;
    } casos[] = {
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
    const auto tots = tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault) | te_tdc_Default | te_tdc_Collate;
    for (const tCas& cas : casos) {
        EXPECT_EQ(tM72FireBirdDDL::DonaCadenaDefincioCamp(QStringLiteral("CAMPO"), cas.Tipus,
                                                          cas.Constraints, cas.Longitud,
                                                          cas.Decimals, cas.Defecte, tots)
                      .toStdString(),
                  cas.Esperat)
            << "type " << cas.Tipus << ", constraint " << cas.Constraints;
    }
}

TEST(FireBirdDDLTest, ColumnTextKeepsOnlyTheAskedParts)
{
    const auto tipus = tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault);
    const auto nomesDefault = tM72DriverTipusDefCamp(te_tdc_Default);
    const auto tipusICollate = tipus | te_tdc_Collate;
    const auto defaultICollate = nomesDefault | te_tdc_Collate;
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
    for (const tCas& cas : casos) {
        EXPECT_EQ(tM72FireBirdDDL::DonaCadenaDefincioCamp(QString(), cas.Tipus, cas.Constraints, 6, 0,
                                                          cas.Defecte, cas.Info)
                      .toStdString(),
                  cas.Esperat)
            << "parts " << cas.Info.toInt() << ", type " << cas.Tipus;
    }
}

TEST(FireBirdDDLTest, ConstantsAreFirebirdLiterals)
{
    struct tCas {
        QVariant Valor;
        const char* Esperat;
    } casos[] = {
        {QVariant(QDate(2018, 3, 5)), "'03/05/2018'"},
        {QVariant(QDate(2024, 12, 31)), "'12/31/2024'"},
        {QVariant(QDateTime(QDate(2018, 3, 5), QTime(17, 45))), "'03/05/2018'"},
        {QVariant(QStringLiteral("O'Neil")), "'O''Neil'"},
        {QVariant(QString()), "''"},
        {QVariant(QByteArray("S")), "'S'"},
        {QVariant::fromValue(Money::fromString(u"1234.5")), "1234.5"},
        {QVariant::fromValue(Money::fromString(u"-0.0025")), "-0.0025"},
        {QVariant::fromValue(Money::fromString(u"7")), "7"},
        {QVariant(42), "42"},
        {QVariant(qlonglong(12345678901LL)), "12345678901"},
        {QVariant(true), "1"},
        {QVariant(3.0), "3"},
        // A fraction is not cut to a whole number.
        {QVariant(0.21), "0.21"},
    };
    for (const tCas& cas : casos)
        EXPECT_EQ(tM72FireBirdDDL::DonaValorConstantCamp(cas.Valor).toStdString(), cas.Esperat)
            << cas.Valor.typeName();
}

TEST(FireBirdDDLTest, YesNoFieldsStopTheGeneration)
{
    const tM72DefTaula taula = Taula(QStringLiteral("T"),
                                     {{"A", tCaracter, tcPrimarykey, 10, 0, QVariant()},
                                      {"B", tBoolea, tcNormal, 1, 0, QVariant(false)}});
    EXPECT_EQ(MissatgeDe([&] { DDL(taula, cTot); }), QStringLiteral("Falta caso de tipo"));
    for (const auto info : {tM72DriverTipusDefCamp(te_tdc_Default),
                            tM72DriverTipusDefCamp(te_tdc_TipusExcepteDefault)}) {
        EXPECT_EQ(MissatgeDe([&] {
                      tM72FireBirdDDL::DonaCadenaDefincioCamp(QString(), tBoolea, tcNormal, 1, 0,
                                                              QVariant(), info);
                  }),
                  QStringLiteral("Falta caso de tipo"));
    }
    // Processes alone never read the fields.
    EXPECT_EQ(DDL(taula, cProcessos), "");
}

TEST(FireBirdDDLTest, GeneratorKeyOfTheSiiRecordTablesLeavesTheNewKeyInTheSession)
{
    const tM72DefTaula taula = Taula(QStringLiteral("TXSIIA"),
                                     {{"R_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, QVariant(0)},
                                      {"R_NIF", tCaracter, tcNormal, 9, 0, QVariant()}});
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

TEST(FireBirdDDLTest, GeneratorKeyOfOtherTablesOnlyNumbersTheRow)
{
    // Only the first auto-numbered field gets a generator.
    const tM72DefTaula taula = Taula(QStringLiteral("TXOTHER"),
                                     {{"R_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, QVariant(0)},
                                      {"R_ID2", tNumeric, tcPrimaryKeyGenerator, 9, 0, QVariant(0)}});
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

TEST(FireBirdDDLTest, ForeignKeysWithCascadedAndPlainDeletes)
{
    const tM72DefTaula taula = Taula(QStringLiteral("TAB"),
                                     {{"F1", tNumeric, tcPrimarykey, 4, 0, QVariant()}},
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
    // With the structure, the first ALTER follows the table's ");" directly.
    EXPECT_EQ(DDL(taula, cTot),
              CRLF("CREATE TABLE TAB (F1 INTEGER NOT NULL,\nCONSTRAINT PK_TAB\nPRIMARY KEY (F1)\n);")
                  + DDL(taula, cProcessos));
}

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
    const tM72DefTaula llarga = Taula(QStringLiteral("KVLIN"), {},
                                      QStringLiteral("L_NUM_PRO|KVPRO(P_NUMERO)"));
    EXPECT_NE(DDL(llarga, cProcessos).find("\r\nADD CONSTRAINT FOREIGN_KEY_KVLINL_NUM_PRO\r\n"),
              std::string::npos);
    const tM72DefTaula massaLlarga = Taula(QStringLiteral("CORRESPGES"), {},
                                           QStringLiteral("G_USUARIO;G_FECHA|X(A;B)"));
    EXPECT_NE(DDL(massaLlarga, cProcessos).find("\r\nADD CONSTRAINT FOREIGN_KEY_CORRESPGESG_USUARIO\r\n"),
              std::string::npos);
}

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

TEST(FireBirdDDLTest, IndexAndViewAdditions)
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
        {"SPOOLER2", ""},
    };
    for (const tCas& cas : casos)
        EXPECT_EQ(DDL(Taula(QLatin1String(cas.Taula), {}), cProcessos), CRLF(cas.Esperat)) << cas.Taula;
}

// The frame lines of the procedure and trigger blocks, in order: the script runner splits
// the text by them, so their variants and places are part of the contract.
std::vector<std::string> LiniesDeMarc(const std::string& parText)
{
    static const QRegularExpression marc(QStringLiteral(
        "^(SET TERM.*|END\\^|CREATE TRIGGER .*|ACTIVE .*|POSITION .*|(RE)?CREATE PROCEDURE.*|"
        "CREATE (DESC )?INDEX .*|)$"));
    std::vector<std::string> linies;
    const QStringList totes = QString::fromStdString(parText).split(QStringLiteral("\r\n"));
    for (const QString& linia : totes)
        if (marc.match(linia).hasMatch())
            linies.push_back(linia.toStdString());
    return linies;
}

TEST(FireBirdDDLTest, ProcedureAndTriggerBlocksKeepTheirFrames)
{
    using L = std::vector<std::string>;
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
    for (const tCas& cas : casos)
        EXPECT_EQ(LiniesDeMarc(DDL(Taula(QLatin1String(cas.Taula), {}), cProcessos)), cas.Marc) << cas.Taula;
}

TEST(FireBirdDDLTest, TriggerBodiesCallTheProceduresWithTheRowValues)
{
    const std::string kvfac = DDL(Taula(QStringLiteral("KVFAC"), {}), cProcessos);
    EXPECT_NE(kvfac.find(CRLF("AS\nBEGIN\n EXECUTE PROCEDURE MODIFKVFAC OLD.F_CANAL,OLD.F_NUM_CLI,"
                              "OLD.F_NUM_PRO,-OLD.F_B_IMPO1-OLD.F_B_IMPO2-OLD.F_B_IMPO3,-OLD.F_IMP_BEN;\n"
                              "END^\n")),
              std::string::npos);
    EXPECT_NE(kvfac.find(CRLF("AS\nBEGIN\n  EXECUTE PROCEDURE MODIFKVFAC NEW.F_CANAL,NEW.F_NUM_CLI,"
                              "NEW.F_NUM_PRO,NEW.F_B_IMPO1+NEW.F_B_IMPO2+NEW.F_B_IMPO3,NEW.F_IMP_BEN;\n"
                              "END^\n")),
              std::string::npos);
    const std::string lmrel = DDL(Taula(QStringLiteral("LMREL"), {}), cProcessos);
    EXPECT_NE(lmrel.find(CRLF("AS\nBEGIN\nEXECUTE PROCEDURE PLANNING 1,OLD.R_F_ENTRADA,OLD.R_F_SALIDA,"
                              "OLD.R_HAB_TIPO,OLD.R_HAB_NUM,OLD.R_HAB_CANT,OLD.R_SIGNO,OLD.R_NUMERO,"
                              "OLD.R_LINEA,OLD.R_STATUS,OLD.R_STAT_HAB,'';\nEND^\n")),
              std::string::npos);
    const std::string kvmov = DDL(Taula(QStringLiteral("KVMOV"), {}), cProcessos);
    EXPECT_NE(kvmov.find(CRLF("AS\nDECLARE VARIABLE ALMACEN_S INTEGER;\nBEGIN\n")), std::string::npos);
    EXPECT_NE(kvmov.find("  EXECUTE PROCEDURE MODIFKVLIN NEW.O_CANAL,NEW.O_SERIE,NEW.O_CODIGO,NEW.O_FECH_DOC,"
                         "NEW.O_ALMACEN_E,ALMACEN_S,NEW.O_PARTIDA,NEW.O_ST_STOCK,NEW.O_CANTIDAD,0,"
                         "CAST(NEW.O_CAJAS AS CHAR(13));\r\n"),
              std::string::npos);
}

TEST(FireBirdDDLTest, PreviousYearProceduresReadTheSameTableOfTheYearBefore)
{
    const std::string kvfac = DDL(Taula(QStringLiteral("KVFAC"), {}), cProcessos);
    // The returned columns of KVFACANT stand on one line.
    EXPECT_NE(kvfac.find("\r\nRETURNS (F_CANAL CHAR, F_SERIE CHAR, F_NUM_FAC INTEGER, F_FECH_FAC DATE, "),
              std::string::npos);
    EXPECT_NE(kvfac.find(", F_IMP_BEN NUMERIC(11,2), F_STATUS INTEGER)\r\nAS\r\n"), std::string::npos);
    EXPECT_NE(kvfac.find(" FROM KVFAC'\r\n    ON EXTERNAL DATA SOURCE NOMBASE\r\n"), std::string::npos);
    const std::string kvlin = DDL(Taula(QStringLiteral("KVLIN"), {}), cProcessos);
    EXPECT_NE(kvlin.find(CRLF("RECREATE PROCEDURE KVLINANT\nRETURNS (\n  L_CANAL CHAR(2),\n  L_SERIE CHAR,\n")),
              std::string::npos);
    EXPECT_NE(kvlin.find(CRLF("  L_USUARIO CHAR(10))\nAS\nDECLARE VARIABLE NOMBASE VARCHAR(255);\n")),
              std::string::npos);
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
        bd.Params() << QStringLiteral("DriverID=FB") << QStringLiteral("User_Name=SYSDBA");
        bd.ExecuteScript(QStringLiteral("CREATE DATABASE '%1' DEFAULT CHARACTER SET ISO8859_1;")
                             .arg(root.file(parFitxer)));
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72FireBirdDDL::DonaDDLCrearTaula(taula, te_edEstructura));
        for (const tM72DefTaula& taula : parTaules)
            bd.ExecuteScript(tM72FireBirdDDL::DonaDDLCrearTaula(taula, te_edProcessos));
    }

    std::vector<std::string> Fila(const QString& parSQL) { return PrimeraFilaEnTextes(bd, parSQL); }
    std::string Valor(const QString& parSQL) { return Fila(parSQL).at(0); }

    DbConnection bd;
};

TEST_F(FireBirdDDLDbTest, GeneratorKeysNumberTheRowsAndSiiTablesLeaveTheKeyInTheSession)
{
    CreaBaseDades(QStringLiteral("M72CORRESPONDENCIA.GDB"),
                  {TaulaCompacta(QStringLiteral("SPOOLER"), QStringLiteral("S_ID:N9G S_ESTADO:C1 S_DIAHORAO:D8U")),
                   TaulaCompacta(QStringLiteral("TXSIIA"), QStringLiteral("R_ID:N10G R_NIF:C9"))});
    bd.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ESTADO) VALUES ('P')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO) VALUES (40, 'E')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ESTADO) VALUES ('P')"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT LIST(S_ID || S_ESTADO, ',') FROM (SELECT S_ID, S_ESTADO FROM SPOOLER ORDER BY S_ID)")),
              V({"1P,2P,40E"}));
    EXPECT_EQ(Fila(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'SPOOLER_IDX2'")),
              V({"1"}));

    bd.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_NIF) VALUES ('B12345678')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO TXSIIA (R_NIF) VALUES ('A00000000')"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'q9lastinsertid'), MAX(R_ID) FROM TXSIIA")),
              V({"2", "2"}));
}

TEST_F(FireBirdDDLDbTest, StockPricesAndTotalsFollowTheDocuments)
{
    const QList<tM72DefTaula> taules = TaulesEstocProva();
    CreaBaseDades(QStringLiteral("KV_2019_0001.GDB"), taules);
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
    bd.ExecSQL(QStringLiteral("INSERT INTO KVMOV (O_CANAL, O_SERIE, O_CODIGO, O_FECH_DOC, O_ALMACEN_E, O_ALMACEN_S, O_PARTIDA, "
                              "O_ST_STOCK, O_CANTIDAD, O_CAJAS) VALUES ('MA', 'A', 'ART1', '2019-05-01', 2, 1, '', 1, 5, 1)"));
    bd.ExecSQL(QStringLiteral("INSERT INTO KVTIK (T_CODIGO, T_FECHA, T_CANTIDAD, T_ACUMULAD) VALUES ('ART1', '2019-06-01', 2, 'N')"));
    bd.ExecSQL(QStringLiteral("INSERT INTO KVTIK (T_CODIGO, T_FECHA, T_CANTIDAD, T_ACUMULAD) VALUES ('ART1', '2019-06-01', 50, 'S')"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT A_EXISTEN, A_SAL_REG, A_CAJ_EXI, A_SAL_ANU FROM KVART WHERE A_CODIGO = 'ART1'")),
              V({"23", "5", "4", "2"}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(Y_ALMACEN || '=' || Y_EXISTEN) FROM KVSMA WHERE Y_CODIGO = 'ART1'")),
              "1=20.000,2=5.000");

    bd.ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_NUM_CLI, F_B_IMPO1, F_B_IMPO2, F_IMP_BEN) "
                              "VALUES ('C', 'A', 1, 1, 100.50, 20, 7.25)"));
    bd.ExecSQL(QStringLiteral("INSERT INTO KVFAC (F_CANAL, F_SERIE, F_NUM_FAC, F_NUM_PRO, F_B_IMPO1) VALUES ('P', 'A', 1, 1, 40)"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT C_FAC_ANUA, C_BENEFI, P_COMP_ANU FROM KVCLI, KVPRO")),
              V({"120.5", "7.25", "40"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM KVFAC"));
    EXPECT_EQ(Fila(QStringLiteral("SELECT C_FAC_ANUA, C_BENEFI, P_COMP_ANU FROM KVCLI, KVPRO")),
              V({"0", "0", "0"}));

    // A stock exit from warehouse 2 takes from it, and undoing the exit puts it back.
    const QString magatzems = QStringLiteral("SELECT LIST(Y_ALMACEN || '=' || Y_EXISTEN) FROM KVSMA WHERE Y_CODIGO = 'ART1'");
    const QString article = QStringLiteral("SELECT A_EXISTEN, A_SAL_ANU FROM KVART WHERE A_CODIGO = 'ART1'");
    bd.ExecSQL(QStringLiteral("INSERT INTO KVMOV (O_CANAL, O_SERIE, O_CODIGO, O_FECH_DOC, O_ALMACEN_S, O_PARTIDA, "
                              "O_ST_STOCK, O_CANTIDAD, O_CAJAS) VALUES ('OS', 'A', 'ART1', '2019-07-01', 2, '', 1, 5, 0)"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=0.000");
    EXPECT_EQ(Fila(article), V({"18", "7"}));
    bd.ExecSQL(QStringLiteral("DELETE FROM KVMOV WHERE O_CANAL = 'OS'"));
    EXPECT_EQ(Valor(magatzems), "1=20.000,2=5.000");
    EXPECT_EQ(Fila(article), V({"23", "2"}));
}

TEST_F(FireBirdDDLDbTest, SubaccountBalancesFollowTheEntries)
{
    CreaBaseDades(QStringLiteral("LG_2019_0001.GDB"), TaulesAssentamentsProva());
    bd.ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO) VALUES (57200001)"));
    const QString apunt = QStringLiteral(
        "INSERT INTO LGASS (A_CODIGO, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_IMPORTE, A_SUBCNTA, "
        "A_DEB_HAB, A_BANCO) VALUES (%1, '0', '%2', %3, '%4', 1, %5, 57200001, '%6', '%7')");
    bd.ExecSQL(apunt.arg(QStringLiteral("'V'"), QStringLiteral("A")).arg(1).arg(QStringLiteral("2019-03-10"), QStringLiteral("100.25"),
                                                                                 QStringLiteral("D"), QStringLiteral("*")));
    bd.ExecSQL(apunt.arg(QStringLiteral("NULL"), QStringLiteral("_")).arg(2).arg(QStringLiteral("2019-11-10"), QStringLiteral("30"),
                                                                                  QStringLiteral("H"), QString()));
    EXPECT_EQ(Fila(QStringLiteral("SELECT LIST(A_CODIGOBD, '') FROM (SELECT A_CODIGOBD FROM LGASS ORDER BY A_NUM_DOCN)")),
              V({"AZ"}));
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

TEST_F(FireBirdDDLDbTest, RoomPlanningFollowsTheReservations)
{
    CreaBaseDades(QStringLiteral("LM_2019_0001.GDB"), TaulesPlanningProva());
    for (const char* sql : {"INSERT INTO LMINI VALUES (1, 2019, 0)", "INSERT INTO LMHAB VALUES ('101', 'DB', 'Z1', 1)",
                            "INSERT INTO LMHAB VALUES ('102', 'DB', 'Z1', 2)", "INSERT INTO LMHAB VALUES ('201', 'SG', 'Z2', 3)"})
        bd.ExecSQL(QLatin1String(sql));
    auto recalcula = [this](int parAplicaReserves) {
        bd.StartTransaction();
        EXPECT_EQ(Fila(QStringLiteral("SELECT COUNT(*) FROM REC_PLAN(%1)").arg(parAplicaReserves)),
                  V({parAplicaReserves ? "1" : "0"}));
        bd.Commit();
    };
    recalcula(0);
    // The first six days of 2019, ten characters a day, and the guests of days 3 and 4.
    const QString planning = QStringLiteral("SELECT CAST(SUBSTRING(P_PLANING FROM 1 FOR 60) AS VARCHAR(60)), "
                                            "CAST(SUBSTRING(P_NOMBRES FROM 61 FOR 60) AS VARCHAR(60)) "
                                            "FROM LMPLA WHERE P_TIP_HAB = 'DB' AND P_NUM_HAB = '%1'");
    auto lliures = [](std::initializer_list<int> parPerDia) {
        std::string celles;
        for (int lliures : parPerDia)
            celles += std::string(9, ' ') + std::to_string(lliures);
        return celles;
    };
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
    recalcula(1);
    EXPECT_EQ(Valor(planning.arg(QString())), lliures({2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT I_REC_PLAN FROM LMINI")), "0");
}

} // namespace
