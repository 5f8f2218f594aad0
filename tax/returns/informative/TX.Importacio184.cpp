/*
 * Adjusts the rows of a model 184 declaration while it is being copied: the shared copy runs
 * first, then the amounts of tables TX184A and TX184B are overwritten with zero and the first
 * one's date moves a year on.
 */
#include "TX.Importacio184.h"

#include "Money.h"

#include <QDate>

void tTX72ProcessosImportacio184::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    // Must come first, because the lines below overwrite what it has placed in the destination
    // row.
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    const QString taula = parNomTaula.toUpper();
    const QVariant zero = Money().toVariant();
    if (taula == QLatin1String("TX184A")) {
        parDesti.Posa(QStringLiteral("R_ICR_CBPG"), QStringLiteral("N"));
        // A date that is invalid, or in 1900 or earlier, is stored as a null date instead of being
        // moved.
        const QDate data = parOrigen.Valor(QStringLiteral("R_FECHA")).toDate();
        // A date moves a year on (29 February to 28 February).
        parDesti.Posa(QStringLiteral("R_FECHA"),
                      data.isValid() && data.year() > 1900 ? QVariant(data.addMonths(12)) : QVariant(QMetaType::fromType<QDate>()));
        for (const char* camp : {"R_09", "R_10", "R_11", "R_12", "R_13", "R_14", "R_15", "R_16", "R_G_PERS", "R_G_AT_BYS",
                                 "R_G_TRFDED", "R_G_OTROS"})
            parDesti.Posa(QLatin1String(camp), zero);
    } else if (taula == QLatin1String("TX184B")) {
        for (const char* camp : {"R_IMPORTE", "R_REDUCCIO", "R_PROV_DED"})
            parDesti.Posa(QLatin1String(camp), zero);
    }
}

void InstallaImportador184()
{
    RegistraImportadorModel(QStringLiteral("184"), [] { return std::make_unique<tTX72ProcessosImportacio184>(); });
}
