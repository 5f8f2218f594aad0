#include "M72.Tractaments.CanviNumeroEmpresa.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"
#include "QuestionKinds.h"

namespace {

const QString cActual = QStringLiteral("Numero_Actual");
const QString cNou = QStringLiteral("Nuevo_Numero");

void Refusa(tM72ParemetresProces& p, int parText, const QString& parControl)
{
    p.Resultat = rp_ContinuaPreguntes;
    p.ControlAEnfocar = parControl;
    p.DialegTitol = 100;
    p.DialegDescripcio = parText;
    p.DialegBotons = mbOK;
}

QString Resposta(const tM72ParemetresProces& p, const QString& parNom)
{
    return p.Opcions.fBuscaValorOpcio(parNom).toString().trimmed();
}

}  // namespace

tM72RefusCanviNumero DonaRefusCanviNumero(int parResultat)
{
    switch (parResultat) {
    case 0: return {};
    case 1: return {1174, cNou};
    case 2: return {1175, cNou};
    case 3: return {1176, cActual};
    default: return {1177, cActual};
    }
}

tM72TractamentCanviNumeroEmpresa::tM72TractamentCanviNumeroEmpresa(QObject* AOwner) : tM72TrarDef(AOwner) {}

tM72LisrDefArrayObjecteFormulari tM72TractamentCanviNumeroEmpresa::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 1171;
    titol.Color = 0xEA7500;
    tM72DialegDefObjecteFormulari marc;
    marc.Tipus = tM72DialegDefTipusObjecteMarc;
    marc.LiniesDinsMarc = 2;
    tM72DialegDefObjecteFormulari actual;
    actual.Tipus = tM72DialegDefTipusObjectePreg;
    actual.Name = cActual;
    actual.Tag = 1172;
    actual.TipusPreg = tM72PregEmpresa;
    tM72DialegDefObjecteFormulari nou;
    nou.Tipus = tM72DialegDefTipusObjectePreg;
    nou.Name = cNou;
    nou.Tag = 1173;
    nou.TipusPreg = tM72PregEmpresaSenseMostrarDescripcio;
    nou.LongitudMaxima = 4;
    return {titol, marc, actual, nou};
}

void tM72TractamentCanviNumeroEmpresa::ExecutaProces(tM72ParemetresProces& p)
{
    p.Resultat = rp_Ok;
    if (Resposta(p, cActual).isEmpty())
        return Refusa(p, 1178, cActual);
    if (Resposta(p, cNou).isEmpty())
        return Refusa(p, 1179, cNou);
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    const QString exercici = FormataExercici(Resposta(p, cActual + QStringLiteral(".ejercicio")));
    const QString exerciciNou = FormataExercici(Resposta(p, cNou + QStringLiteral(".ejercicio")));
    const QString actual = FormataNumEmpresa(Resposta(p, cActual));
    const QString nou = FormataNumEmpresa(Resposta(p, cNou));

    const bool oberta = !context.NumEmpresa().trimmed().isEmpty() && exercici == FormataExercici(context.Exercici())
                        && actual == FormataNumEmpresa(context.NumEmpresa());
    if (oberta) {
        // A window that keeps unsaved work refuses: nothing is renamed under it.
        if (!glob.PotTancarEmpresa()) {
            p.Resultat = rp_ContinuaPreguntes;
            p.ControlAEnfocar = cActual;
            return;
        }
        glob.TancaEmpresa(false);
    }
    const int resultat = context.RenombraBDEmpresa(glob.Programa2(), exercici, actual, glob.Programa2(), nou);
    const tM72RefusCanviNumero refus = DonaRefusCanviNumero(resultat);
    if (refus.Text != 0) {
        Refusa(p, refus.Text, refus.Control);
    } else {
        const QString descripcio = Resposta(p, cActual + QStringLiteral(".TextoDescripcion"));
        const QStringList linies{QStringLiteral("Empresa Origen: ") + actual + QStringLiteral(" - ") + descripcio,
                                 QStringLiteral("Ejercicio Origen: ") + exercici,
                                 QStringLiteral("Empresa Destino: ") + nou + QStringLiteral(" - ") + descripcio,
                                 QStringLiteral("Ejercicio Destino: ") + exerciciNou};
        EscriuEntradaZevu(33, &linies, QString());
    }
    if (oberta)
        glob.ObraEmpresa(exercici, refus.Text == 0 ? nou : actual, false, true);
}
