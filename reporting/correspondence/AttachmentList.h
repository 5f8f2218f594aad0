#pragma once

// The attachments of an outgoing message: entries (a display name, whether the user may delete
// it, its files, its selection), each file a path on disk (or its bytes, unpacked in memory),
// whether that file is a temporary copy owned by the list, and the name it is sent under. The list is the holder the spooler and the
// sender use on their own, and the logic under the attachment control of the windows (its
// selection, keys and layout).

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

struct tM72FitxerAdjunt {
    tM72FitxerAdjunt() = default;
    tM72FitxerAdjunt(const QString& parNomDisc, bool parTemporal, const QString& parNomOutlook)
        : NomDisc(parNomDisc), NomDiscEsTemporal(parTemporal), NomOutlook(parNomOutlook)
    {
    }
    QString NomDisc;
    bool NomDiscEsTemporal = false;
    QString NomOutlook;
    // Unpacked in memory instead of to a disk file (NomDisc empty): the file's bytes.
    bool EnMemoria = false;
    QByteArray Contingut;
};
using tM72FitxersAdjunts = QList<tM72FitxerAdjunt>;

struct tM72Adjunt {
    QString Nom;
    bool UsuariPotEsborrar = true;
    tM72FitxersAdjunts FitxersAdjunts;
    bool fSeleccionat = false;
};
using tM72ArrayOfAdjunts = QList<tM72Adjunt>;

class tM72LlistaAdjunts {
public:
    tM72LlistaAdjunts() = default;
    // Deletes the temporary files it still holds (Clear).
    ~tM72LlistaAdjunts();
    tM72LlistaAdjunts(const tM72LlistaAdjunts&) = delete;
    tM72LlistaAdjunts& operator=(const tM72LlistaAdjunts&) = delete;

    int Count() const { return int(fAdjunts.size()); }
    // Copies; raise EM72Error "Index error : N" outside 0..Count-1.
    tM72Adjunt GetAdjunt(int parIndex) const;
    void SetAdjunt(int parIndex, const tM72Adjunt& parItem);
    // A new entry, not selected, deletable by the user.
    void Add(const QString& parNom, const tM72FitxersAdjunts& parFitxers);
    void Insert(int parIndex, const QString& parNom, const tM72FitxersAdjunts& parFitxers);
    // Takes the entry out; its files stay on disk. "Index error : N" outside the list.
    void Delete(int parIndex);
    // Deletes from disk every file marked temporary (failures ignored), then empties the list.
    void Clear();
    // "Index : N" outside the list.
    bool GetSelected(int parIndex) const;
    // Raises OnSelectedChanged when the value changes.
    void SetSelected(int parIndex, bool parValor);
    bool AlgunSelected() const;
    void DeseleccionaTots();
    // The first selected entry, -1 when none.
    int PrimerSeleccionat() const;

    // The keys: right and left move the selection; Delete removes, from the last selected
    // entry backwards, the first one the user may delete and selects the entry now at its place
    // (or the one before when it was the last). True when the list changed.
    bool TeclaDreta();
    bool TeclaEsquerra();
    bool TeclaSuprimir();

    // Where each entry is drawn, from the widths of the names, the control's width and the
    // height of a line of text: wrapping rows, 4 pixels in from the edges, 30 between entries.
    static QList<QRect> Disposicio(const QList<int>& parAmplades, int parAmpleControl, int parAltLinia);
    // The control's height for that layout: the last entry's bottom plus 4, h + 8 when empty.
    static int AlcadaAjustada(const QList<QRect>& parDisposicio, int parAltLinia);

    std::function<void()> OnSelectedChanged;
    std::function<void()> OnCanvi;  // entries or selection changed: refit and repaint

private:
    void ComprovaIndex(int parIndex, const char* parPrefix) const;
    void Canvi() const;

    tM72ArrayOfAdjunts fAdjunts;
};
