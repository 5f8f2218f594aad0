#pragma once

// TM61ACTF: the module-update window of the add-on module check. It tells which modules a
// feature needs and are missing, and offers to install them. ComprovaModulsNecessaris runs
// the check.

#include "M61ACT.h"

#include <QDialog>

class QFrame;
class QLabel;
class QTextEdit;
class TM61BotoOkLlarg;
class TM61BotoSalir;

class TM61ACTF : public QDialog {
    Q_OBJECT
public:
    explicit TM61ACTF(QWidget* parPare = nullptr);

    QLabel* Titol;
    TM61BotoSalir* BotoESC;
    TM61BotoOkLlarg* BotoProgramas;
    QFrame* Panel1;
    QTextEdit* RichEd;

    // Puts the message (with the framework's markup) and sizes the window for that many
    // missing modules.
    void PosaMissatge(const QString& parText, int parMancants);

protected:
    void resizeEvent(QResizeEvent* parEvent) override;
};

// The message of the window for the missing modules: introduction, one line per module and
// the closing line (parServidor: a newer copy waits on the data server).
QString DonaMissatgeModuls(M61ModulsNecessaris parModuls, const TM61LlistesModuls& parLlistes, int parIdioma, bool parServidor,
                           const QString& parFabricant);
// True when nothing is missing. Otherwise the window asks; the answer is false, except for a
// year request, which answers whether the user accepted.
bool ComprovaModulsNecessaris(M61ModulsNecessaris parModuls);
