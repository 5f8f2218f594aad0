/*
 * Builds the model 193 window on the shared payee window: a constant descriptor sets up the grid,
 * and the constructor adds the detail frame, the amount editors and the pending box before opening
 * the tables. The pending box ties the parts together. Ticking it fills or empties several
 * editors, it shares its rule for applying with the accrual year, and it changes the label of the
 * NIF. Before a payee row is accepted, its key values are checked together and the focus goes to
 * the editor at fault.
 */
#include "TX.Declaracio193.Finestra.h"

#include "ChoiceFields.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TX.Declaracio193.Detall.h"
#include "TX.Declaracio193.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TypedEdit.h"

QPointer<TTXMantenimentDeclaracio193MF> TXMantenimentDeclaracio193MF;

namespace {

const QStringList& Columnes193()
{
    // Names 0 to 9 are the grid columns and match cColumnes193 one to one. Names 10 to 17 get no
    // visible column, yet some of them are bound to editors, such as R_IMP_RED and R_PROVIN.
    static const QStringList c = {"R_NIF_DEC",  "R_NIF_REP",  "R_NOMBRE",  "R_CLAVE",   "R_SUBCLAVE", "R_MODALID",
                                  "R_EJER_DEV", "R_IMP_PER",  "R_IMP_BASE", "R_IMP_RET", "R_EMPRESA",  "R_PERIODO",
                                  "R_NUM_DEC",  "R_PENDIENT", "R_IMP_RED", "R_TPC_RET", "R_IMP_PNL",  "R_PROVIN"};
    return c;
}

constexpr TTXMantenimentDeclaracioPerceptorsMF::tColumna cColumnes193[] = {
    {80, tCaracter, 9},  {80, tCaracter, 9},  {0, tCaracter, 40},   {30, tCaracter, 2},   {30, tCaracter, 2},
    {30, tCaracter, 2},  {50, tNumeric, 4},   {110, tMoneda, 14},   {110, tMoneda, 14},   {110, tMoneda, 14}};

// The final false makes the base window disable the B button on the summary page. The two required
// fields are separated by a semicolon.
constexpr TTXMantenimentDeclaracioPerceptorsMF::tDeclaracio cDeclaracio193{
    "193", &Columnes193, cColumnes193, 2, 35536, 200, {35508, 35509, 35510, 35548},
    cTagLlistats193, cTagLlistaFitxa193, "R_NOMBRE;R_EJER_DEV", false};

}  // namespace

TTXMantenimentDeclaracio193MF::TTXMantenimentDeclaracio193MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioPerceptorsMF(aOwner, parNumFinestra, parOpcions, cDeclaracio193,
                                           new tTXMantenimentDeclaracio193_B(nullptr))
{
    DetallDeclaracio193 = new TDetallADeclaracio193(PanellPerceptors());
    QWidget* percepcions = CreaPercepcions(320, 196, 194);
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
    // Enter in the penalties ends the editing on the accept button.
    AcabaEdicioA(Penalitzacions);
    Pendent = new tM72CheckBox(percepcions);
    Pendent->setObjectName(QStringLiteral("Pendent"));
    Pendent->CampTaula = QStringLiteral("R_PENDIENT");
    Pendent->PosaCaption(QStringLiteral("Pendiente"));
    Pendent->setGeometry(6, 150, 150, 20);
    connect(Pendent, &tM72CheckBox::OnCheckedChanged, this, [this] { PendentCheckedChanged(); });
    // AlignTop keeps the detail frame level with the top of the amounts box, which is 196 pixels
    // high.
    DisposaDetall(DetallDeclaracio193, percepcions, Qt::AlignTop,
                  {DetallDeclaracio193->NifPerceptor, DetallDeclaracio193->Perceptor, DetallDeclaracio193->Clau});
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio193MF::~TTXMantenimentDeclaracio193MF() = default;

bool TTXMantenimentDeclaracio193MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula193(parTaulaDeclaracio);
}

bool TTXMantenimentDeclaracio193MF::ValidaRegistreReixa()
{
    // Only the payee grid, at index 0, has this check.
    if (LletraActiva() != 0)
        return true;
    auto* d = DetallDeclaracio193;
    QString editor;
    // Each value goes in under its editor's object name. The answer is a message number, 0 when
    // the row is acceptable, and editor receives the name that findChild needs to give the focus
    // to the right field.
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

QList<std::pair<QString, QVariant>> TTXMantenimentDeclaracio193MF::CondicionsPerceptor() const
{
    // Unlike in model 190, the perception type is part of what identifies a row. An empty nature
    // or type becomes 0.
    auto* d = DetallDeclaracio193;
    return {{QStringLiteral("P_NIF_PER"), d->NifPerceptor->text().trimmed()},
            {QStringLiteral("P_CLAVE"), d->Clau->text().trimmed()},
            {QStringLiteral("P_SUBCLAVE"), d->Naturalesa->text().trimmed().toInt()},
            {QStringLiteral("P_MODALID"), d->TipusPercepcio->Text().trimmed().toInt()}};
}

bool TTXMantenimentDeclaracio193MF::ValidaEditorDetall(QWidget* parControl)
{
    // The pending box and the accrual year follow one rule, based on the right to modify, on
    // whether a row is being added and on the key. The other editors apply whatever the key is.
    if (parControl != Pendent && parControl != DetallDeclaracio193->Exercici)
        return true;
    return PendentActiu193(TeDretModificar(), AfegintRegistreaReixa(), DetallDeclaracio193->Clau->text());
}

void TTXMantenimentDeclaracio193MF::PendentCheckedChanged()
{
    // Only an enabled box fills the row, so a tick shown on a disabled one leaves the stored
    // values alone. The payee's NIF is not touched, and clearing the tick does not bring the
    // earlier values back.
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

int TTXMantenimentDeclaracio193MF::CodiCercaDetall() const
{
    // The pointer is null until the constructor body sets it, and 0 means no search.
    return DetallDeclaracio193 ? DetallDeclaracio193->CodiCercaFocus() : 0;
}

void TTXMantenimentDeclaracio193MF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base class goes first, so the test below reads the enabled state it leaves behind.
    TTXMantenimentDeclaracioPerceptorsMF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!Logica()->Carregada() || !DetallDeclaracio193)
        return;
    // The NIF of a pending-amounts row is that of the securities.
    const bool pendents = Pendent->isEnabled() && Pendent->Checked();
    // Set in both cases, or the label would keep the pending text after moving to an ordinary row.
    DetallDeclaracio193->LNifPerceptor->setText(TextPrograma(pendents ? 35511 : 55519));
}
