#include "SII.Manteniment.FacturesAR.h"

#include "MessageBox.h"
#include "SII.Processos.Envio.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int cMaxFilesImmobles = 15;
constexpr int cFilesLliuresFactures = 20;


bool EsEmesa(tSIITipusRelacio parTipus)
{
    return parTipus == tSIITipusRelacio::AgrupadesEmeses || parTipus == tSIITipusRelacio::RectificadesEmeses
           || parTipus == tSIITipusRelacio::DatosInmuebleEmeses;
}

}  // namespace

TSIIFacturesAR::TSIIFacturesAR(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, bool parPermetModificar,
                               QWidget* parPare)
    : QDialog(parPare), fTipus(parTipus), fLlista(parLlista), fPermetModificar(parPermetModificar)
{
    setObjectName(QStringLiteral("TSIIFacturesAR"));
    setWindowTitle(TexteSII(EsEmesa(parTipus) ? 62410 : 62411));
    const bool immobles = parTipus == tSIITipusRelacio::DatosInmuebleEmeses;
    auto* capsa = new QVBoxLayout(this);
    Titol = new QLabel(immobles ? TexteSII(62405)
                                : (EsRelacioRectificadesSII(parTipus) ? QStringLiteral("Rectificadas") : TexteSII(62401)),
                       this);
    Titol->setStyleSheet(QStringLiteral("color: #0075EA; font-weight: bold;"));
    capsa->addWidget(Titol);
    if (EsRelacioRectificadesSII(parTipus)) {
        auto* imports = new QFormLayout;
        ER_REC_BASE = new QLineEdit(this);
        ER_REC_CUOTA = new QLineEdit(this);
        ER_REC_RECR = new QLineEdit(this);
        imports->addRow(QStringLiteral("Base Rectificada"), ER_REC_BASE);
        imports->addRow(QStringLiteral("Cuota Rectificada"), ER_REC_CUOTA);
        imports->addRow(QStringLiteral("Cuota REQ"), ER_REC_RECR);
        for (QLineEdit* edit : {ER_REC_BASE, ER_REC_CUOTA, ER_REC_RECR})
            edit->setEnabled(parPermetModificar);
        capsa->addLayout(imports);
    }
    const int files = immobles ? cMaxFilesImmobles : int(parLlista.Items.size()) + cFilesLliuresFactures;
    Reixa = new QTableWidget(files, 2, this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setHorizontalHeaderLabels(immobles ? QStringList{TexteSII(62408), TexteSII(62409)}
                                              : QStringList{TexteSII(62407), TexteSII(62406)});
    Reixa->verticalHeader()->setDefaultSectionSize(20);
    Reixa->horizontalHeader()->setStretchLastSection(true);
    Reixa->setColumnWidth(0, immobles ? 40 : 90);
    Reixa->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #0075EA; }"));
    if (!parPermetModificar)
        Reixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < parLlista.Items.size(); ++i) {
        const QStringList parts = parLlista.Items.at(i).split(cSeparadorSII);
        Reixa->setItem(i, 0, new QTableWidgetItem(parts.value(0)));
        Reixa->setItem(i, 1, new QTableWidgetItem(parts.value(1)));
    }
    capsa->addWidget(Reixa, 1);
    auto* botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botons, &QDialogButtonBox::accepted, this, [this] {
        if (!fPermetModificar)
            reject();
        else if (Desa())
            accept();
    });
    connect(botons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    capsa->addWidget(botons);
    resize(immobles ? 328 : 420, 420);
}

bool TSIIFacturesAR::Desa()
{
    QList<QPair<QString, QString>> files;
    for (int f = 0; f < Reixa->rowCount(); ++f) {
        const auto text = [this, f](int c) {
            const QTableWidgetItem* item = Reixa->item(f, c);
            return item ? item->text().trimmed().toUpper() : QString();
        };
        files.append({text(0), text(1)});
    }
    for (int f = 0; f < files.size(); ++f)
        if (const int error = ValidaFilaRelacioSII(files, f); error == 62413) {
            MissatgeDlg(TexteSII(error), mtInformation, mbOK, 0, TexteSII(100), mbdOK);
            Reixa->setCurrentCell(f, 0);
            return false;
        }
    int repetida = -1;
    if (!DesaLlistaRelacioSII(files, fLlista, &repetida)) {
        MissatgeDlg(TexteSII(62412), mtInformation, mbOK, 0, TexteSII(100), mbdOK);
        Reixa->setCurrentCell(repetida, 0);
        Reixa->setFocus();
        return false;
    }
    return true;
}

bool TSIIFacturesAR::MostraRelacioFactures(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, Money& parRecBase,
                                           Money& parRecCuota, Money& parRecRecR, bool parEnabled, QWidget* parPare)
{
    TSIIFacturesAR dialeg(parTipus, parLlista, parEnabled, parPare);
    if (dialeg.ER_REC_BASE) {
        dialeg.ER_REC_BASE->setText(TextImportSII(parRecBase));
        dialeg.ER_REC_CUOTA->setText(TextImportSII(parRecCuota));
        dialeg.ER_REC_RECR->setText(TextImportSII(parRecRecR));
    }
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    if (dialeg.ER_REC_BASE) {
        parRecBase = ImportDeTextSII(dialeg.ER_REC_BASE->text());
        parRecCuota = ImportDeTextSII(dialeg.ER_REC_CUOTA->text());
        parRecRecR = ImportDeTextSII(dialeg.ER_REC_RECR->text());
    }
    return true;
}
