#include "DriveListLogic.h"

#include "FolderTreeLogic.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.FuncionsSistema.h"
#include "WinPaths.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStorageInfo>

#include <libudev.h>

#include <memory>

QString ItemUnitat(int parIcona, QChar parLletra, const QString& parCaption)
{
    return QStringLiteral("%1").arg(parIcona, 4, 10, QChar(u'0')) + QStringLiteral("020") + parLletra.toUpper()
           + QStringLiteral(":\\;") + parCaption;
}

bool EsCarpetaRemovible(const QString& parCarpetaLocal)
{
    const QStorageInfo volum(parCarpetaLocal);
    const QString dispositiu = QString::fromLocal8Bit(volum.device());
    if (!volum.isValid() || !dispositiu.startsWith(QStringLiteral("/dev/")))
        return false;
    std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context)
        return false;
    const QByteArray nom = dispositiu.mid(5).toLocal8Bit();
    std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
        udev_device_new_from_subsystem_sysname(context.get(), "block", nom.constData()), &udev_device_unref);
    if (!device)
        return false;
    // A partition's "removable" flag lives on its disk.
    udev_device* disc = device.get();
    if (const char* tipus = udev_device_get_devtype(disc); tipus && qstrcmp(tipus, "partition") == 0)
        if (udev_device* pare = udev_device_get_parent_with_subsystem_devtype(disc, "block", "disk"))
            disc = pare;
    const char* removible = udev_device_get_sysattr_value(disc, "removable");
    return removible && qstrcmp(removible, "1") == 0;
}

QList<tM72Unitat> DonaUnitats(const std::function<bool(const QString&)>& parEsRemovible)
{
    QList<tM72Unitat> unitats;
    for (const QString& lletra : tM72ArbreCarpetesB::Unitats()) {
        const QString local = winpaths::toLocal(lletra + QStringLiteral(":\\"));
        tM72Unitat unitat;
        unitat.Lletra = lletra.at(0);
        const bool removible = parEsRemovible ? parEsRemovible(local) : EsCarpetaRemovible(local);
        unitat.Tipus = removible ? tM72TipusUnitat::Removible : tM72TipusUnitat::Fixa;
        unitat.Icona = removible ? 7 : 8;
        unitat.Caption = (removible ? QStringLiteral("Extraíble (") : QStringLiteral("Disco local ("))
                         + unitat.Lletra + QStringLiteral(":)");
        unitats << unitat;
    }
    return unitats;
}

void OmpleUnitats(const tM72OpcionsComboDiscs& o, const QList<tM72Unitat>& parUnitats, QStringList& parItems,
                  QChar parLletraCDRW)
{
    parItems.clear();
    if (!o.TextPrimeraOpcioEspecial.isEmpty())
        parItems << QStringLiteral("9998;") + o.TextPrimeraOpcioEspecial;
    for (const tM72Unitat& u : parUnitats) {
        if (u.Tipus == tM72TipusUnitat::Removible || !o.MostraNomesRemovibles)
            parItems << ItemUnitat(u.Icona, u.Lletra, u.Caption);
        else if (o.MostraCDRW && !parLletraCDRW.isNull() && u.Lletra.toUpper() == parLletraCDRW.toUpper())
            parItems << ItemUnitat(u.Icona, u.Lletra, QStringLiteral("CD-RW (") + u.Lletra + QStringLiteral(":)"));
        else if (u.Tipus == tM72TipusUnitat::CD ? o.MostraCD : o.MostraElsQueShiPotEscriure)
            parItems << ItemUnitat(u.Icona, u.Lletra, u.Caption);
    }
    QString dropBox, googleDrive, skyDrive;
    DonaCarpetesUsuari(dropBox, googleDrive, skyDrive);
    auto ambBarra = [](const QString& parPath) { return parPath.endsWith(u'\\') ? parPath : parPath + u'\\'; };
    if (!dropBox.isEmpty())
        parItems << QStringLiteral("9994") + ambBarra(dropBox) + QStringLiteral(";DropBox");
    if (!googleDrive.isEmpty())
        parItems << QStringLiteral("9995") + ambBarra(googleDrive) + QStringLiteral(";Google Drive");
    if (!skyDrive.isEmpty())
        parItems << QStringLiteral("9996") + ambBarra(skyDrive) + QStringLiteral(";Microsoft SkyDrive");
    if (o.MostraCorreuElectronic)
        parItems << QStringLiteral("9999;") + o.TextCorreu;
    if (!o.TextUltimaOpcioEspecial.isEmpty())
        parItems << QStringLiteral("9997;") + o.TextUltimaOpcioEspecial;
    if (!o.MostraComptabilitzacionsEspecials)
        return;
    QStringList entrades;
    const QDir carpeta(winpaths::toLocal(QStringLiteral("C:\\ZLINE72")));
    for (const QFileInfo& fitxer : carpeta.entryInfoList({QStringLiteral("LGCMP_??.XML")}, QDir::Files)) {
        QFile f(fitxer.absoluteFilePath());
        QDomDocument document;
        if (!f.open(QIODevice::ReadOnly) || !document.setContent(&f))
            throw EM72Error(QStringLiteral("El fichero ") + fitxer.fileName() + QStringLiteral(" no es un XML válido"));
        const QDomElement arrel = document.documentElement().tagName() == QLatin1String("complemento")
                                      ? document.documentElement()
                                      : document.firstChildElement(QStringLiteral("complemento"));
        const QString codi = arrel.firstChildElement(QStringLiteral("codigocontabilizacion")).text().trimmed();
        if (codi.size() != 2)
            continue;
        const QDomElement desc = arrel.firstChildElement(QStringLiteral("descripcion_") + QString::number(o.NumIdioma));
        if (desc.isNull())
            continue;
        entrades << codi + QStringLiteral(":") + desc.text().trimmed();
    }
    for (int i = 0; i < entrades.size(); ++i)
        parItems << QStringLiteral("99%1;").arg(i, 2, 10, QChar(u'0')) + entrades.at(i);
}
