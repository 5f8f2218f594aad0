#pragma once

// What report items draw on: a device in pixels with its resolution. The engine computes
// every frame itself (centimetres to twips to device pixels), so a canvas only fills
// rectangles, writes text and measures it. The recording canvas keeps each call as a
// record: pages are replayed later onto any painter (screen, printer, PDF) and searched
// for text, and tests read exact frames from it.

#include <QDataStream>
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A font as reports store it; colours are platform colour values (red in the low byte).
struct tLLFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    quint32 Color = 0;

    bool operator==(const tLLFont&) const = default;
};

// Text-drawing flags.
enum tLLTextFlag {
    tllTextLeft = 0,
    tllTextRight = 1,
    tllTextCenter = 2,
    tllTextNoPrefix = 4,   // an ampersand is written as such
    tllTextNoClip = 8,     // text may run outside its frame
    tllTextWordBreak = 16  // lines wrap inside the frame
};

// A pen: its colour, its dash pattern and its width in twips, which the zoom does not scale;
// width 0 is one device pixel on any device.
enum tLLEstilPloma { tllPlomaSolida, tllPlomaTrazos, tllPlomaPunts, tllPlomaTrazoPunt, tllPlomaTrazoPuntPunt };
struct tLLPloma {
    quint32 Color = 0;
    int AmpladaTwips = 0;
    tLLEstilPloma Estil = tllPlomaSolida;

    bool operator==(const tLLPloma&) const = default;
};

// A brush: none, solid, or one of the hatches.
enum tLLEstilPinzell {
    tllPinzellBuit,
    tllPinzellSolid,
    tllPinzellHoritzontal,
    tllPinzellVertical,
    tllPinzellDiagonalF,  // forward diagonal: "\\\\"
    tllPinzellDiagonalB,  // backward diagonal: "////"
    tllPinzellCreu,
    tllPinzellCreuDiagonal
};
struct tLLPinzell {
    quint32 Color = 0xFFFFFF;
    tLLEstilPinzell Estil = tllPinzellBuit;

    bool operator==(const tLLPinzell&) const = default;
};

enum tLLFormaCanvas { tllFormaRectangle, tllFormaRectangleArrodonit, tllFormaEllipse };

// A word of a run of text spread over its frame: where it starts in the run's text, its length,
// and its left edge in device pixels from the frame's.
struct tLLParaula {
    qsizetype Inici = 0;
    qsizetype Llargada = 0;
    int X = 0;
};

class tLLCanvas {
public:
    virtual ~tLLCanvas() = default;

    // Device pixels per inch.
    virtual double DpiX() const = 0;
    virtual double DpiY() const = 0;

    virtual void FillRect(const QRect& parRect, quint32 parColor) = 0;
    // Text inside a frame, with tLLTextFlag flags; the font's size is in points at the
    // device's resolution.
    virtual void DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags) = 0;
    // Text on a baseline starting at parOrigin, turned counter-clockwise by parAngle degrees.
    virtual void DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                                 int parAngle) = 0;
    // Width in device pixels of the text written on one line.
    virtual int TextWidth(const QString& parText, const tLLFont& parFont) = 0;
    // A run of text on one line from its frame's top left corner, with tLLTextFlag flags: whole
    // when it fits in the frame's width, else each of its words drawn from its share of that
    // width (ParaulesRepartides), as that many DrawText calls.
    virtual void DrawTextRepartit(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags);

    virtual void DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma) = 0;
    // A rectangle, a rounded rectangle (parCantonada: the corner ellipse) or the ellipse
    // inscribed in the frame: outline with the pen, inside with the brush.
    virtual void DrawShape(tLLFormaCanvas parForma, const QRect& parRect, const QSize& parCantonada,
                           const tLLPloma& parPloma, const tLLPinzell& parPinzell) = 0;
    // A closed polygon (barcode hexagons, pie slices).
    virtual void DrawPolygon(const QPolygon& parPunts, const tLLPloma& parPloma, const tLLPinzell& parPinzell) = 0;
    // The picture stretched into the frame.
    virtual void DrawImage(const QRect& parRect, const QImage& parImatge) = 0;

protected:
    // The words of a run that DrawTextRepartit spreads over parAmplada pixels (none for a run
    // of blanks alone); nullopt when the run fits whole or has no blank, drawn whole then. A
    // device takes a font at whole pixels (10 points at 300 per inch are 42 pixels, not 41.67):
    // drawn whole, a long run would grow over the blank before the next one, so each word
    // starts at its share of the room instead.
    std::optional<QList<tLLParaula>> ParaulesRepartides(int parAmplada, const QString& parText,
                                                        const tLLFont& parFont);
};

// One drawing call of a recorded page.
struct tLLDrawRecord {
    enum Kind { Fill, Text, RotatedText, Line, Shape, Polygon, Image };
    static constexpr int NumKinds = Image + 1;
    Kind Type = Fill;
    // Fill, Text, Shape, Image: the frame; RotatedText: the origin at its top left; Line: from
    // its top left to its bottom right (QRect's own corners, so x2 may be below x1).
    QRect Rect;
    QString Texte;
    tLLFont Font;
    int Flags = 0;      // Text
    int Angle = 0;      // RotatedText
    quint32 Color = 0;  // Fill
    tLLPloma Ploma;        // Line, Shape, Polygon
    tLLPinzell Pinzell;    // Shape, Polygon
    tLLFormaCanvas Forma = tllFormaRectangle;
    QSize Cantonada;       // Shape: the corner ellipse of a rounded rectangle
    QPolygon Punts;        // Polygon
    QImage Imatge;         // Image
};

using tLLPaginaGravada = std::vector<tLLDrawRecord>;

bool operator==(const tLLDrawRecord& parA, const tLLDrawRecord& parB);

// Byte form of a recorded page, as the preview keeps pages in its cache files: the
// resolution it was recorded at, the record count, then each record as its kind (one byte)
// and the fields that kind uses, little-endian. A page is read back from where its bytes
// start and the read consumes exactly those bytes. Writing a record whose kind has no byte
// form raises ELLError, so a new kind cannot be cached silently wrong.
void EscriuRegistreBytes(QDataStream& parDesti, const tLLDrawRecord& parRegistre);
tLLDrawRecord LlegeixRegistreBytes(QDataStream& parOrigen);
void EscriuPaginaBytes(QDataStream& parDesti, const tLLPaginaGravada& parPagina, double parDpi);
// False on a short or damaged page (parPagina then empty).
bool LlegeixPaginaBytes(QDataStream& parOrigen, tLLPaginaGravada& parPagina, double& parDpi);
// The stream settings both sides use.
void PreparaStreamPagina(QDataStream& parStream);

// Records every call. Text widths come from the measure given, else from an estimate of
// half the font size per character (exact layouts need the real device's measure).
class tLLCanvasGravador : public tLLCanvas {
public:
    using Mesura = std::function<int(const QString&, const tLLFont&, double parDpi)>;

    explicit tLLCanvasGravador(double parDpi = 96, Mesura parMesura = {});

    double DpiX() const override { return fDpi; }
    double DpiY() const override { return fDpi; }
    void FillRect(const QRect& parRect, quint32 parColor) override;
    void DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags) override;
    void DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                         int parAngle) override;
    int TextWidth(const QString& parText, const tLLFont& parFont) override;
    void DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma) override;
    void DrawShape(tLLFormaCanvas parForma, const QRect& parRect, const QSize& parCantonada, const tLLPloma& parPloma,
                   const tLLPinzell& parPinzell) override;
    void DrawPolygon(const QPolygon& parPunts, const tLLPloma& parPloma, const tLLPinzell& parPinzell) override;
    void DrawImage(const QRect& parRect, const QImage& parImatge) override;

    const tLLPaginaGravada& Registres() const { return fRegistres; }
    tLLPaginaGravada PrenRegistres() { return std::move(fRegistres); }
    // The texts drawn, in order.
    QStringList Textos() const;

private:
    double fDpi;
    Mesura fMesura;
    tLLPaginaGravada fRegistres;
};
