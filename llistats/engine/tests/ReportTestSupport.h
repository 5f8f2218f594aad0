#pragma once

// A scratch SQLite database with a few clients, and helpers that build banded reports and
// run a document's print loop onto recording canvases.

#include "DocumentStorage.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Printers.h"
#include "TextItems.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <memory>

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture()
    {
        db.Connect();
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE CLI (C_NUM INTEGER, C_NOMBRE VARCHAR(40), C_GRUPO VARCHAR(10), C_IMPORTE DOUBLE, "
            "C_FECHA DATE);\n"
            "INSERT INTO CLI VALUES (1, 'Ana', 'A', 10.5, '2018-03-05');\n"
            "INSERT INTO CLI VALUES (2, 'Luis', 'A', 20, '2018-03-06');\n"
            "INSERT INTO CLI VALUES (3, 'O''Neil', 'B', 1234.5, '2018-03-07');\n"
            "INSERT INTO CLI VALUES (4, 'Pep \"el\" Gran', 'B', -1.25, NULL);\n"
            "INSERT INTO CLI VALUES (5, 'Zoe', 'C', 0, '2018-03-09');\n"));
    }

    // A report of CLI ordered by number, whose first band (detail, 0.5 cm) holds the given
    // formulas; on A4 paper without margins.
    tLLInforme* Informe(tLLDocument& parDocument, const QString& parSQL = QStringLiteral("SELECT * FROM CLI ORDER BY C_NUM"))
    {
        auto* informe = new tLLInforme(&parDocument);
        informe->SQL = parSQL;
        informe->Papel.Tipo = tLLTP_DINA4;
        informe->Bandas()->fGetBanda(0)->HeightCm = 0.5;
        return informe;
    }

    static tLLFormula* Formula(tLLBanda* parBanda, const QString& parFormula, double parLeft, double parTop = 0,
                               tLLTipoCampoFormula parTipus = tLLtcpCaracter, int parAnchura = 10)
    {
        auto* formula = new tLLFormula(parBanda);
        formula->Formula = parFormula;
        formula->LeftCm = parLeft;
        formula->TopCm = parTop;
        formula->TipoCampo = parTipus;
        formula->AnchuraAlExportar = parAnchura;
        return formula;
    }

    static tLLEtiqueta* Etiqueta(tLLBanda* parBanda, const QString& parText, double parLeft)
    {
        auto* label = new tLLEtiqueta(parBanda);
        label->Textos << parText;
        label->LeftCm = parLeft;
        return label;
    }

    // The print loop onto a preview; one recorded page per page printed, by page number.
    std::map<int, QStringList> Preview(tLLDocument& parDocument, const tM72Opcions& parOpcions = {})
    {
        std::map<int, QStringList> pages;
        EXPECT_TRUE(parDocument.InicialitzaImprimir(&db, parOpcions, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
        for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
             n = parDocument.DonaSeguentPlanaaImprimir()) {
            tLLCanvasGravador canvas;
            parDocument.ImprimirPlana(n, &canvas);
            if (!canvas.Textos().isEmpty())
                pages[n] = canvas.Textos();
        }
        parDocument.FinalitzaImprimir();
        return pages;
    }

    // An export run into a buffer.
    QByteArray Export(tLLDocument& parDocument, tLLTipusDestiImpressio parDesti, const tM72Opcions& parOpcions = {})
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(parDocument.InicialitzaImprimir(&db, parOpcions, &buffer, parDesti));
        for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
             n = parDocument.DonaSeguentPlanaaImprimir())
            parDocument.ImprimirPlana(n);
        parDocument.FinalitzaImprimir();
        return buffer.data();
    }

    tM72ConnexioTemporal db;
};
