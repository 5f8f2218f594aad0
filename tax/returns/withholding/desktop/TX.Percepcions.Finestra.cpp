/*
 * Runs the window where a payee's payment lines for models 180, 190 and 193 are looked up, typed,
 * checked and copied. The header goes model, company, payee NIF: each accepted field moves the
 * focus on, and NIFIntro then either loads the stored lines or starts a blank set. The visible
 * company control is the shared state that tells which model is in force, and nearly every rule
 * for cells, lines and buttons branches on it. Editing also depends on fDeclaracioOberta, which
 * must be recalculated after the company or model changes.
 */
#include "TX.Percepcions.Finestra.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "PreviewFieldHints.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Percepcions.Clipboard.h"
#include "TX.Percepcions.Linies.h"
#include "TX.PercepcionsNou.Finestra.h"
#include "TX.Perceptors.Arrossega.h"
#include "TX.Perceptors.Claus.h"
#include "TX.Valida.NIF.h"
#include "TX.Valida.RefCadastral.h"
#include "TypedEdit.h"
#include "WindowOpening.h"
#include "Buttons.h"
#include "ButtonImages.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "ButtonKinds.h"
#include "OperationProgressWindow.h"
#include "WindowOpeningRules.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTimer>

// A QPointer turns null by itself when the window is destroyed, so code that opens the window can
// test it afterwards instead of holding a dangling pointer.
QPointer<TTXPERCF> TXPERCF;

namespace {

// One number serves as the access right tested, the command registered and the window opened, so
// these three uses must change together.
constexpr int cOperacioPercepcions = 10136;
constexpr int cOperacioEmpreses = 10102;
constexpr int cGrupLlistesPercepcions = 10166;
const QColor cColorPercepcions(0, 117, 234);

// Column, title text (193 and the others), type, length, decimals, upper case, field, detail
// field, forced width, zero painted.
struct tColumnaPercepcio {
    int Titol193;
    int Titol;
    tM72TipusDada Tipus;
    int Longitud;
    int Decimals;
    bool Majuscules;
    const char* Camp;
    // An empty string means the column has no counterpart in the payee detail, and its field name
    // is cleared while the detail is being shown.
    const char* CampDetall;
    // Zero means no forced width; the one column that has it takes its width automatically
    // instead.
    int Amplada;
    bool PintarZero;
};

// Indexed directly by column number, so the order of the rows must match the cPer... column
// constants. A column added or moved in one place has to be added or moved in the other.
const tColumnaPercepcio cColumnes[cPerNumColumnes] = {
    {25908, 25908, tData, 8, 0, false, "P_FECHA", "", 69, true},
    {25909, 25909, tCaracter, 1, 0, true, "P_CLAVE", "R_CLAVE", 17, true},
    {25910, 25911, tNumericPositiu, 2, 0, false, "P_SUBCLAVE", "R_SUBCLAVE", 26, false},
    {25912, 25912, tCaracter, 25, 0, true, "P_REF_CAT", "R_REF_CAT", 205, true},
    {25913, 25914, tNumericPositiu, 1, 0, false, "P_MODALID", "R_MODALID", 26, false},
    {25915, 25916, tCaracter, 30, 0, false, "", "", 0, true},
    {25917, 25917, tMoneda, 10, 2, false, "P_IMP_PER", "", 85, false},
    {25918, 25918, tNumeric, 3, 0, false, "P_POR_MULT", "", 29, false},
    {25919, 25919, tMoneda, 10, 2, false, "P_BASE_RET", "", 87, false},
    {25920, 25920, tNumeric, 5, 2, false, "P_POR_RET", "", 45, false},
    {25921, 25921, tMoneda, 10, 2, false, "P_IMP_RET", "", 85, false},
    {25922, 25922, tNumericPositiu, 4, 0, false, "P_EJER_DEV", "R_EJER_DEV", 41, false},
};

// Each "%s" of a text takes the next argument.
QString AmbArguments(QString parText, const QStringList& parArguments)
{
    for (const QString& argument : parArguments) {
        const qsizetype posicio = parText.indexOf(QLatin1String("%s"));
        if (posicio < 0)
            break;
        parText.replace(posicio, 2, argument);
    }
    return parText;
}

bool TeAccesOperacio(int parOperacio)
{
    if (!GLOB() || !GLOB()->DretsAcces)
        return true;
    // Read access is enough here: this answers whether the operation may be opened, while the
    // right to modify is tested separately with TeDretModificar.
    const tM72Acces acces = GLOB()->DretsAcces->QuinAccesHiHa(parOperacio, false);
    return acces == AcLectura || acces == AcNomesAlta || acces == AcTotal;
}

}  // namespace

TTXPERCF::TTXPERCF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72MantGridF(aOwner, parNumFinestra, parOpcions, cColorPercepcions)
{
    setObjectName(QStringLiteral("TTXPERCF"));
    AlcadaCapcalera = 76;
    TitolFitxer->setText(TextPrograma(25900));
    TitolFitxer2 = new tM72Label(PanellPrincipal);
    TitolFitxer2->setObjectName(QStringLiteral("TitolFitxer2"));
    TitolFitxer2->setStyleSheet(QStringLiteral("color: rgb(0,117,234); font-weight: bold;"));
    LabelCodi->setText(QStringLiteral("&Modelo"));
    Codi->CampTaula = QStringLiteral("P_MODELO");
    // The model is a number of the ledger's key.
    Codi->PosaTipus(tNumeric);
    Codi->Longitud = 3;
    Codi->OnValida = [this](tM72Edit*, QString& parText, bool) { return CodiValida(parText); };

    LabelEmpresa = new tM72Label(PanellPrincipal);
    LabelEmpresa->setObjectName(QStringLiteral("LabelEmpresa"));
    LabelEmpresa->setText(QStringLiteral("Empresa"));
    // The three company controls share the same place, field and handlers and differ in the type
    // of question they ask. One is visible at a time, and PosaModel swaps them.
    const auto creaEmpresa = [this](const char* parNom, tM72PregTipus parTipus) {
        auto* preg = new tM72Preg(PanellPrincipal);
        preg->setObjectName(QLatin1String(parNom));
        preg->PosaTipus(parTipus);
        preg->PosaCampTaula(QStringLiteral("P_EMPRESA"));
        preg->MostraValorQuanNotEnabled = true;
        // The control itself is captured as well as the window, because EmpresaValida has to put
        // the focus back on the very control that was left blank.
        preg->OnValida = [this, preg](QObject*, QString& parText, bool) { return EmpresaValida(preg, parText); };
        preg->OnEnter = [this](QObject*) { PosaPosicio(poMRCodi1); };
        return preg;
    };
    Empresa180 = creaEmpresa("Empresa180", tM72PregTXEmpresa180);
    Empresa190 = creaEmpresa("Empresa190", tM72PregTXEmpresa190);
    Empresa193 = creaEmpresa("Empresa193", tM72PregTXEmpresa193);
    fEmpresaActual = Empresa180;
    Empresa190->hide();
    Empresa193->hide();

    LabelNIF = new tM72Label(PanellPrincipal);
    LabelNIF->setObjectName(QStringLiteral("LabelNIF"));
    LabelNIF->setText(QStringLiteral("NIF Perceptor"));
    NIF = new tM72Edit(PanellPrincipal);
    NIF->setObjectName(QStringLiteral("NIF"));
    NIF->CampTaula = QStringLiteral("P_NIF_PER");
    NIF->Longitud = 9;
    NIF->Majuscules = true;
    NIF->ManualINTRO = true;
    // eventFilter takes Enter on this field and runs NIFIntro, and it also notices the field
    // getting the focus.
    NIF->installEventFilter(this);

    Reixa->PosaColCount(cPerNumColumnes);
    Reixa->Dades().PosaFixedCols(0);
    Reixa->OnValidaCell = [this](int parCol, int parRow, QString& parText, bool parMissatges) {
        return ReixaValidaCell(parCol, parRow, parText, parMissatges);
    };
    Reixa->Dades().OnValidaLinea = [this](int parRow, bool parMissatges) { return ReixaValidaLinea(parRow, parMissatges); };
    Reixa->OnShowEditor = [this](tM72InplaceEdit* parEdit) {
        tM72StringGridModel& dades = Reixa->Dades();
        const int fila = dades.Row();
        // On a blank last line the editor proposes the cadastral reference of the line above,
        // selected so that typing replaces it. The cell itself is not written here. The test on
        // fila > 0 keeps the first line from reading row -1.
        if (dades.Col() == cPerRefCat && fila == dades.RowCount() - 1 && fila > 0
            && dades.Cells(cPerRefCat, fila).trimmed().isEmpty()) {
            parEdit->setText(dades.Cells(cPerRefCat, fila - 1));
            parEdit->selectAll();
        }
    };
    NoMostrarPestanyesCampsExtra = true;
    // One page, the lines': neither its tab nor the global edit's is shown.
    PageControl->setCurrentWidget(Mant);
    PageControl->tabBar()->hide();

    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { Boto2LinAClick(); });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick(); });
    connect(Boto2LinC, &QAbstractButton::clicked, this, [this] { Boto2LinCClick(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    // Previous and next move as the base does; a move that finds nothing turns its button off.
    for (QAbstractButton* boto : {static_cast<QAbstractButton*>(BotoANTERIOR), static_cast<QAbstractButton*>(BotoSEGUENT)}) {
        // A button emits pressed before clicked, so the flag is down before the move starts.
        // NotificacioLecturaReixa raises it if a payee is read, and the clicked handler below then
        // knows whether the move found something.
        connect(boto, &QAbstractButton::pressed, this, [this] { fLlegit = false; });
        connect(boto, &QAbstractButton::clicked, this, [this, boto] {
            if (!fLlegit)
                (boto == BotoANTERIOR ? fHiHaAnterior : fHiHaSeguent) = false;
            RefrescaBotons();
        });
    }

    PosaBackEnd(new tTXPERC_B(this));
    // Called again here because a virtual call made in the base constructor cannot reach this
    // class's version, and the header controls did not exist at that time.
    DistribueixMant();
    ObreTaulesAmbDret();
}

TTXPERCF::~TTXPERCF() = default;

tTXPERC_B* TTXPERCF::Logica() const
{
    // qobject_cast gives null if the back end is of another class, so callers cannot take the
    // result for granted.
    return qobject_cast<tTXPERC_B*>(BackEnd());
}

QString TTXPERCF::Model() const
{
    // The model is read from the company control in use, not from the typed code. With no model
    // chosen this still answers "180", because PosaModel falls back to Empresa180; code that must
    // tell "none" from 180 reads TitolFitxer2 instead.
    if (fEmpresaActual == Empresa190)
        return QStringLiteral("190");
    if (fEmpresaActual == Empresa193)
        return QStringLiteral("193");
    return QStringLiteral("180");
}

int TTXPERCF::NumEmpresa() const
{
    return fEmpresaActual ? TexteAEnter(fEmpresaActual->TextSenseFormat().trimmed()) : 0;
}

QString TTXPERCF::TitolFinestraPercepcions() const
{
    return TitolFitxer->text();
}

int TTXPERCF::DonaDeclaracioOberta() const
{
    return DonaNumeroDeclaracioOberta(Model(), NumEmpresa());
}

void TTXPERCF::RecalculaDeclaracioOberta()
{
    // Without a company there is nothing to look up and -1 stands for no declaration. Numbers 0
    // and 1 count as open and any other as closed: a result of 2 leaves the lines read-only. The
    // number is kept because the detail button needs exactly 0.
    fNumeroOberta = NumEmpresa() > 0 ? DonaDeclaracioOberta() : -1;
    fDeclaracioOberta = fNumeroOberta == 0 || fNumeroOberta == 1;
}

bool TTXPERCF::PotModificarLinies() const
{
    return TeDretModificar() && fDeclaracioOberta;
}

void TTXPERCF::PosaMostrantDetall(bool parMostrant)
{
    // ReixaObtePropietatsCelda picks the field names by this flag, so the columns are applied
    // again at each change. Whoever turns it on must turn it off, or the grid would go on working
    // with the detail's fields.
    fMostrantDetall = parMostrant;
    Reixa->AplicaColWidthsiTitols();
}

void TTXPERCF::PostaTecla(QWidget* parDesti, int parTecla)
{
    if (!parDesti)
        return;
    // The window takes keys from its focused control: a key for the grid while its cell editor
    // has the focus goes to the editor, or the window would never see it.
    QWidget* focus = QApplication::focusWidget();
    QWidget* desti = focus && parDesti->isAncestorOf(focus) ? focus : parDesti;
    // Posted, not sent: the key is handled after the current validation has returned, so a search
    // opened by F3 does not start inside the handler that refused the text. Qt takes ownership of
    // the event and deletes it.
    QCoreApplication::postEvent(desti, new QKeyEvent(QEvent::KeyPress, parTecla, Qt::NoModifier));
}

void TTXPERCF::RefrescaBotons()
{
    RefrescaBotonsSegonsPosicio();
}

// ---- Layout

void TTXPERCF::DistribueixMant()
{
    TM72MantGridF::DistribueixMant();
    // NIF is the last header control the constructor makes, so this one test covers the others
    // placed below.
    if (!NIF)
        return;
    const int amplada = Mant->width();
    TitolFitxer2->setGeometry(amplada - 520, 8, 56, 30);
    LabelEmpresa->setGeometry(212, 16, 60, 18);
    for (tM72Preg* preg : {Empresa180, Empresa190, Empresa193})
        preg->setGeometry(276, 14, 300, 22);
    LabelNIF->setGeometry(12, 46, 90, 18);
    NIF->setGeometry(106, 44, 110, 22);
    // The name takes the rest of the row but at least 100 pixels: a page 800 wide gives 562, and
    // one 300 wide would give 62 and gets 100.
    Descripcio->setGeometry(226, 46, qMax(amplada - 238, 100), 18);
    Descripcio->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
}

// ---- Header

QString TTXPERCF::DonaCampCodi() const
{
    return QString::fromLatin1(cTXCampCodiPercepcions);
}

void TTXPERCF::OmpleLlistaObjectes()
{
    // The order counts: model, company, NIF, then whatever the base adds. PosaModel relies on the
    // company standing second when it swaps controls.
    AfegeixALlistaObjectes(Codi);
    AfegeixALlistaObjectes(fEmpresaActual);
    AfegeixALlistaObjectes(NIF);
    TM72MantGridF::OmpleLlistaObjectes();
}

void TTXPERCF::PosaModel(const QString& parModel)
{
    TitolFitxer2->setText(parModel);
    // Any model other than 190 or 193, the empty one included, selects the 180 control, so
    // fEmpresaActual is never left null here.
    tM72Preg* nova = parModel == QLatin1String("190") ? Empresa190 : parModel == QLatin1String("193") ? Empresa193 : Empresa180;
    if (nova != fEmpresaActual) {
        // The company number already typed is carried over to the new control, so changing model
        // does not lose it.
        const QString valor = fEmpresaActual->TextSenseFormat();
        fEmpresaActual->hide();
        fEmpresaActual = nova;
        fEmpresaActual->PosaTextSenseFormat(valor);
    }
    // The model's question stands second in the header list, the other two out of it (once the
    // list is made).
    if (ControlDeWidget(Codi))
        AfegeixALlistaObjectes(fEmpresaActual);
    tM72ControlEnllacat* actual = ControlDeWidget(fEmpresaActual);
    // All three are taken out, the one in use included, so that the insert below leaves a single
    // entry for it. The qMin lets the insert work on an empty list too, at index 0.
    for (tM72Preg* preg : {Empresa180, Empresa190, Empresa193})
        if (tM72ControlEnllacat* objecte = ControlDeWidget(preg))
            vLlistaObj.removeAll(objecte);
    if (actual)
        vLlistaObj.insert(qMin(qsizetype(1), vLlistaObj.size()), actual);
    fEmpresaActual->show();
    // Column titles depend on the model.
    QTimer::singleShot(0, this, [finestra = QPointer<TTXPERCF>(this)] {
        if (finestra)
            finestra->Reixa->AplicaColWidthsiTitols();
    });
    // Lines belong to one model, so choosing a model cuts the grid back to one row. Clearing the
    // window passes an empty model and skips this.
    if (!parModel.isEmpty())
        Reixa->Dades().PosaRowCount(1);
}

bool TTXPERCF::CodiValida(QString& parText)
{
    if (parText.trimmed().isEmpty())
        return false;
    // The typed text is turned into a full model code or an empty string. On an empty result the
    // code is wiped and F3 is posted so that the user can pick a model; a blank field is refused
    // earlier, without opening the search.
    const QString model = ModelDePercepcions(parText);
    if (model.isEmpty()) {
        TitolFitxer2->setText(QString());
        parText.clear();
        Codi->setFocus();
        PostaTecla(Codi, Qt::Key_F3);
        return false;
    }
    parText = model;
    PosaModel(model);
    RefrescaBotons();
    // The focus moves once this validation has returned. Moving it from inside would trigger the
    // leaving of a field that is still being validated.
    QTimer::singleShot(0, this, [finestra = QPointer<TTXPERCF>(this)] {
        if (finestra && finestra->fEmpresaActual->isEnabled())
            finestra->fEmpresaActual->PosaFocus();
    });
    return true;
}

bool TTXPERCF::EmpresaValida(tM72Preg* parPreg, QString& parText)
{
    // The focus being on the model means the user has gone back, so the company is blanked and
    // accepted. Refusing it would pull the focus forward again.
    if (Codi->hasFocus()) {
        parText.clear();
        return true;
    }
    if (parText.trimmed().isEmpty()) {
        parPreg->PosaFocus();
        BotoF3->click();
        return false;
    }
    QTimer::singleShot(0, this, [finestra = QPointer<TTXPERCF>(this)] {
        if (finestra && finestra->NIF->isEnabled())
            finestra->NIF->setFocus();
    });
    return true;
}

void TTXPERCF::NIFIntro()
{
    QString nif = NIF->TextSenseFormat().trimmed();
    if (nif.isEmpty()) {
        PostaTecla(NIF, Qt::Key_F3);
        return;
    }
    // The check receives nif by name and the field is rewritten from it afterwards, so the search
    // below uses the same text the user sees.
    if (!ValidaNIFAmbConfirmacio(NIF->TexteInicialSenseFormat(), nif, false))
        return;
    NIF->PosaTextSenseFormat(nif);
    // Existing lines win: a new payee is started only if the search finds nothing, the user may
    // modify and the return is open. The open state is worked out again at this point because the
    // company may have changed since the last look.
    if (MouPerceptor(t40MRM_IniciaBuscar))
        return;
    RecalculaDeclaracioOberta();
    if (TeDretModificar() && fDeclaracioOberta)
        IniciaPerceptorNou();
}

bool TTXPERCF::MouPerceptor(tM72MantenimentMoviment parMoviment)
{
    // A successful move turns both directions back on, since the neighbours of the new payee are
    // not known yet. A failed one turns off its own direction: previous for t40MRM_Anterior, next
    // for any other movement, the initial search included.
    const bool trobat = MouReixa(parMoviment);
    if (trobat) {
        NotificacioLecturaReixa();
        fHiHaAnterior = true;
        fHiHaSeguent = true;
    } else if (parMoviment == t40MRM_Anterior)
        fHiHaAnterior = false;
    else
        fHiHaSeguent = false;
    RefrescaBotons();
    return trobat;
}

void TTXPERCF::MostraNomPerceptor()
{
    tM72ArrayOfVariant valors;
    // The model becomes part of the table names: for 190 the query reads TX190A joined to TX190. A
    // payee may have entries in several declarations, and the first row in declaration order
    // supplies the name.
    DonaValorsSQL(QStringLiteral("SELECT R_NOMBRE FROM TX%1A LEFT JOIN TX%1 ON D_EMPRESA=R_EMPRESA AND D_PERIODO=R_PERIODO "
                                 "AND D_NUM_DEC=R_NUM_DEC WHERE R_EMPRESA=:PAR0 AND R_NIF_DEC=:PAR1 ORDER BY D_NUM_DEC")
                      .arg(Model()),
                  DbParams({{"PAR0", NumEmpresa()}, {"PAR1", NIF->TextSenseFormat().trimmed().left(9)}}),
                  &ThreadPrincipal()->GetConnexioEmpresa(), valors);
    const QString nom = valors.isEmpty() ? QString() : valors.at(0).toString().trimmed();
    // MostraDetallPerceptor compares the caption with this exact text to know that there is no
    // name, so both places must keep the same wording.
    Descripcio->PosaCaption(nom.isEmpty() ? QStringLiteral("--- NO CONSTA ---") : nom);
}

void TTXPERCF::IniciaPerceptorNou()
{
    MostraNomPerceptor();
    // The state changes before the grid is filled and entered, so the line is prepared as a new
    // one. Row 0 is created by code, so the handler for a row inserted by the user is called by
    // hand to give it its starting values.
    PosaEstat(etAlta);
    tM72StringGridModel& dades = Reixa->Dades();
    dades.PosaRowCount(1);
    Reixa->setEnabled(true);
    if (dades.OnUsuariInsertaFila)
        dades.OnUsuariInsertaFila(0);
    Reixa->setFocus();
    dades.Posiciona(0, 0);
    Reixa->EntraACellActual();
    Reixa->update();
    RefrescaBotons();
}

void TTXPERCF::NotificacioLecturaReixa()
{
    // Raised before anything else, because the handlers of the previous and next buttons read it
    // to tell whether their move found a payee.
    fLlegit = true;
    TM72MantGridF::NotificacioLecturaReixa();
    PosaEstat(etMostra);
    // Looked up only while the flag is down: a return already known to be open is not queried
    // again at each payee read.
    if (!fDeclaracioOberta)
        RecalculaDeclaracioOberta();
    MostraNomPerceptor();
    RefrescaBotons();
}

void TTXPERCF::PosaTotEnBlanc()
{
    TM72MantGridF::PosaTotEnBlanc();
    if (!NIF)
        return;
    Codi->PosaTextSenseFormat(QString());
    for (tM72Preg* preg : {Empresa180, Empresa190, Empresa193})
        preg->PosaEnBlanc();
    NIF->PosaTextSenseFormat(QString());
    Descripcio->PosaCaption(QString());
    // Lowered so that nothing can be edited until a company and payee are chosen. A caller that
    // wants it raised has to do so after this method.
    fDeclaracioOberta = false;
    PosaModel(QString());
}

// ---- Grid

// The width the grid's header needs for a column's title: the title in the cell's font, as the grid
// paints it, between its margins of four pixels.
int TTXPERCF::AmpladaTitol(const tM72GridPropietatsCelda& parPropietats) const
{
    // With no language loaded the width is 0, and the caller's maximum then falls back to the
    // width in the column table.
    if (!GLOB() || !GLOB()->Idioma)
        return 0;
    QFont font;
    if (!parPropietats.FontName.isEmpty())
        font.setFamily(parPropietats.FontName);
    // Qt does not accept a point size of zero or less, so a size that was not set is raised to 1.
    font.setPointSize(std::max(parPropietats.FontSize, 1));
    return QFontMetrics(font).horizontalAdvance(GLOB()->Idioma->LlegeixSenseHint(parPropietats.TitolNumIdioma)) + 9;
}

void TTXPERCF::ReixaObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats)
{
    if (parCol < 0 || parCol >= cPerNumColumnes)
        return;
    const tColumnaPercepcio& c = cColumnes[parCol];
    // Taken from the title label and not from Model(), which would answer "180" while no model has
    // been chosen.
    const QString model = TitolFitxer2 ? TitolFitxer2->text().trimmed() : QString();
    parPropietats.Visible = true;
    parPropietats.Enabled = true;
    parPropietats.Formatat = true;
    parPropietats.TitolNumIdioma = model == QLatin1String("193") ? c.Titol193 : c.Titol;
    parPropietats.Tipus = c.Tipus;
    parPropietats.Longitud = c.Longitud;
    parPropietats.Decimals = c.Decimals;
    parPropietats.EditorMajuscules = c.Majuscules;
    parPropietats.PintarZero = c.PintarZero;
    // In detail mode the key column reads R_CLAVE instead of P_CLAVE. A column without a detail
    // field, such as P_IMP_PER, ends up with no field name at all.
    parPropietats.CampTaula = QString::fromLatin1(fMostrantDetall && *c.CampDetall ? c.CampDetall : c.Camp);
    if (fMostrantDetall && !*c.CampDetall)
        parPropietats.CampTaula.clear();
    parPropietats.AmpladaAutomatica = parCol == cPerDescModalidad;
    // The forced width is a minimum that grows with the translated title: a 17 pixel column whose
    // title needs 40 gets 40.
    parPropietats.AmpladaPixelsForcada = c.Amplada ? std::max(c.Amplada, AmpladaTitol(parPropietats)) : 0;
    const bool actiu = TeDretModificar() && fDeclaracioOberta;
    // The row can be negative, when properties are asked for without a line; there is no key to
    // read then, and an empty one is used.
    const QString clau = parRow >= 0 ? Reixa->Dades().Cells(cPerClave, parRow) : QString();
    parPropietats.Editable = actiu && ColumnaPercepcioEditable(model, parCol, clau);
    if (!actiu && GLOB())
        parPropietats.ColorFons = ColorDeBGR(GLOB()->InactiuFonsColor);
}

// Checks one cell and may rewrite parText, which is how blank cells inherit the value above. It
// also writes other cells of the same row that depend on this one. Where a search exists, a
// refusal posts F3 so that the list opens on the cell.
bool TTXPERCF::ReixaValidaCell(int parCol, int parRow, QString& parText, bool)
{
    tM72StringGridModel& dades = Reixa->Dades();
    // Backspace walking back over the subkey, cadastral reference and modality blanks a filled cell
    // (and stays in it) and passes over a blank one.
    if (fRetrocesPremut && (parCol == cPerSubclave || parCol == cPerRefCat || parCol == cPerModalidad)) {
        if (parText.trimmed().isEmpty())
            return true;
        parText.clear();
        // The grid puts the typed text back into the refused editor: blanked after it.
        if (tM72InplaceEdit* editor = Reixa->InplaceEdit())
            QTimer::singleShot(0, editor, [editor] { editor->setText(QString()); });
        return false;
    }
    const QString model = Model();
    const bool posterior = parRow > 0;
    // The cell above, or an empty text on the first row, which has nothing to inherit.
    const auto dalt = [&](int parColumna) { return posterior ? dades.Cells(parColumna, parRow - 1) : QString(); };
    switch (parCol) {
    case cPerFecha:
        // A blank date becomes the user's working date on row 0 and the date above on later rows.
        // It stays blank in two cases: after a copy, while fINSCopiant waits for the paste, and
        // once after Backspace emptied it, when fRetrocesDataBuida is used up here.
        if (parText.trimmed().isEmpty() && !fINSCopiant) {
            if (parRow == 0) {
                const QDateTime data = ThreadPrincipal() ? ThreadPrincipal()->DataUsuari() : QDateTime();
                parText = (data.isValid() ? data.date() : QDate::currentDate()).toString(QStringLiteral("dd/MM/yy"));
            } else if (fRetrocesDataBuida)
                fRetrocesDataBuida = false;
            else
                parText = dalt(cPerFecha);
        }
        // For 190 and 193 the payee's key and subkey are fetched as soon as the line has a date,
        // and they replace what the row held. That is why the date comes before the key.
        if (!parText.trimmed().isEmpty() && model != QLatin1String("180") && NumEmpresa() > 0) {
            QString clau, subclau;
            ObtindreClauiSubclauPerceptors(model.toInt(), NumEmpresa(), NIF->TextSenseFormat(), clau, subclau);
            dades.PosaCells(cPerClave, parRow, clau);
            dades.PosaCells(cPerSubclave, parRow, subclau);
        }
        return true;
    case cPerClave: {
        parText = parText.toUpper();
        if (parText.trimmed().isEmpty() && posterior && model != QLatin1String("180"))
            parText = dalt(cPerClave);
        bool valida = true;
        if (model == QLatin1String("190")) {
            valida = EsClau190Valida(parText);
            // A key that takes no subkey must not keep one left from an earlier key, so the cell
            // is blanked. Model 180 has no keys and blanks it in every case.
            if (valida && !Clau190AmbSubclau(parText))
                dades.PosaCells(cPerSubclave, parRow, QString());
        } else if (model == QLatin1String("193"))
            valida = EsClau193Valida(parText);
        else
            dades.PosaCells(cPerSubclave, parRow, QString());
        if (!valida) {
            dades.PosaCells(cPerSubclave, parRow, QString());
            PostaTecla(Reixa, Qt::Key_F3);
        }
        return valida;
    }
    case cPerSubclave: {
        // The subkey above is inherited only under the same key: after a line "B" with "01", a new
        // "B" gets "01", while a new "A" stays blank and is validated as such.
        if (parText.trimmed().isEmpty() && posterior && model != QLatin1String("180")
            && dades.Cells(cPerClave, parRow).trimmed() == dalt(cPerClave).trimmed())
            parText = dalt(cPerSubclave);
        const QString clau = dades.Cells(cPerClave, parRow);
        bool valida = true;
        if (model == QLatin1String("190"))
            valida = OnValidaSubclau190(clau, parText);
        else if (model == QLatin1String("193"))
            valida = ValidaNaturalesa193(clau, parText);
        if (!valida)
            PostaTecla(Reixa, Qt::Key_F3);
        return valida;
    }
    case cPerRefCat:
        if (!parText.trimmed().isEmpty())
            return ValidaReferenciaCadastral(dades.Cells(cPerRefCat, parRow), parText, false);
        return true;
    case cPerModalidad: {
        if (parText.trimmed().isEmpty() && posterior)
            parText = dalt(cPerModalidad);
        // Key and subkey are read from the row, so they must already be settled when the modality
        // is checked. The description column has no field in the table and is filled from the
        // accepted number.
        const bool valida = ModalitatPercepcioAdmesa(model, dades.Cells(cPerClave, parRow), dades.Cells(cPerSubclave, parRow),
                                                     TexteAEnter(parText.trimmed()));
        if (valida)
            dades.PosaCells(cPerDescModalidad, parRow, DescripcioModalitat(model, TexteAEnter(parText.trimmed())));
        else
            PostaTecla(Reixa, Qt::Key_F3);
        return valida;
    }
    case cPerMultiplicador:
        if (parText.trimmed().isEmpty() && posterior && model == QLatin1String("193"))
            parText = dalt(cPerMultiplicador);
        return true;
    case cPerBase:
    case cPerPorcenRetencion:
        // Done before the withholding is worked out below, so an inherited percentage already
        // counts in it. Model 190 neither inherits it nor derives the withholding.
        if (parCol == cPerPorcenRetencion && parText.trimmed().isEmpty() && posterior && model != QLatin1String("190"))
            parText = dalt(cPerPorcenRetencion);
        if (model != QLatin1String("190")) {
            // While a cell is being validated the grid still holds its old value, so the column in
            // hand is taken from parText and the other one from the row.
            const QString base = parCol == cPerBase ? parText : dades.Cells(cPerBase, parRow);
            const QString percentatge = parCol == cPerPorcenRetencion ? parText : dades.Cells(cPerPorcenRetencion, parRow);
            dades.PosaCells(cPerRetencion, parRow, RetencioDerivada(base, percentatge));
        }
        return true;
    case cPerEjercicio:
        if (parText.trimmed().isEmpty() && posterior)
            parText = dalt(cPerEjercicio);
        return ValidaExerciciMeritacio(parText);
    default:
        return true;
    }
}

void TTXPERCF::PosaFocusColumna(int parCol)
{
    tM72StringGridModel& dades = Reixa->Dades();
    dades.Posiciona(parCol, qMax(dades.Row(), 0));
}

// Checks the line as a whole once its cells are filled. It can open the payee dialog or correct
// amounts on the way, so it is not a pure test. When it refuses, the focus goes to the offending
// column.
bool TTXPERCF::ReixaValidaLinea(int parRow, bool parMostrarMissatges)
{
    tM72StringGridModel& dades = Reixa->Dades();
    // A blank line is valid: the spare row at the end must not block leaving the grid.
    if (EsLiniaPercepcioBuida(dades, parRow))
        return true;
    // The return may have been closed since the line was begun, so its state is read again before
    // accepting anything.
    RecalculaDeclaracioOberta();
    const QString titol = TitolFinestraPercepcions();
    if (!fDeclaracioOberta) {
        if (parMostrarMissatges)
            MissatgeDlgTitol(25924, mtWarning, mbOK, 0, titol, mbdOK);
        return false;
    }
    const QString model = Model();
    const QString nif = NIF->TextSenseFormat().trimmed();
    bool correcta = true;
    int columnaFocus = -1;
    // Each failure overwrites the column, so with several of them the focus goes to the last one
    // found.
    const auto falla = [&](int parColumna) {
        correcta = false;
        columnaFocus = parColumna;
    };
    // The payee's entry in the return: asked for, then made in the new-payee dialog.
    const auto entrada = [&](int parPregunta, tM72BotoDefecteDlg parDefecte, int parColumna) {
        // A payee already entered in the return needs nothing more. Otherwise the line is accepted
        // only if the dialog ends with Ok; answering no or cancelling it fails the line.
        if (CompteEntradesPercepcio(model, NumEmpresa(), nif, dades, parRow) > 0)
            return;
        // With messages off the question is skipped and taken as a yes, so the dialog opens
        // directly.
        const bool crea = !parMostrarMissatges
                          || MissatgeDlgTitol(parPregunta, mtWarning, mbYes | mbNo, 0, titol, parDefecte) == mr::Yes;
        if (!crea || !MostraDetallPerceptor(model, DonaDeclaracioOberta()))
            falla(parColumna);
    };
    if (model == QLatin1String("190")) {
        // Tested before the payee's entry, so that no entry is created for a line that is going to
        // be refused. It returns at once instead of collecting further failures.
        if (ClauG4Refusada(dades.Cells(cPerClave, parRow), dades.Cells(cPerSubclave, parRow),
                           DataDeCellaPercepcio(dades.Cells(cPerFecha, parRow)))) {
            if (parMostrarMissatges)
                MissatgeDlgTitol(25927, mtWarning, mbOK, 0, titol, mbdOK);
            PosaFocusColumna(cPerSubclave);
            return false;
        }
        entrada(25928, mbdYes, cPerClave);
        if (dades.Cells(cPerModalidad, parRow).trimmed().isEmpty()) {
            if (parMostrarMissatges)
                MissatgeDlgTitol(25929, mtWarning, mbOK, 0, titol, mbdOK);
            falla(cPerModalidad);
        }
    } else if (model == QLatin1String("193")) {
        entrada(25930, mbdYes, cPerClave);
        // A yes corrects the line and lets it pass; any other answer leaves the amounts as typed
        // and refuses the line. The percentage works the same way, and it is checked afterwards so
        // that it sees a corrected multiplier.
        if (!MultiplicadorCoherent(dades, parRow, dades.Cells(cPerMultiplicador, parRow))) {
            if (MissatgeDlgTitol(25931, mtWarning, mbYes | mbNo, 0, titol, mbdYes) == mr::Yes)
                AplicaMultiplicador(dades, parRow);
            else
                falla(cPerMultiplicador);
        }
        if (!PercentatgeCoherent(dades, parRow, dades.Cells(cPerPorcenRetencion, parRow), 0)) {
            if (MissatgeDlgTitol(25926, mtWarning, mbYes | mbNo, 0, titol, mbdYes) == mr::Yes)
                AplicaPercentatge(dades, parRow, 0, false, true);
            else
                falla(cPerPorcenRetencion);
        }
    } else {
        entrada(25925, mbdYes, cPerRefCat);
        // For 180 the percentage expected depends on the line's date, so the class of the date is
        // worked out first and used both for the check and for the correction.
        const int classe = ClasseDataPercepcio(DataDeCellaPercepcio(dades.Cells(cPerFecha, parRow)));
        if (!PercentatgeCoherent(dades, parRow, dades.Cells(cPerPorcenRetencion, parRow), classe)) {
            if (MissatgeDlgTitol(25926, mtWarning, mbYes | mbNo, 0, titol, mbdYes) == mr::Yes)
                AplicaPercentatge(dades, parRow, classe, true, true);
            else
                falla(cPerPorcenRetencion);
        }
    }
    if (!correcta)
        PosaFocusColumna(columnaFocus);
    return correcta;
}

bool TTXPERCF::PotMostrarDetall() const
{
    const tM72StringGridModel& dades = Reixa->Dades();
    const int fila = dades.Row();
    if (fila < 0)
        return false;
    return PotMostrarDetallPercepcio(Model(), dades.Cells(cPerClave, fila), dades.Cells(cPerSubclave, fila),
                                     dades.Cells(cPerModalidad, fila));
}

// Opens the new-payee dialog on the current line and tells whether it ended with Ok. The dialog
// receives the grid itself and not a copy, which is why the columns are switched to the detail's
// fields for as long as it is open.
bool TTXPERCF::MostraDetallPerceptor(const QString& parModel, int parNumDeclaracio)
{
    PosaMostrantDetall(true);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Modelo"), parModel);
    opcions.fPosaValorOpcio(QStringLiteral("Rejilla"), QVariant::fromValue<QObject*>(Reixa));
    opcions.fPosaValorOpcio(QStringLiteral("Titulo"),
                            AmbArguments(TextPrograma(25932), {parModel, QString::number(NumEmpresa())}));
    opcions.fPosaValorOpcio(QStringLiteral("ErrorDeclaracionCerrada"), 25924);
    opcions.fPosaValorOpcio(QStringLiteral("Error"), parModel == QLatin1String("190")   ? 25934
                                                     : parModel == QLatin1String("193") ? 25935
                                                                                        : 25933);
    opcions.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), NumEmpresa());
    opcions.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    opcions.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), parNumDeclaracio);
    opcions.fPosaValorOpcio(QStringLiteral("R_NIF_DEC"), NIF->TextSenseFormat().trimmed());
    // The placeholder shown for an unknown payee must not reach the dialog as a name, so it is
    // passed on as an empty text.
    opcions.fPosaValorOpcio(QStringLiteral("R_NOMBRE"), Descripcio->Caption() == QLatin1String("--- NO CONSTA ---")
                                                            ? QString()
                                                            : Descripcio->Caption());
    int resultat = mr::Cancel;
    try {
        resultat = ObreFinestraModal<TTXPERNF>(cOperacioNouPerceptor, opcions);
    } catch (...) {
        PosaMostrantDetall(false);
        throw;
    }
    PosaMostrantDetall(false);
    return resultat == mr::Ok;
}

// ---- Buttons

void TTXPERCF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base sets every button first and this method overrides what differs. Where a branch
    // below does not mention a button, the base's choice stands.
    TM72MantGridF::fPreparaSetPosicio(parModificacions);
    parModificacions[tModFullaEdGlo].pVisible = false;
    parModificacions[tModFullaEdGlo].pEnabled = false;
    if (!NIF)
        return;
    const tM72Posicio posicio = Posicio();
    const tEstat estat = Estat();
    const bool modificar = TeDretModificar();
    const bool oberta = fDeclaracioOberta;
    const bool botons = posicio == poMRBotons;
    const bool reixa = posicio >= poMRReixaCol1 && posicio <= poMRReixaColUltim;
    // Grid positions are consecutive, so the column is the distance from the first: poMRReixaCol1
    // plus 3 is column 3. Outside the grid it is -1, which matches no column.
    const int columna = reixa ? int(posicio) - int(poMRReixaCol1) : -1;
    const QString model = Model();
    const QString clau = Reixa->Dades().Row() >= 0 ? Reixa->Dades().Cells(cPerClave, Reixa->Dades().Row()).trimmed() : QString();
    const QString subclau =
        Reixa->Dades().Row() >= 0 ? Reixa->Dades().Cells(cPerSubclave, Reixa->Dades().Row()).trimmed() : QString();

    // The header can be typed only while the window is blank, so the model, company and NIF cannot
    // change under lines already loaded.
    const bool buit = estat == etBuit;
    Codi->setEnabled(buit);
    for (tM72Preg* preg : {Empresa180, Empresa190, Empresa193})
        preg->setEnabled(buit);
    NIF->setEnabled(buit);

    parModificacions[tBotoConfig].pVisible = false;
    parModificacions[tBoto2LinD].pVisible = false;
    tModificacions& a = parModificacions[tBoto2LinA];
    a.pTag = 25905;
    a.pEnabled = botons && modificar && oberta;
    tModificacions& b = parModificacions[tBoto2LinB];
    b.pTag = (columna == 0 || columna == 1 || columna == 3) ? 25923 : 25906;
    // The detail saves under declaration 0 only.
    b.pEnabled = reixa && modificar && oberta && fNumeroOberta == 0 && PotMostrarDetall();
    tModificacions& c = parModificacions[tBoto2LinC];
    c.pTag = 25907;
    tM72DadesDeThread* context = ThreadPrincipal();
    // The carry-over reads from the previous company connection, so the button needs that
    // connection open as well as the right to modify and an open return.
    c.pEnabled = posicio == poMRCodi2 && modificar && oberta && context && context->ConnexioEmpresaAnterior().Connected();

    tModificacions& f2 = parModificacions[tBotoF2];
    if (posicio == poMRCodi) {
        f2.pTag = 5004;
        f2.pEnabled = false;
    } else if (posicio == poMRCodi1) {
        f2.pTag = 10102;
        f2.pEnllac = cOperacioEmpreses;
        f2.pEnabled = TeAccesOperacio(cOperacioEmpreses);
    }
    tModificacions& f3 = parModificacions[tBotoF3];
    f3.pEnabled = false;
    if (posicio == poMRCodi) {
        f3.pEnabled = true;
        f3.pF3BuscarATaula = 10102;
    } else if (posicio == poMRCodi1) {
        f3.pEnabled = true;
        f3.pF3BuscarATaula = model == QLatin1String("190") ? 10086 : model == QLatin1String("193") ? 10087 : 10084;
    } else if (posicio == poMRCodi2) {
        f3.pEnabled = true;
        f3.pF3BuscarATaula = model == QLatin1String("190") ? 10104 : model == QLatin1String("193") ? 10105 : 10103;
    } else if (reixa && modificar && oberta) {
        if (columna == cPerClave && model != QLatin1String("180")) {
            f3.pEnabled = true;
            f3.pF3BuscarATaula = model == QLatin1String("190") ? 10107 : 10108;
        } else if (columna == cPerSubclave) {
            quint16 codi = 0;
            if (model == QLatin1String("190")) {
                // Keys with a subkey list of their own go to it; any other key of model 190, the
                // blank one included, gets 10116.
                static const QHash<QString, quint16> perClau{{"B", 10110}, {"E", 10109}, {"F", 10111}, {"G", 10112},
                                                             {"H", 10113}, {"I", 10114}, {"K", 10115}};
                codi = perClau.value(clau, 10116);
            } else if (model == QLatin1String("193"))
                codi = clau == QLatin1String("A") ? 10117
                       : (clau == QLatin1String("B") || clau == QLatin1String("D")) ? 10118
                       : clau == QLatin1String("C")                                  ? 10119
                                                                                     : 0;
            // A code of 0 means there is nothing to search, as for model 180 or a 193 key outside
            // A to D, and F3 stays off.
            f3.pEnabled = codi != 0;
            f3.pF3BuscarATaula = codi;
        } else if (columna == cPerModalidad) {
            f3.pEnabled = true;
            if (model == QLatin1String("180"))
                f3.pF3BuscarATaula = 10120;
            else if (model == QLatin1String("193"))
                f3.pF3BuscarATaula = 10122;
            else
                f3.pF3BuscarATaula = clau == QLatin1String("A")                                                    ? 10241
                                     : (clau == QLatin1String("B") && OmpleEsquerra(subclau, 2, "0") == "01") ? 10242
                                                                                                                : 10121;
        }
    }
    tModificacions& f4 = parModificacions[tBotoF4];
    f4.pTag = 5008;
    f4.pTipusImatge = tBoto_F4;
    f4.pEnllac = cGrupLlistesPercepcions;
    f4.pEnabled = TeAccesOperacio(cOperacioPercepcions)
                  && (posicio == poMRCodi || (botons && !Reixa->Dades().EstaReixaBuida()));

    parModificacions[tBotoANT].pEnabled = !buit && botons && fHiHaAnterior;
    parModificacions[tBotoSIG].pEnabled = !buit && botons && fHiHaSeguent;

    tModificacions& ins = parModificacions[tBotoINS];
    const bool seleccio = Reixa->Dades().NumFilesSeleccionades() > 0;
    // INS has two roles. With lines of this model on the clipboard and none selected it pastes,
    // and then only from the date column. Otherwise it copies, either the selected lines or, from
    // the button position, the whole set.
    if (PotEnganxar()) {
        ins.pTag = 19303;
        ins.pTipusImatge = tBoto_INS_Pegar;
        ins.pEnabled = columna == cPerFecha && modificar;
    } else {
        ins.pTag = seleccio ? 19301 : 19302;
        ins.pTipusImatge = tBoto_INS_Copiar;
        ins.pEnabled = seleccio || botons;
    }
    parModificacions[tBotoSUP].pEnabled = botons && estat == etMostra && modificar;

    tModificacions& ini = parModificacions[tBotoINI];
    if (botons) {
        ini.pTag = 5014;
        ini.pTipusImatge = tBoto_INI_Rectificar;
        const tM72StringGridModel& dades = Reixa->Dades();
        // Rectifying enters the grid at its first row, so that row must exist, hold data and not
        // be part of a selection.
        ini.pEnabled = estat == etMostra && modificar && oberta && dades.RowCount() > 0 && !dades.EstaFilaBuida(0)
                       && !dades.EstaFilaSeleccionada(0);
    } else if (posicio == poMRCodi) {
        ini.pTag = 5017;
        ini.pTipusImatge = tBoto_INI_Primer;
        ini.pEnabled = false;
    } else {
        ini.pTag = 5015;
        ini.pTipusImatge = tBoto_INI_Cancelar;
        ini.pEnabled = posicio == poMRCodi1 || posicio == poMRCodi2 || (modificar && oberta);
    }
    tModificacions& fin = parModificacions[tBotoFIN];
    if (posicio == poMRCodi || posicio == poMRCodi1)
        fin.pEnabled = false;
    else if (botons && estat == etMostra)
        fin.pEnabled = TeDretLectura();
    else if (reixa)
        fin.pEnabled = modificar && oberta;
    else
        fin.pEnabled = true;
}

void TTXPERCF::Boto2LinAClick()
{
    TM72MantGridF::Boto2LinAClick();
    tM72StringGridModel& dades = Reixa->Dades();
    // The old row count is the index of the new row: with 3 lines, numbered 0 to 2, the new one is
    // 3. It must be read before the grid grows.
    const int fila = dades.RowCount();
    dades.PosaRowCount(fila + 1);
    if (dades.OnUsuariInsertaFila)
        dades.OnUsuariInsertaFila(fila);
    Reixa->setFocus();
    dades.Posiciona(0, fila);
    Reixa->EntraACellActual();
}

void TTXPERCF::Boto2LinBClick()
{
    // Asked again at the moment of the click, because the button was enabled with the number known
    // earlier and the detail is saved under declaration 0.
    if (DonaDeclaracioOberta() == 0)
        MostraDetallPerceptor(Model(), 0);
}

void TTXPERCF::Boto2LinCClick()
{
    if (MissatgeDlgTitol(25936, mtInformation, mbYes | mbNo, 0, TitolFinestraPercepcions(), mbdYes) == mr::No)
        return;
    const QString model = Model();
    const int empresa = NumEmpresa();
    tResultatArrossegament resultat;
    // The result is declared outside because the lambda fills it by reference; it is read once the
    // operation has finished.
    ExecutaAmbOperacioEnProces(37622, 109, false, [&](TM72OENPRF*) {
        resultat = ImportaPerceptors(model, empresa, *ThreadPrincipal());
    });
    // A carry-over rolled back says why, in the engine's words.
    if (!resultat.Correcte)
        MissatgeDlg(resultat.Error, mtError, mbOK, 0, TitolFinestraPercepcions(), mbdOK);
}

void TTXPERCF::BotoINSClick()
{
    const bool reixaCol0 = Posicio() == poMRReixaCol1;
    if (Posicio() == poMRBotons || (reixaCol0 && Reixa->Dades().NumFilesSeleccionades() > 0)) {
        CopiaLinies();
        // From the copy until the paste a blank date stays blank, so the user can stop on an empty
        // line and paste there without today's date being filled in.
        fINSCopiant = true;
    } else if (reixaCol0) {
        EnganxaLinies();
        Reixa->EntraACellActual();
        fINSCopiant = false;
    }
    RefrescaBotons();
}

bool TTXPERCF::PotEnganxar() const
{
    return PageControl->currentWidget() == Mant && Estat() != etBuit && Posicio() != poMRBotons
           && Reixa->Dades().NumFilesSeleccionades() == 0 && ClipboardTePercepcions(Model());
}

void TTXPERCF::CopiaLinies()
{
    const tM72StringGridModel& dades = Reixa->Dades();
    // Without a selection under the current row every line is copied: 5 rows give 0 to 4. An empty
    // grid gives 0 to -1, a range with no lines.
    int primera = 0;
    int darrera = dades.RowCount() - 1;
    if (Posicio() == poMRReixaCol1 && dades.Row() >= 0 && dades.EstaFilaSeleccionada(dades.Row())) {
        const QPair<int, int> seleccio = dades.Selection();
        primera = seleccio.first;
        darrera = seleccio.second;
    }
    CopiaLiniesPercepcions(Codi->TextSenseFormat().trimmed(), dades, primera, darrera);
}

void TTXPERCF::EnganxaLinies()
{
    tM72StringGridModel& dades = Reixa->Dades();
    // The editor is put away before the rows change, so that its text does not end up in a line
    // that has just been pasted.
    Reixa->AmagaEditor(false);
    const int fila = EnganxaLiniesPercepcions(Model(), dades, qMax(dades.Row(), 0));
    // A negative row means nothing was pasted, and the grid is then not marked as modified.
    // Otherwise the cursor goes to the row returned, held within the last one.
    if (fila >= 0) {
        dades.Posiciona(0, qMin(fila, dades.RowCount() - 1));
        dades.UsuariHaModificat = true;
    }
}

// ---- Keys

bool TTXPERCF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (NIF && parObjecte == NIF) {
        if (event->type() == QEvent::FocusIn) {
            // Looked up before the position changes, because the state of the buttons at this
            // position depends on fDeclaracioOberta.
            RecalculaDeclaracioOberta();
            PosaPosicio(poMRCodi2);
        } else if (event->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(event)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                NIFIntro();
                // Returning true stops the key here; passed on, Enter would be handled a second
                // time by the field or the base.
                return true;
            }
        }
    }
    return TM72MantGridF::eventFilter(parObjecte, event);
}

bool TTXPERCF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // The window sees a key before the grid does: the flag lasts while the grid handles it.
    if (parTecla == VK::Retroces) {
        fRetrocesPremut = true;
        QTimer::singleShot(0, this, [this] { fRetrocesPremut = false; });
    }
    const bool consumida = TM72MantGridF::FormKeyDown(parTecla, parModificadors);
    const tM72StringGridModel& dades = Reixa->Dades();
    // Read after the base has handled the key. Backspace on a blank date in the first column marks
    // it as blank on purpose, and the next validation of a date below row 0 then leaves it empty
    // once instead of copying the one above.
    if (parTecla == VK::Retroces && Posicio() == poMRReixaCol1 && dades.Row() >= 0
        && dades.Cells(cPerFecha, dades.Row()).trimmed().isEmpty())
        fRetrocesDataBuida = true;
    return consumida;
}

// ---- Opening on a payee

void TTXPERCF::TXMostraPercepcions(const QString& parModel, int parEmpresa, const QString& parNif)
{
    if (!TeAccesOperacio(cOperacioPercepcions))
        return;
    AnullaPuntersRegistrats();
    ObreFinestraMDISimple(TXPERCF, cOperacioPercepcions);
    if (!TXPERCF)
        return;
    TTXPERCF* finestra = TXPERCF;
    try {
        // A payee only shown is let go; lines being typed are never thrown away.
        if (finestra->Estat() == etMostra) {
            finestra->PosaTotEnBlanc();
            finestra->TornaACodi();
        }
        if (finestra->Estat() != etBuit)
            return;
        finestra->PosaTotEnBlanc();
        // Set after PosaTotEnBlanc, which lowers it.
        finestra->fDeclaracioOberta = true;
        QString model = parModel;
        finestra->Codi->PosaTextSenseFormat(model);
        if (!finestra->CodiValida(model))
            return;
        // CodiValida may have changed the text to the full model code, so the field is written a
        // second time. The company can be filled only now, because CodiValida is what selects the
        // control for this model.
        finestra->Codi->PosaTextSenseFormat(model);
        finestra->fEmpresaActual->PosaTextSenseFormat(QString::number(parEmpresa));
        finestra->fEmpresaActual->PosaValorADescripcio();
        finestra->NIF->PosaTextSenseFormat(parNif.trimmed());
        finestra->NIF->setFocus();
        // Called directly instead of posting Enter, so an error raised by the search is caught by
        // the handler below.
        finestra->NIFIntro();
    } catch (const EM72Error&) {
        // A payee that cannot be shown leaves the window as it is.
    }
}

void InstallaFinestraPercepcions(TM72MainF& parPrincipal)
{
    // Connects the window in two ways: as the action of its menu command, which just opens it, and
    // as the service that other parts call to show one payee's lines.
    parPrincipal.PosaAccioComanda(cOperacioPercepcions, [](QObject*) { ObreFinestraMDISimple(TXPERCF, cOperacioPercepcions); });
    ServeisObreHintTX().MostraPercepcions = [](const QString& parModel, int parEmpresa, const QString& parNif) {
        TTXPERCF::TXMostraPercepcions(parModel, parEmpresa, parNif);
    };
}
