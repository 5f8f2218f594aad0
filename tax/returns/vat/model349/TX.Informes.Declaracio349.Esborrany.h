#pragma once

// tTXB349F: the draft of model 349 (document "TXB34901"). Besides the drafts' base it gives the
// document the counts of operators and of rectified operators of the return (variables
// OPERADORES and RECTIFICADOS).

#include "DraftReportBase.h"

class tTXB349F : public TTXABSBF {
public:
    explicit tTXB349F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB349F"), AOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB349F>(); }
    bool Previ(QObject* parPart) const override;
};
