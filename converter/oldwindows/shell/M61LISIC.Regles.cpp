/*
 * Builds the chooser's rows by walking the enabled menu commands in order and, for each one, the
 * icon table, so one command can give several rows and an icon whose operation is in no menu gives
 * none.
 */
#include "M61LISIC.Regles.h"

#include "M61VGLOB.h"

namespace {

// parText is written as soon as the operation matches, so it holds a usable name only when the
// result is true.
bool IconaOfertaLisic(const TM61BotoOperacio& parIcona, int parOperacio, const std::function<QString(int)>& parNom,
                      QString& parText)
{
    if (parIcona.Amagada || parIcona.Operacio != parOperacio)
        return false;
    parText = parNom(parIcona.TextHint);
    return !parText.trimmed().isEmpty();
}

}  // namespace

QList<TM61FilaOperacioBoto> FilesOperacionsBoto(const QList<QList<TM61ItemMenuOperacio>>& parMenu,
                                                const TM61BotoOperacio* parIcones, int parNombreIcones,
                                                const std::function<QString(int)>& parNom)
{
    QList<TM61FilaOperacioBoto> files;
    QString nom;
    for (const QList<TM61ItemMenuOperacio>& superior : parMenu)
        for (const TM61ItemMenuOperacio& item : superior) {
            if (!item.Actiu || item.Tag == 0)
                continue;
            // Icon numbers start at 1 and the array at 0, so icon 45 is parIcones[44].
            for (int icona = 1; icona <= parNombreIcones; ++icona)
                if (IconaOfertaLisic(parIcones[icona - 1], item.Tag, parNom, nom))
                    files.append({icona, nom});
        }
    // The last icon may stand for no menu command (operation -1).
    if (parNombreIcones >= 45 && IconaOfertaLisic(parIcones[44], -1, parNom, nom))
        files.append({45, nom});
    return files;
}

int FilesVisiblesOperacionsBoto(int parFiles, int parAlcadaPantalla)
{
    // With 30 rows, a height of 768 gives 24 and a height of 1080 all 30.
    int files = std::max(1, parFiles);
    if (parAlcadaPantalla <= 720)
        files = std::min(files, 22);
    else if (parAlcadaPantalla <= 768)
        files = std::min(files, 24);
    return files;
}
