#pragma once

// TFSecOpc: the old designer's sections dialog. Check boxes choose which bands the report has
// (letterhead, page header, detail line, page footer, report footer) and how many records go
// side by side on a line; beside them a miniature of the sheet shows the chosen sections with
// sample texts, scaled from the report's paper, margins and section heights. Its apply button
// applies the bands at once; its extra-data button creates a missing band and opens its
// section properties. The rules are in SECOPC.Regles.h.

#include "PAREDIA.h"

#include "../SECOPC.Regles.h"

class QFrame;
class TM61CheckBox;
class TM61Edit;

class TFSecOpc : public TFPareDia {
    Q_OBJECT
public:
    explicit TFSecOpc(QWidget* parPare = nullptr);
    ~TFSecOpc() override;

    TM61CheckBox *C1PAG, *CPINF, *CPPag, *Detalle, *PPag, *PInf;
    TM61Edit* RegistrosLinia;
    QLabel* LRegistros;
    QFrame *Full, *FullOmbra;
    QWidget *SPagina, *SMembrete, *SCabeceraPagina, *SDetalle, *SPiePagina, *SPieInforme;
    QLabel *NomEmpresa, *TitolLlistat, *LFecha, *LPagina, *LNumero, *LNombre, *LImporte;
    QLabel *Numero, *Nombre, *Importe, *LSuma, *Suma, *LTotal, *Total;
    QWidget *LLSuma, *LLTotal;

    int SeccioActiva() const { return fSeccioActiva; }
    // The boxes now, and as they were at opening (or at the last apply).
    TCasellesSeccions Caselles() const;
    void PosaCaselles(const TCasellesSeccions& parCaselles);
    TCasellesSeccions Obertura;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    // After the designer's fill: samples, miniature, title and buttons laid out.
    void Prepara();
    void PosaVisiblesMostra();
    void DibuixaFull();
    void PosaSeccioActiva(int parCodi);
    // A box's click (parEstat: its new state) on the focused section.
    void CPINFClick(bool parEstat);
    void RegistrosLiniaValida();
    // Applies the bands, then closes with apply so the designer applies and keeps it open.
    void AplicaCanvisClick() override;
    // The focused band's section properties (the band created first when it is missing).
    void BotoPosicioClick();
    void BotoINIClick() override;
    void BAceptarEnter() override;
    bool BotonsKeyDown(int parTecla) override;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    TInforme* InformeEditat() const;
    TM61CheckBox* CasellaSeccio(int parCodi) const;
    void AplicaMostres();
    TMostresSeccions fMostres;
    int fSeccioActiva = 0;
};
