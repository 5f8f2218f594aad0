/*
 * Turns the current model 390 window into the 2017 one. The constructor first hides the boxes the
 * 2017 table lacks, then lays out the deductible pages again from Grups390 and takes over the
 * click of Boto2LinB. From then on, leaving a box drives the work: a quota may be proposed and
 * stored, the base class stores the box itself, and the totals of its group are rebuilt from the
 * row. The widgets and the row in Logica()->Taula hold the same amounts, so a step that changes
 * the row is followed by MostraResultat.
 */
#include "TX.Processos.Declaracio390Finestra2017.h"

#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Processos.Declaracio390.Calcul2017.h"
#include "TX.Processos.Declaracio390.Importacio2017.h"
#include "TypedEdit.h"

#include <QAbstractButton>

namespace ed2017 {

// QPointer goes back to null by itself when the window is destroyed, so a closed window leaves no
// dangling pointer here.
QPointer<tTXMantenimentDeclaracio390MF> TXMantenimentDeclaracio390MF2017;

namespace {

constexpr int cAltFila = 17;
constexpr int cPas = 19;
// Captions only: the rate used for a quota comes from ParellaDeBase390. Grup pairs these by index
// with Bases and Quotes, so the order must stay that of tGrup390.
const char* const cTipus[7] = {"4", "7", "8", "10", "16", "18", "21"};

tM72Label* Etiqueta(QWidget* parPare, const QString& parText, int parX, int parY, int parAmplada, bool parNegreta = false)
{
    auto* label = new tM72Label(parPare);
    label->setText(parText);
    label->setGeometry(parX, parY, parAmplada, cAltFila);
    if (parNegreta) {
        QFont font(QStringLiteral("VeltronaPR10"), 10);
        font.setBold(true);
        label->setFont(font);
    }
    // A child added to a parent that is already visible stays hidden until it is shown.
    label->show();
    return label;
}

// The page of the tab with that caption; none when the window has no such tab.
QWidget* PaginaDeTab(QTabWidget* parPestanyes, const QString& parTitol)
{
    // The match is exact, so the two spaces in a caption such as "Pág.  3a" count.
    for (int i = 0; i < parPestanyes->count(); ++i)
        if (parPestanyes->tabText(i) == parTitol)
            return parPestanyes->widget(i);
    return nullptr;
}

}  // namespace

tTXMantenimentDeclaracio390MF::tTXMantenimentDeclaracio390MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbs<::tTXMantenimentDeclaracio390MF>(aOwner, parNumFinestra, parOpcions)
{
    TreuCasellesPosteriors();
    ConstrueixDeduibles();
    // Must come before the connect below: it drops every connection from this click to this
    // window, and would take the new one too. Without it a handler connected by the base window
    // would run as well on each click.
    QObject::disconnect(Boto2LinB, &QAbstractButton::clicked, this, nullptr);
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Verifica303Click(); });
}

tM72Edit* tTXMantenimentDeclaracio390MF::Casella2017(const QString& parCamp) const
{
    // The base window's lookup goes first; the search by object name covers the boxes it doesn't
    // know. The result may be null, which QuotaProposada checks.
    if (tM72Edit* edit = Edit(parCamp))
        return edit;
    return findChild<tM72Edit*>(parCamp);
}

// The 2017 table has no deductions by administrative resolution nor pending quotas of groups:
// their boxes go with every text of their line.
void tTXMantenimentDeclaracio390MF::TreuCasellesPosteriors()
{
    for (const char* camp : {"D_660", "D_661", "D_662"}) {
        // Hidden, not deleted, so Control() still finds the box.
        if (QWidget* caixa = Control(QLatin1String(camp)))
            caixa->hide();
        auto* numero = findChild<QWidget*>(QStringLiteral("L") + QLatin1String(camp));
        if (!numero)
            continue;
        // The texts of a line are recognised by having exactly the same y as the box number within
        // the same parent.
        for (tM72Label* label : numero->parentWidget()->findChildren<tM72Label*>(Qt::FindDirectChildrenOnly))
            if (label->y() == numero->y())
                label->hide();
    }
}

// One of the current pages 3a to 3e, emptied of its texts: the boxes, their numbers and the
// total panels are placed again by the 2017 groups.
QWidget* tTXMantenimentDeclaracio390MF::BuidaPagina(const QString& parTitol)
{
    QWidget* pagina = PaginaDeTab(PageControl, parTitol);
    if (!pagina)
        return nullptr;
    // Labels with an object name are the box numbers ("L" plus the field), which CasellaDeGrup
    // finds and moves, so they must survive. findChildren returns a list of its own, so deleting
    // while looping doesn't disturb it.
    for (tM72Label* label : pagina->findChildren<tM72Label*>(Qt::FindDirectChildrenOnly))
        if (label->objectName().isEmpty())
            delete label;
    return pagina;
}

// Reuses the number and the box wherever the window already has them, and creates only what is
// absent. With parX 346 the number takes 346 to 382 and the box 382 to 478, under the "Base
// Imponible" heading at 382.
QWidget* tTXMantenimentDeclaracio390MF::CasellaDeGrup(QWidget* parPagina, int parCasella, int parX, int parY)
{
    const QString camp = CampCasella390(parCasella);
    auto* numero = findChild<tM72Label*>(QStringLiteral("L") + camp);
    if (!numero) {
        numero = new tM72Label(parPagina);
        numero->setObjectName(QStringLiteral("L") + camp);
        numero->setText(QStringLiteral("[%1]").arg(parCasella));
    }
    numero->setParent(parPagina);
    numero->setGeometry(parX, parY, 36, cAltFila);
    numero->show();
    QWidget* caixa = Control(camp);
    // Tried in order: the field's own control, a "Parcial" panel showing the amount, and last a
    // new money box.
    if (!caixa)
        caixa = Panell(QStringLiteral("Parcial%1").arg(parCasella));
    if (!caixa)
        caixa = CreaCasella(parPagina, camp, tMoneda, parX + 36, parY, 96);
    // Changing the parent hides a widget and moves it to 0,0, so the geometry and the show have to
    // follow it.
    caixa->setParent(parPagina);
    caixa->setGeometry(parX + 36, parY, 96, cAltFila);
    caixa->show();
    return caixa;
}

// parGrup counts from 1. parY comes back moved down by 176: 20 for the title, 7 x 19 for the rate
// lines and 23 for the total.
void tTXMantenimentDeclaracio390MF::Grup(QWidget* parPagina, int parGrup, const QString& parTitol, int& parY)
{
    const tGrup390& grup = Grups390()[size_t(parGrup - 1)];
    Etiqueta(parPagina, parTitol, 24, parY, 700, true);
    parY += cPas + 1;
    // Reused boxes would keep their old place in the tab order; the chain makes it base, quota,
    // next base. Totals stay out of the chain.
    QWidget* anterior = nullptr;
    const auto encadena = [&anterior](QWidget* parCaixa) {
        if (anterior)
            QWidget::setTabOrder(anterior, parCaixa);
        anterior = parCaixa;
    };
    for (size_t k = 0; k < 7; ++k) {
        encadena(CasellaDeGrup(parPagina, grup.Bases[k], 346, parY));
        Etiqueta(parPagina, QLatin1String(cTipus[k]), 482, parY, 36)->setAlignment(Qt::AlignCenter);
        encadena(CasellaDeGrup(parPagina, grup.Quotes[k], 530, parY));
        parY += cPas;
    }
    Etiqueta(parPagina, QStringLiteral("Total"), 24, parY, 320);
    CasellaDeGrup(parPagina, grup.TotalBase, 346, parY);
    CasellaDeGrup(parPagina, grup.TotalQuota, 530, parY);
    parY += cPas + 4;
}

void tTXMantenimentDeclaracio390MF::ConstrueixDeduibles()
{
    struct tPagina {
        const char* Tab;
        const char* Seccio;
        std::initializer_list<std::pair<int, const char*>> Grups;
    };
    const tPagina pagines[] = {
        {"Pág.  3a", "IVA DEDUCIBLE - En operaciones interiores corrientes",
         {{1, "Bienes y servicios"}, {2, "Operaciones Intragrupo"}}},
        {"Pág.  3b", "IVA DEDUCIBLE - En operaciones interiores bienes inversión",
         {{3, "Bienes de inversión"}, {4, "Op. Intragrupo B. Inversión"}}},
        {"Pág.  3c", "IVA DEDUCIBLE - En importaciones",
         {{5, "Importaciones Bienes corrientes"}, {6, "Importaciones Bienes de inversión"}}},
        {"Pág.  3d", "IVA DEDUCIBLE - En adquisiciones intracomunitarias de bienes",
         {{7, "Bienes corrientes"}, {8, "Bienes de inversión"}}},
        {"Pág.  3e", "IVA DEDUCIBLE - En adquisiciones intracomunitarias de servicios", {{9, "Servicios"}}},
    };
    for (const tPagina& p : pagines) {
        QWidget* pagina = BuidaPagina(QString::fromUtf8(p.Tab));
        // A window without this tab simply goes without these groups.
        if (!pagina)
            continue;
        int y = 28;
        Etiqueta(pagina, QString::fromUtf8(p.Seccio), 24, y, 700, true);
        y += cPas + 1;
        Etiqueta(pagina, QStringLiteral("Base Imponible"), 382, y, 96);
        Etiqueta(pagina, QStringLiteral("Tipo %"), 482, y, 40);
        Etiqueta(pagina, QStringLiteral("Cuota Deducible"), 566, y, 96);
        y += cPas;
        // y passes by reference from group to group: the first title is at 67 and the second at 67
        // + 176 = 243.
        for (const auto& [grup, titol] : p.Grups)
            Grup(pagina, grup, QString::fromUtf8(titol), y);
    }
}

bool tTXMantenimentDeclaracio390MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    // True when the pass changed the row; repeated on the same row it gives false.
    return ed2017::Recalcula390(parTaulaDeclaracio);
}

void tTXMantenimentDeclaracio390MF::QuotaProposada(int parCasella)
{
    const tParellaQuota390* parella = ParellaDeBase390(parCasella);
    tM72Edit* base = parella ? Casella2017(CampCasella390(parella->Base)) : nullptr;
    tM72Edit* quota = parella ? Casella2017(CampCasella390(parella->Quota)) : nullptr;
    if (!base || !quota)
        return;
    const Money importBase = TexteAMoneda(base->TextSenseFormat());
    // Only a quota at 0 is filled in, so one already typed or proposed stays: with 70 in D_193,
    // changing the base from 1000 to 500 keeps 70.
    if (importBase.isZero() || !TexteAMoneda(quota->TextSenseFormat()).isZero())
        return;
    const Money calculada = QuotaAutomatica390(importBase, parella->Tipus);
    quota->PosaTextSenseFormat(MonedaATexte(calculada));
    tM72Taula& taula = Logica()->Taula;
    const QString camp = CampCasella390(parella->Quota);
    if (Money::fromVariant(taula.FieldByName(camp)) == calculada)
        return;
    const bool editava = taula.State() == dsEdit || taula.State() == dsInsert;
    // Edit is called only when the row isn't already being edited or inserted.
    if (!editava)
        taula.Edit();
    taula.SetFieldByName(camp, calculada.toVariant());
    taula.Post();
    // With no bits the group's stored totals stand; ExitComuEditors rebuilds them once the base
    // itself is stored.
    if (ed2017::CalculaCaselles390(taula, 0))
        MostraResultat();
}

void tTXMantenimentDeclaracio390MF::ExitComuEditors(QWidget* parSender)
{
    if (!Logica() || !Logica()->Taula.Active())
        return;
    const int casella = qobject_cast<tM72Edit*>(parSender) ? NumeroCasella390(parSender->objectName()) : 0;
    // Flags and the other fields: as the current window handles them.
    if (casella == 0 || !Carregada() || !Logica()->Carregada()) {
        ::tTXMantenimentDeclaracio390MF::ExitComuEditors(parSender);
        return;
    }
    try {
        QuotaProposada(casella);
        // The box is stored before its group's totals are rebuilt, so they take the value typed.
        ::TTXMantenimentDeclaracioAbs::ExitComuEditors(parSender);
        // 0 for a box that is no rate line, such as the total 48, and then there is no group to
        // rebuild. Box 192 gives the bits of group 1.
        const quint32 bits = BitsDeCasella390(casella);
        if (bits && ed2017::CalculaCaselles390(Logica()->Taula, bits))
            MostraResultat();
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
}

void tTXMantenimentDeclaracio390MF::Verifica303Click()
{
    if (!Carregada() || !Logica()->Carregada())
        return;
    tM72Opcions sumes;
    try {
        tTX72ProcessosImportacio390::Verifica303(*ThreadPrincipal(), TexteAEnter(EditEmpresa->TextSenseFormat()),
                                                 PeriodeFormulari, Logica()->NumeroActual() != 0, true, sumes);
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
}

}  // namespace ed2017
