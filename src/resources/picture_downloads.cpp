// The downloads of single pictures by ResManager.

#include "app/globals.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "resources/file_names.h"
#include "resources/res_manager.h"

using engine::HttpResponse;
using engine::logInfo;
using engine::logWarning;

namespace {

constexpr const char* placeholderPicture = "touming.png";
constexpr long statusOk = 200;

// Head pictures lie in "ui/" on tablets too.
std::string headPicFile(const std::string& name) {
    // No separator is added before "ui/", so SYSTEM_LANGUAGE has to end in "/".
    return engine::files().writablePath() + SYSTEM_LANGUAGE + "ui/" + name;
}

std::string newsPicFile(const std::string& name) {
    return engine::files().writablePath() + SYSTEM_LANGUAGE + "news/" + name;
}

// Nothing when the path ends in no name that a picture could be stored under.
std::optional<std::string> pictureName(const std::string& path) {
    const std::string name = fileNameOf(path);
    // Logs the length of the part before the name: "a/b/pic.png" has 11 characters and "pic.png"
    // 7, which gives 3. When the name is the whole path, the unsigned subtraction would wrap
    // around, hence the test.
    if (name.size() < path.size()) logInfo(path.size() - name.size() - 1);
    if (engine::staysInFolder(name)) return name;
    logWarning("ResManager : no file for the picture \"", path, "\"");
    return std::nullopt;
}

// True says that an answer arrived, not that it holds a picture: both callers compare the status
// with statusOk themselves.
bool wasTransferred(const HttpResponse& response) {
    if (!response.tag.empty()) logInfo(response.tag, " completed");
    if (response.transferred) return true;
    logInfo("response failed");
    logInfo("error buffer: ", response.error);
    return false;
}

} // namespace

// An unusable name or a file already stored ends the fetch before this returns. Otherwise the
// response ends it, except after a failed transfer: then the state stays as it was and no name is
// added, so a caller that polls needs a time limit of its own.
void ResManager::DownloadHeadPic(const std::string& base, const std::string& path) {
    // Set before the early returns, so that a late answer for the previous path is dropped even
    // when this picture needs no request.
    headPicPath = path;
    const auto name = pictureName(path);
    if (!name) return finishHeadPic(placeholderPicture);
    if (engine::files().exists(headPicFile(*name))) {
        logInfo("文件存在");
        return finishHeadPic(*name);
    }
    // The answer to an earlier request that its caller gave up on must not be stored under this picture's name.
    const auto onResponse = [this, path](const HttpResponse& response) {
        if (path == headPicPath) onDownloadHeadPicEnd(response);
    };
    engine::http().send({.url = base + path, .tag = "POST", .onResponse = onResponse});
}

void ResManager::onDownloadHeadPicEnd(const HttpResponse& response) {
    if (!wasTransferred(response)) return;
    // Equals the name that pictureName accepted, because the response handler lets through only an
    // answer whose path is still headPicPath.
    const std::string name = fileNameOf(headPicPath);
    logInfo(headPicFile(name));
    // The body of any other status is not stored: a file under this name would pass the exists
    // test next time and be taken for the picture.
    if (response.status != statusOk) {
        logInfo("存入本地图片名");
        return finishHeadPic(placeholderPicture);
    }
    if (!engine::writeFile(headPicFile(name), response.body)) {
        logWarning("头像写入失败");
        return finishHeadPic(placeholderPicture);
    }
    logInfo("头像写入成功");
    logInfo("存入下载图片名");
    finishHeadPic(name);
}

// Adds one entry for each fetch that ends, repeated names included, so the list grows with every
// call. The name goes in before the state changes, so whoever sees "YES" finds it there.
void ResManager::finishHeadPic(const std::string& name) {
    downloadPicResSqu.push_back(name);
    downloadHeadState = RequestState::yes;
}

// Works like DownloadHeadPic but keeps no list and has no placeholder: an unusable name just
// counts as ended.
void ResManager::DownloadNewsRes(const std::string& base, const std::string& path) {
    newsPicPath = path;
    const auto name = pictureName(path);
    if (!name) return setDownloadNewsState(RequestState::yes);
    if (engine::files().exists(newsPicFile(*name))) {
        logInfo(*name, "文件存在,取消请求");
        return setDownloadNewsState(RequestState::yes);
    }
    const auto onResponse = [this, path](const HttpResponse& response) {
        if (path == newsPicPath) onNewsResLoadEnd(response);
    };
    engine::http().send({.url = base + path, .tag = "POST Binary test", .onResponse = onResponse});
    logInfo(*name, "文件请求完成");
}

void ResManager::onNewsResLoadEnd(const HttpResponse& response) {
    logInfo("进入文件写入");
    // Unlike with a head picture, a wrong status leaves the state as it was, just as a failed
    // transfer does, and the caller's wait goes on.
    if (response.status != statusOk) return logInfo("返回代码错误");
    if (!wasTransferred(response)) return;

    const std::string name = fileNameOf(newsPicPath);
    logInfo(newsPicFile(name));
    logInfo(name, "正在写入");
    if (engine::writeFile(newsPicFile(name), response.body)) {
        logInfo(name, "头像写入成功");
    } else {
        logWarning(name, "头像写入失败");
    }
    // Set after a failed write too, so the caller can move on to its next picture.
    downloadNewsState = RequestState::yes;
    logInfo(name, "写入结束");
}
