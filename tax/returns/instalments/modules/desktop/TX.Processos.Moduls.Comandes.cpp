// A part of the modules window (TX.Processos.Moduls): the commands of its two-line buttons
// (import, activity data, personnel, recalculation, observations), the printing of the
// activity sheet and the window's installation at the program's start-up.

#include "TX.Processos.Moduls.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "ModulesWindowColours.h"
#include "Memo.h"
#include "ObservationsWindow.h"
#include "OperationProgressWindow.h"
#include "PreviewFieldHints.h"
#include "TX.Informes.Moduls.h"
#include "TX.Processos.Moduls.DadesActivitat.h"
#include "TX.Processos.Moduls.DetallPersonal.h"
#include "TX.Processos.Moduls.ImportacioDades.h"
#include "TX.Processos.Moduls.ImportacioDadesF.h"
#include "TX.Processos.Moduls_B.Recalcul.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

namespace {

constexpr int cHelpFinestraModuls = 8200;

// Saves the activity on screen for the commands below. On failure it shows the reason and redraws
// the activity; on success the redraw is left to the caller.
bool GravaIMostra(TTXModuF& parFinestra)
{
    tTXEstatModuls& e = parFinestra.EstatModuls();
    // An activity merely being shown passes to modification before the save; a new one keeps its
    // etAlta state.
    if (e.Estat == etMostra)
        e.Estat = etModificant;
    if (!e.GravaActivitatActual()) {
        MissatgeDlgText(e.Missatge, mtError, mbOK, 0, 28100, mbdOK);
        parFinestra.MostraActivitat();
        return false;
    }
    return true;
}

}  // namespace

// The options object carries the text both ways: the window receives it under "observacion" and
// leaves the edited text under the same key.
void TTXModuF::Boto2LinOClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit)
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("titulo"), windowTitle());
    opcions.fPosaValorOpcio(QStringLiteral("color"), cColorModuls);
    opcions.fPosaValorOpcio(QStringLiteral("observacion"), e.TXActivitatDades.OBSERVACIO);
    if (ObreFinestraModal<TTXDeclaracionsObs>(cOperacioModuls, opcions) == mr::Ok) {
        // The switch to editing comes before the new text is placed in the control.
        EntraComCanvi();
        Observacions->setPlainText(opcions.fBuscaValorOpcio(QStringLiteral("observacion")).toString());
        // Read back from the control, so that what is stored is the text as the editor holds it.
        e.TXActivitatDades.OBSERVACIO = Observacions->toPlainText();
        if (GravaIMostra(*this))
            MostraActivitatTrobada();
    }
    // Runs after a cancel or a failed save as well, so the buttons match the window's position in
    // every case.
    RefrescaBotonsSegonsPosicio();
}

// Imports figures from the accounting database or from the previous year into the activity shown,
// then recalculates and saves. It works only with an activity loaded and the window positioned on
// its buttons.
void TTXModuF::Boto2LinAClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit || e.Posicio != tpmBotons)
        return;
    tM72DadesDeThread& context = fLogica->Context();
    // Declared at this level because the import steps below use it after the dialog has closed.
    DbConnection comptabilitat;
    bool hiHaComptabilitat = false;
    try {
        // The company number is padded to four digits: 7 gives "0007", and a longer number is kept
        // whole.
        context.ObraBDEmpresaDeterminada(QStringLiteral("LG"), context.Exercici(),
                                         QStringLiteral("%1").arg(e.TXEmpresaDades.E_NUMERO, 4, 10, QLatin1Char('0')),
                                         comptabilitat);
        hiHaComptabilitat = comptabilitat.Connected();
    } catch (const EM72Error&) {
        // A missing accounting database is no error here: the dialog is told of it, and the
        // previous year's import remains possible.
        hiHaComptabilitat = false;
    }
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("CaptionVentana"), windowTitle());
    opcions.fPosaValorOpcio(QStringLiteral("pHiHaEmpresaLEDGA7"), hiHaComptabilitat);
    tM72Opcions respostes;
    if (ObreDialegTractament<tTXModulsImportacioDadesF>(cOperacioModuls, 8290, respostes, opcions) != mrOk)
        return;
    // An answer counts as chosen only when it is exactly "S"; an absent one counts as not chosen.
    const auto si = [&respostes](const char* parClau) {
        return respostes.fBuscaValorOpcio(QLatin1String(parClau)).toString() == QLatin1String("S");
    };
    const int exercici = ExerciciModuls();
    tTXActivitatDades& a = e.TXActivitatDades;
    // The two accounting imports can be chosen together. Either one rules out the previous year's
    // import, which is looked at only when both are unset.
    if (si("CBQuotesSup") || si("CBAmortitza")) {
        if (!hiHaComptabilitat)
            return;
        if (si("CBQuotesSup"))
            ExecutaAmbOperacioEnProces(cOperacioModuls, 28210, false, [&](TM72OENPRF*) {
                // The reference leads into the window's state, so the imported amount lands
                // directly in the activity that is saved below.
                a.M_I_CSO = ImportaQuotesSuportades(&comptabilitat, exercici);
            });
        // The amount goes to the real field or to the forecast one, according to the basis the
        // activity is being calculated on.
        if (si("CBAmortitza"))
            ExecutaAmbOperacioEnProces(cOperacioModuls, 28211, false, [&](TM72OENPRF*) {
                (e.CalcularSobreReal ? a.M_A_ININVR : a.M_A_ININVP) = ImportaAmortitzacions(&comptabilitat, exercici);
            });
    } else if (si("CBExerciciAnterior")) {
        ExecutaAmbOperacioEnProces(cOperacioModuls, 28212, false, [&](TM72OENPRF*) {
            ImportaExerciciAnterior(*fLogica, a.M_EMPRESA, a.M_EPI.trimmed(), a);
        });
    } else {
        return;
    }
    // The imports change only input data; the results must be recomputed before saving or the row
    // would hold figures of the old input.
    e.Recalcula();
    if (GravaIMostra(*this))
        MostraActivitatTrobada();
}

void TTXModuF::Boto2LinBClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit)
        return;
    // A new activity goes through BotoFINClick first, and the options below are taken from the
    // state that leaves.
    if (e.Estat == etAlta)
        BotoFINClick();
    tM72Opcions opcions = e.OpcionsDadesActivitat();
    if (ObreFinestraModal<TTXModulsDadesActivitatF>(cOperacioModuls, opcions) != mr::Ok)
        return;
    // Reached only on Ok; after a cancel the edited options are dropped and the activity stays as
    // it was.
    e.AplicaDadesActivitat(opcions);
    if (GravaIMostra(*this))
        MostraActivitatTrobada();
}

void TTXModuF::Boto2LinCClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit)
        return;
    if (e.Estat == etAlta)
        BotoFINClick();
    tM72Opcions opcions = e.OpcionsDetallPersonal();
    // Both personnel windows work on the same options, so the values are applied in one way
    // whichever opened.
    const int resultat = e.UsaDetallPersonalE() ? ObreFinestraModal<TTXModulsDetallPersonalEF>(cOperacioModuls, opcions)
                                                : ObreFinestraModal<TTXModulsDetallPersonalF>(cOperacioModuls, opcions);
    if (resultat != mr::Ok)
        return;
    e.AplicaDetallPersonal(opcions);
    if (GravaIMostra(*this))
        MostraActivitatTrobada();
}

// The button has two uses: with an activity shown it switches that one between forecast and real
// figures, and with an empty window it recalculates every stored activity.
void TTXModuF::Boto2LinDClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat != etBuit) {
        // The question is asked only when the activity is on real figures; going from forecast to
        // real needs no confirmation.
        if (e.CalcularSobreReal
            && MissatgeDlgNum(28221, mtInformation, tM72BotonsDlg(mbOK | mbCancel), 0, 28100, mbdOK) != mr::Ok)
            return;
        e.CanviaPrevistosReals();
        if (GravaIMostra(*this))
            MostraActivitatTrobada();
        return;
    }
    if (MissatgeDlgNum(28207, mtWarning, tM72BotonsDlg(mbOK | mbCancel), 0, 28100, mbdOK) != mr::Ok)
        return;
    FerRecalculGlobal();
}

// Runs the global recalculation behind a progress window, then reports it. The changed and unsaved
// activities go to a list, and the unsaved and skipped ones also to a warning with their reasons.
void TTXModuF::FerRecalculGlobal()
{
    tTXEstatModuls& e = *fEstat;
    tResultatRecalculModuls resultat;
    // Raised before the buttons and the activity are redrawn, so both are drawn with the
    // recalculation already marked as running.
    e.Recalculant = true;
    RefrescaBotonsSegonsPosicio();
    MostraActivitat();
    try {
        ExecutaAmbOperacioEnProces(28206, 109, false, [&](TM72OENPRF* parFinestra) {
            resultat = RecalculaModuls(fLogica->Context(), [parFinestra](int parPercentatge) {
                // The progress window can be null; the recalculation then goes on without showing
                // a percentage.
                if (parFinestra)
                    parFinestra->Texto->setText(TextPrograma(109) + QStringLiteral(" :  ") + QString::number(parPercentatge)
                                          + u'%');
                // Lets the window repaint during the loop. It also delivers the user's clicks,
                // which is why the state is marked as recalculating until the end.
                QCoreApplication::processEvents();
            });
        });
    } catch (...) {
        // The mark is lowered and the window returned to the company before the exception goes on;
        // otherwise the window would stay in its recalculating state.
        e.Recalculant = false;
        TornaAEmpresa();
        throw;
    }
    e.Recalculant = false;
    TornaAEmpresa();
    // With this switched off, the skipped and unsaved activities are not shown either.
    if (!CalMostrarLlistatModulsRecalculats)
        return;
    if (!resultat.Canviades.empty() || !resultat.NoGravades.empty())
        LlistaModulsRecalculats(resultat);
    // The activities not saved or skipped are named; none goes by unsaid.
    QStringList linies;
    // Failed saves come first, then the skipped ones, one line each, such as "101 Name T1:
    // reason". The three texts are replaced in a single pass, so a "%" mark inside a name is not
    // taken for a placeholder.
    for (const auto* llista : {&resultat.NoGravades, &resultat.Omeses})
        for (const tActivitatRecalculada& a : *llista)
            linies << QStringLiteral("%1 %2 %3: %4").arg(a.Empresa).arg(a.NomEmpresa.trimmed(), a.Epigraf, a.Motiu);
    if (!linies.isEmpty())
        MissatgeDlgText(linies.join(u'\n'), mtWarning, mbOK, 0, 28206, mbdOK);
}

// The options arrive by value, so the entries added here do not reach the caller's copy.
void TTXModuF::ImprimeixFitxaModuls(tM72Opcions parOpcions)
{
    const tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit)
        return;
    parOpcions.fPosaValorOpcio(QStringLiteral("CridatDesdeManteniment"), QStringLiteral("S"));
    parOpcions.fPosaValorOpcio(QStringLiteral("CaptionVentana"), windowTitle());
    // The company and order are taken from the window's fields, without their display format, and
    // not from the activity in memory.
    parOpcions.fPosaValorOpcio(QStringLiteral("Empresa"), Codi->TextSenseFormat().trimmed());
    parOpcions.fPosaValorOpcio(QStringLiteral("DescripcionEmpresa"), Descripcio->Caption());
    parOpcions.fPosaValorOpcio(QStringLiteral("Orden"), Orden->TextSenseFormat().trimmed());
    parOpcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), QStringLiteral("D"));
    parOpcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    ObreDefinicioLlistaAmbOpcions(TTXMOFTF(), cOperacioModuls, cHelpFinestraModuls, parOpcions);
}

void TTXModuF::LlistaModulsRecalculats(const tResultatRecalculModuls& parResultat)
{
    tM72TaulaMemoria* taula = nullptr;
    // The temporary connection must live until the list window returns, because the options are
    // built from it and from its table. The call fills in taula, which is not owned here.
    const std::unique_ptr<tM72ConnexioTemporal> connexio = CreaTaulaModulsRecalculats(parResultat, taula);
    ObreDefinicioLlistaAmbOpcions(TTXMODRF(), cOperacioModuls, cHelpFinestraModuls,
                                  OpcionsLlistaModulsRecalculats(*connexio, *taula));
}

void InstallaFinestraModuls()
{
    RegistraGrupLlistes(cTagMenuLlistatsModuls, CreaInformesModuls);
    // The handler captures nothing, so it can be called at any later time without a modules window
    // already existing.
    ServeisObreHintTX().MostraActivitat = [](int parEmpresa, int parOrdre) {
        TTXModuF::TXMostraActivitat(parEmpresa, parOrdre);
    };
}
