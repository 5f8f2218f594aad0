#pragma once

// Copied grid lines on the system clipboard under a private format of the caller's name, so
// that lines copied from one key can be pasted into another, also in another running copy of
// the program. The data is one component (tM72DadesClipboard) with its properties and the
// line components it owns, in order.
//
// Clipboard content comes from outside the program: the reader builds only the classes it is
// asked for, takes only properties those classes declare with their own types, checks every
// size, and gives no component for anything else.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The root of the copied data. Descendants add properties (Q_PROPERTY, stored and writable)
// for the header, and own one object per copied line (a class with properties of its own and
// a Q_INVOKABLE constructor taking its parent).
class tM72DadesClipboard : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE explicit tM72DadesClipboard(QObject* parent = nullptr);

    // The owned lines, in order: the children that are no widgets.
    QList<QObject*> GetChildren() const;
};

// The classes a reader accepts: the data's own class and its lines' classes.
struct tM72ClassesClipboard {
    const QMetaObject* Dades = &tM72DadesClipboard::staticMetaObject;
    QList<const QMetaObject*> Linies;
};

class tM72Clipboard {
public:
    // The data, root and lines, as the bytes placed on the clipboard.
    static QByteArray EscriuComponent(const tM72DadesClipboard& parDades);
    // A new data component from those bytes; none when they are not whole, well-formed data
    // of the classes asked for.
    static std::unique_ptr<tM72DadesClipboard> LlegeixComponent(const QByteArray& parBytes,
                                                                const tM72ClassesClipboard& parClasses);

    // The clipboard's format for a name.
    static QString FormatDeNom(const QString& parTipusInfo);
    // Places the data on the clipboard under parTipusInfo (the clipboard is emptied first).
    static void SetM72Component(const QString& parTipusInfo, const tM72DadesClipboard& parDades);
    // A new component read from the clipboard; none without data of that format.
    static std::unique_ptr<tM72DadesClipboard> GetM72Component(const QString& parTipusInfo,
                                                               const tM72ClassesClipboard& parClasses);
    static bool ClipboardTeFormat(const QString& parFormat);

    // No clipboard content above this is read.
    static constexpr qint64 cMidaMaxima = 16 * 1024 * 1024;
    static constexpr quint32 cMaximLinies = 200000;
    static constexpr quint32 cMaximPropietats = 512;
};
