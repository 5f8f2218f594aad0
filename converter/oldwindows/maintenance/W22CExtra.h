#pragma once

// Extra-field layouts of the old tables: fields a user appended to a DBF after its standard
// fields are shown on extra-field sheets, and where each sits (its label, its list of allowed
// values, the stand-alone labels and frames) is kept per table as an XML document in the
// configuration table under "C_EXTRA_" + the table's name. The definition and its parts are
// owner trees: each owns its children in creation order and frees them with itself.

#include <QDomDocument>
#include <QObject>
#include <QString>

class TCampoDefs;

// The layout of one table: its sheets, in display order, are its children.
class tW22CExtra_Definicio : public QObject {
public:
    explicit tW22CExtra_Definicio(QObject* parPropietari = nullptr) : QObject(parPropietari) {}
    QString FNomTaula;
    // Size of the auxiliary extra-field window; stored only for a definition it owns.
    qint32 FAncho = 0;
    qint32 FAlto = 0;
    // The definition belongs to the auxiliary extra-field window (the converter sets it for the
    // tables that window shows).
    bool FDeFinestraAuxiliar = false;
};

// One sheet: its elements are its children.
class tCExtra_ScrollBox : public QObject {
public:
    explicit tCExtra_ScrollBox(QObject* parPropietari) : QObject(parPropietari) {}
    QObject* FPtrWinControl = nullptr;  // the scroll box built for it, not owned
    QString FNombre;
};

// The controls built for an element by the designer; not owned, unset when read from a document.
class tCExtra_Element : public QObject {
public:
    explicit tCExtra_Element(QObject* parPropietari) : QObject(parPropietari) {}
    QObject* FPtrWinControl = nullptr;
    qint32 FX = 0;
    qint32 FY = 0;
};

class tCExtra_EtiquetaSola : public tCExtra_Element {
public:
    using tCExtra_Element::tCExtra_Element;
    QString FTexto;
};

// A label of a field or memo exists when FEtiX and FEtiY are not -999 and FEtiTexto is set.
class tCExtra_AmbEtiqueta : public tCExtra_Element {
public:
    using tCExtra_Element::tCExtra_Element;
    QObject* FPtrWinControlLabel = nullptr;
    QString FCampo;
    qint32 FEtiX = 0;
    qint32 FEtiY = 0;
    QString FEtiTexto;
    bool TeEtiqueta() const { return FEtiX != -999 && FEtiY != -999 && !FEtiTexto.isEmpty(); }
};

// One added field in an edit or a value-list box. FValores: empty when any value goes, else
// char 2, value, char 1, description, char 2, value, char 1, description, char 2.
class tCExtra_Editor : public tCExtra_AmbEtiqueta {
public:
    using tCExtra_AmbEtiqueta::tCExtra_AmbEtiqueta;
    QString FValores;
};

class tCExtra_Memo : public tCExtra_AmbEtiqueta {
public:
    using tCExtra_AmbEtiqueta::tCExtra_AmbEtiqueta;
    qint32 FAncho = 0;
    qint32 FAlto = 0;
};

class tCExtra_Marc : public tCExtra_Element {
public:
    using tCExtra_Element::tCExtra_Element;
    qint32 FAncho = 0;
    qint32 FAlto = 0;
    QString FTexto;
};

// The stored document of a key: false when there is none or it cannot be read (never raises).
bool CarregaXMLCampsExtra(const QString& parClau, QDomDocument& parDocument);
// Stores the document under the key (a row still locked after the retries is told, and left).
void GravaXMLCampsExtra(const QString& parClau, const QDomDocument& parDocument);
void EsborraXMLCampsExtra(const QString& parClau);

// Reads the stored layout of the key into an empty definition: true when a document was found
// (a document of another version reads nothing). The users table's key reads nothing.
bool CarregaDefinicioCampsExtra(const QString& parClau, tW22CExtra_Definicio& parDefinicio);
void LlegeixDefinicioCampsExtra(const QDomDocument& parDocument, const QString& parArrel, tW22CExtra_Definicio& parDefinicio);
// Writes the definition into the document; false, the document untouched, when no sheet has
// an element.
bool EscriuDefinicioCampsExtra(QDomDocument& parDocument, const QString& parClau, const tW22CExtra_Definicio& parDefinicio);
// Stores the definition, or deletes the stored layout when it has nothing to write.
void GravaDefinicioCampsExtra(const QString& parClau, const tW22CExtra_Definicio& parDefinicio);
// Lays out default elements for the table's added fields on the definition's first sheet.
void CreaCampsExtraPerDefecte(int parFitxer, tW22CExtra_Definicio* parDefinicio);
// Removes from the stored layout of the key the fields its table no longer has.
void NetejaDefinicioCampsExtra(const QString& parClau);

// Whether the name is one of the added fields of the table slot (exact comparison).
bool EsCampAfegit(int parFitxer, const QString& parNom);
// Whether the slot's table has a field of that name.
bool ExisteixCampTaula(int parFitxer, const QString& parNom);
// The added fields of a slot: the dictionary's entries after its titled (standard) fields.
int PrimerCampAfegit(int parFitxer);
const TCampoDefs* DiccionariCamps(int parFitxer);
