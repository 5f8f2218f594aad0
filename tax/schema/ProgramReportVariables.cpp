#include "ProgramReportVariables.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "Money.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace {

// The line width CANT_LETRAS asks the amount in words for.
constexpr int cAmpladaCantLletres = 55;

bool EsNumeric(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda || parTipus == tSubcompte;
}

// Letterhead and mail-footer memos are whole documents, not values for a formula.
bool EsMembrete(const QString& parCamp)
{
    static const QStringList membretes = {"I_MEMBRETE", "I_MEMBRTXT", "I_MEMBRCAR", "I_PIEEMAIL", "I_MEMBRFAX"};
    return membretes.contains(parCamp.toUpper());
}

enum class tOrigen { INI, USU };

void afegeixCamp(tLLAvaluador& parAvaluador, const tM72DefinicioCamp& parCamp, const QVariant& parValor,
                 tOrigen parOrigen)
{
    const QString& nom = parCamp.NomCamp;
    switch (parCamp.Tipus) {
    case tCaracter:
        parAvaluador.AfegeixVariable(nom, parValor.toString());
        break;
    case tMemorandum:
        if (parOrigen == tOrigen::USU || !EsMembrete(nom))
            parAvaluador.AfegeixVariable(nom, parValor.toString());
        break;
    case tData:
    case tHora:
    case tDataHora:
        parAvaluador.AfegeixVariable(nom, ValorReal(parValor));
        break;
    case tBoolea:
        break;
    default:
        if (!EsNumeric(parCamp.Tipus))
            break;
        if (parOrigen == tOrigen::USU || parCamp.Decimals > 0)
            parAvaluador.AfegeixVariable(nom, ValorReal(parValor));
        else
            parAvaluador.AfegeixVariable(nom, qint32(std::llround(ValorReal(parValor))));
        break;
    }
}

const tM72DefinicioCamps* campsDe(tM72DadesDeThread& parContext, const QString& parTaula)
{
    const int index = parContext.QuinaTaulaEs(parTaula);
    return index < 0 ? nullptr : parContext.Taules[index].DefCamps.get();
}

void fnCantLetras(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    auto* propietari = static_cast<QObject*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
    auto* informe = dynamic_cast<tLLInforme*>(propietari);
    if (!informe) {
        parResultat.clear();
        return;
    }
    parResultat = ImportEnLletresIdioma(XprInteger(parArgs, 1), cAmpladaCantLletres, informe->NumeroIdioma,
                                        Money::fromDouble(XprReal(parArgs, 0)));
}

}  // namespace

void AfegeixVariablesINIAvaluador(tLLAvaluador& parAvaluador, tM72DadesDeThread& parContext)
{
    const tM72DefinicioCamps* camps = campsDe(parContext, tM72Idioma::IdentitatPrograma().Programa2 + QStringLiteral("INI"));
    if (!camps)
        return;
    for (int i = 0; i < camps->Count(); ++i) {
        const tM72DefinicioCamp& camp = *(*camps)[i];
        afegeixCamp(parAvaluador, camp, parContext.ValorINI(camp.NomCamp), tOrigen::INI);
    }
}

void AfegeixVariablesUSUAvaluador(tLLAvaluador& parAvaluador, tM72DadesDeThread& parContext)
{
    const tM72DefinicioCamps* camps = campsDe(parContext, QStringLiteral("USUARIOS"));
    if (!camps)
        return;
    for (int i = 0; i < camps->Count(); ++i) {
        const tM72DefinicioCamp& camp = *(*camps)[i];
        if (camp.Acces != d_No)
            afegeixCamp(parAvaluador, camp, parContext.ValorUSU(camp.NomCamp), tOrigen::USU);
    }
}

void InicialitzaAvaluadorPrograma(tLLAvaluador* parAvaluador, tM72DadesDeThread* parContext)
{
    if (!parAvaluador)
        return;
    if (parContext) {
        AfegeixVariablesINIAvaluador(*parAvaluador, *parContext);
        AfegeixVariablesUSUAvaluador(*parAvaluador, *parContext);
    }
    TFunctionRecord record;
    tLLAvaluador::FunctionRecordPredefinit(record);
    record.Name = QStringLiteral("CANT_LETRAS");
    record.ResultType = rdtString;
    record.InputDataTypes = {rdtDouble, rdtInteger};
    record.SFunctionAddr = fnCantLetras;
    parAvaluador->AfegeixFuncio(record, parAvaluador->parent());
}
