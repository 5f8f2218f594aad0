#pragma once

// Report canvases on a QPainter: a preview image, a PDF page, a printer page. Also the
// replay of recorded pages onto any painter.

#include "Llistats.Motor.Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QTextLine>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTextLayout;

class tLLCanvasPainter : public tLLCanvas {
public:
    // The lines laid out for the short texts drawn from their frame's corner, kept for the
    // canvases of one run's pages (a merged letter's words come again on every letter). Owned by
    // the run and used from its thread; it outlives the canvases given it.
    class LiniesDisposades {
    public:
        // Words and short lines; a longer text is drawn by drawText, not kept.
        static constexpr qsizetype cMaxLlargada = 128;
        // Some tens of bytes a character laid out: a few MB at most.
        static constexpr qsizetype cMaxCaracters = 200000;
        struct Clau {
            // The number given the font the painter resolved for its device (IdFont): the same
            // report font resolves differently on a widget, an image or a PDF.
            int Font;
            int DpiX;
            int DpiY;
            Qt::LayoutDirection Direccio;
            QString Text;
            bool operator==(const Clau&) const = default;
            friend size_t qHash(const Clau& parClau, size_t parLlavor);
        };
        // A number for a font a painter resolved, the same for every font equal to it (a
        // number is hashed and compared on every text faster than the font).
        int IdFont(const QFont& parResolta);
        // The line kept under parClau; nullopt when there is none.
        std::optional<QTextLine> Troba(const Clau& parClau) const;
        // Keeps the one-line layout under parClau (bounded: when full, the lines kept go first).
        QTextLine Desa(Clau&& parClau, std::shared_ptr<QTextLayout> parDisposicio);

        // A run spread over its frame's width (DrawTextRepartit): drawn whole, its words' glyphs
        // at their places from the frame's corner in one glyph run, or word by word where its
        // words' glyphs do not make one run of one font.
        struct Repartiment {
            enum Tipus { Sencer, Tirada, PerParaules };
            Tipus Forma = PerParaules;
            QGlyphRun Glifs;
        };
        // The run's line (Clau, its text the run's), the number of its font's widths and its frame's width.
        struct ClauRepartiment {
            Clau Linia;
            int FontAmplades;
            int Amplada;
            bool operator==(const ClauRepartiment&) const = default;
            friend size_t qHash(const ClauRepartiment& parClau, size_t parLlavor);
        };
        const Repartiment* TrobaRepartiment(const ClauRepartiment& parClau) const;
        // Keeps a run's spreading under parClau, bounded with the lines.
        const Repartiment& DesaRepartiment(ClauRepartiment&& parClau, Repartiment&& parRepartiment);

        // The characters of the lines and runs kept.
        qsizetype Caracters() const { return fCaracters; }

    private:
        void fesLloc(qsizetype parCaracters);

        // Kept when the lines go: the canvases drawing hold their numbers.
        QList<QFont> fFonts;
        QHash<Clau, std::shared_ptr<QTextLayout>> fLinies;
        QHash<ClauRepartiment, Repartiment> fRepartiments;
        qsizetype fCaracters = 0;
    };

    // The painter stays the caller's; resolution from its device. Texts, lines and shapes leave
    // their font, pen and brush on the painter (set again only when they change), so nothing
    // else may change them while the canvas draws. Laid-out lines are kept in parLinies when
    // given, else for this canvas alone.
    explicit tLLCanvasPainter(QPainter& parPainter, LiniesDisposades* parLinies = nullptr);

    double DpiX() const override;
    double DpiY() const override;
    void FillRect(const QRect& parRect, quint32 parColor) override;
    void DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags) override;
    void DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                         int parAngle) override;
    int TextWidth(const QString& parText, const tLLFont& parFont) override;
    // The words of a run that takes the laid-out lines' way (left and top, unclipped and
    // undecorated) are drawn as one glyph run, at the places word by word drawing gives them;
    // the spreading of a run is kept for the run's pages with its lines.
    void DrawTextRepartit(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags) override;
    void DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma) override;
    void DrawShape(tLLFormaCanvas parForma, const QRect& parRect, const QSize& parCantonada, const tLLPloma& parPloma,
                   const tLLPinzell& parPinzell) override;
    void DrawPolygon(const QPolygon& parPunts, const tLLPloma& parPloma, const tLLPinzell& parPinzell) override;
    void DrawImage(const QRect& parRect, const QImage& parImatge) override;

private:
    // A report font as a Qt font at the device's resolution, with its metrics on that device.
    struct FontQt {
        tLLFont Font;
        QFont Qt;
        std::optional<QFontMetrics> Metrics;
        // The number of the Qt font's key, as the widths measured are kept by it; -1 until measured.
        int Clau = -1;
        // The lines' number for the font the painter resolved from it, as laid-out lines are
        // kept by it; -1 until the font is set on the painter.
        int IdResolta = -1;
    };

    QPen plomaDe(const tLLPloma& parPloma) const;
    FontQt& fontDe(const tLLFont& parFont);
    void posaPloma(const QPen& parPen);
    void posaPinzell(const QBrush& parBrush);
    FontQt& mesuradora(const tLLFont& parFont);
    // The font and pen of a text drawn by a laid-out line set on the painter.
    FontQt& posaLletraTexte(const tLLFont& parFont);
    bool vaPerLinies(const QString& parText, const tLLFont& parFont, int parFlags) const;
    static bool esLiniaSolta(const QString& parText, const tLLFont& parFont, int parFlags);
    QTextLine liniaDisposada(FontQt& parFont, const QString& parText);
    LiniesDisposades::Repartiment repartiment(FontQt& parFont, int parAmplada, const QString& parText,
                                              const tLLFont& parLletra);

    QPainter& fPainter;
    double fDpiY;
    // The device's resolution, as the lines and widths kept are keyed by it.
    QSize fDpiDispositiu;
    LiniesDisposades fLiniesPropies;
    LiniesDisposades& fLinies;
    std::deque<FontQt> fFonts;
    // What this canvas last left on the painter; empty before its first drawing.
    FontQt* fFontPosada = nullptr;
    std::optional<QPen> fPlomaPosada;
    // The colour of the texts' pen when the pen left on the painter is theirs.
    std::optional<quint32> fColorTextPosat;
    std::optional<QBrush> fPinzellPosat;
};

// A platform colour (red in the low byte) as a Qt colour.
QColor ColorDePlataforma(quint32 parColor);

// Draws a recorded page onto the painter; recorded at parDpiGravat, drawn at the painter's
// resolution.
void ReprodueixPagina(const tLLPaginaGravada& parPagina, double parDpiGravat, QPainter& parPainter);

// Asked for each text record (straight or turned) of a replay, with the record's frame at
// the painter's resolution: true when the hook took the record (skipped it, or drew it
// itself on the canvas), false to have it replayed as usual.
using tLLGanxoRegistreTexte =
    std::function<bool(const tLLDrawRecord& parRegistre, const QRect& parRectDesti, tLLCanvasPainter& parCanvas)>;
void ReprodueixPagina(const tLLPaginaGravada& parPagina, double parDpiGravat, QPainter& parPainter,
                      const tLLGanxoRegistreTexte& parGanxo);

// Text widths of the recording canvas measured with the real fonts.
int MesuraTexteReal(const QString& parText, const tLLFont& parFont, double parDpi);
