#pragma once

// Closes a libzip archive without writing it, leaving the file as it was: the deleter of a
// std::unique_ptr<zip_t, TancaZip>.

#include <zip.h>

struct TancaZip {
    void operator()(zip_t* parArxiu) const { zip_discard(parArxiu); }
};
