/*
 * Shows and edits one VAT return on twelve tabbed pages whose boxes are found by field name
 * through Edit, Check and Panell. ConstrueixPagines creates the controls and attaches the checks.
 * Leaving a box runs ExitComuEditors, which repeats the box's check, sets the monthly flag,
 * derives the quota and hands over to the base class. Condicions sums up period, company and
 * flags, and DControlActiu, BuidaNoAplicables and fExecutaPropietatsSetPosicio enable or blank by
 * it. fPosicio303 records which focused box has a lookup or a breakdown, and MostraResultat fills
 * the computed panels from the table.
 */
#include "TX.Processos.Declaracio303.h"

#include "ChoiceFields.h"
#include "DeclarationWindowRegistry.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionLookups.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.DesglosIVA.h"
#include "TX.Processos.Declaracio303.Importacio.h"
#include "TX.Informes.Declaracio303.Esborrany.h"
#include "DraftReportBase.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTimer>

// A QPointer turns null by itself when the window is destroyed, so no dangling address is left
// here.
QPointer<TTXMantenimentDeclaracio303MF> TXMantenimentDeclaracio303MF;

namespace {

constexpr QColor cColor303(5, 122, 5);
constexpr int cAltFila = TTXMantenimentDeclaracioFormulariMF::cAltFila;
constexpr TTXMantenimentDeclaracioFormulariMF::tEstil cEstil303{cColor303, 12, true, cAltFila - 2};

// The values are tab indexes of PageControl: pg1a is the tab that exists before ConstrueixPagines
// adds the others, and the NovaPagina calls must follow this order. Range tests such as pg2a to
// pg2c lean on it too, so a new page needs the same place in both.
enum tPagina303 { pg1a, pg1b, pg2a, pg2abis, pg2b, pg2bbis, pg2c, pg3a, pg3b, pg3c, pg4a, pg4b };

QString C(int parCasella)
{
    return CampCasella303(parCasella);
}
// Puts an activity number into a pattern: I("D_%1COD", 2) gives D_2COD.
QString I(const char* parPatro, int parI)
{
    return QString::fromLatin1(parPatro).arg(parI);
}
// Pads the number to two digits: NN("D_EP%1", 3) gives D_EP03.
QString NN(const char* parPatro, int parN)
{
    return QString::fromLatin1(parPatro).arg(parN, 2, 10, QLatin1Char('0'));
}

tM72Label* Etiq(QWidget* parPare, const QString& parText, int parX, int parY, int parAmplada, bool parNegreta = false)
{
    auto* label = new tM72Label(parPare);
    label->setText(parText);
    label->setGeometry(parX, parY, parAmplada, cAltFila);
    if (parNegreta) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// "[01]" beside a box; the digits search of the base window finds boxes by these.
void Numero(QWidget* parPare, const QString& parCamp, int parX, int parY)
{
    auto* label = new tM72Label(parPare);
    label->setObjectName(QStringLiteral("L") + parCamp);
    // Drops the two-character prefix, then one leading zero, but only when two more digits follow
    // it: D_001 would give [01], D_01 would also give [01], and D_717 gives [717].
    label->setText(u'[' + parCamp.mid(2).remove(QRegularExpression(QStringLiteral("^0(?=\\d\\d)"))) + u']');
    label->setGeometry(parX, parY, 36, cAltFila);
}

// Expands the patterns for activities 1 to 4, grouped by activity. The same four are spread over
// the 2a and 2b pages, two to a page, so a fifth would need both changed.
QStringList Activitats(std::initializer_list<const char*> parPatrons)
{
    QStringList camps;
    for (int i = 1; i <= 4; ++i)
        for (const char* patro : parPatrons)
            camps << I(patro, i);
    return camps;
}

const QStringList& CampsActivitat()
{
    // Built on the first call and kept, since DControlActiu asks for it for one control after
    // another. Seven patterns and fourteen module fields for each of four activities make 84
    // names, from D_1COD to D_M4I07.
    static const QStringList camps = [] {
        QStringList c = Activitats({"D_%1COD", "D_%1VI", "D_%1IC", "D_%1CD", "D_E%1IAE", "D_%1C", "D_%1D"});
        for (int i = 1; i <= 4; ++i)
            for (int m = 1; m <= 7; ++m)
                c << QStringLiteral("D_M%1U%2").arg(i).arg(m, 2, 10, QLatin1Char('0'))
                  << QStringLiteral("D_M%1I%2").arg(i).arg(m, 2, 10, QLatin1Char('0'));
        return c;
    }();
    return camps;
}
// Fields for quarters 1 to 3: DControlActiu closes them in the fourth, and BuidaNoAplicables
// empties them there.
const QStringList& CampsPagamentCompte()
{
    static const QStringList camps = Activitats({"D_%1PIC", "D_%1IC_A", "D_%1Z", "D_%1E", "D_%1F"});
    return camps;
}
const QStringList& CampsQuartTrimestre()
{
    static const QStringList camps =
        Activitats({"D_%1CSOC", "D_%1CARS_B", "D_%1G", "D_%1H", "D_%1I", "D_%1J", "D_%1K", "D_%1L", "D_%1M"});
    return camps;
}
QStringList Caselles(std::initializer_list<int> parCaselles)
{
    QStringList camps;
    for (int casella : parCaselles)
        camps << C(casella);
    return camps;
}
QStringList Rang(int parDe, int parFins)
{
    QStringList camps;
    for (int casella = parDe; casella <= parFins; ++casella)
        camps << C(casella);
    return camps;
}
// Boxes of the general regime that can be typed in. 27 is skipped and the range stops before 45
// because neither has an edit on these pages; 45 is a computed panel.
const QStringList& CampsRegimGeneral()
{
    static const QStringList camps = Rang(1, 26) + Rang(28, 44);
    return camps;
}
QStringList CampsPagina3b()
{
    QStringList camps;
    for (int n = 0; n <= 5; ++n)
        camps << NN("D_AC%1", n) << NN("D_CL%1", n) << NN("D_EP%1", n);
    return camps << QStringLiteral("D_DA00");
}

}  // namespace

TTXMantenimentDeclaracio303MF::TTXMantenimentDeclaracio303MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioFormulariMF(aOwner, parNumFinestra, parOpcions, cEstil303)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio303MF"));
    Declaracio = QStringLiteral("303");
    MarcGeneral->PosaColorMarc(cColor303);
    PosaBackEnd(new tTXMantenimentDeclaracio303_B(nullptr));
    fOpcionsPagament = tTipOpPag_CompensarDevolver;
    // The pages must exist before ObreTaulesAmbDret, because showing a return looks boxes and
    // panels up by name and MostraResultat uses the panels without testing them for null.
    ConstrueixPagines();
    FechaPresentacion->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return FechaPresentacionValida(parSender, parText, parMostrar);
    };
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { EmplenaCapcalera(); });
    TagLlistats = cTagLlistats303;
    TagLlistaFitxa = cTagLlistaFitxa303;
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio303MF::~TTXMantenimentDeclaracio303MF() = default;

// ---- Construction

tM72Edit* TTXMantenimentDeclaracio303MF::Casella(QWidget* parPare, const QString& parCamp, int parX, int parY,
                                                 int parAmplada)
{
    // The field's definition shapes the box. A text field is only ever narrowed, to 14 pixels plus
    // 9 per character, so a one-character field asked for at 40 wide gets 23. A numeric field
    // takes its decimals from the definition and accepts 14 characters at most.
    const tDefinicioCamp camp = DefinicioCamp(parCamp);
    if (camp.Tipus == tCaracter)
        parAmplada = std::min(parAmplada, 14 + 9 * camp.Longitud);
    tM72Edit* edit = CasellaFormulari(parPare, parCamp, camp.Tipus, parX, parY, parAmplada);
    if (camp.Tipus == tNumeric || camp.Tipus == tNumericPositiu) {
        edit->PosaLongitudDecimals(camp.Decimals);
        edit->setMaxLength(14);
    }
    return edit;
}

// For values that are computed, not typed. The name matters: MostraResultat looks panels up as
// Parcial plus the box number, with Resultat for box 71.
tM72Descripcio* TTXMantenimentDeclaracio303MF::NouPanell(QWidget* parPare, const QString& parNom, int parX, int parY,
                                                         int parAmplada)
{
    tM72Descripcio* panell = PanellFormulari(parPare, parNom, parX, parY, parAmplada, DonaColorClar(cColor303));
    panell->PosaColorMarc(cColor303);
    return panell;
}

// Creates the pages in the order of tPagina303, with p and y reused from page to page, and ends by
// attaching the checks, which need the boxes already made.
void TTXMantenimentDeclaracio303MF::ConstrueixPagines()
{
    PageControl->setTabText(0, QStringLiteral("Página 1a"));
    // Page 1a: accrued VAT on the left, the flags beside it, the result below.
    QWidget* p = PanellCaselles;
    {
        QFont font = p->font();
        font.setPointSizeF(8);
        p->setFont(font);
    }
    p->setGeometry(20, 60, 622, 314);
    PanelPresentacio->move(648, 70);
    // Columns of the accrued rows: the caption ("Modificación bases y cuotas" whole), then
    // number and box of the base, the rate and the quota, before the flags at 408.
    constexpr int xNumBase = 114, xBase = 140, xNumTipus = 226, xTipus = 252, xNumQuota = 294, xQuota = 320;
    Etiq(p, QStringLiteral("IVA devengado (Régimen general)"), 0, 0, 250, true);
    Etiq(p, QStringLiteral("Base Imponible"), xBase, cAltFila, 90);
    Etiq(p, QStringLiteral("Tipo"), xTipus, cAltFila, 40);
    Etiq(p, QStringLiteral("Cuota"), xQuota, cAltFila, 60);
    struct tFila {
        const char* Text;
        int Base, Tipus, Quota;
    };
    // A rate of 0 means that the row has no rate box, as with the intracommunity row, which has
    // only 10 and 11. An empty text continues the caption of the row above.
    const tFila files[] = {{"Régimen general", 1, 2, 3},
                           {"", 4, 5, 6},
                           {"", 7, 8, 9},
                           {"Adquis. Intracomunitarias", 10, 0, 11},
                           {"Otras Op. con I.S.P.", 12, 0, 13},
                           {"Modificación bases y cuotas", 14, 0, 15},
                           {"Recargo de equivalencia", 16, 17, 18},
                           {"", 19, 20, 21},
                           {"", 22, 23, 24},
                           {"Modif. bases y cuotas R.E.", 25, 0, 26}};
    int y = 2 * cAltFila;
    for (const tFila& f : files) {
        tM72Label* text = Etiq(p, QString::fromUtf8(f.Text), 0, y, xNumBase);
        QFont petita = text->font();
        petita.setPointSizeF(7);
        text->setFont(petita);
        Numero(p, C(f.Base), xNumBase, y);
        Casella(p, C(f.Base), xBase, y, 84);
        if (f.Tipus) {
            Numero(p, C(f.Tipus), xNumTipus, y);
            Casella(p, C(f.Tipus), xTipus, y, 40);
        }
        Numero(p, C(f.Quota), xNumQuota, y);
        Casella(p, C(f.Quota), xQuota, y, 84);
        y += cAltFila;
    }
    const std::pair<const char*, const char*> marques[] = {
        {"D_REG_SIM", "Exclusiva en Régimen Simplificado"}, {"D_IVA_CAJ", "Régimen Esp. Criterio de Caja"},
        {"D_RPROESP", "Revocación Prorrata Especial"},      {"D_AUT_CON", "Autoliquidación conjunta"},
        {"D_DIVA_CAJ", "Destinatario R.Esp. Criterio de Caja"}, {"D_CACR_SN", "En Concurso de Acreedores"},
        {"D_PRO_ESP", "Opción Aplicación Prorrata Especial"}, {"D_EXO_390", "Exonerados 390"},
        {"D_SII_VOL", "SII Voluntario"},                    {"D_EX_VO", "Existe volumen operaciones"}};
    int ym = 0;
    for (const auto& [camp, text] : marques) {
        QFont petita = p->font();
        petita.setPointSizeF(7);
        Marca(p, QLatin1String(camp), QString::fromUtf8(text), 408, ym, 214)->setFont(petita);
        ym += cAltFila - 1;
        // The two fields that depend on this flag go straight under it, so ym advances twice more
        // before the next flag. QLatin1String compares the characters; the bare pointers would
        // compare addresses.
        if (QLatin1String(camp) == QLatin1String("D_CACR_SN")) {
            Etiq(p, QStringLiteral("Fecha Concurso Acreedores"), 424, ym, 134)->setFont(QFont(p->font().family(), 7));
            Casella(p, QStringLiteral("D_FECCACR"), 560, ym, 62);
            ym += cAltFila - 1;
            Etiq(p, QStringLiteral("Autoliquidación"), 424, ym, 110);
            Casella(p, QStringLiteral("D_CACR_AU"), 548, ym, 24)->setToolTip(
                QStringLiteral("Vacío, Preconsursal o Postconcursal"));
            ym += cAltFila - 1;
        }
    }
    // Works one way: ticking D_EXO_390 ticks D_EX_VO too, since DControlActiu wants both for the
    // volume boxes of page 3c, but clearing it leaves D_EX_VO as it is.
    connect(Check(QStringLiteral("D_EXO_390")), &tM72CheckBox::OnCheckedChanged, this, [this] {
        if (Check(QStringLiteral("D_EXO_390"))->Checked())
            Check(QStringLiteral("D_EX_VO"))->PosaChecked(true);
    });
    y += 2;
    // Holds p and y by reference: each call moves y down one row and draws on whatever page p
    // points to at the time, so it has to be used before p is reassigned.
    const auto resultat = [&](const char* parText, int parCasella) {
        Etiq(p, QString::fromUtf8(parText), 0, y, 390);
        Numero(p, C(parCasella), 394, y);
        Casella(p, C(parCasella), 430, y, 110);
        y += cAltFila;
    };
    Etiq(p, QStringLiteral("Atribuible Admón. Estado"), 0, y, 390);
    Numero(p, C(65), 394, y);
    Casella(p, C(65), 430, y, 50);
    Etiq(p, QStringLiteral("%"), 482, y, 10);
    Numero(p, C(66), 490, y);
    NouPanell(p, QStringLiteral("Parcial66"), 520, y, 100);
    y += cAltFila;
    resultat("IVA a la importación liquidado por la Aduana pendiente de ingreso", 77);
    resultat("Cuotas a compensar períodos anteriores", 67);
    resultat("Exclusivamente tributación conjunta Estado y Diputaciones Forales", 68);
    resultat("A deducir (exclusivamente en caso de declaración complementaria) :", 70);
    Etiq(p, QStringLiteral("RESULTADO ( [69] - [70] )"), 0, y, 390, true);
    Numero(p, C(71), 394, y);
    NouPanell(p, QStringLiteral("Resultat"), 430, y, 110);

    // Page 1b: deductible VAT.
    p = NovaPagina(QStringLiteral("Página 1b"), QStringLiteral("NumeroNomEmpresa1b"));
    Etiq(p, QStringLiteral("IVA deducible (Régimen general)"), 24, 36, 300, true);
    Etiq(p, QStringLiteral("Base Imponible"), 420, 36, 110);
    Etiq(p, QStringLiteral("Cuota Deducible"), 580, 36, 110);
    y = 58;
    const char* seccions[] = {"IVA deducible en operaciones interiores", "IVA deducible en importaciones",
                              "IVA deducible en adq. intracomunitarias"};
    for (int s = 0; s < 3; ++s) {
        Etiq(p, QString::fromUtf8(seccions[s]), 24, y, 380, true);
        y += cAltFila + 2;
        for (int f = 0; f < 2; ++f) {
            // Three sections of two rows give the bases 28 to 38: section 1, row 1 is 28 + 4 + 2 =
            // 34, with its quota in 35. The same pair is number 3, twice s plus f, in fPosicio303
            // and ValidaDesglos.
            const int base = 28 + 4 * s + 2 * f;
            const char* fila = f == 1 ? "Bienes de inversión" : s == 0 ? "Bienes y servicios corrientes" : "Bienes corrientes";
            Etiq(p, QString::fromUtf8(fila), 44, y, 340);
            Numero(p, C(base), 384, y);
            Casella(p, C(base), 420, y, 120);
            Numero(p, C(base + 1), 544, y);
            Casella(p, C(base + 1), 580, y, 120);
            y += cAltFila + 4;
        }
    }
    Etiq(p, QStringLiteral("Rectificación de deducciones"), 24, y, 340);
    Numero(p, C(40), 384, y);
    Casella(p, C(40), 420, y, 120);
    Numero(p, C(41), 544, y);
    Casella(p, C(41), 580, y, 120);
    y += cAltFila + 4;
    for (const auto& [text, casella] : {std::pair<const char*, int>{"Compensaciones en Régimen Especial A.G. y P.", 42},
                                        {"Regularización inversiones", 43},
                                        {"Regularización por aplicación del porcentaje def. de prorrata", 44}}) {
        Etiq(p, QString::fromUtf8(text), 24, y, 500);
        Numero(p, C(casella), 544, y);
        Casella(p, C(casella), 580, y, 120);
        y += cAltFila + 4;
    }
    Etiq(p, QStringLiteral("TOTAL A DEDUCIR"), 24, y, 340, true);
    Numero(p, C(45), 544, y);
    NouPanell(p, QStringLiteral("Parcial45"), 580, y, 120);

    // The rows of one activity: caption and box of activity parI.
    using tFilaActivitat = std::pair<const char*, const char*>;
    // parY comes in by reference and ends below the last row, so the caller goes on placing
    // controls from there.
    const auto filesActivitat = [this](QWidget* parPagina, int parX, int& parY, int parI,
                                       std::initializer_list<tFilaActivitat> parFiles) {
        for (const auto& [patro, text] : parFiles) {
            Etiq(parPagina, QString::fromUtf8(text), parX, parY, 200);
            Casella(parPagina, I(patro, parI), parX + 210, parY, 110);
            parY += cAltFila + 5;
        }
    };
    // Pages 2a and 2a bis: simplified regime, quarters 1 to 3.
    for (int parell = 0; parell < 2; ++parell) {
        p = NovaPagina(parell == 0 ? QStringLiteral("Página 2a") : QStringLiteral("Página 2a bis"),
                       parell == 0 ? QStringLiteral("NumeroNomEmpresa2a") : QStringLiteral("NumeroNomEmpresa2abis"));
        Etiq(p, QStringLiteral("Régimen simplificado: 1T, 2T, 3T"), 24, 32, 400, true);
        for (int c = 0; c < 2; ++c) {
            // Two activities stand side by side: on the second page of the pair, column 0 is
            // activity 3 at x 24 and column 1 is activity 4 at x 494.
            const int i = 2 * parell + c + 1;
            const int x = 24 + 470 * c;
            int yy = 50;
            Etiq(p, QStringLiteral("Actividades Agrícolas A%1").arg(i), x, yy, 300, true);
            yy += cAltFila + 2;
            filesActivitat(p, x, yy, i, {{"D_%1COD", "Cód."},
                                              {"D_%1VI", "Volumen Ingresos"},
                                              {"D_%1IC", "Índice"},
                                              {"D_%1CD", "Cuota Devengada"},
                                              {"D_%1PIC", "%"},
                                              {"D_%1IC_A", "Ingreso a cuenta"}});
            yy += 6;
            Etiq(p, QStringLiteral("Actividades Régimen Simplificado B%1").arg(i), x, yy, 300, true);
            yy += cAltFila + 2;
            Etiq(p, QStringLiteral("Epígrafe IAE"), x, yy, 200);
            Casella(p, I("D_E%1IAE", i), x + 210, yy, 70);
            yy += cAltFila + 5;
            // Each module takes two boxes, D_M1U03 and D_M1I03 for module 3 of activity 1. The
            // names must match those built in CampsActivitat, or the boxes would drop out of
            // enabling and blanking.
            for (int m = 1; m <= 7; ++m) {
                Etiq(p, QStringLiteral("Módulo %1").arg(m), x, yy, 80);
                Casella(p, QStringLiteral("D_M%1U%2").arg(i).arg(m, 2, 10, QLatin1Char('0')), x + 90, yy, 110);
                Casella(p, QStringLiteral("D_M%1I%2").arg(i).arg(m, 2, 10, QLatin1Char('0')), x + 210, yy, 110);
                yy += cAltFila + 5;
            }
            filesActivitat(p, x, yy, i, {{"D_%1C", "Cuota devengada op. corrientes"},
                                              {"D_%1D", "Reducciones"},
                                              {"D_%1Z", "Índice corrector act.temporada"},
                                              {"D_%1E", "%"},
                                              {"D_%1F", "Ingreso a cuenta"}});
        }
    }
    // Pages 2b and 2b bis: simplified regime, fourth quarter.
    for (int parell = 0; parell < 2; ++parell) {
        p = NovaPagina(parell == 0 ? QStringLiteral("Página 2b") : QStringLiteral("Página 2b bis"),
                       parell == 0 ? QStringLiteral("NumeroNomEmpresa2b") : QStringLiteral("NumeroNomEmpresa2bbis"));
        Etiq(p, QStringLiteral("Régimen simplificado: 4T"), 24, 32, 400, true);
        for (int c = 0; c < 2; ++c) {
            const int i = 2 * parell + c + 1;
            const int x = 24 + 470 * c;
            int yy = 50;
            Etiq(p, QStringLiteral("Actividades Agrícolas A%1").arg(i), x, yy, 300, true);
            yy += cAltFila + 2;
            filesActivitat(p, x, yy, i, {{"D_%1CSOC", "Cuota Sop.Op.Corrientes"},
                                              {"D_%1CARS_B", "Cuota Anual Derivada"}});
            yy += 6;
            Etiq(p, QStringLiteral("Actividades Régimen Simplificado B%1").arg(i), x, yy, 300, true);
            yy += cAltFila + 2;
            filesActivitat(p, x, yy, i, {{"D_%1G", "Cuotas soportadas op. corrientes"},
                                              {"D_%1H", "Índice corrector act.temporada"},
                                              {"D_%1I", "RESULTADO"},
                                              {"D_%1J", "Porcentaje cuota mínima"},
                                              {"D_%1K", "Devolución cuotas sop. otros países"},
                                              {"D_%1L", "Cuota mínima"},
                                              {"D_%1M", "Cuota anual derivada"}});
        }
    }
    // Page 2c.
    p = NovaPagina(QStringLiteral("Página 2c"), QStringLiteral("NumeroNomEmpresa2c"));
    y = 40;
    // parParcial chooses between a computed panel and a box to type in. y is held by reference and
    // shared by the pages that follow, so each of them sets it before its first call.
    const auto fila = [&](QWidget* parPagina, const QString& parText, int parCasella, bool parParcial, int parX = 24) {
        Etiq(parPagina, parText, parX, y, 470);
        Numero(parPagina, C(parCasella), parX + 476, y);
        if (parParcial)
            NouPanell(parPagina, QStringLiteral("Parcial%1").arg(parCasella), parX + 512, y, 120);
        else
            Casella(parPagina, C(parCasella), parX + 512, y, 120);
        y += cAltFila + 5;
    };
    fila(p, QString(), 47, true);
    fila(p, QString(), 48, true);
    fila(p, QStringLiteral("Suma de ingresos a cuenta realizados en el ejercicio"), 49, false);
    fila(p, QString(), 50, true);
    Etiq(p, QStringLiteral("Cuotas devengadas"), 24, y, 300, true);
    y += cAltFila + 2;
    fila(p, QStringLiteral("Adquisiciones intracomunitarias de bienes"), 51, false);
    fila(p, QStringLiteral("Entregas de activos fijos"), 52, false);
    fila(p, QStringLiteral("IVA devengado por inversión del sujeto pasivo"), 53, false);
    fila(p, QStringLiteral("Total cuota resultante"), 54, true);
    Etiq(p, QStringLiteral("IVA deducible"), 24, y, 300, true);
    y += cAltFila + 2;
    fila(p, QStringLiteral("Adquisición o importación de activos fijos"), 55, false);
    fila(p, QStringLiteral("Regularización bienes de inversión"), 56, false);
    fila(p, QString(), 57, true);
    fila(p, QString(), 58, true);
    // Page 3a.
    p = NovaPagina(QStringLiteral("Página 3a"), QStringLiteral("NumeroNomEmpresa3a"));
    y = 40;
    Etiq(p, QStringLiteral("Información adicional"), 24, y, 300, true);
    y += cAltFila + 2;
    fila(p, QStringLiteral("Entregas intracomunitarias"), 59, false);
    fila(p, QStringLiteral("Exportaciones y operaciones asimiladas"), 60, false);
    for (int casella : {61, 62, 63, 74, 75})
        fila(p, QString(), casella, false);
    Etiq(p, QStringLiteral("Resultado"), 24, y, 300, true);
    y += cAltFila + 2;
    fila(p, QStringLiteral("Regularización cuotas art. 80.cinco.5ª LIVA"), 76, false);
    fila(p, QStringLiteral("Suma de resultados ([46] + [58] + [76])"), 64, true);
    // Page 3b.
    p = NovaPagina(QStringLiteral("Página 3b"), QStringLiteral("NumeroNomEmpresa3b"));
    Etiq(p, QStringLiteral("Actividades (+ a - operac.)"), 24, 40, 300, true);
    Etiq(p, QStringLiteral("Clave"), 520, 62, 60);
    Etiq(p, QStringLiteral("I.A.E."), 590, 62, 60);
    y = 84;
    for (int n = 0; n <= 5; ++n) {
        Etiq(p, n == 0 ? QStringLiteral("Principal") : QStringLiteral("Otras"), 24, y, 70);
        Casella(p, NN("D_AC%1", n), 100, y, 400);
        Casella(p, NN("D_CL%1", n), 520, y, 40);
        Casella(p, NN("D_EP%1", n), 590, y, 70);
        y += cAltFila + 6;
    }
    Marca(p, QStringLiteral("D_DA00"),
          QStringLiteral("Ha de presentar la declaración anual de operaciones con terceras personas"), 24, y + 10, 560);
    // Page 3c.
    p = NovaPagina(QStringLiteral("Página 3c"), QStringLiteral("NumeroNomEmpresa3c"));
    y = 40;
    Etiq(p, QStringLiteral("Operaciones en el ejercicio"), 24, y, 300, true);
    y += cAltFila + 2;
    for (int casella : {80, 81, 93, 94, 83, 84, 85, 86, 95, 96, 97, 98, 79, 99})
        fila(p, QString(), casella, false);
    fila(p, QStringLiteral("Total volumen de operaciones (Art.121 Ley IVA)"), 88, true);
    // Page 4a.
    p = NovaPagina(QStringLiteral("Página 4a"), QStringLiteral("NumeroNomEmpresa4a"));
    Etiq(p, QStringLiteral("Prorratas"), 24, 40, 300, true);
    const char* capcaleres[] = {"CNAE", "Importe Total", "Importe Deducción", "T", "% Prorrata"};
    const int xs[] = {60, 160, 320, 480, 540};
    for (int k = 0; k < 5; ++k)
        Etiq(p, QString::fromUtf8(capcaleres[k]), xs[k], 62, 140);
    y = 84;
    for (int g = 0; g < 5; ++g) {
        Etiq(p, QString::number(g + 1), 24, y, 30);
        // Five boxes per row: row 0 has 500 to 504 and row 4 has 520 to 524. The checks further
        // down number them the same way.
        const int b = 500 + 5 * g;
        Casella(p, C(b), xs[0], y, 50);
        Casella(p, C(b + 1), xs[1], y, 140);
        Casella(p, C(b + 2), xs[2], y, 140);
        Casella(p, C(b + 3), xs[3], y, 30);
        Casella(p, C(b + 4), xs[4], y, 70);
        y += cAltFila + 6;
    }
    // Page 4b.
    p = NovaPagina(QStringLiteral("Página 4b"), QStringLiteral("NumeroNomEmpresa4b"));
    Etiq(p, QStringLiteral("Act. R. Diferenciados - IVA DEDUCIBLE"), 24, 32, 400, true);
    for (int grup = 0; grup < 2; ++grup) {
        const int x = 24 + 470 * grup;
        int yy = 52;
        Etiq(p, QStringLiteral("Grupo %1").arg(grup + 1), x, yy, 100, true);
        yy += cAltFila + 2;
        // Each group has seventeen boxes to type in and one sum: 700 to 716 with 717, and 718 to
        // 734 with 735.
        const int primera = grup == 0 ? 700 : 718;
        for (int casella = primera; casella <= primera + 16; ++casella) {
            Numero(p, C(casella), x + 200, yy);
            Casella(p, C(casella), x + 240, yy, 120);
            yy += cAltFila + 4;
        }
        Etiq(p, QStringLiteral("Suma de deducciones"), x, yy, 190, true);
        Numero(p, C(grup == 0 ? 717 : 735), x + 200, yy);
        NouPanell(p, grup == 0 ? QStringLiteral("Parcial717") : QStringLiteral("Parcial735"), x + 240, yy, 120);
    }

    // Checks of typed boxes.
    for (int parella = 0; parella < 6; ++parella)
        for (int costat = 0; costat < 2; ++costat) {
            // Boxes 28 to 39, two for each of the six pairs. An edit put in fAmbComprovacio must
            // have an OnValida, since ExitComuEditors calls it without testing. The lambda keeps
            // its own copy of parella because it outlives the loop.
            tM72Edit* edit = Edit(C(28 + 2 * parella + costat));
            fAmbComprovacio.insert(edit);
            edit->OnValida = [this, parella](tM72Edit* parSender, QString& parText, bool) {
                return ValidaDesglos(parella, parSender, parText);
            };
        }
    for (int n = 0; n <= 5; ++n)
        fAmbComprovacio.insert(Edit(NN("D_EP%1", n)));
    for (int n = 0; n <= 5; ++n)
        Edit(NN("D_EP%1", n))->OnValida = [this, n](tM72Edit*, QString& parText, bool) {
            return ValidaEpigraf(n, parText);
        };
    // Sets the notice as soon as the pages are built; ValidaEpigraf refreshes it later with what
    // each check finds.
    MostraAvisLlistaIAE(!LlistaInstallacioDisponible(QString::fromLatin1(cFitxerIAE)));
    // Passes the verdict through and tells the user only if parMostrar allows it, so the silent
    // repeat in ExitComuEditors gives no second message.
    const auto informa = [this](bool parBo, int parMissatge, bool parMostrar) {
        if (!parBo && parMostrar)
            MissatgeDlgNum(parMissatge, mtInformation, mbOK, 0, TagDretAccesFinestra, mbdOK);
        return parBo;
    };
    for (int g = 0; g < 5; ++g) {
        const int b = 500 + 5 * g;
        for (int k = 0; k <= 4; ++k)
            fAmbComprovacio.insert(Edit(C(b + k)));
        Edit(C(b))->OnValida = [informa](tM72Edit*, QString& parText, bool parMostrar) {
            return informa(ValidaCNAE303(parText), 33674, parMostrar);
        };
        for (int k : {1, 2})
            Edit(C(b + k))->OnValida = [informa](tM72Edit*, QString& parText, bool parMostrar) {
                return informa(ValidaImportPositiu303(parText), 33676, parMostrar);
            };
        Edit(C(b + 3))->OnValida = [informa](tM72Edit*, QString& parText, bool parMostrar) {
            return informa(ValidaTipusProrrata303(parText), 33675, parMostrar);
        };
        Edit(C(b + 4))->OnValida = [informa](tM72Edit*, QString& parText, bool parMostrar) {
            return informa(ValidaPercentatge303(parText), 33686, parMostrar);
        };
    }
}

// ---- Conditions, enabling and blanking

TTXMantenimentDeclaracio303MF::tCondicions TTXMantenimentDeclaracio303MF::Condicions()
{
    // Everything starts as false, and later lines build on earlier ones: MensualOSII has to be
    // known before NomesSimplificat, QuartTrimestre and UltimPeriode, and ResumAnual comes last
    // because it combines several of them.
    tCondicions c{};
    c.Carregada = Carregada() && Logica()->Carregada();
    c.Actual = ExerciciActual;
    // Gives an empty text while no return is loaded, so the table is not read without one.
    const auto camp = [&](const char* parCamp) {
        return c.Carregada ? Logica()->Taula.FieldByName(QLatin1String(parCamp)).toString().trimmed() : QString();
    };
    const auto empresaS = [&](const char* parCamp) {
        return c.Carregada && EsValorS(DonaValorCampEmpresa(QLatin1String(parCamp)).toString().trimmed());
    };
    const tPeriode periode = PeriodeFormulari;
    // Relies on the twelve monthly values being consecutive in tPeriode.
    const bool mes = periode >= peMes01 && periode <= peMes12;
    c.MensualOSII = mes || empresaS("E_SII");
    // For a company with E_SII the flag D_REG_SIM does not count, whatever the period, because
    // MensualOSII rules this case out.
    c.NomesSimplificat = c.Carregada && !c.MensualOSII && EsValorS(camp("D_REG_SIM"));
    c.QuartTrimestre = !c.MensualOSII && periode == peTrimestre4;
    // December gives UltimPeriode without QuartTrimestre, so the annual boxes can open while the
    // fourth-quarter boxes of the simplified regime stay shut.
    c.UltimPeriode = c.QuartTrimestre || (c.MensualOSII && periode == peMes12);
    c.Caixa = c.Carregada && EsValorS(camp("D_IVA_CAJ"));
    c.DestinatariCaixa = c.Carregada && EsValorS(camp("D_DIVA_CAJ"));
    c.Concurs = c.Carregada && c.Actual && EsValorS(camp("D_CACR_SN"));
    c.Presenta390 = empresaS("E_390");
    // Needs the last period and either a company without E_390 or the simplified regime alone:
    // with E_390 set and D_REG_SIM off the result is false.
    c.ResumAnual = c.Carregada && c.Actual && c.UltimPeriode && (!c.Presenta390 || c.NomesSimplificat);
    return c;
}

bool TTXMantenimentDeclaracio303MF::DControlActiu(QWidget* parControl)
{
    // The base class has the first word: its refusal stands, and controls without a field keep its
    // answer. After that the first rule that names the field decides, and a field named by no rule
    // is enabled.
    const bool base = TTXMantenimentDeclaracioAbs::DControlActiu(parControl);
    const QString camp = CampDe(parControl);
    if (camp.isEmpty() || !base)
        return base;
    const tCondicions c = Condicions();
    const QString periode = c.Carregada ? Logica()->Taula.FieldByName(QStringLiteral("D_PERIODO")).toString().trimmed()
                                        : QString();
    if (camp == C(70))
        return c.Carregada && Logica()->NumeroActual() != 0;
    if (camp == QLatin1String("D_REG_SIM"))
        return c.Carregada && c.Actual && !c.MensualOSII;
    if (camp == QLatin1String("D_SII_VOL"))
        return EsValorS(DonaValorCampEmpresa(QStringLiteral("E_SII")).toString().trimmed()) && periode != QLatin1String("01");
    if (camp == QLatin1String("D_EXO_390") || camp == QLatin1String("D_EX_VO"))
        return !c.Presenta390 && (periode == QLatin1String("4T") || periode == QLatin1String("12"));
    if (CampsRegimGeneral().contains(camp))
        return c.Carregada && c.Actual && !c.NomesSimplificat;
    if (CampsActivitat().contains(camp) || Caselles({49, 51, 52, 53, 55}).contains(camp))
        return !c.MensualOSII && c.Actual;
    if (CampsPagamentCompte().contains(camp))
        return !c.MensualOSII && c.Actual && !c.QuartTrimestre;
    if (CampsQuartTrimestre().contains(camp) || camp == C(56))
        return c.QuartTrimestre && c.Actual;
    if (camp == C(62) || camp == C(63))
        return c.Carregada && c.Actual && c.Caixa;
    // 74 and 75 also open for a return flagged only with D_DIVA_CAJ, while 62 and 63 above need
    // D_IVA_CAJ itself.
    if (camp == C(74) || camp == C(75))
        return c.Carregada && c.Actual && (c.Caixa || c.DestinatariCaixa);
    if (camp == QLatin1String("D_FECCACR") || camp == QLatin1String("D_CACR_AU"))
        return c.Concurs;
    if (CampsPagina3b().contains(camp))
        return c.ResumAnual;
    // Both marks are read from the check boxes and not from the table, so ticking them counts
    // before anything is stored; the other conditions come from Condicions.
    const bool volum = c.ResumAnual && Check(QStringLiteral("D_EXO_390"))->Checked()
                       && Check(QStringLiteral("D_EX_VO"))->Checked();
    if (camp == C(81))
        return volum && (c.Caixa || c.DestinatariCaixa);
    if (Caselles({79, 80, 83, 84, 85, 86, 93, 94, 95, 96, 97, 98, 99}).contains(camp))
        return volum;
    return true;
}

void TTXMantenimentDeclaracio303MF::Buida(const QStringList& parCamps)
{
    // A name may belong to an edit or to a check box, and one that belongs to neither is passed
    // over.
    for (const QString& camp : parCamps) {
        if (tM72Edit* edit = Edit(camp))
            edit->PosaTextSenseFormat(QString());
        else if (tM72CheckBox* check = Check(camp))
            check->PosaState(tM72CheckBoxState{});
    }
}

void TTXMantenimentDeclaracio303MF::BuidaNoAplicables()
{
    // Once there is a presentation date nothing is blanked, so a filed return goes on showing its
    // own values even if the company's settings have changed since.
    if (!FechaPresentacion->TextSenseFormat().trimmed().isEmpty())
        return;
    const tCondicions c = Condicions();
    QStringList pagines2 = CampsActivitat() + CampsPagamentCompte() + CampsQuartTrimestre() + Caselles({49, 51, 52, 53, 55, 56});
    // One of three cases applies: a monthly or SII return loses everything of the simplified
    // regime, computed panels included; the fourth quarter loses the payments on account; the
    // other quarters lose the fourth-quarter fields.
    if (c.MensualOSII) {
        if (tM72CheckBox* simplificat = Check(QStringLiteral("D_REG_SIM")))
            simplificat->PosaState(tM72CheckBoxState{});
        Buida(pagines2);
        for (int casella : {47, 48, 50, 54, 57, 58})
            Panell(QStringLiteral("Parcial%1").arg(casella))->PosaCaption(QString());
    } else if (c.QuartTrimestre) {
        Buida(CampsPagamentCompte());
    } else {
        Buida(CampsQuartTrimestre());
    }
    if (c.NomesSimplificat) {
        Buida(CampsRegimGeneral());
        Panell(QStringLiteral("Parcial45"))->PosaCaption(QString());
    }
    // Carregada is tested because Caixa is also false when nothing is loaded, which says nothing
    // about the return.
    if (c.Carregada && !c.Caixa)
        Buida(Caselles({62, 63}));
    if (c.Carregada && !c.Caixa && !c.DestinatariCaixa)
        Buida(Caselles({74, 75}));
    if (c.Carregada && !c.Concurs)
        Buida({QStringLiteral("D_FECCACR"), QStringLiteral("D_CACR_AU")});
}

void TTXMantenimentDeclaracio303MF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbs::fExecutaPropietatsSetPosicio(parModificacions);
    if (!Logica() || !Logica()->Taula.Active())
        return;
    const tCondicions c = Condicions();
    for (int pagina : {pg1b, pg2a, pg2abis, pg2b, pg2bbis, pg2c, pg3a, pg3b})
        PageControl->setTabEnabled(pagina, c.Carregada);
    BuidaNoAplicables();
    // The modify button on pages that cannot be typed in.
    const int pagina = PageControl->currentIndex();
    bool modificable = true;
    if (c.MensualOSII && pagina >= pg2a && pagina <= pg2c)
        modificable = false;
    if (!c.QuartTrimestre && (pagina == pg2b || pagina == pg2bbis))
        modificable = false;
    if (c.NomesSimplificat && pagina == pg1b)
        modificable = false;
    // The rule of ResumAnual turned round: page 3b can be modified only in the last period, and
    // then only without E_390 or under the simplified regime alone.
    if (pagina == pg3b && (!c.UltimPeriode || (c.Presenta390 && !c.NomesSimplificat)))
        modificable = false;
    // Only ever switches the button off; otherwise the state left by the base class stays.
    if (!modificable && BotoINI)
        BotoINI->setEnabled(false);
}

void TTXMantenimentDeclaracio303MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbs::MostraResultat();
    BuidaNoAplicables();
    EmplenaCapcalera();
    const bool carregada = Carregada() && Logica()->Carregada();
    // Goes straight to the table, so it may be called only when carregada is true; each use below
    // tests that first.
    const auto valor = [&](int parCasella) { return Money::fromVariant(Logica()->Taula.FieldByName(C(parCasella))); };
    if (tM72Edit* percentatge = Edit(C(65)); percentatge && carregada) {
        const Money p = valor(65);
        // Looks at the whole part only: 0.50 is shown blank, 1.25 stays.
        if (p.units() / Money::UnitsPerWhole == 0)
            percentatge->PosaTextSenseFormat(QString());
    }
    // These numbers and the Parcial panels made in ConstrueixPagines must agree: a panel whose
    // number is not here is never filled, and the panel looked up is used without a null test.
    for (int casella : {66, 45, 47, 48, 50, 54, 57, 58, 64, 88, 717, 735}) {
        tM72Descripcio* panell = Panell(QStringLiteral("Parcial%1").arg(casella));
        panell->PosaCaption(carregada ? FormataImportMoneda(false, valor(casella)) : QString());
    }
    Panell(QStringLiteral("Resultat"))->PosaCaption(carregada ? FormataImportMoneda(true, valor(71)) : QString());
    // The loop above has just refilled panels that may not apply, such as Parcial47 in a monthly
    // return or Parcial45 under the simplified regime alone, so they are blanked once more.
    if (carregada)
        BuidaNoAplicables();
}

// ---- Position and buttons

void TTXMantenimentDeclaracio303MF::PosaPosicio(tM72Posicio parPosicio)
{
    // 20 means that the focused box offers nothing special. Otherwise 0 to 5 is a base and quota
    // pair of page 1b, 6 and 7 an IAE box of the simplified regime, 8 to 13 a D_CL row and 14 to
    // 19 a D_EP row.
    fPosicio303 = 20;
    if (parPosicio == poMRCodi2) {
        const QString camp = CampDe(focusWidget());
        // Base and quota give the same number: 32 is 28 + 4 and 33 is 29 + 4, so both set 2.
        for (int parella = 0; parella < 6; ++parella)
            if (camp == C(28 + 2 * parella) || camp == C(29 + 2 * parella))
                fPosicio303 = parella;
        if (camp == QLatin1String("D_E1IAE") || camp == QLatin1String("D_E3IAE"))
            fPosicio303 = 6;
        if (camp == QLatin1String("D_E2IAE") || camp == QLatin1String("D_E4IAE"))
            fPosicio303 = 7;
        for (int n = 0; n <= 5; ++n) {
            if (camp == NN("D_CL%1", n))
                fPosicio303 = 8 + n;
            if (camp == NN("D_EP%1", n))
                fPosicio303 = 14 + n;
        }
    }
    // Called last so that fPreparaSetPosicio, which reads fPosicio303, finds the new value when
    // the buttons are prepared.
    TTXMantenimentDeclaracioAbs::PosaPosicio(parPosicio);
}

void TTXMantenimentDeclaracio303MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(parModificacions);
    parModificacions[tBoto2LinB].pEnabled = false;
    // The breakdown is offered for pairs 0 to 5 only, the same limit that ObreDesglosIVA tests.
    if (PageControl->currentIndex() == pg1b && fPosicio303 <= 5) {
        parModificacions[tBoto2LinC].pVisible = true;
        parModificacions[tBoto2LinC].pEnabled = true;
        parModificacions[tBoto2LinC].pTag = 33637;
    }
    if (fPosicio303 >= 6 && fPosicio303 <= 19) {
        parModificacions[tBotoF3].pVisible = true;
        parModificacions[tBotoF3].pEnabled = true;
        quint16 codi = 10131;
        if (fPosicio303 >= 8 && fPosicio303 <= 13)
            codi = 10013;
        else if (fPosicio303 >= 14) {
            // The key of the same row picks the code: position 16 is row 2, so D_CL02 is read. A
            // key of 1 or less gives 10014, 3 gives 10016, 5 gives 10018, and anything above that
            // 10019.
            const int clau = TexteAEnter(Edit(NN("D_CL%1", fPosicio303 - 14))->TextSenseFormat());
            codi = clau <= 1 ? 10014 : clau <= 5 ? quint16(10013 + clau) : 10019;
        }
        parModificacions[tBotoF3].pF3BuscarATaula = codi;
    }
}

void TTXMantenimentDeclaracio303MF::Boto2LinCClick()
{
    if (PageControl->currentIndex() == pg1b) {
        ObreDesglosIVA();
        return;
    }
    TTXMantenimentDeclaracioAbs::Boto2LinCClick();
}

bool TTXMantenimentDeclaracio303MF::event(QEvent* event)
{
    // The company's data may have been changed in another window meanwhile, so its cache is
    // dropped and the current position set again, which works out buttons and conditions afresh.
    // This happens only in etMostra, so an edit under way keeps its position.
    if (event->type() == QEvent::WindowActivate && Estat() == etMostra && Logica()) {
        Logica()->BuidaCacheEmpresa();
        PosaPosicio(Posicio());
    }
    return TTXMantenimentDeclaracioAbs::event(event);
}

// ---- Computation, common exit and checks

bool TTXMantenimentDeclaracio303MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula303(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio303MF::MarcaMensual()
{
    tM72Taula& taula = Logica()->Taula;
    const bool mensual =
        EsDeclaracioMensual(EsValorS(DonaValorCampEmpresa(QStringLiteral("E_SII")).toString().trimmed()), PeriodeFormulari);
    // An empty flag is written too, so that every return states it.
    const QString volgut = mensual ? QStringLiteral("S") : QStringLiteral("N");
    // Compared trimmed and in capitals, so a stored s counts as S. When the flag is already right
    // the table is not touched and no edit begins.
    if (taula.FieldByName(QStringLiteral("D_REG_DEV")).toString().trimmed().toUpper() == volgut)
        return;
    // An edit already open is left open with the flag in it, for whoever began it to post. Only
    // when the table was idle does this method open the edit and post it itself.
    const bool editava = taula.State() == dsEdit || taula.State() == dsInsert;
    if (!editava)
        taula.Edit();
    taula.SetFieldByName(QStringLiteral("D_REG_DEV"), volgut);
    if (!editava)
        taula.Post();
}

void TTXMantenimentDeclaracio303MF::QuotaAutomatica(QWidget* parSender)
{
    const QString camp = CampDe(parSender);
    // Matches the base or the rate of a row. A quota box finds no row, so a figure typed there
    // stands until its base or rate is left again.
    for (const tFilaDevengat303& fila : FilesDevengat303()) {
        if (camp != C(fila.Base) && camp != C(fila.Tipus))
            continue;
        const Money quota = CalculaQuotaDevengada(TexteAMoneda(Edit(C(fila.Base))->TextSenseFormat()),
                                                  TexteAMoneda(Edit(C(fila.Tipus))->TextSenseFormat()));
        tM72Edit* editQuota = Edit(C(fila.Quota));
        editQuota->PosaTextSenseFormat(quota.isZero() ? QString() : MonedaATexte(quota));
        // Names the base class's version: the override would run MarcaMensual and QuotaAutomatica
        // again for a field that needs neither.
        TTXMantenimentDeclaracioAbs::ExitComuEditors(editQuota);
        return;
    }
}

void TTXMantenimentDeclaracio303MF::ExitComuEditors(QWidget* parSender)
{
    if (!Logica() || !Logica()->Taula.Active() || !Carregada() || !Logica()->Carregada())
        return;
    // A value its check refused stays in the editor, which takes the focus back: it is not stored.
    if (auto* edit = qobject_cast<tM72Edit*>(parSender); edit && fAmbComprovacio.contains(edit)) {
        // A copy, because the check takes its text by reference and may rewrite it; whatever it
        // leaves in the copy is dropped.
        QString text = edit->TextSenseFormat();
        // Silences ValidaDesglos and ValidaEpigraf, which look at this flag and not at the last
        // argument of OnValida. It also keeps ValidaEpigraf from writing the activity and so
        // calling back in here.
        fSenseMissatges = true;
        const bool valid = edit->OnValida(edit, text, false);
        fSenseMissatges = false;
        if (!valid)
            return;
    }
    try {
        // An EM72Error here ends the exit, and the box's value is not passed on to the base class.
        MarcaMensual();
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        return;
    }
    QuotaAutomatica(parSender);
    TTXMantenimentDeclaracioAbs::ExitComuEditors(parSender);
}

bool TTXMantenimentDeclaracio303MF::ValidaDesglos(int parParella, tM72Edit* parSender, const QString& parText)
{
    if (!Carregada() || !Logica()->Carregada())
        return true;
    // For parParella 2 the boxes are 32 and 33: if the sender is 32 the other is 33, and the other
    // way round. The sender's value comes from parText, the text under check, and the other's from
    // its editor.
    const bool esBase = parSender == Edit(C(28 + 2 * parParella));
    tM72Edit* altre = Edit(C(28 + 2 * parParella + (esBase ? 1 : 0)));
    const Money valor = TexteAMoneda(parText);
    const Money altreValor = TexteAMoneda(altre->TextSenseFormat());
    if (DesglosQuadra303(Logica()->Taula, parParella, esBase ? valor : altreValor, esBase ? altreValor : valor))
        return true;
    if (!fSenseMissatges)
        MissatgeDlgNum(33644, mtWarning, mbOK, 0, TagDretAccesFinestra, mbdOK);
    return false;
}

void TTXMantenimentDeclaracio303MF::MostraAvisLlistaIAE(bool parSenseLlista)
{
    // An empty text takes the notice off again, so the same call both sets and removes it.
    const QString avis = parSenseLlista ? TextPrograma(cTextFaltaLlistaIAE) : QString();
    for (int n = 0; n <= 5; ++n)
        Edit(NN("D_EP%1", n))->setToolTip(avis);
}

bool TTXMantenimentDeclaracio303MF::ValidaEpigraf(int parFila, QString& parText)
{
    QString descripcio;
    bool trobat = false;
    bool senseLlista = false;
    const bool valid =
        ValidaEpigraf303(parText, Edit(NN("D_CL%1", parFila))->TextSenseFormat(), descripcio, trobat, senseLlista);
    // Runs before the verdict is looked at, so the tool tips are up to date for a refused value
    // too.
    MostraAvisLlistaIAE(senseLlista);
    if (!valid)
        return false;
    if (trobat && !fSenseMissatges) {
        tM72Edit* activitat = Edit(NN("D_AC%1", parFila));
        // Cut to the editor's own limit, or to 300 characters if it reports none.
        activitat->PosaTextSenseFormat(descripcio.left(activitat->maxLength() > 0 ? activitat->maxLength() : 300));
        // Hands on the new description, since text set from code causes no focus exit. The D_AC
        // boxes are not in fAmbComprovacio, so this call does not lead back to a check.
        ExitComuEditors(activitat);
    }
    return true;
}

// Accepts every date: the check serves as the moment to schedule the transfer to the next period,
// and a failure there is reported without refusing the date.
bool TTXMantenimentDeclaracio303MF::FechaPresentacionValida(tM72Edit* parSender, QString& parText,
                                                            bool parMostrarMissatges)
{
    Q_UNUSED(parSender);
    Q_UNUSED(parMostrarMissatges);
    if (parText.trimmed().isEmpty() || !Carregada() || !Logica()->Carregada())
        return true;
    // Stored first, so the next period's return is written only once the date is kept.
    QPointer<TTXMantenimentDeclaracio303MF> finestra(this);
    // A zero delay runs the lambda once control is back in the event loop, after this check has
    // returned. With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [finestra] {
        // By then the return may have been closed or the date not kept; with D_FECHA null nothing
        // is carried over.
        if (!finestra || !finestra->Logica()->Carregada()
            || finestra->Logica()->Taula.FieldByName(QStringLiteral("D_FECHA")).isNull())
            return;
        const bool sii =
            EsValorS(finestra->DonaValorCampEmpresa(QStringLiteral("E_SII")).toString().trimmed());
        try {
            // There are two ways to fail, each with its own message: false leaves the cause in the
            // connection's LastError, while an EM72Error carries its own.
            if (!TraspassaPeriodeSeguent303(*ThreadPrincipal(), finestra->Logica()->Taula, sii))
                MissatgeDlgText(ThreadPrincipal()->GetConnexioEmpresa().LastError().Message, mtError, mbOK, 0, 100, mbdOK);
        } catch (const EM72Error& error) {
            MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        }
    });
    return true;
}

void TTXMantenimentDeclaracio303MF::ObreDesglosIVA()
{
    if (fPosicio303 > 5 || !Carregada() || !Logica()->Carregada())
        return;
    const int parella = fPosicio303;
    // The list goes into the dialog with the breakdown of this pair and comes back with the
    // accepted one; after any result but Ok it is dropped and nothing changes.
    tM72Opcions opcions = OpcionsDesglosIVA(Logica()->Taula, parella);
    if (ObreFinestraModal<TTXP303DF>(TagDretAccesFinestra, opcions) != mr::Ok)
        return;
    try {
        // Saved before the boxes are touched: if it fails, they keep their old figures.
        GravaDesglosIVA(Logica()->Taula, opcions);
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        return;
    }
    const Money base = Money::fromVariant(opcions.fBuscaValorOpcio(QStringLiteral("SumaBase")));
    const Money quota = Money::fromVariant(opcions.fBuscaValorOpcio(QStringLiteral("SumaCuota")));
    // Pair 1 fills boxes 30 and 31 with the sums the dialog returned, a zero as an empty text.
    Edit(C(28 + 2 * parella))->PosaTextSenseFormat(base.isZero() ? QString() : MonedaATexte(base));
    Edit(C(29 + 2 * parella))->PosaTextSenseFormat(quota.isZero() ? QString() : MonedaATexte(quota));
    MostraResultat();
}

// Ties the number 303 to its importer, its draft and its window. The two lambdas run later, when a
// draft or a window is asked for; no window is opened here.
void InstallaDeclaracio303()
{
    InstallaImportador303();
    // Its draft registers the four functions its layout prints with.
    RegistraEsborranyModel(QStringLiteral("303"), [] { return std::make_unique<tTXB303F>(); });
    RegistraFinestraDeclaracio(QStringLiteral("303"), {cOperacioFinestra303, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio303MF,
                                                                                 cOperacioFinestra303);
                                                           return TXMantenimentDeclaracio303MF.data();
                                                       }});
}
