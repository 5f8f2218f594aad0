#pragma once

// PDF documents protected against changes, with qpdf through the program's module
// libtaxora7_pdf.so (CarregaModul.h).

#include <QByteArray>

struct tModulPdf {
    // parPdf encrypted (AES-256, no user password, parPropietari the owner's) so that it can be
    // printed and copied from but not changed; false when qpdf cannot read or write it.
    bool (*XifraNoRectificable)(const QByteArray& parPdf, const QByteArray& parPropietari, QByteArray& parXifrat);
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulPdf& ModulPdf();
