// Part of LlibreriesDiferides.cpp: the libraries of file formats that only some commands read or
// write, ZIP archives (libzip), old Excel workbooks (freexl) and mail messages (GMime), loaded at
// their first use. GLib and GObject under GMime, whose objects the program handles through them,
// stay linked; Qt loads GLib at the start anyway.

#include "LlibreriesDiferides.h"

#include <freexl.h>
#include <gmime/gmime.h>
#include <zip.h>

namespace {

// One tag for each library, so that a command that only reads a ZIP archive need not bring in the
// other two. The tag opens every entry below and must be that of the library that exports the
// function: the internet_address functions carry Gmime because they are part of GMime despite
// their prefix. An entry's last list repeats its parameter names in the same order. In
// zip_stat_index, index and flags are both integers, so exchanging them would convert silently and
// ask for another entry. Functions without parameters are written as (void) and an empty list.
TAXORA_BIBLIOTECA(Zip, TAXORA_SONAME_ZIP)
TAXORA_BIBLIOTECA(Freexl, TAXORA_SONAME_FREEXL)
TAXORA_BIBLIOTECA(Gmime, TAXORA_SONAME_GMIME)

}  // namespace

// ---- libzip

TAXORA_DIFERIDA(Zip, zip_t*, zip_open, (const char* path, int flags, int* errorp), (path, flags, errorp))
TAXORA_DIFERIDA(Zip, int, zip_close, (zip_t* archive), (archive))
TAXORA_DIFERIDA(Zip, void, zip_discard, (zip_t* archive), (archive))
TAXORA_DIFERIDA(Zip, const char*, zip_strerror, (zip_t* archive), (archive))
TAXORA_DIFERIDA(Zip, int, zip_set_default_password, (zip_t* archive, const char* password), (archive, password))
TAXORA_DIFERIDA(Zip, zip_int64_t, zip_get_num_entries, (zip_t* archive, zip_flags_t flags), (archive, flags))
TAXORA_DIFERIDA(Zip, const char*, zip_get_name, (zip_t* archive, zip_uint64_t index, zip_flags_t flags),
                (archive, index, flags))
TAXORA_DIFERIDA(Zip, zip_int64_t, zip_name_locate, (zip_t* archive, const char* name, zip_flags_t flags),
                (archive, name, flags))
TAXORA_DIFERIDA(Zip, void, zip_stat_init, (zip_stat_t* st), (st))
TAXORA_DIFERIDA(Zip, int, zip_stat, (zip_t* archive, const char* name, zip_flags_t flags, zip_stat_t* st),
                (archive, name, flags, st))
TAXORA_DIFERIDA(Zip, int, zip_stat_index, (zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* st),
                (archive, index, flags, st))
TAXORA_DIFERIDA(Zip, zip_file_t*, zip_fopen, (zip_t* archive, const char* name, zip_flags_t flags),
                (archive, name, flags))
TAXORA_DIFERIDA(Zip, zip_file_t*, zip_fopen_index, (zip_t* archive, zip_uint64_t index, zip_flags_t flags),
                (archive, index, flags))
TAXORA_DIFERIDA(Zip, zip_int64_t, zip_fread, (zip_file_t* file, void* buffer, zip_uint64_t mida),
                (file, buffer, mida))
TAXORA_DIFERIDA(Zip, int, zip_fclose, (zip_file_t* file), (file))
TAXORA_DIFERIDA(Zip, zip_source_t*, zip_source_buffer, (zip_t* archive, const void* data, zip_uint64_t len, int freep),
                (archive, data, len, freep))
TAXORA_DIFERIDA(Zip, zip_source_t*, zip_source_file,
                (zip_t* archive, const char* fname, zip_uint64_t start, zip_int64_t len), (archive, fname, start, len))
TAXORA_DIFERIDA(Zip, void, zip_source_free, (zip_source_t* source), (source))
TAXORA_DIFERIDA(Zip, zip_int64_t, zip_file_add,
                (zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags),
                (archive, name, source, flags))
TAXORA_DIFERIDA(Zip, int, zip_set_file_compression,
                (zip_t* archive, zip_uint64_t index, zip_int32_t comp, zip_uint32_t comp_flags),
                (archive, index, comp, comp_flags))
TAXORA_DIFERIDA(Zip, int, zip_file_set_encryption,
                (zip_t* archive, zip_uint64_t index, zip_uint16_t method, const char* password),
                (archive, index, method, password))

// ---- freexl

TAXORA_DIFERIDA(Freexl, int, freexl_open, (const char* path, const void** xls_handle), (path, xls_handle))
TAXORA_DIFERIDA(Freexl, int, freexl_close, (const void* xls_handle), (xls_handle))
TAXORA_DIFERIDA(Freexl, int, freexl_get_info, (const void* xls_handle, unsigned short what, unsigned int* info),
                (xls_handle, what, info))
TAXORA_DIFERIDA(Freexl, int, freexl_select_active_worksheet, (const void* xls_handle, unsigned short sheet_index),
                (xls_handle, sheet_index))
TAXORA_DIFERIDA(Freexl, int, freexl_worksheet_dimensions,
                (const void* xls_handle, unsigned int* rows, unsigned short* columns), (xls_handle, rows, columns))
TAXORA_DIFERIDA(Freexl, int, freexl_get_cell_value,
                (const void* xls_handle, unsigned int row, unsigned short column, FreeXL_CellValue* value),
                (xls_handle, row, column, value))

// ---- GMime

TAXORA_DIFERIDA(Gmime, void, g_mime_init, (void), ())
// The type functions stand behind GMime's cast and check macros (GMIME_IS_PART...).
TAXORA_DIFERIDA(Gmime, GType, g_mime_object_get_type, (void), ())
TAXORA_DIFERIDA(Gmime, GType, g_mime_part_get_type, (void), ())
TAXORA_DIFERIDA(Gmime, GType, g_mime_stream_mem_get_type, (void), ())
TAXORA_DIFERIDA(Gmime, GType, internet_address_mailbox_get_type, (void), ())
TAXORA_DIFERIDA(Gmime, GMimeStream*, g_mime_stream_mem_new, (void), ())
TAXORA_DIFERIDA(Gmime, GMimeStream*, g_mime_stream_mem_new_with_buffer, (const char* buffer, size_t len),
                (buffer, len))
TAXORA_DIFERIDA(Gmime, GByteArray*, g_mime_stream_mem_get_byte_array, (GMimeStreamMem* mem), (mem))
TAXORA_DIFERIDA(Gmime, GMimeParser*, g_mime_parser_new_with_stream, (GMimeStream* stream), (stream))
TAXORA_DIFERIDA(Gmime, GMimeMessage*, g_mime_parser_construct_message, (GMimeParser* parser, GMimeParserOptions* options),
                (parser, options))
TAXORA_DIFERIDA(Gmime, const char*, g_mime_message_get_subject, (GMimeMessage* message), (message))
TAXORA_DIFERIDA(Gmime, InternetAddressList*, g_mime_message_get_from, (GMimeMessage* message), (message))
TAXORA_DIFERIDA(Gmime, GDateTime*, g_mime_message_get_date, (GMimeMessage* message), (message))
TAXORA_DIFERIDA(Gmime, void, g_mime_message_foreach,
                (GMimeMessage* message, GMimeObjectForeachFunc callback, gpointer user_data),
                (message, callback, user_data))
TAXORA_DIFERIDA(Gmime, GMimeContentType*, g_mime_object_get_content_type, (GMimeObject* object), (object))
TAXORA_DIFERIDA(Gmime, const char*, g_mime_object_get_content_type_parameter, (GMimeObject* object, const char* name),
                (object, name))
TAXORA_DIFERIDA(Gmime, gboolean, g_mime_content_type_is_type,
                (GMimeContentType* content_type, const char* type, const char* subtype), (content_type, type, subtype))
TAXORA_DIFERIDA(Gmime, gboolean, g_mime_part_is_attachment, (GMimePart* mime_part), (mime_part))
TAXORA_DIFERIDA(Gmime, const char*, g_mime_part_get_filename, (GMimePart* mime_part), (mime_part))
TAXORA_DIFERIDA(Gmime, GMimeDataWrapper*, g_mime_part_get_content, (GMimePart* mime_part), (mime_part))
TAXORA_DIFERIDA(Gmime, ssize_t, g_mime_data_wrapper_write_to_stream, (GMimeDataWrapper* wrapper, GMimeStream* stream),
                (wrapper, stream))
TAXORA_DIFERIDA(Gmime, int, internet_address_list_length, (InternetAddressList* list), (list))
TAXORA_DIFERIDA(Gmime, InternetAddress*, internet_address_list_get_address, (InternetAddressList* list, int index),
                (list, index))
TAXORA_DIFERIDA(Gmime, const char*, internet_address_mailbox_get_addr, (InternetAddressMailbox* mailbox), (mailbox))
