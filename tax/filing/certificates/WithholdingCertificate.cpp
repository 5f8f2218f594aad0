/*
 * Turns the answers of a certificate's form into query filters and an order, then condenses the
 * query's rows into one memory-table row per payee and company. PreparaPartCertificat comes first:
 * it gives the part its variables, leaves the options and hooks the row source. When rows are
 * asked for, CarregaRegistresCertificat binds the query, walks it to its end and sets the table on
 * the first new row. The walk relies on the order left by PreparaOpcionsCertificat, because a
 * group closes as soon as its key changes. Query position, last ID and last values stay in the
 * variables object between calls.
 */
#include "WithholdingCertificate.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "Money.h"
#include "ReportConditionValues.h"
#include "TX.Llistats.Empreses.h"

#include <QDate>

#include <algorithm>


namespace {

// This order is shared by the widths below, the last eight columns of "TXVIR" and Empresa8, where
// index 4 has to remain "E_NIF".
const char* const cCampsEmpresa[] = {"E_NOMBRE", "E_DOMICIL", "E_LOCALID", "E_NOM_FIS",
                                     "E_NIF",    "E_DOM_FIS", "E_LOC_FIS", "E_REPNOMBR"};
const quint16 cLongitudsEmpresa[] = {30, 40, 40, 40, 14, 40, 40, 30};

// Old data keep "no date" as the zero date.
const QDate cDataZero(1899, 12, 30);

bool TeData(const QVariant& parValor)
{
    if (parValor.isNull())
        return false;
    // A value that does not convert to a date gives an invalid QDate and counts as no date.
    const QDate data = parValor.toDate();
    return data.isValid() && data != cDataZero;
}

// First declarations count while no substitutive one replaces them; later ones once presented.
bool FilaUsada(const tTXCertificatVariables& parVar)
{
    // A NULL R_NUM_DEC reads as 0, so such a row follows the rule of a first declaration, which
    // also needs a date in D_FECHA_ORIG.
    const bool substitutiva = TeData(parVar.Camp("D_FECHA_SUST"));
    if (parVar.Camp("R_NUM_DEC").toLongLong() != 0)
        return substitutiva;
    return !substitutiva && TeData(parVar.Camp("D_FECHA_ORIG"));
}

QString ConstantSQL(tLLInforme& parInforme, const QVariant& parValor)
{
    if (tM72DadesDeThread* context = parInforme.ContextDades())
        return context->DonaValorConstantCamp(parValor);
    throw ELLError(QStringLiteral("El certificado no tiene contexto de datos"));
}

// Only a NIF's letters and digits reach the query's text.
QString NifInforme(const QVariant& parValor)
{
    // Upper case lets a typed "87654321x" match "87654321X". An empty answer passes the loop and
    // comes back empty.
    const QString nif = parValor.toString().trimmed().toUpper();
    for (const QChar c : nif)
        if (!(c.isDigit() || (c >= u'A' && c <= u'Z')))
            throw EM72Error(QStringLiteral("El NIF «%1» no es válido.").arg(parValor.toString().trimmed()));
    return nif;
}

// The declaration that counts is found per company and period: the last presented
// substitutive one (or the first), with the presented complementary ones after it.
QString FiltreComSus(const QString& parTaula)
{
    // K is the highest number among the presented substitutive declarations, or 0 when there is
    // none. With 0, 1 (S), 2 (C) and 3 (C, no D_FECHA), K is 1: the filter keeps 1 and 2 and drops
    // 0 and 3. Declaration K itself passes without a date check when it is 0; FilaUsada looks at
    // its date later.
    const QString k = QStringLiteral("COALESCE((SELECT MAX(K.D_NUM_DEC) FROM %1 K WHERE K.D_EMPRESA=%1.D_EMPRESA "
                                     "AND K.D_PERIODO=%1.D_PERIODO AND K.D_COM_SUS='S' AND K.D_FECHA IS NOT NULL),0)")
                          .arg(parTaula);
    return QStringLiteral("((%1.D_NUM_DEC=%2) OR ((%1.D_NUM_DEC>%2) AND (%1.D_COM_SUS='C') AND (%1.D_FECHA IS NOT NULL)))")
        .arg(parTaula, k);
}

// What one walk remembers across groups. PrimerId stays 0 until a certificate is appended, and the
// payee is that of the first row used.
struct tEstatWalk {
    qint64 PrimerId = 0;
    bool HiHaPerceptor = false;
    QString Nif, Nom;
};

// The group's texts are copied here because, when it is closed, the query already stands on a row
// of the next group or at its end.
struct tGrupObert {
    bool Obert = false;
    QVariant Empresa;
    QString Nif, Nom;
    QVector<QVariant> Empresa8;
    tTXGrupCertificat Grup;
};

void AfegeixCertificat(tTXCertificatVariables& parVar, tM72TaulaMemoria& parTaula, const tTXModelCertificat& parModel,
                       const tGrupObert& parGrup, const QString& parNif, const QString& parNom, tEstatWalk& parWalk)
{
    // Without an Emet of its own, a model gives a certificate as soon as one sum is not zero;
    // amounts that cancel out within each sum give none.
    const bool emet = parModel.Emet ? parModel.Emet(parGrup.Grup)
                                    : std::any_of(parGrup.Grup.Sumes.begin(), parGrup.Grup.Sumes.end(),
                                                  [](qint64 s) { return s != 0; });
    // Leaving before the counter moves keeps the IDs consecutive, which TreuFilesAntiguesPIPE
    // needs to find the previous row.
    if (!emet)
        return;
    QVector<QVariant> fila;
    // Values are stored by position, so this sequence must match the columns of
    // DefinicioTaulaCertificat: ID, company, its NIF, payee NIF and name, amounts, then the eight
    // company texts.
    fila << qint64(++parVar.ContadorID) << parGrup.Empresa << parGrup.Empresa8.value(4).toString().trimmed() << parNif
         << parNom;
    // Sums are whole ten-thousandths: 1900000 units become 190.00.
    for (qint64 s : parGrup.Grup.Sumes)
        fila << Money::fromUnits(s).toVariant();
    fila << parGrup.Empresa8;
    parTaula.Append();
    for (int i = 0; i < fila.size(); ++i)
        parTaula.SetFieldValue(i, fila[i]);
    parTaula.Post();
    parVar.Valors = fila;
    // Only the first certificate of the walk is noted, as the table must end up standing there and
    // not on the last row appended.
    if (parWalk.PrimerId == 0)
        parWalk.PrimerId = parVar.ContadorID;
}

// Walks the query from its current row to its end. By payee (selection "E") a group is one
// payee of one company; by company it is one company of the selected payee.
void CarregaCertificats(tTXCertificatVariables& parVar, tM72TaulaMemoria& parTaula, const tTXModelCertificat& parModel,
                        bool parPerPerceptor)
{
    tEstatWalk walk;
    tGrupObert grup;
    auto tanca = [&] {
        // The first group finds nothing to close, and neither does a query without usable rows.
        if (!grup.Obert)
            return;
        if (parPerPerceptor)
            AfegeixCertificat(parVar, parTaula, parModel, grup, grup.Nif, grup.Nom, walk);
        else
            AfegeixCertificat(parVar, parTaula, parModel, grup, walk.Nif, walk.Nom, walk);
    };
    for (; !parVar.AlFinal(); parVar.Avanca()) {
        // A skipped row neither opens nor closes a group, so it cannot split one.
        if (!FilaUsada(parVar))
            continue;
        const QVariant empresa = parVar.Camp("R_EMPRESA");
        const QString nif = parVar.Text(parModel.CampNif);
        // The company is compared even by payee: if the last payee of 8301 is also the first of
        // 8302, the NIF alone would merge both companies.
        const bool altraEmpresa = !grup.Obert || empresa.toLongLong() != grup.Empresa.toLongLong();
        const bool nouGrup = altraEmpresa || (parPerPerceptor && nif != grup.Nif);
        // When walking by company, all the certificates carry the NIF and name of this first used
        // row, whatever spelling later rows have.
        if (!walk.HiHaPerceptor) {
            walk.HiHaPerceptor = true;
            walk.Nif = nif;
            walk.Nom = parVar.Text("R_NOMBRE");
        }
        if (nouGrup) {
            // The old group has to be written before it is overwritten with an empty one.
            tanca();
            grup = tGrupObert();
            grup.Obert = true;
            grup.Empresa = empresa;
            grup.Nif = nif;
            grup.Nom = parVar.Text("R_NOMBRE");
            for (const char* camp : cCampsEmpresa)
                grup.Empresa8 << parVar.Camp(camp);
            // Acumula indexes Sumes directly, so there must be one zero per amount field before
            // the first row is added.
            grup.Grup.Sumes.fill(0, parModel.Imports.size());
        }
        parModel.Acumula(parVar, grup.Grup);
    }
    // No further row follows the last group, so it is closed here.
    tanca();
    SituaFilaPIPE(parTaula, walk.PrimerId);
}

tTXCertificatVariables& Variables(tLLInforme* parInforme)
{
    // The cast also gives null when the part has no variables at all, so both cases end in the
    // same error.
    auto* variables = dynamic_cast<tTXCertificatVariables*>(parInforme->Variables);
    if (!variables)
        throw ELLError(QStringLiteral("El certificado no tiene sus variables"));
    return *variables;
}

tM72DialegDefObjecteFormulari Pregunta(const QString& parNom, int parTag, tM72PregTipus parTipus, int parIndex)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjectePreg, parNom, parTag);
    o.TipusPreg = parTipus;
    // An empty answer is accepted because an empty company means all the presented ones.
    o.AdmetBuit = true;
    o.FormulaVisible = QStringLiteral("Seleccion.itemindex=%1").arg(parIndex);
    return o;
}

}  // namespace

void tTXCertificatVariables::AssignaCampsConsulta(DbQuery& parQuery)
{
    // Only a pointer is kept: the query has to outlive its use through this object.
    fQuery = &parQuery;
    fIndexos.clear();
    for (int i = 0; i < parQuery.FieldCount(); ++i) {
        const QString nom = parQuery.FieldName(i).toUpper();
        // The table prefix is cut, "TX180A.R_NOMBRE" becoming "R_NOMBRE"; without a dot the whole
        // name stays. When two columns end in the same name, the later one wins.
        fIndexos.insert(nom.mid(nom.lastIndexOf(u'.') + 1), i);
    }
    // This Next moves onto the first row, so callers read before they advance. An empty query is
    // at its end at once.
    fFinal = !fQuery->Next();
}

void tTXCertificatVariables::Avanca()
{
    if (fQuery && !fFinal)
        fFinal = !fQuery->Next();
}

QVariant tTXCertificatVariables::Camp(const char* parNom) const
{
    // Keys are in upper case and the lookup is exact, so parNom must be in upper case too.
    const int index = fIndexos.value(QString::fromLatin1(parNom), -1);
    return fQuery && index >= 0 && !fFinal ? fQuery->Value(index) : QVariant();
}

qint64 tTXCertificatVariables::Unitats(const char* parNom) const
{
    return Money::fromVariant(Camp(parNom)).units();
}

void SituaFilaPIPE(tM72TaulaMemoria& parTaula, qint64 parId)
{
    parTaula.First();
    // The ID is read from field 0, which is why it has to stay the first column of the table.
    while (parId != 0 && parTaula.HasCurrent() && !parTaula.Eof() && parTaula.FieldValue(0).toLongLong() != parId)
        parTaula.Next();
    // For ID 0, or one not found, Last and then Next leave the table beyond its last row, which
    // tells the reader that there is no more.
    if (parId == 0 || !parTaula.HasCurrent() || parTaula.FieldValue(0).toLongLong() != parId) {
        parTaula.Last();
        parTaula.Next();
    }
}

// Works from the current row, so the table must already be placed. Past the end there is no ID to
// measure from and nothing is removed.
void TreuFilesAntiguesPIPE(tM72TaulaMemoria& parTaula)
{
    if (parTaula.Eof() || !parTaula.HasCurrent())
        return;
    const qint64 actual = parTaula.FieldValue(0).toLongLong();
    parTaula.First();
    // With the table on ID 5, rows 1 to 3 go and 4 stays. There is no Next: the loop counts on
    // Delete leaving the following row as current.
    while (parTaula.HasCurrent() && parTaula.FieldValue(0).toLongLong() < actual - 1)
        parTaula.Delete();
    // The deletions moved the table, so it is put back on the row it had.
    SituaFilaPIPE(parTaula, actual);
}

QString TextSubclau(const QVariant& parSubclau)
{
    if (parSubclau.isNull() || parSubclau.toString().trimmed().isEmpty())
        return QString();
    bool numero = false;
    // Going through a double lets "1.0" give "1", any decimals being cut; text that is not a
    // number is returned trimmed.
    const qlonglong n = parSubclau.toString().trimmed().toDouble(&numero);
    return numero ? QString::number(n) : parSubclau.toString().trimmed();
}

tTXModelCertificat ModelCertificatPerPerceptor(const QString& parTaula, const QString& parOrdrePerEmpresa,
                                               const QStringList& parImports, const QVector<const char*>& parCamps)
{
    tTXModelCertificat m;
    m.Taula = parTaula;
    m.TaulaDetall = parTaula + u'A';
    m.CampNif = "R_NIF_DEC";
    m.CampNifTaula = QStringLiteral("L_NIF_PER");
    m.CampNomTaula = QStringLiteral("L_NOM_PER");
    m.SeleccioPerPerceptor = QStringLiteral("P");
    m.OpcioFiltrePerceptors = QStringLiteral("Expresion_Filtro_Perceptores");
    m.PreguntaPerceptor = QStringLiteral("NifPerceptor");
    m.OrdrePerEmpresa = parOrdrePerEmpresa;
    m.Imports = parImports;
    // The list is copied into the function but its names are plain pointers, so they must live as
    // long as the model, as literals do.
    m.Acumula = [parCamps](const tTXCertificatVariables& parVar, tTXGrupCertificat& parGrup) {
        parGrup.Sumes[0] += parVar.Unitats("R_IMP_RET");
        parGrup.Sumes[1] += parVar.Unitats("R_IMP_BASE");
        // With two fields in parCamps, money goes to sums 2 and 3 and kind to 4 and 5, so
        // parImports needs 2 + 2 * 2 = 6 names. A NULL modality reads as 0 and counts as kind.
        const int primer = 2 + (parVar.Camp("R_MODALID").toInt() == 1 ? 0 : int(parCamps.size()));
        for (int i = 0; i < parCamps.size(); ++i)
            parGrup.Sumes[primer + i] += parVar.Unitats(parCamps[i]);
    };
    // Withholding and base alone decide; the sums by modality are not looked at.
    m.Emet = [](const tTXGrupCertificat& parGrup) { return parGrup.Sumes[0] != 0 || parGrup.Sumes[1] != 0; };
    return m;
}

tM72DefTaula DefinicioTaulaCertificat(const tTXModelCertificat& parModel)
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("TXVIR");
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    def.DefCamps->Add(QStringLiteral("ID"), tNumeric, tcPrimarykey, 12, 0, d_Lectura);
    def.DefCamps->Add(QStringLiteral("L_EMPRESA"), tNumeric, tcNormal, 4, 0, d_Lectura);
    def.DefCamps->Add(QStringLiteral("L_NIF_EMP"), tCaracter, tcNormal, 9, 0, d_Total);
    def.DefCamps->Add(parModel.CampNifTaula, tCaracter, tcNormal, 9, 0, d_Total);
    def.DefCamps->Add(parModel.CampNomTaula, tCaracter, tcNormal, 40, 0, d_Total);
    for (const QString& import : parModel.Imports)
        def.DefCamps->Add(import, tMoneda, tcNormal, 14, 2, d_Total);
    for (int i = 0; i < 8; ++i)
        def.DefCamps->Add(QString::fromLatin1(cCampsEmpresa[i]), tCaracter, tcNormal, cLongitudsEmpresa[i], 0, d_Total);
    return def;
}

void PreparaOpcionsCertificat(tLLInforme& parInforme, const tTXModelCertificat& parModel)
{
    tM72Opcions& opcions = parInforme.Opcions;
    const QString seleccio = opcions.fBuscaValorOpcio(QStringLiteral("Seleccion")).toString().trimmed().toUpper();
    // A condition that is always true keeps the query's text valid when a filter is not used.
    QString filtreEmpreses = QStringLiteral("(1=1)");
    QString filtrePerceptors = QStringLiteral("(1=1)");
    if (seleccio == QLatin1String("E")) {
        const QVariant empresa = opcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa"));
        // A typed company gets no date condition here; whether its declarations were presented is
        // left to FilaUsada.
        if (!RespostaBuida(empresa))
            filtreEmpreses = QStringLiteral("(R_EMPRESA=%1)").arg(ConstantSQL(parInforme, NumeroEmpresaInforme(empresa)));
        else
            filtreEmpreses = QStringLiteral("(NOT (D_FECHA IS NULL)) AND (D_FECHA<>%1)").arg(ConstantSQL(parInforme, cDataZero));
    } else if (seleccio == parModel.SeleccioPerPerceptor) {
        const QString nif = NifInforme(opcions.fBuscaValorOpcio(parModel.PreguntaPerceptor));
        filtrePerceptors = QStringLiteral("(%1=%2)").arg(QLatin1String(parModel.CampNif), ConstantSQL(parInforme, nif));
    }
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Empresas"), filtreEmpreses);
    opcions.fPosaValorOpcio(parModel.OpcioFiltrePerceptors, filtrePerceptors);
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_ComSus"), FiltreComSus(parModel.Taula));
    const QString clau = QStringLiteral("R_PERIODO,R_NUM_DEC,");
    const QString nif = QLatin1String(parModel.CampNif);
    // CarregaCertificats needs the rows of a group together: by company first for "E", otherwise
    // by payee and then company.
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"),
                            seleccio == QLatin1String("E")
                                ? QStringLiteral("R_EMPRESA,") + clau + nif + u',' + parModel.OrdrePerEmpresa
                                : nif + QStringLiteral(",R_EMPRESA,") + clau + parModel.OrdrePerEmpresa);
}

bool PreparaPartCertificat(QObject* parPart, const tTXModelCertificat& parModel, const tTXCreaVariables& parCrea)
{
    // A part that is not a report is left as it is and still counts as prepared.
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // Each part keeps its own variables: a document may hold two certificate parts.
    if (!dynamic_cast<tTXCertificatVariables*>(informe->Variables))
        informe->Variables = parCrea(informe);
    if (tM72DadesDeThread* context = informe->ContextDades())
        static_cast<tTXCertificatVariables*>(informe->Variables)->Exercici = context->ValorINI(QStringLiteral("I_EJERCIC")).toInt();
    // The row source keeps this address and uses it long after this call, so the model must
    // outlive the part; a temporary one will not do.
    const tTXModelCertificat* model = &parModel;
    informe->OnCarregaRegistresaTaulaPIPE = [model](tLLInforme* i, tM72TaulaMemoria*& t, tLLSalta m) {
        CarregaRegistresCertificat(i, t, m, *model);
    };
    PreparaOpcionsCertificat(*informe, parModel);
    AfegeixFuncionsEmpresesInforme(*informe, {QStringLiteral("DOMICILIO"), QStringLiteral("LOCALIDAD"),
                                              QStringLiteral("C_POSTAL"), QStringLiteral("PROVINCIA")});
    return true;
}

void CarregaRegistresCertificat(tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment,
                                const tTXModelCertificat& parModel)
{
    tTXCertificatVariables& var = Variables(parInforme);
    // Both moves are the same swap: the first brings back the previous values, the second restores
    // the current ones. Table and query are not touched.
    if (parMoviment == tLLS_TornaUltimAcceditPerPintarPeuGrup || parMoviment == tLLS_TornaUltimAcceditContinua) {
        var.RecuperaUltimsValors();
        return;
    }
    // The table is created once; parTaula is a reference, so the caller keeps it for later calls.
    if (!parTaula)
        parTaula = &CreaTaulaTemporal(parInforme->ConnexioTemporal(), DefinicioTaulaCertificat(parModel), false);
    if (parMoviment == tLLS_Primer) {
        if (!parInforme->QueryPIPE())
            throw ELLError(QStringLiteral("El certificado no tiene datos de origen"));
        // Starting again binds the query and empties the table, but ContadorID is not reset here,
        // so new rows continue the numbering.
        var.AssignaCampsConsulta(*parInforme->QueryPIPE());
        parTaula->First();
        while (parTaula->HasCurrent())
            parTaula->Delete();
    }
    // This must precede the walk, which overwrites Valors with each certificate it appends.
    var.ValorsActualsAAnteriors();
    const QString seleccio = parInforme->Opcions.fBuscaValorOpcio(QStringLiteral("Seleccion")).toString().trimmed().toUpper();
    // The first call consumes the whole query. A later one finds it at its end, appends nothing
    // and leaves the table past its last row.
    if (seleccio == QLatin1String("E") || seleccio == parModel.SeleccioPerPerceptor)
        CarregaCertificats(var, *parTaula, parModel, seleccio == QLatin1String("E"));
    else
        SituaFilaPIPE(*parTaula, 0);
    TreuFilesAntiguesPIPE(*parTaula);
}

tM72LisrDefArrayObjecteFormulari PreguntesCertificat(const tTXPreguntesCertificat& parPreguntes)
{
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parPreguntes.PrimerText);
    titol.Color = 15365376;
    tM72DialegDefObjecteFormulari seleccio =
        ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Seleccion"), parPreguntes.PrimerText + 1);
    seleccio.NumeroColumnes = 2;
    // The position in this list is the itemindex tested by the questions' visibility: 0 is "E" and
    // shows the company, 1 is the payee letter and shows the NIF.
    seleccio.ValorsResultatRadiooCombo = QStringLiteral("E$") + parPreguntes.SeleccioPerPerceptor;
    seleccio.ItemIndexPredefinitRadiooCombo = 0;
    tM72DialegDefObjecteFormulari pautat = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, QStringLiteral("{Pautado}"), 0);
    pautat.ValorPredefinit = QStringLiteral("N");
    tM72DialegDefObjecteFormulari document = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    document.CalculNomInforme = parPreguntes.Document;
    return {titol,
            seleccio,
            Pregunta(QStringLiteral("NumeroEmpresa"), parPreguntes.PrimerText + 2, parPreguntes.PreguntaEmpresa, 0),
            Pregunta(parPreguntes.NomPreguntaNif, parPreguntes.PrimerText + 3, parPreguntes.PreguntaNif, 1),
            pautat,
            document};
}
