#include "M72.Controls.SGrid.CopiarPegar.h"

#include "Money.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// "M72C" and the layout's version: a reader refuses any other.
constexpr quint32 cMarca = 0x4D373243;
constexpr quint16 cVersio = 1;
constexpr qsizetype cMaximText = 1024 * 1024;

// The value kinds a property may travel as, by their own number in the stream.
enum class tTipusValor : quint8 { Bool = 1, Enter, Enter64, Real, Text, Bytes, Data, DataHora, Import };

bool TipusDeMeta(QMetaType parTipus, tTipusValor& parValor)
{
    switch (parTipus.id()) {
    case QMetaType::Bool:
        parValor = tTipusValor::Bool;
        return true;
    case QMetaType::Int:
        parValor = tTipusValor::Enter;
        return true;
    case QMetaType::LongLong:
        parValor = tTipusValor::Enter64;
        return true;
    case QMetaType::Double:
        parValor = tTipusValor::Real;
        return true;
    case QMetaType::QString:
        parValor = tTipusValor::Text;
        return true;
    case QMetaType::QByteArray:
        parValor = tTipusValor::Bytes;
        return true;
    case QMetaType::QDate:
        parValor = tTipusValor::Data;
        return true;
    case QMetaType::QDateTime:
        parValor = tTipusValor::DataHora;
        return true;
    default:
        if (parTipus == QMetaType::fromType<Money>()) {
            parValor = tTipusValor::Import;
            return true;
        }
        return false;
    }
}

// Stored, writable properties of the class and its ancestors below QObject, of the kinds
// above (others are not copied).
QList<QMetaProperty> PropietatsCopiables(const QMetaObject& parClasse)
{
    QList<QMetaProperty> propietats;
    for (int i = QObject::staticMetaObject.propertyCount(); i < parClasse.propertyCount(); ++i) {
        const QMetaProperty propietat = parClasse.property(i);
        tTipusValor tipus;
        if (propietat.isStored() && propietat.isWritable() && TipusDeMeta(propietat.metaType(), tipus))
            propietats << propietat;
    }
    return propietats;
}

void EscriuValor(QDataStream& parStream, tTipusValor parTipus, const QVariant& parValor)
{
    parStream << quint8(parTipus);
    switch (parTipus) {
    case tTipusValor::Bool:
        parStream << parValor.toBool();
        break;
    case tTipusValor::Enter:
        parStream << qint32(parValor.toInt());
        break;
    case tTipusValor::Enter64:
        parStream << qint64(parValor.toLongLong());
        break;
    case tTipusValor::Real:
        parStream << parValor.toDouble();
        break;
    case tTipusValor::Text:
        parStream << parValor.toString();
        break;
    case tTipusValor::Bytes:
        parStream << parValor.toByteArray();
        break;
    case tTipusValor::Data:
        parStream << parValor.toDate();
        break;
    case tTipusValor::DataHora:
        parStream << parValor.toDateTime();
        break;
    case tTipusValor::Import:
        parStream << qint64(parValor.value<Money>().units());
        break;
    }
}

bool LlegeixValor(QDataStream& parStream, tTipusValor parTipus, QVariant& parValor)
{
    quint8 marca = 0;
    parStream >> marca;
    if (parStream.status() != QDataStream::Ok || marca != quint8(parTipus))
        return false;
    switch (parTipus) {
    case tTipusValor::Bool: {
        bool v = false;
        parStream >> v;
        parValor = v;
        break;
    }
    case tTipusValor::Enter: {
        qint32 v = 0;
        parStream >> v;
        parValor = int(v);
        break;
    }
    case tTipusValor::Enter64: {
        qint64 v = 0;
        parStream >> v;
        parValor = qlonglong(v);
        break;
    }
    case tTipusValor::Real: {
        double v = 0;
        parStream >> v;
        parValor = v;
        break;
    }
    case tTipusValor::Text: {
        QString v;
        parStream >> v;
        if (v.size() > cMaximText)
            return false;
        parValor = v;
        break;
    }
    case tTipusValor::Bytes: {
        QByteArray v;
        parStream >> v;
        parValor = v;
        break;
    }
    case tTipusValor::Data: {
        QDate v;
        parStream >> v;
        parValor = v;
        break;
    }
    case tTipusValor::DataHora: {
        QDateTime v;
        parStream >> v;
        parValor = v;
        break;
    }
    case tTipusValor::Import: {
        qint64 v = 0;
        parStream >> v;
        parValor = Money::fromUnits(v).toVariant();
        break;
    }
    }
    return parStream.status() == QDataStream::Ok;
}

void EscriuObjecte(QDataStream& parStream, const QObject& parObjecte)
{
    parStream << QByteArray(parObjecte.metaObject()->className()) << parObjecte.objectName();
    const QList<QMetaProperty> propietats = PropietatsCopiables(*parObjecte.metaObject());
    parStream << quint32(propietats.size());
    for (const QMetaProperty& propietat : propietats) {
        tTipusValor tipus;
        TipusDeMeta(propietat.metaType(), tipus);
        parStream << QByteArray(propietat.name());
        EscriuValor(parStream, tipus, propietat.read(&parObjecte));
    }
}

// The class name and object name, then the properties into parObjecte; false on anything the
// class does not declare as it is written.
bool LlegeixPropietats(QDataStream& parStream, QObject& parObjecte)
{
    QString nom;
    quint32 nombre = 0;
    parStream >> nom >> nombre;
    if (parStream.status() != QDataStream::Ok || nom.size() > 256 || nombre > tM72Clipboard::cMaximPropietats)
        return false;
    parObjecte.setObjectName(nom);
    const QMetaObject& classe = *parObjecte.metaObject();
    for (quint32 i = 0; i < nombre; ++i) {
        QByteArray nomPropietat;
        parStream >> nomPropietat;
        if (parStream.status() != QDataStream::Ok || nomPropietat.size() > 256)
            return false;
        const int index = classe.indexOfProperty(nomPropietat.constData());
        if (index < QObject::staticMetaObject.propertyCount())
            return false;
        const QMetaProperty propietat = classe.property(index);
        tTipusValor tipus;
        if (!propietat.isStored() || !propietat.isWritable() || !TipusDeMeta(propietat.metaType(), tipus))
            return false;
        QVariant valor;
        if (!LlegeixValor(parStream, tipus, valor) || !propietat.write(&parObjecte, valor))
            return false;
    }
    return true;
}

const QMetaObject* ClasseDeNom(const QByteArray& parNom, const QList<const QMetaObject*>& parClasses)
{
    for (const QMetaObject* classe : parClasses)
        if (classe && parNom == classe->className())
            return classe;
    return nullptr;
}

}  // namespace

tM72DadesClipboard::tM72DadesClipboard(QObject* parent) : QObject(parent) {}

QList<QObject*> tM72DadesClipboard::GetChildren() const
{
    QList<QObject*> linies;
    for (QObject* fill : children())
        if (!fill->isWidgetType())
            linies << fill;
    return linies;
}

QByteArray tM72Clipboard::EscriuComponent(const tM72DadesClipboard& parDades)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << cMarca << cVersio;
    EscriuObjecte(stream, parDades);
    const QList<QObject*> linies = parDades.GetChildren();
    stream << quint32(linies.size());
    for (const QObject* linia : linies)
        EscriuObjecte(stream, *linia);
    return bytes;
}

std::unique_ptr<tM72DadesClipboard> tM72Clipboard::LlegeixComponent(const QByteArray& parBytes,
                                                                    const tM72ClassesClipboard& parClasses)
{
    if (parBytes.isEmpty() || parBytes.size() > cMidaMaxima || !parClasses.Dades
        || !parClasses.Dades->inherits(&tM72DadesClipboard::staticMetaObject))
        return nullptr;
    QDataStream stream(parBytes);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 marca = 0;
    quint16 versio = 0;
    QByteArray classe;
    stream >> marca >> versio >> classe;
    if (stream.status() != QDataStream::Ok || marca != cMarca || versio != cVersio
        || classe != parClasses.Dades->className())
        return nullptr;
    std::unique_ptr<tM72DadesClipboard> dades(
        qobject_cast<tM72DadesClipboard*>(parClasses.Dades->newInstance(Q_ARG(QObject*, nullptr))));
    if (!dades || !LlegeixPropietats(stream, *dades))
        return nullptr;
    quint32 linies = 0;
    stream >> linies;
    if (stream.status() != QDataStream::Ok || linies > cMaximLinies)
        return nullptr;
    for (quint32 i = 0; i < linies; ++i) {
        QByteArray nomClasse;
        stream >> nomClasse;
        const QMetaObject* classeLinia = ClasseDeNom(nomClasse, parClasses.Linies);
        if (stream.status() != QDataStream::Ok || !classeLinia)
            return nullptr;
        QObject* linia = classeLinia->newInstance(Q_ARG(QObject*, dades.get()));
        if (!linia || linia->parent() != dades.get()) {
            delete linia;
            return nullptr;
        }
        if (!LlegeixPropietats(stream, *linia))
            return nullptr;
    }
    // Whole data ends where the stream does.
    if (!stream.atEnd())
        return nullptr;
    return dades;
}

QString tM72Clipboard::FormatDeNom(const QString& parTipusInfo)
{
    return QStringLiteral("application/x-m72-") + QString::fromLatin1(QUrl::toPercentEncoding(parTipusInfo));
}

void tM72Clipboard::SetM72Component(const QString& parTipusInfo, const tM72DadesClipboard& parDades)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(FormatDeNom(parTipusInfo), EscriuComponent(parDades));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(mime.release());
}

std::unique_ptr<tM72DadesClipboard> tM72Clipboard::GetM72Component(const QString& parTipusInfo,
                                                                   const tM72ClassesClipboard& parClasses)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString format = FormatDeNom(parTipusInfo);
    if (!mime || !mime->hasFormat(format))
        return nullptr;
    return LlegeixComponent(mime->data(format), parClasses);
}

bool tM72Clipboard::ClipboardTeFormat(const QString& parFormat)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(FormatDeNom(parFormat));
}
