/*
 * Runs the report engine's message box and its export save dialog, and registers both as the
 * callbacks of the export. A message goes through MostraDialegLlistats, which prepares a box,
 * centres it and runs it modally. When it appears, the focus goes where the preparation decided.
 * The save dialog trades its page range through public fields: Execute loads them into the
 * controls and accept writes them back once the range passes the check. So the fields must be set
 * before Execute and read after it returns true. InstallaDialegsExportacioInformes translates
 * between those fields and the export's own answer structure.
 */
#include "Llistats.Motor.Dlg.h"

#include "Buttons.h"
#include "Llistats.Motor.Document.h"
#include "M72.GLOB.h"
#include "ReportPrinting.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QUrl>

namespace {

// A hidden main window counts as none, so callers get null both then and without the global
// object. They pass that null on as the dialog's parent.
QWidget* finestraPrincipal()
{
    auto* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
    return principal && principal->isVisible() ? principal : nullptr;
}

// Without a window to centre on it uses the primary screen, and without a screen the rectangle is
// invalid and the box stays where it is. On a screen 1920 wide starting at 0, a box 400 wide goes
// to x = 760.
void centra(QWidget* parFinestra, QWidget* parSobre)
{
    const QRect sobre = parSobre ? parSobre->frameGeometry()
                                 : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                     : QRect());
    if (sobre.isValid())
        parFinestra->move(sobre.x() + (sobre.width() - parFinestra->width()) / 2,
                          sobre.y() + (sobre.height() - parFinestra->height()) / 2);
}

}  // namespace

TLlistatsDLGF::TLlistatsDLGF(QWidget* parent) : TM72DLGF(parent)
{
    setObjectName(QStringLiteral("TLlistatsDLGF"));
}

// Lets the framework's box lay itself out first, then moves its buttons to the positions the
// engine's rules give and remembers which one showEvent must focus.
void TLlistatsDLGF::PreparaLlistats(const QString& parText, tM72TipusMissatge parTipus, tLLBotonsDlg parBotons,
                                    tLLBotoDefecteDlg parDefecte, const QString& parCaption, int parHelpContext)
{
    // The mask keeps the six buttons the framework's box is to show. The layout call below gets
    // the unmasked set, so flags outside these six can still influence the positions.
    const tM72BotonsDlg mostrats = parBotons & (lbOK | lbYes | lbNo | lbCancel | lbRetry | lbIgnore);
    Prepara(parText, parTipus, mostrats, parHelpContext, parCaption, mbdOK);
    // Needs Prepara to have run, because the text height it reads belongs to the layout made
    // there. The division is whole: a height of 48 passes 2.
    const tM72DisposicioDlg disposicio = DisposicioDlgLlistats(parTipus, parBotons, (Disposicio().AlcadaText / 16) - 1);
    for (const tM72PosicioBotoDlg& posicio : disposicio.Botons)
        BotoForm(posicio.Boto)->move(posicio.Left, disposicio.TopBotons);
    // Filled by the rule below and read only when that rule answers true. Otherwise no button is
    // remembered.
    tM72BotoFormDlg enfocat;
    fEnfocat = BotoEnfocatDlgLlistats(disposicio, parDefecte, enfocat) ? BotoForm(enfocat) : nullptr;
}

void TLlistatsDLGF::showEvent(QShowEvent* event)
{
    // The base handler goes first so that the focus set afterwards is the one that stays.
    TM72DLGF::showEvent(event);
    // The framework's box falls back to another button; the engine's focuses none then.
    if (fEnfocat)
        fEnfocat->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// Blocks until the user answers. The box lives on the stack, so its buttons must not be used after
// the return.
int MostraDialegLlistats(int parTextNum, tM72TipusMissatge parTipus, tLLBotonsDlg parBotons,
                         tLLBotoDefecteDlg parDefecte, int parCaptionNum, int parHelpContext)
{
    QWidget* principal = finestraPrincipal();
    TLlistatsDLGF caixa(principal);
    caixa.PreparaLlistats(TextProgramaODefecte(parTextNum), parTipus, parBotons, parDefecte,
                          TextProgramaODefecte(parCaptionNum), parHelpContext);
    // Comes after the preparation because the centring reads the box's current width and height.
    centra(&caixa, principal);
    return caixa.exec();
}

// ---- Export dialog

tLLExportDialog::tLLExportDialog(QWidget* parOwner) : QFileDialog(parOwner)
{
    setObjectName(QStringLiteral("tLLExportDialog"));
    // The panel is placed in the grid layout of Qt's own dialog and the file-type list is looked
    // up among its children. A native dialog has neither, so this option has to be set before both
    // uses.
    setOption(QFileDialog::DontUseNativeDialog);
    // The engine asks itself before replacing a file.
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);

    const bool catala = QLocale::system().language() == QLocale::Catalan;
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("FPanel"));
    FLabel = new QLabel(catala ? QStringLiteral("Interval:") : QStringLiteral("Intervalo:"), FPanel);
    FRadioTot = new QRadioButton(QStringLiteral("Todo"), FPanel);
    FRadioTot->setObjectName(QStringLiteral("FRadioTot"));
    FRadioPag = new QRadioButton(catala ? QStringLiteral("Pàgines") : QString::fromUtf8("Páginas"), FPanel);
    FRadioPag->setObjectName(QStringLiteral("FRadioPag"));
    FLabelPagIni = new QLabel(QStringLiteral("de"), FPanel);
    FLabelPagFin = new QLabel(QStringLiteral("a"), FPanel);
    // Page fields take up to four digits, so 9999 is the highest page that can be typed. The
    // pattern also lets the field be empty, which is why accept still has to check the range.
    auto creaEdit = [this](const char* parNom) {
        auto* edit = new QLineEdit(FPanel);
        edit->setObjectName(QLatin1String(parNom));
        edit->setMaxLength(4);
        edit->setFixedWidth(48);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    };
    FEditPagIni = creaEdit("FEditPagIni");
    FEditPagFin = creaEdit("FEditPagFin");
    auto* fila = new QHBoxLayout(FPanel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(FLabel);
    fila->addWidget(FRadioTot);
    fila->addWidget(FRadioPag);
    fila->addStretch();
    fila->addWidget(FLabelPagIni);
    fila->addWidget(FEditPagIni);
    fila->addWidget(FLabelPagFin);
    fila->addWidget(FEditPagFin);
    // Under the file-type list.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(FPanel, grid->rowCount(), 0, 1, grid->columnCount());

    // The two buttons share a parent, so checking one unchecks the other and both signals arrive.
    // The refresh only recomputes enabled states, so running it twice does no harm.
    connect(FRadioTot, &QRadioButton::toggled, this, [this] { actualitzaPanell(); });
    connect(FRadioPag, &QRadioButton::toggled, this, [this] { actualitzaPanell(); });
    // The list is found by the object name Qt gives it. If it is not found, the filterSelected
    // connection below still refreshes the panel.
    if (auto* tipus = findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        connect(tipus, &QComboBox::currentIndexChanged, this, [this] { actualitzaPanell(); });
    connect(this, &QFileDialog::filterSelected, this, [this] { actualitzaPanell(); });
}

// Position of the chosen file type counted from 1, to compare with FilterIndexPDF: the second
// entry gives 2. A filter that is not in the list gives 0.
int tLLExportDialog::indexFiltre() const
{
    return int(nameFilters().indexOf(selectedNameFilter())) + 1;
}

// Works on two levels: the whole panel needs the PDF type and MostrarSeleccio, and the page fields
// with their labels also need the range button checked.
void tLLExportDialog::actualitzaPanell()
{
    const bool panell = MostrarSeleccio && indexFiltre() == FilterIndexPDF;
    FPanel->setEnabled(panell);
    const bool rang = panell && FRadioPag->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(FLabelPagIni), static_cast<QWidget*>(FEditPagIni),
                             static_cast<QWidget*>(FLabelPagFin), static_cast<QWidget*>(FEditPagFin)})
        control->setEnabled(rang);
}

// Loads the fields into the controls before showing the dialog. After a cancel the answer is
// false.
bool tLLExportDialog::Execute()
{
    tLLRangExportacio rang{SeleccioIndex, PagIni, PagFin, MaxPag};
    (SeleccioIndex == 1 ? FRadioPag : FRadioTot)->setChecked(true);
    FEditPagIni->setText(QString::number(PagIni));
    FEditPagFin->setText(TextPlanaFinalExportacio(rang));
    // Called explicitly because a radio button that already had the wanted state emits no signal,
    // and because the caller may have changed MostrarSeleccio or FilterIndexPDF since the
    // construction.
    actualitzaPanell();
    return exec() == QDialog::Accepted;
}

void tLLExportDialog::accept()
{
    const bool rang = FRadioPag->isChecked();
    // A range that cannot be printed keeps the dialog open, without a message.
    if (!RangExportacioAcceptable(rang, FEditPagIni->text(), FEditPagFin->text(), MaxPag))
        return;
    // Runs only on texts that passed the check above. The results are stored before the base class
    // closes the dialog, so they are in place when exec returns inside Execute.
    const tLLRangExportacio tancat = RangExportacioTancat(rang, FEditPagIni->text(), FEditPagFin->text(), MaxPag);
    SeleccioIndex = tancat.SeleccioIndex;
    PagIni = tancat.PagIni;
    PagFin = tancat.PagFin;
    QFileDialog::accept();
}

// The callbacks capture nothing, so they do not depend on this function's local variables. Each
// one finds the main window again when it runs.
void InstallaDialegsExportacioInformes()
{
    tLLDialegsExportacio dialegs;
    dialegs.TriaFitxer = [](const QString& parTitol, const QString& parNomInicial, const QStringList& parFiltres,
                            bool parAmbRang) {
        tLLExportDialog dialeg(finestraPrincipal());
        dialeg.setWindowTitle(parTitol);
        QStringList filtres;
        int indexPDF = 0;
        for (const QString& filtre : parFiltres) {
            // An entry has the form name|pattern. The dialog shows the part before the bar, and
            // the part after it serves to recognise the PDF type, whatever its case.
            filtres << filtre.section(u'|', 0, 0);
            // The entry has already been appended, so the size is its position from 1: a PDF type
            // in second place gives 2. The first match wins, and 0 means that there is none.
            if (!indexPDF && filtre.section(u'|', 1).compare(QStringLiteral("*.pdf"), Qt::CaseInsensitive) == 0)
                indexPDF = int(filtres.size());
        }
        dialeg.setNameFilters(filtres);
        dialeg.selectFile(parNomInicial);
        // Without a PDF entry the index is 0, which is also what indexFiltre gives for an unknown
        // filter. Requiring a positive index keeps those two zeros from enabling the panel.
        dialeg.MostrarSeleccio = parAmbRang && indexPDF > 0;
        dialeg.FilterIndexPDF = indexPDF;
        tLLRespostaDialegExportacio resposta;
        // The file list is consulted only after an accepted dialog, and an empty one counts as a
        // cancel, so taking its first element below is valid.
        resposta.Acceptat = dialeg.Execute() && !dialeg.selectedFiles().isEmpty();
        if (!resposta.Acceptat)
            return resposta;
        resposta.NomFitxer = dialeg.selectedFiles().first();
        // Raised to 1 when the selected filter is not found, since the position would otherwise be
        // 0.
        resposta.IndexFiltre = std::max(1, int(filtres.indexOf(dialeg.selectedNameFilter())) + 1);
        // For all pages the two page fields of the answer keep their initial values.
        if (dialeg.SeleccioIndex == 1) {
            resposta.PrimeraPlana = dialeg.PagIni;
            resposta.UltimaPlana = dialeg.PagFin;
        }
        return resposta;
    };
    dialegs.ConfirmaSubstituir = [](const QString&) {
        // Only the Yes result allows the replacement; whatever else the box returns counts as a
        // refusal.
        return MostraDialegLlistats(166, mtInformation, lbYes | lbNo, lbdOK, 0, 0) == mr::Yes;
    };
    dialegs.AvisNoEsborrat = [](const QString&) { MostraDialegLlistats(167, mtWarning, lbOK, lbdOK, 0, 0); };
    dialegs.ObreFitxer = [](const QString& parFitxer) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(parFitxer));
    };
    PosaDialegsExportacio(dialegs);
}
