#pragma once

// The folder tree of the framework's dialogs without its widget: desktop, computer, the drives
// of the installation's path mapping (C: and every <root>/drives/<letter>), their folders read
// lazily, the cloud folders and the e-mail pseudo-destination. Paths stay Windows paths
// ("C:\AEAT\"); folders are read through the path mapping. An initial folder is reached by
// reading only the folders on its path.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Images of the pseudo-nodes; callers recognise the e-mail node by its image.
constexpr int cImatgeGoogleDrive = -1000;
constexpr int cImatgeSkyDrive = -1001;
constexpr int cImatgeDropBox = -1002;
constexpr int cImatgeCorreu = -1999;

struct tM72NodeCarpeta {
    QString Nom;   // what paths are built from; "*" in front marks a partly read node
    QString Text;  // what the user sees
    int Imatge = 0;
    bool TeFills = false;  // shown as expandable
    bool Llegit = false;   // its folders were read (at least in part)
    tM72NodeCarpeta* Pare = nullptr;
    std::vector<std::unique_ptr<tM72NodeCarpeta>> Fills;

    QString NomSenseMarca() const { return Nom.startsWith(u'*') ? Nom.mid(1) : Nom; }
    bool Parcial() const { return Nom.startsWith(u'*'); }
};

class tM72ArbreCarpetesB {
public:
    tM72ArbreCarpetesB();

    bool MostraCorreuElectronic = false;
    QString TextCorreu;  // language text 199
    // The cloud folders of the user under the computer node.
    bool MostraCarpetesNuvol = true;
    // The folder the desktop and computer nodes stand for.
    QString CarpetaEscriptori = QStringLiteral("C:\\");

    // Every drive letter of the installation: C and the letters of <root>/drives.
    static QStringList Unitats();

    void CarregaArrels();
    // Reads the node's folders as an expansion does; false when it cannot be expanded.
    bool LlegeixCarpetes(tM72NodeCarpeta* parNode);
    // Selects the folder given as a tree path ("DESKTOP\DRIVES\C:\AEAT\"), rebuilding the tree
    // and reading only the folders on the path.
    void FixaSubdirInicial(const QString& parWinPath);
    // The tree path ("DeskTop\Drives\C:\AEAT\") or the file-system path ("C:\AEAT\").
    QString TreeNodeAPath(const tM72NodeCarpeta* parNode, bool parEsPathMsDos) const;
    QString SelectedSubdir() const;
    bool SelectedSubdirEsEscritorioOEquipo() const;
    // A removable drive came or went: the tree is rebuilt and keeps its selection.
    void CanviUnitats();
    // A new folder may go under the selected node: not under the desktop nor the computer.
    bool PotCrearCarpeta() const;
    // Creates the folder parNom (trimmed) under parPare and selects it, rebuilding the tree; false
    // (nothing created) when the name is empty, is not one plain folder name, already exists or
    // the folder cannot be made.
    bool CreaCarpeta(const tM72NodeCarpeta* parPare, const QString& parNom);

    tM72NodeCarpeta* Arrel() const { return fArrel.get(); }
    tM72NodeCarpeta* Seleccionat = nullptr;
    QString SubdirInicialActual;
    // Folders listed so far (for the reading rule: an initial folder reads only its path).
    int DirectorisLlegits = 0;
    QStringList CarpetesLlegides;

private:
    tM72NodeCarpeta* Afegeix(tM72NodeCarpeta* parPare, const QString& parNom, const QString& parText, int parImatge,
                             bool parTeFills);
    void Ordena(tM72NodeCarpeta* parNode);

    std::unique_ptr<tM72NodeCarpeta> fArrel;
    QString fMascara = QStringLiteral("*.*");
    bool fCarregaInicial = false;
};

// A name a new folder may take: one plain folder name, so that it stays inside its parent.
bool EsNomCarpetaSimple(const QString& parNom);

// Creates the folder (one level; its parent must exist) when missing; errors are ignored.
// Windows paths go through the installation's path mapping.
void CreaDirectoriSiNoExisteix(const QString& parCarpeta);
