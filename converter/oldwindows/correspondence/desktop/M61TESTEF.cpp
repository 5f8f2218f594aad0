/*
 * Shows the damaged records found by the DBF check and returns the user's choice as the dialog's
 * result. InstallaFinestresVerificacio places two hooks in the check: one builds the window over
 * the error table and runs it modally, the other passes questions to the message dialog. The
 * findings are copied into a grid when the window is built, while printing goes back to the table:
 * the bar's request reaches ImprimeixErrors, which opens the same table through an object of its
 * own. The constructor depends on its order, as it fits its controls into places read from the
 * base window after FormCreate.
 */
#include "M61TESTEF.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "TemporaryTables.h"
#include "WindowRoutines.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>

namespace {

constexpr quint16 kTitolLlistatErrors = 4200;
constexpr int kTagBotoMembret = 117;

// The old framework's colours are BGR ($00BBGGRR).
QColor ColorBGR(quint32 parColor)
{
    // The lowest byte is red: 0xEA7500 gives red 0x00, green 0x75 and blue 0xEA.
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

QTableWidgetItem* Cella(const QString& parText, Qt::Alignment parAlineacio = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* cella = new QTableWidgetItem(parText);
    // Leaving out the editable flag keeps the cells read-only while rows can still be selected.
    cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cella->setTextAlignment(parAlineacio);
    return cella;
}

// Adapts the check's plain int arguments to the types MostraMissatge takes, so that it can be
// assigned directly to the hook.
int PreguntaVerificacio(const QString& parText, int parTipus, int parBotons, const QString& parTitol)
{
    return MostraMissatge(parText, tM61TipusMissatge(parTipus), quint16(parBotons), 0, parTitol);
}

// Builds the grid from a list of rows read once, so later changes in the table do not show in it.
// The widths are fitted after the cells are filled, because they are measured from the contents.
QTableWidget* LlistaErrors(TM61Taula& parErrors, QWidget* parPare)
{
    const QList<TFilaErrorDBF> files = DonaFilesErrorsDBF(parErrors);
    auto* llista = new QTableWidget(int(files.size()), 4, parPare);
    llista->setObjectName(QStringLiteral("Llista"));
    llista->setHorizontalHeaderLabels({QStringLiteral("FICHERO"), QStringLiteral("REGISTRO"), QStringLiteral("DESCRIP"),
                                       QStringLiteral("ERROR")});
    llista->verticalHeader()->hide();
    llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int fila = 0; fila < files.size(); ++fila) {
        const TFilaErrorDBF& error = files[fila];
        llista->setItem(fila, 0, Cella(error.Fitxer));
        llista->setItem(fila, 1, Cella(QString::number(error.Registre), Qt::AlignRight | Qt::AlignVCenter));
        llista->setItem(fila, 2, Cella(error.Descripcio));
        llista->setItem(fila, 3, Cella(error.Error));
    }
    llista->resizeColumnsToContents();
    llista->horizontalHeader()->setStretchLastSection(true);
    return llista;
}

}  // namespace

// The error table is kept by reference and used again for printing, so it must outlive the window.
TM61TESTEF::TM61TESTEF(TM61Taula& parErrors, QWidget* parPare) : TTM61LISR(parPare), fErrors(parErrors)
{
    setObjectName(QStringLiteral("M61TESTEF"));
    setWindowTitle(QStringLiteral(" Verificación de Ficheros"));
    Titol->setText(QStringLiteral("Datos Erróneos"));
    // The list and the choice lie over the panel, not in it: the panel is the listing's
    // conditions, and entering it would turn the bar's outputs off.
    Panell->resize(518, 316);
    Llista = LlistaErrors(parErrors, this);

    MarcOpcions = new QFrame(this);
    MarcOpcions->setObjectName(QStringLiteral("MarcOpcions"));
    MarcOpcions->setStyleSheet(QStringLiteral("#MarcOpcions { border: 1px solid %1; background: %2; }")
                                   .arg(ColorBGR(0x004080).name(), ColorBGR(0xCAE3FF).name()));
    Borrar = new QRadioButton(QStringLiteral(" Borrar registros erróneos y continuar"), MarcOpcions);
    Borrar->setObjectName(QStringLiteral("Borrar"));
    Borrar->setGeometry(16, 8, 480, 20);
    Continuar = new QRadioButton(QStringLiteral(" Continuar sin borrar registros erróneos"), MarcOpcions);
    Continuar->setObjectName(QStringLiteral("Continuar"));
    Continuar->setGeometry(16, 34, 480, 20);
    // The cautious choice is the default: accepting straight away deletes nothing. Both radio
    // buttons share MarcOpcions as parent, which makes them exclude each other.
    Continuar->setChecked(true);

    Aceptar = new TM61BotoAceptar(Botons);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Sortida = new TM61BotoSalir(Botons);
    Sortida->setObjectName(QStringLiteral("Sortida"));
    connect(Aceptar, &QPushButton::clicked, this, [this] { done(ResultatVerificacio(Borrar->isChecked())); });
    connect(Sortida, &QPushButton::clicked, this, [this] { done(kResultatCancel); });

    FormCreate();
    Marc->hide();
    // The panel's position is read only after FormCreate, so whatever that call moves is taken
    // into account. Within the panel's 316 pixels the list takes 50 to 242 and the choice 250 to
    // 312.
    const QPoint panell = Panell->pos();
    Llista->setGeometry(panell.x(), panell.y() + 50, 518, 192);
    MarcOpcions->setGeometry(panell.x(), panell.y() + 250, 518, 62);
    Llista->raise();
    MarcOpcions->raise();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorBGR(0xEA7500));
    Titol->setPalette(paleta);

    // The window's own exit and OK take the bar's exit and screen places; screen and print move
    // one place left each, over the conditions button, which this window has no use for.
    const QRect sortir = Botons->BotoSortir->geometry();
    const QRect pantalla = Botons->BotoPantalla->geometry();
    const QRect imprimir = Botons->BotoImprimir->geometry();
    Botons->BotoSortir->hide();
    Sortida->setGeometry(sortir);
    Aceptar->setGeometry(pantalla);
    Botons->BotoPantalla->setGeometry(imprimir);
    Botons->BotoImprimir->setGeometry(Botons->M61BotoINI->geometry());
    Botons->M61BotoINI->hide();
    // Buttons without a Tag property read as 0 and are left alone.
    for (QWidget* boto : Botons->findChildren<QWidget*>())
        if (boto->property("Tag").toInt() == kTagBotoMembret)
            boto->setEnabled(false);
    Botons->OnIdentificaLListat = [this](QObject*) { ImprimeixErrors(); };
    Continuar->setFocus();
}

TM61TESTEF::~TM61TESTEF() = default;

void TM61TESTEF::FormActivate()
{
    Continuar->setFocus(Qt::OtherFocusReason);
}

void TM61TESTEF::ImprimeixErrors()
{
    TM61GLOB& glob = *M61GLOB;
    // The table is a member because the listing works on it by reference; replacing it drops the
    // one from the previous print. Server, folder and name must be set before ObreTaula, as they
    // say which file is opened.
    fTaulaLlistat = std::make_unique<TM61TaulaAmbTemporal>();
    fTaulaLlistat->AssignaServidor(fErrors.ServidorDades);
    fTaulaLlistat->SetSubdir(fErrors.Subdir());
    fTaulaLlistat->SetTableName(fErrors.TableName());
    ObreTaula(*fTaulaLlistat, 1001);
    // The findings are not the open company's: the listing runs without one.
    const QString empresa = glob.CodiEmpresa;
    // The guard holds its own copy of the company code and puts it back on every way out,
    // including an exception. It is set up before the code is cleared, so the rest of the program
    // cannot be left without a company.
    const auto restaura = qScopeGuard([&glob, empresa] { glob.CodiEmpresa = empresa; });
    glob.CodiEmpresa.clear();
    Botons->ImprimeixLlistat(QStringLiteral("M61ERDBF"), kTitolLlistatErrors, {TFitxerLlistat(*fTaulaLlistat)},
                             {QStringLiteral("*FitxerErr")},
                             {QString(QChar(2)) + QStringLiteral("PREVIEWSINMODIF") + QChar(2)});
}

void InstallaFinestresVerificacio()
{
    // The window lives on the stack for the length of exec(), and its result is the answer the
    // check receives.
    OnMostraErrorsDBF = [](TM61Taula& parErrors) {
        TM61TESTEF finestra(parErrors);
        return finestra.exec();
    };
    OnMostraMissatgeVerificacio = PreguntaVerificacio;
}
