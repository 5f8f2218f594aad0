#include "M61TESTEF.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The old framework's colours are BGR ($00BBGGRR).
QColor ColorBGR(quint32 parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

QTableWidgetItem* Cella(const QString& parText, Qt::Alignment parAlineacio = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* cella = new QTableWidgetItem(parText);
    cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cella->setTextAlignment(parAlineacio);
    return cella;
}

int PreguntaVerificacio(const QString& parText, int, int parBotons, const QString& parTitol)
{
    QMessageBox caixa(QMessageBox::Warning, parTitol, parText, QMessageBox::Cancel);
    caixa.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    if (parBotons == kBotonsCancelReintentar)
        caixa.addButton(QMessageBox::Retry)->setText(QStringLiteral("Reintentar"));
    return caixa.exec() == QMessageBox::Retry ? kResultatReintentar : kResultatCancel;
}

}  // namespace

TM61TESTEF::TM61TESTEF(TM61Taula& parErrors, QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61TESTEF"));
    setWindowTitle(QStringLiteral(" Verificación de Ficheros"));

    Titol = new QLabel(QStringLiteral("Datos Erróneos"), this);
    QFont font = Titol->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    Titol->setFont(font);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorBGR(0xEA7500));
    Titol->setPalette(paleta);

    const QList<TFilaErrorDBF> files = DonaFilesErrorsDBF(parErrors);
    Llista = new QTableWidget(int(files.size()), 4, this);
    Llista->setHorizontalHeaderLabels({QStringLiteral("FICHERO"), QStringLiteral("REGISTRO"), QStringLiteral("DESCRIP"),
                                       QStringLiteral("ERROR")});
    Llista->verticalHeader()->hide();
    Llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int fila = 0; fila < files.size(); ++fila) {
        const TFilaErrorDBF& error = files[fila];
        Llista->setItem(fila, 0, Cella(error.Fitxer));
        Llista->setItem(fila, 1, Cella(QString::number(error.Registre), Qt::AlignRight | Qt::AlignVCenter));
        Llista->setItem(fila, 2, Cella(error.Descripcio));
        Llista->setItem(fila, 3, Cella(error.Error));
    }
    Llista->resizeColumnsToContents();
    Llista->horizontalHeader()->setStretchLastSection(true);

    auto* marc = new QFrame(this);
    marc->setObjectName(QStringLiteral("MarcOpcions"));
    marc->setStyleSheet(QStringLiteral("#MarcOpcions { border: 1px solid %1; background: %2; }")
                            .arg(ColorBGR(0x004080).name(), ColorBGR(0xCAE3FF).name()));
    Borrar = new QRadioButton(QStringLiteral(" Borrar registros erróneos y continuar"), marc);
    Continuar = new QRadioButton(QStringLiteral(" Continuar sin borrar registros erróneos"), marc);
    Continuar->setChecked(true);
    auto* opcions = new QVBoxLayout(marc);
    opcions->addWidget(Borrar);
    opcions->addWidget(Continuar);

    Aceptar = new QPushButton(QStringLiteral("OK"), this);
    Sortida = new QPushButton(QStringLiteral("SAL"), this);
    Aceptar->setAutoDefault(false);
    Sortida->setAutoDefault(false);
    connect(Aceptar, &QPushButton::clicked, this, [this] { done(ResultatVerificacio(Borrar->isChecked())); });
    connect(Sortida, &QPushButton::clicked, this, [this] { done(kResultatCancel); });

    auto* botons = new QHBoxLayout;
    botons->addWidget(marc, 1);
    botons->addWidget(Aceptar);
    botons->addWidget(Sortida);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->addWidget(Titol);
    disposicio->addWidget(Llista, 1);
    disposicio->addLayout(botons);
    resize(640, 420);
    Continuar->setFocus();
}

void InstallaFinestresVerificacio()
{
    OnMostraErrorsDBF = [](TM61Taula& parErrors) {
        TM61TESTEF finestra(parErrors);
        return finestra.exec();
    };
    OnMostraMissatgeVerificacio = PreguntaVerificacio;
}
