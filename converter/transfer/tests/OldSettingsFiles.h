#pragma once

// The old installation's small settings files as the tests write them: a column layout in the old
// component filer's values, and a macro file of 20-byte records.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>

#include <array>
#include <optional>
#include <utility>

// The column list, then the condition and the show-images flag when given.
inline QByteArray FitxerDisposicio(const QList<std::pair<QByteArray, int>>& parColumnes,
                                   const std::optional<QByteArray>& parCondicio, std::optional<bool> parImatges)
{
    QByteArray dades("\x01", 1);
    const auto text = [&dades](const QByteArray& parText) { dades.append(char(6)).append(char(parText.size())).append(parText); };
    for (const auto& [camp, amplada] : parColumnes) {
        text(camp);
        if (amplada < 128)
            dades.append(char(2)).append(char(amplada));
        else
            dades.append(char(3)).append(char(amplada & 0xFF)).append(char(amplada >> 8));
    }
    dades.append('\0');
    if (parCondicio)
        text(*parCondicio);
    if (parImatges)
        dades.append(char(*parImatges ? 9 : 8));
    return dades;
}

inline QByteArray FitxerMacro(const QList<std::array<quint32, 5>>& parRegistres)
{
    QByteArray fitxer;
    QDataStream escriptor(&fitxer, QIODevice::WriteOnly);
    escriptor.setByteOrder(QDataStream::LittleEndian);
    for (const std::array<quint32, 5>& registre : parRegistres)
        for (quint32 valor : registre)
            escriptor << valor;
    return fitxer;
}
