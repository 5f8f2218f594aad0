// The client libraries of the agency's services (curl), of printers (CUPS), of PDF encryption
// (qpdf) and of XLSX files (libxlsxwriter), loaded at their first use instead of at the
// program's start: the dynamic loader binds each library and the dozens it pulls in before
// main() runs, which alone took about a third of a bare Qt window's whole start. Each function
// the program calls is defined here under its own name, so that the executable needs none of
// them (linked with --as-needed); the first call opens the library and every call goes on to
// its real function. The declarations come from the libraries' own headers, so a parameter
// list that differs from them does not compile. The database engines' client libraries, the
// file formats' and the pictures' are deferred the same way in this file's parts by group
// (LlibreriesDiferides.Bases.cpp, .Fitxers.cpp, .Imatges.cpp).

#include "LlibreriesDiferides.h"

#include <cups/cups.h>
#include <curl/curl.h>
#include <qpdf/qpdf-c.h>
#include <xlsxwriter.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

void* diferides::Obre(const char* parBiblioteca)
{
    void* biblioteca = dlopen(parBiblioteca, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "Taxora7: no se puede cargar %s: %s\n", parBiblioteca, dlerror());
        std::abort();
    }
    return biblioteca;
}

void* diferides::Simbol(void* parBiblioteca, const char* parNom)
{
    void* simbol = dlsym(parBiblioteca, parNom);
    if (!simbol) {
        std::fprintf(stderr, "Taxora7: falta la función %s: %s\n", parNom, dlerror());
        std::abort();
    }
    return simbol;
}

namespace {

TAXORA_BIBLIOTECA(Curl, TAXORA_SONAME_CURL)
TAXORA_BIBLIOTECA(Cups, TAXORA_SONAME_CUPS)
TAXORA_BIBLIOTECA(Qpdf, TAXORA_SONAME_QPDF)
TAXORA_BIBLIOTECA(Xlsxwriter, TAXORA_SONAME_XLSXWRITER)

}  // namespace

// ---- curl

TAXORA_DIFERIDA(Curl, CURLcode, curl_global_init, (long flags), (flags))
TAXORA_DIFERIDA(Curl, CURL*, curl_easy_init, (void), ())
TAXORA_DIFERIDA(Curl, void, curl_easy_cleanup, (CURL* curl), (curl))
TAXORA_DIFERIDA(Curl, void, curl_easy_reset, (CURL* curl), (curl))
TAXORA_DIFERIDA(Curl, CURLcode, curl_easy_perform, (CURL* curl), (curl))
TAXORA_DIFERIDA(Curl, const char*, curl_easy_strerror, (CURLcode codi), (codi))
TAXORA_DIFERIDA(Curl, curl_mime*, curl_mime_init, (CURL* easy), (easy))
TAXORA_DIFERIDA(Curl, void, curl_mime_free, (curl_mime* mime), (mime))
TAXORA_DIFERIDA(Curl, curl_mimepart*, curl_mime_addpart, (curl_mime* mime), (mime))
TAXORA_DIFERIDA(Curl, CURLcode, curl_mime_data, (curl_mimepart* part, const char* data, size_t datasize),
                (part, data, datasize))
TAXORA_DIFERIDA(Curl, CURLcode, curl_mime_encoder, (curl_mimepart* part, const char* encoding), (part, encoding))
TAXORA_DIFERIDA(Curl, CURLcode, curl_mime_filedata, (curl_mimepart* part, const char* filename), (part, filename))
TAXORA_DIFERIDA(Curl, CURLcode, curl_mime_filename, (curl_mimepart* part, const char* filename), (part, filename))
TAXORA_DIFERIDA(Curl, CURLcode, curl_mime_type, (curl_mimepart* part, const char* mimetype), (part, mimetype))
TAXORA_DIFERIDA(Curl, curl_slist*, curl_slist_append, (curl_slist* list, const char* data), (list, data))
TAXORA_DIFERIDA(Curl, void, curl_slist_free_all, (curl_slist* list), (list))
TAXORA_DIFERIDA(Curl, CURLM*, curl_multi_init, (void), ())
TAXORA_DIFERIDA(Curl, CURLMcode, curl_multi_cleanup, (CURLM* multi), (multi))
TAXORA_DIFERIDA(Curl, CURLMcode, curl_multi_add_handle, (CURLM* multi, CURL* easy), (multi, easy))
TAXORA_DIFERIDA(Curl, CURLMcode, curl_multi_remove_handle, (CURLM* multi, CURL* easy), (multi, easy))
TAXORA_DIFERIDA(Curl, CURLMcode, curl_multi_perform, (CURLM* multi, int* running), (multi, running))
TAXORA_DIFERIDA(Curl, CURLMcode, curl_multi_poll,
                (CURLM* multi, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int* ret),
                (multi, extra_fds, extra_nfds, timeout_ms, ret))
TAXORA_DIFERIDA(Curl, CURLMsg*, curl_multi_info_read, (CURLM* multi, int* msgs), (multi, msgs))

// The option's number says the type of its one argument (curl's CURLOPTTYPE_ ranges).
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    TAXORA_REAL(Curl, curl_easy_setopt);
    va_list arguments;
    va_start(arguments, option);
    CURLcode codi;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        codi = real(curl, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        codi = real(curl, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        codi = real(curl, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        codi = real(curl, option, va_arg(arguments, curl_off_t));
    else
        codi = real(curl, option, va_arg(arguments, void*));
    va_end(arguments);
    return codi;
}

// Every piece of information is written through the one pointer given.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    TAXORA_REAL(Curl, curl_easy_getinfo);
    va_list arguments;
    va_start(arguments, info);
    void* desti = va_arg(arguments, void*);
    va_end(arguments);
    return real(curl, info, desti);
}

// ---- CUPS

TAXORA_DIFERIDA(Cups, cups_dest_t*, cupsGetNamedDest, (http_t* http, const char* name, const char* instance),
                (http, name, instance))
TAXORA_DIFERIDA(Cups, void, cupsFreeDests, (int num_dests, cups_dest_t* dests), (num_dests, dests))
TAXORA_DIFERIDA(Cups, cups_dinfo_t*, cupsCopyDestInfo, (http_t* http, cups_dest_t* dest), (http, dest))
TAXORA_DIFERIDA(Cups, void, cupsFreeDestInfo, (cups_dinfo_t* dinfo), (dinfo))
TAXORA_DIFERIDA(Cups, ipp_attribute_t*, cupsFindDestSupported,
                (http_t* http, cups_dest_t* dest, cups_dinfo_t* dinfo, const char* option), (http, dest, dinfo, option))
TAXORA_DIFERIDA(Cups, int, ippGetCount, (ipp_attribute_t* attr), (attr))
TAXORA_DIFERIDA(Cups, const char*, ippGetString, (ipp_attribute_t* attr, int element, const char** language),
                (attr, element, language))

// ---- qpdf

TAXORA_DIFERIDA(Qpdf, qpdf_data, qpdf_init, (), ())
TAXORA_DIFERIDA(Qpdf, void, qpdf_cleanup, (qpdf_data* qpdf), (qpdf))
TAXORA_DIFERIDA(Qpdf, void, qpdf_silence_errors, (qpdf_data qpdf), (qpdf))
TAXORA_DIFERIDA(Qpdf, QPDF_ERROR_CODE, qpdf_read_memory,
                (qpdf_data qpdf, char const* description, char const* buffer, unsigned long long size,
                 char const* password),
                (qpdf, description, buffer, size, password))
TAXORA_DIFERIDA(Qpdf, QPDF_ERROR_CODE, qpdf_init_write_memory, (qpdf_data qpdf), (qpdf))
TAXORA_DIFERIDA(Qpdf, void, qpdf_set_r6_encryption_parameters2,
                (qpdf_data qpdf, char const* user_password, char const* owner_password, QPDF_BOOL allow_accessibility,
                 QPDF_BOOL allow_extract, QPDF_BOOL allow_assemble, QPDF_BOOL allow_annotate_and_form,
                 QPDF_BOOL allow_form_filling, QPDF_BOOL allow_modify_other, enum qpdf_r3_print_e print,
                 QPDF_BOOL encrypt_metadata),
                (qpdf, user_password, owner_password, allow_accessibility, allow_extract, allow_assemble,
                 allow_annotate_and_form, allow_form_filling, allow_modify_other, print, encrypt_metadata))
TAXORA_DIFERIDA(Qpdf, QPDF_ERROR_CODE, qpdf_write, (qpdf_data qpdf), (qpdf))
TAXORA_DIFERIDA(Qpdf, size_t, qpdf_get_buffer_length, (qpdf_data qpdf), (qpdf))
TAXORA_DIFERIDA(Qpdf, unsigned char const*, qpdf_get_buffer, (qpdf_data qpdf), (qpdf))

// ---- libxlsxwriter

TAXORA_DIFERIDA(Xlsxwriter, lxw_workbook*, workbook_new, (const char* filename), (filename))
TAXORA_DIFERIDA(Xlsxwriter, lxw_error, workbook_close, (lxw_workbook* workbook), (workbook))
TAXORA_DIFERIDA(Xlsxwriter, lxw_format*, workbook_add_format, (lxw_workbook* workbook), (workbook))
TAXORA_DIFERIDA(Xlsxwriter, lxw_worksheet*, workbook_add_worksheet, (lxw_workbook* workbook, const char* sheetname),
                (workbook, sheetname))
TAXORA_DIFERIDA(Xlsxwriter, void, format_set_num_format, (lxw_format* format, const char* num_format),
                (format, num_format))
TAXORA_DIFERIDA(Xlsxwriter, char*, lxw_strerror, (lxw_error error_num), (error_num))
TAXORA_DIFERIDA(Xlsxwriter, lxw_error, worksheet_set_column,
                (lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, double width, lxw_format* format),
                (worksheet, first_col, last_col, width, format))
TAXORA_DIFERIDA(Xlsxwriter, lxw_error, worksheet_write_number,
                (lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number, lxw_format* format),
                (worksheet, row, col, number, format))
TAXORA_DIFERIDA(Xlsxwriter, lxw_error, worksheet_write_string,
                (lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string, lxw_format* format),
                (worksheet, row, col, string, format))
TAXORA_DIFERIDA(Xlsxwriter, lxw_error, worksheet_write_datetime,
                (lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, lxw_datetime* datetime, lxw_format* format),
                (worksheet, row, col, datetime, format))
