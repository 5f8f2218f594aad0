/*
 * Builds the pages of a return window that is laid out like a paper form, with controls placed at
 * fixed pixel positions. NovaPagina makes a page, and the other builders put edits, check boxes
 * and coloured panels on the parent they are given. Edits and check boxes are recorded by field
 * name and panels by their own name, so later code can reach them without a member for each. The
 * page headings are kept in a list and stay empty until EmplenaCapcalera writes the company into
 * them.
 */
#include "DeclarationFormWindow.h"

#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QTabWidget>

// The style is stored before any page is built, because NovaPagina and Marca read their colours,
// positions and heights from it.
TTXMantenimentDeclaracioFormulariMF::TTXMantenimentDeclaracioFormulariMF(QWidget* aOwner, int parNumFinestra,
                                                                         const tM72Opcions& parOpcions,
                                                                         const tEstil& parEstil)
    : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions), fEstil(parEstil)
{
}

TTXMantenimentDeclaracioFormulariMF::~TTXMantenimentDeclaracioFormulariMF() = default;

// Gives null both for a field with no control and for one whose control is of another kind, so a
// check box's field finds nothing here. The name must match the one used at creation, case
// included.
tM72Edit* TTXMantenimentDeclaracioFormulariMF::Edit(const QString& parCamp) const
{
    return qobject_cast<tM72Edit*>(fControls.value(parCamp));
}

tM72CheckBox* TTXMantenimentDeclaracioFormulariMF::Check(const QString& parCamp) const
{
    return qobject_cast<tM72CheckBox*>(fControls.value(parCamp));
}

// Returns the default definition when there is no main thread context, no such table or no such
// field, so callers get a usable value but no sign that the lookup failed.
TTXMantenimentDeclaracioFormulariMF::tDefinicioCamp TTXMantenimentDeclaracioFormulariMF::DefinicioCamp(
    const QString& parCamp) const
{
    tDefinicioCamp definicio;
    const tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return definicio;
    // The table's name is the declaration's with "TX" in front: "115" looks up "TX115".
    const int index = context->QuinaTaulaEs(QStringLiteral("TX") + Declaracio);
    if (index < 0 || !context->Taules.at(index).DefCamps)
        return definicio;
    const auto& camps = *context->Taules.at(index).DefCamps;
    const int posicio = camps.IndexOf(parCamp);
    if (posicio < 0)
        return definicio;
    definicio.Tipus = camps[posicio]->Tipus;
    definicio.Decimals = camps[posicio]->Decimals;
    definicio.Longitud = camps[posicio]->Longitud;
    return definicio;
}

QWidget* TTXMantenimentDeclaracioFormulariMF::NovaPagina(const QString& parTitol, const QString& parNomCapcalera)
{
    // Created without a parent; addTab below hands it to the tab widget, which then owns it and
    // its children.
    auto* pagina = new QWidget;
    // The count is taken before the page is added, so the first page is "Pestanya1" and the third
    // "Pestanya3".
    pagina->setObjectName(QStringLiteral("Pestanya") + QString::number(PageControl->count() + 1));
    QFont font = pagina->font();
    // Child widgets inherit the page's font unless they set their own, so this size reaches the
    // controls placed on it later.
    font.setPointSizeF(8);
    pagina->setFont(font);
    // Made before the heading and the form's controls because Qt stacks later siblings on top;
    // created after them, the frame would cover them.
    auto* marc = new tM72Marc(pagina);
    marc->PosaColorMarc(fEstil.Color);
    marc->setGeometry(8, 4, 962, 520);
    auto* capcalera = new tM72Label(pagina);
    capcalera->setText(QString());
    capcalera->setGeometry(24, fEstil.YCapcalera, 600, cAltFila);
    if (fEstil.CapcaleraNegreta) {
        QFont negreta = capcalera->font();
        negreta.setBold(true);
        capcalera->setFont(negreta);
    }
    capcalera->setObjectName(parNomCapcalera);
    fCapcaleres << capcalera;
    PageControl->addTab(pagina, parTitol);
    return pagina;
}

tM72Edit* TTXMantenimentDeclaracioFormulariMF::CasellaFormulari(QWidget* parPare, const QString& parCamp,
                                                                tM72TipusDada parTipus, int parX, int parY,
                                                                int parAmplada)
{
    tM72Edit* edit = CreaCasella(parPare, parCamp, parTipus, parX, parY, parAmplada);
    // Brings the edit to the common row height, so that edits and panels on the same row line up.
    edit->resize(parAmplada, cAltFila);
    // A second control for the same field takes the place of the first in the map; the first stays
    // on the page but can no longer be looked up.
    fControls.insert(parCamp, edit);
    return edit;
}

tM72CheckBox* TTXMantenimentDeclaracioFormulariMF::Marca(QWidget* parPare, const QString& parCamp,
                                                         const QString& parText, int parX, int parY, int parAmplada)
{
    auto* check = new tM72CheckBox(parPare);
    check->setObjectName(parCamp);
    check->CampTaula = parCamp;
    check->PosaCaption(parText);
    check->setGeometry(parX, parY, parAmplada, fEstil.AltMarca);
    Enllaca(check, parCamp, tCaracter);
    fControls.insert(parCamp, check);
    // The click runs ExitComuEditors at once, without waiting for the box to lose the focus.
    // Having the window as context ends the connection when the window is destroyed.
    connect(check, &tM72CheckBox::OnClick, this, [this, check] { ExitComuEditors(check); });
    return check;
}

// Panels are kept in fPanells, apart from the field controls, and are not given a CampTaula here;
// Edit and Check do not find them.
tM72Descripcio* TTXMantenimentDeclaracioFormulariMF::PanellFormulari(QWidget* parPare, const QString& parNom, int parX,
                                                                     int parY, int parAmplada, const QColor& parColor)
{
    auto* panell = new tM72Descripcio(parPare);
    panell->setObjectName(parNom);
    panell->setGeometry(parX, parY, parAmplada, cAltFila);
    panell->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    panell->UsarColorsIndicats = true;
    panell->Color = parColor;
    fPanells.insert(parNom, panell);
    return panell;
}

void TTXMantenimentDeclaracioFormulariMF::EmplenaCapcalera()
{
    // Both the window and its logic must be loaded, or the headings are cleared. A company edit
    // reading "12" with the name "ABC" gives "12 - ABC" on all the pages.
    const QString text = Carregada() && Logica()->Carregada()
                             ? EditEmpresa->TextSenseFormat().trimmed() + QStringLiteral(" - ") + NomEmpresa->Caption()
                             : QString();
    for (tM72Label* capcalera : fCapcaleres)
        capcalera->setText(text);
}
