#pragma once

// TM61FDLG: the old framework's modal message dialog. It lays itself out around a text that
// never wraps (one line of the box per line of the text), shows an icon and plays the warning
// sound by kind, shows the requested wide buttons in a fixed order and answers the button
// pressed. The layout and key rules are in TM61FDLG.Regles.h.

#include "M61BOTO.h"
#include "TM61FDLG.Regles.h"

#include <QDialog>

class QFrame;
class QLabel;
class QTextEdit;

class TM61FDLG : public QDialog {
    Q_OBJECT
public:
    // Creation: the form translated, the buttons' arrow keys given to the focus, Compacte set
    // when the screen is narrower than the form.
    explicit TM61FDLG(QWidget* parPare = nullptr);

    QFrame* Panel1;
    QLabel* ImageIcona;
    QTextEdit* Texto;
    TM61BotoOkLlarg* Ok;
    TM61BotoCancelLlarg* Cancel;
    TM61BotoOkLlarg* Yes;
    TM61BotoCancelLlarg* No;
    TM61BotoRetryLlarg* Retry;
    TM61BotoRetryLlarg* Ignore;  // "Regresar"
    TM61BotoQ9Llarg* Help = nullptr;  // created when requested
    bool Compacte = false;
    int ContextAjuda = 0;

    // Lays the dialog out for the text, kind and buttons (MostraMissatge steps 2 to 7).
    void Prepara(const QString& parText, tM61TipusMissatge parTipus, quint16 parBotons);
    // The layout the last Prepara applied, and the icon it shows.
    const tM61DisposicioFDLG& Disposicio() const { return fDisposicio; }
    tM61IconaFDLG Icona() const { return fIcona; }
    quint16 Botons() const { return fBotons; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TM61BotoQ9Llarg* BotoDe(tM61BotoFDLG parBoto);
    void CreaAjuda();
    tM61DisposicioFDLG fDisposicio;
    tM61IconaFDLG fIcona = icCap;
    quint16 fBotons = 0;
};

// Shows the text modally; answers 1 OK, 2 Cancel (also the close box), 4 Retry or go back,
// 6 Yes, 7 No.
quint16 MostraMissatge(const QString& parText, tM61TipusMissatge parTipus, quint16 parBotons,
                       int parContextAjuda, const QString& parTitol);
// The same with text and title read by number from the language texts.
quint16 MostraMissatgeIdioma(int parText, tM61TipusMissatge parTipus, quint16 parBotons,
                             int parContextAjuda, int parTitol);
// Applies the markup ("{b}" bold, "{s}" underlined up to "{n}"; "\xd" a line break) to the
// box's own text, in place, and sets the box's width.
void AplicaFormatMissatge(QTextEdit* parCaixa, int parAmplada);
// The framework's warning sound (16 errors, 48 or 64 otherwise): the desktop's bell.
void SoAvis(int parCodi);
// Makes MostraMissatge the old framework's message routine for its logic half.
void InstallaDialegMissatges();
