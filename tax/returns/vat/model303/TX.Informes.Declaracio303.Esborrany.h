#pragma once

// tTXB303F: the draft of model 303 (document "TXB30301"). Besides the drafts' base it gives the
// document four yes/no functions on the return being printed: the deductible VAT broken down by
// rate, the simplified-regime activities 1-2 and 3-4, and the exemption from the annual summary.

#include "DraftReportBase.h"

#include <QVariant>

#include <functional>

class tTXB303F : public TTXABSBF {
public:
    explicit tTXB303F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB303F"), AOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB303F>(); }
    // The base's work, then the four functions for a banded report part.
    bool Previ(QObject* parPart) const override;
};

// A field of the return being printed by name (raises for a field the query lacks).
using tTXCampEsborrany303 = std::function<QVariant(const QString& parCamp)>;
// DETALLE_IVA_DED: a rate field of [28] to [39] other than _7 and _16 is not zero.
bool DetallIVADeduible303(const tTXCampEsborrany303& parCamp);
// DETALLE_REG_SIM_12 (parPrimera 1) and DETALLE_REG_SIM_34 (parPrimera 3).
bool DetallRegimSimplificat303(const tTXCampEsborrany303& parCamp, int parPrimera);
// EXONERADO_DECLARACION_ANUAL.
bool ExoneratDeclaracioAnual303(const tTXCampEsborrany303& parCamp);
