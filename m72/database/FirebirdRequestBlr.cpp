#include "FirebirdRequestBlr.h"

#include "FirebirdSessionInternal.h"

namespace firebird {

void FirebirdRequestBlr::Word(int parWord)
{
    Byte(parWord & 0xFF);
    Byte((parWord >> 8) & 0xFF);
}

void FirebirdRequestBlr::Name(const QString& parName)
{
    const QByteArray name = parName.toUpper().toLatin1();
    Byte(name.size());
    fBlr.append(name);
}

int FirebirdRequestBlr::Place(int parAlignment, int parSize)
{
    fLength = (fLength + parAlignment - 1) / parAlignment * parAlignment;
    const int offset = fLength;
    fLength += parSize;
    return offset;
}

void FirebirdRequestBlr::Compile(isc_db_handle* parDb, isc_req_handle* parRequest) const
{
    ISC_STATUS_ARRAY status;
    isc_compile_request(status, parDb, parRequest, short(fBlr.size()), fBlr.constData());
    Check(status);
}

}  // namespace firebird
