#include "SII.Manteniment.Marcs.h"

#include "SII.Manteniment.Regles.h"
#include "SII.Processos.Envio.h"
#include "TypedEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* Graella(QWidget* parPare, const QList<int>& parTitols, int parFiles)
{
    auto* graella = new QTableWidget(parFiles, int(parTitols.size()), parPare);
    QStringList titols;
    for (int titol : parTitols)
        titols << TexteSII(titol);
    graella->setHorizontalHeaderLabels(titols);
    graella->verticalHeader()->setDefaultSectionSize(20);
    graella->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    graella->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #0075EA; }"));
    return graella;
}

QString Cella(QTableWidget* parGraella, int parFila, int parCol)
{
    const QTableWidgetItem* item = parGraella->item(parFila, parCol);
    return item ? item->text().trimmed() : QString();
}

void PosaCella(QTableWidget* parGraella, int parFila, int parCol, const QString& parText)
{
    parGraella->setItem(parFila, parCol, new QTableWidgetItem(parText));
}

void BuidaGraella(QTableWidget* parGraella)
{
    parGraella->clearContents();
}

void PosaActiuGraella(QTableWidget* parGraella, bool parActiu)
{
    parGraella->setEditTriggers(parActiu ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    parGraella->setEnabled(parActiu);
}

// The cause of an exempt line is typed in the framework's edit, which takes the choice of its list
// under F3.
class tEditorCausaExempcio : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parPare, const QStyleOptionViewItem& parOpcio,
                          const QModelIndex& parIndex) const override
    {
        if (parIndex.column() != 0)
            return QStyledItemDelegate::createEditor(parPare, parOpcio, parIndex);
        auto* edit = new tM72Edit(parPare);
        edit->setMaxLength(2);
        return edit;
    }
};

}  // namespace

TSII_FrameFactura::TSII_FrameFactura(QChar parTipus, QWidget* parPare) : QWidget(parPare), Dades(parTipus)
{
    // The subject lines on the left; the exempt lines and the amounts not subject on the right.
    auto* capsa = new QHBoxLayout(this);
    capsa->setContentsMargins(2, 2, 2, 2);
    auto* sujeta = new QGroupBox(QStringLiteral("Sujeta"), this);
    auto* graella = new QGridLayout(sujeta);
    graella->setContentsMargins(4, 2, 4, 2);
    ReixaFacturaSujeta = Graella(sujeta, Dades.EsServeis() ? QList<int>{60056, 60057, 60058}
                                                           : QList<int>{60056, 60057, 60058, 60059, 60060},
                                 6);
    graella->addWidget(ReixaFacturaSujeta, 0, 0, 1, 2);
    graella->addWidget(new QLabel(QStringLiteral("Tipo No Exenta"), sujeta), 1, 0);
    NoExentaTipo = new QComboBox(sujeta);
    NoExentaTipo->addItems({QString(), QStringLiteral("S1-No Exenta"), QStringLiteral("S2-No Exenta ISP")});
    graella->addWidget(NoExentaTipo, 1, 1);
    auto* dreta = new QVBoxLayout;
    auto* exenta = new QGroupBox(QStringLiteral("Exenta"), this);
    auto* capsaExenta = new QVBoxLayout(exenta);
    capsaExenta->setContentsMargins(4, 2, 4, 2);
    ReixaFacturaSujetaExenta = Graella(exenta, {62209, 62210}, 7);
    capsaExenta->addWidget(ReixaFacturaSujetaExenta);
    auto* noSujeta = new QGroupBox(QStringLiteral("No Sujeta"), this);
    auto* formulari = new QHBoxLayout(noSujeta);
    formulari->setContentsMargins(4, 2, 4, 2);
    NoSujeta7_14 = new QLineEdit(noSujeta);
    NoSujetaTAI = new QLineEdit(noSujeta);
    formulari->addWidget(new QLabel(QStringLiteral("Importe Art 7,14"), noSujeta));
    formulari->addWidget(NoSujeta7_14);
    formulari->addWidget(new QLabel(QStringLiteral("Importe TAI"), noSujeta));
    formulari->addWidget(NoSujetaTAI);
    dreta->addWidget(exenta, 1);
    dreta->addWidget(noSujeta);
    capsa->addWidget(sujeta, 3);
    capsa->addLayout(dreta, 2);
    ReixaFacturaSujetaExenta->setItemDelegate(new tEditorCausaExempcio(ReixaFacturaSujetaExenta));
    // An exemption cause is empty or one of "E1" to "E6".
    connect(ReixaFacturaSujetaExenta, &QTableWidget::itemChanged, this, [](QTableWidgetItem* parItem) {
        if (parItem->column() != 0)
            return;
        const QString causa = parItem->text().trimmed().toUpper();
        const QString acceptada = CausaExempcioValidaSII(causa) ? causa : QString();
        if (parItem->text() != acceptada)
            parItem->setText(acceptada);
    });
}

void TSII_FrameFactura::Mostra()
{
    BuidaGraella(ReixaFacturaSujeta);
    BuidaGraella(ReixaFacturaSujetaExenta);
    for (int f = 0; f < Dades.Subjectes.size() && f < ReixaFacturaSujeta->rowCount(); ++f) {
        const tSIILiniaIVA& l = Dades.Subjectes.at(f);
        const QList<Money> valors{l.TipusIVA, l.BI, l.QuotaIVA, l.TipusReq, l.QuotaReq};
        for (int c = 0; c < ReixaFacturaSujeta->columnCount(); ++c)
            PosaCella(ReixaFacturaSujeta, f, c, TextImportSII(valors.at(c)));
    }
    for (int f = 0; f < Dades.Exemptes.size() && f < ReixaFacturaSujetaExenta->rowCount(); ++f) {
        PosaCella(ReixaFacturaSujetaExenta, f, 0, Dades.Exemptes.at(f).Causa);
        PosaCella(ReixaFacturaSujetaExenta, f, 1, TextImportSII(Dades.Exemptes.at(f).BI));
    }
    const QString tipus = Dades.TipusNoExempt;
    NoExentaTipo->setCurrentIndex(tipus == QLatin1String("S2") ? 2 : (tipus == QLatin1String("S1") ? 1 : 0));
    NoSujeta7_14->setText(TextImportSII(Dades.NoSubjecta714));
    NoSujetaTAI->setText(TextImportSII(Dades.NoSubjectaTAI));
    fMostrades = Dades.Subjectes;
}

void TSII_FrameFactura::Recull()
{
    QList<tSIILiniaIVA> subjectes;
    for (int f = 0; f < ReixaFacturaSujeta->rowCount(); ++f) {
        tSIILiniaIVA l;
        l.TipusIVA = ImportDeTextSII(Cella(ReixaFacturaSujeta, f, 0));
        l.BI = ImportDeTextSII(Cella(ReixaFacturaSujeta, f, 1));
        l.QuotaIVA = ImportDeTextSII(Cella(ReixaFacturaSujeta, f, 2));
        if (!Dades.EsServeis()) {
            l.TipusReq = ImportDeTextSII(Cella(ReixaFacturaSujeta, f, 3));
            l.QuotaReq = ImportDeTextSII(Cella(ReixaFacturaSujeta, f, 4));
        }
        if (!l.EsBuida())
            subjectes << l;
    }
    Dades.SubjectesModificades = Dades.SubjectesModificades || subjectes != fMostrades;
    Dades.Subjectes = subjectes;
    Dades.Exemptes.clear();
    for (int f = 0; f < ReixaFacturaSujetaExenta->rowCount(); ++f) {
        const tSIILiniaExempta l{Cella(ReixaFacturaSujetaExenta, f, 0).toUpper(),
                                 ImportDeTextSII(Cella(ReixaFacturaSujetaExenta, f, 1))};
        if (!l.Causa.isEmpty() || !l.BI.isZero())
            Dades.Exemptes << l;
    }
    const int tipus = NoExentaTipo->currentIndex();
    Dades.TipusNoExempt = tipus == 2 ? QStringLiteral("S2") : (tipus == 1 ? QStringLiteral("S1") : QString());
    Dades.NoSubjecta714 = ImportDeTextSII(NoSujeta7_14->text());
    Dades.NoSubjectaTAI = ImportDeTextSII(NoSujetaTAI->text());
}

void TSII_FrameFactura::PosaActiu(bool parActiu)
{
    PosaActiuGraella(ReixaFacturaSujeta, parActiu);
    PosaActiuGraella(ReixaFacturaSujetaExenta, parActiu);
    for (QWidget* control : std::initializer_list<QWidget*>{NoExentaTipo, NoSujeta7_14, NoSujetaTAI})
        control->setEnabled(parActiu);
}

TSII_FrameFacturaRebuda::TSII_FrameFacturaRebuda(QChar parTipus, QWidget* parPare) : QWidget(parPare), Dades(parTipus)
{
    auto* capsa = new QVBoxLayout(this);
    capsa->setContentsMargins(2, 2, 2, 2);
    ReixaFactura = Graella(this, parTipus == u'F' ? QList<int>{62250, 62251, 62252, 62253, 62254, 62255, 62256}
                                                  : QList<int>{62250, 62251, 62252, 62253, 62254},
                           6);
    capsa->addWidget(ReixaFactura);
}

void TSII_FrameFacturaRebuda::Mostra()
{
    BuidaGraella(ReixaFactura);
    for (int f = 0; f < Dades.Linies.size() && f < ReixaFactura->rowCount(); ++f) {
        const tSIILiniaIVA& l = Dades.Linies.at(f);
        const QList<Money> valors{l.TipusIVA, l.BI, l.QuotaIVA, l.TipusReq, l.QuotaReq, l.PorAGP, l.ImpAGP};
        for (int c = 0; c < ReixaFactura->columnCount(); ++c)
            PosaCella(ReixaFactura, f, c, TextImportSII(valors.at(c)));
    }
    fMostrades = Dades.Linies;
}

void TSII_FrameFacturaRebuda::Recull()
{
    QList<tSIILiniaIVA> linies;
    for (int f = 0; f < ReixaFactura->rowCount(); ++f) {
        tSIILiniaIVA l;
        Money* camps[] = {&l.TipusIVA, &l.BI, &l.QuotaIVA, &l.TipusReq, &l.QuotaReq, &l.PorAGP, &l.ImpAGP};
        for (int c = 0; c < ReixaFactura->columnCount(); ++c)
            *camps[c] = ImportDeTextSII(Cella(ReixaFactura, f, c));
        if (!l.EsBuida())
            linies << l;
    }
    Dades.Modificades = Dades.Modificades || linies != fMostrades;
    Dades.Linies = linies;
}

void TSII_FrameFacturaRebuda::PosaActiu(bool parActiu)
{
    PosaActiuGraella(ReixaFactura, parActiu);
}
