/*
 * Holds the selection as guarded pointers, so a frame destroyed along with its item turns null
 * here instead of dangling. Queries go through Neteja, directly or by way of Marcs(), and so see
 * live frames that have an item; the list is mutable because that purge runs in const methods.
 * RectangleSeleccio builds on Items() to get the box around the whole selection.
 */
#include "LlistaSeleccio.h"

#include "NouControls.h"

#include <algorithm>
#include <climits>

TMarcSeleccio::TMarcSeleccio(TItemInforme& parItem, bool parHabilitat) : QObject(&parItem), fHabilitat(parHabilitat)
{
    fPare = &parItem;
}

TMarcSeleccio::~TMarcSeleccio() = default;

void TMarcSeleccio::SetPare(TItemInforme* parItem)
{
    if (!parItem)
        return;
    fPare = parItem;
    // The QObject parent follows the item, so the frame is destroyed with the latest one it was
    // attached to.
    if (parent() != parItem)
        setParent(parItem);
}

void TMarcSeleccio::SetHabilitat(bool parValor) { fHabilitat = parValor; }

TLlistaSeleccio::~TLlistaSeleccio() { Buida(); }

void TLlistaSeleccio::Neteja() const
{
    fMarcs.removeIf([](const QPointer<TMarcSeleccio>& m) { return m.isNull() || !m->Pare(); });
}

int TLlistaSeleccio::count() const
{
    Neteja();
    return int(fMarcs.size());
}

TMarcSeleccio* TLlistaSeleccio::Marc(int parIndex) const
{
    Neteja();
    // Indexes count live frames, so a purge can shift them between two calls.
    return parIndex >= 0 && parIndex < fMarcs.size() ? fMarcs[parIndex].data() : nullptr;
}

TItemInforme* TLlistaSeleccio::Item(int parIndex) const
{
    TMarcSeleccio* marc = Marc(parIndex);
    return marc ? marc->Pare() : nullptr;
}

void TLlistaSeleccio::Reenganxa(int parIndex)
{
    if (TMarcSeleccio* marc = Marc(parIndex))
        marc->SetPare(marc->Pare());
}

QList<TMarcSeleccio*> TLlistaSeleccio::Marcs() const
{
    Neteja();
    QList<TMarcSeleccio*> r;
    for (const auto& m : fMarcs)
        r.append(m.data());
    return r;
}

QList<TItemInforme*> TLlistaSeleccio::Items() const
{
    QList<TItemInforme*> r;
    for (TMarcSeleccio* m : Marcs())
        r.append(m->Pare());
    return r;
}

TMarcSeleccio* TLlistaSeleccio::MarcDe(const TComponentInforme* parItem) const
{
    for (TMarcSeleccio* m : Marcs())
        if (m->Pare() == parItem)
            return m;
    return nullptr;
}

int TLlistaSeleccio::IndexDe(const TMarcSeleccio* parMarc) const { return int(Marcs().indexOf(parMarc)); }

TMarcSeleccio* TLlistaSeleccio::AfegeixMarc(TItemInforme& parItem, bool parHabilitat)
{
    TMarcSeleccio* marc = CreaMarc ? CreaMarc(parItem, parHabilitat) : new TMarcSeleccio(parItem, parHabilitat);
    fMarcs.append(marc);
    return marc;
}

void TLlistaSeleccio::Desvincula(TMarcSeleccio* parMarc) { fMarcs.removeAll(parMarc); }

void TLlistaSeleccio::TreuMarc(TMarcSeleccio* parMarc)
{
    // Unlinked first, while the stored pointer still equals parMarc; after the delete it would be
    // null and match nothing.
    Desvincula(parMarc);
    delete parMarc;
}

void TLlistaSeleccio::Buida()
{
    // Works on a copy, so whatever a destructor triggers finds the list already empty.
    const QList<QPointer<TMarcSeleccio>> marcs = fMarcs;
    fMarcs.clear();
    for (const auto& m : marcs)
        delete m.data();
}

m61::TRect RectangleSeleccio(const TLlistaSeleccio& parLlista)
{
    const QList<TItemInforme*> items = parLlista.Items();
    if (items.isEmpty())
        return {};
    // Inverted limits let the first item replace all four: items at (10, 20) of 30 x 40 and (50,
    // 5) of 10 x 10 give (10, 5, 60, 60).
    m61::TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TItemInforme* item : items) {
        r.Left = std::min(r.Left, item->Left());
        r.Top = std::min(r.Top, item->Top());
        r.Right = std::max(r.Right, item->Left() + item->Width());
        r.Bottom = std::max(r.Bottom, item->Top() + item->Height());
    }
    return r;
}
