/*
 * Builds the list of table definitions of the company database for one program of the commercial
 * product. The constexpr arrays hold the field rows, and DefineixTaulesEmpresaKV turns them into
 * entries through a Declaracio, which carries the target list, the program name and the settings
 * read from KVINI. The settings are read first, then the list is emptied, then the tables are
 * added in order. Program and settings change visibility and a few access levels, not which tables
 * exist. Field counts are taken by name after a table's fields are in place, so row order inside
 * an array matters.
 */
#include "CommercialSchema.h"

#include "CommercialFieldRoutines.h"
#include "CommercialSettings.h"
#include "DbConnection.h"
#include "FieldDeclarations.h"
#include "M72.BD.SQL.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"

#include <span>

namespace {

// The colours are written with red in the lowest byte and blue in the highest. cColorVermell,
// 0x0000EA, is therefore red 234 with no green or blue, and cColorBlau, 0xEA7500, is blue 234 with
// green 117. A new colour written in the RRGGBB order of Qt's QRgb would come out with red and
// blue exchanged.
constexpr unsigned int cColorVerd = 0x057A05;
constexpr unsigned int cColorMarro = 0x004080;
constexpr unsigned int cColorVermell = 0x0000EA;
constexpr unsigned int cColorLila = 0x800080;
constexpr unsigned int cColorBlau = 0xEA7500;

// A row gives name, type, width, decimals, key or null class and access, followed by three
// optional positions: default, activation routine and validation routine. They are positional, so
// reaching a later one means filling those before it, with {} for the default and nullptr for the
// activation, as P_CL_IVA does in cCampsKVPRO.
constexpr tM72DeclaracioCamp cCampsKVBLQ[] = {
    {"B_ID", tCaracter, 16, 0, tcPrimarykey, d_Lectura},
    {"B_DATOS", tCaracter, 16, 0, tcAdmetNull, d_Lectura},
};

// Eight of these columns, from I_PRECLI to I_IDIOMAS, are also named in the SELECT text of
// LlegeixAjustos, so renaming one here means changing that string too. I_GEST_REG is named as the
// last standard field when the table is declared: a row added below it would count as an extra
// field unless that name is changed as well.
constexpr tM72DeclaracioCamp cCampsKVINI[] = {
    {"I_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No},
    {"I_EMPRESA", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_ACTIV_A", tCaracter, 25, 0, tcNormal, d_Total},
    {"I_ACTIV_B", tCaracter, 25, 0, tcNormal, d_Total},
    {"I_DOMICIL", tCaracter, 45, 0, tcNormal, d_Total},
    {"I_LOCALID", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_TELEFONO", tCaracter, 35, 0, tcNormal, d_Total},
    {"I_NIF", tCaracter, 60, 0, tcNormal, d_Total},
    {"I_LOC_REBO", tCaracter, 25, 0, tcNormal, d_Total},
    {"I_COM_ALB", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_COM_FAC", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_COM_PRES", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_COM_PED", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_COM_OTR", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_IVA1", tNumeric, 5, 2, tcNormal, d_Total},
    {"I_IVA2", tNumeric, 5, 2, tcNormal, d_Total},
    {"I_IVA3", tNumeric, 5, 2, tcNormal, d_Total},
    {"I_RE1", tNumeric, 5, 2, tcNormal, d_Total},
    {"I_RE2", tNumeric, 5, 2, tcNormal, d_Total},
    {"I_RE3", tNumeric, 5, 2, tcNormal, d_Total},
    {"I_IRPF", tNumeric, 2, 0, tcNormal, d_No},
    {"I_DEL_HIS", tCaracter, 25, 0, tcNormal, d_Total},
    {"I_ADM_HIS", tCaracter, 25, 0, tcNormal, d_Total},
    {"I_COD_HIS", tCaracter, 5, 0, tcNormal, d_Total},
    {"I_NIF_IMP", tCaracter, 9, 0, tcNormal, d_Total},
    {"I_DOM_IMP", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_CL_ACTI", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_EPIGRAFE", tCaracter, 6, 0, tcNormal, d_Total},
    {"I_PERS_CON", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_FAX_EMP", tCaracter, 14, 0, tcNormal, d_Total},
    {"I_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total},
    {"I_EJERCIC", tNumeric, 4, 0, tcNormal, d_Total},
    {"I_TEL_CONT", tCaracter, 18, 0, tcNormal, d_Total},
    {"I_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"I_SCCOMBA", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP0", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP1", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP2", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP3", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP4", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP5", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP6", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP7", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP8", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMP9", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOMPP", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOIVA", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOIRPF", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCCOALQ", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENBA", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT0", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT1", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT2", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT3", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT4", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT5", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT6", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT7", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT8", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENT9", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENPP", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVEIVA", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENTR", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENEMB", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVENCC", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVEIRPF", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_SCVEALQ", tSubcompte, 8, 0, tcNormal, d_Total},
    {"I_N_PEDIDO", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_PEDCLI", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_MOVALM", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_ALBAR", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_ORDTRE", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_PRESUP", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_TICKET", tNumeric, 6, 0, tcNormal, d_No},
    {"I_N_CAP", tNumeric, 5, 0, tcNormal, d_No},
    {"I_N_CAJA", tNumeric, 6, 0, tcNormal, d_No},
    {"I_FECHA", tData, 8, 0, tcNormal, d_No},
    {"I_AGENDA", tMemorandum, 10, 0, tcNormal, d_No},
    {"I_LONGCODI", tNumeric, 2, 0, tcNormal, d_Total},
    {"I_DEC_MON", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_DEC_CANT", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_DEC_PREC", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_DEP_EMB", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_DEP_TRA", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_DEP_SUP", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_E_A", tCaracter, 4, 0, tcNormal, d_Total},
    {"I_CNT_E_BI", tCaracter, 4, 0, tcNormal, d_Total},
    {"I_CNT_E_N", tCaracter, 4, 0, tcNormal, d_Total},
    {"I_CNT_PREF", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_NDEP", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_FECH", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_VEN", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_DST", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_GFAC", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CNT_GREB", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_IVA_INC", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_IVA_INC2", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_IVA_INC3", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_IVA_CAJA", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_MULTIDIV", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_P_VERDE", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_S_CARNIC", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_AZUCAR", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_MAX_SER", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_VER_CONT", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_DTO_PV3", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_EMB_TRA", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_SUP_IRPF", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_TALL_COL", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_MULTIALM", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_COD_ADI", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_SEC_ADI", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_NUM_FAB", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_TRAZABI", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CAN_CAJ", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PREC_ESP", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_ART_BAR", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_ORD_FACT", tCaracter, 1, 0, tcNormal, d_No},
    {"I_IMAGENES", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M1", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M2", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M3", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M4", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M5", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M6", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M7", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M8", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M9", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M10", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M11", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_BLOQ_M12", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_MULTILIN", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_IDIOMAS", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_IDIOMA1", tCaracter, 10, 0, tcNormal, d_Total},
    {"I_IDIOMA2", tCaracter, 10, 0, tcNormal, d_Total},
    {"I_IDIOMA3", tCaracter, 10, 0, tcNormal, d_Total},
    {"I_IDIOMA4", tCaracter, 10, 0, tcNormal, d_Total},
    {"I_IDIOMA5", tCaracter, 10, 0, tcNormal, d_Total},
    {"I_IDIOMA6", tCaracter, 10, 0, tcNormal, d_Total},
    {"I_COM_CV1", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_COM_CV2", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_COM_CV12", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_COM_TIT", tCaracter, 30, 0, tcNormal, d_Total},
    {"I_VEN_CV1", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_VEN_CV2", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_VEN_CV12", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_VEN_TIT", tCaracter, 30, 0, tcNormal, d_Total},
    {"I_PRECLI", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_NPRECLI", tNumeric, 5, 0, tcNormal, d_Total},
    {"I_CRM_INT", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_CRM_H_L", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_H_M", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_H_X", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_H_J", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_H_V", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_H_S", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_H_D", tCaracter, 16, 0, tcNormal, d_Total},
    {"I_CRM_TA1", tCaracter, 15, 0, tcNormal, d_Total},
    {"I_CRM_TA2", tCaracter, 15, 0, tcNormal, d_Total},
    {"I_CRM_TA3", tCaracter, 15, 0, tcNormal, d_Total},
    {"I_CRM_GCO", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_REC_FACT", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_FACT_TIC", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_SER_FACT", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRG_DTO", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRG_CANT", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_CAMB_PRE", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRG_DTOG", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRG_IMPC", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRG_ITCK", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRN_HORA", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRN_DIVA", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRN_DCAM", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PRN_CFIN", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_PREF_IMP", tCaracter, 3, 0, tcNormal, d_Total},
    {"I_DIG_C_13", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_DIG_I_13", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_EAN128", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_COM_TICK", tCaracter, 40, 0, tcNormal, d_Total},
    {"I_DSP_1LIN", tCaracter, 20, 0, tcNormal, d_Total},
    {"I_DSP_2LIN", tCaracter, 20, 0, tcNormal, d_Total},
    {"I_HOT_PV", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_HOT_DEP", tNumeric, 1, 0, tcNormal, d_Total},
    {"I_HOT_DESC", tCaracter, 20, 0, tcNormal, d_Total},
    {"I_OTALL", tCaracter, 60, 0, tcNormal, d_No},
    {"I_OCOL", tCaracter, 40, 0, tcNormal, d_No},
    {"I_VERDAT", tCaracter, 7, 0, tcNormal, d_No},
    {"I_VERPAS2", tCaracter, 1, 0, tcNormal, d_No},
    {"I_NUM", tCaracter, 18, 0, tcNormal, d_No},
    {"I_MEMBRETE", tMemorandum, 10, 0, tcNormal, d_No},
    {"I_MEMBRTXT", tMemorandum, 10, 0, tcNormal, d_No},
    {"I_MEMBRCAR", tMemorandum, 10, 0, tcNormal, d_No},
    {"I_PIEEMAIL", tMemorandum, 10, 0, tcNormal, d_No},
    {"I_MEMBRFAX", tMemorandum, 10, 0, tcNormal, d_No},
    {"I_CANONDIG", tCaracter, 1, 0, tcNormal, d_Total},
    {"I_GEST_REG", tCaracter, 1, 0, tcNormal, d_Total},
};

// Field prefixes are not unique across tables. A_CODIGO is 10 characters wide here and 13 in
// KVART, which is why the foreign key texts further down name the table along with the field, as
// in KVART(A_CODIGO).
constexpr tM72DeclaracioCamp cCampsKVACU[] = {
    {"A_CODIGO", tCaracter, 10, 0, tcPrimarykey, d_Total},
    {"A_GRUPO", tCaracter, 30, 0, tcNormal, d_Total},
};

// Two rows are marked tcPrimarykey, so the key is the pair C_IDENT and C_USUARIO: the same
// identifier can be stored once per user. The C_ prefix is shared with the customer fields in
// cCampsKVCLI.
constexpr tM72DeclaracioCamp cCampsKVCNF[] = {
    {"C_IDENT", tCaracter, 20, 0, tcPrimarykey, d_Lectura},
    {"C_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Lectura},
    {"C_DATOS", tMemorandum, 10, 0, tcNormal, d_Total},
};

// M_CODIGO is two characters wide, and the columns that hold such a code elsewhere (P_DIVISA,
// C_DIVISA, J_MONEDA) have the same width; widening one means widening them all. M_CLAVE is the
// twelfth and last row, so the declaration of the table ends up with 12 standard fields and 11 as
// the last index to copy from predefined values.
constexpr tM72DeclaracioCamp cCampsKVMCB[] = {
    {"M_CODIGO", tCaracter, 2, 0, tcPrimarykey, d_Lectura},
    {"M_NOMBRE", tCaracter, 20, 0, tcNormal, d_Total},
    {"M_NUMDEC", tNumeric, 1, 0, tcNormal, d_Total},
    {"M_CAMBIO", tNumeric, 8, 4, tcNormal, d_Total},
    {"M_FECHVAL", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"M_COMISION", tNumeric, 7, 2, tcNormal, d_No},
    {"M_TPC_COM", tNumeric, 5, 2, tcNormal, d_No},
    {"M_BAN_REM", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_TPC_BAN", tNumeric, 6, 3, tcNormal, d_Total},
    {"M_LECTOR", tCaracter, 1, 0, tcNormal, d_No},
    {"M_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"M_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
};

// The three sales price formulas share ActivaFormulaPreuVenda, while the C1, C2 and C1_2 formulas
// have a routine apiece, separately for purchases (S_FOC_) and sales (S_FOR_). Sharing works
// because an activation routine is given the name of the field it is asked about. The four CAN and
// PUNIT formulas carry no routine. OBSERVACIO sits after S_CLAVE, so it is outside the 19 standard
// fields.
constexpr tM72DeclaracioCamp cCampsKVSEC[] = {
    {"S_NUMERO", tNumeric, 3, 0, tcPrimarykey, d_Lectura},
    {"S_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total},
    {"S_FAMILIA", tNumeric, 1, 0, tcNormal, d_No},
    {"S_FOR_PC", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaNomesKORVA7},
    {"S_FOC_C1", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaCompraC1},
    {"S_FOC_C2", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaCompraC2},
    {"S_FOC_C1_2", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaCompraC12},
    {"S_FOCCAN", tCaracter, 60, 0, tcNormal, d_Lectura},
    {"S_FOCPUNIT", tCaracter, 60, 0, tcNormal, d_Lectura},
    {"S_FOR_PV1", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaPreuVenda},
    {"S_FOR_PV2", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaPreuVenda},
    {"S_FOR_PV3", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaPreuVenda},
    {"S_FOR_C1", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaVendaC1},
    {"S_FOR_C2", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaVendaC2},
    {"S_FOR_C1_2", tCaracter, 60, 0, tcNormal, d_Lectura, {}, &ActivaFormulaVendaC12},
    {"S_FORCAN", tCaracter, 60, 0, tcNormal, d_Lectura},
    {"S_FORPUNIT", tCaracter, 60, 0, tcNormal, d_Lectura},
    {"S_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"S_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No},
};

// The order splits the record in two. Values up to P_CLAVE, index 45, can be copied from the
// user's predefined ones; the running figures from P_COMP_ANU to P_ULT_COMP come later and are
// left out of that copy while still being standard fields, 49 in all. A new field that should take
// predefined values belongs before P_CLAVE.
constexpr tM72DeclaracioCamp cCampsKVPRO[] = {
    {"P_NUMERO", tNumeric, 5, 0, tcPrimarykey, d_Lectura},
    {"P_EMPRESA", tCaracter, 30, 0, tcNormal, d_Total},
    {"P_PERSONA", tCaracter, 40, 0, tcNormal, d_Total},
    {"P_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total, {}, &ActivaSegonsIdiomesKV},
    {"P_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total},
    {"P_LOCALID", tCaracter, 40, 0, tcNormal, d_Total},
    {"P_CODPAIS", tCaracter, 3, 0, tcNormal, d_Lectura},
    {"P_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura},
    {"P_TELEFON", tCaracter, 22, 0, tcNormal, d_Total},
    {"P_TELEFAX", tCaracter, 14, 0, tcNormal, d_Total},
    {"P_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total},
    {"P_WEB", tCaracter, 60, 0, tcNormal, d_Total},
    {"P_NOM_FIS", tCaracter, 40, 0, tcNormal, d_Total},
    {"P_NIF", tCaracter, 14, 0, tcNormal, d_Total},
    {"P_SUBCTA", tSubcompte, 8, 0, tcNormal, d_Total},
    {"P_DIVISA", tCaracter, 2, 0, tcNormal, d_Lectura, {}, &ActivaSegonsMultidivisa},
    {"P_TARIFA", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_CL_IVA", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaClasseIVAProveidor},
    {"P_DTO_MAR1", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR2", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR3", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR4", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR5", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR6", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR7", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR8", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_MAR9", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DTO_GEN", tNumeric, 4, 1, tcAdmetNull, d_Total},
    {"P_DTO_PP", tNumeric, 4, 1, tcAdmetNull, d_Total},
    {"P_RET_IRPF", tNumeric, 5, 2, tcNormal, d_Total},
    {"P_CRED_CON", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"P_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSerie},
    {"P_CTA_CAR", tSubcompte, 8, 0, tcNormal, d_Total},
    {"P_PED_VAL", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"P_ACT_PCOS", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"P_ALMACEN", tNumeric, 2, 0, tcAdmetNull, d_Total, {}, &ActivaSegonsMultimagatzem},
    {"P_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"P_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total},
    {"P_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total},
    {"P_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total},
    {"P_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total},
    {"P_ENT_BCO", tCaracter, 20, 0, tcNormal, d_Total},
    {"P_LOC_BCO", tCaracter, 20, 0, tcNormal, d_Total},
    {"P_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"P_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"P_COMP_ANU", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"P_SALD_PEN", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"P_ULT_COMP", tData, 8, 0, tcNormal, d_Lectura},
    {"OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No},
};

// V_ALMACEN fills all three optional positions: no default, activation by
// ActivaSegonsMultimagatzem and validation by ValidaSempre. The nine V_COM_MAR fields share one
// activation routine. V_SER_FAC uses ValidaSerieOBuida, whereas customers and suppliers use
// ValidaSerie for their series. DefineixTaulesEmpresaKV changes the access of V_ALMACEN,
// V_RUTA_ENV and V_RET_IRPF for some programs, so the d_Total written here is the starting value
// for them.
constexpr tM72DeclaracioCamp cCampsKVVEN[] = {
    {"V_NUMERO", tNumeric, 2, 0, tcPrimarykey, d_Lectura},
    {"V_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total},
    {"V_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total, {}, &ActivaSegonsIdiomesKV},
    {"V_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total},
    {"V_LOCALID", tCaracter, 40, 0, tcNormal, d_Total},
    {"V_CODPAIS", tCaracter, 3, 0, tcNormal, d_Lectura},
    {"V_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura},
    {"V_TELEFONO", tCaracter, 22, 0, tcNormal, d_Total},
    {"V_TELEFAX", tCaracter, 14, 0, tcNormal, d_Total},
    {"V_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total},
    {"V_NIF", tCaracter, 12, 0, tcNormal, d_Total},
    {"V_NOM_TPV", tCaracter, 15, 0, tcNormal, d_No},
    {"V_PSW_TPV", tCaracter, 15, 0, tcNormal, d_No},
    {"V_REC_TPV", tCaracter, 1, 0, tcNormal, d_No},
    {"V_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSerieOBuida},
    {"V_ALMACEN", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSegonsMultimagatzem, &ValidaSempre},
    {"V_RUTA_ENV", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"V_TIP_COM", tNumeric, 1, 0, tcNormal, d_Total, DefecteEnter(0)},
    {"V_RET_IRPF", tNumeric, 4, 1, tcNormal, d_Total},
    {"V_COM_MAR1", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR2", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR3", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR4", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR5", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR6", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR7", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR8", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COM_MAR9", tNumeric, 4, 1, tcNormal, d_Total, {}, &ActivaSegonsTipusComissio},
    {"V_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"V_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No},
};

// This array feeds two tables: KVCLI directly and KVPCL through CampsKVPCL, which then adjusts
// some fields by name. A row added or changed here reaches both, and the names that CampsKVPCL
// looks up have to stay in the list. C_CLAVE is at index 55 and C_ULT_VEN at index 60, giving 61
// standard fields, with OBSERVACIO just outside them.
constexpr tM72DeclaracioCamp cCampsKVCLI[] = {
    {"C_NUMERO", tNumeric, 5, 0, tcPrimarykey, d_Lectura},
    {"C_EMPRESA", tCaracter, 30, 0, tcNormal, d_Total},
    {"C_PERSONA", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total, {}, &ActivaSegonsIdiomesKV},
    {"C_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_LOCALID", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_CODPAIS", tCaracter, 3, 0, tcNormal, d_Lectura},
    {"C_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura},
    {"C_TELEFONO", tCaracter, 22, 0, tcNormal, d_Total},
    {"C_TELEFAX", tCaracter, 14, 0, tcNormal, d_Total},
    {"C_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total},
    {"C_WEB", tCaracter, 60, 0, tcNormal, d_Total},
    {"C_NOM_FIS", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_NIF", tCaracter, 14, 0, tcNormal, d_Total},
    {"C_SUBCTA", tSubcompte, 8, 0, tcNormal, d_Total},
    {"C_DIVISA", tCaracter, 2, 0, tcNormal, d_Lectura, {}, &ActivaSegonsMultidivisa},
    {"C_TARIFA", tNumeric, 2, 0, tcAdmetNull, d_Total, {}, nullptr, &ValidaTarifa},
    {"C_CL_IVA", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaClasseIVAClient},
    {"C_DTO_MAR1", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR2", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR3", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR4", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR5", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR6", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR7", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR8", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_MAR9", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DTO_GRAL", tNumeric, 4, 1, tcAdmetNull, d_Total},
    {"C_DTO_PP", tNumeric, 4, 1, tcAdmetNull, d_Total},
    {"C_RET_IRPF", tNumeric, 4, 1, tcNormal, d_Total},
    {"C_CRED_CON", tMoneda, 11, 2, tcNormal, d_Total},
    {"C_SIS_FACT", tNumeric, 1, 0, tcNormal, d_Total},
    {"C_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSerie},
    {"C_COPIAS", tNumeric, 1, 0, tcNormal, d_Total},
    {"C_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"C_GRUPO", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_NOM_ENV", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_DOM_ENV", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_LOC_ENV", tCaracter, 40, 0, tcNormal, d_Total},
    {"C_ALB_VAL", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"C_ALMACEN", tNumeric, 2, 0, tcAdmetNull, d_Total, {}, &ActivaSegonsMultimagatzem},
    {"C_RUTA_ENV", tNumeric, 2, 0, tcAdmetNull, d_Total},
    {"C_PORTES", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaPortsClient},
    {"C_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"C_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total},
    {"C_FINI_VAC", tData, 8, 0, tcAdmetNull, d_Total},
    {"C_FFIN_VAC", tData, 8, 0, tcAdmetNull, d_Total},
    {"C_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total},
    {"C_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total},
    {"C_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total},
    {"C_ENT_BCO", tCaracter, 20, 0, tcNormal, d_Total},
    {"C_LOC_BCO", tCaracter, 20, 0, tcNormal, d_Total},
    {"C_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"C_IMPU_ESP", tCaracter, 1, 0, tcNormal, d_Total},
    {"C_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"C_FAC_ANUA", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"C_BENEFI", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"C_RIESGO", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"C_IMPAGADO", tMoneda, 13, 2, tcNormal, d_Lectura},
    {"C_ULT_VEN", tData, 8, 0, tcNormal, d_Lectura},
    {"OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No},
};

// The rows up to A_ESCAND, index 27, are the ones that can be filled from predefined values;
// opening stock, monthly entries and exits and the other running figures follow and stay out of
// that copy. Prices carry four decimals and quantities three. The prices are tcAdmetNull with
// cSenseDefecte, so an article without a price is distinct from one priced at 0.
constexpr tM72DeclaracioCamp cCampsKVART[] = {
    {"A_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Lectura},
    {"A_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total},
    {"A_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"A_PROVEED", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaProveidorArticle},
    {"A_REF_PROV", tCaracter, 16, 0, tcNormal, d_Lectura},
    {"A_DESCRIP2", tCaracter, 20, 0, tcNormal, d_Total},
    {"A_TIPO_IVA", tNumeric, 1, 0, tcNormal, d_Total, {}, &ActivaTipusIVAArticle, &ValidaTipusIVA},
    {"A_CAMPVAR1", tCaracter, 8, 0, tcNormal, d_Total, {}, &ActivaSenseCaixes},
    {"A_CAMPVAR2", tCaracter, 8, 0, tcNormal, d_Total},
    {"A_P_COMPRA", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte, &ActivaPreuCompra},
    {"A_P_DEFINI", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte, &ActivaPreuDivisa},
    {"A_P_VENTA1", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte, &ActivaPreuVenda1},
    {"A_P_VENTA2", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte, &ActivaPreuVenda2},
    {"A_P_VENTA3", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte, &ActivaPreuVenda3},
    {"A_DTO_PV2", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaDescompteVenda2},
    {"A_MAR_PV3", tNumeric, 1, 0, tcNormal, d_Total, {}, &ActivaSegonsPreu3PerMarge},
    {"A_UBICACIO", tCaracter, 5, 0, tcNormal, d_Total, {}, &ActivaUbicacioArticle},
    {"A_STK_MIN", tNumeric, 7, 0, tcNormal, d_Total},
    {"A_STK_MAX", tNumeric, 7, 0, tcNormal, d_Total},
    {"A_STK_REP", tNumeric, 7, 0, tcNormal, d_Total},
    {"A_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"A_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"A_SECA1", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSegonsSeccionsAddicionals},
    {"A_SECA2", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSegonsSeccionsAddicionals},
    {"A_SECA3", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSegonsSeccionsAddicionals},
    {"A_SECA4", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSegonsSeccionsAddicionals},
    {"A_SECA5", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte, &ActivaSegonsSeccionsAddicionals},
    {"A_ESCAND", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"A_OTALLCOL", tCaracter, 15, 0, tcNormal, d_No},
    {"A_EX_INICI", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_CAJ_INI", tNumeric, 7, 0, tcNormal, d_Lectura},
    {"A_P_C_P_I", tMoneda, 12, 4, tcNormal, d_Lectura},
    {"A_P_C_PROM", tMoneda, 12, 4, tcNormal, d_Lectura},
    {"A_EXISTEN", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_CAJ_EXI", tNumeric, 7, 0, tcNormal, d_Lectura},
    {"A_ENT_M01", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M02", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M03", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M04", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M05", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M06", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M07", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M08", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M09", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M10", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M11", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_M12", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_ENT_ANU", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_CAJ_ENT", tNumeric, 7, 0, tcNormal, d_Lectura},
    {"A_ENT_PEND", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M01", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M02", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M03", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M04", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M05", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M06", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M07", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M08", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M09", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M10", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M11", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_M12", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_ANU", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_CAJ_SAL", tNumeric, 7, 0, tcNormal, d_Lectura},
    {"A_SAL_PEND", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"A_SAL_REG", tNumeric, 11, 3, tcNormal, d_Lectura},
    {"OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No},
};

// The key is the pair of article and additional code, so one article can have several codes. The
// key alone does not stop the same code from appearing under two articles. D_CODADI is 16 wide
// against the 13 of the article code.
constexpr tM72DeclaracioCamp cCampsKVARA[] = {
    {"D_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"D_CODADI", tCaracter, 16, 0, tcPrimarykey, d_Total},
};

// Same shape as cCampsKVARA, with the pair of article and D_NUMFAB as the key; the two tables are
// shown or hidden by separate settings, I_NUM_FAB here and I_COD_ADI there.
constexpr tM72DeclaracioCamp cCampsKVNFA[] = {
    {"D_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"D_NUMFAB", tCaracter, 16, 0, tcPrimarykey, d_Total},
};

// Article, section, customer, supplier and group are all optional here, and nullable columns
// cannot form a primary key, so the row has a generated Q_ID instead. Q_PRECIO and Q_DTO are
// nullable too, which keeps an empty price or discount apart from a 0. Q_GRUPO is the one selector
// that has no foreign key in the declaration of the table.
constexpr tM72DeclaracioCamp cCampsKVAPE[] = {
    {"Q_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No},
    {"Q_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"Q_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"Q_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"Q_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"Q_GRUPO", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"Q_REF_PROV", tCaracter, 16, 0, tcNormal, d_Lectura},
    {"Q_PRECIO", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"Q_DTO", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
};

// The generated B_ID is the key and B_CODIGO an ordinary field, so an article can have several
// rows, and nothing in the key prevents two equal ones.
constexpr tM72DeclaracioCamp cCampsKVBAR[] = {
    {"B_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No},
    {"B_CODIGO", tCaracter, 13, 0, tcNormal, d_Total},
    {"B_PV", tNumeric, 1, 0, tcNormal, d_Total, cSenseDefecte},
    {"B_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total, cSenseDefecte},
    {"B_PRECIO", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"B_DTO", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
};

// K_LINEA completes the key, so an article can have several descriptions. It is the field here
// with a default, 1, which means that a second row for the same article needs another number or it
// collides with the first.
constexpr tM72DeclaracioCamp cCampsKVDMM[] = {
    {"K_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"K_LINEA", tNumeric, 4, 0, tcPrimarykey, d_No, DefecteEnter(1)},
    {"K_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total},
};

// Stock is kept per pair of article and Z_PARTIDA. Both quantities use the same 11,3 format as
// A_EXISTEN and A_EX_INICI in KVART, so figures can be compared with the article's own without
// losing decimals.
constexpr tM72DeclaracioCamp cCampsKVPAR[] = {
    {"Z_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"Z_PARTIDA", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"Z_FECHA", tData, 8, 0, tcNormal, d_Total},
    {"Z_EXISTEN", tNumeric, 11, 3, tcNormal, d_Total},
    {"Z_EX_INICI", tNumeric, 11, 3, tcNormal, d_Total},
};

// One row per pair of article and warehouse. The four quantities repeat the 11,3 format of
// A_EXISTEN, A_EX_INICI, A_ENT_ANU and A_SAL_ANU in KVART; a change of precision there has to be
// made here as well for the figures to agree.
constexpr tM72DeclaracioCamp cCampsKVSMA[] = {
    {"Y_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"Y_ALMACEN", tNumeric, 2, 0, tcPrimarykey, d_Total},
    {"Y_EXISTEN", tNumeric, 11, 3, tcNormal, d_Total},
    {"Y_EX_INICI", tNumeric, 11, 3, tcNormal, d_Total},
    {"Y_ENT_ANU", tNumeric, 11, 3, tcNormal, d_Total},
    {"Y_SAL_ANU", tNumeric, 11, 3, tcNormal, d_Total},
};

// The key is the promotion's name, a text of 30 characters. Article, section and department are
// separate nullable columns beside O_AMBITO, and the dates, quantity and price limits, group,
// seller and supplier are nullable as well, so a limit left empty is not the same as a limit of 0.
// The three prices and three discounts are likewise independent of one another.
constexpr tM72DeclaracioCamp cCampsKVPRM[] = {
    {"O_NOMPRO", tCaracter, 30, 0, tcPrimarykey, d_Lectura},
    {"O_AMBITO", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"O_COD_ART", tCaracter, 13, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"O_COD_SEC", tNumeric, 3, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"O_COD_DEP", tNumeric, 1, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"O_P_VENTA1", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_P_VENTA2", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_P_VENTA3", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_DTO_PV1", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_DTO_PV2", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_DTO_PV3", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_CANT_SC", tNumeric, 12, 4, tcNormal, d_Total},
    {"O_FECH_INI", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_FECH_FIN", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_CANT_MIN", tNumeric, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_CANT_MAX", tNumeric, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_PREC_MIN", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_PREC_MAX", tMoneda, 12, 4, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_GRUPO", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"O_CONFIRMA", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"O_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"O_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
};

// Both E_COD_COM and E_COD_SIM point to KVART, so a row ties one article to another article with a
// quantity. E_LINEA is in the key in place of E_COD_SIM, which lets the same component appear on
// two lines of the same compound.
constexpr tM72DeclaracioCamp cCampsKVESC[] = {
    {"E_COD_COM", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"E_LINEA", tNumeric, 4, 0, tcPrimarykey, d_No},
    {"E_COD_SIM", tCaracter, 13, 0, tcNormal, d_Total},
    {"E_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total},
    {"E_REF_PROV", tCaracter, 16, 0, tcNormal, d_Total},
    {"E_CANT_SIM", tNumeric, 12, 4, tcNormal, d_Total},
    {"E_MERMA", tNumeric, 2, 0, tcNormal, d_Total},
    {"E_FASE", tNumeric, 1, 0, tcNormal, d_Total},
};

// A line is identified by four fields: L_CANAL, L_SERIE, L_NUM_DOC and L_LINEA. Customer,
// potential customer and supplier are separate nullable columns, so one table can hold lines for
// any of the three. Their width of 6 is larger than the 5 of C_NUMERO and P_NUMERO, so the numbers
// of those tables fit. Two warehouse columns, L_ALMACEN_E and L_ALMACEN_S, allow a line to name
// one, both or neither.
constexpr tM72DeclaracioCamp cCampsKVLIN[] = {
    {"L_CANAL", tCaracter, 2, 0, tcPrimarykey, d_Total},
    {"L_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total},
    {"L_NUM_DOC", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"L_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"L_NUM_ALB", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_NUM_PCL", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_NUM_CLI", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_NUM_PRO", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_DTO_GEN", tNumeric, 5, 2, tcNormal, d_Total},
    {"L_DTO_PP", tNumeric, 5, 2, tcNormal, d_Total},
    {"L_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"L_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total},
    {"L_FECH_DOC", tData, 8, 0, tcAdmetNull, d_Total},
    {"L_FECH_ENT", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total},
    {"L_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total},
    {"L_ATTR", tCaracter, 1, 0, tcNormal, d_No, DefecteText("")},
    {"L_ADIC1", tCaracter, 8, 0, tcNormal, d_Total},
    {"L_ADIC2", tCaracter, 13, 0, tcNormal, d_Total},
    {"L_TIPO_IVA", tNumeric, 1, 0, tcNormal, d_Total},
    {"L_DTO", tNumeric, 5, 2, tcNormal, d_Total},
    {"L_P_UNIT", tMoneda, 12, 4, tcNormal, d_Total},
    {"L_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total},
    {"L_IMP_COM", tMoneda, 11, 2, tcNormal, d_Total},
    {"L_IMP_BEN", tMoneda, 11, 2, tcNormal, d_Total},
    {"L_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_ALMACEN_E", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_ALMACEN_S", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"L_ST_STOCK", tNumeric, 1, 0, tcNormal, d_Total},
    {"L_USUARIO", tCaracter, 10, 0, tcNormal, d_Total},
};

// F_NUM_CLI and F_NUM_PRO are both nullable, so the table can hold invoices of either side. Base,
// rate, surcharge and amount come in three numbered sets, and the rates have the 5,2 format of
// I_IVA1 to I_IVA3 and I_RE1 to I_RE3 in KVINI: the invoice has columns of its own for the rates
// it used. F_STATUS must stay the last row, as the declaration names it as the last standard
// field.
constexpr tM72DeclaracioCamp cCampsKVFAC[] = {
    {"F_CANAL", tCaracter, 1, 0, tcPrimarykey, d_No},
    {"F_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total},
    {"F_NUM_FAC", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"F_FECH_FAC", tData, 8, 0, tcNormal, d_Total},
    {"F_NUM_CLI", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"F_NUM_PRO", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"F_NOM_CLPR", tCaracter, 30, 0, tcNormal, d_Total},
    {"F_DOM_CLPR", tCaracter, 40, 0, tcNormal, d_Total},
    {"F_LOC_CLPR", tCaracter, 40, 0, tcNormal, d_Total},
    {"F_NIF_CLPR", tCaracter, 14, 0, tcNormal, d_Total},
    {"F_SBC_CLPR", tSubcompte, 8, 0, tcNormal, d_Total},
    {"F_SBC_CNTP", tSubcompte, 6, 0, tcNormal, d_Total},
    {"F_NUM_FCO", tCaracter, 25, 0, tcAdmetNull, d_Total},
    {"F_FECH_FCO", tData, 8, 0, tcAdmetNull, d_Total},
    {"F_B_IMPO1", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_T_IVA1", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_T_RE1", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_IMP_IVA1", tMoneda, 12, 2, tcNormal, d_Total},
    {"F_B_IMPO2", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_T_IVA2", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_T_RE2", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_IMP_IVA2", tMoneda, 12, 2, tcNormal, d_Total},
    {"F_B_IMPO3", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_T_IVA3", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_T_RE3", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_IMP_IVA3", tMoneda, 12, 2, tcNormal, d_Total},
    {"F_IMP_DTO", tMoneda, 11, 2, tcNormal, d_Total},
    {"F_IMP_DPP", tMoneda, 11, 2, tcNormal, d_Total},
    {"F_IMP_IVA", tMoneda, 12, 2, tcNormal, d_Total},
    {"F_T_IRPF", tNumeric, 5, 2, tcNormal, d_Total},
    {"F_RET_IRPF", tMoneda, 11, 2, tcNormal, d_Total},
    {"F_TOTAL", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_PEN_COBR", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_ACTA", tMoneda, 11, 2, tcNormal, d_Total},
    {"F_IMP_IMPA", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"F_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total},
    {"F_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total},
    {"F_IMP_DEP0", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP1", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP2", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP3", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP4", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP5", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP6", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP7", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP8", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_IMP_DEP9", tMoneda, 13, 2, tcNormal, d_Total},
    {"F_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total},
    {"F_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"F_IMP_COMI", tMoneda, 11, 2, tcNormal, d_Total},
    {"F_IMP_BEN", tMoneda, 11, 2, tcNormal, d_Total},
    {"F_STATUS", tNumeric, 1, 0, tcNormal, d_Total},
};

// Five fields make up the key, with the date and the supplier beside series, number and line, so
// two receipts with the same series, number and line can coexist when the date or the supplier
// differs. R_REM_BCO is text here, while F_REM_BCO and P_REM_BCO are numeric, so a value passed
// between them needs converting.
constexpr tM72DeclaracioCamp cCampsKVREC[] = {
    {"R_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total},
    {"R_NUM_FAC", tNumeric, 7, 0, tcPrimarykey, d_Total},
    {"R_FECH_FAC", tData, 8, 0, tcPrimarykey, d_Total},
    {"R_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"R_NUM_PRO", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"R_NOM_PRO", tCaracter, 30, 0, tcNormal, d_Total},
    {"R_SBC_PRO", tSubcompte, 8, 0, tcNormal, d_Total},
    {"R_NUM_FCO", tCaracter, 25, 0, tcNormal, d_Total},
    {"R_FECH_FCO", tData, 8, 0, tcNormal, d_Total},
    {"R_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"R_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total},
    {"R_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total},
    {"R_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total},
    {"R_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total},
    {"R_REM_BCO", tCaracter, 4, 0, tcNormal, d_Total, {}, nullptr, &ValidaCodiBanc},
    {"R_VEN_REC", tData, 8, 0, tcNormal, d_Total},
    {"R_TOT_FAC", tMoneda, 13, 2, tcNormal, d_Total},
    {"R_IMP_REC", tMoneda, 13, 2, tcNormal, d_Total},
    {"R_IMP_PAG", tMoneda, 13, 2, tcNormal, d_Total},
    {"R_STATUS", tNumeric, 1, 0, tcNormal, d_No},
    {"R_USUARIO", tCaracter, 10, 0, tcNormal, d_Total},
};

// Customer counterpart of cCampsKVREC, with R_NUM_CLI as the fifth key field. The field names
// overlap without being identical: the settled amount is R_IMP_COB here and R_IMP_PAG there, so a
// query written for one table cannot simply be pointed at the other. R_FECH_ABO and R_FECH_RGO are
// nullable, so a receipt can exist without those dates.
constexpr tM72DeclaracioCamp cCampsKVREV[] = {
    {"R_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total},
    {"R_NUM_FAC", tNumeric, 7, 0, tcPrimarykey, d_Total},
    {"R_FECH_FAC", tData, 8, 0, tcPrimarykey, d_Total},
    {"R_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"R_NUM_CLI", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"R_NOM_CLI", tCaracter, 30, 0, tcNormal, d_Total},
    {"R_SBC_CLI", tSubcompte, 8, 0, tcNormal, d_Total},
    {"R_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"R_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total},
    {"R_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total},
    {"R_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total},
    {"R_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total},
    {"R_REM_BCO", tCaracter, 4, 0, tcNormal, d_Total, {}, nullptr, &ValidaCodiBanc},
    {"R_VEN_REC", tData, 8, 0, tcNormal, d_Total},
    {"R_FECH_ABO", tData, 8, 0, tcAdmetNull, d_Total},
    {"R_IMPAGADO", tCaracter, 1, 0, tcNormal, d_Total},
    {"R_TOT_FAC", tMoneda, 13, 2, tcNormal, d_Total},
    {"R_IMP_REC", tMoneda, 13, 2, tcNormal, d_Total},
    {"R_IMP_COB", tMoneda, 13, 2, tcNormal, d_Total},
    {"R_FECH_RGO", tData, 8, 0, tcAdmetNull, d_No},
    {"R_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_No},
    {"R_STATUS", tNumeric, 1, 0, tcNormal, d_No},
    {"R_USUARIO", tCaracter, 10, 0, tcNormal, d_No},
};

// The key joins date, delivery note, route and line. Supplier, potential customer and customer are
// nullable, and name, address and telephone are stored in the row itself, so a line can describe a
// destination without pointing to any of the three tables. The E_ prefix is also used by
// cCampsKVESC, where E_LINEA is 4 wide and not 5.
constexpr tM72DeclaracioCamp cCampsKVLNV[] = {
    {"E_FECHA", tData, 8, 0, tcPrimarykey, d_Total},
    {"E_NUMALB", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"E_RUTA", tNumeric, 2, 0, tcPrimarykey, d_Total},
    {"E_LINEA", tNumeric, 5, 0, tcPrimarykey, d_No},
    {"E_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"E_NUM_PCL", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"E_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"E_EMPRESA", tCaracter, 40, 0, tcNormal, d_Total},
    {"E_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total},
    {"E_LOCALID", tCaracter, 40, 0, tcNormal, d_Total},
    {"E_TELEFON", tCaracter, 22, 0, tcNormal, d_Total},
    {"E_PORTES", tCaracter, 1, 0, tcNormal, d_Total},
    {"E_BULTOS", tNumeric, 3, 0, tcNormal, d_Total},
    {"E_KILOS", tNumeric, 4, 0, tcNormal, d_Total},
    {"E_IMPORTE", tMoneda, 11, 2, tcNormal, d_Total},
};

// The customer's name, address, tax number and telephone are copied into the order, and T_CLI_NUM
// is nullable, so an order can carry customer details without a customer record. T_CLI_SGN starts
// as "+". T_AF, T_AF_SERIE and T_AF_NUM can be null, so they may stay empty. T_OBSERVAC is named
// as the last standard field, so here the memo belongs to the 25 standard ones, unlike OBSERVACIO
// in other tables.
constexpr tM72DeclaracioCamp cCampsKVOTR[] = {
    {"T_NUMERO", tNumeric, 6, 0, tcPrimarykey, d_Lectura},
    {"T_ART_COD", tCaracter, 13, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"T_ART_DESC", tCaracter, 30, 0, tcNormal, d_Total},
    {"T_ART_SER", tCaracter, 16, 0, tcNormal, d_Total},
    {"T_ESTADO", tCaracter, 1, 0, tcNormal, d_Total},
    {"T_FECH_DOC", tData, 8, 0, tcNormal, d_Total},
    {"T_IND_PRE", tCaracter, 1, 0, tcNormal, d_Total},
    {"T_FECH_ENT", tData, 8, 0, tcNormal, d_Total},
    {"T_CLI_NUM", tNumeric, 6, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"T_CLI_SGN", tCaracter, 1, 0, tcAdmetNull, d_Lectura, DefecteText("+")},
    {"T_CLI_EMP", tCaracter, 30, 0, tcNormal, d_Total},
    {"T_CLI_PER", tCaracter, 40, 0, tcNormal, d_Total},
    {"T_CLI_DOM", tCaracter, 40, 0, tcNormal, d_Total},
    {"T_CLI_LOC", tCaracter, 40, 0, tcNormal, d_Total},
    {"T_CLI_NIF", tCaracter, 14, 0, tcNormal, d_Total},
    {"T_CLI_TEL", tCaracter, 22, 0, tcNormal, d_Total},
    {"T_DTO_GEN", tNumeric, 4, 1, tcNormal, d_Total},
    {"T_DTO_PP", tNumeric, 4, 1, tcNormal, d_Total},
    {"T_ALMACEN", tNumeric, 2, 0, tcNormal, d_Total},
    {"T_AF", tCaracter, 1, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"T_AF_SERIE", tCaracter, 1, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"T_AF_NUM", tNumeric, 6, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"T_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"T_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"T_OBSERVAC", tMemorandum, 10, 0, tcNormal, d_No},
};

// Times are texts of 4 characters, so a value such as "09:30", with 5, does not fit; R_HORA in
// KVRME is 5 wide and has a validation routine. Supplier, seller, potential customer and customer
// are four nullable columns next to X_TIP_DEST, each with its own foreign key in the declaration
// of the table.
constexpr tM72DeclaracioCamp cCampsKVCRM[] = {
    {"X_NUMERO", tNumeric, 8, 0, tcPrimarykey, d_Lectura},
    {"X_FECHA_I", tData, 8, 0, tcAdmetNull, d_Total},
    {"X_HORA_I", tCaracter, 4, 0, tcNormal, d_Total},
    {"X_FECHA_F", tData, 8, 0, tcAdmetNull, d_Total},
    {"X_HORA_F", tCaracter, 4, 0, tcNormal, d_Total},
    {"X_FECHA_R", tData, 8, 0, tcNormal, d_Total},
    {"X_HORA_R", tCaracter, 4, 0, tcNormal, d_Total},
    {"X_USUARIO", tCaracter, 10, 0, tcNormal, d_Total},
    {"X_TIP_DEST", tCaracter, 1, 0, tcNormal, d_Total},
    {"X_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"X_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"X_NUM_PCL", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"X_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"X_TAREA", tCaracter, 1, 0, tcNormal, d_Total},
    {"X_STATUS", tCaracter, 1, 0, tcNormal, d_Total},
    {"X_ASUNTO", tCaracter, 40, 0, tcNormal, d_Total},
    {"X_DETALLE", tMemorandum, 10, 0, tcNormal, d_Total},
};

// The user is the whole key, so there is one counter per user. X_CONTADOR has the width of
// X_NUMERO in KVCRM, 8 digits; the two should be widened together.
constexpr tM72DeclaracioCamp cCampsKVCRC[] = {
    {"X_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Total},
    {"X_CONTADOR", tNumericPositiu, 8, 0, tcNormal, d_Total},
};

// The key is X_TABLA, X_CODIGO and X_NOMBRE, so one record can have several attachments as long as
// their names differ. The table is named by a value in the row, which a fixed foreign key cannot
// express, and the declaration gives none. X_TABLA is 5 wide, the length of the table names in
// this schema, and X_CODIGO is 13, enough for an article code.
constexpr tM72DeclaracioCamp cCampsKVANX[] = {
    {"X_TABLA", tCaracter, 5, 0, tcPrimarykey, d_Total},
    {"X_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"X_NOMBRE", tCaracter, 70, 0, tcPrimarykey, d_Total},
    {"X_EXTENSION", tCaracter, 7, 0, tcNormal, d_Total},
    {"X_AFICHA", tCaracter, 1, 0, tcNormal, d_Total},
    {"X_FECHA", tDataHora, 8, 0, tcNormal, d_Total},
    {"X_ANEXO", tMemorandum, 10, 0, tcNormal, d_Total},
};

// V_REGISTRO is the value that L_TERMINAL of KVCLG refers to, and both are 10 wide. The _ENV and
// V_REC_PRE switches go through ValidaSiNo, and the three _TIP codes have a validation routine
// apiece, since the letters they admit differ. V_REC_PRE starts as "S". V_CLAVE is a 30 character
// text here, but a 3 digit number in KVVEN.
constexpr tM72DeclaracioCamp cCampsKVCVC[] = {
    {"V_REGISTRO", tCaracter, 10, 0, tcPrimarykey, d_Lectura},
    {"V_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total},
    {"V_CLAVE", tCaracter, 30, 0, tcNormal, d_No},
    {"V_CLI_ENV", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"V_CLI_TIP", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaCodiVGR},
    {"V_CLI_NVEN", tNumericPositiu, 2, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"V_CLI_NGRP", tCaracter, 2, 0, tcNormal, d_Lectura},
    {"V_CLI_NRUT", tCaracter, 2, 0, tcNormal, d_Lectura},
    {"V_CLI_FILT", tCaracter, 200, 0, tcNormal, d_Lectura},
    {"V_ART_ENV", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"V_ART_TIP", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaCodiDS},
    {"V_ART_NDEP", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"V_ART_NSEC", tNumericPositiu, 3, 0, tcAdmetNull, d_Lectura, cSenseDefecte},
    {"V_ART_FILT", tCaracter, 200, 0, tcNormal, d_Lectura},
    {"V_ART_IMG", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"V_DOC_NTER", tCaracter, 2, 0, tcNormal, d_Lectura},
    {"V_DOC_NVEN", tCaracter, 2, 0, tcAdmetNull, d_Lectura},
    {"V_DOC_NALM", tCaracter, 2, 0, tcAdmetNull, d_Lectura},
    {"V_DOC_PREF", tCaracter, 2, 0, tcNormal, d_Lectura},
    {"V_DOC_SERF", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSerie},
    {"V_REC_PRE", tCaracter, 1, 0, tcNormal, d_Total, DefecteText("S"), nullptr, &ValidaSiNo},
    {"V_PLT_ENV", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
    {"V_PLT_TIP", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaCodiC},
    {"V_PLT_ORD", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"V_PLT_CLV", tCaracter, 2, 0, tcNormal, d_Lectura},
    {"V_REB_ENV", tCaracter, 1, 0, tcNormal, d_Total, {}, nullptr, &ValidaSiNo},
};

// Log rows have a generated key, so any number of them can share terminal, date and time. The L_
// prefix is that of the document lines in cCampsKVLIN, whose L_LINEA and L_CANAL have no
// counterpart here.
constexpr tM72DeclaracioCamp cCampsKVCLG[] = {
    {"L_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No},
    {"L_TIP_DAT", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"L_FECHA", tData, 8, 0, tcNormal, d_Total},
    {"L_HORA", tCaracter, 8, 0, tcNormal, d_Total},
    {"L_TERMINAL", tCaracter, 10, 0, tcNormal, d_Total},
    {"L_ERROR", tCaracter, 1, 0, tcNormal, d_Total},
    {"L_MENSAJE", tNumeric, 3, 0, tcNormal, d_Total},
    {"L_TIP_FIC", tCaracter, 3, 0, tcNormal, d_Total},
    {"L_PARAMS", tCaracter, 50, 0, tcNormal, d_Total},
};

// Nine fields form the key, including both warehouses, O_PARTIDA and the user. The same article in
// one document therefore gets separate rows when the batch or a warehouse differs, while two
// document lines that agree in all nine have to share one row. O_ST_STOCK, O_CANTIDAD and O_CAJAS
// are the fields outside the key.
constexpr tM72DeclaracioCamp cCampsKVMOV[] = {
    {"O_CANAL", tCaracter, 2, 0, tcPrimarykey, d_Total},
    {"O_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total},
    {"O_NUM_DOC", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"O_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"O_FECH_DOC", tData, 8, 0, tcPrimarykey, d_Total},
    {"O_ALMACEN_E", tNumeric, 2, 0, tcPrimarykey, d_Total, cSenseDefecte},
    {"O_ALMACEN_S", tNumeric, 2, 0, tcPrimarykey, d_Total, cSenseDefecte},
    {"O_PARTIDA", tCaracter, 13, 0, tcPrimarykey, d_Total, cSenseDefecte},
    {"O_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Total},
    {"O_ST_STOCK", tNumeric, 1, 0, tcNormal, d_Total},
    {"O_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total},
    {"O_CAJAS", tNumeric, 11, 3, tcNormal, d_Total},
};

// The key is the generated M_ID, so M_ZONA and M_NUMERO are ordinary fields and the key does not
// keep a table number from being used twice in a zone. The last rows hold the drawing of each
// element: shape, pen, colours as 8 character texts, position and size.
constexpr tM72DeclaracioCamp cCampsKVMES[] = {
    {"M_ID", tNumeric, 10, 0, tcPrimaryKeyGenerator, d_No},
    {"M_TIPO_REG", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"M_ZONA", tNumeric, 2, 0, tcNormal, d_Lectura},
    {"M_NUMERO", tNumeric, 3, 0, tcNormal, d_Lectura},
    {"M_NOMBRE", tCaracter, 20, 0, tcNormal, d_Total},
    {"M_PERSONAS", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_PER_IZQ", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_PER_DER", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_PER_INF", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_PER_ANG", tNumeric, 3, 0, tcNormal, d_Total},
    {"M_TARIFA", tNumeric, 1, 0, tcNormal, d_Total},
    {"M_SIS_FACT", tCaracter, 1, 0, tcNormal, d_Total},
    {"M_VSTATUS", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_FORMA", tNumeric, 1, 0, tcNormal, d_Total},
    {"M_DIBUJO", tNumeric, 3, 0, tcNormal, d_Total},
    {"M_LAPIZ_AN", tNumeric, 2, 0, tcNormal, d_Total},
    {"M_LAPIZ_CO", tCaracter, 8, 0, tcNormal, d_Total},
    {"M_PARED_AN", tNumeric, 4, 0, tcNormal, d_Total},
    {"M_COLOR", tCaracter, 8, 0, tcNormal, d_Total},
    {"M_POS_VER", tNumeric, 5, 0, tcNormal, d_Total},
    {"M_POS_HOR", tNumeric, 5, 0, tcNormal, d_Total},
    {"M_ALTURA", tNumeric, 5, 0, tcNormal, d_Total},
    {"M_ANCHURA", tNumeric, 5, 0, tcNormal, d_Total},
};

// The line number is part of the key together with date and service, so numbering can start again
// for each service of each day. R_NUM_CLI is nullable and R_NOM_CLI is stored beside it, which
// allows a booking for someone without a customer record.
constexpr tM72DeclaracioCamp cCampsKVRME[] = {
    {"R_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura},
    {"R_SERVICIO", tCaracter, 1, 0, tcPrimarykey, d_Lectura},
    {"R_LINEA", tNumeric, 5, 0, tcPrimarykey, d_No},
    {"R_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total},
    {"R_NOM_CLI", tCaracter, 30, 0, tcNormal, d_Total},
    {"R_PERSONAS", tNumeric, 3, 0, tcNormal, d_Total},
    {"R_NUM_MESA", tNumeric, 3, 0, tcNormal, d_Total},
    {"R_HORA", tCaracter, 5, 0, tcNormal, d_Total, {}, nullptr, &ValidaHora},
    {"R_OBSERVAC", tCaracter, 53, 0, tcNormal, d_Total},
    {"R_USUARIO", tCaracter, 10, 0, tcNormal, d_No},
};

// One row per open sales document, identified by V_NUM_CAP; its lines are in KVTPL under the same
// number. The customer's data are stored in the row and V_CLIENTE is nullable, so a sale without a
// customer record can still carry a name and address.
constexpr tM72DeclaracioCamp cCampsKVTPV[] = {
    {"V_NUM_CAP", tNumeric, 6, 0, tcPrimarykey, d_No},
    {"V_TIP_DOC", tCaracter, 1, 0, tcNormal, d_Total},
    {"V_ESTADO", tCaracter, 1, 0, tcNormal, d_Total},
    {"V_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total},
    {"V_NUM_DOC", tNumeric, 6, 0, tcNormal, d_Total},
    {"V_MESA", tNumeric, 5, 0, tcNormal, d_Total},
    {"V_CLIENTE", tNumeric, 5, 0, tcAdmetNull, d_Total},
    {"V_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total},
    {"V_DOMICILI", tCaracter, 40, 0, tcNormal, d_Total},
    {"V_LOCALID", tCaracter, 40, 0, tcNormal, d_Total},
    {"V_NIF", tCaracter, 14, 0, tcNormal, d_Total},
    {"V_DTO_GRAL", tNumeric, 5, 2, tcNormal, d_Total},
    {"V_DTO_PP", tNumeric, 5, 2, tcNormal, d_Total},
    {"V_REM_BCO", tNumeric, 2, 0, tcNormal, d_Total},
    {"V_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total},
    {"V_VEN_CAM", tNumeric, 2, 0, tcNormal, d_Total},
    {"V_PERSONAS", tNumeric, 3, 0, tcNormal, d_Total},
    {"V_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total},
    {"V_TOTAL", tMoneda, 12, 2, tcNormal, d_Total},
    {"V_HABITACI", tCaracter, 4, 0, tcNormal, d_Total},
    {"V_CLI_HOT", tNumeric, 5, 0, tcNormal, d_Total},
};

// V_NUM_CAP repeats the number of the KVTPV row and V_LINEA tells its lines apart. The link
// between the two tables rests on this shared field name and format, as the foreign keys declared
// for KVTPL name KVART and KVSEC but not KVTPV.
constexpr tM72DeclaracioCamp cCampsKVTPL[] = {
    {"V_NUM_CAP", tNumeric, 6, 0, tcPrimarykey, d_No},
    {"V_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total},
    {"V_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total},
    {"V_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total},
    {"V_TIPO_IVA", tNumeric, 1, 0, tcNormal, d_Total},
    {"V_DTO", tNumeric, 2, 0, tcNormal, d_Total},
    {"V_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total},
    {"V_P_UNIT", tMoneda, 12, 4, tcNormal, d_Total},
    {"V_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total},
    {"V_IMP_BEN", tMoneda, 12, 2, tcNormal, d_Total},
    {"V_IMP_COM", tMoneda, 12, 2, tcNormal, d_Total},
};

// Date, seller and warehouse are repeated on each line, as there is no separate heading row for a
// ticket in this schema. T_DESCRIP is 20 wide while A_DESCRIP is 30, so an article description
// longer than 20 characters does not fit whole.
constexpr tM72DeclaracioCamp cCampsKVTIK[] = {
    {"T_NUMERO", tNumeric, 6, 0, tcPrimarykey, d_Lectura},
    {"T_LINEA", tNumeric, 5, 0, tcPrimarykey, d_Total},
    {"T_FECHA", tData, 8, 0, tcNormal, d_Total},
    {"T_VEN_CAM", tNumeric, 2, 0, tcNormal, d_Total},
    {"T_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total},
    {"T_DESCRIP", tCaracter, 20, 0, tcNormal, d_Total},
    {"T_TIP_IVA", tNumeric, 1, 0, tcNormal, d_Total},
    {"T_DTO", tNumeric, 2, 0, tcNormal, d_Total},
    {"T_CANTIDAD", tMoneda, 11, 3, tcNormal, d_Total},
    {"T_P_UNIT", tMoneda, 12, 4, tcNormal, d_Total},
    {"T_SECCION", tNumeric, 3, 0, tcNormal, d_Total},
    {"T_ALMACEN", tNumeric, 2, 0, tcNormal, d_Total},
    {"T_IMP_BEN", tMoneda, 12, 2, tcNormal, d_Total},
    {"T_IMP_COM", tMoneda, 12, 2, tcNormal, d_Total},
    {"T_ACUMULAD", tCaracter, 1, 0, tcNormal, d_No},
};

// J_LINEA has two digits, so a movement number has room for lines up to 99. J_SERIE and J_NUM_DOC
// tell which document a line comes from but are not in the key, so several lines can refer to the
// same document, for instance one per means of payment in J_MONEDA.
constexpr tM72DeclaracioCamp cCampsKVCAJ[] = {
    {"J_NUMERO", tNumeric, 8, 0, tcPrimarykey, d_No},
    {"J_LINEA", tNumeric, 2, 0, tcPrimarykey, d_No},
    {"J_TIPO_REG", tCaracter, 1, 0, tcNormal, d_Lectura},
    {"J_SERIE", tCaracter, 1, 0, tcNormal, d_No},
    {"J_NUM_DOC", tNumeric, 6, 0, tcNormal, d_No},
    {"J_TERMINAL", tCaracter, 10, 0, tcNormal, d_Total},
    {"J_VENDEDOR", tNumeric, 2, 0, tcNormal, d_Total},
    {"J_FECHA", tData, 8, 0, tcNormal, d_Total},
    {"J_HORA", tCaracter, 5, 0, tcNormal, d_Total},
    {"J_MONEDA", tCaracter, 2, 0, tcAdmetNull, d_Total},
    {"J_IMPORTE", tMoneda, 12, 2, tcNormal, d_Total},
    {"J_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total},
    {"J_BASE_IMP", tMoneda, 12, 2, tcNormal, d_Total},
    {"J_TOTAL", tMoneda, 12, 2, tcNormal, d_Total},
    {"J_PERSONAS", tNumeric, 3, 0, tcNormal, d_Total},
    {"J_ACUMULAD", tCaracter, 1, 0, tcNormal, d_Total},
    {"J_TRA_FAC", tCaracter, 1, 0, tcNormal, d_Total},
};

// Key and foreign keys tie an article to a numbered list of sections. M_SECCION is not in the key,
// so a section can be listed more than once for the same article on different lines.
constexpr tM72DeclaracioCamp cCampsKVMEZ[] = {
    {"M_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total},
    {"M_LINEA", tNumeric, 4, 0, tcPrimarykey, d_No},
    {"M_SECCION", tNumeric, 3, 0, tcNormal, d_Total},
    {"M_REPETIR", tCaracter, 1, 0, tcNormal, d_Total},
    {"M_ACU_PRE", tCaracter, 1, 0, tcNormal, d_Total},
};

// G_REGISTRO, a text of 23 characters, identifies the record by itself. Article, customer and
// supplier are nullable with no default, so a record can be entered before any of them is known.
// OBSERVACIO follows G_CLAVE and is thus outside the 13 standard fields.
constexpr tM72DeclaracioCamp cCampsKVREG[] = {
    {"G_REGISTRO", tCaracter, 23, 0, tcPrimarykey, d_Lectura},
    {"G_USUARIOS", tNumeric, 3, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_VERSION", tCaracter, 1, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_COD_ART", tCaracter, 13, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_CLAVE_F", tCaracter, 2, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_F_COMPRA", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_F_ALTA", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_F_BAJA", tData, 8, 0, tcAdmetNull, d_Total, cSenseDefecte},
    {"G_C_BAJA", tCaracter, 30, 0, tcNormal, d_Total},
    {"G_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total},
    {"G_CLAVE", tNumeric, 3, 0, tcNormal, d_Total},
    {"OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No},
};

// The company settings that decide which tables the expression builder shows.
struct Ajustos {
    // All start as false, so the early returns of LlegeixAjustos can hand back a fresh object.
    // False means hidden: DefineixTaulesEmpresaKV negates each flag when it passes it as parOcult,
    // and the table is still defined.
    bool PreClients = false, Tracabilitat = false, Multimagatzem = false, CodisAddicionals = false,
         NumerosFabricant = false, PreusEspecials = false, ArticlesBar = false, Idiomes = false;
};

// Reads the eight flags in a single query. It falls back to all flags off when there is no thread
// data, no open connection, an EM72Error from the database or too few values, so the table
// definitions can be built before a company is open. Exceptions of other types go through to the
// caller.
Ajustos LlegeixAjustos(tM72DadesDeThread* parThread, const QString& parPrograma)
{
    Ajustos a;
    // The null check has to come first, because the second condition uses the pointer. Without a
    // connection the query is not attempted at all.
    if (!parThread || !parThread->GetConnexioEmpresa().Connected())
        return a;
    tM72ArrayOfVariant valors;
    try {
        // The order of the columns is the contract with the indexes used below: I_PRECLI is value
        // 0 and I_IDIOMAS value 7. A new setting goes at the end of the list, and then the size
        // check has to grow too. One missing column makes the whole query fail, so a database
        // lacking just one of them has all eight flags off.
        DonaValorsSQLSimple(QStringLiteral("SELECT I_PRECLI,I_TRAZABI,I_MULTIALM,I_COD_ADI,I_NUM_FAB,I_PREC_ESP,"
                                           "I_ART_BAR,I_IDIOMAS FROM KVINI"),
                            &parThread->GetConnexioEmpresa(), valors);
    } catch (const EM72Error&) {
        // An older or foreign database: every flag stays off.
        return a;
    }
    // Guards the at() calls below, the highest of which reads index 7. An answer without values,
    // as from an empty settings table, ends here with the flags off.
    if (valors.size() < 8)
        return a;
    // A null is tested apart and counts as no, so a setting that was not filled in behaves like
    // one that is switched off. For the rest, EsValorS decides on the text.
    const auto si = [&](int i) { return !valors.at(i).isNull() && EsValorS(valors.at(i).toString()); };
    a.PreClients = si(0);
    a.Tracabilitat = si(1);
    // The one flag that also depends on the program. With I_MULTIALM set, KVSMA is shown in KORVA7
    // but stays hidden in DURMA7. The comparison is exact, so the caller has to pass the program
    // name already resolved, which DefineixTaulesEmpresaKV does.
    a.Multimagatzem = si(2) && parPrograma != QLatin1String("DURMA7");
    a.CodisAddicionals = si(3);
    a.NumerosFabricant = si(4);
    a.PreusEspecials = si(5);
    a.ArticlesBar = si(6);
    a.Idiomes = si(7);
    return a;
}

// Helper that lives for one call of DefineixTaulesEmpresaKV and shortens the declaration of a
// table to one call of Taula. It is initialised with braces in member order, which requires it to
// stay an aggregate: a constructor or a private data member would break that, while the private
// function below does not.
struct Declaracio {
    // A reference to the caller's list, not a copy, so tables added through this object appear
    // there at once. The list has to outlive the helper.
    tM72DefTaules& Taules;
    const QString Programa;
    const Ajustos Flags;

    // Exact, case-sensitive comparison. "korva7" or a name with a trailing space is not recognised
    // and is treated like a program with no special rules.
    bool Es(const char* parNom) const { return Programa == QLatin1String(parNom); }

    // A table whose fields are one declaration.
    tM72DefinicioCamps& Taula(const char* parNom, quint16 parTitol, std::span<const tM72DeclaracioCamp> parCamps,
                              quint16 parTag = 0, unsigned int parColor = 0, bool parOcult = false,
                              const char* parForeignKeys = "", tM72CalculaCampsPerDefecte parDefecte = nullptr,
                              int parColumnesFixes = 0)
    {
        // The table entry is set up first with its title, colour and keys, and the fields are
        // added to the empty list it returns. The returned reference lets the caller go on
        // adjusting the fields or pass them to Estandard.
        tM72DefinicioCamps& c = TaulaBuida(parNom, parTitol, parTag, parColor, parOcult, parForeignKeys, parDefecte,
                                           parColumnesFixes);
        // Rows are added in the order of the array, which is what Estandard relies on when it
        // turns a field name into a count. The array converts to a span by itself, so no length
        // has to be passed or kept in step.
        AfegeixCamps(c, parCamps);
        return c;
    }

    // A table whose fields are built from another's.
    tM72DefinicioCamps& Taula(const char* parNom, quint16 parTitol, void (*parCamps)(tM72DefinicioCamps&),
                              quint16 parTag = 0, unsigned int parColor = 0, bool parOcult = false,
                              const char* parForeignKeys = "", tM72CalculaCampsPerDefecte parDefecte = nullptr,
                              int parColumnesFixes = 0)
    {
        tM72DefinicioCamps& c = TaulaBuida(parNom, parTitol, parTag, parColor, parOcult, parForeignKeys, parDefecte,
                                           parColumnesFixes);
        // The function both adds the fields and alters them, and it runs before the reference is
        // returned. Estandard can therefore look up names in a complete list, just as in the
        // overload for arrays. A function pointer is not a span, so the two overloads cannot be
        // confused.
        parCamps(c);
        return c;
    }

private:
    // Common part of both overloads: it creates the entry in tM72BD_Empresa, copies the options
    // into it and returns its field list, still to be filled. Title and tag are quint16, so up to
    // 65535; the highest title used, 52450, would not fit in a signed 16 bit number.
    tM72DefinicioCamps& TaulaBuida(const char* parNom, quint16 parTitol, quint16 parTag, unsigned int parColor,
                                   bool parOcult, const char* parForeignKeys, tM72CalculaCampsPerDefecte parDefecte,
                                   int parColumnesFixes)
    {
        tM72DefTaula& t = AfegeixDefTaula(Taules, QLatin1String(parNom), tM72BD_Empresa, parTitol);
        t.TagManteniment = parTag;
        t.Color = parColor;
        // Hiding affects the expression builder and not the definition: a hidden table has its
        // fields, keys and defaults like the others. That is why the conditions in
        // DefineixTaulesEmpresaKV decide a flag and do not skip the call.
        t.NoVisibleAConstructorExpressions = parOcult;
        // The text is a comma-separated list of field|table(field) entries, for example
        // C_NUM_VEN|KVVEN(V_NUMERO). It is stored as it comes, so the compiler does not notice a
        // misspelt or renamed field; renaming a key field means searching these texts as well.
        t.ForeignKeys = QLatin1String(parForeignKeys);
        // Null by default, for tables whose new records need no calculation of their own. The
        // routines given here receive the code of the new record and return its options.
        t.OnCalculaCampsPerDefecte = parDefecte;
        t.BusquedaNumColumnesFixes = parColumnesFixes;
        return *t.DefCamps;
    }
};

// Extra fields after the last standard one; predefined values up to another (empty: none).
void Estandard(tM72DefinicioCamps& c, bool parExtres, const char* parUltimEstandard, const char* parPredefinits = nullptr)
{
    // Takes effect on a filled field list, as the lines below search it by name. Tables that are
    // not passed through this function keep the values that tM72DefinicioCamps starts with for all
    // three settings.
    c.PotTenirCampsExtra = parExtres;
    // The index is that of the last standard field, so adding 1 gives how many there are. In
    // KVSEC, S_CLAVE has index 18 and the count is 19, which leaves OBSERVACIO, index 19, on the
    // other side. A null name leaves the count untouched; KVART uses that to set it separately.
    if (parUltimEstandard)
        c.NumCampsNoExtra = c.IndexOf(QLatin1String(parUltimEstandard)) + 1;
    // Here the index itself is stored, without adding 1, because the setting names the last field
    // to copy and not a count. In KVPRO that is 45, for P_CLAVE, while the count above is 49.
    if (parPredefinits)
        c.UltimNumCampNoExtraACopiarDePredefinitsUsuari = c.IndexOf(QLatin1String(parPredefinits));
}

// Potential customers: the customers' fields with a few of them read-only.
void CampsKVPCL(tM72DefinicioCamps& c)
{
    // The rows come from the constant array of KVCLI, but the changes below are made in the list
    // of this table, so the customers' definitions stay as declared.
    AfegeixCamps(c, cCampsKVCLI);
    // The access becomes d_No, which for C_FAC_ANUA, C_RIESGO, C_IMPAGADO and C_ULT_VEN replaces
    // d_Lectura and for C_SUBCTA replaces d_Total. C_BENEFI is not in the list and keeps
    // d_Lectura. The result of Find is used directly, so these names must exist in cCampsKVCLI.
    for (const char* nom : {"C_SUBCTA", "C_FAC_ANUA", "C_RIESGO", "C_IMPAGADO", "C_ULT_VEN"})
        c.Find(QLatin1String(nom))->Acces = d_No;
    // Removes the condition on multiple warehouses that customers have, so the warehouse of a
    // potential customer does not depend on ActivaSegonsMultimagatzem.
    c.Find(QStringLiteral("C_ALMACEN"))->FnActiva = nullptr;
    // Replaces ValidaPortsClient for this table; both routines have the same signature, so they
    // can be exchanged without touching the rest of the field.
    c.Find(QStringLiteral("C_PORTES"))->FnValida = &ValidaPortsPotencial;
}

}  // namespace

// Fills parTaules from scratch for a program and the company open in parThread. It can be called
// again when the company or its settings change, since it empties the list first. The thread
// pointer may be null; then the flags are off and the tables that depend on them are hidden.
void DefineixTaulesEmpresaKV(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    // A blank name stands for the running program. The trimming serves the test alone: a name that
    // is not blank is passed on exactly as given, and must match the names below letter for
    // letter.
    const QString programa = parPrograma.trimmed().isEmpty() ? ProgramaActualKV() : parPrograma;
    // The settings are read with the resolved name and not with the parameter. If parPrograma is
    // empty while DURMA7 is running, passing the parameter would miss the exception for multiple
    // warehouses.
    Declaracio d{parTaules, programa, LlegeixAjustos(parThread, programa)};
    const Ajustos& f = d.Flags;
    // At most one of the four is true, since the same name is compared with four different texts.
    // With any other program all are false: KVPRO, KVREC, KVLNV and KVOTR are then hidden along
    // with KVMES, KVRME and KVMEZ, while KVTPV, KVTPL, KVTIK and KVCAJ are shown.
    const bool korva = d.Es("KORVA7"), durma = d.Es("DURMA7"), silvex = d.Es("SILVEX7"), nordix = d.Es("NORDIX7");
    // Comes after the settings have been read, so an exception that leaves LlegeixAjustos finds
    // the previous definitions still in place. Without it a second call would add each table
    // again.
    parTaules.clear();

    // From here on, a foreign key text names tables declared further up. Keeping that order when a
    // table is added makes it easy to check that the target exists and that its key field is spelt
    // the same.
    d.Taula("KVBLQ", 12280, cCampsKVBLQ, 0, 0, true);
    Estandard(d.Taula("KVINI", 12000, cCampsKVINI), true, "I_GEST_REG");
    d.Taula("KVACU", 12250, cCampsKVACU, 0, 0, true);
    d.Taula("KVCNF", 12270, cCampsKVCNF, 0, 0, true);
    Estandard(d.Taula("KVMCB", 52200, cCampsKVMCB, 21010, cColorVerd, false, "", &CalculaDefecteMoneda), true,
              "M_CLAVE", "M_CLAVE");
    Estandard(d.Taula("KVSEC", 2750, cCampsKVSEC, 21015, cColorMarro), true, "S_CLAVE", "S_CLAVE");
    // Shown in the expression builder by KORVA7 alone, yet declared for all programs, because
    // KVART, KVPRM and others refer to P_NUMERO in their keys.
    Estandard(d.Taula("KVPRO", 2020, cCampsKVPRO, 21011, cColorVermell, !korva, "", &CalculaDefecteProveidor), true,
              "P_ULT_COMP", "P_CLAVE");
    // The reference is kept so that the access of three fields can be adjusted per program below.
    // The adjustments come before the next table is added, and they leave the field order, and so
    // the counts set by Estandard, unchanged.
    auto& venedors = d.Taula("KVVEN", 13400, cCampsKVVEN, 21012, cColorVerd, false, "", &CalculaDefecteVenedor);
    Estandard(venedors, true, "V_CLAVE", "V_CLAVE");
    // DURMA7 loses warehouse and route in the seller's record and, by the next condition, the
    // withholding too; SILVEX7 loses the withholding and keeps the other two. The rest of the
    // programs keep the access written in cCampsKVVEN.
    if (durma) {
        venedors.Find(QStringLiteral("V_ALMACEN"))->Acces = d_No;
        venedors.Find(QStringLiteral("V_RUTA_ENV"))->Acces = d_No;
    }
    if (durma || silvex)
        venedors.Find(QStringLiteral("V_RET_IRPF"))->Acces = d_No;
    Estandard(d.Taula("KVCLI", 2100, cCampsKVCLI, 21014, cColorVerd, false, "C_NUM_VEN|KVVEN(V_NUMERO)",
                      &CalculaDefecteClient),
              true, "C_ULT_VEN", "C_CLAVE");
    // Visible when the program is KORVA7 or NORDIX7 and I_PRECLI is on, both conditions at once.
    // With I_PRECLI on in SILVEX7 the table stays hidden, and so it does in KORVA7 with the
    // setting off. The counts are found by the same names as for KVCLI, because CampsKVPCL keeps
    // all its fields in order.
    Estandard(d.Taula("KVPCL", 7500, &CampsKVPCL, 21013, cColorVerd, !((korva || nordix) && f.PreClients),
                      "C_NUM_VEN|KVVEN(V_NUMERO)", &CalculaDefecteClientPotencial),
              true, "C_ULT_VEN", "C_CLAVE");

    // Section and the five additional sections all point to KVSEC, so that table is the target of
    // six keys of the same record. The final 3 is the number of fixed columns in searches, which
    // KVPRM and KVREG set to 1 and the other tables leave at 0.
    auto& articles = d.Taula("KVART", 2440, cCampsKVART, 21016, cColorMarro, false,
                             "A_SECCION|KVSEC(S_NUMERO),A_PROVEED|KVPRO(P_NUMERO),A_SECA1|KVSEC(S_NUMERO),"
                             "A_SECA2|KVSEC(S_NUMERO),A_SECA3|KVSEC(S_NUMERO),A_SECA4|KVSEC(S_NUMERO),"
                             "A_SECA5|KVSEC(S_NUMERO)",
                             &CalculaDefecteArticle, 3);
    // The null leaves the number of standard fields alone, as the next line sets it; just the
    // switch for extra fields and the last predefined field, A_ESCAND, are set here.
    Estandard(articles, true, nullptr, "A_ESCAND");
    // No 1 is added because OBSERVACIO is the first field outside the standard ones: its index,
    // 66, is already the number of fields before it. Naming A_SAL_REG in Estandard would give the
    // same figure, 65 + 1. A new standard field has to go above OBSERVACIO to be counted.
    articles.NumCampsNoExtra = articles.IndexOf(QStringLiteral("OBSERVACIO"));
    // The seven tables from here to KVSMA hang from an article by its code, and each has its own
    // setting that shows it. KVAPE is the one whose article may be missing, since it can point to
    // a section, a customer or a supplier instead.
    d.Taula("KVARA", 7200, cCampsKVARA, 0, 0, !f.CodisAddicionals, "D_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVNFA", 7220, cCampsKVNFA, 0, 0, !f.NumerosFabricant, "D_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVAPE", 7240, cCampsKVAPE, 0, 0, !f.PreusEspecials,
            "Q_CODIGO|KVART(A_CODIGO),Q_SECCION|KVSEC(S_NUMERO),Q_NUM_CLI|KVCLI(C_NUMERO),Q_NUM_PRO|KVPRO(P_NUMERO)");
    d.Taula("KVBAR", 7260, cCampsKVBAR, 0, 0, !f.ArticlesBar, "B_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVDMM", 7280, cCampsKVDMM, 0, 0, !f.Idiomes, "K_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVPAR", 7160, cCampsKVPAR, 0, 0, !f.Tracabilitat, "Z_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVSMA", 7180, cCampsKVSMA, 0, 0, !f.Multimagatzem, "Y_CODIGO|KVART(A_CODIGO)");
    // O_GRUPO and O_COD_DEP have no entry in the keys, as this schema declares no table for groups
    // or departments; their values are plain numbers.
    Estandard(d.Taula("KVPRM", 7100, cCampsKVPRM, 21017, cColorMarro, durma,
                      "O_COD_ART|KVART(A_CODIGO),O_COD_SEC|KVSEC(S_NUMERO),O_NUM_VEN|KVVEN(V_NUMERO),"
                      "O_NUM_PRO|KVPRO(P_NUMERO)",
                      &CalculaDefectePromocio, 1),
              true, "O_CLAVE", "O_CLAVE");
    // Two fields of the same row refer to the same table, so a query that wants both descriptions
    // has to join KVART twice under different aliases.
    d.Taula("KVESC", 2250, cCampsKVESC, 21018, cColorMarro, false, "E_COD_COM|KVART(A_CODIGO),E_COD_SIM|KVART(A_CODIGO)");
    Estandard(d.Taula("KVLIN", 2280, cCampsKVLIN, 0, 0, false,
                      "L_NUM_PRO|KVPRO(P_NUMERO),L_NUM_PCL|KVPCL(C_NUMERO),L_NUM_CLI|KVCLI(C_NUMERO),"
                      "L_SECCION|KVSEC(S_NUMERO),L_NUM_VEN|KVVEN(V_NUMERO),L_CODIGO|KVART(A_CODIGO)"),
              true, "L_USUARIO", "L_USUARIO");
    // Extra fields are turned off for invoices, yet the last standard field is still given, so the
    // count covers the whole array. No name is passed for predefined values, so that setting keeps
    // its starting value.
    Estandard(d.Taula("KVFAC", 2320, cCampsKVFAC, 21051, cColorLila, false,
                      "F_NUM_CLI|KVCLI(C_NUMERO),F_NUM_PRO|KVPRO(P_NUMERO),F_NUM_VEN|KVVEN(V_NUMERO)"),
              false, "F_STATUS");
    d.Taula("KVREC", 2390, cCampsKVREC, 21059, cColorVermell, !korva, "R_NUM_PRO|KVPRO(P_NUMERO)");
    d.Taula("KVREV", 7865, cCampsKVREV, 21060, cColorVerd, false, "R_NUM_CLI|KVCLI(C_NUMERO),R_NUM_VEN|KVVEN(V_NUMERO)");
    d.Taula("KVLNV", 2580, cCampsKVLNV, 21057, cColorVerd, !korva,
            "E_NUM_PRO|KVPRO(P_NUMERO),E_NUM_PCL|KVPCL(C_NUMERO),E_NUM_CLI|KVCLI(C_NUMERO)");
    // No field is named for predefined values, in contrast to the master tables such as KVCLI or
    // KVART. A field added at the end of the array should also become the name given here, or it
    // will be taken for an extra one.
    Estandard(d.Taula("KVOTR", 7300, cCampsKVOTR, 21055, cColorLila, !korva,
                      "T_CLI_NUM|KVCLI(C_NUMERO),T_ART_COD|KVART(A_CODIGO)"),
              true, "T_OBSERVAC");
    // Hidden in SILVEX7 and DURMA7 and shown in any other program, including one that is not
    // recognised. The condition lists the exclusions, so a new program sees the table unless it is
    // added here.
    Estandard(d.Taula("KVCRM", 7350, cCampsKVCRM, 21050, cColorBlau, silvex || durma,
                      "X_NUM_PRO|KVPRO(P_NUMERO),X_NUM_VEN|KVVEN(V_NUMERO),X_NUM_PCL|KVPCL(C_NUMERO),"
                      "X_NUM_CLI|KVCLI(C_NUMERO)"),
              true, "X_DETALLE");
    d.Taula("KVCRC", 7375, cCampsKVCRC, 0, 0, true);
    d.Taula("KVANX", 7385, cCampsKVANX, 0, 0, true);
    // The null leaves the standard count at its starting value, so the call does no more than turn
    // extra fields off. The table is hidden in all programs but has a maintenance tag and a
    // routine for the defaults of a new terminal.
    Estandard(d.Taula("KVCVC", 7800, cCampsKVCVC, 21064, cColorBlau, true, "", &CalculaDefecteTerminal), false,
              nullptr);
    // This key text begins with an asterisk, unlike the others. TaulaBuida stores it without
    // interpreting it, so the mark must be kept when the text is edited.
    d.Taula("KVCLG", 7850, cCampsKVCLG, 0, 0, false, "*L_TERMINAL|KVCVC(V_REGISTRO)");
    d.Taula("KVMOV", 2425, cCampsKVMOV, 0, 0, true);
    // KVMES, KVRME and KVMEZ, the tables for seating, bookings and section lists per article, are
    // shown in DURMA7 alone. The point of sale tables between them follow the opposite kind of
    // rule: hidden in KORVA7 and shown elsewhere.
    d.Taula("KVMES", 52000, cCampsKVMES, 0, 0, !durma);
    d.Taula("KVRME", 52150, cCampsKVRME, 0, cColorLila, !durma, "R_NUM_CLI|KVCLI(C_NUMERO)");
    d.Taula("KVTPV", 52050, cCampsKVTPV, 0, 0, korva, "V_CLIENTE|KVCLI(C_NUMERO),V_VEN_CAM|KVVEN(V_NUMERO)");
    d.Taula("KVTPL", 52100, cCampsKVTPL, 0, 0, korva, "V_CODIGO|KVART(A_CODIGO),V_SECCION|KVSEC(S_NUMERO)");
    d.Taula("KVTIK", 52400, cCampsKVTIK, 0, 0, korva,
            "T_CODIGO|KVART(A_CODIGO),T_VEN_CAM|KVVEN(V_NUMERO),T_SECCION|KVSEC(S_NUMERO)");
    d.Taula("KVCAJ", 52300, cCampsKVCAJ, 0, 0, korva, "J_VENDEDOR|KVVEN(V_NUMERO),J_MONEDA|KVMCB(M_CODIGO)");
    d.Taula("KVMEZ", 52450, cCampsKVMEZ, 0, 0, !durma, "M_CODIGO|KVART(A_CODIGO),M_SECCION|KVSEC(S_NUMERO)");
    // Visibility does not come from the flags read at the start but from TeGestioRegistres, asked
    // at this moment, so a change in its answer is seen when the definitions are built again. The
    // nullptr fills the place of the defaults routine in order to reach the last argument, one
    // fixed column in searches.
    Estandard(d.Taula("KVREG", 12300, cCampsKVREG, 21019, cColorVerd, !TeGestioRegistres(),
                      "G_COD_ART|KVART(A_CODIGO),G_NUM_CLI|KVCLI(C_NUMERO),G_NUM_PRO|KVPRO(P_NUMERO)", nullptr, 1),
              true, "G_CLAVE", "G_CLAVE");
}

// Gives the function that builds the definitions, not the definitions themselves; the caller runs
// it later with its own list and thread. The code is compared without regard to case, so "kv" also
// matches, but spaces are not removed. Any other code gives a null result, which the caller has to
// test before calling. DefineixTaulesEmpresaKV must keep the signature of the returned type.
tM72InicialitzaDefinicioTaulesEmpresa DonaDefinicioTaulesEmpresaKV(const QString& parCodiPrograma)
{
    return parCodiPrograma.compare(QLatin1String("KV"), Qt::CaseInsensitive) == 0 ? &DefineixTaulesEmpresaKV
                                                                                 : nullptr;
}
