#include "M61MACRO.Textos.h"

#include "M72.Macros.h"

std::optional<EsdevenimentsMacro> EsdevenimentsTexteMacroM61(const QString& parText, bool parShiftEsquerre,
                                                             bool parShiftDret)
{
    const tM72EventsMacro events = tM72Macro::TransformaStringAMacro(parText, parShiftEsquerre, parShiftDret);
    if (events.size() > kMaximEsdevenimentsMacro)
        return std::nullopt;
    EsdevenimentsMacro esdeveniments;
    esdeveniments.reserve(events.size());
    for (const tM72EventMacro& e : events)
        esdeveniments.append({e.Message, e.ParamL, e.ParamH, e.Time, 0});
    return esdeveniments;
}

QString DescripcioEsdevenimentsMacro(const EsdevenimentsMacro& parCarregats)
{
    // Read from the added Shift release to the last recorded event: the current tables' reader
    // leaves its last three events unread, so one more follows the two added releases.
    tM72EventsMacro events;
    events.reserve(parCarregats.size() + 1);
    for (const EsdevenimentMacro& e : parCarregats)
        events.append({e.Missatge, e.Parametre1, e.Parametre2, e.Temps});
    events.append(tM72EventMacro{});
    return tM72Macro::TransformaMacroAString(events);
}

QString DescripcioMacro(const QString& parNom, bool parServidor)
{
    const TCarregaMacro carrega = CarregaFitxerMacro(parNom, parServidor);
    if (carrega.Estat != TCarregaMacro::tEstat::Carregada)
        return QString();
    return DescripcioEsdevenimentsMacro(carrega.Esdeveniments);
}
