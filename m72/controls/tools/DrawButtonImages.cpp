// Draws the framework's standard button pictures into a folder: the plain set (NAME.png, flat
// sixteen-colour drawing) and the high-colour set (XNAME.png, smooth drawing). Run by hand
// when a picture is added; the pictures are kept in the source tree as Qt resources.
//   DrawButtonImages <output folder>
#include "ButtonImages.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

enum class Forma { Text, Esquerra, Dreta, Amunt, Avall, Accepta, Cancel, Creu, Mes, Menys, Lupa, Full, Impressora };

struct Dibuix {
    Forma forma = Forma::Text;
    QString text;
    QColor color;
};

Dibuix dibuixDe(const QString& nom)
{
    const QColor blau(0, 70, 170), verd(0, 128, 0), vermell(192, 0, 0), taronja(210, 110, 0),
        lila(128, 0, 128), gris(96, 96, 96), turquesa(0, 128, 128);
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
    struct Etiqueta { const char* nom; const char* text; };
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
            QColor color = nom.startsWith(u"BOTO_FIN") ? verd : nom.startsWith(u"BOTO_INI") ? taronja
                         : nom.startsWith(u"BOTO_INS") ? lila : nom.startsWith(u"BOTO_INT") ? turquesa
                         : nom.endsWith(u"DESACTIVAT") ? gris : blau;
            return {Forma::Text, QString::fromUtf8(etiqueta.text), color};
        }
    return {Forma::Text, nom.left(2), gris};
}

void dibuixaForma(QPainter& p, const QRectF& r, const Dibuix& d, bool alta)
{
    QColor tinta = d.color;
    p.setPen(QPen(tinta, alta ? 2.2 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(alta ? QBrush(tinta.lighter(140)) : QBrush(tinta));
    const qreal x0 = r.left() + 2, y0 = r.top() + 2, x1 = r.right() - 2, y1 = r.bottom() - 2;
    const qreal cx = r.center().x(), cy = r.center().y();
    switch (d.forma) {
    case Forma::Esquerra: p.drawPolygon(QPolygonF({QPointF(x0, cy), QPointF(x1, y0), QPointF(x1, y1)})); break;
    case Forma::Dreta: p.drawPolygon(QPolygonF({QPointF(x1, cy), QPointF(x0, y0), QPointF(x0, y1)})); break;
    case Forma::Amunt: p.drawPolygon(QPolygonF({QPointF(cx, y0), QPointF(x0, y1), QPointF(x1, y1)})); break;
    case Forma::Avall: p.drawPolygon(QPolygonF({QPointF(cx, y1), QPointF(x0, y0), QPointF(x1, y0)})); break;
    case Forma::Accepta:
        p.setPen(QPen(tinta, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(x0, cy), QPointF(cx - 1, y1 - 1), QPointF(x1, y0 + 1)}));
        break;
    case Forma::Cancel:
    case Forma::Creu:
        p.setPen(QPen(tinta, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x0 + 1, y0 + 1), QPointF(x1 - 1, y1 - 1));
        p.drawLine(QPointF(x1 - 1, y0 + 1), QPointF(x0 + 1, y1 - 1));
        break;
    case Forma::Mes:
        p.setPen(QPen(tinta, 3));
        p.drawLine(QPointF(x0, cy), QPointF(x1, cy));
        p.drawLine(QPointF(cx, y0), QPointF(cx, y1));
        break;
    case Forma::Menys:
        p.setPen(QPen(tinta, 3));
        p.drawLine(QPointF(x0, cy), QPointF(x1, cy));
        break;
    case Forma::Lupa:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x0, y0, (x1 - x0) * 0.65, (y1 - y0) * 0.65));
        p.drawLine(QPointF(x0 + (x1 - x0) * 0.6, y0 + (y1 - y0) * 0.6), QPointF(x1, y1));
        break;
    case Forma::Full:
        p.setBrush(Qt::white);
        p.setPen(QPen(tinta, 1.5));
        p.drawRect(QRectF(x0 + 2, y0, x1 - x0 - 4, y1 - y0));
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(x0 + 4, y0 + i * 3.5), QPointF(x1 - 4, y0 + i * 3.5));
        break;
    case Forma::Impressora:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x0 + 3, y0, x1 - x0 - 6, (y1 - y0) * 0.5));
        p.setBrush(alta ? QBrush(tinta.lighter(150)) : QBrush(tinta));
        p.drawRect(QRectF(x0, cy - 1, x1 - x0, (y1 - y0) * 0.45));
        break;
    case Forma::Text: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(d.text.size() > 2 ? 7 : 10);
        font.setStyleStrategy(alta ? QFont::PreferAntialias : QFont::NoAntialias);
        p.setFont(font);
        p.setPen(tinta);
        p.drawText(r, Qt::AlignCenter, d.text);
        break;
    }
    }
}

QImage dibuixaImatge(const QString& nom, bool alta)
{
    if (nom.startsWith(u"TECLA_")) {
        // A key cap: the key's name on a small key.
        const bool desactivat = nom.endsWith(u"_DESACTIVAT");
        QString tecla = nom.mid(6);
        if (desactivat)
            tecla.chop(11);
        const QString text = tecla == u"INS" ? QStringLiteral("Ins") : tecla == u"SUP" ? QStringLiteral("Supr")
                           : tecla == u"INI" ? QStringLiteral("Inic") : tecla == u"FIN" ? QStringLiteral("Fin")
                           : tecla == u"INT" ? QStringLiteral("Intro") : tecla == u"ESC" ? QStringLiteral("Esc")
                           : tecla;
        QImage imatge(22, 9, QImage::Format_ARGB32);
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
    const int mida = nom.startsWith(u"BOTO_LLARG") || nom.startsWith(u"B2L_") || nom == u"BOTO_SIGNE_+"
                             || nom == u"BOTO_SIGNE_-"
                         ? 16
                         : 18;
    QImage imatge(mida, mida, QImage::Format_ARGB32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing, alta);
    Dibuix dibuix = dibuixDe(nom);
    if (nom.endsWith(u"DESACTIVAT") || nom.endsWith(u"DESACTIVAR"))
        dibuix.color = QColor(128, 128, 128);
    if (alta) {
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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "DrawButtonImages <output folder>\n";
        return 2;
    }
    QDir sortida(QString::fromLocal8Bit(argv[1]));
    sortida.mkpath(QStringLiteral("."));
    QTextStream qrc(stdout);
    for (const QString& nom : NomsRecursosImatges()) {
        if (!dibuixaImatge(nom, false).save(sortida.filePath(nom + QStringLiteral(".png"))))
            return 1;
        if (!dibuixaImatge(nom, true).save(sortida.filePath(u'X' + nom + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
