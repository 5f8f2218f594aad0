#pragma once

// TM72LISRF, the options window of one report: the definition's questions, the printer panel,
// the language, ruled-paper and letterhead buttons and the destination buttons (preview,
// print, export, send). ObreDefinicioLlistaAmbOpcions opens it for a definition, or runs the
// report at once in the direct modes.

#include "ButtonBarWindow.h"
#include "M72.DialegDef.Controls.h"
#include "M72.FinestresDef.Llista.h"
#include "PassiveControls.h"
#include "ReportButtons.h"

class tM72InfoImpre;
class tM72SpeedButton;
class QAbstractButton;

class TM72LISRF : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    TM72LISRF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Bevel* Requadre;
    QWidget* FinestraOpcions;
    tM72SpeedButton* BotoIdioma;
    tM72SpeedButton* BotoPautat;
    tM72SpeedButton* BotoMembret;
    tM72SpeedButton* SpeedBotoConfig;
    tM72InfoImpre* InfoImpre;
    tM72LISRDef* DefinicioFinestraActual = nullptr;
    tM72PanellDialeg* Panell = nullptr;

    // Language, ruled-paper and letterhead glyphs from the user's printer n (1, 2 or 3).
    void PosaBotonsSegonsUsuari(int parImpressora);
    void BotonsClick(QAbstractButton* parBoto);
    // The document name with its flags, as the definition declares it.
    QString NomDocumentDefinicio() const;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void colocaControls();
    int posicioFocus() const;
    tM72Opcions opcionsBotons() const;
};

// Opens the window for the definition (the window owns its own object of the definition's
// class) and answers its modal result; "{PreviewDirecto}", "{ImpresionDirecta}" and
// "{CorrespondenciaDirecta}" run at once without showing it.
int ObreDefinicioLlistaAmbOpcions(const tM72LISRDef& parDefinicio, int parOperacio, int parHelpContext,
                                  const tM72Opcions& parOpcionsConstants);
// A small button of the report windows (language, ruled paper, letterhead, mark), 26 by 24.
tM72SpeedButton* BotoPropiLlistat(QWidget* parPare, const QString& parNom, int parTag);
// The language, ruled-paper and letterhead glyphs of the user's printer n (1, 2 or 3).
void PosaBotonsUsuariLlistat(tM72SpeedButton* parIdioma, tM72SpeedButton* parPautat, tM72SpeedButton* parMembret,
                             int parImpressora);
int ObreDefinicioLlista(const tM72LISRDef& parDefinicio, int parOperacio, int parHelpContext);
// The document name with its flags, as the definition declares it; empty without one.
QString NomDocumentDefinicio(tM72LISRDef& parDefinicio);
// Runs the definition towards the action's destination with the panel's answers and the
// button's options (remembered answers stored first); a report's error is shown. Answers the
// options as the run left them.
tM72Opcions ExecutaDefinicioAmbPanell(const tM72LISRDef& parDefinicio, tM72PanellDialeg& parPanell, QObject* parFinestraOpcions,
                                      const tM72AccioBotoLlista& parAccio, const tM72Opcions& parOpcionsBoto,
                                      tLLImpressora* parImpressora);
