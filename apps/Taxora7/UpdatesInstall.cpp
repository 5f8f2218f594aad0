/*
 * Fills callback slots of the framework with functions of this program, so that update checks,
 * module checks and the previous generation's converter can reach its dialogs, main window and
 * global object. InstallaActualitzacions does the wiring in one call; the callbacks run later, so
 * they ask for GLOB() when they are called and the converter's hold the main window through a
 * QPointer. A program update has two ways in, the services window's link and a message caught by
 * an event filter, and both end in actualitzaPrograma.
 */
#include "UpdatesInstall.h"

#include "DesignerFiles.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"
#include "M72.Operacions.InstaladorServidor.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.SeleccioServidor.h"
#include "M72.Operacions.ServeisiEines.h"
#include "MessageBox.h"
#include "MissingModulesDialog.h"
#include "OperationProgressWindow.h"
#include "ProgramStartup.h"
#include "Splash.h"
#include "TX.Importacio111.h"
#include "TaxMainWindow.h"
#include "WindowOpeningRules.h"

#include <QApplication>
#include <QPointer>

namespace {

void actualitzaPrograma()
{
    // Without a global object the request is dropped silently: there is no program name or
    // installer name to hand over.
    tM72GLOB* glob = GLOB();
    if (glob)
        ExecutaActualitzador(0, glob->Programa(), TextPrograma(1), glob->NomInstalador, glob->Programa2());
}

// The main window's message 1146: the program update.
class tMissatgesActualitzacio : public QObject {
public:
    explicit tMissatgesActualitzacio(QObject* parPare) : QObject(parPare) {}

protected:
    bool eventFilter(QObject*, QEvent* parEvent) override
    {
        // The type is tested before the cast, because the static_cast below is valid only for the
        // framework's own message events.
        if (parEvent->type() != tM72Missatge::Tipus())
            return false;
        auto* missatge = static_cast<tM72Missatge*>(parEvent);
        if (missatge->Numero() != M72MSG_ActualitzaPrograma)
            return false;
        actualitzaPrograma();
        // The result is set before the event is swallowed: with true returned, the window's own
        // handlers never see this message and could not answer it.
        missatge->PosaResultat(0);
        return true;
    }
};

// Reads the stored configuration afresh at each call, so an interval saved while the program runs
// is seen the next time it is asked for.
int llegeixInterval()
{
    tM72ConfiguracioActualitzacions c;
    LlegeixConfiguracioActualitzacions(c);
    return c.Interval;
}

}  // namespace

void InstallaActualitzacions(TTXMainF& parPrincipal)
{
    // The converter's callbacks outlive this call and may run after the window is destroyed. The
    // QPointer is null by then, where a captured reference would dangle.
    QPointer<TTXMainF> principal(&parPrincipal);
    ServeisInici().ComprovaInstalador = ComprovaInstaladorServidor;
    TM72BD_cfgServidorF::PosaOnComprovaInstalador(ComprovaInstaladorServidor);
    tM72ServeisComprovaInstalador& instalador = ServeisComprovaInstalador();
    // Only the OK button counts as a yes; any other answer gives false.
    instalador.Pregunta = [](const QString& parText, const QString& parCaption) {
        return MissatgeDlg(parText, mtWarning, mbOK | mbCancel, 0, parCaption, mbdOK) == mr::Ok;
    };
    instalador.Avis = [](const QString& parText, const QString& parCaption) {
        MissatgeDlg(parText, mtWarning, mbOK, 0, parCaption, mbdOK);
    };
    instalador.AmagaSplash = [] { TM72FinestraSplash::MostraFinestra(false); };
    // The work is captured by reference, which holds only as long as it is run before
    // ExecutaAmbOperacioEnProces returns.
    instalador.ExecutaAmbOperacio = [](int parTexte, const std::function<void()>& parFeina) {
        ExecutaAmbOperacioEnProces(GLOB() ? GLOB()->Programa() : QString(), parTexte, false,
                                   [&parFeina](TM72OENPRF*) { parFeina(); });
    };

    OnActualitzadorServeis.Interval = llegeixInterval;
    OnActualitzadorServeis.UltimaCerca = [] {
        tM72ConfiguracioActualitzacions c;
        LlegeixConfiguracioActualitzacions(c);
        return c.UltimaComprovacio;
    };
    // The whole configuration is read first and one field changed, so that saving a new interval
    // keeps the other settings, the date of the last check among them.
    OnActualitzadorServeis.GravaInterval = [](int parDies) {
        tM72ConfiguracioActualitzacions c;
        LlegeixConfiguracioActualitzacions(c);
        c.Interval = parDies;
        GravaConfiguracioActualitzacions(c);
    };
    // An edition too old for updates has no update link.
    if (EsExerciciActualitzable() && !tM72ConfiguracioServeiActualitzacions::Llegeix().Servidor.isEmpty())
        OnActualitzadorServeis.Actualitza = actualitzaPrograma;
    // The window is the filter's parent and deletes it, so nothing here has to keep the pointer.
    parPrincipal.installEventFilter(new tMissatgesActualitzacio(&parPrincipal));

    OnDialegModulsAbsents() = MostraDialegModulsAbsents;
    parPrincipal.ModulInstal_lat = [](int parModul) { return VerificaModulsInstalats(ModulBit(parModul)); };

    tM72ServeisConvertidor& convertidor = ServeisConvertidor();
    convertidor.ActivaPrincipal = [principal](bool parActiva) {
        if (principal)
            principal->setEnabled(parActiva);
    };
    convertidor.DespresExecucio = [principal] {
        AnullaPuntersRegistrats();
        if (principal)
            principal->activateWindow();
        // Qt keeps override cursors on a stack and each restore takes one off. The loop empties
        // it, so a wait cursor set twice does not stay behind after the converter.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    convertidor.Avis = [](const QString& parText) {
        MissatgeDlg(parText, mtWarning, mbOK, 0, GLOB() ? GLOB()->Programa() : QString(), mbdOK);
    };
    // The program's own command line ("/SSL" goes on to the converter).
    convertidor.ArgumentsPrograma = [principal] { return principal ? principal->ArgumentsPrograma : QStringList(); };
    convertidor.AmbOperacioEnProces = [](const std::function<void()>& parFeina) {
        ExecutaAmbOperacioEnProces(4221, 111, false, [&parFeina](TM72OENPRF*) { parFeina(); });
    };
    // The company selection's transfer: the converter in the window's place.
    OnTransformaEmpresaGeneracioAnterior() = [](const QRect& parLloc) {
        // Mind the order: left and top, then the command line, then height before width.
        ExecutaConvertidorGeneracioAnterior(GLOB() ? GLOB()->Programa2B() : QStringLiteral("TX"), parLloc.left(), parLloc.top(),
                                            QString(), parLloc.height(), parLloc.width());
    };
    ::ExecutaConvertidorGeneracioAnterior() = [](const QString& parPrograma, const QString& parLinia) {
        // No rectangle is at hand here, so position and size are passed as -1 and the caller's
        // command line is handed on.
        return ExecutaConvertidorGeneracioAnterior(parPrograma, -1, -1, parLinia, -1, -1);
    };
    // The error text arrives by reference and is passed on by pointer, so what the converter
    // writes reaches the caller directly.
    ConvertidorInformeAnterior() = [](const QString& parIfr, const QString& parDocument, QString& parError) {
        return ConverteixInformeGeneracioAnterior(GLOB() ? GLOB()->Programa2B() : QStringLiteral("TX"), parIfr, parDocument,
                                                  &parError);
    };
}
