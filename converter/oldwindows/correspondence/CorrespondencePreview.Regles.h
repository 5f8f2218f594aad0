#pragma once

// The rules of the correspondence preview (the first page of a spool message under the spool
// list): which text lines of the page name an attached file (links), and which link a point of
// the page lies on.

#include <QList>
#include <QPoint>
#include <QString>

// The bounds of one link on the page image: left, top, right and bottom, all inside.
struct TRectEnllacPreview {
    qint32 Esquerra = 0, Dalt = 0, Dreta = 0, Baix = 0;
    bool operator==(const TRectEnllacPreview&) const = default;
};

// A line names an attachment when it holds the attachment label (text 1368) of the current
// language or of the second one (an empty label never matches), or, for the program "NORDIX7"
// only, "Fichero adjunto : ".
bool EsLiniaAdjuntPreview(const QString& parLinia, const QString& parEtiqueta, const QString& parEtiquetaSegona,
                          const QString& parPrograma);

// The first link (in list order) whose bounds hold the point, edges included; -1 for none.
int EnllacEnPuntPreview(const QList<TRectEnllacPreview>& parEnllacos, const QPoint& parPunt);
