#include "FrameworkApplication.h"

#include "M72.Defs.Entorn.h"
#include "M72.Defs.Errors.h"
#include "MessageBox.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

tM72MostraExcepcio& onExcepcio()
{
    static tM72MostraExcepcio hook;
    return hook;
}

void mostra(const std::exception& parError)
{
    if (onExcepcio())
        onExcepcio()(parError);
    else
        tM72Aplicacio::MostraExcepcioDefecte(parError);
}

void CarregaRecursosGui()
{
    const tLecturaEntorn lectura;
    QFontDatabase::families();
    // A reader of a format with no plugin of its own asks every plugin first, loading them all;
    // with nothing to read it stops there.
    QBuffer buit;
    QImageReader(&buit, "png").canRead();
}

}  // namespace

tM72Aplicacio::tM72Aplicacio(int& argc, char** argv)
    : QApplication(argc, argv), fCarregaRecursos(std::async(std::launch::async, CarregaRecursosGui))
{
}

tM72Aplicacio::~tM72Aplicacio()
{
    fCarregaRecursos.wait();
}

void tM72Aplicacio::ComencaCarregaFonts()
{
    // The library loads its configuration once per process, whichever thread asks first; Qt's
    // font database then finds it loaded.
    static const std::future<void> carrega = std::async(std::launch::async, [] {
        const tLecturaEntorn lectura;
        FcInit();
    });
}

void tM72Aplicacio::PosaOnExcepcio(tM72MostraExcepcio parHook)
{
    onExcepcio() = std::move(parHook);
}

tM72MostraExcepcio tM72Aplicacio::DonaOnExcepcio()
{
    return onExcepcio();
}

QString tM72Aplicacio::TextError(const std::exception& parError)
{
    if (const auto* error = dynamic_cast<const EM72Error*>(&parError))
        return error->Missatge();
    return QString::fromUtf8(parError.what());
}

void tM72Aplicacio::MostraExcepcioDefecte(const std::exception& parError)
{
    MissatgeDlg(TextError(parError), mtError, mbOK, 0, applicationName(), mbdOK);
}

bool tM72Aplicacio::notify(QObject* parReceptor, QEvent* parEvent)
{
    // Every error of the program derives from EM72Error; others (out of memory, a library's
    // own) are shown with their text rather than ending the program mid-event.
    try {
        return QApplication::notify(parReceptor, parEvent);
    } catch (const std::exception& error) {
        mostra(error);
    }
    return false;
}
