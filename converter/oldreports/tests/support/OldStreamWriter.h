#pragma once

// A small writer of old report streams for the tests, written from the stream layout alone
// (kind bytes, little-endian numbers, short strings) and sharing nothing with the codec under
// test: the tests write what the old engine wrote and compare it with what ours writes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>

class OldStreamWriter {
public:
    OldStreamWriter() { b.append("TPF0"); }

    // Object: class and name, then its properties; FiPropietats() ends them, FiFills() the
    // list of its children.
    OldStreamWriter& Objecte(const char* parClasse, const char* parNom)
    {
        Curta(parClasse);
        Curta(parNom);
        return *this;
    }
    OldStreamWriter& FiPropietats() { return Zero(); }
    OldStreamWriter& FiFills() { return Zero(); }
    OldStreamWriter& Zero()
    {
        b.append('\0');
        return *this;
    }

    OldStreamWriter& Enter(const char* parNom, qint64 parValor)
    {
        Curta(parNom);
        ValorEnter(parValor);
        return *this;
    }
    OldStreamWriter& Boolea(const char* parNom, bool parValor)
    {
        Curta(parNom);
        b.append(char(parValor ? 9 : 8));
        return *this;
    }
    OldStreamWriter& Ident(const char* parNom, const char* parValor)
    {
        Curta(parNom);
        b.append(char(7));
        Curta(parValor);
        return *this;
    }
    // ANSI (Latin-1 here) text: short up to 255 bytes, long beyond.
    OldStreamWriter& Text(const char* parNom, const QString& parText)
    {
        Curta(parNom);
        ValorText(parText);
        return *this;
    }
    OldStreamWriter& Llista(const char* parNom, const QStringList& parLinies)
    {
        Curta((QByteArray(parNom) + ".Strings").constData());
        b.append(char(1));
        for (const QString& l : parLinies)
            ValorText(l);
        return Zero();
    }
    OldStreamWriter& Binari(const char* parNom, const QByteArray& parDades)
    {
        Curta(parNom);
        b.append(char(10));
        Int32(qint32(parDades.size()));
        b.append(parDades);
        return *this;
    }
    OldStreamWriter& Conjunt(const char* parNom, const QList<const char*>& parMembres)
    {
        Curta(parNom);
        b.append(char(11));
        for (const char* m : parMembres)
            Curta(m);
        Curta("");
        return *this;
    }
    // 80-bit extended of a value exactly representable in a double.
    OldStreamWriter& Extended(const char* parNom, double parValor)
    {
        Curta(parNom);
        b.append(char(5));
        quint64 bits;
        std::memcpy(&bits, &parValor, 8);
        const bool negatiu = bits >> 63;
        const int exp = int((bits >> 52) & 0x7FF);
        quint64 mant = bits & ((quint64(1) << 52) - 1);
        quint16 e80 = 0;
        quint64 m80 = 0;
        if (exp != 0) {
            m80 = (quint64(1) << 63) | (mant << 11);
            e80 = quint16(exp - 1023 + 16383) | (negatiu ? 0x8000 : 0);
        }
        for (int i = 0; i < 8; ++i)
            b.append(char((m80 >> (8 * i)) & 0xFF));
        b.append(char(e80 & 0xFF));
        b.append(char(e80 >> 8));
        return *this;
    }
    OldStreamWriter& Font(const char* parPrefix, const char* parNom, qint32 parAlcada, const char* parColor = "clWindowText",
                          const QList<const char*>& parEstil = {})
    {
        const QByteArray p(parPrefix);
        Ident((p + ".Charset").constData(), "DEFAULT_CHARSET");
        Ident((p + ".Color").constData(), parColor);
        Enter((p + ".Height").constData(), parAlcada);
        Text((p + ".Name").constData(), QString::fromLatin1(parNom));
        Conjunt((p + ".Style").constData(), parEstil);
        return *this;
    }
    // Left, Top, Width, Height as the twips give them at 96 pixels per inch (x 15 twips a
    // pixel; y on the 4-pixel millimetre grid), raised to 10 x 10.
    OldStreamWriter& Pixels(qint32 parTLeft, qint32 parTTop, qint32 parTWidth, qint32 parTHeight)
    {
        Enter("Left", PixelX(parTLeft));
        Enter("Top", PixelY(parTTop));
        Enter("Width", qMax(PixelX(parTWidth), 10));
        Enter("Height", qMax(PixelY(parTHeight), 10));
        return *this;
    }
    OldStreamWriter& Twips(qint32 parTLeft, qint32 parTTop, qint32 parTWidth, qint32 parTHeight)
    {
        if (parTLeft)
            Enter("TLeft", parTLeft);
        if (parTTop)
            Enter("TTop", parTTop);
        if (parTWidth)
            Enter("TWidth", parTWidth);
        if (parTHeight)
            Enter("THeight", parTHeight);
        return *this;
    }
    static qint32 PixelX(qint32 parTwips) { return qint32(qRound(parTwips * 96.0 / 1440.0)); }
    static qint32 PixelY(qint32 parTwips) { return -4 * ((parTwips * 254 - 7200) / 14400); }
    // Back from pixels, as the old engine kept the twips of a side it had resized in pixels
    // (y snapped to whole millimetres).
    static qint32 TwipsX(qint32 parPixels) { return parPixels * 15; }
    static qint32 TwipsY(qint32 parPixels) { return -(((parPixels + 2) / 4 * 14400 + 127) / 254); }

    QByteArray Bytes() const { return b; }
    QByteArray b;

private:
    void Curta(const char* parText)
    {
        const qsizetype n = qsizetype(std::strlen(parText));
        b.append(char(n));
        b.append(parText, n);
    }
    void ValorText(const QString& parText)
    {
        const QByteArray l = parText.toLatin1();
        if (l.size() <= 255) {
            b.append(char(6));
            b.append(char(l.size()));
        } else {
            b.append(char(12));
            Int32(qint32(l.size()));
        }
        b.append(l);
    }
    void ValorEnter(qint64 parValor)
    {
        if (parValor >= -128 && parValor <= 127) {
            b.append(char(2));
            b.append(char(qint8(parValor)));
        } else if (parValor >= -32768 && parValor <= 32767) {
            b.append(char(3));
            b.append(char(parValor & 0xFF));
            b.append(char((parValor >> 8) & 0xFF));
        } else {
            b.append(char(4));
            Int32(qint32(parValor));
        }
    }
    void Int32(qint32 parValor)
    {
        for (int i = 0; i < 4; ++i)
            b.append(char((quint32(parValor) >> (8 * i)) & 0xFF));
    }
};
