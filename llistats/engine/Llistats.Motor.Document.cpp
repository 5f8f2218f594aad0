#include "Llistats.Motor.Document.h"

#include <optional>

#include "Llistats.Motor.Avaluador.h"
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
    for (tLLInforme* part : Parts())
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
    for (tLLInforme* part : Parts())
        if (part->EstatProcesImpressio != tLLepi_Finalitzat)
            return false;
    return true;
}

bool tLLDocument::iniciaPart(tLLInforme* parPart)
{
    parPart->Previ = Previ;
    return parPart->InicialitzaImprimirInforme(ConnexioSQL, Opcions, TipusDestiImpressio, Impressora,
                                               ExportPDFDocument.get(), ExportXLSDocument.get(), ExportStream);
}

void tLLDocument::reiniciaPart(tLLInforme* parPart)
{
    parPart->FinalitzaImprimirInforme();
    if (!iniciaPart(parPart))
        parPart->EstatProcesImpressio = tLLepi_Finalitzat;
}

int tLLDocument::donaPrimeraPlanaPartSeguent(int parIndex) const
{
    const QList<tLLComponent*> components = Components<tLLComponent>();
    auto* part = dynamic_cast<tLLInforme*>(components.value(parIndex));
    if (!part)
        throw ELLError(QStringLiteral("tLLDocument.ImprimirPlana ERR1"));
    if (part->EstatProcesImpressio != tLLepi_Finalitzat)
        throw ELLError(QStringLiteral("tLLDocument.ImprimirPlana ERR2I"));
    for (int i = parIndex + 1; i < components.size(); ++i)
        if (auto* next = dynamic_cast<tLLInforme*>(components[i])) {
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
    tLLInforme* found = nullptr;
    for (int i = 0; i < components.size() && !found; ++i) {
        auto* part = dynamic_cast<tLLInforme*>(components[i]);
        if (!part)
            continue;
        switch (part->EstatProcesImpressio) {
        case tLLepi_Finalitzat:
            if (parNumPlana < donaPrimeraPlanaPartSeguent(i)) {
                fNumPlanaDocument = part->OffsetNumPlanaDocument - 1;
                reiniciaPart(part);
                part->OffsetNumPlanaDocument = fNumPlanaDocument + 1;
                for (int j = i + 1; j < components.size(); ++j)
                    if (auto* later = dynamic_cast<tLLInforme*>(components[j])) {
                        later->FinalitzaImprimirInforme();
                        later->OffsetNumPlanaDocument = 0;
                        if (!iniciaPart(later))
                            later->EstatProcesImpressio = tLLepi_Finalitzat;
                        else
                            later->EstatProcesImpressio = tLLepi_Pendent;
                    }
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
    parMes = found->ImprimirPlanaInforme(parNumPlana, parCanvas, parCanvasPautat);
    if (!parMes) {
        found->FinalitzaImprimirInforme();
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
    for (int i = 0; i < components.size(); ++i)
        if (auto* part = dynamic_cast<tLLInforme*>(components[i]))
            for (PreguntesList entry : part->LlistaEditPreguntesINDIVIDUALS) {
                entry.NumInforme_o_FusioRTF = i;
                entry.NumRTFDinsFusioRTF = 0;
                parIndividuals.Llista() << entry;
            }
    parOpcions.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesINDIVIDUALS"), QVariant::fromValue(parIndividuals));
    parOpcions.fPosaValorOpcio(QStringLiteral("LlistaEditPreguntesGLOBALS"), QVariant::fromValue(parGlobals));
}

void tLLDocument::ObtePreguntes_de_Opcions(const tM72Opcions& parOpcions)
{
    const auto answers = llistaDOpcio(parOpcions, QStringLiteral("LlistaEditPreguntesINDIVIDUALS"));
    if (!answers)
        return;
    const QList<PreguntesList>* individuals = &answers->Llista();
    const QList<tLLComponent*> components = Components<tLLComponent>();
    int contexts = 0;
    for (int i = 0; i < components.size(); ++i) {
        if (!dynamic_cast<tLLInforme*>(components[i])) {
            ++contexts;
            continue;
        }
        auto* part = static_cast<tLLInforme*>(components[i]);
        part->LlistaEditPreguntesINDIVIDUALS.clear();
        for (const PreguntesList& entry : *individuals)
            if (entry.NumInforme_o_FusioRTF == i - contexts)
                part->LlistaEditPreguntesINDIVIDUALS << entry;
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
