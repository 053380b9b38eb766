#pragma once

#include "support/test_server.h"

#include <sha2.h>

inline constexpr const char* packManifestPath = "/pack/project.manifest";

// Makes the server offer a resource pack of these paths and bytes in place of its own.
inline void offerPack(TestServer& server, const std::string& version, const std::map<std::string, std::string>& files) {
    std::string entries;
    for (const auto& [path, bytes] : files) {
        char digest[SHA256_DIGEST_STRING_LENGTH];
        SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
        if (!entries.empty()) entries += ",";
        entries += R"({"path": ")" + path + R"(", "sha256": ")" + digest + R"("})";
        server.answer("/pack/" + path, bytes);
    }
    server.answer(packManifestPath, R"({"version": ")" + version + R"(", "files": [)" + entries + "]}");
}
