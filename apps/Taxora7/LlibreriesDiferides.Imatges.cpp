// Part of LlibreriesDiferides.cpp: the libraries of the pictures that only some reports draw,
// barcodes (libzint) and old Windows metafiles (libwmf, whose player and reader are in
// libwmflite), loaded at their first use.

#include "LlibreriesDiferides.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <zint.h>

namespace {

TAXORA_BIBLIOTECA(Zint, TAXORA_SONAME_ZINT)
TAXORA_BIBLIOTECA(Wmf, TAXORA_SONAME_WMF)
TAXORA_BIBLIOTECA(Wmflite, TAXORA_SONAME_WMFLITE)

}  // namespace

// ---- libzint

TAXORA_DIFERIDA(Zint, zint_symbol*, ZBarcode_Create, (void), ())
TAXORA_DIFERIDA(Zint, void, ZBarcode_Delete, (zint_symbol* symbol), (symbol))
TAXORA_DIFERIDA(Zint, int, ZBarcode_Encode, (zint_symbol* symbol, const unsigned char* source, int length),
                (symbol, source, length))
TAXORA_DIFERIDA(Zint, int, ZBarcode_Buffer_Vector, (zint_symbol* symbol, int rotate_angle), (symbol, rotate_angle))

// ---- libwmf

TAXORA_DIFERIDA(Wmf, wmf_error_t, wmf_api_create, (wmfAPI** api, unsigned long flags, wmfAPI_Options* options),
                (api, flags, options))
TAXORA_DIFERIDA(Wmf, wmf_error_t, wmf_api_destroy, (wmfAPI* api), (api))
// The gd device's entry, which the caller hands to wmf_api_create() as the device to draw on:
// libwmf calls it through this definition.
TAXORA_DIFERIDA(Wmf, void, wmf_gd_function, (wmfAPI* api), (api))
TAXORA_DIFERIDA(Wmf, int*, wmf_gd_image_pixels, (void* gd_image), (gd_image))
TAXORA_DIFERIDA(Wmflite, wmf_error_t, wmf_mem_open, (wmfAPI* api, unsigned char* memory, long length),
                (api, memory, length))
TAXORA_DIFERIDA(Wmflite, wmf_error_t, wmf_scan, (wmfAPI* api, unsigned long flags, wmfD_Rect* bbox), (api, flags, bbox))
TAXORA_DIFERIDA(Wmflite, wmf_error_t, wmf_play, (wmfAPI* api, unsigned long flags, wmfD_Rect* bbox), (api, flags, bbox))
