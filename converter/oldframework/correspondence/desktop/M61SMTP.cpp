// The progress window of the old framework's SMTP sender.
#include "M61SMTP.h"

#include "M61BOTO.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

TM61SMTPF::TM61SMTPF(QWidget* parPare) : QDialog(parPare)
{
}

TM61SMTPF::~TM61SMTPF() = default;

void TM61SMTPF::BtnDetallesClick() {}
// accept() hides the dialog and ends the exec() started by MostraModal.
void TM61SMTPF::BtnFiClick() { accept(); }
void TM61SMTPF::NetejaDetalls() {}
void TM61SMTPF::AfegeixDetall(const QString&) {}
void TM61SMTPF::IniciProgres(int, qint64) {}
void TM61SMTPF::AvancaProgres(int, qint64) {}
void TM61SMTPF::FiProgres(int) {}
void TM61SMTPF::AfegeixEstat(int, const QString&) {}
void TM61SMTPF::EnviamentAcabat(bool, bool) {}
// Blocks in a nested event loop until the dialog is closed; the result code is dropped, so the
// caller learns nothing from it.
void TM61SMTPF::MostraModal() { exec(); }
bool TM61SMTPF::Acabat() const { return true; }
void TM61SMTPF::closeEvent(QCloseEvent* parEvent) { QDialog::closeEvent(parEvent); }
void TM61SMTPF::keyPressEvent(QKeyEvent* parEvent) { QDialog::keyPressEvent(parEvent); }

void InstallaFinestraEnviamentSMTP()
{
    // A factory, not a shared window: each call builds a new one and the caller owns it through
    // the unique pointer. Install it before a send that should have this window.
    OnCreaFinestraEnviamentSMTP = [] { return std::make_unique<TM61SMTPF>(); };
}
