/*
 * Spreads long runs of text over their frames, records drawing calls as page records, and turns
 * recorded pages into bytes and back. The spreading needs nothing but TextWidth and DrawText, so
 * on the recording canvas a spread word becomes a record of its own. Writers and readers come in
 * pairs that must keep the same field order and widths, because the bytes carry no field names.
 * Readers report trouble through the stream's status, which LlegeixPaginaBytes tests after each
 * record. The caller runs PreparaStreamPagina on the stream first, as the page functions do not do
 * it themselves.
 */
#include "Llistats.Motor.Canvas.h"

#include "Llistats.Motor.Definicions.h"

#include <QStringList>

#include <cmath>

std::optional<QList<tLLParaula>> tLLCanvas::ParaulesRepartides(int parAmplada, const QString& parText,
                                                               const tLLFont& parFont)
{
    const int full = TextWidth(parText, parFont);
    if (full <= parAmplada || !parText.contains(u' '))
        return std::nullopt;
    QList<tLLParaula> words;
    // Below 1 here, since the run is wider than the room. With 80 pixels for a run of 100, a word
    // whose preceding text measures 50 starts at pixel 40.
    const double share = double(parAmplada) / full;
    qsizetype start = 0;
    while (start < parText.size()) {
        qsizetype end = parText.indexOf(u' ', start);
        if (end < 0)
            end = parText.size();
        // Two blanks in a row, or one at the start, give an empty piece that is skipped. Its width
        // still counts, because the text before a word is measured with its blanks.
        if (end > start)
            words.append({start, end - start, int(std::lround(TextWidth(parText.left(start), parFont) * share))});
        start = end + 1;
    }
    return words;
}

void tLLCanvas::DrawTextRepartit(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags)
{
    // An empty optional and an empty list differ: the first draws the run whole, the second draws
    // nothing.
    const std::optional<QList<tLLParaula>> words = ParaulesRepartides(parRect.width(), parText, parFont);
    if (!words) {
        DrawText(parRect, parText, parFont, parFlags);
        return;
    }
    // A run of blanks alone that does not fit draws nothing, not even its underline.
    for (const tLLParaula& word : *words)
        DrawText(QRect(QPoint(parRect.left() + word.X, parRect.top()), parRect.bottomRight()),
                 parText.mid(word.Inici, word.Llargada), parFont, parFlags);
}

tLLCanvasGravador::tLLCanvasGravador(double parDpi, Mesura parMesura) : fDpi(parDpi), fMesura(std::move(parMesura)) {}

// Like the other recording methods, fills in the fields its kind uses and leaves the rest at their
// defaults, so equal calls give records that compare equal.
void tLLCanvasGravador::FillRect(const QRect& parRect, quint32 parColor)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Fill;
    record.Rect = parRect;
    record.Color = parColor;
    fRegistres.push_back(std::move(record));
}

void tLLCanvasGravador::DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Text;
    record.Rect = parRect;
    record.Texte = parText;
    record.Font = parFont;
    record.Flags = parFlags;
    fRegistres.push_back(std::move(record));
}

void tLLCanvasGravador::DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                                        int parAngle)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::RotatedText;
    // A rotated text has no frame, so the origin serves as both corners and is read back as the
    // top left one.
    record.Rect = QRect(parOrigin, parOrigin);
    record.Texte = parText;
    record.Font = parFont;
    record.Angle = parAngle;
    fRegistres.push_back(std::move(record));
}

int tLLCanvasGravador::TextWidth(const QString& parText, const tLLFont& parFont)
{
    // Without a measure the std::function is empty and tests false. The estimate then gives 3
    // characters at 10 points and 96 per inch 3 * 10 * 96 / 72 / 2 = 20 pixels.
    if (fMesura)
        return fMesura(parText, parFont, fDpi);
    return int(std::lround(parText.size() * parFont.Size * fDpi / 72.0 / 2.0));
}

void tLLCanvasGravador::DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Line;
    // The corners are kept in the order given, not normalized, so a line drawn leftwards or
    // upwards keeps its direction and the rectangle may have a negative width or height.
    record.Rect = QRect(parDe, parA);
    record.Ploma = parPloma;
    fRegistres.push_back(std::move(record));
}

void tLLCanvasGravador::DrawShape(tLLFormaCanvas parForma, const QRect& parRect, const QSize& parCantonada,
                                  const tLLPloma& parPloma, const tLLPinzell& parPinzell)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Shape;
    record.Forma = parForma;
    record.Rect = parRect;
    record.Cantonada = parCantonada;
    record.Ploma = parPloma;
    record.Pinzell = parPinzell;
    fRegistres.push_back(std::move(record));
}

void tLLCanvasGravador::DrawPolygon(const QPolygon& parPunts, const tLLPloma& parPloma, const tLLPinzell& parPinzell)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Polygon;
    record.Rect = parPunts.boundingRect();
    record.Punts = parPunts;
    record.Ploma = parPloma;
    record.Pinzell = parPinzell;
    fRegistres.push_back(std::move(record));
}

void tLLCanvasGravador::DrawImage(const QRect& parRect, const QImage& parImatge)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Image;
    record.Rect = parRect;
    record.Imatge = parImatge;
    fRegistres.push_back(std::move(record));
}

// Follows recording order. A run that DrawTextRepartit spread comes out as one entry per word, so
// a search for a phrase cannot expect it in a single entry.
QStringList tLLCanvasGravador::Textos() const
{
    QStringList texts;
    for (const tLLDrawRecord& record : fRegistres)
        if (record.Type == tLLDrawRecord::Text || record.Type == tLLDrawRecord::RotatedText)
            texts << record.Texte;
    return texts;
}

// --- Byte form of recorded pages


bool operator==(const tLLDrawRecord& parA, const tLLDrawRecord& parB)
{
    // All fields count, even those the kind does not use. A field added to the record has to be
    // added here too, or differences in it go unnoticed.
    return parA.Type == parB.Type && parA.Rect == parB.Rect && parA.Texte == parB.Texte && parA.Font == parB.Font &&
           parA.Flags == parB.Flags && parA.Angle == parB.Angle && parA.Color == parB.Color &&
           parA.Ploma == parB.Ploma && parA.Pinzell == parB.Pinzell && parA.Forma == parB.Forma &&
           parA.Cantonada == parB.Cantonada && parA.Punts == parB.Punts && parA.Imatge == parB.Imatge;
}

namespace {

// A record cannot be longer than this many points or text characters: a damaged file must
// not make the reader allocate gigabytes.
constexpr qint32 cMaxElements = 16 * 1024 * 1024;

void escriuRect(QDataStream& s, const QRect& r)
{
    // Edges are stored instead of width and height, which brings back a line's reversed corners
    // exactly.
    s << qint32(r.left()) << qint32(r.top()) << qint32(r.right()) << qint32(r.bottom());
}

QRect llegeixRect(QDataStream& s)
{
    qint32 l = 0, t = 0, r = 0, b = 0;
    s >> l >> t >> r >> b;
    return QRect(QPoint(l, t), QPoint(r, b));
}

void escriuTexte(QDataStream& s, const QString& t)
{
    // The count written is of UTF-8 bytes, not characters: "é" is stored as 2 and then two bytes.
    // Raw writing keeps the stream from adding a length of its own.
    const QByteArray utf8 = t.toUtf8();
    s << qint32(utf8.size());
    s.writeRawData(utf8.constData(), int(utf8.size()));
}

QString llegeixTexte(QDataStream& s)
{
    qint32 n = 0;
    s >> n;
    // Tested before the buffer is allocated, as the count comes straight from the file. The limit
    // applies to bytes here.
    if (n < 0 || n > cMaxElements) {
        s.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    QByteArray utf8(n, Qt::Uninitialized);
    if (s.readRawData(utf8.data(), n) != n) {
        s.setStatus(QDataStream::ReadPastEnd);
        return {};
    }
    return QString::fromUtf8(utf8);
}

void escriuFont(QDataStream& s, const tLLFont& f)
{
    escriuTexte(s, f.Name);
    s << qint32(f.Size) << quint8(f.Bold) << quint8(f.Italic) << quint8(f.Underline) << quint8(f.StrikeOut)
      << quint32(f.Color);
}

tLLFont llegeixFont(QDataStream& s)
{
    tLLFont f;
    f.Name = llegeixTexte(s);
    // Values are read into locals of fixed width because the stream picks how many bytes to take
    // from the variable's type; these must match what escriuFont wrote.
    qint32 size = 0;
    quint8 b = 0, i = 0, u = 0, so = 0;
    quint32 color = 0;
    s >> size >> b >> i >> u >> so >> color;
    f.Size = size;
    f.Bold = b;
    f.Italic = i;
    f.Underline = u;
    f.StrikeOut = so;
    f.Color = color;
    return f;
}

void escriuPloma(QDataStream& s, const tLLPloma& p)
{
    s << quint32(p.Color) << qint32(p.AmpladaTwips) << quint8(p.Estil);
}

tLLPloma llegeixPloma(QDataStream& s)
{
    tLLPloma p;
    quint32 color = 0;
    qint32 amplada = 0;
    quint8 estil = 0;
    s >> color >> amplada >> estil;
    p.Color = color;
    p.AmpladaTwips = amplada;
    // A style beyond the last one becomes 0, a solid pen, so the enum never holds an undeclared
    // value. The stream's status stays good: the byte count is unaffected and the rest of the page
    // can still be read.
    p.Estil = static_cast<tLLEstilPloma>(estil <= tllPlomaTrazoPuntPunt ? estil : 0);
    return p;
}

void escriuPinzell(QDataStream& s, const tLLPinzell& p)
{
    s << quint32(p.Color) << quint8(p.Estil);
}

tLLPinzell llegeixPinzell(QDataStream& s)
{
    tLLPinzell p;
    quint32 color = 0;
    quint8 estil = 0;
    s >> color >> estil;
    p.Color = color;
    // Falls back in the same way as the pen's style, here to the empty brush.
    p.Estil = static_cast<tLLEstilPinzell>(estil <= tllPinzellCreuDiagonal ? estil : 0);
    return p;
}

}  // namespace

void PreparaStreamPagina(QDataStream& parStream)
{
    // QDataStream is big-endian unless told otherwise. The version is pinned because it governs
    // how Qt types such as QImage are laid out, and the precision because the page's resolution is
    // a double of 8 bytes. Changing one of these makes pages already written unreadable.
    parStream.setByteOrder(QDataStream::LittleEndian);
    parStream.setVersion(QDataStream::Qt_6_4);
    parStream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void EscriuRegistreBytes(QDataStream& parDesti, const tLLDrawRecord& parRegistre)
{
    QDataStream& s = parDesti;
    const tLLDrawRecord& r = parRegistre;
    switch (r.Type) {
    case tLLDrawRecord::Fill:
        // The kind byte is written inside each case, not before the switch, so a kind without a
        // case raises the error with nothing of it in the stream. A fill takes 1 + 16 + 4 = 21
        // bytes.
        s << quint8(r.Type);
        escriuRect(s, r.Rect);
        s << quint32(r.Color);
        return;
    case tLLDrawRecord::Text:
        s << quint8(r.Type);
        escriuRect(s, r.Rect);
        escriuTexte(s, r.Texte);
        escriuFont(s, r.Font);
        s << qint32(r.Flags);
        return;
    case tLLDrawRecord::RotatedText:
        s << quint8(r.Type);
        escriuRect(s, r.Rect);
        escriuTexte(s, r.Texte);
        escriuFont(s, r.Font);
        s << qint32(r.Angle);
        return;
    case tLLDrawRecord::Line:
        s << quint8(r.Type);
        escriuRect(s, r.Rect);
        escriuPloma(s, r.Ploma);
        return;
    case tLLDrawRecord::Shape:
        // The form goes ahead of the rectangle, unlike the fields of the other kinds; the reader
        // takes it in that order.
        s << quint8(r.Type) << quint8(r.Forma);
        escriuRect(s, r.Rect);
        s << qint32(r.Cantonada.width()) << qint32(r.Cantonada.height());
        escriuPloma(s, r.Ploma);
        escriuPinzell(s, r.Pinzell);
        return;
    case tLLDrawRecord::Polygon:
        s << quint8(r.Type) << qint32(r.Punts.size());
        for (const QPoint& p : r.Punts)
            s << qint32(p.x()) << qint32(p.y());
        escriuPloma(s, r.Ploma);
        escriuPinzell(s, r.Pinzell);
        return;
    case tLLDrawRecord::Image:
        s << quint8(r.Type);
        escriuRect(s, r.Rect);
        // Qt's own image stream form (PNG inside), which reads back pixel for pixel.
        s << r.Imatge;
        return;
    }
    throw ELLError(QStringLiteral("LL: registro de página de tipo %1 sin forma en bytes").arg(int(r.Type)));
}

tLLDrawRecord LlegeixRegistreBytes(QDataStream& parOrigen)
{
    QDataStream& s = parOrigen;
    tLLDrawRecord r;
    quint8 tipus = 0;
    s >> tipus;
    // An unknown kind cannot be skipped, since its length is unknown, so the stream is marked
    // corrupt. The record returned after a failure is incomplete, and the caller must look at the
    // status before using it.
    if (tipus >= tLLDrawRecord::NumKinds) {
        s.setStatus(QDataStream::ReadCorruptData);
        return r;
    }
    r.Type = static_cast<tLLDrawRecord::Kind>(tipus);
    switch (r.Type) {
    case tLLDrawRecord::Fill: {
        r.Rect = llegeixRect(s);
        quint32 color = 0;
        s >> color;
        r.Color = color;
        break;
    }
    case tLLDrawRecord::Text:
    case tLLDrawRecord::RotatedText: {
        r.Rect = llegeixRect(s);
        r.Texte = llegeixTexte(s);
        r.Font = llegeixFont(s);
        // Both text kinds share one layout; the last number is the flags for plain text and the
        // angle for rotated text.
        qint32 valor = 0;
        s >> valor;
        (r.Type == tLLDrawRecord::Text ? r.Flags : r.Angle) = valor;
        break;
    }
    case tLLDrawRecord::Line:
        r.Rect = llegeixRect(s);
        r.Ploma = llegeixPloma(s);
        break;
    case tLLDrawRecord::Shape: {
        quint8 forma = 0;
        s >> forma;
        r.Forma = static_cast<tLLFormaCanvas>(forma <= tllFormaEllipse ? forma : 0);
        r.Rect = llegeixRect(s);
        qint32 w = 0, h = 0;
        s >> w >> h;
        r.Cantonada = QSize(w, h);
        r.Ploma = llegeixPloma(s);
        r.Pinzell = llegeixPinzell(s);
        break;
    }
    case tLLDrawRecord::Polygon: {
        qint32 n = 0;
        s >> n;
        if (n < 0 || n > cMaxElements) {
            s.setStatus(QDataStream::ReadCorruptData);
            return r;
        }
        r.Punts.reserve(n);
        // Stops at the first failed read, so a count larger than the data does not fill the
        // polygon with zero points.
        for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            qint32 x = 0, y = 0;
            s >> x >> y;
            r.Punts << QPoint(x, y);
        }
        r.Ploma = llegeixPloma(s);
        r.Pinzell = llegeixPinzell(s);
        break;
    }
    case tLLDrawRecord::Image:
        r.Rect = llegeixRect(s);
        s >> r.Imatge;
        break;
    }
    return r;
}

void EscriuPaginaBytes(QDataStream& parDesti, const tLLPaginaGravada& parPagina, double parDpi)
{
    // The count goes first so the reader knows where the page ends without a closing mark. An
    // empty page takes 8 + 4 = 12 bytes.
    parDesti << parDpi << qint32(parPagina.size());
    for (const tLLDrawRecord& registre : parPagina)
        EscriuRegistreBytes(parDesti, registre);
}

bool LlegeixPaginaBytes(QDataStream& parOrigen, tLLPaginaGravada& parPagina, double& parDpi)
{
    // Cleared before reading, so no failure leaves old records behind. parDpi is overwritten even
    // when the result is false. A count of zero is a valid empty page.
    parPagina.clear();
    qint32 n = 0;
    parOrigen >> parDpi >> n;
    if (parOrigen.status() != QDataStream::Ok || n < 0 || n > cMaxElements)
        return false;
    parPagina.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        parPagina.push_back(LlegeixRegistreBytes(parOrigen));
        // Checked record by record: a bad one gives up the whole page, because what follows it no
        // longer lines up.
        if (parOrigen.status() != QDataStream::Ok) {
            parPagina.clear();
            return false;
        }
    }
    return true;
}
