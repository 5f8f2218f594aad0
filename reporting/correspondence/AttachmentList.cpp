/*
 * Keeps the attachment entries in one list and reports changes through two callbacks. Index checks
 * come before any access, and edits end in Canvi, so an observer sees the list already updated.
 * Selection lives in a flag on each entry, which the key handlers read through PrimerSeleccionat
 * and then move. The layout functions are static and work on measured widths alone.
 */
#include "AttachmentList.h"

#include "M72.Defs.Errors.h"

#include <QFile>

tM72LlistaAdjunts::~tM72LlistaAdjunts()
{
    // Clear notifies through Canvi, so the callbacks are dropped first: during destruction they
    // could reach an owner that is itself being torn down.
    OnCanvi = nullptr;
    OnSelectedChanged = nullptr;
    Clear();
}

void tM72LlistaAdjunts::ComprovaIndex(int parIndex, const char* parPrefix) const
{
    if (parIndex < 0 || parIndex >= Count())
        throw EM72Error(QString::fromLatin1(parPrefix) + QString::number(parIndex));
}

void tM72LlistaAdjunts::Canvi() const
{
    if (OnCanvi)
        OnCanvi();
}

tM72Adjunt tM72LlistaAdjunts::GetAdjunt(int parIndex) const
{
    ComprovaIndex(parIndex, "Index error : ");
    return fAdjunts[parIndex];
}

void tM72LlistaAdjunts::SetAdjunt(int parIndex, const tM72Adjunt& parItem)
{
    ComprovaIndex(parIndex, "Index error : ");
    fAdjunts[parIndex] = parItem;
    Canvi();
}

void tM72LlistaAdjunts::Add(const QString& parNom, const tM72FitxersAdjunts& parFitxers)
{
    Insert(Count(), parNom, parFitxers);
}

void tM72LlistaAdjunts::Insert(int parIndex, const QString& parNom, const tM72FitxersAdjunts& parFitxers)
{
    tM72Adjunt adjunt;
    adjunt.Nom = parNom;
    adjunt.FitxersAdjunts = parFitxers;
    // An index outside the list is clamped, not refused: with 3 entries, 9 appends and -2 inserts
    // at the front.
    fAdjunts.insert(qBound(0, parIndex, Count()), adjunt);
    Canvi();
}

void tM72LlistaAdjunts::Delete(int parIndex)
{
    ComprovaIndex(parIndex, "Index error : ");
    fAdjunts.removeAt(parIndex);
    Canvi();
}

void tM72LlistaAdjunts::Clear()
{
    // Files unpacked in memory have an empty NomDisc and are skipped. Paths not marked temporary
    // stay on disk.
    for (const tM72Adjunt& adjunt : std::as_const(fAdjunts))
        for (const tM72FitxerAdjunt& fitxer : adjunt.FitxersAdjunts)
            if (fitxer.NomDiscEsTemporal && !fitxer.NomDisc.isEmpty())
                QFile::remove(fitxer.NomDisc);
    const bool havia = !fAdjunts.isEmpty();
    fAdjunts.clear();
    if (havia)
        Canvi();
}

bool tM72LlistaAdjunts::GetSelected(int parIndex) const
{
    ComprovaIndex(parIndex, "Index : ");
    return fAdjunts[parIndex].fSeleccionat;
}

void tM72LlistaAdjunts::SetSelected(int parIndex, bool parValor)
{
    ComprovaIndex(parIndex, "Index : ");
    // An unchanged value raises no callback, so DeseleccionaTots notifies only for entries that
    // were selected.
    if (fAdjunts[parIndex].fSeleccionat == parValor)
        return;
    fAdjunts[parIndex].fSeleccionat = parValor;
    Canvi();
    if (OnSelectedChanged)
        OnSelectedChanged();
}

bool tM72LlistaAdjunts::AlgunSelected() const
{
    return PrimerSeleccionat() >= 0;
}

int tM72LlistaAdjunts::PrimerSeleccionat() const
{
    for (int i = 0; i < Count(); ++i)
        if (fAdjunts[i].fSeleccionat)
            return i;
    return -1;
}

void tM72LlistaAdjunts::DeseleccionaTots()
{
    for (int i = 0; i < Count(); ++i)
        SetSelected(i, false);
}

bool tM72LlistaAdjunts::TeclaDreta()
{
    // With nothing selected the index is -1 and moves to the first entry. On the last entry it
    // stays there, is selected again and the key still returns true.
    int index = PrimerSeleccionat();
    if (index < Count() - 1)
        ++index;
    if (index < 0 || index >= Count())
        return false;
    DeseleccionaTots();
    SetSelected(index, true);
    return true;
}

bool tM72LlistaAdjunts::TeclaEsquerra()
{
    const int index = qMax(0, PrimerSeleccionat() - 1);
    if (index >= Count() - 1)
        return false;
    DeseleccionaTots();
    SetSelected(index, true);
    return true;
}

bool tM72LlistaAdjunts::TeclaSuprimir()
{
    // Deletes one entry per key press; selected entries the user may not delete are passed over.
    for (int i = Count() - 1; i >= 0; --i) {
        if (!fAdjunts[i].fSeleccionat || !fAdjunts[i].UsuariPotEsborrar)
            continue;
        fAdjunts.removeAt(i);
        if (Count() > 0) {
            // Deleting B from A, B, C selects C, now at index 1; deleting C selects B. The flags
            // are set directly, so the callbacks run once, after the final state.
            const int seguent = i < Count() ? i : Count() - 1;
            for (tM72Adjunt& adjunt : fAdjunts)
                adjunt.fSeleccionat = false;
            fAdjunts[seguent].fSeleccionat = true;
        }
        Canvi();
        if (OnSelectedChanged)
            OnSelectedChanged();
        return true;
    }
    return false;
}

QList<QRect> tM72LlistaAdjunts::Disposicio(const QList<int>& parAmplades, int parAmpleControl, int parAltLinia)
{
    QList<QRect> rectangles;
    int x = 4;
    int y = 4;
    for (int i = 0; i < parAmplades.size(); ++i) {
        if (i > 0) {
            const int anterior = parAmplades[i - 1];
            // The 50 is the 30 step plus the 20 each entry adds to its name, so the right edge
            // stays within the margin. In a control 300 wide, names of 100 and 80 give 4 + 100 +
            // 80 + 50 = 234, at most 296: the second starts at 134. The first entry is placed
            // without this test.
            if (x + anterior + parAmplades[i] + 50 <= parAmpleControl - 4) {
                x += anterior + 30;
            } else {
                x = 4;
                y += parAltLinia + 4;
            }
        }
        rectangles << QRect(QPoint(x, y), QPoint(x + 20 + parAmplades[i], y + parAltLinia));
    }
    return rectangles;
}

int tM72LlistaAdjunts::AlcadaAjustada(const QList<QRect>& parDisposicio, int parAltLinia)
{
    // One row gives the same height as an empty list: with a line height of 16, bottom 20 plus 4
    // is 24.
    return parDisposicio.isEmpty() ? parAltLinia + 8 : parDisposicio.last().bottom() + 4;
}
