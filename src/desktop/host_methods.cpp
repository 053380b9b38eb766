/*
 * Registers the static Java methods of the host with bodies that work on a desktop. Each goes in
 * under a class, a name and a signature built from its number of text parameters; queries return
 * text and commands return an empty one. Alerts and addresses to open go through the effects
 * passed in, while the other methods ask the system, compute a digest or hide the keyboard.
 */
#include "desktop/host_methods.h"

#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/text_input.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <md5.h>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace desktop {
namespace {

using engine::encodeForAddress;
using Arguments = engine::Host::Arguments;

constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::size_t deviceNumberLength = 32;

std::string deviceModel() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "Desktop" : model;
}

std::string systemVersion() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release;
}

// What a plain file at that place begins with; nothing is followed, and nothing can make the read wait.
std::string readNumber(const std::string& file) {
    std::string number(deviceNumberLength, '\0');
    // A link fails to open here, and a pipe without a writer opens at once instead of blocking.
    // The type is checked on the open descriptor, so the file checked is the file read.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    const ssize_t length = descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                               ? read(descriptor, number.data(), number.size())
                               : 0;
    if (descriptor >= 0) close(descriptor);
    // A failed read gives -1, which becomes an empty number and not a huge size.
    number.resize(std::max<ssize_t>(length, 0));
    return number;
}

// Random, so that it tells installations apart and nothing about the machine. What stands in the number's place
// and is no file, which it could not be written to, is set aside, so that the number made now is kept.
std::string deviceNumber() {
    const std::string file = engine::files().writablePath() + engine::deviceNumberFile;
    if (engine::blocksAFile(file)) {
        const std::string aside = engine::nameToSetAside(file);
        std::error_code error;
        std::filesystem::rename(file, aside, error);
        if (!error) engine::logWarning(file, " is no file, and is set aside as ", aside);
    }
    engine::makeFilePrivate(file);
    std::string number = readNumber(file);
    // Takes exactly 32 lowercase hex digits. A missing, short or altered file fails this test and
    // gets a new number; bytes after the first 32 are not looked at.
    if (number.size() == deviceNumberLength && number.find_first_not_of(hexDigits) == std::string::npos) return number;

    std::random_device random;
    number.resize(deviceNumberLength);
    for (char& digit : number)
        digit = hexDigits[random() % hexDigits.size()];
    // When the write fails the caller still gets a number, but the next call finds none stored and
    // makes a different one.
    if (!engine::writeFile(file, number)) engine::logWarning("cannot write ", file);
    return number;
}

std::string md5(const std::string& text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest.data());
}

// The search goes on behind the inserted text. Without that step, replacing "%0A" by "%0D%0A"
// would find its own result again and never end. For the same reason from must not be empty.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Line breaks in a mailto body are written as CR LF, so "a", a line feed and "b" end up as
// "a%0D%0Ab". The @ of the recipient is put back after encoding.
std::string mailAddress(const std::string& subject, const std::string& recipient, const std::string& body) {
    return "mailto:" + replaceAll(encodeForAddress(recipient), "%40", "@") + "?subject=" + encodeForAddress(subject) +
           "&body=" + replaceAll(encodeForAddress(body), "%0A", "%0D%0A");
}

// Builds a JNI method signature: two texts and the result "V" give
// "(Ljava/lang/String;Ljava/lang/String;)V".
std::string signature(int texts, const char* result) {
    std::string parameters;
    for (int i = 0; i < texts; ++i)
        parameters += "Ljava/lang/String;";
    return "(" + parameters + ")" + result;
}

void defineQuery(const char* className, const char* name, int texts, engine::Host::Body body) {
    engine::host().define({className, name, signature(texts, "Ljava/lang/String;")}, std::move(body));
}

// Wraps a body without a result, since the host expects text from every method it is given.
void defineCommand(const char* className, const char* name, int texts, std::function<void(const Arguments&)> body) {
    engine::host().define({className, name, signature(texts, "V")},
                          [body = std::move(body)](const Arguments& arguments) {
                              body(arguments);
                              return "";
                          });
}

} // namespace

// The lambdas copy the effects, because they stay registered after this call returns and the
// reference may be gone by then.
void defineHostMethods(const HostEffects& effects) {
    const auto titledAlert = [effects](const Arguments& texts) { effects.showAlert(texts[0], texts[1]); };
    const auto shareThrough = [effects](const char* address) {
        // Of the three texts the first alone is shared. The answer is "opened" whether or not an
        // opener could be started. The captured address is a string literal, so the bare pointer
        // stays valid.
        return [effects, address](const Arguments& texts) {
            effects.openAddress(address + encodeForAddress(texts[0]));
            return "opened";
        };
    };

    const char* application = engine::hostApplicationClass;
    defineQuery(application, "getEquipmentDevice", 0, [](const Arguments&) { return deviceModel(); });
    defineQuery(application, "getEquipmentDevice_On", 0, [](const Arguments&) { return deviceNumber(); });
    defineQuery(application, "getEquipmentOS", 0, [](const Arguments&) { return systemVersion(); });
    defineQuery(application, "md5", 1, [](const Arguments& texts) { return md5(texts[0]); });
    defineCommand(application, "sendEmail", 3, [effects](const Arguments& texts) {
        effects.openAddress(mailAddress(texts[0], texts[1], texts[2]));
    });
    defineCommand(application, "SystemPopu", 1, [effects](const Arguments& texts) { effects.showAlert("", texts[0]); });
    defineCommand(application, "SystemPopuAndTitle", 2, titledAlert);

    const char* activity = engine::hostActivityClass;
    defineQuery(activity, "shareFacebook", 3, shareThrough("https://www.facebook.com/sharer/sharer.php?quote="));
    defineQuery(activity, "shareTwitter", 3, shareThrough("https://twitter.com/intent/tweet?text="));
    defineCommand(activity, "showMessageOfWebView", 2, titledAlert);
    defineCommand(activity, "hindkeybraod", 0, [](const Arguments&) { engine::keyboard().hide(); });
}

// The address travels as one argument of its own, so its characters get no special meaning. The
// local strings exist because the argument list needs writable text, and it must end with a null
// pointer.
void openWithDesktop(const std::string& address) {
    std::string program = "xdg-open", argument = address;
    const std::array<char*, 3> command{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, command[0], nullptr, nullptr, command.data(), environ)) {
        engine::logWarning("cannot run ", program, ": ", std::strerror(error));
        return;
    }
    // Somebody has to collect the ended child, or it would remain as a zombie process; a thread
    // does it so that the game does not wait. The process id is copied, as this function returns
    // first.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
}

} // namespace desktop
