#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

// Named texts: the pairs of a form, or the columns of a row.
using Fields = std::map<std::string, std::string>;

// An SQLite file, made if absent. Every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const std::string& file);

    // Runs statements that take no values and give no rows.
    void runScript(const char* sql);
    // Runs one statement with `values` in place of its "?"s, and returns its rows. NULL reads as the empty text.
    std::vector<Fields> run(const char* sql, const std::vector<std::string>& values = {});

private:
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace server
