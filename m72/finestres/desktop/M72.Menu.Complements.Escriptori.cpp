#include "M72.Menu.Complements.Escriptori.h"

#include "FrameworkRights.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "MainMenuTree.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int cMenuComplements = 1005;

tM72SessioComplement sessioActual(const TM72MainF& parPrincipal)
{
    tM72SessioComplement sessio;
    sessio.ArgumentsPrograma = QCoreApplication::arguments().mid(1);
    sessio.Usuari = GLOB() ? GLOB()->LUsuari() : QString();
    sessio.FinestraPare = parPrincipal.winId();
    QWidget* activa = QApplication::activeWindow() ? QApplication::activeWindow()
                                                   : const_cast<TM72MainF*>(&parPrincipal);
    const QScreen* monitor = activa->screen();
    const QScreen* primer = QGuiApplication::primaryScreen();
    sessio.Pantalla2 = monitor && primer && monitor->geometry().left() >= primer->geometry().width();
    sessio.HiHaFinestraPrincipal = true;
    const bool maximitzada = parPrincipal.isMaximized();
    QPoint origen = parPrincipal.geometry().topLeft();
    if (sessio.Pantalla2 && maximitzada)
        origen = monitor->geometry().topLeft();
    if (maximitzada && monitor && monitor->availableGeometry().height() == monitor->geometry().height())
        origen.ry() += parPrincipal.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    sessio.Left = origen.x();
    sessio.Top = origen.y();
    sessio.ClientWidth = DonaAmpladaClientPrincipal();
    sessio.ClientHeight = parPrincipal.height() + parPrincipal.style()->pixelMetric(QStyle::PM_MenuBarVMargin)
                          + parPrincipal.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    sessio.AjudaAcoblada = AjudaAcoblada();
    sessio.Restaurada = !maximitzada && !parPrincipal.isMinimized();
    return sessio;
}

}  // namespace

void OmplirMenuComplements(TM72MainF& parPrincipal)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    const QList<tM72Complement> complements = DonaComplements(winpaths::installRoot(), glob->Programa2B());
    QList<int> operacions;
    QList<tM72ItemMenu> items;
    for (const tM72Complement& complement : complements) {
        operacions << complement.Operacio;
        tM72ItemMenu item;
        item.Nom = QStringLiteral("Complemento%1").arg(complement.Operacio);
        item.Caption = complement.Caption(glob->Idioma ? glob->Idioma->NumIdioma : 1);
        item.Tag = complement.Operacio;
        items << item;
    }
    RegistraOperacionsComplements(operacions);
    if (glob->DretsAcces)
        DefineixAccesComplements(*glob->DretsAcces);
    if (items.isEmpty())
        return;
    QPointer<TM72MainF> principal(&parPrincipal);
    for (const tM72Complement& complement : complements)
        parPrincipal.PosaAccioComanda(complement.Operacio, [principal, complement](QObject*) {
            if (principal)
                ExecutaComplement(*principal, complement);
        });
    parPrincipal.AfegeixItemsComplements(items);
    // The captions come from the descriptions, not from the language texts.
    for (const tM72Complement& complement : complements)
        if (QAction* accio = parPrincipal.AccioMenu(complement.Operacio))
            accio->setProperty(PropietatCaptionsPropies,
                               QStringList{complement.Descripcio_1, complement.Descripcio_2});
    if (QAction* menu = parPrincipal.AccioMenu(cMenuComplements))
        menu->setEnabled(true);
}

void ExecutaComplement(TM72MainF& parPrincipal, const tM72Complement& parComplement)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    glob->GravaDataUsuari();
    QString exercici, empresa;
    if (parComplement.Exclusiu && glob->EmpresaOberta() && glob->ThreadPrincipal) {
        if (!glob->PotTancarEmpresa())
            return;
        exercici = glob->ThreadPrincipal->Exercici();
        empresa = glob->ThreadPrincipal->NumEmpresa();
        glob->TancaEmpresa(true);
    }
    QPointer<QWidget> control = QApplication::focusWidget();
    if (control)
        control->setEnabled(false);
    const QStringList arguments = ArgumentsComplement(sessioActual(parPrincipal));
    parPrincipal.setEnabled(false);
    ExecutaIEsperaPrograma(parComplement.Modul, arguments);
    parPrincipal.setEnabled(true);
    if (control) {
        control->setEnabled(true);
        control->setFocus();
    }
    if (!empresa.isEmpty())
        glob->ObraEmpresa(exercici, empresa, false, false);
    parPrincipal.activateWindow();
}

