/*
 * Runs the page set-up dialog for paper, size, orientation, page number and margins. Options are
 * turned into a tValorsPaginaRTF of millimetre texts, MostraValors() puts it in the controls and
 * Valors() collects it again on accept, when the logic unit converts the lengths to twips.
 * Choosing a paper applies one shared rule that empties or fills the size fields, which can be
 * edited just for the user-defined paper. fMostrant is raised while code sets the combo, so that
 * this rule runs on a user's choice and not on a display.
 */
#include "M72.Operacions.EditorRTF.DefinirPagina.h"

#include "ChoiceFields.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QComboBox>

TM72EditorRTFDefinirPagina::TM72EditorRTFDefinirPagina(QWidget* aOwner, int parNumFinestra,
                                                       const tM72Opcions& parOpcions)
    : TM72EditorRTFDialeg(aOwner, parNumFinestra, parOpcions, 650, QStringLiteral("Definir Página"))
{
    setObjectName(QStringLiteral("M72EditorRTFDefinirPagina"));
    resize(520, 330);

    Etiqueta(this, QStringLiteral("LPapel"), 653, QStringLiteral("Papel"), {24, 46, 90, 20});
    ComboPapel = new QComboBox(this);
    ComboPapel->setObjectName(QStringLiteral("ComboPapel"));
    // The item position is stored directly as Papel, so this order has to match the paper
    // constants: user-defined, A4, continuous. Inserting or sorting items would change the meaning
    // of saved options.
    ComboPapel->addItems({TextProgramaODefecte(654, QStringLiteral("Definido por el Usuario")),
                          TextProgramaODefecte(655, QStringLiteral("DIN-A4 (297 x 210 mm)")),
                          TextProgramaODefecte(656, QStringLiteral("Contínuo 11\""))});
    ComboPapel->setGeometry(120, 44, 240, 24);

    LAlto = Etiqueta(this, QStringLiteral("LAlto"), 657, QStringLiteral("Altura"), {24, 80, 90, 20});
    // Paper sizes allow one decimal, whereas the margins further down are whole millimetres.
    EAlto = EditMilimetres(this, QStringLiteral("EAlto"), 7, 1, {120, 78, 80, 22});
    LAltoMm = Etiqueta(this, QStringLiteral("LAltoMm"), 0, QStringLiteral("mm"), {206, 80, 30, 20});
    LAncho = Etiqueta(this, QStringLiteral("LAncho"), 658, QStringLiteral("Anchura"), {260, 80, 80, 20});
    EAncho = EditMilimetres(this, QStringLiteral("EAncho"), 7, 1, {346, 78, 80, 22});
    LAnchoMm = Etiqueta(this, QStringLiteral("LAnchoMm"), 0, QStringLiteral("mm"), {432, 80, 30, 20});

    RadioOrientacion = new tM72RadioGroup(this);
    RadioOrientacion->setObjectName(QStringLiteral("RadioOrientacion"));
    RadioOrientacion->PosaCaption(TextProgramaODefecte(662, QStringLiteral("Orientación")));
    RadioOrientacion->PosaItems({TextProgramaODefecte(663, QStringLiteral("Vertical")),
                                 TextProgramaODefecte(664, QStringLiteral("Horizontal"))});
    RadioOrientacion->PosaColumns(2);
    RadioOrientacion->PosaColorMarcs(ColorEina());
    RadioOrientacion->setGeometry(16, 110, 488, 50);

    CheckNumeroPagina = new tM72CheckBox(this);
    CheckNumeroPagina->setObjectName(QStringLiteral("CheckNumeroPagina"));
    CheckNumeroPagina->PosaCaption(
        TextProgramaODefecte(659, QStringLiteral(" Mostrar Número de Página en el Pie del Documento")));
    CheckNumeroPagina->move(20, 170);

    MarcMargenes = new tM72Marc(this);
    MarcMargenes->setObjectName(QStringLiteral("MarcMargenes"));
    MarcMargenes->PosaCaption(TextProgramaODefecte(651, QStringLiteral("Márgenes")));
    MarcMargenes->setGeometry(16, 200, 488, 84);
    MarcMargenes->PosaColorMarc(ColorEina());
    Etiqueta(MarcMargenes, QStringLiteral("LIzquierdo"), 665, QStringLiteral("Izquierdo"), {12, 24, 90, 20});
    EIzquierdo = EditMilimetres(MarcMargenes, QStringLiteral("EIzquierdo"), 3, 0, {104, 22, 50, 22});
    Etiqueta(MarcMargenes, QStringLiteral("LIzquierdoMm"), 0, QStringLiteral("mm"), {160, 24, 30, 20});
    Etiqueta(MarcMargenes, QStringLiteral("LDerecho"), 666, QStringLiteral("Derecho"), {250, 24, 90, 20});
    EDerecho = EditMilimetres(MarcMargenes, QStringLiteral("EDerecho"), 3, 0, {342, 22, 50, 22});
    Etiqueta(MarcMargenes, QStringLiteral("LDerechoMm"), 0, QStringLiteral("mm"), {398, 24, 30, 20});
    Etiqueta(MarcMargenes, QStringLiteral("LSuperior"), 667, QStringLiteral("Superior"), {12, 52, 90, 20});
    ESuperior = EditMilimetres(MarcMargenes, QStringLiteral("ESuperior"), 3, 0, {104, 50, 50, 22});
    Etiqueta(MarcMargenes, QStringLiteral("LSuperiorMm"), 0, QStringLiteral("mm"), {160, 52, 30, 20});
    Etiqueta(MarcMargenes, QStringLiteral("LInferior"), 668, QStringLiteral("Inferior"), {250, 52, 90, 20});
    EInferior = EditMilimetres(MarcMargenes, QStringLiteral("EInferior"), 3, 0, {342, 50, 50, 22});
    Etiqueta(MarcMargenes, QStringLiteral("LInferiorMm"), 0, QStringLiteral("mm"), {398, 52, 30, 20});

    // Each call places the second control after the first, so the chain has to be kept unbroken
    // and in this order. It comes after the controls are built, as both ends of a link must exist.
    // The last link leads from the bottom margin to BotoINT.
    setTabOrder(ComboPapel, EAlto);
    setTabOrder(EAlto, EAncho);
    setTabOrder(EAncho, RadioOrientacion);
    setTabOrder(RadioOrientacion, CheckNumeroPagina);
    setTabOrder(CheckNumeroPagina, EIzquierdo);
    setTabOrder(EIzquierdo, EDerecho);
    setTabOrder(EDerecho, ESuperior);
    setTabOrder(ESuperior, EInferior);
    setTabOrder(EInferior, BotoINT);

    // The orientation group has no such handler: changing it leaves the sizes as typed, and it
    // matters for them just when an empty size is filled in.
    connect(ComboPapel, &QComboBox::currentIndexChanged, this, [this] {
        if (!fMostrant)
            ComboPapelChange();
    });
    connect(Boto2LinA, &QAbstractButton::clicked, this, &TM72EditorRTFDefinirPagina::ValorsInicialsClick);
    // The connection above already exists at this point, so the guard inside MostraValors is what
    // keeps the paper rule from running during the first display.
    MostraValors(ValorsPaginaDesDeOpcions(Opcions));
}

// Makes a positive numeric edit; the caller gives the length and the number of decimals. The
// parent decides what the rectangle is relative to: the dialog for paper sizes, MarcMargenes for
// margins.
tM72Edit* TM72EditorRTFDefinirPagina::EditMilimetres(QWidget* parPare, const QString& parNom, int parLongitud,
                                                     int parDecimals, const QRect& parLloc)
{
    auto* edit = new tM72Edit(parPare);
    edit->setObjectName(parNom);
    edit->PosaTipus(tNumericPositiu);
    edit->Longitud = parLongitud;
    edit->PosaLongitudDecimals(parDecimals);
    edit->setGeometry(parLloc);
    return edit;
}

void TM72EditorRTFDefinirPagina::HabilitaMides(bool parHabilitades)
{
    // The casts give the list a single element type; a braced list of label and edit pointers
    // would not compile in this loop.
    for (QWidget* control : {static_cast<QWidget*>(LAlto), static_cast<QWidget*>(EAlto),
                             static_cast<QWidget*>(LAltoMm), static_cast<QWidget*>(LAncho),
                             static_cast<QWidget*>(EAncho), static_cast<QWidget*>(LAnchoMm)})
        control->setEnabled(parHabilitades);
}

// Lengths stay as text, so an empty field remains distinct from "0" until the options are written.
// A combo without a selection counts as index 0, and an orientation other than item 1 counts as
// vertical.
tValorsPaginaRTF TM72EditorRTFDefinirPagina::Valors() const
{
    tValorsPaginaRTF v;
    v.Papel = std::max(0, ComboPapel->currentIndex());
    v.Alto = EAlto->TextSenseFormat();
    v.Ancho = EAncho->TextSenseFormat();
    v.MostrarNumeroPagina = CheckNumeroPagina->Checked();
    v.Orientacion = RadioOrientacion->ItemIndex() == 1 ? 1 : 0;
    v.MargenIzquierdo = EIzquierdo->TextSenseFormat();
    v.MargenDerecho = EDerecho->TextSenseFormat();
    v.MargenSuperior = ESuperior->TextSenseFormat();
    v.MargenInferior = EInferior->TextSenseFormat();
    return v;
}

// Shows the values as they come, without applying the paper rule. Callers pass values that have
// been through AplicaReglaPaperRTF, as both the options reader and the initial values have.
void TM72EditorRTFDefinirPagina::MostraValors(const tValorsPaginaRTF& v)
{
    fMostrant = true;
    ComboPapel->setCurrentIndex(v.Papel);
    EAlto->PosaTextSenseFormat(v.Alto);
    EAncho->PosaTextSenseFormat(v.Ancho);
    HabilitaMides(v.Papel == paperUsuari);
    CheckNumeroPagina->PosaChecked(v.MostrarNumeroPagina);
    RadioOrientacion->PosaItemIndex(v.Orientacion);
    EIzquierdo->PosaTextSenseFormat(v.MargenIzquierdo);
    EDerecho->PosaTextSenseFormat(v.MargenDerecho);
    ESuperior->PosaTextSenseFormat(v.MargenSuperior);
    EInferior->PosaTextSenseFormat(v.MargenInferior);
    fMostrant = false;
}

// Updates the two sizes and leaves the other controls untouched. From A4 to user-defined with
// Horizontal selected, the empty fields become 210 high and 297 wide. A typed size is not
// remembered: going to A4 clears it, and coming back brings the defaults.
void TM72EditorRTFDefinirPagina::ComboPapelChange()
{
    tValorsPaginaRTF v = Valors();
    AplicaReglaPaperRTF(v);
    fMostrant = true;
    EAlto->PosaTextSenseFormat(v.Alto);
    EAncho->PosaTextSenseFormat(v.Ancho);
    fMostrant = false;
    HabilitaMides(v.Papel == paperUsuari);
    // Focus moves to the height only after HabilitaMides has enabled it, since a disabled widget
    // can't take focus, and only while the dialog is on screen.
    if (v.Papel == paperUsuari && isVisible())
        EAlto->setFocus(Qt::OtherFocusReason);
}

// Replaces what is on screen and nothing more; the options keep their old contents until Accepta
// runs.
void TM72EditorRTFDefinirPagina::ValorsInicialsClick()
{
    MostraValors(ValorsInicialsPaginaRTF());
    ComboPapel->setFocus(Qt::OtherFocusReason);
}

QWidget* TM72EditorRTFDefinirPagina::PrimerCamp() const
{
    return ComboPapel;
}

void TM72EditorRTFDefinirPagina::Accepta()
{
    // The options hold twips after this call, although they were read as millimetres when the
    // dialog opened.
    EscriuOpcionsPaginaRTF(Valors(), Opcions);
    done(mr::Ok);
}
