#pragma once

// The help archive's site-search index ("zoom_index.js", "zoom_pageinfo.js") and the outline of
// its contents page, which gives the chapter of a page.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The file as the index reads it: lines ended by a carriage return, bytes 7 and 10 skipped.
QStringList LiniesIndex(const QByteArray& parFitxer);

// The index numbers of the pages that hold parParaula (the whole text, as one word).
QList<int> BuscaParaulaIndex(const QByteArray& parIndex, const QString& parParaula);
// The results page: an entry per page, those whose title holds the word first (in reverse order).
QString MostraResultatsCerca(const QByteArray& parPagines, const QString& parParaula, const QList<int>& parLlista);
// The results page of a search that found nothing: the message alone (text 17004).
QString PaginaCercaSenseResultats(const QString& parMissatge);

// The pages of the chapter that page parPagina belongs to, in outline order, read from the
// contents page: its level-1 parent (when that has a page of its own) and every page under it.
QList<int> PaginesCapitol(const QByteArray& parContingut, int parPagina);
