#include "Llistats.Motor.Document.h"

#include <optional>

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"

#include <QDebug>

#include <exception>

namespace {

tLLFabricaExportacions& fabrica()
{
    static tLLFabricaExportacions instance;
    return instance;
}

}  // namespace

void PosaFabricaExportacions(const tLLFabricaExportacions& parFabrica)
{
    fabrica() = parFabrica;
}

const tLLFabricaExportacions& FabricaExportacions()
{
    return fabrica();
}

tLLHookHintPreview OnHintPreviewFormula;

tLLDocument::tLLDocument(QObject* parOwner) : tLLComponent(parOwner), DataUsuari(QDateTime::currentDateTime()) {}

tLLDocument::~tLLDocument()
{
    if (std::uncaught_exceptions() > 0) {
        // Going with an exception: the run was given up, and its caller's stream may be gone.
        AbandonaImpressio();
    } else {
        try {
            FinalitzaImprimir();
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Informe:" << error.Missatge();
        }
    }
    if (OwnsImpressora)
        delete Impressora;
    // Parts end before the outputs they may still refer to.
    for (tLLPartDocument* part : PartsDocument())
        delete part;
}

void tLLDocument::PosaUsuariHaCancelatImpressio(bool parValor)
{
    fUsuariHaCancelatImpressio = parValor;
    for (tLLInforme* part : Parts())
        part->PosaUsuariHaCancelatImpressio(parValor);
}

int tLLDocument::DonaSeguentPlanaaImprimir() const
{
    return DonaSeguentPlanaDelRang(fNumPlanaDocument, Opcions);
}

bool tLLDocument::EstaTotImpres() const
{
    for (tLLPartDocument* part : PartsDocument())
        if (!part->PartImpresa(const_cast<tLLDocument&>(*this)))
            return false;
    return true;
}

bool ComposaPlanaImpressora(tLLImpressora* parImpressora, const tM72Opcions& parOpcions, int parNumPlana,
                            const std::function<bool(tLLCanvas*)>& parComposa)
{
    const int first = DonaSeguentPlanaDelRang(0, parOpcions);
    if (!parImpressora)
        return parComposa(nullptr);
    if (first > 0 && parNumPlana > first)
        parImpressora->NovaPlana();
    if (parNumPlana < first)
        return parComposa(nullptr);
    return parComposa(parImpressora->Canvas());
}

bool ConsultaDocumentTeFiles(tLLDocument& parDocument, const QString& parSQL)
{
    DbConnection* connection = parDocument.ConnexioSQL;
    if (!connection || !connection->Connected())
        return false;
    const QString sql = tLLInforme::AdaptaSQL(parSQL, parDocument.Opcions, parDocument.ThreadM72Ptr);
    if (sql.isEmpty())
        return false;
    try {
        tM72ArrayOfVariant values;
        DonaValorsSQLSimple(sql, connection, values);
        return !values.isEmpty();
    } catch (const EM72Error& error) {
        qWarning().noquote() << "Informe: SQL:" << error.Missatge();
        return false;
    }
}

bool tLLDocument::iniciaPart(tLLPartDocument* parPart)
{
    return parPart->IniciaPartDocument(*this);
}

void tLLDocument::reiniciaPart(tLLPartDocument* parPart)
{
    parPart->FinalitzaPartDocument();
    if (!iniciaPart(parPart))
        parPart->EstatProcesImpressio = tLLepi_Finalitzat;
}

void tLLDocument::reiniciaPartsDesDe(const QList<tLLComponent*>& components, int parIndex)
{
    for (int j = parIndex; j < components.size(); ++j)
        if (auto* later = dynamic_cast<tLLPartDocument*>(components[j])) {
            later->FinalitzaPartDocument();
            later->OffsetNumPlanaDocument = 0;
            if (!iniciaPart(later))
                later->EstatProcesImpressio = tLLepi_Finalitzat;
            else
                later->EstatProcesImpressio = tLLepi_Pendent;
        }
}

int tLLDocument::donaPrimeraPlanaPartSeguent(int parIndex) const
{
    const QList<tLLComponent*> components = Components<tLLComponent>();
    auto* part = dynamic_cast<tLLPartDocument*>(components.value(parIndex));
    if (!part)
        throw ELLError(QStringLiteral("tLLDocument.ImprimirPlana ERR1"));
    if (part->EstatProcesImpressio != tLLepi_Finalitzat)
        throw ELLError(QStringLiteral("tLLDocument.ImprimirPlana ERR2") + part->LletraPart());
    for (int i = parIndex + 1; i < components.size(); ++i)
        if (auto* next = dynamic_cast<tLLPartDocument*>(components[i])) {
            if (next->EstatProcesImpressio == tLLepi_Pendent)
                break;
            return next->OffsetNumPlanaDocument;
        }
    return fNumPlanaDocument + 1;
}

bool tLLDocument::ImprimirPlana(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat)
{
    try {
        return imprimeixPlana(parNumPlana, parCanvas, parCanvasPautat);
    } catch (...) {
        // The caller leaves its loop: nothing more is written to its destination.
        AbandonaImpressio();
        throw;
    }
}

bool tLLDocument::imprimeixPlana(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas* parCanvasPautat)
{
    cLlistaCamps.clear();
    const QList<tLLComponent*> components = Components<tLLComponent>();
    // A part with no rows prints no page: the page asked for is then the next part's first.
    for (int intent = 0; intent < components.size(); ++intent) {
        bool more = false;
        if (!imprimeixPlanaDUnaPart(components, parNumPlana, parCanvas, parCanvasPautat, more))
            return false;
        if (more || fNumPlanaDocument >= parNumPlana || EstaTotImpres())
            return more;
    }
    return false;
}

bool tLLDocument::imprimeixPlanaDUnaPart(const QList<tLLComponent*>& components, int parNumPlana, tLLCanvas* parCanvas,
                                         tLLCanvas* parCanvasPautat, bool& parMes)
{
    tLLPartDocument* found = nullptr;
    for (int i = 0; i < components.size() && !found; ++i) {
        auto* part = dynamic_cast<tLLPartDocument*>(components[i]);
        if (!part)
            continue;
        switch (part->EstatProcesImpressio) {
        case tLLepi_Finalitzat:
            if (parNumPlana < donaPrimeraPlanaPartSeguent(i)) {
                fNumPlanaDocument = part->OffsetNumPlanaDocument - 1;
                reiniciaPart(part);
                part->OffsetNumPlanaDocument = fNumPlanaDocument + 1;
                // Later parts of every kind start over (their offsets were those of the run
                // before).
                reiniciaPartsDesDe(components, i + 1);
                found = part;
            }
            break;
        case tLLepi_Processant:
            if (part->fNumPlanaActual < parNumPlana) {
                found = part;
            } else {
                fNumPlanaDocument = part->OffsetNumPlanaDocument - 1;
                reiniciaPart(part);
                part->OffsetNumPlanaDocument = fNumPlanaDocument + 1;
                if (part->LletraPart() == u'P')
                    reiniciaPartsDesDe(components, i + 1);
                found = part;
            }
            break;
        case tLLepi_Pendent:
            part->OffsetNumPlanaDocument = fNumPlanaDocument + 1;
            part->fNumPlanaActual = fNumPlanaDocument;
            if (iniciaPart(part)) {
                part->fNumPlanaActual = part->OffsetNumPlanaDocument - 1;
                found = part;
            } else {
                part->EstatProcesImpressio = tLLepi_Finalitzat;
            }
            break;
        }
    }
    if (!found)
        return false;
    // The page printed (a range may start past the part's first page).
    fNumPlanaDocument = parNumPlana;
    parMes = found->ImprimeixPlanaPartDocument(parNumPlana, parCanvas, parCanvasPautat);
    if (!parMes) {
        found->FinalitzaPartDocument();
        fNumPlanaDocument = found->fNumPlanaActual;
    }
    return true;
}

// --- Print-time questions ------------------------------------------------------------------

namespace {

// The answers held by the option; none when it holds anything else.
std::optional<tLLRespostesPreguntes> llistaDOpcio(const tM72Opcions& parOpcions, const QString& parClau)
{
    if (!parOpcions.ExisteixOpcio(parClau))
        return std::nullopt;
    const QVariant value = parOpcions.fBuscaValorOpcio(parClau);
    if (value.metaType() != QMetaType::fromType<tLLRespostesPreguntes>())
        return std::nullopt;
    return value.value<tLLRespostesPreguntes>();
}

}  // namespace

void tLLDocument::AfegeixPreguntes_a_Opcions(tM72Opcions& parOpcions, tLLRespostesPreguntes& parIndividuals,
                                             tLLRespostesPreguntes& parGlobals)
{
    parIndividuals.Llista().clear();
    parGlobals.Llista().clear();
    const QList<tLLComponent*> components = Components<tLLComponent>();
    for (int i = 0; i < components.size(); ++i) {
        if (auto* part = dynamic_cast<tLLInforme*>(components[i]))
            for (PreguntesList entry : part->LlistaEditPreguntesINDIVIDUALS) {
                entry.NumInforme_o_FusioRTF = i;
                entry.NumRTFDinsFusioRTF = 0;
                parIndividuals.Llista() << entry;
            }
        if (auto* merge = dynamic_cast<tLLFusionRTF*>(components[i])) {
            const QList<tLLComponent*> texts = merge->Components<tLLComponent>();
            for (int t = 0; t < texts.size(); ++t) {
                auto* text = dynamic_cast<tLLRTF*>(texts[t]);
                if (!text)
                    continue;
                for (PreguntesList entry : text->LlistaEditPreguntesINDIVIDUALS) {
                    entry.NumInforme_o_FusioRTF = i;
                    entry.NumRTFDinsFusioRTF = t;
                    parIndividuals.Llista() << entry;
                }
                for (PreguntesList entry : text->LlistaEditPreguntesGLOBALS) {
                    entry.NumInforme_o_FusioRTF = i;
                    entry.NumRTFDinsFusioRTF = t;
                    parGlobals.Llista() << entry;
                }
            }
        }
    }
    parOpcions.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesINDIVIDUALS"), QVariant::fromValue(parIndividuals));
    parOpcions.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesGLOBALS"), QVariant::fromValue(parGlobals));
}

void tLLDocument::ObtePreguntes_de_Opcions(const tM72Opcions& parOpcions)
{
    const auto answers = llistaDOpcio(parOpcions, QStringLiteral("LlistaEditPreguntesINDIVIDUALS"));
    const auto globals = llistaDOpcio(parOpcions, QStringLiteral("LlistaEditPreguntesGLOBALS"));
    const QList<tLLComponent*> components = Components<tLLComponent>();
    // Components that are no part (a print job's database context) do not count in the
    // stored part indexes.
    int contexts = 0;
    for (int i = 0; i < components.size(); ++i) {
        if (!dynamic_cast<tLLPartDocument*>(components[i])) {
            ++contexts;
            continue;
        }
        if (auto* part = dynamic_cast<tLLInforme*>(components[i]); part && answers) {
            part->LlistaEditPreguntesINDIVIDUALS.clear();
            for (const PreguntesList& entry : answers->Llista())
                if (entry.NumInforme_o_FusioRTF == i - contexts)
                    part->LlistaEditPreguntesINDIVIDUALS << entry;
        }
        if (auto* merge = dynamic_cast<tLLFusionRTF*>(components[i])) {
            const QList<tLLComponent*> texts = merge->Components<tLLComponent>();
            for (int t = 0; t < texts.size(); ++t) {
                auto* text = dynamic_cast<tLLRTF*>(texts[t]);
                if (!text)
                    continue;
                if (answers) {
                    text->LlistaEditPreguntesINDIVIDUALS.clear();
                    for (const PreguntesList& entry : answers->Llista())
                        if (entry.NumInforme_o_FusioRTF == i - contexts && entry.NumRTFDinsFusioRTF == t)
                            text->LlistaEditPreguntesINDIVIDUALS << entry;
                }
                if (globals) {
                    text->LlistaEditPreguntesGLOBALS.clear();
                    for (const PreguntesList& entry : globals->Llista())
                        if (entry.NumInforme_o_FusioRTF == i - contexts && entry.NumRTFDinsFusioRTF == t)
                            text->LlistaEditPreguntesGLOBALS << entry;
                }
            }
        }
    }
}

void tLLDocument::EmplenaLlistesEditPreguntes(QList<PreguntesList>& parIndividuals, QList<PreguntesList>& parGlobals)
{
    if (const auto individuals = llistaDOpcio(Opcions, QStringLiteral("LlistaEditPreguntesINDIVIDUALS")))
        parIndividuals = individuals->Llista();
    if (const auto globals = llistaDOpcio(Opcions, QStringLiteral("LlistaEditPreguntesGLOBALS")))
        parGlobals = globals->Llista();
}

void tLLDocument::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("CondicionFiltroUsuario"), CondicionFiltroUsuario);
    parEscriptor.Enter(QStringLiteral("Copias"), Copias, 0);
}

bool tLLDocument::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("CondicionFiltroUsuario"))
        CondicionFiltroUsuario = parValor.ComTexte();
    else if (parNom == QLatin1String("Copias"))
        Copias = qint32(std::clamp<qint64>(parValor.ComEnter(), 0, 999));
    else
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    return true;
}
