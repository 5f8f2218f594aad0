/*
 * Adapts the current import process for the returns that offer payroll. DefineixPreguntes takes
 * the base dialog and rewrites only its "Origen" object, from the list that the 2017 importer
 * gives. ExecutaProces hands the work back to the base unless the answer is "SALARO7" and needs no
 * confirmation; then it calls the importer's payroll hook itself. The importer is kept by
 * reference, so it must outlive the process.
 */
#include "TX.ProcesImportacio2017.h"

namespace ed2017 {

namespace {

const QString cNomina = QStringLiteral("SALARO7");

// A Boolean option is taken as it is; text counts as true for S, TRUE or 1 after trimming and
// upper-casing, so " s " is true and a missing option is false.
bool Cert(const tM72Opcions& parOpcions, const QString& parClau)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(parClau);
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    const QString text = valor.toString().trimmed().toUpper();
    return text == QLatin1String("S") || text == QLatin1String("TRUE") || text == QLatin1String("1");
}

}  // namespace

int ItemPreseleccionat2017(const QList<tTXTipusImportacionsDisponibles>& parItems)
{
    // Gives -1 for an origin that is not offered.
    const auto index = [&](tTXTipusImportacionsDisponibles parTipus) { return int(parItems.indexOf(parTipus)); };
    if (index(tTXImportacio_Original) >= 0)
        return index(tTXImportacio_Original);
    const bool comptabilitat =
        index(tTXImportacio_LEDGA7) >= 0 || index(tTXImportacio_LEDGA7_200_PatrimoniNet1) >= 0;
    // With one of the two accounting origins absent, its -1 loses to the other's position: 2 and
    // -1 give 2.
    if (comptabilitat)
        return std::max(index(tTXImportacio_LEDGA7), index(tTXImportacio_LEDGA7_200_PatrimoniNet1));
    const tTXTipusImportacionsDisponibles preferencia[] = {
        tTXImportacio_Moduls,        tTXImportacio_KORVA7,
        tTXImportacio_SALARO7,       tTXImportacio_PLEXORA7_200_PatrimoniNet1,
        tTXImportacio_PLEXORA7_200_PatrimoniNet2, tTXImportacio_AcumulaPercepcions,
        tTXImportacio_Acumula303,    tTXImportacio_200_PagamentsFraccionats202,
        tTXImportacio_PeriodeAnterior};
    for (tTXTipusImportacionsDisponibles tipus : preferencia)
        if (index(tipus) >= 0)
            return index(tipus);
    // Nothing preferred was found, or the list is empty.
    return 0;
}

tTXProcesImportacio::tTXProcesImportacio(const tTXProcessosImportacio& parImportador, QObject* AOwner)
    : ::tTXProcesImportacio(parImportador, AOwner), fImportador2017(parImportador)
{
}

tM72LisrDefArrayObjecteFormulari tTXProcesImportacio::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                       const tM72Opcions& parOpcionsConstants)
{
    tM72LisrDefArrayObjecteFormulari objectes = ::tTXProcesImportacio::DefineixPreguntes(parThread, parOpcionsConstants);
    tM72DadesDeThread& thread = parThread ? *parThread : *ThreadPrincipal();
    const QVariant empresa = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("EmpresaFormulari"));
    const QVariant periode = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("PeriodeFormulari"));
    // A null company is passed as -1. The order of these items must be that of the base's texts,
    // since the texts are changed by position.
    const QList<tTXTipusImportacionsDisponibles> items = ItemsOrigen(fImportador2017.DonaTipusImportacionsDisponibles(
        thread, empresa.isNull() ? -1 : empresa.toInt(), tPeriode(periode.toInt()),
        Cert(parOpcionsConstants, QStringLiteral("ComplementariaFormulari")),
        parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("NomPestanyaFormulari")).toString()));
    for (tM72DialegDefObjecteFormulari& o : objectes) {
        if (o.Name != QLatin1String("Origen"))
            continue;
        // The current texts and answers, with this edition's payroll item.
        QStringList textos = o.TexteLabelSenseTag.mid(1).split(u'$');
        // The text starts with a '$' that mid(1) drops, so "$A$B" splits into A and B, and item 1
        // is B. The bound check covers a list longer than the texts.
        const int nomina = int(items.indexOf(tTXImportacio_SALARO7));
        if (nomina >= 0 && nomina < textos.size())
            textos[nomina] = TextImportacio(25804);
        o.TexteLabelSenseTag = u'$' + textos.join(u'$');
        o.ItemIndexPredefinitRadiooCombo = ItemPreseleccionat2017(items);
    }
    return objectes;
}

void tTXProcesImportacio::ExecutaProces(tM72ParemetresProces& p)
{
    const tM72Opcions& o = p.Opcions;
    const QString origen = o.fBuscaValorOpcio(QStringLiteral("Origen")).toString().trimmed().toUpper();
    const QVariant valorEmpresa = o.fBuscaValorOpcio(QStringLiteral("EmpresaFormulari"));
    const int empresa = valorEmpresa.isNull() ? -1 : valorEmpresa.toInt();
    // With every company chosen (-1) and no confirmation result yet, the base has to ask first.
    const bool confirma =
        empresa == -1 && o.fBuscaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}")).toString().isEmpty();
    // The confirmation for every company (25754 naming "SALARO7") is the current one.
    if (origen != cNomina || confirma) {
        ::tTXProcesImportacio::ExecutaProces(p);
        return;
    }
    // A run for every company never counts as a later return, whatever the option says.
    const bool esComplementaria = empresa != -1 && Cert(o, QStringLiteral("ComplementariaFormulari"));
    const tPeriode periode = tPeriode(o.fBuscaValorOpcio(QStringLiteral("PeriodeFormulari")).toInt());
    p.Resultat = fImportador2017.Importa1EmpresaDeSALARO7(empresa, nullptr, periode, esComplementaria, 0) ? rp_Ok
                                                                                                          : rp_Cancelat;
}

}  // namespace ed2017
