#include "NextYearRolloverWindow.h"

#include "MessageBox.h"
#include "NextYearRollover.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "ButtonKinds.h"

#include "M72.Defs.Missatges.h"

namespace {

constexpr int cTitolPrimerTancament = 34000;
constexpr int cTitolSegonTancament = 34001;
constexpr int cTextVersionsDiferents = 34002;
constexpr int cTextProcessant = 111;
constexpr int cTitolAtencio = 100;
constexpr int cHelpExerciciSeguent = 7900;

}  // namespace

void ExecutaExerciciSeguent(tM72DadesDeThread& parContext,
                            const std::function<void(const QString& parExercici, bool parSenseAvisar)>& parObreEmpresa)
{
    bool versionsIguals = false;
    const bool existeix = tTXCICIProces::ExisteixExerciciSeguent(parContext, versionsIguals);
    const bool primerTancament = !existeix;
    const int titol = existeix ? cTitolSegonTancament : cTitolPrimerTancament;
    QString pregunta = TextMissatge(titol);
    // A next year of another data layout: the run only switches to it, which converts it.
    if (existeix && !versionsIguals)
        for (int text = cTextVersionsDiferents; text <= cTextVersionsDiferents + 2; ++text)
            pregunta += QStringLiteral("\n") + TextMissatge(text);
    if (MissatgeDlg(pregunta, mtConfirmation, mbYes | mbNo, cHelpExerciciSeguent, TextMissatge(titol), mbdYes) != mr::Yes)
        return;

    tTXCICIProces proces(parContext);
    QString exerciciAObrir;
    bool senseAvisar = false;
    proces.OnObreEmpresa = [&](const QString& parExercici) { exerciciAObrir = parExercici; };
    proces.OnMissatge = [](int parText, bool parAvis) {
        AmagaOperacioEnProces();
        MissatgeDlg(TextMissatge(parText), parAvis ? mtWarning : mtInformation, mbOK, 0, TextMissatge(cTitolAtencio),
                    mbdOK);
    };
    ExecutaAmbOperacioEnProces(titol, cTextProcessant, false, [&](TM72OENPRF* parFinestra) {
        proces.OnProgres = [parFinestra](const QString& parText) {
            if (parFinestra && parFinestra->Texto)
                parFinestra->Texto->setText(parText);
        };
        if (primerTancament)
            senseAvisar = proces.FerProcesPrimerTancament();
        else
            proces.FerProcesSegonTancamentiSeguents();
    });
    // The company is opened once the progress window is gone.
    if (!exerciciAObrir.isEmpty() && parObreEmpresa)
        parObreEmpresa(exerciciAObrir, senseAvisar);
}
