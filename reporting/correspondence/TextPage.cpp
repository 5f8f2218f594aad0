/*
 * Holds the logic behind the text library: the folder tree, the access rules, the options handed
 * to the naming and preview dialogs, the remembered last folder and the text search. A folder is
 * an array of five levels filled from the left; tree nodes and search paths are other forms of it,
 * with functions converting between them. The search keeps its state in tM72CercaTXT:
 * CercaTXT_Inicia queues the first folder, carregaCarpetaPendent loads the folder at the head of
 * the queue, and each call of Seguent resumes where the last one stopped.
 */
#include "TextPage.h"

#include "DbConnection.h"
#include "M72.Defs.Configuracions.h"
#include "Rtf.h"

#include <QDomElement>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Root tag of the stored document. Reading rejects any other tag, so changing it makes folders
// already saved unreadable.
const QString cArrelDarreraCarpeta = QStringLiteral("cfg_TextosCorrespondencia");

QString nomNivell(int parNivell)
{
    return QStringLiteral("X_CARPETA%1").arg(parNivell);
}

QStringList nivellsNoBuits(const tM72CarpetaTextos& parCarpeta)
{
    QStringList nivells;
    for (const QString& nivell : parCarpeta) {
        // Stops at the first gap, as levels count only while they are filled without a break: "A",
        // "", "C" gives just "A".
        if (nivell.isEmpty())
            break;
        nivells << nivell;
    }
    return nivells;
}

tM72CarpetaTextos carpetaDeNivells(const QStringList& parNivells)
{
    tM72CarpetaTextos carpeta;
    // Levels past the fifth are dropped, and missing ones stay empty.
    for (int i = 0; i < std::min<int>(5, int(parNivells.size())); ++i)
        carpeta[size_t(i)] = parNivells[i];
    return carpeta;
}

// The five levels as parameters P1..P5 (levels below the folder's depth as empty strings).
tM72Opcions parametresNivells(const tM72CarpetaTextos& parCarpeta, int parNivells = 5)
{
    tM72Opcions params;
    for (int i = 0; i < parNivells; ++i)
        params.fPosaValorOpcio(QStringLiteral("P%1").arg(i + 1), parCarpeta[size_t(i)]);
    return params;
}

// Blanks around the names are ignored, but upper and lower case count as different.
bool esPropietari(const QString& parPropietari, const QString& parUsuari)
{
    return parPropietari.trimmed() == parUsuari.trimmed();
}

}  // namespace

// Turns a flat list of folder rows into nodes that refer to their parent by index. A parent must
// come before its children in parCarpetes, because a row looks for its parent only among the rows
// already read.
QList<tM72NodeArbreTextos> ArbreCarpetesTextos(const tM72Correspondencia_RelacioTextes& parCarpetes,
                                               const QString& parTitolArrel)
{
    QList<tM72NodeArbreTextos> nodes{tM72NodeArbreTextos{-1, parTitolArrel, QString(), QString()}};
    // Runs parallel to nodes: camins[i] is the path of node i, so a position found here is a node
    // index. Each new node must therefore add one entry to both lists.
    QList<QStringList> camins{QStringList()};
    for (const tM72Correspondencia_InfoTexte& fila : parCarpetes) {
        QStringList cami = nivellsNoBuits(fila.Carpeta());
        if (cami.isEmpty())
            continue;
        // Taking the last level off leaves the parent's path in cami. For A/B the title is "B" and
        // the search is for [A]; for a top folder the path is empty and finds the root at 0.
        const QString titol = cami.takeLast();
        // The root is node 0, whose path is empty; an orphan hangs beside the root.
        const int pare = int(camins.indexOf(cami));
        // A folder without a parent row gets -1 and keeps its missing upper levels in NivellsPare;
        // otherwise its path would be lost.
        nodes << tM72NodeArbreTextos{pare, titol, fila.X_ACCESO, fila.X_USUARIO, pare < 0 ? cami : QStringList()};
        camins << cami + QStringList{titol};
    }
    return nodes;
}

tM72CarpetaTextos CamiNodeArbreTextos(const QList<tM72NodeArbreTextos>& parNodes, int parNode)
{
    QStringList nivells;
    // Climbs from the node to the root, putting each title in front. The root, a negative index or
    // one past the end yields an empty folder. For a node with no parent, the levels kept in
    // NivellsPare complete the path.
    for (int n = parNode; n > 0 && n < parNodes.size(); n = parNodes[n].Pare) {
        nivells.prepend(parNodes[n].Titol);
        if (parNodes[n].Pare < 0)
            nivells = parNodes[n].NivellsPare + nivells;
    }
    return carpetaDeNivells(nivells);
}

// Wider than the right to change the row: the owner of a 'V' text may also open its design.
bool PotDissenyarTexte(const QString& parAcces, const QString& parPropietari, const QString& parUsuari,
                       bool parSupervisor)
{
    if (PotCanviarFilaTextos(parAcces, parPropietari, parUsuari, parSupervisor))
        return true;
    return parAcces.trimmed() == QStringView(u"V") && esPropietari(parPropietari, parUsuari);
}

bool PotCanviarCarpetaTextos(bool parArrel, const QString& parAcces, const QString& parPropietari,
                             const QString& parUsuari, bool parSupervisor)
{
    return !parArrel && PotCanviarFilaTextos(parAcces, parPropietari, parUsuari, parSupervisor);
}

bool PotCrearSubcarpeta(const tM72CarpetaTextos& parCarpeta)
{
    return ProfunditatCarpeta(parCarpeta) < 5;
}

// The option names here are those the naming process reads, so they must stay in step with its
// DefineixPreguntes and ExecutaProces. The date goes along only for texts, as folders don't show
// it.
tM72Opcions OpcionsNomDocumentTextos(bool parEsCarpeta, const QString& parOperacio, const tM72CarpetaTextos& parCarpeta,
                                     const QString& parNom, const QString& parAcces, const QString& parUsuari,
                                     const QVariant& parData)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("tipo"), parEsCarpeta ? QStringLiteral("carpetas") : QStringLiteral("textos"));
    o.fPosaValorOpcio(QStringLiteral("operacion"), parOperacio);
    for (int i = 0; i < 5; ++i)
        o.fPosaValorOpcio(nomNivell(i + 1), parCarpeta[size_t(i)]);
    o.fPosaValorOpcio(QStringLiteral("X_NOMBRE"), parNom);
    o.fPosaValorOpcio(QStringLiteral("X_USUARIO"), parUsuari);
    o.fPosaValorOpcio(QStringLiteral("X_ACCESO"), parAcces);
    if (!parEsCarpeta)
        o.fPosaValorOpcio(QStringLiteral("X_FECHA"), parData);
    return o;
}

tM72Opcions OpcionsPreviewTexte(const QString& parNom, const tM72CarpetaTextos& parCarpeta, bool parMembreteActivat)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("documento"), parNom);
    for (int i = 0; i < 5; ++i)
        o.fPosaValorOpcio(QStringLiteral("carpeta%1").arg(i + 1), parCarpeta[size_t(i)]);
    o.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), parNom);
    o.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral(" "));
    o.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    // The option asks for a blank letterhead, so the flag is turned round: an active letterhead
    // gives "N".
    o.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"), parMembreteActivat ? QStringLiteral("N") : QStringLiteral("S"));
    return o;
}

QDomDocument DocumentDarreraCarpeta(const tM72CarpetaTextos& parCarpeta)
{
    QDomDocument document;
    InicialitzaDocumentXML(document);
    QDomElement arrel = document.createElement(cArrelDarreraCarpeta);
    document.appendChild(arrel);
    PosaVersioDocumentConfiguracio(document);
    for (int i = 0; i < 5; ++i) {
        const QString nivell = parCarpeta[size_t(i)].trimmed();
        // Empty levels are left out. The number in the tag keeps each remaining level in its
        // place, and reading gives an empty string for an absent element.
        if (nivell.isEmpty())
            continue;
        QDomElement element = document.createElement(QStringLiteral("carpeta%1").arg(i + 1));
        element.appendChild(document.createTextNode(nivell));
        arrel.appendChild(element);
    }
    return document;
}

bool LlegeixDocumentDarreraCarpeta(const QDomDocument& parDocument, tM72CarpetaTextos& parCarpeta)
{
    const QDomElement arrel = parDocument.documentElement();
    // A document with another root, or one that can't be read, leaves parCarpeta as it was; only a
    // success overwrites its five levels.
    if (arrel.tagName() != cArrelDarreraCarpeta || !EsDocumentConfiguracioLlegible(parDocument))
        return false;
    for (int i = 0; i < 5; ++i)
        parCarpeta[size_t(i)] = arrel.firstChildElement(QStringLiteral("carpeta%1").arg(i + 1)).text();
    return true;
}

void GravaDarreraCarpeta(const QString& parUsuari, const tM72CarpetaTextos& parCarpeta)
{
    GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cIdentDarreraCarpetaTextos, parUsuari, nullptr,
                              DocumentDarreraCarpeta(parCarpeta));
}

bool CarregaDarreraCarpeta(const QString& parUsuari, tM72CarpetaTextos& parCarpeta)
{
    QDomDocument document;
    // The type, identifier and user must be the same as in GravaDarreraCarpeta, or the saved
    // folder isn't found.
    return CarregaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cIdentDarreraCarpetaTextos, parUsuari, nullptr, document)
           && LlegeixDocumentDarreraCarpeta(document, parCarpeta);
}

QString CamiCercaCarpeta(const tM72CarpetaTextos& parCarpeta)
{
    return nivellsNoBuits(parCarpeta).join(cSeparadorCercaTXT);
}

tM72CarpetaTextos CarpetaDeCamiCerca(const QString& parCami)
{
    // Skipping empty parts lets a path with a leading separator, as the search uses, give the same
    // folder as one without it.
    return carpetaDeNivells(parCami.split(cSeparadorCercaTXT, Qt::SkipEmptyParts));
}

QString AfegeixACamiCerca(const QString& parCami, const QString& parNom)
{
    // The root path is a lone separator, so a second one is not added there. With | as the
    // separator, "|" plus "A" gives "|A", and "|A" plus "B" gives "|A|B".
    return parCami.endsWith(cSeparadorCercaTXT) ? parCami + parNom : parCami + cSeparadorCercaTXT + parNom;
}

void PartirCamiCoincident(const QString& parCami, tM72CarpetaTextos& parCarpeta, QString& parNom)
{
    // With | as the separator, "|A|B|Letter" gives the folder A, B and the name "Letter". Without
    // any separator the whole path is the name and the folder is empty.
    const qsizetype separador = parCami.lastIndexOf(cSeparadorCercaTXT);
    parNom = parCami.mid(separador + 1);
    parCarpeta = CarpetaDeCamiCerca(separador < 0 ? QString() : parCami.left(separador));
}

QString CamiCercaVisible(const QString& parCami)
{
    return parCami.mid(1).replace(cSeparadorCercaTXT, u'/');
}

bool NomTexteCoincideix(const QString& parNom, const QString& parValor)
{
    // The extension is left out of the comparison: in "letter.rtf" a search for "rtf" finds
    // nothing, one for "LETT" does. An empty search value matches every name.
    const qsizetype punt = parNom.lastIndexOf(u'.');
    const QString base = punt < 0 ? parNom : parNom.left(punt);
    return base.toUpper().contains(parValor.toUpper());
}

bool ContingutTexteCoincideix(const QByteArray& parContingut, const QString& parValor)
{
    QTextDocument document;
    if (parContingut.trimmed().isEmpty() || !rtf::Read(parContingut, document))
        return false;
    // Only "*" acts as a wildcard; the pieces between are escaped. "total*1.5" becomes a pattern
    // with "total", any run of characters and a literal "1.5". Qt searches paragraph by paragraph,
    // so a match can't span two of them.
    QStringList trossos = parValor.split(u'*');
    for (QString& tros : trossos)
        tros = QRegularExpression::escape(tros);
    const QRegularExpression patro(trossos.join(QStringLiteral(".*")), QRegularExpression::CaseInsensitiveOption);
    return !document.find(patro).isNull();
}

// Selects the direct children of a folder. At depth 1 it asks for X_CARPETA1=:P1, a filled
// X_CARPETA2 and an empty X_CARPETA3, which excludes grandchildren. At depth 4 the last test drops
// out, as there is no sixth column.
QString SQLSubcarpetesCercaTextos(int parProfunditat)
{
    QString sql = QStringLiteral("SELECT DISTINCT X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5 FROM TEXTOS "
                                 "WHERE (X_NOMBRE='')");
    for (int k = 1; k <= parProfunditat; ++k)
        sql += QStringLiteral(" AND (%1=:P%2)").arg(nomNivell(k)).arg(k);
    if (parProfunditat + 1 <= 5)
        sql += QStringLiteral(" AND (%1<>'')").arg(nomNivell(parProfunditat + 1));
    if (parProfunditat + 2 <= 5)
        sql += QStringLiteral(" AND (%1='')").arg(nomNivell(parProfunditat + 2));
    return sql;
}

QStringList tM72FontCercaTextosBD::Subcarpetes(const tM72CarpetaTextos& parCarpeta)
{
    const int profunditat = ProfunditatCarpeta(parCarpeta);
    if (profunditat >= 5)
        return {};
    // Only as many parameters are passed as the statement names, one per filled level.
    auto q = ConnexioTextos().Open(SQLSubcarpetesCercaTextos(profunditat), parametresNivells(parCarpeta, profunditat));
    QStringList noms;
    while (q->Next())
        noms << q->Value(profunditat).toString().trimmed();
    return noms;
}

QList<tM72FilaCercaTextos> tM72FontCercaTextosBD::Textos(const tM72CarpetaTextos& parCarpeta)
{
    QString sql = QStringLiteral("SELECT X_NOMBRE,X_ACCESO,X_USUARIO FROM TEXTOS WHERE (X_NOMBRE<>'')");
    // All five levels are compared, empty ones too, so texts in subfolders stay out.
    for (int k = 1; k <= 5; ++k)
        sql += QStringLiteral(" AND (%1=:P%2)").arg(nomNivell(k)).arg(k);
    sql += QStringLiteral(" ORDER BY X_NOMBRE");
    auto q = ConnexioTextos().Open(sql, parametresNivells(parCarpeta));
    QList<tM72FilaCercaTextos> files;
    while (q->Next())
        files << tM72FilaCercaTextos{q->Value(0).toString(), q->Value(1).toString().trimmed(),
                                     q->Value(2).toString().trimmed()};
    return files;
}

QByteArray tM72FontCercaTextosBD::Contingut(const tM72CarpetaTextos& parCarpeta, const QString& parNom)
{
    return tM72Correspondencia_B::DonaContingutTexte(parNom, parCarpeta);
}

// Takes ownership of the source of folders and texts, which must not be null: loading the first
// folder calls it.
tM72CercaTXT::tM72CercaTXT(std::unique_ptr<tM72FontCercaTextos> parFont) : fFont(std::move(parFont)) {}

// Starts afresh and loads the first folder at once. Usuari and Supervisor must be set beforehand,
// because the loading filters texts by them; the flags are likewise stored before the load that
// reads them.
void tM72CercaTXT::CercaTXT_Inicia(const QString& parCarpetaInicial, const QString& parValor, bool parIncloureSubdirs,
                                   bool parBuscaDinsRTF)
{
    Acaba();
    CercaTXT_Activa = true;
    CercaTXT_Valor = parValor;
    CercaTXT_IncloureSubdirs = parIncloureSubdirs;
    CercaTXT_BuscaDinsRTF = parBuscaDinsRTF;
    CercaTXT_LlistaCarpetesPendentsExplorar << cSeparadorCercaTXT + parCarpetaInicial;
    carregaCarpetaPendent();
}

void tM72CercaTXT::Acaba()
{
    CercaTXT_Activa = false;
    CercaTXT_LlistaCarpetesPendentsExplorar.clear();
    CercaTXT_LlistaArxiusCarpetaActiva.clear();
    CercaTXT_LlistaPathArxiusCoincidents.clear();
    // -1 means no current match, so that the next index is 0, the first one found.
    CercaTXT_IdxArxiuCoindicent = -1;
    CercaTXT_Resultat.clear();
    fSeguentArxiu = 0;
}

// Loads the folder at the head of the queue without removing it. Seguent needs it there while its
// texts are tested and takes it off afterwards.
void tM72CercaTXT::carregaCarpetaPendent()
{
    fSeguentArxiu = 0;
    CercaTXT_LlistaArxiusCarpetaActiva.clear();
    if (CercaTXT_LlistaCarpetesPendentsExplorar.isEmpty())
        return;
    const QString cami = CercaTXT_LlistaCarpetesPendentsExplorar.first();
    const tM72CarpetaTextos carpeta = CarpetaDeCamiCerca(cami);
    if (CercaTXT_IncloureSubdirs) {
        QStringList subcarpetes;
        for (const QString& nom : fFont->Subcarpetes(carpeta))
            subcarpetes << AfegeixACamiCerca(cami, nom);
        subcarpetes.sort();
        // Right after the current folder: depth first, in alphabetical order.
        for (qsizetype i = 0; i < subcarpetes.size(); ++i)
            CercaTXT_LlistaCarpetesPendentsExplorar.insert(1 + i, subcarpetes[i]);
    }
    QStringList noms;
    for (const tM72FilaCercaTextos& fila : fFont->Textos(carpeta)) {
        // A 'V' text shows up only for its owner or a supervisor. The user names are compared
        // without regard to case.
        if (!Supervisor && fila.Acces == QStringView(u"V") && fila.Usuari.toLower() != Usuari.trimmed().toLower())
            continue;
        noms << fila.Nom.trimmed();
    }
    noms.sort();
    CercaTXT_LlistaArxiusCarpetaActiva = noms;
}

bool tM72CercaTXT::coincideix(const QString& parCarpeta, const QString& parNom)
{
    // The name is tested first, so the content is fetched and parsed only when the name fails and
    // the search covers contents.
    if (NomTexteCoincideix(parNom, CercaTXT_Valor))
        return true;
    return CercaTXT_BuscaDinsRTF
           && ContingutTexteCoincideix(fFont->Contingut(CarpetaDeCamiCerca(parCarpeta), parNom), CercaTXT_Valor);
}

tM72ResultatCercaTXT tM72CercaTXT::Seguent(const std::function<void(const QString&)>& parProgres,
                                           const std::function<bool()>& parCancellat)
{
    QStringList& coincidents = CercaTXT_LlistaPathArxiusCoincidents;
    // After stepping back with Anterior, the matches already found are given again before any new
    // searching. With three matches and the index at 0, the next call returns the second.
    if (CercaTXT_IdxArxiuCoindicent + 1 < coincidents.size()) {
        CercaTXT_Resultat = coincidents[++CercaTXT_IdxArxiuCoindicent];
        return tM72ResultatCercaTXT::Trobat;
    }
    while (!CercaTXT_LlistaCarpetesPendentsExplorar.isEmpty()) {
        const QString carpeta = CercaTXT_LlistaCarpetesPendentsExplorar.first();
        if (parProgres)
            parProgres(CamiCercaVisible(carpeta));
        // The position is a member, not a local, so the next call goes on in the middle of the
        // folder.
        for (; fSeguentArxiu < CercaTXT_LlistaArxiusCarpetaActiva.size(); ++fSeguentArxiu) {
            // Asked before the text is tested and without moving on, so a later call begins with
            // this same text.
            if (parCancellat && parCancellat()) {
                CercaTXT_Resultat.clear();
                return tM72ResultatCercaTXT::Cancellat;
            }
            const QString nom = CercaTXT_LlistaArxiusCarpetaActiva[fSeguentArxiu];
            if (coincideix(carpeta, nom)) {
                // Returning skips the loop's own increment; without this line the next call would
                // find the same text again.
                ++fSeguentArxiu;
                coincidents << AfegeixACamiCerca(carpeta, nom);
                CercaTXT_IdxArxiuCoindicent = int(coincidents.size()) - 1;
                CercaTXT_Resultat = coincidents.last();
                return tM72ResultatCercaTXT::Trobat;
            }
        }
        // The head goes only after all its texts are tested. Its subfolders, placed right behind
        // it, then move up and are loaded next.
        CercaTXT_LlistaCarpetesPendentsExplorar.removeFirst();
        carregaCarpetaPendent();
    }
    if (coincidents.isEmpty()) {
        CercaTXT_Resultat.clear();
        return tM72ResultatCercaTXT::CapCoincidencia;
    }
    // At the end the current match stays as the result, so the caller still has a valid path;
    // Final differs from CapCoincidencia in that something was found.
    CercaTXT_Resultat = coincidents.value(CercaTXT_IdxArxiuCoindicent);
    return tM72ResultatCercaTXT::Final;
}

tM72ResultatCercaTXT tM72CercaTXT::Anterior()
{
    if (CercaTXT_IdxArxiuCoindicent > 0) {
        CercaTXT_Resultat = CercaTXT_LlistaPathArxiusCoincidents[--CercaTXT_IdxArxiuCoindicent];
        return tM72ResultatCercaTXT::Trobat;
    }
    // At the first match the index doesn't move and that match is returned again with Final. With
    // no match the index is -1 and value() gives an empty string.
    CercaTXT_Resultat = CercaTXT_LlistaPathArxiusCoincidents.value(CercaTXT_IdxArxiuCoindicent);
    return tM72ResultatCercaTXT::Final;
}
