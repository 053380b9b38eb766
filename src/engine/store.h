#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The persistent key-value store. Changes live in memory until a flush, which is atomic and durable, and free when
// nothing changed. A key that is absent, or holds another type, reads as the fallback.
class Store {
public:
    using Value = std::variant<bool, int, std::string>;

    // In the writable folder.
    static constexpr const char* fileName = "store.db";

    // A damaged file is set aside and the store starts empty; so is anything that stands in its place and cannot be
    // opened, such as a folder. The file is private to the app.
    explicit Store(std::filesystem::path file);
    ~Store();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    // A failed write is logged and keeps the old contents; the next flush tries again.
    void flush();
    bool isFlushed() const { return changed.empty(); }
    const std::map<std::string, Value>& values() const { return entries; }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void set(const std::string& key, Value value);
    void open();
    int load();
    void setAsideWhatBlocks();
    // Moves what lies at the store's name with that ending to the first name that is free for the store and its
    // companions. The store's own file, with no ending, takes its companions along.
    bool setAside(const std::string& ending, const char* what);
    bool writeChanges();

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Close> database;
    std::map<std::string, Value> entries;
    std::set<std::string> changed;
};

Store& store();

} // namespace engine
