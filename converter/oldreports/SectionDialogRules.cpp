/*
 * Carries the source of a report section (file or alias) between the section dialog and its
 * advanced options, and keeps background pictures in the report's folder. OmpleSecAvanzada fills
 * the options, ComprovaSecAvanzada decides whether they may close, and LlegeixSecAvanzada takes
 * the answer back. The picture functions all start from CarpetaInforme, so pictures are stored by
 * bare name. PartsDadesAddicionals separately tells which parts a barcode dialog offers.
 */
#include "SectionDialogRules.h"

#include "DataServer.h"
#include "Informe.h"

#include <QFileInfo>

QString ComprovaSecAvanzada(const TValorsSecAvanzada& parValors)
{
    // Tested first, so an empty field never stops a cancel.
    if (parValors.ModalResult == mrCancel)
        return {};
    if (parValors.RadioArchivo && parValors.EditArchivo.trimmed().isEmpty())
        return QStringLiteral("Debe especificarse un archivo");
    if (parValors.RadioAlias && parValors.EditAliasExterna.trimmed().isEmpty())
        return QStringLiteral("Debe especificarse un alias");
    return {};
}

void OmpleSecAvanzada(const TValorsPropSeccio& parSeccio, TValorsSecAvanzada& parAvancada)
{
    parAvancada.FitxerIdioma = parSeccio.FitxerIdioma;
    parAvancada.EditArchivo = parSeccio.Fitxer;
    parAvancada.EditAliasExterna = parSeccio.AliasExterna;
    // The radios follow from the texts; with both empty, neither is set.
    parAvancada.RadioArchivo = !parSeccio.Fitxer.isEmpty();
    parAvancada.RadioAlias = !parSeccio.AliasExterna.isEmpty();
}

// Any result but OK or retry leaves the section unchanged. Texts are copied as typed, so the check
// for blanks has to come before.
void LlegeixSecAvanzada(const TValorsSecAvanzada& parAvancada, TValorsPropSeccio& parSeccio)
{
    if (parAvancada.ModalResult != mrOk && parAvancada.ModalResult != mrRetry)
        return;
    // One source always replaces the other; with neither radio set, the alias branch applies.
    if (parAvancada.RadioArchivo) {
        parSeccio.Fitxer = parAvancada.EditArchivo;
        parSeccio.AliasExterna.clear();
    } else {
        parSeccio.AliasExterna = parAvancada.EditAliasExterna;
        parSeccio.Fitxer.clear();
    }
}

QString CarpetaInforme(const TInforme* parInforme)
{
    const QString nom =
        parInforme ? QString(parInforme->NomFitxerInforme).replace(QLatin1Char('\\'), QLatin1Char('/')) : QString();
    const qsizetype barra = nom.lastIndexOf(QLatin1Char('/'));
    // After the slashes are unified, "C:\inf\a.x" gives "C:/inf"; a bare name gives ".".
    return barra > 0 ? nom.left(barra) : QStringLiteral(".");
}

namespace {

QString FitxerACarpetaInforme(const TInforme* parInforme, const QString& parNom)
{
    return CarpetaInforme(parInforme) + QLatin1Char('/') + parNom;
}

// Files of the report folder: an old Windows path is asked to the data layer (the server in
// client/server mode); a local one is looked at here.
bool ExisteixFitxerInforme(const QString& parFitxer)
{
    return ExisteixFitxer(parFitxer, false) || QFileInfo(parFitxer).isFile();
}

}  // namespace

bool ComprovaFonsSeccio(TValorsPropSeccio& parValors)
{
    const QString nom = parValors.EditFondo.Text.trimmed();
    // No picture is a valid choice, so an empty name passes.
    if (nom.isEmpty() || ExisteixFitxerInforme(FitxerACarpetaInforme(parValors.Informe, nom)))
        return true;
    parValors.EditFondo.Text.clear();
    return false;
}

QString TriaFonsSeccio(const TInforme* parInforme, const QString& parFitxerTriat)
{
    const QFileInfo triat(parFitxerTriat);
    const QString carpeta = CarpetaInforme(parInforme);
    const QString nom = triat.fileName();
    // Canonical paths resolve links and relative parts, so one folder written in two ways is
    // recognised. Returning here also keeps the removal below from deleting the chosen picture
    // itself.
    if (QFileInfo(triat.absolutePath()).canonicalFilePath() == QFileInfo(carpeta).canonicalFilePath())
        return nom;
    const QString desti = carpeta + QLatin1Char('/') + nom;
    if (CopiaFitxer(parFitxerTriat, false, desti, false))
        return nom;
    // Outside the data roots the data layer does not reach: a plain copy over any old one.
    QFile::remove(desti);
    // QFile::copy does not overwrite, which is why the old file is removed first.
    return QFile::copy(parFitxerTriat, desti) ? nom : QString();
}

TPartsDadesAddicionals TValorsPropietatsEAN::PartsDadesAddicionals() const
{
    TPartsDadesAddicionals parts;
    // A quarter turn swaps the sides, so just one measure can be edited: the height at 90 or 270
    // degrees, the width otherwise.
    const bool girat = Rotacio() == TAnglesRotacionEtiqueta::re90 || Rotacio() == TAnglesRotacionEtiqueta::re270;
    parts.AlturaActiva = girat;
    parts.AmpladaActiva = !girat;
    parts.AnclatgeIPasActius = false;
    parts.RotacioVisible = true;
    parts.AmpladaExportVisible = false;
    parts.CondicioVisible = true;
    return parts;
}
