#pragma once

#include "widgets/layout.h"

// The base of every scene and popup: `class Home : public AppLayer<Home>`. It gives the class its creation
// functions, which run its init(), and binds buttons to its members.
template <class Self, class Base = Layer>
class AppLayer : public Base {
public:
    // Null when the initialisation fails.
    static Handle<Self> create() { return make<Self>(); }
    static Handle<Self> createLayer() { return create(); }

    // A new scene whose only child is a new layer of this class.
    static Handle<Scene> createScene() {
        auto scene = make<Scene>();
        if (auto layer = create()) scene->add(layer);
        return scene;
    }

protected:
    std::function<void()> bound(void (Self::*callback)()) {
        return [this, callback] { (static_cast<Self*>(this)->*callback)(); };
    }

    Handle<Button> button(const std::string& picture, Vec2 position, void (Self::*callback)()) {
        return imageButton(picture, position, bound(callback));
    }
};
