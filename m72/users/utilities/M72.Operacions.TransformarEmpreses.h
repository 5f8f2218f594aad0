#pragma once

// The transformation of all companies: every company database of the program is brought to the
// program's data version through the database layer's version gate (which refuses a database
// another station has open), and those left behind are listed. The user is asked once, before
// the first company; each company's own upgrade question is taken as answered by that.

#include "M72.TrarDef.h"

#include <functional>

class tM72DadesDeThread;

// What the process needs of the operation-in-progress window and the message box; the
// program's start-up installs it, tests answer it themselves.
struct tM72EntornTransformarEmpreses {
    // Yes or No to a language text's question (caption 1280).
    std::function<bool(int parText)> Pregunta;
    // An information message (caption 1280).
    std::function<void(const QString& parText)> Informa;
    // Shows or moves out of sight the operation-in-progress window.
    std::function<void(bool parVisible)> Visible;
    // Its caption and the bar's start (maximum) ...
    std::function<void(const QString& parTitol, int parMaxim)> IniciaProgres;
    // ... and each step: the bar's position and the label (messages run here).
    std::function<void(int parPosicio, const QString& parText)> Progres;
};
tM72EntornTransformarEmpreses& EntornTransformarEmpreses();

// "year" and "company" (as listed, with leading zeros) of each company not transformed: its
// upgrade failed or was refused, it is in use elsewhere, or it did not open. The company open in
// parContext is skipped; so are other years' when parContext has a year and not
// parAltresExercicis.
QList<QPair<QString, QString>> TransformaTotesEmpreses(tM72DadesDeThread& parContext, bool parAltresExercicis,
                                                       const std::function<void(int, const QString&)>& parProgres);

// The closing message: text 1286, or 1287 and a line of 1288 per company left behind.
QString MissatgeTransformarEmpreses(const QList<QPair<QString, QString>>& parFallades);

class tM72TransformarEmpreses : public tM72TrarDef {
    Q_OBJECT
public:
    explicit tM72TransformarEmpreses(QObject* AOwner = nullptr);

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    // Without help (F1) and expression (F3) buttons.
    void fPreparaBotons(tModificacionsAFerAControls& parModificacionsAFerABotons, const tM72FocusDialeg& parFocus,
                        bool parTeBotonsF3iINT, bool parTeAjuda) override;
    // Answering No to text 1284 keeps the dialog open on the check box and does nothing.
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};
