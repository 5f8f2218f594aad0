#pragma once

// TAPFMain: the updater window of the update mode ("/actualiza:"): it asks the update service for
// a newer program or an add-on module's installer, shows what it found on one of its panels,
// downloads the installer into the owner-only download folder and starts it once its signature
// verifies. Shown, silent (never visible, the installer runs with "/SILENT") or in background
// (hidden until it has something to show).

#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "M72.Operacions.Actualitzacions.Http.h"

#include <QDateTime>
#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QWidget;

enum tTipusPanel {
    tPanelBuscaAct,
    tPanelConecta,
    tPanelNoHayActualizaciones,
    tPanelError,
    tPanelErrorTxt,
    tPanelSiActualitzacio,
    tPanelTrans,
    tPanelServeiNoOperatiu,
    tPanelMostraInformacioTexte,
};

class TAPFMain : public QDialog {
    Q_OBJECT
public:
    explicit TAPFMain(QWidget* parPare = nullptr);
    ~TAPFMain() override;

    // Reads the scrambled list; false when the parameters are not valid.
    bool ObteParametres(const QString& parTexte);
    // The run of the update mode with the parameters read.
    void Executa();

    tTipusPanel PanelActual = tPanelBuscaAct;
    tM72ParametresActualitzador Parametres;
    QString GNomInstReal, GNomTexte, CodiActualitzacio, ComandaRetornada;
    QDate NovaData;
    bool MostrarCorrecciones = false, MostrarMejoras = false;
    bool SeguirInstalacioSilenciosa = false, JaMostratTexte = false, FiAplicacio = false;

    QLabel* TitolPrograma;
    QLabel* DescripcioPrograma;
    QWidget* PaintBox;
    QWidget* PanellDetall;
    QLabel* Titol;
    QLabel* LabelTiempo;
    QLabel* LabelTransferido;
    QLabel* LabelDurante;
    QTextEdit* Texte1;
    QWidget* Panel3;
    QTextEdit* Texte2;
    QProgressBar* ProgressBar;
    QPushButton* BotoCorrecciones;
    QPushButton* BotoMejoras;
    QWidget* PanellPeu;
    QPushButton* BotoInstalar;
    QPushButton* BotoCancelar;
    QPushButton* BotoLeer;
    QTimer* Timer;

    void MostraPanel(tTipusPanel parPanel);
    // The date of the installed program the service is asked about; null when it cannot be read
    // (the error panel then says so).
    QDate DonaDataPrograma();
    // The host of the service as the installation names it.
    QString Servidor;

protected:
    void closeEvent(QCloseEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void comprovaPrograma();
    void comprovaModul();
    void descarrega();
    void tanca();
    void mostraIPortaDavant();
    void esperaAnimacio();
    void posaTexte(const QStringList& parLinies);
    QString text(const char* parEs, const char* parCa) const;
    QString titolPrograma(bool parAmbAny) const;
    void obrePagina(const QString& parCami);
    void pintaCapcalera();
    void tic();
    void iniciTransferencia(qint64 parMaxim);
    void progres(qint64 parFet);
    void afegeixHistorial();

    std::unique_ptr<tM72ClientHttp> fHttp;
    tM72ConfiguracioServeiActualitzacions fConfig;
    QDateTime fHoraInicial;
    bool fPrimeraVegada = true;
    bool fTancant = false;
    int fIconoLeft = 25, fTitolTop = 18, fDescripcioTop = 34;
};

// Run from the program's main block once the database settings are read: with "/actualiza:" on
// the command line (or a given list) the updater runs and the answer is true (the program then
// ends); otherwise false.
bool ExecutaModeActualitzacio(const QStringList& parArguments, const QString& parTexte = QString());
