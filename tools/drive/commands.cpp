/*
 * Turns one line of text into a call on the session, the director, the keyboard or the store, and
 * what came of it into one JSON object. The word before the first blank picks an entry from one of
 * two tables, and an entry that takes arguments deals with the rest of the line itself. A refusal
 * is thrown as BadCommand and becomes the "error" member of the same reply, so a bad command still
 * gets its object.
 */
#include "drive/commands.h"

#include "drive/scenes.h"
#include "engine/director.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "engine/text_input.h"

#include <rapidjson/writer.h>

#include <cmath>
#include <map>
#include <sstream>

namespace drive {
namespace {

using engine::director;
using engine::Vec2;

// Thrown for a command that cannot be carried out. runCommand catches this type alone, so any
// other exception passes through to its caller.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One JSON object, written member by member.
class Reply {
public:
    // Opens the object that finish closes, so finish has to be called last and just once.
    Reply() { writer.StartObject(); }

    template <class T>
    void add(const std::string& name, const T& value) {
        write(name);
        write(value);
    }
    void addObject(const std::string& name, auto addMembers) {
        write(name);
        writeObject(addMembers);
    }
    // An array with an object for each item.
    void addObjects(const std::string& name, const auto& items, auto addMembers) {
        write(name);
        writer.StartArray();
        for (const auto& item : items)
            writeObject([&] { addMembers(*this, item); });
        writer.EndArray();
    }
    std::string finish() {
        writer.EndObject();
        return buffer.GetString();
    }

private:
    // Names pass through here too. A bare literal given to add as a value would choose the bool
    // overload, since a pointer converts to bool in preference to std::string, and "all" would be
    // written as true; hence the std::string around such values.
    void write(const std::string& text) { writer.String(engine::validUtf8(text)); }
    void write(bool flag) { writer.Bool(flag); }
    void write(int number) { writer.Int(number); }
    // Rounds to hundredths: 12.346 becomes 1234.6, then 1235, then 12.35.
    void write(float number) { writer.Double(std::round(number * 100.0) / 100); }
    void write(engine::Rect box) { write(std::vector{box.x, box.y, box.width, box.height}); }
    template <class T>
    void write(const std::vector<T>& values) {
        writer.StartArray();
        for (const T& value : values)
            write(value);
        writer.EndArray();
    }
    void writeObject(auto addMembers) {
        writer.StartObject();
        addMembers();
        writer.EndObject();
    }

    // The writer keeps a pointer to this buffer, so the buffer is declared first and outlives it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

// Reads exactly these values from the text.
bool scan(const std::string& text, auto&... values) {
    std::istringstream words(text);
    std::string surplus;
    // The second read must fail, which refuses leftovers: for two numbers "10 20 " passes, while
    // "10" and "10 20 30" do not.
    return (words >> ... >> values) && !(words >> surplus);
}

Vec2 pointIn(const std::string& text) {
    Vec2 point;
    if (!scan(text, point.x, point.y) || std::hypot(point.x, point.y) > 1e6f) throw BadCommand("expected X and Y");
    return point;
}

// Zero is allowed. "2.5" is refused, since the int takes the 2 and ".5" is left over.
int countIn(const std::string& text) {
    int count = 0;
    if (!scan(text, count) || count < 0) throw BadCommand("expected a number of frames");
    return count;
}

std::string nameIn(const std::string& text) {
    std::string name;
    if (!scan(text, name)) throw BadCommand("expected a name");
    return name;
}

void describeSight(Reply& reply, const Sight& sight) {
    reply.add(sight.text ? "text" : "picture", sight.text.value_or(sight.picture));
    reply.add("box", sight.box);
    reply.add("seen", sight.seen);
    if (sight.isEnabledButton) reply.add("button", true);
}

void describeEvent(Reply& reply, const Event& event) {
    switch (event.kind) {
    case Event::Kind::Play:
        reply.add("play", event.name);
        reply.add("loop", event.loops);
        break;
    case Event::Kind::StopAll: reply.add("stop", std::string("all")); break;
    case Event::Kind::Missing: reply.add("missing", event.name); break;
    case Event::Kind::HostCall:
        reply.add("host", event.name);
        reply.add("args", event.arguments);
        break;
    case Event::Kind::Exit: reply.add("exit", true); break;
    }
}

void describeStore(Reply& reply) {
    reply.addObject("store", [&] {
        for (const auto& entry : engine::store().values())
            std::visit([&](const auto& value) { reply.add(entry.first, value); }, entry.second);
    });
}

void describeScene(Reply& reply, const Session& session) {
    reply.add("scene", session.sceneName());
    reply.add("transition", director().inTransition());
    reply.addObjects("nodes", session.look(), describeSight);
}

void tap(Vec2 point) {
    director().touchDown(point);
    director().touchUp(point);
}

// The step itself is often the argument, so it has already run when its result is checked here.
void require(bool done, const std::string& complaint) {
    if (!done) throw BadCommand(complaint);
}

// Both tables are built anew for each command, as their entries capture this call's arguments by
// reference.
void carryOut(Session& session, const std::string& name, const std::string& rest, Reply& reply) {
    using Commands = std::map<std::string, std::function<void()>>;
    const Commands withArguments{
        {"frames", [&] { session.runFrames(countIn(rest)); }},
        {"down", [&] { director().touchDown(pointIn(rest)); }},
        {"move", [&] { director().touchMove(pointIn(rest)); }},
        {"up", [&] { director().touchUp(pointIn(rest)); }},
        {"tap", [&] { tap(pointIn(rest)); }},
        {"type",
         [&] {
             require(engine::keyboard().target() != nullptr, "no box is being edited");
             engine::keyboard().type(rest);
         }},
        {"open", [&] { require(session.open(nameIn(rest)), "no scene or popup class \"" + rest + "\""); }},
        {"start",
         [&] { require(startFlow(session.layer(), nameIn(rest)), "this scene has no flow \"" + rest + "\""); }},
        {"shot", [&] { require(session.saveScreenshot(rest), "cannot write \"" + rest + "\""); }},
    };
    const Commands plain{
        {"settle", [&] { session.settle(); }},
        {"back", [&] { director().releaseKey(engine::backKey); }},
        {"backspace", [&] { engine::keyboard().backspace(); }},
        {"return", [&] { engine::keyboard().pressReturn(); }},
        {"background", [&] { session.enterBackground(); }},
        {"foreground", [&] { session.enterForeground(); }},
        {"store", [&] { describeStore(reply); }},
        {"look", [&] { describeScene(reply, session); }},
        {"events", [&] { reply.addObjects("events", session.takeEvents(), describeEvent); }},
        {"classes", [&] { reply.add("classes", Session::classNames()); }},
    };

    if (withArguments.contains(name)) return withArguments.at(name)();
    require(plain.contains(name), "unknown command \"" + name + "\"");
    // Checked before the entry runs, so "settle 5" is refused without settling; trailing blanks
    // pass.
    require(rest.find_first_not_of(' ') == std::string::npos, name + " takes no arguments");
    plain.at(name)();
}

} // namespace

// "tap 10 20" gives the name "tap" and the rest "10 20". Without a blank, the test against npos
// matters: npos + 1 wraps to 0, and the whole line would be taken for its own arguments.
std::string runCommand(Session& session, const std::string& line) {
    const std::size_t blank = line.find(' ');
    Reply reply;
    try {
        carryOut(session, line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1), reply);
    } catch (const BadCommand& error) {
        // Nothing has been added yet when BadCommand is thrown, so the error stands alone in its
        // reply.
        reply.add("error", std::string(error.what()));
    }
    return reply.finish();
}

} // namespace drive
