#include "PagamentsFraccionats2017Install.h"

namespace ed2017 {

void InstallaPagamentsFraccionats2017()
{
}

}  // namespace ed2017
