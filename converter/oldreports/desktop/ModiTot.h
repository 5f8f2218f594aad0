#pragma once

// TModiTot: the selection frame of an item on a design page, a move handle (7 x 7) on the
// item's top-left corner and, for a lone selection, seven sizing handles (5 x 5). The handles
// are children of the page's window; the frame is owned by the item. Dragging a handle draws an
// outline (TCuadre) and the release applies it; the move handle of a multiple selection moves
// every selected item, also onto another page of the report.

#include "LlistaSeleccio.h"
#include "ModiTot.Regles.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class TCuadre;
class TModiTot;
class TPlanaDisseny;
class TVistaPlanaDisseny;

// A handle: black when enabled, grey when not. TNegre (move handle and corners) is filled red
// when its frame is the first of a multiple selection.
class TNegre2 : public QWidget {
public:
    TNegre2(TModiTot& parMarc, TNansa parNansa, QWidget* parPare);
    bool Habilitat() const { return fHabilitat; }
    void SetHabilitat(bool parValor);
    TNansa Nansa() const { return fNansa; }
    TModiTot& Marc() const { return fMarc; }
    // The colour the handle is filled with now.
    QColor ColorPintat() const;
    virtual bool MarcaVermella() const { return false; }

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    void contextMenuEvent(QContextMenuEvent* parEvent) override;

private:
    TModiTot& fMarc;
    TNansa fNansa;
    bool fHabilitat = true;
};

class TNegre : public TNegre2 {
public:
    using TNegre2::TNegre2;

    bool MarcaVermella() const override;
};

class TModiTot : public TMarcSeleccio {
public:
    TModiTot(TItemInforme& parItem, bool parHabilitat);
    ~TModiTot() override;

    void SetPare(TItemInforme* parItem) override;
    void SetHabilitat(bool parValor) override;
    // The handles around the item, with their cursors.
    void ColocaNanses();
    // The handles a line kind uses (a shape whose kind changed calls it).
    void MostraNansesLinia(TItemInforme& parItem);

    // Dragging (pixels of the sender: a handle, or the item itself).
    void NansaMouseDown(QWidget* parSender, TNansa parNansa, Qt::MouseButton parBoto, Qt::KeyboardModifiers parShift,
                        const QPoint& parPunt);
    void NansaMouseMove(QWidget* parSender, TNansa parNansa, Qt::KeyboardModifiers parShift, const QPoint& parPunt);
    void NansaMouseUp(QWidget* parSender, TNansa parNansa, Qt::MouseButton parBoto, Qt::KeyboardModifiers parShift,
                      const QPoint& parPunt);

    void PremItem(const QPoint& parPunt) override;
    void AlliberaItem(const QPoint& parPunt) override;
    void IniciaMovimentItem(const QPoint& parPunt) override;

    TNegre2* Nansa(TNansa parNansa) const;
    bool Arrossegant() const { return fArrossegant; }
    // The drag is the move handle's (a press on it, or a move handed over by the page).
    bool MouNansa() const { return fArrossegant && fMouNansa; }
    // The outline while dragging; none otherwise.
    TCuadre* Cuadre() const { return fCuadre.get(); }
    // The page view of the item, and of the outline (another page after a move across).
    TVistaPlanaDisseny* VistaItem() const;
    TVistaPlanaDisseny* VistaCuadre() const { return fVistaCuadre; }

    // The frame factory the designer gives the selection list.
    static TMarcSeleccio* Crea(TItemInforme& parItem, bool parHabilitat);

private:
    void CreaCuadre(TVistaPlanaDisseny* parVista);
    void MouASobreAltraPlana(const QPoint& parGlobal);
    // A release on another page: the dragged items (and their frames) go onto it.
    void PassaAPlana(const QList<TItemInforme*>& parItems, TPlanaDisseny& parDesti, TLlistaSeleccio* parLlista);
    // A release of a multiple selection's move: every item keeps its offset inside the page.
    void MouSeleccio(const QList<TItemInforme*>& parItems, const TPlanaDisseny& parDesti, TLlistaSeleccio& parLlista);
    TInicisArrossegament Inicis() const;
    QWidget* VistaDelItem() const;
    void RestauraCursor();
    bool fCursorArrossegar = false;
    void PosaCursors();

    std::array<QPointer<TNegre2>, 8> fNanses{};
    bool fArrossegant = false;
    bool fAltraPlana = false;
    bool fMouNansa = false;
    QPoint fInici;
    QPoint fLT;
    QPoint fDesplacament;
    QRect fNou;
    QPoint fIniciSeleccio, fOffsetSeleccio;
    std::unique_ptr<TCuadre> fCuadre;
    QPointer<TVistaPlanaDisseny> fVistaCuadre;
};
