#pragma once

// The logic half of the attachments window of one record (table name and code): the list of
// its attachments from the company's table (TXANX) and the shared ANEXOS, and every change the
// window makes to them (insertion, name and date, the record's picture mark, the fixed colours,
// deletion, the content written out). It fills the window's grid model and asks nothing of the
// user: the window shows the messages and posts the record's reload.

#include "StringGridModel.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <functional>

class DbConnection;
class tM72DadesDeThread;

// Picture extensions without the dot, any case: bmp, jpg, jpeg, png, gif and tiff ("tif" is none).
bool fEsImatge(const QString& parExtensio);

// Deletes one record's attachment rows from the shared ANEXOS (parEsCompartidaEmpreses) or the
// company's table: the colour row only (parEsColorFixe), else the one named parNom, else every
// one. False when the statement failed; the engine's message in parError.
bool EsborraAnnexes(const QString& parNomTaula, const QString& parCodi, const QString& parNom,
                    bool parEsCompartidaEmpreses, bool parEsColorFixe, tM72DadesDeThread* parContext = nullptr,
                    QString* parError = nullptr);

// The family's picture cache, <root>/CACHE.
QString CarpetaCacheImatges();
// Deletes the cached pictures of one key ("Cache100x100." + protected key + ".*"), ignoring failures.
void EsborraCacheImatges(const QString& parClau);
// Deletes every "Cache100x100.*" file of the cache.
void EsborraCACHES();

class tM72FinestraAnnexes_B {
public:
    enum tColumna {
        cColNom = 0,
        cColData = 1,
        cColMarca = 2,
        cColCompartida = 3,
        cColExtensio = 4,
        cColEsColor = 5,
        cColColorFons = 6,
        cColColorTexte = 7,
        cNumColumnes = 8
    };
    enum class tResultat { Res, Fet, Error };
    enum class tAlta { Afegit, NomRepetit, Error };
    enum class tContingut { Escrit, SenseFila, Malmes, ErrorEscriptura };

    // parContext: none is the main thread's.
    tM72FinestraAnnexes_B(tM72StringGridModel& parReixa, const QString& parNomTaula, const QString& parCodi,
                          bool parAdmetImatges, tM72DadesDeThread* parContext = nullptr);

    const QString& NomTaula() const { return fNomTaula; }
    const QString& Codi() const { return fCodi; }
    bool AdmetImatges() const { return fAdmetImatges; }
    // The language texts (the fixed-colour line's caption 5231); none: empty.
    std::function<QString(int)> Text;
    // Cells take the inactive background without it.
    bool TeDretModificar = false;
    QColor ColorInactiu;

    // The company's table of attachments ("TX" + "ANX").
    static QString TaulaPropia();

    void ObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) const;
    // Reads both tables again into the grid (company rows first, marked shared rows hidden while
    // a company row is marked, a shared row of a company name hidden); raises DbEngineError.
    void CarregaAnnexes();

    // ---- What a line is
    bool EsLiniaBuida(int parRow) const;
    bool EsLiniaColor(int parRow) const;
    bool EsCompartida(int parRow) const;
    bool EsMarcada(int parRow) const;
    bool HiHaLiniaColor() const;
    bool HiHaMarca() const;
    // The list is one empty line (or none).
    bool EsLlistaBuida() const;

    // ---- Changes; the engine's message in parError when a statement fails
    // Stores a file under a name in the shared or the company's table; the first picture of a
    // record with neither picture nor colour becomes its picture. A name already in that table
    // gives NomRepetit and stores nothing.
    tAlta Insereix(const QByteArray& parFitxer, const QString& parExtensio, const QString& parNom,
                   const QDateTime& parData, bool parCompartida, QString& parError);
    // Renames and redates the line's row; false (parError) when refused, the line unchanged.
    bool CanviaPropietats(int parRow, const QString& parNouNom, const QDateTime& parNovaData, QString& parError);
    // Marks an unmarked picture as the record's picture (its colour row deleted and other marks
    // cleared in that table, and the company's marks when it is shared) or clears a mark; Res for
    // a line that is no picture or the colour line.
    tResultat CanviaImatgeFitxa(int parRow, QString& parError);
    // Saves the fixed colours into the shared or company table (the previous colour row deleted,
    // picture marks cleared there); parLinia is the colour line being changed, or -1 for a new one.
    tResultat DesaColorFixe(int parLinia, qint64 parColorFons, qint64 parColorTexte, bool parCompartida,
                            QString& parError);
    // Deletes the line's row; a deleted company row whose record has a marked shared row shows
    // that one in its place, else the line goes (one empty line stays when it was the last).
    tResultat EsborraLinia(int parRow, QString& parError);
    // Inflates the line's stored content into parSortida: SenseFila leaves it empty, Malmes
    // (a damaged stream) writes nothing, ErrorEscriptura what the device took before it refused.
    tContingut EscriuContingut(int parRow, QIODevice& parSortida, QString& parError);

    // The name the save dialog proposes: the record code for the marked line, else its name,
    // with the extension.
    QString NomProposatCopia(int parRow) const;

private:
    DbConnection& ConnexioDe(bool parCompartida);
    void OmpleLinia(int parRow, const QString& parNom, const QDateTime& parData, const QString& parMarca,
                    const QString& parExtensio, bool parCompartida);
    tM72Opcions ParamsRegistre() const;
    bool Executa(bool parCompartida, const QStringList& parSQL, const tM72Opcions& parParams, QString& parError);

    tM72StringGridModel& fReixa;
    tM72DadesDeThread* fContext;
    QString fNomTaula;
    QString fCodi;
    bool fAdmetImatges;
};
