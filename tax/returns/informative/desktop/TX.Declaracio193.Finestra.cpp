#include "TX.Declaracio193.Finestra.h"

#include "ChoiceFields.h"
#include "DBGrid.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TX.Declaracio193.Detall.h"
#include "TX.Declaracio193.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TypedEdit.h"

#include <QHBoxLayout>

QPointer<TTXMantenimentDeclaracio193MF> TXMantenimentDeclaracio193MF;

namespace {

const QStringList& Columnes193()
{
    static const QStringList c = {"R_NIF_DEC",  "R_NIF_REP",  "R_NOMBRE",  "R_CLAVE",   "R_SUBCLAVE", "R_MODALID",
                                  "R_EJER_DEV", "R_IMP_PER",  "R_IMP_BASE", "R_IMP_RET", "R_EMPRESA",  "R_PERIODO",
                                  "R_NUM_DEC",  "R_PENDIENT", "R_IMP_RED", "R_TPC_RET", "R_IMP_PNL",  "R_PROVIN"};
    return c;
}

}  // namespace

TTXMantenimentDeclaracio193MF::TTXMantenimentDeclaracio193MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio193MF"));
    Declaracio = QStringLiteral("193");
    MarcGeneral->PosaColorMarc(cColorInformatives);
    PosaBackEnd(new tTXMantenimentDeclaracio193_B(nullptr));
    PageControl->setTabText(0, QStringLiteral("Resumen"));
    Resum = ResumInformativa(PanellCaselles);

    tDetallDeclaracioABS* detall = AfegeixReixa(QChar(u'A'), QStringLiteral("Perceptores"), Columnes193());
    Reixa[0]->OnObtePropietatsDBCelda = [](tM72DBGrid*, tM72GridPropietatsCelda& p, int parCol, const QVariantList&,
                                           const QVariantList&) {
        p.CampTaula = Columnes193().value(parCol);
        p.Enabled = false;
        p.ColorFons = ColorFonsInactiuDefecte();
        p.Visible = parCol <= 9;
        if (!p.Visible)
            return;
        p.TitolNumIdioma = 35536 + parCol;
        static const int amplades[] = {80, 80, 0, 30, 30, 30, 50, 110, 110, 110};
        p.AmpladaPixelsForcada = amplades[parCol];
        p.AmpladaAutomatica = parCol == 2;
        p.Tipus = parCol >= 7 ? tMoneda : parCol == 6 ? tNumeric : tCaracter;
        p.Longitud = parCol >= 7 ? 14 : parCol == 6 ? 4 : parCol <= 1 ? 9 : parCol == 2 ? 40 : 2;
    };
    NumeroNom[0]->PosaColorMarc(cColorInformatives);
    PanellDetall[0]->setMinimumHeight(200);
    auto* capsa = new QHBoxLayout;
    capsa->setContentsMargins(0, 0, 0, 0);
    DetallDeclaracio193 = new TDetallADeclaracio193(detall);
    capsa->addWidget(DetallDeclaracio193, 0, Qt::AlignTop);
    auto* percepcions = new QWidget(detall);
    percepcions->setFixedSize(320, 196);
    MarcPercepcions = MarcInformativa(percepcions, QStringLiteral("MarcPercepcions"),
                                      QStringLiteral("Percepciones y &Retenciones Anuales"), 0, 0, 318, 194);
    ImportPercepcions = EditorInformativa(percepcions, QStringLiteral("ImportPercepcions"), QStringLiteral("R_IMP_PER"),
                                          tMoneda, 14, QStringLiteral("Importe Percepciones"), 6, 14, 150);
    ImportReduccions = EditorInformativa(percepcions, QStringLiteral("ImportReduccions"), QStringLiteral("R_IMP_RED"),
                                         tMoneda, 14, QStringLiteral("Importe Reducciones"), 162, 14, 150);
    BaseRetencions = EditorInformativa(percepcions, QStringLiteral("BaseRetencions"), QStringLiteral("R_IMP_BASE"),
                                       tMoneda, 14, QStringLiteral("Base Retenciones"), 6, 58, 150);
    PorcenRetencio = EditorInformativa(percepcions, QStringLiteral("PorcenRetencio"), QStringLiteral("R_TPC_RET"),
                                       tMoneda, 5, QStringLiteral("% Retención"), 162, 58, 70);
    Retencions = EditorInformativa(percepcions, QStringLiteral("Retencions"), QStringLiteral("R_IMP_RET"), tMoneda, 14,
                                   QStringLiteral("Retenciones"), 6, 102, 150);
    Penalitzacions = EditorInformativa(percepcions, QStringLiteral("Penalitzacions"), QStringLiteral("R_IMP_PNL"), tMoneda,
                                       14, QStringLiteral("Penalizaciones"), 162, 102, 150);
    Penalitzacions->installEventFilter(this);
    Pendent = new tM72CheckBox(percepcions);
    Pendent->setObjectName(QStringLiteral("Pendent"));
    Pendent->CampTaula = QStringLiteral("R_PENDIENT");
    Pendent->PosaCaption(QStringLiteral("Pendiente"));
    Pendent->setGeometry(6, 150, 150, 20);
    connect(Pendent, &tM72CheckBox::OnCheckedChanged, this, [this] { PendentCheckedChanged(); });
    capsa->addWidget(percepcions, 0, Qt::AlignTop);
    capsa->addStretch(1);
    auto* vertical = new QVBoxLayout(detall);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addLayout(capsa);

    disconnect(BotoINS, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick193(); });
    connect(BotoF2, &QAbstractButton::clicked, this, [this] { BotoF2Click(); });

    TagLlistats = cTagLlistats193;
    TagLlistaFitxa = cTagLlistaFitxa193;
    CampsDetallValorObligatori = QStringLiteral("R_NOMBRE;R_EJER_DEV");
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio193MF::~TTXMantenimentDeclaracio193MF() = default;

bool TTXMantenimentDeclaracio193MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula193(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio193MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    MostraResumInformativa(Resum, Carregada() && Logica()->Carregada() ? &Logica()->Taula : nullptr);
}

bool TTXMantenimentDeclaracio193MF::ValidaRegistreReixa()
{
    if (LletraActiva() != 0)
        return true;
    auto* d = DetallDeclaracio193;
    QString editor;
    const int texte = ValidaRegistre193({{"NifPerceptor", d->NifPerceptor->text()},
                                         {"Clau", d->Clau->text()},
                                         {"Naturalesa", d->Naturalesa->text()},
                                         {"TipusPercepcio", d->TipusPercepcio->Text()}},
                                        editor);
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtInformation, mbOK, 0, 100, mbdOK);
    EnfocaEditor(d->findChild<QWidget*>(editor));
    return false;
}

bool TTXMantenimentDeclaracio193MF::PotEsborrarRegistreReixa(int parTipus)
{
    if (parTipus != 0 && parTipus != 1)
        return true;
    tM72Taula& t = Logica()->Taula;
    auto* d = DetallDeclaracio193;
    const int texte = TexteEsborramentPerceptors(
        *t.Connection, 193, EditEmpresa->TextSenseFormat().toInt(), t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt(),
        t.FieldByName(QStringLiteral("D_COM_SUS")).toString(), parTipus == 1,
        {{QStringLiteral("P_NIF_PER"), d->NifPerceptor->text().trimmed()},
         {QStringLiteral("P_CLAVE"), d->Clau->text().trimmed()},
         {QStringLiteral("P_SUBCLAVE"), d->Naturalesa->text().trimmed().toInt()},
         {QStringLiteral("P_MODALID"), d->TipusPercepcio->Text().trimmed().toInt()}});
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtWarning, mbOK, 0, 175, mbdOK);
    return false;
}

bool TTXMantenimentDeclaracio193MF::ValidaEditorDetall(QWidget* parControl)
{
    if (parControl != Pendent && parControl != DetallDeclaracio193->Exercici)
        return true;
    return PendentActiu193(TeDretModificar(), AfegintRegistreaReixa(), DetallDeclaracio193->Clau->text());
}

void TTXMantenimentDeclaracio193MF::PendentCheckedChanged()
{
    if (Pendent->Checked() && Pendent->isEnabled()) {
        auto* d = DetallDeclaracio193;
        const QVariantMap valors = ValorsPendents193();
        d->Perceptor->setText(valors.value("Perceptor").toString());
        d->Exercici->setText(QString());
        d->NifRepresentant->setText(valors.value("NifRepresentant").toString());
        d->Provincia->PosaText(QString());
        ImportReduccions->PosaTextSenseFormat(QString());
    }
    PosaPosicio(Posicio());
}

void TTXMantenimentDeclaracio193MF::BotoINSClick193()
{
    if (LletraActiva() < 0) {
        BotoINSClick();
        return;
    }
    if (!Carregada() || DeclaracioPresentada())
        return;
    const QString nif = DetallDeclaracio193->NifPerceptor->text();
    const QString nom = DetallDeclaracio193->Perceptor->text();
    Boto2LinBClick();
    DetallDeclaracio193->NifPerceptor->setText(nif);
    DetallDeclaracio193->Perceptor->setText(nom);
    DetallDeclaracio193->Clau->setFocus();
}

void TTXMantenimentDeclaracio193MF::BotoF2Click()
{
    auto* reixa = ReixaActiva();
    if (!reixa || !reixa->TeDades() || !OnTXMostraPercepcions())
        return;
    OnTXMostraPercepcions()(Declaracio, EditEmpresa->TextSenseFormat().toInt(),
                            reixa->Model().Valor(reixa->Fila(), 0).toString().trimmed());
}

bool TTXMantenimentDeclaracio193MF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // Enter in the penalties ends the editing on the accept button.
    if (parObjecte == Penalitzacions) {
        if (event->type() == QEvent::FocusIn) {
            fModifGrupAnterior = fPolsatModifGrup;
            fPolsatModifGrup = mDesactivat;
        } else if (event->type() == QEvent::FocusOut) {
            fPolsatModifGrup = fModifGrupAnterior;
        }
    }
    return TTXMantenimentDeclaracioAbsReixa::eventFilter(parObjecte, event);
}

void TTXMantenimentDeclaracio193MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    auto* reixa = ReixaActiva();
    if (!reixa) {
        parModificacions[tBoto2LinB].pEnabled = false;
        return;
    }
    parModificacions[tBotoF2].pEnllac = 10136;
    parModificacions[tBotoF2].pEnabled = Carregada() && !DeclaracioPresentada() && reixa->TeDades();
    parModificacions[tBotoINS].pEnabled = Carregada() && !DeclaracioPresentada() && TeDretModificar();
    parModificacions[tBoto2LinB].pTag = 35508;
    parModificacions[tBoto2LinC].pTag = 35509;
    parModificacions[tBoto2LinD].pTag = 35510;
    parModificacions[tBotoSUP].pTag = 35548;
    const int codi = DetallDeclaracio193 ? DetallDeclaracio193->CodiCercaFocus() : 0;
    parModificacions[tBotoF3].pEnabled = codi != 0;
    parModificacions[tBotoF3].pF3BuscarATaula = quint16(codi);
}

void TTXMantenimentDeclaracio193MF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbsReixa::fExecutaPropietatsSetPosicio(parModificacions);
    if (!Logica()->Carregada() || !DetallDeclaracio193)
        return;
    // The NIF of a pending-amounts row is that of the securities.
    const bool pendents = Pendent->isEnabled() && Pendent->Checked();
    DetallDeclaracio193->LNifPerceptor->setText(TextPrograma(pendents ? 35511 : 55519));
}
