// Draws the old framework's button pictures that the current framework's set does not hold:
// the two-line button's special glyphs, the help viewer's buttons, the series e-mail/fax F2
// picture and the grids' search and order marks, in the plain set (NAME.png, flat drawing) and
// the high-colour set (XNAME.png, smooth); and the program's own bitmaps, one picture each: the
// typed edit's inner-button glyphs (7 x 9 and 8 x 9 on the button face, drawn at (6, 4) of a
// button as wide as a scroll arrow; the bottom-left pixel's colour is transparent) and the
// point-of-sale keys' skins (44 x 44, the touch keyboard's key, released and pressed). Run by
// hand when one is added; the pictures are kept in the source tree (images/) as Qt resources
// beside the current framework's.
//   DrawOldButtonImages <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTextStream>

namespace {

enum class Forma { Amunt, Avall, Barra, Text, Lupa, LupaAmunt, LupaAvall, Llista, Acoblat, Desacoblat };

struct Dibuix {
    const char* Nom;
    Forma Tipus;
    const char* Text;
    QColor Color;
    int Mida;
};

const QColor kBlau(0, 70, 170), kGris(128, 128, 128), kVerd(0, 128, 0), kTaronja(210, 110, 0);

const Dibuix kDibuixos[] {
    {"IMATGE_REPAG", Forma::Amunt, "", kBlau, 16},
    {"IMATGE_AVPAG", Forma::Avall, "", kBlau, 16},
    {"IMATGE_ESPAI", Forma::Barra, "", kBlau, 16},
    {"IMATGE_ASTERISC", Forma::Text, "*", kBlau, 16},
    {"BOTO_F2_SERIEEMAILFAX", Forma::Text, "@+", kVerd, 18},
    {"BOTO_HLP_BUSCA", Forma::Lupa, "", kBlau, 18},
    {"BOTO_HLP_BUSCA_DESACTIVAT", Forma::Lupa, "", kGris, 18},
    {"BOTO_HLP_CNT", Forma::Llista, "", kBlau, 18},
    {"BOTO_HLP_FONT", Forma::Text, "Aa", kBlau, 18},
    {"BOTO_HLP_IMPRES", Forma::Text, "Imp", kGris, 18},
    {"BOTO_HLP_DOCK_ON", Forma::Acoblat, "", kTaronja, 18},
    {"BOTO_HLP_DOCK_OFF", Forma::Desacoblat, "", kTaronja, 18},
    {"DBGRIDCERCA", Forma::Lupa, "", kBlau, 12},
    {"DBGRIDORDREPUJA", Forma::Amunt, "", kGris, 12},
    {"DBGRIDORDREBAIXA", Forma::Avall, "", kGris, 12},
    {"DBGRIDLUPAORDREPUJA", Forma::LupaAmunt, "", kBlau, 12},
    {"DBGRIDLUPAORDREBAIXA", Forma::LupaAvall, "", kBlau, 12},
};

void Triangle(QPainter& p, const QRectF& r, bool amunt)
{
    const qreal cx = r.center().x();
    p.drawPolygon(amunt ? QPolygonF({QPointF(cx, r.top()), QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom())})
                        : QPolygonF({QPointF(cx, r.bottom()), QPointF(r.left(), r.top()), QPointF(r.right(), r.top())}));
}

void Lupa(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.left(), r.top(), r.width() * 0.65, r.height() * 0.65));
    p.drawLine(QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.6), r.bottomRight());
}

QImage Dibuixa(const Dibuix& d, bool alta)
{
    QImage imatge(d.Mida, d.Mida, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, alta);
    p.setPen(QPen(d.Color, d.Mida > 12 ? 2 : 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(alta ? QBrush(d.Color.lighter(140)) : QBrush(d.Color));
    const qreal m = d.Mida > 12 ? 2.5 : 1.5;
    const QRectF r(m, m, d.Mida - 2 * m, d.Mida - 2 * m);
    switch (d.Tipus) {
    case Forma::Amunt: Triangle(p, r, true); break;
    case Forma::Avall: Triangle(p, r, false); break;
    case Forma::Barra:
        p.drawLine(QPointF(r.left(), r.bottom() - 2), QPointF(r.right(), r.bottom() - 2));
        p.drawLine(QPointF(r.left(), r.bottom() - 5), QPointF(r.left(), r.bottom() - 2));
        p.drawLine(QPointF(r.right(), r.bottom() - 5), QPointF(r.right(), r.bottom() - 2));
        break;
    case Forma::Lupa: Lupa(p, r); break;
    case Forma::LupaAmunt:
    case Forma::LupaAvall:
        Lupa(p, QRectF(r.left(), r.top(), r.width() * 0.7, r.height() * 0.7));
        p.setBrush(QBrush(d.Color));
        Triangle(p, QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.5, r.width() * 0.4, r.height() * 0.5),
                 d.Tipus == Forma::LupaAmunt);
        break;
    case Forma::Llista:
        p.setPen(QPen(d.Color, 1.6));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(r.left() + 3, r.top() + 1 + i * 4), QPointF(r.right(), r.top() + 1 + i * 4));
        p.setPen(QPen(d.Color, 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            p.drawPoint(QPointF(r.left(), r.top() + 1 + i * 4));
        break;
    case Forma::Acoblat:
    case Forma::Desacoblat:
        p.setBrush(Qt::white);
        p.setPen(QPen(d.Color, 1.4));
        p.drawRect(r);
        p.setBrush(QBrush(d.Color));
        if (d.Tipus == Forma::Acoblat)
            p.drawRect(QRectF(r.right() - r.width() * 0.35, r.top(), r.width() * 0.35, r.height()));
        else
            p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.25));
        break;
    case Forma::Text: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(qstrlen(d.Text) > 2 ? 7 : 10);
        font.setStyleStrategy(alta ? QFont::PreferAntialias : QFont::NoAntialias);
        p.setFont(font);
        p.drawText(QRectF(0, 0, d.Mida, d.Mida), Qt::AlignCenter, QString::fromUtf8(d.Text));
        break;
    }
    }
    return imatge;
}

const QColor kCaraBoto(192, 192, 192);

// The inner button's glyphs on the button face: the search's three dots and the drop-down arrow.
QImage GlifVerifica()
{
    QImage imatge(8, 9, QImage::Format_RGB32);
    imatge.fill(kCaraBoto);
    for (int punt = 0; punt < 3; ++punt)
        for (int y = 6; y < 8; ++y)
            for (int x = punt * 3; x < punt * 3 + 2; ++x)
                imatge.setPixelColor(x, y, Qt::black);
    return imatge;
}

QImage GlifDesplega()
{
    QImage imatge(7, 9, QImage::Format_RGB32);
    imatge.fill(kCaraBoto);
    for (int fila = 0; fila < 4; ++fila)
        for (int x = fila; x < 7 - fila; ++x)
            imatge.setPixelColor(x, 3 + fila, Qt::black);
    return imatge;
}

// A key of the touch keyboard: a rounded key lit from above, or sunk when pressed.
QImage PellTPV(bool parPremuda)
{
    QImage imatge(44, 44, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degradat(0, 0, 0, 44);
    degradat.setColorAt(0, parPremuda ? QColor(176, 186, 200) : QColor(252, 252, 252));
    degradat.setColorAt(1, parPremuda ? QColor(214, 222, 232) : QColor(206, 210, 216));
    p.setPen(QPen(parPremuda ? QColor(52, 64, 84) : QColor(96, 100, 108), 1));
    p.setBrush(degradat);
    p.drawRoundedRect(QRectF(0.5, 0.5, 43, 43), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(parPremuda ? QColor(140, 150, 166) : QColor(255, 255, 255), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 41, 41), 5, 5);
    return imatge;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "DrawOldButtonImages <output folder>\n";
        return 2;
    }
    QDir sortida(QString::fromLocal8Bit(argv[1]));
    sortida.mkpath(QStringLiteral("."));
    for (const Dibuix& d : kDibuixos) {
        const QString nom = QString::fromLatin1(d.Nom);
        if (!Dibuixa(d, false).save(sortida.filePath(nom + QStringLiteral(".png")))
            || !Dibuixa(d, true).save(sortida.filePath(QLatin1Char('X') + nom + QStringLiteral(".png"))))
            return 1;
    }
    const QList<QPair<QString, QImage>> propis = {{QStringLiteral("EDBOTOVERIF"), GlifVerifica()},
                                                  {QStringLiteral("EDBOTODOWN"), GlifDesplega()},
                                                  {QStringLiteral("TPTTEC1"), PellTPV(false)},
                                                  {QStringLiteral("TPTTEC1DWN"), PellTPV(true)}};
    for (const auto& [nom, imatge] : propis)
        if (!imatge.save(sortida.filePath(nom + QStringLiteral(".png"))))
            return 1;
    return 0;
}
