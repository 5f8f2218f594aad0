#pragma once

// Both evaluators' results written alike, so that tables of cases compare them as texts: a
// text in quotes, a number with its kind, a Boolean, "error" and the old number.

#include "Avaluador.h"
#include "Llistats.Motor.Avaluador.h"

#include <QVariant>

inline QString RenderValorAntic(const TValorAval& v)
{
    switch (v.Tipus()) {
    case TTipusVariant::Empty: return QStringLiteral("Empty");
    case TTipusVariant::Null: return QStringLiteral("Null");
    case TTipusVariant::Text: return u'\'' + v.Texte() + u'\'';
    case TTipusVariant::Boolean: return v.EnterCru() ? QStringLiteral("true") : QStringLiteral("false");
    case TTipusVariant::Date: return QStringLiteral("Date ") + QString::number(v.RealCru(), 'g', 15);
    case TTipusVariant::Double:
    case TTipusVariant::Single: return QString::number(v.RealCru(), 'g', 15) + QStringLiteral(" Double");
    case TTipusVariant::Integer: return QString::number(v.EnterCru()) + QStringLiteral(" Integer");
    case TTipusVariant::Word: return QString::number(v.EnterCru()) + QStringLiteral(" Word");
    case TTipusVariant::Byte: return QString::number(v.EnterCru()) + QStringLiteral(" Byte");
    default: return QString::number(v.EnterCru()) + QStringLiteral(" kind ") + QString::number(int(v.Tipus()));
    }
}

// The old evaluator's answer to a formula, or "error <number>".
inline QString AvaluaAntic(TAvaluadorBasic& parAvaluador, const QString& parFormula)
{
    try {
        parAvaluador.SetFormula(parFormula);
        parAvaluador.Avalua();
        return RenderValorAntic(parAvaluador.Resultat());
    } catch (const TAvalException& e) {
        return QStringLiteral("error ") + QString::number(e.Codi);
    } catch (const std::exception&) {
        return QStringLiteral("error ") + QString::number(parAvaluador.CodiError);
    }
}

// The current report engine's answer, or "error".
inline QString AvaluaActual(const QString& parFormula)
{
    try {
        tLLAvaluador avaluador;
        const int n = avaluador.Compila(parFormula);
        avaluador.Avalua(n);
        const QVariant v = avaluador.Resultat(n);
        switch (v.typeId()) {
        case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15) + QStringLiteral(" Double");
        case QMetaType::Int: return QString::number(v.toInt()) + QStringLiteral(" Integer");
        case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        default: return u'\'' + v.toString() + u'\'';
        }
    } catch (const std::exception&) {
        return QStringLiteral("error");
    }
}
