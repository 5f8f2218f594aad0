/*
 * Builds the fixed MySQL text of certain tables: stored procedures, an index, and triggers that
 * keep balances, stock, average prices, yearly totals and the room planning in step with the rows.
 * Two entry points choose it by table name, one for what precedes CREATE TABLE and one for what
 * follows. Except in LGN43, the triggers leave the totals to procedures, called with the old row
 * negated or flagged as a removal, then with the new row. Totals thus move by differences, so both
 * calls must mirror each other; only the room planning has a procedure that rebuilds it.
 */
#include "M72.BD.MySQL.DDLFixos.h"

#include "M72.BD.DDLComu.h"

#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Triggers: one per event, each undoing the old row (UPDATE, DELETE) before applying the
// new one (INSERT, UPDATE).

enum tEsdeveniment { cAlta = 0x1, cModificacio = 0x2, cBaixa = 0x4 };
// Pieces that read NEW carry this mask and pieces that read OLD the next one. MySQL has no OLD row
// in an INSERT trigger and no NEW row in a DELETE trigger, and refuses to create a trigger that
// names the absent one.
constexpr int cAltaIModificacio = cAlta | cModificacio;
constexpr int cModificacioIBaixa = cModificacio | cBaixa;
constexpr int cTotsEsdeveniments = cAlta | cModificacio | cBaixa;

// Body lines (a raw block) that belong to the triggers of some events.
struct tTrosCos {
    int Esdeveniments;
    const char* Linies;
};

// Filled by position in the functions below, so the fields must keep their order: the "true,
// false" that ends TriggersLMREL asks for an empty line before each block and leaves the delimiter
// at ";" after it.
struct tTrigger {
    const char* Nom;
    const char* Taula;
    // Pieces are written in this order, which is therefore the order of execution inside the
    // trigger.
    std::vector<tTrosCos> Cos;
    bool LiniaBuidaAbans = false;
    // The client keeps "|" as the delimiter after the block; the next block sets it again.
    bool ReobreDelimitador = true;
};

// Name and event are joined: STK_KVMOV gives STK_KVMOVINSERT, STK_KVMOVUPDATE and STK_KVMOVDELETE.
// BEFORE is needed by LGASS, whose triggers assign NEW.a_codigobd: MySQL accepts a change to NEW
// only before the row is written.
QString BlocTrigger(const tTrigger& parTrigger, int parEsdeveniment, const char* parNomEsdeveniment)
{
    const QString esdeveniment = QLatin1String(parNomEsdeveniment);
    QString text;
    if (parTrigger.LiniaBuidaAbans)
        AfegeixLiniaDDL(text, QString());
    // The body's own statements end with ";", so without another delimiter the runner would cut
    // the trigger at the first of them.
    AfegeixLiniaDDL(text, QStringLiteral("DELIMITER |"));
    AfegeixLiniaDDL(text, QStringLiteral("CREATE TRIGGER ") + QLatin1String(parTrigger.Nom) + esdeveniment);
    AfegeixLiniaDDL(text, QStringLiteral("BEFORE ") + esdeveniment);
    AfegeixLiniaDDL(text, QStringLiteral("ON ") + QLatin1String(parTrigger.Taula));
    AfegeixLiniaDDL(text, QStringLiteral("FOR EACH ROW"));
    AfegeixLiniaDDL(text, QStringLiteral("BEGIN"));
    // A bit test: a piece marked cModificacioIBaixa (6) goes into UPDATE (2) and DELETE (4) but
    // not into INSERT (1).
    for (const tTrosCos& tros : parTrigger.Cos)
        if (tros.Esdeveniments & parEsdeveniment)
            text += BlocLiniesDDL(tros.Linies);
    AfegeixLiniaDDL(text, QStringLiteral("END|"));
    AfegeixLiniaDDL(text, QStringLiteral("DELIMITER ;"));
    if (parTrigger.ReobreDelimitador)
        AfegeixLiniaDDL(text, QStringLiteral("DELIMITER |"));
    return text;
}

QString Triggers(const tTrigger& parTrigger)
{
    return BlocTrigger(parTrigger, cAlta, "INSERT") + BlocTrigger(parTrigger, cModificacio, "UPDATE")
           + BlocTrigger(parTrigger, cBaixa, "DELETE");
}

// a_codigobd is derived from a_codigo on every write: 'V' becomes 'A', a blank or a null becomes
// 'Z', and other codes are copied. Null needs its own branch because no comparison with it is
// true, so the ELSE would copy the null.
QString TriggersLGASS()
{
    // Moving an entry of 100 from March to April calls suma with month 3 and -100, then with month
    // 4 and 100. All the arguments of a call come from the same row, so a changed subaccount or
    // side is also taken back from where it was added. A_NUM_DOCS arrives as parserie, which
    // chooses the set of columns.
    return Triggers({"ACT_A_CODIGOBD", "LGASS",
                     {{cAltaIModificacio, R"(
  IF NEW.a_codigo='V' THEN
    SET NEW.a_codigobd='A';
  ELSEIF NEW.a_codigo=' ' THEN
    SET NEW.a_codigobd='Z';
  ELSEIF (NEW.a_codigo IS NULL) THEN
    SET NEW.a_codigobd='Z';
  ELSE
    SET NEW.a_codigobd=NEW.a_codigo;
  END IF;
)"},
                      {cModificacioIBaixa, R"(
call suma(MONTH(OLD.A_FECHA),-OLD.A_IMPORTE,OLD.A_SUBCNTA,OLD.A_DEB_HAB,OLD.A_NUM_DOCS,OLD.A_BANCO);
)"},
                      {cAltaIModificacio, R"(
call suma(MONTH(NEW.A_FECHA),NEW.A_IMPORTE,NEW.A_SUBCNTA,NEW.A_DEB_HAB,NEW.A_NUM_DOCS,NEW.A_BANCO);
)"}}});
}

QString TriggersLGN43()
{
    // Only rows marked '*' count, and each half tests its own row: marking a row of 50 skips the
    // OLD half and adds 50, and unmarking it subtracts 50 and skips the NEW half. The null test on
    // the amount matters because adding a null would turn the whole balance into null.
    return Triggers({"ACT_S_SAL_N43", "LGN43",
                     {{cModificacioIBaixa, R"(
IF ((OLD.N_MARCA='*') AND (NOT (OLD.N_SUBCNTA IS NULL)) AND (NOT (OLD.N_IMPORTE IS NULL))) THEN
UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)-(OLD.N_IMPORTE) WHERE S_NUMERO=OLD.N_SUBCNTA;
END IF;
)"},
                      {cAltaIModificacio, R"(
IF ((NEW.N_MARCA='*') AND (NOT (NEW.N_SUBCNTA IS NULL)) AND (NOT (NEW.N_IMPORTE IS NULL))) THEN
UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)+NEW.N_IMPORTE WHERE S_NUMERO=NEW.N_SUBCNTA;
END IF;
)"}}});
}

// A regularisation ('MA') moves no stock out of a warehouse. The outgoing warehouse is
// taken from the row each call applies, so what an insert adds a delete takes back.
constexpr const char* cMagatzemSortidaNou = R"(
IF (NEW.O_CANAL='MA') THEN
  SET ALMACEN_S = NULL;
ELSE
  SET ALMACEN_S = NEW.O_ALMACEN_S;
END IF;
)";

QString TriggersKVMOV()
{
    // MySQL wants DECLARE at the start of the block, hence the first piece. One variable serves
    // both halves of an update, so the old warehouse has to be set and used before the new one
    // overwrites it. For 'MA' it is null, which selects the regularisation branch in MODIFKVLIN
    // and fails its ALMACEN_S > 0 test.
    return Triggers({"STK_KVMOV", "KVMOV",
                     {{cTotsEsdeveniments, R"(
DECLARE ALMACEN_S INTEGER;
)"},
                      {cModificacioIBaixa, R"(
IF (OLD.O_CANAL='MA') THEN
  SET ALMACEN_S = NULL;
ELSE
  SET ALMACEN_S = OLD.O_ALMACEN_S;
END IF;
)"},
                      {cAlta, cMagatzemSortidaNou},
                      {cModificacioIBaixa, R"(
CALL MODIFKVLIN (OLD.O_CANAL,OLD.O_SERIE,OLD.O_CODIGO,OLD.O_FECH_DOC,OLD.O_ALMACEN_E,ALMACEN_S,OLD.O_PARTIDA,OLD.O_ST_STOCK,-OLD.O_CANTIDAD,0,CAST(-OLD.O_CAJAS AS CHAR(13)));
)"},
                      {cModificacio, cMagatzemSortidaNou},
                      {cAltaIModificacio, R"(
CALL MODIFKVLIN (NEW.O_CANAL,NEW.O_SERIE,NEW.O_CODIGO,NEW.O_FECH_DOC,NEW.O_ALMACEN_E,ALMACEN_S,NEW.O_PARTIDA,NEW.O_ST_STOCK,NEW.O_CANTIDAD,0,CAST(NEW.O_CAJAS AS CHAR(13)));
)"}}});
}

// MODIFPCP must run before MODIFKVLIN, because it weighs the price with the stock as it was before
// the line. With 10 units at 5, buying 10 at 7 gives (50+70)/20 = 6; undoing the line finds 20
// units at 6 and gives (120-70)/10 = 5. In the other order the line's own units would be counted
// twice.
QString TriggersKVLIN()
{
    // The box count in L_ADIC1 is handled as text, so it is negated by putting '-' in front;
    // MODIFKVLIN resolves the '--' that results from a count already negative.
    return Triggers({"STK_KVLIN", "KVLIN",
                     {{cModificacioIBaixa, R"(
CALL MODIFPCP (OLD.L_CANAL,OLD.L_CODIGO,OLD.L_FECH_DOC,OLD.L_TIPO_IVA,-OLD.L_CANTIDAD,OLD.L_P_UNIT,OLD.L_DTO,OLD.L_DTO_GEN,-1);
CALL MODIFKVLIN (OLD.L_CANAL,OLD.L_SERIE,OLD.L_CODIGO,OLD.L_FECH_DOC,OLD.L_ALMACEN_E,OLD.L_ALMACEN_S,OLD.L_ADIC2,OLD.L_ST_STOCK,-OLD.L_CANTIDAD,OLD.L_DTO,CONCAT('-',OLD.L_ADIC1));
)"},
                      {cAltaIModificacio, R"(
CALL MODIFPCP (NEW.L_CANAL,NEW.L_CODIGO,NEW.L_FECH_DOC,NEW.L_TIPO_IVA,NEW.L_CANTIDAD,NEW.L_P_UNIT,NEW.L_DTO,NEW.L_DTO_GEN,1);
CALL MODIFKVLIN (NEW.L_CANAL,NEW.L_SERIE,NEW.L_CODIGO,NEW.L_FECH_DOC,NEW.L_ALMACEN_E,NEW.L_ALMACEN_S,NEW.L_ADIC2,NEW.L_ST_STOCK,NEW.L_CANTIDAD,NEW.L_DTO,NEW.L_ADIC1);
)"}}});
}

QString TriggersKVFAC()
{
    // The three F_B_IMPO amounts travel as one sum. If one of them is null the sum is null too,
    // and MODIFKVFAC then leaves that yearly total as it is.
    return Triggers({"FAC_KVFAC", "KVFAC",
                     {{cModificacioIBaixa, R"(
CALL MODIFKVFAC (OLD.F_CANAL,OLD.F_NUM_CLI,OLD.F_NUM_PRO,-OLD.F_B_IMPO1-OLD.F_B_IMPO2-OLD.F_B_IMPO3,-OLD.F_IMP_BEN);
)"},
                      {cAltaIModificacio, R"(
CALL MODIFKVFAC (NEW.F_CANAL,NEW.F_NUM_CLI,NEW.F_NUM_PRO,NEW.F_B_IMPO1+NEW.F_B_IMPO2+NEW.F_B_IMPO3,NEW.F_IMP_BEN);
)"}},
                     true});
}

// Ticket lines already accumulated into a document moved their stock there.
QString TriggersKVTIK()
{
    // When a line of 2 units passes to 'S', the OLD half returns the 2 units to stock and the NEW
    // half takes nothing. Ticket lines go in as channel C3 with warehouses 0, no lot and no boxes,
    // so MODIFKVLIN changes the article's own figures in KVART but no warehouse or lot row.
    return Triggers({"STK_KVTIK", "KVTIK",
                     {{cModificacioIBaixa, R"(
IF (OLD.T_ACUMULAD<>'S') THEN
CALL MODIFKVLIN ('C3','A',OLD.T_CODIGO,OLD.T_FECHA,0,0,'',1,-OLD.T_CANTIDAD,0,'0');
END IF;
)"},
                      {cAltaIModificacio, R"(
IF (NEW.T_ACUMULAD<>'S') THEN
CALL MODIFKVLIN ('C3','A',NEW.T_CODIGO,NEW.T_FECHA,0,0,'',1,NEW.T_CANTIDAD,0,'0');
END IF;
)"}}});
}

// PLANNING ignores a row whose room status, or reservation status when that is blank, is 'A'.
// Changing a stay to 'A' therefore frees its days: the old row is removed and the new one books
// nothing.
QString TriggersLMREL()
{
    // The first argument, not a negated quantity, says which way the call goes: 1 removes and 0
    // books. Moving a stay from room 101 to 102 blanks its cells in the first and fills them in
    // the second.
    return Triggers({"REL_LMREL", "LMREL",
                     {{cModificacioIBaixa, R"(
CALL PLANNING(1,OLD.R_F_ENTRADA,OLD.R_F_SALIDA,OLD.R_HAB_TIPO,OLD.R_HAB_NUM,OLD.R_HAB_CANT,OLD.R_SIGNO,OLD.R_NUMERO,OLD.R_LINEA,OLD.R_STATUS,OLD.R_STAT_HAB,OLD.R_NOMBRE);
)"},
                      {cAltaIModificacio, R"(
CALL PLANNING(0,NEW.R_F_ENTRADA,NEW.R_F_SALIDA,NEW.R_HAB_TIPO,NEW.R_HAB_NUM,NEW.R_HAB_CANT,NEW.R_SIGNO,NEW.R_NUMERO,NEW.R_LINEA,NEW.R_STATUS,NEW.R_STAT_HAB,NEW.R_NOMBRE);
)"}},
                     true, false});
}

// ---------------------------------------------------------------------------------------
// Procedures

// One UPDATE per month in an IF ... ELSEIF chain: the column is named after the month, and
// a trigger may not run dynamic SQL. A month outside 1 to 12 updates nothing.
QString CadenaMensual(const QString& parSagnat, const QString& parVariableMes,
                      const QString& parUpdatePerMes)
{
    QString text;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString condicio = parVariableMes + u'=' + QString::number(mes) + QStringLiteral(" THEN");
        AfegeixLiniaDDL(text, parSagnat + (mes == 1 ? QStringLiteral("IF ") : QStringLiteral("ELSEIF ")) + condicio);
        // arg() replaces each %1 of the pattern with the month in two digits: for March,
        // "A_SAL_M%1 = A_SAL_M%1 + CANTIDAD" becomes "A_SAL_M03 = A_SAL_M03 + CANTIDAD". A column
        // missing for one month would show only when that month's branch runs.
        AfegeixLiniaDDL(text, parSagnat + QStringLiteral("  ")
                              + parUpdatePerMes.arg(mes, 2, 10, QLatin1Char('0')));
    }
    AfegeixLiniaDDL(text, parSagnat + QStringLiteral("END IF;"));
    return text;
}

// Stock of an article (KVART), by warehouse (KVSMA) and by lot (KVPAR) after a document
// line or movement of the given channel. Articles located at '00000' or '00 00' keep no
// stock. CANTIDAD and PARCAJAS come negated when a line is undone.
QString ProcedimentMODIFKVLIN()
{
    // Before any column moves, the procedure normalises its input. PARCAJAS '--3' is read as 3, a
    // lone '-' or a text that is no number as 0, and boxes count only when I_CAN_CAJ is 'S'. An OS
    // quantity grows by DTO percent: 100 with 5 gives 105, rounded to I_DEC_CANT decimals.
    // Documents dated before the working year change nothing, except in channels C1, P1, OC and
    // OS, which skip that test.
    const QString mesSortida = QStringLiteral(
        "UPDATE KVART SET A_SAL_M%1 = A_SAL_M%1 + CANTIDAD WHERE A_CODIGO = CODIGO;");
    // Both month chains stand outside the CONSTOCK test: an article that keeps no stock still
    // accumulates its yearly and monthly quantities, while A_EXISTEN, A_CAJ_EXI and the lots stay
    // untouched.
    const QString mesEntrada = QStringLiteral(
        "UPDATE KVART SET A_ENT_M%1 = A_ENT_M%1 + CANTIDAD WHERE A_CODIGO = CODIGO;");
    // Three blocks and two month chains make one procedure. The first block ends inside the
    // outgoing ELSEIF branch, the second closes it and ends inside the incoming one, and the third
    // continues that same IF with 'MA'. An IF opened or closed near the edge of a block must be
    // balanced in the next. A line that is exactly "END;" may appear only at the very end, because
    // the runner, given no DELIMITER lines here, takes it for the end of the procedure.
    return BlocLiniesDDL(R"(
CREATE PROCEDURE MODIFKVLIN
(IN CANAL CHAR(2), IN SERIE CHAR, IN CODIGO CHAR(13), IN FECH_DOC DATE, IN ALMACEN_E INT, IN ALMACEN_S INT, IN PARTIDA CHAR(13), IN ST_STOCK INT, IN CANTIDAD DECIMAL(13,4), IN DTO DECIMAL(5,2), IN PARCAJAS CHAR(13))
SALIDA: BEGIN
  DECLARE EJERCICIO INT;
  DECLARE DECCANT INT;
  DECLARE MES INT;
  DECLARE UBICACIO CHAR(5);
  DECLARE CAJAS INT;
  DECLARE ESCAJAS CHAR;
  DECLARE ESTRAZA CHAR(1);
  DECLARE CONSTOCK INT;
  IF (CODIGO IS NULL) OR (CODIGO = '0') OR (CODIGO = '') THEN
    LEAVE SALIDA;
  END IF;
  IF CANAL IN ('C@', 'C0', 'P0') THEN
    LEAVE SALIDA;
  END IF;
  SET EJERCICIO = (SELECT I_EJERCIC FROM KVINI LIMIT 1);
  SET DECCANT = (SELECT I_DEC_CANT FROM KVINI LIMIT 1);
  SET ESCAJAS = (SELECT I_CAN_CAJ FROM KVINI LIMIT 1);
  SET ESTRAZA = (SELECT I_TRAZABI FROM KVINI LIMIT 1);
  SET CAJAS = 0;
  IF ESCAJAS = 'S' THEN
    IF LEFT(PARCAJAS, 2) = '--' THEN
      SET PARCAJAS = SUBSTRING(PARCAJAS, 3);
    END IF;
    IF (TRIM(PARCAJAS) = '') OR (TRIM(PARCAJAS) = '-') THEN
      SET PARCAJAS = '0';
    END IF;
    IF TRIM(PARCAJAS) REGEXP '^-?[0-9]{1,9}([.][0-9]*)?$' THEN
      SET CAJAS = 0+TRIM(PARCAJAS);
    END IF;
  END IF;
  IF COALESCE(ESTRAZA, '') <> 'S' THEN
    SET PARTIDA = '';
  END IF;
  SET UBICACIO = (SELECT A_UBICACIO FROM KVART WHERE A_CODIGO = CODIGO LIMIT 1);
  SET CONSTOCK = COALESCE(UBICACIO, '') NOT IN ('00000', '00 00');
  IF CANAL NOT IN ('C1', 'P1', 'OC', 'OS') THEN
    IF YEAR(FECH_DOC) < EJERCICIO THEN
      LEAVE SALIDA;
    END IF;
  END IF;
  SET MES = MONTH(FECH_DOC);
  IF CANAL = 'OS' THEN
    SET CANTIDAD = ROUND(CANTIDAD*(1+(DTO/100)), DECCANT);
  END IF;

  IF (CANAL = 'C1') OR ((CANAL = 'OS') AND (ST_STOCK = 4)) THEN
    UPDATE KVART SET A_SAL_PEND = A_SAL_PEND + CANTIDAD WHERE A_CODIGO = CODIGO;
  ELSEIF (CANAL IN ('C2', 'C3')) OR ((CANAL IN ('C4', 'C5', 'OS')) AND (ST_STOCK = 1)) THEN
    IF CONSTOCK THEN
      IF CAJAS <> 0 THEN
        UPDATE KVART SET A_CAJ_EXI = A_CAJ_EXI - CAJAS WHERE A_CODIGO = CODIGO;
      END IF;
      UPDATE KVART SET A_EXISTEN = A_EXISTEN - CANTIDAD WHERE A_CODIGO = CODIGO;
    END IF;
    UPDATE KVART SET A_SAL_ANU = A_SAL_ANU + CANTIDAD WHERE A_CODIGO = CODIGO;
    IF CAJAS <> 0 THEN
      UPDATE KVART SET A_CAJ_SAL = A_CAJ_SAL + CAJAS WHERE A_CODIGO = CODIGO;
    END IF;
)") + CadenaMensual(QStringLiteral("    "), QStringLiteral("MES"), mesSortida)
           + BlocLiniesDDL(R"(
  END IF;

  IF (CANAL = 'P1') OR ((CANAL = 'OC') AND (ST_STOCK = 2)) THEN
    UPDATE KVART SET A_ENT_PEND = GREATEST(A_ENT_PEND + CANTIDAD, 0) WHERE A_CODIGO = CODIGO;
  ELSEIF (CANAL IN ('P2', 'P3')) OR ((CANAL = 'OC') AND (ST_STOCK = 1)) THEN
    IF CONSTOCK THEN
      IF CAJAS <> 0 THEN
        UPDATE KVART SET A_CAJ_EXI = A_CAJ_EXI + CAJAS WHERE A_CODIGO = CODIGO;
      END IF;
      UPDATE KVART SET A_EXISTEN = A_EXISTEN + CANTIDAD WHERE A_CODIGO = CODIGO;
    END IF;
    IF CAJAS <> 0 THEN
      UPDATE KVART SET A_CAJ_ENT = A_CAJ_ENT + CAJAS WHERE A_CODIGO = CODIGO;
    END IF;
    UPDATE KVART SET A_ENT_ANU = A_ENT_ANU + CANTIDAD WHERE A_CODIGO = CODIGO;
)") + CadenaMensual(QStringLiteral("    "), QStringLiteral("MES"), mesEntrada)
           + BlocLiniesDDL(R"(
  ELSEIF (CANAL = 'MA') AND (ALMACEN_S IS NULL) THEN
    IF CONSTOCK THEN
      IF CAJAS <> 0 THEN
        UPDATE KVART SET A_CAJ_EXI = A_CAJ_EXI + CAJAS WHERE A_CODIGO = CODIGO;
      END IF;
      UPDATE KVART SET A_EXISTEN = A_EXISTEN + CANTIDAD, A_SAL_REG = A_SAL_REG + CANTIDAD
        WHERE A_CODIGO = CODIGO;
    END IF;
  END IF;

  IF (CANAL IN ('C2', 'C3', 'P2', 'P3', 'MA')) OR ((CANAL IN ('C4', 'C5', 'OS', 'OC')) AND (ST_STOCK = 1)) THEN
    IF ALMACEN_E > 0 THEN
      INSERT INTO KVSMA VALUES (CODIGO, ALMACEN_E, 0, 0, 0, 0) ON DUPLICATE KEY UPDATE Y_CODIGO = Y_CODIGO;
      IF CANAL = 'MA' THEN
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN + CANTIDAD
          WHERE Y_CODIGO = CODIGO AND Y_ALMACEN = ALMACEN_E;
      ELSE
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN + CANTIDAD, Y_ENT_ANU = Y_ENT_ANU + CANTIDAD
          WHERE Y_CODIGO = CODIGO AND Y_ALMACEN = ALMACEN_E;
      END IF;
    END IF;
    IF ALMACEN_S > 0 THEN
      INSERT INTO KVSMA VALUES (CODIGO, ALMACEN_S, 0, 0, 0, 0) ON DUPLICATE KEY UPDATE Y_CODIGO = Y_CODIGO;
      IF CANAL = 'MA' THEN
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN - CANTIDAD
          WHERE Y_CODIGO = CODIGO AND Y_ALMACEN = ALMACEN_S;
      ELSE
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN - CANTIDAD, Y_SAL_ANU = Y_SAL_ANU + CANTIDAD
          WHERE Y_CODIGO = CODIGO AND Y_ALMACEN = ALMACEN_S;
      END IF;
    END IF;
  END IF;

  IF (PARTIDA <> '') AND CONSTOCK THEN
    IF (CANAL IN ('P2', 'P3')) OR ((CANAL = 'MA') AND (ALMACEN_S IS NULL) AND (CANTIDAD > 0))
        OR ((CANAL = 'OC') AND (ST_STOCK = 1)) THEN
      INSERT INTO KVPAR VALUES (CODIGO, PARTIDA, FECH_DOC, 0, 0) ON DUPLICATE KEY UPDATE Z_CODIGO = Z_CODIGO;
    ELSE
      INSERT INTO KVPAR VALUES (CODIGO, PARTIDA, NULL, 0, 0) ON DUPLICATE KEY UPDATE Z_CODIGO = Z_CODIGO;
    END IF;
    IF (CANAL IN ('P2', 'P3')) OR ((CANAL = 'MA') AND (ALMACEN_S IS NULL))
        OR ((CANAL = 'OC') AND (ST_STOCK = 1)) THEN
      UPDATE KVPAR SET Z_EXISTEN = Z_EXISTEN + CANTIDAD
        WHERE Z_CODIGO = CODIGO AND Z_PARTIDA = PARTIDA;
    ELSEIF (CANAL IN ('C2', 'C3')) OR ((CANAL IN ('C4', 'C5', 'OS')) AND (ST_STOCK = 1)) THEN
      UPDATE KVPAR SET Z_EXISTEN = Z_EXISTEN - CANTIDAD
        WHERE Z_CODIGO = CODIGO AND Z_PARTIDA = PARTIDA;
    END IF;
  END IF;
END;
)");
}

// Weighted average purchase price of an article after a purchase line.
QString ProcedimentMODIFPCP()
{
    // A line with quantity sets the average to its net price when there is no average yet or no
    // positive stock. Otherwise price and stock are weighed, leaving earlier when EXISTEN+CANT is
    // 0, which would be the divisor. A P2 or P3 line with a price but quantity 0 spreads its cost
    // over the stock, with CANT0 as sign: 20 on 10 units at 5 gives (50+20)/10 = 7, and undoing it
    // (70-20)/10 = 5. IS NOT TRUE makes a null channel leave as well.
    return BlocLiniesDDL(R"(
CREATE PROCEDURE MODIFPCP (
  IN CANAL CHAR(2),
  IN CODIGO CHAR(13),
  IN FECH_DOC DATE,
  IN TIPO_IVA INT,
  IN CANT DECIMAL(14,4),
  IN PRECIO DECIMAL(14,4),
  IN DTOLIN DECIMAL(7,2),
  IN DTOGEN DECIMAL(7,2),
  IN CANT0 INT)
SALIDA: BEGIN
  DECLARE EJERCICIO INT;
  DECLARE EXISTEN DECIMAL(16,4);
  DECLARE EXISTENCAJ DECIMAL(16,4);
  DECLARE PCP DECIMAL(16,4);
  DECLARE TMP DECIMAL(16,4);
  DECLARE UBICACIO CHAR(5);
  DECLARE DECPU INT;
  IF ((CANAL IN ('P2', 'P3')) OR ((CANAL = 'OC') AND (TIPO_IVA = 9) AND (CANT <> 0))) IS NOT TRUE THEN
    LEAVE SALIDA;
  END IF;
  IF (CODIGO IS NULL) OR (CODIGO = '0') OR (CODIGO = '') THEN
    LEAVE SALIDA;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM KVART WHERE A_CODIGO = CODIGO) THEN
    LEAVE SALIDA;
  END IF;
  SELECT A_EXISTEN, A_CAJ_EXI, A_UBICACIO, A_P_C_PROM INTO EXISTEN, EXISTENCAJ, UBICACIO, PCP
    FROM KVART WHERE A_CODIGO = CODIGO LIMIT 1;
  IF (UBICACIO = '00000') OR (UBICACIO = '00 00') THEN
    LEAVE SALIDA;
  END IF;
  SET EJERCICIO = (SELECT I_EJERCIC FROM KVINI LIMIT 1);
  SET DECPU = (SELECT I_DEC_PREC FROM KVINI LIMIT 1);
  IF YEAR(FECH_DOC) < EJERCICIO THEN
    LEAVE SALIDA;
  END IF;
  IF DTOLIN = 99 THEN
    SET DTOLIN = 100;
  END IF;
  IF CANAL IN ('P2', 'P3') THEN
    SET PRECIO = PRECIO - PRECIO*DTOLIN/100;
    IF CANT <> 0 THEN
      SET PRECIO = PRECIO - PRECIO*DTOGEN/100;
    END IF;
  END IF;
  IF ((PCP = 0) OR (EXISTEN <= 0)) AND (CANT <> 0) THEN
    SET PCP = LEAST(GREATEST(ROUND(PRECIO, DECPU), -999999.9999), 9999999.9999);
    UPDATE KVART SET A_P_C_PROM = PCP WHERE A_CODIGO = CODIGO;
  END IF;
  IF EXISTEN <> 0 THEN
    IF EXISTEN + CANT = 0 THEN
      UPDATE KVART SET A_P_C_PROM = ROUND(PRECIO, DECPU) WHERE A_CODIGO = CODIGO;
      LEAVE SALIDA;
    END IF;
    IF (CANT = 0) AND (PRECIO <> 0) THEN
      SET TMP = CANT0;
    ELSE
      SET TMP = CANT;
    END IF;
    SET PCP = LEAST(GREATEST(ROUND((EXISTEN*PCP + TMP*PRECIO)/(EXISTEN+CANT), DECPU), -999999.9999), 9999999.9999);
    UPDATE KVART SET A_P_C_PROM = PCP WHERE A_CODIGO = CODIGO;
  END IF;
END;
)");
}

// Yearly totals of customers and suppliers, kept within the columns' range.
QString ProcedimentMODIFKVFAC()
{
    // Channel 'P' adds to the supplier and any other to the customer, who also accumulates the
    // profit. A total that would pass a limit stays at it: 9999999990.00 plus 20 gives
    // 9999999999.99. The second test is written out instead of a plain ELSE, so a null amount
    // meets neither and updates nothing.
    return BlocLiniesDDL(R"(

CREATE PROCEDURE MODIFKVFAC (
  CANAL CHAR,
  NUMCLI INT,
  NUMPRO INT,
  IMPBI DECIMAL(16,2),
  IMPBEN DECIMAL(16,2))
BEGIN
  IF CANAL = 'P' THEN
    IF IMPBI >= 0 THEN
      UPDATE KVPRO SET P_COMP_ANU = LEAST(P_COMP_ANU + IMPBI, 9999999999.99) WHERE P_NUMERO = NUMPRO;
    ELSEIF IMPBI < 0 THEN
      UPDATE KVPRO SET P_COMP_ANU = GREATEST(P_COMP_ANU + IMPBI, -999999999.99) WHERE P_NUMERO = NUMPRO;
    END IF;
  ELSE
    IF IMPBI >= 0 THEN
      UPDATE KVCLI SET C_FAC_ANUA = LEAST(C_FAC_ANUA + IMPBI, 9999999999.99) WHERE C_NUMERO = NUMCLI;
    ELSEIF IMPBI < 0 THEN
      UPDATE KVCLI SET C_FAC_ANUA = GREATEST(C_FAC_ANUA + IMPBI, -999999999.99) WHERE C_NUMERO = NUMCLI;
    END IF;
    IF IMPBEN >= 0 THEN
      UPDATE KVCLI SET C_BENEFI = LEAST(C_BENEFI + IMPBEN, 9999999999.99) WHERE C_NUMERO = NUMCLI;
    ELSEIF IMPBEN < 0 THEN
      UPDATE KVCLI SET C_BENEFI = GREATEST(C_BENEFI + IMPBEN, -999999999.99) WHERE C_NUMERO = NUMCLI;
    END IF;
  END IF;
END;
)");
}

// Subaccount balances (LGSBC) after an entry line: bank balance, then the monthly sum of
// the line's side in the first or second set ('_' series) of columns.
QString ProcedimentSuma()
{
    // The bank balance is signed, with 'D' adding and any other side subtracting, while the
    // monthly columns keep each side apart and always add. In March, 100 on 'D' and 30 on 'H',
    // both marked '*', leave 70 more in S_SAL_BANC, 100 more in S_SUMA03_D and 30 more in
    // S_SUMA03_H. COALESCE starts an empty column at 0, since a null plus an amount would stay
    // null.
    QString text = BlocLiniesDDL(R"(
DELIMITER |
CREATE  PROCEDURE suma
(IN parmes int, IN parimporte decimal(13,2), IN parsubcnta int, IN pardh char, IN parserie varchar(1), IN parbanco char)
MODIFIES SQL DATA
DETERMINISTIC
SQL SECURITY INVOKER
BEGIN
  IF parbanco='*' THEN
    IF pardh='D' THEN
      UPDATE LGSBC SET S_SAL_BANC=COALESCE(S_SAL_BANC,0)+parimporte WHERE S_NUMERO=parsubcnta;
    ELSE
      UPDATE LGSBC SET S_SAL_BANC=COALESCE(S_SAL_BANC,0)-parimporte WHERE S_NUMERO=parsubcnta;
    END IF;
  END IF;
)");
    const auto sumaMensual = [](const char* parSerie, const char* parCostat) {
        // The %1 is left in place for CadenaMensual to fill: S_SUMA with D gives S_SUMA%1_D, then
        // S_SUMA03_D for March.
        const QString columna = QLatin1String(parSerie) + QStringLiteral("%1_") + QLatin1String(parCostat);
        return CadenaMensual(QStringLiteral("      "), QStringLiteral("parmes"),
                             QStringLiteral("UPDATE LGSBC SET ") + columna + QStringLiteral("=COALESCE(")
                                 + columna + QStringLiteral(",0)+parimporte WHERE S_NUMERO=parsubcnta;"));
    };
    // S_SUMI has to come first: its pass writes the IF on '_' and the S_SUMA pass writes the ELSE,
    // where any other series ends up, null included.
    for (const char* serie : {"S_SUMI", "S_SUMA"}) {
        const bool segonJoc = QLatin1String(serie) == QLatin1String("S_SUMI");
        AfegeixLiniaDDL(text, segonJoc ? QStringLiteral("  IF parserie='_' THEN") : QStringLiteral("  ELSE"));
        AfegeixLiniaDDL(text, QStringLiteral("    IF pardh='D' THEN"));
        text += sumaMensual(serie, "D");
        AfegeixLiniaDDL(text, QStringLiteral("    ELSE"));
        text += sumaMensual(serie, "H");
        AfegeixLiniaDDL(text, QStringLiteral("    END IF;"));
    }
    AfegeixLiniaDDL(text, QStringLiteral("  END IF;"));
    text += BlocLiniesDDL(R"(
END|
DELIMITER ;  
;
)");
    return text;
}

// The room planning (LMPLA): per room, P_PLANING holds 732 cells of 10 characters (one
// per day over two years from 1 January of the working year) and P_NOMBRES 732 cells of
// 30 characters (the guests); per room type, a row with an empty room number whose cells
// hold the free rooms of the type. The day of departure is not booked.
QString ProcedimentPLANNING()
{
    // FI and FF are day offsets from 1 January of I_EJERCIC: in 2024, a stay from 10 to 12 January
    // gives 9 and 11, so cells 9 and 10 change, characters 91 to 110 of P_PLANING. RPAD fills a
    // short or null plan up to FI, so the new cells land at their offset. A room cell is 1+5+3+1
    // characters; another width would shift all later days. A stay with a room number counts as
    // one room of the type in that room's row; otherwise CANT_HAB rooms of TIPO_HAB count.
    return BlocLiniesDDL(R"(
DELIMITER |
CREATE  PROCEDURE PLANNING(IN DEL int, IN FECH_INI date, IN FECH_FIN date, IN TIPO_HAB varchar(2), IN NUM_HAB varchar(4), IN CANT_HAB int, IN SIG_RES varchar(1), IN NUM_RES int, IN LIN_RES int, IN STATUS varchar(1), IN STAT_HAB varchar(1), IN NOMBRE varchar(30))
MODIFIES SQL DATA
SQL SECURITY INVOKER
SALIDA: BEGIN
  DECLARE ANYO INT;
  DECLARE RECONSTRUYENDO INT;
  DECLARE FI INT;
  DECLARE FF INT;
  DECLARE S INT;
  DECLARE Q INT;
  DECLARE T VARCHAR(2);
  DECLARE CELDA VARCHAR(10);
  DECLARE CELDANOM VARCHAR(30);
  DECLARE P VARCHAR(7320);
  DECLARE LIBRES VARCHAR(7320);
  DECLARE MNOM LONGTEXT;
  SET CANT_HAB = COALESCE(CANT_HAB, 0);
  IF ((CANT_HAB = 0) AND (NUM_HAB IS NULL)) OR (FECH_INI IS NULL) OR (FECH_FIN IS NULL) THEN
    LEAVE SALIDA;
  END IF;
  SET ANYO = (SELECT I_EJERCIC FROM LMINI LIMIT 1);
  SET RECONSTRUYENDO = (SELECT I_REC_PLAN FROM LMINI LIMIT 1);
  IF ANYO IS NULL THEN
    LEAVE SALIDA;
  END IF;
  IF (DEL = 1) AND (RECONSTRUYENDO <> 0) THEN
    LEAVE SALIDA;
  END IF;
  SET FI = DATEDIFF(FECH_INI, MAKEDATE(ANYO, 1));
  SET FF = DATEDIFF(FECH_FIN, MAKEDATE(ANYO, 1));
  IF FI < 0 THEN
    SET FI = 0;
  END IF;
  IF FI > (366*2)-1 THEN
    LEAVE SALIDA;
  END IF;
  IF FF <= 0 THEN
    LEAVE SALIDA;
  END IF;
  IF FF > (366*2)-1 THEN
    SET FF = (366*2)-1;
  END IF;
  IF FF < FI THEN
    LEAVE SALIDA;
  END IF;
  IF (STAT_HAB IS NULL) OR (TRIM(STAT_HAB) = '') THEN
    SET STAT_HAB = STATUS;
  END IF;
  IF STAT_HAB = 'A' THEN
    LEAVE SALIDA;
  END IF;

  IF COALESCE(TRIM(NUM_HAB), '') <> '' THEN
    SET P = COALESCE((SELECT P_PLANING FROM LMPLA WHERE P_NUM_HAB = NUM_HAB LIMIT 1), '');
    SET T = (SELECT P_TIP_HAB FROM LMPLA WHERE P_NUM_HAB = NUM_HAB LIMIT 1);
    SET MNOM = COALESCE((SELECT P_NOMBRES FROM LMPLA WHERE P_NUM_HAB = NUM_HAB LIMIT 1), '');
    IF DEL = 1 THEN
      SET CELDA = REPEAT(' ', 10);
      SET CELDANOM = REPEAT(' ', 30);
    ELSE
      SET CELDA = CONCAT(LPAD(COALESCE(SIG_RES, ''), 1, ' '), LPAD(COALESCE(NUM_RES, ''), 5, ' '),
                         LPAD(COALESCE(LIN_RES, ''), 3, ' '), LPAD(COALESCE(STAT_HAB, ''), 1, ' '));
      SET CELDANOM = RPAD(COALESCE(NOMBRE, ''), 30, ' ');
    END IF;
    UPDATE LMPLA
      SET P_PLANING = CONCAT(RPAD(LEFT(P, 10*FI), 10*FI, ' '), REPEAT(CELDA, FF-FI), SUBSTRING(P, 10*FF+1))
      WHERE P_NUM_HAB = NUM_HAB;
    UPDATE LMPLA
      SET P_NOMBRES = CONCAT(RPAD(LEFT(MNOM, 30*FI), 30*FI, ' '), REPEAT(CELDANOM, FF-FI), SUBSTRING(MNOM, 30*FF+1))
      WHERE P_NUM_HAB = NUM_HAB;
    SET CANT_HAB = 1;
  ELSE
    SET T = TIPO_HAB;
  END IF;

  SET P = COALESCE((SELECT P_PLANING FROM LMPLA WHERE P_NUM_HAB = '' AND P_TIP_HAB = T LIMIT 1), '');
  SET LIBRES = '';
  SET S = FI;
  WHILE S < FF DO
    SET CELDA = TRIM(SUBSTRING(P, 10*S+1, 10));
    IF CELDA REGEXP '^-?[0-9]{1,9}$' THEN
      SET Q = CAST(CELDA AS SIGNED);
    ELSE
      SET Q = 0;
    END IF;
    IF DEL = 1 THEN
      SET Q = Q + CANT_HAB;
    ELSE
      SET Q = Q - CANT_HAB;
    END IF;
    SET LIBRES = CONCAT(LIBRES, LPAD(Q, 10, ' '));
    SET S = S + 1;
  END WHILE;
  UPDATE LMPLA
    SET P_PLANING = CONCAT(RPAD(LEFT(P, 10*FI), 10*FI, ' '), LIBRES, SUBSTRING(P, 10*FF+1))
    WHERE P_NUM_HAB = '' AND P_TIP_HAB = T;
END|
DELIMITER ;
)");
}

// Rebuilds the planning from the rooms and, when asked, books every reservation again
// by touching it: the triggers of LMREL do the booking.
QString ProcedimentREC_PLAN()
{
    // Setting R_USUARIO to itself changes no data but fires the UPDATE triggers for each row. The
    // plan has just been emptied, so their removal half must do nothing: PLANNING skips it while
    // I_REC_PLAN is not 0. Otherwise each stay would first add its rooms to the free count and
    // then take them, and a type with 12 rooms would still show 12 free, not 11, on a day with one
    // booked. The COMMITs also end any transaction the caller has open.
    return BlocLiniesDDL(R"(
DELIMITER |
CREATE  PROCEDURE REC_PLAN(IN APLICAREL int)
MODIFIES SQL DATA
SQL SECURITY INVOKER
SALIDA: BEGIN
  DELETE FROM LMPLA;
  INSERT INTO LMPLA (P_TIP_HAB, P_NUM_HAB, P_ZONA, P_PREFER, P_NOMBRES)
    SELECT H_TIPO, H_NUMERO, H_ZONA, H_PREFER, '' FROM LMHAB;
  INSERT INTO LMPLA (P_TIP_HAB, P_NUM_HAB, P_PLANING, P_ZONA, P_PREFER)
    SELECT H_TIPO, '', REPEAT(LPAD(COUNT(*), 10, ' '), 366*2), '', 9999 FROM LMHAB GROUP BY H_TIPO;
  COMMIT;
  IF APLICAREL = 0 THEN
    LEAVE SALIDA;
  END IF;
  UPDATE LMINI SET I_REC_PLAN = 1;
  UPDATE LMREL SET R_USUARIO=R_USUARIO;
  UPDATE LMINI SET I_REC_PLAN = 0;
  COMMIT;
END|
DELIMITER ;
)");
}

// ---------------------------------------------------------------------------------------

bool EsTaula(const QString& parNomTaula, const char* parNom)
{
    return parNomTaula == QLatin1String(parNom);
}

} // namespace

// MySQL looks for the tables a procedure names when it runs, not when it is created, so these
// procedures can come before their own table.
QString DonaDDLProcedimentsPrevisMySQL(const QString& parNomTaula)
{
    // MODIFKVLIN creates missing warehouse and lot rows with INSERTs that name no columns. KVSMA
    // must keep six columns and KVPAR five, in the order used there; a column added to either
    // makes the first line that reaches the INSERT fail.
    if (EsTaula(parNomTaula, "KVSMA"))
        return ProcedimentMODIFKVLIN() + ProcedimentMODIFPCP();
    if (EsTaula(parNomTaula, "KVFAC"))
        return ProcedimentMODIFKVFAC();
    return QString();
}

QString DonaDDLAddicionsFixesMySQL(const QString& parNomTaula)
{
    const auto es = [&parNomTaula](const char* parNom) { return EsTaula(parNomTaula, parNom); };
    QString text;
    // suma comes before the triggers that call it, so that no entry can be written while a trigger
    // exists and its procedure does not.
    if (es("LGASS")) {
        text += ProcedimentSuma();
        AfegeixLiniaDDL(text, QStringLiteral("CREATE INDEX LGASS_SBC ON LGASS (A_SUBCNTA);"));
        text += TriggersLGASS();
    }
    text += DonaDDLAddicionsComunes(parNomTaula);
    if (es("LGN43"))
        text += TriggersLGN43();
    // The triggers of KVLIN and KVFAC come with the last of the stock tables: KVLIN, KVFAC
    // and the procedures of KVSMA must exist by then.
    if (es("KVMOV"))
        text += TriggersKVMOV() + TriggersKVLIN() + TriggersKVFAC();
    // These triggers call MODIFKVLIN, which comes with KVSMA, so that table's script must have run
    // before the first ticket line is written.
    if (es("KVTIK"))
        text += TriggersKVTIK();
    // REC_PLAN is only created here, not run: LMPLA has no rows for PLANNING to update until
    // something calls it or fills the table, and a booking made before then changes nothing in the
    // planning.
    if (es("LMREL"))
        text += ProcedimentPLANNING() + ProcedimentREC_PLAN() + TriggersLMREL();
    return text;
}
