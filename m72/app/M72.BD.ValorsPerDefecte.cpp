#include "M72.BD.ValorsPerDefecte.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "Llistats.Motor.Avaluador.XprParser.h"
#include "Llistats.Motor.FuncionsInforme.h"
#include "M72.BD.SQL.h"
#include "M72.CampsExtra.Tipus0.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "Money.h"

#include <QDomDocument>

#include <optional>
#include <utility>

namespace {

const QString cVersioPredefinits = QStringLiteral("000001");

// The formula parser with the report function library, as the report evaluator offers
// it: the record's values are its variables.
class AvaluadorPredefinits {
public:
    AvaluadorPredefinits() { RegistraFuncionsInforme(fParser.Functions()); }

    template <class T>
    void AfegeixVariable(const QString& parNom, T parValor)
    {
        try {
            fParser.CreateVariable(parNom, QString(), parValor);
        } catch (const EXprError&) {
            // A name the formulas cannot spell is simply not offered to them.
        }
    }

    // Raises what compiling or evaluating raises.
    QVariant Avalua(const QString& parExpressio)
    {
        QString text = parExpressio;
        TExpression* expressio = fParser.GetExpressions(fParser.Compile(text));
        expressio->Evaluate();
        switch (expressio->ResultType()) {
        case rdtDouble:
            return expressio->DoubleResult();
        case rdtInteger:
            return expressio->IntegerResult();
        case rdtBoolean:
            return expressio->BooleanResult();
        case rdtString:
            break;
        }
        return expressio->StringResult();
    }

private:
    TXprParser fParser;
};

// Formulas take dates as days since 30/12/1899, the time as the fraction.
double dataAReal(const QDateTime& parData)
{
    return double(QDate(1899, 12, 30).daysTo(parData.date())) + parData.time().msecsSinceStartOfDay() / 86400000.0;
}

// A value as the user's settings write it.
QString valorComText(const QVariant& parValor)
{
    const tM72FormatRegional format = FormatRegionalActual();
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return MonedaATexte(parValor.value<Money>());
    switch (parValor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(parValor.toDouble(), 'g', 15).replace(u'.', format.SeparadorDecimal);
    case QMetaType::QDate:
        return parValor.toDate().toString(format.FormatDataCurta);
    case QMetaType::QDateTime: {
        const QDateTime data = parValor.toDateTime();
        QString text = data.date().toString(format.FormatDataCurta);
        if (data.time() != QTime(0, 0))
            text += u' ' + data.time().toString(QStringLiteral("hh:mm:ss"));
        return text;
    }
    default:
        return parValor.toString();
    }
}

bool esZero(const QVariant& parValor)
{
    return TexteAMoneda(valorComText(parValor).trimmed()).isZero();
}

bool esBuit(const QVariant& parValor)
{
    return valorComText(parValor).trimmed().isEmpty();
}

QString nomPrimerCamp(const tM72DefTaula& parDefTaula)
{
    return parDefTaula.DefCamps && parDefTaula.DefCamps->Count() > 0 ? parDefTaula.DefCamps->Items(0)->NomCamp
                                                                     : QString();
}

const tM72DefinicioCamp* campDeTaula(const tM72DefTaula& parDefTaula, const QString& parNom)
{
    if (!parDefTaula.DefCamps)
        return nullptr;
    const int index = parDefTaula.DefCamps->IndexOf(parNom);
    return index >= 0 ? parDefTaula.DefCamps->Items(index) : nullptr;
}

void AfegeixVariablesAvaluador(AvaluadorPredefinits& parAvaluador, const tM72Opcions& parValors,
                               const tM72DefTaula& parDefTaula)
{
    for (const tM72Opcio& opcio : parValors.fOpcions) {
        const tM72DefinicioCamp* camp = campDeTaula(parDefTaula, opcio.Clau);
        if (!camp)
            continue;
        const QString text = valorComText(opcio.Valor);
        switch (camp->Tipus) {
        case tNumeric:
        case tNumericPositiu:
        case tSubcompte:
            parAvaluador.AfegeixVariable(opcio.Clau, qint32(TexteAEnter(text.trimmed())));
            break;
        case tMoneda:
            parAvaluador.AfegeixVariable(opcio.Clau, TexteAMoneda(text).toDouble());
            break;
        case tData:
            parAvaluador.AfegeixVariable(opcio.Clau, dataAReal(TexteADataSegur(text)));
            break;
        default:
            parAvaluador.AfegeixVariable(opcio.Clau, text);
            break;
        }
    }
}

// A value that an expression default gives does not replace what the record already has.
void fusionaValorExpressio(tM72Opcions& parResultat, const tM72DefTaula& parDefTaula, const QString& parClau,
                           const QVariant& parValor)
{
    const tM72DefinicioCamp* camp = campDeTaula(parDefTaula, parClau);
    if (!camp)
        return;
    auto senseValor = EsTipusDadaNumeric(camp->Tipus) ? esZero : esBuit;
    const QString clauExclosa = u'-' + parClau;
    if (parResultat.ExisteixOpcio(clauExclosa) && senseValor(parResultat.fBuscaValorOpcio(clauExclosa))) {
        parResultat.fPosaValorOpcio(clauExclosa, parValor);
        return;
    }
    if (parResultat.ExisteixOpcio(parClau) && !senseValor(parResultat.fBuscaValorOpcio(parClau)))
        return;
    parResultat.fPosaValorOpcio(parClau, parValor);
}

// Defaults that name SELECT are run as statements; the others are formulas.
bool esPredefinitSQL(const tM72cExtraEstructuraCamp& parCamp)
{
    return parCamp.Predefinit.toUpper().contains(QLatin1String("SELECT"));
}

bool esLletraIdentificador(QChar parCaracter)
{
    return parCaracter.isLetterOrNumber() || parCaracter == u'_' || parCaracter == u'$';
}

// The first row's first column of the statement; nothing without rows. It runs in a
// transaction of its own that is rolled back, so whatever it tried to change is undone;
// when the caller holds a transaction on the connection, on a connection of its own to the
// same database, so that the caller's transaction is never touched.
std::optional<QVariant> executaSelectNomesLectura(DbConnection& parConnexio, const QString& parSQL,
                                                  tM72Engine parEngine)
{
    std::unique_ptr<DbConnection> propia;
    DbConnection* connexio = &parConnexio;
    if (parConnexio.InTransaction()) {
        propia = std::make_unique<DbConnection>();
        propia->Params() = parConnexio.Params();
        propia->Connect();
        connexio = propia.get();
    }
    // Never committed: whatever the statement tried to change is undone.
    const DbTransactionScope transaccio(*connexio);
    auto query = connexio->Open(ExpandeixEscapesSQL(parSQL, parEngine));
    if (!query->Next())
        return std::nullopt;
    return query->Value(0);
}

}  // namespace

void ComprovaSelectPredefinit(const QString& parNomCamp, const QString& parSQL, tM72Engine parEngine)
{
    const auto refusa = [&]() {
        throw EM72PredefinitCampExtra(
            QStringLiteral("El valor predefinido del campo %1 no se aplica: sólo se admite una única consulta "
                           "SELECT, sin punto y coma, comentarios ni INTO.")
                .arg(parNomCamp));
    };
    const bool mysql = parEngine == te_MySql;
    const QString sql = parSQL.trimmed();
    bool primeraParaula = true;
    int i = 0;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        const QChar seguent = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
        if (c == u'\'' || c == u'"' || (mysql && c == u'`')) {
            int j = i + 1;
            bool tancat = false;
            while (j < sql.size()) {
                // Whether a backslash escapes depends on the server's SQL mode: refuse it.
                if (mysql && sql.at(j) == u'\\')
                    refusa();
                if (sql.at(j) == c) {
                    if (j + 1 < sql.size() && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    tancat = true;
                    ++j;
                    break;
                }
                ++j;
            }
            if (!tancat || primeraParaula)
                refusa();
            i = j;
            continue;
        }
        if (c == u';' || c == u'#' || (c == u'-' && seguent == u'-') || (c == u'/' && seguent == u'*'))
            refusa();
        if (esLletraIdentificador(c)) {
            int fi = i;
            while (fi < sql.size() && esLletraIdentificador(sql.at(fi)))
                ++fi;
            const QString paraula = sql.mid(i, fi - i).toUpper();
            if (primeraParaula && paraula != QLatin1String("SELECT"))
                refusa();
            primeraParaula = false;
            // q'{...}' literals end where the scan above would not.
            if (paraula == QLatin1String("INTO") || (paraula == QLatin1String("Q") && fi < sql.size() && sql.at(fi) == u'\''))
                refusa();
            i = fi;
            continue;
        }
        if (primeraParaula)
            refusa();
        ++i;
    }
    if (primeraParaula)
        refusa();
}

tM72Opcions CarregaConfiguracioValorsPerDefecte(const tM72DefTaula& parDefTaula, const QString& parCodi,
                                                tM72DadesDeThread* parContext)
{
    Q_UNUSED(parCodi);
    tM72Opcions resultat;
    resultat.fPosaValorOpcio(u'-' + nomPrimerCamp(parDefTaula), QString());
    const QString ident = QStringLiteral("VPREDEF_") + parDefTaula.Nom.left(5);
    const bool comu =
        parDefTaula.TipusBaseDades == tM72BD_ComuPrograma || parDefTaula.TipusBaseDades == tM72BD_ComuM72;
    QDomDocument document;
    if (!CarregaDocumentConfiguracio(comu ? tM72tc_Si_Comu : tM72tc_Si_Empresa, ident, QString(), parContext,
                                     document))
        return resultat;
    QString arrel;
    QString versio;
    DonaIdiVersioDocument(document, arrel, versio);
    if (arrel != ident || versio != cVersioPredefinits)
        return resultat;
    const QString campo = QStringLiteral("CAMPO");
    for (QDomElement element = document.documentElement().firstChildElement(campo);
         !element.isNull() && element.tagName() == campo; element = element.nextSiblingElement()) {
        const QDomElement nom = element.firstChildElement(QStringLiteral("NOMBRE"));
        if (!nom.isNull())
            resultat.fPosaValorOpcio(nom.text(), element.firstChildElement(QStringLiteral("VALOR")).text());
    }
    return resultat;
}

tM72Opcions CalculaValorsPerDefecteiPredefinits(const tM72DefTaula& parDefTaula, const QString& parCodi,
                                                DbConnection& parConnexio, bool parAplicaPredefinitsCampsExtra,
                                                tM72DadesDeThread* parContext, QStringList* parAvisos)
{
    tM72Opcions resultat;
    if (parDefTaula.OnCalculaCampsPerDefecte)
        resultat = parDefTaula.OnCalculaCampsPerDefecte(parCodi);

    if (!parCodi.isEmpty()) {
        const tM72Opcions predefinits = CarregaConfiguracioValorsPerDefecte(parDefTaula, parCodi, parContext);
        for (const tM72Opcio& opcio : predefinits.fOpcions) {
            QString nom = opcio.Clau;
            if (nom.startsWith(u'-'))
                nom.remove(0, 1);
            if (campDeTaula(parDefTaula, nom.trimmed()) && !resultat.ExisteixOpcio(u'-' + opcio.Clau))
                resultat.fPosaValorOpcio(opcio.Clau, opcio.Valor);
        }
    }

    const tM72cExtraControls* campsExtra = parDefTaula.cExtraControls.get();
    if (parAplicaPredefinitsCampsExtra && campsExtra && !campsExtra->EstructuraBD.isEmpty()) {
        const tM72cExtraEstructura& estructura = campsExtra->EstructuraBD;
        // Registering the whole report function library is worth it only for a formula.
        std::optional<AvaluadorPredefinits> avaluador;

        QList<std::pair<QString, QVariant>> valorsExpressions;
        for (const tM72cExtraEstructuraCamp& camp : estructura) {
            if (camp.Predefinit.trimmed().isEmpty() || esPredefinitSQL(camp))
                continue;
            if (!avaluador) {
                avaluador.emplace();
                AfegeixVariablesAvaluador(*avaluador, resultat, parDefTaula);
            }
            QVariant valor;
            try {
                valor = avaluador->Avalua(camp.Predefinit);
            } catch (const std::exception&) {
                valor = camp.Predefinit;
            }
            valorsExpressions.append({camp.NomCamp, valor});
        }
        for (const auto& [clau, valor] : valorsExpressions)
            fusionaValorExpressio(resultat, parDefTaula, clau, valor);

        QList<std::pair<QString, QVariant>> valorsSQL;
        for (const tM72cExtraEstructuraCamp& camp : estructura) {
            if (!esPredefinitSQL(camp))
                continue;
            try {
                const tM72Engine engine = EngineDeConnexio(parConnexio);
                ComprovaSelectPredefinit(camp.NomCamp, camp.Predefinit, engine);
                if (const auto valor = executaSelectNomesLectura(parConnexio, camp.Predefinit, engine))
                    valorsSQL.append({camp.NomCamp, *valor});
            } catch (const EM72PredefinitCampExtra& error) {
                if (parAvisos)
                    parAvisos->append(error.Missatge());
            } catch (const std::exception&) {
                // A default that fails in the database only loses its own value.
            }
        }
        for (const auto& [clau, valor] : valorsSQL) {
            const QString clauExclosa = u'-' + clau;
            resultat.fPosaValorOpcio(resultat.ExisteixOpcio(clauExclosa) ? clauExclosa : clau, valor);
        }
    }

    resultat.fPosaValorOpcio(u'-' + nomPrimerCamp(parDefTaula), QString());
    return resultat;
}
