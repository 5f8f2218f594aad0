/*
 * Runs the window in which an expression or a SELECT is typed and completed from grids of fields,
 * parameters and functions. The logic object decides what is offered, validates the text and
 * builds each insertion; the window copies its lists into controls and gives it the grid row
 * before inserting or accepting. The text sits in a line edit, or in a memo for a SELECT, where
 * positions need converting because the caller's line breaks are two characters long. When a grid
 * or a combo list takes the focus, a posted message returns it to the editor with the saved
 * selection.
 */
#include "M72.Finestres.ConstructorExpressions.h"

#include "ButtonKinds.h"
#include "ControlTag.h"
#include "EditRules.h"
#include "Llistats.Motor.Informe.SQL.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.ConstructorExpressions.ExecutaSQL.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "MessageBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Column titles and widths of the four grids.
struct ColumnaReixa {
    // Text number of the column title; 0 goes with the hidden column.
    int Titol;
    int Caracters;  // 0: automatic; -1: hidden
};

// CR LF in the caller's text is one paragraph break in the memo.
int PosicioMemo(const QString& parText, int parPosicio)
{
    // In a, CR, LF, b the letter b is at 3; one CR LF lies before it, so its memo position is 2.
    return parPosicio - int(parText.left(parPosicio).count(QLatin1String("\r\n")));
}

}  // namespace

TM72ConstructorExpressionsF::TM72ConstructorExpressionsF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TM72ConstructorExpressionsF"));
    setProperty("HelpContext", 24650);
    // Created before the controls, since the choice between line edit and memo and the grid
    // callbacks depend on it.
    fLogica = std::make_unique<tM72ConstructorExpressions_B>(parOpcions);

    PageControl = new tM72Pagecontrol(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    const auto pestanya = [this](const QString& parNom, int parTag) {
        auto* p = new QWidget(PageControl);
        p->setObjectName(parNom);
        PageControl->addTab(p, TextConstructor(parTag));
        return p;
    };
    TabTaulesiCamps = pestanya(QStringLiteral("TabTaulesiCamps"), 351);
    TabParametres = pestanya(QStringLiteral("TabParametres"), 352);
    TabFuncions = pestanya(QStringLiteral("TabFuncions"), 353);
    TabFuncionsSQL = pestanya(QStringLiteral("TabFuncionsSQL"), 354);

    // The label and combo members are set through the reference parameters; the returned layout
    // still has to be added to the tab's own.
    const auto fila = [](QWidget* parPare, tM72Label*& parLabel, int parTag, tM72ComboBox*& parCombo,
                         const QString& parNom) {
        auto* l = new QHBoxLayout;
        parLabel = new tM72Label(parPare);
        parLabel->setText(TextConstructor(parTag));
        PosaTag(parLabel, parTag);
        parCombo = new tM72ComboBox(parPare);
        parCombo->setObjectName(parNom);
        parCombo->ManualINTRO = true;
        parCombo->setMaxVisibleItems(30);
        l->addWidget(parLabel);
        l->addWidget(parCombo, 1);
        return l;
    };
    auto* lt = new QVBoxLayout(TabTaulesiCamps);
    lt->addLayout(fila(TabTaulesiCamps, LTaula, 357, ComboTaula, QStringLiteral("ComboTaula")));
    ReixaTaulesiCamps = CreaReixa(TabTaulesiCamps, 4);
    lt->addWidget(ReixaTaulesiCamps, 1);
    auto* lp = new QVBoxLayout(TabParametres);
    ReixaParametres = CreaReixa(TabParametres, 3);
    lp->addWidget(ReixaParametres, 1);
    auto* lf = new QVBoxLayout(TabFuncions);
    lf->addLayout(fila(TabFuncions, LComboFamiliaFuncions, 369, ComboFamiliaFuncions, QStringLiteral("ComboFamiliaFuncions")));
    ReixaFuncions = CreaReixa(TabFuncions, 2);
    lf->addWidget(ReixaFuncions, 1);
    auto* ls = new QVBoxLayout(TabFuncionsSQL);
    ls->addLayout(fila(TabFuncionsSQL, LFamiliaFuncionsSQL, 369, ComboFamiliaFuncionsSQL,
                       QStringLiteral("ComboFamiliaFuncionsSQL")));
    ReixaFuncionsSQL = CreaReixa(TabFuncionsSQL, 2);
    ls->addWidget(ReixaFuncionsSQL, 1);

    LExpressio = new tM72Label(this);
    LExpressio->setObjectName(QStringLiteral("LExpressio"));
    LExpressio->setText(TextConstructor(356));
    PosaTag(LExpressio, 356);
    EExpressio = new tM72Edit(this);
    EExpressio->setObjectName(QStringLiteral("EExpressio"));
    // Selecting on entry is switched off here and in the memo because RestauraSeleccio puts the
    // kept selection back itself.
    EExpressio->AutoSelect = false;
    EExpressio->Longitud = 10000;
    EExpressio->setMaxLength(32767);
    LExpressio->setBuddy(EExpressio);
    // The memo is created only for a SELECT. The other methods take a non-null EExpressioSQL as
    // the sign that it holds the text, and the line edit then stays hidden.
    if (fLogica->EsSelectSQL()) {
        EExpressioSQL = new tM72Memo(this);
        EExpressioSQL->setObjectName(QStringLiteral("EExpressioSQL"));
        EExpressioSQL->SeleccionaTotAlEntrar = false;
        EExpressio->hide();
        LExpressio->setBuddy(EExpressioSQL);
        connect(EExpressioSQL, &QPlainTextEdit::textChanged, this, [this] { EExpressioChange(); });
    }
    connect(EExpressio, &QLineEdit::textChanged, this, [this] { EExpressioChange(); });

    // The first fill comes before the tab signal is connected, so choosing the starting tab does
    // not write PestanyaActiva back into the logic.
    OmpleTot();
    PosaTextExpressio(Opcions.fBuscaValorOpcio(cCEExpresion).toString());

    // QComboBox::activated is emitted for a user's choice and not by setCurrentIndex, so filling
    // the combos does not come through here. The logic must rebuild its rows before they are
    // copied to the grid.
    connect(ComboTaula, &QComboBox::activated, this, [this](int parIndex) {
        fLogica->ComboTaulaChange(parIndex);
        OmpleReixa(ReixaTaulesiCamps, fLogica->ReixaTaulesiCamps);
    });
    connect(ComboFamiliaFuncions, &QComboBox::activated, this, [this](int parIndex) {
        fLogica->ComboFamiliaFuncionsChange(parIndex);
        OmpleReixa(ReixaFuncions, fLogica->ReixaFuncions);
    });
    connect(ComboFamiliaFuncionsSQL, &QComboBox::activated, this, [this](int parIndex) {
        fLogica->ComboFamiliaFuncionsSQLChange(parIndex);
        OmpleReixa(ReixaFuncionsSQL, fLogica->ReixaFuncionsSQL);
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        QWidget* actual = PageControl->currentWidget();
        // The logic has to know the visible tab, because ReixaActiva and DonaReixaActiva choose
        // the grid by it.
        fLogica->PestanyaActiva = actual == TabParametres ? pcParametres
                                  : actual == TabFuncions ? pcFuncions
                                  : actual == TabFuncionsSQL ? pcFuncionsSQL
                                                             : pcTaulesiCamps;
        Boto2LinB->setEnabled(fLogica->PestanyaActiva == pcTaulesiCamps);
    });
    // When only one field is wanted, a double click chooses it and accepts at once; otherwise it
    // inserts and the window stays open.
    for (tM72StringGrid* reixa : {ReixaTaulesiCamps, ReixaParametres, ReixaFuncions, ReixaFuncionsSQL})
        reixa->OnCellDblClick = [this](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
            if (fLogica->EsSoloUnCampo())
                BotoINT->click();
            else
                InsereixSeleccio();
        };
    // The grids and combos never keep the focus while the expression edit can take it.
    for (tM72StringGrid* reixa : {ReixaTaulesiCamps, ReixaParametres, ReixaFuncions, ReixaFuncionsSQL}) {
        // Either the grid or its inner Site may receive the focus, so both are watched; EsReixa
        // tests the same pair.
        reixa->installEventFilter(this);
        reixa->Site()->installEventFilter(this);
    }
    // The popup window around the list is watched, as its Hide event tells that the list has
    // closed.
    for (tM72ComboBox* combo : {ComboTaula, ComboFamiliaFuncions, ComboFamiliaFuncionsSQL})
        combo->view()->window()->installEventFilter(this);
    EExpressio->installEventFilter(this);
    if (EExpressioSQL)
        EExpressioSQL->installEventFilter(this);
    // Watched so that the INI and FIN buttons follow the focus of the accept button.
    BotoINT->installEventFilter(this);
    connect(BotoINI, &QAbstractButton::clicked, this, &TM72ConstructorExpressionsF::BotoINIClick);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TM72ConstructorExpressionsF::BotoFINClick);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72ConstructorExpressionsF::BotoINTClick);
    connect(BotoF4, &QAbstractButton::clicked, this, &TM72ConstructorExpressionsF::BotoF4Click);
    connect(Boto2LinA, &tM72Boto2Lin::OnClick, this, &TM72ConstructorExpressionsF::InsereixSeleccio);
}

TM72ConstructorExpressionsF::~TM72ConstructorExpressionsF() = default;

tM72StringGrid* TM72ConstructorExpressionsF::CreaReixa(QWidget* parPare, int parColumnes)
{
    auto* reixa = new tM72StringGrid(parPare);
    reixa->PosaColCount(parColumnes);
    reixa->PosaOpcions({toGrid_MostraLiniesH, toGrid_MostraLiniesV, toGrid_CursorLineaEntera,
                        toGrid_MostrarCursorQuanNoEnfocat, toGrid_ClickCeldaActivaEntraAEditor});
    reixa->Dades().TextIdioma = [](int parNum) { return TextConstructor(parNum); };
    reixa->Dades().OnObtePropietatsCelda = [this, reixa, parColumnes](int parCol, int parRow,
                                                                     tM72GridPropietatsCelda& p) {
        // This default serves the second column of both function grids: title 367 and automatic
        // width.
        ColumnaReixa columna{367, 0};
        if (reixa == ReixaTaulesiCamps) {
            // The array must have an entry for each of the grid's four columns, since parCol
            // indexes it directly. The hidden fourth column holds the mark that styles the first:
            // K sets font style 1, F colours it blue.
            const ColumnaReixa columnes[] = {{366, fLogica->ReixaTaulesiCamps.NumCaractersCol0}, {367, 0}, {368, 19}, {0, -1}};
            columna = columnes[parCol];
            const QString marca = reixa->Cells(3, parRow);
            if (parCol == 0 && marca == QLatin1String("K"))
                p.FontStyle = 1;
            if (parCol == 0 && marca == QLatin1String("F"))
                p.FontColor = QColor(0, 0, 255);
        } else if (reixa == ReixaParametres) {
            const ColumnaReixa columnes[] = {{366, fLogica->ReixaParametres.NumCaractersCol0}, {367, 0}, {368, 19}};
            columna = columnes[parCol];
        } else if (parCol == 0) {
            columna = {370, reixa == ReixaFuncions ? fLogica->ReixaFuncions.NumCaractersCol0
                                                   : fLogica->ReixaFuncionsSQL.NumCaractersCol0};
        }
        (void)parColumnes;
        p.TitolNumIdioma = columna.Titol;
        p.Visible = columna.Caracters >= 0;
        p.AmpladaAutomatica = columna.Caracters == 0;
        // With 19 characters and an average width of 7 pixels the column is 19 * 7 + 8 = 141
        // pixels wide.
        if (columna.Caracters > 0)
            p.AmpladaPixelsForcada = columna.Caracters * reixa->fontMetrics().averageCharWidth() + 8;
        p.Enabled = true;
        p.Editable = false;
        p.ColorFons = ColorDeBGR(GLOB() ? GLOB()->InactiuFonsColor : 0xF0F0F0);
    };
    return reixa;
}

void TM72ConstructorExpressionsF::OmpleReixa(tM72StringGrid* parReixa, const tM72ReixaConstructor& parDades)
{
    // An empty list still leaves one row, which is blanked below because the copying loop would
    // not touch it.
    parReixa->PosaRowCount(qMax(1, int(parDades.Files.size())));
    for (int c = 0; c < parReixa->ColCount(); ++c)
        parReixa->PosaCells(c, 0, QString());
    for (int f = 0; f < parDades.Files.size(); ++f)
        for (int c = 0; c < parReixa->ColCount(); ++c)
            parReixa->PosaCells(c, f, parDades.Cella(f, c));
    parReixa->PosaColor(ColorDeBGR(fLogica->Color));
    parReixa->AplicaColWidthsiTitols();
    // The list may now be shorter than the row the cursor was on, so the cursor goes back to the
    // first cell.
    parReixa->Dades().Posiciona(0, 0);
    parReixa->update();
}

void TM72ConstructorExpressionsF::OmpleCombo(tM72ComboBox* parCombo, const tM72ComboConstructor& parDades)
{
    parCombo->clear();
    parCombo->addItems(parDades.Items);
    parCombo->setCurrentIndex(parDades.Triat);
}

void TM72ConstructorExpressionsF::OmpleTot()
{
    fOmplint = true;
    OmpleCombo(ComboTaula, fLogica->ComboTaula);
    OmpleCombo(ComboFamiliaFuncions, fLogica->ComboFamiliaFuncions);
    OmpleCombo(ComboFamiliaFuncionsSQL, fLogica->ComboFamiliaFuncionsSQL);
    OmpleReixa(ReixaTaulesiCamps, fLogica->ReixaTaulesiCamps);
    OmpleReixa(ReixaParametres, fLogica->ReixaParametres);
    OmpleReixa(ReixaFuncions, fLogica->ReixaFuncions);
    OmpleReixa(ReixaFuncionsSQL, fLogica->ReixaFuncionsSQL);
    // The order is fixed: the same index reads PestanyaVisible, and PestanyaActiva picks the
    // starting tab from this array.
    const QWidget* pestanyes[] = {TabTaulesiCamps, TabParametres, TabFuncions, TabFuncionsSQL};
    for (int i = 0; i < 4; ++i)
        PageControl->setTabVisible(PageControl->indexOf(const_cast<QWidget*>(pestanyes[i])), fLogica->PestanyaVisible[i]);
    PageControl->setCurrentWidget(const_cast<QWidget*>(pestanyes[fLogica->PestanyaActiva]));
    fOmplint = false;
}

void TM72ConstructorExpressionsF::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    // In these two modes there is no editor to show, and the tabs take its space.
    const bool senseEdit = fLogica->EsSoloUnCampo() || fLogica->EsTexteRTF();
    const int alcada = fLogica->EsSelectSQL() ? 662 : senseEdit ? 572 : 562;
    setMinimumSize(720, fLogica->EsSelectSQL() ? 560 : senseEdit ? 532 : 525);
    resize(764, alcada);
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);

    PosaTag(Titol, fLogica->EsTexteRTF() ? 373 : 350);
    Titol->setText(TextConstructor(fLogica->EsTexteRTF() ? 373 : 350));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(fLogica->Color));
    Titol->setPalette(paleta);
    setWindowTitle(TextConstructor(372));

    const int x = 12;
    const int ample = width() - 2 * x;
    const int superior = Titol->y() + Titol->height() + 12;
    const int inferior = Requadre->y() + Requadre->height() - 8;
    if (senseEdit) {
        LExpressio->hide();
        EExpressio->hide();
        PageControl->setGeometry(x, superior, ample, inferior - superior);
    } else {
        const int alcadaEdit = EExpressioSQL ? 140 : 24;
        // Laid out from the bottom up: with inferior at 600 and a memo 140 high, the editor starts
        // at 460, its label at 438, and the tabs end at 430.
        const int edit = inferior - alcadaEdit;
        LExpressio->setGeometry(x, edit - 22, ample, 18);
        PageControl->setGeometry(x, superior, ample, edit - 30 - superior);
        (EExpressioSQL ? static_cast<QWidget*>(EExpressioSQL) : EExpressio)->setGeometry(x, edit, ample, alcadaEdit);
    }

    for (QWidget* boto : std::initializer_list<QWidget*>{BotoANTERIOR, BotoSEGUENT})
        boto->hide();
    for (QWidget* boto : std::initializer_list<QWidget*>{BotoF2, BotoF3, BotoINS, BotoSUP})
        boto->setEnabled(false);
    // Only a SELECT can be tried out, and BotoF4Click makes the same test.
    BotoF4->setEnabled(fLogica->EsSelectSQL());
    Boto2LinA->PosaCaption2Lin(TextConstructor(390));
    PosaTag(Boto2LinA, 390);
    Boto2LinA->setVisible(!fLogica->EsSoloUnCampo());
    Boto2LinA->setEnabled(true);
    Boto2LinB->PosaCaption2Lin(TextConstructor(374));
    PosaTag(Boto2LinB, 374);
    Boto2LinB->setCheckable(true);
    Boto2LinB->setChecked(false);
    Boto2LinB->setVisible(fLogica->Boto2LinBVisible());
    Boto2LinB->setEnabled(fLogica->Boto2LinBVisible());
    ModeSobreescriure = false;
    TornaFocusAExpressio();
    ActualitzaBotons();
    // The expression starts selected whole.
    if (!EExpressioSQL)
        EExpressio->selectAll();
    // Saved after selectAll, so that a later focus return restores the whole selection and not a
    // bare caret.
    DesaSeleccio();
    QWidget* edit = EditActiu();
    // Both messages are posted, so they arrive when the event loop runs again, in this order: the
    // caret first, then the selection of everything.
    QCoreApplication::postEvent(edit, new tM72Missatge(M72MSG_RecreaCursor));
    QCoreApplication::postEvent(edit, new tM72Missatge(M72MSG_SeleccionaTot));
}

QString TM72ConstructorExpressionsF::TextExpressio() const
{
    // The memo's single line feeds become CR LF again, so a, LF, b grows from 3 to 4 characters.
    // Text from the line edit is returned as it is.
    if (EExpressioSQL)
        return EExpressioSQL->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return EExpressio->text();
}

void TM72ConstructorExpressionsF::PosaTextExpressio(const QString& parText)
{
    if (EExpressioSQL) {
        // replace changes the string in place, hence the copy of the constant parameter.
        QString text = parText;
        EExpressioSQL->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else
        EExpressio->setText(parText);
    // Called in addition to the textChanged connection, because a line edit given the text it
    // already holds emits nothing.
    EExpressioChange();
}

int TM72ConstructorExpressionsF::Cursor() const
{
    if (!EExpressioSQL)
        return EExpressio->cursorPosition();
    // The inverse of PosicioMemo: in a, LF, b a caret at 2 has one line feed before it and is
    // reported as 3.
    const int posicio = EExpressioSQL->textCursor().position();
    return posicio + int(EExpressioSQL->toPlainText().left(posicio).count(u'\n'));
}

void TM72ConstructorExpressionsF::PosaCursor(int parPosicio)
{
    if (!EExpressioSQL) {
        EExpressio->deselect();
        EExpressio->setCursorPosition(parPosicio);
    } else {
        QTextCursor cursor = EExpressioSQL->textCursor();
        // parPosicio counts in the caller's text, so it is converted first and then kept between 0
        // and the memo's length.
        cursor.setPosition(qBound(0, PosicioMemo(TextExpressio(), parPosicio), int(EExpressioSQL->toPlainText().size())));
        EExpressioSQL->setTextCursor(cursor);
    }
    // A focus return still waiting puts the caret here, not back where it was.
    DesaSeleccio();
}

void TM72ConstructorExpressionsF::EExpressioChange()
{
    // The result turns the label red or back to the palette's colour; typing is never blocked by
    // it.
    fValida = fLogica->ValidaExpressio(TextExpressio());
    QPalette paleta = LExpressio->palette();
    paleta.setColor(QPalette::WindowText, fValida ? palette().color(QPalette::WindowText) : QColor(Qt::red));
    LExpressio->setPalette(paleta);
}

tM72StringGrid* TM72ConstructorExpressionsF::ReixaActiva() const
{
    switch (fLogica->PestanyaActiva) {
    case pcParametres: return ReixaParametres;
    case pcFuncions: return ReixaFuncions;
    case pcFuncionsSQL: return ReixaFuncionsSQL;
    default: return ReixaTaulesiCamps;
    }
}

void TM72ConstructorExpressionsF::SincronitzaFila()
{
    // The logic keeps a row number of its own, which moving through the grid does not update here.
    // InsereixSeleccio and BotoINTClick therefore call this before they ask the logic for
    // anything.
    fLogica->DonaReixaActiva().Fila = ReixaActiva()->Row();
}

void TM72ConstructorExpressionsF::InsereixSeleccio()
{
    // Rich text has no expression to insert into, so choosing an entry is the same as accepting
    // it.
    if (fLogica->EsTexteRTF()) {
        BotoINT->click();
        return;
    }
    SincronitzaFila();
    // The insert button may have taken the focus: the edit's kept selection counts then.
    if (EditActiu()->hasFocus())
        DesaSeleccio();
    // Local copies, since the conversion below must not alter the saved selection, which stays in
    // editor positions.
    int inici = fSelInici;
    int longitud = fSelLongitud;
    if (EExpressioSQL) {
        // The memo counts a line break as one character, the caller's text as two.
        const QString text = EExpressioSQL->toPlainText();
        // The end is taken before inici is shifted. Selecting all of a, LF, b gives start 0 and
        // length 3; the end 3 has one break before it, so the length becomes 3 + 1 - 0 = 4.
        const int fi = inici + longitud;
        inici += int(text.left(inici).count(u'\n'));
        longitud = fi + int(text.left(fi).count(u'\n')) - inici;
    }
    const tM72ConstructorExpressions_B::tInsercio r = fLogica->InsereixSeleccio(TextExpressio(), inici, longitud);
    // The text goes in before the caret, because PosaCursor converts and limits the position
    // against the text now in the editor.
    PosaTextExpressio(r.Text);
    PosaCursor(r.Cursor);
    ModeSobreescriure = false;
    TornaFocusAExpressio();
    QCoreApplication::postEvent(EditActiu(), new tM72Missatge(M72MSG_RecreaCursor));
}

std::optional<int> TM72ConstructorExpressionsF::PreguntaLongitud()
{
    // A handler set here answers in place of the dialog; an empty optional means that no length
    // was given.
    if (OnPreguntaLongitud)
        return OnPreguntaLongitud();
    tM72Opcions respostes;
    if (ObreDialegTractament<tM72PreguntarValor>(property(tM72Idioma::PropietatTag).toInt(),
                                                 property("HelpContext").toInt(), respostes, tM72Opcions())
        != mr::Ok)
        return std::nullopt;
    return respostes.fBuscaValorOpcio(QStringLiteral("Longitud")).toInt();
}

void TM72ConstructorExpressionsF::BotoINTClick()
{
    SincronitzaFila();
    // The logic receives the question as a callback, so the length dialog can come up in the
    // middle of its decision.
    const auto resultat = fLogica->Accepta(TextExpressio(), Boto2LinB->isChecked(), [this] { return PreguntaLongitud(); });
    switch (resultat) {
    case tM72ConstructorExpressions_B::raTanca:
        // The logic holds its own option set. The result has to be copied into the window's before
        // done, as the opener reads it once the modal call ends.
        Opcions.fPosaValorOpcio(cCEExpresion, fLogica->Opcions.fBuscaValorOpcio(cCEExpresion));
        done(mr::Ok);
        break;
    case tM72ConstructorExpressions_B::raInvalida:
        // The window stays open after the message and the text is left unchanged for correction.
        MissatgeDlgNum(355, mtInformation, mbOK, 0, property(tM72Idioma::PropietatTag).toInt(), mbdOK);
        TornaFocusAExpressio();
        break;
    case tM72ConstructorExpressions_B::raSegueixObert:
        break;
    }
}

void TM72ConstructorExpressionsF::BotoF4Click()
{
    if (!fLogica->EsSelectSQL())
        return;
    // The window's options are applied to the text first, and the names are adapted in the result.
    const QString sql = tLLInformeSQL::AdataSQLaNomesLectura(tLLInformeSQL::AdaptaSQLSegonsOpcions(TextExpressio(), Opcions),
                                                         ThreadPrincipal());
    int posicio = 0;
    TM72ConstructorExpressionsExecutaSQL::Mostra(sql, posicio);
    // Positions count from 1 and 0 means unknown, so 1 puts the caret at 0 and 0 leaves it where
    // it was.
    if (posicio > 0)
        PosaCursor(posicio - 1);
    TornaFocusAExpressio();
}

void TM72ConstructorExpressionsF::TornaFocusAExpressio()
{
    QWidget* edit = EExpressioSQL ? static_cast<QWidget*>(EExpressioSQL) : EExpressio;
    // Before the window is shown the editor is not visible yet but not hidden either, and
    // FormCreate already needs the focus set. An editor hidden on purpose is skipped.
    if (edit->isVisible() || !edit->isHidden())
        edit->setFocus();
}

QWidget* TM72ConstructorExpressionsF::EditActiu() const
{
    return EExpressioSQL ? static_cast<QWidget*>(EExpressioSQL) : EExpressio;
}

void TM72ConstructorExpressionsF::DesaSeleccio()
{
    // A memo cursor without a selection has equal start and end, so one branch covers both cases.
    // QLineEdit::selectionStart gives -1 without a selection, hence the separate branch that takes
    // the caret.
    if (EExpressioSQL) {
        const QTextCursor cursor = EExpressioSQL->textCursor();
        fSelInici = cursor.selectionStart();
        fSelLongitud = cursor.selectionEnd() - cursor.selectionStart();
    } else if (EExpressio->hasSelectedText()) {
        fSelInici = EExpressio->selectionStart();
        fSelLongitud = int(EExpressio->selectionLength());
    } else {
        fSelInici = EExpressio->cursorPosition();
        fSelLongitud = 0;
    }
}

void TM72ConstructorExpressionsF::RestauraSeleccio()
{
    if (EExpressioSQL) {
        // characterCount includes the final paragraph separator: abc counts 4, so the last valid
        // position is 3. The saved range is limited to it, as the text may have become shorter
        // since.
        const int mida = int(EExpressioSQL->document()->characterCount()) - 1;
        QTextCursor cursor = EExpressioSQL->textCursor();
        cursor.setPosition(qBound(0, fSelInici, mida));
        // KeepAnchor leaves the anchor at the start and moves only the caret, which makes the
        // selection.
        cursor.setPosition(qBound(0, fSelInici + fSelLongitud, mida), QTextCursor::KeepAnchor);
        EExpressioSQL->setTextCursor(cursor);
    } else if (fSelLongitud > 0)
        EExpressio->setSelection(fSelInici, fSelLongitud);
    else
        EExpressio->setCursorPosition(fSelInici);
}

void TM72ConstructorExpressionsF::RetornaFocusAExpressio()
{
    QWidget* edit = EditActiu();
    if (edit->isHidden() || !edit->isEnabled() || !isVisible())
        return;
    // A closed combo list gives the activation back to the builder.
    if (!isActiveWindow())
        activateWindow();
    // A line edit selects its whole text when focus arrives by Tab or a shortcut; this reason
    // avoids that.
    edit->setFocus(Qt::OtherFocusReason);
    // If the focus was not granted, the saved selection is kept for a later attempt.
    if (!edit->hasFocus())
        return;
    RestauraSeleccio();
    ModeSobreescriure = false;
    // Addressed to the editor and not to this window, whose event() would start the focus return
    // again.
    QCoreApplication::postEvent(edit, new tM72Missatge(M72MSG_RecreaCursor));
}

bool TM72ConstructorExpressionsF::EsReixa(const QObject* parObjecte) const
{
    for (const tM72StringGrid* reixa : {ReixaTaulesiCamps, ReixaParametres, ReixaFuncions, ReixaFuncionsSQL})
        if (parObjecte == reixa || parObjecte == reixa->Site())
            return true;
    return false;
}

bool TM72ConstructorExpressionsF::EsLlistaCombo(const QObject* parObjecte) const
{
    for (const tM72ComboBox* combo : {ComboTaula, ComboFamiliaFuncions, ComboFamiliaFuncionsSQL})
        if (parObjecte == combo->view()->window())
            return true;
    return false;
}

void TM72ConstructorExpressionsF::ActualitzaBotons()
{
    if (fLogica->EsSoloUnCampo()) {
        BotoINI->setEnabled(false);
        BotoFIN->setEnabled(false);
        return;
    }
    // Outside the one-field mode exactly one of the two is enabled: INI leads from the accept
    // button back to the text, FIN from the text to the accept button.
    const bool enAccepta = BotoINT->hasFocus();
    BotoINI->setEnabled(enAccepta);
    BotoFIN->setEnabled(!enAccepta);
}

void TM72ConstructorExpressionsF::BotoINIClick()
{
    TornaFocusAExpressio();
}

void TM72ConstructorExpressionsF::BotoFINClick()
{
    BotoINT->setFocus(Qt::OtherFocusReason);
}

bool TM72ConstructorExpressionsF::event(QEvent* event)
{
    // The type is tested before the cast, since only an event of that type is a tM72Missatge.
    // Messages with another number go on to the base class.
    if (event->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_RecreaCursor) {
        RetornaFocusAExpressio();
        return true;
    }
    return TM72TRAREspecialF::event(event);
}

bool TM72ConstructorExpressionsF::eventFilter(QObject* parObjecte, QEvent* event)
{
    const QEvent::Type tipus = event->type();
    // The selection has to be saved as the editor loses the focus, so that an insertion from a
    // button or a grid still knows where to go. The filter only observes; the base class decides
    // whether the event is stopped. The focus return is posted so that the grid or list finishes
    // its current event first.
    if (parObjecte == EditActiu() && tipus == QEvent::FocusOut)
        DesaSeleccio();
    else if (parObjecte == BotoINT && (tipus == QEvent::FocusIn || tipus == QEvent::FocusOut))
        ActualitzaBotons();
    else if ((tipus == QEvent::FocusIn && EsReixa(parObjecte)) || (tipus == QEvent::Hide && EsLlistaCombo(parObjecte)))
        // A grid was entered or a combo's list closed.
        QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_RecreaCursor));
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

bool TM72ConstructorExpressionsF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == VK::Escapada) {
        BotoESC->click();
        return true;
    }
    // End moves on to the accept button only when the caret is already at the end; otherwise the
    // key keeps its usual effect. Cursor and the text size both count a break as two, so they also
    // match in the memo.
    if (parTecla == VK::Fi && BotoFIN->isEnabled() && EditActiu()->hasFocus()
        && Cursor() == TextExpressio().size()) {
        BotoFIN->click();
        return true;
    }
    // Backspace on the accept button is the way back to the text, the counterpart of End.
    if (parTecla == VK::Retroces && BotoINT->hasFocus()) {
        TornaFocusAExpressio();
        return true;
    }
    if (parTecla == VK::Retorn && EExpressioSQL && EExpressioSQL->hasFocus()) {
        // CR LF in the caller's text; the memo scrolls to its bottom when the caret is at the
        // end, else one line down.
        EExpressioSQL->textCursor().insertText(QStringLiteral("\n"));
        QScrollBar* barra = EExpressioSQL->verticalScrollBar();
        if (EExpressioSQL->textCursor().atEnd())
            barra->setValue(barra->maximum());
        else
            barra->setValue(barra->value() + barra->singleStep());
        // Comes after the scroll step, so the caret is in view whatever that step did.
        EExpressioSQL->ensureCursorVisible();
        return true;
    }
    // Enter ends the choice of a table and returns to the expression; another key is reported as
    // not handled, without asking the base class.
    if (ComboTaula->hasFocus()) {
        if (parTecla == VK::Retorn)
            TornaFocusAExpressio();
        // Nothing pressed in the table combo reaches the window's own keys.
        return parTecla == VK::Retorn;
    }
    return TM72TRAREspecialF::FormKeyDown(parTecla, parModificadors);
}
