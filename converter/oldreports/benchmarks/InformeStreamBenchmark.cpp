// Reading and writing back an old report of 88 pages and 10,000 labels, beside a bare side doing
// the same with plain code (the stream parsed into plain structs holding every property the
// program reads, with the same values, then written back and checked equal to the program's
// bytes), and beside a bare walk of the same bytes (every kind byte, length and string visited,
// nothing built nor written).

#include "Informe.h"
#include "support/OldStreamWriter.h"

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Times three ways of passing over one synthetic report stream: the program's TInforme, a
// hand-written reader and writer, and a walk that just steps over the bytes. InformeGran builds
// the input outside the timed loops. LectorNu turns it into an InformeNu tree of pages and labels,
// and EscriptorNu turns that tree back into bytes. Both writing benchmarks compare their output
// byte for byte, so the property order, the omitted zeros and the integer sizes must agree in
// InformeGran, in EscriptorNu and in what TInforme writes. The walk proves itself by its object
// count instead.
QByteArray InformeGran()
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe");
    // The order of these properties matters: the report benchmark demands that TInforme write back
    // exactly these bytes. TLeft and TTop are left out because they are zero, as Twips does on the
    // bare side.
    w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 2167).Enter("Height", 1000);
    w.Enter("TWidth", 32505).Enter("THeight", -14173).Ident("OnNext", "Salt");
    w.Font("Font", "Arial", -13).Font("Font2", "Roman 10 cpi", -13);
    w.FiPropietats();
    int item = 0;
    for (int tag = 0; tag < 88; ++tag) {
        w.Objecte("TPlanaDisseny", "P");
        // Page 0 gets no Tag, just as EnterNoNul skips a zero when the bare side writes the page.
        if (tag)
            w.Enter("Tag", tag);
        w.Pixels(0, 0, 11000, -14400).Twips(0, 0, 11000, -14400);
        w.Extended("GCSizeX", 0.5).Extended("GCSizeY", 0.5);
        w.FiPropietats();
        // 56 pages of 114 labels give 6,384 and 32 pages of 113 give 3,616, together 10,000.
        // BM_PasNuPelsBytes checks against that total, so change both together.
        const int n = tag < 56 ? 114 : 113;  // 10,000 in all
        for (int i = 0; i < n; ++i, ++item) {
            // Tops run downwards as negative twips, 120 apart: the last label of a 114-label page
            // is at -13,560, inside the page height of 14,400.
            const qint32 ttop = -120 * i;
            w.Objecte("TETiqueta", "E");
            w.Enter("Left", 0).Enter("Top", OldStreamWriter::PixelY(ttop)).Enter("Width", 133).Enter("Height", 19);
            w.Ident("Cursor", "crHandPoint").Twips(0, ttop, 2000, -283);
            w.Font("Font2", "Roman 10cpi", -13);
            // The item number runs across pages, so the texts differ from label to label.
            w.Llista("Cadenes", {QStringLiteral("Texto %1").arg(item), QStringLiteral("Text %1").arg(item)});
            w.Font("Font", "Arial", -12);
            w.FiPropietats().FiFills();
        }
        w.FiFills();
    }
    w.FiFills();
    return w.Bytes();
}

// The bare walk: the stream's grammar with nothing kept.
struct PasNu {
    // A reference, not a copy: the byte array must outlive the walk. Nothing here tests for the
    // end of the data, so the walk needs a complete, well-formed stream.
    const QByteArray& d;
    // Starts after the four signature bytes, which LectorNu compares with "TPF0" and the walk does
    // not look at.
    qsizetype p = 4;
    qint64 Objectes = 0;
    quint8 B() { return quint8(d[p++]); }
    // The right side of a compound assignment is evaluated first since C++17, so B() has already
    // moved p past the length byte when the length is added. A length of 4 moves p by 5 in all.
    // The I32() case in Valor relies on the same order.
    void Curta() { p += B() + 0; }
    qint32 I32()
    {
        qint32 v;
        std::memcpy(&v, d.constData() + p, 4);
        p += 4;
        return v;
    }
    // Takes the kind byte, then skips the payload that the kind implies. It must land exactly on
    // the next property name or terminator, since one wrong size would make every later read start
    // in the wrong place.
    void Valor()
    {
        switch (B()) {
        // A list holds complete values, each with its own kind byte, so it recurses until the zero
        // that closes the list and then steps over that zero.
        case 1: while (d[p] != 0) Valor(); ++p; break;
        case 2: p += 1; break;
        case 3: p += 2; break;
        case 4: case 15: p += 4; break;
        case 5: p += 10; break;
        case 6: case 7: Curta(); break;
        case 10: case 12: case 20: p += I32(); break;
        // A set is a run of short strings closed by an empty one, whose length byte is the zero
        // tested here.
        case 11: while (d[p] != 0) Curta(); ++p; break;
        case 16: case 17: case 19: case 21: p += 8; break;
        default: break;
        }
    }
    // An object is a class name, an object name, properties up to a zero byte, then child objects
    // up to another zero. The zero can close the properties because a property name is not empty.
    // Recursion goes three deep for this input: report, page, label.
    void Objecte()
    {
        ++Objectes;
        Curta();
        Curta();
        while (d[p] != 0) {
            Curta();
            Valor();
        }
        ++p;
        while (d[p] != 0)
            Objecte();
        ++p;
    }
};

// ---- The bare side: plain structs, a plain reader and a plain writer.

struct NomValorNu {
    const char* Nom;
    qint32 Valor;
};

// Searched by name when reading and by value when writing. Red is in the low byte, so clRed is
// 0x0000FF and clBlue 0xFF0000. The entries from 0xFF000000 up are cast to signed and become
// negative. A colour not listed here travels as a plain integer.
const NomValorNu kColorsNus[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000}, {"clScrollBar", qint32(0xFF000000)},
    {"clBackground", qint32(0xFF000001)}, {"clActiveCaption", qint32(0xFF000002)},
    {"clInactiveCaption", qint32(0xFF000003)}, {"clMenu", qint32(0xFF000004)}, {"clWindow", qint32(0xFF000005)},
    {"clWindowFrame", qint32(0xFF000006)}, {"clMenuText", qint32(0xFF000007)}, {"clWindowText", qint32(0xFF000008)},
    {"clCaptionText", qint32(0xFF000009)}, {"clActiveBorder", qint32(0xFF00000A)},
    {"clInactiveBorder", qint32(0xFF00000B)}, {"clAppWorkSpace", qint32(0xFF00000C)},
    {"clHighlight", qint32(0xFF00000D)}, {"clHighlightText", qint32(0xFF00000E)}, {"clBtnFace", qint32(0xFF00000F)},
    {"clBtnShadow", qint32(0xFF000010)}, {"clGrayText", qint32(0xFF000011)}, {"clBtnText", qint32(0xFF000012)},
    {"clInactiveCaptionText", qint32(0xFF000013)}, {"clBtnHighlight", qint32(0xFF000014)},
    {"cl3DDkShadow", qint32(0xFF000015)}, {"cl3DLight", qint32(0xFF000016)}, {"clInfoText", qint32(0xFF000017)},
    {"clInfoBk", qint32(0xFF000018)}, {"clHotLight", qint32(0xFF00001A)},
    {"clGradientActiveCaption", qint32(0xFF00001B)}, {"clGradientInactiveCaption", qint32(0xFF00001C)},
    {"clMenuHighlight", qint32(0xFF00001D)}, {"clMenuBar", qint32(0xFF00001E)},
};
// The labels' crHandPoint is read as -21 and must find its way back to the same name when written.
const NomValorNu kCursorsNus[] = {
    {"crDefault", 0}, {"crNone", -1}, {"crArrow", -2}, {"crCross", -3}, {"crIBeam", -4}, {"crSize", -5},
    {"crSizeNESW", -6}, {"crSizeNS", -7}, {"crSizeNWSE", -8}, {"crSizeWE", -9}, {"crUpArrow", -10},
    {"crHourGlass", -11}, {"crDrag", -12}, {"crNoDrop", -13}, {"crHSplit", -14}, {"crVSplit", -15},
    {"crMultiDrag", -16}, {"crSQLWait", -17}, {"crNo", -18}, {"crAppStart", -19}, {"crHelp", -20},
    {"crHandPoint", -21}, {"crSizeAll", -22},
};
const NomValorNu kCharsetsNus[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130}, {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186}, {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

// Windows-1252's 0x80-0x9F; the rest is Latin-1.
const char16_t kAnsi80[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                              0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                              0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

struct FontNua {
    qint32 Charset = 1, Color = 0, Height = 0;
    QString Name;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
};

// Two rectangles for one box: the plain fields are written even when zero, the T fields just when
// non-zero. The zero defaults are therefore what restores a T field missing from the stream.
struct CaixaNua {
    qint32 Left = 0, Top = 0, Width = 0, Height = 0;
    qint32 TLeft = 0, TTop = 0, TWidth = 0, THeight = 0;
};

struct EtiquetaNua {
    QString Nom;
    CaixaNua Caixa;
    qint32 Cursor = 0;
    FontNua Font2, Font;
    QStringList Cadenes;
};

struct PlanaNua {
    QString Nom;
    qint32 Tag = 0;
    CaixaNua Caixa;
    long double GCSizeX = 0.5, GCSizeY = 0.5;
    std::vector<EtiquetaNua> Etiquetes;
};

struct InformeNu {
    QString Nom, OnNext;
    CaixaNua Caixa;
    FontNua Font, Font2;
    std::vector<PlanaNua> Planes;
};

class LectorNu {
public:
    explicit LectorNu(const QByteArray& parDades) : p(parDades.constData()), fi(p + parDades.size()) {}

    // fi is initialised from p, so p must stay declared before it. Both point into the caller's
    // byte array, which must stay alive and unchanged while reading.
    const char* p;
    const char* fi;

    // Checks without advancing. Comparing n with the bytes left avoids forming a pointer past the
    // end, and the negative test catches a four-byte length that reads as below zero.
    void Necessita(qsizetype n) const
    {
        if (n < 0 || n > fi - p)
            throw std::runtime_error("short stream");
    }
    quint8 Byte()
    {
        Necessita(1);
        return quint8(*p++);
    }
    // Looks without consuming, so a loop can test for the closing zero and leave a non-zero byte
    // as the length or kind of the next item. The zero itself still has to be taken with Byte().
    quint8 Mira() const
    {
        Necessita(1);
        return quint8(*p);
    }
    // A short string: its bytes stay in the stream.
    std::pair<const char*, int> Curta()
    {
        // The pointer returned has no terminating null, so it must be used together with its
        // length.
        const int n = Byte();
        Necessita(n);
        const char* s = p;
        p += n;
        return {s, n};
    }
    static bool Es(std::pair<const char*, int> parNom, const char* parLiteral)
    {
        // Lengths are compared first, which keeps "Font" from matching "Font2" and keeps memcmp
        // inside both strings. The comparison is case-sensitive.
        return int(std::strlen(parLiteral)) == parNom.second && std::memcmp(parNom.first, parLiteral, parNom.second) == 0;
    }
    qint32 Enter()
    {
        switch (Byte()) {
        // The cast to a signed byte carries the sign over: 0x88 becomes -120, not 136.
        case 2: return qint8(Byte());
        case 3: {
            Necessita(2);
            qint16 v;
            // Copied rather than read through a cast pointer, because values follow names of
            // varying length and may sit at odd addresses. The bytes are taken in the machine's
            // own order, so a little-endian host is assumed.
            std::memcpy(&v, p, 2);
            p += 2;
            return v;
        }
        case 4: {
            Necessita(4);
            qint32 v;
            std::memcpy(&v, p, 4);
            p += 4;
            return v;
        }
        default: throw std::runtime_error("not an integer");
        }
    }
    QString Text()
    {
        const quint8 tipus = Byte();
        qsizetype n = 0;
        if (tipus == 6) {
            n = Byte();
        } else if (tipus == 12) {
            Necessita(4);
            qint32 l;
            std::memcpy(&l, p, 4);
            p += 4;
            n = l;
        } else {
            throw std::runtime_error("not a string");
        }
        Necessita(n);
        // The characters start uninitialised, so the loop has to fill all n of them. One byte
        // gives one UTF-16 unit, which is why the length is known beforehand.
        QString r(n, Qt::Uninitialized);
        char16_t* d = reinterpret_cast<char16_t*>(r.data());
        for (qsizetype i = 0; i < n; ++i) {
            const quint8 b = quint8(p[i]);
            // Just 0x80 to 0x9F need the table: 0x80 becomes U+20AC, while 0xE9 is already U+00E9.
            d[i] = b >= 0x80 && b < 0xA0 ? kAnsi80[b - 0x80] : char16_t(b);
        }
        p += n;
        return r;
    }
    template <size_t N>
    qint32 Nom(const NomValorNu (&parTaula)[N])
    {
        // A value may come as an identifier or as a plain integer. The kind is peeked at because
        // Enter() has to read it itself. This mirrors the writer, which falls back to an integer
        // for values without a name.
        if (Mira() != 7)
            return Enter();
        Byte();
        const auto nom = Curta();
        for (const NomValorNu& e : parTaula)
            if (Es(nom, e.Nom))
                return e.Valor;
        throw std::runtime_error("unknown identifier");
    }
    long double Extended()
    {
        if (Byte() != 5)
            throw std::runtime_error("not an extended");
        Necessita(10);
        quint64 mantissa;
        quint16 se;
        std::memcpy(&mantissa, p, 8);
        std::memcpy(&se, p + 8, 2);
        p += 10;
        if (mantissa == 0)
            return 0;
        // The 64-bit mantissa includes its leading one, so it is scaled down by 63 as well as by
        // the exponent bias. For 0.5 the mantissa is 2^63 and the exponent 16382, which gives 2^63
        // times 2^-64.
        const long double r = std::ldexp(static_cast<long double>(mantissa), int(se & 0x7FFF) - 16383 - 63);
        return (se & 0x8000) ? -r : r;
    }
    QStringList Llista()
    {
        if (Byte() != 1)
            throw std::runtime_error("not a list");
        QStringList r;
        while (Mira() != 0)
            r.append(Text());
        Byte();
        return r;
    }
    void Estil(FontNua& f)
    {
        if (Byte() != 11)
            throw std::runtime_error("not a set");
        // The set lists just the styles that are on, so all four are cleared first.
        f.Bold = f.Italic = f.Underline = f.StrikeOut = false;
        // The empty name that closes the set has length zero, which ends the loop with that byte
        // already consumed.
        for (auto m = Curta(); m.second; m = Curta()) {
            if (Es(m, "fsBold"))
                f.Bold = true;
            else if (Es(m, "fsItalic"))
                f.Italic = true;
            else if (Es(m, "fsUnderline"))
                f.Underline = true;
            else if (Es(m, "fsStrikeOut"))
                f.StrikeOut = true;
            else
                throw std::runtime_error("unknown font style");
        }
    }
    // "Font.Name" and its kind: the property of the font behind the prefix.
    bool Font(std::pair<const char*, int> parNom, const char* parPrefix, FontNua& f)
    {
        const int n = int(std::strlen(parPrefix));
        // Needs at least one character after the dot. Testing the dot's position is what tells the
        // fonts apart: with the prefix "Font", "Font2.Name" has a '2' there and is refused.
        if (parNom.second <= n + 1 || std::memcmp(parNom.first, parPrefix, n) != 0 || parNom.first[n] != '.')
            return false;
        // For "Font.Name" the prefix length is 4, so this skips 5 characters and leaves the 4 of
        // "Name".
        const std::pair<const char*, int> resta{parNom.first + n + 1, parNom.second - n - 1};
        if (Es(resta, "Charset"))
            f.Charset = Nom(kCharsetsNus);
        else if (Es(resta, "Color"))
            f.Color = Nom(kColorsNus);
        else if (Es(resta, "Height"))
            f.Height = Enter();
        else if (Es(resta, "Name"))
            f.Name = Text();
        else if (Es(resta, "Style"))
            Estil(f);
        else
            return false;
        return true;
    }
    bool Caixa(std::pair<const char*, int> parNom, CaixaNua& c)
    {
        qint32* camp = Es(parNom, "Left")      ? &c.Left
                       : Es(parNom, "Top")     ? &c.Top
                       : Es(parNom, "Width")   ? &c.Width
                       : Es(parNom, "Height")  ? &c.Height
                       : Es(parNom, "TLeft")   ? &c.TLeft
                       : Es(parNom, "TTop")    ? &c.TTop
                       : Es(parNom, "TWidth")  ? &c.TWidth
                       : Es(parNom, "THeight") ? &c.THeight
                                               : nullptr;
        // Returning false before reading the value leaves the position on it, so the caller can
        // offer the same name to the next candidate.
        if (!camp)
            return false;
        *camp = Enter();
        return true;
    }
    QString Capcalera(const char* parClasse)
    {
        // The class name must match before the object's own name is taken, so a page where a label
        // is expected throws at once.
        if (!Es(Curta(), parClasse))
            throw std::runtime_error("unexpected class");
        const auto nom = Curta();
        return QString::fromLatin1(nom.first, nom.second);
    }

    EtiquetaNua Etiqueta()
    {
        EtiquetaNua e;
        e.Nom = Capcalera("TETiqueta");
        while (Mira() != 0) {
            const auto nom = Curta();
            // The first call to accept the name has also consumed its value, and the short circuit
            // keeps the others from running. Properties are therefore accepted in whatever order
            // they come.
            if (Caixa(nom, e.Caixa) || Font(nom, "Font", e.Font) || Font(nom, "Font2", e.Font2))
                continue;
            if (Es(nom, "Cursor"))
                e.Cursor = Nom(kCursorsNus);
            else if (Es(nom, "Cadenes.Strings"))
                e.Cadenes = Llista();
            else
                throw std::runtime_error("unknown label property");
        }
        Byte();
        // The byte before closed the properties. This one must be the zero of an empty child list,
        // as EtiquetaNua has no place for children.
        if (Byte() != 0)
            throw std::runtime_error("a label with children");
        return e;
    }
    PlanaNua Plana()
    {
        PlanaNua pl;
        pl.Nom = Capcalera("TPlanaDisseny");
        while (Mira() != 0) {
            const auto nom = Curta();
            if (Caixa(nom, pl.Caixa))
                continue;
            if (Es(nom, "Tag"))
                pl.Tag = Enter();
            else if (Es(nom, "GCSizeX"))
                pl.GCSizeX = Extended();
            else if (Es(nom, "GCSizeY"))
                pl.GCSizeY = Extended();
            else
                throw std::runtime_error("unknown page property");
        }
        Byte();
        while (Mira() != 0)
            pl.Etiquetes.push_back(Etiqueta());
        Byte();
        return pl;
    }
    InformeNu Informe()
    {
        Necessita(4);
        if (std::memcmp(p, "TPF0", 4) != 0)
            throw std::runtime_error("no signature");
        p += 4;
        InformeNu r;
        r.Nom = Capcalera("TInforme");
        while (Mira() != 0) {
            const auto nom = Curta();
            if (Caixa(nom, r.Caixa) || Font(nom, "Font", r.Font) || Font(nom, "Font2", r.Font2))
                continue;
            if (Es(nom, "OnNext")) {
                // The event is stored as an identifier, the same kind 7 that named colours use,
                // but kept as text because there is no table to look it up in.
                if (Byte() != 7)
                    throw std::runtime_error("not a method");
                const auto metode = Curta();
                r.OnNext = QString::fromLatin1(metode.first, metode.second);
            } else {
                throw std::runtime_error("unknown report property");
            }
        }
        Byte();
        while (Mira() != 0)
            r.Planes.push_back(Plana());
        Byte();
        // Reading must end exactly at the last byte, so leftover data counts as an error too.
        if (p != fi)
            throw std::runtime_error("data after the root");
        return r;
    }
};

class EscriptorNu {
public:
    // Output just accumulates here and is not cleared, so each report needs a new writer.
    QByteArray b;

    void Curta(const char* s, qsizetype n)
    {
        // The length has a single byte, so longer text is cut at 255 characters.
        n = qMin<qsizetype>(n, 255);
        b.append(char(n));
        b.append(s, n);
    }
    void Curta(const char* s) { Curta(s, qsizetype(std::strlen(s))); }
    void Curta(const QString& s) { Curta(s.toLatin1()); }
    void Curta(const QByteArray& s) { Curta(s.constData(), s.size()); }
    void Int32(qint32 v) { b.append(reinterpret_cast<const char*>(&v), 4); }
    // Picks the smallest kind that holds the value: -13 takes one byte, 133 takes two because it
    // is above 127, and 40,000 would take four. A wider form would read back equal but fail the
    // byte comparison.
    void Enter(const char* parNom, qint32 v)
    {
        Curta(parNom);
        if (v >= -128 && v <= 127) {
            b.append(char(2));
            b.append(char(qint8(v)));
        } else if (v >= -32768 && v <= 32767) {
            b.append(char(3));
            const qint16 c = qint16(v);
            b.append(reinterpret_cast<const char*>(&c), 2);
        } else {
            b.append(char(4));
            Int32(v);
        }
    }
    void EnterNoNul(const char* parNom, qint32 v)
    {
        if (v)
            Enter(parNom, v);
    }
    template <size_t N>
    void Nom(const char* parNom, const NomValorNu (&parTaula)[N], qint32 v)
    {
        for (const NomValorNu& e : parTaula)
            if (e.Valor == v) {
                Curta(parNom);
                b.append(char(7));
                Curta(e.Nom);
                return;
            }
        // No name has this value, so it goes out as an integer, which the reader's Nom also
        // accepts.
        Enter(parNom, v);
    }
    void ValorText(const QString& s)
    {
        // The text is converted aside first, since the kind byte and the length depend on whether
        // all of it fits the ANSI page. Nothing has reached b yet when a character forces the wide
        // form.
        QByteArray ansi(s.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                ansi[i] = char(c);
                continue;
            }
            const char16_t* t = std::find(std::begin(kAnsi80), std::end(kAnsi80), c);
            // U+FFFD marks the undefined places in the table, so find would succeed for it. The
            // second test stops such a character from being written as 0x81.
            if (t == std::end(kAnsi80) || c == 0xFFFD) {
                // Beyond the ANSI page: a wide string.
                b.append(char(18));
                // The count is in UTF-16 units, while the bytes that follow are twice as many.
                Int32(qint32(s.size()));
                b.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
                return;
            }
            // The position in the table gives the byte back: U+20AC is at 0 and becomes 0x80,
            // U+2022 is at 21 and becomes 0x95.
            ansi[i] = char(0x80 + (t - kAnsi80));
        }
        if (ansi.size() <= 255) {
            b.append(char(6));
            b.append(char(ansi.size()));
        } else {
            b.append(char(12));
            Int32(qint32(ansi.size()));
        }
        b.append(ansi);
    }
    void Text(const char* parNom, const QString& s)
    {
        Curta(parNom);
        ValorText(s);
    }
    void Extended(const char* parNom, long double v)
    {
        Curta(parNom);
        b.append(char(5));
        quint64 mantissa = 0;
        quint16 exponent = 0;
        // Zero keeps all ten bytes zero, which the reader recognises by the empty mantissa.
        if (v != 0) {
            int e = 0;
            const long double f = std::frexp(std::fabs(v), &e);
            // frexp returns a fraction from 0.5 up to 1, so scaling by 2^64 sets the top bit of
            // the mantissa. For 0.5 the fraction is 0.5 and e is 0, giving 2^63 and the exponent
            // 16382. This needs a long double with a 64-bit mantissa to lose nothing.
            mantissa = static_cast<quint64>(std::ldexp(f, 64));
            exponent = quint16(e - 1 + 16383) | (v < 0 ? 0x8000 : 0);
        }
        b.append(reinterpret_cast<const char*>(&mantissa), 8);
        b.append(reinterpret_cast<const char*>(&exponent), 2);
    }
    void Font(const char* parPrefix, const FontNua& f)
    {
        // Must hold the prefix, the dot, the longest suffix and the null. "Font2.Charset" takes 14
        // of the 32.
        char nom[32];
        const int n = int(std::strlen(parPrefix));
        std::memcpy(nom, parPrefix, n);
        nom[n] = '.';
        // Each call overwrites the same buffer after the dot, so a name has to be written out
        // before the next one is asked for.
        auto amb = [&](const char* parResta) {
            std::strcpy(nom + n + 1, parResta);
            return nom;
        };
        Nom(amb("Charset"), kCharsetsNus, f.Charset);
        Nom(amb("Color"), kColorsNus, f.Color);
        Enter(amb("Height"), f.Height);
        Text(amb("Name"), f.Name);
        Curta(amb("Style"));
        b.append(char(11));
        if (f.Bold)
            Curta("fsBold");
        if (f.Italic)
            Curta("fsItalic");
        if (f.Underline)
            Curta("fsUnderline");
        if (f.StrikeOut)
            Curta("fsStrikeOut");
        b.append('\0');
    }
    void Pixels(const CaixaNua& c)
    {
        Enter("Left", c.Left);
        Enter("Top", c.Top);
        Enter("Width", c.Width);
        Enter("Height", c.Height);
    }
    void Twips(const CaixaNua& c)
    {
        EnterNoNul("TLeft", c.TLeft);
        EnterNoNul("TTop", c.TTop);
        EnterNoNul("TWidth", c.TWidth);
        EnterNoNul("THeight", c.THeight);
    }

    // The reader takes properties in any order, but the writer must keep this one, with Cursor
    // between the two boxes and Font2 before Font, to equal the program's bytes.
    void Etiqueta(const EtiquetaNua& e)
    {
        Curta("TETiqueta");
        Curta(e.Nom);
        Pixels(e.Caixa);
        Nom("Cursor", kCursorsNus, e.Cursor);
        Twips(e.Caixa);
        Font("Font2", e.Font2);
        Curta("Cadenes.Strings");
        b.append(char(1));
        for (const QString& c : e.Cadenes)
            ValorText(c);
        b.append('\0');
        Font("Font", e.Font);
        // Two zeros in a row: the first ends the properties, the second an empty list of children.
        b.append('\0');
        b.append('\0');
    }
    void Plana(const PlanaNua& p)
    {
        Curta("TPlanaDisseny");
        Curta(p.Nom);
        EnterNoNul("Tag", p.Tag);
        Pixels(p.Caixa);
        Twips(p.Caixa);
        Extended("GCSizeX", p.GCSizeX);
        Extended("GCSizeY", p.GCSizeY);
        b.append('\0');
        for (const EtiquetaNua& e : p.Etiquetes)
            Etiqueta(e);
        b.append('\0');
    }
    void Informe(const InformeNu& r)
    {
        b.append("TPF0");
        Curta("TInforme");
        Curta(r.Nom);
        Pixels(r.Caixa);
        Twips(r.Caixa);
        Curta("OnNext");
        b.append(char(7));
        Curta(r.OnNext);
        Font("Font", r.Font);
        Font("Font2", r.Font2);
        b.append('\0');
        for (const PlanaNua& p : r.Planes)
            Plana(p);
        b.append('\0');
    }
};

void BM_LecturaIEscripturaNua(benchmark::State& parEstat)
{
    const QByteArray dades = InformeGran();
    TInforme delPrograma;
    delPrograma.LlegeixDeStreamTolerant(dades);
    // The reference is what the program writes, not the input, and it is made once before timing
    // starts.
    const QByteArray escritPelPrograma = delPrograma.GuardaEnStream();
    for (auto _ : parEstat) {
        LectorNu lector(dades);
        const InformeNu informe = lector.Informe();
        EscriptorNu escriptor;
        escriptor.Informe(informe);
        // The comparison runs inside the timed loop, as it does in the report benchmark, so both
        // sides carry its cost.
        if (escriptor.b != escritPelPrograma)
            parEstat.SkipWithError("the bare side did not write the program's bytes");
        benchmark::DoNotOptimize(escriptor.b.size());
    }
    // Counts the input size once per iteration, although the bytes are both read and written. The
    // three benchmarks count the same way, so their rates can be compared.
    parEstat.SetBytesProcessed(qint64(parEstat.iterations()) * dades.size());
}

void BM_LecturaIEscripturaInforme(benchmark::State& parEstat)
{
    const QByteArray dades = InformeGran();
    for (auto _ : parEstat) {
        // A new report each time, so building and destroying it are part of the time measured.
        TInforme informe;
        informe.LlegeixDeStreamTolerant(dades);
        const QByteArray escrit = informe.GuardaEnStream();
        if (escrit != dades)
            parEstat.SkipWithError("the report did not write back byte for byte");
        benchmark::DoNotOptimize(escrit.size());
    }
    parEstat.SetBytesProcessed(qint64(parEstat.iterations()) * dades.size());
}

void BM_PasNuPelsBytes(benchmark::State& parEstat)
{
    const QByteArray dades = InformeGran();
    for (auto _ : parEstat) {
        PasNu pas{dades};
        pas.Objecte();
        // One report, 88 pages and 10,000 labels make 10,089 objects. A payload skipped by the
        // wrong size would be likely to show up as another count.
        if (pas.Objectes != 1 + 88 + 10000)
            parEstat.SkipWithError("the bare walk lost its way");
        benchmark::DoNotOptimize(pas.p);
    }
    parEstat.SetBytesProcessed(qint64(parEstat.iterations()) * dades.size());
}

}  // namespace

BENCHMARK(BM_LecturaIEscripturaInforme)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))
    ->ComputeStatistics("min", Minim)->ComputeStatistics("max", Maxim);
BENCHMARK(BM_LecturaIEscripturaNua)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))
    ->ComputeStatistics("min", Minim)->ComputeStatistics("max", Maxim);
BENCHMARK(BM_PasNuPelsBytes)->Unit(benchmark::kMillisecond)->Repetitions(BenchmarkRounds(5))
    ->ComputeStatistics("min", Minim)->ComputeStatistics("max", Maxim);
BENCHMARK_MAIN();
