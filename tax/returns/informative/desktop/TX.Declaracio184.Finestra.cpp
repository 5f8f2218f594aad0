/*
 * Edits a model 184 return on an entity page and two grid pages, rents (index 0) and members
 * (index 1), each with a detail panel. Helper methods create the detail editors and register them
 * by object name: the prefix S or M tells the page, and the rest names the R_ column. Focus
 * changes are turned into fPosicio184, which picks the search code and limits strict validation to
 * the field holding the cursor. The row's key decides, through tables kept elsewhere, which
 * editors are enabled and how they are labelled. Accepting a row sends all its values and the
 * names of its enabled editors to one check per page.
 */
#include "TX.Declaracio184.Finestra.h"

#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "DeclarationDetailFrame.h"
#include "DeclarationGrid.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.Paisos.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TX.Declaracio184.h"
#include "TX.FinestresInformatives.h"
#include "TX.Importacio184.h"
#include "TX.Valida.NIF.h"
#include "TX.Valida.RefCadastral.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

QPointer<TTXMantenimentDeclaracio184MF> TXMantenimentDeclaracio184MF;

namespace {

const QColor cColorPS11(0xD5, 0xE9, 0xFF);

const QStringList& ColumnesRendes()
{
    // The order is a contract: Columna describes these fields by index, the captions are numbered
    // from the same index, and the last three must remain the fields that identify the return,
    // because the constructor hides exactly three. Here 29 names leave columns 0 to 25 visible.
    static const QStringList c = {"R_CLVSCA",   "R_ORDEN",    "R_PAIS",     "R_REGRTOS", "R_TIPO_ACT", "R_EPIGRAFE",
                                  "R_NIF",      "R_DENOMINA", "R_ICR_CBPG", "R_FECHA",   "R_VALORL",   "R_VALORA",
                                  "R_09",       "R_10",       "R_11",       "R_12",      "R_13",       "R_14",
                                  "R_15",       "R_16",       "R_SITUACIO", "R_REF_CAT", "R_G_PERS",   "R_G_AT_BYS",
                                  "R_G_TRFDED", "R_G_OTROS",  "R_EMPRESA",  "R_PERIODO", "R_NUM_DEC"};
    return c;
}

const QStringList& ColumnesMembres()
{
    // The same contract as for the rents: 23 names, of which 0 to 19 are visible. Inserting a
    // field means renumbering the cases in Columna and shifts the caption numbers of those after
    // it.
    static const QStringList c = {"R_NIF",      "R_CLVSCA",   "R_ORDEN",   "R_NOMBRE",  "R_IMPORTE",  "R_REDUCCIO",
                                  "R_PROV_DED", "R_NIFREP",   "R_CODPROV", "R_PAIS",    "R_TIPOPART", "R_DOMIFIS",
                                  "R_MIEM3112", "R_MIEMDIAS", "R_PORPART", "R_NATURAL", "R_SITUACIO", "R_REF_CAT",
                                  "R_CLV_DEC",  "R_TPC_TIT",  "R_EMPRESA", "R_PERIODO", "R_NUM_DEC"};
    return c;
}

struct tColumna {
    tM72TipusDada Tipus;
    int Longitud;
    int Decimals;
    int Amplada;
};

// The visible columns of a grid: type, length, decimals and width.
tColumna Columna(bool parRendes, int parCol)
{
    if (parRendes) {
        switch (parCol) {
        case 0:
            return {tCaracter, 3, 0, 40};
        case 1:
            return {tNumeric, 3, 0, 40};
        case 2:
            return {tCaracter, 2, 0, 34};
        case 3:
        case 4:
        case 20:
            return {tNumeric, 1, 0, 30};
        case 5:
            return {tNumeric, 4, 0, 50};
        case 6:
            return {tCaracter, 9, 0, 80};
        case 7:
            return {tCaracter, 20, 0, 150};
        case 8:
            return {tCaracter, 1, 0, 30};
        case 9:
            return {tData, 8, 0, 70};
        case 21:
            return {tCaracter, 20, 0, 150};
        default:
            // The remaining visible columns, 10 to 19 and 22 to 25, from R_VALORL to R_16 and the
            // four R_G_ fields.
            return {tMoneda, 14, 2, 120};
        }
    }
    switch (parCol) {
    case 0:
    case 7:
        return {tCaracter, 9, 0, 80};
    case 1:
        return {tCaracter, 3, 0, 40};
    case 2:
        return {tNumeric, 3, 0, 40};
    case 3:
        return {tCaracter, 30, 0, 200};
    case 4:
    case 5:
    case 6:
        return {tMoneda, 14, 2, 110};
    case 8:
        return {tNumeric, 2, 0, 36};
    case 9:
        return {tCaracter, 2, 0, 34};
    case 10:
    case 15:
    case 16:
        return {tNumeric, 1, 0, 30};
    case 11:
        return {tCaracter, 40, 0, 220};
    case 12:
    case 18:
        return {tCaracter, 1, 0, 30};
    case 13:
        return {tNumeric, 3, 0, 40};
    case 14:
        return {tNumeric, 8, 4, 80};
    case 17:
        return {tCaracter, 20, 0, 150};
    default:
        // Only visible column 19, R_TPC_TIT, reaches this case.
        return {tNumeric, 6, 2, 60};
    }
}

// The single-character editors and what they accept.
const std::map<QString, QString>& CaractersEditors()
{
    // Lower case is let through where letters are expected, because the validators turn the text
    // into upper case before testing it. Both places must agree: a character missing here cannot
    // be typed even if the validator would accept it.
    static const std::map<QString, QString> c = {
        {"D_TIPO", "12345"},       {"D_ACTIV", "12345"},    {"D_TIPO_EX", "1234"},   {"D_OBJETO", "ABab"},
        {"S_REGRTOS", "123"},      {"S_TIPO_ACT", "12345"}, {"S_SITUACIO", "12345"}, {"M_NATURAL", "12"},
        {"M_CLV_DEC", "NOTUnotu"}, {"M_TIPOPART", "123"},   {"M_SITUACIO", "12345"}};
    return c;
}

// The focused editor's position.
const std::map<QString, TTXMantenimentDeclaracio184MF::tPos184>& PosicionsEditors()
{
    using F = TTXMantenimentDeclaracio184MF;
    // Keyed by object name. An editor left out of this table counts as p184Controls, so it gets
    // neither a strict check nor a search code of its own.
    static const std::map<QString, F::tPos184> p = {{"D_TIPO", F::p184TipEntitat},
                                                    {"D_ACTIV", F::p184ActivEntitat},
                                                    {"D_TIPO_EX", F::p184TipEntitatEx},
                                                    {"D_OBJETO", F::p184ObjEntitat},
                                                    {"D_PAIS", F::p184PaisEntitat},
                                                    {"S_CLVSCA", F::p184rCLVSCA},
                                                    {"S_ORDEN", F::p184Ordre},
                                                    {"S_PAIS", F::p184Pais},
                                                    {"S_REGRTOS", F::p184RegRend},
                                                    {"S_TIPO_ACT", F::p184TipActRend},
                                                    {"S_EPIGRAFE", F::p184EpigrafIAE},
                                                    {"S_NIF", F::p184Nif},
                                                    {"S_SITUACIO", F::p184RSitImmoble},
                                                    {"S_REF_CAT", F::p184RRefCadastral},
                                                    {"M_NIF", F::p184NifMembre},
                                                    {"M_NOMBRE", F::p184NomMembre},
                                                    {"M_CLVSCA", F::p184mCLVSCA},
                                                    {"M_ORDEN", F::p184mOrdre},
                                                    {"M_NIFREP", F::p184NifRepMembre},
                                                    {"M_CODPROV", F::p184ProvinMembre},
                                                    {"M_PAIS", F::p184PaisMembre},
                                                    {"M_TIPOPART", F::p184TipPartMembre},
                                                    {"M_NATURAL", F::p184NaturalesaMembre},
                                                    {"M_SITUACIO", F::p184MSitImmoble},
                                                    {"M_REF_CAT", F::p184MRefCadastral},
                                                    {"M_CLV_DEC", F::p184ClauDeclaratMembre}};
    return p;
}

// The search code F3 offers at a position; 0: as the base prepared it.
int CodiCerca184(TTXMantenimentDeclaracio184MF::tPos184 parPosicio)
{
    using F = TTXMantenimentDeclaracio184MF;
    switch (parPosicio) {
    case F::p184TipEntitat:
        return 10203;
    case F::p184ActivEntitat:
        return 10204;
    case F::p184TipEntitatEx:
        return 10205;
    case F::p184ObjEntitat:
        return 10206;
    case F::p184PaisEntitat:
        return 10012;
    case F::p184RegRend:
        return 10208;
    case F::p184TipActRend:
        return 10209;
    case F::p184NaturalesaMembre:
        return 10212;
    case F::p184ClauDeclaratMembre:
        return 10213;
    default:
        return 0;
    }
}

bool EsPaisISO(const QString& parCodi)
{
    // Built on the first call and kept for the life of the program, so the country list is read
    // once. Empty codes are skipped, which makes an empty text not a country; callers that allow a
    // blank must test for it first.
    static const QSet<QString> codis = [] {
        QSet<QString> s;
        // Each entry: the code, character 1 and the name.
        for (const QString& c : DonaLlistaPaisos(2)) {
            // Takes the part before the first separator, so an entry made of FR, character 1 and a
            // name yields FR.
            const QString codi = c.section(QChar(1), 0, 0).trimmed().toUpper();
            if (!codi.isEmpty())
                s.insert(codi);
        }
        return s;
    }();
    return codis.contains(parCodi.toUpper());
}

void Informa(int parTexte)
{
    MissatgeDlgNum(parTexte, mtInformation, mbOK, 0, 37700, mbdOK);
}

QString TextEditor(QWidget* parEditor)
{
    // Reads an editor of any of the three kinds as text. A null pointer or another kind of widget
    // gives an empty string, as the casts then fail.
    if (auto* e = qobject_cast<tM72Edit*>(parEditor))
        return e->text();
    if (auto* p = qobject_cast<tM72Preg*>(parEditor))
        return p->Text();
    // A check box becomes S or N; BotoINSClick184 relies on the same S when it puts the value
    // back.
    if (auto* c = qobject_cast<tM72CheckBox*>(parEditor))
        return c->Checked() ? QStringLiteral("S") : QStringLiteral("N");
    return {};
}

}  // namespace

TTXMantenimentDeclaracio184MF::TTXMantenimentDeclaracio184MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio184MF"));
    Declaracio = QStringLiteral("184");
    ClasseImportacio = std::make_unique<tTX72ProcessosImportacio184>();
    MarcGeneral->PosaColorMarc(cColorInformatives);
    PosaBackEnd(new tTXMantenimentDeclaracio184_B(nullptr));
    PageControl->setTabText(0, TextPrograma(37701));
    CreaPaginaEntitat();

    const std::pair<QChar, bool> pagines[] = {{u'A', true}, {u'B', false}};
    // The pages are added in this order so that A gets index 0 and B index 1. Reixa, PanellDetall
    // and NumeroNom, and the tests on LletraActiva, all use those indexes.
    for (const auto& [lletra, rendes] : pagines) {
        const QStringList& columnes = rendes ? ColumnesRendes() : ColumnesMembres();
        tDetallDeclaracioABS* detall = AfegeixReixa(
            lletra, rendes ? QStringLiteral("Rentas") : QStringLiteral("Miembros"), columnes);
        const int i = rendes ? 0 : 1;
        // The last three columns are the company, period and number of the return, which are
        // carried in the grid without being shown.
        const int visibles = int(columnes.size()) - 3;
        // The caption number is this base plus the column index: on the rents page column 5,
        // R_EPIGRAFE, takes text 5909, and on the members page column 3, R_NOMBRE, takes 9507.
        const int titol = rendes ? 5904 : 9504;
        // The column list is captured by reference, which holds because it refers to a static that
        // outlives the window. The other values belong to this turn of the loop and are copied.
        Reixa[i]->OnObtePropietatsDBCelda = [rendes = rendes, visibles, titol,
                                             &columnes](tM72DBGrid*, tM72GridPropietatsCelda& p, int parCol,
                                                        const QVariantList&, const QVariantList&) {
            p.CampTaula = columnes.value(parCol);
            p.Enabled = false;
            p.ColorFons = ColorFonsInactiuDefecte();
            p.Visible = parCol < visibles;
            // Hidden columns must stop here: their indexes have no case of their own in Columna
            // and would be described by its default.
            if (!p.Visible)
                return;
            const tColumna c = Columna(rendes, parCol);
            p.TitolNumIdioma = titol + parCol;
            p.Tipus = c.Tipus;
            p.Longitud = c.Longitud;
            p.Decimals = c.Decimals;
            p.AmpladaPixelsForcada = c.Amplada;
            // A zero is left unpainted in plain numeric columns, such as the order, but painted in
            // amounts.
            p.PintarZero = c.Tipus != tNumeric;
        };
        Reixa[i]->PosaMostraScrollBarHoritzontal(true);
        NumeroNom[i]->PosaColorMarc(cColorInformatives);
        if (rendes)
            CreaDetallRendes(detall);
        else
            CreaDetallMembres(detall);
    }
    // Needs both detail panels to be built already, since it dereferences the editors it looks up
    // by name.
    PosaValidadors();

    // The cursor's field decides the strict checks and the search key.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        // A null widget means that the focus left the application, and a message box lies outside
        // this window. In both cases the position is kept, so the field being checked is still
        // known when the focus returns.
        if (!parAra || !isAncestorOf(parAra))
            return;
        const tPos184 posicio = Posicio184De(parAra);
        // Buttons are refreshed only when the position really changes; moving between two editors
        // without a position of their own costs nothing.
        if (posicio != fPosicio184) {
            fPosicio184 = posicio;
            RefrescaBotonsSegonsPosicio();
        }
    });
    // Drops the click connections to this window, so that one press of insert does not also run
    // the base's handler beside BotoINSClick184.
    disconnect(BotoINS, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick184(); });

    TagLlistats = cTagLlistats184;
    TagLlistaFitxa = cTagLlistaFitxa184;
    CampsDetallValorObligatori = QStringLiteral("S_CLVSCA;S_PAIS;S_REGRTOS;S_TIPO_ACT;S_EPIGRAFE;S_NIF;S_DENOMINA;"
                                                "S_FECHA;S_SITUACIO;M_NIF;M_NOMBRE;M_CLVSCA;M_CODPROV;M_TIPOPART;"
                                                "M_PAIS;M_NATURAL;M_SITUACIO;M_CLV_DEC");
    // Comes last because showing a return uses everything built above: MostraResultat calls the
    // validators of D_TIPO and D_ACTIV and writes to the description panels.
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio184MF::~TTXMantenimentDeclaracio184MF() = default;

tM72Edit* TTXMantenimentDeclaracio184MF::Edit(const QString& parNom) const
{
    // Finds detail editors only. The fields of the entity page are not registered in Editors, so
    // their names give null, and so do unknown names and the check boxes S_ICR_CBPG and
    // M_MIEM3112. Callers that dereference the result must use the name of an edit or a question.
    const auto it = Editors.find(parNom);
    if (it == Editors.end())
        return nullptr;
    // For a question the inner editor is returned, which is the widget that holds the text and
    // receives the focus.
    if (auto* pregunta = qobject_cast<tM72Preg*>(it->second))
        return pregunta->Editor();
    return qobject_cast<tM72Edit*>(it->second);
}

tM72Preg* TTXMantenimentDeclaracio184MF::PreguntaDetall(QWidget* parPanell, const char* parNom, tM72PregTipus parTipus,
                                                       bool parDescripcio, int parTexte, const tLloc& parLloc)
{
    auto* p = new tM72Preg(parPanell);
    p->setObjectName(QLatin1String(parNom));
    p->PosaTipus(parTipus);
    // Replaces the two-character prefix, so S_SITUACIO and M_SITUACIO both bind to R_SITUACIO,
    // each in the table of its own page.
    p->PosaCampTaula(QStringLiteral("R_") + QLatin1String(parNom).mid(2));
    p->PosaMostrarDescripcio(parDescripcio);
    p->MostraValorQuanNotEnabled = true;
    p->Editor()->Majuscules = true;
    // The situation and the member's kind are numbers in their tables: none shows as blank.
    if (parTipus == tM72PregTXDeclaracio184ClauSituacioImmoble || parTipus == tM72PregTXDeclaracio184MembresTipusParticipacio)
        p->Editor()->PosaTipus(tNumericPositiu);
    p->setProperty("Tag", 0);
    // Registers the editor under its object name, so the name must have been set before this call.
    // The Tag of 0 is only a default: callers that need 1 set it on the returned widget.
    EtiquetaDetall(parPanell, p, parTexte, parLloc);
    return p;
}

void TTXMantenimentDeclaracio184MF::CreaPaginaEntitat()
{
    QWidget* p = PanellCaselles;
    int y = 8;
    // Places a label and its editor on the current line and then moves y down by 28. The label
    // takes its name from the editor's, so the editor must be named first.
    const auto fila = [&](int parTexte, QWidget* parEditor, int parAmplada) {
        auto* l = CreaEtiquetaText(p, QStringLiteral("L") + parEditor->objectName(), parTexte,
                                   QRect(8, y + 3, 300, 18));
        l->setBuddy(parEditor);
        parEditor->setGeometry(316, y, parAmplada, 22);
        y += 28;
    };
    const auto edit = [&](const char* parCamp, tM72TipusDada parTipus, int parLongitud, int parTexte, int parAmplada) {
        tM72Edit* e = CreaCasella(p, QLatin1String(parCamp), parTipus, 0, 0, parAmplada);
        // Amount editors get no character limit here, so the length passed for D_IMPONET has no
        // effect.
        if (parTipus != tMoneda)
            e->setMaxLength(parLongitud);
        fila(parTexte, e, parAmplada);
        return e;
    };
    D_TIPO = edit("D_TIPO", tNumericPositiu, 1, 37707, 30);
    NomD_tipo = new tM72Descripcio(p);
    NomD_tipo->setObjectName(QStringLiteral("NomD_tipo"));
    // The row helper has already moved y on, hence the step back: D_TIPO is placed at 8, y becomes
    // 36, and 36 - 28 puts the description on the same line.
    NomD_tipo->setGeometry(352, y - 28, 420, 22);
    D_ACTIV = edit("D_ACTIV", tCaracter, 1, 37708, 30);
    NomD_activ = new tM72Descripcio(p);
    NomD_activ->setObjectName(QStringLiteral("NomD_activ"));
    NomD_activ->setGeometry(352, y - 28, 420, 22);
    D_TIPO_EX = edit("D_TIPO_EX", tNumericPositiu, 1, 37709, 30);
    D_OBJETO = edit("D_OBJETO", tCaracter, 1, 37710, 30);
    D_OBJETO->Majuscules = true;
    D_PAIS = edit("D_PAIS", tCaracter, 2, 37711, 40);
    D_PAIS->Majuscules = true;
    D_POR_REN = edit("D_POR_REN", tNumeric, 9, 37712, 80);
    D_POR_REN->PosaLongitudDecimals(2);
    D_TRIIS = new tM72CheckBox(p);
    D_TRIIS->setObjectName(QStringLiteral("D_TRIIS"));
    Enllaca(D_TRIIS, QStringLiteral("D_TRIIS"));
    fila(37713, D_TRIIS, 24);
    D_IMPONET = edit("D_IMPONET", tMoneda, 16, 37714, 140);
    // Not bound to a field: MostraResultat fills it with the number of member rows.
    TotalRegistrosMiembros = new tM72Descripcio(p);
    TotalRegistrosMiembros->setObjectName(QStringLiteral("TotalRegistrosMiembros"));
    TotalRegistrosMiembros->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    TotalRegistrosMiembros->UsarColorsIndicats = true;
    TotalRegistrosMiembros->Color = DonaColorClar(cColorInformatives);
    TotalRegistrosMiembros->PosaColorMarc(cColorInformatives);
    fila(37715, TotalRegistrosMiembros, 80);
}

void TTXMantenimentDeclaracio184MF::EtiquetaDetall(QWidget* parPanell, QWidget* parEditor, int parTexte,
                                                   const tLloc& parLloc)
{
    // The label fills the 16 pixels above the editor and may run 8 pixels past its right edge,
    // into the usual gap before the next one. With a row at 24, the editor covers 40 to 60, and
    // the next row can start at 64.
    auto* e = CreaEtiquetaText(parPanell, QStringLiteral("L") + parEditor->objectName(), parTexte,
                               QRect(parLloc.X, parLloc.Y, parLloc.Amplada + 8, 16));
    e->setBuddy(parEditor);
    fEtiquetes[parEditor->objectName()] = e;
    parEditor->setGeometry(parLloc.X, parLloc.Y + 16, parLloc.Amplada, 20);
    // This entry is what makes the editor take part in validation, in enabling by key and in the
    // values sent to the row check; a detail widget missing from it is ignored by all three.
    Editors[parEditor->objectName()] = parEditor;
}

tM72Edit* TTXMantenimentDeclaracio184MF::EditDetall(QWidget* parPanell, const char* parNom, tM72TipusDada parTipus,
                                                    int parLongitud, int parTexte, const tLloc& parLloc)
{
    auto* e = new tM72Edit(parPanell);
    e->setObjectName(QLatin1String(parNom));
    // S_09 is bound to R_09, M_IMPORTE to R_IMPORTE.
    e->CampTaula = QStringLiteral("R_") + QLatin1String(parNom).mid(2);
    e->PosaTipus(parTipus);
    e->Longitud = parLongitud;
    // An amount accepts 17 typed characters whatever length was asked for, always with two
    // decimals. A date gets no limit from here, and other types use the length given.
    if (parTipus == tMoneda) {
        e->PosaLongitudDecimals(2);
        e->setMaxLength(17);
    } else if (parTipus != tData) {
        e->setMaxLength(parLongitud);
    }
    e->setProperty("Tag", 0);
    EtiquetaDetall(parPanell, e, parTexte, parLloc);
    return e;
}

void TTXMantenimentDeclaracio184MF::CreaDetallRendes(QWidget* parDetall)
{
    PanellDetall[0]->setMinimumHeight(244);
    auto* panell = new QWidget(parDetall);
    panell->setObjectName(QStringLiteral("PanellDetallRentas"));
    panell->setMinimumSize(960, 240);
    auto* capsa = new QVBoxLayout(parDetall);
    capsa->setContentsMargins(0, 0, 0, 0);
    capsa->addWidget(panell, 0, Qt::AlignLeft | Qt::AlignTop);

    // The frames' captions sit on their top line: the rows start below them.
    MarcRendes = MarcInformativa(panell, QStringLiteral("MarcRendes"), QString(), 0, 2, 958, 238);
    MarcIdentificacio = MarcInformativa(panell, QStringLiteral("MarcIdentificacio"), TextPrograma(37716), 4, 12, 950,
                                        96);
    MarcRObtingudes = MarcInformativa(panell, QStringLiteral("MarcRObtingudes"), TextPrograma(37717), 4, 114, 950, 120);
    const int f1 = 24, f2 = 64, f3 = 126, f4 = 168;
    // The key and the situation are described beside them: the date and the cash criterion go to
    // the second row to make room.
    PreguntaDetall(panell, "S_CLVSCA", tM72PregTXDeclaracio184RendesClauSubclau, true, 37720, {10, f1, 300})
        ->setProperty("Tag", 1);
    EditDetall(panell, "S_ORDEN", tNumericPositiu, 3, 37723, {318, f1, 44});
    auto* pais = new tM72Preg(panell);
    pais->setObjectName(QStringLiteral("S_PAIS"));
    pais->PosaTipus(tM72PregTXPaisISO);
    pais->PosaCampTaula(QStringLiteral("R_PAIS"));
    pais->PosaMostrarDescripcio(false);
    pais->MostraValorQuanNotEnabled = true;
    pais->setProperty("Tag", 0);
    EtiquetaDetall(panell, pais, 37726, {370, f1, 50});
    EditDetall(panell, "S_REGRTOS", tNumericPositiu, 1, 37727, {428, f1, 60});
    EditDetall(panell, "S_TIPO_ACT", tNumericPositiu, 1, 37728, {496, f1, 90});
    EditDetall(panell, "S_EPIGRAFE", tNumericPositiu, 4, 37729, {594, f1, 80});
    EditDetall(panell, "S_NIF", tCaracter, 9, 37730, {682, f1, 90})->Majuscules = true;
    EditDetall(panell, "S_DENOMINA", tCaracter, 20, 37731, {780, f1, 168});
    EditDetall(panell, "S_FECHA", tData, 8, 37732, {616, f2, 80});
    auto* caixa = new tM72CheckBox(panell);
    caixa->setObjectName(QStringLiteral("S_ICR_CBPG"));
    caixa->CampTaula = QStringLiteral("R_ICR_CBPG");
    caixa->setProperty("Tag", 0);
    EtiquetaDetall(panell, caixa, 37985, {704, f2, 130});
    // The registration gave the box the full 130 pixels of its label, so its real size has to be
    // set afterwards.
    caixa->setGeometry(704, f2 + 16, 24, 20);
    PreguntaDetall(panell, "S_SITUACIO", tM72PregTXDeclaracio184ClauSituacioImmoble, true, 37737, {10, f2, 410});
    EditDetall(panell, "S_REF_CAT", tCaracter, 20, 37738, {428, f2, 180})->Majuscules = true;

    // Values and boxes: two rows of amounts, the expenses at the right of the second.
    const int w = 108, pas = 116;
    const char* fila1[] = {"S_VALORL", "S_VALORA", "S_09", "S_10", "S_11", "S_12", "S_13", "S_14"};
    const int textos1[] = {37733, 37734, 37743, 37744, 37753, 37746, 37747, 37748};
    // The three arrays run in parallel. Index 5 is S_12, the one percentage among amounts, and as
    // a plain numeric editor it receives its two decimals separately, below.
    for (int k = 0; k < 8; ++k)
        EditDetall(panell, fila1[k], k == 5 ? tNumeric : tMoneda, 14, textos1[k], {10 + k * pas, f3, w});
    Edit(QStringLiteral("S_12"))->PosaLongitudDecimals(2);
    const char* fila2[] = {"S_15", "S_16", "S_G_PERS", "S_G_AT_BYS", "S_G_TRFDED", "S_G_OTROS"};
    const int textos2[] = {37749, 37750, 37873, 37874, 37875, 37876};
    for (int k = 0; k < 6; ++k)
        EditDetall(panell, fila2[k], tMoneda, 14, textos2[k], {10 + k * pas, f4, w});
    // Shares the rectangle of S_11, which must therefore be placed first; ValidaEditorDetall shows
    // one or the other. It is not registered in Editors, so the row check reads the net income
    // from S_11 even while this panel covers it.
    PS_11 = new tM72Descripcio(panell);
    PS_11->setObjectName(QStringLiteral("PS_11"));
    PS_11->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    PS_11->UsarColorsIndicats = true;
    PS_11->Color = cColorPS11;
    PS_11->PosaColorMarc(cColorInformatives);
    PS_11->setGeometry(Edit(QStringLiteral("S_11"))->geometry());
}

void TTXMantenimentDeclaracio184MF::CreaDetallMembres(QWidget* parDetall)
{
    PanellDetall[1]->setMinimumHeight(244);
    auto* panell = new QWidget(parDetall);
    panell->setObjectName(QStringLiteral("PanellDetallMiembros"));
    panell->setMinimumSize(960, 240);
    auto* capsa = new QVBoxLayout(parDetall);
    capsa->setContentsMargins(0, 0, 0, 0);
    capsa->addWidget(panell, 0, Qt::AlignLeft | Qt::AlignTop);

    MarcMembres = MarcInformativa(panell, QStringLiteral("MarcMembres"), QString(), 4, 12, 590, 56);
    MarcRendiments = MarcInformativa(panell, QStringLiteral("MarcRendiments"), TextPrograma(37718), 598, 12, 356, 56);
    MarcDadesAddicionals = MarcInformativa(panell, QStringLiteral("MarcDadesAddicionals"), TextPrograma(37719), 4, 74,
                                           950, 164);
    const int f1 = 24, f2 = 88, f3 = 128, f4 = 168;
    EditDetall(panell, "M_NIF", tCaracter, 9, 9504, {10, f1, 90})->Majuscules = true;
    // Set after EditDetall, which resets the Tag to 0.
    Edit(QStringLiteral("M_NIF"))->setProperty("Tag", 1);
    EditDetall(panell, "M_NOMBRE", tCaracter, 30, 37721, {108, f1, 220});
    PreguntaDetall(panell, "M_CLVSCA", tM72PregTXDeclaracio184MembresClauSubclau, true, 37720, {336, f1, 190})
        ->setProperty("Tag", 1);
    EditDetall(panell, "M_ORDEN", tNumericPositiu, 3, 37984, {534, f1, 50});
    EditDetall(panell, "M_IMPORTE", tMoneda, 14, 37763, {604, f1, 108});
    EditDetall(panell, "M_REDUCCIO", tMoneda, 14, 37764, {720, f1, 108});
    EditDetall(panell, "M_PROV_DED", tMoneda, 14, 37978, {836, f1, 108});

    EditDetall(panell, "M_NIFREP", tCaracter, 9, 37765, {10, f2, 100})->Majuscules = true;
    auto* provincia = new tM72Preg(panell);
    provincia->setObjectName(QStringLiteral("M_CODPROV"));
    provincia->PosaTipus(tM72PregProvinciesAmbNoResident);
    provincia->PosaCampTaula(QStringLiteral("R_CODPROV"));
    provincia->MostraValorQuanNotEnabled = true;
    provincia->setProperty("Tag", 0);
    EtiquetaDetall(panell, provincia, 37766, {120, f2, 188});
    EditDetall(panell, "M_PAIS", tCaracter, 2, 37767, {316, f2, 40})->Majuscules = true;
    PreguntaDetall(panell, "M_TIPOPART", tM72PregTXDeclaracio184MembresTipusParticipacio, false, 37768, {364, f2, 110});
    EditDetall(panell, "M_DOMIFIS", tCaracter, 40, 37769, {482, f2, 300});
    auto* membre = new tM72CheckBox(panell);
    membre->setObjectName(QStringLiteral("M_MIEM3112"));
    membre->CampTaula = QStringLiteral("R_MIEM3112");
    membre->setProperty("Tag", 0);
    EtiquetaDetall(panell, membre, 37770, {790, f2, 150});
    // As with the check box of the rents, the size is corrected after the label's width has been
    // applied.
    membre->setGeometry(790, f2 + 16, 24, 20);
    EditDetall(panell, "M_MIEMDIAS", tNumericPositiu, 3, 37771, {10, f3, 110});
    tM72Edit* part = EditDetall(panell, "M_PORPART", tNumeric, 8, 37772, {128, f3, 100});
    // Four decimals, against two for the other percentages, matching column 14 of the members
    // grid.
    part->PosaLongitudDecimals(4);
    EditDetall(panell, "M_NATURAL", tNumericPositiu, 1, 37979, {10, f4, 80});
    PreguntaDetall(panell, "M_SITUACIO", tM72PregTXDeclaracio184ClauSituacioImmoble, true, 37980, {98, f4, 410});
    EditDetall(panell, "M_REF_CAT", tCaracter, 20, 37981, {516, f4, 180})->Majuscules = true;
    EditDetall(panell, "M_CLV_DEC", tCaracter, 1, 37982, {704, f4, 100})->Majuscules = true;
    EditDetall(panell, "M_TPC_TIT", tNumeric, 6, 37983, {812, f4, 90})->PosaLongitudDecimals(2);
}

bool TTXMantenimentDeclaracio184MF::Estricte(tPos184 parPosicio, bool parAmbDeclaracio) const
{
    // True only for the field with the cursor. Rows loaded or refilled by code therefore pass
    // through the validators without messages for the other fields. With parAmbDeclaracio a return
    // must also be loaded.
    return fPosicio184 == parPosicio && (!parAmbDeclaracio || Carregada());
}

void TTXMantenimentDeclaracio184MF::PosaValidadors()
{
    for (const auto& [nom, caracters] : CaractersEditors()) {
        // Edit knows only the detail editors, so the names starting with D_ are found among the
        // window's children instead.
        tM72Edit* e = Edit(nom);
        if (!e)
            e = findChild<tM72Edit*>(nom);
        if (e)
            for (QChar c : caracters)
                e->CaractersValids.insert(c);
    }
    // Entity type and activity: a single character 1 to 5, described beside it.
    const auto descrit = [this](tM72Edit* parEdit, tM72Descripcio* parDescripcio, int parBase, tPos184 parPosicio,
                                int parMissatge) {
        // A validator may rewrite parText and returns whether the value is accepted. The widget
        // pointers are captured by copy because the function outlives this helper's parameters.
        parEdit->OnValida = [=, this](tM72Edit*, QString& parText, bool) {
            parText = parText.trimmed();
            if (parText.isEmpty()) {
                parDescripcio->PosaCaption(QString());
                return true;
            }
            // The description is refreshed before the cursor is considered. This lets
            // MostraResultat call the validator merely to paint the description of a value just
            // loaded.
            if (parText.size() == 1 && QStringLiteral("12345").contains(parText)) {
                MostraDescripcio(parDescripcio, parBase, parText);
                return true;
            }
            if (!Estricte(parPosicio, false))
                return true;
            Informa(parMissatge);
            return false;
        };
    };
    descrit(D_TIPO, NomD_tipo, 37903, p184TipEntitat, 37957);
    descrit(D_ACTIV, NomD_activ, 37911, p184ActivEntitat, 37958);
    // A character of a set, checked only while the cursor is in the field.
    const auto unCaracter = [this](tM72Edit* parEdit, const QString& parValids, tPos184 parPosicio,
                                   bool parAmbDeclaracio, bool parBuitAcceptat, int parMissatge) {
        // The text is trimmed and put in upper case even when it is not checked. An empty value
        // passes at once only where parBuitAcceptat says so: S_REGRTOS left blank is refused with
        // text 37962 while the cursor is in it and a return is loaded, whereas a blank D_OBJETO is
        // accepted.
        parEdit->OnValida = [=, this](tM72Edit*, QString& parText, bool) {
            parText = parText.trimmed().toUpper();
            if (parText.isEmpty() && parBuitAcceptat)
                return true;
            if (!Estricte(parPosicio, parAmbDeclaracio))
                return true;
            if (parText.size() == 1 && parValids.contains(parText))
                return true;
            if (parMissatge != 0)
                Informa(parMissatge);
            return false;
        };
    };
    unCaracter(D_TIPO_EX, QStringLiteral("1234"), p184TipEntitatEx, false, true, 37959);
    unCaracter(D_OBJETO, QStringLiteral("AB"), p184ObjEntitat, false, true, 37960);
    unCaracter(Edit("S_REGRTOS"), QStringLiteral("123"), p184RegRend, true, false, 37962);
    unCaracter(Edit("S_TIPO_ACT"), QStringLiteral("12345"), p184TipActRend, true, false, 37963);
    unCaracter(Edit("M_NATURAL"), QStringLiteral("12"), p184NaturalesaMembre, false, false, 38090);
    unCaracter(Edit("M_CLV_DEC"), QStringLiteral("NOTU"), p184ClauDeclaratMembre, false, false, 38091);

    // Unlike the checks above, this one applies wherever the cursor is, and it refuses an unknown
    // code without showing a message of its own.
    const auto pais = [](tM72Edit*, QString& parText, bool) {
        parText = parText.trimmed().toUpper();
        return parText.isEmpty() || EsPaisISO(parText);
    };
    D_PAIS->OnValida = pais;
    Edit("M_PAIS")->OnValida = pais;
    const auto percentatge = [](tM72Edit*, QString& parText, bool) {
        parText = parText.trimmed();
        return ValidaPercentatge184(parText);
    };
    // These four share one percentage check, whether or not they have the cursor.
    for (tM72Edit* e : {D_POR_REN, Edit("S_12"), Edit("M_PORPART"), Edit("M_TPC_TIT")})
        e->OnValida = percentatge;
    Edit("M_MIEMDIAS")->OnValida = [](tM72Edit*, QString& parText, bool) {
        parText = parText.trimmed();
        // The year is read at each validation and not when the window is built, so the limit
        // follows the current setting. A missing setting would arrive as year 0.
        return ValidaDiesMembre184(parText, ThreadPrincipal()->ValorINI(QStringLiteral("I_EJERCIC")).toInt());
    };
    // Tax ids and cadastral references, checked while the cursor is in them.
    const auto nif = [this](const char* parEditor, tPos184 parPosicio, bool parBuitRefusat) {
        Edit(QLatin1String(parEditor))->OnValida = [=, this](tM72Edit* parSender, QString& parText, bool) {
            parText = parText.trimmed().toUpper();
            // Away from the cursor, or with no return loaded, the id is only trimmed and put in
            // upper case.
            if (!Estricte(parPosicio, true))
                return true;
            // Only M_NIF refuses a blank, since a member needs a tax id; those of the rents and of
            // the representative may stay empty.
            if (parText.isEmpty())
                return !parBuitRefusat;
            return ValidaNIFAmbConfirmacio(parSender->text(), parText, false);
        };
    };
    nif("S_NIF", p184Nif, false);
    nif("M_NIF", p184NifMembre, true);
    nif("M_NIFREP", p184NifRepMembre, false);
    const auto referencia = [this](const char* parEditor, tPos184 parPosicio) {
        Edit(QLatin1String(parEditor))->OnValida = [=, this](tM72Edit* parSender, QString& parText, bool) {
            parText = parText.trimmed();
            // A blank reference is accepted even with the cursor in the field.
            if (!Estricte(parPosicio, true) || parText.isEmpty())
                return true;
            return ValidaReferenciaCadastral(parSender->text(), parText, false);
        };
    };
    referencia("S_REF_CAT", p184RRefCadastral);
    referencia("M_REF_CAT", p184MRefCadastral);
    // The keys: only those of the page's table, after the question's own lookup of the key.
    qobject_cast<tM72Preg*>(Editors[QStringLiteral("S_CLVSCA")])->OnValida = [](QObject*, QString& parText, bool) {
        parText = parText.trimmed().toUpper();
        return parText.isEmpty() || MatriuRendes184().Fila(parText) >= 0;
    };
    qobject_cast<tM72Preg*>(Editors[QStringLiteral("M_CLVSCA")])->OnValida = [](QObject*, QString& parText, bool) {
        parText = parText.trimmed().toUpper();
        return parText.isEmpty() || MatriuMembres184().Fila(parText) >= 0;
    };
    // These four feed the net income. They never refuse a value; the validation serves as the
    // moment to recompute, with the text being entered passed along.
    for (const char* nom : {"S_VALORL", "S_VALORA", "S_09", "S_10"})
        Edit(QLatin1String(nom))->OnValida = [this](tM72Edit* parSender, QString& parText, bool) {
            RecalculaRendimentNet(parSender->objectName(), parText);
            return true;
        };
}

void TTXMantenimentDeclaracio184MF::MostraDescripcio(tM72Descripcio* parDescripcio, int parBase,
                                                     const QString& parValor)
{
    // The texts are numbered consecutively after the base: type 3 of D_TIPO takes 37903 + 3 =
    // 37906. The first two characters are dropped and at most 60 of the rest are shown.
    parDescripcio->PosaCaption(TextPrograma(parBase + parValor.toInt()).mid(2, 60));
}

TTXMantenimentDeclaracio184MF::tPos184 TTXMantenimentDeclaracio184MF::Posicio184De(QWidget* parFocus) const
{
    // The focus may sit in a question's inner editor, whose own name need not be in the table, so
    // the search climbs through the parents until a known name or this window is reached.
    for (QWidget* w = parFocus; w && w != this; w = w->parentWidget()) {
        const auto it = PosicionsEditors().find(w->objectName());
        if (it != PosicionsEditors().end())
            return it->second;
    }
    return p184Controls;
}

void TTXMantenimentDeclaracio184MF::PosaPosicio(tM72Posicio parPosicio)
{
    QWidget* focus = QApplication::focusWidget();
    // Worked out before the base gets control, because fPreparaSetPosicio reads fPosicio184 to
    // choose the search code. When the buttons have the turn no field counts as current, and
    // strict checks are off.
    fPosicio184 = focus && isAncestorOf(focus) && parPosicio != poMRBotons ? Posicio184De(focus) : p184Controls;
    TTXMantenimentDeclaracioAbsReixa::PosaPosicio(parPosicio);
}

void TTXMantenimentDeclaracio184MF::CarregaIdioma()
{
    TTXMantenimentDeclaracioAbsReixa::CarregaIdioma();
    setWindowTitle(TextPrograma(37700));
}

void TTXMantenimentDeclaracio184MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    // Without a return the descriptions and the count are blanked, or those of the previous one
    // would remain on screen.
    if (!Carregada() || !Logica()->Carregada()) {
        NomD_tipo->PosaCaption(QString());
        NomD_activ->PosaCaption(QString());
        TotalRegistrosMiembros->PosaCaption(QString());
        return;
    }
    // The validators are run only to repaint the descriptions. They work on a copy of the text, so
    // the editors keep what was loaded, and the returned value is ignored.
    for (tM72Edit* e : {D_TIPO, D_ACTIV}) {
        QString valor = e->text();
        e->OnValida(e, valor, false);
    }
    tM72Taula& t = Logica()->Taula;
    // Counts the stored member rows of this return, identified by company, period and number, and
    // not the lines held by the grid.
    auto q = t.Connection->Open(QStringLiteral("SELECT COUNT(*) AS NUMERO FROM TX184B WHERE "
                                               "(R_EMPRESA=:pR_EMPRESA) AND (R_PERIODO=:pR_PERIODO) "
                                               "AND (R_NUM_DEC=:pR_NUM_DEC)"),
                                DbParams({{QStringLiteral("pR_EMPRESA"), t.FieldByName(QStringLiteral("D_EMPRESA"))},
                                          {QStringLiteral("pR_PERIODO"), t.FieldByName(QStringLiteral("D_PERIODO"))},
                                          {QStringLiteral("pR_NUM_DEC"), t.FieldByName(QStringLiteral("D_NUM_DEC"))}}));
    const qint64 membres = q->Next() ? q->Value(0).toLongLong() : 0;
    // No members shows as a blank, not as 0.
    TotalRegistrosMiembros->PosaCaption(membres == 0 ? QString() : QString::number(membres));
}

bool TTXMantenimentDeclaracio184MF::HabilitaControl(bool parRendes, QWidget* parControl)
{
    // The key of the row, and for the rents also the tax regime, decides whether the control is
    // active. The same lookup can hand back a number for a label whose meaning depends on the key;
    // 0 keeps the present label.
    const QString nom = parControl->objectName();
    int texte = 0;
    bool actiu;
    if (parRendes) {
        const QString regim = Edit(QStringLiteral("S_REGRTOS"))->text();
        actiu = HabilitaControlRendes184(Edit(QStringLiteral("S_CLVSCA"))->text().trimmed(), nom, regim, &texte);
    } else {
        actiu = HabilitaControlMembres184(Edit(QStringLiteral("M_CLVSCA"))->text().trimmed(), nom, &texte);
    }
    if (texte > 0)
        if (tM72Label* l = fEtiquetes[nom]) {
            // The text number is stored along with the text, so that the label's language tag and
            // what it shows stay in step.
            l->setProperty(tM72Idioma::PropietatTag, texte);
            l->setText(TextPrograma(texte));
        }
    return actiu;
}

bool TTXMantenimentDeclaracio184MF::ValidaEditorDetall(QWidget* parControl)
{
    if (!parControl)
        return true;
    const QString nom = parControl->objectName();
    // These are editable whatever the key. The key fields in particular have to be, as all the
    // other editors depend on them. Widgets that are not registered are left alone in the same
    // way.
    static const QSet<QString> lliures = {"S_CLVSCA", "M_NIF", "M_NOMBRE", "M_CLVSCA"};
    if (lliures.contains(nom) || !Editors.count(nom))
        return true;
    // The first letter of the name tells which page's table to consult. The call may also relabel
    // the control, so it does more than answer a question.
    const bool actiu = HabilitaControl(nom.startsWith(u'S'), parControl);
    if (nom == QLatin1String("S_11")) {
        // A computed net income shows in the panel at its place.
        parControl->setVisible(actiu);
        PS_11->setVisible(!actiu);
    }
    return actiu;
}

void TTXMantenimentDeclaracio184MF::CarregaDetallRegistreReixa()
{
    TTXMantenimentDeclaracioAbsReixa::CarregaDetallRegistreReixa();
    // The base has filled the editors by now, so the panel over S_11 can take the loaded value.
    // The members page has no such panel.
    if (LletraActiva() == 0)
        MostraRendimentNet();
}

void TTXMantenimentDeclaracio184MF::MostraRendimentNet()
{
    tM72Edit* s11 = Edit(QStringLiteral("S_11"));
    const Money valor = TexteAMoneda(s11->text());
    // The panel stays empty while S_11 can be edited, since the editor itself is then visible, and
    // also for a zero.
    PS_11->PosaCaption(s11->isEnabled() || valor.isZero() ? QString() : FormataImportMoneda(true, valor));
}

void TTXMantenimentDeclaracio184MF::RecalculaRendimentNet(const QString& parEditor, const QString& parValor)
{
    tM72Edit* s11 = Edit(QStringLiteral("S_11"));
    // An enabled S_11 holds an amount typed by the user and must not be overwritten; only a
    // disabled one is computed.
    if (!s11->isEnabled()) {
        QVariantMap valors;
        for (const char* nom : {"S_VALORL", "S_VALORA", "S_09", "S_10"})
            valors[QLatin1String(nom)] = Edit(QLatin1String(nom))->text();
        // The editor being validated may still hold its former text, so the new value replaces it.
        // If S_VALORL changes from 100 to 250, the loop collects 100 and this line puts 250 in its
        // place.
        valors[parEditor] = parValor;
        // The function may return no result, and S_11 is written only when it gives one.
        if (const auto net = RendimentNet184(Edit(QStringLiteral("S_CLVSCA"))->text(),
                                             Edit(QStringLiteral("S_REGRTOS"))->text(), valors))
            s11->PosaTextSenseFormat(MonedaATexte(*net));
    }
    MostraRendimentNet();
}

QVariantMap TTXMantenimentDeclaracio184MF::ValorsDetall(bool parRendes) const
{
    // Disabled editors are included as well; EditorsActius tells the row check which of these
    // names are open to the user.
    QVariantMap valors;
    for (const auto& [nom, editor] : Editors)
        if (nom.startsWith(parRendes ? u'S' : u'M'))
            valors[nom] = TextEditor(editor);
    return valors;
}

QSet<QString> TTXMantenimentDeclaracio184MF::EditorsActius(bool parRendes) const
{
    QSet<QString> actius;
    for (const auto& [nom, editor] : Editors)
        if (nom.startsWith(parRendes ? u'S' : u'M') && editor->isEnabled())
            actius.insert(nom);
    return actius;
}

bool TTXMantenimentDeclaracio184MF::ValidaRegistreReixa()
{
    const int i = LletraActiva();
    // The entity page has no row to check.
    if (i < 0)
        return true;
    const bool rendes = i == 0;
    const tTXRefus184 refus = rendes ? ValidaRendes184(ValorsDetall(true), EditorsActius(true))
                                     : ValidaMembres184(ValorsDetall(false), EditorsActius(false));
    if (!refus.Refusat)
        return true;
    // A refusal can come without a text; the row is still rejected and the focus alone points to
    // the field.
    if (refus.Texte != 0)
        Informa(refus.Texte);
    // The refusal names the editor by its object name, so the names used by the row checks must
    // match those registered in Editors.
    EnfocaEditor(Editors[refus.Editor]);
    return false;
}

int TTXMantenimentDeclaracio184MF::DonaTexteConfirmacioReixa(int parTipus)
{
    // Indexed by the kind of confirmation, 0 to 2: kind 1 gives 37932 for a rent and 37933 for a
    // member. Any other kind, or the entity page, gives 0.
    static const int rendes[] = {37930, 37932, 37938}, membres[] = {37931, 37933, 37939};
    const int i = LletraActiva();
    if (parTipus < 0 || parTipus > 2 || i < 0)
        return 0;
    return i == 0 ? rendes[parTipus] : membres[parTipus];
}

void TTXMantenimentDeclaracio184MF::BotoINSClick184()
{
    const int i = LletraActiva();
    // Outside the grids the button keeps the base's behaviour.
    if (i < 0) {
        BotoINSClick();
        return;
    }
    // Rows cannot be added without a loaded return, nor to one already filed.
    if (!Carregada() || DeclaracioPresentada())
        return;
    if (i == 0) {
        Boto2LinBClick();
        Edit(QStringLiteral("S_CLVSCA"))->setFocus();
        return;
    }
    // The member's personal data carry over into the new row.
    const char* personals[] = {"M_NIF",      "M_NOMBRE",  "M_NIFREP",   "M_CODPROV",  "M_PAIS",
                               "M_TIPOPART", "M_DOMIFIS", "M_MIEM3112", "M_MIEMDIAS", "M_PORPART"};
    std::map<QString, QString> valors;
    // Read before the new row is started, because from then on the editors belong to that row. The
    // key, the order, the amounts and the property data are not in the list and so are not copied.
    for (const char* nom : personals)
        valors[QLatin1String(nom)] = TextEditor(Editors[QLatin1String(nom)]);
    Boto2LinBClick();
    for (const auto& [nom, valor] : valors) {
        QWidget* w = Editors[nom];
        if (auto* e = qobject_cast<tM72Edit*>(w))
            e->setText(valor);
        else if (auto* p = qobject_cast<tM72Preg*>(w)) {
            // Setting the text of a question does not by itself bring its description up to date
            // here, hence the second call. It matters for M_CODPROV and M_TIPOPART.
            p->PosaText(valor);
            p->PosaValorADescripcio();
        } else if (auto* c = qobject_cast<tM72CheckBox*>(w))
            c->PosaChecked(valor == QLatin1String("S"));
    }
    // The key is the first thing that differs between two rows of the same member, and the other
    // editors depend on it.
    Edit(QStringLiteral("M_CLVSCA"))->setFocus();
}

bool TTXMantenimentDeclaracio184MF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // On the rents page with its detail shown a digit on the browse button goes to the number
    // panel (the grid pages' base takes no digits).
    if (parObjecte == BotoINT && event->type() == QEvent::KeyPress && LletraActiva() == 0 && PanellDetall[0]
        && PanellDetall[0]->isVisible()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.at(0).isDigit()) {
            // The first digit opens an empty panel, so digits from an earlier search are not kept.
            // Later ones are appended until the panel holds DigitsCercaPanellNum; further digits
            // are dropped.
            if (PanellNum->isHidden()) {
                PanellNum->clear();
                PanellNum->show();
                PanellNum->raise();
            }
            if (PanellNum->text().size() < DigitsCercaPanellNum)
                PanellNum->setText(PanellNum->text() + text.at(0));
        }
    }
    // The key press is not consumed here: the base receives it too and decides the result.
    return TTXMantenimentDeclaracioAbsReixa::eventFilter(parObjecte, event);
}

bool TTXMantenimentDeclaracio184MF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == VK::Retorn) {
        QWidget* focus = QApplication::focusWidget();
        const int i = LletraActiva();
        // Enter on the key refreshes the buttons and position properties before the base handles
        // it, so they are already those of the key just typed. The comparison works because Edit
        // returns the question's inner editor, the one with the focus.
        if ((i == 0 && focus == Edit(QStringLiteral("S_CLVSCA")))
            || (i == 1 && focus == Edit(QStringLiteral("M_CLVSCA"))))
            RefrescaBotonsSegonsPosicio();
    }
    return TTXMantenimentDeclaracioAbsReixa::FormKeyDown(parTecla, parModificadors);
}

void TTXMantenimentDeclaracio184MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base fills in its proposals first, and the lines below override single entries; called
    // later, it could undo them.
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    const int i = LletraActiva();
    if (i >= 0) {
        parModificacions[tBoto2LinA].pEnabled = false;
        // The same button carries a different text on each page, 37704 for rents and 37706 for
        // members.
        parModificacions[tBoto2LinB].pTag = i == 0 ? 37704 : 37706;
        parModificacions[tBoto2LinC].pTag = 37705;
        parModificacions[tBotoINS].pEnabled = Carregada() && !DeclaracioPresentada() && TeDretModificar();
    } else {
        parModificacions[tBoto2LinB].pEnabled = false;
    }
    // A code of 0 leaves the search button as the base prepared it; any other enables it for the
    // table of the current field.
    if (const int codi = CodiCerca184(fPosicio184); codi != 0) {
        parModificacions[tBotoF3].pEnabled = true;
        parModificacions[tBotoF3].pF3BuscarATaula = quint16(codi);
    }
}

void TTXMantenimentDeclaracio184MF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base's properties are applied first, so the state given to the order editors below is
    // the one that remains.
    TTXMantenimentDeclaracioAbsReixa::fExecutaPropietatsSetPosicio(parModificacions);
    const int i = LletraActiva();
    if (i < 0 || !Logica()->Carregada())
        return;
    // The order editors follow the row's key as the other detail editors do.
    const bool afegint = AfegintRegistreaReixa();
    for (const char* nom : {"S_ORDEN", "M_ORDEN"}) {
        QWidget* w = Editors[QLatin1String(nom)];
        // Only one of the two order editors lies in the active page's panel. The other is skipped,
        // as its page's key is not the one being edited.
        if (PanellDetall[i]->isAncestorOf(w))
            w->setEnabled(
                TXDetallDeclaracio::EditorActiu(DeclaracioPresentada(), afegint, 0, false, ValidaEditorDetall(w)));
    }
}
