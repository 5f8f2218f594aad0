#pragma once

// TM72TRARF: the modal window in which a process definition shows its questions: a frame, the
// panel the definition builds its controls into and the standard button bar, whose accept
// button runs the process and whose escape button cancels. F4, the two-line buttons A and B,
// and INI and FIN (to the first question and to the accept button) appear when the definition
// asks for them.

#include "ButtonBarWindow.h"
#include "M72.DialegDef.Controls.h"
#include "M72.TrarDef.h"
#include "PassiveControls.h"
#include "WindowOpening.h"

#include <functional>
#include <memory>

class TM72TRARF : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    TM72TRARF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72TRARF() override;

    tM72Bevel* Requadre;
    QWidget* FinestraOpcions;
    tM72TrarDef* DefinicioFinestraTractamentActual = nullptr;
    tM72PanellDialeg* Panell = nullptr;
    int HelpContextFinestra = 0;

    // The reaction to one of the window's buttons: 0 the window stays, else its modal result.
    int ExecutaBoto(QObject* parBoto);
    // The process window's part of the run path (message box, progress window, focus).
    tM72EntornProces EntornProces();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    QWidget* DarrerControl() const;
    void BotoINTClick();
    tM72EstatControl fEstatFocus;
};

// The menu-group caption of a command (the main window installs it): a format whose one
// argument is the command's caption; empty when there is none.
using tM72TextGrupMenu = std::function<QString(int parComanda)>;
void PosaOnTextGrupMenu(tM72TextGrupMenu parHook);
// The installed hook's answer; empty without one.
QString TextGrupMenu(int parComanda);

// Steps after the window and its definition are made: caption, panel, height, focus, the
// modal loop; the answers go to parRespostes.
int ExecutaDialegTractament(TM72TRARF* parFinestra, tM72TrarDef* parDefinicio, int parNumCaption, int parHelpContext,
                            tM72Opcions& parRespostes, const tM72Opcions& parOpcionsConstants);

// Opens the process window of the definition class D and returns its modal result (1: the
// process ran to rp_Ok).
template <typename D>
int ObreDialegTractament(int parNumCaption, int parHelpContext, tM72Opcions& parRespostes,
                         const tM72Opcions& parOpcionsConstants)
{
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(parNumCaption, tM72Opcions()));
    auto* definicio = new D(finestra.get());
    return ExecutaDialegTractament(finestra.get(), definicio, parNumCaption, parHelpContext, parRespostes,
                                   parOpcionsConstants);
}
template <typename D>
int ObreDialegTractamentOpcions(int parNumCaption, int parHelpContext, const tM72Opcions& parOpcionsConstants)
{
    tM72Opcions respostes;
    return ObreDialegTractament<D>(parNumCaption, parHelpContext, respostes, parOpcionsConstants);
}
template <typename D>
int ObreDialegTractamentAjuda(int parNumCaption, int parHelpContext)
{
    return ObreDialegTractamentOpcions<D>(parNumCaption, parHelpContext, tM72Opcions());
}
template <typename D>
int ObreDialegTractamentSimple(int parNumCaption)
{
    return ObreDialegTractamentAjuda<D>(parNumCaption, 0);
}
