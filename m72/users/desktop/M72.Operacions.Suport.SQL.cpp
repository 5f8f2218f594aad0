#include "M72.Operacions.Suport.SQL.h"

#include "Buttons.h"
#include "M72.ConstructorExpressions.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "UserLogin.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

namespace {

constexpr tM72Color cColorTitol = 0xEA7500;
const QString cTipoBD = QStringLiteral("TipoBD");

tM72SpeedButton* BotoPagina(QWidget* parPare, const QString& parNom, tM72SpeedButtonTipusBoto parTipus,
                            tM72TipusImatge parImatge, int parX)
{
    auto* boto = new tM72SpeedButton(parPare);
    boto->setObjectName(parNom);
    boto->PosaTipusBoto(parTipus);
    boto->PosaTipusImatge(parImatge);
    boto->setGeometry(parX, 4, 34, 34);
    return boto;
}

tM72BotoLlarg* BotoLlarg(QWidget* parPare, const QString& parNom, tM72ButtonTipusBotoLlarg parTipus, const QPoint& parLloc)
{
    auto* boto = new tM72BotoLlarg(parPare);
    boto->setObjectName(parNom);
    boto->PosaTipusBoto(parTipus);
    boto->setGeometry(QRect(parLloc, QSize(102, 34)));
    return boto;
}

}  // namespace

// ---- Console

TM72SuportSQL::TM72SuportSQL(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parNumFinestra, parOpcions), fLogica(*GLOB()->ThreadPrincipal)
{
    setObjectName(QStringLiteral("M72SuportSQL"));
    setWindowTitle(QStringLiteral("DML SQL"));
    resize(780, 540);

    tM72SpeedButton1 = new tM72SpeedButton(this);
    tM72SpeedButton1->setObjectName(QStringLiteral("tM72SpeedButton1"));
    tM72SpeedButton1->PosaTipusBoto(tM72TSB_ESC);
    tM72SpeedButton1->PosaTipusImatge(tBoto_ESC_Salir);
    tM72SpeedButton1->setGeometry(740, 4, 34, 34);
    connect(tM72SpeedButton1, &QAbstractButton::clicked, this, [this] { done(mr::Cancel); });

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(6, 40, 768, 494);
    for (int pagina = 0; pagina < tM72SuportSQL_B::cPagines; ++pagina) {
        const QString sufix = QString::number(pagina + 1);
        auto* full = new QWidget(PageControl);
        full->setObjectName(QStringLiteral("TabSheet") + sufix);
        auto* executa = BotoPagina(full, QStringLiteral("SpeedButton") + sufix, tM72TSB_INT, tBoto_INT_Aceptar, 4);
        auto* f3 = BotoPagina(full, QStringLiteral("BotoF3_") + sufix, tM72TSB_F3, tBoto_F3, 42);
        auto* f1 = BotoPagina(full, QStringLiteral("BotoF1_") + sufix, tM72TSB_F1, tBoto_F1, 80);
        auto* texte = new QPlainTextEdit(full);
        texte->setObjectName(QStringLiteral("TexteSQL") + sufix);
        texte->setGeometry(4, 42, 754, 130);
        texte->setFont(QFont(QStringLiteral("Courier New"), 10));
        auto* reixa = new QTableView(full);
        reixa->setObjectName(QStringLiteral("Reixa") + sufix);
        reixa->setGeometry(4, 176, 754, 286);
        reixa->verticalHeader()->setDefaultSectionSize(20);
        reixa->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
        reixa->hide();
        connect(executa, &QAbstractButton::clicked, this, [this, pagina] { Executa(pagina); });
        connect(f3, &QAbstractButton::clicked, this, &TM72SuportSQL::BotoF3_1Click);
        PageControl->addTab(full, QStringLiteral("SQL") + sufix);
        if (pagina == 0) {
            TabSheet1 = full;
            SpeedButton1 = executa;
            BotoF3_1 = f3;
            BotoF1_1 = f1;
            TexteSQL1 = texte;
            Reixa1 = reixa;
        } else {
            TabSheet2 = full;
            SpeedButton2 = executa;
            BotoF3_2 = f3;
            BotoF1_2 = f1;
            TexteSQL2 = texte;
            Reixa2 = reixa;
        }
    }
    PageControl->setCurrentIndex(0);
}

TM72SuportSQL::~TM72SuportSQL()
{
    // The grids let go of their results before the logic frees them.
    for (int pagina = 0; pagina < tM72SuportSQL_B::cPagines; ++pagina)
        Reixa(pagina)->setModel(nullptr);
}

void TM72SuportSQL::MostraResultat(int parPagina)
{
    tM72ResultatSuportSQL* resultat = fLogica.Resultat(parPagina);
    QTableView* reixa = Reixa(parPagina);
    reixa->setModel(resultat);
    reixa->setVisible(resultat != nullptr);
    if (!resultat)
        return;
    resultat->OnErrorEdicio = [](const QString& parMissatge) {
        MissatgeDlg(parMissatge, mtWarning, mbOK, 0, QString(), mbdOK);
    };
    reixa->resizeColumnsToContents();
}

void TM72SuportSQL::Executa(int parPagina)
{
    Reixa(parPagina)->setModel(nullptr);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tM72SuportSQL_B::tExecucio execucio = fLogica.Executa(parPagina, Texte(parPagina)->toPlainText());
    QApplication::restoreOverrideCursor();
    MostraResultat(parPagina);
    if (execucio.Resultat == tM72SuportSQL_B::trError)
        MissatgeDlg(execucio.Missatge, mtInformation, mbOK, 0, QString(), mbdOK);
}

void TM72SuportSQL::BotoF3_1Click()
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCETablas, fLogica.TaulesConstructor());
    opcions.fPosaValorOpcio(cCESoloUnCampo, QStringLiteral("S"));
    opcions.fPosaValorOpcio(cCEFuncionesSQL, QStringLiteral("S"));
    if (ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions) != mr::Ok)
        return;
    QPlainTextEdit* texte = Texte(PageControl->currentIndex());
    QTextCursor cursor = texte->textCursor();
    cursor.setPosition(cursor.selectionEnd());
    cursor.insertText(opcions.fBuscaValorOpcio(cCEExpresion).toString());
    texte->setTextCursor(cursor);
    texte->setFocus();
}

void TM72SuportSQL::PreguntaBD()
{
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(6710, tM72Opcions()));
    auto* definicio = new TM72SuportSQLPreguntaBD(finestra.get(), *this);
    tM72Opcions respostes;
    ExecutaDialegTractament(finestra.get(), definicio, 6710, 0, respostes, tM72Opcions());
}

bool TM72SuportSQL::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const Qt::KeyboardModifiers tots = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    const int pagina = PageControl->currentIndex();
    // The modifier keys themselves come as 0: the question waits for the key pressed with them.
    if ((parModificadors & tots) == tots && parTecla != 0) {
        PreguntaBD();
        return true;
    }
    if (parTecla == VK::Escapada && parModificadors == Qt::NoModifier) {
        done(mr::Cancel);
        return true;
    }
    if (parTecla == VKDeTeclaQt(Qt::Key_F3) && parModificadors == Qt::NoModifier) {
        (pagina == 0 ? BotoF3_1 : BotoF3_2)->click();
        return true;
    }
    if (parTecla == VK::F1 && parModificadors == Qt::NoModifier) {
        (pagina == 0 ? BotoF1_1 : BotoF1_2)->click();
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

// ---- Database question

TM72SuportSQLPreguntaBD::TM72SuportSQLPreguntaBD(QObject* AOwner, TM72SuportSQL& parConsola)
    : tM72TrarDef(AOwner), fConsola(parConsola)
{
}

tM72LisrDefArrayObjecteFormulari TM72SuportSQLPreguntaBD::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 6710;
    titol.Color = cColorTitol;
    tM72DialegDefObjecteFormulari tipus;
    tipus.Tipus = tM72DialegDefTipusObjecteRadioGroup;
    tipus.Name = cTipoBD;
    QStringList textos{TextPrograma(6709)};
    for (int text = 48404; text <= 48407; ++text)
        textos << TextPrograma(text);
    tipus.TexteLabelSenseTag = textos.join(QLatin1Char('$'));
    tipus.NumeroColumnes = 1;
    tipus.ValorsResultatRadiooCombo = QStringLiteral("0$1$2$3");
    tipus.ItemIndexPredefinitRadiooCombo = fConsola.Logica().TipusBD();
    return {titol, tipus};
}

void TM72SuportSQLPreguntaBD::ExecutaProces(tM72ParemetresProces& parParametres)
{
    parParametres.Resultat = rp_Ok;
    fConsola.Reixa1->setModel(nullptr);
    fConsola.Reixa2->setModel(nullptr);
    fConsola.Reixa1->hide();
    fConsola.Reixa2->hide();
    fConsola.Logica().CanviaTipusBD(parParametres.Opcions.fBuscaValorOpcio(cTipoBD).toInt());
}

// ---- Identification

TM72SuportSQLIdentificacio::TM72SuportSQLIdentificacio(QWidget* aOwner, int parNumFinestra,
                                                       const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72SuportSQLIdentificacio"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setFixedSize(300, 140);
    setWindowTitle(QStringLiteral("DML SQL"));
    LCodigo = CreaEtiquetaText(this, QStringLiteral("LCodigo"), 52, {20, 22, 100, 20});
    ECodigo = new tM72Edit(this);
    ECodigo->setObjectName(QStringLiteral("ECodigo"));
    ECodigo->Majuscules = true;
    ECodigo->Longitud = 10;
    ECodigo->setMaxLength(10);
    ECodigo->setGeometry(130, 20, 110, 22);
    LClave = CreaEtiquetaText(this, QStringLiteral("LClave"), 53, {20, 54, 100, 20});
    EClave = new tM72Edit(this);
    EClave->setObjectName(QStringLiteral("EClave"));
    EClave->Longitud = 30;
    EClave->setMaxLength(30);
    EClave->setEchoMode(QLineEdit::Password);
    EClave->setGeometry(130, 52, 150, 22);
    BotoAceptar = BotoLlarg(this, QStringLiteral("BotoAceptar"), tM72TSBLL_Aceptar, {44, 94});
    BotoCancelar = BotoLlarg(this, QStringLiteral("BotoCancelar"), tM72TSBLL_Cancelar, {154, 94});
    BotoAceptar->ModalResult = mr::Cap;
    connect(BotoAceptar, &QPushButton::clicked, this, &TM72SuportSQLIdentificacio::BotoAceptarClick);
    ECodigo->setFocus();
}

void TM72SuportSQLIdentificacio::BotoAceptarClick()
{
    if (EsSupervisorAmbClau(ECodigo->text(), EClave->text())) {
        done(mr::Ok);
        return;
    }
    QApplication::beep();
    MissatgeDlg(TextPrograma(48403), mtInformation, mbOK, 0, QString(), mbdOK);
    EClave->clear();
    ECodigo->setFocus();
}

bool TM72SuportSQLIdentificacio::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == VK::Retorn && parModificadors == Qt::NoModifier) {
        if (focusWidget() == ECodigo)
            EClave->setFocus();
        else
            BotoAceptarClick();
        return true;
    }
    if (parTecla == VK::Escapada) {
        done(mr::Cancel);
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

void ObreSuportSQL()
{
    if (!GLOB() || !GLOB()->ThreadPrincipal)
        return;
    if (ObreFinestraModalSimple<TM72SuportSQLIdentificacio>(0) != mr::Ok)
        return;
    ObreFinestraModalSimple<TM72SuportSQL>(0);
}
