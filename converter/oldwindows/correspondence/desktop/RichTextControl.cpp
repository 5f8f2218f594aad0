/*
 * Loads RTF or plain text into the old framework's editor and passes its creation, its readiness
 * and two shortcut keys to the main window as messages. Streams and non-empty files meet in
 * LlegeixBytes, which picks the reader from the first bytes, completes the page from PaginaRTFM61
 * and then brings merge fields to their declared width. Text, Pagina and CapcaleresPeus are
 * separate state, so a load that must start from nothing resets the three of them, as
 * CarregaEditorRTFDeCamp does.
 */
#include "RichTextControl.h"

#include "CodePages.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "StoredRtf.h"
#include "WindowPlacement.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kMissatgeCorrectorRTF = 1894;
constexpr int kMissatgeEditorPreparatRTF = 1895;
constexpr int kMissatgeEditorCreatRTF = 1896;
constexpr int kImprimeixCorrectorRTF = -1;
constexpr int kCorregeixAraRTF = -3;

// The old framework's main window, unless it is the program's own (which the editor's base
// already told).
QWidget* FinestraAvisosRTF()
{
    QWidget* principal = FinestraPrincipalM61();
    if (principal && GLOB() && GLOB()->FormulariPrincipal() == principal)
        return nullptr;
    return principal;
}

struct TCampDocumentRTF {
    int Inici = 0;
    int Llargada = 0;
    QString Nom;
    QTextCharFormat Format;
};

// The merge fields of the document, each as the run of characters that carries its name.
QList<TCampDocumentRTF> CampsFusioRTF(const QTextDocument& parDocument)
{
    QList<TCampDocumentRTF> camps;
    for (QTextBlock bloc = parDocument.begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString nom = fragment.charFormat().property(rtf::MergeFieldProperty).toString();
            if (nom.isEmpty())
                continue;
            // A field whose characters differ in format comes as several fragments, which are
            // joined while they touch: pieces at 10 (3 long) and 13 (2 long) become one field at
            // 10, 5 long. A block separator takes a position of its own, so runs in different
            // paragraphs are not joined. The format kept is that of the first piece.
            if (!camps.isEmpty() && camps.last().Nom == nom
                && camps.last().Inici + camps.last().Llargada == fragment.position()) {
                camps.last().Llargada += fragment.length();
                continue;
            }
            camps.append({fragment.position(), fragment.length(), nom, fragment.charFormat()});
        }
    return camps;
}

// What the text does not set of its page is the framework's page.
void PosaPaginaPerDefecteRTF(rtf::PageSetup& parPagina, const QByteArray& parRTF)
{
    const rtf::PageSetup defecte = PaginaRTFM61();
    const struct {
        const char* Paraula;
        int rtf::PageSetup::*Valor;
    } valors[] = {{"\\paperw", &rtf::PageSetup::PaperWidth}, {"\\paperh", &rtf::PageSetup::PaperHeight},
                  {"\\margl", &rtf::PageSetup::MarginLeft},  {"\\margr", &rtf::PageSetup::MarginRight},
                  {"\\margt", &rtf::PageSetup::MarginTop},   {"\\margb", &rtf::PageSetup::MarginBottom}};
    // The raw bytes are searched because the numbers in Pagina do not show whether the document
    // gave them. A text with just \margl keeps its own left margin and takes the other five values
    // from the framework.
    for (const auto& valor : valors)
        if (!parRTF.contains(valor.Paraula))
            parPagina.*valor.Valor = defecte.*valor.Valor;
}

// An old Windows path where it lies; a local path as it stands.
QString CamiFitxerRTF(const QString& parFitxer)
{
    return parFitxer.contains('\\') ? CamiLocalExistent(parFitxer) : parFitxer;
}

}  // namespace

TM61WPRichText::TM61WPRichText(QWidget* parent) : tM72EditorRTF(parent)
{
    Pagina = PaginaRTFM61();
    if (QWidget* principal = FinestraAvisosRTF()) {
        // sendEvent delivers before it returns, so the message can live on the stack; the receiver
        // runs while this constructor is still under way.
        tM72Missatge missatge(kMissatgeEditorCreatRTF, qintptr(this), 0);
        QCoreApplication::sendEvent(principal, &missatge);
    }
}

void TM61WPRichText::NotificaFinestraPrincipal(bool parPreparat)
{
    if (QWidget* principal = FinestraPrincipalM61()) {
        tM72Missatge missatge(parPreparat ? kMissatgeEditorPreparatRTF : kMissatgeEditorCreatRTF, qintptr(this), 0);
        QCoreApplication::sendEvent(principal, &missatge);
    }
}

void TM61WPRichText::AjustaCampsFusio()
{
    // The list is a snapshot taken before the first edit; its positions are not updated by the
    // cursor's changes.
    const QList<TCampDocumentRTF> camps = CampsFusioRTF(*document());
    QTextCursor cursor(document());
    // The edit block makes the rewriting of several fields a single undo step.
    cursor.beginEditBlock();
    // From the end, so that the positions of the fields before stay where they were.
    for (auto camp = camps.crbegin(); camp != camps.crend(); ++camp) {
        if (camp->Llargada == AnalitzaCampFusio(camp->Nom).Amplada)
            continue;
        cursor.setPosition(camp->Inici);
        // The old placeholder is selected so that insertText replaces it. The saved format carries
        // the field's name, so the new text is still found as the same merge field by the next
        // call.
        cursor.setPosition(camp->Inici + camp->Llargada, QTextCursor::KeepAnchor);
        cursor.insertText(TextCampFusio(camp->Nom), camp->Format);
    }
    cursor.endEditBlock();
}

bool TM61WPRichText::LlegeixBytes(const QByteArray& parBytes, const QString& parFormat, bool parBuida)
{
    fDarrerFormat = FormatLecturaRTF(parFormat);
    bool llegit = true;
    // Leading white space is ignored for the test alone; the reader gets the bytes unchanged. Text
    // without the RTF mark cannot fail here, so llegit stays true for it.
    if (parBytes.trimmed().startsWith("{\\rtf")) {
        llegit = CarregaRTF(parBytes);
        PosaPaginaPerDefecteRTF(Pagina, parBytes);
    } else {
        // Plain text (the old component's ANSI reader): in the Windows character set.
        if (parBuida)
            clear();
        textCursor().insertText(DescodificaCodePage(parBytes, CodePage::Windows1252));
    }
    // After a failed read the fields are left alone, since their placeholders may be incomplete.
    if (llegit)
        AjustaCampsFusio();
    return llegit;
}

bool TM61WPRichText::CarregaDeStream(QIODevice& parStream, const QString& parFormat, bool parBuida)
{
    return LlegeixBytes(parStream.readAll(), parFormat, parBuida);
}

bool TM61WPRichText::CarregaDeFitxer(const QString& parFitxer, bool parBuida, const QString& parFormat)
{
    // Recorded here as well because the missing or empty file returns before LlegeixBytes would
    // record it.
    fDarrerFormat = FormatLecturaRTF(parFormat);
    QFile fitxer(CamiFitxerRTF(parFitxer));
    // Tested before opening, so a false answer means a file with content that could not be opened
    // or read. The editor is cleared here whatever parBuida says.
    if (fitxer.fileName().isEmpty() || !QFileInfo(fitxer).isFile() || QFileInfo(fitxer).size() == 0) {
        clear();
        return true;
    }
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    return LlegeixBytes(fitxer.readAll(), parFormat, parBuida);
}

void TM61WPRichText::keyPressEvent(QKeyEvent* event)
{
    // Ctrl must be down without Alt, which keeps AltGr combinations out where they arrive as
    // Ctrl+Alt. Shift is not in the mask, so Ctrl+Shift+P counts as Ctrl+P.
    const bool control = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_P || event->key() == Qt::Key_O)) {
        // Posted, not sent: the main window acts once the key has been handled, and Qt deletes the
        // message, which is why it is made with new.
        if (QWidget* principal = FinestraPrincipalM61())
            QCoreApplication::postEvent(principal,
                                        new tM72Missatge(kMissatgeCorrectorRTF,
                                                         event->key() == Qt::Key_P ? kImprimeixCorrectorRTF
                                                                                   : kCorregeixAraRTF,
                                                         0));
        // The key is consumed even without a main window, so the base editor does not see these
        // two shortcuts.
        event->accept();
        return;
    }
    tM72EditorRTF::keyPressEvent(event);
}

rtf::PageSetup PaginaRTFM61()
{
    rtf::PageSetup pagina;
    // Twips, 1440 to the inch: 11906 by 16838 is 210 by 297 mm, and the margins 397, 567 and 850
    // are about 7, 10 and 15 mm.
    pagina.PaperWidth = 11906;
    pagina.PaperHeight = 16838;
    pagina.MarginLeft = 397;
    pagina.MarginRight = 397;
    pagina.MarginTop = 567;
    pagina.MarginBottom = 850;
    return pagina;
}

bool CarregaEditorRTFDeCamp(TM61WPRichText& parEditor, TM61Taula& parTaula, const QString& parCamp)
{
    QByteArray document;
    QBuffer stream(&document);
    stream.open(QIODevice::ReadWrite);
    const bool sencer = CarregaRTFDeCamp(stream, parTaula, parCamp);
    // The reset precedes the test for an empty document, so a row without one shows a blank page
    // and not the document of the row before.
    parEditor.clear();
    parEditor.Pagina = PaginaRTFM61();
    parEditor.CapcaleresPeus.clear();
    if (document.isEmpty())
        return sencer;
    // A failed read may have left part of the text, page or headers behind, so the reset is done
    // again.
    if (!parEditor.CarregaDeStream(stream, QString(), true)) {
        parEditor.clear();
        parEditor.Pagina = PaginaRTFM61();
        parEditor.CapcaleresPeus.clear();
        return false;
    }
    // The text is on screen even when this is false; the answer then says that the stored document
    // was not whole.
    return sencer;
}
