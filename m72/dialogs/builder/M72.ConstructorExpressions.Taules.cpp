// The builder's first tab: where its tables come from and how their fields are described.

#include "M72.ConstructorExpressions.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "RecordSource.h"

#include <QRegularExpression>

namespace {

// Stands between a table name and the four digits that choose another database, as in LGABC, this
// character, 0012.
const QChar cSeparadorEmpresa(2);

bool EsClau(const tM72DefinicioCamp& parCamp)
{
    return parCamp.Constraints == tcPrimarykey || parCamp.Constraints == tcPrimaryKeyGenerator;
}

bool EsIdentificador(const QString& parNom)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identificador.match(parNom).hasMatch();
}

QString CodiModul()
{
    return tM72Idioma::IdentitatPrograma().Programa2.toUpper();
}

}  // namespace

bool tM72ConstructorExpressions_B::EsCodiModul(const QString& parCodi)
{
    static const QStringList codis{QStringLiteral("LG"), QStringLiteral("KV"), QStringLiteral("LM"),
                                   QStringLiteral("TX"), QStringLiteral("PY"), QStringLiteral("VQ")};
    return codis.contains(parCodi);
}

// Looks the field up in "local|reference" entries parted by commas: with "*A|T1,B|T2", A gives T1
// and B gives T2. The first match wins and an entry without a bar is passed over. No match gives
// nullopt and not an empty text, because a match with nothing after the bar still marks the field
// as foreign in the grid.
std::optional<QString> tM72ConstructorExpressions_B::DonaReferenciaForeignKey(const QString& parNomCamp,
                                                                              const QString& parForeignKeys)
{
    for (const QString& entrada : parForeignKeys.split(u',')) {
        const int barra = entrada.indexOf(u'|');
        if (barra < 0)
            continue;
        QString local = entrada.left(barra).trimmed();
        // A leading "*" marks a cascaded delete, not part of the field's name.
        if (local.startsWith(u'*'))
            local.remove(0, 1);
        if (local == parNomCamp)
            return entrada.mid(barra + 1);
    }
    return std::nullopt;
}

QString tM72ConstructorExpressions_B::NomTipus(tM72TipusDada parTipus)
{
    switch (parTipus) {
    case tCaracter: return TextConstructor(358);
    case tNumeric: case tNumericPositiu: return TextConstructor(359);
    case tMoneda: return TextConstructor(360);
    case tSubcompte: return TextConstructor(361);
    case tMemorandum: return TextConstructor(362);
    case tData: return TextConstructor(363);
    case tHora: return TextConstructor(364);
    case tDataHora: return TextConstructor(365);
    case tBoolea: return TextConstructor(0);
    }
    return {};
}

// The name takes 13 characters and the length 4, so that lengths line up: length 12 with 2
// decimals gives the padded name, two spaces, 12 and .2, which is 19 characters.
QString tM72ConstructorExpressions_B::DonaTextTipusCamp(tM72TipusDada parTipus, int parLongitud, int parDecimals)
{
    const QString nom = NomTipus(parTipus);
    // Depends on the order of the enum: the types declared before tMemorandum show a length, so
    // moving a value there changes what the grid shows.
    if (parTipus < tMemorandum) {
        QString text = nom.leftJustified(13, u' ', true) + QString::number(parLongitud).rightJustified(4, u' ', true);
        if (parDecimals > 0)
            text += u'.' + QString::number(parDecimals);
        return text;
    }
    if (parTipus == tData)
        return nom.leftJustified(13, u' ', true) + QStringLiteral("   8");
    return nom;
}

bool tM72ConstructorExpressions_B::TaulaTeCamp(const QString& parNomCamp, int parNumTaula) const
{
    if (!fThread || parNumTaula < 0 || parNumTaula >= fThread->Taules.size())
        return false;
    const auto& camps = fThread->Taules.at(parNumTaula).DefCamps;
    return camps && camps->IndexOf(parNomCamp) >= 0;
}

// Tables are tried in the order of their definitions, so a field name shared by several goes to
// the earliest; -1 when none has it.
int tM72ConstructorExpressions_B::DonaTaulaDelCamp(const QString& parNomCamp) const
{
    if (!fThread)
        return -1;
    if (tM72Idioma::IdentitatPrograma().Programa.compare(QLatin1String("LEDGA7"), Qt::CaseInsensitive) == 0
        && parNomCamp.startsWith(QLatin1String("V_"))) {
        // The option carries the address of the query object as a number, so that object must
        // still exist when this runs; a zero address is skipped. When its SQL mentions LGVEV, in
        // capitals or not, a V_ field is given to that table without searching.
        const auto* query = reinterpret_cast<const tM72QueryConstructor*>(
            qintptr(Opcions.fBuscaValorOpcio(cCEQuerySQL).toLongLong()));
        if (query && query->SQL.toUpper().contains(QLatin1String("LGVEV")))
            return fThread->QuinaTaulaEs(QStringLiteral("LGVEV"));
    }
    for (int i = 0; i < fThread->Taules.size(); ++i)
        if (TaulaTeCamp(parNomCamp, i))
            return i;
    return -1;
}

// Accepts names parted by commas, "*" for the tables marked tM72BD_Empresa, or "-" for none.
// ComboTaula.Items and fAliasTaula grow together, index for index: the combo holds what is shown,
// the alias what OmpleReixaCamps needs to find the table.
void tM72ConstructorExpressions_B::OmpleComboTaules(const QString& parTaules)
{
    QString taules = parTaules;
    if (taules.trimmed() == QLatin1String("*") && fThread) {
        QStringList totes;
        for (const tM72DefTaula& t : std::as_const(fThread->Taules))
            if (t.TipusBaseDades == tM72BD_Empresa)
                totes << t.Nom;
        taules = totes.join(u',');
    }
    ComboTaula = {};
    fAliasTaula.clear();
    if (taules.trimmed() == QLatin1String("-"))
        return;
    for (QString nom : taules.split(u',')) {
        // The first empty name ends the list: "A,,B" lists A alone.
        if (nom.isEmpty())
            break;
        QString titol;
        const int num = fThread ? fThread->QuinaTaulaEs(nom) : -1;
        if (num >= 0) {
            const tM72DefTaula& def = fThread->Taules.at(num);
            if (def.NoVisibleAConstructorExpressions)
                continue;
            titol = QStringLiteral(" - ") + TextConstructor(def.TitolFitxeriCamps);
        }
        if (nom.size() < 5)
            nom = nom.leftJustified(5, u' ');
        // Only the part before the separator is shown; the alias keeps the digits, without which
        // the database to open would be unknown.
        if (nom.size() >= 6 && nom.contains(cSeparadorEmpresa))
            ComboTaula.Items << nom.left(nom.indexOf(cSeparadorEmpresa));
        else
            ComboTaula.Items << nom + titol;
        fAliasTaula << nom + titol;
    }
    if (!ComboTaula.Items.isEmpty()) {
        ComboTaula.Triat = 0;
        OmpleReixaCamps();
    }
}

// Adds to the combo without emptying it first. The fields of the evaluator's cursor tell which
// tables the query reads; each table is listed once, in the order its first field turns up, after
// the module's INI table.
void tM72ConstructorExpressions_B::OmpleTaulesDeQuery()
{
    if (!fThread || !Avaluador || !Avaluador->Cursor())
        return;
    QList<int> llistades;
    const auto afegeix = [&](int parNum) {
        if (parNum < 0 || llistades.contains(parNum) || fThread->Taules.at(parNum).NoVisibleAConstructorExpressions)
            return;
        llistades << parNum;
    };
    afegeix(fThread->QuinaTaulaEs(CodiModul() + QStringLiteral("INI")));
    for (const tLLCampFont& camp : Avaluador->Cursor()->Camps()) {
        int num = -1;
        // The source named by a field counts only if that table defines the field; otherwise the
        // field is searched for in all the definitions.
        const int origen = camp.Origen.isEmpty() ? -1 : fThread->QuinaTaulaEs(camp.Origen);
        if (origen >= 0 && TaulaTeCamp(camp.Nom, origen))
            num = origen;
        else
            num = DonaTaulaDelCamp(camp.Nom);
        afegeix(num);
    }
    for (int num : std::as_const(llistades)) {
        const tM72DefTaula& def = fThread->Taules.at(num);
        const QString item = def.Nom + QStringLiteral(" - ") + TextConstructor(def.TitolFitxeriCamps);
        ComboTaula.Items << item;
        fAliasTaula << item;
    }
    if (!ComboTaula.Items.isEmpty()) {
        ComboTaula.Triat = 0;
        OmpleReixaCamps();
    }
}

void tM72ConstructorExpressions_B::OmpleReixaCamps()
{
    // The alias is preferred because it keeps the suffix the combo hides. Its first word is the
    // table name: "LGABC - Title" gives LGABC.
    QString entrada = ComboTaula.Triat >= 0 && ComboTaula.Triat < fAliasTaula.size() ? fAliasTaula.at(ComboTaula.Triat)
                                                                                     : ComboTaula.Text();
    const QString nom = entrada.section(u' ', 0, 0, QString::SectionSkipEmpty);
    ReixaTaulesiCamps = {};
    ReixaTaulesiCamps.NumCaractersCol0 = 12;
    const int num = fThread && !nom.isEmpty() ? fThread->QuinaTaulaEs(nom) : -1;
    // Three sources in order of preference: the definitions, the temporary table given as an
    // option, and a table of another program. The last needs a known module code and the separator
    // before four final digits: in LGABC, separator, 0012, ten characters long, the separator is
    // at index 5.
    if (num >= 0)
        OmpleCampsTaulaDefinida(num);
    else if (const tM72DefTaula* temporal = DefTaulaOpcio(cCEDefsTaulaTemporal))
        OmpleCampsTaulaTemporal(*temporal);
    else if (nom.size() > 5 && EsCodiModul(nom.left(2).toUpper()) && nom.at(nom.size() - 5) == cSeparadorEmpresa
             && QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(nom.right(4)).hasMatch())
        OmpleCampsAltrePrograma(nom);
    ReixaTaulesiCamps.Fila = 0;
}

void tM72ConstructorExpressions_B::OmpleCampsTaulaDefinida(int parNumTaula)
{
    const tM72DefTaula& def = fThread->Taules.at(parNumTaula);
    if (!def.DefCamps)
        return;
    const tM72DefinicioCamps& camps = *def.DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps.Items(i);
        const bool clau = EsClau(camp);
        if (camp.Acces == d_No && !clau)
            continue;
        const std::optional<QString> referencia = clau ? std::nullopt : DonaReferenciaForeignKey(camp.NomCamp, def.ForeignKeys);
        const bool extra = camps.PotTenirCampsExtra && i >= camps.NumCampsNoExtra;
        // Texts follow the field's index and not the grid row, so a field left out uses up its
        // number too: with title 1200, the field at index 2 has text 1203. Extra fields have no
        // text.
        QString descripcio = extra ? QString() : TextConstructor(def.TitolFitxeriCamps + i + 1);
        if (referencia)
            descripcio += u' ' + *referencia;
        const QString tipus = DonaTextTipusCamp(camp.Tipus, camp.Longitud, camp.Decimals);
        const QString marca = clau ? QStringLiteral("K") : referencia ? QStringLiteral("F") : QString();
        ReixaTaulesiCamps.Files << QStringList{camp.NomCamp, descripcio, tipus, marca};
        ReixaTaulesiCamps.NumCaractersCol0 = qMax(ReixaTaulesiCamps.NumCaractersCol0, int(tipus.size()));
    }
}

void tM72ConstructorExpressions_B::OmpleCampsTaulaTemporal(const tM72DefTaula& parDef)
{
    const int titol = parDef.TitolFitxeriCamps;
    if (titol == 0 || !parDef.DefCamps)
        return;
    // The text after the title serves as a probe: when it is blank, the descriptions are left
    // empty in every row.
    const bool ambDescripcions = !TextConstructor(titol + 1).trimmed().isEmpty();
    const tM72DefinicioCamps& camps = *parDef.DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps.Items(i);
        if (camp.Acces == d_No)
            continue;
        ReixaTaulesiCamps.Files << QStringList{camp.NomCamp, ambDescripcions ? TextConstructor(titol + 1 + i) : QString(),
                                               DonaTextTipusCamp(camp.Tipus, camp.Longitud, camp.Decimals), QString()};
    }
}

void tM72ConstructorExpressions_B::OmpleCampsAltrePrograma(const QString& parNom)
{
    // The field functions of a table chosen before name its cursor: a fresh evaluator of our
    // own drops them before the cursor goes.
    if (fAvaluadorPropi && Avaluador == fAvaluadorPropi.get() && fCursorAltrePrograma) {
        fAvaluadorPropi = std::make_unique<tLLAvaluador>();
        Avaluador = fAvaluadorPropi.get();
    }
    // The cursor holds a query of the old connection, so it goes before that connection is
    // replaced.
    fCursorAltrePrograma.reset();
    fConnexioAltrePrograma = std::make_unique<DbConnection>();
    const QString taula = parNom.left(parNom.size() - 5).toUpper();
    // Only a plain table name reaches the statement.
    if (!EsIdentificador(taula))
        return;
    fThread->ObraBDEmpresaDeterminada(parNom.left(2).toUpper(), fThread->Exercici(), parNom.right(4),
                                      *fConnexioAltrePrograma);
    // Without a connection the grid stays empty, as the caller left it, and no cursor is kept.
    if (!fConnexioAltrePrograma->Connected())
        return;
    const QString sql = QStringLiteral("SELECT * FROM ") + taula;
    std::unique_ptr<DbQuery> query = fConnexioAltrePrograma->Open(sql);
    // Only the columns are looked at here. This loop has to come before the query is moved into
    // the cursor, which leaves the pointer null.
    for (int i = 0; i < query->FieldCount(); ++i) {
        const QString camp = query->FieldName(i);
        int tipus = 0;
        switch (query->FieldType(i).Kind) {
        case DbColumnKind::Text: tipus = 358; break;
        case DbColumnKind::Integer:
            // The column kind cannot tell tSubcompte from a plain number, so two field names
            // decide between the texts NomTipus uses for them.
            tipus = camp == QLatin1String("S_NUMERO") || camp == QLatin1String("S_SBC_CNTP") ? 361 : 359;
            break;
        case DbColumnKind::Money: case DbColumnKind::Decimal: tipus = 360; break;
        case DbColumnKind::Date: tipus = 363; break;
        case DbColumnKind::Memo: tipus = 362; break;
        default: tipus = 0;
        }
        ReixaTaulesiCamps.Files << QStringList{camp, QString(), TextConstructor(tipus), QString()};
    }
    fCursorAltrePrograma = std::make_unique<tLLCursor>(LectorDeQuery(std::move(query)));
    // The evaluator receives a bare pointer, so the cursor must outlive its use there; hence the
    // exchange of evaluators at the top of the method.
    if (Avaluador)
        Avaluador->PosaQuerySQL(fCursorAltrePrograma.get(), sql);
}
