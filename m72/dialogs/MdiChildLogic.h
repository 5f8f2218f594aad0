#pragma once

// The MDI child's contract without its window: the focus positions and states of a working
// window, the base of their logic halves (which open and close their tables at each change of
// company) and the cache of user names some of them show.

#include <QList>
#include <QObject>
#include <QString>

class DbConnection;

// The focus position of a window: key fields, grid columns, foot controls, the button bar
// (every window's initial position) and the global-editing grid.
enum tM72Posicio : quint8 {
    poMRCodi, poMRCodi1, poMRCodi2, poMRCodi3, poMRCodi4, poMRCodi5, poMRCodi6, poMRCodi7,
    poMRCodi8, poMRCodi9, poMRCodi10, poMRCodi11, poMRCodi12, poMRCodi13, poMRCodi14, poMRCodiUltim,
    poMRReixaCol1, poMRReixaCol2, poMRReixaCol3, poMRReixaCol4, poMRReixaCol5, poMRReixaCol6,
    poMRReixaCol7, poMRReixaCol8, poMRReixaCol9, poMRReixaCol10, poMRReixaCol11, poMRReixaCol12,
    poMRReixaCol13, poMRReixaCol14, poMRReixaCol15, poMRReixaCol16, poMRReixaCol17, poMRReixaCol18,
    poMRReixaCol19, poMRReixaColUltim, poMRPeu1, poMRPeu2, poMRPeu3, poMRPeu4, poMRBotons,
    poMRReixaEdGlo,
};

// The state of a window.
enum tEstat : quint8 { etBuit, etAltaPerReferencia, etAlta, etModificant, etMostra };

struct tM72UsuariCache {
    QString Clau;  // user code
    QString Nom;
};

struct tM72CacheUsuaris {
    QList<tM72UsuariCache> Llista;
    // The name of the first user whose code equals parCodiUsuari exactly (case counts); false
    // and an empty name when none does.
    bool BuscaUsuari(const QString& parCodiUsuari, QString& parNomUsuari) const;
};

// The left edge (screen) a dragged MDI child may take: on a monitor wider than 1024 pixels it
// stays right of the main window's left panel (2 pixels past its right edge) while the panel
// shows; otherwise parLeft as it is.
int LeftFillaMDIForaPanell(int parAmpladaMonitor, bool parPanellVisible, int parDretaPanell, int parLeft);

// The logic half of an MDI child: it lives as long as its window, which owns it.
class tM72FillaMDIF_B : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void ObraTaules() = 0;
    virtual void TancaTaules() = 0;
    // Fills the cache from the table USUARIOS of the common database of the main thread.
    void CarregaCacheUsuaris(tM72CacheUsuaris& parCache) const;
    // The same from a given common connection.
    static void CarregaCacheUsuaris(DbConnection& parComu, tM72CacheUsuaris& parCache);
};
