// The builder's two function tabs: the report evaluator's functions and variables, and the
// catalogue of SQL functions read from the language texts.

#include "M72.ConstructorExpressions.h"

#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"

#include <set>

namespace {

// Language text numbers where the two catalogues begin: descriptions of report functions from 400,
// whole SQL entries from 500.
constexpr int cPrimeraDescripcio = 400;
constexpr int cPrimerTextSQL = 500;
constexpr int cAmpladaMinima = 6;
constexpr int cAmpladaMaxima = 60;

QString EntradaVariable(const QString& parNom)
{
    return QStringLiteral("Variables|") + parNom + u'|' + parNom;
}

}  // namespace

QString tM72ConstructorExpressions_B::DonaNomTipusParser(int parTipus)
{
    switch (parTipus) {
    case rdtDouble: return TextConstructor(359);
    case rdtInteger: return TextConstructor(382);
    case rdtBoolean: return TextConstructor(380);
    case rdtString: return TextConstructor(381);
    default: return {};
    }
}

QString tM72ConstructorExpressions_B::DonaNomFamilia(const QString& parFamilia)
{
    static const QList<QPair<QString, int>> families{{QStringLiteral("Math"), 385}, {QStringLiteral("Text"), 386},
                                                     {QStringLiteral("Dates"), 387}, {QStringLiteral("Logical"), 388},
                                                     {QStringLiteral("Informes"), 389}};
    // A word outside the table comes back as it is, which lets "Variables" through unchanged.
    for (const auto& [paraula, text] : families)
        if (paraula == parFamilia)
            return TextConstructor(text);
    return parFamilia;
}

// Builds "family|name(types):result". The family is what the prototype holds before its first bar,
// or Informes when that is empty; a function without arguments gets no parentheses. With prototype
// "Math|x", name F, two double inputs and a double result, the text is Math|F(t,t):t, where t is
// text 359.
QString tM72ConstructorExpressions_B::DonaDescripcioFuncio(const TFunctionClass& parFuncio)
{
    const QString prototip = parFuncio.Prototype().trimmed();
    QString familia = prototip.section(u'|', 0, 0);
    if (familia.isEmpty())
        familia = QStringLiteral("Informes");
    QString text = familia + u'|' + parFuncio.Name();
    if (parFuncio.InputDataCount() > 0) {
        QStringList tipus;
        for (int i = 0; i < parFuncio.InputDataCount(); ++i)
            tipus << DonaNomTipusParser(parFuncio.InputDataTypes(i));
        text += u'(' + tipus.join(u',') + u')';
    }
    return text + u':' + DonaNomTipusParser(parFuncio.ResultType());
}

void tM72ConstructorExpressions_B::OmpleFuncionsInforme(bool parModeFamilia, tLLAvaluador* parAvaluador)
{
    OmpleFuncions(parModeFamilia, false, parAvaluador);
}

void tM72ConstructorExpressions_B::OmpleFuncionsSQL(bool parModeFamilia)
{
    OmpleFuncions(parModeFamilia, true, nullptr);
}

// Takes one entry "family|signature|description" and serves both passes: with parModeFamilia it
// only collects the family in the combo, once; otherwise it adds the grid row if the chosen family
// allows it.
void tM72ConstructorExpressions_B::AfegeixEntradaFuncio(QString parEntrada, bool parModeFamilia,
                                                        tM72ComboConstructor& parCombo, tM72ReixaConstructor& parReixa)
{
    // An entry marked #P# is dropped unless it contains ID_OBJREF:, and then everything up to its
    // first bar gives way to the family of text 389.
    if (parEntrada.startsWith(QLatin1String("#P#"))) {
        if (!parEntrada.contains(QLatin1String("ID_OBJREF:")))
            return;
        parEntrada = TextConstructor(389) + u'|' + parEntrada.mid(parEntrada.indexOf(u'|') + 1).trimmed();
    }
    const QString familia = DonaNomFamilia(parEntrada.section(u'|', 0, 0));
    const QString signatura = parEntrada.section(u'|', 1, 1);
    QString descripcio = parEntrada.section(u'|', 2, 2);
    if (const int coixinet = descripcio.indexOf(u'#'); coixinet >= 0)
        descripcio = descripcio.mid(coixinet + 1);
    descripcio = descripcio.left(1000).trimmed();
    if (parModeFamilia) {
        if (!parCombo.Items.contains(familia))
            parCombo.Items << familia;
        return;
    }
    // Position 0 of the combo means no filter. Translated names are compared, because that is what
    // the combo holds.
    if (parCombo.Triat > 0 && parCombo.Text() != familia)
        return;
    parReixa.Files << QStringList{signatura, descripcio};
}

// Fills a tab in two passes: the family pass rebuilds the combo and then calls this method again
// for the grid, while a call with parModeFamilia false refills the grid alone, under the family
// already chosen. For the report tab ComboTaula must be filled before, since its items decide
// which variables are left out.
void tM72ConstructorExpressions_B::OmpleFuncions(bool parModeFamilia, bool parModeSQL, tLLAvaluador* parAvaluador)
{
    tM72ComboConstructor& combo = parModeSQL ? ComboFamiliaFuncionsSQL : ComboFamiliaFuncions;
    tM72ReixaConstructor& reixa = parModeSQL ? ReixaFuncionsSQL : ReixaFuncions;
    const auto afegeix = [&](const QString& parEntrada) { AfegeixEntradaFuncio(parEntrada, parModeFamilia, combo, reixa); };

    // A non-blank cCEVariables option narrows the report tab to variables. The single family sits
    // at position 0, so nothing is filtered, and the flag is cleared below because the grid is
    // filled right here and needs no second pass.
    const bool nomesVariables = !parModeSQL && !Opcions.fBuscaValorOpcio(cCEVariables).toString().trimmed().isEmpty();
    if (nomesVariables) {
        combo.Items = QStringList{QStringLiteral("Variables")};
        combo.Triat = 0;
        reixa = {};
        if (parAvaluador)
            for (int i = 0; i < parAvaluador->VariableCount(); ++i)
                AfegeixEntradaFuncio(EntradaVariable(parAvaluador->VariableName(i)), false, combo, reixa);
        parModeFamilia = false;
    } else {
        if (parModeFamilia) {
            combo = {};
            combo.Items << TextConstructor(371);
        } else
            reixa = {};

        if (parModeSQL) {
            // The SQL catalogue has no count: it ends at the first empty text, so a gap in the
            // numbering hides what follows. The # between the parts of a text becomes the bar that
            // AfegeixEntradaFuncio splits on.
            for (int num = cPrimerTextSQL;; ++num) {
                QString text = TextConstructor(num);
                if (text.isEmpty())
                    break;
                afegeix(text.replace(u'#', u'|'));
            }
        } else if (parAvaluador) {
            // Descriptions go by position, not by name: the first function that takes one gets
            // text 400, the next 401. Synonyms and the entries added without a description do not
            // advance the number; if they did, the functions after them would show the wrong text.
            int descripcio = cPrimeraDescripcio;
            TFunctionStringList& funcions = parAvaluador->Functions();
            for (int i = 0; i < funcions.Count(); ++i) {
                const TFunctionClass* funcio = funcions.GetFunctionClass(i);
                // A synonym's entry shares its function's object: listed once, under the name.
                if (!XprSameFunctionName(funcions.Strings(i), funcio->Name()))
                    continue;
                const QString text = DonaDescripcioFuncio(*funcio);
                if (funcio->Prototype().startsWith(QLatin1String("#P#ID_CAMPO:"))
                    || (text.startsWith(QLatin1String("#P#ID_OBJREF:")) && text.contains(QLatin1String("L_IMPORTE"))))
                    afegeix(text);
                else
                    afegeix(text + u'|' + TextConstructor(descripcio++));
            }

            // The initial-data table's fields are offered on the tables tab already.
            const tM72DefTaula* ini = nullptr;
            // Combo items begin with the table name, so their first five characters are compared
            // with the program code plus INI.
            const QString prefixIni = tM72Idioma::IdentitatPrograma().Programa2.toUpper() + QStringLiteral("INI");
            for (const QString& item : std::as_const(ComboTaula.Items))
                if (item.left(5).toUpper() == prefixIni && fThread) {
                    const int num = fThread->QuinaTaulaEs(prefixIni);
                    ini = num >= 0 ? &fThread->Taules.at(num) : nullptr;
                    break;
                }
            for (int i = 0; i < parAvaluador->VariableCount(); ++i) {
                const QString nom = parAvaluador->VariableName(i);
                if (ini && ini->DefCamps && ini->DefCamps->IndexOf(nom) >= 0)
                    continue;
                afegeix(EntradaVariable(nom));
            }
            if (fFormulesCalcul)
                for (const char* marca : {"Variables|@T|@T", "Variables|@A1|@T", "Variables|@A2|@T"})
                    afegeix(QString::fromLatin1(marca));

            // Overloads with the same family, name and types are listed once. Their descriptions
            // go on from the number reached above, and a repeated one uses up no text.
            std::set<QString> vistes;
            for (const auto& funcio : XprOverloadedFunctions()) {
                const QString text = DonaDescripcioFuncio(*funcio);
                if (vistes.insert(text).second)
                    afegeix(text + u'|' + TextConstructor(descripcio++));
            }
        }
    }

    if (parModeFamilia) {
        combo.Triat = 0;
        OmpleFuncions(false, parModeSQL, parAvaluador);
        return;
    }
    int amplada = 0;
    for (const QStringList& fila : std::as_const(reixa.Files))
        amplada = qMax(amplada, int(fila.value(0).size()));
    // A longest signature of 4 characters gives a width of 6, one of 75 gives 60.
    reixa.NumCaractersCol0 = qBound(cAmpladaMinima, amplada, cAmpladaMaxima);
    reixa.Fila = 0;
}
