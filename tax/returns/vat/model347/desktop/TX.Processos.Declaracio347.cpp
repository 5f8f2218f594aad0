/*
 * Builds the window of model 347 with its summary boxes, grid A of declared parties and grid B of
 * properties, and attaches the checks that run while a row is edited. The Nou/Nova helpers file
 * each editor by name in shared maps; validators, row checks and focus handling find them there,
 * so the pages must exist before PosaValidadors runs. Page values travel as a name-to-text map to
 * rule functions such as ValidaRegistre347, where text number 0 means accepted. Pages count as
 * LletraActiva() + 1: 1 is grid A, 2 is grid B and 0 is neither.
 */
#include "TX.Processos.Declaracio347.h"

#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DeclarationDetailFrame.h"
#include "DeclarationGrid.h"
#include "DeclarationWindowRegistry.h"
#include "FilingRecordHelpers.h"
#include "GridCellProperties.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ReturnGridPages.h"
#include "QuestionControl.h"
#include "TX.Informes.Declaracio347.Esborrany.h"
#include "TX.Processos.Declaracio347.Importacio.h"
#include "TX.Processos.Declaracio347_B.h"
#include "TX.Valida.NIF.h"
#include "TX.Valida.RefCadastral.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

// A QPointer turns null by itself when the window is destroyed, so code reading it later gets null
// and not a dangling address.
QPointer<TTXMantenimentDeclaracio347MF> TXMantenimentDeclaracio347MF;

namespace {

// In that order red is the lowest byte: 128 + 64 * 256 = 16512, with blue adding 0.
const QColor cColor347(128, 64, 0);  // 16512 in blue-green-red order
const QColor cFonsEmpresa347(255, 228, 202);  // 13296895 in blue-green-red order

// These are headings and also name suffixes: "1T" yields the editor Operacions1T and the field
// R_IMP1T. Changing a text here would break the lookups by name in PosaValidadors.
const char* const cQuarters[4] = {"1T", "2T", "3T", "4T"};

// The grid's columns: their fields, titles and forced widths.
struct tColumna {
    const char* Camp;
    int Titol;
    int Amplada;
    bool OcupaRestant = false;  // takes the width the other columns leave
};

std::vector<tColumna> ColumnesA()
{
    // Titles are numbered by position from 31817: R_NIF_DEC gets 31817, R_NOMBRE 31819 and the
    // last, R_IMPTI4T, 31840. Inserting or moving an entry shifts the title of those that follow,
    // so the language texts must keep the same order.
    static const std::pair<const char*, int> camps[] = {
        {"R_NIF_DEC", 0},  {"R_NIF_REP", 0},  {"R_NOMBRE", 0},   {"R_PROVIN", 29}, {"R_PAIS", 42},    {"R_CLAVE", 18},
        {"R_OPE_SEG", 44}, {"R_ARR_LOC", 31}, {"R_IVA_CAJ", 61}, {"R_OPE_ISP", 40}, {"R_REG_ADU", 0},  {"R_IMP_MET", 0},
        {"R_EJERC", 60},   {"R_IMP_CAJ", 0},  {"R_IMPORTE", 0},  {"R_IMP_TRI", 0},  {"R_IMP1T", 0},    {"R_IMP2T", 0},
        {"R_IMP3T", 0},    {"R_IMP4T", 0},    {"R_IMPTI1T", 0},  {"R_IMPTI2T", 0},  {"R_IMPTI3T", 0},  {"R_IMPTI4T", 0}};
    std::vector<tColumna> c;
    int k = 0;
    for (const auto& [camp, amplada] : camps)
        c.push_back({camp, 31817 + k++, amplada});
    return c;
}

std::vector<tColumna> ColumnesB()
{
    // Titles are written out here because they do not follow the column order: R_SITUACIO with
    // 31854 stands before R_REF_CAT with 31853. The name column takes the width left over.
    return {{"R_NIF_DEC", 31849, 0}, {"R_NIF_REP", 31850, 0}, {"R_NOMBRE", 31851, 0, true}, {"R_IMPORTE", 31852, 0},
            {"R_SITUACIO", 31854, 16}, {"R_REF_CAT", 31853, 0}, {"R_COD_MU", 31855, 50}, {"R_PROVIN", 31856, 30}};
}

QStringList Camps(const std::vector<tColumna>& parColumnes)
{
    // The field list comes from the same source as the column descriptions, so the nth field and
    // the nth column cannot drift apart.
    QStringList camps;
    for (const tColumna& c : parColumnes)
        camps << QLatin1String(c.Camp);
    return camps;
}

// The cells take the field's type from the table definition.
void PosaColumnes(tM72DBGrid* parReixa, const QString& parTaula, const std::vector<tColumna>& parColumnes)
{
    std::vector<tM72GridPropietatsCelda> columnes;
    for (const tColumna& c : parColumnes) {
        tM72GridPropietatsCelda p;
        p.CampTaula = QLatin1String(c.Camp);
        p.Visible = true;
        p.TitolNumIdioma = c.Titol;
        p.AmpladaPixelsForcada = c.Amplada;
        p.AmpladaAutomatica = c.OcupaRestant;
        // Must come after CampTaula is set, since the definition is looked up by that field name.
        PosaTipusCamp(p, parTaula);
        columnes.push_back(p);
    }
    PosaColumnesReixa(parReixa, columnes);
}

}  // namespace

QStringList CampsReixa347A()
{
    return Camps(ColumnesA());
}

QStringList CampsReixa347B()
{
    return Camps(ColumnesB());
}

TTXMantenimentDeclaracio347MF::TTXMantenimentDeclaracio347MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio347MF"));
    setWindowTitle(TextPrograma(31800));
    Declaracio = QStringLiteral("347");
    MarcGeneral->PosaColorMarc(cColor347);
    // Declaracio has to be set before this line, as the back end receives it in its constructor.
    PosaBackEnd(new tTXMantenimentDeclaracioAbsMF_B(nullptr, Declaracio));
    PageControl->setTabText(0, TextPrograma(31801));
    CreaResum();
    // Grid A is added before grid B: the two methods then address their grids as Reixa[0] and
    // Reixa[1], and ValorsPagina relies on the same order for the panels.
    CreaDeclarats(CampsReixa347A());
    CreaImmobles(CampsReixa347B());
    // Needs both pages complete. It reads the maps with operator[], which inserts a null pointer
    // for a missing name, and that pointer would be dereferenced at once.
    PosaValidadors();
    TagLlistats = 10159;
    TagLlistaFitxa = 10170;
    // One list serves both grids: R_CLAVE exists only among the columns of A and R_SITUACIO only
    // among those of B.
    CampsDetallValorObligatori = QStringLiteral("R_NIF_DEC;R_NOMBRE;R_CLAVE;R_PROVIN;R_SITUACIO");
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio347MF::~TTXMantenimentDeclaracio347MF() = default;

void TTXMantenimentDeclaracio347MF::CreaResum()
{
    // The order of the pairs gives the boxes their numbers, D_001 as [01] through D_004 as [04].
    CreaResumCaselles(PanellCaselles, cColor347, 31805,
                      {{"D_001", 31806}, {"D_002", 31807}, {"D_003", 31808}, {"D_004", 31809}}, Resum);
}

// Makes an edit and files it in Editors under parNom. Both pages share that map, so names must be
// unique across them; a repeated one would replace the earlier entry. The minimum width is 80 for
// money and otherwise 50 + 7 per character up to 120: length 3 gives 71, length 9 gives 113, and
// from length 10 on it stays at 120.
tM72Edit* TTXMantenimentDeclaracio347MF::NouEdit(QWidget* parPare, const char* parNom, const char* parCamp,
                                                 tM72TipusDada parTipus, int parLongitud)
{
    auto* e = new tM72Edit(parPare);
    e->setObjectName(QLatin1String(parNom));
    e->CampTaula = QLatin1String(parCamp);
    e->PosaTipus(parTipus);
    if (parTipus == tMoneda)
        e->PosaLongitudDecimals(2);
    e->Longitud = parLongitud;
    e->setMaxLength(parLongitud);
    e->setProperty("Tag", 0);
    e->setFixedHeight(19);
    // Room for the characters of short fields; long ones share what is left.
    e->setMinimumWidth(parTipus == tMoneda ? 80 : std::min(50 + 7 * parLongitud, 120));
    Editors[e->objectName()] = e;
    return e;
}

// Counterpart of NouEdit for questions, filed in Preguntes. EnfocaEditor looks in Editors first,
// so a question must not share its name with an edit.
tM72Preg* TTXMantenimentDeclaracio347MF::NovaPregunta(QWidget* parPare, const char* parNom, const char* parCamp,
                                                      tM72PregTipus parTipus)
{
    auto* p = new tM72Preg(parPare);
    p->setObjectName(QLatin1String(parNom));
    p->PosaTipus(parTipus);
    p->PosaCampTaula(QLatin1String(parCamp));
    p->setProperty("Tag", 0);
    p->MostraValorQuanNotEnabled = true;
    p->setFixedHeight(19);
    p->setMinimumWidth(150);
    Preguntes[p->objectName()] = p;
    return p;
}

tM72CheckBox* TTXMantenimentDeclaracio347MF::NovaMarca(QWidget* parPare, const char* parNom, const char* parCamp,
                                                       int parTexte)
{
    auto* c = new tM72CheckBox(parPare);
    c->setObjectName(QLatin1String(parNom));
    c->CampTaula = QLatin1String(parCamp);
    // ValorsEditorsDetall returns these two values as they stand, so the rules that read the page
    // see "X" or a single blank, not an empty text.
    c->ItemFitxerValorChecked = QStringLiteral("X");
    c->ItemFitxerValorNoChecked = QStringLiteral(" ");
    c->PosaCaption(TextPrograma(parTexte));
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(c->Caption()) + 26);
    c->setProperty("Tag", 0);
    c->setMinimumHeight(19);
    connect(c, &tM72CheckBox::OnCheckedChanged, this, [this] {
        // A toggle counts as an edit of the row, so the active grid, if there is one, enters
        // modification first. The editors are then reconsidered, because the marks are among the
        // values EditorActiu347 receives.
        if (ReixaActiva())
            ReixaActiva()->ComencaModificacio();
        ActivaEditorsDetall();
    });
    Marques[c->objectName()] = c;
    return c;
}

void TTXMantenimentDeclaracio347MF::CreaDeclarats(const QStringList& parCamps)
{
    // Has to run first: the grid, the number and name control and the detail panel used below at
    // index 0 are available only after it.
    tDetallDeclaracioABS* frame = AfegeixReixa(u'A', TextPrograma(31802), parCamps);
    PosaColumnes(Reixa[0], QStringLiteral("TX347A"), ColumnesA());
    Reixa[0]->PosaMostraScrollBarHoritzontal(true);
    NumeroNom[0]->UsarColorsIndicats = true;
    NumeroNom[0]->PosaColorMarc(cColor347);
    NumeroNom[0]->Color = cFonsEmpresa347;
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    // Puts the label in parColumna and the control in the next column, with parAmple counting only
    // the control's columns. NomDeclarat at column 3 with width 2 has its label in 3 and its edit
    // in 4 and 5.
    const auto posa = [&](QWidget* parControl, int parTexte, int parFila, int parColumna, int parAmple = 1) {
        g->addWidget(EtiquetaDetall(frame, TextPrograma(parTexte), false, parControl), parFila, parColumna);
        g->addWidget(parControl, parFila, parColumna + 1, 1, parAmple);
    };
    // Columns: 0 labels, 1-5 the quarters and the total, 6 a gap, 7-8 the further data.
    posa(NouEdit(frame, "NifDeclarat", "R_NIF_DEC", tCaracter, 15), 31894, 0, 0, 2);
    posa(NouEdit(frame, "NomDeclarat", "R_NOMBRE", tCaracter, 40), 31896, 0, 3, 2);
    posa(NovaPregunta(frame, "Clau", "R_CLAVE", tM72PregTXDeclaracio347Clau), 31895, 0, 7);
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31897), true), 1, 0);
    for (int t = 0; t < 4; ++t)
        g->addWidget(EtiquetaDetall(frame, QLatin1String(cQuarters[t])), 1, 1 + t, Qt::AlignCenter);
    g->addWidget(EtiquetaDetall(frame, QStringLiteral("TOTAL")), 1, 5, Qt::AlignCenter);
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31904), true), 1, 7, 1, 2);
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31898)), 2, 0);
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31903)), 3, 0);
    for (int t = 0; t < 4; ++t) {
        // The joined names are temporaries that end with the statement, so NouEdit must copy the
        // texts and not keep the pointers. For the first quarter they are Operacions1T and
        // R_IMP1T, in row 2, column 1.
        const QByteArray q(cQuarters[t]);
        g->addWidget(NouEdit(frame, ("Operacions" + q).constData(), ("R_IMP" + q).constData(), tMoneda, 14), 2, 1 + t);
        g->addWidget(NouEdit(frame, ("Transmissions" + q).constData(), ("R_IMPTI" + q).constData(), tMoneda, 14), 3,
                     1 + t);
    }
    g->addWidget(NouEdit(frame, "Operacions", "R_IMPORTE", tMoneda, 14), 2, 5);
    g->addWidget(NouEdit(frame, "Transmissions", "R_IMP_TRI", tMoneda, 14), 3, 5);
    posa(NouEdit(frame, "Metalic", "R_IMP_MET", tMoneda, 14), 31901, 4, 0);
    posa(NouEdit(frame, "Exercici", "R_EJERC", tNumericPositiu, 4), 31902, 4, 2);
    g->addWidget(NouEdit(frame, "IvaCaixa", "R_IMP_CAJ", tMoneda, 14), 5, 5);
    // The edit is created on the line before because the label takes it from the map as its buddy.
    // The label spans columns 2 to 4, aligned right against the edit in column 5.
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31908), false, Editors["IvaCaixa"]), 5, 2, 1, 3, Qt::AlignRight);
    posa(NouEdit(frame, "NifRepresDec", "R_NIF_REP", tCaracter, 9), 31905, 2, 7);
    posa(NovaPregunta(frame, "ProvinDec", "R_PROVIN", tM72PregProvinciesAmbNoResident), 31906, 3, 7);
    posa(NovaPregunta(frame, "PaisDec", "R_PAIS", tM72PregTXPaisISO), 31907, 4, 7);
    // Undoes for the country what NovaPregunta sets for every question.
    Preguntes["PaisDec"]->MostraValorQuanNotEnabled = false;
    for (const char* nif : {"NifDeclarat", "NifRepresDec"}) {
        Editors[nif]->PosaTipusBoto(TbVerificarNif);
        Editors[nif]->Majuscules = true;
    }
    // The marks get a layout of their own across all nine columns, so the lengths of their
    // captions do not dictate the widths of the editor columns above.
    auto* marques = new QHBoxLayout;
    marques->setSpacing(18);
    marques->addWidget(NovaMarca(frame, "OperacioAsseg", "R_OPE_SEG", 31899));
    marques->addWidget(NovaMarca(frame, "ArrendLocal", "R_ARR_LOC", 31900));
    marques->addWidget(NovaMarca(frame, "OpIvaCaixa", "R_IVA_CAJ", 31909));
    marques->addWidget(NovaMarca(frame, "OpISP", "R_OPE_ISP", 31910));
    marques->addWidget(NovaMarca(frame, "OpNoAduaner", "R_REG_ADU", 31911));
    marques->addStretch(1);
    g->addLayout(marques, 6, 0, 1, 9);
    g->setColumnMinimumWidth(6, 10);
    // Seven lines of editors: more than the base's panel.
    PanellDetall[0]->setMinimumHeight(190);
    for (int c = 1; c <= 5; ++c)
        g->setColumnStretch(c, 2);
    g->setColumnStretch(8, 3);
}

void TTXMantenimentDeclaracio347MF::CreaImmobles(const QStringList& parCamps)
{
    tDetallDeclaracioABS* frame = AfegeixReixa(u'B', TextPrograma(31803), parCamps);
    PosaColumnes(Reixa[1], QStringLiteral("TX347B"), ColumnesB());
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    int fila = 0, columna = 0;
    // Label and editor by pairs of grid columns, four pairs a line.
    const auto posa = [&](QWidget* parControl, int parTexte, int parAmple = 1) {
        // Starts a new line when the control does not fit in the four slots. The first line takes
        // 1 + 2 + 1 slots, so NifRepresImmo opens the next; after Situacio three are used, and
        // RefCadastral, which needs two, moves down as well.
        if (columna + parAmple > 4) {
            ++fila;
            columna = 0;
        }
        tM72Label* l = EtiquetaDetall(frame, TextPrograma(parTexte), false, parControl);
        l->setWordWrap(true);
        g->addWidget(l, fila, columna * 2);
        // A control of n slots covers 2n - 1 grid columns, since it also takes the label columns
        // in between: width 2 gives 3 columns.
        g->addWidget(parControl, fila, columna * 2 + 1, 1, parAmple * 2 - 1);
        columna += parAmple;
    };
    posa(NouEdit(frame, "NifArrendatari", "R_NIF_DEC", tCaracter, 9), 31916);
    posa(NouEdit(frame, "Arrendatari", "R_NOMBRE", tCaracter, 40), 31918, 2);
    posa(NouEdit(frame, "Immobles", "R_IMPORTE", tMoneda, 14), 31919);
    posa(NouEdit(frame, "NifRepresImmo", "R_NIF_REP", tCaracter, 9), 31917);
    posa(NovaPregunta(frame, "Situacio", "R_SITUACIO", tM72PregTXDeclaracio347Situacio), 31921, 2);
    posa(NouEdit(frame, "RefCadastral", "R_REF_CAT", tCaracter, 25), 31920, 2);
    for (const char* nif : {"NifArrendatari", "NifRepresImmo"}) {
        Editors[nif]->PosaTipusBoto(TbVerificarNif);
        Editors[nif]->Majuscules = true;
    }
    Editors["RefCadastral"]->PosaTipusBoto(TbVerificar);
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31922), true, Editors["NifArrendatari"]), ++fila, 0, 1, 8);
    ++fila;
    columna = 0;
    posa(NouEdit(frame, "TipVia", "R_V_TIPO", tCaracter, 5), 31923);
    posa(NouEdit(frame, "NomVia", "R_V_NOM", tCaracter, 30), 31924, 2);
    posa(NouEdit(frame, "TipNum", "R_V_TNUM", tCaracter, 3), 31925);
    posa(NouEdit(frame, "NumCasa", "R_V_NUMERO", tNumericPositiu, 5), 31926);
    posa(NouEdit(frame, "CalifN", "R_V_CNUM", tCaracter, 3), 31927);
    posa(NouEdit(frame, "Bloc", "R_V_BLOQUE", tCaracter, 3), 31928);
    posa(NouEdit(frame, "Portal", "R_V_PORTAL", tCaracter, 3), 31929);
    posa(NouEdit(frame, "Escala", "R_V_ESCAL", tCaracter, 3), 31930);
    posa(NouEdit(frame, "Pis", "R_V_PISO", tCaracter, 3), 31931);
    posa(NouEdit(frame, "Porta", "R_V_PUERTA", tCaracter, 3), 31932);
    posa(NouEdit(frame, "ComplDom", "R_V_COMPL", tCaracter, 20), 31933);
    posa(NouEdit(frame, "Localitat", "R_LOCALID", tCaracter, 24), 31934, 2);
    // The municipality's name and, beside it, its code.
    auto* municipi = new QHBoxLayout;
    municipi->setSpacing(4);
    municipi->addWidget(NouEdit(frame, "Municipi", "R_MUNICIP", tCaracter, 24), 3);
    tM72Preg* codi = NovaPregunta(frame, "CodMun", "R_COD_MU", tM72PregMunicipis);
    // The description is switched off because the municipality's name has its own edit beside the
    // code.
    codi->PosaMostrarDescripcio(false);
    codi->setMinimumWidth(70);
    municipi->addWidget(codi, 1);
    // Placed by hand because two controls share one position. There is no test for a full line
    // here: it relies on Localitat having just used slots 0 and 1. Adding 2 to columna afterwards
    // keeps posa in step, so ProvinImm starts a new line.
    g->addWidget(EtiquetaDetall(frame, TextPrograma(31935), false, Editors["Municipi"]), fila, columna * 2);
    g->addLayout(municipi, fila, columna * 2 + 1, 1, 3);
    columna += 2;
    posa(NovaPregunta(frame, "ProvinImm", "R_PROVIN", tM72PregProvincies), 31936, 2);
    posa(NouEdit(frame, "CPostal", "R_CP", tCaracter, 5), 31937);
    for (int c = 0; c < 8; ++c) {
        // Even columns hold labels with a fixed minimum and no stretch; odd ones hold editors and
        // share the remaining width equally.
        g->setColumnStretch(c, c % 2 == 0 ? 0 : 1);
        if (c % 2 == 0)
            g->setColumnMinimumWidth(c, 120);
    }
}

int TTXMantenimentDeclaracio347MF::ExerciciActual() const
{
    // Gives 0 without a main context, and also when the stored year is not a number.
    return ThreadPrincipal() ? ThreadPrincipal()->Exercici().toInt() : 0;
}

// Attaches the OnValida handlers. Each returns whether the text is accepted, may rewrite it
// through the parText reference, and gets in parMostrar whether messages may be shown. The editor
// may still hold the old text while its handler runs, so the new value is taken from parText and
// the other values from their editors.
void TTXMantenimentDeclaracio347MF::PosaValidadors()
{
    // Returns false in both cases, so a handler can return its result directly as a rejection; the
    // message itself depends on parMostrar.
    const auto avisa = [](int parTexte, bool parMostrar) {
        if (parMostrar)
            MissatgeDlgNum(parTexte, mtWarning, mbOK, 0, 100, mbdOK);
        return false;
    };
    // Makes a handler for one NIF edit. parRepresentant names the representative's edit to clear,
    // or is null for the representatives themselves. Only the pointer is captured, so it must be a
    // string literal, which outlives the handler.
    const auto nif = [this](const char* parRepresentant) {
        return [this, parRepresentant](tM72Edit* parSender, QString& parText, bool parMostrar) {
            // An empty NIF passes here; R_NIF_DEC is among the required fields named in the
            // constructor.
            if (parText.trimmed().isEmpty())
                return true;
            if (!ValidaNIFAmbConfirmacio(parSender->text(), parText, parMostrar))
                return false;
            // A legal person is declared without a representative.
            if (parRepresentant && !EsNIFPersonaFisica(parText))
                Editors[QLatin1String(parRepresentant)]->setText(QString());
            return true;
        };
    };
    Editors["NifDeclarat"]->OnValida = nif("NifRepresDec");
    Editors["NifArrendatari"]->OnValida = nif("NifRepresImmo");
    Editors["NifRepresDec"]->OnValida = nif(nullptr);
    Editors["NifRepresImmo"]->OnValida = nif(nullptr);
    Editors["RefCadastral"]->OnValida = [](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return parText.trimmed().isEmpty() || ValidaReferenciaCadastral(parSender->text(), parText, parMostrar);
    };
    // Never rejects; it only replaces the text by what CodiPostal347 returns.
    Editors["CPostal"]->OnValida = [](tM72Edit*, QString& parText, bool) {
        parText = CodiPostal347(parText);
        return true;
    };
    Preguntes["ProvinDec"]->OnValida = [this](QObject*, QString& parText, bool) {
        // The country is kept only with province code 99. Any other code clears it, and so does an
        // empty or non-numeric text, which converts to 0.
        if (parText.trimmed().toInt() != 99)
            Preguntes["PaisDec"]->PosaText(QString());
        return true;
    };
    const auto exerciciAutomatic = [this](const Money& parOperacions, const Money& parMetalic) {
        // An empty result leaves the year in the editor as it is; only a returned value overwrites
        // it.
        if (const auto exercici = ExerciciAutomatic347(parOperacions, parMetalic, ExerciciActual()))
            Editors["Exercici"]->setText(*exercici);
    };
    Editors["Exercici"]->OnValida = [this, avisa](tM72Edit*, QString& parText, bool parMostrar) {
        const int texte = ValidaExercici347(parText, ExerciciActual());
        return texte == 0 || avisa(texte, parMostrar);
    };
    Editors["Metalic"]->OnValida = [this, avisa, exerciciAutomatic](tM72Edit*, QString& parText, bool parMostrar) {
        const Money metalic = TexteAMoneda(parText);
        const int texte = ValidaMetalic347(metalic);
        if (texte != 0)
            return avisa(texte, parMostrar);
        // The year is worked out from cash only once there is a total of operations. The handler
        // of Operacions makes the same call from the other side, so the order in which the two
        // amounts are typed does not matter.
        const Money operacions = Editors["Operacions"]->TextAsCurrency();
        if (!operacions.isZero())
            exerciciAutomatic(operacions, metalic);
        return true;
    };
    Editors["Operacions"]->OnValida = [this, exerciciAutomatic](tM72Edit*, QString& parText, bool) {
        exerciciAutomatic(TexteAMoneda(parText), Editors["Metalic"]->TextAsCurrency());
        return true;
    };
    for (const char* total : {"Operacions", "Transmissions"})
        for (const char* t : cQuarters) {
            const QString nom = QLatin1String(total) + QLatin1String(t);
            Editors[nom]->OnValida = [this, total, nom](tM72Edit*, QString& parText, bool) {
                // The total is summed afresh from the four quarters, with parText for the one
                // being edited. If 1T changes to 100 while 2T holds 50 and the others 0, the total
                // becomes 150,00. This overwrites whatever was typed in the total.
                Money suma;
                for (const char* q : cQuarters) {
                    const QString altre = QLatin1String(total) + QLatin1String(q);
                    suma += altre == nom ? TexteAMoneda(parText) : Editors[altre]->TextAsCurrency();
                }
                Editors[QLatin1String(total)]->setText(FormataImportMoneda(true, suma));
                return true;
            };
        }
    // A new row repeats the party of the current one: kept when the add button is pressed,
    // put back once the base has blanked the detail.
    connect(Boto2LinB, &QAbstractButton::pressed, this, [this] {
        // Emptied on each press so that no party from an earlier row is carried over. Outside the
        // two grids the list of names is empty, and the click handler then returns at once.
        fRepetits.clear();
        const int pagina = LletraActiva() + 1;
        const QStringList noms = pagina == 1   ? QStringList{"NifDeclarat", "NomDeclarat", "NifRepresDec"}
                                 : pagina == 2 ? QStringList{"NifArrendatari", "NifRepresImmo", "Arrendatari"}
                                               : QStringList{};
        for (const QString& nom : noms)
            fRepetits.insert(nom, Editors[nom]->text());
    });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] {
        // Qt emits pressed before clicked, so the kept values are ready by now. They are put back
        // only if the grid really is adding a row; otherwise they would overwrite an existing one.
        if (fRepetits.isEmpty() || !ReixaActiva() || !ReixaActiva()->Afegint())
            return;
        for (auto it = fRepetits.cbegin(); it != fRepetits.cend(); ++it)
            Editors[it.key()]->setText(it.value().toString());
        // The texts were set from code, so the editors are reconsidered with the restored values
        // before the focus moves to the first one the user is likely to fill in.
        ActivaEditorsDetall();
        if (LletraActiva() == 0)
            Preguntes["Clau"]->PosaFocus();
        else
            Editors["Arrendatari"]->setFocus();
    });
}

bool TTXMantenimentDeclaracio347MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula347(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio347MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    // The table is passed only while the window is not empty and the logic has a return loaded;
    // otherwise the null pointer blanks the boxes.
    MostraResumCaselles(Resum, Estat() != etBuit && Logica()->Carregada() ? &Logica()->Taula : nullptr);
}

QVariantMap TTXMantenimentDeclaracio347MF::ValorsPagina(int parPagina) const
{
    // Pages count from 1 and panels from 0. Any other page, such as the summary's 0, gives an
    // empty map.
    return parPagina >= 1 && parPagina <= 2 ? ValorsEditorsDetall(PanellDetall[parPagina - 1]) : QVariantMap();
}

void TTXMantenimentDeclaracio347MF::EnfocaEditor(const QString& parNom)
{
    // Edits are searched first, then questions. Check boxes are not searched, and an unknown or
    // empty name leaves the focus where it is.
    if (auto it = Editors.find(parNom); it != Editors.end())
        it->second->setFocus();
    else if (auto p = Preguntes.find(parNom); p != Preguntes.end())
        p->second->PosaFocus();
}

bool TTXMantenimentDeclaracio347MF::ValidaRegistreReixa()
{
    QString editor;
    const int pagina = LletraActiva() + 1;
    // ValidaRegistre347 reports through the last argument which editor is at fault. That name must
    // match one given to NouEdit or NovaPregunta for the focus to move there.
    const int texte = ValidaRegistre347(pagina, ValorsPagina(pagina), AfegintRegistreaReixa(), editor);
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtInformation, mbOK, 0, 100, mbdOK);
    EnfocaEditor(editor);
    return false;
}

int TTXMantenimentDeclaracio347MF::DonaTexteConfirmacioReixa(int parTipus)
{
    return TexteConfirmacio347(LletraActiva() + 1, parTipus);
}

bool TTXMantenimentDeclaracio347MF::ValidaEditorDetall(QWidget* parControl)
{
    // Without a control there is nothing to disable, so the answer is true.
    if (!parControl)
        return true;
    // The page is derived from the panel that contains the control and not from the active tab, so
    // the right values are read even if the other tab is showing. A control outside the first
    // panel counts as page 2.
    const int pagina = PanellDetall[0] && PanellDetall[0]->isAncestorOf(parControl) ? 1 : 2;
    return EditorActiu347(parControl->objectName(), ValorsPagina(pagina),
                          Carregada() ? DonaValorCampEmpresa(QStringLiteral("E_NIF")).toString() : QString(),
                          ExerciciActual());
}

void TTXMantenimentDeclaracio347MF::BotoFINClick()
{
    // These notices apply to grid A alone and do not stop anything: after the last one is closed
    // the base method runs as usual.
    if (LletraActiva() == 0)
        for (int texte : AvisosGravacio347(ValorsPagina(1)))
            MissatgeDlgNum(texte, mtWarning, mbOK, 0, 100, mbdOK);
    TTXMantenimentDeclaracioAbsReixa::BotoFINClick();
}

void TTXMantenimentDeclaracio347MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base decides first and the lines below only adjust its result; called later, it could
    // overwrite them.
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    const int pagina = LletraActiva() + 1;
    // Can only narrow the base's decision: the button stays enabled outside the grids if the base
    // allowed it, and is disabled on both of them.
    parModificacions[tBoto2LinA].pEnabled = parModificacions[tBoto2LinA].pEnabled && pagina == 0;
    if (pagina == 0) {
        parModificacions[tBoto2LinB].pEnabled = false;
        return;
    }
    // Tags are set only on the grid pages, after the early return. This button differs by grid,
    // 31810 on A and 31812 on B, while the others share one number.
    parModificacions[tBoto2LinB].pTag = pagina == 1 ? 31810 : 31812;
    parModificacions[tBoto2LinC].pTag = 31811;
    parModificacions[tBoto2LinD].pTag = 31813;
    parModificacions[tBotoSUP].pTag = 31816;
    parModificacions[tBotoINS].pEnabled = false;
}

void InstallaDeclaracio347()
{
    InstallaImportacio347();
    RegistraEsborranyModel(QStringLiteral("347"), [] { return std::make_unique<tTXB347F>(); });
    // The function opens the window through the global pointer and then returns what that pointer
    // holds, so the caller gets null if no window exists afterwards.
    RegistraFinestraDeclaracio(QStringLiteral("347"), {cOperacioFinestra347, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio347MF,
                                                                                 cOperacioFinestra347);
                                                           return TXMantenimentDeclaracio347MF.data();
                                                       }});
}
