/*
 * Builds and drives the editing window of the annual VAT declaration, model 390, on top of a
 * shared form base class. The constructor sets the back end, lays out the pages in code and then
 * attaches validation rules to the editors, which are looked up by field name. With a declaration
 * loaded, leaving an editor runs ExitComuEditors, which handles the regime flags, proposes a
 * quota, hands the exit to the base class and refreshes dependent subtotals. MostraResultat copies
 * computed amounts from the record to the panels, and DControlActiu reads the same record to
 * decide which editors are open. InstallaDeclaracio390 registers the importer, the draft and the
 * window under "390".
 */
#include "TX.Processos.Declaracio390.h"

#include "ButtonBarWindow.h"
#include "ChoiceFields.h"
#include "DeclarationWindowRegistry.h"
#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionLookups.h"
#include "TX.Informes.Declaracio390.Esborrany.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "TX.Valida.NIF.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QAbstractButton>

// A QPointer turns null by itself when the window is destroyed, so this global never dangles after
// a close. InstallaDeclaracio390 opens the window through it and reads it back for the caller.
QPointer<tTXMantenimentDeclaracio390MF> TXMantenimentDeclaracio390MF;

namespace {

constexpr QColor cColor390(5, 122, 5);     // $057A05
const QColor cColorPanell(213, 255, 213);  // $D5FFD5
constexpr int cAltFila = TTXMantenimentDeclaracioFormulariMF::cAltFila;
constexpr TTXMantenimentDeclaracioFormulariMF::tEstil cEstil390{cColor390, 10, false, cAltFila - 1};
// Vertical step in pixels between two rows of boxes. Labels are cAltFila high, and the denser
// tables advance by cAltFila instead of this step.
constexpr int cPas = 19;

// Field name of a box number. Layout, validation, display and enabling all go through this one
// mapping, so an editor and its column in the record share the same name.
QString C(int parCasella)
{
    return CampCasella390(parCasella);
}
// Fills the pattern with the number padded to two digits: NN("D_AC%1", 3) gives "D_AC03". Use I()
// for the fields whose number is not padded; mixing the two yields a name that matches no field.
QString NN(const char* parPatro, int parN)
{
    return QString::fromLatin1(parPatro).arg(parN, 2, 10, QLatin1Char('0'));
}
// Same as NN but without padding: I("D_E%1_66", 2) gives "D_E2_66".
QString I(const char* parPatro, int parN)
{
    return QString::fromLatin1(parPatro).arg(parN);
}

tM72Label* Etiq(QWidget* parPare, const QString& parText, int parX, int parY, int parAmplada, bool parNegreta = false)
{
    auto* label = new tM72Label(parPare);
    label->setText(parText);
    label->setGeometry(parX, parY, parAmplada, cAltFila);
    if (parNegreta) {
        QFont font(QStringLiteral("VeltronaPR10"), 10);
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// "[01]" beside a box.
void Numero(QWidget* parPare, int parCasella, int parX, int parY)
{
    auto* label = new tM72Label(parPare);
    label->setObjectName(QStringLiteral("L") + C(parCasella));
    label->setText(QStringLiteral("[%1]").arg(parCasella, 2, 10, QLatin1Char('0')));
    label->setGeometry(parX, parY, 36, cAltFila);
}

bool EsS(const QVariant& parValor)
{
    return EsValorS(parValor.toString().trimmed());
}

// The rows' fields of the editors the framework enables with a condition of the window.
QStringList Caselles(std::initializer_list<int> parCaselles)
{
    QStringList camps;
    for (int c : parCaselles)
        camps << C(c);
    return camps;
}

}  // namespace

// The order of the steps matters. PosaValidadors looks the editors up by field name, so the pages
// must exist first. The page change signal is connected after the pages are built, so adding tabs
// does not trigger EmplenaCapcalera. The tables are opened last, once the controls and their hooks
// are in place.
tTXMantenimentDeclaracio390MF::tTXMantenimentDeclaracio390MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioFormulariMF(aOwner, parNumFinestra, parOpcions, cEstil390)
{
    setObjectName(QStringLiteral("tTXMantenimentDeclaracio390MF"));
    Declaracio = QStringLiteral("390");
    MarcGeneral->PosaColorMarc(cColor390);
    PosaBackEnd(new tTXMantenimentDeclaracio390_B(nullptr));
    ConstrueixPagines();
    PosaValidadors();
    // Passing this as the context object makes Qt drop the connection when the window is
    // destroyed, so the lambda cannot run on a dead window.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { EmplenaCapcalera(); });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick(); });
    TagLlistats = cTagLlistats390;
    TagLlistaFitxa = cTagLlistaFitxa390;
    ObreTaulesAmbDret();
}

tTXMantenimentDeclaracio390MF::~tTXMantenimentDeclaracio390MF() = default;

// ---- Construction

QWidget* tTXMantenimentDeclaracio390MF::NovaPagina(const QString& parTitol)
{
    return TTXMantenimentDeclaracioFormulariMF::NovaPagina(
        parTitol, QStringLiteral("NumeroNomEmpresa") + QString::number(PageControl->count() + 1));
}

// Type, length and decimals come from the field's definition rather than from the caller, which
// keeps the editor in step with the column it edits. Callers give just the place and, where the
// default does not fit, the width.
tM72Edit* tTXMantenimentDeclaracio390MF::Casella(QWidget* parPare, const QString& parCamp, int parX, int parY,
                                                 int parAmplada)
{
    const tDefinicioCamp camp = DefinicioCamp(parCamp);
    tM72Edit* edit = CasellaFormulari(parPare, parCamp, camp.Tipus, parX, parY, parAmplada);
    if (camp.Tipus == tNumeric || camp.Tipus == tNumericPositiu) {
        edit->PosaLongitudDecimals(camp.Decimals);
        // With decimals the editor takes two characters more than the field length: a length of 10
        // with 2 decimals allows 12 characters, and the same length without decimals allows 10.
        // Types outside the two branches keep the editor's own limit.
        edit->setMaxLength(camp.Longitud + (camp.Decimals > 0 ? 2 : 0));
    } else if (camp.Tipus == tCaracter) {
        edit->setMaxLength(camp.Longitud);
    }
    return edit;
}

// Read-only counterpart of Casella, for boxes the program computes. By default the panel is called
// "Parcial" plus the box number, and MostraResultat finds it by that name; a new panel therefore
// also needs its number in the list there. parNom serves a box shown in more than one place.
tM72Descripcio* tTXMantenimentDeclaracio390MF::NouPanell(QWidget* parPare, int parCasella, int parX, int parY,
                                                         const QString& parNom)
{
    tM72Descripcio* panell = PanellFormulari(
        parPare, parNom.isEmpty() ? QStringLiteral("Parcial%1").arg(parCasella) : parNom, parX, parY, 96, cColorPanell);
    panell->setFont(QFont(QStringLiteral("VeltronaFX8"), 9));
    return panell;
}

// Moves parY past the title, so the caller can go on placing rows with the same variable. The step
// is one pixel more than that of an ordinary row.
void tTXMantenimentDeclaracio390MF::Seccio(QWidget* parPare, const QString& parText, int& parY)
{
    Etiq(parPare, parText, 24, parY, 700, true);
    parY += cPas + 1;
}

// Lays out one row: text, base box, rate and quota box. The sign of a box number selects the
// control: positive makes an editor, negative a computed panel, and 0 leaves the column empty.
// Thus -33 and -34 make the panels Parcial33 and Parcial34, while 0 and 76 make a lone editor in
// the quota column. parY is advanced by one row on return.
void tTXMantenimentDeclaracio390MF::Linia(QWidget* parPare, const QString& parText, int parBase, const QString& parTipus,
                                          int parQuota, int& parY)
{
    // Long texts (a single box) take the width of the base column.
    const bool llarga = parBase == 0 && parTipus.isEmpty();
    Etiq(parPare, parText, 24, parY, llarga ? 500 : 320);
    const auto caixa = [&](int parCasella, int parX) {
        if (parCasella == 0)
            return;
        const int casella = parCasella < 0 ? -parCasella : parCasella;
        Numero(parPare, casella, parX, parY);
        if (parCasella < 0)
            NouPanell(parPare, casella, parX + 36, parY);
        else
            Casella(parPare, C(casella), parX + 36, parY);
    };
    // With the 36 pixels for the number, the boxes start at 382 and 566. The column captions
    // written by capcaleres use those same two positions, so the two places have to be moved
    // together.
    caixa(parBase, 346);
    if (!parTipus.isEmpty())
        Etiq(parPare, parTipus, 482, parY, 36)->setAlignment(Qt::AlignCenter);
    caixa(parQuota, 530);
    parY += cPas;
}

// Fills the first tab, which the base form already provides, and so renames tab 0 instead of
// adding a page. The same y runs down the left panel and is then reset for the representatives on
// the right.
void tTXMantenimentDeclaracio390MF::ConstrueixPagina1()
{
    PageControl->setTabText(0, QStringLiteral("Pág.  1"));
    QWidget* p = PanellCaselles;
    QFont font = p->font();
    font.setPointSizeF(8);
    p->setFont(font);
    // The general frame ends at 372: the page's data on the left, the representatives on the right.
    p->setGeometry(14, 56, 640, 312);
    int y = 0;
    Etiq(p, QStringLiteral("SUJETO PASIVO"), 0, y, 300, true);
    y += cPas;
    Marca(p, QStringLiteral("D_REG_DEV"), QStringLiteral("Registro devolución mensual"), 0, y, 310);
    Marca(p, QStringLiteral("D_RG_GENT"), QStringLiteral("Régimen especial del grupo de entidades"), 320, y, 320);
    y += cAltFila;
    Etiq(p, QStringLiteral("Nº Grupo"), 0, y, 60);
    tM72Edit* grup = Casella(p, QStringLiteral("D_N_GRUPO"), 64, y, 70);
    // Limits typing to digits, the slash and the space. Other characters, letters included, are
    // absent from the set.
    grup->CaractersValids = {u' ', u'/', u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9'};
    Marca(p, QStringLiteral("D_GR_DOMI"), QStringLiteral("Dominante"), 150, y, 90);
    Marca(p, QStringLiteral("D_GR_DEPE"), QStringLiteral("Dependiente"), 244, y, 96);
    Etiq(p, QStringLiteral("NIF Ent. Dom."), 350, y, 80);
    Casella(p, QStringLiteral("D_NIF_EDOM"), 432, y, 90);
    y += cAltFila;
    Marca(p, QStringLiteral("D_TRE_163"), QStringLiteral("Tipo régimen especial aplicable según art. 163 seis.cinco"), 0, y, 640);
    y += cAltFila;
    Marca(p, QStringLiteral("D_AL_UPER"),
          QStringLiteral("Autoliquidación del último período corresponde a este Régimen Especial"), 0, y, 640);
    y += cAltFila;
    Marca(p, QStringLiteral("D_CACR_SN"), QStringLiteral("En Concurso Acreedores"), 0, y, 200);
    Marca(p, QStringLiteral("D_ALUP_DC"), QStringLiteral("AutoLiq. U.Per. en dec. concur."), 210, y, 220);
    y += cAltFila;
    Marca(p, QStringLiteral("D_IVA_CAJ"), QStringLiteral("Rég. Esp. Criterio Caja"), 0, y, 200);
    Marca(p, QStringLiteral("D_DIVA_CAJ"), QStringLiteral("Dest. Rég.Esp. Criterio Caja"), 210, y, 220);
    y += cPas + 2;

    Etiq(p, QStringLiteral("DATOS ESTADÍSTICOS"), 0, y, 300, true);
    y += cPas;
    Etiq(p, QStringLiteral("Actividades"), 70, y, 300);
    Etiq(p, QStringLiteral("Clave"), 430, y, 40);
    Etiq(p, QStringLiteral("I.A.E."), 476, y, 60);
    y += cAltFila - 2;
    // Six rows, numbered 00 to 05. Row 00 is the main activity, row 01 carries the caption for the
    // others, and the remaining rows have an empty label. PosaValidadors walks the same range.
    for (int n = 0; n <= 5; ++n) {
        Etiq(p, n == 0 ? QStringLiteral("Principal") : n == 1 ? QStringLiteral("Otras") : QString(), 0, y, 66);
        Casella(p, NN("D_AC%1", n), 70, y, 354);
        Casella(p, NN("D_CL%1", n), 430, y, 40);
        Casella(p, NN("D_EP%1", n), 476, y, 70);
        y += cAltFila;
    }
    y += 2;
    Marca(p, QStringLiteral("D_DA00"),
          QStringLiteral("Ha de presentar la declaración anual de operaciones con terceras personas"), 0, y, 620);
    y += cAltFila + 1;
    Etiq(p, QStringLiteral("Declaración Conjunta N.I.F."), 0, y, 160);
    Casella(p, QStringLiteral("D_NIFC00"), 164, y, 90);
    Etiq(p, QStringLiteral("Razón Social"), 264, y, 80);
    Casella(p, QStringLiteral("D_RZSC00"), 346, y, 270);

    // The representatives, on the right above the presentation panel.
    auto* r = new QWidget(p->parentWidget());
    r->setObjectName(QStringLiteral("PanellRepresentants"));
    r->setFont(p->font());
    r->setGeometry(664, 56, 300, 200);
    y = 0;
    Etiq(r, QStringLiteral("REPRESENTANTE"), 0, y, 300, true);
    y += cPas;
    Etiq(r, QStringLiteral("Nombre"), 0, y, 140);
    Etiq(r, QStringLiteral("Apellidos"), 152, y, 140);
    y += cAltFila - 2;
    for (int n = 1; n <= 3; ++n) {
        Casella(r, NN("D_NOMR%1", n), 0, y, 148);
        Casella(r, NN("D_APER%1", n), 152, y, 148);
        y += cAltFila;
    }
    y += 4;
    Etiq(r, QStringLiteral("N.I.F."), 0, y, 90);
    Etiq(r, QStringLiteral("Fecha Poderes"), 96, y, 92);
    Etiq(r, QStringLiteral("Notaría"), 192, y, 100);
    y += cAltFila - 2;
    for (int n = 1; n <= 3; ++n) {
        Casella(r, NN("D_NIFR%1", n), 0, y, 92);
        Casella(r, NN("D_FEPR%1", n), 96, y, 92);
        Casella(r, NN("D_NOTR%1", n), 192, y, 108);
        y += cAltFila;
    }
}

// Draws two activities side by side, parPrimera and the next one, in columns 472 pixels apart: x
// is 24 for the first and 496 for the second. Page 5a passes 1 and page 5b passes 3, which covers
// activities 1 to 4, the range the validators loop over.
void tTXMantenimentDeclaracio390MF::ConstrueixActivitats(QWidget* parPagina, int parPrimera)
{
    Etiq(parPagina, QStringLiteral("Régimen Simplificado"), 24, 28, 300, true);
    for (int k = 0; k < 2; ++k) {
        const int a = parPrimera + k;
        const int x = 24 + 472 * k;
        // Declared inside the loop so that the second column starts again at the top.
        int y = 50;
        Etiq(parPagina, QStringLiteral("ACTIVIDAD %1").arg(a), x, y, 200, true);
        y += cPas + 1;
        Etiq(parPagina, QStringLiteral("Epígrafe IAE"), x, y, 100);
        Numero(parPagina, 66, x + 104, y);
        Casella(parPagina, I("D_E%1_66", a), x + 140, y, 70);
        y += cPas;
        Etiq(parPagina, QStringLiteral("Unidades Módulo (A)"), x + 100, y, 120);
        Etiq(parPagina, QStringLiteral("Importe (B)"), x + 250, y, 100);
        y += cAltFila;
        // Seven modules, each with units and amount. For activity 2 and module 3 the names are
        // "D_MO2U03" and "D_MO2I03": the activity is unpadded and the module padded, which is why
        // the name is put together in two parts.
        for (int m = 1; m <= 7; ++m) {
            const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            Etiq(parPagina, QStringLiteral("Módulo %1").arg(m), x, y, 90);
            Casella(parPagina, I("D_MO%1U", a) + mm, x + 100, y, 110);
            Casella(parPagina, I("D_MO%1I", a) + mm, x + 250, y, 110);
            y += cAltFila;
        }
        y += 4;
        const std::pair<char, const char*> resultats[] = {
            {'C', "Cuota devengada op. corrientes"},   {'D', "Cuota soportada op. corrientes"},
            {'E', "Índice corrector"},                 {'F', "RESULTADO"},
            {'G', "Porcentaje cuota mínima"},          {'H', "Dev. cuotas soport. otros paises"},
            {'I', "Cuota mínima"},                     {'J', "Cuota derivada Rég. Simplificado"}};
        for (const auto& [lletra, text] : resultats) {
            Etiq(parPagina, QStringLiteral("%1  %2").arg(QLatin1Char(lletra)).arg(QString::fromUtf8(text)), x, y, 240);
            // The letter shown before the text is also part of the field name: activity 1 with
            // letter C edits "D_1C_00". Changing a letter in the table changes both the caption
            // and the column being edited.
            Casella(parPagina, QStringLiteral("D_%1%2_00").arg(a).arg(QLatin1Char(lletra)), x + 250, y, 110);
            y += cAltFila;
        }
    }
}

// Lays out the result page. The left column is for a settlement without common territory share and
// the right one for a settlement split between administrations; each column keeps its own row
// counter. The yearly totals go below both, across the full width.
void tTXMantenimentDeclaracio390MF::ConstrueixPagina6a()
{
    QWidget* p = NovaPagina(QStringLiteral("Pág.  6a"));
    Etiq(p, QStringLiteral("Resultados Territorio"), 24, 28, 300, true);
    // Two columns: the annual settlement on the left, the administrations on the right.
    const auto linia = [&](int parX, const QString& parText, int parCasella, int& parY, bool parPanell = false,
                           const QString& parNomPanell = QString()) {
        Etiq(p, parText, parX, parY, 290);
        Numero(p, parCasella, parX + 296, parY);
        if (parPanell)
            NouPanell(p, parCasella, parX + 332, parY, parNomPanell);
        else
            Casella(p, C(parCasella), parX + 332, parY);
        parY += cPas;
    };
    int y = 50;
    Etiq(p, QStringLiteral("LIQUIDACIÓN ANUAL"), 24, y, 300, true);
    y += cPas + 1;
    const int y658 = y;
    linia(24, QStringLiteral("Regularización Cuotas art. 80.cinco.5ª LIVA"), 658, y);
    // Box 84 appears in both columns, so its panels need distinct names, Parcial84A on the left
    // and Parcial84B on the right. With the default name both would be called Parcial84 and a
    // lookup by name could not tell them apart.
    linia(24, QStringLiteral("Suma de resultados (65+83+658)"), 84, y, true, QStringLiteral("Parcial84A"));
    const int y659 = y;
    linia(24, QStringLiteral("IVA a la importación liquidado por la Aduana"), 659, y);
    linia(24, QStringLiteral("Compensación cuotas ejercicio anterior"), 85, y);
    linia(24, QStringLiteral("Resultado de la liquidación (84 + 659 - 85)"), 86, y, true);
    const int xa = 490;
    int ya = 50;
    Etiq(p, QStringLiteral("ADMINISTRACIÓN"), xa, ya, 300, true);
    ya += cPas + 1;
    const std::pair<int, const char*> territoris[] = {
        {87, "Territorio común"}, {88, "Álava"}, {89, "Guipúzcoa"}, {90, "Vizcaya"}, {91, "Navarra"}};
    for (const auto& [casella, text] : territoris) {
        Etiq(p, QString::fromUtf8(text) + QStringLiteral(" %"), xa, ya, 290);
        Numero(p, casella, xa + 296, ya);
        Casella(p, C(casella), xa + 332, ya, 60);
        ya += cPas;
    }
    Etiq(p, QStringLiteral("Regul. Cuotas art. 80.cinco.5ª LIVA"), xa, ya, 290);
    // The right column gets just the text and number for 658, without a second editor, because one
    // field has one editor and that one was created in the left column. Its row is kept in ya658.
    // Box 659 is treated the same way below.
    Numero(p, 658, xa + 296, ya);
    const int ya658 = ya;
    ya += cPas;
    linia(xa, QStringLiteral("Suma de resultados (65+83+658)"), 84, ya, true, QStringLiteral("Parcial84B"));
    linia(xa, QStringLiteral("Resultado atrib. T. Común (84x87)"), 92, ya);
    Etiq(p, QStringLiteral("IVA a la importación liquidado por la Aduana"), xa, ya, 290);
    Numero(p, 659, xa + 296, ya);
    const int ya659 = ya;
    ya += cPas;
    linia(xa, QStringLiteral("Compensación cuotas ejercicio anterior"), 93, ya);
    linia(xa, QStringLiteral("Resultado de la liquidación anual"), 94, ya, true);

    // The places the two movable editors leave free in the other column.
    const auto placa = [&](const char* parNom, int parX, int parY) {
        auto* placa = new QWidget(p);
        placa->setObjectName(QLatin1String(parNom));
        placa->setGeometry(parX, parY, 96, cAltFila);
        return placa;
    };
    fPlaca658 = placa("P_658", xa + 332, ya658);
    fPlaca659 = placa("P_659", xa + 332, ya659);
    Q_UNUSED(y658);
    Q_UNUSED(y659);

    // Continues below whichever column is longer, so that adding a row to either one pushes the
    // full-width block down instead of overlapping it.
    y = std::max(y, ya) + 6;
    const auto llarga = [&](const QString& parText, int parCasella) {
        Etiq(p, parText, 24, y, 640);
        Numero(p, parCasella, 676, y);
        Casella(p, C(parCasella), 712, y);
        y += cPas;
    };
    Etiq(p, QStringLiteral("Períodos que NO tributan en R. especial grupo entidades"), 24, y, 600, true);
    y += cPas + 1;
    llarga(QStringLiteral("Total ingresos realizados en declaraciones-liquidaciones por IVA del ejercicio"), 95);
    llarga(QStringLiteral("Total devoluciones mensuales por IVA sujetos pasivos inscritos en Registro devolución mensual"), 96);
    llarga(QStringLiteral("Total devoluciones solicitadas por cuotas soportadas en la adquisición de elementos de transporte"),
           524);
    llarga(QStringLiteral("A compensar"), 97);
    llarga(QStringLiteral("A devolver"), 98);
    Etiq(p, QStringLiteral("Períodos que tributan en R. especial grupo entidades"), 24, y, 600, true);
    y += cPas + 1;
    llarga(QStringLiteral("Total resultados positivos autoliquidaciones del ejercicio (modelo 322)"), 525);
    llarga(QStringLiteral("Total resultados negativos autoliquidaciones del ejercicio (modelo 322)"), 526);
    llarga(QStringLiteral("Cuotas pendientes de compensación al término del ejercicio "), 662);
}

// Creates all pages in tab order. Most rows are built from box numbers passed to Linia, where the
// sign decides between editor and panel. The variable y is shared by the helper lambdas through
// references, so each page has to reset it before placing its first row; paginaGeneral does so for
// the pages of the general regime.
void tTXMantenimentDeclaracio390MF::ConstrueixPagines()
{
    ConstrueixPagina1();
    const auto capcaleres = [](QWidget* parPagina, int parY, const char* parQuota) {
        Etiq(parPagina, QStringLiteral("Base Imponible"), 382, parY, 96);
        Etiq(parPagina, QStringLiteral("Tipo %"), 482, parY, 40);
        Etiq(parPagina, QString::fromUtf8(parQuota), 566, parY, 96);
    };
    // Three per-rate lines of a block.
    const auto tres = [this](QWidget* p, int& y, const char* parText, int b4, int q4, int b10, int q10, int b21, int q21) {
        Linia(p, QString::fromUtf8(parText), b4, QStringLiteral("4"), q4, y);
        Linia(p, QString(), b10, QStringLiteral("10"), q10, y);
        Linia(p, QString(), b21, QStringLiteral("21"), q21, y);
    };

    // A page of the general regime: its title and the column captions; y below them.
    int y = 0;
    // Leaves y just under the captions: it starts at 28, the title takes 20 and the captions 19,
    // so the first row of the caller falls at 67.
    const auto paginaGeneral = [&](const char* parTitol, const char* parSeccio, const char* parQuota) {
        QWidget* pagina = NovaPagina(QString::fromUtf8(parTitol));
        y = 28;
        Seccio(pagina, QString::fromUtf8(parSeccio), y);
        capcaleres(pagina, y, parQuota);
        y += cPas;
        return pagina;
    };

    // Page 2a: accrued VAT.
    QWidget* p = paginaGeneral("Pág.  2a", "Régimen General - IVA DEVENGADO", "Cuota");
    Seccio(p, QStringLiteral("Régimen Ordinario"), y);
    tres(p, y, "", 1, 2, 3, 4, 5, 6);
    Seccio(p, QStringLiteral("Operaciones Intragrupo"), y);
    tres(p, y, "", 500, 501, 502, 503, 504, 505);
    Seccio(p, QStringLiteral("Régimen especial del criterio de caja"), y);
    tres(p, y, "", 643, 644, 645, 646, 647, 648);
    Seccio(p, QStringLiteral("Régimen Especial de bienes usados, objetos de arte, antigüedades y objetos de colección"), y);
    tres(p, y, "", 7, 8, 9, 10, 11, 12);

    p = paginaGeneral("Pág.  2b", "Régimen General - IVA DEVENGADO", "Cuota");
    Seccio(p, QStringLiteral("Régimen Especial de agencias de viaje"), y);
    Linia(p, QString(), 13, QStringLiteral("21"), 14, y);
    Seccio(p, QStringLiteral("Adquisiciones intracomunitarias de bienes"), y);
    tres(p, y, "", 21, 22, 23, 24, 25, 26);
    Seccio(p, QStringLiteral("Adquisiciones intracomunitarias de servicios"), y);
    tres(p, y, "", 545, 546, 547, 548, 551, 552);

    p = paginaGeneral("Pág.  2c", "Régimen General - IVA DEVENGADO", "Cuota");
    // Shown in the rate column of rows that have no single rate. Being non-empty, it also makes
    // Linia use the narrow text width, even where the base number is 0.
    const QString guio = QStringLiteral("---");
    Linia(p, QStringLiteral("IVA devengado por inversión del sujeto pasivo"), 27, guio, 28, y);
    Linia(p, QStringLiteral("Modificación bases y cuotas"), 29, guio, 30, y);
    Linia(p, QStringLiteral("Modif. bases y cuotas operaciones intragrupo"), 649, guio, 650, y);
    Linia(p, QStringLiteral("Modif. bases y cuotas por quiebras y suspensiones"), 31, guio, 32, y);
    Linia(p, QStringLiteral("Total bases y cuotas I.V.A."), -33, QString(), -34, y);
    Seccio(p, QStringLiteral("Recargo de equivalencia"), y);
    Linia(p, QString(), 35, QStringLiteral("0,5"), 36, y);
    Linia(p, QString(), 599, QStringLiteral("1,4"), 600, y);
    Linia(p, QString(), 601, QStringLiteral("5,2"), 602, y);
    Linia(p, QString(), 41, QStringLiteral("1,75"), 42, y);
    Linia(p, QStringLiteral("Modificación recargo de equivalencia"), 43, guio, 44, y);
    Linia(p, QStringLiteral("Modificación rec. equiv. por quiebras y suspensiones"), 45, guio, 46, y);
    // Base 0 and quota -47: this total has no base box, and its quota is the panel Parcial47.
    Linia(p, QStringLiteral("Total bases y cuotas I.V.A."), 0, guio, -47, y);

    // Pages 3a to 3e: deductible VAT by block.
    struct tBloc {
        const char* Titol;
        int B4, Q4, B10, Q10, B21, Q21, TB, TQ;
    };
    const auto bloc = [&](QWidget* p, int& y, const tBloc& b) {
        Seccio(p, QString::fromUtf8(b.Titol), y);
        tres(p, y, "", b.B4, b.Q4, b.B10, b.Q10, b.B21, b.Q21);
        // For the first block of page 3a, TB 48 and TQ 49 become -48 and -49, giving the panels
        // Parcial48 and Parcial49 under the editors of that block.
        Linia(p, QString(), -b.TB, QString(), -b.TQ, y);
        y += 4;
    };
    const auto pagina3 = [&](const char* parTitol, const char* parSeccio, std::initializer_list<tBloc> parBlocs) {
        QWidget* pagina = paginaGeneral(parTitol, parSeccio, "Cuota Deducible");
        for (const tBloc& b : parBlocs)
            bloc(pagina, y, b);
    };
    pagina3("Pág.  3a", "IVA DEDUCIBLE - En operaciones interiores corrientes",
            {{"Bienes y servicios", 190, 191, 603, 604, 605, 606, 48, 49},
             {"Operaciones Intragrupo", 506, 507, 607, 608, 609, 610, 512, 513}});
    pagina3("Pág.  3b", "En operaciones interiores bienes inversión",
            {{"Bienes de inversión", 196, 197, 611, 612, 613, 614, 50, 51},
             {"Op. Intragrupo B. Inversión", 514, 515, 615, 616, 617, 618, 520, 521}});
    pagina3("Pág.  3c", "En importaciones y adquisicionmes intracomunitarias",
            {{"Importaciones Bienes corrientes", 202, 203, 619, 620, 621, 622, 52, 53}});
    pagina3("Pág.  3d", "IVA deducible en importaciones",
            {{"Importaciones Bienes de inversión", 208, 209, 623, 624, 625, 626, 54, 55},
             {"En adquisiciones intracomunitarias - Bienes corrientes", 214, 215, 627, 628, 629, 630, 56, 57}});
    pagina3("Pág.  3e", "En adquisiciones intracomunitarias",
            {{"Bienes de inversión", 220, 221, 631, 632, 633, 634, 58, 59},
             {"Servicios", 587, 588, 635, 636, 637, 638, 597, 598}});

    p = paginaGeneral("Pág.  4a", "Régimen General - IVA DEDUCIBLE", "Cuota Deducible");
    Linia(p, QStringLiteral("Compensaciones en Régimen Especial"), 60, guio, 61, y);
    Linia(p, QStringLiteral("Rectificación de deducciones por operaciones intragrupo"), 651, guio, 652, y);
    Linia(p, QStringLiteral("Rectificación de deducciones"), 639, guio, 62, y);
    Linia(p, QStringLiteral("Regularización de bienes de inversión"), 0, guio, 63, y);
    Linia(p, QStringLiteral("Regularización por aplicación porcentaje definitivo de prorrata"), 0, guio, 522, y);
    Linia(p, QStringLiteral("Suma de deducciones"), 0, guio, -64, y);
    Linia(p, QStringLiteral("RESULTADO RÉGIMEN GENERAL"), 0, guio, -65, y);
    Linia(p, QStringLiteral("Cuotas deducibles en virtud resol. adm. o sentencia firme"), 660, guio, 661, y);

    // The second argument is the first of the two activities on the page, so the pages hold 1 and
    // 2, then 3 and 4.
    ConstrueixActivitats(NovaPagina(QStringLiteral("Pág.  5a")), 1);
    ConstrueixActivitats(NovaPagina(QStringLiteral("Pág.  5b")), 3);

    // Page 5c: agricultural activities and the simplified regime's result.
    p = NovaPagina(QStringLiteral("Pág.  5c"));
    y = 28;
    Seccio(p, QStringLiteral("ACTIVIDADES AGRÍCOLAS"), y);
    const std::pair<const char*, int> columnes[] = {{"Cód.", 44}, {"Volumen Ingresos", 90}, {"Índice", 200},
                                                    {"Cuota Devengada", 270}, {"Cuota Soportada", 380},
                                                    {"Cuota Derivada", 490}};
    for (const auto& [text, x] : columnes)
        Etiq(p, QString::fromUtf8(text), x, y, 106);
    y += cAltFila;
    // Five agricultural rows. The fields have no box number, so their names are built with NN, as
    // in "D_AAV_01". The code in D_AAC also matters to the index beside it, whose rule reads it
    // from the same row.
    for (int k = 1; k <= 5; ++k) {
        Etiq(p, QStringLiteral("K%1").arg(k), 600, y, 30);
        Casella(p, NN("D_AAC_%1", k), 44, y, 40);
        Casella(p, NN("D_AAV_%1", k), 90, y, 104);
        Casella(p, NN("D_AAI_%1", k), 200, y, 64);
        Casella(p, NN("D_AAD_%1", k), 270, y, 104);
        Casella(p, NN("D_AAS_%1", k), 380, y, 104);
        Casella(p, NN("D_AAK_%1", k), 490, y, 104);
        y += cAltFila;
    }
    y += 4;
    Linia(p, QStringLiteral("Suma de cuotas derivadas Régimen Simplificado"), -74, QString(), -75, y);
    Seccio(p, QStringLiteral("IVA DEVENGADO"), y);
    Linia(p, QStringLiteral("IVA devengado en adquisiciones intracomunitarias de bienes"), 0, QString(), 76, y);
    Linia(p, QStringLiteral("IVA devengado por inversión del sujeto pasivo (adquis. intracom. de servicios y otros supuestos)"),
          0, QString(), 77, y);
    Linia(p, QStringLiteral("IVA devengado en entregas de activos fijos"), 0, QString(), 78, y);
    Linia(p, QStringLiteral("TOTAL CUOTA RESULTANTE"), 0, QString(), -79, y);
    Seccio(p, QStringLiteral("IVA DEDUCIBLE"), y);
    Linia(p, QStringLiteral("IVA soportado en adquisición de activos fijos"), 0, QString(), 80, y);
    Linia(p, QStringLiteral("Regularización de bienes de inversión"), 0, QString(), 81, y);
    Linia(p, QStringLiteral("Suma de deducciones"), 0, QString(), -82, y);
    Linia(p, QStringLiteral("RESULTADO RÉGIMEN SIMPLIFICADO"), 0, QString(), -83, y);

    ConstrueixPagina6a();

    p = NovaPagina(QStringLiteral("Pág.  6b"));
    y = 28;
    Seccio(p, QStringLiteral("Volumen Operaciones"), y);
    const std::pair<int, const char*> volum[] = {
        {99, "Operaciones en Régimen General"},
        {653, "Operaciones en Régimen Especial de Criterio de Caja (art.75 LIVA)"},
        {103, "Entregas intracomunitarias exentas"},
        {104, "Exportaciones y otras operaciones exentas con derecho a deducción"},
        {105, "Operaciones exentas sin derecho a deducción"},
        {110, "Op. no sujetas por reglas de localización o con inv. sujeto pasivo que originan el derecho a deducción"},
        {112, "Entrega de bienes objeto de instalación o montaje en otros Estados miembros"},
        {100, "Operaciones en Régimen Simplificado"},
        {101, "Operaciones en Régimen Especial de la agricultura, ganadería y pesca"},
        {102, "Operaciones en Régimen Especial del recargo de equivalencia"},
        {227, "Operaciones en Régimen Especial bienes usados, objetos arte, antigüedades y objetos colección"},
        {228, "Operaciones en Régimen Especial de Agencias de Viajes"},
        {106, "Entregas de bienes inmuebles y operaciones financieras no habituales"},
        {107, "Entregas de bienes de inversión"}};
    // The volume boxes follow the order of the table, not the numeric order. Base 0 with an empty
    // rate lets the long texts take the wide label, with the editor in the quota column.
    for (const auto& [casella, text] : volum)
        Linia(p, QString::fromUtf8(text), 0, QString(), casella, y);
    Linia(p, QStringLiteral("Total volumen de operaciones"), 0, QString(), -108, y);

    p = NovaPagina(QStringLiteral("Pág.  7a"));
    y = 28;
    Seccio(p, QStringLiteral("OPERACIONES ESPECIFICAS"), y);
    const std::pair<int, const char*> especifiques[] = {
        {230, "Adquisiciones interiores exentas"},
        {109, "Adquisiciones intracomunitarias exentas"},
        {231, "Importaciones exentas"},
        {232, "Bases imponibles IVA soportado no deducible"},
        {111, "Operaciones sujetas y no exentas que originan el derecho a la devolución mensual"},
        {113, "Entregas interiores de bienes subsiguientes a adquisiciones intracomuntarias de bienes..."},
        {523, "Servicios localizados en el territorio de aplicación del impuesto por inversión del sujeto pasivo"}};
    for (const auto& [casella, text] : especifiques)
        Linia(p, QString::fromUtf8(text), 0, QString(), casella, y);
    y += 6;
    Etiq(p, QStringLiteral("Importes entregas bienes y prestaciones de servicios"), 24, y, 600);
    y += cAltFila;
    Etiq(p, QStringLiteral("devengadas art.75 LIVA régimen esp.criterio de caja"), 24, y, 320);
    // The text is left empty because the label above already stands on this row. Linia then moves
    // y down, so the caption of the two boxes is written below them and not over them.
    Linia(p, QString(), 654, QString(), 655, y);
    Etiq(p, QStringLiteral("Base Imponible / Cuota"), 382, y, 240);
    y += cPas;
    Etiq(p, QStringLiteral("Importe adquisiciones bienes y servicios afectadas  por"), 24, y, 600);
    y += cAltFila;
    Etiq(p, QStringLiteral("régimen especial criterio de caja"), 24, y, 320);
    Linia(p, QString(), 656, QString(), 657, y);
    Etiq(p, QStringLiteral("Base Imponible / Cuota Soportada"), 382, y, 240);

    p = NovaPagina(QStringLiteral("Pág.  7b"));
    y = 28;
    Seccio(p, QStringLiteral("Prorratas"), y);
    const std::pair<const char*, int> columnesProrrata[] = {{"Actividad Desarrollada", 24}, {"CNAE", 330},
                                                            {"Importe Total", 380}, {"Importe Deducción", 490},
                                                            {"T", 600}, {"% Prorrata", 632}};
    for (const auto& [text, x] : columnesProrrata)
        Etiq(p, QString::fromUtf8(text), x, y, x == 24 ? 300 : 106);
    y += cAltFila;
    // Nine pro rata rows. The row number comes before the column number in the field names: row 3
    // uses "D_3_114" to "D_3_118", and its description is "D_AD3_00".
    for (int r = 1; r <= 9; ++r) {
        Casella(p, I("D_AD%1_00", r), 24, y, 300);
        Casella(p, I("D_%1_114", r), 330, y, 44);
        Casella(p, I("D_%1_115", r), 380, y, 104);
        Casella(p, I("D_%1_116", r), 490, y, 104);
        Casella(p, I("D_%1_117", r), 600, y, 26);
        Casella(p, I("D_%1_118", r), 632, y, 70);
        y += cPas;
    }

    // Pages 8a and 8b: differentiated activities.
    const auto grup = [&](QWidget* p, int& y, int parGrup, int b, int rectificacio, int total) {
        Seccio(p, QStringLiteral("Grupo %1").arg(parGrup), y);
        const char* linies[] = {"En operaciones interiores - Bienes y serv. corrientes", "Bienes de Inversión",
                                "En importaciones - Bienes corrientes", "Bienes de Inversión",
                                "En adquis. intracomunitarias - Bienes corrientes y serv.", "Bienes de Inversión",
                                "Compens. rég. agr./gan./pesca"};
        for (int i = 0; i < 7; ++i)
            Linia(p, QString::fromUtf8(linies[i]), b + 2 * i, QString(), b + 2 * i + 1, y);
        Linia(p, QStringLiteral("Rectificación de deducciones"), rectificacio, QString(), b + 14, y);
        Linia(p, QStringLiteral("Regularización de bienes de inversión"), 0, QString(), b + 15, y);
        Linia(p, QStringLiteral("Suma de deducciones"), 0, QString(), -total, y);
    };
    p = NovaPagina(QStringLiteral("Pág.  8a"));
    y = 28;
    Seccio(p, QStringLiteral("Act. R. Diferenciados - IVA DEDUCIBLE"), y);
    // Seccio has already moved y down by cPas + 1, so taking that off again puts the captions on
    // the same line as the title.
    capcaleres(p, y - cPas - 1, "Cuota Deducible");
    grup(p, y, 1, 139, 640, 155);
    grup(p, y, 2, 156, 641, 172);
    p = NovaPagina(QStringLiteral("Pág.  8b"));
    y = 28;
    Seccio(p, QStringLiteral("Act. R. Diferenciados - IVA DEDUCIBLE"), y);
    grup(p, y, 3, 173, 642, 189);
}

// Passes the verdict through unchanged, so a rule can be returned through it directly. The message
// appears only for an invalid value when the caller asked for it; a silent check gets the same
// false without a dialog. A title of 0 stands for the window's own title, TagDretAccesFinestra.
bool tTXMantenimentDeclaracio390MF::Informa(bool parValid, int parText, bool parMostra, int parTitol)
{
    if (!parValid && parMostra)
        MissatgeDlgNum(parText, mtInformation, mbOK, 0, parTitol ? parTitol : TagDretAccesFinestra, mbdOK);
    return parValid;
}

// Attaches the rules to the editors made by ConstrueixPagines. The rules receive the typed text by
// reference, so a rule can also rewrite it. Each one is paired with the number of the message
// shown when it fails.
void tTXMantenimentDeclaracio390MF::PosaValidadors()
{
    const auto valida = [this](const QString& parCamp, std::function<bool(QString&)> parRegla, int parText,
                               int parTitol = 0) {
        // A field without an editor is skipped silently, so a mistyped name here leaves that field
        // without its rule and gives no sign of it.
        if (tM72Edit* edit = Edit(parCamp))
            edit->OnValida = [this, parRegla, parText, parTitol](tM72Edit*, QString& parValor, bool parMostra) {
                return Informa(parRegla(parValor), parText, parMostra, parTitol);
            };
    };
    const auto positiu = [](QString& v) { return EsImport390Positiu(v); };
    for (int a = 1; a <= 4; ++a) {
        // The corrector index has its own message title, 100; the other rules leave the title at 0
        // and use the window's.
        valida(I("D_%1E_00", a), [](QString& v) { return ValidaIndexCorrector390(v); }, 33211, 100);
        for (int m = 1; m <= 7; ++m) {
            const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            valida(I("D_MO%1U", a) + mm, positiu, 33216);
            valida(I("D_MO%1I", a) + mm, positiu, 33216);
        }
        for (const char* l : {"C", "D", "H", "I", "J"})
            valida(QStringLiteral("D_%1%2_00").arg(a).arg(QLatin1String(l)), positiu, 33216);
    }
    valida(QStringLiteral("D_1G_00"), positiu, 33216);
    // Boxes 87 to 91 are the percentages of the administrations. Each is checked by itself; their
    // sum is not looked at here.
    for (int c = 87; c <= 91; ++c)
        valida(C(c), [](QString& v) { return ValidaPercentatge303(v); }, 33210);
    for (int k = 1; k <= 5; ++k) {
        // The valid index depends on the activity code of the same row. The code is read from its
        // editor when the rule runs, not when it is attached, so a code that has just been typed
        // counts at once. k is captured by value because the loop has ended by then.
        valida(NN("D_AAI_%1", k),
               [this, k](QString& v) { return ValidaIndexAgricola390(v, Edit(NN("D_AAC_%1", k))->TextSenseFormat()); },
               33212);
        valida(NN("D_AAV_%1", k), positiu, 33216);
        valida(NN("D_AAD_%1", k), positiu, 33216);
    }
    for (int r = 1; r <= 9; ++r) {
        valida(I("D_%1_114", r), [](QString& v) { return ValidaCNAE303(v); }, 33213);
        valida(I("D_%1_115", r), positiu, 33216);
        valida(I("D_%1_116", r), positiu, 33216);
        valida(I("D_%1_117", r), [](QString& v) { return ValidaTipusProrrata303(v); }, 33215);
        valida(I("D_%1_118", r), positiu, 33216);
    }
    // Boxes that must pass the positive amount rule. The bases and quotas of pages 2a to 4a are
    // not in the list, so this method attaches no sign rule to them; a new box that may not be
    // negative has to be added here by hand.
    for (int c : {658, 659, 85, 92, 93, 95, 96, 524, 97, 98, 525, 526, 662, 99, 653, 103, 104, 105, 110, 112, 100, 101,
                  102, 227, 228, 106, 107, 230, 109, 231, 232, 111, 113, 523})
        valida(C(c), positiu, 33216);
    // With no IAE list in the installation the headings are taken as typed; the hint says why no
    // activity is filled in.
    const QString avisIAE = LlistaInstallacioDisponible(QString::fromLatin1(cFitxerIAE))
                                ? QString()
                                : TextPrograma(cTextFaltaLlistaIAE);
    for (int n = 0; n <= 5; ++n) {
        valida(NN("D_CL%1", n), [](QString& v) { return EsClau390Valida(v); }, 33214);
        if (tM72Edit* edit = Edit(NN("D_EP%1", n))) {
            // Goes to ValidaEpigraf instead of a plain rule because accepting a heading may also
            // fill in the description of its row.
            edit->OnValida = [this, n](tM72Edit*, QString& parText, bool) { return ValidaEpigraf(n, parText); };
            edit->setToolTip(avisIAE);
        }
    }
    for (const char* camp : {"D_NIF_EDOM", "D_NIFC00", "D_NIFR01", "D_NIFR02", "D_NIFR03"})
        if (tM72Edit* edit = Edit(QLatin1String(camp)))
            // A valid number is taken without a notice, as in every field hook.
            edit->OnValida = [this, camp](tM72Edit*, QString& parText, bool) {
                // An empty number is accepted, since these fields are optional here and clearing
                // one must be possible.
                if (parText.trimmed().isEmpty())
                    return true;
                // The stored number is passed along with the typed one. Without a loaded
                // declaration there is no record to read, and an empty string takes its place.
                const QString anterior = Carregada() && Logica()->Carregada()
                                             ? Logica()->Taula.FieldByName(QLatin1String(camp)).toString().trimmed()
                                             : QString();
                return ValidaNIFAmbConfirmacio(anterior, parText, false);
            };
}

// Checks the length of the heading and, on success, offers its description for the activity of the
// same row. A description already typed is never overwritten, an empty heading fills in nothing,
// and a heading missing from the list is still accepted.
bool tTXMantenimentDeclaracio390MF::ValidaEpigraf(int parFila, QString& parText)
{
    // The file holds four characters of the heading: a longer one would be filed cut.
    if (!EpigrafCapAlFitxer(parText))
        return false;
    tM72Edit* descripcio = Edit(NN("D_AC%1", parFila));
    if (!descripcio || !descripcio->TextSenseFormat().trimmed().isEmpty() || parText.trimmed().isEmpty())
        return true;
    // Entries of the list are the heading, a character with code 1 and the description. Section 0
    // is compared with the typed text; from section 1 onwards is the description.
    const QString separador(QChar(1));
    for (const QString& entrada : DonaEpigrafsIAE(QStringLiteral("1"))) {
        if (entrada.section(separador, 0, 0).trimmed() != parText.trimmed())
            continue;
        // Cut to the editor's limit, or to 40 characters when the editor reports none. Text set
        // from code has to be shortened here so that it does not exceed what a user could type.
        descripcio->PosaTextSenseFormat(entrada.section(separador, 1).left(descripcio->maxLength() > 0 ? descripcio->maxLength() : 40));
        // Runs the exit handling as if the user had left the description, because text set from
        // code would otherwise stay in the editor without going through it.
        ExitComuEditors(descripcio);
        break;
    }
    return true;
}

// ---- Loading, display, exits

void tTXMantenimentDeclaracio390MF::CarregaDeclaracio()
{
    TTXMantenimentDeclaracioAbs::CarregaDeclaracio();
    if (!Carregada() || !Logica()->Carregada())
        return;
    tM72Taula& taula = Logica()->Taula;
    const QString nif = DonaValorCampEmpresa(QStringLiteral("E_NIF")).toString().trimmed();
    const QString nifRep = DonaValorCampEmpresa(QStringLiteral("E_NIF_REP")).toString().trimmed();
    const QString nom = DonaValorCampEmpresa(QStringLiteral("E_REPNOMBR")).toString().trimmed();
    // A natural person with no representative, or with a representative carrying the same number,
    // files in their own name, so nothing is proposed. A company, or a person with a different
    // representative, goes on.
    if (EsNIFPersonaFisica(nif) && (nifRep.isEmpty() || nifRep == nif))
        return;
    // An existing name or surname in the first row means the row is in use and must not be
    // replaced. Without a name in the company data there is nothing to propose.
    if (!taula.FieldByName(QStringLiteral("D_NOMR01")).toString().trimmed().isEmpty()
        || !taula.FieldByName(QStringLiteral("D_APER01")).toString().trimmed().isEmpty() || nom.isEmpty())
        return;
    QString nomPropi, cognoms;
    SeparaNomCognoms390(nom, nomPropi, cognoms);
    taula.Edit();
    // Cut to the columns (18 characters), which a longer name from the company would overflow.
    taula.SetFieldByName(QStringLiteral("D_NOMR01"), nomPropi.left(18));
    // The surname is stored just when the company's name contains a comma. Without one, the field
    // D_APER01 is left as it was, which at this point is empty.
    if (nom.contains(u','))
        taula.SetFieldByName(QStringLiteral("D_APER01"), cognoms.left(18));
    taula.SetFieldByName(QStringLiteral("D_NIFR01"), nifRep);
    taula.SetFieldByName(QStringLiteral("D_FEPR01"), DonaValorCampEmpresa(QStringLiteral("E_FPODERES")));
    taula.SetFieldByName(QStringLiteral("D_NOTR01"), DonaValorCampEmpresa(QStringLiteral("E_NOTARIA")));
    taula.Post();
    // The base class filled the editors before these values existed, so they are set again. They
    // are read back from the record rather than from the local variables, so that the screen shows
    // what was stored.
    for (const char* camp : {"D_NOMR01", "D_APER01", "D_NIFR01", "D_NOTR01"})
        Edit(QLatin1String(camp))->PosaTextSenseFormat(taula.FieldByName(QLatin1String(camp)).toString().trimmed());
    // The date is handled apart because it needs a fixed day/month/year format; an invalid or
    // missing date leaves the editor empty.
    const QDate poders = taula.FieldByName(QStringLiteral("D_FEPR01")).toDate();
    Edit(QStringLiteral("D_FEPR01"))->PosaTextSenseFormat(poders.isValid() ? poders.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// Hook that gives the shared form the computation of this model. The result tells the caller
// whether to refresh the display: Regim calls MostraResultat when it is true.
bool tTXMantenimentDeclaracio390MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula390(parTaulaDeclaracio);
}

// Brings the screen in line with the record after a load or a computation. Panels are filled from
// their box numbers, and typed boxes that the computation may have changed are rewritten. Without
// a loaded declaration the panels are blanked and the editors are left alone.
void tTXMantenimentDeclaracio390MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbs::MostraResultat();
    // Later declarations of this model are substitutive.
    if (LComple->text() == QLatin1String("C"))
        LComple->setText(QStringLiteral("S"));
    EmplenaCapcalera();
    const bool carregada = Carregada() && Logica()->Carregada();
    // Reads the record, so it may be called only with a declaration loaded. The uses below test
    // carregada first for that reason.
    const auto valor = [&](int parCasella) { return Money::fromVariant(Logica()->Taula.FieldByName(C(parCasella))); };
    const auto mostra = [&](const QString& parNom, int parCasella, bool parBuit = false) {
        if (tM72Descripcio* panell = Panell(parNom))
            panell->PosaCaption(carregada && !parBuit ? FormataImportMoneda(false, valor(parCasella)) : QString());
    };
    // Every box drawn as a panel must be listed here or it stays empty. Box 84 is missing on
    // purpose, as its two panels have names of their own and are handled further down.
    for (int c : {33, 34, 47, 48, 49, 512, 513, 50, 51, 520, 521, 52, 53, 54, 55, 56, 57, 58, 59, 597, 598, 64, 65, 74, 75,
                  79, 82, 83, 86, 94, 108, 155, 172, 189})
        mostra(QStringLiteral("Parcial%1").arg(c), c);
    // The typed boxes the computation may rewrite (cleared by the regime, the share of common territory).
    if (carregada)
        for (int c : {643, 644, 645, 646, 647, 648, 653, 654, 655, 656, 657, 85, 87, 88, 89, 90, 91, 92, 93}) {
            tM72Edit* edit = Edit(C(c));
            // The editor with the focus is skipped so that text being typed is not replaced. The
            // comparison is between amounts, not texts, so an equal value in another format is
            // left untouched and the cursor and selection are not disturbed.
            if (!edit || edit == focusWidget() || TexteAMoneda(edit->TextSenseFormat()) == valor(c))
                continue;
            // Zero is shown as an empty editor, not as a written zero.
            edit->PosaTextSenseFormat(valor(c).isZero() ? QString() : MonedaATexte(valor(c)));
        }
    // 658 and 659 stand in the column the result is settled in.
    fALAdministracio = carregada && !valor(87).isZero();
    // One of the two panels for box 84 is filled and the other blanked. With 100 in box 87 the
    // amount shows in Parcial84B; with 87 empty or zero it shows in Parcial84A. With no
    // declaration loaded both are blank.
    mostra(QStringLiteral("Parcial84A"), 84, fALAdministracio);
    mostra(QStringLiteral("Parcial84B"), 84, !fALAdministracio);
    QWidget* e658 = Control(C(658));
    QWidget* e659 = Control(C(659));
    const bool ara = e658->parentWidget() == fPlaca658->parentWidget() && e658->y() == fPlaca658->y()
                     && e658->x() == fPlaca658->x();
    if (ara != fALAdministracio) {
        const QRect r658 = e658->geometry();
        const QRect r659 = e659->geometry();
        e658->setGeometry(fPlaca658->geometry());
        e659->setGeometry(fPlaca659->geometry());
        fPlaca658->setGeometry(r658);
        fPlaca659->setGeometry(r659);
        if (fALAdministracio) {
            QWidget::setTabOrder(Control(C(87)), e658);
            QWidget::setTabOrder(Control(C(92)), e659);
        }
    }
}

// Proposes the quota when the user leaves a base. It acts only if the box is the base of a known
// pair, the base is not zero and the quota is still empty or zero. A base of 1000 with a typed
// quota of 50 keeps the 50.
void tTXMantenimentDeclaracio390MF::QuotaAutomatica(int parCasella)
{
    const tParellaQuota390* parella = ParellaDeBase390(parCasella);
    if (!parella)
        return;
    const Money base = TexteAMoneda(Edit(C(parella->Base))->TextSenseFormat());
    tM72Edit* quota = Edit(C(parella->Quota));
    if (base.isZero() || !TexteAMoneda(quota->TextSenseFormat()).isZero())
        return;
    const Money calculada = QuotaAutomatica390(base, parella->Tipus);
    // When the record already holds this same amount there is nothing new to propose, and the
    // editor is left as it is.
    if (calculada == Money::fromVariant(Logica()->Taula.FieldByName(C(parella->Quota))))
        return;
    quota->PosaTextSenseFormat(MonedaATexte(calculada));
    // Calls the base class directly, not this class's override. The quota needs its ordinary exit
    // handling, while the override would look for pairs and subtotals again; the caller updates
    // the subtotals afterwards.
    TTXMantenimentDeclaracioAbs::ExitComuEditors(quota);
}

// The regime flags that clear others; true when the sender was one of them and was handled.
bool tTXMantenimentDeclaracio390MF::Regim(QWidget* parSender)
{
    // The cast gives null for anything that is not a check box. The flag stops nested passes:
    // unticking other boxes below may itself raise exit events, which must not start a second
    // round.
    auto* check = qobject_cast<tM72CheckBox*>(parSender);
    if (!check || fGravantRegim)
        return false;
    const QString camp = CampDe(check);
    QStringList desmarca;
    QStringList buida;
    // Only the change that invalidates other fields is taken here. Unticking the group regime
    // clears what depends on it, and ticking D_GR_DOMI or D_GR_DEPE unticks the other, as they
    // exclude each other. Ticking the group regime matches no branch and returns false, so it
    // follows the ordinary route.
    if (camp == QLatin1String("D_RG_GENT") && !check->Checked()) {
        desmarca = {"D_GR_DOMI", "D_GR_DEPE", "D_TRE_163", "D_AL_UPER"};
        buida = {"D_NIF_EDOM"};
    } else if (camp == QLatin1String("D_GR_DOMI") && check->Checked()) {
        desmarca = {"D_GR_DEPE"};
        // The number of the dominant entity is open for editing only with D_GR_DEPE set, so it is
        // emptied when D_GR_DOMI takes its place.
        buida = {"D_NIF_EDOM"};
    } else if (camp == QLatin1String("D_GR_DEPE") && check->Checked()) {
        desmarca = {"D_GR_DOMI"};
    } else if (camp == QLatin1String("D_CACR_SN") && !check->Checked()) {
        desmarca = {"D_ALUP_DC"};
    } else {
        return false;
    }
    // The flag and every editor it changes in one post.
    tM72Taula& taula = Logica()->Taula;
    fGravantRegim = true;
    try {
        // If the record was already being edited, the change joins that edit and posting is left
        // to whoever began it. Otherwise the edit is opened and posted here.
        const bool editava = taula.State() == dsEdit || taula.State() == dsInsert;
        if (!editava)
            taula.Edit();
        taula.SetFieldByName(camp, check->Checked() ? check->ItemFitxerValorChecked : check->ItemFitxerValorNoChecked);
        for (const QString& altre : desmarca) {
            // Control and record are changed together. The record needs the value written
            // explicitly, since the base class's exit handling is not run for the boxes changed
            // from code.
            Check(altre)->PosaChecked(false);
            taula.SetFieldByName(altre, Check(altre)->ItemFitxerValorNoChecked);
        }
        for (const QString& altre : buida) {
            Edit(altre)->PosaTextSenseFormat(QString());
            taula.SetFieldByName(altre, QString());
        }
        if (!editava)
            taula.Post();
        if (Recalcula(taula))
            MostraResultat();
    } catch (const EM72Error& error) {
        // The normal release further down is not reached on this path; without this line every
        // later regime change would be ignored. The result is still true, because the sender was
        // one of the flags and must not be processed a second time.
        fGravantRegim = false;
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        return true;
    }
    fGravantRegim = false;
    // Sets the current position again so that the controls are reconsidered with the new flags.
    if (camp != QLatin1String("D_CACR_SN"))
        PosaPosicio(Posicio());
    return true;
}

// Entry point for every edited field. The order matters: the regime flags come first and end the
// work when they apply; then the missing quota is proposed; then the base class handles the editor
// left. The subtotals come last because they are computed from the record, which must already hold
// both base and quota.
void tTXMantenimentDeclaracio390MF::ExitComuEditors(QWidget* parSender)
{
    if (!Logica() || !Logica()->Taula.Active() || !Carregada() || !Logica()->Carregada())
        return;
    if (Regim(parSender))
        return;
    const int casella = NumeroCasella390(CampDe(parSender));
    QuotaAutomatica(casella);
    TTXMantenimentDeclaracioAbs::ExitComuEditors(parSender);
    // Just the subtotals that depend on this box are recomputed, not the whole declaration. The
    // screen is refreshed only when the computation reports a change; a field without dependent
    // subtotals ends here.
    const tTX390Subtotals subtotals = SubtotalsDeCasella390(casella);
    if (!subtotals.empty() && CalculaCaselles390(Logica()->Taula, subtotals))
        MostraResultat();
}

// Narrows what the base class allows: a control it refuses stays closed whatever the flags say.
// The conditions are read from the record and not from the check boxes, so a flag takes effect
// once it has been stored.
bool tTXMantenimentDeclaracio390MF::DControlActiu(QWidget* parControl)
{
    const bool base = TTXMantenimentDeclaracioAbs::DControlActiu(parControl);
    const QString camp = CampDe(parControl);
    if (camp.isEmpty() || !base)
        return base;
    if (!Carregada() || !Logica()->Carregada())
        return base;
    const auto s = [this](const char* parCamp) { return EsS(Logica()->Taula.FieldByName(QLatin1String(parCamp))); };
    const bool grup = s("D_RG_GENT");
    // Fields that make sense only under the group regime, including the two boxes for model 322
    // totals. Static, so the list is built on the first call and reused for each control.
    static const QStringList deGrup = {"D_N_GRUPO", "D_GR_DOMI", "D_GR_DEPE", "D_TRE_163", "D_AL_UPER", "D_525", "D_526"};
    if (deGrup.contains(camp))
        return grup;
    // Needs two flags: with the group regime set but D_GR_DEPE not set, the number stays closed.
    if (camp == QLatin1String("D_NIF_EDOM"))
        return grup && s("D_GR_DEPE");
    if (camp == QLatin1String("D_ALUP_DC"))
        return s("D_CACR_SN");
    if (Caselles({643, 644, 645, 646, 647, 648, 653, 654, 655}).contains(camp))
        return s("D_IVA_CAJ");
    // These two boxes concern purchases under the cash criterion, so they open both for those
    // applying the regime and for recipients of such operations. Boxes 643 to 648 and 653 to 655
    // need the first flag alone.
    if (camp == C(656) || camp == C(657))
        return s("D_IVA_CAJ") || s("D_DIVA_CAJ");
    // A share of common territory moves the compensation from box 85 to box 93. With 87 at 100,
    // box 85 closes and 92 and 93 open; with 87 at zero it is the other way round.
    const bool comu = !Money::fromVariant(Logica()->Taula.FieldByName(C(87))).isZero();
    if (camp == C(85))
        return !comu;
    if (camp == C(92) || camp == C(93))
        return comu;
    if (camp == C(96))
        return s("D_REG_DEV");
    return true;
}

// Runs the check against the 303 declarations for the company, period and number on screen, which
// is why nothing happens without a loaded declaration. An EM72Error raised by the check ends in a
// message instead of leaving the click handler.
void tTXMantenimentDeclaracio390MF::Boto2LinBClick()
{
    if (!Carregada() || !Logica()->Carregada())
        return;
    tM72Opcions sumes;
    try {
        tTX72ProcessosImportacio390::Verifica303(*ThreadPrincipal(), TexteAEnter(EditEmpresa->TextSenseFormat()),
                                                 PeriodeFormulari, Logica()->NumeroActual(), true, sumes);
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
}

// Adjusts the F3 lookup button to the focused field. The base class prepares its settings first
// and these are laid over them; for a field with no lookup of its own the base settings stay as
// they are.
void tTXMantenimentDeclaracio390MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(parModificacions);
    const QString camp = CampDe(focusWidget());
    if (camp.isEmpty())
        return;
    quint16 codi = 0;
    bool desactiva = false;
    for (int n = 0; n <= 5; ++n) {
        if (camp == NN("D_CL%1", n))
            codi = 10013;
        if (camp == NN("D_EP%1", n)) {
            // The list of headings depends on the key typed in the same row, read from its editor.
            // Key 2 gives code 10015. With an empty key or one outside 1 to 3 there is no list to
            // choose from, and the button is disabled.
            const int clau = TexteAEnter(Edit(NN("D_CL%1", n))->TextSenseFormat());
            if (clau >= 1 && clau <= 3)
                codi = quint16(10013 + clau);
            else
                desactiva = true;
        }
    }
    for (int a = 1; a <= 4; ++a)
        if (camp == I("D_E%1_66", a))
            codi = 10131;
    if (codi) {
        parModificacions[tBotoF3].pVisible = true;
        parModificacions[tBotoF3].pEnabled = true;
        parModificacions[tBotoF3].pF3BuscarATaula = codi;
    } else if (desactiva) {
        parModificacions[tBotoF3].pEnabled = false;
    }
}

// Connects model 390 to the registries, which look it up by the text "390". The draft and the
// window are registered as factories, so neither object is created until someone asks for it.
void InstallaDeclaracio390()
{
    InstallaImportador390();
    RegistraEsborranyModel(QStringLiteral("390"), [] { return std::make_unique<tTXB390F>(); });
    RegistraFinestraDeclaracio(QStringLiteral("390"), {cOperacioFinestra390, []() -> QWidget* {
                                                           // Opens the window through the global pointer and
                                                           // then returns what it points to. The pointer must
                                                           // be read after the call, because opening is what
                                                           // fills it.
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio390MF,
                                                                                 cOperacioFinestra390);
                                                           return TXMantenimentDeclaracio390MF.data();
                                                       }});
}
