/*
 * Builds the model 340 window and joins it to the rules in Declaracio340_B. The constructor lays
 * out a summary page and four book pages from the EditorsLlibres table, naming each detail control
 * with its editor name plus the book suffix. Those names link the rest: ValorsLlibre gathers a
 * book's texts by suffix, the rules judge them, and a refusal comes back as the name to focus.
 * Suffixes, tables, titles and pages share the book order 0 to 3. InstallaDeclaracio340 registers
 * the window, the draft report and the question about the import order.
 */
#include "TX.Processos.Declaracio340.h"

#include "DeclarationDetailFrame.h"
#include "DeclarationWindowRegistry.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Informes.Declaracio340.Esborrany.h"
#include "TX.Processos.Declaracio340.Importacio.h"
#include "TX.Processos.Declaracio340.ImportacioLedga.h"
#include "M72.TrarF.h"
#include "TX.Processos.Declaracio340_B.h"
#include "TX.Valida.NIF.h"
#include "TX.Valida.RefCadastral.h"
#include "QuestionControl.h"
#include "TypedEdit.h"
#include "DBGrid.h"
#include "GridCellProperties.h"
#include "M72.BD.h"
#include "DbTransactionScope.h"
#include "WindowOpening.h"

#include <QFont>
#include <QGridLayout>

// A QPointer turns null when its window is destroyed, so the callback registered at the end of the
// file does not hand out a dangling pointer.
QPointer<TTXMantenimentDeclaracio340MF> TXMantenimentDeclaracio340MF;

namespace {

const QColor cColor340(128, 64, 0);  // 16512 in blue-green-red order

// One detail editor: Nom comes without the book suffix, which the constructor adds, and Camp is
// the table field behind it. The rules in Declaracio340_B find editors by Nom, so renaming one
// here drops its rule without any error.
struct tEditor {
    const char* Nom;
    const char* Camp;
    tM72TipusDada Tipus;
    const char* Titol;
    // Shown as a question control of this kind; none: a typed edit.
    tM72PregTipus Pregunta = tM72PregTipus(0);
};

// The editors of each book, in the order of the detail panel.
const std::array<std::vector<tEditor>, 4>& EditorsLlibres()
{
    // Built once, on first use. The order in each vector is the order on the panel, so an editor
    // inserted in the middle moves those after it.
    static const std::array<std::vector<tEditor>, 4> llibres = [] {
        const std::vector<tEditor> comuns = {
            {"NoIVA", "R_NUM_IVA", tCaracter, "Nº IVA"},
            {"IdNIF", "R_TIP_NIF", tNumericPositiu, "Ident. N.I.F.", tM72PregTXDeclaracio340IdentificacioNIF},
            {"NifDecl", "R_NIF_DEC", tCaracter, "NIF Perceptor"},
            {"NifRepres", "R_NIF_REP", tCaracter, "NIF Representante"},
            {"Decl", "R_NOMBRE", tCaracter, "Nombre"},
            {"Pais", "R_PAIS", tCaracter, "País", tM72PregTXPaisISO_o_Blanc},
            {"DataExp", "R_FECH_EXP", tData, "Fecha Expedición"},
            {"DataOp", "R_FECH_OP", tData, "Fecha Operación"},
            {"TpcIVA", "R_POR_IVA", tMoneda, "Tipo Impositivo"},
            {"BImp", "R_B_IMPO", tMoneda, "Base Imponible"},
            {"QIVA", "R_IMP_IVA", tMoneda, "Cuota"},
            {"TotFac", "R_TOTAL", tMoneda, "Total Factura"},
            {"IdFac", "R_NUM_DOC", tCaracter, "Identificación Factura"}};
        const std::vector<tEditor> clau = {{"Clau", "R_CLV_OP", tCaracter, "Clave Operación"},
                                           {"BImpCost", "R_B_IMPOCO", tMoneda, "Base Imponible a Coste"}};
        const std::vector<tEditor> factures = {{"NoFacs", "R_NFAC_ACU", tNumericPositiu, "Nº Facturas"},
                                               {"NRegs", "R_NRFAC", tNumericPositiu, "Nº Registros"},
                                               {"PTiq", "R_PTIK", tNumericPositiu, "Primer N"},
                                               {"UTiq", "R_UTIK", tNumericPositiu, "Último N"}};
        std::array<std::vector<tEditor>, 4> r;
        r[0] = comuns;
        r[0].insert(r[0].end(), clau.begin(), clau.end());
        r[0].insert(r[0].end(), factures.begin(), factures.end());
        r[0].insert(r[0].end(), {{"NDocR", "R_NUM_DOCR", tCaracter, "Identificación Factura Rectificada"},
                                 {"TpcREQ", "R_POR_REQ", tMoneda, "% Recargo Equivalencia"},
                                 {"QREQ", "R_IMP_REQ", tMoneda, "Cuota Recargo Equivalencia"},
                                 {"SitImmoble", "R_SIT_INM", tNumericPositiu, "Situación Inmueble"},
                                 {"RefCadastral", "R_REF_CAT", tCaracter, "Referencia Catastral"},
                                 {"ImportMetalic", "R_IMP_MET", tMoneda, "Importe Metálico"},
                                 {"ExerciciMetalic", "R_EJERC", tNumericPositiu, "Ejercicio Metálico"},
                                 {"ImpTransImmobles", "R_IMP_TR_I", tMoneda, "Importe Trans.Inmuebles"},
                                 {"DataCob", "R_FEC_COB", tData, "Fecha de Cobro"},
                                 {"ImportCob", "R_IMP_COB", tMoneda, "Importe Cobrado"},
                                 {"MediCob", "R_MED_COB", tCaracter, "Medio de Cobro"},
                                 {"IBANCob", "R_IBAN_CHE", tCaracter, "Cuenta o Medio de Cobro"}});
        r[1] = comuns;
        r[1].insert(r[1].end(), clau.begin(), clau.end());
        r[1].insert(r[1].end(), factures.begin(), factures.end());
        // IBANPag and IBANCob both use R_IBAN_CHE, each in its own book's table; the editor name
        // is what lets EditorActiu340 tell payment from collection.
        r[1].insert(r[1].end(), {{"QDed", "R_IMP_DED", tMoneda, "Cuota Deducible"},
                                 {"DataPag", "R_FEC_PAG", tData, "Fecha de Pago"},
                                 {"ImportPag", "R_IMP_PAG", tMoneda, "Importe Pagado"},
                                 {"MediPag", "R_MED_PAG", tCaracter, "Medio de Pago"},
                                 {"IBANPag", "R_IBAN_CHE", tCaracter, "Cuenta o Medio de Pago"}});
        r[2] = comuns;
        r[2].insert(r[2].end(), clau.begin(), clau.end());
        r[2].insert(r[2].end(), {{"NEnt", "R_NUM_ENT", tCaracter, "Identificación Entrega"},
                                 {"RegDed", "R_REG_DED", tMoneda, "Regularización Deducción"},
                                 {"DataUt", "R_FECH_UT", tData, "Fecha Inicio Utilización"},
                                 {"DescBI", "R_DESC_BI", tCaracter, "Identificación del Bien"}});
        // This book has no Clau, so the rules that depend on the key do not touch it. Tipus, IdD
        // and PaisUE are asked for by ValidaRegistre340 in this book alone.
        r[3] = comuns;
        r[3].insert(r[3].end(), {{"Tipus", "R_TIP_OPIC", tCaracter, "Tipo Operación"},
                                 {"IdD", "R_CLV_DCL", tCaracter, "Clave Declarado"},
                                 {"PaisUE", "R_PAIS_MI", tCaracter, "Estado U.E.", tM72PregPaisUE},
                                 {"PlOpe", "R_PLAZO", tNumericPositiu, "Plazo Operación"},
                                 {"DescBe", "R_DESCRIP", tCaracter, "Descripción Bienes"},
                                 {"Domi", "R_DOMICIL", tCaracter, "Domicilio Operador Intracom."},
                                 {"Poble", "R_POBLACIO", tCaracter, "Población"},
                                 {"CPostal", "R_CP", tCaracter, "C.P."},
                                 {"Altres", "R_OTRA_DOC", tCaracter, "Otras Facturas o Documentación"}});
        return r;
    }();
    return llibres;
}

// Keep in step with the list of the same name in Declaracio340_B.cpp: names put together here are
// taken apart there.
const std::array<const char*, 4> cSufixos = {"_FE", "_FR", "_BI", "_OI"};
// Caption texts of the books' grid columns, counted from the record number's column.
const std::array<int, 4> cTitolsColumnes340 = {36034, 36065, 36172, 36229};
// Pairs of label and control in a row of the detail panel; the layout itself has twice as many
// columns.
constexpr int cColumnesDetall = 4;
// Names looked up in the schema. The last letter matches the page letter A to D that the
// constructor makes from the same index.
const std::array<const char*, 4> cTaules = {"TX340A", "TX340B", "TX340C", "TX340D"};
const std::array<const char*, 4> cTitols = {"Facturas Expedidas", "Facturas Recibidas", "Bienes Inversión",
                                            "Op. Intracomunitarias"};

tM72Label* Etiqueta(QWidget* parPare, const QString& parText, int parX, int parY, bool parNegreta = false)
{
    auto* l = new tM72Label(parPare);
    l->setText(parText);
    if (parNegreta) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(parX, parY);
    return l;
}

}  // namespace

// Takes the schema's fields in order from R_NUM_IVA on, leaving out those before it and the extra
// ones. The order matters because the constructor numbers the column titles by position in this
// list. An unknown table gives an empty list. parLlibre is used as an index unchecked, so it has
// to be 0 to 3.
QStringList CampsReixa340(tM72DadesDeThread& parContext, int parLlibre)
{
    QStringList camps;
    const int index = parContext.QuinaTaulaEs(QLatin1String(cTaules[std::size_t(parLlibre)]));
    if (index < 0)
        return camps;
    const tM72DefinicioCamps& def = *parContext.Taules[index].DefCamps;
    bool visible = false;
    for (int k = 0; k < def.NumCampsNoExtra; ++k) {
        visible = visible || def.Items(k)->NomCamp == QLatin1String("R_NUM_IVA");
        if (visible)
            camps << def.Items(k)->NomCamp;
    }
    return camps;
}

TTXMantenimentDeclaracio340MF::TTXMantenimentDeclaracio340MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio340MF"));
    setWindowTitle(QStringLiteral("Declaración Modelo 340"));
    Declaracio = QStringLiteral("340");
    MarcGeneral->PosaColorMarc(cColor340);
    PosaBackEnd(new tTXMantenimentDeclaracioAbsMF_B(nullptr, Declaracio));

    // The summary page.
    Etiqueta(PanellCaselles, QStringLiteral("RESUMEN DE LOS DATOS DECLARADOS"), 8, 8, true);
    // Adds a caption and a value panel. The x position picks the layout: at 8 the caption is 215
    // wide and the panel starts at 228 with width 110; at 340 the figures are 138, 480 and 100.
    // Resum keeps the panel under parCamp, which MostraResultat later reads from the header, so it
    // has to be the name of a header field.
    const auto panell = [&](const char* parCamp, const QString& parText, int parX, int parY) {
        auto* l = Etiqueta(PanellCaselles, parText, parX, parY + 3);
        l->setFixedWidth(parX == 8 ? 215 : 138);
        auto* d = new tM72Descripcio(PanellCaselles);
        d->setObjectName(QLatin1String(parCamp));
        d->setGeometry(parX + (parX == 8 ? 220 : 140), parY, parX == 8 ? 110 : 100, 20);
        d->PosaColorMarc(DonaColorClar(cColor340));
        Resum[QLatin1String(parCamp)] = d;
    };
    panell("D_NUM_REG", QStringLiteral("Número total de registros"), 8, 26);
    panell("D_B_IMPO", QStringLiteral("Importe total de la base imponible"), 8, 48);
    panell("D_IMP_IVA", QStringLiteral("Importe total de la cuota del impuesto"), 8, 70);
    panell("D_TOTAL", QStringLiteral("Importe total de las facturas"), 8, 92);
    Etiqueta(PanellCaselles, QStringLiteral("Facturas Expedidas"), 8, 120, true);
    panell("D_FE_NUM", QStringLiteral("Número de registros"), 8, 140);
    panell("D_FE_IVA", QStringLiteral("Importe de la cuota del impuesto"), 8, 162);
    panell("D_FE_TOTAL", QStringLiteral("Importe de las facturas"), 8, 184);
    Etiqueta(PanellCaselles, QStringLiteral("Facturas Recibidas"), 8, 212, true);
    panell("D_FR_NUM", QStringLiteral("Número de registros"), 8, 232);
    panell("D_FR_IVA", QStringLiteral("Importe de la cuota del impuesto"), 8, 254);
    panell("D_FR_TOTAL", QStringLiteral("Importe de las facturas"), 8, 276);
    Etiqueta(PanellCaselles, QStringLiteral("Bienes Inversión"), 340, 120, true);
    panell("D_BV_NUM", QStringLiteral("Número de registros"), 340, 140);
    panell("D_BV_TOTAL", QStringLiteral("Importe de los bienes"), 340, 162);
    Etiqueta(PanellCaselles, QStringLiteral("Op. Intracomunitarias"), 340, 212, true);
    panell("D_OI_NUM", QStringLiteral("Número de registros"), 340, 232);
    Etiqueta(PanellCaselles, QStringLiteral("Código Electrónico de Autoliquidación IVA"), 340, 259);
    D_CE_IVA = CreaCasella(PanellCaselles, QStringLiteral("D_CE_IVA"), tCaracter, 340, 276, 240);

    // The four books: the grid shows every field of the book from its number on, titled by
    // the book's texts; the detail lays the editors out in columns that share the width.
    for (int llibre = 0; llibre < 4; ++llibre) {
        const QChar lletra = QChar(u'A' + llibre);
        const QString sufix = QLatin1String(cSufixos[std::size_t(llibre)]);
        const QStringList camps = CampsReixa340(*ThreadPrincipal(), llibre);
        // The grid has to be added before Reixa[llibre] and the detail frame are used below.
        tDetallDeclaracioABS* frame = AfegeixReixa(lletra, QString::fromUtf8(cTitols[std::size_t(llibre)]), camps);
        const int base = cTitolsColumnes340[std::size_t(llibre)];
        // Each column as wide as its field, so the grid scrolls sideways over the whole book.
        std::vector<tM72GridPropietatsCelda> columnes;
        const int index = ThreadPrincipal()->QuinaTaulaEs(QLatin1String(cTaules[std::size_t(llibre)]));
        // Null when the schema does not know the table; camps is empty in that case, so no column
        // is built.
        const tM72DefinicioCamps* def = index >= 0 ? ThreadPrincipal()->Taules[index].DefCamps.get() : nullptr;
        for (int k = 0; k < camps.size(); ++k) {
            tM72GridPropietatsCelda p;
            p.CampTaula = camps[k];
            p.Visible = true;
            // Title texts run on from the book's base: in book 1 the third column, k = 2, gets
            // 36065 + 2 = 36067. A field inserted in the schema therefore shifts the titles of
            // those after it.
            p.TitolNumIdioma = base + k;
            if (const tM72DefinicioCamp* c = def && def->IndexOf(camps[k]) >= 0 ? def->Items(def->IndexOf(camps[k])) : nullptr) {
                p.Tipus = c->Tipus;
                p.Longitud = c->Longitud;
                p.Decimals = c->Decimals;
            }
            columnes.push_back(p);
        }
        Reixa[llibre]->PosaMostraScrollBarHoritzontal(true);
        // The columns are captured by value because the hook outlives this pass of the loop. It
        // copies chosen members instead of the whole structure, so that the others keep what the
        // grid put in them. A column outside the list is left as it came.
        Reixa[llibre]->OnObtePropietatsDBCelda = [columnes](tM72DBGrid*, tM72GridPropietatsCelda& parPropietats,
                                                            int parCol, const QVariantList&, const QVariantList&) {
            if (parCol < 0 || parCol >= int(columnes.size()))
                return;
            const tM72GridPropietatsCelda& c = columnes[std::size_t(parCol)];
            parPropietats.CampTaula = c.CampTaula;
            parPropietats.Visible = true;
            parPropietats.TitolNumIdioma = c.TitolNumIdioma;
            parPropietats.Tipus = c.Tipus;
            parPropietats.Longitud = c.Longitud;
            parPropietats.Decimals = c.Decimals;
        };
        auto* graella = new QGridLayout(frame);
        graella->setContentsMargins(4, 2, 4, 2);
        graella->setHorizontalSpacing(6);
        graella->setVerticalSpacing(1);
        const auto& editors = EditorsLlibres()[std::size_t(llibre)];
        // Rounds up so that the editors fit in four pairs: the 31 of book 0 give (31 + 3) / 4 = 8
        // rows. They run down before going across, so number 8, counted from 0, lands in column 1,
        // row 0, and the last, 30, in column 3, row 6. Books 1, 2 and 3, with 24, 19 and 22
        // editors, take 6, 5 and 6 rows.
        const int files = (int(editors.size()) + cColumnesDetall - 1) / cColumnesDetall;
        int n = 0;
        for (const tEditor& e : editors) {
            const int columna = n / files, fila = n % files;
            ++n;
            auto* l = new tM72Label(frame);
            l->setText(QString::fromUtf8(e.Titol));
            l->setToolTip(l->text());
            l->setWordWrap(true);
            // Even layout columns hold labels and odd ones controls: pair 1 takes columns 2 and 3.
            graella->addWidget(l, fila, columna * 2);
            QWidget* control;
            // Questions and typed edits go into separate maps under the same naming, so a lookup
            // by name has to try both.
            if (e.Pregunta != tM72PregTipus(0)) {
                auto* preg = new tM72Preg(frame);
                preg->setObjectName(QLatin1String(e.Nom) + sufix);
                preg->PosaTipus(e.Pregunta);
                preg->PosaCampTaula(QLatin1String(e.Camp));
                preg->setProperty("Tag", 0);
                preg->MostraValorQuanNotEnabled = true;
                Preguntes[preg->objectName()] = preg;
                control = preg;
            } else {
                auto* edit = new tM72Edit(frame);
                edit->setObjectName(QLatin1String(e.Nom) + sufix);
                edit->CampTaula = QLatin1String(e.Camp);
                edit->PosaTipus(e.Tipus);
                edit->setProperty("Tag", 0);
                Editors[edit->objectName()] = edit;
                control = edit;
            }
            control->setMinimumWidth(60);
            control->setFixedHeight(19);
            graella->addWidget(control, fila, columna * 2 + 1);
        }
        for (int c = 0; c < cColumnesDetall; ++c) {
            graella->setColumnStretch(c * 2, 5);
            graella->setColumnStretch(c * 2 + 1, 4);
        }
    }
    // The investment-goods page's header editors.
    Etiqueta(TabSheet[2], QStringLiteral("Prorrata anual definitiva"), 8, 4);
    // These two sit on the page of book 2 but carry no book suffix, so ValorsLlibre leaves them
    // out and DControlActiu decides when they are enabled.
    D_LRBI_P = CreaCasella(TabSheet[2], QStringLiteral("D_LRBI_P"), tNumericPositiu, 200, 2, 60);
    Etiqueta(TabSheet[2], QStringLiteral("Regularización anual de la deducción"), 290, 4);
    D_LRBI_R = CreaCasella(TabSheet[2], QStringLiteral("D_LRBI_R"), tMoneda, 520, 2, 120);

    // Trimmed record numbers; identifiers and cadastral references through the schema's checks,
    // which may offer a correction or ask whether to keep what was typed. A valid one is taken
    // without a notice, as in every field hook.
    for (int llibre = 0; llibre < 4; ++llibre) {
        // The lookups below dereference what they find, so NoIVA, NifDecl and NifRepres have to
        // stay among the common editors, and as typed edits, not questions.
        const QString sufix = QLatin1String(cSufixos[std::size_t(llibre)]);
        Editors[QStringLiteral("NoIVA") + sufix]->OnValida = [](tM72Edit*, QString& parText, bool) {
            parText = parText.trimmed();
            return true;
        };
        // A blank identifier passes unchecked, because NifDecl and NifRepres exclude each other:
        // with one filled, the other stays empty.
        for (const char* nif : {"NifDecl", "NifRepres"})
            Editors[QLatin1String(nif) + sufix]->OnValida = [](tM72Edit* parSender, QString& parText, bool) {
                return parText.trimmed().isEmpty() || ValidaNIFAmbConfirmacio(parSender->TextSenseFormat(), parText, false);
            };
    }
    Editors[QStringLiteral("RefCadastral_FE")]->OnValida = [](tM72Edit* parSender, QString& parText, bool) {
        return parText.trimmed().isEmpty() || ValidaReferenciaCadastral(parSender->TextSenseFormat(), parText, false);
    };

    TagLlistats = 10144;
    TagLlistaFitxa = 10145;
    // One list serves the four books, though not every field is in each: R_CLV_OP is in books 0 to
    // 2, R_NFAC_ACU and R_NRFAC in 0 and 1, and R_TIP_OPIC, R_CLV_DCL and R_PAIS_MI in book 3.
    CampsDetallValorObligatori = QStringLiteral(
        "R_NUM_IVA;R_TIP_NIF;R_NIF_DEC;R_NOMBRE;R_PAIS;R_CLV_OP;R_NFAC_ACU;R_NRFAC;R_TIP_OPIC;R_CLV_DCL;R_PAIS_MI");
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio340MF::~TTXMantenimentDeclaracio340MF() = default;

bool TTXMantenimentDeclaracio340MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula340(parTaulaDeclaracio);
}

// Fills the summary panels after the base class has done its part. With no return loaded they are
// emptied, so that the figures of the one shown before do not linger. A null field counts as zero.
void TTXMantenimentDeclaracio340MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    const bool carregada = Estat() != etBuit && Logica()->Carregada();
    for (auto& [camp, panell] : Resum) {
        if (!carregada) {
            panell->PosaCaption(QString());
            continue;
        }
        const QVariant valor = Logica()->Taula.FieldByName(camp);
        // The record count goes through Money too, to get the regional format; section then keeps
        // what stands before the decimal separator, so a count formatted as 12,00 shows as 12.
        const Money import = valor.isNull() ? Money() : Money::fromVariant(valor);
        // A zero shows blank; the record count has no decimals.
        if (import.isZero())
            panell->PosaCaption(QString());
        else if (camp == QLatin1String("D_NUM_REG"))
            panell->PosaCaption(FormataImportMoneda(false, import).section(FormatRegionalActual().SeparadorDecimal, 0, 0));
        else
            panell->PosaCaption(FormataImportMoneda(true, import));
    }
}

// Gathers a book's texts in the form the rules expect; an index outside 0 to 3 gives an empty map.
// With IdNIF_FE at 1, EditorActiu340 disables the country, which is then left out here and not
// asked for; at 3 it is included and a blank one is refused with 36110. The prefix test covers
// PaisUE_OI as well. Typed edits go in whether enabled or not.
QVariantMap TTXMantenimentDeclaracio340MF::ValorsLlibre(int parLlibre) const
{
    QVariantMap valors;
    if (parLlibre < 0 || parLlibre > 3)
        return valors;
    const QString sufix = QLatin1String(cSufixos[std::size_t(parLlibre)]);
    for (const auto& [nom, edit] : Editors)
        if (nom.endsWith(sufix))
            valors.insert(nom, edit->text());
    // A country question that is not enabled is not asked for.
    for (const auto& [nom, preg] : Preguntes)
        if (nom.endsWith(sufix) && (preg->isEnabled() || !nom.startsWith(QLatin1String("Pais"))))
            valors.insert(nom, preg->Text());
    return valors;
}

// On a refusal, shows its text and moves the focus to the editor at fault. Both maps are searched
// because IdNIF, Pais and PaisUE are questions, while NoIVA, Tipus and IdD are typed edits.
bool TTXMantenimentDeclaracio340MF::ValidaRegistreReixa()
{
    QString editor;
    const int texte = ValidaRegistre340(LletraActiva(), ValorsLlibre(LletraActiva()), editor);
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtInformation, mbOK, 0, 100, mbdOK);
    if (auto it = Editors.find(editor); it != Editors.end())
        it->second->setFocus();
    else if (auto p = Preguntes.find(editor); p != Preguntes.end())
        p->second->PosaFocus();
    return false;
}

int TTXMantenimentDeclaracio340MF::DonaTexteConfirmacioReixa(int parTipus)
{
    return TexteConfirmacio340(LletraActiva(), parTipus);
}

// The book comes from the control's name, not from the active page. A name without a book suffix
// gives -1 and an empty map. parLliure is passed as true because the two editors that depend on
// it, D_LRBI_P and D_LRBI_R, are settled in DControlActiu.
bool TTXMantenimentDeclaracio340MF::ValidaEditorDetall(QWidget* parControl)
{
    if (!parControl)
        return true;
    const QString nom = parControl->objectName();
    return EditorActiu340(nom, ValorsLlibre(Llibre340(nom)), true);
}

// The base class's answer can be narrowed here but not widened: the two header editors also need a
// loaded return that has not been presented.
bool TTXMantenimentDeclaracio340MF::DControlActiu(QWidget* parControl)
{
    const bool base = TTXMantenimentDeclaracioAbsReixa::DControlActiu(parControl);
    if (parControl == D_LRBI_P || parControl == D_LRBI_R)
        return base && EditorActiu340(parControl->objectName(), {},
                                      Carregada() && !DeclaracioPresentada());
    return base;
}

// On a book page the base class does the work alone. On the summary page a loaded return loses
// just its own book rows; with none loaded, the rows go for the returns of the main period that
// EsborraLlibresPeriode340 selects.
bool TTXMantenimentDeclaracio340MF::CallBackPosaEnBlancCampsDeclaracio(QString& parError)
{
    if (PageControl->currentIndex() != 0)
        return TTXMantenimentDeclaracioAbsReixa::CallBackPosaEnBlancCampsDeclaracio(parError);
    // The books and the header's totals go in one transaction: a header left with its counts
    // over books already gone would be filed as it stands.
    DbConnection& connexio = ThreadPrincipal()->GetConnexioEmpresa();
    try {
        DbTransactionScope transaccio(connexio);
        // A blanked return's books would otherwise still be filed, numbers, NIFs and names.
        const bool esborrats = Carregada() && Logica()->Carregada()
                                   ? EsborraLlibres340(Logica()->Taula, parError)
                                   : EsborraLlibresPeriode340(connexio, TexteCodiPeriode(PeriodePrincipal()), parError);
        // The books go first: the deletion by period picks its rows by the headers' D_FECHA and
        // has to see them as they were before blanking. If either step fails, the function leaves
        // before Commit.
        if (!esborrats || !TTXMantenimentDeclaracioAbsReixa::CallBackPosaEnBlancCampsDeclaracio(parError))
            return false;
        transaccio.Commit();
    } catch (const EM72Error& error) {
        // A thrown engine error ends in the same way as a failed step, false with a message, so
        // the caller has one kind of failure to handle.
        parError = error.Missatge();
        return false;
    }
    return true;
}

void TTXMantenimentDeclaracio340MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    if (PageControl->currentIndex() == 0) {
        // The books are imported from the summary page only.
        return;
    }
    // Reached on the book pages alone. The base class has already run, so these values replace the
    // ones it set.
    parModificacions[tBoto2LinA].pTag = 36200;
    parModificacions[tBoto2LinB].pTag = 36201;
    parModificacions[tBoto2LinC].pTag = 36202;
    parModificacions[tBotoSUP].pTag = 36203;
    parModificacions[tBotoINS].pEnabled = false;
}

void InstallaDeclaracio340()
{
    InstallaImportacio340();
    RegistraEsborranyModel(QStringLiteral("340"), [] { return std::make_unique<tTXB340F>(); });
    // The importer gets the order of the records through this hook. A dialog result other than 1
    // gives nullopt, which cannot be mistaken for an answer.
    OnDemanaOrdre340() = []() -> std::optional<QString> {
        tM72Opcions respostes;
        if (ObreDialegTractament<tTXProcessosImportacioLedga340>(cTexte340TitolImportacio, 0, respostes, tM72Opcions())
            != 1)
            return std::nullopt;
        return respostes.fBuscaValorOpcio(QStringLiteral("Orden")).toString();
    };
    // The callback reads the shared pointer after the opening call, since that call is what
    // receives it and can set it.
    RegistraFinestraDeclaracio(QStringLiteral("340"), {cOperacioFinestra340, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio340MF,
                                                                                 cOperacioFinestra340);
                                                           return TXMantenimentDeclaracio340MF.data();
                                                       }});
}
