#include "QuestionContext.h"

#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <QCoreApplication>

namespace {

// The running program: the global object and the main thread's context.
class EntornPrograma : public tM72PregEntorn {
public:
    QString Text(int parNum) override
    {
        tM72GLOB* glob = GLOB();
        return glob && glob->Idioma ? glob->Idioma->LlegeixText(parNum) : QString();
    }

    QString TextLlistat(int parIdioma, int parNum) override
    {
        tM72GLOB* glob = GLOB();
        if (!glob || parIdioma < 1 || parIdioma > 3 || !glob->IdiomaLlistats[parIdioma - 1])
            return QString();
        return glob->IdiomaLlistats[parIdioma - 1]->LlegeixText(parNum);
    }

    int NumIdiomaUsuari() override
    {
        tM72GLOB* glob = GLOB();
        return glob && glob->Idioma ? glob->Idioma->NumIdioma : 1;
    }

    DbConnection* ConnexioEmpresa() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        return context ? &context->GetConnexioEmpresa() : nullptr;
    }

    DbConnection* ConnexioComu() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        return context ? &context->ConnexioComu() : nullptr;
    }

    DbConnection* ConnexioComptabilitat() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        if (!context)
            return nullptr;
        context->ObraBDLEDGA7SiCal();
        return &context->ConnexioLEDGA7();
    }

    DbConnection* ConnexioTextesiAnnexes() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        if (!context)
            return nullptr;
        context->ObraBDTextesiAnnexes();
        return &context->ConnexioTextesiAnnexes();
    }

    QString Programa2() override
    {
        tM72GLOB* glob = GLOB();
        return glob ? glob->Programa2() : QString();
    }

    QString NumEmpresaOberta() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        return context && context->GetConnexioEmpresa().Connected() ? context->NumEmpresa() : QString();
    }

    QString ExerciciObert() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        return context && context->GetConnexioEmpresa().Connected() ? context->Exercici() : QString();
    }

    // The year of I_INI_EJER where the program's INI table defines it, else I_EJERCIC.
    QString ExerciciActual() override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        if (!context || !context->GetConnexioEmpresa().Connected())
            return QString();
        const int numTaula = context->QuinaTaulaEs(Programa2() + QStringLiteral("INI"));
        const bool ambIniEjer = numTaula >= 0 && context->Taules.at(numTaula).DefCamps
                                && context->Taules.at(numTaula).DefCamps->IndexOf(QStringLiteral("I_INI_EJER")) >= 0;
        const int any = ambIniEjer ? context->ValorINI(QStringLiteral("I_INI_EJER")).toDate().year()
                                   : TexteAEnter(context->ValorINI(QStringLiteral("I_EJERCIC")).toString());
        return any > 0 ? EnterAExercici(any) : QString();
    }

    QStringList DonaInfoEmpresesMarcades(const QStringList& parLlista, const QString& parPrograma2) override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        return context ? context->DonaInfoEmpresesMarcades(parLlista, parPrograma2) : QStringList();
    }

    int QuinaTaulaEs(const QString& parNomTaula) override
    {
        tM72DadesDeThread* context = ThreadPrincipal();
        return context ? context->QuinaTaulaEs(parNomTaula) : -1;
    }

    qintptr EnviaMissatge(int parMissatge, qintptr parWParam, qintptr parLParam) override
    {
        return EnviaMissatgeFormulariPrincipal(parMissatge, parWParam, parLParam);
    }

    void PostaMissatge(int parMissatge, qintptr parWParam, qintptr parLParam) override
    {
        if (QObject* formulari = GLOB() ? GLOB()->FormulariPrincipal() : nullptr)
            QCoreApplication::postEvent(formulari, new tM72Missatge(parMissatge, parWParam, parLParam));
    }
};

tM72PregEntorn* entornPosat = nullptr;

}  // namespace

tM72PregEntorn& EntornPreg()
{
    static EntornPrograma programa;
    return entornPosat ? *entornPosat : programa;
}

void PosaEntornPreg(tM72PregEntorn* parEntorn)
{
    entornPosat = parEntorn;
}
