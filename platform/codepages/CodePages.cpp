/*
 * Converts text between QString and the single-byte pages CP850 and Windows-1252 through iconv,
 * with UTF-32 in native byte order on the Unicode side so that one unit is one code point. The
 * strict, substituting and testing functions share encode and differ in the callback that decides
 * about a character the page lacks. They open a converter per call unless the text is ASCII, while
 * CodificadorCodePage keeps one open and transliterates. In all of them iconv stops at a character
 * it cannot convert, the code deals with that one and the loop resumes after it.
 */
#include "CodePages.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <locale.h>
#include <memory>

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle openIconv(const char* to, const char* from)
{
    iconv_t raw = iconv_open(to, from);
    // iconv_open reports failure as -1, not null, so it is tested before the handle takes it;
    // otherwise the deleter would close an invalid descriptor.
    if (raw == iconv_t(-1))
        throw EM72Error(QStringLiteral("No se puede convertir entre %1 y %2")
                            .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    return IconvHandle(raw);
}

// The byte order is named because plain "UTF-32" may bring a byte order mark into the converted
// data.
const char* utf32Native()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-32LE" : "UTF-32BE";
}

QString oneCodePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The five bytes Windows-1252 leaves undefined travel as the C1 controls of the same
// value, both ways, so that any byte read from a file is written back unchanged.
bool isUndefinedAnsiByte(uint c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// Turns a code point position into a QString index, where anything above U+FFFF takes two units:
// with "a", U+1F600 and "b", code point 2 is at index 3.
qsizetype utf16Index(const QList<uint>& codePoints, qsizetype upTo)
{
    qsizetype index = 0;
    for (qsizetype i = 0; i < upTo; ++i)
        index += codePoints.at(i) > 0xFFFF ? 2 : 1;
    return index;
}

// Converts code point by code point runs; at each character the page lacks, asks
// onRefused what to do (write a replacement byte, or stop).
bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isAscii(const QByteArray& bytes)
{
    // Plain char may be signed, and then 0x80 and above would be negative and pass as ASCII
    // without the cast.
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

// Plain ASCII is the same in both pages: the old tables' fields are mostly codes and numbers,
// and opening a converter for each was most of writing them.
template <typename OnRefused>
QByteArray encode(const QString& text, CodePage page, OnRefused onRefused)
{
    if (isAscii(text))
        return text.toLatin1();
    const QList<uint> codePoints = text.toUcs4();
    const IconvHandle cd = openIconv(NomCodePage(page), utf32Native());
    // One byte per code point is enough: both pages are single-byte and a refused character adds
    // one replacement byte at most.
    QByteArray result(codePoints.size(), Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<uint*>(codePoints.constData()));
    size_t inLeft = size_t(codePoints.size()) * sizeof(uint);
    char* out = result.data();
    size_t outLeft = size_t(result.size());
    while (inLeft > 0) {
        if (iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &out, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ)
            throw EM72Error(QStringLiteral("Error al convertir un texto a %1").arg(QString::fromLatin1(NomCodePage(page))));
        // iconv leaves in at the refused character, so the distance from the start is its index:
        // 12 bytes consumed means code point 3.
        const qsizetype at = (reinterpret_cast<const uint*>(in) - codePoints.constData());
        char replacement = 0;
        if (page == CodePage::Windows1252 && isUndefinedAnsiByte(codePoints.at(at)))
            replacement = char(codePoints.at(at));
        else if (!onRefused(char32_t(codePoints.at(at)), utf16Index(codePoints, at), replacement))
            return QByteArray();
        *out++ = replacement;
        --outLeft;
        in += sizeof(uint);
        inLeft -= sizeof(uint);
    }
    result.truncate(out - result.data());
    return result;
}

}  // namespace

ECodePageError::ECodePageError(const QString& parMissatge, const QString& parCaracter, qsizetype parPosicio)
    : EM72Error(parMissatge), fCaracter(parCaracter), fPosicio(parPosicio)
{
}

const char* NomCodePage(CodePage parPagina)
{
    return parPagina == CodePage::Cp850 ? "CP850" : "WINDOWS-1252";
}

QByteArray CodificaCodePage(const QString& parText, CodePage parPagina)
{
    // The exception leaves through encode, whose handle closes the converter. The code is padded
    // to four digits: 0x3A9 is shown as U+03A9.
    return encode(parText, parPagina, [&](char32_t c, qsizetype at, char&) -> bool {
        const QString character = oneCodePoint(c);
        throw ECodePageError(QStringLiteral("El carácter «%1» (U+%2) no se puede escribir en la página de códigos %3")
                                 .arg(character,
                                      QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'),
                                      QString::fromLatin1(NomCodePage(parPagina))),
                             character, at);
        return false;
    });
}

QByteArray CodificaCodePageSubstituint(const QString& parText, CodePage parPagina, char parSubstitut)
{
    // The substitute is written as a raw byte, one per code point, so a character held as a
    // surrogate pair gives one and not two.
    return encode(parText, parPagina, [&](char32_t, qsizetype, char& replacement) {
        replacement = parSubstitut;
        return true;
    });
}

bool CapEnCodePage(const QString& parText, CodePage parPagina, QString* parCaracter, qsizetype* parPosicio)
{
    bool fits = true;
    // The bytes are discarded. Returning false stops at the first refused character, so the
    // outputs describe that one; they are not written when the text fits.
    encode(parText, parPagina, [&](char32_t c, qsizetype at, char&) {
        fits = false;
        if (parCaracter)
            *parCaracter = oneCodePoint(c);
        if (parPosicio)
            *parPosicio = at;
        return false;
    });
    return fits;
}

QString DescodificaCodePage(const QByteArray& parBytes, CodePage parPagina)
{
    if (isAscii(parBytes))
        return QString::fromLatin1(parBytes);
    const IconvHandle cd = openIconv(utf32Native(), NomCodePage(parPagina));
    // Each byte yields one code point at most, so this size is enough.
    QList<uint> codePoints(parBytes.size());
    char* in = const_cast<char*>(parBytes.constData());
    size_t inLeft = size_t(parBytes.size());
    char* out = reinterpret_cast<char*>(codePoints.data());
    size_t outLeft = size_t(codePoints.size()) * sizeof(uint);
    while (inLeft > 0) {
        if (iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &out, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            throw EM72Error(QStringLiteral("Error al convertir un texto de %1").arg(QString::fromLatin1(NomCodePage(parPagina))));
        // A byte the page leaves undefined stands for the C1 control of the same value.
        const uint c = static_cast<unsigned char>(*in);
        // The value was widened from unsigned char, so byte 0x81 becomes U+0081 and not a
        // sign-extended number.
        std::memcpy(out, &c, sizeof c);
        out += sizeof c;
        outLeft -= sizeof c;
        ++in;
        --inLeft;
    }
    const qsizetype count = qsizetype((out - reinterpret_cast<char*>(codePoints.data())) / sizeof(uint));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), count);
}

// --- Converter kept open -----------------------------------------------------------------

CodificadorCodePage::CodificadorCodePage(CodePage parPagina) : fPagina(parPagina)
{
    const QByteArray target = QByteArray(NomCodePage(parPagina)) + "//TRANSLIT";
    // Ownership passes from the handle to fConversor, which the destructor closes.
    fConversor = openIconv(target.constData(), utf32Native()).release();
    // Transliteration follows the thread's locale: a fixed one gives every user the same file.
    locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    // If neither locale can be made, fLocale stays null and Codifica runs under the thread's own.
    if (!locale)
        locale = newlocale(LC_CTYPE_MASK, "C", locale_t(nullptr));
    fLocale = locale;
}

CodificadorCodePage::~CodificadorCodePage()
{
    iconv_close(static_cast<iconv_t>(fConversor));
    if (fLocale)
        freelocale(static_cast<locale_t>(fLocale));
}

QByteArray CodificadorCodePage::Codifica(const QString& parText)
{
    const QList<uint> codePoints = parText.toUcs4();
    const auto cd = static_cast<iconv_t>(fConversor);
    // Returns the converter to its initial state, since it is reused from call to call. For that
    // reason one object must not be used by two threads at once.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // uselocale affects the calling thread alone. The previous locale must be restored before
    // leaving, which is why an error in the loop sets failed and is thrown afterwards.
    const locale_t previous = fLocale ? uselocale(static_cast<locale_t>(fLocale)) : locale_t(nullptr);
    // A replacement may be longer than its character ("EUR").
    QByteArray result(codePoints.size() * 4 + 16, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<uint*>(codePoints.constData()));
    size_t inLeft = size_t(codePoints.size()) * sizeof(uint);
    char* out = result.data();
    size_t outLeft = size_t(result.size());
    bool failed = false;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != size_t(-1))
            break;
        // A full buffer is doubled, 24 bytes to 48 for two characters, and out is recomputed
        // because resize may move the data. A refused character with no room left also comes here,
        // so the single-byte write below has space.
        if (errno == E2BIG || (errno == EILSEQ && outLeft == 0)) {
            const qsizetype written = out - result.data();
            result.resize(result.size() * 2);
            out = result.data() + written;
            outLeft = size_t(result.size() - written);
            continue;
        }
        if (errno != EILSEQ) {
            failed = true;
            break;
        }
        // Reached when transliteration has nothing to offer either: the character becomes '?',
        // except the five undefined Windows-1252 values, which keep their byte.
        uint c = *reinterpret_cast<const uint*>(in);
        *out++ = (fPagina == CodePage::Windows1252 && isUndefinedAnsiByte(c)) ? char(c) : '?';
        --outLeft;
        in += sizeof(uint);
        inLeft -= sizeof(uint);
    }
    if (fLocale)
        uselocale(previous);
    if (failed)
        throw EM72Error(QStringLiteral("Error al convertir un texto a %1").arg(QString::fromLatin1(NomCodePage(fPagina))));
    result.truncate(out - result.data());
    return result;
}
