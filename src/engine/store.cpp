#include "engine/store.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/release_with.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, ReleaseWith<sqlite3_finalize>>;

// For another copy of the app that is flushing the same store.
constexpr int lockWaitMilliseconds = 1000;

// What the `kind` column holds.
enum Kind { boolKind, intKind, textKind };

// The files that the database keeps beside its own, under its name with these endings.
constexpr std::initializer_list<const char*> companions = {"-wal", "-shm", "-journal"};
constexpr const char* journal = "-journal";
// Where a journal is kept while the database is opened, which reads it in and deletes it.
constexpr const char* journalWhileOpening = "-journal.opening";

constexpr const char* setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                              "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, kind, value) WITHOUT ROWID";

// Null when the text does not fit the database; stepping that fails in turn.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

Store::Value valueOf(const Statement& row) {
    switch (sqlite3_column_int(row.get(), 1)) {
    case boolKind: return sqlite3_column_int(row.get(), 2) != 0;
    case intKind: return sqlite3_column_int(row.get(), 2);
    default: return textAt(row, 2);
    }
}

bool write(sqlite3* database, const std::string& key, const Store::Value& value) {
    const Statement row = prepare(database, "REPLACE INTO entries (key, kind, value) VALUES (?, ?, ?)");
    sqlite3_bind_text64(row.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(row.get(), 2, textKind);
        sqlite3_bind_text64(row.get(), 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else {
        const auto* flag = std::get_if<bool>(&value);
        sqlite3_bind_int(row.get(), 2, flag ? boolKind : intKind);
        sqlite3_bind_int(row.get(), 3, flag ? *flag : std::get<int>(value));
    }
    return sqlite3_step(row.get()) == SQLITE_DONE;
}

// A new file for the database is private from the start, and the database gives its mode to those it makes beside it.
void makeNewFilePrivate(const fs::path& file) {
    const int descriptor =
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(privateFile));
    if (descriptor >= 0) close(descriptor);
}

// Once the database is known to be sound, its files are the store's, and those that an earlier version left open are
// made private; what stands there is not opened, for closing it would drop the locks that the connection holds.
void makeOwnFilesPrivate(const fs::path& file) {
    makeFilePrivate(file);
    for (const char* companion : companions)
        makeFilePrivate(file.string() + companion);
}

// How the files that the database makes begin, those whose contents matter.
constexpr std::array<std::pair<const char*, std::string_view>, 3> headers{{
    {"", {"SQLite format 3\0", 16}},
    {"-wal", "\x37\x7f\x06"},
    {"-journal", "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7"},
}};

// Setting aside is a rename alone: what stood in the store's way keeps its mode, and a folder all it holds. Only a copy
// of a database and of its journals that an earlier version set aside as it was is made private, told by how it
// begins; a file of someone else's, such as a text, is left as it is.
void makeCopiesOfDatabasesPrivate(const fs::path& file) {
    const std::string firstFree = nameToSetAside(file, companions);
    for (int number = 1;; ++number) {
        const std::string aside = file.string() + ".damaged-" + std::to_string(number);
        if (aside == firstFree) break;
        for (const auto& [ending, header] : headers)
            makePrivateIfItBegins(aside + ending, header);
    }
}

// The folder's own path, so that a database which is opened without following links is still found in a folder that
// the player reaches through one.
fs::path withoutLinksOnTheWay(const fs::path& file) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    const fs::path folder = fs::canonical(absolute.parent_path(), error);
    return error ? absolute : folder / file.filename();
}

template <class T>
T read(const std::map<std::string, Store::Value>& entries, const std::string& key, const T& fallback) {
    const auto entry = entries.find(key);
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

void Store::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Store::Store(std::filesystem::path storeFile) : file(std::move(storeFile)) {
    open();
}

Store::~Store() = default;

void Store::open() {
    setAsideWhatBlocks();
    // Before the database is opened: no file that it holds open may be opened and closed again.
    makeCopiesOfDatabasesPrivate(file);
    int result = load();
    if ((result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) &&
        setAside("", "was damaged")) {
        result = load();
    }
    std::error_code ignored;
    fs::remove(file.string() + journalWhileOpening, ignored);
    if (result == SQLITE_OK) return;
    logWarning("cannot open the store ", file.string(), ": ", sqlite3_errstr(result));
    database.reset();
}

// Every flush would fail for it and leave the store in memory only. The database beside a blocked companion is kept:
// it holds what was committed up to its last checkpoint, and its journal and index are made anew.
void Store::setAsideWhatBlocks() {
    if (blocksAFile(file)) {
        setAside("", "cannot be opened where it lies");
        return;
    }
    for (const char* companion : companions) {
        if (blocksAFile(file.string() + companion)) setAside(companion, "cannot be opened where it lies");
    }
}

int Store::load() {
    makeNewFilePrivate(file);
    // A second name keeps the journal until the database is known to be sound.
    std::error_code ignored;
    fs::remove(file.string() + journalWhileOpening, ignored);
    if (isTaken(file.string() + journal))
        link((file.string() + journal).c_str(), (file.string() + journalWhileOpening).c_str());
    sqlite3* connection = nullptr;
    // Absolute, for SQLite would read a path that starts with "file:" as an address with options.
    int result = sqlite3_open_v2(withoutLinksOnTheWay(file).c_str(), &connection,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    database.reset(connection);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(connection, lockWaitMilliseconds);
    // Until the file is known to be sound, closing must not fold the journal into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (result = execute(connection, setUp); result != SQLITE_OK) return result;

    const Statement check = prepare(connection, "PRAGMA quick_check(1)");
    const Statement rows = prepare(connection, "SELECT key, kind, value FROM entries");
    if (!rows) return sqlite3_errcode(connection);
    if (result = sqlite3_step(check.get()); result != SQLITE_ROW) return result;
    if (textAt(check, 0) != "ok") return SQLITE_CORRUPT;

    // What was set while the file could not be opened is newer than what it holds.
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        entries.try_emplace(textAt(rows, 0), valueOf(rows));
    if (result != SQLITE_DONE) return result;
    makeOwnFilesPrivate(file);
    return sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool Store::setAside(const std::string& ending, const char* what) {
    database.reset();
    const std::string aside = nameToSetAside(file, companions);
    std::error_code error;
    fs::rename(file.string() + ending, aside + ending, error);
    if (error) return false;
    // A journal left beside a new database would be read into it.
    if (ending.empty()) {
        for (const char* companion : companions)
            fs::rename(file.string() + companion, aside + companion, error);
        // The journal that the damaged database read in and deleted is its last trace of what it held.
        if (!isTaken(aside + journal)) fs::rename(file.string() + journalWhileOpening, aside + journal, error);
    }
    logWarning(ending.empty() ? "the store" : "the store's " + ending.substr(1), " ", what, ", and is set aside as ",
               aside + ending);
    return true;
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return read(entries, key, fallback);
}

int Store::getInt(const std::string& key, int fallback) const {
    return read(entries, key, fallback);
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    return read(entries, key, fallback);
}

void Store::set(const std::string& key, Value value) {
    const auto entry = entries.find(key);
    if (entry != entries.end() && entry->second == value) return;
    entries[key] = std::move(value);
    changed.insert(key);
}

void Store::flush() {
    if (changed.empty()) return;
    if (!database) open();
    if (!database) return;
    if (writeChanges()) return changed.clear();
    logWarning("cannot write the store ", file.string(), ": ", sqlite3_errmsg(database.get()));
    execute(database.get(), "ROLLBACK");
}

bool Store::writeChanges() {
    if (execute(database.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    for (const std::string& key : changed) {
        if (!write(database.get(), key, entries.at(key))) return false;
    }
    return execute(database.get(), "COMMIT") == SQLITE_OK;
}

} // namespace engine
