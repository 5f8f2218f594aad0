/*
 * Adds a translation listener to a question control: when the language changes, it works out a
 * text number from both edits' contents and, unless that is 0, rewrites the second edit.
 */
#include "QuestionTranslation.h"

#include "FormTranslation.h"
#include "M61VGLOB.h"
#include "TranslationRules.h"

#include <QLineEdit>
#include <QPointer>

void TradueixPreguntaTots(QObject* parPregunta, QLineEdit* parValor, QLineEdit* parSegonEdit)
{
    auto* avis = new TM61CTId(parPregunta);
    avis->setObjectName(QStringLiteral("IdiomaTots"));
    // QPointer turns null when its edit is destroyed, so a late language change finds nothing to
    // do.
    avis->OnCambiaIdioma = [valor = QPointer<QLineEdit>(parValor), segon = QPointer<QLineEdit>(parSegonEdit)](QObject*) {
        if (!valor || !segon || !M61GLOB || !M61GLOB->Idioma)
            return;
        if (const int text = TextTotsPregunta(valor->text(), segon->text()); text != 0)
            segon->setText(M61GLOB->Idioma->LlegeixSenseHint(text));
    };
}
