#pragma once

// Model 193 (annual summary of withholdings on movable capital income): its logic half, the header
// totals (every payee row counts), the checks of a payee row, the pending-amounts row and the
// enabling of its accrual-year and pending editors.

#include "DeclarationLogic.h"

#include <QVariantMap>

class tM72Taula;

class tTXMantenimentDeclaracio193_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio193_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("193"), parContext)
    {
    }
};

bool Recalcula193(tM72Taula& parTaulaDeclaracio);

// The first refusal of a payee row (editor name -> text): 35550 no NIF (NifPerceptor), 35551 a key
// other than A to D (Clau) or a nature outside 1 to the key's maximum (Naturalesa), 35552 a
// perception type other than 1 or 2 (TipusPercepcio); 0 when it passes.
int ValidaRegistre193(const QVariantMap& parValors, QString& parEditor);

// The values a ticked "Pendiente" puts into the row (editor name -> text).
QVariantMap ValorsPendents193();
// The representative's NIF of pending amounts, accepted without a check.
inline constexpr const char* cNifPendents193 = "999999999";
// "Pendiente" and the accrual year are editable when the user may modify, no row is being added and
// the key is empty, A, B or D.
bool PendentActiu193(bool parPotModificar, bool parAfegint, const QString& parClau);

constexpr int cOperacioFinestra193 = 10134;
constexpr int cTagLlistats193 = 10164;
constexpr int cTagLlistaFitxa193 = 10212;
