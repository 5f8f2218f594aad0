#pragma once

// M61RTFHY: TM61RTFHYF, the old RTF editor's hyperlink dialog: the address of the hyperlink at
// the cursor, changed, or a new hyperlink inserted at the cursor.

#include <QDialog>
#include <QIcon>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TM61WPRichText;
class QTextEdit;

class TM61RTFHYF : public QDialog {
    Q_OBJECT
public:
    explicit TM61RTFHYF(QWidget* parPare = nullptr);
    ~TM61RTFHYF() override;

    QLabel* Titol = nullptr;
    QLabel* LabelLink = nullptr;
    QLineEdit* Link = nullptr;
    QPushButton* BotoAceptar = nullptr;
    QPushButton* BotoCancelar = nullptr;

    // Without an editor, false. Shows the dialog on the editor's cursor (a blank caption: the
    // form's own); on OK the hyperlink at the cursor gets the address, or one with it is inserted
    // at the cursor: true. False when cancelled.
    static bool EditaHiperenllac(QTextEdit* parEditor, const QString& parCaption = QString(),
                                 const QIcon& parIcona = QIcon());
};

// The address of the hyperlink at the editor's cursor; empty outside one.
QString AdrecaHiperenllacCursor(const QTextEdit& parEditor);
// Sets the address of the hyperlink at the cursor, or inserts one showing the address (or the
// selected text) at the cursor.
void PosaHiperenllacCursor(QTextEdit& parEditor, const QString& parAdreca);
