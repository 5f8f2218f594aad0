#include "CommercialSchema.h"

#include "CommercialFieldRoutines.h"
#include "CommercialSettings.h"
#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"

namespace {

constexpr unsigned int cColorVerd = 0x057A05;
constexpr unsigned int cColorMarro = 0x004080;
constexpr unsigned int cColorVermell = 0x0000EA;
constexpr unsigned int cColorLila = 0x800080;
constexpr unsigned int cColorBlau = 0xEA7500;

void F(tM72DefinicioCamps& c, const char* parNom, tM72TipusDada parTipus, int parLongitud, int parDecimals,
       tM72Constraints parClau, tM72AccesCampEdGlo parAcces, const QVariant& parDefecte = QVariant())
{
    if (parDefecte.isValid())
        c.Add(QLatin1String(parNom), parTipus, parClau, quint16(parLongitud), quint8(parDecimals), parAcces, parDefecte);
    else
        c.Add(QLatin1String(parNom), parTipus, parClau, quint16(parLongitud), quint8(parDecimals), parAcces);
}

// An explicit null default: no column default at all.
void Nul(tM72DefinicioCamps& c, const char* parNom)
{
    c.Find(QLatin1String(parNom))->ValorPerDefecte = QVariant();
}

void Activa(tM72DefinicioCamps& c, const char* parNom, tM72ActivaEvent parRutina)
{
    c.Find(QLatin1String(parNom))->FnActiva = parRutina;
}

void Valida(tM72DefinicioCamps& c, const char* parNom, tM72ValidaEvent parRutina)
{
    c.Find(QLatin1String(parNom))->FnValida = parRutina;
}

void CampsKVBLQ(tM72DefinicioCamps& c)
{
    F(c, "B_ID", tCaracter, 16, 0, tcPrimarykey, d_Lectura);
    F(c, "B_DATOS", tCaracter, 16, 0, tcAdmetNull, d_Lectura);
}

void CampsKVINI(tM72DefinicioCamps& c)
{
    F(c, "I_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "I_EMPRESA", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_ACTIV_A", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "I_ACTIV_B", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "I_DOMICIL", tCaracter, 45, 0, tcNormal, d_Total);
    F(c, "I_LOCALID", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_TELEFONO", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "I_NIF", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "I_LOC_REBO", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "I_COM_ALB", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_COM_FAC", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_COM_PRES", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_COM_PED", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_COM_OTR", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_IVA1", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "I_IVA2", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "I_IVA3", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "I_RE1", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "I_RE2", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "I_RE3", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "I_IRPF", tNumeric, 2, 0, tcNormal, d_No);
    F(c, "I_DEL_HIS", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "I_ADM_HIS", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "I_COD_HIS", tCaracter, 5, 0, tcNormal, d_Total);
    F(c, "I_NIF_IMP", tCaracter, 9, 0, tcNormal, d_Total);
    F(c, "I_DOM_IMP", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_CL_ACTI", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_EPIGRAFE", tCaracter, 6, 0, tcNormal, d_Total);
    F(c, "I_PERS_CON", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_FAX_EMP", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "I_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "I_EJERCIC", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "I_TEL_CONT", tCaracter, 18, 0, tcNormal, d_Total);
    F(c, "I_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "I_SCCOMBA", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP0", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP1", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP2", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP3", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP4", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP5", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP6", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP7", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP8", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMP9", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOMPP", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOIVA", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOIRPF", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCCOALQ", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENBA", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT0", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT1", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT2", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT3", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT4", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT5", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT6", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT7", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT8", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENT9", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENPP", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVEIVA", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENTR", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENEMB", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVENCC", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVEIRPF", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_SCVEALQ", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "I_N_PEDIDO", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_PEDCLI", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_MOVALM", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_ALBAR", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_ORDTRE", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_PRESUP", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_TICKET", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_N_CAP", tNumeric, 5, 0, tcNormal, d_No);
    F(c, "I_N_CAJA", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "I_FECHA", tData, 8, 0, tcNormal, d_No);
    F(c, "I_AGENDA", tMemorandum, 10, 0, tcNormal, d_No);
    F(c, "I_LONGCODI", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "I_DEC_MON", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_DEC_CANT", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_DEC_PREC", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_DEP_EMB", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_DEP_TRA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_DEP_SUP", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_E_A", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "I_CNT_E_BI", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "I_CNT_E_N", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "I_CNT_PREF", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_NDEP", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_FECH", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_VEN", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_DST", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_GFAC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CNT_GREB", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_IVA_INC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_IVA_INC2", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_IVA_INC3", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_IVA_CAJA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_MULTIDIV", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_P_VERDE", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_S_CARNIC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_AZUCAR", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_MAX_SER", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_VER_CONT", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_DTO_PV3", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_EMB_TRA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_SUP_IRPF", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_TALL_COL", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_MULTIALM", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_COD_ADI", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_SEC_ADI", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_NUM_FAB", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_TRAZABI", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CAN_CAJ", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PREC_ESP", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_ART_BAR", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_ORD_FACT", tCaracter, 1, 0, tcNormal, d_No);
    F(c, "I_IMAGENES", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M1", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M2", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M3", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M4", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M5", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M6", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M7", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M8", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M9", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M10", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M11", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_BLOQ_M12", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_MULTILIN", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_IDIOMAS", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_IDIOMA1", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "I_IDIOMA2", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "I_IDIOMA3", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "I_IDIOMA4", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "I_IDIOMA5", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "I_IDIOMA6", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "I_COM_CV1", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_COM_CV2", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_COM_CV12", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_COM_TIT", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "I_VEN_CV1", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_VEN_CV2", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_VEN_CV12", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_VEN_TIT", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "I_PRECLI", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_NPRECLI", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "I_CRM_INT", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_L", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_M", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_X", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_J", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_V", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_S", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_H_D", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "I_CRM_TA1", tCaracter, 15, 0, tcNormal, d_Total);
    F(c, "I_CRM_TA2", tCaracter, 15, 0, tcNormal, d_Total);
    F(c, "I_CRM_TA3", tCaracter, 15, 0, tcNormal, d_Total);
    F(c, "I_CRM_GCO", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_REC_FACT", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_FACT_TIC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_SER_FACT", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRG_DTO", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRG_CANT", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_CAMB_PRE", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRG_DTOG", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRG_IMPC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRG_ITCK", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRN_HORA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRN_DIVA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRN_DCAM", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PRN_CFIN", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_PREF_IMP", tCaracter, 3, 0, tcNormal, d_Total);
    F(c, "I_DIG_C_13", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_DIG_I_13", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_EAN128", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_COM_TICK", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "I_DSP_1LIN", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "I_DSP_2LIN", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "I_HOT_PV", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_HOT_DEP", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "I_HOT_DESC", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "I_OTALL", tCaracter, 60, 0, tcNormal, d_No);
    F(c, "I_OCOL", tCaracter, 40, 0, tcNormal, d_No);
    F(c, "I_VERDAT", tCaracter, 7, 0, tcNormal, d_No);
    F(c, "I_VERPAS2", tCaracter, 1, 0, tcNormal, d_No);
    F(c, "I_NUM", tCaracter, 18, 0, tcNormal, d_No);
    F(c, "I_MEMBRETE", tMemorandum, 10, 0, tcNormal, d_No);
    F(c, "I_MEMBRTXT", tMemorandum, 10, 0, tcNormal, d_No);
    F(c, "I_MEMBRCAR", tMemorandum, 10, 0, tcNormal, d_No);
    F(c, "I_PIEEMAIL", tMemorandum, 10, 0, tcNormal, d_No);
    F(c, "I_MEMBRFAX", tMemorandum, 10, 0, tcNormal, d_No);
    F(c, "I_CANONDIG", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "I_GEST_REG", tCaracter, 1, 0, tcNormal, d_Total);
}

void CampsKVACU(tM72DefinicioCamps& c)
{
    F(c, "A_CODIGO", tCaracter, 10, 0, tcPrimarykey, d_Total);
    F(c, "A_GRUPO", tCaracter, 30, 0, tcNormal, d_Total);
}

void CampsKVCNF(tM72DefinicioCamps& c)
{
    F(c, "C_IDENT", tCaracter, 20, 0, tcPrimarykey, d_Lectura);
    F(c, "C_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Lectura);
    F(c, "C_DATOS", tMemorandum, 10, 0, tcNormal, d_Total);
}

void CampsKVMCB(tM72DefinicioCamps& c)
{
    F(c, "M_CODIGO", tCaracter, 2, 0, tcPrimarykey, d_Lectura);
    F(c, "M_NOMBRE", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "M_NUMDEC", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "M_CAMBIO", tNumeric, 8, 4, tcNormal, d_Total);
    F(c, "M_FECHVAL", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "M_FECHVAL");
    F(c, "M_COMISION", tNumeric, 7, 2, tcNormal, d_No);
    F(c, "M_TPC_COM", tNumeric, 5, 2, tcNormal, d_No);
    F(c, "M_BAN_REM", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_TPC_BAN", tNumeric, 6, 3, tcNormal, d_Total);
    F(c, "M_LECTOR", tCaracter, 1, 0, tcNormal, d_No);
    F(c, "M_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "M_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
}

void CampsKVSEC(tM72DefinicioCamps& c)
{
    F(c, "S_NUMERO", tNumeric, 3, 0, tcPrimarykey, d_Lectura);
    F(c, "S_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "S_FAMILIA", tNumeric, 1, 0, tcNormal, d_No);
    F(c, "S_FOR_PC", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_PC", &ActivaNomesKORVA7);
    F(c, "S_FOC_C1", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOC_C1", &ActivaFormulaCompraC1);
    F(c, "S_FOC_C2", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOC_C2", &ActivaFormulaCompraC2);
    F(c, "S_FOC_C1_2", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOC_C1_2", &ActivaFormulaCompraC12);
    F(c, "S_FOCCAN", tCaracter, 60, 0, tcNormal, d_Lectura);
    F(c, "S_FOCPUNIT", tCaracter, 60, 0, tcNormal, d_Lectura);
    F(c, "S_FOR_PV1", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_PV1", &ActivaFormulaPreuVenda);
    F(c, "S_FOR_PV2", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_PV2", &ActivaFormulaPreuVenda);
    F(c, "S_FOR_PV3", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_PV3", &ActivaFormulaPreuVenda);
    F(c, "S_FOR_C1", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_C1", &ActivaFormulaVendaC1);
    F(c, "S_FOR_C2", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_C2", &ActivaFormulaVendaC2);
    F(c, "S_FOR_C1_2", tCaracter, 60, 0, tcNormal, d_Lectura);
    Activa(c, "S_FOR_C1_2", &ActivaFormulaVendaC12);
    F(c, "S_FORCAN", tCaracter, 60, 0, tcNormal, d_Lectura);
    F(c, "S_FORPUNIT", tCaracter, 60, 0, tcNormal, d_Lectura);
    F(c, "S_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "S_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

void CampsKVPRO(tM72DefinicioCamps& c)
{
    F(c, "P_NUMERO", tNumeric, 5, 0, tcPrimarykey, d_Lectura);
    F(c, "P_EMPRESA", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "P_PERSONA", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "P_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total);
    Activa(c, "P_IDIOMA", &ActivaSegonsIdiomesKV);
    F(c, "P_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "P_LOCALID", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "P_CODPAIS", tCaracter, 3, 0, tcNormal, d_Lectura);
    F(c, "P_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura);
    F(c, "P_TELEFON", tCaracter, 22, 0, tcNormal, d_Total);
    F(c, "P_TELEFAX", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "P_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "P_WEB", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "P_NOM_FIS", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "P_NIF", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "P_SUBCTA", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "P_DIVISA", tCaracter, 2, 0, tcNormal, d_Lectura);
    Activa(c, "P_DIVISA", &ActivaSegonsMultidivisa);
    F(c, "P_TARIFA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_CL_IVA", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "P_CL_IVA", &ValidaClasseIVAProveidor);
    F(c, "P_DTO_MAR1", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR2", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR3", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR4", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR5", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR6", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR7", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR8", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_MAR9", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DTO_GEN", tNumeric, 4, 1, tcAdmetNull, d_Total);
    F(c, "P_DTO_PP", tNumeric, 4, 1, tcAdmetNull, d_Total);
    F(c, "P_RET_IRPF", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "P_CRED_CON", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "P_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "P_SER_FAC", &ValidaSerie);
    F(c, "P_CTA_CAR", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "P_PED_VAL", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "P_PED_VAL", &ValidaSiNo);
    F(c, "P_ACT_PCOS", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "P_ACT_PCOS", &ValidaSiNo);
    F(c, "P_ALMACEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Activa(c, "P_ALMACEN", &ActivaSegonsMultimagatzem);
    F(c, "P_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "P_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "P_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "P_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total);
    F(c, "P_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total);
    F(c, "P_ENT_BCO", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "P_LOC_BCO", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "P_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "P_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "P_COMP_ANU", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "P_SALD_PEN", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "P_ULT_COMP", tData, 8, 0, tcNormal, d_Lectura);
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

void CampsKVVEN(tM72DefinicioCamps& c)
{
    F(c, "V_NUMERO", tNumeric, 2, 0, tcPrimarykey, d_Lectura);
    F(c, "V_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "V_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total);
    Activa(c, "V_IDIOMA", &ActivaSegonsIdiomesKV);
    F(c, "V_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "V_LOCALID", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "V_CODPAIS", tCaracter, 3, 0, tcNormal, d_Lectura);
    F(c, "V_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura);
    F(c, "V_TELEFONO", tCaracter, 22, 0, tcNormal, d_Total);
    F(c, "V_TELEFAX", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "V_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "V_NIF", tCaracter, 12, 0, tcNormal, d_Total);
    F(c, "V_NOM_TPV", tCaracter, 15, 0, tcNormal, d_No);
    F(c, "V_PSW_TPV", tCaracter, 15, 0, tcNormal, d_No);
    F(c, "V_REC_TPV", tCaracter, 1, 0, tcNormal, d_No);
    F(c, "V_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_SER_FAC", &ValidaSerieOBuida);
    F(c, "V_ALMACEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "V_ALMACEN");
    Activa(c, "V_ALMACEN", &ActivaSegonsMultimagatzem);
    Valida(c, "V_ALMACEN", &ValidaSempre);
    F(c, "V_RUTA_ENV", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "V_RUTA_ENV");
    F(c, "V_TIP_COM", tNumeric, 1, 0, tcNormal, d_Total, QVariant(0));
    F(c, "V_RET_IRPF", tNumeric, 4, 1, tcNormal, d_Total);
    F(c, "V_COM_MAR1", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR1", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR2", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR2", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR3", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR3", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR4", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR4", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR5", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR5", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR6", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR6", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR7", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR7", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR8", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR8", &ActivaSegonsTipusComissio);
    F(c, "V_COM_MAR9", tNumeric, 4, 1, tcNormal, d_Total);
    Activa(c, "V_COM_MAR9", &ActivaSegonsTipusComissio);
    F(c, "V_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "V_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

void CampsKVCLI(tM72DefinicioCamps& c)
{
    F(c, "C_NUMERO", tNumeric, 5, 0, tcPrimarykey, d_Lectura);
    F(c, "C_EMPRESA", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "C_PERSONA", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total);
    Activa(c, "C_IDIOMA", &ActivaSegonsIdiomesKV);
    F(c, "C_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_LOCALID", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_CODPAIS", tCaracter, 3, 0, tcNormal, d_Lectura);
    F(c, "C_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura);
    F(c, "C_TELEFONO", tCaracter, 22, 0, tcNormal, d_Total);
    F(c, "C_TELEFAX", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "C_E_MAIL", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "C_WEB", tCaracter, 60, 0, tcNormal, d_Total);
    F(c, "C_NOM_FIS", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_NIF", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "C_SUBCTA", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "C_DIVISA", tCaracter, 2, 0, tcNormal, d_Lectura);
    Activa(c, "C_DIVISA", &ActivaSegonsMultidivisa);
    F(c, "C_TARIFA", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Valida(c, "C_TARIFA", &ValidaTarifa);
    F(c, "C_CL_IVA", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "C_CL_IVA", &ValidaClasseIVAClient);
    F(c, "C_DTO_MAR1", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR2", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR3", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR4", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR5", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR6", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR7", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR8", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_MAR9", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DTO_GRAL", tNumeric, 4, 1, tcAdmetNull, d_Total);
    F(c, "C_DTO_PP", tNumeric, 4, 1, tcAdmetNull, d_Total);
    F(c, "C_RET_IRPF", tNumeric, 4, 1, tcNormal, d_Total);
    F(c, "C_CRED_CON", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "C_SIS_FACT", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "C_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "C_SER_FAC", &ValidaSerie);
    F(c, "C_COPIAS", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "C_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "C_NUM_VEN");
    F(c, "C_GRUPO", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_NOM_ENV", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_DOM_ENV", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_LOC_ENV", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "C_ALB_VAL", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "C_ALB_VAL", &ValidaSiNo);
    F(c, "C_ALMACEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Activa(c, "C_ALMACEN", &ActivaSegonsMultimagatzem);
    F(c, "C_RUTA_ENV", tNumeric, 2, 0, tcAdmetNull, d_Total);
    F(c, "C_PORTES", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "C_PORTES", &ValidaPortsClient);
    F(c, "C_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "C_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "C_FINI_VAC", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "C_FFIN_VAC", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "C_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "C_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total);
    F(c, "C_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total);
    F(c, "C_ENT_BCO", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "C_LOC_BCO", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "C_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "C_IMPU_ESP", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "C_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "C_FAC_ANUA", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "C_BENEFI", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "C_RIESGO", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "C_IMPAGADO", tMoneda, 13, 2, tcNormal, d_Lectura);
    F(c, "C_ULT_VEN", tData, 8, 0, tcNormal, d_Lectura);
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

void CampsKVART(tM72DefinicioCamps& c)
{
    F(c, "A_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Lectura);
    F(c, "A_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "A_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "A_SECCION");
    F(c, "A_PROVEED", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "A_PROVEED");
    Activa(c, "A_PROVEED", &ActivaProveidorArticle);
    F(c, "A_REF_PROV", tCaracter, 16, 0, tcNormal, d_Lectura);
    F(c, "A_DESCRIP2", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "A_TIPO_IVA", tNumeric, 1, 0, tcNormal, d_Total);
    Activa(c, "A_TIPO_IVA", &ActivaTipusIVAArticle);
    Valida(c, "A_TIPO_IVA", &ValidaTipusIVA);
    F(c, "A_CAMPVAR1", tCaracter, 8, 0, tcNormal, d_Total);
    Activa(c, "A_CAMPVAR1", &ActivaSenseCaixes);
    F(c, "A_CAMPVAR2", tCaracter, 8, 0, tcNormal, d_Total);
    F(c, "A_P_COMPRA", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "A_P_COMPRA");
    Activa(c, "A_P_COMPRA", &ActivaPreuCompra);
    F(c, "A_P_DEFINI", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "A_P_DEFINI");
    Activa(c, "A_P_DEFINI", &ActivaPreuDivisa);
    F(c, "A_P_VENTA1", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "A_P_VENTA1");
    Activa(c, "A_P_VENTA1", &ActivaPreuVenda1);
    F(c, "A_P_VENTA2", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "A_P_VENTA2");
    Activa(c, "A_P_VENTA2", &ActivaPreuVenda2);
    F(c, "A_P_VENTA3", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "A_P_VENTA3");
    Activa(c, "A_P_VENTA3", &ActivaPreuVenda3);
    F(c, "A_DTO_PV2", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "A_DTO_PV2");
    Activa(c, "A_DTO_PV2", &ActivaDescompteVenda2);
    F(c, "A_MAR_PV3", tNumeric, 1, 0, tcNormal, d_Total);
    Activa(c, "A_MAR_PV3", &ActivaSegonsPreu3PerMarge);
    F(c, "A_UBICACIO", tCaracter, 5, 0, tcNormal, d_Total);
    Activa(c, "A_UBICACIO", &ActivaUbicacioArticle);
    F(c, "A_STK_MIN", tNumeric, 7, 0, tcNormal, d_Total);
    F(c, "A_STK_MAX", tNumeric, 7, 0, tcNormal, d_Total);
    F(c, "A_STK_REP", tNumeric, 7, 0, tcNormal, d_Total);
    F(c, "A_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "A_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "A_SECA1", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "A_SECA1");
    Activa(c, "A_SECA1", &ActivaSegonsSeccionsAddicionals);
    F(c, "A_SECA2", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "A_SECA2");
    Activa(c, "A_SECA2", &ActivaSegonsSeccionsAddicionals);
    F(c, "A_SECA3", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "A_SECA3");
    Activa(c, "A_SECA3", &ActivaSegonsSeccionsAddicionals);
    F(c, "A_SECA4", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "A_SECA4");
    Activa(c, "A_SECA4", &ActivaSegonsSeccionsAddicionals);
    F(c, "A_SECA5", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "A_SECA5");
    Activa(c, "A_SECA5", &ActivaSegonsSeccionsAddicionals);
    F(c, "A_ESCAND", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "A_OTALLCOL", tCaracter, 15, 0, tcNormal, d_No);
    F(c, "A_EX_INICI", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_CAJ_INI", tNumeric, 7, 0, tcNormal, d_Lectura);
    F(c, "A_P_C_P_I", tMoneda, 12, 4, tcNormal, d_Lectura);
    F(c, "A_P_C_PROM", tMoneda, 12, 4, tcNormal, d_Lectura);
    F(c, "A_EXISTEN", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_CAJ_EXI", tNumeric, 7, 0, tcNormal, d_Lectura);
    F(c, "A_ENT_M01", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M02", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M03", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M04", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M05", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M06", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M07", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M08", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M09", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M10", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M11", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_M12", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_ENT_ANU", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_CAJ_ENT", tNumeric, 7, 0, tcNormal, d_Lectura);
    F(c, "A_ENT_PEND", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M01", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M02", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M03", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M04", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M05", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M06", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M07", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M08", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M09", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M10", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M11", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_M12", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_ANU", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_CAJ_SAL", tNumeric, 7, 0, tcNormal, d_Lectura);
    F(c, "A_SAL_PEND", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "A_SAL_REG", tNumeric, 11, 3, tcNormal, d_Lectura);
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

void CampsKVARA(tM72DefinicioCamps& c)
{
    F(c, "D_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "D_CODADI", tCaracter, 16, 0, tcPrimarykey, d_Total);
}

void CampsKVNFA(tM72DefinicioCamps& c)
{
    F(c, "D_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "D_NUMFAB", tCaracter, 16, 0, tcPrimarykey, d_Total);
}

void CampsKVAPE(tM72DefinicioCamps& c)
{
    F(c, "Q_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "Q_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total);
    Nul(c, "Q_CODIGO");
    F(c, "Q_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "Q_SECCION");
    F(c, "Q_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "Q_NUM_CLI");
    F(c, "Q_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "Q_NUM_PRO");
    F(c, "Q_GRUPO", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "Q_GRUPO");
    F(c, "Q_REF_PROV", tCaracter, 16, 0, tcNormal, d_Lectura);
    F(c, "Q_PRECIO", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "Q_PRECIO");
    F(c, "Q_DTO", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "Q_DTO");
}

void CampsKVBAR(tM72DefinicioCamps& c)
{
    F(c, "B_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "B_CODIGO", tCaracter, 13, 0, tcNormal, d_Total);
    F(c, "B_PV", tNumeric, 1, 0, tcNormal, d_Total);
    Nul(c, "B_PV");
    F(c, "B_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total);
    Nul(c, "B_CANTIDAD");
    F(c, "B_PRECIO", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "B_PRECIO");
    F(c, "B_DTO", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "B_DTO");
}

void CampsKVDMM(tM72DefinicioCamps& c)
{
    F(c, "K_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "K_LINEA", tNumeric, 4, 0, tcPrimarykey, d_No, QVariant(1));
    F(c, "K_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total);
}

void CampsKVPAR(tM72DefinicioCamps& c)
{
    F(c, "Z_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "Z_PARTIDA", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "Z_FECHA", tData, 8, 0, tcNormal, d_Total);
    F(c, "Z_EXISTEN", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "Z_EX_INICI", tNumeric, 11, 3, tcNormal, d_Total);
}

void CampsKVSMA(tM72DefinicioCamps& c)
{
    F(c, "Y_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "Y_ALMACEN", tNumeric, 2, 0, tcPrimarykey, d_Total);
    F(c, "Y_EXISTEN", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "Y_EX_INICI", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "Y_ENT_ANU", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "Y_SAL_ANU", tNumeric, 11, 3, tcNormal, d_Total);
}

void CampsKVPRM(tM72DefinicioCamps& c)
{
    F(c, "O_NOMPRO", tCaracter, 30, 0, tcPrimarykey, d_Lectura);
    F(c, "O_AMBITO", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "O_COD_ART", tCaracter, 13, 0, tcAdmetNull, d_Lectura);
    Nul(c, "O_COD_ART");
    F(c, "O_COD_SEC", tNumeric, 3, 0, tcAdmetNull, d_Lectura);
    Nul(c, "O_COD_SEC");
    F(c, "O_COD_DEP", tNumeric, 1, 0, tcAdmetNull, d_Lectura);
    Nul(c, "O_COD_DEP");
    F(c, "O_P_VENTA1", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_P_VENTA1");
    F(c, "O_P_VENTA2", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_P_VENTA2");
    F(c, "O_P_VENTA3", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_P_VENTA3");
    F(c, "O_DTO_PV1", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "O_DTO_PV1");
    F(c, "O_DTO_PV2", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "O_DTO_PV2");
    F(c, "O_DTO_PV3", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "O_DTO_PV3");
    F(c, "O_CANT_SC", tNumeric, 12, 4, tcNormal, d_Total);
    F(c, "O_FECH_INI", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "O_FECH_INI");
    F(c, "O_FECH_FIN", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "O_FECH_FIN");
    F(c, "O_CANT_MIN", tNumeric, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_CANT_MIN");
    F(c, "O_CANT_MAX", tNumeric, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_CANT_MAX");
    F(c, "O_PREC_MIN", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_PREC_MIN");
    F(c, "O_PREC_MAX", tMoneda, 12, 4, tcAdmetNull, d_Total);
    Nul(c, "O_PREC_MAX");
    F(c, "O_GRUPO", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "O_GRUPO");
    F(c, "O_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "O_NUM_VEN");
    F(c, "O_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "O_NUM_PRO");
    F(c, "O_CONFIRMA", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "O_CONFIRMA", &ValidaSiNo);
    F(c, "O_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "O_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
}

void CampsKVESC(tM72DefinicioCamps& c)
{
    F(c, "E_COD_COM", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "E_LINEA", tNumeric, 4, 0, tcPrimarykey, d_No);
    F(c, "E_COD_SIM", tCaracter, 13, 0, tcNormal, d_Total);
    F(c, "E_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "E_REF_PROV", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "E_CANT_SIM", tNumeric, 12, 4, tcNormal, d_Total);
    F(c, "E_MERMA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "E_FASE", tNumeric, 1, 0, tcNormal, d_Total);
}

void CampsKVLIN(tM72DefinicioCamps& c)
{
    F(c, "L_CANAL", tCaracter, 2, 0, tcPrimarykey, d_Total);
    F(c, "L_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total);
    F(c, "L_NUM_DOC", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "L_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "L_NUM_ALB", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "L_NUM_ALB");
    F(c, "L_NUM_PCL", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "L_NUM_PCL");
    F(c, "L_NUM_CLI", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "L_NUM_CLI");
    F(c, "L_NUM_PRO", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "L_NUM_PRO");
    F(c, "L_DTO_GEN", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "L_DTO_PP", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "L_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "L_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "L_FECH_DOC", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "L_FECH_ENT", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "L_FECH_ENT");
    F(c, "L_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total);
    F(c, "L_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "L_ATTR", tCaracter, 1, 0, tcNormal, d_No, QString(""));
    F(c, "L_ADIC1", tCaracter, 8, 0, tcNormal, d_Total);
    F(c, "L_ADIC2", tCaracter, 13, 0, tcNormal, d_Total);
    F(c, "L_TIPO_IVA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "L_DTO", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "L_P_UNIT", tMoneda, 12, 4, tcNormal, d_Total);
    F(c, "L_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "L_IMP_COM", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "L_IMP_BEN", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "L_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "L_SECCION");
    F(c, "L_ALMACEN_E", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "L_ALMACEN_E");
    F(c, "L_ALMACEN_S", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "L_ALMACEN_S");
    F(c, "L_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "L_NUM_VEN");
    F(c, "L_ST_STOCK", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "L_USUARIO", tCaracter, 10, 0, tcNormal, d_Total);
}

void CampsKVFAC(tM72DefinicioCamps& c)
{
    F(c, "F_CANAL", tCaracter, 1, 0, tcPrimarykey, d_No);
    F(c, "F_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total);
    F(c, "F_NUM_FAC", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "F_FECH_FAC", tData, 8, 0, tcNormal, d_Total);
    F(c, "F_NUM_CLI", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "F_NUM_CLI");
    F(c, "F_NUM_PRO", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "F_NUM_PRO");
    F(c, "F_NOM_CLPR", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "F_DOM_CLPR", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "F_LOC_CLPR", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "F_NIF_CLPR", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "F_SBC_CLPR", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "F_SBC_CNTP", tSubcompte, 6, 0, tcNormal, d_Total);
    F(c, "F_NUM_FCO", tCaracter, 25, 0, tcAdmetNull, d_Total);
    F(c, "F_FECH_FCO", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "F_B_IMPO1", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_T_IVA1", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_T_RE1", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_IMP_IVA1", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "F_B_IMPO2", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_T_IVA2", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_T_RE2", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_IMP_IVA2", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "F_B_IMPO3", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_T_IVA3", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_T_RE3", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_IMP_IVA3", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "F_IMP_DTO", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "F_IMP_DPP", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "F_IMP_IVA", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "F_T_IRPF", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "F_RET_IRPF", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "F_TOTAL", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_PEN_COBR", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_ACTA", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "F_IMP_IMPA", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "F_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "F_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "F_IMP_DEP0", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP1", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP2", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP3", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP4", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP5", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP6", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP7", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP8", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_IMP_DEP9", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "F_REM_BCO", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "F_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "F_NUM_VEN");
    F(c, "F_IMP_COMI", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "F_IMP_BEN", tMoneda, 11, 2, tcNormal, d_Total);
    F(c, "F_STATUS", tNumeric, 1, 0, tcNormal, d_Total);
}

void CampsKVREC(tM72DefinicioCamps& c)
{
    F(c, "R_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total);
    F(c, "R_NUM_FAC", tNumeric, 7, 0, tcPrimarykey, d_Total);
    F(c, "R_FECH_FAC", tData, 8, 0, tcPrimarykey, d_Total);
    F(c, "R_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "R_NUM_PRO", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "R_NOM_PRO", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "R_SBC_PRO", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "R_NUM_FCO", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "R_FECH_FCO", tData, 8, 0, tcNormal, d_Total);
    F(c, "R_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "R_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "R_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "R_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total);
    F(c, "R_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total);
    F(c, "R_REM_BCO", tCaracter, 4, 0, tcNormal, d_Total);
    Valida(c, "R_REM_BCO", &ValidaCodiBanc);
    F(c, "R_VEN_REC", tData, 8, 0, tcNormal, d_Total);
    F(c, "R_TOT_FAC", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "R_IMP_REC", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "R_IMP_PAG", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "R_STATUS", tNumeric, 1, 0, tcNormal, d_No);
    F(c, "R_USUARIO", tCaracter, 10, 0, tcNormal, d_Total);
}

void CampsKVREV(tM72DefinicioCamps& c)
{
    F(c, "R_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total);
    F(c, "R_NUM_FAC", tNumeric, 7, 0, tcPrimarykey, d_Total);
    F(c, "R_FECH_FAC", tData, 8, 0, tcPrimarykey, d_Total);
    F(c, "R_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "R_NUM_CLI", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "R_NOM_CLI", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "R_SBC_CLI", tSubcompte, 8, 0, tcNormal, d_Total);
    F(c, "R_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "R_DIAPAGOA", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "R_DIAPAGOB", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "R_IBAN_BCO", tCaracter, 34, 0, tcNormal, d_Total);
    F(c, "R_BIC_BCO", tCaracter, 11, 0, tcNormal, d_Total);
    F(c, "R_REM_BCO", tCaracter, 4, 0, tcNormal, d_Total);
    Valida(c, "R_REM_BCO", &ValidaCodiBanc);
    F(c, "R_VEN_REC", tData, 8, 0, tcNormal, d_Total);
    F(c, "R_FECH_ABO", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "R_IMPAGADO", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "R_TOT_FAC", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "R_IMP_REC", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "R_IMP_COB", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "R_FECH_RGO", tData, 8, 0, tcAdmetNull, d_No);
    F(c, "R_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_No);
    F(c, "R_STATUS", tNumeric, 1, 0, tcNormal, d_No);
    F(c, "R_USUARIO", tCaracter, 10, 0, tcNormal, d_No);
}

void CampsKVLNV(tM72DefinicioCamps& c)
{
    F(c, "E_FECHA", tData, 8, 0, tcPrimarykey, d_Total);
    F(c, "E_NUMALB", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "E_RUTA", tNumeric, 2, 0, tcPrimarykey, d_Total);
    F(c, "E_LINEA", tNumeric, 5, 0, tcPrimarykey, d_No);
    F(c, "E_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "E_NUM_PRO");
    F(c, "E_NUM_PCL", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "E_NUM_PCL");
    F(c, "E_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "E_NUM_CLI");
    F(c, "E_EMPRESA", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "E_DOMICIL", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "E_LOCALID", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "E_TELEFON", tCaracter, 22, 0, tcNormal, d_Total);
    F(c, "E_PORTES", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "E_BULTOS", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "E_KILOS", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "E_IMPORTE", tMoneda, 11, 2, tcNormal, d_Total);
}

void CampsKVOTR(tM72DefinicioCamps& c)
{
    F(c, "T_NUMERO", tNumeric, 6, 0, tcPrimarykey, d_Lectura);
    F(c, "T_ART_COD", tCaracter, 13, 0, tcAdmetNull, d_Total);
    Nul(c, "T_ART_COD");
    F(c, "T_ART_DESC", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "T_ART_SER", tCaracter, 16, 0, tcNormal, d_Total);
    F(c, "T_ESTADO", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "T_FECH_DOC", tData, 8, 0, tcNormal, d_Total);
    F(c, "T_IND_PRE", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "T_FECH_ENT", tData, 8, 0, tcNormal, d_Total);
    F(c, "T_CLI_NUM", tNumeric, 6, 0, tcAdmetNull, d_Total);
    Nul(c, "T_CLI_NUM");
    F(c, "T_CLI_SGN", tCaracter, 1, 0, tcAdmetNull, d_Lectura, QStringLiteral("+"));
    F(c, "T_CLI_EMP", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "T_CLI_PER", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "T_CLI_DOM", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "T_CLI_LOC", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "T_CLI_NIF", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "T_CLI_TEL", tCaracter, 22, 0, tcNormal, d_Total);
    F(c, "T_DTO_GEN", tNumeric, 4, 1, tcNormal, d_Total);
    F(c, "T_DTO_PP", tNumeric, 4, 1, tcNormal, d_Total);
    F(c, "T_ALMACEN", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "T_AF", tCaracter, 1, 0, tcAdmetNull, d_Lectura);
    Nul(c, "T_AF");
    F(c, "T_AF_SERIE", tCaracter, 1, 0, tcAdmetNull, d_Lectura);
    Nul(c, "T_AF_SERIE");
    F(c, "T_AF_NUM", tNumeric, 6, 0, tcAdmetNull, d_Lectura);
    Nul(c, "T_AF_NUM");
    F(c, "T_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "T_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "T_OBSERVAC", tMemorandum, 10, 0, tcNormal, d_No);
}

void CampsKVCRM(tM72DefinicioCamps& c)
{
    F(c, "X_NUMERO", tNumeric, 8, 0, tcPrimarykey, d_Lectura);
    F(c, "X_FECHA_I", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "X_HORA_I", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "X_FECHA_F", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "X_HORA_F", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "X_FECHA_R", tData, 8, 0, tcNormal, d_Total);
    F(c, "X_HORA_R", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "X_USUARIO", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "X_TIP_DEST", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "X_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "X_NUM_PRO");
    F(c, "X_NUM_VEN", tNumeric, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "X_NUM_VEN");
    F(c, "X_NUM_PCL", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "X_NUM_PCL");
    F(c, "X_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "X_NUM_CLI");
    F(c, "X_TAREA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "X_STATUS", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "X_ASUNTO", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "X_DETALLE", tMemorandum, 10, 0, tcNormal, d_Total);
}

void CampsKVCRC(tM72DefinicioCamps& c)
{
    F(c, "X_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Total);
    F(c, "X_CONTADOR", tNumericPositiu, 8, 0, tcNormal, d_Total);
}

void CampsKVANX(tM72DefinicioCamps& c)
{
    F(c, "X_TABLA", tCaracter, 5, 0, tcPrimarykey, d_Total);
    F(c, "X_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "X_NOMBRE", tCaracter, 70, 0, tcPrimarykey, d_Total);
    F(c, "X_EXTENSION", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "X_AFICHA", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "X_FECHA", tDataHora, 8, 0, tcNormal, d_Total);
    F(c, "X_ANEXO", tMemorandum, 10, 0, tcNormal, d_Total);
}

void CampsKVCVC(tM72DefinicioCamps& c)
{
    F(c, "V_REGISTRO", tCaracter, 10, 0, tcPrimarykey, d_Lectura);
    F(c, "V_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "V_CLAVE", tCaracter, 30, 0, tcNormal, d_No);
    F(c, "V_CLI_ENV", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_CLI_ENV", &ValidaSiNo);
    F(c, "V_CLI_TIP", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_CLI_TIP", &ValidaCodiVGR);
    F(c, "V_CLI_NVEN", tNumericPositiu, 2, 0, tcAdmetNull, d_Lectura);
    Nul(c, "V_CLI_NVEN");
    F(c, "V_CLI_NGRP", tCaracter, 2, 0, tcNormal, d_Lectura);
    F(c, "V_CLI_NRUT", tCaracter, 2, 0, tcNormal, d_Lectura);
    F(c, "V_CLI_FILT", tCaracter, 200, 0, tcNormal, d_Lectura);
    F(c, "V_ART_ENV", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_ART_ENV", &ValidaSiNo);
    F(c, "V_ART_TIP", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_ART_TIP", &ValidaCodiDS);
    F(c, "V_ART_NDEP", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "V_ART_NSEC", tNumericPositiu, 3, 0, tcAdmetNull, d_Lectura);
    Nul(c, "V_ART_NSEC");
    F(c, "V_ART_FILT", tCaracter, 200, 0, tcNormal, d_Lectura);
    F(c, "V_ART_IMG", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "V_DOC_NTER", tCaracter, 2, 0, tcNormal, d_Lectura);
    F(c, "V_DOC_NVEN", tCaracter, 2, 0, tcAdmetNull, d_Lectura);
    F(c, "V_DOC_NALM", tCaracter, 2, 0, tcAdmetNull, d_Lectura);
    F(c, "V_DOC_PREF", tCaracter, 2, 0, tcNormal, d_Lectura);
    F(c, "V_DOC_SERF", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_DOC_SERF", &ValidaSerie);
    F(c, "V_REC_PRE", tCaracter, 1, 0, tcNormal, d_Total, QStringLiteral("S"));
    Valida(c, "V_REC_PRE", &ValidaSiNo);
    F(c, "V_PLT_ENV", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_PLT_ENV", &ValidaSiNo);
    F(c, "V_PLT_TIP", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_PLT_TIP", &ValidaCodiC);
    F(c, "V_PLT_ORD", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "V_PLT_CLV", tCaracter, 2, 0, tcNormal, d_Lectura);
    F(c, "V_REB_ENV", tCaracter, 1, 0, tcNormal, d_Total);
    Valida(c, "V_REB_ENV", &ValidaSiNo);
}

void CampsKVCLG(tM72DefinicioCamps& c)
{
    F(c, "L_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "L_TIP_DAT", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "L_FECHA", tData, 8, 0, tcNormal, d_Total);
    F(c, "L_HORA", tCaracter, 8, 0, tcNormal, d_Total);
    F(c, "L_TERMINAL", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "L_ERROR", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "L_MENSAJE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "L_TIP_FIC", tCaracter, 3, 0, tcNormal, d_Total);
    F(c, "L_PARAMS", tCaracter, 50, 0, tcNormal, d_Total);
}

void CampsKVMOV(tM72DefinicioCamps& c)
{
    F(c, "O_CANAL", tCaracter, 2, 0, tcPrimarykey, d_Total);
    F(c, "O_SERIE", tCaracter, 1, 0, tcPrimarykey, d_Total);
    F(c, "O_NUM_DOC", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "O_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "O_FECH_DOC", tData, 8, 0, tcPrimarykey, d_Total);
    F(c, "O_ALMACEN_E", tNumeric, 2, 0, tcPrimarykey, d_Total);
    Nul(c, "O_ALMACEN_E");
    F(c, "O_ALMACEN_S", tNumeric, 2, 0, tcPrimarykey, d_Total);
    Nul(c, "O_ALMACEN_S");
    F(c, "O_PARTIDA", tCaracter, 13, 0, tcPrimarykey, d_Total);
    Nul(c, "O_PARTIDA");
    F(c, "O_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Total);
    F(c, "O_ST_STOCK", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "O_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "O_CAJAS", tNumeric, 11, 3, tcNormal, d_Total);
}

void CampsKVMES(tM72DefinicioCamps& c)
{
    F(c, "M_ID", tNumeric, 10, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "M_TIPO_REG", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "M_ZONA", tNumeric, 2, 0, tcNormal, d_Lectura);
    F(c, "M_NUMERO", tNumeric, 3, 0, tcNormal, d_Lectura);
    F(c, "M_NOMBRE", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "M_PERSONAS", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_PER_IZQ", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_PER_DER", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_PER_INF", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_PER_ANG", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "M_TARIFA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "M_SIS_FACT", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "M_VSTATUS", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_FORMA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "M_DIBUJO", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "M_LAPIZ_AN", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "M_LAPIZ_CO", tCaracter, 8, 0, tcNormal, d_Total);
    F(c, "M_PARED_AN", tNumeric, 4, 0, tcNormal, d_Total);
    F(c, "M_COLOR", tCaracter, 8, 0, tcNormal, d_Total);
    F(c, "M_POS_VER", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "M_POS_HOR", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "M_ALTURA", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "M_ANCHURA", tNumeric, 5, 0, tcNormal, d_Total);
}

void CampsKVRME(tM72DefinicioCamps& c)
{
    F(c, "R_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura);
    F(c, "R_SERVICIO", tCaracter, 1, 0, tcPrimarykey, d_Lectura);
    F(c, "R_LINEA", tNumeric, 5, 0, tcPrimarykey, d_No);
    F(c, "R_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total);
    F(c, "R_NOM_CLI", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "R_PERSONAS", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "R_NUM_MESA", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "R_HORA", tCaracter, 5, 0, tcNormal, d_Total);
    Valida(c, "R_HORA", &ValidaHora);
    F(c, "R_OBSERVAC", tCaracter, 53, 0, tcNormal, d_Total);
    F(c, "R_USUARIO", tCaracter, 10, 0, tcNormal, d_No);
}

void CampsKVTPV(tM72DefinicioCamps& c)
{
    F(c, "V_NUM_CAP", tNumeric, 6, 0, tcPrimarykey, d_No);
    F(c, "V_TIP_DOC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "V_ESTADO", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "V_SER_FAC", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "V_NUM_DOC", tNumeric, 6, 0, tcNormal, d_Total);
    F(c, "V_MESA", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "V_CLIENTE", tNumeric, 5, 0, tcAdmetNull, d_Total);
    F(c, "V_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "V_DOMICILI", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "V_LOCALID", tCaracter, 40, 0, tcNormal, d_Total);
    F(c, "V_NIF", tCaracter, 14, 0, tcNormal, d_Total);
    F(c, "V_DTO_GRAL", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "V_DTO_PP", tNumeric, 5, 2, tcNormal, d_Total);
    F(c, "V_REM_BCO", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "V_FOR_PAGO", tCaracter, 7, 0, tcNormal, d_Total);
    F(c, "V_VEN_CAM", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "V_PERSONAS", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "V_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "V_TOTAL", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "V_HABITACI", tCaracter, 4, 0, tcNormal, d_Total);
    F(c, "V_CLI_HOT", tNumeric, 5, 0, tcNormal, d_Total);
}

void CampsKVTPL(tM72DefinicioCamps& c)
{
    F(c, "V_NUM_CAP", tNumeric, 6, 0, tcPrimarykey, d_No);
    F(c, "V_LINEA", tNumeric, 6, 0, tcPrimarykey, d_Total);
    F(c, "V_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total);
    F(c, "V_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "V_TIPO_IVA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "V_DTO", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "V_CANTIDAD", tNumeric, 11, 3, tcNormal, d_Total);
    F(c, "V_P_UNIT", tMoneda, 12, 4, tcNormal, d_Total);
    F(c, "V_SECCION", tNumeric, 3, 0, tcAdmetNull, d_Total);
    F(c, "V_IMP_BEN", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "V_IMP_COM", tMoneda, 12, 2, tcNormal, d_Total);
}

void CampsKVTIK(tM72DefinicioCamps& c)
{
    F(c, "T_NUMERO", tNumeric, 6, 0, tcPrimarykey, d_Lectura);
    F(c, "T_LINEA", tNumeric, 5, 0, tcPrimarykey, d_Total);
    F(c, "T_FECHA", tData, 8, 0, tcNormal, d_Total);
    F(c, "T_VEN_CAM", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "T_CODIGO", tCaracter, 13, 0, tcAdmetNull, d_Total);
    F(c, "T_DESCRIP", tCaracter, 20, 0, tcNormal, d_Total);
    F(c, "T_TIP_IVA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "T_DTO", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "T_CANTIDAD", tMoneda, 11, 3, tcNormal, d_Total);
    F(c, "T_P_UNIT", tMoneda, 12, 4, tcNormal, d_Total);
    F(c, "T_SECCION", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "T_ALMACEN", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "T_IMP_BEN", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "T_IMP_COM", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "T_ACUMULAD", tCaracter, 1, 0, tcNormal, d_No);
}

void CampsKVCAJ(tM72DefinicioCamps& c)
{
    F(c, "J_NUMERO", tNumeric, 8, 0, tcPrimarykey, d_No);
    F(c, "J_LINEA", tNumeric, 2, 0, tcPrimarykey, d_No);
    F(c, "J_TIPO_REG", tCaracter, 1, 0, tcNormal, d_Lectura);
    F(c, "J_SERIE", tCaracter, 1, 0, tcNormal, d_No);
    F(c, "J_NUM_DOC", tNumeric, 6, 0, tcNormal, d_No);
    F(c, "J_TERMINAL", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "J_VENDEDOR", tNumeric, 2, 0, tcNormal, d_Total);
    F(c, "J_FECHA", tData, 8, 0, tcNormal, d_Total);
    F(c, "J_HORA", tCaracter, 5, 0, tcNormal, d_Total);
    F(c, "J_MONEDA", tCaracter, 2, 0, tcAdmetNull, d_Total);
    F(c, "J_IMPORTE", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "J_DESCRIP", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "J_BASE_IMP", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "J_TOTAL", tMoneda, 12, 2, tcNormal, d_Total);
    F(c, "J_PERSONAS", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "J_ACUMULAD", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "J_TRA_FAC", tCaracter, 1, 0, tcNormal, d_Total);
}

void CampsKVMEZ(tM72DefinicioCamps& c)
{
    F(c, "M_CODIGO", tCaracter, 13, 0, tcPrimarykey, d_Total);
    F(c, "M_LINEA", tNumeric, 4, 0, tcPrimarykey, d_No);
    F(c, "M_SECCION", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "M_REPETIR", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "M_ACU_PRE", tCaracter, 1, 0, tcNormal, d_Total);
}

void CampsKVREG(tM72DefinicioCamps& c)
{
    F(c, "G_REGISTRO", tCaracter, 23, 0, tcPrimarykey, d_Lectura);
    F(c, "G_USUARIOS", tNumeric, 3, 0, tcAdmetNull, d_Total);
    Nul(c, "G_USUARIOS");
    F(c, "G_VERSION", tCaracter, 1, 0, tcAdmetNull, d_Total);
    Nul(c, "G_VERSION");
    F(c, "G_COD_ART", tCaracter, 13, 0, tcAdmetNull, d_Total);
    Nul(c, "G_COD_ART");
    F(c, "G_NUM_CLI", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "G_NUM_CLI");
    F(c, "G_NUM_PRO", tNumeric, 5, 0, tcAdmetNull, d_Total);
    Nul(c, "G_NUM_PRO");
    F(c, "G_CLAVE_F", tCaracter, 2, 0, tcAdmetNull, d_Total);
    Nul(c, "G_CLAVE_F");
    F(c, "G_F_COMPRA", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "G_F_COMPRA");
    F(c, "G_F_ALTA", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "G_F_ALTA");
    F(c, "G_F_BAJA", tData, 8, 0, tcAdmetNull, d_Total);
    Nul(c, "G_F_BAJA");
    F(c, "G_C_BAJA", tCaracter, 30, 0, tcNormal, d_Total);
    F(c, "G_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "G_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

// The company settings that decide which tables the expression builder shows.
struct Ajustos {
    bool PreClients = false, Tracabilitat = false, Multimagatzem = false, CodisAddicionals = false,
         NumerosFabricant = false, PreusEspecials = false, ArticlesBar = false, Idiomes = false;
};

Ajustos LlegeixAjustos(tM72DadesDeThread* parThread, const QString& parPrograma)
{
    Ajustos a;
    if (!parThread || !parThread->GetConnexioEmpresa().Connected())
        return a;
    tM72ArrayOfVariant valors;
    try {
        DonaValorsSQLSimple(QStringLiteral("SELECT I_PRECLI,I_TRAZABI,I_MULTIALM,I_COD_ADI,I_NUM_FAB,I_PREC_ESP,"
                                           "I_ART_BAR,I_IDIOMAS FROM KVINI"),
                            &parThread->GetConnexioEmpresa(), valors);
    } catch (const EM72Error&) {
        // An older or foreign database: every flag stays off.
        return a;
    }
    if (valors.size() < 8)
        return a;
    const auto si = [&](int i) { return !valors.at(i).isNull() && EsValorS(valors.at(i).toString()); };
    a.PreClients = si(0);
    a.Tracabilitat = si(1);
    a.Multimagatzem = si(2) && parPrograma != QLatin1String("DURMA7");
    a.CodisAddicionals = si(3);
    a.NumerosFabricant = si(4);
    a.PreusEspecials = si(5);
    a.ArticlesBar = si(6);
    a.Idiomes = si(7);
    return a;
}

struct Declaracio {
    tM72DefTaules& Taules;
    const QString Programa;
    const Ajustos Flags;

    bool Es(const char* parNom) const { return Programa == QLatin1String(parNom); }

    tM72DefinicioCamps& Taula(const char* parNom, quint16 parTitol, void (*parCamps)(tM72DefinicioCamps&),
                              quint16 parTag = 0, unsigned int parColor = 0, bool parOcult = false,
                              const char* parForeignKeys = "", tM72CalculaCampsPerDefecte parDefecte = nullptr,
                              int parColumnesFixes = 0)
    {
        tM72DefTaula& t = AfegeixDefTaula(Taules, QLatin1String(parNom), tM72BD_Empresa, parTitol);
        t.TagManteniment = parTag;
        t.Color = parColor;
        t.NoVisibleAConstructorExpressions = parOcult;
        t.ForeignKeys = QLatin1String(parForeignKeys);
        t.OnCalculaCampsPerDefecte = parDefecte;
        t.BusquedaNumColumnesFixes = parColumnesFixes;
        parCamps(*t.DefCamps);
        return *t.DefCamps;
    }
};

// Extra fields after the last standard one; predefined values up to another (empty: none).
void Estandard(tM72DefinicioCamps& c, bool parExtres, const char* parUltimEstandard, const char* parPredefinits = nullptr)
{
    c.PotTenirCampsExtra = parExtres;
    if (parUltimEstandard)
        c.NumCampsNoExtra = c.IndexOf(QLatin1String(parUltimEstandard)) + 1;
    if (parPredefinits)
        c.UltimNumCampNoExtraACopiarDePredefinitsUsuari = c.IndexOf(QLatin1String(parPredefinits));
}

// Potential customers: the customers' fields with a few of them read-only.
void CampsKVPCL(tM72DefinicioCamps& c)
{
    CampsKVCLI(c);
    for (const char* nom : {"C_SUBCTA", "C_FAC_ANUA", "C_RIESGO", "C_IMPAGADO", "C_ULT_VEN"})
        c.Find(QLatin1String(nom))->Acces = d_No;
    c.Find(QStringLiteral("C_ALMACEN"))->FnActiva = nullptr;
    c.Find(QStringLiteral("C_PORTES"))->FnValida = &ValidaPortsPotencial;
}

}  // namespace

void DefineixTaulesEmpresaKV(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    const QString programa = parPrograma.trimmed().isEmpty() ? ProgramaActualKV() : parPrograma;
    Declaracio d{parTaules, programa, LlegeixAjustos(parThread, programa)};
    const Ajustos& f = d.Flags;
    const bool korva = d.Es("KORVA7"), durma = d.Es("DURMA7"), silvex = d.Es("SILVEX7"), nordix = d.Es("NORDIX7");
    parTaules.clear();

    d.Taula("KVBLQ", 12280, &CampsKVBLQ, 0, 0, true);
    Estandard(d.Taula("KVINI", 12000, &CampsKVINI), true, "I_GEST_REG");
    d.Taula("KVACU", 12250, &CampsKVACU, 0, 0, true);
    d.Taula("KVCNF", 12270, &CampsKVCNF, 0, 0, true);
    Estandard(d.Taula("KVMCB", 52200, &CampsKVMCB, 21010, cColorVerd, false, "", &CalculaDefecteMoneda), true,
              "M_CLAVE", "M_CLAVE");
    Estandard(d.Taula("KVSEC", 2750, &CampsKVSEC, 21015, cColorMarro), true, "S_CLAVE", "S_CLAVE");
    Estandard(d.Taula("KVPRO", 2020, &CampsKVPRO, 21011, cColorVermell, !korva, "", &CalculaDefecteProveidor), true,
              "P_ULT_COMP", "P_CLAVE");
    auto& venedors = d.Taula("KVVEN", 13400, &CampsKVVEN, 21012, cColorVerd, false, "", &CalculaDefecteVenedor);
    Estandard(venedors, true, "V_CLAVE", "V_CLAVE");
    if (durma) {
        venedors.Find(QStringLiteral("V_ALMACEN"))->Acces = d_No;
        venedors.Find(QStringLiteral("V_RUTA_ENV"))->Acces = d_No;
    }
    if (durma || silvex)
        venedors.Find(QStringLiteral("V_RET_IRPF"))->Acces = d_No;
    Estandard(d.Taula("KVCLI", 2100, &CampsKVCLI, 21014, cColorVerd, false, "C_NUM_VEN|KVVEN(V_NUMERO)",
                      &CalculaDefecteClient),
              true, "C_ULT_VEN", "C_CLAVE");
    Estandard(d.Taula("KVPCL", 7500, &CampsKVPCL, 21013, cColorVerd, !((korva || nordix) && f.PreClients),
                      "C_NUM_VEN|KVVEN(V_NUMERO)", &CalculaDefecteClientPotencial),
              true, "C_ULT_VEN", "C_CLAVE");

    auto& articles = d.Taula("KVART", 2440, &CampsKVART, 21016, cColorMarro, false,
                             "A_SECCION|KVSEC(S_NUMERO),A_PROVEED|KVPRO(P_NUMERO),A_SECA1|KVSEC(S_NUMERO),"
                             "A_SECA2|KVSEC(S_NUMERO),A_SECA3|KVSEC(S_NUMERO),A_SECA4|KVSEC(S_NUMERO),"
                             "A_SECA5|KVSEC(S_NUMERO)",
                             &CalculaDefecteArticle, 3);
    Estandard(articles, true, nullptr, "A_ESCAND");
    articles.NumCampsNoExtra = articles.IndexOf(QStringLiteral("OBSERVACIO"));
    d.Taula("KVARA", 7200, &CampsKVARA, 0, 0, !f.CodisAddicionals, "D_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVNFA", 7220, &CampsKVNFA, 0, 0, !f.NumerosFabricant, "D_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVAPE", 7240, &CampsKVAPE, 0, 0, !f.PreusEspecials,
            "Q_CODIGO|KVART(A_CODIGO),Q_SECCION|KVSEC(S_NUMERO),Q_NUM_CLI|KVCLI(C_NUMERO),Q_NUM_PRO|KVPRO(P_NUMERO)");
    d.Taula("KVBAR", 7260, &CampsKVBAR, 0, 0, !f.ArticlesBar, "B_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVDMM", 7280, &CampsKVDMM, 0, 0, !f.Idiomes, "K_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVPAR", 7160, &CampsKVPAR, 0, 0, !f.Tracabilitat, "Z_CODIGO|KVART(A_CODIGO)");
    d.Taula("KVSMA", 7180, &CampsKVSMA, 0, 0, !f.Multimagatzem, "Y_CODIGO|KVART(A_CODIGO)");
    Estandard(d.Taula("KVPRM", 7100, &CampsKVPRM, 21017, cColorMarro, durma,
                      "O_COD_ART|KVART(A_CODIGO),O_COD_SEC|KVSEC(S_NUMERO),O_NUM_VEN|KVVEN(V_NUMERO),"
                      "O_NUM_PRO|KVPRO(P_NUMERO)",
                      &CalculaDefectePromocio, 1),
              true, "O_CLAVE", "O_CLAVE");
    d.Taula("KVESC", 2250, &CampsKVESC, 21018, cColorMarro, false, "E_COD_COM|KVART(A_CODIGO),E_COD_SIM|KVART(A_CODIGO)");
    Estandard(d.Taula("KVLIN", 2280, &CampsKVLIN, 0, 0, false,
                      "L_NUM_PRO|KVPRO(P_NUMERO),L_NUM_PCL|KVPCL(C_NUMERO),L_NUM_CLI|KVCLI(C_NUMERO),"
                      "L_SECCION|KVSEC(S_NUMERO),L_NUM_VEN|KVVEN(V_NUMERO),L_CODIGO|KVART(A_CODIGO)"),
              true, "L_USUARIO", "L_USUARIO");
    Estandard(d.Taula("KVFAC", 2320, &CampsKVFAC, 21051, cColorLila, false,
                      "F_NUM_CLI|KVCLI(C_NUMERO),F_NUM_PRO|KVPRO(P_NUMERO),F_NUM_VEN|KVVEN(V_NUMERO)"),
              false, "F_STATUS");
    d.Taula("KVREC", 2390, &CampsKVREC, 21059, cColorVermell, !korva, "R_NUM_PRO|KVPRO(P_NUMERO)");
    d.Taula("KVREV", 7865, &CampsKVREV, 21060, cColorVerd, false, "R_NUM_CLI|KVCLI(C_NUMERO),R_NUM_VEN|KVVEN(V_NUMERO)");
    d.Taula("KVLNV", 2580, &CampsKVLNV, 21057, cColorVerd, !korva,
            "E_NUM_PRO|KVPRO(P_NUMERO),E_NUM_PCL|KVPCL(C_NUMERO),E_NUM_CLI|KVCLI(C_NUMERO)");
    Estandard(d.Taula("KVOTR", 7300, &CampsKVOTR, 21055, cColorLila, !korva,
                      "T_CLI_NUM|KVCLI(C_NUMERO),T_ART_COD|KVART(A_CODIGO)"),
              true, "T_OBSERVAC");
    Estandard(d.Taula("KVCRM", 7350, &CampsKVCRM, 21050, cColorBlau, silvex || durma,
                      "X_NUM_PRO|KVPRO(P_NUMERO),X_NUM_VEN|KVVEN(V_NUMERO),X_NUM_PCL|KVPCL(C_NUMERO),"
                      "X_NUM_CLI|KVCLI(C_NUMERO)"),
              true, "X_DETALLE");
    d.Taula("KVCRC", 7375, &CampsKVCRC, 0, 0, true);
    d.Taula("KVANX", 7385, &CampsKVANX, 0, 0, true);
    Estandard(d.Taula("KVCVC", 7800, &CampsKVCVC, 21064, cColorBlau, true, "", &CalculaDefecteTerminal), false,
              nullptr);
    d.Taula("KVCLG", 7850, &CampsKVCLG, 0, 0, false, "*L_TERMINAL|KVCVC(V_REGISTRO)");
    d.Taula("KVMOV", 2425, &CampsKVMOV, 0, 0, true);
    d.Taula("KVMES", 52000, &CampsKVMES, 0, 0, !durma);
    d.Taula("KVRME", 52150, &CampsKVRME, 0, cColorLila, !durma, "R_NUM_CLI|KVCLI(C_NUMERO)");
    d.Taula("KVTPV", 52050, &CampsKVTPV, 0, 0, korva, "V_CLIENTE|KVCLI(C_NUMERO),V_VEN_CAM|KVVEN(V_NUMERO)");
    d.Taula("KVTPL", 52100, &CampsKVTPL, 0, 0, korva, "V_CODIGO|KVART(A_CODIGO),V_SECCION|KVSEC(S_NUMERO)");
    d.Taula("KVTIK", 52400, &CampsKVTIK, 0, 0, korva,
            "T_CODIGO|KVART(A_CODIGO),T_VEN_CAM|KVVEN(V_NUMERO),T_SECCION|KVSEC(S_NUMERO)");
    d.Taula("KVCAJ", 52300, &CampsKVCAJ, 0, 0, korva, "J_VENDEDOR|KVVEN(V_NUMERO),J_MONEDA|KVMCB(M_CODIGO)");
    d.Taula("KVMEZ", 52450, &CampsKVMEZ, 0, 0, !durma, "M_CODIGO|KVART(A_CODIGO),M_SECCION|KVSEC(S_NUMERO)");
    Estandard(d.Taula("KVREG", 12300, &CampsKVREG, 21019, cColorVerd, !TeGestioRegistres(),
                      "G_COD_ART|KVART(A_CODIGO),G_NUM_CLI|KVCLI(C_NUMERO),G_NUM_PRO|KVPRO(P_NUMERO)", nullptr, 1),
              true, "G_CLAVE", "G_CLAVE");
}

tM72InicialitzaDefinicioTaulesEmpresa DonaDefinicioTaulesEmpresaKV(const QString& parCodiPrograma)
{
    return parCodiPrograma.compare(QLatin1String("KV"), Qt::CaseInsensitive) == 0 ? &DefineixTaulesEmpresaKV
                                                                                 : nullptr;
}
