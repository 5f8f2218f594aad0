#include "M72.Controls.ComboDiscs.h"

#include "M72.Defs.CDRW.h"

#include <QApplication>
#include <QSocketNotifier>

#include <libudev.h>

struct tM72fComponentUSB::tMonitor {
    udev* Context = nullptr;
    udev_monitor* Monitor = nullptr;
    ~tMonitor()
    {
        if (Monitor)
            udev_monitor_unref(Monitor);
        if (Context)
            udev_unref(Context);
    }
};

tM72fComponentUSB::tM72fComponentUSB(QObject* AOwner) : QObject(AOwner), fMonitor(std::make_unique<tMonitor>())
{
    fMonitor->Context = udev_new();
    if (!fMonitor->Context)
        return;
    fMonitor->Monitor = udev_monitor_new_from_netlink(fMonitor->Context, "udev");
    if (!fMonitor->Monitor)
        return;
    udev_monitor_filter_add_match_subsystem_devtype(fMonitor->Monitor, "block", "partition");
    udev_monitor_filter_add_match_subsystem_devtype(fMonitor->Monitor, "block", "disk");
    if (udev_monitor_enable_receiving(fMonitor->Monitor) < 0)
        return;
    fNotificador = new QSocketNotifier(udev_monitor_get_fd(fMonitor->Monitor), QSocketNotifier::Read, this);
    connect(fNotificador, &QSocketNotifier::activated, this, [this] { LlegeixEsdeveniment(); });
}

tM72fComponentUSB::~tM72fComponentUSB() = default;

void tM72fComponentUSB::LlegeixEsdeveniment()
{
    udev_device* device = udev_monitor_receive_device(fMonitor->Monitor);
    if (!device)
        return;
    const QByteArray accio = udev_device_get_action(device);
    udev_device_unref(device);
    if (accio == "add")
        emit OnUSBArrival(this);
    else if (accio == "remove")
        emit OnUSBRemove(this);
}

TM72ComboDiscs::TM72ComboDiscs(QWidget* AOwner) : tM72ComboBox(AOwner), USBNotify(new tM72fComponentUSB(this))
{
    auto refa = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            OmpleUnitats();
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    };
    connect(USBNotify, &tM72fComponentUSB::OnUSBArrival, this, refa);
    connect(USBNotify, &tM72fComponentUSB::OnUSBRemove, this, refa);
}

void TM72ComboDiscs::OmpleUnitats()
{
    QStringList items;
    struct Restaura {
        TM72ComboDiscs* c;
        QStringList& items;
        ~Restaura()
        {
            c->blockSignals(true);
            c->clear();
            for (const QString& item : items)
                c->addItem(item.section(u';', 1), item);
            c->setCurrentIndex(items.isEmpty() ? -1 : 0);
            c->blockSignals(false);
        }
    } restaura{this, items};
    ::OmpleUnitats(Opcions, DonaUnitats(EsRemovible), items,
                   Opcions.MostraCDRW ? cdrw::DonaUnitatGravadorCD() : QChar());
}
