#pragma once

// The old search windows' question control and the window translation: with an empty value, a
// second edit reading "TODOS"/"TOTS" takes the language's word for "all" (text 254), "TODAS"/
// "TOTES" its feminine (text 261), whatever the control's own tag.

class QLineEdit;
class QObject;

// Makes the control answer the window's translation so; the control calls it once it has made
// its edits (both must live as long as the control).
void TradueixPreguntaTots(QObject* parPregunta, QLineEdit* parValor, QLineEdit* parSegonEdit);
