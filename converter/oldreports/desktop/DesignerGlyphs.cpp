#include "DesignerGlyphs.h"

#include "WindowRoutines.h"

#include <QAbstractButton>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

constexpr int kMidaGlifDissenyador = 28;
const QColor kTintaGlif(0x1F, 0x3A, 0x6E);
const QColor kFonsGlif(0xFF, 0xFF, 0xFF);
const QColor kMarcaGlif(0xD0, 0x40, 0x30);

// A sheet of paper with its corner folded.
void PintaFullGlif(QPainter& p, const QRectF& r)
{
    QPainterPath cami;
    cami.moveTo(r.left(), r.top());
    cami.lineTo(r.right() - 5, r.top());
    cami.lineTo(r.right(), r.top() + 5);
    cami.lineTo(r.right(), r.bottom());
    cami.lineTo(r.left(), r.bottom());
    cami.closeSubpath();
    p.setBrush(kFonsGlif);
    p.drawPath(cami);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

void PintaFletxaGlif(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QLineF l(b, a);
    QLineF c1 = l, c2 = l;
    c1.setLength(4);
    c2.setLength(4);
    c1.setAngle(l.angle() + 35);
    c2.setAngle(l.angle() - 35);
    p.drawLine(c1);
    p.drawLine(c2);
}

void PintaBarraGlif(QPainter& p, const QRectF& r, const QColor& parColor = kTintaGlif)
{
    p.fillRect(r, parColor);
}

using TDibuixGlif = std::function<void(QPainter&)>;

const QHash<QString, TDibuixGlif>& DibuixosGlifs()
{
    static const QHash<QString, TDibuixGlif> dibuixos{
        {QStringLiteral("AJUSTAR_PAGINA"),
         [](QPainter& p) {
             PintaFullGlif(p, QRectF(7, 3, 14, 21));
             PintaFletxaGlif(p, {9, 14}, {3, 14});
             PintaFletxaGlif(p, {19, 14}, {25, 14});
         }},
        {QStringLiteral("ACTIVAR_SECCIONES"),
         [](QPainter& p) {
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(i == 1 ? QColor(0xBB, 0xD4, 0xFA) : kFonsGlif);
                 p.drawRect(QRectF(4, 4 + i * 7, 20, 6));
             }
         }},
        {QStringLiteral("ORDEN_SELECCION"),
         [](QPainter& p) {
             for (int i = 0; i < 4; ++i)
                 PintaBarraGlif(p, QRectF(4, 5 + i * 5, 14 - i * 3, 2));
             PintaFletxaGlif(p, {22, 4}, {22, 24});
         }},
        {QStringLiteral("GRUPOS"),
         [](QPainter& p) {
             p.drawRect(QRectF(3, 3, 22, 22));
             p.drawRect(QRectF(7, 8, 14, 12));
             PintaBarraGlif(p, QRectF(10, 12, 8, 4), kMarcaGlif);
         }},
        {QStringLiteral("CUADRICULA"),
         [](QPainter& p) {
             for (int x = 5; x <= 23; x += 6)
                 for (int y = 5; y <= 23; y += 6)
                     PintaBarraGlif(p, QRectF(x - 1, y - 1, 2, 2));
             p.drawRect(QRectF(3, 3, 22, 22));
         }},
        {QStringLiteral("WIZARD_COLUMNA"),
         [](QPainter& p) {
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(3 + i * 7, 9, 5, 15));
             p.setPen(QPen(kMarcaGlif, 2));
             p.drawLine(QPointF(18, 2), QPointF(25, 8));
             p.drawLine(QPointF(25, 2), QPointF(18, 8));
         }},
        {QStringLiteral("ALINEACIONES"),
         [](QPainter& p) {
             p.drawLine(QPointF(4, 3), QPointF(4, 25));
             PintaBarraGlif(p, QRectF(5, 6, 16, 4));
             PintaBarraGlif(p, QRectF(5, 12, 10, 4));
             PintaBarraGlif(p, QRectF(5, 18, 19, 4));
         }},
        {QStringLiteral("BOTO_DEFECTOIFR"),
         [](QPainter& p) {
             PintaFullGlif(p, QRectF(4, 3, 14, 20));
             p.setPen(QPen(kMarcaGlif, 2));
             p.drawArc(QRectF(13, 12, 11, 11), 60 * 16, 270 * 16);
             PintaFletxaGlif(p, {21, 13}, {23, 12});
         }},
        {QStringLiteral("BOTO_CORTAR"),
         [](QPainter& p) {
             p.drawLine(QPointF(9, 3), QPointF(17, 17));
             p.drawLine(QPointF(19, 3), QPointF(11, 17));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(5, 16, 7, 7));
             p.drawEllipse(QRectF(16, 16, 7, 7));
         }},
        {QStringLiteral("BOTO_COPIAR"),
         [](QPainter& p) {
             PintaFullGlif(p, QRectF(4, 3, 13, 16));
             PintaFullGlif(p, QRectF(11, 9, 13, 16));
         }},
        {QStringLiteral("BOTO_PEGAR"),
         [](QPainter& p) {
             p.setBrush(QColor(0xC8, 0xA0, 0x64));
             p.drawRect(QRectF(4, 5, 16, 20));
             p.setBrush(QColor(0x90, 0x90, 0x90));
             p.drawRect(QRectF(8, 3, 8, 4));
             PintaFullGlif(p, QRectF(12, 11, 12, 14));
         }},
        {QStringLiteral("BOTO_IMPRT"),
         [](QPainter& p) {
             PintaFullGlif(p, QRectF(12, 3, 13, 21));
             p.setPen(QPen(kMarcaGlif, 2));
             PintaFletxaGlif(p, {2, 14}, {16, 14});
         }},
        {QStringLiteral("BOTO_EXPRT"),
         [](QPainter& p) {
             PintaFullGlif(p, QRectF(3, 3, 13, 21));
             p.setPen(QPen(kMarcaGlif, 2));
             PintaFletxaGlif(p, {10, 14}, {26, 14});
         }},
        {QStringLiteral("AL_ESQUERRE"),
         [](QPainter& p) {
             p.drawLine(QPointF(5, 3), QPointF(5, 25));
             PintaBarraGlif(p, QRectF(6, 6, 16, 5));
             PintaBarraGlif(p, QRectF(6, 16, 10, 5));
         }},
        {QStringLiteral("AL_DRETA"),
         [](QPainter& p) {
             p.drawLine(QPointF(23, 3), QPointF(23, 25));
             PintaBarraGlif(p, QRectF(6, 6, 16, 5));
             PintaBarraGlif(p, QRectF(12, 16, 10, 5));
         }},
        {QStringLiteral("IG_AMPLADA"),
         [](QPainter& p) {
             PintaBarraGlif(p, QRectF(5, 4, 18, 5));
             PintaBarraGlif(p, QRectF(5, 12, 18, 5));
             PintaFletxaGlif(p, {14, 22}, {4, 22});
             PintaFletxaGlif(p, {14, 22}, {24, 22});
         }},
        {QStringLiteral("AL_SUPERIOR"),
         [](QPainter& p) {
             p.drawLine(QPointF(3, 5), QPointF(25, 5));
             PintaBarraGlif(p, QRectF(6, 6, 5, 16));
             PintaBarraGlif(p, QRectF(16, 6, 5, 10));
         }},
        {QStringLiteral("AL_INFERIOR"),
         [](QPainter& p) {
             p.drawLine(QPointF(3, 23), QPointF(25, 23));
             PintaBarraGlif(p, QRectF(6, 6, 5, 16));
             PintaBarraGlif(p, QRectF(16, 12, 5, 10));
         }},
        {QStringLiteral("IG_ALCADA"),
         [](QPainter& p) {
             PintaBarraGlif(p, QRectF(4, 5, 5, 18));
             PintaBarraGlif(p, QRectF(12, 5, 5, 18));
             PintaFletxaGlif(p, {22, 14}, {22, 4});
             PintaFletxaGlif(p, {22, 14}, {22, 24});
         }},
        {QStringLiteral("IG_HORIZONTAL"),
         [](QPainter& p) {
             for (int i = 0; i < 3; ++i)
                 PintaBarraGlif(p, QRectF(2 + i * 9, 8, 6, 12));
             p.setPen(QPen(kMarcaGlif, 1));
             p.drawLine(QPointF(8, 23), QPointF(11, 23));
             p.drawLine(QPointF(17, 23), QPointF(20, 23));
         }},
        {QStringLiteral("AL_TEXT"),
         [](QPainter& p) {
             QFont f(QStringLiteral("Sans"));
             f.setPixelSize(16);
             f.setBold(true);
             p.setFont(f);
             p.drawText(QPointF(3, 19), QStringLiteral("A"));
             f.setPixelSize(10);
             p.setFont(f);
             p.drawText(QPointF(15, 19), QStringLiteral("a"));
             p.setPen(QPen(kMarcaGlif, 1, Qt::DashLine));
             p.drawLine(QPointF(2, 20), QPointF(26, 20));
         }},
        {QStringLiteral("AL_FORMAT"),
         [](QPainter& p) {
             QFont f(QStringLiteral("Sans"));
             f.setPixelSize(13);
             f.setBold(true);
             p.setFont(f);
             p.drawText(QPointF(2, 13), QStringLiteral("A"));
             p.setPen(QPen(kMarcaGlif, 1));
             p.drawText(QPointF(15, 25), QStringLiteral("A"));
             PintaFletxaGlif(p, {9, 16}, {15, 21});
         }},
    };
    return dibuixos;
}

}  // namespace

QIcon GlifDissenyadorInforme(const QString& parNom)
{
    const auto it = DibuixosGlifs().constFind(parNom);
    if (it == DibuixosGlifs().constEnd())
        return {};
    QPixmap imatge(kMidaGlifDissenyador, kMidaGlifDissenyador);
    imatge.fill(Qt::transparent);
    QPainter pintor(&imatge);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(kTintaGlif, 1.3));
    (*it)(pintor);
    pintor.end();
    return QIcon(imatge);
}

bool PosaGlifDissenyadorInforme(QAbstractButton* parBoto, const QString& parNom)
{
    if (CarregaBitmapDeRecurs(parBoto, parNom))
        return true;
    const QIcon glif = GlifDissenyadorInforme(parNom);
    if (glif.isNull())
        return false;
    parBoto->setIcon(glif);
    parBoto->setIconSize(QSize(kMidaGlifDissenyador, kMidaGlifDissenyador));
    return true;
}
