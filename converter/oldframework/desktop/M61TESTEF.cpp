/*
 * Builds a dialog that lists the findings of an error table and ends with a result code taken from
 * the chosen option or button. The rows are read once, in the constructor, so the list is a
 * snapshot. InstallaFinestresVerificacio connects the dialog and the message box to the file check
 * through its two hooks, and has to run before a check that needs them.
 */
#include "M61TESTEF.h"

#include "M61BOTO.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The old framework's colours are BGR ($00BBGGRR).
QColor ColorBGR(quint32 parColor)
{
    // The lowest byte is red: 0xEA7500 gives red 0x00, green 0x75 and blue 0xEA, a blue and not an
    // orange.
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

QTableWidgetItem* Cella(const QString& parText, Qt::Alignment parAlineacio = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* cella = new QTableWidgetItem(parText);
    // The editable flag is left out, so the cells can be selected but not changed.
    cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cella->setTextAlignment(parAlineacio);
    return cella;
}

// Adapts the check's plain integers to the message dialog's types, so that it fits the hook. Only
// the low 16 bits of the buttons value are kept.
int PreguntaVerificacio(const QString& parText, int parTipus, int parBotons, const QString& parTitol)
{
    return MostraMissatge(parText, tM61TipusMissatge(parTipus), quint16(parBotons), 0, parTitol);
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
    // The widths are measured from the contents, so this comes after the rows are filled in.
    Llista->resizeColumnsToContents();
    Llista->horizontalHeader()->setStretchLastSection(true);

    auto* marc = new QFrame(this);
    marc->setObjectName(QStringLiteral("MarcOpcions"));
    // The #MarcOpcions selector limits the border and background to the frame; without it the
    // radio buttons inside would take them too.
    marc->setStyleSheet(QStringLiteral("#MarcOpcions { border: 1px solid %1; background: %2; }")
                            .arg(ColorBGR(0x004080).name(), ColorBGR(0xCAE3FF).name()));
    Borrar = new QRadioButton(QStringLiteral(" Borrar registros erróneos y continuar"), marc);
    Continuar = new QRadioButton(QStringLiteral(" Continuar sin borrar registros erróneos"), marc);
    // The option that deletes nothing is the default, so accepting straight away keeps the
    // records. The two buttons exclude each other because they share a parent.
    Continuar->setChecked(true);
    auto* opcions = new QVBoxLayout(marc);
    opcions->addWidget(Borrar);
    opcions->addWidget(Continuar);

    Aceptar = new TM61BotoAceptar(this);
    Sortida = new TM61BotoSalir(this);
    connect(Aceptar, &QPushButton::clicked, this, [this] { done(ResultatVerificacio(Borrar->isChecked())); });
    connect(Sortida, &QPushButton::clicked, this, [this] { done(kResultatCancel); });

    // The options sit left of the two buttons, which ColocaBotons keeps along the bottom edge.
    auto* filaOpcions = new QHBoxLayout;
    filaOpcions->addWidget(marc, 1);
    // Keeps 80 pixels free at the right, as the buttons are in no layout and would otherwise be
    // covered by the options.
    filaOpcions->addSpacing(2 * 34 + 12);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->addWidget(Titol);
    disposicio->addWidget(Llista, 1);
    disposicio->addLayout(filaOpcions);
    resize(640, 420);
    Continuar->setFocus();
    PosicionaFinestra(this);
}

void TM61TESTEF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    // Being outside the layouts, the buttons must be placed again at each change of size. Both
    // must exist before the first resize event, so the constructor creates them before it sets the
    // size.
    ColocaBotons({Sortida, Aceptar});
}

void InstallaFinestresVerificacio()
{
    OnMostraErrorsDBF = [](TM61Taula& parErrors) {
        // The window lives only for this call: exec waits for the answer, and the dialog is
        // destroyed on return.
        TM61TESTEF finestra(parErrors);
        return finestra.exec();
    };
    OnMostraMissatgeVerificacio = PreguntaVerificacio;
}
