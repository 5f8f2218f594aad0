#include "SII.InteraccioFinestres.h"

#include "ButtonKinds.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QUrl>

void tSIIInteraccioFinestres::MostraError(int parTitol, const QString& parText)
{
    MissatgeDlgText(parText, mtError, mbOK, 0, parTitol, mbdOK);
}

void tSIIInteraccioFinestres::MostraInformacio(int parTitol, const QString& parText)
{
    MissatgeDlgText(parText, mtInformation, mbOK, 0, parTitol, mbdOK);
}

bool tSIIInteraccioFinestres::Confirma(int parTitol, const QString& parText)
{
    return MissatgeDlgText(parText, mtInformation, tM72BotonsDlg(mbOK | mbCancel), 0, parTitol, mbdOK) == mr::Ok;
}

void tSIIInteraccioFinestres::ObreAmbAplicacioAssociada(const QString& parFitxer)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(parFitxer));
}

QString tSIIInteraccioFinestres::DemanaContrasenya(const QString& parNomCertificat)
{
    QInputDialog dialeg(QApplication::activeWindow());
    dialeg.setObjectName(QStringLiteral("SIIContrasenya"));
    const QString contrasenya = TexteSII(62546);
    dialeg.setWindowTitle(contrasenya);
    dialeg.setLabelText(QStringLiteral("%1 \"%2\":").arg(contrasenya, parNomCertificat));
    dialeg.setTextEchoMode(QLineEdit::Password);
    if (dialeg.exec() != QDialog::Accepted)
        return {};
    return dialeg.textValue();
}
