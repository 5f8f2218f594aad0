/*
 * Decides what an expression builder offers and turns the user's pick or typed text into the
 * "#expresion#" option. The constructor reads the modes, sets the ordinary parameters apart,
 * chooses one evaluator and lets PreparaOrigens fill the combos, the grids and the tab flags. From
 * then on PestanyaActiva selects the grid whose focused row InsereixSeleccio, ReferenciaRTF and
 * Accepta read. Typed text is compiled by ValidaExpressio before Accepta stores it, while the
 * single-field and rich-text modes store a reference made from the focused row. The evaluator may
 * belong to this object or to the caller, and Avaluador points to it in both cases.
 */
#include "M72.ConstructorExpressions.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "RecordSource.h"

#include <QDate>

QString TextConstructor(int parNum)
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(parNum) : QString();
}

QString tM72ReixaConstructor::Cella(int parFila, int parColumna) const
{
    // Rows may differ in length, so the column is checked against the row found and not against a
    // grid width. An empty grid still has Fila at 0, and CellaActual then gets an empty text here.
    if (parFila < 0 || parFila >= Files.size())
        return {};
    const QStringList& fila = Files.at(parFila);
    return parColumna >= 0 && parColumna < fila.size() ? fila.at(parColumna) : QString();
}

namespace {

// T must be the type whose address the caller stored, because the cast checks nothing. An absent
// key and a stored 0 both give null, so callers test the pointer before using it. The object stays
// the caller's property and is not deleted here.
template <class T>
T* PunterOpcio(const tM72Opcions& parOpcions, const QString& parClau)
{
    if (!parOpcions.ExisteixOpcio(parClau))
        return nullptr;
    return reinterpret_cast<T*>(qintptr(parOpcions.fBuscaValorOpcio(parClau).toLongLong()));
}

bool ComencaAmb(const QString& parClau, QChar parCaracter)
{
    // The empty test comes first because at(0) needs at least one character.
    return !parClau.isEmpty() && parClau.at(0) == parCaracter;
}

}  // namespace

tM72ConstructorExpressions_B::tM72ConstructorExpressions_B(const tM72Opcions& parOpcions, tM72DadesDeThread* parThread)
    : Opcions(parOpcions), fThread(parThread ? parThread : ThreadPrincipal())
{
    // A mode is on as soon as its key exists; the value stored under the key is not read.
    fSelectSQL = Opcions.ExisteixOpcio(cCESelectSQL);
    fSoloUnCampo = Opcions.ExisteixOpcio(cCESoloUnCampo);
    fTexteRTF = Opcions.ExisteixOpcio(cCEEsTextoRTF);
    fSenseInterrogants = Opcions.ExisteixOpcio(cCETextoRTFSinInterrogants);
    fFormulesCalcul = Opcions.ExisteixOpcio(cCEFormulasCalculo);

    // Options whose key starts with "#" or "{" steer the builder and stay out of the parameters.
    // With the keys "#tablas#" and "Client", just "Client" is kept and later shown as "[Client]".
    tM72Opcions parametres;
    for (const tM72Opcio& o : Opcions.fOpcions)
        if (!ComencaAmb(o.Clau, u'#') && !ComencaAmb(o.Clau, u'{'))
            parametres.fPosaValorOpcio(o.Clau, o.Valor);
    Parametres = parametres;

    const QString taules = Opcions.fBuscaValorOpcio(cCETablas).toString();
    tLLAvaluador* avaluador = nullptr;
    // The first source that matches wins: an open query, then a list of variables, then the
    // caller's evaluator, then the mark in the table list. Only the evaluator passed under
    // "#funciones#" is borrowed; in the other branches fAvaluadorPropi owns it.
    if (Opcions.ExisteixOpcio(cCEQuerySQL)) {
        fAvaluadorPropi = std::make_unique<tLLAvaluador>();
        if (auto* query = PunterOpcio<tM72QueryConstructor>(Opcions, cCEQuerySQL); query && query->Cursor)
            fAvaluadorPropi->PosaQuerySQL(query->Cursor, query->SQL);
        // The standard variables are added even when the query came without a cursor, so
        // expressions can still name them.
        AfegeixVariablesEstandard(*fAvaluadorPropi);
        avaluador = fAvaluadorPropi.get();
    } else if (Opcions.ExisteixOpcio(cCEVariables)) {
        fAvaluadorPropi = std::make_unique<tLLAvaluador>();
        AfegeixVariables(*fAvaluadorPropi, Opcions.fBuscaValorOpcio(cCEVariables).toString());
        avaluador = fAvaluadorPropi.get();
    } else if (Opcions.ExisteixOpcio(cCEFunciones)) {
        avaluador = PunterOpcio<tLLAvaluador>(Opcions, cCEFunciones);
    } else if (taules.contains(QChar(2))) {
        // Character code 2 in the table list is enough to get an evaluator of its own, which makes
        // the functions tab visible without a query or variables.
        fAvaluadorPropi = std::make_unique<tLLAvaluador>();
        avaluador = fAvaluadorPropi.get();
    }
    // This has to follow the modes, Parametres and fThread, because it reads them to decide the
    // tabs, the grids and the colour.
    PreparaOrigens(taules, Opcions.ExisteixOpcio(cCEFuncionesSQL), avaluador);
    // Without the option the type stays empty, and ValidaExpressio then accepts whatever type the
    // expression compiles to.
    TipusResultat = Opcions.ExisteixOpcio(cCETipoResultado) ? Opcions.fBuscaValorOpcio(cCETipoResultado).toString()
                                                            : QString();
}

tM72ConstructorExpressions_B::~tM72ConstructorExpressions_B()
{
    // The evaluator's field functions name the cursor: it goes first, then its connection.
    Avaluador = nullptr;
    // The resets are written out because members are destroyed in reverse order of declaration,
    // which would leave the evaluator until after the cursor and the connection. A borrowed
    // evaluator is untouched, since fAvaluadorPropi is null in that case.
    fAvaluadorPropi.reset();
    fCursorAltrePrograma.reset();
    fConnexioAltrePrograma.reset();
}

void tM72ConstructorExpressions_B::AfegeixVariablesEstandard(tLLAvaluador& parAvaluador)
{
    parAvaluador.AfegeixVariable(QStringLiteral("Pagina"), qint32(1));
    parAvaluador.AfegeixVariable(QStringLiteral("Num_Idioma"), qint32(1));
    // Dates are passed as a count of days from 30 December 1899, so 1 January 1900 is 2.0. There
    // is no time part here, unlike the "D" variables of AfegeixVariables.
    parAvaluador.AfegeixVariable(QStringLiteral("Fecha"), double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    parAvaluador.AfegeixVariable(QStringLiteral("DECIMALESMONEDA"), qint32(2));
    parAvaluador.AfegeixVariable(QStringLiteral("CONDICIONES"), QString());
}

void tM72ConstructorExpressions_B::AfegeixVariables(tLLAvaluador& parAvaluador, const QString& parVariables)
{
    // A definition is a name, optionally followed by a comma and a type: "N" starts at 0, "D" at
    // the current date and time, and another or no type gives an empty text. The comparison is
    // case-sensitive, so "n" makes a text variable.
    const auto afegeix = [&](const QString& parDefinicio) {
        const int coma = parDefinicio.indexOf(u',');
        const QString nom = (coma < 0 ? parDefinicio : parDefinicio.left(coma)).trimmed();
        const QString tipus = coma < 0 ? QString() : parDefinicio.mid(coma + 1).trimmed();
        if (tipus == QLatin1String("N"))
            parAvaluador.AfegeixVariable(nom, qint32(0));
        else if (tipus == QLatin1String("D")) {
            // The clock is read once so that the day and the time belong to the same instant, even
            // around midnight.
            const QDateTime ara = QDateTime::currentDateTime();
            // The whole part counts days and the fraction is the time of day: 18:00 is 64800000 /
            // 86400000 = 0.75, so 1 January 1900 at 18:00 gives 2.75.
            parAvaluador.AfegeixVariable(nom, double(QDate(1899, 12, 30).daysTo(ara.date()))
                                                  + ara.time().msecsSinceStartOfDay() / 86400000.0);
        } else
            parAvaluador.AfegeixVariable(nom, QString());
    };
    QString resta = parVariables.trimmed();
    // Definitions are separated by "$": "Total,N$Dia,D$Nom" adds Total and Dia in the loop and Nom
    // after it. A "$" at the very end adds nothing more, because the rest is then empty.
    while (resta.contains(u'$')) {
        const int dolar = resta.indexOf(u'$');
        afegeix(resta.left(dolar));
        resta = resta.mid(dolar + 1).trimmed();
    }
    if (!resta.isEmpty())
        afegeix(resta);
}

const tM72DefTaula* tM72ConstructorExpressions_B::DefTaulaOpcio(const QString& parClau) const
{
    return PunterOpcio<const tM72DefTaula>(Opcions, parClau);
}

void tM72ConstructorExpressions_B::PreparaOrigens(const QString& parTaules, bool parAmbFuncionsSQL,
                                                  tLLAvaluador* parAvaluador)
{
    // An owned evaluator is released unless it is the very one being installed; without the
    // comparison Avaluador would be left pointing to a deleted object.
    if (fAvaluadorPropi && fAvaluadorPropi.get() != parAvaluador)
        fAvaluadorPropi.reset();
    Avaluador = parAvaluador;

    Color = cColorConstructor;
    const QStringList noms = parTaules.split(u',');
    // Only a list without commas can take a table's own colour. A name that QuinaTaulaEs answers
    // with a negative number keeps the builder's default.
    if (noms.size() < 2 && fThread) {
        const int num = fThread->QuinaTaulaEs(parTaules.trimmed());
        if (num >= 0)
            Color = fThread->Taules.at(num).Color;
    }

    ComboTaula = {};
    fAliasTaula.clear();
    // Without an evaluator, or with one that has no cursor, the tables come from the option's
    // list. With a cursor they come from the query, and a list of just "-" then suppresses them,
    // which also hides the tab.
    if (!Avaluador || !Avaluador->Cursor()) {
        OmpleComboTaules(parTaules);
        if (const tM72DefTaula* temporal = DefTaulaOpcio(cCEDefsTaulaTemporal); temporal && temporal->TitolFitxeriCamps != 0) {
            const QString titol = TextConstructor(temporal->TitolFitxeriCamps);
            // The title goes into the combo and into fAliasTaula together, so that the two lists
            // keep the same index for this entry. It is selected, and its fields loaded, only if
            // no table was selected before.
            ComboTaula.Items << titol;
            fAliasTaula << titol;
            if (ComboTaula.Triat < 0) {
                ComboTaula.Triat = 0;
                OmpleReixaCamps();
            }
        }
    } else if (parTaules != QLatin1String("-")) {
        OmpleTaulesDeQuery();
    }
    PestanyaVisible[pcTaulesiCamps] = !ComboTaula.Items.isEmpty();

    // Rich text with question marks shows this tab even without parameters, because the grid then
    // has its fixed rows. Rich text without them hides it even when there are parameters, and the
    // plain mode needs at least one.
    PestanyaVisible[pcParametres] = TeInterrogantsRTF() || (!fTexteRTF && Parametres.Count() > 0);
    OmpleReixaParametres();

    PestanyaVisible[pcFuncions] = Avaluador != nullptr;
    if (Avaluador)
        OmpleFuncionsInforme(Opcions.fBuscaValorOpcio(cCEVariables).toString().trimmed().isEmpty(), Avaluador);

    PestanyaVisible[pcFuncionsSQL] = parAmbFuncionsSQL;
    if (parAmbFuncionsSQL)
        OmpleFuncionsSQL(true);

    // The first visible tab in the order of the enum becomes active. If none is visible, the
    // tables tab stays active and its grid supplies the picks. The limit of 4 must match the enum
    // and the size of PestanyaVisible.
    PestanyaActiva = pcTaulesiCamps;
    for (int i = 0; i < 4; ++i)
        if (PestanyaVisible[i]) {
            PestanyaActiva = tM72PestanyaConstructor(i);
            break;
        }
}

void tM72ConstructorExpressions_B::OmpleReixaParametres()
{
    // Starting from a new grid also puts the focused row back to 0. The columns are the reference,
    // its description and its type; ReferenciaRTF reads the first and the third.
    ReixaParametres = {};
    ReixaParametres.NumCaractersCol0 = 10;
    if (TeInterrogantsRTF()) {
        ReixaParametres.Files << QStringList{QStringLiteral("?"), TextConstructor(377), TextConstructor(358)}
                              << QStringList{QStringLiteral("??"), TextConstructor(378), TextConstructor(358)}
                              << QStringList{QStringLiteral("FECHPROG"), TextConstructor(379),
                                             TextConstructor(363) + QStringLiteral("8").rightJustified(5, u' ')};
    }
    for (const tM72Opcio& o : Parametres.fOpcions) {
        int tipus = 0;
        // The result is the number of a language text, not a type code. A type without a case,
        // such as a bool, ends in the default branch and asks for text 0 unless its type name
        // contains "Money".
        switch (o.Valor.typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::SChar: case QMetaType::UChar:
        case QMetaType::Float: case QMetaType::Double:
            tipus = 359;
            break;
        case QMetaType::QDate: case QMetaType::QDateTime:
            tipus = 363;
            break;
        case QMetaType::QString: case QMetaType::QByteArray:
            tipus = 358;
            break;
        default:
            // Amounts travel as the layer's money type.
            tipus = QString::fromLatin1(o.Valor.typeName()).contains(QLatin1String("Money")) ? 360 : 0;
        }
        // The brackets are part of the cell because InsereixSeleccio copies column 0 into the
        // expression as it stands.
        ReixaParametres.Files << QStringList{u'[' + o.Clau + u']', QString(), TextConstructor(tipus)};
        ReixaParametres.NumCaractersCol0 = qMax(ReixaParametres.NumCaractersCol0, int(o.Clau.size()));
    }
}

tM72ReixaConstructor& tM72ConstructorExpressions_B::DonaReixaActiva()
{
    switch (PestanyaActiva) {
    case pcParametres: return ReixaParametres;
    case pcFuncions: return ReixaFuncions;
    case pcFuncionsSQL: return ReixaFuncionsSQL;
    default: return ReixaTaulesiCamps;
    }
}

const tM72ReixaConstructor& tM72ConstructorExpressions_B::DonaReixaActiva() const
{
    // The cast only avoids a second switch: the other overload changes nothing, and the result
    // goes out as const again.
    return const_cast<tM72ConstructorExpressions_B*>(this)->DonaReixaActiva();
}

bool tM72ConstructorExpressions_B::ValidaExpressio(const QString& parText)
{
    // Rich text, a builder without an evaluator and a blank text pass unchecked, so Accepta can
    // store an empty expression.
    if (fTexteRTF || !Avaluador || parText.trimmed().isEmpty())
        return true;
    try {
        // The check is repeated while the user types, so the expressions compiled by earlier calls
        // are dropped first.
        Avaluador->ClearExpressions();
        QString text = Avaluador->AdaptaExpressioSegonsOpcions(parText, Opcions);
        // The marks are replaced by 1 only in the copy that is compiled, so "@A1*2" is checked as
        // "1*2". Accepta stores the text with its marks.
        if (fFormulesCalcul)
            for (const char* marca : {"@T", "@A1", "@A2"})
                text.replace(QLatin1String(marca), QStringLiteral("1"));
        const int num = Avaluador->Compila(text);
        const TXprDataType tipus = Avaluador->GetExpressions(num)->ResultType();
        // "B" demands a boolean and "M" accepts a double or an integer. With another type, or
        // none, it is enough that the text compiles.
        if (TipusResultat == QLatin1String("B"))
            return tipus == rdtBoolean;
        if (TipusResultat == QLatin1String("M"))
            return tipus == rdtDouble || tipus == rdtInteger;
        return true;
    } catch (...) {
        // An exception from adapting, compiling or asking the type means an invalid expression and
        // does not leave this method.
        return false;
    }
}

tM72ConstructorExpressions_B::tInsercio tM72ConstructorExpressions_B::InsereixSeleccio(const QString& parText,
                                                                                        int parSelInici,
                                                                                        int parSelLongitud) const
{
    QString item = DonaReixaActiva().CellaActual(0);
    const bool funcions = PestanyaActiva == pcFuncions || PestanyaActiva == pcFuncionsSQL;
    if (funcions) {
        const int obre = item.indexOf(u'(');
        if (obre >= 0) {
            // A second bracket ends the part searched for arguments, so commas in a later
            // bracketed text do not count. The arguments are reduced to their commas: "IF(a,b,c)"
            // is inserted as "IF(,,)", ready to be filled in.
            const int seguent = item.indexOf(u'(', obre + 1);
            const QString arguments = item.mid(obre + 1, seguent < 0 ? -1 : seguent - obre - 1);
            item = item.left(obre) + u'(' + QString(arguments.count(u','), u',') + u')';
        } else {
            // A report function of no arguments shows its result type after ":", no part of the call.
            if (PestanyaActiva == pcFuncions && item.contains(u':'))
                item = item.left(item.indexOf(u':'));
            item += u' ';
        }
    } else if (PestanyaActiva == pcTaulesiCamps)
        item += u' ';

    // Both ends are kept inside the text. With 5 characters, a selection from 3 of length 10 gives
    // 3 and 5, so the insertion replaces the last two.
    const int inici = qBound(0, parSelInici, int(parText.size()));
    const int fi = qBound(inici, inici + parSelLongitud, int(parText.size()));
    tInsercio r;
    r.Text = parText.left(inici) + item + parText.mid(fi, 10000);
    // A function leaves the cursor just after its opening bracket, where the first argument goes:
    // "IF(,,)" inserted at 4 gives 4 + 2 + 1 = 7. Fields and parameters leave it behind the
    // inserted text.
    if (funcions)
        r.Cursor = inici + qMax(0, int(item.indexOf(u'(')) + 1);
    else
        r.Cursor = inici + int(item.size());
    return r;
}

QString tM72ConstructorExpressions_B::ReferenciaRTF(const tPreguntaLongitud& parPreguntaLongitud,
                                                    bool parBoto2LinBPolsat, bool& parCancelat) const
{
    parCancelat = false;
    const tM72ReixaConstructor& reixa = DonaReixaActiva();
    const QString nom = reixa.CellaActual(0);
    // The length is what follows the first blank of the type column, padded with zeros or cut to
    // four characters: "Text 30" gives "0030". An empty type gives "0000".
    const auto textLongitud = [](const QString& parTipus) {
        const int blanc = parTipus.indexOf(u' ');
        return (blanc < 0 ? parTipus : parTipus.mid(blanc)).left(100).trimmed().rightJustified(4, u'0', true);
    };
    const QString tipus = PestanyaActiva == pcTaulesiCamps ? reixa.CellaActual(2)
                          : PestanyaActiva == pcParametres ? reixa.CellaActual(2)
                                                           : QString();
    // With the toggle pressed a "?" goes between the length and the field's name, as in
    // "0030?NOM"; otherwise the name follows the length directly.
    if (PestanyaActiva == pcTaulesiCamps)
        return textLongitud(tipus) + (parBoto2LinBPolsat ? QStringLiteral("?") : QString()) + nom;
    if (nom == QLatin1String("?") || nom == QLatin1String("??")) {
        // Without a function to ask with, the result is the same as a cancelled question. An
        // answer of 12 for "?" gives "0012?".
        const std::optional<int> longitud = parPreguntaLongitud ? parPreguntaLongitud() : std::nullopt;
        if (!longitud) {
            parCancelat = true;
            return {};
        }
        return QString::number(*longitud).rightJustified(4, u'0') + nom;
    }
    QString referencia = textLongitud(tipus) + nom;
    // Rows of the function tabs have no type here, so their prefix is "0000" unless the caller's
    // table of lengths defines the name; a defined length of 25 turns it into "0025".
    if (tipus.trimmed().isEmpty())
        if (const tM72DefTaula* defs = DefTaulaOpcio(cCEDefsLongitudFunciones); defs && defs->DefCamps) {
            const int i = defs->DefCamps->IndexOf(nom);
            if (i >= 0)
                referencia = QString::number(defs->DefCamps->Items(i)->Longitud).rightJustified(4, u'0') + nom;
        }
    return referencia;
}

tM72ConstructorExpressions_B::tResultatAcceptacio
tM72ConstructorExpressions_B::Accepta(const QString& parText, bool parBoto2LinBPolsat,
                                      const tPreguntaLongitud& parPreguntaLongitud)
{
    // The single-field mode is tested before rich text and wins if both are set. Neither of them
    // looks at parText.
    if (fSoloUnCampo) {
        Opcions.fPosaValorOpcio(cCEExpresion, DonaReixaActiva().CellaActual(0));
        return raTanca;
    }
    if (fTexteRTF) {
        // The expression is emptied before the question, so that after a cancelled one the option
        // does not keep an older reference.
        Opcions.fPosaValorOpcio(cCEExpresion, QString());
        bool cancelat = false;
        const QString referencia = ReferenciaRTF(parPreguntaLongitud, parBoto2LinBPolsat, cancelat);
        // A cancelled length question leaves the user in the builder to pick again.
        if (cancelat)
            return raSegueixObert;
        Opcions.fPosaValorOpcio(cCEExpresion, referencia);
        return raTanca;
    }
    // A refused text leaves "#expresion#" as it was.
    if (!ValidaExpressio(parText))
        return raInvalida;
    Opcions.fPosaValorOpcio(cCEExpresion, parText);
    return raTanca;
}

void tM72ConstructorExpressions_B::ComboTaulaChange(int parIndex)
{
    // The choice is stored first because OmpleReixaCamps gets no index and has to find it in
    // ComboTaula. The two family handlers below follow the same order.
    ComboTaula.Triat = parIndex;
    OmpleReixaCamps();
}

void tM72ConstructorExpressions_B::ComboFamiliaFuncionsChange(int parIndex)
{
    ComboFamiliaFuncions.Triat = parIndex;
    OmpleFuncionsInforme(false, Avaluador);
}

void tM72ConstructorExpressions_B::ComboFamiliaFuncionsSQLChange(int parIndex)
{
    ComboFamiliaFuncionsSQL.Triat = parIndex;
    OmpleFuncionsSQL(false);
}

tM72LisrDefArrayObjecteFormulari tM72PreguntarValor::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 375;
    titol.Color = cColorConstructor;
    tM72DialegDefObjecteFormulari longitud;
    longitud.Tipus = tM72DialegDefTipusObjecteEdit;
    longitud.Name = QStringLiteral("Longitud");
    longitud.Tag = 376;
    longitud.TipusEdit = tNumericPositiu;
    // Three digits are enough for the maximum of 999, which also fits the four-character prefix
    // that ReferenciaRTF writes.
    longitud.Longitud = 3;
    longitud.Minim = 2;
    longitud.Maxim = 999;
    longitud.ValorPredefinit = 2;
    return {titol, longitud};
}
