// The module of sending (libtaxora7_envios.so): libcurl linked normally, its calls handed to the
// program in one table (ModulEnvios.h).

#include "ModulEnvios.h"

// Found by its name at run time, so it needs C linkage, which keeps the name unmangled, and
// default visibility. The name must match the one ModulEnvios() asks for.
extern "C" __attribute__((visibility("default"))) const tModulEnvios* taxora7_modul_envios_1()
{
    // The designated initialisers must follow the order of the struct's declaration, and a pointer
    // field left out would be null when called. Without a parenthesis after them, the names don't
    // expand libcurl's function-like macros, so these are the addresses of the real functions.
    static const tModulEnvios taula{
        .global_init = &curl_global_init,
        .easy_init = &curl_easy_init,
        .easy_cleanup = &curl_easy_cleanup,
        .easy_reset = &curl_easy_reset,
        .easy_perform = &curl_easy_perform,
        .easy_strerror = &curl_easy_strerror,
        .easy_setopt = &curl_easy_setopt,
        .easy_getinfo = &curl_easy_getinfo,
        .mime_init = &curl_mime_init,
        .mime_free = &curl_mime_free,
        .mime_addpart = &curl_mime_addpart,
        .mime_data = &curl_mime_data,
        .mime_encoder = &curl_mime_encoder,
        .mime_filedata = &curl_mime_filedata,
        .mime_filename = &curl_mime_filename,
        .mime_type = &curl_mime_type,
        .slist_append = &curl_slist_append,
        .slist_free_all = &curl_slist_free_all,
        .multi_init = &curl_multi_init,
        .multi_cleanup = &curl_multi_cleanup,
        .multi_add_handle = &curl_multi_add_handle,
        .multi_remove_handle = &curl_multi_remove_handle,
        .multi_perform = &curl_multi_perform,
        .multi_poll = &curl_multi_poll,
        .multi_info_read = &curl_multi_info_read,
        .mime_subparts = &curl_mime_subparts,
        .mime_headers = &curl_mime_headers,
    };
    return &taula;
}
