// The module of metafiles (libtaxora7_metarchivos.so): old Windows metafiles drawn with libwmf's
// gd device (libwmf, whose player and reader are in libwmflite).

#include "ModulMetarchivos.h"

#include <QImage>
#include <QSize>

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct WmfDeleter {
    void operator()(wmfAPI* parApi) const { wmf_api_destroy(parApi); }
};

QImage DibuixaWmf(const QByteArray& parMetafile, const QSize& parMida)
{
    if (parMetafile.size() < 18 || parMida.isEmpty())
        return {};
    wmfAPI* raw = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
    if (wmf_api_create(&raw, flags, &options) != wmf_E_None) {
        if (raw)
            wmf_api_destroy(raw);
        return {};
    }
    std::unique_ptr<wmfAPI, WmfDeleter> api(raw);
    // libwmf reads from the buffer only; it is kept alive until the API is destroyed.
    QByteArray bytes = parMetafile;
    wmfD_Rect bbox;
    if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) != wmf_E_None ||
        wmf_scan(api.get(), 0, &bbox) != wmf_E_None)
        return {};
    wmf_gd_t* device = WMF_GD_GetData(api.get());
    device->type = wmf_gd_image;
    device->bbox = bbox;
    device->width = unsigned(parMida.width());
    device->height = unsigned(parMida.height());
    if (wmf_play(api.get(), 0, &bbox) != wmf_E_None || !device->gd_image)
        return {};
    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    if (!pixels)
        return {};
    QImage image(parMida, QImage::Format_ARGB32);
    for (int y = 0; y < parMida.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < parMida.width(); ++x) {
            // gd's true colour: 7 bits of transparency (127: none drawn) over 0xRRGGBB.
            const int c = pixels[y * parMida.width() + x];
            const int alpha = 255 - std::min(255, ((c >> 24) & 0x7F) * 2);
            line[x] = qRgba((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, alpha);
        }
    }
    return image;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const tModulMetarchivos* taxora7_modul_metarchivos_1()
{
    static const tModulMetarchivos taula{&DibuixaWmf};
    return &taula;
}
