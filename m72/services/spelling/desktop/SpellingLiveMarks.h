#pragma once

// The marks of spelling while typing on one control: the wrong words of a rich-text editor's or
// memo's document underlined as the document changes, those of a line edit given as its text
// formats, and the menu of a marked word on a right click (its suggestions, Ignore All, Add,
// Auto-correct and the whole check). Each spelling service hands over its engine and the menu's
// texts and actions.

#include "SpellingEngine.h"

#include <functional>

class QWidget;

// What the marks of a control ask of the service that put them.
struct tM72ServeiMarques {
    // The engine now; none (or one with LiveSpelling off) marks nothing.
    std::function<tM72MotorOrtografic*()> Motor;
    // Every control of the service marked again (words or options changed).
    std::function<void()> RefrescaTots;
    // The whole check of the control, asked from its menu.
    std::function<void(QWidget* Control)> Corregeix;
    // Whether the menu offers Add on this control.
    std::function<bool(QWidget* Control)> OfereixAfegir;
    // The menu's texts: no suggestions, ignore all, add, auto-correct, spelling.
    QString TextSenseSuggeriments, TextIgnoraTotes, TextAfegeix, TextAutoCorreccio, TextOrtografia;
};

// Marks the control (a QTextEdit, a QPlainTextEdit or a QLineEdit); nothing when it has its
// marks already or is none of those.
void PosaMarquesOrtografiques(QWidget* parControl, const tM72ServeiMarques& parServei);
// Takes the marks and the menu away, clearing what was underlined.
void TreuMarquesOrtografiques(QWidget* parControl);
bool TeMarquesOrtografiques(QWidget* parControl);
// The control's words looked at again.
void RefrescaMarquesOrtografiques(QWidget* parControl);
// Whether a word of the control is marked now.
bool TeMarcaOrtografica(QWidget* parControl, const QString& parParaula);
// How a check reads and changes the control's own text (both empty for another control).
void AccessosTextOrtografic(QWidget* parControl, std::function<QString()>& parText,
                            std::function<void(int Posicio, int Llargada, const QString& Nou)>& parSubstitueix);
