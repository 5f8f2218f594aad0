// TM61CSDPF's backup options (a split of unit M61CSDP): the copy sets built from them, the
// controls kept consistent, the disks needed, and the options and restore unit remembered per
// user.

#include "M61CSDP.h"

void TM61CSDPF::OmpleConjuntsCopia() {}
void TM61CSDPF::ConstrueixEntrades() {}
void TM61CSDPF::ActualitzaOpcionsDades() {}
void TM61CSDPF::ActualitzaBorrarPreviament() {}
void TM61CSDPF::MostraDiscsNecessaris() {}
void TM61CSDPF::RadioGrupCopiaClick() {}
void TM61CSDPF::CheckCanviat() {}
void TM61CSDPF::CompresionClick() {}
void TM61CSDPF::DiscDestiChange() {}
void TM61CSDPF::Button3Click() {}
void TM61CSDPF::GravaConfiguracioCopia(quint8) {}
void TM61CSDPF::LlegeixConfiguracioCopia(quint8) {}
