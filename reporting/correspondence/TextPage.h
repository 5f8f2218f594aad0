#pragma once

// The logic of the texts page of the correspondence window, apart from its widgets: the folder
// tree built from the library's folder rows, who may do what with a folder or a text, the last
// folder of each user (settings document "TXT_CORR"), the options of the naming process and of
// a text's preview, and the search through the library by name or by content (its paths, its
// queries and its walk of the folders, depth first in alphabetical order).

#include "M72.Defs.Tipus.h"
#include "TextLibrary.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// --- The folder tree

// One node of the folder tree, in the order the nodes are added. Node 0 is the root (the
// library's top level, empty path); a folder whose parent has no row of its own hangs at the
// top level beside the root (Pare -1) and keeps the levels above it in NivellsPare, so that its
// texts and what is made in it stay in its own folder.
struct tM72NodeArbreTextos {
    int Pare = -1;
    QString Titol;
    QString Acces;
    QString Usuari;
    QStringList NivellsPare;
};
// The nodes for the folder rows (as DonaCarpetes gives them, ordered by their levels).
QList<tM72NodeArbreTextos> ArbreCarpetesTextos(const tM72Correspondencia_RelacioTextes& parCarpetes,
                                               const QString& parTitolArrel);
// The path of a node: the captions of its ancestors below the root and its own, from the top,
// below the levels an orphan keeps.
tM72CarpetaTextos CamiNodeArbreTextos(const QList<tM72NodeArbreTextos>& parNodes, int parNode);

// --- Rights (parSupervisor: the global supervisor flag)

// Open a text's design: a supervisor, a shared text, or a read-only or private one of its owner.
bool PotDissenyarTexte(const QString& parAcces, const QString& parPropietari, const QString& parUsuari,
                       bool parSupervisor);
// Delete a text or change its properties: PotCanviarFilaTextos. Rename or delete a folder: the
// same, never the root.
bool PotCanviarCarpetaTextos(bool parArrel, const QString& parAcces, const QString& parPropietari,
                             const QString& parUsuari, bool parSupervisor);
// A new folder goes below a folder less than five levels below the root.
bool PotCrearSubcarpeta(const tM72CarpetaTextos& parCarpeta);

// --- Options of the naming process and of the preview

// The constant options of the naming process for a folder or a text of that folder.
tM72Opcions OpcionsNomDocumentTextos(bool parEsCarpeta, const QString& parOperacio, const tM72CarpetaTextos& parCarpeta,
                                     const QString& parNom, const QString& parAcces, const QString& parUsuari,
                                     const QVariant& parData = {});
// The options of the preview or print of a text (tM72PreviewRTF).
tM72Opcions OpcionsPreviewTexte(const QString& parNom, const tM72CarpetaTextos& parCarpeta, bool parMembreteActivat);

// --- The last folder of each user

inline const QString cIdentDarreraCarpetaTextos = QStringLiteral("TXT_CORR");
QDomDocument DocumentDarreraCarpeta(const tM72CarpetaTextos& parCarpeta);
// The folder a document holds; false (parCarpeta untouched) for another root, no version or a
// newer one. A missing level counts as empty.
bool LlegeixDocumentDarreraCarpeta(const QDomDocument& parDocument, tM72CarpetaTextos& parCarpeta);
// Stored per user in the common database of the main context.
void GravaDarreraCarpeta(const QString& parUsuari, const tM72CarpetaTextos& parCarpeta);
// False when the user has none stored or it cannot be read.
bool CarregaDarreraCarpeta(const QString& parUsuari, tM72CarpetaTextos& parCarpeta);

// --- The text search

// Paths of the search: the separator, then the levels joined by it; a text's path adds the
// separator and its name.
inline constexpr QChar cSeparadorCercaTXT = QChar(1);
// A folder's levels joined by the separator, up to the first empty one (the start folder of a
// search, which the search prefixes with the separator).
QString CamiCercaCarpeta(const tM72CarpetaTextos& parCarpeta);
tM72CarpetaTextos CarpetaDeCamiCerca(const QString& parCami);
// parCami, the separator unless it ends with one, and parNom.
QString AfegeixACamiCerca(const QString& parCami, const QString& parNom);
// Split at the last separator into folder and name.
void PartirCamiCoincident(const QString& parCami, tM72CarpetaTextos& parCarpeta, QString& parNom);
// The path as the progress window shows it: without its first character, levels joined by "/".
QString CamiCercaVisible(const QString& parCami);
// The name, without what follows its last point, holds the value (letter case aside).
bool NomTexteCoincideix(const QString& parNom, const QString& parValor);
// The text's content holds the value, letter case aside, "*" standing for any run of
// characters; a content that is not a readable text never matches.
bool ContingutTexteCoincideix(const QByteArray& parContingut, const QString& parValor);

// What the search reads of the library.
struct tM72FilaCercaTextos {
    QString Nom;
    QString Acces;
    QString Usuari;
};
class tM72FontCercaTextos {
public:
    virtual ~tM72FontCercaTextos() = default;
    // The names of the folders directly below that one.
    virtual QStringList Subcarpetes(const tM72CarpetaTextos& parCarpeta) = 0;
    // The texts of exactly that folder, by name.
    virtual QList<tM72FilaCercaTextos> Textos(const tM72CarpetaTextos& parCarpeta) = 0;
    // The content of a text (empty when there is none).
    virtual QByteArray Contingut(const tM72CarpetaTextos& parCarpeta, const QString& parNom) = 0;
};
// The library of the main context (TEXTOS on its texts and attachments connection).
class tM72FontCercaTextosBD : public tM72FontCercaTextos {
public:
    QStringList Subcarpetes(const tM72CarpetaTextos& parCarpeta) override;
    QList<tM72FilaCercaTextos> Textos(const tM72CarpetaTextos& parCarpeta) override;
    QByteArray Contingut(const tM72CarpetaTextos& parCarpeta, const QString& parNom) override;
};
// The statement of the subfolders of a folder of that depth (parameters P1.. for its levels).
QString SQLSubcarpetesCercaTextos(int parProfunditat);

enum class tM72ResultatCercaTXT {
    Trobat,       // Resultat is the match
    CapCoincidencia,  // no match at all (text 119)
    Final,        // no further match; Resultat is the current one again (text 120)
    Cancellat     // the user cancelled (text 933)
};

// The state of a text search and its walk. Down is Seguent, Up is Anterior.
class tM72CercaTXT {
public:
    explicit tM72CercaTXT(std::unique_ptr<tM72FontCercaTextos> parFont);

    bool CercaTXT_Activa = false;
    QString CercaTXT_Valor;
    bool CercaTXT_IncloureSubdirs = false;
    bool CercaTXT_BuscaDinsRTF = false;
    QStringList CercaTXT_LlistaCarpetesPendentsExplorar;
    QStringList CercaTXT_LlistaArxiusCarpetaActiva;
    QStringList CercaTXT_LlistaPathArxiusCoincidents;
    int CercaTXT_IdxArxiuCoindicent = -1;
    QString CercaTXT_Resultat;
    // Private texts of other owners are skipped unless the user is a supervisor.
    QString Usuari;
    bool Supervisor = false;

    // Starts a search at that folder path ("" the root); the folder is loaded at once.
    void CercaTXT_Inicia(const QString& parCarpetaInicial, const QString& parValor, bool parIncloureSubdirs,
                         bool parBuscaDinsRTF);
    // Ends it: every list empty, no match.
    void Acaba();
    // The next match. parProgres gets each folder's path as it is explored; parCancellat is asked
    // before each text (it processes the window's events) and stops the search when it answers
    // true.
    tM72ResultatCercaTXT Seguent(const std::function<void(const QString&)>& parProgres,
                                 const std::function<bool()>& parCancellat);
    // The previous match, or Final keeping the current one.
    tM72ResultatCercaTXT Anterior();

private:
    void carregaCarpetaPendent();
    bool coincideix(const QString& parCarpeta, const QString& parNom);

    std::unique_ptr<tM72FontCercaTextos> fFont;
    // The next text of the current folder to look at.
    int fSeguentArxiu = 0;
};
