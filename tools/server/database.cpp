/*
 * Wraps one SQLite connection so that each call either completes or throws. run() prepares, binds,
 * steps through the rows and finalizes on every path; check() turns a failed status into an
 * exception with the connection's latest message, so it has to follow the call it judges directly.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

namespace {

// Two launches of the app may each have started a server on the same file.
constexpr int lockWaitMilliseconds = 2000;

Fields currentRow(sqlite3_stmt* statement) {
    Fields row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // NULL comes back as a null pointer with a length of 0, which assigns the empty text.
        const auto* text = sqlite3_column_text(statement, column);
        row[sqlite3_column_name(statement, column)].assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets the message be read from it and still closes it when the check throws.
    connection.reset(opened);
    check(status == SQLITE_OK);
    sqlite3_busy_timeout(opened, lockWaitMilliseconds);
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Fields> Database::run(const char* sql, const std::vector<std::string>& values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int place = 1; const std::string& value : values) {
        const int length = static_cast<int>(value.size());
        // SQLITE_STATIC means that the text is not copied: `values` must stay unchanged until the
        // statement is finalized, which happens as run() ends. Places count from 1.
        check(sqlite3_bind_text(statement, place++, value.data(), length, SQLITE_STATIC) == SQLITE_OK);
    }

    std::vector<Fields> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement))
        rows.push_back(currentRow(statement));
    check(status == SQLITE_DONE);
    return rows;
}

void Database::check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection.get()));
}

} // namespace server
