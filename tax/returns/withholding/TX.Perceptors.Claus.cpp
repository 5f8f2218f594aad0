/*
 * Decides which keys, subkeys, nature codes and accrual years the withholding returns accept, and
 * looks up modality texts and the open declaration. The subkey and nature checks share one path:
 * MaximPerClau finds the key's upper bound and DinsMaxim tests the value against it. Most checks
 * work on the text alone; those on the current exercise and the open declaration read the context
 * passed in.
 */
#include "TX.Perceptors.Claus.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "WithholdingContext.h"

#include <QDate>

namespace {

// Each key's highest subkey or nature code; a key not listed takes any.
int MaximPerClau(const QString& parClau, std::initializer_list<std::pair<const char*, int>> parMaxims)
{
    for (const auto& [clau, maxim] : parMaxims)
        if (parClau == QLatin1String(clau))
            return maxim;
    // Not a bound: DinsMaxim takes a negative maximum as no limit.
    return -1;
}

// With a limit, the value must lie between 1 and it, so 0 fails; without one, even a blank passes.
bool DinsMaxim(int parMaxim, const QString& parValor)
{
    if (parMaxim < 0)
        return true;
    const int valor = TexteAEnter(parValor.trimmed());
    return valor >= 1 && valor <= parMaxim;
}

// The first character of the untrimmed key followed by a blank.
QChar PrimerCaracter(const QString& parClau)
{
    // The added blank guarantees a character at position 0 when the key is empty.
    return (parClau + u' ').at(0);
}

}  // namespace

// The modality's value is added to this base: value 2 of model 190 reads text 10585.
int DonaBaseTextosModalitat(const QString& parModel)
{
    const QString model = parModel.trimmed();
    if (model == QLatin1String("190"))
        return 10583;
    if (model == QLatin1String("193"))
        return 10556;
    return 10545;
}

void DonaDescripcioModalitat(const QString& parModel, int parValor, QString& parDescripcio)
{
    parDescripcio.clear();
    if (parValor == 0)
        return;
    const QString text = TextMissatge(DonaBaseTextosModalitat(parModel) + parValor);
    // A text without the mark is used whole; a second mark stays in the description.
    const int coixinet = text.indexOf(u'#');
    parDescripcio = (coixinet < 0 ? text : text.mid(coixinet + 1)).left(1000);
}

QString DescripcioModalitat(const QString& parModel, int parValor)
{
    QString descripcio;
    DonaDescripcioModalitat(parModel, parValor, descripcio);
    return descripcio;
}

int DonaNumeroDeclaracioOberta(const QString& parModel, int parEmpresa, tM72DadesDeThread* parContext)
{
    // The model is built into the table names, where a parameter can't go, so only digits are let
    // through.
    const QString model = parModel.trimmed();
    if (model.isEmpty() || !NomesDigits(model))
        return -1;
    const QString capcalera = QStringLiteral("TX") + model;
    const QString detall = capcalera + u'A';
    tM72ArrayOfVariant valors;
    // A null date and 1899-12-30 both count as not presented. The left join keeps headers that
    // have no entries; it repeats a header for each entry, which does no harm because only the
    // first value is used.
    DonaValorsSQL(QStringLiteral("SELECT D_NUM_DEC FROM %1 LEFT JOIN %2 ON (D_EMPRESA=R_EMPRESA) AND "
                                 "(D_PERIODO=R_PERIODO) AND (D_NUM_DEC=R_NUM_DEC) WHERE (D_EMPRESA=:PAR0) AND "
                                 "((D_FECHA IS NULL) OR (D_FECHA=:FECHA_CERO)) ORDER BY D_NUM_DEC")
                      .arg(capcalera, detall),
                  DbParams({{"PAR0", parEmpresa}, {"FECHA_CERO", QDate(1899, 12, 30)}}),
                  &Context(parContext).GetConnexioEmpresa(), valors);
    if (valors.isEmpty() || valors.at(0).isNull())
        return -1;
    return valors.at(0).toInt();
}

int ExerciciActual(tM72DadesDeThread* parContext)
{
    return Context(parContext).ValorINI(QStringLiteral("I_EJERCIC")).toInt();
}

bool ValidaExerciciMeritacio(QString& parExercici, tM72DadesDeThread* parContext)
{
    const QString text = parExercici.trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return true;
    const int any = TexteAEnter(text);
    if (any < 1900 || any > 2100)
        return false;
    // The year is accepted and the caller's text emptied; other accepted years, and rejected
    // texts, are left as typed.
    if (any == ExerciciActual(parContext))
        parExercici.clear();
    return true;
}

bool EsClau190Valida(const QString& parClau)
{
    const QString clau = parClau.trimmed();
    return !clau.isEmpty() && clau >= QLatin1String("A") && clau <= QLatin1String("L");
}

bool Clau190AmbSubclau(const QString& parClau)
{
    // The leading blank in the list makes an empty key, or one starting with a blank, answer true.
    return QStringLiteral(" BEFGHIKL").contains(PrimerCaracter(parClau));
}

bool ValidaSubclau190(const QString& parClau, const QString& parSubclau)
{
    // A, C, D and J are not listed, so any subkey passes for them; B accepts 1 to 3.
    const int maxim = MaximPerClau(parClau.trimmed(),
                                   {{"B", 3}, {"E", 4}, {"F", 2}, {"G", 3}, {"H", 4}, {"I", 2}, {"K", 3}, {"L", 28}});
    return DinsMaxim(maxim, parSubclau);
}

// Callers must go through this variable to get a replaced check. It must hold a function, as
// calling an empty one throws.
std::function<bool(const QString& parClau, const QString& parSubclau)> OnValidaSubclau190 = ValidaSubclau190;

bool ValidaComputFill190(const QString& parText)
{
    const QString text = parText.trimmed();
    return text.isEmpty() || text == QLatin1String("1") || text == QLatin1String("2");
}

// A and C qualify whatever the subkey; B only with 1 or 3.
bool Clau190AmbDadesPerceptor(const QString& parClau, const QString& parSubclau)
{
    const QChar primer = PrimerCaracter(parClau);
    if (primer == u'A' || primer == u'C')
        return true;
    const int subclau = TexteAEnter(parSubclau.trimmed());
    return parClau == QLatin1String("B") && (subclau == 1 || subclau == 3);
}

// Adds key E with subkeys 1 and 2 to the narrower rule.
bool Clau190AmbDadesPerceptorAmpliades(const QString& parClau, const QString& parSubclau)
{
    if (Clau190AmbDadesPerceptor(parClau, parSubclau))
        return true;
    const int subclau = TexteAEnter(parSubclau.trimmed());
    return parClau == QLatin1String("E") && (subclau == 1 || subclau == 2);
}

bool EsClau193Valida(const QString& parClau)
{
    const QString clau = parClau.trimmed();
    return !clau.isEmpty() && clau >= QLatin1String("A") && clau <= QLatin1String("D");
}

bool Clau193AmbExerciciMeritacio(const QString& parClau)
{
    // C is the key left out; a blank counts as included.
    return QStringLiteral(" ABD").contains(PrimerCaracter(parClau));
}

bool ValidaNaturalesa193(const QString& parClau, const QString& parNaturalesa)
{
    // A key outside A to D passes with any code, so the key itself needs EsClau193Valida. For C,
    // 12 passes and 13 fails.
    return DinsMaxim(MaximPerClau(parClau.trimmed(), {{"A", 8}, {"B", 7}, {"C", 12}, {"D", 7}}), parNaturalesa);
}

bool EsMeritacioArrossegable(int parExercici, tM72DadesDeThread* parContext)
{
    // With 2024 as the current exercise, 0 and 2023 pass, while 2022 and 2024 itself don't.
    return parExercici == 0 || parExercici + 1 == ExerciciActual(parContext);
}
