/*
 * Turns a printed text into an attachment name and hands that name to the extraction hook. One
 * marker search serves both the yes-or-no test and the name reading, so the two agree on what
 * counts as a link. Opening and saving both check the name again and trust a result only if the
 * file exists afterwards.
 */
#include "PreviewAttachments.h"

#include "OldUtilities.h"
#include "PreviewCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

std::function<bool(const QString&, const QString&, const QString&)> OnExtreuAdjuntSpool;

namespace {

const QString kMarcaNordix = QStringLiteral("Fichero adjunto : ");

int PosicioMarca(const QString& parTexte, const QStringList& parMarques, const QString& parPrograma, int& parLlargada)
{
    for (const QString& marca : parMarques) {
        if (marca.isEmpty())
            continue;
        // The first marker in list order that occurs wins, even if a later one stands further left
        // in the text.
        const int i = int(parTexte.indexOf(marca));
        if (i >= 0) {
            parLlargada = int(marca.size());
            return i;
        }
    }
    if (parPrograma == QLatin1String("NORDIX7")) {
        const int i = int(parTexte.indexOf(kMarcaNordix));
        parLlargada = int(kMarcaNordix.size());
        return i;
    }
    return -1;
}

}  // namespace

QString MarcaAdjunt(const QString& parText1368)
{
    // "Adjunto: %s)" gives "Adjunto: ". A text that starts with "%s" gives an empty marker, which
    // the search skips.
    const int i = int(parText1368.indexOf(QLatin1String("%s")));
    return i < 0 ? parText1368 : parText1368.left(i);
}

bool EsReferenciaAdjunt(const QString& parTexte, const QStringList& parMarques, const QString& parPrograma)
{
    int llargada = 0;
    return PosicioMarca(parTexte, parMarques, parPrograma, llargada) >= 0;
}

QString NomFitxerAdjunt(const QString& parTexte, const QStringList& parMarques, const QString& parPrograma)
{
    int llargada = 0;
    const int i = PosicioMarca(parTexte, parMarques, parPrograma, llargada);
    if (i < 0)
        return {};
    // With the NORDIX7 marker, "Fichero adjunto : C:\TMP\Carta.PDF)" is cut at ")" to
    // "C:\TMP\Carta.PDF" and ends as "carta.pdf". Without a separator both searches give -1, so
    // the whole name is kept.
    QString nom = parTexte.mid(i + llargada);
    const int tancament = int(nom.indexOf(u')'));
    if (tancament >= 0)
        nom = nom.left(tancament);
    nom = nom.trimmed();
    // Without the folder, whichever separator the message used.
    nom = nom.mid(std::max(nom.lastIndexOf(u'\\'), nom.lastIndexOf(u'/')) + 1).toLower();
    return m61::EsNomFitxerPla(nom) ? nom : QString();
}

int ObreAdjunt(const QString& parFitxerMissatge, const QString& parNomAdjunt, const QString& parPrograma)
{
    if (!OnExtreuAdjuntSpool || !m61::EsNomFitxerPla(parNomAdjunt))
        return -1;
    // The associated command may carry its own switches before the file.
    QStringList ordre = QProcess::splitCommand(parPrograma);
    if (ordre.isEmpty())
        return -1;
    // The first word is the program. The remaining words stay ahead of the file in the argument
    // list.
    const QString programa = ordre.takeFirst();
    // A folder of this run only, readable by its owner; it goes with what is in it.
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/Q9ADJXXXXXX"));
    if (!carpeta.isValid())
        return -1;
    const QString fitxer = carpeta.filePath(parNomAdjunt);
    if (!OnExtreuAdjuntSpool(parFitxerMissatge, parNomAdjunt, fitxer) || !QFileInfo::exists(fitxer))
        return -1;
    // This must block until the program ends, since the file and its folder are removed on the way
    // out.
    const int codi = ExecutaIEspera(programa, ordre << fitxer);
    QFile::remove(fitxer);
    return codi;
}

bool DesaAdjunt(const QString& parFitxerMissatge, const QString& parNomAdjunt, const QString& parDesti)
{
    if (!OnExtreuAdjuntSpool || !m61::EsNomFitxerPla(parNomAdjunt) || parDesti.isEmpty())
        return false;
    return OnExtreuAdjuntSpool(parFitxerMissatge, parNomAdjunt, parDesti) && QFileInfo::exists(parDesti);
}
