#pragma once

// TM61SMTPF, the progress window of the old framework's SMTP sender ("Envío de Correo
// Electrónico"): the state of the send, a progress bar, the outcome, and the exchange's details
// behind a button. EnviaCorreuSMTP (M61SMTP.Regles.h) makes one per message through
// OnCreaFinestraEnviamentSMTP, which InstallaFinestraEnviamentSMTP sets.

#include "M61SMTP.Regles.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QFrame;
class TM61BotoAceptar;
class TM61Boto2Lin;

class TM61SMTPF : public QDialog, public TM61VistaEnviamentSMTP {
    Q_OBJECT
public:
    explicit TM61SMTPF(QWidget* parPare = nullptr);
    ~TM61SMTPF() override;

    QLabel* Titol = nullptr;
    QLabel* LEstado = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LblInfo = nullptr;
    QLabel* LabelDet = nullptr;
    QProgressBar* BarraProgres = nullptr;
    QFrame* Panel1 = nullptr;
    TM61BotoAceptar* BtnFi = nullptr;
    TM61Boto2Lin* BtnDetalles = nullptr;
    QPlainTextEdit* Detalls = nullptr;
    bool DetallsVisibles = false;

    void BtnDetallesClick();
    void BtnFiClick();

    // TM61VistaEnviamentSMTP
    void NetejaDetalls() override;
    void AfegeixDetall(const QString& parLinia) override;
    void IniciProgres(int parMode, qint64 parTotal) override;
    void AvancaProgres(int parMode, qint64 parPosicio) override;
    void FiProgres(int parMode) override;
    void AfegeixEstat(int parEstat, const QString& parText) override;
    void EnviamentAcabat(bool parCorrecte, bool parDadesCompletes) override;
    void MostraModal() override;
    bool Acabat() const override;

protected:
    void closeEvent(QCloseEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
};

// Makes EnviaCorreuSMTP show this window (called by the correspondence's install routine).
void InstallaFinestraEnviamentSMTP();
