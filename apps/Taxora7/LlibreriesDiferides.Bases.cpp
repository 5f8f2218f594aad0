// Part of LlibreriesDiferides.cpp: the client libraries of the database engines that a session
// may never use, MariaDB's (MySQL and MariaDB servers) and SQLite's (in-memory scratch tables),
// loaded at their first use.

#include "LlibreriesDiferides.h"

#include <mysql.h>
#include <sqlite3.h>

#include <cstdarg>
#include <cstddef>

namespace {

// The first argument is the tag by which each entry below names its library, the second the name
// of the library to load. An entry gives the tag, the result type, the function's name, its
// parameters, and then the same parameter names as a call's arguments. That last list must keep
// the order of the parameters: in mysql_real_connect, host, user, passwd and db have one type, so
// two of them exchanged would still compile and reach the server in the wrong roles.
TAXORA_BIBLIOTECA(Mariadb, TAXORA_SONAME_MARIADB)
TAXORA_BIBLIOTECA(Sqlite, TAXORA_SONAME_SQLITE)

}  // namespace

// ---- MariaDB Connector/C

// mysql_library_init() is this function under a macro's name.
TAXORA_DIFERIDA(Mariadb, int, mysql_server_init, (int argc, char** argv, char** groups), (argc, argv, groups))
TAXORA_DIFERIDA(Mariadb, MYSQL*, mysql_init, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, MYSQL*, mysql_real_connect,
                (MYSQL* mysql, const char* host, const char* user, const char* passwd, const char* db,
                 unsigned int port, const char* unix_socket, unsigned long clientflag),
                (mysql, host, user, passwd, db, port, unix_socket, clientflag))
TAXORA_DIFERIDA(Mariadb, void, mysql_close, (MYSQL* sock), (sock))
TAXORA_DIFERIDA(Mariadb, int, mysql_select_db, (MYSQL* mysql, const char* db), (mysql, db))
TAXORA_DIFERIDA(Mariadb, unsigned int, mysql_errno, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, const char*, mysql_error, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, char*, mysql_get_server_info, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, unsigned long, mysql_get_server_version, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, unsigned long, mysql_thread_id, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, MARIADB_CHARSET_INFO*, mariadb_get_charset_by_nr, (unsigned int csnr), (csnr))
TAXORA_DIFERIDA(Mariadb, unsigned long, mysql_real_escape_string,
                (MYSQL* mysql, char* to, const char* from, unsigned long length), (mysql, to, from, length))
TAXORA_DIFERIDA(Mariadb, int, mysql_real_query, (MYSQL* mysql, const char* q, unsigned long length),
                (mysql, q, length))
TAXORA_DIFERIDA(Mariadb, my_ulonglong, mysql_affected_rows, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, my_ulonglong, mysql_insert_id, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, unsigned int, mysql_field_count, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, my_bool, mysql_more_results, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, int, mysql_next_result, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, MYSQL_RES*, mysql_store_result, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, MYSQL_RES*, mysql_use_result, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, void, mysql_free_result, (MYSQL_RES* result), (result))
TAXORA_DIFERIDA(Mariadb, unsigned int, mysql_num_fields, (MYSQL_RES* res), (res))
TAXORA_DIFERIDA(Mariadb, MYSQL_FIELD*, mysql_fetch_fields, (MYSQL_RES* res), (res))
TAXORA_DIFERIDA(Mariadb, MYSQL_ROW, mysql_fetch_row, (MYSQL_RES* result), (result))
TAXORA_DIFERIDA(Mariadb, unsigned long*, mysql_fetch_lengths, (MYSQL_RES* result), (result))

TAXORA_DIFERIDA(Mariadb, MYSQL_STMT*, mysql_stmt_init, (MYSQL* mysql), (mysql))
TAXORA_DIFERIDA(Mariadb, int, mysql_stmt_prepare, (MYSQL_STMT* stmt, const char* query, unsigned long length),
                (stmt, query, length))
TAXORA_DIFERIDA(Mariadb, unsigned long, mysql_stmt_param_count, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, my_bool, mysql_stmt_bind_param, (MYSQL_STMT* stmt, MYSQL_BIND* bnd), (stmt, bnd))
TAXORA_DIFERIDA(Mariadb, int, mysql_stmt_execute, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, MYSQL_RES*, mysql_stmt_result_metadata, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, unsigned int, mysql_stmt_field_count, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, my_bool, mysql_stmt_bind_result, (MYSQL_STMT* stmt, MYSQL_BIND* bnd), (stmt, bnd))
TAXORA_DIFERIDA(Mariadb, int, mysql_stmt_fetch, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, int, mysql_stmt_fetch_column,
                (MYSQL_STMT* stmt, MYSQL_BIND* bind_arg, unsigned int column, unsigned long offset),
                (stmt, bind_arg, column, offset))
TAXORA_DIFERIDA(Mariadb, unsigned long long, mysql_stmt_affected_rows, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, unsigned long long, mysql_stmt_insert_id, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, my_bool, mysql_stmt_more_results, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, int, mysql_stmt_next_result, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, my_bool, mysql_stmt_free_result, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, unsigned int, mysql_stmt_errno, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, const char*, mysql_stmt_error, (MYSQL_STMT* stmt), (stmt))
TAXORA_DIFERIDA(Mariadb, my_bool, mysql_stmt_close, (MYSQL_STMT* stmt), (stmt))

// Every option takes one argument, a pointer (or none, given as a null pointer: the library reads
// one all the same); those that store a value under a key (connection attributes, user data) take
// the value as a second one, and the proxy header its length.
extern "C" int mysql_optionsv(MYSQL* mysql, enum mysql_option option, ...)
{
    // Provides real, the library's own mysql_optionsv, which the three calls below go through.
    // Calling mysql_optionsv by its name here would enter this same function again. It is written
    // out by hand because the entries above forward a fixed list of named arguments, and a
    // variable list has none to name.
    TAXORA_REAL(Mariadb, mysql_optionsv);
    va_list arguments;
    // C++ cannot hand its "..." on to another function that takes "...", so the arguments are read
    // out one by one with their types and passed again. Reading starts after option, the last
    // named parameter.
    va_start(arguments, option);
    // Read before the switch because every option has this argument, and in a statement of its own
    // because the order in which a call's arguments are evaluated is not fixed: with two va_arg in
    // one call, key and value could change places. A caller with nothing to pass must still give a
    // null pointer, not leave the argument out, since reading an argument that was not passed is
    // undefined.
    void* primer = va_arg(arguments, void*);
    // Has no initial value: each branch of the switch, default included, must assign it before the
    // return.
    int codi;
    // The option alone tells how many arguments follow and of what type, as nothing in a variable
    // list says so itself. A branch may read only what its option's callers pass.
    switch (option) {
    // Key and value, both pointers. For a connection attribute with key "program" and value "x",
    // primer already holds the pointer to "program" and the va_arg below yields the pointer to
    // "x". User data goes the same way, its value being whatever pointer the caller stored.
    case MYSQL_OPT_CONNECT_ATTR_ADD:
    case MARIADB_OPT_USERDATA:
        codi = real(mysql, option, primer, va_arg(arguments, void*));
        break;
    // The second argument is a length here, so it is read as size_t and not as a pointer: va_arg
    // must name the type that was passed. A header of 28 bytes arrives as primer pointing to its
    // first byte and 28 as the length. Callers must pass a real size_t, since a plain int literal
    // has another width on 64-bit systems.
    case MARIADB_OPT_PROXY_HEADER:
        codi = real(mysql, option, primer, va_arg(arguments, size_t));
        break;
    // Options with the single pointer, or the null one in its place. An option that takes a second
    // argument needs a case of its own above: if it came through here, that argument would be
    // dropped and the library would read one that was never passed.
    default:
        codi = real(mysql, option, primer);
        break;
    }
    // Every va_start needs its va_end in the same function, which is why the branches break and
    // leave their result in codi instead of returning it directly.
    va_end(arguments);
    // The library's result goes back unchanged, so callers see the same success or error code as
    // from a direct call.
    return codi;
}

// ---- SQLite

TAXORA_DIFERIDA(Sqlite, int, sqlite3_open_v2, (const char* filename, sqlite3** ppDb, int flags, const char* zVfs),
                (filename, ppDb, flags, zVfs))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_close_v2, (sqlite3* db), (db))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_extended_result_codes, (sqlite3* db, int onoff), (db, onoff))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_exec,
                (sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* arg,
                 char** errmsg),
                (db, sql, callback, arg, errmsg))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_get_autocommit, (sqlite3* db), (db))
TAXORA_DIFERIDA(Sqlite, sqlite3_int64, sqlite3_total_changes64, (sqlite3* db), (db))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_extended_errcode, (sqlite3* db), (db))
TAXORA_DIFERIDA(Sqlite, const char*, sqlite3_errmsg, (sqlite3* db), (db))
TAXORA_DIFERIDA(Sqlite, const char*, sqlite3_errstr, (int codi), (codi))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_prepare_v2,
                (sqlite3* db, const char* zSql, int nByte, sqlite3_stmt** ppStmt, const char** pzTail),
                (db, zSql, nByte, ppStmt, pzTail))
TAXORA_DIFERIDA(Sqlite, sqlite3*, sqlite3_db_handle, (sqlite3_stmt* stmt), (stmt))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_parameter_count, (sqlite3_stmt* stmt), (stmt))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_null, (sqlite3_stmt* stmt, int i), (stmt, i))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_int, (sqlite3_stmt* stmt, int i, int valor), (stmt, i, valor))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_int64, (sqlite3_stmt* stmt, int i, sqlite3_int64 valor), (stmt, i, valor))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_double, (sqlite3_stmt* stmt, int i, double valor), (stmt, i, valor))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_text64,
                (sqlite3_stmt* stmt, int i, const char* text, sqlite3_uint64 mida, void (*allibera)(void*),
                 unsigned char encoding),
                (stmt, i, text, mida, allibera, encoding))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_bind_blob64,
                (sqlite3_stmt* stmt, int i, const void* dades, sqlite3_uint64 mida, void (*allibera)(void*)),
                (stmt, i, dades, mida, allibera))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_step, (sqlite3_stmt* stmt), (stmt))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_column_count, (sqlite3_stmt* stmt), (stmt))
TAXORA_DIFERIDA(Sqlite, const char*, sqlite3_column_name, (sqlite3_stmt* stmt, int N), (stmt, N))
TAXORA_DIFERIDA(Sqlite, const char*, sqlite3_column_decltype, (sqlite3_stmt* stmt, int N), (stmt, N))
TAXORA_DIFERIDA(Sqlite, const char*, sqlite3_column_table_name, (sqlite3_stmt* stmt, int N), (stmt, N))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_column_type, (sqlite3_stmt* stmt, int iCol), (stmt, iCol))
TAXORA_DIFERIDA(Sqlite, sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt* stmt, int iCol), (stmt, iCol))
TAXORA_DIFERIDA(Sqlite, double, sqlite3_column_double, (sqlite3_stmt* stmt, int iCol), (stmt, iCol))
TAXORA_DIFERIDA(Sqlite, const unsigned char*, sqlite3_column_text, (sqlite3_stmt* stmt, int iCol), (stmt, iCol))
TAXORA_DIFERIDA(Sqlite, const void*, sqlite3_column_blob, (sqlite3_stmt* stmt, int iCol), (stmt, iCol))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_column_bytes, (sqlite3_stmt* stmt, int iCol), (stmt, iCol))
TAXORA_DIFERIDA(Sqlite, int, sqlite3_finalize, (sqlite3_stmt* stmt), (stmt))
