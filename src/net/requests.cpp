// The request operations of NetworkTool, their key and their transport.

#include "app/globals.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"

using engine::logInfo;

namespace {

constexpr const char* libraryDataTag = "TAG_LibraryData";

std::string lowerCase(std::string text) {
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    return text;
}

// The bytes by which a value could add pairs to a body or be read as another. All others go as they are.
bool disturbsForm(unsigned char byte) {
    return byte == '&' || byte == '=' || byte == '%' || byte == '+' || byte < 0x20 || byte == 0x7f;
}

} // namespace

void NetworkTool::requestUpdataUser() {
    // The packaged files stand in for the answer, so this body goes nowhere.
    signedBody(deviceForm("userid", UserInfo.userid));
    duqu();
}

void NetworkTool::requestSetUserName(const std::string& firstname, const std::string& lastname) {
    SetUserNameRequest.firstname = firstname;
    SetUserNameRequest.lastname = lastname;
    send(SetUserNameRequest, playerForm({{"firstname", firstname}, {"lastname", lastname}}));
}

void NetworkTool::requestSetEmail(const std::string& email) {
    identifyPlayer(SetEmailRequest);
    SetEmailRequest.email = email;
    send(SetEmailRequest, playerForm({{"email", email}}));
}

void NetworkTool::requestCheckResVersion() {
    CheckResVersionRequest.local_version = "0";
    send(CheckResVersionRequest, playerForm({{"local_version", CheckResVersionRequest.local_version}}));
}

void NetworkTool::requestGetNews() {
    GetNewsRequest.last_news_id = "0";
    send(GetNewsRequest, playerForm({{"last_news_id", GetNewsRequest.last_news_id}}));
}

void NetworkTool::requestRecordProgress(const std::string& chapter_id, const std::string& character_story_id,
                                        const std::string& line_id) {
    configure(RecordProgressRequest, "RecordProgress");
    identifyPlayer(RecordProgressRequest);
    const Form place{{"chapter_id", chapter_id}, {"character_story_id", character_story_id}, {"line_id", line_id}};
    send(RecordProgressRequest, playerForm({}, place));
}

void NetworkTool::requestTransferCode() {
    identifyPlayer(TransferCodeRequest);
    send(TransferCodeRequest, playerForm());
}

void NetworkTool::requestTransferData() {
    TransferDataRecord& record = TransferDataRequest;
    record.transfercode = TransferCodeRequest.transferCode;
    record.device = UserInfo.device;
    record.device_no = UserInfo.device_no;
    record.os = UserInfo.os;
    record.token = UserInfo.token;
    record.lan = UserInfo.lan;
    send(record, deviceForm("transfercode", record.transfercode));
}

void NetworkTool::requestGetInvitation() {
    identifyPlayer(GetInvitationRequest);
    send(GetInvitationRequest, playerForm());
}

void NetworkTool::requestInvitationRecord(const std::string& invitation_code) {
    identifyPlayer(InvitationRecordRequest);
    InvitationRecordRequest.invitation_code = invitation_code;
    send(InvitationRecordRequest, playerForm({{"invitation_code", invitation_code}}));
}

void NetworkTool::requestChapterPrice() {
    identifyPlayer(ChapterPriceRequest);
    send(ChapterPriceRequest, playerForm());
}

void NetworkTool::requestUnlock(const std::string& character_id, const std::string& chapter) {
    send(UnlockRequest, playerForm({}, {{"character_id", character_id}, {"chapter", chapter}}));
}

void NetworkTool::requestSteps(int steps) {
    send(StepsRequest, playerForm({}, {{"steps", intToString(steps)}}));
}

void NetworkTool::requestLibraryData(const std::string& domain, const std::string& bundleId) {
    using engine::encodeForAddress;
    LibraryDataRequest.state = RequestState::no;
    const std::size_t lastDot = bundleId.rfind('.');
    const std::string appName = lastDot == std::string::npos ? bundleId : bundleId.substr(lastDot + 1);
    const std::string path = "/more/" + encodeForAddress(appName) + "/en/" + encodeForAddress(UserInfo.device_no) + "/";
    const std::string query = "model=" + encodeForAddress(UserInfo.device) +
                              "&sysVer=" + encodeForAddress(UserInfo.os) +
                              "&bundleVer=1.0&bundleID=" + encodeForAddress(bundleId) + "&format=json";
    engine::http().send({.url = "http://" + domain + path + "?" + query,
                         .tag = libraryDataTag,
                         .largestBody = answerBound::listBytes,
                         .onResponse = [this](const auto& response) { onHttpRequestCompleted(response); }});
}

void NetworkTool::identifyPlayer(PlayerRecord& record) const {
    record.userid = UserInfo.userid;
    record.device_no = UserInfo.device_no;
}

// The pairs of most kinds, which differ in where their own pairs stand.
NetworkTool::Form NetworkTool::playerForm(const Form& beforeProject, const Form& afterLanguage) const {
    Form form{{"userid", UserInfo.userid}, {"device_no", UserInfo.device_no}};
    form.insert(form.end(), beforeProject.begin(), beforeProject.end());
    form.insert(form.end(), {{"project", projectCode}, {"lan", UserInfo.lan}});
    form.insert(form.end(), afterLanguage.begin(), afterLanguage.end());
    return form;
}

// The pairs of the kinds that introduce a device to the server.
NetworkTool::Form NetworkTool::deviceForm(const std::string& firstName, const std::string& firstValue) const {
    return {{firstName, firstValue}, {"device", UserInfo.device}, {"device_no", UserInfo.device_no},
            {"os", UserInfo.os},     {"token", UserInfo.token},   {"project", projectCode},
            {"lan", UserInfo.lan}};
}

// The key vouches for a request, so neither it nor its stages are logged.
void NetworkTool::getMd5ForThisProj() {
    const std::string identity = lowerCase(UserInfo.userid + UserInfo.device_no + UserInfo.lan + projectCode);
    const std::string firstStage = lowerCase(equipmentTool->md5(identity).substr(0, 16));
    requestKey = lowerCase(equipmentTool->md5(firstStage).substr(0, 32));
}

std::string NetworkTool::signedBody(const Form& form) {
    getMd5ForThisProj();
    std::string body;
    for (const auto& [name, value] : form)
        body += name + "=" + engine::percentEncode(value, disturbsForm) + "&";
    return body + "key=" + requestKey;
}

void NetworkTool::send(RequestRoute& record, const Form& form) {
    // An answer that came after its poll had given up must not pass for the answer to this request.
    record.state = RequestState::no;
    requestData(record.tag, record.url, signedBody(form), record.method, record.largestAnswer);
}

void NetworkTool::requestData(const std::string& tag, const std::string& url, const std::string& body,
                              const std::string& method, std::size_t largestAnswer) {
    const bool isPost = method == "post";
    if (isPost) logInfo("post ", url);
    engine::http().send({.url = url,
                         .method = isPost ? engine::HttpMethod::Post : engine::HttpMethod::Get,
                         .body = body,
                         .tag = tag,
                         .largestBody = largestAnswer,
                         .onResponse = [this](const auto& response) { onHttpRequestCompleted(response); }});
}

void NetworkTool::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.tag.empty()) logInfo(response.tag, " completed");
    logInfo("response code: ", response.status);
    if (!response.succeeded()) {
        logInfo("response failed");
        logInfo("error buffer: ", response.error);
        if (response.tag == libraryDataTag) failLibraryData();
        return;
    }

    logInfo("Http Test, dump data:");
    using Decoder = void (NetworkTool::*)(const std::string&);
    const std::map<std::string, Decoder> decoders{
        {UpdateUserRequest.tag, &NetworkTool::deCodeUpdataUser},
        {SetUserNameRequest.tag, &NetworkTool::deCodeSetUserName},
        {SetEmailRequest.tag, &NetworkTool::deCodeSetEmail},
        {CheckResVersionRequest.tag, &NetworkTool::deCodeCheckResVersion},
        {GetNewsRequest.tag, &NetworkTool::deCodeGetNews},
        {RecordProgressRequest.tag, &NetworkTool::deCodeRecordProgress},
        {TransferCodeRequest.tag, &NetworkTool::deCodeTransferCode},
        {TransferDataRequest.tag, &NetworkTool::deCodeTransferData},
        {GetInvitationRequest.tag, &NetworkTool::deCodeGetInvitation},
        {InvitationRecordRequest.tag, &NetworkTool::deCodeInvitationRecord},
        {ChapterPriceRequest.tag, &NetworkTool::deCodeChapterPrice},
        {libraryDataTag, &NetworkTool::deCodeLibraryData},
        {UnlockRequest.tag, &NetworkTool::deCodeUnlockData},
    };
    if (const auto found = decoders.find(response.tag); found != decoders.end()) (this->*found->second)(response.body);
}

void NetworkTool::failLibraryData() {
    LibraryDataRequest.state = RequestState::error;
    equipmentTool->SystemPopuAndTitle("Library", "Coming Soon!");
}
