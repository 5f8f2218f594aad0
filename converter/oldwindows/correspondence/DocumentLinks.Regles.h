#pragma once

// What a hyperlink clicked in the old RTF windows (editor, preview) leads to: a web address
// (only "http" and "https" URLs, given to the desktop's browser as one argument), an e-mail
// address of a "mailto:" link (the old mail window; in the modules "RX" and "RW" the desktop's
// mail program), or nothing (any other address: never handed to the system).

#include <QString>

enum class TTipusEnllacDocument { Cap, Web, Correu, CorreuSistema };

struct TEnllacDocument {
    TTipusEnllacDocument Tipus = TTipusEnllacDocument::Cap;
    // The URL for Web and CorreuSistema; the address (after "mailto:") for Correu.
    QString Adreca;
};

// parModul: the module code of the old global object.
TEnllacDocument ClassificaEnllacDocument(const QString& parAdreca, const QString& parModul);
