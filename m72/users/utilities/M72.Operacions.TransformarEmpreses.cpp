#include "M72.Operacions.TransformarEmpreses.h"

#include "M72.BD.Programa.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

namespace {

const QString cAltresExercicis = QStringLiteral("EjercicioAnteriores");

QString QuatreXifres(const QString& parText)
{
    return parText.trimmed().rightJustified(4, QLatin1Char('0'));
}

// For the length of the loop: each company's upgrade question stands answered by the user's
// one answer, and the gate's messages (a database in use) stay for the closing list.
class GateSenseMissatges {
public:
    GateSenseMissatges()
        : fPregunta(OnPreguntaBD), fFormulari(ConfiguracioContext().FormulariPrincipal)
    {
        OnPreguntaBD = [](int, tM72BotonsBD, tM72BotoBD) { return mrBD_OK; };
        ConfiguracioContext().FormulariPrincipal = nullptr;
    }
    ~GateSenseMissatges()
    {
        OnPreguntaBD = fPregunta;
        ConfiguracioContext().FormulariPrincipal = fFormulari;
    }
    GateSenseMissatges(const GateSenseMissatges&) = delete;
    GateSenseMissatges& operator=(const GateSenseMissatges&) = delete;

private:
    tM72PreguntaBD fPregunta;
    QObject* fFormulari;
};

bool Transforma(tM72DadesDeThread& parContext, const QString& parExercici, const QString& parEmpresa)
{
    DbConnection connexio;
    try {
        parContext.ObraBDEmpresaDeterminada(programa::Programa2(), parExercici, parEmpresa, connexio);
    } catch (const EM72Error&) {
        return false;
    }
    if (!connexio.Connected())
        return false;
    const tM72VerDades_ResultatTransformacio resultat = tM72DadesDeThread::TransformaDadesAVersioActualSiCal(
        connexio, parContext.IPServidor, parExercici, parEmpresa, false, &parContext);
    try {
        connexio.Disconnect();
    } catch (const DbEngineError&) {
        // The transformation's answer stands.
    }
    return resultat == tM72Transf_OkNoCalTransformar || resultat == tM72Transf_OkTransformades;
}

}  // namespace

tM72EntornTransformarEmpreses& EntornTransformarEmpreses()
{
    static tM72EntornTransformarEmpreses entorn;
    return entorn;
}

QList<QPair<QString, QString>> TransformaTotesEmpreses(tM72DadesDeThread& parContext, bool parAltresExercicis,
                                                       const std::function<void(int, const QString&)>& parProgres)
{
    const QStringList llista = parContext.DonaLlistaEmpreses(QString(), QString());
    const QString exerciciObert = parContext.Exercici().trimmed();
    const QString empresaOberta = parContext.NumEmpresa().trimmed();
    QList<QPair<QString, QString>> fallades;
    GateSenseMissatges senseMissatges;
    for (qsizetype i = 0; i < llista.size(); ++i) {
        const QStringList camps = llista.at(i).split(QChar(1));
        const QString exercici = camps.value(0).trimmed();
        const QString empresa = camps.value(1).trimmed();
        const QString text = TextPrograma(1283).arg(empresa.toInt()).arg(exercici.toInt());
        // The open company was brought up to date when it was opened.
        const bool oberta = !empresaOberta.isEmpty() && QuatreXifres(exercici) == QuatreXifres(exerciciObert)
                            && QuatreXifres(empresa) == QuatreXifres(empresaOberta);
        const bool altreExercici =
            !exerciciObert.isEmpty() && !parAltresExercicis && QuatreXifres(exercici) != QuatreXifres(exerciciObert);
        if (parProgres)
            parProgres(int(i) + 1, oberta || altreExercici ? QString() : text);
        if (oberta || altreExercici)
            continue;
        if (!Transforma(parContext, exercici, empresa))
            fallades.append({exercici, empresa});
    }
    return fallades;
}

QString MissatgeTransformarEmpreses(const QList<QPair<QString, QString>>& parFallades)
{
    if (parFallades.isEmpty())
        return TextPrograma(1286);
    QString text = TextPrograma(1287) + QStringLiteral("\r\n");
    for (const auto& [exercici, empresa] : parFallades)
        text += TextPrograma(1288).arg(empresa, exercici) + QStringLiteral("\r\n");
    return text;
}

tM72TransformarEmpreses::tM72TransformarEmpreses(QObject* AOwner) : tM72TrarDef(AOwner) {}

tM72LisrDefArrayObjecteFormulari tM72TransformarEmpreses::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 1280;
    titol.Color = 0xEA7500;
    tM72DialegDefObjecteFormulari altres;
    altres.Tipus = tM72DialegDefTipusObjecteCheckBox;
    altres.Name = cAltresExercicis;
    altres.Tag = 1281;
    altres.ValorsResultatChecked_NoChecked = QStringLiteral("S$N");
    // The tax program keeps one company database per year: the other years are its own editions'.
    altres.FormulaEnabled = programa::Identitat().Programa == QLatin1String("TAXORA7") ? QStringLiteral("(1=2)")
                                                                                       : QStringLiteral("(1=1)");
    tM72DialegDefObjecteFormulari enProces;
    enProces.Tipus = tM72DialegDefTipusObjecteValorConstant;
    enProces.Name = cOpcioMostrarOEnPro;
    enProces.ValorPredefinit = QStringLiteral("S");
    return {titol, altres, enProces};
}

void tM72TransformarEmpreses::fPreparaBotons(tModificacionsAFerAControls& parModificacions,
                                             const tM72FocusDialeg& parFocus, bool parTeBotonsF3iINT, bool parTeAjuda)
{
    tM72TrarDef::fPreparaBotons(parModificacions, parFocus, parTeBotonsF3iINT, parTeAjuda);
    parModificacions[tBotoF1].pVisible = false;
    parModificacions[tBotoF3].pVisible = false;
}

void tM72TransformarEmpreses::ExecutaProces(tM72ParemetresProces& p)
{
    p.Resultat = rp_Ok;
    const tM72EntornTransformarEmpreses& entorn = EntornTransformarEmpreses();
    if (entorn.Visible)
        entorn.Visible(false);
    if (!entorn.Pregunta || !entorn.Pregunta(1284)) {
        p.Resultat = rp_ContinuaPreguntes;
        p.ControlAEnfocar = cAltresExercicis;
        p.DialegTitol = 0;
        p.DialegDescripcio = 0;
        p.DialegBotons = 0;
        return;
    }
    tM72DadesDeThread& context = p.Thread ? *p.Thread : *GLOB()->ThreadPrincipal;
    const QStringList llista = context.DonaLlistaEmpreses(QString(), QString());
    if (entorn.Visible)
        entorn.Visible(true);
    if (entorn.IniciaProgres)
        entorn.IniciaProgres(TextPrograma(1280), int(llista.size()));
    const bool altres = EsValorS(p.Opcions.fBuscaValorOpcio(cAltresExercicis).toString());
    const QList<QPair<QString, QString>> fallades =
        TransformaTotesEmpreses(context, altres, [&entorn](int parPosicio, const QString& parText) {
            if (entorn.Progres)
                entorn.Progres(parPosicio, parText);
        });
    if (entorn.Visible)
        entorn.Visible(false);
    if (entorn.Informa)
        entorn.Informa(MissatgeTransformarEmpreses(fallades));
}
