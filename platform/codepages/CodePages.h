#pragma once

// Single-byte Windows code pages of the agency's files and of the previous generation's
// data: Windows-1252 (ANSI) and CP850 (OEM). Conversions go through glibc's iconv.

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QString>

enum class CodePage { Windows1252, Cp850 };

// A character that the code page cannot hold. Caracter() is the refused character (a whole
// code point, so a character outside the BMP is one QString of two units), Posicio() its
// index in the text (in UTF-16 units).
class ECodePageError : public EM72Error {
public:
    ECodePageError(const QString& parMissatge, const QString& parCaracter, qsizetype parPosicio);
    const QString& Caracter() const { return fCaracter; }
    qsizetype Posicio() const { return fPosicio; }

private:
    QString fCaracter;
    qsizetype fPosicio;
};

// The bytes of parText in the code page. Raises ECodePageError at the first character the
// code page cannot hold; nothing is ever written as another character.
QByteArray CodificaCodePage(const QString& parText, CodePage parPagina);

// The bytes of parText in the code page, each character it cannot hold written as
// parSubstitut (which must itself be a character of the code page, '?' by default).
QByteArray CodificaCodePageSubstituint(const QString& parText, CodePage parPagina, char parSubstitut = '?');

// True when every character of parText has a byte in the code page; otherwise false, with
// the first refused character and its index in the out-parameters when given.
bool CapEnCodePage(const QString& parText, CodePage parPagina, QString* parCaracter = nullptr,
                   qsizetype* parPosicio = nullptr);

// The text of parBytes in the code page. Every byte decodes: the five bytes that
// Windows-1252 leaves undefined become the C1 controls of the same value, as Windows does.
QString DescodificaCodePage(const QByteArray& parBytes, CodePage parPagina);

// The code page's name as iconv and the user know it: "WINDOWS-1252", "CP850".
const char* NomCodePage(CodePage parPagina);

// An open converter to one code page, for writers that convert many texts into one file:
// opening a converter loads a conversion module, so a file opens one and keeps it. A
// character the page cannot hold is written as its plain replacement ("€" as "EUR", a dash
// as "-"), or as '?' when it has none; never as a byte of another code page. Replacements
// are those of the C locale's transliteration, whatever the user's locale.
class CodificadorCodePage {
public:
    explicit CodificadorCodePage(CodePage parPagina);
    ~CodificadorCodePage();
    CodificadorCodePage(const CodificadorCodePage&) = delete;
    CodificadorCodePage& operator=(const CodificadorCodePage&) = delete;

    QByteArray Codifica(const QString& parText);
    CodePage Pagina() const { return fPagina; }

private:
    CodePage fPagina;
    void* fConversor;  // iconv_t
    void* fLocale;     // locale_t
};
