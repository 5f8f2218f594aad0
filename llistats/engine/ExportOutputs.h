#pragma once

// The export outputs a print run writes to besides plain streams: a PDF writer and a
// spreadsheet workbook. Their writers need Qt Gui and spreadsheet libraries, so the engine
// knows them through these interfaces and a factory the render library installs once at
// start-up (PosaFabricaExportacions).

#include "Llistats.Motor.Canvas.h"
#include "M72.Defs.Tipus.h"

#include <QDate>
#include <QIODevice>
#include <QImage>
#include <QSizeF>

#include <functional>
#include <memory>

class tLLEscriptorPDF {
public:
    virtual ~tLLEscriptorPDF() = default;
    // A new page of that size; the canvas lives until the page ends.
    virtual tLLCanvas* ComencaPlana(double parAmpladaCm, double parAlcadaCm) = 0;
    virtual void AcabaPlana() = 0;
    // Page parPlana (from 0) of the PDF document parPdf placed next, unchanged (its own size,
    // text and drawings); false when the writer cannot, and the caller then draws the page.
    virtual bool AfegeixPlanaPDF(const QByteArray& parPdf, int parPlana) { return false; }
    // Writes the document to its stream.
    virtual void Acaba() = 0;
    // Drops what was drawn; nothing is written.
    virtual void Abandona() = 0;
};

class tLLLlibreCalcul {
public:
    virtual ~tLLLlibreCalcul() = default;
    virtual int NombreFulles() const = 0;
    virtual void AfegeixFulla(const QString& parNom) = 0;
    // Cells of the last sheet.
    virtual void EscriuTexte(int parFila, int parColumna, const QString& parTexte) = 0;
    virtual void EscriuNumero(int parFila, int parColumna, double parValor) = 0;
    virtual void EscriuData(int parFila, int parColumna, const QDate& parData) = 0;
    // The column of the last sheet shows dates as "dd/mm/yyyy".
    virtual void FormatDataColumna(int parColumna) = 0;
    // Columns 0..parColumnes-1 of the last sheet take the width of their contents; with
    // parAmpliaDates those showing dates are then a quarter wider.
    virtual void AmpladaAutomatica(int parColumnes, bool parAmpliaDates) = 0;
    // Writes the workbook.
    virtual void Desa(QIODevice& parDesti) = 0;
};

// A PDF document read for its pages: their count and size, and each drawn as a picture.
class tLLLectorPDF {
public:
    virtual ~tLLLectorPDF() = default;
    virtual int NombrePlanes() const = 0;
    // Width and height in centimetres.
    virtual QSizeF MidaPlanaCm(int parPlana) const = 0;
    virtual QImage Renderitza(int parPlana, const QSize& parMidaPixels) = 0;
};

struct tLLFabricaExportacions {
    std::function<std::unique_ptr<tLLEscriptorPDF>(QIODevice& parDesti, const tM72Opcions& parOpcions)> PDF;
    std::function<std::unique_ptr<tLLLlibreCalcul>(bool parExcel97, const QString& parPrimeraFulla)> LlibreCalcul;
    // Null when the bytes are no PDF document it can read (parError says why).
    std::function<std::unique_ptr<tLLLectorPDF>(const QByteArray& parPdf, QString& parError)> LectorPDF;
};

void PosaFabricaExportacions(const tLLFabricaExportacions& parFabrica);
const tLLFabricaExportacions& FabricaExportacions();
