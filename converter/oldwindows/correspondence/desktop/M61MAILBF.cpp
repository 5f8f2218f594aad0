// TM61MAILBF, the correspondence documents' search dialog.

#include "M61MAILBF.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61VGLOB.h"

#include <QLabel>
#include <QLayout>

namespace {

const QColor kColorTitolMAILBF(0x00, 0x75, 0xEA);  // $EA7500

}  // namespace

TM61MAILBF::TM61MAILBF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61MAILBF"));
    setWindowTitle(QStringLiteral(" Correspondencia"));
    Titol->setText(QStringLiteral("Buscar"));
    CBuscarEn = new TM61RadioGroup(Panell);
    CBuscarEn->setObjectName(QStringLiteral("CBuscarEn"));
    CBuscarEn->setProperty("Caption", QStringLiteral("Buscar Valor en"));
    CBuscarEn->MostraTitol = false;
    LBuscarEn = new QLabel(QStringLiteral("Buscar Valor en"), Panell);
    LBuscarEn->setObjectName(QStringLiteral("LBuscarEn"));
    LBuscarEn->setGeometry(26, 50, 300, 18);
    CBuscarEn->Columns = 2;
    CBuscarEn->PosaItems({QStringLiteral("Nombre Documento"), QStringLiteral("Nombre y Contenido Documento")});
    CBuscarEn->layout()->setContentsMargins(8, 2, 8, 2);
    CBuscarEn->setGeometry(24, 70, 460, 32);
    CBuscarEn->PosaItemIndex(0);
    CheckSubCarpetas = new TM61CheckBox(Panell);
    CheckSubCarpetas->setObjectName(QStringLiteral("CheckSubCarpetas"));
    CheckSubCarpetas->setText(QStringLiteral("Buscar en Subcarpetas"));
    CheckSubCarpetas->setGeometry(24, 108, 220, 22);
    LValor = new QLabel(QStringLiteral("Valor a Buscar"), Panell);
    LValor->setObjectName(QStringLiteral("LValor"));
    LValor->setGeometry(24, 142, 110, 21);
    EValor = new TM61Edit(Panell);
    EValor->setObjectName(QStringLiteral("EValor"));
    EValor->setMaxLength(100);
    EValor->setGeometry(140, 140, 344, 22);
    LValor->setBuddy(EValor);
    FormCreate();
    Panell->resize(508, 176);
    AjustaFinestra();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kColorTitolMAILBF);
    Titol->setPalette(paleta);
    if (parPare)
        setWindowIcon(parPare->window()->windowIcon());
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    EValor->setFocus(Qt::OtherFocusReason);
}

void TM61MAILBF::AceptarClick()
{
    // The dialog goes first: the search shows its own progress window.
    accept();
    if (OnIniciaCerca)
        OnIniciaCerca(Carpeta, EValor->text(), CBuscarEn->ItemIndex() == 1, CheckSubCarpetas->Checked());
}
