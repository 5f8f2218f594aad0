#pragma once

// tTXB347F: the draft of model 347 (document "TXB34701"). Besides the drafts' base it gives the
// document the counts of declared parties and properties of the return (variables PERSONAS and
// ALQUILERES).

#include "DraftReportBase.h"

#include <QStringList>

#include <optional>
#include <utility>

class DbConnection;

class tTXB347F : public TTXABSBF {
public:
    explicit tTXB347F(QObject* AOwner = nullptr) : TTXABSBF(QStringLiteral("tTXB347F"), AOwner) {}
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB347F>(); }
    bool Previ(QObject* parPart) const override;
};

// D_001 and D_003 of the return the answers name ("NumeroEmpresa", "Periodo" padded to two,
// "Declaraciones" "C" for declaration 1, else 0) from the header table; none without that return.
std::optional<std::pair<qint32, qint32>> ComptadorsEsborrany(DbConnection& parConnexio, const QString& parTaula,
                                                            const tM72Opcions& parOpcions);
// Registers the two counts as the report variables parNoms of a banded report part.
void AfegeixComptadorsEsborrany(QObject* parPart, const QString& parTaula, const QStringList& parNoms);
