/*
 * Builds the question form for exporting one month of an invoice book, keeps the proposed file
 * name in step with the period, and turns the answers into a call to the exporter. The option
 * "FacturesEmeses" chooses the issued or received book in all three steps, so it has to be present
 * both in the constant options and in the run's options. The run leaves its outcome in
 * FitxerEscrit, and an empty path sends the user back to the questions. Messages go through one
 * interaction pointer shared by the whole program.
 */
#include "SII.Tractaments.Manteniment.ExportacioDialeg.h"

#include "DbConnection.h"
#include "DialogControlState.h"
#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"
#include "QuestionKinds.h"
#include "SII.Tractaments.Manteniment.ExportacioFactures.h"
#include "SiiDataTreball.h"

namespace
{

// Whatever is not "N" or "n" counts as issued, a missing or empty option included.
bool Emeses(const tM72Opcions& parOpcions)
{
    return parOpcions.fBuscaValorOpcio(QStringLiteral("FacturesEmeses"))
               .toString()
               .compare(u"N", Qt::CaseInsensitive) != 0;
}

tM72DialegDefObjecteFormulari Objecte(tM72DialegDefTipusObjecte parTipus, const QString& parNom, int parTag)
{
    tM72DialegDefObjecteFormulari o;
    o.Tipus = parTipus;
    o.Name = parNom;
    o.Tag = parTag;
    return o;
}

} // namespace

// Returns a reference to a function-level static, so a caller sets the pointer by assigning to the
// result. It starts null, which the exporter accepts as "show nothing", and nothing here deletes
// the object.
tSIIInteraccio*& TSIIExportacioDialeg::Interaccio()
{
    static tSIIInteraccio* interaccio = nullptr;
    return interaccio;
}

tM72LisrDefArrayObjecteFormulari TSIIExportacioDialeg::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                         const tM72Opcions& parOpcionsConstants)
{
    Q_UNUSED(parThread);
    const bool emeses = Emeses(parOpcionsConstants);
    tM72DialegDefObjecteFormulari titol = Objecte(tM72DialegDefTipusObjecteTitol, QString(), 0);
    titol.TexteLabelSenseTag = TexteSII(62500) + u' ' + TexteSII(emeses ? 62501 : 62502);
    titol.Color = 15365376;
    tM72DialegDefObjecteFormulari periode = Objecte(tM72DialegDefTipusObjectePreg, QStringLiteral("Periode"), 62505);
    periode.TipusPreg = tM72PregTXPeriodeMensual;
    periode.TipusInicialitzacioPreg = tM72iValorActual;
    periode.TeValidacioEspecial = true;
    periode.ValorPredefinit = TSIIExportacio::PeriodePerDefecte(DataTreball());
    tM72DialegDefObjecteFormulari nom = Objecte(tM72DialegDefTipusObjecteEdit, QStringLiteral("Nom_ArxiuDesti"), 62503);
    nom.Longitud = 20;
    nom.LongitudMaxima = 20;
    nom.ValorPredefinit = TSIIExportacio::NomArxiuPerDefecte(emeses);
    tM72DialegDefObjecteFormulari extensio =
        Objecte(tM72DialegDefTipusObjecteLabel, QStringLiteral("LExtensio"), 62504);
    // Past the end of the name edit, which is wider here than where the layout was drawn.
    extensio.CoordenadaX = 420;
    tM72DialegDefObjecteFormulari carpeta =
        Objecte(tM72DialegDefTipusObjecteTreeCarpetes, QStringLiteral("Carpeta_Desti"), 34206);
    carpeta.ValorPredefinit = QStringLiteral("DESKTOP\\DRIVES\\C:\\ZLINE72\\");
    carpeta.GuardarAConfiguracio = tM72tc_Si_Empresa;
    // Not a question: it carries the company number among the answers under the same name that
    // ExecutaProces reads.
    tM72DialegDefObjecteFormulari empresa =
        Objecte(tM72DialegDefTipusObjecteValorConstant, QStringLiteral("NumeroEmpresa"), 0);
    empresa.ValorPredefinit = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa"));
    return {titol, periode, nom, extensio, carpeta, empresa};
}

bool TSIIExportacioDialeg::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                              const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                                              QString& parMissatge)
{
    tM72TrarDef::ValidaCanviControl(parControl, parThread, parOpcions, parOpcionsResposta, parMissatge);
    // A new period replaces the proposed name, even one the user had typed: with "03" the issued
    // book becomes FEMITIDAS03. The change travels in parOpcionsResposta, as parOpcions is
    // read-only.
    if (parControl.Nom.compare(u"Periode", Qt::CaseInsensitive) == 0)
        parOpcionsResposta.fPosaValorOpcio(
            QStringLiteral("Nom_ArxiuDesti"),
            TSIIExportacio::NomArxiuPerDefecte(
                Emeses(parOpcions), parOpcions.fBuscaValorOpcio(QStringLiteral("Periode")).toString().trimmed()));
    return true;
}

void TSIIExportacioDialeg::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    const tM72Opcions& o = parParametres.Opcions;
    tSIIRespostesExportacio respostes;
    respostes.FacturesEmeses = Emeses(o);
    respostes.NumeroEmpresa = o.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")).toInt();
    respostes.Periode = o.fBuscaValorOpcio(QStringLiteral("Periode")).toString().trimmed();
    respostes.CarpetaDesti = o.fBuscaValorOpcio(QStringLiteral("Carpeta_Desti")).toString();
    respostes.NomArxiuDesti = o.fBuscaValorOpcio(QStringLiteral("Nom_ArxiuDesti")).toString().trimmed();
    tM72DadesDeThread* context = parParametres.Thread ? parParametres.Thread : ThreadPrincipal();
    // Cleared before the context check, so that a run that stops early does not leave the path of
    // the previous one.
    FitxerEscrit.clear();
    if (!context)
        return;
    FitxerEscrit =
        TSIIExportacio::ExecutaProces(respostes, context->Exercici(), context->GetConnexioEmpresa(), Interaccio());
    // An empty path covers refused answers, a month without records and a failed write alike; the
    // exporter has already reported which.
    parParametres.Resultat = FitxerEscrit.isEmpty() ? rp_ContinuaPreguntes : rp_Ok;
}
