/*
 * Turns a tree of components into indented text and builds it again from that text. The writer
 * hands itself to a component's EscriuPropietats, which calls back with named values; the reader
 * is a recursive descent parser that creates children under their owner and offers the values to
 * LlegeixPropietat. After a read, complete or broken off, the banded parts are repaired, and
 * letterheads are merged after that because they add bands to the repaired parts. Copying a
 * letterhead band runs the writer and the reader back to back. Faults travel as exceptions inside
 * and become false plus a message in the loading functions.
 */
#include "DocumentStorage.h"

#include "BarcodeItem.h"
#include "ChartItem.h"
#include "ImageItem.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <QBuffer>
#include <QPointer>

#include <cmath>

namespace {

// --- Limits of what a stored document may hold --------------------------------------------

constexpr qsizetype kMaxText = 32 * 1024 * 1024;
// Bounds the recursion of readBody and readChild, and so the stack. The root's body is level 1, so
// a component at level 33 is refused.
constexpr int kMaxDepth = 32;
// Counted over the whole text by one reader; the root itself is not counted.
constexpr int kMaxComponents = 200000;
// Measured in UTF-16 units of the decoded text, not in bytes of the stored form.
constexpr qsizetype kMaxString = 4 * 1024 * 1024;
constexpr int kMaxListItems = 100000;
// A byte block holds at most an embedded PDF document.
constexpr qsizetype kMaxBytes = cLLMidaMaximaPDF;

// The reader's own error type. readBody relies on it to tell a message that already names its line
// from an error raised by a component while it takes a value.
class EStorageError : public ELLError {
public:
    using ELLError::ELLError;
};

// --- Writing -----------------------------------------------------------------------------

QByteArray realText(double parValue)
{
    // Zero has no logarithm, so it must be answered before the digits are computed.
    if (parValue == 0)
        return "0.000000000000000000";
    // Keeps about 16 significant digits. For 12.5 the logarithm's floor is 1, which gives 14
    // decimals; for 0.001 it is -3, which gives 18.
    int decimals = 15 - int(std::floor(std::log10(std::fabs(parValue))));
    decimals = std::clamp(decimals, 0, 18);
    QByteArray text = QByteArray::number(parValue, 'f', decimals);
    qsizetype dot = text.indexOf('.');
    // From 1e15 up no decimals are asked for and the number comes out without a dot. The dot must
    // be there, since readValue takes a number without dot or exponent for an integer.
    if (dot < 0) {
        text += '.';
        dot = text.size() - 1;
    }
    // Pads to 18 decimals whatever the precision used, so 12.5 is stored as 12.500000000000000000.
    while (text.size() - dot - 1 < 18)
        text += '0';
    return text;
}

// One piece of text: printable characters in quotes, others as #code.
QByteArray piece(const QString& parText)
{
    // Switches between quoted runs and codes while it goes: "año" followed by a line feed becomes
    // 'a'#241'o'#10. The output is therefore plain ASCII on one line, which readString needs
    // because it refuses a line end inside quotes.
    QByteArray out;
    bool inQuotes = false;
    for (QChar c : parText) {
        const ushort code = c.unicode();
        // The apostrophe goes out as #39, so the writer never has to double a quote inside a
        // quoted run.
        if (code >= 32 && code <= 127 && code != '\'') {
            if (!inQuotes)
                out += '\'';
            inQuotes = true;
            out += char(code);
        } else {
            if (inQuotes)
                out += '\'';
            inQuotes = false;
            out += '#' + QByteArray::number(code);
        }
    }
    if (inQuotes)
        out += '\'';
    // An empty text still needs its two quotes; without them the reader would find no value after
    // the "=".
    if (out.isEmpty())
        out = "''";
    return out;
}

// Writes one tree into Out. It is the callback object of EscriuPropietats, so the order of the
// properties in the text is the order in which the component reports them.
class TextWriter final : public tLLEscriptorPropietats {
public:
    QByteArray Out;
    int Level = 0;

    // Properties come first and the children of FillsStream after them, each as a nested block
    // closed by its own "end". Level has to return to its former value, as it drives the
    // indentation of the siblings.
    void Component(const tLLComponent& parComponent)
    {
        line("object " + parComponent.NomClasse().toLatin1());
        ++Level;
        parComponent.EscriuPropietats(*this);
        for (const tLLComponent* child : parComponent.FillsStream())
            Component(*child);
        --Level;
        line("end");
    }

    // Gives each kind of value its own opening character or word form, from which readValue
    // recognises the kind again; the text carries no other type mark.
    void Propietat(const QString& parNom, const tLLValorStream& parValor) override
    {
        const QByteArray name = parNom.toLatin1() + " = ";
        switch (parValor.Kind) {
        case tLLValorStream::Enter:
            line(name + QByteArray::number(parValor.Int));
            break;
        case tLLValorStream::Real:
            line(name + realText(parValor.Float));
            break;
        case tLLValorStream::Identificador:
            line(name + parValor.Text.toLatin1());
            break;
        case tLLValorStream::Texte:
            text(name, parValor.Text);
            break;
        case tLLValorStream::Conjunt:
            line(name + '[' + parValor.Items.join(QStringLiteral(", ")).toLatin1() + ']');
            break;
        // One item a line, the closing parenthesis on the last item's line. The line break is what
        // separates the items: pieces that touch, or are joined by "+", would be read as a single
        // text.
        case tLLValorStream::Llista: {
            line(name + '(');
            ++Level;
            for (int i = 0; i < parValor.Items.size(); ++i)
                line(piece(parValor.Items[i]) + (i + 1 == parValor.Items.size() ? ")" : ""));
            --Level;
            break;
        }
        case tLLValorStream::Binari: {
            const QByteArray hex = parValor.Bytes.toHex().toUpper();
            // Up to 31 bytes stay on the property's line. Longer blocks are cut into lines of 64
            // hex digits, that is 32 bytes: 40 bytes give 80 digits, a line of 64 and one of 16
            // that ends with the brace.
            if (parValor.Bytes.size() <= 31) {
                line(name + '{' + hex + '}');
                break;
            }
            line(name + '{');
            ++Level;
            for (qsizetype i = 0; i < hex.size(); i += 64)
                line(hex.mid(i, 64) + (i + 64 >= hex.size() ? "}" : ""));
            --Level;
            break;
        }
        }
    }

private:
    void line(const QByteArray& parText)
    {
        Out += QByteArray(Level * 2, ' ') + parText + "\r\n";
    }

    // A text of up to 64 characters stays beside its name. A longer one starts on the next line in
    // pieces of 64 joined by " +", so 150 characters give pieces of 64, 64 and 22. The length
    // counts characters before encoding, so a piece full of codes makes a longer line.
    void text(const QByteArray& parName, const QString& parText)
    {
        if (parText.size() <= 64) {
            line(parName + piece(parText));
            return;
        }
        line(parName.trimmed());
        ++Level;
        for (qsizetype i = 0; i < parText.size(); i += 64)
            line(piece(parText.mid(i, 64)) + (i + 64 < parText.size() ? " +" : ""));
        --Level;
    }
};

// --- Reading -----------------------------------------------------------------------------

class TextReader {
public:
    // Keeps a reference to the text, not a copy: the caller's byte array must outlive the reader
    // and stay unchanged while it reads.
    explicit TextReader(const QByteArray& parText) : fText(parText) {}

    // Checks the class before touching the root, then requires that nothing but blanks follows the
    // root's "end". Properties and children read before a fault stay in the root.
    void ReadRoot(tLLComponent& parRoot)
    {
        expectWord("object");
        const QString className = readClassName();
        if (className != parRoot.NomClasse())
            throw EStorageError(QStringLiteral("Se esperaba %1 y el texto guarda %2").arg(parRoot.NomClasse(), className));
        readBody(parRoot, 1);
        skipBlanks();
        if (fPos < fText.size())
            fail(QStringLiteral("texto después del final del documento"));
    }

    // The properties and children of one component read into an existing object.
    void ReadInto(tLLComponent& parTarget)
    {
        expectWord("object");
        readClassName();
        readBody(parTarget, 1);
    }

private:
    // Declared as never returning, which lets create end in a call to it without a return value.
    // The line reported is the number of line feeds before the current position plus one.
    [[noreturn]] void fail(const QString& parWhat) const
    {
        const int line = int(fText.left(fPos).count('\n')) + 1;
        throw EStorageError(QStringLiteral("Documento no válido (línea %1): %2").arg(line).arg(parWhat));
    }

    // Control characters count as blanks, NUL included. The cast to uchar keeps bytes above 127
    // from being taken as negative, and so as blanks.
    void skipBlanks()
    {
        while (fPos < fText.size() && uchar(fText.at(fPos)) <= ' ')
            ++fPos;
    }

    // The dot belongs to a word, so a dotted property name is read in one go.
    bool isWordChar(char c) const { return std::isalnum(uchar(c)) || c == '_' || c == '.'; }

    // Answers an empty word when the next character cannot belong to one or the text has ended;
    // the callers treat that as a fault, which also ends their loops on a truncated text.
    QByteArray word()
    {
        skipBlanks();
        const qsizetype start = fPos;
        while (fPos < fText.size() && isWordChar(fText.at(fPos)))
            ++fPos;
        if (fPos - start > 256)
            fail(QStringLiteral("identificador demasiado largo"));
        return fText.mid(start, fPos - start);
    }

    void expectWord(const char* parWord)
    {
        if (word() != parWord)
            fail(QStringLiteral("se esperaba \"%1\"").arg(QLatin1String(parWord)));
    }

    // Answers NUL at the end of the text. It cannot be confused with a stored NUL, since
    // skipBlanks has already passed over those.
    char peek()
    {
        skipBlanks();
        return fPos < fText.size() ? fText.at(fPos) : '\0';
    }

    void expect(char parChar)
    {
        if (peek() != parChar)
            fail(QStringLiteral("se esperaba '%1'").arg(QLatin1Char(parChar)));
        ++fPos;
    }

    // Accepts both "object Class" and "object Name: Class". The instance name of the second form
    // is read and dropped.
    QString readClassName()
    {
        QByteArray name = word();
        if (peek() == ':') {
            ++fPos;
            name = word();
        }
        if (name.isEmpty())
            fail(QStringLiteral("falta el nombre de la clase"));
        return QString::fromLatin1(name);
    }

    // Reads up to the "end" that matches the caller's "object". Properties and children may be
    // mixed; each is applied as soon as it is read, so a fault leaves the component partly filled.
    void readBody(tLLComponent& parComponent, int parDepth)
    {
        if (parDepth > kMaxDepth)
            fail(QStringLiteral("demasiados niveles"));
        for (;;) {
            const qsizetype start = fPos;
            const QByteArray name = word();
            if (name.isEmpty())
                fail(QStringLiteral("falta \"end\""));
            if (name == "end")
                return;
            if (name == "object") {
                // Goes back to before the word, because readChild expects to read "object" itself.
                fPos = start;
                readChild(parComponent, parDepth);
                continue;
            }
            expect('=');
            const tLLValorStream value = readValue();
            try {
                if (!parComponent.LlegeixPropietat(QString::fromLatin1(name), value))
                    fail(QStringLiteral("la propiedad %1 no existe en %2").arg(QString::fromLatin1(name), parComponent.NomClasse()));
            } catch (const EStorageError&) {
                // Passed on as it is: it already has its line number, and the next handler would
                // add a second one.
                throw;
            } catch (const EM72Error& error) {
                // A component may refuse a value with an error of its own; the property name and
                // the line are added here so that the message can be traced to the text.
                fail(QString::fromLatin1(name) + QStringLiteral(": ") + error.Missatge());
            }
        }
    }

    // The limit is checked before the component is created. The new child belongs to its owner
    // from construction, so if its body fails it is not lost: it stays in the tree, half read, and
    // goes when the owner does.
    void readChild(tLLComponent& parOwner, int parDepth)
    {
        expectWord("object");
        const QString className = readClassName();
        if (++fComponents > kMaxComponents)
            fail(QStringLiteral("demasiados componentes"));
        tLLComponent* child = create(className, parOwner);
        readBody(*child, parDepth + 1);
    }

    // The class name is compared exactly, case included, with a fixed list. A new storable
    // component class has to be added here, or documents that contain it will be written but not
    // read back.
    tLLComponent* create(const QString& parClass, tLLComponent& parOwner)
    {
        if (parClass == QLatin1String("tLLInforme"))
            return new tLLInforme(&parOwner);
        if (parClass == QLatin1String("tLLBandas"))
            return new tLLBandas(&parOwner);
        if (parClass == QLatin1String("tLLBanda"))
            return new tLLBanda(&parOwner);
        if (parClass == QLatin1String("tLLFondo"))
            return new tLLFondo(&parOwner);
        if (parClass == QLatin1String("tLLGrupos"))
            return new tLLGrupos(&parOwner);
        if (parClass == QLatin1String("tLLGrupo"))
            return new tLLGrupo(&parOwner);
        if (parClass == QLatin1String("tLLFormula"))
            return new tLLFormula(&parOwner);
        if (parClass == QLatin1String("tLLEtiqueta"))
            return new tLLEtiqueta(&parOwner);
        if (parClass == QLatin1String("tLLLinea"))
            return new tLLLinea(&parOwner);
        if (parClass == QLatin1String("tLLFigura"))
            return new tLLFigura(&parOwner);
        if (parClass == QLatin1String("tLLImagen"))
            return new tLLImagen(&parOwner);
        if (parClass == QLatin1String("tLLCodigoBarras"))
            return new tLLCodigoBarras(&parOwner);
        if (parClass == QLatin1String("tLLGrafico"))
            return new tLLGrafico(&parOwner);
        if (parClass == QLatin1String("tLLFusionRTF"))
            return new tLLFusionRTF(&parOwner);
        if (parClass == QLatin1String("tLLRTF"))
            return new tLLRTF(&parOwner);
        if (parClass == QLatin1String("tLLPDF"))
            return new tLLPDF(&parOwner);
        if (parClass == QLatin1String("tLLDocument"))
            fail(QStringLiteral("un documento no puede estar dentro de otro componente"));
        fail(QStringLiteral("clase desconocida %1").arg(parClass));
    }

    // Pieces written side by side ('l'#39'a') or joined by "+" make one text.
    QString readString()
    {
        QString text;
        skipBlanks();
        for (;;) {
            const char c = fPos < fText.size() ? fText.at(fPos) : '\0';
            if (c == '\'') {
                ++fPos;
                for (;;) {
                    // A quoted run must close on its own line, so a missing quote is reported near
                    // its place instead of swallowing the following lines.
                    if (fPos >= fText.size() || fText.at(fPos) == '\n')
                        fail(QStringLiteral("texto sin cerrar"));
                    const char ch = fText.at(fPos++);
                    if (ch == '\'') {
                        // A doubled quote inside a run stands for one apostrophe: 'l''a' reads as
                        // l'a. The empty text '' also comes through here, its second quote
                        // followed by something else and so taken as the closing one.
                        if (fPos < fText.size() && fText.at(fPos) == '\'') {
                            text += u'\'';
                            ++fPos;
                            continue;
                        }
                        break;
                    }
                    text += QChar(uchar(ch));
                }
            } else if (c == '#') {
                ++fPos;
                const qsizetype start = fPos;
                // At most six digits are taken, enough to see that a code exceeds 65535. A "#"
                // without digits fails in the conversion below.
                while (fPos < fText.size() && std::isdigit(uchar(fText.at(fPos))) && fPos - start < 6)
                    ++fPos;
                bool ok = false;
                const uint code = fText.mid(start, fPos - start).toUInt(&ok);
                if (!ok || code > 0xFFFF)
                    fail(QStringLiteral("código de carácter no válido"));
                text += QChar(char16_t(code));
            } else {
                const qsizetype before = fPos;
                // Blanks are allowed around the "+", line breaks included, which is how the
                // writer's 64-character pieces come together again. A "+" with no text after it is
                // a fault.
                if (peek() == '+') {
                    ++fPos;
                    skipBlanks();
                    if (fPos < fText.size() && (fText.at(fPos) == '\'' || fText.at(fPos) == '#'))
                        continue;
                    fail(QStringLiteral("falta un texto después de \"+\""));
                }
                fPos = before;
                break;
            }
            if (text.size() > kMaxString)
                fail(QStringLiteral("texto demasiado largo"));
        }
        return text;
    }

    // Decides the kind by the first character alone and leaves the position just after the value.
    // Whether the kind suits the property is left to LlegeixPropietat.
    tLLValorStream readValue()
    {
        tLLValorStream value;
        const char c = peek();
        if (c == '\'' || c == '#') {
            value.Kind = tLLValorStream::Texte;
            value.Text = readString();
            return value;
        }
        if (c == '[') {
            ++fPos;
            value.Kind = tLLValorStream::Conjunt;
            // The comma between names is optional. At the end of the text the word is empty, which
            // stops the loop.
            while (peek() != ']') {
                const QByteArray name = word();
                if (name.isEmpty() || value.Items.size() > 64)
                    fail(QStringLiteral("conjunto no válido"));
                value.Items << QString::fromLatin1(name);
                if (peek() == ',')
                    ++fPos;
            }
            ++fPos;
            return value;
        }
        if (c == '(') {
            ++fPos;
            value.Kind = tLLValorStream::Llista;
            while (peek() != ')') {
                if (peek() != '\'' && peek() != '#')
                    fail(QStringLiteral("lista no válida"));
                value.Items << readString();
                if (value.Items.size() > kMaxListItems)
                    fail(QStringLiteral("lista demasiado larga"));
            }
            ++fPos;
            return value;
        }
        if (c == '{') {
            ++fPos;
            value.Kind = tLLValorStream::Binari;
            QByteArray hex;
            // peek passes over blanks before each digit, so the wrapped lines of a long block join
            // into one run of hex digits.
            while (peek() != '}') {
                if (fPos >= fText.size() || !std::isxdigit(uchar(fText.at(fPos))))
                    fail(QStringLiteral("bloque binario no válido"));
                hex += fText.at(fPos++);
                // Two digits make a byte, hence twice the byte limit; it is checked while
                // collecting so that an oversized block stops early.
                if (hex.size() > 2 * kMaxBytes)
                    fail(QStringLiteral("bloque binario demasiado largo"));
            }
            ++fPos;
            if (hex.size() % 2)
                fail(QStringLiteral("bloque binario no válido"));
            value.Bytes = QByteArray::fromHex(hex);
            return value;
        }
        if (c == '<')
            fail(QStringLiteral("colecciones no admitidas"));
        if (c == '-' || c == '+' || std::isdigit(uchar(c))) {
            const qsizetype start = fPos;
            ++fPos;
            // A sign inside the number is accepted only right after the exponent letter: 1.5E-3 is
            // one number, while in 1-3 the reading stops before the minus.
            while (fPos < fText.size() && (std::isdigit(uchar(fText.at(fPos))) || fText.at(fPos) == '.'
                                           || fText.at(fPos) == 'E' || fText.at(fPos) == 'e'
                                           || ((fText.at(fPos) == '-' || fText.at(fPos) == '+')
                                               && (fText.at(fPos - 1) == 'E' || fText.at(fPos - 1) == 'e'))))
                ++fPos;
            QByteArray number = fText.mid(start, fPos - start);
            // A one-letter type suffix after the number is passed over and has no effect on the
            // value.
            if (fPos < fText.size() && std::strchr("scd", fText.at(fPos)))
                ++fPos;
            bool ok = false;
            // A dot or an exponent makes it a real: 12 is read as an integer and 12.0 as a real.
            // Integers that do not fit in 64 bits and reals that are not finite are refused.
            if (number.contains('.') || number.contains('E') || number.contains('e')) {
                value.Kind = tLLValorStream::Real;
                value.Float = number.toDouble(&ok);
            } else {
                value.Kind = tLLValorStream::Enter;
                value.Int = number.toLongLong(&ok);
            }
            if (!ok || (value.Kind == tLLValorStream::Real && !std::isfinite(value.Float)))
                fail(QStringLiteral("número no válido"));
            return value;
        }
        const QByteArray name = word();
        if (name.isEmpty())
            fail(QStringLiteral("valor no válido"));
        value.Kind = tLLValorStream::Identificador;
        value.Text = QString::fromLatin1(name);
        return value;
    }

    const QByteArray& fText;
    qsizetype fPos = 0;
    int fComponents = 0;
};

// Of the children of a part, the kept background, band list and group list.
void reparaInforme(tLLInforme& parInforme)
{
    // Reading can leave a part with several backgrounds or lists. The last background wins, and so
    // does the last list that has entries: an empty list beside a stored one with three bands is
    // dropped.
    const QList<tLLFondo*> backgrounds = parInforme.Components<tLLFondo>();
    const QList<tLLBandas*> bandLists = parInforme.Components<tLLBandas>();
    const QList<tLLGrupos*> groupLists = parInforme.Components<tLLGrupos>();
    tLLFondo* background = backgrounds.isEmpty() ? new tLLFondo(&parInforme) : backgrounds.last();
    tLLBandas* bands = nullptr;
    for (tLLBandas* list : bandLists)
        if (list->Count() > 0)
            bands = list;
    // With no filled list, the part's current one is kept if it is still among its children;
    // otherwise a new empty one is made, so the part always ends up with a list.
    if (!bands)
        bands = parInforme.Bandas() && bandLists.contains(parInforme.Bandas()) ? parInforme.Bandas() : new tLLBandas(&parInforme);
    tLLGrupos* groups = nullptr;
    for (tLLGrupos* list : groupLists)
        if (list->Count() > 0)
            groups = list;
    if (!groups)
        groups = parInforme.Grupos() && groupLists.contains(parInforme.Grupos()) ? parInforme.Grupos() : new tLLGrupos(&parInforme);
    // The part must point to the kept objects before the others are deleted, or it would be left
    // with pointers to freed ones.
    parInforme.PosaFills(background, bands, groups);
    for (tLLFondo* other : backgrounds)
        if (other != background)
            delete other;
    for (tLLBandas* other : bandLists)
        if (other != bands)
            delete other;
    for (tLLGrupos* other : groupLists)
        if (other != groups)
            delete other;
}

// Every banded part under parArrel, wherever it stands (a part stored inside a band or
// another part gets its defaults on reading too): repaired, so that storing it again gives
// the same text. A repair may free a nested part along with a list it drops.
void buscaInformes(const QObject& parArrel, QList<QPointer<tLLInforme>>& parParts)
{
    // The components carry no meta-object of their own: qobject_cast cannot tell them apart.
    for (QObject* child : parArrel.children()) {
        if (auto* part = dynamic_cast<tLLInforme*>(child))
            parParts << part;
        buscaInformes(*child, parParts);
    }
}

// Collects all the parts before repairing the first one, because a repair adds and deletes
// children and would disturb the walk over them. A part freed by an earlier repair shows as a null
// pointer and is skipped.
void reparaInformesDins(QObject& parArrel)
{
    QList<QPointer<tLLInforme>> parts;
    buscaInformes(parArrel, parts);
    for (const QPointer<tLLInforme>& part : parts)
        if (part)
            reparaInforme(*part);
}

// Copies a band by writing it as text and reading that into a new band of the target, so
// properties and nested items come along without a copy method per class.
void copiaBandaMembrete(tLLInforme& parInforme, const tLLBanda& parOrigen)
{
    tLLBanda* band = parInforme.AfegeixBanda(tLLTB_MembretePagina);
    TextWriter writer;
    writer.Component(parOrigen);
    TextReader reader(writer.Out);
    reader.ReadInto(*band);
    reparaInformesDins(*band);
    // Set again after the read, since the source's stored type may have replaced the one given on
    // creation.
    band->TipoBanda = tLLTB_MembretePagina;
}

}  // namespace

QByteArray TexteDocumentDefinicio(const tLLComponent& parComponent)
{
    TextWriter writer;
    writer.Component(parComponent);
    return writer.Out;
}

void GuardaDocumentDefinicio(const tLLComponent& parComponent, QIODevice& parStream)
{
    // The text is complete before the device is emptied, so an error while writing out the tree
    // leaves the old content in place.
    const QByteArray text = TexteDocumentDefinicio(parComponent);
    if (auto* buffer = dynamic_cast<QBuffer*>(&parStream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = dynamic_cast<QFileDevice*>(&parStream)) {
        // Resizing does not move the position, hence the seek; emptying first keeps the tail of a
        // longer old document from surviving after a shorter new one.
        file->resize(0);
        file->seek(0);
    }
    if (parStream.write(text) != text.size())
        throw ELLError(QStringLiteral("No se puede guardar el documento: ") + parStream.errorString());
}

bool CarregaDocumentDefinicio(tLLDocument& parDocument, const QByteArray& parText, const QByteArray* parMembretes,
                              bool parBuidaPrimer, QString* parError, const QByteArray* parMembretesRTF)
{
    // Without this the components read are added to those already in the document. The user's
    // filter condition is cleared with them.
    if (parBuidaPrimer) {
        const QList<tLLComponent*> components = parDocument.Components<tLLComponent>();
        for (qsizetype i = components.size() - 1; i >= 0; --i)
            delete components[i];
        parDocument.CondicionFiltroUsuario.clear();
    }
    // A blank text is a success and returns before any letterhead is merged.
    if (parText.trimmed().isEmpty())
        return true;
    bool ok = true;
    try {
        if (parText.size() > kMaxText)
            throw EStorageError(QStringLiteral("Documento demasiado grande"));
        TextReader reader(parText);
        reader.ReadRoot(parDocument);
        reparaInformesDins(parDocument);
    } catch (const EM72Error& error) {
        ok = false;
        if (parError)
            *parError = error.Missatge();
        // The components read before the fault stay, so they are repaired too: the letterheads
        // below add bands to each part and need its lists in order.
        reparaInformesDins(parDocument);
    }
    if (parMembretes)
        AplicaMembretesADocument(parDocument, *parMembretes);
    if (parMembretesRTF)
        AplicaMembretesRTFADocument(parDocument, *parMembretesRTF);
    return ok;
}

// Unlike the loading of a document, this does not empty the target first, and a blank text is a
// fault because the opening "object" is missing.
bool CarregaComponentDefinicio(tLLComponent& parArrel, const QByteArray& parText, QString* parError)
{
    try {
        if (parText.size() > kMaxText)
            throw EStorageError(QStringLiteral("Documento demasiado grande"));
        TextReader reader(parText);
        reader.ReadRoot(parArrel);
        reparaInformesDins(parArrel);
        return true;
    } catch (const EM72Error& error) {
        if (parError)
            *parError = error.Missatge();
        reparaInformesDins(parArrel);
        return false;
    }
}

bool CarregaDocumentDefinicio(tLLDocument& parDocument, QIODevice& parStream, QIODevice* parMembretes,
                              bool parBuidaPrimer, QString* parError)
{
    // Reads one byte more than allowed, so that an oversized text is refused by the size check
    // instead of being cut silently at the limit.
    const QByteArray text = parStream.read(kMaxText + 1);
    QByteArray letterheads;
    if (parMembretes)
        letterheads = parMembretes->read(kMaxText + 1);
    return CarregaDocumentDefinicio(parDocument, text, parMembretes ? &letterheads : nullptr, parBuidaPrimer, parError);
}

void AplicaMembretesRTFADocument(tLLDocument& parDocument, const QByteArray& parMembretesRTF)
{
    // A blank letterhead leaves the texts as they are.
    if (parMembretesRTF.trimmed().isEmpty())
        return;
    for (tLLFusionRTF* merge : parDocument.Components<tLLFusionRTF>())
        for (tLLRTF* text : merge->Textos())
            if (tLLRTF::TeMembrete(text->RTF))
                AplicaMembreteRTF(text->RTF, parMembretesRTF);
}

void AplicaMembretesADocument(tLLDocument& parDocument, const QByteArray& parMembretes)
{
    if (parMembretes.trimmed().isEmpty())
        return;
    // The letterheads are loaded into a temporary document that dies at the end of this function,
    // which is why its bands are copied and not moved. It is loaded without letterheads of its
    // own, so the two functions do not call each other endlessly. If it cannot be read in full,
    // nothing is merged.
    tLLDocument letterheads;
    if (!CarregaDocumentDefinicio(letterheads, parMembretes, nullptr, true))
        return;
    for (tLLInforme* source : letterheads.Parts()) {
        // Guards the access to band 0 below. With two source parts that have bands and three
        // target parts, six bands are added, two to each target.
        if (source->Bandas()->Count() == 0)
            continue;
        for (tLLInforme* target : parDocument.Parts())
            copiaBandaMembrete(*target, *source->Bandas()->fGetBanda(0));
    }
}
