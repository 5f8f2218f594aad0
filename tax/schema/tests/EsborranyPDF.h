#pragma once

// A draft run through the report path to a PDF file, read back page by page with QtPdf (the
// test target links Qt6::Pdf).

#include "DraftReportBase.h"

#include <QPdfDocument>
#include <QString>
#include <QStringList>

// The text of each page of document parDocument of parEsborrany exported to PDF in parFitxer
// with parOpcions (blank letterhead, no "no data" message); none when no file was written.
inline QStringList ImprimeixEsborranyPDF(const TTXABSBF& parEsborrany, tM72Opcions parOpcions,
                                         const QString& parDocument, const QString& parFitxer)
{
    parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", parFitxer);
    parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportPDF));
    parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
    parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
    parOpcions.fPosaValorOpcio("NombreDocumento", parDocument);
    tM72DestiLlista desti = tM72DestiLlistaExporta;
    parEsborrany.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
    QStringList planes;
    QPdfDocument pdf;
    if (pdf.load(parFitxer) != QPdfDocument::Error::None)
        return planes;
    for (int i = 0; i < pdf.pageCount(); ++i)
        planes << pdf.getAllText(i).text();
    return planes;
}
