#pragma once

// Old Windows metafiles drawn with libwmf through the program's module libtaxora7_metarchivos.so
// (CarregaModul.h).

#include <QByteArray>

class QImage;
class QSize;

struct tModulMetarchivos {
    // The WMF picture drawn at parMida; a null image when it cannot be read or drawn.
    QImage (*DibuixaWmf)(const QByteArray& parMetafile, const QSize& parMida);
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulMetarchivos& ModulMetarchivos();
