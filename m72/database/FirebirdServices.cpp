/*
 * Runs Firebird's backup, restore, repair and sweep through the client library's services API. An
 * action builds a request block and hands it to a ServiceManager, which attaches to the server
 * named in the parameters, starts the action, reads its output to the end and detaches in its
 * destructor. Both kinds of block are written by ServiceBlock, and the status of the attach, start
 * and query calls goes through CheckFirebirdStatus, so a failure leaves the action as an
 * exception. The database and backup paths are sent as given, for the server to resolve.
 */
#include "FirebirdServices.h"

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"

#include <ibase.h>

namespace {

// Finds the first "Key=Value" line whose key matches, letter case and blanks around the key aside.
// The value is kept exactly, later "=" signs included: "Password=a=b" gives "a=b". A missing key
// and an empty value look the same to the caller.
QString ParamOf(const QStringList& parParams, const QString& parKey)
{
    for (const QString& line : parParams) {
        const int equals = line.indexOf('=');
        if (equals > 0 && QString::compare(line.left(equals).trimmed(), parKey, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

// A service parameter block: attachment blocks take one-byte lengths, request blocks two.
class ServiceBlock {
public:
    void Tag(char parTag) { fBytes.append(parTag); }
    void ShortString(char parTag, const QByteArray& parValue)
    {
        if (parValue.size() > 255)
            throw DbEngineError(ekOther, 0, QStringLiteral("Parámetro de servicio demasiado largo"));
        fBytes.append(parTag);
        fBytes.append(char(parValue.size()));
        fBytes.append(parValue);
    }
    void String(char parTag, const QByteArray& parValue)
    {
        if (parValue.size() > 0xFFFF)
            throw DbEngineError(ekOther, 0, QStringLiteral("Parámetro de servicio demasiado largo"));
        fBytes.append(parTag);
        // Low byte first: a length of 300 (0x012C) is written as 0x2C, 0x01.
        fBytes.append(char(parValue.size() & 0xFF));
        fBytes.append(char((parValue.size() >> 8) & 0xFF));
        fBytes.append(parValue);
    }
    void Integer(char parTag, quint32 parValue)
    {
        fBytes.append(parTag);
        for (int i = 0; i < 4; ++i)
            fBytes.append(char((parValue >> (8 * i)) & 0xFF));
    }
    unsigned short Length() const { return static_cast<unsigned short>(fBytes.size()); }
    const char* Data() const { return fBytes.constData(); }

private:
    QByteArray fBytes;
};

// The service manager of the parameters' server, detached when it goes out of scope.
class ServiceManager {
public:
    explicit ServiceManager(const QStringList& parParams)
    {
        EnsureFirebirdRoot();
        const QString server = ParamOf(parParams, QStringLiteral("Server"));
        // With server "HOST" the name is "HOST:service_mgr"; with none it is "service_mgr" alone,
        // which stays in this process or machine.
        const QByteArray name = (server.isEmpty() ? QStringLiteral("service_mgr") : server + QStringLiteral(":service_mgr")).toUtf8();
        ServiceBlock spb;
        spb.Tag(isc_spb_version);
        spb.Tag(isc_spb_current_version);
        const QString user = ParamOf(parParams, QStringLiteral("User_Name"));
        const QString password = ParamOf(parParams, QStringLiteral("Password"));
        if (!user.isEmpty())
            spb.ShortString(isc_spb_user_name, user.toUtf8());
        if (!password.isEmpty())
            spb.ShortString(isc_spb_password, password.toUtf8());
        ISC_STATUS_ARRAY status;
        isc_service_attach(status, 0, name.constData(), &fHandle, spb.Length(), spb.Data());
        // An error has 1 in the first slot and a code in the second. The handle is cleared before
        // the check throws; the destructor does not run for a constructor that throws.
        if (status[0] == 1 && status[1])
            fHandle = 0;
        CheckFirebirdStatus(status);
    }
    ~ServiceManager()
    {
        if (fHandle) {
            ISC_STATUS_ARRAY status;
            isc_service_detach(status, &fHandle);
        }
    }
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // Starts the action and reads its output to the end; the service's own failure is
    // reported in the status of the last read.
    void Run(const ServiceBlock& parRequest, const FirebirdServiceLine& parLine)
    {
        ISC_STATUS_ARRAY status;
        // Returns once the service has started, not when it has finished; the loop below waits for
        // the end.
        isc_service_start(status, &fHandle, nullptr, parRequest.Length(), parRequest.Data());
        CheckFirebirdStatus(status);
        const char items[] = {isc_info_svc_line};
        char buffer[8192];
        for (;;) {
            isc_service_query(status, &fHandle, nullptr, 0, nullptr, sizeof items, items, sizeof buffer, buffer);
            CheckFirebirdStatus(status);
            const char* p = buffer;
            if (*p++ != isc_info_svc_line)
                break;
            // After the item byte comes a two-byte length, low byte first, and then the text of
            // the line.
            const auto length = static_cast<unsigned short>(isc_vax_integer(p, 2));
            p += 2;
            if (length == 0) {
                // Nothing now, but the service still runs: ask again.
                if (*p == isc_info_data_not_ready)
                    continue;
                break;
            }
            // The callback may be empty, as in the repair; the output is still read, because that
            // is how the end and any failure of the service are seen.
            if (parLine)
                parLine(QString::fromUtf8(p, length));
        }
    }

private:
    isc_svc_handle fHandle = 0;
};

QByteArray DatabaseOf(const QStringList& parParams)
{
    return ParamOf(parParams, QStringLiteral("Database")).toUtf8();
}

}  // namespace

void FirebirdBackup(const QStringList& parParams, const QString& parBackupFile, const FirebirdServiceLine& parLine)
{
    ServiceManager servei(parParams);
    ServiceBlock peticio;
    peticio.Tag(isc_action_svc_backup);
    peticio.String(isc_spb_dbname, DatabaseOf(parParams));
    peticio.String(isc_spb_bkp_file, parBackupFile.toUtf8());
    peticio.Tag(isc_spb_verbose);
    peticio.Integer(isc_spb_options, isc_spb_bkp_ignore_limbo);
    servei.Run(peticio, parLine);
}

void FirebirdRestore(const QStringList& parParams, const QString& parBackupFile, const FirebirdServiceLine& parLine)
{
    ServiceManager servei(parParams);
    ServiceBlock peticio;
    peticio.Tag(isc_action_svc_restore);
    peticio.String(isc_spb_bkp_file, parBackupFile.toUtf8());
    peticio.String(isc_spb_dbname, DatabaseOf(parParams));
    peticio.Tag(isc_spb_verbose);
    peticio.Integer(isc_spb_options, isc_spb_res_replace);
    servei.Run(peticio, parLine);
}

void FirebirdRepairAndSweep(const QStringList& parParams)
{
    // Each option is a request of its own, on a service manager that detaches before the next one
    // attaches. A mend that fails throws, so the sweep is not started.
    for (const quint32 opcio : {quint32(isc_spb_rpr_mend_db), quint32(isc_spb_rpr_sweep_db)}) {
        ServiceManager servei(parParams);
        ServiceBlock peticio;
        peticio.Tag(isc_action_svc_repair);
        peticio.String(isc_spb_dbname, DatabaseOf(parParams));
        peticio.Integer(isc_spb_options, opcio);
        servei.Run(peticio, nullptr);
    }
}
