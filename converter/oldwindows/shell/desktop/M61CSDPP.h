#pragma once

// TM61CSDPPF: the password dialog of a protected old backup copy ("Recuperación Copia de
// Seguridad"): three lines of explanation, the "Contraseña" edit, "Aceptar" and "Cancelar".
// Accepting stores the trimmed password in the copy state's ClauEntrada; modal result 1.

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextEdit;
class TM61BotoQ9Llarg;

class TM61CSDPPF : public QDialog {
    Q_OBJECT
public:
    explicit TM61CSDPPF(QWidget* parPare = nullptr);

    QLabel* TitProces;
    QTextEdit* Texto;
    QLabel* LContrasenya;
    QLineEdit* Password;
    TM61BotoQ9Llarg* BotoAceptar;
    TM61BotoQ9Llarg* BotoCancelar;

    void BotoAceptarClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
};

// Shows the dialog modally over parPare; true when the user accepted (the copy state's
// ClauEntrada then holds the password typed).
bool DemanaClauCopia(QWidget* parPare);
