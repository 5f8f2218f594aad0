#pragma once

#include <QObject>
#include <QString>

// A temporary file for the span of one job (an attachment, an export, a preview's pages): the
// object reserves a unique name and deletes its files when it is freed, with its owner or alone.
class tM72FitxerTemporal : public QObject {
    Q_OBJECT
public:
    // Reserves a name in parSubdir (the system's temporary folder when blank). With an
    // extension, NomFitxerTemporal is the reserved name with that extension, created empty.
    // Both names are empty when no file could be made (a folder that does not exist).
    explicit tM72FitxerTemporal(QObject* aOwner, const QString& parExt = {},
                                const QString& parSubdir = {});
    ~tM72FitxerTemporal() override;

    // A new empty file "Q9T??????.tmp" with a unique name, readable by its owner only, in
    // parSubdir (the system's temporary folder when blank); its full name, or empty when it
    // cannot be created. The file is the caller's to delete.
    static QString CreaFitxerTemporalManual(const QString& parSubdir = {});

    // The file the job writes to.
    const QString& NomFitxerTemporal() const { return fNomFitxerTemporal; }
    // The file that reserves the name (extension ".tmp").
    const QString& NomFitxerTemporalExtenssioTmp() const { return fNomFitxerTemporalExtenssioTmp; }

private:
    QString fNomFitxerTemporalExtenssioTmp;
    QString fNomFitxerTemporal;
};
