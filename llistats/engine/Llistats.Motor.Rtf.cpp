/*
 * Merges letter texts with the rows of a query and produces the result page by page for the
 * printer, a preview or a PDF export. Each tLLRTF keeps its design in RTF and the current record's
 * merged copy in RTFAmbMergeFet, laid out in Pagines. In tLLFusionRTF, fSalta moves to a record,
 * merges every text and lists the record's pages in fPaginesRegistre; ComposaPlana consumes that
 * list and moves on when it runs out. A run goes from IniciaPartDocument through
 * ImprimirPlanaFusionRTF to FinalitzaImprimirFusionRTF. Rows, evaluator and transaction are tied
 * together and are released through tancaDades.
 */
#include "Llistats.Motor.Rtf.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "ExportOutputs.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.Programa.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PartData.h"
#include "RecordSource.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

// Shows the questions window for a text; left empty, forced questions are not asked and the merge
// goes on.
tLLDemanaPreguntesRTF OnDemanaPreguntesRTF;

namespace {

// The position in this list is the enumeration's value, used both to write and to read
// RangoPaginasMembrete, so the order must follow the enumeration and the names must stay as stored
// documents hold them.
const QStringList& nomsRangMembrete()
{
    static const QStringList names = {QStringLiteral("tLLRTFRPM_Todas"), QStringLiteral("tLLRTFRPM_1"),
                                      QStringLiteral("tLLRTFRPM_2_N")};
    return names;
}

// Only a capital S switches an option on; any other text counts as off.
bool opcioFusioS(const tM72Opcions& parOpcions, const char* parClau)
{
    return parOpcions.fBuscaValorOpcio(QString::fromLatin1(parClau)).toString() == QLatin1String("S");
}

// What Pagina gives in a merge expression: fields are replaced before the copy is laid out, when
// no page number exists.
qint32 fnPaginaFusioRTF(TXprArguments, int)
{
    return -1;
}

// A value as the merge prints it: amounts and numbers with the program's decimal separator and
// no trailing zeros, dates as dd/mm/yyyy (with the time when there is one).
QString texteFusio(const QVariant& parValor)
{
    if (parValor.isNull())
        return QString();
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toString(SeparadorDecimal().at(0));
    switch (parValor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, with the
        // program's separator.
        QString text = QString::number(parValor.toDouble(), 'g', 15);
        return text.replace(u'.', SeparadorDecimal());
    }
    case QMetaType::QDate:
        return parValor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime moment = parValor.toDateTime();
        // Midnight is taken as a date without time, so a moment at exactly 00:00:00 prints only
        // its date.
        if (moment.time() == QTime(0, 0))
            return moment.date().toString(QStringLiteral("dd/MM/yyyy"));
        return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Bool:
        return parValor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return parValor.toString();
    }
}

// The merge field's name without its 4-character width prefix and its question marks.
QString nomCampFusio(const QString& parNom)
{
    return parNom.mid(4).trimmed().remove(u'?');
}

bool esPreguntaGlobal(const QString& parNom)
{
    return parNom.endsWith(QLatin1String("??"));
}

bool esPreguntaIndividual(const QString& parNom)
{
    // One mark asks for each record, two marks ask once for the whole run; a name with two must
    // not count as both.
    return parNom.endsWith(u'?') && !esPreguntaGlobal(parNom);
}

// Replaces the merge fields of a letter's own copy of the text in one edit: no undo history is
// kept for it, and the cursors' places in their lines are not worked out again after each field.
void fusionaCopia(QTextDocument& parCopia, const std::function<QString(int, const QString&, const QString&)>& parValor)
{
    parCopia.setUndoRedoEnabled(false);
    // A copy kept from the record before is laid out at its width: the edit is not laid out
    // field by field, the page layout lays the copy out once.
    parCopia.setLayoutEnabled(false);
    QTextCursor edicio(&parCopia);
    edicio.beginEditBlock();
    rtf::ReplaceMergeFields(parCopia, parValor);
    edicio.endEditBlock();
}

// Draws the RTF layer's page records on a report canvas: layout units (96 per inch) to device
// pixels, shifted by parDesplacament device pixels.
class PaginaRtfACanvas final : public rtf::PageSink {
public:
    PaginaRtfACanvas(tLLCanvas& parCanvas, QPointF parDesplacament)
        : fCanvas(parCanvas), fEscala(parCanvas.DpiX() / 96.0), fEscalaY(parCanvas.DpiY() / 96.0),
          fDesplacament(parDesplacament)
    {
    }
    void Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour) override
    {
        tLLFont font;
        font.Name = parFont.family();
        // Qt gives -1 as the point size of a font set in pixels; 10 points stand in for it.
        font.Size = int(std::lround(parFont.pointSizeF() > 0 ? parFont.pointSizeF() : 10));
        font.Bold = parFont.bold();
        font.Italic = parFont.italic();
        font.Underline = parFont.underline();
        font.StrikeOut = parFont.strikeOut();
        // Red in the low byte, then green, then blue: the colour 255, 128, 0 becomes 0x0080FF.
        font.Color = quint32(parColour.red()) | quint32(parColour.green()) << 8 | quint32(parColour.blue()) << 16;
        fCanvas.DrawTextRepartit(rect(parRect), parText, font, tllTextLeft | tllTextNoPrefix | tllTextNoClip);
    }
    void Line(const QPointF& parFrom, const QPointF& parTo, qreal, const QColor& parColour) override
    {
        tLLPloma pen;
        pen.Color = quint32(parColour.red()) | quint32(parColour.green()) << 8 | quint32(parColour.blue()) << 16;
        fCanvas.DrawLine(point(parFrom), point(parTo), pen);
    }
    void Picture(const QRectF& parRect, const QImage& parImage) override { fCanvas.DrawImage(rect(parRect), parImage); }

private:
    QPoint point(const QPointF& p) const
    {
        // The shift is added after scaling, as it is already in device pixels: at 600 dpi the
        // scale is 6.25, so x = 48 with a shift of -100 lands on pixel 200.
        return QPoint(int(std::lround(p.x() * fEscala + fDesplacament.x())),
                      int(std::lround(p.y() * fEscalaY + fDesplacament.y())));
    }
    // Both corners are rounded by point() rather than the size, so rectangles that share an edge
    // in the layout share it on the device too.
    QRect rect(const QRectF& r) const { return QRect(point(r.topLeft()), point(r.bottomRight())); }

    tLLCanvas& fCanvas;
    double fEscala;
    double fEscalaY;
    QPointF fDesplacament;
};

}  // namespace

// The marker left in a previewed text where a question field stood. It names the entry in the
// text's question list, the part in the document, the text in the part and the kind: entry 0 of
// text 1 in part 2, global, ends in 0#2#1#G.
QString MarcaPreguntaRTF(int parEntrada, int parPart, int parTexte, bool parGlobal)
{
    return QStringLiteral("XIDENTIFXVELTRSETXPREGX%1#%2#%3#%4")
        .arg(parEntrada)
        .arg(parPart)
        .arg(parTexte)
        .arg(QChar(parGlobal ? u'G' : u'I'));
}

rtf::PageRange RangDeMembrete(tLLRTFRangoPaginasMembrete parRang)
{
    switch (parRang) {
    case tLLRTFRPM_1: return rtf::PageRange::FirstPage;
    case tLLRTFRPM_2_N: return rtf::PageRange::NotFirstPage;
    case tLLRTFRPM_Todas: break;
    }
    // Also the answer for a value outside the enumeration.
    return rtf::PageRange::AllPages;
}

// --- tLLRTF ------------------------------------------------------------------------------

tLLRTF::tLLRTF(QObject* parOwner) : tLLComponent(parOwner)
{
    // A new text is an A4 page, as the editor makes it.
    RTF.Page.PaperWidth = 11906;
    RTF.Page.PaperHeight = 16838;
}

// Reads into a local text first, so bytes that cannot be read leave the present design untouched.
// Empty bytes are accepted and give a blank text, without the paper size set by the constructor.
bool tLLRTF::CarregaTexte(const QByteArray& parRtf, QString* parError)
{
    rtf::RichText text;
    if (parRtf.isEmpty()) {
        RTF = text;
        return true;
    }
    QString error;
    if (!rtf::ReadRich(parRtf, text, &error)) {
        if (parError)
            *parError = error;
        return false;
    }
    RTF = std::move(text);
    return true;
}

bool tLLRTF::TeMembrete(const rtf::RichText& parText)
{
    const rtf::HeaderFooter* header = parText.First(rtf::HeaderFooterKind::Header);
    return header && !header->Empty();
}

// The first footer found decides: when it is empty the answer is false even if a later one has
// text. parIndex is -1 unless the answer is true.
bool tLLRTF::TePeu(const rtf::RichText& parText, int& parIndex)
{
    parIndex = -1;
    for (int i = 0; i < parText.HeadersFooters.size(); ++i)
        if (parText.HeadersFooters[i].Kind == rtf::HeaderFooterKind::Footer) {
            if (parText.HeadersFooters[i].Empty())
                return false;
            parIndex = i;
            return true;
        }
    return false;
}

void tLLRTF::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("Titulo"), Titulo);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Identificador(QStringLiteral("RangoPaginasMembrete"), nomsRangMembrete().at(RangoPaginasMembrete),
                               nomsRangMembrete().at(tLLRTFRPM_Todas));
    parEscriptor.Enter(QStringLiteral("IdiomaMembrete"), IdiomaMembrete, 0);
    parEscriptor.Binari(QStringLiteral("Texto"), Texte());
}

bool tLLRTF::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("Titulo")) {
        Titulo = parValor.ComTexte();
    } else if (parNom == QLatin1String("FormulaCondicionImpresion")) {
        FormulaCondicionImpresion = parValor.ComTexte();
    } else if (parNom == QLatin1String("RangoPaginasMembrete")) {
        RangoPaginasMembrete = tLLRTFRangoPaginasMembrete(ValorEnumeracio(nomsRangMembrete(), parValor));
    } else if (parNom == QLatin1String("IdiomaMembrete")) {
        IdiomaMembrete = qint32(parValor.ComEnter());
    } else if (parNom == QLatin1String("Texto")) {
        // A value of another kind is refused here, before its Bytes member, filled only for binary
        // values, is used.
        if (parValor.Kind != tLLValorStream::Binari)
            throw ELLError(QStringLiteral("el texto RTF no es un bloque binario"));
        QString error;
        if (!CarregaTexte(parValor.Bytes, &error))
            throw ELLError(error);
    } else {
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    }
    return true;
}

// --- tLLFusionRTF ------------------------------------------------------------------------

tLLFusionRTF::tLLFusionRTF(QObject* parOwner) : tLLPartDocument(parOwner)
{
    // Page numbers start at 1, so fNumPlanaActual starts a run at 0.
    OffsetNumPlanaDocument = 1;
}

tLLFusionRTF::~tLLFusionRTF()
{
    // Closing the rows may rebuild the evaluator, so the evaluator is released only afterwards.
    FinalitzaImprimirFusionRTF();
    Avaluador.reset();
}

// Null when the part stands alone, without a document as its parent; callers have to allow for
// that.
tLLDocument* tLLFusionRTF::Document() const
{
    return dynamic_cast<tLLDocument*>(parent());
}

tM72DadesDeThread* tLLFusionRTF::ContextDades() const
{
    tLLDocument* document = Document();
    return document ? document->ThreadM72Ptr : nullptr;
}

// Position among all the document's components, which the question markers carry; 0 for a part
// without a document.
int tLLFusionRTF::indexAlDocument() const
{
    tLLDocument* document = Document();
    return document ? int(document->Components<tLLComponent>().indexOf(const_cast<tLLFusionRTF*>(this))) : 0;
}

QSizeF tLLFusionRTF::paperCm(const rtf::RichText& parText)
{
    // Twips to centimetres, 1440 to the inch: a width of 11906 gives 21.0 cm.
    return {parText.Page.PaperWidth * 2.54 / 1440.0, parText.Page.PaperHeight * 2.54 / 1440.0};
}

bool tLLFusionRTF::IniciaPartDocument(tLLDocument& parDocument)
{
    // PartImpresa may already have started this part to learn whether it has rows. That start is
    // taken once, and only in the same run and before any page; otherwise the part starts afresh
    // below.
    if (fIniciadaPerComprovacio && fExecucioComprovacio == parDocument.NumeroExecucio()
        && EstatProcesImpressio == tLLepi_Pendent) {
        // Started by the printed test of this run: its rows are ready.
        fIniciadaPerComprovacio = false;
        // Worked out again from the present offset, as the start was made before the part's turn.
        fNumPlanaActual = OffsetNumPlanaDocument - 1;
        return fRespostaComprovacio;
    }
    Previ = parDocument.Previ;
    return InicialitzaImprimirFusionRTF(parDocument.ConnexioSQL, parDocument.Opcions, parDocument.ExportStream,
                                        parDocument.ExportPDFDocument.get(), parDocument.Impressora,
                                        parDocument.TipusDestiImpressio);
}

bool tLLFusionRTF::InicialitzaImprimirFusionRTF(DbConnection* parConnexioSQL, const tM72Opcions& parOpcions,
                                                QIODevice* parStreamDesti, tLLEscriptorPDF* parExportPDF,
                                                tLLImpressora* parImpressora,
                                                tLLTipusDestiImpressio parTipusDestiImpressio)
{
    // The rows of a run before are let go on the connection they were read from.
    fIniciadaPerComprovacio = false;
    tancaDades();
    ConnexioSQL = parConnexioSQL;
    Opcions = parOpcions;
    TipusDestiImpressio = parTipusDestiImpressio;
    fNumPlanaActual = OffsetNumPlanaDocument - 1;
    EstatProcesImpressio = tLLepi_Pendent;
    UltimError.clear();
    fPaginesRegistre.clear();
    fIdxPaginaRegistre = 0;
    for (tLLRTF* text : Textos()) {
        if (text->NomClasse() != QLatin1String("tLLRTF"))
            continue;
        text->PREGI_NumFormulesPreg = 0;
        text->PREGG_NumFormulesPreg = 0;
        text->NumPreguntaCamp.clear();
        for (const rtf::MergeFieldRef& field : rtf::MergeFields(*text->RTF.Body)) {
            if (esPreguntaGlobal(field.Name))
                text->NumPreguntaCamp << -(++text->PREGG_NumFormulesPreg);
            else if (esPreguntaIndividual(field.Name))
                text->NumPreguntaCamp << ++text->PREGI_NumFormulesPreg;
            else
                text->NumPreguntaCamp << 0;
        }
    }
    Impressora = parImpressora;
    ExportPDF = parExportPDF;
    ExportStream = parStreamDesti;
    // Needs Opcions, which give the language and the conditions variable, and comes before Previ,
    // so that function finds an evaluator ready.
    IniciaExpressionsAvaluador();
    if (Previ && !Previ(this))
        return false;
    if (FormulaCondicionImpresion.trimmed().isEmpty())
        return true;
    // Evaluated before the query is opened, so the condition works on options and variables and
    // not on the rows. An error skips the part and leaves its reason in UltimError, whereas a
    // text's own condition prints on error.
    try {
        const QString condition = Avaluador->AdaptaExpressioSegonsOpcions(FormulaCondicionImpresion, Opcions);
        fFormulaCondicionImpresion_NumExpressio = Avaluador->Compila(condition);
        Avaluador->Avalua(fFormulaCondicionImpresion_NumExpressio);
        return Avaluador->Resultat(fFormulaCondicionImpresion_NumExpressio).toBool();
    } catch (const EM72Error& error) {
        UltimError = error.Missatge();
        return false;
    }
}

void tLLFusionRTF::FinalitzaImprimirFusionRTF()
{
    EstatProcesImpressio = tLLepi_Finalitzat;
    fIniciadaPerComprovacio = false;
    // Comes while ConnexioSQL is still the run's connection, as a transaction opened for the rows
    // is rolled back on it.
    tancaDades();
    ExportPDF = nullptr;
    ExportStream = nullptr;
}

// Starts a new evaluator. Expression numbers belong to the evaluator that compiled them, so the
// texts' numbers go back to -1 to be compiled again.
void tLLFusionRTF::IniciaExpressionsAvaluador()
{
    tancaDades();
    Avaluador = std::make_unique<tLLAvaluador>(this);
    afegeixFuncionsFusio();
    for (tLLRTF* text : Textos()) {
        text->NumeroPaginaImpresa = 0;
        text->fFormulaCondicionImpresion_NumExpressio = -1;
    }
}

void tLLFusionRTF::afegeixFuncionsFusio()
{
    TFunctionRecord record;
    tLLAvaluador::FunctionRecordPredefinit(record);
    record.Name = QStringLiteral("Pagina");
    record.ResultType = rdtInteger;
    record.IFunctionAddr = fnPaginaFusioRTF;
    Avaluador->AfegeixFuncio(record, this);
    // Language 1 unless the options name a number above zero.
    int language = 1;
    if (Opcions.ExisteixOpcio(QStringLiteral("{NumeroIdioma}"))) {
        const int asked = TexteAEnter(Opcions.fBuscaValorOpcio(QStringLiteral("{NumeroIdioma}")).toString());
        if (asked > 0)
            language = asked;
    }
    Avaluador->AfegeixVariable(QStringLiteral("Num_Idioma"), qint32(language));
    // Today at midnight as a number, so expressions can compare it with other dates converted by
    // ValorReal.
    Avaluador->AfegeixVariable(QStringLiteral("Fecha"), ValorReal(QVariant(QDateTime(QDate::currentDate(), QTime()))));
    Avaluador->AfegeixVariable(QStringLiteral("DECIMALESMONEDA"), qint32(2));
    if (Opcions.ExisteixOpcio(QStringLiteral("Condiciones")))
        Avaluador->AfegeixVariable(QStringLiteral("CONDICIONES"),
                                   Opcions.fBuscaValorOpcio(QStringLiteral("Condiciones")).toString());
}

// The company's initial data and the user's row as variables named like their fields.
void tLLFusionRTF::afegeixVariablesDades()
{
    tM72DadesDeThread* context = ContextDades();
    if (!context)
        return;
    auto add = [&](const QString& parTaula, const std::function<QVariant(const QString&)>& parValor) {
        const int table = context->QuinaTaulaEs(parTaula);
        // A table the context does not know, or one without field definitions, adds no variables.
        if (table < 0 || !context->Taules.at(table).DefCamps)
            return;
        const tM72DefinicioCamps& fields = *context->Taules.at(table).DefCamps;
        for (int i = 0; i < fields.Count(); ++i) {
            const tM72DefinicioCamp& field = *fields[i];
            // Caught field by field, so that one refused name does not lose the rest of the table.
            try {
                switch (field.Tipus) {
                case tCaracter:
                case tMemorandum:
                    Avaluador->AfegeixVariable(field.NomCamp, parValor(field.NomCamp).toString());
                    break;
                // Logical fields get no variable.
                case tBoolea:
                    break;
                default:
                    Avaluador->AfegeixVariable(field.NomCamp, ValorReal(parValor(field.NomCamp)));
                    break;
                }
            } catch (const EM72Error&) {
                // A name already taken by another kind of variable keeps the first.
            }
        }
    };
    add((context->Programa2Forcat.isEmpty() ? programa::Programa2() : context->Programa2Forcat) + QStringLiteral("INI"), [&](const QString& parCamp) { return context->ValorINI(parCamp); });
    add(QStringLiteral("USUARIOS"), [&](const QString& parCamp) { return context->ValorUSU(parCamp); });
}

// Releases the rows, and the evaluator bound to them, and can be called when nothing is open.
// Rebuilding the evaluator loses the variables taken from the company and user tables; obreDades
// adds them again.
void tLLFusionRTF::tancaDades()
{
    // Without a cursor the evaluator names no rows, so it stays, together with its compiled
    // expressions.
    if (fCursor && Avaluador) {
        // Its field functions name the rows freed here.
        Avaluador = std::make_unique<tLLAvaluador>(this);
        afegeixFuncionsFusio();
        for (tLLRTF* text : Textos())
            text->fFormulaCondicionImpresion_NumExpressio = -1;
    }
    fCursor.reset();
    fQueryPIPE.reset();
    fDadesObertes = false;
    // Only a transaction opened for these rows is rolled back; one the caller had open is left
    // alone.
    if (fTransaccioPropia && ConnexioSQL && ConnexioSQL->InTransaction()) {
        // A failed rollback is logged and not passed on, since the destructor also comes through
        // here.
        try {
            ConnexioSQL->Rollback();
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Fusión RTF:" << error.Missatge();
        }
    }
    fTransaccioPropia = false;
}

// Opens the query and stands on its first row; false when it cannot, mostly with the reason in
// UltimError. fDadesObertes is set last, once everything before it has worked.
bool tLLFusionRTF::obreDades()
{
    if (!ConnexioSQL || !ConnexioSQL->Connected())
        return false;
    const QString sql = tLLInforme::AdaptaSQL(SQL, Opcions, ContextDades());
    if (sql.isEmpty()) {
        UltimError = QStringLiteral("La consulta de la fusión no es una única sentencia SELECT");
        return false;
    }
    try {
        // Stays empty when the program has no loader for the part's data table, and is passed on
        // so.
        tLLCarregaPart carrega;
        if (OnCarregaRegistresaTaulaPIPE)
            carrega = [this](tLLSalta parMoviment) { OnCarregaRegistresaTaulaPIPE(this, fTaulaPIPE, parMoviment); };
        ObreDadesPart(*ConnexioSQL, sql, SQL, carrega, QStringLiteral("La fusión no ha creado su tabla de datos"), *Avaluador,
                      {fCursor, fQueryPIPE, fTaulaPIPE, fTransaccioPropia});
        afegeixVariablesDades();
        fCursor->Primer();
        fDadesObertes = true;
        return true;
    } catch (const EM72Error& error) {
        UltimError = error.Missatge();
        qWarning().noquote() << "Fusión RTF: SQL:" << error.Missatge();
        // Frees whatever was opened before the failure, including a transaction of its own.
        tancaDades();
        return false;
    }
}

bool tLLFusionRTF::Eof() const
{
    return !fCursor || fCursor->Eof();
}

// Moves to a record and merges it. With a query the first move opens the rows afresh and the next
// ones advance the cursor. Without one there is a single record: the first move succeeds and the
// next fails, so the letter comes out once.
bool tLLFusionRTF::fSalta(tLLSalta parMoviment)
{
    const bool ambSQL = !SQL.trimmed().isEmpty();
    bool record = false;
    switch (parMoviment) {
    case tLLS_Primer:
        if (ambSQL) {
            // Going back to the first record runs the query again instead of rewinding the cursor.
            if (fDadesObertes)
                tancaDades();
            if (!obreDades())
                return false;
            // Called after the move and before the end test, so a filter that passes over rows is
            // taken into account in the answer.
            if (FuncioFiltreNoSql)
                FuncioFiltreNoSql(this, Opcions, parMoviment);
            record = !fCursor->Eof();
        } else {
            fDadesObertes = true;
            record = true;
        }
        break;
    case tLLS_Seguent:
        if (ambSQL && fCursor) {
            fCursor->Seguent();
            if (FuncioFiltreNoSql)
                FuncioFiltreNoSql(this, Opcions, parMoviment);
            record = !fCursor->Eof();
        }
        break;
    // These moves ask for the row already current: nothing is read or merged again.
    case tLLS_TornaUltimAcceditPerPintarPeuGrup:
    case tLLS_TornaUltimAcceditContinua:
        return true;
    }
    if (!record)
        return false;
    fusionaTextos(parMoviment);
    return true;
}

// Merges all the texts before listing the record's pages, since the list needs each text's
// finished layout. The index passed on counts all the part's components, as the question markers
// expect.
void tLLFusionRTF::fusionaTextos(tLLSalta parMoviment)
{
    const QList<tLLRTF*> texts = Textos();
    for (int i = 0; i < texts.size(); ++i)
        fusionaTexte(*texts[i], int(Components<tLLComponent>().indexOf(texts[i])), parMoviment);
    preparaPaginesRegistre();
}

void tLLFusionRTF::fusionaTexte(tLLRTF& parTexte, int parIndexTexte, tLLSalta parMoviment)
{
    // Every text is merged by default. The correspondence preview merges only when its header
    // option is S, and {RTF_NoCalMerge} set to S stops the merge in either case.
    bool merge = true;
    if (Opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString() == QLatin1String("M72CorrespondenciaPreview"))
        merge = opcioFusioS(Opcions, "{RTF_SoloMergeCabecera}");
    if (opcioFusioS(Opcions, "{RTF_NoCalMerge}"))
        merge = false;
    const bool forced = opcioFusioS(Opcions, "{ForzarMostrarVentanaPreguntasRTF}");
    const bool nomesCapcalera = Opcions.ExisteixOpcio(QStringLiteral("{RTF_SoloMergeCabecera}"));
    // A plain merge changes nothing in its copy but the fields' values, which the next record
    // of the run replaces again: that copy is kept instead of copying the text for each record.
    // The questions window, the header-only merge and the program's adaptation change more.
    const bool plana = merge && !forced && !nomesCapcalera && !OnAdaptaRTFSegonsMerge;
    // The layout was built on the old copy, so it goes before that copy is replaced or edited.
    parTexte.Pagines.reset();
    if (!plana || !parTexte.CopiaFusioPlana || parMoviment == tLLS_Primer)
        parTexte.RTFAmbMergeFet = parTexte.RTF.Clone();
    parTexte.CopiaFusioPlana = plana;
    // Individual answers run on through the whole letter run, while global ones start again with
    // each record. With two individual questions per letter, the third record takes entries 4 and
    // 5, but its first global question takes entry 0 again.
    if (parMoviment == tLLS_Primer)
        parTexte.IdxPREGUNTAINDIVIDUALaTractar = 0;
    parTexte.IdxPREGUNTAGLOBALaTractar = 0;
    if (merge) {
        tLLDocument* document = Document();
        // While the document is being designed, question fields show their merged value instead of
        // a marker or an answer.
        const bool designer = document && document->NomClasse() == QLatin1String("tLLDocument") && document->parent()
                              && opcioFusioS(document->Opcions, "{MostrarGenerador}");
        const bool preview = EsDestiPreview(TipusDestiImpressio);
        const int part = indexAlDocument();
        const bool firstRecord = parMoviment == tLLS_Primer;
        // Gives the text for one field of the body. An ordinary field gets its merged value. A
        // question field gets a marker in a preview and the listed answer at any other
        // destination, or its merged value when the list has no more entries.
        auto answer = [&](int parIndex, const QString& parNom, const QString& parText) {
            QString value = RTFMailMergeGetText2(parNom, parText);
            const int question = parTexte.NumPreguntaCamp.value(parIndex, 0);
            if (designer || forced || question == 0)
                return value;
            if (question > 0) {
                if (preview) {
                    // Each record adds its own entry, with the merged value as the starting
                    // answer, and the marker carries its position counted from 0.
                    parTexte.LlistaEditPreguntesINDIVIDUALS.append({0, 0, QString::number(question), value});
                    return MarcaPreguntaRTF(int(parTexte.LlistaEditPreguntesINDIVIDUALS.size()) - 1, part, parIndexTexte,
                                            false);
                }
                if (parTexte.IdxPREGUNTAINDIVIDUALaTractar < parTexte.LlistaEditPreguntesINDIVIDUALS.size())
                    return parTexte.LlistaEditPreguntesINDIVIDUALS.at(parTexte.IdxPREGUNTAINDIVIDUALaTractar++).Valor;
                return value;
            }
            if (preview) {
                ++parTexte.IdxPREGUNTAGLOBALaTractar;
                // Later records add no entry: their markers point to those created by the first,
                // so one answer serves all the letters.
                if (firstRecord)
                    parTexte.LlistaEditPreguntesGLOBALS.append({0, 0, QString::number(-question), value});
                return MarcaPreguntaRTF(parTexte.IdxPREGUNTAGLOBALaTractar - 1, part, parIndexTexte, true);
            }
            if (parTexte.IdxPREGUNTAGLOBALaTractar < parTexte.LlistaEditPreguntesGLOBALS.size())
                return parTexte.LlistaEditPreguntesGLOBALS.at(parTexte.IdxPREGUNTAGLOBALaTractar++).Valor;
            return value;
        };
        fusionaCopia(*parTexte.RTFAmbMergeFet.Body, answer);
        // Headers and footers get plain values: question fields were numbered for the body only.
        for (rtf::HeaderFooter& block : parTexte.RTFAmbMergeFet.HeadersFooters)
            fusionaCopia(*block.Text, [&](int, const QString& parNom, const QString& parText) {
                return RTFMailMergeGetText2(parNom, parText);
            });
        // Asked only when the merged body still holds merge fields.
        if (forced && !designer && !rtf::MergeFields(*parTexte.RTFAmbMergeFet.Body).isEmpty() && OnDemanaPreguntesRTF) {
            // The questions window lives on the main thread: a worker waits for its answer.
            tLLRTF* texte = &parTexte;
            QCoreApplication* app = QCoreApplication::instance();
            // A blocking call queued to the caller's own thread would wait for itself forever, so
            // on the main thread the window is opened directly.
            if (app && QThread::currentThread() != app->thread())
                QMetaObject::invokeMethod(app, [texte] { OnDemanaPreguntesRTF(texte); }, Qt::BlockingQueuedConnection);
            else
                OnDemanaPreguntesRTF(texte);
        }
    }
    if (nomesCapcalera) {
        // Only the header (and the other footers) keep merged values.
        const rtf::RichText design = parTexte.RTF.Clone();
        parTexte.RTFAmbMergeFet.Body = design.Body;
        for (const rtf::HeaderFooter& block : design.HeadersFooters)
            if (block.Kind == rtf::HeaderFooterKind::Footer && block.Range == rtf::PageRange::LastPage)
                parTexte.RTFAmbMergeFet.SetHeaderFooter(block.Kind, block.Range, block.Text);
    }
    // The program may still change the copy here, so the layout has to be built after it for the
    // page count to be right.
    if (OnAdaptaRTFSegonsMerge)
        OnAdaptaRTFSegonsMerge(parTexte.RTFAmbMergeFet);
    parTexte.Pagines = std::make_unique<rtf::PageLayout>(parTexte.RTFAmbMergeFet);
    parTexte.NumeroPaginaImpresa = 0;
}

// The value of one field. The name is looked for as the working date FECHPROG, then among the
// query's columns, then among the names that need no merge, which come out blank, and at last it
// is compiled as an expression. Any error gives a blank, so one bad field does not stop the
// letter.
QString tLLFusionRTF::RTFMailMergeGetText2(const QString& parNom, const QString& parContingut)
{
    // An empty value becomes one space, so the field is not left without text. With the zero
    // option on, a value that is just 0 also becomes a space.
    auto blank = [this](QString text) {
        if (text.trimmed().isEmpty())
            return QStringLiteral(" ");
        if (fCanviar_Zero_per_Blanc_a_Currency && text.trimmed() == QLatin1String("0"))
            return QStringLiteral(" ");
        return text;
    };
    // With merging switched off, the field keeps the text it has in the design.
    if (fNoFerMaiMerge)
        return blank(parContingut);
    try {
        const QString name = nomCampFusio(parNom);
        QString text;
        bool found = false;
        if (name.compare(QLatin1String("FECHPROG"), Qt::CaseInsensitive) == 0) {
            const tM72DadesDeThread* context = ContextDades();
            // The date of the data context comes first when valid, then the document's, and the
            // present moment only for a part without either.
            const QDateTime working = context && context->DataUsuari().isValid() ? context->DataUsuari()
                                      : Document()                               ? Document()->DataUsuari
                                                                                 : QDateTime::currentDateTime();
            text = DataATexteDDMMAA(working.date());
            found = true;
        }
        if (!found && fCursor) {
            const std::vector<tLLCampFont>& fields = fCursor->Camps();
            for (int i = 0; i < int(fields.size()); ++i)
                if (fields[i].Nom.compare(name, Qt::CaseInsensitive) == 0) {
                    text = texteFusio(fCursor->Valor(i));
                    found = true;
                    break;
                }
        }
        if (!found && fCampsNoCalFerMerge && fCampsNoCalFerMerge->contains(name, Qt::CaseInsensitive))
            found = true;
        if (!found && !name.trimmed().isEmpty() && Avaluador) {
            // Compiled outside the inner try: if it fails there is no number to delete.
            const int number = Avaluador->Compila(name);
            try {
                Avaluador->Avalua(number);
                text = texteFusio(Avaluador->Resultat(number));
            } catch (...) {
                // The expression lives for one field only; without deleting it on both ways out,
                // the evaluator would gather one per field and record.
                Avaluador->DeleteExpression(number);
                throw;
            }
            Avaluador->DeleteExpression(number);
        }
        return blank(text);
    } catch (const EM72Error&) {
        return QStringLiteral(" ");
    }
}

// Whether a text prints for the current record. The condition is compiled once per evaluator and
// evaluated for each record. Where it fails to compile or evaluate, the text prints.
bool tLLFusionRTF::CompleixCondicioTexte(tLLRTF& parTexte)
{
    if (parTexte.FormulaCondicionImpresion.trimmed().isEmpty() || !Avaluador)
        return true;
    if (parTexte.fFormulaCondicionImpresion_NumExpressio < 0) {
        try {
            parTexte.fFormulaCondicionImpresion_NumExpressio =
                Avaluador->Compila(Avaluador->AdaptaExpressioSegonsOpcions(parTexte.FormulaCondicionImpresion, Opcions));
        } catch (const EM72Error&) {
            return true;
        }
    }
    try {
        Avaluador->Avalua(parTexte.fFormulaCondicionImpresion_NumExpressio);
        return Avaluador->Resultat(parTexte.fFormulaCondicionImpresion_NumExpressio).toBool();
    } catch (const EM72Error&) {
        return true;
    }
}

// The record's pages: those of each text whose condition holds, one text after another.
void tLLFusionRTF::preparaPaginesRegistre()
{
    fPaginesRegistre.clear();
    fIdxPaginaRegistre = 0;
    for (tLLRTF* text : Textos()) {
        text->NumeroPaginaImpresa = 0;
        if (!CompleixCondicioTexte(*text))
            continue;
        // A record of two texts with 2 and 1 pages lists three entries: the first text's pages 0
        // and 1, then the second's page 0. The list stays empty when no condition holds.
        for (int page = 0; page < text->NombrePagines(); ++page)
            fPaginesRegistre.append({text, page});
    }
}

// Passes over records whose texts all fail their conditions, so callers find at least one page
// listed when this gives true; false means that the records have ended.
bool tLLFusionRTF::seguentRegistreAmbPagines()
{
    for (;;) {
        if (!fSalta(tLLS_Seguent))
            return false;
        if (!fPaginesRegistre.isEmpty())
            return true;
    }
}

// Produces the next page and tells whether another follows. To know that, it moves to the next
// record as soon as the list runs out: records of 2 and 1 pages give true, true and false. Without
// a canvas the page is only counted, which is how pages are skipped.
bool tLLFusionRTF::ComposaPlana(tLLCanvas* parCanvas)
{
    // Reached when the current record has no pages left, as when no text of the first record
    // printed.
    if (fIdxPaginaRegistre >= fPaginesRegistre.size() && !seguentRegistreAmbPagines())
        return false;
    ++fNumPlanaActual;
    const PaginaRegistre page = fPaginesRegistre.at(fIdxPaginaRegistre++);
    page.Texte->NumeroPaginaImpresa = page.Pagina + 1;
    // Must come before moving to the next record, whose merge replaces the layout painted here.
    if (parCanvas)
        pintaPagina(page, parCanvas);
    if (fIdxPaginaRegistre < fPaginesRegistre.size())
        return true;
    return seguentRegistreAmbPagines();
}

void tLLFusionRTF::pintaPagina(const PaginaRegistre& parPagina, tLLCanvas* parCanvas)
{
    QPointF shift;
    if (TipusDestiImpressio == tLLTDIImpressora && Impressora) {
        // The printer draws from its printable area's corner.
        const QPoint origin = Impressora->OrigenImprimibleTwips();
        // Twips to device pixels, negative to undo the printable margin: 240 twips at 600 dpi move
        // the page by -100 pixels.
        shift = QPointF(-origin.x() * parCanvas->DpiX() / 1440.0, -origin.y() * parCanvas->DpiY() / 1440.0);
    }
    PaginaRtfACanvas sink(*parCanvas, shift);
    parPagina.Texte->Pagines->PaintPage(parPagina.Pagina, sink);
}

// Leaves the part just after the given page, which the caller passes as the one before the page it
// wants. Records can only be read forwards, so an earlier page means starting again: from page 7,
// asking for page 3 comes here with 2, goes back to the first record and composes pages 1 and 2
// without a canvas.
bool tLLFusionRTF::AvancaFinsPlana(int parNumPlana)
{
    if (parNumPlana < fNumPlanaActual) {
        // Back to the first record, then on to the page asked.
        fNumPlanaActual = OffsetNumPlanaDocument - 1;
        if (!fSalta(tLLS_Primer)) {
            EstatProcesImpressio = tLLepi_Finalitzat;
            return false;
        }
    }
    // Stays true when there is nothing to pass, as in an ordinary page-by-page walk.
    bool last = true;
    while (fNumPlanaActual < parNumPlana) {
        last = ComposaPlana(nullptr);
        if (!last)
            break;
    }
    // Being on the right page is not enough: if that page was the last one, the page wanted does
    // not exist and the part ends.
    if (last && fNumPlanaActual == parNumPlana)
        return true;
    EstatProcesImpressio = tLLepi_Finalitzat;
    return false;
}

bool tLLFusionRTF::ImprimirPlanaFusionRTF(int parNumPlana, tLLCanvas* parCanvasPreview)
{
    EstatProcesImpressio = tLLepi_Processant;
    // The query is opened and the first record merged on the first page asked, not when the part
    // starts.
    if (!fDadesObertes && !fSalta(tLLS_Primer))
        return false;
    if (!AvancaFinsPlana(parNumPlana - 1))
        return false;
    switch (TipusDestiImpressio) {
    case tLLTDIImpressora:
        return ComposaPlanaImpressora(Impressora, Opcions, parNumPlana,
                                      [this](tLLCanvas* parPlana) { return ComposaPlana(parPlana); });
    case tLLTDIPreview:
    case tLLTDIPreview1SolaFulla:
        return ComposaPlana(parCanvasPreview);
    case tLLTDIExportPDF: {
        if (!ExportPDF)
            return ComposaPlana(nullptr);
        // The move ComposaPlana would make is made beforehand, because the export page needs the
        // paper of the text about to be drawn. ComposaPlana then finds the page listed and does
        // not move again.
        if (fIdxPaginaRegistre >= fPaginesRegistre.size() && !seguentRegistreAmbPagines())
            return false;
        // Each page on its own text's paper.
        const QSizeF paper = paperCm(fPaginesRegistre.at(fIdxPaginaRegistre).Texte->RTFAmbMergeFet);
        tLLCanvas* page = ExportPDF->ComencaPlana(paper.width(), paper.height());
        const bool more = ComposaPlana(page);
        ExportPDF->AcabaPlana();
        return more;
    }
    default:
        return true;
    }
}

// Merges only the part's first text with the first row and gives it back as RTF, without pages or
// questions. Content passed in replaces that text's design. The result is empty when the part has
// no text; content or data that cannot be read raise ELLError.
QByteArray tLLFusionRTF::FusionaPrimerRegistre(const QByteArray& parContingut, DbConnection* parConnexio,
                                               const tM72Opcions& parOpcions)
{
    const QList<tLLRTF*> texts = Textos();
    if (texts.isEmpty())
        return {};
    tLLRTF& text = *texts.first();
    if (!parContingut.isEmpty()) {
        QString error;
        if (!text.CarregaTexte(parContingut, &error))
            throw ELLError(error);
    }
    // The old rows are closed before ConnexioSQL changes, so their transaction ends on its own
    // connection.
    tancaDades();
    Opcions = parOpcions;
    ConnexioSQL = parConnexio;
    fCanviar_Zero_per_Blanc_a_Currency = true;
    IniciaExpressionsAvaluador();
    // The part's own reading: options, engine dialect and the read-only guard.
    if (!SQL.trimmed().isEmpty() && !obreDades())
        throw ELLError(UltimError.isEmpty() ? QStringLiteral("No se pueden leer los datos de la fusión") : UltimError);
    // The values go into a clone, so the design keeps its merge fields.
    rtf::RichText merged = text.RTF.Clone();
    const auto valor = [this](int, const QString& parNom, const QString& parText) {
        return RTFMailMergeGetText2(parNom, parText);
    };
    fusionaCopia(*merged.Body, valor);
    for (rtf::HeaderFooter& block : merged.HeadersFooters)
        fusionaCopia(*block.Text, valor);
    tancaDades();
    return rtf::WriteRich(merged);
}

// Once finished, the part is printed. Without a query it is not until then. With rows open the
// cursor's end decides, and before its turn the part is started here to see whether the query
// gives anything.
bool tLLFusionRTF::PartImpresa(tLLDocument& parDocument)
{
    if (EstatProcesImpressio == tLLepi_Finalitzat)
        return true;
    if (SQL.trimmed().isEmpty())
        return false;
    if (fDadesObertes)
        return Eof();
    // Asked again before its turn, the answer of this run's test stands.
    if (fIniciadaPerComprovacio && fExecucioComprovacio == parDocument.NumeroExecucio())
        return fSenseFilesComprovacio;
    // Started as its turn would start it (its Previ may give it the connection of its rows), its
    // query's first row read on that connection; the turn then takes this start.
    const bool started = IniciaPartDocument(parDocument);
    fIniciadaPerComprovacio = true;
    fExecucioComprovacio = parDocument.NumeroExecucio();
    fRespostaComprovacio = started;
    // A part that its Previ or its condition refuses counts as printed, the same as one without
    // rows.
    fSenseFilesComprovacio = !started || senseFiles();
    return fSenseFilesComprovacio;
}

// Reads the values of one row through a query of its own, leaving fCursor closed. No connection, a
// refused query or an error all count as no rows.
bool tLLFusionRTF::senseFiles()
{
    if (!ConnexioSQL || !ConnexioSQL->Connected())
        return true;
    const QString sql = tLLInforme::AdaptaSQL(SQL, Opcions, ContextDades());
    if (sql.isEmpty())
        return true;
    try {
        tM72ArrayOfVariant values;
        DonaValorsSQLSimple(sql, ConnexioSQL, values);
        return values.isEmpty();
    } catch (const EM72Error& error) {
        qWarning().noquote() << "Fusión RTF: SQL:" << error.Missatge();
        return true;
    }
}

void tLLFusionRTF::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("SQL"), SQL);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
}

bool tLLFusionRTF::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("SQL"))
        SQL = parValor.ComTexte();
    else if (parNom == QLatin1String("FormulaCondicionImpresion"))
        FormulaCondicionImpresion = parValor.ComTexte();
    else
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    return true;
}

// Only the texts are written as children; any other component owned by the part stays out of the
// stored document.
QList<tLLComponent*> tLLFusionRTF::FillsStream() const
{
    QList<tLLComponent*> children;
    for (tLLRTF* text : Textos())
        children << text;
    return children;
}

// --- Letterheads ---------------------------------------------------------------------------

void AplicaCapcaleraRTF(rtf::RichText& parDesti, const rtf::RichText& parOrigen, rtf::PageRange parRang)
{
    // A separate copy, so the letter does not share its header with the letterhead it came from
    // and can outlive it.
    const rtf::RichText source = parOrigen.Clone();
    // The header starts at the letter's own top margin.
    parDesti.Page.MarginHeader = parDesti.Page.MarginTop;
    parDesti.SetHeaderFooter(rtf::HeaderFooterKind::Header, parRang, source.Body);
}

// Puts a stored letterhead on a letter. The letterhead is itself a document whose first component
// must be a merge part; if it is empty or of another shape, the letter stays as it is. Each text
// is set for its own page range, so one for the first page and another for the rest can both
// apply.
void AplicaMembreteRTF(rtf::RichText& parDesti, const QByteArray& parMembrete)
{
    if (parMembrete.isEmpty())
        return;
    // Lives only for this call; the headers taken from it are clones.
    tLLDocument document;
    QString error;
    CarregaDocumentDefinicio(document, parMembrete, nullptr, true, &error);
    const QList<tLLComponent*> parts = document.Components<tLLComponent>();
    auto* merge = parts.isEmpty() ? nullptr : dynamic_cast<tLLFusionRTF*>(parts.first());
    if (!merge)
        return;
    for (tLLRTF* text : merge->Textos()) {
        // Caught text by text, so that one failing header does not prevent the others.
        try {
            AplicaCapcaleraRTF(parDesti, text->RTF, RangDeMembrete(text->RangoPaginasMembrete));
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Membrete RTF:" << error.Missatge();
        }
    }
}
