#include "ButtonBarWindow.h"

#include "ButtonImageTable.h"
#include "ControlTag.h"
#include "HelpHooks.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QResizeEvent>
#include <QTabWidget>

namespace {

tM72ObteDefinicionsIconesBotons obteDefinicionsIcones;

constexpr int alcadaBoto = 34;

struct DefinicioBoto {
    tM72SpeedButtonTipusBoto Tipus;
    tM72TipusImatge Imatge;
    int Text;
    const char* Nom;
};

tM72SpeedButton* creaSpeedButton(QWidget* parPare, const DefinicioBoto& parDefinicio)
{
    auto* boto = new tM72SpeedButton(parPare);
    boto->setObjectName(QLatin1String(parDefinicio.Nom));
    boto->PosaTipusBoto(parDefinicio.Tipus);
    boto->PosaTipusImatge(parDefinicio.Imatge);
    boto->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    boto->setProperty(tM72Idioma::PropietatTag, parDefinicio.Text);
    return boto;
}

tM72Boto2Lin* creaBoto2Lin(QWidget* parPare, const char* parNom)
{
    auto* boto = new tM72Boto2Lin(parPare);
    boto->setObjectName(QLatin1String(parNom));
    boto->resize(102, alcadaBoto);
    return boto;
}

// Right-anchored buttons follow the right edge; all follow the bottom edge.
bool ancoratDreta(const QWidget* parBoto)
{
    return parBoto->property("AncoratDreta").toBool();
}

bool teAcces(int parEnllac)
{
    if (!GLOB() || !GLOB()->DretsAcces)
        return true;
    return GLOB()->DretsAcces->QuinAccesHiHa(parEnllac, false) != AcNingun;
}

// The page of a tab control that parControl is, and its tab control; none when it is not one.
QTabWidget* pageControlDe(QWidget* parControl, int& parIndex)
{
    for (QWidget* pare = parControl->parentWidget(); pare; pare = pare->parentWidget())
        if (auto* pagines = qobject_cast<QTabWidget*>(pare)) {
            parIndex = pagines->indexOf(parControl);
            return parIndex >= 0 ? pagines : nullptr;
        }
    return nullptr;
}

}  // namespace

void PosaOnObteDefinicionsIconesBotonsPrograma(tM72ObteDefinicionsIconesBotons parHook)
{
    obteDefinicionsIcones = std::move(parHook);
}

void AssignaEnllacBoto(tM72SpeedButton* parBoto, int parNumComanda, int parNumText)
{
    if (!parBoto || !obteDefinicionsIcones)
        return;
    for (const tM72DefinicioIconaBoto& definicio : obteDefinicionsIcones()) {
        if (definicio.NumComanda != parNumComanda)
            continue;
        const QString nom = QStringLiteral("BOTON") + QStringLiteral("%1").arg(definicio.NumIcona, 2, 10, QLatin1Char('0'));
        if (!ExisteixRecursBitmap(nom))
            throw EM72Error(QStringLiteral("No se encuentra la imagen \"%1\" del botón.").arg(nom));
        parBoto->PosaTipusImatge(tCap);
        parBoto->setIcon(QIcon(CarregaBitmapRecurs(nom)));
        PosaTagTexte(parBoto, parNumText);
        parBoto->TagNumEnllac = parNumComanda;
        return;
    }
    parBoto->PosaTipusImatge(tCap);
    parBoto->setIcon(QIcon(ImatgeBoto(tBoto_F2)));
    PosaTagTexte(parBoto, 0);
    parBoto->setToolTip(QString());
    parBoto->TagNumEnllac = 0;
}

TM72FinestraAmbBotonsF::TM72FinestraAmbBotonsF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parNumFinestra, parOpcions)
{
    BotoConfig = creaSpeedButton(this, {tM72Config, tBoto_CampsExtra, 5041, "BotoConfig"});
    BotoConfig->setEnabled(false);
    Boto2LinA = creaBoto2Lin(this, "Boto2LinA");
    Boto2LinB = creaBoto2Lin(this, "Boto2LinB");
    Boto2LinC = creaBoto2Lin(this, "Boto2LinC");
    Boto2LinD = creaBoto2Lin(this, "Boto2LinD");
    BotoF1 = creaSpeedButton(this, {tM72TSB_F1, tBoto_F1, 5002, "BotoF1"});
    BotoF2 = creaSpeedButton(this, {tM72TSB_F2, tBoto_F2, 5003, "BotoF2"});
    BotoF3 = creaSpeedButton(this, {tM72TSB_F3, tBoto_F3, 5050, "BotoF3"});
    BotoF4 = creaSpeedButton(this, {tM72TSB_F4, tBoto_F4, 5007, "BotoF4"});
    BotoANTERIOR = creaSpeedButton(this, {tM72TSB_Anterior, tBotoAnterior, 5009, "BotoANTERIOR"});
    BotoSEGUENT = creaSpeedButton(this, {tM72TSB_Seguent, tBotoSiguiente, 5010, "BotoSEGUENT"});
    BotoINS = creaSpeedButton(this, {tM72TSB_INS, tBoto_INS_Referencia, 5011, "BotoINS"});
    BotoSUP = creaSpeedButton(this, {tM72TSB_SUP, tBoto_DEL, 5013, "BotoSUP"});
    BotoINI = creaSpeedButton(this, {tM72TSB_INI, tBoto_INI_Primer, 5014, "BotoINI"});
    BotoFIN = creaSpeedButton(this, {tM72TSB_FIN, tBoto_FIN_Ultim, 5018, "BotoFIN"});
    BotoESC = creaSpeedButton(this, {tM72TSB_ESC, tBoto_ESC_Salir, 5023, "BotoESC"});
    BotoINT = new tM72Button(this);
    BotoINT->setObjectName(QStringLiteral("BotoINT"));
    BotoINT->PosaTipusBoto(tM72TB_INT);
    BotoINT->PosaTipusImatge(tBoto_INT_Aceptar);
    BotoINT->setProperty(tM72Idioma::PropietatTag, 5022);
    // The accept button is the only one in the tab order, and the first.
    BotoINT->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* boto : {static_cast<QWidget*>(BotoF1), static_cast<QWidget*>(BotoF2), static_cast<QWidget*>(BotoF3),
                          static_cast<QWidget*>(BotoF4), static_cast<QWidget*>(BotoANTERIOR),
                          static_cast<QWidget*>(BotoSEGUENT), static_cast<QWidget*>(BotoINS),
                          static_cast<QWidget*>(BotoSUP), static_cast<QWidget*>(BotoINI), static_cast<QWidget*>(BotoFIN),
                          static_cast<QWidget*>(BotoESC), static_cast<QWidget*>(BotoINT)})
        boto->setProperty("AncoratDreta", true);
    for (int i = tBotoConfig; i <= tBotoESC; ++i) {
        QWidget* boto = BotoEstandard(tControlsAModificar(i));
        boto->resize(boto->width(), alcadaBoto);
        boto->setToolTip(QString());
    }
}

QWidget* TM72FinestraAmbBotonsF::BotoEstandard(tControlsAModificar parControl) const
{
    switch (parControl) {
    case tBotoConfig: return BotoConfig;
    case tBoto2LinA: return Boto2LinA;
    case tBoto2LinB: return Boto2LinB;
    case tBoto2LinC: return Boto2LinC;
    case tBoto2LinD: return Boto2LinD;
    case tBotoF1: return BotoF1;
    case tBotoF2: return BotoF2;
    case tBotoF3: return BotoF3;
    case tBotoF4: return BotoF4;
    case tBotoANT: return BotoANTERIOR;
    case tBotoSIG: return BotoSEGUENT;
    case tBotoINS: return BotoINS;
    case tBotoSUP: return BotoSUP;
    case tBotoINI: return BotoINI;
    case tBotoFIN: return BotoFIN;
    case tBotoINT: return BotoINT;
    case tBotoESC: return BotoESC;
    default: return nullptr;
    }
}

void TM72FinestraAmbBotonsF::FormCreate()
{
    TM72FinestraF::FormCreate();
    ColocaBarra();
    fMidaAnterior = size();
}

void TM72FinestraAmbBotonsF::ColocaBarra()
{
    std::array<tBotoBarra, NombreBotonsEstandard> botons{};
    for (int i = tBotoConfig; i <= tBotoESC; ++i) {
        const QWidget* boto = BotoEstandard(tControlsAModificar(i));
        // Visibility as set on the window, whether or not it is shown yet.
        botons[i - tBotoConfig] = {boto->width(), !boto->isHidden(), boto->x()};
    }
    const tPosicionsBarra posicions = CalculaPosicionsBarra(width(), height(), botons, objectName());
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        BotoEstandard(tControlsAModificar(i))->move(posicions.Left[i - tBotoConfig], posicions.Top);
}

void TM72FinestraAmbBotonsF::resizeEvent(QResizeEvent* event)
{
    TM72FinestraF::resizeEvent(event);
    if (!fMidaAnterior.isValid())
        return;
    const QSize delta = size() - fMidaAnterior;
    fMidaAnterior = size();
    for (int i = tBotoConfig; i <= tBotoESC; ++i) {
        QWidget* boto = BotoEstandard(tControlsAModificar(i));
        boto->move(boto->x() + (ancoratDreta(boto) ? delta.width() : 0), boto->y() + delta.height());
    }
}

void TM72FinestraAmbBotonsF::RefrescaBotonsSegonsPosicio()
{
    tModificacionsAFerAControls modificacions;
    PosaModificacionsPerDefecte(modificacions);
    fPreparaSetPosicio(modificacions);
    fExecutaPropietatsSetPosicio(modificacions);
}

void TM72FinestraAmbBotonsF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons)
{
    PosaModificacionsPerDefecte(parModificacionsAFerABotons);
}

void TM72FinestraAmbBotonsF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons)
{
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        fExecuta1PropietatSetPosicio(BotoEstandard(tControlsAModificar(i)), parModificacionsAFerABotons[i]);
}

void TM72FinestraAmbBotonsF::fExecuta1PropietatSetPosicio(QWidget* parControl, const tModificacions& m)
{
    if (!parControl)
        return;
    int indexPagina = -1;
    QTabWidget* pagines = pageControlDe(parControl, indexPagina);
    const bool habilitat = HabilitaSegonsModificacio(m, m.pEnllac <= 0 || teAcces(m.pEnllac));
    if (pagines) {
        // A page is never hidden: its tab is enabled or not, and the tab control repainted.
        const bool canvia = pagines->isTabEnabled(indexPagina) != habilitat || !m.pVisible;
        pagines->setTabEnabled(indexPagina, habilitat);
        if (canvia)
            pagines->update();
    } else {
        parControl->setVisible(m.pVisible);
        parControl->setEnabled(habilitat);
    }
    auto* speed = qobject_cast<tM72SpeedButton*>(parControl);
    auto* button = qobject_cast<tM72Button*>(parControl);
    auto* doble = qobject_cast<tM72Boto2Lin*>(parControl);
    if (doble) {
        doble->PosaMostrarLletraGran(m.pMostrarLletraGranABoto2Lin);
        doble->PosaTresPuntsSotaCaptionLlGran(m.pTresPuntsSotaCaptionLlGranABoto2Lin);
    }
    if (m.pTipusImatge != tCap) {
        if (speed)
            speed->PosaTipusImatge(m.pTipusImatge);
        if (button)
            button->PosaTipusImatge(m.pTipusImatge);
    }
    if (speed) {
        speed->F3BuscarATaula = m.pF3BuscarATaula;
        if (m.pF3BuscarATaula != 0)
            speed->MostrarF2aFinestraCerca = m.pF3BuscarATaulaEnllacF2;
        if (m.pEnllac == 0) {
            speed->TagNumEnllac = 0;
        } else if (m.pEnllac > 0) {
            if (speed->TipusBoto() == tM72TSB_F2)
                AssignaEnllacBoto(speed, m.pEnllac, m.pTag);
            else if (speed->TipusBoto() == tM72TSB_F4)
                speed->TagNumEnllac = m.pEnllac;
        }
    }
    if (m.pTag != 0 && m.pTag != tagDe(parControl)) {
        PosaTagTexte(parControl, m.pTag);
        if (m.pGlyph) {
            if (speed) {
                speed->PosaTipusImatge(tCap);
                speed->setIcon(QIcon(*m.pGlyph));
            }
            if (button) {
                button->PosaTipusImatge(tCap);
                button->setIcon(QIcon(*m.pGlyph));
            }
        }
    }
    if (m.pHelpContext != 0 && m.pHelpContext != parControl->property(PropietatHelpContext).toInt())
        parControl->setProperty(PropietatHelpContext, m.pHelpContext);
}
