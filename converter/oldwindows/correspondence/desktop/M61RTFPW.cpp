/*
 * Shows an RTF document in a modal preview window, either a mail merge or a chart, with zoom,
 * paging, text search and thumbnails. The dialog's Execute() builds the window, calls Prepara() to
 * set the buttons for the mode, runs it and then reads back the pages and window state. Two page
 * displays hold the same text, and VesAPagina() keeps them, the page box and the buttons in step.
 * The zoom step lives in fZoom and aplicaZoom() turns it into a scale whenever the step or the
 * room changes. Keys from the window and from its text boxes meet in FormKeyDown().
 */
#include "M61RTFPW.h"

#include "CurrentFrameworkBridge.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61MAILT.Regles.h"
#include "M61MERGE.h"
#include "M61PRNDL.h"
#include "M61RTFED.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationAccess.h"
#include "OperationInProgress.h"
#include "PreviewToolbar.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// True while Execute() is running the preview; Execute() clears it once the modal loop has ended.
bool PreviewRTFObert = false;

namespace {

// Distances of the page display: the thumbnails' gap is four times the usual one.
constexpr int kDistanciaMiniaturesRTF = 4 * 6;
constexpr int kAmpladaInicialMiniaturesRTF = 180;

// A message number without text gives parDefecte, so a label can still show something when the
// texts lack it.
QString TexteRTFPW(int parNumero, const QString& parDefecte = QString())
{
    const QString texte = TexteSenseHintM61(parNumero);
    return texte.isEmpty() ? parDefecte : texte;
}

// Prefers the hint part of the message and falls back on its plain text when the hint is empty.
QString HintRTFPW(int parNumero)
{
    const QString hint = HintM61(parNumero);
    return hint.isEmpty() ? TexteSenseHintM61(parNumero) : hint;
}

// The name is stored in the "Glyph" property even when no image is found. In that case the icon is
// left as it was, which is why creaControls() can test Copiar for a null icon.
void PosaGlifRTFPW(QToolButton* parBoto, const char* parNom)
{
    parBoto->setProperty("Glyph", QString::fromLatin1(parNom));
    const QPixmap imatge = CarregaImatgeBotoEstandard(QString::fromLatin1(parNom), false);
    if (!imatge.isNull())
        parBoto->setIcon(QIcon(imatge));
}

// The program's document mode of BORKA7 (a "D" document of its report table previewed): the
// send and export buttons stay off.
bool ModeDocumentBorka(const tRTFMerge* parFusio)
{
    // The order of the tests matters: each pointer is tested before it is used, and the NOMBRE
    // field is looked up before its value is read. The table is recognised by the third to fifth
    // letters of its name, so "AALRU01" passes.
    return parFusio && M61GLOB && M61GLOB->NomPrograma == QLatin1String("BORKA7") && parFusio->TaulaDocuments
        && parFusio->TaulaDocuments->TableName().mid(2, 3).toUpper() == QLatin1String("LRU")
        && parFusio->TaulaDocuments->DonaCampMotor(QStringLiteral("NOMBRE"))
        && parFusio->TaulaDocuments->FieldByName(QStringLiteral("NOMBRE")).AsString().startsWith(QLatin1Char('D'))
        && parFusio->ModeFusio == kDestiRTFPantalla && parFusio->OnCanviRegistre;
}

}  // namespace

// Keeps pointers to the caller's document, merge and chart, so these must outlive the window. The
// buttons' state is not set here but in Prepara(), which has to run before the window is shown.
TM61RTFPWF::TM61RTFPWF(TM61WPRichText& parDocument, tRTFMerge* parFusio, TGraficRTF* parGrafic, QWidget* parPare)
    : QDialog(parPare), Grafic(parGrafic), Fusio(parFusio), Document(&parDocument)
{
    setObjectName(QStringLiteral("M61RTFPWF"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // This must come first, since it creates the two page displays that receive the text below.
    creaControls();
    WPPreview->PosaText(parDocument.TextRic());
    ThumbsWPPreview->PosaText(parDocument.TextRic());
    ThumbsWPPreview->PosaMiniatures(true, kDistanciaMiniaturesRTF);
    // A chart opens fitted to the width, a merge with the whole page in view. The scale itself is
    // worked out later, once the window has its size.
    fZoom = ModeGrafic() ? TM61ZoomRTF::Amplada : TM61ZoomRTF::Plana;
    resize(1000, 700);
}

TM61RTFPWF::~TM61RTFPWF() = default;

void TM61RTFPWF::creaControls()
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    BarraEines = new QWidget(this);
    BarraEines->setObjectName(QStringLiteral("BarraEines"));
    BarraEines->setFixedHeight(52);
    BarraEines->setAutoFillBackground(true);
    principal->addWidget(BarraEines);
    // Gives a tool bar button its size, hint and image but no position; distribueixBarra() places
    // it later.
    auto boto = [this](const char* parNom, const QString& parHint, const char* parGlif) {
        QToolButton* b = BotoPlaPreview(BarraEines, QString::fromLatin1(parNom));
        b->setFixedSize(34, 34);
        b->setIconSize(QSize(20, 20));
        b->setToolTip(parHint);
        PosaGlifRTFPW(b, parGlif);
        return b;
    };
    const bool grafic = ModeGrafic();
    DefinirLlistat = boto("DefinirLlistat", HintRTFPW(grafic ? 119 : 338), grafic ? "BOTO_GRAFIC" : "BOTO_REDEF_DOC");
    Config = boto("Config", HintRTFPW(40550), "BOTO_PREVIEW_CONFIG");
    BotoThumbs = boto("BotoThumbs", HintRTFPW(128), "BOTOTHUMBSBLANC");
    FerPetit = boto("FerPetit", HintRTFPW(40551), "BOTO_PREVIEW_FPETIT");
    FerGran = boto("FerGran", HintRTFPW(40552), "BOTO_PREVIEW_FGRAN");
    Plana = boto("Plana", HintRTFPW(40553), "BOTO_PREVIEW_PLANA");
    Amplada = boto("Amplada", HintRTFPW(40554), "BOTO_PREVIEW_AMPLADA");
    Real = boto("Real", HintRTFPW(40555), "BOTO_PREVIEW_REAL");
    Primer = boto("Primer", HintRTFPW(40556), "BOTO_PREVIEW_PRIMER");
    AntPlana = boto("AntPlana", HintRTFPW(40557), "BOTO_PREVIEW_ANTERIOR");
    SegPlana = boto("SegPlana", HintRTFPW(40558), "BOTO_PREVIEW_SEGUENT");
    Ultim = boto("Ultim", HintRTFPW(40559), "BOTO_PREVIEW_ULTIM");
    Copiar = boto("Copiar", HintRTFPW(4101), "BOTO_COPIAR");
    // Without an image the button would be blank, so it shows the name of the key that triggers it
    // in FormKeyDown().
    if (Copiar->icon().isNull())
        Copiar->setText(QStringLiteral("INS"));

    MarcImpressores = new TM61Marc(BarraEines);
    MarcImpressores->setObjectName(QStringLiteral("MarcImpressores"));
    MarcImpressores->PosaColorMarc(QColor(0x00, 0x75, 0xEA));
    const QFont fontImpressora(QStringLiteral("VeltronaPR9"), 9);
    auto etiqueta = [&](const char* parNom, const QString& parText) {
        auto* l = new QLabel(parText, MarcImpressores);
        l->setObjectName(QString::fromLatin1(parNom));
        l->setFont(fontImpressora);
        return l;
    };
    LImp = etiqueta("LImp", QStringLiteral("Impresora"));
    LblNomImpressora = etiqueta("LblNomImpressora", QString());
    LPaper = etiqueta("LPaper", QStringLiteral("Papel"));
    LblPaper = etiqueta("LblPaper", QString());
    LblOrientacio = etiqueta("LblOrientacio", QString());
    LblQualitat = etiqueta("LblQualitat", QString());

    LabelPag = new QLabel(TexteRTFPW(361, QStringLiteral("Página")), BarraEines);
    LabelPag->setObjectName(QStringLiteral("LabelPag"));
    Edit1 = new QLineEdit(BarraEines);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedSize(54, 22);
    Edit1->setAlignment(Qt::AlignRight);
    // The filter lets eventFilter() see the keys before the page box does, so that shortcuts work
    // while it has the focus.
    Edit1->installEventFilter(this);

    M61BotoF1 = new TM61BotoF1(BarraEines);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF1->setToolTip(HintRTFPW(157));
    M61BotoF2 = new TM61BotoF2(BarraEines);
    M61BotoF2->setObjectName(QStringLiteral("M61BotoF2"));
    M61BotoF2->setToolTip(HintRTFPW(143));
    M61BotoF3 = new TM61BotoF3(BarraEines);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setToolTip(HintRTFPW(141));
    M61BotoF4 = new TM61BotoF4(BarraEines);
    M61BotoF4->setObjectName(QStringLiteral("M61BotoF4"));
    M61BotoF4->PosaTipusImatge(tBoto_F4_Exportar);
    M61BotoF4->setToolTip(HintRTFPW(grafic ? 139 : 140));
    M61BotoF4->installEventFilter(this);
    Imprimir = new TM61BotoFIN(BarraEines);
    Imprimir->setObjectName(QStringLiteral("Imprimir"));
    Imprimir->PosaTipusImatge(tBoto_FIN_Impres);
    Imprimir->setToolTip(HintRTFPW(138));
    Cancelar = new TM61BotoFn(BarraEines);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->setFixedSize(34, 34);
    Cancelar->PosaImatge(tBoto_ESC_Salir);
    Cancelar->setToolTip(HintRTFPW(166));
    // Clicking these buttons must not take the focus from the search or page box, where the user
    // may be typing.
    for (QWidget* w : std::initializer_list<QWidget*>{M61BotoF1, M61BotoF2, M61BotoF3, M61BotoF4, Imprimir, Cancelar})
        w->setFocusPolicy(Qt::NoFocus);

    PanelBuscar = new QWidget(BarraEines);
    PanelBuscar->setObjectName(QStringLiteral("PanelBuscar"));
    PanelBuscar->setAutoFillBackground(true);
    LabelBusca = new QLabel(TexteRTFPW(357, QStringLiteral("Buscar")), PanelBuscar);
    LabelBusca->setObjectName(QStringLiteral("LabelBusca"));
    EditBusca = new QLineEdit(PanelBuscar);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->installEventFilter(this);
    BotoBuscaAnt = BotoPlaPreview(PanelBuscar, QStringLiteral("BotoBuscaAnt"));
    BotoBuscaAnt->setArrowType(Qt::UpArrow);
    BotoBuscaAnt->setToolTip(HintRTFPW(355));
    BotoBuscaSeg = BotoPlaPreview(PanelBuscar, QStringLiteral("BotoBuscaSeg"));
    BotoBuscaSeg->setArrowType(Qt::DownArrow);
    BotoBuscaSeg->setToolTip(HintRTFPW(356));
    // Both stay off until the search box holds something other than blanks; the textChanged
    // handler below switches them.
    BotoBuscaAnt->setEnabled(false);
    BotoBuscaSeg->setEnabled(false);
    // Whether this panel is hidden is the only record of the search being closed; CercaOberta()
    // reads it.
    PanelBuscar->hide();

    ThumbsSplitter = SeparadorMiniaturesPreview(this, principal);
    ThumbsPanel = new QWidget(ThumbsSplitter);
    ThumbsPanel->setObjectName(QStringLiteral("ThumbsPanel"));
    auto* columna = new QVBoxLayout(ThumbsPanel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    ThumbsTitol = new QLabel(ThumbsPanel);
    ThumbsTitol->setObjectName(QStringLiteral("ThumbsTitol"));
    ThumbsTitol->setFixedHeight(20);
    columna->addWidget(ThumbsTitol);
    AreaThumbs = new QScrollArea(ThumbsPanel);
    AreaThumbs->setObjectName(QStringLiteral("AreaThumbs"));
    AreaThumbs->setBackgroundRole(QPalette::Dark);
    AreaThumbs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AreaThumbs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns and deletes it. The main display is handled the same way.
    ThumbsWPPreview = new TM61VistaPaginesRTF();
    ThumbsWPPreview->setObjectName(QStringLiteral("ThumbsWPPreview"));
    ThumbsWPPreview->setCursor(Qt::PointingHandCursor);
    AreaThumbs->setWidget(ThumbsWPPreview);
    columna->addWidget(AreaThumbs, 1);
    ThumbsPanel->hide();

    AreaPreview = new QScrollArea(ThumbsSplitter);
    AreaPreview->setObjectName(QStringLiteral("AreaPreview"));
    AreaPreview->setBackgroundRole(QPalette::Dark);
    AreaPreview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    WPPreview = new TM61VistaPaginesRTF();
    WPPreview->setObjectName(QStringLiteral("WPPreview"));
    AreaPreview->setWidget(WPPreview);
    // Index 1 is the main display, the second pane of the splitter, so extra width goes to it and
    // not to the thumbnails.
    ThumbsSplitter->setStretchFactor(1, 1);

    connect(DefinirLlistat, &QToolButton::clicked, this, [this] { DefinirLlistatClick(); });
    connect(Config, &QToolButton::clicked, this, [this] { ConfigClick(); });
    connect(BotoThumbs, &QToolButton::clicked, this, [this] { BotoThumbsClick(); });
    connect(FerPetit, &QToolButton::clicked, this, [this] { FerPetitClick(); });
    connect(FerGran, &QToolButton::clicked, this, [this] { FerGranClick(); });
    connect(Plana, &QToolButton::clicked, this, [this] { PosaZoom(TM61ZoomRTF::Plana); });
    connect(Amplada, &QToolButton::clicked, this, [this] { PosaZoom(TM61ZoomRTF::Amplada); });
    connect(Real, &QToolButton::clicked, this, [this] { PosaZoom(TM61ZoomRTF::z100); });
    connect(Primer, &QToolButton::clicked, this, [this] { PrimerClick(); });
    connect(AntPlana, &QToolButton::clicked, this, [this] { AntPlanaClick(); });
    connect(SegPlana, &QToolButton::clicked, this, [this] { SegPlanaClick(); });
    connect(Ultim, &QToolButton::clicked, this, [this] { UltimClick(); });
    connect(M61BotoF2, &QToolButton::clicked, this, [this] { M61BotoF2Click(); });
    connect(M61BotoF3, &QToolButton::clicked, this, [this] { M61BotoF3Click(); });
    // The clicked signal does not carry the modifiers, so Shift is read from the keyboard at that
    // moment. The F4 key takes it from its own event in FormKeyDown().
    connect(M61BotoF4, &QToolButton::clicked, this,
            [this] { M61BotoF4Click(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(Copiar, &QToolButton::clicked, this, [this] { CopiarClick(); });
    connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
    connect(EditBusca, &QLineEdit::textChanged, this, [this](const QString& parText) {
        BotoBuscaSeg->setEnabled(!parText.trimmed().isEmpty());
        BotoBuscaAnt->setEnabled(BotoBuscaSeg->isEnabled());
    });
    // Enter drops the present mark and searches forward from the first page, while the two arrow
    // buttons keep the mark and start from the current page.
    connect(EditBusca, &QLineEdit::returnPressed, this, [this] { BuscaDesDe(0, true, true); });
    connect(BotoBuscaSeg, &QToolButton::clicked, this, [this] { BuscaDesDe(PaginaActual(), true, false); });
    connect(BotoBuscaAnt, &QToolButton::clicked, this, [this] { BuscaDesDe(PaginaActual(), false, false); });
    // The user types pages counted from 1, while VesAPagina() counts from 0; PaginaTecleadaRTF()
    // converts the text, given the number of pages.
    connect(Edit1, &QLineEdit::returnPressed, this,
            [this] { VesAPagina(PaginaTecleadaRTF(Edit1->text(), NombrePagines())); });
    connect(ThumbsWPPreview, &TM61VistaPaginesRTF::PaginaClicada, this, [this](int parPagina) { VesAPagina(parPagina); });
    // A refused handle position puts back the last accepted width: with a window 1000 wide and 180
    // remembered, the panes return to 180 and 820. An accepted one is remembered for the next time
    // the thumbnails open. Either way both displays are rescaled, since their room may have
    // changed.
    connect(ThumbsSplitter, &QSplitter::splitterMoved, this, [this](int parPos) {
        if (!AmpladaMiniaturesAcceptada(parPos, width()))
            ThumbsSplitter->setSizes({fAmpladaMiniatures, qMax(1, width() - fAmpladaMiniatures)});
        else
            fAmpladaMiniatures = parPos;
        ajustaMiniatures();
        aplicaZoom();
    });
}

// Returning true swallows the key. Anything not swallowed here goes on to the base class and then
// to the text box itself.
bool TM61RTFPWF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::KeyPress && parObjecte == Edit1) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        // Space, plus and minus are dropped in the page box: they are not typed, and they do not
        // reach FormKeyDown() either, so they do not change the zoom from there.
        if (tecla->key() == Qt::Key_Space || tecla->text() == QLatin1String("+") || tecla->text() == QLatin1String("-"))
            return true;
        // With the search open, Backspace in the page box moves to the search box when there is
        // nothing to its left to delete or the whole number is selected. An empty box meets both
        // tests.
        if (tecla->key() == Qt::Key_Backspace && CercaOberta()
            && (Edit1->selectedText() == Edit1->text() || Edit1->cursorPosition() == 0)) {
            EditBusca->setFocus();
            return true;
        }
    }
    if (parEvent->type() == QEvent::KeyPress && (parObjecte == Edit1 || parObjecte == EditBusca)) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        // Keys that produce text, and those that edit or move within a line, are left to the box.
        // The rest, such as F3 or PageDown, are offered to FormKeyDown(), and go to the box after
        // all if it does not take them.
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter && tecla->key() != Qt::Key_Backspace
            && tecla->key() != Qt::Key_Left && tecla->key() != Qt::Key_Right && tecla->text().isEmpty()
            && FormKeyDown(tecla))
            return true;
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

// ---- Showing

void TM61RTFPWF::Prepara()
{
    // Sets which buttons the mode has and which are enabled. It must run before the bar is laid
    // out, because distribueixBarra() gives no room to hidden buttons. Outside chart mode Fusio
    // must be set, as the merge branch reads it directly.
    const bool grafic = ModeGrafic();
    setWindowIcon(QIcon(CarregaImatgeBotoEstandard(grafic ? QStringLiteral("BOTO_GRAFIC") : QStringLiteral("BOTO_PREVIEW_PLANA"), false)));
    Config->setEnabled(grafic);
    M61BotoF3->setEnabled(!grafic);
    Copiar->setVisible(grafic);
    for (QWidget* w : std::initializer_list<QWidget*>{Primer, AntPlana, Edit1, LabelPag, SegPlana, Ultim, BotoThumbs})
        w->setVisible(!grafic);
    const bool documentBorka = ModeDocumentBorka(Fusio);
    Edit1->setText(QStringLiteral("1"));
    // Needs an access level above 0 for operation 10232, and stays off in the document mode tested
    // by ModeDocumentBorka(). The letter case below can only narrow this, not switch it on.
    M61BotoF2->setEnabled(DonaNivellAccesOperacio(10232) > 0 && !documentBorka);
    M61BotoF4->setEnabled(!documentBorka);
    if (grafic) {
        // The pointers are tested in order before Tipus and Nom are read. A chart whose name
        // equals message 3093 cannot be redefined.
        DefinirLlistat->setEnabled(Grafic && Grafic->Informe && Grafic->Informe->Tipus == 3
                                   && Grafic->Nom != TexteSenseHintM61(3093));
    } else {
        DefinirLlistat->setEnabled(EsUsuariSupervisor() && Fusio->OpcioEditor && Fusio->Plantilla != TexteSenseHintM61(3094));
        // A merge counts as a letter when its channel is 2 or when its document row has a NOMBRE
        // starting with "T". The print button then changes image and hint.
        const bool carta = Fusio->Canal == 2 || EsFilaLRU(Fusio->TaulaDocuments, QLatin1Char('T'));
        if (carta) {
            Imprimir->PosaTipusImatge(tBOTO_FIN_Carta);
            Imprimir->setToolTip(HintRTFPW(248));
            // Channel 2 always turns the button off; a letter recognised only by its row keeps the
            // state worked out above.
            M61BotoF2->setEnabled(M61BotoF2->isEnabled() && Fusio->Canal != 2);
            if (TaulaRegistresDestinataris()) {
                M61BotoF2->PosaTipusImatge(tBoto_F2_EMailFax);
                M61BotoF2->setToolTip(HintRTFPW(249));
            }
        }
    }
    MostraImpressora();
    actualitzaBotonsPagina();
}

// True when the table is open, the third to fifth letters of its name are "LRU" and the current
// row's NOMBRE starts with parInicial. A null or closed table, or one without that field, gives
// false.
bool TM61RTFPWF::EsFilaLRU(TM61Taula* parTaula, QChar parInicial)
{
    return parTaula && parTaula->Active() && parTaula->TableName().mid(2, 3).toUpper() == QLatin1String("LRU")
        && parTaula->DonaCampMotor(QStringLiteral("NOMBRE"))
        && parTaula->FieldByName(QStringLiteral("NOMBRE")).AsString().startsWith(parInicial);
}

// Compares only the first five letters, ignoring case, so "AB123X" matches "ab123Y". Without a
// merge, a record table or the program's globals the answer is false.
bool TM61RTFPWF::TaulaRegistresDestinataris() const
{
    if (!Fusio || !Fusio->TaulaRegistres || !M61GLOB)
        return false;
    const QString taula = Fusio->TaulaRegistres->TableName().left(5).toUpper();
    const QStringList taules = TaulesDestinatarisFamilia(DonaFamiliaPrograma(M61GLOB->NomPrograma), true, QString());
    for (const QString& propia : taules)
        if (propia.left(5).toUpper() == taula)
            return true;
    return false;
}

// Reads the current printer set-up each time it is called, so ConfigClick() calls it again after a
// change.
void TM61RTFPWF::MostraImpressora()
{
    TW14InfoPrinter info;
    OmpleInfoImpressora(ConfiguracioImpressoraM61(), info, [](int parNumero) { return TexteSenseHintM61(parNumero); });
    LblNomImpressora->setText(info.NomImpressora);
    LblOrientacio->setText(info.Orientacio);
    LblPaper->setText(info.Paper);
    LblQualitat->setText(info.Qualitat);
}

void TM61RTFPWF::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // A dialog can receive further show events, for instance after being minimised. The first-time
    // set-up must not run again, or it would undo the thumbnail width the user chose.
    if (fMostrada)
        return;
    fMostrada = true;
    AmagaFinestraProces();
    ThumbsSplitter->setSizes({kAmpladaInicialMiniaturesRTF, qMax(1, width() - kAmpladaInicialMiniaturesRTF)});
    fAmpladaMiniatures = kAmpladaInicialMiniaturesRTF;
    distribueixBarra();
    // The page display is laid out once the window has its size.
    QTimer::singleShot(0, this, [this] { aplicaZoom(); });
}

// The bar is laid out on each resize, but the zoom is applied only after the first show. The
// whole-page and page-width steps depend on the window's size, so they must be worked out again
// here.
void TM61RTFPWF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    distribueixBarra();
    if (fMostrada)
        aplicaZoom();
}

// Places the buttons from the right edge leftwards, and then the set-up buttons and printer frame
// from the left edge. The frame gets what is left between them, so the right side must be done
// first.
void TM61RTFPWF::distribueixBarra()
{
    // The zoom and thumbnail buttons keep their places while the search panel covers them; the
    // buttons a mode does not have (chart or merge) take none.
    const QList<QWidget*> sotaCerca {Real, Amplada, Plana, FerGran, FerPetit, BotoThumbs};
    tColocadorBarraPreview barra(*BarraEines, style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                                 [&](QWidget* parBoto) {
                                     // isHidden() tells whether the button itself was hidden.
                                     // isVisible() would not do, as it is also false while the
                                     // window is not yet shown, and a resize can arrive before
                                     // that.
                                     return parBoto->isHidden() && parBoto != Cancelar
                                            && !(sotaCerca.contains(parBoto) && CercaOberta());
                                 });
    barra.Posa({Cancelar, Imprimir, Copiar});
    barra.Espai(16);
    barra.Posa({M61BotoF4, M61BotoF3, M61BotoF2, M61BotoF1});
    barra.Espai(16);
    if (!ModeGrafic())
        barra.PosaPlanes(Ultim, SegPlana, Edit1, LabelPag, AntPlana, Primer);
    // The limits taken before and after the zoom and thumbnail buttons are placed give the stretch
    // the search panel covers.
    const int dretaBusca = barra.Esquerra();
    barra.Posa({Real, Amplada, Plana, FerGran, FerPetit, BotoThumbs});
    const int esquerraBusca = barra.Esquerra();
    const int y = barra.Y();
    int xe = 4;
    DefinirLlistat->move(xe, y);
    xe += 34;
    Config->move(xe, y);
    // With buttons 34 wide the frame starts at 4 + 34 + 34 + 17 = 89. If the right-hand buttons
    // end at 500 it may be 500 - 17 - 89 = 394 wide; in a narrow window the width stops at 0.
    xe += 34 + 17;
    const tMidesImpressoresPreview mides =
        ColocaImpressoresPreview({MarcImpressores, LImp, LPaper, LblNomImpressora, LblPaper, LblOrientacio}, xe, y,
                                 qMax(0, esquerraBusca - 17 - xe));
    LblQualitat->setGeometry(mides.Columna2, 2, qMax(0, mides.Ample - mides.Columna2 - 4), 15);
    LblQualitat->hide();
    ColocaCercaPreview({PanelBuscar, LabelBusca, EditBusca, BotoBuscaAnt, BotoBuscaSeg}, esquerraBusca, dretaBusca, y);
}

// ---- Zoom

void TM61RTFPWF::PosaZoom(TM61ZoomRTF parZoom)
{
    fZoom = parZoom;
    aplicaZoom();
}

void TM61RTFPWF::FerGranClick()
{
    PosaZoom(ZoomRTFSeguent(fZoom));
}

void TM61RTFPWF::FerPetitClick()
{
    PosaZoom(ZoomRTFAnterior(fZoom));
}

// Uses fZoom, the size of the area and the unscaled paper size, so it must be called after a
// change of the step, of the window or of the thumbnail pane.
void TM61RTFPWF::aplicaZoom()
{
    const TM61BarresRTF barres = BarresZoomRTF(fZoom, ModeGrafic());
    AreaPreview->setVerticalScrollBarPolicy(barres.Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    AreaPreview->setHorizontalScrollBarPolicy(barres.Horitzontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const QSizeF paper = WPPreview->MidaPaper();
    // The room the page has: the viewport less the page display's margins (and the bar a
    // scrolling step will need).
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The outer size of the area is used, not its viewport, so the result does not depend on
    // whether a scroll bar happens to be showing.
    const QSize area = AreaPreview->size() - QSize(2 * AreaPreview->frameWidth() + 10, 2 * AreaPreview->frameWidth() + 10);
    qreal escala = 1;
    switch (fZoom) {
    case TM61ZoomRTF::Plana:
        // The smaller ratio makes the whole page fit. With room for 988 by 688 and paper of 800 by
        // 1000, the ratios are 1.235 and 0.688, so the scale is 0.688.
        escala = qMin(area.width() / paper.width(), area.height() / paper.height());
        break;
    case TM61ZoomRTF::Amplada:
        // Room is kept for the vertical bar if this step may show one. With 988 of width, a bar of
        // 16 and paper 800 wide, the scale is 972 / 800 = 1.215.
        escala = (area.width() - (barres.Vertical ? barra : 0)) / paper.width();
        break;
    default:
        // The remaining steps are fixed percentages that ignore the window's size; 150 gives a
        // scale of 1.5.
        escala = PercentatgeZoomRTF(fZoom) / 100.0;
    }
    WPPreview->PosaEscala(escala);
    FerPetit->setEnabled(PotReduirZoomRTF(fZoom));
    FerGran->setEnabled(PotAmpliarZoomRTF(fZoom));
}

// ---- Pages

void TM61RTFPWF::VesAPagina(int parPagina)
{
    // parPagina counts from 0. The thumbnails, the page box and the buttons take the page from the
    // main display after it has been set, not from the parameter, so they show the page it really
    // is on. The box shows it plus 1.
    WPPreview->PosaPaginaActual(parPagina);
    ThumbsWPPreview->PosaPaginaActual(WPPreview->PaginaActual());
    AreaPreview->verticalScrollBar()->setValue(0);
    Edit1->setText(QString::number(PaginaActual() + 1));
    AreaThumbs->ensureVisible(0, ThumbsWPPreview->DaltPagina(PaginaActual()), 0, 40);
    actualitzaBotonsPagina();
}

// When the page count makes the buttons scroll the view instead of turning pages, they stay
// enabled even where there is no page to go to.
void TM61RTFPWF::actualitzaBotonsPagina()
{
    const TM61BotonsPaginaRTF botons = BotonsPaginaRTF(PaginaActual(), NombrePagines());
    const bool desplacen = PaginesRTFDesplacen(NombrePagines());
    Primer->setEnabled(botons.Primer || desplacen);
    AntPlana->setEnabled(botons.Anterior || desplacen);
    SegPlana->setEnabled(botons.Seguent || desplacen);
    Ultim->setEnabled(botons.Ultim || desplacen);
}

// The scroll bar keeps the value within its own range, so moving past either end simply stops
// there.
void TM61RTFPWF::desplacaPagina(int parPixels)
{
    QScrollBar* barra = AreaPreview->verticalScrollBar();
    barra->setValue(barra->value() + parPixels);
}

// When the buttons scroll, this goes up by one screenful and does not jump to the top. Otherwise,
// with the search open, it also looks for the first match again from the first page.
void TM61RTFPWF::PrimerClick()
{
    if (PaginesRTFDesplacen(NombrePagines())) {
        desplacaPagina(-AreaPreview->viewport()->height());
        return;
    }
    VesAPagina(0);
    if (CercaOberta())
        BuscaDesDe(0, true, true);
}

void TM61RTFPWF::AntPlanaClick()
{
    if (PaginesRTFDesplacen(NombrePagines())) {
        desplacaPagina(-AreaPreview->viewport()->height());
        return;
    }
    VesAPagina(PaginaActual() - 1);
    if (CercaOberta())
        BuscaDesDe(PaginaActual(), false, false);
}

void TM61RTFPWF::SegPlanaClick()
{
    if (PaginesRTFDesplacen(NombrePagines())) {
        desplacaPagina(AreaPreview->viewport()->height());
        return;
    }
    VesAPagina(PaginaActual() + 1);
    if (CercaOberta()) {
        // The search goes on from the start of the new page.
        WPPreview->MarcaTrobada({});
        BuscaDesDe(PaginaActual(), true, false);
    }
}

void TM61RTFPWF::UltimClick()
{
    if (PaginesRTFDesplacen(NombrePagines())) {
        desplacaPagina(AreaPreview->viewport()->height());
        return;
    }
    // With the search open, the mark is dropped and the search runs backwards from the last page,
    // so the last match is the one shown.
    VesAPagina(NombrePagines() - 1);
    if (CercaOberta()) {
        WPPreview->MarcaTrobada({});
        BuscaDesDe(PaginaActual(), false, false);
    }
}

// ---- Search

bool TM61RTFPWF::CercaOberta() const
{
    // Tests isHidden(), so the answer holds even before the window itself is on screen.
    return !PanelBuscar->isHidden();
}

// Opens or closes the search panel, which takes the place of the zoom and thumbnail buttons. The
// bar is laid out last because the layout depends on CercaOberta() and on which buttons are
// hidden.
void TM61RTFPWF::M61BotoF3Click()
{
    const bool obrir = !CercaOberta();
    PanelBuscar->setVisible(obrir);
    for (QWidget* w : std::initializer_list<QWidget*>{FerPetit, FerGran, Plana, Amplada, Real})
        w->setVisible(!obrir);
    // Coming back from a search must not bring this button into chart mode, where Prepara() hides
    // it.
    BotoThumbs->setVisible(!obrir && !ModeGrafic());
    M61BotoF3->PosaTipusImatge(obrir ? tBoto_F3_Desactivat : tBoto_F3);
    M61BotoF3->setToolTip(HintRTFPW(obrir ? 142 : 141));
    if (obrir) {
        EditBusca->setFocus();
        EditBusca->selectAll();
    } else {
        // Closing clears the mark and gives the focus to the window, so that keys reach
        // keyPressEvent() again instead of the hidden box.
        WPPreview->MarcaTrobada({});
        setFocus();
    }
    distribueixBarra();
}

// Searches from parPagina, counted from 0, and shows the match or a message. fCercant makes a
// second call return at once while a search is running, and the panel is disabled for the same
// time.
void TM61RTFPWF::BuscaDesDe(int parPagina, bool parEndavant, bool parDesDelPrincipi)
{
    if (fCercant)
        return;
    fCercant = true;
    PanelBuscar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (parDesDelPrincipi)
        WPPreview->MarcaTrobada({});
    const TM61TrobadaRTF trobada = WPPreview->Busca(EditBusca->text(), parPagina, parEndavant);
    QApplication::restoreOverrideCursor();
    PanelBuscar->setEnabled(true);
    fCercant = false;
    // Without a match the old mark is removed and the page stays as it is. The focus goes back to
    // the search box, which lost it when the panel was disabled.
    if (!trobada.Valida()) {
        WPPreview->MarcaTrobada({});
        MostraMissatgeIdiomaM61(352, m61Informacio, m61b::Ok, 0, 350);
        EditBusca->setFocus();
        return;
    }
    WPPreview->MarcaTrobada(trobada);
    // Only a match on another page needs the displays, the box and the buttons updated; for one on
    // the same page, scrolling is enough.
    if (trobada.Pagina != PaginaActual()) {
        WPPreview->PosaPaginaActual(trobada.Pagina);
        ThumbsWPPreview->PosaPaginaActual(trobada.Pagina);
        Edit1->setText(QString::number(trobada.Pagina + 1));
        actualitzaBotonsPagina();
    }
    // The match's rectangle is in unscaled units, so its centre is multiplied by the scale: (200,
    // 400) at 0.5 becomes (100, 200). The 50s keep it away from the edges of the view.
    AreaPreview->ensureVisible(int(trobada.Rectangle.center().x() * WPPreview->Escala()),
                               int(trobada.Rectangle.center().y() * WPPreview->Escala()), 50, 50);
}

// ---- Thumbnails

void TM61RTFPWF::ajustaMiniatures()
{
    const QSizeF paper = ThumbsWPPreview->MidaPaper();
    const int ample = qMax(40, AreaThumbs->viewport()->width() - 16);
    ThumbsWPPreview->PosaEscala(ample / paper.width());
}

// Opens or closes the thumbnails. Both ways put the main display on the whole-page step, and the
// last line applies the zoom again because the pane has by then gained or lost width.
void TM61RTFPWF::BotoThumbsClick()
{
    PosaZoom(TM61ZoomRTF::Plana);
    const bool mostrar = ThumbsPanel->isHidden();
    ThumbsPanel->setVisible(mostrar);
    PosaGlifRTFPW(BotoThumbs, mostrar ? "BOTOTHUMBS" : "BOTOTHUMBSBLANC");
    ThumbsTitol->setText(TexteRTFPW(353, QStringLiteral("  Total Páginas: ")) + QString::number(NombrePagines()));
    if (!mostrar)
        ThumbsSplitter->refresh();
    if (mostrar) {
        ThumbsSplitter->setSizes({fAmpladaMiniatures, qMax(1, width() - fAmpladaMiniatures)});
        // The new pane sizes must take effect before ajustaMiniatures() reads the viewport's
        // width, or the thumbnails would be scaled for the old one.
        QCoreApplication::processEvents();
        ajustaMiniatures();
        ThumbsWPPreview->PosaPaginaActual(PaginaActual());
        AreaThumbs->ensureVisible(0, ThumbsWPPreview->DaltPagina(PaginaActual()), 0, 40);
    }
    aplicaZoom();
}

// ---- Keys

void TM61RTFPWF::keyPressEvent(QKeyEvent* parEvent)
{
    // Only keys that FormKeyDown() does not take reach QDialog. Escape is taken there, so it goes
    // through CancelarClick() and not through the base class's own reject().
    if (!FormKeyDown(parEvent))
        QDialog::keyPressEvent(parEvent);
}

// Returns true when the key has been used up. The callers pass a refused key on to the normal
// handling, which is how the text boxes get the keys they need.
bool TM61RTFPWF::FormKeyDown(QKeyEvent* parTecla)
{
    const bool control = parTecla->modifiers() & Qt::ControlModifier;
    const TM61BarresRTF barres = BarresZoomRTF(fZoom, ModeGrafic());
    // A hidden or disabled button is not clicked, but the key still counts as handled, so it does
    // not go on to do something else.
    auto clica = [](QAbstractButton* parBoto) {
        if (parBoto->isVisible() && parBoto->isEnabled())
            parBoto->click();
        return true;
    };
    switch (parTecla->key()) {
    case Qt::Key_PageDown: return control ? clica(Ultim) : clica(SegPlana);
    case Qt::Key_PageUp: return control ? clica(Primer) : clica(AntPlana);
    case Qt::Key_F1: return clica(M61BotoF1);
    case Qt::Key_F2: return clica(M61BotoF2);
    case Qt::Key_F3: return clica(M61BotoF3);
    case Qt::Key_F4:
        // Called directly and not through click(), so that Shift comes from this key event.
        if (M61BotoF4->isEnabled())
            M61BotoF4Click(parTecla->modifiers() & Qt::ShiftModifier);
        return true;
    case Qt::Key_F5: return clica(BotoThumbs);
    case Qt::Key_Insert: return clica(Copiar);
    case Qt::Key_End: return clica(Imprimir);
    case Qt::Key_Escape: return clica(Cancelar);
    case Qt::Key_Plus: FerGranClick(); return true;
    case Qt::Key_Minus: FerPetitClick(); return true;
    case Qt::Key_Space:
        // In the search box a space is text to look for, so it is refused here and left to the
        // box.
        if (focusWidget() == EditBusca)
            return false;
        PosaZoom(TM61ZoomRTF::Plana);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The arrows have three uses, tried in this order: step between matches if the search is
        // open, scroll if the zoom step may show bars, and otherwise turn the page.
        const bool avall = parTecla->key() == Qt::Key_Down;
        if (CercaOberta())
            return clica(avall ? BotoBuscaSeg : BotoBuscaAnt);
        if (barres.Vertical || barres.Horitzontal) {
            // One press scrolls 18 pixels, or a whole screenful with Ctrl.
            const int pas = control ? AreaPreview->viewport()->height() : 18;
            desplacaPagina(avall ? pas : -pas);
            return true;
        }
        return clica(avall ? SegPlana : AntPlana);
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // In the text boxes these keys move the cursor, so they are left to them; elsewhere they
        // scroll sideways.
        if (focusWidget() == EditBusca || focusWidget() == Edit1)
            return false;
        QScrollBar* barra = AreaPreview->horizontalScrollBar();
        const int pas = control ? AreaPreview->viewport()->width() : 72;
        barra->setValue(barra->value() + (parTecla->key() == Qt::Key_Right ? pas : -pas));
        return true;
    }
    default: return false;
    }
}

// ---- Printer set-up and leaving

void TM61RTFPWF::ConfigClick()
{
    TM61PrintDialog dialeg(this);
    QPrinter impressora;
    dialeg.Impressora = &impressora;
    dialeg.PrintRange = TM61PrintRange::prAllPages;
    dialeg.FromPage = dialeg.ToPage = dialeg.MinPage = 1;
    // Keeps the upper limit from falling below MinPage when there are no pages.
    dialeg.MaxPage = qMax(1, NombrePagines());
    dialeg.Collate = true;
    dialeg.Copies = qMax<int>(1, ConfiguracioImpressoraM61().Copies);
    if (dialeg.Execute()) {
        ConfiguracioImpressoraM61().Copies = quint16(qMax(1, dialeg.Copies));
        MostraImpressora();
    }
}

// Records the window state, 1 for maximised and 2 for anything else, and ends the modal loop with
// result 2, which Execute() returns to its caller.
void TM61RTFPWF::CancelarClick()
{
    PreviewRTFObert = true;
    EstatFinestraEditor = isMaximized() ? 1 : 2;
    done(2);
}

// Closing from the window's frame does not pass through CancelarClick(), so the state is recorded
// here too. The base class then rejects the dialog, which gives result 0 and not 2.
void TM61RTFPWF::closeEvent(QCloseEvent* parEvent)
{
    EstatFinestraEditor = isMaximized() ? 1 : 2;
    QDialog::closeEvent(parEvent);
}

// ---- The dialog

TM61RTFPWDLG::TM61RTFPWDLG(QObject* parPare) : QObject(parPare) {}

TM61RTFPWDLG::~TM61RTFPWDLG() = default;

// Returns 0 at once without a document, otherwise the window's result. An EstatFinestra of 0 means
// no state is remembered, and the window then opens maximised only if the main window is.
int TM61RTFPWDLG::Execute()
{
    if (!EditBox)
        return 0;
    QWidget* principal = FinestraPrincipalM61();
    // A merge takes precedence: when Fusio is set, the chart is passed as null.
    TM61RTFPWF finestra(*EditBox, Fusio, Fusio ? nullptr : Grafic, QApplication::activeWindow());
    // Points to a local object, so it is valid only while the modal loop runs, and it is cleared
    // before the window is destroyed on return.
    fFinestra = &finestra;
    const QString titolFusio = Fusio ? Fusio->NomDocument.trimmed() : QString();
    finestra.setWindowTitle(TitolPreviewRTF(finestra.ModeGrafic(), TexteSenseHintM61(336), TexteSenseHintM61(337), Caption,
                                            titolFusio));
    finestra.Prepara();
    // The window covers the main window, maximised when so remembered.
    const int estat = EstatFinestra != 0 ? EstatFinestra : (principal && principal->isMaximized() ? 1 : 2);
    ColocaFinestraRTF(finestra);
    if (estat == 1)
        finestra.setWindowState(Qt::WindowMaximized);
    PreviewRTFObert = true;
    EstatFinestraEditor = estat;
    const int resultat = finestra.exec();
    // These are read after the loop has ended but while the window still exists. Pages count from
    // 0, so a document of 5 pages gives 4 as the last, and an empty one gives 0.
    PrimeraPagina = finestra.PaginaActual();
    DarreraPagina = qMax(0, finestra.NombrePagines() - 1);
    EstatFinestraEditor = finestra.isMaximized() ? 1 : 2;
    PreviewRTFObert = false;
    fFinestra = nullptr;
    return resultat;
}
