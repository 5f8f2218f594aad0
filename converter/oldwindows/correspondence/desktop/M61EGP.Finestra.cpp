/*
 * Prints or exports the rows behind a data grid through a generic report whose columns are built
 * at run time. MostraLlistatGraella opens the modal window over the grid; the print button rereads
 * the grid, packs its columns and texts into a string list and starts the report with two
 * callbacks. PreparaLlistatGraella ties the report to the listed table, its order and its filter,
 * and SaltLlistatGraella moves through the records. That string list is the run's shared state:
 * the callbacks read it by position, and "N" in position 0 asks for the columns to be built.
 */
#include "M61EGP.Finestra.h"

#include "AliasDef.h"
#include "INFORME3.h"
#include "LanguageTexts.h"
#include "Informe.h"
#include "InformeExecucio.h"
#include "M61BotonsImprimir.h"
#include "M61DBGrid.h"
#include "M61EGP.Disseny.h"
#include "M61EGP.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMaintenanceGlobal.h"
#include "TableList.h"
#include "TemporaryTables.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace {

// The operation of the global listings menu, whose icon the window takes.
constexpr int kOperacioLlistatsGlobals = 10233;

QString TextIdiomaEGPF(const TM61Idioma* parIdioma, int parNumero)
{
    // Only the part before the first bar counts: "Clientes|Lista" gives "Clientes". A language
    // that is not loaded gives an empty text.
    return parIdioma ? parIdioma->LlegeixText(parNumero).section(u'|', 0, 0).trimmed() : QString();
}

// The slot's description text in Spanish and in Catalan.
std::pair<QString, QString> DescripcioFitxerEGPF(int parFitxer)
{
    // An index outside the table list, such as -1 for an unknown table, gives two empty texts, so
    // callers need not check it first.
    if (parFitxer < 0 || parFitxer >= kNombreFitxers)
        return {};
    TM61GLOB& glob = *M61GLOB;
    const int text = glob.Fitxers[size_t(parFitxer)].TextTaula;
    // Idioma is the program's own language and IdiomaSegon the other one, so the two swap when the
    // program runs in Catalan (code 2). The pair stays Spanish first, Catalan second.
    const bool programaCatala = glob.CodiIdioma == 2;
    const TM61Idioma* castella = programaCatala ? glob.IdiomaSegon.get() : glob.Idioma.get();
    const TM61Idioma* catala = programaCatala ? glob.Idioma.get() : glob.IdiomaSegon.get();
    return {TextIdiomaEGPF(castella, text), TextIdiomaEGPF(catala, text)};
}

// A missing list or a position past its end reads as empty text.
QString ParametreEGPF(const DadesTreball& parTreball, int parIndex)
{
    return parTreball.Parametres ? parTreball.Parametres->value(parIndex) : QString();
}

// Text widths at 96 pixels per inch, for a build without a canvas.
int MesuraPantallaEGPF(const TFontInforme& parFont, const QString& parText)
{
    QFont font(parFont.Name);
    // Points become pixels at 96 per inch: size 10 gives 10 * 96 / 72 = 13 in whole numbers. The
    // minimum of 1 is there because Qt refuses a pixel size of zero.
    font.setPixelSize(std::max(1, parFont.Size() * 96 / 72));
    font.setBold(parFont.Bold);
    return QFontMetrics(font).horizontalAdvance(parText);
}

}  // namespace

TM61EGPF::TM61EGPF(QWidget* parPare) : TTM61LISR(parPare)
{
    setObjectName(QStringLiteral("TM61EGPF"));
    Panell->resize(518, 50);
    FormCreate();
    PosaIconaFinestraMenu(this, kOperacioLlistatsGlobals);
    Botons->OnIdentificaLListat = [this](QObject* parBoto) { BotonsIdentificaLListat(parBoto); };
}

bool TM61EGPF::LlegeixGraella()
{
    // The conditions text comes from whoever opened the window, not from the grid, so it has to
    // survive the reset of the lists.
    const QString condicions = Columnes.Condicions;
    Columnes = TM61ColumnesGraella();
    Columnes.Condicions = condicions;
    return LlegeixColumnesGraella(Graella, Columnes);
}

void TM61EGPF::BotonsIdentificaLListat(QObject*)
{
    if (!LlegeixGraella())
        return;
    TM61GLOB& glob = *M61GLOB;
    const auto [castella, catala] = DescripcioFitxerEGPF(Columnes.Fitxer);
    const QString taula = Columnes.Fitxer >= 0 ? glob.Fitxers[size_t(Columnes.Fitxer)].Nom : QString();
    const QStringList parametres = ParametresLlistatGraella(Columnes, castella, catala, glob.NomPrograma, taula);
    const QString informe = glob.NomPrograma == QLatin1String("KESTRO7P") ? QStringLiteral("RXEGP") : QStringLiteral("M61EGP");
    // The position of each text in parametres is a contract with PreparaLlistatGraella, which
    // reads them by number; a change in their order must be made on both sides.
    Botons->ImprimeixLlistat(informe, 236, {TFitxerLlistat(Columnes.Fitxer)}, {QString()}, parametres,
                             PreparaLlistatGraella, {}, SaltLlistatGraella);
}

void MostraLlistatGraella(TM61DBGrid* parGraella, const QString& parCondicions)
{
    TM61Taula* taula = parGraella ? parGraella->Taula() : nullptr;
    if (!taula || !taula->Active())
        return;
    QWidget* activa = QApplication::activeWindow();
    TM61EGPF finestra(activa);
    int fitxer = parGraella->IndexTaulaLlista();
    // For this program the index is looked up by the table's file name without folder or last
    // extension: "DATA/CLIENTS.DBF" gives "CLIENTS". It serves the heading only; the run uses the
    // index that LlegeixGraella puts in Columnes.
    if (M61GLOB->NomPrograma == QLatin1String("QUELDA7"))
        fitxer = DonaIndexFitxer(QFileInfo(taula->TableName()).completeBaseName());
    if (activa)
        finestra.setWindowTitle(activa->windowTitle());
    QPalette paleta = finestra.Titol->palette();
    paleta.setColor(QPalette::WindowText, parGraella->ColorVora);
    finestra.Titol->setPalette(paleta);
    finestra.Titol->setText(TexteSenseHintM61(236) + DescripcioFitxerEGPF(fitxer).first);
    // The grid and the conditions must be in place before exec, since the print button reads both.
    // The window only borrows the grid.
    finestra.Graella = parGraella;
    finestra.Columnes.Condicions = parCondicions;
    finestra.exec();
}

bool PreparaLlistatGraella(DadesTreball& parTreball)
{
    TInforme& informe = *parTreball.Informe->DonaInforme();
    TAvaluadorBasic& avaluador = informe.AvaluadorPropi();
    // Parameter 5 carries two titles parted by a carriage return: from "Clientes\rClients",
    // language 1 takes "Clients" and any other takes "Clientes".
    const QStringList titol = ParametreEGPF(parTreball, 5).split(u'\r');
    avaluador.DefineixVariable(QStringLiteral("FICHERO"), TValorAval::Text(informe.idioma() == 1 ? titol.value(1) : titol.value(0)));
    avaluador.DefineixVariable(QStringLiteral("FILTRO"), TValorAval::Text(ParametreEGPF(parTreball, 6)));

    // The report's alias "TABLA" is the listed table.
    const QString nomTaula = ParametreEGPF(parTreball, 13);
    // With several "TABLA" entries the last one wins, as the loop does not stop at a match.
    qsizetype entrada = -1;
    for (qsizetype i = 0; i < informe.NomsAlias.size(); ++i)
        if (informe.NomsAlias[i].first.compare(QLatin1String("TABLA"), Qt::CaseInsensitive) == 0)
            entrada = i;
    if (entrada < 0)
        throw EM72Error(QStringLiteral("Índice de lista fuera de límites (-1)"));
    // The list entry and the alias object each hold the name, and both are renamed so that the
    // lookup by table name below can find the table.
    informe.NomsAlias[entrada].first = nomTaula;
    if (TAliasDef* alias = informe.NomsAlias[entrada].second)
        alias->Alias = nomTaula;
    informe.NomTaulaPrincipal = nomTaula;

    TLlistaAliases* aliases = parTreball.Informe->LListaAliases();
    TM61TaulaAmbTemporal* taula = aliases ? DonaTaulaAmbTemporalAlias(*aliases, nomTaula) : nullptr;
    if (!taula)
        return true;
    const QString ordre = ParametreEGPF(parTreball, 9);
    // "TAG1" to "TAG5" select an index by its name; other text, "TAG6" included, is handed over as
    // the expression of a temporary index. A blank order leaves the table's order alone.
    if (ordre.size() == 4 && ordre.startsWith(QLatin1String("TAG")) && ordre[3] >= u'1' && ordre[3] <= u'5')
        taula->SetIndexName(ordre);
    else if (!ordre.trimmed().isEmpty())
        taula->ActivaIndexTemporal(ordre, 0);
    taula->PosaDescendent(ParametreEGPF(parTreball, 10) == QLatin1String("S"));
    const QString filtre = ParametreEGPF(parTreball, 7);
    taula->SetFilter(filtre);
    taula->SetFiltered(!filtre.trimmed().isEmpty());
    // Moving to the first record comes last, because order, direction and filter decide which
    // record that is.
    taula->First();

    // The layout is built once the report gives its first page a canvas; an export without one
    // builds it now, at once.
    QStringList* parametres = parTreball.Parametres;
    const bool exportaDades = informe.Impressio.ExportantAFitxer;
    // The callback can be called for many sections, so the flag in position 0 decides whether to
    // build. It holds the pointer to the list, not a copy, and therefore sees the "N" that
    // SaltLlistatGraella writes later.
    informe.OnImprimeixSeccio = [parametres, exportaDades](TInforme& parInforme, TPlanaDisseny&, TCanvasInforme* parCanvas,
                                                             qint32, qint32) {
        if (parametres->value(0) == QLatin1String("N"))
            ConstrueixLlistatGraella(parInforme, *parametres, parCanvas, exportaDades);
    };
    if (exportaDades)
        ConstrueixLlistatGraella(informe, *parametres, nullptr, true, MesuraPantallaEGPF);
    // Being at both ends at once means that no record passes the filter.
    return taula->Eof() && taula->Bof();
}

bool SaltLlistatGraella(DadesTreball& parTreball, TOperacioNext parOperacio)
{
    // Going back to the first record starts a new pass, so the flag is raised before the move and
    // the next section printed finds it.
    if (parOperacio == TOperacioNext::toFirst && parTreball.Parametres && !parTreball.Parametres->isEmpty())
        (*parTreball.Parametres)[0] = QStringLiteral("N");
    return parTreball.Informe->DonaInforme()->Salt(parOperacio);
}
