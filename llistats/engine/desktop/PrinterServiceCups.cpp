#include "M72.Defs.Impressores.h"

#include <QMap>
#include <QMutex>
#include <QPageSize>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cmath>

namespace {

// A CUPS destination with its details, freed together.
class DestiCups {
public:
    explicit DestiCups(const QString& parNom)
    {
        fDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, parNom.toUtf8().constData(), nullptr);
        if (fDest)
            fInfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, fDest);
    }
    ~DestiCups()
    {
        if (fInfo)
            cupsFreeDestInfo(fInfo);
        if (fDest)
            cupsFreeDests(1, fDest);
    }
    DestiCups(const DestiCups&) = delete;
    DestiCups& operator=(const DestiCups&) = delete;

    QStringList valors(const char* parOpcio) const
    {
        QStringList values;
        if (!fDest || !fInfo)
            return values;
        ipp_attribute_t* attribute = cupsFindDestSupported(CUPS_HTTP_DEFAULT, fDest, fInfo, parOpcio);
        for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
            if (const char* value = ippGetString(attribute, i, nullptr))
                values << QString::fromUtf8(value);
        return values;
    }

private:
    cups_dest_t* fDest = nullptr;
    cups_dinfo_t* fInfo = nullptr;
};

class ServeiCups : public tM72ServeiImpressores {
public:
    QStringList Impressores() const override { return QPrinterInfo::availablePrinterNames(); }
    QString ImpressoraPerDefecte() const override { return QPrinterInfo::defaultPrinterName(); }

    QList<tM72SafataImpressora> Safates(const QString& parImpressora) const override
    {
        // Paper sources keep the order CUPS gives; their codes are positions from 1, as a
        // driver numbers its bins.
        QList<tM72SafataImpressora> bins;
        const QStringList sources = DestiCups(parImpressora).valors(CUPS_MEDIA_SOURCE);
        for (int i = 0; i < sources.size(); ++i)
            bins << tM72SafataImpressora{sources[i], i + 1};
        return bins;
    }

    QList<tM72PaperImpressora> Papers(const QString& parImpressora) const override
    {
        QList<tM72PaperImpressora> papers;
        for (const QPageSize& size : QPrinterInfo::printerInfo(parImpressora).supportedPageSizes()) {
            const QSizeF mm = size.size(QPageSize::Millimeter);
            // Windows paper numbers, as stored preferences carry them.
            papers << tM72PaperImpressora{size.name(), size.windowsId(),
                                          QSize(int(std::lround(mm.width() * 10)), int(std::lround(mm.height() * 10)))};
        }
        QMutexLocker lock(&fMutex);
        papers += fFormularis.value(parImpressora);
        return papers;
    }

    bool EsColor(const QString& parImpressora) const override
    {
        return DestiCups(parImpressora).valors(CUPS_PRINT_COLOR_MODE).contains(QStringLiteral("color"));
    }

    bool AfegeixFormulari(const QString& parImpressora, const QString& parNom, const QSize& parMidaMm10) override
    {
        if (!Impressores().contains(parImpressora))
            return false;
        QMutexLocker lock(&fMutex);
        // Codes above the Windows ones, as the spooler numbers the forms it adds.
        fFormularis[parImpressora] << tM72PaperImpressora{parNom, 1000 + int(fFormularis[parImpressora].size()),
                                                          parMidaMm10};
        return true;
    }

private:
    mutable QMutex fMutex;
    QMap<QString, QList<tM72PaperImpressora>> fFormularis;
};

}  // namespace

std::shared_ptr<tM72ServeiImpressores> ServeiImpressoresSistema()
{
    static const std::shared_ptr<tM72ServeiImpressores> service = std::make_shared<ServeiCups>();
    return service;
}
