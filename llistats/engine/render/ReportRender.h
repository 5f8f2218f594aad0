#pragma once

// The export outputs that need Qt Gui and spreadsheet libraries: the PDF writer (QPdfWriter)
// and the workbooks (xlsx through libxlsxwriter, the 97-2003 format through our own writer).
// RegistraExportacionsRender installs them as the report engine's factory, once at start-up.

#include "ExportOutputs.h"

void RegistraExportacionsRender();

// Resolution of PDF pages (device pixels per inch of the canvas items draw on).
constexpr int cLLResolucioPDF = 300;

// The PDF encrypted so that it can be printed and copied from but not changed. The owner
// password is random and kept nowhere: nobody can lift the restriction afterwards. Raises
// ELLError when it cannot be protected.
QByteArray XifratNoRectificable(const QByteArray& parPdf);

std::unique_ptr<tLLEscriptorPDF> CreaEscriptorPDF(QIODevice& parDesti, const tM72Opcions& parOpcions);
std::unique_ptr<tLLLlibreCalcul> CreaLlibreXLSX(const QString& parPrimeraFulla);
std::unique_ptr<tLLLlibreCalcul> CreaLlibreXLS97(const QString& parPrimeraFulla);
