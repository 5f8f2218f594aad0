#pragma once

// Peak resident size for the benchmarks' memory checks, read in a fresh child process per size:
// the child resets its peak once its data is in place, does the measured work and prints its VmHWM.

#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace benchmarkmemory {

// The growth allowed from x1 to x10: a screen of a window (800 x 600 at 4 bytes) and a few buffers
// of the client libraries, not the rows.
inline constexpr double kCreixementMaximMB = 8;

// This process's peak resident size (VmHWM) in MB; -1 when it cannot be read.
inline double PicResidentMB()
{
    QFile estat(QStringLiteral("/proc/self/status"));
    if (!estat.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linia : estat.readAll().split('\n'))
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Hands back what the set-up freed and starts the peak again from the current size.
inline bool ReiniciaPic()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

}  // namespace benchmarkmemory
