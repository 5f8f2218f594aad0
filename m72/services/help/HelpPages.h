#pragma once

// Rules of the help pages as the help view shows them: operation links commented out, pages
// appended one after another, the context a link names, the hint of a field (its anchor's
// paragraph), the font-size cycle and the history of the pages seen.

#include <QList>
#include <QString>

// The operation links ("javascript:hhctrl_" with their "linkchmq9.png" image) as HTML comments.
QString AmagaEnllacosOperacio(const QString& parHtml);
bool TeEnllacosOperacio(const QString& parHtml);

// parPagina appended to parDocument, the pages parted by three line breaks (never piled up).
QString ConcatenaPagina(const QString& parDocument, const QString& parPagina);

// The link "#...#" of the shortcut object that a "javascript:<id>.hhclick()" reference names in
// parPagina; empty when the object holds none.
QString EnllacObjecteDrecera(const QString& parPagina, const QString& parReferencia);

// The context a link between pages names: the number after "#IDH_", else after "IDH_"; 0 for
// the contents page "IDH_00000.HTM" as for a link that names none.
int ContextEnllac(const QString& parEnllac);

// The HTML hint of context parContext from its page's text: "++" + the paragraph of its anchor
// up to the next anchor; empty when the page holds no such anchor.
QString TexteHintAjudaDePagina(const QString& parPagina, int parContext);

// 8 -> 10 -> 12 -> 8; any other size gives 8.
int SeguentMidaFont(int parMida);

// The pages seen, as context numbers: the same page twice in a row is one entry; beyond 31
// entries the oldest goes.
class tM72HistoriaAjuda {
public:
    static constexpr int cMaximEntrades = 31;
    void Afegeix(int parContext);
    bool PotAnterior() const { return fIndex > 0; }
    bool PotSeguent() const { return !fEntrades.isEmpty() && fIndex < fEntrades.size() - 1; }
    // The previous or next entry, now current; 0 when there is none.
    int Anterior();
    int Seguent();
    int Actual() const { return fEntrades.isEmpty() ? 0 : fEntrades.at(fIndex); }
    const QList<int>& Entrades() const { return fEntrades; }
    int Index() const { return fIndex; }

private:
    QList<int> fEntrades;
    int fIndex = 0;
};
