#pragma once

// TStdDialog: the old report engine's message and question box, laid out around its text and
// carrying the report's language file; MostraMissatgeStd and MostraPreguntaStd show it. The
// export progress dialog derives from it.

#include <QDialog>

class QFrame;
class QLabel;
class QTextEdit;
class TFitxerDLL;
class TM61BotoCancelLlarg;
class TM61BotoOkLlarg;

// Button flags of MostraPreguntaStd: 1 Yes, 2 No, 4 OK, 8 Cancel (not with 2).
enum TBotonsStd { bsSi = 1, bsNo = 2, bsAceptar = 4, bsCancelar = 8 };

class TStdDialog : public QDialog {
    Q_OBJECT
public:
    // FormCreate: the form translated through the program's texts; the buttons leave the arrow
    // keys to the focus.
    explicit TStdDialog(QWidget* parPare = nullptr);

    void SetFitxerIdioma(const TFitxerDLL* parFitxer) { fFitxerIdioma = parFitxer; }
    const TFitxerDLL* FitxerIdioma() const { return fFitxerIdioma; }

    TM61BotoOkLlarg* bAceptar;
    TM61BotoOkLlarg* bSi;
    TM61BotoCancelLlarg* bCancelar;
    TM61BotoCancelLlarg* bNo;
    QFrame* Panel1;
    QLabel* ImageIcona;
    QTextEdit* Texto;

    // The message as Texto's only line, formatted for parAmplada; Texto moved up by parAmunt and
    // (lines + 1) x 16 high. Answers Texto's height.
    int PosaText(const QString& parText, int parAmplada, int parAmunt);
    // The number of lines Texto shows.
    int LiniesText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    // BotonsKeyDown: Esc closes with result 1 when only OK is in use.
    bool BotonsKeyDown(int parTecla);
    const TFitxerDLL* fFitxerIdioma = nullptr;
};

// The shared layout of both boxes for a text: panel, dialog and buttons follow the text's height.
void DisposaStdDialog(TStdDialog& parDialeg, const QString& parText);
// An information box with OK (the warning icon and sound, as the old engine shows it).
void MostraMissatgeStd(const QString& parTitol, const QString& parMissatge, const TFitxerDLL* parFitxer);
// A question box; answers the modal result of the button pressed (1 OK, 2 Cancel, 6 Yes, 7 No).
int MostraPreguntaStd(const QString& parTitol, const QString& parPregunta, int parBotons, const TFitxerDLL* parFitxer);
