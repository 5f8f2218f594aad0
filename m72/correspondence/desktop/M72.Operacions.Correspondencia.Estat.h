#pragma once

// TM72CorrespondenciaEstat: the state page of the correspondence window, the user's messages in
// the outgoing spooler and the detail pane of the selected one.

#include "M72.Operacions.Correspondencia.Pagina.h"

class TM72CorrespondenciaEstat : public tM72PaginaCorrespondencia {
    Q_OBJECT
public:
    TM72CorrespondenciaEstat(TM72Correspondencia& parFinestra, QWidget* parPare);
    ~TM72CorrespondenciaEstat() override;

    void Activada() override;
    void PreparaBotons(tModificacionsAFerAControls& parModificacions) override;
    bool BotoPremut(tControlsAModificar parBoto) override;

    // The grid's filter (single or serial messages, the user's own unless a supervisor) set
    // again, and the grid reloaded when the page is active.
    void Refresca();
    void AplicaFiltre();
    // The detail pane is shown; its row shown again.
    bool DetallMostrat() const;
    void RefrescaDetall();
};
