#include "FirebirdRequestBlr.h"

#include "FirebirdSessionInternal.h"

namespace firebird {

void FirebirdRequestBlr::BeginWithMessage(int parFields)
{
    Byte(blr_version5);
    Byte(blr_begin);
    Byte(blr_message);
    Byte(0);
    Word(parFields);
}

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

int FirebirdRequestBlr::DeclareFlag()
{
    Byte(blr_short);
    Byte(0);
    return Place(2, 2);
}

int FirebirdRequestBlr::DeclareBlob(short parSubtype)
{
    if (parSubtype == 1) {
        Byte(blr_blob2);
        Word(1);
        Word(cCharsetUtf8);
    } else {
        Byte(blr_quad);
        Byte(0);
    }
    return Place(4, 8);
}

void FirebirdRequestBlr::Compile(isc_db_handle* parDb, isc_req_handle* parRequest) const
{
    ISC_STATUS_ARRAY status;
    isc_compile_request(status, parDb, parRequest, short(fBlr.size()), fBlr.constData());
    Check(status);
}

}  // namespace firebird
