/*
 * Joins folder and name into a local path, checks the file and hands it to the desktop, telling
 * the user on request when that fails.
 */
#include "ObreAmbPrograma.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldMessages.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int kTextSenseAplicacio = 597;
constexpr int kTextAvis = 170;

}  // namespace

bool ObreAmbProgramaAssociat(const QString& parCarpeta, const QString& parFitxer, bool parAvisa)
{
    if (parCarpeta.trimmed().isEmpty() || parFitxer.trimmed().isEmpty())
        return false;
    // The folder as the old windows give it ends in its separator; one taken from a local path
    // does not.
    const bool ambSeparador = parCarpeta.endsWith(QLatin1Char('\\')) || parCarpeta.endsWith(QLatin1Char('/'));
    const QFileInfo fitxer(CamiLocal(ambSeparador ? parCarpeta + parFitxer : parCarpeta + QLatin1Char('/') + parFitxer));
    // A missing or empty file gives false with no message, even with parAvisa; only a refusal by
    // the desktop is told.
    if (!fitxer.isFile() || fitxer.size() == 0)
        return false;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(fitxer.absoluteFilePath())))
        return true;
    if (parAvisa) {
        // Only the part after the last dot counts: "a.tar.gz" gives "gz", and a name without a dot
        // gives an empty text.
        const QString extensio = parFitxer.contains(QLatin1Char('.')) ? parFitxer.section(QLatin1Char('.'), -1) : QString();
        MostraMissatgeM61(M61GLOB->Texte(kTextSenseAplicacio).replace(QLatin1String("%s"), extensio), m61Avis, m61b::Ok, 0,
                          M61GLOB->Texte(kTextAvis));
    }
    return false;
}
