#pragma once

// The picture or fixed colours of a record, read from its attachments: the company's own table
// (the module code and "ANX", TXANX here) first, the shared ANEXOS of the texts and attachments
// database only when the company's has no marked row of the record. A marked row is the
// record's picture (any mark but "C") or its two colours ("C", kept in X_NOMBRE as
// "$00BBGGRR|$00BBGGRR"). Database errors of the queries reach the caller; a damaged or
// unreadable picture counts as none.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

class tM72DadesDeThread;

// No colour: the record has a picture, or nothing marked.
constexpr qint64 cSenseColorAnnex = -1;
constexpr qint64 cColorFonsAnnexDefecte = 0xFFFFFF;
constexpr qint64 cColorTexteAnnexDefecte = 0;

// What the search found: the marked row's file as stored (inflated) and its extension, or its
// colours; whether the record has ordinary attachments beside it.
struct tM72ImatgeAnnexTrobada {
    // 0 nothing, 1 a picture of the company's table, 2 a picture of the shared one.
    int Resultat = 0;
    bool HiHaAnnex = false;
    QByteArray Fitxer;
    QString Extensio;
    qint64 ColorFons = cSenseColorAnnex;
    qint64 ColorTexte = cSenseColorAnnex;
};

// Picture extensions without the dot, any case: bmp, jpg, jpeg, png, gif and tiff ("tif" is none).
bool EsExtensioImatgeAnnex(const QString& parExtensio);

// The search without decoding: Fitxer holds the marked row's file when Resultat is 1 or 2 (a
// sound, non-empty content; the caller decodes it, and a file that is no picture counts as
// none there). A marked row whose extension is no picture, or whose file inflates past the
// picture limit (LimitsEntrada), is not inflated or not kept: no picture. Raises DbEngineError
// when a query fails.
tM72ImatgeAnnexTrobada BuscaFitxerImatgeAnnex(tM72DadesDeThread& parContext, const QString& parNomTaula,
                                              const QString& parCodi);
// The same search for several records of one table (a screen of a list), each table asked once
// for a group of them: by code as given, what BuscaFitxerImatgeAnnex finds for it (a blank code
// nothing). Only a marked row's file is read. Raises DbEngineError when a query fails.
QHash<QString, tM72ImatgeAnnexTrobada> BuscaFitxersImatgeAnnex(tM72DadesDeThread& parContext,
                                                               const QString& parNomTaula,
                                                               const QStringList& parCodis);
// The same search for what a screen draws, the pictures and colours alone: only marked rows are
// read, so HiHaAnnex stays false (whether a record has ordinary attachments is not asked).
QHash<QString, tM72ImatgeAnnexTrobada> BuscaImatgesAnnexPantalla(tM72DadesDeThread& parContext,
                                                                 const QString& parNomTaula,
                                                                 const QStringList& parCodis);

// 0, 1 or 2 as above, the picture decoded into parImatge (cleared otherwise); the colours of a
// colour row, -1 when none; parHiHaAnnex: the record has ordinary attachments.
int BuscaImatgeAnnex(tM72DadesDeThread& parContext, const QString& parNomTaula, const QString& parCodi,
                     qint64& parColorFons, qint64& parColorTexte, bool& parHiHaAnnex, QImage& parImatge);
// True when a picture was loaded (BuscaImatgeAnnex gave 1 or 2).
bool CarregaImatgeAnnex(tM72DadesDeThread& parContext, const QString& parNomTaula, const QString& parCodi,
                        QImage& parImatge, bool& parHiHaAnnex);

// The two colours of a colour row's X_NOMBRE ("$00BBGGRR|clBlack"); a missing or unreadable
// piece gives white for the background and black for the text.
void LlegeixColorsAnnex(const QString& parNom, qint64& parColorFons, qint64& parColorTexte);
// A colour value as the colour row keeps it: "$" and eight upper-case hexadecimal digits.
QString FormataColorAnnex(qint64 parColor);
// A platform colour name ("clRed"), "$"-prefixed hexadecimal or decimal; false when the text is
// none of them.
bool LlegeixColorAnnex(const QString& parText, qint64& parColor);

// The text with the characters file names cannot hold replaced ("$" first, so that the result
// decodes back): a record key as a piece of a picture cache file's name.
QString ProtegeNomFitxer(const QString& parText);
