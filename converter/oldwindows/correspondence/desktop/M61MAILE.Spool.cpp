// TM61MAILEF, the "Estado" page (a split of unit M61MAILE): the spool list's columns and colours,
// its order and view switches, the 10-second refresh, and the actions on its entries (view,
// print, re-queue, cancel, correct and send again, the fax number).

#include "M61MAILE.h"

#include "M61MAILT.h"
#include "MailSpool.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"

#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "WindowRoutines.h"

#include "M72.Defs.Constants.Colors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QSplitter>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int kColumnaEstatSpool = 0;
constexpr int kColumnaDiaHoraSpool = 1;
constexpr int kColumnaFaxSpool = 4;
const char* const kCampsColumnesSpool[] = {"ESTADO", "TRAT", "S_USUENV", "S_EMPRESA", "S_TELFAX"};

class TCursorEsperaMAILE {
public:
    TCursorEsperaMAILE() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEsperaMAILE() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// ---- The list

void TM61MAILEF::CreaCampsSpool()
{
    static constexpr int kAmplades[] = {147, 91, 32, 243, 200};
    for (int columna = 0; columna < 5; ++columna) {
        TM61Column& c = GridEstat->Columns().Add(QString::fromLatin1(kCampsColumnesSpool[columna]),
                                                 TexteSenseHintM61(1351 + columna), kAmplades[columna]);
        c.ReadOnly = true;
        if (columna == 2)
            c.Alignment = Qt::AlignHCenter;
    }
    GridEstat->Columns().Actualitza();
    // The state and the send time are worked out from the row (the platform's calculated fields).
    GridEstat->OnDrawColumnCell = [this](TM61DBGrid* parGrid, QPainter& parCanvas, const QRect& parRect, int parColumna, bool) {
        if (parColumna != kColumnaEstatSpool && parColumna != kColumnaDiaHoraSpool)
            return;
        TM61Taula* taula = parGrid->Taula();
        if (!taula || !taula->Active() || taula->Eof())
            return;
        const QString text = parColumna == kColumnaEstatSpool ? TextEstatFilaSpool() : TextDiaHoraFilaSpool();
        DibuixaTexteCella(parCanvas, parRect, 2, false, 0, text, 2);
    };
    GridEstat->OnObteColorLinea = [this](TM61DBGrid* parGrid) {
        TM61Taula* taula = parGrid->Taula();
        if (!taula || !taula->Active() || taula->Eof())
            return ColorDeBGR(0xFFFFFF);
        return ColorDeBGR(DonaColorEstat(CodiColorFilaSpool()));
    };
    GridEstat->OnOrdreCanvia = [this](bool parNomesTest, TM61DBGrid*, int parColumna) {
        if (parNomesTest)
            return true;
        if (parColumna != ColumnaOrdreSpool) {
            ColumnaOrdreSpool = qint16(parColumna);
            AplicaOrdreSpool();
        } else if (TaulaSpooler->Active()) {
            TaulaSpooler->PosaDescendent(!TaulaSpooler->Descendent());
            TaulaSpooler->First();
            GridEstat->Refresca();
        }
        return true;
    };
    GridEstat->OnOrdreIdentificaColumnaOrdenada = [this](TM61DBGrid*, QString& parCamp) {
        parCamp = QString::fromLatin1(kCampsColumnesSpool[std::clamp<int>(ColumnaOrdreSpool, 0, 4)]);
    };
    GridEstat->OnDblClick = [this](TM61DBGrid*) { AceptarClick(); };
    // Over the current row the hand shows: a click there views the entry; over the first four
    // titles their hint.
    GridEstat->OnMouseMove = [](TM61DBGrid* parGrid, QMouseEvent* parEvent) {
        const QModelIndex index = parGrid->indexAt(parEvent->position().toPoint());
        parGrid->viewport()->setCursor(index.isValid() && index.row() == parGrid->FilaActiva() ? Qt::PointingHandCursor
                                                                                                : Qt::ArrowCursor);
    };
    GridEstat->OnMouseDown = [this](TM61DBGrid* parGrid, QMouseEvent* parEvent) {
        const QModelIndex index = parGrid->indexAt(parEvent->position().toPoint());
        fClicFilaActual = parEvent->button() == Qt::LeftButton && parEvent->modifiers() == Qt::NoModifier && index.isValid()
                          && index.row() == parGrid->FilaActiva();
        if (fClicFilaActual)
            QTimer::singleShot(0, this, [this] {
                if (fClicFilaActual) {
                    fClicFilaActual = false;
                    if (Aceptar->isEnabled())
                        AceptarClick();
                }
            });
    };
}

QString TM61MAILEF::TextEstatFilaSpool()
{
    TM61Taula& taula = *TaulaSpooler;
    const int text = TextEstatSpool(DonaCampSpool(taula, QStringLiteral("S_ESTADO")), DonaCampSpool(taula, QStringLiteral("S_EMAILC")));
    return text ? TexteSenseHintM61(text) : QString();
}

QString TM61MAILEF::TextDiaHoraFilaSpool()
{
    return TextDiaHoraSpool(DonaCampSpool(*TaulaSpooler, QStringLiteral("S_DIAHORA")), TexteSenseHintM61(1367));
}

QString TM61MAILEF::CodiColorFilaSpool()
{
    TM61Taula& taula = *TaulaSpooler;
    return DonaCampSpool(taula, QStringLiteral("S_ESTADO")).leftJustified(1, QLatin1Char(' ')) + (fTeEmailC ? DonaCampSpool(taula, QStringLiteral("S_EMAILC")) : QString());
}

void TM61MAILEF::AplicaOrdreSpool()
{
    if (!TaulaSpooler->Active()) {
        TaulaSpooler->PosaDescendent(false);
        return;
    }
    {
        const TCursorEsperaMAILE espera;
        AplicaOrdreTaulaSpool(*TaulaSpooler, ColumnaOrdreSpool, TotsUsuaris, EnviamentsEnSerie,
                              M61GLOB ? M61GLOB->LletraUsuari : QLatin1Char(' '));
    }
    GridEstat->Refresca();
    TaulaSpoolerAfterScroll();
}

void TM61MAILEF::PosaGrupSpool(bool parEnSerie)
{
    EnviamentsEnSerie = parEnSerie;
    const int text = parEnSerie ? 1489 : 1488;
    const QString caption = TexteSenseHintM61(text);
    if (!caption.isEmpty())
        EnviosSerie->PosaCaption2Lin(caption);
    EnviosSerie->PosaCaptionLlGran(parEnSerie ? QStringLiteral("I") : QStringLiteral("S"));
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(EnviosSerie, text);
    AplicaOrdreSpool();
}

void TM61MAILEF::PosaTotsUsuaris(bool parTots)
{
    TotsUsuaris = parTots;
    AplicaOrdreSpool();
}

void TM61MAILEF::MostraEstatDespresEnviament()
{
    if (!fEstatDisponible)
        return;
    TaulaSpooler->Refresh();
    AplicaOrdreSpool();
    TaulaSpooler->First();
    GridEstat->Refresca();
    MostraPagina(kPaginaEstado);
    ActivaBotonsPagina(kModeBotonsPagina);
    FormResize();
}

void TM61MAILEF::TaulaSpoolerAfterScroll()
{
    if (EditFax->isVisible())
        AcabaEdicioFax(false);
    TM61Taula& taula = *TaulaSpooler;
    const bool fila = taula.Active() && DataSourceSpooler->Enabled() && !taula.IsEmpty() && !taula.Eof();
    const QColor color = fila ? ColorDeBGR(DonaColorEstat(CodiColorFilaSpool())) : ColorDeBGR(0xE1FFFF);
    for (TM61Descripcio* descripcio : {DescPersona, DescAsunto}) {
        descripcio->ColorsGlobals = false;
        descripcio->Color = color;
    }
    DescPersona->PosaCaption(fila ? DonaCampSpool(taula, QStringLiteral("S_USUREC")) : QString());
    DescAsunto->PosaCaption(fila ? DonaCampSpool(taula, QStringLiteral("S_ASUNTO")) : QString());
    DescPersona->update();
    DescAsunto->update();
    ActivaBotonsPagina(ModeBotons);
    if (fila && fPreview && PanellPreviewSpool->isVisible() && PaginaActiva() == kPaginaEstado
        && GridEstat->RegistresMarcats().isEmpty() && OnMostraRegistrePreview)
        OnMostraRegistrePreview(*this, fPreview);
}

void TM61MAILEF::Timer1Timer()
{
    TM61Taula& taula = *TaulaSpooler;
    if (PaginaActiva() != kPaginaEstado || !taula.Active() || !taula.IndexTemporal.isEmpty() || EditFax->isVisible())
        return;
    const bool fila = !taula.IsEmpty() && !taula.Eof();
    const QString estat = fila ? DonaCampSpool(taula, QStringLiteral("S_ESTADO")) : QString();
    const QString grup = fila ? DonaCampSpool(taula, QStringLiteral("S_GRUPO")) : QString();
    const long registre = DonaRecNo(taula);
    taula.Refresh();
    if (registre > 0)
        VesARegistre(taula, registre);
    const QString nouEstat = !taula.IsEmpty() && !taula.Eof() ? DonaCampSpool(taula, QStringLiteral("S_ESTADO")) : QString();
    // The row moved within TAG1 as its state changed: the cursor goes to where the lower of the
    // two states begins in its group.
    if (fila && taula.IndexName() == QLatin1String("TAG1") && nouEstat != estat) {
        BuscaSpoolAproximatMAILE(taula, QStringLiteral("TAG1"), grup + std::min(estat, nouEstat));
        if (taula.Eof())
            taula.First();
    }
    GridEstat->Refresca();
    ActivaBotonsPagina(ModeBotons);
}

// ---- Entries

QList<long> TM61MAILEF::RegistresAccio()
{
    const QList<long> marcats = GridEstat->RegistresMarcats();
    if (!marcats.isEmpty())
        return marcats;
    TM61Taula& taula = *TaulaSpooler;
    if (!taula.Active() || taula.IsEmpty() || taula.Eof())
        return {};
    return {DonaRecNo(taula)};
}

void TM61MAILEF::VeureRegistre()
{
    TM61Taula& taula = *TaulaSpooler;
    if (!GridEstat->RegistresMarcats().isEmpty() || !taula.Active() || taula.IsEmpty() || taula.Eof())
        return;
    ImprimeixEntradaSpool(taula, M61GLOB->CarpetaSpooler, 1);
    if (Aceptar->hasFocus())
        GridEstat->setFocus();
}

void TM61MAILEF::ImprimeixRegistre()
{
    for (long registre : RegistresAccio()) {
        VesARegistre(*TaulaSpooler, registre);
        ImprimeixEntradaSpool(*TaulaSpooler, M61GLOB->CarpetaSpooler, 0);
    }
}

void TM61MAILEF::ReenviaRegistre()
{
    for (long registre : RegistresAccio()) {
        VesARegistre(*TaulaSpooler, registre);
        ReenviaEntradaSpool(*TaulaSpooler);
    }
    GridEstat->Refresca();
    ActivaBotonsPagina(ModeBotons);
}

void TM61MAILEF::CancelaRegistre()
{
    for (long registre : RegistresAccio()) {
        VesARegistre(*TaulaSpooler, registre);
        CancelaEntradaSpool(*TaulaSpooler);
    }
    GridEstat->Refresca();
    ActivaBotonsPagina(ModeBotons);
}

void TM61MAILEF::RectificaMissatge()
{
    TM61Taula& taula = *TaulaSpooler;
    if (!GridEstat->RegistresMarcats().isEmpty() || !taula.Active() || taula.IsEmpty() || taula.Eof())
        return;
    const QString fitxer = NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler) + DonaCampSpool(taula, QStringLiteral("S_FICH")).trimmed();
    const QString desti = DonaCampSpool(taula, QStringLiteral("S_TELFAX")).trimmed();
    const bool email = desti.contains(QLatin1Char('@'));
    const QString empresa = DonaCampSpool(taula, QStringLiteral("S_EMPRESA"));
    const QString persona = DonaCampSpool(taula, QStringLiteral("S_USUREC"));
    const QString assumpte = DonaCampSpool(taula, QStringLiteral("S_ASUNTO"));
    FinestraCorreu->BuidaAdjunts();
    EsborraTemporalsCua();
    EsborraTemporalsCuaC();
    TMissatgeRectificat missatge;
    if (!LlegeixMissatgeRectificat(fitxer, DonaNomTemporalCua(), TexteSenseHintM61(1379), missatge))
        return;
    ObreFinestraCorreuFax(QString(), empresa, persona, email ? desti : QString(), email ? QString() : desti, QString(),
                          QString(), QString(), assumpte, missatge.Adjunts, missatge.Cos, 1, 0);
    FinestraCorreu->ActivaControls(21);
    FormResize();
    if (Aceptar->isEnabled() && Aceptar->isVisible())
        Aceptar->setFocus();
}

void TM61MAILEF::EditaFax()
{
    TM61Taula& taula = *TaulaSpooler;
    if (!taula.Active() || taula.IsEmpty() || taula.Eof())
        return;
    const QRect cella = GridEstat->RectCella(kColumnaFaxSpool, GridEstat->FilaActiva() + 1);
    EditFax->setGeometry(cella.adjusted(-1, -1, 1, 1));
    EditFax->setText(DonaCampSpool(taula, QStringLiteral("S_TELFAX")));
    fDesaFax = false;
    EditFax->show();
    EditFax->raise();
    EditFax->setFocus();
    ActivaBotonsPagina(kModeBotonsFax);
}

void TM61MAILEF::AcabaEdicioFax(bool parDesa)
{
    if (!EditFax->isVisible())
        return;
    const QString fax = EditFax->text();
    EditFax->hide();
    fDesaFax = false;
    if (parDesa) {
        DesaFaxEntradaSpool(*TaulaSpooler, fax);
        GridEstat->Refresca();
    }
}

void TM61MAILEF::DetalleClick()
{
    if (PaginaActiva() == kPaginaArchivos && PanellArchivos) {
        PanellArchivos->Accio(TPaginaArchivosCorreu::kAccioDetalle);
        return;
    }
    if (PaginaActiva() != kPaginaEstado) {
        return;
    }
    if (PanellPreviewSpool->isVisible()) {
        PanellPreviewSpool->hide();
    } else {
        // The message preview comes with its own unit; without it there is nothing to show.
        if (!fPreview && OnCreaPreviewSpool)
            fPreview = OnCreaPreviewSpool(*this, PanellPreviewSpool);
        if (!fPreview)
            return;
        PanellPreviewSpool->show();
        SplitterSpool->setSizes({TabEstado->height() / 2, TabEstado->height() - TabEstado->height() / 2});
    }
    FormResize();
    QCoreApplication::processEvents();
    if (PanellPreviewSpool->isVisible() && OnMostraRegistrePreview)
        OnMostraRegistrePreview(*this, fPreview);
}

void TM61MAILEF::EnviosSerieClick()
{
    GridEstat->TreuMarques();
    PosaGrupSpool(!EnviamentsEnSerie);
    ActivaBotonsPagina(ModeBotons);
    if (isVisible() && Aceptar->isEnabled() && Aceptar->isVisible())
        Aceptar->setFocus();
}

void TM61MAILEF::TotsMissatgesClick()
{
    GridEstat->TreuMarques();
    PosaTotsUsuaris(!TotsUsuaris);
    if (TaulaSpooler->Active()) {
        TaulaSpooler->Refresh();
        GridEstat->Refresca();
    }
}

void TM61MAILEF::LlistatSpoolClick()
{
    if (OnLlistatSpool)
        OnLlistatSpool(*this, EnviamentsEnSerie, TotsUsuaris || !M61GLOB ? QString() : QString(M61GLOB->LletraUsuari));
}

void TM61MAILEF::CercaColumnaSpool()
{
    if (ModeCerca) {
        RestauraCercaGrid(GridEstat);
        ModeCerca = false;
        return;
    }
    // The state and the send time are worked out per row, not columns of the table: the search
    // starts at the first column the table has.
    if (ColumnaCercaSpool >= GridEstat->Columns().Count() || ColumnaCercaSpool <= kColumnaDiaHoraSpool)
        ColumnaCercaSpool = kColumnaDiaHoraSpool + 1;
    ObreCercaColumna(GridEstat, ColumnaCercaSpool, false);
    ColumnaCercaSpool = GridEstat->ColumnaCerca + 1;
    // The search window is modal: a search accepted goes on in the grid (Up and Down).
    ModeCerca = GridEstat->FinestraCerca && GridEstat->FinestraCerca->ColumnaActiva() >= 0;
}
