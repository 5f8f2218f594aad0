#pragma once

// tTXB184F: the draft of model 184 (document "TXB18401"). Besides the drafts' base it tells the
// document whether the return has rents and members (variables HAY_RENTAS and HAY_MIEMBROS) and
// gives it CLAVE(key, position), the box label of a rent's amount, and IMPORTE(key, position), that
// amount of the current row.

#include "DraftReportBase.h"

#include <optional>
#include <utility>

class DbConnection;

class tTXB184F : public TTXABSBF {
public:
    explicit tTXB184F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB184F"), AOwner) { }
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB184F>(); }
    bool Previ(QObject* parPart) const override;
};

// Whether the return the answers name ("NumeroEmpresa", "Periodo", "Declaraciones" "C" for the
// company's latest number unless "Fecha" names a presentation date, else 0) has rents and members;
// none without that return.
std::optional<std::pair<bool, bool>> HiHaRendesIMembres184(DbConnection& parConnexio, const tM72Opcions& parOpcions);

void InstallaEsborrany184();
