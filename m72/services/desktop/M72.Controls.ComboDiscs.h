#pragma once

// TM72ComboDiscs, the drop-down list of destinations for exports and backups (drives of the
// installation, cloud folders, e-mail, the caller's special options, posting entries), and
// tM72fComponentUSB, which tells its owner when a removable volume arrives or leaves
// (libudev's block-device events). Both the combo and the folder tree refill on them.

#include "DriveListLogic.h"
#include "StoredValueCombo.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

class tM72fComponentUSB : public QObject {
    Q_OBJECT
public:
    explicit tM72fComponentUSB(QObject* AOwner = nullptr);
    ~tM72fComponentUSB() override;

signals:
    void OnUSBArrival(QObject* Sender);
    void OnUSBRemove(QObject* Sender);

private:
    void LlegeixEsdeveniment();
    struct tMonitor;
    std::unique_ptr<tMonitor> fMonitor;
    QSocketNotifier* fNotificador = nullptr;
};

class TM72ComboDiscs : public tM72ComboBox {
    Q_OBJECT
public:
    explicit TM72ComboDiscs(QWidget* AOwner = nullptr);

    tM72OpcionsComboDiscs Opcions;
    // Which local folders lie on removable volumes; none: libudev.
    std::function<bool(const QString&)> EsRemovible;
    tM72fComponentUSB* USBNotify;

    // Fills the list and selects the first item; posting files that are not XML raise.
    virtual void OmpleUnitats();
};
