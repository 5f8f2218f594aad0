#pragma once

// tM72FinestraEditorRTFPreguntes: the merge questions window. It shows a merged letter in full,
// maximised over the main window, with only its question fields editable (the global ones only
// when they are asked this time); Enter, Tab and the arrows go from field to field. Accept
// writes the answered text back; Escape asks before leaving without answers.

#include "BaseWindow.h"
#include "RichTextEditor.h"
#include "Rtf.h"

#include <QByteArray>
#include <QList>
#include <QRect>

class QPushButton;

// The editor of the window: the letter with only the question fields open to typing.
class tM72EditorPreguntes : public tM72EditorRTF {
    Q_OBJECT
public:
    explicit tM72EditorPreguntes(QWidget* parent = nullptr);

    struct tCamp {
        QString Nom;
        int Posicio = 0;
        int Longitud = 0;
        bool Editable = false;
    };
    bool GlobalsEditables = true;
    // The question fields in text order (with whether each is open to typing).
    QList<tCamp> Preguntes() const;
    // The box drawn behind question field parIndex, in twips from the text's top left.
    QRect CaixaPregunta(int parIndex) const;
    // Puts the cursor in editable field parIndex with its text selected (unless it is one blank).
    void VesACamp(int parIndex);
    // The editable field the cursor stands in; -1 outside every one.
    int CampActual() const;

    // No more field after the last: the window's accept button takes the focus.
    std::function<void()> OnDespresUltimCamp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    QList<int> editables() const;
    void escriuAlCamp(const QString& parText);
    void esborraAlCamp(bool parEnrere);
    void campSeguent(int parDes);
};

class tM72FinestraEditorRTFPreguntes : public TM72FinestraF {
    Q_OBJECT
public:
    explicit tM72FinestraEditorRTFPreguntes(QWidget* parent = nullptr);

    // Shows the window over the RTF text: true with the answered text in parRtf on accept; false
    // (parRtf untouched) otherwise. parNomDocument is not used.
    static bool ObraPreguntesRTF(QByteArray& parRtf, const QString& parNomDocument, bool parCalFerPreguntesGLOBALS);

    // Loads the text and opens its fields for typing.
    bool Carrega(const QByteArray& parRtf, bool parGlobalsEditables);
    // The text as it stands, as RTF.
    QByteArray Resposta() const;

    tM72EditorPreguntes* Editor = nullptr;
    QPushButton* BotoINT = nullptr;
    QPushButton* BotoESC = nullptr;
    bool Sortir = false;
    bool Canviat = false;

    // The editor takes its own keys; Escape asks before leaving; Backspace on the accept button
    // goes back to the last field.
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void acceptar();
    void escapar();

    rtf::RichText fText;
    bool fTancant = false;
};
