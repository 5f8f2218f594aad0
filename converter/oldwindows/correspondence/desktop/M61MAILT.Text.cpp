// The old mail window's text half (a split of M61MAILT): the RTF editor and its formatting
// toolbar, the editor's context menu, RTF files of the text library loaded as the message text
// or attached as templates, pictures and tables, and the attachment box with its file choice.

#include "M61MAILT.h"

#include "DataServer.h"
#include "M61ADJ.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "MailSending.Regles.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>

namespace {

// Text numbers used as message box titles: the notice that a file could not be loaded (1440)
// passes this one, and the other warnings fall back on kTitolMAILT, the default of AvisaMAILT.
constexpr int kTitolAtencioMAILT = 170;
constexpr int kTitolMAILT = 1300;
// The attachment box takes no more files once it is taller than this.
constexpr int kAlcadaMaximaAdjuntsMAILT = 99;

QString TexteMAILT(int parNumero)
{
    // Without the global object the caller gets an empty string, so the toolbar can be built
    // before or without it.
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

// The hint of a toolbar text: its part after the first "=".
QString HintEinaMAILT(int parNumero)
{
    // Cuts at the first "=" only: "N=Bold=on" gives "Bold=on". A text with no "=" is returned
    // whole rather than as an empty hint.
    const QString text = TexteSenseHintM61(parNumero);
    return text.contains(QLatin1Char('=')) ? text.section(QLatin1Char('='), 1) : text;
}

// Returns the button the user pressed as an m61r value; callers that put a question compare it,
// those that only warn ignore it.
int AvisaMAILT(int parText, tM61TipusMissatge parTipus, quint16 parBotons, int parTitol = kTitolMAILT)
{
    return MostraMissatgeIdioma(parText, parTipus, parBotons, 0, parTitol);
}

// Merge fields and embedded objects (pictures) of a document: what makes a file a template.
int CompteObjectesTextMAILT(const QTextDocument& parDocument)
{
    // The two kinds are simply added: two merge fields and one picture give 3. CarregaPlantilla
    // only asks whether the total is above zero.
    int objectes = int(rtf::MergeFields(parDocument).size());
    // Walking the blocks also reaches the text inside table cells, so a picture in a table counts
    // too.
    for (QTextBlock bloc = parDocument.begin(); bloc.isValid(); bloc = bloc.next())
        objectes += int(bloc.text().count(QChar::ObjectReplacementCharacter));
    return objectes;
}

// The name a file of the text library is shown and used by: no extension, no user prefix.
QString NomPlantillaMAILT(const QString& parFitxer)
{
    // Only the last extension goes: "offer.v2.rtf" becomes "offer.v2" before NomSenseUsuari sees
    // it.
    return NomSenseUsuari(QFileInfo(parFitxer).completeBaseName());
}

}  // namespace

void TM61MAILTF::PreparaEditor()
{
    RTFEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RTFEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RTFEdit->setAcceptRichText(true);
    RTFEdit->document()->setDocumentMargin(0);
    ReiniciaFontEditor();
    ConfiguraPaginaRTF(*RTFEdit, Medi);

    CreaBarraEines();

    // With this policy Qt emits customContextMenuRequested instead of showing the editor's own
    // menu; without it the handler connected below would not run.
    RTFEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu = new QMenu(RTFEdit);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The object name given here is the key by which PopupMenuPopup finds the action again, so a
    // name changed here must be changed there as well.
    const auto accio = [this](const char* parNom, const QString& parText, auto parSlot) {
        QAction* a = PopupMenu->addAction(parText);
        a->setObjectName(QLatin1String(parNom));
        connect(a, &QAction::triggered, this, parSlot);
        return a;
    };
    // Undo goes through the handler of the INI button, not through the editor's own undo().
    accio("Deshacer1", QStringLiteral("Deshacer"), [this] { BotoINIClick(); });
    PopupMenu->addSeparator();
    accio("Cortar1", QStringLiteral("Cortar"), [this] { RTFEdit->cut(); });
    accio("Copiar1", QStringLiteral("Copiar"), [this] { RTFEdit->copy(); });
    accio("Pegar1", QStringLiteral("Pegar"), [this] { RTFEdit->paste(); });
    // textCursor() returns a copy, but the copy edits the same document, so the selection is
    // really removed. Unlike cut(), this leaves the clipboard alone.
    accio("Eliminar1", QStringLiteral("Eliminar"), [this] { RTFEdit->textCursor().removeSelectedText(); });
    PopupMenu->addSeparator();
    accio("SeleccionarTodo1", QStringLiteral("Seleccionar Todo"), [this] { RTFEdit->selectAll(); });
    accio("InsertarHyperLink1", QStringLiteral("Insertar HyperLink"), [this] { InsertarHyperLink1Click(); });
    // The actions are enabled or disabled just before each showing, because selection and
    // clipboard change between openings. The point arrives in viewport coordinates, hence the
    // mapping through viewport() and not through the editor itself.
    connect(RTFEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        PopupMenuPopup();
        PopupMenu->popup(RTFEdit->viewport()->mapToGlobal(parPunt));
    });
}

void TM61MAILTF::PopupMenuPopup()
{
    const bool seleccio = RTFEdit->textCursor().hasSelection();
    const auto activa = [this](const char* parNom, bool parActiu) {
        // A name that matches no action is skipped silently, so a misspelt one shows up only as an
        // action that keeps its old state.
        if (auto* a = PopupMenu->findChild<QAction*>(QLatin1String(parNom)))
            a->setEnabled(parActiu);
    };
    // Undo follows the INI button, which is always on.
    activa("Deshacer1", BotoINI != nullptr);
    // These four work on selected text, so they are off while nothing is selected.
    for (const char* nom : {"Cortar1", "Copiar1", "Eliminar1", "InsertarHyperLink1"})
        activa(nom, seleccio);
    // Paste is offered only when the clipboard holds text; a clipboard with nothing but an image
    // leaves it disabled.
    const QMimeData* porta = QApplication::clipboard()->mimeData();
    activa("Pegar1", porta && porta->hasText());
    // Offered only while nothing is selected and there is something to select; a partial selection
    // turns it off too.
    activa("SeleccionarTodo1", !seleccio && !RTFEdit->document()->isEmpty());
}

void TM61MAILTF::ReiniciaFontEditor()
{
    QFont font(QStringLiteral("Arial"), 11);
    // The default font reaches text without a font of its own, while setCurrentFont below sets the
    // format for what is typed next. Both are needed for a uniform start.
    RTFEdit->document()->setDefaultFont(font);
    RTFEdit->setCurrentFont(font);
    // The combo boxes are looked up by the names CreaBarraEines gives them and skipped while they
    // do not exist, so this method may run before the toolbar is built.
    if (auto* nom = PanellEines ? PanellEines->findChild<QFontComboBox*>(QStringLiteral("ComboFontName")) : nullptr)
        nom->setCurrentFont(font);
    // The size box is not editable, so this takes effect only because "11" is in its list. It does
    // not trigger the size handler either, which listens to choices made by the user.
    if (auto* mida = PanellEines ? PanellEines->findChild<QComboBox*>(QStringLiteral("ComboFontSize")) : nullptr)
        mida->setCurrentText(QStringLiteral("11"));
}

void TM61MAILTF::CreaBarraEines()
{
    auto* fila = new QHBoxLayout(PanellEines);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(1);
    QFont fontEines(QStringLiteral("VeltronaFX7"), 9);
    PanellEines->setFont(fontEines);

    auto* nom = new QFontComboBox(PanellEines);
    nom->setObjectName(QStringLiteral("ComboFontName"));
    nom->setFontFilters(QFontComboBox::ScalableFonts);
    nom->setFocusPolicy(Qt::ClickFocus);
    nom->setToolTip(TexteMAILT(4384));
    nom->setMaximumWidth(180);
    // The format carries nothing but the family, so merging it keeps size, weight and colour. With
    // a selection it applies to the selected text, otherwise to what is typed next.
    connect(nom, &QFontComboBox::currentFontChanged, this, [this](const QFont& parFont) {
        QTextCharFormat format;
        format.setFontFamilies({parFont.family()});
        RTFEdit->mergeCurrentCharFormat(format);
    });
    auto* mida = new QComboBox(PanellEines);
    mida->setObjectName(QStringLiteral("ComboFontSize"));
    mida->setFocusPolicy(Qt::ClickFocus);
    mida->setToolTip(TexteMAILT(4385));
    for (int punts : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        mida->addItem(QString::number(punts));
    // textActivated fires on the user's choice only, so ReiniciaFontEditor can set the shown size
    // without reformatting the text.
    connect(mida, &QComboBox::textActivated, this, [this](const QString& parText) {
        QTextCharFormat format;
        format.setFontPointSize(parText.toDouble());
        RTFEdit->mergeCurrentCharFormat(format);
    });
    fila->addWidget(nom);
    fila->addWidget(mida);
    fila->addSpacing(4);

    // Builds one button and appends it to the row, so the order of the calls below is the order on
    // screen.
    const auto boto = [this, fila](const char* parNom, const char* parGlif, const QString& parLletra, int parText,
                                   auto parAccio) {
        auto* b = new QToolButton(PanellEines);
        b->setObjectName(QLatin1String(parNom));
        // A click must not take the focus from the editor, where the selection the button acts on
        // lives.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setFixedSize(22, 22);
        // The letter is only a fallback for a bitmap that cannot be loaded from the resources.
        if (!CarregaBitmapDeRecurs(b, QLatin1String(parGlif)))
            b->setText(parLletra);
        b->setToolTip(HintEinaMAILT(parText));
        connect(b, &QToolButton::clicked, this, parAccio);
        fila->addWidget(b);
        return b;
    };
    // Wraps a change into a click handler. The change gets an empty format to fill and the current
    // format to read, and only what it fills is merged. The current format decides the toggle
    // once, so a selection of mixed text becomes uniform with one click.
    const auto format = [this](auto parCanvi) {
        return [this, parCanvi] {
            QTextCharFormat f;
            parCanvi(f, RTFEdit->currentCharFormat());
            RTFEdit->mergeCurrentCharFormat(f);
            RTFEdit->setFocus();
        };
    };
    const auto alinea = [this](Qt::Alignment parAlineacio) {
        return [this, parAlineacio] {
            RTFEdit->setAlignment(parAlineacio);
            RTFEdit->setFocus();
        };
    };
    QToolButton* negreta = boto("BotoNEGRETA", "RTF_NEGRETA", QStringLiteral("N"), 4317,
                                format([](QTextCharFormat& f, const QTextCharFormat& a) {
                                    // Anything heavier than Normal counts as bold, so a semi-bold
                                    // text goes to Normal on the first click and to Bold on the
                                    // second.
                                    f.setFontWeight(a.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
                                }));
    QToolButton* cursiva = boto("BotoCURSIVA", "RTF_CURSIVA", QStringLiteral("C"), 4318,
                                format([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontItalic(!a.fontItalic()); }));
    QToolButton* subratllat =
        boto("BotoSUBRATLLAT", "RTF_SUBRATLLADA", QStringLiteral("S"), 4319,
             format([](QTextCharFormat& f, const QTextCharFormat& a) { f.setFontUnderline(!a.fontUnderline()); }));
    // Each comparison is true for one button only, so the fallback letters N, C and S appear in
    // bold, italic and underline respectively.
    for (QToolButton* b : {negreta, cursiva, subratllat}) {
        QFont f = b->font();
        f.setBold(b == negreta);
        f.setItalic(b == cursiva);
        f.setUnderline(b == subratllat);
        b->setFont(f);
    }
    fila->addSpacing(4);
    boto("BotoESQUERRA", "RTF_ESQUERRA", QStringLiteral("≡"), 4326, alinea(Qt::AlignLeft));
    boto("BotoCENTRE", "RTF_CENTRE", QStringLiteral("☰"), 4329, alinea(Qt::AlignHCenter));
    boto("BotoJUSTIFICAR", "RTF_JUSTIFICAR", QStringLiteral("☷"), 4328, alinea(Qt::AlignJustify));
    fila->addSpacing(4);
    const auto llista = [this](QTextListFormat::Style parEstil) {
        return [this, parEstil] {
            QTextCursor cursor = RTFEdit->textCursor();
            // The button acts as a toggle only when the list at the cursor already has its own
            // style; a list of the other style takes the branch below.
            if (QTextList* actual = cursor.currentList(); actual && actual->format().style() == parEstil) {
                QTextBlockFormat bloc = cursor.blockFormat();
                actual->remove(cursor.block());
                bloc.setIndent(0);
                cursor.setBlockFormat(bloc);
            } else {
                // Reached outside a list or in one of another style. The blocks go straight into a
                // new list, so bullets turn into numbers with one click.
                cursor.createList(parEstil);
            }
            RTFEdit->setFocus();
        };
    };
    const auto sagna = [this](int parPas) {
        return [this, parPas] {
            QTextCursor cursor = RTFEdit->textCursor();
            QTextBlockFormat bloc = cursor.blockFormat();
            // The level never goes below zero: at indent 0 the step -1 gives qMax(0, -1), which is
            // 0, while at indent 2 it gives 1.
            bloc.setIndent(qMax(0, bloc.indent() + parPas));
            cursor.setBlockFormat(bloc);
            RTFEdit->setFocus();
        };
    };
    // Only these buttons depend on EsIncrustada(); fonts, character styles and alignment stay out
    // of the list. Braced initialisers are evaluated from left to right, so the buttons also join
    // the row in this order.
    BotonsEinesIncrustada = {
        boto("BotoPUNTS", "RTF_PUNTS", QStringLiteral("•"), 4361, llista(QTextListFormat::ListDisc)),
        boto("BotoNUMEROS", "RTF_NUMEROS", QStringLiteral("1."), 4362, llista(QTextListFormat::ListDecimal)),
        boto("BotoIDENTAR", "RTF_IDENTAR", QStringLiteral("→"), 4363, sagna(1)),
        boto("BotoNOIDENTAR", "RTF_NOIDENTAR", QStringLiteral("←"), 4364, sagna(-1)),
        boto("BotoGRAFICO", "IMAGEN", QStringLiteral("▣"), 4416, [this] { BotoGRAFICOClick(); }),
        boto("BotoTABLA", "RTF_TAULA", QStringLiteral("▦"), 4400, [this] { BotoTABLAClick(); }),
        boto("BotoUNIR", "RTF_UNIRCELDA", QStringLiteral("⊔"), 4372,
             [this] {
                 // Outside a table nothing happens. Inside one, mergeCells needs a selection
                 // spanning several cells; a plain cursor or text selected within one cell changes
                 // nothing.
                 if (QTextTable* taula = RTFEdit->textCursor().currentTable())
                     taula->mergeCells(RTFEdit->textCursor());
             }),
        boto("BotoPARTIR", "RTF_DIV_CELDAS", QStringLiteral("⊓"), 4373, [this] {
            QTextCursor cursor = RTFEdit->textCursor();
            if (QTextTable* taula = cursor.currentTable()) {
                const QTextTableCell cella = taula->cellAt(cursor);
                // Only a cell that was merged can be split. One spanning two rows and three
                // columns goes back to a span of one by one, while an ordinary cell is left as it
                // is.
                if (cella.rowSpan() > 1 || cella.columnSpan() > 1)
                    taula->splitCell(cella.row(), cella.column(), 1, 1);
            }
        })};
    // The spacing between the groups above; the buttons sit at the panel's right edge.
    fila->insertStretch(2, 1);
    for (QAbstractButton* b : BotonsEinesIncrustada)
        b->setEnabled(EsIncrustada());
}

bool TM61MAILTF::EsTextBuit() const
{
    // Spaces and blank lines count as empty. A picture does not, because it leaves an object
    // replacement character in the plain text.
    return RTFEdit->document()->toPlainText().trimmed().isEmpty();
}

void TM61MAILTF::AfegeixAdjunt(const QString& parNom, const QStringList& parRutes)
{
    EditAdjunts->AfegeixElement(EntradaAdjunt(parNom, parRutes));
}

QString TM61MAILTF::DonaRutaAdjunt(int parIndex) const
{
    const QStringList& entrades = EditAdjunts->Elements();
    // An index outside the list, including -1 for no choice, gives an empty path instead of
    // failing.
    return parIndex >= 0 && parIndex < entrades.size() ? RutaEntradaAdjunt(entrades.at(parIndex)) : QString();
}

void TM61MAILTF::BuidaAdjunts()
{
    EditAdjunts->PosaElements({});
}

// Brings an RTF file in as the message text or as an attachment. It becomes the text only if the
// message is empty, the file holds no merge fields or objects, and the user does not answer No to
// question 1446. False means it was neither loaded nor attached, either because it was refused or
// because the user backed out.
bool TM61MAILTF::CarregaPlantilla(QWidget* parPropietari, TM61MAILTF* parDesti, const QString& parFitxer)
{
    Q_UNUSED(parPropietari);
    TM61MAILTF* desti = parDesti ? parDesti : this;
    if (parFitxer.trimmed().isEmpty() || !EsRutaRTF(parFitxer))
        return false;
    const QString fitxer = parFitxer.trimmed();
    // A path that exists as given is used unchanged; only otherwise is it passed through
    // CamiLocalExistent.
    const QString local = QFileInfo::exists(fitxer) ? fitxer : CamiLocalExistent(fitxer);

    // A message that already has text is not overwritten: the file then becomes an attachment
    // without any question.
    bool comAdjunt = !desti->EsTextBuit();
    if (!comAdjunt) {
        // A hidden editor reads the file first, so its contents can be counted before anything in
        // the target window changes.
        TM61WPRichText ocult;
        if (!QFileInfo::exists(local) || !ocult.CarregaDeFitxer(local)) {
            AvisaMAILT(1440, m61Avis, m61b::Ok, kTitolAtencioMAILT);
            return false;
        }
        // The order matters: a file with fields or pictures is attached at once, and the question
        // is put only when the count is zero.
        comAdjunt = CompteObjectesTextMAILT(*ocult.document()) > 0
                    || AvisaMAILT(1446, m61Confirmacio, m61b::Si | m61b::No) == m61r::No;
    }

    if (comAdjunt) {
        // Fax and letter hold a single attachment. A second one replaces the first, but only after
        // an Ok; any other answer returns with the box unchanged.
        const bool unSol = desti->Medi == kMitjaFax || desti->Medi == kMitjaCarta;
        if (!desti->EditAdjunts->Elements().isEmpty() && unSol) {
            if (AvisaMAILT(1398, m61Confirmacio, m61b::Ok | m61b::Cancel) != m61r::Ok)
                return false;
            desti->BuidaAdjunts();
        }
        // The box's height stands in for a limit on the number of entries: at 99 another file
        // still goes in, at 100 it is refused.
        if (desti->EditAdjunts->height() > kAlcadaMaximaAdjuntsMAILT) {
            AvisaMAILT(1461, m61Avis, m61b::Ok);
            return false;
        }
        if (unSol)
            EsborraTemporalsCua();
        desti->AfegeixAdjunt(NomPlantillaMAILT(fitxer), {local});
    } else {
        // Clearing costs no text, since this branch is reached only when EsTextBuit() found none.
        // The file is read again here, so this load can still fail and needs its own warning.
        desti->RTFEdit->clear();
        if (!desti->RTFEdit->CarregaDeFitxer(local)) {
            AvisaMAILT(1440, m61Avis, m61b::Ok, kTitolAtencioMAILT);
            return false;
        }
        ConfiguraPaginaRTF(*desti->RTFEdit, desti->Medi);
        desti->ReiniciaFontEditor();
    }
    // Text loaded from a file always sets the subject; an attachment only fills a blank one, so a
    // subject already typed survives.
    if (!comAdjunt || desti->Asunto->text().trimmed().isEmpty())
        desti->Asunto->setText(NomPlantillaMAILT(fitxer));
    desti->ActivaControls(desti->CodiFocus);
    return true;
}

QString TM61MAILTF::CarpetaInicialAdjunts() const
{
    // The folder of the last choice wins, as TriaFitxersAdjunts stores it. Until then the TEXTOS
    // folder under the common data is used, and created if needed.
    if (!CarpetaAdjunts.isEmpty())
        return CarpetaAdjunts;
    const QString carpeta = CamiLocal((M61GLOB ? M61GLOB->CarpetaDadesComunes : QString()) + QStringLiteral("TEXTOS\\"));
    if (!carpeta.isEmpty())
        QDir().mkpath(carpeta);  // a folder that cannot be made leaves the dialog where it opens
    return carpeta;
}

void TM61MAILTF::TriaFitxersAdjunts()
{
    QFileDialog dialeg(this, QString(), CarpetaInicialAdjunts());
    dialeg.setObjectName(QStringLiteral("DialogAdjunts"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own dialog lets the user rename and delete files or create folders; ReadOnly switches
    // that off while choosing.
    dialeg.setOption(QFileDialog::ReadOnly);
    // E-mail takes several files of any type at once; the other media take one file, and only RTF.
    if (Medi == kMitjaEMail) {
        dialeg.setFileMode(QFileDialog::ExistingFiles);
        dialeg.setNameFilters({QStringLiteral("RTF (*.rtf *.RTF)"), QStringLiteral("Todos los archivos (*)")});
        dialeg.selectNameFilter(QStringLiteral("Todos los archivos (*)"));
    } else {
        dialeg.setFileMode(QFileDialog::ExistingFile);
        dialeg.setNameFilters({QStringLiteral("RTF (*.rtf *.RTF)")});
    }
    if (dialeg.exec() != QDialog::Accepted)
        return;
    const QChar usuari = M61GLOB ? M61GLOB->LletraUsuari : QLatin1Char(' ');
    const bool supervisor = M61GLOB && M61GLOB->UsuariSupervisor;
    for (const QString& fitxer : dialeg.selectedFiles()) {
        const QFileInfo info(fitxer);
        // A file this user may not attach is skipped with a notice, and the rest of the selection
        // is still tried. A full or disabled box, further down, ends the loop instead, since no
        // later file would fit.
        if (!PotAdjuntarFitxerUsuari(info.fileName(), usuari, supervisor)) {
            AvisaMAILT(1342, m61Avis, m61b::Ok);
            continue;
        }
        // Remembered before the box is checked, so the next dialog opens here even if the box
        // turns out to be full.
        CarpetaAdjunts = info.absolutePath();
        if (!EditAdjunts->isEnabled() || EditAdjunts->height() > kAlcadaMaximaAdjuntsMAILT) {
            AvisaMAILT(1448, m61Avis, m61b::Ok);
            break;
        }
        // The second argument is worked out anew for each file: with three files dropped into an
        // empty box, only the first one added gets true.
        EditAdjunts->AfegeixElement(EntradaFitxerTriat(fitxer, EditAdjunts->Elements().isEmpty()));
    }
    ActivaControls(CodiFocus);
}

void TM61MAILTF::EsborraAdjuntsSeleccionats()
{
    // The queue's name and the stored paths are the old framework's: compared and deleted locally.
    const QString base = CamiLocal(DonaNomTemporalCua());
    // A copy, so that the indexes gathered below keep pointing at the right entries while the box
    // itself shrinks.
    const QStringList entrades = EditAdjunts->Elements();
    // The selection is read first: the box selects another entry as each one goes.
    QList<int> seleccionades;
    // Prepending gives descending order: entries 1 and 3 become 3, 1, and removing 3 does not
    // shift 1. Entry 0 is left out while EsFitxerExtra() holds.
    for (int i = 0; i < entrades.size(); ++i)
        if (EditAdjunts->TeObjecte(i) && !(i == 0 && EsFitxerExtra()))
            seleccionades.prepend(i);
    for (const int i : seleccionades) {
        for (const QString& fitxer : FitxersEntradaAdjunt(entrades.at(i))) {
            const QFileInfo ruta(CamiLocal(RutaDeFitxerAdjunt(fitxer)));
            // Without a queue name nothing can be recognised as the queue's own, so no file is
            // deleted; the entry still leaves the box.
            if (base.isEmpty() || ruta.filePath().isEmpty())
                continue;
            // The queue's own documents: its numbered copies, and its ".ADJ" attachment files.
            if (i == 0 && ruta.filePath() == base) {
                const QDir carpeta = ruta.absoluteDir();
                // The pattern admits any three characters and the number test narrows it: for a
                // base A1, the copy A1.001 goes, while A1.RTF and A1.000 convert to 0 and stay.
                for (const QString& copia : carpeta.entryList({ruta.fileName() + QStringLiteral(".???")}, QDir::Files))
                    if (QFileInfo(copia).suffix().size() == 3 && QFileInfo(copia).suffix().toInt() > 0)
                        QFile::remove(carpeta.filePath(copia));
            } else if (ruta.absoluteDir().filePath(ruta.completeBaseName()) == base
                       && ruta.suffix().startsWith(QLatin1String("ADJ"), Qt::CaseInsensitive) && ruta.suffix().size() == 5) {
                // Needs the same folder and base name, and "ADJ" plus exactly two more characters:
                // for a base A1, A1.ADJ07 is deleted and A1.ADJ is not.
                QFile::remove(ruta.filePath());
            }
        }
        // Files that matched neither case stay on disk: removing a document the user attached only
        // takes it off the list.
        EditAdjunts->TreuElement(i);
    }
    ActivaControls(CodiFocus);
}

void TM61MAILTF::EsborraAdjuntsTemporals()
{
    // Deletion is limited to Tipus 2 to 8 and to the files of the first entry. The entries in the
    // box are not touched.
    if (Tipus < 2 || Tipus > 8 || EditAdjunts->Elements().isEmpty())
        return;
    for (const QString& fitxer : FitxersEntradaAdjunt(EditAdjunts->Elements().first()))
        QFile::remove(RutaDeFitxerAdjunt(fitxer));
}

void TM61MAILTF::BotoGRAFICOClick()
{
    QFileDialog dialeg(this, QString(), CarpetaImatges);
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    dialeg.setObjectName(QStringLiteral("OpenPictureDialog"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setOption(QFileDialog::ReadOnly);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setDefaultSuffix(QStringLiteral("bmp"));
    dialeg.setNameFilters({QStringLiteral("Mapa de Bits (*.bmp)"), QStringLiteral("Formato JPEG (*.jpg *.jpeg)"),
                           QStringLiteral("Metafiles (*.emf)")});
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    const QString fitxer = dialeg.selectedFiles().constFirst();
    CarpetaImatges = QFileInfo(fitxer).absolutePath();
    QFile entrada(fitxer);
    if (!entrada.open(QIODevice::ReadOnly))
        return;  // a picture that cannot be read is left out, as the editor does
    QByteArray bytes = entrada.readAll();
    const bool jpeg = QFileInfo(fitxer).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0
                      || QFileInfo(fitxer).suffix().compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
    QImage imatge;
    // A JPEG name forces the JPEG reader, because the original bytes are kept under that kind. For
    // other files Qt detects the format from the contents. An undecodable file ends here with
    // nothing inserted.
    if (!imatge.loadFromData(bytes, jpeg ? "JPEG" : nullptr))
        return;
    if (!jpeg) {
        // The RTF text keeps other pictures as PNG.
        QBuffer png(&bytes);
        // The pixels are already decoded into imatge, so the array can be emptied and reused as
        // the target of the PNG.
        bytes.clear();
        png.open(QIODevice::WriteOnly);
        imatge.save(&png, "PNG");
    }
    // The counter gives each inserted picture a resource name of its own; with a repeated name, a
    // later picture would replace an earlier one in the document.
    const QString nom = QStringLiteral("mailimg://%1").arg(++NombreImatgesInserides);
    RTFEdit->document()->addResource(QTextDocument::ImageResource, QUrl(nom), imatge);
    QTextImageFormat format;
    format.setName(nom);
    format.setWidth(imatge.width());
    format.setHeight(imatge.height());
    // The image format carries the encoded bytes and their kind along with the name: a chosen
    // logo.bmp travels as PNG bytes marked "png", a photo.jpg as its untouched bytes marked
    // "jpeg".
    format.setProperty(rtf::PictureBytesProperty, bytes);
    format.setProperty(rtf::PictureKindProperty, jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"));
    RTFEdit->textCursor().insertImage(format);
    RTFEdit->setFocus();
}

void TM61MAILTF::BotoTABLAClick()
{
    QDialog dialeg(this);
    dialeg.setObjectName(QStringLiteral("DialegTaula"));
    dialeg.setWindowTitle(windowTitle());
    auto* files = new QSpinBox(&dialeg);
    files->setObjectName(QStringLiteral("Files"));
    // The minimum of 1 here and for the columns matters: the width below is divided by the number
    // of columns.
    files->setRange(1, 100);
    files->setValue(2);
    auto* columnes = new QSpinBox(&dialeg);
    columnes->setObjectName(QStringLiteral("Columnes"));
    columnes->setRange(1, 20);
    columnes->setValue(2);
    auto* botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialeg);
    connect(botons, &QDialogButtonBox::accepted, &dialeg, &QDialog::accept);
    connect(botons, &QDialogButtonBox::rejected, &dialeg, &QDialog::reject);
    auto* disposicio = new QFormLayout(&dialeg);
    disposicio->addRow(QStringLiteral("Filas"), files);
    disposicio->addRow(QStringLiteral("Columnas"), columnes);
    disposicio->addRow(botons);
    if (dialeg.exec() != QDialog::Accepted)
        return;
    const rtf::PageSetup& pagina = RTFEdit->Pagina;
    // The usable width is the paper less both margins: 12000 twips with margins of 1000 each leave
    // 10000, converted to the editor's units before it is shared out.
    const qreal ample = rtf::TwipsToUnits(pagina.PaperWidth - pagina.MarginLeft - pagina.MarginRight);
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    QList<QTextLength> amples;
    // Equal fixed widths that together fill the line: a width of 600 over three columns gives 200
    // each, whatever the cells contain.
    for (int c = 0; c < columnes->value(); ++c)
        amples << QTextLength(QTextLength::FixedLength, ample / columnes->value());
    format.setColumnWidthConstraints(amples);
    QTextCursor cursor = RTFEdit->textCursor();
    QTextTable* taula = cursor.insertTable(files->value(), columnes->value(), format);
    // Puts the cursor in the first cell, so that typing starts inside the new table.
    RTFEdit->setTextCursor(taula->cellAt(0, 0).firstCursorPosition());
    RTFEdit->setFocus();
}

void TM61MAILTF::InsertarHyperLink1Click()
{
    QTextCursor cursor = RTFEdit->textCursor();
    // A link is laid over existing text and inserts none, so without a selection there is nothing
    // to do.
    if (!cursor.hasSelection())
        return;
    QDialog dialeg(this);
    dialeg.setObjectName(QStringLiteral("TM61RTFHYF"));
    dialeg.setWindowTitle(QStringLiteral(" Diseño del Texto"));
    dialeg.setWindowIcon(windowIcon());
    // An address already on the text is shown for editing, which lets the same dialog create,
    // change or remove a link.
    auto* adreca = new QLineEdit(cursor.charFormat().anchorHref(), &dialeg);
    adreca->setObjectName(QStringLiteral("Adreca"));
    auto* botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialeg);
    connect(botons, &QDialogButtonBox::accepted, &dialeg, &QDialog::accept);
    connect(botons, &QDialogButtonBox::rejected, &dialeg, &QDialog::reject);
    auto* disposicio = new QFormLayout(&dialeg);
    disposicio->addRow(QStringLiteral("Dirección"), adreca);
    disposicio->addRow(botons);
    if (dialeg.exec() != QDialog::Accepted)
        return;
    QTextCharFormat format;
    const QString href = adreca->text().trimmed();
    // A blank address removes the link: anchor and underline go off and the text turns black. Any
    // other address makes it a blue underlined anchor.
    format.setAnchor(!href.isEmpty());
    format.setAnchorHref(href);
    format.setFontUnderline(!href.isEmpty());
    format.setForeground(href.isEmpty() ? QBrush(Qt::black) : QBrush(Qt::blue));
    // Merging changes only the properties set above, so the selected text keeps its font, size and
    // weight.
    cursor.mergeCharFormat(format);
}
