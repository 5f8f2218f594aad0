#include "Llistats.Motor.Canvas.h"

#include <QStringList>

#include <cmath>

tLLCanvasGravador::tLLCanvasGravador(double parDpi, Mesura parMesura) : fDpi(parDpi), fMesura(std::move(parMesura)) {}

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
    record.Rect = QRect(parOrigin, parOrigin);
    record.Texte = parText;
    record.Font = parFont;
    record.Angle = parAngle;
    fRegistres.push_back(std::move(record));
}

int tLLCanvasGravador::TextWidth(const QString& parText, const tLLFont& parFont)
{
    if (fMesura)
        return fMesura(parText, parFont, fDpi);
    return int(std::lround(parText.size() * parFont.Size * fDpi / 72.0 / 2.0));
}

void tLLCanvasGravador::DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Line;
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

QStringList tLLCanvasGravador::Textos() const
{
    QStringList texts;
    for (const tLLDrawRecord& record : fRegistres)
        if (record.Type == tLLDrawRecord::Text || record.Type == tLLDrawRecord::RotatedText)
            texts << record.Texte;
    return texts;
}
