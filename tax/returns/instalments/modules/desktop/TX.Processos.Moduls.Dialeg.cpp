/*
 * Runs a modal dialog whose values come from the options it is opened with and go back into them
 * on Enter, while derived classes supply the loading, locking and storing. Focus drives it: a
 * focus event sets fPosicio, and PosaPosicio then refreshes the buttons, which fPreparaSetPosicio
 * prepares from that position and the right to modify. BotoINIClick branches on the position and
 * BotoINTClick on the right.
 */
#include "TX.Processos.Moduls.Dialeg.h"

#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "ModulesWindowColours.h"
#include "Money.h"
#include "PassiveControls.h"
#include "TX.Processos.Moduls.DialegsRegles.h"

#include <QEvent>
#include <QTimer>

TTXModulsDialegF::TTXModulsDialegF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                   const QString& parNom, int parTitol, int parAmplada, int parAlcada, int parAlcadaMarc)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(parNom);
    setWindowTitle(TextPrograma(28100));
    Titol->setText(TextPrograma(parTitol));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorModuls);
    Titol->setPalette(paleta);
    resize(parAmplada, parAlcada);
    MarcConceptos = new tM72Marc(this);
    MarcConceptos->setObjectName(QStringLiteral("MarcConceptos"));
    MarcConceptos->PosaColorMarc(cColorModuls);
    MarcConceptos->setGeometry(8, 32, parAmplada - 20, parAlcadaMarc);

    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] {
        PosaPosicio(1);
        if (BotoINT->isEnabled())
            BotoINT->setFocus();
    });
    BotoINT->installEventFilter(this);
    InternCalcularSobreReal = Opcions.fBuscaValorOpcio(QStringLiteral("pInternCalcularSobreReal")).toBool();
    // Loaded once the window exists.
    QTimer::singleShot(0, this, [this] {
        // CarregaDadesOpcions is pure virtual here, so it can run only after the derived
        // constructor has finished; the zero timer waits for the event loop.
        CarregaDadesOpcions();
        PosaPosicio(1);
        if (BotoINT->isEnabled())
            BotoINT->setFocus();
    });
}

bool TTXModulsDialegF::TeDret() const
{
    return Opcions.fBuscaValorOpcio(QStringLiteral("pTeDretModificar")).toBool();
}

void TTXModulsDialegF::PosaPosicio(int parPosicio)
{
    fPosicio = parPosicio;
    RefrescaBotonsSegonsPosicio();
}

bool TTXModulsDialegF::AmbUnitatsReals() const
{
    bool real = false;
    // Index 7 is read only for pM_M_UR, as pM_I_UR stops at 6. The scan ends at the first nonzero
    // amount.
    for (int i = 1; i <= 7 && !real; ++i) {
        real = !Money::fromVariant(Opcions.fBuscaValorOpcio(QStringLiteral("pM_M_UR%1").arg(i))).isZero();
        if (!real && i <= 6)
            real = !Money::fromVariant(Opcions.fBuscaValorOpcio(QStringLiteral("pM_I_UR%1").arg(i))).isZero();
    }
    return real;
}

void TTXModulsDialegF::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    PreparaBotonsDialegModuls(m, fPosicio, TeDret());
}

bool TTXModulsDialegF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Focus on another watched object means position 0; the test avoids a refresh on each move
        // between fields.
        if (parObjecte == BotoINT)
            PosaPosicio(1);
        else if (fPosicio != 0)
            PosaPosicio(0);
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TTXModulsDialegF::BotoINIClick()
{
    if (fPosicio == 1) {
        for (QWidget* w : ControlsInicials())
            if (w && w->isEnabled()) {
                w->setFocus();
                return;
            }
        return;
    }
    // Away from the button, Home discards what was typed by loading the options again. The locks
    // come last because they depend on the flag and the loaded values.
    InternCalcularSobreReal = Opcions.fBuscaValorOpcio(QStringLiteral("pInternCalcularSobreReal")).toBool();
    CarregaDadesOpcions();
    DeterminaCalcularSobreReal();
    ActivaControlsPrevistos();
    PosaPosicio(1);
    BotoINT->setFocus();
}

void TTXModulsDialegF::BotoINTClick()
{
    // Without the right to modify, Enter closes as cancelled and DesaOpcions is not reached.
    if (!TeDret()) {
        done(mr::Cancel);
        return;
    }
    DesaOpcions();
    done(mr::Ok);
}
