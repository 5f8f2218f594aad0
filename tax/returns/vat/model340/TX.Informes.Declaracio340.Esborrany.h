#pragma once

// tTXB340F: the draft of model 340 (document "TXB34001"). Besides the drafts' base it gives the
// document the record counts of the four books (variables FE, FR, BV and OI) and the function
// ES_CLAVE_CRITERIO_CAJA, which tells the cash-basis operation keys.

#include "DraftReportBase.h"

#include <array>
#include <optional>

class DbConnection;

class tTXB340F : public TTXABSBF {
public:
    explicit tTXB340F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB340F"), AOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB340F>(); }
    // The base's work, then the variables and the function for a banded report part.
    bool Previ(QObject* parPart) const override;
};

// A key of the cash-basis regime: the text occurs within "Z12345678"; an empty one is none.
bool EsClauCriteriCaixa340(const QString& parClau);

// The record counts of books A to D of the return the answers name ("NumeroEmpresa",
// "Periodo", "Declaraciones" "C" for declaration 1, else 0); none without that return.
std::optional<std::array<qint32, 4>> ComptadorsLlibres340(DbConnection& parConnexio, const tM72Opcions& parOpcions);
