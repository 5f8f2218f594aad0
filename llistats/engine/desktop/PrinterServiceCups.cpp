/*
 * Answers what the system's printers offer, asking Qt for names and paper sizes and ModulImpresion
 * for the option values behind sources and colour. The only state held here is the list of added
 * forms per printer, guarded by a mutex because one instance serves every caller. Papers appends
 * those forms to the printer's own sizes, so an added form appears in the next listing.
 */
#include "M72.Defs.Impressores.h"
#include "ModulImpresion.h"

#include <QMap>
#include <QMutex>
#include <QPageSize>
#include <QPrinterInfo>

#include <cmath>

namespace {

class ServeiCups : public tM72ServeiImpressores {
public:
    QStringList Impressores() const override { return QPrinterInfo::availablePrinterNames(); }
    QString ImpressoraPerDefecte() const override { return QPrinterInfo::defaultPrinterName(); }

    QList<tM72SafataImpressora> Safates(const QString& parImpressora) const override
    {
        // Paper sources keep the order CUPS gives; their codes are positions from 1, as a
        // driver numbers its bins.
        QList<tM72SafataImpressora> bins;
        const QStringList sources = ModulImpresion().ValorsOpcio(parImpressora, "media-source");
        for (int i = 0; i < sources.size(); ++i)
            bins << tM72SafataImpressora{sources[i], i + 1};
        return bins;
    }

    QList<tM72PaperImpressora> Papers(const QString& parImpressora) const override
    {
        QList<tM72PaperImpressora> papers;
        for (const QPageSize& size : QPrinterInfo::printerInfo(parImpressora).supportedPageSizes()) {
            // Rounded, not truncated, because a product such as 215.9 * 10 may land just under the
            // whole number; Letter becomes 2159 by 2794.
            const QSizeF mm = size.size(QPageSize::Millimeter);
            // Windows paper numbers, as stored preferences carry them.
            papers << tM72PaperImpressora{size.name(), size.windowsId(),
                                          QSize(int(std::lround(mm.width() * 10)), int(std::lround(mm.height() * 10)))};
        }
        // Locked only after the printer has been queried, so a slow query does not hold up other
        // threads.
        QMutexLocker lock(&fMutex);
        papers += fFormularis.value(parImpressora);
        return papers;
    }

    bool EsColor(const QString& parImpressora) const override
    {
        return ModulImpresion().ValorsOpcio(parImpressora, "print-color-mode").contains(QStringLiteral("color"));
    }

    bool AfegeixFormulari(const QString& parImpressora, const QString& parNom, const QSize& parMidaMm10) override
    {
        if (!Impressores().contains(parImpressora))
            return false;
        // The first form of a printer gets code 1000, the next 1001. Names are not compared, so
        // adding one twice lists it twice under different codes.
        QMutexLocker lock(&fMutex);
        // Codes above the Windows ones, as the spooler numbers the forms it adds.
        fFormularis[parImpressora] << tM72PaperImpressora{parNom, 1000 + int(fFormularis[parImpressora].size()),
                                                          parMidaMm10};
        return true;
    }

private:
    // Mutable so that the const Papers can lock it.
    mutable QMutex fMutex;
    QMap<QString, QList<tM72PaperImpressora>> fFormularis;
};

}  // namespace

std::shared_ptr<tM72ServeiImpressores> ServeiImpressoresSistema()
{
    static const std::shared_ptr<tM72ServeiImpressores> service = std::make_shared<ServeiCups>();
    return service;
}
