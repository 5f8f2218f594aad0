#pragma once

// Model 180 (annual summary of withholdings on rents of urban property): its logic half, the
// header totals computed from the landlords' rows, the cross-check against the year's model 115
// returns, the checks of a new payee row and the postal code's form, without the window.

#include "DeclarationLogic.h"

#include <QVariantMap>

class tM72Taula;

class tTXMantenimentDeclaracio180_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio180_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("180"), parContext)
    {
    }
};

// [01] payee rows, [02] their bases, [03] their withholdings; false when nothing changed.
bool Recalcula180(tM72Taula& parTaulaDeclaracio);

// The year's last model 115 return of each period added up against [02] and [03]: 31732 when
// both agree, 31733 when the company has no model 115 return, 31734 when they differ.
int ComprovaAmb115(DbConnection& parConnexio, int parEmpresa, const QVariant& parBase, const QVariant& parRetencio);

// The first refusal of a new payee row (editor name -> text): 31720 no NIF (NifPerceptor),
// 31721 modality not 1 or 2 (Modalidad), 31722 situation not 1 to 3 (Situacio), 31731 no
// municipality code (CodMun); 0 when it passes.
int ValidaNouPerceptor180(const QVariantMap& parValors, QString& parEditor);

// A postal code padded on the left with zeros to 5 digits; a blank one empty.
QString CodiPostal180(const QString& parText);

// Operation numbers of the model's window, report group and draft sheet.
constexpr int cOperacioFinestra180 = 10127;
constexpr int cTagLlistats180 = 10157;
constexpr int cTagLlistaFitxa180 = 10082;
