#pragma once

// What the old tax tables' field lists share: the grids' access levels, the blocks of fields that
// several returns hold alike, and the filling of a list with the field events of the tax module.

#include "FieldLists.h"
// The access levels of a field in the generic windows (d_No not a grid column nor offered in
// field choices, d_Lectura shown, d_Total also editable in a grid's global edit), the same in the
// old windows as in the current ones.
#include "M72.Defs.Tipus.h"

#include <span>

// The key of a return: company, period and return number.
inline constexpr tTRCampLlista kClauDeclaracio[] = {
    {"D_EMPRESA", 3, 0, TM61TipusEdit::tNumericPositiu, d_Lectura},
    {"D_PERIODO", 2, 0, TM61TipusEdit::tCaracter, d_Total},
    {"D_NUM_DEC", 1, 0, TM61TipusEdit::tNumeric, d_Total},
};

// Representatives 01 to 03.
inline constexpr tTRCampLlista kRepresentants[] = {
    Serie({"D_NOMR%1", 18, 0, TM61TipusEdit::tCaracter, d_Total}, 1, 3, 2, 5),
    {"D_APER%1", 18, 0, TM61TipusEdit::tCaracter, d_Total},
    {"D_NIFR%1", 9, 0, TM61TipusEdit::tCaracter, d_Total},
    {"D_FEPR%1", 8, 0, TM61TipusEdit::tData, d_Total},
    {"D_NOTR%1", 12, 0, TM61TipusEdit::tCaracter, d_Total},
};

// The key of a return's detail rows.
inline constexpr tTRCampLlista kClauDetall[] = {
    {"R_EMPRESA", 3, 0, TM61TipusEdit::tNumericPositiu, d_Lectura},
    {"R_PERIODO", 2, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_NUM_DEC", 1, 0, TM61TipusEdit::tNumeric, d_Total},
};

// Annual summaries and books: presentation without payment.
inline constexpr tTRCampLlista kResum[] = {
    {"D_REF_COMP", 16, 0, TM61TipusEdit::tCaracter, d_Total},
    {"D_FECHA", 8, 0, TM61TipusEdit::tData, d_Total},
    {"D_IND_PRE", 1, 0, TM61TipusEdit::tCaracter, d_No},
    {"D_USUARIO", 1, 0, TM61TipusEdit::tCaracter, d_Total},
};

// A rented property: its situation, cadastral reference and address.
inline constexpr tTRCampLlista kImmoble[] = {
    {"R_SITUACIO", 1, 0, TM61TipusEdit::tNumeric, d_Total},
    {"R_REF_CAT", 25, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_V_TIPO", 5, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_V_NOM", 30, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_V_TNUM", 3, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_V_NUMERO", 5, 0, TM61TipusEdit::tNumeric, d_Total},
    {"R_V_CNUM R_V_BLOQUE R_V_PORTAL R_V_ESCAL R_V_PISO R_V_PUERTA", 3, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_V_COMPL", 20, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_LOCALID R_MUNICIP", 24, 0, TM61TipusEdit::tCaracter, d_Total},
    {"R_COD_MU", 5, 0, TM61TipusEdit::tCaracter, d_Total},
};

// Registers the module's field events (once) and fills the list as OmpleDiccionari does.
void OmpleCampsTX(TCampoDefs& parCamps, std::initializer_list<tTRBloc> parBlocs);
