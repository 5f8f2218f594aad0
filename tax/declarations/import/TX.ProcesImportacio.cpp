#include "TX.ProcesImportacio.h"

#include "TX.ImportacioGermans.h"

#include <QCoreApplication>

namespace {

int Enter(const tM72Opcions& parOpcions, const char* parClau, int parPerDefecte = 0)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QString::fromLatin1(parClau));
    return valor.isNull() ? parPerDefecte : valor.toInt();
}

bool Cert(const tM72Opcions& parOpcions, const char* parClau)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QString::fromLatin1(parClau));
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    const QString text = valor.toString().trimmed().toUpper();
    return text == QLatin1String("S") || text == QLatin1String("TRUE") || text == QLatin1String("1");
}

// Asks once to run under the progress window; true when this call only asked.
bool DemanaOperacioEnProces(tM72ParemetresProces& p, const QString& parTitol)
{
    if (p.Opcions.fBuscaValorOpcio(cOpcioMostrarOEnPro).toString() == QLatin1String("S"))
        return false;
    p.Opcions.fPosaValorOpcio(cOpcioMostrarOEnPro, QStringLiteral("S"));
    p.OEnproTitol = parTitol;
    p.OEnProDescripcio = 111;
    p.OEnProBotons = mbCancel;
    p.Resultat = rp_Continua;
    return true;
}

}  // namespace

QList<tTXTipusImportacionsDisponibles> ItemsOrigen(const tTXConjuntTipusImportacionsDisponibles& parOferts)
{
    QList<tTXTipusImportacionsDisponibles> items;
    QStringList respostes;
    for (const tTXOrigenImportacio& origen : OrigensImportacio()) {
        if (!parOferts.count(origen.Tipus) || respostes.contains(QLatin1String(origen.Resposta)))
            continue;
        respostes << QLatin1String(origen.Resposta);
        items << origen.Tipus;
    }
    return items;
}

int ItemPreseleccionat(const QList<tTXTipusImportacionsDisponibles>& parItems)
{
    static const QStringList preferencia = {
        QStringLiteral("ORIGINAL"),     QStringLiteral("LEDGA7"),     QStringLiteral("MODULOS"),
        QStringLiteral("KORVA7"),       QStringLiteral("SALARO7M61"), QStringLiteral("PLEXORA7"),
        QStringLiteral("PERCEPCIONES"), QStringLiteral("ACUMULA303"), QStringLiteral("ACUMULA202"),
        QStringLiteral("ANTERIOR")};
    for (const QString& resposta : preferencia)
        for (int i = 0; i < parItems.size(); ++i)
            if (resposta == QLatin1String(OrigensImportacio().at(parItems.at(i)).Resposta))
                return i;
    return 0;
}

QString TextConfirmacioImportacio(const QString& parOrigen, tPeriode parPeriode)
{
    const QString periode = TexteCodiPeriode(parPeriode);
    if (parOrigen == QLatin1String("ANTERIOR"))
        return TextImportacio(25733, {periode});
    if (parOrigen == QLatin1String("LEDGA7") || parOrigen == QLatin1String("KORVA7") || parOrigen == QLatin1String("SALARO7"))
        return TextImportacio(25754, {parOrigen, periode});
    if (parOrigen == QLatin1String("PERCEPCIONES"))
        return TextImportacio(25735, {periode});
    if (parOrigen == QLatin1String("MODULOS"))
        return TextImportacio(25737, {periode});
    if (parOrigen == QLatin1String("ACUMULA303"))
        return TextImportacio(25810);
    return {};
}

tTXProcesImportacio::tTXProcesImportacio(const tTXProcessosImportacio& parImportador, QObject* AOwner)
    : tM72TrarDef(AOwner), fImportador(parImportador)
{
}

tM72LisrDefArrayObjecteFormulari tTXProcesImportacio::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                       const tM72Opcions& parOpcionsConstants)
{
    const tPeriode periode = tPeriode(Enter(parOpcionsConstants, "PeriodeFormulari"));
    tM72DadesDeThread& thread = parThread ? *parThread : *ThreadPrincipal();
    const QList<tTXTipusImportacionsDisponibles> items = ItemsOrigen(fImportador.DonaTipusImportacionsDisponibles(
        thread, Enter(parOpcionsConstants, "EmpresaFormulari", -1), periode,
        Cert(parOpcionsConstants, "ComplementariaFormulari"),
        parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("NomPestanyaFormulari")).toString()));
    const QVariant color = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("color"));
    const tM72Color colorMarc = color.isNull() ? cColorMarcPerDefecte : tM72Color(color.toUInt());

    tM72LisrDefArrayObjecteFormulari objectes;
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 25800;
    titol.Color = colorMarc;
    objectes << titol;

    tM72DialegDefObjecteFormulari marc;
    marc.Tipus = tM72DialegDefTipusObjecteMarc;
    marc.Color = colorMarc;
    marc.LiniesDinsMarc = 1;
    objectes << marc;

    tM72DialegDefObjecteFormulari origen;
    origen.Tipus = tM72DialegDefTipusObjecteRadioGroup;
    origen.Name = QStringLiteral("Origen");
    origen.NumeroColumnes = 1;
    QStringList textos;
    QStringList respostes;
    for (tTXTipusImportacionsDisponibles tipus : items) {
        textos << TextImportacio(TextOrigenImportacio(tipus, periode));
        respostes << QLatin1String(OrigensImportacio().at(tipus).Resposta);
    }
    // No caption: the items follow the empty title.
    origen.TexteLabelSenseTag = u'$' + textos.join(u'$');
    origen.ValorsResultatRadiooCombo = respostes.join(u'$');
    origen.ItemIndexPredefinitRadiooCombo = ItemPreseleccionat(items);
    objectes << origen;

    tM72DialegDefObjecteFormulari clau;
    clau.Tipus = tM72DialegDefTipusObjecteValorConstant;
    clau.Name = QStringLiteral("ValorClauPerceptor");
    clau.ValorPredefinit = parOpcionsConstants.ExisteixOpcio(QStringLiteral("ValorClauPerceptor"))
                               ? parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("ValorClauPerceptor"))
                               : QVariant(QString());
    objectes << clau;
    return objectes;
}

void tTXProcesImportacio::ExecutaProces(tM72ParemetresProces& p)
{
    tM72DadesDeThread& thread = p.Thread ? *p.Thread : *ThreadPrincipal();
    const tM72Opcions& o = p.Opcions;
    const int empresa = Enter(o, "EmpresaFormulari", -1);
    const tPeriode periode = tPeriode(Enter(o, "PeriodeFormulari"));
    const bool complementaria = Cert(o, "ComplementariaFormulari");
    const int desti = Enter(o, "DeclaracioDesti");
    const QString origen = o.fBuscaValorOpcio(QStringLiteral("Origen")).toString().trimmed().toUpper();

    if (empresa == -1 && o.fBuscaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}")).toString().isEmpty()) {
        p.DialegTitol = 100;
        const QString text = TextConfirmacioImportacio(origen, periode);
        p.DialegDescripcio = text.isEmpty() ? QVariant(0) : QVariant(text);
        p.DialegBotons = mbOK | mbCancel;
        p.Resultat = rp_ContinuaPreguntes;
        return;
    }
    p.Resultat = rp_Ok;
    bool resposta = true;
    if (origen == QLatin1String("ORIGINAL")) {
        resposta = fImportador.ImportaDePeriode(thread, empresa, periode, tdi_Normal, thread.GetConnexioEmpresa(), periode,
                                                tdi_ComplementariaoSustitutiva, 0, desti);
    } else if (origen == QLatin1String("ANTERIOR")) {
        bool exerciciAnterior = false;
        tPeriode anterior = DonaPeriodeAnterior(periode, exerciciAnterior);
        if (fImportador.Model() == QLatin1String("202") && periode == peP2) {
            // The second instalment follows the previous year's annual return.
            anterior = peAnual;
            exerciciAnterior = true;
        }
        DbConnection& connexio = exerciciAnterior ? thread.ConnexioEmpresaAnterior() : thread.GetConnexioEmpresa();
        resposta = fImportador.ImportaDePeriode(thread, empresa, anterior, tdi_Ultima, connexio, periode, tdi_Ultima, 0, 1);
    } else if (origen == QLatin1String("LEDGA7") || origen == QLatin1String("KORVA7")) {
        if (empresa == -1 && DemanaOperacioEnProces(p, TextImportacio(25757, {origen})))
            return;
        resposta = ImportaDeLEDGA7oKORVA7(fImportador, thread, origen, empresa, periode, complementaria, desti, o);
    } else if (origen == QLatin1String("SALARO7M61")) {
        resposta = ImportaDeSALARO7(fImportador, thread, empresa, periode, complementaria, desti, true);
    } else if (origen == QLatin1String("SALARO7")) {
        if (DemanaOperacioEnProces(p, TextImportacio(25757, {origen})))
            return;
        resposta = ImportaDeSALARO7(fImportador, thread, empresa, periode, complementaria, desti, false);
    } else if (origen == QLatin1String("PERCEPCIONES")) {
        if (DemanaOperacioEnProces(p, TextImportacio(25736)))
            return;
        resposta = fImportador.ImportaPercepcions(thread, empresa, periode, complementaria, desti,
                                                  o.fBuscaValorOpcio(QStringLiteral("ValorClauPerceptor")).toString());
    } else if (origen == QLatin1String("MODULOS")) {
        if (DemanaOperacioEnProces(p, TextImportacio(25765)))
            return;
        resposta = fImportador.ImportaDeModuls(thread, empresa, periode, complementaria, desti);
    } else if (origen == QLatin1String("ACUMULA303")) {
        if (DemanaOperacioEnProces(p, TextImportacio(25808)))
            return;
        resposta = fImportador.ImportaAcumula303(thread, empresa, periode, complementaria, desti);
    } else if (origen == QLatin1String("PLEXORA7")) {
        if (empresa != -1)
            resposta = ImportaDePLEXORA7(fImportador, thread, empresa, periode, complementaria, desti, o);
    } else if (origen == QLatin1String("ACUMULA202")) {
        if (empresa != -1)
            resposta = fImportador.ImportaAcumula202(thread, empresa, periode, complementaria, desti, o);
    }
    // A copy that found nothing to copy from is no success either.
    if (!resposta)
        p.Resultat = rp_Cancelat;
}
