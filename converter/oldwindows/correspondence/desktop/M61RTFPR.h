#pragma once

// M61RTFPR: the old RTF merge questions window TM61RTFPRF and DemanaPreguntesFusio. Before a
// merge fills a text, the text is shown with every part protected but its question fields (merge
// fields whose names end in "?"); the user moves from question to question, types the answers in
// place and, on OK, the typed values go into the merge's answer list (RespostesFusio). One window
// lives between requests and is reused; a cancelled request frees it. The field navigation and
// the question boxes are the current questions editor's (tM72EditorPreguntes).

#include <QDialog>

class QPushButton;
class QWidget;
class TM61WPRichText;
class tM72EditorPreguntes;

class TM61RTFPRF : public QDialog {
    Q_OBJECT
public:
    explicit TM61RTFPRF(QWidget* parPare = nullptr);
    ~TM61RTFPRF() override;

    tM72EditorPreguntes* EditorRTF = nullptr;
    QWidget* PanellPeu = nullptr;
    QPushButton* BotoAceptar = nullptr;
    QPushButton* BotoSalir = nullptr;
    // Entries of the answer list already written.
    int ComptadorRespostes = 0;

    // The merge editor's text into the window's editor, its questions open to typing.
    void CarregaText(const TM61WPRichText& parEditor);
    // The answers typed, in document order.
    QList<QString> TextosPreguntes() const;
    // Puts the cursor on the current question and selects it, or focuses OK without one.
    void SeleccionaPreguntaActual();
    void BotoSalirClick();

protected:
    void showEvent(QShowEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void changeEvent(QEvent* parEvent) override;

private:
    void FormCreate();
};

// The window kept between requests (null when none).
extern TM61RTFPRF* M61RTFPRF;

// Shows the merge editor's text for its questions; true when the user pressed OK (the answers
// are then in RespostesFusio from the window's counter on), false when he left with "SAL" or Esc
// (the window is then freed).
bool DemanaPreguntesFusio(TM61WPRichText& Editor);
