#include "M61IMTH.Preview.h"

#include "M61IMTH.h"

#include "AliasDef.h"
#include "BlobStreams.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "INFORME3.h"
#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "TableList.h"
#include "PREVIEW.h"
#include "ReportDesigner.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace {

constexpr int kResultatModifica = 6;
constexpr int kResultatRetingut = 8;
constexpr int kResultatCancellat = 3;
constexpr int kResultatImporta = 5;

// The module code whose user report library the program uses.
QString CodiLlibreriaUsuari()
{
    const TM61GLOB& glob = *M61GLOB;
    return glob.NomPrograma == u"ZENTA7" || glob.NomPrograma == u"NORDIX7" ? glob.CodiModulFitxers : glob.CodiModul;
}

void PostaUltimaLlista()
{
    if (M61FinestresEmpresa.MissatgeFinestraPrincipal)
        M61FinestresEmpresa.MissatgeFinestraPrincipal(1252);
}

// The library table of kind 0 (user reports), 1 (forms) or 2 (user lists).
TM61Taula& LlibreriaDeTipus(quint8 parTipus, TM61Taula& parLlibreria)
{
    TM61GLOB& glob = *M61GLOB;
    switch (parTipus) {
    case 1: return glob.TaulaFormats();
    case 2: return parLlibreria;
    default: return ObreLlibreriaLlistatsUsuari();
    }
}

// The designer's place: the preview's, or the main window's client area.
void ColocaDissenyador(QWidget& parDissenyador)
{
    if (TFPreview* preview = DonaFPreview(); preview && preview->isVisible()) {
        parDissenyador.setGeometry(preview->geometry());
        return;
    }
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    QRect lloc = principal->geometry();
    if (M61GLOB && !M61GLOB->NomSubprograma.isEmpty())
        lloc.moveTop(lloc.top() + 10000);
    parDissenyador.setGeometry(lloc);
}

// The running report's settings the designer's report takes.
void PassaEstatAlDissenyador(TFInforme& parFinestra, TInforme3& parInforme, TLlistaAliases& parAliases)
{
    TInforme* origen = parInforme.InformeCarregat();
    TInforme* desti = parFinestra.Informe;
    if (!origen || !desti)
        return;
    desti->Variables = origen->Variables;
    desti->SetModePautat(origen->ModePautat);
    desti->SetFuenteAlternativa(origen->FuenteAlternativa);
    desti->LlistaAliasesExterna = &parAliases;
    desti->SetMarSu(desti->DonaMarSuOriginal());
    desti->SetMarIn(desti->DonaMarInOriginal());
    desti->SetMarDe(desti->DonaMarDeOriginal());
    desti->SetMarIz(desti->DonaMarIzOriginal());
}

// Shows the designer and waits while it is open; its modal result.
int EsperaDissenyador(TFInforme* parFinestra)
{
    QPointer<TFInforme> finestra(parFinestra);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    while (finestra && finestra->isVisible())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return finestra ? finestra->ModalResult : ResultatDarrerDissenyador;
}

}  // namespace

TM61Taula& ObreLlibreriaLlistatsUsuari()
{
    TM61GLOB& glob = *M61GLOB;
    TM61Taula& taula = glob.TaulaLlibreriaDissenys();
    if (taula.Active())
        return taula;
    const QString nom = CodiLlibreriaUsuari() + QStringLiteral("LRD");
    const QString carpeta = glob.CarpetaArrel;
    if (!ExisteixFitxer(carpeta + nom + QStringLiteral(".DBF"), true)) {
        EsborraIndexsTaula(carpeta + nom + QStringLiteral(".DBF"), true);
        taula.SetSubdir(carpeta);
        taula.SetTableName(nom + QStringLiteral(".DBF"));
        taula.AssignaServidor(true);
        taula.CreaTaula({M61EstrucCamp{QStringLiteral("NOMBRE"), 1, 10, 0}, M61EstrucCamp{QStringLiteral("INFORME"), 16, 0, 0}});
        taula.Close();
        // Reports are sought by name on TAG1.
        M61DefFitx definicio;
        definicio.Claus = QStringLiteral("NOMBRE");
        RegeneraIndexs(nom + QStringLiteral(".DBF"), true, definicio, carpeta, false);
    }
    taula.SetSubdir(carpeta);
    taula.SetTableName(nom + QStringLiteral(".DBF"));
    ObreTaula(taula, 1002);
    return taula;
}

int ObreDissenyadorLlistat(quint8 parTipus, TInforme3& parInforme, const QString& parNomLlistat, TM61Taula& parLlibreria)
{
    TM61Taula& origen = LlibreriaDeTipus(parTipus, parLlibreria);
    auto taula = std::make_unique<TM61Taula>();
    taula->SetSubdir(origen.Subdir());
    taula->SetTableName(origen.TableName());
    ObreTaula(*taula, 1001);
    if (origen.Active())
        VesARegistre(*taula, DonaRecNo(origen));

    // The aliases the running report was given, copied for the designer.
    TLlistaAliases aliases(nullptr);
    if (TLlistaAliases* font = parInforme.LListaAliases())
        for (const TLlistaAliasItem& item : font->Lista)
            aliases.AfegeixAlias(item.Alias(), item.Taula.data(), item.Visible);

    const QString titol = parTipus == 2 ? parNomLlistat.mid(2) : parTipus == 1 ? parNomLlistat.mid(1) : parNomLlistat;
    TFitxerDLL* fitxer = M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr;
    int resultat = 0;
    QString pendent;
    do {
        QApplication::processEvents();
        TFInforme* finestra = nullptr;
        if (!pendent.isEmpty()) {
            finestra = ObreDissenyador(nullptr, fitxer, nullptr, &aliases, pendent);
            if (finestra) {
                finestra->PosaLlibreria(taula.get());
                finestra->setWindowTitle(TexteSenseHintM61(40562) + u' '
                                         + taula->FieldByName(QStringLiteral("NOMBRE")).AsString());
            }
        } else {
            finestra = ObreDissenyadorLlibreria(fitxer, nullptr, *taula, &aliases);
        }
        if (!finestra)
            break;
        ColocaDissenyador(*finestra);
        PassaEstatAlDissenyador(*finestra, parInforme, aliases);
        if (finestra->Informe) {
            finestra->Informe->TitolInforme = titol;
            finestra->Informe->NomInforme = titol;
        }
        RevisaImatgesInforme(*finestra);
        resultat = EsperaDissenyador(finestra);
        pendent = resultat == kResultatImporta ? FitxerImportar : QString();
    } while (resultat == kResultatImporta && !pendent.isEmpty());
    return resultat;
}

int PrevisualitzaLlistat(quint8 parMode, const QString& parNomLlistat, TInforme3& parInforme)
{
    int resultat = kResultatModifica;
    if (parMode == kLlistatPrevisualitzar) {
        TFPreview* preview = DonaFPreview();
        if (TreballPreview() && preview)
            resultat = preview->exec();
        else
            resultat = parInforme.Previsualitza();
        PostaUltimaLlista();
        if (resultat == kResultatRetingut && DonaFPreview())
            return kResultatRetingut;
    }
    if (resultat != kResultatModifica)
        return resultat;

    if (parNomLlistat.startsWith(QLatin1Char('f')))
        return ObreDissenyadorLlistat(1, parInforme, parNomLlistat, M61GLOB->TaulaFormats());
    if (parNomLlistat.startsWith(QLatin1Char('u'))) {
        TM61Taula& llibreria = parInforme.Llibreria ? *parInforme.Llibreria : M61GLOB->TaulaUsuarisInforme();
        return ObreDissenyadorLlistat(2, parInforme, parNomLlistat, llibreria);
    }
    TM61Taula& usuari = ObreLlibreriaLlistatsUsuari();
    const QString nom = parNomLlistat.startsWith(QLatin1Char('m')) ? parNomLlistat.mid(1) : parNomLlistat;
    if (BuscaRegistre(usuari, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {nom}))
        return ObreDissenyadorLlistat(0, parInforme, nom, usuari);

    // A general report is never edited in place: its first modification is a user copy.
    ObreLlibreriaInformes();
    TM61Taula& general = M61GLOB->TaulaLlibreriaInformes();
    if (!BuscaRegistre(general, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {nom}))
        return resultat;
    usuari.Append();
    usuari.FieldByName(QStringLiteral("NOMBRE")).SetAsString(nom);
    CopiaCampBlob(general.FieldByName(QStringLiteral("INFORME")), usuari.FieldByName(QStringLiteral("INFORME")));
    usuari.Post();
    const long afegit = DonaRecNo(usuari);
    resultat = ObreDissenyadorLlistat(0, parInforme, nom, usuari);
    if (resultat == kResultatCancellat) {
        VesARegistre(usuari, afegit);
        usuari.Delete();
    }
    return resultat;
}
