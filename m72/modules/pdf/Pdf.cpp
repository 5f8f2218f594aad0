// The module of protected PDF documents (libtaxora7_pdf.so): qpdf's encryption.

#include "ModulPdf.h"

#include <qpdf/qpdf-c.h>

#include <memory>
#include <vector>

namespace {

struct QpdfHandle {
    QpdfHandle() : Data(qpdf_init()) {}
    ~QpdfHandle() { qpdf_cleanup(&Data); }
    QpdfHandle(const QpdfHandle&) = delete;
    QpdfHandle& operator=(const QpdfHandle&) = delete;
    qpdf_data Data;
};

bool XifraNoRectificable(const QByteArray& parPdf, const QByteArray& parPropietari, QByteArray& parXifrat)
{
    QpdfHandle qpdf;
    qpdf_silence_errors(qpdf.Data);
    if (QPDF_ERRORS & qpdf_read_memory(qpdf.Data, "informe", parPdf.constData(), qpdf_offset_t(parPdf.size()), nullptr))
        return false;
    if (QPDF_ERRORS & qpdf_init_write_memory(qpdf.Data))
        return false;
    qpdf_set_r6_encryption_parameters2(qpdf.Data, "", parPropietari.constData(), QPDF_TRUE, QPDF_TRUE, QPDF_FALSE,
                                       QPDF_FALSE, QPDF_FALSE, QPDF_FALSE, qpdf_r3p_full, QPDF_TRUE);
    if (QPDF_ERRORS & qpdf_write(qpdf.Data))
        return false;
    parXifrat = QByteArray(reinterpret_cast<const char*>(qpdf_get_buffer(qpdf.Data)),
                           qsizetype(qpdf_get_buffer_length(qpdf.Data)));
    return true;
}

bool Empalma(const QList<QByteArray>& parDocuments, const QList<QPair<int, int>>& parPlanes, QByteArray& parResultat)
{
    // Every source stays open until the result is written: qpdf copies foreign pages then.
    std::vector<std::unique_ptr<QpdfHandle>> sources;
    for (const QByteArray& document : parDocuments) {
        sources.push_back(std::make_unique<QpdfHandle>());
        qpdf_silence_errors(sources.back()->Data);
        if (!document.isEmpty()
            && (QPDF_ERRORS & qpdf_read_memory(sources.back()->Data, "parte", document.constData(),
                                               qpdf_offset_t(document.size()), nullptr)))
            return false;
    }
    QpdfHandle result;
    qpdf_silence_errors(result.Data);
    if (QPDF_ERRORS & qpdf_empty_pdf(result.Data))
        return false;
    for (const QPair<int, int>& page : parPlanes) {
        if (page.first < 0 || page.first >= int(sources.size()) || parDocuments.at(page.first).isEmpty())
            return false;
        qpdf_data source = sources[page.first]->Data;
        if (page.second < 0 || page.second >= qpdf_get_num_pages(source))
            return false;
        if (QPDF_ERRORS & qpdf_add_page(result.Data, source, qpdf_get_page_n(source, size_t(page.second)), QPDF_FALSE))
            return false;
    }
    if (QPDF_ERRORS & qpdf_init_write_memory(result.Data))
        return false;
    if (QPDF_ERRORS & qpdf_write(result.Data))
        return false;
    parResultat = QByteArray(reinterpret_cast<const char*>(qpdf_get_buffer(result.Data)),
                             qsizetype(qpdf_get_buffer_length(result.Data)));
    return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const tModulPdf* taxora7_modul_pdf_1()
{
    static const tModulPdf taula{&XifraNoRectificable, &Empalma};
    return &taula;
}
