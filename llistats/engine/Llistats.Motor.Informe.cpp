#include "Llistats.Motor.Informe.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "ExportOutputs.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PartData.h"
#include "RecordSource.h"
#include "TextItems.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>

tLLHookAvaluador OnInicialitzaAvaluadorInforme = nullptr;
tLLHookAvaluador OnObreDadesInforme = nullptr;

tLLInforme::tLLInforme(QObject* parOwner) : tLLPartDocument(parOwner)
{
    fFondo = new tLLFondo(this);
    fBandas = new tLLBandas(this);
    fGrupos = new tLLGrupos(this);
    fBandas->Add()->HeightCm = 2.0;
}

tLLInforme::~tLLInforme()
{
    FinalitzaImprimirInforme();
    Avaluador.reset();
    tancaDades();
}

void tLLInforme::PosaFills(tLLFondo* parFondo, tLLBandas* parBandas, tLLGrupos* parGrupos)
{
    fFondo = parFondo;
    fBandas = parBandas;
    fGrupos = parGrupos;
}

tLLDocument* tLLInforme::Document() const
{
    return dynamic_cast<tLLDocument*>(parent());
}

tM72DadesDeThread* tLLInforme::ContextDades() const
{
    tLLDocument* document = Document();
    return document ? document->ThreadM72Ptr : nullptr;
}

tLLBanda* tLLInforme::banda(int parIndex) const
{
    return fBandas->fGetBanda(parIndex);
}

QByteArray tLLInforme::CodificaTexteExportat(const QString& parTexte)
{
    // Plain ASCII is the same bytes in the OEM page: numbers, dates and most codes of a list
    // skip the converter.
    if (std::all_of(parTexte.cbegin(), parTexte.cend(), [](QChar parCaracter) { return parCaracter.unicode() < 0x80; }))
        return parTexte.toLatin1();
    if (!fCodificadorExportat)
        fCodificadorExportat = std::make_unique<CodificadorCodePage>(CodePage::Cp850);
    return fCodificadorExportat->Codifica(parTexte);
}

void tLLInforme::RegistraErrorItem(const QString& parItem, const QString& parMissatge)
{
    // One line in the log and one message for the caller, however many fields fail.
    if (fErrorsItems++ == 0)
        registraError(parItem, parMissatge);
}

void tLLInforme::registraError(const QString& parContext, const QString& parMissatge)
{
    UltimError = parContext + QStringLiteral(": ") + parMissatge;
    qWarning().noquote() << "Informe:" << UltimError;
}

QList<tLLFormula*> tLLInforme::FormulesBandes() const
{
    QList<tLLFormula*> formulas;
    for (tLLBanda* band : fBandas->Llista())
        for (tLLfItem* item : band->Items())
            if (auto* formula = dynamic_cast<tLLFormula*>(item))
                formulas << formula;
    return formulas;
}

// --- Formulas --------------------------------------------------------------------------------

QString tLLInforme::AdaptaExpressioSegonsOpcions(const QString& parExpressio)
{
    if (!Avaluador)
        IniciaExpressionsAvaluador(false);
    return Avaluador->AdaptaExpressioSegonsOpcions(parExpressio, Opcions);
}

QVariant tLLInforme::AvaluaFormula(const QString& parFormula, int& parNum)
{
    if (!Avaluador)
        IniciaExpressionsAvaluador(false);
    if (parNum < 0)
        parNum = Avaluador->Compila(AdaptaExpressioSegonsOpcions(parFormula));
    Avaluador->Avalua(parNum);
    return Avaluador->Resultat(parNum);
}

QVariant tLLInforme::AvaluaFormulaCamp(const QString& parFormula, int& parNum, int& parColumna)
{
    const bool first = parNum < 0;
    QVariant value = AvaluaFormula(parFormula, parNum);
    if (first && Avaluador && Avaluador->Cursor())
        parColumna = int(Avaluador->NomsCamps().indexOf(parFormula));
    const bool numeric = value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Bool;
    if (numeric && value.toDouble() == 0 && parColumna > 0) {
        const QVariant column = Avaluador->Cursor()->Valor(parColumna);
        if (!column.isValid() || column.isNull())
            return {};
    }
    return value;
}

bool tLLInforme::AvaluaBoolea(const QString& parFormula, int& parNum, bool parSiError)
{
    try {
        const QVariant value = AvaluaFormula(parFormula, parNum);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed().toLower();
            if (text == QLatin1String("true") || text == QLatin1String("cierto"))
                return true;
            if (text == QLatin1String("false") || text == QLatin1String("falso"))
                return false;
            throw EConvertError(QStringLiteral("'%1' no es un valor booleano").arg(value.toString()));
        }
        return value.toDouble() != 0;
    } catch (const EM72Error& error) {
        registraError(parFormula, error.Missatge());
        return parSiError;
    }
}

// --- The report's own functions ---------------------------------------------------------------

namespace {

tLLInforme* informeDe(TXprArguments parArgs, int parParamIndex)
{
    return static_cast<tLLInforme*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
}

tLLGrupo* grupDArguments(tLLInforme* parInforme, TXprArguments parArgs, int parParamIndex)
{
    if (parParamIndex > 0 && parArgs[0]) {
        const int index = parInforme->Grupos()->BuscaIdxGrup(XprString(parArgs, 0));
        return index >= 0 ? parInforme->Grupos()->fGetGrupo(index) : nullptr;
    }
    return parInforme->Grupos()->fGetGrupo(0);
}

// The first column of the first row of a SELECT, run read-only; NULL on any error.
QVariant primerValorSQL(tLLInforme* parInforme, const QString& parSQL, DbConnection* parConnexio)
{
    if (!parConnexio || !parConnexio->Connected())
        return {};
    if (parSQL.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
        return {};
    tM72DadesDeThread* context = parInforme->ContextDades();
    const QString text = tLLInforme::AdataSQLaNomesLectura(parSQL, context);
    if (text.isEmpty())
        return {};
    const bool ownTransaction = !parConnexio->InTransaction();
    try {
        if (ownTransaction)
            parConnexio->StartTransaction();
        QVariant value;
        {
            auto query = parConnexio->Open(ExpandeixEscapesSQL(text + QStringLiteral(" {LIMIT(1)}"),
                                                               SqlDialectOf(*parConnexio)));
            if (query->Next() && query->FieldCount() > 0)
                value = query->Value(0);
        }
        if (ownTransaction)
            parConnexio->Rollback();
        return value;
    } catch (const EM72Error& error) {
        if (ownTransaction && parConnexio->InTransaction())
            parConnexio->Rollback();
        qWarning().noquote() << "Informe: EXEC_SQL:" << error.Missatge();
        return {};
    }
}

QString texteDeValor(const QVariant& parValor)
{
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toString(SeparadorDecimal().at(0));
    return parValor.toString();
}

void registra(tLLAvaluador& parAvaluador, tLLInforme* parInforme, const QString& parNom, TXprDataType parTipus,
              std::vector<TXprDataType> parArgs, int parOpcionals, void* parBody)
{
    TFunctionRecord record;
    tLLAvaluador::FunctionRecordPredefinit(record);
    record.Name = parNom;
    record.ResultType = parTipus;
    record.InputDataTypes = std::move(parArgs);
    record.OptionalArguments = parOpcionals;
    switch (parTipus) {
    case rdtDouble:
        record.RFunctionAddr = reinterpret_cast<TRealFunction>(parBody);
        break;
    case rdtInteger:
        record.IFunctionAddr = reinterpret_cast<TIntegerFunction>(parBody);
        break;
    case rdtBoolean:
        record.BFunctionAddr = reinterpret_cast<TBooleanFunction>(parBody);
        break;
    case rdtString:
        record.SFunctionAddr = reinterpret_cast<TStringFunction>(parBody);
        break;
    }
    parAvaluador.AfegeixFuncio(record, parInforme);
}

qint32 fnPagina(TXprArguments a, int p) { return informeDe(a, p)->fNumPlanaActual; }
qint32 fnPaginaInforme(TXprArguments a, int p) { return informeDe(a, p)->fNumPlanaLlistat; }
qint32 fnNumeroCambiosGrupo(TXprArguments a, int p)
{
    tLLGrupo* group = grupDArguments(informeDe(a, p), a, p);
    return group ? group->ContadorCanvisGrup : -1;
}
bool fnQuedanMasDatosGrupo(TXprArguments a, int p)
{
    tLLInforme* informe = informeDe(a, p);
    if (informe->fArribatFiBD || informe->ArribatRealmentFiBD)
        return false;
    tLLGrupo* group = grupDArguments(informe, a, p);
    return !(group && group->HiHaHagutCanviGrup);
}
bool fnHayPieDeGrupoPendiente(TXprArguments a, int p)
{
    return informeDe(a, p)->fHiHaPeuDeGrupPendentImprimirPaginaAnterior;
}
bool fnEOF(TXprArguments a, int p) { return informeDe(a, p)->fArribatEOF; }
void fnExecSQLC(TXprArguments a, int p, QString& r)
{
    tLLInforme* informe = informeDe(a, p);
    r.clear();
    tM72DadesDeThread* context = informe->ContextDades();
    if (p < 1 || !a[0] || !informe->Document() || !context)
        return;
    r = texteDeValor(primerValorSQL(informe, XprString(a, 0), &context->GetConnexioEmpresa()));
}
double fnExecSQLN(TXprArguments a, int p)
{
    tLLInforme* informe = informeDe(a, p);
    if (p < 1 || !a[0])
        return 0;
    const QVariant value = primerValorSQL(informe, XprString(a, 0), informe->ConnexioSQL);
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDouble();
    return TexteAMoneda(texteDeValor(value)).toDouble();
}
double fnAlturaPendienteImagen(TXprArguments a, int p) { return informeDe(a, p)->HeightCmOcupatPerImatgeAnterior; }

}  // namespace

void tLLInforme::registraFuncionsInforme()
{
    tLLAvaluador& e = *Avaluador;
    registra(e, this, QStringLiteral("Pagina"), rdtInteger, {}, 0, reinterpret_cast<void*>(fnPagina));
    registra(e, this, QStringLiteral("Pagina_Informe"), rdtInteger, {}, 0, reinterpret_cast<void*>(fnPaginaInforme));
    registra(e, this, QStringLiteral("NumeroCambiosGrupo"), rdtInteger, {rdtString}, 1,
             reinterpret_cast<void*>(fnNumeroCambiosGrupo));
    registra(e, this, QStringLiteral("QuedanMasDatosGrupo"), rdtBoolean, {rdtString}, 1,
             reinterpret_cast<void*>(fnQuedanMasDatosGrupo));
    registra(e, this, QStringLiteral("HayPieDeGrupoPendienteImprimir"), rdtBoolean, {}, 0,
             reinterpret_cast<void*>(fnHayPieDeGrupoPendiente));
    registra(e, this, QStringLiteral("EOF"), rdtBoolean, {}, 0, reinterpret_cast<void*>(fnEOF));
    registra(e, this, QStringLiteral("EXEC_SQLC"), rdtString, {rdtString}, 1, reinterpret_cast<void*>(fnExecSQLC));
    registra(e, this, QStringLiteral("EXEC_SQLN"), rdtDouble, {rdtString}, 1, reinterpret_cast<void*>(fnExecSQLN));
    registra(e, this, QStringLiteral("AlturaPendienteImagen"), rdtDouble, {}, 0,
             reinterpret_cast<void*>(fnAlturaPendienteImagen));
    e.AfegeixVariable(QStringLiteral("Num_Idioma"), qint32(NumeroIdioma));
    if (tLLDocument* document = Document()) {
        const QDateTime moment = document->DataUsuari;
        e.AfegeixVariable(QStringLiteral("Fecha"), ValorReal(QVariant(moment)));
    }
    e.AfegeixVariable(QStringLiteral("DECIMALESMONEDA"), qint32(2));
    if (Opcions.ExisteixOpcio(QStringLiteral("Condiciones")))
        e.AfegeixVariable(QStringLiteral("CONDICIONES"),
                          Opcions.fBuscaValorOpcio(QStringLiteral("Condiciones")).toString());
}

void tLLInforme::IniciaExpressionsAvaluador(bool parAlliberaQuery)
{
    if (parAlliberaQuery)
        tancaDades();
    // Owned by the report as well, so that the program's hooks can tell whose evaluator it is.
    Avaluador = std::make_unique<tLLAvaluador>(this);
    registraFuncionsInforme();
    if (Document() && OnInicialitzaAvaluadorInforme)
        OnInicialitzaAvaluadorInforme(Avaluador.get(), ContextDades());
    fFormulaCondicionImpresion_NumExpressio = -1;
    fFormulaCondicionImpresionMembretes_NumExpressio = -1;
    fFondo->OblidaExpressions();
    for (tLLBanda* band : fBandas->Llista())
        band->OblidaExpressions();
    for (tLLGrupo* group : fGrupos->Components<tLLGrupo>())
        group->Formula_NumExpressio = -1;
    if (fCursor) {
        // Formulas keep reading the rows that stay open.
        if (fTaulaPIPE)
            Avaluador->PosaTaulaPIPE(fCursor.get());
        else
            Avaluador->PosaQuerySQL(fCursor.get(), SQL);
    }
}

// --- Print run ---------------------------------------------------------------------------

bool tLLInforme::InicialitzaImprimirInforme(DbConnection* parConnexio, const tM72Opcions& parOpcions,
                                            tLLTipusDestiImpressio parDesti, tLLImpressora* parImpressora,
                                            tLLEscriptorPDF* parPDF, tLLLlibreCalcul* parXLS, QIODevice* parStream)
{
    ExportXLSFilaActual = 0;
    ExportXLSColumnaActual = 0;
    ExportXLSColumnesCount = 0;
    SeguentPautatGris = false;
    fFormulaCondicionImpresionMembretes_NumExpressio = -1;
    fUltimaBandaImpresa = 0;
    ConnexioSQL = parConnexio;
    UltimError.clear();
    fErrorsItems = 0;
    Opcions = parOpcions;
    Pautat = parDesti == tLLTDIPreview
             || Opcions.fBuscaValorOpcio(QStringLiteral("{Pautado}")).toString().toUpper() == QLatin1String("S");
    MembreteEnBlanc =
        Opcions.fBuscaValorOpcio(QStringLiteral("{MembreteEnBlanco}")).toString().toUpper() == QLatin1String("S");
    NumeroIdioma = 1;
    if (Opcions.ExisteixOpcio(QStringLiteral("{NumeroIdioma}"))) {
        const int language = TexteAEnter(Opcions.fBuscaValorOpcio(QStringLiteral("{NumeroIdioma}")).toString());
        if (language > 0)
            NumeroIdioma = language;
    }
    TipusDestiImpressio = parDesti;
    fUsuariHaCancelatImpressio = false;
    fNumPlanaActual = OffsetNumPlanaDocument - 1;
    fNumPlanaLlistat = 0;
    EstatProcesImpressio = tLLepi_Pendent;
    fNumBandaImprimint = -1;
    for (tLLBanda* band : fBandas->Llista()) {
        if (band->TipoBanda == tLLTB_CabeceraGrupo)
            band->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_Si;
        band->OrdenExportacion.clear();
    }
    PREGI_NumFormulesPreg = 0;
    for (tLLFormula* formula : FormulesBandes()) {
        formula->PREGF_IdFormula = 0;
        formula->PREGF_VegadesImpresa = 0;
    }
    if (tLLDocument* document = Document();
        document && document->Opcions.fBuscaValorOpcio(QStringLiteral("{MostrarGenerador}")).toString() != QLatin1String("S")) {
        for (tLLFormula* formula : FormulesBandes())
            if (formula->PreguntarAlImprimir)
                formula->PREGF_IdFormula = ++PREGI_NumFormulesPreg;
    }
    Impressora = parImpressora;
    ExportPDF = parPDF;
    ExportXLS = parXLS;
    ExportStream = parStream;
    IniciaExpressionsAvaluador(true);

    bool result = Previ ? Previ(this) : true;
    if (result && !FormulaCondicionImpresion.trimmed().isEmpty())
        result = AvaluaBoolea(FormulaCondicionImpresion, fFormulaCondicionImpresion_NumExpressio, false);

    fNumColumnaEtiquetaImprimint = 0;
    fNumEtiquetaASaltarAlPrincipi = 0;
    if (Opcions.ExisteixOpcio(QStringLiteral("Etiquetas_Primera_Columna")))
        fNumColumnaEtiquetaImprimint =
            TexteAEnter(Opcions.fBuscaValorOpcio(QStringLiteral("Etiquetas_Primera_Columna")).toString()) - 1;
    if (Opcions.ExisteixOpcio(QStringLiteral("Etiquetas_Primera_Fila"))) {
        int across = 0;
        for (tLLBanda* band : fBandas->Llista())
            if (band->NumeroEtiquetasLinea > 0) {
                across = band->NumeroEtiquetasLinea;
                break;
            }
        fNumEtiquetaASaltarAlPrincipi =
            (TexteAEnter(Opcions.fBuscaValorOpcio(QStringLiteral("Etiquetas_Primera_Fila")).toString()) - 1) * across;
    }
    return result;
}

bool tLLInforme::IniciaPartDocument(tLLDocument& parDocument)
{
    Previ = parDocument.Previ;
    return InicialitzaImprimirInforme(parDocument.ConnexioSQL, parDocument.Opcions, parDocument.TipusDestiImpressio,
                                      parDocument.Impressora, parDocument.ExportPDFDocument.get(),
                                      parDocument.ExportXLSDocument.get(), parDocument.ExportStream);
}

bool tLLInforme::AvancaFinsPlana(int parNumPlana)
{
    if (parNumPlana < fNumPlanaActual) {
        // Starting over: the rows are read again from the first.
        fNumPlanaActual = OffsetNumPlanaDocument - 1;
        fNumPlanaLlistat = 0;
        IniciaExpressionsAvaluador(true);
    }
    bool last = true;
    while (!UsuariHaCancelatImpressio() && fNumPlanaActual < parNumPlana) {
        last = ComposaPlana(nullptr);
        if (!last)
            break;
    }
    if (last && fNumPlanaActual == parNumPlana && !UsuariHaCancelatImpressio())
        return true;
    EstatProcesImpressio = tLLepi_Finalitzat;
    return false;
}

bool tLLInforme::ImprimirPlanaInforme(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat)
{
    CanvasPautatPreview = parCanvasPautat;
    HeightCmOcupatPerImatgeAnterior = 0;
    if (fBandas->Count() == 0)
        return false;
    if (!AvancaFinsPlana(parNumPlana - 1))
        return false;
    switch (TipusDestiImpressio) {
    case tLLTDIImpressora:
        return ComposaPlanaImpressora(Impressora, Opcions, parNumPlana,
                                      [this](tLLCanvas* parPlana) { return ComposaPlana(parPlana); });
    case tLLTDIPreview:
    case tLLTDIPreview1SolaFulla:
        return ComposaPlana(parCanvas);
    case tLLTDIExportPDF: {
        if (!ExportPDF)
            return ComposaPlana(nullptr);
        double height = Papel.AltoCm(Impressora);
        double width = Papel.AnchoCm(Impressora);
        if (EsValorS(Opcions.fBuscaValorOpcio(QStringLiteral("{PDF_Apaisado}")).toString())
            && Papel.OrientacionInforme != tLLTO_Apaisado)
            std::swap(height, width);
        tLLCanvas* page = ExportPDF->ComencaPlana(width, height);
        const bool more = ComposaPlana(page);
        ExportPDF->AcabaPlana();
        return more;
    }
    case tLLTDIExporSerialitzat:
        return imprimeixPaginaSerialitzada(parCanvas);
    default:
        return ComposaPlana(parCanvas);
    }
}

bool tLLInforme::imprimeixPaginaSerialitzada(tLLCanvas* parCanvas)
{
    auto number = [](double value) {
        return QString::number(value, 'g', 15).replace(u'.', SeparadorDecimal());
    };
    if (ExportStream) {
        const QString opening = QStringLiteral("{\"llistat\":[\r\n{\"tipus\":\"pagina\",\"width\":\"%1\",\"height\":\"%2\"}\r\n")
                                    .arg(number(Papel.AnchoCm(nullptr)), number(Papel.AltoCm(nullptr)));
        ExportStream->write(CodificaTexteAnsi(opening));
    }
    const bool more = ComposaPlana(parCanvas);
    if (ExportStream)
        ExportStream->write("]}\r\n");
    return more;
}

void tLLInforme::FinalitzaImprimirInforme()
{
    EstatProcesImpressio = tLLepi_Finalitzat;
    tancaDades();
    if (ExportXLS && ExportXLS->NombreFulles() > 0 && ExportXLSColumnesCount > 0)
        ExportXLS->AmpladaAutomatica(ExportXLSColumnesCount, true);
    ExportXLSColumnesCount = 0;
}

// --- Data -----------------------------------------------------------------------------------

void tLLInforme::tancaDades()
{
    if (fCursor && Avaluador) {
        // Its field functions name the rows freed here.
        Avaluador.reset();
    }
    fCursor.reset();
    fQueryPIPE.reset();
    if (fTransaccioPropia && ConnexioSQL && ConnexioSQL->InTransaction()) {
        try {
            // Nothing a report reads may change the database.
            ConnexioSQL->Rollback();
        } catch (const EM72Error& error) {
            registraError(QStringLiteral("Fin de la lectura"), error.Missatge());
        }
    }
    fTransaccioPropia = false;
}

bool tLLInforme::obreDades()
{
    const QString sql = AdaptaSQL(SQL, Opcions, ContextDades());
    if (sql.isEmpty()) {
        registraError(QStringLiteral("SQL"), QStringLiteral("la consulta del informe no es una única sentencia SELECT"));
        return false;
    }
    try {
        tLLCarregaPart carrega;
        if (OnCarregaRegistresaTaulaPIPE)
            carrega = [this](tLLSalta parMoviment) { OnCarregaRegistresaTaulaPIPE(this, fTaulaPIPE, parMoviment); };
        ObreDadesPart(*ConnexioSQL, sql, SQL, carrega, QStringLiteral("El informe no ha creado su tabla de datos"), *Avaluador,
                      {fCursor, fQueryPIPE, fTaulaPIPE, fTransaccioPropia});
        AfegeixIdentificadorsFormules(Avaluador.get());
        fCampsConeguts = fCursor->Camps();
        fTeCampsConeguts = true;
        fCampsConegutsPIPE = bool(OnCarregaRegistresaTaulaPIPE);
        fCursor->Primer();
        return true;
    } catch (const EM72Error& error) {
        registraError(QStringLiteral("SQL"), error.Missatge());
        tancaDades();
        return false;
    }
}

// --- Editing -------------------------------------------------------------------------------

tLLBanda* tLLInforme::AfegeixBanda(tLLTipoBanda parTipus)
{
    const QList<tLLBanda*> before = fBandas->Llista();
    auto* band = new tLLBanda(fBandas);
    band->TipoBanda = parTipus;
    band->HeightCm = 2.0;
    int position = 0;
    for (int i = 0; i < before.size(); ++i)
        if (before[i]->TipoBanda <= parTipus)
            position = i + 1;
    fBandas->Mou(band, position);
    if (parTipus == tLLTB_CabeceraGrupo || parTipus == tLLTB_PieGrupo) {
        tLLGrupo* group = fGrupos->Count() > 0 ? fGrupos->fGetGrupo(fGrupos->Count() - 1) : AfegeixGrup();
        band->NombreGrupo = group->NombreGrupo;
    }
    return band;
}

tLLGrupo* tLLInforme::AfegeixGrup()
{
    QString name = QStringLiteral("Grupo 1");
    CanviaNomGrup(nullptr, name);
    tLLGrupo* group = fGrupos->Add();
    group->NombreGrupo = name;
    return group;
}

void tLLInforme::CanviaNomGrup(tLLGrupo* parGrup, QString& parNom)
{
    const QString asked = parNom;
    auto taken = [&](const QString& name) {
        for (tLLGrupo* group : fGrupos->Components<tLLGrupo>())
            if (group != parGrup && group->NombreGrupo.toLower() == name.toLower())
                return true;
        return false;
    };
    const QString stem = TreuDigitsFinals(asked).trimmed();
    for (int counter = 1; taken(parNom); ++counter)
        parNom = stem + u' ' + QString::number(counter);
    if (parGrup && parGrup->NombreGrupo != parNom) {
        const QString old = parGrup->NombreGrupo;
        parGrup->NombreGrupo = parNom;
        for (tLLBanda* band : fBandas->Llista())
            if ((band->TipoBanda == tLLTB_CabeceraGrupo || band->TipoBanda == tLLTB_PieGrupo)
                && band->NombreGrupo.toLower() == old.toLower())
                band->NombreGrupo = parNom;
    }
}

// --- Storage -------------------------------------------------------------------------------

void tLLInforme::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    Papel.EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("SQL"), SQL);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Boolea(QStringLiteral("ImprimirMembretes"), ImprimirMembretes, true);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresionMembretes"), FormulaCondicionImpresionMembretes);
}

bool tLLInforme::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom.startsWith(QLatin1String("Papel.")))
        return Papel.LlegeixPropietat(parNom.mid(6), parValor);
    if (parNom == QLatin1String("SQL"))
        SQL = parValor.ComTexte();
    else if (parNom == QLatin1String("FormulaCondicionImpresion"))
        FormulaCondicionImpresion = parValor.ComTexte();
    else if (parNom == QLatin1String("ImprimirMembretes"))
        ImprimirMembretes = parValor.ComBoolea();
    else if (parNom == QLatin1String("FormulaCondicionImpresionMembretes"))
        FormulaCondicionImpresionMembretes = parValor.ComTexte();
    else
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    return true;
}

QList<tLLComponent*> tLLInforme::FillsStream() const
{
    QList<tLLComponent*> children = {fFondo, fBandas, fGrupos};
    for (tLLComponent* other : Components<tLLComponent>())
        if (!children.contains(other))
            children << other;
    return children;
}
