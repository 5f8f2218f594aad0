#pragma once

// Excel workbooks written: the calls of libxlsxwriter that the program makes, from its module
// libtaxora7_xlsx.so (CarregaModul.h).

#include <xlsxwriter.h>

struct tModulXlsx {
    decltype(&workbook_new) book_new;
    decltype(&workbook_close) book_close;
    decltype(&workbook_add_format) book_add_format;
    decltype(&workbook_add_worksheet) book_add_worksheet;
    decltype(&format_set_num_format) format_num_format;
    decltype(&lxw_strerror) strerror;
    decltype(&worksheet_set_column) sheet_set_column;
    decltype(&worksheet_write_number) sheet_write_number;
    decltype(&worksheet_write_string) sheet_write_string;
    decltype(&worksheet_write_datetime) sheet_write_datetime;
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulXlsx& ModulXlsx();
