#include "net/network_tool.h"

#include "app/globals.h"
#include "app/settings.h"
#include "app/store_keys.h"
#include "engine/log.h"
#include "engine/store.h"

#include <ctime>
#include <sstream>

NetworkTool::NetworkTool() {
    PROJECT_IP_DATA = settings::dataServer;
    PROJECT_IP_RES = settings::resourceServer;
    PROJECT_NAME = "rk117";
    APPLE_ID = settings::storeId;
    APPLE_NAME = "The corvane";
    EMAIL_ADDRESS = settings::contactAddress;
    APPLE_BUNDLE_ID = settings::bundleId;
    LIBRARY_DAMAIN_NAME = settings::libraryDomain;

    dataServerUrl = PROJECT_IP_DATA;
    resServerUrl = PROJECT_IP_RES;
    projectCode = PROJECT_NAME;

    configure(UpdateUserRequest, "UpdateUser", answerBound::listBytes);
    configure(SetUserNameRequest, "SetUserName");
    configure(SetEmailRequest, "SetEmail");
    configure(CheckResVersionRequest, "CheckResVersion");
    configure(GetNewsRequest, "GetNews", answerBound::listBytes);
    configure(RecordProgressRequest, "RecordProgress");
    configure(TransferCodeRequest, "TransferCode");
    configure(TransferDataRequest, "TransferData", answerBound::listBytes);
    configure(GetCharacterRequest, "GetCharacter");
    configure(InvitationRecordRequest, "InvitationRecord");
    configure(GetInvitationRequest, "GetInvitation");
    configure(ChapterPriceRequest, "ChapterPrice", answerBound::listBytes);
    configure(UnlockRequest, "Unlock");
    configure(StepsRequest, "Steps");
}

void NetworkTool::configure(RequestRoute& record, const std::string& kind, std::size_t largestAnswer) const {
    record.url = dataServerUrl + kind;
    record.largestAnswer = largestAnswer;
    record.method = "post";
    record.tag = "TAG_" + kind;
    record.state = RequestState::no;
}

std::string NetworkTool::deCodeJsonValueToString(const json::Value& value) {
    if (value.IsString()) return {value.GetString(), value.GetStringLength()};
    if (value.IsInt()) return intToString(value.GetInt());
    return "null";
}

std::string NetworkTool::deCodeJsonValueToChar(const json::Value& value) {
    if (value.IsBool()) return "";
    if (value.IsArray()) return "kArrayType";
    if (value.IsObject()) return "kObjectType";
    return deCodeJsonValueToString(value);
}

std::string NetworkTool::intToString(std::uint32_t number) {
    return std::to_string(number);
}

int NetworkTool::stringToint(const std::string& text) {
    int number = 0;
    std::istringstream(text) >> number;
    return number;
}

std::unique_ptr<char[]> NetworkTool::stringToChar(const std::string& text) {
    auto characters = std::make_unique<char[]>(text.size() + 1);
    text.copy(characters.get(), text.size());
    return characters;
}

std::string NetworkTool::charToStrng(const char* characters) {
    return characters;
}

void NetworkTool::setSteps(int step) {
    UserInfo.steps = intToString(step);
}

int NetworkTool::getcurrTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    const int date = year * 10000 + month * 100 + local.tm_mday;
    engine::logInfo("year = ", year);
    engine::logInfo(date);

    engine::Store& store = engine::store();
    if (!store.getBool(key::notFirstOpen)) {
        store.setInt(key::firstOpenYear, year);
        store.setInt(key::firstOpenMonth, month);
        store.setInt(key::firstOpenDay, local.tm_mday);
        store.flush();
    }
    return date;
}
