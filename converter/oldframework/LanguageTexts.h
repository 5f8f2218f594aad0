#pragma once

// TM61Idioma: the old framework's numbered texts of one language, read from its language
// library (TRTXNG02.DLL is the converter's Catalan one). An entry is the text, "|" and a hint;
// lists of choices are one entry with "|" between the items.

#include "ResourceLibrary.h"

#include <QString>

#include <functional>

class TM61Idioma {
public:
    TM61Idioma() = default;
    TM61Idioma(const TM61Idioma&) = delete;
    TM61Idioma& operator=(const TM61Idioma&) = delete;

    // 1 shows texts, 2 shows their numbers instead; 0 freezes the mode.
    quint8 Mode = 1;
    TFitxerDLL Fitxer;

    // The library's file name: prefix + "LANG" (or "LANL" for the report texts' set), with the
    // complement code folded in (TRLANG and TX give TRTXNG), the language as two digits, ".DLL".
    static QString NomLlibreria(const QString& parPrefix, bool parJocAlternatiu, int parIdioma);
    // Loads that library; raises EM72Error "Imposible abrir librería : <name>" on failure.
    void ObraLlibreria(const QString& parPrefix, bool parJocAlternatiu, int parIdioma);
    // The whole entry of |number|; empty without a library; the number itself in mode 2.
    QString LlegeixText(int parNumero) const;
    QString LlegeixSenseHint(int parNumero) const;
    QString LlegeixHint(int parNumero) const;
    // Text and hint of |number|; number 0 leaves both untouched.
    void SeparaTextIHint(int parNumero, QString& parText, QString& parHint) const;
    // Switches between texts and numbers (unless frozen) and translates the program again.
    void CanviaModeNumeros();

private:
    bool ModeNumeros() const { return Mode == 2; }
};

// Translates every open window again; the window layer installs it.
extern std::function<void()> OnPosaIdiomaAPrograma;

// The converter's start-up: loads the module's language library "TR" for CodiIdioma into the
// global module's language object; a library that cannot be loaded leaves the texts empty.
void ObreIdiomaConvertidor();
