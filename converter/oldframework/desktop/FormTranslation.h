#pragma once

// Translation of the old framework's windows: every widget, action or form whose dynamic
// property "Tag" holds a text number takes its caption and hint from the language texts.

#include "LanguageTexts.h"

#include <QObject>

#include <functional>

class QWidget;

// A component a form drops in to be told when it has been translated.
class TM61CTId : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void(QObject* Sender)> OnCambiaIdioma;
};

// Translates the component and everything it holds.
void PosaIdioma(TM61Idioma& parIdioma, QObject* parComponent);
// Translates every top-level window with the global module's language texts.
void PosaIdiomaAPrograma();
// Ctrl+Alt+Z in the window switches the language texts between texts and their numbers.
void CreaMenuModeNumeros(QWidget* parFinestra);
// Routes the language's mode switches to PosaIdiomaAPrograma.
void InstallaTraduccioFinestres();
