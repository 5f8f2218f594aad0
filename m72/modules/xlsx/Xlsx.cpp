// The module of Excel workbooks (libtaxora7_xlsx.so): libxlsxwriter linked normally, its calls
// handed to the program in one table, each by its name (ModulXlsx.h).

#include "ModulXlsx.h"

extern "C" __attribute__((visibility("default"))) const tModulXlsx* taxora7_modul_xlsx_1()
{
    static const tModulXlsx taula{
        .book_new = &workbook_new,
        .book_close = &workbook_close,
        .book_add_format = &workbook_add_format,
        .book_add_worksheet = &workbook_add_worksheet,
        .format_num_format = &format_set_num_format,
        .strerror = &lxw_strerror,
        .sheet_set_column = &worksheet_set_column,
        .sheet_write_number = &worksheet_write_number,
        .sheet_write_string = &worksheet_write_string,
        .sheet_write_datetime = &worksheet_write_datetime,
    };
    return &taula;
}
