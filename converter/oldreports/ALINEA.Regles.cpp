#include "ALINEA.Regles.h"

#include "Etiqueta.h"
#include "Formula.h"
#include "NouControls.h"
#include "TwipsMeasures.h"

#include <algorithm>

namespace {

qint32 DretaItemAlineacio(const TItemInforme& parItem) { return parItem.TLeft() + parItem.TWidth(); }
qint32 BaixItemAlineacio(const TItemInforme& parItem) { return parItem.TTop() + parItem.THeight(); }

// The items of a spread in the order of their right edges as text keys ("%.5d"): among equal
// keys the later-selected item comes first, as a sorted list that accepts duplicates inserts it.
QList<int> OrdreRepartimentAlineacio(const QList<TItemInforme*>& parItems)
{
    QList<int> ordre;
    for (int i = 0; i < parItems.size(); ++i)
        ordre.append(i);
    std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        const QString ka = QString::asprintf("%.5d", DretaItemAlineacio(*parItems[a]));
        const QString kb = QString::asprintf("%.5d", DretaItemAlineacio(*parItems[b]));
        return ka != kb ? ka < kb : a > b;
    });
    return ordre;
}

void CopiaFormatAlineacio(const QList<TItemInforme*>& parItems)
{
    QList<TNouCustomEdit*> considerats;
    QList<QPoint> mides;
    for (TItemInforme* item : parItems)
        if (dynamic_cast<TETiqueta*>(item) || dynamic_cast<TFormula*>(item)) {
            considerats.append(static_cast<TNouCustomEdit*>(item));
            mides.append(QPoint(item->TWidth(), item->THeight()));
        }
    if (considerats.isEmpty())
        return;
    const TNouCustomEdit& model = *considerats.first();
    for (int i = 1; i < considerats.size(); ++i) {
        considerats[i]->Font = model.Font;
        considerats[i]->TransParent = model.TransParent;
        considerats[i]->Color = model.Color;
    }
    for (int i = 0; i < considerats.size(); ++i) {
        TNouCustomEdit& item = *considerats[i];
        item.SetTBounds(item.TLeft(), item.TTop(), mides[i].x(), mides[i].y());
    }
}

}  // namespace

QList<qint32> EsquerresRepartiment(const QList<TItemInforme*>& parItems)
{
    QList<qint32> esquerres;
    for (const TItemInforme* item : parItems)
        esquerres.append(item->TLeft());
    const int n = int(parItems.size());
    if (n < 2)
        return esquerres;
    const QList<int> ordre = OrdreRepartimentAlineacio(parItems);
    qint32 c = 0;
    for (int k = 1; k < n; ++k)
        c += parItems[ordre[k]]->TLeft() - DretaItemAlineacio(*parItems[ordre[k - 1]]);
    const qint32 m = c * 254 / 14400;
    const qint32 p = m / (n - 1);
    qint32 e = m % (n - 1);
    const qint32 pas = p * 14400 / 254;
    qint32 r = DretaItemAlineacio(*parItems[ordre[0]]);
    for (int k = 1; k < n - 1; ++k) {
        const int i = ordre[k];
        const qint32 x = e > 0 ? 56 : 0;
        esquerres[i] = r + pas + x;
        e = qMax(e - 1, 0);
        r = esquerres[i] + parItems[i]->TWidth();
    }
    return esquerres;
}

qint32 DesplacamentTextAscent(int parAscentPixels)
{
    return -m61::MulDiv(parAscentPixels, 1440, m61::PixelsPerPolzadaY());
}

void AplicaComandaAlineacio(TComandaAlineacio parComanda, const QList<TItemInforme*>& parItems,
                            const TDesplacamentText& parDesplacamentText, const TReenganxaMarc& parReenganxa)
{
    if (parItems.isEmpty())
        return;
    const auto reenganxa = [&](int parIndex) {
        if (parReenganxa)
            parReenganxa(parIndex);
    };
    const auto desplacament = [&](const TItemInforme& parItem) -> qint32 {
        return dynamic_cast<const TNouWinControl*>(&parItem) && parDesplacamentText ? parDesplacamentText(parItem) : 0;
    };
    const TItemInforme& referencia = *parItems.first();
    switch (parComanda) {
    case TComandaAlineacio::ReparHor: {
        if (parItems.size() < 2)
            return;
        const QList<qint32> esquerres = EsquerresRepartiment(parItems);
        const QList<int> ordre = OrdreRepartimentAlineacio(parItems);
        for (int k = 1; k < ordre.size() - 1; ++k)
            parItems[ordre[k]]->SetTLeft(esquerres[ordre[k]]);
        for (int i = 0; i < parItems.size(); ++i)
            reenganxa(i);
        return;
    }
    case TComandaAlineacio::AlFormat:
        CopiaFormatAlineacio(parItems);
        return;
    default:
        break;
    }
    const qint32 r = [&]() -> qint32 {
        switch (parComanda) {
        case TComandaAlineacio::Esquerra: return referencia.TLeft();
        case TComandaAlineacio::Dreta: return DretaItemAlineacio(referencia);
        case TComandaAlineacio::AlAmple: return referencia.TWidth();
        case TComandaAlineacio::ADalt: return referencia.TTop();
        case TComandaAlineacio::ABaix: return BaixItemAlineacio(referencia);
        case TComandaAlineacio::AlAlt: return referencia.THeight();
        case TComandaAlineacio::AlText: return referencia.TTop() + desplacament(referencia);
        default: return 0;
        }
    }();
    for (int i = 0; i < parItems.size(); ++i) {
        TItemInforme& item = *parItems[i];
        switch (parComanda) {
        case TComandaAlineacio::Esquerra: item.SetTLeft(r); break;
        case TComandaAlineacio::Dreta: item.SetTLeft(r - item.TWidth()); break;
        case TComandaAlineacio::AlAmple: item.SetTWidth(r); break;
        case TComandaAlineacio::ADalt: item.SetTTop(r); break;
        case TComandaAlineacio::ABaix: item.SetTTop(r - item.THeight()); break;
        case TComandaAlineacio::AlAlt: item.SetTHeight(r); break;
        case TComandaAlineacio::AlText: item.SetTTop(r - desplacament(item)); break;
        default: break;
        }
        if (parComanda != TComandaAlineacio::AlAmple && parComanda != TComandaAlineacio::AlAlt)
            reenganxa(i);
    }
}
