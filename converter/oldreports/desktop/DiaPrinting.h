#pragma once

// Printing an old report: TDiaPrinting, the modal printing-in-progress dialog whose Cancel
// marks the report cancelled, and the drivers the preview and the runner call: the settling of
// range and copies with the print dialog (PreparaImpressio), then the printing of the settled
// range (ImprimeixTot) on the report printer.

#include "InformeImpressio.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class TFitxerDLL;
class TM61Animacio;
class tM72Printer;

class TDiaPrinting : public QDialog, public TProgresImpressio {
    Q_OBJECT
public:
    // FormCreate: SetFitxerIdioma with no file, the animation started.
    TDiaPrinting(TEstatImpressio& parEstat, QWidget* parPare = nullptr);

    // The caption from text 42005 of the language file, the animation started, the program's icon.
    void SetFitxerIdioma(const TFitxerDLL* parFitxer);
    // BCancelarClick: the report's cancelled mark takes the value of cancel allowed.
    void BCancelarClick();

    QLabel* Label1;
    TM61Animacio* Animate;
    QPushButton* Cancelar;

    void MostraPagina(int parPagina) override;
    void ProcessaMissatges() override;
    void Tanca() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TEstatImpressio& fEstat;
    const TFitxerDLL* fFitxerIdioma = nullptr;
};

// What the drivers take of a report besides its run.
struct TImpressioDInforme {
    TExecucioInforme* Execucio = nullptr;
    TInforme* Informe = nullptr;  // the report's pages for the printer fonts; may be none
    tM72Printer* Impressora = nullptr;
    // The print dialog may be shown; the printing dialog is shown (both true at creation).
    bool MostraDialegImpressio = true;
    bool MostraDialegProces = true;
    bool CopiesRefusades = false;
    // A paper bin the run forces (-1 none): written into the module's settings before the dialog.
    int SafataForcada = -1;
};

// PreparaImpressio: range 1..all, copies settled (one copy to start with) from the report or the
// module's printer settings, the print dialog when asked (from the current page, 1 when -1), the
// printer chosen there kept as the module's; false when the user cancels it.
bool PreparaImpressio(TImpressioDInforme& parImpressio, int parPaginaActual);
// ImprimeixTot: the settled range on the printer (the advanced-record counter cleared, the run
// opened, the printer fonts prepared unless printing directly), under TDiaPrinting unless in the
// print thread or asked not to; with parAtura the run ends afterwards. Failures pass on.
void ImprimeixTot(TImpressioDInforme& parImpressio, bool parAtura);

// Shows the dialog modally and runs the work once inside it (the old engine's idle turn); the
// dialog is closed when the work leaves it open, and what the work raised passes on.
void ExecutaDialegAmbFeina(QDialog& parDialeg, const std::function<void()>& parFeina);
