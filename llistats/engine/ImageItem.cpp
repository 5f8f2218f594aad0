#include "ImageItem.h"

#include "CodePages.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Informe.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <QBuffer>
#include <QDebug>
#include <QTransform>

tLLHookImatgeVariable OnImatgeVariable;
tLLHookMetafile OnDibuixaMetafile;

QRect EncaixaImatge(const QRect& parMarc, QSize parImatge, tLLRotacion parRotacio)
{
    if (parRotacio == tLLr90 || parRotacio == tLLr270)
        parImatge.transpose();
    const qint64 w = parImatge.width();
    const qint64 h = parImatge.height();
    if (w <= 0 || h <= 0)
        return {};
    // Integer thousandths, as the stored reports were laid out with.
    const qint64 scale = std::min(qint64(parMarc.width()) * 1000 / w, qint64(parMarc.height()) * 1000 / h);
    const int width = int(scale * w / 1000);
    const int height = int(scale * h / 1000);
    return QRect(parMarc.left() + (parMarc.width() - width) / 2, parMarc.top() + (parMarc.height() - height) / 2,
                 width, height);
}

QImage GiraImatge(const QImage& parImatge, tLLRotacion parRotacio)
{
    switch (parRotacio) {
    case tLLr0:
        return parImatge;
    case tLLr90:
        return parImatge.transformed(QTransform().rotate(-90));
    case tLLr180:
        return parImatge.transformed(QTransform().rotate(180));
    case tLLr270:
        return parImatge.transformed(QTransform().rotate(90));
    }
    return parImatge;
}

tLLImagen::tLLImagen(QObject* parOwner) : tLLfItem(parOwner)
{
    WidthCm = 2;
    HeightCm = 2;
}

bool tLLImagen::ImatgeVariableImprimeixValor(tLLInforme* parInforme)
{
    if (!OnImatgeVariable)
        return false;
    return OnImatgeVariable(parInforme ? parInforme->ContextDades() : nullptr, TablaFichero, this, parInforme);
}

void tLLImagen::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                         bool)
{
    if (!parInforme)
        throw ELLError(QStringLiteral("tLLImagen.Imprimir sin TLLInforme"));
    if (!TablaFichero.trimmed().isEmpty()) {
        EsMetaFile = false;
        if (OnImatgeVariable) {
            if (!ImatgeVariableImprimeixValor(parInforme) || ImagenBinario.width() == 0)
                return;
            const auto* band = dynamic_cast<const tLLBanda*>(parent());
            if (band && band->TipoBanda == tLLTB_Detalle)
                parInforme->HeightCmOcupatPerImatgeAnterior = HeightCm;
        }
    }
    if (parInforme->TipusDestiImpressio == tLLTDIExporSerialitzat) {
        if (parInforme->ExportStream)
            parInforme->ExportStream->write(ExportaSerialitzat(parArea));
        return;
    }
    if (!parCanvas || !EsDestiDibuix(parInforme->TipusDestiImpressio))
        return;
    dibuixa(*parCanvas, Marc(*parCanvas, parArea, parZoom));
}

void tLLImagen::dibuixa(tLLCanvas& parCanvas, const QRect& parMarc)
{
    if (EsMetaFile) {
        // Stretched over the whole frame, whatever its proportions.
        if (MetaFile.isEmpty() || parMarc.isEmpty())
            return;
        const QImage picture = OnDibuixaMetafile ? OnDibuixaMetafile(MetaFile, parMarc.size()) : QImage();
        if (picture.isNull()) {
            qWarning().noquote() << "Informe: imagen: metarchivo de un tipo que no se puede dibujar ("
                                 << MetaFile.size() << "bytes)";
            return;
        }
        parCanvas.DrawImage(parMarc, picture);
        return;
    }
    if (ImagenBinario.isNull() || ImagenBinario.width() == 0 || ImagenBinario.height() == 0)
        return;
    const QRect target = EncaixaImatge(parMarc, ImagenBinario.size(), Rotacion);
    if (target.isEmpty())
        return;
    parCanvas.DrawImage(target, GiraImatge(ImagenBinario.convertToFormat(QImage::Format_RGB888), Rotacion));
}

QByteArray tLLImagen::PNGImatge() const
{
    QImage picture = ImagenBinario;
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        picture = QImage(1, 1, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QByteArray tLLImagen::ExportaSerialitzat(const tLLTamanyPlana& parArea) const
{
    const QString object =
        ObjecteJSON({{"tipus", QStringLiteral("imatge")},
                     {"left", NumeroSerialitzat(parArea.LeftCm + LeftCm)},
                     {"top", NumeroSerialitzat(parArea.TopCm + TopCm)},
                     {"width", NumeroSerialitzat(WidthCm)},
                     {"height", NumeroSerialitzat(HeightCm)},
                     {"png", QStringLiteral("data:image/png;base64,") + QString::fromLatin1(PNGImatge().toBase64())}});
    return CodificaTexteAnsi(QStringLiteral(",") + object);
}

void tLLImagen::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Texte(QStringLiteral("TablaFichero"), TablaFichero);
    parEscriptor.Boolea(QStringLiteral("EsMetaFile"), EsMetaFile, false);
    escriuComuns(parEscriptor, true);
    parEscriptor.Boolea(QStringLiteral("AjustarImagenAlMarco"), AjustarImagenAlMarco, true);
    if (!TablaFichero.isEmpty())
        return;
    if (EsMetaFile)
        parEscriptor.Binari(QStringLiteral("MetaFile"), MetaFile);
    else
        parEscriptor.Binari(QStringLiteral("ImagenBinario"), PNGImatge());
}

bool tLLImagen::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("TablaFichero")) {
        TablaFichero = parValor.ComTexte();
    } else if (parNom == QLatin1String("EsMetaFile")) {
        EsMetaFile = parValor.ComBoolea();
    } else if (parNom == QLatin1String("AjustarImagenAlMarco")) {
        AjustarImagenAlMarco = parValor.ComBoolea();
    } else if (parNom == QLatin1String("ImagenBinario") || parNom == QLatin1String("MetaFile")) {
        if (parValor.Kind != tLLValorStream::Binari)
            throw EConvertError(QStringLiteral("Se esperaba un bloque binario"));
        if (parNom == QLatin1String("MetaFile")) {
            MetaFile = parValor.Bytes;
        } else if (!ImagenBinario.loadFromData(parValor.Bytes, "PNG")) {
            // A damaged picture must not lose the rest of the report.
            ImagenBinario = QImage(1, 1, QImage::Format_RGB32);
            ImagenBinario.fill(Qt::white);
        }
    } else {
        return llegeixComuns(parNom, parValor);
    }
    return true;
}
