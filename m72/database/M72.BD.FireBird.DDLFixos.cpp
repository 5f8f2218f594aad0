/*
 * Supplies the Firebird indexes, stored procedures and triggers that belong to particular tables
 * and cannot be derived from their field definitions. DonaDDLAddicionsFixesFireBird picks the
 * blocks by table name and joins them in the order the server needs, procedures ahead of the
 * triggers that call them. Most trigger pairs share one scheme: the first takes the old row's
 * effect out of the running totals, the second puts the new row's effect in, so an update runs
 * both. The procedures do the arithmetic on stock, average prices, yearly totals and room
 * planning.
 */
#include "M72.BD.FireBird.DDLFixos.h"

#include "M72.BD.DDLComu.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace {

using tColumnes = std::initializer_list<std::pair<const char*, const char*>>;

// Yields the bare names for a SELECT list or, with ":" as prefix, the variables of an INTO list,
// in the order of the column table in both cases.
QStringList NomsColumnes(tColumnes parColumnes, const QString& parPrefix = QString())
{
    QStringList noms;
    for (const auto& [nom, tipus] : parColumnes)
        noms << parPrefix + QLatin1String(nom);
    return noms;
}

QStringList DefinicionsColumnes(tColumnes parColumnes)
{
    QStringList definicions;
    for (const auto& [nom, tipus] : parColumnes)
        definicions << QLatin1String(nom) + u' ' + QLatin1String(tipus);
    return definicions;
}

// ---------------------------------------------------------------------------------------
// Triggers

// The closing line of a trigger block; a few keep the variants the script runner
// has always accepted.
enum class tTancamentTrigger {
    Normal,          // "SET TERM ; ^"
    SenseTerminador, // "SET TERM ;"
    AmbBlancFinal,   // "SET TERM ; ^ "
    Cap              // none: the next block opens its own frame again
};

// Filled by position in the calls below, so the order of the members matters and a new one belongs
// at the end with a default. Nom and the other char pointers are not owned; string literals are
// passed for them.
struct tTrigger {
    const char* Nom;
    QString Taula;
    const char* Activitat;
    const char* Declaracions; // raw block, may be empty
    const char* Cos;          // raw block
    tTancamentTrigger Tancament = tTancamentTrigger::Normal;
    bool LiniesBuides = false; // the commercial tables' blocks are spaced out
};

// Frames one trigger: terminator switch, header, activity, declarations, body and closing line.
// The caller's texts go in unchanged, so they must already be valid PSQL, without the outer BEGIN
// and END that are added here.
QString BlocTrigger(const tTrigger& parTrigger)
{
    QString text;
    if (parTrigger.LiniesBuides)
        text += cM72FiLiniaDDL;
    // Statements in the body end in ";", so "^" has to be the terminator until END^ closes the
    // whole trigger.
    AfegeixLiniaDDL(text, QStringLiteral("SET TERM ^ ;"));
    AfegeixLiniaDDL(text, QStringLiteral("CREATE TRIGGER ") + QLatin1String(parTrigger.Nom)
                              + QStringLiteral(" FOR ") + parTrigger.Taula);
    AfegeixLiniaDDL(text, QLatin1String(parTrigger.Activitat));
    AfegeixLiniaDDL(text, QStringLiteral("AS"));
    // PSQL takes variable declarations between AS and BEGIN and nowhere else in a trigger, hence
    // the separate block.
    text += BlocLiniesDDL(parTrigger.Declaracions);
    AfegeixLiniaDDL(text, QStringLiteral("BEGIN"));
    text += BlocLiniesDDL(parTrigger.Cos);
    AfegeixLiniaDDL(text, QStringLiteral("END^"));
    if (parTrigger.LiniesBuides)
        text += cM72FiLiniaDDL;
    switch (parTrigger.Tancament) {
    case tTancamentTrigger::Normal:
        AfegeixLiniaDDL(text, QStringLiteral("SET TERM ; ^"));
        break;
    case tTancamentTrigger::SenseTerminador:
        AfegeixLiniaDDL(text, QStringLiteral("SET TERM ;"));
        break;
    case tTancamentTrigger::AmbBlancFinal:
        AfegeixLiniaDDL(text, QStringLiteral("SET TERM ; ^ "));
        break;
    case tTancamentTrigger::Cap:
        break;
    }
    return text;
}

QString TriggersKVFAC()
{
    // An update fires both triggers, the undo at position 0 and the apply at position 1. A taxable
    // base changed from 100 to 120 sends -100 and then +120, so the yearly total rises by 20. An
    // insert runs just the second and a delete just the first.
    return BlocTrigger({"KVFAC_DELETE_UPDATE", QStringLiteral("KVFAC"),
                        "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "", R"(
 EXECUTE PROCEDURE MODIFKVFAC OLD.F_CANAL,OLD.F_NUM_CLI,OLD.F_NUM_PRO,-OLD.F_B_IMPO1-OLD.F_B_IMPO2-OLD.F_B_IMPO3,-OLD.F_IMP_BEN;
)",
                        tTancamentTrigger::Normal, true})
           + BlocTrigger({"KVFAC_UPDATE_INSERT", QStringLiteral("KVFAC"),
                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "", R"(
  EXECUTE PROCEDURE MODIFKVFAC NEW.F_CANAL,NEW.F_NUM_CLI,NEW.F_NUM_PRO,NEW.F_B_IMPO1+NEW.F_B_IMPO2+NEW.F_B_IMPO3,NEW.F_IMP_BEN;
)",
                          tTancamentTrigger::Normal, true});
}

// An update that changes the article neither undoes nor applies anything.
QString TriggersKVLIN()
{
    // In a delete the NEW values are NULL and in an insert the OLD ones are, which is what the IS
    // NULL tests detect. MODIFPCP must run before MODIFKVLIN, since it reads the stock as it was
    // before this line and works out the resulting stock itself. The undo sends the boxes as text
    // with "-" in front: '5' becomes '-5', while '-5' becomes '--5', from which MODIFKVLIN strips
    // both signs. The closing -1 or 1 stands in for the quantity when a line has a price but
    // quantity zero.
    return BlocTrigger({"KVLIN_DELETE_UPDATE", QStringLiteral("KVLIN"),
                        "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "", R"(
  IF ((NEW.L_CODIGO IS NULL) OR (NEW.L_CODIGO = OLD.L_CODIGO)) THEN
  BEGIN
    EXECUTE PROCEDURE MODIFPCP OLD.L_CANAL,OLD.L_CODIGO,OLD.L_FECH_DOC,OLD.L_TIPO_IVA,-OLD.L_CANTIDAD,OLD.L_P_UNIT,OLD.L_DTO,OLD.L_DTO_GEN,-1;
    EXECUTE PROCEDURE MODIFKVLIN OLD.L_CANAL,OLD.L_SERIE,OLD.L_CODIGO,OLD.L_FECH_DOC,OLD.L_ALMACEN_E,OLD.L_ALMACEN_S,OLD.L_ADIC2,OLD.L_ST_STOCK,-OLD.L_CANTIDAD,OLD.L_DTO,'-' || OLD.L_ADIC1;
  END
)",
                        tTancamentTrigger::Normal, true})
           + BlocTrigger({"KVLIN_UPDATE_INSERT", QStringLiteral("KVLIN"),
                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "", R"(
  IF ((OLD.L_CODIGO IS NULL) OR (OLD.L_CODIGO = NEW.L_CODIGO)) THEN
  BEGIN
    EXECUTE PROCEDURE MODIFPCP NEW.L_CANAL,NEW.L_CODIGO,NEW.L_FECH_DOC,NEW.L_TIPO_IVA,NEW.L_CANTIDAD,NEW.L_P_UNIT,NEW.L_DTO,NEW.L_DTO_GEN,1;
    EXECUTE PROCEDURE MODIFKVLIN NEW.L_CANAL,NEW.L_SERIE,NEW.L_CODIGO,NEW.L_FECH_DOC,NEW.L_ALMACEN_E,NEW.L_ALMACEN_S,NEW.L_ADIC2,NEW.L_ST_STOCK,NEW.L_CANTIDAD,NEW.L_DTO,NEW.L_ADIC1;
  END
)",
                          tTancamentTrigger::SenseTerminador, true});
}

// A regularisation ('MA') moves no stock out of a warehouse.
QString TriggersKVMOV()
{
    // The local ALMACEN_S is set to NULL for channel 'MA' because MODIFKVLIN recognises a
    // regularisation by that NULL: it then adjusts the article's stock and skips the outgoing
    // warehouse. Passing O_ALMACEN_S through would leave the article total unchanged. The boxes
    // are negated as a number before the cast, so no double sign arises here as it can with KVLIN.
    return BlocTrigger({"DELETE_UPDATE", QStringLiteral("KVMOV"),
                        "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", R"(
DECLARE VARIABLE ALMACEN_S INTEGER;
)",
                        R"(
  IF (OLD.O_CANAL = 'MA') THEN
    ALMACEN_S = NULL;
  ELSE
    ALMACEN_S = OLD.O_ALMACEN_S;
  IF ((NEW.O_CODIGO IS NULL) OR (NEW.O_CODIGO = OLD.O_CODIGO)) THEN
  EXECUTE PROCEDURE MODIFKVLIN OLD.O_CANAL,OLD.O_SERIE,OLD.O_CODIGO,OLD.O_FECH_DOC,OLD.O_ALMACEN_E,ALMACEN_S,OLD.O_PARTIDA,OLD.O_ST_STOCK,-OLD.O_CANTIDAD,0,CAST(-OLD.O_CAJAS AS CHAR(13));
)",
                        tTancamentTrigger::Normal, true})
           + BlocTrigger({"SUM_INSERT_UPDATE", QStringLiteral("KVMOV"),
                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", R"(
DECLARE VARIABLE ALMACEN_S INTEGER;
)",
                          R"(
  IF (NEW.O_CANAL = 'MA') THEN
    ALMACEN_S = NULL;
  ELSE
    ALMACEN_S = NEW.O_ALMACEN_S;
  IF ((OLD.O_CODIGO IS NULL) OR (OLD.O_CODIGO = NEW.O_CODIGO)) THEN
  EXECUTE PROCEDURE MODIFKVLIN NEW.O_CANAL,NEW.O_SERIE,NEW.O_CODIGO,NEW.O_FECH_DOC,NEW.O_ALMACEN_E,ALMACEN_S,NEW.O_PARTIDA,NEW.O_ST_STOCK,NEW.O_CANTIDAD,0,CAST(NEW.O_CAJAS AS CHAR(13));
)",
                          tTancamentTrigger::AmbBlancFinal, true});
}

// Ticket lines already accumulated into a document moved their stock there.
QString TriggersKVTIK()
{
    // Tickets go in as channel 'C3' with stock mode 1, warehouses 0 and an empty lot, so
    // MODIFKVLIN changes just the article row and not KVSMA or KVPAR. IS DISTINCT FROM makes a
    // NULL T_ACUMULAD count as not accumulated. When an update sets the flag to 'S' on a ticket of
    // 3 units, the first trigger gives the 3 back and the second does nothing, which leaves the
    // movement to the document.
    return BlocTrigger({"KVTIK_DELETE_UPDATE", QStringLiteral("KVTIK"),
                        "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "", R"(
  IF ((OLD.T_ACUMULAD IS DISTINCT FROM 'S') AND ((NEW.T_CODIGO IS NULL) OR (NEW.T_CODIGO = OLD.T_CODIGO))) THEN
  EXECUTE PROCEDURE MODIFKVLIN 'C3','A',OLD.T_CODIGO,OLD.T_FECHA,0,0,'',1,-OLD.T_CANTIDAD,0,'0';
)",
                        tTancamentTrigger::Normal, true})
           + BlocTrigger({"KVTIK_INSERT_UPDATE", QStringLiteral("KVTIK"),
                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 1", "", R"(
  IF ((NEW.T_ACUMULAD IS DISTINCT FROM 'S') AND ((OLD.T_CODIGO IS NULL) OR (OLD.T_CODIGO = NEW.T_CODIGO))) THEN
  EXECUTE PROCEDURE MODIFKVLIN 'C3','A',NEW.T_CODIGO,NEW.T_FECHA,0,0,'',1,NEW.T_CANTIDAD,0,'0';
)",
                          tTancamentTrigger::Normal, true});
}

// The balance columns of a subaccount are named after the month and side of the entry
// (S_SUMA03_D), so the update is built as text.
QString TriggersLGASS(const QString& parNomTaula)
{
    // Shared by the two balance triggers; the trigger that sets A_CODIGOBD needs no variables.
    const char* declaracions = R"(
DECLARE VARIABLE SMES VARCHAR(10);
DECLARE VARIABLE SCAMPO VARCHAR(15);
DECLARE VARIABLE SSIGNO VARCHAR(1);
DECLARE VARIABLE SBANCO VARCHAR(100);
)";
    // The first trigger derives A_CODIGOBD: 'V' gives 'A', blank or NULL gives 'Z', anything else
    // is copied. The other two undo and apply the entry on LGSBC. A debit of 50 dated in March for
    // subaccount 100 adds 50 to S_SUMA03_D where S_NUMERO is 100; with A_NUM_DOCS '_' the column
    // is S_SUMI03_D. With A_BANCO '*' the bank balance moves as well, up for a debit and down for
    // a credit. The parentheses round the amount matter: without them, subtracting -50 would
    // produce "--", which starts a comment in SQL.
    return BlocTrigger({"ACT_A_CODIGOBD", parNomTaula,
                        "ACTIVE BEFORE INSERT OR UPDATE POSITION 0", "", R"(
  IF (NEW.A_CODIGO = 'V') THEN
    NEW.A_CODIGOBD = 'A';
  ELSE IF ((NEW.A_CODIGO = ' ') OR (NEW.A_CODIGO IS NULL)) THEN
    NEW.A_CODIGOBD = 'Z';
  ELSE
    NEW.A_CODIGOBD = NEW.A_CODIGO;
)",
                        tTancamentTrigger::Cap})
           + BlocTrigger({"SUM_DELETE_UPDATE", QStringLiteral("LGASS"),
                          "ACTIVE BEFORE UPDATE OR DELETE POSITION 1", declaracions, R"(
  SMES = LPAD(EXTRACT(MONTH FROM OLD.A_FECHA), 2, '0');
  IF (OLD.A_NUM_DOCS = '_') THEN
    SCAMPO = 'S_SUMI';
  ELSE
    SCAMPO = 'S_SUMA';
  IF (OLD.A_DEB_HAB = 'D') THEN
    SCAMPO = SCAMPO || SMES || '_D';
  ELSE
    SCAMPO = SCAMPO || SMES || '_H';
  IF (OLD.A_DEB_HAB = 'D') THEN
    SSIGNO = '-';
  ELSE
    SSIGNO = '+';
  IF (OLD.A_BANCO = '*') THEN
    SBANCO = ',S_SAL_BANC=COALESCE(S_SAL_BANC,0)' || SSIGNO || '(' || OLD.A_IMPORTE || ')';
  ELSE
    SBANCO = '';
  EXECUTE STATEMENT ('UPDATE LGSBC SET ' || SCAMPO || ' = COALESCE(' || SCAMPO || ',0)-(' || OLD.A_IMPORTE || ')' || SBANCO || ' WHERE S_NUMERO=' || OLD.A_SUBCNTA);
)"})
           + BlocTrigger({"SUM_INSERT_UPDATE", QStringLiteral("LGASS"),
                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 2", declaracions, R"(
  SMES = LPAD(EXTRACT(MONTH FROM NEW.A_FECHA), 2, '0');
  IF (NEW.A_NUM_DOCS = '_') THEN
    SCAMPO = 'S_SUMI';
  ELSE
    SCAMPO = 'S_SUMA';
  IF (NEW.A_DEB_HAB = 'D') THEN
    SCAMPO = SCAMPO || SMES || '_D';
  ELSE
    SCAMPO = SCAMPO || SMES || '_H';
  IF (NEW.A_DEB_HAB = 'D') THEN
    SSIGNO = '+';
  ELSE
    SSIGNO = '-';
  IF (NEW.A_BANCO = '*') THEN
    SBANCO = ' ,S_SAL_BANC=COALESCE(S_SAL_BANC,0)' || SSIGNO || '(' || NEW.A_IMPORTE || ')';
  ELSE
    SBANCO = '';
  EXECUTE STATEMENT ('UPDATE LGSBC SET ' || SCAMPO || ' = COALESCE(' || SCAMPO || ',0)+(' || NEW.A_IMPORTE || ')' || SBANCO || ' WHERE S_NUMERO=' || NEW.A_SUBCNTA);
)",
                          tTancamentTrigger::SenseTerminador});
}

QString TriggersLGN43()
{
    // Just rows marked '*' with both subaccount and amount count towards S_SAL_N43. The NULL tests
    // are needed because joining a NULL into the text makes the whole statement NULL. An update
    // that sets the mark fires both triggers, but the old row fails the test, so the amount is
    // added once. The undo keeps the amount in parentheses so that a negative one does not form
    // "--".
    return BlocTrigger({"SLD_DELETE_UPDATE", QStringLiteral("LGN43"),
                        "ACTIVE BEFORE UPDATE OR DELETE POSITION 1", "", R"(
  IF ((OLD.N_MARCA = '*') AND (OLD.N_SUBCNTA IS NOT NULL) AND (OLD.N_IMPORTE IS NOT NULL)) THEN
EXECUTE STATEMENT ('UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)-(' || OLD.N_IMPORTE || ')  WHERE S_NUMERO=' || OLD.N_SUBCNTA );
)"})
           + BlocTrigger({"SLD_INSERT_UPDATE", QStringLiteral("LGN43"),
                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 2", "", R"(
  IF ((NEW.N_MARCA = '*') AND (NEW.N_SUBCNTA IS NOT NULL) AND (NEW.N_IMPORTE IS NOT NULL)) THEN
EXECUTE STATEMENT ('UPDATE LGSBC SET S_SAL_N43=COALESCE(S_SAL_N43,0)+' || NEW.N_IMPORTE || '  WHERE S_NUMERO=' || NEW.N_SUBCNTA );
)"});
}

QString TriggersLMREL()
{
    // The first argument tells PLANNING what to do: 1 releases the old stay before the row
    // changes, 0 books the new stay afterwards. The release has to come first, because old and new
    // dates may overlap and the booking would otherwise be wiped. It passes an empty name, which
    // blanks the guest cells of those days.
    return BlocTrigger({"LMPLA_ADD", QStringLiteral("LMREL"),
                        "ACTIVE AFTER INSERT OR UPDATE POSITION 1", "", R"(
EXECUTE PROCEDURE PLANNING 0,NEW.R_F_ENTRADA,NEW.R_F_SALIDA,NEW.R_HAB_TIPO,NEW.R_HAB_NUM,NEW.R_HAB_CANT,NEW.R_SIGNO,NEW.R_NUMERO,NEW.R_LINEA,NEW.R_STATUS,NEW.R_STAT_HAB,NEW.R_NOMBRE;
)"})
           + BlocTrigger({"LMPLA_DEL", QStringLiteral("LMREL"),
                          "ACTIVE BEFORE UPDATE OR DELETE POSITION 0", "", R"(
EXECUTE PROCEDURE PLANNING 1,OLD.R_F_ENTRADA,OLD.R_F_SALIDA,OLD.R_HAB_TIPO,OLD.R_HAB_NUM,OLD.R_HAB_CANT,OLD.R_SIGNO,OLD.R_NUMERO,OLD.R_LINEA,OLD.R_STATUS,OLD.R_STAT_HAB,'';
)"});
}

// ---------------------------------------------------------------------------------------
// Procedures

const tColumnes cColumnesKVLIN = {
    {"L_CANAL", "CHAR(2)"},        {"L_SERIE", "CHAR"},          {"L_NUM_DOC", "INTEGER"},
    {"L_LINEA", "INTEGER"},        {"L_NUM_ALB", "INTEGER"},     {"L_NUM_PCL", "INTEGER"},
    {"L_NUM_CLI", "INTEGER"},      {"L_NUM_PRO", "INTEGER"},     {"L_DTO_GEN", "NUMERIC(5,2)"},
    {"L_DTO_PP", "NUMERIC(5,2)"},  {"L_FOR_PAGO", "CHAR(7)"},    {"L_REM_BCO", "INTEGER"},
    {"L_FECH_DOC", "DATE"},        {"L_FECH_ENT", "DATE"},       {"L_CODIGO", "CHAR(13)"},
    {"L_DESCRIP", "CHAR(30)"},     {"L_ATTR", "CHAR"},           {"L_ADIC1", "CHAR(8)"},
    {"L_ADIC2", "CHAR(13)"},       {"L_TIPO_IVA", "INTEGER"},    {"L_DTO", "NUMERIC(5,2)"},
    {"L_P_UNIT", "NUMERIC(12,4)"}, {"L_CANTIDAD", "NUMERIC(11,3)"}, {"L_IMP_COM", "NUMERIC(11,2)"},
    {"L_IMP_BEN", "NUMERIC(11,2)"}, {"L_SECCION", "INTEGER"},    {"L_ALMACEN_E", "INTEGER"},
    {"L_ALMACEN_S", "INTEGER"},    {"L_NUM_VEN", "INTEGER"},     {"L_ST_STOCK", "INTEGER"},
    {"L_USUARIO", "CHAR(10)"},
};

// Each column list feeds the RETURNS, SELECT and INTO parts of its procedure, so the three agree
// by construction. A name listed here must also exist in last year's table: an unknown column
// makes the inner query fail, and the procedure then ends without rows.
const tColumnes cColumnesKVFAC = {
    {"F_CANAL", "CHAR"},            {"F_SERIE", "CHAR"},            {"F_NUM_FAC", "INTEGER"},
    {"F_FECH_FAC", "DATE"},         {"F_NUM_CLI", "INTEGER"},       {"F_NUM_PRO", "INTEGER"},
    {"F_NOM_CLPR", "CHAR(30)"},     {"F_DOM_CLPR", "CHAR(40)"},     {"F_LOC_CLPR", "CHAR(40)"},
    {"F_NIF_CLPR", "CHAR(14)"},     {"F_SBC_CLPR", "INTEGER"},      {"F_SBC_CNTP", "INTEGER"},
    {"F_NUM_FCO", "CHAR(25)"},      {"F_FECH_FCO", "DATE"},
    {"F_B_IMPO1", "NUMERIC(13,2)"}, {"F_T_IVA1", "NUMERIC(5,2)"},   {"F_T_RE1", "NUMERIC(5,2)"},
    {"F_IMP_IVA1", "NUMERIC(12,2)"},
    {"F_B_IMPO2", "NUMERIC(13,2)"}, {"F_T_IVA2", "NUMERIC(5,2)"},   {"F_T_RE2", "NUMERIC(5,2)"},
    {"F_IMP_IVA2", "NUMERIC(12,2)"},
    {"F_B_IMPO3", "NUMERIC(13,2)"}, {"F_T_IVA3", "NUMERIC(5,2)"},   {"F_T_RE3", "NUMERIC(5,2)"},
    {"F_IMP_IVA3", "NUMERIC(12,2)"},
    {"F_IMP_DTO", "NUMERIC(11,2)"}, {"F_IMP_DPP", "NUMERIC(11,2)"}, {"F_IMP_IVA", "NUMERIC(12,2)"},
    {"F_T_IRPF", "NUMERIC(5,2)"},   {"F_RET_IRPF", "NUMERIC(11,2)"}, {"F_TOTAL", "NUMERIC(13,2)"},
    {"F_PEN_COBR", "NUMERIC(13,2)"}, {"F_IMP_ACTA", "NUMERIC(11,2)"}, {"F_IMP_IMPA", "NUMERIC(13,2)"},
    {"F_FOR_PAGO", "CHAR(7)"},      {"F_DIAPAGOA", "INTEGER"},      {"F_DIAPAGOB", "INTEGER"},
    {"F_IMP_DEP0", "NUMERIC(13,2)"}, {"F_IMP_DEP1", "NUMERIC(13,2)"}, {"F_IMP_DEP2", "NUMERIC(13,2)"},
    {"F_IMP_DEP3", "NUMERIC(13,2)"}, {"F_IMP_DEP4", "NUMERIC(13,2)"}, {"F_IMP_DEP5", "NUMERIC(13,2)"},
    {"F_IMP_DEP6", "NUMERIC(13,2)"}, {"F_IMP_DEP7", "NUMERIC(13,2)"}, {"F_IMP_DEP8", "NUMERIC(13,2)"},
    {"F_IMP_DEP9", "NUMERIC(13,2)"},
    {"F_REM_BCO", "INTEGER"},       {"F_NUM_VEN", "INTEGER"},       {"F_IMP_COMI", "NUMERIC(11,2)"},
    {"F_IMP_BEN", "NUMERIC(11,2)"}, {"F_STATUS", "INTEGER"},
};

// The rows of the same table in the previous tax year's database of the company: its
// file name ends in _YYYY_NNNN.GDB. A missing or unreadable database gives no rows.
QString ProcedimentAnyAnterior(const QString& parNom, const QString& parTaula,
                               tColumnes parColumnes, bool parRetornsEnUnaLinia)
{
    // The file name is taken apart from its end. In a name ending in _2024_0001.GDB the last 13
    // characters are 2024_0001.GDB: the text before them is kept, the 4-digit year becomes 2023,
    // and the last 9 characters, _0001.GDB, are added back. The result ends in _2023_0001.GDB. A
    // name of another shape makes the cast to INTEGER fail, and the WHEN ANY handler ends the
    // procedure.
    QString text = cM72FiLiniaDDL;
    AfegeixLiniaDDL(text, QStringLiteral("SET TERM ^;"));
    AfegeixLiniaDDL(text, QStringLiteral("RECREATE PROCEDURE ") + parNom);
    // The two branches differ in layout alone, one line against one column per line; the declared
    // columns are the same.
    if (parRetornsEnUnaLinia) {
        AfegeixLiniaDDL(text, QStringLiteral("RETURNS (")
                                  + DefinicionsColumnes(parColumnes).join(QStringLiteral(", ")) + u')');
    } else {
        AfegeixLiniaDDL(text, QStringLiteral("RETURNS ("));
        text += QStringLiteral("  ")
                + DefinicionsColumnes(parColumnes).join(QStringLiteral(",") + cM72FiLiniaDDL + QStringLiteral("  "));
        AfegeixLiniaDDL(text, QStringLiteral(")"));
    }
    text += BlocLiniesDDL(R"(
AS
DECLARE VARIABLE NOMBASE VARCHAR(255);
BEGIN
  SELECT LEFT(MON$DATABASE_NAME,CHAR_LENGTH(MON$DATABASE_NAME)-13) || CAST(CAST(SUBSTRING(MON$DATABASE_NAME FROM CHAR_LENGTH(MON$DATABASE_NAME)-12 FOR 4) AS INTEGER)-1 AS VARCHAR(4)) || RIGHT(MON$DATABASE_NAME,9)
    FROM MON$DATABASE
    INTO :NOMBASE;
)");
    // The query is given as text because it runs in another database, whose name is known just at
    // run time. The INTO variables match the selected columns by position, so both lists must come
    // from the same column table.
    AfegeixLiniaDDL(text, QStringLiteral("  FOR EXECUTE STATEMENT 'SELECT ") + NomsColumnes(parColumnes).join(u',')
                              + QStringLiteral(" FROM ") + parTaula + u'\'');
    AfegeixLiniaDDL(text, QStringLiteral("    ON EXTERNAL DATA SOURCE NOMBASE"));
    AfegeixLiniaDDL(text, QStringLiteral("    INTO ") + NomsColumnes(parColumnes, QStringLiteral(":")).join(u','));
    // SUSPEND hands each fetched row to the caller. The handler covers the whole body, so an error
    // in opening or reading the other database ends the procedure instead of reaching the caller.
    text += BlocLiniesDDL(R"(
  DO
    SUSPEND;
  WHEN ANY DO
    EXIT;
END^

SET TERM ; ^
)");
    return text;
}

// Stock of an article (KVART), by warehouse (KVSMA) and by lot (KVPAR) after a document
// line or movement of the given channel. Articles located at '00000' or '00 00' keep no
// stock. CANTIDAD and PARCAJAS come negated when a line is undone.
QString ProcedimentMODIFKVLIN()
{
    // A 'C2' line of 5 units dated in March takes 5 from A_EXISTEN and adds 5 to A_SAL_ANU and
    // A_SAL_M03; 'P2' raises A_EXISTEN, A_ENT_ANU and A_ENT_M03. Documents older than the working
    // year are skipped, except for channels C1, P1, OC and OS. Before KVSMA or KVPAR is updated, a
    // zero row is inserted and the duplicate error -803 swallowed, so the update finds a row.
    // Those inserts name no columns: they rely on KVSMA having six and KVPAR five, in that order.
    return BlocLiniesDDL(R"(

SET TERM ^ ;
RECREATE PROCEDURE MODIFKVLIN (
  CANAL CHAR(2),
  SERIE CHAR,
  CODIGO CHAR(13),
  FECH_DOC DATE,
  ALMACEN_E INTEGER,
  ALMACEN_S INTEGER,
  PARTIDA CHAR(13),
  ST_STOCK INTEGER,
  CANTIDAD NUMERIC(13,4),
  DTO NUMERIC(5,2),
  PARCAJAS CHAR(13))
AS
DECLARE VARIABLE EJERCICIO INTEGER;
DECLARE VARIABLE DECCANT INTEGER;
DECLARE VARIABLE MES INTEGER;
DECLARE VARIABLE SMES VARCHAR(5);
DECLARE VARIABLE UBICACIO VARCHAR(5);
DECLARE VARIABLE CAJAS INTEGER;
DECLARE VARIABLE ESCAJAS CHAR;
DECLARE VARIABLE ESTRAZA CHAR(1);
DECLARE VARIABLE SCAMPO VARCHAR(20);
BEGIN
  IF ((CODIGO IS NULL) OR (CODIGO = '0') OR (CODIGO = '')) THEN
    EXIT;
  IF (CANAL IN ('C@', 'C0', 'P0')) THEN
    EXIT;
  SELECT FIRST 1 I_EJERCIC, I_DEC_CANT, I_CAN_CAJ, I_TRAZABI
    FROM KVINI
    INTO :EJERCICIO, :DECCANT, :ESCAJAS, :ESTRAZA;
  CAJAS = 0;
  IF (ESCAJAS = 'S') THEN
  BEGIN
    IF (PARCAJAS STARTING WITH '--') THEN
      PARCAJAS = SUBSTRING(PARCAJAS FROM 3);
    BEGIN
      CAJAS = COALESCE(CAST(TRIM(PARCAJAS) AS INTEGER), 0);
      WHEN ANY DO
        CAJAS = 0;
    END
  END
  IF (ESTRAZA IS DISTINCT FROM 'S') THEN
    PARTIDA = '';
  SELECT A_UBICACIO FROM KVART WHERE A_CODIGO = :CODIGO INTO :UBICACIO;
  IF (CANAL NOT IN ('C1', 'P1', 'OC', 'OS')) THEN
    IF (EXTRACT(YEAR FROM FECH_DOC) < EJERCICIO) THEN
      EXIT;
  MES = EXTRACT(MONTH FROM FECH_DOC);
  SMES = LPAD(MES, 2, '0');
  IF (CANAL = 'OS') THEN
    CANTIDAD = ROUND((CANTIDAD * (1 + (DTO / 100.00))), DECCANT);

  IF ((CANAL = 'C1') OR ((CANAL = 'OS') AND (ST_STOCK = 4))) THEN
    UPDATE KVART SET A_SAL_PEND = A_SAL_PEND + :CANTIDAD WHERE A_CODIGO = :CODIGO;
  ELSE IF ((CANAL IN ('C2', 'C3')) OR ((CANAL IN ('C4', 'C5', 'OS')) AND (ST_STOCK = 1))) THEN
  BEGIN
    IF (COALESCE(UBICACIO, '') NOT IN ('00000', '00 00')) THEN
    BEGIN
      IF (CAJAS <> 0) THEN
        UPDATE KVART SET A_CAJ_EXI = A_CAJ_EXI - :CAJAS WHERE A_CODIGO = :CODIGO;
      UPDATE KVART SET A_EXISTEN = A_EXISTEN - :CANTIDAD WHERE A_CODIGO = :CODIGO;
    END
    UPDATE KVART SET A_SAL_ANU = A_SAL_ANU + :CANTIDAD WHERE A_CODIGO = :CODIGO;
    IF (CAJAS <> 0) THEN
      UPDATE KVART SET A_CAJ_SAL = A_CAJ_SAL + :CAJAS WHERE A_CODIGO = :CODIGO;
    IF (MES BETWEEN 1 AND 12) THEN
    BEGIN
      SCAMPO = 'A_SAL_M' || SMES;
      EXECUTE STATEMENT ('UPDATE KVART SET ' || SCAMPO || ' = ' || SCAMPO || ' + :CANTIDAD WHERE A_CODIGO = :CODIGO')
        (CANTIDAD := CANTIDAD, CODIGO := CODIGO);
    END
  END

  IF ((CANAL = 'P1') OR ((CANAL = 'OC') AND (ST_STOCK = 2))) THEN
    UPDATE KVART SET A_ENT_PEND = IIF(A_ENT_PEND + :CANTIDAD < 0, 0, A_ENT_PEND + :CANTIDAD)
      WHERE A_CODIGO = :CODIGO;
  ELSE IF ((CANAL IN ('P2', 'P3')) OR ((CANAL = 'OC') AND (ST_STOCK = 1))) THEN
  BEGIN
    IF (COALESCE(UBICACIO, '') NOT IN ('00000', '00 00')) THEN
    BEGIN
      IF (CAJAS <> 0) THEN
        UPDATE KVART SET A_CAJ_EXI = A_CAJ_EXI + :CAJAS WHERE A_CODIGO = :CODIGO;
      UPDATE KVART SET A_EXISTEN = A_EXISTEN + :CANTIDAD WHERE A_CODIGO = :CODIGO;
    END
    IF (CAJAS <> 0) THEN
      UPDATE KVART SET A_CAJ_ENT = A_CAJ_ENT + :CAJAS WHERE A_CODIGO = :CODIGO;
    UPDATE KVART SET A_ENT_ANU = A_ENT_ANU + :CANTIDAD WHERE A_CODIGO = :CODIGO;
    IF (MES BETWEEN 1 AND 12) THEN
    BEGIN
      SCAMPO = 'A_ENT_M' || SMES;
      EXECUTE STATEMENT ('UPDATE KVART SET ' || SCAMPO || ' = ' || SCAMPO || ' + :CANTIDAD WHERE A_CODIGO = :CODIGO')
        (CANTIDAD := CANTIDAD, CODIGO := CODIGO);
    END
  END
  ELSE IF ((CANAL = 'MA') AND (ALMACEN_S IS NULL)) THEN
  BEGIN
    IF (COALESCE(UBICACIO, '') NOT IN ('00000', '00 00')) THEN
    BEGIN
      IF (CAJAS <> 0) THEN
        UPDATE KVART SET A_CAJ_EXI = A_CAJ_EXI + :CAJAS WHERE A_CODIGO = :CODIGO;
      UPDATE KVART SET A_EXISTEN = A_EXISTEN + :CANTIDAD, A_SAL_REG = A_SAL_REG + :CANTIDAD
        WHERE A_CODIGO = :CODIGO;
    END
  END

  IF ((CANAL IN ('C2', 'C3', 'P2', 'P3', 'MA')) OR ((CANAL IN ('C4', 'C5', 'OS', 'OC')) AND (ST_STOCK = 1))) THEN
  BEGIN
    IF (ALMACEN_E > 0) THEN
    BEGIN
      BEGIN
        INSERT INTO KVSMA VALUES (:CODIGO,:ALMACEN_E,0,0,0,0);
        WHEN SQLCODE -803 DO
        BEGIN
        END
      END
      IF (CANAL = 'MA') THEN
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN + :CANTIDAD
          WHERE Y_CODIGO = :CODIGO AND Y_ALMACEN = :ALMACEN_E;
      ELSE
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN + :CANTIDAD, Y_ENT_ANU = Y_ENT_ANU + :CANTIDAD
          WHERE Y_CODIGO = :CODIGO AND Y_ALMACEN = :ALMACEN_E;
    END
    IF (ALMACEN_S > 0) THEN
    BEGIN
      BEGIN
        INSERT INTO KVSMA VALUES (:CODIGO,:ALMACEN_S,0,0,0,0);
        WHEN SQLCODE -803 DO
        BEGIN
        END
      END
      IF (CANAL = 'MA') THEN
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN - :CANTIDAD
          WHERE Y_CODIGO = :CODIGO AND Y_ALMACEN = :ALMACEN_S;
      ELSE
        UPDATE KVSMA SET Y_EXISTEN = Y_EXISTEN - :CANTIDAD, Y_SAL_ANU = Y_SAL_ANU + :CANTIDAD
          WHERE Y_CODIGO = :CODIGO AND Y_ALMACEN = :ALMACEN_S;
    END
  END

  IF ((PARTIDA <> '') AND (COALESCE(UBICACIO, '') NOT IN ('00000', '00 00'))) THEN
  BEGIN
    BEGIN
      IF ((CANAL IN ('P2', 'P3')) OR ((CANAL = 'MA') AND (ALMACEN_S IS NULL) AND (CANTIDAD > 0))
          OR ((CANAL = 'OC') AND (ST_STOCK = 1))) THEN
        INSERT INTO KVPAR VALUES (:CODIGO,:PARTIDA,:FECH_DOC,0,0);
      ELSE
        INSERT INTO KVPAR VALUES (:CODIGO,:PARTIDA,NULL,0,0);
      WHEN SQLCODE -803 DO
      BEGIN
      END
    END
    IF ((CANAL IN ('P2', 'P3')) OR ((CANAL = 'MA') AND (ALMACEN_S IS NULL))
        OR ((CANAL = 'OC') AND (ST_STOCK = 1))) THEN
      UPDATE KVPAR SET Z_EXISTEN = Z_EXISTEN + :CANTIDAD
        WHERE Z_CODIGO = :CODIGO AND Z_PARTIDA = :PARTIDA;
    ELSE IF ((CANAL IN ('C2', 'C3')) OR ((CANAL IN ('C4', 'C5', 'OS')) AND (ST_STOCK = 1))) THEN
      UPDATE KVPAR SET Z_EXISTEN = Z_EXISTEN - :CANTIDAD
        WHERE Z_CODIGO = :CODIGO AND Z_PARTIDA = :PARTIDA;
  END
END^
SET TERM ; ^
)");
}

// Weighted average purchase price of an article after a purchase line. The numerator is
// brought to four decimals before dividing so that the quotient keeps within 18 digits.
QString ProcedimentMODIFPCP()
{
    // With 10 units at average 2, buying 5 at price 5 gives (20 + 25) / 15 = 3; undoing that line
    // from 15 units gives (45 - 25) / 10 = 2 again. A quantity of zero with a price uses CANT0, so
    // the price alters the value but not the units: (20 + 5) / 10 = 2.5. If the average is 0 or
    // the stock is not positive, the line's price becomes the average. The test for EXISTEN + CANT
    // = 0 must precede the division. A line discount of 99 is taken as 100.
    return BlocLiniesDDL(R"(
SET TERM ^ ;
RECREATE PROCEDURE MODIFPCP (
  CANAL CHAR(2),
  CODIGO CHAR(13),
  FECH_DOC DATE,
  TIPO_IVA INTEGER,
  CANT NUMERIC(14,4),
  PRECIO NUMERIC(14,4),
  DTOLIN NUMERIC(7,2),
  DTOGEN NUMERIC(7,2),
  CANT0 INTEGER)
AS
DECLARE VARIABLE EJERCICIO INTEGER;
DECLARE VARIABLE EXISTEN NUMERIC(16,4);
DECLARE VARIABLE EXISTENCAJ NUMERIC(16,4);
DECLARE VARIABLE UBICACIO CHAR(5);
DECLARE VARIABLE PCP NUMERIC(16,4);
DECLARE VARIABLE TMP NUMERIC(16,4);
DECLARE VARIABLE DECPU INTEGER;
BEGIN
  IF (((CANAL IN ('P2', 'P3')) OR ((CANAL = 'OC') AND (TIPO_IVA = 9) AND (CANT <> 0))) IS NOT TRUE) THEN
    EXIT;
  IF ((CODIGO IS NULL) OR (CODIGO = '0') OR (CODIGO = '')) THEN
    EXIT;
  SELECT A_EXISTEN, A_CAJ_EXI, A_UBICACIO, A_P_C_PROM
    FROM KVART
    WHERE A_CODIGO = :CODIGO
    INTO :EXISTEN, :EXISTENCAJ, :UBICACIO, :PCP;
  IF ((UBICACIO = '00000') OR (UBICACIO = '00 00')) THEN
    EXIT;
  SELECT FIRST 1 I_EJERCIC, I_DEC_PREC
    FROM KVINI
    INTO :EJERCICIO, :DECPU;
  IF (EXTRACT(YEAR FROM FECH_DOC) < EJERCICIO) THEN
    EXIT;
  IF (DTOLIN = 99) THEN
    DTOLIN = 100;
  IF (CANAL IN ('P2', 'P3')) THEN
  BEGIN
    PRECIO = PRECIO - PRECIO * DTOLIN / 100;
    IF (CANT <> 0) THEN
      PRECIO = PRECIO - PRECIO * DTOGEN / 100;
  END
  IF (((PCP = 0) OR (EXISTEN <= 0)) AND (CANT <> 0)) THEN
  BEGIN
    PCP = ROUND(PRECIO, DECPU);
    IF (PCP > 9999999.9999) THEN
      PCP = 9999999.9999;
    IF (PCP < -999999.9999) THEN
      PCP = -999999.9999;
    UPDATE KVART SET A_P_C_PROM = :PCP WHERE A_CODIGO = :CODIGO;
  END
  IF (EXISTEN <> 0) THEN
  BEGIN
    IF (EXISTEN + CANT = 0) THEN
    BEGIN
      UPDATE KVART SET A_P_C_PROM = ROUND(:PRECIO, :DECPU) WHERE A_CODIGO = :CODIGO;
      EXIT;
    END
    IF ((CANT = 0) AND (PRECIO <> 0)) THEN
      TMP = CANT0;
    ELSE
      TMP = CANT;
    PCP = ROUND(CAST(EXISTEN * PCP + TMP * PRECIO AS NUMERIC(18,4)) / (EXISTEN + CANT), DECPU);
    IF (PCP > 9999999.9999) THEN
      PCP = 9999999.9999;
    IF (PCP < -999999.9999) THEN
      PCP = -999999.9999;
    UPDATE KVART SET A_P_C_PROM = :PCP WHERE A_CODIGO = :CODIGO;
  END
END^
SET TERM ; ^
)");
}

// Yearly totals of customers and suppliers, kept within the columns' range.
QString ProcedimentMODIFKVFAC()
{
    // Channel 'P' goes to the supplier by NUMPRO, any other channel to the customer by NUMCLI,
    // where the profit is added too. Positive amounts are capped at the upper limit and negative
    // ones at the lower, so an extreme total stops at the limit instead of raising an overflow
    // that would block the invoice. After such a cap, undoing the invoice does not restore the
    // earlier total. A NULL amount meets neither test and leaves its total unchanged.
    return BlocLiniesDDL(R"(

SET TERM ^ ;
RECREATE PROCEDURE MODIFKVFAC (
  CANAL CHAR,
  NUMCLI INTEGER,
  NUMPRO INTEGER,
  IMPBI NUMERIC(16,2),
  IMPBEN NUMERIC(16,2))
AS
BEGIN
  IF (CANAL = 'P') THEN
  BEGIN
    IF (IMPBI >= 0) THEN
      UPDATE KVPRO SET P_COMP_ANU = MINVALUE(P_COMP_ANU + :IMPBI, 9999999999.99) WHERE P_NUMERO = :NUMPRO;
    ELSE IF (IMPBI < 0) THEN
      UPDATE KVPRO SET P_COMP_ANU = MAXVALUE(P_COMP_ANU + :IMPBI, -999999999.99) WHERE P_NUMERO = :NUMPRO;
  END
  ELSE
  BEGIN
    IF (IMPBI >= 0) THEN
      UPDATE KVCLI SET C_FAC_ANUA = MINVALUE(C_FAC_ANUA + :IMPBI, 9999999999.99) WHERE C_NUMERO = :NUMCLI;
    ELSE IF (IMPBI < 0) THEN
      UPDATE KVCLI SET C_FAC_ANUA = MAXVALUE(C_FAC_ANUA + :IMPBI, -999999999.99) WHERE C_NUMERO = :NUMCLI;
    IF (IMPBEN >= 0) THEN
      UPDATE KVCLI SET C_BENEFI = MINVALUE(C_BENEFI + :IMPBEN, 9999999999.99) WHERE C_NUMERO = :NUMCLI;
    ELSE IF (IMPBEN < 0) THEN
      UPDATE KVCLI SET C_BENEFI = MAXVALUE(C_BENEFI + :IMPBEN, -999999999.99) WHERE C_NUMERO = :NUMCLI;
  END
END^
SET TERM ; ^
)");
}

// The room planning (LMPLA): per room, P_PLANING holds 732 cells of 10 characters (one
// per day over two years from 1 January of the working year) and P_NOMBRES 732 cells of
// 30 characters (the guests); per room type, a row with an empty room number whose cells
// hold the free rooms of the type. The day of departure is not booked.
QString ProcedimentPLANNING()
{
    // Dates become day offsets. In working year 2024 a stay from 3 to 5 January gives FI = 2 and
    // FF = 4, so characters 21 to 40 of P_PLANING are replaced and the rest kept. A room cell is
    // sign (1), reservation (5), line (3) and status (1), 10 in all; a different width would shift
    // the later days. With a room number, its row is written first, T takes that room's own type
    // and CANT_HAB becomes 1. The free count of the type is then lowered by CANT_HAB for each
    // night, or raised on release.
    return BlocLiniesDDL(R"(
SET TERM ^
CREATE PROCEDURE PLANNING (
  DEL INTEGER,
  FECH_INI DATE,
  FECH_FIN DATE,
  TIPO_HAB VARCHAR(2),
  NUM_HAB VARCHAR(4),
  CANT_HAB INTEGER,
  SIG_RES VARCHAR(1),
  NUM_RES INTEGER,
  LIN_RES INTEGER,
  STATUS VARCHAR(1),
  STAT_HAB VARCHAR(1),
  NOMBRE VARCHAR(30))
AS
DECLARE VARIABLE ANYO INTEGER;
DECLARE VARIABLE FI INTEGER;
DECLARE VARIABLE FF INTEGER;
DECLARE VARIABLE Q INTEGER;
DECLARE VARIABLE S INTEGER;
DECLARE VARIABLE T VARCHAR(2);
DECLARE VARIABLE P VARCHAR(7320);
DECLARE VARIABLE REF VARCHAR(7320);
DECLARE VARIABLE MNOM VARCHAR(21960);
BEGIN
  IF (((CANT_HAB = 0) AND (NUM_HAB IS NULL)) OR (FECH_INI IS NULL) OR (FECH_FIN IS NULL)) THEN
    EXIT;
  SELECT FIRST 1 I_EJERCIC, I_REC_PLAN
    FROM LMINI
    INTO :ANYO, :S;
  IF ((DEL = 1) AND (S <> 0)) THEN
    EXIT;
  FI = FECH_INI - CAST(ANYO || '-01-01' AS DATE);
  FF = FECH_FIN - CAST(ANYO || '-01-01' AS DATE);
  IF (FI < 0) THEN
    FI = 0;
  IF (FI > (366*2)-1) THEN
    EXIT;
  IF (FF <= 0) THEN
    EXIT;
  IF (FF > (366*2)-1) THEN
    FF = (366*2)-1;
  IF (FF < FI) THEN
    EXIT;
  IF ((STAT_HAB IS NULL) OR (TRIM(STAT_HAB) = '')) THEN
    STAT_HAB = STATUS;
  IF (STAT_HAB = 'A') THEN
    EXIT;

  IF (COALESCE(TRIM(NUM_HAB), '') <> '') THEN
  BEGIN
    SELECT P_PLANING, P_TIP_HAB, P_NOMBRES
      FROM LMPLA
      WHERE P_NUM_HAB = :NUM_HAB
      INTO :P, :T, :MNOM;
    P = COALESCE(P, '');
    MNOM = COALESCE(MNOM, '');
    IF (DEL = 1) THEN
      REF = LPAD('',10);
    ELSE
      REF = RPAD(SIG_RES,1) || LPAD(NUM_RES,5) || LPAD(LIN_RES,3) || LPAD(COALESCE(STAT_HAB,''),1);
    UPDATE LMPLA
      SET P_PLANING = RPAD(SUBSTRING(:P FROM 1 FOR 10*:FI),10*:FI) || LPAD('',10*(:FF-:FI),:REF) || SUBSTRING(:P FROM 10*:FF+1)
      WHERE P_NUM_HAB = :NUM_HAB;
    CANT_HAB = 1;
    REF = RPAD(NOMBRE,30);
    UPDATE LMPLA
      SET P_NOMBRES = RPAD(SUBSTRING(:MNOM FROM 1 FOR 30*:FI),30*:FI) || RPAD('',30*(:FF-:FI),:REF) || SUBSTRING(:MNOM FROM 30*:FF+1)
      WHERE P_NUM_HAB = :NUM_HAB;
  END
  ELSE
    T = TIPO_HAB;

  P = NULL;
  SELECT P_PLANING
    FROM LMPLA
    WHERE P_NUM_HAB = '' AND P_TIP_HAB = :T
    INTO :P;
  P = COALESCE(P, '');
  REF = '';
  S = FI;
  WHILE (S < FF) DO
  BEGIN
    BEGIN
      Q = COALESCE(CAST(SUBSTRING(P FROM 10*S+1 FOR 10) AS INTEGER), 0);
      WHEN ANY DO
        Q = 0;
    END
    IF (DEL = 1) THEN
      Q = Q + CANT_HAB;
    ELSE
      Q = Q - CANT_HAB;
    REF = REF || LPAD(CAST(Q AS VARCHAR(10)),10);
    S = S + 1;
  END
  UPDATE LMPLA
    SET P_PLANING = RPAD(SUBSTRING(:P FROM 1 FOR 10*:FI),10*:FI) || :REF || SUBSTRING(:P FROM 10*:FF+1)
    WHERE P_NUM_HAB = '' AND P_TIP_HAB = :T;
END^
SET TERM ; ^
)");
}

// Rebuilds the planning from the rooms and, when asked, books every reservation again
// by touching it: the triggers of LMREL do the booking.
QString ProcedimentREC_PLAN()
{
    // The type rows start with the number of rooms in each cell, so 12 rooms of a type show 12
    // free each day until bookings lower them. While I_REC_PLAN is 1, PLANNING ignores releases:
    // touching LMREL fires both of its triggers, and releasing stays from a planning just emptied
    // would count free rooms twice. The flag must return to 0 afterwards, or later changes and
    // deletions would no longer free their days. With APLICAREL = 0 the procedure ends after the
    // rebuild and returns no row.
    return BlocLiniesDDL(R"(
SET TERM ^ ;
RECREATE PROCEDURE REC_PLAN (
  APLICAREL INTEGER)
RETURNS (
  PARAMETER01 VARCHAR(20))
AS
BEGIN
  IN AUTONOMOUS TRANSACTION DO
  BEGIN
    DELETE FROM LMPLA;
    INSERT INTO LMPLA (P_TIP_HAB, P_NUM_HAB, P_ZONA, P_PREFER, P_NOMBRES)
      SELECT H_TIPO, H_NUMERO, H_ZONA, H_PREFER, '' FROM LMHAB;
    INSERT INTO LMPLA (P_TIP_HAB, P_NUM_HAB, P_PLANING, P_ZONA, P_PREFER)
      SELECT H_TIPO, '', LPAD('',10*366*2,LPAD(CAST(COUNT(*) AS VARCHAR(10)),10)), '', 9999
      FROM LMHAB
      GROUP BY H_TIPO;
  END
  IF (APLICAREL = 0) THEN
    EXIT;
  UPDATE LMINI SET I_REC_PLAN = 1;
  UPDATE LMREL SET R_USUARIO=R_USUARIO;
  UPDATE LMINI SET I_REC_PLAN = 0;
  PARAMETER01 = '1';
  SUSPEND;
END^
SET TERM ; ^
)");
}

// ---------------------------------------------------------------------------------------

QString Index(const char* parIndex)
{
    // Adds the line end that the script format expects; the text passed must already carry its own
    // ";".
    QString text;
    AfegeixLiniaDDL(text, QLatin1String(parIndex));
    return text;
}

} // namespace

QString DonaDDLAddicionsFixesFireBird(const QString& parNomTaula)
{
    // The comparison is exact, letter case included. A table matching none of the names below gets
    // just the common additions.
    const auto es = [&parNomTaula](const char* parNom) { return parNomTaula == QLatin1String(parNom); };
    QString text;
    if (es("SPOOLER"))
        text += Index("CREATE INDEX SPOOLER_IDX2 ON SPOOLER (S_ESTADO,S_DIAHORAO,S_ID);");
    if (es("KVLIN")) {
        // Firebird walks an index in one direction, so this descending one serves searches for the
        // highest document or line within a channel and series, which an ascending index on the
        // same columns would not.
        text += Index("CREATE DESC INDEX KVLIN_IDX2 ON KVLIN (L_CANAL, L_SERIE, L_NUM_DOC, L_LINEA);");
        text += ProcedimentAnyAnterior(QStringLiteral("KVLINANT"), QStringLiteral("KVLIN"),
                                       cColumnesKVLIN, false);
    }
    // KVFAC is tested twice: the procedure for last year's rows is written here, and the totals
    // procedure with its triggers follows below.
    if (es("KVFAC"))
        text += ProcedimentAnyAnterior(QStringLiteral("KVFACANT"), QStringLiteral("KVFAC"),
                                       cColumnesKVFAC, true);
    // Firebird checks the tables a procedure names when it is created, so KVART, KVINI and KVPAR
    // must exist by the time this part runs, besides KVSMA itself.
    if (es("KVSMA"))
        text += ProcedimentMODIFKVLIN() + ProcedimentMODIFPCP();
    // The procedure precedes the triggers because a trigger that calls an unknown procedure is
    // refused. It in turn needs KVPRO and KVCLI to exist.
    if (es("KVFAC"))
        text += ProcedimentMODIFKVFAC() + TriggersKVFAC();
    // The triggers of KVLIN call the procedures of KVSMA: they come with the last of the
    // stock tables.
    if (es("KVMOV"))
        text += TriggersKVLIN() + TriggersKVMOV();
    // These triggers call MODIFKVLIN, which is written with KVSMA, so the script of KVSMA has to
    // run before this one.
    if (es("KVTIK"))
        text += TriggersKVTIK();
    // The triggers reach LGSBC through statements built as text, which the server resolves when
    // they run, so that table need not exist yet when they are created.
    if (es("LGASS"))
        text += Index("CREATE INDEX LGASS_SBC ON LGASS (A_SUBCNTA);") + TriggersLGASS(parNomTaula);
    text += DonaDDLAddicionsComunes(parNomTaula);
    if (es("LGN43"))
        text += TriggersLGN43();
    // PLANNING comes first because the LMREL triggers call it. REC_PLAN relies on those triggers
    // for its bookings, but just when it is executed, not when it is created.
    if (es("LMREL"))
        text += ProcedimentPLANNING() + TriggersLMREL() + ProcedimentREC_PLAN();
    return text;
}
