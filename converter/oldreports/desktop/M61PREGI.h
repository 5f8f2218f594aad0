#pragma once

// The dialog that asks the question marks of a report's filter condition before the report
// runs: one line per prompt (the field's description and "equal", "from" or "up to", then a
// typed edit, or a date picker that may stay empty for a date field), over the old message
// dialog. AvaluaCondicioPregunta is what the old report preview calls.

#include "M61PREGI.Regles.h"
#include "TM61FDLG.h"

class QLabel;
class TAvaluadorBasic;
class TLlistaAliases;

class TM61PreguntesF : public TM61FDLG {
    Q_OBJECT
public:
    TM61PreguntesF(const TM61PregInterrogant& parPreguntes, QWidget* parPare = nullptr);

    QList<QLabel*> Etiquetes;
    // A TM61DatePicker for a date field, else a TM61Edit, per prompt.
    QList<QWidget*> Controls;
    // The condition composed when the user accepted.
    QString Composta;

    // The answer of a prompt: the edit's stored value, or the picker's date (empty without one).
    QString RespostaPregunta(int parPregunta) const;

    // OK composes the condition; an answer that cannot be written keeps the dialog open.
    void done(int parResultat) override;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    const TM61PregInterrogant& fPreguntes;
};

// Asks the prompts; on OK the composed condition goes into parCondicio. True on OK and when
// there is no prompt, false on Cancel (the condition unchanged).
bool Pregunta(const TM61PregInterrogant& parPreguntes, QString& parCondicio);

// True for an empty condition or one without prompts (unchanged). Otherwise the rewritten
// condition must evaluate to a Boolean (else false, nothing asked), the user is asked, and on
// OK the condition becomes the composed one.
bool AvaluaCondicioPregunta(QString& parCondicio, const TLlistaAliases* parAlias, TAvaluadorBasic& parAvaluador);
