// The converter's main block in a process of its own, its company list answered as a user would
// (the given company chosen and accepted, the list shown again left), so that a test can stop
// the transfer with SIGKILL while it works and look at what is left.
//
// Arguments: installation root, engine root folder, old company number, then the converter's
// own switches. The server's password comes in TAXORA_KILL_CHILD_PASSWORD. Prints "traspas" once
// the company is accepted, "pas " and the caption of each step the transfer window shows as it
// lets its messages through, each message the converter shows ("missatge " and its text), and
// last "codi " and the converter's exit code, which is also the child's.

#include "CapturaFinestres.h"
#include "CompanySelectionSteps.h"
#include "ConverterProgram.h"
#include "EngineBinding.h"
#include "FirebirdRoot.h"
#include "M61BOTO.h"
#include "OldFrameworkStartup.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "TREMPL.h"
#include "TRTRAR.Regles.h"
#include "WinPaths.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

void Escriu(const QString& parLinia)
{
    std::printf("%s\n", parLinia.toUtf8().constData());
    std::fflush(stdout);
}

void RespondreMissatges()
{
    ResponModal("TM61FDLG", [](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        Escriu(QStringLiteral("missatge ") + dialeg->Texto->toPlainText().replace(u'\n', u' '));
        dialeg->Ok->click();
        RespondreMissatges();
    });
}

void TriaEmpresa(const QString& parEmpresa, int parVegada)
{
    ResponModal("TTRFEMPLF", [parEmpresa, parVegada](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        TriaEmpresa(parEmpresa, parVegada + 1);
        if (parVegada > 0) {
            llista->Cancelar->click();
            return;
        }
        llista->NumeroEmpresa->setText(parEmpresa);
        Escriu(QStringLiteral("traspas"));
        llista->Aceptar->click();
    });
}

// Each step the running transfer window shows, once, whenever the event loop turns.
void EscriuPassos(QObject* parPare)
{
    auto* rellotge = new QTimer(parPare);
    auto darrer = std::make_shared<QString>();
    QObject::connect(rellotge, &QTimer::timeout, [darrer] {
        if (const tTRFinestraTraspas* finestra = FinestraTraspasActiva(); finestra && finestra->ProcesActiu() != *darrer) {
            *darrer = finestra->ProcesActiu();
            Escriu(QStringLiteral("pas ") + *darrer);
        }
    });
    rellotge->start(0);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4)
        return 2;
    winpaths::setInstallRoot(arguments[1]);
    if (!arguments[2].isEmpty())
        PrepareFirebirdRoot(arguments[2]);
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    RespondreMissatges();
    TriaEmpresa(arguments[3], 0);
    EscriuPassos(&app);
    const int codi = ExecutaTransTXM61M72(QStringList{QStringLiteral("/opt/VELTR/TRANSTXM61M72")} + arguments.mid(4),
                                          [] { return qEnvironmentVariable("TAXORA_KILL_CHILD_PASSWORD"); });
    Escriu(QStringLiteral("codi ") + QString::number(codi));
    return codi;
}
