/*
 * Declares the tables of the payroll company database as constant data and hands them over on
 * request. Small constexpr helpers each make or alter one field row, the rows are gathered in one
 * array per table, and cTaulesPY pairs each array with its table's position, title and other
 * properties. DonaDefinicioTaulesEmpresaPY gives out the address of DefineixTaulesEmpresaPY for
 * the payroll program, and that routine empties the caller's list and appends the tables in array
 * order. Adding or moving a table therefore means keeping the NumTaulaPY constants in step.
 */
#include "PayrollSchema.h"

#include "FieldDeclarations.h"
#include "PayrollFieldRoutines.h"

#include <span>

namespace {

// The colours group related tables: this one marks PYCON, PYNIV and PYPEI, cColorEmpresa only
// PYEMP, cColorVermell PYCTR and PYTRA, and cColorNomina PYVSL, PYAFI, PYABV, PYPER and PYSAL. The
// other tables name no colour and keep the default of their declaration.
constexpr unsigned int cColorConveni = 0x004080;
constexpr unsigned int cColorEmpresa = 0x057A05;
constexpr unsigned int cColorVermell = 0x0000EA;
constexpr unsigned int cColorNomina = 0x800080;

using tFila = tM72DeclaracioSerie;

// The other row helpers end up here. The inner braces fill the first members of the Camp part;
// numbering and routines stay at their defaults until Serie, Grups, Valida or Activa set them. The
// key comes before the access here and in Data, but after it in Txt and Num.
constexpr tFila Camp(const char* parNom, tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals,
                     tM72Constraints parClau = tcNormal, tM72AccesCampEdGlo parAcces = d_Total)
{
    return {{parNom, parTipus, parLongitud, parDecimals, parClau, parAcces}};
}

constexpr tFila Txt(const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total,
                    tM72Constraints parClau = tcNormal)
{
    return Camp(parNom, tCaracter, parLongitud, 0, parClau, parAcces);
}

constexpr tFila Num(const char* parNom, quint16 parLongitud, quint8 parDecimals = 0,
                    tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return Camp(parNom, tNumeric, parLongitud, parDecimals, parClau, parAcces);
}

constexpr tFila Data(const char* parNom, tM72Constraints parClau = tcNormal, tM72AccesCampEdGlo parAcces = d_Total)
{
    return Camp(parNom, tData, 8, 0, parClau, parAcces);
}

// Unlike the other helpers this one defaults to d_No, so a memo field that needs d_Total has to
// ask for it, as I_AGENDA, C_DATOS and X_ANEXO do.
constexpr tFila Memo(const char* parNom, tM72AccesCampEdGlo parAcces = d_No)
{
    return Camp(parNom, tMemorandum, 10, 0, tcNormal, parAcces);
}

// A family of consecutively numbered fields of one shape ("%1" in the name).
constexpr tFila Serie(tFila parFila, int parDesDe, int parFins, int parDigits = 1)
{
    // Both bounds are included and are narrowed to quint8, so they must stay within 0 to 255. With
    // 1 and 6, the row I_BLOQ_E%1 stands for the six fields I_BLOQ_E1 to I_BLOQ_E6, all of the
    // same shape.
    parFila.Des = quint8(parDesDe);
    parFila.Fins = quint8(parFins);
    parFila.Digits = quint8(parDigits);
    return parFila;
}

// Alternating families: this row and the next parMembres - 1, numbered 1..parGrups group by group.
constexpr tFila Grups(tFila parFila, int parGrups, int parMembres, int parDigits = 1)
{
    // Only the first row of the group carries the numbering. The other members are written
    // plainly, with their own "%1", and must stand directly below it because they are taken by
    // position: 2 groups of the members A%1 and B%1 give A1, B1, A2, B2. A row inserted in
    // between, or a changed member count alone, would put the wrong field in the family.
    parFila = Serie(parFila, 1, parGrups, parDigits);
    parFila.Alterna = quint8(parMembres);
    return parFila;
}

// The numeric fields whose default is an explicit null instead of 0.
constexpr tFila Nul(tFila parFila)
{
    // This changes the default alone. Whether the column accepts null is set apart by tcAdmetNull,
    // which every row passed to Nul here also carries. The reverse does not hold: C_NUMCON of
    // PYPEI accepts null but keeps the ordinary default.
    parFila.Camp.Defecte = cSenseDefecte;
    return parFila;
}

// The row is taken by value and returned changed, so these helpers can be nested. Valida and
// Activa set different members, which lets one field have both: T_NIF_CONY is validated by
// ValidaNIFPY and activated through Base. Around a Grups row, they touch the first member only.
constexpr tFila Valida(tFila parFila, tM72ValidaEvent parRutina)
{
    parFila.Camp.FnValida = parRutina;
    return parFila;
}

constexpr tFila Activa(tFila parFila, tM72ActivaEvent parRutina)
{
    parFila.Camp.FnActiva = parRutina;
    return parFila;
}

// The worker's personal withholding data, editable on the base row only.
constexpr tFila Base(tFila parFila)
{
    // This fills the same member as Activa, so wrapping one in the other keeps only the outer
    // routine.
    return Activa(parFila, &ActivaNomesFitxaBase);
}

// The I_BLOQ fields follow the period codes of TexteCodiPeriodeSou without their blanks: 0 to 12,
// E1 to E6, A and AA, which makes 13 + 6 + 2 = 21 one-character fields. A new period code would
// have no field here until one is added.
constexpr tFila cCampsPYINI[] = {
    Num("I_ID", 16, 0, d_No, tcPrimaryKeyGenerator),
    Txt("I_EMPRESA", 15),
    Num("I_EJERCIC", 4),
    Txt("I_NOM_PRES", 40),
    Txt("I_NIF_PRES", 9),
    Txt("I_DOM_PRES", 40),
    Txt("I_LOC_PRES", 40),
    Txt("I_CONTACTO", 40),
    Txt("I_TELEFONO", 18),
    Txt("I_FAX", 14),
    Txt("I_E_MAIL", 60),
    Num("I_NUMAUT", 8),
    Data("I_F_AUT", tcAdmetNull),
    Data("I_FECHA"),
    Memo("I_AGENDA", d_Total),
    Txt("I_CLAVE", 10),
    Txt("I_IMAGENES", 1),
    Txt("I_IDIOMAS", 1),
    Serie(Txt("I_BLOQ_%1", 1), 0, 12),
    Serie(Txt("I_BLOQ_E%1", 1), 1, 6),
    Txt("I_BLOQ_A", 1),
    Txt("I_BLOQ_AA", 1),
    Txt("I_FIESTAS", 372, d_No),
    Txt("I_VERDAT", 7, d_No),
    Txt("I_VERPAS2", 1, d_No),
    Txt("I_NUM", 18, d_No),
    Memo("I_MEMBRETE"),
    Memo("I_MEMBRTXT"),
    Memo("I_MEMBRCAR"),
    Memo("I_PIEEMAIL"),
};

constexpr tFila cCampsPYACU[] = {
    Txt("A_CODIGO", 1, d_Total, tcPrimarykey),
    Txt("A_GRUPO", 30),
    Txt("A_PERIODO", 2),
};

// The key is C_IDENT and C_USUARIO together, so the same C_IDENT can hold different data for each
// user.
constexpr tFila cCampsPYCNF[] = {
    Txt("C_IDENT", 20, d_Lectura, tcPrimarykey),
    Txt("C_USUARIO", 10, d_Lectura, tcPrimarykey),
    Memo("C_DATOS", d_Total),
};

constexpr tFila cCampsPYBAS[] = {
    Num("B_GRUPCOT", 2, 0, d_Total, tcPrimarykey),
    Num("B_MAXIMA", 10, 2),
    Num("B_MINIMA", 10, 2),
    Num("B_MINHOR", 10, 2),
    Num("B_MAXAGR", 10, 2),
    Num("B_MAXAGRJR", 10, 2),
    Num("B_ARTDIA", 10, 2),
};

// Each rate of the company (E) and of the worker (T), side by side.
constexpr tFila cCampsPYCOT[] = {
    Num("C_ID", 4, 0, d_No, tcPrimaryKeyGenerator),
    Num("C_E_COT_CC", 9, 4),   Num("C_T_COT_CC", 9, 4),
    Num("C_E_COT_DEI", 9, 4),  Num("C_T_COT_DEI", 9, 4),
    Num("C_E_COT_DEC", 9, 4),  Num("C_T_COT_DEC", 9, 4),
    Num("C_E_COT_DEP", 9, 4),  Num("C_T_COT_DEP", 9, 4),
    Num("C_E_COT_FO", 9, 4),   Num("C_T_COT_FO", 9, 4),
    Num("C_E_COT_FP", 9, 4),   Num("C_T_COT_FP", 9, 4),
    Num("C_E_COT_HE", 9, 4),   Num("C_T_COT_HE", 9, 4),
    Num("C_E_COT_HN", 9, 4),   Num("C_T_COT_HN", 9, 4),
    Num("C_E_FOR_CC", 9, 4),   Num("C_T_FOR_CC", 9, 4),
    Num("C_E_FOR_DES", 9, 4),  Num("C_T_FOR_DES", 9, 4),
    Num("C_E_APR_FO", 9, 4),   Num("C_T_APR_FO", 9, 4),
    Num("C_E_APR_FP", 9, 4),   Num("C_T_APR_FP", 9, 4),
    Num("C_E_APR_ILT", 9, 4),  Num("C_T_APR_ILT", 9, 4),
    Num("C_E_APR_IMS", 9, 4),  Num("C_T_APR_IMS", 9, 4),
    Num("C_E_INT_FUN", 9, 4),  Num("C_T_INT_FUN", 9, 4),
    Num("C_E_REC_FLC", 9, 4),  Num("C_T_REC_FLC", 9, 4),
    Num("C_E_AGR_CC1", 9, 4),  Num("C_T_AGR_CC1", 9, 4),
    Num("C_E_AGR_CC2", 9, 4),  Num("C_T_AGR_CC2", 9, 4),
    Num("C_E_AGR_DES", 9, 4),  Num("C_T_AGR_DES", 9, 4),
    Num("C_E_AGR_DESE", 9, 4), Num("C_T_AGR_DESE", 9, 4),
    Num("C_E_AGR_FO", 9, 4),   Num("C_T_AGR_FO", 9, 4),
    Num("C_E_AGR_FP", 9, 4),   Num("C_T_AGR_FP", 9, 4),
    Num("C_E_AGR_RAE", 9, 4),  Num("C_T_AGR_RAE", 9, 4),
};

constexpr tFila cCampsPYCTR[] = {
    Num("C_LINEA", 5, 0, d_Total, tcPrimarykey),
    Num("C_CODCONT", 3),
    Txt("C_DESCONT", 30),
    Txt("C_IMPCONT", 4),
    Txt("C_TIP_DSMP", 1),
    Num("C_BRD_IMP", 6, 2),
    Num("C_BRD_TPC", 6, 2),
    Num("C_BRD_ANYS", 1),
    Num("C_BRD_COLE", 4),
};

constexpr tFila cCampsPYOCU[] = {
    Txt("E_CODIGO", 1, d_Total, tcPrimarykey),
    Num("E_ILT", 5, 2),
    Num("E_IMS", 5, 2),
};

constexpr tFila cCampsPYTCO[] = {
    Txt("T_CL_CNAE", 6, d_Total, tcPrimarykey),
    Txt("T_DES_CNAE", 100),
    Num("T_TPC_IT", 5, 2),
    Num("T_TPC_IMS", 5, 2),
};

// Alternation keeps the members of one group side by side: R_RT_RH1, R_RT_R1, R_RT_RH2 and so on
// for 5 x 2 = 10 fields, then 3 x 3 = 9 from R_ER_SH%1 and 5 x 4 = 20 from R_CR_BH%1. With the
// plain series of 6 and 11 and the key, these few rows stand for 57 fields.
constexpr tFila cCampsPYIRP[] = {
    Num("R_ID", 4, 0, d_No, tcPrimaryKeyGenerator),
    Grups(Num("R_RT_RH%1", 11, 2), 5, 2),
    Num("R_RT_R%1", 11, 2),
    Serie(Num("R_RMP_R%1", 11, 2), 1, 6),
    Serie(Num("R_RMF_R%1", 11, 2), 1, 11),
    Grups(Num("R_ER_SH%1", 11, 2), 3, 3),
    Num("R_ER_1H%1", 11, 2),
    Num("R_ER_2H%1", 11, 2),
    Grups(Num("R_CR_BH%1", 11, 2), 5, 4),
    Num("R_CR_C%1", 11, 2),
    Num("R_CR_RB%1", 11, 2),
    Num("R_CR_TPC%1", 5, 2),
};

// Here the families do not alternate: all 18 C_DESCR fields come first, then all 18 C_UBICR
// fields, and so on through eight families. The count 18 is written again in N_IMCR%1 of PYNIV and
// in S_VUNIT%1 and S_CANT%1 of PYSAL. Nothing in the code links them, so raising it here alone
// would leave those tables with fewer columns.
constexpr tFila cCampsPYCON[] = {
    Num("C_NUMERO", 3, 0, d_Total, tcPrimarykey),
    Txt("C_SECTOR", 20),
    Txt("C_CODCNV", 14),
    Data("C_ULT_ACT"),
    Txt("C_COMENTAR", 40),
    Num("C_CLAVE_SE", 3),
    Serie(Txt("C_DESCR%1", 20), 1, 18),
    Serie(Num("C_UBICR%1", 2), 1, 18),
    Serie(Txt("C_STACR%1", 1), 1, 18),
    Serie(Txt("C_STATPE%1", 1), 1, 18),
    Serie(Txt("C_STAATR%1", 1), 1, 18),
    Serie(Txt("C_CLACO%1", 5), 1, 18),
    Serie(Txt("C_CLARE%1", 5), 1, 18),
    Serie(Num("C_CRA_%1", 4), 1, 18),
    Memo("COMENTARIO"),
};

constexpr tFila cCampsPYNIV[] = {
    Num("N_NUMCON", 3, 0, d_Total, tcPrimarykey),
    Txt("N_NIVCAT", 3, d_Total, tcPrimarykey),
    Num("N_LINEA", 5, 0, d_No),
    Txt("N_NOMNIV", 11),
    Serie(Num("N_IMCR%1", 12, 4), 1, 18),
    Serie(Num("N_IMPPAG%1", 12, 4), 1, 6),
};

// E_NUMCON refers to PYCON and so takes Nul: a default of 0 would name agreement 0, which need not
// exist, whereas null refers to nothing. E_CO_NISS%1 and E_NISS%1 alternate as 4 pairs, and
// ActivaRegimInscripcio is set on the first of each pair only.
constexpr tFila cCampsPYEMP[] = {
    Num("E_NUMERO", 3, 0, d_Lectura, tcPrimarykey),
    Txt("E_NOMBRE", 30),
    Txt("E_REPNOMBR", 30),
    Activa(Num("E_IDIOMA", 1), &ActivaSegonsIdiomes),
    Txt("E_DOM_LAB", 30),
    Txt("E_LOC_LAB", 30),
    Txt("E_COD_LOC", 5, d_No),
    Txt("E_TELEFONO", 22),
    Txt("E_TELEFAX", 14),
    Txt("E_E_MAIL", 60),
    Valida(Txt("E_NIF", 9), &ValidaNIFPY),
    Txt("E_LETRAS", 4),
    Valida(Txt("E_IDEN_NIF", 1), &ValidaIdentificacioNIF),
    Valida(Num("E_CODPAIS", 3, 0, d_Lectura), &ValidaCodiPais),
    Txt("E_IBAN", 34),
    Txt("E_BIC", 11),
    Num("E_NUM_DEP", 3),
    Valida(Txt("E_CALC_EXT", 5), &ValidaCalcExt),
    Valida(Txt("E_CALC_FIN", 2), &ValidaCalcFin),
    Valida(Txt("E_CLAVE111", 1), &ValidaClave111),
    Valida(Txt("E_CALC_AT", 2), &ValidaCalcAT),
    Valida(Txt("E_CONSTRUC", 1), &ValidaConstruc),
    Num("E_REC_FLC", 3),
    Valida(Serie(Txt("E_FIESTA%1", 5, d_Lectura), 1, 4), &ValidaDiaFesta),
    Activa(Grups(Txt("E_CO_NISS%1", 1, d_Lectura), 4, 2), &ActivaRegimInscripcio),
    Txt("E_NISS%1", 11, d_Lectura),
    Nul(Num("E_NUMCON", 3, 0, d_Lectura, tcAdmetNull)),
    Num("E_CL_ENTID", 3),
    Valida(Txt("E_E_CNAE", 6, d_Lectura), &ValidaCNAE),
    Num("E_AUT_RED", 8),
    Data("E_FAUT_RED", tcAdmetNull),
    Txt("E_DOMICILI", 30),
    Txt("E_LOCALIDA", 30),
    Txt("E_REPCARGO", 15),
    Valida(Txt("E_REPNIF", 9), &ValidaNIFPY),
    Txt("E_CL_ACTIV", 2),
    Txt("E_COMENTAR", 35),
    Num("E_CLAVE", 3),
    Txt("E_MESACUM", 21, d_No),
    Memo("COMENTARIO"),
};

// C_NUMCON and C_NUMEMP both accept null, so neither could be part of a primary key, and the row
// gets a generated C_ID instead. The last two families alternate six members each: 6 groups give
// 36 fields, from C_PENFDI_1 to C_PENHG8_6, and 2 groups give 12, from C_PACCDI_1 to C_PACHG8_2.
constexpr tFila cCampsPYPEI[] = {
    Num("C_ID", 10, 0, d_No, tcPrimaryKeyGenerator),
    Txt("C_CLAVE", 1),
    Num("C_NUMCON", 3, 0, d_Total, tcAdmetNull),
    Num("C_NUMEMP", 3, 0, d_Total, tcAdmetNull),
    Serie(Txt("C_PENOM%1", 20), 1, 6),
    Serie(Data("C_PEFDEV%1", tcAdmetNull), 1, 6),
    Serie(Data("C_PEFPA%1", tcAdmetNull), 1, 6),
    Serie(Num("C_PEPCOMP%1", 2), 1, 6),
    Serie(Num("C_PEG1DI%1", 2), 1, 6),
    Serie(Txt("C_PEG1CO%1", 9), 1, 6),
    Serie(Num("C_PEG8DI%1", 2), 1, 6),
    Serie(Txt("C_PEG8CO%1", 9), 1, 6),
    Data("C_VACFEDEV", tcAdmetNull),
    Num("C_VACG1DI", 2),
    Txt("C_VACG1CO", 9),
    Num("C_VACG8DI", 2),
    Txt("C_VACG8CO", 9),
    Grups(Num("C_PENFDI_%1", 3), 6, 6),
    Num("C_PENFSS_%1", 3),
    Num("C_PENFG1_%1", 3),
    Num("C_PENHG1_%1", 3),
    Num("C_PENFG8_%1", 3),
    Num("C_PENHG8_%1", 3),
    Grups(Num("C_PACCDI_%1", 3), 2, 6),
    Num("C_PACCSS_%1", 3),
    Num("C_PACCG1_%1", 3),
    Num("C_PACHG1_%1", 3),
    Num("C_PACCG8_%1", 3),
    Num("C_PACHG8_%1", 3),
};

// T_NUMERO and T_NUMVAR together are the key, though T_NOMBRE stands between them, and the tables
// that refer to a worker's row need both. Fields wrapped in Base depend on T_NUMVAR being 999. In
// the T_ANYHIJ group, 15 x 3 = 45 fields, each member has its own Base, since the wrapper changes
// a single row. T_NUMEMP and T_NUMCON default to null so that a new worker does not point to a
// company or agreement numbered 0.
constexpr tFila cCampsPYTRA[] = {
    Num("T_NUMERO", 5, 0, d_Lectura, tcPrimarykey),
    Txt("T_NOMBRE", 30),
    Num("T_NUMVAR", 3, 0, d_No, tcPrimarykey),
    Txt("T_DOMICILI", 30),
    Activa(Num("T_IDIOMA", 1), &ActivaSegonsIdiomes),
    Txt("T_LOCALIDA", 30),
    Txt("T_COD_INEM", 5),
    Txt("T_TELEFONO", 22),
    Txt("T_E_MAIL", 60),
    Valida(Txt("T_NIF", 9), &ValidaNIFPY),
    Valida(Txt("T_IDEN_NIF", 1), &ValidaIdentificacioNIF),
    Valida(Num("T_PAIS_DNI", 3), &ValidaCodiPais),
    Valida(Num("T_NACIONA", 3), &ValidaCodiPais),
    Data("T_F_NACI"),
    Valida(Txt("T_SEXO", 1), &ValidaSexe),
    Txt("T_NIVEL", 15),
    Valida(Txt("T_NASS", 12), &ValidaNASS),
    Valida(Txt("T_CIAS", 11), &ValidaCIAS),
    Txt("T_IBAN", 34),
    Txt("T_BIC", 11),
    Nul(Num("T_NUMEMP", 3, 0, d_Total, tcAdmetNull)),
    Nul(Num("T_NUMCON", 3, 0, d_Total, tcAdmetNull)),
    Num("T_NUMDEP", 3, 0, d_Lectura),
    Txt("T_CLV_CONT", 3, d_Lectura),
    Txt("T_NOM_CONT", 30),
    Txt("T_CO_COTIZ", 1, d_Lectura),
    Valida(Num("T_GRUPO", 2), &ValidaGrup),
    Valida(Txt("T_OCUPACIO", 1), &ValidaOcupacio),
    Num("T_HOR_CONT", 6, 2, d_Lectura),
    Activa(Num("T_PORCJORN", 5, 2, d_Lectura), &ActivaPercentatgeJornada),
    Num("T_PORCJMAT", 5, 2, d_Lectura),
    Activa(Txt("T_DTP_DIAS", 7, d_Lectura), &ActivaDiesJornadaParcial),
    Txt("T_CATPRO", 20),
    Valida(Txt("T_CALC_RBO", 1), &ValidaCalcRbo),
    Txt("T_NIVCAT", 3),
    Valida(Txt("T_CALC_PEX", 1), &ValidaCalcPex),
    Data("T_F_ALTA", tcNormal, d_Lectura),
    Data("T_F_ANTIG"),
    Data("T_F_BAJA", tcAdmetNull),
    Valida(Num("T_CAUSABAJ", 2), &ValidaCausaBaixa),
    Txt("T_AVISO1", 30),
    Data("T_F_AVISO1", tcAdmetNull),
    Txt("T_AVISO2", 30),
    Data("T_F_AVISO2", tcAdmetNull),
    Txt("T_COMENTAR", 35),
    Num("T_CLAVE", 3),
    Txt("T_COT_DSMP", 1, d_No),
    Valida(Num("T_EXC_DSMP", 1, 0, d_No), &ValidaExcDsmp),
    Valida(Num("T_VINC_FAM", 1, 0, d_No), &ValidaVincFam),
    Valida(Txt("T_INACTIV", 1, d_No), &ValidaInactiv),
    Num("T_BRD_COLE", 4),
    Txt("T_MUJ_SUBR", 1, d_No),
    Txt("T_INCA_REA", 1, d_No),
    Txt("T_TRAB_AUT", 1, d_No),
    Txt("T_24_MES_A", 1, d_No),
    Txt("T_RE_AC_IN", 1, d_No),
    Data("T_F_COT180", tcAdmetNull, d_No),
    Data("T_F_COT35A", tcAdmetNull, d_No),
    Txt("T_PLURIEMP", 15, d_No),
    Num("T_PLURITPC", 5, 2, d_No),
    Data("T_FINI_CSE", tcAdmetNull, d_No),
    Nul(Num("T_NTRA_SUB", 5, 0, d_No, tcAdmetNull)),
    Txt("T_CAUS_SUB", 1, d_No),
    Num("T_FO_PRES", 8, 2, d_No),
    Num("T_FO_DIST", 8, 2, d_No),
    Num("T_HORAS_C", 3, 0, d_No),
    Num("T_FO_TUTO", 8, 2, d_No),
    Num("T_HOR_TUT", 3, 0, d_No),
    Txt("T_CON_DES", 1, d_No),
    Num("T_GRA_MIN", 2, 0, d_No),
    Valida(Txt("T_EXC_SOCI", 1, d_No), &ValidaExcSoci),
    Txt("T_PASAPOR", 12, d_No),
    Valida(Num("T_BEN_SGJ", 2, 0, d_No), &ValidaBenSGJ),
    Num("T_REL_LAB", 4, 0, d_No),
    Valida(Num("T_COD_OCUP", 4, 0, d_Lectura), &ValidaCodiOcupacio),
    Valida(Txt("T_TIT_ACAD", 12, d_Lectura), &ValidaTitulacio),
    Num("T_COD_CBON", 3, 0, d_No),
    Valida(Num("T_COP_BASI", 1, 0, d_No), &ValidaCopBasi),
    Txt("T_CLV_PRTR", 13, d_No),
    Valida(Num("T_CB_INEM", 2, 0, d_No), &ValidaCBInem),
    Data("T_BRD_FECH", tcAdmetNull),
    Num("T_BRD_IMP", 6, 2),
    Num("T_BRD_ANYS", 1),
    Data("T_F_BONIF", tcAdmetNull, d_No),
    Valida(Txt("T_BONI_RED", 1, d_No), &ValidaBoniRed),
    Valida(Txt("T_BAS_BONI", 1, d_No), &ValidaBasBoni),
    Serie(Num("T_BONIF_%1", 6, 2, d_No), 1, 4),
    Serie(Txt("T_CD_%1_T", 1, d_No), 1, 5),
    Serie(Txt("T_CD_%1_V", 9, d_No), 1, 5),
    Base(Num("T_SITU_PER", 1, 0, d_No)),
    Base(Txt("T_CT_INF_1", 1, d_No)),
    Base(Txt("T_MOVILI", 1, d_No)),
    Base(Txt("T_PROALAB", 1, d_No)),
    Base(Txt("T_PRESVIV", 1, d_No)),
    Base(Num("T_MINUSV", 1, 0, d_No)),
    Base(Grups(Txt("T_ANYHIJ%1", 4, d_No), 15, 3, 2)),
    Base(Num("T_DIVHIJ%1", 1, 0, d_No)),
    Base(Num("T_MINHIJ%1", 1, 0, d_No)),
    Base(Num("T_ANU_HIJO", 11, 2, d_No)),
    Base(Num("T_PEN_COMP", 11, 2, d_No)),
    Valida(Base(Txt("T_NIF_CONY", 9, d_No)), &ValidaNIFPY),
    Base(Num("T_RET_FIJA", 11, 2, d_No)),
    Base(Num("T_RED_RIRR", 11, 2, d_No)),
    Nul(Num("T_POR_REFI", 5, 2, d_No, tcAdmetNull)),
    Num("T_REF_DEVN", 11, 2, d_No),
    Num("T_REF_PREV", 11, 2, d_No),
    Num("T_REV_DEVN", 11, 2, d_No),
    Num("T_REV_PREV", 11, 2, d_No),
    Num("T_RSS_DEVN", 11, 2, d_No),
    Num("T_RSS_PREV", 11, 2, d_No),
    Num("T_RED_RA18", 11, 2, d_No),
    Num("T_RED_MPF", 11, 2, d_No),
    Num("T_RES_RED", 11, 2, d_No),
    Num("T_CRE_DEVN", 11, 2, d_No),
    Num("T_CRE_PREV", 11, 2, d_No),
    Num("T_RET_IRPF", 5, 2, d_No),
    Memo("COMENTARIO"),
};

// V_NUMTRA is not among this table's foreign keys: PYTRA is referred to by both columns of its
// key, and a row here holds no counterpart of T_NUMVAR. Unit value, quantity and amount accept
// null, so a missing one stays distinct from 0, and each has its own activation routine.
constexpr tFila cCampsPYVSL[] = {
    Num("V_ID", 16, 0, d_No, tcPrimaryKeyGenerator),
    Num("V_NUMTRA", 5, 0, d_Lectura, tcAdmetNull),
    Num("V_NUMEMP", 3, 0, d_Lectura),
    Num("V_CONCEPTO", 2, 0, d_Lectura),
    Activa(Num("V_VUNIT", 12, 4, d_Total, tcAdmetNull), &ActivaPreuUnitariVariable),
    Activa(Num("V_CANT", 7, 2, d_Total, tcAdmetNull), &ActivaQuantitatVariable),
    Activa(Num("V_IMPORTE", 11, 2, d_Total, tcAdmetNull), &ActivaImportVariable),
    Txt("V_TIP_PER", 2, d_Lectura),
    Data("V_FECH_INI"),
    Activa(Data("V_FECH_FIN", tcAdmetNull), &ActivaDataFiVariable),
    Txt("V_COMENTAR", 40),
    Txt("V_USUARIO", 10, d_No),
};

// F_LINEA is the whole key, so one worker can have several entries, even with the same date and
// operation. F_NUMTRA and F_NUMVAR have to be read together to find the PYTRA row.
constexpr tFila cCampsPYAFI[] = {
    Num("F_LINEA", 5, 0, d_No, tcPrimarykey),
    Num("F_NUMEMP", 3),
    Num("F_NUMTRA", 5),
    Num("F_NUMVAR", 3),
    Txt("F_OPERACIO", 1),
    Data("F_FECHA"),
    Num("F_CAUSABAJ", 2),
    Txt("F_CAUS_VAR", 2),
};

// A_FECHA_B is the one column here marked as accepting null, so code that reads it has to allow
// for an absent date.
constexpr tFila cCampsPYABV[] = {
    Num("A_LINEA", 5, 0, d_No, tcPrimarykey),
    Num("A_NUMEMP", 3),
    Num("A_NUMTRA", 5),
    Num("A_NUMVAR", 3),
    Txt("A_OPERACIO", 1),
    Data("A_FECHA_B", tcAdmetNull),
    Data("A_FECHA"),
    Txt("A_CONTING", 1),
    Num("A_CAU_ALTA", 2),
    Num("A_NUM_PART", 2),
    Txt("A_CIAS", 11),
};

// Four members alternate over 12 groups, which gives 48 fields: P_BR_PDI1, P_BR_PES1, P_RR_PDI1,
// P_RR_PES1, then the same four with 2. Each member keeps its own shape, so the P_BR fields have
// length 11 and the P_RR fields length 10.
constexpr tFila cCampsPYPER[] = {
    Num("P_NUMERO", 5, 0, d_Total, tcPrimarykey),
    Txt("P_NOMBRE", 30),
    Num("P_IDIOMA", 1),
    Txt("P_DOMICIL", 30),
    Txt("P_LOCALIDA", 30),
    Txt("P_TELEFONO", 22),
    Txt("P_TELEFAX", 14),
    Txt("P_E_MAIL", 40),
    Txt("P_NIF", 9),
    Nul(Num("P_NUMEMP", 3, 0, d_Total, tcAdmetNull)),
    Txt("P_CLV_IRPF", 1),
    Num("P_SUBCLAVE", 2),
    Txt("P_REPERCUT", 1),
    Num("P_RET_IRPF", 5, 2),
    Num("P_PORCESP", 5, 2),
    Txt("P_COMENTAR", 25),
    Num("P_CLVSEL", 3),
    Grups(Num("P_BR_PDI%1", 11, 2), 12, 4),
    Num("P_BR_PES%1", 11, 2),
    Num("P_RR_PDI%1", 10, 2),
    Num("P_RR_PES%1", 10, 2),
};

// I_DIAS has room for the longest string OmpleCalendariAny makes, the 366 days of a leap year plus
// one character.
constexpr tFila cCampsPYINT[] = {
    Num("I_NUMTRA", 5, 0, d_Total, tcPrimarykey),
    Num("I_NUMVAR", 3, 0, d_No, tcPrimarykey),
    Txt("I_DIAS", 367, d_No),
};

// An amount, and the amount of the final settlement (null until there is one).
constexpr tFila Import(const char* parNom)
{
    return Num(parNom, 11, 2);
}

constexpr tFila ImportFi(const char* parNom)
{
    return Num(parNom, 11, 2, d_Total, tcAdmetNull);
}

constexpr tFila Dies(const char* parNom)
{
    return Num(parNom, 3);
}

// S_NUMTRA, S_NUMVAR and the period code form the key, so each worker's row has one result per
// period, and S_NUMEMP does not tell results apart. The two series of 18 are not alternated:
// S_VUNIT1 to S_VUNIT18 all come before S_CANT1. S_BASECCFI, S_BASEATFI, S_PRORPEFI and S_DIASVAFI
// accept null like the ImportFi fields, but use Num because their lengths differ from 11.
constexpr tFila cCampsPYSAL[] = {
    Num("S_NUMTRA", 5, 0, d_Total, tcPrimarykey),
    Num("S_NUMVAR", 3, 0, d_Total, tcPrimarykey),
    Txt("S_PERIODO", 2, d_Total, tcPrimarykey),
    Num("S_NUMEMP", 3),
    Serie(Num("S_VUNIT%1", 12, 4), 1, 18),
    Serie(Num("S_CANT%1", 7, 2), 1, 18),
    Import("S_FINVA_IM"),
    ImportFi("S_FINVACFI"),
    Import("S_FINPE_IM"),
    ImportFi("S_FINPEXFI"),
    Dies("S_P_ENF_DI"),
    Import("S_P_ENF_IM"),
    Import("S_P_ENF_CC"),
    Import("S_P_ENF_AT"),
    Dies("S_P_ENFADI"),
    Import("S_P_ENFAIM"),
    Import("S_P_ENFACC"),
    Import("S_P_ENFAAT"),
    ImportFi("S_BR_ENFCC"),
    ImportFi("S_BR_ENFAT"),
    Import("S_P_ENFEIM"),
    Dies("S_P_ACC_DI"),
    Import("S_P_ACC_IM"),
    Import("S_P_ACC_CC"),
    Import("S_P_ACC_AT"),
    Dies("S_P_ACCADI"),
    Import("S_P_ACCAIM"),
    Import("S_P_ACCACC"),
    Import("S_P_ACCAAT"),
    ImportFi("S_BR_ACCCC"),
    ImportFi("S_BR_ACCAT"),
    Import("S_P_ACCEIM"),
    Dies("S_P_MAT_DI"),
    Import("S_P_MAT_CC"),
    Import("S_P_MAT_AT"),
    ImportFi("S_BR_MATCC"),
    ImportFi("S_BR_MATAT"),
    Import("S_S_DEVENG"),
    ImportFi("S_DEVENGFI"),
    Import("S_LIQUIDO"),
    ImportFi("S_LIQUIDFI"),
    Num("S_BASECC", 10, 2),
    Num("S_BASECCFI", 10, 2, d_Total, tcAdmetNull),
    Num("S_BASEAT", 10, 2),
    Num("S_BASEATFI", 10, 2, d_Total, tcAdmetNull),
    Num("S_BASEHE", 10, 2),
    Num("S_BASEHN", 10, 2),
    Num("S_PROR_PEX", 10, 2),
    Num("S_PRORPEFI", 10, 2, d_Total, tcAdmetNull),
    Import("S_BASE_IT"),
    Import("S_SUMCC"),
    Dies("S_DIASALTA"),
    Num("S_DIASVAFI", 6, 2, d_Total, tcAdmetNull),
    Import("S_BREN_PDI"),
    Num("S_RET_IRPF", 5, 2),
    Num("S_RREN_PDI", 10, 2),
    Import("S_BREN_PES"),
    Num("S_PORCESP", 5, 2),
    Num("S_RREN_PES", 10, 2),
    Num("S_BEXENTA", 10, 2),
    Num("S_MES_IRPF", 2),
    Txt("S_ACT_IRPF", 1),
    Num("S_RETCC_M", 9, 2),
    Num("S_IMP_ANTI", 10, 2),
    Num("S_IMP_EMB", 10, 2),
    Num("S_IMP_ODED", 10, 2),
    Num("S_GRUPO", 2),
    Txt("S_OCUPACIO", 2),
    Txt("S_CLV_CONT", 3),
    Num("S_HOR_CONT", 6, 2),
    Num("S_PORCJORN", 5, 2),
    Num("S_EJER_ATR", 4),
    Txt("S_MES_ATR", 4),
    Txt("S_COMENTA", 25),
    Txt("S_MANUAL", 1),
    Txt("S_USUARIO", 10),
};

// Seven columns make the key. C_LINEA, placed after C_FEC_CTL, tells apart the rows that agree in
// the six at the top. C_NUMTRA and C_NUMVAR accept null, so a row need not belong to a worker, and
// an inner join with PYTRA would drop such rows.
constexpr tFila cCampsPYLBC[] = {
    Txt("C_PERIODO", 2, d_Total, tcPrimarykey),
    Num("C_NUMEMP", 3, 0, d_Total, tcPrimarykey),
    Txt("C_CCC_SS", 11, d_Total, tcPrimarykey),
    Txt("C_TIP_LIQ", 3, d_Total, tcPrimarykey),
    Num("C_ANO_COT", 4, 0, d_Total, tcPrimarykey),
    Num("C_MES_COT", 2, 0, d_Total, tcPrimarykey),
    Txt("C_REGIMEN", 4),
    Data("C_FEC_CTL", tcAdmetNull),
    Num("C_LINEA", 5, 0, d_Total, tcPrimarykey),
    Txt("C_NASS", 12),
    Num("C_NUMTRA", 5, 0, d_Total, tcAdmetNull),
    Num("C_NUMVAR", 3, 0, d_Total, tcAdmetNull),
    Num("C_DIA_INI", 2),
    Num("C_DIA_FIN", 2),
    Txt("C_TIP_DATO", 1),
    Num("C_CODIGO", 3),
    Txt("C_VALOR", 11),
    Txt("C_IND_CONS", 1),
    Txt("C_ESTADO", 1),
    Txt("C_MARCA", 1, d_Lectura),
};

// The columns that open the key of PYLBC are repeated here as ordinary fields under a generated
// L_ID, so the key does not stop a second row with the same values: writing one line twice gives
// two rows.
constexpr tFila cCampsPYLCS[] = {
    Num("L_ID", 16, 0, d_No, tcPrimaryKeyGenerator),
    Txt("L_ORIGEN", 1),
    Txt("L_PERIODO", 2),
    Num("L_NUMEMP", 3),
    Txt("L_CCC_SS", 11),
    Txt("L_TIP_LIQ", 3),
    Num("L_ANO_COT", 4),
    Num("L_MES_COT", 2),
    Txt("L_REGIMEN", 4),
    Txt("L_NASS", 12),
    Num("L_NUMTRA", 5, 0, d_Total, tcAdmetNull),
    Num("L_NUMVAR", 3, 0, d_Total, tcAdmetNull),
    Num("L_DIA_INI", 2),
    Num("L_DIA_FIN", 2),
    Num("L_CODIGO", 3),
    Num("L_BASE", 11, 2),
    Num("L_TPC_TRA", 5, 2),
    Num("L_CUOTATRA", 11, 2),
    Num("L_TPC_EMP", 5, 2),
    Num("L_CUOTAEMP", 11, 2),
    Txt("L_ESTADO", 1),
};

// One pair of X_TABLA and X_CODIGO can have several rows as long as X_NOMBRE differs. X_FECHA
// calls Camp directly because no helper makes a date with a time.
constexpr tFila cCampsPYANX[] = {
    Txt("X_TABLA", 5, d_Total, tcPrimarykey),
    Txt("X_CODIGO", 13, d_Total, tcPrimarykey),
    Txt("X_NOMBRE", 70, d_Total, tcPrimarykey),
    Txt("X_EXTENSION", 7),
    Txt("X_AFICHA", 1),
    Camp("X_FECHA", tDataHora, 8, 0),
    Memo("X_ANEXO", d_Total),
};

// Pairs a table with the position it must get. The number serves only the check in
// DefineixTaulesEmpresaPY; the real position is the table's place in cTaulesPY.
struct tTaulaPY {
    int Posicio;
    tM72DeclaracioTaula Taula;
};

// The order is that of the NumTaulaPY constants, and each table also stands after the ones it
// refers to. In ForeignKeys a comma separates references, "|" divides the own columns from the
// target table and its key, and ";" joins the columns of a compound key. The leading "*" marks a
// reference whose deletion takes these rows along, which is why S_NUMEMP of PYSAL has none.
// TagManteniment does not identify a table, as PYCON and PYPEI share 15003. Members left out keep
// their defaults, and those given must follow their order of declaration.
constexpr tTaulaPY cTaulesPY[] = {
    {NumTaulaPYINI, {.Nom = "PYINI", .Titol = 10000, .Camps = cCampsPYINI, .Propis = cpAmbExtres}},
    {NumTaulaPYACU, {.Nom = "PYACU", .Titol = 10060, .Camps = cCampsPYACU, .NoVisibleAConstructorExpressions = true}},
    {NumTaulaPYCNF, {.Nom = "PYCNF", .Titol = 10080, .Camps = cCampsPYCNF, .NoVisibleAConstructorExpressions = true}},
    {NumTaulaPYBAS, {.Nom = "PYBAS", .Titol = 10150, .Camps = cCampsPYBAS}},
    {NumTaulaPYCOT, {.Nom = "PYCOT", .Titol = 10100, .Camps = cCampsPYCOT}},
    {NumTaulaPYCTR,
     {.Nom = "PYCTR", .Titol = 10250, .Camps = cCampsPYCTR, .Color = cColorVermell, .BusquedaNoConfigurable = true,
      .NoVisibleAConstructorExpressions = true}},
    {NumTaulaPYOCU, {.Nom = "PYOCU", .Titol = 10200, .Camps = cCampsPYOCU, .NoVisibleAConstructorExpressions = true}},
    {NumTaulaPYTCO, {.Nom = "PYTCO", .Titol = 12400, .Camps = cCampsPYTCO, .NoVisibleAConstructorExpressions = true}},
    {NumTaulaPYIRP, {.Nom = "PYIRP", .Titol = 11950, .Camps = cCampsPYIRP, .NoVisibleAConstructorExpressions = true}},
    {NumTaulaPYCON,
     {.Nom = "PYCON", .Titol = 10300, .Camps = cCampsPYCON, .TagManteniment = 15003, .Color = cColorConveni,
      .OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYCON}},
    {NumTaulaPYNIV,
     {.Nom = "PYNIV", .Titol = 10700, .Camps = cCampsPYNIV, .Color = cColorConveni, .BusquedaNoConfigurable = true,
      .ForeignKeys = "*N_NUMCON|PYCON(C_NUMERO)"}},
    {NumTaulaPYEMP,
     {.Nom = "PYEMP", .Titol = 10800, .Camps = cCampsPYEMP, .TagManteniment = 15004, .Color = cColorEmpresa,
      .ForeignKeys = "*E_NUMCON|PYCON(C_NUMERO)", .OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYEMP,
      .Propis = cpAmbExtres}},
    {NumTaulaPYPEI,
     {.Nom = "PYPEI", .Titol = 10500, .Camps = cCampsPYPEI, .TagManteniment = 15003, .Color = cColorConveni,
      .ForeignKeys = "*C_NUMEMP|PYEMP(E_NUMERO),*C_NUMCON|PYCON(C_NUMERO)",
      .OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYPEI}},
    // The worker table takes no extra fields.
    {NumTaulaPYTRA,
     {.Nom = "PYTRA", .Titol = 10900, .Camps = cCampsPYTRA, .TagManteniment = 15005, .Color = cColorVermell,
      .ForeignKeys = "*T_NUMEMP|PYEMP(E_NUMERO),*T_NUMCON|PYCON(C_NUMERO)",
      .OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYTRA, .Propis = cpSenseExtres}},
    {NumTaulaPYVSL,
     {.Nom = "PYVSL", .Titol = 11900, .Camps = cCampsPYVSL, .TagManteniment = 15010, .Color = cColorNomina,
      .ForeignKeys = "*V_NUMEMP|PYEMP(E_NUMERO)"}},
    {NumTaulaPYAFI,
     {.Nom = "PYAFI", .Titol = 11850, .Camps = cCampsPYAFI, .TagManteniment = 15009, .Color = cColorNomina,
      .ForeignKeys = "*F_NUMTRA;F_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*F_NUMEMP|PYEMP(E_NUMERO)"}},
    {NumTaulaPYABV,
     {.Nom = "PYABV", .Titol = 11800, .Camps = cCampsPYABV, .TagManteniment = 15012, .Color = cColorNomina,
      .ForeignKeys = "*A_NUMTRA;A_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*A_NUMEMP|PYEMP(E_NUMERO)"}},
    {NumTaulaPYPER,
     {.Nom = "PYPER", .Titol = 11550, .Camps = cCampsPYPER, .TagManteniment = 15015, .Color = cColorNomina,
      .ForeignKeys = "*P_NUMEMP|PYEMP(E_NUMERO)", .OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYPER}},
    {NumTaulaPYINT,
     {.Nom = "PYINT", .Titol = 11500, .Camps = cCampsPYINT, .ForeignKeys = "*I_NUMTRA;I_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR)"}},
    // Pay results keep their company: only the worker's deletion takes them.
    {NumTaulaPYSAL,
     {.Nom = "PYSAL", .Titol = 11200, .Camps = cCampsPYSAL, .TagManteniment = 15011, .Color = cColorNomina,
      .ForeignKeys = "S_NUMEMP|PYEMP(E_NUMERO),*S_NUMTRA;S_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR)"}},
    {NumTaulaPYLBC,
     {.Nom = "PYLBC", .Titol = 11700, .Camps = cCampsPYLBC,
      .ForeignKeys = "*C_NUMTRA;C_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*C_NUMEMP|PYEMP(E_NUMERO)"}},
    {NumTaulaPYLCS,
     {.Nom = "PYLCS", .Titol = 11750, .Camps = cCampsPYLCS,
      .ForeignKeys = "*L_NUMTRA;L_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*L_NUMEMP|PYEMP(E_NUMERO)"}},
    {NumTaulaPYANX, {.Nom = "PYANX", .Titol = 12450, .Camps = cCampsPYANX, .NoVisibleAConstructorExpressions = true}},
};

}  // namespace

// The signature is fixed by tM72InicialitzaDefinicioTaulesEmpresa, the type through which this
// routine is handed out, so the two unused arguments have to stay.
void DefineixTaulesEmpresaPY(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    Q_UNUSED(parThread);
    Q_UNUSED(parPrograma);
    // Starting from an empty list makes each table's position equal to its index in cTaulesPY, and
    // lets the same list be defined again without doubling.
    parTaules.clear();
    for (const auto& [posicio, taula] : cTaulesPY) {
        // Positions are fixed: a table declared out of place is a programming error caught here.
        Q_ASSERT(parTaules.size() == posicio);
        // Q_ASSERT vanishes in release builds, and posicio would then count as an unused variable.
        Q_UNUSED(posicio);
        AfegeixTaula(parTaules, taula);
    }
}

tM72InicialitzaDefinicioTaulesEmpresa DonaDefinicioTaulesEmpresaPY(const QString& parCodiPrograma)
{
    // The comparison ignores case, so "PY" and "py" both get the routine. Any other code gets
    // nullptr, which the caller must test for before calling through the result.
    return parCodiPrograma.compare(QLatin1String("PY"), Qt::CaseInsensitive) == 0 ? &DefineixTaulesEmpresaPY
                                                                                 : nullptr;
}
