/*
 * Asks which company holds the modules activities of a given company and with what share, and
 * stores the answer in its TXEMP row. PropostaSocietat131 reads the stored pair and fills in
 * defaults, DefineixPreguntes shows it in the dialog, and ExecutaProces checks the answer and
 * saves it through GravaDadesSocietat131. DefineixPreguntes must run before ExecutaProces, because
 * it sets the fEmpresa that the save uses.
 */
#include "TX.ProcessosImportacioModuls131.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Missatges.h"
#include "Money.h"

// Until a function is assigned here, DemanaDadesSocietatModuls goes on without asking. Returning
// false cancels.
std::function<bool(const tM72Opcions& parProposta)> OnDemanaDadesSocietat131;

namespace {

constexpr tM72Color cColorTitol = 15365376;
// These control names are also the keys under which ExecutaProces finds the answers; they differ
// from the proposal keys "Empresa_Sociedad" and "Porcentaje_Sociedad".
const QString cEmpresaSoc = QStringLiteral("Empresa_Soc");
const QString cPorcentajeSoc = QStringLiteral("Porcentaje_Soc");

void Refusa(tM72ParemetresProces& p, int parText)
{
    // Keeps the dialog on its questions with a message and the focus on the company field, so the
    // user can correct the answer and try again.
    p.Resultat = rp_ContinuaPreguntes;
    p.DialegTitol = 100;
    p.DialegDescripcio = parText;
    p.DialegBotons = mbOK;
    p.ControlAEnfocar = cEmpresaSoc;
}

}  // namespace

tM72Opcions PropostaSocietat131(DbConnection& parConnexio, int parEmpresa)
{
    tM72Opcions fila;
    DonaValorsSQLAOpcions(QStringLiteral("SELECT E_NUMERO,E_131_NMOD,E_131_POR FROM TXEMP WHERE E_NUMERO=:pEmpresa"),
                          DbParams({{QStringLiteral("pEmpresa"), parEmpresa}}), &parConnexio, fila, false);
    tM72Opcions proposta;
    // An empty set tells the caller that the company has no row, which is different from a row
    // with blank fields.
    if (fila.Count() == 0)
        return proposta;
    const QString societat = fila.fBuscaValorOpcio(QStringLiteral("E_131_NMOD")).toString().trimmed();
    const Money percentatge = Money::fromVariant(fila.fBuscaValorOpcio(QStringLiteral("E_131_POR")));
    proposta.fPosaValorOpcio(QStringLiteral("Empresa"), parEmpresa);
    // A blank partnership means the company itself, and a zero share means 100. Company 7 with
    // both blank is proposed as 7 and 100.
    proposta.fPosaValorOpcio(QStringLiteral("Empresa_Sociedad"), societat.isEmpty() ? parEmpresa : societat.toInt());
    proposta.fPosaValorOpcio(QStringLiteral("Porcentaje_Sociedad"),
                             (percentatge.isZero() ? Money(100) : percentatge).toVariant());
    return proposta;
}

bool GravaDadesSocietat131(DbConnection& parConnexio, int parEmpresa, const QString& parSocietat,
                           const QVariant& parPercentatge)
{
    // The reverse of the proposal: the company's own number is stored as blank. The comparison is
    // numeric, so "007" also counts as company 7.
    const QString societat = parSocietat.trimmed().toInt() == parEmpresa ? QString() : parSocietat.trimmed();
    // The WHERE clause leaves the row alone when both values are already stored. COALESCE is
    // needed because comparing a null with <> would not be true, and a first value would then not
    // be saved.
    return ExecutaSQLAmbOpcions(
        {QStringLiteral("UPDATE TXEMP SET E_131_NMOD=:Empresa_Sociedad,E_131_POR=:Porcentaje_Sociedad "
                        "WHERE (E_NUMERO=:Empresa) AND ((COALESCE(E_131_NMOD,'')<>:Empresa_Sociedad) OR "
                        "(COALESCE(E_131_POR,0)<>:Porcentaje_Sociedad))")},
        DbParams({{QStringLiteral("Empresa"), parEmpresa},
                  {QStringLiteral("Empresa_Sociedad"), societat},
                  {QStringLiteral("Porcentaje_Sociedad"), Money::fromVariant(parPercentatge).toVariant()}}),
        &parConnexio);
}

tM72LisrDefArrayObjecteFormulari tTXProcessosImportacioModuls131::DefineixPreguntes(tM72DadesDeThread*,
                                                                                    const tM72Opcions& parOpcionsConstants)
{
    // Kept for ExecutaProces, whose options are read there for the two answers alone.
    fEmpresa = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("Empresa")).toInt();
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 28400;
    titol.Color = cColorTitol;

    tM72DialegDefObjecteFormulari societat;
    societat.Tipus = tM72DialegDefTipusObjectePreg;
    societat.Name = cEmpresaSoc;
    societat.Tag = 28401;
    societat.TipusPreg = tM72PregTXEmpresaAmbModuls;
    societat.TipusInicialitzacioPreg = tM72iValorActual;
    // Starts from the stored or default company, so accepting the dialog unchanged keeps the
    // current choice.
    societat.ValorPredefinit = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("Empresa_Sociedad"));

    tM72DialegDefObjecteFormulari percentatge;
    percentatge.Tipus = tM72DialegDefTipusObjecteEdit;
    percentatge.Name = cPorcentajeSoc;
    percentatge.Tag = 28402;
    percentatge.TipusEdit = tNumericPositiu;
    percentatge.Longitud = 6;
    percentatge.LongitudDecimals = 2;
    percentatge.Minim = 0;
    percentatge.Maxim = 100;
    percentatge.ValorPredefinit = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("Porcentaje_Sociedad"));
    return {titol, societat, percentatge};
}

void tTXProcessosImportacioModuls131::ExecutaProces(tM72ParemetresProces& p)
{
    // The base step runs first; the result set below depends on this class's own checks.
    tM72TrarDef::ExecutaProces(p);
    const QString societat = p.Opcions.fBuscaValorOpcio(cEmpresaSoc).toString().trimmed();
    // A blank answer is refused here, before saving, because GravaDadesSocietat131 would store it
    // as the company itself.
    if (societat.isEmpty())
        return Refusa(p, 28403);
    // Uses the process's own context when there is one and falls back to the main one; with
    // neither, the answer is refused as not saved.
    tM72DadesDeThread* context = p.Thread ? p.Thread : ThreadPrincipal();
    if (!context
        || !GravaDadesSocietat131(context->GetConnexioEmpresa(), fEmpresa, societat, p.Opcions.fBuscaValorOpcio(cPorcentajeSoc)))
        return Refusa(p, cTextSocietatNoGravada131);
    p.Resultat = rp_Ok;
}
