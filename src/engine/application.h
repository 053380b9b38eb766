#pragma once

namespace engine {

// The numbers are those that devices report.
enum class Language { English = 0, Chinese = 1, French = 2, Korean = 8, Japanese = 9, Other = -1 };

Language deviceLanguage();

// What the engine tells the app about its life.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
    // Called before launched(), to give the director a surface format.
    virtual void chooseSurfaceFormat() = 0;
};

} // namespace engine
