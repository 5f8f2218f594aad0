/*
 * Decides whether the text left in a dialog control is accepted and carries the consequences into
 * the rest of the dialog. ValidaControl is the centre: it tries conditions and formulas as queries
 * whose WHERE is false for every row, stores an accepted text in the dialog's state, lets the
 * definition react through ProcessaCanviControl, then updates the language button, the period
 * title and the formulas. These steps share that state and change it in place, so order matters:
 * the definition reads a text already stored, and the formulas run last, on the final texts. The
 * definition's answers return as options, which AplicaOpcionsAControls writes into the controls.
 */
#include "DialogValidation.h"

#include "DbConnection.h"
#include "DialogAnswers.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <QRegularExpression>

#include <memory>

namespace {

constexpr int cTextErrorCondicio = 165;

// Runs the test query; false when the connection is missing or closed or the query fails.
bool ProvaConsulta(const QString& parSQL, DbConnection* parConnexio)
{
    if (!parConnexio || !parConnexio->Connected())
        return false;
    try {
        // The values read are dropped: the query only has to be accepted by the database, and an
        // exception from it is the sign of a bad condition or formula.
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(parSQL, parConnexio, valors);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// "TAULA" + char 2 + company number: a table of another company.
bool EsTaulaAltraEmpresa(const QString& parTaula)
{
    // Example: "PYTRA" + char 2 + "0012" has 10 characters, so the mark is at index 5 and the last
    // four are digits. The size test keeps the index valid and leaves at least one character for
    // the table's name.
    return parTaula.size() > 5 && parTaula.at(parTaula.size() - 5) == QChar(2) && NomesDigits(parTaula.right(4));
}

// The edit's tables, trimmed.
QStringList Taules(const tM72EstatControl& parControl)
{
    QStringList taules = parControl.Taules.split(u',', Qt::SkipEmptyParts);
    for (QString& taula : taules)
        taula = taula.trimmed();
    return taules;
}

// Puts the condition in the WHERE of a count over the edit's tables, on the connection of the
// first table. Without a thread, a table or an open connection the condition cannot be tried and
// counts as wrong.
bool ValidaCondicio(const tM72EstatControl& parControl, const QString& parText, tM72DadesDeThread* parThread)
{
    QStringList taules = Taules(parControl);
    if (!parThread || taules.isEmpty())
        return false;
    const QString primera = taules.first();
    DbConnection* connexio = nullptr;
    // Owns the connection to another company's database. It is declared outside the block because
    // connexio points into it until the test query at the end has run.
    std::unique_ptr<DbConnection> altra;
    const int numTaula = parThread->QuinaTaulaEs(primera);
    // Tried only for a table the thread does not know. The first two characters and the last four
    // digits of the name are what selects the other company's database.
    if (numTaula < 0 && EsTaulaAltraEmpresa(primera)) {
        altra = std::make_unique<DbConnection>();
        try {
            parThread->ObraBDEmpresaDeterminada(primera.left(2), parThread->Exercici(), primera.right(4), *altra);
        } catch (const std::exception&) {
            return false;
        }
        connexio = altra.get();
        // The query names the tables without the mark and the company number: the 10 characters of
        // the example above become "PYTRA". Five characters go from every name, so the whole list
        // must carry the suffix when its first table does.
        for (QString& taula : taules)
            taula.chop(5);
    } else if (numTaula >= 0) {
        connexio = parThread->QuinaConnexioEs(numTaula);
    }
    // 1=2 keeps rows from being counted while the condition is still parsed. The brackets around
    // the condition matter: without them "A=1 OR B=2" would escape the AND and count real rows.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + taules.join(u',') + QStringLiteral(" WHERE (1=2) AND (")
                        + PreparaCondicioTest(parText) + QStringLiteral(")");
    return ProvaConsulta(sql, connexio);
}

// Tries the formula as the selected column of a query over the edit's tables. Unlike a condition,
// it is tried only on tables the thread knows; no other company's database is opened.
bool ValidaFormulaEdit(const tM72EstatControl& parControl, const QString& parText, tM72DadesDeThread* parThread)
{
    const QString formula = SubstitueixVariablesFormula(parText, parControl.VariablesFormules);
    // Comes before the check of thread and tables, so a percentage is accepted even where no query
    // could be run.
    if (EsPercentatgeSignat(formula))
        return true;
    const QStringList taules = Taules(parControl);
    if (!parThread || taules.isEmpty())
        return false;
    const int numTaula = parThread->QuinaTaulaEs(taules.first());
    DbConnection* connexio = numTaula >= 0 ? parThread->QuinaConnexioEs(numTaula) : nullptr;
    return ProvaConsulta(QStringLiteral("SELECT ") + formula + QStringLiteral(" FROM ") + taules.join(u',')
                             + QStringLiteral(" WHERE 1=2"),
                         connexio);
}

// The title edit of a period follows its two month questions.
void ActualitzaTitolPeriode(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const tM72EstatControl& parMes)
{
    // The first edit that names the changed month as its start or its end is the one updated; the
    // search stops there.
    for (const tM72DialegDefObjecteFormulari& objecte : parDefinicio.Objectes()) {
        if (objecte.Tipus != tM72DialegDefTipusObjecteEdit)
            continue;
        if (objecte.Titol_NameMesIni.compare(parMes.Nom, Qt::CaseInsensitive) != 0
            && objecte.Titol_NameMesFi.compare(parMes.Nom, Qt::CaseInsensitive) != 0)
            continue;
        const tM72EstatControl* ini = parEstat.Control(objecte.Titol_NameMesIni);
        const tM72EstatControl* fi = parEstat.Control(objecte.Titol_NameMesFi);
        // A period with only one month question uses it as both start and end, so it is titled as
        // a single month. If neither exists, ini stays null and nothing is changed.
        if (!ini)
            ini = fi;
        if (!fi)
            fi = ini;
        tM72EstatControl* titol = parEstat.Control(objecte.Name);
        if (!ini || !titol)
            return;
        const int mesIni = TexteAEnter(ini->Text);
        const int mesFi = TexteAEnter(fi->Text);
        tM72DadesDeThread* thread = ThreadPrincipal();
        // Two different months leave no single title, so the text is emptied. The same month twice
        // gives its description and the year, as in "March 2020" for 3 and 3, and month 0 gives
        // the description alone.
        if (mesIni != mesFi)
            titol->Text.clear();
        else if (mesIni != 0)
            titol->Text = parMes.TexteDescripcio + QStringLiteral(" ") + (thread ? thread->Exercici() : QString());
        else
            titol->Text = parMes.TexteDescripcio;
        titol->Canviat = true;
        return;
    }
}

bool EsPregLGSBC(tM72PregTipus parTipus)
{
    return parTipus == tM72PregLGSBC || parTipus == tM72PregLGSBCBancs || parTipus == tM72PregLGSBCProveidorsAMR
           || parTipus == tM72PregLGSBCambInexistents;
}

}  // namespace

// Works in passes whose order matters: markers that follow a blank become true conditions, the
// question marks still left become null tests, and last each "#" is replaced together with the
// word it ends.
QString PreparaCondicioTest(const QString& parCondicio)
{
    QString text = QStringLiteral(" ") + parCondicio;
    for (const QString& marca : {QStringLiteral(" !?"), QStringLiteral(" ?!"), QStringLiteral(" ??")})
        text.replace(marca, QStringLiteral(" (1=1)"));
    text = text.mid(1);
    text.replace(QStringLiteral("??"), QStringLiteral(" IS NULL"));
    text.replace(QStringLiteral("?"), QStringLiteral(" IS NULL"));
    // Example: in "A=1 AND X#" the X is blanked and the mark replaced, which leaves "A=1 AND
    // (1=1)" but for extra blanks. With no blank before the mark, lastIndexOf gives -1 and
    // blanking starts at 0. Each pass removes one "#" and adds none, so the loop ends.
    for (qsizetype p = text.indexOf(u'#'); p >= 0; p = text.indexOf(u'#')) {
        const qsizetype espai = text.lastIndexOf(u' ', p);
        for (qsizetype i = espai + 1; i < p; ++i)
            text[i] = u' ';
        text.replace(p, 1, QStringLiteral(" (1=1) "));
    }
    return text.trimmed();
}

bool EsPercentatgeSignat(const QString& parText)
{
    QString text = parText;
    text.remove(u' ');
    static const QRegularExpression patro(QStringLiteral("^[+-][0-9]*([.,][0-9]*)?%$"));
    // The size test refuses "+%" and "-%", which the pattern lets through because its digits are
    // optional.
    return patro.match(text).hasMatch() && text.size() > 2;
}

// The variables come as "name,type" pairs separated by "$". With "PREU,N$NOM,C" the formula
// "PREU*2" becomes "0*2". Names are replaced as plain text in list order, so a name contained in a
// longer one has to come after it.
QString SubstitueixVariablesFormula(const QString& parFormula, const QString& parVariables)
{
    QString text = parFormula;
    for (const QString& parella : parVariables.split(u'$', Qt::SkipEmptyParts)) {
        const QString nom = parella.section(u',', 0, 0);
        const QString tipus = parella.section(u',', 1, 1).trimmed().toUpper();
        // An empty name would match at every position of the formula.
        if (nom.isEmpty())
            continue;
        text.replace(nom, tipus == QLatin1String("N") || tipus == QLatin1String("D") ? QStringLiteral("0")
                                                                                     : QStringLiteral("'"));
    }
    return text;
}

// Returns whether the user may leave the control. parText is also an output: a default date, a
// restored account or a completed IBAN is written back to the caller. An unknown control is
// accepted untouched, and an empty condition or formula is accepted without a query.
bool ValidaControl(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const QString& parNomControl,
                   QString& parText, bool parMostrarMissatges, tM72DadesDeThread* parThread,
                   const tM72AvisosDialeg& parAvisos)
{
    tM72EstatControl* control = parEstat.Control(parNomControl);
    if (!control)
        return true;
    bool acceptat = true;
    if (!parText.trimmed().isEmpty()
        && (control->Classe == tM72ClasseControl::EditCondicions || control->Classe == tM72ClasseControl::EditFormules)) {
        acceptat = control->Classe == tM72ClasseControl::EditCondicions ? ValidaCondicio(*control, parText, parThread)
                                                                        : ValidaFormulaEdit(*control, parText, parThread);
        if (!acceptat && parMostrarMissatges && parAvisos.AvisNum)
            parAvisos.AvisNum(cTextErrorCondicio);
    }
    if (acceptat) {
        // Stored before the definition is asked, because ProcessaCanviControl builds its options
        // from the state. A text refused by the test query never gets here, so the control keeps
        // its previous one.
        control->Text = parText;
        // An accepted but empty date falls back to the user's date, written as in "05/03/20", when
        // the control has a default.
        if (control->Classe == tM72ClasseControl::Edit && (control->TipusDada == tData) && parText.trimmed().isEmpty()
            && control->TeDataPerDefecte && parThread) {
            parText = parThread->DataUsuari().date().toString(QStringLiteral("dd/MM/yy"));
            control->Text = parText;
            control->Canviat = true;
        }
        for (const tM72DialegDefObjecteFormulari& objecte : parDefinicio.Objectes()) {
            if (objecte.Name != control->Nom)
                continue;
            // The definition can still refuse here, but the text is already stored by then, unlike
            // after a failed test query.
            if (objecte.TeValidacioEspecial)
                acceptat = ProcessaCanviControl(parDefinicio, parEstat, control->Nom, parMostrarMissatges, parAvisos);
            break;
        }
        ActualitzaBotoIdioma(parDefinicio, parEstat, parNomControl, parThread);
    }
    control = parEstat.Control(parNomControl);
    // An account left blank goes back to what it held when the user entered it.
    if (control->Classe == tM72ClasseControl::Preg && EsPregLGSBC(control->TipusPreg)
        && control->TipusInicialitzacio != tM72iTodos && parText.trimmed().isEmpty()) {
        // Both copies are restored, the caller's text and the control's, so that window and state
        // stay equal.
        parText = control->TexteInicial;
        control->Text = parText;
        control->ValidaPerTipus = true;
    }
    if (control->Classe == tM72ClasseControl::Preg
        && (control->TipusPreg == tM72PregMes || control->TipusPreg == tM72PregMesAmb0))
        ActualitzaTitolPeriode(parDefinicio, parEstat, *control);
    if (control->Classe == tM72ClasseControl::Edit && control->TipusBoto == TbVerificarIBAN) {
        // Completed in place, an IBAN required as in every dialog; a wrong account keeps the user
        // on it without refusing the exit.
        const bool valid = ValidaCompteBancari(parText, true, false, true);
        control->Text = parText;
        control->RecuperaFocus = !valid;
    }
    // Last on purpose: the formulas must see the defaulted, restored or completed text. They are
    // applied after a refusal too.
    AplicaFormules(parEstat, parDefinicio.Objectes(), parNomControl, parThread);
    return acceptat;
}

// Gathers the dialog's current answers, hands them to the definition and applies what it replies.
// The definition receives the main thread's data, not the thread that ValidaControl was given.
bool ProcessaCanviControl(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const QString& parNomControl,
                          bool parMostrarMissatges, const tM72AvisosDialeg& parAvisos)
{
    const tM72EstatControl* control = parEstat.Control(parNomControl);
    if (!control)
        return true;
    const tM72Opcions opcions =
        ConstrueixOpcionsDialeg(parEstat, parDefinicio.Objectes(), parDefinicio.NomLlistatPerDefecte());
    tM72Opcions resposta;
    QString missatge;
    const bool resultat = parDefinicio.ValidaCanviControl(*control, ThreadPrincipal(), opcions, resposta, missatge);
    // The message does not depend on the result, so a definition can inform the user and still
    // accept.
    if (parMostrarMissatges && !missatge.isEmpty() && parAvisos.Informa)
        parAvisos.Informa(missatge);
    // Applied after a refusal as well, which lets a definition clear a dependent control.
    // TM72AssistentCobro relies on this to empty its result when the list is wrong.
    AplicaOpcionsAControls(parEstat, resposta);
    return resultat;
}

// Compares each option with each control. A key equal to the control's name sets its value, while
// "name.property" sets one property. Names are matched with their case, and keys or properties
// that fit no control are ignored.
void AplicaOpcionsAControls(tM72EstatDialeg& parEstat, const tM72Opcions& parOpcions)
{
    for (const tM72Opcio& opcio : parOpcions.fOpcions) {
        for (tM72EstatControl& control : parEstat.Controls) {
            QString propietat;
            if (opcio.Clau == control.Nom)
                propietat.clear();
            else if (opcio.Clau.startsWith(control.Nom + QStringLiteral(".")))
                propietat = opcio.Clau.mid(control.Nom.size() + 1).trimmed();
            else
                continue;
            const QVariant& valor = opcio.Valor;
            if (propietat.isEmpty()) {
                switch (control.Classe) {
                case tM72ClasseControl::Label:
                    // A number is the number of a program text and is kept as the label's Tag;
                    // other values are the caption itself.
                    if (valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::Double) {
                        control.Tag = valor.toInt();
                        control.Text = TextProgramaODefecte(control.Tag);
                    } else {
                        control.Text = valor.toString();
                    }
                    break;
                case tM72ClasseControl::Preg:
                    control.Text = valor.toString();
                    // The shown text belonged to the old value, so it is dropped and the
                    // description is asked for again.
                    control.TextMostrat.clear();
                    control.MostraDescripcio = true;
                    break;
                case tM72ClasseControl::Edit:
                case tM72ClasseControl::EditCondicions:
                case tM72ClasseControl::EditFormules:
                case tM72ClasseControl::Descripcio:
                    control.Text = valor.toString();
                    break;
                case tM72ClasseControl::Combo:
                case tM72ClasseControl::RadioGroup:
                    control.ItemIndex = valor.toInt();
                    break;
                case tM72ClasseControl::CheckBox:
                    // A boolean variant converts to "true", so both it and that text tick the box;
                    // a value such as 1 unticks it.
                    control.Checked = valor.toString() == QLatin1String("true");
                    break;
                case tM72ClasseControl::TreeCarpetes:
                    control.Text = QStringLiteral("DESKTOP\\DRIVES\\") + valor.toString();
                    break;
                default:
                    // Moves on to the next control, skipping the line that marks this one as
                    // changed.
                    continue;
                }
                control.Canviat = true;
                continue;
            }
            if (propietat == QLatin1String("Seccion_o_Departamento_o_Articulo_o_Convenio")
                && control.Classe == tM72ClasseControl::Preg) {
                // The order counts: the questions from index 4 on, the last three, are also
                // reinitialised when the value changes. A type inserted earlier would shift that
                // limit.
                static const QList<tM72PregTipus> tipus = {
                    tM72PregKVARTdeSeccio, tM72PregKVARTdeDepartament, tM72PregKVPartidesArticle,
                    tM72PregKVNumFabArticle, tM72PregPYEmpresaSiltraEstatBases, tM72PregPYTreballadordEmpresa,
                    tM72PregPYTreballadordEmpresaDesc};
                const qsizetype i = tipus.indexOf(control.TipusPreg);
                if (i < 0)
                    continue;
                control.Seccion_o_Departamento_o_Articulo_o_Convenio = valor.toString();
                control.ReinicialitzaPreg = i >= 4;
                control.Canviat = true;
            } else if ((propietat == QLatin1String("Lista_Valores") || propietat == QLatin1String("Lista_Valores_SenseTag"))
                       && control.Classe == tM72ClasseControl::Combo) {
                const bool ambTag = propietat == QLatin1String("Lista_Valores");
                control.Items.clear();
                control.Valors.clear();
                // Empty parts are kept, so even an empty value gives one item and index 0 below
                // stays valid. With tags, each part is a text number whose first letter becomes
                // the value; without them, "A$B" gives the items and values A and B.
                for (const QString& part : valor.toString().split(u'$')) {
                    const QString caption = ambTag ? TextProgramaODefecte(TexteAEnter(part)) : part;
                    control.Items << caption;
                    control.Valors << (ambTag ? caption.left(1) : caption);
                }
                control.ItemIndex = 0;
                control.TextMostrat = control.Items.value(0);
                control.Canviat = true;
            } else if (propietat == QLatin1String("TaulesCondicions") && control.Classe == tM72ClasseControl::EditCondicions) {
                // Taules splits at commas, so "T1$T2" is kept as "T1,T2"; the next condition is
                // tried against these tables.
                control.Taules = valor.toString().replace(u'$', u',');
                control.Canviat = true;
            }
        }
    }
}

void ActualitzaBotoIdioma(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const QString& parNomControl,
                          tM72DadesDeThread* parThread)
{
    tM72GLOB* glob = GLOB();
    if (!glob || glob->Programa2() != QLatin1String("PY"))
        return;
    const tM72EstatControl* control = parEstat.Control(parNomControl);
    if (!control || control->Classe != tM72ClasseControl::Preg || !control->Visible || control->Text.trimmed().isEmpty())
        return;
    // Both tests are ranges over the enumeration, so the types between the two ends must stay
    // together in its declaration.
    const bool empresa = control->TipusPreg >= tM72PregPYEmpresa && control->TipusPreg <= tM72PregPYEmpresaConstruccio;
    const bool treballador =
        control->TipusPreg >= tM72PregPYTreballador && control->TipusPreg <= tM72PregPYTreballadorSiltraNoConsolidat;
    if (!empresa && !treballador)
        return;
    const auto& objectes = parDefinicio.Objectes();
    const auto objecte = std::find_if(objectes.cbegin(), objectes.cend(), [&](const tM72DialegDefObjecteFormulari& o) {
        return o.Name.compare(control->Nom, Qt::CaseInsensitive) == 0;
    });
    if (objecte == objectes.cend() || !objecte->PYEMP_PYTRA_CanviaIdiomaAllista)
        return;
    // Passing through an integer means that only digits, and perhaps a sign, reach the query text.
    const QString numero = QString::number(TexteAEnter(control->Text));
    const std::optional<QVariant> valor =
        ValorNomina(parThread, treballador ? QStringLiteral("SELECT T_IDIOMA FROM PYTRA WHERE (T_NUMERO=") + numero
                                                 + QStringLiteral(") AND (T_NUMVAR=999)")
                                           : QStringLiteral("SELECT E_IDIOMA FROM PYEMP WHERE (E_NUMERO=") + numero
                                                 + QStringLiteral(")"));
    // Without a value the button keeps its present image.
    if (!valor)
        return;
    int idioma = valor->toInt();
    // A language other than 1 or 2 counts as none and the user's is taken. If that is not 2
    // either, or there is no thread, the button ends up Spanish.
    if (idioma != 1 && idioma != 2)
        idioma = parThread ? parThread->ValorUSU(QStringLiteral("U_I_IDIOMA")).toInt() : 0;
    parEstat.ImatgeBotoIdioma = idioma == 2 ? tBoto_Catala : tBoto_Espanyol;
}
