// M61RTFED: the buttons of the old RTF editor window (a split of unit M61RTFED): letterhead, page
// design and the page-number footer, the field list, pictures, tables, hyperlinks, zoom, find and
// the spelling request.

#include "M61RTFED.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "FLLCAMPS.h"
#include "M61RTFED.Regles.h"
#include "M61RTFHY.h"
#include "M61RTFPG.h"
#include "M61TAULA.h"
#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "M61WPBORD.h"
#include "M72.Defs.Missatges.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "RtfToolbarLogic.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextTable>
#include <QToolButton>

namespace m61rtfedbotons {

// Posted together by BotoF2Click: this one as the message number, the next as its first argument.
constexpr int kMissatgeCorrectorEditorRTF = 1894;
constexpr int kCorregeixAraEditorRTF = -3;

// The static lives as long as the program, so every editor window shares the last picture folder.
// Callers get a reference and BotoGRAFICOClick writes through it. While it is still empty the file
// dialog opens in the current directory.
QString& CarpetaImatgesRTF()
{
    static QString carpeta;
    return carpeta;
}

// Starts from the surrounding format so that the field keeps the font of the text it lands in. The
// name travels as a property of the characters, apart from the visible text, and the anchor flag
// is cleared so that a field put inside a hyperlink does not act as a link.
QTextCharFormat FormatCampFusioRTF(const QTextCharFormat& parBase, const QString& parNom)
{
    QTextCharFormat format = parBase;
    format.setProperty(rtf::MergeFieldProperty, parNom);
    format.setAnchor(false);
    return format;
}

// The component's table creation: rows and columns asked.
bool DemanaMidaTaulaRTF(QWidget* parPare, int& parFiles, int& parColumnes)
{
    // Both arguments go in as the starting values and come back changed on acceptance; a cancel
    // leaves them as they were.
    TM61RTFTAULAF dialeg(parPare);
    dialeg.Files->setValue(parFiles);
    dialeg.Columnes->setValue(parColumnes);
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    parFiles = dialeg.Files->value();
    parColumnes = dialeg.Columnes->value();
    return true;
}

// Spreads the columns evenly over the text width, the paper less its side margins. Paper of 12000
// twips with margins of 1000 leaves 10000, so 4 columns get the equivalent of 2500 twips each. The
// table's own border is 0 because the lines belong to the cells, see FormatCellaNovaRTF.
QTextTableFormat FormatTaulaNovaRTF(const rtf::PageSetup& parPagina, int parColumnes)
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    const qreal ample = rtf::TwipsToUnits(parPagina.PaperWidth - parPagina.MarginLeft - parPagina.MarginRight);
    QList<QTextLength> amples;
    for (int c = 0; c < parColumnes; ++c)
        amples << QTextLength(QTextLength::FixedLength, ample / parColumnes);
    format.setColumnWidthConstraints(amples);
    return format;
}

// A new cell: a thin border on every side, as the component draws a new table.
QTextTableCellFormat FormatCellaNovaRTF()
{
    QTextTableCellFormat format;
    format.setProperty(rtf::CellBordersProperty, 15);
    rtf::UpdateCellLook(format);
    return format.toTableCellFormat();
}

}  // namespace m61rtfedbotons
using namespace m61rtfedbotons;

// DemanaMidaTaulaRTF fills and reads the two spin boxes directly. Their minimum of 1 matters to
// the callers: a table always has a cell (0, 0), where BotoTABLAClick puts the caret.
TM61RTFTAULAF::TM61RTFTAULAF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("DialegTaulaRTF"));
    setWindowTitle(QStringLiteral(" Diseño del Texto"));
    Files = new QSpinBox(this);
    Files->setObjectName(QStringLiteral("Files"));
    Files->setRange(1, 99);
    Columnes = new QSpinBox(this);
    Columnes->setObjectName(QStringLiteral("Columnes"));
    Columnes->setRange(1, 20);
    auto* botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposicio = new QFormLayout(this);
    disposicio->addRow(QStringLiteral("Filas"), Files);
    disposicio->addRow(QStringLiteral("Columnas"), Columnes);
    disposicio->addRow(botons);
}

// Brings the letterhead button and its preview in line with the document. They answer separate
// questions: the button follows TeMembrete, the preview shows whenever some header has content.
void TM61RTFEDF::ActualitzaBotoMembrete()
{
    const bool membrete = TeMembrete();
    const rtf::RichText text = eDITORRTF->TextRic();
    const rtf::HeaderFooter* capcalera = nullptr;
    // The first header with content is taken, and a first-page one then replaces it. With an
    // all-pages header followed by a first-page one, the second is shown; in the opposite order
    // the first-page one stays. The pointer refers into the local copy, so it must not be kept
    // after this method.
    for (const rtf::HeaderFooter& bloc : text.HeadersFooters)
        if (bloc.Kind == rtf::HeaderFooterKind::Header && bloc.Text && !bloc.Empty() &&
            (!capcalera || bloc.Range == rtf::PageRange::FirstPage))
            capcalera = &bloc;
    // A clone is needed because the header's document comes from a local copy; the preview becomes
    // the clone's parent.
    if (capcalera)
        VistaMembrete->setDocument(capcalera->Text->clone(VistaMembrete));
    VistaMembrete->setVisible(capcalera != nullptr);
    // The caption is the fallback for when the bitmap cannot be loaded.
    if (!CarregaBitmapDeRecurs(BotoMEMBRETE, membrete ? QStringLiteral("BOTOMEMBRETE") : QStringLiteral("BOTOMEMBRETEBLANC")))
        BotoMEMBRETE->setText(membrete ? QStringLiteral("Membrete") : QStringLiteral("Sin membrete"));
    BotoMEMBRETE->setToolTip(HintM61(membrete ? 4305 : 4306).isEmpty() ? TexteSenseHintM61(membrete ? 4305 : 4306)
                                                                        : HintM61(membrete ? 4305 : 4306));
}

// Toggles the letterhead. The flag stays set until after processEvents, which may deliver a second
// click while the first is still being handled; that click returns at once instead of toggling
// back.
void TM61RTFEDF::BotoMEMBRETEClick()
{
    if (CanviantMembrete)
        return;
    CanviantMembrete = true;
    try {
        if (TeMembrete()) {
            // Headers for other page ranges and all footers stay.
            eDITORRTF->CapcaleresPeus.removeIf([](const rtf::HeaderFooter& parBloc) {
                return parBloc.Kind == rtf::HeaderFooterKind::Header &&
                       (parBloc.Range == rtf::PageRange::FirstPage || parBloc.Range == rtf::PageRange::AllPages);
            });
        } else {
            PosaMembretes(*eDITORRTF);
        }
        // Not reached when an EM72Error is thrown, so a failed insertion does not mark the
        // document as changed; the button is refreshed in either case.
        Modificat = true;
    } catch (const EM72Error&) {
    }
    ActualitzaBotoMembrete();
    QCoreApplication::processEvents();
    CanviantMembrete = false;
}

// Works on a copy of the rich text and writes back just the headers, footers and page setup, so
// the body in the editor is not reloaded. Old footers go first even when switching on, otherwise a
// second one would be added beside them.
void TM61RTFEDF::PosaPeuNumeroPagina(bool parMostrar)
{
    rtf::RichText text = eDITORRTF->TextRic();
    // Off: the whole footer goes; on: the dash, the page number and a dash on every page.
    text.HeadersFooters.removeIf([](const rtf::HeaderFooter& parBloc) { return parBloc.Kind == rtf::HeaderFooterKind::Footer; });
    PosaNumeroPaginaRTF(text, parMostrar);
    eDITORRTF->CapcaleresPeus = text.HeadersFooters;
    eDITORRTF->Pagina = text.Page;
    Modificat = true;
}

void TM61RTFEDF::BotoPAGINAClick()
{
    const rtf::PageSetup abans = eDITORRTF->Pagina;
    const bool teNumero = TePeuPagina();
    TM61ValorsPaginaRTF valors = ValorsPaginaDeTextRTF(abans, teNumero, 1);
    if (!DemanaPaginaRTF(valors, this))
        return;
    // PosaPeuNumeroPagina drops every footer, so it runs only when the page-number choice changed;
    // a plain margin change leaves the existing footers alone.
    const bool canviPeu = valors.MostrarNumPag != teNumero;
    if (canviPeu)
        PosaPeuNumeroPagina(valors.MostrarNumPag);
    // Built after the footer step, which overwrites the editor's Pagina; done earlier, the values
    // just entered could be lost.
    rtf::PageSetup pagina = PaginaDeValorsRTF(valors, eDITORRTF->Pagina);
    eDITORRTF->Pagina = pagina;
    Modificat = true;
    // The wrap width derives from the paper and margins, so the zoom must be applied again with
    // the new page.
    AplicaZoom(fZoom, fZoomAuto);
    // The letterhead's picture depends on the page.
    if ((canviPeu || pagina.MarginLeft != abans.MarginLeft || pagina.MarginTop != abans.MarginTop) && TeMembrete())
        PosaMembretes(*eDITORRTF);
    ActualitzaBotoMembrete();
}

void TM61RTFEDF::BotoCAMPOSClick()
{
    if (eDITORRTF->isReadOnly())
        return;
    // In global coordinates, 320 pixels in from the right edge and 60 down: a window 1000 wide
    // puts the list at its x of 680.
    const QPoint lloc = mapToGlobal(QPoint(width() - 320, 60));
    const TFitxerDLL* idioma = M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr;
    QString resposta;
    bool incTable = false;
    // The table with index 18 gets the simple list. Without a table, or when its name raises an
    // EM72Error, the flag stays false and the full list is shown.
    if (Taula) {
        try {
            incTable = DonaIndexFitxer(Taula->TableName()) == 18;
        } catch (const EM72Error&) {
        }
    }
    if (incTable)
        MostraLlistaCampsSimple(Avaluador.get(), idioma, lloc.x(), lloc.y(), true, resposta);
    else
        MostraLlistaCampsText(Avaluador.get(), idioma, lloc.x(), lloc.y(), Variables, OpcionsCamps != 0, resposta);
    InsereixRespostaLlistaCamps(resposta);
}

// Inserts the list's answer at the caret, either as a field in the line or as a one-cell table.
// textCursor() returns a copy, so the caret moves only with the setTextCursor at the end. The edit
// block makes the insertion a single undo step.
void TM61RTFEDF::InsereixRespostaLlistaCamps(const QString& parResposta)
{
    const bool plexora = M61GLOB && M61GLOB->NomPrograma == QLatin1String("PLEXORA7");
    const TM61InsercioCampRTF insercio = InterpretaRespostaLlistaCampsRTF(parResposta, plexora);
    if (insercio.Tipus == TM61TipusInsercioRTF::Res)
        return;
    QTextCursor cursor = eDITORRTF->textCursor();
    cursor.beginEditBlock();
    if (insercio.Tipus == TM61TipusInsercioRTF::Camp) {
        cursor.insertText(insercio.Text, FormatCampFusioRTF(cursor.charFormat(), insercio.NomCamp));
        // What is typed after the field is text again.
        QTextCharFormat normal = cursor.charFormat();
        normal.clearProperty(rtf::MergeFieldProperty);
        cursor.setCharFormat(normal);
    } else {
        // A new paragraph, then at the former position a one-cell table named as the field.
        const int posicio = cursor.position();
        // insertBlock moves the cursor past the new paragraph, so the old position is restored
        // before the table goes in. From position 10 the cursor goes to 11 and back to 10, which
        // leaves a paragraph after the table to type in.
        cursor.insertBlock();
        cursor.setPosition(posicio);
        QTextTableFormat format = FormatTaulaNovaRTF(eDITORRTF->Pagina, 1);
        PosaNomTaulaWP(format, insercio.NomTaula);
        QTextTable* taula = cursor.insertTable(1, 1, format);
        QTextTableCellFormat cella = FormatCellaNovaRTF();
        PosaAtributWP(cella, kAtributMarcaCampTaulaWP, 1);
        taula->cellAt(0, 0).setFormat(cella);
        QTextCursor dins = taula->cellAt(0, 0).firstCursorPosition();
        dins.insertText(insercio.Text, FormatCampFusioRTF(dins.charFormat(), insercio.NomCamp));
        // One past the table's last position is the text after it. characterCount includes the
        // final paragraph mark, so the last valid position is one less: 49 when the count is 50.
        cursor.setPosition(qMin(taula->lastPosition() + 1, eDITORRTF->document()->characterCount() - 1));
    }
    cursor.endEditBlock();
    eDITORRTF->setTextCursor(cursor);
    eDITORRTF->setFocus();
    MarcaCampsFusioRTF();
}

// Inserts a picture with its encoded bytes attached as format properties, beside the decoded image
// the editor paints. A file that cannot be opened gives empty bytes and so a null image.
void TM61RTFEDF::BotoGRAFICOClick()
{
    QFileDialog dialeg(this, QString(), CarpetaImatgesRTF());
    dialeg.setObjectName(QStringLiteral("OpenPictureDialog"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog, true);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setNameFilters(FiltreQtRTF(QStringLiteral("Mapa de Bits (*.bmp)|*.bmp|Formato JPEG (*.jpg)|*.jpg;*.jpeg|"
                                                     "Metafiles (*.emf)|*.emf"))
                              .split(QStringLiteral(";;")));
    dialeg.setDefaultSuffix(QStringLiteral("bmp"));
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    const QString fitxer = dialeg.selectedFiles().first();
    CarpetaImatgesRTF() = QFileInfo(fitxer).absolutePath();
    QFile entrada(fitxer);
    QByteArray bytes;
    if (entrada.open(QIODevice::ReadOnly))
        bytes = entrada.readAll();
    QImage imatge;
    imatge.loadFromData(bytes);
    // The RTF keeps PNG and JPEG: anything else travels as PNG. A picture that does not load is
    // inserted empty, without a message.
    QString tipus = QStringLiteral("jpeg");
    // The content decides, not the extension: FF D8 opens a JPEG, whose bytes are kept untouched
    // and so lose no quality. A PNG named .jpg is encoded again as PNG.
    if (!bytes.startsWith("\xFF\xD8")) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!imatge.isNull())
            imatge.save(&buffer, "PNG");
        tipus = QStringLiteral("png");
    }
    // Shared by all editor windows, so each picture gets a name of its own; a repeated name would
    // replace the earlier image in the document's resources.
    static int comptador = 0;
    const QString nom = QStringLiteral("m61rtfimatge://%1").arg(++comptador);
    eDITORRTF->document()->addResource(QTextDocument::ImageResource, QUrl(nom), imatge);
    QTextImageFormat format;
    format.setName(nom);
    // An image that did not load takes a 32 by 32 place and carries no bytes or type.
    format.setWidth(imatge.isNull() ? 32 : imatge.width());
    format.setHeight(imatge.isNull() ? 32 : imatge.height());
    if (!imatge.isNull()) {
        format.setProperty(rtf::PictureBytesProperty, bytes);
        format.setProperty(rtf::PictureKindProperty, tipus);
    }
    eDITORRTF->textCursor().insertImage(format);
    eDITORRTF->setFocus();
}

// The table is inserted complete, in one undo step, before the border dialog opens with the caret
// in its first cell. The document counts as modified whatever that dialog answers, since the table
// is already there.
void TM61RTFEDF::BotoTABLAClick()
{
    int files = 2;
    int columnes = 2;
    if (!DemanaMidaTaulaRTF(this, files, columnes))
        return;
    QTextCursor cursor = eDITORRTF->textCursor();
    cursor.beginEditBlock();
    QTextTable* taula = cursor.insertTable(files, columnes, FormatTaulaNovaRTF(eDITORRTF->Pagina, columnes));
    for (int f = 0; f < files; ++f)
        for (int c = 0; c < columnes; ++c)
            taula->cellAt(f, c).setFormat(FormatCellaNovaRTF());
    cursor.endEditBlock();
    eDITORRTF->setTextCursor(taula->cellAt(0, 0).firstCursorPosition());
    TM61WPParagraphBorderDlg dialeg(this);
    dialeg.EditBox = eDITORRTF;
    dialeg.Execute();
    Modificat = true;
}

void TM61RTFEDF::BotoLINKClick()
{
    TM61RTFHYF::EditaHiperenllac(eDITORRTF, QString(), windowIcon());
    // Raises the button again once the call returns.
    BotoLINK->setDown(false);
}

// Sets the zoom: parAuto 1 fits the page width, 2 the full page, and other values use the
// percentage, held to 10 to 500. The automatic modes replace the percentage with one worked out
// from the viewport, with a floor of 10 and no ceiling.
void TM61RTFEDF::AplicaZoom(int parPercentatge, int parAuto)
{
    fZoom = qBound(10, parPercentatge, 500);
    fZoomAuto = parAuto;
    const rtf::PageSetup& pagina = eDITORRTF->Pagina;
    const int ampleCos = int(std::lround(rtf::TwipsToUnits(pagina.PaperWidth - pagina.MarginLeft - pagina.MarginRight)));
    // The text at its paper's width, scaled; page width and full page follow the window.
    if (parAuto == 1) {
        // The 20 pixels are spare room at the sides. A viewport of 920 over a body of 600 gives
        // 900 * 100 / 600 = 150; qMax avoids a division by zero when the margins use up the paper.
        fZoom = qMax(10, (eDITORRTF->viewport()->width() - 20) * 100 / qMax(1, ampleCos));
    } else if (parAuto == 2) {
        const int altPagina = int(std::lround(rtf::TwipsToUnits(pagina.PaperHeight)));
        // The smaller ratio wins so that both directions fit: 150 by width and 70 by height gives
        // 70.
        fZoom = qMax(10, qMin((eDITORRTF->viewport()->width() - 20) * 100 / qMax(1, ampleCos),
                              eDITORRTF->viewport()->height() * 100 / qMax(1, altPagina)));
    }
    eDITORRTF->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Scaled like the font so that lines break at about the same words: 600 at 150 percent wraps
    // at 900 pixels.
    eDITORRTF->setLineWrapColumnOrWidth(ampleCos * fZoom / 100);
    QFont font = eDITORRTF->document()->defaultFont();
    // The unscaled size is remembered on the first call. Scaling the current font each time would
    // compound: 10 points at 150 percent gives 15, and a second call would give 22.5. A font sized
    // in pixels reports no point size and counts as 10.
    if (fMidaBase <= 0)
        fMidaBase = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    font.setPointSizeF(fMidaBase * fZoom / 100.0);
    eDITORRTF->document()->setDefaultFont(font);
    ActualitzaBotonsZoom();
}

void TM61RTFEDF::ActualitzaBotonsZoom()
{
    const TM61ZoomAutoRTF automatic = fZoomAuto == 1   ? TM61ZoomAutoRTF::AmpladaPagina
                                      : fZoomAuto == 2 ? TM61ZoomAutoRTF::PaginaSencera
                                                       : TM61ZoomAutoRTF::Cap;
    const TM61EstatZoomRTF estat = EstatBotonsZoomRTF(automatic, fZoom);
    BotoZOOMOUT->setEnabled(estat.Reduir);
    BotoZOOMIN->setEnabled(estat.Ampliar);
    BotoSENCER->setEnabled(true);
    BotoLINIA->setEnabled(true);
    BotoREAL->setEnabled(true);
}

// Passing 0 leaves the automatic modes. The buttons keep a narrower range than AplicaZoom, 66 to
// 400, so a step from 70 stops at 66 and one from 395 at 400.
void TM61RTFEDF::BotoZOOMOUTClick()
{
    AplicaZoom(qMax(66, fZoom - 10), 0);
}

void TM61RTFEDF::BotoZOOMINClick()
{
    AplicaZoom(qMin(400, fZoom + 10), 0);
}

// The percentage passed is just a starting value; mode 2 computes its own from the window.
void TM61RTFEDF::BotoSENCERClick()
{
    AplicaZoom(fZoom, 2);
}

void TM61RTFEDF::BotoLINIAClick()
{
    AplicaZoom(fZoom, 1);
}

void TM61RTFEDF::BotoF2Click()
{
    // The event queue takes ownership of the message, so it must be created with new. It is
    // handled later, from the event loop, and without a main window nothing is posted.
    if (QWidget* principal = FinestraPrincipalM61())
        QCoreApplication::postEvent(principal, new tM72Missatge(kMissatgeCorrectorEditorRTF, kCorregeixAraEditorRTF, 0));
}

void TM61RTFEDF::BuscaTextRTF(bool parSubstitueix)
{
    const QString titol = windowTitle();
    bool ok = false;
    const QString cerca = QInputDialog::getText(this, titol, TexteSenseHintM61(4393).isEmpty() ? QStringLiteral("Buscar:")
                                                                                                : TexteSenseHintM61(4393),
                                                QLineEdit::Normal, QString(), &ok);
    // Empty search text ends here, for both finding and replacing.
    if (!ok || cerca.isEmpty())
        return;
    if (!parSubstitueix) {
        // Searches from the caret onwards, then once more from the start. When the text is
        // nowhere, the caret ends at the start of the document.
        if (!eDITORRTF->find(cerca)) {
            eDITORRTF->moveCursor(QTextCursor::Start);
            eDITORRTF->find(cerca);
        }
        return;
    }
    const QString nou = QInputDialog::getText(this, titol, TexteSenseHintM61(4394).isEmpty() ? QStringLiteral("Reemplazar por:")
                                                                                               : TexteSenseHintM61(4394),
                                              QLineEdit::Normal, QString(), &ok);
    // Only a cancel stops here; an empty replacement is accepted and deletes every match.
    if (!ok)
        return;
    // Replacing covers the whole document, wherever the caret is, because a new cursor starts at
    // position 0. Its edit block also gathers the changes made through the other cursor, so one
    // undo reverts them all.
    QTextCursor cursor(eDITORRTF->document());
    cursor.beginEditBlock();
    // After insertText the cursor stands behind the new text and the next search goes on from
    // there. Replacing "a" with "aa" therefore ends instead of matching its own output.
    for (QTextCursor trobat = eDITORRTF->document()->find(cerca, cursor); !trobat.isNull();
         trobat = eDITORRTF->document()->find(cerca, trobat))
        trobat.insertText(nou);
    cursor.endEditBlock();
}

// Makes a table known to the evaluator under an alias; a null table is ignored. The list is
// created with the first alias and handed to the evaluator as a plain pointer while this window
// keeps ownership, so it must live as long as the evaluator uses it.
void TM61RTFEDF::AfegeixAlias(const QString& parNom, TM61Taula* parTaula)
{
    if (!parTaula)
        return;
    if (!fAliases) {
        fAliases = std::make_unique<TLlistaAliases>(nullptr);
        Avaluador->SetLlistaAliases(fAliases.get());
    }
    // A new dataset describes the same table by folder and name, so parTaula itself is not put in
    // the list. Its fields are filled in before it is registered.
    auto* dataset = new NouTTableInforme(fAliases.get());
    dataset->Name = parNom;
    dataset->Subdir = parTaula->Subdir();
    dataset->TableName = parTaula->TableName();
    fAliases->AfegeixAlias(parNom, dataset, true);
}
