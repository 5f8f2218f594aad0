// The module of protected PDF documents (libtaxora7_pdf.so): qpdf's encryption.

#include "ModulPdf.h"

#include <qpdf/qpdf-c.h>

namespace {

// Frees the qpdf handle on every early return. Copying is forbidden because two owners would clean
// up the same handle.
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
    // The result is a set of bits: warnings alone pass, so a damaged document that qpdf could
    // repair is still accepted.
    if (QPDF_ERRORS & qpdf_read_memory(qpdf.Data, "informe", parPdf.constData(), qpdf_offset_t(parPdf.size()), nullptr))
        return false;
    if (QPDF_ERRORS & qpdf_init_write_memory(qpdf.Data))
        return false;
    // Has to stand between the write's initialisation and the write. Accessibility, extraction and
    // full printing are allowed; assembling, annotating, form filling and other changes are not.
    qpdf_set_r6_encryption_parameters2(qpdf.Data, "", parPropietari.constData(), QPDF_TRUE, QPDF_TRUE, QPDF_FALSE,
                                       QPDF_FALSE, QPDF_FALSE, QPDF_FALSE, qpdf_r3p_full, QPDF_TRUE);
    if (QPDF_ERRORS & qpdf_write(qpdf.Data))
        return false;
    // The buffer belongs to the handle, so it is copied before the handle is cleaned up. On
    // failure parXifrat is left untouched.
    parXifrat = QByteArray(reinterpret_cast<const char*>(qpdf_get_buffer(qpdf.Data)),
                           qsizetype(qpdf_get_buffer_length(qpdf.Data)));
    return true;
}

}  // namespace

// C linkage keeps the symbol's name unmangled, so that it can be looked up by this exact text.
extern "C" __attribute__((visibility("default"))) const tModulPdf* taxora7_modul_pdf_1()
{
    static const tModulPdf taula{&XifraNoRectificable};
    return &taula;
}
