/*
 * Builds the questions of a book's delete dialog and turns its answers into one deletion.
 * DefineixPreguntes gives the date questions the names under which ExecutaProces reads them back,
 * so a name must change in both places. The run gathers table, company, range and Ctrl state and
 * leaves the deletion itself to EsborraRegistresLlibreSII, whose result becomes either a count or
 * a message.
 */
#include "SII.Manteniment.DialegEsborrar.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "SII.Manteniment.Registres.h"
#include "SII.Processos.Envio.h"

namespace
{

// The title's blue, stored blue-green-red.
constexpr tM72Color cColorTitol = 0xEA7500;

// The user's working date, today without one.
QDate DataTreball(tM72DadesDeThread* parThread)
{
    const QDate data = parThread ? parThread->DataUsuari().date() : QDate();
    return data.isValid() ? data : QDate::currentDate();
}

tM72DialegDefObjecteFormulari Data(const QString& parNom, int parTag, const QDate& parData)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, parNom, parTag);
    o.TipusEdit = tData;
    o.ValorPredefinit = parData;
    return o;
}

QString Taula(const tM72Opcions& parOpcions)
{
    return parOpcions.fBuscaValorOpcio(QStringLiteral("NomTaula")).toString().trimmed();
}

} // namespace

// One static function serves every dialog; returning it by reference lets the program install its
// test by assigning to the result of this call.
std::function<bool()>& tSIIMantenimentDialegEsborrar::CtrlPremut()
{
    static std::function<bool()> premut;
    return premut;
}

tM72LisrDefArrayObjecteFormulari tSIIMantenimentDialegEsborrar::DefineixPreguntes(
    tM72DadesDeThread* parThread, const tM72Opcions& parOpcionsConstants)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.TexteLabelSenseTag =
        TexteSII(62450) + u' ' + TexteSII(parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("TagPestanya")).toInt());
    titol.Color = cColorTitol;
    if (LlibreSenseDataFacturaSII(Taula(parOpcionsConstants)))
        return {titol};
    const QDate avui = DataTreball(parThread);
    return {titol, Data(QStringLiteral("FechaInicial"), 62451, avui), Data(QStringLiteral("FechaFinal"), 62452, avui)};
}

void tSIIMantenimentDialegEsborrar::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    const tM72Opcions& o = parParametres.Opcions;
    tM72DadesDeThread* context = parParametres.Thread ? parParametres.Thread : ThreadPrincipal();
    // Cleared before the first exit, so a run that stops for want of a context does not keep the
    // count of the run before it.
    Esborrats = 0;
    if (!context)
        return;
    // The function is tested before it is called because calling an empty std::function throws
    // std::bad_function_call.
    const bool tots = CtrlPremut() && CtrlPremut()();
    const tSIIResultatEsborrarLlibre r = EsborraRegistresLlibreSII(
        context->GetConnexioEmpresa(), Taula(o), o.fBuscaValorOpcio(QStringLiteral("Empresa")).toInt(),
        o.fBuscaValorOpcio(QStringLiteral("FechaInicial")).toDate(),
        o.fBuscaValorOpcio(QStringLiteral("FechaFinal")).toDate(), tots);
    Esborrats = r.Esborrats;
    if (r.Ok)
        return;
    // The framework shows the message; the questions stay for another try or Escape.
    parParametres.Resultat = rp_ContinuaPreguntes;
    parParametres.DialegTitol = 60000;
    parParametres.DialegDescripcio = r.Error;
    parParametres.DialegBotons = mbOK;
    parParametres.ControlAEnfocar = QStringLiteral("FechaInicial");
}
