#pragma once

#include "engine/web_view.h"
#include "widgets/app_layer.h"

// The privacy page, shown over the home menu. It tries again until the page has loaded, and raises an alert when that
// takes too long. Closing it unlocks the menu.
class TarnWebViewLayer : public AppLayer<TarnWebViewLayer> {
public:
    bool init() override;

    engine::WebView* webView = nullptr;

private:
    void addWebView();
    void pageFinished(const std::string& address);
    void pageFailed(const std::string& address);
    // The time-out.
    void tanchuan();
    void closeCallback();

    Sprite* loadingSprite = nullptr;
    // A load has failed, and the report of its end is still to come.
    bool loadFailed = false;
    bool pageLoaded = false;
};
