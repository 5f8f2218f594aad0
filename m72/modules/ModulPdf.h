#pragma once

// PDF documents protected against changes, with qpdf through the program's module
// libtaxora7_pdf.so (CarregaModul.h).

#include <QByteArray>
#include <QList>
#include <QPair>

struct tModulPdf {
    // parPdf encrypted (AES-256, no user password, parPropietari the owner's) so that it can be
    // printed and copied from but not changed; false when qpdf cannot read or write it.
    bool (*XifraNoRectificable)(const QByteArray& parPdf, const QByteArray& parPropietari, QByteArray& parXifrat);
    // One document of the pages parPlanes names, in that order: each a document of parDocuments
    // (an empty one is never named) and a page of it from 0, copied unchanged; false when qpdf
    // cannot read a document, find a page or write the result.
    bool (*Empalma)(const QList<QByteArray>& parDocuments, const QList<QPair<int, int>>& parPlanes,
                    QByteArray& parResultat);
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulPdf& ModulPdf();
