/*
 * Manages the co-owner data that a model 130 import from the books needs: which accounting company
 * to read, the share, the modality and the type. PropostaComunera130 reads them from the company's
 * TXEMP row and fills in defaults, DefineixPreguntes turns that proposal into dialog questions,
 * and ExecutaProces checks the answers and stores them through GravaDadesComunera130.
 * DefineixPreguntes has to run before ExecutaProces, because it records in fEmpresa the company
 * whose row is updated. The caller gets the answers by reading the proposal again, not from the
 * dialog itself.
 */
#include "TX.ProcessosImportacioLEDGA.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "Money.h"

// Hook that shows the dialog for a proposal; a false result is taken as a cancellation. While it
// is unset, the importer carries on without asking.
std::function<bool(const tM72Opcions& parProposta)> OnDemanaDadesComunera130;

namespace {

constexpr tM72Color cColorTitol = 15365376;
// These names identify the dialog controls and are also the keys under which ExecutaProces finds
// the answers. They differ from the proposal's keys, which end in "Comunera", so the two sets must
// not be mixed.
const QString cEmpresaCom = QStringLiteral("Empresa_Com");
const QString cPorcentajeCom = QStringLiteral("Porcentaje_Com");
const QString cModalidadCom = QStringLiteral("Modalidad_Com");
const QString cTipoCom = QStringLiteral("Tipo_Com");

int PosicioRadio(const QString& parValor, const char* parPosicio0, const char* parPosicio1)
{
    // The match is exact. Null, blank or any other stored value gives -1, so an unset choice is
    // not mistaken for the first option.
    if (parValor == QLatin1String(parPosicio0))
        return 0;
    if (parValor == QLatin1String(parPosicio1))
        return 1;
    return -1;
}

// The co-owner's accounting company of the exercise, or empty when its books cannot be opened.
QString ComuneraAmbComptabilitat(tM72DadesDeThread* parThread, int parComunera)
{
    if (!parThread || parComunera <= 0)
        return {};
    // Company numbers are padded to four digits, so 12 becomes "0012".
    const QString numero = QStringLiteral("%1").arg(parComunera, 4, 10, QLatin1Char('0'));
    DbConnection bd;
    try {
        // The database is opened just to find out whether it can be; the local connection is
        // closed again below. A failure to open is an expected answer, so the exception becomes an
        // empty result and the dialog starts with no company proposed.
        parThread->ObraBDEmpresaDeterminada(QStringLiteral("LG"), parThread->Exercici(), numero, bd);
    } catch (const EM72Error&) {
        return {};
    }
    const bool oberta = bd.Connected();
    if (oberta)
        bd.Disconnect();
    return oberta ? numero : QString();
}

void Refusa(tM72ParemetresProces& p, int parText, const QString& parControl)
{
    // Keeps the dialog open with a message and puts the focus on the control at fault, so the user
    // can correct the answer without starting again.
    p.Resultat = rp_ContinuaPreguntes;
    p.DialegTitol = 100;
    p.DialegDescripcio = parText;
    p.DialegBotons = mbOK;
    p.ControlAEnfocar = parControl;
}

}  // namespace

tM72Opcions PropostaComunera130(DbConnection& parConnexio, int parEmpresa)
{
    tM72Opcions fila;
    DonaValorsSQLAOpcions(QStringLiteral("SELECT E_NUMERO,E_130_NCON,E_130_POR,E_130_MOD,E_130_TIP FROM TXEMP "
                                         "WHERE E_NUMERO=:pEmpresa"),
                          DbParams({{QStringLiteral("pEmpresa"), parEmpresa}}), &parConnexio, fila, false);
    tM72Opcions proposta;
    // An empty proposal means that the company has no row in TXEMP; DemanaDadesComunera tests for
    // it with Count.
    if (fila.Count() == 0)
        return proposta;
    const QString comunera = fila.fBuscaValorOpcio(QStringLiteral("E_130_NCON")).toString().trimmed();
    const Money percentatge = Money::fromVariant(fila.fBuscaValorOpcio(QStringLiteral("E_130_POR")));
    proposta.fPosaValorOpcio(QStringLiteral("Empresa"), parEmpresa);
    // A blank co-owner number means that the company keeps its own books, so its own number is
    // proposed. In the same way, a zero percentage below is read as 100, the whole.
    proposta.fPosaValorOpcio(QStringLiteral("Empresa_Comunera"), comunera.isEmpty() ? parEmpresa : comunera.toInt());
    proposta.fPosaValorOpcio(QStringLiteral("Porcentaje_Comunera"),
                             (percentatge.isZero() ? Money(100) : percentatge).toVariant());
    proposta.fPosaValorOpcio(QStringLiteral("Modalidad_Comunera"),
                             PosicioRadio(fila.fBuscaValorOpcio(QStringLiteral("E_130_MOD")).toString(), "N", "S"));
    proposta.fPosaValorOpcio(QStringLiteral("Tipo_Comunera"),
                             PosicioRadio(fila.fBuscaValorOpcio(QStringLiteral("E_130_TIP")).toString(), "E", "P"));
    return proposta;
}

bool GravaDadesComunera130(DbConnection& parConnexio, int parEmpresa, const QString& parComunera,
                           const QVariant& parPercentatge, const QString& parModalitat, const QString& parTipus)
{
    // The company's own number is stored as blank, the form that PropostaComunera130 reads back as
    // "itself". For company 12, an answer of "0012" converts to 12 and is blanked, while "0015" is
    // kept with its zeros.
    const QString comunera = parComunera.trimmed().toInt() == parEmpresa ? QString() : parComunera.trimmed();
    // Nulls compare as unknown: COALESCE so that a company without data is written too.
    return ExecutaSQLAmbOpcions(
        {QStringLiteral("UPDATE TXEMP SET E_130_NCON=:Empresa_Comunera,E_130_POR=:Porcentaje_Comunera,"
                        "E_130_TIP=:Tipo_Comunera,E_130_MOD=:Modalidad_Comunera WHERE (E_NUMERO=:Empresa) AND "
                        "((COALESCE(E_130_NCON,'')<>:Empresa_Comunera) OR (COALESCE(E_130_POR,0)<>:Porcentaje_Comunera) "
                        "OR (COALESCE(E_130_TIP,'')<>:Tipo_Comunera) OR (COALESCE(E_130_MOD,'')<>:Modalidad_Comunera))")},
        DbParams({{QStringLiteral("Empresa"), parEmpresa},
                  {QStringLiteral("Empresa_Comunera"), comunera},
                  {QStringLiteral("Porcentaje_Comunera"), Money::fromVariant(parPercentatge).toVariant()},
                  {QStringLiteral("Tipo_Comunera"), parTipus},
                  {QStringLiteral("Modalidad_Comunera"), parModalitat}}),
        &parConnexio);
}

tM72LisrDefArrayObjecteFormulari tTXProcessosImportacioLEDGA::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                                const tM72Opcions& parOpcionsConstants)
{
    tM72DadesDeThread* context = parThread ? parThread : ThreadPrincipal();
    // Remembered for ExecutaProces, whose answers do not include the company number.
    fEmpresa = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("Empresa")).toInt();

    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    const QString text = TextMissatge(cTextTitolComunera130);
    const QString numero = QString::number(fEmpresa);
    // The title text may carry a %1 placeholder for the company number; if it does not, the number
    // is appended after a space.
    titol.TexteLabelSenseTag = text.contains(QLatin1String("%1")) ? text.arg(numero) : (text + u' ' + numero).trimmed();
    titol.Color = cColorTitol;

    tM72DialegDefObjecteFormulari percentatge;
    percentatge.Tipus = tM72DialegDefTipusObjecteEdit;
    percentatge.Name = cPorcentajeCom;
    percentatge.Tag = 41151;
    percentatge.TipusEdit = tNumericPositiu;
    percentatge.Longitud = 6;
    percentatge.LongitudDecimals = 2;
    percentatge.Minim = 0;
    percentatge.Maxim = 100;
    percentatge.ValorPredefinit = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("Porcentaje_Comunera"));

    tM72DialegDefObjecteFormulari comunera;
    comunera.Tipus = tM72DialegDefTipusObjectePreg;
    comunera.Name = cEmpresaCom;
    comunera.Tag = 41152;
    comunera.TipusPreg = tM72PregEmpresaLEDGA7AnyActiu;
    comunera.TipusInicialitzacioPreg = tM72iValorActual;
    // Proposes the co-owner only if its books open for the current exercise. Otherwise the field
    // starts empty, and ExecutaProces insists on a company being chosen.
    comunera.ValorPredefinit =
        ComuneraAmbComptabilitat(context, parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("Empresa_Comunera")).toInt());

    // Both radio groups are built alike. The order of the letters in parValors has to match
    // PosicioRadio and the conversion in DemanaDadesComunera: in "N$S", N is position 0 and S is
    // position 1. A missing option is treated like -1, no choice.
    const auto radio = [&](const QString& parNom, int parTag, const char* parValors, const char* parOpcio) {
        tM72DialegDefObjecteFormulari o;
        o.Tipus = tM72DialegDefTipusObjecteRadioGroup;
        o.Name = parNom;
        o.Tag = parTag;
        o.ValorsResultatRadiooCombo = QString::fromLatin1(parValors);
        o.MostrarMarc = false;
        o.NumeroColumnes = 2;
        const QVariant posicio = parOpcionsConstants.fBuscaValorOpcio(QString::fromLatin1(parOpcio));
        o.ItemIndexPredefinitRadiooCombo = posicio.isNull() ? -1 : posicio.toInt();
        return o;
    };
    return {titol, percentatge, comunera, radio(cModalidadCom, 41153, "N$S", "Modalidad_Comunera"),
            radio(cTipoCom, 41154, "E$P", "Tipo_Comunera")};
}

void tTXProcessosImportacioLEDGA::ExecutaProces(tM72ParemetresProces& p)
{
    tM72TrarDef::ExecutaProces(p);
    const QString comunera = p.Opcions.fBuscaValorOpcio(cEmpresaCom).toString().trimmed();
    const QString modalitat = p.Opcions.fBuscaValorOpcio(cModalidadCom).toString();
    const QString tipus = p.Opcions.fBuscaValorOpcio(cTipoCom).toString();
    // Checks run in a fixed order and stop at the first failure, so one message is shown at a
    // time. Nothing has been written at this point.
    if (comunera.isEmpty())
        return Refusa(p, 41155, cEmpresaCom);
    if (modalitat != QLatin1String("N") && modalitat != QLatin1String("S"))
        return Refusa(p, 41156, cModalidadCom);
    if (tipus != QLatin1String("E") && tipus != QLatin1String("P"))
        return Refusa(p, 41157, cTipoCom);
    tM72DadesDeThread* context = p.Thread ? p.Thread : ThreadPrincipal();
    // Saving comes last, once all the choices are known to be valid. The result becomes rp_Ok only
    // if the write succeeds; a missing context or a refused update keeps the dialog open like any
    // other rejected answer.
    if (!context || !GravaDadesComunera130(context->GetConnexioEmpresa(), fEmpresa, comunera,
                                           p.Opcions.fBuscaValorOpcio(cPorcentajeCom), modalitat, tipus))
        return Refusa(p, cTextComuneraNoGravada130, cEmpresaCom);
    p.Resultat = rp_Ok;
}
