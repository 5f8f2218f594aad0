#include "M72.Defs.Constants.Escriptori.h"

#include "M72.Controls.Idioma.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "M72.Defs.Constants.Colors.h"

namespace {

QPointer<QWidget> finestraPrincipal;
bool ajudaAcoblada = false;

QWidget* panellAjuda()
{
    if (!finestraPrincipal)
        return nullptr;
    return finestraPrincipal->findChild<QWidget*>(QStringLiteral("PanelV1024Separador"));
}

}  // namespace

void PosaFinestraPrincipalPantalla(QWidget* parFinestra)
{
    finestraPrincipal = parFinestra;
}

QWidget* FinestraPrincipalPantalla()
{
    return finestraPrincipal;
}

void PosaAjudaAcoblada(bool parAcoblada)
{
    ajudaAcoblada = parAcoblada;
}

bool AjudaAcoblada()
{
    return ajudaAcoblada;
}

QScreen* DonaMonitorFinestraActiva()
{
    QWidget* activa = QApplication::activeWindow();
    if (activa) {
        const QString nom = activa->objectName().toUpper();
        if (nom != u"M61HELP3F" && nom != u"M72IDUSF" && activa->screen())
            return activa->screen();
    }
    if (finestraPrincipal && finestraPrincipal->screen())
        return finestraPrincipal->screen();
    const QList<QScreen*> monitors = QGuiApplication::screens();
    return monitors.isEmpty() ? nullptr : monitors.first();
}

tM72MetriquesPantalla DonaMetriquesPantalla()
{
    tM72MetriquesPantalla m;
    m.EstilVisual = EstilVisualActiu();
    if (QScreen* monitor = DonaMonitorFinestraActiva()) {
        m.Monitor = monitor->geometry();
        m.AreaTreball = monitor->availableGeometry();
    }
    if (QScreen* principal = QGuiApplication::primaryScreen())
        m.AmpladaPantalla = principal->geometry().width();
    if (finestraPrincipal) {
        m.HiHaFinestraPrincipal = true;
        m.PrincipalMaximitzada = finestraPrincipal->isMaximized();
        m.PrincipalVisible = finestraPrincipal->isVisible();
        m.PrincipalExterior = finestraPrincipal->frameGeometry();
        m.PrincipalClientAmplada = finestraPrincipal->width();
        m.PrincipalClientAlcada = finestraPrincipal->height();
        if (QScreen* monitor = finestraPrincipal->screen())
            m.AmpladaMonitorPrincipal = monitor->geometry().width();
    }
    m.AjudaAcoblada = ajudaAcoblada;
    if (QWidget* panell = panellAjuda(); panell && panell->isVisible())
        m.AmpladaPanellAjuda = panell->width();
    m.EsComplement = !tM72Idioma::IdentitatPrograma().ProgramaComple.isEmpty();
    if (QCoreApplication::instance())
        m.Arguments = QCoreApplication::arguments().mid(1);
    return m;
}

bool EsPantallaEstreta() { return EsPantallaEstreta(DonaMetriquesPantalla()); }
int DonaAmpladaReferenciaAmbMarc() { return DonaAmpladaReferenciaAmbMarc(DonaMetriquesPantalla()); }
int DonaAlcadaReferencia() { return DonaAlcadaReferencia(DonaMetriquesPantalla()); }
int DonaVoraX() { return DonaVoraX(DonaMetriquesPantalla()); }
int DonaVoraY() { return DonaVoraY(DonaMetriquesPantalla()); }
int DonaAlcadaCapcalera() { return DonaAlcadaCapcalera(DonaMetriquesPantalla()); }
int DonaMargeSuperiorMDI() { return DonaMargeSuperiorMDI(DonaMetriquesPantalla()); }
int DonaAlcadaClientMDI() { return DonaAlcadaClientMDI(DonaMetriquesPantalla()); }
int DonaAmpladaClientPrincipal() { return DonaAmpladaClientPrincipal(DonaMetriquesPantalla()); }
int DonaAmpladaPanellLateral() { return DonaAmpladaPanellLateral(DonaMetriquesPantalla()); }
int DonaLeftMDI(int parAmplada) { return DonaLeftMDI(DonaMetriquesPantalla(), parAmplada); }
int DonaAlcadaMaximaFinestra() { return DonaAlcadaMaximaFinestra(DonaMetriquesPantalla()); }
int DonaAjustBarraTasques() { return DonaAjustBarraTasques(DonaMetriquesPantalla()); }
bool FinestraPrincipalMaximitzada() { return FinestraPrincipalMaximitzada(DonaMetriquesPantalla()); }
int DonaAjustMarcSuperior() { return DonaAjustMarcSuperior(DonaMetriquesPantalla()); }

int DonaLeftFinestra(int parAmpladaClient, int parTipusVora)
{
    return DonaLeftFinestra(DonaMetriquesPantalla(), parAmpladaClient, parTipusVora);
}

int DonaTopFinestra(int parAlcadaClient, int parTipusVora)
{
    return DonaTopFinestra(DonaMetriquesPantalla(), parAlcadaClient, parTipusVora);
}

int TipusVoraFinestra(const QWidget* parFinestra)
{
    const QVariant tipus = parFinestra->property("TipusVora");
    return tipus.isValid() ? tipus.toInt() : tvDialeg;
}

void RecolocaFinestres()
{
    if (!finestraPrincipal)
        return;
    const tM72MetriquesPantalla m = DonaMetriquesPantalla();
    if (auto* mdi = finestraPrincipal->findChild<QMdiArea*>()) {
        for (QMdiSubWindow* filla : mdi->subWindowList())
            filla->setGeometry(DonaLeftMDI(m, filla->width()), DonaMargeSuperiorMDI(m), filla->width(),
                               DonaAlcadaClientMDI(m));
    }
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        const QString classe = QString::fromLatin1(finestra->metaObject()->className()).toUpper();
        if (classe != u"TM72TRARF" && classe != u"TM72TRARESPECIALF" && classe != u"TM72LISRF")
            continue;
        const int vora = TipusVoraFinestra(finestra);
        finestra->move(DonaLeftFinestra(m, finestra->width(), vora), DonaTopFinestra(m, finestra->height(), vora));
    }
}
