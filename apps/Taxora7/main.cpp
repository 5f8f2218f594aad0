// Taxora7: the tax program. Until its main window exists it starts, reports where its
// installation root is, and ends cleanly.
#include <QCoreApplication>
#include <QTextStream>

#include "WinPaths.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    QTextStream(stdout) << "Taxora7 se ha iniciado correctamente (instalación: "
                        << winpaths::installRoot() << "); todavía no tiene ventana principal.\n";
    return 0;
}
