#include "TestTempFolder.h"

#include <QFile>

tCarpetaTemporalProves::tCarpetaTemporalProves()
    : fAnterior(qgetenv("TMPDIR")), fHiHaviaAnterior(qEnvironmentVariableIsSet("TMPDIR"))
{
    if (fCarpeta.isValid())
        qputenv("TMPDIR", QFile::encodeName(fCarpeta.path()));
}

tCarpetaTemporalProves::~tCarpetaTemporalProves()
{
    if (fHiHaviaAnterior)
        qputenv("TMPDIR", fAnterior);
    else
        qunsetenv("TMPDIR");
}
