/*
 * Builds and drives the desktop window of the return: a summary tab with the header's boxes and
 * two grid pages, operations and rectifications, each with a detail panel. Controls are registered
 * by name in Editors and Preguntes, and those names tie the layout to validation, operator
 * repetition and focus. The rules themselves come from the functions without a window; the code
 * here gathers their input and shows their answer. LletraActiva() is -1 on the summary, 0 and 1 on
 * the pages, so adding 1 gives the page number used throughout. The last function registers
 * importer, draft and window with the program.
 */
#include "TX.Processos.Declaracio349.h"

#include "DBGrid.h"
#include "DeclarationDetailFrame.h"
#include "DeclarationGrid.h"
#include "DeclarationWindowRegistry.h"
#include "GridCellProperties.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Constants.Fonts.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ReturnGridPages.h"
#include "QuestionControl.h"
#include "TX.Informes.Declaracio349.Esborrany.h"
#include "TX.Processos.Declaracio349.Importacio.h"
#include "TX.Processos.Declaracio349_B.h"
#include "TX.Valida.NIFIVA.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QFont>
#include <QGridLayout>

// A QPointer goes back to null when the window is destroyed, so this never dangles.
QPointer<TTXMantenimentDeclaracio349MF> TXMantenimentDeclaracio349MF;

namespace {

const QColor cColor349(0x05, 0x7A, 0x05);  // 358917 in blue-green-red order

// Indexed by page number minus one, like cTitols, Reixa, TabSheet and PanellDetall.
const char* const cTaules[2] = {"TX349A", "TX349B"};
// The first title of each grid, for its R_PAIS column.
const int cTitols[2] = {35722, 35735};

// The grid's columns: the generated key (hidden, to find a row by it) and the fields from R_PAIS on.
QStringList CampsReixa(int parPagina)
{
    // The key must stay in column 0: CreaPagina hides that column and MostraFila searches it.
    QStringList camps{QStringLiteral("R_ID")};
    const int index = ThreadPrincipal()->QuinaTaulaEs(QLatin1String(cTaules[parPagina - 1]));
    // Without a definition of the table the grid keeps just its key column.
    if (index < 0)
        return camps;
    const tM72DefinicioCamps& def = *ThreadPrincipal()->Taules[index].DefCamps;
    // Turns true at R_PAIS and stays true, so the fields before it are skipped and the later ones
    // follow in table order, which the grid's titles depend on.
    bool visible = false;
    for (int k = 0; k < def.NumCampsNoExtra; ++k) {
        visible = visible || def.Items(k)->NomCamp == QLatin1String("R_PAIS");
        if (visible)
            camps << def.Items(k)->NomCamp;
    }
    return camps;
}

}  // namespace

// The pages come before the handlers, because the validators are attached to editors that
// CreaPagina puts in the maps. The tables are opened last, with the controls, handlers and
// required fields already in place.
TTXMantenimentDeclaracio349MF::TTXMantenimentDeclaracio349MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio349MF"));
    setWindowTitle(TextPrograma(35700));
    Declaracio = QStringLiteral("349");
    MarcGeneral->PosaColorMarc(cColor349);
    PosaBackEnd(new tTXMantenimentDeclaracioAbsMF_B(nullptr, Declaracio));
    PageControl->setTabText(0, TextPrograma(35701));
    CreaResum();
    CreaPagina(1);
    CreaPagina(2);
    // The community numbers: typed in capitals, the page's country prefix dropped, checked for the country.
    for (const auto& [editor, pais] : {std::pair{"NifComunitari", "PaisOpe"}, {"NifComunitariR", "PaisRec"}}) {
        Editors[QLatin1String(editor)]->Majuscules = true;
        // The country's control name is copied into the closure because the loop variable ends
        // with each pass; the literal it points to lasts for the whole program.
        Editors[QLatin1String(editor)]->OnValida = [this, pais = pais](tM72Edit* parSender, QString& parText, bool parMostrar) {
            // The country is read at validation time, so a later change of country applies to the
            // next check. With "FR" chosen, "FR123" is reduced to "123" before it is checked.
            const QString codi = Preguntes[QLatin1String(pais)]->Text().trimmed();
            parText = TreuPrefixPais349(parText, codi);
            return ValidaNIFIVAAmbAvis(parSender->text(), parText, codi, parMostrar ? 1 : 0);
        };
    }
    // A new row repeats the operator of the current one.
    connect(Boto2LinB, &QAbstractButton::pressed, this, [this] {
        // Qt emits pressed before clicked, so the operator is saved here while the editors still
        // show the current row. Clearing first prevents values of an earlier press, perhaps from
        // the other page, from being reused.
        fRepetits.clear();
        if (LletraActiva() == 0)
            fRepetits = {{"PaisOpe", Preguntes["PaisOpe"]->Text()}, {"NifComunitari", Editors["NifComunitari"]->text()},
                         {"NomOperacio", Editors["NomOperacio"]->text()}};
        else if (LletraActiva() == 1)
            fRepetits = {{"PaisRec", Preguntes["PaisRec"]->Text()}, {"NifComunitariR", Editors["NifComunitariR"]->text()},
                         {"NomRectificacio", Editors["NomRectificacio"]->text()}};
    });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] {
        // On the summary the same button starts the member-state check instead of adding a row.
        if (LletraActiva() < 0) {
            ComprovaEstatsMembres();
            return;
        }
        // The saved values are written only when the grid really is adding a row, so a refused
        // insertion leaves the existing record alone.
        if (fRepetits.isEmpty() || !ReixaActiva() || !ReixaActiva()->Afegint())
            return;
        // The saved names are control names: the country is found in Preguntes, the number and
        // name fall through to Editors.
        for (auto it = fRepetits.cbegin(); it != fRepetits.cend(); ++it) {
            if (auto p = Preguntes.find(it.key()); p != Preguntes.end())
                p->second->PosaText(it.value().toString());
            else
                Editors[it.key()]->setText(it.value().toString());
        }
        Editors[LletraActiva() == 0 ? QStringLiteral("NomOperacio") : QStringLiteral("NomRectificacio")]->setFocus();
    });
    TagLlistats = 10165;
    TagLlistaFitxa = 10218;
    CampsDetallValorObligatori = QStringLiteral("R_PAIS;R_NIF_COM;R_NOMBRE;R_CLAVE;R_EJERC;R_PERIOD");
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio349MF::~TTXMantenimentDeclaracio349MF() = default;

// Fills Resum, which MostraResultat later uses to show the figures. The user's edit font is
// applied when one is configured; otherwise the panels keep their own.
void TTXMantenimentDeclaracio349MF::CreaResum()
{
    CreaResumCaselles(PanellCaselles, cColor349, 35705,
                      {{"D_001", 35706}, {"D_002", 35707}, {"D_003", 35708}, {"D_004", 35709}}, Resum);
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty())
        for (auto& [camp, panell] : Resum)
            panell->setFont(QFont(GLOB()->EdicioFontName, GLOB()->EdicioFontSize));
}

// Page 1 becomes tab "A" and page 2 tab "B". The grid's columns come from the table definition,
// while the detail controls are listed by hand below; the frame is the Qt parent of both edits and
// question controls and so deletes them.
void TTXMantenimentDeclaracio349MF::CreaPagina(int parPagina)
{
    const QStringList camps = CampsReixa(parPagina);
    tDetallDeclaracioABS* frame =
        AfegeixReixa(QChar(u'A' + parPagina - 1), TextPrograma(parPagina == 1 ? 35702 : 35703), camps);
    std::vector<tM72GridPropietatsCelda> columnes;
    for (int c = 0; c < camps.size(); ++c) {
        tM72GridPropietatsCelda p;
        p.CampTaula = camps[c];
        p.Visible = c > 0;
        p.AmpladaPixelsForcada = c > 0 ? 0 : -1000;
        // Title texts are consecutive and follow the table's field order: on page 1 column 1 takes
        // 35722 and column 3 takes 35724. A field inserted after R_PAIS shifts the titles behind
        // it.
        p.TitolNumIdioma = c > 0 ? cTitols[parPagina - 1] + c - 1 : 0;
        // The operator's country and number can be sorted by; the name fills the grid.
        p.Ordenable = camps[c] == QLatin1String("R_PAIS") || camps[c] == QLatin1String("R_NIF_COM") ? tM72Co_Si
                                                                                                    : tM72Co_No;
        p.AmpladaAutomatica = camps[c] == QLatin1String("R_NOMBRE");
        PosaTipusCamp(p, QLatin1String(cTaules[parPagina - 1]));
        columnes.push_back(p);
    }
    PosaColumnesReixa(Reixa[parPagina - 1], columnes);
    // The options are read, extended and set again, so those the grid already had are kept.
    tM72DBGridOpcions opcions = Reixa[parPagina - 1]->Opcions();
    opcions.Posa(todbGrid_PermetOrdenarColumnes);
    Reixa[parPagina - 1]->PosaOpcions(opcions);
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    int fila = 0, columna = 0;
    // Lays out three label and control pairs per line over six columns. The line breaks when the
    // next control arrives, not after the third, so page 1 places three controls on row 0 and two
    // on row 1.
    const auto posa = [&](QWidget* parControl, int parTexte) {
        if (columna == 3) {
            ++fila;
            columna = 0;
        }
        g->addWidget(EtiquetaDetall(frame, TextPrograma(parTexte), false, parControl), fila, columna * 2);
        g->addWidget(parControl, fila, columna * 2 + 1);
        ++columna;
    };
    // Creates an edit bound to a table field and files it under its name. That name must match the
    // one ValidaRegistre349 reads and returns, or the check would see a blank field and the focus
    // would find no control.
    const auto edit = [&](const QString& parNom, const char* parCamp, tM72TipusDada parTipus, int parLongitud) {
        auto* e = new tM72Edit(frame);
        e->setObjectName(parNom);
        e->CampTaula = QLatin1String(parCamp);
        e->PosaTipus(parTipus);
        if (parTipus == tMoneda)
            e->PosaLongitudDecimals(2);
        e->Longitud = parLongitud;
        e->setMaxLength(parLongitud);
        e->setProperty("Tag", 0);
        e->setFixedHeight(19);
        e->setMinimumWidth(60);
        Editors[parNom] = e;
        return e;
    };
    // The counterpart of edit for controls that choose from a list of values, filed in Preguntes;
    // a name belongs in one of the two maps, as the lookups try one and then the other.
    const auto pregunta = [&](const QString& parNom, const char* parCamp, tM72PregTipus parTipus) {
        auto* p = new tM72Preg(frame);
        p->setObjectName(parNom);
        p->PosaTipus(parTipus);
        p->PosaCampTaula(QLatin1String(parCamp));
        p->setProperty("Tag", 0);
        p->MostraValorQuanNotEnabled = true;
        p->setFixedHeight(19);
        Preguntes[parNom] = p;
        return p;
    };
    if (parPagina == 1) {
        posa(pregunta(QStringLiteral("PaisOpe"), "R_PAIS", tM72PregPaisUE), 35710);
        posa(edit(QStringLiteral("NifComunitari"), "R_NIF_COM", tCaracter, 15), 35711);
        Editors["NifComunitari"]->PosaTipusBoto(TbVerificar);
        posa(edit(QStringLiteral("NomOperacio"), "R_NOMBRE", tCaracter, 40), 35712);
        posa(pregunta(QStringLiteral("Clau"), "R_CLAVE", tM72PregTXDeclaracio349Clau), 35713);
        posa(edit(QStringLiteral("Operacions"), "R_IMPORTE", tMoneda, 14), 35714);
    } else {
        posa(pregunta(QStringLiteral("PaisRec"), "R_PAIS", tM72PregPaisUE), 35715);
        posa(edit(QStringLiteral("NifComunitariR"), "R_NIF_COM", tCaracter, 15), 35716);
        Editors["NifComunitariR"]->PosaTipusBoto(TbVerificar);
        posa(edit(QStringLiteral("NomRectificacio"), "R_NOMBRE", tCaracter, 40), 35717);
        posa(pregunta(QStringLiteral("ClauR"), "R_CLAVE", tM72PregTXDeclaracio349Clau), 35718);
        posa(edit(QStringLiteral("Exercici"), "R_EJERC", tNumericPositiu, 4), 35719);
        auto* periode = pregunta(QStringLiteral("Periode"), "R_PERIOD", tM72PregTXDeclaracio349Periodes);
        periode->PosaMostrarDescripcio(false);
        posa(periode, 35720);
        // Six controls have filled rows 0 and 1, but the line break in posa is still pending, so
        // the move to row 2 is made by hand. The amounts then go straight into columns 1 and 3,
        // with a single label in column 0.
        ++fila;
        columna = 0;
        g->addWidget(EtiquetaDetall(frame, TextPrograma(35721)), fila, 0);
        g->addWidget(edit(QStringLiteral("BaseRectificada"), "R_IMPORTE", tMoneda, 14), fila, 1);
        g->addWidget(edit(QStringLiteral("BaseAnterior"), "R_IMP_ANT", tMoneda, 14), fila, 3);
    }
    // Label columns are even and get 2 parts of the width, control columns 3.
    for (int c = 0; c < 6; ++c)
        g->setColumnStretch(c, c % 2 == 0 ? 2 : 3);
    // The empty row under the last one absorbs the spare height and keeps the controls together at
    // the top.
    g->setRowStretch(fila + 1, 1);
}

bool TTXMantenimentDeclaracio349MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula349(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio349MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    // With no return loaded a null table is passed, so the boxes are not fed from a record that is
    // not there. The base class goes first and the boxes follow.
    MostraResumCaselles(Resum, Estat() != etBuit && Logica()->Carregada() ? &Logica()->Taula : nullptr);
}

// The summary, page 0, has no detail panel and gives an empty map; the check also keeps the index
// into PanellDetall within its two entries.
QVariantMap TTXMantenimentDeclaracio349MF::ValorsPagina(int parPagina) const
{
    return parPagina >= 1 && parPagina <= 2 ? ValorsEditorsDetall(PanellDetall[parPagina - 1]) : QVariantMap();
}

// Returning false refuses the record and puts the focus on the offending control. A blank country
// is refused without a message, the focus being the only sign.
bool TTXMantenimentDeclaracio349MF::ValidaRegistreReixa()
{
    QString editor;
    const int pagina = LletraActiva() + 1;
    const int texte = ValidaRegistre349(pagina, ValorsPagina(pagina), editor);
    if (texte == 0)
        return true;
    if (texte != cRefusa349SenseMissatge)
        MissatgeDlgNum(texte, mtInformation, mbOK, 0, 100, mbdOK);
    // The name may belong to either map: "NifComunitari" is an edit, "PaisOpe" a question control.
    if (auto it = Editors.find(editor); it != Editors.end())
        it->second->setFocus();
    else if (auto p = Preguntes.find(editor); p != Preguntes.end())
        p->second->PosaFocus();
    return false;
}

// On the summary the page number is 0 and so is the text.
int TTXMantenimentDeclaracio349MF::DonaTexteConfirmacioReixa(int parTipus)
{
    return TexteConfirmacio349(LletraActiva() + 1, parTipus);
}

// The tab is changed first because ReixaActiva() and the loading of the detail work on the active
// page. An id of 0, from an empty table, skips the search and just opens the page.
void TTXMantenimentDeclaracio349MF::MostraFila(int parPagina, qint64 parId)
{
    PageControl->setCurrentWidget(TabSheet[parPagina - 1]);
    tM72DBGrid* reixa = Reixa[parPagina - 1];
    // Column 0 is the hidden R_ID. The grid's cursor and the page's own row are separate, so the
    // found row is handed over to the page as well.
    if (parId > 0 && reixa->Localitza(0, parId)) {
        reixa->CentraView();
        ReixaActiva()->PosaFila(reixa->Row());
    }
    // A visible panel is left as it is; a hidden one has to be loaded before its country control
    // can take the focus.
    if (!PanellDetall[parPagina - 1]->isVisible())
        CarregaDetallRegistreReixa();
    tM72Preg* pais = Preguntes[parPagina == 1 ? QStringLiteral("PaisOpe") : QStringLiteral("PaisRec")];
    // Into the detail for correction.
    if (pais->isVisible() && pais->isEnabled())
        pais->PosaFocus();
}

// Looks through operations before rectifications and stops at the first finding, so the user
// corrects one row and presses again. An empty table also counts as a finding and opens its page;
// the closing message needs rows in both tables, with a member state in each.
void TTXMantenimentDeclaracio349MF::ComprovaEstatsMembres()
{
    if (!Logica()->Carregada())
        return;
    DbConnection& c = *Logica()->Taula.Connection;
    const int empresa = Logica()->EmpresaActual();
    const QString periode = TexteCodiPeriode(Logica()->PeriodeActual());
    const int numero = Logica()->NumeroActual();
    for (int pagina = 1; pagina <= 2; ++pagina)
        if (const auto id = PrimeraFilaForaUE349(c, QLatin1String(cTaules[pagina - 1]), empresa, periode, numero)) {
            MostraFila(pagina, *id);
            return;
        }
    MissatgeDlgNum(cTexte349EstatsCorrectes, mtInformation, mbOK, 0, 35700, mbdOK);
}

// Runs after the base class and adjusts its decisions, so the base call must stay first. Button A
// can only lose its enabling here, on the two pages; button B changes role between summary and
// pages.
void TTXMantenimentDeclaracio349MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    const int pagina = LletraActiva() + 1;
    parModificacions[tBoto2LinA].pEnabled = parModificacions[tBoto2LinA].pEnabled && pagina == 0;
    if (pagina == 0) {
        // The member-state check is offered when a return is loaded and the position is
        // poMRBotons. The early return leaves the remaining buttons as the base class set them.
        parModificacions[tBoto2LinB].pEnabled = Posicio() == poMRBotons && Carregada();
        parModificacions[tBoto2LinB].pTag = 35727;
        return;
    }
    parModificacions[tBoto2LinB].pTag = pagina == 1 ? 35728 : 35730;
    parModificacions[tBoto2LinC].pTag = 35729;
    parModificacions[tBoto2LinD].pTag = 35731;
    parModificacions[tBotoSUP].pTag = 35734;
    parModificacions[tBotoINS].pEnabled = false;
}

// The draft and window are registered as factories, so nothing is built until one is requested.
// The window factory opens through the global pointer and then returns what that pointer holds.
void InstallaDeclaracio349()
{
    InstallaImportacio349();
    RegistraEsborranyModel(QStringLiteral("349"), [] { return std::make_unique<tTXB349F>(); });
    RegistraFinestraDeclaracio(QStringLiteral("349"), {cOperacioFinestra349, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio349MF,
                                                                                 cOperacioFinestra349);
                                                           return TXMantenimentDeclaracio349MF.data();
                                                       }});
}
