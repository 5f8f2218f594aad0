#include "M61FEMPL.h"

#include <QKeyEvent>
#include <QTimer>

int TM61FEMPL::AlcadaFinestraEmpreses = 587;

TM61FEMPL::TM61FEMPL(QWidget* parPare) : QDialog(parPare) {}
TM61FEMPL::~TM61FEMPL() = default;
void TM61FEMPL::PosaCarpeta(const QString&) {}
void TM61FEMPL::CarregaLLista() {}
void TM61FEMPL::AfegeixCarpeta(const QString&) {}
QString TM61FEMPL::DonaResultat() const { return {}; }
void TM61FEMPL::PosaTeclaEsborrarBloquejada(bool) {}
void TM61FEMPL::PosaCanviCarpeta(bool) {}
void TM61FEMPL::PosaNomesLlista(bool) {}
void TM61FEMPL::PosicionaEmpresaActual() {}
void TM61FEMPL::LlegeixCarpetesRecents() {}
void TM61FEMPL::GravaCarpetesRecents() {}
void TM61FEMPL::MostraArbreCarpetes(bool) {}
void TM61FEMPL::PosaZonaActiva(quint8) {}
bool TM61FEMPL::FilaCarregada(int) const { return true; }
bool TM61FEMPL::CarregaFilesEnRepos() { return false; }
void TM61FEMPL::AceptarClick() {}
void TM61FEMPL::TreeDirChange() {}
void TM61FEMPL::ComboCarpetaChange() {}
void TM61FEMPL::NumeroEmpresaChange() {}
bool TM61FEMPL::NumeroEmpresaKeyPress(QKeyEvent*) { return false; }
void TM61FEMPL::M61BotoF4Click() {}
void TM61FEMPL::GridEmpDblClick() {}
void TM61FEMPL::CarpetaAntClick() {}
void TM61FEMPL::BuscarClick() {}
void TM61FEMPL::BorrarClick() {}
void TM61FEMPL::DespresCarregarEmpreses(int) {}
void TM61FEMPL::ObreEmpresaDeLlista() {}
bool TM61FEMPL::eventFilter(QObject* o, QEvent* e) { return QDialog::eventFilter(o, e); }
void TM61FEMPL::keyPressEvent(QKeyEvent* e) { QDialog::keyPressEvent(e); }
void TM61FEMPL::resizeEvent(QResizeEvent* e) { QDialog::resizeEvent(e); }
void TM61FEMPL::showEvent(QShowEvent* e) { QDialog::showEvent(e); }
void TM61FEMPL::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }
void TM61FEMPL::wheelEvent(QWheelEvent* e) { QDialog::wheelEvent(e); }
void TM61FEMPL::done(int r) { QDialog::done(r); }
void TM61FEMPL::FormCreate() {}
void TM61FEMPL::FormActivate() {}
void TM61FEMPL::FormResize() {}
void TM61FEMPL::InstallaCarregador() {}
void TM61FEMPL::TreuCarregador() {}
void TM61FEMPL::TriaFila(const QString&) {}
void TM61FEMPL::FocusNumero() {}
bool TM61FEMPL::EsFilaEnUsExclusiu(int) const { return false; }

bool TancaEmpresaActiva() { return true; }
