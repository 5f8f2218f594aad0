#pragma once

// TM72FinestraEditorRTF: the modal window in which a text of the correspondence library is
// designed: the RTF editor under the report designer's RTF toolbar, import and export of files,
// accept and cancel. A stored text opens with the company's current letterhead in place of the
// one it was stored with.

#include "BaseWindow.h"

#include <QByteArray>

class QFrame;
class QWidget;
class TLLRTFGeneradorBarraBotons;
class tM72EditorRTF;
class tM72SpeedButton;

class TM72FinestraEditorRTF : public TM72FinestraF {
    Q_OBJECT
public:
    // parOpcions: "NombreDocumento", "TaulaMerge" (captions the window with text 991 and the
    // name), "#DefsTaulaTemporal#" and "#tablas#" (for the expression builder of fields).
    TM72FinestraEditorRTF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72FinestraEditorRTF() override;

    QWidget* PanelParpadeig;
    QWidget* PanellContenidorBotons;
    QFrame* LiniaHoritzontal;
    QWidget* PanelBotonsINTESC;
    tM72SpeedButton* BotoIMPORTAR;
    tM72SpeedButton* BotoEXPORTAR;
    tM72SpeedButton* BotoPREVIEW;
    tM72SpeedButton* BotoINT;
    tM72SpeedButton* BotoESC;
    tM72EditorRTF* EditorRTF;
    TLLRTFGeneradorBarraBotons* BarraBotonsRTF;
    QString NomTaulaMerge;
    bool Canviat = false;
    bool Sortir = false;

    // The text into the editor (RTF, HTML or plain text, recognised from the content); a stored
    // letterhead is replaced by the current one.
    void CarregaText(const QByteArray& parText);

protected:
    void FormCreate() override;
    bool event(QEvent* event) override;

private:
    void colocaSegonsPrincipal();
};

// Opens the designer on the text in parRTF, named parNomDocument; on accept parRTF holds exactly
// the edited text as RTF and the answer is true. Cancel and the close box answer false and leave
// parRTF alone.
bool ObraDissenyTextesRTF(QByteArray& parRTF, const QString& parNomDocument);
bool ObraDissenyTextesRTF(QByteArray& parRTF, const tM72Opcions& parOpcions);
