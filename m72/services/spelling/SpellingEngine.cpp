/*
 * Finds the misspelt and repeated words of a text, keeps the checker's settings as XML and walks
 * through the findings one at a time. Errades cuts the text into words, drops what the options
 * exempt and asks Correcta, which consults the session's ignored words, the user dictionary and
 * then the hunspell dictionaries. tM72ControladorCorreccio holds no text: it reads it through one
 * callback and changes it through another, so after an action it asks Errades again. Actions
 * record a step, move the position and call Seguent; Undo takes the steps back in reverse order.
 */
#include "SpellingEngine.h"

#include "M72.Defs.Errors.h"

#include <QDomElement>

namespace {

constexpr auto cVersio = "40.A";

bool esLletraParaula(const QString& t, qsizetype i)
{
    const QChar c = t.at(i);
    if (c.isLetterOrNumber())
        return true;
    // "l'home", "col·legi": an apostrophe or a middle dot between letters is part of the word.
    if ((c == u'\'' || c == QChar(0x2019) || c == QChar(0x00B7)) && i > 0 && i + 1 < t.size())
        return t.at(i - 1).isLetter() && t.at(i + 1).isLetter();
    return false;
}

bool totMajuscules(const QString& p)
{
    bool lletra = false;
    for (const QChar c : p)
        if (c.isLetter()) {
            lletra = true;
            if (!c.isUpper())
                return false;
        }
    return lletra;
}

bool ambNumeros(const QString& p)
{
    return std::any_of(p.begin(), p.end(), [](QChar c) { return c.isDigit(); });
}

// The blank-free run around a place, for internet addresses (a view into t, asked of every word).
QStringView tros(const QString& t, qsizetype i, qsizetype& parInici, qsizetype& parFi)
{
    parInici = i;
    while (parInici > 0 && !t.at(parInici - 1).isSpace())
        --parInici;
    parFi = i;
    while (parFi < t.size() && !t.at(parFi).isSpace())
        ++parFi;
    return QStringView(t).mid(parInici, parFi - parInici);
}

bool esAdrecaInternet(QStringView parTros)
{
    return parTros.contains(QLatin1String("://")) || parTros.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
           || parTros.contains(u'@');
}

}  // namespace

tM72MotorOrtografic::tM72MotorOrtografic() : Opcions(OpcionsPerDefecte()) {}
tM72MotorOrtografic::~tM72MotorOrtografic() = default;

tM72OpcionsOrtografiques tM72MotorOrtografic::OpcionsPerDefecte()
{
    tM72OpcionsOrtografiques o;
    for (int i : {soLiveSpelling, soNumbers, soHTML, soInternet, soAbbreviations, soPrimaryOnly})
        o.set(i);
    return o;
}

tM72DiccionariUsuari* tM72MotorOrtografic::DiccionariUsuariActiu()
{
    // Created on first need, so the callback can be set after the engine is built. Carrega runs
    // once per creation; if the callback gives no dictionary, the next call asks again.
    if (!fDiccionariUsuari && OnCreaDiccionariUsuari) {
        fDiccionariUsuari = OnCreaDiccionariUsuari();
        if (fDiccionariUsuari)
            fDiccionariUsuari->Carrega();
    }
    return fDiccionariUsuari.get();
}

void tM72MotorOrtografic::BuidaDiccionarisUsuari()
{
    // Save is not called here, so pending changes have to be saved before. The next
    // DiccionariUsuariActiu creates and loads a new dictionary.
    fDiccionariUsuari.reset();
}

const tM72Hunspell* tM72MotorOrtografic::Hunspell(const QString& parFitxer)
{
    // The pairs opened are those of one folder: a file of the same name elsewhere is another
    // dictionary, with other answers.
    if (fCarpetaHunspells != CarpetaDiccionaris) {
        fHunspells.clear();
        fCarpetaHunspells = CarpetaDiccionaris;
    }
    auto trobat = fHunspells.find(parFitxer);
    if (trobat != fHunspells.end())
        return trobat->second.get();
    std::unique_ptr<tM72Hunspell> nou;
    if (auto diccionari = LlegeixDiccionariPrincipal(CarpetaDiccionaris, parFitxer)) {
        try {
            nou = std::make_unique<tM72Hunspell>(*diccionari);
        } catch (const EM72Error&) {
            // A dictionary whose files went missing checks nothing.
        }
    }
    // A null result is stored as well, so a dictionary that cannot be opened is not tried again
    // for each word, only after the folder changes.
    return fHunspells.emplace(parFitxer, std::move(nou)).first->second.get();
}

QString tM72MotorOrtografic::TitolPrimerDiccionari()
{
    if (DiccionarisPrincipals.isEmpty())
        return {};
    const auto diccionari = LlegeixDiccionariPrincipal(CarpetaDiccionaris, DiccionarisPrincipals.first());
    return diccionari ? diccionari->Titol : QString();
}

// Earlier sources win over later ones: a word ignored in the session is right even if excluded,
// and an excluded or auto-correct word is wrong even if it was also added. Among the main
// dictionaries one acceptance is enough.
bool tM72MotorOrtografic::Correcta(const QString& parParaula)
{
    if (!IgnoradesSessio.isEmpty() && IgnoradesSessio.contains(parParaula.toLower()))
        return true;
    if (tM72DiccionariUsuari* usuari = DiccionariUsuariActiu()) {
        if (usuari->EsExclosa(parParaula) || usuari->EsAutoCorreccio(parParaula))
            return false;
        if (usuari->EsAfegida(parParaula))
            return true;
    }
    bool algun = false;
    for (const QString& fitxer : DiccionarisPrincipals) {
        if (const tM72Hunspell* h = Hunspell(fitxer)) {
            algun = true;
            if (h->Correcta(parParaula))
                return true;
        }
        if (Opcions.test(soPrimaryOnly))
            break;
    }
    // Without a dictionary that opens nothing is wrong.
    return !algun;
}

QStringList tM72MotorOrtografic::Suggeriments(const QString& parParaula)
{
    QStringList suggeriments;
    if (tM72DiccionariUsuari* usuari = DiccionariUsuariActiu()) {
        const QString substitut = usuari->AutoCorreccio(parParaula);
        if (!substitut.isEmpty())
            suggeriments << substitut;
    }
    for (const QString& fitxer : DiccionarisPrincipals) {
        if (const tM72Hunspell* h = Hunspell(fitxer))
            for (const QString& s : h->Suggeriments(parParaula))
                if (!suggeriments.contains(s))
                    suggeriments << s;
        if (Opcions.test(soPrimaryOnly))
            break;
    }
    return suggeriments;
}

// Scans from the start of the text whatever parDes is, because quoted lines, tags and the previous
// word depend on what comes before; parDes only holds back findings that begin earlier. The last
// word and its end are remembered for the repetition test.
QList<tM72ParaulaErronia> tM72MotorOrtografic::Errades(const QString& t, int parDes)
{
    QList<tM72ParaulaErronia> errades;
    QString anterior;
    qsizetype fiAnterior = -1;
    qsizetype i = 0;
    bool iniciLinia = true;
    while (i < t.size()) {
        if (t.at(i) == u'\n') {
            iniciLinia = true;
            anterior.clear();
            ++i;
            continue;
        }
        // A line that starts with a quote character is skipped whole.
        if (iniciLinia && Opcions.test(soQuoted) && !QuoteChars.isEmpty()) {
            qsizetype j = i;
            while (j < t.size() && (t.at(j) == u' ' || t.at(j) == u'\t'))
                ++j;
            if (j < t.size() && QuoteChars.contains(t.at(j))) {
                while (i < t.size() && t.at(i) != u'\n')
                    ++i;
                continue;
            }
        }
        iniciLinia = false;
        if (Opcions.test(soHTML) && t.at(i) == u'<') {
            const qsizetype fi = t.indexOf(u'>', i);
            if (fi > i) {
                i = fi + 1;
                anterior.clear();
                continue;
            }
        }
        if (!esLletraParaula(t, i)) {
            // Blanks keep the previous word, other signs forget it: "the the" is a repetition,
            // "the, the" is not.
            if (!t.at(i).isSpace())
                anterior.clear();
            ++i;
            continue;
        }
        const qsizetype inici = i;
        while (i < t.size() && esLletraParaula(t, i))
            ++i;
        const QString paraula = t.mid(inici, i - inici);
        qsizetype trosInici = 0, trosFi = 0;
        // The test looks at the whole blank-free run around the word, so the name before an @ is
        // already recognised, and scanning resumes after the run instead of inside it.
        if (Opcions.test(soInternet) && esAdrecaInternet(tros(t, inici, trosInici, trosFi))) {
            i = trosFi;
            anterior.clear();
            continue;
        }
        const QString abansParaula = anterior;
        const qsizetype fiAbans = fiAnterior;
        // Set before the parDes test, so that a word from parDes on is still compared with the one
        // just ahead of it.
        anterior = paraula;
        fiAnterior = i;
        if (inici < parDes)
            continue;
        // Tested before the exemptions below, so a doubled word in capitals is reported even with
        // soUpcase. Words with digits are left out: "10 10" is no repetition.
        if (Opcions.test(soRepeated) && !abansParaula.isEmpty()
            && abansParaula.compare(paraula, Qt::CaseInsensitive) == 0 && !ambNumeros(paraula)) {
            tM72ParaulaErronia e;
            e.Posicio = int(inici);
            e.Llargada = int(i - inici);
            e.Paraula = paraula;
            e.Repetida = true;
            // The end of the first occurrence, not its start: in "the the cat" it is 3, the second
            // "the" is at 4, and RepeatDelete cuts from 3 to 7, leaving "the cat".
            e.PosicioRepeticio = int(fiAbans);
            errades << e;
            continue;
        }
        if (std::none_of(paraula.begin(), paraula.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        if (Opcions.test(soNumbers) && ambNumeros(paraula))
            continue;
        if (Opcions.test(soUpcase) && totMajuscules(paraula))
            continue;
        // Up to four characters right before a period pass as an abbreviation: "etc." is not
        // looked up, "aprox." is.
        if (Opcions.test(soAbbreviations) && i < t.size() && t.at(i) == u'.' && paraula.size() <= 4)
            continue;
        if (!Correcta(paraula)) {
            tM72ParaulaErronia e;
            e.Posicio = int(inici);
            e.Llargada = int(i - inici);
            e.Paraula = paraula;
            errades << e;
        }
    }
    return errades;
}

// ---- The stored configuration

bool AplicaDocumentConfiguracio(const QDomDocument& parDocument, tM72MotorOrtografic& parMotor)
{
    const QDomElement arrel = parDocument.documentElement();
    if (arrel.isNull() || arrel.tagName() != QLatin1String("cfg_m72spel"))
        return false;
    const QString versio = arrel.firstChildElement(QStringLiteral("version")).text().trimmed();
    // The refusals come before the first change, so on false the engine keeps its settings. The
    // version is compared as text, character by character: "40.A" is read, "40.B" is refused.
    if (versio.isEmpty() || versio > QLatin1String(cVersio))
        return false;
    if (arrel.firstChildElement(QStringLiteral("_FirstRun")).text().trimmed() != QLatin1String("+"))
        return false;
    auto text = [&](const QString& parNom) { return arrel.firstChildElement(parNom).text(); };
    parMotor.BuidaDiccionarisUsuari();
    parMotor.DiccionarisPrincipals.clear();
    const int compte = text(QStringLiteral("_Main_count")).trimmed().toInt();
    for (int i = 0; i < compte; ++i) {
        const QString nom = text(QStringLiteral("_Main_") + QString::number(i)).trimmed();
        if (!nom.isEmpty())
            parMotor.DiccionarisPrincipals << nom;
    }
    if (parMotor.DiccionarisPrincipals.isEmpty())
        parMotor.DiccionarisPrincipals << QStringLiteral("M72SPEL1.ADM");
    // Cleared first because an option is on only with "+"; one that is missing from the document
    // ends up off, not at its default.
    parMotor.Opcions.reset();
    for (int i = 0; i < cNumOpcionsOrtografiques; ++i)
        if (text(u'_' + NomsOpcionsOrtografiques().at(i)).trimmed() == QLatin1String("+"))
            parMotor.Opcions.set(i);
    bool ok = false;
    const int x = text(QStringLiteral("_DialogX")).trimmed().toInt(&ok);
    if (ok)
        parMotor.DialogX = x;
    const int y = text(QStringLiteral("_DialogY")).trimmed().toInt(&ok);
    if (ok)
        parMotor.DialogY = y;
    parMotor.QuoteChars = text(QStringLiteral("_QuoteChars"));
    return true;
}

QDomDocument DocumentConfiguracio(const tM72MotorOrtografic& parMotor)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement arrel = document.createElement(QStringLiteral("cfg_m72spel"));
    document.appendChild(arrel);
    auto afegeix = [&](const QString& parNom, const QString& parValor) {
        QDomElement e = document.createElement(parNom);
        e.appendChild(document.createTextNode(parValor));
        arrel.appendChild(e);
    };
    afegeix(QStringLiteral("version"), QLatin1String(cVersio));
    // Needed for reading back: AplicaDocumentConfiguracio refuses a document without this "+".
    afegeix(QStringLiteral("_FirstRun"), QStringLiteral("+"));
    afegeix(QStringLiteral("_Main_count"), QString::number(parMotor.DiccionarisPrincipals.size()));
    for (int i = 0; i < parMotor.DiccionarisPrincipals.size(); ++i)
        afegeix(QStringLiteral("_Main_") + QString::number(i), parMotor.DiccionarisPrincipals.at(i));
    for (int i = 0; i < cNumOpcionsOrtografiques; ++i)
        afegeix(u'_' + NomsOpcionsOrtografiques().at(i), parMotor.Opcions.test(i) ? QStringLiteral("+") : QStringLiteral("-"));
    afegeix(QStringLiteral("_DialogX"), QString::number(parMotor.DialogX));
    afegeix(QStringLiteral("_DialogY"), QString::number(parMotor.DialogY));
    afegeix(QStringLiteral("_QuoteChars"), parMotor.QuoteChars);
    return document;
}

// ---- One check

tM72ControladorCorreccio::tM72ControladorCorreccio(tM72MotorOrtografic& parMotor, std::function<QString()> parText,
                                                   std::function<void(int, int, const QString&)> parSubstitueix)
    : fMotor(parMotor), fText(std::move(parText)), fSubstitueix(std::move(parSubstitueix))
{
}

// Searches the text again each time, since replacements shift everything after them. Once nothing
// is found, fAcabat makes further calls answer false until Undo lifts it; fActual then still holds
// the last finding.
bool tM72ControladorCorreccio::Seguent()
{
    if (fAcabat)
        return false;
    const QList<tM72ParaulaErronia> errades = fMotor.Errades(fText(), fPosicio);
    if (errades.isEmpty()) {
        fAcabat = true;
        return false;
    }
    fActual = errades.first();
    fPosicio = fActual.Posicio;
    return true;
}

QString tM72ControladorCorreccio::Linia() const
{
    const QString text = fText();
    // The search starts one before the word; qMax keeps that from becoming -1, which lastIndexOf
    // takes as the last character of the text. When no break is found, -1 + 1 = 0 is the start of
    // the first line.
    const qsizetype inici = text.lastIndexOf(u'\n', qMax(0, fActual.Posicio - 1)) + 1;
    qsizetype fi = text.indexOf(u'\n', fActual.Posicio);
    if (fi < 0)
        fi = text.size();
    return text.mid(inici, fi - inici);
}

int tM72ControladorCorreccio::PosicioALinia() const
{
    const QString text = fText();
    return fActual.Posicio - int(text.lastIndexOf(u'\n', qMax(0, fActual.Posicio - 1)) + 1);
}

QString tM72ControladorCorreccio::TextReportat() const
{
    return fActual.Repetida ? fActual.Paraula + u' ' + fActual.Paraula : fActual.Paraula;
}

QStringList tM72ControladorCorreccio::Suggest()
{
    return fMotor.Suggeriments(fActual.Paraula);
}

void tM72ControladorCorreccio::Substitueix(int parPosicio, int parLlargada, const QString& parNou, tPas& parPas)
{
    // The old text is read before fSubstitueix overwrites it; the step then holds what Undo needs,
    // the old text and the length of the new one.
    parPas.Anterior = fText().mid(parPosicio, parLlargada);
    parPas.Llargada = int(parNou.size());
    fSubstitueix(parPosicio, parLlargada, parNou);
}

void tM72ControladorCorreccio::Ignore()
{
    fDesfer << tPas{fActual.Posicio};
    fPosicio = fActual.Posicio + fActual.Llargada;
    Seguent();
}

void tM72ControladorCorreccio::IgnoreAll()
{
    tPas pas{fActual.Posicio};
    // Stored in lower case, the form Correcta looks up, and kept in the step so that Undo can
    // remove the same entry.
    pas.Ignorada = fActual.Paraula.toLower();
    fMotor.IgnoradesSessio.insert(pas.Ignorada);
    fDesfer << pas;
    fPosicio = fActual.Posicio + fActual.Llargada;
    Seguent();
}

void tM72ControladorCorreccio::Add()
{
    tPas pas{fActual.Posicio};
    // The word goes into the step only if the list changed, so Undo does not remove one that was
    // there before. Without a user dictionary the check just moves on.
    if (tM72DiccionariUsuari* usuari = fMotor.DiccionariUsuariActiu())
        if (usuari->AfegeixParaula(fActual.Paraula))
            pas.Afegida = fActual.Paraula;
    fDesfer << pas;
    fPosicio = fActual.Posicio + fActual.Llargada;
    Seguent();
}

void tM72ControladorCorreccio::Change(const QString& parNou)
{
    tPas pas{fActual.Posicio};
    Substitueix(fActual.Posicio, fActual.Llargada, parNou, pas);
    fDesfer << pas;
    fPosicio = fActual.Posicio + int(parNou.size());
    Seguent();
}

void tM72ControladorCorreccio::ChangeAll(const QString& parNou)
{
    const QString paraula = fActual.Paraula;
    tPas pas{fActual.Posicio};
    Substitueix(fActual.Posicio, fActual.Llargada, parNou, pas);
    fDesfer << pas;
    fPosicio = fActual.Posicio + int(parNou.size());
    // The later occurrences of the word change too (they are not undone one by one).
    for (;;) {
        // Each change moves what follows, so the findings are computed anew from behind the last
        // replacement; that also ends the loop when parNou is itself a wrong word. The match is
        // case-sensitive.
        const QList<tM72ParaulaErronia> errades = fMotor.Errades(fText(), fPosicio);
        auto igual = std::find_if(errades.begin(), errades.end(), [&](const tM72ParaulaErronia& e) {
            return !e.Repetida && e.Paraula == paraula;
        });
        if (igual == errades.end())
            break;
        fSubstitueix(igual->Posicio, igual->Llargada, parNou);
        fPosicio = igual->Posicio + int(parNou.size());
    }
    // Back to just after the first replacement, as the loop ran past other findings that still
    // have to be shown.
    fPosicio = pas.Posicio + int(parNou.size());
    Seguent();
}

void tM72ControladorCorreccio::AutoCorrect(const QString& parNou)
{
    // The pair serves later occurrences, for which Correcta consults the user dictionary and
    // Suggeriments puts the stored replacement first; Change deals with the present one.
    if (tM72DiccionariUsuari* usuari = fMotor.DiccionariUsuariActiu())
        usuari->AfegeixAutoCorreccio(fActual.Paraula, parNou);
    Change(parNou);
}

void tM72ControladorCorreccio::ChangeLine(const QString& parNou)
{
    const int inici = fActual.Posicio - PosicioALinia();
    tPas pas{inici};
    Substitueix(inici, int(Linia().size()), parNou, pas);
    fDesfer << pas;
    // Back to the start of the line, so that the new text is checked too.
    fPosicio = inici;
    Seguent();
}

void tM72ControladorCorreccio::RepeatIgnore()
{
    Ignore();
}

void tM72ControladorCorreccio::RepeatDelete()
{
    tPas pas{fActual.PosicioRepeticio};
    const int fi = fActual.Posicio + fActual.Llargada;
    Substitueix(fActual.PosicioRepeticio, fi - fActual.PosicioRepeticio, QString(), pas);
    fDesfer << pas;
    fPosicio = fActual.PosicioRepeticio;
    Seguent();
}

void tM72ControladorCorreccio::Undo()
{
    if (fDesfer.isEmpty())
        return;
    const tPas pas = fDesfer.takeLast();
    // Steps that changed no text have a null Anterior and length 0 and are passed over. A deletion
    // also has length 0, but its old text is not null, so it is put back.
    if (!pas.Anterior.isNull() || pas.Llargada > 0)
        fSubstitueix(pas.Posicio, pas.Llargada, pas.Anterior);
    if (!pas.Afegida.isEmpty())
        if (tM72DiccionariUsuari* usuari = fMotor.DiccionariUsuariActiu())
            usuari->TreuParaula(pas.Afegida);
    if (!pas.Ignorada.isEmpty())
        fMotor.IgnoradesSessio.remove(pas.Ignorada);
    // Lifted so that Undo also works after the end was reached; the search then resumes where the
    // step was taken.
    fAcabat = false;
    fPosicio = pas.Posicio;
    Seguent();
}
