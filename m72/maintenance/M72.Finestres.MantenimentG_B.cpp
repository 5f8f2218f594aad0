/*
 * Keeps a document, made of header controls and grid lines, as rows of one table with the header's
 * values repeated in each. A move finds the key of the wanted document, reopens the table on it
 * and fills the grid from its rows. A save can delete the old rows and insert the lines in one
 * transaction: GravaReixa goes through the table object, GravaReixa3 prepares all the values and
 * runs one INSERT per row. Both begin in IniciaGravacio. ObraTaules comes first, since it sets the
 * connection the rest works on.
 */
#include "M72.Finestres.MantenimentG_B.h"

#include "DbConnection.h"
#include "M72.BD.DDLComu.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "StringGridModel.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

// The date a zero date ("00/00/00") stands for: one day after the platform's day zero.
const QDate cDataZero(1899, 12, 31);

// "00/00/0000" counts as a zero date with parAny4Digits alone; the short form counts in both
// cases.
bool EsDataZero(const QString& parText, bool parAny4Digits)
{
    const QString text = parText.trimmed();
    return text == QLatin1String("00/00/00") || (parAny4Digits && text == QLatin1String("00/00/0000"));
}

// A number as the header or a cell holds it: "." as the decimal separator, or the regional
// one as typed. Never an SQL text.
Money ImportDeText(const QString& parText)
{
    // Tried in order: blank is zero, then the text as it stands, then a lone comma read as the
    // decimal point ("12,5" as "12.5"). What is left, such as a text with both signs that was not
    // accepted as it stood, goes to TexteAMoneda.
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return Money();
    if (const auto import = Money::tryFromString(text))
        return *import;
    if (text.count(u',') == 1 && !text.contains(u'.'))
        if (const auto import = Money::tryFromString(QString(text).replace(u',', u'.')))
            return *import;
    return TexteAMoneda(text);
}

qint64 EnterDeText(const QString& parText)
{
    const Money import = ImportDeText(parText);
    // The division drops the decimals toward zero: "12.9" gives 12 and "-12.9" gives -12.
    return import.units() / Money::UnitsPerWhole;
}

// A number typed as its field: whole for a field without decimals.
QVariant NumeroDeText(const QString& parText, int parDecimals)
{
    // "12.50" is 12 for a field without decimals and the amount 12.50 for one with two.
    if (parDecimals <= 0)
        return QVariant::fromValue<qint64>(EnterDeText(parText));
    return ImportDeText(parText).toVariant();
}

QDate DataDeTextOAvui(const QString& parText)
{
    return TexteADataSegur(parText.trimmed()).date();
}

QString TextDeValor(const QVariant& parValor)
{
    // Null becomes an empty text. Dates get two-digit years and a date with time loses its time;
    // LlegeixCelda handles the cells that want four digits.
    if (parValor.isNull())
        return QString();
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return MonedaATexte(parValor.value<Money>());
    if (parValor.metaType().id() == QMetaType::QDate)
        return parValor.toDate().toString(QStringLiteral("dd/MM/yy"));
    if (parValor.metaType().id() == QMetaType::QDateTime)
        return parValor.toDateTime().date().toString(QStringLiteral("dd/MM/yy"));
    return parValor.toString();
}

QDate DataDeValor(const QVariant& parValor)
{
    if (parValor.metaType().id() == QMetaType::QDateTime)
        return parValor.toDateTime().date();
    return parValor.toDate();
}

// The pointer aims into the list itself, so it is good until the list grows. GravaReixa3 completes
// the list before it looks anything up.
tM72ParametreFiles* BuscaParametre(QList<tM72ParametreFiles>& parParametres, const QString& parNom)
{
    for (tM72ParametreFiles& parametre : parParametres)
        if (parametre.Nom.compare(parNom.trimmed(), Qt::CaseInsensitive) == 0)
            return &parametre;
    return nullptr;
}

void PosaValorParametre(tM72ParametreFiles& parParametre, int parFila, const QVariant& parValor)
{
    // Fills the rows skipped so far with nulls: a first value for row 3 makes the list four long,
    // with rows 0 to 2 null.
    while (parParametre.Valors.size() <= parFila)
        parParametre.Valors.append(QVariant());
    parParametre.Valors[parFila] = parValor;
}

// A numeric field travels as an amount when it has decimals and as a whole number when it has
// none; a tSubcompte is whole whatever its decimals.
tM72TipusParametre TipusParametreDeCamp(const tM72DefinicioCamp& parCamp)
{
    switch (parCamp.Tipus) {
    case tNumeric:
    case tNumericPositiu:
        return parCamp.Decimals > 0 ? tM72TipusParametre::Moneda : tM72TipusParametre::Enter;
    case tMoneda:
        return tM72TipusParametre::Moneda;
    case tSubcompte:
        return tM72TipusParametre::Enter;
    case tData:
    case tDataHora:
        return tM72TipusParametre::DataHora;
    default:
        return tM72TipusParametre::Text;
    }
}

// What a NOT NULL column holds when neither the header nor the grid gives it a value.
QVariant ValorNeutre(const tM72DefinicioCamp& parCamp)
{
    // A column that admits null keeps the null; the neutral values are for the others.
    if (parCamp.Constraints == tcAdmetNull)
        return QVariant();
    switch (TipusParametreDeCamp(parCamp)) {
    case tM72TipusParametre::Enter:
        return QVariant::fromValue<qint64>(0);
    case tM72TipusParametre::Moneda:
        return Money().toVariant();
    // A date has no neutral value: it stays null, and the engine decides whether the column takes
    // it.
    case tM72TipusParametre::DataHora:
        return QVariant();
    case tM72TipusParametre::Text:
        return parCamp.Tipus == tCaracter || parCamp.Tipus == tMemorandum || parCamp.Tipus == tHora
                   ? QVariant(QString())
                   : QVariant();
    }
    return QVariant();
}

// The whole key's header value for the DELETE and the key queries, typed as its control.
QVariant ValorDeControl(const tM72ControlEnllacat& parControl, int parDecimals)
{
    // The control's type chooses the conversion, while the caller passes the decimals of the
    // field.
    switch (parControl.TipusDada) {
    case tData:
        return DataDeTextOAvui(parControl.Text);
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
    case tSubcompte:
        return NumeroDeText(parControl.Text, parDecimals);
    default:
        return parControl.Text;
    }
}

// EsborraoRenombra takes its key from both kinds of control; the queries that move between
// documents read Edit ones alone.
bool EsControlAmbText(const tM72ControlEnllacat& parControl)
{
    return parControl.Tipus == tM72TipusControl::Edit || parControl.Tipus == tM72TipusControl::Preg;
}

// The value a key field without a header edit takes in the conditions of previous and next.
QVariant ValorBuit(const tM72DefinicioCamp* parCamp)
{
    // Zero or an empty text instead of null: in SQL a comparison with null is not true, so the
    // conditions of previous and next would find no row.
    if (parCamp && EsTipusDadaNumeric(parCamp->Tipus))
        return QVariant::fromValue<qint64>(0);
    return QString();
}

bool EsMySQL(const DbConnection* parConnexio)
{
    return parConnexio && EngineDeConnexio(*parConnexio) == te_MySql;
}

}  // namespace

TM72MantGridF_B::TM72MantGridF_B(QObject* parOwner, tM72DadesDeThread* parContext)
    : tM72MantMDI_B(parOwner, parContext)
{
    fIgnoraVOriginal = true;
    EsmantenimentReixa = true;
    bool correcte = false;
    const int espera = qEnvironmentVariable(cM72SettingEsperaBloqueigLinies).toInt(&correcte);
    // A setting that is missing, not a number or negative leaves the wait as it was; 0 is accepted
    // and means no waiting.
    if (correcte && espera >= 0)
        EsperaMaximaBloqueigMs = espera;
}

void TM72MantGridF_B::ObraTaules()
{
    Taula.Connection = &Context()->GetConnexioEmpresa();
    Taula.ModeRelecturaRegAReg(false);
    Taula.Open();
    // Ends the transaction that opening may have left behind. IniciaGravacio would otherwise take
    // it for a caller's and would not delete the old rows.
    if (Taula.Connection->InTransaction())
        Taula.Connection->Rollback();
}

// Null for a field the definition does not have; callers then count 0 decimals.
const tM72DefinicioCamp* TM72MantGridF_B::DefCamp(const QString& parNomCamp) const
{
    const tM72DefTaula& def = Taula.Definicio();
    const int index = def.DefCamps ? def.DefCamps->IndexOf(parNomCamp.trimmed()) : -1;
    return index < 0 ? nullptr : def.DefCamps->Items(index);
}

// Splits a list such as "A;B;*C;D" in two: A and B are the key, and A, B, C and D the order. From
// the first entry marked "*" or "+" on, fields belong to the order alone. The key needs a field
// before that mark, because the queries select the key list.
void TM72MantGridF_B::PreparaCampsClau(const QString& parCampsClauiOrdre, const QString& parPrimerCamp,
                                       QStringList& parCampsClau, QStringList& parCampsOrdre)
{
    parCampsClau.clear();
    parCampsOrdre.clear();
    bool enOrdre = false;
    for (const QString& entrada : parCampsClauiOrdre.split(u';')) {
        QString camp = entrada.trimmed();
        if (camp.isEmpty())
            continue;
        if (camp.startsWith(u'*') || camp.startsWith(u'+'))
            enOrdre = true;
        camp.remove(u'*');
        camp.remove(u'+');
        camp = camp.trimmed();
        if (camp.isEmpty())
            continue;
        if (!enOrdre)
            parCampsClau << camp;
        parCampsOrdre << camp;
    }
    // With no names in the list, the table's first field serves as both key and order.
    if (parCampsOrdre.isEmpty() && !parPrimerCamp.isEmpty()) {
        parCampsClau << parPrimerCamp;
        parCampsOrdre << parPrimerCamp;
    }
}

void TM72MantGridF_B::DespresEscriureCampsFila(tM72StringGridModel&, int) {}

void TM72MantGridF_B::DespresEscriureParametresFila(tM72StringGridModel&, int, QList<tM72ParametreFiles>&, int) {}

QString TM72MantGridF_B::PreparaFiltrePrimerUltim(const tM72LlistaObj& parLlistaObjCap, tM72Opcions& parParams)
{
    QStringList termes;
    // Any filled Edit control bound to a field adds a term, whether or not the field is in the
    // key; empty ones set no limit.
    for (const tM72ControlEnllacat* control : parLlistaObjCap) {
        const QString camp = control->CampTaula.trimmed();
        if (control->Tipus != tM72TipusControl::Edit || camp.isEmpty() || control->Text.isEmpty())
            continue;
        const tM72DefinicioCamp* def = DefCamp(camp);
        // Numbered from the parameters already in the set, so that a name is not used twice in one
        // query.
        const QString param = QStringLiteral("MGF%1").arg(parParams.Count() + 1);
        parParams.fPosaValorOpcio(param, ValorDeControl(*control, def ? def->Decimals : 0));
        termes << QStringLiteral("(%1=:%2)").arg(camp, param);
    }
    return termes.join(QStringLiteral(" AND "));
}

// Gives one value per key field, in the order of the key list, with a null where no Edit control
// is bound to it. ConstrueixConsulta pairs values and fields by position, so that null must keep
// its place. The first matching control wins.
tM72ArrayOfVariant TM72MantGridF_B::CalculaClauDocumentAPantalla(const tM72LlistaObj& parLlistaObjCap,
                                                                   const QString& parCampsClauiOrdre)
{
    QStringList clau, ordre;
    const tM72DefTaula& def = Taula.Definicio();
    PreparaCampsClau(parCampsClauiOrdre, def.DefCamps && def.DefCamps->Count() > 0 ? def.DefCamps->Items(0)->NomCamp
                                                                                     : QString(),
                     clau, ordre);
    tM72ArrayOfVariant valors;
    for (const QString& camp : clau) {
        QVariant valor;
        for (const tM72ControlEnllacat* control : parLlistaObjCap) {
            if (control->Tipus != tM72TipusControl::Edit
                || control->CampTaula.trimmed().compare(camp, Qt::CaseInsensitive) != 0)
                continue;
            const tM72DefinicioCamp* defCamp = DefCamp(camp);
            valor = ValorDeControl(*control, defCamp ? defCamp->Decimals : 0);
            break;
        }
        valors << valor;
    }
    return valors;
}

// Selects the key fields alone, sorted so that the wanted document is the first row, and leaves
// the values in parParams. Moure runs the query and then reopens the table on the key it brings.
QString TM72MantGridF_B::ConstrueixConsulta(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                                            const QString& parCampsClauiOrdre, tM72Opcions& parParams)
{
    QStringList clau, ordre;
    const tM72DefTaula& def = Taula.Definicio();
    PreparaCampsClau(parCampsClauiOrdre, def.DefCamps && def.DefCamps->Count() > 0 ? def.DefCamps->Items(0)->NomCamp
                                                                                     : QString(),
                     clau, ordre);
    // Previous and last are read backwards: the nearest lower key, or the highest one, then comes
    // first.
    const bool descendent = parMoviment == t40MRM_Anterior || parMoviment == t40MRM_Ultim;
    QStringList ordenacio;
    for (const QString& camp : clau)
        ordenacio << (descendent ? camp + QStringLiteral(" DESC ") : camp);

    QString condicio;
    switch (parMoviment) {
    case t40MRM_Primer:
    case t40MRM_Ultim:
        // First and last cover the whole table unless this flag asks for the filled header fields
        // to narrow them.
        if (PrimerUltimTenirEnComptaCodi)
            condicio = PreparaFiltrePrimerUltim(parLlistaObjCap, parParams);
        break;
    case t40MRM_IniciaBuscar:
        condicio = PreparaFiltrePrimerUltim(parLlistaObjCap, parParams);
        break;
    case t40MRM_Seguent:
    case t40MRM_Anterior: {
        const tM72ArrayOfVariant valors = CalculaClauDocumentAPantalla(parLlistaObjCap, parCampsClauiOrdre);
        auto param = [&](int parCamp) {
            // A new parameter for each use: a key of two fields needs three, because the first
            // field appears in both terms.
            const QString nom = QStringLiteral("MGK%1").arg(parParams.Count() + 1);
            const QVariant valor = valors.value(parCamp);
            parParams.fPosaValorOpcio(nom, valor.isNull() ? ValorBuit(DefCamp(clau.at(parCamp))) : valor);
            return nom;
        };
        QStringList termes;
        // Compares a key of several fields as a whole. With key A, B and the document (5, 10) on
        // screen, next asks for ((A>5)) OR ((A=5) AND (B>10)): a greater A, or the same A with a
        // greater B. Previous uses "<" in the same places.
        for (int i = 0; i < clau.size(); ++i) {
            QStringList parts;
            for (int j = 0; j < i; ++j)
                parts << QStringLiteral("(%1=:%2)").arg(clau.at(j), param(j));
            parts << QStringLiteral("(%1%2:%3)")
                         .arg(clau.at(i), parMoviment == t40MRM_Seguent ? QStringLiteral(">") : QStringLiteral("<"),
                              param(i));
            termes << u'(' + parts.join(QStringLiteral(" AND ")) + u')';
        }
        condicio = termes.join(QStringLiteral(" OR \r\n"));
        break;
    }
    default:
        break;
    }
    QString sql = QStringLiteral("SELECT ") + clau.join(u',') + QStringLiteral("  FROM ") + def.Nom;
    if (!condicio.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicio;
    return sql + QStringLiteral(" ORDER BY ") + ordenacio.join(u',');
}

bool TM72MantGridF_B::LlegeixCelda(tM72StringGridModel& parGrid, int vCol, int vRow)
{
    const tM72GridPropietatsCelda propietats = parGrid.ObtePropietatsCelda(vCol, vRow);
    const QString camp = propietats.CampTaula.trimmed();
    // False tells that the cell is not bound to a field the table has; the cell keeps its text.
    if (camp.isEmpty() || !Taula.FindField(camp))
        return false;
    const QVariant valor = Taula.FieldByName(camp);
    QString text;
    const bool esData = propietats.Tipus == tData && !valor.isNull()
                        && (valor.metaType().id() == QMetaType::QDate || valor.metaType().id() == QMetaType::QDateTime);
    // The zero date must be tested first: as a plain date it would be shown as 31/12/99, or
    // 31/12/1899 with four digits.
    if (esData && propietats.DataAcceptaDia0Mes0Any0 && DataDeValor(valor) == cDataZero)
        text = propietats.DataAmbAny4Digits ? QStringLiteral("00/00/0000") : QStringLiteral("00/00/00");
    else if (esData && propietats.DataAmbAny4Digits)
        text = DataDeValor(valor).toString(QStringLiteral("dd/MM/yyyy"));
    else
        text = TextDeValor(valor);
    parGrid.PosaCells(vCol, vRow, text);
    return true;
}

namespace {

// A cell's text as the value of the field parCamp of parTaula.
void EscriuTextACamp(tM72Taula& parTaula, const QString& parCamp, const tM72GridPropietatsCelda& parPropietats,
                     const QString& parText, bool parAny4Digits)
{
    const tM72DefTaula& def = parTaula.Definicio();
    const int index = def.DefCamps ? def.DefCamps->IndexOf(parCamp) : -1;
    const tM72DefinicioCamp* defCamp = index < 0 ? nullptr : def.DefCamps->Items(index);
    // The field's own definition decides the type and decimals; the cell's properties serve when
    // the field is not defined.
    const tM72TipusDada tipusCamp = defCamp ? defCamp->Tipus : parPropietats.Tipus;
    const int decimals = defCamp ? defCamp->Decimals : parPropietats.Decimals.toInt();
    // Comes before the conversion by type, since "00/00/00" is no calendar date for TexteAData to
    // read.
    if (parPropietats.Tipus == tData && parPropietats.DataAcceptaDia0Mes0Any0 && EsDataZero(parText, parAny4Digits)) {
        parTaula.SetFieldByName(parCamp, cDataZero);
        return;
    }
    const bool columnaNumerica = EsTipusDadaNumeric(parPropietats.Tipus);
    // A blank cell in a numeric column is stored as 0, not as null.
    if (columnaNumerica && parText.trimmed().isEmpty()) {
        parTaula.SetFieldByName(parCamp, NumeroDeText(QStringLiteral("0"), decimals));
        return;
    }
    switch (tipusCamp) {
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
    case tSubcompte:
        parTaula.SetFieldByName(parCamp, NumeroDeText(parText, decimals));
        return;
    case tData:
        // A blank date is null. A text that is no date raises, and GravaReixa turns that into a
        // refused save.
        parTaula.SetFieldByName(parCamp, parText.trimmed().isEmpty() ? QVariant() : QVariant(TexteAData(parText.trimmed())));
        return;
    default:
        parTaula.SetFieldByName(parCamp, parText);
    }
}

}  // namespace

bool TM72MantGridF_B::EscriuCelda(tM72StringGridModel& parGrid, int vCol, int vRow)
{
    const tM72GridPropietatsCelda propietats = parGrid.ObtePropietatsCelda(vCol, vRow);
    const QString camp = propietats.CampTaula.trimmed();
    if (camp.isEmpty())
        return false;
    EscriuTextACamp(Taula, camp, propietats, parGrid.Cells(vCol, vRow), propietats.DataAmbAny4Digits);
    return true;
}

// The same conversion as EscriuCelda, into a table the caller gives; of the zero dates it knows
// the short form alone.
bool TM72MantGridF_B::EscriuCelda2(tM72StringGridModel& parGrid, int vCol, int vRow, tM72Taula& parTaula)
{
    const tM72GridPropietatsCelda propietats = parGrid.ObtePropietatsCelda(vCol, vRow);
    const QString camp = propietats.CampTaula.trimmed();
    if (camp.isEmpty())
        return false;
    EscriuTextACamp(parTaula, camp, propietats, parGrid.Cells(vCol, vRow), false);
    return true;
}

// Writes the cell to row parNumParam of its field's parameter instead of to the table; GravaReixa3
// builds its rows this way.
bool TM72MantGridF_B::EscriuCelda3(tM72StringGridModel& parGrid, int vCol, int vRow,
                                   QList<tM72ParametreFiles>& parParametres, int parNumParam)
{
    const tM72GridPropietatsCelda propietats = parGrid.ObtePropietatsCelda(vCol, vRow);
    const QString camp = propietats.CampTaula.trimmed();
    if (camp.isEmpty())
        return false;
    tM72ParametreFiles* parametre = BuscaParametre(parParametres, camp);
    // The result tells whether the cell is bound to a field, so one without a parameter still
    // gives true and nothing is written.
    if (!parametre)
        return true;
    const QString text = parGrid.Cells(vCol, vRow);
    QVariant valor;
    // The parameter's type, taken from the table's definition, chooses the conversion; the cell's
    // type plays no part.
    switch (parametre->Tipus) {
    case tM72TipusParametre::Enter:
        valor = QVariant::fromValue<qint64>(TexteAEnter(text));
        break;
    case tM72TipusParametre::Moneda:
        valor = ImportDeText(text).toVariant();
        break;
    case tM72TipusParametre::DataHora:
        if (propietats.DataAcceptaDia0Mes0Any0 && EsDataZero(text, false))
            valor = cDataZero;
        else if (!text.trimmed().isEmpty())
            valor = DataDeTextOAvui(text);
        // A blank date is no date, as in the row-by-row save.
        break;
    case tM72TipusParametre::Text:
        valor = text;
        break;
    }
    PosaValorParametre(*parametre, parNumParam, valor);
    return true;
}

// No long descriptions here, so Moure gives each row its own grid line. A true answer with both
// field names makes it join continuation rows.
bool TM72MantGridF_B::fHiHaDescripcioLlarga(QString& parCampDescripcio, QString& parCampUsuari)
{
    parCampDescripcio.clear();
    parCampUsuari.clear();
    return false;
}

// With false, a grid line is saved as one row. A true answer gives the second part of the
// description and the two fields to write, and the saves add a row marked "~" for it.
bool TM72MantGridF_B::fCalDesdoblarPossibleDescripcioLlarga(tM72StringGridModel&, int, QString& parCampDescripcio,
                                                            QString& parDescripcio2Linea, QString& parCampUsuari)
{
    parCampDescripcio.clear();
    parDescripcio2Linea.clear();
    parCampUsuari.clear();
    return false;
}

// Works with two queries: one finds the key of the wanted document, the other opens all its rows.
// With parCarregaCamps false, a movement stops after the first and tells whether there is such a
// document, leaving table, header and grid as they were.
bool TM72MantGridF_B::Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                            tM72StringGridModel& parGrid, const QString& parCampsClauiOrdre, bool parCarregaCamps)
{
    switch (parMoviment) {
    case t40MRM_Primer:
    case t40MRM_Anterior:
    case t40MRM_Seguent:
    case t40MRM_Ultim:
    case t40MRM_IniciaBuscar: {
        tM72Opcions params;
        const QString sql = ConstrueixConsulta(parMoviment, parLlistaObjCap, parCampsClauiOrdre, params);
        tM72ArrayOfVariant valors;
        DonaValorsSQL(sql, params, Taula.Connection, valors);
        const bool trobat = !valors.isEmpty();
        if (!trobat || !parCarregaCamps)
            return trobat;
        QStringList clau, ordre;
        const tM72DefTaula& def = Taula.Definicio();
        PreparaCampsClau(parCampsClauiOrdre,
                         def.DefCamps && def.DefCamps->Count() > 0 ? def.DefCamps->Items(0)->NomCamp : QString(), clau,
                         ordre);
        // Without a list from the caller, the table keeps the order it had.
        if (!parCampsClauiOrdre.trimmed().isEmpty())
            Taula.IndexFieldNames = ordre.join(u';');
        if (valors.size() != clau.size())
            return trobat;
        QStringList termes;
        tM72Opcions paramsClau;
        for (int i = 0; i < clau.size(); ++i) {
            const QString nom = QStringLiteral("MGC%1").arg(i + 1);
            paramsClau.fPosaValorOpcio(nom, valors.at(i));
            termes << QStringLiteral("(%1= :%2)").arg(clau.at(i), nom);
        }
        // Closed before the condition and its parameters change, so that Open reads the new
        // document with both in place.
        Taula.Close();
        Taula.Q9CustomWhere = termes.join(QStringLiteral(" AND "));
        Taula.Params = paramsClau;
        Taula.Open();
        break;
    }
    case t40MRM_RegActual:
        Taula.Refresh();
        break;
    default:
        break;
    }

    // An empty document ends here, before the header and the grid are touched.
    if (Taula.IsEmpty() || !parCarregaCamps)
        return false;
    // The base class deals with the header first, because the loop below leaves the table past its
    // last row.
    if (!tM72MantMDI_B::Moure(t40MRM_RegActual, parLlistaObjCap))
        return false;

    QString campDescripcio, campUsuari;
    // Rows are joined when both fields are named and the table really has the one that holds the
    // mark.
    const bool llargues = fHiHaDescripcioLlarga(campDescripcio, campUsuari) && !campDescripcio.isEmpty()
                          && !campUsuari.isEmpty() && Taula.FindField(campUsuari);
    // The properties of row 0 tell which column shows the description; -1 when no column does, and
    // the continuation text is then left out of the grid.
    int columnaDescripcio = -1;
    for (int c = 0; llargues && c < parGrid.ColCount() && columnaDescripcio < 0; ++c)
        if (parGrid.ObtePropietatsCelda(c, 0).CampTaula.trimmed().compare(campDescripcio, Qt::CaseInsensitive) == 0)
            columnaDescripcio = c;

    parGrid.PosaRowCount(0);
    for (Taula.First(); !Taula.Eof() && !Taula.IsEmpty();) {
        // A row marked "~" continues the line above: "Blue ceramic " followed by a marked "tile"
        // gives one grid line, "Blue ceramic tile". This is the reverse of the split made by the
        // saves.
        if (llargues && Taula.FieldByName(campUsuari).toString().trimmed() == QLatin1String("~")) {
            const int anterior = parGrid.RowCount() - 1;
            if (columnaDescripcio >= 0 && anterior >= 0)
                parGrid.PosaCells(columnaDescripcio, anterior,
                                  parGrid.Cells(columnaDescripcio, anterior)
                                      + Taula.FieldByName(campDescripcio).toString());
        } else {
            const int fila = parGrid.RowCount();
            parGrid.PosaRowCount(fila + 1);
            for (int c = 0; c < parGrid.ColCount(); ++c)
                LlegeixCelda(parGrid, c, fila);
        }
        Taula.Next();
    }
    // Cleared after the cells are filled, since loading a document is not a change by the user.
    parGrid.UsuariHaModificat = false;
    return true;
}

// Deletes the rows whose key fields equal the header's values; the last parameter is not used. The
// result is true even when no row matched, and an engine's error rises to the caller.
bool TM72MantGridF_B::EsborraoRenombra(const tM72LlistaObj& vLlistaObj, const QString& parCampsClauiOrdre, bool)
{
    QStringList clau, ordre;
    const tM72DefTaula& def = Taula.Definicio();
    PreparaCampsClau(parCampsClauiOrdre,
                     def.DefCamps && def.DefCamps->Count() > 0 ? def.DefCamps->Items(0)->NomCamp : QString(), clau,
                     ordre);
    QStringList termes;
    tM72Opcions params;
    for (const QString& camp : clau)
        for (const tM72ControlEnllacat* control : vLlistaObj) {
            if (!EsControlAmbText(*control) || control->CampTaula.trimmed().compare(camp, Qt::CaseInsensitive) != 0)
                continue;
            const QString nom = QStringLiteral("p%1").arg(params.Count() + 1);
            const tM72DefinicioCamp* defCamp = DefCamp(camp);
            params.fPosaValorOpcio(nom, ValorDeControl(*control, defCamp ? defCamp->Decimals : 0));
            termes << QStringLiteral("(%1=:%2)").arg(camp, nom);
        }
    // Without a key term nothing is run: a DELETE with no condition would empty the table.
    if (!termes.isEmpty())
        Taula.Connection->ExecSQL(QStringLiteral("DELETE FROM ") + def.Nom + QStringLiteral(" WHERE ")
                                      + termes.join(QStringLiteral(" AND ")),
                                  params);
    return true;
}

bool TM72MantGridF_B::Alta(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError)
{
    parCampError.clear();
    return GravaNou(parLlistaObj, true, parCampError, parTipusError);
}

// ---- Saving the grid

void TM72MantGridF_B::DesfaGravacio(const QString& parMissatge)
{
    MissatgeError = parMissatge;
    // The half-written row is dropped before the rollback, so that the table does not stay in edit
    // or insert state.
    if (Taula.State() == dsEdit || Taula.State() == dsInsert)
        Taula.Cancel();
    if (Taula.Connection && Taula.Connection->InTransaction())
        Taula.Connection->Rollback();
}

// Takes off the "(1=2)" filter of the save, so that the table shows its rows again.
void TM72MantGridF_B::ReobreTaula()
{
    Taula.Close();
    Taula.SetFilter(QString());
    Taula.SetFiltered(false);
    Taula.Open();
}

// Opens the save: starts a transaction when there is none, deletes the old rows in it if asked,
// and takes the header's values as the originals. On false the transaction has been rolled back
// and the error is set, so the caller just returns.
bool TM72MantGridF_B::IniciaGravacio(const tM72LlistaObj& parLlistaObj, const QString& parCampsClauiOrdre,
                                     bool parEsborrarOriginals, bool parNoWait, tM72BDError& parTipusError)
{
    MissatgeError.clear();
    ReconcileError = bdErr_No;
    DbConnection& connexio = *Taula.Connection;
    fTransaccioPropia = !connexio.InTransaction();
    // Inside a caller's transaction none is started and the old rows are not deleted here,
    // whatever parEsborrarOriginals says.
    if (fTransaccioPropia) {
        connexio.StartTransaction(parNoWait);
        if (parEsborrarOriginals) {
            QElapsedTimer espera;
            espera.start();
            for (;;) {
                try {
                    EsborraoRenombra(parLlistaObj, parCampsClauiOrdre, false);
                    break;
                } catch (const DbEngineError& error) {
                    // The deletion is tried again while another user holds a row, up to
                    // EsperaMaximaBloqueigMs, and with parNoWait alone. Error 1213 of MySQL is a
                    // deadlock, which has already undone the transaction, so another try would run
                    // outside it.
                    if (parNoWait && error.Kind() == ekRecordLocked && espera.elapsed() < EsperaMaximaBloqueigMs
                        && !(EsMySQL(&connexio) && error.EngineCode() == 1213)) {
                        // Waits 150 to 240 ms, by chance, so that two saves held by the same row
                        // do not keep trying in step.
                        QThread::msleep(150 + 10 * QRandomGenerator::global()->bounded(10));
                        continue;
                    }
                    parTipusError = bdErr_Otro;
                    ReconcileError = bdErr_Otro;
                    DesfaGravacio(error.Missatge());
                    return false;
                }
            }
        }
    }
    // This also runs inside a caller's transaction: from here on, the originals equal the values
    // being saved.
    for (tM72ControlEnllacat* control : parLlistaObj) {
        control->vOriginal = control->Text;
        control->CheckedOriginal = control->Checked;
        control->IndexOriginal = control->Index;
    }
    return true;
}

// Saves through the table object, one Append and Grava per row, and then reopens the table. A
// refused row or a cell that raises ends the loop, rolls the transaction back and leaves the
// reason in MissatgeError and parTipusError.
bool TM72MantGridF_B::GravaReixa(const tM72LlistaObj& parLlistaObj, tM72StringGridModel& parGrid,
                                 const QString& parCampsClauiOrdre, bool parEsborrarOriginals,
                                 tM72BDError& parTipusError, QString& parCampError)
{
    parCampError.clear();
    parTipusError = bdErr_No;
    if (!IniciaGravacio(parLlistaObj, parCampsClauiOrdre, parEsborrarOriginals, false, parTipusError))
        return false;
    DbConnection& connexio = *Taula.Connection;
    // A single blank line means a document without lines: the commit closes the save with no row
    // inserted.
    if (parGrid.RowCount() == 1 && parGrid.EstaFilaBuida(0)) {
        connexio.Commit();
        ReobreTaula();
        return true;
    }

    // The lines go in one after another inside the save's transaction: a failed one rolls
    // back every line before it and the deletion of the old ones.
    Taula.Close();
    // No row meets this filter, so the table opens empty and the appends do not load what is
    // stored.
    Taula.SetFilter(QStringLiteral("(1=2)"));
    Taula.SetFiltered(true);
    Taula.Open();
    static const QString cNumAlbara = QStringLiteral("L_NUM_ALB");
    int linia = 0;
    // The order matters where several write the same field, as the last one stays: line number,
    // header, cells from the first column that is not fixed, and then the hook.
    auto escriuFila = [&](int parFila) {
        Taula.Append();
        if (!CampLINEA.isEmpty())
            Taula.SetFieldByName(CampLINEA, QVariant::fromValue<qint64>(++linia));
        PosaControlsACamps(parLlistaObj);
        for (int c = parGrid.FixedCols(); c < parGrid.ColCount(); ++c)
            EscriuCelda(parGrid, c, parFila);
        DespresEscriureCampsFila(parGrid, parFila);
    };
    auto posta = [&]() {
        // Cleared before each row, so that a message read after a refusal belongs to that row.
        connexio.ClearLastError();
        if (Grava(parLlistaObj, parTipusError, parCampError))
            return true;
        // A refusal without a type becomes bdErr_Otro, so that a failed save does not come back as
        // bdErr_No.
        if (parTipusError == bdErr_No)
            parTipusError = bdErr_Otro;
        return false;
    };
    bool correcte = true;
    QString missatge;
    try {
        for (int fila = 0; correcte && fila < parGrid.RowCount(); ++fila) {
            escriuFila(fila);
            // Read before the row is posted and given to the continuation row, so that both carry
            // the same number.
            const QVariant numAlbara = Taula.FindField(cNumAlbara) ? Taula.FieldByName(cNumAlbara) : QVariant();
            correcte = posta();
            QString campDescripcio, descripcio2, campUsuari;
            if (correcte
                && fCalDesdoblarPossibleDescripcioLlarga(parGrid, fila, campDescripcio, descripcio2, campUsuari)
                && !campDescripcio.isEmpty() && !campUsuari.isEmpty()) {
                // The continuation repeats the whole line and then changes the description and the
                // mark; written earlier, they would be covered by the cells.
                escriuFila(fila);
                Taula.SetFieldByName(campDescripcio, descripcio2);
                Taula.SetFieldByName(campUsuari, QStringLiteral("~"));
                if (Taula.FindField(cNumAlbara))
                    Taula.SetFieldByName(cNumAlbara, numAlbara);
                correcte = posta();
            }
        }
        // For a refused row the text comes from the connection; an exception brings its own.
        if (!correcte)
            missatge = connexio.LastError().Message;
    } catch (const EM72Error& error) {
        // A cell that is not a value of its field (a date that is no date).
        correcte = false;
        parTipusError = bdErr_Otro;
        missatge = error.Missatge();
    }
    if (!correcte) {
        ReconcileError = parTipusError;
        // The rollback comes before the reopening, so that the table reads the rows as they were
        // before the save.
        DesfaGravacio(missatge);
        ReobreTaula();
        return false;
    }
    connexio.Commit();
    ReobreTaula();
    return true;
}

// Saves without the table object: a list of values per field is filled for all the rows, and one
// INSERT text then runs once per row. Rows held by another user are waited for. On success the
// table is not reopened here, so it does not show the new rows until it is read again.
bool TM72MantGridF_B::GravaReixa3(const tM72LlistaObj& parLlistaObj, tM72StringGridModel& parGrid,
                                  const QString& parCampsClauiOrdre, bool parEsborrarOriginals,
                                  tM72BDError& parTipusError, QString& parCampError)
{
    parCampError.clear();
    parTipusError = bdErr_No;
    if (!IniciaGravacio(parLlistaObj, parCampsClauiOrdre, parEsborrarOriginals, true, parTipusError))
        return false;
    DbConnection& connexio = *Taula.Connection;
    if (parGrid.RowCount() == 1 && parGrid.EstaFilaBuida(0)) {
        connexio.Commit();
        return true;
    }

    // The context's definition of the table is preferred; the table's own serves when the name is
    // not found there.
    const int numTaula = Context()->QuinaTaulaEs(Taula.TableName.trimmed());
    const tM72DefTaula& def = numTaula >= 0 ? Context()->Taules.at(numTaula) : Taula.Definicio();
    QList<tM72ParametreFiles> parametres;
    QStringList noms, marques;
    // Parameters, names and marks are built together in the order of the definition, so position i
    // is the same field in all of them. The neutral values and the INSERT depend on that.
    for (int i = 0; def.DefCamps && i < def.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp& camp = *def.DefCamps->Items(i);
        parametres.append({camp.NomCamp, TipusParametreDeCamp(camp), {}});
        noms << camp.NomCamp;
        marques << QStringLiteral("?");
    }
    auto parametre = [&](const char* parNom) { return BuscaParametre(parametres, QLatin1String(parNom)); };

    struct tContinuacio {
        bool Cal = false;
        QString CampDescripcio, Descripcio2, CampUsuari;
    };
    // The splits are decided before anything is written, because the number of rows must be known:
    // three lines with one split give a mida of 4.
    QList<tContinuacio> continuacions;
    int mida = 0;
    for (int fila = 0; fila < parGrid.RowCount(); ++fila) {
        tContinuacio c;
        c.Cal = fCalDesdoblarPossibleDescripcioLlarga(parGrid, fila, c.CampDescripcio, c.Descripcio2, c.CampUsuari)
                && !c.CampDescripcio.isEmpty() && !c.CampUsuari.isEmpty();
        continuacions << c;
        mida += c.Cal ? 2 : 1;
    }

    // The same order as in GravaReixa, so a cell covers the header's value for the same field and
    // the hook comes last. k is the row to insert, which runs ahead of parFila after a split.
    auto escriuFila = [&](int parFila, int k) {
        if (!CampLINEA.isEmpty())
            if (tM72ParametreFiles* p = BuscaParametre(parametres, CampLINEA))
                PosaValorParametre(*p, k, QVariant::fromValue<qint64>(k + 1));
        PosaControlsAParametres(parLlistaObj, parametres, numTaula, k);
        for (int c = parGrid.FixedCols(); c < parGrid.ColCount(); ++c)
            EscriuCelda3(parGrid, c, parFila, parametres, k);
        DespresEscriureParametresFila(parGrid, parFila, parametres, k);
    };
    int k = 0;
    for (int fila = 0; fila < parGrid.RowCount(); ++fila) {
        escriuFila(fila, k);
        tM72ParametreFiles* numAlbara = parametre("L_NUM_ALB");
        // A list with no value yet for this row gives a null, and the copy below is then skipped.
        const QVariant albara = numAlbara ? numAlbara->Valors.value(k) : QVariant();
        const tContinuacio& c = continuacions.at(fila);
        if (c.Cal) {
            // The continuation starts as a full copy of the line, and the assignments that follow
            // take out what must not appear twice.
            escriuFila(fila, k + 1);
            if (tM72ParametreFiles* p = BuscaParametre(parametres, c.CampDescripcio))
                PosaValorParametre(*p, k + 1, c.Descripcio2);
            if (tM72ParametreFiles* p = BuscaParametre(parametres, c.CampUsuari))
                PosaValorParametre(*p, k + 1, QStringLiteral("~"));
            if (tM72ParametreFiles* p = parametre("L_TIPO_IVA"))
                PosaValorParametre(*p, k + 1, QVariant::fromValue<qint64>(0));
            // Set to zero in the continuation, so that a sum over the document's rows counts the
            // line's figures once.
            for (const char* nom : {"L_DTO", "L_P_UNIT", "L_CANTIDAD", "L_IMP_COM", "L_IMP_BEN"})
                if (tM72ParametreFiles* p = parametre(nom))
                    PosaValorParametre(*p, k + 1, Money().toVariant());
            // Left null on purpose at this point; the pass over the missing values turns it into
            // the neutral one if the column does not admit null.
            if (tM72ParametreFiles* p = parametre("L_CODIGO"))
                PosaValorParametre(*p, k + 1, QVariant());
            if (tM72ParametreFiles* p = parametre("L_SECCION"))
                PosaValorParametre(*p, k + 1, QVariant::fromValue<qint64>(0));
            if (numAlbara && !albara.isNull())
                PosaValorParametre(*numAlbara, k + 1, albara);
            k += 2;
        } else {
            ++k;
        }
    }

    // Values neither the header nor the grid gave: a NOT NULL column gets its neutral value.
    for (int i = 0; i < parametres.size(); ++i) {
        const tM72DefinicioCamp& camp = *def.DefCamps->Items(i);
        tM72ParametreFiles& p = parametres[i];
        // All the lists are brought to the same length, since the INSERT loop reads position fila
        // of each without a check.
        while (p.Valors.size() < mida)
            p.Valors.append(QVariant());
        for (QVariant& valor : p.Valors) {
            if (valor.isNull())
                valor = ValorNeutre(camp);
            else if (camp.Tipus == tData && valor.metaType().id() == QMetaType::QDateTime)
                valor = valor.toDateTime().date();
        }
    }

    // The values are bound by position, one mark per field, so the text is the same for all rows.
    const QString sql = QStringLiteral("INSERT INTO ") + def.Nom + QStringLiteral("\r\n(") + noms.join(u',')
                        + QStringLiteral(")\r\nVALUES (") + marques.join(u',') + QStringLiteral(")\r\n");
    QElapsedTimer espera;
    bool esperant = false;
    // The counter moves on after a successful INSERT alone, so that a retry repeats the same row.
    for (int fila = 0; fila < mida;) {
        QVariantList valors;
        valors.reserve(parametres.size());
        for (const tM72ParametreFiles& p : parametres)
            valors.append(p.Valors.at(fila));
        try {
            connexio.ExecSQLPositional(sql, valors);
            ++fila;
            // The next held row gets a full wait of its own; the limit is per row, not for the
            // whole save.
            esperant = false;
        } catch (const DbEngineError& error) {
            // A line another user holds is waited for, a bounded while: MariaDB ends the whole
            // transaction on a deadlock, so that one is never retried.
            const bool bloqueig = error.Kind() == ekRecordLocked && !(EsMySQL(&connexio) && error.EngineCode() == 1213);
            if (bloqueig && !esperant) {
                espera.start();
                esperant = true;
            }
            if (bloqueig && espera.elapsed() < EsperaMaximaBloqueigMs) {
                QThread::msleep(150 + 10 * QRandomGenerator::global()->bounded(10));
                continue;
            }
            // The engine's kinds become the three errors a window can tell apart: repeated key,
            // missing foreign key and the rest.
            switch (error.Kind()) {
            case ekUKViolated:
                parTipusError = bdErr_ClaveRepetida;
                break;
            case ekFKViolated:
                parTipusError = bdErr_ClaveForaneaNoExistente;
                break;
            default:
                parTipusError = bdErr_Otro;
            }
            ReconcileError = parTipusError;
            // A transaction begun here is rolled back, old rows included. One that was already
            // open is left as it is, with the rows inserted so far, for its owner to end.
            if (fTransaccioPropia)
                DesfaGravacio(error.Missatge());
            else
                MissatgeError = error.Missatge();
            return false;
        }
    }
    connexio.Commit();
    return true;
}
