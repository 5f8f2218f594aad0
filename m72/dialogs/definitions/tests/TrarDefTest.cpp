// The run path of process definitions without windows: the process answers from a script,
// the window's part is recorded.

#include "M72.TrarDef.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the inherited step and then the test's script, keeping the run count and what each run saw.
// Pas must be set before the first run, since calling an empty std::function throws.
class ProcesGuionat : public tM72TrarDef {
public:
    // One step per run; the run's number from 0.
    std::function<void(tM72ParemetresProces&, int)> Pas;
    int Execucions = 0;
    QStringList Confirmacions;  // "{ResultadoDialogoConfirmacion}" seen on each run

    void ExecutaProces(tM72ParemetresProces& p) override
    {
        tM72TrarDef::ExecutaProces(p);
        // Read before Pas is called, so the entry shows what the run was given and not what the
        // script writes.
        Confirmacions << p.Opcions.fBuscaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}")).toString();
        // The post-increment hands the script 0 on the first run, while Execucions reads 1
        // afterwards.
        Pas(p, Execucions++);
    }
};

// Counts the calls the process makes to its window. The callbacks of Entorn hold a pointer to this
// object, so it must outlive the run.
struct Finestra {
    int Confirmacions = 0;
    int RespostaConfirmacio = mrYes;
    int ProgressWindows = 0;
    int Guardades = 0;
    QStringList Enfocats;

    tM72EntornProces Entorn()
    {
        tM72EntornProces e;
        // A new set of options on each call. The 2018 is what the first test looks for in
        // OpcionsResposta.
        e.Respostes = [] {
            tM72Opcions o;
            o.fPosaValorOpcio(QStringLiteral("Ejercicio"), 2018);
            return o;
        };
        e.Confirma = [this](const QVariant&, const QVariant&, tM72BotonsDlg) {
            ++Confirmacions;
            return RespostaConfirmacio;
        };
        // Calls the callback at once, so the work is finished when this returns. Without that call
        // the run inside the progress window would not take place.
        e.ExecutaOEnPro = [this](const tM72ParemetresProces&, const std::function<void()>& parCallBack) {
            ++ProgressWindows;
            parCallBack();
        };
        e.Enfoca = [this](const QString& parNom) { Enfocats << parNom; };
        e.GuardaConfiguracio = [this] { ++Guardades; };
        return e;
    }
};

TEST(TrarDefExecucio, BackToTheQuestionsWithAControlToFocus)
{
    ProcesGuionat proces;
    proces.Pas = [](tM72ParemetresProces& p, int) {
        p.Resultat = rp_ContinuaPreguntes;
        p.ControlAEnfocar = QStringLiteral("Empresa");
    };
    Finestra f;
    // 0 is no modal result: the window stays open, unlike the mrOk and mrCancel of the tests
    // below.
    EXPECT_EQ(proces.ExecutaTractament(f.Entorn()), 0);
    EXPECT_EQ(proces.Execucions, 1);
    EXPECT_EQ(f.Enfocats, QStringList{QStringLiteral("Empresa")});
    EXPECT_EQ(f.Guardades, 0) << "nothing remembered while the window stays";
    // The answers are stored in the process even though this run did not end with OK.
    EXPECT_EQ(proces.OpcionsResposta.fBuscaValorOpcio(QStringLiteral("Ejercicio")).toInt(), 2018);
}

TEST(TrarDefExecucio, ConfirmationYesRunsAgainCancelStays)
{
    for (const int resposta : {int(mrYes), int(mrCancel)}) {
        ProcesGuionat proces;
        proces.Pas = [](tM72ParemetresProces& p, int parRun) {
            // Run 0 alone asks. The run after a Yes leaves Resultat untouched, which counts as
            // success and gives mrOk.
            if (parRun == 0) {
                p.Resultat = rp_ContinuaPreguntes;
                p.DialegTitol = QStringLiteral("Presentación");
                p.DialegDescripcio = QStringLiteral("¿Sobrescribir el fichero?");
                p.DialegBotons = mbYes | mbCancel;
            }
        };
        Finestra f;
        f.RespostaConfirmacio = resposta;
        const int resultat = proces.ExecutaTractament(f.Entorn());
        EXPECT_EQ(f.Confirmacions, 1);
        if (resposta == mrYes) {
            EXPECT_EQ(resultat, mrOk);
            EXPECT_EQ(proces.Execucions, 2);
            // Index 1 is the second run: the answer arrives as the name of the modal result.
            // value() gives an empty text if that run is lacking, so the test fails without an
            // invalid access.
            EXPECT_EQ(proces.Confirmacions.value(1), QStringLiteral("mryes"));
            EXPECT_EQ(f.Guardades, 1);
        } else {
            EXPECT_EQ(resultat, 0);
            EXPECT_EQ(proces.Execucions, 1);
            EXPECT_EQ(f.Guardades, 0);
        }
    }
}

TEST(TrarDefExecucio, ContinueTwiceThenOkRunsThreeTimes)
{
    ProcesGuionat proces;
    // Runs 0 and 1 continue and run 2 ends, which makes three runs but one save.
    proces.Pas = [](tM72ParemetresProces& p, int parRun) { p.Resultat = parRun < 2 ? rp_Continua : rp_Ok; };
    Finestra f;
    EXPECT_EQ(proces.ExecutaTractament(f.Entorn()), mrOk);
    EXPECT_EQ(proces.Execucions, 3);
    EXPECT_EQ(f.Guardades, 1);
    EXPECT_EQ(f.ProgressWindows, 0);

    // Cancelled: closes with Cancel, nothing remembered.
    ProcesGuionat cancel;
    cancel.Pas = [](tM72ParemetresProces& p, int) { p.Resultat = rp_Cancelat; };
    Finestra g;
    EXPECT_EQ(cancel.ExecutaTractament(g.Entorn()), mrCancel);
    EXPECT_EQ(g.Guardades, 0);

    // Back to the questions with nothing to ask or focus, outside the progress window: at once again.
    ProcesGuionat repeteix;
    repeteix.Pas = [](tM72ParemetresProces& p, int parRun) { p.Resultat = parRun == 0 ? rp_ContinuaPreguntes : rp_Ok; };
    Finestra h;
    EXPECT_EQ(repeteix.ExecutaTractament(h.Entorn()), mrOk);
    EXPECT_EQ(repeteix.Execucions, 2);
}

TEST(TrarDefExecucio, ProgressWindowOnRequestAndOffAgain)
{
    ProcesGuionat proces;
    proces.OpcionsResposta.fPosaValorOpcio(cOpcioMostrarOEnPro, QStringLiteral("S"));
    proces.Pas = [](tM72ParemetresProces& p, int parRun) {
        if (parRun == 0) {
            // Run 0 starts inside the progress window and switches the option off, so run 1 goes
            // without it: two runs, one window.
            p.Opcions.fPosaValorOpcio(cOpcioMostrarOEnPro, QStringLiteral("N"));
            p.Resultat = rp_Continua;
        }
    };
    Finestra f;
    EXPECT_EQ(proces.ExecutaTractament(f.Entorn()), mrOk);
    EXPECT_EQ(f.ProgressWindows, 1);
    EXPECT_EQ(proces.Execucions, 2);

    // Without the option, the run adds it empty and no progress window shows.
    ProcesGuionat sense;
    sense.Pas = [](tM72ParemetresProces&, int) {};
    Finestra g;
    EXPECT_EQ(sense.ExecutaTractament(g.Entorn()), mrOk);
    EXPECT_EQ(g.ProgressWindows, 0);
    EXPECT_TRUE(sense.OpcionsResposta.ExisteixOpcio(cOpcioMostrarOEnPro));
}

TEST(TrarDefBotons, ConstantObjectsSwitchButtonsOn)
{
    class AmbBotons : public tM72TrarDef {
    public:
        tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override
        {
            tM72DialegDefObjecteFormulari a;
            a.Tipus = tM72DialegDefTipusObjecteValorConstant;
            a.Name = QStringLiteral("{MostrarBoto2LinAEnTratamiento}");
            a.Tag = 40010;
            return {a};
        }
    } def;
    // Loads the constant object before the buttons are prepared from it. Its name picks tBoto2LinA
    // and its Tag, 40010, becomes the button's pTag.
    def.CarregaDefinicioPreguntes({});
    tModificacionsAFerAControls m;
    def.fPreparaBotons(m, {}, true, true);
    EXPECT_TRUE(m[tBoto2LinA].pVisible);
    EXPECT_EQ(m[tBoto2LinA].pTag, 40010);
    EXPECT_FALSE(m[tBoto2LinB].pVisible);
    EXPECT_TRUE(m[tBotoINI].pVisible);
    EXPECT_TRUE(m[tBotoFIN].pVisible);
    EXPECT_FALSE(m[tBotoINI].pEnabled);
    EXPECT_TRUE(m[tBotoFIN].pEnabled);
    EXPECT_FALSE(m[tBotoF4].pVisible);
    // The same call with the first member of the position true: the enabled states of tBotoINI and
    // tBotoFIN swap.
    def.fPreparaBotons(m, {true, nullptr, tM72PregAny, 0}, true, true);
    EXPECT_TRUE(m[tBotoINI].pEnabled);
    EXPECT_FALSE(m[tBotoFIN].pEnabled);
    EXPECT_EQ(NomModalResult(mrYes), QStringLiteral("mryes"));
    EXPECT_EQ(NomModalResult(mrCancel), QString());
}

}  // namespace
