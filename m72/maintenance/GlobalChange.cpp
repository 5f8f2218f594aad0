/*
 * Sets one column of many rows to an SQL expression in two stages. The value is first tried in an
 * UPDATE that matches no row, then the condition is put together and its rows counted, and the
 * statement is kept for running. The constructor turns the filter's marks into named parameters,
 * so the count and the update share one parameter set. Executa has nothing to run until Prepara
 * has returned crConfirmar, and both check the permission.
 */
#include "GlobalChange.h"

#include "DbConnection.h"
#include "GlobalEditColumns.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.GLOB.h"

namespace {

// Blank parts are skipped, so with nothing to filter on the text stays empty, without a WHERE.
// "A=1" and then "B=2" give "WHERE (A=1) AND (B=2)"; the parentheses keep an OR inside one part
// from reaching the others.
void AfegeixCondicio(QString& parCondicio, const QString& parPart)
{
    if (parPart.trimmed().isEmpty())
        return;
    parCondicio += (parCondicio.isEmpty() ? QStringLiteral("WHERE (") : QStringLiteral(" AND (")) + parPart + u')';
}

}  // namespace

TM72CanviGlobal_B::TM72CanviGlobal_B(const QString& parTaula, const QString& parCamp, const QString& parFiltre,
                                     tM72DadesDeThread* parContext, const QVariantList& parValorsFiltre)
    : fTaula(parTaula.trimmed()), fCamp(parCamp.trimmed()), fContext(parContext)
{
    // Named, so that a mark the supervisor's own condition may hold does not take their place.
    fFiltre = NomenaMarquesSQL(parFiltre, [&](int parNumero) {
        const QString nom = QStringLiteral("pFILTRE%1").arg(parNumero);
        // Marks count from 1 and the list from 0; a mark beyond the list gets an invalid QVariant.
        fParametres.fPosaValorOpcio(nom, parValorsFiltre.value(parNumero - 1));
        return u':' + nom;
    });
    // Without a context the table number stays -1, and Permes refuses before it would use the
    // context.
    if (Context())
        fNumTaula = Context()->QuinaTaulaEs(fTaula);
}

tM72DadesDeThread* TM72CanviGlobal_B::Context() const
{
    return fContext ? fContext : ThreadPrincipal();
}

DbConnection* TM72CanviGlobal_B::Connexio() const
{
    const tM72DefTaula& def = Context()->Taules.at(fNumTaula);
    return def.TipusBaseDades == tM72BD_Empresa ? &Context()->GetConnexioEmpresa() : &Context()->ConnexioComu();
}

bool TM72CanviGlobal_B::Permes() const
{
    if (fNumTaula < 0)
        return false;
    const bool supervisor = GLOB() ? GLOB()->EsSupervisor() : Context()->EsSupervisorReal();
    if (!supervisor)
        return false;
    const tM72DefTaula& def = Context()->Taules.at(fNumTaula);
    const int index = def.DefCamps ? def.DefCamps->IndexOf(fCamp) : -1;
    return index >= 0 && def.DefCamps->Items(index)->Acces == d_Total;
}

TM72CanviGlobal_B::tResultat TM72CanviGlobal_B::Prepara(const QString& parValor, const QString& parCondicions)
{
    fCompta = 0;
    // Emptied before the first test: a Prepara that ends early leaves Executa no statement from an
    // earlier call.
    fUpdate.clear();
    if (!Permes())
        return crNoPermes;
    if (parValor.trimmed().isEmpty() && parCondicions.trimmed().isEmpty())
        return crRes;
    const tM72DefTaula& def = Context()->Taules.at(fNumTaula);
    const tM72DefinicioCamp& camp = *def.DefCamps->Items(def.DefCamps->IndexOf(fCamp));
    DbConnection* connexio = Connexio();

    QString valor = AfegeixCoalesceSQL(parValor, fNumTaula);
    if (camp.Tipus == tData || camp.Tipus == tDataHora)
        valor = ConverteixDatesSQL(valor);
    const QString update = QStringLiteral("UPDATE ") + def.Nom + QStringLiteral(" SET ") + camp.NomCamp + u'=' + valor;
    // WHERE (1=2) matches no row, so the engine checks the expression against the column without
    // changing data.
    if (!ExecutaScriptSQL({update + QStringLiteral(" WHERE (1=2)")}, connexio))
        return crValorErroni;

    QString condicio;
    if (def.Nom.compare(QLatin1String("KVART"), Qt::CaseInsensitive) == 0)
        AfegeixCondicio(condicio, QStringLiteral("A_CODIGO<>'0'"));
    AfegeixCondicio(condicio, ConverteixDatesSQL(parCondicions));
    AfegeixCondicio(condicio, fFiltre);
    QString expressio;
    // FnActiva is called for the SQL it leaves in expressio; the comma drops its result.
    if (camp.FnActiva && (camp.FnActiva(camp.NomCamp, true, expressio, {}, {}), true))
        AfegeixCondicio(condicio, expressio);
    if (camp.FnValida) {
        QString sqlValida;
        QString valorValida;
        camp.FnValida(camp.NomCamp, true, sqlValida, valorValida, false);
        // Each "&" becomes the new value: "&>0" with the value "PREU*2" filters on "PREU*2>0".
        AfegeixCondicio(condicio, sqlValida.replace(u'&', valor));
    }

    try {
        tM72ArrayOfVariant valors;
        DonaValorsSQL(QStringLiteral("SELECT COUNT(*) FROM ") + def.Nom + u' ' + condicio, fParametres, connexio, valors);
        fCompta = valors.isEmpty() ? 0 : valors.first().toInt();
    } catch (const std::exception&) {
        if (connexio->InTransaction())
            connexio->Rollback();
        return crCondicioErronia;
    }
    if (fCompta == 0)
        return crCapFila;
    fUpdate = update + u' ' + condicio;
    return crConfirmar;
}

bool TM72CanviGlobal_B::Executa()
{
    if (fUpdate.isEmpty() || !Permes())
        return false;
    return ExecutaSQLAmbOpcions({fUpdate}, fParametres, Connexio());
}
