/*
 * Builds the import dialog's form: a title, a frame and three options, each a label with its
 * checkbox. DefineixPreguntes works out which sources are available and passes the answer to Opcio
 * as an enabling formula. Changes to the controls are accepted without further checks.
 */
#include "TX.Processos.Moduls.ImportacioDadesF.h"

#include "DbConnection.h"
#include "M72.BD.h"

namespace {

constexpr tM72Color cColorTitol = 16512;

// Labels get only the common settings and the formula; checkboxes also get their pair of answer
// values, position and validation flag.
tM72DialegDefObjecteFormulari Opcio(tM72DialegDefTipusObjecte parTipus, const QString& parNom, int parTag,
                                    const QString& parFormula)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(parTipus, parNom, parTag);
    o.FormulaEnabled = parFormula;
    if (parTipus == tM72DialegDefTipusObjecteCheckBox) {
        o.ValorsResultatChecked_NoChecked = QStringLiteral("S$N");
        o.CoordenadaX = 324;
        o.TeValidacioEspecial = true;
    }
    return o;
}

}  // namespace

tM72LisrDefArrayObjecteFormulari tTXModulsImportacioDadesF::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                              const tM72Opcions& parOpcionsConstants)
{
    const bool comptabilitat = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("pHiHaEmpresaLEDGA7")).toBool();
    // Without a thread of its own the form uses the main thread's data. That may be null too, and
    // the previous-year option is then disabled.
    tM72DadesDeThread* context = parThread ? parThread : ThreadPrincipal();
    const bool anterior = context && context->ConnexioEmpresaAnterior().Connected();
    // The formulas are constants fixed when the form is defined, so a database opened afterwards
    // does not enable its option until the form is defined again.
    const QString siComptabilitat = comptabilitat ? QStringLiteral("(TRUE)") : QStringLiteral("(FALSE)");
    const QString siAnterior = anterior ? QStringLiteral("(TRUE)") : QStringLiteral("(FALSE)");

    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 28600;
    titol.Color = cColorTitol;
    tM72DialegDefObjecteFormulari marc;
    marc.Tipus = tM72DialegDefTipusObjecteMarc;
    marc.Color = cColorTitol;
    marc.LiniesDinsMarc = 6;
    // Label and checkbox of an option share one formula so that they are enabled or disabled
    // together.
    return {titol,
            marc,
            Opcio(tM72DialegDefTipusObjecteLabel, QStringLiteral("LabelCBQuotesSup"), 28601, siComptabilitat),
            Opcio(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("CBQuotesSup"), 0, siComptabilitat),
            Opcio(tM72DialegDefTipusObjecteLabel, QStringLiteral("LabelCBAmortitza"), 28602, siComptabilitat),
            Opcio(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("CBAmortitza"), 0, siComptabilitat),
            Opcio(tM72DialegDefTipusObjecteLabel, QStringLiteral("LabelCBExerciciAnterior"), 28603, siAnterior),
            Opcio(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("CBExerciciAnterior"), 0, siAnterior)};
}

bool tTXModulsImportacioDadesF::ValidaCanviControl(const tM72EstatControl&, tM72DadesDeThread*, const tM72Opcions&,
                                                   tM72Opcions&, QString& parMissatge)
{
    // The message is cleared so that text left by an earlier check does not accompany an accepted
    // change.
    parMissatge.clear();
    return true;
}
