// The old mail reader window.

#include "M61MAILR.h"

#include "M61BOTO.h"
#include "M61SGRID.h"
#include "RichTextControl.h"

#include <QLabel>
#include <QProgressBar>

TM61MAILRF::TM61MAILRF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61MAILRF"));
    Missatges = new TM61SGrid(this);
    MTexte = new TM61WPRichText(this);
    LStatus = new QLabel(this);
    Progres = new QProgressBar(this);
    BotoDEL = new TM61BotoDEL(this);
    BotoF1 = new TM61BotoF1(this);
    Aceptar = new TM61BotoAceptar(this);
    Sortir = new TM61BotoAnterior(this);
}

TM61MAILRF::~TM61MAILRF() = default;

QStringList TM61MAILRF::FitxersAdjunts() const
{
    return fLector ? fLector->FitxersAdjunts : QStringList();
}

QString TM61MAILRF::PrimerFitxerAdjunt() const
{
    const QStringList fitxers = FitxersAdjunts();
    return fitxers.isEmpty() ? QString() : fitxers.first();
}

void TM61MAILRF::AceptarClick() {}
void TM61MAILRF::BotoDELClick() {}
void TM61MAILRF::SortirClick() {}
void TM61MAILRF::MTexteClick() {}
void TM61MAILRF::showEvent(QShowEvent* parEvent) { QDialog::showEvent(parEvent); }
void TM61MAILRF::resizeEvent(QResizeEvent* parEvent) { QDialog::resizeEvent(parEvent); }
void TM61MAILRF::keyPressEvent(QKeyEvent* parEvent) { QDialog::keyPressEvent(parEvent); }
void TM61MAILRF::closeEvent(QCloseEvent* parEvent) { QDialog::closeEvent(parEvent); }
void TM61MAILRF::done(int parResultat) { QDialog::done(parResultat); }
bool TM61MAILRF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return QDialog::eventFilter(parObjecte, parEvent); }
void TM61MAILRF::FormActivate() {}
void TM61MAILRF::ActualitzaBotons(int) {}
void TM61MAILRF::OmpleGraella() {}
void TM61MAILRF::MostraMissatge() {}
