/*
 * Runs the window that shows one company's SII header and its books, each book a page with a grid
 * above and a record's detail below. The grid's current row flows into the controls through
 * CarregaDetall, ActivaControls opens or locks them, and Accepta gathers them with the breakdown
 * frames and attached lists into one record, saves it and reads the grid again. The edit state,
 * fAfegint and fModificantJaEnviat decide what may change. Focus drives much of this: entering a
 * data control starts an edit, and entering BotoINT saves it. fCarregant marks filling by the
 * program, so that it is not taken for typing.
 */
#include "SII.Manteniment.Finestra.h"
#include "SII.Manteniment.Finestra.Pagina.h"

#include "ChoiceFields.h"
#include "DBGrid.h"
#include "FilingRecordHelpers.h"
#include "GridSearch.h"
#include "HelpHooks.h"
#include "SII.Manteniment.FacturesAR.h"
#include "SIIWindowCommon.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "SII.Defs.Varini.h"
#include "SII.Dialegs.h"
#include "SII.Dialegs.Installa.h"
#include "SII.Processos.Envio.h"
#include "SiiVersionColumns.h"
#include "StoredValueCombo.h"
#include "TX.Valida.NIF.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// A QPointer turns null by itself when the window is destroyed, which lets ObreFinestraSII tell
// whether one is already open.
QPointer<TSIIMantenimentMF> SIIMantenimentMF;

namespace {

// The text of a detail control as the rules read it: the typed text of an edit or question, the
// stored value of a list, "S" or "N" of a check box.
QString TextControl(const QWidget* parControl)
{
    // A null control fails every cast and yields an empty text, so a field the table lacks reads
    // as blank. A list with nothing chosen has index -1 and reads as blank too.
    if (auto* preg = qobject_cast<const tM72Preg*>(parControl))
        return preg->Text();
    if (auto* edit = qobject_cast<const QLineEdit*>(parControl))
        return edit->text();
    if (auto* llista = qobject_cast<const tM72ComboBox*>(parControl))
        return llista->ItemsFitxer.value(llista->currentIndex());
    if (auto* marca = qobject_cast<const tM72CheckBox*>(parControl))
        return marca->ValorCampAFitxer();
    return {};
}

void PosaTextControl(QWidget* parControl, const QString& parText)
{
    if (auto* preg = qobject_cast<tM72Preg*>(parControl)) {
        preg->PosaText(parText);
        preg->PosaValorADescripcio();
    } else if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
        edit->setText(parText);
    } else if (auto* llista = qobject_cast<tM72ComboBox*>(parControl)) {
        // A value that is not in the list gives index -1, which leaves nothing chosen.
        llista->setCurrentIndex(int(llista->ItemsFitxer.indexOf(parText.trimmed())));
    } else if (auto* marca = qobject_cast<tM72CheckBox*>(parControl)) {
        marca->PosaChecked(parText.trimmed() == marca->ItemFitxerValorChecked);
    }
}

// A typed date edit's value; none when blank. Raises EConvertError when the text is no date.
QVariant DataDeControl(const tM72Edit* parEdit)
{
    const QString text = parEdit->TextSenseFormat().trimmed();
    return text.isEmpty() ? QVariant() : QVariant(TexteAData(text));
}

// As DataDeControl; no date when the text is none.
QDate DataDeEditTolerant(const tM72Edit* parEdit)
{
    // Used by the handlers of the two date fields: an exception must not escape from a Qt signal
    // handler, so a half-typed date counts here as none.
    try {
        return DataDeControl(parEdit).toDate();
    } catch (const EConvertError&) {
        return {};
    }
}

// The monthly period as the books keep it: two digits, blank for none.
QString TextPeriode(const QString& parText)
{
    // "3" becomes "03" and "12" stays as it is; zero or a negative number gives a blank.
    const int mes = TexteAEnter(parText.trimmed());
    return mes > 0 ? QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0')) : QString();
}

// The identification kinds of a counterpart that may be unregistered (books A, D and H): the
// language text's list, "code$description" entries separated by ";".
QStringList TipusIdentificacioNoCensat()
{
    // Entries without "$" have no code and are dropped. If none remains, the ordinary list of
    // kinds is used.
    QStringList entrades;
    for (const QString& entrada : TexteSII(60167).split(u';', Qt::SkipEmptyParts))
        if (entrada.contains(u'$'))
            entrades << entrada.trimmed();
    return entrades.isEmpty() ? TipusIdentificacioSII() : entrades;
}

// The mark of a field with a wrong value: the rows' red.
void MarcaError(QWidget* parControl, bool parMarca)
{
    // EntraRegistre finds the marked field by looking for this colour in the style sheet, so the
    // two must keep the same code.
    parControl->setStyleSheet(parMarca ? QStringLiteral("background-color: #FFD5D5;") : QString());
}

}  // namespace

// --- The window ---

namespace {

// The detail of the active book as the rules read it.
class tDetallFinestra : public tSIIDetall {
public:
    // The book is fixed when the object is built. Callers create one for a single check, so it
    // does not live on across a change of page.
    tDetallFinestra(TSIIMantenimentMF& parFinestra) : fFinestra(parFinestra), fLlibre(parFinestra.LlibreActiu()) {}
    QString Text(const QString& parCamp) const override { return TextControl(fFinestra.Control(fLlibre, parCamp)); }
    bool Actiu(const QString& parCamp) const override
    {
        // A field without a control counts as inactive.
        QWidget* control = fFinestra.Control(fLlibre, parCamp);
        return control && control->isEnabled();
    }
    // The page keeps the controls of the fields its table has.
    bool TeCamp(const QString& parCamp) const override { return fFinestra.Control(fLlibre, parCamp) != nullptr; }
    void PosaText(const QString& parCamp, const QString& parText) override
    {
        if (QWidget* control = fFinestra.Control(fLlibre, parCamp))
            PosaTextControl(control, parText);
    }
    QStringList TipusNoExemptMarcs() const override
    {
        QStringList tipus;
        if (fLlibre == u'A')
            for (TSII_FrameFactura* marc : fFinestra.MarcsEmesa()) {
                // The list has one entry per frame in frame order, blank ones included, so that
                // its positions agree with the index PosaTipusNoExemptMarc takes. Combo index 1 is
                // S1, 2 is S2 and anything else is blank.
                const int i = marc->NoExentaTipo->currentIndex();
                tipus << (i == 2 ? QStringLiteral("S2") : (i == 1 ? QStringLiteral("S1") : QString()));
            }
        return tipus;
    }
    void PosaTipusNoExemptMarc(int parMarc, const QString& parTipus) override
    {
        fFinestra.MarcsEmesa().at(parMarc)->NoExentaTipo->setCurrentIndex(parTipus == QLatin1String("S2") ? 2 : 1);
    }
    int MarcAmbExemptaSenseCausa() const override
    {
        if (fLlibre != u'A')
            return -1;
        for (int i = 0; i < fFinestra.MarcsEmesa().size(); ++i) {
            TSII_FrameFactura* marc = fFinestra.MarcsEmesa().at(i);
            // Recull brings what was typed in the frame's controls into Dades; without it the
            // check would look at older lines.
            marc->Recull();
            if (marc->Dades.ExemptaSenseCausa() >= 0)
                return i;
        }
        return -1;
    }

private:
    TSIIMantenimentMF& fFinestra;
    QChar fLlibre;
};

}  // namespace

TSIIMantenimentMF::TSIIMantenimentMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TSIIMantenimentMF"));
    setWindowTitle(TexteSII(60000));
    setMinimumWidth(1000);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    CreaPaginaPrincipal();
    // LlibreActiu and ObreReixa derive a book from its tab number, the first tab after the main
    // page being A, so the definitions have to come in letter order without gaps.
    for (const tSIIDefLlibre& llibre : LlibresSII())
        CreaPaginaLlibre(llibre);
    // Connected after the pages exist, so building the tabs does not run it. Help contexts step by
    // 100 per tab: tab 2 gets 27400, and the main page has 27201.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int parPagina) {
        // The book's help and its grid on the company; the focus stays on the buttons.
        setProperty(PropietatHelpContext, parPagina > 0 ? 27200 + 100 * parPagina : 27201);
        for (const auto& pagina : fPagines)
            if (pagina->Reixa->EstaBuscant())
                pagina->Reixa->CancelaBusqueda();
        // With the focus on INT before the page's data is shown, the change of page does not count
        // as entering a data control, which would start an edit.
        if (fEmpresa > 0 && BotoINT->isEnabled() && QApplication::focusWidget() != BotoINT)
            BotoINT->setFocus();
        if (parPagina > 0)
            ObreReixa(QChar(u'A' + parPagina - 1));
        // The position stays the same, but setting it again makes the buttons follow the new page.
        PosaPosicio(Posicio());
    });
    for (const auto& pagina : fPagines)
        TM72BuscaDinsDBGrid::ActivaBusquedaTipusEdGloADBGrid(pagina->Reixa);
    // The cause of an exempt line has its list under F3.
    for (TSII_FrameFactura* marc : fMarcsEmesa)
        connect(marc->ReixaFacturaSujetaExenta, &QTableWidget::currentCellChanged, this,
                [this] { RefrescaBotonsSegonsPosicio(); });
    // The connection is on the whole application, not on this window's own widgets, so it is kept
    // for the destructor to cut.
    fConnexioFocus = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* parAnterior, QWidget* parNou) { CanviFocus(parAnterior, parNou); });
    Boto2LinE = new QPushButton(this);
    Boto2LinE->setObjectName(QStringLiteral("Boto2LinE"));
    Boto2LinE->setText(TexteSII(60174));
    Boto2LinE->hide();
    connect(Boto2LinE, &QPushButton::clicked, this, [this] { ModificaEnviat(); });
    connect(Boto2LinB, &tM72Boto2Lin::OnClick, this, [this] { Afegeix(); });
    connect(Boto2LinA, &tM72Boto2Lin::OnClick, this, [this] { Importa(); });
    connect(Boto2LinD, &tM72Boto2Lin::OnClick, this, [this] { Envia(false); });
    // F2 sends nothing: it passes true to Envia, which makes it a query, and only books A and B
    // have one.
    connect(BotoF2, &QAbstractButton::clicked, this, [this] {
        if (LlibreActiu() == u'A' || LlibreActiu() == u'B')
            Envia(true);
    });
    connect(BotoF4, &QAbstractButton::clicked, this, [this] { Exporta(); });
    // The invoice and accounting dates fill the period and the first semester's fields.
    if (auto* data = qobject_cast<tM72Edit*>(Control(u'A', QStringLiteral("R_FECH_FAC"))))
        connect(data, &QLineEdit::editingFinished, this, [this, data] {
            // Built when the signal arrives, so that it takes the book active at that moment.
            tDetallFinestra detall(*this);
            ValidaDataFacturaEmesaSII(detall, DataDeEditTolerant(data), DataTreball());
        });
    if (auto* data = qobject_cast<tM72Edit*>(Control(u'B', QStringLiteral("R_FECH_CON"))))
        connect(data, &QLineEdit::editingFinished, this, [this, data] {
            tDetallFinestra detall(*this);
            ValidaDataComptableRebudaSII(detall, DataDeEditTolerant(data), DataTreball());
        });
    connect(BotoFIN, &tM72SpeedButton::OnClick, this, [this] { BotoFINClick(); });
    connect(BotoINI, &tM72SpeedButton::OnClick, this, [this] { BotoINIClick(); });
    connect(BotoF3, &tM72SpeedButton::OnClick, this, [this] { BotoF3Click(); });
    connect(BotoANTERIOR, &tM72SpeedButton::OnClick, this, [this] { BuscaiCarregaDeclaracio(tSIIMov_Anterior); });
    connect(BotoSEGUENT, &tM72SpeedButton::OnClick, this, [this] { BuscaiCarregaDeclaracio(tSIIMov_Seguent); });
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoSUP, &tM72SpeedButton::OnClick, this,
            [this] { Esborra(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    ObreTaulesAmbDret();
    // Must be last, as it clears the grids, labels and fields created above.
    PosaTotEnBlanc();
}

TSIIMantenimentMF::~TSIIMantenimentMF()
{
    // The controls going away move the focus; this window no longer follows it.
    disconnect(fConnexioFocus);
}

void TSIIMantenimentMF::FormCreate()
{
    tM72FillaMDIF::FormCreate();
    // The base starts on the buttons; this window starts in the company field.
    if (fEmpresa <= 0)
        PosaTotEnBlanc();
}

// Shows the question and any error for the global function of the same name, which makes the
// decision. Without a thread context there is nothing to check and the answer is true.
bool TSIIMantenimentMF::VerificaSIIPeriodeTest()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return true;
    QString error;
    const bool ok = ::VerificaSIIPeriodeTest(
        context->GetConnexioEmpresa(), EsModeTest(),
        [](int parText) {
            return MissatgeDlgTitol(parText, mtInformation, mbOK | mbCancel, 0, TexteSII(60000), mbdOK) == mr::Ok;
        },
        QDate::currentDate(), &error);
    if (!error.isEmpty())
        MissatgeDlg(error, mtError, mbOK, 0, TexteSII(60000), mbdOK);
    return ok;
}

void TSIIMantenimentMF::CreaPaginaPrincipal()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Pestanya1"));
    auto* capsa = new QVBoxLayout(pagina);
    auto* capcalera = new QGroupBox(TexteSII(60005), pagina);
    capcalera->setStyleSheet(QStringLiteral("QGroupBox { color: #0075EA; font-weight: bold; }"));
    auto* graella = new QGridLayout(capcalera);
    Empresa = new tM72Edit(capcalera);
    Empresa->setObjectName(QStringLiteral("D_EMPRESA"));
    Empresa->setMaximumWidth(70);
    NomEmpresa = new QLabel(capcalera);
    Usuari = new QLabel(capcalera);
    graella->addWidget(new QLabel(QStringLiteral("Empresa"), capcalera), 0, 0);
    graella->addWidget(Empresa, 0, 1);
    graella->addWidget(NomEmpresa, 0, 2, 1, 3);
    graella->addWidget(Usuari, 0, 5);
    // The dates fill columns of four rows, each column taking three grid cells. For n = 5 the
    // label goes to row 2 across cells 3 and 4, and the date to row 2, cell 5.
    int n = 0;
    for (const tSIIDefLlibre& llibre : LlibresSII()) {
        // A book whose definition names no field for its last sending gets no date here.
        if (llibre.CampDarrerEnviament().isEmpty())
            continue;
        auto* etiqueta = new QLabel(TexteSII(llibre.Titol), capcalera);
        auto* data = new QLabel(capcalera);
        // The object name is the database field itself; CarregaEmpresa uses it to read the value.
        data->setObjectName(llibre.CampDarrerEnviament());
        data->setMinimumWidth(80);
        data->setStyleSheet(QStringLiteral("background-color: #D9EAFB; border: 1px solid #0075EA; padding: 1px;"));
        DatesEnviament[llibre.Lletra] = data;
        graella->addWidget(etiqueta, 1 + n % 4, (n / 4) * 3, 1, 2);
        graella->addWidget(data, 1 + n % 4, (n / 4) * 3 + 2);
        ++n;
    }
    capsa->addWidget(capcalera);
    Observacions = new QPlainTextEdit(pagina);
    Observacions->setObjectName(QStringLiteral("Observacions"));
    auto* titolObservacions = new QLabel(QStringLiteral("Observaciones"), pagina);
    titolObservacions->setObjectName(QStringLiteral("LObservacions"));
    capsa->addWidget(titolObservacions);
    capsa->addWidget(Observacions, 1);
    PageControl->addTab(pagina, TexteSII(60005));
    connect(Observacions, &QPlainTextEdit::textChanged, this, [this] {
        // Typing in the observations starts an edit. The fCarregant test keeps text set by the
        // program, for instance by CarregaEmpresa, from doing the same.
        if (fEmpresa > 0 && !fCarregant && Estat() == etMostra) {
            PosaEstat(etModificant);
            PosaPosicio(poMRCodi2);
        }
    });
}

// Check boxes, lists and questions return from the first switch; every other kind becomes a typed
// edit adjusted in the second one. Each control calls ActivaControls when it changes, because one
// field's value can open or close others.
QWidget* TSIIMantenimentMF::CreaControl(const tSIICampDetall& parCamp, QWidget* parPare)
{
    using T = tSIITipusControl;
    switch (parCamp.Tipus) {
    case T::Marca: {
        auto* marca = new tM72CheckBox(parPare);
        marca->CampTaula = parCamp.Camp;
        connect(marca, &tM72CheckBox::OnCheckedChanged, this, [this] { ActivaControls(); });
        return marca;
    }
    case T::Llista: {
        auto* llista = new tM72ComboBox(parPare);
        llista->CampTaula = parCamp.Camp;
        for (const QString& entrada : parCamp.Entrades) {
            // The visible text is all that follows the first "$", and the code goes to ItemsFitxer
            // at the same index. The two lists must grow together, as loading and saving translate
            // between them by position.
            llista->addItem(entrada.section(u'$', 1), CodiEntradaSII(entrada));
            llista->ItemsFitxer << CodiEntradaSII(entrada);
        }
        connect(llista, &QComboBox::currentIndexChanged, this, [this] { ActivaControls(); });
        return llista;
    }
    case T::Pais:
    case T::PaisUE:
    case T::Periode: {
        auto* preg = new tM72Preg(parPare);
        preg->PosaTipus(parCamp.Tipus == T::Pais     ? tM72PregTXPaisISO_o_Blanc
                        : parCamp.Tipus == T::PaisUE ? tM72PregPaisUE
                                                     : tM72PregMesAmb0);
        preg->PosaCampTaula(parCamp.Camp);
        preg->MostraValorQuanNotEnabled = true;
        // textChanged also fires when the program sets the text, hence the test; the plain edits
        // further down use textEdited, which fires for the user's typing only.
        connect(preg->Editor(), &QLineEdit::textChanged, this, [this] {
            if (!fCarregant)
                ActivaControls();
        });
        return preg;
    }
    default: break;
    }
    auto* edit = new tM72Edit(parPare);
    edit->CampTaula = parCamp.Camp;
    switch (parCamp.Tipus) {
    case T::Data:
        edit->PosaTipus(tData);
        edit->PosaDataAmbAny4Digits(true);
        edit->PosaOpcions(edit->Opcions() | toe_AcceptaDataEnBlanc);
        edit->PosaTipusBoto(TbDesplegaCalendari);
        break;
    case T::Import:
        edit->PosaTipus(tMoneda);
        edit->PosaLongitudDecimals(2);
        edit->setMaxLength(parCamp.Longitud > 0 ? parCamp.Longitud : 14);
        break;
    case T::Nombre:
        // The field's digits and the decimal comma: a prorata of 4 digits reads up to 99,99.
        edit->PosaTipus(tNumericPositiu);
        edit->PosaLongitudDecimals(2);
        edit->setMaxLength((parCamp.Longitud > 0 ? parCamp.Longitud : 4) + 1);
        break;
    case T::NIF:
        edit->Majuscules = true;
        edit->setMaxLength(parCamp.Longitud);
        edit->PosaTipusBoto(TbVerificarNif);
        edit->OnValida = [this](tM72Edit* parEdit, QString& parText, bool parMissatges) {
            return ValidaNIF(parEdit, parText, parMissatges);
        };
        edit->OnPulsaBusca = [this](tM72Edit* parEdit) { ClickVerificaNIF(parEdit); };
        break;
    default:
        if (parCamp.Longitud > 0)
            edit->setMaxLength(parCamp.Longitud);
    }
    connect(edit, &QLineEdit::textEdited, this, [this] { ActivaControls(); });
    return edit;
}

// An empty NIF is accepted, since whether the field is required is not decided here. Without
// messages the silent check is used instead of the one that may ask. parText is replaced only when
// the value is accepted.
bool TSIIMantenimentMF::ValidaNIF(tM72Edit* parEdit, QString& parText, bool parMostrarMissatges)
{
    if (parText.trimmed().isEmpty())
        return true;
    QString valor = parText.trimmed();
    QString control;
    const bool valid = parMostrarMissatges ? ValidaNIFAmbConfirmacio(parEdit->TextSenseFormat(), valor, false)
                                           : ::ValidaNIF(valor, false, control);
    if (!valid)
        return false;
    parText = valor;
    return true;
}

// The check on demand: an empty or refused value leaves the text alone. CarregaDetall clears
// JaValidatOK again for the next record.
void TSIIMantenimentMF::ClickVerificaNIF(tM72Edit* parEdit)
{
    QString valor = parEdit->TextSenseFormat().trimmed();
    if (!valor.isEmpty() && ValidaNIFAmbConfirmacio(parEdit->TextSenseFormat(), valor, true)) {
        parEdit->PosaTextSenseFormat(valor);
        // Checked now: leaving the field does not ask again.
        parEdit->JaValidatOK = true;
    }
    if (parEdit->isEnabled())
        parEdit->setFocus();
}

void TSIIMantenimentMF::CreaPaginaLlibre(const tSIIDefLlibre& parLlibre)
{
    auto pagina = std::make_unique<tPagina>();
    // The page keeps the definition's address, not a copy, so the list that LlibresSII returns
    // must live as long as the window. Def points to the same place until AdaptaPaginaATaula gives
    // the page its own version.
    pagina->Llibre = &parLlibre;
    pagina->Def = &parLlibre;
    const QString lletra(parLlibre.Lletra);
    pagina->Pagina = new QWidget;
    pagina->Pagina->setObjectName(QStringLiteral("TabSheet") + lletra);
    auto* capsa = new QVBoxLayout(pagina->Pagina);
    capsa->setContentsMargins(4, 4, 4, 4);
    pagina->NumeroNom = new QLabel(pagina->Pagina);
    pagina->NumeroNom->setObjectName(QStringLiteral("NumeroNom") + lletra);
    pagina->NumeroNom->setStyleSheet(
        QStringLiteral("background-color: #D9EAFB; border: 1px solid #0075EA; font-weight: bold; padding: 2px;"));
    capsa->addWidget(pagina->NumeroNom);
    pagina->Reixa = new tM72DBGrid(pagina->Pagina);
    pagina->Reixa->setObjectName(QStringLiteral("Reixa") + lletra);
    const QChar llibre = parLlibre.Lletra;
    // The columns of the book as the open table holds them.
    tPagina* definicio = pagina.get();
    // The lambda reads the definition through the page each time it runs, so it follows a change
    // of Def. The raw pointer holds because moving the unique_ptr into fPagines at the end does
    // not move the page itself.
    pagina->Reixa->OnObtePropietatsDBCelda = [definicio, llibre](tM72DBGrid*, tM72GridPropietatsCelda& parPropietats,
                                                                 int parCol, const QVariantList&,
                                                                 const QVariantList& parValors) {
        const QList<tSIIColumnaLlibre>& columnes = definicio->Def->Columnes;
        if (parCol < 0 || parCol >= columnes.size())
            return;
        const tSIIColumnaLlibre& c = columnes.at(parCol);
        parPropietats.CampTaula = c.Camp;
        // A column with title 0 is not shown but still belongs to the grid, so CarregaDetall can
        // read its value for the detail.
        parPropietats.Visible = c.Titol != 0;
        parPropietats.TitolNumIdioma = c.Titol;
        // The state marks are narrow; the error code is short.
        if (c.Camp == QLatin1String("R_ESTADO") || c.Camp == QLatin1String("R_CONTRASTE"))
            parPropietats.AmpladaPixelsForcada = 60;
        else if (c.Camp == QLatin1String("R_ERROR"))
            parPropietats.AmpladaPixelsForcada = 90;
        else
            parPropietats.AmpladaAutomatica = true;
        // The grid is for choosing a record; its values change through the detail only.
        parPropietats.Enabled = false;
        parPropietats.Editable = false;
        if (c.Camp == QLatin1String("R_FECH_FAC") || c.Camp == QLatin1String("R_FECH_CON"))
            parPropietats.Tipus = tData;
        if (c.Camp == QLatin1String("R_TOTAL") || c.Camp == QLatin1String("R_IMP_MET") || c.Camp == QLatin1String("R_IMPORTE")) {
            parPropietats.Tipus = tMoneda;
            parPropietats.Longitud = 14;
            parPropietats.Decimals = 2;
        }
        // The colour comes from value 1, the state, and in books A and B also from value 4, the
        // agency's comparison. A row with fewer than five values keeps the default colour.
        if (parValors.size() > 4)
            parPropietats.ColorFons = QColor::fromRgb(ColorFilaSII(
                llibre, parValors.at(1).toString(), llibre == u'A' || llibre == u'B' ? parValors.at(4).toString() : QString()));
    };
    pagina->Reixa->PosaColCount(int(parLlibre.Columnes.size()));
    pagina->Reixa->OnCellSelect = [this](tM72DBGrid*, int, int) {
        CarregaDetall();
        RefrescaBotonsSegonsPosicio();
    };
    capsa->addWidget(pagina->Reixa, 3);
    pagina->DescripError = new QLabel(pagina->Pagina);
    pagina->DescripError->setObjectName(lletra + QStringLiteral("LDescripError"));
    pagina->DescripError->setStyleSheet(QStringLiteral("color: #B00000;"));
    capsa->addWidget(pagina->DescripError);

    pagina->PanellDetall = new QWidget(pagina->Pagina);
    pagina->PanellDetall->setObjectName(QStringLiteral("PanellDetall") + lletra);
    auto* detall = new QVBoxLayout(pagina->PanellDetall);
    detall->setContentsMargins(0, 0, 0, 0);
    auto* campsCaixa = new QWidget(pagina->PanellDetall);
    auto* graella = new QGridLayout(campsCaixa);
    graella->setContentsMargins(2, 2, 2, 2);
    graella->setVerticalSpacing(2);
    pagina->GraellaDetall = graella;
    // Creates one field and registers it under its field name in Controls, Etiquetes and Tipus,
    // through which loading, checking and saving find it. The label's buddy keeps the way to the
    // control even after AdaptaPaginaATaula has taken it out of Controls.
    const auto afegeix = [&](const tSIICampDetall& parCamp, QWidget* parPare, QGridLayout* parGraella, int parFila,
                             int parColumna) {
        auto* etiqueta = new QLabel(parCamp.Etiqueta, parPare);
        QWidget* control = CreaControl(parCamp, parPare);
        control->setObjectName(lletra + parCamp.Camp);
        pagina->Tipus[parCamp.Camp] = parCamp.Tipus;
        etiqueta->setBuddy(control);
        pagina->Controls[parCamp.Camp] = control;
        pagina->Etiquetes[parCamp.Camp] = etiqueta;
        if (auto* marca = qobject_cast<tM72CheckBox*>(control)) {
            // A check box carries its own caption over the label's and the field's cells.
            marca->PosaCaption(parCamp.Etiqueta);
            marca->Color = Qt::transparent;
            marca->setMinimumWidth(marca->fontMetrics().horizontalAdvance(parCamp.Etiqueta) + 24);
            etiqueta->hide();
            // Each field owns two grid cells, so a check box in column 1 covers cells 2 and 3.
            parGraella->addWidget(control, parFila, parColumna * 2, 1, 2);
            return;
        }
        parGraella->addWidget(etiqueta, parFila, parColumna * 2);
        parGraella->addWidget(control, parFila, parColumna * 2 + 1);
    };
    // All go to cell 0,0 for the moment; ColocaCampsDetall then takes them out and spreads them.
    for (const tSIICampDetall& camp : parLlibre.Detall)
        afegeix(camp, campsCaixa, graella, 0, 0);
    ColocaCampsDetall(*pagina);
    detall->addWidget(campsCaixa);
    auto* inferior = new QHBoxLayout;
    QGroupBox* contrapart = nullptr;
    if (parLlibre.Contrapart) {
        auto* marc = new QGroupBox(QStringLiteral("Contraparte"), pagina->PanellDetall);
        marc->setObjectName(lletra + QStringLiteral("FrameContraparte"));
        marc->setStyleSheet(QStringLiteral("QGroupBox { color: #0075EA; }"));
        auto* g = new QGridLayout(marc);
        // Books A, D and H admit a counterpart not registered (AdmetNoCensado).
        const QStringList tipus = QStringLiteral("ADH").contains(parLlibre.Lletra) ? TipusIdentificacioNoCensat()
                                                                                   : TipusIdentificacioSII();
        const QList<tSIICampDetall> camps{
            {QStringLiteral("R_CON_NOM"), QStringLiteral("Nombre"), tSIITipusControl::Text, 40},
            {QStringLiteral("R_CON_NIF"), QStringLiteral("NIF"), tSIITipusControl::NIF, 9},
            {QStringLiteral("R_CON_NIFR"), QStringLiteral("NIF Repres."), tSIITipusControl::NIF, 9},
            {QStringLiteral("R_CON_PA"), QStringLiteral("Pais"), tSIITipusControl::Pais, 2},
            {QStringLiteral("R_CON_PA_T"), QStringLiteral("Tipo Id. País"), tSIITipusControl::Llista, 2, tipus},
            {QStringLiteral("R_CON_PA_ID"), QStringLiteral("Id. en País"), tSIITipusControl::Text, 20}};
        // Beside the breakdown frames the counterpart stands in one column.
        const int perColumna = parLlibre.Lletra == u'A' || parLlibre.Lletra == u'B' ? 6 : 3;
        // Fields run downwards. With three per column, field 4 lands on row 1 of the second
        // column; with six they all stand in one column.
        for (int i = 0; i < camps.size(); ++i)
            afegeix(camps.at(i), marc, g, i % perColumna, i / perColumna);
        contrapart = marc;
    }
    if (parLlibre.Lletra == u'A' || parLlibre.Lletra == u'B') {
        auto* marcs = new QTabWidget(pagina->PanellDetall);
        marcs->setObjectName(lletra + QStringLiteral("Marcs"));
        if (parLlibre.Lletra == u'A') {
            const std::array<std::pair<QChar, const char*>, 3> tipus{
                {{u'F', "Desglose Factura"}, {u'P', "Prestación Servicios"}, {u'T', "Entrega"}}};
            for (const auto& [t, titol] : tipus) {
                auto* marc = new TSII_FrameFactura(t, marcs);
                // Backspace handling inside a frame's grid ends here: the focus goes to the
                // control before the grid in the panel's tab order.
                marc->OnControlAnterior = [this, p = pagina.get()](QWidget* parReixa) {
                    EnfocaControl(DonaSeguentControl(p->PanellDetall, parReixa, false), false);
                };
                fMarcsEmesa << marc;
                marcs->addTab(marc, QString::fromUtf8(titol));
            }
        } else {
            for (const auto& [t, titol] : std::array<std::pair<QChar, const char*>, 2>{
                     {{u'F', "Desglose Iva"}, {u'I', "Inversión Sujeto Pasivo"}}}) {
                auto* marc = new TSII_FrameFacturaRebuda(t, marcs);
                marc->OnControlAnterior = [this, p = pagina.get()](QWidget* parReixa) {
                    EnfocaControl(DonaSeguentControl(p->PanellDetall, parReixa, false), false);
                };
                // Leaving a received grid forwards leads to the accounting date, provided the page
                // has it and it is enabled.
                marc->OnDeixaReixa = [this] {
                    if (QWidget* data = Control(u'B', QStringLiteral("R_FECH_CON")); data && data->isEnabled())
                        data->setFocus(Qt::TabFocusReason);
                };
                fMarcsRebuda << marc;
                marcs->addTab(marc, QString::fromUtf8(titol));
            }
        }
        marcs->setMinimumHeight(190);
        // The lists attached to the invoice, and the rectified amounts edited in their dialog.
        auto* botons = new QHBoxLayout;
        QList<std::pair<tSIITipusRelacio, const char*>> relacions;
        if (parLlibre.Lletra == u'A')
            relacions = {{tSIITipusRelacio::AgrupadesEmeses, "AFactAgrup"},
                         {tSIITipusRelacio::RectificadesEmeses, "AFactRectif"},
                         {tSIITipusRelacio::DatosInmuebleEmeses, "ADatosInmuebles"}};
        else
            relacions = {{tSIITipusRelacio::AgrupadesRebudes, "BFactAgrup"},
                         {tSIITipusRelacio::RectificadesRebudes, "BFactRectif"}};
        for (const auto& [tipus, nom] : relacions) {
            auto* boto = new QPushButton(pagina->PanellDetall);
            boto->setObjectName(QLatin1String(nom));
            connect(boto, &QPushButton::clicked, this, [this, tipus = tipus] { MostraRelacio(tipus); });
            // The kind is stored with its button, so the count can be written on the right one and
            // TipusFocusDetall can recognise it.
            pagina->BotonsRelacio.append({tipus, boto});
            botons->addWidget(boto);
        }
        botons->addStretch(1);
        detall->addLayout(botons);
        // These edits stay hidden and serve as storage. Being in Controls, they are loaded and
        // saved like any other field, and MostraRelacio passes their amounts to the dialog and
        // back.
        for (const char* camp : {"R_REC_BASE", "R_REC_CUOTA", "R_REC_RECR"}) {
            auto* edit = new tM72Edit(pagina->PanellDetall);
            edit->PosaTipus(tMoneda);
            edit->PosaLongitudDecimals(2);
            edit->setMaxLength(14);
            edit->setObjectName(lletra + QLatin1String(camp));
            edit->hide();
            pagina->Controls[QLatin1String(camp)] = edit;
            pagina->Tipus[QLatin1String(camp)] = tSIITipusControl::Import;
        }
        inferior->addWidget(marcs, 3);
    }
    if (contrapart && (parLlibre.Lletra == u'A' || parLlibre.Lletra == u'B')) {
        contrapart->setMaximumWidth(300);
        inferior->addWidget(contrapart, 0, Qt::AlignTop);
    } else if (contrapart) {
        inferior->addWidget(contrapart, 2, Qt::AlignTop);
    } else {
        inferior->addStretch(1);
    }
    detall->addLayout(inferior, 1);
    const bool ambMarcs = parLlibre.Lletra == u'A' || parLlibre.Lletra == u'B';
    capsa->addWidget(pagina->PanellDetall, ambMarcs ? 4 : 1);
    PageControl->addTab(pagina->Pagina, parLlibre.Pestanya);
    // The slot is the letter's distance from A. It has to be the last step, since the local
    // pointer is empty once moved.
    fPagines[std::size_t(parLlibre.Lletra.unicode() - u'A')] = std::move(pagina);
}

// "C" gives index 2. The null character that stands for the main page gives a negative index and
// so a null page, which callers use to tell it from a book.
TSIIMantenimentMF::tPagina* TSIIMantenimentMF::Pagina(QChar parLlibre) const
{
    const int i = parLlibre.unicode() - u'A';
    return i >= 0 && i < 9 ? fPagines[std::size_t(i)].get() : nullptr;
}

tM72DBGrid* TSIIMantenimentMF::Reixa(QChar parLlibre) const
{
    tPagina* p = Pagina(parLlibre);
    return p ? p->Reixa : nullptr;
}

QLabel* TSIIMantenimentMF::DescripError(QChar parLlibre) const
{
    tPagina* p = Pagina(parLlibre);
    return p ? p->DescripError : nullptr;
}

QLabel* TSIIMantenimentMF::NumeroNom(QChar parLlibre) const
{
    tPagina* p = Pagina(parLlibre);
    return p ? p->NumeroNom : nullptr;
}

// Null for the main page and for a field the company's table lacks, so callers have to test the
// result.
QWidget* TSIIMantenimentMF::Control(QChar parLlibre, const QString& parCamp) const
{
    tPagina* p = Pagina(parLlibre);
    return p ? p->Controls.value(parCamp.toUpper()) : nullptr;
}

QChar TSIIMantenimentMF::LlibreActiu() const
{
    // Tab 0 gives the null character and tab 3 gives "C".
    const int pagina = PageControl->currentIndex();
    return pagina > 0 ? QChar(u'A' + pagina - 1) : QChar();
}

QColor TSIIMantenimentMF::ColorFila(QChar parLlibre, int parFila)
{
    tM72DBGrid* reixa = Reixa(parLlibre);
    const QString estat = reixa->ObteValorDBFilaActiva(1, parFila).toString();
    const QString contraste =
        parLlibre == u'A' || parLlibre == u'B' ? reixa->ObteValorDBFilaActiva(4, parFila).toString() : QString();
    return QColor::fromRgb(ColorFilaSII(parLlibre, estat, contraste));
}

// Returns false without touching the window when the company has no header row; from then on the
// company counts as loaded.
bool TSIIMantenimentMF::CarregaEmpresa(int parEmpresa)
{
    DbConnection& connexio = ThreadPrincipal()->GetConnexioEmpresa();
    auto query = connexio.Open(QStringLiteral("SELECT * FROM ") + DonaPrefixTaulesSII() + QStringLiteral("SII WHERE D_EMPRESA=:E"),
                               DbParams({{QStringLiteral("E"), parEmpresa}}));
    if (!query->Next())
        return false;
    fEmpresa = parEmpresa;
    Empresa->setText(QString::number(parEmpresa));
    // Each label's object name is the field to read, as set in CreaPaginaPrincipal.
    for (auto it = DatesEnviament.cbegin(); it != DatesEnviament.cend(); ++it) {
        const QDate data = query->Value(it.value()->objectName()).toDate();
        it.value()->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yy")) : QString());
    }
    const QString usuari = query->Value(QStringLiteral("D_USUARIO")).toString().trimmed();
    Usuari->setText(usuari.isEmpty() ? QString() : u' ' + usuari);
    // Keeps the handler of textChanged from taking the loaded text for an edit.
    fCarregant = true;
    Observacions->setPlainText(query->Value(QStringLiteral("D_OBSERVAC")).toString());
    fCarregant = false;
    query.reset();
    auto empresa = connexio.Open(QStringLiteral("SELECT E_NOMBRE, E_SII FROM TXEMP WHERE E_NUMERO=:E"),
                                 DbParams({{QStringLiteral("E"), parEmpresa}}));
    const bool trobada = empresa->Next();
    NomEmpresa->setText(trobada ? empresa->Value(0).toString().trimmed() : QString());
    // Only "S" counts. A company missing from TXEMP is shown without a name and treated as having
    // no SII.
    fEmpresaSII = trobada && empresa->Value(1).toString().trimmed() == QLatin1String("S");
    empresa.reset();
    // The state goes back to showing before the focus reaches INT further down, as EntraINT saves
    // whatever is still being edited.
    PosaEstat(etMostra);
    MostraCapcalera();
    if (LlibreActiu() != QChar())
        ObreReixa(LlibreActiu());
    // Enabled before it gets the focus, because a disabled button cannot take it.
    BotoINT->setEnabled(true);
    PosaPosicio(poMRBotons);
    BotoINT->setFocus();
    return true;
}

bool TSIIMantenimentMF::EmpresaAmbDeclaracioActiva() const
{
    tM72DadesDeThread* context = ThreadPrincipal();
    return fEmpresa > 0 && fEmpresaSII && context && context->GetConnexioEmpresa().Connected();
}

// Single way in for every change of company: first, last, previous, next, typed or reloaded.
// MouEmpresaSII finds the number and CarregaEmpresa shows it; the window stays as it was when
// either fails.
void TSIIMantenimentMF::BuscaiCarregaDeclaracio(tSIIMantenimentMoviment parDireccio)
{
    TaulaDeclaracioBOF = TaulaDeclaracioEOF = false;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || !context->GetConnexioEmpresa().Connected())
        return;
    const tSIIMovimentEmpresa moviment =
        MouEmpresaSII(context->GetConnexioEmpresa(), fEmpresa, parDireccio, Empresa->text().trimmed().toInt());
    if (moviment.Trobat && CarregaEmpresa(moviment.Empresa)) {
        TaulaDeclaracioBOF = moviment.BOF;
        TaulaDeclaracioEOF = moviment.EOF_;
        RefrescaBotonsSegonsPosicio();
        return;
    }
    // A move that found nothing shows that this end has been reached, so its flag is raised and
    // passed to the rules for the buttons.
    TaulaDeclaracioBOF = parDireccio == tSIIMov_Anterior;
    TaulaDeclaracioEOF = parDireccio == tSIIMov_Seguent;
    RefrescaBotonsSegonsPosicio();
    // A typed company that was not found leads on to the search, as if F3 had been pressed.
    if (parDireccio == tSIIMov_BuscarEmpresa && BotoF3->isEnabled())
        BotoF3->click();
}

void TSIIMantenimentMF::PosaTotEnBlanc()
{
    tM72FillaMDIF::PosaTotEnBlanc();
    // Set to 0 before the tab changes below: the tab handler then neither moves the focus to INT
    // nor opens a grid.
    fEmpresa = 0;
    fEmpresaSII = false;
    fAfegint = false;
    fModificantJaEnviat = false;
    for (const auto& pagina : fPagines) {
        if (pagina->Reixa->Active())
            pagina->Reixa->PosaActive(false);
        pagina->DescripError->clear();
        pagina->NumeroNom->clear();
    }
    // Tabs may have been disabled by the last position, so the main page is enabled before it is
    // made current.
    PageControl->setTabEnabled(0, true);
    PageControl->setCurrentIndex(0);
    fCarregant = true;
    Empresa->clear();
    NomEmpresa->clear();
    Usuari->clear();
    Observacions->clear();
    for (QLabel* data : DatesEnviament)
        data->clear();
    fCarregant = false;
    // Enabled and positioned first; the focus arriving in the field then makes CanviFocus set the
    // same position again.
    Empresa->setEnabled(true);
    PosaPosicio(poMRCodi);
    Empresa->setFocus();
}

// ---- Focus, positions and the buttons that follow them

void TSIIMantenimentMF::CanviFocus(QWidget* parAnterior, QWidget* parNou)
{
    // Leaving INT in a book opens the record as a whole, which TeclaDetall passes on to the key
    // rules; EntraINT switches it off again.
    if (parAnterior == BotoINT && LlibreActiu() != QChar())
        fPolsatModifGrup = tEstatModifGrup::ModificantTot;
    // Leaving the received VAT lines offers their deductible sum, once the focus has settled.
    if (LlibreActiu() == u'B' && !fMarcsRebuda.isEmpty() && parAnterior && parNou && isAncestorOf(parNou)) {
        QTableWidget* linies = fMarcsRebuda.first()->ReixaFactura;
        const auto dins = [linies](QWidget* w) { return w == linies || linies->isAncestorOf(w); };
        // Moving between the grid and its own cell editors is not leaving it. The zero timer lets
        // the focus change finish before a message box can open.
        if (dins(parAnterior) && !dins(parNou))
            QTimer::singleShot(0, this, [this] { RecalculaTotalDeduible(); });
    }
    // Focus lost to another window or program changes neither the position nor the state.
    if (!parNou || !isAncestorOf(parNou))
        return;
    if (parNou == BotoINT) {
        EntraINT();
        return;
    }
    if (parNou == Empresa) {
        PosaPosicio(poMRCodi);
        return;
    }
    // The focus may be on a part inside the grid, so the parents are climbed. The book is the last
    // letter of the grid's object name, as in "ReixaA".
    for (QWidget* w = parNou; w && w != this; w = w->parentWidget())
        if (auto* reixa = qobject_cast<tM72DBGrid*>(w)) {
            PosaPosicio(PosicioReixaLlibreSII(reixa->objectName().back()));
            return;
        }
    tPagina* p = Pagina(LlibreActiu());
    const bool dades = parNou == Observacions || Observacions->isAncestorOf(parNou)
                       || (p && p->PanellDetall->isAncestorOf(parNou));
    if (!dades)
        return;
    // Entering a data control edits what it shows.
    if (Estat() == etMostra)
        PosaEstat(etModificant);
    // The position follows the state, so that the buttons are worked out with the edit already
    // under way.
    PosaPosicio(poMRCodi2);
}

void TSIIMantenimentMF::EntraINT()
{
    // Entering INT saves the record being edited.
    if (Estat() == etModificant && BotoFIN->isEnabled() && BotoFIN->isVisible()) {
        // A successful save has already set the state to showing, so its own move of the focus to
        // INT does not save again. A refused check sends the focus to the wrong field, and then
        // this method must not set the button position.
        BotoFINClick();
        if (QApplication::focusWidget() != BotoINT)
            return;
    }
    fPolsatModifGrup = tEstatModifGrup::Desactivat;
    PosaPosicio(poMRBotons);
}

// One button with two meanings: from a grid position it enters the record, where BotoINI being
// enabled decides; otherwise, with nothing being edited, it clears the window so that another
// company can be typed.
void TSIIMantenimentMF::BotoINTClick()
{
    if (!BotoINT->isEnabled())
        return;
    // In a book's grid INT enters the record; with a company shown it lets another be typed.
    if (LlibreActiu() != QChar() && EsPosicioReixaSII(Posicio()) && Posicio() != poMRBotons) {
        if (BotoINI->isEnabled())
            EntraRegistre();
        return;
    }
    if (Estat() == etMostra)
        PosaTotEnBlanc();
}

// Giving a control the focus is what starts the edit, through CanviFocus. If no control can take
// it, only the position is set.
void TSIIMantenimentMF::EntraRegistre()
{
    tPagina* p = Pagina(LlibreActiu());
    if (!p)
        return;
    p->PanellDetall->show();
    // The first field the agency's error names, else the first of the detail in tab order.
    QWidget* desti = nullptr;
    // CarregaDetall marks one field at most, so the map's order does not matter here.
    for (QWidget* control : p->Controls)
        if (control->isEnabled() && control->styleSheet().contains(QLatin1String("FFD5D5")))
            desti = control;
    // The focus chain is a ring, so the walk ends when it is back at the panel. It leaves the
    // panel on its way, hence the isAncestorOf test.
    for (QWidget* w = p->PanellDetall->nextInFocusChain(); !desti && w && w != p->PanellDetall;
         w = w->nextInFocusChain())
        if (p->PanellDetall->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            desti = w;
    if (desti)
        desti->setFocus();
    else
        PosaPosicio(poMRCodi2);
}

// Its effect depends on the position: the first company from the empty company field, the
// observations from the buttons of the main page, the record from a book's grid, and in the
// remaining cases the edit is abandoned.
void TSIIMantenimentMF::BotoINIClick()
{
    const bool principal = LlibreActiu() == QChar();
    if (principal && Posicio() == poMRCodi && fEmpresa <= 0) {
        BuscaiCarregaDeclaracio(tSIIMov_Primer);
        return;
    }
    if (principal && Posicio() == poMRBotons) {
        if (Observacions->isEnabled()) {
            Observacions->setFocus();
            Observacions->selectAll();
        }
        return;
    }
    if (!principal && EsPosicioReixaSII(Posicio())) {
        EntraRegistre();
        return;
    }
    Abandona();
}

void TSIIMantenimentMF::BotoFINClick()
{
    // From the empty company field it brings the last company; everywhere else it saves.
    if (LlibreActiu() == QChar() && Posicio() == poMRCodi && fEmpresa <= 0) {
        BuscaiCarregaDeclaracio(tSIIMov_Ultim);
        return;
    }
    Accepta();
}

void TSIIMantenimentMF::BotoF3Click()
{
    const QChar llibre = LlibreActiu();
    tM72DBGrid* reixa = llibre != QChar() ? Reixa(llibre) : nullptr;
    // A value of 0 in F3BuscarATaula means the button has no table to search at this position,
    // which leaves it to the grid's own search. The help number is the page's plus 35, so 27335
    // for book A.
    if (reixa && EsPosicioReixaSII(Posicio()) && BotoF3->F3BuscarATaula == 0) {
        // The grid's own search, or its end.
        if (reixa->EstaBuscant()) {
            reixa->CancelaBusqueda();
        } else {
            tM72Opcions opcions;
            opcions.fPosaValorOpcio(QStringLiteral("helpcontext"), property(PropietatHelpContext).toInt() + 35);
            opcions.fPosaValorOpcio(QStringLiteral("captionfinestra"), 60000);
            opcions.fPosaValorOpcio(QStringLiteral("iconofinestra"), TagDretAccesFinestra);
            reixa->IniciaBusqueda(opcions);
        }
        PosaPosicio(Posicio());
        return;
    }
    // An exemption cause is chosen into the cell's editor, which the search then fills.
    if (BotoF3->F3BuscarATaula != cBuscaCausesExempcioSII)
        return;
    for (TSII_FrameFactura* marc : fMarcsEmesa) {
        QTableWidget* exempta = marc->ReixaFacturaSujetaExenta;
        // Acts on the frame whose exempt grid itself has the focus, with the cursor in its first
        // column.
        if (!exempta->hasFocus() || exempta->currentColumn() != 0 || exempta->currentRow() < 0)
            continue;
        // An untouched cell has no item, and editItem needs one to open an editor.
        if (!exempta->item(exempta->currentRow(), 0))
            exempta->setItem(exempta->currentRow(), 0, new QTableWidgetItem);
        exempta->editItem(exempta->item(exempta->currentRow(), 0));
    }
}

int TSIIMantenimentMF::CodiBuscaFocus() const
{
    tPagina* p = Pagina(LlibreActiu());
    QWidget* focus = QApplication::focusWidget();
    if (!p || !focus)
        return 0;
    for (auto it = p->Controls.cbegin(); it != p->Controls.cend(); ++it) {
        // A question's focus is in its inner editor, so both the control and its editor are
        // compared.
        auto* preg = qobject_cast<tM72Preg*>(it.value());
        if ((it.value() == focus || (preg && preg->Editor() == focus)) && focus->isEnabled())
            return CodiBuscaCampSII(LlibreActiu(), it.key());
    }
    return 0;
}

// Unlike the test in BotoF3Click, an open cell editor counts here as well, so F3 stays offered
// while the cause is being typed.
bool TSIIMantenimentMF::FocusCausaExempcio() const
{
    QWidget* focus = QApplication::focusWidget();
    if (LlibreActiu() != u'A' || !focus)
        return false;
    for (TSII_FrameFactura* marc : fMarcsEmesa) {
        QTableWidget* exempta = marc->ReixaFacturaSujetaExenta;
        if (marc->isVisible() && exempta->isEnabled() && (focus == exempta || exempta->isAncestorOf(focus))
            && exempta->currentColumn() == 0)
            return true;
    }
    return false;
}

// Takes a snapshot of all that the button rules need, so that those rules run without the window.
// It changes nothing and is built anew for the buttons and again for the pages and fields.
tSIIEstatBotons TSIIMantenimentMF::EstatBotons() const
{
    tSIIEstatBotons e;
    const QChar llibre = LlibreActiu();
    tM72DadesDeThread* context = ThreadPrincipal();
    e.Llibre = llibre;
    e.Posicio = Posicio();
    e.Estat = Estat();
    e.TeDretModificar = TeDretModificar();
    e.EmpresaAmbSII = EmpresaAmbDeclaracioActiva();
    e.Exercici = context ? context->Exercici().toInt() : 0;
    if (context && context->GetConnexioEmpresa().Connected()) {
        // Asked only where it counts: the first and the last company from the empty company field.
        if (fEmpresa <= 0 && Posicio() == poMRCodi)
            e.CapcaleraTeFiles = !EmpresesCapcaleraSII(context->GetConnexioEmpresa()).isEmpty();
        const int txemp = context->QuinaTaulaEs(QStringLiteral("TXEMP"));
        // The lookup gives a negative index for an unknown table; the tag then keeps its default.
        if (txemp >= 0)
            e.TagMantenimentEmpreses = context->DefTaules().at(txemp).TagManteniment;
    }
    e.BOF = TaulaDeclaracioBOF;
    e.EOF_ = TaulaDeclaracioEOF;
    tM72DBGrid* reixa = llibre != QChar() ? Reixa(llibre) : nullptr;
    e.ReixaTeFiles = reixa && reixa->Active() && reixa->TeDades();
    e.ReixaBuscant = reixa && reixa->EstaBuscant();
    const tSIIEstatEdicio edicio = EstatEdicio();
    e.EstatRegistre = edicio.Estat;
    e.RegistreEditable = PermetEditarSegonsEstat(edicio, false);
    e.Afegint = fAfegint;
    e.FocusCausaExempcio = FocusCausaExempcio();
    e.CodiBuscaControl = CodiBuscaFocus();
    e.HiHaImportacio = bool(DialegsSII().Importacio);
    e.HiHaEnvio = bool(DialegsSII().Envio);
    e.HiHaExportacio = bool(DialegsSII().Exportacio);
    return e;
}

bool TSIIMantenimentMF::PotCanviarPagina()
{
    // The record or observations being edited are saved first; a refused save keeps the page.
    if (fEmpresa > 0 && QApplication::focusWidget() != BotoINT && BotoFIN->isEnabled() && Estat() == etModificant
        && !Accepta())
        return false;
    // Focus on INT puts the window in the button position before the page changes.
    if (BotoINT->isEnabled() && BotoINT->isVisible())
        BotoINT->setFocus();
    for (const auto& pagina : fPagines)
        if (pagina->Reixa->EstaBuscant())
            pagina->Reixa->CancelaBusqueda();
    return true;
}

// Looks for the next tab that is enabled and visible. With tab 3 disabled, going forward from tab
// 2 reaches tab 4. It tries that tab only, even if the change is refused, and does not wrap round
// at the ends.
void TSIIMantenimentMF::MouPagina(int parSentit)
{
    for (int i = PageControl->currentIndex() + parSentit; i >= 0 && i < PageControl->count(); i += parSentit)
        if (PageControl->isTabEnabled(i) && PageControl->isTabVisible(i)) {
            if (PotCanviarPagina())
                PageControl->setCurrentIndex(i);
            return;
        }
}

// Passes through the same search as any other move, so the header, the dates and the open book are
// all read again.
void TSIIMantenimentMF::RecarregaEmpresa()
{
    if (fEmpresa > 0)
        BuscaiCarregaDeclaracio(tSIIMov_Recarrega);
}

void TSIIMantenimentMF::Importa()
{
    if (fEmpresa <= 0 || !DialegsSII().Importacio)
        return;
    // From the main page the import receives "0", whereas Envia passes "1"; from a book both pass
    // its letter.
    const QChar llibre = LlibreActiu();
    const QString pagina = llibre == QChar() ? QStringLiteral("0") : QString(llibre);
    if (DialegsSII().Importacio(fEmpresa, pagina) == mr::Ok)
        RecarregaEmpresa();
}

void TSIIMantenimentMF::Envia(bool parConsulta)
{
    if (fEmpresa <= 0 || !DialegsSII().Envio)
        return;
    const QChar llibre = LlibreActiu();
    const QString pagina = llibre == QChar() ? QStringLiteral("1") : QString(llibre);
    if (DialegsSII().Envio(fEmpresa, pagina, parConsulta) != mr::Ok)
        return;
    // Reloaded before the search below, so that the rows already carry the states the sending has
    // written.
    RecarregaEmpresa();
    // The first problem in view: a refused record ("I") or one accepted with errors ("E"); after
    // a query, the first invoice the agency does not hold ("4") or holds otherwise ("3").
    tM72DBGrid* reixa = llibre != QChar() ? Reixa(llibre) : nullptr;
    if (!reixa || !reixa->Active() || !reixa->TeDades())
        return;
    // Column 4 holds the result of the comparison and column 1 the state of the sending.
    const int columna = parConsulta ? 4 : 1;
    const QStringList valors = parConsulta ? QStringList{QStringLiteral("4"), QStringLiteral("3")}
                                           : QStringList{QStringLiteral("I"), QStringLiteral("E")};
    // The values go in order of gravity: a row with "E" is chosen only if there is none with "I".
    // When neither exists the detail is loaded again all the same.
    for (const QString& valor : valors)
        if (reixa->Localitza(columna, valor))
            break;
    CarregaDetall();
}

void TSIIMantenimentMF::Exporta()
{
    const QChar llibre = LlibreActiu();
    if (fEmpresa <= 0 || (llibre != u'A' && llibre != u'B') || !DialegsSII().Exportacio)
        return;
    DialegsSII().Exportacio(fEmpresa, llibre == u'A');
}

void TSIIMantenimentMF::MostraCapcalera()
{
    // The text is written on all the pages at once, so a book opened later already names the
    // company.
    for (const auto& pagina : fPagines)
        if (pagina) {
            pagina->NumeroNom->setText(QString::number(fEmpresa) + QStringLiteral(" - ") + NomEmpresa->text());
            pagina->DescripError->clear();
        }
}

void TSIIMantenimentMF::MostraPagina(int parPagina)
{
    // Asking for the current page does nothing, not even save.
    if (parPagina != PageControl->currentIndex() && PotCanviarPagina())
        PageControl->setCurrentIndex(parPagina);
}

void TSIIMantenimentMF::ColocaCampsDetall(tPagina& parPagina)
{
    constexpr int cColumnesDetall = 3;
    QGridLayout* graella = parPagina.GraellaDetall;
    // Goes through the program's full definition, not the table's, to take out fields that are
    // about to leave. The control is reached through its label, as Controls may no longer hold it.
    for (const tSIICampDetall& camp : parPagina.Llibre->Detall) {
        QLabel* etiqueta = parPagina.Etiquetes.value(camp.Camp);
        graella->removeWidget(etiqueta);
        graella->removeWidget(etiqueta->buddy());
    }
    const QList<tSIICampDetall>& camps = parPagina.Def->Detall;
    // Rounds up to whole rows and fills column by column. Seven fields make (7 + 2) / 3 = 3 rows,
    // and field 4 stands on row 1 of the second column, in cells 2 and 3.
    const int files = qMax((int(camps.size()) + cColumnesDetall - 1) / cColumnesDetall, 1);
    for (int n = 0; n < camps.size(); ++n) {
        QWidget* control = parPagina.Controls.value(camps.at(n).Camp);
        const int fila = n % files;
        const int columna = n / files;
        if (qobject_cast<tM72CheckBox*>(control)) {
            // A check box carries its own caption over the label's and the field's cells.
            graella->addWidget(control, fila, columna * 2, 1, 2);
            continue;
        }
        graella->addWidget(parPagina.Etiquetes.value(camps.at(n).Camp), fila, columna * 2);
        graella->addWidget(control, fila, columna * 2 + 1);
    }
    // The fields share the width; the labels keep theirs.
    for (int c = 0; c < cColumnesDetall; ++c)
        graella->setColumnStretch(c * 2 + 1, 1);
}

void TSIIMantenimentMF::AdaptaPaginaATaula(tPagina& parPagina)
{
    DbConnection& connexio = ThreadPrincipal()->GetConnexioEmpresa();
    // The table's fields are read once per connection; a page already adapted to this one is left
    // as it is.
    if (parPagina.ConnexioTaula == &connexio)
        return;
    const QString taula = TaulaLlibreSII(parPagina.Llibre->Lletra);
    parPagina.DefTaula = LlibreSIISegonsTaula(*parPagina.Llibre, CampsTaulaSII(connexio, taula));
    // Points into the page itself, so it stays valid as long as the page does.
    parPagina.Def = &parPagina.DefTaula;
    parPagina.ConnexioTaula = &connexio;
    // A field the table lacks leaves the detail: its control is neither loaded, checked nor saved.
    for (const tSIICampDetall& camp : parPagina.Llibre->Detall) {
        QWidget* control = parPagina.Etiquetes.value(camp.Camp)->buddy();
        const bool teCamp = std::any_of(parPagina.Def->Detall.cbegin(), parPagina.Def->Detall.cend(),
                                        [&](const tSIICampDetall& parDetall) { return parDetall.Camp == camp.Camp; });
        control->setVisible(teCamp);
        // The label of a check box stays hidden, since the box shows its own caption.
        parPagina.Etiquetes.value(camp.Camp)->setVisible(teCamp && !qobject_cast<tM72CheckBox*>(control));
        // Also puts a control back if the table of another connection does have the field.
        if (teCamp)
            parPagina.Controls[camp.Camp] = control;
        else
            parPagina.Controls.remove(camp.Camp);
    }
    ColocaCampsDetall(parPagina);
    // The columns take the fields of the table's definition before the grid reads them.
    parPagina.Reixa->PosaColCount(int(parPagina.Def->Columnes.size()));
    parPagina.Reixa->AplicaColWidthsiTitols(-1);
}

// Closes the grid, adapts the page to the table, sets the connection, table, key, filter and
// order, and only then activates the grid, so that the rows are read once with everything in
// place.
void TSIIMantenimentMF::ObreReixa(QChar parLlibre)
{
    tPagina* p = Pagina(parLlibre);
    if (!p || fEmpresa <= 0)
        return;
    tM72DBGrid* reixa = p->Reixa;
    if (reixa->Active())
        reixa->PosaActive(false);
    AdaptaPaginaATaula(*p);
    reixa->PosaConnection(&ThreadPrincipal()->GetConnexioEmpresa());
    reixa->PosaNomTaula(TaulaLlibreSII(parLlibre));
    // The same field is column 0, where the record's number is read for saving, deleting and
    // finding the row again.
    reixa->PosaKeyFieldNames(QStringLiteral("R_ID"));
    // The grid's search keeps its rows in the second filter; the company is a whole number.
    reixa->FiltreAfegit() = QStringLiteral("(R_EMPRESA=%1)").arg(fEmpresa);
    // A search left over from before would hide rows of the company now shown.
    reixa->FiltreAfegit2().clear();
    reixa->ValorsFiltreAfegit2().clear();
    // Stays 0, the first column, when the definition's order field is not among its columns.
    int ordre = 0;
    for (int c = 0; c < p->Def->Columnes.size(); ++c)
        if (p->Def->Columnes.at(c).Camp == p->Def->Ordre)
            ordre = c;
    reixa->PosaColumnesOrdenades(QString::number(ordre) + QStringLiteral(",0"));
    reixa->PosaActive(true);
    reixa->PosaColor(BlauTitol());
    reixa->AplicaColWidthsiTitols(-1);
    CarregaDetall();
}

// Columns 1 and 2 give the state and the modification mark. While adding, they still come from the
// grid's current row, and Afegint is what tells the new record apart; without rows both stay
// blank.
tSIIEstatEdicio TSIIMantenimentMF::EstatEdicio() const
{
    const QChar llibre = LlibreActiu();
    tM72DBGrid* reixa = Reixa(llibre);
    tSIIEstatEdicio e;
    e.Afegint = fAfegint;
    e.ModificantJaEnviat = fModificantJaEnviat;
    if (reixa && reixa->Active() && reixa->TeDades()) {
        e.Estat = reixa->ObteValorDBFilaActiva(1).toString();
        e.Modif = reixa->ObteValorDBFilaActiva(2).toString();
    }
    return e;
}

bool TSIIMantenimentMF::EsCampEditable(const QString& parCamp) const
{
    const QChar llibre = LlibreActiu();
    // On the main page there is no record, so no field counts as editable.
    if (llibre == QChar())
        return false;
    return PermetEditarSegonsEstat(EstatEdicio(), EsCampIdentitatSII(llibre, parCamp));
}

QString TSIIMantenimentMF::TextCamp(QChar parLlibre, const QString& parCamp) const
{
    return TextControl(Control(parLlibre, parCamp));
}

void TSIIMantenimentMF::PosaTextCamp(QChar parLlibre, const QString& parCamp, const QString& parText)
{
    if (QWidget* control = Control(parLlibre, parCamp))
        PosaTextControl(control, parText);
}

void TSIIMantenimentMF::PosaImportCamp(QChar parLlibre, const QString& parCamp, const Money& parImport)
{
    // Does nothing for a field that is missing or is not a typed edit. Zero is shown as a blank.
    if (auto* edit = qobject_cast<tM72Edit*>(Control(parLlibre, parCamp)))
        edit->PosaTextSenseFormat(parImport.isZero() ? QString() : MonedaATexte(parImport));
}

// Fills the whole detail from the grid's current row, or blank when there is none or a record is
// being added. fCarregant is held throughout, so setting one control neither restarts the load nor
// works out the locks halfway.
void TSIIMantenimentMF::CarregaDetall()
{
    const QChar llibre = LlibreActiu();
    tPagina* p = Pagina(llibre);
    if (!p || fCarregant)
        return;
    fCarregant = true;
    tM72DBGrid* reixa = p->Reixa;
    const bool fila = reixa->Active() && reixa->TeDades() && !fAfegint;
    for (auto it = p->Controls.cbegin(); it != p->Controls.cend(); ++it) {
        MarcaError(it.value(), false);
        // Columns are matched by field name, as the controls are kept in a map. A field that is no
        // column of the grid stays at -1 and loads as blank.
        int columna = -1;
        for (int c = 0; c < p->Def->Columnes.size(); ++c)
            if (p->Def->Columnes.at(c).Camp == it.key())
                columna = c;
        const QVariant valor = fila && columna >= 0 ? reixa->ObteValorDBFilaActiva(columna) : QVariant();
        if (auto* preg = qobject_cast<tM72Preg*>(it.value())) {
            preg->PosaText(valor.toString().trimmed());
            preg->PosaValorADescripcio();
        } else if (auto* edit = qobject_cast<tM72Edit*>(it.value())) {
            // A check passed on the previous record must not count for the value loaded now.
            edit->JaValidatOK = false;
            if (edit->Tipus() == tData)
                edit->setText(valor.toDate().isValid() ? valor.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
            else if (edit->Tipus() == tMoneda || edit->Tipus() == tNumericPositiu) {
                // A numeric value shows as an amount, blank when zero.
                const Money import = valor.isNull() || !valor.isValid() ? Money() : Money::fromVariant(valor);
                edit->PosaTextSenseFormat(import.isZero() ? QString() : MonedaATexte(import));
            } else
                edit->setText(valor.toString().trimmed());
        } else if (auto* llista = qobject_cast<tM72ComboBox*>(it.value())) {
            // An existing record shows its value, or nothing when the value is not in the list. A
            // new one starts at the first entry, and without a record nothing is chosen.
            llista->setCurrentIndex(fila ? int(llista->ItemsFitxer.indexOf(valor.toString().trimmed())) : (fAfegint ? 0 : -1));
        } else if (auto* marca = qobject_cast<tM72CheckBox*>(it.value())) {
            marca->PosaChecked(valor.toString().trimmed() == marca->ItemFitxerValorChecked);
        }
    }
    // The new record may get the same sum as the last one, and it has to be offered again.
    fTotalDeduibleOfert.reset();
    // Stays 0 for a new record and for an empty grid, and the frames and counts below are loaded
    // with that number.
    const qint64 id = fila ? reixa->ObteValorDBFilaActiva(0).toLongLong() : 0;
    DbConnection& connexio = ThreadPrincipal()->GetConnexioEmpresa();
    if (llibre == u'A')
        for (TSII_FrameFactura* marc : fMarcsEmesa) {
            marc->Dades.Carrega(connexio, id);
            marc->Mostra();
        }
    if (llibre == u'B')
        for (TSII_FrameFacturaRebuda* marc : fMarcsRebuda) {
            marc->Dades.Carrega(connexio, id);
            marc->Mostra();
        }
    if (fAfegint) {
        const QDate avui = DataTreball();
        // Each book has only some of these fields; PosaTextCamp passes over the ones it lacks.
        for (const char* camp : {"R_FECH_FAC", "R_COB_FECH", "R_PAG_FECH"})
            PosaTextCamp(llibre, QLatin1String(camp), avui.toString(QStringLiteral("dd/MM/yyyy")));
        if (auto* con = qobject_cast<tM72CheckBox*>(Control(llibre, QStringLiteral("R_CON"))))
            con->PosaChecked(true);
    }
    // The lists belong to one record, so they are dropped with it. MostraRelacio loads one when it
    // is first opened, and until then its button shows a count taken from the database.
    for (tSIILlistaDades* llista : {&LlistaFacturesAgrupades, &LlistaFacturesRectificades, &LlistaImmobles})
        *llista = tSIILlistaDades();
    for (const auto& [tipus, boto] : p->BotonsRelacio)
        PosaTextBotoRelacio(boto, tipus, CompteRelacioSII(connexio, tipus, id));
    // The agency's answer on the record, and the field it names painted.
    QString campMarcat;
    // Produces the text and also fills campMarcat with the field the error concerns. The lambda
    // gives the rule the label the user sees; a field without one gives an empty text.
    p->DescripError->setText(fila ? DescripcioErrorSII(
                                        reixa->ObteValorDBFilaActiva(3).toString(),
                                        [p](const QString& parCamp) {
                                            QLabel* etiqueta = p->Etiquetes.value(parCamp.toUpper());
                                            return etiqueta ? etiqueta->text() : QString();
                                        },
                                        &campMarcat)
                                  : QString());
    if (QWidget* control = p->Controls.value(campMarcat.toUpper()))
        MarcaError(control, true);
    // Released before the call below, because ActivaControls does nothing while it is set.
    fCarregant = false;
    ActivaControls();
}

// With three rectified invoices the text ends in " rectificadas : 3"; property data has a text of
// its own.
void TSIIMantenimentMF::PosaTextBotoRelacio(QPushButton* parBoto, tSIITipusRelacio parTipus, qint64 parCompte)
{
    parBoto->setText(TexteSII(parTipus == tSIITipusRelacio::DatosInmuebleEmeses ? 60151 : 60150)
                     + (EsRelacioRectificadesSII(parTipus) ? QStringLiteral(" rectificadas") : QString())
                     + QStringLiteral(" : ") + QString::number(parCompte));
}

QPushButton* TSIIMantenimentMF::BotoRelacio(QChar parLlibre, tSIITipusRelacio parTipus) const
{
    if (tPagina* p = Pagina(parLlibre))
        for (const auto& [tipus, boto] : p->BotonsRelacio)
            if (tipus == parTipus)
                return boto;
    return nullptr;
}

// Issued and received invoices share two of the lists, which works because the detail holds one
// record at a time and CarregaDetall empties them. The reference is to the window's own member, so
// the dialog's changes stay there until Accepta saves them.
tSIILlistaDades& TSIIMantenimentMF::LlistaRelacio(tSIITipusRelacio parTipus)
{
    switch (parTipus) {
    case tSIITipusRelacio::AgrupadesEmeses:
    case tSIITipusRelacio::AgrupadesRebudes:
        return LlistaFacturesAgrupades;
    case tSIITipusRelacio::RectificadesEmeses:
    case tSIITipusRelacio::RectificadesRebudes:
        return LlistaFacturesRectificades;
    default:
        return LlistaImmobles;
    }
}

void TSIIMantenimentMF::MostraRelacio(tSIITipusRelacio parTipus)
{
    const QChar llibre = LlibreActiu();
    tPagina* p = Pagina(llibre);
    if (!p)
        return;
    tSIILlistaDades& llista = LlistaRelacio(parTipus);
    // Read once per record: opening the dialog again shows the changes not saved yet instead of
    // the database's rows.
    if (llista.Estat == tSIIEstatLlista::PendentCarregar) {
        const qint64 id = fAfegint || !p->Reixa->TeDades() ? 0 : p->Reixa->ObteValorDBFilaActiva(0).toLongLong();
        CarregaRelacioSII(ThreadPrincipal()->GetConnexioEmpresa(), parTipus, id, llista);
    }
    Money base = TexteAMoneda(TextCamp(llibre, QStringLiteral("R_REC_BASE")));
    Money quota = TexteAMoneda(TextCamp(llibre, QStringLiteral("R_REC_CUOTA")));
    Money recarrec = TexteAMoneda(TextCamp(llibre, QStringLiteral("R_REC_RECR")));
    // The same rule that opens the ordinary fields decides whether the dialog may change anything;
    // without permission nothing is taken back from it.
    const bool permes = PermetEditarSegonsEstat(EstatEdicio(), false);
    if (TSIIFacturesAR::MostraRelacioFactures(parTipus, llista, base, quota, recarrec, permes, this) && permes) {
        if (EsRelacioRectificadesSII(parTipus)) {
            PosaImportCamp(llibre, QStringLiteral("R_REC_BASE"), base);
            PosaImportCamp(llibre, QStringLiteral("R_REC_CUOTA"), quota);
            PosaImportCamp(llibre, QStringLiteral("R_REC_RECR"), recarrec);
        }
        // Changing a list edits the record.
        if (Estat() == etMostra)
            PosaEstat(etModificant);
        RefrescaBotonsSegonsPosicio();
    }
    // Counts the list in memory, so the button shows the edited number before it is saved.
    if (QPushButton* boto = BotoRelacio(llibre, parTipus))
        PosaTextBotoRelacio(boto, parTipus, llista.Items.size());
}

void TSIIMantenimentMF::ActivaControls()
{
    const QChar llibre = LlibreActiu();
    tPagina* p = Pagina(llibre);
    if (!p || fCarregant)
        return;
    const tSIIEstatEdicio estat = EstatEdicio();
    const bool editant = fAfegint || fModificantJaEnviat || Estat() == etModificant;
    // A level that only reads the window changes no field, whatever the record's state.
    const bool dret = TeDretModificar();
    // The first layer opens the fields by right and record state, with identity fields judged
    // separately. Each later step can only close more, so the order must stay: a step moved above
    // this loop would be undone by it.
    for (auto it = p->Controls.cbegin(); it != p->Controls.cend(); ++it)
        it.value()->setEnabled(dret && PermetEditarSegonsEstat(estat, EsCampIdentitatSII(llibre, it.key())));
    // The issuer's and the counterpart's identification: the NIF or the foreign fields.
    const auto exclusiva = [&](const QString& parNIF, const QString& parPais, const QString& parTipus,
                               const QString& parId, const QString& parNom) {
        // Pages without these fields are left alone.
        QWidget* nif = p->Controls.value(parNIF);
        if (!nif || !p->Controls.value(parPais))
            return;
        QWidget* nom = p->Controls.value(parNom);
        // The name field does not take part in the choice between NIF and foreign document, so its
        // state shows what the record allows. The issuer passes no name, and there the NIF's own
        // state is used.
        const bool permes = nom ? nom->isEnabled() : nif->isEnabled();
        const tSIIHabilitacioIdentificacio h = HabilitacioIdentificacioSII(
            permes, TextCamp(llibre, parNIF), TextCamp(llibre, parPais), TextCamp(llibre, parTipus), TextCamp(llibre, parId));
        // Combined with the present state, so that the rule cannot reopen a field the record's
        // state has closed.
        nif->setEnabled(h.NIF && nif->isEnabled());
        for (const QString& camp : {parPais, parTipus, parId})
            p->Controls.value(camp)->setEnabled(h.Estranger && p->Controls.value(camp)->isEnabled());
    };
    exclusiva(QStringLiteral("R_EF_NIF"), QStringLiteral("R_EF_PA"), QStringLiteral("R_EF_PA_T"), QStringLiteral("R_EF_PA_ID"),
              QString());
    exclusiva(QStringLiteral("R_CON_NIF"), QStringLiteral("R_CON_PA"), QStringLiteral("R_CON_PA_T"),
              QStringLiteral("R_CON_PA_ID"), QStringLiteral("R_CON_NOM"));
    // The SII version and the invoice type lock some fields and force their marks.
    const tSIICampsSegonsVersio versio = CampsSegonsVersioSII(llibre, DonaVersioSII(QCoreApplication::arguments()),
                                                              TextCamp(llibre, QStringLiteral("R_TIP_FAC")));
    const bool permes = dret && PermetEditarSegonsEstat(estat, false);
    // Locked by version and invoice type even when the record itself may be edited.
    for (const QString& camp : versio.Tancats)
        if (QWidget* control = p->Controls.value(camp))
            control->setEnabled(false);
    // Marks are forced only on a record that may be edited; one that is just being looked at shows
    // what is stored. fCarregant keeps the change of a check box from calling this method again.
    if (permes) {
        fCarregant = true;
        for (const QString& camp : versio.Marcats + versio.Desmarcats)
            if (auto* marca = qobject_cast<tM72CheckBox*>(p->Controls.value(camp)))
                marca->PosaChecked(versio.Marcats.contains(camp));
        fCarregant = false;
    }
    // In book A an unmarked R_CON means there is no counterpart to fill in, so its fields are
    // closed.
    if (llibre == u'A')
        if (auto* con = qobject_cast<tM72CheckBox*>(p->Controls.value(QStringLiteral("R_CON"))); con && !con->Checked())
            for (const QString& camp : CampsContrapartSII())
                p->Controls.value(camp)->setEnabled(false);
    const bool ordinari = dret && PermetEditarSegonsEstat(estat, false);
    // The frames take one permission for all their fields, since none of these is judged as an
    // identity field.
    for (TSII_FrameFactura* marc : fMarcsEmesa)
        marc->PosaActiu(ordinari);
    for (TSII_FrameFacturaRebuda* marc : fMarcsRebuda)
        marc->PosaActiu(ordinari);
    Q_UNUSED(editant);
}

void TSIIMantenimentMF::Afegeix()
{
    if (LlibreActiu() == QChar() || fEmpresa <= 0)
        return;
    // Set before CarregaDetall, which looks at it to blank the controls instead of loading the
    // current row.
    fAfegint = true;
    fModificantJaEnviat = false;
    PosaEstat(etModificant);
    CarregaDetall();
    // An empty definition gives an empty field name, which finds no control, and the focus is then
    // left where it is.
    if (QWidget* primer = Pagina(LlibreActiu())->Controls.value(Pagina(LlibreActiu())->Def->Detall.value(0).Camp))
        primer->setFocus();
    RefrescaBotonsSegonsPosicio();
}

// Only the states "C" and "X" can be reopened this way. The flag is what EstatEdicio passes to the
// rules, so ActivaControls has to run after it is set.
void TSIIMantenimentMF::ModificaEnviat()
{
    const QString estat = EstatEdicio().Estat.trimmed();
    if (estat != QLatin1String("C") && estat != QLatin1String("X"))
        return;
    fModificantJaEnviat = true;
    PosaEstat(etModificant);
    ActivaControls();
    RefrescaBotonsSegonsPosicio();
}

void TSIIMantenimentMF::AcabaEdicio()
{
    fAfegint = false;
    fModificantJaEnviat = false;
    // Comes before the focus reaches INT, so that EntraINT finds nothing being edited and does not
    // save.
    PosaEstat(etMostra);
    BotoINT->setEnabled(true);
    BotoINT->setFocus();
    PosaPosicio(poMRBotons);
}

void TSIIMantenimentMF::Abandona()
{
    // Only a new record asks, because its data exists nowhere else; an existing one is read again
    // from the grid.
    if (fAfegint && !Pregunta(60040))
        return;
    // Clears fAfegint first: with it still set, CarregaDetall would prepare another new record
    // instead of showing the current row.
    AcabaEdicio();
    CarregaDetall();
}

// Reads every control of the page, enabled or not, into a map by field name. A text that is no
// date raises EConvertError here, which is why Accepta looks for one with DataNoValida first.
tSIIRegistre TSIIMantenimentMF::RecullRegistre()
{
    const QChar llibre = LlibreActiu();
    tPagina* p = Pagina(llibre);
    tSIIRegistre r;
    r.Llibre = llibre;
    r.Empresa = fEmpresa;
    // 0 stands for a record still to be created.
    r.ID = fAfegint ? 0 : p->Reixa->ObteValorDBFilaActiva(0).toLongLong();
    const auto tipus = [p](const QString& parCamp) { return p->Tipus.value(parCamp, tSIITipusControl::Text); };
    for (auto it = p->Controls.cbegin(); it != p->Controls.cend(); ++it) {
        QVariant valor;
        if (auto* preg = qobject_cast<tM72Preg*>(it.value())) {
            // The period is stored with two digits, so a typed "4" is saved as "04".
            valor = tipus(it.key()) == tSIITipusControl::Periode ? TextPeriode(preg->Text()) : preg->Text().trimmed();
        } else if (auto* edit = qobject_cast<tM72Edit*>(it.value())) {
            // Read as every typed value of the program: a date of either year length, an amount
            // whose points are thousands.
            if (edit->Tipus() == tData)
                valor = DataDeControl(edit);
            else if (edit->Tipus() == tMoneda || edit->Tipus() == tNumericPositiu)
                valor = edit->TextAsCurrency().toVariant();
            else
                valor = edit->text().trimmed();
        } else if (auto* llista = qobject_cast<tM72ComboBox*>(it.value())) {
            valor = llista->ItemsFitxer.value(llista->currentIndex());
        } else if (auto* marca = qobject_cast<tM72CheckBox*>(it.value())) {
            valor = marca->ValorCampAFitxer();
        }
        r.Camps[it.key()] = valor;
    }
    return r;
}

// Offers the sum of the deductible quotas for the record's total when the lines were changed, the
// sum differs from the field and the same sum has not been offered yet. After a "No" to 210,00 it
// asks again only if the lines come to another sum or another record is loaded.
void TSIIMantenimentMF::RecalculaTotalDeduible()
{
    if (LlibreActiu() != u'B' || fMarcsRebuda.isEmpty() || fCarregant)
        return;
    TSII_FrameFacturaRebuda* desglos = fMarcsRebuda.first();
    desglos->Recull();
    if (!desglos->Dades.Modificades)
        return;
    const Money total = desglos->Dades.CalculaTotalDeduible();
    if (total == TexteAMoneda(TextCamp(u'B', QStringLiteral("R_CUOTA_DED"))) || fTotalDeduibleOfert == total)
        return;
    // Noted before the question is put, so either answer counts as having been offered.
    fTotalDeduibleOfert = total;
    if (MissatgeDlgNum(60184, mtConfirmation, mbYes | mbNo, 0, 175, mbdYes) == mr::Yes)
        PosaImportCamp(u'B', QStringLiteral("R_CUOTA_DED"), total);
}

tM72Edit* TSIIMantenimentMF::DataNoValida() const
{
    tPagina* p = Pagina(LlibreActiu());
    if (!p)
        return nullptr;
    // Disabled dates are passed over, since the user could not go and correct them.
    for (QWidget* control : p->Controls)
        if (auto* edit = qobject_cast<tM72Edit*>(control); edit && edit->Tipus() == tData && edit->isEnabled()) {
            try {
                DataDeControl(edit);
            } catch (const EConvertError&) {
                return edit;
            }
        }
    return nullptr;
}

// Saves what the active page shows and returns true when editing has ended, which lets
// PotCanviarPagina go on. On the main page this is the observations. In a book the steps run from
// cheap to final: right and state, focused edit, dates, deductible sum, the book's rules, then the
// save.
bool TSIIMantenimentMF::Accepta()
{
    const QChar llibre = LlibreActiu();
    tPagina* p = Pagina(llibre);
    if (!p) {
        // The main page: the observations into the company's header.
        if (fEmpresa <= 0)
            return false;
        const QString error =
            GravaObservacionsSII(ThreadPrincipal()->GetConnexioEmpresa(), fEmpresa, Observacions->toPlainText());
        if (!error.isEmpty()) {
            MissatgeDlg(error, mtError, mbOK, 0, TexteSII(60000), mbdOK);
            return false;
        }
        AcabaEdicio();
        return true;
    }
    // With nothing that may be saved, the edit simply ends. The result is true so that the caller
    // is not held on the page.
    if (!TeDretModificar() || (!fAfegint && !PermetEditarSegonsEstat(EstatEdicio(), false))) {
        AcabaEdicio();
        return true;
    }
    // The focused typed edit is checked as leaving it would; an invalid value keeps the record.
    if (auto* focus = qobject_cast<tM72Edit*>(QApplication::focusWidget()); focus && p->PanellDetall->isAncestorOf(focus)
                                                                            && !focus->Valida(true))
        return false;
    // A date that is none is refused by its edit's own message, never saved as no date.
    if (tM72Edit* data = DataNoValida()) {
        // The focus goes there first, so that after the edit's own message the user is at the date
        // to correct.
        data->setFocus();
        data->Valida(true);
        return false;
    }
    // Asked here too because saving straight from the VAT lines can come before the offer that
    // CanviFocus makes on leaving them.
    if (llibre == u'B')
        RecalculaTotalDeduible();
    tDetallFinestra detall(*this);
    const tSIIVerificacio v =
        VerificaRegistreSII(llibre, detall, ThreadPrincipal()->Exercici().toInt(),
                            DataTreball());
    // Messages are shown whether or not the check succeeded, so a record can be saved after a mere
    // notice; Ok alone decides.
    for (const tSIIMissatgeDetall& m : v.Missatges) {
        QString text = TexteSII(m.Text);
        // The text for a required field has a place for its name, filled with the label the user
        // sees or, without one, with the field's own name.
        if (m.Text == cTextSIICampObligatori) {
            QLabel* etiqueta = p->Etiquetes.value(m.Camp);
            text.replace(QStringLiteral("%s"), etiqueta ? etiqueta->text() : m.Camp);
        }
        Informa(text);
    }
    if (!v.Ok) {
        // Focus holds either a field name or "MARC" with a frame's index: "MARC1" brings tab 1 of
        // the breakdown to the front and goes to its exempt grid.
        if (QWidget* focus = p->Controls.value(v.Focus)) {
            focus->setFocus();
        } else if (v.Focus.startsWith(QLatin1String("MARC")) && llibre == u'A') {
            // A breakdown frame: its page, and the exempt grid where the cause is missing.
            const int marc = v.Focus.mid(4).toInt();
            if (auto* marcs = p->PanellDetall->findChild<QTabWidget*>(QStringLiteral("AMarcs")))
                marcs->setCurrentIndex(marc);
            fMarcsEmesa.value(marc)->ReixaFacturaSujetaExenta->setFocus();
        }
        return false;
    }
    // Gathered after the rules have run, because they can change controls through tDetallFinestra.
    tSIIRegistre r = RecullRegistre();
    // The record keeps pointers to these two lists, so they are declared out here to last until
    // GravaRegistreSII has finished.
    QList<tSIIMarcFacturaEmesa> emesa;
    QList<tSIIMarcFacturaRebuda> rebuda;
    if (llibre == u'A') {
        for (TSII_FrameFactura* marc : fMarcsEmesa) {
            marc->Recull();
            emesa << marc->Dades;
        }
        r.MarcsEmesa = &emesa;
        r.Relacions = {{tSIITipusRelacio::AgrupadesEmeses, &LlistaFacturesAgrupades},
                       {tSIITipusRelacio::RectificadesEmeses, &LlistaFacturesRectificades},
                       {tSIITipusRelacio::DatosInmuebleEmeses, &LlistaImmobles}};
    } else if (llibre == u'B') {
        for (TSII_FrameFacturaRebuda* marc : fMarcsRebuda) {
            marc->Recull();
            rebuda << marc->Dades;
        }
        r.MarcsRebuda = &rebuda;
        r.Relacions = {{tSIITipusRelacio::AgrupadesRebudes, &LlistaFacturesAgrupades},
                       {tSIITipusRelacio::RectificadesRebudes, &LlistaFacturesRectificades}};
    }
    const tSIIResultatGravacio g = GravaRegistreSII(ThreadPrincipal()->GetConnexioEmpresa(), r);
    // The flags and the state are left alone, so the user is still in the edit and can try again.
    if (!g.Ok) {
        MissatgeDlg(TexteSII(60161) + QStringLiteral("\n\n") + g.Error, mtWarning, mbOK, 0, TexteSII(60000), mbdOK);
        return false;
    }
    // Cleared before the grid is refreshed: selecting a row loads the detail, and with fAfegint
    // still set it would come up blank.
    fAfegint = false;
    fModificantJaEnviat = false;
    PosaEstat(etMostra);
    p->Reixa->Refresh();
    // The saved record may have moved in the order or be new, so it is looked up by its number in
    // column 0.
    p->Reixa->Localitza(0, g.ID);
    CarregaDetall();
    AcabaEdicio();
    return true;
}

// Deletes the current record after a question, or a range of records through a dialog. Needs an
// open grid and the right to modify.
void TSIIMantenimentMF::Esborra(bool parAmbCtrl)
{
    const QChar llibre = LlibreActiu();
    tPagina* p = Pagina(llibre);
    if (!p || !p->Reixa->Active() || !TeDretModificar())
        return;
    DbConnection& connexio = ThreadPrincipal()->GetConnexioEmpresa();
    // In the other books Ctrl makes no difference and the single record is deleted.
    if (parAmbCtrl && QStringLiteral("ABCEFG").contains(llibre)) {
        // The delete dialog: the book's records of a range of invoice dates.
        if (ExecutaDialegEsborrarSII(TaulaLlibreSII(llibre), p->Def->Titol, fEmpresa) == mr::Ok)
            ObreReixa(llibre);
        return;
    }
    if (!p->Reixa->TeDades())
        return;
    const QString estat = EstatEdicio().Estat;
    // The question depends on the record's state.
    if (!Pregunta(PreguntaEsborrarSII(estat)))
        return;
    const tSIIResultatEsborrar r = EsborraRegistreSII(connexio, llibre, p->Reixa->ObteValorDBFilaActiva(0).toLongLong());
    if (!r.Ok)
        MissatgeDlg(r.Error, mtError, mbOK, 0, TexteSII(60000), mbdOK);
    // Remembered before the refresh so that the cursor stays nearby. Deleting the last of five
    // rows, row 4, leaves four, and qMin chooses row 3.
    const int fila = p->Reixa->Row();
    p->Reixa->Refresh();
    if (p->Reixa->TeDades())
        p->Reixa->PosaRow(qMin(fila, p->Reixa->Model().rowCount() - 1));
    MostraCapcalera();
    CarregaDetall();
    RefrescaBotonsSegonsPosicio();
}

bool TSIIMantenimentMF::Pregunta(int parText, bool parRestaurar)
{
    Q_UNUSED(parRestaurar);
    // "No" is the default button, so a hasty Return neither deletes nor abandons.
    return MissatgeDlgNum(parText, mtWarning, mbYes | mbNo, 0, 175, mbdNo) == mr::Yes;
}

void TSIIMantenimentMF::Informa(const QString& parText)
{
    MissatgeDlg(parText, mtInformation, mbOK, 0, TexteSII(60000), mbdOK);
}

void TSIIMantenimentMF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fPreparaSetPosicio(parModificacions);
    // Runs after the base class so that the book rules have the last word on the buttons.
    PreparaBotonsSII(EstatBotons(), parModificacions);
}

void TSIIMantenimentMF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    tM72DadesDeThread* context = ThreadPrincipal();
    // The position is also set before a database is open; the pages and fields are then left as
    // the base class has them.
    if (!context || !context->GetConnexioEmpresa().Connected())
        return;
    const tSIIControlsFinestra c = ControlsFinestraSII(EstatBotons(), EspaiObservacions());
    Boto2LinE->setVisible(c.Boto2LinEVisible);
    Boto2LinE->setEnabled(c.Boto2LinEActiu);
    // Stops at the shorter of the two, so neither a tab nor a rule is read past its end.
    for (int i = 0; i < PageControl->count() && i < int(c.Pagines.size()); ++i)
        PageControl->setTabEnabled(i, c.Pagines[std::size_t(i)]);
    Empresa->setEnabled(c.EmpresaActiva);
    Observacions->setEnabled(c.ObservacionsActives);
    // The observations stand under the header only where they have room.
    if (PageControl->widget(0)->isVisible()) {
        Observacions->setVisible(c.ObservacionsVisibles);
        if (auto* titol = PageControl->widget(0)->findChild<QLabel*>(QStringLiteral("LObservacions")))
            titol->setVisible(c.ObservacionsVisibles);
    }
}

// The height left under the header box: a page 400 high with the header ending at 250 leaves 150.
// Without a header the whole height counts.
int TSIIMantenimentMF::EspaiObservacions() const
{
    QWidget* principal = PageControl->widget(0);
    const auto* capcalera = principal->findChild<QGroupBox*>();
    return principal->height() - (capcalera ? capcalera->geometry().bottom() : 0);
}

void TSIIMantenimentMF::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    const int fons = BotoINT ? BotoINT->y() - 4 : height();
    // The pages fill the window down to just above the button bar, and never become lower than 100
    // pixels.
    PageControl->setGeometry(2, 2, width() - 4, qMax(100, fons - 2));
    // This button is not part of the base's bar, so it is placed by hand, 2 pixels to the right of
    // Boto2LinD and of the same size.
    if (Boto2LinE && Boto2LinD)
        Boto2LinE->setGeometry(Boto2LinD->geometry().translated(Boto2LinD->width() + 2, 0));
}

void ObreFinestraSII()
{
    // The test period is checked before a first window only; one already open is shown without
    // asking again. A refusal opens nothing.
    if (!SIIMantenimentMF && !TSIIMantenimentMF::VerificaSIIPeriodeTest())
        return;
    ObreFinestraMDISimple(SIIMantenimentMF, cOperacioSII);
}

void InstallaFinestraSII(TM72MainF& parPrincipal)
{
    // Ties the window to its command number, the same number it is opened with.
    parPrincipal.PosaAccioComanda(cOperacioSII, [](QObject*) { ObreFinestraSII(); });
}
