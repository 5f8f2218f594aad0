#pragma once

// TM61BotonsImprimir: the row of buttons at the foot of every old listing window (printer
// set-up, report language, letterhead, ruled paper, currency, F2 fax/e-mail, F4 export, INI to
// enter the conditions, print, screen and exit). A click chooses the output kind and asks the
// owner for its run (OnIdentificaLListat); the owner answers with ImprimeixLlistat, which the
// bar turns into a listing run. The widget-free rules are in M61BotonsImprimir.Regles.h.

#include "M61IMTH.h"
#include "M61BotonsImprimir.Regles.h"
#include "M61Impressores.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class TInforme3;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoImprimir;
class TM61BotoPantalla;
class TM61BotoSalir;
class TM61SpeedBotoQ9;

// The output kinds of a run (TipusSortida).
enum TM61TipusSortida : quint8 { tsImprimir = 0, tsPantalla = 1, tsExportar = 2, tsFaxEMail = 8 };

// The modifier keys held on the run buttons: Ctrl on print asks the print dialog, Shift on F4
// and Ctrl on F2 ask their variants. Set for the time of the click only.
extern bool ModificadorImprimir;
extern bool ModificadorExportacio;
extern bool ModificadorFaxEMail;

class TM61BotonsImprimir : public QWidget {
    Q_OBJECT
public:
    using TClickBoto = std::function<void(QObject* Sender)>;
    using TIdentificaFormatLLista = std::function<void(QString& Format, int& Impressora, int& Safata)>;

    explicit TM61BotonsImprimir(QWidget* parPare = nullptr);
    ~TM61BotonsImprimir() override;

    // ---- Published properties
    bool ActivaBotoConfigurar() const { return fActivaBotoConfigurar; }
    void PosaActivaBotoConfigurar(bool parValor);
    bool ActivaBotoExportar() const { return fActivaBotoExportar; }
    void PosaActivaBotoExportar(bool parValor);
    // Enabled only with the value and access to operation 10232.
    bool ActivaBotoFaxEMail() const { return fActivaBotoFaxEMail; }
    void PosaActivaBotoFaxEMail(bool parValor);
    bool MostraBotoIdioma() const { return fMostraBotoIdioma; }
    void PosaMostraBotoIdioma(bool parValor);
    bool MostraBotoPtsEuro() const { return fMostraBotoPtsEuro; }
    void PosaMostraBotoPtsEuro(bool parValor);
    bool MostraBotoMembret() const { return fMostraBotoMembret; }
    void PosaMostraBotoMembret(bool parValor);
    bool MostraBotoPautat() const { return fMostraBotoPautat; }
    void PosaMostraBotoPautat(bool parValor);
    bool PtesEurosAmbdos() const { return fPtesEurosAmbdos; }
    // True also sets the currency to both.
    void PosaPtesEurosAmbdos(bool parValor);
    TInforme3* Informe = nullptr;
    TClickBoto OnPreparaLlistat;  // the bar never calls it
    TClickBoto OnFinalLlistat;    // after a screen run
    std::function<void(QKeyEvent*)> OnKeyDown;
    TClickBoto OnIdentificaLListat;
    TIdentificaFormatLLista OnIdentificaFormatLLista;

    // ---- State
    int IdiomaLlistat() const { return fIdiomaLlistat; }
    void PosaIdiomaLlistat(int parIdioma);
    int Moneda() const { return fMoneda; }
    void PosaMoneda(int parMoneda);
    bool EnCondicions() const { return fEnCondicions; }
    void PosaEnCondicions(bool parValor) { fEnCondicions = parValor; }
    bool EntraCondicionsAlActivar = false;
    quint8 TipusSortida = tsImprimir;
    bool EnMarxa = false;
    bool FormatDemanat = false;
    TW14ConfiguracioImpressora ConfiguracioImpressora;
    TM61DadesEMailBarra DadesEMail;
    quint16 ResultatExecucio = 0;

    // The owner window lies inside the shell's listings window ("TM61LLISTF", three parents up).
    bool EsDinsFinestraLlistats() const;

    // The owner's run: report name, title text, file entries and aliases, parameter strings
    // (at most 86) and the callbacks; run as the pressed button chose.
    void ImprimeixLlistat(const QString& parNomLlistat, quint16 parTitol, const QList<TFitxerLlistat>& parFitxers,
                          const QStringList& parAlias, const QStringList& parParametres,
                          const TM61OnPrepara& parOnPrepara = {}, const TM61OnFinal& parOnFinal = {},
                          const TM61OnSeguent& parOnSeguent = {});

    // ---- Buttons (each 34 x 34, its hint text number as its Tag)
    TM61SpeedBotoQ9* Configurar;
    TM61SpeedBotoQ9* BotoIdioma;
    TM61SpeedBotoQ9* BotoMembret;
    TM61SpeedBotoQ9* BotoPautat;
    TM61SpeedBotoQ9* PtsEuro;
    TM61BotoF2* M61BotoF2;
    TM61BotoF4* M61BotoF4;
    TM61BotoINI* M61BotoINI;
    TM61BotoImprimir* BotoImprimir;
    TM61BotoPantalla* BotoPantalla;
    TM61BotoSalir* BotoSortir;

    // ---- Actions (the buttons' clicks)
    void ConfiguraClick();
    void IdiomaClick();
    void MembretClick();
    void PautatClick();
    void MonedaClick();
    void FaxEMailClick();
    void ExportarClick();
    void EntraCondicions();
    void ImprimirClick();
    void PantallaClick();
    void SortirClick();

    // Reloads the language, letterhead, ruled-paper and currency glyphs (and the shell's copies).
    void RecarregaGlyphs();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void demanaLlistat(QObject* parBoto);
    quint16 executaEnFinestra();
    QWidget* finestraLlistat() const;
    QWidget* finestraLlistats() const;
    void activaBotoShell(const char* parNom, bool parActiu, bool parVisible = true);

    bool fActivaBotoConfigurar = true;
    bool fActivaBotoExportar = true;
    bool fActivaBotoFaxEMail = true;
    bool fMostraBotoIdioma = true;
    bool fMostraBotoPtsEuro = true;
    bool fMostraBotoMembret = true;
    bool fMostraBotoPautat = true;
    bool fPtesEurosAmbdos = false;
    int fIdiomaLlistat = 0;
    int fMoneda = 1;
    bool fEnCondicions = false;

    // The run stored for the operation window.
    struct TExecucioDesada {
        QString NomLlistat;
        quint16 Titol = 0;
        QList<TFitxerLlistat> Fitxers;
        QStringList Alias;
        QStringList Slots;
        TM61OnPrepara OnPrepara;
        TM61OnFinal OnFinal;
        TM61OnSeguent OnSeguent;
    } fExecucio;
};
