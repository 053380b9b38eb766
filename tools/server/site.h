#pragma once

#include "server/data_service.h"

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

// "server-files/" beside the running program, where the build puts them.
std::filesystem::path defaultFilesFolder();

// The decoded pairs of a request's query and form.
Fields fieldsOf(const httplib::Request& request);

// All of the app's servers under one origin. Any thread may call it.
//
//   POST /KIND                     the data server
//   GET  /more/...                 the other-apps list
//   GET  /pack/project.manifest    the list of what lies in public/pack/
//   GET  anything else             that file of public/: pictures, the resource pack, the privacy page
class Site {
public:
    // Throws std::runtime_error when the database or the files cannot be used.
    Site(const std::string& databaseFile, const std::filesystem::path& filesFolder);

    void serve(const httplib::Request& request, httplib::Response& response);

    DataService data;

private:
    std::optional<std::string> fetch(const std::filesystem::path& path) const;
    std::string packManifest() const;

    std::filesystem::path files;
};

} // namespace server
