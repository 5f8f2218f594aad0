/*
 * Marks wrong words on a control through helper objects that hang from it and are found again by
 * object name: a highlighter under an editor's document or a child of a line edit, plus an event
 * filter that offers the menu. The helpers ask the service's engine for the errors when the text
 * changes or a refresh is asked, and mark nothing without an engine or with LiveSpelling off. The
 * menu looks for the errors again at the pointer and replaces words through the same accessors a
 * whole check uses.
 */
#include "SpellingLiveMarks.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <optional>
#include <utility>

namespace {

QTextCharFormat formatErrada()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

// The live marks of an RTF editor's or a memo's document.
class tMarquesDocument : public QSyntaxHighlighter {
public:
    tMarquesDocument(QTextDocument* parDocument, QWidget* parControl, const tM72ServeiMarques& parServei)
        : QSyntaxHighlighter(parDocument), fControl(parControl), fServei(parServei)
    {
        // marquesDe looks for this name among the document's direct children, so both must stay
        // the same; tMarquesLinia uses it too.
        setObjectName(QStringLiteral("MarquesOrtografiques"));
    }

    // Every block looked at again in one edit of the document; a block whose marks stay as they
    // are keeps its formats and its layout.
    void Refresca()
    {
        QTextCursor grup(document());
        grup.beginEditBlock();
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            QList<tM72ParaulaErronia> errades = Errades(b.text());
            if (MarquesIguals(b, errades))
                continue;
            // The block's marks, just found, are set without looking for them again.
            fErradesBloc = std::move(errades);
            rehighlightBlock(b);
            // highlightBlock has normally emptied this already; the reset keeps a list it didn't
            // take from landing on the next block.
            fErradesBloc.reset();
        }
        grup.endEditBlock();
    }

protected:
    void highlightBlock(const QString& parText) override
    {
        // The exchange empties the stored list at its first use, so any further block highlighted
        // works out its own errors instead of taking these.
        const QList<tM72ParaulaErronia> errades =
            fErradesBloc ? *std::exchange(fErradesBloc, std::nullopt) : Errades(parText);
        for (const tM72ParaulaErronia& e : errades)
            setFormat(e.Posicio, e.Llargada, format());
    }

private:
    // One shared format, so that MarquesIguals compares with exactly what highlightBlock sets.
    static const QTextCharFormat& format()
    {
        static const QTextCharFormat errada = formatErrada();
        return errada;
    }
    QList<tM72ParaulaErronia> Errades(const QString& parText) const
    {
        tM72MotorOrtografic* motor = fServei.Motor ? fServei.Motor() : nullptr;
        if (!motor || !motor->LiveSpelling || !fControl)
            return {};
        return motor->Errades(parText);
    }
    // Whether the block's formats are those marks and nothing else (the highlighter's only).
    static bool MarquesIguals(const QTextBlock& parBloc, const QList<tM72ParaulaErronia>& parErrades)
    {
        const QTextLayout* layout = parBloc.layout();
        // While an input method composes, the layout holds text that the block's own text lacks
        // and the offsets can't be compared, so the block counts as different and is highlighted
        // again.
        if (!layout || !layout->preeditAreaText().isEmpty())
            return false;
        const QList<QTextLayout::FormatRange> formats = layout->formats();
        // Equal sizes make the paired indexing below valid; two empty lists are equal, so a block
        // with no marks and no errors is left alone.
        if (formats.size() != parErrades.size())
            return false;
        for (qsizetype i = 0; i < formats.size(); ++i)
            if (formats[i].start != parErrades[i].Posicio || formats[i].length != parErrades[i].Llargada
                || formats[i].format != format())
                return false;
        return true;
    }

    QPointer<QWidget> fControl;
    tM72ServeiMarques fServei;
    // The marks Refresca found for the block it has highlighted again.
    std::optional<QList<tM72ParaulaErronia>> fErradesBloc;
};

// The live marks of a line edit: text formats given through an input-method event, as the
// line edit keeps them.
class tMarquesLinia : public QObject {
public:
    tMarquesLinia(QLineEdit* parEdit, const tM72ServeiMarques& parServei) : QObject(parEdit), fEdit(parEdit), fServei(parServei)
    {
        setObjectName(QStringLiteral("MarquesOrtografiques"));
        // textChanged also comes when code sets the text, so the marks follow that as well as
        // typing; the call below marks the text already there.
        connect(parEdit, &QLineEdit::textChanged, this, &tMarquesLinia::Refresca);
        Refresca();
    }
    // An empty list takes the underlines off the line edit; Aplica does nothing more than store it
    // when the line edit is gone.
    ~tMarquesLinia() override { Aplica({}); }

    void Refresca()
    {
        tM72MotorOrtografic* motor = fServei.Motor ? fServei.Motor() : nullptr;
        QList<tM72ParaulaErronia> errades;
        if (motor && motor->LiveSpelling && fEdit)
            errades = motor->Errades(fEdit->text());
        Aplica(errades);
    }
    // The errors last applied, which TeMarcaOrtografica reads as the marked words.
    QList<tM72ParaulaErronia> Errades;

private:
    void Aplica(const QList<tM72ParaulaErronia>& parErrades)
    {
        Errades = parErrades;
        if (!fEdit)
            return;
        QList<QInputMethodEvent::Attribute> atributs;
        const int cursor = fEdit->cursorPosition();
        // A line edit takes the start of a text format relative to its cursor, hence the
        // subtraction: with the cursor at 9, a word at 2 goes as -7 and one at 12 as 3.
        for (const tM72ParaulaErronia& e : parErrades)
            atributs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, e.Posicio - cursor, e.Llargada,
                                                     formatErrada());
        // With no preedit and no commit string the event changes the formats and leaves the text
        // as it is, so it doesn't set off textChanged again.
        QInputMethodEvent event(QString(), atributs);
        QCoreApplication::sendEvent(fEdit, &event);
    }
    QPointer<QLineEdit> fEdit;
    tM72ServeiMarques fServei;
};

QTextDocument* documentDe(QWidget* parControl)
{
    if (auto* rtf = qobject_cast<QTextEdit*>(parControl))
        return rtf->document();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(parControl))
        return memo->document();
    return nullptr;
}

// The marks hang from the document of an editor or memo, and from the control itself otherwise.
// parControl must not be null: the callers test it first.
QObject* marquesDe(QWidget* parControl)
{
    if (QTextDocument* document = documentDe(parControl))
        return document->findChild<QObject*>(QStringLiteral("MarquesOrtografiques"), Qt::FindDirectChildrenOnly);
    return parControl->findChild<QObject*>(QStringLiteral("MarquesOrtografiques"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void AccessosTextOrtografic(QWidget* parControl, std::function<QString()>& parText,
                            std::function<void(int, int, const QString&)>& parSubstitueix)
{
    // The functions hold plain pointers to the document or the line edit, so they must not outlive
    // it. Positions count from the start of the whole text. For another kind of control both are
    // left as the caller passed them, so callers start with empty ones.
    if (QTextDocument* document = documentDe(parControl)) {
        parText = [document] { return document->toPlainText(); };
        parSubstitueix = [document](int p, int l, const QString& n) {
            QTextCursor cursor(document);
            cursor.setPosition(p);
            // KeepAnchor selects the l characters and insertText replaces the selection; an empty
            // n just deletes them.
            cursor.setPosition(p + l, QTextCursor::KeepAnchor);
            cursor.insertText(n);
        };
    } else if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
        parText = [edit] { return edit->text(); };
        parSubstitueix = [edit](int p, int l, const QString& n) {
            edit->setSelection(p, l);
            edit->insert(n);
        };
    }
}

namespace {

// The live-spelling menu of a marked word (right click): its suggestions, Ignore All, Add (where
// the service offers it), Auto-correct and the whole check; any other place keeps the control's
// menu.
class tMenuViu : public QObject {
public:
    tMenuViu(QWidget* parControl, QObject* parObservat, const tM72ServeiMarques& parServei)
        : QObject(parControl), fControl(parControl), fServei(parServei)
    {
        setObjectName(QStringLiteral("MenuOrtografic"));
        parObservat->installEventFilter(this);
    }

protected:
    // Returning false lets the control show its own menu, and true keeps the event from it. The
    // second is reached after this menu has been shown for a marked word.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || !fControl)
            return false;
        tM72MotorOrtografic* motor = fServei.Motor ? fServei.Motor() : nullptr;
        if (!motor || !motor->LiveSpelling)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // The word under the pointer: its place in the whole text.
        QString text;
        // Errors are found within one block, but replacements take places in the whole text, so
        // inici keeps where the block starts: a word at 5 in a block that starts at 20 is replaced
        // at 25. A line edit has one text and inici stays 0.
        int lloc = -1, inici = 0;
        if (auto* rtf = qobject_cast<QTextEdit*>(fControl.data())) {
            const QTextCursor c = rtf->cursorForPosition(menuEvent->pos());
            text = c.block().text();
            lloc = c.positionInBlock();
            inici = c.block().position();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fControl.data())) {
            const QTextCursor c = memo->cursorForPosition(menuEvent->pos());
            text = c.block().text();
            lloc = c.positionInBlock();
            inici = c.block().position();
        } else if (auto* edit = qobject_cast<QLineEdit*>(fControl.data())) {
            text = edit->text();
            lloc = edit->cursorPositionAt(menuEvent->pos());
        }
        tM72ParaulaErronia errada;
        bool trobada = false;
        // Both ends count: a word at 3 of length 11 answers from 3 to 14, so a click just behind
        // its last letter still finds it. Repeated words are passed over and keep the control's
        // menu.
        for (const tM72ParaulaErronia& e : motor->Errades(text))
            if (!e.Repetida && lloc >= e.Posicio && lloc <= e.Posicio + e.Llargada) {
                errada = e;
                trobada = true;
                break;
            }
        if (!trobada)
            return false;
        std::function<QString()> llegeix;
        std::function<void(int, int, const QString&)> substitueix;
        AccessosTextOrtografic(fControl, llegeix, substitueix);
        const int posicio = inici + errada.Posicio;
        QMenu menu(fControl);
        menu.setObjectName(QStringLiteral("MenuCorrectorOrtografic"));
        const QStringList suggeriments = motor->Suggeriments(errada.Paraula).mid(0, 10);
        // The actions capture copies of the place, the word and the functions, not this filter, so
        // they don't read its members when they run.
        for (const QString& s : suggeriments)
            menu.addAction(s, [=] { substitueix(posicio, errada.Llargada, s); });
        if (suggeriments.isEmpty())
            menu.addAction(fServei.TextSenseSuggeriments)->setEnabled(false);
        menu.addSeparator();
        const std::function<void()> refresca = fServei.RefrescaTots;
        menu.addAction(fServei.TextIgnoraTotes, [motor, refresca, paraula = errada.Paraula] {
            // The key goes in lower case: "Taxora" is ignored as "taxora".
            motor->IgnoradesSessio.insert(paraula.toLower());
            if (refresca)
                refresca();
        });
        tM72DiccionariUsuari* usuari = motor->DiccionariUsuariActiu();
        // A service that sets no OfereixAfegir gets Add on its controls; without a user dictionary
        // neither Add nor Auto-correct appears.
        if (usuari && (!fServei.OfereixAfegir || fServei.OfereixAfegir(fControl)))
            menu.addAction(fServei.TextAfegeix, [usuari, refresca, paraula = errada.Paraula] {
                usuari->AfegeixParaula(paraula);
                if (refresca)
                    refresca();
            });
        if (usuari && !suggeriments.isEmpty()) {
            QMenu* autos = menu.addMenu(fServei.TextAutoCorreccio);
            for (const QString& s : suggeriments)
                autos->addAction(s, [=] {
                    // No refresh is asked here: the replacement changes the text, and that change
                    // alone marks the control again.
                    usuari->AfegeixAutoCorreccio(errada.Paraula, s);
                    substitueix(posicio, errada.Llargada, s);
                });
        }
        menu.addSeparator();
        const QPointer<QWidget> control(fControl);
        const std::function<void(QWidget*)> corregeix = fServei.Corregeix;
        menu.addAction(fServei.TextOrtografia, [control, corregeix] {
            if (control && corregeix)
                corregeix(control);
        });
        menu.exec(menuEvent->globalPos());
        // A check that Corregeix puts off with a zero timer, as ServeiMarquesDe does, can start
        // inside this call, before the filter returns.
        QCoreApplication::processEvents();
        return true;
    }

private:
    QPointer<QWidget> fControl;
    tM72ServeiMarques fServei;
};

}  // namespace

void PosaMarquesOrtografiques(QWidget* parControl, const tM72ServeiMarques& parServei)
{
    if (!parControl || marquesDe(parControl))
        return;
    if (QTextDocument* document = documentDe(parControl))
        new tMarquesDocument(document, parControl, parServei);
    else if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        new tMarquesLinia(edit, parServei);
    else
        return;
    // A scroll area receives its context-menu events on the viewport, and cursorForPosition
    // expects viewport coordinates, so the filter watches that; a line edit is watched itself.
    auto* area = qobject_cast<QAbstractScrollArea*>(parControl);
    new tMenuViu(parControl, area ? static_cast<QObject*>(area->viewport()) : parControl, parServei);
}

void TreuMarquesOrtografiques(QWidget* parControl)
{
    if (!parControl)
        return;
    delete parControl->findChild<QObject*>(QStringLiteral("MenuOrtografic"), Qt::FindDirectChildrenOnly);
    if (QObject* marques = marquesDe(parControl)) {
        // The kind is asked before the delete, since the object can't be looked at afterwards.
        // These classes have no Q_OBJECT, hence dynamic_cast. Only a document needs the loop
        // below; a line edit's underlines go in ~tMarquesLinia.
        auto* document = dynamic_cast<tMarquesDocument*>(marques);
        delete marques;
        if (document)
            if (QTextDocument* d = documentDe(parControl))
                for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
                    if (b.layout())
                        b.layout()->clearFormats();
    }
}

bool TeMarquesOrtografiques(QWidget* parControl)
{
    return parControl && marquesDe(parControl);
}

void RefrescaMarquesOrtografiques(QWidget* parControl)
{
    if (!parControl)
        return;
    // With no marks on the control both casts give null and nothing happens.
    if (auto* document = dynamic_cast<tMarquesDocument*>(marquesDe(parControl)))
        document->Refresca();
    else if (auto* linia = dynamic_cast<tMarquesLinia*>(marquesDe(parControl)))
        linia->Refresca();
}

bool TeMarcaOrtografica(QWidget* parControl, const QString& parParaula)
{
    QObject* marques = parControl ? marquesDe(parControl) : nullptr;
    if (!marques)
        return false;
    if (auto* linia = dynamic_cast<tMarquesLinia*>(marques)) {
        for (const tM72ParaulaErronia& e : linia->Errades)
            if (e.Paraula == parParaula)
                return true;
        return false;
    }
    QTextDocument* document = documentDe(parControl);
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        if (!b.layout())
            continue;
        // Other formats in the layout don't count, only spelling underlines; the word must match
        // in case and accents.
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
                && b.text().mid(r.start, r.length) == parParaula)
                return true;
    }
    return false;
}
