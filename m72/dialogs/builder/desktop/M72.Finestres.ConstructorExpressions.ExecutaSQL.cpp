/*
 * Tries a query and pages through its result in a modal grid window. The static Mostra adapts the
 * text, builds the query object and creates the window only when that has succeeded; PosaConsulta
 * then hands the query over and loads the first page. From there MostraPagina is the one path that
 * fills the grid, for the first page as for the previous and next buttons. The column callback and
 * the button states read the same query object, so both must cope with the time before it is set.
 */
#include "M72.Finestres.ConstructorExpressions.ExecutaSQL.h"

#include "Llistats.Motor.Informe.SQL.h"
#include "M72.BD.h"
#include "M72.ConstructorExpressions.h"
#include "M72.Controls.Idioma.h"
#include "MessageBox.h"
#include "WindowOpening.h"

#include <QDialog>

namespace {

QColor ColorBlau()
{
    return QColor(0x00, 0x75, 0xEA);
}

}  // namespace

TM72ConstructorExpressionsExecutaSQL::TM72ConstructorExpressionsExecutaSQL(QWidget* aOwner, int parNumFinestra,
                                                                           const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TM72ConstructorExpressionsExecutaSQL"));
    LMostrandoPagina = new tM72Label(this);
    LMostrandoPagina->setObjectName(QStringLiteral("LMostrandoPagina"));
    LMostrandoPagina->setText(TextConstructor(396));
    LMostrandoPagina->hide();
    LPagina = new tM72Label(this);
    LPagina->setObjectName(QStringLiteral("LPagina"));
    LPagina->hide();
    ReixaResultat = new tM72StringGrid(this);
    ReixaResultat->setObjectName(QStringLiteral("ReixaResultat"));
    ReixaResultat->PosaOpcions({toGrid_MostraLiniesH, toGrid_MostraLiniesV, toGrid_PermetCanviarTamanyColumnes});
    ReixaResultat->PosaColor(ColorBlau());
    // A column without a title keeps the grid's default. This happens before a query is set, and
    // also for a result with no titles, where the grid still has its one column and 0 < 0 fails.
    ReixaResultat->Dades().OnObtePropietatsCelda = [this](int parCol, int, tM72GridPropietatsCelda& p) {
        if (fConsulta && parCol < fConsulta->Titols.size())
            p.TitolText = fConsulta->Titols.at(parCol);
        p.Visible = true;
        p.Enabled = true;
        p.Editable = false;
        p.AmpladaPixelsForcada = 120;
    };
    connect(BotoANTERIOR, &QAbstractButton::clicked, this, [this] { MostraPagina(false); });
    connect(BotoSEGUENT, &QAbstractButton::clicked, this, [this] { MostraPagina(true); });
}

TM72ConstructorExpressionsExecutaSQL::~TM72ConstructorExpressionsExecutaSQL() = default;

void TM72ConstructorExpressionsExecutaSQL::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(1000, 620);
    // The frame stops above the button row: at height 620 with buttons 40 high it is 620 - 4 - 40
    // - 5 = 571 high.
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);
    setWindowTitle(TextConstructor(372));
    Titol->setProperty(tM72Idioma::PropietatTag, 395);
    Titol->setText(TextConstructor(395));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorBlau());
    Titol->setPalette(paleta);
    const int superior = Titol->y() + Titol->height() + 8;
    LMostrandoPagina->setGeometry(width() - 260, Titol->y(), 160, 20);
    LPagina->setGeometry(width() - 96, Titol->y(), 60, 20);
    ReixaResultat->setGeometry(12, superior, width() - 24, Requadre->y() + Requadre->height() - 8 - superior);
}

void TM72ConstructorExpressionsExecutaSQL::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The inherited states come first so that the ones below override them.
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    // The loop counts on the button constants from tBotoConfig to tBotoESC being consecutive.
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        parModificacions[i].pVisible = i == tBotoANT || i == tBotoSIG || i == tBotoESC;
    parModificacions[tBotoANT].pEnabled = fConsulta && fConsulta->HiHaAnterior();
    parModificacions[tBotoSIG].pEnabled = fConsulta && fConsulta->HiHaSeguent();
}

void TM72ConstructorExpressionsExecutaSQL::PosaConsulta(std::unique_ptr<tM72ConsultaProvaSQL> parConsulta)
{
    // The window owns the query from here on, and MostraPagina reads it, so the move has to come
    // first.
    fConsulta = std::move(parConsulta);
    // Page 0 stands before the first page, so the step forward below loads the first one.
    fConsulta->PaginaResultat = 0;
    MostraPagina(true);
}

void TM72ConstructorExpressionsExecutaSQL::MostraPagina(bool parSeguent)
{
    if (!fConsulta)
        return;
    fConsulta->MostraPagina(parSeguent);
    // The grid keeps at least one column and one row, even for an empty result.
    const int columnes = qMax(1, int(fConsulta->Titols.size()));
    ReixaResultat->PosaColCount(columnes);
    ReixaResultat->PosaRowCount(qMax(1, int(fConsulta->Files.size())));
    // With no rows the loop below writes nothing, and row 0 would still show the texts of the page
    // before.
    for (int c = 0; c < columnes; ++c)
        ReixaResultat->PosaCells(c, 0, QString());
    for (int f = 0; f < fConsulta->Files.size(); ++f)
        for (int c = 0; c < columnes; ++c)
            ReixaResultat->PosaCells(c, f, fConsulta->Files.at(f).value(c));
    ReixaResultat->AplicaColWidthsiTitols();
    ReixaResultat->update();
    // The buttons are refreshed after the page has moved, because their states depend on the page
    // the query is now on.
    RefrescaBotonsSegonsPosicio();
    LPagina->setText(QString::number(fConsulta->PaginaResultat));
    LMostrandoPagina->show();
    LPagina->show();
}

void TM72ConstructorExpressionsExecutaSQL::Mostra(const QString& vSQL, int& parPosicioError)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // Cleared before the context test, so a return without a context also leaves 0.
    parPosicioError = 0;
    if (!context)
        return;
    const QString sql = tLLInformeSQL::AdaptaSQLaMySQL(tLLInformeSQL::AdaptaSQLaFnQ9(vSQL, context), context);
    Mostra(sql, parPosicioError, context->GetConnexioEmpresa());
}

void TM72ConstructorExpressionsExecutaSQL::Mostra(const QString& vSQL, int& parPosicioError, const DbConnection& parConnexio)
{
    parPosicioError = 0;
    std::unique_ptr<tM72ConsultaProvaSQL> consulta;
    try {
        // An EM72Error raised here ends the call with a message before a window exists; other
        // exceptions pass on to the caller.
        consulta = std::make_unique<tM72ConsultaProvaSQL>(parConnexio, vSQL);
    } catch (const EM72Error& e) {
        parPosicioError = PosicioErrorSQL(e.Missatge(), vSQL);
        MissatgeDlgNum(397, mtError, mbOK, 0, 100, mbdOK);
        return;
    }
    // The pointer destroys the window, and with it the query, once exec returns.
    std::unique_ptr<TM72ConstructorExpressionsExecutaSQL> finestra(
        CreaFinestra<TM72ConstructorExpressionsExecutaSQL>(0, tM72Opcions()));
    finestra->PosaConsulta(std::move(consulta));
    finestra->exec();
}
