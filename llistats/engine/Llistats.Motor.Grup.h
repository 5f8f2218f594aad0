#pragma once

// Groups of a banded report: an expression whose change (or whose own true value) makes
// the group headers and footers of that group due.

#include "Llistats.Motor.Item.h"

class tLLGrupo : public tLLComponent {
public:
    explicit tLLGrupo(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLGrupo"); }

    QString NombreGrupo;
    QString FormulaCambio;
    bool FormulaIndicaValor = true;

    int Formula_NumExpressio = -1;
    QVariant fValorAnteriorResultatFormula;
    bool HiHaHagutCanviGrup = false;
    qint32 ContadorCanvisGrup = 0;

    // Only for a group of a banded report; any error gives false.
    bool TestHiHaCanviGrup();

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
};

class tLLGrupos : public tLLComponent {
public:
    explicit tLLGrupos(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLGrupos"); }

    int Count() const { return int(Components<tLLGrupo>().size()); }
    tLLGrupo* fGetGrupo(int parIndex) const { return Components<tLLGrupo>().value(parIndex); }
    tLLGrupo* Add() { return new tLLGrupo(this); }
    // Case-insensitive; -1 when none.
    int BuscaIdxGrup(const QString& parNom) const;
};

// The text without its trailing digits.
QString TreuDigitsFinals(const QString& parText);
