/*
 * Moves report documents between the designer and files, and renews the compiled expressions of a
 * report. An import settles path and kind from the extension, converts a report of the older kind
 * into a temporary file, tries the load on a separate document and only then fills the real one.
 * Expression numbers mean something only to the evaluator that compiled them, so
 * VerificaExpressionsCorrectes replaces the evaluator and the numbers together. The searches for a
 * first formula that is empty or does not compile change no expression number.
 */
#include "DesignerFiles.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "RecordSource.h"
#include "TextItems.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <optional>

namespace {

const QString kDocifr = QStringLiteral(".docifr");
const QString kIfr = QStringLiteral(".ifr");

// The extension of a file name with its dot, as typed; empty without one.
QString extensio(const QString& parFitxer)
{
    // Only the last part of the path is searched, so a dot in a folder name does not count.
    const QString nom = QFileInfo(parFitxer).fileName();
    const qsizetype punt = nom.lastIndexOf(u'.');
    // A dot at the start belongs to the name: ".docifr" has no extension, while "a.b.ifr" has
    // ".ifr".
    return punt <= 0 ? QString() : nom.mid(punt);
}

QString ambExtensioCanviada(const QString& parFitxer, const QString& parExtensio)
{
    // Cuts the old extension by its length: "informe.txt" with ".ifr" gives "informe.ifr", and a
    // name without extension just gets the new one added.
    const QString ext = extensio(parFitxer);
    return parFitxer.left(parFitxer.size() - ext.size()) + parExtensio;
}

// Compiles one expression of the report into the new evaluator; -1 when it does not adapt or
// compile (the evaluation then compiles it again when it needs it).
int compila(tLLAvaluador& parAvaluador, const tLLInforme& parInforme, const QString& parExpressio)
{
    // Adapting can throw as well as compiling, so both are inside the try; errors of other types
    // go on to the caller.
    try {
        return parAvaluador.Compila(parAvaluador.AdaptaExpressioSegonsOpcions(parExpressio, parInforme.Opcions));
    } catch (const EM72Error&) {
        return -1;
    }
}

bool buida(const QString& parText)
{
    return parText.trimmed().isEmpty();
}

void compilaItem(tLLAvaluador& parAvaluador, const tLLInforme& parInforme, tLLfItem& parItem)
{
    if (!buida(parItem.FormulaCondicionImpresion))
        parItem.FormulaCondicionImpresion_NumExpressio =
            compila(parAvaluador, parInforme, parItem.FormulaCondicionImpresion);
    auto* formula = dynamic_cast<tLLFormula*>(&parItem);
    if (!formula)
        return;
    // The remembered table number goes back to -1 together with the old evaluator.
    formula->fHintAPreviewCacheNumTaula = -1;
    formula->Formula_NumExpressio = compila(parAvaluador, parInforme, formula->Formula);
    if (!buida(formula->ValorInicialSuma))
        formula->ValorInicialSuma_NumExpressio = compila(parAvaluador, parInforme, formula->ValorInicialSuma);
}

// The old evaluator's functions that the new one lacks, but for the field and formula
// functions, which belong to the rows and formulas of this run and are made again.
void copiaFuncions(tLLAvaluador& parVell, tLLAvaluador& parNou)
{
    // One function can appear at several positions of the list; each is handled once.
    QSet<const TFunctionClass*> vistes;
    for (int i = 0; i < parVell.Functions().Count(); ++i) {
        const TFunctionClass* funcio = parVell.Functions().GetFunctionClass(i);
        if (!funcio || vistes.contains(funcio))
            continue;
        vistes.insert(funcio);
        const QString prototip = funcio->Prototype();
        if (prototip.startsWith(QLatin1String("#P#ID_CAMPO:")) || prototip.startsWith(QLatin1String("#P#ID_FORMULA:")))
            continue;
        // A function the new evaluator already has under that name wins over the old one.
        if (parNou.Functions().IndexOf(funcio->Name()) >= 0)
            continue;
        try {
            parNou.Functions().Add(funcio->FunctionRecord());
        } catch (const EXprError&) {
            // One of its synonyms is a function of the new evaluator: that one stays.
        }
    }
}

// Carries over the current value of each variable under its result type. Names the new evaluator
// already knows keep their value there, and a result type other than these four is not copied.
void copiaVariables(tLLAvaluador& parVell, tLLAvaluador& parNou)
{
    for (int i = 0; i < parVell.VariableCount(); ++i) {
        const TCustomVariable* variable = parVell.GetVariable(i);
        if (!variable || parNou.IndexOfVariable(variable->UserName()) >= 0)
            continue;
        const QString nom = variable->UserName();
        switch (variable->ResultType()) {
        case rdtDouble:
            parNou.AfegeixVariable(nom, variable->DoubleResult());
            break;
        case rdtInteger:
            parNou.AfegeixVariable(nom, variable->IntegerResult());
            break;
        case rdtBoolean:
            parNou.AfegeixVariable(nom, variable->BooleanResult());
            break;
        case rdtString:
            parNou.AfegeixVariable(nom, variable->StringResult());
            break;
        }
    }
}

}  // namespace

QString FiltreDocumentListado()
{
    return QStringLiteral("Documento Listado(*.docifr)");
}

QString FiltreDocumentAnterior()
{
    return QStringLiteral("Documento Listado (*.ifr)");
}

QString FiltrePDF()
{
    return QStringLiteral("Documento PDF (*.pdf)");
}

QString NomFitxerProposat(const QString& parNomDocument)
{
    // A blank title proposes "Documento.docifr"; a title such as "Ventas" gives "Ventas.docifr".
    const QString nom = parNomDocument.trimmed().isEmpty() ? QStringLiteral("Documento") : parNomDocument;
    return AmbExtensio(nom, kDocifr);
}

QString AmbExtensio(const QString& parFitxer, const QString& parExtensio)
{
    // An extension already typed is respected, whichever it is.
    return extensio(parFitxer).isEmpty() ? parFitxer + parExtensio : parFitxer;
}

tLLFitxerDisseny DecideixFitxerImportat(const QString& parFitxer, bool parSegonFiltre)
{
    // A known extension decides by itself, in upper or lower case and whatever the filter: "R.IFR"
    // is a report of the older kind. With another extension or none the filter decides and the
    // extension is replaced, so "r.txt" under the first filter becomes "r.docifr".
    const QString ext = extensio(parFitxer).toLower();
    if (ext == kIfr)
        return {parFitxer, tLLTipusFitxerDisseny::InformeAnterior};
    if (ext == kDocifr)
        return {parFitxer, tLLTipusFitxerDisseny::Document};
    if (parSegonFiltre)
        return {ambExtensioCanviada(parFitxer, kIfr), tLLTipusFitxerDisseny::InformeAnterior};
    return {ambExtensioCanviada(parFitxer, kDocifr), tLLTipusFitxerDisseny::Document};
}

bool ExportaDocumentAFitxer(const tLLDocument& parDocument, const QString& parFitxer, QString& parError)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an export
    // that fails leaves an existing file as it was.
    QSaveFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly)) {
        parError = fitxer.errorString();
        return false;
    }
    GuardaDocumentDefinicio(parDocument, fitxer);
    // Write errors met while the document was being stored also come out here, since commit then
    // returns false.
    if (!fitxer.commit()) {
        parError = fitxer.errorString();
        return false;
    }
    return true;
}

tLLConvertidorInformeAnterior& ConvertidorInformeAnterior()
{
    // One converter for the whole program, made on the first call. The reference lets the caller
    // assign it, and later calls see the same one.
    static tLLConvertidorInformeAnterior convertidor;
    return convertidor;
}

// Each way of failing before the final load leaves parDocument untouched and fills the error text
// or lets the called function do so.
tLLResultatImportacio ImportaDocumentDeFitxer(tLLDocument& parDocument, const tLLImportacioDocument& parImportacio,
                                              QString& parError)
{
    QString nomFitxer = parImportacio.Fitxer.Fitxer;
    // The converted document lives in a file of its own name, removed with this object.
    std::optional<QTemporaryFile> convertit;
    if (parImportacio.Fitxer.Tipus == tLLTipusFitxerDisseny::InformeAnterior) {
        if (!parImportacio.Convertidor) {
            parError = QStringLiteral("Esta instalación no dispone del programa de conversión de informes de la "
                                      "generación anterior: el archivo %1 no se puede importar.")
                           .arg(QDir::toNativeSeparators(nomFitxer));
            return tLLResultatImportacio::SenseConvertidor;
        }
        // Qt replaces the XXXXXX by characters that make the name unique and keeps the extension.
        convertit.emplace(QDir(QDir::tempPath()).filePath(QStringLiteral("Q9TXXXXXX.docifr")));
        if (!convertit->open()) {
            parError = convertit->errorString();
            return tLLResultatImportacio::ErrorConversio;
        }
        // Closed so that the converter can write to it by name; the file stays on disk until the
        // object is destroyed.
        convertit->close();
        if (!parImportacio.Convertidor(nomFitxer, convertit->fileName(), parError))
            return tLLResultatImportacio::ErrorConversio;
        nomFitxer = convertit->fileName();
    }

    // Declared after the temporary file, so it is closed before that one is removed.
    QFile fitxer(nomFitxer);
    if (!fitxer.open(QIODevice::ReadOnly)) {
        parError = fitxer.errorString();
        return tLLResultatImportacio::NoLlegible;
    }
    // A test load into a document of its own: a file that is no document leaves this one whole.
    {
        tLLDocument prova;
        if (!CarregaDocumentDefinicio(prova, fitxer, nullptr, true, &parError))
            return tLLResultatImportacio::NoLlegible;
    }
    // The test load has read the file, and the real load needs it from the start.
    fitxer.seek(0);
    // Called only once the file has proved to load and before the document changes, which is the
    // last moment to act on its old content.
    if (parImportacio.AbansDeCarregar)
        parImportacio.AbansDeCarregar();
    // The file's parts replace the document's, also while a letterhead is edited; only a report
    // document takes the company's letterheads of reports.
    const bool ambMembretes = parImportacio.EditantMembrete == tLLem_No && !parImportacio.MembretesLlistes.isEmpty();
    // QBuffer needs a byte array it may write to and does not copy it, so this copy is declared
    // first and outlives the buffer.
    QByteArray membretes = parImportacio.MembretesLlistes;
    std::optional<QBuffer> streamMembretes;
    if (ambMembretes) {
        streamMembretes.emplace(&membretes);
        streamMembretes->open(QIODevice::ReadOnly);
    }
    if (!CarregaDocumentDefinicio(parDocument, fitxer, ambMembretes ? &*streamMembretes : nullptr, true, &parError))
        return tLLResultatImportacio::NoLlegible;
    return tLLResultatImportacio::Importat;
}

void VerificaExpressionsCorrectes(QObject* parComponent)
{
    // Anything that is not a report is ignored, and so is a null pointer, for which the cast gives
    // null.
    if (auto* informe = dynamic_cast<tLLInforme*>(parComponent))
        VerificaExpressionsCorrectes(*informe);
}

void VerificaExpressionsCorrectes(tLLInforme& parInforme)
{
    // A report shown before it ever printed gets its evaluator with the report's own functions
    // first, so that formulas naming them compile.
    if (!parInforme.Avaluador)
        parInforme.IniciaExpressionsAvaluador(false);
    // The report has no evaluator from here until the new one is put in place; the old one stays
    // alive as the source of the copies.
    std::unique_ptr<tLLAvaluador> vell = std::move(parInforme.Avaluador);
    auto nou = std::make_unique<tLLAvaluador>(&parInforme);
    copiaFuncions(*vell, *nou);
    copiaVariables(*vell, *nou);
    // The new evaluator gets the same cursor, not a new query, bound as a PIPE table or as an SQL
    // query just as the report reads it. A report without open rows skips this.
    if (tLLCursor* cursor = vell->Cursor()) {
        if (parInforme.QueryPIPE())
            nou->PosaTaulaPIPE(cursor);
        else
            nou->PosaQuerySQL(cursor, parInforme.SQL);
    }
    // Comes before any compilation, because an expression may name another formula of the report.
    parInforme.AfegeixIdentificadorsFormules(nou.get());

    // Every number kept belongs to the old evaluator: those not compiled below are compiled
    // again when they are first needed.
    parInforme.fFormulaCondicionImpresion_NumExpressio = -1;
    parInforme.fFormulaCondicionImpresionMembretes_NumExpressio = -1;
    parInforme.Fondo()->OblidaExpressions();
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        banda->OblidaExpressions();

    tLLAvaluador& e = *nou;
    // Compiles group changes, then background items, then each band with its items, and stores the
    // numbers the new evaluator gives. An expression that fails keeps -1 and does not stop the
    // rest.
    for (tLLGrupo* grup : parInforme.Grupos()->Components<tLLGrupo>())
        grup->Formula_NumExpressio = compila(e, parInforme, grup->FormulaCambio);
    for (tLLfItem* item : parInforme.Fondo()->Items())
        compilaItem(e, parInforme, *item);
    for (tLLBanda* banda : parInforme.Bandas()->Llista()) {
        // Bands of the page letterhead follow the one condition kept in the report instead of
        // their own.
        if (banda->TipoBanda != tLLTB_MembretePagina) {
            if (!buida(banda->FormulaCondicionImpresion))
                banda->FormulaCondicionImpresion_NumExpressio = compila(e, parInforme, banda->FormulaCondicionImpresion);
        } else if (!buida(parInforme.FormulaCondicionImpresionMembretes)) {
            parInforme.fFormulaCondicionImpresionMembretes_NumExpressio =
                compila(e, parInforme, parInforme.FormulaCondicionImpresionMembretes);
        }
        if (!buida(banda->FormulaNumeroReimpresiones))
            banda->FormulaNumeroReimpresiones_NumExpressio = compila(e, parInforme, banda->FormulaNumeroReimpresiones);
        for (tLLfItem* item : banda->Items())
            compilaItem(e, parInforme, *item);
    }
    // The numbers just stored become valid for the report with this move; the old evaluator is
    // deleted only afterwards.
    parInforme.Avaluador = std::move(nou);
    vell.reset();
}

// Null means either that all formulas compile or that no columns are known yet to check them
// against, so it is no proof by itself that the report is right.
tLLFormula* PrimeraFormulaQueNoCompila(tLLInforme& parInforme)
{
    if (!parInforme.Cursor() && !parInforme.TeCampsConeguts())
        return nullptr;
    // Needed before the copies below, which read the report's own evaluator.
    if (!parInforme.Avaluador)
        parInforme.IniciaExpressionsAvaluador(false);
    // An evaluator of its own over the columns alone: the report's own keeps its rows.
    const bool pipe = parInforme.Cursor() ? bool(parInforme.OnCarregaRegistresaTaulaPIPE) : parInforme.CampsConegutsSonPIPE();
    // Takes the columns of the open cursor or, without one, those the report remembers. It must
    // outlive the evaluator below, which keeps its address.
    tLLCursor columnes(LectorDeCamps(parInforme.Cursor() ? parInforme.Cursor()->Camps() : parInforme.CampsConeguts()));
    tLLAvaluador avaluador(&parInforme);
    copiaFuncions(*parInforme.Avaluador, avaluador);
    copiaVariables(*parInforme.Avaluador, avaluador);
    if (pipe)
        avaluador.PosaTaulaPIPE(&columnes);
    else
        avaluador.PosaQuerySQL(&columnes, parInforme.SQL);
    parInforme.AfegeixIdentificadorsFormules(&avaluador);
    // The search goes through the background first and then the bands in their order, which
    // decides which formula counts as the first.
    QList<tLLfItem*> items = parInforme.Fondo()->Items();
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        items += banda->Items();
    // Blank formulas are passed over here, as PrimeraFormulaBuida looks for those. The number
    // compiled is only tested against -1 and not stored, since this evaluator ends with the call.
    for (tLLfItem* item : items)
        if (auto* formula = dynamic_cast<tLLFormula*>(item);
            formula && !buida(formula->Formula) && compila(avaluador, parInforme, formula->Formula) < 0)
            return formula;
    return nullptr;
}

tLLFormula* PrimeraFormulaBuida(tLLInforme& parInforme)
{
    // Same order as the compile search, but it needs neither columns nor an evaluator. A formula
    // of blanks alone counts as empty.
    QList<tLLfItem*> items = parInforme.Fondo()->Items();
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        items += banda->Items();
    for (tLLfItem* item : items)
        if (auto* formula = dynamic_cast<tLLFormula*>(item); formula && buida(formula->Formula))
            return formula;
    return nullptr;
}
