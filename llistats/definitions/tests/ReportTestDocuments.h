#pragma once

// The fixed report of the tests: the companies of TXEMP that a condition selects, each row
// with the company's name and, when given, a title label before it.

#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "TextItems.h"

inline QByteArray DocumentEmpreses(const QString& parCondicio, const QString& parTitol = QString())
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    informe->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP WHERE ") + parCondicio
                   + QStringLiteral(" ORDER BY E_NUMERO");
    informe->Papel.Tipo = tLLTP_DINA4;
    tLLBanda* banda = informe->Bandas()->fGetBanda(0);
    banda->HeightCm = 1;
    if (!parTitol.isEmpty()) {
        auto* titol = new tLLEtiqueta(banda);
        titol->Textos << parTitol;
        titol->WidthCm = 6;
        titol->HeightCm = 0.5;
    }
    auto* nom = new tLLFormula(banda);
    nom->Formula = QStringLiteral("E_NOMBRE");
    nom->LeftCm = parTitol.isEmpty() ? 0 : 7;
    nom->WidthCm = 8;
    nom->HeightCm = 0.5;
    return TexteDocumentDefinicio(document);
}
