#include "TX.Declaracio180.Finestra.h"

#include "DBGrid.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Constants.Colors.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TX.Declaracio180.Detall.h"
#include "TX.Declaracio180.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TX.Importacio180.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QHBoxLayout>

QPointer<TTXMantenimentDeclaracio180MF> TXMantenimentDeclaracio180MF;

namespace {

// Columns of the payees grid: visible 0 to 8, then the hidden fields.
const QStringList& Columnes180()
{
    static const QStringList c = {"R_NIF_DEC", "R_NIF_REP", "R_NOMBRE",  "R_REF_CAT", "R_MODALID",  "R_EJER_DEV",
                                  "R_IMP_BASE", "R_TPC_RET", "R_IMP_RET", "R_EMPRESA", "R_PERIODO",  "R_NUM_DEC",
                                  "R_PROVIN",  "R_SITUACIO", "R_V_TIPO",  "R_V_NOM",   "R_V_TNUM",   "R_V_NUMERO",
                                  "R_V_CNUM",  "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO",   "R_V_PUERTA",
                                  "R_V_COMPL", "R_LOCALID", "R_MUNICIP", "R_COD_MU",  "R_PROV_ALQ", "R_CP"};
    return c;
}

}  // namespace

TTXMantenimentDeclaracio180MF::TTXMantenimentDeclaracio180MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio180MF"));
    Declaracio = QStringLiteral("180");
    MarcGeneral->PosaColorMarc(cColorInformatives);
    PosaBackEnd(new tTXMantenimentDeclaracio180_B(nullptr));
    PageControl->setTabText(0, QStringLiteral("Resumen"));
    Resum = ResumInformativa(PanellCaselles);

    tDetallDeclaracioABS* detall = AfegeixReixa(QChar(u'A'), QStringLiteral("Perceptores"), Columnes180());
    Reixa[0]->OnObtePropietatsDBCelda = [](tM72DBGrid*, tM72GridPropietatsCelda& p, int parCol, const QVariantList&,
                                           const QVariantList&) {
        p.CampTaula = Columnes180().value(parCol);
        p.Enabled = false;
        p.ColorFons = ColorFonsInactiuDefecte();
        p.Visible = parCol <= 8;
        if (!p.Visible)
            return;
        p.TitolNumIdioma = 31711 + parCol;
        static const int amplades[] = {80, 80, 178, 208, 25, 42, 134, 60, 0};
        p.AmpladaPixelsForcada = amplades[parCol];
        p.AmpladaAutomatica = parCol == 8;
        switch (parCol) {
        case 4: p.Tipus = tNumeric; p.Longitud = 1; break;
        case 5: p.Tipus = tNumeric; p.Longitud = 3; p.PintarZero = false; break;
        case 6: p.Tipus = tMoneda; p.Longitud = 14; break;
        case 7: p.Tipus = tNumeric; p.Longitud = 5; p.Decimals = 2; break;
        case 8: p.Tipus = tMoneda; p.Longitud = 60; break;
        default: p.Tipus = tCaracter; break;
        }
    };
    NumeroNom[0]->PosaColorMarc(cColorInformatives);
    PanellDetall[0]->setMinimumHeight(254);
    auto* capsa = new QHBoxLayout;
    capsa->setContentsMargins(0, 0, 0, 0);
    DetallDeclaracio180 = new TDetallADeclaracio180(detall);
    capsa->addWidget(DetallDeclaracio180);
    auto* percepcions = new QWidget(detall);
    percepcions->setFixedSize(230, 236);
    MarcPercepcions = MarcInformativa(percepcions, QStringLiteral("MarcPercepcions"),
                                      QStringLiteral("Percepciones y &Retenciones Anuales"), 0, 0, 228, 140);
    BaseRetencions = EditorInformativa(percepcions, QStringLiteral("BaseRetencions"), QStringLiteral("R_IMP_BASE"), tMoneda,
                                       14, QStringLiteral("Base Retenciones"), 8, 18, 140);
    PorcenRetencio = EditorInformativa(percepcions, QStringLiteral("PorcenRetencio"), QStringLiteral("R_TPC_RET"), tMoneda,
                                       5, QStringLiteral("% Retención"), 8, 56, 70);
    Retencions = EditorInformativa(percepcions, QStringLiteral("Retencions"), QStringLiteral("R_IMP_RET"), tMoneda, 14,
                                   QStringLiteral("Retenciones"), 8, 94, 140);
    Retencions->installEventFilter(this);
    capsa->addWidget(percepcions);
    capsa->addStretch(1);
    auto* vertical = new QVBoxLayout(detall);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addLayout(capsa);

    disconnect(Boto2LinB, &QAbstractButton::clicked, this, nullptr);
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick180(); });
    disconnect(BotoINS, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick180(); });
    connect(BotoF2, &QAbstractButton::clicked, this, [this] { BotoF2Click(); });

    TagLlistats = cTagLlistats180;
    TagLlistaFitxa = cTagLlistaFitxa180;
    CampsDetallValorObligatori = QStringLiteral("R_NOMBRE;R_SITUACIO");
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio180MF::~TTXMantenimentDeclaracio180MF() = default;

bool TTXMantenimentDeclaracio180MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula180(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio180MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    MostraResumInformativa(Resum, Carregada() && Logica()->Carregada() ? &Logica()->Taula : nullptr);
}

bool TTXMantenimentDeclaracio180MF::ValidaRegistreReixa()
{
    if (LletraActiva() != 0 || !AfegintRegistreaReixa())
        return true;
    const QVariantMap valors{{"NifPerceptor", DetallDeclaracio180->NifPerceptor->text()},
                             {"Modalidad", DetallDeclaracio180->Modalidad->Text()},
                             {"Situacio", DetallDeclaracio180->Situacio->Text()},
                             {"CodMun", DetallDeclaracio180->CodMun->text()}};
    QString editor;
    const int texte = ValidaNouPerceptor180(valors, editor);
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtInformation, mbOK, 0, 100, mbdOK);
    EnfocaEditor(DetallDeclaracio180->findChild<QWidget*>(editor));
    return false;
}

bool TTXMantenimentDeclaracio180MF::PotEsborrarRegistreReixa(int parTipus)
{
    if (parTipus != 0 && parTipus != 1)
        return true;
    tM72Taula& t = Logica()->Taula;
    const int texte = TexteEsborramentPerceptors(
        *t.Connection, 180, EditEmpresa->TextSenseFormat().toInt(), t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt(),
        t.FieldByName(QStringLiteral("D_COM_SUS")).toString(), parTipus == 1,
        {{QStringLiteral("P_NIF_PER"), DetallDeclaracio180->NifPerceptor->text().trimmed()},
         {QStringLiteral("P_REF_CAT"), DetallDeclaracio180->RefCadastral->text().trimmed()},
         {QStringLiteral("P_MODALID"), DetallDeclaracio180->Modalidad->Text().trimmed().toInt()}});
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtWarning, mbOK, 0, 175, mbdOK);
    return false;
}

void TTXMantenimentDeclaracio180MF::Boto2LinBClick180()
{
    if (LletraActiva() < 0)
        ComprovaAmb115();
    else
        Boto2LinBClick();
}

void TTXMantenimentDeclaracio180MF::ComprovaAmb115()
{
    if (!Carregada() || !Logica()->Carregada())
        return;
    tM72Taula& t = Logica()->Taula;
    const int texte = ::ComprovaAmb115(*t.Connection, EditEmpresa->TextSenseFormat().toInt(),
                                       t.FieldByName(QStringLiteral("D_002")), t.FieldByName(QStringLiteral("D_003")));
    MissatgeDlgNum(texte, texte == 31732 ? mtInformation : mtError, mbOK, 0, 100, mbdOK);
}

void TTXMantenimentDeclaracio180MF::BotoINSClick180()
{
    const int i = LletraActiva();
    if (i < 0) {
        BotoINSClick();
        return;
    }
    if (!Carregada() || DeclaracioPresentada())
        return;
    const QString nif = DetallDeclaracio180->NifPerceptor->text();
    const QString nom = DetallDeclaracio180->Perceptor->text();
    Boto2LinBClick();
    DetallDeclaracio180->NifPerceptor->setText(nif);
    DetallDeclaracio180->Perceptor->setText(nom);
    DetallDeclaracio180->RefCadastral->setFocus();
}

void TTXMantenimentDeclaracio180MF::BotoF2Click()
{
    const int i = LletraActiva();
    auto* reixa = ReixaActiva();
    if (i < 0 || !reixa || !reixa->TeDades() || !OnTXMostraPercepcions())
        return;
    const QString nif = reixa->Model().Valor(reixa->Fila(), 0).toString().trimmed();
    OnTXMostraPercepcions()(Declaracio, EditEmpresa->TextSenseFormat().toInt(), nif);
}

void TTXMantenimentDeclaracio180MF::RetencionsEnter()
{
    // A blanked amount editor holds 0: that is empty too.
    if (TexteAMoneda(Retencions->TextSenseFormat()).isZero())
        Retencions->PosaTextSenseFormat(RetencioProposada(BaseRetencions->TextSenseFormat(),
                                                          PorcenRetencio->TextSenseFormat()));
    // Enter in the withholding ends the editing on the accept button.
    fModifGrupAnterior = fPolsatModifGrup;
    fPolsatModifGrup = mDesactivat;
}

void TTXMantenimentDeclaracio180MF::RetencionsExit()
{
    fPolsatModifGrup = fModifGrupAnterior;
}

bool TTXMantenimentDeclaracio180MF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Retencions) {
        if (event->type() == QEvent::FocusIn)
            RetencionsEnter();
        else if (event->type() == QEvent::FocusOut)
            RetencionsExit();
    }
    return TTXMantenimentDeclaracioAbsReixa::eventFilter(parObjecte, event);
}

void TTXMantenimentDeclaracio180MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    auto* reixa = ReixaActiva();
    if (!reixa)
        return;
    parModificacions[tBotoF2].pEnllac = 10136;
    parModificacions[tBotoF2].pEnabled = Carregada() && !DeclaracioPresentada() && reixa->TeDades();
    parModificacions[tBotoINS].pEnabled = Carregada() && !DeclaracioPresentada() && TeDretModificar();
    parModificacions[tBoto2LinB].pTag = 31708;
    parModificacions[tBoto2LinC].pTag = 31709;
    parModificacions[tBoto2LinD].pTag = 31710;
    parModificacions[tBotoSUP].pTag = 31738;
    const int codi = DetallDeclaracio180 ? DetallDeclaracio180->CodiCercaFocus() : 0;
    parModificacions[tBotoF3].pEnabled = codi != 0;
    parModificacions[tBotoF3].pF3BuscarATaula = quint16(codi);
}
