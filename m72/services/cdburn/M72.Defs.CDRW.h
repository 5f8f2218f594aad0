#pragma once

// TCDBurner: the CD recorder. Files are first placed in the staging folder (the folder of the
// recorder's drive letter in the installation's path mapping, so that a destination on that
// drive is the staging folder) and the folder is then written to the disc as one ISO 9660
// image on a thread of its own; the end is reported through OnBurnDone on the main thread.
// The recorder is the drive the setting TAXORA_GRABADORA_CD names (a libburn address, e.g.
// "/dev/sr0" or "stdio:/path/image.iso") or libburn's first drive; its letter is the setting
// TAXORA_GRABADORA_CD_LETRA ("R" when unset).

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class TCDBurner : public QObject {
    Q_OBJECT
public:
    // Raises EM72Error "Error: Component must be owned by TForm" when the owner is not a window;
    // other failures leave Equipped false and the reason in LastError.
    explicit TCDBurner(QObject* aOwner);
    ~TCDBurner() override;

    bool IsBurning() const { return FIsBurning; }
    bool Equipped() const { return fInitialized; }
    QString LastError() const { return fLastError; }
    QString BurnerDrive() const { return fInitialized ? fBurnDrive : QString(); }
    QString BurnArea() const { return fBurnArea; }
    QStringList FilesToBurn() const { return fFiles; }
    // The last burn ended well (the copy of every file and the writing of the disc).
    bool OkResultat() const { return fOkResultat; }
    // iResult: 0 the burn ended (see OkResultat), -1 nothing was started.
    std::function<void(int iResult)> OnBurnDone;

    void StartBurn();
    bool AddFile(const QString& parFilename, const QString& parRelPath = QString());
    bool AddFolder(const QString& parPath);
    bool ClearFiles();
    qint64 BurnSize() const;

private:
    friend class TBurnThread;
    void AcabaGravacio(bool parOk, const QString& parError);

    QStringList fFiles;
    qint64 fFilesToBurnKB = 0;
    QString fBurnArea;
    QString fBurnDrive;
    QString fAdreca;
    bool fInitialized = false;
    std::atomic<bool> FIsBurning{false};
    bool fOkResultat = false;
    QString fLastError;
};

namespace cdrw {
// The recorder's drive letter (a blank when there is none) and the staging folder (empty then),
// found on the first call of either and kept for the run.
QChar DonaUnitatGravadorCD();
QString DonaCarpetaGravacioCD();
// The detection forgotten (the next call finds the recorder again).
void OblidaDeteccio();
}  // namespace cdrw
