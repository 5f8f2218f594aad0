#include "M72.MantTerminal.EscollirIcones.h"

#include "ButtonImageTable.h"
#include "Buttons.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "WindowOpening.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>

namespace {

constexpr int cMidaGlyph = 21;
constexpr int cAmplada = 330;

QString Text(int parNumero)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->Idioma || !glob->Idioma->Obert())
        return QString();
    return glob->Idioma->LlegeixSenseHint(parNumero);
}

TM72MainF* FinestraPrincipal()
{
    return GLOB() ? qobject_cast<TM72MainF*>(GLOB()->FormulariPrincipal()) : nullptr;
}

}  // namespace

TM72MantTerminal_EscollirIconesMFF::TM72MantTerminal_EscollirIconesMFF(QWidget* aOwner, int parOperacio,
                                                                       const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72MantTerminal_EscollirIconesMFF"));
    const int tecla = Opcions.fBuscaValorOpcio(QStringLiteral("numtecla")).toInt();
    setWindowTitle(DonaCaptionEscollirIcones(Text(1490), tecla));

    Reixa = new QTableWidget(this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setColumnCount(2);
    Reixa->horizontalHeader()->hide();
    Reixa->verticalHeader()->hide();
    Reixa->setSelectionBehavior(QAbstractItemView::SelectRows);
    Reixa->setSelectionMode(QAbstractItemView::SingleSelection);
    Reixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Reixa->setIconSize(QSize(cMidaGlyph, cMidaGlyph));
    Reixa->verticalHeader()->setDefaultSectionSize(cMidaGlyph + 4);
    Reixa->setColumnWidth(0, cMidaGlyph + 10);
    Reixa->horizontalHeader()->setStretchLastSection(true);
    Reixa->setFont(QFont(QStringLiteral("VeltronaPR9")));
    connect(Reixa, &QTableWidget::cellDoubleClicked, this, [this] { Accepta(); });

    BotoINT = new tM72Button(this);
    BotoINT->setObjectName(QStringLiteral("BotoINT"));
    BotoINT->PosaTipusBoto(tM72TB_INT);
    BotoINT->PosaTipusImatge(tBoto_INT_Aceptar);
    connect(BotoINT, &QPushButton::clicked, this, &TM72MantTerminal_EscollirIconesMFF::Accepta);
    BotoESC = new tM72Button(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    BotoESC->PosaTipusBoto(tM72TB_ESC);
    BotoESC->PosaTipusImatge(tBoto_ESC_Salir);
    connect(BotoESC, &QPushButton::clicked, this, [this] { done(mr::Cancel); });

    OmpleFiles();
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const int filesAlcada = DonaFilesAlcadaEscollirIcones(static_cast<int>(Files.size()),
                                                          pantalla ? pantalla->geometry().height() : 1024);
    const int alcada = filesAlcada * Reixa->verticalHeader()->defaultSectionSize() + 90;
    resize(cAmplada, alcada);
    Reixa->setGeometry(8, 8, cAmplada - 16, alcada - 90 + 4);
    BotoESC->setGeometry(cAmplada - 8 - 2 * 34 - 6, alcada - 8 - 34, 34, 34);
    BotoINT->setGeometry(cAmplada - 8 - 34, alcada - 8 - 34, 34, 34);

    const int fila = DonaFilaEscollida(Files, Opcions.fBuscaValorOpcio(QStringLiteral("valor")).toInt());
    if (fila >= 0)
        Reixa->selectRow(fila);
}

void TM72MantTerminal_EscollirIconesMFF::OmpleFiles()
{
    TM72MainF* principal = FinestraPrincipal();
    if (!principal)
        return;
    QString defecte;
    Files = DonaFilesEscollirIcones(principal->ItemsEscollirIcones(),
                                    principal->OnObteDefinicionsIconesBotonsPrograma(defecte), Text(1045));
    Reixa->setRowCount(static_cast<int>(Files.size()));
    for (int i = 0; i < Files.size(); ++i) {
        auto* glyph = new QTableWidgetItem(QIcon(CarregaBitmapPreferit(NomGlyphTile(Files[i].NumeroBitmap))
                                                     .scaled(cMidaGlyph, cMidaGlyph, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation)),
                                           QString());
        glyph->setData(Qt::UserRole, QString::number(Files[i].NumeroBitmap));
        Reixa->setItem(i, 0, glyph);
        Reixa->setItem(i, 1, new QTableWidgetItem(Files[i].Caption));
    }
}

void TM72MantTerminal_EscollirIconesMFF::Accepta()
{
    const int fila = Reixa->currentRow();
    const bool seleccionada = fila >= 0 && fila < Files.size() && Reixa->selectionModel()->hasSelection();
    Opcions.fPosaValorOpcio(QStringLiteral("valor"), seleccionada ? Files[fila].NumeroBitmap : -1);
    done(mr::Ok);
}

bool TM72MantTerminal_EscollirIconesMFF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parModificadors == Qt::NoModifier && parTecla == VK::Escapada) {
        BotoESC->click();
        return true;
    }
    if (parModificadors == Qt::NoModifier && parTecla == VK::Retorn) {
        Accepta();
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

bool TM72MantTerminal_EscollirIconesMFF::ParConfiguraTeclaAccesDirecte(int parTecla, int& parValor)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("numtecla"), parTecla);
    opcions.fPosaValorOpcio(QStringLiteral("valor"), parValor);
    if (ObreFinestraModal<TM72MantTerminal_EscollirIconesMFF>(0, opcions) != mr::Ok)
        return false;
    parValor = opcions.fBuscaValorOpcio(QStringLiteral("valor")).toInt();
    return true;
}
