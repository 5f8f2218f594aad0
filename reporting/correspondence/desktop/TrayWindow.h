#pragma once

// The hidden window of the sending process: never shown, it owns the notification-area icon
// that tells that mail is being sent (tip: "Enviando correo" and the program code).

#include <QWidget>

class QSystemTrayIcon;

class TM72CorrespondenciaFinestraProcessadorSpooler : public QWidget {
    Q_OBJECT
public:
    explicit TM72CorrespondenciaFinestraProcessadorSpooler(QWidget* parParent = nullptr);
    ~TM72CorrespondenciaFinestraProcessadorSpooler() override;

    void MostraIcona(bool parMostra);
    // The icon while it is shown; none otherwise.
    QSystemTrayIcon* Icona() const { return fIcona; }
    // The tip: text 982, a blank and the program code, at most 127 characters.
    static QString TextIcona(const QString& parText, const QString& parPrograma);

private:
    QSystemTrayIcon* fIcona = nullptr;
};
