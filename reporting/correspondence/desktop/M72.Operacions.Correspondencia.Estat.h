#pragma once

// TM72CorrespondenciaEstat: the state page of the correspondence window, the user's messages in
// the outgoing spooler (a server-mode grid on SPOOLER, one row a message, its state in words and
// colour) and the detail pane of the selected one. From here a message is sent again, reused in
// a new one, cancelled, previewed or printed; old ones are purged and the list printed.

#include "M72.Operacions.Correspondencia.Pagina.h"

#include <QVariant>

class QSplitter;
class tM72DBGrid;

class TM72CorrespondenciaEstat : public tM72PaginaCorrespondencia {
    Q_OBJECT
public:
    // The grid's columns.
    enum tColumna {
        colS_ESTADO, colTextEstat, colS_DIAHORA, colS_DIAHORAO, colTextDiaHora, colS_RPERSONA, colS_DADDR,
        colS_DEMPRESA, colTextAssumpte, colS_ASUNTO, colS_ID, cNombreColumnes
    };

    TM72CorrespondenciaEstat(TM72Correspondencia& parFinestra, QWidget* parPare);
    ~TM72CorrespondenciaEstat() override;

    tM72DBGrid* ReixaEstado = nullptr;
    QSplitter* SplitterDetall = nullptr;
    QWidget* PanellDetall = nullptr;

    void Activada() override;
    void PreparaBotons(tModificacionsAFerAControls& parModificacions) override;
    bool BotoPremut(tControlsAModificar parBoto) override;
    void ObraTaules() override;
    void CarregaIdioma() override;

    // The grid's filter (single or serial messages, the user's own unless a supervisor) set
    // again, and the grid reloaded when the page is active.
    void Refresca();
    void AplicaFiltre();
    // The detail pane is shown; its row shown again.
    bool DetallMostrat() const;
    void RefrescaDetall();
    // The detail button: the pane and its splitter shown or hidden.
    void MostraDetall(bool parMostra);

    // The bar's actions on the current row; each does nothing without one.
    void ReenviaMissatge();
    void ReutilitzaMissatge();
    void CancelaMissatge();
    // The message report on screen or on the printer.
    void MostraMissatge(bool parImpressora);
    void EsborraEnviaments();
    void LlistaEnviaments();
    void InverteixOrdre();
    void BuscaAReixa();
    // Single and serial messages.
    void CanviaEnvioEnSerie();

    // The current row's state (null without rows) and identifier (0 without one).
    QVariant EstatActual() const;
    qint64 IDActual() const;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void CreaReixa();
    void ReobreReixa();
    void CanviFila();

    bool fDetallMostratAbans = false;
};
