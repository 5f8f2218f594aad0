#include "PainterCanvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <memory>

QColor ColorDePlataforma(quint32 parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

namespace {

QFont qfont(const tLLFont& parFont, double parDpi)
{
    QFont font(parFont.Name);
    // Pixel size at the device's resolution, so that frames and text agree on any device.
    font.setPixelSize(std::max(1, int(std::lround(parFont.Size * parDpi / 72.0))));
    font.setBold(parFont.Bold);
    font.setItalic(parFont.Italic);
    font.setUnderline(parFont.Underline);
    font.setStrikeOut(parFont.StrikeOut);
    return font;
}

int qtFlags(int parFlags)
{
    int flags = Qt::AlignTop;
    if (parFlags & tllTextRight)
        flags |= Qt::AlignRight;
    else if (parFlags & tllTextCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (parFlags & tllTextWordBreak)
        flags |= Qt::TextWordWrap;
    if (parFlags & tllTextNoClip)
        flags |= Qt::TextDontClip;
    return flags;
}

bool mateixaLletra(const tLLFont& parA, const tLLFont& parB)
{
    return parA.Size == parB.Size && parA.Bold == parB.Bold && parA.Italic == parB.Italic
           && parA.Underline == parB.Underline && parA.StrikeOut == parB.StrikeOut && parA.Name == parB.Name;
}

}  // namespace

namespace {

// A width as the metrics of that font on a device of that resolution give it; the font by the
// number NumeroClauFont gave its key.
struct ClauAmplada {
    int Font;
    int DpiX;
    int DpiY;
    QString Text;
    bool operator==(const ClauAmplada&) const = default;
};

size_t qHash(const ClauAmplada& parClau, size_t parLlavor = 0)
{
    return qHashMulti(parLlavor, parClau.Font, parClau.DpiX, parClau.DpiY, parClau.Text);
}

// A number for a Qt font's key, the same in every canvas of the thread: the widths are looked up
// by it on every run of text, where hashing and comparing the key cost more than the text's.
int NumeroClauFont(const QString& parClau)
{
    static thread_local QHash<QString, int> numeros;
    if (const auto trobat = numeros.constFind(parClau); trobat != numeros.cend())
        return *trobat;
    const int numero = int(numeros.size());
    numeros.insert(parClau, numero);
    return numero;
}

}  // namespace

size_t qHash(const tLLCanvasPainter::LiniesDisposades::Clau& parClau, size_t parLlavor)
{
    return qHashMulti(parLlavor, parClau.Font, parClau.DpiX, parClau.DpiY, int(parClau.Direccio),
                      parClau.Text);
}

int tLLCanvasPainter::LiniesDisposades::IdFont(const QFont& parResolta)
{
    // A run uses a handful of fonts.
    const qsizetype id = fFonts.indexOf(parResolta);
    if (id >= 0)
        return int(id);
    fFonts.append(parResolta);
    return int(fFonts.size() - 1);
}

std::optional<QTextLine> tLLCanvasPainter::LiniesDisposades::Troba(const Clau& parClau) const
{
    if (const auto trobada = fLinies.constFind(parClau); trobada != fLinies.cend())
        return (*trobada)->lineAt(0);
    return std::nullopt;
}

void tLLCanvasPainter::LiniesDisposades::fesLloc(qsizetype parCaracters)
{
    if (fCaracters + parCaracters > cMaxCaracters) {
        fLinies.clear();
        fRepartiments.clear();
        fCaracters = 0;
    }
    fCaracters += parCaracters;
}

QTextLine tLLCanvasPainter::LiniesDisposades::Desa(Clau&& parClau, std::shared_ptr<QTextLayout> parDisposicio)
{
    fesLloc(parClau.Text.size());
    const QTextLine linia = parDisposicio->lineAt(0);
    fLinies.insert(std::move(parClau), std::move(parDisposicio));
    return linia;
}

size_t qHash(const tLLCanvasPainter::LiniesDisposades::ClauRepartiment& parClau, size_t parLlavor)
{
    const tLLCanvasPainter::LiniesDisposades::Clau& linia = parClau.Linia;
    return qHashMulti(parLlavor, linia.Font, linia.DpiX, linia.DpiY, int(linia.Direccio), linia.Text,
                      parClau.FontAmplades, parClau.Amplada);
}

const tLLCanvasPainter::LiniesDisposades::Repartiment*
tLLCanvasPainter::LiniesDisposades::TrobaRepartiment(const ClauRepartiment& parClau) const
{
    const auto trobat = fRepartiments.constFind(parClau);
    return trobat != fRepartiments.cend() ? &*trobat : nullptr;
}

const tLLCanvasPainter::LiniesDisposades::Repartiment&
tLLCanvasPainter::LiniesDisposades::DesaRepartiment(ClauRepartiment&& parClau, Repartiment&& parRepartiment)
{
    fesLloc(parClau.Linia.Text.size());
    return *fRepartiments.insert(std::move(parClau), std::move(parRepartiment));
}

tLLCanvasPainter::tLLCanvasPainter(QPainter& parPainter, LiniesDisposades* parLinies)
    : fPainter(parPainter), fDpiY(parPainter.device()->logicalDpiY()),
      fDpiDispositiu(parPainter.device()->logicalDpiX(), parPainter.device()->logicalDpiY()),
      fLinies(parLinies ? *parLinies : fLiniesPropies)
{
}

double tLLCanvasPainter::DpiX() const
{
    return fPainter.device()->logicalDpiX();
}

double tLLCanvasPainter::DpiY() const
{
    return fDpiY;
}

tLLCanvasPainter::FontQt& tLLCanvasPainter::fontDe(const tLLFont& parFont)
{
    // A report uses a handful of fonts: building a QFont per text costs more than the text.
    if (fFontPosada && mateixaLletra(fFontPosada->Font, parFont))
        return *fFontPosada;
    for (FontQt& font : fFonts)
        if (mateixaLletra(font.Font, parFont))
            return font;
    return fFonts.emplace_back(FontQt{parFont, qfont(parFont, fDpiY), std::nullopt, -1, -1});
}

void tLLCanvasPainter::posaPloma(const QPen& parPen)
{
    fColorTextPosat.reset();
    if (fPlomaPosada != parPen) {
        fPainter.setPen(parPen);
        fPlomaPosada = parPen;
    }
}

void tLLCanvasPainter::posaPinzell(const QBrush& parBrush)
{
    if (fPinzellPosat != parBrush) {
        fPainter.setBrush(parBrush);
        fPinzellPosat = parBrush;
    }
}

void tLLCanvasPainter::FillRect(const QRect& parRect, quint32 parColor)
{
    fPainter.fillRect(parRect, ColorDePlataforma(parColor));
}

tLLCanvasPainter::FontQt& tLLCanvasPainter::posaLletraTexte(const tLLFont& parFont)
{
    FontQt& font = fontDe(parFont);
    if (fFontPosada != &font) {
        fPainter.setFont(font.Qt);
        fFontPosada = &font;
        // Resolved once per canvas: the painter and its device stay the same.
        if (font.IdResolta < 0)
            font.IdResolta = fLinies.IdFont(fPainter.font());
    }
    // A run's words come one after another in the same colour: its pen is not made again.
    if (fColorTextPosat != parFont.Color) {
        posaPloma(QPen(ColorDePlataforma(parFont.Color)));
        fColorTextPosat = parFont.Color;
    }
    return font;
}

bool tLLCanvasPainter::vaPerLinies(const QString& parText, const tLLFont& parFont, int parFlags) const
{
    // Right to left, drawText aligns the line to the frame's right edge: such painters keep
    // drawText. Images and PDFs paint in the automatic direction, which drawText lays out as
    // the line kept does.
    return parText.size() <= LiniesDisposades::cMaxLlargada && fPainter.layoutDirection() != Qt::RightToLeft
           && esLiniaSolta(parText, parFont, parFlags);
}

void tLLCanvasPainter::DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags)
{
    if (parText.isEmpty())
        return;
    if (parFont.Italic && !(parFlags & tllTextNoClip)) {
        // Slanted glyphs reach past their advance, which Qt's own fit test does not see: the
        // frame clips them.
        fPainter.save();
        fPainter.setFont(fontDe(parFont).Qt);
        fPainter.setPen(ColorDePlataforma(parFont.Color));
        fPainter.setClipRect(parRect);
        fPainter.drawText(parRect, qtFlags(parFlags), parText);
        fPainter.restore();
        return;
    }
    FontQt& font = posaLletraTexte(parFont);
    if (vaPerLinies(parText, parFont, parFlags)) {
        liniaDisposada(font, parText).draw(&fPainter, QPointF(parRect.topLeft()));
        return;
    }
    // Unless told not to, Qt clips to the frame by itself when the laid-out text does not fit
    // in it; a text that fits needs no clip.
    fPainter.drawText(parRect, qtFlags(parFlags), parText);
}

void tLLCanvasPainter::DrawTextRepartit(const QRect& parRect, const QString& parText, const tLLFont& parFont,
                                        int parFlags)
{
    // Its words are its pieces between blanks: they go the laid-out lines' way when it does,
    // whatever its own length.
    if (parText.isEmpty() || fPainter.layoutDirection() == Qt::RightToLeft
        || !esLiniaSolta(parText, parFont, parFlags)) {
        tLLCanvas::DrawTextRepartit(parRect, parText, parFont, parFlags);
        return;
    }
    FontQt& font = posaLletraTexte(parFont);
    mesuradora(parFont);
    LiniesDisposades::ClauRepartiment clau{
        {font.IdResolta, fDpiDispositiu.width(), fDpiDispositiu.height(), fPainter.layoutDirection(), parText},
        font.Clau,
        parRect.width()};
    const LiniesDisposades::Repartiment* repartit = fLinies.TrobaRepartiment(clau);
    if (!repartit)
        repartit = &fLinies.DesaRepartiment(std::move(clau), repartiment(font, parRect.width(), parText, parFont));
    switch (repartit->Forma) {
    case LiniesDisposades::Repartiment::Sencer:
        DrawText(parRect, parText, parFont, parFlags);
        break;
    case LiniesDisposades::Repartiment::Tirada:
        fPainter.drawGlyphRun(QPointF(parRect.topLeft()), repartit->Glifs);
        break;
    case LiniesDisposades::Repartiment::PerParaules:
        tLLCanvas::DrawTextRepartit(parRect, parText, parFont, parFlags);
        break;
    }
}

tLLCanvasPainter::LiniesDisposades::Repartiment tLLCanvasPainter::repartiment(FontQt& parFont, int parAmplada,
                                                                              const QString& parText,
                                                                              const tLLFont& parLletra)
{
    using Repartiment = LiniesDisposades::Repartiment;
    const std::optional<QList<tLLParaula>> words = ParaulesRepartides(parAmplada, parText, parLletra);
    if (!words)
        return {Repartiment::Sencer, {}};
    // Blanks alone draw nothing: there is no glyph run to make.
    if (words->isEmpty())
        return {Repartiment::PerParaules, {}};
    // Each word's glyphs where its kept line, drawn at the word's corner, puts them: the
    // positions are in 64ths of a pixel, which the painter keeps exactly.
    QRawFont rawFont;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const tLLParaula& word : *words) {
        if (word.Llargada > LiniesDisposades::cMaxLlargada)
            return {Repartiment::PerParaules, {}};
        const QList<QGlyphRun> runs = liniaDisposada(parFont, parText.mid(word.Inici, word.Llargada)).glyphRuns();
        if (runs.size() != 1 || runs.first().flags() != QGlyphRun::GlyphRunFlags()
            || (rawFont.isValid() && runs.first().rawFont() != rawFont))
            return {Repartiment::PerParaules, {}};
        rawFont = runs.first().rawFont();
        glyphs += runs.first().glyphIndexes();
        for (const QPointF& position : runs.first().positions())
            positions.append(position + QPointF(word.X, 0));
    }
    Repartiment repartit{Repartiment::Tirada, {}};
    repartit.Glifs.setRawFont(rawFont);
    repartit.Glifs.setGlyphIndexes(glyphs);
    repartit.Glifs.setPositions(positions);
    return repartit;
}

bool tLLCanvasPainter::esLiniaSolta(const QString& parText, const tLLFont& parFont, int parFlags)
{
    // Left and top in its frame, one line, nothing clipped or underlined: what Qt's drawText
    // does for such a text is lay it out as a line of its own at the frame's corner and draw
    // it, which the laid-out line kept does the same without shaping its glyphs again. Any
    // other text goes through drawText (decorations are drawn after the line there).
    constexpr int cSenseEfecte = tllTextLeft | tllTextNoPrefix | tllTextNoClip;
    if ((parFlags | cSenseEfecte) != cSenseEfecte || !(parFlags & tllTextNoClip) || parFont.Underline
        || parFont.StrikeOut)
        return false;
    for (const QChar c : parText)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar(0x9c) || c == QChar::LineSeparator)
            return false;
    return true;
}

QTextLine tLLCanvasPainter::liniaDisposada(FontQt& parFont, const QString& parText)
{
    LiniesDisposades::Clau clau{parFont.IdResolta, fDpiDispositiu.width(), fDpiDispositiu.height(),
                                fPainter.layoutDirection(), parText};
    if (const std::optional<QTextLine> trobada = fLinies.Troba(clau))
        return *trobada;
    // As drawText lays a text out: the painter's font (made for its device), in the painter's
    // direction, one line as wide as Qt's unwrapped text, at the frame's top.
    auto disposicio = std::make_shared<QTextLayout>(parText, fPainter.font());
    QTextOption opcio = disposicio->textOption();
    opcio.setTextDirection(fPainter.layoutDirection());
    opcio.setAlignment(Qt::AlignLeft);
    disposicio->setTextOption(opcio);
    disposicio->setCacheEnabled(true);
    disposicio->beginLayout();
    QTextLine linia = disposicio->createLine();
    linia.setLineWidth(0x01000000);
    linia.setPosition(QPointF(0, 0));
    disposicio->endLayout();
    return fLinies.Desa(std::move(clau), std::move(disposicio));
}

void tLLCanvasPainter::DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                                       int parAngle)
{
    fPainter.save();
    fPainter.setFont(fontDe(parFont).Qt);
    fPainter.setPen(ColorDePlataforma(parFont.Color));
    fPainter.translate(parOrigin);
    fPainter.rotate(-parAngle);
    fPainter.drawText(QPoint(0, 0), parText);
    fPainter.restore();
}

tLLCanvasPainter::FontQt& tLLCanvasPainter::mesuradora(const tLLFont& parFont)
{
    FontQt& font = fontDe(parFont);
    if (!font.Metrics) {
        font.Metrics.emplace(font.Qt, fPainter.device());
        font.Clau = NumeroClauFont(font.Qt.key());
    }
    return font;
}

int tLLCanvasPainter::TextWidth(const QString& parText, const tLLFont& parFont)
{
    FontQt& font = mesuradora(parFont);
    // Every page of a run has a canvas of its own, and the pages of a merged letter measure the
    // same runs of text (each word's start in its line): measured once for them all, bounded.
    constexpr qsizetype cMaxAmplades = 20000;
    static thread_local QHash<ClauAmplada, int> amplades;
    ClauAmplada clau{font.Clau, fDpiDispositiu.width(), fDpiDispositiu.height(), parText};
    if (const auto trobada = amplades.constFind(clau); trobada != amplades.cend())
        return *trobada;
    if (amplades.size() >= cMaxAmplades)
        amplades.clear();
    const int amplada = font.Metrics->horizontalAdvance(parText);
    amplades.insert(std::move(clau), amplada);
    return amplada;
}

QPen tLLCanvasPainter::plomaDe(const tLLPloma& parPloma) const
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    QPen pen(ColorDePlataforma(parPloma.Color));
    pen.setStyle(styles[parPloma.Estil]);
    // Width 0 is Qt's cosmetic one-pixel pen; twips are converted at the device's resolution.
    pen.setWidthF(parPloma.AmpladaTwips <= 0 ? 0.0 : parPloma.AmpladaTwips * DpiX() / 1440.0);
    return pen;
}

namespace {

QBrush pinzellDe(const tLLPinzell& parPinzell)
{
    static const Qt::BrushStyle styles[] = {Qt::NoBrush,         Qt::SolidPattern,  Qt::HorPattern,
                                            Qt::VerPattern,      Qt::FDiagPattern,  Qt::BDiagPattern,
                                            Qt::CrossPattern,    Qt::DiagCrossPattern};
    return QBrush(ColorDePlataforma(parPinzell.Color), styles[parPinzell.Estil]);
}

}  // namespace

void tLLCanvasPainter::DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma)
{
    posaPloma(plomaDe(parPloma));
    fPainter.drawLine(parDe, parA);
}

void tLLCanvasPainter::DrawShape(tLLFormaCanvas parForma, const QRect& parRect, const QSize& parCantonada,
                                 const tLLPloma& parPloma, const tLLPinzell& parPinzell)
{
    posaPloma(plomaDe(parPloma));
    posaPinzell(pinzellDe(parPinzell));
    switch (parForma) {
    case tllFormaRectangle:
        fPainter.drawRect(parRect);
        break;
    case tllFormaRectangleArrodonit:
        // The corner is given as the ellipse's size; Qt takes its radii.
        fPainter.drawRoundedRect(parRect, parCantonada.width() / 2.0, parCantonada.height() / 2.0);
        break;
    case tllFormaEllipse:
        fPainter.drawEllipse(parRect);
        break;
    }
}

void tLLCanvasPainter::DrawPolygon(const QPolygon& parPunts, const tLLPloma& parPloma, const tLLPinzell& parPinzell)
{
    posaPloma(plomaDe(parPloma));
    posaPinzell(pinzellDe(parPinzell));
    fPainter.drawPolygon(parPunts);
}

void tLLCanvasPainter::DrawImage(const QRect& parRect, const QImage& parImatge)
{
    if (parImatge.isNull() || parRect.isEmpty())
        return;
    fPainter.drawImage(parRect, parImatge);
}

int MesuraTexteReal(const QString& parText, const tLLFont& parFont, double parDpi)
{
    // The font's size is in pixels of that resolution, so its metrics are too.
    return QFontMetrics(qfont(parFont, parDpi)).horizontalAdvance(parText);
}

namespace {

void replay(const tLLPaginaGravada& parPagina, double parDpiGravat, QPainter& parPainter,
            const tLLGanxoRegistreTexte& parGanxo)
{
    tLLCanvasPainter canvas(parPainter);
    const double scale = canvas.DpiX() / parDpiGravat;
    auto scaled = [scale](const QRect& r) {
        return QRect(int(std::lround(r.x() * scale)), int(std::lround(r.y() * scale)),
                     int(std::lround(r.width() * scale)), int(std::lround(r.height() * scale)));
    };
    for (const tLLDrawRecord& record : parPagina) {
        if (parGanxo && (record.Type == tLLDrawRecord::Text || record.Type == tLLDrawRecord::RotatedText) &&
            parGanxo(record, scaled(record.Rect), canvas))
            continue;
        switch (record.Type) {
        case tLLDrawRecord::Fill:
            canvas.FillRect(scaled(record.Rect), record.Color);
            break;
        case tLLDrawRecord::Text:
            canvas.DrawText(scaled(record.Rect), record.Texte, record.Font, record.Flags);
            break;
        case tLLDrawRecord::RotatedText:
            canvas.DrawTextRotated(scaled(record.Rect).topLeft(), record.Texte, record.Font, record.Angle);
            break;
        case tLLDrawRecord::Line: {
            const QPoint from(int(std::lround(record.Rect.left() * scale)), int(std::lround(record.Rect.top() * scale)));
            const QPoint to(int(std::lround(record.Rect.right() * scale)), int(std::lround(record.Rect.bottom() * scale)));
            canvas.DrawLine(from, to, record.Ploma);
            break;
        }
        case tLLDrawRecord::Shape:
            canvas.DrawShape(record.Forma, scaled(record.Rect), scaled(QRect(QPoint(), record.Cantonada)).size(),
                             record.Ploma, record.Pinzell);
            break;
        case tLLDrawRecord::Polygon: {
            QPolygon points;
            for (const QPoint& p : record.Punts)
                points << QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale)));
            canvas.DrawPolygon(points, record.Ploma, record.Pinzell);
            break;
        }
        case tLLDrawRecord::Image:
            canvas.DrawImage(scaled(record.Rect), record.Imatge);
            break;
        }
    }
}

}  // namespace

void ReprodueixPagina(const tLLPaginaGravada& parPagina, double parDpiGravat, QPainter& parPainter,
                      const tLLGanxoRegistreTexte& parGanxo)
{
    // The caller's font, pen and brush come back when the page is drawn.
    parPainter.save();
    replay(parPagina, parDpiGravat, parPainter, parGanxo);
    parPainter.restore();
}

void ReprodueixPagina(const tLLPaginaGravada& parPagina, double parDpiGravat, QPainter& parPainter)
{
    ReprodueixPagina(parPagina, parDpiGravat, parPainter, {});
}
