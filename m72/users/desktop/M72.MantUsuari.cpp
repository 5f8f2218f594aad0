#include "M72.MantUsuari.h"

#include "M72.GLOB.h"
#include "M72.MantUsuari_B.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "UserWindowColours.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabBar>

QPointer<TM72MantUsuariMFF> M72MantUsuariMFF;

namespace {

bool ValidaValorUsuari(tM72Edit*, QString& parValor, bool)
{
    return ValorUsuariAcceptat(parValor);
}

}  // namespace

TM72MantUsuariMFF::TM72MantUsuariMFF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72MANTRF(aOwner, parNumFinestra, parOpcions, cColorMarcs)
{
    setObjectName(QStringLiteral("M72MantUsuariMFF"));
    setWindowTitle(TextPrograma(1503));
    TitolFitxer->setText(TextPrograma(1504));
    TitolEdGlo->setText(TextPrograma(1505));
    PermetreModificarCodi = true;

    LabelCodi->setText(TextPrograma(1500));
    Codi->CampTaula = QStringLiteral("U_CODIGO");
    Codi->Majuscules = true;
    Codi->Longitud = 10;
    Codi->setMaxLength(10);
    Codi->OnValida = ValidaValorUsuari;
    LabelDescrip->setText(TextPrograma(1501));
    Descrip->CampTaula = QStringLiteral("U_NOMBRE");
    Descrip->Longitud = 25;
    Descrip->setMaxLength(25);

    CreaEtiquetaText(Mant, QStringLiteral("LabelClave"), 1502, QRect(12, 98, 90, 18));
    Clave = CreaEdit(Mant, QStringLiteral("U_CLAVE"), 10, true);
    Clave->setObjectName(QStringLiteral("Clave"));

    MarcCorreu = new QGroupBox(TextPrograma(1508), Mant);
    MarcCorreu->setObjectName(QStringLiteral("MarcCorreu"));
    QPalette paleta = MarcCorreu->palette();
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    MarcCorreu->setPalette(paleta);
    const int etiquetes[] = {1509, 1510, 1511, 1512, 1513, 1514, 1515, 1516, 1517};
    for (int i = 0; i < 9; ++i)
        CreaEtiquetaText(MarcCorreu, QStringLiteral("LabelCorreu%1").arg(etiquetes[i]), etiquetes[i], QRect());
    EditU_E_MAIL = CreaEdit(MarcCorreu, QStringLiteral("U_E_MAIL"), 60, false);
    EditU_SMTP_S = CreaEdit(MarcCorreu, QStringLiteral("U_SMTP_S"), 60, false);
    EditU_SMTP_U = CreaEdit(MarcCorreu, QStringLiteral("U_SMTP_U"), 60, false);
    EditU_SMTP_C = CreaEdit(MarcCorreu, QStringLiteral("U_SMTP_C"), 60, true);
    EditU_POP3_S = CreaEdit(MarcCorreu, QStringLiteral("U_POP3_S"), 60, false);
    EditU_POP3_U = CreaEdit(MarcCorreu, QStringLiteral("U_POP3_U"), 60, false);
    EditU_POP3_C = CreaEdit(MarcCorreu, QStringLiteral("U_POP3_C"), 60, true);
    EditDiscEmp = CreaEdit(Mant, QStringLiteral("U_DISCEMP"), 1, false);
    EditDiscEmp->setObjectName(QStringLiteral("EditDiscEmp"));
    EditDiscDUP = CreaEdit(Mant, QStringLiteral("U_DISCDUP"), 1, false);
    EditDiscDUP->setObjectName(QStringLiteral("EditDiscDUP"));
    for (tM72Edit* amagat : {EditDiscEmp, EditDiscDUP})
        amagat->hide();
    QWidget::setTabOrder(Descrip, Clave);
    QWidget* anterior = Clave;
    for (tM72Edit* e : {EditU_E_MAIL, EditU_SMTP_S, EditU_SMTP_U, EditU_SMTP_C, EditU_POP3_S, EditU_POP3_U,
                        EditU_POP3_C}) {
        QWidget::setTabOrder(anterior, e);
        anterior = e;
    }
    SetUltimControl(EditU_POP3_C);

    PosaBackEnd(new tM72NUSMFF_B);
    DistribueixMant();
    ObreTaulesAmbDret();
}

void TM72MantUsuariMFF::CarregaIdioma()
{
    TM72MANTRF::CarregaIdioma();
    setWindowTitle(TextPrograma(1503));
    TitolFitxer->setText(TextPrograma(1504));
    TitolEdGlo->setText(TextPrograma(1505));
    LabelCodi->setText(TextPrograma(1500));
    LabelDescrip->setText(TextPrograma(1501));
    if (MarcCorreu)
        MarcCorreu->setTitle(TextPrograma(1508));
}

tM72Edit* TM72MantUsuariMFF::CreaEdit(QWidget* parPare, const QString& parCamp, int parLongitud, bool parClau)
{
    auto* e = new tM72Edit(parPare);
    e->setObjectName(QStringLiteral("Edit") + parCamp);
    e->CampTaula = parCamp;
    e->Longitud = parLongitud;
    e->setMaxLength(parLongitud);
    if (parClau)
        e->setEchoMode(QLineEdit::Password);
    e->OnValida = ValidaValorUsuari;
    return e;
}

tM72NUSMFF_B* TM72MantUsuariMFF::Logica() const
{
    return qobject_cast<tM72NUSMFF_B*>(BackEnd());
}

void TM72MantUsuariMFF::DistribueixMant()
{
    TM72MANTRF::DistribueixMant();
    if (!MarcCorreu)
        return;
    Clave->setGeometry(110, 96, 110, 22);
    const int ample = qMin(Mant->width() - 24, 620);
    MarcCorreu->setGeometry(8, 126, ample, 150);
    const QList<tM72Label*> etiquetes = MarcCorreu->findChildren<tM72Label*>(Qt::FindDirectChildrenOnly);
    auto etiqueta = [&](int parText) -> tM72Label* {
        for (tM72Label* l : etiquetes)
            if (l->objectName() == QStringLiteral("LabelCorreu%1").arg(parText))
                return l;
        return nullptr;
    };
    const int ampleCamp = (ample - 130) / 3;
    etiqueta(1509)->setGeometry(10, 26, 110, 18);
    EditU_E_MAIL->setGeometry(124, 24, ample - 134, 22);
    etiqueta(1511)->setGeometry(124, 52, ampleCamp, 18);
    etiqueta(1512)->setGeometry(124 + ampleCamp + 4, 52, ampleCamp, 18);
    etiqueta(1513)->setGeometry(124 + 2 * (ampleCamp + 4), 52, ampleCamp - 8, 18);
    etiqueta(1510)->setGeometry(10, 74, 110, 18);
    EditU_SMTP_S->setGeometry(124, 72, ampleCamp, 22);
    EditU_SMTP_U->setGeometry(124 + ampleCamp + 4, 72, ampleCamp, 22);
    EditU_SMTP_C->setGeometry(124 + 2 * (ampleCamp + 4), 72, ampleCamp - 8, 22);
    // The incoming server's captions are those of the outgoing one's columns.
    for (int t : {1515, 1516, 1517})
        etiqueta(t)->hide();
    etiqueta(1514)->setGeometry(10, 104, 110, 18);
    EditU_POP3_S->setGeometry(124, 102, ampleCamp, 22);
    EditU_POP3_U->setGeometry(124 + ampleCamp + 4, 102, ampleCamp, 22);
    EditU_POP3_C->setGeometry(124 + 2 * (ampleCamp + 4), 102, ampleCamp - 8, 22);
    const int topObs = MarcCorreu->geometry().bottom() + 8;
    PanelOBSERVACIO->setGeometry(0, topObs, Mant->width(), qMax(Mant->height() - topObs, 60));
    PanelOBSERVACIOResize();
}

int TM72MantUsuariMFF::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    const int resultat = TM72MANTRF::GravaSiCal(parPreguntar, parForzarGravacio);
    tM72GLOB* glob = GLOB();
    if (resultat != 6 || !glob)
        return resultat;
    if (Codi->TextSenseFormat().trimmed().compare(glob->LUsuari().trimmed(), Qt::CaseInsensitive) == 0
        && Descrip->text() != glob->NomUsuari()) {
        glob->PosaNomUsuari(Descrip->text());
        glob->EnviaAFormulariPrincipal(M72MSG_RefrescaCapcalera);
    }
    return resultat;
}

void TM72MantUsuariMFF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72MANTRF::fPreparaSetPosicio(parModificacions);
    tM72NUSMFF_B* logica = Logica();
    const bool supervisor = logica && Estat() != etBuit && logica->EsSupervisorActual();
    if (supervisor)
        parModificacions[tBotoSUP].pEnabled = false;
    // A supervisor's code is typed over only to look for another user, never renamed.
    if (supervisor && (Estat() == etAlta || Estat() == etModificant || Estat() == etMostra)
        && Posicio() != poMRCodi)
        parModificacions[tModCodi].pEnabled = false;
    const bool mant = PageControl->currentWidget() == Mant;
    if (mant) {
        parModificacions[tBoto2LinA].pVisible = true;
        parModificacions[tBoto2LinA].pTag = 1506;
        parModificacions[tBoto2LinA].pEnabled = false;
        if (Posicio() == poMRBotons)
            parModificacions[tBotoFIN].pEnabled = false;
    }
    if (PageControl->currentWidget() != EdGlo) {
        parModificacions[tBotoF4].pEnabled = false;
        parModificacions[tBotoF4].pTipusImatge = tBoto_F4;
        parModificacions[tBotoF4].pTag = 5008;
    }
}
