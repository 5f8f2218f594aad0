// Draws the tax program's tile glyphs ("BOTON20" ... "BOTON40", 24x24) and menu images
// ("MENU20" ... "MENU40", 16x16) into a folder, in the plain set (NAME.png, flat colours) and
// the high-colour set (XNAME.png, smooth drawing), as the framework's picture tool does for its
// own. Run by hand when a tile is added; the pictures are kept in tax/shell/images.
//   DrawTaxImages <output folder>
#include "ButtonImages.h"
#include "M72.Finestres.Icons.h"
#include "TaxMainWindowRules.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>

namespace {

// Chooses which drawing dibuixaGlyph makes. Only Declaracio also needs a model number; the other
// shapes are complete without one.
enum class Glyph { Declaracio, Formularis, Empreses, Percepcions, Moduls, SII };

// A default-constructed value is a return sheet with no number. Model is read only when Forma is
// Declaracio, so the other cases leave it empty.
struct Dibuix {
    Glyph Forma = Glyph::Declaracio;
    QString Model;  // the return's model number
};

// What a picture shows, from the menu item its tile runs.
Dibuix dibuixDeComanda(int parComanda)
{
    // The first item that has the tag and is also recognised decides the picture. An item with the
    // right tag but no known caption or name does not end the search; later items and menus are
    // still tried.
    for (const tTXMenuPrograma& menu : DonaMenusTX())
        for (const tM72ItemMenu& item : menu.Items) {
            if (item.Tag != parComanda)
                continue;
            // Takes everything after the first space as the number: "Declaración 303" gives "303".
            if (item.Caption.startsWith(QStringLiteral("Declaración ")))
                return {Glyph::Declaracio, item.Caption.section(u' ', 1)};
            if (item.Nom == u"FormulariosC")
                return {Glyph::Formularis, {}};
            if (item.Nom == u"EmpresasC")
                return {Glyph::Empreses, {}};
            if (item.Nom == u"PercepcionesSIRPF2")
                return {Glyph::Percepcions, {}};
            if (item.Nom == u"CalculodeModulosP")
                return {Glyph::Moduls, {}};
            if (item.Nom == u"SII")
                return {Glyph::SII, {}};
        }
    // No item matched: the picture is still made, as a green sheet. At 24 pixels it carries the
    // question mark; at 16 the digit drawing skips it and the sheet stays without a number.
    return {Glyph::Declaracio, QStringLiteral("?")};
}

QBrush relleu(const QColor& parColor, const QRectF& parRect, bool parAlta)
{
    // The plain set takes the colour as it is; the high-colour set shades it from a lighter tone
    // at the top of parRect to the colour itself at the bottom. parRect must therefore be in the
    // same 24-unit coordinates as the shape being filled.
    if (!parAlta)
        return QBrush(parColor);
    QLinearGradient gradient(parRect.topLeft(), parRect.bottomLeft());
    gradient.setColorAt(0, parColor.lighter(150));
    gradient.setColorAt(1, parColor);
    return QBrush(gradient);
}

QFont lletra(int parPixels, bool parAlta, bool parEstreta = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Sized in pixels, not points, so the result does not depend on the resolution of the screen.
    font.setPixelSize(parPixels);
    if (parEstreta)
        font.setStretch(QFont::Condensed);
    font.setStyleStrategy(parAlta ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

// Text on the 24-unit grid drawn in device pixels, so that the small menu images get a font
// of whole pixels instead of a scaled one.
void dibuixaText(QPainter& p, const QRectF& parRect, int parPixels, bool parAlta, bool parEstreta, const QString& parText)
{
    // The rectangle has to be mapped before the transform is reset, or the text would land at its
    // 24-unit position on a 16-pixel image. The pen is left alone, so the text takes the colour
    // the caller set.
    const QTransform escala = p.transform();
    const QRectF rect = escala.mapRect(parRect);
    p.save();
    p.resetTransform();
    // The size is cut to whole pixels and never goes below 6: 10 units stay 10 on a 24-pixel
    // image, and on a 16-pixel one 10 * 16 / 24 = 6.67 becomes 6.
    p.setFont(lletra(std::max(int(parPixels * escala.m11()), 6), parAlta, parEstreta));
    p.drawText(rect, Qt::AlignCenter, parText);
    p.restore();
}

// A model number in the small menu images: digits of three by five pixels, which stay legible
// where no font does.
void dibuixaXifresPixel(QPainter& p, const QRectF& parRect, const QString& parXifres)
{
    // Indexed by digit, then by row from the top; each '#' is one painted pixel.
    static const char* const xifres[10][5] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
        {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
        {"###", "#.#", "###", "..#", "###"}};
    const QRectF rect = p.transform().mapRect(parRect);
    // Each digit takes three columns and a gap, less the gap after the last: three digits need 3 *
    // 4 - 1 = 11 pixels.
    const int amplada = int(parXifres.size()) * 4 - 1;
    // Rounded to whole pixels so that the one-pixel squares stay sharp. For the return sheet at 16
    // pixels the centre is at 14.5 * 16 / 24 = 9.67, so the rows start at y = 7.
    const int x0 = qRound(rect.center().x() - amplada / 2.0), y0 = qRound(rect.center().y() - 2.5);
    p.save();
    p.resetTransform();
    const QColor color = p.pen().color();
    for (qsizetype i = 0; i < parXifres.size(); ++i) {
        const int xifra = parXifres.at(i).digitValue();
        // digitValue is -1 for anything but a digit, which would index outside the table. The
        // skipped character still keeps its four columns, since positions come from i.
        if (xifra < 0)
            continue;
        for (int fila = 0; fila < 5; ++fila)
            for (int columna = 0; columna < 3; ++columna)
                if (xifres[xifra][fila][columna] == '#')
                    p.fillRect(x0 + int(i) * 4 + columna, y0 + fila, 1, 1, color);
    }
    p.restore();
}

// A sheet with a folded corner and a coloured band at its top: the return forms.
void dibuixaFull(QPainter& p, const QColor& parBanda, bool parAlta)
{
    QPainterPath full;
    full.moveTo(3.5, 1.5);
    full.lineTo(16, 1.5);
    full.lineTo(20.5, 6);
    full.lineTo(20.5, 22.5);
    full.lineTo(3.5, 22.5);
    full.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(full);
    // Without a pen the band gets no border of its own; it is drawn just inside the outline and
    // ends before the fold at x = 16.
    p.setPen(Qt::NoPen);
    p.setBrush(relleu(parBanda, QRectF(4, 2, 12, 4), parAlta));
    p.drawRect(QRectF(4.1, 2.1, 11.5, 3.8));
    // The pen and brush set here stay on the painter after the call, so callers set their own
    // before drawing on the sheet.
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(QColor(220, 220, 230));
    p.drawPolygon(QPolygonF({QPointF(16, 1.5), QPointF(16, 6), QPointF(20.5, 6)}));
}

void dibuixaGlyph(QPainter& p, const Dibuix& parDibuix, bool parAlta)
{
    const QColor blau(20, 80, 170), verd(0, 120, 60), lila(120, 50, 140), taronja(210, 120, 0);
    switch (parDibuix.Forma) {
    case Glyph::Declaracio: {
        // The model number fills the sheet: periodic returns blue, annual ones green, the
        // company tax purple.
        static const QStringList periodiques{"111", "115", "123", "130", "131", "202", "303"};
        // Any model that is neither 200 nor in the list comes out green, the unknown "?" included.
        const QColor color = parDibuix.Model == u"200" ? lila : periodiques.contains(parDibuix.Model) ? blau : verd;
        dibuixaFull(p, color, parAlta);
        p.setPen(color.darker(130));
        // The horizontal scale tells the two sizes apart: 16 / 24 is below 1 and takes the pixel
        // digits, 24 / 24 is exactly 1 and takes the font.
        if (p.transform().m11() < 1)
            dibuixaXifresPixel(p, QRectF(3.5, 7, 17, 15), parDibuix.Model);
        else
            dibuixaText(p, QRectF(1, 7, 22, 15), 10, parAlta, true, parDibuix.Model);
        break;
    }
    case Glyph::Formularis: {  // a sheet with check marks on its lines
        dibuixaFull(p, taronja, parAlta);
        for (int i = 0; i < 3; ++i) {
            const qreal y = 10 + i * 4.2;
            p.setPen(QPen(verd, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(5.5, y), QPointF(7, y + 1.6), QPointF(9.5, y - 1.6)}));
            p.setPen(QPen(QColor(120, 120, 140), 1.2));
            p.drawLine(QPointF(11, y), QPointF(18.5, y));
        }
        break;
    }
    case Glyph::Empreses: {  // two buildings with their windows
        p.setPen(QPen(QColor(40, 40, 60), 1.2));
        const QRectF alt(3.5, 2.5, 10, 20), baix(13.5, 9.5, 7, 13);
        p.setBrush(relleu(QColor(150, 90, 50), alt, parAlta));
        p.drawRect(alt);
        p.setBrush(relleu(QColor(110, 110, 130), baix, parAlta));
        p.drawRect(baix);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 120));
        for (int fila = 0; fila < 4; ++fila)
            for (int columna = 0; columna < 2; ++columna)
                p.drawRect(QRectF(5.5 + columna * 4, 4.5 + fila * 3.8, 2.4, 2.2));
        for (int fila = 0; fila < 2; ++fila)
            p.drawRect(QRectF(15.5, 11.5 + fila * 3.8, 3, 2.2));
        // The door comes after the windows because it slightly overlaps the lowest row, which
        // reaches y = 18.1.
        p.setBrush(QColor(60, 40, 20));
        p.drawRect(QRectF(7.5, 18, 2.5, 4.5));
        break;
    }
    case Glyph::Percepcions: {  // a person and a coin
        p.setPen(QPen(QColor(40, 40, 60), 1.2));
        // One rectangle covers head and body, so the shading runs on from one to the other instead
        // of starting again.
        p.setBrush(relleu(blau, QRectF(1.5, 2, 12, 20), parAlta));
        p.drawEllipse(QRectF(4.5, 2, 7, 7));
        QPainterPath cos;
        cos.moveTo(1.5, 21.5);
        cos.cubicTo(1.5, 11, 14.5, 11, 14.5, 21.5);
        cos.closeSubpath();
        p.drawPath(cos);
        // Drawn after the body, which it partly covers on the right.
        const QRectF moneda(11.5, 10.5, 11, 11);
        p.setBrush(relleu(QColor(230, 170, 0), moneda, parAlta));
        p.setPen(QPen(QColor(150, 100, 0), 1.2));
        p.drawEllipse(moneda);
        p.setPen(QColor(110, 70, 0));
        dibuixaText(p, moneda, 9, parAlta, false, QStringLiteral("€"));
        break;
    }
    case Glyph::Moduls: {  // a sheet with a small calculator on it
        dibuixaFull(p, verd, parAlta);
        const QRectF calculadora(7.5, 8.5, 11, 13);
        p.setPen(QPen(QColor(40, 40, 60), 1));
        p.setBrush(relleu(QColor(80, 80, 90), calculadora, parAlta));
        p.drawRoundedRect(calculadora, 1.5, 1.5);
        p.setBrush(QColor(170, 220, 170));
        p.drawRect(QRectF(9, 10, 8, 3));
        p.setPen(Qt::NoPen);
        for (int fila = 0; fila < 2; ++fila)
            for (int columna = 0; columna < 3; ++columna) {
                // The last key of the lower row is orange, the rest light grey.
                p.setBrush(columna == 2 && fila == 1 ? QColor(230, 120, 40) : QColor(235, 235, 235));
                p.drawRect(QRectF(9 + columna * 2.8, 14.5 + fila * 3.2, 2, 2.2));
            }
        break;
    }
    case Glyph::SII: {  // the letters on a rounded badge
        const QRectF placa(1.5, 4.5, 21, 15);
        p.setPen(QPen(QColor(20, 40, 90), 1.2));
        p.setBrush(relleu(QColor(30, 110, 190), placa, parAlta));
        p.drawRoundedRect(placa, 3, 3);
        p.setPen(Qt::white);
        dibuixaText(p, placa, 10, parAlta, false, QStringLiteral("SII"));
        break;
    }
    }
}

QImage dibuixaImatge(const Dibuix& parDibuix, int parMida, bool parAlta)
{
    QImage imatge(parMida, parMida, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting; what the glyph
    // leaves uncovered stays transparent.
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, parAlta);
    p.setRenderHint(QPainter::TextAntialiasing, parAlta);
    // Lets every glyph be drawn in 24 units whatever the image size. The text functions and the
    // choice of digits read this scale back from the painter.
    p.scale(parMida / 24.0, parMida / 24.0);
    dibuixaGlyph(p, parDibuix, parAlta);
    return imatge;
}

bool desa(const QDir& parSortida, const QString& parNom, const Dibuix& parDibuix, int parMida)
{
    // The plain picture is written first; if that fails, the high-colour one is not tried.
    return dibuixaImatge(parDibuix, parMida, false).save(parSortida.filePath(parNom + QStringLiteral(".png")))
        && dibuixaImatge(parDibuix, parMida, true).save(parSortida.filePath(u'X' + parNom + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is created, which is when Qt picks its platform;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "DrawTaxImages <output folder>\n";
        return 2;
    }
    QDir sortida(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with any missing parents. The result is not checked here: if the
    // folder cannot be made, the first save fails and the run ends with 1.
    sortida.mkpath(QStringLiteral("."));
    for (const tM72DeficinioIcono& definicio : DonaDefinicionsIconesTX()) {
        const Dibuix dibuix = dibuixDeComanda(definicio.TagAccess);
        // The same drawing is saved at both sizes, four files per tile. The first failure stops
        // the run, leaving the pictures already written.
        if (!desa(sortida, NomGlyphTile(definicio.NumeroBitmap), dibuix, 24)
            || !desa(sortida, NomImatgeMenu(definicio.NumeroBitmap), dibuix, 16))
            return 1;
    }
    return 0;
}
