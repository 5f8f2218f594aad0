#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// The temporary folder of one test binary: TMPDIR points into a folder of its own while the
// binary runs, so a test that looks at the temporary files it leaves sees only its own, not those
// of the binaries running beside it, and nothing stays behind in the system's folder.
class tCarpetaTemporalProves {
public:
    tCarpetaTemporalProves();
    ~tCarpetaTemporalProves();
    tCarpetaTemporalProves(const tCarpetaTemporalProves&) = delete;
    tCarpetaTemporalProves& operator=(const tCarpetaTemporalProves&) = delete;

private:
    QTemporaryDir fCarpeta;
    QByteArray fAnterior;
    bool fHiHaviaAnterior = false;
};
