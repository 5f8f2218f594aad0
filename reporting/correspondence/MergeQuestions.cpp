/*
 * Passes a letter's question fields to an installed window callback and brings the answers back
 * into the letter. Fields are sorted by the suffix of their name; the letter travels as RTF bytes
 * and is replaced whole by what comes back. Global answers are gathered while their list is empty
 * and poured into later letters by position, so those letters need their global fields in the same
 * order. The report entry point fills the kept globals first, then asks, and marks a cancel on the
 * report object so that later calls return at once.
 */
#include "MergeQuestions.h"

#include "Llistats.Motor.Rtf.h"

#include <QTextCursor>
#include <QThread>
#include <QTextDocument>

tM72ObraPreguntesRTF OnObraPreguntesRTF;

namespace preguntesFusio {

QString textCamp(const QTextDocument& parDocument, const rtf::MergeFieldRef& parCamp)
{
    // QTextCursor wants a non-const document; this cursor only selects and reads, so the text does
    // not change.
    QTextCursor cursor(const_cast<QTextDocument*>(&parDocument));
    cursor.setPosition(parCamp.Position);
    cursor.setPosition(parCamp.Position + parCamp.Length, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Once the user cancels the questions of a report's run, its letters ask no more.
constexpr const char* cPropietatCancelat = "PreguntesRTFCancelades";

}  // namespace preguntesFusio
using namespace preguntesFusio;

tM72TipusCampFusio TipusCampFusio(const QString& parNomCamp)
{
    const QString nom = parNomCamp.trimmed();
    if (nom.endsWith(QLatin1String("??")))
        return tM72TipusCampFusio::PreguntaGlobal;
    if (nom.endsWith(u'?'))
        return tM72TipusCampFusio::PreguntaIndividual;
    return tM72TipusCampFusio::Normal;
}

int AmpladaMinimaPreguntaTwips(const QString& parNomCamp)
{
    bool ok = false;
    // "0020Edad?" gives 20 x 105 = 2100; "Edad?" has no number in its first four characters and
    // gives 0.
    const int amplada = parNomCamp.left(4).trimmed().toInt(&ok);
    return ok && amplada > 0 ? amplada * 105 : 0;
}

QString MarcaPreguntaInvisible()
{
    return QString(QChar(0xFF)) + QStringLiteral("#MARCA#PREGUNTA#INVISIBLE#") + QChar(0xFF);
}

bool DemanaPreguntesRTF(rtf::RichText& parEditor, QList<PreguntesList>& parIndividuals, int& parComptador,
                        QList<PreguntesList>& parGlobals, int parBaseIndividuals)
{
    if (!parEditor.Body)
        return true;
    const QList<rtf::MergeFieldRef> camps = rtf::MergeFields(*parEditor.Body);
    int individuals = 0;
    int globals = 0;
    for (const rtf::MergeFieldRef& camp : camps) {
        const tM72TipusCampFusio tipus = TipusCampFusio(camp.Name);
        individuals += tipus == tM72TipusCampFusio::PreguntaIndividual;
        globals += tipus == tM72TipusCampFusio::PreguntaGlobal;
    }
    const bool mostra = individuals + globals > 0 && (individuals > 0 || parGlobals.isEmpty())
                        && (parBaseIndividuals == 0 || parIndividuals.isEmpty());
    // True means "go on": with nothing to ask or no window installed the caller must not take it
    // for a cancel.
    if (!mostra || !OnObraPreguntesRTF)
        return true;
    // Taken before any answer is appended: tested inside the loop below, it would turn false after
    // the first global and lose the others.
    const bool primerCop = parGlobals.isEmpty();
    QByteArray rtf = rtf::WriteRich(parEditor);
    if (!OnObraPreguntesRTF(rtf, primerCop))
        return false;
    // Read into a text of its own, so an unreadable reply leaves the letter and the lists as they
    // were.
    rtf::RichText resposta;
    if (!rtf::ReadRich(rtf, resposta))
        return false;
    parEditor = resposta;
    // The fields are searched again because the earlier positions belong to the replaced document.
    for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*parEditor.Body)) {
        const tM72TipusCampFusio tipus = TipusCampFusio(camp.Name);
        if (tipus == tM72TipusCampFusio::PreguntaIndividual) {
            parIndividuals.append({0, 0, QString(), textCamp(*parEditor.Body, camp)});
            ++parComptador;
        } else if (tipus == tM72TipusCampFusio::PreguntaGlobal && primerCop) {
            parGlobals.append({0, 0, QString(), textCamp(*parEditor.Body, camp)});
        }
    }
    return true;
}

void PosaRespostesGlobals(rtf::RichText& parEditor, const QList<PreguntesList>& parGlobals)
{
    if (!parEditor.Body || parGlobals.isEmpty())
        return;
    int global = 0;
    rtf::ReplaceMergeFields(*parEditor.Body, [&](int, const QString& parNom, const QString& parText) {
        if (TipusCampFusio(parNom) != tM72TipusCampFusio::PreguntaGlobal || global >= parGlobals.size())
            return parText;
        // Only global fields use up an answer; with two answers and three such fields, the third
        // keeps its text.
        return parGlobals.at(global++).Valor;
    });
}

void DemanaPreguntesFusioInforme(tLLRTF* parRTF)
{
    if (!parRTF || parRTF->property(cPropietatCancelat).toBool())
        return;
    PosaRespostesGlobals(parRTF->RTFAmbMergeFet, parRTF->LlistaEditPreguntesGLOBALS);
    // Each letter answers its own individual questions; the part keeps every answer given.
    QList<PreguntesList> individuals;
    int comptador = 0;
    // Noted before asking, since an accepted answer replaces Body with a document made on this
    // thread.
    QThread* fil = parRTF->RTFAmbMergeFet.Body ? parRTF->RTFAmbMergeFet.Body->thread() : nullptr;
    if (!DemanaPreguntesRTF(parRTF->RTFAmbMergeFet, individuals, comptador, parRTF->LlistaEditPreguntesGLOBALS, 0)) {
        parRTF->setProperty(cPropietatCancelat, true);
        return;
    }
    // The answered text was read here, on the main thread: it goes on being laid out by the
    // thread that merges.
    if (fil && fil != QThread::currentThread()) {
        // moveToThread can only push an object away from the thread it lives in, so the merging
        // thread could not do this itself.
        parRTF->RTFAmbMergeFet.Body->moveToThread(fil);
        for (rtf::HeaderFooter& bloc : parRTF->RTFAmbMergeFet.HeadersFooters)
            if (bloc.Text)
                bloc.Text->moveToThread(fil);
    }
    parRTF->LlistaEditPreguntesINDIVIDUALS += individuals;
}
