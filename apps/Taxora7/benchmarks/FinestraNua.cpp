// The baseline of the start-up benchmark: a bare Qt main window, shown as soon as it can be;
// the SIGTERM after it shows simply ends it.
#include "FinestraMostrada.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AvisaQuanEsMostri(&app, "QMainWindow");
    QMainWindow finestra;
    finestra.resize(1024, 768);
    finestra.show();
    return app.exec();
}
