/*
 * Asks about and runs the closing of a year, then hands the year to open back to the caller.
 * ExecutaExerciciSeguent puts a local result behind gResultat, opens the tTXCICIF dialog and reads
 * the result when that returns. DefineixPreguntes settles whether this is a first closing and
 * stores it as a constant answer, which ExecutaProces reads back to choose the process method. The
 * process reports through callbacks that are set before it starts.
 */
#include "NextYearRolloverWindow.h"

#include "MessageBox.h"
#include "NextYearRollover.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "ButtonKinds.h"

#include "M72.BD.h"
#include "M72.Defs.Missatges.h"
#include "M72.TrarF.h"

namespace {

constexpr int cTitolPrimerTancament = 34000;
constexpr int cTitolSegonTancament = 34001;
constexpr int cTextVersionsDiferents = 34002;
constexpr int cTextProcessant = 111;
constexpr int cTitolAtencio = 100;
constexpr int cOperacioExerciciSeguent = 10140;
constexpr int cHelpExerciciSeguent = 7900;
// Blue (0, 117, 234) as the framework stores colours.
constexpr tM72Color cColorBlau = 0x00EA7500;
const QString cEsPrimerTancament = QStringLiteral("EsPrimerTancament");

// What a run leaves to do once the process window is gone: the year to open and whether its
// new database is converted without a question.
struct tResultatExerciciSeguent {
    QString Exercici;
    bool SenseAvisar = false;
};
// Points to a local of ExecutaExerciciSeguent while that function runs, so it must be null again
// before the function returns.
tResultatExerciciSeguent* gResultat = nullptr;

tM72DialegDefObjecteFormulari etiqueta(int parText, bool parJunt)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QString(), parText);
    o.JuntAmbObjecteAnterior = parJunt;
    return o;
}

}  // namespace

tM72LisrDefArrayObjecteFormulari tTXCICIF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    // With a null thread both flags stay false, so the dialog is the one for a first closing.
    bool versionsIguals = false;
    const bool existeix = parThread && tTXCICIProces::ExisteixExerciciSeguent(*parThread, versionsIguals);
    tM72DialegDefObjecteFormulari titol =
        ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), existeix ? cTitolSegonTancament : cTitolPrimerTancament);
    titol.Color = cColorBlau;
    // A next year of another data layout: the run only switches to it, which converts it.
    if (existeix && !versionsIguals)
        return {titol, etiqueta(cTextVersionsDiferents, false), etiqueta(cTextVersionsDiferents + 1, false),
                etiqueta(cTextVersionsDiferents + 2, true)};
    tM72DialegDefObjecteFormulari primer = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, cEsPrimerTancament, 0);
    primer.ValorPredefinit = !existeix;
    return {titol, primer};
}

void tTXCICIF::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    tM72DadesDeThread* context = parParametres.Thread ? parParametres.Thread : ThreadPrincipal();
    // No context means no run: the result keeps its empty year and the caller opens nothing.
    if (!context)
        return;
    const bool primerTancament = parParametres.Opcions.fBuscaValorOpcio(cEsPrimerTancament).toBool();
    tTXCICIProces proces(*context);
    QString exerciciAObrir;
    bool senseAvisar = false;
    // Only notes the year. If the process never calls this, the string stays empty and no company
    // is opened.
    proces.OnObreEmpresa = [&](const QString& parExercici) { exerciciAObrir = parExercici; };
    proces.OnMissatge = [](int parText, bool parAvis) {
        AmagaOperacioEnProces();
        MissatgeDlg(TextMissatge(parText), parAvis ? mtWarning : mtInformation, mbOK, 0, TextMissatge(cTitolAtencio),
                    mbdOK);
    };
    const int titol = primerTancament ? cTitolPrimerTancament : cTitolSegonTancament;
    ExecutaAmbOperacioEnProces(titol, cTextProcessant, false, [&](TM72OENPRF* parFinestra) {
        // Set in here because the progress window is known only inside this lambda.
        proces.OnProgres = [parFinestra](const QString& parText) {
            if (parFinestra && parFinestra->Texto)
                parFinestra->Texto->setText(parText);
        };
        // Only the first closing yields a flag; the other branch leaves senseAvisar false.
        if (primerTancament)
            senseAvisar = proces.FerProcesPrimerTancament();
        else
            proces.FerProcesSegonTancamentiSeguents();
    });
    // Null when the dialog was not opened through ExecutaExerciciSeguent; the result is then
    // dropped.
    if (gResultat) {
        gResultat->Exercici = exerciciAObrir;
        gResultat->SenseAvisar = senseAvisar;
    }
}

void ExecutaExerciciSeguent(tM72DadesDeThread& parContext,
                            const std::function<void(const QString& parExercici, bool parSenseAvisar)>& parObreEmpresa)
{
    Q_UNUSED(parContext);
    tResultatExerciciSeguent resultat;
    gResultat = &resultat;
    ObreDialegTractamentAjuda<tTXCICIF>(cOperacioExerciciSeguent, cHelpExerciciSeguent);
    gResultat = nullptr;
    // The company is opened once the process window is gone.
    if (!resultat.Exercici.isEmpty() && parObreEmpresa)
        parObreEmpresa(resultat.Exercici, resultat.SenseAvisar);
}
