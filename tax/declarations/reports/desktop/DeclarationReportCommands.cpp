/*
 * Opens the declaration lists and modal questions by packing the caller's arguments into an option
 * set and, for the questions, reading the answer back from options once the window closes with OK.
 * InstallaGrupsInformsDeclaracions instead wires global state: it sets the message and download
 * hooks of EntornTelematic() and registers a factory for each report group under its menu tag.
 */
#include "DeclarationReportCommands.h"

#include "ComputedPeriodsReport.h"
#include "DeclarationKindDialog.h"
#include "DraftReportBase.h"
#include "M72.Defs.Impressores.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "TX.Informes.Declaracions.h"
#include "FilingRecordHelpers.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "ObservationsWindow.h"
#include "OperationProgressWindow.h"

#include <QCoreApplication>

void ObrePeriodesCalculats(const QString& parModel, int parEmpresa, int parOperacio)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("{PreviewDirecto}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("Declaracion"), parModel);
    // Company 0 is passed on like any other number; a negative one leaves the option out.
    if (parEmpresa >= 0)
        opcions.fPosaValorOpcio(QStringLiteral("Empresa"), QString::number(parEmpresa));
    ObreDefinicioLlistaAmbOpcions(TTXLlistaPeriodesCalculatsDef(), parOperacio, 0, opcions);
}

void ObreEsborranyDeclaracio(const QString& parModel, int parOperacio, const tM72Opcions& parOpcions)
{
    ObreDefinicioLlistaAmbOpcions(*CreaEsborranyModel(parModel), parOperacio, 0, parOpcions);
}

void ImprimeixEsborranyDeclaracio(const QString& parModel, int parOperacio, tM72Opcions parOpcions)
{
    const bool impressora = !ServeiImpressoresSistema()->Impressores().isEmpty();
    // Exactly one of the two options is set. parOpcions is a copy, so the caller's own set does
    // not gain it.
    parOpcions.fPosaValorOpcio(impressora ? QStringLiteral("{ImpresionDirecta}") : QStringLiteral("{PreviewDirecto}"),
                               QStringLiteral("S"));
    ObreEsborranyDeclaracio(parModel, parOperacio, parOpcions);
}

bool EditaObservacions(const QString& parModel, QString& parText, quint32 parColor, int parOperacio)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("declaracion"), parModel);
    opcions.fPosaValorOpcio(QStringLiteral("observacion"), parText);
    opcions.fPosaValorOpcio(QStringLiteral("color"), parColor);
    // The window returns its text through the set it was opened with. Any result but OK leaves
    // before parText is assigned, so the caller keeps its text.
    if (ObreFinestraModal<TTXDeclaracionsObs>(parOperacio, opcions) != mr::Ok)
        return false;
    parText = opcions.fBuscaValorOpcio(QStringLiteral("observacion")).toString();
    return true;
}

QString DemanaTipusDeclaracio(int parOperacio)
{
    tM72Opcions respostes;
    tM72Opcions constants;
    // The kind goes in empty as a constant, while the answer comes back in the separate set
    // respostes.
    constants.fPosaValorOpcio(cOpcioTipusDeclaracio, QString());
    if (ObreDialegTractament<TTXSECSF>(parOperacio, 0, respostes, constants) != mr::Ok)
        return {};
    return respostes.fBuscaValorOpcio(cOpcioTipusDeclaracio).toString();
}

int MostraMissatgeTelematic(const tTXMissatgeValidacio& parMissatge)
{
    // A negative BotoDefecte stands for no default button and becomes mbdOK. The other fields are
    // cast as they are, so their numbers must match the message box's own enumerations.
    const tM72BotoDefecteDlg defecte = parMissatge.BotoDefecte < 0 ? mbdOK : tM72BotoDefecteDlg(parMissatge.BotoDefecte);
    return MissatgeDlg(parMissatge.Texte, tM72TipusMissatge(parMissatge.Tipus), tM72BotonsDlg(parMissatge.Botons), 0,
                       parMissatge.Titol, defecte);
}

// The agency-page lookup under the operation-in-progress window: the program stays painted, and
// the cancel button leaves the lookup at once (no page is opened then).
namespace {

std::optional<QByteArray> DescarregaAmbOperacioEnProces(const QString& parAdreca)
{
    std::optional<QByteArray> cos;
    ExecutaAmbOperacioEnProces(2918, 2917, true, [&](TM72OENPRF* parFinestra) {
        // The result leaves the lambda through cos, captured by reference. The callback handles
        // pending events before it reads PolsatCancelar, because a click on cancel is noticed only
        // once its event has been processed; returning false asks the download to stop.
        cos = DescarregaPaginaAEAT(parAdreca, [parFinestra] {
            QCoreApplication::processEvents();
            return !parFinestra->PolsatCancelar;
        });
    });
    return cos;
}

}  // namespace

void InstallaGrupsInformsDeclaracions()
{
    // The filing rows run in the reports window: their messages are the program's boxes.
    EntornTelematic().Pregunta = MostraMissatgeTelematic;
    EntornTelematic().DescarregaAdreca = DescarregaAmbOperacioEnProces;
    for (const tTXDefGrupInforms& grup : GrupsInformsDeclaracions()) {
        const int tag = grup.Propietats.NumTagMenu;
        // The lambda keeps the tag by value, since it runs after the loop has ended, and builds a
        // new group on each call.
        RegistraGrupLlistes(tag, [tag]() -> std::unique_ptr<tM72LlistDEFF> { return CreaGrupInformsPerTag(tag); });
    }
}
