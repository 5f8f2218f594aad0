// Draws the framework's standard button pictures into a folder: the plain set (NAME.png, flat
// sixteen-colour drawing) and the high-colour set (XNAME.png, smooth drawing). Run by hand
// when a picture is added (the main window's tile glyphs, help glyphs, logos and menu images
// too); the pictures are kept in the source tree as Qt resources.
//   DrawButtonImages <output folder>
#include "ButtonImages.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace {

// Cancel and Creu are separate values although dibuixaForma strokes the same cross for both. A new
// value needs its own case there; without one the switch matches nothing and the button comes out
// blank, or with just the halo in the high-colour set.
enum class Forma { Text, Esquerra, Dreta, Amunt, Avall, Accepta, Cancel, Creu, Mes, Menys, Lupa, Full, Impressora,
                   Miniatures, Bafarada };

// Carries what dibuixDe decides to dibuixaForma. The text is read for Forma::Text alone and stays
// empty for the other shapes; the "i" of Bafarada is fixed in its own case.
struct Dibuix {
    Forma forma = Forma::Text;
    QString text;
    QColor color;
};

// Tries its tests in order and the first match wins: named pictures and families first, then the
// caption table. An unknown name is not an error: it reaches the last line and gets its first two
// letters in grey, so a BOTO_ picture left out here shows "BO" instead of stopping the run.
Dibuix dibuixDe(const QString& nom)
{
    const QColor blau(0, 70, 170), verd(0, 128, 0), vermell(192, 0, 0), taronja(210, 110, 0),
        lila(128, 0, 128), gris(96, 96, 96), turquesa(0, 128, 128);
    // The suffix test takes in a whole family: whatever stands before _ANTERIOR, the picture is
    // the same blue arrow.
    if (nom == u"BOTOANTERIOR" || nom.endsWith(u"_ANTERIOR")) return {Forma::Esquerra, {}, blau};
    if (nom == u"BOTOSIGUIENTE" || nom.endsWith(u"_SEGUENT")) return {Forma::Dreta, {}, blau};
    if (nom == u"BOTO_ARRIBA" || nom == u"B2L_REPAG") return {Forma::Amunt, {}, blau};
    if (nom == u"BOTO_ABAJO" || nom == u"B2L_AVPAG") return {Forma::Avall, {}, blau};
    if (nom == u"BOTO_DEL") return {Forma::Creu, {}, vermell};
    if (nom == u"BOTO_ESC_SALIR") return {Forma::Text, QStringLiteral("Sal"), vermell};
    if (nom == u"BOTO_LLARG_OK" || nom == u"BOTO_INT_ACEPTAR") return {Forma::Accepta, {}, verd};
    if (nom == u"BOTO_LLARG_CANCEL" || nom == u"BOTO_INI_CANCELAR" || nom == u"BOTO_INI_CANC_CAMP")
        return {Forma::Cancel, {}, vermell};
    if (nom == u"BOTO_LLARG_RETRY") return {Forma::Text, QStringLiteral("↻"), taronja};
    if (nom == u"BOTO_LLARG_PRN" || nom == u"BOTO_INT_IMPRIMIR" || nom == u"BOTO_FIN_IMPRES")
        return {Forma::Impressora, {}, gris};
    if (nom == u"BOTO_SIGNE_+") return {Forma::Mes, {}, verd};
    if (nom == u"BOTO_SIGNE_-") return {Forma::Menys, {}, vermell};
    if (nom == u"IMATGE_BUSCAR" || nom == u"BOTO_F3") return {Forma::Lupa, {}, blau};
    if (nom == u"BOTO_F3_DESACTIVAR") return {Forma::Lupa, {}, gris};
    if (nom.startsWith(u"BOTO_REDEF") || nom == u"BOTO_F4_FITXA") return {Forma::Full, {}, lila};
    // The preview's switches: the "BLANC" picture is the same drawing in grey (switched off).
    if (nom.startsWith(u"BOTOTHUMBS")) return {Forma::Miniatures, {}, nom.endsWith(u"BLANC") ? gris : blau};
    if (nom.startsWith(u"BOTOHINT")) return {Forma::Bafarada, {}, nom.endsWith(u"BLANC") ? gris : taronja};
    struct Etiqueta { const char* nom; const char* text; };
    // Matched on the whole name, so BOTO_F2 does not swallow BOTO_F2_ORDRE, and as no name appears
    // twice the order of the rows has no effect. The captions go through fromUtf8 because some
    // hold signs outside ASCII, such as "≡" and "□".
    static const Etiqueta etiquetes[] = {
        {"BOTO_F1", "?"}, {"BOTO_F2", "F2"}, {"BOTO_F2_EMAILFAX", "@"}, {"BOTO_F2_ORDRE", "Ord"},
        {"BOTO_F2_CORRECTOR", "abc"}, {"BOTO_F4", "F4"}, {"BOTO_F4_EXPORTAR", "Exp"},
        {"BOTO_F4_MANTENIMENT", "Man"}, {"BOTO_F4_PROCES", "Pro"}, {"BOTO_F4_GRUPOBUSCA", "G"},
        {"BOTO_F4_CANCELAGRUPOBUSCA", "G-"}, {"BOTO_FIN_CARTA", "Ct"}, {"BOTO_FIN_EMAIL", "@"},
        {"BOTO_FIN_FAX", "Fx"}, {"BOTO_FIN_FINAL", ">|"}, {"BOTO_FIN_GRAVAR", "Gr"},
        {"BOTO_FIN_PRESENTAR", "AE"}, {"BOTO_FIN_SERIEFAX", "Fx+"}, {"BOTO_FIN_SERIEEMAIL", "@+"},
        {"BOTO_FIN_ULTIM", ">|"}, {"BOTO_INI_MODIFICAR", "Mod"}, {"BOTO_INI_PRIMER", "|<"},
        {"BOTO_INI_RECTIFICAR", "Rec"}, {"BOTO_INS_COPIAR", "Cp"}, {"BOTO_INS_PEGAR", "Pg"},
        {"BOTO_INS_RECTIFICAR", "Rec"}, {"BOTO_INS_REFERENCIA", "Ref"}, {"BOTO_INT_ENVIA", "Env"},
        {"BOTO_INT_GRAVAR", "Gr"}, {"BOTO_INT_PANTALLA", "Pan"}, {"BOTO_PREVIEW_AMPLADA", "<->"},
        {"BOTO_PREVIEW_CONFIG", "Cf"}, {"BOTO_PREVIEW_FGRAN", "A+"}, {"BOTO_PREVIEW_FPETIT", "A-"},
        {"BOTO_PREVIEW_PLANA", "Pl"}, {"BOTO_PREVIEW_PRIMER", "|<"}, {"BOTO_PREVIEW_REAL", "1:1"},
        {"BOTO_PREVIEW_ULTIM", ">|"}, {"BOTOCATALA", "CA"}, {"BOTOESPANYOL", "ES"}, {"BOTOANGLES", "EN"},
        {"BOTOID4", "4"}, {"BOTOID5", "5"}, {"BOTOID6", "6"}, {"BOTO_CONFIG", "Cf"}, {"BOTOPAUTAT", "≡"},
        {"BOTOPAUTATBLANC", "□"}, {"BOTOTAMPO", "Mb"}, {"BOTOTAMPOBLANC", "M□"}, {"BOTO_ASTERISK", "*"},
        {"BOTO_CAMPS_EXTRA", "C+"}, {"BOTO_FILTRE", "Y"}, {"BOTO_FILTRE_DESACTIVAT", "Y"},
        {"BOTO_SUBSTITUIR", "ab"}, {"IMATGE_REFERENCIA", "Ref"}, {"IMATGE_C_AFEGITS", "C+"},
        {"B2L_SP", "__"}, {"B2L_ASTERISC", "*"},
    };
    for (const Etiqueta& etiqueta : etiquetes)
        if (nom == QLatin1String(etiqueta.nom)) {
            // The family prefix sets the colour and is tested before the switched-off suffix:
            // BOTO_FIN_FAX is green, BOTO_INI_PRIMER orange, BOTO_INS_COPIAR purple,
            // BOTO_INT_ENVIA turquoise, and BOTO_F4, which matches none of the tests, blue.
            QColor color = nom.startsWith(u"BOTO_FIN") ? verd : nom.startsWith(u"BOTO_INI") ? taronja
                         : nom.startsWith(u"BOTO_INS") ? lila : nom.startsWith(u"BOTO_INT") ? turquesa
                         : nom.endsWith(u"DESACTIVAT") ? gris : blau;
            return {Forma::Text, QString::fromUtf8(etiqueta.text), color};
        }
    return {Forma::Text, nom.left(2), gris};
}

// Sets a common outline and fill first, and the cases that need others replace them. Nothing is
// restored at the end, so a caller that goes on drawing must set its own pen and brush. Here alta
// changes fills, pen width and font smoothing; the smoothing of lines comes from the render hint
// the caller has put on the painter.
void dibuixaForma(QPainter& p, const QRectF& r, const Dibuix& d, bool alta)
{
    QColor tinta = d.color;
    p.setPen(QPen(tinta, alta ? 2.2 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(alta ? QBrush(tinta.lighter(140)) : QBrush(tinta));
    // The inset of 2 leaves room for the stroke, half of which falls outside the given points. In
    // an 18-pixel picture the box runs from 2 to 16 with its centre at 9; in a 16-pixel one from 2
    // to 14 with its centre at 8.
    const qreal x0 = r.left() + 2, y0 = r.top() + 2, x1 = r.right() - 2, y1 = r.bottom() - 2;
    const qreal cx = r.center().x(), cy = r.center().y();
    switch (d.forma) {
    case Forma::Esquerra: p.drawPolygon(QPolygonF({QPointF(x0, cy), QPointF(x1, y0), QPointF(x1, y1)})); break;
    case Forma::Dreta: p.drawPolygon(QPolygonF({QPointF(x1, cy), QPointF(x0, y0), QPointF(x0, y1)})); break;
    case Forma::Amunt: p.drawPolygon(QPolygonF({QPointF(cx, y0), QPointF(x0, y1), QPointF(x1, y1)})); break;
    case Forma::Avall: p.drawPolygon(QPolygonF({QPointF(cx, y1), QPointF(x0, y0), QPointF(x1, y0)})); break;
    case Forma::Accepta:
        p.setPen(QPen(tinta, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // At 18 pixels the tick goes through (2, 9), (8, 15) and (16, 3). A polyline is not
        // filled, so the brush set above plays no part.
        p.drawPolyline(QPolygonF({QPointF(x0, cy), QPointF(cx - 1, y1 - 1), QPointF(x1, y0 + 1)}));
        break;
    case Forma::Cancel:
    case Forma::Creu:
        // Round caps reach half the pen width, 1.5, past the ends of a line. With the ends pulled
        // in by one more unit, the strokes of an 18-pixel picture run from 3 to 15 and cover 1.5
        // to 16.5.
        p.setPen(QPen(tinta, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x0 + 1, y0 + 1), QPointF(x1 - 1, y1 - 1));
        p.drawLine(QPointF(x1 - 1, y0 + 1), QPointF(x0 + 1, y1 - 1));
        break;
    case Forma::Mes:
        // A pen built without a cap style has square caps, so the bars grow by 1.5 at both ends: 2
        // to 16 becomes 0.5 to 17.5, still inside an 18-pixel picture.
        p.setPen(QPen(tinta, 3));
        p.drawLine(QPointF(x0, cy), QPointF(x1, cy));
        p.drawLine(QPointF(cx, y0), QPointF(cx, y1));
        break;
    case Forma::Menys:
        p.setPen(QPen(tinta, 3));
        p.drawLine(QPointF(x0, cy), QPointF(x1, cy));
        break;
    case Forma::Lupa:
        // Without a brush the background shows through the lens, which takes 65% of the box. The
        // handle starts at 60% on the diagonal, just outside the rim: at 18 pixels the rim crosses
        // the diagonal near 9.8 and the handle begins at 10.4, close enough for the two strokes to
        // touch.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x0, y0, (x1 - x0) * 0.65, (y1 - y0) * 0.65));
        p.drawLine(QPointF(x0 + (x1 - x0) * 0.6, y0 + (y1 - y0) * 0.6), QPointF(x1, y1));
        break;
    case Forma::Full:
        p.setBrush(Qt::white);
        p.setPen(QPen(tinta, 1.5));
        p.drawRect(QRectF(x0 + 2, y0, x1 - x0 - 4, y1 - y0));
        // At 18 pixels the lines fall at 5.5, 9 and 12.5 on a sheet from 2 to 16. The step of 3.5
        // is fixed and not derived from r, so a much smaller picture would push the last line off
        // the sheet.
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(x0 + 4, y0 + i * 3.5), QPointF(x1 - 4, y0 + i * 3.5));
        break;
    case Forma::Impressora:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x0 + 3, y0, x1 - x0 - 6, (y1 - y0) * 0.5));
        // The body is drawn after the paper and starts one unit above the middle, where the paper
        // ends. It therefore hides the paper's lower edge, and the sheet seems to come out of the
        // machine.
        p.setBrush(alta ? QBrush(tinta.lighter(150)) : QBrush(tinta));
        p.drawRect(QRectF(x0, cy - 1, x1 - x0, (y1 - y0) * 0.45));
        break;
    case Forma::Miniatures:
        // A column of three small pages beside a large one.
        p.setPen(QPen(tinta, 1));
        p.setBrush(Qt::white);
        // Half-unit offsets put a 1-wide line on pixel centres, which keeps it sharp. The small
        // pages start at 1.5, 6.5 and 11.5 and are 4 high, so the column ends at 15.5; the step of
        // 5 is fixed and fits the 18-pixel size.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(x0 - 0.5, y0 - 0.5 + i * 5, 4, 4));
        p.setBrush(alta ? QBrush(tinta.lighter(175)) : QBrush(Qt::white));
        p.drawRect(QRectF(x0 + 6.5, y0 - 0.5, x1 - x0 - 6, y1 - y0 + 1));
        p.setPen(QPen(tinta, 1));
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(x0 + 8.5, y0 + i * 3.5), QPointF(x1 - 2, y0 + i * 3.5));
        break;
    // The braces give the path and the font their own scope, because C++ does not let a jump to a
    // later case label pass over their initialisation.
    case Forma::Bafarada: {
        // A speech bubble with an "i": the hint shown over a field.
        QPainterPath bafarada;
        bafarada.addRoundedRect(QRectF(x0 - 0.5, y0 - 0.5, x1 - x0 + 1, (y1 - y0) * 0.72), 3, 3);
        bafarada.moveTo(x0 + 3, y0 + (y1 - y0) * 0.7);
        bafarada.lineTo(x0 + 2.5, y1 + 0.5);
        bafarada.lineTo(x0 + 8, y0 + (y1 - y0) * 0.7);
        p.setPen(QPen(tinta, 1));
        p.setBrush(alta ? QBrush(tinta.lighter(185)) : QBrush(Qt::white));
        p.drawPath(bafarada.simplified());
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setBold(true);
        font.setPixelSize(9);
        // Text smoothing is asked for through the font, apart from the painter's hint for shapes.
        // The plain set needs both switched off, or blended edge pixels would add shades to its
        // flat colours.
        font.setStyleStrategy(alta ? QFont::PreferAntialias : QFont::NoAntialias);
        p.setFont(font);
        p.setPen(tinta.darker(130));
        p.drawText(QRectF(x0, y0 - 0.5, x1 - x0, (y1 - y0) * 0.72), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    case Forma::Text: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // One or two characters are drawn at 10 pixels and longer captions at 7: "F2" gets 10,
        // "Ord" and "1:1" get 7. The size counts UTF-16 units, which equals the number of
        // characters for the signs used here.
        font.setPixelSize(d.text.size() > 2 ? 7 : 10);
        font.setStyleStrategy(alta ? QFont::PreferAntialias : QFont::NoAntialias);
        p.setFont(font);
        p.setPen(tinta);
        // Centred in the whole of r and not in the inset box: text has no stroke reaching past its
        // edges, and a wide caption gains four pixels.
        p.drawText(r, Qt::AlignCenter, d.text);
        break;
    }
    }
}

// Names starting with TECLA_ give a key cap and return early. The others are built in layers on a
// transparent square: the halo in the high-colour set, then the shape chosen by dibuixDe. Text
// drawing needs the QGuiApplication that main creates first.
QImage dibuixaImatge(const QString& nom, bool alta)
{
    if (nom.startsWith(u"TECLA_")) {
        // A key cap: the key's name on a small key.
        const bool desactivat = nom.endsWith(u"_DESACTIVAT");
        // Six is the length of "TECLA_" and 11 that of "_DESACTIVAT": TECLA_INS_DESACTIVAT becomes
        // INS_DESACTIVAT, then INS, captioned "Ins". The chop cuts by count, so the suffix tested
        // above and the 11 must change together.
        QString tecla = nom.mid(6);
        if (desactivat)
            tecla.chop(11);
        // A key that is not in this chain, say F2, is its own caption.
        const QString text = tecla == u"INS" ? QStringLiteral("Ins") : tecla == u"SUP" ? QStringLiteral("Supr")
                           : tecla == u"INI" ? QStringLiteral("Inic") : tecla == u"FIN" ? QStringLiteral("Fin")
                           : tecla == u"INT" ? QStringLiteral("Intro") : tecla == u"ESC" ? QStringLiteral("Esc")
                           : tecla;
        QImage imatge(22, 9, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it has to be filled before anything is
        // painted on it.
        imatge.fill(Qt::transparent);
        QPainter p(&imatge);
        p.setRenderHint(QPainter::Antialiasing, alta);
        if (alta) {
            QLinearGradient gradient(0, 0, 0, 9);
            gradient.setColorAt(0, Qt::white);
            gradient.setColorAt(1, QColor(200, 200, 210));
            p.setBrush(gradient);
        } else {
            p.setBrush(QColor(224, 224, 224));
        }
        p.setPen(desactivat ? QColor(160, 160, 160) : QColor(64, 64, 64));
        // From 0.5 to 21.5 across and 0.5 to 8.5 down, the 1-wide border covers whole pixels and
        // stays inside the 22 by 9 image.
        p.drawRoundedRect(QRectF(0.5, 0.5, 21, 8), 2, 2);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(7);
        font.setBold(!desactivat);
        font.setStyleStrategy(alta ? QFont::PreferAntialias : QFont::NoAntialias);
        p.setFont(font);
        p.setPen(desactivat ? QColor(150, 150, 150) : (alta ? QColor(0, 40, 120) : Qt::black));
        p.drawText(QRectF(0, 0, 22, 9), Qt::AlignCenter, text);
        return imatge;
    }
    // A new family of 16-pixel pictures has to be added to this test; otherwise it is drawn at 18
    // without any warning.
    const int mida = nom.startsWith(u"BOTO_LLARG") || nom.startsWith(u"B2L_") || nom == u"BOTO_SIGNE_+"
                             || nom == u"BOTO_SIGNE_-"
                         ? 16
                         : 18;
    QImage imatge(mida, mida, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, alta);
    Dibuix dibuix = dibuixDe(nom);
    // Replaces whatever colour the name earned and leaves the shape alone: BOTO_F3_DESACTIVAR
    // comes back from dibuixDe as a magnifier in grey 96 and is drawn in grey 128. Names ending in
    // BLANC do not pass here and keep their 96.
    if (nom.endsWith(u"DESACTIVAT") || nom.endsWith(u"DESACTIVAR"))
        dibuix.color = QColor(128, 128, 128);
    if (alta) {
        // The gradient is wider than the circle it fills, so the halo does not fade out
        // completely. At 18 pixels its radius is 11.25 and the circle's 9, which is 0.8 of the
        // way, leaving an opacity of about 40 out of 255 at the rim. It must be painted before the
        // shape, or it would veil it.
        QRadialGradient halo(QPointF(mida / 2.0, mida / 2.0), mida / 1.6);
        halo.setColorAt(0, QColor(255, 255, 255, 200));
        halo.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(imatge.rect());
    }
    dibuixaForma(p, QRectF(0, 0, mida, mida), dibuix, alta);
    return imatge;
}

// ---- The main window's pictures

// Flat colours of the plain set, smooth ones of the high-colour set.
QBrush relleu(const QColor& parColor, const QRectF& parRect, bool parAlta)
{
    if (!parAlta)
        return QBrush(parColor);
    // Gradient points are in the painter's coordinates, so parRect has to be the rectangle of the
    // shape being filled, in the same units. With another rectangle the shading would begin or end
    // outside the shape.
    QLinearGradient gradient(parRect.topLeft(), parRect.bottomLeft());
    gradient.setColorAt(0, parColor.lighter(150));
    gradient.setColorAt(1, parColor);
    return QBrush(gradient);
}

// The glyph of a bindable command, drawn on a 24-unit grid scaled to the picture's size:
// 1 company selection, 2 calculator, 3 date change, 4 programmed keys, 5 backup, 6 last list,
// 7 correspondence.
QImage dibuixaGlyphComanda(int parNumero, int parMida, bool parAlta)
{
    QImage imatge(parMida, parMida, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, parAlta);
    // From here on the coordinates are in grid units. At 16 pixels the factor is 2/3, and the pen
    // scales too: the 1.2-wide outline comes out 0.8 pixels wide.
    p.scale(parMida / 24.0, parMida / 24.0);
    const QPen vora(QColor(40, 40, 60), 1.2);
    p.setPen(vora);
    switch (parNumero) {
    case 1: {  // an office block with its windows and door
        const QRectF cos(4.5, 2.5, 15, 20);
        p.setBrush(relleu(QColor(70, 110, 170), cos, parAlta));
        p.drawRect(cos);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 120));
        // Four rows of three windows. The last column ends at 14.9 + 2.6 = 17.5 and the last row
        // at 15.3 + 2.2 = 17.5, just above the door, which starts at 18 and reaches the foot of
        // the building at 22.5.
        for (int fila = 0; fila < 4; ++fila)
            for (int columna = 0; columna < 3; ++columna)
                p.drawRect(QRectF(6.5 + columna * 4.2, 4.5 + fila * 3.6, 2.6, 2.2));
        p.setBrush(QColor(60, 40, 20));
        p.drawRect(QRectF(10.5, 18, 3, 4.5));
        break;
    }
    case 2: {  // a calculator: display and keys
        const QRectF cos(4.5, 1.5, 15, 21);
        p.setBrush(relleu(QColor(80, 80, 90), cos, parAlta));
        p.drawRoundedRect(cos, 2, 2);
        p.setBrush(QColor(170, 220, 170));
        p.drawRect(QRectF(6.5, 3.5, 11, 5));
        p.setPen(Qt::NoPen);
        // The keys line up with the display: the third column starts at 14.5 and ends at 17.5, as
        // the display does. The last key of the last row is the orange one.
        for (int fila = 0; fila < 3; ++fila)
            for (int columna = 0; columna < 3; ++columna) {
                p.setBrush(columna == 2 && fila == 2 ? QColor(230, 120, 40) : QColor(235, 235, 235));
                p.drawRect(QRectF(6.5 + columna * 4, 10.5 + fila * 3.8, 3, 2.8));
            }
        break;
    }
    case 3: {  // a calendar page with one day marked
        const QRectF full(3.5, 3.5, 17, 18);
        p.setBrush(Qt::white);
        p.drawRect(full);
        // The band passes its own rectangle for the gradient, not the page's, so the full range
        // from light to dark falls within its 5 units.
        p.setBrush(relleu(QColor(200, 30, 30), QRectF(3.5, 3.5, 17, 5), parAlta));
        p.drawRect(QRectF(3.5, 3.5, 17, 5));
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 5.5));
        p.drawLine(QPointF(16, 1.5), QPointF(16, 5.5));
        p.setPen(Qt::NoPen);
        // Three rows of four days below the band. The marked one has row 1 and column 2, counted
        // from 0, so it is the seventh of the twelve.
        for (int fila = 0; fila < 3; ++fila)
            for (int columna = 0; columna < 4; ++columna) {
                p.setBrush(fila == 1 && columna == 2 ? QColor(200, 30, 30) : QColor(120, 120, 140));
                p.drawRect(QRectF(5.5 + columna * 3.7, 10.5 + fila * 3.6, 2.4, 2.4));
            }
        break;
    }
    case 4: {  // a key cap with a play mark: keys typed for the user
        const QRectF tecla(2.5, 4.5, 19, 16);
        p.setBrush(relleu(QColor(215, 215, 225), tecla, parAlta));
        p.drawRoundedRect(tecla, 3, 3);
        // The brush is cleared so that the inner outline does not paint over the gradient of the
        // key.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 6.5, 14, 10), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 0));
        p.drawPolygon(QPolygonF({QPointF(9.5, 8.5), QPointF(15.5, 11.5), QPointF(9.5, 14.5)}));
        break;
    }
    case 5: {  // a disk with its label and shutter
        QPainterPath disc;
        // The outline goes round by hand because the top right corner is cut, from (18, 3.5) to
        // (20.5, 6).
        disc.moveTo(3.5, 3.5);
        disc.lineTo(18, 3.5);
        disc.lineTo(20.5, 6);
        disc.lineTo(20.5, 20.5);
        disc.lineTo(3.5, 20.5);
        disc.closeSubpath();
        p.setBrush(relleu(QColor(30, 60, 140), QRectF(3.5, 3.5, 17, 17), parAlta));
        p.drawPath(disc);
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(7.5, 3.5, 8, 5.5));
        p.setBrush(QColor(30, 60, 140));
        p.drawRect(QRectF(12.5, 4.5, 2, 3.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 12.5, 12, 8));
        p.setPen(QPen(QColor(150, 150, 170), 1));
        p.drawLine(QPointF(7.5, 15), QPointF(16.5, 15));
        p.drawLine(QPointF(7.5, 17.5), QPointF(16.5, 17.5));
        break;
    }
    case 6: {  // a list and an arrow back to it
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 2.5, 13, 17));
        p.setPen(QPen(QColor(70, 90, 160), 1.3));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(9.5, 6 + i * 3.5), QPointF(18.5, 6 + i * 3.5));
        QPainterPath fletxa;
        fletxa.moveTo(15, 20);
        fletxa.cubicTo(12, 23.5, 5, 22, 5, 15);
        p.setPen(QPen(QColor(0, 140, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        // An open path is filled as if it were closed, so without this the curve would become a
        // solid green patch.
        p.setBrush(Qt::NoBrush);
        p.drawPath(fletxa);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 140, 0));
        // The curve ends at (5, 15), inside the head, whose base lies at 15.5 and whose tip is at
        // (5, 10.5). Shaft and head therefore join without a gap.
        p.drawPolygon(QPolygonF({QPointF(1.5, 15.5), QPointF(8.5, 15.5), QPointF(5, 10.5)}));
        break;
    }
    case 7: {  // an envelope
        const QRectF sobre(2.5, 5.5, 19, 13);
        p.setBrush(relleu(QColor(245, 225, 150), sobre, parAlta));
        p.drawRect(sobre);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(2.5, 5.5), QPointF(12, 13), QPointF(21.5, 5.5)}));
        // The two lower folds stop at y = 11, where the flap passes: at x = 9.5 the flap has come
        // down 7.5 × 7.5 / 9.5, about 5.9, from 5.5.
        p.drawLine(QPointF(2.5, 18.5), QPointF(9.5, 11));
        p.drawLine(QPointF(21.5, 18.5), QPointF(14.5, 11));
        break;
    }
    // An unknown number leaves the picture fully transparent, and main still saves it as a valid
    // file. The 0 that toInt gives for a name without a number ends here too.
    default:
        break;
    }
    return imatge;
}

// The help tiles' glyphs: F13 a guide book with a question mark, F14 a star for what is new.
QImage dibuixaGlyphAjuda(int parTecla, bool parAlta)
{
    QImage imatge(24, 24, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, parAlta);
    p.setPen(QPen(QColor(40, 40, 60), 1.2));
    if (parTecla == 13) {
        p.setBrush(Qt::white);
        // The pages go first and the cover over them, moved 2 units up and left, so a strip of
        // white shows at the right and at the bottom.
        p.drawRect(QRectF(6.5, 4.5, 14, 17));
        const QRectF coberta(4.5, 2.5, 14, 17);
        p.setBrush(relleu(QColor(20, 90, 170), coberta, parAlta));
        p.drawRect(coberta);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(14);
        font.setStyleStrategy(parAlta ? QFont::PreferAntialias : QFont::NoAntialias);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(coberta, Qt::AlignCenter, QStringLiteral("?"));
    } else {
        QPolygonF estrella;
        // Ten points 36 degrees apart, alternating between the outer radius 10.5 and the inner
        // 4.5. The angle starts at -90 degrees, which is up because y grows downwards: point 0 is
        // (12, 2) and point 5, an inner one, is (12, 17). Numbers other than 13 come here, not
        // just 14.
        for (int i = 0; i < 10; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radi = i % 2 == 0 ? 10.5 : 4.5;
            estrella << QPointF(12 + radi * std::cos(angle), 12.5 + radi * std::sin(angle));
        }
        p.setPen(QPen(QColor(200, 100, 0), 1.2));
        p.setBrush(relleu(QColor(250, 200, 0), estrella.boundingRect(), parAlta));
        p.drawPolygon(estrella);
    }
    return imatge;
}

// Used by both logos, so a change here recolours the emblem and the header together.
const QColor cColorMarca(138, 87, 156);

// The large logo shown in the empty MDI area: a light card with the emblem and the name. Its
// background is the top-left pixel's colour, which the window replaces with the workspace
// colour; everything else sits on the card, so no smoothed edge meets the replaced colour
// but the card's own.
QImage dibuixaLogoGran(bool parAlta)
{
    QImage imatge(600, 193, QImage::Format_RGB32);
    imatge.fill(QColor(129, 127, 131));  // a grey no drawing uses, near any workspace colour
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, parAlta);
    p.setPen(QPen(QColor(200, 196, 188), 2));
    p.setBrush(QColor(250, 249, 245));
    // The card with its 2-wide border covers 1 to 599 across and 1 to 191 + 1 down. That leaves a
    // rim of background and, with the rounded corners, keeps the top-left pixel free; a larger
    // card would change the colour the window looks for.
    p.drawRoundedRect(QRectF(2, 2, 596, 189), 18, 18);
    const QRectF emblema(20, 26, 140, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(relleu(cColorMarca, emblema, parAlta));
    p.drawRoundedRect(emblema, 24, 24);
    // A form sheet with ruled lines inside the emblem.
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(QRectF(52, 46, 76, 100));
    p.setPen(QPen(QColor(160, 130, 175), 4));
    // Lines at 66, 81, 96, 111 and 126, centred on the sheet, which runs from 46 to 146.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(62, 66 + i * 15), QPointF(118, 66 + i * 15));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(76);
    font.setStyleStrategy(parAlta ? QFont::PreferAntialias : QFont::NoAntialias);
    p.setFont(font);
    p.setPen(QColor(40, 30, 90));
    p.drawText(QRectF(180, 24, 410, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Taxora7"));
    font.setBold(false);
    font.setPixelSize(26);
    // The painter holds its own copy of the font, so the changes above take effect only once it is
    // set again.
    p.setFont(font);
    p.setPen(QColor(90, 90, 100));
    p.drawText(QRectF(184, 118, 410, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Declaraciones fiscales"));
    return imatge;
}

// The header's small logo.
QImage dibuixaLogoCapcalera(bool parAlta)
{
    QImage imatge(120, 26, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, parAlta);
    p.setPen(Qt::NoPen);
    p.setBrush(relleu(cColorMarca, QRectF(0, 0, 120, 26), parAlta));
    p.drawRoundedRect(QRectF(0, 0, 120, 26), 5, 5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    font.setStyleStrategy(parAlta ? QFont::PreferAntialias : QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 120, 26), Qt::AlignCenter, QStringLiteral("Taxora7"));
    return imatge;
}

// The number in a name chooses the glyph, and the cut must match the prefix: BOTOF13 gives 13 and
// MENU4 gives 4. The MENU test has to stand before the last line, where a cut of five would take
// the 4 away and leave a blank picture.
QImage dibuixaImatgePrincipal(const QString& parNom, bool parAlta)
{
    if (parNom == u"M72LH")
        return dibuixaLogoGran(parAlta);
    if (parNom == u"M72LOGO")
        return dibuixaLogoCapcalera(parAlta);
    if (parNom.startsWith(u"BOTOF"))
        return dibuixaGlyphAjuda(parNom.mid(5).toInt(), parAlta);
    if (parNom.startsWith(u"MENU"))
        return dibuixaGlyphComanda(parNom.mid(4).toInt(), 16, parAlta);
    return dibuixaGlyphComanda(parNom.mid(5).toInt(), 24, parAlta);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object exists, as its constructor loads the platform
    // plugin. With "offscreen" the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is built, because QGuiApplication takes argc by reference and
    // removes the options meant for Qt. Wrong use returns 2, a picture that cannot be saved
    // returns 1.
    if (argc < 2) {
        QTextStream(stderr) << "DrawButtonImages <output folder>\n";
        return 2;
    }
    QDir sortida(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself and its missing parents. The result is not looked at: a folder
    // that cannot be made shows up as the first save failing.
    sortida.mkpath(QStringLiteral("."));
    QTextStream qrc(stdout);
    // Two files per name, such as BOTO_F2.png and XBOTO_F2.png. The first failure ends the run and
    // leaves the pictures already written in place.
    for (const QString& nom : NomsRecursosImatges()) {
        if (!dibuixaImatge(nom, false).save(sortida.filePath(nom + QStringLiteral(".png"))))
            return 1;
        if (!dibuixaImatge(nom, true).save(sortida.filePath(u'X' + nom + QStringLiteral(".png"))))
            return 1;
    }
    for (const QString& nom : NomsRecursosPreview()) {
        if (!dibuixaImatge(nom, false).save(sortida.filePath(nom + QStringLiteral(".png"))))
            return 1;
        if (!dibuixaImatge(nom, true).save(sortida.filePath(u'X' + nom + QStringLiteral(".png"))))
            return 1;
    }
    // These names go through dibuixaImatgePrincipal; dibuixaImatge would draw them as small
    // buttons with two grey letters.
    for (const QString& nom : NomsRecursosFinestraPrincipal()) {
        if (!dibuixaImatgePrincipal(nom, false).save(sortida.filePath(nom + QStringLiteral(".png"))))
            return 1;
        if (!dibuixaImatgePrincipal(nom, true).save(sortida.filePath(u'X' + nom + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
