#include "M61ANEX1.h"

#include "DataServer.h"
#include "FormTranslation.h"
#include "M61ANEX.Fitxers.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TM61FDLG.Regles.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kTextAfegirANEX1 = 1920;
constexpr int kTextNomBuitANEX1 = 1924;
constexpr int kTextJaExisteixANEX1 = 1925;
constexpr int kTextOrigenInexistentANEX1 = 1926;
constexpr int kTextNoCopiatANEX1 = 1927;
constexpr int kTextTitolFitxerANEX1 = 1944;
constexpr int kTextFiltreFitxerANEX1 = 1945;
constexpr int kTextTitolImatgeANEX1 = 1942;
constexpr int kTextFiltreImatgeANEX1 = 1943;
constexpr int kTextAvisANEX1 = 170;
constexpr int kAjudaAfegirANEX1 = 23167;
constexpr int kAmpladaANEX1 = 520;

QString gUltimaCarpetaAnnexos;

QString TexteANEX1(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

QLabel* EtiquetaANEX1(QWidget* parPare, const QString& parText, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setGeometry(16, parY + 3, 184, 19);
    return etiqueta;
}

// The work date as the dialog's date edit shows it ("dd/mm/yy"), and back.
QString TextDataANEX1(const QDate& parData)
{
    return parData.toString(QStringLiteral("dd/MM/yy"));
}

QDate DataDeTextANEX1(const QString& parText)
{
    QDate data = QDate::fromString(parText.trimmed(), QStringLiteral("dd/MM/yy"));
    if (data.isValid() && data.year() < 1950)
        data = data.addYears(100);
    return data.isValid() ? data : QDate::currentDate();
}

// The old dialogs' filter ("description|patterns|...", patterns split by ";") as Qt takes it.
QString FiltreQtANEX1(const QString& parFiltre)
{
    const QStringList parts = parFiltre.split(QLatin1Char('|'));
    QStringList filtres;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filtres.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')'));
    return filtres.join(QStringLiteral(";;"));
}

}  // namespace

QString UltimaCarpetaAnnexos()
{
    return gUltimaCarpetaAnnexos.isEmpty() ? QDir::homePath() + QLatin1Char('/') : gUltimaCarpetaAnnexos;
}

void PosaUltimaCarpetaAnnexos(const QString& parCarpeta)
{
    gUltimaCarpetaAnnexos = parCarpeta;
}

TM61ANEX1F::TM61ANEX1F(QWidget* parPare)
    : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61ANEX1F"));
    Requadre = new TM61Bevel(this);
    Requadre->setGeometry(8, 5, kAmpladaANEX1 - 16, 190);
    Titol = new QLabel(QStringLiteral("Identificación del Documento Anexo"), Requadre);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont lletraTitol(QStringLiteral("Arial"));
    lletraTitol.setPixelSize(17);
    Titol->setFont(lletraTitol);
    Titol->setGeometry(8, 6, Requadre->width() - 16, 26);
    EtiquetaANEX1(Requadre, QStringLiteral("Documento a Incorporar"), 42);
    NomDoc = new QLineEdit(Requadre);
    NomDoc->setObjectName(QStringLiteral("NomDoc"));
    NomDoc->setGeometry(204, 42, Requadre->width() - 220, 23);
    EtiquetaANEX1(Requadre, QStringLiteral("Nombre con el que constará"), 67);
    NomConst = new QLineEdit(Requadre);
    NomConst->setObjectName(QStringLiteral("NomConst"));
    NomConst->setGeometry(204, 67, Requadre->width() - 220, 23);
    EtiquetaANEX1(Requadre, QStringLiteral("Fecha"), 92);
    DataF = new TM61Edit(Requadre);
    DataF->setObjectName(QStringLiteral("DataF"));
    DataF->PosaEditTipus(TM61TipusEdit::tData);
    DataF->setGeometry(204, 92, 80, 23);
    Localizacion = new TM61RadioGroup(Requadre);
    Localizacion->setObjectName(QStringLiteral("Localizacion"));
    Localizacion->setTitle(QStringLiteral("Localización"));
    Localizacion->Columns = 2;
    Localizacion->PosaItems({QStringLiteral("Todas las Empresas"), QStringLiteral("Sólo esta Empresa")});
    Localizacion->setGeometry(16, 120, Requadre->width() - 32, 60);
    Aceptar = new TM61BotoAceptar(this);
    Sortir = new TM61BotoSalir(this);
    BotoF3 = new TM61BotoF3(this);
    BotoF1 = new TM61BotoF1(this);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { M61BotoAceptarClick(); });
    connect(Sortir, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { M61BotoF3Click(); });
    NomDoc->installEventFilter(this);
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    AjustaFinestra();
}

void TM61ANEX1F::AjustaFinestra()
{
    resize(kAmpladaANEX1, Requadre->geometry().bottom() + 50);
    ColocaBotons({Sortir, Aceptar, nullptr, BotoF3, BotoF1});
}

bool TM61ANEX1F::eventFilter(QObject* parObjecte, QEvent* event)
{
    // F3 browses only while the source has the focus.
    if (parObjecte == NomDoc && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        BotoF3->setEnabled(event->type() == QEvent::FocusIn);
    return QDialog::eventFilter(parObjecte, event);
}

void TM61ANEX1F::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_F3:
        if (BotoF3->isEnabled())
            M61BotoF3Click();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

int TM61ANEX1F::AvisaANEX1(int parText, int parTipus, int parBotons)
{
    return MostraMissatgeM61(TexteANEX1(parText), parTipus, parBotons, 0, TexteANEX1(kTextAvisANEX1));
}

QString TM61ANEX1F::DonaNomFitxer() const
{
    const QString sufix = QFileInfo(NomDoc->text().trimmed()).suffix();
    return m61::CodificaNomFitxer(NomConst->text().trimmed()) + (sufix.isEmpty() ? QString() : QLatin1Char('.') + sufix);
}

void TM61ANEX1F::M61BotoF3Click()
{
    const bool imatges = !NomesDocuments;
    const QString inici = NomDoc->text().trimmed().isEmpty() ? UltimaCarpetaAnnexos() : NomDoc->text().trimmed();
    const QString triat = QFileDialog::getOpenFileName(this, TexteANEX1(imatges ? kTextTitolImatgeANEX1 : kTextTitolFitxerANEX1),
                                                       inici, FiltreQtANEX1(TexteANEX1(imatges ? kTextFiltreImatgeANEX1 : kTextFiltreFitxerANEX1)));
    if (triat.isEmpty())
        return;
    PosaUltimaCarpetaAnnexos(QFileInfo(triat).absolutePath() + QLatin1Char('/'));
    NomDoc->setText(QDir::toNativeSeparators(triat));
    NomConst->setFocus();
}

void TM61ANEX1F::M61BotoAceptarClick()
{
    NomDoc->setText(NomDoc->text().trimmed());
    NomConst->setText(NomConst->text().trimmed());
    const QString anterior = Base;
    const QString carpeta = DonaCarpetaAnnexos();
    const QString marca = DonaMarcaEmpresa();
    if (Localizacion->ItemIndex() == 1) {
        if (!Base.contains(marca))
            Base.insert(carpeta.size() + Taula.size(), marca);
    } else {
        Base.remove(marca);
    }
    auto refusa = [&](int parText, QWidget* parControl) {
        AvisaANEX1(parText, m61Avis, m61b::Ok);
        parControl->setFocus();
        Base = anterior;
    };
    const QString origen = NomDoc->text();
    if (origen.isEmpty() || !QFileInfo(origen).isFile())
        return refusa(kTextOrigenInexistentANEX1, NomDoc);
    if (NomConst->text().isEmpty())
        return refusa(kTextNomBuitANEX1, NomConst);
    if (ExisteixFitxer(Base + DonaNomFitxer(), true)
        && AvisaANEX1(kTextJaExisteixANEX1, m61Confirmacio, m61b::Si | m61b::No) != m61r::Si) {
        Base = anterior;
        return;
    }
    PosaUltimaCarpetaAnnexos(QFileInfo(origen).absolutePath() + QLatin1Char('/'));
    // The copy comes first: a failure leaves every file as it was.
    if (!AfegeixAnnex(origen, Base, NomConst->text(), DataDeTextANEX1(DataF->text())))
        return refusa(kTextNoCopiatANEX1, NomDoc);
    accept();
}

QString DemanaNouAnnex(const QString& parTaula, const QString& parClau, bool parNomesDocuments)
{
    TM61ANEX1F dialeg(QApplication::activeWindow());
    dialeg.Mode = 0;
    dialeg.Taula = parTaula;
    dialeg.NomesDocuments = parNomesDocuments;
    dialeg.Titol->setText(TexteANEX1(kTextAfegirANEX1));
    dialeg.Titol->setProperty("Tag", kTextAfegirANEX1);
    dialeg.setProperty("HelpContext", kAjudaAfegirANEX1);
    dialeg.setWindowTitle(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString());
    dialeg.Base = DonaCarpetaAnnexos() + parTaula + parClau + QStringLiteral("$$");
    dialeg.NomDoc->setText(QDir::toNativeSeparators(UltimaCarpetaAnnexos()));
    const bool comu = parTaula.compare(QLatin1String("VQICP"), Qt::CaseInsensitive) == 0;
    dialeg.Localizacion->PosaItemIndex(0);
    dialeg.Localizacion->PosaEnabled(!comu);
    dialeg.DataF->setText(TextDataANEX1(M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate()));
    PosicionaFinestra(&dialeg);
    dialeg.NomDoc->setFocus();
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    return dialeg.NomConst->text().trimmed();
}
