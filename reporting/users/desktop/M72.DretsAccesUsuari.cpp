#include "M72.DretsAccesUsuari.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "M72.LlistaDretsAccesUsuari.h"
#include "MessageBox.h"
#include "UserWindowColours.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

TM72DretsAccesUsuarimff::TM72DretsAccesUsuarimff(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72DretsAccesUsuarimff"));
    setWindowTitle(TextPrograma(1301));
    Titol->setText(TextPrograma(1300));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    Titol->setPalette(paleta);
    tM72DadesDeThread* context = ThreadPrincipal();
    Titol2 = new QLabel(this);
    Titol2->setObjectName(QStringLiteral("Titol2"));
    Titol2->setFont(QFont(QStringLiteral("VeltronaFX8B"), 10));
    Titol2->setText(TextPrograma(1305).replace(QLatin1String("%s"),
                                               context->NumEmpresa() + QLatin1Char(' ') + context->NomEmpresa()));
    Titol2->setAutoFillBackground(true);
    QPalette p2 = Titol2->palette();
    p2.setColor(QPalette::Window, DonaColorClar(cColorMarcs));
    Titol2->setPalette(p2);
    Titol2->setFrameShape(QFrame::Box);

    fLogica = std::make_unique<tM72DretsAccesUsuarimf_B>(context->ConnexioComu(), context->GetConnexioEmpresa());
    fLogica->ObteNivells(LlistaNivels);
    fLogica->ObteNivellUsuaris(LListaUsuariNivells);

    Reixa = new QTableWidget(int(LListaUsuariNivells.size()), 3, this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setHorizontalHeaderLabels({TextPrograma(1302), TextPrograma(1303), TextPrograma(1304)});
    Reixa->verticalHeader()->hide();
    Reixa->setSelectionMode(QAbstractItemView::SingleSelection);
    const QColor inactiu = GLOB() ? QColor::fromRgb(GLOB()->InactiuFonsColor) : QColor(0xFF, 0xFF, 0xE1);
    for (int fila = 0; fila < LListaUsuariNivells.size(); ++fila) {
        const QStringList parts = LListaUsuariNivells.at(fila).split(cSeparadorNivell);
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem(parts.value(col));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setBackground(inactiu);
            Reixa->setItem(fila, col, item);
        }
        // A level that no longer exists shows as the default one.
        const QString nivell = LlistaNivels.contains(parts.value(2)) ? parts.value(2) : TextPrograma(1210);
        if (fila == 0) {
            auto* item = new QTableWidgetItem(nivell);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setBackground(inactiu);
            Reixa->setItem(fila, 2, item);
        } else {
            auto* combo = new QComboBox(Reixa);
            combo->addItems(LlistaNivels);
            combo->setCurrentIndex(int(LlistaNivels.indexOf(nivell)));
            Reixa->setCellWidget(fila, 2, combo);
        }
    }
    Reixa->setColumnWidth(0, 90);
    Reixa->setColumnWidth(2, 260);
    Reixa->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { Accepta(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoINT->setFocus(); });
    connect(BotoF4, &QAbstractButton::clicked, this, [this] { Imprimeix(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] {
        Reixa->setCurrentCell(0, 0);
        Reixa->setFocus();
    });
}

TM72DretsAccesUsuarimff::~TM72DretsAccesUsuarimff() = default;

void TM72DretsAccesUsuarimff::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(620, 460);
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);
    Titol2->setGeometry(12, 34, width() - 24, 22);
    Reixa->setGeometry(12, 62, width() - 24, height() - 62 - BotoESC->height() - 16);
    RefrescaBotonsSegonsPosicio();
}

QString TM72DretsAccesUsuarimff::NivellFila(int parFila) const
{
    if (auto* combo = qobject_cast<QComboBox*>(Reixa->cellWidget(parFila, 2)))
        return combo->currentText();
    return Reixa->item(parFila, 2) ? Reixa->item(parFila, 2)->text() : QString();
}

void TM72DretsAccesUsuarimff::PosaNivellFila(int parFila, const QString& parNivell)
{
    if (auto* combo = qobject_cast<QComboBox*>(Reixa->cellWidget(parFila, 2)))
        combo->setCurrentIndex(int(LlistaNivels.indexOf(parNivell)));
}

QStringList TM72DretsAccesUsuarimff::Files() const
{
    QStringList files;
    for (int fila = 0; fila < Reixa->rowCount(); ++fila)
        files << QStringList{Reixa->item(fila, 0)->text(), Reixa->item(fila, 1)->text(), NivellFila(fila)}.join(
            cSeparadorNivell);
    return files;
}

void TM72DretsAccesUsuarimff::Imprimeix()
{
    ObreDefinicioLlistaAmbOpcions(tM72LlistaDretsAcces_UsuariF(), 1190, 0, OpcionsLlistaDretsAcces(Files()));
}

void TM72DretsAccesUsuarimff::Accepta()
{
    const QStringList entrades = NivellsAGravar(LListaUsuariNivells, Files());
    try {
        fLogica->GravaNivellUsuaris(entrades);
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, TextPrograma(100), mbdOK);
        return;
    }
    done(mr::Ok);
}

void TM72DretsAccesUsuarimff::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    parModificacions[tBotoINT].pTag = 5024;
    parModificacions[tBotoINI].pEnabled = BotoINT->hasFocus();
    parModificacions[tBotoFIN].pEnabled = !BotoINT->hasFocus();
    parModificacions[tBotoF4].pTipusImatge = tBoto_F4;
    parModificacions[tBotoF4].pTag = 5008;
}
