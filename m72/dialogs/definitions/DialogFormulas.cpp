// The formulas of DialogAnswers.h.

#include "DialogAnswers.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <QRegularExpression>

namespace {

// Truth values enter the formula as comparisons, which the evaluator works out like the rest of
// the text. The parentheses keep them whole beside other operators.
QString Cert(bool parValor)
{
    return parValor ? QStringLiteral("(1=1)") : QStringLiteral("(1=2)");
}

// Makes a quoted text literal. Inner apostrophes are removed, as one would end the literal early:
// D'Or becomes 'DOr'.
QString Cometes(QString parText)
{
    return QStringLiteral("'") + parText.remove(u'\'') + QStringLiteral("'");
}

// Gives the formula text that replaces one reference. parSufix must be an entry of cSufixos, in
// lower case; whatever no test catches ends in the last payroll query, so a new suffix needs its
// own branch before that.
QString ValorReferencia(const QString& parSufix, const tM72EstatControl& parControl, tM72DadesDeThread* parThread)
{
    // The text becomes an integer before it is joined to a query, so the SQL receives only digits
    // and perhaps a sign, never the typed text.
    const QString numero = QString::number(TexteAEnter(parControl.Text));
    // A blank control asks the database nothing and takes the neutral value directly.
    const bool buit = parControl.Text.trimmed().isEmpty();
    if (parSufix == QLatin1String(".text")) {
        // Combos give the displayed text, or '' with nothing selected; other controls give their
        // unformatted text.
        if (parControl.Classe == tM72ClasseControl::Combo)
            return Cometes(parControl.ItemIndex < 0 ? QString() : parControl.TextMostrat);
        return Cometes(parControl.Text);
    }
    if (parSufix == QLatin1String(".enabled"))
        return Cert(parControl.Enabled);
    if (parSufix == QLatin1String(".visible"))
        return Cert(parControl.Visible);
    if (parSufix == QLatin1String(".itemindex"))
        return QString::number(parControl.ItemIndex);
    if (parSufix == QLatin1String(".checked"))
        return Cert(parControl.Checked);
    if (parSufix == QLatin1String(".ejercicio"))
        return QString::number(parControl.Any);
    if (parSufix == QLatin1String(".textodescripcion"))
        return parControl.TexteDescripcio;
    if (parSufix == QLatin1String(".pyemp_dep")) {
        // No answer counts as 0, which keeps a numeric comparison in the formula valid.
        const auto valor = buit ? std::nullopt
                                : ValorNomina(parThread, QStringLiteral("SELECT E_NUM_DEP FROM PYEMP WHERE E_NUMERO=") + numero);
        return valor ? QString::number(valor->toInt()) : QStringLiteral("0");
    }
    if (parSufix == QLatin1String(".pyemp_eclave111")) {
        const auto valor = buit ? std::nullopt
                                : ValorNomina(parThread, QStringLiteral("SELECT E_CLAVE111 FROM PYEMP WHERE E_NUMERO=") + numero);
        // Lower-cased, so formulas have to compare with lower-case letters; 't' is the neutral
        // value.
        return Cometes(valor ? valor->toString().toLower() : QStringLiteral("t"));
    }
    // ".pytra_tsexo"
    const auto valor = buit ? std::nullopt
                            : ValorNomina(parThread, QStringLiteral("SELECT T_SEXO FROM PYTRA WHERE (T_NUMVAR=999) AND (T_NUMERO=")
                                                         + numero + QStringLiteral(")"));
    return Cometes(valor ? valor->toString().toLower() : QStringLiteral("m"));
}

// The description reference goes first so that ".text" never matches inside it.
const QStringList cSufixos = {
    QStringLiteral(".textodescripcion"), QStringLiteral(".text"),         QStringLiteral(".enabled"),
    QStringLiteral(".visible"),          QStringLiteral(".itemindex"),    QStringLiteral(".checked"),
    QStringLiteral(".ejercicio"),        QStringLiteral(".pyemp_dep"),    QStringLiteral(".pyemp_eclave111"),
    QStringLiteral(".pytra_tsexo"),
};

// Stricter than toBool(): a numeric result such as 1 does not count as true. Alternatives of the
// document name need a real comparison, whereas the enabled and visible formulas accept whatever
// toBool() takes as true.
bool ResultatCert(const QVariant& parValor)
{
    return parValor.typeId() == QMetaType::Bool && parValor.toBool();
}

// Writes a change formula's result into the field that the target's class uses, and marks the
// record for the window. Classes without a case are left unchanged and unmarked.
void EscriuResultat(tM72EstatControl& parDesti, const QVariant& parValor)
{
    const bool numeric = parValor.typeId() == QMetaType::Int || parValor.typeId() == QMetaType::Double;
    switch (parDesti.Classe) {
    case tM72ClasseControl::Label:
    case tM72ClasseControl::Descripcio:
        // A number for a label or description is the number of a language text. A result of 12
        // sets Tag to 12 and loads text 12, or leaves the text empty when no language is
        // available. Other result types are shown as text.
        if (numeric) {
            parDesti.Tag = parValor.toInt();
            tM72GLOB* glob = GLOB();
            parDesti.Text = glob && glob->Idioma ? glob->Idioma->LlegeixText(parDesti.Tag) : QString();
        } else {
            parDesti.Text = parValor.toString();
        }
        break;
    case tM72ClasseControl::Edit:
    case tM72ClasseControl::EditCondicions:
    case tM72ClasseControl::EditFormules:
    case tM72ClasseControl::Preg:
        // Booleans are spelled out here because QVariant would write them in lower case.
        parDesti.Text = parValor.typeId() == QMetaType::Bool ? (parValor.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                              : parValor.toString();
        // The summary and the question answers prefer TextMostrat, so an old shown text would hide
        // the new value.
        parDesti.TextMostrat.clear();
        break;
    case tM72ClasseControl::RadioGroup:
    case tM72ClasseControl::Combo:
    case tM72ClasseControl::ComboDiscs:
        // The result is an item index, not an answer value. Text that is no number converts to 0
        // and selects the first item.
        parDesti.ItemIndex = parValor.toInt();
        break;
    case tM72ClasseControl::CheckBox:
        parDesti.Checked = parValor.toBool();
        break;
    default:
        return;
    }
    parDesti.Canviat = true;
}

}  // namespace

// Missing thread, closed connection, empty result and failed query all end in nullopt, so
// ValorReferencia needs a single fallback for each payroll reference.
std::optional<QVariant> ValorNomina(tM72DadesDeThread* parThread, const QString& parSQL)
{
    if (!parThread)
        return std::nullopt;
    try {
        DbConnection& connexio = parThread->ConnexioEmpresa();
        // No attempt to connect is made here; a formula is evaluated without payroll data instead.
        if (!connexio.Connected())
            return std::nullopt;
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(parSQL, &connexio, valors);
        if (valors.isEmpty())
            return std::nullopt;
        return valors.first();
    } catch (const std::exception&) {
        // The reference falls back to its neutral value.
        return std::nullopt;
    }
}


// Works in two passes: first the "name.suffix" references of objects that have a control, then the
// constants. Each replacement acts on the text left by the previous ones, so the order of
// parObjectes and cSufixos counts.
QString SubstitueixReferencies(const QString& parFormula, const tM72EstatDialeg& parEstat,
                               const tM72LisrDefArrayObjecteFormulari& parObjectes, tM72DadesDeThread* parThread)
{
    QString text = parFormula;
    for (const tM72DialegDefObjecteFormulari& objecte : parObjectes) {
        if (objecte.Name.isEmpty())
            continue;
        const tM72EstatControl* control = parEstat.Control(objecte.Name);
        if (!control)
            continue;
        for (const QString& sufix : cSufixos) {
            const QString referencia = objecte.Name + sufix;
            // A cheap search first, since most pairs of name and suffix don't occur and a pattern
            // is costly to build.
            if (!text.contains(referencia, Qt::CaseInsensitive))
                continue;
            // Whole names only: "Q.text" is no reference inside "QQ.text".
            const QRegularExpression patro(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(referencia)
                                               + QStringLiteral("(?![A-Za-z0-9_])"),
                                           QRegularExpression::CaseInsensitiveOption);
            // The plain search also hits inside longer names. Checking the pattern here avoids
            // calling ValorReferencia, and perhaps querying the database, for a reference that
            // isn't there.
            if (!patro.match(text).hasMatch())
                continue;
            text.replace(patro, ValorReferencia(sufix, *control, parThread).replace(u'\\', QStringLiteral("\\\\")));
        }
    }
    for (const tM72DialegDefObjecteFormulari& objecte : parObjectes) {
        // Only constants with a string value, and with no control of the same name, are put in,
        // without added quotes. With TOPE set to "5" and the index of A at 7, "A.itemindex>TOPE"
        // has become "7>TOPE" after the first pass and ends as "7>5".
        if (objecte.Tipus != tM72DialegDefTipusObjecteValorConstant || objecte.Name.isEmpty()
            || parEstat.Control(objecte.Name) || objecte.ValorPredefinit.typeId() != QMetaType::QString)
            continue;
        text.replace(objecte.Name, objecte.ValorPredefinit.toString(), Qt::CaseInsensitive);
    }
    return text;
}

// parResultat is assigned only on success, so after false it still holds its earlier content;
// callers must test the return value before reading it.
bool AvaluaFormula(const QString& parFormula, const tM72EstatDialeg& parEstat,
                   const tM72LisrDefArrayObjecteFormulari& parObjectes, tM72DadesDeThread* parThread, QVariant& parResultat)
{
    if (parFormula.trimmed().isEmpty())
        return false;
    const QString text = SubstitueixReferencies(parFormula, parEstat, parObjectes, parThread);
    try {
        // The order is fixed: Compila returns the handle that Avalua computes and Resultat reads.
        // A new evaluator per call means that no formula sees what another one left behind.
        tLLAvaluador avaluador;
        const int n = avaluador.Compila(text);
        avaluador.Avalua(n);
        parResultat = avaluador.Resultat(n);
        return true;
    } catch (const std::exception&) {
        // A formula that fails has no effect.
        return false;
    }
}

// A single pass in definition order. Formulas see the states already changed by earlier objects,
// but an earlier object is not evaluated again when a later one changes. The objects are not const
// because the chosen document name is stored in them.
void AplicaFormules(tM72EstatDialeg& parEstat, tM72LisrDefArrayObjecteFormulari& parObjectes,
                    const QString& parNomCanviat, tM72DadesDeThread* parThread)
{
    for (tM72DialegDefObjecteFormulari& objecte : parObjectes) {
        QVariant resultat;
        // A formula that is blank or fails leaves the control as it was, neither enabled nor
        // disabled.
        if (!objecte.FormulaEnabled.trimmed().isEmpty()
            && AvaluaFormula(objecte.FormulaEnabled, parEstat, parObjectes, parThread, resultat)) {
            const bool enabled = resultat.toBool();
            // A label object changes only its own record; other objects also carry along the
            // generated label that points to them.
            if (objecte.Tipus == tM72DialegDefTipusObjecteLabel) {
                if (!objecte.Name.trimmed().isEmpty())
                    if (tM72EstatControl* etiqueta = parEstat.Control(objecte.Name))
                        etiqueta->Enabled = enabled;
            } else if (tM72EstatControl* control = parEstat.Control(objecte.Name); control && !objecte.Name.isEmpty()) {
                // Focused still tells where the focus is, so the request is noted while the
                // control is being disabled. The plus sign before the name distinguishes "the one
                // after this" from the control itself.
                if (!enabled && control->Focused)
                    parEstat.ControlAEnfocar = QStringLiteral("+") + control->Nom;  // the next one in tab order
                control->Enabled = enabled;
                if (tM72EstatControl* etiqueta = parEstat.EtiquetaDe(control->Nom))
                    etiqueta->Enabled = enabled;
            }
        }
        if (!objecte.FormulaVisible.trimmed().isEmpty() && !objecte.Name.isEmpty()
            && AvaluaFormula(objecte.FormulaVisible, parEstat, parObjectes, parThread, resultat)) {
            const bool visible = resultat.toBool();
            tM72EstatControl* control = parEstat.Control(objecte.Name);
            // Only a real change sets CalRedisposar, so evaluating the same state again asks for
            // no new layout.
            if (control && control->Visible != visible) {
                control->Visible = visible;
                if (tM72EstatControl* etiqueta = parEstat.EtiquetaDe(control->Nom))
                    etiqueta->Visible = visible;
                parEstat.CalRedisposar = true;
            }
        }
        // Change formulas run only for the control that changed; an empty parNomCanviat, meaning
        // the whole dialog, runs none.
        if (!parNomCanviat.isEmpty() && !objecte.Name.isEmpty()
            && parNomCanviat.compare(objecte.Name, Qt::CaseInsensitive) == 0 && objecte.FormulaCanvi.contains(u'=')) {
            // The format is "target=formula|target=formula", so a formula cannot contain a bar
            // itself.
            for (const QString& part : objecte.FormulaCanvi.split(u'|')) {
                // Split at the first equals sign, leaving later ones to the formula:
                // "B=A.itemindex=2" writes the result of "A.itemindex=2" into B.
                const qsizetype igual = part.indexOf(u'=');
                if (igual < 0)
                    continue;
                const QString desti = part.left(igual).trimmed();
                const QString formula = part.mid(igual + 1);
                tM72EstatControl* control = parEstat.Control(desti);
                if (!control || formula.trimmed().isEmpty())
                    continue;
                // The result is written at once, so the next part already sees it. The target's
                // own change formula isn't started by this; its Canviat mark tells the window
                // about the change.
                if (AvaluaFormula(formula, parEstat, parObjectes, parThread, resultat))
                    EscriuResultat(*control, resultat);
            }
        }
        // Unlike the control lookups, this name comparison is case-sensitive.
        if (objecte.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat && objecte.Name == cNomNombreDocumento) {
            // Alternatives are "condition$name" separated by "#", tried from left to right until
            // one is true. For "C.checked$Curt#Llarg", a checked C gives "Curt", and otherwise
            // "Llarg" is taken.
            for (const QString& alternativa : objecte.CalculNomInforme.split(u'#')) {
                const qsizetype dolar = alternativa.indexOf(u'$');
                // A part without "$" has no condition: it is the default and ends the search, so
                // anything after it is never reached. If no part applies, the object keeps its
                // previous name.
                if (dolar < 0) {
                    objecte.fValorResultatCalculInforme = alternativa;
                    break;
                }
                if (AvaluaFormula(alternativa.left(dolar), parEstat, parObjectes, parThread, resultat)
                    && ResultatCert(resultat)) {
                    // The first "$" separates; further ones remain part of the name.
                    objecte.fValorResultatCalculInforme = alternativa.mid(dolar + 1);
                    break;
                }
            }
        }
    }
}
