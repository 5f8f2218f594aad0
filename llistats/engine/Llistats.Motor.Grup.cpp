#include "Llistats.Motor.Grup.h"

#include "Llistats.Motor.Informe.h"

tLLGrupo::tLLGrupo(QObject* parOwner) : tLLComponent(parOwner) {}

namespace {

bool mateixValor(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText || bText)
        return aText && bText && a.toString() == b.toString();
    return a.toDouble() == b.toDouble();
}

}  // namespace

bool tLLGrupo::TestHiHaCanviGrup()
{
    auto* informe = parent() ? dynamic_cast<tLLInforme*>(parent()->parent()) : nullptr;
    if (!informe)
        return false;
    bool changed = false;
    try {
        const QVariant value = informe->AvaluaFormula(FormulaCambio, Formula_NumExpressio);
        if (FormulaIndicaValor) {
            changed = !mateixValor(value, fValorAnteriorResultatFormula);
            if (changed)
                fValorAnteriorResultatFormula = value;
        } else {
            changed = value.toBool();
        }
    } catch (const EM72Error&) {
        changed = false;
    }
    HiHaHagutCanviGrup = changed;
    return changed;
}

void tLLGrupo::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("NombreGrupo"), NombreGrupo);
    parEscriptor.Texte(QStringLiteral("FormulaCambio"), FormulaCambio);
    parEscriptor.Boolea(QStringLiteral("FormulaIndicaValor"), FormulaIndicaValor, true);
}

bool tLLGrupo::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("NombreGrupo"))
        NombreGrupo = parValor.ComTexte();
    else if (parNom == QLatin1String("FormulaCambio"))
        FormulaCambio = parValor.ComTexte();
    else if (parNom == QLatin1String("FormulaIndicaValor"))
        FormulaIndicaValor = parValor.ComBoolea();
    else
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    return true;
}

tLLGrupos::tLLGrupos(QObject* parOwner) : tLLComponent(parOwner) {}

int tLLGrupos::BuscaIdxGrup(const QString& parNom) const
{
    const QList<tLLGrupo*> groups = Components<tLLGrupo>();
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i]->NombreGrupo.toLower() == parNom.toLower())
            return i;
    return -1;
}

QString TreuDigitsFinals(const QString& parText)
{
    qsizetype end = parText.size();
    while (end > 0 && parText.at(end - 1).isDigit())
        --end;
    return parText.left(end);
}
