#include "ExtraFieldLayout.h"

#include "M72.CampsExtra.Tipus0.h"

#include <algorithm>

namespace {

QString sensBlancsDreta(const QString& parText)
{
    qsizetype n = parText.size();
    while (n > 0 && parText.at(n - 1).isSpace())
        --n;
    return parText.left(n);
}

int topOrdenacio(const tM72ControlTabulacio& parControl)
{
    return parControl.Rect.top() + (parControl.EsMarc ? 9 : 0);
}

void ordena(const QList<tM72ControlTabulacio>& parControls, QList<int>& parIndexos)
{
    std::stable_sort(parIndexos.begin(), parIndexos.end(), [&](int a, int b) {
        const int ta = topOrdenacio(parControls.at(a));
        const int tb = topOrdenacio(parControls.at(b));
        if (ta != tb)
            return ta < tb;
        return parControls.at(a).Rect.left() < parControls.at(b).Rect.left();
    });
}

}  // namespace

void DonaValorsCampExtra(const QString& parValors, QStringList& parItems, QStringList& parItemsFitxer)
{
    parItems.clear();
    parItemsFitxer.clear();
    const QStringList entrades = parValors.split(cM72FinalEntradaValors);
    // The piece after the last end mark is no item.
    for (qsizetype i = 0; i + 1 < entrades.size(); ++i) {
        const QString& entrada = entrades.at(i);
        const qsizetype separador = entrada.indexOf(cM72SeparadorValorText);
        const QString codi = separador < 0 ? entrada : entrada.left(separador);
        const QString text = separador < 0 ? QString() : entrada.mid(separador + 1);
        parItemsFitxer << sensBlancsDreta(codi);
        parItems << sensBlancsDreta(text);
    }
}

QList<int> OrdenaTabulacioCampsExtra(const QList<tM72ControlTabulacio>& parControls)
{
    QList<int> pendents;
    for (int i = 0; i < parControls.size(); ++i)
        pendents << i;
    ordena(parControls, pendents);
    QList<int> resultat;
    while (!pendents.isEmpty()) {
        const int actual = pendents.takeFirst();
        if (!parControls.at(actual).EsMarc) {
            resultat << actual;
            continue;
        }
        QList<int> dins;
        for (qsizetype i = pendents.size() - 1; i >= 0; --i) {
            const tM72ControlTabulacio& c = parControls.at(pendents.at(i));
            if (!c.EsMarc && c.Rect.intersects(parControls.at(actual).Rect))
                dins.prepend(pendents.takeAt(i));
        }
        ordena(parControls, dins);
        resultat << dins;
    }
    return resultat;
}
