// Saves the whole screen of the display it runs on as a PNG: the picture of the program running
// under Xvfb for the issue notes. Usage: taxora_grabscreen <file.png>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: taxora_grabscreen <archivo.png>\n";
        return 2;
    }
    QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla || !pantalla->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "taxora_grabscreen: no se ha podido guardar " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
