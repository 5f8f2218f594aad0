/*
 * Connects the expression parser to the columns of a record source. PosaQuerySQL or PosaTaulaPIPE
 * sets the cursor and registers functions for the columns marked with TeFuncio; a column's address
 * travels as a decimal number in the function's parameter text, and the callbacks turn it back
 * into the column to read its value. Compila rewrites alias.field references into those function
 * names before compiling, then Avalua computes an expression and Resultat reads it.
 * AdaptaExpressioSegonsOpcions replaces [option] marks and creates the variables its text needs,
 * so it comes before Compila.
 */
#include "Llistats.Motor.Avaluador.h"

#include "EngineDateBase.h"
#include "Llistats.Motor.Definicions.h"
#include "Llistats.Motor.FuncionsInforme.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "RecordSource.h"

#include <QDateTime>

#include <limits>

namespace {

const tLLCampCursor* campDeParametre(TXprArguments parArgs, int parParamIndex)
{
    // The id is the number that Identitat wrote in registraCamps. It is turned back into a pointer
    // as it stands, so the cursor's column must still exist when the formula is evaluated.
    const QString id = tLLAvaluador::DonaParametreFn(QStringLiteral("ID_CAMPO:"), parArgs, parParamIndex);
    if (id.isEmpty())
        return nullptr;
    return reinterpret_cast<const tLLCampCursor*>(quintptr(id.toULongLong()));
}

QVariant valorDeCamp(TXprArguments parArgs, int parParamIndex, bool& parEsCamp)
{
    const tLLCampCursor* camp = campDeParametre(parArgs, parParamIndex);
    // The flag separates a call with no column from a column whose value is null.
    parEsCamp = camp != nullptr;
    return camp ? camp->Cursor->Valor(camp->Index) : QVariant();
}

void campTexte(TXprArguments parArgs, int parParamIndex, QString& parResult)
{
    bool esCamp = false;
    const QVariant value = valorDeCamp(parArgs, parParamIndex, esCamp);
    if (value.metaType() == QMetaType::fromType<Money>())
        parResult = value.value<Money>().toString();
    else
        parResult = value.toString();
}

qint32 campEnter(TXprArguments parArgs, int parParamIndex)
{
    bool esCamp = false;
    const qint64 value = valorDeCamp(parArgs, parParamIndex, esCamp).toLongLong();
    // Out-of-range values stop at the limits instead of wrapping: 3000000000 becomes 2147483647.
    // An empty QVariant gives 0.
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool campBoolea(TXprArguments parArgs, int parParamIndex)
{
    bool esCamp = false;
    const QVariant value = valorDeCamp(parArgs, parParamIndex, esCamp);
    // Without a column the answer is True; a null column value still goes through toBool and gives
    // false.
    return esCamp ? value.toBool() : true;
}

double campReal(TXprArguments parArgs, int parParamIndex)
{
    bool esCamp = false;
    return ValorReal(valorDeCamp(parArgs, parParamIndex, esCamp));
}

bool esSeparadorReferencia(QChar c)
{
    static const QString separators = QStringLiteral(" ,()+-*/=?;:<>");
    return separators.contains(c);
}

bool esLletraIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// One table named in the SQL. Ocurrencia tells repeated uses apart: in "from clients as a join
// clients as b" they are 1 and 2.
struct EntradaTaula {
    QString Taula;
    QString Alies;
    int Ocurrencia = 1;
};

// Reads "name [as alias], name [as alias] ..." at parPos of the lower-case SQL.
void llegeixLlistaTaules(const QString& parSQL, qsizetype parPos, std::vector<EntradaTaula>& parEntrades)
{
    auto saltaEspais = [&](qsizetype& i) {
        while (i < parSQL.size() && parSQL.at(i) == u' ')
            ++i;
    };
    auto paraula = [&](qsizetype& i) {
        const qsizetype start = i;
        while (i < parSQL.size() && parSQL.at(i) != u' ' && parSQL.at(i) != u',')
            ++i;
        return parSQL.mid(start, i - start);
    };
    qsizetype i = parPos;
    for (;;) {
        saltaEspais(i);
        EntradaTaula entrada;
        entrada.Taula = paraula(i);
        if (entrada.Taula.isEmpty())
            return;
        entrada.Alies = entrada.Taula;
        saltaEspais(i);
        // Looks ahead on a copy: in "clients where" the word is not "as", so i stays put, the
        // table name serves as alias and the list ends because no comma follows.
        qsizetype next = i;
        if (paraula(next) == QLatin1String("as")) {
            i = next;
            saltaEspais(i);
            entrada.Alies = paraula(i);
            saltaEspais(i);
        }
        // parEntrades also holds the tables of earlier from and join clauses, so the count runs
        // across lists.
        for (const EntradaTaula& earlier : parEntrades)
            if (earlier.Taula == entrada.Taula)
                ++entrada.Ocurrencia;
        parEntrades.push_back(entrada);
        if (i >= parSQL.size() || parSQL.at(i) != u',')
            return;
        ++i;
    }
}

std::vector<EntradaTaula> taulesDeSQL(const QString& parSQL)
{
    QString sql = parSQL.toLower();
    // Line breaks and tabs become blanks so that a "from" on its own line still matches " from ".
    sql.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    std::vector<EntradaTaula> entrades;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype from = sql.indexOf(QLatin1String(" from "), pos);
        const qsizetype join = sql.indexOf(QLatin1String(" join "), pos);
        qsizetype found = from < 0 ? join : (join < 0 ? from : std::min(from, join));
        if (found < 0)
            break;
        qsizetype start = found + 6;
        while (start < sql.size() && sql.at(start) == u' ')
            ++start;
        // The next search starts at the table list, so the loop moves forward each time. At "(" a
        // subquery begins, and its own " from " is found by that search.
        pos = start;
        if (start < sql.size() && sql.at(start) == u'(')
            continue;
        llegeixLlistaTaules(sql, start, entrades);
    }
    return entrades;
}

// The first "alias." at an identifier start and outside quotes, from parFrom; -1 when none.
qsizetype buscaReferencia(const QString& parExpressio, const QString& parAliesPunt, qsizetype parFrom)
{
    // The scan starts at 0 even when parFrom is higher, since the quote state at parFrom depends
    // on the quotes before it.
    bool inQuotes = false;
    for (qsizetype i = 0; i < parExpressio.size(); ++i) {
        if (parExpressio.at(i) == u'\'') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes || i < parFrom)
            continue;
        // Keeps "a." from matching inside "data.total".
        if (i > 0 && esLletraIdentificador(parExpressio.at(i - 1)))
            continue;
        if (parExpressio.mid(i, parAliesPunt.size()).compare(parAliesPunt, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString nomVariableSegur(const QString& parClau)
{
    QString name = QStringLiteral("Opcion_");
    // "Año 1" gives "Opcion_A_o_1". Different keys can give the same name, which variableDOpcio
    // settles with a number.
    for (QChar c : parClau)
        name += (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_')) ? c : QChar(u'_');
    return name;
}

}  // namespace

double ValorReal(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return 0;
    // Dates count days from kDateBase and a time is a fraction of a day: 06:00 is 21600000 /
    // 86400000 = 0.25. A date with time is the sum of both.
    switch (parValor.typeId()) {
    case QMetaType::QDate:
        return double(kDateBase.daysTo(parValor.toDate()));
    case QMetaType::QTime:
        return parValor.toTime().msecsSinceStartOfDay() / 86400000.0;
    case QMetaType::QDateTime: {
        const QDateTime moment = parValor.toDateTime();
        return double(kDateBase.daysTo(moment.date())) + moment.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case QMetaType::QString:
        return TexteAReal(parValor.toString());
    case QMetaType::Bool:
        return parValor.toBool() ? 1 : 0;
    default:
        break;
    }
    // Money is tested outside the switch because the id of a custom type is assigned at run time
    // and cannot be a case label.
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toDouble();
    return parValor.toDouble();
}

tLLAvaluador::tLLAvaluador(QObject* parOwner) : TXprParser(parOwner)
{
    RegistraFuncionsInforme(Functions());
}

void tLLAvaluador::PosaQuerySQL(tLLCursor* parCursor, const QString& parSQL)
{
    fCursor = parCursor;
    fSQL = parSQL;
    registraCamps(false);
}

void tLLAvaluador::PosaTaulaPIPE(tLLCursor* parCursor)
{
    fCursor = parCursor;
    fSQL.clear();
    registraCamps(true);
}

void tLLAvaluador::registraCamps(bool parNomsUnicsPerComptador)
{
    fNomsCamps.clear();
    if (!fCursor)
        return;
    for (int i = 0; i < int(fCursor->Camps().size()); ++i) {
        const tLLCampFont& camp = fCursor->Camps().at(i);
        // fNomsCamps runs parallel to Camps(), so each column adds an entry before any continue.
        // The entry stays empty when no function is registered, and TraduixAliesCamps looks names
        // up by the same index.
        fNomsCamps << QString();
        if (!camp.TeFuncio)
            continue;
        TFunctionRecord record;
        record.Name = camp.Nom;
        record.Prototype = QStringLiteral("#P#ID_CAMPO:") + Identitat(&fCursor->Camp(i));
        record.ResultType = camp.Tipus;
        switch (camp.Tipus) {
        case rdtString:
            record.SFunctionAddr = campTexte;
            break;
        case rdtInteger:
            record.IFunctionAddr = campEnter;
            break;
        case rdtBoolean:
            record.BFunctionAddr = campBoolea;
            break;
        case rdtDouble:
            record.RFunctionAddr = campReal;
            break;
        }
        if (parNomsUnicsPerComptador) {
            // A repeated "total" becomes "total_1", then "total_2", until a name is unused.
            for (int n = 1; Functions().IndexOf(record.Name) >= 0; ++n)
                record.Name = camp.Nom + u'_' + QString::number(n);
        }
        try {
            Functions().Add(record);
            fNomsCamps.last() = record.Name;
        } catch (const EXprError&) {
            if (parNomsUnicsPerComptador)
                continue;
            // For a query a clash gets one more try: a second "total" becomes "total_1", and a
            // third finds both names taken.
            record.Name = camp.Nom + QStringLiteral("_1");
            try {
                Functions().Add(record);
                fNomsCamps.last() = record.Name;
            } catch (const EXprError&) {
                // The column stays without a function, as a name clash is never reported.
            }
        }
    }
}

int tLLAvaluador::Compila(const QString& parExpressio)
{
    QString text = TraduixAliesCamps(parExpressio);
    return Compile(text);
}

void tLLAvaluador::Avalua(int parNumExpressio)
{
    if (parNumExpressio < 0 || parNumExpressio >= ExpressionCount())
        throw ELLError(QStringLiteral("tLLAvaluador.Avalua NºExpresión incorrecta : ") + QString::number(parNumExpressio));
    GetExpressions(parNumExpressio)->Evaluate();
}

QVariant tLLAvaluador::Resultat(int parNumExpressio) const
{
    if (parNumExpressio < 0 || parNumExpressio >= ExpressionCount())
        throw ELLError(QStringLiteral("tLLAvaluador.Resultat NºExpresión incorrecta : ") + QString::number(parNumExpressio));
    // Evaluate is not called here, so Avalua comes first. The variant takes the type of the
    // branch: an Integer result is held as an int, not as a double.
    const TExpression* tree = GetExpressions(parNumExpressio);
    switch (tree->ResultType()) {
    case rdtDouble:
        return tree->DoubleResult();
    case rdtInteger:
        return tree->IntegerResult();
    case rdtBoolean:
        return tree->BooleanResult();
    case rdtString:
        return tree->StringResult();
    }
    return {};
}

namespace {

template <class TVariable, class TValue>
void posaVariable(tLLAvaluador& parAvaluador, const QString& parNom, const TValue& parValor)
{
    // An existing variable is changed in place and keeps its object and type. Setting "x" to 1 and
    // later to 1.5 throws, because a TIntegerVariable is not a TRealVariable; a new name takes its
    // type from parValor.
    const int index = parAvaluador.IndexOfVariable(parNom);
    if (index >= 0) {
        auto* variable = dynamic_cast<TVariable*>(parAvaluador.GetVariable(index));
        if (!variable)
            throw EConvertError(QStringLiteral("Conversión de tipo no válida en la variable ") + parNom);
        variable->SetValue(parValor);
        return;
    }
    parAvaluador.CreateVariable(parNom, QString(), parValor);
}

}  // namespace

void tLLAvaluador::AfegeixVariable(const QString& parNom, qint32 parValor)
{
    posaVariable<TIntegerVariable>(*this, parNom, parValor);
}

void tLLAvaluador::AfegeixVariable(const QString& parNom, double parValor)
{
    posaVariable<TRealVariable>(*this, parNom, parValor);
}

void tLLAvaluador::AfegeixVariable(const QString& parNom, const QString& parValor)
{
    posaVariable<TStringVariable>(*this, parNom, parValor);
}

void tLLAvaluador::AfegeixVariable(const QString& parNom, bool parValor)
{
    posaVariable<TBooleanVariable>(*this, parNom, parValor);
}

void tLLAvaluador::AfegeixFuncio(const TFunctionRecord& parRecord, const void* parObjecte)
{
    // The Prototype of the copy is replaced by one holding the object's address, which
    // DonaObjecteReferencia reads back during a call, so parObjecte must outlive the use of the
    // function. An error from Add reaches the caller, unlike in registraCamps.
    TFunctionRecord record = parRecord;
    record.CanConvertToConstant = false;
    record.Prototype = QStringLiteral("#P#ID_OBJREF:") + Identitat(parObjecte);
    Functions().Add(record);
}

void tLLAvaluador::FunctionRecordPredefinit(TFunctionRecord& parRecord)
{
    // Name and Prototype are left as they are. The caller still has to set the function address
    // that goes with ResultType.
    parRecord.OptionalArguments = 0;
    parRecord.CanConvertToConstant = false;
    parRecord.Hidden = false;
    parRecord.ResultType = rdtDouble;
    parRecord.RFunctionAddr = nullptr;
    parRecord.IFunctionAddr = nullptr;
    parRecord.BFunctionAddr = nullptr;
    parRecord.SFunctionAddr = nullptr;
}

QString tLLAvaluador::DonaParametreFn(const QString& parTipus, TXprArguments parArgs, int parParamIndex)
{
    if (parParamIndex < 0 || !parArgs[parParamIndex])
        return {};
    const QString& text = XprString(parArgs, parParamIndex);
    qsizetype start = 0;
    // Parts are separated by "$" and the first with the prefix wins: "X:1$ID_CAMPO:7" asked for
    // "ID_CAMPO:" gives "7". When start equals the size, the last piece is empty and start then
    // passes the end, which stops the loop.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'$', start);
        if (end < 0)
            end = text.size();
        const QStringView piece = QStringView(text).mid(start, end - start);
        if (piece.startsWith(parTipus))
            return piece.mid(parTipus.size(), 10000).toString();
        start = end + 1;
    }
    return {};
}

void* tLLAvaluador::DonaObjecteReferencia(TXprArguments parArgs, int parParamIndex)
{
    const QString id = DonaParametreFn(QStringLiteral("ID_OBJREF:"), parArgs, parParamIndex);
    return id.isEmpty() ? nullptr : reinterpret_cast<void*>(quintptr(id.toULongLong()));
}

QString tLLAvaluador::Identitat(const void* parObjecte)
{
    return QString::number(quintptr(parObjecte));
}

QString tLLAvaluador::TraduixAliesCamps(const QString& parExpressio) const
{
    if (!fCursor || fSQL.isEmpty())
        return parExpressio;
    QString text = parExpressio;
    const auto& camps = fCursor->Camps();
    for (const EntradaTaula& entrada : taulesDeSQL(fSQL)) {
        const QString aliesPunt = entrada.Alies + u'.';
        qsizetype from = 0;
        for (;;) {
            const qsizetype start = buscaReferencia(text, aliesPunt, from);
            if (start < 0)
                break;
            qsizetype end = start + aliesPunt.size();
            while (end < text.size() && !esSeparadorReferencia(text.at(end)))
                ++end;
            const QString field = text.mid(start + aliesPunt.size(), end - start - aliesPunt.size()).toLower();
            // Picks the column by its order among equal ones. With "from clients as a join clients
            // as b" and two columns "nom" from clients, b has Ocurrencia 2, so b.nom takes the
            // second column, whose function may be "nom_1".
            int matches = 0;
            QString replacement;
            for (int i = 0; i < int(camps.size()); ++i) {
                // A qualifier before the first point is cut off: "dbo.clients" is compared as
                // "clients".
                QString origin = camps[i].Origen.toLower();
                if (origin.contains(u'.'))
                    origin = origin.mid(origin.indexOf(u'.') + 1);
                // A column without origin takes the alias, so it can match only an entry whose
                // alias equals its table name.
                if (origin.isEmpty())
                    origin = entrada.Alies;
                if (origin == entrada.Taula && camps[i].Nom.toLower() == field && ++matches == entrada.Ocurrencia) {
                    replacement = fNomsCamps.value(i);
                    break;
                }
            }
            if (replacement.isEmpty())
                break;
            text.replace(start, end - start, replacement);
            from = start + replacement.size();
        }
    }
    return text;
}

QString tLLAvaluador::variableDOpcio(const QString& parClau, const QString& parValor)
{
    const QString key = parClau.toLower();
    // Keys are kept in lower case, so [Any] and [any] share one variable, and a later call gives
    // that variable the new value.
    QString name = fVariablesOpcions.value(key);
    if (name.isEmpty()) {
        const QString base = nomVariableSegur(parClau);
        name = base;
        // Functions are checked too, since both kinds of name appear in formulas. If "a b" already
        // took "Opcion_a_b", "a-b" gets "Opcion_a_b_2".
        for (int n = 2; IndexOfVariable(name) >= 0 || Functions().IndexOf(name) >= 0; ++n)
            name = base + u'_' + QString::number(n);
        fVariablesOpcions.insert(key, name);
    }
    AfegeixVariable(name, parValor);
    return name;
}

QString tLLAvaluador::AdaptaExpressioSegonsOpcions(const QString& parExpressio, const tM72Opcions& parOpcions)
{
    QString result;
    qsizetype pos = 0;
    // Works in one pass: replaced text goes to result and is not scanned again, so brackets inside
    // an option's value stay as they are.
    while (pos < parExpressio.size()) {
        const qsizetype open = parExpressio.indexOf(u'[', pos);
        if (open < 0) {
            result += QStringView(parExpressio).mid(pos);
            break;
        }
        result += QStringView(parExpressio).mid(pos, open - pos);
        const qsizetype close = parExpressio.indexOf(u']', open + 1);
        if (close < 0) {
            pos = open + 1;  // a lone "[" is dropped
            continue;
        }
        const QString name = parExpressio.mid(open + 1, close - open - 1);
        pos = close + 1;
        // An unknown option disappears with its brackets: "1[x]" becomes "1".
        if (!parOpcions.ExisteixOpcio(name))
            continue;
        const QVariant value = parOpcions.fBuscaValorOpcio(name);
        switch (value.typeId()) {
        case QMetaType::QDate:
            result += u'\'' + DataATexteAAAAMMDD(value.toDate()) + u'\'';
            break;
        case QMetaType::QDateTime:
            result += u'\'' + DataATexteAAAAMMDD(value.toDateTime().date()) + u'\'';
            break;
        case QMetaType::QString:
            // Text goes in as a variable name and not as a quoted literal, so a quote within the
            // value cannot end the literal early.
            result += variableDOpcio(name, value.toString());
            break;
        case QMetaType::Bool:
            result += value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            result += XprRealText(value.toDouble());
            break;
        // Money is sorted out here, having no constant type id. Other values get a point for a
        // comma: "12,5" becomes "12.5".
        default:
            if (value.metaType() == QMetaType::fromType<Money>())
                result += value.value<Money>().toString();
            else
                result += value.toString().replace(u',', u'.');
            break;
        }
    }
    return result;
}
