/*
 * Converts payment terms between a list the user can read, such as "30,60,90", and a seven-digit
 * code, and offers this as a dialog with one visible edit. The code holds the number of terms in
 * two digits, the first term in three and the interval in two. Each converter works in both
 * directions, and a list is accepted only if its code reads back as the same numbers. The dialog
 * shows the stored code as a list; on each change ValidaCanviControl converts it back and leaves
 * the code in a second edit and in OpcionsResposta.
 */
#include "M72.AssistentCobro.h"

#include "DialogControlState.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <QRegularExpression>

namespace {

constexpr int cMaximDies = 10;
constexpr int cMaximMesos = 12;
const QString cCodiCap = QStringLiteral("0000000");
const QString cCodiUn = QStringLiteral("0100000");

// The code taken apart: "0303002" is 3 terms, the first at 30, with interval 2.
struct tCodiCobro {
    int Terminis = 0;
    int Primer = 0;
    int Interval = 0;
};

tCodiCobro LlegeixCodi(const QString& parCodi)
{
    return {TexteAEnter(parCodi.mid(0, 2)), TexteAEnter(parCodi.mid(2, 3)), TexteAEnter(parCodi.mid(5, 2))};
}

// Empty when a part needs more digits than its place holds.
QString EscriuCodi(int parTerminis, int parPrimer, int parInterval)
{
    // The places have fixed widths, so a longer number would shift the digits after it and be read
    // back as something else.
    if (parTerminis < 0 || parTerminis > 99 || parPrimer < 0 || parPrimer > 999 || parInterval < 0 || parInterval > 99)
        return {};
    return QString::number(parTerminis).rightJustified(2, u'0') + QString::number(parPrimer).rightJustified(3, u'0')
           + QString::number(parInterval).rightJustified(2, u'0');
}

// Every run of digits is one number; an overlong run counts as no valid number.
QList<qint64> Numeros(const QString& parText)
{
    // What stands between the digits does not matter: "30,60,90", "30/60/90" and "30 60 90" give
    // the same list. A minus sign is a separator too.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QList<qint64> numeros;
    for (auto it = digits.globalMatch(parText); it.hasNext();) {
        const QString run = it.next().captured();
        // Up to nine digits fit an int, which the later casts count on. The -1 is refused as a
        // first number, and further on it breaks the forward step that Interval requires.
        numeros << (run.size() > 9 ? qint64(-1) : run.toLongLong());
    }
    return numeros;
}

QString Llista(const QList<qint64>& parNumeros)
{
    QStringList texts;
    for (qint64 n : parNumeros)
        texts << QString::number(n);
    return texts.join(u',');
}

// The interval of a regular list; none when the steps differ or do not go forward.
std::optional<qint64> Interval(const QList<qint64>& parNumeros)
{
    // Needs at least two numbers; both callers deal with shorter lists first. 30,60,90 gives 30,
    // while 30,60,100 and 60,30 give none.
    const qint64 pas = parNumeros.at(1) - parNumeros.at(0);
    if (pas <= 0)
        return std::nullopt;
    for (int i = 2; i < parNumeros.size(); ++i)
        if (parNumeros.at(i) - parNumeros.at(i - 1) != pas)
            return std::nullopt;
    return pas;
}

// Example: 30,90,150 has step 60, stored as 2 months, which gives "0303002". An empty result means
// that the list has no code.
QString DiesACodi(const QList<qint64>& parNumeros)
{
    if (parNumeros.isEmpty() || parNumeros.size() > cMaximDies || parNumeros.first() < 0)
        return {};
    if (parNumeros.size() == 1)
        return parNumeros.first() >= 1 && parNumeros.first() <= 999 ? EscriuCodi(1, int(parNumeros.first()), 0) : QString();
    const std::optional<qint64> pas = Interval(parNumeros);
    if (!pas)
        return {};
    qint64 interval = *pas;
    // A step of exactly 30 stays 30, which is read back as days with the same result. Longer
    // multiples are divided, so a step of 120 fits the two digits as 4.
    if (interval > 30 && interval % 30 == 0)
        interval /= 30;
    if (parNumeros.first() > 999 || interval > 99)
        return {};
    return EscriuCodi(int(parNumeros.size()), int(parNumeros.first()), int(interval));
}

QString MesosACodi(const QList<qint64>& parNumeros)
{
    if (parNumeros.isEmpty() || parNumeros.size() > cMaximMesos || parNumeros.first() < 1 || parNumeros.first() > 12)
        return {};
    // The first month is stored as the days before it: month 3 gives 60 and the code "0106001".
    // For 1,4,7,10 the code is "0400003".
    if (parNumeros.size() == 1)
        return EscriuCodi(1, int(parNumeros.first()) * 30 - 30, 1);
    const std::optional<qint64> pas = Interval(parNumeros);
    if (!pas || *pas > 99)
        return {};
    return EscriuCodi(int(parNumeros.size()), int(parNumeros.first()) * 30 - 30, int(*pas));
}

// The special lists "0" and "1"; none for any other text.
std::optional<QString> Especial(const QString& parText, tM72SentitCobro parSentit)
{
    // These pairs have to be caught before the general reading, which would turn "0100000" into 0
    // days and "0000000" into month 1.
    if (parSentit == scCodiALlista) {
        if (parText == cCodiCap)
            return QStringLiteral("0");
        if (parText == cCodiUn)
            return QStringLiteral("1");
    } else {
        if (parText == QLatin1String("0"))
            return cCodiCap;
        if (parText == QLatin1String("1"))
            return cCodiUn;
    }
    return std::nullopt;
}

// A list is taken only when the code it gives reads back as the same numbers: a days interval
// of 12 or less, or one that becomes more than 12 months, is read otherwise.
QString LlistaACodi(const QString& parText, QString (*parACodi)(const QList<qint64>&),
                    QString (*parConverteix)(const QString&, tM72SentitCobro))
{
    const QList<qint64> numeros = Numeros(parText);
    const QString codi = parACodi(numeros);
    if (codi.isEmpty())
        return {};
    // Numbers are compared, not texts, so the user's separators play no part. Example: 30,40 gives
    // interval 10, which reads back as 30,330, and the list is refused.
    return Numeros(parConverteix(codi, scCodiALlista)) == numeros ? codi : QString();
}

}  // namespace

QString ConverteixCobroDies(const QString& parText, tM72SentitCobro parSentit)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return {};
    if (const auto especial = Especial(text, parSentit))
        return *especial;
    if (parSentit == scLlistaACodi)
        return LlistaACodi(text, DiesACodi, ConverteixCobroDies);
    const tCodiCobro codi = LlegeixCodi(text);
    // The first term is listed even when the number of terms is 0.
    QList<qint64> llista{codi.Primer};
    // Up to 12 the interval means months of 30 days, above that days: "0401502" gives
    // 15,75,135,195.
    const int interval = codi.Interval <= 12 ? codi.Interval * 30 : codi.Interval;
    for (int i = 1; i < codi.Terminis; ++i)
        llista << llista.last() + interval;
    return Llista(llista);
}

QString ConverteixCobroMesos(const QString& parText, tM72SentitCobro parSentit)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return {};
    if (const auto especial = Especial(text, parSentit))
        return *especial;
    if (parSentit == scLlistaACodi)
        return LlistaACodi(text, MesosACodi, ConverteixCobroMesos);
    const tCodiCobro codi = LlegeixCodi(text);
    // A first term of 360 days or more would fall after month 12. Below that the division rounds
    // down, so 45 days is month 2.
    if (codi.Primer / 30 >= 12)
        return {};
    QList<qint64> llista{codi.Primer / 30 + 1};
    for (int i = 1; i < codi.Terminis; ++i) {
        llista << llista.last() + codi.Interval;
        // One month past 12 voids the whole list. This is also what refuses the list 10,13 when
        // LlistaACodi reads its code back.
        if (llista.last() > 12)
            return {};
    }
    return Llista(llista);
}

tM72LisrDefArrayObjecteFormulari TM72AssistentCobro::DefineixPreguntes(tM72DadesDeThread*,
                                                                       const tM72Opcions& parOpcionsConstants)
{
    // Set before anything else because perTipus reads it when called; the limits keep a stray
    // option within the three kinds.
    fTipus = qBound(0, parOpcionsConstants.fBuscaValorOpcio(cOpcioTipusCobro).toInt(), 2);
    const auto perTipus = [this](int parDies, int parDiesVermell, int parMesos) {
        return fTipus == 0 ? parDies : fTipus == 1 ? parDiesVermell : parMesos;
    };
    tM72LisrDefArrayObjecteFormulari objectes;
    tM72DialegDefObjecteFormulari o;

    o.Tipus = tM72DialegDefTipusObjecteTitol;
    o.Tag = perTipus(5150, 5151, 5152);
    o.Color = fTipus == 1 ? 234 : 358917;
    objectes << o;

    o = {};
    o.Tipus = tM72DialegDefTipusObjecteMarc;
    o.LiniesDinsMarc = 5;
    objectes << o;

    o = {};
    o.Tipus = tM72DialegDefTipusObjecteEdit;
    o.Name = cNomEditorDies;
    o.Tag = perTipus(5155, 5156, 5157);
    o.TipusEdit = tCaracter;
    // Makes ValidaControl call this class's ValidaCanviControl; without it no code would be worked
    // out from the list.
    o.TeValidacioEspecial = true;
    o.AdmetBuit = true;
    const QString codi = parOpcionsConstants.fBuscaValorOpcio(cOpcioCodiCobro).toString();
    o.ValorPredefinit = EsModeMesos() ? ConverteixCobroMesos(codi, scCodiALlista) : ConverteixCobroDies(codi, scCodiALlista);
    objectes << o;

    o = {};
    o.Tipus = tM72DialegDefTipusObjecteLabel;
    o.Tag = perTipus(5160, 5160, 5161);
    objectes << o;

    // o is not reset here, so this object is still a label and only its text and place change.
    o.Tag = perTipus(5165, 5165, 5167);
    o.CoordenadaX = 356;
    o.JuntAmbObjecteAnterior = true;
    objectes << o;

    o = {};
    o.Tipus = tM72DialegDefTipusObjecteLabel;
    objectes << o;

    o.Tag = perTipus(5166, 5166, 5168);
    o.CoordenadaX = 458;
    o.JuntAmbObjecteAnterior = true;
    objectes << o;

    o = {};
    o.Tipus = tM72DialegDefTipusObjecteEdit;
    o.Name = cNomResultatCobro;
    o.TipusEdit = tCaracter;
    o.AdmetBuit = true;
    // A condition that cannot hold keeps the edit out of sight. It must still be in the dialog,
    // since AplicaOpcionsAControls writes only to controls that it finds by name.
    o.FormulaVisible = QStringLiteral("(1=2)");
    objectes << o;
    return objectes;
}

bool TM72AssistentCobro::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                            const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                                            QString& parMissatge)
{
    // Runs for every control, and its result stands for all but the list edit, where the
    // conversion alone decides.
    const bool heretat = tM72TrarDef::ValidaCanviControl(parControl, parThread, parOpcions, parOpcionsResposta, parMissatge);
    if (parControl.Classe != tM72ClasseControl::Edit || parControl.Nom.compare(cNomEditorDies, Qt::CaseInsensitive) != 0)
        return heretat;
    const QString llista = parControl.Text.trimmed();
    bool valid = true;
    QString codi;
    // An empty list is valid and means the same code as "0".
    if (llista.isEmpty())
        codi = cCodiCap;
    else {
        codi = (EsModeMesos() ? ConverteixCobroMesos(llista, scLlistaACodi) : ConverteixCobroDies(llista, scLlistaACodi)).trimmed();
        valid = !codi.isEmpty();
        if (!valid)
            if (tM72GLOB* glob = GLOB(); glob && glob->Idioma)
                parMissatge = glob->Idioma->LlegeixText(EsModeMesos() ? 5171 : 5170);
    }
    // Stored for a wrong list too, as an empty code, so that the code of an earlier list does not
    // remain. The reply goes to the dialog's controls, while OpcionsResposta outlasts this call.
    parOpcionsResposta.fPosaValorOpcio(cNomResultatCobro, codi);
    OpcionsResposta.fPosaValorOpcio(cNomResultatCobro, codi);
    return valid;
}

void TM72AssistentCobro::ExecutaProces(tM72ParemetresProces& parParametres)
{
    // Nothing is left to do: the code was already placed in OpcionsResposta when the list was
    // validated.
    parParametres.Resultat = rp_Ok;
}
